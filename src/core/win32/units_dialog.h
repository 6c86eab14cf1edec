// The Measurement Units dialog (template IDD_MEASUREMENT_UNITS): the current design's unit
// system and formats, and the program-wide defaults of new designs.
#pragma once
#include <windows.h>

// Dialog procedure of the template. On OK it writes the design's settings and the defaults,
// saves the defaults to the preferences file, brings the design's views, panel and room labels up
// to date and ends the dialog with IDOK; Cancel ends it with 0 and changes nothing. Without a
// current design with settings the dialog ends at once with 0.
INT_PTR CALLBACK UnitsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Runs the dialog modally over `owner` from the resource module (the program's own module while
// none is loaded). Returns IDOK when the user confirmed, 0 otherwise (also when no design is
// open, in which case nothing is shown). The caller stores the undo step.
INT_PTR RunMeasurementUnitsDialog(HWND owner);
