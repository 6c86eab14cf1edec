// The codes of built-in cabinets: the part code of each generated part (the Subkind of a child
// of a cabinet object, kind 211 or 213), and the cabinet styles (a record's baseStyle and the
// style as chosen, its subStyle).
#pragma once
#include <cstdint>

namespace CabinetPartCode {
constexpr int32_t Carcass = 4020; // the base cabinet's box
constexpr int32_t Door = 4021;    // a base door
constexpr int32_t Drawer = 4022;  // a drawer front
constexpr int32_t CounterTop = 4023;
constexpr int32_t Backsplash = 4024; // one strip, back, left or right
constexpr int32_t ToeKick = 4025;
constexpr int32_t WallCabinetBox = 4026; // the top (wall) cabinet's box
constexpr int32_t TopDoor = 4027;
constexpr int32_t ShelfCell = 4028;  // a cell of a side shelf stack
constexpr int32_t BarTop = 4029;     // an outdoor cabinet's raised slab over a backsplash
constexpr int32_t DoorDetail = 4041; // frame or panel piece of a base door
constexpr int32_t DrawerDetail = 4042;
constexpr int32_t TopDoorDetail = 4043;
} // namespace CabinetPartCode

// The codes a cabinet part may carry; others (4030 to 4040 among them) are no parts.
inline bool IsCabinetPartCode(int32_t code) {
    return (code >= CabinetPartCode::Carcass && code <= CabinetPartCode::BarTop) ||
           (code >= CabinetPartCode::DoorDetail && code <= CabinetPartCode::TopDoorDetail);
}

namespace CabinetStyle {
// Base styles: each decides which parts a cabinet has.
constexpr int16_t Base = 4000;
constexpr int16_t Top = 4001;         // an upper (wall) cabinet alone
constexpr int16_t BaseWithTop = 4002; // a base cabinet with counter top and a top cabinet above
constexpr int16_t Corner = 4003;
constexpr int16_t Island = 4004;
constexpr int16_t Refrigerator = 4005;
constexpr int16_t DoubleOven = 4006;
constexpr int16_t SingleOven = 4007;
constexpr int16_t Bookshelf = 4019;
// Styles as chosen that the part builders tell apart.
constexpr int16_t OvenAndRange = 4008;
constexpr int16_t Microwave = 4009;
constexpr int16_t Range = 4011;
constexpr int16_t IslandRange = 4012;
constexpr int16_t IslandWithoutOverhang = 4018; // no counter-top overhang at the back, one face
constexpr int16_t DoubleGasGrill = 4031;
constexpr int16_t SideBurner = 4033;
constexpr int16_t Buffet = 4037;
constexpr int16_t OutdoorSink = 4039;
constexpr int16_t OutdoorCorner = 4040; // the corner wedge
} // namespace CabinetStyle
