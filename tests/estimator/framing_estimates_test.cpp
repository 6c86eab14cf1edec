// Framing boards from reported members: board counts, joist, stud and rafter lines, trusses,
// support columns and beams.
#include <gtest/gtest.h>

#include "building/framing/framing_builders.h"
#include "building/framing/framing_reports.h"
#include "building/rooms/room_sets.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "estimator/estimate_options.h"
#include "estimator/estimate_records.h"
#include "estimator/framing_estimates.h"
#include "estimator_fixture.h"
#include "example_designs/design_builder.h"

namespace {

// Feeds member lengths into the framing estimate and reads back the lines it makes. Joists,
// rafters, plates and gable pieces are reported in drawing units and pile up in the shared totals
// BoardRunLength and StudRunLength; an Estimate call then turns a total into whole boards on a
// line, which the tests find by group code and text. Main wall studs skip the totals and become
// lines as they are reported. The totals are globals, so a test sets them itself where their
// starting value matters, and loops over cases rebuild the schedules each time.
class FramingEstimatesTest : public CalculatorTest {
protected:
    // Reports one member `inches` long along x to the estimate, through the sink's joist report.
    void ReportJoist(PlanObject* obj, float inches) {
        const float start[3] = {0, 0, 0};
        const float end[3] = {Du(inches), 0, 0};
        // The distance between the two points is what gets added, so several reports pile up into
        // one run until an Estimate call reads it.
        EstimateFramingReportSink()->addJoistRunLength(start, end, obj);
    }
    // A scrap length joins StudRunLength, while a main stud of a wall becomes a line at once. The
    // material is read from the segment's FramingFlags.
    void ReportStud(PlanObject* wall, PathPoint* segment, float inches, bool scrap) {
        const float start[3] = {0, 0, 0};
        const float end[3] = {0, Du(inches), 0};
        AddWallStudRunLength(start, end, wall, segment, scrap);
    }
};

// The count is the run divided by the board length, plus the round-up share, cut to a whole
// number. A share below one lets a small overrun go: 9.02 boards with 0.95 give 9.97 and count 9,
// while the 0.99 in the table takes the same run to 10.01 and counts 10.
TEST_F(FramingEstimatesTest, BoardsRoundUpFromNinetyFiveOrNinetyNineHundredths) {
    struct Case {
        float inches;
        // Plain inches, unlike the run, which goes through Du on its way in.
        float boardLength;
        float roundUp;
        float boards;
    };
    const Case cases[] = {
        {1000, 96, 0.95f, 11},   // 10.42
        {950, 96, 0.95f, 10},    // 9.90 + 0.95 = 10.85
        {1010, 96, 0.95f, 11},
        {912, 96, 0.99f, 10},    // 9.5 + 0.99 = 10.49
        {9.02f * 96, 96, 0.99f, 10},
        {200, 0, 0.95f, 3},      // a board length of 0 counts 96 inches
        {200, -5, 0.95f, 3},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.boards, CountFramingBoards(Du(c.inches), c.boardLength, c.roundUp)) << c.inches;
    }
}

