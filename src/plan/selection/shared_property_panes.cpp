// The hand-over of the selection's shared properties to the panes that show them.
#include "plan/selection/shared_property_panes.h"

#include <windows.h>

#include "core/app/app_state.h"
#include "core/needs/needs_elevation_view.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"

// Hands the selection's shared properties to the panes: the record serves as a null test before
// the pattern pane is repainted within the call, while the elevation record is passed on to place
// the arrow.
void RedrawPatternPane(const SharedAttributes* record) {
    const Document* doc = g_App.currentDocument;
    HWND pane = PatternPaneWindow();
    if (!record || !doc || !doc->settings || !pane) {
        return;
    }
    RedrawWindow(pane, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void ShowElevationMarker(const SharedElevation* record) {
    if (!record || !g_App.currentDocument) {
        return;
    }
    PositionElevationArrow(record);
}
