// The estimator's application-wide state, as far as the sheets read it: the windows they are laid
// out in and report progress to, the sheet font the user chose, and the switches of the frame.
#pragma once
#include <windows.h>

struct EstimatorState {
    HWND frameWindow;       // the frame; its client width sizes the description column
    HWND documentWindow;    // the parent of the sheets
    HWND progressBar;       // the bar of the progress popup, null while there is none
    LOGFONTA sheetFont;     // the font of the sheets (Options > Font, and the stored cost list)
    bool iconColumn;        // the icon column of the estimate sheets is shown (Ctrl+T)
    bool recalculating;     // the design is read again after Setup Options
};

extern EstimatorState g_EstimatorState;

// The state of a first start: no windows, the sheet font Arial of height -11, switches off.
void ResetEstimatorState();
