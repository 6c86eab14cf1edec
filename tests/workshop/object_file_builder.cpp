// Object files built byte by byte for the workshop's tests.
#include "object_file_builder.h"

#include <windows.h>

#include <cstring>

#include "support/test_files.h"

namespace workshop_test {

namespace {

// Builds object files as byte strings, piece by piece, so tests can feed a reader exact input for
// a chosen version. Small encoders write numbers and texts, the record builders join them, and
// SimpleFile and MixedObjectFile put header, settings, layer, shapes and end tag in order. Numbers
// are big-endian except a shape's bounds, which keep the machine's byte order. The version passed
// in decides which fields exist, so one file must use the same version throughout. Two further
// helpers read a version back from disk and collect object files from a folder tree.
std::string Little32Bits(const void* value) {
    return std::string(static_cast<const char*>(value), 4);
}

std::string Colour(const uint16_t c[3]) {
    return Big16(c[0]) + Big16(c[1]) + Big16(c[2]);
}

// The length goes first and no terminator follows, so an empty text is four zero bytes.
std::string Text(const std::string& text) {
    return Big32(static_cast<int32_t>(text.size())) + text;
}

std::string Point(int32_t version, const BuiltPoint& p) {
    std::string bytes = Big16(p.segmentKind);
    bytes += std::string(1, static_cast<char>(p.selected));
    bytes += std::string(1, static_cast<char>(p.detectable));
    bytes += std::string(1, static_cast<char>(p.locked));
    // The position takes the fourth to sixth of twelve floats; the rest stay zero.
    for (float value : {0.0f, 0.0f, 0.0f, p.x, p.y, p.z, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}) {
        bytes += BigFloat(value);
    }
    bytes += TextureRef(version, p.materialA, p.textureA);
    bytes += TextureRef(version, p.materialB, p.textureB);
    for (float value : {0.0f, 0.0f, 1.0f, 1.0f}) {
        bytes += BigFloat(value);
    }
    // Adds 44 bytes per point: 20 for the two colour groups, 8 for the next pair and 16 for the
    // loop.
    if (version >= 10004) {
        bytes += Big16(100) + Big16(100) + Colour(p.colourA) + Big16(100) + Big16(100) + Colour(p.colourB);
        bytes += Big32(0) + BigFloat(0.0f);
        for (int i = 0; i < 4; i++) {
            bytes += Big32(0);
        }
    }
    return bytes;
}

} // namespace

// Keeps the low 16 bits, so 1000 becomes 03 E8 and -2 becomes FF FE.
std::string Big16(int32_t value) {
    return std::string{static_cast<char>((value >> 8) & 0xFF), static_cast<char>(value & 0xFF)};
}

std::string Big32(int32_t value) {
    return std::string{static_cast<char>((value >> 24) & 0xFF), static_cast<char>((value >> 16) & 0xFF),
                       static_cast<char>((value >> 8) & 0xFF), static_cast<char>(value & 0xFF)};
}

std::string BigFloat(float value) {
    int32_t bits;
    // Copies the bit pattern rather than converting the value: 1.0f goes out as 3F 80 00 00.
    memcpy(&bits, &value, 4);
    return Big32(bits);
}

std::string Tag(int16_t tag) {
    return Big16(tag);
}

std::string FileHeader(int32_t version) {
    return Big32(version) + Big16(2);
}

// The stated length and the number of bytes written are separate, so a test can make them
// disagree. The image is cut or zero-padded to size. A length of 0 or less writes the length
// alone, but size must still not be negative, because the block is resized first.
std::string SettingsBlock(int32_t length, int32_t size, const std::string& image) {
    std::string block = image.substr(0, static_cast<size_t>(size));
    block.resize(static_cast<size_t>(size), '\0');
    return Big32(length) + (length > 0 ? block : std::string());
}

std::string LayerRecord(const std::string& name, int16_t tag) {
    std::string stored = name;
    // The name field is always 256 bytes; a name that long or longer is cut and leaves no
    // terminating zero.
    stored.resize(256, '\0');
    return Tag(tag) + stored + std::string(1, '\1') + std::string(1, '\1') + BigFloat(96.0f);
}

// From 10001 a name is written as -1 followed by its text, and the id is ignored. Before that a
// name can't be stored, so 0 goes out in place of both; the id is used only when the name is
// empty.
std::string TextureRef(int32_t version, int32_t id, const std::string& name) {
    if (!name.empty() && version >= 10001) {
        return Big32(-1) + Text(name);
    }
    return Big32(name.empty() ? id : 0);
}

std::string ShapeRecord(int32_t version, const BuiltShape& s) {
    std::string bytes = Tag(200) + Big16(s.kind);
    bytes += std::string(1, static_cast<char>(s.closed)) + std::string(1, '\1');
    bytes += Colour(s.line) + Big16(0) + Big16(0) + Big16(s.cutout) + Colour(s.fill);
    bytes += BigFloat(1.0f) + Big16(6) + Big16(s.translucency) + Big16(s.pointRows);
    // A pointCount of 0 or more overrides the count stated here, while the count just before the
    // points is always the real one.
    bytes += Big32(s.pointCount >= 0 ? s.pointCount : static_cast<int32_t>(s.points.size()));
    bytes += std::string(1, static_cast<char>(s.capped)) + Big16(1);
    bytes += TextureRef(version, s.material, s.texture);
    // Fixed values; they don't follow the shape's points.
    const float bounds[8] = {1, 2, 3, 4, 1, 2, 3, 4};
    for (float value : bounds) {
        bytes += Little32Bits(&value);
    }
    bytes += Big16(2);
    // The version blocks add up: a 10004 record carries the 10002 and 10003 fields as well, in
    // this order.
    if (version >= 10002) {
        bytes += std::string(1, static_cast<char>(s.smooth)) + BigFloat(s.reflectivity);
    }
    if (version >= 10003) {
        bytes += Big32(s.groupNumber) + Big32(0);
    }
    if (version >= 10004) {
        bytes += BigFloat(0) + BigFloat(0) + Big32(0) + Big32(0) + Text(s.name) + Text("");
        for (int i = 0; i < 10; i++) {
            bytes += Big32(0);
        }
    }
    bytes += Big32(static_cast<int32_t>(s.points.size()));
    for (const BuiltPoint& p : s.points) {
        bytes += Point(version, p);
    }
    return bytes;
}

// Walks the corners in order without repeating the first: Square(100, 0, 12) gives (100,0),
// (112,0), (112,12), (100,12).
BuiltShape Square(float x, float z, float side) {
    BuiltShape shape;
    const float corners[4][2] = {{x, z}, {x + side, z}, {x + side, z + side}, {x, z + side}};
    for (const auto& corner : corners) {
        BuiltPoint p;
        p.x = corner[0];
        p.z = corner[1];
        shape.points.push_back(p);
    }
    return shape;
}

std::string SimpleFile(int32_t version, const std::vector<BuiltShape>& shapes) {
    std::string bytes = FileHeader(version) + SettingsBlock(0, 0) + LayerRecord("Main");
    for (const BuiltShape& shape : shapes) {
        bytes += ShapeRecord(version, shape);
    }
    bytes += Tag(400);
    // From 10004 one more byte follows the end tag.
    if (version >= 10004) {
        bytes += std::string(1, '\0');
    }
    return bytes;
}

int32_t SettingsSizeStored(int32_t version) {
    return version <= 10001 ? 680 : version == 10002 ? 2358 : version == 10003 ? 2876 : 2880;
}

std::string MixedObjectFile(int32_t version, const std::string& settingsImage) {
    BuiltShape textured = Square(0, 0, 24);
    textured.texture = "abc";
    // Older versions would write 0 for a named texture, so the name is left empty there and
    // materialA is written instead.
    textured.points[0].textureA = version >= 10001 ? "abc" : "";
    textured.name = "Chair";
    BuiltShape translucent = Square(100, 0, 12);
    translucent.kind = version >= 10001 ? 158 : 8;
    translucent.translucency = 128;
    for (BuiltPoint& p : translucent.points) {
        p.materialA = -1003;
        p.materialB = -1005;
    }
    BuiltShape group;
    group.kind = 1000;
    group.points.clear();
    // Without an image the block shrinks to a zero length; otherwise the image is fitted to the
    // size for this version.
    const int32_t settingsSize = settingsImage.empty() ? 0 : SettingsSizeStored(version);
    std::string bytes = FileHeader(version) + SettingsBlock(settingsSize, settingsSize, settingsImage) +
                        LayerRecord("Main");
    bytes += ShapeRecord(version, textured) + ShapeRecord(version, translucent);
    // Tag 202 follows the first group record; two runs of a group and two squares come next, then
    // 203.
    bytes += ShapeRecord(version, group) + Tag(202);
    bytes += ShapeRecord(version, group) + ShapeRecord(version, Square(-50, 0, 5)) +
             ShapeRecord(version, Square(-60, 0, 5));
    bytes += ShapeRecord(version, group) + ShapeRecord(version, Square(-70, 0, 5)) +
             ShapeRecord(version, Square(-80, 0, 5));
    bytes += Tag(203) + Tag(400);
    if (version >= 10004) {
        bytes += std::string(1, '\0');
    }
    return bytes;
}

int32_t ObjectFileVersion(const std::string& path) {
    const std::string bytes = ReadFileBytes(path);
    if (bytes.size() < 4) {
        return 0;
    }
    // Unsigned bytes keep values above 127 from sign-extending into the higher ones; 00 00 27 14
    // reads as 10004.
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    return static_cast<int32_t>((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]);
}

// Appends to out without clearing it, and a folder that can't be searched adds nothing.
void ListObjectFiles(const std::string& folder, std::vector<std::string>* out, const std::string& stopAfter) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        const std::string name = found.cFileName;
        const std::string path = folder + "\\" + name;
        // Following these entries would make the recursion revisit the same folders without end.
        if (name == "." || name == "..") {
            continue;
        }
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            ListObjectFiles(path, out, stopAfter);
        } else if (name.size() > 4 && _stricmp(name.c_str() + name.size() - 4, ".QOB") == 0) {
            out->push_back(path);
            if (path == stopAfter) {
                break;
            }
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

} // namespace workshop_test
