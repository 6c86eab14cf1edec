// Object transforms in the design's view plane (move, flip, scale, shear, turn), the point
// operations they are made of, and the chains and walkers that apply them to several objects.
#include "core/edits/object_transforms.h"

#include "core/app/app_state.h"
#include "core/edits/object_mirroring.h"
#include "core/edits/selection.h"
#include "core/geometry/angles.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/point_rows.h"
#include "core/geometry/roof_openings.h"
#include "core/ids/command_ids.h"
#include "core/records/groups.h"
#include "core/records/meshes.h"
#include "core/records/object_parts.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/settings/design_settings.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int32_t kFlipEntirePlanHorizontal = IDM_EDIT_FLIP_ENTIRE_PLAN_HORIZONTAL;

// The plane of the current design, or false when there is none: the caller then changes no point.
bool CurrentPlaneAxes(int* first, int* second) {
    const DesignSettings* settings = CurrentDesignSettings();
    // The settings are tested before they are read. When this returns false the two axes may be
    // unset, so callers use them only inside the successful branch.
    return settings && ViewPlaneAxes(settings->ViewPlane, first, second);
}

// A point takes part in a selection-based transform when it is selected and not marked.
bool TakesPart(const PathPoint* p) {
    return p->Selected && !p->Flag8;
}

// Turns a tangent (relative to its point) about zero; a zero tangent stays a straight span.
void TurnVector(float* vector, int first, int second, float turn) {
    if (vector[first] != 0.0f || vector[second] != 0.0f) {
        RotatePointAbout(&vector[first], &vector[second], 0.0f, 0.0f, turn);
    }
}

// Tangents are relative to their point, so they scale without a centre. Factors of 2 and 0.5 turn
// a tangent of (10, 4) into (20, 2).
void ScaleVector(float* vector, int first, int second, float fa, float fb) {
    if (vector[first] != 0.0f || vector[second] != 0.0f) {
        vector[first] *= fa;
        vector[second] *= fb;
    }
}

// The record's angle is in radians; TurnStoredAngles converts the same value to degrees for the
// angles kept on objects.
void TurnPoint(PathPoint* p, int a, int b, const TransformRecord* record) {
    TurnPathPoint(p, a, b, record->centre, record->angle);
}

// After a transform: bounds and extent from empty boxes, the texture projection, the row lengths
// (not after a turn of the selection), and the mark for the 3D rebuild.
void RefreshTransformed(PlanObject* obj, bool rowLengths) {
    UpdateObjectBoundsAll(obj);
    UpdateTextureProjection(obj);
    if (rowLengths) {
        AssignRowLengths(obj);
    }
    obj->Needs3DRebuild = 1;
}

// Degrees kept within 0 to 360 after a turn: one wrap either way.
float WrapDegrees(float degrees) {
    // A sum of 370 becomes 10 and one of -10 becomes 350, while exactly 360 stays 360. A single
    // wrap covers sums from -360 to 720, so the stored angle and the turn should each stay within
    // one full circle.
    if (degrees > 360.0f) {
        degrees -= 360.0f;
    } else if (degrees < 0.0f) {
        degrees += 360.0f;
    }
    return degrees;
}

// The stored angles that turn with an object: an instance's angle (when the object is selected),
// a freehand roof's angle (when `roofTurns`) and a skylight's turn (never wrapped).
void TurnStoredAngles(PlanObject* obj, float angle, bool roofTurns) {
    const float degrees = (float)(angle * kDegreesPerRadian);
    // An instance's angle turns only when the object counts as selected, the same condition under
    // which the rotate functions turn its parts. This keeps the angle in step with the parts.
    if (IsLibraryObjectInstance(obj) && IsObjectSelected(obj)) {
        obj->Params[4] = WrapDegrees(obj->Params[4] + degrees);
    }
    if (obj->Kind == ObjectKind::FreehandRoof && roofTurns) {
        obj->Params[0] = WrapDegrees(obj->Params[0] + degrees);
    }
    // The turn is kept in the skylight's opening record, so a skylight without KindData has
    // nothing to update.
    if (obj->Kind == ObjectKind::Skylight && obj->KindData) {
        static_cast<RoofOpeningRecord*>(obj->KindData)->Frame[3] += (float)(angle * 180.0 / kPi);
    }
}

