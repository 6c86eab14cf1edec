// Turning a window point of the plan view into a snapped plan point.
#include <cmath>

#include "core/app_state.h"
#include "core/command_walkers.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "core/extents.h"
#include "core/needs_selection.h"
#include "core/object_commands.h"
#include "core/object_transforms.h"
#include "core/plan_units.h"
#include "core/plan_zoom.h"
#include "core/view_projection.h"

void SnapCursorToPlan(int32_t windowX, int32_t windowY, float* x, float* height, float* y, uint8_t interactive,
                      HitRecord* pick, uint8_t unscale) {
    (void)interactive;
    (void)pick;
    const DesignSettings* settings = CurrentDesignSettings();
    if (!x || !height || !y || !settings) {
        return;
    }
    // The window point through the inverse of the view's projection; no grid, angle or object
    // snapping is applied yet.
    const ViewProjection& v = g_ViewProjection;
    const float zoom = settings->PlanZoom != 0.0f ? settings->PlanZoom : 1.0f;
    float px = (float)windowX / zoom, ph = (float)windowY / zoom, py = 0.0f;
    ViewToWorld(&px, &ph, &py, v.CosPitch, v.SinPitch, v.CosYaw, v.SinYaw, v.EyeX, v.EyeHeight, v.EyeY);
    if (unscale) {
        px = UnscaleFloatByPrintScale(px);
        ph = UnscaleFloatByPrintScale(ph);
        py = UnscaleFloatByPrintScale(py);
    }
    *x = px;
    *height = ph;
    *y = py;
}
