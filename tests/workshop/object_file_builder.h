// Object files of the workshop built byte by byte from the format's tables (big-endian, the
// settings block and the mapping rectangles as little-endian images), without the program's
// writer, so that reader faults cannot hide behind writer faults.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace workshop_test {

std::string Big16(int32_t value);
std::string Big32(int32_t value);
std::string BigFloat(float value);

struct BuiltPoint {
    float x = 0, y = 0, z = 0;
    int16_t segmentKind = 1;
    uint8_t selected = 0, detectable = 1, locked = 0;
    int32_t materialA = 0;       // a custom texture by name when textureA is not empty
    int32_t materialB = 0;       // likewise with textureB
    std::string textureA;
    std::string textureB;
    uint16_t colourA[3] = {0x1111, 0x2222, 0x3333};  // 10004
    uint16_t colourB[3] = {0x4444, 0x5555, 0x6666};
};

struct BuiltShape {
    int16_t kind = 8;
    uint8_t closed = 1;
    uint16_t line[3] = {0x0100, 0x0200, 0x0300};
    uint16_t fill[3] = {0x0400, 0x0500, 0x0600};
    uint16_t cutout = 0;
    int16_t translucency = 255;
    int16_t pointRows = 1;
    int32_t pointCount = -1;     // -1: the number of points
    uint8_t capped = 1;
    int32_t material = 0;
    std::string texture;         // a custom texture by name for `material`
    uint8_t smooth = 1;          // 10002
    float reflectivity = 25.0f;
    int32_t groupNumber = 0;     // 10003
    std::string name;            // 10004
    std::vector<BuiltPoint> points;
};

// The header (version, sub-version 2).
std::string FileHeader(int32_t version);
// The settings block: its length, then `size` bytes of a record (zeros when `image` is empty).
std::string SettingsBlock(int32_t length, int32_t size, const std::string& image = "");
// A layer record (tag 100, or 101 for the 2D profile).
std::string LayerRecord(const std::string& name, int16_t tag = 100);
// Tag 200 and a shape record with its points at `version`.
std::string ShapeRecord(int32_t version, const BuiltShape& shape);
// A texture reference: a plain int32 before 10001, else the encoding (a name: -1, length, bytes).
std::string TextureRef(int32_t version, int32_t id, const std::string& name);
// Tags.
std::string Tag(int16_t tag);

// A closed square of `side` on the floor with its corner at (x, z), one row.
BuiltShape Square(float x, float z, float side);

// A whole file: header, settings block (length 0), one layer named "Main", the shapes, end tag
// and, for 10004, the trailer byte 0.
std::string SimpleFile(int32_t version, const std::vector<BuiltShape>& shapes);

// A file with a shape with the custom texture "abc" (named "Chair"), a translucent shape (kind 158
// from 10001) whose points refer to palette entries 3 and 5, and a group of two groups of two
// squares, as the version stores them. With a settings image, its settings block holds the
// version's share of it; without, the block is empty as in the design program's exchange file.
std::string MixedObjectFile(int32_t version, const std::string& settingsImage = "");

// The size of the settings block a version stores.
int32_t SettingsSizeStored(int32_t version);

// The version an object file at `path` starts with; 0 for a file too short to hold one.
int32_t ObjectFileVersion(const std::string& path);

// The object files below `folder` as the file system lists each folder, sub-folders walked where
// they are met: the order a walk of the tree meets them. `stopAfter` ends a folder's list after
// that file (the rest of that folder is left out).
void ListObjectFiles(const std::string& folder, std::vector<std::string>* out, const std::string& stopAfter = "");

} // namespace workshop_test
