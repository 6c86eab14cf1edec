// One step of a straight flight, of a stairway or of a deck's steps: its tread, or in the Framing
// style its plank, riser board or base block, stringer pieces and the studs and plates of skirt
// walls; then the balusters and posts of its railed sides.
#include <algorithm>

#include "building/stairs_decks/member_solids.h"
#include "building/stairs_decks/stairway_fields.h"
#include "building/stairs_decks/stairway_flights.h"
#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// A riser of 0 or less is built as this many display units.
constexpr float kFallbackRiser = 15.0f;
// The fixed sizes of the framing pieces, display units.
constexpr float kPlankThickness = 4.0f;
constexpr float kPlankOverhang = 0.5f;
constexpr float kBoardBack = 0.25f;
constexpr float kBaseBlockDepth = 8.0f;
constexpr float kBaseBlockHeight = 4.0f;
constexpr float kStudDepth = 4.0f;
constexpr float kStudWidth = 8.0f;
constexpr float kSideSetOff = 0.1f;
constexpr float kPlateHeight = 4.0f;
constexpr float kRightStringerWidth = 4.0f;
constexpr float kMiddleStringerHalf = 2.0f;
constexpr float kMiddleStringerFront = 0.2f;
// The two bottom plates reach differently far in, as they always have.
constexpr float kLeftPlateReach = 8.1f;
constexpr float kRightPlateReach = 8.3f;
// A flight this wide (inches) or wider gets a stringer piece in its middle.
constexpr float kMiddleStringerWidth = 36.0f;
constexpr RGB16 kNoColour = {0xFFFF, 0xFFFF, 0xFFFF};
constexpr int16_t kFullScales[2] = {100, 100};

float Angle(const float* from, const float* to) {
    float unused = 0.0f;
    return VectorAngleAndLength(from[0], from[1], to[0], to[1], &unused);
}

// Sets both texture ids, both colours and, when given, both scale pairs of every point; the
// effect ids stay.
void Paint(PlanObject* part, int32_t texture, RGB16 colour, const int16_t* scales) {
    for (PathPoint* p = part->FirstPoint; p; p = p->Next) {
        p->Material = p->Material2 = texture;
        p->Colour = p->Colour2 = colour;
        for (auto& pair : p->TextureScales) {
            if (!scales) {
                break;
            }
            pair[0] = scales[0];
            pair[1] = scales[1];
        }
    }
}

// The four corners of a piece along the line from `a` to `b`: both ends moved `plus` along
// `angle`, then back from `b` and `a` moved `minus` against it.
void Band(const float* a, const float* b, float angle, float plus, float minus, float (&corners)[4][2]) {
    MovePoint(a, angle, plus, corners[0]);
    MovePoint(b, angle, plus, corners[1]);
    MovePoint(b, angle, -minus, corners[2]);
    MovePoint(a, angle, -minus, corners[3]);
}

struct FlightStep {
    PlanObject* owner;
    bool deck;
    float base;
    float riser;
    float climbed;
    float nl[2], fl[2], nr[2], fr[2];
    const FlightMaterials* materials;
    MemberMaterial ownerTread;

    // The vertical of a level above the base, and the same held at level 0.
    float Level(float h) const { return base - h; }
    float LevelNotBelowZero(float h) const { return base - std::max(h, 0.0f); }

    PlanObject* Solid(const float (&corners)[4][2], float low, float high) const {
        return Solid(corners, {low, low, low, low}, high);
    }
    PlanObject* Solid(const float (&corners)[4][2], const float (&lows)[4], float high,
                      int16_t kind = ObjectKind::StairPanel) const {
        MemberRing lower = {}, upper = {};
        for (int i = 0; i < 4; i++) {
            lower.Set(i, corners[i], lows[i]);
            upper.Set(i, corners[i], high);
        }
        return MakeMemberSolid(owner, lower, upper, kind, 0, true);
    }
    void Finish(PlanObject* part, int32_t texture, RGB16 colour, const int16_t* scales) const {
        if (part) {
            Paint(part, texture, colour, scales);
            FinishMember(owner, part, part->LineColour, nullptr);
        }
    }

