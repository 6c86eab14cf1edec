// What the library column's entries do with the mouse besides selecting: a colour, paint,
// library texture, custom material or light effect is dragged (or, with Tappel placement on,
// placed click after click) onto a face of the 3D view; a library object is dragged into the
// design and arrives as one group at the drop point.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace workshop {

struct LibraryEntryItem;
struct SurfaceItem;

// Hands a library entry's WM_LBUTTONDOWN, WM_MOUSEMOVE or WM_LBUTTONUP to its placing. True when
// the message belonged to a placing (a drag or a Tappel run).
bool PlaceFromLibraryEntry(HWND entry, UINT message);

// The item a library entry of `mode` applies to a face; false for modes that apply none or a
// custom material whose name would leave the custom textures folder.
bool LibrarySurfaceItem(const LibraryEntryItem& entry, int16_t mode, SurfaceItem* item);

// True while a library entry is being dragged: the library bar ignores right presses then.
bool LibrarySwallowClick();

// The status line while the pointer rests on a library entry of `mode` and no drag runs: what the
// entry holds, shown once until the pointer leaves it. False when the status line is left as it is
// (a paint without its catalog file or number, or one the catalog has no name for).
bool LibraryEntryHoverText(const LibraryEntryItem& entry, int16_t mode, char* out, size_t size);
// The library column forgets the entry last described when the pointer crosses the column itself.
void ForgetLibraryHover();

// Whether a name relative to one of the library's folders stays inside it: not empty, no drive,
// not rooted, no ".." step, and longer than an extension of `extensionLength` characters it may
// have replaced.
bool IsNameInsideFolder(const char* name, size_t extensionLength);

// Reads a library object file into the current design as one new group whose origin lands on the
// design point (x, y, z) of the drawing plane, rounded to whole units; nothing stays selected and
// the undo step "Insert Object" is stored. False when the file cannot be read.
bool InsertLibraryObjectAt(const char* objectPath, const char* infoPath, const float point[3]);

} // namespace workshop