void FlipStoredAngles(PlanObject* obj, uint8_t horizontal) {
    // Being an instance is not enough here: the first child must also be a library object. A lone
    // library object without such a child keeps its angle.
    if (IsLibraryObjectInstance(obj) && obj->FirstChild && obj->FirstChild->Kind == ObjectKind::LibraryObject) {
        obj->Params[4] = MirrorAngleDegrees(obj->Params[4], horizontal);
    }
    if (obj->Kind == ObjectKind::FreehandRoof) {
        obj->Params[0] = MirrorAngleDegrees(obj->Params[0], horizontal);
    }
    // The facing angle is the first float of the group's KindData, which is why the pointer is
    // passed on as a float pointer to be changed in place.
    if (obj->Kind == ObjectKind::Group && obj->Subkind == kSubkindCabinetGroup && obj->KindData) {
        MirrorCabinetFacing(static_cast<float*>(obj->KindData), horizontal);
    }
}

// A custom skylight turned with its roof takes the box of its placed outline parts as its outline.
void RebuildCustomSkylightOutline(PlanObject* opening, const RoofOpeningRecord* record) {
    if (opening->Kind != ObjectKind::Skylight || record->Style != kCustomSkylightStyle) {
        return;
    }
    // The extent is measured from the opening's parts, so they must already have been turned when
    // this runs.
    float bounds[4], extent[6];
    GetOpeningBounds(opening, bounds, extent);
    AddOpeningPoints(opening, extent);
}

void NegateIf(bool negate, float* value) {
    if (negate) {
        *value = -*value;
    }
}

} // namespace

// If either pointer is null, neither coordinate changes. The other point operations below follow
// the same rule.
void OffsetPoint(float* a, float* b, float da, float db) {
    if (!a || !b) {
        return;
    }
    *a += da;
    *b += db;
}

// The old value comes first, so moving from 3 to 8 gives 5 and the reverse gives -5.
float FloatDelta(float from, float to) {
    return to - from;
}

// Scales the distance from the centre on each axis separately. With a centre of 10 and a factor of
// 2, a value of 14 becomes 18; a factor of -1 would put it on the other side, at 6.
void ScalePointAbout(float* a, float* b, float ca, float cb, float fa, float fb) {
    if (!a || !b) {
        return;
    }
    *a = ca + (*a - ca) * fa;
    *b = cb + (*b - cb) * fb;
}

// The inverse of ScalePointAbout on one axis: with a centre of 10, dragging 14 to 18 gives (18 -
// 10) / (14 - 10) = 2.
float ScaleFactorAbout(float oldValue, float newValue, float centre) {
    // A value lying on the centre would make the divisor zero, and no factor could move it, so the
    // scale is left at 1.
    if (oldValue == centre) {
        return 1.0f;
    }
    return (newValue - centre) / (oldValue - centre);
}

void RotatePointAbout(float* a, float* b, float ca, float cb, float turn) {
    if (!a || !b) {
        return;
    }
    float radius;
    // The point is expressed as an angle and a radius from the centre, and only the angle changes,
    // so its distance from the centre is kept. The turn is in radians.
    float angle = VectorAngleAndLength(ca, cb, *a, *b, &radius) + turn;
    float da, db;
    PolarOffset(angle, radius, &da, &db);
    *a = ca + da;
    *b = cb + db;
}

float AngleDifference(float from, float to) {
    // Angles in radians above pi are first expressed as negative ones, so a change across zero
    // stays small. From 350 to 10 degrees, in radians, this compares -10 with 10 and gives 20
    // rather than -340.
    double f = from > kPi ? from - kTwoPi : from;
    double t = to > kPi ? to - kTwoPi : to;
    return (float)(t - f);
}

