// One step of a curved stairway, between the previous cross line and the one at the new place:
// its tread, side panels and soffit, or in the Framing style its framing members; then the
// handrail pieces of its railed sides.
#include <algorithm>

#include "building/generation/generated_parts.h"
#include "building/stairs_decks/member_solids.h"
#include "building/stairs_decks/stairway_fields.h"
#include "building/stairs_decks/stairway_flights.h"
#include "building/stairs_decks/stairway_regeneration.h"
#include "building/stairs_decks/stairway_walk.h"
#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// Framing members are cut from lumber: this library texture, no colour, full scale.
constexpr int32_t kLumberTexture = 2202;
constexpr RGB16 kNoColour = {0xFFFF, 0xFFFF, 0xFFFF};
// A staircase this wide (inches) or wider gets a third stringer in its middle.
constexpr float kCentreStringerWidth = 36.0f;

// The fixed sizes of the pieces, display units.
constexpr float kPanelSetOff = 0.1f;          // side panels and soffit stand off the tread's edge
constexpr float kStringerBelowTread = 3.0f;   // level side panels' top under the tread top
constexpr float kFramingTreadThickness = 4.0f;
constexpr float kFramingTreadOverhang = 0.5f;
constexpr float kRiserBoardBack = 0.25f;
constexpr float kStartBlockDepth = 8.0f;
constexpr float kStartBlockHeight = 4.0f;
constexpr float kStudDepth = 4.0f;
constexpr float kStudWidth = 8.0f;
constexpr float kPlateHeight = 4.0f;
constexpr float kRightStringerThickness = 4.0f;
constexpr float kCentreStringerHalf = 2.0f;
constexpr float kCentreStringerFront = 0.2f;
// The two skirt plates differ in width, as they always have.
constexpr float kLeftPlateWidth = 8.1f;
constexpr float kRightPlateWidth = 8.3f;

const float kNoTangents[12] = {};

float Angle(const float* from, const float* to) {
    float unused = 0.0f;
    return VectorAngleAndLength(from[0], from[1], to[0], to[1], &unused);
}

void Midpoint(const float* a, const float* b, float* out) {
    out[0] = (a[0] + b[0]) / 2.0f;
    out[1] = (a[1] + b[1]) / 2.0f;
}

// One step being built: the place's height h, the direction of travel, the riser R, the height d
// climbed before the step, and the previous (Q) and new (P) cross lines' ends as (x, z).
struct Step {
    PlanObject* stairway;
    float h;
    float a;
    float riser;
    float climbed;
    int32_t index;               // steps built before this one
    float ql[2], qr[2], pl[2], pr[2];
    RGB16 firstColour;
    MemberMaterial firstPoint;
    MemberMaterial tread;

    // The vertical of a height above the place's height; the same held at the ground.
    float Above(float e) const { return h - e; }
    float AboveNotUnderGround(float e) const { return std::min(h - e, 0.0f); }

    void Solid(const float (&corners)[4][2], const float (&lower)[4], const float (&upper)[4], int16_t kind,
               RGB16 colour, const MemberMaterial* material) const {
        Finish(Make(corners, lower, upper, kind), colour, material);
    }
    void Finish(PlanObject* part, RGB16 colour, const MemberMaterial* material) const {
        if (part) {
            FinishMember(stairway, part, colour, material);
        }
    }
    // Lumber keeps the effect ids a new point has.
    void Lumber(PlanObject* part) const {
        if (!part) {
            return;
        }
        for (PathPoint* p = part->FirstPoint; p; p = p->Next) {
            p->Material = p->Material2 = kLumberTexture;
            p->Colour = p->Colour2 = kNoColour;
            for (auto& pair : p->TextureScales) {
                pair[0] = pair[1] = 100;
            }
        }
        Finish(part, part->LineColour, nullptr);
    }
    // Only the first point's colour, on no texture.
    void ColourOnly(PlanObject* part) const {
        if (!part) {
            return;
        }
        for (PathPoint* p = part->FirstPoint; p; p = p->Next) {
            p->Material = p->Material2 = 0;
            p->Colour = p->Colour2 = firstColour;
        }
        Finish(part, part->LineColour, nullptr);
    }
    PlanObject* Make(const float (&corners)[4][2], const float (&lower)[4], const float (&upper)[4],
                     int16_t kind) const {
        MemberRing low = {}, high = {};
        for (int i = 0; i < 4; i++) {
            low.Set(i, corners[i], lower[i]);
            high.Set(i, corners[i], upper[i]);
        }
        return MakeMemberSolid(stairway, low, high, kind, 0, true);
    }

