// The stairway, railing and floor panels: the shared reflectivity slider, the multi-selection
// rules of their boxes, and the floor area readout.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "building/panels/floor_panel.h"
#include "building/panels/panel_ids.h"
#include "building/panels/property_panel.h"
#include "building/panels/stair_panels.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_panels.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "panel_fixture.h"

namespace {

using StairFloorPanelTest = PanelTest;

// Checks the slider arithmetic on its own, then drives the stairway, railing and floor panels as a
// user would. The panel tests put objects on floor 0, call UpdatePropertyPanel(1) to fill the
// panel from them, and send the scroll or click messages a control would cause. Results are read
// back from the records, from doc_.settings and from the panel's text, so a change has to reach
// the objects and not just the display. The panel must be refreshed after a selection or record
// changes, because the boxes are compared with what the last refresh put there.
TEST(ReflectivitySlider, StepsAreClampedAfterTheMove) {
    struct Case {
        int32_t shown;
        int code, thumb;
        int32_t value;
    };
    // A shown value of -1 counts as 0 before the step is added, so one line right gives 1, not 0.
    // A page right from 95 stops at 100. SB_ENDSCROLL moves nothing and answers -2, which is
    // outside 0 to 100 and distinct from the -1 of a mixed selection.
    const Case cases[] = {
        {95, SB_PAGERIGHT, 0, 100}, {0, SB_LINELEFT, 0, 0},      {-1, SB_LINERIGHT, 0, 1},
        {-1, SB_PAGELEFT, 0, 0},    {50, SB_THUMBPOSITION, 30, 30}, {50, SB_ENDSCROLL, 0, -2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value, ScrolledReflectivity(c.shown, c.code, c.thumb)) << c.shown << " " << c.code;
    }
}

TEST_F(StairFloorPanelTest, StairwaysThatDifferShowNoReflectivity) {
    PlanObject* first = AddObject(Floor(0), ObjectKind::Stairway, 2);
    PlanObject* second = AddObject(Floor(0), ObjectKind::Stairway, 2);
    first->Reflectivity = 40.0f;
    second->Reflectivity = 60.0f;
    SelectAll(first);
    // The second call adds to the selection; the first stairway stays in it, hence the item count
    // of 2 below.
    SelectAll(second);
    UpdatePropertyPanel(1);
    ASSERT_EQ(ObjectKind::Stairway, PanelKindShown());
    EXPECT_EQ(2, PanelState().panelItemCount);
    EXPECT_EQ(-1, ShownReflectivity());
    EXPECT_EQ(0, GetScrollPos(GetDlgItem(Panel(), IDC_REFLECTIVITY), SB_CTL));
    EXPECT_EQ("", Text(Panel(), IDC_REFLECTIVITY_VALUE));

    // A scroll bar reports to its parent with its own handle in lParam, which is how the panel
    // knows the slider. With 40 and 60 mixed the step starts from 0, so both stairways end at 1
    // rather than at 41 and 61.
    SendMessageA(Panel(), WM_HSCROLL, SB_LINERIGHT, (LPARAM)GetDlgItem(Panel(), IDC_REFLECTIVITY));
    EXPECT_EQ(1.0f, first->Reflectivity);
    EXPECT_EQ(1.0f, second->Reflectivity);
    EXPECT_EQ("1", Text(Panel(), IDC_REFLECTIVITY_VALUE));
}

TEST_F(StairFloorPanelTest, OpenStepsAreARiserOfNothing) {
    PlanObject* stairway = AddObject(Floor(0), ObjectKind::Stairway, 2);
    // Age holds the riser here: 1 leaves the open-steps box clear, and ticking the box writes 0 to
    // the stairway and 1 to the StairOpenSteps default.
    stairway->Age = 1.0f;
    SelectAll(stairway);
    UpdatePropertyPanel(1);
    ASSERT_NE(nullptr, Panel());
    EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(Panel(), IDC_OPEN_STEPS));
    SendDlgItemMessageA(Panel(), IDC_OPEN_STEPS, BM_CLICK, 0, 0);
    EXPECT_EQ(0.0f, stairway->Age);
    EXPECT_EQ(1, doc_.settings->StairOpenSteps);
}

