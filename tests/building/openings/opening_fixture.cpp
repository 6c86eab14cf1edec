// The test design of the wall item builders.
#include "opening_fixture.h"

#include <cmath>
#include <sstream>

#include "building/rooms/room_sets.h"
#include "building/walls/wall_point_fields.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

namespace {

// Rounding lets the tests compare points for exact equality despite float noise. A value such as
// -0.004 rounds to negative zero, which is turned into plain 0 so that Describe never prints "-0".
float Hundredths(float v) {
    const float r = std::round(v * 100.0f) / 100.0f;
    return r == 0.0f ? 0.0f : r;
}

} // namespace

// Rows are stored one after another with equal lengths: with 8 points in 2 rows, row 1 is points 4
// to 7. A part with no rows counts as a single row 0, and a row past the end comes back empty.
std::vector<PartPoint> PartDump::Row(int row) const {
    const size_t perRow = rows > 0 ? points.size() / (size_t)rows : points.size();
    std::vector<PartPoint> out;
    for (size_t i = (size_t)row * perRow; i < (size_t)(row + 1) * perRow && i < points.size(); i++) {
        out.push_back(points[i]);
    }
    return out;
}

// Walks the sibling list only, so a group's members need a call of their own on its FirstChild.
// The dump holds copied values and stays valid after the parts are regenerated or freed.
std::vector<PartDump> DumpParts(const PlanObject* first) {
    std::vector<PartDump> parts;
    for (const PlanObject* part = first; part; part = part->Next) {
        PartDump d = {part->Kind, part->PointRows, {}};
        for (const PathPoint* p = part->FirstPoint; p; p = p->Next) {
            // The order is x, height, y, with the height in the middle.
            d.points.push_back({Hundredths(p->X), Hundredths(p->Height), Hundredths(p->Y)});
        }
        parts.push_back(d);
    }
    return parts;
}

// Wall symbols keep their generated parts on the object itself, the other items in their opening
// record. An item without a record gives an empty list.
std::vector<PartDump> DumpItemParts(PlanObject* item) {
    if (item->Kind == ObjectKind::WallSymbol) {
        return DumpParts(item->GeneratedParts);
    }
    const OpeningRecord* record = OpeningRecordOf(item);
    return DumpParts(record ? record->generatedParts : nullptr);
}

std::string Describe(const std::vector<PartDump>& parts) {
    std::ostringstream out;
    for (const PartDump& d : parts) {
        out << d.kind << " rows " << d.rows << ":";
        for (const PartPoint& p : d.points) {
            out << " (" << p.x << " " << p.height << " " << p.y << ")";
        }
        out << "\n";
    }
    return out.str();
}

std::vector<int16_t> KindsOf(const std::vector<PartDump>& parts) {
    std::vector<int16_t> kinds;
    for (const PartDump& d : parts) {
        kinds.push_back(d.kind);
    }
    return kinds;
}

// Heights grow downward, so least is the top of the part. The caller's start values are
// overwritten, and a part without points leaves 1e9 and -1e9.
void HeightRange(const PartDump& part, float* least, float* greatest) {
    *least = 1e9f;
    *greatest = -1e9f;
    for (const PartPoint& p : part.points) {
        *least = std::fmin(*least, p.height);
        *greatest = std::fmax(*greatest, p.height);
    }
}

// SetSymbolPrototype appends to an application-wide list, which would otherwise carry its
// prototypes into the next test.
void OpeningTest::TearDown() {
    FreePlanObjectList(&g_App.symbolPrototypes3D);
    WallTest::TearDown();
}

PlanObject* OpeningTest::StraightWall(float inches, float length) {
    PlanObject* wall = Wall(false, {{0.0f, 0.0f}, {length, 0.0f}});
    wall->LineWidth = inches;
    RegenerateWall(wall);
    for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        // Only missing keys are filled in, from the point's serial. SetFloorDepth needs a key here
        // to tie its room to the wall.
        if (WallSegmentKey(p) == 0) {
            SetWallSegmentKey(p, (int32_t)p->Serial);
        }
    }
    return wall;
}

// Stands P and Q half the width either side of offset along the segment: offset 100 and width 36
// give 82 and 118. The segment must have a length above zero. The item is not regenerated, so
// callers can still change its record first.
PlanObject* OpeningTest::Place(PlanObject* wall, int16_t kind, int16_t style, float offset, float width,
                               float height, float elevation) {
    PlanObject* item = Hang(wall, kind, 0, 0, offset, width);
    OpeningRecord* record = RecordOf(item);
    record->style = style;
    record->height = height;
    record->elevation = elevation;
    // One bar by default: vertical for a door, horizontal for a window.
    record->optionB = kind == ObjectKind::Door ? 1 : 0;
    record->optionC = kind == ObjectKind::Door ? 0 : 1;
    const PathPoint* s = record->segmentStart;
    const PathPoint* e = record->segmentEnd;
    const float length = std::hypot(e->X - s->X, e->Y - s->Y);
    const float ux = (e->X - s->X) / length, uy = (e->Y - s->Y) / length;
    PathPoint* p = item->FirstPoint;
    PathPoint* q = p->Next;
    p->X = s->X + ux * (offset - width / 2.0f), p->Y = s->Y + uy * (offset - width / 2.0f), p->Height = 0.0f;
    q->X = s->X + ux * (offset + width / 2.0f), q->Y = s->Y + uy * (offset + width / 2.0f), q->Height = 0.0f;
    return item;
}

// Builds a room set of one region carrying the depth and one room that points to it by index 0 and
// borders the wall's first segment. It replaces the layer's former set, which is freed.
void OpeningTest::SetFloorDepth(PlanObject* wall, float inches) {
    Layer* floor = wall->Layer;
    RoomSet* set = CreateRoomSet(floor);
    Room* region = GrowRoomTable(&set->regions, &set->regionCount, "Regions");
    InitRegion(set, region);
    region->slabHeight = inches;
    Room* room = GrowRoomTable(&set->rooms, &set->roomCount, "Rooms");
    InitRoom(room);
    room->parent = 0;
    room->edgeKeys = static_cast<int32_t*>(AllocRecord(sizeof(int32_t), "RoomEdgeKeys"));
    room->edgeKeys[0] = WallSegmentKey(wall->FirstPoint);
    room->edgeKeyCount = 1;
    FreeRoomSet(floor->Rooms);
    floor->Rooms = set;
}

// Each box becomes a polygon of two four-point rows, the base at height 0 and the top at -tall. A
// repeated code adds another prototype and leaves the earlier one in the list.
void OpeningTest::SetSymbolPrototype(int16_t code, std::initializer_list<PrototypeBox> boxes) {
    PlanObject* prototype = CreatePlanObject(code, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    for (const PrototypeBox& b : boxes) {
        PlanObject* box =
            CreatePlanObject(ObjectKind::Polygon, 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                             nullptr, nullptr, nullptr, prototype, nullptr, nullptr);
        box->PointRows = 2;
        for (float h : {0.0f, -b.tall}) {
            const float corners[4][2] = {{b.x0, b.y0}, {b.x1, b.y0}, {b.x1, b.y1}, {b.x0, b.y1}};
            for (const auto& c : corners) {
                AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c[0], h, c[1], nullptr, nullptr, box), box);
            }
        }
        AppendObjectToList(&prototype->FirstChild, box);
    }
    AppendObjectToList(&g_App.symbolPrototypes3D, prototype);
}
