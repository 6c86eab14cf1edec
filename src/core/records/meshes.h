// The imported triangle mesh that a custom object group (a group of Subkind 194, made by the custom
// object and the 3D model imports) holds in its KindData: a head with its name and a list of
// parts, each a triangle list with its material; and the mesh side of the object edits (copy,
// free, extents, move, flip, turn, mirror, nudge). Also the plane a 3D triangle projects largest on.
#pragma once
#include <cstdint>

#include "core/base/rgb16.h"

struct PlanObject;
struct TransformRecord;

struct MeshPart {
    MeshPart* Prev;
    int32_t VertexCount;         // three consecutive vertices per triangle
    float* Vertices;             // owned, VertexCount x (x, height, y) in display units
    float* TexCoords;            // owned, VertexCount x (u, v)
    float* Normals;              // owned, VertexCount x 3
    int32_t Material;            // texture id (20000 and up: custom) or palette reference
    int16_t MaterialValues[2];
    RGB16 Colour;
    float MaterialScalar;
    int32_t MaterialInts[3];
    uint8_t RunTimeData[8];      // never copied or stored
    MeshPart* Next;
};

struct MeshHead {
    char* Name;                  // owned, or null
    float Heading;               // degrees, kept in 0 to 360 by the turn and mirror
    uint8_t FlippedH;            // toggled by each horizontal flip or mirror
    uint8_t FlippedV;            // toggled by each vertical flip or mirror
    MeshPart* FirstPart;
};

// The largest vertex count whose three arrays (12 bytes a vertex at most) stay within 32-bit
// sizes. Readers check a count from a file with IsValidMeshVertexCount before they allocate.
constexpr int32_t kMaxMeshVertices = 0x7FFFFFFF / 12;
bool IsValidMeshVertexCount(int32_t count);

// The head of a group of Subkind 194, or null for any other object (or one without a mesh).
MeshHead* MeshOf(const PlanObject* obj);

// Frees the mesh of a group of Subkind 194 (name, parts and their arrays) and clears its
// KindData. Nothing for any other object.
void FreeMeshData(PlanObject* obj);

// Frees one detached part with its arrays. Null is ignored.
void FreeMeshPart(MeshPart* part);

// Gives `target` a deep copy of the source group's mesh in its KindData; the target's previous
// KindData is not freed (it is the shallow copy a duplicate starts with). A part or array that
// cannot be allocated is left out (a part without vertices); when not even the head can be
// made, the target's KindData is cleared. Nothing unless the source holds a mesh.
void CopyMeshData(const PlanObject* source, PlanObject* target);

// Adds every vertex (its height lowered by the object's Elevation in display units) to a 3D
// extent box; with selectedOnly only for a selected group. Needs a current design.
void ExtendExtentsByMesh(const PlanObject* obj, uint8_t selectedOnly, float* box);

// The mesh side of the object edits, in the current design's view plane (1 front: x and height,
// 2 plan: x and y, 3 side: y and height; any other plane moves no vertex). Each does nothing
// unless the object holds a mesh and a design with settings is open.
// Adds the move vector (dx, dheight, dy) by plane.
void TranslateMeshObject(PlanObject* obj, const float* move);
// Mirrors about the plane's axes through zero: horizontally for command 5363, else vertically;
// the heading and the flipped flag follow.
void FlipMeshObject(PlanObject* obj, int32_t command);
// Turns every vertex by the record's angle (radians) about its centre; the heading follows.
void RotateMeshObject(PlanObject* obj, const TransformRecord* rotation);
// Mirrors about the application's mirror centre, horizontally or vertically; the heading is negated.
void MirrorMeshObject(PlanObject* obj, uint8_t horizontal);
// Moves by `distance` up (0), left (1), down (2) or right (3) on the plane.
void NudgeMeshObject(PlanObject* obj, float distance, int16_t direction);

// True when the object's outermost group is a group of Subkind 194: the object is, or belongs
// to, an imported mesh and is edited as one with it. False for null.
bool IsCustomObjectGroup(const PlanObject* obj);

// The plane a triangle (points x, height, y) projects largest on: 1 front (x-height), 2 plan
// (x-y), 3 side (y-height). Projections of twice-area 0.005 or less count as 0; ties go to the
// later plane (side beats both, front beats plan). 2 when a point is missing.
int16_t GetTriangleDominantAxis(const float* a, const float* b, const float* c);
