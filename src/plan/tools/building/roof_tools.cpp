// Rectangular roofs dragged from a corner, and freehand roof sections dragged from a wall segment.
#include "plan/tools/building/roof_tools.h"

#include <cmath>
#include <initializer_list>

#include "building/roofs/roof_plane_regeneration.h"
#include "building/roofs/roof_regeneration.h"
#include "building/walls/wall_point_fields.h"
#include "building/walls/wall_top_profile.h"
#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/point_rows.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_phases.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/plan_units.h"
#include "core/win32/message_box.h"
#include "plan/dimensions/dimension_lines.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_view_state.h"

namespace {

// Handed to DrawDimensionBetweenPoints by DrawPlanDimension, so the drag dimensions and the
// wall-assist preview's dimension share one offset.
constexpr float kDimensionOffset = 5.0f;
// The release, last of the three phases of a tool press.
// The roofing plan's bit.
constexpr int32_t kRoofingPlanBits = 16;
// The roof tools' roofing texture and the grey of a roof's other side.
constexpr int32_t kRoofingTexture = 1286;
constexpr RGB16 kNoColour = {0xFFFF, 0xFFFF, 0xFFFF};
constexpr RGB16 kRoofTrim = {33410, 33410, 33410};
constexpr RGB16 kRoofTop = {58000, 58000, 58000};
constexpr RGB16 kSectionOutline = {65535, 0, 0};
// The preview's arrowhead: two strokes this long, this far either side of the slope.
constexpr float kArrowStroke = 75.0f;
constexpr float kArrowSpread = kPiF / 6.0f;
// A wall-assist roof tells the cursor's side of the segment by two points this far either side.
constexpr float kSideProbe = 10.0f;

struct Vec2 {
    float x, y;
};

// Takes a plan pair (x, y) and an angle in radians. Handing it a three-value point would read the
// height as y; such points go through Shift3 instead.
Vec2 Along(const float* from, float angle, float length) {
    float dx = 0.0f, dy = 0.0f;
    PolarOffset(angle, length, &dx, &dy);
    return {from[0] + dx, from[1] + dy};
}

// Three-value points in this file are ordered x, height, y, so the plan's y sits at index 2 and
// index 1 is the height.
void Copy3(float* to, float x, float height, float y) {
    to[0] = x;
    to[1] = height;
    to[2] = y;
}

// The height is averaged too. The corners of a drag roof share one height, so the middle of an end
// side keeps it.
void Middle3(const float* a, const float* b, float* out) {
    Copy3(out, (a[0] + b[0]) / 2.0f, (a[1] + b[1]) / 2.0f, (a[2] + b[2]) / 2.0f);
}

// M moved `length` along `angle` in plan, keeping its height.
void Shift3(const float* from, float angle, float length, float* out) {
    // Only indices 0 and 2 receive the offset; index 1 is passed through, so a ridge end stays at
    // the height of the corners.
    float dx = 0.0f, dy = 0.0f;
    PolarOffset(angle, length, &dx, &dy);
    Copy3(out, from[0] + dx, from[1], from[2] + dy);
}

void DrawPlanDimension(HDC dc, const float* a, const float* b) {
    const float from[2] = {a[0], a[1]};
    const float to[2] = {b[0], b[1]};
    DrawDimensionBetweenPoints(dc, from, to, from, to, 0, kDimensionOffset, 1, 0, 0.0f, 0, nullptr);
}

// Lifts two (x, y) pairs into the x, height, y order StrokePlanSegment reads, with height 0. The
// wall-assist preview works in pairs throughout and draws through here.
void Stroke2(HDC dc, const float* a, const float* b) {
    const float from[3] = {a[0], 0.0f, a[1]};
    const float to[3] = {b[0], 0.0f, b[1]};
    StrokePlanSegment(dc, from, to);
}

// `count` is the number of pairs and isn't checked against the array: the callers pass 2 for a
// path point's scales and 5 for a roof object's.
void SetScales(int16_t (*pairs)[2], int count) {
    for (int i = 0; i < count; i++) {
        pairs[i][0] = 100;
        pairs[i][1] = 100;
    }
}

// The point `distance` along the segment's direction from S.
void PointOnSegment(const WallRoofInput& in, float angle, float distance, float* out) {
    const Vec2 p = Along(in.start, angle, distance);
    out[0] = p.x;
    out[1] = p.y;
}

// Moves the pair in place, so successive calls add up: a corner can be pushed out sideways and
// then back from the wall. The new position is complete in `p` before either coordinate is
// overwritten.
void Move2(float* point, float angle, float length) {
    const Vec2 p = Along(point, angle, length);
    point[0] = p.x;
    point[1] = p.y;
}

// Whether this phase is a release that makes the roof. A press let go almost where it was made is
// a click, not a roof: the user is put back in Select.
bool MakesRoofAtRelease(int16_t phase, const int32_t* pressWindow, const int32_t* currentWindow) {
    // The phase is tested first because a drag in progress may still be short; measuring it there
    // would throw the user into Select before the button is let go.
    if (phase != kToolRelease) {
        return false;
    }
    // Measured in window pixels, so zooming the plan doesn't change what counts as a click. A
    // release 12 across and 15 down is about 19.2 away and counts as a click; 12 across and 16
    // down is exactly 20 and makes a roof.
    if (!IsLongEnoughDrag(pressWindow[0], pressWindow[1], currentWindow[0], currentWindow[1])) {
        RevertToSelectTool(1);
        return false;
    }
    return true;
}

// The wall-assist roof tools' own flag: set by a press, cleared by a refusal.
bool g_wallRoofActive = false;

// The flag is cleared before ReleaseCapture, which sends WM_CAPTURECHANGED before it returns; code
// run by that message already sees the capture as given up. A second call finds the flag clear and
// does nothing.
void EndToolCapture() {
    if (g_PlanView.mouseCaptured) {
        g_PlanView.mouseCaptured = 0;
        ReleaseCapture();
    }
}

// Common body of the four-point and three-point handlers, which differ only in `threePoint` and
// therefore share g_wallRoofActive. The wall segment comes from the press's hit record, while the
// current point comes from this phase.
void WallRoofTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase, bool threePoint) {
    const float current[3] = {x, height, y};
    const int32_t currentWindow[2] = {windowX, windowY};
    // Only a hit on a segment names the two points the section stands on.
    const bool onSegment = g_PressHit.onSegment && g_PressHit.point && g_PressHit.nextPoint;
    const PlanObject* made = RunWallRoofPhase(
        g_PressHit.object, onSegment ? g_PressHit.point : nullptr, onSegment ? g_PressHit.nextPoint : nullptr,
        current, g_ToolTrack.pressWindowPoint, currentWindow, threePoint, phase, &g_wallRoofActive);
    // A null result at the release covers a refusal, a drag that was too short and a roof that
    // couldn't be created; each marks the press as having made nothing.
    if (phase == kToolRelease && !made) {
        g_ToolPress.nothingMade = 1;
    }
    EndToolCapture();
}

} // namespace

