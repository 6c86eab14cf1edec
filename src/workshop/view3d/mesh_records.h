// The cache the workshop's 3D view draws: render meshes of planar faces whose vertices are already
// in view space, with the colours and textures their drawing needs and references back to the
// point whose material they show, so that a command that picks a face changes that point.
#pragma once
#include <cstdint>

#include "core/base/rgb16.h"

namespace workshop {

struct PathPoint;
struct PlanObject;

// While a face is built, an edge that is not part of the outline; after tessellation 0 marks a
// visible edge and 1 or this value a hidden one.
constexpr int16_t kHiddenOutlineEdge = 10000;

struct MeshVertex {
    float x, y, z;               // view space, y growing downwards as on the screen
    int16_t hiddenEdge;          // the edge starting at this vertex
    float u, v;                  // texture coordinates in texture repeats
};

struct MeshFace {
    MeshFace* prev;
    MeshVertex* vertices;        // owned
    int32_t vertexCount;
    float bounds[6];             // min y, min x, min z, max y, max x, max z of the vertices
    float normal[3];             // plane a, b, c (not normalised)
    float offset;                // plane d
    uint8_t visible;
    int16_t tag;                 // kPathFaceKind for path faces, 0 for patch faces
    PlanObject* shape;
    PathPoint* point;            // owns the face's material
    MeshFace* next;
};

// Mesh kinds and drawing primitives.
constexpr int16_t kPathFaceKind = 6;
constexpr int16_t kPatchQuadKind = 7;
constexpr int16_t kPrimitivePolygon = 9;
constexpr int16_t kPrimitiveLineLoop = 2;
constexpr int16_t kPrimitiveLineStrip = 3;

struct MaterialSlot {
    int32_t texture;             // texture id or palette reference; 0 none
    float repeatU, repeatV;
    int32_t* material;           // the point's materialA or materialB
};

struct RenderMesh {
    RenderMesh* prev;
    int16_t kind;                // kPathFaceKind, kPatchQuadKind, or the mesh of a whole shape
    MeshFace* firstFace;         // owned
    MeshFace* lastFace;          // the end of that list, or null (then found by walking it)
    float bounds[6];             // of its visible faces
    RGB16 outlineColour;         // from the point's colourB
    RGB16 fillColour;            // from the point's colourA
    MaterialSlot slotA, slotB;
    uint8_t visible;
    int16_t primitive;           // kPrimitivePolygon, kPrimitiveLineLoop or kPrimitiveLineStrip
    PlanObject* shape;
    PathPoint* point;
    RGB16* colourA;              // references to the point's fields
    RGB16* colourB;
    int16_t* percentA;
    int16_t* percentB;
    int32_t* effects[4];
    RenderMesh* next;
};

// The part of the view that faces must overlap to be kept (x and y in view units), and the
// printing flag under which every face is kept.
struct FaceClipWindow {
    float x, y, width, height;
};
extern FaceClipWindow g_FaceClipWindow;
extern bool g_PrintingWholeScene;

// A new mesh with its start values (polygon, visible, repeats 1), or null when memory is short.
RenderMesh* CreateRenderMesh();

// Links the mesh after the list's last mesh; returns the list head (the mesh for an empty list,
// the list for a null mesh).
RenderMesh* AppendRenderMesh(RenderMesh* mesh, RenderMesh* list);

// Frees a mesh with its faces, or every mesh of a list from the given one on.
void FreeRenderMesh(RenderMesh* mesh);
void FreeRenderMeshList(RenderMesh* first);

// A new face owning `vertices` with the plane and a copy of the bounds; null when either is
// missing or memory is short (the vertices are then not taken).
MeshFace* CreateMeshFace(MeshVertex* vertices, int32_t count, float a, float b, float c, float d, const float* bounds);

// Frees a face with its vertices; a list of faces from the given one on.
void FreeMeshFace(MeshFace* face);
void FreeMeshFaceList(MeshFace* first);

// The box of the vertices, starting from the first one.
void ComputeVertexBounds(const MeshVertex* vertices, int32_t count, float* box);

// The box of the mesh's visible faces; a mesh whose faces are all hidden takes its last face's.
void ComputeMeshBounds(const RenderMesh* mesh, float* box);

// Adds a face of the vertices to the mesh unless `clip` is set, the scene is not printed and the
// face lies wholly outside the clip window (its vertices are then freed). The face gets the tag,
// shape and point.
void AddClippedFace(MeshVertex* vertices, int32_t count, float a, float b, float c, float d, RenderMesh* mesh,
                    bool clip, int16_t tag, PlanObject* shape, PathPoint* point);

} // namespace workshop
