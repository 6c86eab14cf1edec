// Symbol codes: the electrical, plumbing, HVAC, home-system, security and irrigation items that
// are drawn from prototypes read at start-up. They share the number space of ObjectKind: a symbol
// on a wall is a wall symbol whose Subkind is the code, a free-standing symbol a group whose first
// member carries the code as its Kind.
#pragma once
#include <cstdint>

namespace SymbolCode {
constexpr int16_t Receptacle110v = 55;
constexpr int16_t ReceptacleGfi = 65;
constexpr int16_t ReceptacleSwitched = 66;
constexpr int16_t ReceptacleWeatherproof = 67;
constexpr int16_t ReceptacleFloor = 68;
constexpr int16_t ReceptacleCeiling = 69;
constexpr int16_t Receptacle220v = 70;
constexpr int16_t Receptacle220vFloor = 71;
constexpr int16_t Receptacle220vCeiling = 72;
constexpr int16_t Switch = 73;
constexpr int16_t Switch3Way = 74;
constexpr int16_t Switch4Way = 75;
constexpr int16_t Switch5Way = 76;
constexpr int16_t SwitchDimmer = 77;
constexpr int16_t SwitchWeatherproof = 78;
constexpr int16_t FixtureLight = 79;
constexpr int16_t RecessedLight = 80;
constexpr int16_t HeatVentLight = 81;
constexpr int16_t VentLight = 82;
constexpr int16_t FloodLight = 83;
constexpr int16_t CableOutlet = 84;
constexpr int16_t PhoneOutlet = 85;
constexpr int16_t SmokeDetector = 86;
constexpr int16_t Thermostat = 87;
constexpr int16_t CeilingFan = 88;
constexpr int16_t Toilet = 90;
constexpr int16_t SingleSink = 91;
constexpr int16_t DoubleSink = 92;
constexpr int16_t TripleSink = 93;
constexpr int16_t Sink = 94;
constexpr int16_t BathTub = 95;
constexpr int16_t SpaTub = 96;
constexpr int16_t Shower = 97;
constexpr int16_t WaterHeater = 98;
constexpr int16_t HoseBib = 99;
constexpr int16_t GasBib = 109;
constexpr int16_t FloorDrain = 110;
constexpr int16_t FloorRegister = 118;
constexpr int16_t CeilingRegister = 119;
constexpr int16_t AirReturn = 120;
constexpr int16_t Furnace = 121;
constexpr int16_t AirConditioner = 122;
constexpr int16_t HeatPump = 123;
constexpr int16_t BaseboardHeater = 124;
constexpr int16_t RecessedUpLight = 146;
constexpr int16_t LandscapeLightUp = 147;
constexpr int16_t LandscapeLightDown = 148;
constexpr int16_t PathLight = 149;
constexpr int16_t PointLightUp = 150;
constexpr int16_t PointLightDown = 151;
constexpr int16_t PointLight = 152;
constexpr int16_t FlatScreenTelevision = 229;
constexpr int16_t VideoProjector = 230;
constexpr int16_t SatelliteDish = 231;
constexpr int16_t SatelliteReceiver = 232;
constexpr int16_t CeilingSpeaker = 233;
constexpr int16_t FloorSpeaker = 234;
constexpr int16_t DomeCamera = 235;
constexpr int16_t GlassBreakDetectorCeiling = 236;
constexpr int16_t PhotoBeam = 237;
constexpr int16_t HeatDetector = 238;
constexpr int16_t AccessKeypadPedestal = 239;
constexpr int16_t NetworkRouter = 240;
constexpr int16_t PhotoCell = 241;
constexpr int16_t BackupGenerator = 242;
constexpr int16_t FreezeDetector = 243;
constexpr int16_t RainSensor = 244;
constexpr int16_t BatteryPowerSupply = 245;
constexpr int16_t IrrigationZone = 246;
constexpr int16_t IrrigationBackflowValve = 247;
constexpr int16_t WallSpeaker = 248;
constexpr int16_t SecurityCamera = 249;
constexpr int16_t SecurityContact = 250;
constexpr int16_t MotionDetector = 251;
constexpr int16_t GlassBreakDetectorWall = 252;
constexpr int16_t SecurityKeypad = 253;
constexpr int16_t SecurityControlPanel = 254;
constexpr int16_t AccessKeypadWall = 255;
constexpr int16_t TouchPanel = 256;
constexpr int16_t BackupGeneratorPanel = 257;
constexpr int16_t CircuitPanel = 258;
constexpr int16_t Intercom = 259;
constexpr int16_t Cat5Outlet = 260;
constexpr int16_t Cat6Outlet = 261;
constexpr int16_t GangSwitch2 = 262;
constexpr int16_t IrrigationControlPanel = 263;
constexpr int16_t GangSwitch3 = 264;
constexpr int16_t GangSwitch4 = 265;
constexpr int16_t GangSwitch5 = 266;
// Codes the wall tools use as wall-symbol subkinds; they have no prototypes.
constexpr int16_t WallDimension = 138;
constexpr int16_t WallBreak = 303;
} // namespace SymbolCode

enum class SymbolFamily : uint8_t {
    Electrical,
    Plumbing,
    Hvac,
    HomeTheatre,
    Security,
    HomeAutomation,
    Irrigation,
};

// One code with prototypes: its prototype files in the 2D and 3D symbol folders (names used as
// written, mixed case included), its family, and where the centring puts its parts: centred in x
// and plan y, or centred in x with the back edge at plan y 0 (symbols mounted on a wall).
struct SymbolFiles {
    int16_t code;
    const char* file2D;
    const char* file3D;
    SymbolFamily family;
    bool centred;
};

// Every code that has prototypes, in ascending order.
extern const SymbolFiles kSymbolFiles[];
extern const int kSymbolFileCount;

// The entry of a code; null for a code without prototypes.
const SymbolFiles* FindSymbolFiles(int16_t code);
