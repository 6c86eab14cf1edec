// The elevation drag: feedback on the overlay, the limits, grid snapping and the release.
#include "view3d/window/elevation_drag.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <vector>

#include "building/openings/opening_parts.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_elevation_view.h"
#include "core/records/document.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "io/undo_ring.h"
#include "plan/tools/tool_drag.h"
#include "plan/tools/tool_modifiers.h"
#include "view3d/window/elevation_dimensions.h"
#include "view3d/window/elevation_rects.h"
#include "view3d/window/view_window.h"

// Turns a held mouse button into a moved selection. RunElevationDrag snaps the press point and the
// later cursor points in the same way, limits their difference to an offset, and redraws the
// feedback for it over the restored frame. The objects themselves stay put until the button is up;
// then the offset of the release point goes to ApplyElevationDrag and the undo step is stored. The
// feedback ends with readouts: a wall item is mapped back onto its wall section, while other
// objects are measured from the floor. The drawing helpers read the current document's settings,
// so a design must be open before they run.
uint8_t g_ElevationDragArmed = 0;
float g_PlanZoomSeenByDrag = 0.0f;

namespace {

// The dragged rectangle's colours: its fill (or its wide outline in the line styles), the thin
// pen of its edge and of the guide lines.
constexpr COLORREF kDragFill = RGB(0, 185, 238);
constexpr COLORREF kDragEdge = RGB(180, 215, 224);
constexpr COLORREF kReadoutColour = RGB(255, 0, 0);
constexpr int kWideOutline = 4;
// The render styles that draw lines only (hidden line, elevation fill): the rectangle is outlined.
constexpr int16_t kLineStyleA = 6;
constexpr int16_t kLineStyleB = 12;
// The tools whose presses are never snapped to the grid.
constexpr int16_t kUnsnappedTools[] = {kZoomTool, kTextTool, kMultiLineTextTool};
// How far below the rectangle the spacing readouts run, in pixels at zoom 1.
constexpr float kReadoutGap = 10.0f;
constexpr float kTickLength = 10.0f;

// One feedback draws at most three readouts (a wall item's two distances and its height), so eight
// leave room. RunElevationDrag sets the count back to 0 before it draws again.
constexpr int kMaxReadouts = 8;
ElevationReadout g_readouts[kMaxReadouts];
int g_readoutCount = 0;

// Null without a document. DrawReadout and its two callers use the result unchecked and rely on
// DrawElevationDragFeedback having returned early in that case.
DesignSettings* CurrentSettings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// The cast cuts off the fraction, so adding a half first rounds overlay coordinates from 0 up to
// the nearest pixel: 7.4 gives 7 and 7.5 gives 8.
int Whole(float value) {
    return static_cast<int>(value + 0.5f);
}

// Compares the distances to the multiples below and above. With step 10, 16 is 6 above 10 and 4
// below 20, so it becomes 20; 15 is a tie and stays at 10. floor also keeps this right below zero:
// -3 lies between -10 and 0 and becomes 0. The step must not be 0.
float SnapToStep(float value, float step) {
    const float k = std::floor(value / step);
    return value - step * k > step * (k + 1.0f) - value ? step * (k + 1.0f) : step * k;
}

void ApplyShift(float* dx, float* dy, bool shift) {
    if (shift) {
        // On a tie the sideways move is the one that stays.
        if (std::fabs(*dx) >= std::fabs(*dy)) {
            *dy = 0.0f;
        } else {
            *dx = 0.0f;
        }
    }
}

// A readout between two overlay points: the line split around its red label, a tick across each
// end (the second one left out when one-ended).
void DrawReadout(HDC dc, float px, float py, float qx, float qy, float measured, bool oneEnded) {
    const DesignSettings* s = CurrentSettings();
    const float zoom = s->ElevationView[3];
    char text[64] = "";
    // `measured` is in display units and FormatLength is given plan units, hence the conversion.
    FormatLength(DisplayUnitsToPlan(measured, s, false), text);
    LOGFONTA lf = g_App.defaultTextFont;
    int height = static_cast<int>(lf.lfHeight * zoom - 0.5f);
    // A negative lfHeight asks for a character height, so -10 is the smallest text allowed. A font
    // of -12 at zoom 0.5 comes to -6 and is raised to -10; at zoom 2 it is -24 and stays.
    lf.lfHeight = height > -10 ? -10 : height;
    HFONT font = CreateFontIndirectA(&lf);
    HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
    SIZE extent = {};
    // The font has to be selected by now, because the extent is measured with the font in the DC
    // and sets the gap in the line.
    GetTextExtentPoint32A(dc, text, static_cast<int>(strlen(text)), &extent);
    float length = 0.0f;
    const float d = VectorAngleAndLength(px, py, qx, qy, &length);
    // The gap on either side of the middle is half the label's width plus 3 pixels for a sloping
    // or level line, and half its height for an upright one. Capping it at half the length keeps
    // the two pieces from running past their own ends: a line of 20 with a label 40 wide gets a
    // gap of 10, not 23, and just the label and ticks remain.
    const float gap = std::min(length / 2.0f, px != qx ? (extent.cx + 6) / 2.0f : extent.cy / 2.0f);
    float gx = 0.0f, gy = 0.0f;
    PolarOffset(d, gap, &gx, &gy);
    const float mx = (px + qx) / 2.0f, my = (py + qy) / 2.0f;
    HPEN pen = CreatePen(PS_SOLID, 0, kReadoutColour);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    MoveToEx(dc, Whole(px), Whole(py), nullptr);
    LineTo(dc, Whole(mx - gx), Whole(my - gy));
    MoveToEx(dc, Whole(qx), Whole(qy), nullptr);
    LineTo(dc, Whole(mx + gx), Whole(my + gy));
    float tx = 0.0f, ty = 0.0f;
    // A quarter turn (pi / 2) from the line's direction gives the ticks, which reach half their
    // length to both sides of the end.
    PolarOffset(d + 1.5707963f, kTickLength * zoom / 2.0f, &tx, &ty);
    MoveToEx(dc, Whole(px - tx), Whole(py - ty), nullptr);
    LineTo(dc, Whole(px + tx), Whole(py + ty));
    if (!oneEnded) {
        MoveToEx(dc, Whole(qx - tx), Whole(qy - ty), nullptr);
        LineTo(dc, Whole(qx + tx), Whole(qy + ty));
    }
    // GDI does not delete an object that is still selected, so the old pen goes back first; the
    // font below is handled the same way.
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_BASELINE | TA_CENTER);
    SetTextColor(dc, kReadoutColour);
    TextOutA(dc, Whole(mx), Whole(my + extent.cy / 2), text, static_cast<int>(strlen(text)));
    if (font) {
        SelectObject(dc, oldFont);
        DeleteObject(font);
    }
    // Readouts past the array's end are still drawn, just not recorded.
    if (g_readoutCount < kMaxReadouts) {
        g_readouts[g_readoutCount++] = {px, py, qx, qy, measured};
    }
}

