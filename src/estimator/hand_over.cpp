// The hand-over with the design program.
#include "estimator/hand_over.h"

#include <shlobj.h>

#include <cstdio>
#include <cstring>

#include "core/win32/message_box.h"
#include "estimator/cost_list_block.h"
#include "io/byte_stream.h"
#include "io/exchange_values.h"

// Keeps the state shared with the design program in one global record and carries out each step of
// the exchange on it. The command line must be split before the folders are looked up, because the
// product folder name becomes a level of the paths. The messages must be registered before a
// notice can go out; until then the posting functions do nothing. The write-back takes its header
// values from the same record and leaves a pending flag behind when it fails.
HandOverState g_HandOver = {};

namespace {

constexpr char kMakerFolder[] = "Quarn Software";

// `size` must be at least 1, since size - 1 would wrap at 0. A 260-byte target keeps at most 259
// characters and is terminated in every case.
void CopyCut(char* target, size_t size, const char* text, size_t length) {
    const size_t kept = length < size - 1 ? length : size - 1;
    memcpy(target, text, kept);
    target[kept] = '\0';
}

using FolderPathFn = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPSTR);

// The folder of a CSIDL, asked of SHFOLDER.DLL each time; empty when it cannot be had.
void SpecialFolder(int csidl, char* out) {
    // Emptied first, so a missing library or a missing export leaves the empty string that callers
    // test for.
    out[0] = '\0';
    HMODULE library = LoadLibraryA("SHFOLDER.DLL");
    if (!library) {
        return;
    }
    auto getPath = reinterpret_cast<FolderPathFn>(reinterpret_cast<void*>(GetProcAddress(library, "SHGetFolderPathA")));
    if (getPath && FAILED(getPath(nullptr, csidl, nullptr, 0, out))) {
        out[0] = '\0';
    }
    FreeLibrary(library);
}

// Appends "\part" and creates the folder when asked and missing.
void AddLevel(char* path, const char* part, bool create) {
    // An empty part adds no level, not even a backslash, so without a product folder the path
    // stays at the level above.
    if (!part[0]) {
        return;
    }
    size_t length = strlen(path);
    // The bound counts from the start of `path`, so the buffer must hold MAX_PATH characters; a
    // longer result is cut.
    snprintf(path + length, MAX_PATH - length, "\\%s", part);
    // CreateDirectoryA makes only the last level, which is why callers add parents before
    // children.
    if (create && GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) {
        CreateDirectoryA(path, nullptr);
    }
}

void PostHubMessage(UINT message) {
    // RegisterWindowMessageA returns 0 on failure, and such a message is not broadcast.
    if (g_HandOver.messagesRegistered && message) {
        PostMessageA(HWND_BROADCAST, message, 0, 0);
    }
}

} // namespace

void ResetHandOverState() {
    // This also clears closingPosted and messagesRegistered, so registration is needed again
    // before any notice.
    g_HandOver = {};
}

void SplitEstimatorCommandLine(const char* commandLine) {
    if (!commandLine) {
        commandLine = "";
    }
    CopyCut(g_HandOver.commandLine, sizeof g_HandOver.commandLine, commandLine, strlen(commandLine));
    char* targets[2] = {g_HandOver.exchangePath, g_HandOver.productFolder};
    const size_t sizes[2] = {sizeof g_HandOver.exchangePath, sizeof g_HandOver.productFolder};
    targets[0][0] = targets[1][0] = '\0';
    const char* at = g_HandOver.commandLine;
    // "*C:\a.tmp**Home*x" gives the exchange path "C:\a.tmp" and the product folder "Home"; the
    // loop ends before "x". With fewer pieces the remaining targets stay empty.
    for (int piece = 0; piece < 2; ++piece) {
        while (*at == '*') {
            ++at;
        }
        if (!*at) {
            break;
        }
        const char* end = strchr(at, '*');
        size_t length = end ? (size_t)(end - at) : strlen(at);
        CopyCut(targets[piece], sizes[piece], at, length);
        at += length;
    }
}

