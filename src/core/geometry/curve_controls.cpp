// Smoothing and straightening of outlines, and axis swaps of their points.
#include "core/geometry/curve_controls.h"

#include <initializer_list>
#include <utility>

#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

// Changes the points of an outline in place, without adding or removing points. The public
// functions are thin wrappers around three loops that set tangents, zero them or exchange two
// axes. The curve and straighten commands check the object's kind before they reach those loops.
// Only the laying into plan descends into members.
bool IsCurvableKind(int16_t kind) {
    return kind == ObjectKind::PropertyLine || kind == ObjectKind::Edging || kind == ObjectKind::FillRegion ||
           kind == ObjectKind::GroundFill || kind == ObjectKind::Stairway || kind == ObjectKind::Railing ||
           kind == ObjectKind::AnimationPath;
}

void Smooth(PlanObject* obj, bool selectedOnly) {
    const DesignSettings* settings = CurrentDesignSettings();
    int axes[2];
    // Only the two axes of the view plane are written, so tangents along the third axis keep their
    // values.
    if (!obj || !settings || !ViewPlaneAxes(settings->ViewPlane, &axes[0], &axes[1])) {
        return;
    }
    const float tension = settings->SmoothTension / 10.0f;
    PathPoint* first = obj->FirstPoint;
    PathPoint* last = LastPathPoint(obj);
    for (PathPoint* p = first; p; p = p->Next) {
        const PathPoint* before = p->Prev;
        const PathPoint* after = p->Next;
        if (obj->Closed) {
            // In a closed outline of two points both neighbours are the same point, so the
            // difference, and with it the tangent, is zero.
            before = before ? before : last;
            after = after ? after : first;
        }
        if (!before || !after || (selectedOnly && !p->Selected)) {
            continue;
        }
        for (int axis : axes) {
            // With SmoothTension 5 the tension is 0.5, so neighbours at 0 and 40 give a tangent of
            // 20. Only positions are read, never tangents already set, so the order of the points
            // does not matter.
            float m = tension * (PointCoordinate(after, axis) - PointCoordinate(before, axis));
            p->ControlA[axis] = m;
            p->ControlB[axis] = m;
        }
    }
}

void ClearControls(PlanObject* obj, bool selectedOnly) {
    if (!obj) {
        return;
    }
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        if (selectedOnly && !p->Selected) {
            continue;
        }
        // All three axes are cleared, whatever the view plane, because a span counts as curved if
        // any one component is left.
        for (int axis = 0; axis < 3; axis++) {
            p->ControlA[axis] = 0.0f;
            p->ControlB[axis] = 0.0f;
        }
    }
}

void SwapAxes(PlanObject* obj, int one, int other) {
    if (!obj) {
        return;
    }
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        // Positions and tangents must be exchanged together, or the curve would bend in the old
        // plane. A second call with the same axes restores the outline.
        std::swap(*PointCoordinatePtr(p, one), *PointCoordinatePtr(p, other));
        std::swap(p->ControlA[one], p->ControlA[other]);
        std::swap(p->ControlB[one], p->ControlB[other]);
    }
}

} // namespace

void SmoothObjectPoints(PlanObject* obj) {
    Smooth(obj, false);
}

void SmoothSelectedPoints(PlanObject* obj) {
    Smooth(obj, true);
}

void ClearPathPointControls(PlanObject* obj) {
    ClearControls(obj, false);
}

void ClearSelectedPointControls(PlanObject* obj) {
    ClearControls(obj, true);
}

void CurveObjectOutline(PlanObject* obj) {
    if (!obj) {
        return;
    }
    if (IsCurvableKind(obj->Kind)) {
        SmoothObjectPoints(obj);
    } else {
        SetObjectSelected(obj, kDeselectObjects, 1);
    }
}

void StraightenObjectOutline(PlanObject* obj) {
    if (!obj) {
        return;
    }
    if (IsCurvableKind(obj->Kind)) {
        ClearPathPointControls(obj);
    } else {
        SetObjectSelected(obj, kDeselectObjects, 1);
    }
}

void SwapPointHeightAndY(PlanObject* obj) {
    SwapAxes(obj, kAxisHeight, kAxisY);
}

void SwapPointXAndY(PlanObject* obj) {
    SwapAxes(obj, kAxisX, kAxisY);
}

void LayPointsIntoPlan(PlanObject* obj, uint8_t members) {
    if (!obj) {
        return;
    }
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        // The old Y is lost, not exchanged: X 5, Height 80, Y 3 becomes X 5, Height 0, Y 80.
        // Calling this twice would therefore set every Y to 0.
        p->Y = p->Height;
        p->Height = 0.0f;
        for (float* vector : {p->ControlA, p->ControlB, p->ControlC}) {
            vector[kAxisY] = vector[kAxisHeight];
            vector[kAxisHeight] = 0.0f;
        }
    }
    if (members) {
        // The flag is passed on, so members of members are laid flat too.
        for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
            LayPointsIntoPlan(member, members);
        }
    }
}
