// The layers pane of side page 1: the active layer's drop-down, the show/hide-all buttons and the
// list of layers whose buttons act at once, each with its own undo step; and the name prompt it
// opens beside its New and Rename buttons.
#pragma once
#include <windows.h>

namespace workshop {

HWND CreateLayersPane();
void FillLayersPane(HWND pane);
INT_PTR CALLBACK LayersPaneProc(HWND pane, UINT message, WPARAM wParam, LPARAM lParam);

// The name prompt (2017) beside `button`, owned by it: 1 after OK with g_LayerName.name set.
INT_PTR ShowLayerNamePrompt(HWND button);
INT_PTR CALLBACK LayerNamePromptProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace workshop
