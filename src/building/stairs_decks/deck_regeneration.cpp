// Deck regeneration: rim strips, railings, posts, stairs, and the fitting of steps to their sides.
#include "building/stairs_decks/deck_regeneration.h"

#include <algorithm>
#include <cmath>

#include "building/framing/framing_scene.h"
#include "building/generation/child_regeneration.h"
#include "building/generation/generated_parts.h"
#include "building/stairs_decks/deck_outline.h"
#include "building/stairs_decks/railing_members.h"
#include "building/stairs_decks/stairway_flights.h"
#include "building/walls/wall_spans.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/angles.h"
#include "core/geometry/curves.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/outline_offsets.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/derived_serials.h"
#include "core/records/document.h"
#include "core/records/object_duplication.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/plan_units.h"
#include "core/win32/message_box.h"

namespace {

// A post stands this many inches above the railing beside it.
constexpr float kPostAboveRailing = 4.0f;
// A rim strip reaches this far below a side's first point, unless it reaches the ground.
constexpr float kRimStripDepth = 12.0f;
// Deck stairs: the usual riser and the tread depth, in inches.
constexpr float kUsualRiser = 7.0f;
constexpr float kTreadDepth = 10.0f;
constexpr float kMostRisers = 1.0e6f;
// More balusters than this on one side can only come of damaged values.
constexpr float kMostBalustersPerSide = 10000.0f;
// The walk along a curved side takes this many samples per curve segment.
constexpr int32_t kSamplesPerCurveSegment = 8;

constexpr char kStepsRemovedMessage[] =
    "A deck side was shortened, or a step was sized larger than the deck side, requiring one or more steps to be "
    "removed.";

// One deck being regenerated. Whether its interior lies to the left of its first side is asked of
// the outline's region, which is dear to build: once per deck, and only when a step needs it.
struct DeckBuild {
    PlanObject* deck;
    const DesignSettings* settings;
    int8_t interiorOnLeft = -1;

