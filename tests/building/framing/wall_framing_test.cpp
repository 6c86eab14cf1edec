// Wall framing as it is laid out: plates, the stud row, the members around doors and windows, the
// profile studs end under on shaped tops, and what stands above the wall height; and the reports
// the estimate receives instead of solids.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "building/framing/framing_builders.h"
#include "building/framing/framing_reports.h"
#include "building/framing/wall_framing.h"
#include "building/rooms/room_sets.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_rooms.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/plan_units.h"
#include "support/test_design.h"

namespace {

using Role = WallMemberRole;

// Builds real walls in a test design and checks the batches LayoutWallFraming returns for them.
// The helpers take inches and convert to display units with Du; results come back through Inches,
// so the expectations read as carpentry sizes. A member's position is its near edge: the last stud
// of a 144-inch wall is at 142, since members are 2 inches thick.
class WallFramingTest : public DesignTest {
protected:
    // The base fixture has to create the design before floors can be added to it. The floor also
    // needs a room set, because without one the layout returns no batches at all. The design's
    // spacing of 16 is what walls fall back on when their own is too small.
    void SetUp() override {
        DesignTest::SetUp();
        AddDefaultFloors();
        floor_ = doc_.firstLayer;
        floor_->Rooms = CreateRoomSet(floor_);
        doc_.settings->StudSpacing = 16.0f;
    }
    // The sink is cleared first, so a test that leaves early through an ASSERT cannot pass its
    // callbacks on to the next one. The walls are freed while the design they were created in
    // still exists, which is why the base teardown comes last.
    void TearDown() override {
        SetFramingReportSink(nullptr);
        for (PlanObject* wall : walls_) {
            FreePlanObject(wall);
        }
        DesignTest::TearDown();
    }

    // Display units are what coordinates and opening sizes are stored in. Segment heights, pitches
    // and the stud spacing are not converted; they stay in inches.
    float Du(float inches) const { return PlanUnitsToDisplay(inches, doc_.settings, false); }

    // A wall through plan points given in inches, every segment `height` inches high with a flat
    // top, studs every 16 inches.
    PlanObject* Wall(bool closed, std::initializer_list<std::pair<float, float>> inches, float height = 96.0f) {
        // Object creation takes the closed state as 1 or 0. A closed wall gains a segment from its
        // last point back to its first, so four points give four segments instead of three.
        PlanObject* wall = CreatePlanObject(ObjectKind::Wall, closed ? 1 : 0, 1, nullptr, nullptr, 4.0f,
                                            kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, nullptr, floor_,
                                            nullptr);
        for (const auto& xy : inches) {
            PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, Du(xy.first), 0.0f, Du(xy.second), nullptr, nullptr, wall);
            p->Link1 = (int32_t)p->Serial;
            // Entry 0 is the height the wall is framed to; 3 and 4 are further heights that only
            // matter to shaped tops. Setting all three alike keeps the top flat until a test
            // changes them. They are inches, unlike the coordinates passed above.
            p->SegmentParams[0] = height;
            p->SegmentParams[3] = height;
            p->SegmentParams[4] = height;
            p->FramingFlags = (int32_t)FramingFlag::Wood;
            AppendPathPoint(p, wall);
        }
        // The wall's own stud spacing in inches; a value under 6 is replaced by the design's.
        wall->Params[1] = 16.0f;
        // Bit 1 lets the wall be framed. A wall whose only bit is 0x80 yields no batches.
        wall->PlanBits = 1;
        // The fixture frees what is listed here, so a test must not free a wall it got from this
        // helper.
        walls_.push_back(wall);
        return wall;
    }

    // Steps along the list from the first point, 0 being that point itself. An index past the end
    // gives null, so callers pass only points they have created.
    static PathPoint* Point(PlanObject* wall, int index) {
        PathPoint* p = wall->FirstPoint;
        for (int i = 0; p && i < index; i++) {
            p = p->Next;
        }
        return p;
    }

    // A door (16) or window (17) on the segment from point `segment`, centred `offset` inches
    // along it, sizes in inches.
    PlanObject* Opening(PlanObject* wall, int16_t kind, int segment, float offset, float width, float height,
                        float elevation = 0.0f, int16_t style = 0) {
        PlanObject* item = CreatePlanObject(kind, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr,
                                            nullptr, nullptr, wall, wall->Layer, nullptr);
        // The record carries the opening's geometry, while the plan object only links it to the
        // wall. Offset, width, height and elevation are all converted to display units here.
        OpeningRecord* r = AllocRecordOf<OpeningRecord>("OpeningRecord");
        r->ownerKind = kind;
        r->style = style;
        // An opening belongs to the segment that starts at this point, and its offset is measured
        // from there to the opening's centre. An offset of 60 with a width of 36 therefore spans
        // 42 to 78.
        r->segmentStart = Point(wall, segment);
        r->offset = Du(offset);
        r->width = Du(width);
        r->height = Du(height);
        r->elevation = Du(elevation);
        item->KindData = r;
        // The layout finds openings through the wall's child list, so an item left off it would
        // have no effect on the framing.
        AppendObjectToList(&wall->FirstChild, item);
        return item;
    }

    // A member that is neither door nor window: the wall takes the opening path all the same.
    void Symbol(PlanObject* wall) {
        // No opening record is attached. The mere presence of a child switches the wall to the
        // opening path, which is what the stud count test relies on.
        PlanObject* item = CreatePlanObject(ObjectKind::WallSymbol, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle,
                                            0, nullptr, nullptr, nullptr, wall, wall->Layer, nullptr);
        AppendObjectToList(&wall->FirstChild, item);
    }

