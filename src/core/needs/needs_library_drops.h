// What the library bar's entries ask of the 3D view: colours and materials taken onto its surfaces
// or onto palette entries, and the 3D records of objects a placement put in (view3d module).
#pragma once
#include <windows.h>

#include <cstdint>

// A colour or material of the library bar taken onto the 3D view or a palette entry (bar modes 1,
// 2, 7, 8, 9, 11, 15, 16, 17, 28). `item` is, by the bar mode, the colour (COLORREF), the library
// id or the LibraryEntry record. DragSurfaceEntry gets every move, press and release of the entry
// window; TappelApplySurfaceEntry gets the press and applies the item at every left click in the
// 3D view until a right click or ESC, returning when the placement ends.
void DragSurfaceEntry(intptr_t item, HWND entry, UINT message, LPARAM lParam);
void TappelApplySurfaceEntry(intptr_t item, HWND entry, UINT message, LPARAM lParam);

// An entry of the palette bar taken onto the 3D view: DragPaletteEntry gets the entry window's
// moves, press and release (hover text, the drag and the drop, which makes the surface under the
// point refer to the entry: one undo step); RepeatApplyPaletteEntry gets a press with Tappel
// placement on and applies the entry at every left click in the 3D view until a right click or
// ESC, storing one undo step for the series. PaletteEntryDragRunning is true from the press of a
// drag to its release.
void DragPaletteEntry(HWND entryWindow, UINT message);
void RepeatApplyPaletteEntry(HWND entryWindow);
bool PaletteEntryDragRunning();

// Drops and rebuilds the flagged members (Needs3DRebuild) of every group of the current floor,
// each group's walk ending at its first member that is not flagged: the 3D records of the objects
// a placement put in. While the 3D view is hidden the scene is only marked stale.
void RefreshFlaggedGroupMembers3D();
