// The design view's context menu over a shape: centre the view on it, cut, copy or clear the
// selection, select everything or the shape's points, remove or add a point, select a row or a
// column of a solid's points, and move the selection to another layer. Removing and adding a point
// and moving to a layer store one undo step each; the edit commands store their own.
#pragma once
#include <windows.h>

#include "workshop/app/workshop_ids.h"

namespace workshop {

struct DesignSettings;
struct SnapHit;

// Menu commands of the shape under a right click that the menu carries out itself; the others
// (Center On Object, Cut, Copy, Clear, Select All) are the frame's.
constexpr int kRemovePointCommand = IDM_WS_SHAPE_REMOVE_POINT;
constexpr int kAddPointCommand = IDM_WS_SHAPE_ADD_POINT;
constexpr int kSelectObjectPointsCommand = 5470;
constexpr int kSelectRowCommand = 5471;
constexpr int kSelectColumnCommand = 5472;

// The menu for what the right press hit: the point-level items only in point selection, the
// layers only outside 2D-profile editing. The caller destroys it.
HMENU BuildShapeMenu(const DesignSettings* s, const SnapHit& hit);

// Tracks the menu at the surface's logical point for the press's hit record (which hit a shape;
// it was selected by the press) and carries out the chosen item.
void ShowShapeContextMenu(HWND surface, POINT logical, const SnapHit& hit);

} // namespace workshop
