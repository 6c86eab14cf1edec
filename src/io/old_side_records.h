// The wall side records of design files before 11400: a wall point whose Link1 or Link2 holds
// the marker 65536 is followed in the file by a record of its two sides and five material slots.
// The reader keeps them here, keyed by point, for the load-time conversions of the wall and room
// code; they are not part of the object and are never written at the current version.
#pragma once
#include <cstdint>

#include "core/base/rgb16.h"

struct Layer;
struct PathPoint;
struct PlanObject;

constexpr int32_t kOldSideMarker = 65536;
constexpr int kOldSideSlots = 5;

struct OldSideSlot {
    int32_t Material;
    RGB16 Colour;
    int16_t Scales[2];
};

struct OldSideRecord {
    OldSideRecord* Next;
    PlanObject* Wall;            // the wall it was read with (a reference, never followed)
    PathPoint* Point;            // the wall point it follows (a reference, never followed)
    int32_t Link;                // 1 or 2: the point field that held the marker
    int32_t SideValues[2];
    PlanObject* SideObjects[2];  // owned object attached to a side, or null
    OldSideSlot Slots[kOldSideSlots];
};

// The records read so far, newest last.
extern OldSideRecord* g_OldSideRecords;

// Reads one side record (its marker already read in the point) for `point` of a wall on `layer`
// and keeps it. Returns the record, or null when memory ran out or the record is damaged (the
// stream is then marked damaged).
OldSideRecord* ReadOldSideRecord(PlanObject* wall, PathPoint* point, int32_t link, Layer* layer);

// Writes one side record in the layout of the stream's write version (used only for versions
// below 11400). Null writes an empty record.
void WriteOldSideRecord(const OldSideRecord* record);

// Adds an empty record for a point (files of 10500 to 10750). Null when out of memory.
OldSideRecord* AddEmptyOldSideRecord(PlanObject* wall, PathPoint* point, int32_t link);

// The kept record of a point's link, or null.
OldSideRecord* FindOldSideRecord(const PathPoint* point, int32_t link);

// Frees the kept records read with one wall (when the wall is dropped) or, with null, every
// kept record.
void FreeOldSideRecords(const PlanObject* wall);