    bool InteriorOnLeft() {
        if (interiorOnLeft < 0) {
            interiorOnLeft = ObjectRegionContains(deck) == 1 ? 1 : 0;
        }
        return interiorOnLeft == 1;
    }
};

// The deck's surface (and treads), balusters and posts are its material slots 1 to 3.
constexpr MemberSlot kTreadSlot = kSlot1;
constexpr MemberSlot kBalusterSlot = kSlot2;
constexpr MemberSlot kPostSlot = kSlot3;

PathPoint* LastPoint(const PlanObject* obj) {
    PathPoint* p = obj->FirstPoint;
    while (p && p->Next) {
        p = p->Next;
    }
    return p;
}

// The side that starts at P ends at its successor, or at the first point for the last one.
PathPoint* SideEnd(const PlanObject* obj, const PathPoint* p) {
    return p->Next ? p->Next : obj->FirstPoint;
}

// The rim strip under the side P to Q: from P's height 12 lower (or from the ground when the side
// is skirted to it) up to the points' own heights, in the deck's side material.
void BuildDeckSideStrip(PlanObject* deck, const PathPoint* p, const PathPoint* q, Layer* layer) {
    const float foot = (p->SegmentFlags & kDeckSideSkirting) ? 0.0f : p->Height + kRimStripDepth;
    const float top[6] = {p->X, foot, p->Y, q->X, foot, q->Y};
    const float bottom[6] = {p->X, p->Height, p->Y, q->X, q->Height, q->Y};
    const float straight[6] = {};
    PlanObject* strip = CreateDetachedPolyline(top, bottom, straight, straight, 2, layer);
    if (!strip) {
        return;
    }
    strip->Kind = ObjectKind::SideStrip;
    strip->Closed = 0;
    for (PathPoint* point = strip->FirstPoint; point; point = point->Next) {
        point->Material = point->Material2 = deck->Material;
        point->Colour = point->Colour2 = deck->FillColour;
        for (auto& pair : point->TextureScales) {
            pair[0] = deck->TextureScales[4][0];
            pair[1] = deck->TextureScales[4][1];
        }
    }
    // Like every member (FinishMember), the strip is cleared as it is made.
    ClearDerivedSerials(strip);
    AppendGeneratedPart(deck, strip);
}

void BuildStripsOfEverySide(PlanObject* deck, const PlanObject* outline, Layer* layer) {
    for (const PathPoint* p = outline->FirstPoint; p; p = p->Next) {
        const PathPoint* q = SideEnd(outline, p);
        if (q == p) {
            break;
        }
        BuildDeckSideStrip(deck, p, q, layer);
    }
}

// The point at `along` from P towards Q, its height taken between theirs.
void PointAlongSide(const PathPoint* p, const PathPoint* q, float angle, float length, float along, float* out) {
    float dx = 0.0f, dy = 0.0f;
    PolarOffset(angle, along, &dx, &dy);
    const float t = length > 0.0f ? along / length : 0.0f;
    out[0] = p->X + dx;
    out[1] = p->Height + (q->Height - p->Height) * t;
    out[2] = p->Y + dy;
}

void BuildPost(PlanObject* deck, const float* foot, float angle, float height) {
    const MemberMaterial post = SlotMaterial(deck, kPostSlot);
    BuildRailingPost(foot, angle, deck, height, 1, post.texture, post.colour, post.scales, post.reflectance,
                     post.displacement);
}

void BuildSection(PlanObject* deck, const float* start, const float* end, float angle, float railingHeight) {
    const MemberMaterial balusters = SlotMaterial(deck, kBalusterSlot);
    BuildDeckRailingSection(start, end, angle, deck, railingHeight, deck->Params[1], balusters.texture,
                            balusters.colour, balusters.scales, balusters.reflectance, balusters.displacement);
}

// The curved side P to Q, sampled along its true curve, with a baluster every spacing.
void BuildCurvedDeckRailing(PlanObject* deck, const PathPoint* p, const PathPoint* q, const DesignSettings* settings) {
    const int32_t segments = CurveSegmentCount();
    const int32_t steps = kSamplesPerCurveSegment * segments;
    std::vector<float> samples;
    for (int32_t k = 0;; k++) {
        const float t = (float)k / (float)steps;
        if (t > 1.01f) {
            break;
        }
        float x = 0.0f, height = 0.0f, y = 0.0f;
        EvaluateCurvePoint(p, q, t, &x, &height, &y);
        samples.insert(samples.end(), {x, height, y});
    }
    const float spacing = PlanUnitsToDisplay(deck->Params[1], settings, false);
    const MemberMaterial balusters = SlotMaterial(deck, kBalusterSlot);
    StartDeckEdgeBalusters();
    for (const BalusterPlace& place : PlaceCurveBalusters(samples, spacing)) {
        PlaceDeckEdgeBaluster(deck, place.x, place.height, place.y, place.angle, DeckRailingHeight(p),
                              balusters.texture, balusters.colour, balusters.scales, place.keep,
                              balusters.reflectance, balusters.displacement);
    }
}

// The steps that stand on the side starting at P, by their offset along it.
std::vector<const OpeningRecord*> StepsOnSide(const PlanObject* deck, const PathPoint* p) {
    std::vector<const OpeningRecord*> steps;
    for (const PlanObject* step = deck->FirstChild; step; step = step->Next) {
        const OpeningRecord* record = step->Kind == ObjectKind::DeckStep ? OpeningRecordOf(step) : nullptr;
        if (record && record->segmentStart == p) {
            steps.push_back(record);
        }
    }
    std::stable_sort(steps.begin(), steps.end(),
                     [](const OpeningRecord* a, const OpeningRecord* b) { return a->offset < b->offset; });
    return steps;
}

// The railing of the straight side P to Q, broken by the steps on it, with posts at the step ends
// where no handrail of the step stands.
void BuildStraightDeckRailing(DeckBuild* build, const PathPoint* p, const PathPoint* q, float angle, float length,
                              float postHeight) {
    PlanObject* deck = build->deck;
    const float railingHeight = DeckRailingHeight(p);
    float start[3] = {p->X, p->Height, p->Y};
    for (const OpeningRecord* step : StepsOnSide(deck, p)) {
        const bool interiorOnLeft = build->InteriorOnLeft();
        const float half = length < step->width ? length / 2.0f : step->width / 2.0f;
        float nearEnd[3], farEnd[3];
        PointAlongSide(p, q, angle, length, step->offset - half, nearEnd);
        PointAlongSide(p, q, angle, length, step->offset + half, farEnd);
        BuildSection(deck, start, nearEnd, angle, railingHeight);
        const int16_t nearRail = interiorOnLeft ? step->optionB : step->optionC;
        const int16_t farRail = interiorOnLeft ? step->optionC : step->optionB;
        if (!nearRail) {
            BuildPost(deck, nearEnd, angle, postHeight);
        }
        if (!farRail) {
            BuildPost(deck, farEnd, angle, postHeight);
        }
        std::copy(farEnd, farEnd + 3, start);
    }
    const float end[3] = {q->X, q->Height, q->Y};
    BuildSection(deck, start, end, angle, railingHeight);
}

// The post at P, when it has one, and the railing of the side P to Q, when it has one.
void BuildDeckRailing(DeckBuild* build, PathPoint* p, const PathPoint* q) {
    PlanObject* deck = build->deck;
    const DesignSettings* settings = build->settings;
    float length = 0.0f;
    const float angle = VectorAngleAndLength(p->X, p->Y, q->X, q->Y, &length);
    float postHeight = DeckRailingHeight(p) + kPostAboveRailing;
    if (p->SegmentFlags & kDeckPointPost) {
        // A corner post is as tall as the taller of the two railings that meet at it.
        const PathPoint* previous = p->Prev ? p->Prev : LastPoint(deck);
        if (previous && (previous->SegmentFlags & kDeckSideRailing) &&
            DeckRailingHeight(previous) + kPostAboveRailing > postHeight) {
            postHeight = DeckRailingHeight(previous) + kPostAboveRailing;
        }
        const float foot[3] = {p->X, p->Height, p->Y};
        BuildPost(deck, foot, angle, postHeight);
    }
    if (!(p->SegmentFlags & kDeckSideRailing) || settings->ShowFraming) {
        return;
    }
    if (!IsStraightSpan(p, q)) {
        BuildCurvedDeckRailing(deck, p, q, settings);
    } else {
        BuildStraightDeckRailing(build, p, q, angle, length, DeckRailingHeight(p) + kPostAboveRailing);
    }
}

// The stair of one step, from the deck's side down to the ground in whole treads.
void BuildDeckStairs(DeckBuild* build, PlanObject* step) {
    PlanObject* deck = build->deck;
    const DesignSettings* settings = build->settings;
    const OpeningRecord* record = OpeningRecordOf(step);
    const PathPoint* p = record->segmentStart;
    const PathPoint* q = record->segmentEnd;
    float rise = DisplayUnitsToPlan(record->height, settings, false);
    if (rise > deck->Params[0]) {
        rise = deck->Params[0];
    }
    const DeckStairRisers risers = DeckStairRiserCount(rise);
    const float foot = p->Height + PlanUnitsToDisplay(rise, settings, false);
    const float tread = PlanUnitsToDisplay(kTreadDepth, settings, false);

    float length = 0.0f;
    const float angle = VectorAngleAndLength(p->X, p->Y, q->X, q->Y, &length);
    const float half = length < record->width ? length / 2.0f : record->width / 2.0f;
    // The stair's top corners lie on the side at P's height.
    float top1[3], top2[3];
    PointAlongSide(p, p, angle, length, record->offset - half, top1);
    PointAlongSide(p, p, angle, length, record->offset + half, top2);
    // The stair runs away from the deck's interior.
    const bool interiorOnLeft = build->InteriorOnLeft();
    float dx = 0.0f, dy = 0.0f;
    PolarOffset(interiorOnLeft ? angle - kQuarterTurnF : angle + kQuarterTurnF, tread * (float)risers.count,
                &dx, &dy);
    float bottom1[3] = {top1[0] + dx, top1[1], top1[2] + dy};
    float bottom2[3] = {top2[0] + dx, top2[1], top2[2] + dy};
    float* leftStart = interiorOnLeft ? top2 : top1;
    float* leftEnd = interiorOnLeft ? bottom2 : bottom1;
    float* rightStart = interiorOnLeft ? top1 : top2;
    float* rightEnd = interiorOnLeft ? bottom1 : bottom2;

    const MemberMaterial treads = SlotMaterial(deck, kTreadSlot);
    const MemberMaterial balusters = SlotMaterial(deck, kBalusterSlot);
    const MemberMaterial posts = SlotMaterial(deck, kPostSlot);
    const StepTrimMaterial trim = {{100, 100}, {0xFFFF, 0xFFFF, 0xFFFF}};
    g_StairRun = StairGenerationState{};
    g_StairRun.firstLine = 1;
    g_StairRun.lastPieceOfSegment = 1;
    g_StairRun.firstOpenStep = 1;
    g_StairRun.deckSteps = 1;
    BuildStairwaySection(deck, leftStart, leftEnd, rightStart, rightEnd, PlanUnitsToDisplay(rise, settings, false),
                         foot, risers.height, kTreadDepth, (uint8_t)record->optionB, (uint8_t)record->optionC,
                         DeckRailingHeight(p), treads.texture, treads.colour, 0, treads.colour, balusters.texture,
                         balusters.colour, (p->SegmentFlags & kDeckSideSkirting) ? 1 : 0, treads.scales, &trim,
                         balusters.scales, posts.texture, posts.colour, posts.scales, 0, treads.reflectance,
                         treads.displacement, treads.reflectance, treads.displacement, balusters.reflectance,
                         balusters.displacement, posts.reflectance, posts.displacement);
    g_StairRun.deckSteps = 0;
}

// Moves the first two points of the step onto its side at `first` and `second` from P, at height
// 0, adding the points a step short of them lacks and dropping any beyond them.
void PlaceStepPoints(PlanObject* step, const PathPoint* p, float angle, float first, float second) {
    while (step->PointCount < 2) {
        PathPoint* point = CreatePathPoint(1, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, nullptr, nullptr, step);
        if (!point) {
            return;
        }
        AppendPathPoint(point, step);
    }
    PathPoint* ends[2] = {step->FirstPoint, step->FirstPoint->Next};
    const float along[2] = {first, second};
    for (int i = 0; i < 2; i++) {
        float dx = 0.0f, dy = 0.0f;
        PolarOffset(angle, along[i], &dx, &dy);
        ends[i]->X = p->X + dx;
        ends[i]->Height = 0.0f;
        ends[i]->Y = p->Y + dy;
    }
    while (PathPoint* extra = ends[1]->Next) {
        ends[1]->Next = extra->Next;
        if (extra->Next) {
            extra->Next->Prev = ends[1];
        }
        FreeRecord(extra);
        step->PointCount--;
    }
}

} // namespace

