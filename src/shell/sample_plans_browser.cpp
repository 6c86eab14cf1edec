// The sample plans browser. The list is a column of entry windows, one per plan shown, 144 by 100
// pixels and 99 apart so that neighbouring borders overlap; the list scrolls by whole entries.
// The dialog paints its title, the style heading, the information box and the large preview itself.
#include "shell/sample_plans_browser.h"

#include <algorithm>
#include <cstring>

#include "content/library_entries.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/win32/draw_utils.h"
#include "core/win32/popup_menus.h"
#include "content/images/gdiplus_images.h"
#include "plan/drawing/bitmap_pictures.h"
#include "shell/dialog_pattern.h"
#include "shell/drawing_utils.h"
#include "shell/help_centres.h"
#include "shell/info_center_painting.h"
#include "shell/sample_plans_ids.h"
#include "shell/shell_windows.h"
#include "shell/tool_buttons.h"

namespace {

constexpr int kDialogWidth = 1024, kDialogHeight = 700;
// An entry is one pixel taller than the step between entries (99), so entry 2 starts on the row
// where entry 1 draws its bottom border. Changing the height without kSampleEntryStep opens a gap
// or a wider overlap.
constexpr int kEntryWidth = 144, kEntryHeight = 100;
constexpr int kListLeft = 5, kListTop = 52;
constexpr int kHeadingTop = 35, kHeadingHeight = 17;
constexpr int kRadioBottom = 55, kOpenTop = 35, kPreviewTop = 60;
constexpr int kInfoBoxHeight = 120;   // above the bottom margin of 5
constexpr int kPictureInset = 3;
// Command id of the "all styles" menu item; the style at index i gets this plus 1 plus i. It must
// not be 0, because a menu closed without a choice returns 0.
constexpr UINT kAllStylesItem = 10000;
constexpr COLORREF kDialogGrey = RGB(0xC0, 0xC0, 0xC0);
constexpr COLORREF kDarkText = RGB(0x20, 0x20, 0x20);
// Size of the buffer for one .ini value including its terminator, so a longer value is cut to 249
// characters.
constexpr DWORD kValueCapacity = 250;
// Stands for an absent key when facts are read. A plan whose file literally says "Empty" is
// treated the same way, and the fact is left out.
constexpr const char* kMissing = "Empty";
// Stands for a plan without a PlanStyle key. BuildSampleStyleList drops it, so it doesn't become a
// menu item.
constexpr const char* kNoStyle = "Error";

// An entry's record, kept in its window data.
struct PlanEntry {
    // Position in the list as last filled, counted from 1. It is not a lasting identity: another
    // filter can give the same number to another plan.
    int32_t number;
    // Full path of the plan, allocated by _strdup and owned by this record; the entry window's
    // WM_DESTROY releases it.
    char* path;
};

struct FactKey {
    int column;
    const char* key;
    const char* label;
};
// Within a column, facts are drawn from top to bottom in the order of this table. Each key is
// looked up in the [Info] section of the plan's .ini file, and each label is passed through
// GetLocalizedString before it is shown.
const FactKey kFacts[] = {
    {1, "Name", "House Plan Name: "},      {1, "Bedrooms", "Bedrooms: "},
    {1, "Bathrooms", "Bathrooms: "},       {1, "HalfBaths", "Half Baths: "},
    {1, "Levels", "Levels: "},             {1, "GarageBays", "Garage Bays: "},
    {1, "PlanStyle", "Plan Style: "},      {2, "TotalLivingArea", "Total Living Area: "},
    {2, "LowerFloor", "Lower Floor: "},    {2, "MainFloor", "Main Floor: "},
    {2, "SecondFloor", "Second Floor: "},  {2, "UpperFloor", "Upper Floor: "},
    {2, "ThirdFloor", "Third Floor: "},    {2, "GreatRoom", "Great Room: "},
    {2, "FamilyRoom", "Family Room: "},    {2, "BonusRoom", "Bonus Room: "},
    {3, "MasterBedroom", "Master Bedroom: "}, {3, "SecondBedroom", "Second Bedroom: "},
    {3, "ThirdBedroom", "Third Bedroom: "}, {3, "FourthBedroom", "Fourth Bedroom: "},
    {3, "Kitchen", "Kitchen: "},           {3, "Dining", "Dining Room: "},
    {3, "GarageArea", "Garage: "},
};
// Where each column's values start: the width of its widest label.
const char* const kValueIndents[3] = {"House Plan Name:  ", "Total Living Area: ", "Second Bedroom: "};

SamplePlansBrowser g_browser;
// The plan "Open Sample Plan" chose; opened once the dialog has gone.
std::string g_chosenPlan;

HMODULE Resources() {
    return g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
}

int ScrollBarWidth() {
    return GetSystemMetrics(SM_CXVSCROLL);
}

// Reads one value from the .ini file beside the plan. The fallback covers a missing file, section
// or key, but a key that is present with nothing after the equals sign gives an empty string, so
// callers may have to test for both.
std::string ReadInfo(const std::string& plan, const char* key, const char* fallback) {
    char value[kValueCapacity] = "";
    GetPrivateProfileStringA("Info", key, fallback, value, sizeof value, SamplePlanSideFile(plan, ".ini").c_str());
    return value;
}

// Null until CreateSamplePlanEntry has stored the record and again once WM_DESTROY has cleared it,
// so callers check the result. The window class has to reserve room for a pointer at offset 0.
PlanEntry* EntryOf(HWND entry) {
    return reinterpret_cast<PlanEntry*>(GetWindowLongPtrA(entry, 0));
}

// Walks the list's child windows, since no separate table of entries is kept. Gives null when the
// list is gone or the number is not shown.
HWND EntryWindow(int32_t number) {
    for (HWND child = g_browser.list ? GetWindow(g_browser.list, GW_CHILD) : nullptr; child;
         child = GetWindow(child, GW_HWNDNEXT)) {
        const PlanEntry* entry = EntryOf(child);
        if (entry && entry->number == number) {
            return child;
        }
    }
    return nullptr;
}

// The record belongs to its entry window: refilling the list or closing the dialog frees it, so
// the pointer must not be kept beyond the current operation.
const PlanEntry* SelectedEntry() {
    HWND window = EntryWindow(g_browser.selected);
    return window ? EntryOf(window) : nullptr;
}

// The record is attached after CreateWindowExA returns, so messages sent during creation find no
// record. If the window can't be created, nothing is allocated. The y is relative to the list's
// client area and takes no account of scrolling.
HWND CreateSamplePlanEntry(HWND list, const std::string& path, int y, int32_t number) {
    HWND window = CreateWindowExA(0, "SamplePlansEntryClass", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, y, kEntryWidth,
                                  kEntryHeight, list, nullptr, g_App.programInstance, nullptr);
    if (window) {
        auto* entry = new PlanEntry{number, _strdup(path.c_str())};
        SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(entry));
    }
    return window;
}

