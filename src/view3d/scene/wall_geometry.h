// Walls in 3D: the band outline of a wall turned into side pieces (split where the rooms along a
// side change finish), end faces, step faces where neighbouring segments differ in height, and
// the top faces, each surface keeping references to the room-set finish it shows so that a
// material dropped on it in the 3D view is written back.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/geometry/scene_vertices.h"

struct MappingPair;
struct MaterialSlot;
struct PathPoint;
struct PlanObject;
struct SceneFace;
struct SceneRecord;
struct WallSide;

// Builds the scene records of one band outline of the wall being rebuilt (the scene's build
// root): its top faces, then, segment by segment of the band, the end faces and side pieces. A
// wall whose floor has no room set gets nothing. The caller drops the outline's old records first.
void BuildWallGroupGeometry(PlanObject* outline);

// Builds one piece of the band segment p-p1 (q and q1 the same points one row up) between the
// corners startBottom, startTop, endBottom and endTop (x, height, y each): its face, finish,
// openings, trims and top shape. `segment` is the segment's index in its row, `section` the
// wall-side section whose finish the piece shows or -1. The record is left in progress for the
// caller to attach; nothing is left when the piece has no wall side or framing hides it.
void BuildWallPiece(PathPoint* p, PathPoint* q, PathPoint* p1, PathPoint* q1, const float* startBottom,
                    const float* startTop, const float* endBottom, const float* endTop, int32_t segment,
                    int32_t section, PlanObject* outline, PlanObject* wall);

// Gives the piece in progress its top shape and its end heights, and closes height steps at the
// joint it ends on with two grey faces attached to the wall. `floorDepth` in inches; `corners`
// the band segment's lower end, upper end, upper start and lower start; `face` the piece's face.
void FinishWallPiece(PathPoint* p, int32_t segment, int32_t section, float floorDepth, const float (*corners)[3],
                     PlanObject* outline, PlanObject* wall, SceneFace* face);

// Where the band segment `segment` of a wall outline lies on the wall: its side, the index j of
// the wall segment, the wall point W that starts it and the point N after W (null past the end of
// an open wall). `bridge` marks the segment of a closed wall's outline that joins its two loops.
// False, with nothing found, for a wall of too few points.
struct WallPieceSegment {
    int32_t k;                   // outline points per side (less one for a closed wall)
    int32_t j;
    bool sideB;
    bool bridge;
    PathPoint* W;
    PathPoint* N;
};
bool LocateWallPieceSegment(const PlanObject* outline, const PlanObject* wall, int32_t segment,
                            WallPieceSegment* located);

// The wall side of the wall's segment whose end points have the serials id1 and id2 (either
// order; with id1 = id2 the first side that has it), by its segment key, and the floor depth
// (inches) of the perimeter behind the side with that key: FindWallSideByKeyPair, FindWallSide
// and GetRoomFloorDepth, answered from the sides of the wall being built while
// BuildWallGroupGeometry runs (every lookup of theirs scans the whole room set).
WallSide* FindSideOfWall(const PlanObject* wall, uint32_t id1, uint32_t id2);
WallSide* FindSideOfWallByKey(const PlanObject* wall, int32_t key);
float WallFloorDepth(const PlanObject* wall, int32_t key);

// The `index`-th point of an object's list (0 the first), wrapping to the first point once when
// `wrap` is set; null past the end.
PathPoint* NthPoint(const PlanObject* obj, int32_t index, bool wrap);

// The wall a band outline belongs to (its back reference), else the wall being rebuilt; null when
// neither is a wall.
PlanObject* WallOfOutline(const PlanObject* outline);

// Appends a face with a copy of the vertices to the record, with the normal `normal` (x, vertical,
// z) or, when that is null, the normal of the plane through its first three vertices. False, with
// nothing appended, for null arguments or when memory runs out.
bool AppendFaceCopy(SceneRecord* record, const SceneVertex* vertices, int32_t count, const float* normal);

// Appends a face per quad, each with a copy of its corners and the normal of its plane, in their
// order. False for a null record (or null quads with a count) or when memory runs out; the faces
// appended until then stay on the record.
bool AppendQuadCopies(SceneRecord* record, const SceneQuad* quads, size_t count);

// A new record of one face with a copy of the vertices, its normal `normal` (x, vertical, z) or,
// when that is null, the normal of the plane through its first three vertices. The caller
// attaches it; null, with nothing left over, when memory runs out.
SceneRecord* CreateFaceRecord(const SceneVertex* vertices, int32_t count, const float* normal);

// Gives both material slots of the record the finish, with references to its fields and to the
// two effect values of its mapping pair.
void SetRecordFinish(SceneRecord* record, MaterialSlot* finish, MappingPair* mapping);

// True while the 3D view shows framing and the segment that starts at `point` is framed (wood or
// steel): its surfaces give way to its framing members.
bool IsSegmentHiddenByFraming(const PathPoint* point);
