// The marquee's press, drag and release.
#include "plan/tools/marquee_tool.h"

#include <cmath>

#include "core/app/app_state.h"
#include "core/edits/command_walkers.h"
#include "core/edits/object_commands.h"
#include "core/edits/selection.h"
#include "core/edits/shared_attributes.h"
#include "core/needs/needs_images.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/selection/marquee_selection.h"
#include "plan/selection/shared_property_panes.h"
#include "plan/tools/tool_dispatch.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_scrolling.h"
#include "plan/view/plan_view_state.h"

namespace {

// The marquee's colour: a light blue, filled at a fifth of full strength so the plan shows through.
const COLORREF kMarqueeColour = RGB(0, 185, 238);
constexpr uint8_t kMarqueeFillAlpha = 51;
constexpr float kDrawingReach = 30000.0f;

// The press point and the current point in the view's logical units.
void WindowCorners(float x, float height, float y, float* press, float* current) {
    const float* p = g_ToolTrack.pressPoint;
    ProjectPlanPoint(p[0], p[1], p[2], false, press);
    ProjectPlanPoint(x, height, y, false, current);
}

// The plan as it was at the press with the rectangle over it, shown in one copy.
void DrawMarquee(const float* press, const float* current) {
    RestoreDragBase();
    if (MarqueeDrawable(press, current)) {
        HWND view = PlanViewWindow();
        if (HDC dc = GetPlanDC(view)) {
            const int left = RoundToDevice(std::fmin(press[0], current[0]));
            const int top = RoundToDevice(std::fmin(press[1], current[1]));
            const int right = RoundToDevice(std::fmax(press[0], current[0]));
            const int bottom = RoundToDevice(std::fmax(press[1], current[1]));
            FillRectSolid(dc, left, top, right - left, bottom - top, kMarqueeColour, kMarqueeFillAlpha);
            DrawRectOutline(dc, left, top, right - left, bottom - top, kMarqueeColour, 1);
            ReleasePlanDC(view, dc);
        }
    }
    FlushPlanBackBuffer();
}

// What the selection has in common goes to the panes; then either the property panel follows the
// selection, or the content list goes back to its library page with no room left selected.
void ShowSelectionAfterMarquee(Document* doc) {
    DesignSettings* settings = doc->settings;
    RefreshWorkingElevation(settings, doc->firstLayer);
    ResetSharedAttributes(settings, &settings->PropertyTemplate);
    ApplyObjectCommandToAllFloors(doc->firstLayer, 1, kSharedAttributesCommand, settings);
    RedrawPatternPane(&settings->PropertyTemplate);
    // When the property panel comes forward it shows the marquee's objects, not rooms picked before.
    // A click on the empty inside of a room selects nothing but the room its press picked, which
    // stays picked so its panel shows.
    if (SelectionTurnsSidePane() && FindFirstSelectedObject()) {
        ClearRoomSelection();
    }
    ShowNewSelectionInSidePane();
}

void EndMarquee() {
    g_App.toolDragging = 0;
    if (g_PlanView.mouseCaptured) {
        g_PlanView.mouseCaptured = 0;
        ReleaseCapture();
    }
    ShowAreaReadout(0.0f, 0.0f);
}

} // namespace

RECT MarqueeSelectionRect(float pressX, float pressY, float farX, float farY) {
    const int32_t x1 = RoundToDevice(pressX), y1 = RoundToDevice(pressY);
    const int32_t x2 = RoundToDevice(farX) + 1, y2 = RoundToDevice(farY) + 1;
    RECT rect;
    rect.left = x1 < x2 ? x1 : x2;
    rect.right = x1 < x2 ? x2 : x1;
    rect.top = y1 < y2 ? y1 : y2;
    rect.bottom = y1 < y2 ? y2 : y1;
    return rect;
}

int8_t MarqueeSelectionMode(uint16_t modifiers) {
    return (modifiers & kShiftModifier) ? kToggleSelection : kSelectObjects;
}

bool MarqueeDrawable(const float* press, const float* current) {
    if (!press || !current) {
        return false;
    }
    for (int i = 0; i < 2; ++i) {
        if (!(std::fabs(press[i]) <= kDrawingReach && std::fabs(current[i]) <= kDrawingReach)) {
            return false;
        }
    }
    return true;
}

void MarqueeSelectTool(float x, float height, float y, int32_t, int32_t, int16_t phase) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    if (doc->viewModeFlag) {
        // The quick-start screen: the drag moves the plan, nothing is selected.
        if (phase == kToolPress) {
            RunPanDrag(PlanViewWindow());
            RedrawDesignViews();
        } else if (phase == kToolRelease) {
            EndMarquee();
        }
        return;
    }
    if (phase == kToolPress) {
        ShowAreaReadout(0.0f, 0.0f);
        ForgetDragBase();
    }
    float press[2], current[2];
    WindowCorners(x, height, y, press, current);
    if (phase != kToolRelease) {
        DrawMarquee(press, current);
    }
    const float* p = g_ToolTrack.pressPoint;
    ShowAreaReadout(std::fabs(x - p[0]), std::fabs(y - p[2]));
    if (phase != kToolRelease) {
        return;
    }
    const RECT rect = MarqueeSelectionRect(press[0], press[1], current[0], current[1]);
    SelectInRectOnFloors(doc->firstLayer, &rect, MarqueeSelectionMode(g_ToolModifiers), 0);
    ShowSelectionAfterMarquee(doc);
    EndMarquee();
}
