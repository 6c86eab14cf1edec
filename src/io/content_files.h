// Where texture and content files are looked for: where the design says they are, else in the
// user's own content folder.
#pragma once
#include <cstddef>

// When the file at `path` cannot be opened, rewrites `path` (a buffer of `size` bytes) to the copy
// of the same file name in the user's content folder when that copy can be; otherwise leaves it.
void ResolveContentFile(char* path, size_t size);
