// Objects set onto floors, decks and custom ceilings, raised onto what lies under them when
// dropped, and the list of surfaces found under and over the selection.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "../../plan/generated_parts_fixture.h"
#include "building/geometry/surface_elevations.h"
#include "building/rooms/custom_ceilings.h"
#include "building/rooms/room_sets.h"
#include "core/base/memory.h"
#include "core/ids/cabinet_codes.h"
#include "core/records/opening_record.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

// Set in the design settings and on every object made by Square, so the two masks share all their
// bits and plan visibility hides none of these objects.
constexpr uint32_t kAllPlans = 0xFFFFFFFFu;

// Builds small plans for the tests. Square makes the outline, and Symbol, FloorSlab and DeckAt add
// the fields that give it a code or a level. Select then marks the objects that the functions
// under test look for, and Detected turns the resulting list into values a test can keep.
class SurfaceElevationTest : public GeneratedPartsTest {
protected:
    void SetUp() override {
        GeneratedPartsTest::SetUp();
        doc_.activeLayer = Floor(0);
        doc_.settings->VisiblePlans = kAllPlans;
    }
    void TearDown() override {
        // The room set hangs on the first floor and is released while that floor still exists. The
        // pointer is cleared so that the base teardown does not meet a freed set.
        if (Floor(0) && Floor(0)->Rooms) {
            FreeRoomSet(Floor(0)->Rooms);
            Floor(0)->Rooms = nullptr;
        }
        GeneratedPartsTest::TearDown();
    }

    // A closed square of side `size` (inches) with its corner at (x, y) inches on the first floor.
    PlanObject* Square(int16_t kind, float x, float y, float size, PlanObject* parent = nullptr) {
        // Only plan coordinates go through Display. The elevations and heights set by the helpers
        // below are stored as given. The plan y becomes the third member of each point.
        const float x0 = Display(x), y0 = Display(y), x1 = Display(x + size), y1 = Display(y + size);
        const std::initializer_list<Point3> points = {{x0, 0, y0}, {x1, 0, y0}, {x1, 0, y1}, {x0, 0, y1}};
        PlanObject* obj = parent ? Member(parent, kind, true, points) : Outline(kind, true, points);
        obj->PlanBits = static_cast<int32_t>(kAllPlans);
        UpdateObjectBoundsAll(obj);
        return obj;
    }
    // A free-standing symbol or library object: a group of `code` holding one square member.
    PlanObject* Symbol(int32_t code, float x, float y, float size, int16_t memberKind = ObjectKind::Polygon) {
        PlanObject* group = Square(ObjectKind::Group, x, y, size);
        group->Material = code;
        Square(memberKind, x, y, size, group);
        // Repeated after the member is added, because Square refreshed the group's bounds when it
        // was still without one.
        UpdateObjectBoundsAll(group);
        return group;
    }
    // The thickness sits in Params[2] and counts upward from the elevation: a slab at 2 that is
    // 4.5 thick has its surface at 6.5 and its base at 2.
    PlanObject* FloorSlab(float elevation, float thickness, float x = 0, float size = 240) {
        PlanObject* floor = Square(ObjectKind::Floor, x, 0, size);
        floor->Elevation = elevation;
        floor->Params[2] = thickness;
        return floor;
    }
    // The height sits in Params[0] and is added to the elevation: a deck at 10 with height 30 has
    // its surface at 40.
    PlanObject* DeckAt(float elevation, float height, float x, float size) {
        PlanObject* deck = Square(ObjectKind::Deck, x, 0, size);
        deck->Elevation = elevation;
        deck->Params[0] = height;
        return deck;
    }
    // Selection is kept on path points, so all points of the outline are marked. For a group with
    // members the marks go to its first child, not to the outline of the group itself.
    static void Select(PlanObject* obj) {
        PlanObject* target = obj->Kind == ObjectKind::Group && obj->FirstChild ? obj->FirstChild : obj;
        for (PathPoint* p = target->FirstPoint; p; p = p->Next) {
            p->Selected = 1;
        }
    }
    // Reads the object's own first point, so it suits plain outlines such as floors. It does not
    // report a group that Select marked through its first child.
    static bool Selected(const PlanObject* obj) { return obj->FirstPoint && obj->FirstPoint->Selected; }

