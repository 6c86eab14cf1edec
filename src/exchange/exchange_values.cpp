// The little-endian integer primitives of the exchange family of files, over the design stream.
#include <cstdint>

#include "core/needs_exchange.h"
#include "io/byte_stream.h"

void WriteInt32(int32_t value) {
    uint32_t bits = (uint32_t)value;
    uint8_t bytes[4] = {(uint8_t)bits, (uint8_t)(bits >> 8), (uint8_t)(bits >> 16), (uint8_t)(bits >> 24)};
    StreamWrite(bytes, 4);
}

int32_t ReadInt32() {
    uint8_t bytes[4];
    if (!StreamRead(bytes, 4)) {
        return 0;
    }
    return (int32_t)((uint32_t)bytes[0] | (uint32_t)bytes[1] << 8 | (uint32_t)bytes[2] << 16 |
                     (uint32_t)bytes[3] << 24);
}

int16_t ReadInt16() {
    uint8_t bytes[2];
    if (!StreamRead(bytes, 2)) {
        return 0;
    }
    return (int16_t)(bytes[0] | bytes[1] << 8);
}
