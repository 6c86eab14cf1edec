// Bringing the design's windows up to date after its content was replaced.
#include "workshop/document/design_views.h"

#include "workshop/draw2d/wire_frame.h"
#include "workshop/model/document.h"
#include "workshop/model/operations.h"

namespace workshop {

void DesignReplaced() {
    if (!CurrentDocument) {
        return;
    }
    MeshesStale = true;
    InvalidateDesignView();
}

} // namespace workshop