bool IsLongEnoughDrag(int32_t pressX, int32_t pressY, int32_t releaseX, int32_t releaseY) {
    return Distance2D((float)pressX, (float)pressY, (float)releaseX, (float)releaseY) >= kMinimumDragDistance;
}

// Orders the corners so that c[0]-c[1] and c[3]-c[2] are the long sides and c[0]-c[3] and
// c[1]-c[2] the end sides, then derives the ridge from the end sides. The preview and
// CreateDragRoof both use this result, and both rely on the corner order.
DragRoofOutline DragRoofGeometry(const float* press, const float* current, int16_t shape) {
    DragRoofOutline out = {};
    const float h = press[1];
    float(&c)[4][3] = out.corners;
    const float px = press[0], py = press[2], cx = current[0], cy = current[2];
    // A drag taller than wide starts the order at the far end of the press's side: press (0, 0),
    // current (200, 300) gives c[0] (0, 300), c[1] (0, 0), c[2] (200, 0), c[3] (200, 300). The
    // `>=` sends a square here as well.
    if (std::fabs(cy - py) >= std::fabs(cx - px)) {
        Copy3(c[1], px, h, py);
        Copy3(c[2], cx, h, py);
        Copy3(c[3], cx, h, cy);
        Copy3(c[0], px, h, cy);
    } else {
        // For a drag wider than tall the order starts at the press: press (0, 0), current (300,
        // 200) gives c[0] (0, 0), c[1] (300, 0), c[2] (300, 200), c[3] (0, 200).
        Copy3(c[0], px, h, py);
        Copy3(c[1], cx, h, py);
        Copy3(c[2], cx, h, cy);
        Copy3(c[3], px, h, cy);
    }
    float m1[3], m2[3];
    Middle3(c[0], c[3], m1);
    Middle3(c[1], c[2], m2);
    float width = 0.0f;
    // Only the length is wanted here, the short side of the rectangle. Half of it is how far a
    // ridge end moves.
    VectorAngleAndLength(c[0][0], c[0][2], c[3][0], c[3][2], &width);
    const float half = width / 2.0f;
    float length = 0.0f;
    // Direction of the long sides from c[0] to c[1]. Moving the first ridge end along `a` goes
    // into the roof and along `back` out of it; for the second end it is the other way round.
    const float a = VectorAngleAndLength(c[0][0], c[0][2], c[1][0], c[1][2], &length);
    const float back = a + kPiF;
    // Each ridge end starts at the middle of its end side and moves in by half the width (a hip)
    // or out by it (a connector reaching over).
    struct Ends {
        // Each direction is read only when its `moves` flag is set, so the zeros in the table
        // below mean "not used", not an angle of 0.
        float e1, e2;         // the direction each ridge end moves in, when it moves
        bool moves1, moves2;
        bool lu, ot;          // the end sides drawn
    };
    Ends ends = {0, 0, false, false, false, false};
    // For a roof 300 long and 200 wide the half width is 100, and the ridge runs, measured from
    // the c[0] end: hip 100 to 200, hip/gable 100 to 300, gable connector -100 to 300, hip
    // connector -100 to 200, cross connector -100 to 400. As the long side is never shorter than
    // the width, the ends of a hip ridge can meet, on a square, but not cross.
    switch (shape) {
    case kHipRoof: ends = {a, back, true, true, true, true}; break;
    case kHipGableRoof: ends = {a, 0, true, false, true, false}; break;
    case kGableConnectorRoof: ends = {back, 0, true, false, false, false}; break;
    case kHipConnectorRoof: ends = {back, back, true, true, false, true}; break;
    case kCrossConnectorRoof: ends = {back, a, true, true, false, false}; break;
    // A ridge end left in the middle of its end side needs no separate end side drawn: the two
    // lines from the corners to that point already cover it. A shape number outside the list lands
    // here too and is treated as a gable.
    default: break;  // gable and shed: the ridge runs from end to end
    }
    if (ends.moves1) {
        Shift3(m1, ends.e1, half, out.ridge[0]);
    } else {
        Copy3(out.ridge[0], m1[0], m1[1], m1[2]);
    }
    if (ends.moves2) {
        Shift3(m2, ends.e2, half, out.ridge[1]);
    } else {
        Copy3(out.ridge[1], m2[0], m2[1], m2[2]);
    }
    out.endSideLU = ends.lu;
    out.endSideOT = ends.ot;
    out.ridgeLine = shape != kShedRoof;
    return out;
}

