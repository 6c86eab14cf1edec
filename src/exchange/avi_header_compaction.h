// Tidying the movie list of a freshly written AVI file.
#pragma once

// The writer leaves an empty filler chunk between the header list and the movie list, which keeps
// the movie list's header apart from its first frame. This folds the filler into a padding chunk
// right after the header list, moves the movie list's header up against its first chunk and
// makes the index offsets count from the movie list's type field again (its first chunk at 4).
// A file whose chunk after the header list is not empty, or that cannot be opened for reading and
// writing, is left as it is.
void CompactAviMoviHeader(const char* path);
