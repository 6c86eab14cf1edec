// The handrails of stairs: over one step of a curved stairway two balusters standing on the tread,
// the rail block along the slope above them and the newel posts at the foot and the head; the
// same balusters and posts over a step of a straight flight, whose rail block runs along the whole
// flight; and the balusters, rail block and end posts of a landing's edge.
#include <algorithm>
#include <cmath>

#include "building/stairs_decks/member_solids.h"
#include "building/stairs_decks/railing_members.h"
#include "building/stairs_decks/stairway_fields.h"
#include "building/stairs_decks/stairway_flights.h"
#include "building/stairs_decks/stairway_regeneration.h"
#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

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
// A landing's balusters stand every 6 inches; its end posts are set 2 display units in from the
// corner and keep the next 4 free of balusters.
constexpr float kLandingBalusterSpacing = 6.0f;
constexpr float kLandingPostSetIn = 2.0f;
constexpr float kLandingPostRoom = 4.0f;

void Plan(const float* point, float* xz) {
    xz[0] = point[0];
    xz[1] = point[2];
}

// A baluster standing at `at` turned along `along` (`across` a quarter turn more).
void BuildBaluster(PlanObject* stairway, const float* at, const PlanHeading& along, const PlanHeading& across,
                   float base, float height, RGB16 colour, const MemberMaterial& material) {
    float corners[4][2];
    BalusterFootprint(at[0], at[1], along, across, corners);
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


// What the handrail of one side over one step stands on: this side's edge Q to P, its direction
// and length, the inward turn, the run's riser and the height climbed with this step. The
// headings of the direction, of the inward turn and of a quarter turn on are worked out once.
struct StepEdge {
    float q[2], p[2];
    float qHeight, pHeight;
    float angle, length, inward;
    PlanHeading along{0.0f}, in{0.0f}, across{0.0f};
    float riser;
    float climbed;
};

StepEdge MakeStepEdge(const float* q, const float* p, bool leftSide, float riser) {
    StepEdge edge = {};
    Plan(q, edge.q);
    Plan(p, edge.p);
    edge.qHeight = q[1];
    edge.pHeight = p[1];
    edge.angle = VectorAngleAndLength(edge.q[0], edge.q[1], edge.p[0], edge.p[1], &edge.length);
    edge.inward = leftSide ? edge.angle - kQuarterTurnF : edge.angle + kQuarterTurnF;
    edge.along = PlanHeading(edge.angle);
    edge.in = PlanHeading(edge.inward);
    edge.across = PlanHeading(edge.angle + kQuarterTurnF);
    edge.riser = riser;
    edge.climbed = g_StairRun.climbedHeight;
    return edge;
}

// Two balusters a quarter of the edge in from each end, as tall as the slope of the stairs makes
// them there, standing on this step's tread.
void BuildStepBalusters(PlanObject* owner, const StepEdge& edge, float handrail, const DesignSettings* settings,
                        RGB16 colour, const MemberMaterial& material) {
    const float balusterBase = PlanUnitsToDisplay(handrail - kBalusterBelowHandrail, settings, false);
    float b1[2], b2[2];
    MovePoint(edge.q, edge.along, edge.length / 4.0f, b1);
    MovePoint(edge.p, edge.along, -edge.length / 4.0f, b2);
    MovePoint(b1, edge.in, kRailInset, b1);
    MovePoint(b2, edge.in, kRailInset, b2);
    BuildBaluster(owner, b1, edge.along, edge.across, edge.qHeight - edge.climbed, balusterBase + 0.25f * edge.riser,
                  colour, material);
    BuildBaluster(owner, b2, edge.along, edge.across, edge.pHeight - edge.climbed, balusterBase + 0.75f * edge.riser,
                  colour, material);
}

// The newel post on the floor at the foot of the stairs while `firstMark` is set (which it
// clears), or on the last tread at the head.
void BuildStepPost(PlanObject* owner, const StepEdge& edge, float handrail, uint8_t* firstMark,
                   const MemberMaterial& post) {
    float at[2] = {};
    float foot[3] = {};
    if (*firstMark) {
        *firstMark = 0;
        MovePoint(edge.q, edge.in, kRailInset, at);
        foot[1] = edge.qHeight;
    } else if (g_StairRun.lastStep) {
        MovePoint(edge.p, edge.in, kRailInset, at);
        foot[1] = edge.pHeight - edge.climbed;
    } else {
        return;
    }
    foot[0] = at[0];
    foot[2] = at[1];
    BuildRailingPost(foot, edge.angle, owner, handrail + kPostAboveHandrail, 0, post.texture, post.colour, post.scales,
                     post.reflectance, post.displacement);
}

// A handrail block's corners: `qEnd` and `pEnd` widened 2 each way along the directions from Q
// to the other side's Q and from P to the other side's P.
void RailBlockCorners(const float* qEnd, const float* pEnd, const float* qOther, const float* pOther,
                      float (&corners)[4][2]) {
    float w1[2], w2[2];
    MoveToward(qEnd, qOther, kRailHalfWidth, w1);
    MoveToward(pEnd, pOther, kRailHalfWidth, w2);
    const float ends[4][2] = {{w1[0], w1[1]},
                              {w2[0], w2[1]},
                              {2.0f * pEnd[0] - w2[0], 2.0f * pEnd[1] - w2[1]},
                              {2.0f * qEnd[0] - w1[0], 2.0f * qEnd[1] - w1[1]}};
    std::copy(&ends[0][0], &ends[0][0] + 8, &corners[0][0]);
}

void BuildRailBlock(PlanObject* owner, const float (&corners)[4][2], const float (&lows)[4], int16_t kind,
                    RGB16 colour) {
    MemberRing lower = {}, upper = {};
    for (int i = 0; i < 4; i++) {
        lower.Set(i, corners[i], lows[i]);
        upper.Set(i, corners[i], lows[i] - kRailThickness);
    }
    if (PlanObject* rail = MakeMemberSolid(owner, lower, upper, kind, kSubkindRailBlock, false)) {
        const MemberMaterial material = SlotMaterial(owner, kStairHandrailSlot);
        FinishMember(owner, rail, colour, &material);
    }
}

const DesignSettings* OpenSettings() {
    return g_App.currentDocument ? CurrentDesignSettings() : nullptr;
}

} // namespace