DeckStepFit FitDeckStepOnSide(float room, float width, float offset) {
    DeckStepFit fit = {false, width, offset};
    if (room - 2.0f * kDeckStepSideMargin < fit.width) {
        fit.width = room - 2.0f * kDeckStepSideMargin;
    }
    // A side too short to leave the step any width keeps no step (narrowed below nothing, its ends
    // would swap), nor does one no wider than the step.
    if (fit.width < 0.0f || !(room > fit.width)) {
        return fit;
    }
    const float half = fit.width / 2.0f;
    if (fit.offset < half) {
        fit.offset = half + kDeckStepSideMargin;
    }
    if (room < fit.offset + half) {
        fit.offset = room - (half + kDeckStepSideMargin);
    }
    fit.keep = !(half > fit.offset || room < fit.offset + half);
    return fit;
}

bool FitDeckStep(PlanObject* step) {
    PlanObject* deck = step ? step->Parent : nullptr;
    OpeningRecord* record = step ? OpeningRecordOf(step) : nullptr;
    if (!deck || !deck->Layer || !record || !record->segmentStart || !record->segmentEnd) {
        return true;
    }
    const PathPoint* p = record->segmentStart;
    const PathPoint* q = record->segmentEnd;
    float rangeStart = 0.0f, rangeEnd = 0.0f;
    const float room = AttachmentClearance(0.0f, 0.0f, p, q, &rangeStart, &rangeEnd);
    float length = 0.0f;
    const float angle = VectorAngleAndLength(p->X, p->Y, q->X, q->Y, &length);
    const DeckStepFit fit = FitDeckStepOnSide(room, record->width, record->offset);
    record->width = fit.width;
    if (!fit.keep) {
        FreePlanObject(step);
        return false;
    }
    record->offset = fit.offset;
    record->offsetEnd = length - fit.offset;
    PlaceStepPoints(step, p, angle, fit.offset - fit.width / 2.0f, fit.offset + fit.width / 2.0f);
    UpdateObjectBoundsAll(step);
    return true;
}