TEST_F(StairFloorPanelTest, PostsShowOnlyWhenEveryRailingHasThem) {
    PlanObject* first = AddObject(Floor(0), ObjectKind::Railing, 3);
    PlanObject* second = AddObject(Floor(0), ObjectKind::Railing, 3);
    // IntParams[0] does not tick the box by itself: with it set to 1 the box stays clear until bit
    // 0x20 is on the railing's points.
    first->IntParams[0] = 1;
    second->IntParams[0] = 0;
    SelectAll(first);
    UpdatePropertyPanel(1);
    ASSERT_EQ(ObjectKind::Railing, PanelKindShown());
    EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(Panel(), IDC_RAILING_POST)) << "its selected points have no post";
    for (PathPoint* p = first->FirstPoint; p; p = p->Next) {
        p->SegmentFlags |= 0x20;
    }
    UpdatePropertyPanel(1);
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(Panel(), IDC_RAILING_POST));
    SelectAll(second);
    UpdatePropertyPanel(1);
    EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(Panel(), IDC_RAILING_POST)) << "one railing without posts";

    // A click sets the post bit of every selected point and nothing else.
    second->FirstPoint->Selected = 0;
    // The second railing's first point was just deselected, so it must come through without the
    // bit while the next point gains it.
    SendDlgItemMessageA(Panel(), IDC_RAILING_POST, BM_CLICK, 0, 0);
    EXPECT_EQ(0, second->FirstPoint->SegmentFlags & 0x20);
    EXPECT_EQ(0x20, second->FirstPoint->Next->SegmentFlags & 0x20);
    EXPECT_EQ(1, doc_.settings->RailingOptionA) << "the default is not changed";
}


TEST_F(StairFloorPanelTest, TheAreaReadoutSubtractsCutouts) {
    PlanObject* floor = AddObject(Floor(0), ObjectKind::Floor, 0);
    PlanObject* cutout = AddObject(Floor(0), ObjectKind::Cutout, 0);
    // Both outlines start without points and get their corners from the loops below, listed in
    // order around the rectangle.
    floor->Closed = cutout->Closed = 1;
    // 15 by 20 feet and 5 by 8 feet, at 24 plan units a foot.
    for (auto corner : {std::make_pair(0.0f, 0.0f), {360.0f, 0.0f}, {360.0f, 480.0f}, {0.0f, 480.0f}}) {
        AppendPathPoint(CreatePathPoint(1, 1, 0, nullptr, corner.first, 0, corner.second, nullptr, nullptr, floor), floor);
    }
    for (auto corner : {std::make_pair(0.0f, 0.0f), {120.0f, 0.0f}, {120.0f, 192.0f}, {0.0f, 192.0f}}) {
        AppendPathPoint(CreatePathPoint(1, 1, 0, nullptr, corner.first, 0, corner.second, nullptr, nullptr, cutout),
                        cutout);
    }
    // 15 x 20 = 300 square feet less 5 x 8 = 40 leaves 260. In plan units that is (172800 - 23040)
    // / 576, as a square foot is 24 x 24 units.
    EXPECT_NEAR(260.0f, SelectedFloorArea(Floor(0)), 0.01f);
    UpdatePropertyPanel(1);
    ASSERT_EQ(ObjectKind::Floor, PanelKindShown()) << "floors and cutouts share the panel";
    SendDlgItemMessageA(Panel(), IDC_FLOOR_CALC_AREA, BM_CLICK, 0, 0);
    EXPECT_EQ("260 sq.ft.(\xB1)", Text(Panel(), IDC_FLOOR_AREA));

    char text[64];
    struct Case {
        float area;
        bool metric;
        const char* shown;
    };
    // Halves round away from zero: 12.5 gives 13 and -12.5 gives -13, where adding a half and
    // rounding down would give -12. 12.49 stays at 12, and the metric flag changes the unit text
    // without converting the number.
    for (const Case& c : {Case{12.5f, false, "13 sq.ft.(\xB1)"}, Case{-12.5f, false, "-13 sq.ft.(\xB1)"},
                          Case{12.49f, true, "12 sq.m.(\xB1)"}}) {
        FormatFloorArea(c.area, c.metric, text, sizeof text);
        EXPECT_EQ(std::string(c.shown), text) << c.area;
    }
}

} // namespace
