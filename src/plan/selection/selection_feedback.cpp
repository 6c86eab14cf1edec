// The marks of what is selected: point handles and their labels, the Resize Segment tool's end
// markers, the dotted boxes with corner handles of selected objects, the dotted overlays of
// openings, stairs and pitch arrows, and taking them away again.
#include "plan/selection/selection_feedback.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_images.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "core/view/view_projection.h"
#include "plan/dimensions/clearance_dimensions.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/drawing/plan_texts.h"
#include "plan/view/gdi_scopes.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_view_state.h"

// Draws the marks of selected points and objects over the plan view. DrawSelectionFeedback,
// DrawEditFeedback and DrawObjectFeedback each open a device context of their own and pass it to
// the helpers, which do nothing when it is null. Positions travel as x, height, y and are
// projected just before drawing, while an extent box holds the low height, x and y, then the high
// ones. The marks are not recorded as objects, so EraseSelectionFeedback removes them all together
// by bringing back the picture beneath.
int16_t g_SegmentEndSign = 1;

namespace {

constexpr int kHandleReach = 10;          // half the square a handle must meet the view with
constexpr COLORREF kOverlayColour = RGB(104, 176, 193);
constexpr COLORREF kQuickStartBoxColour = RGB(255, 192, 0);
// In plan units: the wing is added to the plan position of the arrow's tip.
constexpr float kArrowWingLength = 30.0f;
constexpr float kQuarterPi = 0.78539816f;

const DesignSettings* Settings() {
    // Null stands for no document as well, and several of the drawing functions use it as their
    // test for one.
    return g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
}

bool QuickStartShown() {
    return g_App.currentDocument && g_App.currentDocument->viewModeFlag;
}

bool TopViewShown() {
    return GetViewDirectionCommand() == IDM_TOP_VIEW;
}

int32_t Whole(float value) {
    return (int32_t)(value + 0.5f);
}

// One edge of a box projected with the view's perspective and drawn with rounded ends.
void DrawBoxEdge(HDC dc, float x1, float h1, float y1, float x2, float h2, float y2) {
    // Local copies, because the projection overwrites them: elements 0 and 1 then hold the view x
    // and y.
    float a[3] = {x1, h1, y1}, b[3] = {x2, h2, y2};
    ProjectSegment(a, b, g_App.perspectiveFlag != 0);
    MoveToEx(dc, Whole(a[0]), Whole(a[1]), nullptr);
    LineTo(dc, Whole(b[0]), Whole(b[1]));
}

// Whether a range of the box is empty once its ends are made whole.
bool RangeEmpty(float low, float high) {
    // Rounding decides, not the distance: 10.2 and 10.4 both give 10 and are empty, while 10.4 and
    // 10.6 give 10 and 11 and are not.
    return Whole(low) == Whole(high);
}

// The point of a freehand roof's generated surface that stands at the roof's point, found by
// walking both outlines side by side.
const PathPoint* SurfacePointOf(const PlanObject* roof, const PathPoint* point) {
    const PlanObject* surface = roof->GeneratedParts;
    // The surface is recognised by its point count alone, and the walk below relies on both
    // outlines listing their points in the same order.
    while (surface && surface->PointCount != roof->PointCount) {
        surface = surface->Next;
    }
    const PathPoint* own = roof->FirstPoint;
    const PathPoint* other = surface ? surface->FirstPoint : nullptr;
    for (; own; own = own->Next, other = other ? other->Next : nullptr) {
        if (own == point) {
            // Without a matching surface, the roof's own point is the answer. Null comes back only
            // for a point that is not on the roof's outline.
            return other ? other : own;
        }
    }
    return nullptr;
}

void DrawHandleAt(HDC dc, const float* corner, int16_t style) {
    DrawPointHandleImage(dc, corner[0], corner[1], corner[2], style);
}

} // namespace

bool InstalledPicturePath(const char* name, char* path, size_t size) {
    if (!path || size == 0) {
        return false;
    }
    // Emptied before the checks, so that after a failure the caller finds an empty string and not
    // an old path.
    path[0] = '\0';
    if (!g_App.programFolder || !name) {
        return false;
    }
    // The result is the length the full text needs, without its terminator. For a buffer of 260
    // bytes, 259 still fits and 260 is already too long.
    const int written = snprintf(path, size, "%s\\QuarnSys\\%s", g_App.programFolder, name);
    // A folder too long for the buffer draws no picture rather than a wrong one.
    if (written < 0 || (size_t)written >= size) {
        // snprintf has left the cut-off path in the buffer.
        path[0] = '\0';
        return false;
    }
    return true;
}

