// Boards, decking boards and deck posts as solids of framing faces.
#include "building/framing/framing_solids.h"

#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/needs/needs_scene_framing.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// Inches here and in kPostAboveRailing, so both go through PlanUnitsToDisplay before use. The
// other constants are already display units and are used as they stand.
constexpr float kDeckingThickness = 2.0f;    // inches
constexpr float kPostHalfSide = 4.0f;        // display units
constexpr float kPostUnderDeck = 0.2f;       // display units below the deck surface
constexpr float kPostAboveRailing = 4.0f;    // inches
// Equal to kTrussHalfWidth in roof_framing.cpp, which sets the width of a truss's other members.
// Change the two together, or webs and chords no longer lie flush.
constexpr float kWebHalfWidth = 1.8f;

// Laid out like the float pointers the builders take: x, height, plan y. This lets v be handed to
// the face calls next to a caller's own point.
struct P3 {
    float v[3];
};

// Height is the middle argument, so the second part of a plan offset (py, my, dy) goes into the
// third.
P3 At(float x, float height, float y) {
    return P3{{x, height, y}};
}

} // namespace

// The line is widened in plan to both sides, then each of the four plan corners gets two heights.
// The sizes are taken as display units; settings are only checked for, not used to convert.
void BuildBoardMember(const float* start, const float* end, PlanObject* owner, float depth, float base,
                      float halfWidth) {
    if (!start || !end || !owner || !CurrentDesignSettings()) {
        return;
    }
    float length = 0.0f;
    // Only the plan coordinates go in, so a slope between the ends does not change the direction
    // of the width.
    const float a = VectorAngleAndLength(start[0], start[2], end[0], end[2], &length);
    float px = 0.0f, py = 0.0f, mx = 0.0f, my = 0.0f;
    PolarOffset(a + kPiF / 2.0f, halfWidth, &px, &py);
    PolarOffset(a - kPiF / 2.0f, halfWidth, &mx, &my);
    // Level 1 is the board's lower face, level 2 its upper face: heights are negated elevations.
    const float s1 = start[1] - base, s2 = s1 - depth;
    // Each end is raised from its own height. An end at -100 with base 10 and depth 8 has its
    // lower face at -110 and its upper at -118.
    const float e1 = end[1] - base, e2 = e1 - depth;
    const P3 sP1 = At(start[0] + px, s1, start[2] + py), sP2 = At(start[0] + px, s2, start[2] + py);
    const P3 sM1 = At(start[0] + mx, s1, start[2] + my), sM2 = At(start[0] + mx, s2, start[2] + my);
    const P3 eP1 = At(end[0] + px, e1, end[2] + py), eP2 = At(end[0] + px, e2, end[2] + py);
    const P3 eM1 = At(end[0] + mx, e1, end[2] + my), eM2 = At(end[0] + mx, e2, end[2] + my);
    // Corners follow the outline of each face in turn; swapping two neighbours would make the quad
    // cross itself.
    const P3* faces[6][4] = {
        {&sP1, &eP1, &eM1, &sM1},
        {&sM1, &eM1, &eM2, &sM2},
        {&sP1, &eP1, &eP2, &sP2},
        {&sP2, &eP2, &eM2, &sM2},
        {&sP1, &sM1, &sM2, &sP2},
        {&eP1, &eM1, &eM2, &eP2},
    };
    for (const auto& f : faces) {
        AddFramingSideQuad(f[0]->v, f[1]->v, f[2]->v, f[3]->v, owner, nullptr);
    }
}

void BuildDeckBoard(const float* a, const float* b, const float* c, const float* d, PlanObject* deck) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!a || !b || !c || !d || !deck || !settings) {
        return;
    }
    // Subtracting t raises a corner, since heights are negated elevations. Each corner is raised
    // from its own height, so a sloping board keeps its slope.
    const float t = PlanUnitsToDisplay(kDeckingThickness, settings, false);
    const P3 aT = At(a[0], a[1] - t, a[2]), bT = At(b[0], b[1] - t, b[2]);
    const P3 cT = At(c[0], c[1] - t, c[2]), dT = At(d[0], d[1] - t, d[2]);
    // The order is a, b, d, c because c to d runs the same way as a to b; a, b, c, d would cross
    // over.
    const float* faces[6][4] = {
        {a, b, d, c},
        {a, b, bT.v, aT.v},
        {c, d, dT.v, cT.v},
        {aT.v, bT.v, dT.v, cT.v},
        {c, cT.v, aT.v, a},
        {d, dT.v, bT.v, b},
    };
    for (const auto& f : faces) {
        AddFramingQuad(f[0], f[1], f[2], f[3], deck, nullptr, false);
    }
}

