// The room passes that take a design older than 11400 over to room sets. Such designs kept the
// face finishes of a wall segment in its start point and its trims in side records after the
// point; these passes move them into the wall sides of the detected sets and key the wall points
// as the wall tools do.
#include <vector>

#include "building/room_sets.h"
#include "core/app_state.h"
#include "core/document.h"
#include "core/layers.h"
#include "core/needs_rooms.h"
#include "core/object_duplication.h"
#include "core/object_kinds.h"
#include "core/path_points.h"
#include "core/plan_object.h"
#include "io/old_side_records.h"

namespace {

// The grey older designs' wall tops and ends take.
constexpr uint16_t kOldTopGrey = 57568;

struct Segment {
    PathPoint* p;
    PathPoint* q;
};

// Every wall segment of the layer in the order the wall sides were made: walls in list order,
// segments in point order, the closing one of a closed wall last.
std::vector<Segment> WallSegments(const Layer* layer) {
    std::vector<Segment> segments;
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind != ObjectKind::Wall) {
            continue;
        }
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            PathPoint* q = p->Next ? p->Next : (obj->Closed && p != obj->FirstPoint ? obj->FirstPoint : nullptr);
            if (q) {
                segments.push_back({p, q});
            }
        }
    }
    return segments;
}

// The trim of an old side record copied into a side's trim: markers, the five slots, and copies of
// its profiles.
void CopyOldTrim(const OldSideRecord* record, WallTrim* trim) {
    if (!record || !trim) {
        return;
    }
    trim->profileFlag1 = record->SideValues[0];
    trim->profileFlag2 = record->SideValues[1];
    PlanObject** profiles[2] = {&trim->profile1, &trim->profile2};
    for (int i = 0; i < 2; i++) {
        if (record->SideObjects[i] && !*profiles[i]) {
            *profiles[i] = DuplicatePlanObject(record->SideObjects[i], nullptr, nullptr, nullptr, 0, 0);
        }
    }
    for (int i = 0; i < kTrimSlots && i < kOldSideSlots; i++) {
        trim->trimMaterials[i] = record->Slots[i].Material;
        trim->trimColours[i] = record->Slots[i].Colour;
        trim->trimScales[i][0] = record->Slots[i].Scales[0];
        trim->trimScales[i][1] = record->Slots[i].Scales[1];
    }
}

// The two faces of a segment as the point kept them: face 1 its side A, face 2 its side B.
void TakePointFinishes(const PathPoint* p, FaceFinishes* finishes) {
    finishes->face1Finish = {p->Colour, p->Material, p->TextureScales[0][0], p->TextureScales[0][1]};
    finishes->face2Finish = {p->Colour2, p->Material2, p->TextureScales[1][0], p->TextureScales[1][1]};
    CopyOldTrim(FindOldSideRecord(p, 1), finishes->face1Trim);
    CopyOldTrim(FindOldSideRecord(p, 2), finishes->face2Trim);
}

void ClearOldTrimFields(PathPoint* p) {
    if (p->Link1 == kOldSideMarker) {
        p->Link1 = 0;
    }
    if (p->Link2 == kOldSideMarker) {
        p->Link2 = 0;
    }
}

void GreyTopAndEnds(WallSide* side) {
    const MaterialSlot grey = {{kOldTopGrey, kOldTopGrey, kOldTopGrey}, 0, 100, 100};
    side->topFinish = side->startFinish = side->endFinish = grey;
    side->topMapping = side->startMapping = side->endMapping = MappingPair{};
}

void ConvertPointFinishes(Layer* layer) {
    RoomSet* set = layer ? layer->Rooms : nullptr;
    if (!set || !set->wallSides || set->wallSideCount <= 0) {
        return;
    }
    int32_t i = 0;
    for (const Segment& s : WallSegments(layer)) {
        if (i >= set->wallSideCount) {
            break;
        }
        WallSide* side = &set->wallSides[i++];
        TakePointFinishes(s.p, &side->finishes);
        for (int32_t k = 0; side->sections && k < side->sectionCount; k++) {
            TakePointFinishes(s.p, &side->sections[k].finishes);
        }
        GreyTopAndEnds(side);
    }
    // The side records go with their points' fields, the end points of open walls included.
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::Wall) {
            for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
                ClearOldTrimFields(p);
            }
        }
    }
}

void KeyWallPoints(Layer* layer) {
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::Wall) {
            for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
                p->Link1 = (int32_t)p->Serial;
            }
        }
    }
    RoomSet* set = layer->Rooms;
    if (!set || !set->wallSides) {
        return;
    }
    int32_t i = 0;
    for (const Segment& s : WallSegments(layer)) {
        if (i >= set->wallSideCount) {
            break;
        }
        set->wallSides[i++].segmentKey = s.p->Link1;
    }
}

} // namespace

void ImportOldWallSidesAllFloors() {
    Document* doc = g_App.currentDocument;
    for (Layer* layer = doc ? doc->firstLayer : nullptr; layer; layer = layer->Next) {
        ConvertPointFinishes(layer);
    }
}

void KeyRoomWallSidesAllFloors() {
    Document* doc = g_App.currentDocument;
    for (Layer* layer = doc ? doc->firstLayer : nullptr; layer; layer = layer->Next) {
        KeyWallPoints(layer);
    }
}

void RefreshRoomDataAllFloors() {}
