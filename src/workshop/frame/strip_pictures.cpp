// The strips' composed pictures of their buttons.
#include "workshop/frame/strip_pictures.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/app/app_state.h"
#include "core/win32/draw_utils.h"
#include "workshop/frame/pane_pictures.h"
#include "workshop/frame/tool_panes.h"
#include "workshop/tools/tool_buttons.h"

namespace workshop {

namespace {

struct StripPicture {
    HWND strip;
    bool drawable;              // the strip holds nothing but picture buttons
    std::vector<HWND> buttons;  // in the strip's child order
    // What the bitmap was composed from: each button's look and place, and the library the
    // pictures came from.
    std::vector<int> looks;
    std::vector<RECT> places;
    HMODULE library;
    HBITMAP bitmap;  // the buttons' bounds, null until composed
    RECT bounds;
    bool tiled;      // the places cover the bounds with no gap or overlap: one copy draws them
    int compositions;
};

// A few dozen strips at most: a list searched in order is enough.
std::vector<StripPicture> g_Strips;
// The context the bitmaps are composed in and copied from, made once for all strips.
HDC g_Composer = nullptr;

StripPicture* FindStrip(HWND strip) {
    for (StripPicture& s : g_Strips) {
        if (s.strip == strip) {
            return &s;
        }
    }
    return nullptr;
}

bool IsPictureButton(HWND window) {
    char name[32] = "";
    return GetClassNameA(window, name, sizeof name) && strcmp(name, "ToolPaneClass") == 0;
}

StripPicture* KeepStrip(HWND strip) {
    if (StripPicture* kept = FindStrip(strip)) {
        return kept;
    }
    StripPicture s = {};
    s.strip = strip;
    s.drawable = true;
    for (HWND child = GetWindow(strip, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsPictureButton(child)) {
            s.drawable = false;
        }
        s.buttons.push_back(child);
    }
    s.drawable = s.drawable && !s.buttons.empty();
    g_Strips.push_back(s);
    return &g_Strips.back();
}

// The button's rectangle in the strip's client coordinates; false when it is hidden.
bool PlaceOf(HWND strip, HWND button, RECT* place) {
    if (!(GetWindowLongPtrA(button, GWL_STYLE) & WS_VISIBLE) || !GetWindowRect(button, place)) {
        return false;
    }
    MapWindowPoints(nullptr, strip, reinterpret_cast<POINT*>(place), 2);
    return true;
}

// The places side by side with no overlap; `tiled` when together they fill their bounds.
bool SideBySide(const std::vector<RECT>& places, RECT* bounds, bool* tiled) {
    *bounds = places.front();
    long area = 0;
    for (size_t i = 0; i < places.size(); i++) {
        for (size_t j = i + 1; j < places.size(); j++) {
            RECT common;
            if (IntersectRect(&common, &places[i], &places[j])) {
                return false;
            }
        }
        UnionRect(bounds, bounds, &places[i]);
        area += static_cast<long>(places[i].right - places[i].left) * (places[i].bottom - places[i].top);
    }
    *tiled = area == static_cast<long>(bounds->right - bounds->left) * (bounds->bottom - bounds->top);
    return true;
}

void FreeBitmapOf(StripPicture* s) {
    if (s->bitmap) {
        DeleteObject(s->bitmap);
        s->bitmap = nullptr;
    }
}

bool Compose(StripPicture* s, HDC target) {
    const int width = s->bounds.right - s->bounds.left;
    const int height = s->bounds.bottom - s->bounds.top;
    BITMAP size = {};
    if (s->bitmap && (!GetObjectA(s->bitmap, sizeof size, &size) || size.bmWidth != width || size.bmHeight != height)) {
        FreeBitmapOf(s);
    }
    if (!s->bitmap) {
        s->bitmap = CreateCompatibleBitmap(target, width, height);
    }
    if (!s->bitmap) {
        return false;
    }
    HGDIOBJ kept = SelectObject(g_Composer, s->bitmap);
    for (size_t i = 0; i < s->buttons.size(); i++) {
        const int x = s->places[i].left - s->bounds.left;
        const int y = s->places[i].top - s->bounds.top;
        if (!DrawPanePicture(g_Composer, s->looks[i], x, y)) {
            // A look the resources lack falls back to the button's own picture.
            if (const ToolButtonData* data = GetToolButtonData(s->buttons[i])) {
                DrawBitmap(g_Composer, data->bitmap, x, y);
            }
        }
    }
    SelectObject(g_Composer, kept);
    s->compositions++;
    return true;
}

// Marks the strip and its buttons painted, except a button that is to flash: it paints itself.
void ValidateButtons(const StripPicture& s, HWND flashing) {
    if (!flashing) {
        RedrawWindow(s.strip, nullptr, nullptr, RDW_VALIDATE | RDW_ALLCHILDREN);
        return;
    }
    ValidateRect(s.strip, nullptr);
    for (HWND button : s.buttons) {
        if (button != flashing) {
            ValidateRect(button, nullptr);
        }
    }
}

} // namespace

bool PaintStripButtons(HWND strip, int16_t kind) {
    StripPicture* s = strip ? KeepStrip(strip) : nullptr;
    if (!s || !s->drawable) {
        return false;
    }
    std::vector<RECT> places(s->buttons.size());
    std::vector<int> looks(s->buttons.size());
    HWND flashing = nullptr;
    for (size_t i = 0; i < s->buttons.size(); i++) {
        if (!PlaceOf(strip, s->buttons[i], &places[i])) {
            return false;
        }
        looks[i] = ToolButtonRestingPicture(s->buttons[i], kind);
        if (ToolButtonFlashesNext(s->buttons[i])) {
            flashing = s->buttons[i];
        }
    }
    RECT bounds;
    bool tiled = false;
    if (!SideBySide(places, &bounds, &tiled)) {
        return false;
    }
    if (!g_Composer && !(g_Composer = CreateCompatibleDC(nullptr))) {
        return false;
    }
    HDC dc = GetDCEx(strip, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
    if (!dc) {
        return false;
    }
    const bool same = s->bitmap && s->library == g_App.resourceModule && s->looks == looks &&
                      std::equal(places.begin(), places.end(), s->places.begin(), s->places.end(),
                                 [](const RECT& a, const RECT& b) { return EqualRect(&a, &b) != 0; });
    bool ready = same;
    if (!same) {
        s->looks = looks;
        s->places = places;
        s->bounds = bounds;
        s->tiled = tiled;
        s->library = g_App.resourceModule;
        ready = Compose(s, dc);
    }
    if (ready) {
        HGDIOBJ kept = SelectObject(g_Composer, s->bitmap);
        if (s->tiled) {
            BitBlt(dc, s->bounds.left, s->bounds.top, s->bounds.right - s->bounds.left,
                   s->bounds.bottom - s->bounds.top, g_Composer, 0, 0, SRCCOPY);
        } else {
            for (const RECT& r : s->places) {
                BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, g_Composer, r.left - s->bounds.left,
                       r.top - s->bounds.top, SRCCOPY);
            }
        }
        SelectObject(g_Composer, kept);
    } else {
        s->looks.clear();
    }
    ReleaseDC(strip, dc);
    if (ready) {
        ValidateButtons(*s, flashing);
    }
    return ready;
}

void ForgetStripPicture(HWND strip) {
    for (size_t i = 0; i < g_Strips.size(); i++) {
        if (g_Strips[i].strip == strip) {
            FreeBitmapOf(&g_Strips[i]);
            g_Strips.erase(g_Strips.begin() + static_cast<long>(i));
            break;
        }
    }
    if (g_Strips.empty() && g_Composer) {
        DeleteDC(g_Composer);
        g_Composer = nullptr;
    }
}

int StripPictureCompositions(HWND strip) {
    const StripPicture* s = FindStrip(strip);
    return s ? s->compositions : 0;
}

} // namespace workshop