// A wall item's readouts: its distances along the section to its neighbours (the section's ends or
// the items beside it) below the rectangle, and its height above the floor at its place.
void DrawWallItemReadouts(HDC dc, const ElevationDragState& drag, const ElevationDragOffset& offset,
                          const ElevationMatrices& m) {
    const DesignSettings* s = CurrentSettings();
    PlanObject* item = drag.object;
    const OpeningRecord* record = OpeningRecordOf(item);
    SeenWallSection section;
    float at[2];
    // Without a record, a wall section or a place for the moved item there is nothing to measure,
    // and no readout is drawn.
    if (!record || !FindWallSection(item->Parent, record->segmentStart, &section) ||
        !GetOpeningDragWorldPoint(item, offset.dx, offset.dy, m, at)) {
        return;
    }
    const PathPoint* a = section.start;
    // The item's new distance from the section's start, comparable with the `offset` values of its
    // neighbours, since those run from the same point.
    const float along = Distance2D(a->X, a->Y, at[0], at[1]);
    // The section's ends are the starting bounds, and neighbours narrow them. On a section 200
    // long with items at 40 and 150 and the dragged one now at 90, left ends as 40 and right as
    // 150, so the readouts show 50 and 60.
    float left = 0.0f, right = section.length;
    for (const PlanObject* other = item->Parent->FirstChild; other; other = other->Next) {
        const OpeningRecord* r = other != item ? OpeningRecordOf(other) : nullptr;
        // Items on another section of the wall, or hidden by the view flags, do not bound the
        // distances.
        if (!r || r->segmentStart != record->segmentStart || !IsWallItemShownForPlans(other, s->ViewFlags)) {
            continue;
        }
        if (r->offset <= along) {
            left = std::max(left, r->offset);
        } else {
            right = std::min(right, r->offset);
        }
    }
    const float zoom = s->ElevationView[3];
    const float row = drag.objectRect.bottom + offset.dy + kReadoutGap * zoom;
    // Gives the overlay column of a distance along the section. Just x is taken from the
    // projection, so height 0 will do; y comes from `row`, which keeps both readouts level.
    const auto columnAt = [&](float distance) {
        float dx = 0.0f, dz = 0.0f;
        PolarOffset(section.angle, distance, &dx, &dz);
        return ProjectToOverlay(m, a->X + dx, 0.0f, a->Y + dz).x;
    };
    const float here = columnAt(along);
    DrawReadout(dc, columnAt(left), row, here, row, along - left, false);
    // One-ended, because the readout before it has already drawn the tick at `here`.
    DrawReadout(dc, columnAt(right), row, here, row, right - along, true);
    const float floor = OpeningFloorDepth(item->Parent, record, s) + a->Height;
    // Overlay y grows downward, so dragging up gives a negative dy and raises the elevation;
    // dividing by the zoom turns pixels into display units. From 36, a dy of -24 at zoom 2 gives
    // 36 + 12 = 48.
    const float elevation = record->elevation - offset.dy / zoom;
    // Scene heights grow downward too, so the floor height is negated and the elevation is
    // subtracted to reach the upper end.
    const OverlayPoint base = ProjectToOverlay(m, at[0], -floor, at[1]);
    const OverlayPoint top = ProjectToOverlay(m, at[0], -floor - elevation, at[1]);
    DrawReadout(dc, base.x, base.y, top.x, top.y, std::fabs(elevation), false);
}