    // The members of one role in a batch, in build order.
    static std::vector<WallMember> Of(const WallFramingBatch& batch, Role role) {
        // Returns copies in their original order, so tests may index the result: with two openings
        // the first header belongs to the opening added first.
        std::vector<WallMember> found;
        for (const WallMember& m : batch.members) {
            if (m.role == role) {
                found.push_back(m);
            }
        }
        return found;
    }
    // Positions (inches) of members of a role.
    std::vector<float> At(const WallFramingBatch& batch, Role role) const {
        std::vector<float> at;
        for (const WallMember& m : Of(batch, role)) {
            at.push_back(Inches(m.along));
        }
        return at;
    }
    // Rounding to hundredths removes the residue of converting to display units and back. Without
    // it a stud at 16 could print as 15.9999 and the text comparisons of positions would fail.
    float Inches(float du) const { return std::round(DisplayUnitsToPlan(du, doc_.settings, false) * 100.0f) / 100.0f; }

    Layer* floor_ = nullptr;
    std::vector<PlanObject*> walls_;
};

// Turns positions into one string, so that a whole row is compared at once and a failure shows all
// of it. No values give an empty string, which is how tests state that a role has no members. %g
// drops trailing zeros: 16 prints as "16" and 164.4 as "164.4".
std::string Join(const std::vector<float>& values) {
    std::string text;
    for (float v : values) {
        char buffer[32];
        snprintf(buffer, sizeof buffer, "%s%g", text.empty() ? "" : " ", v);
        text += buffer;
    }
    return text;
}

TEST_F(WallFramingTest, AWallWithoutMembersRoundsItsStudCountWhileOneWithMembersFillsTheRow) {
    // 166.4 inches is 10.4 spacings: the plain row stops at 9 spacings, the opening path's row
    // goes on to 10 spacings since 160 still lies before the last stud at 164.4.
    const char* const plain = "0 16 32 48 64 80 96 112 128 144 164.4";
    const char* const withMember = "0 16 32 48 64 80 96 112 128 144 160 164.4";
    for (bool member : {false, true}) {
        PlanObject* wall = Wall(false, {{0, 0}, {166.4f, 0}});
        if (member) {
            Symbol(wall);
        }
        const std::vector<WallFramingBatch> batches = LayoutWallFraming(wall);
        ASSERT_EQ(1u, batches.size());
        // Both rows end at 164.4, which is the wall's 166.4 less the 2-inch thickness of the end
        // stud. They differ only in the stud at 160, set 4.4 inches before it.
        EXPECT_EQ(member ? withMember : plain, Join(At(batches[0], Role::Stud))) << member;
        for (const WallMember& m : Of(batches[0], Role::Stud)) {
            EXPECT_NEAR(2.0f, Inches(m.bottom), 0.01f) << "on the bottom plate";
            EXPECT_NEAR(94.0f, Inches(m.top), 0.01f) << "under the top plate";
            EXPECT_FALSE(m.scrap);
        }
        const std::vector<WallMember> plates = Of(batches[0], Role::BottomPlate);
        ASSERT_FALSE(plates.empty());
        EXPECT_NEAR(0.0f, Inches(plates.front().along), 0.01f);
        EXPECT_NEAR(166.4f, Inches(plates.back().alongEnd), 0.01f);
        // Plates count as scrap and the common studs above do not. The flag decides whether a
        // member's length goes into the running scrap total of the estimate.
        EXPECT_TRUE(plates.front().scrap);
        ASSERT_EQ(1u, Of(batches[0], Role::TopPlate).size());
        EXPECT_NEAR(94.0f, Inches(Of(batches[0], Role::TopPlate)[0].bottom), 0.01f);
    }
}

TEST_F(WallFramingTest, ASpacingUnderSixInchesTakesTheDesignsAndSixIsKept) {
    // The limit is exclusive: 5.9 falls back to the 16 set in SetUp, while 6.0 is used as given.
    // Zero, a wall with no spacing of its own, takes the same fallback.
    const struct {
        float wallSpacing;
        float framedAt;
    } cases[] = {{5.9f, 16.0f}, {6.0f, 6.0f}, {0.0f, 16.0f}, {24.0f, 24.0f}};
    for (const auto& c : cases) {
        PlanObject* wall = Wall(false, {{0, 0}, {120, 0}});
        wall->Params[1] = c.wallSpacing;
        const std::vector<WallFramingBatch> batches = LayoutWallFraming(wall);
        ASSERT_EQ(1u, batches.size());
        const std::vector<float> at = At(batches[0], Role::Stud);
        // With only two studs the gap measured below would run to the end stud, which sits 2
        // inches short of the wall's end and not on the spacing.
        ASSERT_GE(at.size(), 3u);
        EXPECT_NEAR(c.framedAt, at[1] - at[0], 0.01f) << c.wallSpacing;
    }
}

