// The library organizer stands in until it is built (see PENDING.md): it opens nothing, so the
// library's folders stay as they are.
#include "content/library_organizer.h"

void OpenLibraryOrganizer(DesignSettings*) {}