    struct Entry {
        std::string name;
        float elevation;
    };
    static std::vector<Entry> Detected() {
        // Both outputs start with values no proper answer has, so the call must write them even
        // when it finds nothing: a count of 0 has to come with a null list.
        int32_t count = -1;
        DetectedElevation* list = reinterpret_cast<DetectedElevation*>(1);
        CollectDetectedElevations(&count, &list);
        std::vector<Entry> entries;
        for (int32_t i = 0; i < count; ++i) {
            entries.push_back({list[i].name, list[i].elevation});
        }
        if (count == 0) {
            EXPECT_EQ(list, nullptr);
        }
        // The list belongs to the caller. The names were copied into strings above, so the entries
        // outlive it.
        std::free(list);
        return entries;
    }
    // A room set of one room on the first floor with a floor surface and a ceiling over the whole
    // test area; `name` shown when given.
    Room& AddRoom(float floorElevation, float ceilingElevation, const char* name = nullptr) {
        RoomSet* set = CreateRoomSet(Floor(0));
        set->roomCount = 1;
        set->rooms = static_cast<Room*>(AllocRecord(sizeof(Room), "Rooms"));
        Floor(0)->Rooms = set;
        Room& room = set->rooms[0];
        room.floorSurface = Square(ObjectKind::RoomFloorSurface, 0, 0, 240);
        // Square places the surface among the floor's own objects. It is unlinked so that it is
        // found only through the room and not a second time as a loose object.
        UnlinkPlanObject(room.floorSurface);
        room.floorSurface->Elevation = floorElevation;
        room.ceiling = Square(ObjectKind::RoomBaseSurface, 0, 0, 240);
        UnlinkPlanObject(room.ceiling);
        room.ceiling->Elevation = ceilingElevation;
        if (name) {
            // The name is listed only when it is marked as shown. One extra byte is allocated for
            // the terminator.
            room.showName = 1;
            room.name = static_cast<char*>(AllocRecord(std::strlen(name) + 1, "RoomName"));
            std::strcpy(room.name, name);
        }
        return room;
    }
};

// The last argument of SupportLevel chooses the surface or the base. The wall at 1 with 6 in
// Params[2] gives 7 and 1, the deck gives 40 and a base 6 lower, and the roof gives 0 for both.
TEST_F(SurfaceElevationTest, SupportsOfferTheirSurfaceAndTheirBase) {
    PlanObject* lamp = Symbol(68, 10, 10, 20);
    PlanObject* deck = DeckAt(10, 30, 0, 240);
    PlanObject* floor = FloorSlab(2, 4.5f);
    PlanObject* wall = Square(ObjectKind::Wall, 0, 0, 240);
    wall->Subkind = kSubkindExteriorWall;
    wall->Elevation = 1;
    wall->Params[2] = 6;
    PlanObject* roof = Square(ObjectKind::Roof, 0, 0, 240);
    const struct {
        PlanObject* support;
        float surface, base;
    } cases[] = {{deck, 40, 34}, {floor, 6.5f, 2}, {wall, 7, 1}, {roof, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.support->Kind);
        EXPECT_FLOAT_EQ(SupportLevel(c.support, lamp, true), c.surface);
        EXPECT_FLOAT_EQ(SupportLevel(c.support, lamp, false), c.base);
    }
}

