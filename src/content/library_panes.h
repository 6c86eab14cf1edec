// What the frame asks of the library panes (content pane, library bar, navigation bar).
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>

// The content list: ShowContentList, PositionFloatingPanel, LayoutLibraryPanel,
// CollapseContentList, OpenContentRow, SelectContentRow, SetObjectRowChoice.
#include "content/content_list.h"

// The navigation pane: ShowLibraryBrowser, LibraryNavigationTextRows.
#include "content/library_navigation.h"
// The listers of the library bar (content/library_bar.cpp): each relists the whole bar for its
// bar mode (the caller sets the mode and the library category first). A folder lister lists the
// current folder of its library, in the order the file system gives the files, one entry per file
// at y = -1 + 93 k; the bar's scroll range follows and the mode's saved position is applied,
// clamped to the range. Nothing without the library root or the bar; without a design and its
// plan view the bar is left empty (and hidden when it was shown).
void PopulateObjectEntries();        // objects (.VXQ, then .QOB) of the objects library
void PopulateTemplateEntries();      // templates (.QTF)
void PopulateMaterialEntries();      // the user's materials (their .QTI files)
void PopulateSymbolEntries();        // 2D symbols (.QSY)
void PopulateAccessoryEntries();     // accessories (.QTX)
void PopulateCustomMaterialEntries();  // custom materials (.QTX with their .QTI)
void PopulateWindowDoorEntries();    // window or door templates, by the current library category
void ListPaintCategory();           // the paints of the current paint category (content/paint_catalogs.cpp)
void PopulateIdRangeEntries();       // colours, library materials and plants, trim textures, the ramp
void PopulatePlantTextureEntries();  // custom plants (.QTX with their .QTI), filtered
void PopulateTrimEntries();          // trims (.QTF)
// The file of the entry selected in the library bar: its information file (a material's .QTI),
// else its item file; false, with an empty path, when none is selected.
bool GetSelectedLibraryEntryPath(char* path, size_t size);
// Saves the selection as a template of the library (asking its name and folder); true when saved.
bool SaveSelectionAsTemplate();
// The library list state, the bar mode SetLibraryBarMode last set (core/library_bar_state.h; 0
// none), and the reset of the bar's saved list positions when the frame is resized.
int LibraryListState();
void ResetLibraryListPositions();
// What the library bar lists (0 with the properties page): the bar mode, whose remembered entry
// becomes the selected one.
void SetLibraryBarMode(int16_t mode);
