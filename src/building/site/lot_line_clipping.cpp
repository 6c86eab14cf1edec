// Lines carried across the lot: the slope objects' contours and the plan's cross lines.
#include "building/site/lot_line_clipping.h"

#include "building/site/terrain_outlines.h"
#include "core/app/app_state.h"
#include "core/geometry/plane_geometry.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"

namespace {

// The lot's four corners grown by (grow x, grow z): left top, right top, right bottom, left bottom.
bool GrownLot(float growX, float growZ, float corners[4][2]) {
    // Without a document or settings this fails before `corners` is written, so a caller has to
    // test the result before it reads them.
    const Document* doc = g_App.currentDocument;
    const DesignSettings* s = doc ? doc->settings : nullptr;
    if (!s) {
        return false;
    }
    const float left = s->BoundsMinX - growX, right = s->BoundsMaxX + growX;
    const float top = s->BoundsMinZ - growZ, bottom = s->BoundsMaxZ + growZ;
    // The corners run round the lot in order, so that `corners[i]` and `corners[(i + 1) % 4]` are
    // the ends of one side; the clipping loops rely on it.
    const float c[4][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    for (int i = 0; i < 4; i++) {
        corners[i][0] = c[i][0], corners[i][1] = c[i][1];
    }
    return true;
}

// Keeps the nearest and the farthest of the meeting points from `from`.
struct Ends {
    // The start values lie outside the distances met on a plan, so the first point added sets both
    // ends. A single meeting point therefore becomes both the first and the second.
    float nearest = 500000.0f, farthest = -500000.0f;
    float first[2] = {0.0f, 0.0f}, second[2] = {0.0f, 0.0f};
    bool any = false;

    void Add(const float* from, const float* at) {
        const float d = Distance2D(from[0], from[1], at[0], at[1]);
        if (d < nearest) {
            nearest = d, first[0] = at[0], first[1] = at[1];
        }
        if (d > farthest) {
            farthest = d, second[0] = at[0], second[1] = at[1];
        }
        any = true;
    }

    // Writes the ends only when a point was added. It has to run after the last `Add`, because the
    // callers pass the same array as `from` there and as `a` here.
    bool Apply(float* a, float* b) const {
        if (!any) {
            return false;
        }
        a[0] = first[0], a[1] = first[1];
        b[0] = second[0], b[1] = second[1];
        return true;
    }
};

// Reads the settings without a test, so `GrownLot` must have succeeded before this or
// `HalfLotDepth` is called.
float HalfLotWidth() {
    const DesignSettings* s = g_App.currentDocument->settings;
    return (s->BoundsMaxX - s->BoundsMinX) / 2.0f;
}

float HalfLotDepth() {
    const DesignSettings* s = g_App.currentDocument->settings;
    return (s->BoundsMaxZ - s->BoundsMinZ) / 2.0f;
}

} // namespace

bool ClipLineToLotMargin(float* first, float* second) {
    float corners[4][2];
    if (!first || !second || !GrownLot(0.0f, 0.0f, corners)) {
        return false;
    }
    // The call with no growth above only proved that there are settings; these corners replace its
    // own. A lot from 0 to 1000 now reaches from -500 to 1500, twice its width.
    GrownLot(HalfLotWidth(), HalfLotDepth(), corners);
    Ends ends;
    for (int i = 0; i < 4; i++) {
        float at[2];
        if (SegmentsCross(first, second, corners[i], corners[(i + 1) % 4], at)) {
            ends.Add(first, at);
        }
    }
    return ends.Apply(first, second);
}

bool ClipLineToLotForDrawing(float* first, float* second, bool wide) {
    float corners[4][2];
    if (!first || !second || !GrownLot(0.0f, 0.0f, corners)) {
        return false;
    }
    if (wide) {
        GrownLot(HalfLotWidth(), HalfLotDepth(), corners);
    } else {
        GrownLot(150.0f, 150.0f, corners);
    }
    Ends ends;
    for (int i = 0; i < 4; i++) {
        const float* a = corners[i];
        const float* b = corners[(i + 1) % 4];
        float at[2];
        IntersectLines(first[0], first[1], second[0], second[1], a[0], a[1], b[0], b[1], &at[0], &at[1]);
        // The meeting point is that of two whole lines and may lie beyond the side's ends, so only
        // one on the side itself counts.
        if (at[0] < 30000.0f && at[1] < 30000.0f && PointOnSegment(a, b, at)) {
            ends.Add(first, at);
        }
    }
    return ends.Apply(first, second);
}
