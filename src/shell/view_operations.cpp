// View operations the commands and tools share: centring the plan view
// on the design area, clearing the view's height offset, keeping a text box as large as its text,
// and a substring test.
#include "shell/view_operations.h"

#include <cstring>

#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/geometry/extents.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/plan_zoom.h"
#include "core/view/view_projection.h"
#include "shell/shell_windows.h"

// Does nothing unless a document with an active layer and settings is open and the plan window
// exists, so the global offset and the document's PlanOriginOffset change together or not at all.
void ResetViewOffset() {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->activeLayer || !doc->settings || !g_Windows.planViewWindow) {
        return;
    }
    g_App.viewOffset = 0.0f;
    doc->settings->PlanOriginOffset = 0.0f;
}

// Moves the plan origin to the design bounds, centres the window origin on them, then rebuilds the
// scroll ranges and scrolls again by the earlier amounts. Without a document, settings or a plan
// window nothing changes.
void ResetViewToDesign() {
    // Copied first because both globals are zeroed further down, before the scroll bars are handed
    // the old amounts.
    const int32_t scrolledX = g_App.planScrollX, scrolledY = g_App.planScrollY;
    Document* doc = g_App.currentDocument;
    HWND plan = g_Windows.planViewWindow;
    if (!doc || !doc->settings || !plan) {
        return;
    }
    DesignSettings* s = doc->settings;
    s->PlanOriginX = s->BoundsMaxX;
    s->PlanOriginZ = s->BoundsMinZ;
    g_App.planScrollX = g_App.planScrollY = 0;
    // This has a stricter guard than the caller: with no active layer the offset stays as it was
    // while the rest of the reset goes on.
    ResetViewOffset();
    RECT client;
    GetClientRect(plan, &client);
    const float top = s->BoundsMinZ, left = s->BoundsMinX, bottom = s->BoundsMaxZ, right = s->BoundsMaxX;
    if (HDC dc = GetDC(plan)) {
        // Half the difference between design and client size is added to the design's near edge.
        // With left 200, right 1200 and a client 800 wide, the origin is 200 + (1000 - 800) / 2 =
        // 300. A design smaller than the window gives a negative half, which puts the origin
        // before the edge.
        SetWindowOrgEx(dc, (int)(left + ((right - left) - client.right) / 2.0f),
                       (int)(top + ((bottom - top) - client.bottom) / 2.0f), nullptr);
        ReleaseDC(plan, dc);
    }
    if (doc->scrollBars[0] && doc->scrollBars[1]) {
        // The ranges are renewed before the two scroll calls, which start from positions just set
        // to zero.
        UpdatePlanScrollRanges(doc->scrollBars[0], doc->scrollBars[1]);
        ScrollPlanViewBy(doc->scrollBars[0], plan, 0, (int16_t)scrolledX, 0, false);
        ScrollPlanViewBy(doc->scrollBars[1], plan, 1, (int16_t)scrolledY, 0, false);
    }
    InvalidateRect(plan, nullptr, TRUE);
}

// Only ever enlarges a four-point box to its measured text, keeping the low X and low Y edges in
// place, then recomputes both stored extents from the points.
void ResizeRectObject(PlanObject* obj) {
    if (!obj) {
        return;
    }
    const float textWidth = obj->RunTimeValues[kTextWidthSlot];
    const float textHeight = obj->RunTimeValues[kTextHeightSlot];
    PathPoint* corners[4] = {};
    int count = 0;
    // Counting runs on to five so that a path with more than four points is told apart from a box,
    // without walking a long path to its end.
    for (PathPoint* p = obj->FirstPoint; p && count < 5; p = p->Next) {
        if (count < 4) {
            corners[count] = p;
        }
        ++count;
    }
    // A size below 1 counts as not measured. This test also guarantees that the four corner
    // pointers used below are set.
    if (textWidth < 1.0f || textHeight < 1.0f || count != 4) {
        return;
    }
    const float minX = corners[0]->X < corners[2]->X ? corners[0]->X : corners[2]->X;
    const float maxX = corners[0]->X < corners[2]->X ? corners[2]->X : corners[0]->X;
    const float minY = corners[0]->Y < corners[2]->Y ? corners[0]->Y : corners[2]->Y;
    const float maxY = corners[0]->Y < corners[2]->Y ? corners[2]->Y : corners[0]->Y;
    // Points 0 and 3 share one X, 1 and 2 the other. With minX 10, maxX 50 and a text width of 60,
    // the first pair goes to 10 and the second to 70.
    if (maxX - minX < textWidth) {
        corners[0]->X = corners[3]->X = minX;
        corners[1]->X = corners[2]->X = minX + textWidth;
    }
    if (maxY - minY < textHeight) {
        corners[0]->Y = corners[1]->Y = minY;
        corners[2]->Y = corners[3]->Y = minY + textHeight;
    }
    // Both extents start empty, so the old, smaller box cannot linger in the result.
    float bounds[4];
    SetEmptyScreenBox(bounds);
    AddObjectExtent(obj, 0, bounds, 0, 0);
    memcpy(obj->Bounds2D, bounds, sizeof bounds);
    float extent[6];
    SetEmptyExtentBox(extent);
    ExtendExtentsByObject(obj, 0, extent, 0);
    memcpy(obj->Extent3D, extent, sizeof extent);
}

bool ContainsText(const char* text, const char* part) {
    if (!text || !part) {
        return false;
    }
    const size_t textLength = strlen(text), partLength = strlen(part);
    // Must come before the subtraction below, which is unsigned and would wrap to a huge start
    // position.
    if (partLength > textLength) {
        return false;
    }
    // From the last possible place back to the start; an empty part is found at once.
    for (size_t at = textLength - partLength + 1; at-- > 0;) {
        // For "abcd" and "cd" the loop starts at 4 - 2 + 1 = 3, so the first comparison is at
        // index 2, the last place where the part still fits.
        if (memcmp(text + at, part, partLength) == 0) {
            return true;
        }
    }
    return false;
}

PlanObject* FindEditTextObject(HWND control, int selectedOnly) {
    const Document* doc = g_App.currentDocument;
    if (!doc || !control) {
        return nullptr;
    }
    for (const Layer* floor = doc->firstLayer; floor; floor = floor->Next) {
        for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::EmbeddedWindow && obj->KindData == control &&
                (!selectedOnly || IsObjectSelected(obj))) {
                return obj;
            }
        }
    }
    return nullptr;
}

void FitEditTextBox(PlanObject* text) {
    HWND control = text && text->Kind == ObjectKind::EmbeddedWindow ? static_cast<HWND>(text->KindData) : nullptr;
    if (!control) {
        return;
    }
    HDC dc = GetDC(control);
    if (!dc) {
        return;
    }
    // The control's own font must be selected before measuring, since a fresh device context
    // carries a default font with another line height.
    HGDIOBJ previousFont = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(control, WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, previousFont);
    ReleaseDC(control, dc);
    const LRESULT lines = SendMessageA(control, EM_GETLINECOUNT, 0, 0);
    RECT box = {};
    GetWindowRect(control, &box);
    // Three lines of a 16-pixel font give 3 * 16 + 5 = 53. The width is taken over unchanged from
    // the window rectangle.
    const int height = (int)lines * metrics.tmHeight + 5;
    SetWindowPos(control, nullptr, 0, 0, box.right - box.left, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The object's box follows the control down from its top edge, so that selection, hit tests and
    // the saved box match the text the user sees; the control is in screen units, the box in display units.
    text->Bounds2D[2] = text->Bounds2D[0] + UnscaleFloatByPrintScale((float)height);
}
