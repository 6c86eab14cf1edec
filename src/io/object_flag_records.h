// The object-flags records of the elevation data that older designs kept.
#pragma once

// Reads one object-flags record of an elevation block from the stream (an object serial and a
// value, both in the exchange integer form) and gives the value to the ViewLink of the first
// object with that serial, searching the current design's floors in order and, depth first, the
// members of groups. Nothing when no object matches.
void ReadObjectFlagsRecord();