// The handle's drag sets the shear and the reference point stays fixed. Each point moves along one
// axis in proportion to its distance from the reference on the other. With the reference at (0, 0)
// and the handle dragged from (10, 20) to (16, 20), a point at b = 10 moves 10 / 20 * 6 = 3 along
// a.
void ShearPoint(float fromA, float fromB, float toA, float toB, float* a, float* b, float refA, float refB) {
    if (!a || !b) {
        return;
    }
    // Both moves are worked out from the starting coordinates, so the shift along one axis does
    // not feed into the other.
    const float a0 = *a, b0 = *b;
    // A handle level with the reference on one axis gives no distance to divide by, so that part
    // of the shear is dropped.
    const float moveA = fromB == refB ? 0.0f : (b0 - refB) / (fromB - refB) * (toA - fromA);
    const float moveB = fromA == refA ? 0.0f : (a0 - refA) / (fromA - refA) * (toB - fromB);
    *a = a0 + moveA;
    *b = b0 + moveB;
}

// Moves the object with its selected openings, instance parts and mesh, but does not walk its
// FirstChild members; TranslateObjectWithChildren does that.
void TranslateObjectTree(PlanObject* obj, const TransformRecord* record) {
    if (!obj || !record || !g_App.currentDocument) {
        return;
    }
    EditSelectedRoofOpenings(obj, [record](PlanObject* opening, RoofOpeningRecord* openingRecord) {
        TranslateObjectTree(opening, record);
        // The parts of a skylight hang on its opening record rather than on its points, so they
        // need a separate move to stay with the frame.
        if (opening->Kind == ObjectKind::Skylight) {
            TranslateMemberChain(openingRecord->PartLists[0], record);
        }
    });
    int a, b;
    if (CurrentPlaneAxes(&a, &b)) {
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            if (TakesPart(p)) {
                // The delta is indexed by axis number, so the two plane axes pick their own
                // entries and the points do not move along the third axis.
                OffsetPoint(PointCoordinatePtr(p, a), PointCoordinatePtr(p, b), record->delta[a], record->delta[b]);
            }
        }
    }
    // Parts follow only when the instance counts as selected. Each part then applies the point
    // selection test again for itself.
    if (IsObjectSelected(obj)) {
        EditInstanceParts(obj, [record](PlanObject* part) { TranslateObjectTree(part, record); });
    }
    TranslateMeshObject(obj, record->delta);
    RefreshTransformed(obj, true);
}

// Unlike TranslateObjectTree, this moves every point of the outline whatever its selection, and
// takes all roof openings. Skylight parts still go through TranslateMemberChain and so through the
// selection-based move.
void TranslateWholeObject(PlanObject* obj, const TransformRecord* record) {
    if (!obj || !record || !g_App.currentDocument) {
        return;
    }
    EditAllRoofOpenings(obj, [record](PlanObject* opening, RoofOpeningRecord* openingRecord) {
        TranslateWholeObject(opening, record);
        if (opening->Kind == ObjectKind::Skylight) {
            TranslateMemberChain(openingRecord->PartLists[0], record);
        }
    });
    int a, b;
    if (CurrentPlaneAxes(&a, &b)) {
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            OffsetPoint(PointCoordinatePtr(p, a), PointCoordinatePtr(p, b), record->delta[a], record->delta[b]);
        }
    }
    EditInstanceParts(obj, [record](PlanObject* part) { TranslateWholeObject(part, record); });
    TranslateMeshObject(obj, record->delta);
    RefreshTransformed(obj, true);
}

