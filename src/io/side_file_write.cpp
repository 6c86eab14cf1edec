// The side thread of file writes: made at the first write, it then waits for the next one. A
// thread made for each write would cost about as much under Wine as the write it takes away.
#include "io/side_file_write.h"

#include <windows.h>

#include <initializer_list>

#include "io/byte_stream.h"

namespace {

struct SideWrite {
    char path[MAX_PATH];
    const uint8_t* bytes;
    int32_t count;
    bool result;
};

SideWrite g_write = {};
HANDLE g_thread = nullptr;
HANDLE g_started = nullptr;   // set when g_write holds a write to do
HANDLE g_finished = nullptr;  // set when it is done
bool g_running = false;

bool RunWrite(const SideWrite& write) {
    return write.bytes ? WriteBytesOverFile(write.path, write.bytes, write.count)
                       : MakeFileRoom(write.path, write.count);
}

DWORD WINAPI SideThread(void*) {
    for (;;) {
        WaitForSingleObject(g_started, INFINITE);
        g_write.result = RunWrite(g_write);
        SetEvent(g_finished);
    }
}

bool HaveThread() {
    if (g_thread) {
        return true;
    }
    g_started = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    g_finished = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    if (g_started && g_finished) {
        g_thread = CreateThread(nullptr, 64 * 1024, SideThread, nullptr, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    }
    if (!g_thread) {
        for (HANDLE* event : {&g_started, &g_finished}) {
            if (*event) {
                CloseHandle(*event);
                *event = nullptr;
            }
        }
    }
    return g_thread != nullptr;
}

} // namespace

void StartSideFileWrite(const char* path, const uint8_t* bytes, int32_t count) {
    FinishSideFileWrite();
    g_write = {};
    if (!path || lstrlenA(path) >= MAX_PATH) {
        return;
    }
    lstrcpynA(g_write.path, path, MAX_PATH);
    g_write.bytes = bytes;
    g_write.count = count;
    if (!HaveThread()) {
        g_write.result = RunWrite(g_write);
        return;
    }
    g_running = true;
    SetEvent(g_started);
}

bool FinishSideFileWrite() {
    if (g_running) {
        WaitForSingleObject(g_finished, INFINITE);
        g_running = false;
    }
    const bool result = g_write.result;
    g_write.result = false;
    return result;
}
