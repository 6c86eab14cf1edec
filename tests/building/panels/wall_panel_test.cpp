// Values typed into the wall panel: checked, written to every selected segment and kept as the
// default of the next wall.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building/panels/panel_ids.h"
#include "building/panels/property_panel.h"
#include "building/panels/wall_panel.h"
#include "building/rooms/room_detection.h"
#include "core/app/app_state.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "panel_fixture.h"

namespace {

// Types values into the wall panel and checks the wall, the document's defaults and the text that
// remains in the field. The fixture draws a closed rectangle, selects it and refreshes the panel,
// so a test can type at once. An entry is committed by its trailing tab; an accepted value goes to
// the wall and to doc_.settings, while a refused one leaves both alone. Segments gathers one
// SegmentParams slot from all points of the wall, which lets a test compare the four segments in
// one step. Tests that change records directly must refresh the panel before typing.
class WallPanelTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        rectangle_ = Wall(true, {{0, 0}, {200, 0}, {200, 100}, {0, 100}});
        SelectAll(rectangle_);
        UpdatePropertyPanel(1);
        // A fatal failure in SetUp keeps the test body from running, so no test types into a panel
        // that is not there.
        ASSERT_NE(nullptr, Panel());
    }
    // A closed wall has as many segments as points, so the result has four values. Comparing it
    // with a vector of four also proves that no point was lost.
    std::vector<float> Segments(int index) const {
        std::vector<float> values;
        for (PathPoint* p = rectangle_->FirstPoint; p; p = p->Next) {
            values.push_back(p->SegmentParams[index]);
        }
        return values;
    }

    PlanObject* rectangle_ = nullptr;
};

TEST_F(WallPanelTest, ABaseHeightGoesToEverySegmentAndBecomesTheDefault) {
    Type(IDC_WALL_BASE_HEIGHT, "120\t");
    EXPECT_EQ(std::vector<float>(4, 120.0f), Segments(0));
    EXPECT_EQ(120.0f, doc_.settings->WallHeight);
    EXPECT_EQ(Length(120.0f), Text(Panel(), IDC_WALL_BASE_HEIGHT));

    Type(IDC_WALL_BASE_HEIGHT, "20000\t");
    EXPECT_EQ(std::vector<float>(4, 120.0f), Segments(0)) << "out of range";
    EXPECT_EQ(120.0f, doc_.settings->WallHeight);
    EXPECT_EQ(Length(120.0f), Text(Panel(), IDC_WALL_BASE_HEIGHT)) << "the text at the focus comes back";
}

TEST_F(WallPanelTest, RealKeysCommitOnTab) {
    HWND field = ClickInto(IDC_WALL_BASE_HEIGHT);
    // Selects the whole text, so the first key replaces the shown height instead of being inserted
    // into it.
    SendMessageA(field, EM_SETSEL, 0, -1);
    for (char key : std::string("110")) {
        SendMessageA(field, WM_CHAR, key, 0);
    }
    EXPECT_EQ(96.0f, rectangle_->FirstPoint->SegmentParams[0]) << "typing alone commits nothing";
    // VK_TAB and the tab character are both 9, so this is the same commit that the trailing tab of
    // Type asks for.
    SendMessageA(field, WM_CHAR, VK_TAB, 0);
    EXPECT_EQ(std::vector<float>(4, 110.0f), Segments(0));
}