TEST_F(SurfaceElevationTest, CustomCeilingTakesItsHighestPieceOverTheObjectAndABeamOutright) {
    PlanObject* ceiling = Square(ObjectKind::Group, 0, 0, 240);
    ceiling->Material = ObjectKind::CustomCeiling;
    ceiling->Elevation = 96;
    PlanObject* tray = Square(ObjectKind::CustomCeiling, 0, 0, 240, ceiling);
    tray->Subkind = kTrayCeiling;
    tray->Params[0] = 12;
    PlanObject* dome = Square(ObjectKind::CustomCeiling, 0, 0, 120, ceiling);
    dome->Subkind = kDomeCeiling;
    dome->Params[2] = 20;
    // Tray and dome both cover this point, at 96 + 12 = 108 and 96 + 20 = 116, and the higher one
    // wins. The next point lies under the tray alone, and the last is outside both pieces, where
    // the ceiling's own 96 is left.
    EXPECT_FLOAT_EQ(CustomCeilingLevelAt(ceiling, Display(60), Display(60)), 116);
    EXPECT_FLOAT_EQ(CustomCeilingLevelAt(ceiling, Display(200), Display(200)), 108);
    EXPECT_FLOAT_EQ(CustomCeilingLevelAt(ceiling, Display(500), Display(500)), 96);

    // A beam across the room, lower than the tray it follows: it sets the level on its band.
    PlanObject* beam = Member(ceiling, ObjectKind::CustomCeiling, false,
                              {{Display(0), 0, Display(200)}, {Display(240), 0, Display(200)}});
    beam->Subkind = kBeamCeiling;
    beam->Params[3] = 10;
    beam->Elevation = 4;
    // The beam counts 96 + 4 = 100 here, although the tray over the same point reaches 108. The
    // next point is 20 inches off the beam's line and gets the tray's level again.
    EXPECT_FLOAT_EQ(CustomCeilingLevelAt(ceiling, Display(200), Display(200)), 100);
    EXPECT_FLOAT_EQ(CustomCeilingLevelAt(ceiling, Display(200), Display(180)), 108);
}

TEST_F(SurfaceElevationTest, SymbolsEndAgainstTheFloorByTheirKind) {
    // The floor at 10 with thickness 4.5 offers 14.5 as its surface and 10 as its base. Each
    // expected value is one of these plus the shift for the code, such as 14.5 + 0.1 for code 79
    // on the surface and 14.5 - 4 for code 148.
    const struct {
        int32_t code;
        uint8_t surface;
        float expected;
    } cases[] = {
        {79, 1, 14.6f},  // a fixture light sits just above the surface
        {79, 0, 9.9f},   // and just under the base
        {120, 1, 15.0f}, // an air return half an inch off the surface
        {120, 0, 10.0f},
        {148, 1, 10.5f}, // a downward landscape light hangs 4 inches under the level
        {83, 1, 14.5f},  // a flood light moves like the others
        {68, 1, 14.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " surface " << int(c.surface));
        PlanObject* floor = FloorSlab(10, 4.5f);
        PlanObject* light = Symbol(c.code, 10, 10, 20);
        // Set beforehand so that the check below can see ElevateToSupport clear it.
        light->FloatAboveTerrain = 1;
        // FindElevationSupport chooses among selected objects, so the floor has to be marked
        // before the search.
        Select(floor);
        ASSERT_EQ(FindElevationSupport(light, 1, 0), floor);
        EXPECT_TRUE(ElevateToSupport(light, floor, c.surface));
        EXPECT_FLOAT_EQ(light->Elevation, c.expected);
        EXPECT_EQ(light->FloatAboveTerrain, 0);
        EXPECT_FALSE(Selected(floor)) << "the support is deselected";
        // Both objects go at the end of the round, so the next search cannot meet an earlier
        // floor.
        FreePlanObject(light);
        FreePlanObject(floor);
    }
}

TEST_F(SurfaceElevationTest, SupportsAreSoughtInTheOrderTheKindTakesThem) {
    PlanObject* floor = FloorSlab(0, 4);
    PlanObject* deck = DeckAt(0, 24, 0, 100);
    PlanObject* wall = Square(ObjectKind::Wall, 0, 0, 240);
    wall->Subkind = kSubkindExteriorWall;
    PlanObject* ceiling = Square(ObjectKind::Group, 0, 0, 240);
    ceiling->Material = ObjectKind::CustomCeiling;
    Square(ObjectKind::CustomCeiling, 0, 0, 240, ceiling);
    PlanObject* newDeck = DeckAt(0, 10, 100, 20);
    PlanObject* stair = Square(ObjectKind::Stairway, 10, 10, 20);
    PlanObject* light = Symbol(80, 10, 10, 20);
    PlanObject* plain = Symbol(0, 10, 10, 20);
    PlanObject* deckCutout = Square(ObjectKind::Cutout, 10, 10, 20);
    deckCutout->Subkind = kSubkindDeckCutout;

    // Floor and wall exist from the start but are not yet selected, so the first group of searches
    // can only end at the deck or the ceiling.
    Select(deck);
    // The marks land on the ceiling's first piece, yet the search is expected to return the whole
    // group.
    Select(ceiling);
    EXPECT_EQ(FindElevationSupport(newDeck, 1, 0), deck);
    EXPECT_EQ(FindElevationSupport(stair, 1, 0), deck);
    EXPECT_EQ(FindElevationSupport(light, 0, 1), ceiling);
    EXPECT_EQ(FindElevationSupport(light, 1, 0), deck);
    EXPECT_EQ(FindElevationSupport(plain, 1, 1), nullptr) << "a plain group stands on nothing";
    EXPECT_EQ(FindElevationSupport(deckCutout, 1, 0), deck);
    // The deck stays selected while floor and wall join it. The stair now changes from the deck to
    // the floor, which shows that the answer follows the kind's own order of preference and not
    // the order of selection.
    Select(floor);
    Select(wall);
    EXPECT_EQ(FindElevationSupport(stair, 1, 0), floor);
    EXPECT_EQ(FindElevationSupport(newDeck, 1, 0), deck) << "a deck goes onto a deck first";
    EXPECT_EQ(FindElevationSupport(floor, 1, 0), wall) << "a floor is never its own support";
}