    void Tread(bool framing) const {
        float corners[4][2] = {{ql[0], ql[1]}, {qr[0], qr[1]}, {pr[0], pr[1]}, {pl[0], pl[1]}};
        float bottom = climbed + (ClosedSteps(stairway) == 0.0f ? 0.75f * riser : 0.0f);
        if (framing) {
            // The framing tread reaches back over the riser and out over the sides.
            MovePoint(ql, Angle(qr, pr), -kFramingTreadOverhang, corners[0]);
            MovePoint(qr, Angle(ql, pl), -kFramingTreadOverhang, corners[1]);
            const float outward[4] = {Angle(qr, ql), Angle(ql, qr), Angle(pl, pr), Angle(pr, pl)};
            for (int i = 0; i < 4; i++) {
                MovePoint(corners[i], outward[i], kFramingTreadOverhang, corners[i]);
            }
            bottom = climbed + riser - kFramingTreadThickness;
        }
        const float b = Above(bottom), t = Above(climbed + riser);
        Solid(corners, {b, b, b, b}, {t, t, t, t}, ObjectKind::StairTread, firstColour, &tread);
    }

    // A side panel on the edge from `q` to `p`, moved off it by `outward`.
    void SidePanel(const float* q, const float* p, float outward) const {
        float lq[2], lp[2];
        MovePoint(q, outward, kPanelSetOff, lq);
        MovePoint(p, outward, kPanelSetOff, lp);
        float lowQ = climbed - riser, lowP = climbed;
        if (HasSkirtWalls(stairway)) {
            lowQ = lowP = 0.0f;
        } else if (index == 0) {
            lowQ = lowP = climbed;
        } else if (HasLongStringerBase(stairway) && index == 1) {
            lowP = climbed - riser;
        }
        float highQ = climbed + riser - kStringerBelowTread, highP = highQ;
        if (HasSlopedStringers(stairway)) {
            highQ = climbed + riser;
            highP = climbed + 2.0f * riser;
        }
        MemberRing ring = {};
        ring.Set(0, lq, Above(lowQ));
        ring.Set(1, lp, Above(lowP));
        ring.Set(2, lp, Above(highP));
        ring.Set(3, lq, Above(highQ));
        PlanObject* panel = MakeMemberPanel(stairway, ring);
        if (panel) {
            panel->Kind = ObjectKind::StairPanel;
            Finish(panel, firstColour, &firstPoint);
        }
    }

    void Soffit() const {
        if (HasSkirtWalls(stairway) || ClosedSteps(stairway) != 1.0f || index == 0) {
            return;
        }
        float o[2] = {};
        PolarOffset(a + kQuarterTurnF, kPanelSetOff, &o[0], &o[1]);
        // The second step of a long stringer base closes under the front of its tread.
        const bool front = HasLongStringerBase(stairway) && index == 1;
        const float* left[2] = {front ? pl : ql, pl};
        const float* right[2] = {pr, front ? pr : qr};
        const float heights[4] = {climbed - riser, climbed, climbed, climbed - riser};
        float points[12];
        const float xz[4][2] = {{left[0][0] + o[0], left[0][1] + o[1]},
                                {left[1][0] + o[0], left[1][1] + o[1]},
                                {right[0][0] - o[0], right[0][1] - o[1]},
                                {right[1][0] - o[0], right[1][1] - o[1]}};
        for (int i = 0; i < 4; i++) {
            points[3 * i] = xz[i][0];
            points[3 * i + 1] = -heights[i];  // measured from the ground
            points[3 * i + 2] = xz[i][1];
        }
        PlanObject* soffit = CreateDetachedPolyline(points, nullptr, kNoTangents, kNoTangents, 4, LayerForParts(stairway));
        Finish(soffit, firstColour, &firstPoint);
    }

