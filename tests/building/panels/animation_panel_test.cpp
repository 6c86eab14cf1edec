// The animation path panel: segment times per selected point, the display and fade bits of the
// selected paths and the defaults, and the preview speed bar.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "building/panels/panel_ids.h"
#include "building/panels/property_panel.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "panel_fixture.h"

namespace {

// Builds animation paths straight from points, selects some of their points or whole paths, and
// checks what the panel shows and where its edits go. An edit has two targets: the selected points
// or paths, and the document's defaults, which change even when nothing is selected. Path leaves
// its result unselected, so each test makes its selection before calling Show. Segment times live
// in the points, the display and fade bits in the path's first integer parameter, and the preview
// speed in the document settings alone.
class AnimationPanelTest : public PanelTest {
protected:
    // A path of four points with the segment times, its flag word and nothing selected.
    PlanObject* Path(std::vector<int32_t> times, int32_t flags = 0x3F) {
        PlanObject* path = CreatePlanObject(ObjectKind::AnimationPath, 0, 1, nullptr, nullptr, 1.0f,
                                            kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, nullptr, Floor(0),
                                            nullptr);
        float x = 0;
        // One point is made for each time, 100 apart along X, so the number of times sets the
        // number of points.
        for (int32_t t : times) {
            PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, x, 0, 0, nullptr, nullptr, path);
            p->SegmentInt = t;
            AppendPathPoint(p, path);
            x += 100;
        }
        // The default 0x3F has all six display and fade bits set, 0x01 to 0x20.
        path->IntParams[0] = flags;
        AddObjectToLayer(path, Floor(0));
        return path;
    }
    // Walks the list from the first point without checking its end, so the index must be below the
    // number of times given to Path.
    static PathPoint* PointAt(PlanObject* path, int i) {
        PathPoint* p = path->FirstPoint;
        while (i-- > 0) {
            p = p->Next;
        }
        return p;
    }
    void Show() {
        UpdatePropertyPanel(1);
        ASSERT_NE(nullptr, Panel());
        ASSERT_EQ(ObjectKind::AnimationPath, PanelKindShown());
    }
};

TEST_F(AnimationPanelTest, TheFieldShowsTheSelectedSegmentsCommonTime) {
    PlanObject* path = Path({2, 3, 2, 9});
    // Times 2 and 2 agree and are shown; 2 and 3 differ and leave the field blank. The last row
    // also picks the fourth point, whose 9 must not count against the 2.
    const struct {
        std::vector<int> selected;
        const char* shown;
    } cases[] = {
        {{0}, "2"}, {{0, 2}, "2"}, {{0, 1}, ""}, {{0, 3}, "2"} /* the last point starts no segment */,
    };
    for (const auto& c : cases) {
        // Clears the points chosen by the row before, which would otherwise stay in the selection
        // and spoil the common time.
        SelectAll(path, false);
        for (int i : c.selected) {
            PointAt(path, i)->Selected = 1;
        }
        Show();
        EXPECT_EQ(c.shown, Text(Panel(), IDC_ANIMATION_SEGMENT_TIME)) << c.selected.size() << " points";
    }
}

TEST_F(AnimationPanelTest, ATypedTimeGoesToEverySelectedPointAndTheDefault) {
    PlanObject* path = Path({2, 2, 2, 2});
    PointAt(path, 1)->Selected = 1;
    PointAt(path, 3)->Selected = 1;
    Show();
    const struct {
        const char* typed;
        // The limits are 1 and 60. The refused 0 and 61 come first, while the points still hold
        // their original 2, so a refusal shows as an unchanged 2.
        int32_t stored;
    } cases[] = {{"0\t", 2}, {"61\t", 2}, {"1\t", 1}, {"60\t", 60}};
    for (const auto& c : cases) {
        Type(IDC_ANIMATION_SEGMENT_TIME, c.typed);
        EXPECT_EQ(c.stored, PointAt(path, 1)->SegmentInt) << c.typed;
        EXPECT_EQ(c.stored, PointAt(path, 3)->SegmentInt) << c.typed << ": the last point takes it too";
        EXPECT_EQ(2, PointAt(path, 0)->SegmentInt) << "not selected";
    }
    // The last accepted entry was 60, so that is the default now; the tool's panel below must
    // start from it.
    EXPECT_EQ(60, doc_.settings->AnimationLength);

    // With nothing selected the tool's panel changes only the default.
    SelectAll(path, false);
    g_App.currentToolId = kAnimationPathTool;
    UpdatePropertyPanel(1);
    ASSERT_NE(nullptr, Panel());
    EXPECT_EQ("60", Text(Panel(), IDC_ANIMATION_SEGMENT_TIME));
    Type(IDC_ANIMATION_SEGMENT_TIME, "5\t");
    EXPECT_EQ(5, doc_.settings->AnimationLength);
    // The default has gone to 5, but the point keeps the 60 it was given while it was selected.
    EXPECT_EQ(60, PointAt(path, 1)->SegmentInt);
}

