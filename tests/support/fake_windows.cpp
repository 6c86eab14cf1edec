// The window functions of core/needs/needs_shell.h for the model's test programs: they answer from
// g_FakeWindows; the commands they would send to the frame are only recorded.
#include "support/fake_windows.h"

#include "core/needs/needs_shell.h"
#include "support/needs_calls.h"

FakeShellWindows g_FakeWindows;

HWND FrameWindow() {
    return g_FakeWindows.frame;
}

HWND PlanViewWindow() {
    return g_FakeWindows.planView;
}

void SetPlanViewWindow(HWND planView) {
    g_FakeWindows.planView = planView;
}

HWND View3DWindow() {
    return g_FakeWindows.view3D;
}

void SetView3DWindow(HWND view3D) {
    g_FakeWindows.view3D = view3D;
}

HWND Pane3DWindow() {
    return g_FakeWindows.pane3D;
}

HWND MdiClientWindow() {
    return g_FakeWindows.mdiClient;
}

HWND PaletteBarWindow() {
    return g_FakeWindows.paletteBar;
}

HWND ElevationPaneWindow() {
    return g_FakeWindows.elevationPane;
}

HWND LibraryBarWindow() {
    return g_FakeWindows.libraryBar;
}

bool Pane3DShown() {
    return g_FakeWindows.pane3DShown;
}
