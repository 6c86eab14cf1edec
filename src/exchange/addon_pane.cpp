// The add-on pane: one icon button per installed add-on of the current category, in RefID order,
// scrolled a row at a time; a press released over a button starts its add-on.
#include "exchange/addon_list.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/needs/needs_shell.h"
#include "core/records/addon_lists.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/draw_utils.h"
#include "core/win32/message_box.h"
#include "exchange/addon_descriptor_cache.h"
#include "exchange/addon_descriptors.h"
#include "exchange/addon_guards.h"
#include "exchange/addon_launch.h"
#include "plan/drawing/bitmap_pictures.h"

// Shows add-ons as child windows stacked in a scrolling list, each child holding its own
// descriptor. A rebuild picks the cached descriptors that fit the version and category, keeps the
// children if they already match, otherwise destroys and creates them, then places them by RefID
// and resets the scroll bar. The list functions take the row height, window class or rebuild
// function as arguments, so they are not tied to the pane. They share one global state: the entry
// count must be set before the scroll range is worked out from it, and scrolling relies on that
// range. Mouse messages on a child drive the hover edge and the launch.
AddonViewState g_AddonViews = {0, 0, 0, nullptr, -1, 0, 0};

namespace {

bool DesignIsCurrent() {
    return g_App.currentDocument && CurrentDesignSettings();
}

// The pointer lives in the window's extra bytes at offset 0, so the entry's window class must
// reserve room for one. It is null until CreateAddonEntryWindow stores it and again after
// WM_DESTROY, hence the null tests in the callers.
AddonDescriptor* DescriptorOf(HWND entry) {
    return reinterpret_cast<AddonDescriptor*>(GetWindowLongPtrA(entry, 0));
}

// The rectangle a pane entry's frame, edges and press use.
RECT EntryFace(HWND entry) {
    // A client area of 100 by 70 gives left 3, top 2, right 100 - 3 - 1 = 96 and bottom 70 - 2 - 4
    // = 64. Painting, hovering and the press must agree on this rectangle, or an edge drawn by one
    // would not be covered by another.
    RECT face;
    GetClientRect(entry, &face);
    InflateRect(&face, -3, -2);
    face.right -= 1;
    face.bottom -= 4;
    return face;
}

// The tooltip control knows a tool by its owner window and id together, so adding and deleting
// must both build them here. The id is the entry's own handle, which is what TTF_IDISHWND
// announces; TTF_SUBCLASS lets the control see the entry's mouse messages without relaying.
TOOLINFOA EntryTool(HWND list, HWND entry) {
    TOOLINFOA tool = {};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = list;
    tool.uId = reinterpret_cast<UINT_PTR>(entry);
    return tool;
}

void DrawAddonEntryBevel(HDC dc, const RECT& client) {
    const int left = client.left + 4;
    const int right = client.right - 4;
    HPEN light = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_3DHIGHLIGHT));
    HPEN shadow = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_3DSHADOW));
    HGDIOBJ old = SelectObject(dc, light);
    MoveToEx(dc, left, client.bottom - 3, nullptr);
    LineTo(dc, right, client.bottom - 3);
    SelectObject(dc, shadow);
    MoveToEx(dc, left, client.bottom - 2, nullptr);
    LineTo(dc, right, client.bottom - 2);
    // Both pens must be out of the device context before they are deleted, so the old one is
    // selected back first.
    SelectObject(dc, old);
    DeleteObject(light);
    DeleteObject(shadow);
}

// The entry's picture as an icon; a descriptor may name a bitmap instead (the launcher takes the
// same file as a bitmap), which is then shown at the icon's size.
void DrawEntryPicture(HDC dc, const char* path, int x, int y, bool* drawn) {
    *drawn = false;
    if (HICON icon = CachedAddonIcon(path)) {
        DrawIconEx(dc, x, y, icon, 32, 32, 0, nullptr, DI_NORMAL);
        *drawn = true;
        return;
    }
    if (HBITMAP picture = CachedAddonBitmap(path)) {
        BITMAP info = {};
        GetObjectA(picture, sizeof info, &info);
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, picture);
        SetStretchBltMode(dc, HALFTONE);
        // HALFTONE stretching requires the brush origin to be set again after the mode is chosen,
        // otherwise the brush can be misaligned.
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchBlt(dc, x, y, 32, 32, source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
        // The bitmap comes from the cache and is used again at later paints. A bitmap can be
        // selected into one device context at a time, so it has to be released from this one.
        SelectObject(source, old);
        DeleteDC(source);
        *drawn = true;
    }
}

