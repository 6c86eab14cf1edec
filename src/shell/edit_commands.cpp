// The Edit family's undo and clipboard commands: Undo, Redo, Undo Preferences, Cut, Copy and the
// three pastes. The family's other commands are consumed and wait for the selection and edit
// work (see PENDING.md).
#include <windows.h>

#include "core/app_state.h"
#include "core/command_walkers.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "core/language.h"
#include "core/needs_panels.h"
#include "core/needs_rooms.h"
#include "core/needs_plan_view.h"
#include "content/palette_bar.h"
#include "io/clipboard.h"
#include "io/undo_ring.h"
#include "shell/command_families.h"
#include "shell/tool_panes.h"
#include "shell/undo_preferences.h"

namespace {

constexpr WORD kCut = 18, kCopy = 19, kPaste = 20, kPasteWhereCopied = 5435, kPasteAtCursor = 5450;
constexpr WORD kUndo = 5367, kRedo = 5368, kUndoPreferences = 5369;
constexpr WORD kTopViewCommand = 5149;
constexpr int32_t kDeleteCommand = 21;
constexpr int16_t kPlanViewPlane = 2;

void CutSelection(const CommandSnapshot& snapshot) {
    Document* doc = g_App.currentDocument;
    CopySelectionToClipboard();
    ApplyKindUpdateToAllFloors(snapshot.firstLayer, kDeleteCommand, nullptr);
    ApplyObjectCommandToAllFloors(snapshot.firstLayer, 1, kDeleteCommand, snapshot.settings);
    if (doc && doc->activeLayer) {
        RebuildRooms(doc->activeLayer);
    }
    BuildRoomRoofsAllFloors();
    RedrawDesignViews();
    StoreUndoState(GetLocalizedString("Cut"));
    UpdatePropertyPanel(1);
    RebuildPlantBar();
}

void Paste(HWND frame) {
    const DesignSettings* settings = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    if (settings && settings->ViewPlane != kPlanViewPlane) {
        SendMessageA(frame, WM_COMMAND, kTopViewCommand, 0);
    }
    PasteClipboard();
    StoreUndoState(GetLocalizedString("Paste"));
    if (g_App.manualUpdate == 0) {
        SwitchToolCategory(0, 0);
    }
}

} // namespace

bool HandleEditCommand(HWND frame, WORD id, LPARAM, const CommandSnapshot& snapshot) {
    switch (id) {
    case kUndo:
        UndoLastStep();
        break;
    case kRedo:
        RedoStep();
        break;
    case kUndoPreferences:
        ShowUndoPreferences();
        break;
    case kCut:
        CutSelection(snapshot);
        break;
    case kCopy:
        CopySelectionToClipboard();
        break;
    case kPaste:
        Paste(frame);
        break;
    case kPasteWhereCopied:
        g_Clipboard.PasteOffset = 0.0f;
        Paste(frame);
        break;
    case kPasteAtCursor:
        g_Clipboard.PasteOffset = 0.0f;
        g_App.pasteAtCursor = 1;
        Paste(frame);
        g_App.pasteAtCursor = 0;
        break;
    default:
        break;
    }
    return true;
}
