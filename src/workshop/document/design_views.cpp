// Bringing the design's windows up to date after its content was replaced.
#include "workshop/document/design_views.h"

#include "workshop/app/workshop_state.h"
#include "workshop/document/document_window.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/frame/frame_window.h"
#include "workshop/model/document.h"
#include "workshop/model/operations.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

// Brings the windows in line with the current design: DesignReplaced has the meshes and the view
// redone, ApplyBackgroundColour hands the background colour to the design window and the render
// window.
void DesignReplaced() {
    if (!CurrentDocument) {
        return;
    }
    MeshesStale = true;
    InvalidateDesignView();
}

void ApplyBackgroundColour(const DesignSettings* s) {
    // Red fills the low 16 bits and green the high ones: red 0xFFFF with green 0x8000 gives
    // 0x8000FFFF.
    const uint32_t redGreen = s->backgroundColour.Red | static_cast<uint32_t>(s->backgroundColour.Green) << 16;
    SetWindowBackgroundColor(ActiveDesignWindow(), redGreen, s->backgroundColour.Blue);
    SetWindowBackgroundColor(g_Workshop.renderWindow, redGreen, s->backgroundColour.Blue);
    if (s->repaintOnColourChange && g_Workshop.toolbarWindow) {
        InvalidateRect(g_Workshop.toolbarWindow, nullptr, TRUE);
    }
    RepaintFrameChild(kBottomStripId);
}

} // namespace workshop