void FindEstimatorFolders() {
    HandOverState& h = g_HandOver;
    SpecialFolder(CSIDL_APPDATA, h.userFolder);
    h.addonFolder[0] = '\0';
    if (h.userFolder[0]) {
        AddLevel(h.userFolder, kMakerFolder, true);
        AddLevel(h.userFolder, h.productFolder, true);
        strcpy(h.addonFolder, h.userFolder);
        AddLevel(h.addonFolder, "PlugIns", true);
        AddLevel(h.addonFolder, "Estimator", true);
        // The local path serves only to get the Info folder created; both list paths below point
        // into it.
        char info[MAX_PATH];
        strcpy(info, h.addonFolder);
        AddLevel(info, "Info", true);
    }
    SpecialFolder(CSIDL_COMMON_APPDATA, h.sharedFolder);
    if (h.sharedFolder[0]) {
        AddLevel(h.sharedFolder, kMakerFolder, false);
        AddLevel(h.sharedFolder, h.productFolder, false);
    }
    SpecialFolder(CSIDL_PERSONAL | CSIDL_FLAG_CREATE, h.documentsFolder);
    if (h.documentsFolder[0]) {
        AddLevel(h.documentsFolder, kMakerFolder, true);
        AddLevel(h.documentsFolder, h.productFolder, true);
    }
    h.masterListPath[0] = h.backupListPath[0] = '\0';
    if (h.addonFolder[0]) {
        snprintf(h.masterListPath, sizeof h.masterListPath, "%s\\Info\\QNPlist.temp", h.addonFolder);
        snprintf(h.backupListPath, sizeof h.backupListPath, "%s\\Info\\bkupPlist.temp", h.addonFolder);
    }
}

void RegisterHubMessages(int32_t sessionId) {
    HandOverState& h = g_HandOver;
    h.sessionId = sessionId;
    char name[96];
    // Session 7 registers "HUB REQUEST CLOSE #7". Windows gives equal strings the same message
    // number in every program, so the text must match the other side exactly.
    snprintf(name, sizeof name, "HUB REQUEST CLOSE #%ld", (long)sessionId);
    h.hubCloseMessage = RegisterWindowMessageA(name);
    snprintf(name, sizeof name, "PLUGIN NOTIFY OPEN #%ld", (long)sessionId);
    h.openMessage = RegisterWindowMessageA(name);
    snprintf(name, sizeof name, "PLUGIN NOTIFY CLOSING UPDATE #%ld", (long)sessionId);
    h.closingUpdateMessage = RegisterWindowMessageA(name);
    snprintf(name, sizeof name, "PLUGIN NOTIFY CLOSING NO UPDATE #%ld", (long)sessionId);
    h.closingNoUpdateMessage = RegisterWindowMessageA(name);
    h.messagesRegistered = true;
}

void PostOpenNotice() {
    PostHubMessage(g_HandOver.openMessage);
}

void PostClosingNotice(bool updated) {
    // A call before registration returns without setting closingPosted, so a later call can still
    // post.
    if (g_HandOver.closingPosted || !g_HandOver.messagesRegistered) {
        return;
    }
    g_HandOver.closingPosted = true;
    PostHubMessage(updated ? g_HandOver.closingUpdateMessage : g_HandOver.closingNoUpdateMessage);
}

bool SavePluginExchangeFile(const char* path) {
    // Set before the file is opened, so that the early return below leaves it set.
    g_HandOver.writeBackPending = true;
    // The design program stops reading at the block's end tag; the file still ends there, so that
    // nothing of the design it wrote stays behind the block.
    HANDLE file = path ? CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)
                       : INVALID_HANDLE_VALUE;
    // A null path ends here too, with the same message as a failed create.
    if (file == INVALID_HANDLE_VALUE) {
        ShowMessageBox(nullptr,
                       "An error was encountered while attempting to create a Plug-In Exchange file.  This could be "
                       "caused by unavailable hard disk space.",
                       "Plug-In File Error", MB_OK | MB_ICONWARNING | MB_TASKMODAL);
        return false;
    }
    // The values below are collected in the write buffer and reach the file at the flush, so their
    // order here is the file's layout.
    BeginWriteBuffer();
    WriteInt32(kEstimatorAddonId);
    // Without a header read, the values the design program writes itself.
    WriteInt32(g_HandOver.headerRead ? g_HandOver.version : kLatestExchangeVersion);
    WriteInt16(g_HandOver.headerRead ? g_HandOver.headerValue : 2);
    WriteInt16(kExchangeEndTag);
    WriteExchangeCostList();
    const bool written = FlushWriteBuffer(file);
    CloseHandle(file);
    if (written) {
        g_HandOver.writeBackPending = false;
    }
    return written;
}
