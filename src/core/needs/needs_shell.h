// What the design model asks of the application shell (shell module).
#pragma once
#include <windows.h>

#include <cstdint>

struct PlanObject;
struct SiSpwEvent;

// Clears the status bar's progress text and resets its animated dots; harmless when none shows.
void EndStatusProgress();
// Shows a progress text in the status bar, at most every 100 ms, followed by 0 to 5 dots that
// cycle while a long operation runs.
void ShowStatusProgress(const char* text);
// Empties the status bar.
void ClearStatusBar();
// Writes a text (already localised) into the status bar.
void SetStatusText(const char* text);
// Counts one step of a running final-quality render for its progress text; nothing otherwise.
void UpdateFinalRenderProgress();
// Shows the help line of a menu item in the status bar; -1 gives the idle help line back.
void ShowMenuHelp(int itemId);
// Keeps whether the plant bar shows (g_App.plantBarShown, plantBarForce) in the preferences.
void WritePlantBarSettings();

// The 3D view hands the keys and the pointer moves it receives to the frame, as the plan view does:
// the frame's key commands, and the tool buttons' hover that ends when the pointer leaves them.
void HandleKeyDown(WPARAM key, LPARAM flags);
void HandleKeyUp(WPARAM key, LPARAM flags);
void ClearToolHover();

// Drops the key messages waiting in the queue (a long frame must not replay keys typed meanwhile).
void FlushKeyMessages();
// True while the left, right or middle button is down.
bool GetMouseButtonState();
// The cursor's screen position as a loop polling GetMouseButtonState reads it (tests play both).
void GetPolledCursorPos(POINT* point);
// True while the right button is down; drops one pending right press and release of the 3D view.
bool IsRightButtonHeld();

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
// Centres the plan view on the design area at the current zoom: the view point goes to the area's
// corner, the window origin centres the area in the view, the scroll the user had (planScrollX
// and planScrollY) is applied again, and the view is repainted.
void ResetViewToDesign();
void SetView3DWindow(HWND view3D);
// The frame's off-screen context of the tools' live texts: a square bitmap of kFeedbackTextSize
// (core/app/app_state.h) a side, made with the frame; null while there is none.
HDC FeedbackTextDC();
// The 3D pane that holds the 3D view and its status bar.
HWND Pane3DWindow();
HWND MdiClientWindow();
HWND PaletteBarWindow();
HWND ElevationPaneWindow();
HWND LibraryBarWindow();
HWND AddonListWindow();
// The frame's tool-tip control, to which the library entries add their tools.
HWND ToolTipWindow();
// The content list at the frame's right (the library side panel), the library navigation pane
// over the library bar, and the colour ramp window; null while they do not exist.
HWND ContentListWindow();
HWND LibraryNavWindow();
HWND ColourRampWindow();
// True while the split view's navigation and style bars run along the 3D pane's bottom.
bool SplitViewLowerBarShown();

// The two buttons of the Landscape plan's plant-growth control in the frame's client area: the
// decreasing one on the left, the increasing one on the right; the growth bar lies between them.
void GetPlantGrowthButtonRects(RECT* decrease, RECT* increase);

// The snap pane's current button (null while the pane does not exist), and making another of its
// buttons current: it becomes the hovered button too, and both buttons repaint at once.
HWND CurrentSnapButton();
void SetCurrentSnapButton(HWND button);

// Removes the first pending left press, else right press, else left double-click, else key press
// from the thread's queue into `msg`; true when one was removed.
bool PeekMouseClick(MSG* msg);

// True while the 3D pane exists and shows.
bool Pane3DShown();

// Carries out a menu command of the frame (core/ids/command_ids.h) as if the user had chosen it,
// and returns when it is done; nothing without a frame.
void RunFrameCommand(int command);

// Makes the current plan view take up its design again (as on activation): the panes, menus and
// 3D view follow the design's state.
void ReactivatePlanView();

// After a tool's use, or always when `force` is set, makes the Select tool current again unless
// the current tool stays current after its use (the select family, dimensions, texts, tools that
// place item after item, roofs, decks, shapes); redraws the two tool buttons and ends the green
// tips. Nothing without a current tool button.
void RevertToSelectTool(int force);

