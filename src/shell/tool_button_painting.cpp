// The four looks of a tool button, the pane frames, the bevels and the bitmap copies.
#include "shell/tool_button_painting.h"

#include <cstdio>

#include "core/app/app_state.h"
#include "core/win32/draw_utils.h"
#include "content/images/gdiplus_images.h"
#include "shell/shell_windows.h"
#include "shell/tool_catalogue.h"
#include "shell/tool_panes.h"

namespace {

const COLORREF kFlyoutOuterLine = RGB(128, 128, 128);
const COLORREF kFlyoutInnerLine = RGB(171, 143, 222);
constexpr int kMarkerInset = 10;         // the flyout marker's corner, from the right and bottom
constexpr int kHopHeight = 5;
constexpr long kTaskBarPicture = 11103;

// The theme gradient of one button size, drawn once by GDI+ and copied from then on: every
// button of a pane shows the same gradient, and the panes repaint often.
struct GradientCopy {
    int width, height;
    COLORREF top, bottom;
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;
};

constexpr size_t kGradientCopies = 8;
GradientCopy g_gradients[kGradientCopies];
size_t g_nextGradient = 0;

HBITMAP CreateButtonBitmap(HDC dc, int width, int height) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    return CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

const GradientCopy* FindGradient(int width, int height) {
    for (const GradientCopy& g : g_gradients) {
        if (g.dc && g.width == width && g.height == height && g.top == g_App.themeColor1 &&
            g.bottom == g_App.themeColor2) {
            return &g;
        }
    }
    GradientCopy& g = g_gradients[g_nextGradient];
    g_nextGradient = (g_nextGradient + 1) % kGradientCopies;
    if (g.dc) {
        SelectObject(g.dc, g.old);
        DeleteObject(g.bitmap);
        DeleteDC(g.dc);
        g.dc = nullptr;
    }
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = dc ? CreateButtonBitmap(dc, width, height) : nullptr;
    if (!bitmap) {
        if (dc) {
            DeleteDC(dc);
        }
        return nullptr;
    }
    g = {width, height, g_App.themeColor1, g_App.themeColor2, dc, bitmap, SelectObject(dc, bitmap)};
    FillGradientRect(dc, 0, 0, width, height, 0, 0, 0, height, g.top, g.bottom, 255, 255);
    return &g;
}

void ThemeGradient(HDC dc, int width, int height) {
    if (const GradientCopy* copy = FindGradient(width, height)) {
        BitBlt(dc, 0, 0, width, height, copy->dc, 0, 0, SRCCOPY);
    } else {
        FillGradientRect(dc, 0, 0, width, height, 0, 0, 0, height, g_App.themeColor1, g_App.themeColor2, 255, 255);
    }
}

void DrawPicture(HDC dc, long number, int x, int y) {
    char path[MAX_PATH];
    if (ToolPicturePath(path, sizeof path, number)) {
        DrawImageFile(dc, x, y, path, 0, 1);
    }
}

void DrawFlyoutMarker(HDC dc, const RECT& r) {
    char path[MAX_PATH];
    if (g_App.programFolder &&
        snprintf(path, sizeof path, "%s\\QuarnSys\\DDA.dat", g_App.programFolder) < static_cast<int>(sizeof path)) {
        DrawImageFile(dc, r.right - kMarkerInset, r.bottom - kMarkerInset, path, 0, 1);
    }
}

// A black line 3 pixels wide along the top edge, which separates the task bar from the frame.
void DrawTopRule(HDC dc, int width) {
    HPEN pen = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
    if (!pen) {
        return;
    }
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, width, 0);
    SelectObject(dc, old);
    DeleteObject(pen);
}

} // namespace

bool ToolPicturePath(char* path, size_t size, long number) {
    if (!path || !g_App.programFolder) {
        return false;
    }
    int written = snprintf(path, size, "%s\\QuarnSys\\%ld.PNG", g_App.programFolder, number);
    return written > 0 && static_cast<size_t>(written) < size;
}

namespace {

// An off-screen copy of one button: GDI+ draws far faster into a bitmap in memory than onto the
// screen, and the button then reaches the screen in one copy, without flicker. One bitmap of the
// largest button size serves every paint (buttons paint one at a time).
constexpr int kBufferWidth = 128, kBufferHeight = 96;
HDC g_bufferDC = nullptr;

class ButtonBuffer {
public:
    ButtonBuffer(HDC target, int width, int height) : target_(target), width_(width), height_(height) {
        if (!g_bufferDC && width <= kBufferWidth && height <= kBufferHeight) {
            HDC dc = CreateCompatibleDC(nullptr);
            HBITMAP bitmap = dc ? CreateButtonBitmap(dc, kBufferWidth, kBufferHeight) : nullptr;
            if (bitmap) {
                SelectObject(dc, bitmap);
                g_bufferDC = dc;
            } else if (dc) {
                DeleteDC(dc);
            }
        }
        buffered_ = g_bufferDC && width <= kBufferWidth && height <= kBufferHeight;
    }
    ButtonBuffer(const ButtonBuffer&) = delete;
    ButtonBuffer& operator=(const ButtonBuffer&) = delete;