void DrawPointHandleImage(HDC dc, float x, float height, float y, int16_t) {
    static char pointHandleImagePath[MAX_PATH];
    static const char* builtFor = nullptr;
    if (!dc || !g_App.programFolder) {
        return;
    }
    // The path is rebuilt when the folder's pointer changes, not its text, so a new folder has to
    // come as a new pointer. A failed build leaves the path empty and is not retried until then.
    if (builtFor != g_App.programFolder) {
        builtFor = g_App.programFolder;
        InstalledPicturePath("SP.dat", pointHandleImagePath, sizeof pointHandleImagePath);
    }
    if (!pointHandleImagePath[0]) {
        return;
    }
    float p[3] = {x, height, y};
    ProjectSegment(p, nullptr, g_App.perspectiveFlag != 0);
    const int32_t cx = Whole(p[0]), cy = Whole(p[1]);
    RECT visible;
    // For a centre at x = 100 the square runs from 90 to 110. A visible area that starts at 110
    // merely touches it, which IntersectRect reports as no overlap, so the image is not loaded for
    // it.
    const RECT square = {cx - kHandleReach, cy - kHandleReach, cx + kHandleReach, cy + kHandleReach};
    RECT meet;
    if (GetClipBox(dc, &visible) == ERROR || !IntersectRect(&meet, &square, &visible)) {
        return;
    }
    DrawImageFile(dc, cx, cy, pointHandleImagePath, 1, 1);
}

void DrawSegmentEndMarker(PathPoint* point, int16_t sign) {
    if (!point) {
        return;
    }
    // Stored before a device context is asked for, so the point keeps its sign even when nothing
    // can be drawn.
    point->ResizeEndSign = sign;
    // Declared before the brush and the pen, so it is destroyed after them and they are released
    // while the device context still exists.
    PlanDCScope scope;
    HDC dc = scope.dc();
    if (!dc) {
        return;
    }
    float p[3] = {point->X, point->Height, point->Y};
    ProjectSegment(p, nullptr, g_App.perspectiveFlag != 0);
    const int32_t x = Whole(p[0]), y = Whole(p[1]);
    const SelectedGdiObject brush(dc, CreateSolidBrush(sign > 0 ? RGB(255, 0, 0) : RGB(0, 255, 0)), true);
    const SelectedGdiObject pen(dc, CreatePen(PS_SOLID, 1, RGB(0, 0, 0)), true);
    // GDI leaves out the right and bottom edges, so x - 4 to x + 5 covers nine pixels with x in
    // the middle.
    Ellipse(dc, x - 4, y - 4, x + 5, y + 5);
}

void DrawSelectionFeedback(PathPoint* point, int16_t style) {
    if (g_App.currentToolId == kResizeSegmentTool) {
        DrawSegmentEndMarker(point, g_SegmentEndSign);
        // The sign flips on every call, even for a null point. Starting from 1, the first end is
        // marked red with 1 and the second green with -1; an odd number of calls makes the next
        // pair start with green.
        g_SegmentEndSign = (int16_t)-g_SegmentEndSign;
        return;
    }
    // Temporary fillet points have no handle.
    if (!point || point->SegmentKind == 2) {
        return;
    }
    PlanDCScope scope;
    HDC dc = scope.dc();
    if (!dc) {
        return;
    }
    DrawPointHandleImage(dc, point->X, point->Height, point->Y, style);
    PlanObject* owner = point->Owner;
    if (owner && owner->Kind == ObjectKind::FreehandRoof) {
        DrawFreehandRoofPointElevation(dc, owner, point);
    } else if (owner && (owner->Kind == ObjectKind::SlopeLot || owner->Kind == ObjectKind::SlopeSection)) {
        DrawSlopePointDescent(dc, owner, point);
    }
}

void DrawDottedExtentBox(HDC dc, const float* box) {
    if (!dc || !box) {
        return;
    }
    const bool quickStart = QuickStartShown();
    // Quick-start mode takes precedence over the highlight pen, here and for the width below; the
    // two conditions must stay in step.
    const COLORREF colour = quickStart ? kQuickStartBoxColour
                            : g_App.highlightPenActive ? PlanDeviceColour(g_App.highlightPenColour)
                                                       : RGB(0, 0, 0);
    const int width = !quickStart && g_App.highlightPenActive ? g_App.highlightPenWidth : 1;
    const SelectedGdiObject pen(dc, CreatePen(PS_DOT, width, colour), true);
    const BackgroundModeScope background(dc, TRANSPARENT, quickStart);
    const float h0 = box[0], x0 = box[1], y0 = box[2], h1 = box[3], x1 = box[4], y1 = box[5];
    // The order of the tests settles boxes that are flat in two ranges. One flat in both height
    // and X is drawn as its base, a loop that runs out along Y and back.
    if (TopViewShown() || RangeEmpty(h0, h1)) {
        const float base[4][3] = {{x0, h0, y0}, {x1, h0, y0}, {x1, h0, y1}, {x0, h0, y1}};
        DrawPlanLoop(dc, base);
    } else if (RangeEmpty(x0, x1)) {
        const float face[4][3] = {{x0, h0, y0}, {x0, h0, y1}, {x0, h1, y1}, {x0, h1, y0}};
        DrawPlanLoop(dc, face);
    } else if (RangeEmpty(y0, y1)) {
        const float face[4][3] = {{x0, h0, y0}, {x1, h0, y0}, {x1, h1, y0}, {x0, h1, y0}};
        DrawPlanLoop(dc, face);
    } else {
        DrawExtentEdges(dc, box);
    }
}

