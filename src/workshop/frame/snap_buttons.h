// The snap buttons beside the design windows: each chooses the snap mode of the drawing tools;
// Tab steps through the first seven; the segment-offset and on-segment modes ask for their
// distance and percentage when they are chosen.
#pragma once
#include <windows.h>

#include <cstdint>

#include "workshop/model/snapping.h"

namespace workshop {

struct SnapButtons {
    int16_t currentSnapId;       // the snap mode the drawing tools use (500 at start; model/snapping.h)
    HWND current;                // the button that shows it
    HWND hot;                    // the button under the mouse
    bool pressedLook;            // chosen by a double click: the mode stays after a drag
    bool cyclingAllowed;         // cleared by the drawing tools while they drag
    float segmentOffset;         // the segment-offset distance, display units (12 at start)
};
extern SnapButtons g_SnapButtons;
void ResetSnapButtons();

// The snap id a button window keeps first in the record of its window long 0; 0 without one.
int16_t SnapButtonId(HWND button);

// A press on a snap button: without a design, offers to create one; else the button's mode
// becomes current, and choosing the segment-offset or on-segment mode (not already current)
// opens its dialog.
void PressSnapButton(HWND button);

// A double click: the button becomes current with the pressed look.
void DoubleClickSnapButton(HWND button);

// Tab: the next of the modes 500..506 (the previous one backwards), wrapping round, when a current
// button exists and the tools allow it.
void CycleSnapMode(bool backwards);

LRESULT CALLBACK SnapPaneClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The segment-offset distance (2018) and the on-segment percentage dialogs.
INT_PTR CALLBACK SegmentOffsetDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SnapPercentageDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace workshop
