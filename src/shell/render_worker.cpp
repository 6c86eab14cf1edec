// Stopping the render worker before its design goes away.
#include "shell/render_worker.h"

#include <windows.h>

#include "core/app/app_state.h"
#include "photorender/render_engine.h"
#include "shell/shell_windows.h"

void StopRenderWorker() {
    if (!g_App.renderRunning || !g_Windows.renderThread) {
        return;
    }
    LumoraAbortRender();
    HANDLE worker = g_Windows.renderThread;
    for (;;) {
        DWORD woke = MsgWaitForMultipleObjects(1, &worker, FALSE, INFINITE, QS_SENDMESSAGE);
        if (woke != WAIT_OBJECT_0 + 1) {
            break;
        }
        // Peeking delivers the messages other threads sent to this one (the worker's progress).
        MSG msg;
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}