// Any other object's readouts: its elevation from the floor under the rectangle's middle, and how
// far it moved sideways.
void DrawObjectReadouts(HDC dc, const ElevationDragState& drag, const ElevationDragOffset& offset,
                        const ElevationMatrices& m) {
    const DesignSettings* s = CurrentSettings();
    const PlanObject* obj = drag.object;
    const float zoom = s->ElevationView[3];
    float elevation = PlanUnitsToDisplay(obj->Elevation, s, false);
    // A railing is measured by the lowest height among its path points instead of its own
    // Elevation: points at 48, 36 and 42 give 36. One without points keeps the Elevation value.
    if (obj->Kind == ObjectKind::Railing && obj->FirstPoint) {
        elevation = obj->FirstPoint->Height;
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            elevation = std::min(elevation, p->Height);
        }
    }
    elevation -= offset.dy / zoom;
    const float column = (drag.objectRect.left + drag.objectRect.right) / 2.0f + offset.dx;
    // Just x and z of this point are used. The heights are set separately below, to the floor at 0
    // and to the elevation above it.
    const ElevationScenePoint under = UnprojectOverlay(m, column, 0.0, 0.0);
    const OverlayPoint base = ProjectToOverlay(m, static_cast<float>(under.x), 0.0f, static_cast<float>(under.z));
    const OverlayPoint top =
        ProjectToOverlay(m, static_cast<float>(under.x), -elevation, static_cast<float>(under.z));
    DrawReadout(dc, base.x, base.y, top.x, top.y, std::fabs(elevation), false);
    // The sideways readout appears only once there is a sideways move. It runs along the floor
    // line from the old column to the new one.
    if (offset.dx != 0.0f) {
        const float row = base.y;
        DrawReadout(dc, column - offset.dx, row, column, row, std::fabs(offset.dx) / zoom, false);
    }
}

} // namespace

