// Fillet and chamfer of one outline corner. A fillet press inserts four points at the corner V
// (two temporaries before it, two new points after it: P, a, b, V, m, e, N); each drag sample
// places them for the radius the drag asks for (a on the arc's centre, b keeping the corner, V and
// e on the tangent points, m in the middle of the arc) and the release shapes V-m-e into two
// circular spans and drops a and b. While the drag runs, the plan draws a copy of the object as it
// was, so only the preview shows the new corner.
#include "plan/tools/drafting/fillet_chamfer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/edits/object_transforms.h"
#include "core/edits/point_editing.h"
#include "core/edits/selection.h"
#include "core/geometry/angles.h"
#include "core/geometry/curve_flattening.h"
#include "core/geometry/curves.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/point_rows.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_phases.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/meshes.h"
#include "core/records/object_deletion.h"
#include "core/records/object_duplication.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "core/win32/message_box.h"
#include "plan/dimensions/dimension_lines.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/drawing/plan_texts.h"
#include "plan/selection/hit_testing.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_view_state.h"

uint8_t g_FilletFeedbackOn = 1;

namespace {

// Points a fillet inserts for the time of a drag; kind 4 counts the same when neighbours are sought.
constexpr int16_t kTemporaryPoint = 2;
constexpr int16_t kTemporaryPoint2 = 4;
constexpr int16_t kOrdinaryPoint = 1;
// A fillet leaves at least this much of each neighbouring side; a chamfer 0.01.
constexpr double kFilletSpare = 2.0;
constexpr double kChamferStep = 0.01;
// A typed radius whose centre would lie further than this from the corner is not tried further.
constexpr double kFarthestTypedCentre = 32000.0;
// Freehand roofs and generated meshes are flattened with this many chords per curved span.
constexpr int16_t kFlatteningSteps = 6;
// The radius label is drawn once the preview's square is wider than this (window units).
constexpr float kLeastLabelledSide = 10.0f;

enum class Corner { Fillet, Chamfer };

// The fillet's drag state: whether the pressed corner is straight.
uint8_t g_StraightCorner = 0;

bool IsTemporary(const PathPoint* p) {
    return p && (p->SegmentKind == kTemporaryPoint || p->SegmentKind == kTemporaryPoint2);
}

bool IsDetailShapeSubkind(int32_t subkind) {
    return (subkind >= 1 && subkind <= 5) || subkind == 7 || subkind == kSubkindQuickRoomBlock;
}

bool IsCornerKind(int16_t kind, Corner corner) {
    static const int16_t kKinds[] = {ObjectKind::Floor,       ObjectKind::PropertyLine, ObjectKind::Pathway,
                                     ObjectKind::Edging,      ObjectKind::GroundFill,   ObjectKind::DetailObject,
                                     ObjectKind::Topography,  ObjectKind::Railing,      ObjectKind::Cutout,
                                     ObjectKind::Deck,        ObjectKind::FreehandRoof, ObjectKind::GeneratedMesh,
                                     ObjectKind::FloorJoist,  ObjectKind::AnimationPath};
    for (int16_t k : kKinds) {
        if (k == kind) {
            return true;
        }
    }
    return corner == Corner::Chamfer && kind == ObjectKind::Fence;
}

// The point before p, the last one when p is first.
PathPoint* PreviousPoint(const PlanObject* obj, PathPoint* p) {
    return p->Prev ? p->Prev : LastPathPoint(obj);
}

// The first point after p that is not a temporary, going on from the start after the last.
PathPoint* NextRealPoint(const PlanObject* obj, PathPoint* p) {
    PathPoint* n = p->Next ? p->Next : obj->FirstPoint;
    for (int32_t guard = 0; n && IsTemporary(n) && guard <= obj->PointCount; ++guard) {
        n = n->Next ? n->Next : obj->FirstPoint;
    }
    return IsTemporary(n) ? nullptr : n;
}

bool ZeroControl(const float* c) {
    return c[0] == 0.0f && c[1] == 0.0f && c[2] == 0.0f;
}

void Tell(const char* text) {
    ShowMessageBox(FrameWindow(), GetLocalizedString(text), g_App.messageCaption, MB_OK | MB_TASKMODAL);
}

// The checks both operations make at every phase; the refusals are told at the press only.
// True when the corner can be worked on.
bool CornerQualifies(const HitRecord* hit, int16_t phase, Corner corner) {
    const bool tell = phase == kToolPress;
    const char* kindRefusal = corner == Corner::Fillet ? "You cannot apply Fillets to this type of object."
                                                       : "Chamfers cannot be applied to this object type.";
    static const char kPointLevel[] =
        "Set object to Point-Level Editing before using this tool, then click and drag a selected point.";
    PlanObject* obj = hit ? hit->object : nullptr;
    if (!obj) {
        return false;
    }
    if (obj->Kind == ObjectKind::DetailObject) {
        if (IsCustomObjectGroup(obj) || !IsDetailShapeSubkind(obj->Subkind)) {
            if (tell) {
                Tell(kindRefusal);
            }
            return false;
        }
        if (!PointEditFlag(obj)) {
            if (tell) {
                Tell(kPointLevel);
            }
            return false;
        }
    }
    if (corner == Corner::Fillet && obj->Kind == ObjectKind::Topography && !PointEditFlag(obj)) {
        if (tell) {
            Tell(kPointLevel);
        }
        return false;
    }
    PathPoint* v = hit->point;
    if (!hit->onPoint || !v || obj->PointCount <= 2) {
        return false;
    }
    // The ends of an open outline are no corners: there is no side on one of them.
    if (!obj->Closed && (v == obj->FirstPoint || v == LastPathPoint(obj))) {
        return false;
    }
    if (!IsCornerKind(obj->Kind, corner)) {
        if (tell) {
            Tell(kindRefusal);
        }
        return false;
    }
    PathPoint* previous = PreviousPoint(obj, v);
    if (obj->Kind == ObjectKind::Deck && (WallHasOpening(obj, v) || WallHasOpening(obj, previous))) {
        if (tell) {
            Tell(corner == Corner::Fillet ? "You cannot apply Fillets to deck segments that contain steps."
                                          : "Chamfers cannot be applied to deck segments containing steps.");
        }
        return false;
    }
    PathPoint* next = v->Next ? v->Next : obj->FirstPoint;
    if (!ZeroControl(v->ControlA) || !ZeroControl(v->ControlB) || (next && !ZeroControl(next->ControlA)) ||
        (previous && !ZeroControl(previous->ControlB))) {
        if (tell) {
            Tell(corner == Corner::Fillet ? "You cannot apply Fillets to curved segments."
                                          : "Chamfers cannot be applied to curved segments.");
        }
        return false;
    }
    g_ToolPress.filletApplied = 1;
    return true;
}

// An angle brought into -pi to pi.
double WrapHalfTurn(double a) {
    while (a > kPi) {
        a -= 2.0 * kPi;
    }
    while (a < -kPi) {
        a += 2.0 * kPi;
    }
    return a;
}

// Degrees brought into -180 to 180.
double WrapDegrees(double d) {
    while (d > 180.0) {
        d -= 360.0;
    }
    while (d < -180.0) {
        d += 360.0;
    }
    return d;
}

double Direction(float x1, float y1, float x2, float y2, float* length) {
    float unused = 0.0f;
    return VectorAngleAndLength(x1, y1, x2, y2, length ? length : &unused);
}

void PlaceAt(PathPoint* p, double cx, double cy, double angle, double distance) {
    float dx = 0.0f, dy = 0.0f;
    PolarOffset((float)angle, (float)distance, &dx, &dy);
    p->X = (float)(cx + dx);
    p->Y = (float)(cy + dy);
}

// The corner stepping of both operations: from `start` down in steps of `step` while the value
// stays at or above `least`, the first value for which `fits` holds. Values above `ceiling` can
// never fit; the steps that pass over them are taken at once, so a far point neither loops long
// nor stalls where a step no longer changes a float. False when none fits.
template <typename Fits>
bool StepUntilFit(double start, double step, double least, double ceiling, Fits fits, double* found) {
    double v = start;
    if (v > ceiling + step) {
        v -= std::floor((v - ceiling) / step) * step;
    }
    for (; v >= least; v -= step) {
        if (fits(v)) {
            *found = v;
            return true;
        }
    }
    return false;
}

void ReleaseFilletCopy() {
    if (g_App.filletPreviewObject) {
        FreePlanObject(g_App.filletPreviewObject);
        g_App.filletPreviewObject = nullptr;
    }
    g_App.filletTargetSerial = 0;
}

// The object's generated parts and views after its outline changed.
void RegenerateCornerObject(PlanObject* obj) {
    UpdateTextureProjection(obj);
    AssignRowLengths(obj);
    RegenerateObject(obj, RegenerateReason::PointsChanged);
    RefreshObject3D(obj);
    UpdateObjectBoundsAll(obj);
}

void DropTemporaryPoints(PlanObject* obj, bool alsoSecondKind) {
    PathPoint* p = obj->FirstPoint;
    while (p) {
        PathPoint* next = p->Next;
        if (p->SegmentKind == kTemporaryPoint || (alsoSecondKind && p->SegmentKind == kTemporaryPoint2)) {
            UnlinkPoint(obj, p);
        }
        p = next;
    }
}

void ClearAllSelection() {
    if (Document* doc = g_App.currentDocument) {
        SetSelectionOnFloors(doc->firstLayer, kDeselectObjects, 0);
    }
}

// A window point of a plan position.
POINT WindowPoint(float x, float height, float y) {
    float w[2];
    ProjectPlanPoint(x, height, y, false, w);
    return POINT{(LONG)std::floor(w[0] + 0.5f), (LONG)std::floor(w[1] + 0.5f)};
}

// The preview of a fillet: the radius label and the arc from V to e about the centre.
void DrawFilletFeedback(float cx, float cy, float radius, const PathPoint* v, const PathPoint* e, float cornerX,
                        float cornerY) {
    const DesignSettings* s = CurrentDesignSettings();
    HWND view = PlanViewWindow();
    HDC dc = GetPlanDC(view);
    if (!dc || !s) {
        return;
    }
    const float h = v->Height;
    const POINT topLeft = WindowPoint(cx - radius, h, cy - radius);
    const POINT bottomRight = WindowPoint(cx + radius, h, cy + radius);
    const POINT centre = WindowPoint(cx, h, cy);
    const POINT from = WindowPoint(v->X, h, v->Y);
    const POINT to = WindowPoint(e->X, h, e->Y);
    const LONG side = std::labs(bottomRight.x - topLeft.x);
    if ((float)side > kLeastLabelledSide) {
        char length[64], text[96];
        FormatLength(DisplayUnitsToPlan(radius, s, false), length);
        snprintf(text, sizeof text, GetLocalizedString("Radius: %s"), length);
        const bool otherCorner = !(v->X > cornerX) && cornerY > v->Y;
        DrawPlanLabelText(dc, text, otherCorner ? e->X : v->X, otherCorner ? v->Y : e->Y, 0.0f);
    }
    // Directions are taken on the window, so the arc follows the view whichever way it is turned.
    const double toV = Direction((float)centre.x, (float)centre.y, (float)from.x, (float)from.y, nullptr);
    const double toE = Direction((float)centre.x, (float)centre.y, (float)to.x, (float)to.y, nullptr);
    int16_t start = 0;
    AngleToCompassDegrees((float)toV, &start);
    const int16_t sweep = (int16_t)-(int)WrapDegrees((toE - toV) * kDegreesPerRadian);
    const int16_t rect[4] = {(int16_t)std::min(topLeft.y, bottomRight.y), (int16_t)std::min(topLeft.x, bottomRight.x),
                             (int16_t)std::max(topLeft.y, bottomRight.y), (int16_t)std::max(topLeft.x, bottomRight.x)};
    DrawPlanArc(dc, rect, start, sweep);
    ReleasePlanDC(view, dc);
}

// The fillet's four points around the corner: a (centre during the drag), b (keeps the corner),
// V, m, e. False when the chain the press made is not there.
struct FilletChain {
    PathPoint *a, *b, *v, *m, *e, *previous, *next;
};

bool ReadFilletChain(PlanObject* obj, PathPoint* hitPoint, FilletChain* c) {
    PathPoint* a = hitPoint;
    if (a && !IsTemporary(a->Next)) {
        a = a->Prev;
    }
    if (!a || !IsTemporary(a) || !IsTemporary(a->Next) || !a->Next->Next || !a->Next->Next->Next ||
        !a->Next->Next->Next->Next) {
        return false;
    }
    c->a = a;
    c->b = a->Next;
    c->v = c->b->Next;
    c->m = c->v->Next;
    c->e = c->m->Next;
    c->previous = PreviousPoint(obj, a);
    c->next = NextRealPoint(obj, c->e);
    return c->previous && c->next && c->previous != a;
}

// Inserts the fillet's four points at V; the hit record's point becomes a. False when a point
// cannot be made (nothing is left inserted then).
bool InsertFilletPoints(PlanObject* obj, PathPoint* v, HitRecord* hit) {
    PathPoint* made[4] = {};
    const int16_t kinds[4] = {kTemporaryPoint, kTemporaryPoint, kOrdinaryPoint, kOrdinaryPoint};
    for (int i = 0; i < 4; ++i) {
        made[i] = CreatePathPoint(kinds[i], 1, 0, nullptr, v->X, v->Height, v->Y, nullptr, nullptr, obj);
        if (!made[i]) {
            for (int j = 0; j < i; ++j) {
                FreeRecord(made[j]);
            }
            return false;
        }
        // Every piece of the rounded corner belongs to the side that starts at V.
        CopySegmentAttributes(made[i], v);
    }
    InsertPathPointAfter(made[0], obj, v->Prev);
    InsertPathPointAfter(made[1], obj, made[0]);
    InsertPathPointAfter(made[2], obj, v);
    InsertPathPointAfter(made[3], obj, made[2]);
    hit->point = made[0];
    return true;
}

// The fillet's press: the copy shown during the drag, the straight-corner test, the four points.
void BeginFillet(PlanObject* obj, HitRecord* hit) {
    PathPoint* v = hit->point;
    if (IsTemporary(v)) {
        return;
    }
    ReleaseFilletCopy();
    g_App.filletTargetSerial = obj->Serial;
    g_App.filletPreviewObject = DuplicatePlanObject(obj, nullptr, nullptr, nullptr, 0, 0);
    PathPoint* p = PreviousPoint(obj, v);
    PathPoint* n = NextRealPoint(obj, v);
    float unused;
    const double in = VectorAngleAndLength(p->X, p->Y, v->X, v->Y, &unused);
    const double out = n ? VectorAngleAndLength(v->X, v->Y, n->X, n->Y, &unused) : in;
    g_StraightCorner = (long long)(in * 100000.0) == (long long)(out * 100000.0) ? 1 : 0;
    if (g_StraightCorner || !InsertFilletPoints(obj, v, hit)) {
        ReleaseFilletCopy();
    }
}

// Places the chain for the drag point; returns the radius made (0: none fits or no distance).
double PlaceFillet(const FilletChain& c, float x, float y, bool inverted, bool typed) {
    const double cx = c.b->X, cy = c.b->Y;
    float lengthP = 0.0f, lengthN = 0.0f, distance = 0.0f;
    Direction((float)cx, (float)cy, x, y, &distance);
    if (distance == 0.0f) {
        return 0.0;
    }
    const double t1 = WrapHalfTurn(Direction((float)cx, (float)cy, c.previous->X, c.previous->Y, &lengthP));
    const double t2 = WrapHalfTurn(Direction((float)cx, (float)cy, c.next->X, c.next->Y, &lengthN));
    double alpha = (t2 - t1) / 2.0;
    if (alpha > kPi / 2.0) {
        alpha -= kPi;
    } else if (alpha < -kPi / 2.0) {
        alpha += kPi;
    }
    const double beta = t1 + alpha;
    const double shortest = std::min(lengthP, lengthN);
    const double sinA = std::fabs(std::sin(alpha)), cosA = std::fabs(std::cos(alpha));
    double radius = 0.0, centre = 0.0, tangent = 0.0;
    // The geometry for one stepped value: the radius, the centre's distance, the tangent distance.
    auto measure = [&](double value) {
        if (inverted) {
            radius = centre = tangent = value;
        } else if (typed) {
            radius = value;
            centre = sinA > 0.0 ? std::fabs(value / sinA) : HUGE_VAL;
            tangent = cosA * centre;
        } else {
            centre = value;
            radius = sinA * value;
            tangent = cosA * value;
        }
    };
    double found = 0.0;
    bool fits;
    if (typed && !inverted) {
        // A typed radius steps down by whole units; once its centre would lie beyond reach the
        // search ends without a fillet (a float this large no longer changes by one).
        fits = false;
        for (double v = distance; v >= 0.0; v -= 1.0) {
            measure(v);
            if (centre > kFarthestTypedCentre) {
                break;
            }
            if (tangent + kFilletSpare < shortest) {
                fits = true;
                break;
            }
        }
    } else {
        const double reach = inverted ? shortest - kFilletSpare
                                      : (cosA > 0.0 ? (shortest - kFilletSpare) / cosA : HUGE_VAL);
        fits = StepUntilFit(distance, 1.0, 0.0, reach, [&](double v) {
            measure(v);
            return tangent + kFilletSpare < shortest;
        }, &found);
        if (fits) {
            measure(found);
        }
    }
    if (!fits) {
        return 0.0;
    }
    if (inverted) {
        PlaceAt(c.v, cx, cy, t1, centre);
        PlaceAt(c.e, cx, cy, t2, centre);
        PlaceAt(c.m, cx, cy, beta, centre);
        c.a->X = (float)cx;
        c.a->Y = (float)cy;
    } else {
        PlaceAt(c.v, cx, cy, t1, tangent);
        PlaceAt(c.e, cx, cy, t2, tangent);
        PlaceAt(c.m, cx, cy, beta, centre - radius);
        PlaceAt(c.a, cx, cy, beta, centre);
    }
    if (g_FilletFeedbackOn) {
        DrawFilletFeedback(c.a->X, c.a->Y, (float)radius, c.v, c.e, (float)cx, (float)cy);
    }
    return radius;
}

// Rotates a tangent (x, y) about zero by `turn` radians.
void TurnTangent(float* x, float* y, double turn) {
    RotatePointAbout(x, y, 0.0f, 0.0f, (float)turn);
}

// Gives V-m and m-e the tangents of two circular spans of the radius about the centre (cx, cy).
void ShapeFilletArc(const FilletChain& c, float cx, float cy, float radius) {
    float unused;
    const double toM = VectorAngleAndLength(cx, cy, c.m->X, c.m->Y, &unused);
    const double toE = VectorAngleAndLength(cx, cy, c.e->X, c.e->Y, &unused);
    const double gamma = WrapDegrees((toM - toE) * kDegreesPerRadian) / kDegreesPerRadian;
    if (gamma == 0.0) {
        return;
    }
    float xs, xst, xet, xe, ys, yst, yet, ye;
    ArcToHermite((float)gamma, radius, &xs, &xst, &xet, &xe, &ys, &yst, &yet, &ye);
    float outX = xst, outY = yst, inX = xet, inY = yet;
    TurnTangent(&outX, &outY, toE + gamma / 2.0);
    TurnTangent(&inX, &inY, toE + gamma / 2.0);
    c.m->ControlB[0] = outX;
    c.m->ControlB[2] = outY;
    c.e->ControlA[0] = inX;
    c.e->ControlA[2] = inY;
    TurnTangent(&outX, &outY, gamma);
    TurnTangent(&inX, &inY, gamma);
    c.v->ControlB[0] = outX;
    c.v->ControlB[2] = outY;
    c.m->ControlA[0] = inX;
    c.m->ControlA[2] = inY;
}

// The fillet's release: the arc shaped, or, when no radius was made, the corner as it was.
void FinishFillet(PlanObject* obj, const FilletChain& c, double radius, bool inverted) {
    if (radius > 0.0) {
        ShapeFilletArc(c, inverted ? c.b->X : c.a->X, inverted ? c.b->Y : c.a->Y, (float)radius);
    } else {
        // Earlier drag samples may have moved V, m and e: a corner left unrounded stays a corner.
        c.v->X = c.b->X;
        c.v->Y = c.b->Y;
        UnlinkPoint(obj, c.m);
        UnlinkPoint(obj, c.e);
    }
    DropTemporaryPoints(obj, false);
    ClearAllSelection();
    if (obj->Kind == ObjectKind::FreehandRoof || obj->Kind == ObjectKind::GeneratedMesh) {
        DesignSettings* s = CurrentDesignSettings();
        const int16_t kept = s ? s->CurveSegments : 0;
        if (s) {
            s->CurveSegments = kFlatteningSteps;
        }
        FlattenObjectCurves(obj);
        if (s) {
            s->CurveSegments = kept;
        }
    }
    RegenerateCornerObject(obj);
    ReleaseFilletCopy();
}

// The chamfer's two cut points for a setback d from V: false when none fits.
bool ChamferCut(const PathPoint* v, const PathPoint* previous, const PathPoint* next, double d, float* a, float* b,
                double* used) {
    float lengthP = 0.0f, lengthN = 0.0f;
    const double t1 = Direction(v->X, v->Y, previous->X, previous->Y, &lengthP);
    const double t2 = Direction(v->X, v->Y, next->X, next->Y, &lengthN);
    const double shortest = std::min(lengthP, lengthN);
    double found = 0.0;
    // Steps of 0.01 from d while above 0: the first that leaves 0.01 of both sides.
    if (!StepUntilFit(d, kChamferStep, kChamferStep * 0.5, shortest - kChamferStep,
                      [&](double value) { return value + kChamferStep <= shortest; }, &found)) {
        return false;
    }
    float dx, dy;
    PolarOffset((float)t1, (float)found, &dx, &dy);
    a[0] = v->X + dx;
    a[1] = v->Y + dy;
    PolarOffset((float)t2, (float)found, &dx, &dy);
    b[0] = v->X + dx;
    b[1] = v->Y + dy;
    *used = found;
    return true;
}

// The chamfer's preview: the cut and two live dimensions. Returns the cut's length.
double PreviewChamfer(const PathPoint* v, const PathPoint* previous, const PathPoint* next, double d) {
    float a[2], b[2];
    double used = 0.0;
    if (!ChamferCut(v, previous, next, d, a, b, &used)) {
        return 0.0;
    }
    HWND view = PlanViewWindow();
    if (HDC dc = GetPlanDC(view)) {
        const float corner[2] = {v->X, v->Y};
        DrawPlanLineSegment(dc, a[0], v->Height, a[1], b[0], v->Height, b[1], 0);
        DrawDimensionBetweenPoints(dc, a, b, a, b, 0, 20.0f, 1, 0, 0.0f, 0, nullptr);
        DrawDimensionBetweenPoints(dc, a, corner, a, corner, 1, 20.0f, 1, 0, 0.0f, 0, nullptr);
        ReleasePlanDC(view, dc);
    }
    return Distance2D(a[0], a[1], b[0], b[1]);
}

void EndCapture() {
    if (g_PlanView.mouseCaptured) {
        g_PlanView.mouseCaptured = 0;
        ReleaseCapture();
    }
}

} // namespace

