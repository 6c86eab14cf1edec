// Library pane services in their least form: the panes stay empty until the library work.
#include "content/library_panes.h"

namespace {

int g_openContentRow = 0;

} // namespace

void PositionFloatingPanel(int) {}
void ShowContentMode(HWND, int) {}
void LayoutLibraryPanel(HWND, int) {}
void CollapseContentList() {}
void ShowLibraryBrowser() {}
void PopulateObjectEntries() {}
void PopulateTemplateEntries() {}
void PopulateMaterialEntries() {}
void PopulateSymbolEntries() {}
void PopulateAccessoryEntries() {}
void ListPaintCategory() {}
int LibraryListState() {
    return 0;
}
void ResetLibraryListPositions() {}
int CurrentContentMode() {
    return 0;
}
int OpenContentRow() {
    return g_openContentRow;
}
void SelectContentRow(HWND, int row) {
    g_openContentRow = row;
}
void SetLibraryBarMode(int16_t) {}
void SetObjectRowChoice(int16_t) {}