TEST_F(WallPanelTest, ThePeakMustReachTheOtherHeights) {
    for (PathPoint* p = rectangle_->FirstPoint; p; p = p->Next) {
        // Shape 4 with height C in slot 3 and height D in slot 4. At C = 120 an entry of 100 for D
        // is refused and 130 is taken.
        p->SegmentInt = 4;
        p->SegmentParams[3] = 120.0f;
        p->SegmentParams[4] = 168.0f;
    }
    UpdatePropertyPanel(1);
    ASSERT_EQ(4, ShownWallTopShape());
    Type(IDC_WALL_HEIGHT_D, "100\t");
    EXPECT_EQ(std::vector<float>(4, 168.0f), Segments(4)) << "D below C";
    Type(IDC_WALL_HEIGHT_D, "130\t");
    EXPECT_EQ(std::vector<float>(4, 130.0f), Segments(4));

    struct Case {
        int32_t shape;
        float base, c, d;
        bool agree;
    };
    // Shapes 4, 5 and 7 need D to reach both the base and C: shape 5 fails at 125 because its base
    // is 130, although C is 120. Shapes 8 and 11 compare C with the base and ignore a D of 0. For
    // 1 and -1 the heights need not agree, and equal heights always pass.
    const Case cases[] = {
        {4, 96, 120, 100, false}, {4, 96, 120, 120, true}, {5, 130, 120, 125, false}, {7, 130, 120, 130, true},
        {8, 96, 90, 0, false},    {11, 96, 96, 0, true},   {1, 96, 10, 0, true},      {-1, 96, 120, 1, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.agree, WallHeightsAgree(c.shape, c.base, c.c, c.d)) << c.shape << " " << c.d;
    }
}

TEST_F(WallPanelTest, ThicknessStaysBelow73Inches) {
    // Typed lengths are read to the design's eighths of an inch: 72.9 is 72 7/8.
    Type(IDC_WALL_THICKNESS, "72.9\t");
    // 72.9 x 8 = 583.2, which becomes 583 eighths or 72.875.
    EXPECT_EQ(72.875f, rectangle_->LineWidth);
    EXPECT_EQ(72.875f, doc_.settings->WallThickness);
    EXPECT_EQ(72.875f, doc_.settings->CustomWallThickness);
    for (const char* refused : {"73\t", "0\t"}) {
        Type(IDC_WALL_THICKNESS, refused);
        EXPECT_EQ(72.875f, rectangle_->LineWidth) << refused;
    }
}

TEST_F(WallPanelTest, PitchesAreKeptAsTheirAbsoluteValue) {
    Type(IDC_WALL_PITCH_A, "-6\t");
    // Slot 1 holds pitch A; the sign is dropped before the value reaches either the segments or
    // the default.
    EXPECT_EQ(std::vector<float>(4, 6.0f), Segments(1));
    EXPECT_EQ(6.0f, doc_.settings->WallPitchA);
}

TEST_F(WallPanelTest, DimensionPlacementIsFixedBesideRooms) {
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(Panel(), IDC_WALL_CENTERS)));
    // The closed rectangle encloses a room. The boxes follow once the panel is refreshed, not when
    // Rooms is set.
    Floor(0)->Rooms = BuildRoomSet(Floor(0));
    UpdatePropertyPanel(1);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Panel(), IDC_WALL_CENTERS)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Panel(), IDC_WALL_SURFACES)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Panel(), IDC_WALL_FLIP_DIMS)));
}

TEST_F(WallPanelTest, ACurvedSegmentLengthChangesTheDesignWithoutAnUndoStep) {
    g_App.currentToolId = kCurvedWallTool;
    // With nothing selected the panel belongs to the current tool, so the length typed below is
    // the tool's setting and not a value of the rectangle.
    SelectAll(rectangle_, false);
    UpdatePropertyPanel(1);
    // Cleared so that the 1 found at the end comes from the entries in this test.
    doc_.settings->Modified = 0;
    Type(IDC_WALL_CURVED_LENGTH, "11\t");
    EXPECT_EQ(42.0f, doc_.settings->CurvedWallSegmentLength) << "below 12";
    Type(IDC_WALL_CURVED_LENGTH, "12\t");
    EXPECT_EQ(12.0f, doc_.settings->CurvedWallSegmentLength);
    EXPECT_EQ(1, doc_.settings->Modified) << "closing asks to save";
}

} // namespace
