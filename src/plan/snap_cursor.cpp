// Turning a window point of the plan view into a snapped plan point, rounding to the grid, and
// aligning the selection to the grid.
#include <cmath>

#include "core/app_state.h"
#include "core/command_walkers.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "core/extents.h"
#include "core/object_commands.h"
#include "core/needs_selection.h"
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
    // The window point through the inverse of the view's projection, still in zoomed units until
    // `unscale` takes the zoom out; no grid, angle or object snapping is applied yet.
    const ViewProjection& v = g_ViewProjection;
    float px = (float)windowX, ph = (float)windowY, py = 0.0f;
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

bool RoundToGrid(const DesignSettings* settings, float* x, float* height, float* y) {
    return settings && settings->SnapToGrid && RoundToGridSpacing(settings, x, height, y);
}

bool RoundToGridSpacing(const DesignSettings* settings, float* x, float* height, float* y) {
    (void)height;
    if (!settings || !x || !y) {
        return false;
    }
    const float spacingX = PlanUnitsToDisplay(settings->SnapGridX, settings, false);
    const float spacingY = PlanUnitsToDisplay(settings->SnapGridZ, settings, false);
    if (spacingX == 0.0f || spacingY == 0.0f) {
        return false;
    }
    // The nearer grid line; a value exactly half-way goes down.
    auto round = [](float value, float spacing) {
        const float lower = spacing * std::floor(value / spacing);
        return value - lower > lower + spacing - value ? lower + spacing : lower;
    };
    *x = round(*x, spacingX);
    *y = round(*y, spacingY);
    return true;
}

void AlignSelection(int command) {
    Document* doc = g_App.currentDocument;
    DesignSettings* settings = doc ? doc->settings : nullptr;
    if (!settings) {
        return;
    }
    // Extent order: lowest height, least x, least y, highest height, greatest x, greatest y. Plan y
    // grows downwards, so the top is the least y.
    float extent[6];
    SetEmptyExtentBox(extent);
    ExtendExtentsByFloors(doc->firstLayer, 1, extent, 1);
    const float minX = extent[1], minY = extent[2], maxX = extent[4], maxY = extent[5];
    float x = minX, y = minY;
    switch (command) {
    case 5141:
        x = maxX;
        break;
    case 5142:
        x = maxX;
        y = maxY;
        break;
    case 5143:
        y = maxY;
        break;
    case 5447:
        x = minX + (maxX - minX) / 2.0f;
        y = minY + (maxY - minY) / 2.0f;
        break;
    default:
        break;
    }
    // The selection goes onto the grid also while grid snapping is off.
    float roundedX = x, height = 0.0f, roundedY = y;
    RoundToGridSpacing(settings, &roundedX, &height, &roundedY);
    TransformRecord move = {};
    move.delta[0] = roundedX - x;
    move.delta[2] = roundedY - y;
    move.factors[0] = move.factors[1] = move.factors[2] = 1.0f;
    ApplyObjectCommandToAllFloors(doc->firstLayer, 1, kMoveCommand, &move);
}
