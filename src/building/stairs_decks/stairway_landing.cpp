// The square landing of a straight stairway at a turn of its path: a tread block with side panels
// on its outer edges and the railing of its railed sides, or in the Framing style its platform,
// rim joists and ledger and, under skirt walls, the framed wall beneath it.
#include <cmath>
#include <utility>

#include "building/generation/generated_parts.h"
#include "building/stairs_decks/member_solids.h"
#include "building/stairs_decks/railing_members.h"
#include "building/stairs_decks/stairway_fields.h"
#include "building/stairs_decks/stairway_flights.h"
#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// The side panels stand this far outside the landing's edges, their top this far under its top.
constexpr float kPanelOffset = 0.1f;
constexpr float kPanelBelowTop = 3.0f;
// The railing runs this far in from the landing's edges.
constexpr float kRailInset = 5.0f;
// A newel post stands this many inches above the handrail.
constexpr float kPostAboveHandrail = 4.0f;
// Framing: joist and member widths, the second joist's gap, the wall's depth and stud spacing.
constexpr float kJoist = 4.0f;
constexpr float kDoubleFrom = 4.2f;
constexpr float kDoubleTo = 8.0f;
constexpr float kWallDepth = 8.0f;
constexpr float kFirstStud = 42.0f;
constexpr float kStudSpacing = 30.0f;
constexpr float kLedgerInside = 0.25f;
constexpr float kLedgerBeyond = 0.5f;
constexpr float kLedgerHeight = 8.0f;
// The framed wall stands on a sill from the design's zero height to this height coordinate.
constexpr float kSillTop = -4.0f;
// Straight edges only.
const float kNoTangents[6] = {};

struct Point2 {
    float x, z;
};

Point2 operator+(Point2 a, Point2 b) { return {a.x + b.x, a.z + b.z}; }
Point2 operator-(Point2 a, Point2 b) { return {a.x - b.x, a.z - b.z}; }
Point2 operator*(float s, Point2 a) { return {s * a.x, s * a.z}; }

Point2 Heading(float angle, float length) {
    Point2 d = {};
    PolarOffset(angle, length, &d.x, &d.z);
    return d;
}

// The unit direction from P to Q (none when they meet).
Point2 Unit(Point2 p, Point2 q) {
    const float length = std::sqrt((q.x - p.x) * (q.x - p.x) + (q.z - p.z) * (q.z - p.z));
    return length > 0.0f ? Point2{(q.x - p.x) / length, (q.z - p.z) / length} : Point2{0.0f, 0.0f};
}

float Length(Point2 p, Point2 q) {
    return std::sqrt((q.x - p.x) * (q.x - p.x) + (q.z - p.z) * (q.z - p.z));
}

float AngleOf(Point2 p, Point2 q) {
    float unused = 0.0f;
    return VectorAngleAndLength(p.x, p.z, q.x, q.z, &unused);
}

class Landing {
public:
    PlanObject* owner = nullptr;
    float base = 0.0f;
    float climbed = 0.0f;  // display units climbed on entry
    float riser = 0.0f;
    Point2 a = {}, b = {}, c = {}, d = {};
    Point2 centre = {};
    RGB16 lineColour = {};
    MemberMaterial tread = {};

    float Level(float h) const { return base - h; }

    // The unit direction at right angles to the edge P to Q, toward the landing's middle.
    Point2 Into(Point2 p, Point2 q) const {
        const Point2 u = Unit(p, q);
        const Point2 normal = {-u.z, u.x};
        const Point2 toMiddle = centre - p;
        return normal.x * toMiddle.x + normal.z * toMiddle.z >= 0.0f ? normal : -1.0f * normal;
    }

