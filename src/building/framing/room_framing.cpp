// The framing defaults a region of a room set takes from its design.
#include "building/framing/room_framing.h"

#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"

// Overwrites a room's roof or floor framing with values from the current design's settings. The
// two functions are independent, and each leaves the room untouched when the room, the design or
// its settings are missing.
void ApplyRoomRoofFramingDefaults(Room* room) {
    const Document* doc = g_App.currentDocument;
    if (!room || !doc || !doc->settings) {
        return;
    }
    const RoofFramingSet& roof = doc->settings->RoofFraming;
    room->roofFraming.flags = (int32_t)roof.Material;
    room->roofFraming.values[0] = roof.Values[0];
    room->roofFraming.values[1] = roof.Values[1];
}

void ApplyRoomFoundationFramingDefaults(Room* room) {
    const Document* doc = g_App.currentDocument;
    if (!room || !doc || !doc->settings) {
        return;
    }
    // A width of exactly 0 counts as wood.
    const uint32_t material = room->foundationWidth > 0.0f ? FramingFlag::Concrete : FramingFlag::Wood;
    // Replaces the whole flag word, so flags set earlier are lost.
    room->floorFraming.flags = (int32_t)(FramingFlag::AutoUpdate | FramingFlag::Joists | FramingFlag::RimJoist | material);
    // Only slots 0 and 6 are written; the others keep their values.
    room->floorFraming.values[0] = doc->settings->FloorFraming.Spacing;
    room->floorFraming.values[6] = doc->settings->FloorFraming.Angle;
}
