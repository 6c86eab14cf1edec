// Wall-side bookkeeping on wall edits: reversing, mirroring, re-keying for reversed and joined
// walls, and the wall side of a segment split by an inserted point.
#include "building/walls/wall_side_edits.h"

#include <cmath>
#include <utility>
#include <vector>

#include "building/rooms/room_lookups.h"
#include "building/rooms/room_sets.h"
#include "building/walls/wall_point_fields.h"
#include "core/base/memory.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_scene.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

namespace {

constexpr int16_t kFace1 = 1;
constexpr int16_t kFace2 = 2;

RoomSet* WallSidesOf(const Layer* layer) {
    RoomSet* set = layer ? layer->Rooms : nullptr;
    return set && set->wallSides && set->wallSideCount > 0 ? set : nullptr;
}

RoomSet* WallSidesOf(const PlanObject* wall) {
    return wall ? WallSidesOf(wall->Layer) : nullptr;
}

void SwapFaces(FaceFinishes* f) {
    std::swap(f->face1Finish, f->face2Finish);
    std::swap(f->face1Trim, f->face2Trim);
    std::swap(f->face1Mapping, f->face2Mapping);
}

void SwapSectionFaces(WallSideSection* section) {
    if (section->faces == kFace1) {
        section->faces = kFace2;
    } else if (section->faces == kFace2) {
        section->faces = kFace1;
    }
    std::swap(section->face1Key, section->face2Key);
    SwapFaces(&section->finishes);
}

// What moves when a face portion's finish moves: the slot and its mapping, never the trims.
struct PortionFinish {
    MaterialSlot finish;
    MappingPair mapping;
};

PortionFinish Face1Of(const FaceFinishes& f) {
    return PortionFinish{f.face1Finish, f.face1Mapping};
}
PortionFinish Face2Of(const FaceFinishes& f) {
    return PortionFinish{f.face2Finish, f.face2Mapping};
}
void SetFace1(FaceFinishes* f, const PortionFinish& p) {
    f->face1Finish = p.finish;
    f->face1Mapping = p.mapping;
}
void SetFace2(FaceFinishes* f, const PortionFinish& p) {
    f->face2Finish = p.finish;
    f->face2Mapping = p.mapping;
}

// Walks a wall's points back from `last`: each segment's side is reversed and its key moves to
// the point after it, so that once the points are reversed the segment starts at the point that
// holds its key. Returns the first point, which the callers key themselves.
PathPoint* MoveKeysBackward(RoomSet* set, PathPoint* last) {
    PathPoint* c = last;
    for (PathPoint* p = c->Prev; p; p = c->Prev) {
        if (WallSide* side = FindWallSide(set, WallSegmentKey(p))) {
            ReverseWallSide(side);
        }
        SetWallSegmentKey(c, WallSegmentKey(p));
        c = p;
    }
    return c;
}

// A zeroed trim for a record built apart; a copy of the finishes fills it.
WallTrim* NewZeroedTrim() {
    return AllocRecordOf<WallTrim>("WallTrim");
}

} // namespace

void ReverseWallSide(WallSide* side) {
    if (!side) {
        return;
    }
    SwapFaces(&side->finishes);
    std::swap(side->startFinish, side->endFinish);
    std::swap(side->startMapping, side->endMapping);
    for (int32_t i = 0, j = side->sectionCount - 1; side->sections && i < j; i++, j--) {
        std::swap(side->sections[i], side->sections[j]);
    }
    for (int32_t i = 0; side->sections && i < side->sectionCount; i++) {
        SwapSectionFaces(&side->sections[i]);
    }
}

void FlipWallSideFaces(WallSide* side) {
    if (!side) {
        return;
    }
    SwapFaces(&side->finishes);
    std::vector<WallSideSection*> onFace1, onFace2;
    for (int32_t i = 0; side->sections && i < side->sectionCount; i++) {
        WallSideSection* section = &side->sections[i];
        SwapSectionFaces(section);
        if (section->faces & kFace1) {
            onFace1.push_back(section);
        }
        if (section->faces & kFace2) {
            onFace2.push_back(section);
        }
    }
    // Face 1 portions begin at their section, face 2 portions end at theirs: the finishes that came
    // over from face 2 move one portion towards the start.
    const size_t c1 = onFace1.size();
    if (c1 > 0) {
        const PortionFinish saved = Face1Of(side->finishes);
        std::vector<PortionFinish> list;
        for (WallSideSection* s : onFace1) {
            list.push_back(Face1Of(s->finishes));
        }
        SetFace1(&side->finishes, list[0]);
        SetFace1(&onFace1[c1 - 1]->finishes, saved);
        for (size_t k = 1; k < c1; k++) {
            SetFace1(&onFace1[k - 1]->finishes, list[k]);
        }
    }
    // And those that came over from face 1 one portion towards the end.
    const size_t c2 = onFace2.size();
    if (c2 > 0) {
        const PortionFinish saved = Face2Of(side->finishes);
        std::vector<PortionFinish> list;
        for (WallSideSection* s : onFace2) {
            list.push_back(Face2Of(s->finishes));
        }
        SetFace2(&side->finishes, list[c2 - 1]);
        SetFace2(&onFace2[0]->finishes, saved);
        for (size_t k = 1; k < c2; k++) {
            SetFace2(&onFace2[k]->finishes, list[k - 1]);
        }
    }
}