// The kind of object picks the group, the wording and the tool code, and also where the joist
// depth is read: floor joists and decks use Framing[1], floors and cutouts use Params[2].
TEST_F(FramingEstimatesTest, JoistLinesByTheObjectTheyFrame) {
    struct Case {
        int16_t kind;
        // For a cutout, 51 moves the line from the floor group 20203 to the deck group 20701 and
        // changes the wording with it.
        int32_t subkind;
        bool rim;
        int16_t group;
        const char* text;
        int32_t toolCode;
    };
    const Case cases[] = {
        {ObjectKind::FloorJoist, 0, false, 20203, "Floor Joists 2 X 10 - Length:96.00\" (Wood)", 7801},
        {ObjectKind::FloorJoist, 0, true, 20203, "Floor Rim Joists 2 X 10 - Length:96.00\" (Wood)", 7801},
        {ObjectKind::Floor, 0, false, 20203, "Floor Joists 2 X 8 - Length:96.00\" (Wood)", 7059},
        {ObjectKind::Cutout, 51, true, 20701, "Deck Cutout Header Joists 2 X 8 - Length:96.00\" (Wood)", 7600},
        {ObjectKind::Cutout, 0, true, 20203, "Floor Cutout Header Joists 2 X 8 - Length:96.00\" (Wood)", 7060},
        {ObjectKind::Deck, 0, false, 20701, "Deck Joists 2 X 10 - Length:96.00\" (Wood)", 7600},
        {ObjectKind::Deck, 0, true, 20701, "Deck Rim Joists 2 X 10 - Length:96.00\" (Wood)", 7600},
    };
    for (const Case& c : cases) {
        // Fresh schedules start with no lines, so the quantity is that of this case alone even
        // where cases share a group.
        BuildEstimateSchedules();
        PlanObject* obj = AddPlainObject(StandardFloor(1), c.kind, {{0, 0}, {100, 0}, {100, 100}}, true);
        obj->Subkind = c.subkind;
        obj->FramingFlags = FramingFlag::Wood;
        // Both depths are set on each object and differ, so a depth taken from the wrong field
        // shows in the text as 8 for 10 or the reverse.
        obj->Framing[1] = 10.0f;  // joist size
        obj->Params[2] = 8.0f;    // thickness
        // The estimate of the case before leaves its board count here, so the run has to start
        // from zero again.
        BoardRunLength = 0;
        ReportJoist(obj, 600);
        // 600 and 400 inches are rounded as one run of 1000, which gives 11 boards. Rounded one by
        // one they would be 7 and 5, twelve in all.
        ReportJoist(obj, 400);
        EstimateFloorJoists(obj, c.rim);
        const EstimateItem* line = FindLine(c.group, c.text);
        ASSERT_NE(nullptr, line) << c.text << "\n" << DescribeLines();
        EXPECT_FLOAT_EQ(11.0f, line->quantity);
        EXPECT_EQ(c.toolCode, line->toolCode);
        // After the call the total holds boards, no longer drawing units, so it must be set anew
        // before further lengths are reported.
        EXPECT_FLOAT_EQ(11.0f, BoardRunLength);
        EXPECT_NE(std::string(), line->description);
    }
}

TEST_F(FramingEstimatesTest, MetricBoardSizesAreCentimetresAndTheLengthInTheDesignsFormat) {
    // The unit system has to be set before the line is made, as the text is built then: 2 x 2.54 =
    // 5.08 and 10 x 2.54 = 25.40.
    doc_.settings->UnitSystem = kUnitSystemMetric;
    PlanObject* joists = AddFloorJoists(StandardFloor(1), 0, 0, 100, 100, 16, 10, FramingFlag::Steel);
    ReportJoist(joists, 1000);
    EstimateFloorJoists(joists, false);
    const std::string text = "Floor Joists 5.08 X 25.40cm - Length:" + Length(96.0f) + " (Steel)";
    ASSERT_NE(nullptr, FindLine(20203, text)) << DescribeLines();
}

// With no object to ask, the depth comes in as the last argument and the material reads as
// unknown. That depth is plain inches, so a scale ratio of 48 must leave the 10 in the text as it
// is.
TEST_F(FramingEstimatesTest, AutomaticFloorJoistsShowTheRoomsDepthWhateverTheScale) {
    doc_.settings->ScaleRatio = 48.0f;
    // 960 inches are exactly ten boards; the share added for rounding stays below one and makes no
    // eleventh.
    BoardRunLength = Du(960);
    EstimateAutoFloorJoists(nullptr, false, 10.0f);
    // Assigned, not added, so whatever the first call left in the total plays no part in the rim
    // joists.
    BoardRunLength = Du(96);
    EstimateAutoFloorJoists(nullptr, true, 10.0f);
    ASSERT_EQ(2u, Lines(20203).size()) << DescribeLines();
    EXPECT_EQ("Auto-Floor Joists 2 X 10 - Length:96.00\" (Unknown Material)", Lines(20203)[0].text);
    EXPECT_FLOAT_EQ(10.0f, Lines(20203)[0].quantity);
    EXPECT_EQ("Auto-Floor Rim Joists 2 X 10 - Length:96.00\" (Unknown Material)", Lines(20203)[1].text);
    EXPECT_EQ(7051, FindLine(20203, Lines(20203)[0].text)->toolCode);
}

