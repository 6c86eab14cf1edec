// Dashed plan lines. The plan draws the patterned line styles itself rather than through pen
// styles: GDI's dashes ignore the print scale and the line width, and restart at every segment.
#include "plan/drawing/dash_patterns.h"

#include <vector>

#include "core/app/app_state.h"
#include "core/geometry/plane_geometry.h"
#include "core/view/plan_zoom.h"
#include "core/view/view_projection.h"
#include "plan/drawing/plan_primitives.h"

namespace {

constexpr int16_t kFirstDashedStyle = 7;
constexpr int16_t kLastDashedStyle = 14;

// Dash and gap lengths of each style before scaling, a dash first; gaps sit at the odd places.
struct DashRow {
    int16_t count;
    float lengths[6];
};
constexpr DashRow kDashRows[] = {
    {4, {60, 6, 7, 6}},          // 7
    {6, {60, 6, 7, 6, 7, 6}},    // 8
    {2, {20, 6}},                // 9
    {2, {8, 6}},                 // 10
    {4, {8, 6, 8, 12}},          // 11
    {6, {60, 6, 2, 6, 2, 6}},    // 12
    {2, {2, 6}},                 // 13
    {4, {60, 6, 2, 6}},          // 14
};

} // namespace

bool IsDashedLineStyle(int16_t lineStyle) {
    return lineStyle >= kFirstDashedStyle && lineStyle <= kLastDashedStyle;
}

void BuildDashPattern(int16_t lineStyle, DashPattern* pattern, float lineWidth) {
    if (!pattern || !IsDashedLineStyle(lineStyle)) {
        return;
    }
    // Wider lines need wider gaps to read as dashed; the dashes keep their length.
    const float gapFactor = lineWidth > 1.0f ? lineWidth / 4.0f + 1.0f : 1.0f;
    const DashRow& row = kDashRows[lineStyle - kFirstDashedStyle];
    pattern->count = row.count;
    for (int i = 0; i < 6; ++i) {
        float length = i < row.count ? ScaleFloatByPrintScale(row.lengths[i]) : 0.0f;
        if (i % 2 == 1) {
            length *= gapFactor;
        }
        pattern->lengths[i] = length;
    }
    pattern->index = 0;
    pattern->done = 0.0f;
}

namespace {

// The dashes of one segment, drawn with one call: a call per dash is most of a dashed plan's cost.
struct DashBatch {
    std::vector<POINT> points;   // two per dash
    std::vector<DWORD> counts;   // 2 each
};

POINT DevicePoint(float x, float y, float scaleX, float scaleY) {
    return {RoundToDevice(x * scaleX), RoundToDevice(y * scaleY)};
}

} // namespace

void DrawDashedSegment(HDC dc, float x1, float y1, float x2, float y2, DashPattern* pattern, int continueFlag) {
    if (!dc || !pattern || pattern->count < 2 || pattern->count > 6) {
        return;
    }
    // While printing, the scaled printer context takes every piece and the screen none.
    HDC target = g_App.printMode ? g_App.printDC : dc;
    const float scaleX = g_App.printMode ? g_App.printScaleX : 1.0f;
    const float scaleY = g_App.printMode ? g_App.printScaleY : 1.0f;
    float start[3] = {x1, 0.0f, y1};
    float end[3] = {x2, 0.0f, y2};
    ProjectSegment(start, end, g_App.perspectiveFlag != 0);
    float left = 0.0f;
    const float angle = VectorAngleAndLength(start[0], start[1], end[0], end[1], &left);
    if (pattern->index < 0 || pattern->index >= pattern->count) {
        pattern->index = 0, pattern->done = 0.0f;
    }
    static DashBatch batch;
    batch.points.clear();
    batch.counts.clear();
    float x = start[0], y = start[1];
    while (left > 0.0f) {
        const float length = pattern->lengths[pattern->index];
        // A pattern of empty lengths (a print scale of 0 read from a file) would never move on.
        if (!(length > 0.0f)) {
            break;
        }
        const float rest = length - pattern->done;
        float piece;
        const bool dash = pattern->index % 2 == 0;
        if (rest > left) {
            piece = left;
            pattern->done += left;
            left = 0.0f;
        } else {
            piece = rest;
            pattern->index = (int16_t)((pattern->index + 1) % pattern->count);
            left -= rest;
            pattern->done = 0.0f;
        }
        if (piece <= 0.0f) {
            continue;
        }
        float dx = 0.0f, dy = 0.0f;
        PolarOffset(angle, piece, &dx, &dy);
        if (dash) {
            batch.points.push_back(DevicePoint(x, y, scaleX, scaleY));
            batch.points.push_back(DevicePoint(x + dx, y + dy, scaleX, scaleY));
            batch.counts.push_back(2);
        }
        x += dx, y += dy;
    }
    if (!target) {
        return;
    }
    if (!batch.counts.empty()) {
        PolyPolyline(target, batch.points.data(), batch.counts.data(), (DWORD)batch.counts.size());
    }
    // The pen ends where the segment's pattern stopped, as if each piece had been drawn in turn.
    (void)continueFlag;
    const POINT at = DevicePoint(x, y, scaleX, scaleY);
    MoveToEx(target, at.x, at.y, nullptr);
}
