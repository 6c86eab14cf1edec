// The size fields of the door and window panels.
#include "building/panels/opening_size_fields.h"

#include "building/panels/panel_fields.h"
#include "building/panels/wall_item_edits.h"
#include "core/edits/shared_attributes.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/dialog_fields.h"

namespace {

// Carries a typed width, height, elevation or trim width into the selected doors or windows and
// into the matching design default. HandleOpeningSizeNotify decides when an entry is complete, and
// ApplyOpeningSizeField parses, checks, converts and stores it. One table row per field links the
// control to its record member, defaults and captions, so doors and windows share the same path.
constexpr int16_t kWidthField = 50;
constexpr int16_t kTrimField = 51;
constexpr int16_t kHeightField = 53;
constexpr int16_t kElevationField = 54;

struct SizeField {
    int16_t id;
    float OpeningRecord::*value;
    float DesignSettings::*doorDefault;
    float DesignSettings::*windowDefault;
    const char* doorCaption;
    const char* windowCaption;
};
const SizeField kFields[] = {
    {kWidthField, &OpeningRecord::width, &DesignSettings::DoorWidth, &DesignSettings::WindowWidth, "Door Width",
     "Window Width"},
    {kHeightField, &OpeningRecord::height, &DesignSettings::DoorHeight, &DesignSettings::WindowHeight,
     "Door Height", "Window Height"},
    {kElevationField, &OpeningRecord::elevation, &DesignSettings::DoorElevation, &DesignSettings::WindowElevation,
     "Door Elevation", "Window Elevation"},
    {kTrimField, &OpeningRecord::trimWidth, &DesignSettings::DoorTrimWidth, &DesignSettings::WindowTrimWidth,
     "Door Trim Width", "Window Trim Width"},
};

// The limits themselves are excluded. An elevation may be negative, -1200 being accepted and -1201
// not; a trim may be 0, but a width or height must exceed 0.01.
bool Accepts(int16_t id, double v) {
    switch (id) {
    case kElevationField:
        return v > -1201 && v < 10000;
    case kTrimField:
        return v >= 0 && v < 10000;
    default:
        return v > 0.01 && v < 10000;
    }
}

} // namespace

void ApplyOpeningSizeField(HWND panel, int16_t id, int16_t kind, DesignSettings* s) {
    const SizeField* field = nullptr;
    for (const SizeField& f : kFields) {
        field = f.id == id ? &f : field;
    }
    if (!field || !s) {
        return;
    }
    const float value = ParseLengthFromDialogItem(panel, id);
    // A refused entry leaves both the default and the openings unchanged.
    if (!Accepts(id, value)) {
        RejectPanelEntry(panel, id);
        return;
    }
    const bool door = kind == ObjectKind::Door;
    // The default takes the value as parsed, before the conversion made for the records.
    s->*(door ? field->doorDefault : field->windowDefault) = value;
    // The casing width is kept in inches; the sizes in display units.
    const float stored = id == kTrimField ? value : PlanUnitsToDisplay(value, s, false);
    const auto member = field->value;
    // The comma expression assigns the member and then returns true for each opening visited.
    EditSelectedWallItems(kind, [member, stored](PlanObject*, OpeningRecord* r) { return r->*member = stored, true; });
    FinishPanelEdit(door ? field->doorCaption : field->windowCaption);
    if (id == kElevationField) {
        RefreshWorkingElevation(s, g_App.currentDocument->firstLayer);
    }
}

bool HandleOpeningSizeNotify(HWND panel, int16_t id, int16_t code, int16_t kind, DesignSettings* settings) {
    // Other ids return false so the caller can handle them; a size field returns true even when
    // nothing was applied.
    if (id != kWidthField && id != kTrimField && id != kHeightField && id != kElevationField) {
        return false;
    }
    if (HandlePanelEditNotify(panel, id, code, settings, kPanelLengthField)) {
        ApplyOpeningSizeField(panel, id, kind, settings);
    }
    return true;
}