// The corners are x, height, y, unlike the box with its height first. They must follow one another
// round the face, or the loop would cross itself.
void DrawPlanLoop(HDC dc, const float (*corners)[3]) {
    if (!dc || !corners) {
        return;
    }
    for (int i = 0; i < 4; ++i) {
        const float* a = corners[i];
        // The remainder closes the loop: after corner 3 comes corner 0.
        const float* b = corners[(i + 1) % 4];
        DrawBoxEdge(dc, a[0], a[1], a[2], b[0], b[1], b[2]);
    }
}

void DrawExtentEdges(HDC dc, const float* box) {
    if (!dc || !box) {
        return;
    }
    const float h0 = box[0], x0 = box[1], y0 = box[2], h1 = box[3], x1 = box[4], y1 = box[5];
    for (float y : {y0, y1}) {
        const float face[4][3] = {{x0, h0, y}, {x1, h0, y}, {x1, h1, y}, {x0, h1, y}};
        DrawPlanLoop(dc, face);
    }
    // The edges along Y that join the two faces: 2 x 4 edges from the loops and these 4 make the
    // 12 of the box.
    DrawBoxEdge(dc, x0, h0, y0, x0, h0, y1);
    DrawBoxEdge(dc, x1, h0, y0, x1, h0, y1);
    DrawBoxEdge(dc, x1, h1, y0, x1, h1, y1);
    DrawBoxEdge(dc, x0, h1, y0, x0, h1, y1);
}

void DrawEditFeedback(PlanObject* obj) {
    if (!obj || !Settings()) {
        return;
    }
    PlanDCScope scope;
    HDC dc = scope.dc();
    if (!dc) {
        return;
    }
    const float* e = obj->Extent3D;
    // Texts, windows of text and drawn shapes show their selection by their handles alone.
    const bool dotted = obj->Kind != ObjectKind::MultiLineText && obj->Kind != ObjectKind::EmbeddedWindow &&
                        !IsDetailShapeKind(obj->Kind, obj->Subkind);
    if (dotted) {
        DrawDottedExtentBox(dc, e);
    }
    if (QuickStartShown()) {
        DrawExtentWireBox(dc, e, obj);
    }
    const float h0 = e[0], x0 = e[1], y0 = e[2], h1 = e[3], x1 = e[4], y1 = e[5];
    const bool flatHeight = RangeEmpty(h0, h1), flatX = RangeEmpty(x0, x1), flatY = RangeEmpty(y0, y1);
    const int16_t style = dotted ? 1 : 0;
    auto handle = [&](float x, float h, float y) {
        const float corner[3] = {x, h, y};
        DrawHandleAt(dc, corner, style);
    };
    // Objects without the dotted box skip this branch, so they get handles only when one of their
    // ranges is flat.
    if (!flatHeight && !flatX && !flatY && dotted) {
        for (float h : {h0, h1}) {
            // The exact comparison holds because h is a copy of h1, and h0 cannot equal it here as
            // the height is not flat. The top view thus gets the lower four handles, other views
            // all eight.
            if (h == h1 && TopViewShown()) {
                break;
            }
            handle(x0, h, y0), handle(x1, h, y0), handle(x1, h, y1), handle(x0, h, y1);
        }
    } else if (flatX) {
        // Flat in X and in height too, the box has its four handles on two spots, two on each.
        handle(x0, h0, y0), handle(x0, h0, y1), handle(x0, h1, y1), handle(x0, h1, y0);
    } else if (flatY) {
        handle(x0, h0, y0), handle(x1, h0, y0), handle(x1, h1, y0), handle(x0, h1, y0);
    } else if (flatHeight) {
        handle(x0, h0, y0), handle(x1, h0, y0), handle(x1, h0, y1), handle(x0, h0, y1);
    }
    if (obj->Kind == ObjectKind::Roof) {
        // Every point shows the same figure, the roof's own elevation; the point decides only
        // where the label stands.
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            DrawRoofPointElevation(dc, obj, p);
        }
    }
}

