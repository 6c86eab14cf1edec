// The windows, menus and drawing resources of the program's frame: the shell creates and owns
// them. The design model and the modules below the shell reach the few they need through the
// functions of core/needs/needs_shell.h.
#pragma once
#include <windows.h>

#include "core/app/app_state.h"
#include "core/ids/cursor_ids.h"

// Every handle is null while its window or resource does not exist.
struct ShellWindows {
    HMENU mainMenu;              // menu 128 of the resource module, the frame's menu
    HMENU rendering3DMenu, photoRenderingMenu;
    HWND frameWindow;
    HWND mdiClientWindow;
    HWND catalogToolbarWindow;   // ToolbarClass
    HWND libraryBarWindow;       // SymbarClass
    HWND statusBarWindow;        // StatusBarClass
    HWND renderStatusBarWindow;  // OmbrelStatusBarClass: the 3D pane's own status bar
    HWND pane3DWindow;           // OmbrelClass
    HWND view3DWindow;           // RenderClass inside the 3D pane
    HWND planViewWindow;         // plan view of the active design window
    HWND toolTipWindow;
    HWND toolWindows[kPaneKindSlots];  // the docked tool windows by pane kind
    HWND taskBarWindow;          // the tool window of pane kind 51
    HWND smallButtonWindow;      // the tool window of pane kind 30
    HWND searchProgressDialog;
    HWND colorRampDialog;
    HWND planTabWindow, planTabMarkerWindow;
    HWND elevationTabWindow, elevationTabMarkerWindow;
    HWND elevationPaneWindow;
    HWND elevationSliderWindow;
    HWND plantBarWindow, plantBarButtonWindow;
    HWND contentPaneWindow;
    HWND libraryNavWindow;
    HWND webPanes[kWebPaneSlots];  // "Support", "Shop", "Plot", (never filled), "Contractors"
    HWND addonListWindow;
    HWND paletteBarWindow;
    HWND tipsWindow;
    HDC feedbackTextDC;          // memory DC holding a kFeedbackTextSize square bitmap
    HBITMAP feedbackTextBitmap;
    HFONT captionFont;           // Arial -11, for the frame's own captions
    HWND currentToolButton;
    HWND currentSnapButton;
    HANDLE renderThread;
    HWND trainingCenterWindow;
    HWND hoveredToolButton;
    HWND openFlyout;
    HWND shownWebPane;
    HCURSOR cursors[kCursorCount];
    HCURSOR busyCursors[kBusyCursorCount];
    HBITMAP aboutBitmap;
};

extern ShellWindows g_Windows;
