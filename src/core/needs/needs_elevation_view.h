// What the plan's drawing context asks of the elevation view (view3d module).
#pragma once
#include <windows.h>

struct SharedElevation;

// While the design shows its elevation view, the plan's tools draw their feedback into that view's
// windows and buffers instead of the plan view's.
// The elevation view's overlay while one exists, else the window's own context (GetDC).
HDC GetElevationDC(HWND window);
// Gives back a context from GetElevationDC: the overlay is kept, a window context released.
void ReleaseElevationDC(HWND window, HDC dc);
// The elevation view's overlay: made anew (null without the 3D window), covered again with the
// last rendered frame and the selection boxes, and copied to the 3D window.
HDC BeginElevationOverlay();
void RestoreElevationBackground();
void PresentElevationOverlay();

// Renders and repaints the 3D window at once when the design shows its elevation view; 0 and
// nothing otherwise.
int RedrawElevationIfActive();

struct PlanObject;
// Draws the box that marks the object as selected in the elevation view while the design shows it.
void DrawElevationSelectionBox(PlanObject* obj);

struct Layer;
// The hit tests' filter: an annotation of the elevation view counts only while the view has the
// whole-degree angle it was drawn at. True for every other object, with no object or layer, or
// outside the elevation view; false without a design.
bool IsElevationHitAllowed(const PlanObject* obj, const Layer* layer);
// Shows the working-elevation record on the elevation pane's slider: the arrow at the value's
// step when either flag is set. 0 (nothing) without the record, the slider, a design or settings.
int PositionElevationArrow(const SharedElevation* record);

// The 3D pane's view-angle label (the shell's) shows the elevation's direction anew, in whole
// degrees; nothing without a design or the label.
void DrawElevViewAngleLabel();

// Stands a newly dropped object, with the rest of the selection, on the highest deck, countertop
// or room floor under it, so that a library object dropped on a deck stands on it. Nothing for
// null.
void DetectElevationUnderObject(PlanObject* obj);