// An empty run must leave no line at all, not a line of quantity zero. A negative total, as in
// StudRunLength here, counts as empty too.
TEST_F(FramingEstimatesTest, EmptyTotalsAddNothing) {
    PlanObject* deck = AddPlainObject(StandardFloor(1), ObjectKind::Deck, {{0, 0}, {10, 0}}, false);
    EstimateFloorJoists(deck, false);
    EstimateDeckFlooring(deck);
    StudRunLength = -3.0f;
    EstimateGableStuds(deck, deck->FirstPoint, true);
    EstimateRoofFramingBoards(deck);
    EXPECT_EQ("", DescribeLines());
}

// Main studs are pieces, not a run: studs of equal length share a line whose quantity is their
// number. 92.50 and 92.63 differ in the text and stay apart.
TEST_F(FramingEstimatesTest, MainStudsAreCountedByTheirExactLength) {
    WallSpec spec;
    spec.thickness = 4.0f;
    PlanObject* wall = AddWall(StandardFloor(1), {{0, 0}, {120, 0}}, spec);
    PathPoint* segment = wall->FirstPoint;
    for (int i = 0; i < 5; i++) {
        ReportStud(wall, segment, 92.5f, false);
    }
    ReportStud(wall, segment, 92.63f, false);
    ReportStud(wall, segment, 0.4f, false);  // not longer than one display unit
    // The material is part of the text, so the next stud opens a third line although its length
    // equals that of the first five.
    segment->FramingFlags = FramingFlag::Steel;
    ReportStud(wall, segment, 92.5f, false);
    const std::vector<EstimateLine> lines = Lines(20203);
    ASSERT_EQ(3u, lines.size()) << DescribeLines();
    EXPECT_EQ("Wall Studs 2 X 4 - Length:92.50\" (Wood)", lines[0].text);
    EXPECT_FLOAT_EQ(5.0f, lines[0].quantity);
    EXPECT_EQ("Wall Studs 2 X 4 - Length:92.63\" (Wood)", lines[1].text);
    EXPECT_EQ("Wall Studs 2 X 4 - Length:92.50\" (Steel)", lines[2].text);
    EXPECT_EQ(7050, FindLine(20203, lines[0].text)->toolCode);
    // Main studs leave this total alone, so their lengths are not counted a second time as boards.
    EXPECT_FLOAT_EQ(0.0f, StudRunLength);

    // A main stud of an object that is no wall counts through the plain stud report only.
    PlanObject* other = AddPlainObject(StandardFloor(1), ObjectKind::Deck, {{0, 0}, {10, 0}}, false);
    const float start[3] = {0, 0, 0};
    const float end[3] = {0, Du(80), 0};
    // The kind of the object decides here, not the segment: the segment belongs to a real wall,
    // yet no line is added.
    AddWallStudRunLength(start, end, other, segment, false);
    EXPECT_EQ(3u, Lines(20203).size());
    // 80 inches matches none of the lines so far, which makes this the fourth.
    AddStudRunLength(start, end, other, segment, false);
    EXPECT_EQ(4u, Lines(20203).size());
}

