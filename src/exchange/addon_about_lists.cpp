// The About lists: every installed add-on with its version, publisher and description, and the
// product providers with their addresses and logos. Web addresses open in the browser.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/needs/needs_shell.h"
#include "exchange/addon_descriptors.h"
#include "exchange/addon_list.h"

namespace {

// Control ids are local to each dialog, so the store line here and the first contact line of the
// provider dialog can both be 15. The list, name and web lines have the same ids in both dialogs,
// which lets them share code.
constexpr int kListId = 10, kNameLine = 11, kWebLine = 12, kDescriptionLine = 13, kStoreLine = 15,
              kVersionLine = 16;
constexpr int kLogoButton = 14, kFirstContactLine = 15, kLastContactLine = 21, kProviderDescription = 22;
constexpr char kStoreAddress[] = "https://www.quarn-software.com/Zapkit_store.htm";

// The fonts of both dialogs: underlined for web addresses, bold for the name line.
struct AboutFonts {
    HFONT link = nullptr;
    HFONT bold = nullptr;
    HFONT plain = nullptr;  // the dialog's own font of the web line

    // Call this before the web line is given another font, since the last step reads the font that
    // line has at that moment. The negative height asks for a character height, the positive one
    // for a cell height.
    void Create(HWND dialog) {
        link = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, TRUE, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "MS Sans Serif");
        bold = CreateFontA(14, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
        plain = reinterpret_cast<HFONT>(SendDlgItemMessageA(dialog, kWebLine, WM_GETFONT, 0, 0));
    }
    // The plain font is only forgotten, not deleted, because it belongs to the dialog and was
    // never created here.
    void Delete() {
        DeleteObject(link);
        DeleteObject(bold);
        link = bold = plain = nullptr;
    }
};

// Only web addresses open: a descriptor or provider file may name anything, and the shell would
// start a program or open a file as readily as a page.
bool IsWebAddress(const char* address) {
    return _strnicmp(address, "http://", 7) == 0 || _strnicmp(address, "https://", 8) == 0;
}

void OpenWebAddress(HWND dialog, const char* address) {
    if (address[0] && IsWebAddress(address)) {
        ShellExecuteA(dialog, "open", address, nullptr, nullptr, SW_SHOWNORMAL);
    }
}

// Whether a point of the dialog lies over the text of one of its lines.
bool OverLineText(HWND dialog, int id, POINT point, HFONT font) {
    // The point is in client coordinates of the dialog. The hit area has the height of the control
    // but only the width of its text, so the blank rest of a line does not act as a link.
    HWND line = GetDlgItem(dialog, id);
    if (!line) {
        return false;
    }
    RECT place;
    GetWindowRect(line, &place);
    // GetWindowRect answers in screen coordinates. Mapping both corners brings the rectangle into
    // the system the mouse point uses.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
    char text[512] = "";
    GetWindowTextA(line, text, sizeof text);
    HDC dc = GetDC(line);
    // A device context from GetDC does not carry the control's font, so the font must be selected
    // for the measured width to match the text on screen. The old one goes back before the context
    // is released.
    HGDIOBJ old = SelectObject(dc, font);
    SIZE extent = {};
    GetTextExtentPoint32A(dc, text, static_cast<int>(strlen(text)), &extent);
    SelectObject(dc, old);
    ReleaseDC(line, dc);
    // The text is taken to start at the left edge of the control. In a control 300 pixels wide
    // with 90 pixels of text, a point 100 pixels in is a miss.
    place.right = place.left + extent.cx;
    return PtInRect(&place, point) != FALSE;
}

// ---- About Zapkits ----

struct AddonAbout {
    AboutFonts fonts;
    std::vector<AddOnEntry> rows;
    // False when the store address is translated as "n/a"; the store line is then neither coloured
    // nor clickable.
    bool storeActive = false;
};
// Points at the local object of ShowAddOnList while its modal dialog runs and is null otherwise.
// The dialog procedure reaches its state through it, so only one such dialog can be open at a
// time.
AddonAbout* g_addonAbout = nullptr;

void ReadAddonRows(std::vector<AddOnEntry>* rows) {
    ForEachAddonDescriptorFile([&](const char* path) {
        // Keys missing from a descriptor fall back to the defaults given below, so a file still
        // yields a row when its section is incomplete. Values longer than a field are cut to fit
        // and stay terminated.
        AddOnEntry row = {};
        GetPrivateProfileStringA("Description", "DisplayName", "", row.DisplayName, sizeof row.DisplayName, path);
        GetPrivateProfileStringA("Description", "DeveloperName", GetLocalizedString("n/a"), row.DeveloperName,
                                 sizeof row.DeveloperName, path);
        GetPrivateProfileStringA("Description", "DeveloperURL", "", row.DeveloperURL, sizeof row.DeveloperURL, path);
        GetPrivateProfileStringA("Description", "DisplayDescription", "", row.DisplayDescription,
                                 sizeof row.DisplayDescription, path);
        GetPrivateProfileStringA("Description", "Version", "0.0.0", row.Version, sizeof row.Version, path);
        // A descriptor without its own id gets 1000 plus the number of rows read so far, so the
        // third file would get 1002. Such rows keep their reading order among themselves and sort
        // after ids below 1000.
        row.RefID = static_cast<int32_t>(
            GetPrivateProfileIntA("Description", "RefID", static_cast<int>(rows->size()) + 1000, path));
        rows->push_back(row);
        return true;
    });
}

const AddOnEntry* SelectedAddonRow(HWND dialog) {
    // LB_GETCURSEL gives LB_ERR, which is negative, when nothing is selected. The list index
    // serves directly as the row index, so the list box must keep the strings in the order they
    // were added.
    const LRESULT index = SendDlgItemMessageA(dialog, kListId, LB_GETCURSEL, 0, 0);
    if (!g_addonAbout || index < 0 || index >= static_cast<LRESULT>(g_addonAbout->rows.size())) {
        return nullptr;
    }
    // The pointer leads into the vector and holds only while no rows are added or sorted; both are
    // finished before the list is filled.
    return &g_addonAbout->rows[static_cast<size_t>(index)];
}

void ShowAddonRow(HWND dialog) {
    const AddOnEntry* row = SelectedAddonRow(dialog);
    if (!row) {
        return;
    }
    // Name and version share this buffer, and snprintf cuts what does not fit.
    char name[200];
    snprintf(name, sizeof name, "%s  (v%s)", row->DisplayName, row->Version);
    SetDlgItemTextA(dialog, kNameLine, name);
    // The web line shows the publisher's name, not the address. The address stays in the row and
    // is used when the line is clicked.
    SetDlgItemTextA(dialog, kWebLine, row->DeveloperName);
    SetDlgItemTextA(dialog, kDescriptionLine,
                    row->DisplayDescription[0] ? row->DisplayDescription : GetLocalizedString("None given."));
    // The link font marks a publisher with an address. The plain font has to be put back
    // otherwise, because the line may still be underlined from the row shown before.
    HFONT font = row->DeveloperURL[0] ? g_addonAbout->fonts.link : g_addonAbout->fonts.plain;
    SendDlgItemMessageA(dialog, kWebLine, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void InitAddonAbout(HWND dialog) {
    // The fonts come first, because showing a row sets one of them on the web line.
    g_addonAbout->fonts.Create(dialog);
    g_addonAbout->storeActive = strcmp(GetLocalizedString(kStoreAddress), "n/a") != 0;
    ReadAddonRows(&g_addonAbout->rows);
    // Sorting must come before the list is filled, so that list positions and row positions agree.
    SortAddOnEntriesByRefId(g_addonAbout->rows.data(), static_cast<int>(g_addonAbout->rows.size()));
    for (const AddOnEntry& row : g_addonAbout->rows) {
        SendDlgItemMessageA(dialog, kListId, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.DisplayName));
    }
    if (!g_addonAbout->rows.empty()) {
        SendDlgItemMessageA(dialog, kNameLine, WM_SETFONT, reinterpret_cast<WPARAM>(g_addonAbout->fonts.bold), FALSE);
        SendDlgItemMessageA(dialog, kListId, LB_SETCURSEL, 0, 0);
        // LB_SETCURSEL sends no LBN_SELCHANGE to the dialog, so the first row is shown by an
        // explicit call.
        ShowAddonRow(dialog);
    } else {
        SetDlgItemTextA(dialog, kNameLine, GetLocalizedString("No Zapkits Installed."));
    }
    SendDlgItemMessageA(dialog, kStoreLine, WM_SETFONT, reinterpret_cast<WPARAM>(g_addonAbout->fonts.link), FALSE);
    char version[16];
    snprintf(version, sizeof version, "%ld", static_cast<long>(kExchangeFileVersion));
    SetDlgItemTextA(dialog, kVersionLine, version);
}

INT_PTR CALLBACK AddonAboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        InitAddonAbout(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == kListId && HIWORD(wParam) == LBN_SELCHANGE) {
            ShowAddonRow(dialog);
        } else if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
        }
        return TRUE;
    case WM_CTLCOLORSTATIC: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
        const AddOnEntry* row = SelectedAddonRow(dialog);
        // The window in lParam is the control about to be painted. Lines that act as links are
        // drawn blue, under the same conditions that make them clickable in the mouse handler.
        if ((id == kStoreLine && g_addonAbout->storeActive) || (id == kWebLine && row && row->DeveloperURL[0])) {
            SetTextColor(dc, RGB(0, 0, 255));
        } else if (id == kWebLine) {
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        } else {
            // Other controls get FALSE, which leaves their colours to the default dialog handling.
            return FALSE;
        }
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        // The returned brush paints the control's background and must match the text background
        // set above. System colour brushes are owned by the system and are not deleted.
        return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN: {
        // Mouse coordinates are signed 16-bit values, and without the casts a position left of or
        // above the client area would turn into a large positive number.
        const POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        const AddOnEntry* row = SelectedAddonRow(dialog);
        // The lines are tested by position because a static control without SS_NOTIFY lets mouse
        // messages through to the dialog beneath it.
        const bool overPublisher = row && row->DeveloperURL[0] &&
                                   OverLineText(dialog, kWebLine, point, g_addonAbout->fonts.link);
        const bool overStore = g_addonAbout->storeActive &&
                               OverLineText(dialog, kStoreLine, point, g_addonAbout->fonts.link);
        if (overPublisher || overStore) {
            // The cursor is set again on each message over a link, since the system restores the
            // class cursor as the mouse moves.
            SetCursor(LoadCursorA(nullptr, IDC_HAND));
            if (message == WM_LBUTTONDOWN) {
                OpenWebAddress(dialog, overPublisher ? row->DeveloperURL : kStoreAddress);
            }
        }
        return TRUE;
    }
    case WM_DESTROY:
        // WM_DESTROY arrives before DialogBoxParamA returns, so the state object is still alive
        // here.
        g_addonAbout->fonts.Delete();
        return FALSE;
    default:
        return FALSE;
    }
}