TEST_F(WallFramingTest, HeaderDepthsFollowTheTableOfWidths) {
    // Each width limit still belongs to the smaller header: 36 gives 4 and 36.5 gives 6. Bearing a
    // load moves that first limit down to 24, so the pairs sit on either side of both limits. From
    // 96.5 on, the depth is 14 with or without a load.
    const struct {
        float width;
        bool loadBearing;
        float depth;
    } cases[] = {
        {36.0f, false, 4}, {36.5f, false, 6}, {24.0f, true, 4}, {24.5f, true, 6}, {96.0f, false, 12},
        {96.5f, false, 14}, {96.5f, true, 14}, {120.0f, true, 14}, {72.0f, true, 10}, {72.1f, false, 10},
    };
    for (const auto& c : cases) {
        // The width goes in as display units but the depth comes back in inches, so it is compared
        // unconverted. The depth kept in a WallMember is in display units and needs Inches.
        EXPECT_EQ(c.depth, HeaderDepthForWidth(Du(c.width), c.loadBearing ? 1 : 0)) << c.width << " " << c.loadBearing;
    }
    // The framing takes the header's depth from the segment's own rule.
    for (bool lb : {false, true}) {
        PlanObject* wall = Wall(false, {{0, 0}, {120, 0}});
        wall->FirstPoint->FramingFlags |= (int32_t)(lb ? FramingFlag::LoadBearing : 0);
        // A width of 30 lies between the two first limits, 24 and 36, so the load-bearing flag
        // alone changes the header from 4 to 6.
        Opening(wall, ObjectKind::Door, 0, 60, 30, 80);
        const std::vector<WallFramingBatch> batches = LayoutWallFraming(wall);
        const std::vector<WallMember> headers = Of(batches[0], Role::Header);
        ASSERT_EQ(1u, headers.size());
        EXPECT_NEAR(lb ? 6.0f : 4.0f, Inches(headers[0].depth), 0.01f);
    }
}

TEST_F(WallFramingTest, AFixedProportionWindowStoresItsHeightFromItsWidth) {
    // The height follows from the 36-inch width: half of it for 601 and 625, a quarter for 602,
    // the full width for 609. Style 603 keeps the 50 it was given, and so does a door with style
    // 601, because the rule applies to windows only.
    const struct {
        int16_t kind;
        int16_t style;
        float height;
    } cases[] = {
        {ObjectKind::Window, 601, 18}, {ObjectKind::Window, 602, 9}, {ObjectKind::Window, 609, 36},
        {ObjectKind::Window, 625, 18}, {ObjectKind::Window, 603, 50}, {ObjectKind::Door, 601, 50},
    };
    for (const auto& c : cases) {
        PlanObject* wall = Wall(false, {{0, 0}, {120, 0}});
        PlanObject* window = Opening(wall, c.kind, 0, 60, 36, 50, 30, c.style);
        // Called for its side effect: laying out the wall writes the derived height back into the
        // opening's record. The batches themselves are not needed.
        LayoutWallFraming(wall);
        EXPECT_NEAR(c.height, Inches(OpeningRecordOf(window)->height), 0.01f) << c.style;
    }
}

TEST_F(WallFramingTest, ADoorAndAWindowGetTheirKingsHeadersSillsAndCripples) {
    // A door 36 wide at 30 (12 to 48) and a window 36 wide at 90 (72 to 108), 36 above the floor
    // and 40 high, in a 144-inch wall 96 high with 2-inch members.
    PlanObject* wall = Wall(false, {{0, 0}, {144, 0}});
    Opening(wall, ObjectKind::Door, 0, 30, 36, 80);
    Opening(wall, ObjectKind::Window, 0, 90, 36, 40, 36);
    const std::vector<WallFramingBatch> batches = LayoutWallFraming(wall);
    ASSERT_EQ(1u, batches.size());
    const WallFramingBatch& b = batches[0];
    // Kings stand against the opening: the door from 12 to 48 has them at 12 - 2 = 10 and at 48.
    // The zone kept clear of common studs reaches 4 inches before an opening and 1 past it, so 112
    // stays beside the window's 109 while 48 is dropped at the door.
    const struct {
        Role role;
        const char* at;
    } rows[] = {
        {Role::King, "10 48 70 108"},
        {Role::Jack, ""},
        // Under the window's sill: the common positions strictly inside 74 .. 104.
        {Role::SillCripple, "80 96"},
        // Over the door's header (84 to 94) and over the window's (80 to 94).
        {Role::HeaderCripple, "16 32 80 96"},
        {Role::HeaderStud, ""},
        // Common studs clear of 8 .. 49 and 68 .. 109.
        {Role::Stud, "0 64 112 128 142"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.at, Join(At(b, row.role))) << (int)row.role;
    }
    const std::vector<WallMember> sills = Of(b, Role::Sill);
    ASSERT_EQ(1u, sills.size()) << "the door has no sill";
    EXPECT_NEAR(72.0f, Inches(sills[0].along), 0.01f);
    EXPECT_NEAR(108.0f, Inches(sills[0].alongEnd), 0.01f);
    // The sill lies under the opening: the window starts at 36, and 36 - 2 = 34 is also where the
    // sill cripples end.
    EXPECT_NEAR(34.0f, Inches(sills[0].bottom), 0.01f);
    for (const WallMember& m : Of(b, Role::SillCripple)) {
        EXPECT_NEAR(2.0f, Inches(m.bottom), 0.01f);
        EXPECT_NEAR(34.0f, Inches(m.top), 0.01f);
    }
    // The bottom plate runs under the door: pieces 0 .. 48, 48 .. 108, 108 .. 144.
    std::vector<float> plateEnds;
    // Pieces break at the far edge of each opening, not at both edges. Start and end are stored in
    // turn so that one string shows that the pieces meet without a gap.
    for (const WallMember& m : Of(b, Role::BottomPlate)) {
        plateEnds.push_back(Inches(m.along));
        plateEnds.push_back(Inches(m.alongEnd));
    }
    EXPECT_EQ("0 48 48 108 108 144", Join(plateEnds));
    const std::vector<WallMember> headers = Of(b, Role::Header);
    ASSERT_EQ(2u, headers.size());
    EXPECT_NEAR(12.0f, Inches(headers[0].along), 0.01f);
    // A header's low edge is the opening's elevation plus its height: 0 + 80 for the door and 36 +
    // 40 = 76 for the window.
    EXPECT_NEAR(80.0f, Inches(headers[0].low), 0.01f);
    EXPECT_NEAR(76.0f, Inches(headers[1].low), 0.01f);
    for (const WallMember& m : Of(b, Role::King)) {
        EXPECT_NEAR(2.0f, Inches(m.bottom), 0.01f);
        EXPECT_NEAR(94.0f, Inches(m.top), 0.01f);
        EXPECT_FALSE(m.scrap) << "kings are whole studs";
    }
    EXPECT_EQ(1u, Of(b, Role::TopPlate).size());
}

