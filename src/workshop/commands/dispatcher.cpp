// The entry of every workshop command: its guards, the layer ranges, and the routing to the
// handlers of the menus.
#include "workshop/commands/dispatcher.h"

#include <initializer_list>
#include <cstdio>

#include "core/base/language.h"
#include "core/win32/message_box.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/document/document_window.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/files/undo_ring.h"
#include "workshop/frame/frame_window.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view3d/render_meshes.h"

namespace workshop {

// Zeroed here first; the g_StartValues object further down then sets the fields whose starting
// value is not zero.
DispatcherState g_Dispatcher = {};

namespace {

constexpr int kLastUntitledNumber = 99;

// The commands that run without a design: exit, new, open, open a path, the exchange file, close all.
bool RunsWithoutDesign(int id) {
    return id == IDM_WS_EXIT || id == IDM_WS_NEW || id == IDM_WS_OPEN || id == IDM_WS_OPEN_PATH ||
           id == IDM_WS_LOAD_EXCHANGE || id == IDM_WS_CLOSE_ALL;
}

// RDW_UPDATENOW makes the frame and its children paint before the call returns, rather than when
// the next paint messages are processed.
void RedrawFrame(HWND frame) {
    RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// Walks the list from index 0 and returns null when it ends too soon: index 2 in a list of two
// layers gives null. Callers must test the result, since the menu id ranges can be wider than the
// list.
Layer* LayerAt(Layer* first, int index) {
    Layer* layer = first;
    for (int i = 0; layer && i < index; i++) {
        layer = layer->next;
    }
    return layer;
}

// Only hides. The kept layer's own flag is left as it is, so a caller that needs it visible must
// set that itself; a null kept layer would hide the whole list.
void HideAllBut(Layer* first, const Layer* kept) {
    for (Layer* layer = first; layer; layer = layer->next) {
        if (layer != kept) {
            layer->visible = 0;
        }
    }
}

// The layer submenus' commands; NotMine for an id past the last layer.
CommandResult HandleLayerCommand(const CommandContext& c) {
    Document* doc = c.doc;
    const int id = c.id;
    if (id >= IDM_WS_ACTIVE_LAYER_FIRST && id <= IDM_WS_ACTIVE_LAYER_LAST) {
        // The id's distance from the start of the range is the layer's position: FIRST + 2 picks
        // the third layer. An id past the last layer leaves this block without any change.
        Layer* layer = LayerAt(c.firstLayer, id - IDM_WS_ACTIVE_LAYER_FIRST);
        if (layer) {
            doc->CurrentLayer = layer;
            layer->visible = 1;
            RedrawFrame(c.frame);
            RebuildLayerMenus();
            if (c.settings && c.settings->titleMode == IDM_WS_TITLE_LAYER) {
                SetDesignWindowTitle(c.settings);
            }
            // In this mode the shown layer follows the active one, so the others are hidden again
            // and the menus rebuilt a second time to match the new flags.
            if (g_Dispatcher.showActiveLayerOnly) {
                HideAllBut(c.firstLayer, layer);
                RebuildLayerMenus();
            }
            PushCommandUndo("Active Layer", true);
            return CommandResult::Handled;
        }
    }
    if (id == IDM_WS_SHOW_ALL_LAYERS) {
        FreeRenderMeshes();
        // The mode has to end here, or the next change of the active layer would hide the others
        // again.
        g_Dispatcher.showActiveLayerOnly = false;
        for (Layer* layer = c.firstLayer; layer; layer = layer->next) {
            layer->visible = 1;
        }
        RedrawFrame(c.frame);
        RebuildLayerMenus();
        PushCommandUndo("Show All Layers", true);
        return CommandResult::Handled;
    }
    if (id == IDM_WS_HIDE_ALL_LAYERS) {
        FreeRenderMeshes();
        // The current layer is spared, so the design keeps its working layer as it was. The
        // active-only mode is not touched.
        HideAllBut(c.firstLayer, c.currentLayer);
        RedrawFrame(c.frame);
        RebuildLayerMenus();
        PushCommandUndo("Hide All Layers", true);
        return CommandResult::Handled;
    }
    if (id >= IDM_WS_VISIBLE_LAYER_FIRST && id <= IDM_WS_VISIBLE_LAYER_LAST) {
        Layer* layer = LayerAt(c.firstLayer, id - IDM_WS_VISIBLE_LAYER_FIRST);
        if (!layer) {
            return CommandResult::NotMine;
        }
        FreeRenderMeshes();
        g_Dispatcher.showActiveLayerOnly = false;
        // The current layer can't be switched off: choosing it sets it to 1 again. Another layer
        // toggles, from 1 to 0 or from 0 to 1.
        layer->visible = layer == c.currentLayer ? 1 : (layer->visible ? 0 : 1);
        RedrawFrame(c.frame);
        RebuildLayerMenus();
        PushCommandUndo("Layer Visible", true);
        return CommandResult::Handled;
    }
    if (id == IDM_WS_SHOW_ACTIVE_ONLY) {
        FreeRenderMeshes();
        g_Dispatcher.showActiveLayerOnly = !g_Dispatcher.showActiveLayerOnly;
        // Only switching the mode on changes layers. Switching it off leaves the hidden ones
        // hidden until they are shown by their own commands or by Show All Layers.
        if (g_Dispatcher.showActiveLayerOnly) {
            HideAllBut(c.firstLayer, c.currentLayer);
            RedrawFrame(c.frame);
        }
        RebuildLayerMenus();
        PushCommandUndo("Show Active Layer Only", true);
        return CommandResult::Handled;
    }
    return CommandResult::NotMine;
}

// The New command is posted, not sent, so it runs after the current command has returned. The
// result is false whatever the answer, because the command that led here was not carried out.
bool OfferNewDesign() {
    const int answer = ShowMessageBox(nullptr,
                                      "No design windows are open.  To use this option, you must either open an "
                                      "existing design, or create a new design.  Would you like to create a new "
                                      "design?",
                                      g_Workshop.AppCaption, MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO);
    if (answer == IDYES && g_Workshop.frameWindow) {
        PostMessageA(g_Workshop.frameWindow, WM_COMMAND, IDM_WS_NEW, 0);
    }
    return false;
}

// The constructor runs during static initialisation. It must stay below g_Dispatcher in this file,
// since objects of one source file are initialised in the order of their definitions.
struct StartValues {
    StartValues() { ResetDispatcherState(); }
} g_StartValues;

} // namespace

// Clears every field, the paths of the last file dialogs included, then sets the two that must not
// start at zero: the counter, whose range begins at 1, and layerQuestion.
void ResetDispatcherState() {
    g_Dispatcher = DispatcherState{};
    g_Dispatcher.untitledCounter = 1;
    g_Dispatcher.layerQuestion = true;
}

void UntitledDesignName(char* name, size_t size) {
    snprintf(name, size, GetLocalizedString("Design%d.QOB"), g_Dispatcher.untitledCounter);
}

void AdvanceUntitledCounter() {
    // 98 is followed by 99, and 99 or more goes back to 1. The sum is an int, hence the cast to
    // the field's 16 bits.
    g_Dispatcher.untitledCounter =
        static_cast<int16_t>(g_Dispatcher.untitledCounter >= kLastUntitledNumber ? 1 : g_Dispatcher.untitledCounter + 1);
}

void PushCommandUndo(const char* caption, bool always) {
    // Without always, a command that changed nothing leaves no step, so callers can push after an
    // operation without checking whether it had any effect.
    if (always || DesignChangedFlag) {
        PushUndoState(GetLocalizedString(caption));
    }
}

void SendFrameCommandAskingAboutLayers(HWND frame, int command) {
    if (!frame) {
        return;
    }
    // The flag set means "don't ask", so it is cleared just for this command. That relies on
    // SendMessageA returning after the command has run; a posted message would find the flag
    // already set again.
    g_Dispatcher.layerQuestion = false;
    SendMessageA(frame, WM_COMMAND, static_cast<WPARAM>(command), 0);
    g_Dispatcher.layerQuestion = true;
}

void RedrawDesign() {
    InvalidateDesignView();
}

bool DispatchMenuCommand(HWND frame, WPARAM wParam, LPARAM lParam) {
    if (!frame) {
        return false;
    }
    // The values follow the field order of CommandContext, so the two must be changed together.
    // LOWORD keeps the id and drops the notification code in the high word.
    CommandContext c = {frame, LOWORD(wParam), wParam, lParam, CurrentDocument, nullptr, nullptr, nullptr};
    // A document without an active design window counts as no design. Clearing c.doc then makes
    // the handlers see the same thing, even if CurrentDocument is still set.
    if (!c.doc || !ActiveDesignWindow()) {
        if (!RunsWithoutDesign(c.id)) {
            return OfferNewDesign();
        }
        c.doc = nullptr;
    }
    if (c.doc) {
        c.settings = c.doc->Settings;
        c.firstLayer = c.doc->FirstLayer;
        c.currentLayer = c.doc->CurrentLayer;
    }
    // Layer commands come first and only with a design, because HandleLayerCommand uses doc
    // without testing it. Their verdict also decides whether the loop below calls a handler at
    // all.
    CommandResult result = c.doc ? HandleLayerCommand(c) : CommandResult::NotMine;
    for (auto handler : {HandleFileCommand, HandleOutputCommand, HandleEditCommand, HandleDesignCommand,
                         HandleViewCommand}) {
        if (result != CommandResult::NotMine) {
            break;
        }
        result = handler(c);
    }
    // CurrentDocument is read afresh because the command may have opened or closed a design, which
    // leaves c.doc out of date.
    if (result != CommandResult::NotMine && CurrentDocument) {
        // Any command may have changed the selection or the shapes' properties the pane shows.
        UpdateObjectPanes(1);
    }
    if (result == CommandResult::Handled) {
        return true;
    }
    // Returns before the forwarding below, so the design window does not get a command that has
    // already been done.
    if (result == CommandResult::HandledUnreported) {
        return false;
    }
    // Commands of other parts go to the active design window.
    if (HWND design = ActiveDesignWindow()) {
        SendMessageA(design, WM_COMMAND, wParam, lParam);
    }
    return false;
}

// Called once per window of an enumeration. It returns TRUE on each path, so a design that refuses
// to close does not keep the remaining ones from being asked.
BOOL CALLBACK CloseDesignWindowCallback(HWND window, LPARAM) {
    // Icon titles are owned windows; they close with their design windows.
    if (GetWindow(window, GW_OWNER)) {
        return TRUE;
    }
    HWND client = GetParent(window);
    SendMessageA(client, WM_MDIRESTORE, reinterpret_cast<WPARAM>(window), 0);
    // WM_QUERYENDSESSION serves as the question whether the window may close; zero keeps it open,
    // now restored.
    if (SendMessageA(window, WM_QUERYENDSESSION, 0, 0)) {
        SendMessageA(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(window), 0);
    }
    return TRUE;
}

} // namespace workshop