// The entries' name font, made once: every entry paints with it at each rebuild of the pane.
HFONT EntryNameFont() {
    // The negative height asks for a character height of 9 rather than a cell height. Callers
    // select the font out again but must not delete it, since the same handle is returned to every
    // later paint.
    static HFONT font = CreateFontA(-9, 0, 0, 0, FW_THIN, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Small Fonts");
    return font;
}

void PaintPaneEntry(HWND entry) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(entry, &paint);
    // Even with nothing to draw, EndPaint has to match the BeginPaint above.
    if (IsRectEmpty(&paint.rcPaint)) {
        EndPaint(entry, &paint);
        return;
    }
    RECT client;
    GetClientRect(entry, &client);
    RECT frame = client;
    InflateRect(&frame, -3, -2);
    frame.bottom -= 3;
    HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    FrameRect(dc, &frame, face);

    const AddonDescriptor* descriptor = DescriptorOf(entry);
    bool drawn = false;
    if (descriptor) {
        // Centres the 32-pixel picture: in a client 100 wide it starts at 50 - 16 = 34. It covers
        // rows 4 to 35, and the name below starts at 2 + 38 = 40.
        DrawEntryPicture(dc, descriptor->imagePath, (client.right - client.left) / 2 - 16, 4, &drawn);
    }
    // A drawn picture implies a descriptor, so displayName is read here without a second null
    // test.
    if (drawn) {
        HGDIOBJ old = SelectObject(dc, EntryNameFont());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        RECT text = frame;
        text.top += 38;
        DrawTextA(dc, descriptor->displayName, -1, &text, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
        SelectObject(dc, old);
        DrawAddonEntryBevel(dc, client);
    }
    // The hover edge is part of painting, so hover changes are shown by setting hoveredEntry and
    // invalidating the old and new entries.
    if (g_AddonViews.hoveredEntry == entry) {
        RECT edge = EntryFace(entry);
        DrawRaisedEdge(entry, dc, &edge);
    }
    EndPaint(entry, &paint);
}

void HoverPaneEntry(HWND entry) {
    if (GetActiveWindow() == nullptr || !PlanViewWindow() || g_AddonViews.hoveredEntry == entry) {
        return;
    }
    // Remembered before the hover is cleared and reassigned, because the entry that loses the
    // hover must be repainted without its edge.
    HWND previous = g_AddonViews.hoveredEntry;
    ClearToolHover();
    g_AddonViews.hoveredEntry = entry;
    if (previous && IsWindow(previous)) {
        InvalidateRect(previous, nullptr, TRUE);
    }
    InvalidateRect(entry, nullptr, TRUE);
    UpdateWindow(entry);
}

} // namespace

// The warning about descriptors of another exchange version, at most once in a run.
void WarnUnsupportedAddonsOnce(int unsupported) {
    if (unsupported == 0 || g_AddonViews.unsupportedWarningShown) {
        return;
    }
    // Set before the box opens: a modal box keeps dispatching messages, and a rebuild arriving
    // meanwhile must not open a second one.
    g_AddonViews.unsupportedWarningShown = 1;
    ShowMessageBox(FrameWindow(),
                   GetLocalizedString("One or more Zapkits could not be loaded because they do not support this "
                                      "software version."),
                   g_App.messageCaption, MB_OK);
}

void SortAddOnEntriesByRefId(AddOnEntry* entries, int count) {
    if (!entries || count <= 0) {
        return;
    }
    // An insertion sort: rows of equal RefID keep their order, so lists of add-ons that share a
    // RefID do not change order between openings.
    for (int i = 1; i < count; ++i) {
        AddOnEntry row = entries[i];
        int j = i;
        // The strict comparison is what keeps ties in order. With RefIDs 5, 3, 5 the 3 moves ahead
        // of the first 5, while the last 5 stops behind it.
        while (j > 0 && entries[j - 1].RefID > row.RefID) {
            entries[j] = entries[j - 1];
            --j;
        }
        entries[j] = row;
    }
}

