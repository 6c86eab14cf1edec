// The palette menu: the design's palettes to switch between, then saving, importing, exporting and
// organising them. Switching, importing and organising re-apply the active palette's materials,
// since the surfaces that refer to its entries take what the entries hold into their 3D records.
#include "shell/palette_menu.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "content/palette_bar.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/needs/needs_library_shell.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/palettes.h"
#include "core/win32/popup_menus.h"
#include "io/file_dialogs.h"
#include "io/palette_files.h"
#include "io/undo_ring.h"
#include "view3d/drops/palette_reapplication.h"

namespace {

// Menu items: the palettes take the ids from 10000 on, in list order.
constexpr int kFirstPaletteItem = 10000;
// The commands start above the palette ids: 10000 to 15000 leave room for 5001 palettes before an
// id would meet the first command.
constexpr int kSavePaletteAsItem = 15001;
constexpr int kImportPaletteItem = 15002;
constexpr int kExportPaletteItem = 15003;
constexpr int kOrganizePalettesItem = 15004;
constexpr size_t kExtensionLength = 6;   // ".QNPAL"

// The path buffers go into the file dialogs holding a pattern or a suggested name, and the chosen
// path is read from them afterwards.
char g_importPath[kFileDialogBufferSize];
char g_importTitle[kFileDialogBufferSize];
char g_exportPath[kFileDialogBufferSize];
char g_exportTitle[kFileDialogBufferSize];

int ScrollBarWidth() {
    const int width = GetSystemMetrics(SM_CXVSCROLL);
    // GetSystemMetrics returns 0 when it fails, so a usable width is put in its place.
    return width > 0 ? width : 15;
}

// RDW_UPDATENOW paints before the call returns, so whatever the window shows must be up to date
// beforehand. A null window is skipped.
void Redraw(HWND window, UINT extra = 0) {
    if (window) {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | extra);
    }
}

void Redraw3DView() {
    // Marked before the redraw, because the painting happens inside that call and a later mark
    // would miss it.
    g_App.view3DFrameStale = 1;
    Redraw(View3DWindow());
}

// The cursor shows the wait until the scope ends, and the program folder is current again.
struct WaitScope {
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    WaitScope() = default;
    // A copy would restore the cursor and the folder a second time when it ended.
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;
    ~WaitScope() {
        SetCursor(previous);
        RestoreProgramDirectory();
    }
};

// The active flags of every palette, so that an import that fails can give them back.
std::vector<uint8_t> ActiveFlags() {
    std::vector<uint8_t> flags;
    for (const Palette* p = g_App.currentDocument->palettes; p; p = p->next) {
        flags.push_back(p->active);
    }
    return flags;
}

// Flags are matched to palettes by position, so the list must hold the same palettes in the same
// order as when they were taken.
void RestoreActiveFlags(const std::vector<uint8_t>& flags) {
    size_t i = 0;
    for (Palette* p = g_App.currentDocument->palettes; p && i < flags.size(); p = p->next, i++) {
        p->active = flags[i];
    }
}

void SwitchToPalette(HMENU menu, int item) {
    char name[kPaletteNameSize] = "";
    // The id is turned back into a name through the menu's own caption, so the menu must still
    // exist here.
    GetMenuStringA(menu, static_cast<UINT>(item), name, sizeof name, MF_BYCOMMAND);
    const Palette* active = GetCurrentPalette();
    // Choosing the palette already in use ends here, without rebuilding or reapplying anything.
    if (active && strcmp(active->name, name) == 0) {
        return;
    }
    SelectPaletteByName(name);
    RebuildPaletteBar();
    Redraw(Pane3DWindow());
    ReapplyActivePalette();
    Redraw3DView();
}

void OrganizePalettes() {
    // OrganiserDlgProc ends with 1 for Close and Cancel alike, as its renames and deletions take
    // effect at once. A result of 1 therefore says that the dialog ran, not that a palette
    // differs.
    const int changed = ShowPalettesDialog(true);
    Redraw(Pane3DWindow());
    RebuildPaletteBar();
    if (changed) {
        ReapplyActivePalette();
        Redraw3DView();
    }
    StoreUndoState(GetLocalizedString("Organize Palettes"));
}

} // namespace

bool SavePaletteAs() {
    const Palette* active = g_App.currentDocument ? GetCurrentPalette() : nullptr;
    if (!active) {
        return false;
    }
    // The name buffer works both ways: it offers the active palette's name and brings back the
    // accepted one. Mode 1 lets the user take an existing name after confirming the replacement.
    snprintf(g_PaletteNameBuffer, sizeof g_PaletteNameBuffer, "%s", active->name);
    if (ShowPaletteNameDialog(1) != 1) {
        return false;
    }
    const bool saved = SaveActivePaletteAs(g_PaletteNameBuffer, true);
    if (saved) {
        RebuildPaletteBar();
    }
    return saved;
}