    // The riser board and the start block stand on the Q line, reaching `forward` under the tread.
    PlanObject* Board(float forward, const float (&lower)[4], const float (&upper)[4]) const {
        float rings[2][4][2];
        StepBoardRings(ql, qr, pl, pr, forward, kRiserBoardBack, kFramingTreadOverhang, rings);
        MemberRing low = {}, high = {};
        for (int i = 0; i < 4; i++) {
            low.Set(i, rings[0][i], lower[i]);
            high.Set(i, rings[1][i], upper[i]);
        }
        return MakeMemberSolid(stairway, low, high, ObjectKind::StairPanel, 0, true);
    }

    // A stud of a skirt wall at the front corner `p` of a side whose back corner is `q` and whose
    // other side's front corner is `other`.
    void Stud(const float* p, const float* q, const float* other) const {
        const float back = Angle(p, q), in = Angle(p, other);
        float corners[4][2];
        MovePoint(p, back, kStudDepth, corners[0]);
        MovePoint(corners[0], in, kPanelSetOff, corners[0]);
        MovePoint(p, in, kPanelSetOff, corners[1]);
        MovePoint(p, in, kStudWidth, corners[2]);
        MovePoint(p, back, kStudDepth, corners[3]);
        MovePoint(corners[3], in, kStudWidth, corners[3]);
        const float b = Above(0.0f), t = Above(climbed + riser - kFramingTreadThickness);
        Lumber(Make(corners, {b, b, b, b}, {t, t, t, t}, ObjectKind::StairPanel));
    }

    // A stringer under the step: corners 0 and 3 at the Q end, 1 and 2 at the P end.
    void Stringer(const float (&corners)[4][2]) const {
        const float lowQ = AboveNotUnderGround(climbed - kFramingTreadThickness - riser);
        const float lowP = AboveNotUnderGround(climbed - kFramingTreadThickness);
        const float t = Above(climbed + riser - kFramingTreadThickness);
        ColourOnly(Make(corners, {lowQ, lowP, lowP, lowQ}, {t, t, t, t}, ObjectKind::StairPanel));
    }

    // A skirt plate along a side from its corners `q` and `p`, `width` toward the other side.
    void Plate(const float* q, const float* p, const float* otherQ, const float* otherP, float width) const {
        float corners[4][2] = {{q[0], q[1]}, {p[0], p[1]}, {}, {}};
        MoveToward(p, otherP, width, corners[2]);
        MoveToward(q, otherQ, width, corners[3]);
        const float b = Above(0.0f), t = Above(kPlateHeight);
        Lumber(Make(corners, {b, b, b, b}, {t, t, t, t}, ObjectKind::RunningMember));
    }

    void Framing() const {
        if (ClosedSteps(stairway) != 0.0f) {
            const float b = AboveNotUnderGround(climbed - kFramingTreadThickness);
            const float t = Above(climbed + riser - kFramingTreadThickness);
            PlanObject* board = Board(riser / 4.0f, {b, b, b, b}, {t, t, t, t});
            Finish(board, board ? board->LineColour : kNoColour, nullptr);
        } else if (g_StairRun.firstOpenStep) {
            g_StairRun.firstOpenStep = 0;
            // Open steps start on a block on the floor; its first ring is its top.
            const float t = Above(kStartBlockHeight), b = Above(0.0f);
            Finish(Board(kStartBlockDepth, {t, t, t, t}, {b, b, b, b}), firstColour, &tread);
        }
        const bool skirt = HasSkirtWalls(stairway);
        const bool plates = skirt && climbed != 0.0f;
        if (skirt) {
            Stud(pl, ql, pr);
        }
        {
            const float in = Angle(ql, qr), out = Angle(qr, ql);
            float corners[4][2];
            MovePoint(ql, in, riser / 4.0f, corners[0]);
            MovePoint(pl, in, riser / 4.0f, corners[1]);
            MovePoint(pl, out, kPanelSetOff, corners[2]);
            MovePoint(ql, out, kPanelSetOff, corners[3]);
            Stringer(corners);
        }
        if (plates) {
            Plate(ql, pl, qr, pr, kLeftPlateWidth);
        }
        if (StaircaseWidth(stairway) >= kCentreStringerWidth) {
            float mq[2], mp[2];
            Midpoint(ql, qr, mq);
            Midpoint(pl, pr, mp);
            const float across = Angle(pl, pr), forward = Angle(mq, mp);
            float corners[4][2];
            MovePoint(mq, across, kCentreStringerHalf, corners[0]);
            MovePoint(mp, across, kCentreStringerHalf, corners[1]);
            MovePoint(mp, across, -kCentreStringerHalf, corners[2]);
            MovePoint(mq, across, -kCentreStringerHalf, corners[3]);
            MovePoint(corners[1], forward, kCentreStringerFront, corners[1]);
            MovePoint(corners[2], forward, kCentreStringerFront, corners[2]);
            Stringer(corners);
        }
        if (skirt) {
            Stud(pr, qr, pl);
        }
        {
            const float in = Angle(qr, ql), out = Angle(ql, qr);
            float corners[4][2];
            MovePoint(qr, in, kRightStringerThickness, corners[0]);
            MovePoint(pr, in, kRightStringerThickness, corners[1]);
            MovePoint(pr, out, kPanelSetOff, corners[2]);
            MovePoint(qr, out, kPanelSetOff, corners[3]);
            Stringer(corners);
        }
        if (plates) {
            Plate(qr, pr, ql, pl, kRightPlateWidth);
        }
    }
};