bool SnapElevationPointToGrid(DesignSettings* s, float* x, float* y) {
    if (!s || !s->SnapToGrid) {
        return false;
    }
    const float zoom = s->PlanZoom;
    // The elevation's zoom stands in for the plan's during the two conversions, so the steps come
    // out in the elevation's pixels. It is put back before the zero test below, so neither return
    // leaves the settings changed.
    s->PlanZoom = s->ElevationView[3];
    const float stepX = PlanUnitsToDisplay(s->GridSpacingX, s, true);
    const float stepY = PlanUnitsToDisplay(s->GridSpacingZ, s, true);
    s->PlanZoom = zoom;
    // SnapToStep divides by the step, so a zero spacing must stop here.
    if (stepX == 0.0f || stepY == 0.0f) {
        return false;
    }
    *x = SnapToStep(*x, stepX);
    *y = SnapToStep(*y, stepY);
    return true;
}

// The press, the moves and the release of a drag all pass through here, so their differences are
// whole grid steps while snapping is on. With step 10, a press at 12 and a cursor at 33 become 10
// and 30, a move of 20.
void GetElevationPressPoint(int32_t x, int32_t y, float* outX, float* outY) {
    *outX = static_cast<float>(x);
    *outY = static_cast<float>(y);
    const int16_t tool = g_App.currentToolId;
    if (tool == kNoTool || std::find(std::begin(kUnsnappedTools), std::end(kUnsnappedTools), tool) !=
                               std::end(kUnsnappedTools)) {
        return;
    }
    // The result can be ignored, because a refused snap leaves the point as it was.
    SnapElevationPointToGrid(CurrentSettings(), outX, outY);
}

ElevationDragOffset KeepElevationDragOffset(const ElevationDragState& drag, float pressX, float pressY, float x,
                                            float y, bool shift) {
    float dx = x - pressX, dy = y - pressY;
    ApplyShift(&dx, &dy, shift);
    const ElevationRect& r = drag.objectRect;
    const ElevationRect& limits = drag.limits;
    if (!limits.Empty()) {
        // Takes back just the overshoot. A rectangle from 50 to 90 inside limits 0 to 100, moved
        // by 30, would end at 120, so dx drops to 10. At most one edge is corrected along each
        // axis, the left or top one being tested first.
        if (r.left + dx < limits.left) {
            dx += limits.left - (r.left + dx);
        } else if (r.right + dx > limits.right) {
            dx -= r.right + dx - limits.right;
        }
        if (r.top + dy < limits.top) {
            dy += limits.top - (r.top + dy);
        } else if (r.bottom + dy > limits.bottom) {
            dy -= r.bottom + dy - limits.bottom;
        }
        // The limits can bring back a move on the axis that Shift had cleared, when the rectangle
        // starts outside them: with its bottom 5 too low, dy turns from 0 to -5. Applying Shift
        // again leaves a single axis, even if that edge then stays outside.
        ApplyShift(&dx, &dy, shift);
    }
    return {dx, dy};
}

bool GetOpeningDragWorldPoint(const PlanObject* item, float dx, float dy, const ElevationMatrices& m, float* out) {
    // Cleared before the checks, so a false result comes with the point (0, 0).
    out[0] = out[1] = 0.0f;
    const OpeningRecord* record = item ? OpeningRecordOf(item) : nullptr;
    SeenWallSection section;
    if (!record || !IsSlidingWallItem(item) || !FindWallSection(item->Parent, record->segmentStart, &section)) {
        return false;
    }
    float ox = 0.0f, oz = 0.0f;
    PolarOffset(section.angle, record->offset, &ox, &oz);
    // The item's recorded place is projected first, the drag is added in overlay pixels, and the
    // sum is then mapped back onto the section. The result therefore lies on the wall and not
    // merely beside the cursor.
    const OverlayPoint at = ProjectToOverlay(m, section.start->X + ox, 0.0f, section.start->Y + oz);
    const ElevationScenePoint p = PointOnWallSection(section, m, at.x + dx, at.y + dy, nullptr);
    out[0] = static_cast<float>(p.x);
    out[1] = static_cast<float>(p.z);
    return true;
}

