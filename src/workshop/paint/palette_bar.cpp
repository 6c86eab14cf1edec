// The palette bar's windows: the bar, its dividers and its entries.
#include "workshop/paint/palette_bar.h"

#include <commctrl.h>
#include <windowsx.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "content/palette_bar_window.h"
#include "content/textures/texture_files.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/records/palettes.h"
#include "core/win32/popup_menus.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/pane_stand_ins.h"
#include "workshop/app/window_classes.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/document/document_window.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/frame/frame_window.h"
#include "workshop/frame/tool_panes.h"
#include "workshop/library/library_bar.h"
#include "workshop/materials/texture_names.h"
#include "workshop/model/document.h"
#include "workshop/paint/apply_mode_menu.h"
#include "workshop/paint/library_drops.h"
#include "workshop/paint/material_lookup.h"
#include "workshop/paint/surface_drops.h"

namespace workshop {

// Keeps the palette bar's child windows in step with the active palette and turns mouse input on
// them into selection, menus, hover help and drops. RebuildPaletteBar is the centre: it makes
// dividers and entry windows on demand, copies changed entries into them and places them by scroll
// position and collapsed flags, so code that changes those flags calls it afterwards. Selection
// and scroll state are shared through g_PaletteBar. A child window owns a heap record, kept in its
// extra bytes at offset 0 and deleted on WM_DESTROY; the window procedures must cope with a null
// record, because it is attached after creation.
PaletteBarState g_PaletteBar = {-1, 0, 0, 0};

namespace {

// Id of the entry whose text was last sent to the status bar. 0 (bar just created) and -1 (pointer
// on the bare bar) match no entry, so the next entry under the pointer writes its text again.
int32_t g_HoveredEntry = 0;

constexpr COLORREF kSelectedFrame = RGB(0, 255, 0);
constexpr COLORREF kDividerHover = RGB(230, 230, 230);
constexpr COLORREF kBarGrey = RGB(203, 203, 203);
constexpr int kSectionHeight = kPaletteStep * kPaletteSectionRows;
constexpr int kDividerIdBase = 1000;
constexpr UINT kSelectInLibrary = IDM_WS_PALETTE_SELECT_IN_LIBRARY;
constexpr UINT kFlipSection = IDM_WS_PALETTE_FLIP_SECTION;
constexpr UINT kExpandAll = IDM_WS_PALETTE_EXPAND_ALL;
constexpr UINT kCollapseAll = IDM_WS_PALETTE_COLLAPSE_ALL;

// What an entry window keeps: a private copy of its palette entry (texts included), and its
// texture picture once drawn at the window's size, so that moves and scrolls repaint without
// reading the picture file again.
struct EntryRecord {
    // The texts belong to this copy and are released through SetPaletteEntryTexts when the window
    // is destroyed.
    PaletteEntry entry;
    // Null until the first paint and again after the content changes. It is valid for one window
    // size, which holds because PlaceChild moves entries with SWP_NOSIZE.
    HBITMAP swatch;
};

// Must be called whenever the record's content changes, or the next paint shows the old picture.
// PaintSwatch deselects the bitmap after use, so it is free to be deleted here.
void DropSwatch(EntryRecord* record) {
    if (record->swatch) {
        DeleteObject(record->swatch);
        record->swatch = nullptr;
    }
}

// A divider knows its section.
struct DividerRecord {
    int section;
};

// Entry ids count from 1 and sections from 0. Subtracting 1 first keeps a section's last entry in
// it: id kPaletteSectionEntries gives 0, the id after it gives 1.
int SectionOf(int32_t id) {
    return (id - 1) / kPaletteSectionEntries;
}

// Without a palette a section counts as collapsed.
bool SectionExpanded(const Palette* palette, int section) {
    return palette && !palette->sectionCollapsed[section];
}

// Dividers and entries are siblings found by GetDlgItem, so their ids must not meet. Section 0
// gives (0 + 1) * 4 + 1000 = 1004 and later sections more, while entries use 1..kPaletteEntries.
int DividerChildId(int section) {
    return (section * kPaletteSectionEntries + 1) * 4 + kDividerIdBase;
}

// The class name is tested because dividers keep a DividerRecord at the same offset; reading that
// as an EntryRecord would misinterpret its memory. The result may also be null for an entry window
// whose record is not attached yet.
EntryRecord* RecordOf(HWND window) {
    char name[32] = "";
    GetClassNameA(window, name, sizeof name);
    if (strcmp(name, "PaletteEntryClass") != 0) {
        return nullptr;
    }
    return reinterpret_cast<EntryRecord*>(GetWindowLongPtrA(window, 0));
}

bool SameText(const char* a, const char* b) {
    return strcmp(a ? a : "", b ? b : "") == 0;
}

// Compares what the window shows. The id is left out because RebuildPaletteBar matches entries to
// windows by position; a null text equals an empty one.
bool SameContent(const PaletteEntry& a, const PaletteEntry& b) {
    return a.kind == b.kind && a.textureId == b.textureId && a.scaleX == b.scaleX && a.scaleY == b.scaleY &&
           a.red == b.red && a.green == b.green && a.blue == b.blue && SameText(a.textureName, b.textureName) &&
           SameText(a.sourceName, b.sourceName);
}

bool BarHasDesign() {
    return CurrentDocument && CurrentSettings() && CurrentSurface;
}

// The child is made without WS_VISIBLE and stays hidden until PlaceChild shows it. The record is
// stored after CreateWindowExA returns, so WM_CREATE still finds 0 at offset 0. On failure the
// record stays with the caller, who deletes it.
HWND MakeBarChild(HWND bar, const char* className, int id, int width, int height, LONG_PTR record) {
    HWND child = CreateWindowExA(0, className, "", WS_CHILD | WS_BORDER | WS_CLIPSIBLINGS, 0, 0, width, height, bar,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), g_App.programInstance, nullptr);
    if (child) {
        SetWindowLongPtrA(child, 0, record);
    }
    return child;
}

// Returns the existing window for the id or makes one; null when memory or window creation fails.
// Once created, the window owns the record.
HWND EntryWindow(HWND bar, int32_t id) {
    HWND entry = GetDlgItem(bar, id);
    if (entry) {
        return entry;
    }
    auto* record = new (std::nothrow) EntryRecord{};
    if (!record) {
        return nullptr;
    }
    // The id is set here because painting and selection compare it with
    // g_PaletteBar.selectedEntry.
    record->entry.id = id;
    entry = MakeBarChild(bar, "PaletteEntryClass", id, kPaletteSwatch, kPaletteSwatch,
                         reinterpret_cast<LONG_PTR>(record));
    if (!entry) {
        delete record;
    }
    return entry;
}

HWND DividerWindow(HWND bar, int section) {
    HWND divider = GetDlgItem(bar, DividerChildId(section));
    if (divider) {
        return divider;
    }
    auto* record = new (std::nothrow) DividerRecord{section};
    if (!record) {
        return nullptr;
    }
    divider = MakeBarChild(bar, "PaletteDividerClass", DividerChildId(section), kPaletteDividerWidth,
                           kPaletteDividerHeight, reinterpret_cast<LONG_PTR>(record));
    if (!divider) {
        delete record;
    }
    return divider;
}

void UpdateEntryTip(HWND bar, HWND entry, const PaletteEntry& content) {
    HWND tips = g_Workshop.tooltipWindow;
    if (!tips) {
        return;
    }
    TOOLINFOA info = {};
    info.cbSize = sizeof info;
    info.hwnd = bar;
    info.uId = reinterpret_cast<UINT_PTR>(entry);
    // The old tool is removed before the text is looked up, so an entry that no longer has a text
    // loses its tip. The tooltip control finds the tool by hwnd and uId, which must therefore
    // match those used when it was added.
    SendMessageA(tips, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
    char text[1024] = "";
    if (!PaletteEntryText(content, false, text, sizeof text) || !text[0]) {
        return;
    }
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.lpszText = text;
    SendMessageA(tips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
}

// Moves, shows or hides one child only when that changes something.
void PlaceChild(HDWP* batch, HWND child, int x, int y, bool shown) {
    RECT now;
    GetWindowRect(child, &now);
    // GetWindowRect answers in screen coordinates; x and y are relative to the bar's client area,
    // so the rectangle is mapped before the comparison.
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&now), 2);
    // IsWindowVisible is also false while the bar itself is hidden, so children that should show
    // are then placed again even if nothing changed.
    const bool visible = IsWindowVisible(child) != FALSE;
    UINT flags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    if (now.left == x && now.top == y) {
        flags |= SWP_NOMOVE;
        if (visible == shown) {
            return;
        }
    }
    flags |= shown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
    // The batch is passed by pointer because DeferWindowPos may return a different handle, which
    // the next call must use. Without a batch the child is moved at once.
    if (*batch) {
        *batch = DeferWindowPos(*batch, child, nullptr, x, y, 0, 0, flags);
    } else {
        SetWindowPos(child, nullptr, x, y, 0, 0, flags);
    }
}

void HideAllChildren(HWND bar) {
    for (HWND child = GetWindow(bar, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        ShowWindow(child, SW_HIDE);
    }
}

// An id with no entry window, for instance one below 1, is ignored, so callers can pass a previous
// selection untested.
void RedrawEntry(int32_t id) {
    if (HWND entry = FindPaletteEntryWindow(id)) {
        RedrawWindow(entry, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

void FrameSelectedPaletteEntry(HWND window, HDC dc) {
    RECT r;
    GetClientRect(window, &r);
    HBRUSH brush = CreateSolidBrush(kSelectedFrame);
    FrameRect(dc, &r, brush);
    // The second frame one pixel further in makes the border two pixels wide.
    InflateRect(&r, -1, -1);
    FrameRect(dc, &r, brush);
    DeleteObject(brush);
}

// Draws the entry's texture picture (library or custom) stretched over the client area.
void DrawEntryPicture(HWND window, HDC dc, const PaletteEntry& e, const RECT& client) {
    char path[MAX_PATH + 64] = "";
    if (e.kind == kPaletteEntryTexture) {
        char name[MAX_PATH] = "";
        GetTextureQtxName(e.textureId, name, sizeof name);
        // Without a picture name or data folder nothing is drawn, and the ground already in the
        // device context shows.
        if (name[0] && g_App.sharedDataFolder) {
            snprintf(path, sizeof path, "%s\\TEXTURES\\%s", g_App.sharedDataFolder, name);
            DrawDibFile(window, dc, path, client.right, client.bottom, 0, 0);
        }
    } else if (e.textureName && g_App.sharedDataFolder && IsNameInsideFolder(e.textureName, 4)) {
        snprintf(path, sizeof path, "%s\\TEXTURES\\CustomTextures\\%s", g_App.sharedDataFolder, e.textureName);
        char info[MAX_PATH + 64];
        // The information file sits beside the picture with the four-character extension
        // exchanged: Oak.qtx becomes Oak.qti. Its Alpha value 1 asks for the clear drawing; a
        // missing file or key reads as 0.
        snprintf(info, sizeof info, "%.*s.qti", static_cast<int>(strlen(path) - 4), path);
        const bool clear = GetPrivateProfileIntA("Opacity", "Alpha", 0, info) == 1;
        DrawDibFile(window, dc, path, client.right, client.bottom, 0, 0, clear);
    }
}

// The texture entry's picture from its swatch, made on the first paint at the window's size.
void PaintSwatch(HWND window, HDC dc, EntryRecord* record, const RECT& client) {
    if (!record->swatch) {
        HDC memory = CreateCompatibleDC(dc);
        // Made from the window's device context, not from the memory one: a new memory context
        // holds a monochrome bitmap, and a bitmap compatible with it would have no colours.
        record->swatch = CreateCompatibleBitmap(dc, client.right, client.bottom);
        // When GDI resources run short the picture is drawn straight to the window, and with the
        // swatch still null the next paint tries again.
        if (!memory || !record->swatch) {
            DeleteDC(memory);
            DropSwatch(record);
            DrawEntryPicture(window, dc, record->entry, client);
            return;
        }
        HGDIOBJ old = SelectObject(memory, record->swatch);
        // The grey ground replaces the undefined pixels of the new bitmap and shows where the
        // picture leaves it uncovered.
        FillRect(memory, &client, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
        // The stretch mode belongs to a device context, so the one set in PaintEntry does not
        // carry over to the memory context.
        SetStretchBltMode(memory, HALFTONE);
        DrawEntryPicture(window, memory, record->entry, client);
        // A bitmap can be selected into one device context at a time, so it has to be released
        // here before the copy below selects it again.
        SelectObject(memory, old);
        DeleteDC(memory);
    }
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, record->swatch);
    BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
}

void PaintEntry(HWND window, HDC dc, EntryRecord* record) {
    const PaletteEntry& e = record->entry;
    RECT client;
    GetClientRect(window, &client);
    SetStretchBltMode(dc, HALFTONE);
    switch (e.kind) {
    case kPaletteEntryColour: {
        // The masks keep the low byte of a channel, as RGB() expects values of 0..255.
        HBRUSH brush = CreateSolidBrush(RGB(e.red & 0xFF, e.green & 0xFF, e.blue & 0xFF));
        RECT fill = {0, 0, client.right + 1, client.bottom + 1};
        FillRect(dc, &fill, brush);
        DeleteObject(brush);
        break;
    }
    case kPaletteEntryTexture:
    case kPaletteEntryCustomTexture:
        PaintSwatch(window, dc, record, client);
        break;
    default:
        break;
    }
    // Drawn last so that the fill or picture does not cover the frame. An empty entry gets nothing
    // but this frame over its background.
    if (e.id == g_PaletteBar.selectedEntry) {
        FrameSelectedPaletteEntry(window, dc);
    }
}

// The information file of a custom texture entry: its picture's name under the custom textures
// folder with ".qti" for the picture's extension; false for a name that would leave the folder.
bool CustomTextureInfoPath(const PaletteEntry& e, bool lookUp, char* out, size_t size) {
    // This test has to come first, as the path below is built from the name's length minus four.
    if (!g_App.sharedDataFolder || !IsNameInsideFolder(e.textureName, 4)) {
        return false;
    }
    snprintf(out, size, "%s\\Textures\\CustomTextures\\%.*s.qti", g_App.sharedDataFolder,
             static_cast<int>(strlen(e.textureName) - 4), e.textureName);
    // The result of the file search is not tested; true means that a path was built, not that the
    // file exists.
    if (lookUp) {
        FindContentFile(out, size, true, false);
    }
    return true;
}

// A catalog paint's name from its catalog file; empty when the catalog has none for it.
void CatalogPaintName(const PaletteEntry& e, char* out, size_t size) {
    out[0] = '\0';
    if (!g_App.sharedDataFolder || !IsNameInsideFolder(e.sourceName, 0)) {
        return;
    }
    char file[MAX_PATH + 64];
    snprintf(file, sizeof file, "%s\\Paint\\%s", g_App.sharedDataFolder, e.sourceName);
    char key[96];
    // For a catalog paint, textureName holds the paint's key and sourceName the catalog file:
    // textureName 12 reads the value Name-12. PaletteEntryText has checked that textureName is not
    // empty.
    snprintf(key, sizeof key, "Name-%s", e.textureName);
    GetPrivateProfileStringA("PaintInfo", key, "Done", out, static_cast<DWORD>(size), file);
    // "Done" is the default handed to the profile call, so getting it back means that the key is
    // missing.
    if (strcmp(out, "Done") == 0) {
        out[0] = '\0';
    }
}

// The item carries the palette reference -(1000 + id), so entry 7 travels as -1007;
// RunEyeDropper3D reverses the same formula. Kinds other than colour and texture take the custom
// material labels, which is why a press on an empty entry returns before it gets here.
SurfaceItem PaletteSurfaceItem(const PaletteEntry& e) {
    static const char* const kDrop[] = {"Assign Palette Color", "Assign Palette Material",
                                        "Assign Palette Custom Material"};
    static const char* const kRun[] = {"Assign Palette Colors", "Assign Palette Materials",
                                       "Assign Palette Custom Materials"};
    const int which = e.kind == kPaletteEntryColour ? 0 : e.kind == kPaletteEntryTexture ? 1 : 2;
    return {DropKind::PaletteEntry, -(1000 + e.id), 0, 0, nullptr, kDrop[which], kRun[which]};
}

void EntryMenu(HWND window, const PaletteEntry& e) {
    const char* text = e.kind == kPaletteEntryColour ? "Select Color/Paint"
                       : e.kind == kPaletteEntryTexture || e.kind == kPaletteEntryCustomTexture ? "Select Material"
                                                                                                  : nullptr;
    // Empty entries and unknown kinds have no menu.
    if (!text) {
        return;
    }
    HMENU menu = CreatePopupMenu();
    if (!menu) {
        return;
    }
    AppendMenuA(menu, MF_STRING, kSelectInLibrary, GetLocalizedString(text));
    RECT client;
    GetClientRect(window, &client);
    POINT at = {client.right - 1, client.bottom - 2};
    ClientToScreen(window, &at);
    // TPM_RETURNCMD makes the call return the chosen id instead of posting a command; it returns 0
    // when the menu is dismissed, which matches no command below.
    const int chosen = TrackButtonPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTALIGN, at.x, at.y,
                                            g_Workshop.frameWindow, nullptr);
    DestroyMenu(menu);
    if (chosen == static_cast<int>(kSelectInLibrary)) {
        SelectPaletteEntryInLibrary(window);
    }
}

void DividerMenu(HWND window, Palette* palette, int section) {
    HMENU menu = CreatePopupMenu();
    if (!menu) {
        return;
    }
    // The label names what the command will do, so it depends on the section's present state.
    AppendMenuA(menu, MF_STRING, kFlipSection,
                GetLocalizedString(palette->sectionCollapsed[section] ? "Expand Section" : "Collapse Section"));
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, kExpandAll, GetLocalizedString("Expand All"));
    AppendMenuA(menu, MF_STRING, kCollapseAll, GetLocalizedString("Collapse All"));
    RECT client;
    GetClientRect(window, &client);
    POINT at = {(client.left + client.right) / 2, client.bottom + 1};
    ClientToScreen(window, &at);
    const int chosen = TrackButtonPopupMenu(menu, TPM_RETURNCMD | TPM_CENTERALIGN, at.x, at.y,
                                            g_Workshop.frameWindow, nullptr);
    DestroyMenu(menu);
    if (chosen == static_cast<int>(kFlipSection)) {
        palette->sectionCollapsed[section] = !palette->sectionCollapsed[section];
    } else if (chosen == static_cast<int>(kExpandAll) || chosen == static_cast<int>(kCollapseAll)) {
        // Fills the whole flag array bytewise with 1 or 0; the flags are tested here only for
        // being zero or not.
        memset(palette->sectionCollapsed, chosen == static_cast<int>(kCollapseAll) ? 1 : 0,
               sizeof palette->sectionCollapsed);
    } else {
        // A dismissed menu changes no flag, so the bar needs no rebuild.
        return;
    }
    RebuildPaletteBar();
}

void HandleDividerClick(HWND window, bool withMenu) {
    const auto* record = reinterpret_cast<DividerRecord*>(GetWindowLongPtrA(window, 0));
    Palette* palette = GetCurrentPalette();
    // The section is checked before it indexes the palette's arrays, both here and in DividerMenu.
    if (!CurrentDocument || !record || !palette || record->section < 0 || record->section >= kPaletteSections) {
        return;
    }
    if (withMenu) {
        DividerMenu(window, palette, record->section);
    } else {
        palette->sectionCollapsed[record->section] = !palette->sectionCollapsed[record->section];
        RebuildPaletteBar();
    }
    // A rebuild moves and hides children but destroys none, so the divider's handle can still be
    // redrawn.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    InvalidateDesignView();
}

constexpr int kDividerBaseline = 10;
constexpr const char* kDividerFontProp = "DividerFont";

// A divider's titles are written in its own device context: Arial at 11 pixels on the baseline,
// transparent, in the button text colour.
void SetupDividerText(HWND window) {
    HDC dc = GetDC(window);
    HFONT font = CreateFontA(-11, 0, 0, 0, FW_DONTCARE, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 52, "Arial");
    if (font) {
        SelectObject(dc, font);
        // The font is kept as a window property because the extra bytes hold the record;
        // WM_DESTROY takes it back and deletes it. It must outlive its selection into the device
        // context.
        SetPropA(window, kDividerFontProp, font);
    }
    // WM_PAINT sets no font, colour or alignment and relies on these settings. They outlast
    // ReleaseDC only if the window class has a private device context.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    SetTextAlign(dc, TA_BASELINE | TA_LEFT);
    ReleaseDC(window, dc);
}

// Asks for the pointer's present position instead of taking it from a message, so that painting
// can use it as well as mouse moves.
bool CursorInside(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    POINT cursor;
    GetCursorPos(&cursor);
    ScreenToClient(window, &cursor);
    return PtInRect(&client, cursor) != FALSE;
}

// The divider under the pointer is drawn lit until the pointer moves on: the next move over any
// other window of the frame repaints it plain.
void HoverDivider(HWND window) {
    if (!CurrentDocument) {
        return;
    }
    const bool inside = CursorInside(window);
    // Redraws only when the pointer enters or leaves; moves within the divider fall through to the
    // return. The flush runs before the new window is recorded, so it still meets the previously
    // lit divider.
    if (inside && g_ToolPanes.dividerHoverWindow != window) {
        FlushPendingRedraws();
        g_ToolPanes.dividerHoverWindow = window;
    } else if (!inside && g_ToolPanes.dividerHoverWindow == window) {
        g_ToolPanes.dividerHoverWindow = nullptr;
    } else {
        return;
    }
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void ScrollBar(HWND bar, int request, int thumb) {
    if (g_PaletteBar.scrollMaximum <= 1) {
        return;
    }
    RECT client;
    GetClientRect(bar, &client);
    const int old = g_PaletteBar.scrollPosition;
    int next = old;
    switch (request) {
    case SB_LINEUP:
        next = old - kPaletteStep;
        break;
    case SB_LINEDOWN:
        next = old + kPaletteStep;
        break;
    case SB_PAGEUP:
        // A page is the visible height less one step, which keeps a row in view: a client height
        // of 400 and a step of 50 would move 350.
        next = old - (client.bottom - kPaletteStep);
        break;
    case SB_PAGEDOWN:
        next = old + (client.bottom - kPaletteStep);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        next = thumb;
        break;
    default:
        return;
    }
    next = next < 0 ? 0 : next > g_PaletteBar.scrollMaximum ? g_PaletteBar.scrollMaximum : next;
    if (next == old) {
        return;
    }
    // Stored before the windows move, because RebuildPaletteBar places children by this value and
    // has to agree with where scrolling left them.
    g_PaletteBar.scrollPosition = next;
    SetScrollPos(bar, SB_VERT, next, TRUE);
    // The children themselves are shifted, so no rebuild is needed. Going from 0 to 50 gives old -
    // next = -50, which moves the content up.
    ScrollWindowEx(bar, 0, old - next, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    UpdateWindow(bar);
}

} // namespace

HWND PaletteBarWindow() {
    return g_Workshop.frameWindow ? GetDlgItem(g_Workshop.frameWindow, kPaletteBarId) : nullptr;
}

// The pointer leads into the window's private copy. It lasts as long as the window, and a rebuild
// may change what it points to. Null for a window of another class.
const PaletteEntry* PaletteEntryOfWindow(HWND window) {
    const EntryRecord* record = window ? RecordOf(window) : nullptr;
    return record ? &record->entry : nullptr;
}

// Hidden entries are found too, including those of collapsed sections. The range test keeps
// divider ids from being looked up.
HWND FindPaletteEntryWindow(int32_t id) {
    HWND bar = PaletteBarWindow();
    HWND entry = bar && id >= 1 && id <= kPaletteEntries ? GetDlgItem(bar, id) : nullptr;
    return entry && RecordOf(entry) ? entry : nullptr;
}

// Position before scrolling. Dividers of the preceding sections count whether these are open or
// not, their rows only when expanded: for section 2 with section 0 open and 1 collapsed it is -1 +
// kSectionHeight + 2 * kPaletteDividerHeight.
int PaletteSectionTop(const Palette* palette, int section) {
    int expandedBefore = 0;
    for (int s = 0; s < section; s++) {
        expandedBefore += SectionExpanded(palette, s) ? 1 : 0;
    }
    return -1 + kSectionHeight * expandedBefore + kPaletteDividerHeight * section;
}

// Entries run in two columns, left to right and then down: index 5 within a section is the right
// column (odd) of row 5 / 2 = 2. A collapsed section still yields positions; hiding its entries is
// the caller's task.
POINT PaletteEntryOrigin(const Palette* palette, int32_t id) {
    const int section = SectionOf(id);
    const int index = (id - 1) % kPaletteSectionEntries;
    const int x = index % 2 ? kPaletteStep - 1 : -1;
    return {x, PaletteSectionTop(palette, section) + kPaletteDividerHeight + kPaletteStep * (index / 2)};
}

int32_t PaletteScrollMaximum(const Palette* palette, int clientHeight) {
    int content = kPaletteDividerHeight * kPaletteSections;
    for (int s = 0; s < kPaletteSections; s++) {
        content += SectionExpanded(palette, s) ? kSectionHeight : 0;
    }
    // The last scroll position that is useful: content of 1000 in a client height of 400 gives
    // 1000 - 399 = 601. Content that fits gives a value below 1 and thus 0.
    const int maximum = content - (clientHeight - 1);
    return maximum < 1 ? 0 : maximum;
}

void RebuildPaletteBar() {
    HWND bar = PaletteBarWindow();
    if (!bar) {
        return;
    }
    const Palette* palette = BarHasDesign() ? GetCurrentPalette() : nullptr;
    if (!palette) {
        // Without a design or palette the windows are hidden but kept, to be reused by the next
        // rebuild. The empty scroll range removes the scroll bar.
        HideAllChildren(bar);
        g_PaletteBar.entryWindows = 0;
        SetScrollRange(bar, SB_VERT, 0, 0, TRUE);
        return;
    }
    RECT client;
    GetClientRect(bar, &client);
    g_PaletteBar.scrollMaximum = PaletteScrollMaximum(palette, client.bottom);
    // Collapsing a section or enlarging the bar can shrink the maximum below the present position.
    if (g_PaletteBar.scrollPosition > g_PaletteBar.scrollMaximum) {
        g_PaletteBar.scrollPosition = g_PaletteBar.scrollMaximum;
    }
    const int shift = g_PaletteBar.scrollPosition;
    HDWP batch = BeginDeferWindowPos(kPaletteEntries + kPaletteSections);
    for (int s = 0; s < kPaletteSections; s++) {
        if (HWND divider = DividerWindow(bar, s)) {
            PlaceChild(&batch, divider, -1, PaletteSectionTop(palette, s) - shift, true);
        }
    }
    int count = 0;
    // Windows are matched by place in the list: the nth entry goes to the window with id n. The
    // count also bounds the walk if the list is longer than the bar.
    for (const PaletteEntry* e = palette->entries; e && count < kPaletteEntries; e = e->next) {
        count++;
        HWND window = EntryWindow(bar, count);
        EntryRecord* record = window ? RecordOf(window) : nullptr;
        if (!record) {
            // A window that could not be made leaves a gap; the entries after it keep their
            // places.
            continue;
        }
        // Unchanged entries keep their swatch, so scrolling and collapsing do not read picture
        // files again. For a changed one the copy comes first, as the tip and the next paint both
        // read the record.
        if (!SameContent(record->entry, *e)) {
            CopyPaletteEntryContent(e, &record->entry);
            DropSwatch(record);
            UpdateEntryTip(bar, window, record->entry);
            InvalidateRect(window, nullptr, TRUE);
        }
        const POINT at = PaletteEntryOrigin(palette, count);
        // Entries of collapsed sections are positioned as well, but hidden.
        PlaceChild(&batch, window, at.x, at.y - shift, SectionExpanded(palette, SectionOf(count)));
    }
    // A palette shorter than the bar's windows leaves the rest hidden.
    for (int id = count + 1; id <= kPaletteEntries; id++) {
        if (HWND stale = GetDlgItem(bar, id)) {
            ShowWindow(stale, SW_HIDE);
        }
    }
    if (batch) {
        EndDeferWindowPos(batch);
    }
    g_PaletteBar.entryWindows = count;
    // Changing the range can show or hide the scroll bar and so resize the client area, which may
    // bring WM_SIZE and a nested rebuild. The shared state is already stored by then, and the
    // position below is read afresh.
    SetScrollRange(bar, SB_VERT, 0, g_PaletteBar.scrollMaximum, FALSE);
    SetScrollPos(bar, SB_VERT, g_PaletteBar.scrollPosition, TRUE);
}

void SelectPaletteEntry(int32_t id) {
    if (id == g_PaletteBar.selectedEntry) {
        return;
    }
    const int32_t previous = g_PaletteBar.selectedEntry;
    // Stored before both redraws: PaintEntry compares against this value, so the previous entry
    // would otherwise be painted with its frame again.
    g_PaletteBar.selectedEntry = id;
    RedrawEntry(previous);
    RedrawEntry(id);
}

// hover chooses between the status bar text and the tooltip text. False means there is nothing to
// show; true can still come with an empty string, so callers that need a text must test it, as
// UpdateEntryTip does.
bool PaletteEntryText(const PaletteEntry& e, bool hover, char* out, size_t size) {
    if (!out || size == 0) {
        return false;
    }
    out[0] = '\0';
    char info[MAX_PATH + 64] = "";
    switch (e.kind) {
    case kPaletteEntryEmpty:
        snprintf(out, size, "%s", GetLocalizedString("Empty Palette Entry"));
        return true;
    case kPaletteEntryColour:
        // A first scale value of -1 marks a catalog paint, whose name is looked up; other colours
        // get the general hint.
        if (e.scaleX != -1) {
            snprintf(out, size, "%s", GetLocalizedString("Double-click to edit color, click and drag to apply color"));
            return true;
        }
        if (!e.textureName || !e.textureName[0]) {
            // A paint without a key leaves the status bar as it is (false for hover), while the
            // tooltip gets an empty text and is therefore not added.
            return !hover;
        }
        CatalogPaintName(e, out, size);
        return true;
    case kPaletteEntryTexture:
        GetTextureQtiName(e.textureId, info, sizeof info);
        if (!info[0]) {
            return true;
        }
        if (hover) {
            GetPrivateProfileStringA("Description", "Name", "Done", out, static_cast<DWORD>(size), info);
            if (strcmp(out, "Done") == 0) {
                out[0] = '\0';
            }
        } else {
            LibraryEntryTip(kCustomMaterialEntry, info, out, size);
        }
        return true;
    case kPaletteEntryCustomTexture:
        if (CustomTextureInfoPath(e, hover, info, sizeof info)) {
            LibraryEntryTip(kCustomMaterialEntry, info, out, size);
        }
        return true;
    default:
        return true;
    }
}

int32_t HoveredPaletteEntry() {
    return g_HoveredEntry;
}

void ShowPaletteEntryHover(const PaletteEntry& e) {
    const bool known = e.kind == kPaletteEntryEmpty || e.kind == kPaletteEntryColour ||
                       e.kind == kPaletteEntryTexture || e.kind == kPaletteEntryCustomTexture;
    if (!known) {
        ShowDefaultStatusHelp();
        return;
    }
    // The cursor is set on each move, ahead of the test for the same entry, since Windows may put
    // the class cursor back between moves.
    if (HCURSOR cursor = WorkshopCursor(e.kind == kPaletteEntryEmpty ? "NoDrag" : "Finger")) {
        SetCursor(cursor);
    }
    // Spares reading the text from its file again while the pointer stays on one entry.
    if (e.id == g_HoveredEntry) {
        return;
    }
    g_HoveredEntry = e.id;
    char text[1024];
    if (PaletteEntryText(e, true, text, sizeof text)) {
        SetStatusBarText(text);
    }
}

void ScrollPaletteToEntry(int32_t id) {
    Palette* palette = GetCurrentPalette();
    if (!palette || id < 1 || id > kPaletteEntries) {
        return;
    }
    SelectPaletteEntry(id);
    // The section is opened before positions are computed, because the entry's origin and the
    // scroll maximum both depend on the collapsed flags. This and the selection happen even
    // without a bar window.
    palette->sectionCollapsed[SectionOf(id)] = 0;
    HWND bar = PaletteBarWindow();
    if (bar) {
        RECT client;
        GetClientRect(bar, &client);
        const int top = PaletteEntryOrigin(palette, id).y;
        const int maximum = PaletteScrollMaximum(palette, client.bottom);
        // Scrolls only if the entry is not fully in view. With position 0, client height 400, top
        // 500 and maximum 300, the position becomes 300, since the content ends there.
        if (top < g_PaletteBar.scrollPosition || top + kPaletteSwatch > g_PaletteBar.scrollPosition + client.bottom) {
            g_PaletteBar.scrollPosition = top < 0 ? 0 : top > maximum ? maximum : top;
        }
    }
    RebuildPaletteBar();
}

LRESULT CALLBACK PaletteBarClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        g_HoveredEntry = 0;
        return 0;
    case WM_SIZE:
        RebuildPaletteBar();
        return 0;
    case WM_VSCROLL:
        ScrollBar(window, LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
        return 0;
    case WM_CLOSE:
        // Closing hides the bar, so its children and their records survive.
        ShowWindow(window, SW_HIDE);
        return 0;
    case WM_KEYDOWN:
        HandleDesignKey(static_cast<int>(wParam));
        return 0;
    case WM_MOUSEMOVE:
        // Between the entries: the next entry under the pointer shows its text again.
        FlushPendingRedraws();
        g_HoveredEntry = -1;
        ShowDefaultStatusHelp();
        return 0;
    case WM_NCMOUSEMOVE:
        FlushPendingRedraws();
        return DefWindowProcA(window, message, wParam, lParam);
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK PaletteDividerClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        SetupDividerText(window);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT client;
        GetClientRect(window, &client);
        // Whether the divider is lit is decided at paint time from the pointer, not from a stored
        // flag; a divider the pointer has left stays lit until something repaints it.
        HBRUSH brush = CreateSolidBrush(CursorInside(window) ? kDividerHover : kBarGrey);
        FillRect(dc, &client, brush ? brush : static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
        if (brush) {
            DeleteObject(brush);
        }
        const auto* record = reinterpret_cast<DividerRecord*>(GetWindowLongPtrA(window, 0));
        const Palette* palette = GetCurrentPalette();
        if (record && palette && record->section >= 0 && record->section < kPaletteSections) {
            const char* name = palette->sectionNames[record->section];
            // strnlen stops at the size of the name field, so a name that fills it without a
            // terminating zero is not read past its end.
            TextOutA(dc, 2, kDividerBaseline, name, static_cast<int>(strnlen(name, kPaletteSectionNameSize)));
        }
        EndPaint(window, &paint);
        return 0;
    }
    case WM_MOUSEMOVE:
        HoverDivider(window);
        return 0;
    case WM_KEYUP:
    case WM_NCMOUSEMOVE:
        FlushPendingRedraws();
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_CLOSE:
        ShowWindow(window, SW_HIDE);
        return 0;
    case WM_LBUTTONDOWN:
        HandleDividerClick(window, false);
        return 0;
    case WM_RBUTTONDOWN:
        HandleDividerClick(window, true);
        return 0;
    case WM_KEYDOWN:
        HandleDesignKey(static_cast<int>(wParam));
        return 0;
    case WM_DESTROY:
        delete reinterpret_cast<DividerRecord*>(GetWindowLongPtrA(window, 0));
        SetWindowLongPtrA(window, 0, 0);
        // Clears the shared handle so that it does not refer to a destroyed window.
        if (g_ToolPanes.dividerHoverWindow == window) {
            g_ToolPanes.dividerHoverWindow = nullptr;
        }
        if (HFONT font = static_cast<HFONT>(RemovePropA(window, kDividerFontProp))) {
            HDC dc = GetDC(window);
            // The font must not be selected in a device context when it is deleted, so a stock
            // font takes its place first.
            SelectObject(dc, GetStockObject(SYSTEM_FONT));
            ReleaseDC(window, dc);
            DeleteObject(font);
        }
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK PaletteEntryClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* record = reinterpret_cast<EntryRecord*>(GetWindowLongPtrA(window, 0));
    // Handled ahead of the test for an open design, because windows may be destroyed when no
    // document is open and the record has to be freed then too.
    if (message == WM_DESTROY) {
        if (record) {
            SetPaletteEntryTexts(&record->entry, nullptr, nullptr);
            DropSwatch(record);
            delete record;
            SetWindowLongPtrA(window, 0, 0);
        }
        return 0;
    }
    // Covers messages that arrive during creation, before the record is attached, and those that
    // come without a design.
    if (!record || !CurrentDocument || !CurrentSettings()) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    const PaletteEntry& e = record->entry;
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        PaintEntry(window, dc, record);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_LBUTTONDOWN: {
        FlushPendingRedraws();
        SelectPaletteEntry(e.id);
        // An empty entry can be selected but has nothing to drag.
        if (e.kind == kPaletteEntryEmpty) {
            return 0;
        }
        const SurfaceItem item = PaletteSurfaceItem(e);
        if (TappelPlacementOn()) {
            RunTappelApplication(window, item);
        } else {
            DragItemToSurface(window, message, item);
        }
        return 0;
    }
    case WM_MOUSEMOVE:
        FlushPendingRedraws();
        // Press, move and release all go to DragItemToSurface, which gets the message to tell them
        // apart; without a drag a move just updates the hover help.
        if (SurfaceDragInProgress()) {
            DragItemToSurface(window, message, PaletteSurfaceItem(e));
        } else {
            ShowPaletteEntryHover(e);
        }
        return 0;
    case WM_LBUTTONUP:
        if (SurfaceDragInProgress()) {
            DragItemToSurface(window, message, PaletteSurfaceItem(e));
        }
        return 0;
    case WM_RBUTTONDOWN:
        if (!SurfaceDragInProgress()) {
            SelectPaletteEntry(e.id);
            EntryMenu(window, e);
        }
        return 0;
    case WM_LBUTTONDBLCLK:
        return 0;
    case WM_KEYDOWN:
        HandleDesignKey(static_cast<int>(wParam));
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace workshop
