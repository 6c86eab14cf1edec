// Builders that fill scene records below the level of whole objects: the surface between two
// matching segments of consecutive outline rows (one quad when straight, strips along a Hermite
// patch when the points carry tangents), one textured quad, and the records of an imported mesh.
#pragma once
#include <cstdint>

struct PathPoint;
struct PlanObject;

// Appends one four-cornered face to the record in progress. The corners are (x, height, y)
// triples, appended in order with corner flags 1 to 4; u runs from uFrom / unitU at the first two
// corners to uTo / unitU at the last two (uTo becomes uFrom plus the length of the edge from the
// fourth corner to the first when uTo and vTo are both 0); v is 1, 0, 0, 1. A unit of 0 counts as
// 1. Returns the number of vertices appended (4), or 0 when a corner or the object is missing,
// no design is open, or memory is short (nothing is appended then).
int32_t AppendTexturedQuad(const float* p0, const float* p1, const float* p2, const float* p3, float unitU,
                           float unitV, PlanObject* obj, float uFrom, float vFrom, float uTo, float vTo);

// The surface between the segment prevA-curA of one row and the matching segment prevB-curB of the
// next, built into the record in progress (straight) or into strip records of their own (curved),
// which are attached to `host`. `gridLayout` is handed to the patch evaluation.
void BuildRowPatch(PathPoint* prevA, PathPoint* prevB, PathPoint* curA, PathPoint* curB, bool gridLayout,
                   PlanObject* host);

// One record for each part of the triangle mesh of an imported-mesh group (Subkind 194), drawing
// the part's own arrays; each triangle's flat normal is stored for its three vertices. Nothing in
// the paper-model view, without a design, or while the scene is not to be built.
void BuildImportedMesh3D(PlanObject* group);