// ---- The product providers ----

struct ProviderEntry {
    char Name[126], URL[510], Addr1[126], Addr2[126], CityStateZIP[510], Country[126], Phone[48], Fax[48],
        Description[221], Logo[510];
    // Null when no logo is named or it could not be loaded. The row is a plain struct that copies
    // the handle without owning it, so the bitmap is deleted once, in WM_DESTROY.
    HBITMAP logo;
};

struct ProviderAbout {
    AboutFonts fonts;
    std::vector<ProviderEntry> rows;
};
// Set by ShowProvidersList for the life of its modal dialog, null outside it.
ProviderAbout* g_providers = nullptr;

void ReadProviderRows(std::vector<ProviderEntry>* rows) {
    ForEachProgramFolderFile("Providers", "*.QPI", [&](const char* path) {
        ProviderEntry row = {};
        // Ties each key of the file to its buffer and size, so one loop reads them all. The
        // buffers belong to the local row, so the table has to be built anew for each file.
        const struct {
            const char* key;
            char* text;
            DWORD size;
        } keys[] = {{"Name", row.Name, sizeof row.Name}, {"URL", row.URL, sizeof row.URL},
                    {"Addr1", row.Addr1, sizeof row.Addr1}, {"Addr2", row.Addr2, sizeof row.Addr2},
                    {"CityStateZIP", row.CityStateZIP, sizeof row.CityStateZIP},
                    {"Country", row.Country, sizeof row.Country}, {"Phone", row.Phone, sizeof row.Phone},
                    {"Fax", row.Fax, sizeof row.Fax}, {"Description", row.Description, sizeof row.Description},
                    {"Logo", row.Logo, sizeof row.Logo}};
        for (const auto& key : keys) {
            GetPrivateProfileStringA("Provider", key.key, "", key.text, key.size, path);
        }
        // A provider without a name is left out altogether, so every row shows its own provider.
        if (!row.Name[0]) {
            return true;
        }
        // The logo is loaded only after the name check, so a file that is left out creates no
        // bitmap that would need deleting.
        if (row.Logo[0]) {
            char logo[MAX_PATH];
            snprintf(logo, sizeof logo, "%s\\Providers\\%s", g_App.programFolder, row.Logo);
            // With LR_LOADFROMFILE the name is a path, and the zero sizes keep the bitmap's own
            // dimensions. A failed load gives null, and the logo button then stays blank.
            row.logo = static_cast<HBITMAP>(LoadImageA(nullptr, logo, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_VGACOLOR));
        }
        rows->push_back(row);
        return true;
    });
}

