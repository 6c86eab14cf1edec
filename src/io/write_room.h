// Records of one size written in one piece: a writer of many of them takes their room in the
// stream's write buffer at once and fills it, instead of storing value by value.
#pragma once
#include <cstdint>
#include <cstring>

// Room for `count` bytes at the end of the write buffer, taken at once (the position moves past
// it); null unless the stream writes to a buffer with that much room left. The caller then writes
// the record value by value through the stream.
uint8_t* TakeWriteRoom(int32_t count);

// Stores typed values most significant byte first into a block, as the stream's typed writes
// store them.
class BigEndianCursor {
public:
    explicit BigEndianCursor(uint8_t* at) : at_(at) {}
    void Byte(uint8_t value) { *at_++ = value; }
    void Int16(uint32_t value) {
        at_[0] = (uint8_t)(value >> 8);
        at_[1] = (uint8_t)value;
        at_ += 2;
    }
    void Int32(uint32_t value) {
        at_[0] = (uint8_t)(value >> 24);
        at_[1] = (uint8_t)(value >> 16);
        at_[2] = (uint8_t)(value >> 8);
        at_[3] = (uint8_t)value;
        at_ += 4;
    }
    void Float(float value) {
        uint32_t bits;
        memcpy(&bits, &value, 4);
        Int32(bits);
    }

private:
    uint8_t* at_;
};
