// Start values of the program-wide measurement defaults.
#include "core/measurement_defaults.h"

#include <windows.h>

MeasurementDefaults InitialMeasurementDefaults() {
    MeasurementDefaults defaults = {};
    char measure[4] = "";
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, measure, sizeof measure);
    // The locale answers "1" for U.S. measure and "0" for metric; a failed call leaves the buffer
    // empty, so the comparison gives 0 and new designs start metric.
    defaults.DefaultToImperial = measure[0] == '1';
    defaults.ForceNewPlanDefaults = 0;
    defaults.AngleFormat = 2;
    defaults.ImperialFormat = 0x70;
    defaults.MetricFormat = 1;
    return defaults;
}

MeasurementDefaults g_MeasurementDefaults = InitialMeasurementDefaults();