bool IsCornerToolObject(const PlanObject* obj) {
    if (!obj) {
        return false;
    }
    const PlanObject* root = GetRootObject(obj);
    if ((root && root != obj && root->Kind == ObjectKind::Group) || IsCustomObjectGroup(obj) || obj->PointCount < 3) {
        return false;
    }
    if (obj->Kind == ObjectKind::DetailObject) {
        return IsDetailShapeSubkind(obj->Subkind) && PointEditFlag(obj) != 0;
    }
    return IsCornerKind(obj->Kind, Corner::Chamfer);
}

float ApplyFillet(float x, float y, int16_t phase, HitRecord* hit, uint16_t modifiers, uint8_t typedRadius) {
    g_ToolPress.filletApplied = 0;
    if (!CornerQualifies(hit, phase, Corner::Fillet)) {
        return 0.0f;
    }
    PlanObject* obj = hit->object;
    const bool inverted = g_ToolPress.invertedFillet || (modifiers & kShiftModifier);
    if (phase == kToolPress) {
        BeginFillet(obj, hit);
        return 0.0f;
    }
    if (g_StraightCorner) {
        ReleaseFilletCopy();
        return 0.0f;
    }
    FilletChain chain = {};
    if (!ReadFilletChain(obj, hit->point, &chain)) {
        return 0.0f;
    }
    const double radius = PlaceFillet(chain, x, y, inverted, typedRadius != 0);
    const DesignSettings* s = CurrentDesignSettings();
    ShowLengthReadout(radius > 0.0 && s ? DisplayUnitsToPlan((float)radius, s, false) : 0.0f);
    if (phase == kToolRelease) {
        FinishFillet(obj, chain, radius, inverted);
    }
    return (float)radius;
}

