// The animation path panel in the running program under real mouse input: a path of a saved
// design, clicked with the Select tool, shows its panel; the name box clicked and a segment time
// typed for the clicked segment reach the path, its undo steps and the saved file.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "building/panels/panel_ids.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/view/plan_zoom.h"
#include "plan_run_test.h"

namespace {

constexpr uint32_t kShowName = 0x20;

class AnimationPanelRunTest : public PlanRunTest {
protected:
    // A walk of three points from (48, 48) to (480, 168), each segment 2 seconds, showing its
    // elevations, times and view angle but not its name; saved and opened again with PlanZoom 1,
    // the plan scrolled to the design's corner and the content list's first row open.
    void OpenPath() {
        path_ = folder_ + "\\Walk.QRO";
        DesignSettings* s = g_App.currentDocument->settings;
        s->PlanZoom = 1.0f;
        PlanObject* walk = CreatePlanObject(ObjectKind::AnimationPath, 0, 1, &s->ForegroundColor, &s->ShapeLineColor,
                                            1.0f, kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, nullptr,
                                            Floor(), nullptr);
        for (const auto& xy : {std::pair<float, float>{48, 48}, {288, 48}, {480, 168}}) {
            PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, xy.first, 60.0f, xy.second, nullptr, nullptr, walk);
            p->SegmentInt = 2;
            AppendPathPoint(p, walk);
        }
        walk->IntParams[0] = 0x1C;
        walk->PlanBits = (int32_t)s->CurrentPlanBits;
        UpdateObjectBoundsAll(walk);
        AddObjectToLayer(walk, Floor());
        SaveAndStartOn(path_);
        view_ = g_Windows.planViewWindow;
        SetPlanViewOrigin(view_, g_App.currentDocument->settings, 0.5f, 0.5f, true);
        PumpMessagesUntilIdle();
        ASSERT_TRUE(OpenPropertiesRow());
    }
    static std::vector<int32_t> SegmentTimes(const PlanObject* walk) {
        std::vector<int32_t> times;
        for (const PathPoint* p = walk->FirstPoint; p; p = p->Next) {
            times.push_back(p->SegmentInt);
        }
        return times;
    }
    static PlanObject* Walk(const Layer* floor) {
        return const_cast<PlanObject*>(FirstOfKind(floor, ObjectKind::AnimationPath));
    }

    std::string path_;
};

TEST_F(AnimationPanelRunTest, AClickedPathTakesItsNameBoxAndSegmentTimeIntoTheFile) {
    MessageBoxScript script;
    OpenPath();
    PlanObject* walk = Walk(Floor());
    ASSERT_NE(nullptr, walk);
    Use(kSelectObjectsTool);
    UpdatePropertyPanel(0);

    // Halfway along the first segment.
    ASSERT_TRUE(Click(OnView(168.0f, 48.0f)));
    PumpMessagesUntilIdle();
    ASSERT_TRUE(IsObjectSelected(walk)) << "a click on the path selects it";
    HWND panel = PropertyPanelWindow();
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(ObjectKind::AnimationPath, (int)GetWindowLongPtrA(panel, DWLP_USER));
    EXPECT_TRUE(IsWindowVisible(panel));
    EXPECT_EQ((UINT)BST_UNCHECKED, IsDlgButtonChecked(panel, IDC_ANIMATION_NAME));
    EXPECT_EQ((UINT)BST_CHECKED, IsDlgButtonChecked(panel, IDC_ANIMATION_SEGMENT_TIMES));
    char text[16] = "";
    GetDlgItemTextA(panel, IDC_ANIMATION_SEGMENT_TIME, text, sizeof text);
    EXPECT_STREQ("2", text);
    SaveScreenshot(frame_, "animation_path_panel");

    ASSERT_TRUE(Click(ScreenCentre(GetDlgItem(panel, IDC_ANIMATION_NAME))));
    PumpMessagesUntilIdle();
    EXPECT_EQ(0x1Cu | kShowName, (uint32_t)walk->IntParams[0]);
    EXPECT_EQ("Show Animation Name", LastStepCaption());

    // The time goes to the points the click selected, the clicked segment's start among them.
    std::vector<int32_t> times;
    for (const PathPoint* p = walk->FirstPoint; p; p = p->Next) {
        times.push_back(p->Selected ? 5 : 2);
    }
    ASSERT_EQ(3u, times.size());
    EXPECT_EQ(5, times[0]) << "the clicked segment starts at the first point";
    TypeInto(panel, IDC_ANIMATION_SEGMENT_TIME, "5\r");
    EXPECT_EQ(times, SegmentTimes(walk));
    EXPECT_EQ("Animation Length", LastStepCaption());

    CheckSavedFloor("Walk Saved.QRO", [&times](const Layer* floor) {
        const PlanObject* saved = Walk(floor);
        ASSERT_NE(nullptr, saved);
        EXPECT_EQ(0x1Cu | kShowName, (uint32_t)saved->IntParams[0]);
        EXPECT_EQ(times, SegmentTimes(saved));
    });
    EXPECT_TRUE(script.Shown().empty());
}

} // namespace