    void Tread(bool framing, bool closed) const {
        float corners[4][2] = {{nl[0], nl[1]}, {nr[0], nr[1]}, {fr[0], fr[1]}, {fl[0], fl[1]}};
        float bottom = closed ? climbed : climbed + 0.75f * riser;
        if (framing) {
            // The plank reaches out over both sides and back over the riser board.
            MovePoint(corners[0], Angle(fr, nr), kPlankOverhang, corners[0]);
            MovePoint(corners[0], Angle(nr, nl), kPlankOverhang, corners[0]);
            MovePoint(corners[1], Angle(fl, nl), kPlankOverhang, corners[1]);
            MovePoint(corners[1], Angle(nl, nr), kPlankOverhang, corners[1]);
            MovePoint(corners[2], Angle(fl, fr), kPlankOverhang, corners[2]);
            MovePoint(corners[3], Angle(fr, fl), kPlankOverhang, corners[3]);
            bottom = climbed + riser - kPlankThickness;
        }
        MemberRing lower = {}, upper = {};
        for (int i = 0; i < 4; i++) {
            lower.Set(i, corners[i], Level(bottom));
            upper.Set(i, corners[i], Level(climbed + riser));
        }
        PlanObject* tread = MakeMemberSolid(owner, lower, upper, ObjectKind::StairTread, 0, true);
        if (tread) {
            tread->Material = materials->tread.texture;
            FinishMember(owner, tread, materials->tread.colour, &materials->tread);
        }
    }

    // The riser board and the base block lie across the near line, from 0.25 behind it to
    // `forward` in front, 0.5 beyond both side lines.
    PlanObject* Board(float forward, float low, float high) const {
        float rings[2][4][2];
        StepBoardRings(nl, nr, fl, fr, forward, kBoardBack, kPlankOverhang, rings);
        MemberRing lower = {}, upper = {};
        for (int i = 0; i < 4; i++) {
            lower.Set(i, rings[0][i], low);
            upper.Set(i, rings[1][i], high);
        }
        return MakeMemberSolid(owner, lower, upper, ObjectKind::StairPanel, 0, true);
    }

    // A skirt wall's stud at the far corner `f` of a side whose near corner is `n`, 4 back along
    // the side and 0.1 to 8 in, square to it.
    void Stud(const float* f, const float* n, bool leftSide) const {
        const float back = Angle(f, n);
        const float along = Angle(n, f);
        const float in = leftSide ? along - kQuarterTurnF : along + kQuarterTurnF;
        float corners[4][2];
        MovePoint(f, back, kStudDepth, corners[0]);
        MovePoint(corners[0], in, kSideSetOff, corners[0]);
        MovePoint(f, in, kSideSetOff, corners[1]);
        MovePoint(f, in, kStudWidth, corners[2]);
        MovePoint(f, back, kStudDepth, corners[3]);
        MovePoint(corners[3], in, kStudWidth, corners[3]);
        Finish(Solid(corners, Level(0.0f), Level(climbed + riser - kPlankThickness)), materials->post.texture,
               kNoColour, kFullScales);
    }

    // A stringer piece with corners 0 and 3 on the near line, 1 and 2 on the far one.
    void Stringer(const float (&corners)[4][2]) const {
        const float nearLow = LevelNotBelowZero(climbed - riser - kPlankThickness);
        const float farLow = LevelNotBelowZero(climbed - kPlankThickness);
        PlanObject* piece =
            Solid(corners, {nearLow, farLow, farLow, nearLow}, Level(climbed + riser - kPlankThickness));
        Finish(piece, 0, owner->FirstPoint->Colour, nullptr);
    }

    // A side's stringer piece from its near corner `n` and far corner `f`, `inside` in toward the
    // other side's near corner `other` and 0.1 out.
    void SideStringer(const float* n, const float* f, const float* other, float inside) const {
        float corners[4][2];
        Band(n, f, Angle(n, other), inside, kSideSetOff, corners);
        Stringer(corners);
    }

    void Plate(const float* n, const float* f, const float* otherN, const float* otherF, float reach) const {
        float corners[4][2] = {{n[0], n[1]}, {f[0], f[1]}, {}, {}};
        MoveToward(f, otherF, reach, corners[2]);
        MoveToward(n, otherN, reach, corners[3]);
        Finish(Solid(corners, {Level(0.0f), Level(0.0f), Level(0.0f), Level(0.0f)}, Level(kPlateHeight),
                     ObjectKind::RunningMember),
               materials->post.texture, kNoColour, kFullScales);
    }

    void MiddleStringer() const {
        const float m[2] = {(nl[0] + nr[0]) / 2.0f, (nl[1] + nr[1]) / 2.0f};
        const float mf[2] = {(fl[0] + fr[0]) / 2.0f, (fl[1] + fr[1]) / 2.0f};
        float corners[4][2];
        Band(m, mf, Angle(fl, fr), kMiddleStringerHalf, kMiddleStringerHalf, corners);
        const float forward = Angle(m, mf);
        MovePoint(corners[1], forward, kMiddleStringerFront, corners[1]);
        MovePoint(corners[2], forward, kMiddleStringerFront, corners[2]);
        Stringer(corners);
    }