void DrawElevationDragFeedback(HDC dc, const ElevationDragState& drag, const ElevationDragOffset& offset, int width,
                               int height) {
    const DesignSettings* s = CurrentSettings();
    if (!dc || !s) {
        return;
    }
    const ElevationRect& r = drag.objectRect;
    const int left = Whole(r.left + offset.dx), top = Whole(r.top + offset.dy);
    const int right = Whole(r.right + offset.dx), bottom = Whole(r.bottom + offset.dy);
    HPEN thin = CreatePen(PS_SOLID, 0, kDragEdge);
    HGDIOBJ oldPen = nullptr;
    HGDIOBJ oldBrush = nullptr;
    if (s->RenderStyle == kLineStyleA || s->RenderStyle == kLineStyleB) {
        HPEN wide = CreatePen(PS_SOLID, kWideOutline, kDragFill);
        oldPen = SelectObject(dc, wide);
        oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
        Rectangle(dc, left - 1, top - 1, right + 1, bottom + 1);
        // Selecting the thin pen releases the wide one so that it can be deleted. `oldPen` still
        // holds the DC's own pen from the first selection, which is what gets restored at the end.
        SelectObject(dc, thin);
        DeleteObject(wide);
    } else {
        HBRUSH fill = CreateSolidBrush(kDragFill);
        oldPen = SelectObject(dc, thin);
        oldBrush = SelectObject(dc, fill);
        Rectangle(dc, left - 1, top - 1, right + 1, bottom + 1);
        // Rectangle fills with the current brush, so without this the selection's dotted outline
        // would be painted solid over the object.
        SelectObject(dc, GetStockObject(NULL_BRUSH));
        DeleteObject(fill);
    }
    const ElevationRect& d = drag.dragRect;
    // The selection's rectangle is drawn when it reaches more than a pixel beyond the object's;
    // smaller differences would just double the edge.
    if (d.left < r.left - 1.0f || d.top < r.top - 1.0f || d.right > r.right + 1.0f || d.bottom > r.bottom + 1.0f) {
        HPEN dotted = CreatePen(PS_DOT, 1, kDragFill);
        SelectObject(dc, dotted);
        Rectangle(dc, Whole(d.left + offset.dx) - 1, Whole(d.top + offset.dy) - 1, Whole(d.right + offset.dx) + 1,
                  Whole(d.bottom + offset.dy) + 1);
        SelectObject(dc, thin);
        DeleteObject(dotted);
    }
    // The guide lines run across the whole view through the rectangle's edges.
    MoveToEx(dc, 0, top - 1, nullptr);
    LineTo(dc, width, top - 1);
    // Rectangle leaves out its right and bottom coordinates, so an edge drawn to bottom + 1 lies
    // on `bottom`. The lines for top and left use the - 1 of the rectangle instead.
    MoveToEx(dc, 0, bottom, nullptr);
    LineTo(dc, width, bottom);
    MoveToEx(dc, left - 1, 0, nullptr);
    LineTo(dc, left - 1, height);
    MoveToEx(dc, right, 0, nullptr);
    LineTo(dc, right, height);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(thin);
    ElevationMatrices m;
    if (!drag.object || !SetupElevationProjection(&m)) {
        return;
    }
    // Wall symbols that do not slide along a wall get the rectangle and guide lines but no
    // readouts.
    if (IsSlidingWallItem(drag.object)) {
        DrawWallItemReadouts(dc, drag, offset, m);
    } else if (drag.object->Kind != ObjectKind::WallSymbol) {
        DrawObjectReadouts(dc, drag, offset, m);
    }
}

