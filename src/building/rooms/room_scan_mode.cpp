// The choice between the indexed look-ups of room detection and the plain table scans.
#include "building/rooms/room_scan_mode.h"

namespace {

bool g_indexedScans = true;

} // namespace

bool RoomScansIndexed() {
    return g_indexedScans;
}

void SetRoomScansIndexed(bool indexed) {
    g_indexedScans = indexed;
}