// The program's cursor of the id (core/ids/cursor_ids.h), which the shell loads from its resources at
// start; null before. The plan's tools show it while they drag.
HCURSOR ProgramCursor(int cursorId);
// Frame `index` (0 to kBusyCursorCount - 1) of the animated busy cursor; null before the shell
// loaded it or for another index.
HCURSOR BusyCursorFrame(int index);

// The entry of the green tips that applies to the object, or -1 when none does: the plan marks the
// object being drawn while the tips show one for it.
int FindGreenTipForObject(const PlanObject* obj);

// For the plan's own drag loops, which poll the mouse instead of taking messages (the button
// state is GetMouseButtonState above): the cursor position in the logical coordinates of
// `window`'s device context (the elevation view's context while the design shows it), nothing
// without a current design or its settings.
void GetCursorPlanPoint(HWND window, POINT* point);

// Waits for the 3D mouse's next event (other messages are kept for later, a key going down ends
// the wait): true when it is a motion event, which fills `event`. False at once without an open
// device.
bool Is3DMouseMotionEvent(SiSpwEvent* event);

// Clears the plan view's own offset (the view and the design settings' copy). Nothing without a
// design with an active floor, settings and a plan view.
void ResetViewOffset();

// The status bar's readouts of a press: "Length:  " and the length (the idle line for 0); the
// width, depth and height parts joined by ", ", each left out when it rounds to 0 (the idle line
// when all three do).
void ShowLengthReadout(float length);
void ShowSizeReadout(float width, float depth, float height);
// "Angle:  " and the angle in degrees; kNoReadoutAngle gives the idle line. Width and depth of a
// marquee (display units) and their area; the idle line when both are 0.
constexpr float kNoReadoutAngle = 32000.0f;
void ShowAngleReadout(float angle);
void ShowAreaReadout(float width, float depth);
// Switches the content list to the page of tool category `next` (below 9; 1 changes nothing);
// category 0 also refreshes the property panel for the current selection. The callers store the
// category themselves; `previous` is not used.
void SwitchToolCategory(uint16_t previous, uint16_t next);
// Recomputes the selected segment of the active floor that the object-menu box and the segment
// commands act on; nothing while the paper-model view shows or without a plan view.
void UpdateSelectedSegmentInfo();
// The line-weight and pattern pane; null while it does not exist.
HWND PatternPaneWindow();
// The green tips of an object (or none): while the green tips tool is on, shows the tip of the
// object; while it is off, hides the tips window.
void UpdateGreenTips(const PlanObject* obj);
// "Diameter:  " and the diameter (metric designs in metres with two decimals and " m."); the
// idle line for 0.
void ShowDiameterReadout(float diameter);
// "View Distance:  " and the distance (inches); the idle line for 0.
void ShowViewDistanceReadout(float distance);

// For the plan's point-entry loop: PeekMouseClick, except that a TAB key press is removed and
// gives false (msg holds it), so the loop cycles the snap mode instead of ending; every pending
// client mouse message removed. The system's double-click time: core/win32/double_click.h.
bool PeekMouseClickExceptTab(MSG* msg);
void FlushMouseMessages();

// The information alert "ALERT_INFORM": the caption and text (already localised), OK and "Don't
// show this again". Returns 1 after OK; *showAgain becomes 0 when the user asked not to see the
// alert again, else 1. Callers show it only while their alert flag is 1 and then write the flags
// back with WriteAlertMessageSettings.
int ShowAlertInform(const char* caption, const char* text, uint8_t* showAgain);
// Writes every alert flag of the application into the "AlertMessages" section of the per-user
// preferences file (1 show, 0 not); nothing while the per-user folder is unknown.
void WriteAlertMessageSettings();

// Where a colour chooser opened by a pane goes: its right edge on the pane's left edge
// (g_App.colourDialogAnchor), lifted to stay above the work area's bottom. The chooser's hook,
// for CHOOSECOLORA::lpfnHook with CC_ENABLEHOOK.
UINT_PTR CALLBACK PlaceColorDialogHook(HWND chooser, UINT message, WPARAM wParam, LPARAM lParam);
