// Selection services the shell asks for: selecting and deselecting objects and whole floors,
// finding the selected part of an object, aligning and turning the selection, and the
// working-elevation marker.
#pragma once
#include <cstdint>

struct Layer;
struct PathPoint;
struct PlanObject;
struct SharedElevation;

// Applies a selection mode (1 select, 2 deselect) to the objects of every floor of the chain
// starting at `first`; `refresh` also refreshes the panels and views.
void SetSelectionOnFloors(Layer* first, int8_t mode, uint8_t refresh);

// Selects (mode 1) or deselects (mode 2) one object with its members; `redraw` draws its handles.
void SetObjectSelected(PlanObject* obj, int8_t mode, uint8_t redraw);

// The object itself or its first member holding a selected point; null when none.
PlanObject* FindSelectedDescendant(PlanObject* obj);

// Selects the object (or its group) and the two given points.
void SelectObjectOrGroup(PathPoint* first, PathPoint* second, PlanObject* obj, int8_t mode, uint8_t redraw);

// Snaps a corner or the centre of the selection's extent to the grid (5140 top left ...).
void AlignSelection(int command);

// Turns the object about the centre of its extent by `degrees` (nothing for 0) and refreshes it.
void RotateObjectAboutCentre(PlanObject* obj, float degrees);

// Places and shows the working-elevation marker for the record; nothing without a design.
void ShowElevationMarker(const SharedElevation* record);
