// The pitch arrows of roof planes in the plan.
#include "plan/drawing/pitch_arrows.h"

#include "core/app/app_state.h"
#include "core/records/document.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "plan/drawing/plan_symbol_steps.h"

using namespace plan_symbols;

namespace {

constexpr float kWingLength = 30.0f;
constexpr float kTextOffset = 12.0f;

} // namespace

void DrawPitchArrow(HDC dc, PlanObject* arrow) {
    const Document* doc = g_App.currentDocument;
    Pt tail, head;
    if (!dc || !doc || !doc->settings || !FirstTwoPoints(arrow, &tail, &head)) {
        return;
    }
    // The points are repacked as x, y pairs because DrawPitchMark takes bare coordinates; it
    // repeats the checks since it can also be called directly, with points that don't come from an
    // outline.
    const float a[2] = {tail.x, tail.y};
    const float b[2] = {head.x, head.y};
    DrawPitchMark(dc, arrow, a, b);
}

void DrawPitchMark(HDC dc, PlanObject* obj, const float* tailPoint, const float* headPoint) {
    const Document* doc = g_App.currentDocument;
    if (!dc || !obj || !tailPoint || !headPoint || !doc || !doc->settings) {
        return;
    }
    const Pt tail = {tailPoint[0], tailPoint[1]};
    const Pt head = {headPoint[0], headPoint[1]};
    // Everything hangs on the direction from the head back to the tail. With the tail at (0, 0)
    // and the head at (100, 0) it is 180 degrees, so the wings leave the head at 225 and 135
    // degrees and end about 21.2 behind it and 21.2 to either side.
    const float back = AngleFrom(head, tail);
    ExportedSegment(dc, tail, head);
    ExportedSegment(dc, head + Polar(back + kQuarterPi, kWingLength), head);
    ExportedSegment(dc, head + Polar(back - kQuarterPi, kWingLength), head);

    const Pt middle = Middle(tail, head);
    // One offset serves both labels: added for the rise and subtracted for the run, it keeps them
    // equally far from the shaft.
    const Pt side = Polar(back + kHalfPi, kTextOffset);
    const float degrees = back * kDegreesPerRadian;
    char rise[kMeasureTextSize];
    FormatPitch(obj->LineWidth, rise);
    Label(dc, rise, middle + side, degrees);
    Label(dc, doc->settings->UnitSystem == kUnitSystemImperial ? "12" : "10", middle - side, degrees);
}
