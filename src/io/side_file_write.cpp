// The side thread of file writes: made at the first write, it then waits for the next one. A
// thread made for each write would cost about as much under Wine as the write it takes away.
#include "io/side_file_write.h"

#include <windows.h>

#include "io/byte_stream.h"

namespace {

struct SideWrite {
    char path[MAX_PATH];
    const uint8_t* bytes;
    int32_t count;
    bool result;
};

SideWrite g_write = {};
// The hand-over between the caller and the side thread goes through a slim lock and a condition
// variable, which hold no handle of the system: nothing another part of the program closes or
// reuses can take a wake-up away from either side.
SRWLOCK g_lock = SRWLOCK_INIT;
CONDITION_VARIABLE g_changed = CONDITION_VARIABLE_INIT;
bool g_threadMade = false;
bool g_pending = false;   // g_write holds a write the side thread has not finished

bool RunWrite(const SideWrite& write) {
    return write.bytes ? WriteBytesOverFile(write.path, write.bytes, write.count)
                       : MakeFileRoom(write.path, write.count);
}

DWORD WINAPI SideThread(void*) {
    AcquireSRWLockExclusive(&g_lock);
    for (;;) {
        while (!g_pending) {
            SleepConditionVariableSRW(&g_changed, &g_lock, INFINITE, 0);
        }
        const SideWrite write = g_write;
        ReleaseSRWLockExclusive(&g_lock);
        const bool result = RunWrite(write);
        AcquireSRWLockExclusive(&g_lock);
        g_write.result = result;
        g_pending = false;
        WakeAllConditionVariable(&g_changed);
    }
}

bool HaveThread() {
    if (!g_threadMade) {
        HANDLE thread = CreateThread(nullptr, 64 * 1024, SideThread, nullptr, STACK_SIZE_PARAM_IS_A_RESERVATION,
                                     nullptr);
        if (thread) {
            // The thread runs as long as the program; its handle is not needed.
            CloseHandle(thread);
            g_threadMade = true;
        }
    }
    return g_threadMade;
}

} // namespace

void StartSideFileWrite(const char* path, const uint8_t* bytes, int32_t count) {
    FinishSideFileWrite();
    g_write = {};
    if (!path || lstrlenA(path) >= MAX_PATH) {
        return;
    }
    SideWrite write = {};
    lstrcpynA(write.path, path, MAX_PATH);
    write.bytes = bytes;
    write.count = count;
    if (!HaveThread()) {
        g_write = write;
        g_write.result = RunWrite(write);
        return;
    }
    AcquireSRWLockExclusive(&g_lock);
    g_write = write;
    g_pending = true;
    WakeAllConditionVariable(&g_changed);
    ReleaseSRWLockExclusive(&g_lock);
}

bool FinishSideFileWrite() {
    AcquireSRWLockExclusive(&g_lock);
    while (g_pending) {
        SleepConditionVariableSRW(&g_changed, &g_lock, INFINITE, 0);
    }
    const bool result = g_write.result;
    g_write.result = false;
    ReleaseSRWLockExclusive(&g_lock);
    return result;
}
