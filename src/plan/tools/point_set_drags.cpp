// Arc sampling by chord length, point loops as rubber bands, depth drags of point sets, the
// fillet of one corner by a radius, and the objects the fillet tools accept.
#include "plan/tools/point_set_drags.h"

#include <cmath>
#include <vector>

#include "core/app/app_state.h"
#include "core/edits/point_editing.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/meshes.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/plan_zoom.h"
#include "core/view/view_projection.h"
#include "plan/drawing/arc_sampling.h"
#include "plan/selection/hit_testing.h"
#include "plan/tools/drafting/fillet_chamfer.h"
#include "plan/tools/tool_drag.h"
#include "plan/tools/tool_handlers_pending.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_scrolling.h"

namespace {

constexpr float kLeastChordStep = 5.0f;
constexpr float kMostChordStep = 90.0f;
constexpr float kLeastFilletRadius = 2.0f;
constexpr uint16_t kInvertedModifier = 4;

// A window point of a plan point, made whole.
POINT WindowPoint(const float* p) {
    float a[3] = {p[0], p[1], p[2]};
    float b[3] = {p[0], p[1], p[2]};
    ProjectSegment(a, b, g_ViewProjection.Perspective != 0);
    return POINT{(LONG)(int32_t)(a[0] + 0.5f), (LONG)(int32_t)(a[1] + 0.5f)};
}

void DrawSegment(HDC dc, const float* from, const float* to) {
    const POINT a = WindowPoint(from);
    const POINT b = WindowPoint(to);
    MoveToEx(dc, a.x, a.y, nullptr);
    LineTo(dc, b.x, b.y);
}

// The depth axis of a view plane and the plane whose projection turns the window's vertical
// movement into that depth: the plan's depth is the height, seen from the front; the front and
// side views' depths are y and x, seen from above.
struct DepthPlane {
    int depthAxis;
    int16_t auxiliaryPlane;
    float pitch, yaw;
};

bool DepthPlaneOf(int16_t viewPlane, DepthPlane* plane) {
    switch (viewPlane) {
    case 1: *plane = {kAxisY, 2, 90.0f, 0.0f}; return true;
    case 2: *plane = {kAxisHeight, 1, 0.0f, 0.0f}; return true;
    case 3: *plane = {kAxisX, 2, 90.0f, 0.0f}; return true;
    default: return false;
    }
}

// The depth that the window point gives on the auxiliary plane through the reference point, in
// whole plan units.
int32_t DepthAtWindowPoint(const POINT& at, const DepthPlane& plane, const float* reference) {
    DesignSettings* s = CurrentDesignSettings();
    ViewProjection& v = g_ViewProjection;
    const ViewProjection saved = v;
    const int16_t savedPlane = s->ViewPlane;
    s->ViewPlane = plane.auxiliaryPlane;
    v.Pitch = plane.pitch;
    v.Yaw = plane.yaw;
    SetupViewRotation(v.Pitch, v.Yaw, &v.CosPitch, &v.SinPitch, &v.CosYaw, &v.SinYaw, v.Perspective != 0);
    // The auxiliary plane holds the reference point: its level is the reference's coordinate
    // across that plane.
    const float level = plane.auxiliaryPlane == 2 ? reference[kAxisHeight] : reference[kAxisY];
    float w[3] = {(float)at.x, (float)at.y, PlaneDepthAtViewPoint((float)at.x, (float)at.y, level)};
    if (v.Perspective) {
        PerspectiveScale(&w[0], &w[1], &w[2], v.EyeDistance, 0.0f, 0.0f, 0.0f);
    }
    ViewToWorld(&w[0], &w[1], &w[2], v.CosPitch, v.SinPitch, v.CosYaw, v.SinYaw, v.EyeX, v.EyeHeight, v.EyeY);
    s->ViewPlane = savedPlane;
    v = saved;
    SetupViewRotation(v.Pitch, v.Yaw, &v.CosPitch, &v.SinPitch, &v.CosYaw, &v.SinYaw, v.Perspective != 0);
    // Whole plan units; 32 bits so that a depth far from the origin does not wrap.
    return (int32_t)UnscaleFloatByPrintScale(w[plane.depthAxis]);
}

// One frame of the depth drag: the clean plan, dotted lines from each source point to its moved
// copy, the moved loop dotted.
void DrawDepthFrame(HWND view, const float* source, float* target, int32_t count, int depthAxis, int32_t depth) {
    RestoreFeedbackBuffer();
    HDC dc = GetPlanDC(view);
    if (dc) {
        HPEN pen = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
        HGDIOBJ previous = SelectObject(dc, pen);
        for (int32_t i = 0; i < count; ++i) {
            float moved[3] = {source[3 * i], source[3 * i + 1], source[3 * i + 2]};
            moved[depthAxis] = (float)depth;
            DrawSegment(dc, &source[3 * i], moved);
        }
        SelectObject(dc, previous);
        DeleteObject(pen);
        ReleasePlanDC(view, dc);
    }
    for (int32_t i = 0; i < count; ++i) {
        target[3 * i + depthAxis] = (float)depth;
    }
    DrawPointLoop(target, count, 1);
    FlushPlanBackBuffer();
}

// The depth drag, ended by `stop` (no button held, or a left click).
template <typename Stop>
void RunDepthDrag(const float* source, float* target, int32_t count, int32_t reference, Stop stop) {
    Document* doc = g_App.currentDocument;
    HWND view = PlanViewWindow();
    DepthPlane plane;
    if (!doc || !doc->settings || !view || !DepthPlaneOf(doc->settings->ViewPlane, &plane) || count < 1 ||
        reference < 0 || reference >= count) {
        return;
    }
    const float* r = &source[3 * reference];
    int32_t depth = (int32_t)r[plane.depthAxis];
    RestoreFeedbackBuffer();
    DrawPointLoop(source, count, 0);
    FlushPlanBackBuffer();
    DragReading last = {};
    bool first = true;
    const DWORD started = GetTickCount();
    const DWORD limit = PlanDragTimeLimit();
    for (;;) {
        const DragReading reading = ReadDrag(view);
        if (stop(reading) || (limit && GetTickCount() - started > limit)) {
            break;
        }
        if (!first && reading.x == last.x && reading.y == last.y) {
            Sleep(1);
            continue;
        }
        first = false;
        if (AutoScrollPlanView(view, reading.x, reading.y)) {
            POINT client;
            GetCursorPos(&client);
            ScreenToClient(view, &client);
            PostMessageA(view, WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
        }
        depth = DepthAtWindowPoint(POINT{reading.x, reading.y}, plane, r);
        DrawDepthFrame(view, source, target, count, plane.depthAxis, depth);
        last = reading;
    }
    for (int32_t i = 0; i < count; ++i) {
        target[3 * i + plane.depthAxis] = (float)depth;
    }
    RedrawDesignViews();
}

bool IsFilletKind(int16_t kind) {
    static const int16_t kKinds[] = {ObjectKind::Floor, ObjectKind::PropertyLine, ObjectKind::Pathway,
                                     ObjectKind::Edging, ObjectKind::GroundFill, ObjectKind::Railing,
                                     ObjectKind::Cutout, ObjectKind::FreehandRoof, ObjectKind::GeneratedMesh,
                                     ObjectKind::FloorJoist, ObjectKind::AnimationPath};
    for (int16_t k : kKinds) {
        if (k == kind) {
            return true;
        }
    }
    return false;
}

} // namespace

void SampleArcPointsByChord(HDC dc, const float* rect, float startAngle, float sweep, int16_t plane, float fixed,
                            float* positions, float* curveA, float* curveB, uint8_t draw, int32_t* count,
                            uint8_t dropLast, float chord) {
    const DesignSettings* s = CurrentDesignSettings();
    if (!s || !rect) {
        if (count) {
            *count = 0;
        }
        return;
    }
    const double half = PlanUnitsToDisplay(chord, s, false) / 2.0;
    double radius = (rect[3] - rect[1]) / 2.0;
    if (radius == 0.0) {
        radius = 1.0;
    }
    // A chord longer than the arc's diameter has no angle: the finest step is taken.
    float step = (float)(2.0 * std::asin(half / radius) * kDegreesPerRadian);
    if (std::isnan(step) || step < kLeastChordStep) {
        step = kLeastChordStep;
    } else if (step > kMostChordStep) {
        step = kMostChordStep;
    }
    SampleArcPoints(dc, rect, startAngle, sweep, plane, fixed, positions, curveA, curveB, draw, count, dropLast, step);
}

int DrawPointLoop(const float* points, int32_t count, uint8_t dotted) {
    HWND view = PlanViewWindow();
    if (!points || count < 1) {
        return 0;
    }
    HDC dc = GetPlanDC(view);
    if (!dc) {
        return 0;
    }
    HPEN pen = dotted ? CreatePen(PS_DOT, 1, RGB(0, 0, 0)) : nullptr;
    HGDIOBJ previous = pen ? SelectObject(dc, pen) : nullptr;
    for (int32_t i = 0; i + 1 < count; ++i) {
        DrawSegment(dc, &points[3 * i], &points[3 * (i + 1)]);
    }
    DrawSegment(dc, &points[3 * (count - 1)], points);
    if (pen) {
        SelectObject(dc, previous);
        DeleteObject(pen);
    }
    ReleasePlanDC(view, dc);
    return 1;
}

void DragPointsDepth(const float* source, float* target, void* a, void* b, void* c, void* d, int32_t count,
                     int32_t reference) {
    if (!source || !target || !a || !b || !c || !d) {
        return;
    }
    RunDepthDrag(source, target, count, reference, [](const DragReading& r) { return !r.held; });
}

void DragPointsDepthUntilClick(const float* source, float* target, void* a, void* b, void* c, void* d,
                               int32_t count) {
    if (!source || !target || !a || !b || !c || !d) {
        return;
    }
    RunDepthDrag(source, target, count, 0, [](const DragReading&) {
        MSG msg;
        // A right click is taken and the drag goes on; a left click ends it.
        return PeekMouseClick(&msg) && msg.message == WM_LBUTTONDOWN;
    });
}

void FilletPointByRadius(PlanObject* obj, PathPoint* point, float radius, uint8_t inverted) {
    const DesignSettings* s = CurrentDesignSettings();
    if (!s || radius < kLeastFilletRadius || !obj || !point) {
        return;
    }
    HitRecord hit = {};
    hit.hit = 1;
    hit.cursorX = (int32_t)std::lround(point->X);
    hit.cursorY = (int32_t)std::lround(point->Y);
    hit.shiftState = inverted ? (int16_t)kInvertedModifier : 0;
    hit.onPoint = 1;
    hit.point = point;
    hit.object = obj;
    const PathPoint* neighbour = point->Next ? point->Next : (point->Prev ? point->Prev : point);
    float length = 0.0f;
    const float angle = VectorAngleAndLength(point->X, point->Y, neighbour->X, neighbour->Y, &length);
    float dx, dy;
    PolarOffset(angle, PlanUnitsToDisplay(radius, s, false), &dx, &dy);
    const float x = point->X + dx, y = point->Y + dy;
    const uint16_t modifiers = inverted ? kInvertedModifier : 0;
    g_FilletFeedbackOn = 0;
    ApplyFillet(x, y, 1, &hit, modifiers, 0);
    ApplyFillet(x, y, 3, &hit, modifiers, 0);
    g_FilletFeedbackOn = 1;
}

bool IsFilletToolObject(const PlanObject* obj) {
    if (!obj) {
        return true;
    }
    const PlanObject* root = GetRootObject(obj);
    if ((root && root->Kind == ObjectKind::Group) || IsCustomObjectGroup(obj) || obj->PointCount < 3) {
        return false;
    }
    if (IsFilletKind(obj->Kind)) {
        return true;
    }
    if (obj->Kind == ObjectKind::DetailObject) {
        const int32_t k = obj->Subkind;
        const bool shape = (k >= 1 && k <= 5) || k == 7 || k == 195;
        return shape && PointEditFlag(obj) != 0;
    }
    if (obj->Kind == ObjectKind::Topography) {
        return PointEditFlag(obj) != 0;
    }
    return false;
}