bool ImportPalette() {
    if (!PaletteBarWindow() || !g_App.currentDocument) {
        return false;
    }
    PreparePaletteFileDialog(FrameWindow());
    snprintf(g_importPath, sizeof g_importPath, "*.QNPAL");
    g_importTitle[0] = 0;
    if (!ChooseOpenFile(FrameWindow(), g_importPath, g_importTitle)) {
        // The early exits restore the folder themselves, since the WaitScope that does it for the
        // later ones does not exist yet.
        RestoreProgramDirectory();
        return false;
    }
    char name[kFileDialogBufferSize];
    snprintf(name, sizeof name, "%s", g_importTitle);
    const size_t length = strlen(name);
    // The palette name is proposed from the file title without its extension: "kitchen.QNPAL" has
    // 13 characters and is cut at 7, leaving "kitchen". A title of six characters or fewer stays
    // whole.
    if (length > kExtensionLength) {
        name[length - kExtensionLength] = 0;
    }
    snprintf(g_PaletteNameBuffer, sizeof g_PaletteNameBuffer, "%s", name);
    if (ShowPaletteNameDialog(1) != 1) {
        RestoreProgramDirectory();
        return false;
    }
    WaitScope wait;
    // The palette is made or chosen before the read, which fills the active palette; a read that
    // fails takes both steps back, so that a damaged file changes nothing.
    const std::vector<uint8_t> flags = ActiveFlags();
    // A name found here was confirmed for replacement in the name dialog, so that palette is
    // filled in place. Otherwise a new one is made, and `created` records that a failed read must
    // free it.
    Palette* target = FindPaletteByName(g_PaletteNameBuffer);
    const bool created = !target;
    if (created) {
        target = CreateDefaultPalette();
    }
    if (!target) {
        return false;
    }
    snprintf(target->name, sizeof target->name, "%s", g_PaletteNameBuffer);
    SelectPaletteByName(target->name);
    if (!LoadPaletteFile(g_importPath, target->entries)) {
        // The new palette goes before the flags come back, because they are restored by position
        // and were taken without it. A replaced palette stays in the list and only gets its old
        // flag back.
        if (created) {
            FreePalette(target);
        }
        RestoreActiveFlags(flags);
        g_importPath[0] = g_exportPath[0] = 0;
        MessageBeep(MB_OK);
        RebuildPaletteBar();
        return false;
    }
    RebuildPaletteBar();
    Redraw(PaletteBarWindow(), RDW_ALLCHILDREN);
    Redraw(PlanViewWindow());
    // The surfaces take their materials from the entries just read, so this follows the load and
    // comes before the 3D redraw.
    ReapplyActivePalette();
    Redraw3DView();
    return true;
}

bool ExportPalette() {
    const Palette* active = g_App.currentDocument ? GetCurrentPalette() : nullptr;
    if (!active) {
        return false;
    }
    PreparePaletteFileDialog(FrameWindow());
    // A palette named "Oak" is offered as "Oak.QNPAL"; an unnamed one gets the localised default
    // file name.
    if (active->name[0]) {
        snprintf(g_exportPath, sizeof g_exportPath, "%s.QNPAL", active->name);
    } else {
        snprintf(g_exportPath, sizeof g_exportPath, "%s", GetLocalizedString("NewPalette.QNPAL"));
    }
    g_exportTitle[0] = 0;
    if (!ChooseSaveFile(FrameWindow(), g_exportPath, g_exportTitle)) {
        RestoreProgramDirectory();
        return false;
    }
    WaitScope wait;
    const bool saved = SavePaletteFile(g_exportPath);
    if (!saved) {
        MessageBeep(MB_OK);
    }
    return saved;
}

void ShowPaletteMenu() {
    HWND bar = PaletteBarWindow();
    if (!bar || !g_App.currentDocument || !g_App.currentDocument->settings) {
        return;
    }
    HMENU menu = CreatePopupMenu();
    if (!menu) {
        return;
    }
    // After the loop, `item` is one past the last palette's id: three palettes take 10000 to 10002
    // and leave 10003. The default case below uses it as its upper bound.
    int item = kFirstPaletteItem;
    for (const Palette* p = g_App.currentDocument->palettes; p; p = p->next, item++) {
        AppendMenuA(menu, MF_STRING | (p->active ? MF_CHECKED : 0), static_cast<UINT_PTR>(item), p->name);
    }
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, kSavePaletteAsItem, GetLocalizedString("Save Palette As..."));
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, kImportPaletteItem, GetLocalizedString("Import Palette..."));
    AppendMenuA(menu, MF_STRING, kExportPaletteItem, GetLocalizedString("Export Palette..."));
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, kOrganizePalettesItem, GetLocalizedString("Organize Palettes..."));
    RECT client, place;
    GetClientRect(bar, &client);
    GetWindowRect(bar, &place);
    // Only x is kept from the conversion to screen coordinates; y is replaced by a point 3 pixels
    // above the bar's window. With right alignment, the menu's right edge lies at x, past the
    // client area by a scroll bar's width and 2 pixels.
    POINT anchor = {client.right + ScrollBarWidth() + 2, 0};
    ClientToScreen(bar, &anchor);
    anchor.y = place.top - 3;
    // TPM_RETURNCMD makes the call return the chosen id instead of sending a command to the frame.
    // The result is 0 when the menu is dismissed.
    const int chosen = TrackButtonPopupMenu(menu, TPM_RIGHTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_LEFTBUTTON,
                                            anchor.x, anchor.y, FrameWindow(), nullptr);
    switch (chosen) {
    case 0:
        break;
    case kSavePaletteAsItem:
        if (SavePaletteAs()) {
            Redraw(Pane3DWindow());
        }
        break;
    case kImportPaletteItem:
        if (ImportPalette()) {
            Redraw(Pane3DWindow());
        }
        break;
    case kExportPaletteItem:
        ExportPalette();
        break;
    case kOrganizePalettesItem:
        OrganizePalettes();
        break;
    default:
        if (chosen >= kFirstPaletteItem && chosen < item) {
            SwitchToPalette(menu, chosen);
        }
        break;
    }
    // Destroyed only after the choice is handled, since SwitchToPalette still reads a caption from
    // it.
    DestroyMenu(menu);
}
