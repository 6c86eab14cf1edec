// Framing members as the generators lay them out: parallel member lines cut by an outline, the
// joists, rim joists and decking of floors and decks, and the rafters, trusses and boards of roofs,
// each member reported to an installed sink.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "building/framing/framing_builders.h"
#include "building/framing/framing_layout.h"
#include "building/framing/framing_reports.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/plan_units.h"
#include "support/test_design.h"

namespace {

struct Member {
    char what;                   // 'j' joist, 'd' decking board, 'r' rafter or board, 'w' truss web
    float start[3];
    float end[3];

    float Length() const {
        const float dx = end[0] - start[0], dh = end[1] - start[1], dy = end[2] - start[2];
        return std::sqrt(dx * dx + dh * dh + dy * dy);
    }
};

// What the generators reported, batch by batch.
struct Record {
    std::vector<Member> members;
    std::vector<int> joistBatches;   // members reported before each joist batch ended (rim: +1000)
    int deckFloorings = 0;
};
Record* g_Record = nullptr;

void Add(char what, const float* start, const float* end) {
    Member m = {what, {start[0], start[1], start[2]}, {end[0], end[1], end[2]}};
    g_Record->members.push_back(m);
}

const FramingReportSink kRecordingSink = {
    [](const float* s, const float* e, PlanObject*) { Add('j', s, e); },
    [](const float* s, const float* e, PlanObject*) { Add('d', s, e); },
    [](const float* s, const float* e, PlanObject*) { Add('r', s, e); },
    [](const float* s, const float* e, PlanObject*) { Add('w', s, e); },
    nullptr,
    nullptr,
    [](PlanObject*, bool rim) { g_Record->joistBatches.push_back((int)g_Record->members.size() + (rim ? 1000 : 0)); },
    nullptr,
    [](PlanObject*) { g_Record->deckFloorings++; },
    nullptr,
};

class FramingMembersTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        g_Record = &record_;
        SetFramingReportSink(&kRecordingSink);
    }
    void TearDown() override {
        SetFramingReportSink(nullptr);
        g_Record = nullptr;
        for (PlanObject* obj : objects_) {
            FreePlanObject(obj);
        }
        DesignTest::TearDown();
    }

    float Du(float inches) const { return PlanUnitsToDisplay(inches, doc_.settings, false); }
    float Inches(float display) const { return DisplayUnitsToPlan(display, doc_.settings, false); }

    // A closed object of the kind through the corners, given in display units.
    PlanObject* Outline(int16_t kind, const std::vector<FramingPoint>& corners, float height = 0.0f) {
        PlanObject* obj = CreatePlanObject(kind, 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr,
                                           nullptr, nullptr, nullptr, nullptr, nullptr);
        for (const FramingPoint& c : corners) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c.x, height, c.y, nullptr, nullptr, obj), obj);
        }
        objects_.push_back(obj);
        return obj;
    }
    static std::vector<FramingPoint> Box(float x, float y, float width, float depth) {
        return {{x, y}, {x + width, y}, {x + width, y + depth}, {x, y + depth}};
    }
    std::vector<Member> Of(char what) const {
        std::vector<Member> found;
        for (const Member& m : record_.members) {
            if (m.what == what) {
                found.push_back(m);
            }
        }
        return found;
    }

    Record record_;
    std::vector<PlanObject*> objects_;
};

// The start coordinate of every piece along the sweep (x of members along y, y of members along x).
std::vector<float> PieceOffsets(const std::vector<LayoutPoint>& pieces, bool alongY) {
    std::vector<float> offsets;
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
        offsets.push_back(alongY ? pieces[i].x : pieces[i].y);
    }
    return offsets;
}

