// Unit conversions and the rounding of estimate quantities.
#include "estimator/estimator_units.h"

#include <cmath>
#include <cstdint>

#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// Whole quantities stay inside what a 32-bit count holds; a value outside (or not a number, from
// a damaged design) must not turn into undefined behaviour when its fraction is dropped.
constexpr float kQuantityLimit = 2147483520.0f;

float Clamped(float value) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? 0.0f : (value > 0 ? kQuantityLimit : -kQuantityLimit);
    }
    if (value > kQuantityLimit) {
        return kQuantityLimit;
    }
    if (value < -kQuantityLimit) {
        return -kQuantityLimit;
    }
    return value;
}

} // namespace

float SquareFeetToSquareMeters(float squareFeet) {
    return (float)((float)((float)(squareFeet * 144.0f) / 39.37f) / 39.37f);
}

float FeetToMeters(float feet) {
    return (float)((float)(feet * 12.0f) / 39.37f);
}

float SquareFeetToSquareYardsScaled(float squareFeet, float inches) {
    const float squareYards = (float)((float)(squareFeet * 144.0f) / 1296.0f);
    const float yards = (float)(inches / 36.0f);
    return squareYards * yards;
}

float ScaleByMetres(float squareMetres, float inches) {
    const float metres = (float)(inches / 39.37f);
    return squareMetres * metres;
}

float RoundQuantity(float value) {
    return (float)(int32_t)Clamped(value + 0.5f);
}

float CeilQuantity(float value) {
    return std::ceil(Clamped(value));
}

float TruncateQuantity(float value) {
    return (float)(int32_t)Clamped(value);
}

float LimitQuantity(double value) {
    if (std::isnan(value)) {
        return 0.0f;
    }
    if (value > kQuantityLimit) {
        return kQuantityLimit;
    }
    if (value < -kQuantityLimit) {
        return -kQuantityLimit;
    }
    return (float)value;
}

bool IsMetricDesign(const DesignSettings* settings) {
    return settings && settings->UnitSystem == kUnitSystemMetric;
}

float InchesToLineLength(float inches, const DesignSettings* settings) {
    return IsMetricDesign(settings) ? InchesToMetres(inches) : InchesToFeet(inches);
}

