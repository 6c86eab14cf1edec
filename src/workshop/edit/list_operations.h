// The operations that add, remove or relink shapes (duplicate, mirror, group, ungroup, delete,
// bring to front, send to back, counting), the deep copy of a shape, and the two in-place point
// edits flip and nudge. The list operations run for every selected top-level shape through
// ApplyDuplicateOperation; flip and nudge through ApplyOperationToSelection.
#pragma once
#include <cstdint>

namespace workshop {

struct PlanObject;

// Operation codes of the list operations (the menu commands' ids).
constexpr int32_t kOpDuplicate = 5006;
constexpr int32_t kOpMirrorHorizontal = 5008;
constexpr int32_t kOpMirrorVertical = 5138;
constexpr int32_t kOpGroup = 5025;
constexpr int32_t kOpUngroup = 5026;
constexpr int32_t kOpBringToFront = 5105;
constexpr int32_t kOpSendToBack = 5106;
constexpr int32_t kOpFlipHorizontal = 5034;
constexpr int32_t kOpFlipVertical = 5035;

// No point of a shape may lie beyond this on any axis: files drop such shapes, so no copy,
// revolution or extrusion makes one.
constexpr float kFarthestCoordinate = 32000.0f;

// The group Group fills (cleared by the caller before each Group command), the centre of the
// selection in the drawing plane (horizontal, vertical) that flips and mirrors reflect about, and
// whether Group keeps the shapes' own layer (all selected shapes lie on one).
extern PlanObject* g_PendingGroup;
extern float g_FlipCentre[2];
extern bool g_GroupOnOwnLayer;

// One list operation on one selected top-level shape; params is the settings record for
// duplicate and mirror. Nothing without a shape or a current document.
void ApplyShapeListOperation(PlanObject* shape, int32_t op, void* params);

// A copy of `source` and its members moved by `offset` (horizontal, vertical, drawing units) in
// the drawing plane, linked after `previousSibling`, else first in `parentGroup`, else (with
// addToLayer) at the end of the source's layer. The mirror operations create its points selected
// and flip it. Null when memory is short or a point would end beyond kFarthestCoordinate.
PlanObject* CopyShape(const PlanObject* source, PlanObject* parentGroup, PlanObject* previousSibling,
                      const float offset[2], bool addToLayer, int32_t op);

// Reflects the selected points about g_FlipCentre across the plane's vertical axis (horizontal)
// or its horizontal axis, turning their tangents with them; then the facing and the bounds.
void FlipShape(PlanObject* shape, bool horizontal);

// Moves the selected points by `distance` as the view shows the drawing plane: direction 0 up,
// 1 left, 2 down, 3 right.
void NudgeShape(PlanObject* shape, float distance, int direction);

// Moves the shape into g_PendingGroup as its last member; returns the group (null without one).
PlanObject* AddToPendingGroup(PlanObject* shape);

// Deselects everything, then selects every top-level shape after the first `count` (counted over
// all layers in order): the copies a duplicate or mirror has just appended.
void SelectShapesAfter(int32_t count);

// Shapes counted with their members at any depth: over the current design, and in one tree.
int32_t CountDesignShapes();
int32_t CountShapeTree(const PlanObject* shape);

// Whether the design's 2D-profile layer holds a shape.
bool HasProfileShapes();

// True when a point of the shape or of a member is locked (never while detection is ignored).
bool IsShapeLocked(const PlanObject* shape);

} // namespace workshop
