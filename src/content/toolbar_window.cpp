// The tool-bar window, the tool-bar button operations and the plant growth bar.
#include "content/toolbar_window.h"

#include <cstdio>
#include <cstring>

#include "content/library_catalogs.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/needs/needs_images.h"
#include "core/needs/needs_shell.h"
#include "core/win32/draw_utils.h"

namespace {

constexpr int kGrowthBarHeight = 26;
constexpr long kEmptyGrowthBarPicture = 11003;
constexpr long kFilledGrowthBarPicture = 11002;

// A translated text is used as a format only when it takes exactly the one number it is given.
bool TakesOneNumber(const char* format) {
    int conversions = 0;
    for (const char* p = format; *p; p++) {
        if (*p != '%') {
            continue;
        }
        // Both characters of "%%" are stepped over, otherwise the second sign in "%%d" would be
        // taken for the start of a conversion.
        if (p[1] == '%') {
            p++;
            continue;
        }
        // Refuses every other form, "%s" and "%5d" as well as a lone "%" at the end, where p[1] is
        // the terminator.
        if (p[1] != 'd') {
            return false;
        }
        conversions++;
    }
    return conversions == 1;
}

void DrawGrowthPicture(HDC dc, long picture, int x, int y, int width) {
    if (!g_App.programFolder || width <= 0) {
        return;
    }
    char path[MAX_PATH];
    const int n = snprintf(path, sizeof path, "%s\\QuarnSys\\%ld.PNG", g_App.programFolder, picture);
    // snprintf returns the length the whole path needs, so a path cut short is recognised here and
    // not drawn.
    if (n > 0 && (size_t)n < sizeof path) {
        DrawImageFileStretched(dc, x, y, width, kGrowthBarHeight, path, 0, 0);
    }
}

// The button's bevel is drawn one pixel inside its right and bottom edges.
void DrawButtonEdge(HWND window, const RECT& button, bool pressed) {
    RECT edge = button;
    edge.right--;
    edge.bottom--;
    if (HDC dc = GetDC(window)) {
        if (pressed) {
            DrawSunkenEdge(window, dc, &edge);
        } else {
            DrawRaisedEdge(window, dc, &edge);
        }
        ReleaseDC(window, dc);
    }
}

} // namespace

// Keeps its font handle in the window's extra bytes at offset 0, so the window class must reserve
// room for one pointer there. Creation returns 0 itself; the other messages still reach
// DefWindowProcA after their own work.
LRESULT CALLBACK ToolbarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!window) {
        return 0;
    }
    switch (message) {
    case WM_CREATE: {
        HFONT font = CreateFontA(-11, 0, 0, 0, FW_DONTCARE, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 52, "Arial");
        if (font) {
            // The context is released at once, yet the font, background mode and alignment are
            // meant to last. That holds only for a window class with its own context (CS_OWNDC).
            if (HDC dc = GetDC(window)) {
                SelectObject(dc, font);
                SetBkMode(dc, TRANSPARENT);
                SetTextAlign(dc, TA_BASELINE | TA_CENTER);
                ReleaseDC(window, dc);
            }
            SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(font));
        }
        InitializeLibraryCatalogs();
        return 0;
    }
    case WM_DESTROY:
        // The font stays selected in the window's own context until the window goes.
        if (HFONT font = reinterpret_cast<HFONT>(GetWindowLongPtrA(window, 0))) {
            if (HDC dc = GetDC(window)) {
                // A font cannot be deleted properly while a context has it selected, so the stock
                // font takes its place first.
                SelectObject(dc, GetStockObject(SYSTEM_FONT));
                ReleaseDC(window, dc);
            }
            DeleteObject(font);
            SetWindowLongPtrA(window, 0, 0);
        }
        break;
    case WM_PAINT: {
        RECT update;
        if (GetUpdateRect(window, &update, FALSE)) {
            PAINTSTRUCT paint;
            // BeginPaint has the background erased where needed and validates the update region;
            // without validation WM_PAINT would keep coming.
            BeginPaint(window, &paint);
            EndPaint(window, &paint);
        }
        break;
    }
    case WM_LBUTTONDOWN:
        ClearToolHover();
        break;
    case WM_KEYDOWN:
        HandleKeyDown(wParam, lParam);
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Inverting is its own undo: a second call with the same rectangle brings the first pixels back.
void InvertButtonRect(HWND window, const RECT* rect) {
    if (!window || !rect) {
        return;
    }
    if (HDC dc = GetDC(window)) {
        InvertRect(dc, rect);
        ReleaseDC(window, dc);
    }
}

