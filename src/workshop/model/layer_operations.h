// The layer of the selection, and moving the selected shapes to another layer (the "Move To"
// layer menu of the object pane and of the views' context menu).
#pragma once

namespace workshop {

struct Layer;
struct PlanObject;

// The layer of the shape's outermost group, provided every selected top-level shape lies on it;
// null when a selected shape lies elsewhere, or without a design or shape.
Layer* FindShapeLayer(PlanObject* shape);

// True when all selected top-level shapes lie on one layer, when nothing is selected, and
// without a design.
bool IsSelectionOnOneLayer();

// Moves every selected top-level shape to the layer at position commandId - 10001 of the list
// (none moved when there is no such layer) and deselects it.
void MoveSelectionToLayer(int commandId);

// Moves one top-level shape from `source` to the end of `target`, its members with it.
void MoveShapeToLayer(PlanObject* shape, Layer* target, Layer* source);

} // namespace workshop
