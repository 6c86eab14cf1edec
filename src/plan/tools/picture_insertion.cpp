// Placing a picture object where the cursor points in the plan.
#include "plan/tools/picture_insertion.h"

#include <windows.h>

#include "building/generation/child_regeneration.h"
#include "core/app/app_state.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/kind_records.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// A new image: half its length either side of the cursor, and its height in inches.
constexpr float kImageHalfLength = 720.0f;
constexpr float kImageHeightInches = 360.0f;

} // namespace

// Snaps the cursor to the plan, builds a two-point polyline there, then turns that polyline into
// the image by changing its kind and fields. Nothing is stored for undo here.
PlanObject* InsertVistaluxImage() {
    Document* doc = g_App.currentDocument;
    DesignSettings* settings = CurrentDesignSettings();
    if (!doc || !settings || !doc->activeLayer) {
        return nullptr;
    }
    POINT cursor = {};
    GetCursorPlanPointMain(&cursor);
    float x = 0.0f, height = 0.0f, y = 0.0f;
    SnapCursorToPlan(cursor.x, cursor.y, &x, &height, &y, 1, nullptr, 1);
    // Only x is offset, so the line runs along the x axis at one height: a snapped x of 1000 gives
    // ends at 280 and 1720.
    const float positions[6] = {x - kImageHalfLength, height, y, x + kImageHalfLength, height, y};
    const float tangents[6] = {};
    PlanObject* image = CreatePolylineObject(positions, nullptr, tangents, tangents, nullptr, nullptr, 2,
                                             doc->activeLayer, 1);
    if (!image) {
        return nullptr;
    }
    image->Kind = ObjectKind::VistaluxImage;
    image->PlanBits = (int32_t)settings->CurrentPlanBits;
    // The height goes through the design's unit conversion, so it is not the bare 360 unless the
    // settings make it so.
    image->Params[0] = PlanUnitsToDisplay(kImageHeightInches, settings, false);
    TakeCustomTextureId(image);
    // Runs last, so the picture plane is built from an object that already has its kind, height
    // and texture.
    RegenerateChildOutline(image);
    return image;
}