void BuildDeckPost(PlanObject* deck, PathPoint* point) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!deck || !point || !settings || !(point->SegmentFlags & kDeckPointPost)) {
        return;
    }
    // A point's flags describe the side that starts there, so the side ending here is found on the
    // previous point. The first point wraps round to the last.
    const PathPoint* previous = point->Prev ? point->Prev : LastPathPoint(deck);
    const bool railing = (point->SegmentFlags & kDeckSideRailing) ||
                         (previous && (previous->SegmentFlags & kDeckSideRailing));
    // A post beside a railing carries it, so it rises through the deck to the railing's top.
    const float top = railing ? point->Height - PlanUnitsToDisplay(DeckRailingHeight(point) + kPostAboveRailing,
                                                                   settings, false)
                              : point->Height - kPostUnderDeck;
    // Heights below run from 0, the ground, to top, which is negative for a raised deck. With a 36
    // inch railing the post ends 40 inches above the point.
    const float h = kPostHalfSide, x = point->X, z = point->Y;
    const P3 corners[5][4] = {
        {At(x - h, 0, z + h), At(x - h, top, z + h), At(x - h, top, z - h), At(x - h, 0, z - h)},
        {At(x - h, 0, z + h), At(x - h, top, z + h), At(x + h, top, z + h), At(x + h, 0, z + h)},
        {At(x + h, 0, z + h), At(x + h, top, z + h), At(x + h, top, z - h), At(x + h, 0, z - h)},
        {At(x + h, 0, z - h), At(x + h, top, z - h), At(x - h, top, z - h), At(x - h, 0, z - h)},
        {At(x - h, top, z - h), At(x + h, top, z - h), At(x + h, top, z + h), At(x - h, top, z + h)},
    };
    for (const auto& f : corners) {
        AddFramingQuad(f[0].v, f[1].v, f[2].v, f[3].v, deck, point, true);
    }
}

// Works like BuildBoardMember without a base: the line itself lies in the lower face.
void BuildRafterMember(const float* a, const float* b, PlanObject* roof, float depth, float halfWidth) {
    if (!a || !b || !roof || !CurrentDesignSettings()) {
        return;
    }
    float length = 0.0f;
    const float theta = VectorAngleAndLength(a[0], a[2], b[0], b[2], &length);
    float mx = 0.0f, my = 0.0f, px = 0.0f, py = 0.0f;
    PolarOffset(theta - kPiF / 2.0f, halfWidth, &mx, &my);
    PolarOffset(theta + kPiF / 2.0f, halfWidth, &px, &py);
    const P3 aP = At(a[0] + px, a[1], a[2] + py), aM = At(a[0] + mx, a[1], a[2] + my);
    const P3 bP = At(b[0] + px, b[1], b[2] + py), bM = At(b[0] + mx, b[1], b[2] + my);
    // The upper corners stand straight above the lower ones, so depth is measured vertically. At a
    // slope of 12 in 12 a depth of 10 is only about 7.1 square to the rafter.
    const P3 aPd = At(aP.v[0], a[1] - depth, aP.v[2]), aMd = At(aM.v[0], a[1] - depth, aM.v[2]);
    const P3 bPd = At(bP.v[0], b[1] - depth, bP.v[2]), bMd = At(bM.v[0], b[1] - depth, bM.v[2]);
    const P3* faces[4][4] = {
        {&aP, &bP, &bM, &aM},
        {&aM, &bM, &bMd, &aMd},
        {&aP, &bP, &bPd, &aPd},
        {&aPd, &bPd, &bMd, &aMd},
    };
    for (const auto& f : faces) {
        AddFramingSideQuad(f[0]->v, f[1]->v, f[2]->v, f[3]->v, roof, nullptr);
    }
}

// The angle is given, not taken from a and b. RafterPair passes the direction of the whole span
// for both webs and flips the second, so both depths run toward the middle of the truss.
void BuildTrussWebMember(float angle, const float* a, const float* b, PlanObject* roof, float depth, bool flip) {
    if (!a || !b || !roof || !CurrentDesignSettings()) {
        return;
    }
    float mx = 0.0f, my = 0.0f, px = 0.0f, py = 0.0f, dx = 0.0f, dy = 0.0f;
    PolarOffset(angle - kPiF / 2.0f, kWebHalfWidth, &mx, &my);
    PolarOffset(angle + kPiF / 2.0f, kWebHalfWidth, &px, &py);
    // A negative distance reverses the offset, so flip changes the side the depth lies on and
    // nothing else.
    PolarOffset(angle, flip ? -depth : depth, &dx, &dy);
    const P3 aP = At(a[0] + px, a[1], a[2] + py), aM = At(a[0] + mx, a[1], a[2] + my);
    const P3 bP = At(b[0] + px, b[1], b[2] + py), bM = At(b[0] + mx, b[1], b[2] + my);
    // Depth moves these corners in plan only; each keeps the height of its end.
    const P3 aPD = At(aP.v[0] + dx, a[1], aP.v[2] + dy), aMD = At(aM.v[0] + dx, a[1], aM.v[2] + dy);
    const P3 bPD = At(bP.v[0] + dx, b[1], bP.v[2] + dy), bMD = At(bM.v[0] + dx, b[1], bM.v[2] + dy);
    const P3* faces[4][4] = {
        {&aP, &bP, &bM, &aM},
        {&aM, &bM, &bMD, &aMD},
        {&aP, &bP, &bPD, &aPD},
        {&aPD, &bPD, &bMD, &aMD},
    };
    for (const auto& f : faces) {
        AddFramingQuad(f[0]->v, f[1]->v, f[2]->v, f[3]->v, roof, nullptr, true);
    }
}
