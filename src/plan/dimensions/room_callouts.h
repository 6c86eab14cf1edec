// The drawing pieces of the automatic room dimensions: a dimension along a perimeter side, a
// dimension alongside a wall, and the size callout of a door or window. Each goes where the plan's
// output goes: the plan window (window coordinates made whole), the printer (window coordinates
// times the printer's scales, on its context) or, during a DXF export, the exchange records.
// Plan points are (x, z) pairs in plan units; window points are (x, y) pairs.
#pragma once
#include <windows.h>

#include <cstdint>

struct OpeningRecord;

// Below this many window units (times the zoom while printing) a measured segment is too short
// for its dimension line: only its text shows.
constexpr float kShortestDimensionLine = 71.5f;

// The door styles' callout suffixes (" CO", " SD", " OHD", " Arch", " Fr", " 9Lt", " PD", " BF"),
// untranslated; null for the styles without one. Windows get none.
const char* DoorCalloutSuffix(int16_t style);

// A straight line between two plan points in the current pen (on the printer while printing),
// written first as a line record during an export: the extension lines of the room dimensions.
void DrawExtensionLine(HDC dc, const float* from, const float* to);

// A dimension of the measured plan points p1, p2 drawn on the line d1-d2: unless too short, cross
// marks at both line ends, the line and the end marks; always the text of d1-d2's length.
void DrawDimensionSpan(HDC dc, const float* p1, const float* p2, const float* d1, const float* d2);

// A dimension alongside a wall whose face runs f1-f2, measuring b1-b2: extension lines from `far`
// + 3 to `near` + 22 window units out from b1 and b2 (to the side of the face turned a quarter
// counter-clockwise when `side` is set, clockwise when clear), the line at `near` + 15 with its end
// marks, and the text; a too-short one only its text, at `near` + 10. Nothing while automatic
// dimensioning is off.
void DrawWallDimension(HDC dc, const float* f1, const float* f2, const float* b1, const float* b2, bool side,
                       float nearOffset, float farOffset);

// The "W x H" callout of a door (with its style's suffix) or window on the wall face f1-f2, at
// `offset` + 8 window units from the opening's centre `centre` to the side chosen as for
// DrawWallDimension, in half the dimension font. Nothing while callouts are off.
void DrawOpeningCallout(HDC dc, const OpeningRecord* opening, const float* f1, const float* f2,
                        const float* centre, bool side, float offset);

// While one of these lives, the turned fonts of the callouts and of the exported dimension texts
// are made once per height and angle and kept, and all are deleted when it goes; without one each
// text makes and deletes its own. The room dimensions hold one for a whole floor.
class DimensionFontCache {
  public:
    DimensionFontCache();
    ~DimensionFontCache();
    DimensionFontCache(const DimensionFontCache&) = delete;
    DimensionFontCache& operator=(const DimensionFontCache&) = delete;

  private:
    bool opened_;
};
