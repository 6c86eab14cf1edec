// The layers pane and its name prompt.
#include "workshop/panes/layers_pane.h"

#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/win32/message_box.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/model/records.h"
#include "workshop/panes/layer_dialogs.h"
#include "workshop/panes/object_pane.h"
#include "workshop/panes/pane_ids.h"
#include "workshop/panes/side_bar.h"
#include "workshop/view3d/render_meshes.h"

namespace workshop {

namespace {

// Drives the layers pane, whose buttons change the document directly instead of a working copy.
// LayersPaneProc passes commands to PaneCommand, which calls a handler here or, for show-all,
// hide-all and active-only, sends a command to the frame. The list's handlers find their layer by
// row position, so rows and layers must stay in the same order; FillLayersPane reloads both
// controls from the document. New and Rename first run the modal name prompt, which hands its
// result back in g_LayerName, and touch the document only after OK with a name that isn't empty.
constexpr COLORREF kPaneBackground = RGB(200, 200, 200);
constexpr int kLongestTypedName = 249;

HBRUSH g_brush = nullptr;
// Set just before the modal prompt opens, because the WM_INITDIALOG that reads it runs inside
// DialogBoxParamA.
HWND g_promptAnchor = nullptr;

// The layer the list's selected entry stands for: the list shows the layers in their order, so the
// entry's position names it even when several layers share a name.
Layer* SelectedLayer(HWND pane) {
    const int index = static_cast<int>(SendDlgItemMessageA(pane, IDC_WS_LPANE_LIST, LB_GETCURSEL, 0, 0));
    if (index < 0 || !CurrentDocument) {
        return nullptr;
    }
    Layer* layer = CurrentDocument->FirstLayer;
    for (int i = 0; layer && i < index; i++) {
        layer = layer->next;
    }
    return layer;
}

// The meshes are dropped before the view is invalidated, so a repaint that follows can't use those
// made for the old visibility.
void AfterLayerChange(const char* caption) {
    RebuildLayerMenus();
    FreeRenderMeshes();
    PushCommandUndo(caption, true);
    InvalidateDesignView();
}

void ChooseActiveLayer(HWND pane) {
    Document* doc = CurrentDocument;
    HWND box = GetDlgItem(pane, IDC_WS_LPANE_ACTIVE);
    const int index = static_cast<int>(SendMessageA(box, CB_GETCURSEL, 0, 0));
    char name[kLayerNameSize] = "";
    // The reported length leaves out the terminator, so a name is fetched only if it fits together
    // with it; otherwise `name` stays empty.
    if (index >= 0 && SendMessageA(box, CB_GETLBTEXTLEN, index, 0) < kLayerNameSize) {
        SendMessageA(box, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(name));
    }
    Layer* chosen = FindLayerByName(name);
    if (chosen && chosen != doc->CurrentLayer) {
        // In active-only mode the old layer has to be hidden on the way out: going from A to B
        // leaves A hidden and B visible. Outside that mode A keeps its visibility.
        if (g_Dispatcher.showActiveLayerOnly && doc->CurrentLayer) {
            doc->CurrentLayer->visible = 0;
        }
        chosen->visible = 1;
        doc->CurrentLayer = chosen;
        FreeRenderMeshes();
        PushCommandUndo("Active Layer", true);
        InvalidateDesignView();
    }
    // Reached even when the choice changed nothing, so the focus goes back to the design view
    // either way.
    UpdateObjectPanes(1);
    RebuildLayerMenus();
    FocusDesignView();
}

void SetSelectedVisible(HWND pane, bool visible) {
    Layer* layer = SelectedLayer(pane);
    // The current layer is refused for showing as well as hiding, so the drawing layer can't be
    // hidden from here. The null test comes first and also covers a missing document, for which
    // SelectedLayer returns null.
    if (!layer || layer == CurrentDocument->CurrentLayer) {
        return;
    }
    layer->visible = visible ? 1 : 0;
    AfterLayerChange("Show/Hide Layer");
}

void NewLayer(HWND pane) {
    g_LayerName.newLayer = true;
    if (ShowLayerNamePrompt(GetDlgItem(pane, IDC_WS_LPANE_NEW)) != 1 || !g_LayerName.name[0]) {
        return;
    }
    if (Layer* layer = CreateLayer(g_LayerName.name, 1, 1, nullptr)) {
        // The new layer is created visible beside the active one, which the active-only mode would
        // contradict.
        g_Dispatcher.showActiveLayerOnly = false;
        AppendFloor(layer);
        RebuildLayerMenus();
        PushCommandUndo("New Layer", true);
    }
}

void RenameLayer(HWND pane) {
    g_LayerName.newLayer = false;
    Layer* layer = SelectedLayer(pane);
    if (!layer) {
        return;
    }
    // Gives the prompt its starting text; the prompt fills in a default of its own only for a new
    // layer.
    lstrcpynA(g_LayerName.name, layer->name, kLayerEntryName);
    if (ShowLayerNamePrompt(GetDlgItem(pane, IDC_WS_LPANE_RENAME)) != 1 || !g_LayerName.name[0]) {
        return;
    }
    lstrcpynA(layer->name, g_LayerName.name, kLayerNameSize);
    RebuildLayerMenus();
    PushCommandUndo("Rename Layer", true);
}

void RemoveLayer(HWND pane) {
    Layer* layer = SelectedLayer(pane);
    if (!layer) {
        return;
    }
    // Checked before the confirmation, so the user isn't asked about a removal that will be
    // refused.
    if (layer == CurrentDocument->CurrentLayer) {
        MessageBeep(MB_OK);
        ShowMessageBox(nullptr, GetLocalizedString("This layer is the current drawing layer and cannot be removed."),
                       GetLocalizedString("Layering..."), MB_OK | MB_TASKMODAL);
        return;
    }
    if (ShowMessageBox(pane, GetLocalizedString("Objects on this layer will be lost, continue?"),
                       g_Workshop.AppCaption, MB_YESNO) != IDYES) {
        return;
    }
    FreeLayer(layer);
    RebuildLayerMenus();
    PushCommandUndo("Delete Layer", true);
    FreeRenderMeshes();
    InvalidateDesignView();
}

void PaneCommand(HWND pane, int id, WORD code) {
    HWND frame = g_Workshop.frameWindow;
    switch (id) {
    // Notification codes are numbered separately for each kind of control, so the drop-down and
    // the list are finished here, before the BN_CLICKED test that is meant for buttons.
    case IDC_WS_LPANE_ACTIVE:
        if (code == CBN_SELCHANGE) {
            ChooseActiveLayer(pane);
        } else if (code == CBN_CLOSEUP) {
            // Closing the drop-down without a new choice still has to give the focus back.
            FocusDesignView();
        }
        return;
    case IDC_WS_LPANE_LIST:
        if (code == LBN_SELCHANGE) {
            // The list keeps its selected row without the focus, and the Show, Hide, Rename and
            // Remove buttons read it from there.
            FocusDesignView();
        }
        return;
    default:
        break;
    }
    if (code != BN_CLICKED) {
        return;
    }
    switch (id) {
    case IDC_WS_LPANE_ACTIVE_ONLY:
        // With a zero high word and a zero lParam this reaches the frame in the same form as a
        // menu choice.
        SendMessageA(frame, WM_COMMAND, IDM_WS_SHOW_ACTIVE_ONLY, 0);
        break;
    case IDC_WS_LPANE_SHOW_ALL:
        SendMessageA(frame, WM_COMMAND, IDM_WS_SHOW_ALL_LAYERS, 0);
        break;
    case IDC_WS_LPANE_HIDE_ALL:
        SendMessageA(frame, WM_COMMAND, IDM_WS_HIDE_ALL_LAYERS, 0);
        break;
    case IDC_WS_LPANE_SHOW:
    case IDC_WS_LPANE_HIDE:
        SetSelectedVisible(pane, id == IDC_WS_LPANE_SHOW);
        break;
    case IDC_WS_LPANE_NEW:
        NewLayer(pane);
        break;
    case IDC_WS_LPANE_RENAME:
        RenameLayer(pane);
        break;
    case IDC_WS_LPANE_REMOVE:
        RemoveLayer(pane);
        break;
    default:
        break;
    }
}

} // namespace

HWND CreateLayersPane() {
    return CreateDialogParamA(g_App.resourceModule, IDD_WS_LAYERS_PANE, g_Workshop.frameWindow, LayersPaneProc, 0);
}

// Reloading also selects row 0 of the list, since FillLayerList ends that way, so an earlier
// selection in it is lost.
void FillLayersPane(HWND pane) {
    const Document* doc = CurrentDocument;
    if (!pane || !doc || !CurrentSettings()) {
        return;
    }
    HWND box = GetDlgItem(pane, IDC_WS_LPANE_ACTIVE);
    SendMessageA(box, CB_RESETCONTENT, 0, 0);
    int index = 0;
    for (const Layer* layer = doc->FirstLayer; layer; layer = layer->next, index++) {
        SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(layer->name));
        if (layer == doc->CurrentLayer) {
            // The index is the layer's position, which matches only while the box keeps its
            // strings in the order they were added. Setting it by message sends no CBN_SELCHANGE,
            // so ChooseActiveLayer doesn't run from here.
            SendMessageA(box, CB_SETCURSEL, index, 0);
        }
    }
    CheckDlgButton(pane, IDC_WS_LPANE_ACTIVE_ONLY, g_Dispatcher.showActiveLayerOnly ? BST_CHECKED : BST_UNCHECKED);
    FillLayerList(pane, IDC_WS_LPANE_LIST, doc->FirstLayer);
    FocusDesignView();
}

