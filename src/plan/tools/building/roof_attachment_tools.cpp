// The Skylight and Dormer Cutout tools.
#include "plan/tools/building/roof_attachment_tools.h"

#include <windows.h>

#include "building/roofs/roof_attachment_placement.h"
#include "building/roofs/roof_opening_regions.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_phases.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/message_box.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/tools/point_entry.h"
#include "plan/tools/tool_track.h"
#include "plan/view/gdi_scopes.h"
#include "plan/view/plan_view_state.h"

// Places skylights and dormer cutouts on roofs. The skylight tools act at the release: they give
// up the mouse capture, ask the placement code for an attachment at the cursor and refresh the
// roof that received it. The dormer tool first needs a roof under the cursor, then collects an
// outline through the point entry and offers it to that roof. A failed placement sets
// g_ToolPress.nothingMade, and most failures also show a warning.
const char kSkylightNotPlacedText[] = "The skylight was either not placed on a roof, overlaps another skylight, or "
                                      "there is not enough space for it on the roof.";
const char kDormerOutsideRoofText[] = "A dormer cutout must be drawn within a roof object.";
const char kDormerLeavesRoofText[] = "The dormer cutout must reside completely within a single roof object.";

namespace {

void Warn(const char* text) {
    ShowMessageBox(nullptr, GetLocalizedString(text), g_App.messageCaption, MB_OK | MB_ICONWARNING | MB_TASKMODAL);
}

void EndCapture() {
    if (g_PlanView.mouseCaptured) {
        // Cleared before ReleaseCapture, because Windows sends the capture-changed message during
        // that call and its handler should already find the flag down. A second call does nothing.
        g_PlanView.mouseCaptured = 0;
        ReleaseCapture();
    }
}

// The rectangle of the design's skylight width and height about the cursor, whatever the style.
void DrawSkylightFeedback(float x, float height, float y) {
    const DesignSettings* settings = CurrentDesignSettings();
    const Document* doc = g_App.currentDocument;
    if (!settings || !doc || !doc->firstLayer || !FrameWindow()) {
        return;
    }
    // Half sizes, so the rectangle is centred on the cursor: a width that converts to 24 spans x -
    // 12 to x + 12.
    const float w = PlanUnitsToDisplay(settings->SkylightWidth, settings, false) / 2;
    const float l = PlanUnitsToDisplay(settings->SkylightHeight, settings, false) / 2;
    const float corners[4][3] = {
        {x - w, height, y - l}, {x + w, height, y - l}, {x + w, height, y + l}, {x - w, height, y + l}};
    PlanDCScope scope;
    if (!scope.dc()) {
        return;
    }
    for (int i = 0; i < 4; i++) {
        // The modulo joins the last corner back to the first, closing the rectangle.
        StrokePlanSegment(scope.dc(), corners[i], corners[(i + 1) % 4]);
    }
}

void Placed(PlanObject* attachment) {
    // The roof is refreshed rather than the attachment, so Parent must already be set by the
    // placement.
    RefreshObject3D(attachment->Parent);
    RedrawDesignViews();
}

} // namespace

void SkylightTool(float x, float height, float y, int16_t phase) {
    // Drawn in every phase, the release included, before anything is placed.
    DrawSkylightFeedback(x, height, y);
    if (phase != kToolRelease) {
        return;
    }
    EndCapture();
    if (!CurrentDesignSettings()) {
        return;
    }
    PlanObject* skylight = PlaceSkylight(x, y);
    if (!skylight) {
        g_ToolPress.nothingMade = 1;
        Warn(kSkylightNotPlacedText);
        return;
    }
    Placed(skylight);
}

void CustomSkylightTool(float x, float height, float y, int16_t phase) {
    (void)height;
    if (phase != kToolRelease) {
        return;
    }
    EndCapture();
    bool noRoof = false;
    PlanObject* skylight = PlaceCustomSkylight(x, y, &noRoof);
    if (!skylight) {
        g_ToolPress.nothingMade = 1;
        // Only a missing roof brings the message; when the placement fails for another reason, the
        // tool ends without one.
        if (noRoof) {
            Warn(kSkylightNotPlacedText);
        }
        return;
    }
    Placed(skylight);
}

void DormerCutoutTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    PlanObject* face = nullptr;
    // Looked up again on every call, so the roof used at the release is the one under the cursor
    // at that moment.
    PlanObject* roof = FindRoofAtPoint(x, y, &face);
    if (!roof) {
        // Warns at the press only, so moving off the roof during a drag does not raise a box each
        // time.
        if (phase == kToolPress) {
            Warn(kDormerOutsideRoofText);
        }
        if (phase == kToolRelease) {
            g_ToolPress.nothingMade = 1;
            EndCapture();
        }
        return;
    }
    PlanObject* outline = RunPointEntryTool(windowX, windowY, x, height, y, phase, 0, 1, ObjectKind::DormerCutout);
    if (phase != kToolRelease) {
        return;
    }
    if (!outline || outline->PointCount < 3) {
        FreePlanObject(outline);
        g_ToolPress.nothingMade = 1;
        return;
    }
    // On success the outline now belongs to the roof and must not be freed here; on refusal it is
    // still this tool's to free.
    if (!PlaceDormerCutout(outline, roof, face)) {
        Warn(kDormerLeavesRoofText);
        FreePlanObject(outline);
        g_ToolPress.nothingMade = 1;
        RedrawDesignViews();
        return;
    }
    RefreshObject3D(roof);
}
