// The single-instance rule. The path of a second start goes straight to the running instance's
// frame window through WM_COPYDATA: only that window receives it, the size is bounded, and the
// receiver never trusts an address from another process.
#include "shell/single_instance.h"

#include <cstdio>
#include <cstring>

#include "core/app/app_state.h"
#include "core/win32/message_box.h"
#include "shell/address_commands.h"
#include "core/app/data_folders.h"

namespace {

HANDLE g_instanceMutex = nullptr;
char g_forwardedPath[MAX_PATH];

struct FrameSearch {
    uint32_t installationNumber;
    HWND found;
};

BOOL CALLBACK FindFrameOfInstallation(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<FrameSearch*>(lParam);
    char className[32] = "";
    GetClassNameA(window, className, sizeof className);
    if (strcmp(className, "FrameClass") != 0) {
        return TRUE;
    }
    auto number = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(GetPropA(window, kInstallationProperty)));
    if (number != search->installationNumber) {
        return TRUE;
    }
    search->found = window;
    return FALSE;
}

} // namespace

uint32_t ComputeInstallationNumber(const char* programFolder) {
    // FNV-1a over the folder, without regard to case: one installation, one number.
    uint32_t hash = 2166136261u;
    for (const char* c = programFolder ? programFolder : ""; *c; ++c) {
        unsigned char ch = static_cast<unsigned char>(*c);
        if (ch >= 'a' && ch <= 'z') {
            ch = static_cast<unsigned char>(ch - 'a' + 'A');
        }
        hash = (hash ^ ch) * 16777619u;
    }
    return (hash & 0x7FFFFFFFu) | 1u;
}

bool ForwardToRunningInstance(const char* arguments) {
    if (!g_App.sharedDataFolder) {
        return false;
    }
    char mutexName[32];
    snprintf(mutexName, sizeof mutexName, "Quarn%ld", static_cast<long>(g_App.installationNumber));
    HANDLE mutex = CreateMutexA(nullptr, TRUE, mutexName);
    DWORD error = GetLastError();
    if (error != ERROR_ALREADY_EXISTS) {
        g_instanceMutex = mutex;
        return false;
    }
    if (mutex) {
        CloseHandle(mutex);
    }
    if (!arguments || arguments[0] == '\0') {
        return true;
    }
    char path[MAX_PATH];
    if (!StripQuotes(arguments, path, sizeof path)) {
        ShowMessageBox(nullptr, "The design file name is too long to be opened.", g_App.messageCaption,
                       MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
        return true;
    }
    if (path[0] == '\0') {
        return true;
    }
    FrameSearch search = {g_App.installationNumber, nullptr};
    EnumWindows(FindFrameOfInstallation, reinterpret_cast<LPARAM>(&search));
    if (!search.found) {
        // The first instance is still starting (no frame yet) or closing: nothing to hand to.
        return true;
    }
    COPYDATASTRUCT data = {};
    data.dwData = kForwardedFileTag;
    data.cbData = static_cast<DWORD>(strlen(path) + 1);
    data.lpData = path;
    DWORD_PTR result = 0;
    SendMessageTimeoutA(search.found, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                        SMTO_ABORTIFHUNG | SMTO_BLOCK, 10000, &result);
    return true;
}

bool ReceiveForwardedFile(HWND frame, const COPYDATASTRUCT* data) {
    if (!frame || !data || data->dwData != kForwardedFileTag || !data->lpData) {
        return false;
    }
    // The text must be terminated within the data and fit a path buffer.
    DWORD size = data->cbData;
    if (size < 2 || size > MAX_PATH) {
        return false;
    }
    const char* text = static_cast<const char*>(data->lpData);
    if (memchr(text, '\0', size) == nullptr || text[0] == '\0') {
        return false;
    }
    lstrcpynA(g_forwardedPath, text, MAX_PATH);
    if (IsIconic(frame)) {
        ShowWindow(frame, SW_RESTORE);
    }
    SetForegroundWindow(frame);
    SendFrameCommandWithAddress(frame, 10, g_forwardedPath);
    return true;
}

void ReleaseSingleInstanceMutex() {
    if (g_instanceMutex) {
        CloseHandle(g_instanceMutex);
        g_instanceMutex = nullptr;
    }
}
