// Taking a colour, paint, material, palette entry or light effect from an entry window of the
// palette bar or the library column onto the design's 3D view: by a drag that ends on the design
// surface (one undo step per drop), or by Tappel placement, a run in which every left click on
// the surface applies the item until a right click or Escape (one undo step per run). A drag and a
// run hold the mouse capture; the marker square follows the cursor on the frame.
#pragma once
#include <windows.h>

#include <cstdint>

namespace workshop {

enum class DropKind { Colour, Paint, Texture, CustomTexture, PaletteEntry, Effect };

// What a drop applies. `value`: the texture id, palette reference or effect number; `colour` the
// colour of a colour or paint (red in the lowest byte) and `paintNumber` a paint's catalog number;
// `fileName` a custom texture's name relative to the custom textures folder.
struct SurfaceItem {
    DropKind kind;
    int32_t value;
    COLORREF colour;
    int16_t paintNumber;
    const char* fileName;
    const char* dropCaption;     // the undo step of one drop
    const char* tappelCaption;   // the undo step of a Tappel run
    bool fromLibrary = false;    // a library entry's (else a palette entry's) refusals
};

// Applies the item at the surface's logical point by the current apply mode; true when a face
// took it (MeshesStale is then set, but for effects).
bool ApplyItemAt(const SurfaceItem& item, int x, int y);

// The checks a press makes before a drag or a run: a design with its 3D view (otherwise
// `noDesignText`), and a rendering style that draws faces (otherwise the wire-frame message; the
// library's items refuse the outline style too). The messages show only when `press` is set.
// False when the press must do nothing.
bool SurfaceDropsAllowed(bool press, const char* noDesignText, bool fromLibrary);

// The design surface a screen point lies on (the surface or a window inside it, such as the 3D
// view), when it is the active design window's; null elsewhere.
HWND DropSurfaceAt(POINT screen);

// Applies the item at a screen point over the active design surface and records its undo step
// with `caption`; true when something was applied. The surface is invalidated either way when it
// was hit. `entry` is the window the item came from.
bool DropItemAtScreenPoint(const SurfaceItem& item, POINT screen, const char* caption, HWND entry = nullptr);

// Called before a palette entry is applied, with the middle of its window and the drop point (both
// on the screen) and a 10 x 10 rectangle at 0, 0: the place for an animation of the entry flying
// to the surface. It animates nothing.
void AnimateZoomRect(int fromX, int fromY, int toX, int toY, const RECT& rect);

// An entry window's drag: WM_LBUTTONDOWN starts it (capture, black marker), WM_MOUSEMOVE moves
// the marker, WM_LBUTTONUP drops the item where the cursor is. Other messages do nothing.
void DragItemToSurface(HWND entry, UINT message, const SurfaceItem& item);
// True from the press that starts a drag until its release.
bool SurfaceDragInProgress();

// Tappel placement of the item, started by a press on `entry`; returns when the run ends (a right
// press, Escape, or a quit, which is left in the queue). Paints, timers and the program's
// registered messages keep being dispatched during the run; other input is dropped. Returns the
// number of clicks that applied the item.
int RunTappelApplication(HWND entry, const SurfaceItem& item);

} // namespace workshop
