// The welcome at start-up ("Welcome to QuickStart") and the introduction it leads to. The welcome
// offers three ways in: the introduction page, the Training Center and the sample plans; its check
// box decides whether it shows at the next start.
#include "shell/help_centres.h"

#include <cstdio>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/ids/cursor_ids.h"
#include "shell/preferences.h"
#include "shell/quick_start_ids.h"
#include "shell/shell_windows.h"
#include "shell/web_browser_host.h"

namespace {

constexpr COLORREF kDialogGrey = RGB(0xD4, 0xD4, 0xD4);
constexpr COLORREF kTitleColour = RGB(0x44, 0x44, 0x44);
constexpr COLORREF kLinkColour = RGB(0x80, 0x80, 0x80);
constexpr COLORREF kHoveredLinkColour = RGB(0x00, 0x63, 0xC6);
constexpr COLORREF kStripLine = RGB(0x80, 0x80, 0x80);
// The grey strip of the check box and Close along the bottom.
constexpr int kStripHeight = 38;
// The position in this array is the link's index everywhere: in `hovered`, in the result of LinkAt
// and in the cases of FollowLink. Reordering it would make a link open the wrong target.
constexpr int kLinks[] = {IDC_WELCOME_INTRO_LINK, IDC_WELCOME_TRAINING_LINK, IDC_WELCOME_SAMPLES_LINK};
// Runs parallel to kLinks. The ids of the two groups are interleaved, so neither can be tested as
// a plain range.
constexpr int kTitles[] = {IDC_WELCOME_INTRO_TITLE, IDC_WELCOME_TRAINING_TITLE, IDC_WELCOME_SAMPLES_TITLE};
// The introduction's page lies above a strip of this height.
constexpr int kIntroBottomStrip = 20;

// State of the open welcome. The brush and fonts are made in OpenWelcome and owned here until
// CloseWelcome deletes them; setting a font on a control does not hand it over.
struct WelcomeState {
    bool hovered[3];
    HBRUSH brush;
    HFONT titleFont;
    HFONT linkFont;
};
WelcomeState g_welcome;

// The browser window inside the introduction, null while there is none. IntroVideoDlgProc uses it
// to avoid making a second one.
HWND g_introPage;

HMODULE Resources() {
    return g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
}

HFONT ArialBold(int height) {
    // A negative height asks for characters of that many pixels, whereas a positive one would
    // include the internal leading and give smaller letters.
    return CreateFontA(height, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY, 52, "Arial");
}

int LinkIndex(int id) {
    for (int i = 0; i < 3; ++i) {
        if (kLinks[i] == id) {
            return i;
        }
    }
    return -1;
}

bool IsTitle(int id) {
    return id == kTitles[0] || id == kTitles[1] || id == kTitles[2];
}

// The link under a screen point, or -1.
int LinkAt(HWND dialog, POINT screen) {
    for (int i = 0; i < 3; ++i) {
        RECT r;
        if (GetWindowRect(GetDlgItem(dialog, kLinks[i]), &r) && PtInRect(&r, screen)) {
            return i;
        }
    }
    return -1;
}

// Takes the link's rectangle from screen to dialog coordinates and repaints that part of the
// dialog with its children. The control then asks for its colours again, and ControlColours
// answers by the `hovered` flag, so the flag must be set before this call.
void RedrawLink(HWND dialog, int index) {
    HWND link = GetDlgItem(dialog, kLinks[index]);
    // The text is drawn transparent: the white below must be painted again first.
    RECT r;
    GetWindowRect(link, &r);
    // The count of 2 treats the rectangle as its two corner points.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    RedrawWindow(dialog, &r, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// Has to run while the dialog still exists, because it reads the check box itself; callers
// therefore call it before EndDialog.
void StoreShowOnStartup(HWND dialog) {
    g_App.showQuickStartOnStartup = IsDlgButtonChecked(dialog, IDC_WELCOME_SHOW_ON_STARTUP) == BST_CHECKED ? 1 : 0;
    WriteWelcomeSettings();
}

void OpenWelcome(HWND dialog) {
    g_welcome.hovered[0] = g_welcome.hovered[1] = g_welcome.hovered[2] = false;
    // Objects are made only when missing, so running this again would reuse them and not leak the
    // old ones.
    if (!g_welcome.brush) {
        g_welcome.brush = CreateSolidBrush(kDialogGrey);
    }
    if (!g_welcome.titleFont) {
        g_welcome.titleFont = ArialBold(-22);
    }
    if (!g_welcome.linkFont) {
        g_welcome.linkFont = ArialBold(-11);
    }
    for (int i = 0; i < 3; ++i) {
        SendDlgItemMessageA(dialog, kTitles[i], WM_SETFONT, (WPARAM)g_welcome.titleFont, 0);
        SendDlgItemMessageA(dialog, kLinks[i], WM_SETFONT, (WPARAM)g_welcome.linkFont, 0);
    }
    // The box starts ticked whatever value is stored, so closing without touching it saves 1.
    CheckDlgButton(dialog, IDC_WELCOME_SHOW_ON_STARTUP, BST_CHECKED);
}

// BeginPaint has the background erased with the dialog's grey brush, and the white area is then
// laid over all but the bottom strip. In a client area 300 high, white covers rows 0 to 261 and
// the line is drawn at 262.
void PaintWelcome(HWND dialog) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    RECT client;
    GetClientRect(dialog, &client);
    RECT white = client;
    white.bottom = client.bottom - kStripHeight;
    FillRect(dc, &white, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    HPEN pen = CreatePen(PS_SOLID, 1, kStripLine);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, 0, white.bottom, nullptr);
    LineTo(dc, client.right, white.bottom);
    // The old pen goes back first, because a pen still selected into a device context must not be
    // deleted.
    SelectObject(dc, old);
    DeleteObject(pen);
    EndPaint(dialog, &ps);
}

// Sets the text colour and returns the brush for the control's background. Titles and links lie on
// the white area; everything else, such as the check box, gets the grey of the strip.
INT_PTR ControlColours(HDC dc, HWND control) {
    const int id = GetDlgCtrlID(control);
    SetBkMode(dc, TRANSPARENT);
    if (IsTitle(id)) {
        SetTextColor(dc, kTitleColour);
        return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
    }
    const int link = LinkIndex(id);
    if (link >= 0) {
        SetTextColor(dc, g_welcome.hovered[link] ? kHoveredLinkColour : kLinkColour);
        return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
    }
    return reinterpret_cast<INT_PTR>(g_welcome.brush);
}

// The mouse position of a mouse message, on the screen.
POINT MessagePoint(HWND dialog, LPARAM lParam) {
    // The casts to short keep the sign: a low word of 0xFFFB is -5, not 65531. The point is moved
    // to the screen because LinkAt compares it with window rectangles, which are in screen
    // coordinates.
    POINT point = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
    ClientToScreen(dialog, &point);
    return point;
}

void TrackHover(HWND dialog, LPARAM lParam) {
    const int over = LinkAt(dialog, MessagePoint(dialog, lParam));
    if (over >= 0) {
        if (g_Windows.cursors[kCursorHandCursor]) {
            SetCursor(g_Windows.cursors[kCursorHandCursor]);
        }
        // Repaints just when the state changes, which prevents flicker while the mouse moves
        // within one link.
        if (!g_welcome.hovered[over]) {
            g_welcome.hovered[over] = true;
            RedrawLink(dialog, over);
        }
        return;
    }
    for (int i = 0; i < 3; ++i) {
        if (g_welcome.hovered[i]) {
            g_welcome.hovered[i] = false;
            RedrawLink(dialog, i);
            return;
        }
    }
}

// Acts on the index from LinkAt; a click elsewhere gives -1 and falls to the default.
void FollowLink(HWND dialog, LPARAM lParam) {
    switch (LinkAt(dialog, MessagePoint(dialog, lParam))) {
    case 0:
        StoreShowOnStartup(dialog);
        // EndDialog only marks the welcome for closing; it is destroyed after this procedure
        // returns. The introduction is modal and runs on the next line, so the welcome's
        // WM_DESTROY comes after the introduction is closed. The frame is its owner, not the
        // closing welcome.
        EndDialog(dialog, IDOK);
        DialogBoxParamA(Resources(), "INTRO_VIDEO_DLG", g_Windows.frameWindow, IntroVideoDlgProc, 0);
        break;
    case 1:
        if (g_App.programFolder) {
            EndDialog(dialog, IDOK);
            SendMessageA(g_Windows.frameWindow, WM_COMMAND, IDM_WINDOW_TASK_BAR_TRAINING_CENTER, 0);
        }
        break;
    case 2:
        if (g_App.programFolder) {
            EndDialog(dialog, IDOK);
            ShowSamplePlans();
        }
        break;
    default:
        break;
    }
}

// Clears the handle as well, so that a second call does nothing and OpenWelcome knows to make the
// object again.
template <typename Handle> void DeleteGdiObject(Handle* object) {
    if (*object) {
        DeleteObject(*object);
        *object = nullptr;
    }
}

void CloseWelcome() {
    g_welcome.hovered[0] = g_welcome.hovered[1] = g_welcome.hovered[2] = false;
    DeleteGdiObject(&g_welcome.brush);
    DeleteGdiObject(&g_welcome.titleFont);
    DeleteGdiObject(&g_welcome.linkFont);
}

void OpenIntroduction(HWND dialog) {
    char page[MAX_PATH];
    snprintf(page, sizeof page, "%s\\Tutorials\\Intro\\Quickstart.html", g_App.programFolder);
    // Created without WS_VISIBLE, so the first size of 100 by 100 is never seen: the window is
    // fitted to the dialog and sent to its page before it is shown.
    g_introPage = CreateWindowExA(0, "WebStdClass", "", WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER, 5, 5,
                                  100, 100, dialog, reinterpret_cast<HMENU>((INT_PTR)IDC_INTRO_WEB_PANE),
                                  g_App.programInstance, nullptr);
    if (!g_introPage) {
        return;
    }
    RECT client;
    GetClientRect(dialog, &client);
    MoveWindow(g_introPage, 0, 0, client.right, client.bottom - kIntroBottomStrip, TRUE);
    NavigateBrowser(g_introPage, page, 0);
    ShowWindow(g_introPage, SW_SHOW);
}

} // namespace