// Reflects coordinates through zero, not through a centre, so a value of 120 becomes -120. Objects
// flipped with the same command share that one mirror line and keep their positions relative to
// each other.
void FlipObjectInPlan(PlanObject* obj, int32_t command) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!obj || !g_App.currentDocument) {
        return;
    }
    // Any command other than the horizontal one is treated as a vertical flip.
    const bool horizontal = command == kFlipEntirePlanHorizontal;
    EditAllRoofOpenings(obj, [command, horizontal](PlanObject* opening, RoofOpeningRecord* record) {
        FlipObjectInPlan(opening, command);
        // Skylight parts are flipped through FlipMemberChain, which takes every member, because
        // this flip does not depend on the selection.
        if (opening->Kind == ObjectKind::Skylight) {
            FlipMemberChain(record->PartLists[0], command);
        }
        if (horizontal) {
            record->FlippedHorizontally = record->FlippedHorizontally ? 0 : 1;
        } else {
            record->FlippedVertically = record->FlippedVertically ? 0 : 1;
        }
    });
    // Without settings the plane is 0, which matches none of the cases below, so no coordinate is
    // negated.
    const int16_t plane = settings ? settings->ViewPlane : 0;
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        // A mirrored wall shows each face on the other side.
        if (obj->Kind == ObjectKind::Wall) {
            SwapWallPointSides(p);
        }
        if (plane == 2) {
            // In the plan the tangents mirror with the point.
            const int axis = horizontal ? kAxisX : kAxisY;
            *PointCoordinatePtr(p, axis) = -*PointCoordinatePtr(p, axis);
            p->ControlA[axis] = -p->ControlA[axis];
            p->ControlB[axis] = -p->ControlB[axis];
            p->ControlC[axis] = -p->ControlC[axis];
        } else if (plane == 1) {
            // Planes 1 and 3 show height as their vertical direction, so a vertical flip negates
            // Height while a horizontal one negates X or Y.
            NegateIf(horizontal, &p->X);
            NegateIf(!horizontal, &p->Height);
        } else if (plane == 3) {
            NegateIf(horizontal, &p->Y);
            NegateIf(!horizontal, &p->Height);
        }
    }
    EditInstanceParts(obj, [command](PlanObject* part) { FlipObjectInPlan(part, command); });
    FlipMeshObject(obj, command);
    RefreshTransformed(obj, true);
    // The stored angles are mirrored separately because they are values kept on the object and do
    // not follow from its points.
    FlipStoredAngles(obj, horizontal ? 1 : 0);
}

// Selected, unmarked points scale about the record's centre, while their tangents scale about
// zero.
void ScaleObjectTree(PlanObject* obj, const TransformRecord* record) {
    if (!obj || !record || !g_App.currentDocument) {
        return;
    }
    int a, b;
    if (CurrentPlaneAxes(&a, &b)) {
        // Factors, like the centre, are indexed by axis number, so each plane axis takes its own
        // entry.
        const float fa = record->factors[a], fb = record->factors[b];
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            if (!TakesPart(p)) {
                continue;
            }
            ScaleVector(p->ControlA, a, b, fa, fb);
            ScalePointAbout(PointCoordinatePtr(p, a), PointCoordinatePtr(p, b), record->centre[a], record->centre[b],
                            fa, fb);
            ScaleVector(p->ControlB, a, b, fa, fb);
        }
    }
    if (IsObjectSelected(obj)) {
        EditInstanceParts(obj, [record](PlanObject* part) { ScaleObjectTree(part, record); });
    }
    RefreshTransformed(obj, true);
}

void ShearObject(PlanObject* obj, const TransformRecord* record) {
    if (!obj || !record || !g_App.currentDocument) {
        return;
    }
    int a, b;
    if (CurrentPlaneAxes(&a, &b)) {
        // The handle positions and the fixed centre are the same for all points; only the
        // coordinates passed in differ.
        auto shear = [record, a, b](float* pa, float* pb) {
            ShearPoint(record->handleFrom[a], record->handleFrom[b], record->handleTo[a], record->handleTo[b], pa, pb,
                       record->centre[a], record->centre[b]);
        };
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            if (!TakesPart(p)) {
                continue;
            }
            // A tangent shears as the position its end reaches, then becomes relative again.
            float* pa = PointCoordinatePtr(p, a);
            float* pb = PointCoordinatePtr(p, b);
            // Both tangents get the same treatment, so they are handled in a loop through this
            // pair of pointers.
            float* tangents[2] = {p->ControlA, p->ControlB};
            float ends[2][2];
            bool curved[2];
            for (int i = 0; i < 2; i++) {
                // Whether a tangent is zero must be noted before anything moves. A zero tangent is
                // left out of both loops, so a straight span remains straight.
                curved[i] = tangents[i][a] != 0.0f || tangents[i][b] != 0.0f;
                // The ends have to be taken from the point's old position, so this loop must run
                // before the point itself is sheared.
                ends[i][0] = *pa + tangents[i][a];
                ends[i][1] = *pb + tangents[i][b];
                if (curved[i]) {
                    shear(&ends[i][0], &ends[i][1]);
                }
            }
            shear(pa, pb);
            for (int i = 0; i < 2; i++) {
                if (curved[i]) {
                    // Subtracting the sheared point makes the end relative again. If a shear moves
                    // points by 3 at b = 10 and by 6 at b = 20, a point at (0, 10) with tangent
                    // (0, 10) goes to (3, 10), its end goes to (6, 20), and the tangent becomes
                    // (3, 10).
                    tangents[i][a] = ends[i][0] - *pa;
                    tangents[i][b] = ends[i][1] - *pb;
                }
            }
        }
    }
    RefreshTransformed(obj, true);
}