bool CutChamfer(PlanObject* obj, PathPoint* corner, PathPoint* previous, PathPoint* next, float setback) {
    if (!obj || !corner || !previous || !next) {
        return false;
    }
    float a[2], b[2];
    double used = 0.0;
    if (!ChamferCut(corner, previous, next, setback, a, b, &used)) {
        return false;
    }
    PathPoint* added = CreatePathPoint(kOrdinaryPoint, 1, 0, nullptr, b[0], corner->Height, b[1], nullptr, nullptr, obj);
    if (!added) {
        return false;
    }
    CopySegmentAttributes(added, corner);
    InsertPathPointAfter(added, obj, corner);
    corner->X = a[0];
    corner->Y = a[1];
    DropTemporaryPoints(obj, true);
    ClearAllSelection();
    RegenerateCornerObject(obj);
    return true;
}

float ApplyChamfer(float x, float y, int16_t phase, HitRecord* hit, uint16_t) {
    g_ToolPress.filletApplied = 0;
    if (!CornerQualifies(hit, phase, Corner::Chamfer) || IsTemporary(hit->point)) {
        return 0.0f;
    }
    PlanObject* obj = hit->object;
    PathPoint* v = hit->point;
    const float d = Distance2D(x, y, v->X, v->Y);
    if (d == 0.0f) {
        return 0.0f;
    }
    PathPoint* previous = PreviousPoint(obj, v);
    PathPoint* next = NextRealPoint(obj, v);
    if (!previous || !next) {
        return 0.0f;
    }
    const double cut = PreviewChamfer(v, previous, next, d);
    if (phase == kToolRelease && cut > kChamferStep) {
        CutChamfer(obj, v, previous, next, d);
    }
    return (float)cut;
}