INT_PTR CALLBACK QuickStartWelcomeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        OpenWelcome(dialog);
        return TRUE;
    case WM_PAINT:
        PaintWelcome(dialog);
        return TRUE;
    case WM_CTLCOLORDLG:
        // In a dialog procedure the colour messages return the brush itself, not TRUE. It stays
        // owned by g_welcome and must outlive the painting.
        return reinterpret_cast<INT_PTR>(g_welcome.brush);
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return ControlColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_MOUSEMOVE:
        TrackHover(dialog, lParam);
        return TRUE;
    case WM_LBUTTONDOWN:
        FollowLink(dialog, lParam);
        return TRUE;
    case WM_COMMAND:
        // This id is 2, the same as IDCANCEL, so Esc and the system close command also arrive here
        // and store the check box.
        if (LOWORD(wParam) == IDC_WELCOME_CLOSE) {
            StoreShowOnStartup(dialog);
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY:
        CloseWelcome();
        return FALSE;
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK IntroVideoDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (!dialog || !g_App.programFolder) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        // The guard keeps one browser window at a time, as g_introPage can hold only one handle.
        if (!g_introPage) {
            OpenIntroduction(dialog);
        }
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY:
        if (g_introPage) {
            DestroyWindow(g_introPage);
            // Without this the next introduction would take the dead handle for a live page and
            // open empty.
            g_introPage = nullptr;
        }
        return FALSE;
    default:
        return FALSE;
    }
}