// Polls the mouse button in a loop of its own and returns only at the release; the loop dispatches
// no messages itself. `pressed` mirrors what is drawn at the moment, which is also the answer
// given at the end.
bool TrackButtonPress(HWND window, const RECT* button, bool latch, bool restore) {
    if (!window || !button) {
        return false;
    }
    // Drawn before the first poll, so a click already released by then still shows as pressed and
    // returns true.
    DrawButtonEdge(window, *button, true);
    bool pressed = true;
    while (GetMouseButtonState()) {
        // Starts far outside any button, so a point that is not filled in counts as outside.
        POINT point = {-32768, -32768};
        GetCursorPlanPoint(window, &point);
        const bool inside = PtInRect(button, point) != FALSE;
        // The edge is redrawn only when the pointer crosses the button's border, not at each poll.
        if (inside && !pressed) {
            pressed = true;
            DrawButtonEdge(window, *button, true);
        } else if (!inside && pressed) {
            pressed = false;
            DrawButtonEdge(window, *button, false);
        }
        // The pause keeps the polling from occupying a processor while the button is held.
        Sleep(5);
    }
    // With `latch`, a button released under the pointer stays drawn sunken, and the caller decides
    // when it rises again.
    if ((pressed && !latch) || (!pressed && latch && restore)) {
        DrawButtonEdge(window, *button, false);
    }
    return pressed;
}

int PlantGrowthFilledWidth(int span, int16_t stage, int16_t maxStage) {
    if (maxStage < 1) {
        maxStage = 1;
    }
    // The product is taken in double, so it neither overflows nor loses its fraction before the
    // rounding. Span 200 at stage 5 of 23 gives 43.48, plus 0.5 is 43.98, cut to 43.
    return (int)((double)span * stage / maxStage + 0.5);
}

void PlantGrowthText(int16_t stage, char* out, size_t size) {
    if (!out || size == 0) {
        return;
    }
    static const char* const kMonths[] = {"3 Months", "6 Months", "9 Months"};
    char age[128];
    // Stages 1 to 3 are quarters of a year and index the table from 0; from stage 4 on, each stage
    // is one more year.
    if (stage >= 1 && stage <= 3) {
        snprintf(age, sizeof age, "%s", GetLocalizedString(kMonths[stage - 1]));
    } else {
        const char* english = stage == 4 ? "%d Year" : "%d Years";
        const char* format = GetLocalizedString(english);
        // Stage 5 reads 2 years and stage 23 reads 20. A translation that fails the check gives
        // way to the English format, since a conversion without a matching argument would be
        // undefined behaviour.
        snprintf(age, sizeof age, TakesOneNumber(format) ? format : english, stage == 4 ? 1 : stage - 3);
    }
    snprintf(out, size, "%s%s", GetLocalizedString("Plant Growth at "), age);
}

void DrawPlantGrowthBar(HDC dc, int16_t stage) {
    if (!dc) {
        return;
    }
    const int16_t maxStage = g_App.plantGrowthMaxStage >= 1 ? g_App.plantGrowthMaxStage : 1;
    // Clamped before use: a stage above the largest would fill past the bar's end, and one below 1
    // would give the text a negative number of years.
    stage = stage > maxStage ? maxStage : (stage < 1 ? 1 : stage);
    RECT decrease = {}, increase = {};
    GetPlantGrowthButtonRects(&decrease, &increase);
    const int x0 = decrease.right + 2, x1 = increase.left - 3, top = decrease.top + 5;
    // The empty bar goes first over the full width, then the filled picture covers its left part.
    // At the largest stage both are equally wide.
    DrawGrowthPicture(dc, kEmptyGrowthBarPicture, x0, top, x1 - x0);
    DrawGrowthPicture(dc, kFilledGrowthBarPicture, x0, top, PlantGrowthFilledWidth(x1 - x0, stage, maxStage));
    if (g_App.plantGrowthHover) {
        char text[256];
        PlantGrowthText(stage, text, sizeof text);
        ClearStatusBar();
        SetStatusText(text);
    }
}
