// Loading, keeping and drawing the panes' pictures.
#include "workshop/frame/pane_pictures.h"

#include <string>
#include <unordered_map>

#include "core/app/app_state.h"
#include "core/win32/draw_utils.h"

namespace workshop {

namespace {

// The pictures already loaded, by name ("#id" for a number), null for one the library lacks, and
// the library they came from.
std::unordered_map<std::string, HBITMAP> g_kept;
HMODULE g_keptFrom = nullptr;
// One memory context the pictures are copied from, made once: a context made for every button's
// paint costs more than the copy.
HDC g_source = nullptr;

std::string KeyOf(const char* name) {
    return IS_INTRESOURCE(name) ? "#" + std::to_string(reinterpret_cast<ULONG_PTR>(name)) : std::string(name);
}

HBITMAP KeptPicture(const char* name) {
    if (g_keptFrom != g_App.resourceModule) {
        FreePanePictures();
        g_keptFrom = g_App.resourceModule;
    }
    const std::string key = KeyOf(name);
    auto found = g_kept.find(key);
    if (found != g_kept.end()) {
        return found->second;
    }
    HBITMAP picture = LoadPanePicture(name);
    g_kept.emplace(key, picture);
    return picture;
}

// Copies the kept picture to (x, y), at its own size or stretched to `stretch`.
bool CopyPanePicture(HDC dc, const char* name, int x, int y, const SIZE* stretch) {
    HBITMAP picture = KeptPicture(name);
    if (!picture) {
        return false;
    }
    if (!g_source) {
        g_source = CreateCompatibleDC(nullptr);
    }
    BITMAP size = {};
    if (!g_source || !GetObjectA(picture, sizeof size, &size)) {
        if (stretch) {
            StretchDrawBitmap(dc, picture, x, y, stretch->cx, stretch->cy);
        } else {
            DrawBitmap(dc, picture, x, y);
        }
        return true;
    }
    HGDIOBJ kept = SelectObject(g_source, picture);
    if (stretch) {
        StretchBlt(dc, x, y, stretch->cx, stretch->cy, g_source, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
    } else {
        BitBlt(dc, x, y, size.bmWidth, size.bmHeight, g_source, 0, 0, SRCCOPY);
    }
    SelectObject(g_source, kept);
    return true;
}

} // namespace

HBITMAP FindPanePicture(const char* name) {
    return KeptPicture(name);
}

HBITMAP LoadPanePicture(const char* name) {
    return static_cast<HBITMAP>(LoadImageA(g_App.resourceModule, name, IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
}

bool DrawPanePicture(HDC dc, const char* name, int x, int y) {
    return CopyPanePicture(dc, name, x, y, nullptr);
}

bool StretchPanePicture(HDC dc, const char* name, int x, int y, int width, int height) {
    const SIZE stretch = {width, height};
    return CopyPanePicture(dc, name, x, y, &stretch);
}

void FreePanePictures() {
    for (auto& kept : g_kept) {
        if (kept.second) {
            DeleteObject(kept.second);
        }
    }
    g_kept.clear();
    g_keptFrom = nullptr;
    if (g_source) {
        DeleteDC(g_source);
        g_source = nullptr;
    }
}

} // namespace workshop
