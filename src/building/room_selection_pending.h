// The room selection and hover of the plan, and the accessory matching of a press on an opening,
// in their least form until the rooms and openings work brings them (PENDING.md).
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/rgb16.h"

struct PlanObject;

// Selects (or with `toggle` toggles) the room, else the region, under the window point.
void SelectRoomAt(int32_t windowX, int32_t windowY, bool toggle);
// True when the hovered room or region (its index, kind 1 room or 2 region) is still the one under
// the window point.
bool IsRoomHoverCurrent(int32_t windowX, int32_t windowY, int32_t index, int16_t kind);
// Highlights the unselected room or region under the point with the fill (and its alpha) and the
// outline; returns its index and stores its kind, or returns -1 and stores 0. A null colour draws
// nothing of that part.
int32_t HighlightRoomUnderCursor(HDC dc, int32_t windowX, int32_t windowY, const RGB16* fill, int32_t fillAlpha,
                                 const RGB16* outline, int32_t outlineWidth, int16_t* kind);

// Resizes the selected accessories of the current floor to frame the door or window; true when
// one changed.
bool FitWallItemsToOpening(PlanObject* opening);