// The picture centred in the rectangle and inset on every side; nothing for a missing picture.
void DrawFittedPicture(HDC dc, const RECT& space, const std::string& picture, int cache) {
    uint32_t width = 0, height = 0;
    GetImageFileSize(picture.c_str(), &width, &height);
    const SIZE fit = FitPictureInto((long)width, (long)height, space.right - space.left, space.bottom - space.top);
    // The inset takes 3 pixels from both sides, so a fit of 120 by 90 is drawn as 114 by 84. A fit
    // of 6 pixels or less either way would leave no area, which also covers sizes that stayed 0.
    if (fit.cx <= 2 * kPictureInset || fit.cy <= 2 * kPictureInset) {
        return;
    }
    const int cx = (space.left + space.right) / 2, cy = (space.top + space.bottom) / 2;
    SetStretchBltMode(dc, HALFTONE);
    DrawImageFileKeepAspect(dc, cx - fit.cx / 2 + kPictureInset, cy - fit.cy / 2 + kPictureInset,
                            fit.cx - 2 * kPictureInset, fit.cy - 2 * kPictureInset, picture.c_str(), 0, cache);
}

// The black ground goes down first, then the picture, and the highlight last so that it lies on
// top. An entry without a record still passes through BeginPaint and EndPaint; otherwise its
// update region would stay invalid and WM_PAINT would keep coming.
void PaintEntry(HWND window) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    RECT client;
    GetClientRect(window, &client);
    RECT inner = client;
    InflateRect(&inner, -1, -1);
    FillRect(dc, &inner, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    if (const PlanEntry* entry = EntryOf(window)) {
        DrawFittedPicture(dc, client, SamplePlanSideFile(entry->path, "_Preview.png"), 1);
        if (entry->number == g_browser.selected) {
            DrawEntryHighlight(window, dc);
        }
    }
    EndPaint(window, &ps);
}

