// Plan tabs in the least form the frame needs: the tabs are drawn with their plan names and the
// current plan's pane is shown. Clicks, the plan popup and the design's plan masks come with the
// plan-switching work.
#include "shell/plan_tabs.h"

#include "core/app_state.h"
#include "core/language.h"
#include "core/needs_shell.h"
#include "shell/drawing_utils.h"
#include "shell/shell_windows.h"

namespace {

const char* const kPlanNames[kPlanCount] = {"Foundation", "Floor", "Electrical", "Plumbing", "Roofing",
                                             "HVAC",       "Deck",  "Landscape",  "Detail",   "Framing"};
const int kPlanPaneKinds[kPlanCount] = {10, 11, 12, 13, 14, 15, 17, 16, 18, 91};
constexpr int kPatternPaneKind = 7;
constexpr int kDetailPlan = 8;

void DrawTab(HDC dc, const RECT& tab, const char* name, bool current) {
    HBRUSH face = CreateSolidBrush(current ? RGB(255, 255, 255) : g_App.themeColor1);
    if (face) {
        FillRect(dc, &tab, face);
        DeleteObject(face);
    }
    DrawEdge(dc, const_cast<RECT*>(&tab), current ? EDGE_RAISED : EDGE_ETCHED, BF_LEFT | BF_TOP | BF_RIGHT);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, current ? RGB(0, 0, 0) : RGB(60, 60, 60));
    RECT text = tab;
    DrawTextA(dc, GetLocalizedString(name), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void PaintTabs(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    FillWithPaneBackground(dc, &client);
    HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0x34, "Arial");
    HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
    bool marker = GetWindowLongPtrA(window, 0) == 2;
    int plan = g_App.currentPlan;
    if (marker) {
        RECT tab = client;
        DrawTab(dc, tab, plan >= 0 && plan < kPlanCount ? kPlanNames[plan] : "", true);
    } else {
        for (int i = 0; i < kPlanCount; ++i) {
            RECT tab = {i * kPlanTabWidth + 1, 3, (i + 1) * kPlanTabWidth, client.bottom};
            DrawTab(dc, tab, kPlanNames[i], false);
        }
    }
    if (font) {
        SelectObject(dc, oldFont);
        DeleteObject(font);
    }
    EndPaint(window, &paint);
}

} // namespace

int PlanToolPaneKind(int plan) {
    return plan >= 0 && plan < kPlanCount ? kPlanPaneKinds[plan] : 0;
}

void SwitchPlanPanes(int16_t, int16_t newPlan) {
    for (int plan = 0; plan < kPlanCount; ++plan) {
        if (HWND pane = g_Windows.toolWindows[kPlanPaneKinds[plan]]) {
            ShowWindow(pane, plan == newPlan ? SW_SHOWNA : SW_HIDE);
        }
    }
    if (HWND pattern = g_Windows.toolWindows[kPatternPaneKind]) {
        ShowWindow(pattern, newPlan == kDetailPlan ? SW_SHOWNA : SW_HIDE);
    }
    if (g_Windows.planTabMarkerWindow) {
        SetWindowPos(g_Windows.planTabMarkerWindow, HWND_TOP, newPlan * kPlanTabWidth + 23, 2, 65, 21, SWP_NOACTIVATE);
        InvalidateRect(g_Windows.planTabMarkerWindow, nullptr, TRUE);
    }
}

LRESULT CALLBACK ToolTabWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PaintTabs(window);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void SetActivePlanLayerMask() {}

void SetCurrentPlan(int16_t plan) {
    const int16_t previous = g_App.currentPlan;
    if (plan == previous) {
        return;
    }
    g_App.currentPlan = plan;
    SwitchPlanPanes(previous, plan);
}
