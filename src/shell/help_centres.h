// Help centres, tips and the web panes.
#pragma once
#include <windows.h>

#include "core/needs/needs_shell.h"
#include <cstdint>

// The quick-start welcome ("QUICKSTART_WELCOME_DLG", shell/quick_start_welcome.cpp): links to the
// introduction, the Training Center and the sample plans, and the check box that keeps it showing
// at start-up (Close and the introduction link store it in the preferences; the other two links
// leave the preference as it was). The introduction ("INTRO_VIDEO_DLG") shows the page
// "<program folder>\Tutorials\Intro\Quickstart.html".
INT_PTR CALLBACK QuickStartWelcomeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK IntroVideoDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The quick-start screen of a new design (shell/quick_start.cpp). Entering hides every tool and
// side pane but the quick-start strip and marks the current design as on the screen. Leaving shows
// them again and ends the design's quick-start state; with `initialise` the design is started:
// ordinary snap steps and dimensions, rooms and their roofs built, the undo ring begun afresh.
void EnterQuickStartMode();
void LeaveQuickStartMode(int initialise);

struct PlanObject;
// The tutorial commands (6100 to 6300): each tutorial of "Tutorials\QNTutorMenu.ini" owns three
// ids from its help id H: H plays its video, H + 1 opens its topic in Tutorials.chm, H + 2 opens
// its design. An id no tutorial owns does nothing.
void RunTutorialCommand(int commandId);
// Puts "Tutorials" after the Help menu's Training Center: a submenu per tutorial, titled with its
// title, whose items send its three commands. Nothing without tutorials.
void AddTutorialsMenu(HMENU menuBar);
// Opens a design that comes with the program in a new design window, untitled (file_commands.cpp):
// Save asks for a name. A missing file is reported by `shownName` before anything changes.
void OpenDesignCopy(const char* path, const char* shownName);
void OpenDesignInNewWindow(const char* path);
// Opens "<program folder>\Tutorials\<folder>\<file>" so; a missing file is reported by its name.
void OpenTutorialDesign(const char* folder, const char* file);

// Tips & Tricks (template 1096, shell/tips_dialog.cpp) and the sample plans browser ("SAMPLE_PLANS",
// shell/sample_plans_browser.cpp), modal on the frame. The browser answers true when it ended with
// "Open Sample Plan".
INT_PTR ShowTipsDialog();
bool ShowSamplePlans();


// The picture dialog (template 2002) that shows AppState's zoneMapPath; a click closes it.
INT_PTR CALLBACK PictureDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
