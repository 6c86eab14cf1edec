// The curved stair tools and the preview that follows the cursor.
#include "plan/tools/building/curved_stair_tool.h"

#include <windows.h>

#include <cmath>

#include "building/stairs_decks/curved_stair_outline.h"
#include "building/stairs_decks/stairway_regeneration.h"
#include "core/app/app_state.h"
#include "core/geometry/curve_controls.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/point_rows.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/ids/tool_phases.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "plan/drawing/plan_object_drawing.h"
#include "plan/tools/building/point_entry_objects.h"
#include "plan/tools/point_entry.h"
#include "plan/tools/shared_tool_operations.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_view_state.h"

namespace {

// Lets a curved stair follow the cursor after the button is released, until the next click fixes
// it. CurvedStairTool acts on the release alone and loops there, reading the cursor, the modifier
// keys and the snapped point, and drawing a temporary stair each round. BuildStair makes both the
// temporary and the final stair, so the two share one outline and one set of fields. It reads
// g_ToolModifiers itself, which is why the keys are refreshed before each preview.
constexpr int32_t kCurvedStairSubkind = 801;
constexpr uint16_t kShiftModifier = 4;
// How long the preview rests between readings of a cursor that has not moved (milliseconds).
constexpr DWORD kRestWait = 5;

// A stair along the outline of the cursor at `point`, on `layer` (linked or not), with its parts.
PlanObject* BuildStair(const float* press, const float* point, float height, Layer* layer, bool link) {
    // The document is used without a check, so a caller must already know that there is a current
    // one.
    const DesignSettings* s = g_App.currentDocument->settings;
    const CurvedStairOutline outline = CurvedStairOutlineOf(press, point, (g_ToolModifiers & kShiftModifier) != 0);
    // Three floats per point in the order x, height, y: point 2 fills entries 6, 7 and 8. All four
    // points share one height.
    float positions[12] = {};
    const float tangents[12] = {};
    for (int i = 0; i < 4; i++) {
        positions[3 * i] = outline.points[i][0];
        positions[3 * i + 1] = height;
        positions[3 * i + 2] = outline.points[i][1];
    }
    // The last argument decides ownership: a linked stair belongs to the layer, while an unlinked
    // one is the caller's to free.
    PlanObject* stair = BuildObjectFromPoints(positions, nullptr, tangents, tangents, nullptr, nullptr, 4, layer, 1,
                                              ObjectKind::Polyline, 0, link ? 1 : 0);
    if (!stair) {
        return nullptr;
    }
    ApplyCurvedStairFields(stair, g_App.currentToolId, s);
    ClearPathPointControls(stair);
    UpdateObjectBoundsAll(stair);
    return stair;
}

// Compares whole units, height included: 9.6 and 10.4 both round to 10 and match, while 10.4 and
// 10.6 differ although they lie closer together.
bool SamePoint(const float* a, const float* b) {
    for (int i = 0; i < 3; i++) {
        if (std::lround(a[i]) != std::lround(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

void DrawCurvedStairPreview(const float* press, const float* point, float height, Layer* layer) {
    // Wipes the previous preview first, so that successive stairs do not pile up on the view.
    RestoreFeedbackBuffer();
    if (PlanObject* stair = BuildStair(press, point, height, layer, false)) {
        RegenerateStairway(stair);
        HWND view = PlanViewWindow();
        if (HDC dc = GetPlanDC(view)) {
            DrawPlanObject(dc, stair, nullptr, 0, nullptr);
            ReleasePlanDC(view, dc);
        }
        // The preview stair was never linked to the layer, so it must be freed here or each cursor
        // move would leak one.
        FreePlanObject(stair);
    }
    FlushPlanBackBuffer();
}

void ApplyCurvedStairFields(PlanObject* stair, int16_t toolId, const DesignSettings* s) {
    // Unlike the straight stair, the curved one never takes the long stringer base.
    ApplyNewStairFields(stair, toolId == kCurvedDeckStairTool, kCurvedStairSubkind, s);
}

void CurvedStairTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    (void)windowX, (void)windowY, (void)x, (void)height, (void)y;
    Document* doc = g_App.currentDocument;
    if (phase != kToolRelease) {
        return;
    }
    if (!doc || !doc->settings || !doc->activeLayer) {
        g_ToolPress.nothingMade = 1;
        EndToolCapture();
        return;
    }
    const float press[3] = {g_ToolTrack.pressPoint[0], g_ToolTrack.pressPoint[1], g_ToolTrack.pressPoint[2]};
    const float pressXY[2] = {press[0], press[2]};
    // Starts at the press, so a click that comes before the first cursor reading leaves both
    // points equal and no stair is made.
    float point[3] = {press[0], press[1], press[2]};
    POINT seen = {-1, -1};
    bool everSeen = false;
    // Until the next click: the stair follows the cursor.
    for (;;) {
        MSG msg = {};
        // Either button ends the loop, in the window or on its frame, and the right one does not
        // cancel: the stair is still built at the last point read.
        if (PeekMouseClick(&msg) && (msg.message == WM_LBUTTONDOWN || msg.message == WM_RBUTTONDOWN ||
                                     msg.message == WM_NCLBUTTONDOWN || msg.message == WM_NCRBUTTONDOWN)) {
            break;
        }
        POINT at = {0, 0};
        ReadPointEntryCursor(&at);
        // A resting cursor is redrawn only while a constraint key is down, so that the key's
        // effect shows without a move. Otherwise the loop sleeps briefly instead of spinning.
        if (everSeen && at.x == seen.x && at.y == seen.y && !GetConstraintKeyState()) {
            Sleep(kRestWait);
            continue;
        }
        seen = at;
        everSeen = true;
        ReadModifierKeys();
        SnapCursorToPlan(at.x, at.y, &point[0], &point[1], &point[2], 1, nullptr, 1);
        const float pointXY[2] = {point[0], point[2]};
        // The stair takes the height of the press; the snapped height in point[1] is not used for
        // it.
        DrawCurvedStairPreview(pressXY, pointXY, press[1], doc->activeLayer);
    }
    for (int i = 0; i < 3; i++) {
        g_ToolTrack.endPoint[i] = point[i];
    }
    // Assumes failure and is cleared only after the final stair exists, which covers both a click
    // at the press point and a failed build.
    g_ToolPress.nothingMade = 1;
    if (!SamePoint(press, point)) {
        const float pointXY[2] = {point[0], point[2]};
        if (PlanObject* stair = BuildStair(pressXY, pointXY, press[1], doc->activeLayer, true)) {
            AssignRowLengths(stair);
            ApplyFramingDefaults(stair, nullptr);
            RegenerateStairway(stair);
            RebuildObject3D(stair);
            g_ToolPress.nothingMade = 0;
        }
    }
    // Needed even when no stair was made, since the last preview is still on the screen.
    RedrawDesignViews();
    g_App.toolDragging = 0;
    EndToolCapture();
}