// Repaints the dialog at once instead of waiting for the message queue; PaintBrowser then ends
// with the large preview. Does nothing while no dialog is open.
void RedrawPreviewAndDialog() {
    if (g_browser.dialog) {
        InvalidateRect(GetDlgItem(g_browser.dialog, IDC_SAMPLE_PLANS_PREVIEW), nullptr, TRUE);
        RedrawWindow(g_browser.dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

void SelectEntry(HWND window) {
    const PlanEntry* entry = EntryOf(window);
    if (!entry || entry->number == g_browser.selected) {
        return;
    }
    // The old entry has to be looked up before the number changes. The new number is then stored
    // before either window is redrawn, because PaintEntry compares against it: the old entry loses
    // its highlight and the new one gains it. The old window can be null when that number is not
    // in the list.
    HWND previous = EntryWindow(g_browser.selected);
    g_browser.selected = entry->number;
    for (HWND redraw : {previous, window}) {
        if (redraw) {
            RedrawWindow(redraw, nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
        }
    }
    RedrawPreviewAndDialog();
}

int ListClientHeight(HWND list) {
    RECT client;
    GetClientRect(list, &client);
    return client.bottom;
}

// Moves the entry windows themselves, so entry n stands at 99 * (n - 1) - scrollPosition. Going
// from 198 to 297 gives by = -99, which shifts the entries up one step. The position is clamped to
// 0..scrollMax first, so callers may pass values beyond either end.
void ScrollListTo(HWND list, int32_t position) {
    position = std::max(0, std::min(position, g_browser.scrollMax));
    const int32_t by = g_browser.scrollPosition - position;
    if (by != 0) {
        ScrollWindowEx(list, 0, by, nullptr, nullptr, nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE);
    }
    SetScrollPos(list, SB_VERT, position, TRUE);
    UpdateWindow(list);
    g_browser.scrollPosition = position;
}

void ScrollList(HWND list, WPARAM wParam) {
    if (g_browser.scrollMax <= 1) {
        return;
    }
    // A page is one entry less than the visible height, so an entry's height of the old view stays
    // in sight: 600 pixels give a step of 501.
    const int page = ListClientHeight(list) - kSampleEntryStep;
    int32_t position = g_browser.scrollPosition;
    switch (LOWORD(wParam)) {
    case SB_LINEUP:
        position -= kSampleEntryStep;
        break;
    case SB_LINEDOWN:
        position += kSampleEntryStep;
        break;
    case SB_PAGEUP:
        position -= page;
        break;
    case SB_PAGEDOWN:
        position += page;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
        // The message itself carries just 16 bits of thumb position; asking for the track position
        // gives the full 32 bits, which a long list may need.
        SCROLLINFO info = {sizeof info, SIF_TRACKPOS};
        GetScrollInfo(list, SB_VERT, &info);
        position = info.nTrackPos;
        break;
    }
    // Other codes, such as the SB_ENDSCROLL that follows a drag, carry no new position and leave
    // the list where it is.
    default:
        return;
    }
    ScrollListTo(list, position);
}

void PaintListDivider(HWND list) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(list, &ps);
    RECT client;
    GetClientRect(list, &client);
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    HGDIOBJ old = SelectObject(dc, pen);
    // The entries cover columns 0 to 143, so this line runs just to the right of them.
    MoveToEx(dc, kEntryWidth, 0, nullptr);
    LineTo(dc, kEntryWidth, client.bottom);
    // A pen can't be deleted properly while it is selected into a DC, so the old one goes back
    // first.
    SelectObject(dc, old);
    DeleteObject(pen);
    EndPaint(list, &ps);
}

// A text in white over its shadow one pixel lower.
void LiftedText(HDC dc, const char* text, int x, int y, HFONT font) {
    // The dark copy is drawn first so that the white one covers it except along the lower edge.
    // The font is restored, but the white text colour and transparent mode stay in the DC; later
    // drawing has to set its own.
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kDarkText);
    TextOutA(dc, x, y + 1, text, (int)strlen(text));
    SetTextColor(dc, RGB(255, 255, 255));
    TextOutA(dc, x, y, text, (int)strlen(text));
    SelectObject(dc, old);
}

// Puts the previous font back, so it can be called between text output without disturbing the font
// in use there.
SIZE TextSize(HDC dc, HFONT font, const std::string& text) {
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size = {};
    GetTextExtentPoint32A(dc, text.c_str(), (int)text.size(), &size);
    SelectObject(dc, old);
    return size;
}

void PaintSamplePlansTitle(HDC dc, const RECT& client) {
    PaintInfoCenterBanner(dc, client, GetLocalizedString("Sample Plans"));
}

void PaintSampleStyleHeading(HDC dc, const char* filter) {
    DrawNamedBitmap(dc, "INFO_CENTER_HEADING", kListLeft, kHeadingTop, ScrollBarWidth() + 147, kHeadingHeight);
    HFONT font = MakeInfoCenterFont("Arial", -11, FW_BOLD, false, false);
    // The filter holds the untranslated key for "all", which is what comparisons use; it is
    // translated just for display. Style names appear as the .ini files spell them.
    const char* text = strcmp(filter, kAllSampleStyles) == 0 ? GetLocalizedString(kAllSampleStyles) : filter;
    LiftedText(dc, text, 7, kHeadingTop + 2, font);
    const SIZE size = TextSize(dc, font, text);
    DeleteObject(font);
    // The text starts at x = 7, so the arrow stands 2 pixels after its end: text 60 pixels wide
    // ends at 67 and the arrow starts at 69.
    DrawNamedBitmap(dc, "INFO_CENTER_DOWN_ARROW", size.cx + 9, kHeadingTop, 9, kHeadingHeight);
}

// With a scroll bar 17 pixels wide and a client area of 1000 by 650, the box runs from (174, 525)
// to (995, 645). Its heading takes the 17 pixels above that.
RECT InfoBox(const RECT& client) {
    return RECT{ScrollBarWidth() + 157, client.bottom - 5 - kInfoBoxHeight, client.right - 5, client.bottom - 5};
}

void PaintSamplePlanInfo(HDC dc, const RECT& client) {
    const RECT box = InfoBox(client);
    FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    FrameRect(dc, &box, GetSysColorBrush(COLOR_3DDKSHADOW));
    DrawNamedBitmap(dc, "INFO_CENTER_HEADING", box.left, box.top - kHeadingHeight, box.right - box.left,
                    kHeadingHeight);
    HFONT headingFont = MakeInfoCenterFont("Arial", -11, FW_BOLD, false, false);
    LiftedText(dc, GetLocalizedString("Sample Plan Information"), box.left + 2, box.top - 15, headingFont);
    DeleteObject(headingFont);
    const PlanEntry* entry = SelectedEntry();
    if (!entry) {
        return;
    }
    // The .ini file is read again at each paint; no facts are kept between paints.
    const std::vector<SamplePlanFact> facts = ReadSamplePlanFacts(entry->path);
    HFONT labelFont = MakeInfoCenterFont("Arial", -13, FW_BOLD, false, false);
    HFONT valueFont = MakeInfoCenterFont("Arial", -13, FW_NORMAL, false, false);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kDarkText);
    // A column starts 50 pixels after the widest text drawn so far, so its place depends on the
    // values before it. If column 2 has no facts, widest doesn't move and column 3 takes the place
    // column 2 would have had.
    int left = box.left + 5, widest = left;
    for (int column = 1; column <= 3; ++column) {
        if (column > 1) {
            left = widest + 50;
        }
        // Measured from a fixed string, not from the labels that happen to be shown, so the values
        // of a column line up at the same x whichever facts the plan has.
        const int indent = TextSize(dc, labelFont, kValueIndents[column - 1]).cx;
        int y = box.top + 2;
        for (const SamplePlanFact& fact : facts) {
            if (fact.column != column) {
                continue;
            }
            SelectObject(dc, labelFont);
            TextOutA(dc, left, y, fact.label.c_str(), (int)fact.label.size());
            SelectObject(dc, valueFont);
            TextOutA(dc, left + indent, y, fact.value.c_str(), (int)fact.value.size());
            const SIZE value = TextSize(dc, valueFont, fact.value);
            widest = std::max(widest, left + indent + (int)value.cx);
            y += value.cy;
        }
    }
    // Takes the value font out of the DC so that both fonts can be deleted.
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(labelFont);
    DeleteObject(valueFont);
}

