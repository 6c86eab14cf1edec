// The three kinds of length of a design and the conversions between them:
// - plan units: real lengths in the design's length unit (DisplayUnit, inches by default);
// - display units: plan coordinates, 72 per drawing inch at the drawing scale ScaleRatio (real
//   inches per drawing inch, 36 by default, so that a real inch is 2 display units);
// - screen units: 16-bit window coordinates of the plan view, display units times PlanZoom.
// Also the design's scale ratio, lot-size bounds and the length texts by display precision.
#pragma once
#include <cstdint>

#include "core/ids/command_ids.h"

struct DesignSettings;

// Unit codes of DisplayUnit, ScaleUnitFrom and the scale dialog's lists.
enum UnitCode : int16_t {
    kUnitInches = 1,
    kUnitFeet = 2,
    kUnitYards = 3,
    kUnitMiles = 4,
    kUnitMillimetres = 5,
    kUnitCentimetres = 6,
    kUnitDecimetres = 7,
    kUnitMetres = 8,
};

// Display precision codes of DisplayPrecision: the precision commands' ids.
constexpr int16_t kPrecisionNoDecimals = IDM_PRECISION_NO_DECIMALS;
constexpr int16_t kPrecisionOneDecimal = IDM_PRECISION_ONE_DECIMAL;
constexpr int16_t kPrecisionWithUnit = IDM_PRECISION_TWO_DECIMALS_WITH_UNIT;
constexpr int16_t kPrecisionThreeDecimals = IDM_PRECISION_THREE_DECIMALS;
constexpr int16_t kPrecisionFourDecimals = IDM_PRECISION_FOUR_DECIMALS;
constexpr int16_t kPrecisionWholeInches = IDM_PRECISION_WHOLE_INCHES;
constexpr int16_t kPrecisionFeetInches = IDM_PRECISION_FEET_INCHES;

constexpr float kDisplayUnitsPerDrawingInch = 72.0f;

float InchesToPoints(float value);
float MillimetresToInches(float value);
float CentimetresToInches(float value);
float DecimetresToInches(float value);
float MetresToInches(float value);
float FeetToInches(float value);
float YardsToInches(float value);
float MilesToInches(float value);
float InchesToMillimetres(float value);
float InchesToCentimetres(float value);
float InchesToDecimetres(float value);
float InchesToMetres(float value);
float InchesToFeet(float value);
float InchesToYards(float value);
float InchesToMiles(float value);

// A value in the unit `code` in inches, and back; any other code leaves the value unchanged.
float UnitToInches(float value, int16_t code);
float InchesToUnit(float value, int16_t code);

// By the settings' DisplayUnit / ScaleUnitFrom; the value unchanged for null settings.
float ConvertDisplayUnitsToInches(float value, const DesignSettings* settings);
float ConvertInchesToDisplayUnits(float value, const DesignSettings* settings);
float ConvertScaleUnitsToInches(float value, const DesignSettings* settings);

// A plan-unit length in display units, times the plan zoom with `applyZoom`; and back (the way
// back multiplies by the zoom too). The value unchanged for null settings.
float PlanUnitsToDisplay(float value, const DesignSettings* settings, bool applyZoom);
float DisplayUnitsToPlan(float value, const DesignSettings* settings, bool applyZoom);

// ScaleRatio := |second / first| of the scale dialog's two values in inches; left as it is when
// the first value is 0. Nothing for null settings.
void UpdateScaleRatio(DesignSettings* settings);

// The design area from the lot size (feet, or metres with LotSizeUnit 2): the bounds span the
// lot's width and depth in inches either side of the origin, and the plan origin is kept inside.
void SetDesignBoundsFromLotSize(DesignSettings* settings);

// Scales every object of every floor of the current design, with its children, by old / new about
// the design's plan origin, and leaves them all selected. Nothing without a current design.
void RescaleDesign(float oldRatio, float newRatio);

// A length (in display units of the scale dialog) as text by the settings' DisplayPrecision:
// 5058..5062 with 0..4 decimals (5060 with the unit), 5063 whole inches, 5064 feet and inches.
// Without `fineCodes` 5063 and 5064 format as 5060. `buffer` holds 256 bytes.
void FormatLengthByPrecision(float length, char* buffer, const DesignSettings* settings, bool fineCodes);

// When the design's snap to grid is on, rounds x and y (never height) to the nearest multiple of
// the snap grid spacing (half-way goes down); true when it rounded. False, changing nothing,
// without settings, with snapping off or when a spacing converts to 0.
bool RoundToGrid(const DesignSettings* settings, float* x, float* height, float* y);

// The same rounding whatever the snap switch says (the alignment commands use it).
bool RoundToGridSpacing(const DesignSettings* settings, float* x, float* height, float* y);
