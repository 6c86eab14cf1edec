// Object transforms in the design's view plane, and the point turns they are made of.
#include <initializer_list>

#include "core/app_state.h"
#include "core/design_settings.h"
#include "core/groups.h"
#include "core/meshes.h"
#include "core/needs_selection.h"
#include "core/object_bounds.h"
#include "core/object_mirroring.h"
#include "core/path_points.h"
#include "core/plan_object.h"
#include "core/plane_geometry.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;

// Turns a tangent (relative to its point) about zero; a zero tangent stays a straight span.
void TurnVector(float* vector, int first, int second, float turn) {
    if (vector[first] != 0.0f || vector[second] != 0.0f) {
        RotatePointAbout(&vector[first], &vector[second], 0.0f, 0.0f, turn);
    }
}

} // namespace

// The point is taken apart into an angle and a distance from the centre, the turn is added to the
// angle, and the pair is turned back into an offset. The distance is kept, so a point 5 units from
// the centre is still 5 units away. Nothing happens if either pointer is null.
void RotatePointAbout(float* a, float* b, float ca, float cb, float turn) {
    if (!a || !b) {
        return;
    }
    float radius;
    float angle = VectorAngleAndLength(ca, cb, *a, *b, &radius) + turn;
    float da, db;
    PolarOffset(angle, radius, &da, &db);
    *a = ca + da;
    *b = cb + db;
}

// Angles above pi are first brought down by one full turn, so a step across zero comes out short:
// from 350 to 10 degrees becomes -10 to 10, which gives 20 and not -340. At most one turn is taken
// off each angle.
float AngleDifference(float from, float to) {
    double f = from > kPi ? from - kTwoPi : from;
    double t = to > kPi ? to - kTwoPi : to;
    return (float)(t - f);
}

// Works on the object's own points only and does not go down to its children. The two axes come
// from the current view plane, so the third coordinate is left alone, and nothing changes when the
// view plane yields no axes.
void ScaleObjectTree(PlanObject* obj, const TransformRecord* record) {
    const DesignSettings* settings = CurrentDesignSettings();
    int first, second;
    if (!obj || !record || !settings || !ViewPlaneAxes(settings->ViewPlane, &first, &second)) {
        return;
    }
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        if (!p->Selected) {
            continue;
        }
        for (int axis : {first, second}) {
            float* position = PointCoordinatePtr(p, axis);
            *position = record->centre[axis] + (*position - record->centre[axis]) * record->factors[axis];
            // Tangents are relative to their point, so they take the factor without the centre.
            // With centre 10 and factor 1.5, a position of 14 becomes 16 and a tangent of 2
            // becomes 3.
            p->ControlA[axis] *= record->factors[axis];
            p->ControlB[axis] *= record->factors[axis];
        }
    }
}

// Unlike the scaling above, this turns every point, selected or not, and uses the plan axes
// whatever the view plane is.
void RotateObjectOutlineInPlan(PlanObject* obj, const TransformRecord* record) {
    if (!obj || !record || !g_App.currentDocument) {
        return;
    }
    const float turn = record->angle;
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        TurnVector(p->ControlA, kAxisX, kAxisY, turn);
        RotatePointAbout(&p->X, &p->Y, record->centre[kAxisX], record->centre[kAxisY], turn);
        TurnVector(p->ControlB, kAxisX, kAxisY, turn);
    }
    RotateMeshObject(obj, record);
    // The bounds come last because they must reflect both the turned points and the turned mesh.
    UpdateObjectBoundsAll(obj);
}

bool IsLibraryObjectInstance(const PlanObject* obj) {
    if (!obj) {
        return false;
    }
    // A group is judged by its first child alone; an empty group is not an instance.
    if (obj->Kind == ObjectKind::Group) {
        return obj->FirstChild && obj->FirstChild->Kind == ObjectKind::LibraryObject;
    }
    if (obj->Kind != ObjectKind::LibraryObject) {
        return false;
    }
    // A library object inside a cabinet is one of the cabinet's parts, not an instance.
    const PlanObject* root = GetRootObject(obj);
    return !(root->Kind == ObjectKind::Group && root->Subkind == kSubkindCabinetGroup);
}

// Objects are taken through the selection one at a time, so each is selected only around its own
// mirroring.
void ApplyCommandToMemberChain(PlanObject* first, uint8_t horizontal) {
    for (PlanObject* obj = first; obj; obj = obj->Next) {
        SetObjectSelected(obj, 1, 0);
        MirrorObjectPoints(obj, horizontal);
        SetObjectSelected(obj, 2, 0);
    }
}

void NudgeMemberChain(PlanObject* first, float distance, int16_t direction) {
    for (PlanObject* obj = first; obj; obj = obj->Next) {
        SetObjectSelected(obj, 1, 0);
        NudgeObjectPoints(obj, distance, direction);
        SetObjectSelected(obj, 2, 0);
    }
}