TEST_F(AnimationPanelTest, EachBoxSetsItsBitInTheSelectedPathsAndTheDefault) {
    PlanObject* first = Path({2, 2}, 0x3F);
    // 0x3F without 0x20 is 0x1F: this path differs from the first only in the name bit. A box is
    // checked only if every selected path has its bit, so the name box starts unchecked and the
    // other five checked.
    PlanObject* second = Path({2, 2}, 0x3F & ~0x20);
    PlanObject* other = Path({2, 2}, 0x3F);
    SelectAll(first);
    SelectAll(second);
    Show();
    EXPECT_EQ((UINT)BST_UNCHECKED, IsDlgButtonChecked(Panel(), IDC_ANIMATION_NAME)) << "the second lacks the name";
    EXPECT_EQ((UINT)BST_CHECKED, IsDlgButtonChecked(Panel(), IDC_ANIMATION_FADE_IN));
    const struct {
        int id;
        int32_t bit;
    } boxes[] = {
        {IDC_ANIMATION_ELEVATIONS, 0x08}, {IDC_ANIMATION_SEGMENT_TIMES, 0x10}, {IDC_ANIMATION_VIEW_ANGLE, 0x04},
        {IDC_ANIMATION_NAME, 0x20},       {IDC_ANIMATION_FADE_IN, 0x01},       {IDC_ANIMATION_FADE_OUT, 0x02},
    };
    for (const auto& box : boxes) {
        // Read before the click, because the click inverts the box and the expected bit follows
        // from the old state. The name box starts off, so its click sets 0x20 in both paths,
        // though the first had it already.
        const bool wasOn = IsDlgButtonChecked(Panel(), box.id) == BST_CHECKED;
        SendDlgItemMessageA(Panel(), box.id, BM_CLICK, 0, 0);
        const int32_t expected = wasOn ? 0 : box.bit;
        EXPECT_EQ(expected, first->IntParams[0] & box.bit) << "box " << box.id;
        EXPECT_EQ(expected, second->IntParams[0] & box.bit) << "box " << box.id;
        // The default takes the box's new state as well; only the bit of this box is compared.
        EXPECT_EQ((uint32_t)expected, doc_.settings->AnimationShowFlags & (uint32_t)box.bit) << "box " << box.id;
        EXPECT_EQ(box.bit, other->IntParams[0] & box.bit) << "not selected";
    }
}

TEST_F(AnimationPanelTest, ThePreviewSpeedBarRunsFromMinusSixToEight) {
    SelectAll(Path({2, 2}));
    doc_.settings->AnimationValue = 3;
    Show();
    HWND bar = GetDlgItem(Panel(), IDC_ANIMATION_SPEED);
    // The bar's position is the speed plus 7: speed 3 is position 10, and the ends 1 and 15 stand
    // for -6 and 8.
    EXPECT_EQ(10, SendMessageA(bar, TBM_GETPOS, 0, 0));
    for (const auto& end : {std::make_pair(1, -6), std::make_pair(15, 8)}) {
        // Setting the position in code makes a trackbar send its parent nothing, so the scroll
        // message is sent by hand on the next line. Both carry the same position.
        SendMessageA(bar, TBM_SETPOS, TRUE, end.first);
        SendMessageA(Panel(), WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, end.first), (LPARAM)bar);
        EXPECT_EQ(end.second, doc_.settings->AnimationValue);
    }
}

} // namespace
