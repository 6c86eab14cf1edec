// What the plan's drawing context asks of the elevation view (view3d module).
#pragma once
#include <windows.h>

struct SharedElevation;

// While the design shows its elevation view, the plan's tools draw their feedback into that view's
// windows and buffers instead of the plan view's.
// The elevation view's back-buffer context when one exists, else the window's own (GetDC).
HDC GetElevationDC(HWND window);
// Gives back a context from GetElevationDC (a back buffer is kept, a window context released).
void ReleaseElevationDC(HWND window, HDC dc);
// The elevation view's feedback buffer: made anew, restored from the painted elevation, shown.
void CreateElevationBackBuffer();
void RestoreElevationBackBuffer();
void FlushElevationBackBuffer();

// Redraws the elevation window when the design shows its elevation view.
void RedrawElevationIfActive();

struct PlanObject;
// Redraws the object's selection feedback in the elevation view while the design shows it.
void DrawElevationSelectionFeedback(PlanObject* obj);

struct Layer;
// False only while the elevation view shows, the layer is the one being edited there and the
// object belongs to another section than the current one.
bool IsInCurrentElevationSection(const PlanObject* obj, const Layer* layer);
// Shows the working-elevation record on the elevation pane's slider: the arrow at the value's
// step when either flag is set. 0 (nothing) without the record, the slider, a design or settings.
int PositionElevationArrow(const SharedElevation* record);

// Sets the elevation of a newly placed object onto the tops of the objects under it, so that a
// library object dropped on a table stands on it.
void DetectElevationUnderObject(PlanObject* obj);
