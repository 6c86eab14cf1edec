// The texts an object is filed into a library under: which names a library file may take, and the
// rings of recently given names, descriptions and keywords the save dialogs offer again.
#pragma once
#include <cstddef>

namespace workshop {

struct DesignSettings;

// The characters no object or category name may hold, in the order the dialogs list them.
extern const char kForbiddenNameCharacters[];

// Whether `name` may name a library object or category file in `folder` (a full path): no
// forbidden character, none of the catalog's own characters ('=', '[', ']', ';'), not empty, not
// "Done", no device name, no trailing blank or dot, and the folder, name and extension within
// MAX_PATH.
bool IsLibraryNameAllowed(const char* name, const char* folder);

// The workshop-wide keyword text of the object saves (255 characters at most).
char* LibraryKeywordText();

// Files `text` into ring `ring` (0 names, 1 descriptions, 2 keywords) unless a slot holds it
// already (case counts; an empty text matches an empty slot).
void RememberSaveText(int ring, const char* text);
// Files the design's object name and description and the keyword text.
void RememberSaveTexts(const DesignSettings* settings);

} // namespace workshop