const ProviderEntry* SelectedProvider(HWND dialog) {
    const LRESULT index = SendDlgItemMessageA(dialog, kListId, LB_GETCURSEL, 0, 0);
    if (!g_providers || index < 0 || index >= static_cast<LRESULT>(g_providers->rows.size())) {
        return nullptr;
    }
    return &g_providers->rows[static_cast<size_t>(index)];
}

void ShowProvider(HWND dialog) {
    // All contact lines are emptied first, because the lines below are filled without gaps and a
    // shorter address would leave remains of the previous provider.
    for (int id = kFirstContactLine; id <= kLastContactLine; ++id) {
        SetDlgItemTextA(dialog, id, "");
    }
    const ProviderEntry* row = SelectedProvider(dialog);
    if (!row) {
        return;
    }
    SetDlgItemTextA(dialog, kNameLine, row->Name);
    SetDlgItemTextA(dialog, kWebLine, row->URL[0] ? row->URL : GetLocalizedString("(no website listed)"));
    SendDlgItemMessageA(dialog, kWebLine, WM_SETFONT,
                        reinterpret_cast<WPARAM>(row->URL[0] ? g_providers->fonts.link : g_providers->fonts.plain),
                        TRUE);
    int line = kFirstContactLine;
    for (const char* text : {row->Addr1, row->Addr2, row->CityStateZIP, row->Country}) {
        if (text[0]) {
            SetDlgItemTextA(dialog, line++, text);
        }
    }
    // The blank line separates the address from the phone, so it is skipped when there is no
    // address and the phone starts at the top.
    if (line > kFirstContactLine) {
        ++line;
    }
    char text[80];
    if (row->Phone[0]) {
        // The translated text is used as the format string, so every translation must keep exactly
        // one %s.
        snprintf(text, sizeof text, GetLocalizedString("Phone: %s"), row->Phone);
        SetDlgItemTextA(dialog, line++, text);
    }
    if (row->Fax[0]) {
        snprintf(text, sizeof text, GetLocalizedString("Fax: %s"), row->Fax);
        SetDlgItemTextA(dialog, line, text);
    }
    SetDlgItemTextA(dialog, kProviderDescription, row->Description);
}

