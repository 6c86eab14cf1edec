// The editing dispatchers, and the shape transforms of the drawing plane: move, scale, skew and
// rotate.
#include "workshop/model/operations.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "core/geometry/plane_geometry.h"
#include "workshop/edit/alignment.h"
#include "workshop/edit/curve_smoothing.h"
#include "workshop/edit/list_operations.h"
#include "workshop/edit/revolve_extrude.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/model/texture_mapping.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"

namespace workshop {

// Applies numbered operations to the shapes of visible layers, and holds the point arithmetic
// behind move, scale, skew and rotate. ApplyOperationToSelection hands top-level shapes to
// ApplyShapeOperation, which repeats the operation on the members; ApplyDuplicateOperation hands
// them to ApplyShapeListOperation instead. The four transforms reduce their record to a horizontal
// and vertical pair for the drawing plane and run through TransformEligiblePoints, which leaves
// the third coordinate as it was. The flags and counters defined here are shared with the callers,
// and an edit raises DesignChangedFlag without lowering it again.
bool DesignChangedFlag = false;
bool MeshesStale = false;
int32_t g_GroupTreeCount = 0;
int32_t g_SingleRowCount = 0;
bool g_GroupTreeTooDeep = false;
RGB16 g_CurrentPaintColour = {};

namespace {

// Compared with the number of groups in one top-level shape's tree, however they are nested: 25
// groups pass, the 26th raises g_GroupTreeTooDeep.
constexpr int32_t kDeepestGroupTree = 25;
constexpr float kFineNudge = 0.000833333f;   // 1/1200 of the user's unit

int16_t DrawingPlane() {
    const DesignSettings* s = CurrentSettings();
    return s ? s->drawingPlane : kFloorPlane;
}

// Pointers to a point's horizontal and vertical coordinates in the drawing plane.
void PlaneCoordinates(float* xyz, int16_t plane, float** h, float** v) {
    // The starting indices are x and z, the pair of the floor plane, which is also the plane
    // DrawingPlane falls back to without settings.
    int horizontal = 0;
    int vertical = 2;
    PlaneAxisIndices(plane, &horizontal, &vertical);
    *h = &xyz[horizontal];
    *v = &xyz[vertical];
}

bool IsEligible(const PathPoint* p) {
    return p->selected && (!p->locked || g_IgnoreDetection);
}

// The end of every shape transform: bounds, the cutout's flat base, mapping and row lengths.
void FinishTransform(PlanObject* shape) {
    UpdateObjectBounds(shape, false, false);
    // The cutout flag is dropped here but not raised: a shape turned off level and then back again
    // stays without it. The test needs the points' new heights, so it follows the change.
    if (shape->cutout == 1 && !CheckShapePoints(shape)) {
        shape->cutout = 0;
    }
    RebuildShapeMapping(shape, true);
    MeasureRowPaths(shape);
}

// The amount a point at (h, v) is sheared by: the anchor stays, a point level with the reference
// point moves with it; a term whose divisor is 0 adds nothing.
void ShearAmounts(float h, float v, const float anchor[2], const float from[2], const float to[2], float* dh,
                  float* dv) {
    // The divisors are crossed: a horizontal shift grows with the vertical distance from the
    // anchor, and the other way round. With the anchor at (0, 0) and the reference dragged from
    // (10, 20) to (14, 20), a point at (5, 10) gets dh = 10 / 20 * 4 = 2 and dv = 5 / 10 * 0 = 0.
    const float hd = from[1] - anchor[1];
    const float vd = from[0] - anchor[0];
    *dh = hd != 0.0f ? (v - anchor[1]) / hd * (to[0] - from[0]) : 0.0f;
    *dv = vd != 0.0f ? (h - anchor[0]) / vd * (to[1] - from[1]) : 0.0f;
}

// Runs `change` on the (h, v) pairs of every eligible point's position and two tangents, then
// finishes the shape.
template <typename Change>
void TransformEligiblePoints(PlanObject* shape, Change change) {
    const int16_t plane = DrawingPlane();
    for (PathPoint* p = shape->firstPoint; p; p = p->next) {
        if (!IsEligible(p)) {
            continue;
        }
        // The position is kept in three separate fields, so it is gathered into an array that can
        // be indexed by axis and written back after the change. The tangents are arrays already
        // and are changed in place.
        float position[3] = {p->x, p->y, p->z};
        float *h, *v, *ah, *av, *bh, *bv;
        PlaneCoordinates(position, plane, &h, &v);
        PlaneCoordinates(p->curveA, plane, &ah, &av);
        PlaneCoordinates(p->curveB, plane, &bh, &bv);
        change(h, v, ah, av, bh, bv);
        p->x = position[0];
        p->y = position[1];
        p->z = position[2];
    }
    // Runs even when no point was eligible, so the derived values are refreshed in any case.
    FinishTransform(shape);
}

// The record's three values in the drawing plane's (h, v).
void PlanePair(float x, float y, float z, float out[2]) {
    float xyz[3] = {x, y, z};
    float *h, *v;
    PlaneCoordinates(xyz, DrawingPlane(), &h, &v);
    out[0] = *h;
    out[1] = *v;
}

// Performs an operation on one shape, then on each of its members.
void ApplyShapeOperation(PlanObject* shape, bool selectedOnly, int32_t op, void* params) {
    const DesignSettings* settings = CurrentSettings();
    // What params points to depends on the operation: the settings for nudges and property
    // gathering, a PointTransformParams for kOpRevolve, floats for alignment, and this record for
    // the transforms and extrusions. Read through `command` only in the cases that pass this
    // record.
    auto* command = static_cast<const ShapeCommandParams*>(params);
    switch (op) {
    case kOpLayerSpanTest:
        // The counter runs on through the recursion, so it covers the whole tree below one
        // top-level shape. Once the flag is up the first test fails and counting stops.
        if (!g_GroupTreeTooDeep && shape->kind == kShapeGroup && ++g_GroupTreeCount > kDeepestGroupTree) {
            g_GroupTreeTooDeep = true;
        }
        break;
    case kOpPaintColour:
        // Here params is only tested for null; the colour comes from g_CurrentPaintColour. The
        // selection is tested again for each member, so an unselected member of a selected group
        // keeps its colours.
        if (HasSelectedPointDeep(shape) && params) {
            shape->lineColour = g_CurrentPaintColour;
            shape->fillColour = g_CurrentPaintColour;
            MeshesStale = true;
            DesignChangedFlag = true;
        }
        break;
    case kOpFlipHorizontal:
    case kOpFlipVertical:
        FlipShape(shape, op == kOpFlipHorizontal);
        MeshesStale = true;
        DesignChangedFlag = true;
        break;
    case kOpNudgeUp:
    case kOpNudgeDown:
    case kOpNudgeLeft:
    case kOpNudgeRight: {
        DesignChangedFlag = true;
        auto* s = static_cast<const DesignSettings*>(params);
        if (s && !IsShapeLocked(shape)) {
            // The user's nudge distance counts only while snapping to the grid is on; otherwise
            // the fine step is used.
            const float distance = PlanUnitsToDisplay(s->snapToGrid ? s->nudgeDistance : kFineNudge, s, false);
            // Translates the order of the command ids (up, down, left, right) into NudgeShape's
            // direction numbers, which makes the order of the four ids matter. For kOpNudgeLeft,
            // 5038 - 5036 = 2 picks direction 1.
            static const int kDirections[4] = {0, 2, 1, 3};
            NudgeShape(shape, distance, kDirections[op - kOpNudgeUp]);
            UpdateObjectBounds(shape, false, false);
        }
        break;
    }
    case kOpSmooth:
    case kOpUnsmooth:
        if (op == kOpSmooth) {
            SmoothShape(shape);
        } else {
            UnsmoothShape(shape);
        }
        UpdateObjectBounds(shape, false, false);
        MeshesStale = true;
        DesignChangedFlag = true;
        break;
    case kOpPlanarMapping:
    case kOpSurfaceMapping:
        if (HasSelectedPointDeep(shape)) {
            shape->mappingMode = op == kOpSurfaceMapping ? 1 : 0;
            RebuildShapeMapping(shape, op == kOpPlanarMapping);
            MeshesStale = true;
            DesignChangedFlag = true;
        }
        break;
    case kOpMove:
    case kOpScale:
    case kOpSkew:
    case kOpRotate:
        // The transforms would run without settings, as DrawingPlane has a fallback, but as
        // commands they are skipped then and the design is not marked as changed.
        if (command && settings) {
            if (op == kOpMove) {
                MoveShapePoints(shape, command);
            } else if (op == kOpScale) {
                ScaleShape(shape, command);
            } else if (op == kOpSkew) {
                SkewShape(shape, command);
            } else {
                RotateShape(shape, command);
            }
            if (op == kOpMove || op == kOpScale) {
                MeshesStale = true;
            }
            DesignChangedFlag = true;
        }
        break;
    case kOpExtrudeOnce:
    case kOpRevolve:
    case kOpExtrude:
        if (params && settings) {
            if (op == kOpExtrudeOnce) {
                ExtrudeShapeOnce(shape, command->depth);
            } else if (op == kOpRevolve) {
                RevolveShape(shape, static_cast<PointTransformParams*>(params));
            } else {
                // For this operation scaleX carries a whole number rather than a scale factor; the
                // cast drops a fraction, so 3.9 is passed as 3.
                ExtrudeShape(shape, command->depth, static_cast<int32_t>(command->scaleX));
            }
            MeshesStale = true;
            DesignChangedFlag = true;
        }
        break;
    case kOpSelectWhole:
        SelectShape(shape, kSelect, true);
        break;
    case kOpGatherProperties:
        if (params) {
            auto* s = static_cast<DesignSettings*>(params);
            // The merge works on a copy that is stored back afterwards, so each further shape or
            // member continues from the summary gathered so far.
            AttributeSet summary = s->attributeSet;
            MergeShapeIntoSummary(s, &summary, shape);
            s->attributeSet = summary;
            MergeShapeElevation(&g_PropertyMask, shape);
        }
        break;
    default:
        // A code outside the alignment range does nothing to the shape, yet the members are still
        // walked.
        if (op >= kOpAlignFirst && op <= kOpAlignLast) {
            AlignShapeToTarget(shape, op, static_cast<const float*>(params));
        }
        break;
    }
    // Members follow their group, so a group's own turn ends before its members have changed. The
    // recursion does not look at selectedOnly: a case that cares about the selection tests it
    // itself.
    for (PlanObject* member = shape->firstChild; member;) {
        PlanObject* next = member->next;
        ApplyShapeOperation(member, selectedOnly, op, params);
        member = next;
    }
}

} // namespace

// Turns by way of the polar form: the direction from the centre gets the angle added and the
// distance is kept. About (0, 0), the point (10, 0) turned by a quarter circle lands at (0, -10),
// above the centre because v grows downwards.
void RotatePointAbout(float* h, float* v, float ch, float cv, float angle) {
    float length = 0.0f;
    const float direction = VectorAngleAndLength(ch, cv, *h, *v, &length);
    float dh = 0.0f;
    float dv = 0.0f;
    PolarOffset(direction + angle, length, &dh, &dv);
    *h = ch + dh;
    *v = cv + dv;
}

void MoveShapePoints(PlanObject* shape, const ShapeCommandParams* params) {
    if (!shape || !params) {
        return;
    }
    float move[2];
    PlanePair(params->moveX, params->moveY, params->moveZ, move);
    // Tangents are offsets from their point, so a move leaves them unchanged and the four tangent
    // arguments are ignored.
    TransformEligiblePoints(shape, [&](float* h, float* v, float*, float*, float*, float*) {
        *h += move[0];
        *v += move[1];
    });
}

void ScaleShape(PlanObject* shape, const ShapeCommandParams* params) {
    if (!shape || !params) {
        return;
    }
    float scale[2];
    float origin[2];
    PlanePair(params->scaleX, params->scaleY, params->scaleZ, scale);
    PlanePair(params->originX, params->originY, params->originZ, origin);
    TransformEligiblePoints(shape, [&](float* h, float* v, float* ah, float* av, float* bh, float* bv) {
        ScalePlanePoint(h, v, ah, av, bh, bv, origin, scale);
    });
}

void ShearPlanePoint(float* h, float* v, float* ah, float* av, float* bh, float* bv, const float anchor[2],
                     const float from[2], const float to[2]) {
    // The old position is kept because the tangents are measured from it, while *h and *v already
    // hold the new one when the tangents are worked out. With the anchor at (0, 0) and the
    // reference dragged from (0, 10) to (5, 10), the point (0, 10) moves to (5, 10). Its tangent
    // (0, 4) reaches (0, 14), which shifts by 14 / 10 * 5 = 7, so it becomes (7 - 5, 14 - 10) =
    // (2, 4).
    const float oldH = *h;
    const float oldV = *v;
    float dh = 0.0f;
    float dv = 0.0f;
    ShearAmounts(oldH, oldV, anchor, from, to, &dh, &dv);
    *h = oldH + dh;
    *v = oldV + dv;
    // A tangent is sheared as the absolute point it reaches, then made relative again.
    for (auto tangent : {std::make_pair(ah, av), std::make_pair(bh, bv)}) {
        if (*tangent.first == 0.0f && *tangent.second == 0.0f) {
            continue;
        }
        const float th = oldH + *tangent.first;
        const float tv = oldV + *tangent.second;
        float th2 = 0.0f;
        float tv2 = 0.0f;
        ShearAmounts(th, tv, anchor, from, to, &th2, &tv2);
        *tangent.first = th + th2 - *h;
        *tangent.second = tv + tv2 - *v;
    }
}

// Only the position is scaled about the origin; a tangent is an offset and takes the bare factor.
// With origin 10 and factor 2, a point at 14 goes to 18 and a tangent of 3 becomes 6. A negative
// factor mirrors, and 0 puts the point on the origin.
void ScalePlanePoint(float* h, float* v, float* ah, float* av, float* bh, float* bv, const float origin[2],
                     const float scale[2]) {
    *h = origin[0] + (*h - origin[0]) * scale[0];
    *v = origin[1] + (*v - origin[1]) * scale[1];
    for (auto tangent : {std::make_pair(ah, av), std::make_pair(bh, bv)}) {
        if (*tangent.first != 0.0f || *tangent.second != 0.0f) {
            *tangent.first *= scale[0];
            *tangent.second *= scale[1];
        }
    }
}

void RotatePlanePoint(float* h, float* v, float* ah, float* av, float* bh, float* bv, const float centre[2],
                      float angle) {
    RotatePointAbout(h, v, centre[0], centre[1], angle);
    for (auto tangent : {std::make_pair(ah, av), std::make_pair(bh, bv)}) {
        // A tangent turns about (0, 0), being relative to its point. A zero one has no direction
        // to turn and is left as it is.
        if (*tangent.first != 0.0f || *tangent.second != 0.0f) {
            RotatePointAbout(tangent.first, tangent.second, 0.0f, 0.0f, angle);
        }
    }
}

void SkewShape(PlanObject* shape, const ShapeCommandParams* params) {
    if (!shape || !params) {
        return;
    }
    float anchor[2];
    float from[2];
    float to[2];
    PlanePair(params->originX, params->originY, params->originZ, anchor);
    PlanePair(params->skewFromX, params->skewFromY, params->skewFromZ, from);
    PlanePair(params->skewToX, params->skewToY, params->skewToZ, to);
    TransformEligiblePoints(shape, [&](float* h, float* v, float* ah, float* av, float* bh, float* bv) {
        ShearPlanePoint(h, v, ah, av, bh, bv, anchor, from, to);
    });
}

void RotateShape(PlanObject* shape, const ShapeCommandParams* params) {
    if (!shape || !params) {
        return;
    }
    float centre[2];
    PlanePair(params->originX, params->originY, params->originZ, centre);
    const float angle = params->angle;
    TransformEligiblePoints(shape, [&](float* h, float* v, float* ah, float* av, float* bh, float* bv) {
        RotatePlanePoint(h, v, ah, av, bh, bv, centre, angle);
    });
}

// The box holds the smallest y, x and z, then the largest y, x and z, hence index 1 with 4 for the
// x centre: edges at 20 and 60 give 20 + 40 / 2 = 40. All three centres are filled in, and
// RotateShape picks the two that belong to the drawing plane.
bool RotateSelectionAboutCentre(Layer* first, float angle) {
    float box[6];
    ResetExtentBox(box);
    GetLayersBounds(first, true, box, false);
    // A left edge still beyond the right one means that no selected shape extended the box, so
    // there is nothing to turn.
    if (box[1] > box[4]) {
        return false;
    }
    ShapeCommandParams turn = {};
    turn.angle = angle;
    turn.originX = box[1] + (box[4] - box[1]) / 2.0f;
    turn.originY = box[0] + (box[3] - box[0]) / 2.0f;
    turn.originZ = box[2] + (box[5] - box[2]) / 2.0f;
    ApplyOperationToSelection(first, true, kOpRotate, &turn);
    return true;
}

void ApplyOperationToSelection(Layer* first, bool selectedOnly, int32_t op, void* params) {
    for (Layer* layer = first; layer; layer = layer->next) {
        if (!layer->visible) {
            continue;
        }
        for (PlanObject* shape = layer->firstShape; shape;) {
            PlanObject* next = shape->next;
            if (!selectedOnly || HasSelectedPointDeep(shape)) {
                if (op == kOpLayerSpanTest) {
                    // Reset for each top-level shape, so the limit applies to each tree by itself
                    // and not to their sum. The flag is not reset here, so one tree over the limit
                    // is enough to leave it raised.
                    g_GroupTreeCount = 0;
                }
                ApplyShapeOperation(shape, selectedOnly, op, params);
                // The group worked out its bounds in its own turn, before its members were
                // changed, so they are taken again now that the recursion is done.
                if (selectedOnly && op != kOpLayerSpanTest && shape->kind == kShapeGroup) {
                    UpdateObjectBounds(shape, false, false);
                }
            }
            shape = next;
        }
    }
}

void ApplyDuplicateOperation(Layer* first, int32_t op, void* params) {
    for (Layer* layer = first; layer; layer = layer->next) {
        if (!layer->visible) {
            continue;
        }
        // Duplicates join the end of their layer unselected, so the walk would only look through
        // every point of each to find that out: it ends with the layer's own last shape.
        const PlanObject* last = nullptr;
        // For other operations the loop does not run and `last` stays null, so the walk goes on to
        // the end of the list.
        for (const PlanObject* shape = op == kOpDuplicate ? layer->firstShape : nullptr; shape; shape = shape->next) {
            last = shape;
        }
        for (PlanObject* shape = layer->firstShape; shape;) {
            // Read before the operation, which may free the shape or take it out of the list.
            PlanObject* next = shape->next;
            if (HasSelectedPointDeep(shape)) {
                ApplyShapeListOperation(shape, op, params);
            }
            if (shape == last) {
                break;
            }
            shape = next;
        }
    }
}

} // namespace workshop
