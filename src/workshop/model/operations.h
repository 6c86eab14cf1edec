// The two dispatchers through which every editing command changes shapes: one for operations that
// change a shape in place, one for operations that change the shape lists. The operation code is
// the menu command's id where there is one. No operation stores an undo step: each sets
// DesignChangedFlag, and the caller stores one step with its caption when the flag is set.
#pragma once
#include <cstdint>

#include "core/base/rgb16.h"

namespace workshop {

struct Layer;
struct PlanObject;

// Operation codes.
constexpr int32_t kOpDelete = 21;
constexpr int32_t kOpCount = 2000;
constexpr int32_t kOpLayerSpanTest = 2001;
constexpr int32_t kOpPaintColour = 5019;
constexpr int32_t kOpNudgeUp = 5036;
constexpr int32_t kOpNudgeDown = 5037;
constexpr int32_t kOpNudgeLeft = 5038;
constexpr int32_t kOpNudgeRight = 5039;
constexpr int32_t kOpClear = 5199;
constexpr int32_t kOpPlanarMapping = 5468;
constexpr int32_t kOpSurfaceMapping = 5469;
constexpr int32_t kOpSmooth = 5041;
constexpr int32_t kOpUnsmooth = 5043;
constexpr int32_t kOpAlignFirst = 5485;
constexpr int32_t kOpAlignLast = 5493;
constexpr int32_t kOpMove = 6000;
constexpr int32_t kOpScale = 6001;
constexpr int32_t kOpSkew = 6002;
constexpr int32_t kOpRotate = 6003;
constexpr int32_t kOpExtrudeOnce = 6004;
constexpr int32_t kOpRevolve = 6005;
constexpr int32_t kOpExtrude = 6007;
constexpr int32_t kOpNothing = 8000;
constexpr int32_t kOpSelectWhole = 8001;
constexpr int32_t kOpGatherProperties = 8006;

// The record of the shape transforms (moves, rotations and the rest).
struct ShapeCommandParams {
    float moveX, moveY, moveZ;
    float scaleX, scaleY, scaleZ;
    float angle;                 // radians
    float originX, originY, originZ;
    float skewFromX, skewFromY, skewFromZ;
    float skewToX, skewToY, skewToZ;
    float depth;
};

// Set by an operation that changed the design; cleared by PushUndoState.
extern bool DesignChangedFlag;
// Set when geometry changed; the 3D view drops its meshes at its next paint.
extern bool MeshesStale;
// Counters of operations 2000 (selected top-level shapes, and those of one row) and 2001.
extern int32_t g_GroupTreeCount;
extern int32_t g_SingleRowCount;
extern bool g_GroupTreeTooDeep;
// The colour operation 5019 paints with.
extern RGB16 g_CurrentPaintColour;

// Applies an in-place operation to the shapes of every visible layer of the chain (only the
// selected ones with selectedOnly), and always to the members of a visited group.
void ApplyOperationToSelection(Layer* first, bool selectedOnly, int32_t op, void* params);

// Applies a list operation to the selected top-level shapes of every visible layer.
void ApplyDuplicateOperation(Layer* first, int32_t op, void* params);

// The shape transforms of operations 6000 to 6003: each changes the drawing plane's two
// coordinates of every selected, unlocked point (locks count for nothing while detection is
// ignored) and of its tangents, then recomputes the bounds, the cutout flag, the mapping and the
// row lengths.
void MoveShapePoints(PlanObject* shape, const ShapeCommandParams* params);
void ScaleShape(PlanObject* shape, const ShapeCommandParams* params);
void SkewShape(PlanObject* shape, const ShapeCommandParams* params);
void RotateShape(PlanObject* shape, const ShapeCommandParams* params);

// Turns (h, v) about (ch, cv) by `angle` (radians), the vertical axis growing downwards, so a
// positive angle turns counter-clockwise on screen.
void RotatePointAbout(float* h, float* v, float ch, float cv, float angle);

} // namespace workshop