    // The context to draw into: the buffer, or the target itself when no buffer could be made.
    HDC dc() const { return buffered_ ? g_bufferDC : target_; }
    void Show() const {
        if (buffered_) {
            BitBlt(target_, 0, 0, width_, height_, g_bufferDC, 0, 0, SRCCOPY);
        }
    }

private:
    HDC target_;
    int width_, height_;
    bool buffered_ = false;
};

} // namespace

void DrawToolButton(HDC target, const ToolButton* record, HWND button) {
    const ToolPaneDescriptor* pane = button ? ToolPaneOf(GetParent(button)) : nullptr;
    if (!pane || !g_App.programFolder || !target || !record) {
        return;
    }
    RECT r;
    GetClientRect(button, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    const long id = record->toolId;
    const bool hovered = button == g_Windows.hoveredToolButton;
    ButtonBuffer buffer(target, width, height);
    HDC dc = buffer.dc();

    if (pane->paneKind == kSideTabPaneKind) {
        const bool current = id == g_App.currentSidePane;
        if (!g_App.miniTaskBar) {
            ThemeGradient(dc, width, height);
            DrawPicture(dc, (hovered && !current) || current ? id + kTabHighlightPicture : id, 0, 0);
            DrawTopRule(dc, r.right);
            buffer.Show();
        } else {
            // Only the rule is drawn: what lies under the rest of the tab stays as it is.
            DrawTopRule(target, r.right);
        }
        return;
    }
    if (button == g_Windows.currentToolButton) {
        ThemeGradient(dc, width, height);
        if (id >= kFirstQuickStartTool && id <= kLastQuickStartTool) {
            const POINT corners[4] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
            FillGradientPolygon(dc, corners, 4, g_App.toolSelectionColor, g_App.toolSelectionColor, 255, 96);
        } else {
            FillGradientEllipse(dc, 0, 0, width, height, g_App.toolSelectionColor, g_App.toolSelectionColor, 255, 40);
        }
        DrawPicture(dc, id, 0, 0);
    } else if (hovered) {
        ThemeGradient(dc, width, height);
        DrawPicture(dc, id, 0, -kHopHeight);
        if (ButtonHasFlyout(button)) {
            DrawFlyoutMarker(dc, r);
        }
        if (pane->paneKind != kPatternPaneKind) {
            // The picture hops up and settles; nothing else is painted meanwhile.
            buffer.Show();
            DWORD start = GetTickCount();
            while (GetTickCount() - start < kHoverHopMilliseconds) {
                Sleep(1);
            }
            ThemeGradient(dc, width, height);
            DrawPicture(dc, id, 0, 0);
        }
    } else {
        ThemeGradient(dc, width, height);
        DrawPicture(dc, id, 0, 0);
    }
    if (ButtonHasFlyout(button)) {
        DrawFlyoutMarker(dc, r);
    }
    buffer.Show();
}

void PaintToolPaneFrame(HWND pane, HDC dc, const ToolPaneDescriptor* record) {
    if (!pane || !dc || !record) {
        return;
    }
    RECT r;
    GetClientRect(pane, &r);
    if (record->paneKind == kSideTabPaneKind) {
        if (!g_App.miniTaskBar) {
            const int height = g_App.taskBarHeight;
            ThemeGradient(dc, r.right, height);
            char path[MAX_PATH];
            if (ToolPicturePath(path, sizeof path, kTaskBarPicture)) {
                DrawImageFileStretched(dc, 0, 0, r.right, height, path, 0, 1);
            }
        }
        DrawTopRule(dc, r.right);
        return;
    }
    const POINT outer[4] = {{r.left, r.top - 1}, {r.left, r.bottom - 1}, {r.right - 1, r.bottom - 1},
                            {r.right - 1, r.top - 1}};
    const POINT inner[4] = {{r.left + 1, r.top - 1}, {r.left + 1, r.bottom - 2}, {r.right - 2, r.bottom - 2},
                            {r.right - 2, r.top - 1}};
    DrawPenPolyline(dc, kFlyoutOuterLine, outer, 4);
    DrawPenPolyline(dc, kFlyoutInnerLine, inner, 4);
}