TEST_F(WallFramingTest, ALoadBearingDoorHasJacksKingsFurtherOutADoublePlateAndAWideHeader) {
    PlanObject* wall = Wall(false, {{0, 0}, {144, 0}});
    wall->FirstPoint->FramingFlags |= (int32_t)FramingFlag::LoadBearing;
    Opening(wall, ObjectKind::Door, 0, 60, 36, 80);
    const std::vector<WallFramingBatch> batches = LayoutWallFraming(wall);
    const WallFramingBatch& b = batches[0];
    // The door spans 42 to 78. Jacks stand directly against it at 40 and 78, which pushes the
    // kings one thickness further out, to 38 and 80. Without a load there are no jacks and the
    // kings take the inner places.
    EXPECT_EQ("40 78", Join(At(b, Role::Jack)));
    EXPECT_EQ("38 80", Join(At(b, Role::King)));
    EXPECT_EQ("", Join(At(b, Role::SillStud)));
    // The 6-inch header on the 80-inch door ends at 86, and the lower of the two top plates starts
    // at 92, which leaves 6 inches to fill above each jack.
    EXPECT_EQ("40 78", Join(At(b, Role::JackCripple))) << "86 .. 92 over each jack";
    const std::vector<WallMember> tops = Of(b, Role::TopPlate);
    ASSERT_EQ(2u, tops.size());
    EXPECT_NEAR(92.0f, Inches(tops[0].bottom), 0.01f);
    EXPECT_NEAR(94.0f, Inches(tops[1].bottom), 0.01f);
    const std::vector<WallMember> headers = Of(b, Role::Header);
    ASSERT_EQ(1u, headers.size());
    // The header runs from 40 to 80 so that it rests on the full thickness of both jacks, 2 inches
    // beyond the door on each side.
    EXPECT_NEAR(40.0f, Inches(headers[0].along), 0.01f);
    EXPECT_NEAR(80.0f, Inches(headers[0].alongEnd), 0.01f);
    EXPECT_NEAR(6.0f, Inches(headers[0].depth), 0.01f);
    for (const WallMember& m : Of(b, Role::Stud)) {
        EXPECT_NEAR(92.0f, Inches(m.top), 0.01f) << "under two plates";
        // With jacks the clear zone grows to 6 inches before the door and 3 past it, 36 to 81. The
        // common positions 48, 64 and 80 fall inside it.
        EXPECT_FALSE(m.along > Du(36) && m.along < Du(81)) << Inches(m.along);
    }
}

TEST_F(WallFramingTest, AHeaderAboveTheWallHeightCutsTheTopPlateAndGetsStudsBesideIt) {
    PlanObject* wall = Wall(false, {{0, 0}, {144, 0}});
    Opening(wall, ObjectKind::Window, 0, 60, 36, 60, 34);  // top 94, header to 98
    const std::vector<WallFramingBatch> batches = LayoutWallFraming(wall);
    const WallFramingBatch& b = batches[0];
    std::vector<float> pieces;
    // The header occupies 94 to 98 and so crosses the plate at 94 to 96. The plate is interrupted
    // for the window's 42 to 78 plus one stud on each side, hence the gap from 40 to 80.
    for (const WallMember& m : Of(b, Role::TopPlate)) {
        pieces.push_back(Inches(m.along));
        pieces.push_back(Inches(m.alongEnd));
    }
    EXPECT_EQ("0 40 80 144", Join(pieces));
    EXPECT_EQ("", Join(At(b, Role::HeaderCripple)));
    EXPECT_EQ("40 78", Join(At(b, Role::HeaderStud)));
    for (const WallMember& m : Of(b, Role::HeaderStud)) {
        // The 4 is added after the conversion because it is an offset in display units, not
        // inches. Rounding both sides the same way keeps the comparison fair.
        EXPECT_NEAR(Inches(Du(34) + 4.0f), Inches(m.bottom), 0.01f) << "4 units over the sill";
        EXPECT_NEAR(98.0f, Inches(m.top), 0.01f);
    }
}

