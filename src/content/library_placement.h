// What a library entry hands its presses to: a colour or material taken onto a 3D surface or a
// palette entry, an object, plant, symbol or template taken into the plan, by dragging or by
// Tappel placement (one item placed at every click until a right click or ESC); and the dialogs
// an entry's menu opens to edit the item's details.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>

struct DesignSettings;
struct LibraryEntry;

// The object drags get every move, press and release of the entry window; Tappel placement gets
// the press and returns when the placement ends. The colour and material drags, whose targets
// belong to the 3D view, are core/needs/needs_library_drops.h's DragSurfaceEntry and
// TappelApplySurfaceEntry.
void DragObjectEntry(LibraryEntry* record, HWND entry, UINT message, LPARAM lParam);
void TappelPlaceObjectEntry(LibraryEntry* record, HWND entry, UINT message, LPARAM lParam);
// The window under the cursor, where a release or a Tappel click lands; a program cursor, set
// only when it could be loaded.
HWND WindowUnderCursor();
void SetCursorIfLoaded(HCURSOR cursor);
// Tappel placement polls the queue without dispatching. It starts with the mouse held by the entry
// window and the green marker following the cursor until the press that armed it is let go;
// NextTappelClick then takes the next left or right press, left double-click or key press from the
// queue. While none waits the marker follows the cursor, `whileWaiting` runs and the views' paints
// are let through. A close of the frame waiting in the queue (its close button, Alt+F4, WM_CLOSE,
// a quit) ends the placement: false, and the close is left there for the frame.
void StartTappelMarker(HWND entry);
bool NextTappelClick(MSG* msg, const std::function<void()>& whileWaiting = nullptr);
// True from the press on a colour or material entry until its release.
bool SurfaceDragRunning();

// The drag marker: a 44-pixel square with a cross, drawn XOR on the frame's window DC around the
// cursor (black in a drag, green in Tappel placement). MoveDragMarker erases the marker where it
// was and draws it at the cursor; ShowDragMarker draws it at the cursor and EraseDragMarker takes
// it off, each keeping g_App's marker state. Nothing without the frame.
constexpr COLORREF kDragMarkerPen = RGB(0, 0, 0);
constexpr COLORREF kTappelMarkerPen = RGB(0, 128, 0);
void DrawDragMarker(HDC dc, const RECT& rect, COLORREF pen);
RECT DragMarkerRectAt(POINT screen);
void ShowDragMarker(COLORREF pen);
void MoveDragMarker(COLORREF pen);
void EraseDragMarker(COLORREF pen);

// Where a drop lands. The snapped point (a, h, c) gives the plan point and the depth the plan
// does not show by the plan projection (2 top view of x and y, 1 and 3 the other axis pairs); an
// item is first moved by the depth along that axis with `depthProjection` in force, then by
// `planMove`, so that its own origin ends on the point.
struct DropMoves {
    int32_t planX, planY;
    float depth;
    int16_t depthProjection;
    float depthMove[3];
    float planMove[3];
};
DropMoves DropMovesFor(int16_t projection, float a, float h, float c);
// The moves of a drop at the cursor, snapped as the plan tools snap; false when the point lies
// outside the design's plan area (the moves are filled all the same).
bool SnapDropAtCursor(DropMoves* moves);

// The placement of a drag's drop once its point is known: the item is read or created into the
// active floor, moved there, aligned to the grid (but a template), stood on what lies under it,
// named from its information file, and stored as one undo step ("Insert Object", "Insert Plant",
// "Insert Symbol", "Insert Template"). Nothing without a design or an item file (but for a
// library plant); an object file that fails to read stores nothing.
void PlaceEntryAt(const LibraryEntry& entry, HWND entryWindow, int16_t mode, const DropMoves& moves);

// The plant a drop of library plant `libraryId` creates: Shift and Ctrl held together turn the
// first plants of the library (7000 to 7013) into their counterparts 461 further on.
int32_t DroppedPlantId(int32_t libraryId, bool shiftAndCtrl);

// Tests hold keys down: the reader answers whether a virtual key is down (null: the system's).
using PlacementKeyReader = bool (*)(int virtualKey);
void SetPlacementKeyReader(PlacementKeyReader reader);

// The hover text of an entry of `mode` into g_App.entryHoverText, shown on the status bar: only
// when the entry differs from the one last hovered, so moving within one entry reads no file.
// A mode without a hover text gives the help line back.
void ShowEntryHoverText(int16_t mode, const LibraryEntry* record, intptr_t item);
// The text alone, for the mode and item (a colour, an id or the entry record by mode); empty
// when the mode has none.
void ComposeEntryHoverText(int16_t mode, const LibraryEntry* record, intptr_t item, char* out, size_t size);

// The information dialog of a custom material or accessory (its .QTI file); true when the
// texture's information (its size) changed.
bool ShowLibraryItemInfo(HWND owner, DesignSettings* settings, const char* infoPath);
// The Paint Chooser over the frame on the current paint category (content/paint_chooser.cpp); on OK
// the library pane lists the chosen category with the chosen paint selected and scrolled into
// view. 1 for OK, 0 otherwise (at once without settings).
int ShowPaintChooser(DesignSettings* settings);
