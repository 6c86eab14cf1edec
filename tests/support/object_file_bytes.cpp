// The workshop's object files written by hand.
#include "support/object_file_bytes.h"

#include <cstring>

namespace {

// From this version on the settings are a block preceded by its size; older files have a fixed run
// of bytes with no size.
constexpr int32_t kSettingsBlockVersion = 10001;
constexpr int32_t kOldSettingsSize = 222;
constexpr int32_t kNameOffset = 2358;
constexpr int32_t kSecondNameOffset = 2614;
// Point coordinates are multiplied by this on writing, so a side of 10 is stored as 30.
constexpr float kScale = 3.0f;

// High byte first: 200 becomes 00 C8. The unsigned cast makes negative values come out as two's
// complement, so -1 becomes FF FF.
std::string B16(int32_t value) {
    const uint16_t v = (uint16_t)value;
    return std::string{(char)(v >> 8), (char)(v & 0xFF)};
}

std::string B32(int32_t value) {
    const uint32_t v = (uint32_t)value;
    return std::string{(char)(v >> 24), (char)((v >> 16) & 0xFF), (char)((v >> 8) & 0xFF), (char)(v & 0xFF)};
}

// Copies the bit pattern rather than converting the value: 1.0f becomes 3F 80 00 00.
std::string BFloat(float value) {
    int32_t bits;
    memcpy(&bits, &value, sizeof bits);
    return B32(bits);
}

std::string Byte(int value) {
    return std::string(1, (char)value);
}

std::string Colour(const uint16_t* c) {
    return B16(c[0]) + B16(c[1]) + B16(c[2]);
}

// Text running past the block is dropped, so a small block simply holds no name. No terminator is
// written; the zero-filled block supplies it.
void PutText(std::string* block, int32_t offset, const std::string& text) {
    for (size_t i = 0; i < text.size() && offset + (int32_t)i < (int32_t)block->size(); i++) {
        (*block)[offset + i] = text[i];
    }
}

} // namespace

std::string ObjectFileHeader(int32_t version) {
    return B32(version) + B16(2);
}

std::string ObjectFileSettings(int32_t version, int32_t blockSize, const std::string& name,
                               const std::string& secondName) {
    if (version < kSettingsBlockVersion) {
        return std::string(kOldSettingsSize, '\0');
    }
    std::string block((size_t)blockSize, '\0');
    PutText(&block, kNameOffset, name);
    // The second name starts 256 bytes after the first and is written later, so it overwrites the
    // tail of a longer first name.
    PutText(&block, kSecondNameOffset, secondName);
    return B32(blockSize) + block;
}

std::string ObjectFileLayer(int32_t version, const std::string& name, int16_t tag) {
    std::string stored(256, '\0');
    // Cut to 255 characters so that the 256-byte field keeps at least one NUL and its length never
    // changes.
    stored.replace(0, name.size() < 255 ? name.size() : 255, name.substr(0, 255));
    std::string bytes = B16(tag) + stored + Byte(1) + Byte(1);
    if (version >= kSettingsBlockVersion) {
        bytes += BFloat(96.0f);
    }
    return bytes;
}

// The version tests are cumulative: 10003 also gets the fields of 10001 and 10002. Each group must
// stay at its place, since nothing in the bytes marks where it starts.
std::string ObjectFileRecordBytes(int32_t version, const ObjectFileRecord& r) {
    const uint16_t accent[3] = {0, 0, 0};
    std::string b = B16(200) + B16(r.kind) + Byte(r.closed) + Byte(1);
    b += Colour(r.fill) + Colour(accent) + Colour(r.line);
    b += BFloat(1.0f) + B16(6) + B16(r.option) + B16(1) + B32((int32_t)r.points.size());
    if (version >= 10001) {
        b += Byte(1) + B16(0) + B32(0) + std::string(32, '\0') + B16(1);
    }
    if (version >= 10002) {
        b += Byte(1) + BFloat(r.reflectivity);
    }
    if (version >= 10003) {
        b += B32(r.partGroup) + B32(0);
    }
    if (version >= 10004) {
        b += BFloat(2.5f) + BFloat(0.0f) + B32(0) + B32(0);
        // Stored as a length and then the characters, with no terminator.
        b += B32((int32_t)r.text1.size()) + r.text1 + B32(0);
        for (int i = 0; i < 10; i++) {
            b += B32(0);
        }
    }
    // The point count is written a second time here, directly before the points; both must agree.
    b += B32((int32_t)r.points.size());
    for (const ObjectFilePoint& p : r.points) {
        b += B16(1) + Byte(0) + Byte(1) + Byte(0);
        // Height goes between x and y: x 2, height 1, y 4 are stored as 6, 3, 12. A point takes 53
        // bytes before version 10001, 77 from then and 121 from 10004.
        const float values[12] = {0, 0, 0, p.x * kScale, p.height * kScale, p.y * kScale, 0, 0, 0, 0, 0, 0};
        for (float v : values) {
            b += BFloat(v);
        }
        if (version >= 10001) {
            b += B32(0) + B32(0) + BFloat(0) + BFloat(0) + BFloat(0) + BFloat(0);
        }
        if (version >= 10004) {
            b += B16(100) + B16(100) + Colour(r.pointColour) + B16(100) + B16(100) + Colour(r.pointColour);
            b += B32(0) + BFloat(0) + B32(0) + B32(0) + B32(0) + B32(0);
        }
    }
    return b;
}

// Two bytes in older versions; from 10004 a flag byte and 216 words follow, 435 bytes in all.
std::string ObjectFileEnd(int32_t version) {
    std::string bytes = B16(400);
    if (version >= 10004) {
        bytes += Byte(1);
        for (int i = 0; i < 72 * 3; i++) {
            bytes += B16(255);
        }
    }
    return bytes;
}

ObjectFileRecord SquareRecord(float side) {
    ObjectFileRecord square;
    // The corners run in order around the square, and the first is not repeated at the end.
    square.points = {{0, 0, 0}, {side, 0, 0}, {side, 0, side}, {0, 0, side}};
    return square;
}

// Each part picks its own layout from the version, so all of them must be given the same one.
std::string SquareObjectFile(int32_t version, float side) {
    return ObjectFileHeader(version) + ObjectFileSettings(version) + ObjectFileLayer(version, "First Floor") +
           ObjectFileRecordBytes(version, SquareRecord(side)) + ObjectFileEnd(version);
}
