// The design status strip along the bottom of every design window (class MiscClass): the ruler
// switch, the popup of automatic dimensioning, callouts and floor areas, the floor chooser and the
// selection filter.
#pragma once
#include <windows.h>

// Window procedure of MiscClass.
LRESULT CALLBACK StatusStripWindowProc(HWND strip, UINT message, WPARAM wParam, LPARAM lParam);
// Paints the four pictures and their separators; nothing without a current design with settings
// or when the strip has nothing to paint. The undo and recovery loaders call it after they
// replace a design.
void PaintStatusStrip(HWND strip);
// The strip's client rectangle with its left edge moved past the buttons (114 pixels).
void GetStripTextRect(HWND strip, RECT* rect);
// With a design with its strip open: the text in the frame's status bar, in place of the line.
void ShowDesignStatusText(const char* text);
// Fills the current design's strip text area, grown by 10 pixels, with the strip's background.
void RepaintDocumentPane();

// What a click at x (client pixels) hits.
enum class StripButton { None, Ruler, DesignPopup, FloorChooser, SelectionFilter };
StripButton StripButtonAt(int x);
// The picture of the floor chooser for the working floor: 5006, 5007 or 5008 for the first,
// second and third floor, 5006 for any other layer.
int FloorChooserPicture();
