// Drawing, text, font and menu helpers. The window variants rely on the classes that use them
// keeping their own device context, so the current position, mapping mode and font set while
// painting are still in force here.
#include "shell/drawing_utils.h"

#include <commdlg.h>

#include <cmath>
#include <cstring>

#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/common_choosers.h"
#include "core/win32/draw_utils.h"
#include "shell/shell_windows.h"

namespace {

// Adds a half and cuts the fraction: 12.4 gives 12 and 12.5 gives 13.
int16_t RoundTo16(float value) {
    return static_cast<int16_t>(static_cast<int32_t>(value + 0.5f));
}

void TextInWindow(HWND window, const char* text, bool rightAligned) {
    if (!window || !text) {
        return;
    }
    HDC dc = GetDC(window);
    if (!dc) {
        return;
    }
    DrawTextAtCurrentPositionOn(dc, text, rightAligned);
    ReleaseDC(window, dc);
}

bool ChooseFontInto(HWND owner, LOGFONTA* font) {
    // The dialog edits a copy, so cancelling leaves the caller's font as it was.
    // CF_INITTOLOGFONTSTRUCT makes the dialog open on that font.
    LOGFONTA chosen = *font;
    CHOOSEFONTA request = {};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner;
    request.lpLogFont = &chosen;
    request.Flags = CF_INITTOLOGFONTSTRUCT | CF_SCREENFONTS;
    if (!RunFontChooser(&request)) {
        return false;
    }
    *font = chosen;
    return true;
}

} // namespace

// Turns the two compass angles into points on rays from the rectangle's centre, then lets Arc cut
// the ellipse where those rays cross it. The context is chosen only after the points are computed.
void DrawArcByAngles(const RECT* rect, int16_t start, int16_t sweep) {
    if (!rect) {
        return;
    }
    const float width = static_cast<float>(rect->right - rect->left);
    const float height = static_cast<float>(rect->bottom - rect->top);
    const float centreX = rect->left + width / 2.0f;
    const float centreY = rect->top + height / 2.0f;
    // Compass angles run clockwise from up, while cos and sin expect counter-clockwise from the
    // right. Start 0 becomes 450 degrees, which is up; with a sweep of 90 the end becomes 360,
    // which is right.
    const float a1 = static_cast<float>((360 - start + 90) * kRadiansPerDegree);
    const float a2 = static_cast<float>((360 - start + 90 - sweep) * kRadiansPerDegree);
    // Radial points at the longer half-axis, then squeezed on the shorter side.
    const float longer = width > height ? width : height;
    // For a rectangle 100 wide and 50 high scaleY becomes 0.5, so the 45 degree point lies about
    // 71 across and 35 up from the centre. A square keeps both factors at 1.
    float scaleX = 1.0f, scaleY = 1.0f;
    if (longer > 0.0f && width != height) {
        if (width < height) {
            scaleX = width / longer;
        } else {
            scaleY = height / longer;
        }
    }
    // The radius is the whole longer side, so the points lie outside the ellipse. That does no
    // harm, because Arc uses only their direction from the centre, and the greater distance makes
    // rounding to whole pixels matter less.
    const int16_t sx = RoundTo16(centreX + longer * std::cos(a1) * scaleX);
    // The sine is subtracted because y grows downwards here.
    const int16_t sy = RoundTo16(centreY - longer * std::sin(a1) * scaleY);
    const int16_t ex = RoundTo16(centreX + longer * std::cos(a2) * scaleX);
    const int16_t ey = RoundTo16(centreY - longer * std::sin(a2) * scaleY);

    HDC dc = nullptr;
    bool release = false;
    // The print context is borrowed from the application state and must not be released here; only
    // a context obtained with GetDC sets the release flag.
    if (g_App.printMode) {
        dc = g_App.printDC;
    } else if (g_Windows.planViewWindow) {
        dc = GetDC(g_Windows.planViewWindow);
        release = true;
    }
    if (!dc) {
        return;
    }
    // Given equal end points Arc would draw the whole ellipse, so a sweep too small to separate
    // the rounded points must be skipped.
    if (sx != ex || sy != ey) {
        // Arc runs counter-clockwise from its first point to its second by default. A negative
        // sweep already goes that way; a clockwise one is drawn from its end back to its start.
        if (sweep < 0) {
            Arc(dc, rect->left, rect->top, rect->right, rect->bottom, sx, sy, ex, ey);
        } else {
            Arc(dc, rect->left, rect->top, rect->right, rect->bottom, ex, ey, sx, sy);
        }
    }
    if (release) {
        ReleaseDC(g_Windows.planViewWindow, dc);
    }
}