int32_t FitDeckSteps(PlanObject* deck) {
    if (!deck || deck->Kind != ObjectKind::Deck) {
        return 0;
    }
    int32_t removed = 0;
    PlanObject* next = nullptr;
    for (PlanObject* step = deck->FirstChild; step; step = next) {
        next = step->Next;
        if (step->Kind == ObjectKind::DeckStep && !FitDeckStep(step)) {
            removed++;
        }
    }
    if (removed > 0) {
        ShowMessageBox(FrameWindow(), kStepsRemovedMessage, g_App.messageCaption,
                       MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
        RedrawDesignViews();
    }
    return removed;
}

DeckStairRisers DeckStairRiserCount(float rise) {
    // Held to a count an integer holds, whatever a damaged deck height gives.
    const float whole = std::fmin(rise / kUsualRiser + 0.5f, kMostRisers);
    const int32_t count = whole >= 1.0f ? (int32_t)whole : 1;
    return DeckStairRisers{count, rise / (float)count};
}

std::vector<BalusterPlace> PlaceCurveBalusters(const std::vector<float>& samples, float spacing) {
    std::vector<BalusterPlace> places;
    const size_t count = samples.size() / 3;
    // Without a positive spacing the walk would never move on.
    if (!(spacing > 0.0f) || count < 2) {
        return places;
    }
    // A curve without a length, or one so long for its spacing that no railing has that many
    // balusters (values a damaged file holds), gets none rather than an endless walk.
    float total = 0.0f;
    for (size_t i = 0; i + 1 < count; i++) {
        total += Distance2D(samples[3 * i], samples[3 * i + 2], samples[3 * i + 3], samples[3 * i + 5]);
    }
    if (!std::isfinite(total) || total / spacing > kMostBalustersPerSide) {
        return places;
    }
    const float* end = &samples[3 * (count - 1)];
    float toNext = 0.0f;
    bool endReached = false;
    for (size_t i = 0; i + 1 < count; i++) {
        const float* a = &samples[3 * i];
        const float* b = &samples[3 * i + 3];
        float piece = 0.0f;
        const float angle = VectorAngleAndLength(a[0], a[2], b[0], b[2], &piece);
        const bool lastPiece = i + 2 == count;
        while (toNext <= piece) {
            const float t = piece > 0.0f ? toNext / piece : 0.0f;
            BalusterPlace place = {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t,
                                   angle, 1};
            if (lastPiece && Distance2D(place.x, place.y, end[0], end[2]) < spacing) {
                place.keep = 0;
            }
            places.push_back(place);
            endReached = lastPiece && toNext == piece;
            toNext += spacing;
        }
        toNext -= piece;
        if (lastPiece && !endReached) {
            places.push_back(BalusterPlace{end[0], end[1], end[2], angle, 0});
        }
    }
    return places;
}

void RegenerateDeck(PlanObject* deck) {
    DesignSettings* settings = CurrentDesignSettings();
    if (!deck || deck->Kind != ObjectKind::Deck || !g_App.currentDocument || !settings) {
        return;
    }
    DropObjectSceneRecords(deck);
    FreeGeneratedParts(deck);
    FitDeckSteps(deck);
    Layer* layer = LayerForParts(deck);
    if (!layer || !deck->FirstPoint) {
        return;
    }
    DerivedSerialsScope serials(settings);
    GeneratedPartsAppendScope appending(deck);
    DeckBuild build = {deck, settings};
    if (!settings->ShowFraming) {
        if (HasCurveHandle(deck)) {
            // The strips of a curved side are straight pieces along it.
            if (PlanObject* copy = CopyOutlineWithoutMembers(deck)) {
                SubdivideCurvedEdges(copy);
                BuildStripsOfEverySide(deck, copy, layer);
                FreePlanObject(copy);
            }
        } else {
            BuildStripsOfEverySide(deck, deck, layer);
        }
        for (PathPoint* p = deck->FirstPoint; p; p = p->Next) {
            const PathPoint* q = SideEnd(deck, p);
            if (q == p) {
                break;
            }
            BuildDeckRailing(&build, p, q);
        }
    } else if (deck->FramingFlags & FramingFlag::PostPiers) {
        for (PathPoint* p = deck->FirstPoint; p; p = p->Next) {
            BuildDeckPostPier(deck, p);
        }
    }
    for (PlanObject* step = deck->FirstChild; step; step = step->Next) {
        const OpeningRecord* record = step->Kind == ObjectKind::DeckStep ? OpeningRecordOf(step) : nullptr;
        if (record && record->segmentStart && record->segmentEnd) {
            BuildDeckStairs(&build, step);
        }
    }
}
