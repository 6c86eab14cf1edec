// The add-on launcher "Zapkit Launcher": a scrolling list of wide entries with picture, name and
// description; a click chooses an add-on, "Launch..." or a double click starts it on the design.
#include <windows.h>

#include <cstring>
#include <vector>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/needs/needs_shell.h"
#include "core/settings/design_settings.h"
#include "exchange/addon_descriptor_cache.h"
#include "exchange/addon_descriptors.h"
#include "exchange/addon_launch.h"
#include "exchange/addon_list.h"

namespace {

constexpr int kLauncherListId = 50;
constexpr int32_t kNoAddonChosen = -1;
constexpr int32_t kMakersDeveloperId = 1000;
constexpr int32_t kOldestAcceptedVersion = 14000;

bool DesignIsCurrent() {
    return g_App.currentDocument && CurrentDesignSettings();
}

AddonDescriptor* DescriptorOf(HWND entry) {
    return reinterpret_cast<AddonDescriptor*>(GetWindowLongPtrA(entry, 0));
}

// Ends the launcher and starts the chosen add-on (while the add-on pane exists, as the pane is
// where the program keeps its add-ons).
void LaunchChosenAddon(HWND dialog) {
    if (g_AddonViews.chosenAddonId == kNoAddonChosen) {
        return;
    }
    EndDialog(dialog, IDOK);
    if (!AddonListWindow()) {
        return;
    }
    if (AddonDescriptor* descriptor = FindAddonDescriptor(g_AddonViews.chosenAddonId)) {
        LaunchAddon(descriptor);
        FreeAddonEntry(descriptor);
    }
}

// The entry's picture, its "_S.qpv" twin for the chosen entry.
HBITMAP EntryPicture(const AddonDescriptor* descriptor, bool chosen) {
    if (!descriptor->imagePath) {
        return nullptr;
    }
    char path[MAX_PATH];
    lstrcpynA(path, descriptor->imagePath, sizeof path);
    const size_t length = strlen(path);
    if (chosen && length >= 4 && length + 3 < sizeof path) {
        strcpy(path + length - 4, "_S.qpv");
    }
    return CachedAddonBitmap(path);
}

// The row's name and description fonts, made once: each row paints with them at every rebuild.
HFONT EntryFont(bool name) {
    static HFONT nameFont = CreateFontA(-14, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
    static HFONT descriptionFont = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
    return name ? nameFont : descriptionFont;
}

// The chosen row's background, loaded once from the program's resources.
HBITMAP ChosenRowBack() {
    static HBITMAP back = nullptr;
    if (!back) {
        back = LoadBitmapA(g_App.resourceModule, "PLUGIN_LIST_BACK");
    }
    return back;
}

void DrawEntryText(HDC dc, const char* text, RECT box, HFONT font, COLORREF colour) {
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    // The description's box has no height in a 70-pixel row: its lines run down from its top
    // unclipped, as far as the row shows them.
    DrawTextA(dc, text, -1, &box, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_NOCLIP);
    SelectObject(dc, old);
}

void DrawBitmap(HDC dc, HBITMAP picture, int x, int y, int width, int height) {
    BITMAP info = {};
    GetObjectA(picture, sizeof info, &info);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, picture);
    if (width == info.bmWidth && height == info.bmHeight) {
        BitBlt(dc, x, y, width, height, source, 0, 0, SRCCOPY);
    } else {
        StretchBlt(dc, x, y, width, height, source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    }
    SelectObject(source, old);
    DeleteDC(source);
}

void PaintLauncherEntry(HWND entry) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(entry, &paint);
    RECT client;
    GetClientRect(entry, &client);
    const AddonDescriptor* descriptor = DescriptorOf(entry);
    const bool chosen = descriptor && descriptor->ID == g_AddonViews.chosenAddonId;
    if (chosen) {
        if (HBITMAP back = ChosenRowBack()) {
            DrawBitmap(dc, back, 0, 0, client.right, client.bottom);
        }
    }
    HBITMAP picture = descriptor ? EntryPicture(descriptor, chosen) : nullptr;
    if (picture) {
        BITMAP info = {};
        GetObjectA(picture, sizeof info, &info);
        DrawBitmap(dc, picture, 3, 0, info.bmWidth, info.bmHeight);
        // The texts are cut as the rows always cut them.
        char name[126] = "";
        char description[126] = "";
        lstrcpynA(name, descriptor->displayName, sizeof name);
        lstrcpynA(description, descriptor->displayDescription, sizeof description);
        DrawEntryText(dc, name, RECT{75, 15, client.right - 5, client.bottom - 25}, EntryFont(true),
                      chosen ? RGB(255, 255, 255) : RGB(90, 90, 90));
        DrawEntryText(dc, description, RECT{75, 35, client.right - 5, client.bottom - 35}, EntryFont(false),
                      chosen ? RGB(255, 255, 255) : RGB(100, 100, 100));
    }
    EndPaint(entry, &paint);
}

} // namespace

