// A test design for the builders of the parts of wall items (doors, windows, accessories, wall
// symbols and wall cabinets): a straight wall of a chosen thickness along +x on the first floor,
// items hung on it with their span ends on its centre line, the floor's rooms answering a chosen
// floor depth, 3D prototypes of symbol codes, and a dump of an item's parts to compare.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "../../plan/wall_fixture.h"

struct OpeningRecord;
struct PlanObject;

// One point of a part, rounded to hundredths.
struct PartPoint {
    float x, height, y;
    bool operator==(const PartPoint& o) const { return x == o.x && height == o.height && y == o.y; }
};

// One generated part: its kind, its point rows and its points in order.
struct PartDump {
    int16_t kind;
    int16_t rows;
    std::vector<PartPoint> points;

    // The points of row `row` (0 first).
    std::vector<PartPoint> Row(int row) const;
};

// The parts of a list (an opening record's generatedParts, a wall symbol's GeneratedParts).
std::vector<PartDump> DumpParts(const PlanObject* first);
// The item's parts: its record's list, or a wall symbol's own.
std::vector<PartDump> DumpItemParts(PlanObject* item);
// One line per part ("kind rows: (x h y) ..."), for failure messages.
std::string Describe(const std::vector<PartDump>& parts);
// The kinds of the parts in order.
std::vector<int16_t> KindsOf(const std::vector<PartDump>& parts);
// Least and greatest height over all points of a part.
void HeightRange(const PartDump& part, float* least, float* greatest);

// A box of the 3D prototype of a symbol code: x and y in plan, from height 0 up `tall`.
struct PrototypeBox {
    float x0, y0, x1, y1, tall;
};

class OpeningTest : public WallTest {
  protected:
    void TearDown() override;

    // A wall from (0, 0) to (length, 0), `inches` thick (twice as many display units).
    PlanObject* StraightWall(float inches = 4.0f, float length = 400.0f);

    // An item of `kind` with `style` on the wall's first section, centred `offset` along it, its
    // span ends P and Q on the centre line at height 0; the record holds the sizes. Door grills as
    // the door tool leaves them (1 vertical, 0 horizontal), window grills 0 and 1.
    PlanObject* Place(PlanObject* wall, int16_t kind, int16_t style, float offset, float width, float height,
                      float elevation = 0.0f);

    // The first floor's rooms give the wall's first section a floor depth of `inches`.
    void SetFloorDepth(PlanObject* wall, float inches);

    // Makes `boxes` the 3D prototype of symbol code `code`; the prototypes are freed at the end.
    void SetSymbolPrototype(int16_t code, std::initializer_list<PrototypeBox> boxes);

    static OpeningRecord* Record(PlanObject* item) { return RecordOf(item); }
};