void DrawDragRoofFeedback(HDC dc, const float* press, const float* current, int16_t shape, bool liveDimensions) {
    if (!dc || !press || !current) {
        return;
    }
    if (liveDimensions) {
        // Both dimensions are (x, y) pairs built from indices 0 and 2 of the points. They meet at
        // the cursor's corner of the rectangle: one along its y from the press's x, the other
        // along its x from the press's y.
        const float across[2][2] = {{press[0], current[2]}, {current[0], current[2]}};
        const float down[2][2] = {{current[0], press[2]}, {current[0], current[2]}};
        DrawPlanDimension(dc, across[0], across[1]);
        DrawPlanDimension(dc, down[0], down[1]);
    }
    const DragRoofOutline o = DragRoofGeometry(press, current, shape);
    const float(&c)[4][3] = o.corners;
    StrokePlanSegment(dc, c[0], c[1]);
    StrokePlanSegment(dc, c[2], c[3]);
    if (o.endSideLU) {
        StrokePlanSegment(dc, c[0], c[3]);
    }
    if (o.endSideOT) {
        StrokePlanSegment(dc, c[1], c[2]);
    }
    // These four lines are drawn for every shape. On a hip they are the slanting hips, at a gable
    // end the two halves of the end side, and on a connector they reach outside the rectangle.
    StrokePlanSegment(dc, c[0], o.ridge[0]);
    StrokePlanSegment(dc, c[3], o.ridge[0]);
    StrokePlanSegment(dc, c[1], o.ridge[1]);
    StrokePlanSegment(dc, c[2], o.ridge[1]);
    if (o.ridgeLine) {
        StrokePlanSegment(dc, o.ridge[0], o.ridge[1]);
    }
}