// The white ground is painted even when nothing is selected, which wipes the picture of a plan
// that is no longer listed.
void PaintLargePreview(HWND dialog) {
    PaintIntoControl(dialog, IDC_SAMPLE_PLANS_PREVIEW, [](HDC dc, const RECT& r) {
        RECT inner = r;
        InflateRect(&inner, -1, -1);
        FillRect(dc, &inner, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        if (const PlanEntry* entry = g_browser.entryCount > 0 ? SelectedEntry() : nullptr) {
            DrawFittedPicture(dc, r, SamplePlanSideFile(entry->path, g_browser.show2D ? "_2D.png" : "_3D.png"), 0);
        }
    });
}

void PaintBrowser(HWND dialog) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    RECT client;
    GetClientRect(dialog, &client);
    PaintSamplePlanInfo(dc, client);
    PaintSampleStyleHeading(dc, g_browser.filter);
    PaintSamplePlansTitle(dc, client);
    EndPaint(dialog, &ps);
    // The preview is a child control with its own drawing through PaintIntoControl, so it comes
    // after the dialog's own paint has ended.
    PaintLargePreview(dialog);
}

void MoveControl(HWND dialog, int id, int x, int y, int width, int height) {
    MoveWindow(GetDlgItem(dialog, id), x, y, width, height, TRUE);
}

