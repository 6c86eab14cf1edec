// The status bar with its animated "Preparing Image Adjustment(s)" text, and the tool bar window.
#include "scaler/status_bar.h"

#include <cstring>

#include "core/win32/draw_utils.h"
#include "scaler/scaler_state.h"
#include "scaler/window_services.h"

namespace scaler {

namespace {

// Paints the status bar and its waiting text, and supplies the window procedures of the status bar
// and the tool bar. ResetStatusAnimation starts the animation afresh, and a long job then calls
// AnimatePreparingImageText after each step, which redraws only when enough time has passed. The
// frame number and last redraw time live in g_Frame; no timer drives them, so the text moves only
// when such calls come.
constexpr DWORD kAnimationStepMs = 100;
constexpr int kLetterCount = 9;   // the letters of "preparing"
constexpr int kStatusFontHeight = 11;
constexpr char kIdleText[] = "Press F1 for Help";

HFONT g_StatusFont;
HFONT g_ToolbarFont;

// Selects a font into a window's own device context, which keeps it for the window's life.
HFONT SelectOwnFont(HWND window, int height, UINT align) {
    HFONT font = CreateArialFont(height);
    // The font, mode and alignment outlast ReleaseDC only if the window has its own DC; an
    // ordinary shared DC would come back with defaults.
    HDC dc = GetDC(window);
    if (dc) {
        if (font) {
            SelectObject(dc, font);
        }
        SetBkMode(dc, TRANSPARENT);
        SetTextAlign(dc, align);
        ReleaseDC(window, dc);
    }
    return font;
}

void DeleteFontOnce(HFONT* font) {
    if (*font) {
        DeleteObject(*font);
        *font = nullptr;
    }
}

} // namespace

HFONT CreateArialFont(int height) {
    return CreateFontA(-height, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 52, "Arial");
}

void PreparingImageFrameText(int frame, char* out) {
    strcpy(out, "preparing Image Adjustment(s)");
    // Adding the count after the first remainder brings negative frames into range too: frame -1
    // becomes the last frame, so the index below cannot be negative.
    frame = ((frame % kPreparingFrameCount) + kPreparingFrameCount) % kPreparingFrameCount;
    // The capital moves right through the nine letters, then back: frame 2 gives "prEparing",
    // frame 8 "preparinG", and from frame 9 on the index falls by one per frame.
    const int letter = frame < kLetterCount ? frame : kPreparingFrameCount - frame;
    out[letter] = (char)(out[letter] - 'a' + 'A');
}

void ClearStatusBar() {
    HWND bar = g_Frame.statusBar;
    if (!bar) {
        return;
    }
    HDC dc = GetDC(bar);
    if (!dc) {
        return;
    }
    RECT client = {};
    GetClientRect(bar, &client);
    HBRUSH brush = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    FillRect(dc, &client, brush ? brush : (HBRUSH)GetStockObject(LTGRAY_BRUSH));
    if (brush) {
        DeleteObject(brush);
    }
    ReleaseDC(bar, dc);
}

void ShowStatusText(const char* text) {
    HWND bar = g_Frame.statusBar;
    if (!bar || !text) {
        return;
    }
    GdiMoveToInWindow(bar, 5, 10);
    HDC dc = GetDC(bar);
    if (!dc) {
        return;
    }
    // With TA_UPDATECP, TextOutA ignores its 0, 0 and starts at the DC's current position, so that
    // has to be set beforehand; TA_BASELINE puts the text's baseline there.
    const UINT align = SetTextAlign(dc, TA_BASELINE | TA_UPDATECP);
    const int mode = SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, 0, 0, text, (int)strlen(text));
    SetTextAlign(dc, align);
    SetBkMode(dc, mode);
    ReleaseDC(bar, dc);
}

void ResetStatusAnimation() {
    ClearStatusBar();
    g_Frame.animationFrame = 0;
    g_Frame.animationTick = 0;
}

void AnimatePreparingImageText() {
    AnimatePreparingImageTextAt(GetTickCount());
}

void AnimatePreparingImageTextAt(DWORD now) {
    // The unsigned difference stays right when the tick count wraps round to 0. After a redraw at
    // 5000, a call at 5100 returns and one at 5101 draws.
    if (now - g_Frame.animationTick <= kAnimationStepMs) {
        return;
    }
    // The text takes 30 characters with its terminator, so a longer wording needs a larger buffer.
    char text[32];
    PreparingImageFrameText(g_Frame.animationFrame, text);
    ClearStatusBar();
    ShowStatusText(text);
    g_Frame.animationFrame = (int16_t)((g_Frame.animationFrame + 1) % kPreparingFrameCount);
    g_Frame.animationTick = now;
}

LRESULT CALLBACK StatusBarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        DeleteFontOnce(&g_StatusFont);
        g_StatusFont = SelectOwnFont(window, kStatusFontHeight, TA_LEFT | TA_TOP);
        if (HDC dc = GetDC(window)) {
            SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
            ReleaseDC(window, dc);
        }
        break;
    case WM_PAINT:
        ClearStatusBar();
        ShowStatusText(kIdleText);
        // Goes on to DefWindowProcA, which validates the window; the drawing above uses GetDC, and
        // without validation WM_PAINT would keep coming.
        break;
    case WM_DESTROY:
        DeleteFontOnce(&g_StatusFont);
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK ToolbarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        DeleteFontOnce(&g_ToolbarFont);
        g_ToolbarFont = SelectOwnFont(window, kStatusFontHeight, TA_BASELINE | TA_CENTER);
        return 0;
    case WM_PAINT:
        // DefWindowProcA is not reached for this message, so validating the window rests with
        // PaintNothing.
        PaintNothing(window);
        return 0;
    case WM_KEYDOWN:
        NoOpWindowHook(wParam, lParam);
        break;
    case WM_LBUTTONDOWN:
        FlushPendingRedraws();
        break;
    case WM_DESTROY:
        DeleteFontOnce(&g_ToolbarFont);
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace scaler
