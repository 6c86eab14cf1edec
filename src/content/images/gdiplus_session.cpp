// GDI+ start and shutdown through its flat entry points.
#include "content/images/gdiplus_session.h"

#include "content/images/gdiplus_images.h"

#include <windows.h>

#include <cstdint>

namespace {

// The start-up input record of GDI+ version 1.
struct GdiplusStartupInput {
    UINT32 GdiplusVersion;
    void* DebugEventCallback;
    BOOL SuppressBackgroundThread;
    BOOL SuppressExternalCodecs;
};

// Zero stands for "not running"; starting, stopping and the running test all rely on it.
ULONG_PTR g_token = 0;

} // namespace

extern "C" {
int WINAPI GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, void* output);
void WINAPI GdiplusShutdown(ULONG_PTR token);
}

void StartGdiplus() {
    if (g_token) {
        return;
    }
    GdiplusStartupInput input = {1, nullptr, FALSE, FALSE};
    // GdiplusStartup returns 0 on success. After a failure the token goes back to 0, so a later
    // start tries again.
    if (GdiplusStartup(&g_token, &input, nullptr) != 0) {
        g_token = 0;
    }
}

void StopGdiplus() {
    if (!g_token) {
        return;
    }
    // The cached pictures must go first: GDI+ objects cannot be deleted after GdiplusShutdown.
    FreeImageCache();
    GdiplusShutdown(g_token);
    g_token = 0;
}

bool IsGdiplusRunning() {
    return g_token != 0;
}