void FlipLayerWallSides(Layer* layer) {
    RoomSet* set = WallSidesOf(layer);
    for (int32_t i = 0; set && i < set->wallSideCount; i++) {
        FlipWallSideFaces(&set->wallSides[i]);
    }
}

void FlipSelectedWallSides(Layer* layer) {
    RoomSet* set = WallSidesOf(layer);
    for (int32_t i = 0; set && i < set->wallSideCount; i++) {
        const PathPoint* point = FindWallPointByKey(set, layer, set->wallSides[i].segmentKey);
        if (point && point->Selected) {
            FlipWallSideFaces(&set->wallSides[i]);
        }
    }
}

void RekeyReversedWall(PlanObject* a, PlanObject* b) {
    RoomSet* set = WallSidesOf(a);
    PathPoint* last = b ? LastPathPoint(b) : nullptr;
    if (!set || !last) {
        return;
    }
    const int32_t lastKey = WallSegmentKey(last);
    SetWallSegmentKey(MoveKeysBackward(set, last), lastKey);
}

void RekeyJoinedWalls(PlanObject* a, PlanObject* b, int32_t joinCase) {
    RoomSet* set = WallSidesOf(a);
    PathPoint* lastA = a ? LastPathPoint(a) : nullptr;
    PathPoint* lastB = b ? LastPathPoint(b) : nullptr;
    if (!set || !lastA || !lastB) {
        return;
    }
    switch (joinCase) {
    case 0:
        MoveKeysBackward(set, lastA);
        break;
    case 1:
        SetWallSegmentKey(lastB, WallSegmentKey(a->FirstPoint));
        break;
    case 2:
        SetWallSegmentKey(lastA, WallSegmentKey(b->FirstPoint));
        break;
    case 3:
        if (lastA->Prev) {
            const int32_t lastKey = WallSegmentKey(lastA);
            SetWallSegmentKey(lastB, WallSegmentKey(lastA->Prev));
            SetWallSegmentKey(MoveKeysBackward(set, lastA), lastKey);
        }
        break;
    default:
        break;
    }
}

void SplitWallSide(PlanObject* wall, PathPoint* point, PathPoint* newPoint) {
    RoomSet* set = WallSidesOf(wall);
    if (!set || !point || !newPoint || !FindWallSide(set, WallSegmentKey(point))) {
        return;
    }
    // The walls' 3D records point into the wall-side table, which may move as it grows.
    for (PlanObject* obj = wall->Layer->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::Wall) {
            DropObjectSceneRecords(obj);
        }
    }
    WallSide* added = GrowRoomTable(&set->wallSides, &set->wallSideCount, "WallSides");
    if (!added) {
        return;
    }
    WallSide* split = FindWallSide(set, WallSegmentKey(point));
    WallSide* side = &set->wallSides[set->wallSideCount - 1];
    // The last section before the new point, or the one at it.
    const float d = Distance2D(split->startX, split->startZ, newPoint->X, newPoint->Y);
    int32_t k = -1;
    for (int32_t j = 0; split->sections && j < split->sectionCount; j++) {
        const WallSideSection& section = split->sections[j];
        if (d <= section.distance) {
            float x = 0.0f, z = 0.0f;
            GetRoomPoint(set, section.point, &x, &z);
            if (std::fabs(x - newPoint->X) <= kRoomPointMatch &&
                std::fabs(z - newPoint->Y) <= kRoomPointMatch) {
                k = j;
            }
            break;
        }
        k = j;
    }
    side->finishes.face1Trim = NewZeroedTrim();
    side->finishes.face2Trim = NewZeroedTrim();
    side->segmentKey = WallSegmentKey(newPoint);
    CopyTopAndEndFinishes(split, side);
    // Face 1 continues with the finish in force at the new point; face 2 keeps its last portion.
    const FaceFinishes* face1 = &split->finishes;
    for (int32_t j = k; j >= 0; j--) {
        if (split->sections[j].faces & kFace1) {
            face1 = &split->sections[j].finishes;
            break;
        }
    }
    CopyFaceFinishes(face1, &side->finishes, true, false);
    CopyFaceFinishes(&split->finishes, &side->finishes, false, true);
    for (int32_t j = k + 1; split->sections && j < split->sectionCount; j++) {
        const WallSideSection& from = split->sections[j];
        WallSideSection* to = GrowRoomTable(&side->sections, &side->sectionCount, "WallSideSections");
        if (!to) {
            break;
        }
        to->faces = from.faces;
        to->face1Key = from.face1Key;
        to->face2Key = from.face2Key;
        to->finishes.face1Trim = NewZeroedTrim();
        to->finishes.face2Trim = NewZeroedTrim();
        CopyFaceFinishes(&from.finishes, &to->finishes, true, true);
    }
    // The first face-2 portion of the second half was the last of the first half's.
    for (int32_t j = 0; side->sections && j < side->sectionCount; j++) {
        if (side->sections[j].faces & kFace2) {
            CopyFaceFinishes(&side->sections[j].finishes, &split->finishes, false, true);
            break;
        }
    }
}
