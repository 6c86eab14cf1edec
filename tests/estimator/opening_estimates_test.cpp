// Windows and doors: unit lines by size, style and material, headers, and casing trim.
#include <gtest/gtest.h>

#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "estimator/estimate_records.h"
#include "estimator/opening_estimates.h"
#include "estimator_fixture.h"
#include "example_designs/design_builder.h"

namespace {

// Hangs windows and doors on walls, sends them through the estimate and compares the lines of four
// groups: windows in 20200, doors in 20201, headers in 20204 and casing trim in 20211. Estimate
// walks the children of one wall and picks the routine by kind; one unit can add to its own group,
// to the headers and to the trim. Unit texts hold size, style and material, and equal units share
// a line. The shared content is installed after the base setup and gives texture 850 its name, Red
// Brick.
class OpeningEstimatesTest : public CalculatorTest {
protected:
    void SetUp() override {
        CalculatorTest::SetUp();
        InstallSharedContent();
    }
    // Each call adds a new wall, so units made through separate calls have different parents and
    // are estimated apart.
    PlanObject* Wall(int32_t framing) {
        WallSpec spec;
        spec.framing = framing;
        return AddWall(StandardFloor(1), {{0, 0}, {240, 0}}, spec);
    }
    void Estimate(PlanObject* wall) {
        for (PlanObject* child = wall->FirstChild; child; child = child->Next) {
            if (child->Kind == ObjectKind::Door) {
                EstimateDoors(child, doc_.settings);
            } else {
                // A child that is no door is taken for a window, so a test must not hang anything
                // else on the wall.
                EstimateWindows(child, doc_.settings);
            }
        }
    }
    std::string Size(float w, float h) { return Length(w) + " x " + Length(h); }
};

// The first two windows hang on separate walls and still share a line; the third differs in
// material alone and opens its own.
TEST_F(OpeningEstimatesTest, EqualUnitsShareALineAndOtherMaterialsDoNot) {
    OpeningSpec window;
    window.texture = 850;  // "Red Brick"
    Estimate(AddOpening(Wall(0), 17, 0, window)->Parent);
    Estimate(AddOpening(Wall(0), 17, 0, window)->Parent);
    window.texture = 0;
    Estimate(AddOpening(Wall(0), 17, 0, window)->Parent);
    const std::vector<EstimateLine> lines = Lines(20200);
    ASSERT_EQ(2u, lines.size()) << DescribeLines();
    EXPECT_EQ(Size(36, 48) + " Double Hung (Red Brick)", lines[0].text);
    EXPECT_FLOAT_EQ(2.0f, lines[0].quantity);
    EXPECT_EQ(Size(36, 48) + " Double Hung (Painted)", lines[1].text);
    const EstimateItem* item = FindEstimateGroup(20200)->firstItem;
    EXPECT_EQ(600, item->sortKey);
    EXPECT_EQ(300, item->toolCode);
    EXPECT_FLOAT_EQ(Du(36), item->width);
    EXPECT_FLOAT_EQ(Du(48), item->height);
    // Concrete, block or foam walls (no wood or steel bit) get no headers.
    EXPECT_TRUE(Lines(20204).empty());
}

// Style picks the word and the tool code. For style 600 the sashes matter as well: 0 and 1 give
// Double Hung, 1 and 1 give Casement/Picture. Style 626 shows the unit's own name when it has one.
// A number without a word, such as 630 or 499, still gets a line, with size and material alone and
// a tool code of 0.
TEST_F(OpeningEstimatesTest, StyleWordsAndToolCodes) {
    struct Case {
        int16_t kind;
        int16_t style;
        int16_t sashA, sashB;
        const char* name;
        const char* word;
        int32_t toolCode;
    };
    const Case cases[] = {
        {17, 600, 0, 1, nullptr, " Double Hung", 300},
        {17, 600, 1, 1, nullptr, " Casement/Picture", 301},
        {17, 606, 0, 0, nullptr, " Quarter Arch", 305},
        {17, 625, 0, 0, nullptr, " Quarter Chord", 307},
        {17, 626, 0, 0, "Bay Unit", " Bay Unit", 9010},
        {17, 626, 0, 0, nullptr, "Custom Window", 9010},
        {17, 630, 0, 0, nullptr, "", 0},
        {16, 500, 0, 0, nullptr, " Cased Opening", 331},
        {16, 511, 0, 0, nullptr, " Bi-Fold", 340},
        {16, 512, 0, 0, nullptr, "Custom Door", 9020},
        {16, 499, 0, 0, nullptr, "", 0},
    };
    for (const Case& c : cases) {
        BuildEstimateSchedules();
        OpeningSpec spec;
        spec.style = c.style;
        spec.sashA = c.sashA;
        spec.sashB = c.sashB;
        spec.name = c.name;
        Estimate(AddOpening(Wall(0), c.kind, 0, spec)->Parent);
        const std::vector<EstimateLine> lines = Lines(c.kind == 16 ? 20201 : 20200);
        ASSERT_EQ(1u, lines.size());
        EXPECT_EQ(Size(36, 48) + c.word + " (Painted)", lines[0].text) << c.style;
        EXPECT_EQ(c.toolCode, FindEstimateGroup(c.kind == 16 ? 20201 : 20200)->firstItem->toolCode) << c.style;
    }
}

// A header needs the wood or steel bit, and with both set the text says wood. At 36 inches wide
// the height is 6 in a load-bearing wall and 4 otherwise; at 100 inches in steel it is 14 either
// way.
TEST_F(OpeningEstimatesTest, HeadersOverWoodAndSteelSegments) {
    struct Case {
        int16_t kind;
        float width;
        int32_t framing;
        const char* text;
    };
    const Case cases[] = {
        {17, 36, FramingFlag::Wood | FramingFlag::LoadBearing, "Window Header (Width:36.00\", Height:6.00\") (Wall Material:Wood)"},
        {17, 36, FramingFlag::Wood, "Window Header (Width:36.00\", Height:4.00\") (Wall Material:Wood)"},
        {17, 36, FramingFlag::Wood | FramingFlag::Steel, "Window Header (Width:36.00\", Height:4.00\") (Wall Material:Wood)"},
        {16, 100, FramingFlag::Steel, "Door Header (Width:100.00\", Height:14.00\") (Wall Material:Steel)"},
        {16, 100, FramingFlag::Steel | FramingFlag::LoadBearing, "Door Header (Width:100.00\", Height:14.00\") (Wall Material:Steel)"},
    };
    for (const Case& c : cases) {
        BuildEstimateSchedules();
        OpeningSpec spec;
        spec.style = c.kind == 16 ? 501 : 604;
        spec.width = c.width;
        Estimate(AddOpening(Wall(c.framing), c.kind, 0, spec)->Parent);
        const std::vector<EstimateLine> lines = Lines(20204);
        ASSERT_EQ(1u, lines.size());
        EXPECT_EQ(c.text, lines[0].text);
        const EstimateItem* item = FindEstimateGroup(20204)->firstItem;
        EXPECT_EQ(c.kind == 16 ? 334 : 304, item->toolCode);
        EXPECT_NE(std::string(), item->description);
    }
    BuildEstimateSchedules();
    doc_.settings->UnitSystem = kUnitSystemMetric;
    // 36 x 2.54 = 91.44, and the load-bearing height gives 6 x 2.54 = 15.24.
    Estimate(AddOpening(Wall(FramingFlag::Wood | FramingFlag::LoadBearing), 17, 0, OpeningSpec{})->Parent);
    EXPECT_EQ("Window Header (Width:91.44cm, Height:15.24cm) (Wall Material:Wood)", Lines(20204)[0].text);
}

// Trim is measured in feet, and each side of the wall adds its own run plus 0.9. Sides with the
// same trim share a line.
TEST_F(OpeningEstimatesTest, TrimRunsAllRoundWindowsAndUpTheSidesOfDoors) {
    OpeningSpec window;
    window.trimWidth = 3.5f;
    window.trimTexture = 0;
    Estimate(AddOpening(Wall(0), 17, 0, window)->Parent);
    std::vector<EstimateLine> lines = Lines(20211);
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(Length(3.5f) + " Window Trim (Painted)", lines[0].text);
    // One side is 2 x (36 + 48) = 168 inches, or 14 feet, and both sides are alike here.
    EXPECT_NEAR(29.8f, lines[0].quantity, 0.0001f);  // 2 x (14 ft + 0.9)
    EXPECT_EQ(300, FindEstimateGroup(20211)->firstItem->toolCode);

    BuildEstimateSchedules();
    OpeningSpec door;
    door.style = 508;
    door.width = 36;
    door.height = 80;
    door.trimWidth = 3.5f;
    door.trimTexture = 0;
    PlanObject* unit = AddOpening(Wall(0), 16, 0, door);
    // Another texture on side B splits the trim into two lines of one side each.
    OpeningRecordOf(unit)->sideBTexture = 850;
    Estimate(unit->Parent);
    lines = Lines(20211);
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(Length(3.5f) + " Door Trim (Painted)", lines[0].text);
    // Two legs of 80 and a head of 36 make 196 inches, with nothing along the floor.
    EXPECT_NEAR(196.0f / 12.0f + 0.9f, lines[0].quantity, 0.0001f);
    EXPECT_EQ(Length(3.5f) + " Door Trim (Red Brick)", lines[1].text);
    EXPECT_EQ(334, FindEstimateGroup(20211)->firstItem->toolCode);

    // A named custom profile shows its name; no trim width, no trim.
    BuildEstimateSchedules();
    PlanObject* custom = AddOpening(Wall(0), 17, 0, window);
    OpeningRecord* record = OpeningRecordOf(custom);
    // The custom profile is put on side A alone, so side B keeps the plain wording and gives the
    // second line.
    record->sideAOwnMoulding = 1;
    record->sideAMoulding = AddPlainObject(nullptr, 8, {{0, 0}, {1, 1}}, false);
    record->sideAMoulding->Text1 = CopyPaddedText("Ogee", "PlanObject.Text");
    OpeningSpec bare;
    AddOpening(custom->Parent, 17, 0, bare);
    Estimate(custom->Parent);
    lines = Lines(20211);
    ASSERT_EQ(2u, lines.size()) << DescribeLines();
    EXPECT_EQ(Length(3.5f) + " Custom Window Trim - Ogee (Painted)", lines[0].text);
    EXPECT_EQ(Length(3.5f) + " Window Trim (Painted)", lines[1].text);
    ASSERT_EQ(1u, Lines(20200).size());
    // Trim is no part of a unit's text, so the trimmed and the bare window count on one line.
    EXPECT_FLOAT_EQ(2.0f, Lines(20200)[0].quantity);
}

TEST_F(OpeningEstimatesTest, WithoutARecordOrSegmentStart) {
    PlanObject* wall = Wall(FramingFlag::Wood);
    PlanObject* window = AddOpening(wall, 17, 0, OpeningSpec{});
    // The framing bits are reached through the start of the segment; without it no header is made,
    // although the wall is wood.
    OpeningRecordOf(window)->segmentStart = nullptr;
    PlanObject* bare = AddOpening(wall, 17, 0, OpeningSpec{});
    FreeOpeningRecord(OpeningRecordOf(bare));
    // Cleared along with the free, since the walk over the wall comes right after and must not
    // read the freed record.
    bare->KindData = nullptr;
    Estimate(wall);
    EXPECT_EQ(1u, Lines(20200).size());
    EXPECT_TRUE(Lines(20204).empty());
}

} // namespace
