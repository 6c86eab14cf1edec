// The object-flags records of the elevation data that older designs kept: each gives one object,
// found by its serial, the value its elevation view linked it with.
#include "io/object_flag_records.h"

#include "core/app/app_state.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "io/byte_stream.h"
#include "io/exchange_values.h"

namespace {

// The first object with the serial in a list, or among the members of its objects, depth first.
PlanObject* FindBySerial(PlanObject* first, uint32_t serial) {
    for (PlanObject* obj = first; obj; obj = obj->Next) {
        if (obj->Serial == serial) {
            return obj;
        }
        if (PlanObject* member = FindBySerial(obj->FirstChild, serial)) {
            return member;
        }
    }
    return nullptr;
}

} // namespace

void ReadObjectFlagsRecord() {
    const uint32_t serial = (uint32_t)ReadInt32();
    const int32_t value = ReadInt32();
    if (g_Stream.EndOfData) {
        return;
    }
    Document* doc = g_App.currentDocument;
    for (Layer* layer = doc ? doc->firstLayer : nullptr; layer; layer = layer->Next) {
        if (PlanObject* obj = FindBySerial(layer->FirstObject, serial)) {
            obj->ViewLink = value;
            return;
        }
    }
}
