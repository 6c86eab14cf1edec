// The Mezura: the measuring ruler that lies on top of the plan of a design window. It is a bar
// between two plan points (the Document's ruler fields, plan coordinates at height 0) with ticks
// at the grid spacings, its length written along it and a small circle at each end. It is drawn on
// screen only, never printed, exported or saved. A press on it moves it (the bar) or turns and
// stretches it (an end); a right press offers "Hide Mezura".
#pragma once
#include <windows.h>

#include <cstdint>

// Parts of the Mezura a press can hit.
constexpr int16_t kMezuraMissed = 0;
constexpr int16_t kMezuraBar = 1;
constexpr int16_t kMezuraStartHandle = 2;
constexpr int16_t kMezuraEndHandle = 3;

// An end dragged closer than this to the other (plan coordinates) is put back this far from it.
constexpr float kMezuraShortestLength = 24.0f;

// True when the press point (the plan view's logical coordinates) lies on the shown Mezura of the
// current design; *part is then the bar, or the start or end handle where the point also lies in
// that end's square (only the half of a square that overlaps the bar can be hit). False without a
// design, with the Mezura hidden or a null part (part untouched), or off the bar (part 0). The
// Mezura is hit on the quick-start screen too, where it is not painted.
bool HitTestMezura(POINT point, int16_t* part);

// The modal drag of a press on the Mezura: from the cursor's position at the start (the press
// point is not used), the bar moves both ends, a handle only its end, by the move of the snapped
// cursor, with inverted feedback on `dc` and the length in the status bar. It polls the mouse
// without dispatching messages until every button is up, keeps the Mezura at least
// kMezuraShortestLength long after an end drag, and redraws the design's views. Nothing unless a
// design with settings is current, the Mezura is shown, and both dc and window are given.
void DragMezura(HDC dc, HWND window, POINT point, int16_t part);

// The hit geometry in the plan view's logical coordinates: the bar's four corners (beside the
// start, beside the end, then across), and the squares around the start and the end. Nothing
// without a current design or an output.
void GetMezuraBodyPolygon(POINT* corners);
void GetMezuraStartHandleRect(RECT* rect);
void GetMezuraEndHandleRect(RECT* rect);

// The short strokes across the bar beyond its long edges at both ends, in an inverting pen, that
// mark the Mezura while it is dragged. Nothing without a current design or dc.
void DrawMezuraDragMarks(HDC dc);

// Draws the Mezura on the plan's painting context when a design is current and shows it.
void DrawMezuraIfShown(HDC dc);
// Draws the Mezura: its centre line, end ticks, major and minor ticks at the grid spacings, its
// length as a dimension and a circle at each end. Nothing without settings or dc.
void DrawMezura(HDC dc);

// Shows the Mezura and places its middle at the plan point under the view's logical origin,
// keeping its length and direction, each end rounded to the snap grid when the design snaps to
// it; then redraws the design's views. Nothing without a current design with settings, the frame
// or the plan view.
void CenterMezura();

// The Mezura's switch (the 2D menu's "Show Mezura" and the first button of the design window's
// status strip): hides a shown Mezura, or shows a hidden one centred; then repaints the design's
// status strip at once, whose button shows the state, and redraws the views. Nothing without a
// current design.
void ToggleMezura();
