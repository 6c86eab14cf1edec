// Program-wide measurement defaults that new designs take their units and formats from, kept in
// the [MeasurementEngine] section of QNPREFS.INI in the user's documents folder.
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

// The start values: imperial when the user's locale measures in U.S. units, two angle decimals,
// sixteenths in feet and inches with fractions, metres.
MeasurementDefaults InitialMeasurementDefaults();

// Reads the defaults at start-up: the start values, each replaced by its key of the preferences
// file when present. Nothing (the defaults stay) while the documents folder is not known.
void LoadMeasurementSettings();

// Writes the five keys of the defaults ("%d" each). Nothing while the documents folder is not
// known; write failures are not reported.
void SaveMeasurementSettings();

