// Where texture and content files are looked for: where the design says they are, else in the
// user's own content folder.
#include "io/content_files.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/app/app_state.h"

// Finds a readable file for a stored path, falling back to a copy with the same name under the
// documents folder. ResolveContentFile probes the given path first, has ContentCopyPath build the
// fallback and probes that as well, so the caller's buffer changes only once a readable copy is
// known.
bool FileIsUsable(const char* path) {
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    CloseHandle(file);
    return true;
}

const char* FileNamePart(const char* path) {
    if (!path || !path[0]) {
        return nullptr;
    }
    const char* slash = strrchr(path, '\\');
    return slash ? slash + 1 : path;
}

bool ContentCopyPath(const char* path, char* out, size_t size) {
    const char* name = FileNamePart(path);
    if (!name || !name[0] || !g_App.documentsFolder) {
        return false;
    }
    const int n = snprintf(out, size, "%s\\Content\\%s", g_App.documentsFolder, name);
    // snprintf returns the length it needed, so n equal to size already means the last character
    // was cut.
    return n > 0 && (size_t)n < size;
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
