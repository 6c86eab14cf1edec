// Materials, colours and trims dropped on the 3D view, and the eye dropper that reads a material
// back. Each drop finds the surface under the point (PickSurfaceAt3D), writes the value into the
// design fields that surface is drawn from, and spreads it to what belongs with it by the owner's
// kind. The spreading and the reading work on a pick record, so that they do not need OpenGL.
// Each Apply... returns true when the design changed (or may have): the caller then stores one
// undo step ("Material", "Color", "Moulding/Wainscot" ...) and redraws the 3D view.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/base/rgb16.h"
#include "view3d/window/scene_picking.h"

struct PlanObject;

// Which library item a drop comes from: they write the same fields with small differences (a
// colour never reads texture sizes, a palette entry keeps its reference, room roofs take each
// through their own hook).
enum class DropKind : uint8_t { kLibraryMaterial, kCustomMaterial, kColour, kPaletteEntry };

// The value one drop writes: a material triple, or, with `effect` 1 or 2, the id of a 3D effect
// (in `texture`) for the effect A or effect B field of the same surfaces.
struct MaterialDrop {
    DropKind kind;
    int32_t texture;             // texture id, palette reference, or the effect id
    RGB16 colour;                // (0xFFFF, 0xFFFF, 0xFFFF): no colour
    int16_t scale[2];            // per cent; (-1, n) with a colour marks paint n
    int8_t effect;               // 0 a material; 1 effect A (ids 1 to 200); 2 effect B (201 to 400)
};

// The keys sampled when the drop arrives.
constexpr uint32_t kDropCtrl = 1;
constexpr uint32_t kDropShift = 2;

// Writes the drop into the picked surface and what belongs with it, regenerating and refreshing
// what changed. False when nothing was picked, or the surface is an imported mesh its maker
// locked (the locked cursor shows for half a second); true otherwise.
bool ApplyDropToSurface(const SurfacePick& pick, const MaterialDrop& drop, uint32_t keys);

// The library item behind a custom material, an accessory texture or a 3D effect: its texture
// file name, its information file and its id, and the library category it was dragged from.
constexpr int16_t kEffectsLibraryCategory = 28;
struct CustomLibraryItem {
    const char* textureFile;     // the picture's file name, registered as a custom texture
    const char* infoFile;        // full path of the item's information file, or null
    int32_t id;                  // in the effects category: the effect id
    int16_t category;
};

// A custom material or accessory texture (registered as a custom texture, no colour, 100 %), or
// in the effects category a 3D effect (ids 1 to 200 effect A, 201 to 400 effect B, any other
// refused). False without the library folder or a design, or for an unregistered name.
bool ApplyCustomMaterialAt3D(int x, int y, const CustomLibraryItem& item);

// The two cabinet writes of the drops. ApplyCabinetPartMaterial writes the value (or, with
// isEffect, the effect A or B id) into the cabinet definition material the part's code names, and
// into the parts of the cabinet built with it, whose side strips are regenerated. Nothing unless
// the part's parent is a cabinet holding its definition. ApplyMaterialToCabinetParts gives
// materials 1 and 2 and the sides of every cabinet part of `owner`'s outermost group whose code
// is `partCode` the drop, and refreshes them.
void ApplyCabinetPartMaterial(int32_t textureId, const int16_t* scale, const RGB16* colour, PlanObject* part,
                              bool isEffect, bool isEffectA, bool isEffectB);
void ApplyMaterialToCabinetParts(int32_t partCode, const MaterialDrop& drop, PlanObject* owner);

// A library material (texture id; below 0 refused): the texture (when above 0), no colour, 100 %.
bool ApplyMaterialAt3D(int x, int y, int32_t textureId);
// A colour (red in the low byte), or paint `paintNumber` of the paint catalogs: texture 0, the
// colour, 100 % (or the paint mark (-1, paintNumber)).
bool ApplyColorAt3D(int x, int y, COLORREF rgb, bool fromPaint, int16_t paintNumber);
// An entry of the active palette (-(1000 + n)): the reference itself as texture, no colour, 100 %.
// False when the reference does not resolve.
bool ApplyPaletteEntryAt3D(int x, int y, int32_t paletteRef);

// The material the picked surface is drawn from: the backdrop's, the ground's, the shown slot of
// a record (a door's or window's body for its surfaces other than record kinds 1 and 2). Outputs
// are written only where a value is found. False for nothing picked, or a record without owner.
// A plant's surface also leaves the plant for TakeEyeDropperPlant.
bool ReadPickedMaterial(const SurfacePick& pick, int32_t* texture, RGB16* colour, int16_t* scale);
// The eye dropper: ReadPickedMaterial of the surface under the point; with Shift the colour of the
// window's pixel there instead (texture 0, 100 %). Ctrl lets plants take part in the pick.
bool PickColorAt3D(int x, int y, int32_t* texture, RGB16* colour, int16_t* scale);
// The plant whose surface the eye dropper last read (lent), or null; the next call gives null
// until a plant is read again, so the eye dropper selects a plant only when it picked one.
PlanObject* TakeEyeDropperPlant();

// A standard trim code of the trim library (100 to 104, 200 to 204, 300 to 304, 400 to 404) on a
// picked wall side (the whole base or top word replaced, its custom profile freed), door or window.
bool ApplyTrimCodeToSurface(const SurfacePick& pick, int32_t trimCode);
bool ApplyMouldingAt3D(int x, int y, int32_t trimCode);
// The trim library's current custom profile (trimIndex below 0 refused) installed on a picked
// wall side, or as the picked side's own moulding of a door, window or wall cabinet on a wall.
bool ApplyTrimProfileToSurface(const SurfacePick& pick, int32_t trimIndex);
bool ApplyMouldingAt3DB(int x, int y, int32_t trimIndex);