void DrawPlanArc(HDC dc, const int16_t* rect, int16_t start, int16_t sweep) {
    if (!dc || !rect) {
        return;
    }
    const double top = rect[0], left = rect[1], bottom = rect[2], right = rect[3];
    const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
    const double rx = (right - left) / 2.0, ry = (bottom - top) / 2.0;
    const double from = (360.0 - start + 90.0) / kDegreesPerRadian;
    const double to = from - sweep / kDegreesPerRadian;
    auto end = [&](double a) {
        return POINT{(LONG)(cx + rx * std::cos(a) + 0.5), (LONG)(cy - ry * std::sin(a) + 0.5)};
    };
    const POINT a = end(from), b = end(to);
    if (a.x == b.x && a.y == b.y) {
        return;
    }
    // The system draws counter-clockwise on the screen: a clockwise sweep is drawn from its end.
    const POINT first = sweep > 0 ? b : a, second = sweep > 0 ? a : b;
    Arc(dc, (int)(left + 0.5), (int)(top + 0.5), (int)(right + 0.5), (int)(bottom + 0.5), first.x, first.y, second.x,
        second.y);
}

void FilletTool(float x, float y, int16_t phase) {
    HitRecord hit = g_PressHit;
    ApplyFillet(x, y, phase, &hit, g_ToolModifiers, 0);
    g_PressHit = hit;
    if (phase == kToolRelease) {
        EndCapture();
    }
}

void ChamferTool(float x, float y, int16_t phase) {
    HitRecord hit = g_PressHit;
    ApplyChamfer(x, y, phase, &hit, g_ToolModifiers);
    g_PressHit = hit;
    if (phase == kToolRelease) {
        EndCapture();
    }
}