void BuildStairwayRailPiece(const float* q, const float* p, const float* qOther, const float* pOther,
                            PlanObject* stairway, bool leftSide) {
    const DesignSettings* settings = OpenSettings();
    if (!stairway || !q || !p || !qOther || !pOther || !settings || settings->ShowFraming || !stairway->FirstPoint) {
        return;
    }
    const StepEdge edge = MakeStepEdge(q, p, leftSide, PlanUnitsToDisplay(StairStepHeight(stairway), settings, false));
    const float handrail = StairHandrailHeight(stairway);
    const RGB16 colour = stairway->FirstPoint->Colour;
    BuildStepBalusters(stairway, edge, handrail, settings, colour, SlotMaterial(stairway, kStairBalusterSlot));

    // The rail block, from the back of the tread to its front, one riser higher at the front.
    float qoxz[2], poxz[2], qEnd[2], pEnd[2];
    Plan(qOther, qoxz);
    Plan(pOther, poxz);
    MoveToward(edge.q, qoxz, kRailInset, qEnd);
    MoveToward(edge.p, poxz, kRailInset, pEnd);
    float corners[4][2];
    RailBlockCorners(qEnd, pEnd, qoxz, poxz, corners);
    const float qLow = q[1] - edge.climbed - PlanUnitsToDisplay(handrail - kRailBelowHandrail, settings, false);
    const float pLow = qLow - edge.riser;
    BuildRailBlock(stairway, corners, {qLow, pLow, pLow, qLow}, ObjectKind::RunningMember, colour);

    BuildStepPost(stairway, edge, handrail, &g_StairRun.firstRailPiece, SlotMaterial(stairway, kStairPostSlot));
}

void BuildFlightStepBalusters(const float* q, const float* p, PlanObject* owner, bool leftSide, float handrailHeight,
                              float riser, const MemberMaterial& baluster, const MemberMaterial& post) {
    const DesignSettings* settings = OpenSettings();
    if (!owner || !q || !p || !baluster.scales || !post.scales || !settings || settings->ShowFraming ||
        !owner->FirstPoint) {
        return;
    }
    const StepEdge edge = MakeStepEdge(q, p, leftSide, riser);
    BuildStepBalusters(owner, edge, handrailHeight, settings, baluster.colour, baluster);
    // A flight's foot post marks the first line of the run instead of the first rail piece.
    BuildStepPost(owner, edge, handrailHeight, &g_StairRun.firstLine, post);
}

