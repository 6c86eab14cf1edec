// The preference file stands in: a new design keeps its defaults, and metric runs get the metric
// corrections that a missing file gives.
#include "workshop/files/preferences.h"

#include "workshop/app/workshop_state.h"
#include "workshop/model/document.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

bool LoadPreferences() {
    DesignSettings* s = CurrentSettings();
    if (!s || !g_Workshop.WorkshopDataFolder) {
        return false;
    }
    if (g_Workshop.UseMetricUnits) {
        if (s->displayPrecision == kPrecisionDecimalInches || s->displayPrecision == kPrecisionFeetInches) {
            s->displayPrecision = kPrecisionTwoDecimals;
        }
        if (g_Workshop.elevationIncrement == 1100 || g_Workshop.elevationIncrement == 1101) {
            g_Workshop.elevationIncrement = 1102;
        }
        s->displayUnit = 7;
    }
    return false;
}

void SavePreferences() {}

} // namespace workshop
