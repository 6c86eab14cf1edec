// Where texture and content files are looked for: where the design says they are, else in the
// user's own content folder, and for pictures the stand-by picture of the library.
#include "view3d/texture_files.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "core/bitmap_files.h"
#include "core/needs_scene.h"
#include "view3d/texture_paths.h"

namespace {

// A file is usable when it exists and can be opened for reading.
bool FileIsUsable(const char* path) {
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    CloseHandle(file);
    return true;
}

// The copy of the path's file name in the documents folder's "Content" folder into `out`; false
// when the path has no name part, the folder is unknown or the result does not fit.
bool ContentCopyPath(const char* path, char* out, size_t size) {
    const char* name = FileNamePart(path);
    if (!name || !name[0] || !g_App.documentsFolder) {
        return false;
    }
    const int n = snprintf(out, size, "%s\\Content\\%s", g_App.documentsFolder, name);
    return n > 0 && (size_t)n < size;
}

bool StandByPicturePath(char* out, size_t size) {
    const char* shared = LibraryRootFolder();
    if (!shared) {
        return false;
    }
    const int n = snprintf(out, size, "%s%s%s", shared, kCustomTextureFolder, kStandByTextureName);
    return n > 0 && (size_t)n < size;
}

bool FoldersKnown() {
    return g_App.documentsFolder && LibraryRootFolder();
}

} // namespace

const char* FileNamePart(const char* path) {
    if (!path || !path[0]) {
        return nullptr;
    }
    const char* slash = strrchr(path, '\\');
    return slash ? slash + 1 : path;
}

void ResolveContentFile(char* path, size_t size) {
    if (!path || !path[0] || size == 0 || !g_App.documentsFolder || FileIsUsable(path)) {
        return;
    }
    char candidate[MAX_PATH];
    if (ContentCopyPath(path, candidate, sizeof candidate) && strlen(candidate) < size && FileIsUsable(candidate)) {
        strcpy(path, candidate);
    }
}

bool FindContentFile(char* path, size_t size, bool tryContent, bool useStandBy) {
    if (!path || !path[0] || size == 0 || !FoldersKnown()) {
        return false;
    }
    if (FileIsUsable(path)) {
        return true;
    }
    char candidate[MAX_PATH];
    if (!ContentCopyPath(path, candidate, sizeof candidate)) {
        return false;
    }
    if (tryContent && strlen(candidate) < size && FileIsUsable(candidate)) {
        strcpy(path, candidate);
        return true;
    }
    if (useStandBy && StandByPicturePath(candidate, sizeof candidate) && strlen(candidate) < size) {
        strcpy(path, candidate);
    }
    return false;
}

TextureImage* LoadTextureFile(const char* path) {
    if (!path || !path[0] || !FoldersKnown()) {
        return nullptr;
    }
    char chosen[MAX_PATH];
    if (FileIsUsable(path)) {
        return LoadDibSectionAnsi(path);
    }
    const char* name = FileNamePart(path);
    if (!name || !name[0]) {
        return nullptr;
    }
    if (ContentCopyPath(path, chosen, sizeof chosen) && FileIsUsable(chosen)) {
        return LoadDibSectionAnsi(chosen);
    }
    if (!StandByPicturePath(chosen, sizeof chosen)) {
        return nullptr;
    }
    return LoadDibSectionAnsi(chosen);
}
