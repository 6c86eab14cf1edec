// Menu state: the Undo and Redo items follow the current design's undo ring, and the items of
// commands whose work is not in yet are greyed; the other checks, grays and captions come with the
// menu-state work.
#include "shell/menu_state.h"

#include <windows.h>

#include "core/app_state.h"
#include "core/command_ids.h"
#include "io/undo_ring.h"
#include "shell/command_families.h"
#include "shell/shell_windows.h"

namespace {

constexpr UINT kUndo = IDM_EDIT_UNDO, kRedo = IDM_EDIT_REDO;

void SetItem(HMENU menu, UINT id, bool (*describe)(char*, size_t)) {
    char text[128];
    const bool enabled = describe(text, sizeof text);
    ModifyMenuA(menu, id, MF_BYCOMMAND | MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), id, text);
}

// Greys every item, in every sub-menu, whose command no handler carries out yet.
void GreyStandInItems(HMENU menu) {
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; i++) {
        if (HMENU sub = GetSubMenu(menu, i)) {
            GreyStandInItems(sub);
            continue;
        }
        const UINT id = GetMenuItemID(menu, i);
        if (id != 0 && id != (UINT)-1 && IsStandInFamily(CommandFamilyOf((WORD)id))) {
            EnableMenuItem(menu, i, MF_BYPOSITION | MF_GRAYED);
        }
    }
}

} // namespace

void UpdateMainMenuState() {
    if (HMENU menu = g_Windows.mainMenu) {
        SetItem(menu, kUndo, GetUndoMenuItem);
        SetItem(menu, kRedo, GetRedoMenuItem);
        GreyStandInItems(menu);
    }
}
