// The generated parts (the 3D geometry) of the items set into a wall: doors, windows, wall
// symbols, accessories and wall cabinets.
#pragma once

struct OpeningRecord;
struct PlanObject;

// Rebuilds the generated parts of an item set into a wall from its opening record, by its kind.
// Nothing for null.
void RegenerateWallAttachment(PlanObject* attachment);

// The size of a custom door's or window's file outline: the width (x) and the height of the
// extent of the record's outline part list. Both 0 without outlines or without a record.
void GetAttachmentSize(const OpeningRecord* record, float* width, float* height);
