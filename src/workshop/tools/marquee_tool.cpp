// The marquee selection's band and its release.
#include "workshop/tools/marquee_tool.h"

#include <windows.h>

#include <utility>

#include "core/needs/needs_shell.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/frame/frame_window.h"
#include "workshop/frame/readouts.h"
#include "workshop/frame/side_tabs.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/input_checks.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/model/region_selection.h"
#include "workshop/model/selection.h"
#include "workshop/settings/settings_record.h"
#include "workshop/tools/tool_framework.h"
#include "workshop/view/camera.h"

namespace workshop {

// Draws a rubber rectangle during a drag and turns it into a selection at the release. The press
// arms the flag and stores the view, every armed call inverts the band on the surface, and the
// release passes the rectangle to the region selection. The follow-up that refreshes panes and
// readouts reads nothing of the drag, which lets the polygon selection end through it too. The
// press has to come first, because the band places its corners by the view stored there.
bool g_MarqueeActive = false;

namespace {

int16_t g_MarqueeView = 0;

// The dotted rectangle: in the Top view between the projected design points of the press and of
// the phase, elsewhere between the surface points.
void DrawMarqueeBand(int screenX, int screenY, float x, float y, float z) {
    HWND surface = CurrentSurface;
    if (!surface) {
        return;
    }
    HDC dc = GetDC(surface);
    // With a black pen this mode inverts the pixels, so drawing the same rectangle a second time
    // restores them. A copying mode would leave each old band on the surface.
    const int keptMode = SetROP2(dc, R2_NOTXORPEN);
    HPEN pen = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    HGDIOBJ keptPen = SelectObject(dc, pen);
    POINT a = g_ToolDrag.press;
    POINT b = {screenX, screenY};
    bool draw = true;
    if (g_MarqueeView == kViewTop) {
        float first[3] = {g_ToolDrag.start[0], g_ToolDrag.start[1], g_ToolDrag.start[2]};
        float second[3] = {x, y, z};
        ProjectSegment(first, second, g_Camera.PerspectiveView);
        // A projected coordinate of 30000 or beyond either way, or one that is not a number, drops
        // the whole band for this call.
        for (float c : {first[0], first[1], second[0], second[1]}) {
            draw = draw && c > -30000.0f && c < 30000.0f;
        }
        a = POINT{NearestInteger(first[0]), NearestInteger(first[1])};
        b = POINT{NearestInteger(second[0]), NearestInteger(second[1])};
    }
    if (draw) {
        const POINT ring[5] = {a, {b.x, a.y}, b, {a.x, b.y}, a};
        Polyline(dc, ring, 5);
    }
    // The pen must leave the dc before it is deleted, since GDI does not free a selected object.
    SelectObject(dc, keptPen);
    DeleteObject(pen);
    SetROP2(dc, keptMode);
    ReleaseDC(surface, dc);
}

// The readouts of the new selection: its size, the height of its lowest point, no angle.
void ShowSelectionReadouts(Document* doc, const DesignSettings* s) {
    float box[6];
    ResetExtentBox(box);
    if (doc->CurrentLayer) {
        for (const PlanObject* shape = doc->CurrentLayer->firstShape; shape; shape = shape->next) {
            ExtendBoundsByShape(shape, true, box, s->pointSelection != 0);
        }
    }
    const bool empty = box[0] >= 30000.0f || box[1] >= 30000.0f || box[2] >= 30000.0f || box[3] <= -30000.0f ||
                       box[4] <= -30000.0f || box[5] <= -30000.0f;
    if (empty) {
        UpdateSizeReadouts(0.0f, 0.0f, 0.0f);
        UpdateElevationReadout(kNoReadoutValue);
    } else {
        // The box holds the y, x and z minimums, then the y, x and z maximums. Heights grow
        // towards negative y: with y from -96 to 0 the height is 0 - (-96) = 96, and the lowest
        // point is the maximum, 0.
        UpdateSizeReadouts(DisplayUnitsToPlan(box[4] - box[1], s, false), DisplayUnitsToPlan(box[3] - box[0], s, false), DisplayUnitsToPlan(box[5] - box[2], s, false));
        UpdateElevationReadout(box[3]);
    }
    UpdateAngleReadout(kNoReadoutValue);
}

} // namespace

void FinishRegionSelection(Document* doc) {
    const DesignSettings* s = CurrentSettings();
    if (!doc || !s) {
        return;
    }
    // The count is cleared just before the operation and tested just after it, so an earlier
    // selection's total cannot trigger the pane layout.
    g_GroupTreeCount = 0;
    g_SingleRowCount = 0;
    ApplyDuplicateOperation(doc->FirstLayer, kOpCount, nullptr);
    if (g_GroupTreeCount > 0) {
        LayoutSidePanes(0);
    }
    RefreshAfterSelectionChange();
    ShowSelectionReadouts(doc, s);
}

bool ShiftStateChanged() {
    const bool down = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    return down != ((g_ToolModifiers & kShiftModifier) != 0);
}

int MarqueeSelectionTool(int screenX, int screenY, float x, float y, float z, int phase) {
    if (phase == kToolPress) {
        g_MarqueeActive = true;
        g_MarqueeView = GetCurrentViewId();
    }
    if (g_MarqueeActive) {
        DrawMarqueeBand(screenX, screenY, x, y, z);
    }
    Document* doc = CurrentDocument;
    const DesignSettings* s = CurrentSettings();
    if (phase == kToolRelease && doc && s) {
        if (g_MarqueeActive) {
            const int8_t mode = (g_ToolModifiers & kShiftModifier) ? kToggleSelection : kSelect;
            // A click without moving still selects, with a rectangle of one pixel.
            RECT r = {g_ToolDrag.press.x, g_ToolDrag.press.y, screenX + 1, screenY + 1};
            // A drag to the left or upwards gives reversed edges: pressed at x 200 and released at
            // 50, the edges 200 and 51 become 51 and 200.
            if (r.left > r.right) {
                std::swap(r.left, r.right);
            }
            if (r.top > r.bottom) {
                std::swap(r.top, r.bottom);
            }
            SelectShapesInRect(doc->FirstLayer, r, mode, true);
            FinishRegionSelection(doc);
        } else {
            InvalidateDesignView();
        }
    }
    if (phase == kToolRelease) {
        EndToolCapture();
    }
    return 0;
}

} // namespace workshop
