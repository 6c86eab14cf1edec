// Free-standing railings: posts, balusters and rails, straight or along the curve of each segment.
#include "building/stairs_decks/railing_regeneration.h"

#include "building/generation/generated_parts.h"
#include "building/stairs_decks/deck_outline.h"
#include "building/stairs_decks/railing_members.h"
#include "core/app/app_state.h"
#include "core/geometry/curve_controls.h"
#include "core/geometry/curves.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_scene.h"
#include "core/records/derived_serials.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// A post stands this many inches above the railing beside it.
constexpr float kPostAboveRailing = 4.0f;
// The balusters of a curved railing reach half an inch higher than those of a straight one.
constexpr float kCurvedBalusterExtra = 0.5f;
// Samples of each curved segment per curve segment of the design.
constexpr int32_t kSamplesPerCurveSegment = 8;

// A railing's handrail height and baluster spacing (inches).
float HandrailHeight(const PlanObject* railing) {
    return railing->Params[0];
}
float BalusterSpacing(const PlanObject* railing) {
    return railing->Params[1];
}

bool HasPost(const PathPoint* p) {
    return (p->SegmentFlags & kDeckPointPost) != 0;
}

// One railing being rebuilt.
struct RailingBuild {
    PlanObject* railing;
    const DesignSettings* settings;
    MemberMaterial post;
    MemberMaterial baluster;
    MemberMaterial rail;

    float Vertical(const PathPoint* p) const { return -PlanUnitsToDisplay(p->Elevation, settings, false); }

    void Post(const PathPoint* p, float angle) const {
        const float foot[3] = {p->X, Vertical(p), p->Y};
        BuildRailingPost(foot, angle, railing, HandrailHeight(railing) + kPostAboveRailing, 0, post.texture,
                         post.colour, post.scales, post.reflectance, post.displacement);
    }
};

float ChordAngle(const PathPoint* a, const PathPoint* b) {
    float unused = 0.0f;
    return VectorAngleAndLength(a->X, a->Y, b->X, b->Y, &unused);
}

void BuildStraightRailing(const RailingBuild& build) {
    PlanObject* railing = build.railing;
    ClearPathPointControls(railing);
    RailingSection section = {};
    section.height = PlanUnitsToDisplay(HandrailHeight(railing), build.settings, false);
    section.spacing = PlanUnitsToDisplay(BalusterSpacing(railing), build.settings, false);
    section.balustersOnSlope = true;
    section.baluster = build.baluster;
    section.rail = build.rail;
    section.railKind = ObjectKind::UprightMember;
    for (const PathPoint* p = railing->FirstPoint; p && p->Next; p = p->Next) {
        const PathPoint* q = p->Next;
        const float start[3] = {p->X, build.Vertical(p), p->Y};
        const float end[3] = {q->X, build.Vertical(q), q->Y};
        const float angle = ChordAngle(p, q);
        if (p == railing->FirstPoint && HasPost(p)) {
            build.Post(p, angle);
        }
        section.start = start;
        section.end = end;
        section.angle = angle;
        BuildRailingSection(railing, section);
        if (HasPost(q)) {
            build.Post(q, angle);
        }
    }
}

// The walk along one curved segment: a baluster every spacing of plan length, the first on the
// segment's first point, each at the height its share of the segment's length gives it.
struct CurveWalk {
    const RailingBuild* build;
    float spacing;
    float accumulated;
    float segmentLength;
    float walked;
    float startVertical;
    float endVertical;
    float lastAngle;

    void Start() {
        accumulated = spacing;
    }

    void Place(float x, float vertical, float z, float angle) const {
        const PlanObject* railing = build->railing;
        CurvedBaluster place = {};
        place.x = x;
        place.vertical = vertical;
        place.z = z;
        place.angle = angle;
        place.height =
            PlanUnitsToDisplay(HandrailHeight(railing) + kCurvedBalusterExtra, build->settings, false);
        place.keep = true;
        place.baluster = build->baluster;
        place.rail = build->rail;
        // The members of a curved railing take the colour of its first segment.
        place.balusterColour = place.railColour = railing->FirstPoint->Colour;
        PlaceCurvedBaluster(build->railing, place);
    }