INT_PTR CALLBACK LayersPaneProc(HWND pane, UINT message, WPARAM wParam, LPARAM) {
    if (!CurrentDocument || !CurrentSettings()) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        if (g_Workshop.frameWindow) {
            g_brush = CreateSolidBrush(kPaneBackground);
            PlacePaneBody(pane);
        }
        return TRUE;
    case WM_CTLCOLORDLG:
        // The WM_CTLCOLOR messages are among the few whose result a dialog procedure returns
        // directly. A null brush reads as FALSE and leaves the default colours.
        return reinterpret_cast<INT_PTR>(g_brush);
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        // Without this, text would be drawn on a box of the device context's own background colour
        // instead of the pane's brush.
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<INT_PTR>(g_brush);
    case WM_DESTROY:
        if (g_brush) {
            DeleteObject(g_brush);
            // Nulled so that a late colour message gets no deleted brush; the next WM_INITDIALOG
            // creates a new one.
            g_brush = nullptr;
        }
        return FALSE;
    case WM_COMMAND:
        PaneCommand(pane, LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    default:
        return FALSE;
    }
}

INT_PTR ShowLayerNamePrompt(HWND button) {
    if (!button) {
        return 0;
    }
    g_promptAnchor = button;
    return DialogBoxParamA(g_App.resourceModule, MAKEINTRESOURCEA(IDD_WS_LAYER_NAME_PROMPT), button,
                           LayerNamePromptProc, 0);
}

