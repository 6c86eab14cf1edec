// The palette bar's windows: the bar itself with its scrolling, the section dividers with their
// menus, and the entry swatches with their pictures, tips and menus; their layout beside the 3D
// view and the palette menu button over them.
#include "content/palette_bar_window.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>

#include "content/content_list.h"
#include "content/library_lookup.h"
#include "content/palette_bar.h"
#include "core/app/app_state.h"
#include "core/base/colour_conversions.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/ids/cursor_ids.h"
#include "core/needs/needs_images.h"
#include "core/needs/needs_library_drops.h"
#include "core/needs/needs_library_shell.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/palettes.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/win32/common_choosers.h"
#include "core/win32/draw_utils.h"
#include "core/win32/message_box.h"
#include "core/win32/popup_menus.h"
#include "content/textures/texture_paths.h"
#include "io/undo_ring.h"

namespace {

// Entry windows and dividers share one range of control ids. An entry window's id is its position
// n, and a divider's is 1000 + 4 * n with n the first entry of its section. Positions must
// therefore stay below 1000, or DestroySurplusChildren would take an entry for a divider.
constexpr int kDividerIdBase = 1000;
constexpr int kCollapsedArrowBitmap = 113;
constexpr int kExpandedArrowBitmap = 115;
constexpr int kMenuButtonHeight = 16;
// The 3D pane's place for the bar and the view beside it, beyond a scroll bar's width.
constexpr int kBarWidthExtra = 100;
// Both this and the next value count from the pane's right edge, on top of the scroll bar's width;
// their difference leaves 3 pixels between the view and the bar.
constexpr int kBarRightMargin = 103;
constexpr int kViewNarrowing = 106;

// Section menu items.
constexpr int kRenameSectionItem = 10001;
constexpr int kToggleSectionItem = 10002;
constexpr int kExpandAllItem = 10003;
constexpr int kCollapseAllItem = 10004;
// Entry menu items: the colour dialog and the clear item share 10003 by the entry's kind.
constexpr int kClearEntryItem = 10002;
// The section menu uses 10002 and 10003 too. Both menus hand back the chosen id directly instead
// of posting a command, so each id is read only by the function that built the menu.
constexpr int kEntryColourItem = 10003;
constexpr int kFindInLibraryItem = 10033;

// State of the one palette bar. A child window stands at its place in the column minus scrollPos,
// so whoever changes scrollPos must also move the children, by ScrollBarTo or a rebuild.
// hoveredDivider has to be reset when that window is destroyed.
struct PaletteBarState {
    int scrollPos;
    int scrollRange;
    int entryCount;
    HWND hoveredDivider;
    HFONT dividerFont;
};
PaletteBarState g_bar = {};

// Null while no document is open, so callers need to test just this one result.
Palette* ActivePalette() {
    return g_App.currentDocument ? GetCurrentPalette() : nullptr;
}

// Falls back to 15 pixels when the system reports no width, which keeps the layout sums usable.
int ScrollBarWidth() {
    const int width = GetSystemMetrics(SM_CXVSCROLL);
    return width > 0 ? width : 15;
}

// Doubles as the test for an open design: the mouse handlers below do nothing while it is null.
const DesignSettings* Settings() {
    return g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
}

void Inform(const char* text) {
    ShowMessageBox(FrameWindow(), GetLocalizedString(text), g_App.messageCaption,
                   MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

// Without a separate resource module, the arrow bitmaps are loaded from the program's own
// executable.
HMODULE Resources() {
    return g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
}

// ---- Entry records ---------------------------------------------------------------------------

PaletteEntry* RecordOf(HWND window) {
    // Reads the slot without checking the class, so it serves dividers and entries alike, unlike
    // GetPaletteEntryOfWindow. Both window classes must reserve extra bytes for a pointer at
    // offset 0.
    return window ? reinterpret_cast<PaletteEntry*>(GetWindowLongPtrA(window, 0)) : nullptr;
}

void FreeWindowRecord(HWND window) {
    if (PaletteEntry* record = RecordOf(window)) {
        // The slot is emptied first, so a message that reaches the window from here on finds no
        // record instead of a freed one. The texts go before the record because the record holds
        // the pointers to them.
        SetWindowLongPtrA(window, 0, 0);
        SetPaletteEntryTexts(record, nullptr, nullptr);
        FreeRecord(record);
    }
}

// A text of a palette entry that names a file must stay inside its folder.
bool StaysInFolder(const char* name) {
    // Refuses an empty name, a name that starts at a root, and any colon, which rules out drive
    // letters such as "C:brick.bmp".
    if (!name || !name[0] || name[0] == '\\' || name[0] == '/' || strchr(name, ':')) {
        return false;
    }
    // Walks the name one folder part at a time, with either slash as the separator.
    // "stone\..\x.bmp" fails at its second part, while "a..b.bmp" passes because its dots are not
    // a whole part.
    for (const char* p = name; *p;) {
        const char* end = p + strcspn(p, "\\/");
        if (end - p == 2 && p[0] == '.' && p[1] == '.') {
            return false;
        }
        // Steps over the separator when there is one; at the end of the text it stays on the
        // terminator, which ends the loop.
        p = *end ? end + 1 : end;
    }
    return true;
}

// The information file of a library or custom texture entry; false when it has none.
bool EntryInfoPath(const PaletteEntry& entry, char* out, size_t size) {
    // Callers may use the buffer as a string even after a false result that comes before the path
    // is built.
    out[0] = 0;
    if (entry.kind == kPaletteEntryTexture) {
        GetTextureInformationPath(entry.textureId, out, size);
        return out[0] != 0;
    }
    if (entry.kind == kPaletteEntryCustomTexture && entry.textureName && StaysInFolder(entry.textureName)) {
        char picture[MAX_PATH];
        if (!GetCustomTexturePicturePath(entry.textureName, picture, sizeof picture)) {
            return false;
        }
        // The information file lies beside the picture under the same name: "brick.bmp" gives
        // "brick.qti". Four characters are cut and four added, so the result is as long as the
        // picture path and needs one byte more for the terminator. This relies on a three-letter
        // extension.
        const size_t length = strlen(picture);
        if (length < 4 || length + 1 > size) {
            return false;
        }
        snprintf(out, size, "%.*s.qti", static_cast<int>(length - 4), picture);
        return true;
    }
    return false;
}

// "Name ------ (Width:..., Height:...)" of a texture's information file.
void TextureTipText(const char* infoPath, char* out, size_t size) {
    char name[256] = "";
    GetPrivateProfileStringA("Description", "Name", "", name, sizeof name, infoPath);
    char widthText[64] = "", heightText[64] = "";
    // A size missing from the file counts as 100. A negative one stands for a stretched texture
    // and is shown as the word instead of a length.
    const int width = static_cast<int>(GetPrivateProfileIntA("Size", "Width", 100, infoPath));
    const int height = static_cast<int>(GetPrivateProfileIntA("Size", "Height", 100, infoPath));
    if (width >= 0) {
        char length[48] = "";
        FormatLength(static_cast<float>(width), length);
        snprintf(widthText, sizeof widthText, "%s%s%s", GetLocalizedString("(Width:"), length,
                 GetLocalizedString(", Height:"));
    } else {
        snprintf(widthText, sizeof widthText, "%s", GetLocalizedString(" (Width:Stretch, Height:"));
    }
    if (height >= 0) {
        FormatLength(static_cast<float>(height), heightText);
    } else {
        snprintf(heightText, sizeof heightText, "%s", GetLocalizedString("Stretch"));
    }
    const bool transparent = GetPrivateProfileIntA("Opacity", "Alpha", 0, infoPath) == 1;
    // The closing bracket comes from this format, because the opening one is part of the width
    // text in both branches above.
    snprintf(out, size, "%s ------ %s%s)%s", name, widthText, heightText,
             transparent ? GetLocalizedString(" ----- Transparent Black") : "");
}

// The name of a colour taken from a paint catalog, from its paint file; empty when missing.
void PaintName(const PaletteEntry& entry, char* out, size_t size) {
    out[0] = 0;
    const char* library = LibraryRootFolder();
    if (!library || !entry.textureName || !entry.sourceName || !StaysInFolder(entry.sourceName)) {
        return;
    }
    char file[MAX_PATH], key[128];
    snprintf(file, sizeof file, "%s\\Paint\\%s", library, entry.sourceName);
    snprintf(key, sizeof key, "Name-%s", entry.textureName);
    // "Done" is the default handed to the lookup, so getting it back means the file or the key is
    // missing, and the name is emptied.
    GetPrivateProfileStringA("PaintInfo", key, "Done", out, static_cast<DWORD>(size), file);
    if (strcmp(out, "Done") == 0) {
        out[0] = 0;
    }
}

// The tooltip control knows a tool by its parent window and id together. Adding and removing both
// build the tool here, so that a removal matches what was added. TTF_SUBCLASS lets the control
// watch the window's mouse messages itself.
TOOLINFOA ToolOf(HWND window) {
    TOOLINFOA tool = {};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(window);
    tool.uId = reinterpret_cast<UINT_PTR>(window);
    return tool;
}

// ---- Layout ----------------------------------------------------------------------------------

int ClientHeight(HWND bar) {
    // A client area starts at 0, so its bottom is its height. A missing bar or a failed call
    // counts as height 0.
    RECT client;
    return bar && GetClientRect(bar, &client) ? client.bottom : 0;
}

// For a child window the menu argument carries the control id, by which PlaceChild finds the
// window again at the next rebuild.
HWND CreateChild(HWND bar, const char* className, int x, int y, int width, int height, int id) {
    return CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE | WS_BORDER, x, y, width, height, bar,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), g_App.programInstance, nullptr);
}

void DestroyBarChildren(HWND bar) {
    HWND child = GetWindow(bar, GW_CHILD);
    while (child) {
        // The next sibling is fetched before the window is destroyed, since a destroyed window can
        // no longer be asked for it.
        HWND next = GetWindow(child, GW_HWNDNEXT);
        RemovePaletteEntryTip(child);
        DestroyWindow(child);
        child = next;
    }
    g_bar.hoveredDivider = nullptr;
}

// The bar keeps its windows from one rebuild to the next: a window is made the first time its
// place is needed, and afterwards only given its entry and moved where the scroll or a collapsed
// section puts it. Making 165 windows again on every change was most of a rebuild's time.
HWND PlaceChild(HWND bar, const char* className, int x, int y, int width, int height, int id, HDWP* moves) {
    // The id alone decides whether a window is reused. An existing window keeps its size; only its
    // position is compared and changed below.
    HWND window = GetDlgItem(bar, id);
    if (!window) {
        return CreateChild(bar, className, x, y, width, height, id);
    }
    RECT place;
    GetWindowRect(window, &place);
    // GetWindowRect answers in screen coordinates, while x and y are relative to the bar's client
    // area. The rectangle is converted as its two corner points.
    MapWindowPoints(nullptr, bar, reinterpret_cast<POINT*>(&place), 2);
    if (place.left != x || place.top != y) {
        if (*moves) {
            *moves = DeferWindowPos(*moves, window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        // Reached without a batch, either because none could be started or because DeferWindowPos
        // just returned null. The caller's handle is then null as well, so the windows that follow
        // are moved one by one.
        if (!*moves) {
            SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    return window;
}

// Gives a window its record, made the first time.
PaletteEntry* RecordFor(HWND window) {
    // The record belongs to the window from here on and is freed by FreeWindowRecord when the
    // window is destroyed. Null means the allocation failed.
    PaletteEntry* record = RecordOf(window);
    if (!record && (record = AllocRecordOf<PaletteEntry>("PaletteEntry")) != nullptr) {
        SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(record));
    }
    return record;
}

// Places section s's divider when the entry starts a section, then the entry's window, both
// `scroll` pixels up from their place in the column.
HWND PlacePaletteEntryWindow(HWND bar, const PaletteEntry& entry, int y, int column, int n, int* dividers, int scroll,
                             HDWP* moves) {
    // n counts from 1, so with 10 entries to a section the dividers come before entries 1, 11, 21
    // and so on. `dividers` sums the divider heights passed so far and grows even when a divider
    // could not be made, so the entries below keep their places.
    if ((n - 1) % kPaletteSectionEntries == 0) {
        HWND divider = PlaceChild(bar, "PaletteDividerClass", 0, y + *dividers - scroll, kPaletteDividerWidth,
                                  kPaletteDividerHeight, kDividerIdBase + 4 * n, moves);
        if (PaletteEntry* record = divider ? RecordFor(divider) : nullptr) {
            // The record's id is 1000 + n, without the factor 4 of the control id. PaintDivider
            // and PressDivider work out the section from this value.
            record->id = kDividerIdBase + n;
        }
        *dividers += kPaletteDividerHeight;
    }
    // `y` counts entry rows only; the dividers' height is added here and the scroll position taken
    // off. Column 1 stands at the left edge and column 2 one swatch further right.
    HWND window = PlaceChild(bar, "PaletteEntryClass", column == 1 ? 0 : kPaletteSwatchSize, y + *dividers - scroll,
                             kPaletteSwatchSize, kPaletteSwatchSize, n, moves);
    if (!window) {
        return nullptr;
    }
    // The window gets a copy of the entry, not the entry itself. Edits to the copy have to be
    // written back with SetPaletteEntry to reach the palette.
    if (PaletteEntry* record = RecordFor(window)) {
        record->id = entry.id;
        CopyPaletteEntryContent(&entry, record);
    }
    ShowPaletteEntryTip(window);
    return window;
}

// Removes the windows of entries (and their sections' dividers) past the palette's last entry.
void DestroySurplusChildren(HWND bar, int count) {
    HWND child = GetWindow(bar, GW_CHILD);
    while (child) {
        HWND next = GetWindow(child, GW_HWNDNEXT);
        const int id = GetDlgCtrlID(child);
        // Turns a control id back into an entry position: 11 is entry 11, and 1044 is (1044 -
        // 1000) / 4 = 11, the divider above it. A divider thus goes as soon as the first entry of
        // its section is gone.
        const int n = id >= kDividerIdBase ? (id - kDividerIdBase) / 4 : id;
        if (n < 1 || n > count) {
            // The hover state must not keep the handle of a window that is about to be destroyed.
            if (child == g_bar.hoveredDivider) {
                g_bar.hoveredDivider = nullptr;
            }
            RemovePaletteEntryTip(child);
            DestroyWindow(child);
        }
        child = next;
    }
}

void SetScrollBar(HWND bar) {
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_POS | SIF_PAGE;
    info.nMin = 0;
    info.nMax = g_bar.scrollRange;
    info.nPos = g_bar.scrollPos;
    // With a page of 0 the thumb can travel the full way to nMax, so the highest position equals
    // scrollRange. A real page size would make the control stop short of it.
    info.nPage = 0;
    SetScrollInfo(bar, SB_VERT, &info, TRUE);
}

// Accepts any position and limits it to 0 up to scrollRange, so the scroll handler can add and
// subtract steps freely.
void ScrollBarTo(HWND bar, int position) {
    position = position < 0 ? 0 : position > g_bar.scrollRange ? g_bar.scrollRange : position;
    // Going from 50 to 80 gives -30, which moves the content up by 30 pixels. SW_SCROLLCHILDREN
    // moves the child windows along, so no rebuild is needed, and the next rebuild places them by
    // the same scrollPos.
    const int delta = g_bar.scrollPos - position;
    g_bar.scrollPos = position;
    if (delta) {
        ScrollWindowEx(bar, 0, delta, nullptr, nullptr, nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE);
    }
    SetScrollPos(bar, SB_VERT, position, TRUE);
}

// ---- Painting --------------------------------------------------------------------------------

void PaintEntry(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    const PaletteEntry* entry = RecordOf(window);
    // Without a record nothing is drawn, but the paint is still ended, as every BeginPaint needs
    // its EndPaint.
    if (!dc || !entry) {
        EndPaint(window, &paint);
        return;
    }
    RECT client;
    GetClientRect(window, &client);
    SetStretchBltMode(dc, HALFTONE);
    // Windows asks for the brush origin to be set again after HALFTONE is chosen, or the brush
    // pattern may be misaligned.
    SetBrushOrgEx(dc, 0, 0, nullptr);
    const char* library = LibraryRootFolder();
    char path[MAX_PATH * 2];
    if (entry->kind == kPaletteEntryColour) {
        // The colour parts are kept in fields wider than a byte, so each is cut to its low 8 bits.
        HBRUSH brush = CreateSolidBrush(RGB(entry->red & 0xFF, entry->green & 0xFF, entry->blue & 0xFF));
        FillRect(dc, &client, brush);
        DeleteObject(brush);
    } else if (entry->kind == kPaletteEntryTexture && library) {
        char name[MAX_PATH] = "";
        GetTextureQtxPath(entry->textureId, name, sizeof name);
        if (name[0]) {
            // No separators are added between the three parts, so kTextureFolder has to bring its
            // own.
            snprintf(path, sizeof path, "%s%s%s", library, kTextureFolder, name);
            DrawBitmapFileScaled(window, dc, path, client.right, client.bottom, 0, 0);
        }
    } else if (entry->kind == kPaletteEntryCustomTexture && entry->textureName && StaysInFolder(entry->textureName)) {
        char info[MAX_PATH];
        if (GetCustomTexturePicturePath(entry->textureName, path, sizeof path) && EntryInfoPath(*entry, info, sizeof info)) {
            // A picture marked Alpha=1 in its information file goes through another drawing
            // routine than an ordinary one. The tip calls such a texture "Transparent Black".
            if (GetPrivateProfileIntA("Opacity", "Alpha", 0, info) == 1) {
                DrawBitmapFileMode(window, dc, path, client.right, client.bottom, 0, 0);
            } else {
                DrawBitmapFileScaled(window, dc, path, client.right, client.bottom, 0, 0);
            }
        }
    }
    // The highlight comes last, because the swatch's colour or picture would cover it. An empty
    // entry has no content drawn but can still be highlighted.
    if (entry->id == CurrentPaletteEntryId()) {
        DrawEntryHighlight(window, dc);
    }
    EndPaint(window, &paint);
}

void PaintDivider(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (!dc) {
        return;
    }
    RECT client;
    GetClientRect(window, &client);
    // A background colour of 0 counts as not set and gives light grey, so plain black cannot be
    // chosen here.
    HBRUSH brush = CreateSolidBrush(g_App.paneBackgroundColour ? g_App.paneBackgroundColour : RGB(192, 192, 192));
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    const PaletteEntry* record = RecordOf(window);
    const Palette* palette = ActivePalette();
    // With 10 entries to a section, the divider above entry 11 has record id 1011, and (1011 -
    // 1000 - 1) / 10 is section 1, counted from 0. Without a record the section is -1, and just
    // the background is painted.
    const int section = record ? (record->id - kDividerIdBase - 1) / kPaletteSectionEntries : -1;
    if (palette && section >= 0 && section < kPaletteSections) {
        HGDIOBJ oldFont = g_bar.dividerFont ? SelectObject(dc, g_bar.dividerFont) : nullptr;
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        const UINT align = SetTextAlign(dc, TA_LEFT | TA_BASELINE);
        const char* title = palette->sectionNames[section];
        // The length is limited to the field's size, so a title that fills the field without a
        // terminator is not read past its end.
        TextOutA(dc, 2, 10, title, static_cast<int>(strnlen(title, kPaletteSectionNameSize)));
        SetTextAlign(dc, align);
        if (oldFont) {
            SelectObject(dc, oldFont);
        }
        // The bitmap follows the palette's flag at paint time, so a divider must be invalidated
        // after its section is folded or opened.
        const int bitmapId = palette->sectionCollapsed[section] ? kCollapsedArrowBitmap : kExpandedArrowBitmap;
        if (HBITMAP arrow = LoadBitmapA(Resources(), MAKEINTRESOURCEA(bitmapId))) {
            BITMAP size = {};
            GetObjectA(arrow, sizeof size, &size);
            HDC memory = CreateCompatibleDC(dc);
            HGDIOBJ old = SelectObject(memory, arrow);
            BitBlt(dc, client.right - 12, 2, size.bmWidth, size.bmHeight, memory, 0, 0, SRCCOPY);
            // The bitmap has to leave the memory context before it is deleted, since a selected
            // bitmap cannot be.
            SelectObject(memory, old);
            DeleteDC(memory);
            DeleteObject(arrow);
        }
    }
    EndPaint(window, &paint);
}

// ---- Menus -----------------------------------------------------------------------------------

void RedrawDesign() {
    if (HWND plan = PlanViewWindow()) {
        RedrawWindow(plan, nullptr, nullptr, RDW_INVALIDATE);
    }
}

void Redraw3DView() {
    // The flag is set before the redraw because RDW_UPDATENOW paints within the call, and the
    // paint should already see that its frame is out of date.
    g_App.view3DFrameStale = 1;
    if (HWND view = View3DWindow()) {
        RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

// Fills the flags byte by byte. Readers just test them for zero, so 0 opens all sections and 1
// folds them.
void SetAllSections(Palette* palette, uint8_t collapsed) {
    memset(palette->sectionCollapsed, collapsed, sizeof palette->sectionCollapsed);
}

void RunSectionMenu(HWND divider, Palette* palette, int section) {
    HMENU menu = CreatePopupMenu();
    if (!menu) {
        return;
    }
    // Read once before the menu opens, so the item's wording and the action taken for it agree.
    const bool collapsed = palette->sectionCollapsed[section] != 0;
    AppendMenuA(menu, MF_STRING, kRenameSectionItem, GetLocalizedString("Rename Section..."));
    AppendMenuA(menu, MF_STRING, kToggleSectionItem,
                GetLocalizedString(collapsed ? "Expand Section" : "Collapse Section"));
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, kExpandAllItem, GetLocalizedString("Expand All"));
    AppendMenuA(menu, MF_STRING, kCollapseAllItem, GetLocalizedString("Collapse All"));
    RECT place;
    GetWindowRect(divider, &place);
    // Opens centred under the divider, one pixel below it. The call returns the chosen id, or 0
    // when the menu is dismissed, which ends in the default case.
    const int chosen = TrackButtonPopupMenu(menu, TPM_CENTERALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_LEFTBUTTON,
                                            (place.left + place.right) / 2, place.bottom + 1, FrameWindow(), nullptr);
    DestroyMenu(menu);
    switch (chosen) {
    case kRenameSectionItem:
        // Of the four actions just a confirmed renaming stores an undo step; folding and opening
        // sections store none.
        if (ShowPaletteSectionNameDialog(FrameWindow(), true, section)) {
            StoreUndoState(GetLocalizedString("Palette Section Name"));
        }
        break;
    case kToggleSectionItem:
        palette->sectionCollapsed[section] = collapsed ? 0 : 1;
        RebuildPaletteBar();
        break;
    case kExpandAllItem:
        SetAllSections(palette, 0);
        RebuildPaletteBar();
        break;
    case kCollapseAllItem:
        SetAllSections(palette, 1);
        RebuildPaletteBar();
        break;
    default:
        break;
    }
    // A rebuild may have destroyed the divider, for instance when no palette is active any more,
    // so the handle is tested before use.
    if (IsWindow(divider)) {
        InvalidateRect(divider, nullptr, TRUE);
    }
    RedrawDesign();
}

void PressDivider(HWND divider, int x) {
    Palette* palette = Settings() ? ActivePalette() : nullptr;
    const PaletteEntry* record = RecordOf(divider);
    const int section = record ? (record->id - kDividerIdBase - 1) / kPaletteSectionEntries : -1;
    if (!palette || section < 0 || section >= kPaletteSections) {
        return;
    }
    // A press on the arrow's part of the divider, at the right, folds or opens the section
    // directly; further left it opens the menu.
    if (x >= kPaletteDividerArrowX) {
        palette->sectionCollapsed[section] = palette->sectionCollapsed[section] ? 0 : 1;
        RebuildPaletteBar();
        return;
    }
    RunSectionMenu(divider, palette, section);
}

void SelectEntryWindow(HWND window, int32_t id) {
    const int32_t previous = CurrentPaletteEntryId();
    if (previous == id) {
        return;
    }
    // The current id changes before either window is invalidated, because painting compares
    // against it: the old swatch then loses the highlight and the new one gains it. The old window
    // may be missing, for example when the previous id was 0.
    SetCurrentPaletteEntryId(id);
    if (HWND old = FindPaletteEntryWindow(previous)) {
        InvalidateRect(old, nullptr, TRUE);
    }
    InvalidateRect(window, nullptr, TRUE);
}

// The colour dialog on an entry: on OK the entry becomes a plain colour of the choice.
bool RecolourEntry(HWND window) {
    PaletteEntry* record = RecordOf(window);
    if (!record) {
        return false;
    }
    COLORREF colour = RGB(record->red & 0xFF, record->green & 0xFF, record->blue & 0xFF);
    // Cancel leaves the entry untouched and returns false. The undo step is left to the callers.
    if (!ChooseColourFullOpen(FrameWindow(), &colour)) {
        return false;
    }
    record->kind = kPaletteEntryColour;
    record->red = GetRValue(colour);
    record->green = GetGValue(colour);
    record->blue = GetBValue(colour);
    // A scaleX of -1 marks a colour taken from a paint catalog. Setting 100 drops that mark, so
    // the tip no longer gives the paint's name for a colour that has changed.
    record->scaleX = record->scaleY = 100;
    // Must come before the tip is shown: ShowPaletteEntryTip copies the palette's entry into the
    // record again and would overwrite an edit that is not stored yet.
    SetPaletteEntry(record->id, record);
    ShowPaletteEntryTip(window);
    InvalidateRect(window, nullptr, TRUE);
    Redraw3DView();
    return true;
}

void RunEntryMenu(HWND window) {
    const PaletteEntry* record = RecordOf(window);
    HMENU menu = record ? CreatePopupMenu() : nullptr;
    if (!menu) {
        return;
    }
    // Kept in a local, since the same value has to choose the items now and interpret the answer
    // after the menu closes.
    const int16_t kind = record->kind;
    switch (kind) {
    case kPaletteEntryColour:
        AppendMenuA(menu, MF_STRING, kEntryColourItem, GetLocalizedString("Change Color..."));
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(menu, MF_STRING, kClearEntryItem, GetLocalizedString("Clear Palette Entry"));
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(menu, MF_STRING, kFindInLibraryItem, GetLocalizedString("Select Color/Paint"));
        break;
    case kPaletteEntryTexture:
    case kPaletteEntryCustomTexture:
        // A custom texture's clear item answers to the colour dialog's id; what it does goes by kind.
        AppendMenuA(menu, MF_STRING, kind == kPaletteEntryTexture ? kClearEntryItem : kEntryColourItem,
                    GetLocalizedString("Clear Palette Entry"));
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(menu, MF_STRING, kFindInLibraryItem, GetLocalizedString("Select Material"));
        break;
    default:
        AppendMenuA(menu, MF_STRING, kEntryColourItem, GetLocalizedString("Assign Color..."));
        break;
    }
    RECT client;
    // The menu's right edge is aligned with this point near the swatch's lower right corner, so it
    // opens to the left and below.
    GetClientRect(window, &client);
    POINT at = {client.right - 1, client.bottom - 2};
    ClientToScreen(window, &at);
    const int chosen = TrackButtonPopupMenu(menu, TPM_RIGHTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_LEFTBUTTON,
                                            at.x, at.y, FrameWindow(), nullptr);
    DestroyMenu(menu);
    if (chosen == kFindInLibraryItem) {
        ShowPaletteEntryInLibrary(window);
    } else if (chosen == kClearEntryItem || (chosen == kEntryColourItem && kind == kPaletteEntryCustomTexture)) {
        // This clears the current entry, not `window`. It is the same entry because
        // RightPressEntry selects the window before it opens the menu.
        ClearSelectedPaletteEntry();
    } else if (chosen == kEntryColourItem) {
        RecolourEntry(window);
        StoreUndoState(GetLocalizedString("Palette Color Change"));
    }
}

void RightPressEntry(HWND window) {
    const PaletteEntry* record = RecordOf(window);
    // While a drag is running, a right press neither changes the selection nor opens a menu over
    // it.
    if (!record || PaletteEntryDragRunning()) {
        return;
    }
    SelectEntryWindow(window, record->id);
    RunEntryMenu(window);
}

void LeaveHover() {
    ClearToolHover();
    g_App.entryHoverText[0] = 0;
    ShowMenuHelp(-1);
}

} // namespace

// ---- Layout rules ----------------------------------------------------------------------------

int PaletteBarScrollRange(const Palette* palette, int clientHeight) {
    // The range is the column's height minus (client height - 1). A column of 1000 pixels in a
    // client of 400 gives 1000 - 399 = 601. A column that just fits gives 1, which the scroll
    // handler treats as nothing to scroll; a shorter one gives 0. Dividers count even for folded
    // sections, and without a palette they are all that counts.
    int expanded = 0;
    for (int s = 0; palette && s < kPaletteSections; s++) {
        expanded += palette->sectionCollapsed[s] ? 0 : 1;
    }
    const int range = expanded * kPaletteSectionHeight - (clientHeight - 1) + kPaletteSections * kPaletteDividerHeight;
    return range < 1 ? 0 : range;
}

// The place in the unscrolled column: the heights of all sections above, where a folded one adds
// its divider alone. Without a palette every section counts as open.
int PaletteDividerTop(const Palette* palette, int section) {
    int top = 0;
    for (int s = 0; s < section && s < kPaletteSections; s++) {
        top += kPaletteDividerHeight + (palette && palette->sectionCollapsed[s] ? 0 : kPaletteSectionHeight);
    }
    return top;
}

int PaletteEntryScrollPosition(const Palette* palette, int32_t id) {
    // Leads to the top of the entry's section, not to the entry's own row. With 10 entries to a
    // section, id 25 is in section 2, so two dividers and the open ones among sections 0 and 1 lie
    // above it.
    const int section = (id - 1) / kPaletteSectionEntries;
    int expandedBefore = 0;
    for (int s = 0; palette && s < section && s < kPaletteSections; s++) {
        expandedBefore += palette->sectionCollapsed[s] ? 0 : 1;
    }
    return section * kPaletteDividerHeight + kPaletteSectionHeight * expandedBefore;
}

bool IsPaletteEntryShown(int32_t id) {
    const Palette* palette = ActivePalette();
    // An id outside the palette, or no palette at all, counts as shown, so the array below is read
    // only with a valid section.
    if (id < 1 || id > kPaletteEntries || !palette) {
        return true;
    }
    return palette->sectionCollapsed[(id - 1) / kPaletteSectionEntries] == 0;
}

int PaletteBarScrollPos() {
    return g_bar.scrollPos;
}

int PaletteBarRange() {
    return g_bar.scrollRange;
}

void ShortenPaletteLabel(HDC dc, char* label, int maxWidth) {
    size_t length = strlen(label);
    SIZE size = {};
    // Each pass drops two characters and turns the last three into dots: "Spring Garden" becomes
    // "Spring G...", then "Spring...". The text is never lengthened, so the buffer suffices.
    // Labels under 6 characters are left alone even if too wide. Widths are measured in the font
    // selected in the context.
    while (GetTextExtentPoint32A(dc, label, static_cast<int>(length), &size) && size.cx > maxWidth && length >= 6) {
        length -= 2;
        label[length] = 0;
        memset(label + length - 3, '.', 3);
    }
}

COLORREF LightenPanelColour(COLORREF colour) {
    // Multiplying by 257 spreads 0 to 255 exactly over 0 to 65535, since 255 * 257 = 65535;
    // dividing by 257 at the end reverses it.
    const RGB16 rgb = {static_cast<uint16_t>(GetRValue(colour) * 257), static_cast<uint16_t>(GetGValue(colour) * 257),
                       static_cast<uint16_t>(GetBValue(colour) * 257)};
    HSV16 hsv = {};
    RgbToHsv(&rgb, &hsv);
    // Moves the value halfway to full and halves the saturation. Grey 150 is 38550, which becomes
    // (38550 + 65536) / 2 = 52043, or about 202 after scaling back. Full value stays at 65535,
    // without overflow because the sum is made in 32 bits.
    hsv.value = static_cast<uint16_t>((hsv.value + 65535u + 1) / 2);
    hsv.saturation = static_cast<uint16_t>((hsv.saturation + 1u) / 2);
    RGB16 light = {};
    HsvToRgb(&hsv, &light);
    return RGB(light.Red / 257, light.Green / 257, light.Blue / 257);
}

// ---- Services --------------------------------------------------------------------------------

void RemovePaletteEntryTip(HWND window) {
    // Called before any bar window is destroyed from here, dividers included, though tips are only
    // added for entries.
    HWND tips = ToolTipWindow();
    if (!tips || !window) {
        return;
    }
    TOOLINFOA tool = ToolOf(window);
    SendMessageA(tips, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

void RefreshPaletteEntryWindow(HWND entryWindow) {
    PaletteEntry* record = GetPaletteEntryOfWindow(entryWindow);
    // When the palette no longer has the entry, the window keeps the copy it has.
    const PaletteEntry* entry = record ? FindPaletteEntry(record->id) : nullptr;
    if (entry) {
        CopyPaletteEntryContent(entry, record);
    }
}

void ComposePaletteEntryText(const PaletteEntry& entry, bool hover, char* out, size_t size) {
    // The text stays empty when a file or name is missing or the kind is unknown;
    // ShowPaletteEntryTip then adds no tip.
    out[0] = 0;
    char info[MAX_PATH];
    switch (entry.kind) {
    case kPaletteEntryEmpty:
        snprintf(out, size, "%s",
                 GetLocalizedString("Empty Palette Entry - Drag a Texture or Color into palette bar to assign entry "
                                    "or right click for options."));
        break;
    case kPaletteEntryColour:
        // A scaleX of -1 marks a paint from a catalog, which is shown by name; a plain colour gets
        // the usage hint.
        if (entry.scaleX == -1) {
            PaintName(entry, out, size);
        } else {
            snprintf(out, size, "%s", GetLocalizedString("Double-click to edit color, click and drag to apply color"));
        }
        break;
    case kPaletteEntryTexture:
        if (EntryInfoPath(entry, info, sizeof info)) {
            // `hover` shortens the text to the bare name for library textures only; custom
            // textures give the full text with the sizes either way.
            if (hover) {
                GetPrivateProfileStringA("Description", "Name", "", out, static_cast<DWORD>(size), info);
            } else {
                TextureTipText(info, out, size);
            }
        }
        break;
    case kPaletteEntryCustomTexture:
        if (EntryInfoPath(entry, info, sizeof info)) {
            TextureTipText(info, out, size);
        }
        break;
    default:
        break;
    }
}

void ShowPaletteEntryTip(HWND entryWindow) {
    // The old tool goes first, so a window never has two and an entry that has lost its text is
    // left without one.
    RemovePaletteEntryTip(entryWindow);
    RefreshPaletteEntryWindow(entryWindow);
    const PaletteEntry* entry = GetPaletteEntryOfWindow(entryWindow);
    HWND tips = ToolTipWindow();
    if (!entry || !tips) {
        return;
    }
    char text[640];
    ComposePaletteEntryText(*entry, false, text, sizeof text);
    if (!text[0]) {
        return;
    }
    TOOLINFOA tool = ToolOf(entryWindow);
    tool.lpszText = text;
    SendMessageA(tips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

void RebuildPaletteBar() {
    HWND bar = PaletteBarWindow();
    if (!LibraryRootFolder() || !bar) {
        return;
    }
    const Palette* palette = ActivePalette();
    // With no palette or no plan view the bar is emptied completely, and the next rebuild makes
    // its windows anew.
    if (!palette || !PlanViewWindow()) {
        g_bar.entryCount = 0;
        DestroyBarChildren(bar);
        return;
    }
    // Turning drawing off clears the bar's visible style until it is turned on again, so only a
    // shown bar gets it.
    const bool visible = (GetWindowLongPtrA(bar, GWL_STYLE) & WS_VISIBLE) != 0;
    if (visible) {
        SendMessageA(bar, WM_SETREDRAW, FALSE, 0);
    }
    g_bar.scrollRange = PaletteBarScrollRange(palette, ClientHeight(bar));
    // Done before anything is placed, because each position has scrollPos taken off. Folding a
    // section can shorten the range below the present position.
    g_bar.scrollPos = g_bar.scrollPos > g_bar.scrollRange ? g_bar.scrollRange : g_bar.scrollPos;
    // Room for each section's entries plus its divider. A null result is allowed: PlaceChild then
    // moves windows singly.
    HDWP moves = BeginDeferWindowPos(kPaletteSections * (kPaletteSectionEntries + 1));
    int dividers = 0, y = 0, column = 1, n = 1;
    for (const PaletteEntry* entry = palette->entries; entry; entry = entry->next) {
        HWND window = PlacePaletteEntryWindow(bar, *entry, y, column, n, &dividers, g_bar.scrollPos, &moves);
        // Asked by position n, not by the entry's id, so the list has to run in id order for the
        // right sections to fold.
        const bool shown = IsPaletteEntryShown(n);
        // The row advances only after its second swatch and only in an open section. Entries of a
        // folded section therefore add no height and lie hidden on one spot.
        if (shown && column == 2) {
            y += kPaletteRowPitch;
        }
        // The window's own style bit is tested, not IsWindowVisible, which would also be false for
        // every child while the bar is hidden or its drawing is off.
        if (window && ((GetWindowLongPtrA(window, GWL_STYLE) & WS_VISIBLE) != 0) != shown) {
            ShowWindow(window, shown ? SW_SHOWNA : SW_HIDE);
        }
        n++;
        column = column == 1 ? 2 : 1;
    }
    g_bar.entryCount = n - 1;
    if (moves) {
        // The collected moves take effect together here, before surplus windows are removed and
        // the scroll bar is set.
        EndDeferWindowPos(moves);
    }
    DestroySurplusChildren(bar, g_bar.entryCount);
    SetScrollBar(bar);
    if (visible) {
        SendMessageA(bar, WM_SETREDRAW, TRUE, 0);
    }
    // Painting was held back during the rebuild, so the bar and all its children are marked for
    // repainting. They are painted when their paint messages arrive, not within this call.
    RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void ShowPaletteEntryInBar(int32_t id) {
    // Set before the window is looked up, so an id without a window, such as -1, still takes the
    // highlight off the old entry by the redraw below.
    SetCurrentPaletteEntryId(id);
    HWND bar = PaletteBarWindow();
    HWND window = FindPaletteEntryWindow(id);
    Palette* palette = ActivePalette();
    if (!bar || !window || !palette) {
        if (bar) {
            RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        }
        return;
    }
    RECT inner, outer;
    GetWindowRect(window, &inner);
    GetWindowRect(bar, &outer);
    // Both rectangles are in screen coordinates. An entry in a folded section is hidden and so
    // never counts as inside.
    const bool inside = IsWindowVisible(window) && inner.left >= outer.left && inner.right <= outer.right &&
                        inner.top >= outer.top && inner.bottom <= outer.bottom;
    if (!inside) {
        const int section = (id - 1) / kPaletteSectionEntries;
        if (section >= 0 && section < kPaletteSections) {
            // The section is opened before the range is worked out, because its height is part of
            // the range.
            palette->sectionCollapsed[section] = 0;
        }
        const int range = PaletteBarScrollRange(palette, ClientHeight(bar));
        const int position = PaletteEntryScrollPosition(palette, id);
        // Only the variable is set; the rebuild that follows moves the windows to it. Near the
        // column's end the section cannot reach the top, so the range limits the position.
        g_bar.scrollPos = position > range ? range : position;
        RebuildPaletteBar();
    }
    RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void ClearSelectedPaletteEntry() {
    const int32_t id = CurrentPaletteEntryId();
    // Brings the entry into view before the question, so the user sees what would be cleared. This
    // can rebuild the bar, so the window is looked up afterwards.
    ShowPaletteEntryInBar(id);
    HWND window = FindPaletteEntryWindow(id);
    PaletteEntry* record = GetPaletteEntryOfWindow(window);
    if (!record || record->kind == kPaletteEntryEmpty) {
        return;
    }
    if (ShowMessageBox(FrameWindow(), GetLocalizedString("Clear Palette Entry?"), g_App.messageCaption,
                       MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES) {
        return;
    }
    if (!PlanViewWindow() || !View3DWindow()) {
        Inform("Please create a new design, or open an existing design before attempting to use the eye dropper.");
        return;
    }
    // The window's copy is reset first and then written to the palette. The tip must follow the
    // write, since it reads the entry back, and the undo step is stored once the palette holds the
    // change.
    record->kind = kPaletteEntryEmpty;
    record->textureId = 0;
    record->scaleX = record->scaleY = 100;
    record->red = record->green = record->blue = 255;
    SetPaletteEntryTexts(record, nullptr, nullptr);
    SetPaletteEntry(record->id, record);
    ShowPaletteEntryTip(window);
    StoreUndoState(GetLocalizedString("Clear Palette Entry"));
    InvalidateRect(window, nullptr, TRUE);
    Redraw3DView();
}

void LayoutPaletteBar(int show) {
    HWND pane = Pane3DWindow(), view = View3DWindow(), bar = PaletteBarWindow();
    const DesignSettings* settings = Settings();
    if (!pane || !view || !bar || !settings) {
        return;
    }
    // While the 3D pane is hidden nothing is placed; a wish to show the bar is only noted in
    // paletteBarShown.
    if (!IsWindowVisible(pane)) {
        if (show) {
            g_App.paletteBarShown = 1;
        }
        return;
    }
    // In this mode the bar is always hidden, whatever the caller asked for.
    if (settings->FoldariMode) {
        show = 0;
    }
    const int w = ScrollBarWidth();
    RECT client, place;
    GetClientRect(pane, &client);
    GetWindowRect(view, &place);
    MapWindowPoints(nullptr, pane, reinterpret_cast<POINT*>(&place), 2);
    const int viewHeight = place.bottom - place.top;
    // Example with a pane 1000 wide and a scroll bar of 17: the view ends at 1000 - 123 = 877, and
    // the bar runs from 1000 - 120 = 880 for 117 pixels to 997. With the bar hidden the view
    // reaches the pane's right edge.
    const int right = client.right - (show ? w + kViewNarrowing : 0);
    MoveWindow(view, place.left, place.top, right > place.left ? right - place.left : 1, viewHeight, TRUE);
    if (show) {
        // Chooses the same two cases as DrawPaletteMenuButton, which puts its 16 pixel button at 0
        // or 43; the bar starts just below it, at 19 or 61. The two must be changed together.
        const bool high = g_App.splitLayout || settings->ElevationViewShown;
        SetWindowPos(bar, HWND_TOP, client.right - (w + kBarRightMargin), high ? 19 : 61, w + kBarWidthExtra,
                     viewHeight - 21 > 1 ? viewHeight - 21 : 1, SWP_NOACTIVATE | SWP_SHOWWINDOW);
        UpdateWindow(bar);
        // Needed besides the rebuild on WM_SIZE, because a bar that is shown again at its old size
        // gets no such message.
        RebuildPaletteBar();
        g_App.paletteBarShown = 1;
    } else {
        ShowWindow(bar, SW_HIDE);
        g_App.paletteBarShown = 0;
    }
    g_App.view3DFrameStale = 1;
    // The content list stands left of the bar while the bar shows, and at the edge again after.
    PositionFloatingPanel(g_App.splitLayout ? 2 : 3);
    RedrawWindow(pane, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void DrawPaletteMenuButton(HDC dc, HWND pane, int state) {
    const DesignSettings* settings = Settings();
    HWND bar = PaletteBarWindow();
    // The button belongs to a visible bar, so LayoutPaletteBar has to show the bar before this
    // draws anything.
    if (!settings || !pane || !dc || !bar || !IsWindowVisible(bar)) {
        return;
    }
    const int w = ScrollBarWidth();
    RECT client;
    GetClientRect(pane, &client);
    const int top = g_App.splitLayout || settings->ElevationViewShown ? 0 : 43;
    RECT button = {client.right - w - 104, top, client.right - 2, top + kMenuButtonHeight};
    // Without a palette this white box is all that is drawn.
    FillRect(dc, &button, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const Palette* palette = ActivePalette();
    if (!palette) {
        return;
    }
    char label[kPaletteNameSize];
    snprintf(label, sizeof label, "%s", palette->name);
    // Leaves 14 pixels of the button's width free. The label is a local copy, so the palette's
    // name keeps its full length.
    ShortenPaletteLabel(dc, label, button.right - button.left - 14);
    FillGradientRect(dc, button.left, button.top, button.right - button.left, kMenuButtonHeight, 0, button.top, 0,
                     button.bottom, LightenPanelColour(RGB(242, 242, 242)), LightenPanelColour(RGB(150, 150, 150)), 255,
                     255);
    if (g_App.programFolder) {
        char path[MAX_PATH];
        // Any state other than 1 uses the pressed picture, and the text shift below follows the
        // same rule. The picture is drawn over the gradient, and the text over both.
        snprintf(path, sizeof path, "%s\\QuarnSys\\%s", g_App.programFolder,
                 state == 1 ? "PaletteMenuBackUp.PNG" : "PaletteMenuBackDown.PNG");
        DrawImageFile(dc, button.left, button.top, path, 0, 1);
    }
    SIZE size = {};
    GetTextExtentPoint32A(dc, label, static_cast<int>(strlen(label)), &size);
    const int pressed = state == 1 ? 0 : 1;
    // Centres the text, 2 pixels to the left. For a button from 879 to 998 and a text 60 wide, x
    // is 938 - 32 = 906; pressed, the text moves one pixel right and one down.
    const int x = (button.left + button.right) / 2 - (size.cx / 2 + 2) + pressed;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    const UINT align = SetTextAlign(dc, TA_LEFT | TA_BASELINE);
    TextOutA(dc, x, top + 12 + pressed, label, static_cast<int>(strlen(label)));
    SetTextAlign(dc, align);
}

// ---- Window procedures -----------------------------------------------------------------------

LRESULT CALLBACK PaletteBarClassWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_VSCROLL: {
        // A range of 1 means the column just fits, so scroll requests are ignored.
        if (g_bar.scrollRange <= 1) {
            return 0;
        }
        // A page is one row less than the visible height, so a row from before stays in view.
        const int page = ClientHeight(window) - kPaletteRowPitch;
        int position = g_bar.scrollPos;
        switch (LOWORD(wParam)) {
        case SB_LINEUP: position -= kPaletteRowPitch; break;
        case SB_LINEDOWN: position += kPaletteRowPitch; break;
        case SB_PAGEUP: position -= page; break;
        case SB_PAGEDOWN: position += page; break;
        case SB_THUMBPOSITION:
        // The message carries the thumb position in 16 bits, which the cast reads as signed, so
        // positions above 32767 would not come through.
        case SB_THUMBTRACK: position = static_cast<short>(HIWORD(wParam)); break;
        default: return 0;
        }
        ScrollBarTo(window, position);
        return 0;
    }
    case WM_SIZE:
        // The range depends on the bar's height, so a new size needs a rebuild.
        RebuildPaletteBar();
        return 0;
    case WM_MOUSEMOVE:
        LeaveHover();
        return 0;
    case WM_KEYDOWN:
        HandleKeyDown(wParam, lParam);
        return 0;
    case WM_CLOSE:
        // Closing only hides the bar and keeps its windows and scroll position. The message is not
        // passed on, because default handling would destroy the window.
        ShowWindow(window, SW_HIDE);
        RevertToSelectTool(1);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK PaletteDividerClassWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        // All dividers share one font, made by the first of them. It does not go with a divider's
        // window, since others may still draw with it.
        if (!g_bar.dividerFont) {
            g_bar.dividerFont = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
        }
        return 0;
    case WM_DESTROY:
        // The record lives as long as its window, so each way of destroying a divider ends here.
        FreeWindowRecord(window);
        return 0;
    case WM_CLOSE:
        ShowWindow(window, SW_HIDE);
        RevertToSelectTool(1);
        return 0;
    case WM_PAINT:
        PaintDivider(window);
        return 0;
    case WM_MOUSEMOVE:
        // Acts only on entering another divider, so moving within one does not repaint it again
        // and again.
        if (g_bar.hoveredDivider != window) {
            HWND previous = g_bar.hoveredDivider;
            g_bar.hoveredDivider = window;
            ClearToolHover();
            if (previous && IsWindow(previous)) {
                InvalidateRect(previous, nullptr, TRUE);
            }
            InvalidateRect(window, nullptr, TRUE);
        }
        return 0;
    case WM_LBUTTONDOWN:
        if (Settings()) {
            // The cast keeps the sign of the horizontal position.
            PressDivider(window, static_cast<short>(LOWORD(lParam)));
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK PaletteEntryClassWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        // A paint message without an update area goes to the default handling instead of drawing
        // the swatch.
        if (GetUpdateRect(window, nullptr, FALSE)) {
            PaintEntry(window);
            return 0;
        }
        break;
    case WM_DESTROY:
        FreeWindowRecord(window);
        return 0;
    case WM_SETCURSOR: {
        const PaletteEntry* record = RecordOf(window);
        if (record && LOWORD(lParam) == HTCLIENT) {
            const bool empty = record->kind != kPaletteEntryColour && record->kind != kPaletteEntryTexture &&
                               record->kind != kPaletteEntryCustomTexture;
            // Returning TRUE keeps the cursor from being replaced by default handling, which is
            // used when the cursor is missing or the mouse is outside the client area.
            if (HCURSOR cursor = ProgramCursor(empty ? kCursorNoDrag : kCursorFinger3D)) {
                SetCursor(cursor);
                return TRUE;
            }
        }
        break;
    }
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP: {
        const PaletteEntry* record = RecordOf(window);
        if (!record || !Settings()) {
            return 0;
        }
        if (message != WM_LBUTTONUP) {
            ClearToolHover();
        }
        if (message == WM_LBUTTONDOWN) {
            // The press selects the entry before it is applied or dragged, so both start with this
            // entry as the current one.
            SelectEntryWindow(window, record->id);
        }
        const bool filled = record->kind == kPaletteEntryColour || record->kind == kPaletteEntryTexture ||
                            record->kind == kPaletteEntryCustomTexture;
        // Repeated placement takes just the press on a filled entry. Moves, releases and presses
        // on an empty entry go to the drag code in either mode.
        if (filled && g_App.repeatPlacement && message == WM_LBUTTONDOWN) {
            RepeatApplyPaletteEntry(window);
        } else {
            DragPaletteEntry(window, message);
        }
        return 0;
    }
    case WM_LBUTTONDBLCLK: {
        const PaletteEntry* record = RecordOf(window);
        // Only colours open the dialog on a double-click, and Cancel stores no undo step. The
        // window class needs CS_DBLCLKS for this message to arrive.
        if (record && record->kind == kPaletteEntryColour && Settings() && RecolourEntry(window)) {
            // The recovery copy follows the undo ring, so a confirmed recolour is a step of its own.
            StoreUndoState(GetLocalizedString("Palette Color Change"));
        }
        return 0;
    }
    case WM_RBUTTONDOWN:
        if (Settings()) {
            RightPressEntry(window);
        }
        return 0;
    default:
        break;
    }
    (void)wParam;
    return DefWindowProcA(window, message, wParam, lParam);
}
