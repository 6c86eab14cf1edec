// The frame's own background: the theme bands behind the tab row, the tool row, the left column
// and the ends of the task bar, or the quick-start screen with its start button; the Landscape
// plan's plant-growth control beside its tool window; the design windows' titles; and the two
// hover texts the status bar shows for the panes and their entries.
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignSettings;

// Geometry of the quick-start screen: its two bands, the start-button picture and the button.
constexpr int kQuickStartTopBandHeight = 81;
constexpr int kQuickStartRoomBandHeight = 66;
constexpr int kQuickStartPictureWidth = 738;
constexpr POINT kStartButtonPictureOrigin = {907, 81};
constexpr RECT kStartButtonRect = {927, 121, 1006, 139};
constexpr long kStartButtonPicture = 11109;
constexpr long kStartButtonPressedPicture = 11110;
// Draws the quick-start screen's start button, pressed or not, at its place in the frame's client
// area, in its picture's own size; nothing when the picture is missing.
void DrawQuickStartButton(HDC dc, bool pressed);

// The plant-growth control of the Landscape plan: a picture at (f, 23) with three hot parts
// (minus, middle, plus) 20 pixels high, f depending on the Landscape tool window's width.
constexpr long kPlantGrowthPicture = 11000;
constexpr long kPlantGrowthHoverPicture = 11001;
struct PlantGrowthControl {
    POINT picture;
    RECT minus, middle, plus, whole;
};
PlantGrowthControl PlantGrowthControlGeometry();

// Paints the frame's background between BeginPaint and EndPaint; nothing without an update region.
void PaintFrame(HWND frame);
// What PaintFrame draws, into any context, for a client rectangle of the frame.
void PaintFrameBackground(HWND frame, HDC dc, const RECT& client);

// The frame's WM_MOUSEMOVE and WM_LBUTTONDOWN: the plant-growth control and the quick-start
// start button. True when the message was taken (the frame returns 0); false for default
// processing.
bool HandleFrameMouseMove(HWND frame, LPARAM lParam);
bool HandleFrameButtonDown(HWND frame, LPARAM lParam);

// Sets the title of the current design window by the settings' title mode: the file name, the
// file name and " (X-Y)", "X-Y" alone, or the working floor's name. A design without a file name,
// or with one over 244 characters, is "Untitled". 0 when nothing was done (no settings, plan view
// or current design, or a mode without a title).
int SetDesignWindowTitle(const DesignSettings* settings);

// The status-bar help's pseudo ids: -3 the hovered pane's text, -4 the hovered entry's text.
constexpr int kPaneHoverTextId = -3;
constexpr int kEntryHoverTextId = -4;
// Copy the stored hover text into `buffer` (256 characters) and return its length, for their own
// id; 0 for any other id or a null buffer. The first value is not used.
int GetPaneStatusText(int32_t unused, int id, char* buffer);
int GetEntryStatusText(int32_t unused, int id, char* buffer);

// A hook the library, panels, frame and commands call; it does nothing.
void NoOpHook(int32_t value);