SIZE ControlSize(HWND dialog, int id) {
    RECT r;
    GetWindowRect(GetDlgItem(dialog, id), &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

void OpenBrowser(HWND dialog) {
    g_browser.dialog = dialog;
    // Forgets any earlier choice, so that leaving the dialog without a plan can't open the
    // previous one.
    g_chosenPlan.clear();
    // Centres on the frame's client area in screen coordinates, or on the primary screen when
    // there is no frame. A frame 1920 wide starting at 0 puts the dialog at x = 448; a frame
    // smaller than the dialog lets it overhang on both sides.
    RECT frame = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (g_Windows.frameWindow) {
        GetClientRect(g_Windows.frameWindow, &frame);
        MapWindowPoints(g_Windows.frameWindow, nullptr, reinterpret_cast<POINT*>(&frame), 2);
    }
    SetWindowPos(dialog, nullptr, frame.left + (frame.right - frame.left - kDialogWidth) / 2,
                 frame.top + (frame.bottom - frame.top - kDialogHeight) / 2, kDialogWidth, kDialogHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // Made at the first opening and reused afterwards; closing the dialog doesn't delete it.
    if (!g_browser.brush) {
        g_browser.brush = CreateSolidBrush(kDialogGrey);
    }
    // Each opening starts with all styles, while the selection, the scroll position and the 2D/3D
    // choice carry over from the last time.
    lstrcpynA(g_browser.filter, kAllSampleStyles, sizeof g_browser.filter);
    RECT client;
    // Read after SetWindowPos, because the layout below is worked out from the final client size.
    GetClientRect(dialog, &client);
    const int v = ScrollBarWidth(), width = client.right, height = client.bottom;
    g_browser.list = CreateWindowExA(WS_EX_WINDOWEDGE, "SamplePlansListClass", "",
                                     WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER | WS_VSCROLL, kListLeft,
                                     kListTop, v + 147, height - 57, dialog,
                                     reinterpret_cast<HMENU>((INT_PTR)IDC_SAMPLE_PLANS_LIST), g_App.programInstance,
                                     nullptr);
    if (g_browser.list) {
        ShowWindow(g_browser.list, SW_SHOW);
        FillSamplePlansList(g_browser.filter);
    }
    // The preview ends at height - 147 and the heading of the information box starts at height -
    // 142, which leaves 5 pixels between them. Both end 5 pixels from the right edge. A change to
    // the box's height has to be carried into the 207 here.
    MoveControl(dialog, IDC_SAMPLE_PLANS_PREVIEW, v + 157, kPreviewTop, width - v - 162, height - 207);
    const SIZE open = ControlSize(dialog, IDOK);
    MoveControl(dialog, IDOK, width - 5 - open.cx, kOpenTop, open.cx, open.cy);
    const SIZE radio2D = ControlSize(dialog, IDC_SAMPLE_PLANS_2D), radio3D = ControlSize(dialog, IDC_SAMPLE_PLANS_3D);
    // The radio buttons share a bottom edge at y = 55 whatever their heights, and the second
    // starts 5 pixels after the first.
    MoveControl(dialog, IDC_SAMPLE_PLANS_2D, v + 162, kRadioBottom - radio2D.cy, radio2D.cx, radio2D.cy);
    MoveControl(dialog, IDC_SAMPLE_PLANS_3D, v + 167 + radio2D.cx, kRadioBottom - radio3D.cy, radio3D.cx, radio3D.cy);
    CheckRadioButton(dialog, IDC_SAMPLE_PLANS_2D, IDC_SAMPLE_PLANS_3D,
                     g_browser.show2D ? IDC_SAMPLE_PLANS_2D : IDC_SAMPLE_PLANS_3D);
}

bool InStyleHeading(POINT client) {
    const RECT heading = {kListLeft, kHeadingTop, ScrollBarWidth() + 154, kListTop};
    return PtInRect(&heading, client) != 0;
}

void ChooseStyle(HWND dialog) {
    // Gathered afresh from the plans' .ini files at each click. The vector must outlive the menu
    // handling below, which turns the chosen id back into an index into it.
    const std::vector<std::string> styles = BuildSampleStyleList();
    HMENU menu = CreatePopupMenu();
    const bool all = strcmp(g_browser.filter, kAllSampleStyles) == 0;
    AppendMenuA(menu, MF_STRING | (all ? MF_CHECKED : 0), kAllStylesItem, GetLocalizedString(kAllSampleStyles));
    for (size_t i = 0; i < styles.size(); ++i) {
        const bool current = styles[i] == g_browser.filter;
        AppendMenuA(menu, MF_STRING | (current ? MF_CHECKED : 0), kAllStylesItem + 1 + i, styles[i].c_str());
    }
    POINT at = {kListLeft, kListTop};
    ClientToScreen(dialog, &at);
    const int chosen = TrackButtonPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, at.x, at.y, dialog, nullptr);
    DestroyMenu(menu);
    if (chosen == (int)kAllStylesItem) {
        FillSamplePlansList(kAllSampleStyles);
    } else if (chosen > (int)kAllStylesItem && chosen <= (int)(kAllStylesItem + styles.size())) {
        // The third style has index 2 and id 10003, and 10003 - 10000 - 1 gives 2 again. Passing
        // its text is fine because FillSamplePlansList copies it into the filter.
        FillSamplePlansList(styles[chosen - kAllStylesItem - 1].c_str());
    } else {
        return;
    }
    // The heading, the facts and the preview all depend on the filter or on the entry that now has
    // the selected number.
    InvalidateRect(dialog, nullptr, TRUE);
}

void WheelList(LPARAM lParam, WPARAM wParam) {
    HWND list = g_browser.list;
    if (!list || !IsWindowVisible(list)) {
        return;
    }
    RECT r;
    GetWindowRect(list, &r);
    // Wheel messages carry screen coordinates, which are negative on a monitor left of or above
    // the primary one; the casts to short keep the sign.
    const POINT cursor = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
    if (PtInRect(&r, cursor)) {
        // One message moves the list by one entry, however large the wheel delta is. A negative
        // delta, the wheel turned towards the user, scrolls down.
        SendMessageA(list, WM_VSCROLL, (short)HIWORD(wParam) < 0 ? SB_LINEDOWN : SB_LINEUP, 0);
    }
}

bool HandleBrowserCommand(HWND dialog, WORD id) {
    switch (id) {
    case IDOK:
        if (const PlanEntry* entry = g_browser.entryCount > 0 ? SelectedEntry() : nullptr) {
            // The path is copied because the record is freed with its entry window when the dialog
            // is destroyed. The dialog is closed with IDOK even when no plan is selected, and
            // g_chosenPlan then stays empty.
            g_chosenPlan = entry->path;
        }
        EndDialog(dialog, IDOK);
        return true;
    case IDCANCEL:
        EndDialog(dialog, 0);
        return true;
    case IDC_SAMPLE_PLANS_2D:
    case IDC_SAMPLE_PLANS_3D:
        g_browser.show2D = id == IDC_SAMPLE_PLANS_2D;
        CheckRadioButton(dialog, IDC_SAMPLE_PLANS_2D, IDC_SAMPLE_PLANS_3D, id);
        RedrawPreviewAndDialog();
        return true;
    default:
        return false;
    }
}

} // namespace

SamplePlansBrowser& SampleBrowser() {
    return g_browser;
}

// Drops the four characters of the extension: "Cape.Qro" with "_2D.png" becomes "Cape_2D.png". A
// path shorter than four characters gives the replacement alone.
std::string SamplePlanSideFile(const std::string& plan, const char* replacement) {
    return (plan.size() >= 4 ? plan.substr(0, plan.size() - 4) : std::string()) + replacement;
}

std::string SamplePlanStyle(const std::string& plan) {
    return ReadInfo(plan, "PlanStyle", kNoStyle);
}

std::vector<std::string> SamplePlanFiles() {
    std::vector<std::string> names;
    if (!g_App.programFolder) {
        return names;
    }
    const std::string folder = std::string(g_App.programFolder) + "\\SamplePlans\\";
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*.Qro").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
                names.push_back(found.cFileName);
            }
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    // FindFirstFileA promises no order. Sorting by name without regard to case keeps the entries,
    // and the numbers given to them, the same from one fill to the next as long as the files don't
    // change.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return lstrcmpiA(a.c_str(), b.c_str()) < 0; });
    for (std::string& name : names) {
        name = folder + name;
    }
    return names;
}

