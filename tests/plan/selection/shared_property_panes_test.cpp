// What the selection has in common reaches its panes: the pattern pane is repainted at once, the
// working-elevation record goes to the elevation slider, and a press in the Detail plan gathers
// the shared attributes of what it selected.
#include <gtest/gtest.h>

#include "../press_fixture.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_selection.h"
#include "core/records/document.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/selection/shared_property_panes.h"
#include "shell/elevation_slider.h"
#include "shell/shell_windows.h"
#include "shell/tool_catalogue.h"

namespace {

// Puts a child window with a counting paint procedure in place of the pattern pane and observes
// the panes by three routes: RedrawPatternPane called directly, ShowElevationMarker on a slider
// built by the test, and a simulated press that has to fill both shared records by itself. The
// window procedure and the tests share g_paints, so the counter stands outside the fixture.
int g_paints = 0;

LRESULT CALLBACK CountingPaneProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        ++g_paints;
        PAINTSTRUCT paint;
        // BeginPaint validates the update region. Without the pair the window would stay invalid
        // and one redraw could be counted more than once.
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

class SharedPropertyPanesTest : public PressTest {
public:
    void SetUp() override {
        PressTest::SetUp();
        WNDCLASSA pane = {};
        pane.lpfnWndProc = CountingPaneProc;
        pane.hInstance = GetModuleHandleA(nullptr);
        pane.lpszClassName = "CountingPatternPane";
        // The class is not unregistered here, so a later test in the same process finds the name
        // taken and this call fails. The result is ignored because the first registration still
        // serves.
        RegisterClassA(&pane);
        pane_ = CreateWindowExA(0, "CountingPatternPane", "", WS_CHILD | WS_VISIBLE, 0, 0, 40, 40, host_, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
        g_Windows.toolWindows[kPatternPaneKind] = pane_;
        // A new visible window starts out needing a paint. Validating it and then zeroing the
        // counter keeps that paint out of the tests' counts.
        ValidateRect(pane_, nullptr);
        g_paints = 0;
    }
    HWND pane_ = nullptr;
};

TEST_F(SharedPropertyPanesTest, ThePatternPaneIsRepaintedAtOnce) {
    // No message loop runs before the check, so the paint has to arrive inside the call; merely
    // invalidating the pane would leave the count at 0.
    RedrawPatternPane(&doc_.settings->PropertyTemplate);
    EXPECT_EQ(1, g_paints);
    // Neither a null record nor a missing current document paints, so the count is still 1 after
    // both calls.
    RedrawPatternPane(nullptr);
    g_App.currentDocument = nullptr;
    RedrawPatternPane(&doc_.settings->PropertyTemplate);
    g_App.currentDocument = &doc_;
    EXPECT_EQ(1, g_paints);
}

TEST_F(SharedPropertyPanesTest, TheElevationMarkerGoesToTheSlider) {
    // A slider pane with its arrow, 340 pixels high: ten to a step.
    HWND slider = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 30, 340, host_, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    HWND arrow = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 30, 18, slider, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    g_Windows.elevationPaneWindow = slider;
    g_Windows.elevationSliderWindow = arrow;
    doc_.settings->UnitSystem = kUnitSystemImperial;
    doc_.settings->WorkingElevationShown = {0, 1, 96.0f};
    ShowElevationMarker(&doc_.settings->WorkingElevationShown);
    EXPECT_EQ(14, g_ElevationSlider.position) << "8 feet up";
    RECT at;
    GetWindowRect(arrow, &at);
    POINT top = {at.left, at.top};
    ScreenToClient(slider, &top);
    // Step 14 at ten pixels a step lies at 140, and the arrow, 18 high, is centred on it: 140 - 9
    // = 131.
    EXPECT_EQ(140 - 9, top.y);
    // Without a record nothing moves.
    doc_.settings->WorkingElevationShown = {0, 1, 0.0f};
    // The stored elevation has just become 0, so a call that read the settings instead of its
    // argument would move the position.
    ShowElevationMarker(nullptr);
    EXPECT_EQ(14, g_ElevationSlider.position);
    g_Windows.elevationPaneWindow = g_Windows.elevationSliderWindow = nullptr;
    DestroyWindow(slider);
}

TEST_F(SharedPropertyPanesTest, APressInTheDetailPlanGathersWhatTheSelectionShares) {
    PlanObject* a = DetailRectangle(10, 10, 90, 60);
    PlanObject* b = DetailRectangle(200, 10, 290, 60);
    a->LineWidth = 2.0f;
    b->LineWidth = 3.0f;
    a->Elevation = b->Elevation = 24.0f;
    SetObjectSelected(b, kSelectObjects, 0);
    g_App.currentPlan = 8;
    HitBody(a);
    HoldKeys(true, false);   // Shift adds the shape to the selection
    // With b already selected, the press inside a makes two objects to compare: widths 2 and 3
    // differ and clear lineWidthSame, while the elevation of 24 is common to both.
    Press(50, 30);
    const SharedAttributes& shared = doc_.settings->PropertyTemplate;
    EXPECT_EQ(1, shared.patternSame);
    EXPECT_EQ(2, shared.pattern);
    EXPECT_EQ(0, shared.lineWidthSame);
    EXPECT_EQ(1, g_paints);
    const SharedElevation& elevation = doc_.settings->WorkingElevationShown;
    EXPECT_EQ(1, elevation.same);
    EXPECT_FLOAT_EQ(24.0f, elevation.value);
}

} // namespace
