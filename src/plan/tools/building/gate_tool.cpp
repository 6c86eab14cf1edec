// Gates placed on fence sections.
#include "plan/tools/building/gate_tool.h"

#include <windows.h>

#include "building/generation/generated_parts.h"
#include "building/site/fence_regeneration.h"
#include "building/site/site_regeneration.h"
#include "building/walls/wall_spans.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/view_projection.h"
#include "core/win32/message_box.h"
#include "core/win32/wait_cursor.h"
#include "plan/selection/hit_testing.h"
#include "plan/tools/building/opening_drag.h"
#include "plan/tools/shared_tool_operations.h"
#include "plan/tools/tool_dispatch.h"
#include "plan/tools/tool_track.h"

namespace {

constexpr int16_t kPlanViewPlane = 2;
// The line width a fence takes once a gate has been pressed on it.
constexpr float kGatedFenceLineWidth = 3.0f;

constexpr char kGateExists[] = "A gate already exists on this section of the fence.  Please click-and-drag on "
                               "another section of the fence to add the gate.";
constexpr char kSectionTooShort[] = "The fence section is not wide enough for this gate.  Please click-and-drag "
                                    "on a longer fence section to place this gate.";
constexpr char kPressOnFence[] = "Please click-and-drag on a fence section to place this gate.";
constexpr char kPressOnFenceBase[] = "Please click-and-drag on the bottom base of a fence section to place the gate.";

// The English text itself is handed to GetLocalizedString, so rewording a message also changes
// what is looked up.
void Tell(const char* text) {
    ShowMessageBox(FrameWindow(), GetLocalizedString(text), g_App.messageCaption,
                   MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

// A new point of the gate at (x, y), taking the section start's flags and owner and the first
// point's materials.
PathPoint* GatePoint(PlanObject* fence, const PathPoint* start, float x, float height, float y, int16_t kind) {
    // The point is made with the fence as its owner but is not yet in the fence's outline;
    // InsertGateIntoFence either links it or frees it.
    PathPoint* p = CreatePathPoint(kind, start->Selected, start->Locked, nullptr, x, height, y, nullptr, nullptr,
                                   fence);
    if (!p) {
        return nullptr;
    }
    CopyPointMaterials(p, fence->FirstPoint);
    return p;
}

// The press: the drag along the section, then the gate.
void PlaceGateOnFence(const HitRecord& hit, float gateWidth) {
    Document* doc = g_App.currentDocument;
    PlanObject* fence = hit.object;
    // The hit must lie on a segment with both end points known, since the clearance, the drag and
    // the insertion all work from that pair.
    const bool onFenceSection = hit.hit && fence && hit.onSegment && hit.point && hit.nextPoint &&
                                fence->Kind == ObjectKind::Fence;
    if (!onFenceSection) {
        Tell(GetViewDirectionCommand() == IDM_TOP_VIEW ? kPressOnFence : kPressOnFenceBase);
        return;
    }
    fence->FillColour = doc->settings->GateColor;
    fence->LineWidth = kGatedFenceLineWidth;
    if (!fence->FirstPoint || doc->settings->ViewPlane != kPlanViewPlane) {
        return;
    }
    // Refusals come before the drag, so the user is not led through placing a gate that cannot
    // fit.
    if (const char* refusal = GateRefusal(hit.point, hit.nextPoint, gateWidth)) {
        Tell(refusal);
        return;
    }
    float rangeStart = 0.0f, rangeEnd = 0.0f;
    // GateRefusal has measured the same clearance but keeps its range to itself; the drag needs
    // both, so they are worked out again.
    const float room = AttachmentClearance(0.0f, 0.0f, hit.point, hit.nextPoint, &rangeStart, &rangeEnd);
    float size[2] = {gateWidth, 0.0f};
    float first[2] = {}, second[2] = {};
    const float* press = g_ToolTrack.pressPoint;
    // The two zeros hold neither end fixed, and the null pick and record mark a new opening, so
    // the span follows the cursor without a grab offset. The result is 0 when the cursor ends
    // where it started, so a plain click adds no gate.
    if (!DragOpeningOnWall(fence, hit.point, hit.nextPoint, size, room, rangeStart, rangeEnd, press[0], press[2],
                           first, second, 0, 0, ObjectKind::Fence, nullptr, nullptr, nullptr)) {
        return;
    }
    WaitCursor wait;
    InsertGateIntoFence(fence, hit.point, first, second, press[1]);
}

} // namespace

const char* GateRefusal(const PathPoint* start, const PathPoint* end, float gateWidth) {
    if (!start || !end) {
        return kPressOnFence;
    }
    // A section is marked as a gate by its start point alone, so only `start` is looked at.
    if (start->SegmentKind == kGateSegmentKind) {
        return kGateExists;
    }
    float rangeStart = 0.0f, rangeEnd = 0.0f;
    // The comparison is strict: with a clearance of 60, a gate of 60 passes and one of 61 is
    // refused.
    if (gateWidth > AttachmentClearance(0.0f, 0.0f, start, end, &rangeStart, &rangeEnd)) {
        return kSectionTooShort;
    }
    return nullptr;
}

PathPoint* InsertGateIntoFence(PlanObject* fence, PathPoint* start, const float* first, const float* second,
                               float height) {
    if (!fence || !start || !first || !second || !fence->FirstPoint) {
        return nullptr;
    }
    // The section is split in three. On a section from 0 to 200 with a gate from 80 to 120,
    // `start` keeps 0 to 80, the gate point begins 80 to 120, and the second point carries the
    // section's old kind on from 120 to 200.
    PathPoint* gate = GatePoint(fence, start, first[0], height, first[1], kGateSegmentKind);
    PathPoint* after = GatePoint(fence, start, second[0], height, second[1], start->SegmentKind);
    // Neither point is linked until both exist, so a failure leaves the fence's outline as it was.
    if (!gate || !after) {
        FreeRecord(gate);
        FreeRecord(after);
        return nullptr;
    }
    // The gate's start goes in first, because its end point is inserted after it.
    InsertPathPointAfter(gate, fence, start);
    InsertPathPointAfter(after, fence, gate);
    RegenerateFence(fence);
    return gate;
}

// The whole drag happens inside the press phase, as DragOpeningOnWall runs its own loop until the
// button is up. The refresh and the end of the capture below run in any phase, also after a
// refusal.
void GateTool(float, float, float, int16_t phase) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    // A copy of the press hit, so later changes to the global do not affect which fence is
    // refreshed below.
    const HitRecord hit = g_PressHit;
    const float width = PlanUnitsToDisplay(doc->settings->GateWidth, doc->settings, false);
    // A gate width of zero or less places nothing, and no message is shown.
    if (phase == kToolPress && width > 0.0f) {
        PlaceGateOnFence(hit, width);
    }
    if (hit.object && hit.object->Kind == ObjectKind::Fence) {
        RefreshObject3D(hit.object);
    }
    RedrawDesignViews();
    g_App.toolDragging = 0;
    EndToolCapture();
}