// Makes the polygon first, then fills in its roof fields, and only then regenerates the planes and
// 3D records, so that those are built from finished values. When the polygon can't be made,
// nothing has been changed or redrawn.
PlanObject* CreateDragRoof(const DragRoofOutline& outline, int16_t shape, Layer* layer, DesignSettings* settings) {
    if (!layer || !settings) {
        return nullptr;
    }
    // Three values for each of the four points, used for both tangent lists. All zero, so the
    // sides are straight.
    const float tangents[12] = {};
    PlanObject* roof = CreatePolygonObject(&outline.corners[0][0], nullptr, tangents, tangents, nullptr, nullptr, 4,
                                           layer, 1);
    if (!roof) {
        return nullptr;
    }
    roof->Kind = ObjectKind::Roof;
    roof->Closed = 1;
    roof->PlanBits = kRoofingPlanBits;
    // On a rectangular roof Material holds the shape number, 1 for a hip up to 7 for a shed; the
    // roofing texture goes on the first path point below. A freehand section keeps its texture on
    // the object instead.
    roof->Material = shape;
    // LineWidth carries the roof's pitch here, not the width of a pen.
    roof->LineWidth = settings->RoofPitch;
    roof->Option = settings->RoofOptionB;
    // The floor's base plus its height, so a floor that starts at 100 and is 96 high carries the
    // roof at 196. The press's height doesn't enter this value.
    roof->Elevation = GetLayerBaseElevation(layer) + layer->Height;
    roof->Material2 = 0;
    roof->Colour2 = kNoColour;
    PathPoint* first = roof->FirstPoint;
    first->Material = kRoofingTexture;
    first->Material2 = 0;
    first->Colour = kNoColour;
    first->Colour2 = kRoofTrim;
    SetScales(first->TextureScales, 2);
    ApplyFramingDefaults(roof, nullptr);
    RegenerateRoof(roof);
    RebuildObject3D(roof);
    RedrawDesignViews();
    return roof;
}

PlanObject* RunDragRoofPhase(const float* press, const int32_t* pressWindow, const float* current,
                             const int32_t* currentWindow, int16_t shape, int16_t phase) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !doc->activeLayer || !press || !current || !pressWindow || !currentWindow) {
        return nullptr;
    }
    HWND view = PlanViewWindow();
    // Failing to get a drawing context only loses the preview; the release below can still make
    // the roof.
    if (HDC dc = GetPlanDC(view)) {
        DrawDragRoofFeedback(dc, press, current, shape, doc->settings->AutoDimensions != 0);
        ReleasePlanDC(view, dc);
    }
    if (!MakesRoofAtRelease(phase, pressWindow, currentWindow)) {
        return nullptr;
    }
    // The geometry is worked out again from the same press, current point and shape as the
    // preview, so the roof made is the outline last shown.
    return CreateDragRoof(DragRoofGeometry(press, current, shape), shape, doc->activeLayer, doc->settings);
}

