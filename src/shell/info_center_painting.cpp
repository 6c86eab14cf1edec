// The help centres' shared painting.
#include "shell/info_center_painting.h"

#include <cstring>

#include "core/app/app_state.h"

namespace {

// Falls back on the program's own module when no separate resource module is set.
HMODULE Resources() {
    return g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
}

} // namespace

void DrawNamedBitmap(HDC dc, const char* name, int x, int y, int width, int height) {
    HBITMAP bitmap = static_cast<HBITMAP>(LoadImageA(Resources(), name, IMAGE_BITMAP, 0, 0, 0));
    if (!bitmap) {
        return;
    }
    BITMAP info = {};
    // The bitmap's own size becomes the source rectangle, so the whole picture is scaled to the
    // target.
    GetObjectA(bitmap, sizeof info, &info);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, bitmap);
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, x, y, width, height, source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    // The bitmap must leave the device context before it is deleted, as GDI does not delete a
    // selected bitmap.
    SelectObject(source, old);
    DeleteDC(source);
    DeleteObject(bitmap);
}

void ShadowedText(HDC dc, const char* text, int x, int y, HFONT font) {
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    // The shadow is drawn first so that the white text lies over it.
    SetTextColor(dc, kInfoCenterShadowText);
    TextOutA(dc, x + 1, y + 1, text, (int)strlen(text));
    SetTextColor(dc, RGB(255, 255, 255));
    TextOutA(dc, x, y, text, (int)strlen(text));
    SelectObject(dc, old);
}

// The caller owns the font and has to delete it. A negative height asks for character height, not
// cell height.
HFONT MakeInfoCenterFont(const char* face, int height, int weight, bool italic, bool underline) {
    return CreateFontA(height, 0, 0, 0, weight, italic, underline, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, face);
}

void PaintInfoCenterBanner(HDC dc, const RECT& client, const char* title) {
    DrawNamedBitmap(dc, "INFO_CENTER_LEFT", 0, 0, 200, kInfoCenterBannerHeight);
    DrawNamedBitmap(dc, "INFO_CENTER_MIDDLE", 200, 0, 25, kInfoCenterBannerHeight);
    // The middle piece ends at x = 224, so this one overlaps it by two pixels and leaves no gap.
    DrawNamedBitmap(dc, "INFO_CENTER_RIGHT", 223, 0, client.right - 223, kInfoCenterBannerHeight);
    DrawNamedBitmap(dc, "INFO_CENTER_DROP_SHADOW", 0, kInfoCenterBannerHeight, client.right, kInfoCenterShadowHeight);
    HFONT font = MakeInfoCenterFont("Arial", -20, FW_BOLD, true, false);
    ShadowedText(dc, title, 10, 1, font);
    DeleteObject(font);
}
