// The library bar and its entries.
#include "workshop/library/library_bar.h"

#include <commctrl.h>
#include <commdlg.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "content/paint_catalogs.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/win32/message_box.h"
#include "core/win32/popup_menus.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/files/undo_ring.h"
#include "workshop/frame/frame_window.h"
#include "workshop/library/library_navigation.h"
#include "workshop/library/library_panel.h"
#include "workshop/paint/library_drops.h"
#include "workshop/library/material_info.h"
#include "workshop/library/object_info.h"
#include "workshop/library/object_search.h"
#include "workshop/materials/texture_files.h"
#include "workshop/materials/texture_names.h"
#include "workshop/model/document.h"
#include "workshop/model/material_store.h"
#include "workshop/settings/lengths.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view3d/render_meshes.h"

namespace workshop {

namespace {

constexpr COLORREF kEntryGround = RGB(206, 217, 251);
constexpr COLORREF kSelectedFrame = RGB(0, 255, 0);
constexpr COLORREF kRampLine = RGB(220, 220, 220);
constexpr COLORREF kStatusInk = RGB(32, 32, 32);
constexpr int kEditDetails = IDM_WS_ENTRY_EDIT_DETAILS;
constexpr int kAssignColour = IDM_WS_ENTRY_ASSIGN_COLOUR;
constexpr int kResetColour = IDM_WS_ENTRY_RESET_COLOUR;
// The palette slots a colour entry may name are 0 to 71. Both PaintEntry and the code that changes
// a slot check colorIndex against this before they index colourPalette.
constexpr int kPaletteSlots = 72;
constexpr int kRampEntries = 45;
constexpr int kMostPaint = 421;

// Copies text into a zero-filled block with room to spare, so the copy always ends in a zero. Null
// gives null, and an empty text gives an empty copy that is not null. The block comes from calloc,
// and FreeItem releases it with free.
char* Copy(const char* text) {
    if (!text) {
        return nullptr;
    }
    const size_t n = strlen(text);
    char* copy = static_cast<char*>(calloc(n + 10, 1));
    if (copy) {
        memcpy(copy, text, n);
    }
    return copy;
}

bool DesignOpen() {
    return CurrentDocument && CurrentSettings();
}

// A colour entry is short only while one of the two colour lists is shown, so the height depends
// on the mode as well as the kind. The result has to agree with LibraryRowHeight, which scrolling
// takes as the height of each row in that mode.
int EntryHeight(int16_t kind, int16_t mode) {
    if (kind == kPaintEntry || (kind == kColourEntry && (mode == kCustomColourMode || mode == kColourRampMode))) {
        return kShortEntry;
    }
    return kTallEntry;
}

// The entry windows of the list being rebuilt, first entry first: the new list takes them again
// in that order instead of making windows anew, and what it leaves over is destroyed at its end.
struct KeptEntries {
    HWND bar = nullptr;
    std::vector<HWND> windows;
    // Index of the next window to hand out. Windows before it already belong to the new list, and
    // those from it onwards are still free or will be destroyed.
    size_t taken = 0;
};
// Holds windows only between KeepEntries and DropUntakenEntries. Outside a rebuild its bar is
// null, so TakeKeptEntry finds nothing and an entry gets a new window.
KeptEntries g_kept;

// The entry windows by number (slot n - 1), as the last listing made them: a scroll moves only
// the entries that were or come into view.
std::vector<HWND> g_entryWindows;

// Grows the table when the number lies past its end and leaves the gap null. With 3 slots,
// registering entry 5 resizes to 5, fills slot 4 and leaves slot 3 null, so readers must test a
// slot before using it. Numbers below 1 have no slot and are ignored.
void RegisterEntry(HWND entry, int32_t entryId) {
    if (entryId < 1) {
        return;
    }
    if (g_entryWindows.size() < static_cast<size_t>(entryId)) {
        g_entryWindows.resize(entryId, nullptr);
    }
    g_entryWindows[entryId - 1] = entry;
}

// Runs while an entry is being destroyed, so that a later scroll does not try to move a window
// that no longer exists. The slot is set to null rather than removed, because removing it would
// shift the numbers of the entries after it.
void ForgetEntry(HWND entry) {
    for (HWND& known : g_entryWindows) {
        if (known == entry) {
            known = nullptr;
        }
    }
}

void FreeItem(HWND entry);

// Window positions are 16-bit: from about 352 tall entries on, a list reaches past them. Each
// entry's place therefore follows from its number and the scroll position, clamped.
int EntryTop(int32_t entryId, int height, int32_t position) {
    // Neighbouring entries overlap by one pixel and share a border line, so the step is height -
    // 1, and the first entry starts at -1. For a height of 94, entry 3 at scroll position 100
    // stands at -1 + 93 * 2 - 100 = 85.
    const int32_t y = -1 + (height - 1) * (entryId - 1) - position;
    return static_cast<int>(y < -32768 ? -32768 : (y > 32767 ? 32767 : y));
}

// Defers the move of one entry to its place for the scroll `position`, unless it stands there.
HDWP PlaceEntry(HDWP moves, HWND bar, HWND entry, int32_t position, UINT quiet = 0) {
    RECT r;
    GetWindowRect(entry, &r);
    // GetWindowRect gives screen coordinates. Mapping both corners into the bar's client area
    // makes them comparable with the place EntryTop works out.
    MapWindowPoints(nullptr, bar, reinterpret_cast<POINT*>(&r), 2);
    // The entry's number is read from its control id, not from its record, so an entry whose
    // record could not be made is still placed. TakeKeptEntry must therefore renumber the window
    // it reuses.
    const int top = EntryTop(GetDlgCtrlID(entry), r.bottom - r.top, position);
    if (r.top == top && r.left == -1) {
        return moves;
    }
    const UINT flags = SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE | quiet;
    // Once the deferred batch is lost, `moves` is null. From then on an entry is moved at once,
    // and the null is handed on so that the next entries take the same way and the caller leaves
    // out EndDeferWindowPos.
    if (moves) {
        return DeferWindowPos(moves, entry, nullptr, -1, top, 0, 0, flags);
    }
    SetWindowPos(entry, nullptr, -1, top, 0, 0, flags);
    return nullptr;
}

// The bar's own children, topmost first, read in one call rather than one step per window.
std::vector<HWND> ChildWindows(HWND bar) {
    std::vector<HWND> children;
    struct Walk {
        HWND bar;
        std::vector<HWND>* children;
    } walk = {bar, &children};
    EnumChildWindows(
        bar,
        [](HWND child, LPARAM data) -> BOOL {
            auto* w = reinterpret_cast<Walk*>(data);
            // EnumChildWindows also descends into the children of children, so windows whose
            // parent is not the bar are left out here.
            if (GetParent(child) == w->bar) {
                w->children->push_back(child);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&walk));
    return children;
}

// Moves every entry to its place for the scroll `position`.
void PlaceEntries(HWND bar, int32_t position) {
    const std::vector<HWND> children = ChildWindows(bar);
    // The number is a starting size for the batch. Moving the entries in one batch lets the system
    // reposition them together instead of one after another.
    HDWP moves = BeginDeferWindowPos(static_cast<int>(children.size()));
    for (HWND child : children) {
        moves = PlaceEntry(moves, bar, child, position);
    }
    if (moves) {
        EndDeferWindowPos(moves);
    }
}

// After a scroll from `from` to `to`: the entries in view at either position go to their places.
// The others, out of view, keep theirs until the next listing places every entry.
void PlaceEntriesInView(HWND bar, int32_t from, int32_t to, int clientHeight, int row) {
    // The distance between the tops of two neighbouring entries, which is one less than the row
    // height because of the shared border.
    const int32_t slot = row - 1;
    const int32_t count = static_cast<int32_t>(g_entryWindows.size());
    HDWP moves = BeginDeferWindowPos(2 * (clientHeight / slot + 4));
    // Both positions are needed. An entry that was in view at `from` has to leave its old place
    // even when it is out of view at `to`, or it would stay on top of the entries that arrive. An
    // entry in both ranges may be handled twice, with the same target each time.
    for (const int32_t position : {from, to}) {
        // The range is a little wider than the view on both sides. With a row of 94, a client
        // height of 600 and position 930, first is (930 - 94) / 93 = 8 and last is 1530 / 93 + 2 =
        // 18, while the entries really in view are 11 to 17. The number never goes below 1, since
        // entries count from 1.
        const int32_t first = (position - row) / slot > 1 ? (position - row) / slot : 1;
        const int32_t last = (position + clientHeight) / slot + 2;
        for (int32_t id = first; id <= last && id <= count; id++) {
            HWND entry = g_entryWindows[id - 1];
            if (entry && GetParent(entry) == bar) {
                // Drawing and copying are both turned off here, because ShowScrolledBar moves the
                // pixels itself afterwards.
                moves = PlaceEntry(moves, bar, entry, to, SWP_NOREDRAW | SWP_NOCOPYBITS);
            }
        }
    }
    if (moves) {
        EndDeferWindowPos(moves);
    }
}

// After the entries in view were moved `delta` pixels without drawing: what the bar showed moves
// with them and only the strip that comes into view is drawn, a line of entries rather than a
// column of them. The bar is drawn whole instead while part of it still waits to be drawn, which a
// copy would leave behind at its old place.
void ShowScrolledBar(HWND bar, const RECT& client, int32_t delta) {
    // The region serves twice: first it receives what still waits to be drawn, then ScrollDC
    // replaces that with the strip the copy uncovers.
    HRGN uncovered = CreateRectRgn(0, 0, 0, 0);
    bool copied = false;
    if (uncovered && GetUpdateRgn(bar, uncovered, FALSE) == NULLREGION) {
        // Through a device context that does not leave the entry windows out, their pixels move too.
        if (HDC dc = GetDCEx(bar, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS)) {
            // A positive delta moves the picture down. Scrolling from 0 to 93 gives a delta of
            // -93, so the pixels go up by 93 and the strip at the bottom is left in `uncovered`.
            copied = ScrollDC(dc, 0, delta, &client, &client, uncovered, nullptr) != FALSE;
            ReleaseDC(bar, dc);
        }
    }
    // A null region stands for the whole client area, which is the way taken when nothing could be
    // copied. The child windows must be included because the entries do the visible drawing, and
    // the update happens at once so that the next scroll step finds no drawing pending.
    RedrawWindow(bar, nullptr, copied ? uncovered : nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    if (uncovered) {
        DeleteObject(uncovered);
    }
}

// Splits the bar's children by window class: entry windows are kept for reuse, and whatever else
// stood in the bar is destroyed. Kept windows still carry their old record and tooltip until they
// are taken or destroyed.
void KeepEntries(HWND bar) {
    g_kept = {};
    g_kept.bar = bar;
    std::vector<HWND> others;
    for (HWND child : ChildWindows(bar)) {
        char name[32] = "";
        GetClassNameA(child, name, sizeof name);
        (strcmp(name, "SymEntryClass") == 0 ? g_kept.windows : others).push_back(child);
    }
    // The newest window comes first among the children.
    std::reverse(g_kept.windows.begin(), g_kept.windows.end());
    for (HWND other : others) {
        DestroyWindow(other);
    }
}

// Destroying a window runs the entry's WM_DESTROY handling, which releases its tooltip and record.
// The store is emptied at the end, so a second call, such as the one from the ListRebuild
// destructor after Finish, does nothing.
void DropUntakenEntries() {
    for (size_t k = g_kept.taken; k < g_kept.windows.size(); k++) {
        DestroyWindow(g_kept.windows[k]);
    }
    g_kept = {};
}

// A kept window of the rebuilt list, emptied of its record and tip, with its new number and
// height; null when none is left.
HWND TakeKeptEntry(HWND bar, int32_t entryId, int height) {
    if (g_kept.bar != bar || g_kept.taken >= g_kept.windows.size()) {
        return nullptr;
    }
    // Its tooltip stays until the new entry gives it its own text (or none).
    HWND entry = g_kept.windows[g_kept.taken++];
    // The old record has to go before MakeEntry attaches the new one, which overwrites the only
    // pointer to it.
    FreeItem(entry);
    if (GetDlgCtrlID(entry) != entryId) {
        SetWindowLongPtrA(entry, GWLP_ID, entryId);
    }
    RECT r;
    GetWindowRect(entry, &r);
    // A window can come from a list with another row height, for example when the mode changes
    // from objects to paints. The position is left alone here, because Finish places the entries
    // once the list is complete.
    if (r.right - r.left != kLibraryEntryWidth || r.bottom - r.top != height) {
        SetWindowPos(entry, nullptr, 0, 0, kLibraryEntryWidth, height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    }
    return entry;
}

// The entry's window: a kept one while a list is rebuilt (placed when the list is finished), else
// a new one at `y`.
HWND MakeEntryWindow(HWND bar, int32_t y, int32_t entryId, int height) {
    if (HWND kept = TakeKeptEntry(bar, entryId, height)) {
        return kept;
    }
    // The same 16-bit clamp as in EntryTop. An entry past the limit is created at the edge and
    // gets its proper place from the scroll position later.
    const int top = static_cast<int>(y < -32768 ? -32768 : (y > 32767 ? 32767 : y));
    return CreateWindowExA(0, "SymEntryClass", "", WS_CHILD | WS_VISIBLE | WS_BORDER, -1, top, kLibraryEntryWidth,
                           height, bar, reinterpret_cast<HMENU>(static_cast<INT_PTR>(entryId)),
                           g_App.programInstance, nullptr);
}

// The entry window with its zero-filled record attached (`item` null when the record could not be
// made); null when the window cannot be made.
HWND MakeEntry(HWND bar, int32_t y, int32_t entryId, int height, int16_t kind, LibraryEntryItem** item) {
    *item = nullptr;
    HWND entry = MakeEntryWindow(bar, y, entryId, height);
    if (!entry) {
        return nullptr;
    }
    // Registered before the record is made, so that an entry without a record still takes part in
    // scrolling.
    RegisterEntry(entry, entryId);
    *item = static_cast<LibraryEntryItem*>(calloc(1, sizeof(LibraryEntryItem)));
    if (*item) {
        (*item)->kind = kind;
        (*item)->entryId = entryId;
        // The record hangs in the window's own extra bytes at offset 0. From here on the window
        // owns it, and FreeItem releases it when the window is reused or destroyed.
        SetWindowLongPtrA(entry, 0, reinterpret_cast<LONG_PTR>(*item));
    }
    return entry;
}

// Gives the entry the tooltip `text`, or none for an empty text; a kept entry's tool is changed in
// place rather than made again. The entry hands its mouse messages to the tip itself
// (RelayToTip): a tool that subclassed its window would look up its subclass on every message the
// window gets, which makes each move of an entry in a scroll several times as slow.
void AddTip(HWND bar, HWND entry, const char* text) {
    // The tool is identified by the pair of bar and entry window, and RemoveTip must use the same
    // pair to find it. As the bar is the tool's owner, requests for a callback text arrive in
    // SymbarClassProc.
    HWND tips = g_Frame.tooltips;
    if (!tips || !text) {
        return;
    }
    // The callback value is a marker and not an address that can be read, so it must be compared
    // before text[0] is looked at.
    const bool some = text == LPSTR_TEXTCALLBACKA || text[0];
    char shown[1024];
    TOOLINFOA tool = {};
    tool.cbSize = sizeof tool;
    tool.hwnd = bar;
    tool.uId = reinterpret_cast<UINT_PTR>(entry);
    // TTM_GETTOOLINFOA copies the present tool's text into this buffer, so it needs real storage
    // here. The pointer is changed to the new text only after that query.
    tool.lpszText = shown;
    const bool present = SendMessageA(tips, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&tool)) != 0;
    tool.uFlags = TTF_IDISHWND;
    tool.lpszText = const_cast<char*>(text);
    // A known tool is updated, or deleted when the new text is empty. An unknown one is added only
    // when there is a text, so an entry without a tip never becomes a tool.
    if (present) {
        SendMessageA(tips, some ? TTM_UPDATETIPTEXTA : TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    } else if (some) {
        SendMessageA(tips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

// Hands the entry's mouse message to the tooltips, which show, move or hide the entry's tip by it.
void RelayToTip(HWND entry, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        if (g_Frame.tooltips) {
            MSG relayed = {entry, message, wParam, lParam, 0, {}};
            SendMessageA(g_Frame.tooltips, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
        }
        break;
    default:
        break;
    }
}

// Must run while the window still has its parent, because the parent is half of the key under
// which AddTip entered the tool. WM_DESTROY comes early enough for that.
void RemoveTip(HWND entry) {
    HWND tips = g_Frame.tooltips;
    if (!tips) {
        return;
    }
    TOOLINFOA tool = {};
    tool.cbSize = sizeof tool;
    tool.hwnd = GetParent(entry);
    tool.uId = reinterpret_cast<UINT_PTR>(entry);
    SendMessageA(tips, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

// Releases the record with everything it owns: the kept picture and the three path copies. An
// entry without a record is left as it is.
void FreeItem(HWND entry) {
    LibraryEntryItem* item = EntryItem(entry);
    if (!item) {
        return;
    }
    if (item->picture) {
        DeleteObject(item->picture);
    }
    free(item->previewPath);
    free(item->filePath);
    free(item->infoPath);
    free(item);
    // Clearing the slot makes a second call harmless. A reused window is freed in TakeKeptEntry
    // and again when it is destroyed, possibly without having received a new record in between.
    SetWindowLongPtrA(entry, 0, 0);
}

// A side file of an item: the path with its last three characters replaced, when it exists; empty
// otherwise. Only names longer than the extension they replace give one.
std::string SideFile(const std::string& path, const char* extension) {
    if (path.size() <= 4) {
        return "";
    }
    // The dot stays and the three letters after it change: a path ending in Chair.QOB with the
    // extension QPV gives one ending in Chair.QPV. The path must therefore have an extension of
    // three letters.
    const std::string side = path.substr(0, path.size() - 3) + extension;
    return GetFileAttributesA(side.c_str()) == INVALID_FILE_ATTRIBUTES ? "" : side;
}

// The common frame of every list: hide, empty, fill, set the scroll range and the mode's position.
class ListRebuild {
  public:
    // The visibility is noted before the bar is hidden, so that Finish shows again only a bar that
    // was visible. While it is hidden, a WM_SIZE does not start another rebuild inside this one,
    // because SymbarClassProc rebuilds only a visible bar. Creating this object already gives up
    // the old list, so a lister makes its checks first if it wants to leave that list standing.
    explicit ListRebuild(HWND bar) : bar_(bar), visible_(IsWindowVisible(bar) != FALSE) {
        if (visible_) {
            SetWindowPos(bar_, nullptr, 0, 0, 0, 0,
                         SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
        }
        HDC dc = GetDC(bar_);
        SetWindowOrgEx(dc, 0, 0, nullptr);
        ReleaseDC(bar_, dc);
        g_Library.entryCount = 0;
        g_entryWindows.clear();
        KeepEntries(bar_);
    }
    // Covers a rebuild that ends without Finish, so that kept windows do not outlive it.
    ~ListRebuild() { DropUntakenEntries(); }
    ListRebuild(const ListRebuild&) = delete;
    ListRebuild& operator=(const ListRebuild&) = delete;
    // Call it once, after the last entry is made. `count` is the number of entries listed and
    // `height` their common height, from which the scroll range follows.
    void Finish(int32_t count, int height, int16_t mode, bool invalidate) {
        g_Library.entryCount = count;
        // A saved selection past the rebuilt list comes down to its last entry.
        if (SavedSelection(mode) > count) {
            SavedSelection(mode) = count > 0 ? count : -1;
        }
        if (g_Library.mode == mode && g_Library.selectedEntryId > count) {
            g_Library.selectedEntryId = SavedSelection(mode);
        }
        RECT client = {};
        GetClientRect(bar_, &client);
        const int32_t maximum = LibraryScrollMaximum(count, height, client.bottom);
        g_Library.scrollMaximum = maximum;
        SCROLLINFO info = {};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE;
        // A range from 0 to 0 makes the system take the scroll bar away. ScrollLibraryBar uses the
        // same limit and ignores requests while the maximum is 1 or less.
        info.nMax = maximum > 1 ? maximum : 0;
        SetScrollInfo(bar_, SB_VERT, &info, FALSE);
        int32_t position = SavedScroll(mode);
        // The saved position may come from a longer list or a lower bar, so it is brought into the
        // present range before it is used and saved again.
        position = position < 0 ? 0 : (position > maximum ? maximum : position);
        SavedScroll(mode) = position;
        g_Library.currentScroll = position;
        // Kept windows not taken go before the others are placed; all move to the position, the bar
        // hidden or not.
        DropUntakenEntries();
        // Gives the table exactly one slot for each listed entry. An entry whose window could not
        // be made at the end of the list gets a null slot, and PlaceEntriesInView relies on the
        // size as its upper limit.
        g_entryWindows.resize(count > 0 ? count : 0, nullptr);
        PlaceEntries(bar_, position);
        SetScrollPos(bar_, SB_VERT, position, TRUE);
        if (invalidate) {
            InvalidateRect(bar_, nullptr, TRUE);
        }
        if (visible_) {
            ShowWindow(bar_, SW_SHOWNOACTIVATE);
        }
    }

  private:
    HWND bar_;
    bool visible_;
};

// Scans `folder\pattern` in file-system order, calling `each` with every non-empty name.
template <typename Each>
void ScanFolder(const std::string& folder, const char* pattern, Each each) {
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((folder + "\\" + pattern).c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        if (found.cFileName[0] && !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            each(found.cFileName);
        }
    } while (FindNextFileA(find, &found));
    FindClose(find);
}

void FillRectColour(HDC dc, const RECT& r, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

// Draws an entry's picture from the copy its record keeps: `draw` paints it into the copy at the
// first paint (and after a change of size), so a scroll does not read and stretch its file again.
template <typename Draw>
void DrawKeptPicture(HDC dc, LibraryEntryItem* item, int w, int h, Draw draw) {
    // When there is no memory context, or no bitmap further down, the picture is drawn straight to
    // the target. It still appears, but has to be read again at the next paint.
    HDC memory = CreateCompatibleDC(dc);
    if (!memory) {
        draw(dc);
        return;
    }
    if (item->picture && (item->pictureWidth != w || item->pictureHeight != h)) {
        DeleteObject(item->picture);
        item->picture = nullptr;
    }
    const bool fresh = !item->picture;
    if (fresh) {
        // The bitmap is made to match the target `dc`, not `memory`: a new memory context holds a
        // monochrome bitmap, and one made to match it would lose the colours.
        item->picture = CreateCompatibleBitmap(dc, w, h);
        item->pictureWidth = w;
        item->pictureHeight = h;
    }
    if (!item->picture) {
        DeleteDC(memory);
        draw(dc);
        return;
    }
    HGDIOBJ old = SelectObject(memory, item->picture);
    if (fresh) {
        // The ground is filled first because `draw` may paint nothing, for instance when the file
        // cannot be read. The plain ground is then what is kept, and the file is not tried again
        // until the picture is dropped.
        FillRectColour(memory, {0, 0, w, h}, kEntryGround);
        SetStretchBltMode(memory, HALFTONE);
        SetBrushOrgEx(memory, 0, 0, nullptr);
        draw(memory);
    }
    BitBlt(dc, 0, 0, w, h, memory, 0, 0, SRCCOPY);
    // The picture must not stay selected when the context goes, because a selected bitmap can be
    // neither deleted nor used in another context.
    SelectObject(memory, old);
    DeleteDC(memory);
}

// What is drawn depends on the library's mode and not on the entry's kind, so mode and list have
// to belong together. The ground is filled here because the window's own erasing is turned off in
// SymEntryClassProc. An entry without a record shows just the ground.
void PaintEntry(HWND entry, HDC dc) {
    LibraryEntryItem* item = EntryItem(entry);
    RECT client;
    GetClientRect(entry, &client);
    FillRectColour(dc, client, kEntryGround);
    SetStretchBltMode(dc, HALFTONE);
    // Halftone stretching uses a brush, and Windows asks for the brush origin to be set again
    // after this mode is chosen.
    SetBrushOrgEx(dc, 0, 0, nullptr);
    if (!item) {
        return;
    }
    const DesignSettings* settings = CurrentSettings();
    const int w = client.right, h = client.bottom;
    char path[MAX_PATH + 64] = "";
    switch (g_Library.mode) {
    case kMaterialMode: {
        char name[MAX_PATH] = "";
        GetTextureQtxName(item->itemNumber, name, sizeof name);
        if (name[0] && g_App.sharedDataFolder) {
            snprintf(path, sizeof path, "%s\\TEXTURES\\%s", g_App.sharedDataFolder, name);
            DrawKeptPicture(dc, item, w, h, [&](HDC to) { DrawDibFile(entry, to, path, w, h, 0, 0); });
        }
        break;
    }
    case kCustomColourMode:
        if (settings && item->colorIndex >= 0 && item->colorIndex < kPaletteSlots) {
            FillRectColour(dc, {0, 0, w + 1, h + 1}, settings->colourPalette[item->colorIndex] & 0xFFFFFF);
        }
        break;
    case kObjectMode:
    case kEffectMode:
        if (item->previewPath && item->previewPath[0]) {
            DrawKeptPicture(dc, item, w, h, [&](HDC to) { DrawDibFile(entry, to, item->previewPath, w, h, 0, 0); });
        }
        break;
    case kCustomMaterialMode:
        if (item->filePath && g_App.sharedDataFolder) {
            snprintf(path, sizeof path, "%s\\TEXTURES\\CustomTextures\\%s", g_App.sharedDataFolder, item->filePath);
            DrawKeptPicture(dc, item, w, h, [&](HDC to) {
                const bool clear =
                    item->infoPath && GetPrivateProfileIntA("Opacity", "Alpha", 0, item->infoPath) == 1;
                DrawDibFile(entry, to, path, w, h, 0, 0, clear);
            });
        }
        break;
    case kPaintMode:
        FillRectColour(dc, {0, 0, w + 1, h + 1}, RGB(item->paintRed, item->paintGreen, item->paintBlue));
        break;
    case kColourRampMode:
        if (item->entryId <= 50) {
            // The entry's number chooses the colour. Ramp entries are all created with a
            // colorIndex of 0, so that field says nothing here.
            FillRectColour(dc, {0, 0, w + 2, h + 1}, GetColorRampColor(item->entryId));
            HPEN pen = CreatePen(PS_SOLID, 1, kRampLine);
            HGDIOBJ old = SelectObject(dc, pen);
            MoveToEx(dc, 0, h - 1, nullptr);
            LineTo(dc, w + 2, h - 1);
            SelectObject(dc, old);
            DeleteObject(pen);
        }
        break;
    default:
        break;
    }
    // Drawn last, so that the frame lies over the picture and is not part of the kept copy. Two
    // frames, one inside the other, make it two pixels wide.
    if (item->entryId == g_Library.selectedEntryId) {
        HBRUSH brush = CreateSolidBrush(kSelectedFrame);
        RECT r = client;
        FrameRect(dc, &r, brush);
        InflateRect(&r, -1, -1);
        FrameRect(dc, &r, brush);
        DeleteObject(brush);
    }
}

// Looks in the records of the bar's children, so an entry without a record is not found. The
// result is null when the number is not in the present list, and callers must expect that.
HWND EntryById(HWND bar, int32_t id) {
    for (HWND child = GetWindow(bar, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const LibraryEntryItem* item = EntryItem(child);
        if (item && item->entryId == id) {
            return child;
        }
    }
    return nullptr;
}

void SelectEntry(HWND entry) {
    const LibraryEntryItem* item = EntryItem(entry);
    if (!item || item->entryId == g_Library.selectedEntryId) {
        return;
    }
    const int32_t previous = g_Library.selectedEntryId;
    // The new number is stored before anything is redrawn, because PaintEntry compares with it:
    // the old entry then loses its frame and the new one gains it. Pressing the entry that is
    // already selected has returned before this.
    g_Library.selectedEntryId = item->entryId;
    SavedSelection(g_Library.mode) = item->entryId;
    if (previous > 0) {
        if (HWND old = EntryById(GetParent(entry), previous)) {
            RedrawWindow(old, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        }
    }
    RedrawWindow(entry, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// The system colour dialog on a colour slot; true when a colour was chosen.
bool ChooseSlotColour(HWND entry, int slot, const char* caption) {
    DesignSettings* settings = CurrentSettings();
    if (!settings) {
        return false;
    }
    CHOOSECOLORA choose = {};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = CurrentSurface ? CurrentSurface : g_Workshop.frameWindow;
    choose.rgbResult = settings->colourPalette[slot] & 0xFFFFFF;
    // The dialog reads its row of custom colours from this array and writes changes back to it, so
    // they are there again at the next use.
    choose.lpCustColors = g_Workshop.customColours;
    choose.Flags = CC_FULLOPEN | CC_RGBINIT;
    if (!ChooseColorA(&choose)) {
        return false;
    }
    // The palette is changed before the undo state is pushed. A cancelled dialog has returned
    // earlier and leaves no undo state behind.
    settings->colourPalette[slot] = choose.rgbResult;
    PushUndoState(caption);
    RedrawWindow(entry, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return true;
}

// The menu at the entry's bottom right corner less (1, 2), returning its choice.
int EntryMenu(HWND entry, HMENU menu) {
    RECT r;
    GetWindowRect(entry, &r);
    return TrackButtonPopupMenu(menu, TPM_RIGHTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, r.right - 1, r.bottom - 2,
                                g_Workshop.frameWindow, nullptr);
}

// The path goes to the dialog through the shared MaterialInfoPath buffer, and
// TakeMaterialInfoSaved tells afterwards whether anything was saved. Without a save, nothing is
// released or redrawn.
void EditCustomMaterial(HWND entry) {
    LibraryEntryItem* item = EntryItem(entry);
    if (!item || !item->infoPath) {
        return;
    }
    snprintf(MaterialInfoPath(), kMaterialInfoPathSize, "%s", item->infoPath);
    ShowMaterialInfoDialog(g_Workshop.frameWindow, item);
    if (!TakeMaterialInfoSaved()) {
        return;
    }
    // Only a material that the texture lookup finds makes the render data go: the meshes and
    // custom textures are dropped, and the render window and the drawing surface are drawn anew.
    if (item->filePath && FindTextureByName(item->filePath) != 0) {
        FreeRenderMeshes();
        DeleteCustomTextures();
        if (g_Workshop.renderWindow) {
            RedrawWindow(g_Workshop.renderWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        }
        if (CurrentSurface) {
            InvalidateRect(CurrentSurface, nullptr, FALSE);
        }
    }
    // The transparency may have changed: the picture is drawn again from its file.
    if (item->picture) {
        DeleteObject(item->picture);
        item->picture = nullptr;
    }
    RedrawWindow(entry, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void RightPress(HWND entry, POINT at) {
    // Selecting comes first because the object commands in this menu carry no entry with them.
    // EditLibraryObjectDetails and DeleteLibraryObject take the saved selection as their object.
    SelectEntry(entry);
    LibraryEntryItem* item = EntryItem(entry);
    if (!item) {
        return;
    }
    HMENU menu = CreatePopupMenu();
    if (!menu) {
        return;
    }
    switch (g_Library.mode) {
    case kCustomMaterialMode:
        AppendMenuA(menu, MF_STRING, kEditDetails, GetLocalizedString("Edit Details..."));
        if (EntryMenu(entry, menu) == kEditDetails) {
            EditCustomMaterial(entry);
        }
        break;
    case kObjectMode: {
        AppendMenuA(menu, MF_STRING, IDM_WS_LIBRARY_OBJECT_INFO, GetLocalizedString("Edit Details..."));
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(menu, MF_STRING, IDM_WS_DELETE_LIBRARY_OBJECT, GetLocalizedString("Delete Object"));
        // The press came in coordinates of the entry, while the menu wants screen coordinates. The
        // object menu opens at the pointer, unlike the others, which EntryMenu puts at the entry's
        // corner.
        ClientToScreen(entry, &at);
        const int chosen = TrackButtonPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, at.x, at.y,
                                                g_Workshop.frameWindow, nullptr);
        if (chosen > 0) {
            // The command runs to its end in the frame before this returns. Neither the entry nor
            // its record is used after it; just the menu is destroyed.
            SendMessageA(g_Workshop.frameWindow, WM_COMMAND, static_cast<WPARAM>(chosen), 0);
        }
        break;
    }
    case kCustomColourMode:
        if (item->colorIndex >= 0 && item->colorIndex < kPaletteSlots) {
            // The number is copied because the menu runs its own message loop, and the record is
            // not read again after that.
            const int slot = item->colorIndex;
            AppendMenuA(menu, MF_STRING, kAssignColour, GetLocalizedString("Assign Color..."));
            AppendMenuA(menu, MF_STRING, kResetColour, GetLocalizedString("Reset Color"));
            const int chosen = EntryMenu(entry, menu);
            if (chosen == kAssignColour) {
                ChooseSlotColour(entry, slot, "Color Entry Change");
            } else if (chosen == kResetColour && CurrentSettings()) {
                SetDefaultColorScheme(CurrentSettings(), slot, false);
                PushUndoState("Color Entry Reset");
                RedrawWindow(GetParent(entry), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            }
        }
        break;
    default:
        break;
    }
    DestroyMenu(menu);
}

void ReadTip(const char* infoPath, const char* section, const char* key, char* out, size_t size) {
    GetPrivateProfileStringA(section, key, "", out, static_cast<DWORD>(size), infoPath ? infoPath : "");
}

void AppendLength(int value, std::string& text) {
    const DesignSettings* settings = CurrentSettings();
    // The divisor follows the unit setting: a value of 24 becomes 2.0 without metric units and
    // about 6.1 with them. FormatLength turns the result into text.
    const float length = static_cast<float>(value) / (g_Workshop.UseMetricUnits ? 3.937f : 12.0f);
    char formatted[64] = "";
    FormatLength(length, formatted, sizeof formatted, settings, true);
    text += formatted;
}

// Paints a bitmap handle stretched into the rectangle.
void StretchBitmap(HDC dc, HBITMAP bitmap, int x, int y, int width, int height) {
    BITMAP info = {};
    GetObject(bitmap, sizeof info, &info);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, bitmap);
    // A width and height that are both 0 ask for the bitmap's own size. If just one of them is 0,
    // the size is taken as given.
    if (width == 0 && height == 0) {
        width = info.bmWidth;
        height = info.bmHeight;
    }
    StretchBlt(dc, x, y, width, height, memory, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
}

} // namespace

// Checks the window class before reading the extra bytes, since another kind of window would have
// something else there, or nothing. Null comes back for a null window, for a foreign one and for
// an entry without a record.
LibraryEntryItem* EntryItem(HWND entry) {
    char name[32] = "";
    const bool ours = entry && GetClassNameA(entry, name, sizeof name) && strcmp(name, "SymEntryClass") == 0;
    return ours ? reinterpret_cast<LibraryEntryItem*>(GetWindowLongPtrA(entry, 0)) : nullptr;
}

void DrawDibFile(HWND, HDC dc, const char* path, int width, int height, int x, int y, bool blackAsGrey) {
    if (!dc || !path || !path[0]) {
        return;
    }
    // Loading as a DIB section keeps the pixels in memory that can be written directly, which the
    // change from black to grey needs.
    HBITMAP bitmap = static_cast<HBITMAP>(
        LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (!bitmap) {
        return;
    }
    if (blackAsGrey) {
        DIBSECTION dib = {};
        // GetObject fills the whole structure only for a DIB section. Bitmaps with fewer than 24
        // bits per pixel hold palette indices or packed values instead of one byte per colour, so
        // they are drawn unchanged.
        if (GetObject(bitmap, sizeof dib, &dib) == sizeof dib && dib.dsBm.bmBits &&
            (dib.dsBm.bmBitsPixel == 24 || dib.dsBm.bmBitsPixel == 32)) {
            const int step = dib.dsBm.bmBitsPixel / 8;
            auto* bits = static_cast<unsigned char*>(dib.dsBm.bmBits);
            for (int row = 0; row < dib.dsBm.bmHeight; row++) {
                // Rows are stepped by bmWidthBytes because each is padded to a full boundary. At
                // 24 bits, a row 5 pixels wide has 15 bytes of colour but takes up 16.
                unsigned char* p = bits + static_cast<size_t>(row) * dib.dsBm.bmWidthBytes;
                for (int col = 0; col < dib.dsBm.bmWidth; col++, p += step) {
                    // Only exact black changes; a pixel of 0, 0, 1 stays. This has to happen
                    // before the stretch, which may blend neighbouring pixels and leave no exact
                    // black to find.
                    if (p[0] == 0 && p[1] == 0 && p[2] == 0) {
                        p[0] = p[1] = p[2] = 210;
                    }
                }
            }
        }
    }
    StretchBitmap(dc, bitmap, x, y, width, height);
    DeleteObject(bitmap);
}

// The text is painted straight onto the status bar and stored nowhere, so it is gone after the bar
// next paints that area.
void DrawStatusText(const char* text) {
    HWND status = g_Frame.children[kStatusBarId];
    if (!status || !text) {
        return;
    }
    HDC dc = GetDC(status);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kStatusInk);
    HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    TextOutA(dc, 10, 10, text, static_cast<int>(strlen(text)));
    SelectObject(dc, old);
    ReleaseDC(status, dc);
}

void DestroyChildWindows(HWND window) {
    if (!window) {
        return;
    }
    // Takes the first child afresh each time, because a destroyed window can no longer lead to its
    // neighbour.
    while (HWND child = GetWindow(window, GW_CHILD)) {
        DestroyWindow(child);
    }
}

// The list's height less the bar's, never below 0. Ten entries of height 94 in a client height of
// 600 give 10 * 93 - 600 - 1 = 329. Four entries give a negative number and so 0, meaning there is
// nothing to scroll.
int32_t LibraryScrollMaximum(int32_t count, int height, int clientHeight) {
    const int32_t maximum = count * (height - 1) - clientHeight - 1;
    return maximum < 1 ? 0 : maximum;
}

// Scrolling works out which entries are in view from this value alone, so it must match the height
// that the mode's list gives its entries.
int LibraryRowHeight(int16_t mode) {
    return mode == kCustomColourMode || mode == kColourRampMode || mode == kPaintMode ? kShortEntry : kTallEntry;
}

// Always leaves a terminated text in `out`, which stays empty without an information file. A text
// too long for the buffer is cut.
void LibraryEntryTip(int16_t kind, const char* infoPath, char* out, size_t size) {
    if (!out || size == 0) {
        return;
    }
    out[0] = '\0';
    if (!infoPath || !infoPath[0]) {
        return;
    }
    std::string text;
    char value[512] = "";
    if (kind == kCustomMaterialEntry || kind == kPaintEntry) {
        ReadTip(infoPath, "Description", "Name", value, 251);
        text = value;
        text += " ------ ";
        const int width = static_cast<int>(GetPrivateProfileIntA("Size", "Width", 0, infoPath));
        const int height = static_cast<int>(GetPrivateProfileIntA("Size", "Height", 0, infoPath));
        // The profile function returns an unsigned number, and the cast turns a stored -1 back
        // into a negative one. Negative sizes are shown as Stretch, while a missing key counts as
        // 0 and is shown as a length.
        if (width > -1) {
            text += "(Width:";
            AppendLength(width, text);
            text += ", Height:";
        } else {
            text += " (Width:Stretch, Height:";
        }
        if (height > -1) {
            AppendLength(height, text);
        } else {
            text += "Stretch";
        }
        text += ")";
        if (GetPrivateProfileIntA("Opacity", "Alpha", 0, infoPath) == 1) {
            text += " ----- Transparent Black";
        }
    } else if (kind == kEffectEntry) {
        ReadTip(infoPath, "Description", "Name", value, 511);
        text = value;
    } else {
        ReadTip(infoPath, "Description", "ObjectName", value, 511);
        text = value;
        char description[251] = "";
        // The default text doubles as a marker: when the key is missing, or holds these very words
        // or nothing, the parentheses are left out.
        GetPrivateProfileStringA("Description", "ObjectDescription", "no description", description,
                                 sizeof description, infoPath);
        if (description[0] && strcmp(description, "no description") != 0) {
            text += " (";
            text += description;
            text += ")";
        }
    }
    snprintf(out, size, "%s", text.c_str());
}

// The three paths are copied, so the caller's strings may go after the call. Their meaning differs
// by kind, as the lists below show. The result can be a window without a record, so callers go
// through EntryItem before they set more fields.
HWND CreateLibraryEntry(HWND bar, const char* previewPath, const char* filePath, const char* infoPath, int32_t y,
                        int32_t entryId, int16_t kind) {
    if (!bar || !DesignOpen()) {
        return nullptr;
    }
    LibraryEntryItem* item = nullptr;
    HWND entry = MakeEntry(bar, y, entryId, kind == kPaintEntry ? kShortEntry : kTallEntry, kind, &item);
    if (!item) {
        return entry;
    }
    item->previewPath = Copy(previewPath);
    item->filePath = Copy(filePath);
    item->infoPath = Copy(infoPath);
    if (kind == kEffectEntry && infoPath) {
        item->itemNumber = static_cast<int32_t>(GetPrivateProfileIntA("Description", "ID", 0, infoPath));
    }
    // A paint's tip, its name, is given by its list; the others read their information file only
    // when the tip is about to show.
    AddTip(bar, entry, kind == kPaintEntry || !infoPath || !infoPath[0] ? "" : LPSTR_TEXTCALLBACKA);
    return entry;
}

// Unlike CreateLibraryEntry, it does not ask for an open design. `value` becomes the palette slot
// of a colour entry, or the item number of any other kind.
HWND CreateColorOrTextureEntry(HWND bar, int32_t value, int32_t y, int32_t entryId, int16_t kind) {
    if (!bar) {
        return nullptr;
    }
    LibraryEntryItem* item = nullptr;
    HWND entry = MakeEntry(bar, y, entryId, EntryHeight(kind, g_Library.mode), kind, &item);
    if (!item) {
        return entry;
    }
    if (kind == kColourEntry) {
        item->colorIndex = value;
    } else {
        item->itemNumber = value;
    }
    if (kind == kTextureEntry) {
        char info[MAX_PATH] = "";
        GetTextureQtiName(value, info, sizeof info);
        char name[513] = "";
        if (info[0]) {
            // The name is read now and given as plain text. The callback way would find nothing,
            // since it reads the record's infoPath, which this method does not set.
            GetPrivateProfileStringA("Description", "Name", "", name, sizeof name, info);
        }
        AddTip(bar, entry, name);
    } else {
        AddTip(bar, entry, "");
    }
    return entry;
}

// Serves the lists that need no folder scan: library textures, palette colours and the colour
// ramp. In any other mode it leaves an empty list and sets that mode's saved scroll position back
// to 0.
void RefreshLibraryEntries() {
    HWND bar = LibraryBarWindow();
    if (!bar) {
        return;
    }
    ListRebuild rebuild(bar);
    const int16_t mode = g_Library.mode;
    int32_t count = 0;
    int height = kTallEntry;
    if (mode == kMaterialMode) {
        for (int32_t i = 0; i < g_Library.materialTextureCount; i++) {
            // The y value matters only for a newly made window, and Finish places the entries
            // again in any case. Entry numbers start at 1, one ahead of `count`.
            CreateColorOrTextureEntry(bar, g_Library.materialCategory + i, -1 + 93 * count, count + 1, kTextureEntry);
            count++;
        }
    } else if (mode == kCustomColourMode) {
        height = kShortEntry;
        // Shows twelve palette slots from colorGroup on: with a group start of 24, entry 1 stands
        // for slot 24 and entry 12 for slot 35.
        for (int32_t i = 0; i < 12; i++) {
            CreateColorOrTextureEntry(bar, g_Library.colorGroup + i, -1 + 46 * count, count + 1, kColourEntry);
            count++;
        }
    } else if (mode == kColourRampMode) {
        height = kShortEntry;
        for (int32_t i = 0; i < kRampEntries; i++) {
            CreateColorOrTextureEntry(bar, 0, -1 + 46 * count, count + 1, kColourEntry);
            count++;
        }
    } else {
        SavedScroll(mode) = 0;
    }
    rebuild.Finish(count, height, mode, false);
}

void ListLibraryObjects() {
    HWND bar = LibraryBarWindow();
    char root[MAX_PATH];
    // These checks come before the ListRebuild, so when one fails, the list on show stays as it
    // is.
    if (!bar || !DesignOpen() || !CatalogItemRoot(Catalog::Objects, root, sizeof root)) {
        return;
    }
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    ListRebuild rebuild(bar);
    int32_t count = 0;
    const std::string folder = std::string(root) + "\\" + Folders(Catalog::Objects).current;
    const auto add = [&](const std::string& preview, const std::string& path, const std::string& info) {
        CreateLibraryEntry(bar, preview.c_str(), path.c_str(), info.c_str(), -1 + 93 * count, count + 1, kObjectEntry);
        count++;
    };
    // Search results take the place of the folder's contents and may come from various folders,
    // which is why each one brings its own full paths.
    if (g_Library.showingSearchResults) {
        for (const SearchResult& result : SearchResults()) {
            add(result.previewPath, result.objectPath, result.infoPath);
        }
    } else {
        ScanFolder(folder, "*.QOB", [&](const char* name) {
            const std::string path = folder + "\\" + name;
            // A missing preview or information file gives an empty path. The object is then still
            // listed, but without a picture or a tip.
            add(SideFile(path, "QPV"), path, SideFile(path, "QOD"));
        });
    }
    SetCursor(previous);
    rebuild.Finish(count, kTallEntry, kObjectMode, true);
}

void PopulateCustomMaterialEntries() {
    HWND bar = LibraryBarWindow();
    char root[MAX_PATH];
    if (!bar || !DesignOpen() || !CatalogItemRoot(Catalog::CustomMaterials, root, sizeof root)) {
        return;
    }
    ListRebuild rebuild(bar);
    int32_t count = 0;
    const char* current = Folders(Catalog::CustomMaterials).current;
    const std::string folder = std::string(root) + "\\" + current;
    ScanFolder(folder, "*.QTX", [&](const char* name) {
        const std::string path = folder + "\\" + name;
        // The path is kept relative to the custom textures folder: PaintEntry puts that folder in
        // front of it, and EditCustomMaterial looks the texture up by this same relative name.
        const std::string relative = std::string(current) + "\\" + name;
        CreateLibraryEntry(bar, SideFile(path, "QPV").c_str(), relative.c_str(), SideFile(path, "QTI").c_str(),
                           -1 + 93 * count, count + 1, kCustomMaterialEntry);
        count++;
    });
    rebuild.Finish(count, kTallEntry, kCustomMaterialMode, true);
}

void ListPaintCategory() {
    HWND bar = LibraryBarWindow();
    if (!bar || !DesignOpen() || !g_App.sharedDataFolder) {
        return;
    }
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    ListRebuild rebuild(bar);
    int32_t count = 0;
    const char* category = Folders(Catalog::Paints).current;
    std::string path, fileName;
    // One paint file stands for the category, the first one found. When there is none, or its
    // category id is not above 0, the list ends up empty.
    if (FirstPaintFile(category, &path, &fileName)) {
        const PaintFileContents contents = ReadPaintFile(path.c_str(), kMostPaint);
        if (contents.categoryId > 0) {
            const std::string file = std::string(category) + "\\" + fileName;
            for (const CatalogPaint& paint : contents.paints) {
                const std::string number = std::to_string(paint.number);
                // A paint entry uses the path fields in its own way: previewPath holds the paint's
                // number as text, and infoPath names the category and file without the root
                // folder. Neither is opened for drawing, because PaintEntry fills the entry with
                // the record's red, green and blue.
                HWND entry = CreateLibraryEntry(bar, number.c_str(), nullptr, file.c_str(), -1 + 46 * count, count + 1,
                                                kPaintEntry);
                if (LibraryEntryItem* item = EntryItem(entry)) {
                    item->itemNumber = contents.categoryId;
                    item->paintRed = paint.red;
                    item->paintGreen = paint.green;
                    item->paintBlue = paint.blue;
                    if (paint.named && !paint.name.empty()) {
                        // Replaces the empty tip that CreateLibraryEntry has just set. A paint
                        // without a name keeps no tip.
                        AddTip(bar, entry, paint.name.substr(0, 510).c_str());
                    }
                }
                count++;
            }
        }
    }
    rebuild.Finish(count, kShortEntry, kPaintMode, true);
    SetCursor(previous);
}

void FillMaterialLibraryPane() {
    HWND bar = LibraryBarWindow();
    char root[MAX_PATH];
    if (!bar || !CatalogItemRoot(Catalog::Effects, root, sizeof root)) {
        return;
    }
    ListRebuild rebuild(bar);
    int32_t count = 0;
    // The check comes after the ListRebuild here, so without an open design the pane is emptied,
    // where the object, material and paint lists would be left standing.
    if (DesignOpen()) {
        const std::string folder = std::string(root) + "\\" + Folders(Catalog::Effects).current;
        ScanFolder(folder, "*.QTI", [&](const char* name) {
            const std::string path = folder + "\\" + name;
            // The information file is itself the listed item, so there is no filePath, and the
            // picture is looked for beside it under the same base name.
            CreateLibraryEntry(bar, SideFile(path, "QPV").c_str(), nullptr, path.c_str(), -1 + 93 * count, count + 1,
                               kEffectEntry);
            count++;
        });
    }
    rebuild.Finish(count, kTallEntry, kEffectMode, true);
}

void RebuildLibraryList() {
    switch (g_Library.mode) {
    case kObjectMode:
        ListLibraryObjects();
        break;
    case kCustomMaterialMode:
        PopulateCustomMaterialEntries();
        break;
    case kPaintMode:
        ListPaintCategory();
        break;
    case kEffectMode:
        FillMaterialLibraryPane();
        break;
    default:
        RefreshLibraryEntries();
        break;
    }
}

void ScrollLibraryBar(HWND bar, int request, int thumb) {
    const int32_t maximum = g_Library.scrollMaximum;
    if (!bar || maximum <= 1) {
        return;
    }
    RECT client;
    GetClientRect(bar, &client);
    const int row = LibraryRowHeight(g_Library.mode);
    int32_t position = g_Library.currentScroll;
    switch (request) {
    case SB_LINEUP:
        position -= row - 1;
        break;
    case SB_LINEDOWN:
        position += row - 1;
        break;
    case SB_PAGEUP:
        // A page is the client height less one row, so that a row from the old view stays visible.
        // With a client height of 600 and a row of 94, a page is 507 pixels.
        position -= client.bottom - row + 1;
        break;
    case SB_PAGEDOWN:
        position += client.bottom - row + 1;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        position = thumb;
        break;
    // Other requests, among them the end of a scroll, change nothing.
    default:
        return;
    }
    position = position < 0 ? 0 : (position > maximum ? maximum : position);
    // Old minus new position, which is the way the picture has to move: going from 100 to 193
    // gives -93, so the contents go up.
    const int32_t delta = g_Library.currentScroll - position;
    SetScrollPos(bar, SB_VERT, position, TRUE);
    if (delta) {
        // Runs while currentScroll still holds the old position, which it needs to find the
        // entries leaving the view. The windows must be in their new places before ShowScrolledBar
        // draws the uncovered strip.
        PlaceEntriesInView(bar, g_Library.currentScroll, position, client.bottom, row);
        ShowScrolledBar(bar, client, delta);
    }
    g_Library.currentScroll = position;
    SavedScroll(g_Library.mode) = position;
}

LRESULT CALLBACK SymbarClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_VSCROLL: {
        SCROLLINFO info = {};
        info.cbSize = sizeof info;
        info.fMask = SIF_TRACKPOS | SIF_POS;
        GetScrollInfo(window, SB_VERT, &info);
        ScrollLibraryBar(window, LOWORD(wParam), LOWORD(wParam) == SB_THUMBTRACK ? info.nTrackPos : HIWORD(wParam));
        return 0;
    }
    case WM_SIZE:
        // The scroll range depends on the bar's height, so a new size means a new listing. The
        // visibility test also keeps a size change from starting a second rebuild while
        // ListRebuild has the bar hidden.
        if (DesignOpen() && IsWindowVisible(window)) {
            RebuildLibraryList();
        }
        return 0;
    case WM_KEYDOWN:
        HandleDesignKey(static_cast<int>(wParam));
        return 0;
    case WM_MOUSEMOVE:
        ForgetLibraryHover();
        return 0;
    case WM_NOTIFY: {
        // The tip of a file entry, from its information file as it is now.
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header && (header->code == TTN_GETDISPINFOA || header->code == TTN_GETDISPINFOW)) {
            // Static because the tooltip reads the text through this pointer after the handler has
            // returned. One buffer is enough, as each request fills it anew.
            static char text[1024];
            static wchar_t wide[1024];
            // AddTip enters the entry's window as the tool's id, so it comes back here in idFrom.
            // If it has no record, the text stays empty and no tip is shown.
            const LibraryEntryItem* item = EntryItem(reinterpret_cast<HWND>(header->idFrom));
            text[0] = '\0';
            if (item) {
                LibraryEntryTip(item->kind, item->infoPath, text, sizeof text);
            }
            if (header->code == TTN_GETDISPINFOA) {
                reinterpret_cast<NMTTDISPINFOA*>(lParam)->lpszText = text;
            } else {
                MultiByteToWideChar(CP_ACP, 0, text, -1, wide, 1024);
                reinterpret_cast<NMTTDISPINFOW*>(lParam)->lpszText = wide;
            }
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK SymEntryClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Comes before everything else, so that the tooltip sees the mouse messages even when the
    // handling below returns early.
    RelayToTip(window, message, wParam, lParam);
    // Without an open design or a shared data folder the entry does nothing of its own, but it
    // must still clean up when destroyed, since a list can outlive the design it was made for.
    if (!DesignOpen() || !g_App.sharedDataFolder) {
        if (message == WM_DESTROY) {
            ForgetEntry(window);
            RemoveTip(window);
            FreeItem(window);
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }
    switch (message) {
    case WM_ERASEBKGND:
        // Says that the background is done. PaintEntry covers the whole client area itself, and
        // erasing first would flicker.
        return 1;
    case WM_KEYDOWN:
        HandleDesignKey(static_cast<int>(wParam));
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        PaintEntry(window, dc);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_LBUTTONDOWN:
        g_Library.menuTracking = false;
        SelectEntry(window);
        // Press, movement and release all go to the same function, which tells them apart by the
        // message.
        PlaceFromLibraryEntry(window, message);
        return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        PlaceFromLibraryEntry(window, message);
        return 0;
    case WM_RBUTTONDOWN:
        if (!LibrarySwallowClick()) {
            RightPress(window, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        }
        return 0;
    case WM_LBUTTONDBLCLK: {
        const LibraryEntryItem* item = EntryItem(window);
        if (g_Library.mode == kPaintMode) {
            ShowPaintChooser(CurrentSettings());
        } else if (g_Library.mode == kCustomColourMode && item && item->colorIndex >= 0 &&
                   item->colorIndex < kPaletteSlots) {
            ChooseSlotColour(window, item->colorIndex, "Color List Change");
        }
        return 0;
    }
    case WM_DESTROY:
        ForgetEntry(window);
        RemoveTip(window);
        FreeItem(window);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

void EditLibraryObjectDetails() {
    HWND bar = LibraryBarWindow();
    // Works from the saved selection instead of a window, so the command can come from a menu of
    // the frame as well as from the entry. A value of 0 or less means that nothing is selected.
    const int32_t selected = SavedSelection(kObjectMode);
    if (g_Library.mode != kObjectMode || !DesignOpen() || !bar || selected <= 0) {
        return;
    }
    const LibraryEntryItem* item = EntryItem(EntryById(bar, selected));
    if (!item) {
        return;
    }
    // An object without an information file gets the one its name gives.
    const std::string info = item->infoPath && item->infoPath[0]
                                 ? std::string(item->infoPath)
                                 : (item->filePath && strlen(item->filePath) > 4
                                        ? std::string(item->filePath, strlen(item->filePath) - 3) + "QOD"
                                        : std::string());
    ShowObjectInfoDialog(g_Workshop.frameWindow, info.c_str());
}

void DeleteLibraryObject() {
    HWND bar = LibraryBarWindow();
    const int32_t selected = SavedSelection(kObjectMode);
    if (g_Library.mode != kObjectMode || !DesignOpen() || !bar || !g_App.sharedDataFolder || selected <= 0) {
        return;
    }
    const char* question = GetLocalizedString(
        "Deleting an object cannot be undone. The object will be permanently deleted from your hard drive.  Are "
        "you sure you want to permanently delete the selected object?");
    if (ShowMessageBox(g_Workshop.frameWindow, question, g_Workshop.AppCaption,
                       MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES) {
        return;
    }
    SetCurrentDirectoryA(g_App.sharedDataFolder);
    const LibraryEntryItem* item = EntryItem(EntryById(bar, selected));
    if (!item) {
        return;
    }
    const struct {
        const char* path;
        const char* failure;
    } files[] = {
        {item->infoPath, "An error was detected while attempting to delete the custom object QOD file."},
        {item->filePath, "An error was detected while attempting to delete the custom object QOB file."},
        {item->previewPath, "An error was detected while attempting to delete the custom object QPV file."},
    };
    // Each file is tried on its own: a failure shows its message and the loop goes on to the next
    // one. The entry stays in the bar, because the list is not rebuilt here.
    for (const auto& file : files) {
        if (!file.path || !file.path[0] || !DeleteFileA(file.path)) {
            ShowMessageBox(g_Workshop.frameWindow, GetLocalizedString(file.failure), g_Workshop.AppCaption, MB_OK);
        }
    }
}

} // namespace workshop
