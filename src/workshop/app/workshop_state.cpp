// The workshop's application-wide state and its start values.
#include "workshop/app/workshop_state.h"

#include <cstring>

#include "workshop/settings/settings_record.h"

namespace workshop {

WorkshopState g_Workshop = {};

void ResetWorkshopState() {
    g_Workshop = WorkshopState{};
    g_Workshop.HostVersion = kNewestHostVersion;
    g_Workshop.ObjectFileVersion = kNewestObjectVersion;
    strcpy(g_Workshop.sharedPrefsSuffix, "\\QNPREFS.INI");
    g_Workshop.metricDisplayUnit = kMetricCentimetres;
    g_Workshop.elevationIncrement = 1100;
    g_Workshop.viewToolbarVisible = true;
    g_Workshop.use3DTools = true;
    g_Workshop.sidePanePage = 4;
    g_Workshop.materialsSubPage = 2;
    g_Workshop.texturesSubPage = 1;
    g_Workshop.sizeFrom[0] = 1;
    g_Workshop.sizeFrom[1] = 2;
    g_Workshop.sizeFrom[2] = 1;
    g_Workshop.libraryCategory = 2;
    g_Workshop.materialApplyMode = 5465;
}

namespace {

// The state has its start values before anything runs.
struct StartValues {
    StartValues() { ResetWorkshopState(); }
} g_StartValues;

} // namespace

} // namespace workshop
