/*
 * Makes, fills, reads and removes the files and folders that tests work with, through the ANSI
 * Windows calls and C file functions, and finds the folders they share. A folder from
 * MakeTempFolder belongs to the caller, who hands it to RemoveFolderTree when done.
 */
#include "support/test_files.h"

#include <windows.h>
#include <shlobj.h>

#include <cstdio>
#include <cstring>

std::string TestProgramFolder() {
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, sizeof path);
    char* slash = strrchr(path, '\\');
    // Cuts the path at its last backslash: C:\build\tests.exe becomes C:\build.
    if (slash) {
        *slash = '\0';
    }
    return path;
}

std::string MakeTempFolder(const char* prefix) {
    char base[MAX_PATH] = "";
    GetTempPathA(sizeof base, base);
    static unsigned counter = 0;
    // The process number keeps test programs that run side by side apart, and the counter keeps
    // the folders of one program apart. A name already taken, such as a folder left by an earlier
    // run, makes CreateDirectoryA fail, and the next number is tried.
    for (;;) {
        char folder[MAX_PATH];
        snprintf(folder, sizeof folder, "%s%s_%lu_%u", base, prefix, GetCurrentProcessId(), ++counter);
        if (CreateDirectoryA(folder, nullptr)) {
            return folder;
        }
    }
}

void RemoveFolderTree(const std::string& folder) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            // Following these two entries would lead back into the same folder or up into its
            // parent.
            if (name == "." || name == "..") {
                continue;
            }
            std::string path = folder + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveFolderTree(path);
            } else {
                // Windows refuses to delete a read-only file, so its attributes are cleared first.
                SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(path.c_str());
            }
        } while (FindNextFileA(search, &found));
        // An open search can keep the folder from being removed, so it is closed before
        // RemoveDirectoryA, which takes only an empty folder.
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
}

bool WriteFileBytes(const std::string& path, const void* data, size_t size) {
    FILE* file = fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    bool ok = fwrite(data, 1, size, file) == size;
    // The file is closed even after a short write, and fclose must succeed too because it writes
    // out what is still buffered.
    return fclose(file) == 0 && ok;
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
    return WriteFileBytes(path, bytes.data(), bytes.size());
}

// A missing file and an empty one give the same result, so a test that must tell them apart needs
// another check.
std::string ReadFileBytes(const std::string& path) {
    std::string bytes;
    FILE* file = fopen(path.c_str(), "rb");
    if (!file) {
        return bytes;
    }
    char chunk[4096];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, file)) > 0) {
        bytes.append(chunk, n);
    }
    fclose(file);
    return bytes;
}

std::vector<std::string> FilesInFolder(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            names.push_back(found.cFileName);
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

std::string CheckedDesignsFolder() {
    char folder[MAX_PATH] = "";
    const DWORD length = GetEnvironmentVariableA("DOMIVO_CHECKED_DESIGNS", folder, sizeof folder);
    // The call returns 0 for an unset variable and the size it needs when the buffer is too small;
    // both count as no folder.
    if (length == 0 || length >= sizeof folder) {
        return "";
    }
    // CTest makes the folder; a run that set the variable by hand may not have.
    CreateDirectoryA(folder, nullptr);
    return folder;
}

std::string InstalledSharedFolder() {
    char path[MAX_PATH] = "";
    SHGetFolderPathA(nullptr, CSIDL_COMMON_APPDATA, nullptr, 0, path);
    return std::string(path) + "\\Quarn Software\\Domivo 15.0";
}