INT_PTR CALLBACK LayerNamePromptProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        if (g_promptAnchor) {
            RECT anchor;
            RECT own;
            GetWindowRect(g_promptAnchor, &anchor);
            GetWindowRect(dialog, &own);
            // The prompt's right edge meets the button's left edge, with their tops level: a
            // button at x = 900 and a prompt 240 wide give x = 660.
            SetWindowPos(dialog, nullptr, anchor.left - (own.right - own.left), anchor.top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        if (g_LayerName.newLayer) {
            lstrcpynA(g_LayerName.name, GetLocalizedString("New Layer"), kLayerEntryName);
        }
        SetWindowTextA(dialog, GetLocalizedString(g_LayerName.newLayer ? "New Layer Name" : "Rename Layer"));
        SetDlgItemTextA(dialog, IDC_WS_LAYER_NAME_EDIT, g_LayerName.name);
        SetFocus(GetDlgItem(dialog, IDC_WS_LAYER_NAME_EDIT));
        SendDlgItemMessageA(dialog, IDC_WS_LAYER_NAME_EDIT, EM_SETSEL, 0, -1);
        return FALSE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            char text[kLayerEntryName] = "";
            GetDlgItemTextA(dialog, IDC_WS_LAYER_NAME_EDIT, text, kLongestTypedName + 1);
            if (IsReservedLayerName(text)) {
                return TRUE;
            }
            // Searches the document's own layers, as the pane has no working copy; the loop is
            // skipped when there is no document.
            for (const Layer* layer = CurrentDocument ? CurrentDocument->FirstLayer : nullptr; layer;
                 layer = layer->next) {
                if (lstrcmpiA(layer->name, text) == 0) {
                    return TRUE; // a name in use (in any case) keeps the prompt open
                }
            }
            // Written only after both tests, so a refused name or Cancel leaves g_LayerName as
            // WM_INITDIALOG set it. An empty text gets this far too, which is why the callers test
            // name[0].
            lstrcpynA(g_LayerName.name, text, kLayerEntryName);
            EndDialog(dialog, 1);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace workshop