    PlanObject* Solid(const Point2 (&corners)[4], float lowVertical, float highVertical, int16_t kind,
                      const MemberMaterial& material) const {
        MemberRing lower = {}, upper = {};
        for (int i = 0; i < 4; i++) {
            const float xz[2] = {corners[i].x, corners[i].z};
            lower.Set(i, xz, lowVertical);
            upper.Set(i, xz, highVertical);
        }
        PlanObject* part = MakeMemberSolid(owner, lower, upper, kind, 0, true);
        if (part) {
            FinishMember(owner, part, lineColour, &material);
        }
        return part;
    }

    void Tread(bool closed) const {
        PlanObject* part = Solid({d, a, b, c}, Level(closed ? climbed : climbed + 0.75f * riser),
                                 Level(climbed + riser), ObjectKind::StairTread, tread);
        if (part) {
            part->Material = tread.texture;
        }
    }

    // A flat panel from P to Q, its upper edge at `top` and its lower one at `bottom` (verticals).
    void SidePanel(Point2 p, Point2 q, float top, float bottom) const {
        const float lower[6] = {p.x, bottom, p.z, q.x, bottom, q.z};
        const float upper[6] = {p.x, top, p.z, q.x, top, q.z};
        PlanObject* panel = CreateDetachedPolygon(lower, upper, kNoTangents, kNoTangents, 2, LayerForParts(owner));
        if (!panel) {
            return;
        }
        panel->Kind = ObjectKind::LandingSidePanel;
        CopyFramingBlock(panel, owner);
        FinishMember(owner, panel, lineColour, nullptr);
        CopyFirstSegmentMaterial(panel);
    }

    // The side panel takes the first segment's material of the stairway's first point.
    void CopyFirstSegmentMaterial(PlanObject* panel) const {
        const PathPoint* from = owner->FirstPoint;
        for (PathPoint* p = panel->FirstPoint; p; p = p->Next) {
            p->Material = p->Material2 = from->Material;
            p->Colour = p->Colour2 = from->Colour;
            p->TextureScales[0][0] = p->TextureScales[1][0] = from->TextureScales[0][0];
            p->TextureScales[0][1] = p->TextureScales[1][1] = from->TextureScales[0][1];
            for (int i = 0; i < 4; i++) {
                p->PartMaterials[i] = from->PartMaterials[i];
            }
        }
    }

    void Platform() const {
        const float low = Level(climbed - riser), high = Level(climbed + riser);
        Solid({a, b, c, d}, low, high, ObjectKind::LandingPlatform, tread);
        const Point2 ab = Unit(a, b), ad = Unit(a, d), bc = Unit(b, c), dc = Unit(d, c), da = Unit(d, a);
        const Point2 cb = Unit(c, b), ba = Unit(b, a), cd = Unit(c, d);
        const Point2 joists[][4] = {
            {a + kJoist * ab, a + kJoist * ad + kJoist * ab, b + kJoist * bc - kJoist * ab, b - kJoist * ab},
            {a + kJoist * ab + kDoubleTo * ad, a + kJoist * ab + kDoubleFrom * ad, b - kJoist * ab + kDoubleFrom * bc,
             b - kJoist * ab + kDoubleTo * bc},
            {d + kJoist * dc, d + kJoist * da + kJoist * dc, c + kJoist * cb - kJoist * dc, c - kJoist * dc},
            {d + kJoist * dc + kDoubleTo * da, d + kJoist * dc + kDoubleFrom * da, c - kJoist * dc + kDoubleFrom * cb,
             c - kJoist * dc + kDoubleTo * cb},
            {a, a + kJoist * ab, d + kJoist * dc, d},
            {b, b + kJoist * ba, c + kJoist * cd, c},
            {a + (Length(a, d) / 2.0f + 2.0f) * ad, a + (Length(a, d) / 2.0f - 2.0f) * ad,
             b + (Length(b, c) / 2.0f - 2.0f) * bc, b + (Length(b, c) / 2.0f + 2.0f) * bc},
        };
        for (const auto& joist : joists) {
            Solid(joist, low, high, ObjectKind::StairTread, tread);
        }
    }