// Scrap and gable studs share StudRunLength, and the last argument of EstimateGableStuds says what
// the total stands for: false makes scrap boards of ScrapLength, true makes gable studs of
// GableStudBoardLength.
TEST_F(FramingEstimatesTest, ScrapAndGableStudsAreBoardsOfTheirOwnLengths) {
    g_EstimateOptions.ScrapLength = 96.0f;
    // Unequal to the scrap length so that the text and count show which option was used: 240
    // inches are 2 boards of 120 but would be 3 of 96.
    g_EstimateOptions.GableStudBoardLength = 120.0f;
    WallSpec spec;
    PlanObject* wall = AddWall(StandardFloor(1), {{0, 0}, {120, 0}}, spec);
    PathPoint* segment = wall->FirstPoint;
    ReportStud(wall, segment, 500, true);
    ReportStud(wall, segment, 412, true);
    EXPECT_FLOAT_EQ(Du(912), StudRunLength);
    EstimateGableStuds(wall, segment, false);
    // Set after the scrap has been counted, since both uses read the same total; set earlier,
    // these inches would end up in the scrap line.
    StudRunLength = Du(240);
    EstimateGableStuds(wall, segment, true);
    const std::vector<EstimateLine> lines = Lines(20203);
    ASSERT_EQ(2u, lines.size()) << DescribeLines();
    EXPECT_EQ("Wall Stud Scrap 2 X 6 - Length:96.00\" (Wood)", lines[0].text);
    EXPECT_FLOAT_EQ(10.0f, lines[0].quantity);
    EXPECT_EQ("Gable Wall Studs 2 X 6 - Length:120.00\" (Wood)", lines[1].text);
    EXPECT_FLOAT_EQ(2.0f, lines[1].quantity);
}

// The test makes no Estimate call itself: the lines come from the reports the builder sends while
// it frames each wall.
TEST_F(FramingEstimatesTest, AWallsFramingCountsItsStudsByLengthItsPlatesAsScrapAndItsGableApart) {
    g_EstimateOptions.ScrapLength = 96.0f;
    g_EstimateOptions.GableStudBoardLength = 96.0f;
    Layer* floor = StandardFloor(1);
    if (!floor->Rooms) {
        floor->Rooms = CreateRoomSet(floor);
    }
    WallSpec spec;
    PlanObject* wall = AddWall(floor, {{0, 0}, {120, 0}}, spec);
    // Changed after the first wall is added, so that wall keeps its level top and the second alone
    // gets a slope. At 6 in 12 over 120 inches it rises 60.
    spec.topShape = 2;
    spec.pitchA = 6.0f;
    PlanObject* sloped = AddWall(floor, {{0, 200}, {120, 200}}, spec);
    // The sink must be in place before the walls are built, as the builder's reports reach the
    // estimate through it. It is taken out again so that later framing does not report here.
    SetFramingReportSink(EstimateFramingReportSink());
    BuildWallFraming(wall);
    BuildWallFraming(sloped);
    SetFramingReportSink(nullptr);
    // Studs at 0, every 16 inches to 112 and at 118, each 92 inches between the plates; two
    // 120-inch plates a wall make 2.5 boards of scrap.
    const std::vector<EstimateLine> lines = Lines(20203);
    ASSERT_EQ(3u, lines.size()) << DescribeLines();
    EXPECT_EQ("Wall Studs 2 X 6 - Length:92.00\" (Wood)", lines[0].text);
    // Nine studs a wall, eight from 0 to 112 and the one at 118, in two walls.
    EXPECT_FLOAT_EQ(18.0f, lines[0].quantity);
    EXPECT_EQ("Wall Stud Scrap 2 X 6 - Length:96.00\" (Wood)", lines[1].text);
    // Each wall is rounded by itself: 2.5 boards become 3, twice. One joint run of 480 inches
    // would be exactly 5.
    EXPECT_FLOAT_EQ(6.0f, lines[1].quantity);
    EXPECT_EQ("Gable Wall Studs 2 X 6 - Length:96.00\" (Wood)", lines[2].text);
    EXPECT_GT(lines[2].quantity, 3.0f) << "nine studs up to 60 inches and the sloped plate";
}