void DrawObjectFeedback(PlanObject* obj) {
    if (!obj || !obj->FirstPoint) {
        return;
    }
    PlanDCScope scope;
    HDC dc = scope.dc();
    if (!dc) {
        return;
    }
    const bool pitchArrow = obj->Kind == ObjectKind::Dormer;
    const COLORREF colour = pitchArrow ? RGB(0, 0, 0) : kOverlayColour;
    const SelectedGdiObject pen(dc, CreatePen(pitchArrow ? PS_SOLID : PS_DOT, pitchArrow ? 5 : 1, colour), true);
    const BackgroundModeScope background(dc, TRANSPARENT, !pitchArrow);
    PathPoint* last = nullptr;
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        // The last point joins back to the first when the outline is closed. Points A, B, C give
        // A-B, B-C and C-A, or just the first two when open. A single point gets no line to
        // itself.
        PathPoint* q = p->Next ? p->Next : (obj->Closed && p != obj->FirstPoint ? obj->FirstPoint : nullptr);
        if (q) {
            DrawPlanLineSegment(dc, p->X, p->Height, p->Y, q->X, q->Height, q->Y, 0);
        }
        last = p;
    }
    // An arrow needs a point before its tip to take the direction from, so a single point gets no
    // head.
    if (pitchArrow && last && last->Prev) {
        float length = 0.0f;
        const float back = VectorAngleAndLength(last->X, last->Y, last->Prev->X, last->Prev->Y, &length);
        // The wings leave the tip 45 degrees to either side of the way back along the shaft. With
        // a length of 30, each ends about 21 units back and 21 to the side.
        for (float wing : {back - kQuarterPi, back + kQuarterPi}) {
            float dx = 0.0f, dy = 0.0f;
            PolarOffset(wing, kArrowWingLength, &dx, &dy);
            DrawPlanLineSegment(dc, last->X, last->Height, last->Y, last->X + dx, last->Height, last->Y + dy, 0);
        }
    }
}

void EraseSelectionFeedback() {
    HWND view = PlanViewWindow();
    if (!Settings() || !view) {
        return;
    }
    if (g_PlanView.presentationDC && g_App.planBackBufferDC) {
        // Restoring comes first, since a flush before it would send out the buffer as it stood
        // with the marks.
        RestoreFeedbackBuffer();
        FlushPlanBackBuffer();
    } else {
        // Without the painted image the marks were drawn on the window itself: paint it again.
        InvalidateRect(view, nullptr, FALSE);
    }
}

void DrawFreehandRoofPointElevation(HDC dc, PlanObject* roof, PathPoint* point) {
    const DesignSettings* settings = Settings();
    if (!dc || !roof || !point || !settings) {
        return;
    }
    const PathPoint* surface = SurfacePointOf(roof, point);
    if (!surface) {
        return;
    }
    // The surface height loses its sign and is converted to plan units before the roof's elevation
    // is added: an elevation of 96 and a converted height of 24 are labelled as 120.
    const float height = DisplayUnitsToPlan(std::fabs(surface->Height), settings, true);
    char length[64] = "";
    FormatLength(roof->Elevation + height, length);
    char text[128];
    // The translated text is the format itself, so each translation must keep exactly one %s.
    snprintf(text, sizeof text, GetLocalizedString("Elev: %s"), length);
    DrawElevationLabel(dc, text, point->X, point->Y, 0);
}

void DrawRoofPointElevation(HDC dc, PlanObject* roof, PathPoint* point) {
    if (!dc || !roof || !point || !Settings()) {
        return;
    }
    char length[64] = "";
    FormatLength(roof->Elevation, length);
    char text[128];
    snprintf(text, sizeof text, GetLocalizedString("Elev: %s"), length);
    DrawElevationLabel(dc, text, point->X, point->Y, 0);
}

void DrawSlopePointDescent(HDC dc, PlanObject* slopeLot, PathPoint* point) {
    if (!dc || !slopeLot || !point || slopeLot->Kind != ObjectKind::SlopeLot) {
        return;
    }
    // The descent at a slope-lot point is kept as degrees with the point.
    char text[128];
    // Here the translation is an argument, not the format, so a percent sign in it would print as
    // it stands. The angle is rounded to whole degrees: 12.6 shows as 13.
    snprintf(text, sizeof text, "%s%0.0f\xBA", GetLocalizedString("Descent: "), point->SegmentParams[0]);
    DrawElevationLabel(dc, text, point->X, point->Y, 0);
}
