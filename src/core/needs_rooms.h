// What the design model asks of the room code (building module).
#pragma once
#include <cstdint>

struct Layer;
struct RoomSet;

// Frees a room set with everything it owns; null is ignored.
void FreeRoomSet(RoomSet* roomSet);

// Formats the label of every room of every floor of the chain again in the current units
// (name, size and area); used after the units or formats of the design changed.
void FormatRoomLabelsAllFloors(Layer* firstLayer);

// The room set of a floor in the design stream, from version 11400. The writer writes nothing for
// a null layer, a layer without a set or an older write version; otherwise int16 700 and the
// record, palette references resolved while ResolvePalettes is set. The reader reads the record
// after its tag 700. With `attach` set the layer's previous set is freed first, the new one
// becomes the layer's (rooms measured and sorted, surfaces and labels built, the walls' 3D
// records dropped) and is returned lent; otherwise the set is returned detached, owned by the
// caller (FreeRoomSet). Null for a null layer (nothing read), on damaged or cut-short data or
// when memory runs out (the stream is then marked damaged and an attaching read leaves the layer
// without a set).
void WriteRoomSet(Layer* layer);
RoomSet* ReadRoomSet(Layer* layer, uint8_t attach);
