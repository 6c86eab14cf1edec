// Room detection compares every wall segment with every other, and looks points, segments and face
// edges up by position. By default these lookups go through spatial and key indexes; with the
// plain scans they walk the tables in order. Both give the same first match, so both build the same
// room set: the plain form is kept so tests can show it.
#pragma once

bool RoomScansIndexed();
void SetRoomScansIndexed(bool indexed);