void DrawTextAtCurrentPosition(HWND window, const char* text) {
    TextInWindow(window, text, false);
}

void DrawTextRightAtCurrentPosition(HWND window, const char* text) {
    TextInWindow(window, text, true);
}

void FillWithBackground(HWND window, const RECT* rect) {
    if (!window || !rect) {
        return;
    }
    HDC dc = GetDC(window);
    if (!dc) {
        return;
    }
    // The brush takes the colour currently set in the window's context, so the fill matches the
    // background behind opaque text.
    HBRUSH brush = CreateSolidBrush(GetBkColor(dc));
    if (brush) {
        FillRect(dc, rect, brush);
        DeleteObject(brush);
    }
    ReleaseDC(window, dc);
}

void FillWithPaneBackground(HDC dc, const RECT* rect) {
    if (!dc || !rect) {
        return;
    }
    HBRUSH brush = CreateSolidBrush(g_App.paneBackgroundColour);
    if (brush) {
        FillRect(dc, rect, brush);
        DeleteObject(brush);
    }
}

void FillWithDesignBackground(HDC dc, const RECT* rect) {
    Document* doc = g_App.currentDocument;
    if (!dc || !rect || !doc || !doc->settings) {
        return;
    }
    const RGB16& c = doc->settings->BackgroundColor;
    // Colour channels are 16 bits wide and GDI wants 8. Dividing by 257 maps the full range
    // exactly: 65535 gives 255 and 32896 gives 128.
    HBRUSH brush = CreateSolidBrush(RGB(c.Red / 257, c.Green / 257, c.Blue / 257));
    if (brush) {
        FillRect(dc, rect, brush);
        DeleteObject(brush);
    }
}

void DrawRectOutline(HDC dc, const RECT* rect) {
    if (!dc || !rect) {
        return;
    }
    const int16_t left = static_cast<int16_t>(rect->left), top = static_cast<int16_t>(rect->top);
    const int16_t right = static_cast<int16_t>(rect->right), bottom = static_cast<int16_t>(rect->bottom);
    // LineTo leaves out its end pixel, so each corner is drawn by the line that starts there, and
    // the last line closes on the pixel the first one drew. The right and bottom coordinates are
    // part of the outline, whereas FillRect leaves them out.
    MoveToEx(dc, left, top, nullptr);
    LineTo(dc, right, top);
    LineTo(dc, right, bottom);
    LineTo(dc, left, bottom);
    LineTo(dc, left, top);
}

void DrawRectOutlineInPlanView(const RECT* rect) {
    if (!g_Windows.planViewWindow || !rect) {
        return;
    }
    HDC dc = GetDC(g_Windows.planViewWindow);
    if (!dc) {
        return;
    }
    DrawRectOutline(dc, rect);
    ReleaseDC(g_Windows.planViewWindow, dc);
}

bool IsZeroSizeRect(const RECT* rect) {
    // Both sides must be 0: a rectangle 10 wide and 0 high is not zero-sized.
    return !rect || (rect->right - rect->left == 0 && rect->bottom - rect->top == 0);
}

void SetMenuCheck(HMENU menu, uint16_t commandId, bool checked) {
    if (!menu) {
        return;
    }
    // MF_BYCOMMAND also finds the item in submenus, so the top-level menu can be passed.
    CheckMenuItem(menu, commandId, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

bool ChooseDesignFont(HWND owner) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return false;
    }
    return ChooseFontInto(owner, &doc->settings->TextFont);
}

bool ChooseCurrentTextFont(HWND owner) {
    return ChooseFontInto(owner, &g_App.currentTextFont);
}

// The height test works on the size already reduced to the width. A 400 by 300 picture in a 200 by
// 100 space first becomes 200 by 150, then 133 by 100. The second step can only narrow the
// picture, so the width still fits.
SIZE FitPictureInto(long width, long height, long spaceWidth, long spaceHeight) {
    long w = width, h = height;
    if (w > spaceWidth && w > 0) {
        h = h * spaceWidth / w;
        w = spaceWidth;
    }
    // Testing h above 0 keeps the division valid even when the first step has cut a very flat
    // picture's height to 0.
    if (h > spaceHeight && h > 0) {
        w = w * spaceHeight / h;
        h = spaceHeight;
    }
    return SIZE{w, h};
}
