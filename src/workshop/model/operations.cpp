// The editing dispatchers and the operations built so far: moves, rotations, nudges, the colour
// and mapping operations, selection of whole shapes, deletion and counting.
#include "workshop/model/operations.h"

#include <cmath>

#include "core/geometry/plane_geometry.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/model/texture_mapping.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"

namespace workshop {

bool DesignChangedFlag = false;
bool MeshesStale = false;
int32_t g_GroupTreeCount = 0;
int32_t g_SingleRowCount = 0;
bool g_GroupTreeTooDeep = false;
RGB16 g_CurrentPaintColour = {};

namespace {

constexpr int32_t kDeepestGroupTree = 25;
constexpr float kFineNudge = 0.000833333f;   // 1/1200 of the user's unit

int16_t DrawingPlane() {
    const DesignSettings* s = CurrentSettings();
    return s ? s->drawingPlane : kFloorPlane;
}

// Pointers to a point's horizontal and vertical coordinates in the drawing plane.
void PlaneCoordinates(float* xyz, int16_t plane, float** h, float** v) {
    int horizontal = 0;
    int vertical = 2;
    PlaneAxisIndices(plane, &horizontal, &vertical);
    *h = &xyz[horizontal];
    *v = &xyz[vertical];
}

bool IsEligible(const PathPoint* p) {
    return p->selected && (!p->locked || g_IgnoreDetection);
}

bool IsShapeLocked(const PlanObject* shape) {
    for (const PathPoint* p = shape->firstPoint; p; p = p->next) {
        if (p->locked) {
            return true;
        }
    }
    for (const PlanObject* member = shape->firstChild; member; member = member->next) {
        if (IsShapeLocked(member)) {
            return true;
        }
    }
    return false;
}

// The end of every shape transform: bounds, the cutout's flat base, mapping and row lengths.
void FinishTransform(PlanObject* shape) {
    UpdateObjectBounds(shape, false, false);
    if (shape->cutout == 1 && !CheckShapePoints(shape)) {
        shape->cutout = 0;
    }
    RebuildShapeMapping(shape, true);
    MeasureRowPaths(shape);
}

// Turns (h, v) about (ch, cv) by `angle`, the vertical axis growing downwards: the angle from the
// centre (VectorAngleAndLength) plus the turn, the same distance (PolarOffset).
void RotateAbout(float* h, float* v, float ch, float cv, float angle) {
    float length = 0.0f;
    const float direction = VectorAngleAndLength(ch, cv, *h, *v, &length);
    float dh = 0.0f;
    float dv = 0.0f;
    PolarOffset(direction + angle, length, &dh, &dv);
    *h = ch + dh;
    *v = cv + dv;
}

void MoveShapePoints(PlanObject* shape, const ShapeCommandParams* params) {
    const int16_t plane = DrawingPlane();
    const float move[3] = {params->moveX, params->moveY, params->moveZ};
    for (PathPoint* p = shape->firstPoint; p; p = p->next) {
        if (!IsEligible(p)) {
            continue;
        }
        float position[3] = {p->x, p->y, p->z};
        float amount[3] = {move[0], move[1], move[2]};
        float *h, *v, *dh, *dv;
        PlaneCoordinates(position, plane, &h, &v);
        PlaneCoordinates(amount, plane, &dh, &dv);
        *h += *dh;
        *v += *dv;
        p->x = position[0];
        p->y = position[1];
        p->z = position[2];
    }
    FinishTransform(shape);
}

void RotateTangent(float* tangent, int16_t plane, float angle) {
    float *h, *v;
    PlaneCoordinates(tangent, plane, &h, &v);
    if (*h != 0.0f || *v != 0.0f) {
        RotateAbout(h, v, 0.0f, 0.0f, angle);
    }
}

void RotateShape(PlanObject* shape, const ShapeCommandParams* params) {
    const int16_t plane = DrawingPlane();
    float origin[3] = {params->originX, params->originY, params->originZ};
    float *ch, *cv;
    PlaneCoordinates(origin, plane, &ch, &cv);
    for (PathPoint* p = shape->firstPoint; p; p = p->next) {
        if (!IsEligible(p)) {
            continue;
        }
        float position[3] = {p->x, p->y, p->z};
        float *h, *v;
        PlaneCoordinates(position, plane, &h, &v);
        RotateAbout(h, v, *ch, *cv, params->angle);
        p->x = position[0];
        p->y = position[1];
        p->z = position[2];
        RotateTangent(p->curveA, plane, params->angle);
        RotateTangent(p->curveB, plane, params->angle);
    }
    FinishTransform(shape);
}

// Moves every selected point by d in the plane: direction 0 up, 1 left, 2 down, 3 right, the
// back, bottom and right views mirroring the horizontal or the depth axis as seen on screen.
void NudgeShape(PlanObject* shape, float d, int direction) {
    const int16_t plane = DrawingPlane();
    const int16_t view = GetCurrentViewId();
    for (PathPoint* p = shape->firstPoint; p; p = p->next) {
        if (!p->selected) {
            continue;
        }
        const bool vertical = direction == 0 || direction == 2;
        const float sign = direction == 0 || direction == 1 ? -1.0f : 1.0f;
        float amount = sign * d;
        switch (plane) {
        case kFrontPlane:
            if (vertical) {
                p->y += amount;
            } else {
                p->x += view == kViewBack ? -amount : amount;
            }
            break;
        case kSidePlane:
            if (vertical) {
                p->y += amount;
            } else {
                p->z += view == kViewRight ? -amount : amount;
            }
            break;
        default:
            if (vertical) {
                p->z += view == kViewBottom ? -amount : amount;
            } else {
                p->x += amount;
            }
            break;
        }
    }
    MeshesStale = true;
}

// Performs an operation on one shape, then on each of its members.
void ApplyShapeOperation(PlanObject* shape, bool selectedOnly, int32_t op, void* params) {
    const DesignSettings* settings = CurrentSettings();
    auto* command = static_cast<const ShapeCommandParams*>(params);
    switch (op) {
    case kOpLayerSpanTest:
        if (!g_GroupTreeTooDeep && shape->kind == kShapeGroup && ++g_GroupTreeCount > kDeepestGroupTree) {
            g_GroupTreeTooDeep = true;
        }
        break;
    case kOpPaintColour:
        if (HasSelectedPointDeep(shape) && params) {
            shape->lineColour = g_CurrentPaintColour;
            shape->fillColour = g_CurrentPaintColour;
            MeshesStale = true;
            DesignChangedFlag = true;
        }
        break;
    case kOpNudgeUp:
    case kOpNudgeDown:
    case kOpNudgeLeft:
    case kOpNudgeRight: {
        DesignChangedFlag = true;
        auto* s = static_cast<const DesignSettings*>(params);
        if (s && !IsShapeLocked(shape)) {
            const float distance = PlanUnitsToDisplay(s->snapToGrid ? s->nudgeDistance : kFineNudge, s, false);
            static const int kDirections[4] = {0, 2, 1, 3};
            NudgeShape(shape, distance, kDirections[op - kOpNudgeUp]);
            UpdateObjectBounds(shape, false, false);
        }
        break;
    }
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
        if (command && settings) {
            MoveShapePoints(shape, command);
            MeshesStale = true;
            DesignChangedFlag = true;
        }
        break;
    case kOpRotate:
        if (command && settings) {
            RotateShape(shape, command);
            DesignChangedFlag = true;
        }
        break;
    case kOpSelectWhole:
        SelectShape(shape, kSelect, true);
        break;
    default:
        break;
    }
    for (PlanObject* member = shape->firstChild; member;) {
        PlanObject* next = member->next;
        ApplyShapeOperation(member, selectedOnly, op, params);
        member = next;
    }
}

void ApplyShapeListOperation(PlanObject* shape, int32_t op) {
    switch (op) {
    case kOpCount:
        g_GroupTreeCount++;
        if (shape->pointRows == 1) {
            g_SingleRowCount++;
        }
        break;
    case kOpDelete:
    case kOpClear:
        if (!IsShapeLocked(shape)) {
            DesignChangedFlag = true;
            MeshesStale = true;
            FreeShape(shape);
        }
        break;
    default:
        break;
    }
}

} // namespace

void ApplyOperationToSelection(Layer* first, bool selectedOnly, int32_t op, void* params) {
    for (Layer* layer = first; layer; layer = layer->next) {
        if (!layer->visible) {
            continue;
        }
        for (PlanObject* shape = layer->firstShape; shape;) {
            PlanObject* next = shape->next;
            if (!selectedOnly || HasSelectedPointDeep(shape)) {
                if (op == kOpLayerSpanTest) {
                    g_GroupTreeCount = 0;
                }
                ApplyShapeOperation(shape, selectedOnly, op, params);
                if (selectedOnly && op != kOpLayerSpanTest && shape->kind == kShapeGroup) {
                    UpdateObjectBounds(shape, false, false);
                }
            }
            shape = next;
        }
    }
}

void ApplyDuplicateOperation(Layer* first, int32_t op, void*) {
    for (Layer* layer = first; layer; layer = layer->next) {
        if (!layer->visible) {
            continue;
        }
        for (PlanObject* shape = layer->firstShape; shape;) {
            PlanObject* next = shape->next;
            if (HasSelectedPointDeep(shape)) {
                ApplyShapeListOperation(shape, op);
            }
            shape = next;
        }
    }
}

} // namespace workshop
