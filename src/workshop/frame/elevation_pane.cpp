// The elevation slider pane and its arrow: the scale, the arrow's placement for the selection or
// the working elevation, the drag that moves them, and the step-unit menu.
#include "workshop/frame/elevation_pane.h"

#include <commctrl.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/win32/draw_utils.h"
#include "core/win32/message_box.h"
#include "core/win32/popup_menus.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/edit/elevation_moves.h"
#include "workshop/files/undo_ring.h"
#include "workshop/frame/pane_pictures.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/operations.h"
#include "workshop/model/selection.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

// Draws a vertical elevation scale with a movable arrow and turns drags on it into elevation
// changes. Both window procedures share g_Slider and g_Dragging: a press captures the mouse, moves
// shift arrowIndex, and the release hands that index to ApplySliderIndex. That method changes the
// working elevation or the selected shapes, and the refresh it asks for leads back to
// UpdateElevationPane, which settles whether the arrow or just a bar is shown. Positions are scale
// indices counted downward, with 22 at zero, and become pixels through the pane's current height.
ElevationSlider g_Slider = {};

namespace {

// The pane's height is cut into 34 steps, so the usable indices 2 to 32 leave two steps free at
// each end.
constexpr float kTickDivisions = 34.0f;
// Half of the tick divisions: label i stands at index 2 * (i + 1), and its value 20 - 2 * i is
// what StepsAtIndex gives there. Change these constants together or the numbers leave their ticks.
constexpr float kLabelDivisions = 17.0f;
constexpr int kLabels = 16;
constexpr int kTicks = 31;
constexpr int kArrowX = 5;
constexpr int kArrowWidth = 24;
constexpr int kArrowHeight = 13;
// Taken off the step's pixel position so that the middle of the 13 pixel arrow, not its top, lies
// on the tick.
constexpr int kArrowHalfHeight = 6;
// Also the number of stored elevation units in one foot or decimetre step; an inch step is one
// unit.
constexpr float kStepsPerFoot = 12.0f;
constexpr COLORREF kTickLight = RGB(131, 131, 131);
constexpr COLORREF kTickDark = RGB(79, 79, 79);
constexpr COLORREF kBarOffScale = RGB(50, 50, 50);

// The menu item that toggles the working elevation's use by the drawing tools.
constexpr int kEnableWorkingElevation = 2000;

// True from the press until EndDrag; it also keeps a release from being applied twice.
bool g_Dragging = false;

// x + 0.5 cut toward zero, so that a negative value goes toward zero.
int NearestInt(float x) {
    return static_cast<int>(x + 0.5f);
}

// The height of one step in pixels, read afresh on each call because the pane is resized with the
// frame. A pane 680 pixels high gives 20.
float TickOf(HWND pane) {
    RECT r;
    GetClientRect(pane, &r);
    return r.bottom / kTickDivisions;
}

// The mark of the step unit after a value: inches and feet carry theirs, metric units none.
const char* UnitMark(int16_t unit) {
    return unit == kStepInches ? "\"" : (unit == kStepFeet ? "'" : "");
}

const char* MetricUnitText(int16_t unit) {
    return unit == kStepCentimetres ? "cm" : (unit == kStepDecimetres ? "dm" : (unit == kStepMetres ? "m" : ""));
}

void DrawNamedPicture(HDC dc, const char* name, int x, int y) {
    DrawPanePicture(dc, name, x, y);
}

// Selects the font and text colours into the caller's device context and returns the font, which
// the window keeps in its extra bytes at offset 0 and deletes in WM_DESTROY. Both window classes
// therefore need room there for a pointer.
HFONT MakePaneFont(HDC dc) {
    HFONT font = CreateFontA(-9, 0, 0, 0, FW_DONTCARE, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, 52, "Arial");
    if (font) {
        SelectObject(dc, font);
    }
    SetBkMode(dc, TRANSPARENT);
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    return font;
}

void TextAt(HDC dc, int x, int y, const char* text) {
    // Setting TA_CENTER alone also switches off TA_UPDATECP, which the pane sets at creation; with
    // it on, TextOutA would ignore x and y and write at the current position.
    const UINT kept = SetTextAlign(dc, TA_CENTER);
    TextOutA(dc, x, y, text, static_cast<int>(strlen(text)));
    SetTextAlign(dc, kept);
}

// Shows the arrow at an index without activating it. The index is not limited here: with steps of
// 20 pixels index 22 gives y = 434, while index -3 gives a negative y and the arrow lies above the
// pane's visible area.
void MoveArrow(int32_t index) {
    if (!g_Slider.pane || !g_Slider.arrow) {
        return;
    }
    const int y = NearestInt(index * TickOf(g_Slider.pane)) - kArrowHalfHeight;
    SetWindowPos(g_Slider.arrow, nullptr, kArrowX, y, kArrowWidth, kArrowHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(g_Slider.arrow, SW_SHOWNA);
    InvalidateRect(g_Slider.arrow, nullptr, FALSE);
}

void HideArrow() {
    if (g_Slider.arrow) {
        ShowWindow(g_Slider.arrow, SW_HIDE);
    }
}

// Paints at once rather than at the next idle moment, so the bar keeps up with the arrow during a
// drag.
void RepaintPane() {
    if (g_Slider.pane) {
        RedrawWindow(g_Slider.pane, nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    }
}

// Each tick is a light line under a dark one. The two pens are made once for all the ticks: a pen
// made for each of the sixty-odd lines cost more than the drawing.
void DrawTicks(HDC dc, float tick) {
    HPEN light = CreatePen(PS_SOLID, 1, kTickLight);
    HPEN dark = CreatePen(PS_SOLID, 1, kTickDark);
    if (!light || !dark) {
        DeleteObject(light);
        DeleteObject(dark);
        return;
    }
    HGDIOBJ kept = SelectObject(dc, light);
    for (int s = 1; s <= kTicks; s++) {
        // s + 1 runs from 2 to 32, the same indices the arrow can be dragged to.
        const int y = NearestInt((s + 1) * tick);
        const POINT lightLine[2] = {{3, y}, {0, y}};
        const POINT darkLine[2] = {{3, y - 1}, {0, y - 1}};
        SelectObject(dc, light);
        Polyline(dc, lightLine, 2);
        SelectObject(dc, dark);
        Polyline(dc, darkLine, 2);
    }
    // The earlier pen goes back first, since a pen still selected into a device context must not
    // be deleted.
    SelectObject(dc, kept);
    DeleteObject(light);
    DeleteObject(dark);
}

// Paints from back to front: background, bar, the value of an elevation past the end, then labels
// and ticks over them.
void PaintScale(HWND pane, HDC dc) {
    RECT r;
    GetClientRect(pane, &r);
    const float t = r.bottom / kTickDivisions;
    const float l = r.bottom / kLabelDivisions;
    const int16_t unit = g_Workshop.elevationIncrement;
    if (!StretchPanePicture(dc, "SLIDER_BACK", 0, 0, r.right, r.bottom)) {
        FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    }
    // While the elevation lies between steps arrowIndex is out of date, so the bar takes its top
    // from the fractional position instead.
    const float barIndex = g_Slider.arrowOnScale ? static_cast<float>(g_Slider.arrowIndex) : g_Slider.offScalePosition;
    const int barTop = NearestInt(t * barIndex);
    if (g_Slider.active) {
        // In working mode the bar shows just while the working elevation is enabled; for a
        // selection it is drawn whenever the pane is active.
        const bool filled = !g_Slider.workingMode || g_Workshop.workingElevationEnabled;
        const COLORREF colour = g_Slider.workingMode ? RGB(255, 255, 255)
                                                     : (g_Slider.arrowOnScale ? RGB(0, 0, 0) : kBarOffScale);
        if (filled) {
            // The bar reaches from the elevation down to the bottom of the pane. A top above the
            // pane is cut to 0, so a very high elevation fills the full height.
            RECT bar = {1, barTop < 0 ? 0 : barTop, 4, r.bottom};
            HBRUSH brush = CreateSolidBrush(colour);
            FillRect(dc, &bar, brush);
            DeleteObject(brush);
        }
    }
    char text[32];
    // UpdateElevationPane does not limit the index. 25 steps up give index -3 and a negative
    // barTop, so "25" is written at the top; indices above 34 lie past the bottom edge.
    if (g_Slider.active && g_Slider.arrowOnScale && (barTop < 0 || barTop > r.bottom)) {
        // The elevation lies beyond the scale: its value stands at the end it passed.
        snprintf(text, sizeof text, "%ld%s", static_cast<long>(StepsAtIndex(g_Slider.arrowIndex)), UnitMark(unit));
        if (barTop < 0) {
            DrawNamedPicture(dc, g_Slider.workingMode && g_Workshop.workingElevationEnabled ? "ELEV_UP_RANGE"
                                                                                              : "ELEV_UP_RANGE_B",
                             0, 0);
            TextAt(dc, 19, 1, text);
            TextAt(dc, 19, 9, MetricUnitText(unit));
        } else {
            DrawNamedPicture(dc, "ELEV_DOWN_RANGE", 0, r.bottom - 14);
            TextAt(dc, 18, r.bottom - 10, text);
            TextAt(dc, 19, r.bottom - 18, MetricUnitText(unit));
        }
    }
    for (int i = 0; i < kLabels; i++) {
        snprintf(text, sizeof text, "%ld%s", static_cast<long>(20 - 2 * i), UnitMark(unit));
        TextAt(dc, 14, NearestInt((i + 1) * l) - 6, text);
    }
    DrawTicks(dc, t);
}

// The number on the arrow comes from arrowIndex, so during a drag it shows the step that a release
// would apply. Without its picture the arrow is a plain framed box.
void PaintArrow(HWND arrow, HDC dc) {
    RECT r;
    GetClientRect(arrow, &r);
    if (!DrawPanePicture(dc, "SLIDER", 0, 0)) {
        FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
        FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    char text[32];
    snprintf(text, sizeof text, "%ld%s", static_cast<long>(StepsAtIndex(g_Slider.arrowIndex)),
             UnitMark(g_Workshop.elevationIncrement));
    TextAt(dc, 14, 1, text);
}

// The right press's menu of step units (and of the working elevation in working mode).
void ShowUnitMenu(HWND window) {
    HMENU menu = CreatePopupMenu();
    if (!menu) {
        return;
    }
    if (g_Slider.workingMode) {
        AppendMenuA(menu, MF_STRING, IDM_WS_WORKING_ELEVATION, GetLocalizedString("Set Working Elevation..."));
        AppendMenuA(menu, MF_STRING | (g_Workshop.workingElevationEnabled ? MF_CHECKED : 0), kEnableWorkingElevation,
                    GetLocalizedString("Enable Working Elevation"));
    } else {
        AppendMenuA(menu, MF_STRING, IDM_WS_SET_ELEVATION, GetLocalizedString("Set Elevation..."));
    }
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    struct Item {
        int16_t unit;
        const char* text;
    };
    static const Item kMetric[] = {
        {kStepCentimetres, "CM Increments"}, {kStepDecimetres, "DM Increments"}, {kStepMetres, "Meter Increments"}};
    static const Item kImperial[] = {{kStepInches, "Inch Increments"}, {kStepFeet, "Foot Increments"}};
    const Item* items = g_Workshop.UseMetricUnits ? kMetric : kImperial;
    const int count = g_Workshop.UseMetricUnits ? 3 : 2;
    for (int i = 0; i < count; i++) {
        // The step unit's own value serves as the command id, so the choice can be passed straight
        // to ChooseElevationUnit.
        AppendMenuA(menu, MF_STRING | (items[i].unit == g_Workshop.elevationIncrement ? MF_CHECKED : 0), items[i].unit,
                    GetLocalizedString(items[i].text));
    }
    POINT at;
    GetCursorPos(&at);
    // TPM_RETURNCMD makes the call return the chosen id instead of posting a command, and 0 when
    // the menu is dismissed; 0 matches none of the branches below.
    const int chosen = TrackButtonPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y,
                                            g_Workshop.frameWindow ? g_Workshop.frameWindow : window, nullptr);
    DestroyMenu(menu);
    if (chosen >= kStepInches && chosen <= kStepMetres) {
        ChooseElevationUnit(static_cast<int16_t>(chosen));
    } else if (chosen == kEnableWorkingElevation) {
        g_Workshop.workingElevationEnabled = g_Workshop.workingElevationEnabled ? 0 : 1;
        if (g_Workshop.frameWindow) {
            RedrawWindow(g_Workshop.frameWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
        }
    } else if (chosen && g_Workshop.frameWindow) {
        // The remaining ids are the frame's own commands, which open through its usual command
        // handling.
        SendMessageA(g_Workshop.frameWindow, WM_COMMAND, chosen, 0);
    }
}

// The drag follows the mouse while the pane holds the capture; the release applies the index.
void StartDrag(HWND window) {
    g_Dragging = true;
    // With the capture held, moves and the release reach this window even when the mouse leaves
    // it.
    SetCapture(window);
}

// Moves the arrow and bar while dragging but leaves the design alone; that waits for EndDrag.
void FollowDrag(HWND window, LPARAM lParam) {
    // The casts to short keep the sign: with the capture held, a mouse above or left of the window
    // reports negative coordinates.
    POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    // A drag begun on the arrow reports positions relative to the arrow, which itself moves, so
    // they are converted to the pane. For a drag begun on the pane this changes nothing.
    MapWindowPoints(window, g_Slider.pane, &at, 1);
    const int32_t index = SliderIndexAt(at.y, TickOf(g_Slider.pane));
    // Several pixels share one index, so the repaint is skipped until the mouse reaches another
    // step.
    if (index != g_Slider.arrowIndex) {
        g_Slider.arrowIndex = index;
        g_Slider.arrowOnScale = true;
        MoveArrow(index);
        RepaintPane();
    }
}

void EndDrag() {
    if (!g_Dragging) {
        return;
    }
    // Cleared before ReleaseCapture, because that call sends WM_CAPTURECHANGED at once and so
    // enters EndDrag again. The second entry finds the flag down and returns, and the index is
    // applied once.
    g_Dragging = false;
    ReleaseCapture();
    ApplySliderIndex(g_Slider.arrowIndex);
}

// Messages the pane and the arrow handle alike.
bool HandleSharedMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOUSEMOVE:
        if (g_Dragging && g_Slider.pane) {
            FollowDrag(window, lParam);
        }
        return true;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        EndDrag();
        return true;
    case WM_RBUTTONDOWN:
        ShowUnitMenu(window);
        return true;
    case WM_KEYDOWN:
        HandleDesignKey(static_cast<int>(wParam));
        return true;
    default:
        return false;
    }
}

} // namespace

// Also forgets the pane and arrow handles, so it belongs before the windows are made, not while
// they are in use.
void ResetElevationSlider() {
    g_Slider = ElevationSlider{};
    g_Slider.arrowIndex = kSliderZeroIndex;
    g_Slider.offScalePosition = static_cast<float>(kSliderZeroIndex);
    g_Slider.arrowOnScale = true;
    g_Slider.active = true;
    g_Dragging = false;
}

namespace {
// Runs the reset during static initialisation, so the arrow starts at index 22 instead of the 0 of
// an empty structure.
struct StartValues {
    StartValues() { ResetElevationSlider(); }
} g_StartValues;
} // namespace

int32_t SliderIndexAt(int y, float tick) {
    // A step below one pixel counts as one, which avoids dividing by zero in a pane without
    // height. With steps of 20 pixels y = 433 gives 21.65 and so index 22, while y = 0 gives 0 and
    // is raised to 2.
    const int32_t index = NearestInt(y / (tick < 1.0f ? 1.0f : tick));
    return index < kSliderTopIndex ? kSliderTopIndex : (index > kSliderBottomIndex ? kSliderBottomIndex : index);
}

int32_t StepsAtIndex(int32_t index) {
    return kSliderZeroIndex - index;
}

// Worked values: 6 inch steps give 0.5 feet, 10 centimetre steps give 1 decimetre and 1 metre step
// gives 10 decimetres.
float StepsToDisplayUnits(float steps, int16_t unit) {
    switch (unit) {
    case kStepInches:
        return steps / kStepsPerFoot;
    case kStepCentimetres:
        return steps * 0.3937f / 3.937f;
    case kStepMetres:
        return steps * 39.37f / 3.937f;
    default:
        return steps; // feet, or decimetres, are the display unit itself
    }
}

void UpdateElevationPane(const PropertyMask* record) {
    const DesignSettings* s = CurrentSettings();
    if (!record || !s) {
        return;
    }
    g_Slider.active = false;
    g_Slider.workingMode = false;
    // Neither flag set means there is no single elevation to show, so the arrow goes and the
    // inactive pane draws no bar.
    if (!record->first && !record->same) {
        HideArrow();
        RepaintPane();
        return;
    }
    g_Slider.active = true;
    g_Slider.workingMode = record->first != 0;
    const int16_t unit = g_Workshop.elevationIncrement;
    float v = record->elevation;
    // These conversions make twelve units of v equal one step of the chosen unit. The working
    // elevation is already held as twelve per step in metric units, so centimetres and metres are
    // converted for a selection alone.
    if (unit == kStepInches) {
        v *= kStepsPerFoot;
    } else if (!g_Slider.workingMode && unit == kStepCentimetres) {
        v = v * 3.937f / 0.3937f;
    } else if (!g_Slider.workingMode && unit == kStepMetres) {
        v = v * 3.937f / 39.37f;
    }
    v = RoundToPrecision(v);
    // Example in feet: 36 gives 3 whole steps and index 19, while 30 gives 2.5 steps and a bar top
    // at 19.5 with no arrow. Truncation toward zero treats depths alike: -30 gives a bar top at
    // 24.5.
    const float whole = std::trunc(v / kStepsPerFoot);
    float fraction = v / kStepsPerFoot - whole;
    // The metric factors are not exact in floating point, so a leftover under a hundredth of a
    // step counts as none and the arrow stays visible.
    if (g_Workshop.UseMetricUnits && fraction > -0.01f && fraction < 0.01f) {
        fraction = 0.0f;
    }
    if (fraction != 0.0f) {
        g_Slider.arrowOnScale = false;
        g_Slider.offScalePosition = kSliderZeroIndex - v / kStepsPerFoot;
        HideArrow();
    } else {
        g_Slider.arrowOnScale = true;
        g_Slider.arrowIndex = static_cast<int32_t>(std::trunc(kSliderZeroIndex - whole));
        MoveArrow(g_Slider.arrowIndex);
    }
    RepaintPane();
}

void ApplySliderIndex(int32_t index) {
    Document* doc = CurrentDocument;
    DesignSettings* s = CurrentSettings();
    if (!doc || !s) {
        return;
    }
    g_Slider.arrowIndex = index;
    const int16_t unit = g_Workshop.elevationIncrement;
    const float steps = static_cast<float>(StepsAtIndex(index));
    // The same flag that put the pane in working mode. The value stored must match what
    // UpdateElevationPane reads back: 5 inch steps are stored as 5, 5 steps of another unit as 60.
    if (g_PropertyMask.first) {
        g_CurrentElevation = unit == kStepInches ? steps : steps * kStepsPerFoot;
    } else {
        // Shapes already at one elevation move without a question; mixed elevations would be
        // levelled, so the user confirms first.
        bool apply = g_PropertyMask.same != 0;
        if (!apply) {
            apply = ShowMessageBox(nullptr,
                                   GetLocalizedString("This new elevation setting will be applied to all objects that "
                                                      "are currently selected.  Are you sure you want to move all "
                                                      "selected objects to this new elevation?"),
                                   g_Workshop.AppCaption, MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO) == IDYES;
            if (!apply) {
                HideArrow();
            }
        }
        if (apply) {
            ApplyObjectElevation(StepsToDisplayUnits(steps, unit));
        }
    }
    RefreshAfterSelectionChange(); // the summary gathered again places the arrow
    if (g_Workshop.renderWindow) {
        InvalidateRect(g_Workshop.renderWindow, nullptr, FALSE);
    }
    // Comes last because the undo slot stores the design as it stands after the change.
    PushUndoState(GetLocalizedString("Elevation Slider"));
}

void ChooseElevationUnit(int16_t unit) {
    const int16_t old = g_Workshop.elevationIncrement;
    if (unit == old) {
        return;
    }
    // Example: 5 inch steps are stored as 5 and become 60, which reads as 5 steps in feet; going
    // back divides again. The metric units all hold twelve per step, so changing between them
    // needs no conversion.
    if (old == kStepInches) {
        g_CurrentElevation *= kStepsPerFoot;
    } else if (old == kStepFeet) {
        g_CurrentElevation /= kStepsPerFoot;
    }
    g_Workshop.elevationIncrement = unit;
    RefreshAfterSelectionChange();
    if (g_Workshop.frameWindow) {
        RedrawWindow(g_Workshop.frameWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
}

LRESULT CALLBACK ElevationPaneClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        HDC dc = GetDC(window);
        HFONT font = MakePaneFont(dc);
        SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(font));
        SetTextAlign(dc, TA_CENTER | TA_UPDATECP);
        ReleaseDC(window, dc);
        // A metric design has no inch or foot entry in its unit menu, so such a setting is
        // replaced before anything is drawn with it.
        if (g_Workshop.UseMetricUnits &&
            (g_Workshop.elevationIncrement == kStepInches || g_Workshop.elevationIncrement == kStepFeet)) {
            g_Workshop.elevationIncrement = kStepCentimetres;
        }
        g_Slider.pane = window;
        const int y = NearestInt(g_Slider.arrowIndex * TickOf(window)) - kArrowHalfHeight;
        // A provisional place and size; MoveArrow later gives the arrow its proper x of 5 and
        // width of 24.
        g_Slider.arrow = CreateWindowExA(0, "ElevationArrowClass", "", WS_CHILD | WS_VISIBLE, 0, y, 20, kArrowHeight,
                                         window, reinterpret_cast<HMENU>(1), GetModuleHandleA(nullptr), nullptr);
        if (g_Slider.arrow && g_Workshop.tooltipWindow) {
            TOOLINFOA tip = {};
            // The smaller structure size is accepted by older common controls too, which refuse a
            // tool whose size they do not know.
            tip.cbSize = TTTOOLINFOA_V1_SIZE;
            // The tool is identified by the arrow's window handle, and the tooltip watches that
            // window's mouse messages itself.
            tip.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
            tip.hwnd = window;
            tip.uId = reinterpret_cast<UINT_PTR>(g_Slider.arrow);
            tip.lpszText = const_cast<char*>(GetLocalizedString("Elevation Slider"));
            SendMessageA(g_Workshop.tooltipWindow, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tip));
        }
        if (g_Slider.arrow) {
            ShowWindow(g_Slider.arrow, SW_SHOWNA);
        }
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        PaintScale(window, dc);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        // Skips the erase, since PaintScale covers the whole client area and erasing first would
        // flicker.
        return 1;
    case WM_LBUTTONDOWN:
        // A press on the scale brings the arrow to the nearest step at once and drags on from
        // there.
        g_Slider.arrowIndex = SliderIndexAt(static_cast<short>(HIWORD(lParam)), TickOf(window));
        g_Slider.arrowOnScale = true;
        MoveArrow(g_Slider.arrowIndex);
        StartDrag(window);
        return 0;
    case WM_DESTROY:
        if (HFONT font = reinterpret_cast<HFONT>(GetWindowLongPtrA(window, 0))) {
            DeleteObject(font);
        }
        // Only the frame ends the program; a pane made again must not end the run.
        if (g_Slider.pane == window) {
            // The handles are dropped only if they belong to this window, so destroying an older
            // pane leaves a newer one's in place.
            g_Slider.pane = nullptr;
            g_Slider.arrow = nullptr;
        }
        return 0;
    default:
        if (HandleSharedMessage(window, message, wParam, lParam)) {
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK ElevationArrowClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        HDC dc = GetDC(window);
        SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(MakePaneFont(dc)));
        ReleaseDC(window, dc);
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        PaintArrow(window, dc);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_LBUTTONDOWN:
        // The arrow keeps its index on a press; it changes when the mouse moves to another step.
        StartDrag(window);
        return 0;
    case WM_LBUTTONDBLCLK:
        // Opens the command for typing an exact value, which suits elevations between steps or
        // beyond the scale.
        if (g_Workshop.frameWindow) {
            SendMessageA(g_Workshop.frameWindow, WM_COMMAND,
                         g_Slider.workingMode ? IDM_WS_WORKING_ELEVATION : IDM_WS_SET_ELEVATION, 0);
        }
        return 0;
    case WM_DESTROY:
        if (HFONT font = reinterpret_cast<HFONT>(GetWindowLongPtrA(window, 0))) {
            DeleteObject(font);
        }
        return 0;
    default:
        if (HandleSharedMessage(window, message, wParam, lParam)) {
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace workshop
