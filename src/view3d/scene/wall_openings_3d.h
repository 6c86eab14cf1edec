// What sits in and on a wall piece in 3D: the doors and windows of its segment, cut out of it in
// order along the face, and the trims its side or section asks for (base trim, chair rail, a
// further band, top trim, custom profiles), with the trim heights the trim words choose.
#pragma once
#include <cstdint>

#include "core/geometry/scene_vertices.h"

struct PathPoint;
struct PlanObject;
struct SceneFace;
struct WallTrim;

// Hands every door and window on the wall segment of the piece being built (band segment p-p1 of
// the outline, `segment` its index in the row) to the opening cutter, in order of their offset:
// ascending on side A, descending on side B. Other items on the segment take part in the order
// but are not cut. Also sets the record's wall point. Nothing without children or a wall segment.
void CutWallPieceOpenings(PathPoint* p, PathPoint* q, PathPoint* p1, PathPoint* q1, int32_t segment,
                          PlanObject* outline, PlanObject* wall, SceneFace* face);

// Builds the trims `trims` asks for along the piece being built: the first base trim that applies
// (custom profile, base band, chair rail, further band), then the top trim. The geometry comes
// from the face (vertex 0 its lower end, vertex 3 its lower start); `floorDepth` and `trimOffset`
// (the room's raise of its base trims) are inches.
void BuildWallPieceTrims(WallTrim* trims, const float* startBottom, const float* endTop, int32_t segment,
                         PlanObject* outline, PlanObject* wall, SceneFace* face, float floorDepth, float trimOffset);

// The height, in inches, of the band a base or top trim word asks for (bits 8, 16, 32, 64: 3, 4,
// 6 or 8 inches, else 6; metric 8, 10, 15 or 20 cm, else 15), and of the chair rail (bits 128 to
// 1024) and the further band (bits 4096 to 32768): 36, 42, 48 or 60 inches, else 42; metric 90,
// 105, 120 or 150 cm, else 105.
float TrimBandHeight(int32_t word, bool metric);
float ChairRailHeight(int32_t word, bool metric);
float UpperBandHeight(int32_t word, bool metric);

// Mitres the ends of a custom profile trim's quad (vertices 0 and 3 on one long edge, 1 and 2 on
// the other) where the same custom trim runs on around the corner onto the neighbouring segment:
// the quad's ends at that corner move onto the line halving the corner. `startPoint` and
// `endPoint` are the trim's end positions (x, height, y), `which` 0 the base trim and 1 the top
// trim. *startMitred and *endMitred (either may be null) tell which ends were mitred.
void MitreProfileTrimEnds(SceneVertex* quad, const WallTrim* trims, const float* startPoint, const float* endPoint,
                          int which, PathPoint* wallPoint, bool sideB, uint8_t* startMitred, uint8_t* endMitred);
