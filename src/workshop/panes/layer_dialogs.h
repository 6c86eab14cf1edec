// The layer lists shared by the Layer Properties dialog and the layers pane (each entry the layer's
// name after a two-character mark, "* " visible, two blanks hidden), the Layer Properties dialog
// that edits a working copy of the layer list and applies it on OK, and its layer-name dialog.
#pragma once
#include <windows.h>

#include <cstdint>

namespace workshop {

struct DesignSettings;
struct Layer;

constexpr int kLayerEntryName = 256;

// One layer of the dialog's working copy.
struct LayerEntry {
    char name[kLayerEntryName];
    uint8_t visible;
    uint8_t selectable;
    uint8_t removed;     // removed entries stay in the list and are skipped when counting
    uint8_t current;     // the document's active layer
    LayerEntry* next;
};

// What the name dialogs hand over: the name, and whether it is asked for a new layer.
struct LayerNameState {
    char name[kLayerEntryName];
    bool newLayer;
};
extern LayerNameState g_LayerName;

// List routines (nothing without the dialog).
int FillLayerList(HWND dialog, int listId, const Layer* first);
void AddLayerListItem(HWND list, LPARAM itemData, const char* name, bool visible, int index);
void SetLayerListMark(HWND list, bool visible, int index);
void ShowSelectedLayerName(HWND dialog, int fieldId, HWND list);
// The selected entry's name without its mark (empty for none, or for a text of two characters or
// fewer); false when no entry is selected.
bool SelectedLayerName(HWND list, char* name, int size);

// The n-th (from 0) entry that is not removed; null past the end.
LayerEntry* FindListedLayer(LayerEntry* first, int n);
void FreeLayerEntries(LayerEntry* first);

// A name no layer may take: the 2D profile's layer is found by it.
bool IsReservedLayerName(const char* name);

// Layer Properties (2015), modal over the frame; true when it ended with OK.
bool ShowLayerPropertiesDialog(const DesignSettings* settings);
INT_PTR CALLBACK LayerPropertiesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The name dialog (2016) over `owner`: 1 after OK (g_LayerName.name holds the name), else 0.
INT_PTR ShowLayerNameDialog(HWND owner);
INT_PTR CALLBACK LayerNameDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace workshop
