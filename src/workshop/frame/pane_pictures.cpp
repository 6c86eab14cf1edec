// Loading and drawing the panes' pictures.
#include "workshop/frame/pane_pictures.h"

#include "core/app/app_state.h"
#include "core/win32/draw_utils.h"

namespace workshop {

HBITMAP LoadPanePicture(const char* name) {
    return static_cast<HBITMAP>(LoadImageA(g_App.resourceModule, name, IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
}

bool DrawPanePicture(HDC dc, const char* name, int x, int y) {
    HBITMAP picture = LoadPanePicture(name);
    if (!picture) {
        return false;
    }
    DrawBitmap(dc, picture, x, y);
    DeleteObject(picture);
    return true;
}

} // namespace workshop
