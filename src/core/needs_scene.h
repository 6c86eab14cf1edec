// What the design model asks of the 3D scene code (view3d module).
#pragma once
#include <cstddef>
#include <cstdint>

struct PlanObject;

// The id the current design's texture table gives a custom texture file name (compared without
// regard to case), registering it under the next custom id when absent; 0 for a null name or
// when no design is open.
int32_t RegisterTextureName(const char* fileName);

// The file name the current design's texture table holds for an id (lent), or null.
const char* GetTextureNameById(int32_t id);

// Program-wide counter of custom texture ids: 20000 at start, advanced by every id taken.
extern int32_t nextCustomTextureId;

// Unlinks and frees every 3D scene record that belongs to the object; returns 0 when the object
// is null or no scene exists.
int DropObjectSceneRecords(PlanObject* obj);

// Rebuilds the object's 3D scene records while the 3D view is shown; otherwise marks the scene
// stale. Nothing for null.
void RefreshObject3D(PlanObject* obj);

// Builds the 3D records of an object by its kind (a new object, or one whose records were
// dropped). Nothing for null.
void RebuildObject3D(PlanObject* obj);

// The size a custom texture (id 20000 or more) gives its texture scales, read from its
// information file; 12 for a value the file does not give. For other ids the outputs are left as
// they were. Nothing unless both outputs are given.
void GetCustomTextureSize(int32_t textureId, int32_t* width, int32_t* height);

// Sets the viewport and the camera transform for one frame or accumulation pass of the 3D view.
void SetCameraForPass(double fieldOfView, double aspect, double jitterX, double jitterY, double focus);

struct PathPoint;

// One element of a 3D vertex array, packed to 22 bytes as the scene builders write it: the
// position (plan x, height, plan y as z), an edge flag (10000: the edge starting here is hidden)
// and the mapping pair.
#pragma pack(push, 1)
struct SceneVertex {
    float x;
    float height;
    float z;
    int16_t flag;
    float u;
    float v;
};
#pragma pack(pop)
static_assert(sizeof(SceneVertex) == 22, "scene vertices are packed");

// Expands the first `*count` points of an outline, with its curved spans, into a new closed ring
// of vertices (the first not repeated) and sets `*count` to the number of vertices. Null when the
// first point is null, the count is 2 or less, or memory is short. The caller frees the array with
// FreeRecord.
SceneVertex* PointListToVertices(const PathPoint* first, int32_t* count);

// Replaces the current design's terrain grid by a flat one over the design area at the settings'
// terrain spacing, storing the cell counts in the settings and in the application state. The grid
// stays null when memory is short or the area and spacing give no sensible grid.
void AllocTerrainGrid();

// When the file at `path` cannot be opened, rewrites `path` (a buffer of `size` bytes) to the copy
// of the same file name in the user's content folder when that copy can be; otherwise leaves it.
void ResolveContentFile(char* path, size_t size);

// Rebuilds the current design's whole scene when the 3D view is visible, else marks it stale.
void Rebuild3DScene();

// Releases the current design's OpenGL textures, then frees its texture-name table.
void FreeTextureNames();

// Rebuilds the 3D geometry of a wall (kind 12) with its attached members; other kinds are
// ignored. Nothing for null.
void RebuildWall3D(PlanObject* wall);
// Rebuilds the 3D records of the object and of its members, at every depth. Nothing for null.
void RebuildObjectTree3D(PlanObject* obj);
