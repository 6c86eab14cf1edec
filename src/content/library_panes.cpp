// Library pane services in their least form: the panes stay empty until the library work.
#include "content/library_panes.h"

namespace {

int g_openContentRow = 0;
int16_t g_libraryBarMode = 0;

} // namespace

// Until the list paints and opens its rows it would be an empty box over the plan: it stays hidden.
void ShowContentList(HWND contentList, bool) {
    if (contentList) {
        ShowWindow(contentList, SW_HIDE);
    }
}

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
void PopulateIdRangeEntries() {}
void PopulatePlantTextureEntries() {}
void PopulateTrimEntries() {}

bool GetSelectedLibraryEntryPath(char* path, size_t size) {
    if (path && size > 0) {
        path[0] = '\0';
    }
    return false;
}

bool SaveSelectionAsTemplate() {
    return false;
}

void DrawPlantGrowthBar(HDC, int16_t) {}
// The library bar lists no cabinets yet, so no style is ever chosen.
int16_t ChosenCabinetStyle() {
    return 0;
}
int LibraryListState() {
    return g_libraryBarMode;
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
void SetLibraryBarMode(int16_t mode) {
    g_libraryBarMode = mode;
}
void SetObjectRowChoice(int16_t) {}
