// The program-wide measurement defaults and their section of the preferences file.
#include "core/units/measurement_defaults.h"

#include <windows.h>

#include <cstdio>

#include "core/app/app_state.h"

namespace {

// Keeps one process-wide set of measurement defaults in g_MeasurementDefaults. The set is filled
// from the user's locale and fixed values during static initialisation, then replaced on load and
// written out on save through the Windows profile functions. Loading and saving build the same
// path from g_App.documentsFolder, so that folder has to be set before either has an effect.
const char kSection[] = "MeasurementEngine";
const char kPreferencesFile[] = "QNPREFS.INI";

bool LocaleMeasuresInUsUnits() {
    char measure[4] = "";
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, measure, sizeof measure);
    return measure[0] == '1';
}

// The caller's current value is passed as the default, so a missing key or file returns it
// unchanged. The result is cut to 16 bits: a stored 65537 reads as 1.
int16_t ReadKey(const char* key, int16_t current, const char* path) {
    return (int16_t)GetPrivateProfileIntA(kSection, key, current, path);
}

void WriteKey(const char* key, int value, const char* path) {
    char text[16];
    snprintf(text, sizeof text, "%d", value);
    WritePrivateProfileStringA(kSection, key, text, path);
}

// "<documents folder>\\QNPREFS.INI"; false while the documents folder is not known.
bool PreferencesFilePath(char* path, size_t size) {
    if (!g_App.documentsFolder || !g_App.documentsFolder[0]) {
        return false;
    }
    int written = snprintf(path, size, "%s\\%s", g_App.documentsFolder, kPreferencesFile);
    // snprintf returns the length it needed, so a result of size or more means the path was cut,
    // and it is refused rather than used.
    return written > 0 && (size_t)written < size;
}

} // namespace

MeasurementDefaults InitialMeasurementDefaults() {
    MeasurementDefaults defaults = {};
    defaults.DefaultToImperial = LocaleMeasuresInUsUnits();
    defaults.ForceNewPlanDefaults = 0;
    defaults.AngleFormat = 2;
    defaults.ImperialFormat = 0x70;
    defaults.MetricFormat = 1;
    return defaults;
}

// Runs before main, so the defaults are usable even if no preferences are ever loaded. Dynamic
// initialisers in other source files must not read it, because their order relative to this one is
// not fixed.
MeasurementDefaults g_MeasurementDefaults = InitialMeasurementDefaults();

void LoadMeasurementSettings() {
    char path[MAX_PATH];
    if (!PreferencesFilePath(path, sizeof path)) {
        return;
    }
    MeasurementDefaults& d = g_MeasurementDefaults;
    // Resetting first makes the start values the fallback for each key below, so a second load
    // does not keep an earlier value whose key is gone.
    d = InitialMeasurementDefaults();
    // Comparing with 0 before storing matters because the field has 8 bits: a stored 256 becomes 1
    // here, while a plain assignment would cut it to 0.
    d.DefaultToImperial = ReadKey("DefaultToImperial", d.DefaultToImperial, path) != 0;
    d.ForceNewPlanDefaults = ReadKey("ForceNewPlanDefaults", d.ForceNewPlanDefaults, path) != 0;
    d.AngleFormat = ReadKey("AngleFormat", d.AngleFormat, path);
    d.ImperialFormat = ReadKey("ImperialFormat", d.ImperialFormat, path);
    d.MetricFormat = ReadKey("MetricFormat", d.MetricFormat, path);
}

void SaveMeasurementSettings() {
    char path[MAX_PATH];
    if (!PreferencesFilePath(path, sizeof path)) {
        return;
    }
    const MeasurementDefaults& d = g_MeasurementDefaults;
    WriteKey("DefaultToImperial", d.DefaultToImperial ? 1 : 0, path);
    WriteKey("ForceNewPlanDefaults", d.ForceNewPlanDefaults ? 1 : 0, path);
    WriteKey("AngleFormat", d.AngleFormat, path);
    WriteKey("ImperialFormat", d.ImperialFormat, path);
    WriteKey("MetricFormat", d.MetricFormat, path);
}
