// Plan zoom: scaling by PlanZoom and the zoom limits.
#include "core/view/plan_zoom.h"

#include <cmath>

#include "core/app/app_state.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"

namespace {

// Screen coordinates are 16-bit: the design bounds may span at most this many screen units.
constexpr float kMaxScreenSpan = 32000.0f;

const DesignSettings* CurrentSettings() {
    const Document* document = g_App.currentDocument;
    return document ? document->settings : nullptr;
}

// The zoom to scale by, or 0 when nothing is to be scaled.
float CurrentZoom() {
    const DesignSettings* settings = CurrentSettings();
    if (!settings || settings->PlanZoom == 1.0f) {
        // A stored PlanZoom of 0 looks the same as this marker, so the unscaling functions then
        // return their input instead of dividing by zero.
        return 0.0f;
    }
    return settings->PlanZoom;
}

// The larger side decides, because one zoom serves both directions. The result is 0 or less only
// when neither side has a positive extent.
float BoundsSpan(const DesignSettings* settings) {
    float width = settings->BoundsMaxX - settings->BoundsMinX;
    float height = settings->BoundsMaxZ - settings->BoundsMinZ;
    return width > height ? width : height;
}

// Keeps the low 16 bits and does not limit the value: 40000 becomes -25536.
int16_t Cut16(long value) {
    return (int16_t)value;
}

} // namespace

float ScaleFloatByPrintScale(float value) {
    float zoom = CurrentZoom();
    return zoom != 0.0f ? value * zoom : value;
}

float UnscaleFloatByPrintScale(float value) {
    float zoom = CurrentZoom();
    return zoom != 0.0f ? value / zoom : value;
}

long ScaleIntByPrintScale(long value) {
    float zoom = CurrentZoom();
    // The value passes through float, so integers beyond 16777216 can lose their last digits. For
    // ordinary positive values this rounds to nearest: 5 at zoom 1.5 is 7.5 and gives 8.
    return zoom != 0.0f ? (long)((float)value * zoom + 0.5f) : value;
}

long UnscaleIntByPrintScale(long value) {
    float zoom = CurrentZoom();
    return zoom != 0.0f ? (long)((float)value / zoom + 0.5f) : value;
}

void ScaleRectByPrintScale(float* box) {
    if (!box) {
        return;
    }
    for (int i = 0; i < 4; i++) {
        box[i] = ScaleFloatByPrintScale(box[i]);
    }
}

void ScaleIntRectByPrintScale(RECT* rect) {
    if (!rect) {
        return;
    }
    rect->left = Cut16(ScaleIntByPrintScale(rect->left));
    rect->top = Cut16(ScaleIntByPrintScale(rect->top));
    rect->right = Cut16(ScaleIntByPrintScale(rect->right));
    rect->bottom = Cut16(ScaleIntByPrintScale(rect->bottom));
}

bool ClampZoomToExtent(DesignSettings* settings) {
    if (!settings) {
        return false;
    }
    float span = BoundsSpan(settings);
    // Empty or inverted bounds set no limit (the division would give infinity).
    if (!(span > 0.0f)) {
        // The negated comparison also brings a NaN span here, which a plain test for 0 or less
        // would let through.
        return false;
    }
    // Rounding down keeps the scaled span within the limit: a span of 2400 allows 13.33, so the
    // zoom stops at 13, where the span is 31200.
    float limit = std::floor(kMaxScreenSpan / span);
    if (settings->PlanZoom > limit) {
        settings->PlanZoom = limit;
        return true;
    }
    return false;
}

float GetMaximumZoom() {
    const DesignSettings* settings = CurrentSettings();
    if (!settings) {
        return 3.0f;
    }
    float span = BoundsSpan(settings);
    if (!(span > 0.0f)) {
        return 3.0f;
    }
    // The same formula as in ClampZoomToExtent. The two must change together, or a zoom offered as
    // the maximum would be lowered by the clamp.
    return std::floor(kMaxScreenSpan / span);
}

float GetMinimumZoom() {
    const DesignSettings* settings = CurrentSettings();
    if (!settings) {
        return 0.01f;
    }
    float width = settings->LotWidth;
    float depth = settings->LotDepth;
    if (settings->LotSizeUnit == 2) {
        // Brings metres to feet, the unit of the table: 100 metres is about 328 feet and takes the
        // 300 row, 0.05.
        width = width * 39.37f / 12.0f;
        depth = depth * 39.37f / 12.0f;
    }
    // Larger lots may be zoomed out further; lots up to 100 feet keep 0.045.
    static const struct {
        float limitFeet;
        float zoom;
    } kLotZooms[] = {{2000, 0.01f}, {1500, 0.01f}, {1000, 0.015f}, {500, 0.025f}, {450, 0.035f},
                     {400, 0.04f},  {350, 0.045f}, {300, 0.05f},   {200, 0.055f}, {100, 0.06f}};
    // The first match wins, so the rows must stay in descending order; with the 100 row first,
    // every larger lot would get 0.06. Either side can trigger a row: 600 by 80 feet gives 0.025.
    // The comparison is strict, so exactly 500 feet falls to the 450 row.
    for (const auto& rule : kLotZooms) {
        if (width > rule.limitFeet || depth > rule.limitFeet) {
            return rule.zoom;
        }
    }
    return 0.045f;
}
