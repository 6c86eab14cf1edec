// Small helpers of file handling: the file-name part of a path, and an integer written into an
// INI file.
#pragma once
#include <cstddef>

// Writes into `out` (of `size` bytes, always terminated) the part of `path` after its last
// backslash; when the path has no backslash after its first character, the whole path. A path
// ending in a backslash gives an empty name. Nothing when an argument is null or `size` is 0.
void FileNameFromPath(const char* path, char* out, size_t size);

// Writes `value` as a decimal integer under `section` and `key` of the INI file `file`; returns
// what the platform's profile write returned, or 0 without writing when an argument is null.
int WriteIniInt(const char* section, const char* key, int value, const char* file);