// The logo fitted into the button: first to its width, then to its height, keeping its
// proportions, centred.
void DrawProviderLogo(const DRAWITEMSTRUCT* item, HBITMAP logo) {
    // The background is filled even without a logo, which wipes out the logo of the provider shown
    // before.
    FillRect(item->hDC, &item->rcItem, GetSysColorBrush(COLOR_BTNFACE));
    if (!logo) {
        return;
    }
    BITMAP info = {};
    GetObjectA(logo, sizeof info, &info);
    const int boxW = item->rcItem.right - item->rcItem.left;
    const int boxH = item->rcItem.bottom - item->rcItem.top;
    int w = info.bmWidth;
    int h = info.bmHeight;
    // A logo smaller than the button is not enlarged. A 200 by 200 bitmap in a button 100 wide and
    // 50 high first becomes 100 by 100, then 50 by 50, and is drawn 25 pixels from the left edge.
    if (w > boxW && w > 0) {
        h = MulDiv(h, boxW, w);
        w = boxW;
    }
    if (h > boxH && h > 0) {
        w = MulDiv(w, boxH, h);
        h = boxH;
    }
    HDC source = CreateCompatibleDC(item->hDC);
    HGDIOBJ old = SelectObject(source, logo);
    SetStretchBltMode(item->hDC, HALFTONE);
    // Windows asks for the brush origin to be set after switching to HALFTONE, or the brushes may
    // be misaligned.
    SetBrushOrgEx(item->hDC, 0, 0, nullptr);
    StretchBlt(item->hDC, item->rcItem.left + (boxW - w) / 2, item->rcItem.top + (boxH - h) / 2, w, h, source, 0, 0,
               info.bmWidth, info.bmHeight, SRCCOPY);
    // The logo has to leave the memory context before that is deleted. A bitmap can be selected
    // into only one context at a time, and this one is used again at the next repaint and deleted
    // at the end.
    SelectObject(source, old);
    DeleteDC(source);
}

