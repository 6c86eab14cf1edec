// Dashed plan lines. The dash patterns are not built yet: a patterned segment is drawn solid in the
// current pen, so outlines of every style stay visible (PENDING.md).
#include "plan/drawing/dash_patterns.h"

#include "core/geometry/plane_geometry.h"
#include "core/needs/stand_in_calls.h"

void BuildDashPattern(int16_t lineStyle, DashPattern* pattern, float lineWidth) {
    (void)lineStyle;
    (void)lineWidth;
    NoteStandInCall("BuildDashPattern", pattern);
}

void DrawDashedSegment(HDC dc, float x1, float y1, float x2, float y2, DashPattern* pattern, int continueFlag) {
    (void)continueFlag;
    if (!dc || !pattern) {
        return;
    }
    NoteStandInCall("DrawDashedSegment", pattern);
    MoveToEx(dc, RoundToInt16(x1), RoundToInt16(y1), nullptr);
    LineTo(dc, RoundToInt16(x2), RoundToInt16(y2));
}
