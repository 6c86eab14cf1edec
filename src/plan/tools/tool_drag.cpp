// The drag loop of the plan tools and the undo step of each use.
#include "plan/tools/tool_drag.h"

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/ids/tool_table.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "io/undo_ring.h"
#include "plan/dialogs/segment_resize.h"
#include "plan/tools/tool_dispatch.h"
#include "plan/tools/tool_handlers_pending.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_scrolling.h"

namespace {

// A loop reading that found the cursor at rest waits this long before the next one, so a held
// button does not spin the processor; every reading still reaches the drag phase.
constexpr DWORD kReadingWait = 1;

DragReading SystemReading(HWND window) {
    DragReading reading = {GetMouseButtonState(), 0, 0};
    POINT point = {0, 0};
    GetCursorPlanPoint(window, &point);
    reading.x = point.x;
    reading.y = point.y;
    return reading;
}

DragReader g_reader = SystemReading;

// Tools that draw over the crosshair guide lines while they drag, so the lines go for the drag.
bool HidesGuideLines(int16_t tool) {
    if (ToolInSet(tool, kHidesGuideLinesSet)) {
        return true;
    }
    if (tool != kSelectObjectsTool && tool != kResizeTool) {
        return false;
    }
    // Moving an opening, a step, a wall symbol, a pitch mark or a cabinet with the Select tool.
    static const int16_t kKinds[] = {ObjectKind::Door, ObjectKind::Window, ObjectKind::DeckStep,
                                     ObjectKind::WallSymbol, ObjectKind::RoofSlopeArrow,
                                     ObjectKind::Accessory, ObjectKind::IslandCabinet,
                                     ObjectKind::WallCabinet};
    if (!g_PressHit.hit || !g_PressHit.object) {
        return false;
    }
    for (int16_t kind : kKinds) {
        if (g_PressHit.object->Kind == kind) {
            return true;
        }
    }
    return false;
}

} // namespace

DragReader SetDragReader(DragReader reader) {
    DragReader previous = g_reader;
    g_reader = reader ? reader : SystemReading;
    return previous;
}

DragReading ReadDrag(HWND window) {
    return g_reader(window);
}

bool ReadHeldDrag(HWND window, DWORD started, DragReading* reading) {
    *reading = ReadDrag(window);
    const DWORD limit = PlanDragTimeLimit();
    return reading->held && !(limit && GetTickCount() - started > limit);
}

void StoreToolUndoStep(int16_t toolId) {
    switch (toolId) {
    case kResizeSegmentTool:
    case kPanTool:
    case kViewpointTool:
    case kAddPointTool:
    case kRemovePointTool:
    case kGreenTipsTool:
        return;
    case kSelectObjectsTool:
    case kRotateTool:
    case kResizeTool:
        if (!g_PressHit.hit) {
            return;
        }
        break;
    case kFilletTool:
    case kInvertedFilletTool:
    case kChamferTool:
        if (!g_ToolPress.filletApplied) {
            return;
        }
        break;
    default:
        break;
    }
    const char* caption = ToolUndoCaption(toolId);
    // A tool without a caption stores a blank one, as it is, untranslated.
    StoreUndoState(caption ? GetLocalizedString(caption) : " ");
}

void RunToolDrag(HDC dc, HWND window, int32_t x, int32_t y) {
    Document* doc = g_App.currentDocument;
    if (!dc || !window || !doc || !doc->settings) {
        return;
    }
    // The undo step is the one of the tool the use began with: a handler that gives the Select
    // tool back at its release still stores its own step.
    const int16_t tool = g_App.currentToolId;
    g_ToolPress.nothingMade = 0;
    if (tool == kResizeSegmentTool) {
        FinishSegmentResizeDrag(x, y);
        StoreToolUndoStep(tool);
        return;
    }
    DesignSettings* settings = doc->settings;
    const uint8_t crosshairs = settings->CrossHairsVisible;
    if (HidesGuideLines(tool)) {
        settings->CrossHairsVisible = 0;
    }
    HCURSOR cursor = GetCursor();
    CreatePresentationBuffer();
    g_DragLoopActive = 1;
    g_ToolPress.perpendicularSnap = 0;
    ToolMouseDown(x, y);
    int32_t lastX = x, lastY = y;
    const DWORD started = GetTickCount();
    const DWORD limit = PlanDragTimeLimit();
    for (;;) {
        const DragReading reading = g_reader(window);
        if (!reading.held || (limit && GetTickCount() - started > limit)) {
            break;
        }
        const int32_t previousX = lastX, previousY = lastY;
        g_ToolTrack.previousModifiers = g_ToolModifiers;
        lastX = reading.x;
        lastY = reading.y;
        ToolMouseDrag(lastX, lastY, previousX, previousY);
        if (lastX == previousX && lastY == previousY) {
            Sleep(kReadingWait);
        }
    }
    const DragReading release = g_reader(window);
    ToolMouseUp(release.x, release.y, lastX, lastY);
    g_App.toolDragging = 0;
    g_ToolTrack.moved = 0;
    g_DragLoopActive = 0;
    RedrawDesignViews();
    RestoreFeedbackBuffer();
    FlushPlanBackBuffer();
    if (g_ToolPress.restoreToolPending) {
        g_App.currentToolId = g_ToolPress.restoreToolId;
        g_ToolPress.restoreToolPending = 0;
    }
    SetCursor(cursor);
    if (g_App.currentDocument == doc) {
        settings->CrossHairsVisible = crosshairs;
    }
    if (!g_ToolPress.nothingMade) {
        StoreToolUndoStep(tool);
    }
}