TEST_F(FramingMembersTest, MemberLinesAreSweptAcrossTheOutlineAtTheirAngleAndSpacings) {
    // Away from the origin, where the member lines' directions are exact enough that a line along
    // an edge stays on it.
    PlanObject* square = Outline(ObjectKind::Floor, Box(1000, 1000, 100, 100));
    std::vector<FramingPoint> outline;
    ASSERT_TRUE(CollectOutlineSegments(square, &outline));
    ASSERT_EQ(8u, outline.size()) << "four segments as start and end points";
    const float sixteen = Inches(16.0f);
    struct Case {
        float angle;
        float spacingA, spacingB;
        bool alongY;
        std::vector<float> offsets;
    };
    // The line on the box edge runs along the outline: its middle is not inside.
    const std::vector<float> everySixteen = {16, 32, 48, 64, 80, 96};
    const Case cases[] = {
        {90, sixteen, sixteen, true, everySixteen},
        {270, sixteen, sixteen, true, everySixteen},
        {450, sixteen, sixteen, true, everySixteen},
        {90, sixteen, 0, true, everySixteen},
        {0, sixteen, sixteen, false, everySixteen},
        {180, sixteen, sixteen, false, everySixteen},
        {360, sixteen, sixteen, false, everySixteen},
        // Two spacings alternate from the start.
        {90, Inches(10.0f), Inches(30.0f), true, {10, 40, 50, 80, 90}},
    };
    for (const Case& c : cases) {
        std::vector<LayoutPoint> pieces;
        ASSERT_TRUE(LayoutParallelMembers(outline, c.angle, c.spacingA, c.spacingB, &pieces));
        const std::vector<float> offsets = PieceOffsets(pieces, c.alongY);
        ASSERT_EQ(c.offsets.size(), offsets.size()) << "angle " << c.angle;
        for (size_t i = 0; i < offsets.size(); i++) {
            EXPECT_NEAR(1000.0f + c.offsets[i], offsets[i], 0.01f) << "angle " << c.angle << " piece " << i;
            EXPECT_NEAR(100.0f, Distance2D(pieces[2 * i].x, pieces[2 * i].y, pieces[2 * i + 1].x, pieces[2 * i + 1].y),
                        0.01f);
        }
    }
    std::vector<LayoutPoint> pieces = {{1, 2, 0, 0}};
    ASSERT_TRUE(LayoutParallelMembers(outline, 90, 0, -4, &pieces));
    EXPECT_TRUE(pieces.empty()) << "no spacing, no members";
}

TEST_F(FramingMembersTest, AConcaveOutlineCutsALineIntoSeveralPiecesOnlyTheFirstMarked) {
    // A U open at the top: members along y through both arms, along x across the base.
    PlanObject* u = Outline(ObjectKind::Floor, {{0, 0}, {30, 0}, {30, 60}, {70, 60}, {70, 0}, {100, 0},
                                                {100, 100}, {0, 100}});
    std::vector<FramingPoint> outline;
    ASSERT_TRUE(CollectOutlineSegments(u, &outline));
    std::vector<LayoutPoint> pieces;
    ASSERT_TRUE(LayoutParallelMembers(outline, 0, Inches(20.0f), Inches(20.0f), &pieces));
    // Lines at y = 20, 40 and 60 (along the bottom of the notch) give a piece in each arm; the
    // line at 80 crosses the base whole.
    ASSERT_EQ(14u, pieces.size());
    const int16_t marks[14] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0};
    for (size_t i = 0; i < pieces.size(); i++) {
        EXPECT_EQ(marks[i], pieces[i].firstOnLine) << i;
    }
    EXPECT_NEAR(30.0f, Distance2D(pieces[0].x, pieces[0].y, pieces[1].x, pieces[1].y), 0.01f);
    EXPECT_NEAR(70.0f, pieces[2].x, 0.01f);
    EXPECT_NEAR(100.0f, Distance2D(pieces[12].x, pieces[12].y, pieces[13].x, pieces[13].y), 0.01f);
}

TEST_F(FramingMembersTest, HostileSpacingsFinishAtOnce) {
    PlanObject* wide = Outline(ObjectKind::Floor, Box(-100000, -100000, 200000, 200000));
    std::vector<FramingPoint> outline;
    ASSERT_TRUE(CollectOutlineSegments(wide, &outline));
    for (float spacing : {1e-7f, std::nanf(""), -1.0f}) {
        std::vector<LayoutPoint> pieces;
        EXPECT_TRUE(LayoutParallelMembers(outline, 45, spacing, spacing, &pieces));
        EXPECT_LE(pieces.size(), 200000u);
    }
}

TEST_F(FramingMembersTest, FloorsGetJoistsAndOverlappingRimJoistsInTwoBatches) {
    PlanObject* floor = Outline(ObjectKind::FloorJoist, Box(0, 0, 100, 64));
    *FramingValue(floor, 1) = 4;  // below the least spacing
    doc_.settings->FloorFraming.Spacing = Inches(16.0f);
    BuildFloorFraming(floor, true, true, Du(10), 0);
    EXPECT_FLOAT_EQ(Inches(16.0f), *FramingValue(floor, 1)) << "the design's spacing is kept";
    // Joists along x at y = 16, 32, 48; the rim boards run 1 past both ends of each edge.
    const std::vector<Member> joists = Of('j');
    ASSERT_EQ(7u, joists.size());
    for (int i = 0; i < 3; i++) {
        EXPECT_NEAR(100.0f, joists[i].Length(), 0.01f);
    }
    EXPECT_NEAR(102.0f, joists[3].Length(), 0.01f);
    EXPECT_NEAR(66.0f, joists[4].Length(), 0.01f);
    EXPECT_EQ((std::vector<int>{3, 1007}), record_.joistBatches);

    // A floor without joists reports only its rim; an exterior wall of the foundation plan nothing.
    record_ = Record();
    BuildFloorFraming(floor, true, false, Du(10), 0);
    EXPECT_EQ(4u, record_.members.size());
    record_ = Record();
    floor->Subkind = kSubkindExteriorWall;
    floor->PlanBits = 1;
    BuildFloorFraming(floor, true, true, Du(10), 0);
    EXPECT_TRUE(record_.members.empty());
    EXPECT_TRUE(record_.joistBatches.empty());
}

