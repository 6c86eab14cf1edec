// The Layer Properties dialog, its name dialog and the layer lists.
#include "workshop/panes/layer_dialogs.h"

#include <cstdlib>
#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/win32/message_box.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/model/document.h"
#include "workshop/model/records.h"
#include "workshop/panes/pane_ids.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

// Edits the document's layers through a chain of LayerEntry copies. WM_INITDIALOG fills the list
// box and builds the chain in the same order; the buttons then change chain and list box side by
// side, and OK walks chain and layers in step to write the result back. That pairing goes by
// position, so a removed entry is only marked, and FindListedLayer maps a list row to its entry by
// skipping marked ones. g_LayerName carries the name into and out of the name dialog, whose
// procedure also reads g_entries to refuse duplicates. The list-box routines after the unnamed
// namespace keep no state and can serve another window.
LayerNameState g_LayerName = {};

namespace {

constexpr int kMarkLength = 2;
// Typed characters without the terminator: GetDlgItemTextA is given 249 + 1 = 250 bytes, which
// fits the 256-byte name buffers.
constexpr int kLongestTypedName = 249;

// The dialog's working copy and its list while the dialog is open.
LayerEntry* g_entries = nullptr;
// Rows now in the list box, removed entries not counted; it doubles as the insert index for the
// next new row.
int g_listedCount = 0;

void CentreOnScreen(HWND dialog) {
    RECT r;
    GetWindowRect(dialog, &r);
    SetWindowPos(dialog, nullptr, (GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int ListSelection(HWND list) {
    return static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0));
}

void SelectEntry(HWND list, int index) {
    SendMessageA(list, LB_SETCURSEL, index, 0);
}

// Expects g_entries to be null. `tail` points at the link to fill next, first g_entries itself and
// then the last entry's next, so the chain gets the document's order without a special first case.
// On a failed allocation the entries built so far stay linked, and Close frees them.
bool BuildWorkingCopy() {
    const Document* doc = CurrentDocument;
    LayerEntry** tail = &g_entries;
    for (const Layer* layer = doc->FirstLayer; layer; layer = layer->next) {
        auto* entry = static_cast<LayerEntry*>(calloc(1, sizeof(LayerEntry)));
        if (!entry) {
            return false;
        }
        lstrcpynA(entry->name, layer->name, kLayerEntryName);
        entry->visible = layer->visible ? 1 : 0;
        entry->selectable = layer->selectable;
        entry->current = layer == doc->CurrentLayer ? 1 : 0;
        *tail = entry;
        tail = &entry->next;
    }
    return true;
}

void Say(const char* text) {
    ShowMessageBox(nullptr, GetLocalizedString(text), GetLocalizedString("Layering..."), MB_OK | MB_TASKMODAL);
}

void SetShownVisibility(HWND dialog, bool visible, bool all) {
    HWND list = GetDlgItem(dialog, IDC_WS_LAYERS_LIST);
    if (all) {
        for (LayerEntry* entry = g_entries; entry; entry = entry->next) {
            entry->visible = visible ? 1 : 0;
        }
        // Rows are counted here, not entries: with four entries of which one is removed, the marks
        // of rows 0 to 2 are set.
        for (int i = 0; i < g_listedCount; i++) {
            SetLayerListMark(list, visible, i);
        }
        SelectEntry(list, 0);
        return;
    }
    const int index = ListSelection(list);
    LayerEntry* entry = index >= 0 ? FindListedLayer(g_entries, index) : nullptr;
    if (entry) {
        entry->visible = visible ? 1 : 0;
        SetLayerListMark(list, visible, index);
        // Changing a mark deletes and reinserts the row, which drops the selection.
        SelectEntry(list, index);
    }
}

void NewEntry(HWND dialog) {
    g_LayerName.newLayer = true;
    // The name dialog accepts an empty name with OK, so it has to be turned down here.
    if (ShowLayerNameDialog(dialog) != 1 || !g_LayerName.name[0]) {
        return;
    }
    auto* entry = static_cast<LayerEntry*>(calloc(1, sizeof(LayerEntry)));
    if (!entry) {
        return;
    }
    lstrcpynA(entry->name, g_LayerName.name, kLayerEntryName);
    entry->visible = 1;
    entry->selectable = 1;
    LayerEntry** tail = &g_entries;
    while (*tail) {
        tail = &(*tail)->next;
    }
    *tail = entry;
    HWND list = GetDlgItem(dialog, IDC_WS_LAYERS_LIST);
    // The entry was hung at the chain's end, so its row is the last one: with three rows listed,
    // the new one goes in at index 3.
    AddLayerListItem(list, 0, entry->name, true, g_listedCount);
    SelectEntry(list, g_listedCount);
    g_listedCount++;
    ShowSelectedLayerName(dialog, IDC_WS_LAYERS_NAME_FIELD, list);
}

void RenameEntry(HWND dialog) {
    g_LayerName.newLayer = false;
    HWND list = GetDlgItem(dialog, IDC_WS_LAYERS_LIST);
    const int index = ListSelection(list);
    LayerEntry* entry = index >= 0 ? FindListedLayer(g_entries, index) : nullptr;
    if (!entry) {
        return;
    }
    // With newLayer false the dialog shows this text as its starting value, and compares the typed
    // name with it to let an unchanged name through.
    lstrcpynA(g_LayerName.name, entry->name, kLayerEntryName);
    if (ShowLayerNameDialog(dialog) != 1 || !g_LayerName.name[0]) {
        return;
    }
    lstrcpynA(entry->name, g_LayerName.name, kLayerEntryName);
    // A list box has no message to change an item's text in place, so the row is deleted and
    // reinserted, with its item data saved first.
    const LRESULT data = SendMessageA(list, LB_GETITEMDATA, index, 0);
    SendMessageA(list, LB_DELETESTRING, index, 0);
    AddLayerListItem(list, data, entry->name, entry->visible != 0, index);
    SelectEntry(list, index);
}

void RemoveEntry(HWND dialog) {
    HWND list = GetDlgItem(dialog, IDC_WS_LAYERS_LIST);
    const int index = ListSelection(list);
    LayerEntry* entry = index >= 0 ? FindListedLayer(g_entries, index) : nullptr;
    if (!entry) {
        return;
    }
    if (g_listedCount < 2) {
        Say("At least one layer must remain for drawing.");
        return;
    }
    if (entry->current) {
        Say("This layer is the current drawing layer and cannot be removed.");
        return;
    }
    if (ShowMessageBox(dialog, GetLocalizedString("Objects on this layer will be lost, continue?"),
                       g_Workshop.AppCaption, MB_YESNO) != IDYES) {
        return;
    }
    SendMessageA(list, LB_DELETESTRING, index, 0);
    // Marked but not unlinked: ApplyWorkingCopy needs an entry for each original layer to find the
    // one to free.
    entry->removed = 1;
    g_listedCount--;
}

// Pairs the n-th layer with the n-th entry. Example: layers A, B, C with B removed and D added
// give the entries A, B, C, D; A and C receive their entries' values, B is freed, and D, left over
// when the layers run out, is created.
void ApplyWorkingCopy() {
    Document* doc = CurrentDocument;
    LayerEntry* entry = g_entries;
    Layer* layer = doc->FirstLayer;
    while (layer && entry) {
        // Read before FreeLayer, since the layer can't be followed afterwards.
        Layer* next = layer->next;
        if (entry->removed && layer != doc->CurrentLayer) {
            FreeLayer(layer);
        } else {
            layer->visible = entry->visible ? 1 : 0;
            lstrcpynA(layer->name, entry->name, kLayerNameSize);
        }
        layer = next;
        entry = entry->next;
    }
    for (; entry; entry = entry->next) {
        if (!entry->removed) {
            if (Layer* added = CreateLayer(entry->name, entry->visible, 1, nullptr)) {
                AppendFloor(added);
            }
        }
    }
    // A visible layer besides the current one contradicts the active-only mode, so a single one is
    // enough to clear its flag.
    for (const Layer* l = doc->FirstLayer; l; l = l->next) {
        if (l->visible && l != doc->CurrentLayer) {
            g_Dispatcher.showActiveLayerOnly = false;
            break;
        }
    }
    if (doc->CurrentLayer) {
        doc->CurrentLayer->visible = 1; // the drawing layer is never hidden
    }
    RebuildLayerMenus();
}

// Shared by OK and Cancel. The pointer is nulled because the next WM_INITDIALOG frees whatever
// g_entries still holds.
void Close(HWND dialog, INT_PTR result) {
    FreeLayerEntries(g_entries);
    g_entries = nullptr;
    g_listedCount = 0;
    EndDialog(dialog, result);
}

} // namespace

bool IsReservedLayerName(const char* name) {
    return lstrcmpiA(name, kProfileLayerName) == 0;
}

// LB_INSERTSTRING puts the text at the given index without sorting, so the rows keep the layers'
// order. It reports failure as a negative value, and then there is no item to attach data to.
void AddLayerListItem(HWND list, LPARAM itemData, const char* name, bool visible, int index) {
    if (!list) {
        return;
    }
    // At most 2 mark characters, 255 of the name and a terminator are written: 258 of the 259
    // bytes.
    char text[kLayerEntryName + kMarkLength + 1];
    lstrcpyA(text, visible ? "* " : "  ");
    lstrcpynA(text + kMarkLength, name, kLayerEntryName);
    const LRESULT at = SendMessageA(list, LB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text));
    if (at >= 0) {
        SendMessageA(list, LB_SETITEMDATA, at, itemData);
    }
}