    // The flight's width for the middle stringer: a stairway's own, a deck step's measured.
    float WidthInches(const DesignSettings* settings) const {
        if (deck) {
            return DisplayUnitsToPlan(Distance2D(nl[0], nl[1], nr[0], nr[1]), settings, false);
        }
        return StaircaseWidth(owner);
    }

    void Framing(bool closed, const DesignSettings* settings) const {
        if (closed) {
            Finish(Board(0.25f * riser, LevelNotBelowZero(climbed - kPlankThickness),
                         Level(climbed + riser - kPlankThickness)),
                   materials->tread.texture, ownerTread.colour, ownerTread.scales);
        } else if (g_StairRun.firstOpenStep) {
            g_StairRun.firstOpenStep = 0;
            Finish(Board(kBaseBlockDepth, Level(0.0f), Level(kBaseBlockHeight)), materials->post.texture,
                   ownerTread.colour, ownerTread.scales);
        }
        // Decks have no skirt walls of their own.
        const bool skirt = !deck && HasSkirtWalls(owner);
        if (skirt) {
            Stud(fl, nl, true);
        }
        SideStringer(nl, fl, nr, 0.25f * riser);
        if (skirt && climbed != 0.0f) {
            Plate(nl, fl, nr, fr, kLeftPlateReach);
        }
        if (WidthInches(settings) >= kMiddleStringerWidth) {
            MiddleStringer();
        }
        if (skirt) {
            Stud(fr, nr, false);
        }
        SideStringer(nr, fr, nl, kRightStringerWidth);
        if (skirt && climbed != 0.0f) {
            Plate(nr, fr, nl, fl, kRightPlateReach);
        }
    }
};

} // namespace

void BuildFlightStep(const FlightStepLines& lines, PlanObject* owner, float baseHeight, float riser,
                     const FlightRails& rails, const FlightMaterials& materials) {
    const DesignSettings* settings = g_App.currentDocument ? CurrentDesignSettings() : nullptr;
    if (!owner || !settings || !owner->FirstPoint || !materials.tread.scales || !materials.baluster.scales ||
        !materials.post.scales) {
        return;
    }
    FlightStep step = {};
    step.owner = owner;
    step.deck = owner->Kind == ObjectKind::Deck;
    step.base = baseHeight;
    step.riser = riser > 0.0f ? riser : kFallbackRiser;
    step.climbed = g_StairRun.climbedHeight;
    std::copy(lines.nearLeft, lines.nearLeft + 2, step.nl);
    std::copy(lines.farLeft, lines.farLeft + 2, step.fl);
    std::copy(lines.nearRight, lines.nearRight + 2, step.nr);
    std::copy(lines.farRight, lines.farRight + 2, step.fr);
    step.materials = &materials;
    step.ownerTread = SlotMaterial(owner, FlightTreadSlot(owner));
    const bool closed = ClosedSteps(owner) != 0.0f;
    const bool framing = settings->ShowFraming != 0;
    step.Tread(framing, closed);
    if (framing) {
        step.Framing(closed, settings);
    }
    g_StairRun.climbedHeight += step.riser;

    // The side's balusters stand on the step's own points at the base height; the right side sees
    // the first line as the left side did.
    const float nearEnds[2][3] = {{step.nl[0], baseHeight, step.nl[1]}, {step.nr[0], baseHeight, step.nr[1]}};
    const float farEnds[2][3] = {{step.fl[0], baseHeight, step.fl[1]}, {step.fr[0], baseHeight, step.fr[1]}};
    const uint8_t firstLine = g_StairRun.firstLine;
    if (rails.left) {
        BuildFlightStepBalusters(nearEnds[0], farEnds[0], owner, true, rails.handrailHeight, step.riser, materials.baluster,
                                 materials.post);
    }
    if (rails.right) {
        g_StairRun.firstLine = firstLine;
        BuildFlightStepBalusters(nearEnds[1], farEnds[1], owner, false, rails.handrailHeight, step.riser, materials.baluster,
                                 materials.post);
    }
}

MemberSlot FlightTreadSlot(const PlanObject* owner) {
    return owner->Kind == ObjectKind::Deck ? kSlot1 : kStairTreadSlot;
}