// Tests the pointers before the kind, and the kind before reading the top style, because
// WallTopStyle needs a wall's start point. Once None is returned, callers may use `start` and
// `end` without further checks.
WallRoofRefusal CheckWallRoofPick(const PlanObject* obj, const PathPoint* start, const PathPoint* end) {
    if (!obj || !start || !end || obj->Kind != ObjectKind::Wall) {
        return WallRoofRefusal::NotOnWallSegment;
    }
    const int32_t style = WallTopStyle(start);
    // Styles 1 to 3 are the refused gable tops. Other values pass, and ComputeWallRoofSection
    // gives 4 to 11 their own level runs and treats the rest as level over the whole segment.
    if (style >= 1 && style <= 3) {
        return WallRoofRefusal::GableSegment;
    }
    return WallRoofRefusal::None;
}

const char* WallRoofRefusalText(WallRoofRefusal refusal, bool threePoint) {
    switch (refusal) {
    case WallRoofRefusal::NotOnWallSegment:
        return "Please click-and-drag outward on a wall segment, to create this roof section.";
    case WallRoofRefusal::GableSegment:
        return threePoint ? "This is a gable-style wall segment and does not support the Three-Point Roof tool."
                          : "This is a gable-style wall segment and does not support the Four-Point Roof tool.";
    default:
        return nullptr;
    }
}

// The depth is filled in even when soffits are off, so users of the result must test the flags
// before applying it. Without settings the flags are false and the depth is 0.
WallRoofSoffits WallRoofSoffitsOf(const DesignSettings* settings) {
    WallRoofSoffits soffits = {};
    if (!settings) {
        return soffits;
    }
    // The soffit choices: base, left, right, and whether the roof has soffits at all.
    const bool on = settings->RoofToolSoffits[3] != 0;
    soffits.base = on && settings->RoofToolSoffits[0] != 0;
    soffits.left = on && settings->RoofToolSoffits[1] != 0;
    soffits.right = on && settings->RoofToolSoffits[2] != 0;
    soffits.depth = PlanUnitsToDisplay(settings->SoffitDepth, settings, false);
    return soffits;
}