int FillLayerList(HWND dialog, int listId, const Layer* first) {
    HWND list = dialog ? GetDlgItem(dialog, listId) : nullptr;
    if (!list) {
        return 0;
    }
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    int count = 0;
    for (const Layer* layer = first; layer; layer = layer->next) {
        AddLayerListItem(list, 1, layer->name, layer->visible != 0, count++);
    }
    SelectEntry(list, 0);
    return count;
}

// Swaps the mark by replacing the row: "* Walls" becomes "  Walls" when hidden, with its item data
// kept. A replaced row is no longer selected, so callers that need the selection must set it
// again.
void SetLayerListMark(HWND list, bool visible, int index) {
    char text[kLayerEntryName + kMarkLength + 1] = "";
    // LB_GETTEXTLEN leaves out the terminator, hence >=. A bad index gives -1, which passes this
    // signed comparison and is then caught by the negative result of LB_GETTEXT.
    if (!list || SendMessageA(list, LB_GETTEXTLEN, index, 0) >= static_cast<LRESULT>(sizeof text) ||
        SendMessageA(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text)) < 0) {
        return;
    }
    if ((text[0] == '*') == visible) {
        return;
    }
    const LRESULT data = SendMessageA(list, LB_GETITEMDATA, index, 0);
    SendMessageA(list, LB_DELETESTRING, index, 0);
    AddLayerListItem(list, data, strlen(text) > kMarkLength ? text + kMarkLength : "", visible, index);
}

