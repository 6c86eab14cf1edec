// "Lighting Settings": the design's three hourly lighting tables as 24-hour graphs whose points
// the user drags, opened from the sun-position dialog.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>

// One graph panel of the dialog, in client pixels.
struct LightingPanel {
    RECT box;
    int base;    // the y of value 0; value 100 lies 100 pixels above
};
constexpr int kLightingPanelCount = 3;
const LightingPanel& GetLightingPanel(int panel);

// The hour labels under a graph, one line: "12AM  1 ..." (12-hour) or "   0    1 ..." (24-hour).
void FormatHourLabels(bool twelveHour, char* text, size_t size);

// Whether a locale time format asks for 12-hour labels: the last 'h' or 'H' decides; `current`
// when the format has neither.
bool TwelveHourLabelsFor(const char* timeFormat, bool current);

// The y at which the curve wraps past midnight: halfway from hour 23's point towards hour 0's,
// truncated toward zero.
int GraphWrapY(int base, const int16_t* table);

// The 3 x 3 handle of an hour's point, and the first hour whose handle holds `point` (-1 none).
RECT GraphHandleBox(int base, int hour, int value);
int GraphHandleAt(int base, const int16_t* table, POINT point);

// Paints one panel: dark blue ground, axes, labels, dotted hour lines, the white curve wrapping
// around midnight and a red handle on each point.
void DrawLightingGraph(HDC dc, const int16_t* table, const RECT& panel, int base, const char* title,
                       const char* topLabel, const char* bottomLabel, bool twelveHour);

// The dialog procedure of GSP_LIGHTING (opened with no parameter): OK copies the graphs into the
// design's tables and sets the lighting-follows-graphs choice; Cancel changes nothing.
INT_PTR CALLBACK SunLightingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
