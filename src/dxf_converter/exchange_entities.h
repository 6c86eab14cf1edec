// The converter's side of the drawing exchange file: the little-endian file of entity records that
// the design program writes for an export and reads after an import. Points are in the design's
// plan units with the file's y pointing up (the plan's depth negated).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dxf_converter {

// Entity codes of the exchange file.
constexpr int32_t kLineEntity = 100;
constexpr int32_t kPolylineEntity = 200;
constexpr int32_t kCircleEntity = 300;
constexpr int32_t kArcEntity = 400;
constexpr int32_t kTextEntity = 500;
constexpr int32_t kFilledAreaEntity = 600;
constexpr int32_t kIgnoredEntity = 700;
constexpr int32_t kParagraphTextEntity = 800;

// Tags between the records.
constexpr int32_t kRecordOpenTag = 1000;
constexpr int32_t kRecordCloseTag = 1001;
constexpr int32_t kFileEndTag = 10000;

// Text justifications of the file.
constexpr int32_t kJustifyLeft = 0;
constexpr int32_t kJustifyRight = 1;
constexpr int32_t kJustifyCentre = 2;

struct ExchangePoint {
    float x, y, z;
};

// One record. Colours are 0x00BBGGRR; the text fields are used by the two text codes only.
struct ExchangeEntity {
    int32_t code;
    uint32_t fillColour;
    uint32_t lineColour;
    int32_t closed;
    float lineWidth;
    int32_t styleCode;
    int32_t fillOption;
    std::vector<ExchangePoint> points;
    float textHeight;
    float textAngle;
    std::string text;
    int32_t justification;
};

bool IsTextEntity(int32_t code);

// The whole file: header, one record per entity in order, end tag.
std::vector<uint8_t> EncodeExchangeFile(const std::vector<ExchangeEntity>& entities);

// Reads a whole file. False for a header whose version word lies outside 1 to 9 or a file shorter
// than the header. Records are read up to the end tag; a file cut short keeps the complete records
// before the cut, and a record whose point count or text length runs past the end is dropped.
bool DecodeExchangeFile(const uint8_t* bytes, size_t size, std::vector<ExchangeEntity>* entities);

} // namespace dxf_converter