// Works in the wall's plane directions: `a` runs from S to E and `a + s` points to the cursor's
// side. With S (0, 0), E (200, 0), cursor (190, 120), a level top and no soffits, M is (100, 0),
// the cursor is 150 away, F is (100, 150), and the outline is (200, 150), (0, 150), (0, 0), (200,
// 0). The three-point tool gives (100, 150), (0, 0), (200, 0).
WallRoofSection ComputeWallRoofSection(const WallRoofInput& in) {
    WallRoofSection out = {};
    float length = 0.0f;
    const float a = VectorAngleAndLength(in.start[0], in.start[1], in.end[0], in.end[1], &length);
    const float D = in.soffits.depth;
    const float m[2] = {(in.start[0] + in.end[0]) / 2.0f, (in.start[1] + in.end[1]) / 2.0f};
    out.midpoint[0] = m[0];
    out.midpoint[1] = m[1];

    // The side of the segment the cursor is on: toward it is `a + s`.
    const Vec2 k1 = Along(m, a + kQuarterTurnF, kSideProbe);
    const Vec2 k2 = Along(m, a - kQuarterTurnF, kSideProbe);
    const float toK1 = Distance2D(in.cursor[0], in.cursor[1], k1.x, k1.y);
    const float toK2 = Distance2D(in.cursor[0], in.cursor[1], k2.x, k2.y);
    // A cursor exactly on the segment's line is equally far from both probes, and the strict
    // comparison then takes the `a - kQuarterTurnF` side.
    const float s = toK1 < toK2 ? kQuarterTurnF : -kQuarterTurnF;

    // With a base soffit the reference moves to the side away from the cursor, so the drag is
    // measured from the soffit's edge and not from the wall. In the example of this function a
    // depth of 20 puts it at (100, -20).
    float ref[2] = {m[0], m[1]};
    if (in.soffits.base) {
        Move2(ref, a - s, D);
    }
    out.reference[0] = ref[0];
    out.reference[1] = ref[1];
    // The full distance to the cursor becomes the drag length, although F is then laid out square
    // to the wall. Sliding the cursor along the wall therefore changes the length too.
    float r = Distance2D(ref[0], ref[1], in.cursor[0], in.cursor[1]);
    // F must not coincide with the reference: `outward` and the slope angle are both taken between
    // these two points, and a zero-length vector has no direction.
    if (r == 0.0f) {
        r = 1.0f;
    }
    const Vec2 f = Along(ref, a + s, r);
    out.dragged[0] = f.x;
    out.dragged[1] = f.y;

    // The part of the segment whose top runs level, and that level.
    const WallTopLine top =
        ComputeWallTopLine(in.topStyle, length, in.height1, in.height2, in.height3, in.pitch1, in.pitch2);
    // Distances from S along the segment, by default its whole length. Styles 4 to 7 keep the run
    // between two breaks, 8 and 9 the run before the first, 10 and 11 the run after it. On a 200
    // long segment of style 4 with breaks at 50 and 150, the section spans 50 to 150.
    float along1 = 0.0f, along2 = length;
    switch (in.topStyle) {
    case 4: case 5: case 6: case 7:
        along1 = top.breakAt[0];
        along2 = top.breakAt[1];
        out.level = in.height3;
        break;
    case 8: case 9:
        along2 = top.breakAt[0];
        out.level = in.height2;
        break;
    case 10: case 11:
        along1 = top.breakAt[0];
        out.level = in.height2;
        break;
    default:
        out.level = in.height1;
        break;
    }
    float p1[2], p2[2];
    PointOnSegment(in, a, along1, p1);
    PointOnSegment(in, a, along2, p2);
    // Side soffits apply only to the four-point section. They widen p1 and p2 before the near and
    // far corners are copied from them, so both edges get the same width. Left is the S end and
    // right the E end, whichever side the cursor is on.
    if (!in.threePoint) {
        if (in.soffits.left) {
            Move2(p1, a + kPiF, D);
        }
        if (in.soffits.right) {
            Move2(p2, a, D);
        }
    }
    float n1[2] = {p1[0], p1[1]}, n2[2] = {p2[0], p2[1]};
    // The far corners start from the wall line, while F was measured from the reference, so a base
    // soffit's depth has to come off again. With a depth of 20 and a drag of 150 the near edge
    // lies 20 behind the wall and the far edge 130 in front, level with F.
    float depth = Distance2D(f.x, f.y, ref[0], ref[1]);
    if (in.soffits.base) {
        Move2(n1, a - s, D);
        Move2(n2, a - s, D);
        depth -= D;
    }
    float unused = 0.0f;
    // Same direction as `a + s`, taken back from the two finished points.
    const float outward = VectorAngleAndLength(ref[0], ref[1], f.x, f.y, &unused);
    float g1[2] = {p1[0], p1[1]}, g2[2] = {p2[0], p2[1]};
    Move2(g1, outward, depth);
    Move2(g2, outward, depth);

    float back = VectorAngleAndLength(f.x, f.y, ref[0], ref[1], &unused);
    out.slopeDegrees = (float)(back * kDegreesPerRadian);
    if (in.threePoint) {
        // The triangle ignores the left and right choices; its base soffit widens both ends
        // instead. With a depth of 20, a wall from (0, 0) to (200, 0) gets base corners at (-20,
        // -20) and (220, -20).
        if (in.soffits.base) {
            Move2(n1, a + kPiF, D);
            Move2(n2, a, D);
        }
        // The apex stands over the middle of the level run, which need not be the middle of the
        // segment. With style 8 and a break at 120 on a 200 long wall it lies at 60 along, while F
        // stays at 100.
        const float apex[2] = {(g1[0] + g2[0]) / 2.0f, (g1[1] + g2[1]) / 2.0f};
        const float* pts[3] = {apex, n1, n2};
        for (int i = 0; i < 3; i++) {
            out.points[i][0] = pts[i][0];
            out.points[i][1] = pts[i][1];
        }
        out.count = 3;
    } else {
        // The points go round the outline in order. DrawWallRoofFeedback picks its sides by these
        // indices, so a change of order has to be made in both places.
        const float* pts[4] = {g2, g1, n1, n2};
        for (int i = 0; i < 4; i++) {
            out.points[i][0] = pts[i][0];
            out.points[i][1] = pts[i][1];
        }
        out.count = 4;
    }
    return out;
}

