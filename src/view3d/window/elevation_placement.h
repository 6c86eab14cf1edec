// Doors, windows, accessories and wall symbols placed on a wall section pressed in the elevation
// view. Each is made at once, centred along the section under the press, with the size the plan's
// tools give it, and its rectangle on the overlay handed back for the drag that follows.
#pragma once
#include <cstdint>

#include "view3d/window/elevation_view.h"

struct PathPoint;
struct PlanObject;

// Set when a placement refused with a message (the section too short); the press then places
// nothing and goes back to the Select tool.
extern uint8_t g_ElevationPlacementRefused;

// The messages of a section too short for the item.
extern const char kElevationDoorTooWideText[];
extern const char kElevationWindowTooWideText[];
extern const char kElevationAccessoryTooWideText[];
extern const char kElevationSymbolTooWideText[];

// A door (Door tool) or window (Window tool) on the section from `sectionStart` of `wall`, under
// the press (x, y); `rect` gets its rectangle. Null without a message for a missing argument, a
// section without end, no design, a non-wall or another tool; null after the message when the
// section is narrower than the opening (one exactly as wide takes it).
PlanObject* PlaceOpeningOnWallSection(PlanObject* wall, PathPoint* sectionStart, int32_t x, int32_t y,
                                      ElevationRect* rect);

// An accessory of the accessory tool's size (its width, height and elevation that are 0 first
// set, and kept, from the design's default window); it may be up to 5 wider than the section.
PlanObject* PlaceAccessoryOnWallSection(PlanObject* wall, PathPoint* sectionStart, int32_t x, int32_t y,
                                        ElevationRect* rect);

// A wall symbol of the current tool's code and face size.
PlanObject* PlaceWallSymbolOnWallSection(PlanObject* wall, PathPoint* sectionStart, int32_t x, int32_t y,
                                         ElevationRect* rect);

// The first elevation of a just placed door, window, wall symbol or accessory: how far its
// rectangle's lower edge (an accessory's upper edge) stands above the section's lower edge, less
// the room's floor depth on its side; windows and accessories snapped to the grid; whole units.
void SetPlacedItemElevation(PlanObject* item, const ElevationRect& itemRect, const ElevationRect& sectionRect);

// True when the section's room (its length plus the 5 an item may overhang) takes an item of
// `width` that may overhang by `overhang` (0 for doors, windows and symbols, 5 for accessories).
bool SectionTakesWidth(float clearance, float width, float overhang);
