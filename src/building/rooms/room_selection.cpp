// Picking rooms and wall perimeters under a point of the plan window.
#include "building/rooms/room_selection.h"

#include "building/rooms/room_geometry.h"
#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/edits/selection_filter.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"

namespace {

// The window point in plan units, unsnapped; false without a design with settings.
bool WindowToPlan(int32_t x, int32_t y, float* px, float* pz) {
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return false;
    }
    float height = 0.0f;
    *px = 0.0f;
    *pz = 0.0f;
    // The call also fills a height, which a pick in the plan doesn't need.
    SnapCursorToPlan(x, y, px, &height, pz, 0, nullptr, 1);
    return true;
}

// Sets or toggles the flag; true when it changed.
bool MarkSelected(Room* room, bool toggle) {
    const uint8_t before = room->selected;
    // Toggling always changes the flag, while selecting a room that is already selected changes
    // nothing and reports false.
    room->selected = toggle ? (uint8_t)!room->selected : 1;
    return room->selected != before;
}

} // namespace

RoomSet* CurrentFloorRoomSet() {
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !doc->activeLayer) {
        return nullptr;
    }
    return doc->activeLayer->Rooms;
}

int32_t FindRoomAtPoint(int32_t x, int32_t y) {
    const RoomSet* set = CurrentFloorRoomSet();
    float px, pz;
    if (!set || !set->rooms || !WindowToPlan(x, y, &px, &pz)) {
        return -1;
    }
    // The cast cuts toward zero, so 12.9 becomes 12 and -12.9 becomes -12. FindRegionAtPoint tests
    // the uncut point.
    px = (float)(long)px;
    pz = (float)(long)pz;
    for (int32_t i = 0; i < set->roomCount; i++) {
        if (PointInRoom(px, pz, set, &set->rooms[i])) {
            return i;
        }
    }
    return -1;
}

int32_t FindRegionAtPoint(int32_t x, int32_t y) {
    const RoomSet* set = CurrentFloorRoomSet();
    float px, pz;
    // The room test comes first, so a point inside a room never yields a perimeter even though the
    // offset outline may surround it.
    if (!set || !set->regions || FindRoomAtPoint(x, y) >= 0 || !WindowToPlan(x, y, &px, &pz)) {
        return -1;
    }
    for (int32_t i = 0; i < set->regionCount; i++) {
        const Room& region = set->regions[i];
        if (PointInPointList(px, pz, region.offsetOutline, region.offsetOutlineCount)) {
            return i;
        }
    }
    return -1;
}

bool SelectRoomAt(int32_t x, int32_t y, bool toggle) {
    RoomSet* set = CurrentFloorRoomSet();
    // A floor without rooms ends here, before perimeters are tried.
    if (!set || set->roomCount <= 0) {
        return false;
    }
    bool changed = false;
    const int32_t room = FindRoomAtPoint(x, y);
    // When a room lies under the point but the filter refuses rooms, the perimeter branch runs;
    // FindRegionAtPoint then returns -1 because of that room, so nothing is selected.
    if (room >= 0 && AreRoomsSelectable()) {
        changed = MarkSelected(&set->rooms[room], toggle);
    } else if (AreWallPerimetersSelectable()) {
        const int32_t region = FindRegionAtPoint(x, y);
        if (region >= 0) {
            changed = MarkSelected(&set->regions[region], toggle);
        }
    }
    if (changed) {
        SwitchToolCategory(g_App.toolCategory, 0);
    }
    return changed;
}

bool IsRoomHoverCurrent(int32_t x, int32_t y, int32_t index, int16_t kind) {
    const RoomSet* set = CurrentFloorRoomSet();
    if (!set || index < 0) {
        return false;
    }
    if (kind == kHoverRoom) {
        // The index is checked against the present table first, since a rebuild may have left
        // fewer rooms than when the highlight was set; then the pick is run again and must give
        // the same first match.
        return index < set->roomCount && FindRoomAtPoint(x, y) == index;
    }
    if (kind == kHoverRegion) {
        return index < set->regionCount && FindRegionAtPoint(x, y) == index;
    }
    return false;
}
