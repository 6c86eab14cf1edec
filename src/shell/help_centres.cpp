// The picture window of the hardiness-zone maps: the map at its own size, closed by a click.
#include "shell/help_centres.h"

#include "core/app/app_state.h"
#include "core/win32/dialog_placement.h"
#include "plan/drawing/bitmap_pictures.h"

namespace {

// The maps are drawn this size.
constexpr int kPictureWidth = 506, kPictureHeight = 356;

} // namespace

INT_PTR CALLBACK PictureDialogProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: {
        SetWindowPos(dialog, nullptr, 0, 0, kPictureWidth, kPictureHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        CentreOnScreen(dialog);
        FreeCachedBitmapObject();
        return TRUE;
    }
    case WM_PAINT: {
        if (!GetUpdateRect(dialog, nullptr, FALSE)) {
            return FALSE;
        }
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(dialog, &paint);
        // A file that cannot be read leaves the window empty; a click still closes it.
        DrawBitmapFileAtOrigin(dialog, dc, g_App.zoneMapPath);
        EndPaint(dialog, &paint);
        return TRUE;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        FreeCachedBitmapObject();
        EndDialog(dialog, 1);
        return TRUE;
    default:
        return FALSE;
    }
}