// A railing is moved as a whole: its points at 10 and 22 go to 40 and 52, so the first stands on
// the deck surface and the rise of 12 is kept. A wall changes only where a point is selected, here
// the middle one, from 0 to the slab's surface at 6.
TEST_F(SurfaceElevationTest, RailingsKeepTheirSlopeAndWallsMoveOnlyTheirSelectedPoints) {
    PlanObject* deck = DeckAt(10, 30, 0, 240);
    PlanObject* railing = Outline(ObjectKind::Railing, false, {{0, 0, 0}, {Display(100), 0, 0}});
    PointAt(railing, 0)->Elevation = 10;
    PointAt(railing, 1)->Elevation = 22;
    EXPECT_TRUE(ElevateToSupport(railing, deck, 1));
    EXPECT_FLOAT_EQ(PointAt(railing, 0)->Elevation, 40);
    EXPECT_FLOAT_EQ(PointAt(railing, 1)->Elevation, 52);

    PlanObject* floor = FloorSlab(0, 6);
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{0, 0, 0}, {Display(100), 0, 0}, {Display(100), 0, Display(80)}});
    wall->LineWidth = 6;
    PointAt(wall, 1)->Selected = 1;
    EXPECT_TRUE(ElevateToSupport(wall, floor, 1));
    EXPECT_FLOAT_EQ(PointAt(wall, 0)->Elevation, 0);
    EXPECT_FLOAT_EQ(PointAt(wall, 1)->Elevation, 6);
    EXPECT_FLOAT_EQ(PointAt(wall, 2)->Elevation, 0);
}

TEST_F(SurfaceElevationTest, UnsuitablePairsAreRefusedAndLeftAlone) {
    PlanObject* floor = FloorSlab(0, 6);
    PlanObject* ceiling = Square(ObjectKind::Group, 0, 0, 240);
    ceiling->Material = ObjectKind::CustomCeiling;
    PlanObject* wall = Square(ObjectKind::Wall, 0, 0, 240);
    PlanObject* autoFloor = Square(ObjectKind::Wall, 0, 0, 240);
    autoFloor->Subkind = kSubkindExteriorWall;
    PlanObject* deck = DeckAt(5, 20, 0, 100);
    PlanObject* generated = Symbol(500, 10, 10, 20);
    generated->GroupCode = 111;
    PlanObject* plain = Symbol(0, 10, 10, 20);
    // Slab and deck start at 7 and 5, so an elevation reset to 0 by a refused call would be
    // noticed as well.
    PlanObject* slab = FloorSlab(7, 4);
    const struct {
        PlanObject* obj;
        PlanObject* support;
        const char* why;
    } cases[] = {
        {slab, ceiling, "a floor under a ceiling"},
        {deck, wall, "a deck on a wall"},
        {autoFloor, floor, "an auto-floor wall"},
        {generated, floor, "a generated group"},
        {plain, floor, "a group that is no symbol or library object"},
        {floor, floor, "an object on itself"},
    };
    for (const auto& c : cases) {
        const float before = c.obj->Elevation;
        EXPECT_FALSE(ElevateToSupport(c.obj, c.support, 1)) << c.why;
        EXPECT_FLOAT_EQ(c.obj->Elevation, before) << c.why;
    }
}