TEST_F(WallFramingTest, ATransomWindowStandsOnTheDoorsHeaderAndStopsItsCripples) {
    PlanObject* wall = Wall(false, {{0, 0}, {144, 0}}, 120.0f);
    Opening(wall, ObjectKind::Door, 0, 60, 36, 80);                 // header 80 .. 84
    Opening(wall, ObjectKind::Window, 0, 60, 36, 12, 88);           // 88 .. 100, header to 104
    const std::vector<WallFramingBatch> batches = LayoutWallFraming(wall);
    const WallFramingBatch& b = batches[0];
    // The door's cripples over its header and the window's under its sill share 48 and 64.
    const std::vector<WallMember> overDoor = Of(b, Role::HeaderCripple);
    // Two cripples over each opening, the door's first. Both openings span 42 to 78, where only 48
    // and 64 are common positions with room for a cripple, so indices 0 and 1 are the door's and 2
    // and 3 the window's.
    ASSERT_EQ(4u, overDoor.size());
    EXPECT_NEAR(84.0f, Inches(overDoor[0].bottom), 0.01f);
    // The window starts at 88 and its sill takes the 2 inches below that. The door's cripples must
    // stop at 86 instead of running on to the top plate at 118.
    EXPECT_NEAR(86.0f, Inches(overDoor[0].top), 0.01f) << "a thickness under the window";
    EXPECT_NEAR(104.0f, Inches(overDoor[2].bottom), 0.01f) << "the window's own, over its header";
    EXPECT_NEAR(118.0f, Inches(overDoor[2].top), 0.01f);
    for (const WallMember& m : Of(b, Role::SillCripple)) {
        EXPECT_NEAR(84.0f, Inches(m.bottom), 0.01f) << "on the door's header";
        EXPECT_NEAR(86.0f, Inches(m.top), 0.01f);
    }
    const std::vector<WallMember> kings = Of(b, Role::King);
    ASSERT_EQ(4u, kings.size());
    for (const WallMember& m : kings) {
        EXPECT_NEAR(2.0f, Inches(m.bottom), 0.01f) << "every king on the bottom plate";
        EXPECT_NEAR(118.0f, Inches(m.top), 0.01f);
    }
}

TEST_F(WallFramingTest, SegmentsWalkedByMaterialClosingAndPlan) {
    // A 144-inch side holds studs at 0, 16 and so on to 128, plus the end stud at 142: ten, and
    // with two plates twelve. Concrete, block and foam segments still get a batch, only an empty
    // one, so a batch's index keeps matching its segment. Steel is framed like wood.
    const struct {
        const char* what;
        bool closed;
        uint32_t secondFlags;
        int32_t planBits;
        const char* members;     // members per batch: two plates and ten studs on each side
    } cases[] = {
        {"open wall", false, FramingFlag::Wood, 1, "12 12 12"},
        {"closed wall", true, FramingFlag::Wood, 1, "12 12 12 12"},
        {"concrete middle", false, FramingFlag::Concrete, 1, "12 0 12"},
        {"block middle", true, FramingFlag::Block, 1, "12 0 12 12"},
        {"foam middle", false, FramingFlag::Foam, 1, "12 0 12"},
        {"steel middle", false, FramingFlag::Steel, 1, "12 12 12"},
        {"landscape only", false, FramingFlag::Wood, 0x80, ""},
        {"landscape and foundation", false, FramingFlag::Wood, 0x81, "12 12 12"},
    };
    for (const auto& c : cases) {
        PlanObject* wall = Wall(c.closed, {{0, 0}, {144, 0}, {144, 144}, {0, 144}});
        // Assigned rather than combined, so the wood flag set by the helper does not remain beside
        // the other material.
        Point(wall, 1)->FramingFlags = (int32_t)c.secondFlags;
        wall->PlanBits = c.planBits;
        std::vector<float> counts;
        for (const WallFramingBatch& b : LayoutWallFraming(wall)) {
            // Counts are stored as floats only so that Join can print them. A wall without batches
            // gives the empty string.
            counts.push_back((float)b.members.size());
        }
        EXPECT_EQ(c.members, Join(counts)) << c.what;
    }
    // One point makes no segment, so there is nothing to lay out and no batch, not even an empty
    // one.
    PlanObject* stub = Wall(false, {{0, 0}});
    EXPECT_TRUE(LayoutWallFraming(stub).empty());
    // This has to stay the last step of the test: from here on the floor has no room set and no
    // wall on it can be framed. The pointer is cleared so that nothing reaches the freed set.
    FreeRoomSet(floor_->Rooms);
    floor_->Rooms = nullptr;
    PlanObject* roomless = Wall(false, {{0, 0}, {144, 0}});
    EXPECT_TRUE(LayoutWallFraming(roomless).empty()) << "no room set, no floor depths";
}

