// The working-elevation slider pane and its arrow.
#include "shell/elevation_slider.h"

#include <commctrl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/command_walkers.h"
#include "core/edits/shared_attributes.h"
#include "core/ids/command_ids.h"
#include "core/ids/cursor_ids.h"
#include "core/needs/needs_elevation_view.h"
#include "core/needs/needs_images.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "core/win32/draw_utils.h"
#include "core/win32/message_box.h"
#include "core/win32/popup_menus.h"
#include "io/undo_ring.h"
#include "shell/design_guards.h"
#include "shell/frame_keys.h"
#include "shell/input_polling.h"
#include "shell/shell_windows.h"
#include "shell/tool_buttons.h"

// Shows an elevation as a level bar and a riding arrow, and turns a drag of that arrow into a new
// elevation. PositionElevationArrow reads a SharedElevation record into this one state, which the
// paint and text functions then draw from. A press on the pane or the arrow ends in
// DragElevationArrow, which polls the mouse until the button is up and passes the final position
// to ApplyElevationSliderDrop. The drop writes the working elevation or moves the selection,
// refreshes the views and stores an undo step. Positions count downwards from the pane's top,
// while elevations count upwards from position 22.
ElevationSliderState g_ElevationSlider = {kSliderZeroPosition, 22.0f, 1, 1, 0, 0, 0, 0};

namespace {

constexpr int kArrowId = 1;
constexpr int kArrowHalf = 9;
constexpr float kInchesPerFoot = 12.0f;
// The level bar: its columns from the pane's right edge, its margin at the pane's ends.
constexpr int kBarLeft = 17;
constexpr int kBarRight = 14;
constexpr int kBarMargin = 16;
constexpr COLORREF kSelectionBar = RGB(255, 128, 0);
constexpr COLORREF kTextShadow = RGB(192, 192, 192);
// The pane's pictures: its top and bottom ends and the scale between them.
constexpr int kEndHeight = 30;
constexpr int kScaleShorter = 55;

// Created once by PrepareArrowContext and shared by later arrows. It must outlive them, because it
// stays selected in the arrow's context.
HFONT g_arrowFont = nullptr;

DesignSettings* CurrentSettings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// Null settings count as imperial, so SliderPositionElevation then works in feet.
bool IsMetric(const DesignSettings* s) {
    return s && s->UnitSystem != kUnitSystemImperial;
}

// x + 0.5 cut toward zero.
int Near(float x) {
    // Rounds halves up for values from 0: 4.5 gives 5. Below zero the cut goes the other way, so
    // -1.2 gives 0.
    return static_cast<int>(x + 0.5f);
}

// Pixels per position: a pane 680 high gives 680 / 34 = 20. A null pane gives 0.
float StepOf(HWND pane) {
    RECT client = {};
    if (pane) {
        GetClientRect(pane, &client);
    }
    return client.bottom / kElevationSliderSteps;
}

// The cursor's height in the pane, as the polled input sees it.
int CursorYIn(HWND pane) {
    POINT at = {};
    GetPolledCursorPos(&at);
    ScreenToClient(pane, &at);
    return at.y;
}

// Gives 0 while no pane window is recorded, and ElevationArrowTop then returns -9.
int PaneHeight() {
    RECT client = {};
    if (g_Windows.elevationPaneWindow) {
        GetClientRect(g_Windows.elevationPaneWindow, &client);
    }
    return client.bottom;
}

// The arrow keeps x 0 and its fixed size, so only its top ever changes; the z-order stays as
// CreateArrow set it.
void MoveArrowTo(HWND arrow, int top) {
    SetWindowPos(arrow, nullptr, 0, top, kElevationArrowWidth, kElevationArrowHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void RepaintNow(HWND window, UINT extra = 0) {
    if (window) {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | extra);
    }
}

} // namespace

void FillSliderGradient(HDC dc, int height) {
    FillGradientRect(dc, 0, 0, kElevationArrowWidth, height, 0, 0, kElevationArrowWidth, 0,
                     LightThemeVariant(g_App.themeColor1), LightThemeVariant(g_App.themeColor2), 255, 255);
}

void DrawSliderPicture(HDC dc, const char* name, int x, int y, int width, int height) {
    char path[MAX_PATH];
    if (!g_App.programFolder ||
        snprintf(path, sizeof path, "%s\\QuarnSys\\%s", g_App.programFolder, name) >= static_cast<int>(sizeof path)) {
        return;
    }
    if (width > 0) {
        DrawImageFileKeepAspect(dc, x, y, width, height, path, 0, 1);
    } else {
        DrawImageFile(dc, x, y, path, 0, 1);
    }
}

// A tool of the frame's tip control: the window itself, or a rectangle of it, with its text.
void SetSliderTip(HWND window, const RECT* rect, const char* text, bool add) {
    if (!g_Windows.toolTipWindow || !window) {
        return;
    }
    TOOLINFOA tip = {};
    tip.cbSize = sizeof tip;
    tip.hwnd = window;
    tip.hinst = g_App.programInstance;
    tip.lpszText = const_cast<char*>(text);
    // The tip control finds a tool by its window and uId, so an update must use the same form as
    // the call that added it: uId 0 for a rectangle, the window handle for a whole window.
    // TTF_SUBCLASS lets the control watch the mouse messages itself.
    if (rect) {
        tip.uFlags = TTF_SUBCLASS;
        tip.uId = 0;
        tip.rect = *rect;
    } else {
        tip.uFlags = TTF_SUBCLASS | TTF_IDISHWND;
        tip.uId = reinterpret_cast<UINT_PTR>(window);
    }
    SendMessageA(g_Windows.toolTipWindow, add ? TTM_ADDTOOLA : TTM_SETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&tip));
}

