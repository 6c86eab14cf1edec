// The workshop's settings record: its defaults, the flag bits derived from its choices, the
// workspace box of its grids, its scale ratio and its colour table.
#include "workshop/settings/settings_record.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "core/base/memory.h"
#include "core/units/plan_units.h"
#include "io/byte_stream.h"
#include "workshop/app/workshop_state.h"
#include "workshop/model/document.h"
#include "workshop/model/selection.h"

namespace workshop {

namespace {

// A settings record is created with its defaults here and later brought up to date piece by piece.
// InitViewSettings fills the fields in dependency order: plain choices first, then the flag bits,
// the attribute set and the scale ratio worked out from them. The flag bits and the ratio do not
// follow their sources by themselves, so code that changes a choice, a scale value or the display
// unit must call the matching update function. PlanUnitsToDisplay and DisplayUnitsToPlan depend on
// that ratio, as do the workspace box and the grid positions. The colour table is written to and
// read from the stream in the same fixed order.
constexpr int16_t kChoiceAFirst = 5086;
constexpr int16_t kChoiceALast = 5092;
// One below the first code of the group, so SetFlagBit gets index -1 and leaves the group's bits
// clear.
constexpr int16_t kChoiceBNone = 5053;
constexpr int16_t kChoiceBFirst = 5054;
constexpr int16_t kChoiceBLast = 5056;
constexpr int16_t kTitleFilePath = 5100;

// The translucency of a new shape (opaque), the first value of the attribute set.
constexpr int16_t kOpaque = 255;

constexpr uint32_t kDefaultPalette[kPaletteColours] = {
    0x4C9B59, 0xFFFFFF, 0x696CDF, 0xD36E5D, 0x576F6A, 0x26D457, 0xB03C4C, 0x4C3DC1,
    0x72A07F, 0x5C7092, 0x8A4E3E, 0x8C847B, 0xC6D3EB, 0x85ABBB, 0x3D5DC2, 0x4537A4,
    0x2EA9FF, 0x52D5E6, 0xB5BE84, 0xB1BECD, 0x7FA85B, 0x3BD8C0, 0xFE4B28, 0xD29200,
    0x0456B2, 0x9494C2, 0x26B6C0, 0x12A01F, 0x7D68C2, 0x8CDCFA, 0xE2D3E4, 0x3EB9FA,
    0x14611A, 0xC8B682, 0x00E8FF, 0x76376A, 0xBAE4EC, 0xAED7EF, 0x9FCFF0, 0x7A94BE,
    0x386382, 0x57657B, 0x6B7789, 0x718FBF, 0xB9D2E1, 0x5B82C2, 0x9CAED5, 0x3B59A2,
    0x7F0000, 0x7F00FF, 0xFF7F7F, 0xFF0000, 0xFFFF00, 0x0000FF, 0x007FFF, 0x1DE2BB,
    0x00FFFF, 0xFF00FF, 0xFF7FFF, 0x3F003F, 0xFFFFFF, 0xF4F4F4, 0xE0E0E0, 0xD0D0D0,
    0xC0C0C0, 0xA0A0A0, 0x8E8E8E, 0x888888, 0x808080, 0x707070, 0x5C5C5C, 0x000000,
};

// Sequential writer of the reserved block at offset 246, whose values no one reads but every file
// carries.
class BlockWriter {
  public:
    // The writer holds a bare pointer and checks no bounds; the caller provides enough room.
    explicit BlockWriter(uint8_t* at) : at_(at) {}
    void Colour(uint16_t r, uint16_t g, uint16_t b) {
        Int16(r);
        Int16(g);
        Int16(b);
    }
    void Int16(uint16_t value) { Put(&value, 2); }
    void Int32(int32_t value) { Put(&value, 4); }
    void Float(float value) { Put(&value, 4); }
    const uint8_t* End() const { return at_; }

