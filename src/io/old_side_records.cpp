// Wall side records of design files before 11400.
#include "io/old_side_records.h"

#include "core/base/memory.h"
#include "core/records/plan_object.h"
#include "io/byte_stream.h"
#include "io/kind_extras.h"
#include "io/object_records.h"
#include "io/record_transfer.h"

// Reads, keeps, writes and frees the side records of older walls in one global list, apart from
// the wall objects. Records join at the end, and FindOldSideRecord looks them up by point and link
// number. The list owns its records and the objects attached to their sides, while the wall and
// point pointers serve as keys for comparison. FreeOldSideRecords therefore has to run when a wall
// is dropped, or its records would keep addresses that a new object could reuse.
OldSideRecord* g_OldSideRecords = nullptr;

namespace {

// Only files of 10900 to 11200 store the slots; older ones get them from the wall afterwards.
bool VersionStoresSlots(int32_t version) {
    // Both ends count: 10900 and 11200 have slots, 10899 and 11201 do not.
    return version >= 10900 && version <= 11200;
}

// `tail` starts at the list head itself, so an empty list needs no special case. The record's Next
// must already be null, as it becomes the end of the list.
void KeepRecord(OldSideRecord* record) {
    OldSideRecord** tail = &g_OldSideRecords;
    while (*tail) {
        tail = &(*tail)->Next;
    }
    *tail = record;
}

// The side objects go first, while the record that points to them still exists.
void FreeRecordWithObjects(OldSideRecord* record) {
    FreePlanObject(record->SideObjects[0]);
    FreePlanObject(record->SideObjects[1]);
    FreeRecord(record);
}

void XferSlots(const Transfer& t, OldSideRecord* record) {
    for (OldSideSlot& slot : record->Slots) {
        XferMaterialRef(t, &slot.Material);
        XferColour(t, &slot.Colour);
        XferInt16s(t, slot.Scales, 2);
    }
}

} // namespace

// The returned record already belongs to the list, so the caller must not free it.
OldSideRecord* AddEmptyOldSideRecord(PlanObject* wall, PathPoint* point, int32_t link) {
    OldSideRecord* record = AllocRecordOf<OldSideRecord>("OldSideRecord");
    if (!record) {
        return nullptr;
    }
    record->Wall = wall;
    record->Point = point;
    record->Link = link;
    KeepRecord(record);
    return record;
}

OldSideRecord* ReadOldSideRecord(PlanObject* wall, PathPoint* point, int32_t link, Layer* layer) {
    // The record is kept before its body is read, so that an object it holds is released with
    // the wall when the body is cut short.
    OldSideRecord* record = AddEmptyOldSideRecord(wall, point, link);
    if (!record) {
        MarkStreamDamaged();  // the record's length is not stored: it cannot be skipped
        return nullptr;
    }
    if (!ReadExpectedTag(kOldSideBeginTag)) {
        return nullptr;
    }
    for (int side = 0; side < 2; side++) {
        record->SideValues[side] = ReadInt32Value();
        if (record->SideValues[side] != kOldSideMarker) {
            continue;
        }
        if (!ReadExpectedTag(kAttachedObjectBeginTag)) {
            return nullptr;
        }
        // The bracket may be empty, with the end tag straight after the begin tag;
        // WriteOldSideRecord produces this for a marker without an object.
        int16_t tag = ReadInt16Value();
        if (tag == kObjectTag) {
            record->SideObjects[side] = ReadPlanObject(layer, false);
            tag = ReadInt16Value();
        }
        if (tag != kAttachedObjectEndTag) {
            MarkStreamDamaged();
            return nullptr;
        }
    }
    if (VersionStoresSlots(g_Stream.ReadVersion)) {
        XferSlots(ReadTransfer(), record);
    }
    if (!ReadExpectedTag(kOldSideEndTag)) {
        return nullptr;
    }
    return record;
}

void WriteOldSideRecord(const OldSideRecord* record) {
    OldSideRecord empty = {};
    // A shallow copy, because XferSlots takes a record it may change. It shares the side objects
    // with the original and must not free them.
    OldSideRecord stored = record ? *record : empty;
    StreamWriteInt16(kOldSideBeginTag);
    for (int side = 0; side < 2; side++) {
        // An attached object forces the marker whatever SideValues holds, since the reader looks
        // for a bracket only after the marker.
        int32_t value = stored.SideObjects[side] ? kOldSideMarker : stored.SideValues[side];
        StreamWriteInt32(value);
        if (value != kOldSideMarker) {
            continue;
        }
        StreamWriteInt16(kAttachedObjectBeginTag);
        if (PlanObject* obj = stored.SideObjects[side]) {
            StreamWriteInt16(kObjectTag);
            WriteObjectHeader(obj);
            WritePointList(obj);
            WriteKindExtras(obj);
        }
        StreamWriteInt16(kAttachedObjectEndTag);
    }
    if (VersionStoresSlots(g_Stream.WriteVersion)) {
        XferSlots(WriteTransfer(), &stored);
    }
    StreamWriteInt16(kOldSideEndTag);
}

// One point can have a record for each link, so both keys must match. Among equal ones the oldest
// is found.
OldSideRecord* FindOldSideRecord(const PathPoint* point, int32_t link) {
    for (OldSideRecord* record = g_OldSideRecords; record; record = record->Next) {
        if (record->Point == point && record->Link == link) {
            return record;
        }
    }
    return nullptr;
}

void FreeOldSideRecords(const PlanObject* wall) {
    OldSideRecord** link = &g_OldSideRecords;
    while (*link) {
        OldSideRecord* record = *link;
        if (!wall || record->Wall == wall) {
            *link = record->Next;
            // `link` stays where it is after a removal, as it already leads to the next record.
            FreeRecordWithObjects(record);
        } else {
            link = &record->Next;
        }
    }
}