void OrderAddonEntriesByRefId(HWND list, int row, int width, int height) {
    std::vector<HWND> entries;
    for (HWND child = GetWindow(list, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (DescriptorOf(child)) {
            entries.push_back(child);
        }
    }
    std::vector<HWND> ordered;
    for (HWND entry : entries) {
        auto at = ordered.begin();
        // Passing over equal RefIDs puts an entry after those already placed, so ties keep the
        // order of the child windows.
        while (at != ordered.end() && DescriptorOf(*at)->RefID <= DescriptorOf(entry)->RefID) {
            ++at;
        }
        ordered.insert(at, entry);
    }
    // Tops are counted from an unscrolled list: with a row of 70 the third entry goes to 140
    // whatever the scroll position. The position must therefore return to 0 along with this, as
    // ShowAddonEntries does by calling SetAddonListScrollRange next.
    for (size_t j = 0; j < ordered.size(); ++j) {
        // An entry already in its place is left alone: the lists are placed again at every
        // rebuild, and moving and repainting every kept entry was most of what a rebuild cost.
        const RECT place = {-1, row * static_cast<int>(j), -1 + width, row * static_cast<int>(j) + height};
        RECT now;
        GetWindowRect(ordered[j], &now);
        // GetWindowRect answers in screen coordinates; both corners are mapped into the list's
        // client area to be comparable with the wanted place.
        MapWindowPoints(nullptr, list, reinterpret_cast<POINT*>(&now), 2);
        if (EqualRect(&now, &place)) {
            continue;
        }
        SetWindowPos(ordered[j], nullptr, place.left, place.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateRect(ordered[j], nullptr, TRUE);
    }
}

void ScrollAddonList(HWND list, WPARAM request, int row) {
    // A range of 1 is how SetAddonListScrollRange records that all the rows fit.
    if (g_AddonViews.scrollRange <= 1) {
        return;
    }
    RECT client;
    GetClientRect(list, &client);
    int32_t position = g_AddonViews.scrollPosition;
    switch (LOWORD(request)) {
    case SB_LINEUP:
        position -= row;
        break;
    case SB_LINEDOWN:
        position += row;
        break;
    case SB_PAGEUP:
        // A page is the visible height less one row, so a row stays in view for orientation: 300
        // high with rows of 70 moves by 230.
        position -= client.bottom - row;
        break;
    case SB_PAGEDOWN:
        position += client.bottom - row;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        position = HIWORD(request);
        break;
    default:
        return;
    }
    position = position < 0 ? 0 : (position > g_AddonViews.scrollRange ? g_AddonViews.scrollRange : position);
    SetScrollPos(list, SB_VERT, position, TRUE);
    // The offset is old minus new: going from 140 to 210 gives -70, which moves the entries up.
    // The stored position must keep its old value until this call has used it.
    ScrollWindowEx(list, 0, g_AddonViews.scrollPosition - position, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    UpdateWindow(list);
    g_AddonViews.scrollPosition = position;
}

void SetAddonListScrollRange(HWND list, int row) {
    RECT client;
    GetClientRect(list, &client);
    // Ten rows of 70 in a client 300 high leave 700 - 300 = 400 to scroll; three rows give -90,
    // which becomes 1. The floor of 1 rather than 0 also keeps the bar shown, since Windows hides
    // a bar whose minimum and maximum are equal.
    const int extent = row * g_AddonViews.entryCount - client.bottom;
    g_AddonViews.scrollRange = extent > 1 ? extent : 1;
    g_AddonViews.scrollPosition = 0;
    // A scroll bar that already shows this range at the top is not set again: setting it redraws
    // it, which took longer than the rest of a rebuild that keeps its entries.
    SCROLLINFO now = {};
    now.cbSize = sizeof now;
    now.fMask = SIF_RANGE | SIF_POS;
    if (GetScrollInfo(list, SB_VERT, &now) && now.nMin == 0 && now.nMax == g_AddonViews.scrollRange && now.nPos == 0) {
        return;
    }
    // Left undrawn here because setting the position next redraws the bar once for both changes.
    SetScrollRange(list, SB_VERT, 0, g_AddonViews.scrollRange, FALSE);
    SetScrollPos(list, SB_VERT, 0, TRUE);
}

HWND CreateAddonEntryWindow(HWND list, const char* className, const char* descriptorPath,
                            const AddonDescriptorKeys& keys, int y, int width, int height, int controlId,
                            int32_t fileVersion, int32_t minFileVersion) {
    return CreateAddonEntryWindow(list, className, ReadAddonDescriptorFile(descriptorPath, keys, fileVersion,
                                                                           minFileVersion),
                                  y, width, height, controlId);
}

// Takes over the descriptor whatever happens: the window holds it on success, and it is freed when
// the window cannot be made. Callers must not use or free it afterwards through their own pointer.
HWND CreateAddonEntryWindow(HWND list, const char* className, AddonDescriptor* descriptor, int y, int width,
                            int height, int controlId) {
    if (!descriptor) {
        return nullptr;
    }
    HWND entry = CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE, -1, y, width, height, list,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)), g_App.programInstance,
                                 nullptr);
    if (!entry) {
        FreeAddonEntry(descriptor);
        return nullptr;
    }
    // Stored after creation, so messages sent while CreateWindowExA runs find no descriptor in the
    // entry.
    SetWindowLongPtrA(entry, 0, reinterpret_cast<LONG_PTR>(descriptor));
    HWND tips = ToolTipWindow();
    if (tips && descriptor->displayDescription[0]) {
        TOOLINFOA tool = EntryTool(list, entry);
        tool.lpszText = descriptor->displayDescription;
        SendMessageA(tips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
    return entry;
}

bool AddonEntriesShow(HWND list, const std::vector<const CachedAddonDescriptor*>& wanted) {
    // The files the entries were made from against the files wanted, each with the time and size
    // it had when read.
    using Made = std::pair<std::string, std::pair<uint64_t, uint64_t>>;
    std::vector<Made> shown;
    for (HWND child = GetWindow(list, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (const AddonDescriptor* descriptor = DescriptorOf(child)) {
            shown.emplace_back(descriptor->descriptorPath, std::make_pair(descriptor->fileWritten, descriptor->fileSize));
        }
    }
    std::vector<Made> asked;
    for (const CachedAddonDescriptor* cached : wanted) {
        asked.emplace_back(cached->path, std::make_pair(cached->written, cached->size));
    }
    // Children and cache may list the same files in different orders, so both sides are sorted
    // before comparing. A file that was rewritten differs in time or size and counts as a
    // mismatch, as does an entry that could not be created earlier.
    std::sort(shown.begin(), shown.end());
    std::sort(asked.begin(), asked.end());
    return shown == asked;
}

void ShowAddonEntries(HWND list, const char* className, const std::vector<const CachedAddonDescriptor*>& wanted,
                      int row, int width, int height) {
    if (AddonEntriesShow(list, wanted)) {
        g_AddonViews.entryCount = static_cast<int32_t>(wanted.size());
    } else {
        g_AddonViews.entryCount = 0;
        DestroyAddonListEntries(list);
        for (const CachedAddonDescriptor* cached : wanted) {
            // The count of entries made so far gives both position and id, so a failure leaves no
            // gap: if the second of three fails, the third gets top row * 1 and id 2.
            const int count = g_AddonViews.entryCount;
            if (CreateAddonEntryWindow(list, className, MakeCachedAddonDescriptor(*cached), row * count, width, height,
                                       count + 1)) {
                ++g_AddonViews.entryCount;
            }
        }
    }
    OrderAddonEntriesByRefId(list, row, width, height);
    SetAddonListScrollRange(list, row);
}

HWND CreateAddonPaneEntry(HWND pane, const char* descriptorPath, int y, int controlId, int32_t fileVersion,
                          int32_t minFileVersion) {
    return CreateAddonEntryWindow(pane, "PlugInEntryClass", descriptorPath, AddonDescriptorKeys(descriptorPath), y,
                                  kAddonPaneEntryWidth, kAddonPaneEntryHeight, controlId, fileVersion,
                                  minFileVersion);
}

void DestroyAddonListEntries(HWND list) {
    g_AddonViews.hoveredEntry = nullptr;
    HWND tips = ToolTipWindow();
    // The first child is fetched anew each time, because a destroyed window cannot be asked for
    // its next sibling. Its tooltip is removed while the handle that identifies it is still valid.
    while (HWND child = GetWindow(list, GW_CHILD)) {
        if (tips) {
            TOOLINFOA tool = EntryTool(list, child);
            SendMessageA(tips, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
        }
        DestroyWindow(child);
    }
}

void RebuildAddonPane(HWND pane) {
    if (!g_App.programFolder || !pane) {
        return;
    }
    const char* viewAll = GetLocalizedString("View All");
    // The current category is compared as displayed text, so it has to be in the same language as
    // the localized "View All".
    const bool all = strcmp(g_App.currentAddonCategory, viewAll) == 0;
    int unsupported = 0;
    // Holds addresses of the cache's own records, which must stay valid until ShowAddonEntries has
    // made its copies.
    std::vector<const CachedAddonDescriptor*> wanted;
    ForEachCachedAddonDescriptor([&](const char*, const CachedAddonDescriptor& cached) {
        // Counted ahead of the category test, so the warning covers add-ons of other categories
        // too.
        if (cached.minFileVersion > kExchangeFileVersion) {
            ++unsupported;
            return true;
        }
        char menu[250] = "";
        cached.keys.Text("Menu", GetLocalizedString("General"), menu, sizeof menu);
        if (cached.valid && (all || strcmp(menu, g_App.currentAddonCategory) == 0)) {
            wanted.push_back(&cached);
        }
        return true;
    });
    // The pane is hidden while its entries are made again, so that it does not show them one by
    // one; entries it keeps need no such care.
    const bool hidden = IsWindowVisible(pane) && !AddonEntriesShow(pane, wanted);
    if (hidden) {
        SetWindowPos(pane, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOREDRAW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    HDC dc = GetDC(pane);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    ReleaseDC(pane, dc);
    WarnUnsupportedAddonsOnce(unsupported);
    ShowAddonEntries(pane, "PlugInEntryClass", wanted, kAddonPaneRow, kAddonPaneEntryWidth, kAddonPaneEntryHeight);
    // A pane that was already invisible when the rebuild began is not shown by it. SW_SHOWNA
    // leaves the activation where it was.
    if (hidden) {
        ShowWindow(pane, SW_SHOWNA);
    }
}

void PressAddonEntry(const AddonDescriptor* descriptor, HWND entry) {
    if (AddonHoldsDesign() || g_App.workshopOpen) {
        ConfirmCloseOpenAddon();
        return;
    }
    if (g_App.updaterRunning) {
        ConfirmCloseUpdater();
        return;
    }
    const RECT face = EntryFace(entry);
    // Pending painting is finished first, so that it does not cover the sunken edge drawn directly
    // below.
    InvalidateRect(entry, nullptr, TRUE);
    UpdateWindow(entry);
    HDC dc = GetDC(entry);
    DrawSunkenEdge(entry, dc, &face);
    bool inside = true;
    // Follows the button by polling until it is released. The edge is redrawn when the cursor
    // crosses the face's border, and the short sleep keeps the loop from occupying the processor.
    while (GetMouseButtonState()) {
        POINT cursor;
        GetPolledCursorPos(&cursor);
        ScreenToClient(entry, &cursor);
        const bool now = PtInRect(&face, cursor) != FALSE;
        if (now != inside) {
            if (now) {
                DrawSunkenEdge(entry, dc, &face);
            } else {
                DrawRaisedEdge(entry, dc, &face);
            }
            inside = now;
        }
        Sleep(10);
    }
    // Released inside, the edge is still sunken and must be raised again; released outside, the
    // loop has already raised it and nothing is launched.
    if (inside) {
        DrawRaisedEdge(entry, dc, &face);
    }
    ReleaseDC(entry, dc);
    if (inside) {
        LaunchAddon(descriptor);
    }
}

bool HandleAddonListMessage(HWND list, UINT message, WPARAM wParam, int row, void (*rebuild)(HWND)) {
    switch (message) {
    case WM_CREATE:
        // The pictures the bitmap painter keeps for the panes it draws are let go.
        FreeCachedBitmapObject();
        return true;
    // A new size changes how much can be scrolled. Where the entries still match, the rebuild
    // keeps them and works out the range again.
    case WM_SIZE:
        rebuild(list);
        return true;
    case WM_VSCROLL:
        ScrollAddonList(list, wParam, row);
        return true;
    default:
        return false;
    }
}

LRESULT CALLBACK AddonPaneWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (HandleAddonListMessage(window, message, wParam, kAddonPaneRow, RebuildAddonPane)) {
        return 0;
    }
    switch (message) {
    case WM_MOUSEMOVE:
        ClearToolHover();
        ShowMenuHelp(-1);
        return 0;
    // Goes on to the default procedure, which the scroll bar and other non-client parts need for
    // their own mouse handling.
    case WM_NCMOUSEMOVE:
        ClearToolHover();
        break;
    case WM_KEYDOWN:
        HandleKeyDown(wParam, lParam);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK AddonPaneEntryWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        PaintPaneEntry(window);
        return 0;
    case WM_DESTROY:
        // Clears the shared handle so that the hover code does not keep a window that is gone.
        if (g_AddonViews.hoveredEntry == window) {
            g_AddonViews.hoveredEntry = nullptr;
        }
        FreeAddonEntry(DescriptorOf(window));
        // Zeroed after the free, since messages can still reach the window after WM_DESTROY and
        // must not find the freed descriptor.
        SetWindowLongPtrA(window, 0, 0);
        return 0;
    default:
        break;
    }
    // Painting and destruction are handled above this test because entries must be drawn and their
    // descriptors freed even without a current design; hovering, pressing and keys need one.
    if (!DesignIsCurrent()) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    switch (message) {
    case WM_MOUSEMOVE:
        HoverPaneEntry(window);
        return 0;
    case WM_LBUTTONDOWN:
        g_AddonViews.categoryMenuOpen = 0;
        PressAddonEntry(DescriptorOf(window), window);
        return 0;
    case WM_KEYDOWN:
        HandleKeyDown(wParam, lParam);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
