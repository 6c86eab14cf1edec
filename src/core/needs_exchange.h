// What the design model asks of the add-on exchange code (exchange module).
#pragma once
#include <cstdint>

// The exchange integer primitives: the value's bytes pass through the current design stream in
// little-endian order. The readers return 0 (and leave the stream's EndOfData set) at the end of
// the data.
void WriteInt32(int32_t value);
int32_t ReadInt32();
int16_t ReadInt16();
