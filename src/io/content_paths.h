// Which content files a design or exchange file may name. Both readers apply the same rule, so a
// file refused by one is refused by the other: a stored path is followed on this machine only,
// never to a network share or up a chain of ".." folders the file made up.
#pragma once
#include <cstddef>

// True for a path a file may name for a picture or a custom plant: not empty, not a network path,
// no ".." part. Any other path is left out of the object read (it keeps no path).
bool IsAcceptedContentPath(const char* path);

// The custom-plant name rule: an absolute name (a drive letter or two leading backslashes) keeps
// only what follows its last "CustomPlants\"; other names stay as they are. Copies the result into
// `out` (cut to `outSize` - 1 bytes).
void StripCustomPlantsFolder(const char* name, char* out, size_t outSize);

// True for a path that starts with two separators (a network path).
bool IsNetworkPath(const char* path);

// True for a name that stays inside the folder it is meant for: not absolute, not a network
// path, no ".." part.
bool IsNameInsideFolder(const char* name);

// Joins a library folder and a name that a library file or folder listing gives (a catalog's
// Directory value, a current folder, an item's file name): "folder\name", only when the name stays
// inside the folder (IsNameInsideFolder) and the whole fits in `size` bytes. False, with `out`
// empty, for any other name; every reader of library files skips such a name.
bool JoinLibraryPath(const char* folder, const char* name, char* out, size_t size);

// True when a part of the path (the text between separators) is "..".
bool HasParentFolderPart(const char* path);
