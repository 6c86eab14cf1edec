// The file-name part of a path and integers in INI files.
#include "io/file_names.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

void FileNameFromPath(const char* path, char* out, size_t size) {
    if (!path || !out || size == 0) {
        return;
    }
    out[0] = '\0';
    // A backslash in the first place is part of the name, not a folder before it.
    const char* slash = strrchr(path, '\\');
    const char* name = slash && slash > path ? slash + 1 : path;
    lstrcpynA(out, name, (int)(size < 0x7FFFFFFF ? size : 0x7FFFFFFF));
}

int WriteIniInt(const char* section, const char* key, int value, const char* file) {
    if (!section || !key || !file) {
        return 0;
    }
    char text[16];
    snprintf(text, sizeof text, "%d", value);
    return WritePrivateProfileStringA(section, key, text, file);
}