    // A member of the supports (a ledger, post, stud, beam or sill).
    void Member(const Point2 (&corners)[4], float lowVertical, float highVertical) const {
        const MemberMaterial plain = {tread.texture, tread.colour, tread.scales, 0, 0};
        Solid(corners, lowVertical, highVertical, ObjectKind::StairPanel, plain);
    }

    // A member from `from` to `to` along the edge P to Q, `depth` into the landing.
    void EdgeMember(Point2 p, Point2 q, float from, float to, float depth, float lowVertical,
                    float highVertical) const {
        const Point2 u = Unit(p, q), in = depth * Into(p, q);
        Member({p + to * u, p + from * u, p + from * u + in, p + to * u + in}, lowVertical, highVertical);
    }

    void Supports(bool skirtWalls) const {
        const float underside = Level(climbed - riser);
        const Point2 da = Unit(d, a), in = Into(d, a);
        const Point2 inside = kLedgerInside * in, outside = -kJoist * in;
        Member({d - kLedgerBeyond * da + inside, a + kLedgerBeyond * da + inside, a + kLedgerBeyond * da + outside,
                d - kLedgerBeyond * da + outside},
               underside, Level(climbed - riser + kLedgerHeight));
        if (!skirtWalls) {
            return;
        }
        const float top = Level(climbed - riser - kJoist);
        EdgeMember(a, d, 0.0f, kJoist, kWallDepth, kSillTop, top);
        EdgeMember(a, d, kDoubleFrom, kDoubleTo, kWallDepth, kSillTop, top);
        EdgeMember(d, a, 0.0f, kJoist, kWallDepth, kSillTop, top);
        EdgeMember(d, a, kDoubleFrom, kDoubleTo, kWallDepth, kSillTop, top);
        for (const auto& edge : {std::pair<Point2, Point2>{a, d}, {b, c}, {a, b}}) {
            const float length = Length(edge.first, edge.second);
            EdgeMember(edge.first, edge.second, 0.0f, length, kWallDepth, top, underside);
            EdgeMember(edge.first, edge.second, 0.0f, length, kWallDepth, 0.0f, kSillTop);
        }
        EdgeMember(b, a, kDoubleTo, kDoubleTo + kJoist, kWallDepth, kSillTop, top);
        EdgeMember(b, c, kDoubleTo, kDoubleTo + kJoist, kWallDepth, kSillTop, top);
        for (const auto& edge : {std::pair<Point2, Point2>{b, c}, {b, a}}) {
            const float length = Length(edge.first, edge.second);
            for (float at = kFirstStud; at < length - kWallDepth; at += kStudSpacing) {
                EdgeMember(edge.first, edge.second, at, at + kJoist, kWallDepth, kSillTop, top);
            }
        }
        EdgeMember(c, b, 0.0f, kJoist, kWallDepth, kSillTop, top);
    }
};

Point2 Plan(const float* point) {
    return {point[0], point[2]};
}

} // namespace

