// Framing options of objects and outline points: the FramingFlag bits and the defaults a new
// object or point takes from its design.
#pragma once
#include <cstdint>

struct PathPoint;
struct PlanObject;

// Bits of the framing flags of objects, rooms and wall segments. The material bits (Wood, Steel,
// Concrete, Block, Foam) exclude each other, as do the beam types and the two column bits.
namespace FramingFlag {
constexpr uint32_t LoadBearing = 0x1;       // wall segments
constexpr uint32_t Insulated = 0x2;         // wall segments
constexpr uint32_t Wood = 0x4;
constexpr uint32_t Steel = 0x8;
constexpr uint32_t Concrete = 0x10;
constexpr uint32_t Block = 0x20;            // wall segments
constexpr uint32_t Foam = 0x40;             // wall segments
constexpr uint32_t Rafters = 0x100;         // roofs: set for rafters, clear for trusses
constexpr uint32_t RimJoist = 0x800;
constexpr uint32_t PostPiers = 0x1000;      // decks
constexpr uint32_t ColumnSteel = 0x2000;
constexpr uint32_t ColumnWood = 0x4000;
constexpr uint32_t BeamBuiltUp = 0x8000;
constexpr uint32_t BeamSteel = 0x10000;
constexpr uint32_t BeamSolidWood = 0x20000;
constexpr uint32_t BeamLaminated = 0x40000;
constexpr uint32_t BeamLvl = 0x80000;
constexpr uint32_t BeamPsl = 0x100000;
constexpr uint32_t Joists = 0x200000;
constexpr uint32_t Decking = 0x400000;      // decks
constexpr uint32_t AutoUpdate = 0x800000;   // rooms: keep the foundation framing up to date
} // namespace FramingFlag

// Framing value n (1 to 8) of an object: values 1 to 6 are Framing[0..5], 7 and 8 FramingSizes.
float* FramingValue(PlanObject* obj, int n);

// A framing-options block on its own, as rooms and regions keep two of them: the flag word, then
// framing values 1 to 8 (values[0] is value 1).
struct FramingOptions {
    int32_t flags;
    float values[8];
};

// Sets the framing options of an object from the current design's framing defaults by its kind,
// and the framing flags of a point from its owner. Either may be null. Nothing without an open
// design with settings.
void ApplyFramingDefaults(PlanObject* obj, PathPoint* point);
