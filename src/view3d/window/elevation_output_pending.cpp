// The elevation view's print and export stand in until the elevation view is built (see
// PENDING.md): no dialog shows.
#include "view3d/window/elevation_output.h"

void ShowPrintElevationDialog() {}

void ShowExportElevationDialog() {}
