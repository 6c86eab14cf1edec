// The room test design: walls made point by point and the comparison of two room sets.
#include "room_fixture.h"

#include <cstring>
#include <sstream>

#include "building/rooms/room_detection.h"
#include "building/rooms/room_sets.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/records/opening_record.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

// The floors are added after the base set-up because they go into the design it makes; Floor, and
// through it Wall and Detect, finds its layers there.
void RoomTest::SetUp() {
    DesignTest::SetUp();
    AddDefaultFloors();
}

void RoomTest::TearDown() {
    DesignTest::TearDown();
}

// Walks the layer list from its head. An index past the last layer gives null, so a caller that
// asks for a higher floor has to know it exists.
Layer* RoomTest::Floor(int index) {
    Layer* layer = doc_.firstLayer;
    for (int i = 0; layer && i < index; i++) {
        layer = layer->Next;
    }
    return layer;
}

// Without a floor the wall goes on the first layer. The points are taken in the order given, and
// that order fixes which segment AddDoor uses and what PointOf counts.
PlanObject* RoomTest::Wall(std::initializer_list<PlanXY> points, bool closed, float thickness, Layer* floor) {
    Layer* layer = floor ? floor : Floor(0);
    PlanObject* wall =
        CreatePlanObject(ObjectKind::Wall, closed, 1, nullptr, nullptr, thickness, kInsideFrameLineStyle, 0,
                         nullptr, nullptr, nullptr, nullptr, layer, nullptr);
    // EXPECT rather than ASSERT, since gtest's fatal assertions return without a value and this
    // method returns a pointer; the null return below ends it instead.
    EXPECT_NE(nullptr, wall);
    if (!wall) {
        return nullptr;
    }
    for (const PlanXY& xy : points) {
        // The plan's second coordinate is passed after the height: (240, 0) becomes X 240, height
        // 0, Y 0.
        PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, xy.first, 0.0f, xy.second, nullptr, nullptr, wall);
        // The serial exists only once the point is made, so the key is set here. KeyOf reads this
        // same field back.
        p->Link1 = (int32_t)p->Serial;
        p->SegmentParams[0] = 96.0f;
        AppendPathPoint(p, wall);
    }
    AddObjectToLayer(wall, layer);
    return wall;
}

// Four corners are enough because the wall is closed: for (0, 0, 240, 240) the last segment runs
// from (0, 240) back to (0, 0).
PlanObject* RoomTest::RectangleWall(float x1, float y1, float x2, float y2, Layer* floor) {
    return Wall({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, true, 4.0f, floor);
}

// A null wall, or an index past the last point, gives null.
PathPoint* RoomTest::PointOf(const PlanObject* wall, int index) {
    PathPoint* p = wall ? wall->FirstPoint : nullptr;
    for (int i = 0; p && i < index; i++) {
        p = p->Next;
    }
    return p;
}

// Returns the key the point holds now, or -1 when there is no such point, so a test that expects a
// real key also notices a wrong index.
int32_t RoomTest::KeyOf(const PlanObject* wall, int index) {
    const PathPoint* p = PointOf(wall, index);
    return p ? p->Link1 : -1;
}

// The wall needs at least two points, as neither is checked for null. The door is hung under the
// wall as a child and is not added to the floor's own objects here.
PlanObject* RoomTest::AddDoor(PlanObject* wall, float offset, float elevation) {
    PathPoint* start = wall->FirstPoint;
    PathPoint* end = start->Next;
    PlanObject* door = CreatePlanObject(ObjectKind::Door, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                                        nullptr, nullptr, nullptr, wall, wall->Layer, nullptr);
    AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, start->X, 0, start->Y, nullptr, nullptr, door), door);
    AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, end->X, 0, end->Y, nullptr, nullptr, door), door);
    OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
    record->ownerKind = ObjectKind::Door;
    record->style = 500;
    // The record refers to the wall's own points, while the door's two points above are new ones
    // at the same places. The wall's points must therefore stay alive as long as the record is
    // used.
    record->segmentStart = start;
    record->segmentEnd = end;
    record->offset = offset;
    // The remaining length is measured along X alone, so the first segment has to run in the
    // direction of growing X. On a segment from x 0 to 240, an offset of 60 leaves 180.
    record->offsetEnd = (end->X - start->X) - offset;
    record->width = 64.0f;
    record->height = 160.0f;
    record->elevation = elevation;
    door->KindData = record;
    AppendObjectToList(&wall->FirstChild, door);
    return door;
}

// The floor's earlier set is freed first, so rooms and sides found in it must not be used after
// this call, nor can that set be compared with the new one.
RoomSet* RoomTest::Detect(Layer* floor) {
    Layer* layer = floor ? floor : Floor(0);
    FreeRoomSet(layer->Rooms);
    layer->Rooms = BuildRoomSet(layer);
    return layer->Rooms;
}