// Shaped tops: one segment 120 inches long along x, its first height 96 inches.
class WallTopFramingTest : public WallFramingTest {
protected:
    // Heights and pitches are in inches, a pitch being the rise per 12 inches of run. Entry 0
    // keeps the 96 given by Wall, so the framing below the top is the same for every shape.
    PlanObject* Shaped(int32_t shape, float heightC, float heightD, float pitchA, float pitchB, float length = 120.0f) {
        PlanObject* wall = Wall(false, {{0, 0}, {length, 0}});
        PathPoint* a = wall->FirstPoint;
        a->SegmentInt = shape;
        a->SegmentParams[1] = pitchA;
        a->SegmentParams[2] = pitchB;
        a->SegmentParams[3] = heightC;
        a->SegmentParams[4] = heightD;
        return wall;
    }
    // Where a stud `inches` from A ends, as display units above A.
    float StudEnd(PlanObject* wall, float inches) {
        // Points are passed as x, height, y. The position is placed on the x axis, so this works
        // only for a first segment that starts at the origin and runs along x, and it needs a
        // second point.
        PathPoint* a = wall->FirstPoint;
        const float start[3] = {a->X, a->Height, a->Y};
        const float end[3] = {a->Next->X, a->Next->Height, a->Next->Y};
        const float at[3] = {Du(inches), 0.0f, 0.0f};
        // Upward heights are negative in the value returned, so the sign is turned to compare with
        // the positive heights used elsewhere.
        return -WallTopStudEnd(at, start, end, wall, doc_.settings, a, a->SegmentInt);
    }
};

TEST_F(WallTopFramingTest, StudsEndAFewUnitsUnderTheProfileByShape) {
    // 96 to 156 inches over 120 at 6 in 12: at 60 inches the profile is at 126, the stud 2 under.
    PlanObject* slope = Shaped(2, 96, 96, 6, 6);
    // The rise over 60 inches at 6 in 12 is 30, so the profile is at 96 + 30 = 126. The 2 is
    // subtracted after the conversion because the offsets are display units.
    EXPECT_NEAR(Du(126) - 2.0f, StudEnd(slope, 60), 0.001f);
    EXPECT_NEAR(Du(156) - 2.0f, StudEnd(slope, 120), 0.001f) << "at the end: the end's height";
    EXPECT_NEAR(Du(156) - 2.0f, StudEnd(slope, 130), 0.001f) << "past it too";
    PlanObject* falling = Shaped(3, 96, 96, 6, 6);
    // This shape ends 4 units under its profile instead of 2. Position 125 is past the end, where
    // the end's height of 96 still applies.
    EXPECT_NEAR(Du(96) - 4.0f, StudEnd(falling, 125), 0.001f);
    // All heights equal and no pitch: every shape's profile is level at 96 inches (the knees of
    // slopes without a pitch go to the far end), and each shape keeps its own offset.
    const float K[12] = {0, 2, 2, 4, 3, 2, 3, 2, 3, 2, 3, 2};
    for (int32_t shape = 1; shape <= 11; shape++) {
        PlanObject* wall = Shaped(shape, 96, 96, 0, 0);
        for (float at : {0.0f, 30.0f, 90.0f}) {
            const float end = StudEnd(wall, at);
            // A knee's position comes from a rise divided by a pitch, and here the pitch is zero.
            // This check names the shape if that division ever reaches the result.
            EXPECT_TRUE(std::isfinite(end)) << shape;
            EXPECT_NEAR(Du(96) - K[shape], end, 0.001f) << "shape " << shape << " at " << at;
        }
    }
}

TEST_F(WallTopFramingTest, ProfileCornersAreWholeUnitsAndTheLevelShapesStayLevel) {
    // Shape 10 rises at 12 in 12 from 96 inches to a knee 73.9 units along, then runs level: the
    // knee is used at 73, so a stud at 73.5 units already ends under the level part.
    const float rise = DisplayUnitsToPlan(73.9f, doc_.settings, false);
    PlanObject* wall = Shaped(10, 96 + rise, 96, 12, 12);
    const float level = std::trunc(Du(96) + 73.9f);
    EXPECT_NEAR(level - 3.0f, StudEnd(wall, DisplayUnitsToPlan(73.5f, doc_.settings, false)), 0.001f);
    // On the sloping part the start height is cut to a whole unit first; then 10 units of run add
    // 10 of rise, and this shape's offset of 3 comes off.
    EXPECT_NEAR(std::trunc(Du(96)) + 10.0f - 3.0f, StudEnd(wall, DisplayUnitsToPlan(10.0f, doc_.settings, false)),
                0.001f);
    // Shape 7 ends every stud at its level top, less 2.
    PlanObject* seven = Shaped(7, 100, 110, 6, 6);
    for (float at : {0.0f, 55.0f, 118.0f}) {
        EXPECT_NEAR(std::trunc(Du(110)) - 2.0f, StudEnd(seven, at), 0.001f) << at;
    }
    // A profile beyond 16 bits is clamped rather than wrapped round to a negative height.
    PlanObject* tall = Shaped(7, 100, 40000, 6, 6);
    EXPECT_NEAR(32767.0f - 2.0f, StudEnd(tall, 50), 0.001f);
}

TEST_F(WallTopFramingTest, ShapeFiveGetsFillStudsPastItsEndOnlyWhenItsKneeLiesBeyond) {
    // Falling from 110 to 100 inches at 6 in 12 reaches the end's height 20 inches past B; with
    // the end higher than the top the knee lies before B and no stud stands past it.
    const struct {
        float heightC;
        const char* fill;
    } cases[] = {{100, "136"}, {116, ""}};
    for (const auto& c : cases) {
        PlanObject* wall = Shaped(5, c.heightC, 110, 12, 6);
        const std::vector<WallFramingBatch> batches = LayoutWallFraming(wall);
        ASSERT_EQ(2u, batches.size());
        // Batches for tops follow those of the segments, so the second batch is the shaped top of
        // the only segment.
        EXPECT_TRUE(batches[1].gable);
        EXPECT_EQ(c.fill, Join(At(batches[1], Role::FillStud))) << c.heightC;
    }
    // The same wall turned to run along y gets the same studs.
    PlanObject* alongY = Wall(false, {{0, 0}, {0, 120}});
    PathPoint* a = alongY->FirstPoint;
    a->SegmentInt = 5;
    a->SegmentParams[1] = 12;
    a->SegmentParams[2] = 6;
    a->SegmentParams[3] = 100;
    a->SegmentParams[4] = 110;
    const std::vector<WallFramingBatch> batches = LayoutWallFraming(alongY);
    const std::vector<WallMember> fill = Of(batches[1], Role::FillStud);
    ASSERT_EQ(1u, fill.size());
    EXPECT_NEAR(Du(136), fill[0].from[2], 0.01f);
    EXPECT_NEAR(0.0f, fill[0].from[0], 0.01f);
}