// Turns only points that are selected and unmarked, then the parts, the mesh and the angles stored
// on the object. Members below FirstChild are left to RotateObjectWithChildren.
void RotateObjectTree(PlanObject* obj, const TransformRecord* record) {
    if (!obj || !record || !g_App.currentDocument) {
        return;
    }
    EditSelectedRoofOpenings(obj, [record](PlanObject* opening, RoofOpeningRecord* openingRecord) {
        RotateObjectTree(opening, record);
        if (opening->Kind == ObjectKind::Skylight) {
            RotateMemberChain(openingRecord->PartLists[0], record);
        }
        // This comes last for each opening, because the new outline is measured from parts that
        // RotateMemberChain has just turned.
        RebuildCustomSkylightOutline(opening, openingRecord);
    });
    int a, b;
    if (CurrentPlaneAxes(&a, &b)) {
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            if (TakesPart(p)) {
                TurnPoint(p, a, b, record);
            }
        }
    }
    if (IsObjectSelected(obj)) {
        EditInstanceParts(obj, [record](PlanObject* part) { RotateObjectTree(part, record); });
    }
    RotateMeshObject(obj, record);
    RefreshTransformed(obj, false);
    // A freehand roof's own angle follows as soon as one of its points is selected, while an
    // instance's angle needs the object to count as selected.
    TurnStoredAngles(obj, record->angle, HasSelectedPoint(obj));
}

// Turns every point of the outline and all roof openings without looking at the point selection.
// Instance parts still follow only when the object is selected.
void RotateObjectPoints(PlanObject* obj, const TransformRecord* record) {
    if (!obj || !record || !g_App.currentDocument) {
        return;
    }
    EditAllRoofOpenings(obj, [record](PlanObject* opening, RoofOpeningRecord* openingRecord) {
        RotateObjectPoints(opening, record);
        if (opening->Kind == ObjectKind::Skylight) {
            RotateMemberChain(openingRecord->PartLists[0], record);
        }
    });
    int a, b;
    if (CurrentPlaneAxes(&a, &b)) {
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            TurnPoint(p, a, b, record);
        }
    }
    if (IsObjectSelected(obj)) {
        EditInstanceParts(obj, [record](PlanObject* part) { RotateObjectPoints(part, record); });
    }
    RotateMeshObject(obj, record);
    RefreshTransformed(obj, true);
    // All points have been turned, so a freehand roof's angle turns too, whatever the selection.
    TurnStoredAngles(obj, record->angle, true);
}

// Works on X and Y whatever view plane the design shows, and needs no settings. Of the derived
// data only the bounds are refreshed; stored angles, texture projection, row lengths and the 3D
// rebuild mark are left as they were.
void RotateObjectOutlineInPlan(PlanObject* obj, const TransformRecord* record) {
    if (!obj || !record || !g_App.currentDocument) {
        return;
    }
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        TurnPoint(p, kAxisX, kAxisY, record);
    }
    EditInstanceParts(obj, [record](PlanObject* part) { RotateObjectOutlineInPlan(part, record); });
    RotateMeshObject(obj, record);
    UpdateObjectBoundsAll(obj);
}