  private:
    void Put(const void* value, size_t size) {
        // Copying bytes lets a 4-byte value start at an offset that is not a multiple of 4.
        memcpy(at_, value, size);
        at_ += size;
    }
    uint8_t* at_;
};

// The calls add up to exactly the 90 bytes of the block, and their order is its layout. Adding,
// dropping or resizing a value shifts what follows and may run past the end.
void WriteReservedBlock(uint8_t block[90]) {
    BlockWriter w(block);
    w.Colour(0xF9F9, 0xF2F2, 0xD3D3);
    w.Int16(500);
    w.Float(30.0f);
    w.Float(80.0f);
    w.Float(3.0f);
    w.Colour(0xB0B0, 0x7C7C, 0x1E1E);
    w.Int16(600);
    w.Int32(0);
    w.Int32(1);
    w.Float(36.0f);
    w.Float(36.0f);
    w.Float(44.0f);
    w.Float(3.0f);
    w.Colour(0xB0B0, 0x7C7C, 0x1E1E);
    w.Int16(8);
    w.Float(2.0f);
    w.Float(3.0f);
    w.Colour(0xC7C7, 0x9B9B, 0x7070);
    w.Colour(0xEEEE, 0xD6D6, 0xA8A8);
    for (uint16_t value : {8, 0, 0, 0, 3}) {
        w.Int16(value);
    }
}

// Stores a choice as one set bit within a group of `count` bits. The whole group is cleared first,
// so the previous choice goes away and bits outside the group survive. Code 5064 counted from 5058
// has index 6 and sets bit firstBit + 6; a code outside the group leaves it empty. `count` must
// stay below 32 for the shift.
void SetFlagBit(DesignSettings* s, int firstBit, int count, int code, int firstCode) {
    const uint32_t mask = ((1u << count) - 1u) << firstBit;
    s->optionFlags &= ~mask;
    const int index = code - firstCode;
    if (index >= 0 && index < count) {
        s->optionFlags |= 1u << (firstBit + index);
    }
}

} // namespace

// The caller owns the record and gives it back through FreeViewSettings.
DesignSettings* CreateViewSettings() {
    auto* settings = AllocRecordOf<DesignSettings>("workshop DesignSettings");
    InitViewSettings(settings);
    return settings;
}

void FreeViewSettings(DesignSettings* settings) {
    FreeRecord(settings);
}

void InitViewSettings(DesignSettings* s) {
    if (!s) {
        return;
    }
    // Metric use is read once and picks the defaults; changing the global later does not alter a
    // record already filled.
    const bool metric = g_Workshop.UseMetricUnits;
    // The grids span 30 x 15 x 30 feet, or 50 x 25 x 50 decimetres: +-1080 or +-1800 points.
    const float half = metric ? 1800.0f : 1080.0f;
    const float gridSide = metric ? 50.0f : 30.0f;
    const float gridHeight = metric ? 25.0f : 15.0f;
    // Must come first: fields not named below rely on being zero.
    memset(s, 0, sizeof *s);
    s->duplicateOffsetX = 1.0f;
    s->duplicateOffsetY = -1.0f;
    s->duplicateCount = 1;
    // The positive X edge and the negative Z edge, the same places PlaceGridsAtEdges computes.
    s->gridPlanePosition[0] = half;
    s->gridPlanePosition[1] = 0.0f;
    s->gridPlanePosition[2] = -half;
    s->drawingPlane = kFloorPlane;
    s->floorGridUsed = 1;
    s->reserved27 = 1;
    s->gridVisible = 1;
    s->snapToGrid = 1;
    s->gridlineSpacingH = 1.0f;
    s->gridlineSpacingV = 1.0f;
    s->snapSpacingH = 1.0f / 12.0f;
    s->snapSpacingV = 1.0f / 12.0f;
    s->scrollStep = 40;
    s->nudgeDistance = 0.25f;
    s->penSetting = 6;
    s->penStyle = 1;
    s->reserved58 = 10;
    s->planExtents[0] = -half;
    s->planExtents[1] = -half;
    s->planExtents[2] = half;
    s->planExtents[3] = half;
    const int16_t reserved76[6] = {19, 1, 1, 1, 1, 3};
    memcpy(s->reserved76, reserved76, sizeof reserved76);
    s->legacyGridWidth = gridSide;
    s->legacyGridDepth = gridSide;
    s->choiceA = kChoiceAFirst;
    s->choiceB = kChoiceBNone;
    s->reserved108 = 4.0f;
    s->solidSetting = 8;
    s->fillColour = {0x0000, 0x4040, 0x8888};
    s->wireframeColour = {0x0000, 0x4040, 0x8888};
    s->backgroundColour = {0xFFFF, 0xFFFF, 0xFFFF};
    s->displayPrecision = metric ? kPrecisionTwoDecimals : kPrecisionFeetInches;
    s->reserved140 = 24;
    s->repaintOnColourChange = 1;
    // Real inches per drawing inch: 12 lets a drawing inch stand for a foot, 3.937 for a
    // decimetre.
    s->scaleRatio = metric ? 3.937f : 12.0f;
    s->scaleUnitA = kUnitInches;
    s->displayUnit = metric ? kUnitDecimetres : kUnitFeet;
    s->scaleValueA = 1.0f;
    s->scaleValueB = 1.0f;
    s->curveSmoothness2D = 6;
    s->multigonSides = 6;
    s->snapPercentage = 50;
    s->reserved168 = 5;
    s->curveTension = 8;
    s->zoom = metric ? 0.25f : 1.0f;
    s->reserved176 = 100;
    // The flag word starts as bit 19 and takes the bits of the choices made so far.
    s->optionFlags = kCreatedFlagBit;
    // These three derive bits from choiceA, displayPrecision and choiceB, so they come after those
    // fields are set and after the assignment to optionFlags, which would wipe the bits.
    ResetDesignFlagBits(s);
    SyncPrecisionFlags(s);
    SyncSettingsChoiceFlags(s);
    s->titleMode = kTitleFilePath;
    // Copies the colours, the pen fields, both choices and two option bits, so it has to follow
    // them.
    InitSharedAttributes(s, &s->attributeSet);
    s->renderStyle = 6;
    s->reserved236 = 9;
    s->reserved238[0] = 5.0f;
    s->reserved238[1] = 4.0f;
    WriteReservedBlock(s->reserved246);
    s->viewMode = 2;
    s->reserved338 = 1;
    s->solidSettingA = 52.0f;
    s->solidSettingB = 5.0f;
    s->reserved352 = 1.0f;
    s->lightAngleA = 90.0f;
    s->lightAngleB = 90.0f;
    s->lightDirection = 14;
    s->lightBrightness = 1.5f;
    s->cameraAngleA = 20.0f;
    s->cameraAngleB = 330.0f;
    s->reserved384[0] = 5;
    s->reserved384[1] = 6;
    SetDefaultColorScheme(s, 0, true);
    s->reserved676 = 4;
    s->dispatcherOption = 1;
    s->selectionSensitivity = 5;
    s->gridColour = {0xCFCF, 0xD3D3, 0xE0E0};
    s->newObjectColour = {0x0000, 0x4040, 0x8888};
    s->trensaBackground = {0xF4F4, 0xF4F4, 0xFFFF};
    s->trensaForeground = {0xFFFF, 0x0000, 0x0000};
    s->pointHandleColour = {0x0000, 0x4040, 0x9090};
    s->finalQuality = 8;
    s->viewSetting3DB = 128;
    s->constrainToGrid = 1;
    s->reserved726 = 1100;
    s->reserved728 = 1;
    s->reserved730 = kMetricCentimetres;
    s->gridWidth = gridSide;
    s->gridHeight = gridHeight;
    s->gridDepth = gridSide;
    // In the order minY, minX, minZ, maxY, maxX, maxZ. The grid height is half the side, so the
    // full height equals `half` and the vertical range is -half to 0.
    const float bounds[6] = {-half, -half, -half, 0.0f, half, half};
    memcpy(s->workspaceBounds, bounds, sizeof bounds);
    s->nudgeDistance1 = 1.0f / 12.0f;
    s->nudgeDistance2 = 0.25f;
    s->nudgeDistance3 = 0.5f;
    s->activeNudge = 1;
    const float traceSizes[6] = {gridSide, gridSide, gridSide, gridHeight, gridSide, gridHeight};
    memcpy(s->traceImageSize, traceSizes, sizeof traceSizes);
    s->autoResetTools = 1;
    s->pointHandles = 1;
    s->rotationElevation = 4.0f;
    s->curveQuality3D = 5;
    s->profileObjectColour = {0xB3B3, 0xB7B7, 0x8E8E};
    // Recomputes the ratio from the scale values and units set above: one foot over one inch is 12
    // / 1 = 12.
    UpdateScaleRatio(s);
    InitPropertyMask(s);
}

void SetDefaultColorScheme(DesignSettings* settings, int index, bool all) {
    if (!settings) {
        return;
    }
    // With `all` set the index is ignored; otherwise an index outside the palette changes nothing.
    if (all) {
        memcpy(settings->colourPalette, kDefaultPalette, sizeof kDefaultPalette);
    } else if (index >= 0 && index < kPaletteColours) {
        settings->colourPalette[index] = kDefaultPalette[index];
    }
}

void ComputeWorkspaceBounds(DesignSettings* s) {
    if (!s) {
        return;
    }
    // Absolute values keep minimum below maximum for a negative grid size. Zoom is left out, so
    // the box does not depend on the print scale.
    const float w = std::fabs(PlanUnitsToDisplay(s->gridWidth, s, false));
    const float h = std::fabs(PlanUnitsToDisplay(s->gridHeight, s, false));
    const float d = std::fabs(PlanUnitsToDisplay(s->gridDepth, s, false));
    float* b = s->workspaceBounds;
    // A grid of 30 x 15 x 30 feet at ratio 12 gives h = 1080 and w / 2 = d / 2 = 1080.
    b[0] = -h;
    b[1] = -w / 2.0f;
    b[2] = -d / 2.0f;
    b[3] = 0.0f;
    b[4] = w / 2.0f;
    b[5] = d / 2.0f;
    auto clamp = [](float v, float low, float high) { return v < low ? low : (v > high ? high : v); };
    // The position is stored X, Y, Z but the box Y, X, Z, which is why entry 0 is held between
    // b[1] and b[4] and entry 1 between b[0] and b[3]. A grid plane left outside a shrunken box
    // moves to its nearest edge.
    s->gridPlanePosition[0] = clamp(s->gridPlanePosition[0], b[1], b[4]);
    s->gridPlanePosition[1] = clamp(s->gridPlanePosition[1], b[0], b[3]);
    s->gridPlanePosition[2] = clamp(s->gridPlanePosition[2], b[2], b[5]);
}

// The vertical position, entry 1, is left as it is. The scale ratio must be up to date before the
// call.
void PlaceGridsAtEdges(DesignSettings* s) {
    if (!s) {
        return;
    }
    s->gridPlanePosition[0] = PlanUnitsToDisplay(std::fabs(s->gridWidth) / 2.0f, s, false);
    s->gridPlanePosition[2] = PlanUnitsToDisplay(-std::fabs(s->gridDepth) / 2.0f, s, false);
}

void UpdateScaleRatio(DesignSettings* s) {
    if (!s) {
        return;
    }
    const float first = UnitToInches(s->scaleValueA, s->scaleUnitA);
    const float second = UnitToInches(s->scaleValueB, s->displayUnit);
    // A zero first length would mean dividing by zero, so the old ratio stays.
    if (first != 0.0f) {
        s->scaleRatio = std::fabs(second / first);
    }
}

// To be called after a change of choiceA; its seven codes 5086..5092 take one bit each.
void ResetDesignFlagBits(DesignSettings* s) {
    if (s) {
        SetFlagBit(s, kChoiceAFirstBit, kChoiceALast - kChoiceAFirst + 1, s->choiceA, kChoiceAFirst);
    }
}

void SyncPrecisionFlags(DesignSettings* s) {
    if (s) {
        SetFlagBit(s, kPrecisionFirstBit, kPrecisionFeetInches - kPrecisionWhole + 1, s->displayPrecision,
                   kPrecisionWhole);
    }
}

// Three codes share this group; 5053 clears it.
void SyncSettingsChoiceFlags(DesignSettings* s) {
    if (s) {
        SetFlagBit(s, kChoiceBFirstBit, kChoiceBLast - kChoiceBFirst + 1, s->choiceB, kChoiceBFirst);
    }
}

void InitSharedAttributes(const DesignSettings* s, AttributeSet* set) {
    if (!s || !set) {
        return;
    }
    // `set` may be the attribute set inside `s` itself, as in InitViewSettings: the values read
    // below come from other fields, so clearing it first loses nothing.
    memset(set, 0, sizeof *set);
    set->first = 1;
    set->translucencyApplies = 1;
    set->translucency = kOpaque;
    set->lineColourApplies = 1;
    set->lineColour = s->wireframeColour;
    set->lineWidthApplies = 1;
    set->lineWidth = s->penStyle;
    set->fillColourApplies = 1;
    set->fillColour = s->fillColour;
    set->lineStyleApplies = 1;
    set->lineStyle = static_cast<uint16_t>(s->penSetting);
    // Bits 7 and 8 are taken from the flag word as it stands, so it must be current before this
    // call.
    const int16_t more[5] = {int16_t((s->optionFlags >> 7) & 1), int16_t((s->optionFlags >> 8) & 1), s->choiceA,
                             s->choiceB, 0};
    for (int i = 0; i < 5; i++) {
        set->more[i].applies = 1;
        set->more[i].value = more[i];
    }
}

float PlanUnitsToDisplay(float value, const DesignSettings* s, bool applyZoom) {
    if (!s) {
        return value;
    }
    // Real length to inches, down to drawing inches by the ratio, then to display units: 15 feet
    // at ratio 12 are 180 inches, 15 drawing inches and 1080 points.
    const float display = UnitToInches(value, s->displayUnit) / s->scaleRatio * kDisplayUnitsPerDrawingInch;
    return applyZoom ? ScaleFloatByPrintScale(display) : display;
}

float DisplayUnitsToPlan(float value, const DesignSettings* s, bool applyZoom) {
    if (!s) {
        return value;
    }
    // The same steps backwards; without zoom this undoes PlanUnitsToDisplay apart from rounding.
    const float plan = InchesToUnit(value / kDisplayUnitsPerDrawingInch * s->scaleRatio, s->displayUnit);
    return applyZoom ? ScaleFloatByPrintScale(plan) : plan;
}

void WriteColourTable(const DesignSettings* s) {
    for (int i = 0; i < kPaletteColours; i++) {
        // Null settings still write a full table of zeros, so the data that follows keeps its
        // place in the stream.
        const uint32_t c = s ? s->colourPalette[i] : 0;
        // Red sits in the low byte, then green, then blue; each goes out as a 16-bit value.
        StreamWriteInt16(c & 0xFF);
        StreamWriteInt16((c >> 8) & 0xFF);
        StreamWriteInt16((c >> 16) & 0xFF);
    }
}

void ReadColourTable(DesignSettings* s) {
    for (int i = 0; i < kPaletteColours; i++) {
        // The three values are read even when `s` is null, so the stream moves past the table
        // either way.
        const int16_t red = ReadInt16Value();
        const int16_t green = ReadInt16Value();
        const int16_t blue = ReadInt16Value();
        // Tested after the whole triple, so a colour cut short by the end of the data keeps its
        // previous value instead of a partial one.
        if (s && !g_Stream.EndOfData) {
            // Masking keeps the low byte and stops a negative 16-bit value from spreading its sign
            // into the other channels.
            s->colourPalette[i] = uint32_t(red & 0xFF) | uint32_t(green & 0xFF) << 8 | uint32_t(blue & 0xFF) << 16;
        }
    }
}

} // namespace workshop
