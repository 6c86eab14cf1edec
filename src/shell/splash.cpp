// The splash screen that start-up shows once, and the About box of the Help menu: both show the
// product picture.
#include "shell/splash.h"

#include <cstdio>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "plan/drawing/bitmap_pictures.h"
#include "shell/shell_windows.h"
#include "shell/tool_button_painting.h"

DWORD g_SplashHoldMilliseconds = 2000;
DWORD g_SplashPaintDeadlineMilliseconds = 5000;

namespace {

constexpr UINT_PTR kPaintDeadlineTimer = 1;
constexpr int kVersionControl = 11, kAboutTextControl = 13;
constexpr unsigned kVersion[3] = {15, 0, 4};

HMODULE Resources() {
    return g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
}

HBITMAP LoadProductPicture() {
    return static_cast<HBITMAP>(
        LoadImageA(Resources(), MAKEINTRESOURCEA(kProductPictureId), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
}

// The screen's size; a display that reports none yet counts as the primary monitor's work area, so
// the splash is never placed off the screen, where it would not paint.
void ScreenSize(int* width, int* height) {
    *width = GetSystemMetrics(SM_CXSCREEN);
    *height = GetSystemMetrics(SM_CYSCREEN);
    if (*width > 0 && *height > 0) {
        return;
    }
    RECT work = {0, 0, kProductPictureWidth, kProductPictureHeight};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    *width = work.right - work.left;
    *height = work.bottom - work.top;
}

void CentreSplash(HWND dialog) {
    int width = 0, height = 0;
    ScreenSize(&width, &height);
    int x = (width - kProductPictureWidth) / 2;
    int y = (height - kProductPictureHeight) / 2;
    SetWindowPos(dialog, nullptr, x < 0 ? 0 : x, y < 0 ? 0 : y, kProductPictureWidth, kProductPictureHeight,
                 SWP_NOACTIVATE | SWP_NOZORDER);
}

void ShowProductPicture(HWND dialog) {
    HDC dc = GetDC(dialog);
    if (!dc) {
        return;
    }
    if (HBITMAP picture = LoadProductPicture()) {
        DrawBitmap(dc, picture, 0, 0);
        DeleteObject(picture);
    }
    ReleaseDC(dialog, dc);
}

void InitAbout(HWND dialog) {
    char version[32];
    snprintf(version, sizeof version, "%u.%u.%u", kVersion[0], kVersion[1], kVersion[2]);
    SetDlgItemTextA(dialog, kVersionControl, version);
    if (g_Windows.aboutBitmap) {
        DeleteObject(g_Windows.aboutBitmap);
    }
    g_Windows.aboutBitmap = LoadProductPicture();
    char caption[256];
    snprintf(caption, sizeof caption, "%s%s", GetLocalizedString("About "), g_App.programCaption);
    SetWindowTextA(dialog, caption);
    char text[1024] = "";
    LoadStringA(Resources(), kAboutTextId, text, sizeof text);
    SetDlgItemTextA(dialog, kAboutTextControl, text);
}

} // namespace

INT_PTR CALLBACK SplashDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        CentreSplash(dialog);
        FreeCachedBitmapObject();
        // A splash that is never painted must not hold start-up: it closes by itself then.
        SetTimer(dialog, kPaintDeadlineTimer, g_SplashPaintDeadlineMilliseconds, nullptr);
        return TRUE;
    case WM_PAINT: {
        KillTimer(dialog, kPaintDeadlineTimer);
        PAINTSTRUCT paint;
        BeginPaint(dialog, &paint);
        EndPaint(dialog, &paint);
        ShowProductPicture(dialog);
        // The picture stays from its first paint; the thread does nothing else meanwhile.
        const DWORD start = GetTickCount();
        while (GetTickCount() - start < g_SplashHoldMilliseconds) {
            Sleep(20);
        }
        EndDialog(dialog, 0);
        return TRUE;
    }
    case WM_TIMER:
        if (wParam == kPaintDeadlineTimer) {
            KillTimer(dialog, kPaintDeadlineTimer);
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK AboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (!IsWindow(dialog)) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        FreeCachedBitmapObject();
        InitAbout(dialog);
        return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        if (HDC dc = BeginPaint(dialog, &paint)) {
            if (g_Windows.aboutBitmap) {
                DrawBitmap(dc, g_Windows.aboutBitmap, 0, 0);
            }
        }
        EndPaint(dialog, &paint);
        return TRUE;
    }
    case WM_COMMAND:
        // Close, or the ESC key.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY:
        if (g_Windows.aboutBitmap) {
            DeleteObject(g_Windows.aboutBitmap);
            g_Windows.aboutBitmap = nullptr;
        }
        return FALSE;
    default:
        return FALSE;
    }
}
