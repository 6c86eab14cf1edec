// Wainscot rails, stiles and panel.
#include "building/walls/wainscot_shape.h"

#include <algorithm>

#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// The panel stands this far in front of the wall face, like the trim bands.
constexpr float kPanelStandOff = 0.75f;
// The rails and stiles are this wide (inches), the rails about kRailSpacing apart and the stiles
// about kStileSpacing; the rails stand kRailStandOff in front of the face, the stiles a hair
// further so that their fronts cover the rails'.
constexpr float kWainscotMember = 4.0f;
constexpr float kRailSpacing = 12.0f;
constexpr float kStileSpacing = 18.0f;
constexpr float kRailStandOff = 1.9f;
constexpr float kStileStandOff = 1.91f;

} // namespace

WainscotShape MakeWainscotShape(const float* p3, const float* p0, float angle, float faceLength, float bandBase,
                                float chairRail) {
    WainscotShape shape;
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !p3 || !p0 || faceLength <= 0.0f) {
        return shape;
    }
    const float h = PlanUnitsToDisplay(chairRail, settings, false);
    const float c = PlanUnitsToDisplay(kWainscotMember, settings, false);
    shape.height = h;
    shape.member = c;
    // A point `along` the face from p0 towards p3, `off` in front of the face, `up` above the base.
    auto at = [&](float along, float off, float up, float u = 0.0f, float v = 0.0f) {
        float dx = 0.0f, dz = 0.0f;
        PolarOffset(angle + kQuarterTurnF, off, &dx, &dz);
        const float t = along / faceLength;
        return SceneVertex{p0[0] + (p3[0] - p0[0]) * t + dx, p0[1] + (p3[1] - p0[1]) * t - (bandBase + up),
                           p0[2] + (p3[2] - p0[2]) * t + dz, 0, u, v};
    };

    shape.panel = {at(faceLength, kPanelStandOff, c, 0.0f, 1.0f), at(faceLength, kPanelStandOff, h - c, 0.0f, 0.0f),
                   at(0.0f, kPanelStandOff, h - c, 1.0f, 0.0f), at(0.0f, kPanelStandOff, c, 1.0f, 1.0f)};

    // Rails c high, spread evenly from the base to the top.
    const int rails = std::max(2, static_cast<int>((h - c) / PlanUnitsToDisplay(kRailSpacing, settings, false) + 0.5f));
    const float railStep = (h - c) / static_cast<float>(rails - 1);
    for (int i = 0; i < rails; i++) {
        const float low = static_cast<float>(i) * railStep, high = low + c;
        shape.rails.push_back(
            {{at(faceLength, kRailStandOff, low), at(faceLength, kRailStandOff, high), at(0.0f, kRailStandOff, high),
              at(0.0f, kRailStandOff, low)},
             {SceneQuad{at(faceLength, 0.0f, low), at(faceLength, kRailStandOff, low), at(0.0f, kRailStandOff, low),
                        at(0.0f, 0.0f, low)},
              SceneQuad{at(faceLength, 0.0f, high), at(faceLength, kRailStandOff, high),
                        at(0.0f, kRailStandOff, high), at(0.0f, 0.0f, high)}}});
    }

    // Stiles c wide between the rails, spread evenly along the face.
    const int stiles =
        std::max(2, static_cast<int>((faceLength - c) / PlanUnitsToDisplay(kStileSpacing, settings, false) + 0.5f));
    const float stileStep = (faceLength - c) / static_cast<float>(stiles - 1);
    for (int j = 0; j < stiles; j++) {
        const float a = static_cast<float>(j) * stileStep, b = a + c;
        shape.stiles.push_back(
            {{at(b, kStileStandOff, c), at(b, kStileStandOff, h - c), at(a, kStileStandOff, h - c),
              at(a, kStileStandOff, c)},
             {SceneQuad{at(a, 0.0f, c), at(a, kStileStandOff, c), at(a, kStileStandOff, h - c), at(a, 0.0f, h - c)},
              SceneQuad{at(b, 0.0f, c), at(b, kStileStandOff, c), at(b, kStileStandOff, h - c),
                        at(b, 0.0f, h - c)}}});
    }
    return shape;
}