TEST_F(FramingMembersTest, DecksGetJoistsRimJoistsAndDeckingWhenTheirFlagsAskForThem) {
    PlanObject* deck = Outline(ObjectKind::Deck, Box(1000, 1000, Du(96), Du(60)), -Du(30));
    *FramingValue(deck, 1) = 24;     // joist spacing, inches
    *FramingValue(deck, 3) = 5.5f;   // board width, inches
    *FramingValue(deck, 7) = 90;     // joists along y
    *FramingValue(deck, 8) = 0;      // boards along x
    deck->FramingFlags = (int32_t)(FramingFlag::Joists | FramingFlag::RimJoist | FramingFlag::Decking);
    BuildDeckFraming(deck);
    EXPECT_EQ(3u + 4u, Of('j').size()) << "joists 24, 48 and 72 inches in and the four rim joists";
    EXPECT_EQ((std::vector<int>{3, 1007}), record_.joistBatches);
    const std::vector<Member> boards = Of('d');
    // A board every 6 inches (5 1/2 wide and a 1/2 gap) down the 60 deep deck, drawn in by 2 at
    // both ends, 4 below the deck's surface.
    ASSERT_EQ(9u, boards.size());
    EXPECT_NEAR(Du(96) - 4.0f, boards[0].Length(), 0.01f);
    EXPECT_FLOAT_EQ(-Du(30) + 4.0f, boards[0].start[1]);
    EXPECT_EQ(1, record_.deckFloorings);

    // Metric decks leave a centimetre between boards (one more board fits); without decking there
    // is no flooring batch.
    record_ = Record();
    doc_.settings->UnitSystem = kUnitSystemMetric;
    BuildDeckFraming(deck);
    EXPECT_EQ(10u, Of('d').size());
    record_ = Record();
    deck->FramingFlags = (int32_t)FramingFlag::RimJoist;
    BuildDeckFraming(deck);
    EXPECT_TRUE(Of('d').empty());
    EXPECT_EQ(0, record_.deckFloorings);
    EXPECT_EQ(4u, Of('j').size());
}

TEST_F(FramingMembersTest, DeckJoistsCloserThanSixInchesAreLaidSixApartAndTheDeckKeepsItsSpacing) {
    PlanObject* deck = Outline(ObjectKind::Deck, Box(1000, 1000, Du(48), Du(60)));
    *FramingValue(deck, 7) = 90;
    deck->FramingFlags = (int32_t)FramingFlag::Joists;
    struct Case {
        float spacing;
        size_t joists;
    };
    // Lines every 6 inches across the 48 wide deck: 6 .. 42, the edge lines make no piece.
    const Case cases[] = {{4.0f, 7u}, {0.0f, 7u}, {-3.0f, 7u}, {6.0f, 7u}, {12.0f, 3u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spacing);
        record_ = Record();
        *FramingValue(deck, 1) = c.spacing;
        BuildDeckFraming(deck);
        EXPECT_EQ(c.joists, Of('j').size());
        EXPECT_EQ(c.spacing, *FramingValue(deck, 1));
    }
}

TEST_F(FramingMembersTest, GableRoofsGetAPairEverySpacingAndTrussesTheirChordsAndWebs) {
    // 100 long (p0 to p1), 40 wide, pitch 6; spacing 16 display units.
    PlanObject* roof = Outline(ObjectKind::Roof, Box(0, 0, 100, 40));
    roof->Material = 2;
    roof->LineWidth = 6;
    *FramingValue(roof, 2) = Inches(16.0f);
    *FramingValue(roof, 3) = Inches(16.0f);
    roof->FramingFlags = (int32_t)(FramingFlag::Wood | FramingFlag::Rafters);
    BuildRoofFraming(roof);
    EXPECT_FLOAT_EQ(10.0f, *FramingValue(roof, 1)) << "a rafter size of 0 is framed as 10";
    // Pairs at 0, 16, ..., 80 (floor(100 / 16 + 0.5) = 6) and the last at 100: 14 rafters of
    // run 20 and rise 10, then two eave boards and the ridge.
    const std::vector<Member> rafters = Of('r');
    ASSERT_EQ(17u, rafters.size());
    EXPECT_NEAR(std::sqrt(20.0f * 20.0f + 10.0f * 10.0f), rafters[0].Length(), 0.01f);
    for (int i = 14; i < 17; i++) {
        EXPECT_NEAR(100.0f, rafters[i].Length(), 0.01f) << "eaves and ridge";
    }
    EXPECT_TRUE(Of('w').empty());

    // Trusses: every pair also gets its bottom chord (two halves), two short rafters and two webs.
    record_ = Record();
    roof->FramingFlags = (int32_t)FramingFlag::Wood;
    BuildRoofFraming(roof);
    EXPECT_EQ(7u * 6u + 3u, Of('r').size());
    EXPECT_EQ(7u * 2u, Of('w').size());

    // Shapes the recipes do not know and roofs of fewer than four points get no members.
    record_ = Record();
    roof->Material = 7;
    BuildRoofFraming(roof);
    PlanObject* triangle = Outline(ObjectKind::Roof, {{0, 0}, {10, 0}, {0, 10}});
    triangle->Material = 2;
    BuildRoofFraming(triangle);
    EXPECT_TRUE(record_.members.empty());
}

