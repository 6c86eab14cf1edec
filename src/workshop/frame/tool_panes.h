// The frame's picture buttons and the strips that hold them: what each button shows, what a click
// or a double click on it does (a tool becomes current, or a command goes to the frame), its cursor
// and its help topic; the view toolbar's creation and tips.
#pragma once
#include <windows.h>

#include <cstdint>

namespace workshop {

struct ToolPaneState {
    HWND currentToolWindow;          // the button that shows CurrentToolId
    HWND hoverButtonWindow;          // the button under the mouse, or null
    HWND toolbarHoverWindow;         // the view toolbar's hover frame: its window and rectangle
    RECT toolbarHoverRect;
    HWND dividerHoverWindow;         // the palette divider drawn lit under the mouse, or null
    bool helpPickMode;               // the next button click opens its help topic instead
    uint8_t propertiesManualActivate; // 0 "Auto Activate", 1 "Manual Activate"
    bool hoverFlashPending;          // the hovered button flashes once at its next paint
};
extern ToolPaneState g_ToolPanes;
void ResetToolPanes();

// What a click on a button does.
enum class ButtonActionKind {
    Tool,         // the id becomes the current tool
    Command,      // `command` goes to the frame
    ProfileMode,  // 2D-profile editing starts
    SidePage,     // the side pane shows page `command`
};
struct ButtonAction {
    ButtonActionKind kind;
    int command;
};
ButtonAction ButtonActionOf(int16_t id);

// The picture a button of a strip of `stripKind` shows at rest: the current tool's, the off state
// of grid and toggle buttons, the 3D variant while the 3D tools are shown.
int ButtonPictureId(int16_t id, int16_t stripKind);
// The picture of the short flash that marks a hovered or pressed button.
int ButtonFlashPictureId(int16_t id, int16_t stripKind);

// The index of the tool's cursor in the workshop's cursor list, or -1 for the arrow and -2 for the
// cross.
int ToolCursorIndex(int16_t id, bool use3DTools);

// The help context of a button (the 3D tools' topics while they are shown), 0 when it has none.
int ToolButtonHelpContext(int16_t id, bool use3DTools);
// Opens the button's topic in the program's help; nothing for an id without one.
void ShowToolButtonHelp(int16_t id);

// A left press on a button window: see ToolPaneClassProc. A double click on one.
void ToolButtonClick(HWND button);
void ToolButtonDoubleClick(HWND button);

// Makes `id` the current tool: the old button is repainted and the design windows take the tool's
// cursor. Choosing Extrude while the 3D view is turned to an axis view resets the view first.
void SelectTool(int16_t id, HWND button);

// After the tool changed in code (a tool that hands back to the Pointer): the strip's button of
// CurrentToolId becomes the one shown as current, and the old and new buttons are repainted.
void ShowCurrentToolButton();

// Paints one button into `dc` with its picture for the current state.
void DrawToolButton(HDC dc, HWND button);
// The picture the button shows at rest in a strip of `stripKind`, and whether its next paint
// flashes it first (the hovered button's).
int ToolButtonRestingPicture(HWND button, int16_t stripKind);
bool ToolButtonFlashesNext(HWND button);

// Registers the view toolbar's tips with the tooltip control.
void AddToolbarTips(HWND tooltips);

// Repaints and forgets the hovered button, the toolbar's hover frame and the lit palette divider.
void FlushPendingRedraws();

LRESULT CALLBACK ToolbarClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ToolPaneClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ToolClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace workshop