int TakeElevationReadouts(ElevationReadout* out, int capacity) {
    const int n = std::min(capacity, g_readoutCount);
    for (int i = 0; i < n; ++i) {
        out[i] = g_readouts[i];
    }
    // The list is emptied whatever the capacity, so readouts that did not fit are not returned by
    // the next call.
    g_readoutCount = 0;
    return n;
}

void RunElevationDrag(HWND window, int32_t x, int32_t y, const ElevationDragState& drag) {
    Document* doc = g_App.currentDocument;
    if (!window || !doc || !doc->settings) {
        return;
    }
    RECT client;
    GetClientRect(window, &client);
    BeginElevationOverlay();
    // Only an armed Select drag draws and moves; the plan's zoom and origin are the elevation's
    // while it draws, so the readouts measure at the elevation's scale.
    const auto armed = [] { return g_App.currentToolId == kSelectObjectsTool && g_ElevationDragArmed; };
    // The order matters: restoring the last frame wipes the previous feedback, the new one is
    // drawn on top, and the overlay is presented last. With an unarmed drag the plain frame is
    // presented.
    const auto show = [&](const ElevationDragOffset& offset) {
        RestoreElevationBackground();
        g_readoutCount = 0;
        if (armed()) {
            const BorrowedPlanState lent = BorrowPlanState(doc->settings);
            g_PlanZoomSeenByDrag = doc->settings->PlanZoom;
            HDC dc = GetElevationDC(window);
            DrawElevationDragFeedback(dc, drag, offset, client.right, client.bottom);
            ReleaseElevationDC(window, dc);
            // The plan's own zoom and origin are returned as soon as the drawing is done, so
            // nothing outside this block works with the borrowed ones.
            ReturnPlanState(doc->settings, lent);
        }
        PresentElevationOverlay();
    };
    ReadModifierKeys();
    float pressX = 0.0f, pressY = 0.0f;
    GetElevationPressPoint(x, y, &pressX, &pressY);
    float curX = pressX, curY = pressY;
    const auto shift = [] { return (g_ToolModifiers & kShiftModifier) != 0; };
    // Feedback for a zero offset, so the rectangle shows before the mouse has moved.
    show({0.0f, 0.0f});
    const DWORD started = GetTickCount();
    DragReading reading;
    while (ReadHeldDrag(window, started, &reading)) {
        float nx = 0.0f, ny = 0.0f;
        GetElevationPressPoint(reading.x, reading.y, &nx, &ny);
        // Points are compared after snapping, so movement within one grid cell causes no redraw. A
        // held constraint key does cause one, as it can change the offset while the mouse rests.
        if (nx == curX && ny == curY && !GetConstraintKeyState()) {
            Sleep(1);
            continue;
        }
        curX = nx;
        curY = ny;
        ReadModifierKeys();
        show(KeepElevationDragOffset(drag, pressX, pressY, curX, curY, shift()));
    }
    // The cursor may have moved since the last redraw, so the final offset is worked out from a
    // fresh reading.
    const DragReading release = ReadDrag(window);
    GetElevationPressPoint(release.x, release.y, &curX, &curY);
    const ElevationDragOffset offset = KeepElevationDragOffset(drag, pressX, pressY, curX, curY, shift());
    // Checked again because the lambda reads the tool and the flag at the time of the call.
    if (armed()) {
        HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
        ApplyElevationDrag(doc->firstLayer, offset.dx, offset.dy);
        SetCursor(previous);
    }
    // Capture is given up only if this window still holds it; another window may have taken it
    // meanwhile.
    if (GetCapture() == window) {
        ReleaseCapture();
    }
    RestoreElevationBackground();
    PresentElevationOverlay();
    // Stored after the move, and also for a zero offset, since the press itself may have placed an
    // object.
    StoreUndoState(GetLocalizedString("Move/Resize"));
}
