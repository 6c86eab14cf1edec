// The working-elevation marker of the elevation pane, in its least form: the pane shows no marker
// yet, so placing it does nothing.
#include "core/needs_selection.h"

void ShowElevationMarker(const SharedElevation*) {
}
