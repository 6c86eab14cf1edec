// The automatic room dimensions and the door and window callouts: where their lines go (read from
// the export records, in plan units), when they are left out, and how their end marks look.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../room_plan_fixture.h"
#include "building/rooms/room_sets.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "plan/dimensions/room_callouts.h"
#include "plan/dimensions/room_dimensions.h"

namespace {

constexpr COLORREF kInk = RGB(0, 0, 200);
constexpr COLORREF kPaper = RGB(200, 255, 200);

std::string Length(float inches) {
    char text[kMeasureTextSize] = "";
    FormatLength(inches, text);
    return text;
}

class RoomDimensionsTest : public RoomPlanTest {
protected:
    void SetUp() override {
        RoomPlanTest::SetUp();
        doc_.settings->DimensionColor = {0, 0, 200 * 257};
        doc_.settings->BackgroundColor = {200 * 257, 255 * 257, 200 * 257};
    }

    // The export of the current floor's dimensions.
    void ExportFloor() {
        Export([&] { DrawRoomDimensions(dc_, Floor(0)); });
    }
    // Line records lying along z = `z` (both ends), and those running across it that end there.
    int LinesAlong(float z) const {
        int count = 0;
        for (const ExportLine& l : ExportLines()) {
            count += Near(l.y1, z) && Near(l.y2, z) && !Near(l.x1, l.x2);
        }
        return count;
    }
    std::vector<ExportLine> LinesEndingAt(float z) const {
        std::vector<ExportLine> lines;
        for (const ExportLine& l : ExportLines()) {
            if (Near(l.x1, l.x2) && !Near(l.y1, l.y2) && (Near(l.y1, z) || Near(l.y2, z))) {
                lines.push_back(l);
            }
        }
        return lines;
    }
    static bool Near(float a, float b) { return std::fabs(a - b) < 0.01f; }
};

TEST_F(RoomDimensionsTest, ARectangularHouseHasItsOverallAt200AndItsOpeningsAt175) {
    PlanObject* outer = Wall(true, {{40, 40}, {600, 40}, {600, 440}, {40, 440}}, 6.0f);
    Opening(outer, 16, 0, 120, 36, 80, 508);
    Opening(outer, 17, 0, 400, 48, 36);
    RoomSet* set = Detect();
    ASSERT_EQ(1, set->regionCount);
    const float* b = set->regions[0].bounds;
    ExportFloor();
    // Each side: its overall extent at 200; as each side is one wall, the openings' locations at
    // 175 (two openings make three pieces above; a side without any, one piece) and no string.
    EXPECT_EQ(1, LinesAlong(b[0] - 200));
    EXPECT_EQ(3, LinesAlong(b[0] - 175));
    EXPECT_EQ(1, LinesAlong(b[2] + 200));
    EXPECT_EQ(1, LinesAlong(b[2] + 175));
    // The callouts: the door with its style's suffix, the window without one.
    const auto texts = ExportTexts();
    int door = 0, window = 0;
    for (const StandInCall& t : texts) {
        door += t.text == Length(36) + " x " + Length(80) + " Fr";
        window += t.text == Length(48) + " x " + Length(36);
    }
    EXPECT_EQ(1, door);
    EXPECT_EQ(1, window);
    // The overall dimensions measure the house from outer face to outer face: the walls' centre
    // lines 280 inches apart and half of each 6-inch wall beyond them.
    ASSERT_FLOAT_EQ(280.0f, DisplayUnitsToPlan(b[3] - b[1], doc_.settings, false));
    int overall = 0;
    for (const StandInCall& t : texts) {
        overall += t.text == Length(286);
    }
    EXPECT_GE(overall, 2);

    // Automatic dimensioning off: no line at all, the callouts stay; callouts off too: nothing.
    doc_.settings->AutoDimensions = 0;
    ExportFloor();
    EXPECT_EQ(0u, ExportLines().size());
    EXPECT_EQ(2u, ExportTexts().size());
    doc_.settings->OpeningCallouts = 0;
    ExportFloor();
    EXPECT_EQ(0u, ExportTexts().size());
}

TEST_F(RoomDimensionsTest, ADimensionTooShortOnScreenKeepsOnlyItsText) {
    Wall(true, {{40, 40}, {600, 40}, {600, 440}, {40, 440}}, 6.0f);
    RoomSet* set = Detect();
    const float* b = set->regions[0].bounds;
    ExportFloor();
    const size_t texts = ExportTexts().size();
    ASSERT_EQ(1, LinesAlong(b[0] - 200));
    // At a tenth the sides are 56 and 40 window units long, below 71.5.
    doc_.settings->PlanZoom = 0.1f;
    ExportFloor();
    EXPECT_EQ(0, LinesAlong(b[0] - 200));
    EXPECT_EQ(0, LinesAlong(b[2] + 175));
    EXPECT_EQ(texts, ExportTexts().size());
}

TEST_F(RoomDimensionsTest, AnLShapedHouseStringsTheEdgesSeenFromASide) {
    // The bottom side sees two edges along x: the short wing's bottom (z 440) and the long wing's
    // (z 240), with the wall between them running across the side.
    Wall(true, {{40, 40}, {600, 40}, {600, 240}, {320, 240}, {320, 440}, {40, 440}}, 6.0f);
    RoomSet* set = Detect();
    ASSERT_EQ(1, set->regionCount);
    const float* b = set->regions[0].bounds;
    ExportFloor();
    const float string = b[2] + 175;
    EXPECT_EQ(1, LinesAlong(b[2] + 200));
    EXPECT_EQ(2, LinesAlong(string)) << "one dimension per edge along the side";
    // One extension line to the string, at the outer corner (320, 440); the inner corner's wall
    // leads outward by itself.
    const auto ends = LinesEndingAt(string);
    ASSERT_EQ(1u, ends.size());
    EXPECT_NEAR(320.0f, ends[0].x1, 12.0f);
    EXPECT_GT(std::fmin(ends[0].y1, ends[0].y2), 400.0f);
}

TEST_F(RoomDimensionsTest, CalloutsOfOpeningsCloseTogetherTakeTurnsForTheSide) {
    PlanObject* outer = Wall(true, {{40, 40}, {600, 40}, {600, 440}, {40, 440}}, 6.0f);
    for (float offset : {200.0f, 230.0f, 260.0f}) {
        Opening(outer, 17, 0, offset, 24, 36);
    }
    Detect();
    doc_.settings->AutoDimensions = 0;
    ExportFloor();
    const auto texts = ExportTexts();
    ASSERT_EQ(3u, texts.size());
    // The text records take y negated; the top wall runs along z = 40.
    auto side = [](const StandInCall& t) { return -t.values[1] > 40.0f; };
    EXPECT_NE(side(texts[0]), side(texts[1])) << "the second makes room for the first";
    EXPECT_EQ(side(texts[0]), side(texts[2])) << "the third goes back";
}

TEST_F(RoomDimensionsTest, PaintingDimensionsAgainAndAgainKeepsNoFonts) {
    // At half size, with room around the house for its dimensions.
    doc_.settings->PlanZoom = 0.5f;
    PlanObject* outer = Wall(true, {{300, 300}, {1020, 300}, {1020, 780}, {300, 780}}, 6.0f);
    Wall(false, {{660, 300}, {660, 780}});
    Opening(outer, 16, 0, 120, 36, 80, 508);
    Opening(outer, 17, 0, 500, 48, 36);
    Detect();
    DrawRoomDimensions(dc_, Floor(0));
    const DWORD before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    for (int i = 0; i < 100; i++) {
        DrawRoomDimensions(dc_, Floor(0));
    }
    EXPECT_EQ(before, GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));
    EXPECT_GT(CountOf(kInk, 0, 0, kWidth, kHeight), 100) << "the dimensions did draw";
    SavePicture("rooms_dimensions");
}

TEST_F(RoomDimensionsTest, AWallWithoutItsOutlineGivesNoFaceToMeasureFrom) {
    PlanObject* outer = Wall(true, {{40, 40}, {600, 40}, {600, 440}, {40, 440}}, 6.0f);
    Opening(outer, 16, 0, 120, 36, 80, 508);
    Detect();
    // The outline gone (as before the wall is regenerated), the openings have no face to be
    // located or called out from; the overall dimensions fall back to the perimeter's corners.
    FreePlanObject(static_cast<PlanObject*>(outer->KindData));
    outer->KindData = nullptr;
    ExportFloor();
    int callouts = 0;
    for (const StandInCall& t : ExportTexts()) {
        callouts += t.text.find(" x ") != std::string::npos;
    }
    EXPECT_EQ(0, callouts);
    for (const ExportLine& l : ExportLines()) {
        EXPECT_TRUE(std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) && std::isfinite(l.y2));
        EXPECT_LT(std::fabs(l.x1) + std::fabs(l.y1) + std::fabs(l.x2) + std::fabs(l.y2), 4000.0f);
    }
    EXPECT_EQ(1, LinesAlong(Floor(0)->Rooms->regions[0].bounds[0] - 200));
}

} // namespace
