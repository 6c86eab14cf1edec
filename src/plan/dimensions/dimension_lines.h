// Dimension lines: every measured length of the plan is drawn by these routines, with extension
// lines, a dimension line, two end marks and an upright length text on a box, or in the live form
// the tools show while the mouse moves. They also draw the end marks and arrowheads the per-kind
// drawers put on their figures, the dimension objects of the dimension tools, and the wall tool's
// rubber band.
//
// Plan points (x, y) are handed over as two floats and projected with height 0; the end-mark and
// text drawers take points already projected into the view (logical units). Every fixed size is in
// drawing units times the plan zoom unless said otherwise. On paper (printMode with a printDC)
// everything goes to the printer at its scales; while a DXF export runs the filled and open
// arrowheads go to it too (never lines, ticks or texts).
//
// The live form: its lines are drawn in NOT-XOR and its text through the frame's feedback bitmap in
// exclusive-or, so a tool erases a live dimension by drawing it again with the same arguments.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/ids/command_ids.h"

struct PlanObject;

// End styles: the design's dimension end style and the end-style commands.
constexpr int16_t kEndFilledArrow = IDM_DIMENSION_END_FILLED_ARROW;
constexpr int16_t kEndOpenArrow = IDM_DIMENSION_END_OPEN_ARROW;
constexpr int16_t kEndLineArrow = IDM_DIMENSION_END_LINE_ARROW;
constexpr int16_t kEndSlash = IDM_DIMENSION_END_SLASH;
constexpr int16_t kEndBackslash = IDM_DIMENSION_END_BACKSLASH;
constexpr int16_t kEndDot = IDM_DIMENSION_END_DOT;
constexpr int16_t kEndCircle = IDM_DIMENSION_END_CIRCLE;

// Bits of DrawDimensionArrows, one per end style in the same order, and the tail flag.
constexpr int32_t kArrowFilled = 1;
constexpr int32_t kArrowOpen = 2;
constexpr int32_t kArrowLines = 4;
constexpr int32_t kArrowSlash = 8;
constexpr int32_t kArrowBackslash = 16;
constexpr int32_t kArrowDot = 32;
constexpr int32_t kArrowCircle = 64;
constexpr int32_t kArrowTail = 128;

// A dimension of the length from p3 to p4 along the direction from p1 to p2, on the +90 degree
// side of that direction when `side` is set (-90 otherwise), `offset` away from the measured
// points, its extension lines starting `gap` + 3 from them (offset + 3 in the live form). Where p1
// and p2 lie closer than 71.5 there is no room for lines and the text alone is drawn, at offset +
// 10; `textOnly` asks for that always. `oneSided` leaves out everything at p4. `suffix` (or null)
// is added to the length text. Finished dimensions draw nothing while the design's automatic
// dimensioning is off; `feedback` draws the live form in a black pen, which always shows.
void DrawDimensionBetweenPoints(HDC dc, const float* p1, const float* p2, const float* p3, const float* p4,
                                uint8_t side, float offset, uint8_t feedback, uint8_t oneSided, float gap,
                                uint8_t textOnly, const char* suffix);

// The same in the chained style of the dimension objects and the tools' live dimensions: whatever
// automatic dimensioning says, extension lines across the measured points from -(gap + 10) to
// offset + 10 (offset + 10 either way in the live form), the dimension line `offset` from the
// points, the text alone at the offset itself where there is no room. `skipFirst` leaves out the
// extension line and end mark at p3; `smallText` takes the smaller live font. The live pen is black,
// or RGB(180, 215, 224) with its text in RGB(198, 102, 74) while the application's temporary
// dimension mode is set.
void DrawDimensionLine(HDC dc, const float* p1, const float* p2, const float* p3, const float* p4, uint8_t side,
                       float offset, uint8_t feedback, uint8_t oneSided, float gap, uint8_t textOnly,
                       const char* suffix, uint8_t skipFirst, uint8_t smallText);

// One end mark of `style` (kEndFilledArrow ... kEndCircle; any other draws nothing) at the
// projected point p, pointing away from q: arrowheads 12 long at 15 degrees, ticks 9 long at 45
// degrees, a dot of radius 2, a circle of radius 6; zoomed unless `raw`. Marks are stroked in the
// context's pen; arrowheads and dots are filled in the dimension colour (open arrowheads in the
// background colour, on paper in white, filled marks on paper in black).
void DrawDimensionEnds(HDC dc, const float* p, const float* q, int16_t style, uint8_t raw);

// The marks of a style bit set at the projected point p, looking from q (the first of arrowheads,
// slash, back-slash, dot and circle whose bit is set; all zoomed); with kArrowTail the arrowhead
// points the other way and a tail 36 long leads away from it (not for dimension segments, kind
// 103). Nothing for a bit set of 0.
void DrawDimensionArrows(HDC dc, const PlanObject* obj, const float* p, const float* q, int32_t bits);

// The length text of a finished dimension: the distance from the plan point p3 to p4 in the
// design's units (with `suffix` when both fit in 250 characters) in the design's text font, centred
// between the projected points d3 and d4, turned along them and never upside down, on a box of the
// background colour (white on paper) that fits the measured text; text in the dimension colour.
void DrawDimensionText(HDC dc, const float* d3, const float* d4, const float* p3, const float* p4,
                       const char* suffix);

// A run of length texts drawn one after the other on `dc`: while it lives each text leaves its font
// selected for the next instead of putting the context's font back, one font change a label instead
// of two (changing fonts costs more than drawing the text); its end puts the context's font back. Nothing but length texts may be
// drawn on the context in its life, as any other text would find a label's font selected. Runs do
// not nest: an inner one leaves the outer one in charge.
class LabelFontRun {
public:
    explicit LabelFontRun(HDC dc);
    ~LabelFontRun();
    LabelFontRun(const LabelFontRun&) = delete;
    LabelFontRun& operator=(const LabelFontRun&) = delete;

private:
    bool owner_ = false;
};

// The live length text of the tools: the distance from d3 to d4 (projected) in italic Arial, drawn
// by exclusive-or so that it goes again when drawn again; unless `textOnly`, the dimension line d3
// to d4 broken around it in the context's pen.
void DrawFeedbackDimensionText(HDC dc, const float* d3, const float* d4, uint8_t textOnly, uint8_t small);

// The dimension objects the dimension tools make. Offset and length dimensions (four points): the
// lines from the first point to the second and from the fourth to the third, each starting 10 off
// the measured point, and a dimension line from the second to the third. Diameter dimensions (two
// points): a dimension line between them. Leader dimensions (three points): two lines and a filled
// arrowhead at the first point whatever the design's end style. Each draws nothing without a
// context, an object, a current design with settings or the points it needs.
void DrawOffsetDimension(HDC dc, PlanObject* obj);
void DrawDiameterDimension(HDC dc, PlanObject* obj);
void DrawLeaderDimension(HDC dc, PlanObject* obj);

// The wall tool's rubber band from p1 to p2: the wall's band `thickness` wide in light green with a
// black outline, and its live length on the side chosen. The two heights are not used.
void DrawWallToolPreview(HDC dc, const float* p1, float height1, const float* p2, float height2, float thickness,
                         uint8_t side);

// A stairway's direction arrowhead: two strokes 50 long (zoomed) from the projected tip (x1, y1) at
// 25 degrees either side of the direction toward (x2, y2); on paper at the printer's scales.
void DrawArrowHead(HDC dc, PlanObject* obj, float x1, float y1, float x2, float y2);