TEST_F(FramingMembersTest, ARoofWithASideOfNoLengthOrAPointOffThePlanGetsNoMembers) {
    const float nan = std::nanf("");
    const float inf = INFINITY;
    const struct {
        const char* what;
        int16_t kind;
        std::vector<FramingPoint> corners;
    } cases[] = {
        {"two corners on one spot", ObjectKind::Roof, {{0, 0}, {100, 0}, {100, 0}, {0, 40}}},
        {"the closing side of no length", ObjectKind::Roof, {{0, 0}, {100, 0}, {100, 40}, {0, 0}}},
        {"a corner not a number", ObjectKind::Roof, {{0, 0}, {100, nan}, {100, 40}, {0, 40}}},
        {"a freehand corner at infinity", ObjectKind::FreehandRoof, {{0, 0}, {inf, 0}, {100, 40}, {0, 40}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        record_ = Record();
        PlanObject* roof = Outline(c.kind, c.corners);
        roof->Material = 2;   // gable
        roof->LineWidth = 6;
        *FramingValue(roof, 2) = 16.0f;
        *FramingValue(roof, 3) = 16.0f;
        roof->FramingFlags = (int32_t)FramingFlag::Rafters;
        BuildRoofFraming(roof);
        EXPECT_TRUE(record_.members.empty());
    }
}

TEST_F(FramingMembersTest, ASquareHipRoofHasNoCommonPairBetweenItsHips) {
    PlanObject* roof = Outline(ObjectKind::Roof, Box(0, 0, 48, 48));
    roof->Material = 1;
    roof->LineWidth = 12;
    *FramingValue(roof, 1) = 8;
    *FramingValue(roof, 2) = Inches(12.0f);
    roof->FramingFlags = (int32_t)(FramingFlag::Wood | FramingFlag::Rafters);
    BuildRoofFraming(roof);
    // The first pair is recorded, not built; the last falls on the same place: the ridge is 0 long.
    const std::vector<Member> rafters = Of('r');
    ASSERT_FALSE(rafters.empty());
    size_t zeroLength = 0;
    for (const Member& m : rafters) {
        zeroLength += m.Length() < 0.001f ? 1 : 0;
    }
    EXPECT_EQ(1u, zeroLength);
    // Two rafters of the last pair, one jack from each corner along each side and each end, the
    // ridge, two centre boards, four hips and four eaves.
    EXPECT_EQ(2u + 4u + 4u + 1u + 2u + 4u + 4u, rafters.size());
}

TEST_F(FramingMembersTest, FreehandRoofMembersHangFromTheBaseOrThePeak) {
    PlanObject* roof = Outline(ObjectKind::FreehandRoof, Box(1000, 1000, 120, 96));
    roof->LineWidth = 6;
    roof->Params[0] = 90;  // members along y, the roof falling that way
    *FramingValue(roof, 2) = Inches(24.0f);
    for (int16_t atPeak : {0, 1}) {
        record_ = Record();
        roof->SubOption = atPeak;
        BuildRoofFraming(roof);
        const std::vector<Member> members = Of('r');
        // Members at x = 24, 48, 72, 96 and the four perimeter boards.
        ASSERT_EQ(8u, members.size()) << atPeak;
        float lowest = -1e9f, highest = 1e9f;
        for (const Member& m : members) {
            lowest = std::max({lowest, m.start[1], m.end[1]});
            highest = std::min({highest, m.start[1], m.end[1]});
        }
        // Heights grow downward: from the base every member lies at or above 0; from the peak at
        // or below it.
        if (atPeak) {
            EXPECT_NEAR(0.0f, highest, 0.01f);
        } else {
            EXPECT_NEAR(0.0f, lowest, 0.01f);
        }
        EXPECT_NEAR(96.0f * 0.5f + 1.0f, lowest - highest, 0.01f) << "the fall along y, sampled 1 past the ends";
    }
}

} // namespace
