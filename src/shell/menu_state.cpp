// Menu state: the Undo and Redo items follow the current design's undo ring; the checks, grays and
// captions of the other items come with the menu-state work.
#include "shell/menu_state.h"

#include <windows.h>

#include "core/app_state.h"
#include "core/command_ids.h"
#include "io/undo_ring.h"
#include "shell/shell_windows.h"

namespace {

constexpr UINT kUndo = IDM_EDIT_UNDO, kRedo = IDM_EDIT_REDO;

void SetItem(HMENU menu, UINT id, bool (*describe)(char*, size_t)) {
    char text[128];
    const bool enabled = describe(text, sizeof text);
    ModifyMenuA(menu, id, MF_BYCOMMAND | MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), id, text);
}

} // namespace

void UpdateMainMenuState() {
    if (HMENU menu = g_Windows.mainMenu) {
        SetItem(menu, kUndo, GetUndoMenuItem);
        SetItem(menu, kRedo, GetRedoMenuItem);
    }
}
