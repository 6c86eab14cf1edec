// The records that summarise what the selected objects have in common: reset from the design and
// folded object by object over the selection.
#include <cmath>

#include "core/edits/command_walkers.h"
#include "core/edits/selection.h"
#include "core/edits/shared_attributes.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_selection.h"
#include "core/records/groups.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

// Works out which values the selected objects share by folding them into a record one at a time. A
// caller resets the record from the design first, which raises its first-flag, and then passes in
// each object. The first value folded replaces the design's value, and later ones are only
// compared with it. Attributes and elevations have separate records but go through the same
// template.
int16_t CurrentPatternIndex = 0;
int16_t CurrentTextAlignment = 41;

namespace {

bool SameValue(int16_t a, int16_t b) {
    return a == b;
}

// The comparison is exact, with no tolerance: elevations of 100.0 and 100.01 count as different.
bool SameValue(float a, float b) {
    return a == b;
}

bool SameValue(const RGB16& a, const RGB16& b) {
    return a.Red == b.Red && a.Green == b.Green && a.Blue == b.Blue;
}

// The first object gives each value; a later one that differs clears the value's same-flag.
template <typename T> void Fold(bool first, uint8_t* same, T* value, const T& v) {
    // Values 2, 2, 5, 2 leave the value at 2 and the flag at 0: the 5 clears it and the last 2 is
    // not compared any more. The value keeps what the first object gave, so it stands for the
    // whole selection only while the flag is 1.
    if (first) {
        *same = 1;
        *value = v;
    } else if (*same && !SameValue(*value, v)) {
        *same = 0;
    }
}

// A wall: the elevations of its selected segments, then those of its wholly selected attachments
// that stand on a segment that is not selected.
void FoldWallElevations(SharedElevation* record, const PlanObject* wall, const DesignSettings* settings) {
    if (!IsObjectSelected(wall)) {
        return;
    }
    for (const PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        // The last point of a closed wall starts the segment back to the first point. In an open
        // wall it starts none, so its elevation is not counted. The test against p below rules out
        // a closed wall of a single point.
        const PathPoint* next = p->Next ? p->Next : (wall->Closed ? wall->FirstPoint : nullptr);
        // A segment is selected when both its ends are, and its elevation is stored at its
        // starting point. With points A, B and C and only A and B selected, just A's elevation is
        // folded.
        if (next && next != p && p->Selected && next->Selected) {
            Fold(record->first != 0, &record->same, &record->value, p->Elevation);
            // One wall can give several values, so the first-flag is cleared after each fold;
            // otherwise the next segment would overwrite the value instead of being compared with
            // it.
            record->first = 0;
        }
    }
    for (const PlanObject* member = wall->FirstChild; member; member = member->Next) {
        const OpeningRecord* opening = OpeningRecordOf(member);
        // An attachment on a selected segment is passed over, because that segment's own elevation
        // has already been folded above.
        if (!IsWallItemKind(member->Kind) || !opening || !AllPointsSelectedDeep(member) ||
            !opening->segmentStart || !opening->segmentEnd ||
            (opening->segmentStart->Selected && opening->segmentEnd->Selected)) {
            continue;
        }
        // An opening keeps its elevation in display units, so it is converted to plan units before
        // it is compared with the elevations of wall points.
        Fold(record->first != 0, &record->same, &record->value, DisplayUnitsToPlan(opening->elevation, settings, false));
        record->first = 0;
    }
}

} // namespace

void ResetSharedAttributes(const DesignSettings* settings, SharedAttributes* record) {
    if (!settings || !record) {
        return;
    }
    *record = SharedAttributesOfSettings(settings, CurrentPatternIndex, CurrentTextAlignment);
}

void GetWorkingElevation(const DesignSettings* settings, SharedElevation* record) {
    if (!settings || !record) {
        return;
    }
    record->first = 1;
    record->same = 1;
    record->value = settings->WorkingElevation;
}

void AccumulateSharedAttributes(const DesignSettings* settings, SharedAttributes* record, const PlanObject* obj) {
    if (!settings || !record || !obj) {
        return;
    }
    // The flag is read once for the whole object and cleared only at the end, so that all the
    // values of the first object are taken over, not just the first one folded.
    const bool first = record->first != 0;
    const bool detailShape =
        obj->Kind == ObjectKind::DetailObject &&
        ((obj->Subkind >= 1 && obj->Subkind <= 9) || obj->Subkind == kSubkindQuickRoomBlock);
    if (detailShape) {
        // Only a closed outline adds its pattern and line colour; an open shape leaves these two
        // entries and their flags as they were.
        if (obj->Closed) {
            Fold(first, &record->patternSame, &record->pattern, obj->Option);
            Fold(first, &record->lineColourSame, &record->lineColour, obj->LineColour);
        }
        // Line widths are whole points; halves round away from zero.
        Fold(first, &record->lineWidthSame, &record->lineWidth, (int16_t)std::lround(obj->LineWidth));
        Fold(first, &record->fillColourSame, &record->fillColour, obj->FillColour);
        Fold(first, &record->lineStyleSame, &record->lineStyle, obj->LineStyle);
    } else {
        // Other objects add fixed values in place of their own, and leave both colours alone. A
        // shape of width 2 followed by a wall therefore clears the line width's same-flag, as 2
        // differs from -1. The casts are needed because the template deduces one type from both
        // the pointer and the value.
        Fold(first, &record->patternSame, &record->pattern, (int16_t)0);
        Fold(first, &record->lineWidthSame, &record->lineWidth, (int16_t)-1);
        Fold(first, &record->lineStyleSame, &record->lineStyle, (int16_t)kInsideFrameLineStyle);
    }
    record->first = 0;
}

void AccumulateSharedElevation(SharedElevation* record, const PlanObject* obj) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!record || !obj || !settings) {
        return;
    }
    // A selected group member is judged by its outermost group, so the kind and elevation tested
    // below are those of the root.
    const PlanObject* root = GetRootObject(obj);
    // Objects lying on the terrain have no elevation of their own to share.
    if (root->FloatAboveTerrain) {
        record->same = 0;
    }
    if (root->Kind == ObjectKind::Wall) {
        FoldWallElevations(record, root, settings);
    } else if (root->Kind == ObjectKind::Railing || root->Kind == ObjectKind::AnimationPath) {
        for (const PathPoint* p = root->FirstPoint; p; p = p->Next) {
            if (p->Selected) {
                Fold(record->first != 0, &record->same, &record->value, p->Elevation);
                record->first = 0;
            }
        }
    } else {
        // This branch folds a single value, so it can leave clearing the first-flag to the end of
        // the function.
        Fold(record->first != 0, &record->same, &record->value, root->Elevation);
    }
    record->first = 0;
}

void RefreshWorkingElevation(DesignSettings* settings, Layer* first) {
    if (!settings) {
        return;
    }
    // The record is reset before the walk over the floors, and the marker comes last so that it
    // shows the record as the walk left it.
    GetWorkingElevation(settings, &settings->WorkingElevationShown);
    ApplyKindUpdateToAllFloors(first, kUpdateElevationRange, settings);
    ShowElevationMarker(&settings->WorkingElevationShown);
}
