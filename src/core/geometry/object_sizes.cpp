// The size and turn of library-object instances: unturned spans, resizing along the object's own
// axes, turns about the object's centre and the drop of its members onto height 0.
#include "core/geometry/object_sizes.h"

#include "core/edits/object_transforms.h"
#include "core/edits/selection.h"
#include "core/geometry/angles.h"
#include "core/geometry/object_bounds.h"
#include "core/needs/needs_scene.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

constexpr int16_t kFrontViewPlane = 1;
constexpr int16_t kPlanViewPlane = 2;

// The instance's own turn, in degrees.
float InstanceAngle(const PlanObject* obj) {
    return obj->Params[4];
}

// The middle of the extent's x and y ranges.
void ExtentCentre(const PlanObject* obj, float* x, float* y) {
    *x = (obj->Extent3D[1] + obj->Extent3D[4]) * 0.5f;
    *y = (obj->Extent3D[2] + obj->Extent3D[5]) * 0.5f;
}

// Turns the object with its members by `degrees` about (x, 0, y). A group's extent is refreshed
// before its members turn, so it is taken again once they have.
void TurnAbout(PlanObject* obj, float degrees, float x, float y) {
    TransformRecord turn = {};
    turn.angle = (float)(degrees * kRadiansPerDegree);
    turn.centre[0] = x;
    turn.centre[2] = y;
    RotateObjectWithChildren(obj, &turn);
    UpdateObjectBoundsAll(obj);
}

// The factor that takes `span` to the value asked for. In percent mode a span never shrinks below
// the smallest resized span; in absolute mode a zero span cannot be scaled to anything, and is
// left as it is rather than filled with infinities.
float ResizeFactor(bool percent, float value, float span) {
    if (percent) {
        const float factor = value / 100.0f;
        if (span != 0.0f && span * factor < kSmallestResizedSpan) {
            return kSmallestResizedSpan / span;
        }
        return factor;
    }
    return span == 0.0f ? 1.0f : value / span;
}

} // namespace

void RotateObjectAboutCentre(PlanObject* obj, float degrees) {
    if (!obj || !CurrentDesignSettings()) {
        return;
    }
    if (degrees != 0.0f) {
        float x, y;
        ExtentCentre(obj, &x, &y);
        TurnAbout(obj, degrees, x, y);
    }
    RebuildObjectTree3D(obj);
    UpdateObjectBoundsAll(obj);
}

void ResizeObject(PlanObject* obj, uint8_t percent, float width, float height, float depth, uint8_t doWidth,
                  uint8_t doHeight, uint8_t doDepth) {
    DesignSettings* settings = CurrentDesignSettings();
    if (!obj || !settings) {
        return;
    }
    const bool planSizes = doWidth || doDepth;
    // The turns and the scale take selected points only. Selecting the object before it is turned
    // back keeps an unselected object from being turned by its angle once more at the end.
    SetObjectSelected(obj, kSelectObjects, 0);

    const float angle = InstanceAngle(obj);
    const bool unturn = angle > 0.0f && planSizes;
    float keptX = 0.0f, keptY = 0.0f;
    if (unturn) {
        ExtentCentre(obj, &keptX, &keptY);
        TurnAbout(obj, -angle, keptX, keptY);
    }

    const float* extent = obj->Extent3D;
    const float spanX = DisplayUnitsToPlan(extent[4] - extent[1], settings, false);
    const float spanHeight = DisplayUnitsToPlan(extent[3] - extent[0], settings, false);
    const float spanY = DisplayUnitsToPlan(extent[5] - extent[2], settings, false);

    TransformRecord scale = {};
    scale.factors[0] = doWidth ? ResizeFactor(percent, width, spanX) : 1.0f;
    scale.factors[1] = doHeight ? ResizeFactor(percent, height, spanHeight) : 1.0f;
    scale.factors[2] = doDepth ? ResizeFactor(percent, depth, spanY) : 1.0f;
    ExtentCentre(obj, &scale.centre[0], &scale.centre[2]);
    scale.centre[1] = extent[3];

    const int16_t savedPlane = settings->ViewPlane;
    settings->ViewPlane = planSizes ? kPlanViewPlane : kFrontViewPlane;
    ScaleObjectWithChildren(obj, &scale);
    UpdateObjectBoundsAll(obj);
    settings->ViewPlane = savedPlane;

    if (unturn) {
        float x, y;
        ExtentCentre(obj, &x, &y);
        TurnAbout(obj, angle, x, y);
        ExtentCentre(obj, &x, &y);
        TransformRecord move = {};
        move.delta[0] = keptX - x;
        move.delta[2] = keptY - y;
        TranslateObjectWithChildren(obj, &move);
    }
    RebuildObjectTree3D(obj);
    UpdateObjectBoundsAll(obj);
}

void GetUnrotatedObjectSize(PlanObject* obj, float* width, float* height, float* depth) {
    if (!obj || !width || !height || !depth || !CurrentDesignSettings()) {
        return;
    }
    const float angle = InstanceAngle(obj);
    float x = 0.0f, y = 0.0f;
    if (angle > 0.0f) {
        ExtentCentre(obj, &x, &y);
        TurnAbout(obj, -angle, x, y);
    }
    UpdateObjectBoundsAll(obj);
    *width = obj->Extent3D[4] - obj->Extent3D[1];
    *height = obj->Extent3D[3] - obj->Extent3D[0];
    *depth = obj->Extent3D[5] - obj->Extent3D[2];
    if (angle > 0.0f) {
        TurnAbout(obj, angle, x, y);
    }
    UpdateObjectBoundsAll(obj);
}

void ShiftChildrenToZeroHeight(PlanObject* obj, uint8_t useLowest) {
    if (!obj || !CurrentDesignSettings()) {
        return;
    }
    UpdateObjectBoundsAll(obj);
    const float amount = useLowest ? obj->Extent3D[0] : obj->Extent3D[3];
    if (amount != 0.0f) {
        for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
            for (PathPoint* p = member->FirstPoint; p; p = p->Next) {
                p->Height -= amount;
            }
        }
    }
    RebuildObjectTree3D(obj);
    UpdateObjectBoundsAll(obj);
}
