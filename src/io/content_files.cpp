// Where texture and content files are looked for: where the design says they are, else in the
// user's own content folder.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "io/content_files.h"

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

} // namespace

void ResolveContentFile(char* path, size_t size) {
    if (!path || !path[0] || size == 0 || !g_App.documentsFolder || FileIsUsable(path)) {
        return;
    }
    const char* slash = strrchr(path, '\\');
    const char* name = slash ? slash + 1 : path;
    char candidate[MAX_PATH];
    int n = snprintf(candidate, sizeof candidate, "%s\\Content\\%s", g_App.documentsFolder, name);
    if (n > 0 && n < (int)sizeof candidate && (size_t)n < size && FileIsUsable(candidate)) {
        memcpy(path, candidate, (size_t)n + 1);
    }
}