bool SelectedLayerName(HWND list, char* name, int size) {
    name[0] = '\0';
    const int index = list ? ListSelection(list) : -1;
    if (index < 0) {
        return false;
    }
    char text[kLayerEntryName + kMarkLength + 1] = "";
    // A text too long for the buffer still counts as a selection: the result is true with an empty
    // name.
    if (SendMessageA(list, LB_GETTEXTLEN, index, 0) >= static_cast<LRESULT>(sizeof text)) {
        return true;
    }
    SendMessageA(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text));
    if (strlen(text) > kMarkLength) {
        lstrcpynA(name, text + kMarkLength, size);
    }
    return true;
}

void ShowSelectedLayerName(HWND dialog, int fieldId, HWND list) {
    char name[kLayerEntryName];
    if (!dialog || !SelectedLayerName(list, name, sizeof name)) {
        return;
    }
    SetDlgItemTextA(dialog, fieldId, name);
    SendDlgItemMessageA(dialog, fieldId, EM_SETSEL, 0, -1);
}

LayerEntry* FindListedLayer(LayerEntry* first, int n) {
    for (LayerEntry* entry = first; entry; entry = entry->next) {
        // n drops only on entries that are not removed. For A, removed B, C and n = 1: A takes n
        // to 0, B is passed over without touching n, and C is returned.
        if (!entry->removed && n-- == 0) {
            return entry;
        }
    }
    return nullptr;
}

