// The estimator's window: a frame with the strip of ten category tabs along its top and one
// document window below it that holds the sheets, of which one is shown at a time.
#pragma once
#include <windows.h>

struct Document;

extern const char kEstimatorFrameClass[];
extern const char kEstimatorDocumentClass[];

// The module every resource (menu, accelerators, dialogs, pictures) is loaded from: the language
// library when one is installed, else the program itself.
extern HMODULE g_EstimatorResources;
// The design the estimate is made of; made and freed with the document window.
extern Document* g_EstimatorDocument;

// The popup that shows the estimate's progress; null before the document window exists.
HWND EstimatorProgressPopup();

// Registers the frame and document classes; false when either fails.
bool RegisterEstimatorClasses(HINSTANCE instance);

// Makes the frame at its start-up place for a screen of the given size, with the menu (which it
// then owns). The frame makes the document window, the document, the sheets and the progress
// popup.
HWND CreateEstimatorFrame(HINSTANCE instance, HMENU menu, int screenWidth, int screenHeight);

// The tab strip: which of the ten tabs (0 the overview ... 9 the totals) a click at a point of
// the frame's client area falls on; -1 outside every tab and on a border between two.
int TabAtPoint(int x, int y);

// The sheet window of tab 0..9; null for any other index or a sheet that was not made.
HWND SheetOfTab(int tab);

// The frame's layout: where the document window goes in a client area of the given size.
RECT DocumentWindowRect(int clientWidth, int clientHeight);

// Runs a dialog of the resource module, centred on the screen, as a nested loop the hand-over
// waits for. The seam lets tests answer dialogs.
using EstimatorDialogRunner = INT_PTR (*)(HWND owner, const char* templateName, DLGPROC procedure, LPARAM param);
extern EstimatorDialogRunner g_RunEstimatorDialog;
INT_PTR RunEstimatorDialog(HWND owner, const char* templateName, DLGPROC procedure, LPARAM param);

// Centres a dialog on the screen without resizing or activating it.
void CentreDialogOnScreen(HWND dialog);
