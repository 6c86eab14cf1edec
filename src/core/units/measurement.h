// The measurement engine: lengths (inches), angles (degrees) and roof pitches (rise per 12) as
// the texts that dimensions, labels, readouts and dialog fields show, in the current design's
// unit system and formats, and the rounding to the design's imperial precision.
//
// Every function reads the current design's settings afresh, allocates nothing and does nothing
// (writes nothing) when its buffer or pointer is null or no design with settings is current.
// Text buffers are the caller's and must hold kMeasureTextSize bytes.
#pragma once
#include <cstdint>

constexpr int kMeasureTextSize = 256;

// Bits of ImperialFormat.
constexpr int16_t kImperialWholeInches = 0x01;
constexpr int16_t kImperialHalves = 0x02;
constexpr int16_t kImperialQuarters = 0x04;
constexpr int16_t kImperialEighths = 0x08;
constexpr int16_t kImperialSixteenths = 0x10;
constexpr int16_t kImperialFeetInches = 0x20;
constexpr int16_t kImperialFractions = 0x40;

// Bits of MetricFormat (anything without the first two means millimetres).
constexpr int16_t kMetricMetres = 0x01;
constexpr int16_t kMetricCentimetres = 0x02;
constexpr int16_t kMetricMillimetres = 0x04;

// Imperial format code 0..17 of the current design (17 without one): 0 feet-inches whole,
// 1-4 feet-inches with halves..sixteenths, 5 inches whole, 6-9 inches with fractions,
// 10-13 feet-inches decimal, 14-17 inches decimal.
int16_t GetImperialFormatCode();
// Metric format code of the current design: 0 metres, 1 centimetres, 2 millimetres (also
// without a design).
int16_t GetMetricFormatCode();

// The length in the design's units and format, with the locale's decimal separator:
// 100.3 gives 8'-4 5/16" (imperial, sixteenths) or 2.5476 m (metric, metres).
void FormatLength(float length, char* buffer);
// The length by an explicit imperial format code or metric format code (no separator rule).
void FormatImperialLength(float length, int16_t code, char* buffer);
void FormatMetricLength(float length, int16_t code, char* buffer);

// The angle with the design's AngleFormat decimals and the ordinal sign 0xBA: 30.12\xBA.
void FormatAngle(float angle, char* buffer);

// A roof rise without unit: imperial inches per 12 at the design's precision ("7 5/16"),
// metric the rise per 10 ("3.33"). Callers add "12" or "10" after it.
void FormatPitch(float risePer12, char* buffer);

// Rise per 12 of a roof angle in degrees (0 outside 0..89.3125), rounded to the imperial
// precision in imperial designs; works without a design too (then unrounded).
float PitchFromAngle(float angle);
// Roof angle in degrees of a rise per 12 (0 outside 0..1000).
float AngleFromPitch(float risePer12);

// Rounds in place to the design's imperial precision (whole inches, halves ... sixteenths),
// halves away from zero, whatever the unit system.
void RoundToImperialPrecision(float* length);

// Keeps *value inside [minimum, maximum]: imperial designs move a value outside onto the
// precision grid inside the range (a value inside is left alone), metric designs to the limit.
// Nothing when minimum >= maximum or maximum < 1.
void ClampToImperialStep(float* value, float minimum, float maximum);

// numerator / denominator for the denominators 1, 2, 4, 8 and 16; 0 for any other.
float FractionValue(long numerator, long denominator);

// Removes trailing zeros after a point, and the point when nothing follows it: "12.50" gives
// "12.5", "3.000" gives "3"; texts without a point are left alone.
void TrimTrailingZeros(char* text);

// When the user locale's decimal separator is not a point, every "." becomes ",".
void ApplyDecimalSeparator(char* text);