Room* RoomTest::RoomAt(RoomSet* set, float minX, float minZ, float maxX, float maxZ, bool region) {
    Room* table = region ? set->regions : set->rooms;
    const int32_t count = region ? set->regionCount : set->roomCount;
    for (int32_t i = 0; table && i < count; i++) {
        const float* b = table[i].bounds;
        // Bounds are stored with z before x: asking for (10, 20, 110, 220) matches {20, 10, 220,
        // 110}. The match is exact, without tolerance. The result points into the set's table and
        // lasts only as long as the set.
        if (b[0] == minZ && b[1] == minX && b[2] == maxZ && b[3] == maxX) {
            return &table[i];
        }
    }
    return nullptr;
}

namespace {

// Keeps the first difference and ignores those after it, so the order of the calls decides what is
// reported. Nothing stops the caller's loops, which must stay in range even after a mismatch.
class Differ {
  public:
    // Both values must have one type with == and stream output. Areas of 100 and 96 in the third
    // room read "rooms[2].area: 100 against 96".
    template <typename T>
    void Field(const char* where, int32_t index, const char* name, const T& a, const T& b) {
        if (first_.empty() && !(a == b)) {
            std::ostringstream out;
            out << where << "[" << index << "]." << name << ": " << a << " against " << b;
            first_ = out.str();
        }
    }
    // Compares raw memory, so it is stricter than Field: 0.0 and -0.0 differ here, and any padding
    // in the range counts. The message carries no values.
    void Bytes(const char* where, int32_t index, const char* name, const void* a, const void* b,
               size_t size) {
        if (first_.empty() && std::memcmp(a, b, size) != 0) {
            first_ = std::string(where) + "[" + std::to_string(index) + "]." + name + " differs";
        }
    }
    const std::string& First() const { return first_; }

  private:
    std::string first_;
};

// Trims are held by pointer, so their contents are compared, not their addresses. Two missing
// trims are equal; one missing is a difference.
void CompareTrim(Differ& d, const char* where, int32_t i, const WallTrim* a, const WallTrim* b) {
    d.Field(where, i, "trim present", a != nullptr, b != nullptr);
    if (a && b) {
        // Covers everything from trimMaterials to the end of the record; members placed before it
        // are not part of this comparison.
        d.Bytes(where, i, "trim slots", a->trimMaterials, b->trimMaterials,
                sizeof(WallTrim) - offsetof(WallTrim, trimMaterials));
        // Folds two flags into one number: (1, 0) gives 1 and (0, 1) gives 7. Pairs stay distinct
        // while the first flag lies between 0 and 6.
        d.Field(where, i, "trim markers", a->profileFlag1 + 7 * a->profileFlag2,
                b->profileFlag1 + 7 * b->profileFlag2);
    }
}

void CompareFaces(Differ& d, const char* where, int32_t i, const FaceFinishes& a, const FaceFinishes& b) {
    d.Bytes(where, i, "face 1 finish", &a.face1Finish, &b.face1Finish, sizeof(MaterialSlot));
    d.Bytes(where, i, "face 2 finish", &a.face2Finish, &b.face2Finish, sizeof(MaterialSlot));
    // Reads two mappings in one go from the first, which relies on the second lying directly
    // behind it.
    d.Bytes(where, i, "face mappings", &a.face1Mapping, &b.face1Mapping, 2 * sizeof(MappingPair));
    CompareTrim(d, where, i, a.face1Trim, b.face1Trim);
    CompareTrim(d, where, i, a.face2Trim, b.face2Trim);
}

// Surfaces are matched by presence, elevation and number of points; the positions of the points
// are not compared.
void CompareSurface(Differ& d, const char* where, int32_t i, const PlanObject* a, const PlanObject* b) {
    d.Field(where, i, "surface present", a != nullptr, b != nullptr);
    if (a && b) {
        d.Field(where, i, "surface elevation", a->Elevation, b->Elevation);
        d.Field(where, i, "surface points", a->PointCount, b->PointCount);
    }
}

// Serves both rooms and regions. The one count holds for both tables, so the caller must have
// found their counts equal.
void CompareRooms(Differ& d, const char* where, const Room* a, const Room* b, int32_t count) {
    for (int32_t i = 0; i < count; i++) {
        const Room& x = a[i];
        const Room& y = b[i];
        d.Field(where, i, "outermost", (int)x.outermost, (int)y.outermost);
        d.Field(where, i, "parent", x.parent, y.parent);
        d.Bytes(where, i, "bounds", x.bounds, y.bounds, sizeof x.bounds);
        d.Field(where, i, "area", x.area, y.area);
        d.Field(where, i, "net area", x.netArea, y.netArea);
        d.Field(where, i, "points", x.pointIndexCount, y.pointIndexCount);
        // Bounded by both counts, because a mismatch noted just above does not end the function
        // and the longer list would run past the shorter one.
        for (int32_t k = 0; k < x.pointIndexCount && k < y.pointIndexCount; k++) {
            d.Field(where, i, "point index", x.pointIndices[k], y.pointIndices[k]);
        }
        d.Field(where, i, "edge keys", x.edgeKeyCount, y.edgeKeyCount);
        for (int32_t k = 0; k < x.edgeKeyCount && k < y.edgeKeyCount; k++) {
            d.Field(where, i, "edge key", x.edgeKeys[k], y.edgeKeys[k]);
        }
        d.Field(where, i, "offset points", x.offsetOutlineCount, y.offsetOutlineCount);
        for (int32_t k = 0; k < x.offsetOutlineCount && k < y.offsetOutlineCount; k++) {
            d.Bytes(where, i, "offset point", &x.offsetOutline[k], &y.offsetOutline[k], sizeof(RoomPoint));
        }
        d.Field(where, i, "foundation", x.foundationWidth, y.foundationWidth);
        // Takes two adjacent framing records starting at roofFraming, so their order in Room
        // matters.
        d.Bytes(where, i, "framing", &x.roofFraming, &y.roofFraming, 2 * sizeof(FramingOptions));
        CompareSurface(d, where, i, x.floorSurface, y.floorSurface);
        CompareSurface(d, where, i, x.floorUnderside, y.floorUnderside);
        CompareSurface(d, where, i, x.ceiling, y.ceiling);
    }
}

} // namespace