bool LauncherAcceptsAddon(int32_t developerId, int32_t fileVersion, int32_t minFileVersion) {
    if (developerId == kMakersDeveloperId) {
        return minFileVersion <= kExchangeFileVersion;
    }
    // An add-on that asks for a later exchange version than this program writes could not read
    // the design it is handed, whoever made it.
    return minFileVersion >= kOldestAcceptedVersion && fileVersion >= kOldestAcceptedVersion &&
           minFileVersion <= kExchangeFileVersion;
}

HWND CreateAddonLauncherEntry(HWND list, const char* descriptorPath, int y, int controlId, int32_t fileVersion,
                              int32_t minFileVersion) {
    return CreateAddonEntryWindow(list, "launchZKEntryClass", descriptorPath, AddonDescriptorKeys(descriptorPath), y,
                                  kAddonLauncherEntryWidth, kAddonLauncherEntryHeight, controlId, fileVersion,
                                  minFileVersion);
}

void RebuildAddonLauncherList(HWND list) {
    if (!g_App.programFolder || !list) {
        return;
    }
    int unsupported = 0;
    std::vector<const CachedAddonDescriptor*> wanted;
    ForEachCachedAddonDescriptor([&](const char*, const CachedAddonDescriptor& cached) {
        if (!LauncherAcceptsAddon(cached.keys.Int("DeveloperID", 0), cached.fileVersion, cached.minFileVersion)) {
            ++unsupported;
        } else if (cached.valid) {
            wanted.push_back(&cached);
        }
        return true;
    });
    WarnUnsupportedAddonsOnce(unsupported);
    ShowAddonEntries(list, "launchZKEntryClass", wanted, kAddonLauncherRow, kAddonLauncherEntryWidth,
                     kAddonLauncherEntryHeight);
}

LRESULT CALLBACK AddonLauncherListWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (HandleAddonListMessage(window, message, wParam, kAddonLauncherRow, RebuildAddonLauncherList)) {
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK AddonLauncherEntryWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        PaintLauncherEntry(window);
        return 0;
    case WM_DESTROY:
        FreeAddonEntry(DescriptorOf(window));
        SetWindowLongPtrA(window, 0, 0);
        return 0;
    default:
        break;
    }
    if (!DesignIsCurrent()) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    switch (message) {
    case WM_LBUTTONDOWN:
        if (const AddonDescriptor* descriptor = DescriptorOf(window)) {
            g_AddonViews.chosenAddonId = descriptor->ID;
            RedrawWindow(GetParent(window), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        }
        return 0;
    case WM_LBUTTONDBLCLK:
        LaunchChosenAddon(GetParent(GetParent(window)));
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

INT_PTR CALLBACK AddonLauncherDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!DesignIsCurrent()) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG: {
        RECT place;
        GetWindowRect(dialog, &place);
        const int width = place.right - place.left;
        const int height = place.bottom - place.top;
        SetWindowPos(dialog, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                     (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        g_AddonViews.chosenAddonId = kNoAddonChosen;
        RECT client;
        GetClientRect(dialog, &client);
        HWND list = CreateWindowExA(WS_EX_CLIENTEDGE, "LaunchZKListClass", "",
                                    WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER | WS_VSCROLL, 10, 10,
                                    client.right - 20, client.bottom - 50, dialog,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(kLauncherListId)),
                                    g_App.programInstance, nullptr);
        ShowWindow(list, SW_SHOW);
        RebuildAddonLauncherList(list);
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            LaunchChosenAddon(dialog);
        } else if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
        }
        return TRUE;
    case WM_MOUSEWHEEL: {
        HWND list = GetDlgItem(dialog, kLauncherListId);
        POINT cursor = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        RECT client;
        GetClientRect(list, &client);
        ScreenToClient(list, &cursor);
        if (PtInRect(&client, cursor)) {
            const bool towardUser = GET_WHEEL_DELTA_WPARAM(wParam) < 0;
            SendMessageA(list, WM_VSCROLL, towardUser ? SB_LINEDOWN : SB_LINEUP, 0);
        }
        return TRUE;
    }
    default:
        return FALSE;
    }
}

INT_PTR ShowAddonLauncher() {
    if (!AddonListWindow()) {
        return 0;
    }
    return DialogBoxParamA(g_App.resourceModule, "LAUNCH_ZAPKIT", FrameWindow(), AddonLauncherDlgProc, 0);
}
