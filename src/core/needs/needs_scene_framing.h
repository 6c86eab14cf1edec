// What the framing generators ask of the 3D scene code (view3d module): the faces framing members
// are built of, apart from needs_scene.h since only the framing generators call them.
#pragma once
#include <cstdint>

struct PathPoint;
struct PlanObject;

// The framing view's quadrilaterals: one scene record of one four-cornered face through the points
// (x, height, y; the height negated elevation), in the framing look of the owner and its wall point
// (or null), the texture repeated over the face's own size, attached to the owner. `heightSpan`
// measures the face's v extent across the height (a post's side) rather than in plan. The side
// quad makes the owner the object being built and maps the texture along p0 to p1; its look is the
// owner's alternate one. The points are read, not kept. Nothing without an open design, owner or
// point array; a record short of memory is left out.
void AddFramingQuad(const float* p0, const float* p1, const float* p2, const float* p3, PlanObject* owner,
                    PathPoint* point, bool heightSpan);
void AddFramingSideQuad(const float* p0, const float* p1, const float* p2, const float* p3, PlanObject* owner,
                        PathPoint* point);

// The faces of a room's concrete slab, attached to the wall it hangs on, in concrete grey whatever
// the framing look: a side face through four corners (x, height, y each) and a cap through
// `count` points (a cap of fewer than three points adds nothing). Nothing without an open design
// or a host.
void AddSlabSideFace(const float* corners, PlanObject* host);
void AddSlabCap(const float* points, int32_t count, PlanObject* host);
