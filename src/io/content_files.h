// Where texture and content files are looked for: where the design says they are, else in the
// user's own content folder.
#pragma once
#include <cstddef>

// True when the file at `path` exists and can be opened for reading.
bool FileIsUsable(const char* path);

// The file name part of a path: the text after the last backslash, the whole path when it has
// none; null for a null or empty path. Lends a pointer into `path`.
const char* FileNamePart(const char* path);

// The copy of the path's file name in the documents folder's "Content" folder into `out`; false
// when the path has no name part, the folder is unknown or the result does not fit.
bool ContentCopyPath(const char* path, char* out, size_t size);

// When the file at `path` cannot be opened, rewrites `path` (a buffer of `size` bytes) to the copy
// of the same file name in the user's content folder when that copy can be; otherwise leaves it.
void ResolveContentFile(char* path, size_t size);