TEST_F(WallTopFramingTest, AGableWallGetsStudsUpToItsRakePlatesOnEverySegmentTheClosingOneToo) {
    PlanObject* wall = Wall(true, {{0, 0}, {120, 0}, {120, 96}});
    for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        p->SegmentInt = 1;
        p->SegmentParams[1] = 6;
        p->SegmentParams[2] = 6;
    }
    // A flat segment gets its ordinary batch but none for its top, so the tops cannot be matched
    // to segments by index. The batch's segment pointer tells which one it belongs to.
    Point(wall, 1)->SegmentInt = 0;  // flat: nothing above it
    const std::vector<WallFramingBatch> batches = LayoutWallFraming(wall);
    ASSERT_EQ(5u, batches.size()) << "three segments, two gable tops";
    EXPECT_EQ(Point(wall, 0), batches[3].segment);
    EXPECT_EQ(Point(wall, 2), batches[4].segment) << "the closing segment";
    const WallFramingBatch& gable = batches[3];
    EXPECT_EQ("0 16 32 48 64 80 96 112 118", Join(At(gable, Role::GableStud)));
    for (const WallMember& m : Of(gable, Role::GableStud)) {
        EXPECT_NEAR(Du(96), m.bottom, 0.001f) << "on the top plate";
        // Ties the layout to WallTopStudEnd: each stud must be cut where that function puts the
        // profile at the stud's own position.
        EXPECT_NEAR(StudEnd(wall, Inches(m.along)), m.top, 0.001f);
        EXPECT_TRUE(m.scrap);
    }
    EXPECT_NEAR(Du(96 + 24) - 2.0f, Of(gable, Role::GableStud)[3].top, 0.001f) << "2 under the rising rake at 48";
    const std::vector<WallMember> rakes = Of(gable, Role::RakePlate);
    // Two plates, one for each side of the peak. Both have alongEnd at 60, half of 120, so the
    // second is laid from the far end back to the middle.
    ASSERT_EQ(2u, rakes.size());
    EXPECT_NEAR(Du(60), rakes[0].alongEnd, 0.01f);
    EXPECT_NEAR(Du(60), rakes[1].alongEnd, 0.01f) << "they meet at the peak";
    EXPECT_NEAR(Du(126) - 4.0f, rakes[0].top, 0.01f);
    // The closing segment runs from (120, 96) to the origin. Its length is the square root of 120²
    // + 96², about 153.67, and the end stud stands 2 inches before that.
    EXPECT_EQ("0 16 32 48 64 80 96 112 128 144 151.67", Join(At(batches[4], Role::GableStud)));
}

TEST_F(WallTopFramingTest, AWindowAboveTheWallHeightIsFramedInTheGableAndTheStudsLeaveItRoom) {
    PlanObject* wall = Shaped(2, 96, 96, 6, 6, 144);
    wall->FirstPoint->FramingFlags |= (int32_t)FramingFlag::LoadBearing;
    Opening(wall, ObjectKind::Window, 0, 72, 24, 12, 100);  // 60 .. 84, 100 .. 112
    const std::vector<WallFramingBatch> batches = LayoutWallFraming(wall);
    ASSERT_EQ(2u, batches.size());
    EXPECT_EQ("", Join(At(batches[0], Role::Header))) << "nothing of it below the wall height";
    const WallFramingBatch& top = batches[1];
    // From the outside in, the left side has a king at 56, a jack at 58 and the window's edge at
    // 60, where the sill stud stands within the opening. The right side mirrors this: sill stud
    // 82, jack 84, king 86.
    EXPECT_EQ("58 84", Join(At(top, Role::Jack)));
    EXPECT_EQ("56 86", Join(At(top, Role::King)));
    EXPECT_EQ("60 82", Join(At(top, Role::SillStud)));
    EXPECT_EQ("64", Join(At(top, Role::SillCripple))) << "strictly inside 62 .. 80";
    EXPECT_EQ("64", Join(At(top, Role::HeaderCripple)));
    ASSERT_EQ(1u, Of(top, Role::Sill).size());
    ASSERT_EQ(1u, Of(top, Role::Header).size());
    for (Role r : {Role::Jack, Role::King, Role::SillStud, Role::SillCripple}) {
        for (const WallMember& m : Of(top, r)) {
            // Below a window in the gable the framing stands on the wall at 96, not on the bottom
            // plate at 2.
            EXPECT_NEAR(96.0f, Inches(m.bottom), 0.01f) << "on the wall height " << (int)r;
        }
    }
    for (const WallMember& m : Of(top, Role::King)) {
        EXPECT_NEAR(StudEnd(wall, Inches(m.along)), m.top, 0.001f) << "under the slope";
    }
    // Load-bearing zone 54 .. 87: the gable studs skip 64 and 80.
    EXPECT_EQ("0 16 32 48 96 112 128 142", Join(At(top, Role::GableStud)));
}

