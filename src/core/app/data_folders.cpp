// Program folder, data folders and the help file path, fixed once at start-up.
#include "core/app/data_folders.h"

#include <windows.h>
#include <shlwapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/app/app_state.h"

namespace {

using GetFolderPathFn = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPSTR);

void CreateFolderIfMissing(const char* path) {
    if (!PathIsDirectoryA(path)) {
        CreateDirectoryA(path, nullptr);
    }
}

// Creates each level below the shell folder ("Quarn Software", then the product folder).
void CreateProductFolders(const char* shellFolder) {
    char path[MAX_PATH];
    lstrcpynA(path, shellFolder, MAX_PATH);
    if (PathAppendA(path, "Quarn Software")) {
        CreateFolderIfMissing(path);
        if (PathAppendA(path, g_App.productFolderName)) {
            CreateFolderIfMissing(path);
        }
    }
}

void CreateSubFolder(const char* folder, const char* name) {
    char path[MAX_PATH];
    lstrcpynA(path, folder, MAX_PATH);
    if (PathAppendA(path, name)) {
        CreateFolderIfMissing(path);
    }
}

// The folder of one code with the product's sub-folders appended, in a new 260-byte text; null
// when the shell cannot name it or memory is exhausted. With `create` each level is made. The
// texts live as long as the process, so they come from the C heap, not the design allocator.
char* FindProductFolder(int code, bool create) {
    char* folder = static_cast<char*>(calloc(1, MAX_PATH));
    if (!folder) {
        return nullptr;
    }
    AskShellFolder(code, folder);
    if (folder[0] == '\0') {
        free(folder);
        return nullptr;
    }
    char shellFolder[MAX_PATH];
    lstrcpynA(shellFolder, folder, MAX_PATH);
    if (!PathAppendA(folder, "Quarn Software") || !PathAppendA(folder, g_App.productFolderName)) {
        free(folder);
        return nullptr;
    }
    if (create) {
        CreateProductFolders(shellFolder);
    }
    return folder;
}

} // namespace

void AskShellFolder(int code, char* out) {
    out[0] = '\0';
    HMODULE library = LoadLibraryA("SHFOLDER.DLL");
    if (!library) {
        return;
    }
    auto getFolderPath = reinterpret_cast<GetFolderPathFn>(
        reinterpret_cast<void*>(GetProcAddress(library, "SHGetFolderPathA")));
    if (getFolderPath && FAILED(getFolderPath(nullptr, code, nullptr, 0, out))) {
        out[0] = '\0';
    }
    FreeLibrary(library);
}

bool StripQuotes(const char* source, char* dest, size_t destSize) {
    if (!dest || destSize == 0) {
        return false;
    }
    if (!source) {
        dest[0] = '\0';
        return true;
    }
    size_t length = strlen(source);
    size_t start = (length > 0 && source[0] == '"') ? 1 : 0;
    size_t end = length;   // one past the last character kept
    if (length > start && source[length - 1] == '"') {
        end = length - 1;
    }
    size_t count = end > start ? end - start : 0;
    const bool whole = count <= destSize - 1;
    if (!whole) {
        count = destSize - 1;
    }
    memmove(dest, source + start, count);
    dest[count] = '\0';
    return whole;
}

void SetProgramDirectoryFrom(const char* commandLine) {
    if (!commandLine) {
        return;
    }
    // A command line longer than the buffer could cut the program path short and make some
    // other folder current: refuse it instead.
    char text[256];
    if (strlen(commandLine) >= sizeof text) {
        return;
    }
    strcpy(text, commandLine);
    char* open = strchr(text, '"');
    if (!open) {
        return;
    }
    char* close = strchr(open + 1, '"');
    if (!close) {
        return;
    }
    close[1] = '\0';
    char path[256];
    StripQuotes(open, path, sizeof path);
    char* lastSlash = strrchr(path, '\\');
    if (lastSlash) {
        *lastSlash = '\0';
    }
    SetCurrentDirectoryA(path);
}

void SetProgramDirectoryFromCommandLine() {
    SetProgramDirectoryFrom(GetCommandLineA());
}

void CreateUserDataFolders() {
    char* folder = FindProductFolder(kUserDataFolderCode, true);
    g_App.userDataFolder = folder;
    if (folder) {
        CreateSubFolder(folder, "Undo");
        CreateSubFolder(folder, "Recovery");
    }
}

void GetCommonDataFolder() {
    g_App.sharedDataFolder = FindProductFolder(kSharedDataFolderCode, false);
}

void CreateDocumentsContentFolder() {
    char* folder = FindProductFolder(kDocumentsFolderCode, true);
    g_App.documentsFolder = folder;
    if (folder) {
        CreateSubFolder(folder, "Content");
    }
}

void GetHelpFilePath(char* out, size_t size) {
    if (!out || size == 0) {
        return;
    }
    snprintf(out, size, "%s%s", g_App.programFolder ? g_App.programFolder : "", g_App.helpFileName);
}