void BuildStairwayLanding(PlanObject* stairway, float* leftStart, const float* leftEnd, float* rightStart,
                          const float* rightEnd, const float* leftCorner, const float* leftNext,
                          const float* rightCorner, const float* rightNext, float, float baseHeight) {
    const DesignSettings* settings = g_App.currentDocument ? CurrentDesignSettings() : nullptr;
    if (!stairway || !leftStart || !leftEnd || !rightStart || !rightEnd || !leftCorner || !leftNext ||
        !rightCorner || !rightNext || !settings || !stairway->FirstPoint) {
        return;
    }
    Landing landing;
    landing.owner = stairway;
    landing.base = baseHeight;
    landing.climbed = g_StairRun.climbedHeight;
    landing.riser = PlanUnitsToDisplay(StairStepHeight(stairway), settings, false);
    const float width = PlanUnitsToDisplay(StaircaseWidth(stairway), settings, false);

    // The outer side is the one with the longer rest of its arriving segment; a tie is the right.
    const Point2 ls = Plan(leftStart), le = Plan(leftEnd), rs = Plan(rightStart), re = Plan(rightEnd);
    const bool leftOuter = Length(ls, le) > Length(rs, re);
    const Point2 innerCorner = Plan(leftOuter ? rightCorner : leftCorner);
    const Point2 innerNext = Plan(leftOuter ? rightNext : leftNext);
    // Left of a direction is a quarter turn more.
    const float outward = leftOuter ? kQuarterTurnF : -kQuarterTurnF;
    const float leaving = AngleOf(innerCorner, innerNext);
    landing.a = leftOuter ? ls : rs;
    landing.b = leftOuter ? le : re;
    landing.d = leftOuter ? re : le;
    landing.c = landing.d + Heading(leaving + outward, width);
    landing.centre = 0.25f * (landing.a + landing.b + landing.c + landing.d);
    const float arriving = AngleOf(landing.a, landing.b);
    const Point2 o1 = Heading(arriving + outward, kPanelOffset), o2 = Heading(leaving + outward, kPanelOffset);
    const Point2 o3 = Heading(arriving - outward, kRailInset), o4 = Heading(leaving - outward, kRailInset);

    // The next flight starts on the landing's far edge.
    float* outerStart = leftOuter ? leftStart : rightStart;
    float* innerStart = leftOuter ? rightStart : leftStart;
    outerStart[0] = landing.c.x, outerStart[2] = landing.c.z;
    innerStart[0] = landing.d.x, innerStart[2] = landing.d.z;

    landing.lineColour = stairway->FirstPoint->Colour;
    landing.tread = SlotMaterial(stairway, kStairTreadSlot);
    if (!landing.tread.scales) {
        return;
    }
    const bool framing = settings->ShowFraming != 0;
    const bool skirtWalls = HasSkirtWalls(stairway);
    const float c = landing.climbed, r = landing.riser;
    if (!framing) {
        landing.Tread(ClosedSteps(stairway) != 0.0f);
        const float top = landing.Level(c + r - kPanelBelowTop);
        const float bottom = skirtWalls ? landing.Level(0.0f) : landing.Level(c - r - kPanelBelowTop);
        landing.SidePanel(landing.a + o1, landing.b + o1, top, bottom);
        landing.SidePanel(landing.b + o2, landing.c + o2, top, bottom);
    } else {
        landing.Platform();
    }
    g_StairRun.climbedHeight += r;

    if (framing) {
        landing.Supports(skirtWalls);
        return;
    }
    const float topLevel = landing.Level(c + r);
    const bool innerRailed = leftOuter ? HasRightHandrail(stairway) : HasLeftHandrail(stairway);
    const bool outerRailed = leftOuter ? HasLeftHandrail(stairway) : HasRightHandrail(stairway);
    if (innerRailed) {
        const MemberMaterial post = SlotMaterial(stairway, kStairPostSlot);
        const Point2 at = landing.d - (1.0f / 1.5f) * o3 - (1.0f / 1.5f) * o4;
        const float foot[3] = {at.x, topLevel, at.z};
        BuildRailingPost(foot, arriving, stairway, StairHandrailHeight(stairway) + kPostAboveHandrail, 0, post.texture,
                         post.colour, post.scales, post.reflectance, post.displacement);
    }
    if (outerRailed) {
        const Point2 runs[2][2] = {{landing.a + o3, landing.b + o3 + 0.5f * o4},
                                   {landing.b + o3 + o4, landing.c + o4}};
        float from[3] = {runs[0][0].x, topLevel, runs[0][0].z}, to[3] = {runs[0][1].x, topLevel, runs[0][1].z};
        BuildLandingRailing(from, to, arriving, stairway, true, true);
        float from2[3] = {runs[1][0].x, topLevel, runs[1][0].z}, to2[3] = {runs[1][1].x, topLevel, runs[1][1].z};
        BuildLandingRailing(from2, to2, leaving, stairway, false, true);
    }
}
