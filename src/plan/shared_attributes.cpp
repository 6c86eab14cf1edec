// The records that summarise what the selected objects have in common: reset from the design.
#include "content/pattern_pane.h"
#include "core/design_settings.h"
#include "core/needs_selection.h"

// Fills the summary records with the design's current defaults and marks every property as shared,
// with first set to 1. The attributes are built in a zeroed local record and copied whole, so
// nothing of the old contents remains; the elevation record has three fields written in place.
// Null arguments leave the record untouched.
void ResetSharedAttributes(const DesignSettings* settings, SharedAttributes* record) {
    if (!settings || !record) {
        return;
    }
    SharedAttributes r = {};
    r.first = 1;
    r.patternSame = 1;
    r.pattern = CurrentPatternIndex;
    r.lineColourSame = 1;
    r.lineColour = settings->ForegroundColor;
    r.lineWidthSame = 1;
    r.lineWidth = settings->LineWeight;
    r.fillColourSame = 1;
    r.fillColour = settings->ShapeLineColor;
    r.lineStyleSame = 1;
    r.lineStyle = settings->LineStyle;
    r.dimensionBit7Same = 1;
    // Shifts the wanted bit down and masks it to 0 or 1: OptionFlags of 128 gives 1 here and 0 for
    // bit 8.
    r.dimensionBit7 = (settings->OptionFlags >> 7) & 1;
    r.dimensionStyleSame = 1;
    r.dimensionStyle = settings->DimensionStyle;
    r.dimensionBit8Same = 1;
    r.dimensionBit8 = (settings->OptionFlags >> 8) & 1;
    r.dimensionPlacementSame = 1;
    r.dimensionPlacement = settings->ChoiceCode;
    r.textAlignmentSame = 1;
    r.textAlignment = CurrentTextAlignment;
    *record = r;
}

void GetWorkingElevation(const DesignSettings* settings, SharedElevation* record) {
    if (!settings || !record) {
        return;
    }
    record->first = 1;
    record->same = 1;
    record->value = settings->WorkingElevation;
}

void ShowElevationMarker(const SharedElevation*) {
}
