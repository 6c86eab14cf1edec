// What a library entry hands its presses to: a colour or material taken onto a 3D surface or a
// palette entry, an object, plant, symbol or template taken into the plan, by dragging or by
// Tappel placement (one item placed at every click until a right click); and the dialogs an
// entry's menu opens to edit the item's details.
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignSettings;
struct LibraryEntry;

// `item` is, by the bar mode, the colour (COLORREF), the library id or the entry's record. The
// drags get every move, press and release of the entry window; the Tappel operations get the
// press and return when the placement ends.
void DragSurfaceEntry(intptr_t item, HWND entry, UINT message, LPARAM lParam);
void TappelApplySurfaceEntry(intptr_t item, HWND entry, UINT message, LPARAM lParam);
void DragObjectEntry(LibraryEntry* record, HWND entry, UINT message, LPARAM lParam);
void TappelPlaceObjectEntry(LibraryEntry* record, HWND entry, UINT message, LPARAM lParam);
// True from the press on a colour or material entry until its release.
bool SurfaceDragRunning();

// The information dialog of a custom material or accessory (its .QTI file); true when the
// texture's information (its size) changed.
bool ShowLibraryItemInfo(HWND owner, DesignSettings* settings, const char* infoPath);
// The plant details dialog for a library plant (`plantId`, its information file `plantPath`) or a
// custom plant (id -1); true when the details were saved.
bool ShowPlantDetails(HWND owner, DesignSettings* settings, const char* plantPath, int32_t plantId);
// Every plant of the design with the library id (or, for -1, made from the custom plant file)
// takes its details from its file again.
void RefreshPlantObjects(int32_t plantId, const char* fileName);
// The paint chooser of the paint catalogs.
void ShowPaintChooser(DesignSettings* settings);
