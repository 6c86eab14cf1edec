// Custom trim profiles laid onto a wall face.
#include "building/walls/trim_profiles.h"

#include <algorithm>

#include "building/rooms/room_sets.h"
#include "core/edits/object_transforms.h"
#include "core/geometry/angles.h"
#include "core/geometry/curve_flattening.h"
#include "core/geometry/extents.h"
#include "core/records/object_duplication.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

void MoveObjectToOrigin(PlanObject* obj) {
    if (!obj || !obj->FirstPoint) {
        return;
    }
    // Both least values must be known before any point moves, hence two passes. X and Y shift
    // independently: points (5, 2) and (8, 6) become (0, 0) and (3, 4). Height is left as it is.
    float leastX = kEmptyBoxMin, leastY = kEmptyBoxMin;
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        leastX = std::min(leastX, p->X);
        leastY = std::min(leastY, p->Y);
    }
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        p->X -= leastX;
        p->Y -= leastY;
    }
}

PlanObject* FlattenedProfileAtOrigin(PlanObject* profile, float* depth) {
    PlanObject* copy = profile ? CopyOutlineWithoutMembers(profile) : nullptr;
    if (!copy) {
        return nullptr;
    }
    // Curves are flattened first so that their bulges become points and count in both the depth
    // and the move to the origin.
    FlattenObjectCurves(copy);
    float box[6];
    SetEmptyExtentBox(box);
    ExtendExtentsByObject(copy, 0, box, 0);
    if (depth) {
        *depth = box[5] - box[2];
    }
    MoveObjectToOrigin(copy);
    return copy;
}

std::vector<SceneVertex> CustomTrimProfile(const WallTrim* trims, int which, float angle, float baseValue,
                                           float startHeight, float baseElevation, int sideFlag, float* height) {
    std::vector<SceneVertex> profile;
    // Set before the early returns, so an empty result comes with a height of 0.
    if (height) {
        *height = 0.0f;
    }
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings || settings->FoldariMode || settings->ShowFraming || !trims) {
        return profile;
    }
    float depth = 0.0f;
    PlanObject* copy = FlattenedProfileAtOrigin(which == 0 ? trims->profile1 : trims->profile2, &depth);
    if (!copy) {
        return profile;
    }
    // Scene height is negative upwards, and top is subtracted from each Y. A base 4 deep with no
    // offsets has top 4, so its Y of 0 lands at -4 and its Y of 4 at 0, on the floor. A crown
    // whose top comes to 96 starts at -96 and hangs down to -92.
    const float top = which == 0 ? depth + baseValue + PlanUnitsToDisplay(baseElevation, settings, false)
                                 : PlanUnitsToDisplay(baseElevation, settings, false) +
                                       PlanUnitsToDisplay(startHeight, settings, false) + baseValue;
    // Negating x and turning the opposite way cancel out for x: it points to the same side of
    // angle for either sideFlag, and only the part from Height comes out reversed.
    const float turn = sideFlag == 1 ? angle - kQuarterTurnF : angle + kQuarterTurnF;
    float highest = kEmptyBoxMin, lowest = kEmptyBoxMax;
    for (const PathPoint* p = copy->FirstPoint; p; p = p->Next) {
        float x = sideFlag == 1 ? -p->X : p->X, z = p->Height;
        RotatePointAbout(&x, &z, 0.0f, 0.0f, turn);
        const float vertical = p->Y - top;
        profile.push_back(SceneVertex{x, vertical, z, 0, 0.0f, 0.0f});
        // Smaller values are higher up, so highest keeps the minimum and lowest the maximum; -4
        // and 0 give a height of 4.
        highest = std::min(highest, vertical);
        lowest = std::max(lowest, vertical);
    }
    FreePlanObject(copy);
    if (height) {
        *height = lowest - highest;
    }
    return profile;
}