TEST_F(WallTopFramingTest, ADoorHeaderReachingAboveTheWallHeightCarriesItsKingsUpUnderTheGable) {
    // The header ends at 95 + 4 = 99. At 64 inches a pitch of 6 puts the profile at 128, leaving
    // room for cripples. A pitch of 0.5 gives only about 98.7 there, already below the header's
    // top, so none are made.
    const struct {
        float pitch;
        const char* cripples;
    } cases[] = {{6, "64 80"}, {0.5f, ""}};
    for (const auto& c : cases) {
        // A 36-inch door 89 high: its 4-inch header reaches 3 inches above the wall height.
        PlanObject* wall = Shaped(1, 96, 96, c.pitch, c.pitch, 144);
        Opening(wall, ObjectKind::Door, 0, 72, 36, 95);
        const std::vector<WallFramingBatch> batches = LayoutWallFraming(wall);
        ASSERT_EQ(2u, batches.size());
        const WallFramingBatch& top = batches[1];
        const std::vector<WallMember> kings = Of(top, Role::King);
        ASSERT_EQ(2u, kings.size());
        EXPECT_NEAR(52.0f, Inches(kings[0].along), 0.01f);
        for (const WallMember& m : kings) {
            EXPECT_NEAR(99.0f, Inches(m.bottom), 0.01f) << "from the header top";
            EXPECT_NEAR(StudEnd(wall, Inches(m.along)), m.top, 0.001f);
        }
        EXPECT_EQ(c.cripples, Join(At(top, Role::HeaderCripple))) << c.pitch;
        // The door spans 54 to 90, so the zone without a load is 50 to 91. Studs at 64 and 80 are
        // left out for either pitch, even when no cripple takes their place.
        EXPECT_EQ("0 16 32 48 96 112 128 142", Join(At(top, Role::GableStud))) << c.pitch;
    }
}

// What the estimate is told: each member, scrap or not, and a board estimate closing each segment
// and each gable top.
struct Report {
    // Holds the order of reports, with a run of the same kind stored once: two plates and several
    // studs in a row give a single "wall".
    std::vector<std::string> calls;
    float scrapSeen = 0.0f;
};
// The sink's entries are plain function pointers made from lambdas without captures, so they can
// reach the current test's report only through a global. It must be set before the sink is used.
Report* g_Report = nullptr;

// Takes the length in three dimensions, so a sloping rake plate counts at its true length and not
// its run. Only scrap is added to StudRunLength, the shared total which the closing report then
// reads.
void Reported(const float* s, const float* e, PlanObject*, PathPoint*, bool scrap, const char* how) {
    const float dx = e[0] - s[0], dh = e[1] - s[1], dy = e[2] - s[2];
    const float length = std::sqrt(dx * dx + dh * dh + dy * dy);
    if (scrap) {
        StudRunLength += length;
    }
    if (g_Report->calls.empty() || g_Report->calls.back() != how) {
        g_Report->calls.push_back(how);
    }
}

// Entries are given by position, so their order must match the members of FramingReportSink. One
// takes the wall's members, one those of its shaped top, and the last closes a total.
const FramingReportSink kWallSink = {
    nullptr, nullptr, nullptr, nullptr,
    [](const float* s, const float* e, PlanObject* w, PathPoint* p, bool scrap) { Reported(s, e, w, p, scrap, "wall"); },
    [](const float* s, const float* e, PlanObject* w, PathPoint* p, bool scrap) { Reported(s, e, w, p, scrap, "top"); },
    nullptr, nullptr, nullptr,
    [](PlanObject*, PathPoint*, bool gable) {
        // The total is captured as text at the moment of the call, since StudRunLength is reset
        // afterwards and could not be checked once the build is over.
        char text[64];
        snprintf(text, sizeof text, "%s %.0f", gable ? "gable" : "scrap", StudRunLength);
        g_Report->calls.push_back(text);
    },
};

TEST_F(WallTopFramingTest, AnEstimateCountsEachSegmentsScrapAndEachGableApart) {
    PlanObject* wall = Shaped(2, 96, 96, 6, 6, 120);
    Report report;
    g_Report = &report;
    SetFramingReportSink(&kWallSink);
    // A leftover from earlier work. The scrap expected below is exactly the two plates, so the
    // build must start counting from zero rather than add to this 55.
    StudRunLength = 55.0f;
    BuildWallFraming(wall);
    // Both are cleared before the first ASSERT, which may return from the test while the report is
    // a local about to disappear.
    SetFramingReportSink(nullptr);
    g_Report = nullptr;
    // Plates 120 + 120 long; the gable's studs and its rake plate.
    ASSERT_EQ(4u, report.calls.size());
    EXPECT_EQ("wall", report.calls[0]);
    EXPECT_EQ("scrap " + std::to_string((int)std::round(Du(240))), report.calls[1]);
    EXPECT_EQ("top", report.calls[2]);
    // Only the kind of the closing report is checked, because its length depends on where every
    // gable stud is cut.
    EXPECT_EQ("gable", report.calls[3].substr(0, 5));
    EXPECT_EQ(0.0f, StudRunLength) << "the segment's scrap was closed before the gable";
}

} // namespace
