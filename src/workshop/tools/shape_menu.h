// The design view's context menu over a shape: select its points, remove or add a point, select a
// row or a column of a solid's points. Removing and adding store one undo step each.
#pragma once
#include <windows.h>

#include "workshop/app/workshop_ids.h"

namespace workshop {

// Menu commands of the shape under a right click.
constexpr int kRemovePointCommand = IDM_WS_SHAPE_REMOVE_POINT;
constexpr int kAddPointCommand = IDM_WS_SHAPE_ADD_POINT;
constexpr int kSelectObjectPointsCommand = 5470;
constexpr int kSelectRowCommand = 5471;
constexpr int kSelectColumnCommand = 5472;

// A right press at `logical`: when it lies on a shape, the menu of what it hit is tracked and the
// chosen item carried out. Nothing over empty grid (the view's own menu is still to come).
void ShowShapeContextMenu(HWND surface, POINT logical);

} // namespace workshop