TEST_F(FramingEstimatesTest, RafterFramedRoofsGetRafterBoards) {
    RoofSpec spec;
    // The Rafters bit sends the roof to the rafter group 20502 and keeps it out of the truss group
    // 20501.
    spec.framing = FramingFlag::Wood | FramingFlag::Rafters;
    spec.rafterSize = 0.0f;
    PlanObject* roof = AddRoof(StandardFloor(1), 0, 0, 480, 360, spec);
    const float start[3] = {0, 0, 0};
    const float end[3] = {Du(1000), 0, 0};
    // The report itself writes the default size into the roof, before the estimate is asked for,
    // and the text below then reads 2 X 10.
    AddRafterRunLength(start, end, roof);
    EXPECT_FLOAT_EQ(10.0f, roof->Framing[0]);  // an unset rafter size becomes 10
    EstimateRoofFramingBoards(roof);
    const std::vector<EstimateLine> lines = Lines(20502);
    ASSERT_EQ(1u, lines.size()) << DescribeLines();
    EXPECT_EQ("Roof Rafters 2 X 10 - Length:96.00\" (Wood)", lines[0].text);
    EXPECT_FLOAT_EQ(11.0f, lines[0].quantity);
    EXPECT_EQ(7300, FindLine(20502, lines[0].text)->toolCode);
    EXPECT_TRUE(Lines(20501).empty());
}

// The count is a length over the spacing, both in feet, plus 1.5, cut to a whole number and raised
// to at least 2. The shape decides the length: shapes 2 and 6 use the full 30 feet, shape 1 takes
// off the span of 20, shape 3 takes off half the span.
TEST_F(FramingEstimatesTest, TrussesAreCountedFromTheRoofsLengthAndSpacing) {
    struct Case {
        int32_t shape;
        float eave;
        float span;
        float spacing;
        float trusses;
    };
    const Case cases[] = {
        {2, 360, 240, 24, 16},     // 30 ft / 2 ft + 1.5
        {2, 2.4f, 240, 24, 2},     // 0.2 ft: 1.6 drops to 1, raised to 2
        {1, 360, 240, 24, 6},      // (30 - 20) / 2 + 1.5
        {3, 360, 240, 24, 11},     // (30 - 10) / 2 + 1.5
        {6, 360, 240, 24, 16},
        {9, 360, 240, 24, 2},      // no shape the tools make
        {2, 360, 240, 0, 61},      // trusses are laid at least 6 inches apart
    };
    for (const Case& c : cases) {
        BuildEstimateSchedules();
        RoofSpec spec;
        spec.shape = c.shape;
        spec.trussSpacing = c.spacing;
        PlanObject* roof = AddRoof(StandardFloor(1), 0, 0, c.eave, c.span, spec);
        // The reported run does not enter the count: 500 inches would be 6 boards, while the first
        // case expects 16 trusses.
        BoardRunLength = Du(500);
        EstimateRoofFramingBoards(roof);
        const EstimateGroup* trusses = FindEstimateGroup(20501);
        ASSERT_EQ(1, trusses->itemCount) << c.shape;
        EXPECT_FLOAT_EQ(c.trusses, trusses->firstItem->quantity) << c.shape << " " << c.eave;
        EXPECT_EQ(c.shape, trusses->firstItem->variant);
        EXPECT_FLOAT_EQ(6.0f, trusses->firstItem->pitch);
    }
}

// Two roofs with the same text give two lines, unlike equal support columns, which share one.
TEST_F(FramingEstimatesTest, TrussLinesAreNeverMergedAndNeedFourPoints) {
    RoofSpec spec;
    PlanObject* first = AddRoof(StandardFloor(1), 0, 0, 360, 240, spec);
    PlanObject* second = AddRoof(StandardFloor(1), 0, 0, 360, 240, spec);
    // Without framing bits the material is unknown, but the roof still counts as one with trusses.
    spec.framing = 0;
    PlanObject* unknown = AddRoof(StandardFloor(1), 0, 0, 360, 240, spec);
    for (PlanObject* roof : {first, second, unknown}) {
        // Given anew for each roof, so none depends on what the estimate before it left in the
        // total.
        BoardRunLength = Du(500);
        EstimateRoofFramingBoards(roof);
    }
    const std::vector<EstimateLine> lines = Lines(20501);
    ASSERT_EQ(3u, lines.size());
    const std::string text = "Gable Roof Section Common Trusses-(" + Length(240) + " Span, 6:12 Pitch)  (Wood)";
    EXPECT_EQ(text, lines[0].text);
    EXPECT_EQ(text, lines[1].text);
    EXPECT_EQ("Gable Roof Section Common Trusses-(" + Length(240) + " Span, 6:12 Pitch)  ( (Unknown Material))",
              lines[2].text);
    EXPECT_EQ("Estimate does not include Hip or Hip Girder Trusses.",
              std::string(FindEstimateGroup(20501)->firstItem->description));

    // A roof of three points has no truss line; a roof whose framing reports nothing has none.
    BuildEstimateSchedules();
    PlanObject* triangle = AddPlainObject(StandardFloor(1), ObjectKind::Roof, {{0, 0}, {100, 0}, {0, 100}}, true);
    triangle->FramingFlags = FramingFlag::Wood;
    // The run is not empty, so it is the lacking fourth point that keeps the line away.
    BoardRunLength = Du(500);
    EstimateRoofFramingBoards(triangle);
    EstimateRoofRafters(first);
    EXPECT_EQ("", DescribeLines());
}

