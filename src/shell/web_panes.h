// The two window classes that show pages: "WebStdClass", a bare browser filling its window (the
// Training Center and the Green Information Center carry one), and "WebNavClass", a pane with a
// 43-pixel bar of Back, Forward, Home and Refresh above the page (the frame's "Support", "Shop",
// "Plot" and "Contractors" panes). Every page they show by themselves is an installed file.
#pragma once
#include <windows.h>

LRESULT CALLBACK WebStdWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK WebNavWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The height of a pane's button bar; the page lies below it.
constexpr int kWebPaneBarHeight = 43;

// The bar's buttons, tested in this order; 0 is none.
enum WebPaneButton { kNoWebButton, kWebBack, kWebForward, kWebHome, kWebRefresh };
// The button under a point of the pane's client area.
WebPaneButton WebPaneButtonAt(int x, int y);
// The hovered button, one value for every pane.
WebPaneButton WebPaneHover();

// The installed home page of a pane by its title: "<program folder>\WebPanes\<title>.html" for
// the "Support", "Shop", "Plot" and "Contractors" panes; false (nothing written) for any other
// title or without a program folder.
bool WebPaneHomePage(const char* title, char* path, size_t size);
// Shows the pane's home page without the cache; nothing for a pane without one.
void ShowWebPaneHome(HWND pane);

// Opens an address in the user's own browser (ShellExecuteA "open"); only ever on a click. Tests
// put their own in place of the shell (null: the shell again); returns the previous one.
using ShellOpenFunction = HINSTANCE(WINAPI*)(HWND owner, const char* verb, const char* file, const char* parameters,
                                            const char* folder, int show);
ShellOpenFunction SetShellOpenHook(ShellOpenFunction hook);
void OpenInUserBrowser(const char* address);
