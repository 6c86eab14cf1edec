// The outline a wall is drawn and built from: the band of its thickness around its centre line,
// and the foundation band under a perimeter wall. RegenerateWall (core/needs/needs_generation.h)
// keeps both current after every change of a wall.
#pragma once
#include <cstdint>
#include "core/ids/object_subkinds.h"

struct DragRecord;
struct PathPoint;
struct PlanObject;

// The wall's band outline (its KindData, lent), or null for anything but a regenerated wall.
PlanObject* WallBandOutline(const PlanObject* wall);
// The wall's foundation band (the first of its generated parts when it is one, lent), or null.
PlanObject* WallFoundationBand(const PlanObject* wall);

// A new band outline of the wall: the centre line widened by the wall's thickness (LineWidth,
// inches) about its justification (IntParams[0]: 0 centred, 1 and 2 wholly on one side), as one
// closed ring of two rows: the first row at the points' own heights, the second at the perimeter
// slab height (Params[2]) above 0. Side A runs from the first wall point to the last, side B
// back; a closed wall's two sides are loops closed on their first point, so k wall points give 2k
// band points per row (2k + 2 when closed). Kind 10 for a closed wall, 11 for an open one, subkind
// 140, the wall's colours; the first row names the wall point each point came from
// (SourcePointId), the second row -1; OwnedRecord refers back to the wall (not owned). Not linked
// anywhere; the caller owns it. It takes no object or point serials from the design, so a wall
// regenerated after a load leaves the design's counters as the file had them. Null without a
// design with settings, for anything but a wall of at least two points, or when memory runs out.
PlanObject* BuildWallOutline(PlanObject* wall);

// A new foundation band of a perimeter wall: one row, the centre line widened by the perimeter
// foundation width (Params[3], inches) about the centre whatever the wall's justification,
// closed for a closed wall and open otherwise, kind 113, the wall's colours. Not linked; the
// caller owns it. Null as BuildWallOutline.
PlanObject* BuildFoundationBand(PlanObject* wall);

// The band outline the wall would have if the drag in `drag` were let go: built as
// BuildWallOutline from a copy whose points take the selection of the wall's points and then the
// move (0x10), resize (0x20), shear (0x40) or turn (0x80) of `flags`, the first of them that is
// set, as the point drag transforms apply it. With a null `drag` it is the outline of the wall as
// it is. The first row names no wall points and there is no back reference. The caller owns and
// frees the result; null as BuildWallOutline.
PlanObject* BuildTransformedWallOutline(PlanObject* wall, int16_t flags, const DragRecord* drag);

// The band outline a wall would have with one of its segments moved: built as BuildWallOutline
// from a copy in which the points matching `first` and `second` (points of the wall) stand at
// `movedEnds` (x1, y1, x2, y2). Kind 10 for a closed wall, 11 for an open one, subkind 140, the
// wall's colours; no back reference. The caller owns and frees it; null as BuildWallOutline, or
// when `first`, `second` or `movedEnds` is missing.
PlanObject* BuildWallReshapeOutline(PlanObject* wall, const PathPoint* first, const PathPoint* second,
                                    const float* movedEnds);
