// Drawing one plan object, and the plan colour of an object. DrawPlanObject is the one entry
// through which the layer drawing, the highlights, the plan window and the tools draw an object,
// to the screen or its buffers, the printer, a metafile or (during a DXF export) the exchange file.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/base/rgb16.h"

struct DragRecord;
struct PlanObject;

// Draws the object and then its members into `dc`. It decides whether the object shows (its plans,
// the drawing flags of plan_primitives.h, the terrain pass), selects the pen of its kind in the
// working drawing colour (ForegroundColor), hands it to the drawer of its kind, strokes its
// outline segment by segment (rows and rungs for outlines of several rows), adds the export
// records during a DXF export, and recurses into the members. `clip` is the visible rectangle or
// null; `drag` is given only while the selection tool drags, and its bits ride in `flags`. The
// drawing colour and the context's pen are the same afterwards; the design is not changed, apart
// from the kept fill polygon of detail shapes. Nothing for a null context or object or without a
// design with settings.
void DrawPlanObject(HDC dc, PlanObject* obj, const RECT* clip, int32_t flags, const DragRecord* drag);