void BuildFlightHandrail(const float* q, const float* p, const float* qOther, const float* pOther, PlanObject* owner,
                         float startHeight, float endHeight, float handrailHeight, float riser, RGB16 colour) {
    const DesignSettings* settings = OpenSettings();
    if (!owner || !q || !p || !qOther || !pOther || !settings || settings->ShowFraming || !owner->FirstPoint) {
        return;
    }
    float qxz[2], pxz[2], qoxz[2], poxz[2], qEnd[2], pEnd[2];
    Plan(q, qxz);
    Plan(p, pxz);
    Plan(qOther, qoxz);
    Plan(pOther, poxz);
    MoveToward(qxz, qoxz, kRailInset, qEnd);
    MoveToward(pxz, poxz, kRailInset, pEnd);
    float corners[4][2];
    RailBlockCorners(qEnd, pEnd, qoxz, poxz, corners);
    // Both ends are measured from P's height: the foot of the flight's side line.
    const float offset = PlanUnitsToDisplay(handrailHeight - kRailBelowHandrail, settings, false);
    const float qLow = p[1] - (startHeight + offset);
    const float pLow = p[1] - (endHeight + offset + riser);
    BuildRailBlock(owner, corners, {qLow, pLow, pLow, qLow}, ObjectKind::UprightMember, colour);
}

void BuildLandingRailing(float* a, float* b, float angle, PlanObject* owner, bool postAtA, bool postAtB) {
    const DesignSettings* settings = OpenSettings();
    if (!a || !b || !owner || !settings || !owner->FirstPoint) {
        return;
    }
    const float height = PlanUnitsToDisplay(StairHandrailHeight(owner), settings, false);
    float spacing = PlanUnitsToDisplay(kLandingBalusterSpacing, settings, false);
    spacing = spacing == 0.0f ? 1.0f : spacing;
    float o[2] = {};
    PolarOffset(angle, kLandingPostSetIn, &o[0], &o[1]);
    float first = 0.0f, reserved = 0.0f;
    if (postAtA) {
        a[0] += o[0], a[2] += o[1];
        first = reserved = kLandingPostRoom;
    }
    if (postAtB) {
        b[0] -= o[0], b[2] -= o[1];
        reserved += kLandingPostRoom;
    }
    const float length = Distance2D(a[0], a[2], b[0], b[2]);
    const int32_t count = std::max<int32_t>(1, (int32_t)std::floor((length - reserved) / spacing + 0.5f));
    const float step = (length - reserved) / (float)count;
    const RGB16 colour = owner->FirstPoint->Colour;
    const float axz[2] = {a[0], a[2]};
    const float bxz[2] = {b[0], b[2]};
    const MemberMaterial balusters = SlotMaterial(owner, kStairBalusterSlot);
    const PlanHeading along(angle), across(angle + kQuarterTurnF);
    for (int32_t i = 1; i <= (postAtB ? count - 1 : count); i++) {
        float at[2];
        MovePoint(axz, along, (float)i * step + first, at);
        BuildBaluster(owner, at, along, across, a[1], height, colour, balusters);
    }
    float c[2] = {};
    PolarOffset(angle - kQuarterTurnF, kRailHalfWidth, &c[0], &c[1]);
    const float corners[4][2] = {
        {axz[0] + c[0], axz[1] + c[1]}, {axz[0] - c[0], axz[1] - c[1]}, {bxz[0] - c[0], bxz[1] - c[1]},
        {bxz[0] + c[0], bxz[1] + c[1]}};
    const float lows[4] = {a[1] - height, a[1] - height, b[1] - height, b[1] - height};
    BuildRailBlock(owner, corners, lows, ObjectKind::UprightMember, colour);
    const MemberMaterial post = SlotMaterial(owner, kStairPostSlot);
    const float postHeight = StairHandrailHeight(owner) + kPostAboveHandrail;
    for (const float* at : {postAtA ? a : nullptr, postAtB ? b : nullptr}) {
        if (at) {
            BuildRailingPost(at, angle, owner, postHeight, 0, post.texture, post.colour, post.scales,
                             post.reflectance, post.displacement);
        }
    }
}