// The top style, heights and pitches of a segment are read from its start point; the end point
// supplies only its position. Neither pointer is checked here, so the pick must have passed
// CheckWallRoofPick first.
WallRoofInput WallRoofInputOf(const PathPoint* start, const PathPoint* end, float cursorX, float cursorY,
                              bool threePoint, const DesignSettings* settings) {
    WallRoofInput in = {};
    in.start[0] = start->X;
    in.start[1] = start->Y;
    in.end[0] = end->X;
    in.end[1] = end->Y;
    in.cursor[0] = cursorX;
    in.cursor[1] = cursorY;
    in.topStyle = WallTopStyle(start);
    in.height1 = PlanUnitsToDisplay(WallHeightAt(start), settings, false);
    in.height2 = PlanUnitsToDisplay(WallHeight2(start), settings, false);
    in.height3 = PlanUnitsToDisplay(WallHeight3(start), settings, false);
    in.pitch1 = WallPitch1(start);
    in.pitch2 = WallPitch2(start);
    in.soffits = WallRoofSoffitsOf(settings);
    in.threePoint = threePoint;
    return in;
}

void DrawWallRoofFeedback(HDC dc, const WallRoofSection& section) {
    if (!dc) {
        return;
    }
    const float* f = section.dragged;
    Stroke2(dc, f, section.midpoint);
    float unused = 0.0f;
    // The strokes leave F back toward the wall, 30 degrees either side of the slope line, so the
    // arrowhead points outward, away from the wall. Their length is in plan units and doesn't
    // shrink with a short drag.
    const float slope = VectorAngleAndLength(f[0], f[1], section.reference[0], section.reference[1], &unused);
    for (float side : {kArrowSpread, -kArrowSpread}) {
        const Vec2 tip = Along(f, slope + side, kArrowStroke);
        const float stroke[2] = {tip.x, tip.y};
        Stroke2(dc, f, stroke);
    }
    const auto& p = section.points;
    if (section.count == 4) {
        // G2 G1, G2 N2, G1 N1, N1 N2.
        Stroke2(dc, p[0], p[1]);
        Stroke2(dc, p[0], p[3]);
        Stroke2(dc, p[1], p[2]);
        Stroke2(dc, p[2], p[3]);
    } else if (section.count == 3) {
        Stroke2(dc, p[0], p[2]);
        Stroke2(dc, p[0], p[1]);
        Stroke2(dc, p[1], p[2]);
    }
    DrawPlanDimension(dc, section.midpoint, f);
}