void PaintSliderScale(HDC dc, int height) {
    FillSliderGradient(dc, height);
    DrawSliderPicture(dc, "11097.PNG", 0, 0, 0, 0);
    // In a pane 680 high the scale's box is 625 high and runs from 30 to 655, while the bottom end
    // starts at 650. The bottom end is drawn last so that it lies over those 5 shared pixels.
    DrawSliderPicture(dc, "11099.PNG", 0, kEndHeight, kElevationArrowWidth, height - kScaleShorter);
    DrawSliderPicture(dc, "11098.PNG", 0, height - kEndHeight, 0, 0);
}

namespace {

void PaintPane(HWND pane) {
    if (!GetUpdateRect(pane, nullptr, FALSE)) {
        return;
    }
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(pane, &paint);
    RECT client;
    GetClientRect(pane, &client);
    const float step = client.bottom / kElevationSliderSteps;
    PaintSliderScale(dc, client.bottom);
    const ElevationSliderState& slider = g_ElevationSlider;
    // With several elevations there is no single level to show, so the bar is left out.
    if (slider.single) {
        // The bar runs from the shown level down to 16 pixels above the pane's bottom. In a pane
        // 680 high, position 12 (ten feet up) gives a top of 12 * 20 = 240 and a bar from 240 to
        // 664. An elevation that is not whole uses `fraction` instead.
        int top = client.top + Near((slider.whole ? slider.position : slider.fraction) * step);
        if (slider.aboveRange) {
            top = client.top + kBarMargin;
        } else if (slider.belowRange) {
            // Top and bottom are now equal, so FillRect has an empty rectangle and no bar appears.
            top = client.bottom - kBarMargin;
        }
        const RECT bar = {client.right - kBarLeft, top, client.right - kBarRight, client.bottom - kBarMargin};
        HBRUSH brush = CreateSolidBrush(slider.showsWorking ? RGB(255, 255, 255) : kSelectionBar);
        // If the brush could not be created, a stock brush is used; stock objects need no
        // deletion, so only the created brush is deleted.
        FillRect(dc, &bar, brush ? brush : static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        if (brush) {
            DeleteObject(brush);
        }
    }
    EndPaint(pane, &paint);
    // The tips are renewed with each paint, so text and rectangle follow the state and the pane's
    // size without a separate update.
    DesignSettings* s = CurrentSettings();
    if (s) {
        char text[128];
        FormatElevationSliderReadout(s, &s->WorkingElevationShown, text, sizeof text);
        SetSliderTip(pane, &client, text, false);
        if (HWND arrow = GetDlgItem(pane, kArrowId)) {
            SetSliderTip(arrow, nullptr, text, false);
        }
    }
}

void PaintArrow(HWND arrow) {
    if (!GetUpdateRect(arrow, nullptr, FALSE)) {
        return;
    }
    PAINTSTRUCT paint;
    // The returned context is not used for drawing, but BeginPaint is still needed to validate the
    // window; otherwise WM_PAINT would keep coming.
    BeginPaint(arrow, &paint);
    // The arrow's own context keeps its font and alignment.
    HDC dc = GetDC(arrow);
    RECT client;
    GetClientRect(arrow, &client);
    FillSliderGradient(dc, client.bottom);
    DrawSliderPicture(dc, "14050.PNG", 0, 0, 0, 0);
    if (const DesignSettings* s = CurrentSettings()) {
        char text[32];
        FormatElevationArrowText(s, text, sizeof text);
        const int length = static_cast<int>(strlen(text));
        // The grey copy goes one pixel lower and is drawn first, so the black text lies on top of
        // its shadow.
        SetTextColor(dc, kTextShadow);
        // TA_UPDATECP, set in PrepareArrowContext, makes TextOutA ignore its own coordinates and
        // write at the current position. MoveToEx therefore places each copy, centred on the
        // arrow's middle.
        MoveToEx(dc, kElevationArrowWidth / 2, 3, nullptr);
        TextOutA(dc, 0, 0, text, length);
        SetTextColor(dc, RGB(0, 0, 0));
        MoveToEx(dc, kElevationArrowWidth / 2, 2, nullptr);
        TextOutA(dc, 0, 0, text, length);
    }
    ReleaseDC(arrow, dc);
    EndPaint(arrow, &paint);
}

// Runs during the arrow's WM_CREATE, before CreateWindowExA returns to CreateArrow, so it works on
// the handle passed in and not on g_Windows.elevationSliderWindow.
void PrepareArrowContext(HWND arrow) {
    if (!g_arrowFont) {
        g_arrowFont = CreateFontA(-12, 0, 0, 0, FW_DONTCARE, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 52, "Arial");
    }
    HDC dc = GetDC(arrow);
    if (g_arrowFont) {
        SelectObject(dc, g_arrowFont);
    }
    SetBkMode(dc, TRANSPARENT);
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    SetTextColor(dc, RGB(0, 0, 0));
    SetTextAlign(dc, TA_CENTER | TA_TOP | TA_UPDATECP);
    ReleaseDC(arrow, dc);
}

void CreateArrow(HWND pane) {
    const int top = ElevationArrowTop(static_cast<float>(g_ElevationSlider.position), PaneHeight());
    // Created without WS_VISIBLE, so the arrow is given its tip and raised before it appears. The
    // child id is what GetDlgItem looks for in PaintPane and PressElevationSlider.
    HWND arrow = CreateWindowExA(0, "ElevationArrowClass", "", WS_CHILD, 0, top, kElevationArrowWidth,
                                 kElevationArrowHeight, pane, reinterpret_cast<HMENU>(kArrowId),
                                 g_App.programInstance, nullptr);
    g_Windows.elevationSliderWindow = arrow;
    if (!arrow) {
        return;
    }
    SetSliderTip(arrow, nullptr, GetLocalizedString("Elevation Slider"), true);
    SetWindowPos(arrow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ShowWindow(arrow, SW_SHOWNA);
    UpdateWindow(arrow);
    RECT client;
    GetClientRect(pane, &client);
    // Registers the pane as a rectangle tool; PaintPane later replaces this text through the same
    // window and id.
    SetSliderTip(pane, &client, "3", true);
}

// The elevation dialogs' menu: the working elevation's when the slider shows it, else the
// selection's elevation and the float toggle.
void ShowSliderMenu(HWND window) {
    HMENU menu = CreatePopupMenu();
    if (!menu) {
        return;
    }
    if (g_ElevationSlider.showsWorking) {
        AppendMenuA(menu, MF_STRING, IDM_DESIGN_SET_WORKING_ELEVATION, GetLocalizedString("Set Working Elevation..."));
    } else {
        AppendMenuA(menu, MF_STRING, IDM_EDIT_SET_OBJECT_ELEVATION, GetLocalizedString("Set Elevation..."));
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(menu, MF_STRING, IDM_EDIT_FLOAT_OBJECT_ABOVE_TOPOGRAPHY,
                    GetLocalizedString("Float Above Topography"));
    }
    POINT at;
    GetCursorPos(&at);
    // TPM_RETURNCMD hands the choice back instead of posting it, and a dismissed menu gives 0. The
    // menu can thus be destroyed before the frame runs the command.
    const int command = TrackButtonPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y,
                                             g_Windows.frameWindow ? g_Windows.frameWindow : window, nullptr);
    DestroyMenu(menu);
    if (command > 0 && g_Windows.frameWindow) {
        SendMessageA(g_Windows.frameWindow, WM_COMMAND, command, 0);
    }
}

// Rounds to the nearest position and holds it within 2 to 32. With a step of 20, y 100 gives
// position 5, which is +17, while y 0 gives 2 and y 679 gives 32. The step must not be 0.
int32_t PositionUnder(int y, float step) {
    int32_t p = Near(y / step);
    return p < kSliderTopPosition ? kSliderTopPosition : (p > kSliderBottomPosition ? kSliderBottomPosition : p);
}

// The slider shows the record anew, the views and the property panel follow.
void ShowNewRecord(DesignSettings* s) {
    // Callers have already found settings through the current document, so it is not tested again.
    Document* doc = g_App.currentDocument;
    RefreshWorkingElevation(s, doc->firstLayer);
    UpdatePropertyPanel(1);
    g_App.view3DFrameStale = 1;
    RepaintNow(g_Windows.view3DWindow);
    RedrawDesignViews();
}

} // namespace

// Subtracts half the arrow's height to put its middle on the step: position 22 in a pane 680 high
// gives 440 - 9 = 431.
int ElevationArrowTop(float position, int paneHeight) {
    return Near(position * (paneHeight / kElevationSliderSteps)) - kArrowHalf;
}

// Position 12 is ten units up: 10 * 12 = 120 inches in an imperial design, or ten metres turned
// into inches in a metric one.
float SliderPositionElevation(int32_t position, const DesignSettings* s) {
    const float e = static_cast<float>(kSliderZeroPosition - position);
    return IsMetric(s) ? MetresToInches(e) : e * kInchesPerFoot;
}

void FormatElevationArrowText(const DesignSettings* s, char* text, size_t size) {
    // During a drag a number is shown even for several elevations, because DragElevationArrow puts
    // the position under the mouse into the state while the arrow repaints. Position 32 reads -10,
    // with the foot mark in imperial designs.
    if (g_ElevationSlider.single || g_ElevationSlider.dragging) {
        snprintf(text, size, "%ld%s", static_cast<long>(kSliderZeroPosition - g_ElevationSlider.position),
                 s && s->UnitSystem == kUnitSystemImperial ? "'" : "");
    } else {
        snprintf(text, size, "+-");
    }
}

void FormatElevationSliderReadout(const DesignSettings* s, const SharedElevation* record, char* text, size_t size) {
    if (!g_ElevationSlider.single) {
        snprintf(text, size, "%s", GetLocalizedString("Multiple Elevations"));
        return;
    }
    char length[64] = "";
    const bool working = g_ElevationSlider.showsWorking != 0;
    // The settings are read only when the working elevation is shown; otherwise the record
    // supplies the value, and a null record reads as 0.
    FormatLength(working ? s->WorkingElevation : (record ? record->value : 0.0f), length);
    snprintf(text, size, "%s%s", GetLocalizedString(working ? "Working Elevation: " : "Elevation: "), length);
}

// Returns 0 and changes nothing when the record, a window or the settings are absent, else 1. When
// the record has neither `first` nor `same` set, the arrow keeps its place and its text becomes
// "+-".
int PositionElevationArrow(const SharedElevation* record) {
    HWND pane = g_Windows.elevationPaneWindow;
    HWND arrow = g_Windows.elevationSliderWindow;
    const DesignSettings* s = CurrentSettings();
    if (!record || !pane || !arrow || !s) {
        return 0;
    }
    ElevationSliderState& slider = g_ElevationSlider;
    // Cleared together, so no flag of the previous record survives when the new one sets fewer of
    // them.
    slider.belowRange = slider.aboveRange = slider.single = slider.showsWorking = 0;
    if (record->first || record->same) {
        slider.single = 1;
        slider.showsWorking = record->first;
        float v = record->value;
        if (IsMetric(s)) {
            // Twelve to the metre, so that v / 12 counts metres as it counts feet.
            v = InchesToMetres(v) * kInchesPerFoot;
        }
        // The cast cuts toward zero, so both parts keep the sign: 30 inches gives w 2 and f 0.5,
        // -30 inches gives w -2 and f -0.5.
        const int32_t w = static_cast<int32_t>(v / kInchesPerFoot);
        float f = v / kInchesPerFoot - static_cast<float>(w);
        // Converting inches to metres leaves a small rounding rest; a rest under a hundredth of a
        // metre counts as whole. Imperial values must be exact.
        if (IsMetric(s) && f > -0.01f && f < 0.01f) {
            f = 0.0f;
        }
        RECT client;
        GetClientRect(pane, &client);
        if (f == 0.0f) {
            slider.whole = 1;
            slider.position = kSliderZeroPosition - w;
            MoveArrowTo(arrow, ElevationArrowTop(static_cast<float>(slider.position), client.bottom));
            ShowWindow(arrow, SW_SHOWNA);
            RepaintNow(arrow);
        } else {
            slider.whole = 0;
            // For 30 inches this is 22 - 2.5 = 19.5. The arrow rests only on whole positions, so
            // it is hidden and the bar alone shows the level.
            slider.fraction = kSliderZeroPosition - v / kInchesPerFoot;
            ShowWindow(arrow, SW_HIDE);
        }
        // The range test uses the whole part only. In a pane 680 high, w -12 gives y 671, beyond
        // the limit of 662, and w 22 gives y -9, above the top. Elevations a little outside the
        // draggable positions 2 to 32 therefore still show in place.
        const int y = ElevationArrowTop(static_cast<float>(kSliderZeroPosition - w), client.bottom);
        if (y > client.bottom - kElevationArrowHeight) {
            slider.belowRange = 1;
            MoveArrowTo(arrow, client.bottom - kElevationArrowHeight);
            RepaintNow(arrow);
        } else if (y < client.top) {
            slider.aboveRange = 1;
            MoveArrowTo(arrow, client.top);
            RepaintNow(arrow);
        }
    }
    RepaintNow(pane, RDW_ERASE);
    RepaintNow(arrow);
    return 1;
}

void ApplyElevationSliderDrop(int32_t position) {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = CurrentSettings();
    if (!doc || !s) {
        return;
    }
    g_ElevationSlider.position = position;
    const float inches = SliderPositionElevation(position, s);
    // Refers into the settings, so its flags must be read before ShowNewRecord refreshes the
    // record.
    const SharedElevation& record = s->WorkingElevationShown;
    if (record.first) {
        s->WorkingElevation = inches;
    } else {
        // Kept in feet in both unit systems and set before the update walk starts. Position 17 is
        // 5 units up: 5.0 in an imperial design, about 16.4 in a metric one.
        g_App.elevationAmount = inches / kInchesPerFoot;
        bool apply = record.same != 0;
        if (!apply) {
            // Only a selection with differing elevations gets the question, since the move would
            // flatten them to one. MB_TASKMODAL disables the thread's top-level windows while it
            // is open, as no owner is given.
            apply = ShowMessageBox(nullptr,
                                   GetLocalizedString("This new elevation setting will be applied to all objects "
                                                      "that are currently selected.  Are you sure you want to move "
                                                      "all selected objects to this new elevation?"),
                                   g_App.programCaption, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES;
            if (!apply && g_Windows.elevationSliderWindow) {
                ShowWindow(g_Windows.elevationSliderWindow, SW_HIDE);
            }
        }
        if (apply) {
            ApplyKindUpdateToAllFloors(doc->firstLayer, kSetElevationUpdate, s);
        }
    }
    ShowNewRecord(s);
    StoreUndoState(GetLocalizedString("Elevation Slider"));
}

// Runs its own polling loop and returns only after the button is up and the drop is applied.
// Meanwhile `cur` holds the position under the mouse, and slider.position keeps the old one for
// the pane's bar.
void DragElevationArrow(HWND arrow) {
    HWND pane = arrow ? GetParent(arrow) : nullptr;
    if (!arrow || !pane || !g_App.currentDocument || DesignHeldByAnotherProgram() || !CurrentSettings()) {
        return;
    }
    ElevationSliderState& slider = g_ElevationSlider;
    slider.belowRange = slider.aboveRange = 0;
    float step = StepOf(pane);
    // A step of at least one pixel keeps the division in PositionUnder away from zero when the
    // pane has no height.
    step = step < 1.0f ? 1.0f : step;
    const int32_t start = slider.position;
    int32_t cur = start;
    HCURSOR finger = g_Windows.cursors[kCursorFinger];
    HCURSOR previous = finger ? SetCursor(finger) : nullptr;
    int lastY = -5;
    while (GetMouseButtonState()) {
        slider.dragging = 1;
        const int y = CursorYIn(pane);
        if (y == lastY) {
            // The mouse has not moved, so the loop gives up its time slice instead of spinning.
            Sleep(1);
            continue;
        }
        // The arrow stays until the mouse is more than half a step away. With a step of 20 and
        // position 10 at y 200, y 209 changes nothing and y 211 moves to position 11.
        if (std::abs(y - Near(cur * step)) > step / 2.0f) {
            const int32_t p = PositionUnder(y, step);
            if (p != cur) {
                MoveArrowTo(arrow, Near(p * step) - kArrowHalf);
                // Repaints the strip the arrow has just uncovered, while slider.position still
                // holds the old level.
                UpdateWindow(pane);
                // The arrow's number follows the mouse; the pane keeps the old level meanwhile.
                slider.position = p;
                // The arrow may be hidden, as it is for an elevation that is not whole, and is
                // shown once it reaches a new position.
                if (!IsWindowVisible(arrow)) {
                    ShowWindow(arrow, SW_SHOWNA);
                }
                RepaintNow(arrow);
                slider.position = start;
                cur = p;
            }
        }
        lastY = y;
    }
    slider.dragging = 0;
    // `previous` holds a cursor only if the finger was set; SetCursor with null would take the
    // pointer off the screen.
    if (finger) {
        SetCursor(previous);
    }
    ApplyElevationSliderDrop(cur);
}

void PressElevationSlider(HWND pane) {
    if (DesignHeldByAnotherProgram()) {
        return;
    }
    HWND arrow = GetDlgItem(pane, kArrowId);
    if (!arrow) {
        return;
    }
    const float step = StepOf(pane);
    // Only the window moves here. The state keeps its old position, so the first pass of the drag
    // sees the distance to the mouse and takes over the new one.
    MoveArrowTo(arrow, Near(PositionUnder(CursorYIn(pane), step) * step) - kArrowHalf);
    DragElevationArrow(arrow);
}

LRESULT CALLBACK ElevationSliderWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // Creating the pane creates its arrow too, so both exist once the pane's own creation returns.
    case WM_CREATE: CreateArrow(window); return 0;
    case WM_PAINT: PaintPane(window); return 0;
    case WM_KEYDOWN: HandleKeyDown(wParam, lParam); return 0;
    case WM_MOUSEMOVE: ClearToolHover(); return 0;
    case WM_LBUTTONDOWN: PressElevationSlider(window); return 0;
    case WM_RBUTTONDOWN:
        if (!DesignHeldByAnotherProgram()) {
            ShowSliderMenu(window);
        }
        return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK ElevationArrowClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: PrepareArrowContext(window); return 0;
    case WM_PAINT: PaintArrow(window); return 0;
    // PaintArrow fills the whole arrow with the gradient, so a separate erase would only flicker
    // during a drag.
    case WM_ERASEBKGND: return 1;
    case WM_KEYDOWN: HandleKeyDown(wParam, lParam); return 0;
    case WM_LBUTTONDOWN: DragElevationArrow(window); return 0;
    case WM_RBUTTONDOWN: ShowSliderMenu(window); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}