TEST_F(FramingEstimatesTest, SupportColumnsAndBeams) {
    Layer* floor = StandardFloor(1);
    AddFramingColumn(floor, 0, 0, 10, 96, 0);
    AddFramingColumn(floor, 0, 0, 6, 96, FramingFlag::ColumnSteel);
    AddFramingColumn(floor, 0, 0, 6, 96, FramingFlag::ColumnSteel);
    // The fractions show that beam sizes in inches are cut, not rounded: 8.7 becomes 8 and 120.6
    // becomes 120.
    AddFramingBeam(floor, {0, 0}, {120.6f, 0}, 8.7f, 12.2f, FramingFlag::BeamBuiltUp);
    AddFramingBeam(floor, {0, 0}, {120.6f, 0}, 8.7f, 12.2f, FramingFlag::BeamPsl);
    PlanObject* single = AddFramingBeam(floor, {0, 0}, {10, 0}, 8, 12, 0);
    // This beam has no path left to take a length from, and the next one is a beam turned into a
    // column. The two together add one line, which brings the total to five.
    FreePathPoints(single);
    AddFramingBeam(floor, {0, 0}, {10, 0}, 8, 12, 0)->Kind = ObjectKind::FramingColumn;
    for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
        // Both estimates are called on each object, so each has to pick out its own kind and pass
        // over the other.
        EstimateSupportColumns(obj);
        EstimateSupportBeams(obj);
    }
    const std::vector<EstimateLine> lines = Lines(20203);
    ASSERT_EQ(5u, lines.size()) << DescribeLines();
    EXPECT_EQ("Support Column (Dia:10.00\", Height:96.00\") (Unknown Type)", lines[0].text);
    EXPECT_EQ("Support Column (Dia:6.00\", Height:96.00\") (Steel)", lines[1].text);
    EXPECT_FLOAT_EQ(2.0f, lines[1].quantity);
    EXPECT_EQ("Support Beam (Height:12\", Width:8\", Length:120\") (Built-up Wood)", lines[2].text);
    EXPECT_EQ("Support Beam (Height:12\", Width:8\", Length:120\") (Parellel Strand Lumber)", lines[3].text);
    EXPECT_EQ(7800, FindLine(20203, lines[2].text)->toolCode);
    EXPECT_EQ(7802, FindLine(20203, lines[0].text)->toolCode);

    BuildEstimateSchedules();
    doc_.settings->UnitSystem = kUnitSystemMetric;
    EstimateSupportColumns(floor->FirstObject);
    // Objects stay in the order they were added, so three steps past the first column lead to the
    // built-up beam. In centimetres its sizes keep their fractions: 12.2 x 2.54 is 30.99.
    EstimateSupportBeams(floor->FirstObject->Next->Next->Next);
    EXPECT_EQ("Support Column (Dia:25.40cm, Height:243.84cm) (Unknown Type)", Lines(20203)[0].text);
    EXPECT_EQ("Support Beam (Height:30.99cm, Width:22.10cm, Length:306.32cm) (Built-up Wood)",
              Lines(20203)[1].text);
}

} // namespace
