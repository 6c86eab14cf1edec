// The side bar's property pane window: the object properties pane for the selected shapes (side
// page 0) or the layers pane (side page 1). UpdateObjectPanes (declared with the editing services
// in model/editing_pending.h) decides which one shows and fills it after anything that may change
// the selection or the shapes' properties.
#pragma once
#include <windows.h>

#include <cstdint>

namespace workshop {

struct PlanObject;

// The pane kind of the layers pane; the object pane's kind is the first selected shape's (8..11).
constexpr int32_t kLayersPaneKind = 12345;

// The one property pane window, or null.
HWND PropertyPaneWindow();
// The kind the pane window was built for (0 without one).
int32_t PropertyPaneKind();
// Shapes merged into the pane by the last UpdateObjectPanes.
int32_t MergedShapeCount();

// Both kinds are paths or curves (8..11), or equal kinds outside that range.
bool AreKindsPaneCompatible(int32_t a, int32_t b);
// The tool id for the shape tools that keep the pane away (300..303, 308..311), else 0.
int32_t GetToolPaneKind(int32_t toolId);

// Merges one shape (a group: its members) into the pane; false when its kind cannot share the
// pane with the shapes merged before.
bool MergeShapeIntoPane(PlanObject* shape, int32_t& paneKind);

// The window for a pane kind: the object pane for 8..11, the layers pane for kLayersPaneKind,
// none for anything else.
HWND CreatePropertyPane(int32_t kind);

// Shows a shape's properties in the object pane: `first` for the first selected shape, then each
// further one merges (a pair whose values differ shows neither button checked).
void ShowShapeProperties(HWND pane, PlanObject* shape, bool first);

// Gives the keyboard focus back to the design view after a pane action.
void FocusDesignView();

// Destroys the pane window (the frame's closing, tests).
void DestroyPropertyPane();

INT_PTR CALLBACK ObjectPaneProc(HWND pane, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace workshop
