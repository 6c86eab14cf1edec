// The workshop's per-design settings record: grids and their planes, snap and nudge distances,
// units and precision, scale and zoom, colours, the 72-colour palette, lighting, trace images, the
// object's name and description and a set of tool options. The record is stored raw as the
// settings block of object files, exchange files and undo slots, so its layout is a file format:
// every field sits at a fixed offset of one 2880-byte little-endian block.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/base/rgb16.h"

namespace workshop {

// Sizes of the block that object files of each version keep.
constexpr int32_t kSettingsSize = 2880;
constexpr int32_t kSettingsSize10000 = 680;    // versions 10000 and 10001
constexpr int32_t kSettingsSize10002 = 2358;
constexpr int32_t kSettingsSize10003 = 2876;

constexpr int kPaletteColours = 72;
constexpr int kTraceImagePathSize = 512;
constexpr int kObjectTextSize = 256;

// Codes of `drawingPlane` and of a shape's mapping `projection`.
constexpr int16_t kFrontPlane = 1;   // X-Y
constexpr int16_t kFloorPlane = 2;   // X-Z
constexpr int16_t kSidePlane = 3;    // Z-Y

// The horizontal and vertical axes of a drawing plane (or of a mapping plane) as indices into
// (x, y, z): front (x, y), floor (x, z), side (z, y); any other plane counts as the floor.
inline void PlaneAxisIndices(int16_t plane, int* horizontal, int* vertical) {
    *horizontal = plane == kSidePlane ? 2 : 0;
    *vertical = plane == kFloorPlane || (plane != kFrontPlane && plane != kSidePlane) ? 2 : 1;
}

// `optionFlags` bits.
constexpr uint32_t kCreatedFlagBit = 1u << 19;
constexpr int kChoiceAFirstBit = 0;      // 5086..5092 -> bits 0..6
constexpr int kChoiceBFirstBit = 9;      // 5054..5056 -> bits 9..11
constexpr int kPrecisionFirstBit = 12;   // 5058..5064 -> bits 12..18

// Display precision codes (the precision menu's commands).
constexpr int16_t kPrecisionWhole = 5058;
constexpr int16_t kPrecisionOneDecimal = 5059;
constexpr int16_t kPrecisionTwoDecimals = 5060;
constexpr int16_t kPrecisionFourDecimals = 5062;
constexpr int16_t kPrecisionDecimalInches = 5063;
constexpr int16_t kPrecisionFeetInches = 5064;

// `metricDisplayUnit` codes ("Display CM", "Display DM", "Display M").
constexpr int16_t kMetricCentimetres = 5268;
constexpr int16_t kMetricDecimetres = 5269;
constexpr int16_t kMetricMetres = 5270;

// The `attributeSet` of the record: the current drawing attributes, each value with the flag
// that says it applies. Laid out with natural alignment inside the packed record (48 bytes).
struct AttributeSet {
    uint8_t first;
    uint8_t translucencyApplies;
    int16_t translucency;
    uint8_t lineColourApplies;
    uint8_t pad0;
    RGB16 lineColour;
    uint8_t lineWidthApplies;
    uint8_t pad1;
    int16_t lineWidth;
    uint8_t fillColourApplies;
    uint8_t pad2;
    RGB16 fillColour;
    uint8_t lineStyleApplies;
    uint8_t pad3;
    uint16_t lineStyle;
    struct Pair {
        uint8_t applies;
        uint8_t pad;
        int16_t value;
    } more[5];                   // option bits 7 and 8, choiceA, choiceB and a program-wide value
};
static_assert(sizeof(AttributeSet) == 48, "the attribute set fills 48 bytes of the settings record");

#pragma pack(push, 1)
struct DesignSettings {
    float duplicateOffsetX;        // display units
    float duplicateOffsetY;        // display units, held negated (y grows downwards)
    int16_t duplicateCount;
    float gridPlanePosition[3];    // points: x of the side grid, y of the floor grid, z of the front grid
    int16_t drawingPlane;          // kFrontPlane, kFloorPlane, kSidePlane
    uint8_t floorGridUsed;
    uint8_t frontGridUsed;
    uint8_t sideGridUsed;
    uint8_t reserved27;
    uint8_t reserved28;
    uint8_t gridVisible;
    uint8_t snapToGrid;
    uint8_t reserved31;
    float gridlineSpacingH;        // display units
    float gridlineSpacingV;
    float snapSpacingH;
    float snapSpacingV;
    int16_t scrollStep;            // pixels of one scroll-bar arrow click (1..500)
    float nudgeDistance;           // the nudge distance `activeNudge` names, display units
    int16_t penSetting;
    int16_t penStyle;
    int16_t reserved58;
    float planExtents[4];          // points
    int16_t reserved76[6];
    float legacyGridWidth;         // display units
    float legacyGridDepth;
    int16_t choiceA;               // 5086..5092
    float reserved98[2];
    int16_t choiceB;               // 5053 none, 5054..5056
    float reserved108;
    int16_t solidSetting;
    int16_t reserved114[3];
    RGB16 fillColour;
    RGB16 wireframeColour;
    RGB16 backgroundColour;
    int16_t displayPrecision;      // 5058..5064
    int16_t reserved140;
    uint8_t repaintOnColourChange;
    uint8_t reserved143;
    float scaleRatio;              // real inches per inch of drawing
    int16_t scaleUnitA;            // unit code of scaleValueA
    int16_t displayUnit;           // unit code of the display unit and of scaleValueB
    uint8_t reserved152;
    uint8_t reserved153;
    float scaleValueA;
    float scaleValueB;
    int16_t curveSmoothness2D;     // pieces per curved segment in the 2D views, 2..10
    int16_t multigonSides;
    int16_t snapPercentage;
    int16_t reserved168;
    int16_t curveTension;
    float zoom;
    int16_t reserved176;
    uint8_t drawFromCenter;
    uint8_t reserved179;
    uint32_t optionFlags;
    int16_t titleMode;             // 5100..5103
    AttributeSet attributeSet;
    int16_t renderStyle;           // 1 wire frame, 6 shaded, 7 Trensa
    int16_t reserved236;
    float reserved238[2];
    uint8_t reserved246[90];
    int16_t viewMode;              // 1 the wire-frame picture, 2 the 3D rendering
    uint8_t reserved338;
    uint8_t reserved339;
    int32_t backgroundTexture;
    float solidSettingA;
    float solidSettingB;
    float reserved352;
    float lightAngleA;             // degrees
    float lightAngleB;
    float gridOffset;
    int16_t lightDirection;
    float lightBrightness;
    float cameraAngleA;            // degrees
    float cameraAngleB;
    int16_t viewState;
    int16_t reserved384[2];
    uint32_t colourPalette[kPaletteColours];  // COLORREF values
    int16_t reserved676;
    uint8_t dispatcherOption;
    uint8_t reserved679;
    int16_t selectionSensitivity;
    RGB16 gridColour;
    RGB16 newObjectColour;
    RGB16 trensaBackground;
    RGB16 trensaForeground;
    RGB16 pointHandleColour;
    uint8_t trensaStyle;
    uint8_t reserved713;
    int32_t finalQuality;          // 4, 8, 15 or 24
    int32_t exportOption;
    int16_t viewSetting3DB;
    uint8_t constrainToGrid;
    uint8_t reserved725;
    int16_t reserved726;
    uint8_t reserved728;
    uint8_t reserved729;
    int16_t reserved730;
    float gridWidth;               // display units, along x
    float gridHeight;              // along y
    float gridDepth;               // along z
    // Points, in the order top (y min), left (x min), back (z min), bottom (y max), right
    // (x max), front (z max).
    float workspaceBounds[6];
    float nudgeDistance1;
    float nudgeDistance2;
    float nudgeDistance3;
    int16_t activeNudge;           // 1..3
    uint8_t traceImageVisible[3];  // floor, front, side
    char traceImagePathFloor[kTraceImagePathSize];
    char traceImagePathFront[kTraceImagePathSize];
    char traceImagePathSide[kTraceImagePathSize];
    uint8_t reserved2321;
    float traceImageSize[6];       // width and height of the floor, front and side trace images
    uint8_t autoResetTools;
    uint8_t pointSelection;        // 1 point selection, 0 object selection
    uint8_t startInWireframe;
    uint8_t reserved2349;
    int16_t pointHandles;          // 0 off, 1 small, 2 large
    float rotationElevation;       // display units
    int16_t curveQuality3D;
    char objectName[kObjectTextSize];
    char objectDescription[kObjectTextSize];
    RGB16 profileObjectColour;
    int32_t colourRampShift;
};
#pragma pack(pop)

// The block is a file format: these offsets are what every object file expects.
static_assert(offsetof(DesignSettings, duplicateCount) == 8, "settings layout");
static_assert(offsetof(DesignSettings, drawingPlane) == 22, "settings layout");
static_assert(offsetof(DesignSettings, gridVisible) == 29, "settings layout");
static_assert(offsetof(DesignSettings, gridlineSpacingH) == 32, "settings layout");
static_assert(offsetof(DesignSettings, scrollStep) == 48, "settings layout");
static_assert(offsetof(DesignSettings, nudgeDistance) == 50, "settings layout");
static_assert(offsetof(DesignSettings, planExtents) == 60, "settings layout");
static_assert(offsetof(DesignSettings, reserved76) == 76, "settings layout");
static_assert(offsetof(DesignSettings, legacyGridWidth) == 88, "settings layout");
static_assert(offsetof(DesignSettings, choiceA) == 96, "settings layout");
static_assert(offsetof(DesignSettings, choiceB) == 106, "settings layout");
static_assert(offsetof(DesignSettings, solidSetting) == 112, "settings layout");
static_assert(offsetof(DesignSettings, fillColour) == 120, "settings layout");
static_assert(offsetof(DesignSettings, backgroundColour) == 132, "settings layout");
static_assert(offsetof(DesignSettings, displayPrecision) == 138, "settings layout");
static_assert(offsetof(DesignSettings, repaintOnColourChange) == 142, "settings layout");
static_assert(offsetof(DesignSettings, scaleRatio) == 144, "settings layout");
static_assert(offsetof(DesignSettings, displayUnit) == 150, "settings layout");
static_assert(offsetof(DesignSettings, scaleValueA) == 154, "settings layout");
static_assert(offsetof(DesignSettings, curveSmoothness2D) == 162, "settings layout");
static_assert(offsetof(DesignSettings, curveTension) == 170, "settings layout");
static_assert(offsetof(DesignSettings, zoom) == 172, "settings layout");
static_assert(offsetof(DesignSettings, drawFromCenter) == 178, "settings layout");
static_assert(offsetof(DesignSettings, optionFlags) == 180, "settings layout");
static_assert(offsetof(DesignSettings, titleMode) == 184, "settings layout");
static_assert(offsetof(DesignSettings, attributeSet) == 186, "settings layout");
static_assert(offsetof(DesignSettings, renderStyle) == 234, "settings layout");
static_assert(offsetof(DesignSettings, reserved246) == 246, "settings layout");
static_assert(offsetof(DesignSettings, viewMode) == 336, "settings layout");
static_assert(offsetof(DesignSettings, backgroundTexture) == 340, "settings layout");
static_assert(offsetof(DesignSettings, lightAngleA) == 356, "settings layout");
static_assert(offsetof(DesignSettings, gridOffset) == 364, "settings layout");
static_assert(offsetof(DesignSettings, lightDirection) == 368, "settings layout");
static_assert(offsetof(DesignSettings, lightBrightness) == 370, "settings layout");
static_assert(offsetof(DesignSettings, cameraAngleA) == 374, "settings layout");
static_assert(offsetof(DesignSettings, viewState) == 382, "settings layout");
static_assert(offsetof(DesignSettings, colourPalette) == 388, "settings layout");
static_assert(offsetof(DesignSettings, reserved676) == 676, "settings layout");
static_assert(offsetof(DesignSettings, dispatcherOption) == 678, "settings layout");
static_assert(offsetof(DesignSettings, selectionSensitivity) == 680, "settings layout");
static_assert(offsetof(DesignSettings, gridColour) == 682, "settings layout");
static_assert(offsetof(DesignSettings, pointHandleColour) == 706, "settings layout");
static_assert(offsetof(DesignSettings, trensaStyle) == 712, "settings layout");
static_assert(offsetof(DesignSettings, finalQuality) == 714, "settings layout");
static_assert(offsetof(DesignSettings, viewSetting3DB) == 722, "settings layout");
static_assert(offsetof(DesignSettings, constrainToGrid) == 724, "settings layout");
static_assert(offsetof(DesignSettings, reserved730) == 730, "settings layout");
static_assert(offsetof(DesignSettings, gridWidth) == 732, "settings layout");
static_assert(offsetof(DesignSettings, workspaceBounds) == 744, "settings layout");
static_assert(offsetof(DesignSettings, nudgeDistance1) == 768, "settings layout");
static_assert(offsetof(DesignSettings, activeNudge) == 780, "settings layout");
static_assert(offsetof(DesignSettings, traceImageVisible) == 782, "settings layout");
static_assert(offsetof(DesignSettings, traceImagePathFloor) == 785, "settings layout");
static_assert(offsetof(DesignSettings, traceImagePathFront) == 1297, "settings layout");
static_assert(offsetof(DesignSettings, traceImagePathSide) == 1809, "settings layout");
static_assert(offsetof(DesignSettings, traceImageSize) == 2322, "settings layout");
static_assert(offsetof(DesignSettings, autoResetTools) == 2346, "settings layout");
static_assert(offsetof(DesignSettings, pointHandles) == 2350, "settings layout");
static_assert(offsetof(DesignSettings, rotationElevation) == 2352, "settings layout");
static_assert(offsetof(DesignSettings, curveQuality3D) == 2356, "settings layout");
static_assert(offsetof(DesignSettings, objectName) == kSettingsSize10002, "settings layout");
static_assert(offsetof(DesignSettings, objectDescription) == 2614, "settings layout");
static_assert(offsetof(DesignSettings, profileObjectColour) == 2870, "settings layout");
static_assert(offsetof(DesignSettings, colourRampShift) == kSettingsSize10003, "settings layout");
static_assert(sizeof(DesignSettings) == kSettingsSize, "the settings record is one 2880-byte block");

// A new record with every default (imperial or metric by UseMetricUnits), or null when memory
// is short. The caller owns it (FreeViewSettings).
DesignSettings* CreateViewSettings();
void FreeViewSettings(DesignSettings* settings);

// Writes every default of the record over it, by UseMetricUnits; the flag bits, the title mode
// and the attribute set follow the values, and the scale ratio is computed last. Null is ignored.
void InitViewSettings(DesignSettings* settings);

// Writes the default palette colours: all 72 with `all`, else only entry `index` (0..71).
void SetDefaultColorScheme(DesignSettings* settings, int index, bool all);

// `workspaceBounds` from the grid sizes (the box is gridWidth wide and gridDepth deep about the
// origin and gridHeight high above the floor at 0), then the grid-plane positions kept inside it.
void ComputeWorkspaceBounds(DesignSettings* settings);

// The grid dialog's and the preference loader's placement of the side and front grids: the side
// grid at the right edge, the front grid at the back edge.
void PlaceGridsAtEdges(DesignSettings* settings);

// scaleRatio := |scaleValueB in inches (displayUnit) / scaleValueA in inches (scaleUnitA)|, left as
// it is when the first is 0. Null is ignored.
void UpdateScaleRatio(DesignSettings* settings);

// The flag bits of optionFlags derived from choiceA, displayPrecision and choiceB.
void ResetDesignFlagBits(DesignSettings* settings);
void SyncPrecisionFlags(DesignSettings* settings);
void SyncSettingsChoiceFlags(DesignSettings* settings);

// The attribute set from the record's colours, pen, flag bits and choices, every flag set.
void InitSharedAttributes(const DesignSettings* settings, AttributeSet* set);

// Lengths in display units to points (72 a drawing inch at the record's scale), optionally times
// the zoom, and back.
float PlanUnitsToDisplay(float value, const DesignSettings* settings, bool applyZoom);
float DisplayUnitsToPlan(float value, const DesignSettings* settings, bool applyZoom);

// The palette's 72 colours as 216 big-endian int16 channels (red, green, blue, 0..255) on the
// design stream, and back.
void WriteColourTable(const DesignSettings* settings);
void ReadColourTable(DesignSettings* settings);

} // namespace workshop
