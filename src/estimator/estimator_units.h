// The unit conversions of estimate quantities: areas, volumes from an area and a thickness, and
// lengths between imperial and metric. All single precision, each factor rounded as it is formed.
#pragma once

// Square metres per square foot as the estimate divides by it.
constexpr double kSquareFeetPerSquareMetre = 10.76391044943201;

// Square feet to square metres: x * 144 / 39.37 / 39.37.
float SquareFeetToSquareMeters(float squareFeet);

// Feet to metres: x * 12 / 39.37.
float FeetToMeters(float feet);

// Cubic yards of an area in square feet times a thickness in inches: (a * 144 / 1296) * (b / 36).
float SquareFeetToSquareYardsScaled(float squareFeet, float inches);

// Cubic metres of an area in square metres times a thickness in inches: a * (b / 39.37).
float ScaleByMetres(float squareMetres, float inches);

// A quantity rounded to the nearest whole number the way the estimate rounds: plus 0.5, the
// fraction dropped (toward zero). Values that are not finite or beyond 32 bits give 0 or the limit.
float RoundQuantity(float value);

// A quantity rounded up to a whole number; not-finite values give 0.
float CeilQuantity(float value);

// The fraction dropped toward zero, held inside 32 bits (not-finite values give 0).
float TruncateQuantity(float value);

// A quantity kept as it is but held inside what the whole quantities hold (not a number gives 0):
// a product of huge measures must not reach a sheet as infinity.
float LimitQuantity(double value);

struct DesignSettings;

// A design is metric when its unit system is 4; any other value is imperial.
bool IsMetricDesign(const DesignSettings* settings);

// A length in inches as the design's estimate lines count lengths: metres in a metric design, feet
// otherwise.
float InchesToLineLength(float inches, const DesignSettings* settings);