// The deck covers 0 to 100 and its surface is at 30. It is not selected itself: unlike
// FindElevationSupport, the raise looks under the selected objects for whatever is there. The lamp
// spans 90 to 110 and is lifted, while the one at 150 has nothing below it.
TEST_F(SurfaceElevationTest, DroppedObjectsRiseOntoTheDeckUnderThem) {
    PlanObject* deck = DeckAt(0, 30, 0, 100);
    // Half over the deck: one corner inside is enough.
    PlanObject* lamp = Symbol(0, 90, 40, 20, ObjectKind::LibraryObject);
    PlanObject* beside = Symbol(0, 150, 40, 20, ObjectKind::LibraryObject);
    PlanObject* above = Symbol(0, 20, 20, 20, ObjectKind::LibraryObject);
    above->Elevation = 50;
    lamp->FloatAboveTerrain = 1;
    Select(lamp);
    Select(beside);
    Select(above);
    RaiseSelectionOntoSurfaces();
    EXPECT_FLOAT_EQ(lamp->Elevation, 30);
    EXPECT_EQ(lamp->FloatAboveTerrain, 0);
    EXPECT_FLOAT_EQ(beside->Elevation, 0);
    EXPECT_FLOAT_EQ(above->Elevation, 50) << "an object is only ever raised";
    (void)deck;
}

// The countertop ends at 34.5 + 1.5 = 36, and the sink's elevation is measured from the base of
// its wall section. It is therefore 36 on a section at 0 and 30 on one at 6. The value is kept in
// the sink's attachment record, in Display units.
TEST_F(SurfaceElevationTest, SinksTakeTheCountertopHeightAboveTheirWallSection) {
    for (const float sectionBase : {0.0f, 6.0f}) {
        SCOPED_TRACE(sectionBase);
        PlanObject* wall = Outline(ObjectKind::Wall, false, {{0, 0, 0}, {Display(240), 0, 0}});
        PointAt(wall, 0)->Elevation = sectionBase;
        PlanObject* cabinet = Square(ObjectKind::WallCabinet, 60, 0, 60, wall);
        PlanObject* counter = Square(ObjectKind::WallCabinet, 60, 0, 60, cabinet);
        counter->Subkind = CabinetPartCode::CounterTop;
        counter->Elevation = Display(34.5f);
        counter->Params[2] = 1.5f;
        PlanObject* sink = Attach(wall, ObjectKind::WallSymbol, 0, Display(90), Display(30));
        UpdateObjectBoundsAll(sink);
        SetSinkElevationFromCountertop(sink);
        EXPECT_FLOAT_EQ(RecordOf(sink)->elevation, Display(36.0f - sectionBase));
        FreePlanObject(wall);
    }
}

TEST_F(SurfaceElevationTest, DetectedSurfacesCarryTheObjectsOffsets) {
    FloorSlab(0, 4.5f);
    PlanObject* receptacle = Symbol(68, 10, 10, 10);
    Select(receptacle);
    std::vector<Entry> entries = Detected();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "Floor - Surface");
    // The slab's surface at 4.5 plus the 0.25 this symbol is held off it.
    EXPECT_FLOAT_EQ(entries[0].elevation, 4.75f);

    // A recessed light hangs: the room's ceiling less its offset, no floor surfaces.
    AddRoom(0, 96);
    PlanObject* light = Symbol(80, 50, 50, 10);
    Select(light);
    // Removed so that the light is the only selected object when the list is built again.
    FreePlanObject(receptacle);
    entries = Detected();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "Room Ceiling");
    // Hanging objects are listed below the level: 96 - 0.1 under the room's ceiling, and 0 - 0.1
    // under the base of the slab.
    EXPECT_FLOAT_EQ(entries[0].elevation, 95.9f);
    EXPECT_EQ(entries[1].name, "Floor - Ceiling");
    EXPECT_FLOAT_EQ(entries[1].elevation, -0.1f);
}

