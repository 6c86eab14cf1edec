// Selection services the shell asks for besides those of core/needs_selection.h (which selects
// one object): finding the selected part of an object, aligning and turning the selection.
#pragma once
#include <cstdint>

#include "core/needs_selection.h"

struct PathPoint;
struct PlanObject;

// Selects the object (or its group) and the two given points.
void SelectObjectOrGroup(PathPoint* first, PathPoint* second, PlanObject* obj, int8_t mode, uint8_t redraw);

struct Layer;
// Select All on one floor: when the floor is visible and active and a design is open, every object
// that shows in the design's visible plans is selected as SetObjectSelected would, except that the
// selection filter is asked first, only members in those plans are visited and a roof's openings
// go with it. SelectAllOnFloors does it on every floor of the chain.
void SelectAllOnFloor(Layer* layer, int8_t mode, uint8_t redraw);
void SelectAllOnFloors(Layer* firstLayer, int8_t mode, uint8_t redraw);
void SetObjectSelectedFiltered(PlanObject* obj, int8_t mode, uint8_t redraw, uint32_t planMask);
// True when the selection filter lets the object be selected by Select All or a marquee.
bool IsAllowedBySelectionFilter(const PlanObject* obj);

// Deselects the doors, windows, deck steps, wall symbols, accessories, skylights, dormer cut-outs
// and wall cabinets of every wall, roof, deck and freehand roof of the current floor: Cut takes
// them with their host only.
void DeselectAttachments();

struct SharedAttributes;
// Redraws the line-weight and pattern pane from the shared properties of the record.
void RedrawPatternPane(const SharedAttributes* record);

// Turns the object about the centre of its extent by `degrees` (nothing for 0) and refreshes it.
void RotateObjectAboutCentre(PlanObject* obj, float degrees);
