// Texts at plan positions: labels in the design's text font (sizes, pitches, "Up", the deck's
// label), texts in a font of their own, texts wrapped in a plan rectangle, and the short live texts
// the tools show while the mouse moves. Positions are plan coordinates (x, y), angles degrees
// counter-clockwise on the screen. Every text goes to the plan window or, while printing, to the
// printer; labels in the design font also go to the DXF export while it runs. Each routine makes
// its font, uses it and deletes it within the call, and draws nothing without the plan view
// window, a current design with settings, a context or a text.
#pragma once
#include <windows.h>

#include <cstdint>

struct PlanObject;

// Alignments of a text wrapped in a rectangle; any other value is left-aligned.
constexpr int32_t kTextCentred = 1;
constexpr int32_t kTextRightAligned = 2;

// A font height on the output: times the print scale on paper, times the plan zoom on screen,
// less a half and truncated toward zero (-11.7 becomes -12); a height that comes to 0 is -1, the
// smallest there is.
LONG PlanFontHeight(LONG height);

// The turn of a text in degrees as drawn: on paper a text at an exact multiple of 90 degrees (by
// its value rounded) is turned a tenth of a degree further; on screen the angle as it is.
float PlanTextDegrees(float degrees);

// Draws a live text of the tools so that drawing it again at the same place takes it away: through
// the frame's square feedback bitmap, filled black, the text written at its middle in `colour` and
// the square combined into `dc` by exclusive-or, centred on (x, y) (logical units; baseline and
// centre of the text at the point). Without the bitmap the text is filled as a path in
// RGB(0, 128, 176), which does not go again. `font` is made and deleted within the call.
void DrawInvertedText(HDC dc, const char* text, float x, float y, const LOGFONTA* font, COLORREF colour);

// A label in the design's text font, centred on its baseline six drawing units below (x, y) as
// seen along the text, turned by `degrees` (not turned upright), in the dimension colour; on paper
// at the printer's scale. While a DXF export runs the screen pass also writes it as a text record
// (its anchor divided by the zoom, y negated). DrawPlanLabelTextF is the same routine.
void DrawPlanLabelText(HDC dc, const char* text, float x, float y, float degrees);
inline void DrawPlanLabelTextF(HDC dc, const char* text, float x, float y, float degrees) {
    DrawPlanLabelText(dc, text, x, y, degrees);
}
// The same in the caller's font and never exported; nothing without the font.
void DrawPlanTextWithFont(HDC dc, const char* text, float x, float y, float degrees, const LOGFONTA* font);

// Draws `text` wrapped at word breaks inside the plan rectangle `box` (top, left, bottom, right),
// unclipped, in `font` with the height rule above, unturned, in the dimension colour; centred for
// alignment 1, right-aligned for 2, else left-aligned. Nothing without the font or the box.
void DrawPlanTextInRect(HDC dc, const char* text, const float* box, const LOGFONTA* font, int32_t alignment);

// A live label of the tools (elevations, angles, descents) seven drawing units above the plan
// point, turned upright (90 < degrees <= 270 reads 180 degrees round), drawn by DrawInvertedText
// in yellow in italic Arial of a zoomed height of at least 10 (bold 14 without the feedback bitmap).
// Screen only; drawing it again removes it.
void DrawElevationLabel(HDC dc, const char* text, float x, float y, float degrees);

// The label "DECK" at the middle of a deck's 3D extent.
void DrawDeckLabel(HDC dc, PlanObject* deck);
