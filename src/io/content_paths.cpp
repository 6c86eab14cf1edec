// Which content files a design or exchange file may name.
#include "io/content_paths.h"

#include <cstdio>
#include <cstring>

// Tests and builds paths from their characters alone, without asking the disk whether anything
// exists. HasParentFolderPart is the check shared by both rules: IsAcceptedContentPath takes whole
// paths, drive letter included, while IsNameInsideFolder takes relative names only and guards
// JoinLibraryPath.
bool IsAcceptedContentPath(const char* path) {
    return path && path[0] && !IsNetworkPath(path) && !HasParentFolderPart(path);
}

bool HasParentFolderPart(const char* path) {
    const char* part = path;
    for (const char* p = path;; p++) {
        // The terminator counts as a separator, so a trailing ".." is tested too: "a\.." is caught
        // at its end, while "a..b" and "..." pass because no part is exactly two dots.
        if (*p == '\\' || *p == '/' || *p == '\0') {
            if (p - part == 2 && part[0] == '.' && part[1] == '.') {
                return true;
            }
            if (*p == '\0') {
                return false;
            }
            part = p + 1;
        }
    }
}

void StripCustomPlantsFolder(const char* name, char* out, size_t outSize) {
    if (!out || outSize == 0) {
        return;
    }
    out[0] = '\0';
    if (!name) {
        return;
    }
    const char* kept = name;
    bool absolute = (name[0] && name[1] == ':') || (name[0] == '\\' && name[1] == '\\');
    if (absolute) {
        static const char kFolder[] = "CustomPlants\\";
        const size_t folderLength = sizeof kFolder - 1;
        for (const char* p = name; *p; p++) {
            // The scan goes on after a match so that the last folder wins:
            // "C:\CustomPlants\old\customplants\oak.bmp" keeps "oak.bmp".
            if (_strnicmp(p, kFolder, folderLength) == 0) {
                kept = p + folderLength;
            }
        }
    }
    snprintf(out, outSize, "%s", kept);
}

bool IsNameInsideFolder(const char* name) {
    if (!name || !name[0]) {
        return false;
    }
    return name[0] != '\\' && name[0] != '/' && name[1] != ':' && !HasParentFolderPart(name);
}

bool IsNetworkPath(const char* path) {
    return (path[0] == '\\' || path[0] == '/') && (path[1] == '\\' || path[1] == '/');
}

bool JoinLibraryPath(const char* folder, const char* name, char* out, size_t size) {
    if (!out || size == 0) {
        return false;
    }
    out[0] = '\0';
    if (!folder || !IsNameInsideFolder(name)) {
        return false;
    }
    const int n = snprintf(out, size, "%s\\%s", folder, name);
    if (n < 0 || (size_t)n >= size) {
        out[0] = '\0';
        return false;
    }
    return true;
}
