// The elevation view's picture printed and exported, in place of the 3D view's while the
// elevation view is shown.
#pragma once

// The modal print (PRINT_3D_ELEV) and export (EXPORT_3D_ELEV) dialogs of the elevation view; each
// marks the elevation picture stale and repaints the 3D window afterwards.
void ShowPrintElevationDialog();
void ShowExportElevationDialog();
