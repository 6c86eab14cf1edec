// What the design model asks of the application shell (shell module).
#pragma once
#include <windows.h>

#include <cstdint>

struct PlanObject;

// Clears the status bar's progress text and resets its animated dots; harmless when none shows.
void EndStatusProgress();
// Shows a progress text in the status bar, at most every 100 ms, followed by 0 to 5 dots that
// cycle while a long operation runs.
void ShowStatusProgress(const char* text);

// Reads the screen colours of the preferences into the current design's settings.
void ReadScreenColorSettings();

// Makes `plan` (0 Foundation ... 9 Framing) the current plan and lays the panes out for it;
// nothing when it already is current.
void SetCurrentPlan(int16_t plan);

// Sets the design's active layer and the plan bit of the current plan kind.
void SetActivePlanLayerMask();

// The cursor position in the logical coordinates of the current plan view's device context.
// Nothing without a current design or its settings.
void GetCursorPlanPointMain(POINT* point);

// Widens a text object's four-corner box to at least its text's width and font height from its
// first corner and recomputes its bounds.
void ResizeRectObject(PlanObject* obj);

// True when any web pane exists and is visible.
bool AnyFloatingPaneVisible();

// The frame's windows the model refers to (shell/shell_windows.h holds them all); null while a
// window does not exist. SetPlanViewWindow makes another design's plan view the current one;
// SetView3DWindow gives the 3D pane the view it made (or none).
HWND FrameWindow();
HWND PlanViewWindow();
void SetPlanViewWindow(HWND planView);
HWND View3DWindow();
void SetView3DWindow(HWND view3D);
HWND MdiClientWindow();
HWND PaletteBarWindow();
HWND ElevationPaneWindow();
HWND LibraryBarWindow();

// True while the 3D pane exists and shows.
bool Pane3DShown();

// Carries out a menu command of the frame (core/command_ids.h) as if the user had chosen it,
// and returns when it is done; nothing without a frame.
void RunFrameCommand(int command);

// Makes the current plan view take up its design again (as on activation): the panes, menus and
// 3D view follow the design's state.
void ReactivatePlanView();
