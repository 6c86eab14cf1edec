// The design status strip: four small picture buttons and their separators, and the text area the
// floor-area commands write to through the status bar.
#include "shell/status_strip.h"

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/selection_filter.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_plan_view.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/settings/design_settings.h"
#include "core/win32/popup_menus.h"
#include "plan/view/mezura.h"
#include "shell/drawing_utils.h"
#include "shell/frame_keys.h"
#include "shell/shell_windows.h"
#include "shell/side_panes.h"
#include "shell/status_bar.h"
#include "shell/tool_button_painting.h"
#include "shell/tool_buttons.h"

namespace {

// Leaves a gap after the last separator, whose light line is at x 103.
constexpr int kStripTextLeft = 114;
// Window property that keeps the font the context had before PrepareOwnContext selected its own,
// so that ReleaseOwnFont can put it back.
constexpr char kPreviousFontProperty[] = "StripPreviousFont";

constexpr int kRulerOffPicture = 5000, kRulerOnPicture = 5001, kDesignPopupPicture = 5005;
// FloorChooserPicture adds 0, 1 or 2 to the first floor's id, so 5006 to 5008 must stay
// consecutive pictures in floor order.
constexpr int kFirstFloorPicture = 5006, kSelectionFilterPicture = 5009;
constexpr WORD kAutoDimensioning = IDM_2D_AUTOMATIC_DIMENSIONING, kOpeningCallouts = IDM_2D_WINDOW_DOOR_CALLOUTS;
constexpr WORD kFirstFloorArea = IDM_DESIGN_CALCULATE_AREA_FIRST_FLOOR;
constexpr WORD kSecondFloorArea = IDM_DESIGN_CALCULATE_AREA_SECOND_FLOOR;
constexpr WORD kThirdFloorArea = IDM_DESIGN_CALCULATE_AREA_THIRD_FLOOR;

HMODULE Resources() {
    return g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
}

// Loads the bitmap afresh at each paint, so LR_LOADMAP3DCOLORS maps its greys to the system
// colours of the moment. The handle is not shared and must be deleted here; a picture that fails
// to load leaves its place empty.
void DrawPicture(HDC dc, int id, int x) {
    HBITMAP bitmap = static_cast<HBITMAP>(
        LoadImageA(Resources(), MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
    if (bitmap) {
        DrawBitmap(dc, bitmap, x, 0);
        DeleteObject(bitmap);
    }
}

void DrawSeparators(HDC dc) {
    // Each separator is a dark line at x and a light one at x + 1; the next picture starts right
    // after it, so 24 and 25 are lines and the second picture begins at 26.
    static const int kShadows[] = {24, 50, 76, 102};
    for (int i = 0; i < 4; ++i) {
        for (int edge = 0; edge < 2; ++edge) {
            HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(edge == 0 ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT));
            HGDIOBJ old = SelectObject(dc, pen);
            MoveToEx(dc, kShadows[i] + edge, 0, nullptr);
            LineTo(dc, kShadows[i] + edge, 100);
            // The pen must leave the context before it is deleted, since GDI does not delete a
            // selected pen properly.
            SelectObject(dc, old);
            DeleteObject(pen);
        }
    }
}

// Sets font and colours once, at creation. They outlast ReleaseDC only in a window whose class
// gives it a context of its own (CS_OWNDC); with a common context each GetDC would start from the
// defaults.
void PrepareOwnContext(HWND strip) {
    HDC dc = GetDC(strip);
    if (!dc) {
        return;
    }
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    if (HFONT font = CreateFontA(-11, 0, 0, 0, FW_DONTCARE, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 52, "Arial")) {
        SetPropA(strip, kPreviousFontProperty, SelectObject(dc, font));
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    ReleaseDC(strip, dc);
}

void ReleaseOwnFont(HWND strip) {
    HANDLE previous = RemovePropA(strip, kPreviousFontProperty);
    if (!previous) {
        return;
    }
    if (HDC dc = GetDC(strip)) {
        // Selecting the previous font hands back the one PrepareOwnContext created, which is then
        // free to be deleted.
        DeleteObject(SelectObject(dc, previous));
        ReleaseDC(strip, dc);
    }
}

// Inverts a button's area while its popup or dialog is up, and again after.
class PressedLook {
public:
    // The inverted area runs from left up to, but not including, right, over the full height of
    // the client area.
    PressedLook(HWND strip, int left, int right) : strip_(strip) {
        GetClientRect(strip, &area_);
        area_.left = left;
        area_.right = right;
        Invert();
    }
    ~PressedLook() { Invert(); }
    PressedLook(const PressedLook&) = delete;
    PressedLook& operator=(const PressedLook&) = delete;

private:
    // Inverting the same pixels twice restores them, so constructor and destructor share this. It
    // works only if the area is not repainted in between.
    void Invert() {
        if (HDC dc = GetDC(strip_)) {
            InvertRect(dc, &area_);
            ReleaseDC(strip_, dc);
        }
    }
    HWND strip_;
    RECT area_;
};

void RedrawStrip(HWND strip) {
    // RDW_UPDATENOW paints before the call returns, so the strip shows the new state at once.
    RedrawWindow(strip, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void OpenDesignPopup(HWND strip) {
    const Document* doc = g_App.currentDocument;
    // All three are needed: the settings give the check marks, and the frame owns the menu and
    // receives the command.
    if (!doc || !doc->settings || !g_Windows.frameWindow) {
        return;
    }
    PressedLook pressed(strip, 24, 51);
    HMENU menu = CreatePopupMenu();
    if (!menu) {
        return;
    }
    AppendMenuA(menu, MF_STRING, kAutoDimensioning, GetLocalizedString("Automatic Dimensioning"));
    AppendMenuA(menu, MF_STRING, kOpeningCallouts, GetLocalizedString("Window/Door Callouts"));
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, kFirstFloorArea, GetLocalizedString("Calculate First Floor Area"));
    AppendMenuA(menu, MF_STRING, kSecondFloorArea, GetLocalizedString("Calculate Second Floor Area"));
    AppendMenuA(menu, MF_STRING, kThirdFloorArea, GetLocalizedString("Calculate Third Floor Area"));
    CheckMenuItem(menu, kAutoDimensioning, MF_BYCOMMAND | (doc->settings->AutoDimensions ? MF_CHECKED : 0));
    CheckMenuItem(menu, kOpeningCallouts, MF_BYCOMMAND | (doc->settings->OpeningCallouts ? MF_CHECKED : 0));
    POINT corner = {25, 0};
    ClientToScreen(strip, &corner);
    // With TPM_RETURNCMD the choice comes back as the result instead of as a message, and 0 means
    // the menu was dismissed. TPM_BOTTOMALIGN puts the menu's lower edge at the top of the strip,
    // so it opens upward.
    const int chosen = TrackButtonPopupMenu(menu, TPM_BOTTOMALIGN | TPM_LEFTALIGN | TPM_RETURNCMD, corner.x,
                                            corner.y, g_Windows.frameWindow, nullptr);
    DestroyMenu(menu);
    // The chosen command reaches the frame as the menu bar's commands do.
    if (chosen) {
        SendMessageA(g_Windows.frameWindow, WM_COMMAND, (WPARAM)chosen, 0);
    }
}

void ChooseFloor(HWND strip) {
    {
        // The inner block ends the pressed look before the redraw. If it ended afterwards, the
        // second inversion would fall on a freshly painted button and leave it inverted.
        PressedLook pressed(strip, 51, 77);
        ShowFloorPopup(strip);
    }
    RedrawStrip(strip);
}

void OpenSelectionFilter(HWND strip) {
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    {
        PressedLook pressed(strip, 77, 103);
        RECT anchor;
        GetWindowRect(strip, &anchor);
        anchor.left += 77;
        // The anchor is in screen coordinates, starts at the filter button's left edge, and is
        // stored before the dialog opens so that it is there while the dialog runs.
        g_App.selectionFilterAnchor = anchor;
        ShowSelectionFilterDialog(g_App.currentDocument);
    }
    RedrawStrip(strip);
}

} // namespace

// The limits are inclusive and tested from left to right, so each test only needs its right edge:
// 24 is the ruler, 25 to 51 the popup, 52 to 77 the floors, 78 to 103 the filter, and 104 onward
// nothing.
StripButton StripButtonAt(int x) {
    if (x <= 24) {
        return StripButton::Ruler;
    }
    if (x <= 51) {
        return StripButton::DesignPopup;
    }
    if (x <= 77) {
        return StripButton::FloorChooser;
    }
    if (x <= 103) {
        return StripButton::SelectionFilter;
    }
    return StripButton::None;
}

int FloorChooserPicture() {
    const Document* doc = g_App.currentDocument;
    const char* const names[3] = {kFirstFloorName, kSecondFloorName, kThirdFloorName};
    // The loop condition also guards against a missing design or active layer. As the active layer
    // is not null here, a floor name without a layer cannot match it.
    for (int floor = 0; doc && doc->activeLayer && floor < 3; ++floor) {
        if (FindLayerByName(names[floor]) == doc->activeLayer) {
            return kFirstFloorPicture + floor;
        }
    }
    return kFirstFloorPicture;
}

void PaintStatusStrip(HWND strip) {
    const Document* doc = g_App.currentDocument;
    // The update region has to be asked for before BeginPaint, which empties it. This lets other
    // code call the function directly: with nothing invalid it returns without drawing.
    if (!strip || !doc || !doc->settings || !GetUpdateRect(strip, nullptr, FALSE)) {
        return;
    }
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(strip, &paint);
    if (dc) {
        DrawPicture(dc, doc->rulerShown ? kRulerOnPicture : kRulerOffPicture, 1);
        DrawPicture(dc, kDesignPopupPicture, 26);
        DrawPicture(dc, FloorChooserPicture(), 52);
        DrawPicture(dc, kSelectionFilterPicture, 78);
        DrawSeparators(dc);
    }
    // EndPaint must follow BeginPaint even when no context was obtained.
    EndPaint(strip, &paint);
}

void GetStripTextRect(HWND strip, RECT* rect) {
    if (!strip || !rect) {
        return;
    }
    GetClientRect(strip, rect);
    rect->left += kStripTextLeft;
}

void ShowDesignStatusText(const char* text) {
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->statusWindow) {
        return;
    }
    ClearStatusBar();
    SetStatusText(text);
}

void RepaintDocumentPane() {
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->statusWindow) {
        return;
    }
    RECT area;
    GetStripTextRect(doc->statusWindow, &area);
    // The text area starts at 114, so growing it by 10 moves the left edge to 104, one pixel past
    // the last separator line at 103; the buttons stay untouched.
    InflateRect(&area, 10, 10);
    FillWithBackground(doc->statusWindow, &area);
}

LRESULT CALLBACK StatusStripWindowProc(HWND strip, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        PrepareOwnContext(strip);
        return 0;
    case WM_DESTROY:
        ReleaseOwnFont(strip);
        return 0;
    case WM_PAINT:
        PaintStatusStrip(strip);
        // Without a design nothing is painted; the area is still taken as painted.
        ValidateRect(strip, nullptr);
        return 0;
    case WM_KEYDOWN:
        HandleKeyDown(wParam, lParam);
        return 0;
    case WM_MOUSEMOVE:
        ClearToolHover();
        return 0;
    case WM_LBUTTONDOWN:
        // The low word holds a signed client coordinate, hence the cast to short before it is
        // widened.
        switch (StripButtonAt((short)LOWORD(lParam))) {
        case StripButton::Ruler: ToggleMezura(); break;
        case StripButton::DesignPopup: OpenDesignPopup(strip); break;
        case StripButton::FloorChooser: ChooseFloor(strip); break;
        case StripButton::SelectionFilter: OpenSelectionFilter(strip); break;
        case StripButton::None: break;
        }
        return 0;
    default:
        return DefWindowProcA(strip, message, wParam, lParam);
    }
}
