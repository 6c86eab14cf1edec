// Painting the design from the 3D view: a colour, paint, library texture, custom texture, palette
// entry or light effect dropped at a point of the design surface goes to the points of the shape
// under it, as far as the apply mode reaches (one plane, one wrap segment, the whole wrap, the
// whole group, or every side in the design that looks like the picked one). The face comes from
// the picking list of the render meshes. Callers record the undo step and redraw; a false answer
// means nothing changed.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/base/rgb16.h"

namespace workshop {

struct PathPoint;
struct PlanObject;
struct RenderMesh;

// The face under a point of the design surface: its mesh, the face's tag (6 on path faces), the
// shape and the point whose material the mesh shows (null when the mesh shows none).
struct FacePick {
    RenderMesh* mesh;
    int16_t tag;
    PlanObject* shape;
    PathPoint* point;
};

// Fills `pick` from the picking list of the current design; false when no shape lies under
// (x, y) in the surface's logical coordinates or there is no picking list.
bool PickFaceAt(int x, int y, FacePick* pick);
bool PickFaceIn(RenderMesh* faces, int x, int y, FacePick* pick);

// What one application writes into a side: material, colour and the scale pair the Single Plane
// and Wrap modes write (`percent`) and the one the Entire Group and Matching modes write
// (`spreadPercent`). `writeMaterial` false leaves the Single Plane mode's material alone.
struct SideContent {
    int32_t material;
    RGB16 colour;
    int16_t percent[2];
    int16_t spreadPercent[2];
    bool writeMaterial;
};

// Writes `content` by the current apply mode into the picked face's shape (or group, or design);
// sets MeshesStale. False without a shape.
bool ApplySideContent(const FacePick& pick, const SideContent& content);

// The drops. (x, y) are logical coordinates of the design surface.
// A library texture (0..13999); nothing without a view window.
bool ApplyMaterialAt3D(HWND view, int x, int y, int32_t textureId);
// A custom texture by its file name relative to the custom textures folder; registered first.
bool ApplyCustomMaterialAt3D(int x, int y, const char* fileName);
// rgb: red in the lowest byte. A catalog paint records (-1, paintNumber) as its scale pair.
bool ApplyColorAt3D(int x, int y, COLORREF rgb, bool fromPaint, int16_t paintNumber);
// A palette reference -(1000 + entry id) of the active palette; the surface keeps the reference.
bool ApplyPaletteEntryAt3D(int x, int y, int32_t reference);
// A light effect 1..400 (1..200 and 201..400 are the two families of effect links).
bool ApplyEffectAt3D(int x, int y, int32_t effect);
bool ApplyEffectToPick(const FacePick& pick, int32_t effect);

// The steps. The group steps write both sides of every point of the shape and its members.
void SetGroupSides(PlanObject* shape, int32_t material, const RGB16& colour, const int16_t percent[2]);
void SetGroupEffect(int32_t effect, PlanObject* shape);
// Every point side on a visible layer (members included) whose material and colour equal the old
// ones gets the new material, colour and scale pair.
void ReplaceMatchingMaterial(int32_t oldMaterial, const RGB16& oldColour, int32_t newMaterial,
                             const RGB16& newColour, const int16_t percent[2]);
void ReplaceMatchingEffect(int32_t oldMaterial, const RGB16& oldColour, int32_t effect);
// The reflectivity an effect gives (0 for most) on the shape and every usable member.
int ReflectivityForEffect(int32_t effect);
void SetReflectivityForEffect(int32_t effect, PlanObject* shape);

} // namespace workshop
