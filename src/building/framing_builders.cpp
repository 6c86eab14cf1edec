// The framing generators, and the header depth table of openings.
#include "building/framing_builders.h"

#include "core/design_settings.h"
#include "core/plan_units.h"

// Turns an opening's width into a header depth by a table walk: the width is converted to inches,
// and the first step that reaches it supplies one of two depths.
void BuildFloorFraming(PlanObject*, bool, bool, float, float) {}

void BuildDeckFraming(PlanObject*) {}

void BuildRoofFraming(PlanObject*) {}

void BuildWallFraming(PlanObject*) {}

int RegenerateFoundationFraming(Layer*) {
    return 0;
}

namespace {

struct HeaderStep {
    float widthUpTo;             // inches; the bound belongs to this step
    float notLoadBearing;
    float loadBearing;
};

const HeaderStep kHeaderSteps[] = {
    {24.0f, 4.0f, 4.0f},
    {36.0f, 4.0f, 6.0f},
    {48.0f, 6.0f, 8.0f},
    {72.0f, 8.0f, 10.0f},
    {84.0f, 10.0f, 12.0f},
    {96.0f, 12.0f, 14.0f},
};

constexpr float kWidestHeader = 14.0f;
constexpr float kHeaderWithoutDesign = 12.0f;

} // namespace

float HeaderDepthForWidth(float width, uint8_t loadBearing) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings) {
        return kHeaderWithoutDesign;
    }
    const float inches = DisplayUnitsToPlan(width, settings, false);
    // The steps must stay in ascending order of width because the first match wins: 36 inches
    // gives 4 or 6, while 36.5 goes on to the next step and gives 6 or 8.
    for (const HeaderStep& step : kHeaderSteps) {
        if (inches <= step.widthUpTo) {
            return loadBearing ? step.loadBearing : step.notLoadBearing;
        }
    }
    return kWidestHeader;
}