INT_PTR CALLBACK ProvidersDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        // The fonts must exist before the name line gets its bold font and before the first
        // provider is shown.
        g_providers->fonts.Create(dialog);
        SendDlgItemMessageA(dialog, kNameLine, WM_SETFONT, reinterpret_cast<WPARAM>(g_providers->fonts.bold), FALSE);
        ReadProviderRows(&g_providers->rows);
        for (const ProviderEntry& row : g_providers->rows) {
            SendDlgItemMessageA(dialog, kListId, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.Name));
        }
        if (!g_providers->rows.empty()) {
            SendDlgItemMessageA(dialog, kListId, LB_SETCURSEL, 0, 0);
            ShowProvider(dialog);
        }
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == kListId && HIWORD(wParam) == LBN_SELCHANGE) {
            ShowProvider(dialog);
            // The logo is painted only in answer to WM_DRAWITEM, so a new selection needs a
            // repaint to replace the old picture.
            InvalidateRect(dialog, nullptr, TRUE);
        } else if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
        }
        return TRUE;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        const ProviderEntry* row = SelectedProvider(dialog);
        if (item->CtlID == kLogoButton) {
            // Without a selected provider the null bitmap still clears the button.
            DrawProviderLogo(item, row ? row->logo : nullptr);
        }
        return TRUE;
    }
    case WM_CTLCOLORSTATIC: {
        if (GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) != kWebLine) {
            return FALSE;
        }
        const ProviderEntry* row = SelectedProvider(dialog);
        HDC dc = reinterpret_cast<HDC>(wParam);
        // Blue only when the provider has an address; the text "(no website listed)" keeps the
        // normal window text colour.
        SetTextColor(dc, row && row->URL[0] ? RGB(0, 0, 255) : GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN: {
        const POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        const ProviderEntry* row = SelectedProvider(dialog);
        if (row && row->URL[0] && OverLineText(dialog, kWebLine, point, g_providers->fonts.link)) {
            SetCursor(LoadCursorA(nullptr, IDC_HAND));
            if (message == WM_LBUTTONDOWN) {
                OpenWebAddress(dialog, row->URL);
            }
        }
        return TRUE;
    }
    case WM_DESTROY:
        // The bitmaps are freed here while the rows still exist, since destroying the vector later
        // would not release the handles.
        for (ProviderEntry& row : g_providers->rows) {
            if (row.logo) {
                DeleteObject(row.logo);
            }
        }
        g_providers->fonts.Delete();
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace

INT_PTR ShowAddOnList() {
    AddonAbout about;
    g_addonAbout = &about;
    // The call blocks until EndDialog, which is why a local object can hold the dialog's state.
    // Both ways of closing end with 0, and -1 means the dialog could not be created.
    const INT_PTR result = DialogBoxParamA(g_App.resourceModule, MAKEINTRESOURCEA(2010), FrameWindow(),
                                           AddonAboutDlgProc, 0);
    g_addonAbout = nullptr;
    return result;
}

void ShowProvidersList() {
    ProviderAbout providers;
    g_providers = &providers;
    DialogBoxParamA(g_App.resourceModule, MAKEINTRESOURCEA(2019), FrameWindow(), ProvidersDlgProc, 0);
    // The pointer is cleared before the local object goes out of scope, so it never outlives what
    // it points to.
    g_providers = nullptr;
}