// The light contributes the two ceiling entries and the receptacle the two floor entries. The
// finished list is ordered by elevation across both objects, which is why their entries alternate.
TEST_F(SurfaceElevationTest, EachSelectedObjectRestsByItsOwnRules) {
    FloorSlab(0, 4);
    AddRoom(0, 96, "Kitchen");
    // The ceiling light comes first: the receptacle after it must still be offered the floors.
    Select(Symbol(80, 50, 50, 10));
    Select(Symbol(68, 10, 10, 10));
    std::vector<std::string> names;
    std::vector<float> elevations;
    for (const Entry& e : Detected()) {
        names.push_back(e.name);
        elevations.push_back(e.elevation);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Room Ceiling - \"Kitchen\"", "Floor - Surface", "Room Floor - \"Kitchen\"",
                                               "Floor - Ceiling"}));
    // The vectors compare floats exactly, without the tolerance of EXPECT_FLOAT_EQ, so the offsets
    // must round to these very values.
    EXPECT_EQ(elevations, (std::vector<float>{95.9f, 4.25f, 0.25f, -0.1f}));
}

// The two slabs differ in elevation and thickness but share a surface, 0 + 4 and 2 + 2, so only
// one entry at 4.25 remains. The deck comes first with 10 + 20 + 0.25.
TEST_F(SurfaceElevationTest, RepeatsMergeAndOrderRunsHighestFirst) {
    FloorSlab(0, 4);
    FloorSlab(2, 2);
    DeckAt(10, 20, 0, 100);
    PlanObject* named = Symbol(0, 0, 0, 100);
    named->Text1 = static_cast<char*>(AllocRecord(200, "Text1"));
    // Fills all but the last byte and relies on AllocRecord having zeroed that one as the
    // terminator. The name of 199 characters is then longer than the field of the list entry.
    std::memset(named->Text1, 'n', 199);
    Select(Symbol(68, 10, 10, 10));
    const std::vector<Entry> entries = Detected();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "Deck - Surface");
    EXPECT_FLOAT_EQ(entries[0].elevation, 30.25f);
    EXPECT_EQ(entries[1].name, "Floor - Surface");
    EXPECT_FLOAT_EQ(entries[1].elevation, 4.25f);
    EXPECT_EQ(entries[2].name, std::string(127, 'n')) << "a long group name is cut to the field";
    EXPECT_FLOAT_EQ(entries[2].elevation, 0.25f);
}

TEST_F(SurfaceElevationTest, CustomCeilingsListTheirPieceAndABeamAloneCounts) {
    // Selected once and kept through both rounds. The light spans 50 to 60, and the beam at 55
    // runs through it.
    Select(Symbol(80, 50, 50, 10));
    // The beam alone, then a higher tray listed before it: the beam brings the level down to itself.
    for (const bool trayFirst : {false, true}) {
        SCOPED_TRACE(trayFirst ? "tray, then beam" : "beam alone");
        PlanObject* ceiling = Square(ObjectKind::Group, 0, 0, 240);
        ceiling->Material = ObjectKind::CustomCeiling;
        ceiling->Elevation = 96;
        if (trayFirst) {
            PlanObject* tray = Square(ObjectKind::CustomCeiling, 0, 0, 240, ceiling);
            tray->Subkind = kTrayCeiling;
            tray->Params[0] = 12;
        }
        PlanObject* beam = Member(ceiling, ObjectKind::CustomCeiling, false,
                                  {{Display(0), 0, Display(55)}, {Display(240), 0, Display(55)}});
        beam->Subkind = kBeamCeiling;
        beam->Params[3] = 10;
        beam->Elevation = 4;
        // Member is called directly here, without the bounds refresh that Square performs, so the
        // beam is updated first and the ceiling that holds it afterwards.
        UpdateObjectBoundsAll(beam);
        UpdateObjectBoundsAll(ceiling);
        const std::vector<Entry> entries = Detected();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].name, "Custom Ceiling Beam");
        // The beam gives 96 + 4 - 0.1 in both rounds. If the tray decided the second one, the
        // entry would be 96 + 12 - 0.1 = 107.9.
        EXPECT_FLOAT_EQ(entries[0].elevation, 99.9f);
        // Freed before the next round, which would otherwise find two ceilings over the light.
        FreePlanObject(ceiling);
    }
}

// First a slab with nothing selected, then a selected symbol at 150 that lies beyond the slab's 50
// inches. In both cases Detected also checks that the list pointer comes back null.
TEST_F(SurfaceElevationTest, NothingSelectedOrTouchedListsNothing) {
    FloorSlab(0, 4, 0, 50);
    EXPECT_TRUE(Detected().empty());
    Select(Symbol(68, 150, 150, 10));
    EXPECT_TRUE(Detected().empty());
}

} // namespace
