// The Bay Wall tool.
#include "plan/tools/building/bay_wall_tool.h"

#include <windows.h>

#include <cmath>

#include "building/walls/wall_spans.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/point_editing.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/ids/selection_modes.h"
#include "core/ids/tool_ids.h"
#include "core/ids/tool_phases.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/message_box.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/selection/hit_testing.h"
#include "plan/tools/building/opening_drag.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_view_state.h"

// Turns a single press on a wall section into a bay. The handler converts the panel's width and
// depth to display units; PlaceBayOnWall checks the hit and the free room and runs the whole drag
// before it returns; InsertBayPoints then breaks the section with four new points and has the wall
// and the rooms on its layer rebuilt. The result travels back as a count of points, then as a
// bool, and ends in g_ToolPress.nothingMade.
const char kBayTooWideText[] = "The wall section is not wide enough for this bay insert.";

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr int kBayPlacementAlert = 7;
constexpr char kBayMissedWallText[] = "Please click-and-drag on a wall section to place this bay.";

// The alert is handed the flag's address and the settings are written straight after it, so a
// change to the flag during the alert is kept.
void ShowBayAlert() {
    if (!g_App.alertFlags[kBayPlacementAlert]) {
        return;
    }
    ShowAlertInform(g_App.messageCaption, GetLocalizedString(kBayMissedWallText),
                    &g_App.alertFlags[kBayPlacementAlert]);
    WriteAlertMessageSettings();
}

// Both ends of the section must be present, because the clearance and the drag work from them. The
// object's kind is left to the caller, which may read it only once this has passed.
bool IsWallSectionHit(const HitRecord& hit) {
    return hit.hit && hit.object && hit.onSegment && hit.point && hit.nextPoint;
}

// Drags the bay along the pressed section and puts it in where the button is released; true when
// the wall took the bay.
bool PlaceBayOnWall(const HitRecord& hit, float x, float y, float width, float depth) {
    if (!IsWallSectionHit(hit) || hit.object->Kind != ObjectKind::Wall) {
        ShowBayAlert();
        return false;
    }
    PlanObject* wall = hit.object;
    float rangeStart = 0.0f, rangeEnd = 0.0f;
    // Room equal to the width is enough: a bay 60 wide fits in 60 but is refused in 59. The range
    // found here is handed to the drag.
    const float room = AttachmentClearance(x, y, hit.point, hit.nextPoint, &rangeStart, &rangeEnd);
    if (room < width) {
        ShowMessageBox(nullptr, GetLocalizedString(kBayTooWideText), g_App.messageCaption,
                       MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
        return false;
    }
    float size[2] = {width, depth};
    float q1[2] = {}, q2[2] = {}, third[2] = {};
    uint8_t side = 0;
    DragItemOnWall(wall, hit.point, hit.nextPoint, size, room, rangeStart, rangeEnd, x, y, q1, q2, 0, 0, kBayWallTool,
                   &hit, nullptr, nullptr, &side, third);
    // A drag that could not run leaves the two ends unset, together: no bay goes in then.
    if (q1[0] == q2[0] && q1[1] == q2[1]) {
        return false;
    }
    // Even one inserted point counts as placed, since the outline has then changed and the press
    // must remain an undo step.
    const bool placed = InsertBayPoints(wall, hit.point, q1, q2, side, depth, g_BayWall.style) > 0;
    Document* doc = g_App.currentDocument;
    SetSelectionOnFloors(doc ? doc->firstLayer : nullptr, kDeselectObjects, 0);
    RedrawDesignViews();
    return placed;
}

} // namespace

int InsertBayPoints(PlanObject* wall, PathPoint* start, const float* q1, const float* q2, uint8_t side, float depth,
                    BayStyle style) {
    if (!wall || !start || !q1 || !q2) {
        return 0;
    }
    // The last point has no successor, so its section closes on the wall's first point.
    PathPoint* end = start->Next ? start->Next : wall->FirstPoint;
    float length = 0.0f;
    const float a = VectorAngleAndLength(start->X, start->Y, end->X, end->Y, &length);
    float ox = 0.0f, oy = 0.0f;
    PolarOffset(side ? a + kHalfPi : a - kHalfPi, depth, &ox, &oy);
    float opening = 0.0f;
    const float b = VectorAngleAndLength(q1[0], q1[1], q2[0], q2[1], &opening);
    float cx = 0.0f, cy = 0.0f;
    // The front corners move toward each other along the line from q1 to q2. For a box cx and cy
    // stay 0, which leaves them straight out from the anchors.
    if (style == BayStyle::kAngled) {
        PolarOffset(b, opening / 3.0f, &cx, &cy);
    }
    // For q1 (0, 0), q2 (90, 0), depth 24 and side 1, an angled bay gives (0, 0), (30, 24), (60,
    // 24), (90, 0); a box gives (0, 0), (0, 24), (90, 24), (90, 0).
    const float points[4][2] = {{q1[0], q1[1]},
                                {q1[0] + ox + cx, q1[1] + oy + cy},
                                {q2[0] + ox - cx, q2[1] + oy - cy},
                                {q2[0], q2[1]}};
    const float height = start->Height;
    // A bay is put in whole: the snap modes that refuse points to a click do not apply to it.
    const int16_t savedSnap = g_App.snapMode;
    g_App.snapMode = 0;
    int inserted = 0;
    PathPoint* after = start;
    for (const auto& p : points) {
        // The successor is read again for each point, because every insertion continues from the
        // point just added.
        PathPoint* following = after->Next ? after->Next : wall->FirstPoint;
        PathPoint* point = InsertPointAfter(wall, after, following, p[0], height, p[1]);
        // Leaving the loop instead of the function lets the snap mode be restored, and points
        // already inserted are still counted and rebuilt.
        if (!point) {
            break;
        }
        point->SegmentKind = 1;
        after = point;
        inserted++;
    }
    g_App.snapMode = savedSnap;
    if (inserted > 0) {
        UpdateObjectBoundsAll(wall);
        FitWallAttachments(wall);
        RefreshObject3D(wall);
        RebuildRooms(wall->Layer);
    }
    return inserted;
}

void BayWallTool(float x, float height, float y, int16_t phase) {
    Document* doc = g_App.currentDocument;
    const DesignSettings* settings = doc ? doc->settings : nullptr;
    if (phase == kToolPress && settings && doc->activeLayer && g_BayWall.width != 0.0f && g_BayWall.depth != 0.0f) {
        if (settings->CrossHairsVisible) {
            DrawWindowGuideLines(x, height, y);
        }
        // A copy, so the placement keeps working on the hit of this press even if the global
        // changes during the drag.
        const HitRecord hit = g_PressHit;
        const bool placed = PlaceBayOnWall(hit, x, y, PlanUnitsToDisplay(g_BayWall.width, settings, false),
                                           PlanUnitsToDisplay(g_BayWall.depth, settings, false));
        // A placed bay is one undo step; a refused one leaves nothing to undo.
        g_ToolPress.nothingMade = placed ? 0 : 1;
    }
    // Runs in every phase and after a refused press too, so the mouse is never left captured by
    // this tool.
    if (g_PlanView.mouseCaptured) {
        g_PlanView.mouseCaptured = 0;
        ReleaseCapture();
    }
}
