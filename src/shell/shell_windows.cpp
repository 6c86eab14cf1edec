// The frame's windows and what the modules below the shell may ask of them.
#include "shell/frame_painting.h"
#include "shell/render_pane_window.h"
#include "shell/shell_windows.h"
#include "shell/tool_catalogue.h"

#include "core/needs/needs_shell.h"

ShellWindows g_Windows;

HWND FrameWindow() {
    return g_Windows.frameWindow;
}

HWND PatternPaneWindow() {
    return g_Windows.toolWindows[kPatternPaneKind];
}

HWND PlanViewWindow() {
    return g_Windows.planViewWindow;
}

void SetPlanViewWindow(HWND planView) {
    g_Windows.planViewWindow = planView;
}

HDC FeedbackTextDC() {
    return g_Windows.feedbackTextDC;
}

HCURSOR ProgramCursor(int cursorId) {
    return cursorId >= 0 && cursorId < kCursorCount ? g_Windows.cursors[cursorId] : nullptr;
}

HCURSOR BusyCursorFrame(int index) {
    return index >= 0 && index < kBusyCursorCount ? g_Windows.busyCursors[index] : nullptr;
}

HWND View3DWindow() {
    return g_Windows.view3DWindow;
}

void SetView3DWindow(HWND view3D) {
    g_Windows.view3DWindow = view3D;
}

HWND Pane3DWindow() {
    return g_Windows.pane3DWindow;
}

HWND MdiClientWindow() {
    return g_Windows.mdiClientWindow;
}

HWND PaletteBarWindow() {
    return g_Windows.paletteBarWindow;
}

HWND ElevationPaneWindow() {
    return g_Windows.elevationPaneWindow;
}

HWND LibraryBarWindow() {
    return g_Windows.libraryBarWindow;
}

HWND AddonListWindow() {
    return g_Windows.addonListWindow;
}

HWND ToolTipWindow() {
    return g_Windows.toolTipWindow;
}

HWND ContentListWindow() {
    return g_Windows.contentPaneWindow;
}

HWND LibraryNavWindow() {
    return g_Windows.libraryNavWindow;
}

HWND ColourRampWindow() {
    return g_Windows.colorRampDialog;
}

bool SplitViewLowerBarShown() {
    return g_RenderPane.splitViewToolBand != 0;
}

void GetPlantGrowthButtonRects(RECT* decrease, RECT* increase) {
    const PlantGrowthControl control = PlantGrowthControlGeometry();
    if (decrease) {
        *decrease = control.minus;
    }
    if (increase) {
        *increase = control.plus;
    }
}

bool Pane3DShown() {
    return g_Windows.pane3DWindow && IsWindowVisible(g_Windows.pane3DWindow);
}

void RunFrameCommand(int command) {
    if (g_Windows.frameWindow) {
        SendMessageA(g_Windows.frameWindow, WM_COMMAND, (WPARAM)command, 0);
    }
}

void ReactivatePlanView() {
    if (g_Windows.planViewWindow) {
        SendMessageA(g_Windows.planViewWindow, WM_ACTIVATE, 1, 0);
    }
}