// Moves the parent first, then each member and its own members in turn. Every level applies its
// own selection test, so an unselected parent does not stop its selected members from moving.
void TranslateObjectWithChildren(PlanObject* obj, const TransformRecord* record) {
    if (!obj || !record) {
        return;
    }
    TranslateObjectTree(obj, record);
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        TranslateObjectWithChildren(member, record);
    }
}

// Each object scales about the same centre in the record, so the spacing between members scales
// together with their outlines.
void ScaleObjectWithChildren(PlanObject* obj, const TransformRecord* record) {
    if (!obj || !record) {
        return;
    }
    ScaleObjectTree(obj, record);
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        ScaleObjectWithChildren(member, record);
    }
}

// All levels turn about the centre in the record rather than about their own middles, so selected
// members keep their arrangement. Each level also updates its own stored angles.
void RotateObjectWithChildren(PlanObject* obj, const TransformRecord* record) {
    if (!obj || !record) {
        return;
    }
    RotateObjectTree(obj, record);
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        RotateObjectWithChildren(member, record);
    }
}

// Used for skylight parts, which hang in a chain of their own. The record is checked once here,
// before the chain is entered.
void TranslateMemberChain(PlanObject* first, const TransformRecord* record) {
    if (!record) {
        return;
    }
    EditEachSelectedInTurn(first, [&](PlanObject* obj) { TranslateObjectTree(obj, record); });
}

// Each part goes through RotateObjectTree, so its stored angles turn along with its points.
void RotateMemberChain(PlanObject* first, const TransformRecord* record) {
    if (!record) {
        return;
    }
    EditEachSelectedInTurn(first, [&](PlanObject* obj) { RotateObjectTree(obj, record); });
}

// Takes every object in the chain without a selection test, and a null chain simply ends the loop
// at once.
void FlipMemberChain(PlanObject* first, int32_t command) {
    for (PlanObject* obj = first; obj; obj = obj->Next) {
        FlipObjectInPlan(obj, command);
    }
}

bool IsLibraryObjectInstance(const PlanObject* obj) {
    if (!obj) {
        return false;
    }
    if (obj->Kind == ObjectKind::Group) {
        // Only the first child is examined, so the group counts as an instance when its chain of
        // members starts with a library object.
        return obj->FirstChild && obj->FirstChild->Kind == ObjectKind::LibraryObject;
    }
    if (obj->Kind != ObjectKind::LibraryObject) {
        return false;
    }
    // A library object inside a cabinet is one of the cabinet's parts, not an instance.
    const PlanObject* root = GetRootObject(obj);
    // The topmost owner decides: a library object whose root is a cabinet group gives false, and
    // one under any other root gives true.
    return !(root->Kind == ObjectKind::Group && root->Subkind == kSubkindCabinetGroup);
}

// The value passed along is the mirror direction, 1 for horizontal and 0 for vertical.
// MirrorObjectPoints calls this for skylight parts, and it calls back into MirrorObjectPoints for
// each of them.
void ApplyCommandToMemberChain(PlanObject* first, uint8_t horizontal) {
    EditEachSelectedInTurn(first, [&](PlanObject* obj) { MirrorObjectPoints(obj, horizontal); });
}

// The counterpart for nudging: each part gets the same distance and direction as the skylight it
// belongs to.
void NudgeMemberChain(PlanObject* first, float distance, int16_t direction) {
    EditEachSelectedInTurn(first, [&](PlanObject* obj) { NudgeObjectPoints(obj, distance, direction); });
}

// The point turns about the centre, while its tangents turn by the same angle about zero because
// they are stored relative to it. No selection test is made here, so callers must choose the
// points themselves.
void TurnPathPoint(PathPoint* p, int a, int b, const float* centre, float turn) {
    TurnVector(p->ControlA, a, b, turn);
    RotatePointAbout(PointCoordinatePtr(p, a), PointCoordinatePtr(p, b), centre[a], centre[b], turn);
    TurnVector(p->ControlB, a, b, turn);
}
