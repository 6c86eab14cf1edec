// Texture pictures and information files: where the library says they are, else in the user's
// own content folder, and for pictures the stand-by picture of the library.
#include "content/textures/texture_files.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "content/textures/texture_paths.h"
#include "core/app/app_state.h"
#include "core/win32/bitmap_files.h"
#include "io/content_files.h"

namespace {

bool StandByPicturePath(char* out, size_t size) {
    const char* shared = LibraryRootFolder();
    if (!shared) {
        return false;
    }
    const int n = snprintf(out, size, "%s%s%s", shared, kCustomTextureFolder, kStandByTextureName);
    // snprintf returns the length the whole path needs, so a result of `size` or more means the
    // path was cut.
    return n > 0 && (size_t)n < size;
}

bool FoldersKnown() {
    return g_App.documentsFolder && LibraryRootFolder();
}

} // namespace

// A false answer can still come with a changed `path`, since the stand-by picture is put there
// without testing that it opens.
bool FindContentFile(char* path, size_t size, bool tryContent, bool useStandBy) {
    if (!path || !path[0] || size == 0 || !FoldersKnown()) {
        return false;
    }
    if (FileIsUsable(path)) {
        return true;
    }
    // Built apart from `path`, which stays intact until a replacement is known to fit: 40
    // characters need a `size` of at least 41 for the terminator.
    char candidate[MAX_PATH];
    // When no content-folder path can be formed, the search ends before the stand-by step.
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
    // A path without a file name gives null, not the stand-by picture.
    const char* name = FileNamePart(path);
    if (!name || !name[0]) {
        return nullptr;
    }
    // Here a failed ContentCopyPath goes on to the stand-by picture, unlike in FindContentFile.
    if (ContentCopyPath(path, chosen, sizeof chosen) && FileIsUsable(chosen)) {
        return LoadDibSectionAnsi(chosen);
    }
    if (!StandByPicturePath(chosen, sizeof chosen)) {
        return nullptr;
    }
    return LoadDibSectionAnsi(chosen);
}
