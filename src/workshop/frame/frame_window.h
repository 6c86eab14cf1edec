// The workshop's frame: one multiple-document frame with its MDI client and the panes around it,
// the wheel zoom of the design, the routing of commands and keys, and the closing dialogue with
// the host program.
#pragma once
#include <windows.h>

#include <cstdint>

namespace workshop {

// Control ids of the frame's children.
constexpr int kMdiClientId = 1;
constexpr int kViewToolbarId = 9;
constexpr int kLibraryEntriesId = 10;
constexpr int kRenderViewId = 11;
constexpr int kToggleStripId = 59;
constexpr int kDrawingToolsStripId = 60;
constexpr int kGridPlanesStripId = 64;
constexpr int kFinalRenderStripId = 65;
constexpr int kApplyModeStripId = 68;
constexpr int kElevationToggleId = 69;
constexpr int kGridStripId = 71;
constexpr int kSnapStripId = 72;
constexpr int kBottomStripId = 75;
constexpr int kStatusBarId = 83;
constexpr int kElevationPaneId = 84;
constexpr int kPaletteBarId = 134;
constexpr int kApplyModeWindowId = 220;
constexpr int kFrameChildSlots = 230;

// Posted to the frame: shows side page wParam once the messages before it (the first design
// window's activation among them) have run, unless the page shown is no longer lParam.
constexpr UINT kShowSidePageMessage = WM_APP + 122;

// The descriptor of a button strip: its kind, first command id and button count.
struct ToolWindowDescriptor {
    int16_t kind;
    int16_t firstCommand;
    int16_t buttonCount;
};

struct FrameState {
    UINT closingMessage;         // "WORKBENCH CLOSING"
    UINT closingNoUpdateMessage; // "WORKBENCH CLOSING WITH NO UPDATE"
    UINT closeNowMessage;        // "WORKBENCH CLOSE NOW WITH NO UPDATE"
    bool messagesRegistered;
    bool ClosingInProgress;      // the frame closes its design windows without their own question
    bool CloseNowPending;        // close without asking
    bool SaveCancelled;          // the last Save was cancelled in its dialog
    bool hostSaveFailed;         // command 11 could not write the exchange file
    bool lastSaveFailed;         // the last Save could not write its file
    bool WheelWireframeActive;
    bool savedTrensaStyle;
    DWORD lastWheelTime;
    bool sizing;
    bool applicationActive;
    bool panesNeedRefresh;
    bool elevationPaneShown;
    bool elevationSliderVisible;
    int elevationSliderPosition;
    HWND children[kFrameChildSlots];   // by control id
    HWND sideTabs[2];
    HWND libraryTabs[7];
    HWND tooltips;
};
extern FrameState g_Frame;

// Puts the frame state to its start values (tests start each case from here).
void ResetFrameState();

// Creates the frame at (80, 75) with the screen less 160 by 150; null when it cannot be made.
HWND CreateFrameWindow(HINSTANCE instance, int screenWidth, int screenHeight);

LRESULT CALLBACK FrameClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The frame's MDI client, or null.
HWND FrameMdiClient();

// A button strip of class "ToolClass" made from a copy of the descriptor (its window data); null
// for a null descriptor or when it cannot be made.
HWND CreateToolWindow(const ToolWindowDescriptor* descriptor, int x, int y, int width, int height, int id,
                      HWND parent);

// Repaints (with erase) the frame's child of control id `id`; nothing when there is none.
void RepaintFrameChild(int id);

// Places the MDI client and the panes for the frame's client size.
void LayoutPanes();

// The information box about a display of 256 colours or fewer, when a design window shows one.
void WarnOfFewColours();

// The wheel over the design window: zooms by the delta (a notch is 120), switching the view to a
// wire frame until the timer finds the wheel still; outside it scrolls the library or palette
// pane under the cursor.
void HandleMouseWheel(HWND frame, int delta, POINT screenPoint);

// The new zoom of a wheel step from `zoom` (delta / 12, divided by the zoom's divisor), or `zoom`
// itself when the result would reach 0.01 or less or 10.01 or more.
float WheelZoom(float zoom, int delta);

// The frame's timer: half a second after the last wheel step, the rendering style comes back.
void HandleWheelTimer(HWND frame, DWORD now);

// The closing dialogue (WM_CLOSE and the end of a session): true when the frame may be destroyed.
bool RunClosingDialogue(HWND frame);

} // namespace workshop
