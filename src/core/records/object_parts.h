// The dependent parts an edit of an object carries along: a roof's skylights and dormer cut-outs
// (with their RoofOpeningRecord) and the parts of a library-object instance. The mirror, nudge
// and transform edits walk them the same way.
#pragma once

#include "core/edits/object_transforms.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"

// The roof opening record of a skylight or dormer cut-out member, or null (lent).
inline RoofOpeningRecord* RoofOpeningOf(PlanObject* member) {
    if (!IsRoofOpeningKind(member->Kind)) {
        return nullptr;
    }
    return static_cast<RoofOpeningRecord*>(member->KindData);
}

// Runs an edit on one object while it is selected: selected before the edit (for edits that work
// on what is selected) and deselected after it. No redraw either way.
template <typename Edit> void EditWhileSelected(PlanObject* obj, Edit&& edit) {
    SetObjectSelected(obj, kSelectObjects, 0);
    edit(obj);
    SetObjectSelected(obj, kDeselectObjects, 0);
}

// Runs an edit on each object of a chain (`first` and its Next links) in turn, each selected for
// its edit and deselected after it. Nothing for a null `first`.
template <typename Edit> void EditEachSelectedInTurn(PlanObject* first, Edit&& edit) {
    for (PlanObject* obj = first; obj; obj = obj->Next) {
        EditWhileSelected(obj, edit);
    }
}

// Runs an edit on the openings of a roof that a selection-based edit takes along: every one while
// the whole roof is selected (each selected for the edit and deselected after it), else the
// selected ones. `edit` gets each opening with its record. Nothing for other kinds.
template <typename Edit> void EditSelectedRoofOpenings(PlanObject* roof, Edit edit) {
    if (!IsRoofKind(roof->Kind)) {
        return;
    }
    const bool wholeRoof = AllPointsSelected(roof);
    for (PlanObject* member = roof->FirstChild; member; member = member->Next) {
        RoofOpeningRecord* record = RoofOpeningOf(member);
        if (!record) {
            continue;
        }
        if (wholeRoof) {
            EditWhileSelected(member, [&](PlanObject* opening) { edit(opening, record); });
        } else if (IsObjectSelected(member)) {
            edit(member, record);
        }
    }
}

// Every opening of a roof, whatever is selected.
template <typename Edit> void EditAllRoofOpenings(PlanObject* roof, Edit edit) {
    if (!IsRoofKind(roof->Kind)) {
        return;
    }
    for (PlanObject* member = roof->FirstChild; member; member = member->Next) {
        if (RoofOpeningRecord* record = RoofOpeningOf(member)) {
            edit(member, record);
        }
    }
}

// Runs an edit on each part of a library-object instance, each selected for the edit and
// deselected after it. Nothing unless the object is an instance.
template <typename Edit> void EditInstanceParts(PlanObject* obj, Edit edit) {
    if (!IsLibraryObjectInstance(obj)) {
        return;
    }
    EditEachSelectedInTurn(obj->ComponentParts, edit);
}
