// The edits the door and window panels make: every item of one kind hung on a wall of the current
// floor with a selected point is changed, then laid out again on its wall section.
#pragma once
#include <cstdint>

#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/plan_object.h"

// Calls `edit(item, record)` for each selected item of `kind` (with its opening record) on the
// walls of the current floor; a true answer counts the item as changed and fits it on its section
// again, which removes it, with the wall's message, when it no longer fits. Returns how many
// items changed.
template <typename Edit>
int EditSelectedWallItems(int16_t kind, Edit edit) {
    Layer* floor = g_App.currentDocument ? g_App.currentDocument->activeLayer : nullptr;
    int changed = 0;
    for (PlanObject* wall = floor ? floor->FirstObject : nullptr; wall; wall = wall->Next) {
        if (wall->Kind != ObjectKind::Wall) {
            continue;
        }
        PlanObject* next = nullptr;
        for (PlanObject* item = wall->FirstChild; item; item = next) {
            next = item->Next;
            OpeningRecord* record = OpeningRecordOf(item);
            if (item->Kind != kind || !record || !HasSelectedPoint(item) || !edit(item, record)) {
                continue;
            }
            changed++;
            FitWallAttachment(item, 1);
        }
    }
    return changed;
}
