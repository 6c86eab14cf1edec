// The web windows: a bare browser window and the pane with its button bar. The bar is painted in
// the theme's gradient with the button pictures of the QuarnSys folder; a hovered button hops up
// for a moment.
#include "shell/web_panes.h"

#include <cstdio>
#include <cstring>

#include <shellapi.h>

#include "core/app/app_state.h"
#include "shell/shell_windows.h"
#include "content/images/gdiplus_images.h"
#include "shell/web_browser_host.h"

namespace {

struct ButtonSpan {
    WebPaneButton button;
    int left, right;          // hit columns, both ends included; the picture starts at left
    const char* picture;      // in the QuarnSys folder
};

const ButtonSpan kButtons[] = {
    {kWebBack, 5, 49, "WebPaneBack.PNG"},
    {kWebForward, 49, 93, "WebPaneForward.PNG"},
    {kWebHome, 108, 152, "WebPaneHome.PNG"},
    {kWebRefresh, 152, 196, "WebPaneRefresh.PNG"},
};

// A hovered button's column is as wide as its picture's place; it is lifted this far for the hop.
constexpr int kHopColumnWidth = 44;
constexpr int kHopLift = 5;
constexpr DWORD kHopMilliseconds = 100;

const char* const kHomePanes[] = {"Support", "Shop", "Plot", "Contractors"};

WebPaneButton g_hover = kNoWebButton;
ShellOpenFunction g_shellOpenHook = nullptr;

void PicturePath(const ButtonSpan& span, char* path, size_t size) {
    snprintf(path, size, "%s\\QuarnSys\\%s", g_App.programFolder ? g_App.programFolder : "", span.picture);
}

void FillBar(HDC dc, int x, int width, int height) {
    FillGradientRect(dc, x, 0, width, height, 0, 0, 0, height, g_App.themeColor1, g_App.themeColor2, 255, 255);
}

void PaintBar(HWND pane, HDC dc) {
    RECT client;
    GetClientRect(pane, &client);
    FillBar(dc, 0, client.right, client.bottom);
    char path[MAX_PATH];
    for (const ButtonSpan& span : kButtons) {
        PicturePath(span, path, sizeof path);
        DrawImageFile(dc, span.left, 0, path, 0, 1);
    }
    for (const ButtonSpan& span : kButtons) {
        if (span.button != g_hover) {
            continue;
        }
        PicturePath(span, path, sizeof path);
        FillBar(dc, span.left, kHopColumnWidth, kWebPaneBarHeight);
        DrawImageFile(dc, span.left, -kHopLift, path, 0, 1);
        GdiFlush();
        const DWORD start = GetTickCount();
        while (GetTickCount() - start < kHopMilliseconds) {
        }
        FillBar(dc, span.left, kHopColumnWidth, kWebPaneBarHeight);
        DrawImageFile(dc, span.left, 0, path, 0, 1);
    }
}

void RunButton(HWND pane, WebPaneButton button) {
    switch (button) {
    case kWebBack:
        BrowserGoBack(pane);
        break;
    case kWebForward:
        BrowserGoForward(pane);
        break;
    case kWebHome:
        ShowWebPaneHome(pane);
        break;
    case kWebRefresh:
        BrowserRefresh(pane);
        break;
    case kNoWebButton:
        break;
    }
}


// What both windows do: a browser made with the window and released with it.
bool HostsBrowserMessage(HWND window, UINT message) {
    if (message == WM_CREATE) {
        EmbedBrowser(window);
        return true;
    }
    if (message == WM_DESTROY) {
        ReleaseBrowser(window);
        return true;
    }
    return false;
}

} // namespace

WebPaneButton WebPaneButtonAt(int x, int y) {
    if (y < 0 || y > kWebPaneBarHeight) {
        return kNoWebButton;
    }
    for (const ButtonSpan& span : kButtons) {
        if (x >= span.left && x <= span.right) {
            return span.button;
        }
    }
    return kNoWebButton;
}

WebPaneButton WebPaneHover() {
    return g_hover;
}

bool WebPaneHomePage(const char* title, char* path, size_t size) {
    if (!title || !g_App.programFolder) {
        return false;
    }
    for (const char* pane : kHomePanes) {
        if (strcmp(title, pane) == 0) {
            const int n = snprintf(path, size, "%s\\WebPanes\\%s.html", g_App.programFolder, pane);
            return n > 0 && (size_t)n < size;
        }
    }
    return false;
}

void ShowWebPaneHome(HWND pane) {
    char title[64] = "";
    GetWindowTextA(pane, title, sizeof title);
    char home[MAX_PATH];
    if (WebPaneHomePage(title, home, sizeof home)) {
        NavigateBrowser(pane, home, 1);
    }
}

ShellOpenFunction SetShellOpenHook(ShellOpenFunction hook) {
    ShellOpenFunction previous = g_shellOpenHook;
    g_shellOpenHook = hook;
    return previous;
}

void OpenInUserBrowser(const char* address) {
    if (!address || !address[0]) {
        return;
    }
    ShellOpenFunction open = g_shellOpenHook ? g_shellOpenHook : ShellExecuteA;
    open(g_Windows.frameWindow, "open", address, nullptr, nullptr, SW_SHOWNORMAL);
}

LRESULT CALLBACK WebStdWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (HostsBrowserMessage(window, message)) {
        return 0;
    }
    if (message == WM_SIZE) {
        ResizeBrowser(window, 0, 0, LOWORD(lParam), HIWORD(lParam));
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK WebNavWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (HostsBrowserMessage(window, message)) {
        return 0;
    }
    switch (message) {
    case WM_SIZE:
        ResizeBrowser(window, 0, kWebPaneBarHeight, LOWORD(lParam), HIWORD(lParam) - kWebPaneBarHeight);
        g_hover = kNoWebButton;
        return 0;
    case WM_MOVE:
    case WM_SHOWWINDOW:
    case WM_NCMOUSEMOVE:
        g_hover = kNoWebButton;
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_MOUSEMOVE: {
        const WebPaneButton over = WebPaneButtonAt((short)LOWORD(lParam), (short)HIWORD(lParam));
        if (over == kNoWebButton) {
            g_hover = kNoWebButton;
        } else if (over != g_hover) {
            g_hover = over;
            RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_INVALIDATE);
        }
        return 0;
    }
    case WM_LBUTTONDOWN:
        RunButton(window, WebPaneButtonAt((short)LOWORD(lParam), (short)HIWORD(lParam)));
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        PaintBar(window, dc);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}