void FillSamplePlansList(const char* filter) {
    HWND list = g_browser.list;
    if (!g_App.programFolder || !filter || !list) {
        return;
    }
    // Compares addresses, not text: OpenBrowser passes the stored filter itself, and copying that
    // buffer onto itself is pointless.
    if (filter != g_browser.filter) {
        lstrcpynA(g_browser.filter, filter, sizeof g_browser.filter);
    }
    // The list is hidden without a redraw while its entries are replaced, so the rebuilding isn't
    // seen. It is shown again at the end just when it was visible before.
    const bool visible = IsWindowVisible(list) != 0;
    if (visible) {
        SetWindowPos(list, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOREDRAW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (HDC dc = GetDC(list)) {
        SetWindowOrgEx(dc, 0, 0, nullptr);
        ReleaseDC(list, dc);
    }
    DestroyEntryWindows(list);
    g_browser.entryCount = 0;
    if (g_App.currentDocument && g_Windows.planViewWindow) {
        const bool all = strcmp(g_browser.filter, kAllSampleStyles) == 0;
        for (const std::string& plan : SamplePlanFiles()) {
            if (all || SamplePlanStyle(plan) == g_browser.filter) {
                // Entries are created as if the list were scrolled to the top: the first at y = 0
                // with number 1, the third at y = 198 with number 3. The scroll position is
                // applied afterwards.
                CreateSamplePlanEntry(list, plan, kSampleEntryStep * g_browser.entryCount, g_browser.entryCount + 1);
                g_browser.entryCount++;
            }
        }
        // A shorter list may no longer contain the selected number, so the selection falls back to
        // the first entry. With no entries at all, number 1 simply finds no window.
        if (g_browser.selected > g_browser.entryCount) {
            g_browser.selected = 1;
        }
        // Twenty entries in a client area 600 pixels high give 1980 - 600 - 1 = 1379. A list that
        // fits gives 0, and the range 0..0 makes Windows take the scroll bar away.
        g_browser.scrollMax = std::max(0, kSampleEntryStep * g_browser.entryCount - ListClientHeight(list) - 1);
        const int32_t position = std::max(0, std::min(g_browser.scrollPosition, g_browser.scrollMax));
        if (position > 0) {
            // The new entries stand at their unscrolled places, so they are shifted by the whole
            // position, not by a difference from the old one.
            ScrollWindowEx(list, 0, -position, nullptr, nullptr, nullptr, nullptr, SW_SCROLLCHILDREN);
        }
        g_browser.scrollPosition = position;
        SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_POS, 0, g_browser.scrollMax, 0, position, 0};
        SetScrollInfo(list, SB_VERT, &info, TRUE);
        RedrawWindow(list, nullptr, nullptr, RDW_NOCHILDREN | RDW_INVALIDATE);
    }
    if (visible) {
        ShowWindow(list, SW_SHOWNOACTIVATE);
    }
}

// Lists each style once, in the order in which the sorted plans first mention it. The comparison
// is exact, so spellings that differ in case count as separate styles.
std::vector<std::string> BuildSampleStyleList() {
    std::vector<std::string> styles;
    for (const std::string& plan : SamplePlanFiles()) {
        const std::string style = SamplePlanStyle(plan);
        if (style != kNoStyle && std::find(styles.begin(), styles.end(), style) == styles.end()) {
            styles.push_back(style);
        }
    }
    return styles;
}

std::vector<SamplePlanFact> ReadSamplePlanFacts(const std::string& plan) {
    std::vector<SamplePlanFact> facts;
    for (const FactKey& key : kFacts) {
        std::string value = ReadInfo(plan, key.key, kMissing);
        // Tests for a blank value as well as for the fallback, so a fact that is left out takes up
        // no line in the information box.
        if (!value.empty() && value != kMissing) {
            facts.push_back({key.column, GetLocalizedString(key.label), std::move(value)});
        }
    }
    return facts;
}

LRESULT CALLBACK SamplePlansEntryWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        PaintEntry(window);
        return 0;
    case WM_LBUTTONDOWN:
        SelectEntry(window);
        return 0;
    case WM_DESTROY:
        if (PlanEntry* entry = EntryOf(window)) {
            // The slot is cleared before the memory goes, so EntryOf can't hand out a freed
            // record. The path came from _strdup and needs free; the record came from new and
            // needs delete.
            SetWindowLongPtrA(window, 0, 0);
            free(entry->path);
            delete entry;
        }
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK SamplePlansListWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        PaintListDivider(window);
        return 0;
    case WM_VSCROLL:
        ScrollList(window, wParam);
        return 0;
    case WM_NCMOUSEMOVE:
        ClearToolHover();
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_CREATE:
        FreeCachedBitmapObject();
        return 0;
    // Closing hides the list instead of destroying it; DefWindowProcA would destroy the window and
    // its entries.
    case WM_CLOSE:
        ShowWindow(window, SW_HIDE);
        RevertToSelectTool(1);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

INT_PTR CALLBACK SamplePlansDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        OpenBrowser(dialog);
        return TRUE;
    case WM_MOUSEWHEEL:
        WheelList(lParam, wParam);
        return TRUE;
    case WM_LBUTTONDOWN: {
        const POINT at = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
        if (InStyleHeading(at)) {
            ChooseStyle(dialog);
        }
        return TRUE;
    }
    case WM_PAINT:
        PaintBrowser(dialog);
        return TRUE;
    case WM_CTLCOLORDLG:
        // For the control colour messages a dialog procedure returns the brush directly as its
        // result, not through DWLP_MSGRESULT.
        return reinterpret_cast<INT_PTR>(g_browser.brush);
    case WM_CTLCOLORSTATIC:
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<INT_PTR>(g_browser.brush);
    case WM_COMMAND:
        return HandleBrowserCommand(dialog, LOWORD(wParam)) ? TRUE : FALSE;
    case WM_DESTROY:
        // The list and its entries are destroyed along with the dialog. With both handles null,
        // EntryWindow, FillSamplePlansList and RedrawPreviewAndDialog do nothing until the next
        // opening.
        g_browser.dialog = nullptr;
        g_browser.list = nullptr;
        return FALSE;
    default:
        return FALSE;
    }
}

// Runs the dialog modally and opens the chosen plan after it has closed. The result is true for
// IDOK, even if no plan was selected, and false when the user cancels (0) or the dialog can't be
// created (-1).
bool ShowSamplePlans() {
    const INT_PTR result =
        DialogBoxParamA(Resources(), "SAMPLE_PLANS", g_Windows.frameWindow, SamplePlansDlgProc, 0);
    if (result == IDOK && !g_chosenPlan.empty()) {
        const std::string plan = g_chosenPlan;
        g_chosenPlan.clear();
        OpenDesignInNewWindow(plan.c_str());
    }
    return result != 0 && result != -1;
}
