// Splash screen: the product picture for two seconds while start-up finishes.
#include "shell/splash.h"

#include "core/app_state.h"

DWORD g_SplashHoldMilliseconds = 2000;

namespace {

void DrawProductPicture(HDC dc) {
    HBITMAP picture = static_cast<HBITMAP>(
        LoadImageA(g_App.resourceModule, MAKEINTRESOURCEA(kProductPictureId), IMAGE_BITMAP, 0, 0, 0));
    if (!picture) {
        return;
    }
    HDC memory = CreateCompatibleDC(dc);
    if (memory) {
        HGDIOBJ old = SelectObject(memory, picture);
        BitBlt(dc, 0, 0, kProductPictureWidth, kProductPictureHeight, memory, 0, 0, SRCCOPY);
        SelectObject(memory, old);
        DeleteDC(memory);
    }
    DeleteObject(picture);
}

} // namespace

INT_PTR CALLBACK SplashDlgProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        SetWindowPos(dialog, nullptr, (GetSystemMetrics(SM_CXSCREEN) - kProductPictureWidth) / 2,
                     (GetSystemMetrics(SM_CYSCREEN) - kProductPictureHeight) / 2, kProductPictureWidth,
                     kProductPictureHeight, SWP_NOACTIVATE | SWP_NOZORDER);
        return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(dialog, &paint);
        DrawProductPicture(dc);
        EndPaint(dialog, &paint);
        // The picture stays from its first paint; the thread does nothing else meanwhile.
        DWORD start = GetTickCount();
        while (GetTickCount() - start < g_SplashHoldMilliseconds) {
            Sleep(20);
        }
        EndDialog(dialog, 0);
        return TRUE;
    }
    default:
        return FALSE;
    }
}
