// The handrail of one side of a curved stairway over one step: two balusters standing on the
// tread, the rail block along the slope above them, and the newel posts at the foot and the head.
#include "building/stairs_decks/member_solids.h"
#include "building/stairs_decks/railing_members.h"
#include "building/stairs_decks/stairway_fields.h"
#include "building/stairs_decks/stairway_flights.h"
#include "building/stairs_decks/stairway_regeneration.h"
#include "core/app/app_state.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

constexpr float kQuarterTurn = 1.57079632679f;
// The rail block's underside lies this many inches under the handrail height; the balusters
// reach half an inch into it.
constexpr float kRailBelowHandrail = 8.0f;
constexpr float kBalusterBelowHandrail = 7.5f;
// A newel post stands this many inches above the handrail.
constexpr float kPostAboveHandrail = 4.0f;
// Display units: the rail runs this far inside the stair's edge, 4 wide and 2 thick.
constexpr float kRailInset = 5.0f;
constexpr float kRailHalfWidth = 2.0f;
constexpr float kRailThickness = 2.0f;

void Plan(const float* point, float* xz) {
    xz[0] = point[0];
    xz[1] = point[2];
}

void BuildBaluster(PlanObject* stairway, const float* at, float angle, float base, float height, RGB16 colour,
                   const MemberMaterial& material) {
    float corners[4][2];
    BalusterFootprint(at[0], at[1], angle, corners);
    MemberRing lower = {}, upper = {};
    for (int i = 0; i < 4; i++) {
        lower.Set(i, corners[i], base);
        upper.Set(i, corners[i], base - height);
    }
    if (PlanObject* baluster = MakeMemberSolid(stairway, lower, upper, ObjectKind::UprightMember, kSubkindBaluster,
                                               false)) {
        FinishMember(stairway, baluster, colour, &material);
    }
}

} // namespace

void BuildStairwayRailPiece(const float* q, const float* p, const float* qOther, const float* pOther,
                            PlanObject* stairway, bool leftSide) {
    const DesignSettings* settings = g_App.currentDocument ? CurrentDesignSettings() : nullptr;
    if (!stairway || !q || !p || !qOther || !pOther || !settings || settings->ShowFraming || !stairway->FirstPoint) {
        return;
    }
    StairGenerationState& run = g_StairRun;
    const float climbed = run.climbedHeight;
    const float riser = PlanUnitsToDisplay(StairStepHeight(stairway), settings, false);
    const float handrail = StairHandrailHeight(stairway);
    const float railOffset = PlanUnitsToDisplay(handrail - kRailBelowHandrail, settings, false);
    const float balusterBase = PlanUnitsToDisplay(handrail - kBalusterBelowHandrail, settings, false);
    const RGB16 colour = stairway->FirstPoint->Colour;

    float qxz[2], pxz[2], qoxz[2], poxz[2];
    Plan(q, qxz);
    Plan(p, pxz);
    Plan(qOther, qoxz);
    Plan(pOther, poxz);
    float length = 0.0f;
    const float angle = VectorAngleAndLength(qxz[0], qxz[1], pxz[0], pxz[1], &length);
    const float inward = leftSide ? angle - kQuarterTurn : angle + kQuarterTurn;

    // Two balusters a quarter of the edge in from each end, as tall as the slope of the stairs
    // makes them there, standing on this step's tread.
    const MemberMaterial balusters = SlotMaterial(stairway, kStairBalusterSlot);
    float b1[2], b2[2];
    MovePoint(qxz, angle, length / 4.0f, b1);
    MovePoint(pxz, angle, -length / 4.0f, b2);
    MovePoint(b1, inward, kRailInset, b1);
    MovePoint(b2, inward, kRailInset, b2);
    BuildBaluster(stairway, b1, angle, q[1] - climbed, balusterBase + 0.25f * riser, colour, balusters);
    BuildBaluster(stairway, b2, angle, p[1] - climbed, balusterBase + 0.75f * riser, colour, balusters);

    // The rail block, from the back of the tread to its front, one riser higher at the front.
    float qEnd[2], pEnd[2], w1[2], w2[2];
    MoveToward(qxz, qoxz, kRailInset, qEnd);
    MoveToward(pxz, poxz, kRailInset, pEnd);
    const float qLow = q[1] - climbed - railOffset;
    const float pLow = qLow - riser;
    MoveToward(qEnd, qoxz, kRailHalfWidth, w1);
    MoveToward(pEnd, poxz, kRailHalfWidth, w2);
    const float back1[2] = {2.0f * qEnd[0] - w1[0], 2.0f * qEnd[1] - w1[1]};
    const float back2[2] = {2.0f * pEnd[0] - w2[0], 2.0f * pEnd[1] - w2[1]};
    const float* corners[4] = {w1, w2, back2, back1};
    const float lows[4] = {qLow, pLow, pLow, qLow};
    MemberRing lower = {}, upper = {};
    for (int i = 0; i < 4; i++) {
        lower.Set(i, corners[i], lows[i]);
        upper.Set(i, corners[i], lows[i] - kRailThickness);
    }
    if (PlanObject* rail = MakeMemberSolid(stairway, lower, upper, ObjectKind::RunningMember, kSubkindRailBlock,
                                           false)) {
        const MemberMaterial material = SlotMaterial(stairway, kStairHandrailSlot);
        FinishMember(stairway, rail, colour, &material);
    }

    // The newel post on the floor at the foot of the stairs, or on the last tread at the head.
    const MemberMaterial post = SlotMaterial(stairway, kStairPostSlot);
    float foot[3] = {};
    if (run.firstRailPiece) {
        run.firstRailPiece = 0;
        MovePoint(qxz, inward, kRailInset, qxz);
        foot[0] = qxz[0];
        foot[1] = q[1];
        foot[2] = qxz[1];
    } else if (run.lastStep) {
        MovePoint(pxz, inward, kRailInset, pxz);
        foot[0] = pxz[0];
        foot[1] = p[1] - climbed;
        foot[2] = pxz[1];
    } else {
        return;
    }
    BuildRailingPost(foot, angle, stairway, handrail + kPostAboveHandrail, 0, post.texture, post.colour, post.scales,
                     post.reflectance, post.displacement);
}
