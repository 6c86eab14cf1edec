// The small steps the plan symbols share (doors and windows, wall accessories and fixtures,
// plants, stairways, pitch arrows, slopes and foundation items): plan points as (x, y) pairs with their arithmetic,
// turned offsets, strokes with and without the green-tip halo, labels, and the polylines they
// write to a running DXF export.
#pragma once
#include <windows.h>

#include <cstdint>

#include "plan/view/gdi_scopes.h"

struct PlanObject;

namespace plan_symbols {

// A plan point or offset (x, y); the height is 0 wherever these figures go.
struct Pt {
    float x, y;
};

inline Pt operator+(Pt a, Pt b) {
    return {a.x + b.x, a.y + b.y};
}
inline Pt operator-(Pt a, Pt b) {
    return {a.x - b.x, a.y - b.y};
}
inline Pt operator*(float k, Pt a) {
    return {k * a.x, k * a.y};
}
inline Pt operator/(Pt a, float k) {
    return {a.x / k, a.y / k};
}
inline Pt Middle(Pt a, Pt b) {
    return {(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f};
}

constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;
constexpr float kQuarterPi = 0.7853982f;
constexpr float kThirtyDegrees = 0.5235988f;
constexpr float kDegreesPerRadian = 57.29578f;

// The offset `length` long in the direction `angle` (radians, y growing down the screen).
Pt Polar(float angle, float length);
// The direction from `a` to `b`, and their distance when `length` is given.
float AngleFrom(Pt a, Pt b, float* length = nullptr);

// The first and second outline points of an object; false when it has fewer than two.
bool FirstTwoPoints(const PlanObject* obj, Pt* a, Pt* b);

// A segment through the plan segment step: projected, scaled on paper, haloed on screen for an
// object that has a green tip, in the pen the context holds; never exported.
void HaloedSegment(HDC dc, Pt a, Pt b);
// The same without the halo.
void PlainSegment(HDC dc, Pt a, Pt b);
// A segment through DrawPlanLineSegment: the printer while printing, the halo, and the export.
void ExportedSegment(HDC dc, Pt a, Pt b);

// A point projected into the view, times the print scales while printing (not made whole).
Pt ProjectedPoint(Pt p);

// A label in the design font at a plan point, turned by `degrees`.
void Label(HDC dc, const char* text, Pt at, float degrees);

// Writes the points as one polyline entity of the exchange file (record 200, 0, `colour`,
// `closed`, 0, `style`, `filled`) and ends the gathering of the pending one.
void ExportPolyline(const Pt* points, int count, int32_t colour, bool closed, int32_t style, bool filled);

// The exchange file's line styles of these figures.
constexpr int32_t kExportSolidStyle = 6;
constexpr int32_t kExportDashedStyle = 9;

// A solid pen of the design's drawing colour, one pixel wide, or of the highlight pen's width and
// colour while the selection highlight redraws the object; selected for the life of the object.
class ForegroundPen : public SelectedGdiObject {
public:
    explicit ForegroundPen(HDC dc);
};

} // namespace plan_symbols