    void Chord(const float* a, const float* b) {
        float length = 0.0f;
        const float angle = VectorAngleAndLength(a[0], a[2], b[0], b[2], &length);
        float along = 0.0f;
        while (length > 0.0f) {
            const float remaining = spacing - accumulated;
            if (length < remaining) {
                accumulated += length;
                return;
            }
            along += remaining;
            float dx = 0.0f, dz = 0.0f;
            PolarOffset(angle, along, &dx, &dz);
            const float vertical = startVertical == endVertical || !(segmentLength > 0.0f)
                                       ? endVertical
                                       : startVertical + (endVertical - startVertical) * walked / segmentLength;
            walked += spacing;
            lastAngle = angle;
            Place(a[0] + dx, vertical, a[2] + dz, angle);
            length -= remaining;
            accumulated = 0.0f;
        }
    }
};

// The 3D length of the segment's curve, summed over the design's curve segments.
float CurveLength(const PathPoint* p, const PathPoint* q) {
    const int32_t chords = CurveSegmentCount();
    float length = 0.0f;
    float previous[3] = {p->X, p->Height, p->Y};
    for (int32_t k = 1; k <= chords; k++) {
        float point[3];
        EvaluateCurvePoint(p, q, (float)k / (float)chords, &point[0], &point[1], &point[2]);
        length += Distance3D(previous[0], previous[1], previous[2], point[0], point[1], point[2]);
        for (int i = 0; i < 3; i++) {
            previous[i] = point[i];
        }
    }
    return length;
}

void WalkRailingCurve(CurveWalk* walk, const PathPoint* p, const PathPoint* q) {
    const int32_t samples = kSamplesPerCurveSegment * CurveSegmentCount();
    float previous[3] = {p->X, p->Height, p->Y};
    for (int32_t k = 1; k <= samples; k++) {
        float point[3];
        EvaluateCurvePoint(p, q, (float)k / (float)samples, &point[0], &point[1], &point[2]);
        walk->Chord(previous, point);
        for (int i = 0; i < 3; i++) {
            previous[i] = point[i];
        }
    }
    // Every segment ends with a baluster on its last point.
    walk->Place(q->X, walk->endVertical, q->Y, walk->lastAngle);
}

void BuildCurvedRailing(const RailingBuild& build) {
    PlanObject* railing = build.railing;
    CurveWalk walk = {};
    walk.build = &build;
    // A spacing of 0 counts as one display unit, as it does on a straight railing.
    walk.spacing = PlanUnitsToDisplay(BalusterSpacing(railing), build.settings, false);
    if (walk.spacing == 0.0f) {
        walk.spacing = 1.0f;
    }
    // Without a positive spacing (or with more balusters than a railing can have) the walk would
    // never move on: such a railing gets its posts alone.
    const bool balusters = walk.spacing > 0.0f && PathLength(railing) / walk.spacing <= kMostBalustersPerRun;
    StartCurvedBalusters();
    const PathPoint* before = nullptr;
    const PathPoint* last = railing->FirstPoint;
    for (const PathPoint* p = railing->FirstPoint; p && p->Next; p = p->Next) {
        const PathPoint* q = p->Next;
        if (HasPost(p)) {
            build.Post(p, ChordAngle(p, q));
        }
        walk.segmentLength = CurveLength(p, q);
        walk.walked = 0.0f;
        walk.startVertical = build.Vertical(p);
        walk.endVertical = build.Vertical(q);
        walk.lastAngle = 0.0f;
        walk.Start();
        if (balusters) {
            WalkRailingCurve(&walk, p, q);
        }
        before = p;
        last = q;
    }
    if (before && HasPost(last)) {
        build.Post(last, ChordAngle(before, last));
    }
}

} // namespace

void RegenerateRailing(PlanObject* railing) {
    DesignSettings* settings = g_App.currentDocument ? CurrentDesignSettings() : nullptr;
    if (!settings || !railing || railing->Kind != ObjectKind::Railing || railing->PointRows != 1 ||
        !railing->FirstPoint || !railing->FirstPoint->Next) {
        return;
    }
    railing->Subkind = HasCurveHandle(railing) ? kSubkindCurvedRailing : kSubkindStraightRailing;
    DropObjectSceneRecords(railing);
    FreeGeneratedParts(railing);
    DerivedSerialsScope serials(settings);
    RailingBuild build = {railing, settings, SlotMaterial(railing, kRailingPostSlot),
                          SlotMaterial(railing, kRailingBalusterSlot), SlotMaterial(railing, kRailSlot)};
    if (railing->Subkind == kSubkindStraightRailing) {
        BuildStraightRailing(build);
    } else {
        BuildCurvedRailing(build);
    }
}