void FreeLayerEntries(LayerEntry* first) {
    while (first) {
        LayerEntry* next = first->next;
        free(first);
        first = next;
    }
}

bool ShowLayerPropertiesDialog(const DesignSettings* settings) {
    if (!settings || !CurrentDocument) {
        return false;
    }
    // DialogBoxParamA gives -1 when the dialog can't be created, which counts as not OK, like the
    // 0 of Cancel.
    return DialogBoxParamA(g_App.resourceModule, MAKEINTRESOURCEA(IDD_WS_LAYER_PROPERTIES), g_Workshop.frameWindow,
                           LayerPropertiesDialogProc, 0) == 1;
}

INT_PTR CALLBACK LayerPropertiesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (!CurrentDocument || !CurrentSettings()) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG: {
        CentreOnScreen(dialog);
        g_listedCount = FillLayerList(dialog, IDC_WS_LAYERS_LIST, CurrentDocument->FirstLayer);
        HWND list = GetDlgItem(dialog, IDC_WS_LAYERS_LIST);
        ShowSelectedLayerName(dialog, IDC_WS_LAYERS_NAME_FIELD, list);
        FreeLayerEntries(g_entries);
        g_entries = nullptr;
        if (!BuildWorkingCopy()) {
            // Without one entry per layer OK would write entries into the wrong layers.
            EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
        }
        SetFocus(list);
        // FALSE keeps the focus just set; TRUE would let the dialog manager move it to its default
        // control.
        return FALSE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_WS_LAYERS_LIST:
            ShowSelectedLayerName(dialog, IDC_WS_LAYERS_NAME_FIELD, GetDlgItem(dialog, IDC_WS_LAYERS_LIST));
            return TRUE;
        case IDC_WS_LAYERS_SHOW:
        case IDC_WS_LAYERS_HIDE:
            SetShownVisibility(dialog, LOWORD(wParam) == IDC_WS_LAYERS_SHOW, false);
            return TRUE;
        case IDC_WS_LAYERS_SHOW_ALL:
        case IDC_WS_LAYERS_HIDE_ALL:
            SetShownVisibility(dialog, LOWORD(wParam) == IDC_WS_LAYERS_SHOW_ALL, true);
            return TRUE;
        case IDC_WS_LAYERS_NEW:
            NewEntry(dialog);
            return TRUE;
        case IDC_WS_LAYERS_RENAME:
            RenameEntry(dialog);
            return TRUE;
        case IDC_WS_LAYERS_REMOVE:
            RemoveEntry(dialog);
            return TRUE;
        case IDOK:
            ApplyWorkingCopy();
            PushCommandUndo("Layer Info", true);
            Close(dialog, 1);
            return TRUE;
        case IDCANCEL:
            Close(dialog, 0);
            return TRUE;
        default:
            return FALSE;
        }
    default:
        return FALSE;
    }
}

INT_PTR ShowLayerNameDialog(HWND owner) {
    if (!owner) {
        return 0;
    }
    return DialogBoxParamA(g_App.resourceModule, MAKEINTRESOURCEA(IDD_WS_LAYER_NAME), owner, LayerNameDialogProc, 0);
}

INT_PTR CALLBACK LayerNameDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        CentreOnScreen(dialog);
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
                // TRUE without EndDialog: the click is handled, and the dialog stays open for
                // another name.
                return TRUE;
            }
            // An unchanged name skips the duplicate test, which would otherwise find the very
            // entry being renamed.
            const bool renamingItself = !g_LayerName.newLayer && strcmp(text, g_LayerName.name) == 0;
            for (LayerEntry* entry = g_entries; entry && !renamingItself; entry = entry->next) {
                if (!entry->removed && strcmp(entry->name, text) == 0) {
                    return TRUE; // a name in use keeps the dialog open
                }
            }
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