PlanObject* CreateWallRoof(const WallRoofSection& section, const PlanObject* wall, Layer* layer,
                           DesignSettings* settings) {
    // A section from ComputeWallRoofSection has 3 or 4 points. The check turns away an empty
    // section, and the arrays below have room for four points and no more.
    if (!layer || !settings || !wall || section.count < 3) {
        return nullptr;
    }
    float positions[12] = {};
    for (int i = 0; i < section.count; i++) {
        // Only x and y are written; the height between them keeps the zero from the initializer,
        // because the section's level goes into Elevation instead.
        positions[3 * i] = section.points[i][0];
        positions[3 * i + 2] = section.points[i][1];
    }
    const float tangents[12] = {};
    PlanObject* roof =
        CreatePolygonObject(positions, nullptr, tangents, tangents, nullptr, nullptr, section.count, layer, 1);
    if (!roof) {
        return nullptr;
    }
    roof->Kind = ObjectKind::FreehandRoof;
    roof->PlanBits = kRoofingPlanBits;
    roof->LineWidth = settings->RoofPitch;
    roof->Material = 0;
    roof->SubOption = 0;
    // The level is in display units and the wall's elevation in plan units, so the level is
    // converted back before the two are added.
    roof->Elevation = DisplayUnitsToPlan(section.level, settings, false) + wall->Elevation;
    roof->LineColour = roof->FillColour = kSectionOutline;
    roof->Material2 = kRoofingTexture;
    roof->Material3 = 0;
    roof->Material4 = 0;
    roof->Colour2 = kRoofTop;
    roof->Colour3 = kRoofTrim;
    roof->Colour4 = kNoColour;
    SetScales(roof->TextureScales, 5);
    // The slope direction is stored in degrees, and it is set before RegenerateRoofAttachments
    // builds the plane and slope arrow.
    roof->Params[0] = section.slopeDegrees;
    ApplyFramingDefaults(roof, nullptr);
    UpdateTextureProjection(roof);
    AssignRowLengths(roof);
    UpdateObjectBoundsAll(roof);
    // The plane and the slope arrow, which stands at the middle of the roof along its slope.
    RegenerateRoofAttachments(roof);
    RebuildObject3D(roof);
    RedrawDesignViews();
    return roof;
}

PlanObject* RunWallRoofPhase(const PlanObject* hit, const PathPoint* start, const PathPoint* end, const float* current,
                             const int32_t* pressWindow, const int32_t* currentWindow, bool threePoint,
                             int16_t phase, bool* active) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !doc->activeLayer || !current || !pressWindow || !currentWindow || !active) {
        return nullptr;
    }
    if (phase == kToolPress) {
        *active = true;
    }
    // After a refusal the flag stays clear until the next press, so the later phases of the same
    // press end here and the message isn't shown again.
    if (!*active) {
        return nullptr;
    }
    const WallRoofRefusal refusal = CheckWallRoofPick(hit, start, end);
    if (refusal != WallRoofRefusal::None) {
        ShowMessageBox(nullptr, WallRoofRefusalText(refusal, threePoint), g_App.messageCaption,
                       MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
        *active = false;
        return nullptr;
    }
    // The preview and the finished roof use this one section, so the release makes what was last
    // drawn.
    const WallRoofSection section =
        ComputeWallRoofSection(WallRoofInputOf(start, end, current[0], current[2], threePoint, doc->settings));
    HWND view = PlanViewWindow();
    if (HDC dc = GetPlanDC(view)) {
        DrawWallRoofFeedback(dc, section);
        ReleasePlanDC(view, dc);
    }
    if (!MakesRoofAtRelease(phase, pressWindow, currentWindow)) {
        return nullptr;
    }
    return CreateWallRoof(section, hit, doc->activeLayer, doc->settings);
}

void DragRoofTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    const float current[3] = {x, height, y};
    const int32_t currentWindow[2] = {windowX, windowY};
    const PlanObject* made = RunDragRoofPhase(g_ToolTrack.pressPoint, g_ToolTrack.pressWindowPoint, current,
                                              currentWindow, g_ToolPress.dragRoofShape, phase);
    // Unlike the wall-assist tools, this one keeps the mouse capture through press and drag and
    // gives it up only here.
    if (phase == kToolRelease) {
        if (!made) {
            g_ToolPress.nothingMade = 1;
        }
        EndToolCapture();
    }
}

void FourPointRoofTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    WallRoofTool(windowX, windowY, x, height, y, phase, false);
}

void ThreePointRoofTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    WallRoofTool(windowX, windowY, x, height, y, phase, true);
}