// Neither set may be null. The totals come first, then points, wall sides with their sections,
// segments, rooms and regions, and the earliest difference in that order is returned.
std::string CompareRoomSets(const RoomSet* a, const RoomSet* b) {
    Differ d;
    d.Field("set", 0, "points", a->pointCount, b->pointCount);
    d.Field("set", 0, "wall sides", a->wallSideCount, b->wallSideCount);
    d.Field("set", 0, "segments", a->segmentCount, b->segmentCount);
    d.Field("set", 0, "rooms", a->roomCount, b->roomCount);
    d.Field("set", 0, "regions", a->regionCount, b->regionCount);
    // Must come before the loops: they run to the counts of the first set and index the second
    // with them.
    if (!d.First().empty()) {
        return d.First();
    }
    for (int32_t i = 0; i < a->pointCount; i++) {
        d.Bytes("points", i, "x z", &a->points[i], &b->points[i], sizeof(RoomPoint));
    }
    for (int32_t i = 0; i < a->wallSideCount; i++) {
        const WallSide& x = a->wallSides[i];
        const WallSide& y = b->wallSides[i];
        // Spans three finishes that have to lie next to each other, beginning with topFinish.
        d.Bytes("wall sides", i, "top, start and end", &x.topFinish, &y.topFinish, 3 * sizeof(MaterialSlot));
        CompareFaces(d, "wall sides", i, x.finishes, y.finishes);
        d.Field("wall sides", i, "key", x.segmentKey, y.segmentKey);
        d.Field("wall sides", i, "thickness", x.thickness, y.thickness);
        d.Bytes("wall sides", i, "ends", &x.startX, &y.startX, 4 * sizeof(float));
        d.Field("wall sides", i, "start point", x.startPoint, y.startPoint);
        d.Field("wall sides", i, "end point", x.endPoint, y.endPoint);
        d.Field("wall sides", i, "wall", x.wallSerial, y.wallSerial);
        // Start and end ids become one number: (1, 2) gives 9 and (2, 1) gives 15, so swapped ends
        // show up. This is unambiguous for end ids from 0 to 6.
        d.Field("wall sides", i, "point ids", x.startPointId * 7 + x.endPointId,
                y.startPointId * 7 + y.endPointId);
        d.Field("wall sides", i, "sections", x.sectionCount, y.sectionCount);
        for (int32_t j = 0; j < x.sectionCount && j < y.sectionCount; j++) {
            const WallSideSection& s = x.sections[j];
            const WallSideSection& t = y.sections[j];
            // The index reported for a section is its place within its wall side; the side itself
            // is not named in the message.
            d.Field("sections", j, "point", s.point, t.point);
            d.Field("sections", j, "distance", s.distance, t.distance);
            d.Field("sections", j, "faces", s.faces, t.faces);
            d.Field("sections", j, "face 1 key", s.face1Key, t.face1Key);
            d.Field("sections", j, "face 2 key", s.face2Key, t.face2Key);
            d.Bytes("sections", j, "face 1 crossing", &s.face1X, &t.face1X, 2 * sizeof(float));
            d.Bytes("sections", j, "face 2 crossing", &s.face2X, &t.face2X, 2 * sizeof(float));
            CompareFaces(d, "sections", j, s.finishes, t.finishes);
        }
    }
    for (int32_t i = 0; i < a->segmentCount; i++) {
        // Segments are compared as whole records, so a member added to RoomSegment is covered
        // without a change here.
        d.Bytes("segments", i, "record", &a->segments[i], &b->segments[i], sizeof(RoomSegment));
    }
    CompareRooms(d, "rooms", a->rooms, b->rooms, a->roomCount);
    CompareRooms(d, "regions", a->regions, b->regions, a->regionCount);
    return d.First();
}