void SetPoint(float* to, const float* xz, float height) {
    to[0] = xz[0];
    to[1] = height;
    to[2] = xz[1];
}

} // namespace

void BuildStairwayStep(StepWalker* walker, PlanObject* stairway, float x, float height, float y, float direction) {
    const DesignSettings* settings = g_App.currentDocument ? CurrentDesignSettings() : nullptr;
    if (!walker || !stairway || !settings || !stairway->FirstPoint) {
        return;
    }
    StairGenerationState& run = g_StairRun;
    const float halfWidth = PlanUnitsToDisplay(StaircaseWidth(stairway), settings, false) / 2.0f;
    const float place[2] = {x, y};
    float pl[2], pr[2];
    MovePoint(place, direction + kQuarterTurnF, halfWidth, pl);
    MovePoint(place, direction + kQuarterTurnF, -halfWidth, pr);
    if (run.firstLine) {
        // The path's first point only records where the first tread starts.
        SetPoint(run.previousLeft, pl, height);
        SetPoint(run.previousRight, pr, height);
        run.firstLine = 0;
        run.climbedHeight = walker->climbedHeight = 0.0f;
        return;
    }
    run.climbedHeight = walker->climbedHeight;
    run.lastStep = walker->lastStep ? 1 : 0;
    run.lastPieceOfSegment = walker->lastPieceOfSegment ? 1 : 0;

    Step step = {};
    step.stairway = stairway;
    step.h = height;
    step.a = direction;
    step.riser = PlanUnitsToDisplay(StairStepHeight(stairway), settings, false);
    step.climbed = run.climbedHeight;
    step.index = run.stepCount;
    step.ql[0] = run.previousLeft[0];
    step.ql[1] = run.previousLeft[2];
    step.qr[0] = run.previousRight[0];
    step.qr[1] = run.previousRight[2];
    std::copy(pl, pl + 2, step.pl);
    std::copy(pr, pr + 2, step.pr);
    step.firstPoint = FirstPointMaterial(stairway->FirstPoint);
    step.firstColour = step.firstPoint.colour;
    step.tread = SlotMaterial(stairway, kStairTreadSlot);

    const bool framing = settings->ShowFraming != 0;
    step.Tread(framing);
    if (framing) {
        step.Framing();
    } else {
        step.SidePanel(step.ql, step.pl, direction + kQuarterTurnF);
        step.SidePanel(step.qr, step.pr, direction - kQuarterTurnF);
        step.Soffit();
    }
    run.climbedHeight += step.riser;
    walker->climbedHeight = run.climbedHeight;
    run.stepCount++;

    float left[3], right[3];
    SetPoint(left, pl, height);
    SetPoint(right, pr, height);
    // Each side builds its own foot post.
    const uint8_t firstRailPiece = run.firstRailPiece;
    if (HasLeftHandrail(stairway)) {
        BuildStairwayRailPiece(run.previousLeft, left, run.previousRight, right, stairway, true);
    }
    if (HasRightHandrail(stairway)) {
        run.firstRailPiece = firstRailPiece;
        BuildStairwayRailPiece(run.previousRight, right, run.previousLeft, left, stairway, false);
    }
    std::copy(left, left + 3, run.previousLeft);
    std::copy(right, right + 3, run.previousRight);
}
