// The Curved Wall tool.
#include "plan/curved_wall_tool.h"

#include <vector>

#include "core/design_settings.h"
#include "core/path_points.h"
#include "core/plan_object.h"
#include "core/shape_constructors.h"
#include "plan/wall_points.h"

namespace {

// Makes a wall from a row of points: a polyline object takes the interior wall's fields, then a
// walk along its points gives each its defaults and marks the inner ones as curved chords. The
// values set after ApplyNewWallFields and after ApplyNewWallPointDefaults have the last word, so
// that order matters.
constexpr int16_t kCurvedChordKind = 9;
// Dimension flags: 1 turns the wall's auto-dimensions off, 2 its callouts.
constexpr int32_t kNoAutoDimensionsOrCallouts = 1 | 2;

} // namespace

PlanObject* CreateCurvedWallFromPoints(const float* positions, int32_t count, Layer* layer,
                                       const DesignSettings* s) {
    if (!positions || count < 2 || !layer || !s) {
        return nullptr;
    }
    // One array of zeros serves as both curve controls of the points.
    const std::vector<float> straight(3 * (size_t)count, 0.0f);
    PlanObject* wall = CreatePolylineObject(positions, nullptr, straight.data(), straight.data(), nullptr, nullptr,
                                            count, layer, 1);
    if (!wall) {
        return nullptr;
    }
    ApplyNewWallFields(wall, kInteriorWallTool, s);
    wall->Params[0] = s->WallHeight;
    wall->Params[2] = 0.0f;
    wall->Params[3] = s->FoundationValue;
    wall->IntParams[0] = 0;
    int16_t flipped = 0;
    int32_t index = 0;
    for (PathPoint* p = wall->FirstPoint; p; p = p->Next, index++, flipped ^= 1) {
        ApplyNewWallPointDefaults(p, flipped, s);
        if (p->Prev && p->Next) {
            p->SegmentKind = kCurvedChordKind;
        }
        // Of four points, 0, 2 and 3 get both flags; only point 1 keeps what its defaults gave.
        if (index != 1) {
            p->SegmentFlags |= kNoAutoDimensionsOrCallouts;
        }
    }
    return wall;
}
