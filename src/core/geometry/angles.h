// The angle constants: pi, the factors between degrees and radians, and the quarter turn, each
// once in double and once in single precision. A float constant is the double value rounded to
// float, so code that keeps its angles in float gets the same results as with its own constant.
#pragma once

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kDegreesPerRadian = 57.29577951308232;

constexpr float kPiF = 3.14159265f;
constexpr float kQuarterTurnF = 1.57079633f;
constexpr float kRadiansPerDegreeF = 0.017453292f;
constexpr float kDegreesPerRadianF = 57.2957795f;
