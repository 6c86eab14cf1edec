// The workshop's object files written by hand, byte by byte as the workshop lays them out (big-
// endian, coordinates at three times their size), so that tests and the stand-in workshop give the
// reader files no writer of ours has touched. Only the C++ library: the stand-in workshop links
// nothing else.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ObjectFilePoint {
    float x, height, y;
};

struct ObjectFileRecord {
    int16_t kind = 8; // as stored: 8 closed shape, 9 open, 158, 1000 group ...
    uint8_t closed = 1;
    uint16_t fill[3] = {0x8000, 0x4000, 0x2000};
    uint16_t line[3] = {0x1000, 0x2000, 0x3000};
    int16_t option = 3;
    std::vector<ObjectFilePoint> points;
    float reflectivity = 40.0f;                         // from 10002
    int32_t partGroup = 5;                              // from 10003
    std::string text1 = "Seat";                         // from 10004
    uint16_t pointColour[3] = {0x0101, 0x0202, 0x0303}; // from 10004, both sides of every point
};

// int32 version, int16 2.
std::string ObjectFileHeader(int32_t version);

// The workshop's settings: the fixed 222-byte record of 10000, else a block of `blockSize` bytes
// (0: none) with the object's name at byte 2358 and its second name at byte 2614 where they fit.
std::string ObjectFileSettings(int32_t version, int32_t blockSize = 0, const std::string& name = "",
                               const std::string& secondName = "");

// A layer record (tag 100, or 101 for the profile layer).
std::string ObjectFileLayer(int32_t version, const std::string& name, int16_t tag = 100);

// Tag 200 and one object record of `version`.
std::string ObjectFileRecordBytes(int32_t version, const ObjectFileRecord& record);

// The end tag and, for 10004, the trailer the workshop writes (its marker byte, no palettes, its
// 72 custom colours).
std::string ObjectFileEnd(int32_t version);

// A closed square of `side` with its corner at the origin, at height 0.
ObjectFileRecord SquareRecord(float side);

// A whole file of `version` holding the square on one layer.
std::string SquareObjectFile(int32_t version, float side);
