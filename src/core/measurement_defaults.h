// Program-wide measurement defaults that new designs take their units and formats from.
#pragma once
#include <cstdint>

struct MeasurementDefaults {
    uint8_t DefaultToImperial;     // new designs are imperial (UnitSystem 3) rather than metric (4)
    uint8_t ForceNewPlanDefaults;  // opened designs take the new-plan units and formats
    int16_t AngleFormat;           // decimals of angles
    int16_t ImperialFormat;        // imperial format bits
    int16_t MetricFormat;          // metric format bits
};

extern MeasurementDefaults g_MeasurementDefaults;

// The start values: imperial when the user's locale measures in U.S. units.
MeasurementDefaults InitialMeasurementDefaults();
