// The room set of a floor in exchange files (Data.QXF), which add-ons read with the design. The
// design stream's record is declared in core/needs/needs_rooms.h, for the design files below.
#pragma once

struct Layer;

// Writes int16 700 and the floor's set, little-endian, at the exchange version being written
// (g_Stream.WriteVersion): nothing for a null layer, a layer without a set or a version before
// 14000; the framing blocks from 14100, the mapping pairs from 15000, custom trim profiles as
// tag-300 object records, palette references as they are.
void WriteExchangeRoomSet(Layer* layer);

// Reads the record after its tag 700 at g_Stream.ReadVersion and installs it as the layer's set
// in place of the previous one: rooms and regions measured and sorted, parents linked, the rooms'
// surfaces and labels built, the outer walls' inward faces marked; the walls' 3D records are left
// alone. A record that runs past the data, holds a count that cannot fit in what is left, a point
// index outside its point table or a custom trim marker without its object is damage: the stream
// is marked damaged, nothing is installed and false returned. Without a layer nothing is read and
// false returned.
bool ReadExchangeRoomSet(Layer* layer);
