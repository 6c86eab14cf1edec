// Steps on deck edges: a two-point member of the deck lying on the edge, with the opening record
// that says where along the edge it stands and how wide and high it is.
#include "building/stairs_decks/deck_steps.h"

#include <windows.h>

#include "building/stairs_decks/deck_regeneration.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/needs/needs_scene.h"
#include "core/records/layers.h"
#include "core/win32/message_box.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_roofs.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// A step always leaves this much of its edge free (display units).
constexpr float kDeckStepEdgeMargin = 5.0f;

constexpr RGB16 kDeckStepLineColour = {45232, 31868, 7710};
constexpr RGB16 kUnsetColour = {0xFFFF, 0xFFFF, 0xFFFF};

} // namespace

// The step is built apart from the deck and linked only once its record and both points exist, so
// a null return leaves the deck unchanged. The edge is measured as a straight line and curves are
// not tested here; a caller checks IsCurvedDeckSide first and rebuilds the deck afterwards, as
// InsertDeckSteps does.
OpeningRecord* AddDeckStep(PlanObject* deck, PathPoint* start, PathPoint* end) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!deck || !start || !end || !settings) {
        return nullptr;
    }
    float length = 0.0f;
    const float angle = VectorAngleAndLength(start->X, start->Y, end->X, end->Y, &length);
    // An edge shorter than the margin has no room for a step of any width.
    if (length < kDeckStepEdgeMargin) {
        return nullptr;
    }
    float width = PlanUnitsToDisplay(settings->DeckStepWidth, settings, false);
    // This cap matches the widest step FitDeckStepOnSide accepts: its room is the length plus 5,
    // less 10. An edge of 40 with a wanted width of 48 gives 35, with ends at 2.5 and 37.5 and
    // both offsets 20.
    if (width > length - kDeckStepEdgeMargin) {
        width = length - kDeckStepEdgeMargin;
    }

    // The record first: a step never lives without the record its drag, its panel and the deck's
    // regeneration read.
    OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
    if (!record) {
        return nullptr;
    }
    PlanObject* step = CreatePlanObject(ObjectKind::DeckStep, 0, 1, nullptr, &kDeckStepLineColour, 1.0f,
                                        kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, deck, deck->Layer,
                                        nullptr);
    if (!step) {
        FreeRecord(record);
        return nullptr;
    }
    step->FillColour = kUnsetColour;
    step->Material = 0;
    step->PointRows = 1;

    const float along[2] = {length / 2 - width / 2, length / 2 + width / 2};
    PathPoint* ends[2] = {};
    for (int i = 0; i < 2; i++) {
        float dx = 0.0f, dy = 0.0f;
        PolarOffset(angle, along[i], &dx, &dy);
        ends[i] = CreatePathPoint(1, 0, 0, nullptr, start->X + dx, 0.0f, start->Y + dy, nullptr, nullptr, step);
        if (ends[i]) {
            AppendPathPoint(ends[i], step);
        }
    }
    // The record is not in the step's KindData yet, so it needs its own release beside the step.
    if (!ends[0] || !ends[1]) {
        FreePlanObject(step);
        FreeRecord(record);
        return nullptr;
    }
    AppendObjectToList(&deck->FirstChild, step);
    step->Parent = deck;
    step->Layer = deck->Layer;
    UpdateObjectBoundsAll(step);

    record->ownerKind = ObjectKind::DeckStep;
    // The deck's own points are held by address: StepsOnSide finds the steps of a side by
    // comparing segmentStart with the side's first point.
    record->segmentStart = start;
    record->segmentEnd = end;
    float startToStep = 0.0f;
    VectorAngleAndLength(start->X, start->Y, ends[0]->X, ends[0]->Y, &startToStep);
    // Offsets run to the step's centre, and the two together make up the side's length;
    // FitDeckStep keeps the same relation.
    record->offset = startToStep + width / 2;
    record->offsetEnd = length - record->offset;
    record->width = width;
    record->height = PlanUnitsToDisplay(settings->DeckStepHeight, settings, false);
    // BuildStraightDeckRailing sets a post at a step end only where the matching one of these two
    // options is 0.
    record->optionB = settings->DeckStepLeftHandrail ? 1 : 0;
    record->optionC = settings->DeckStepRightHandrail ? 1 : 0;
    record->sideATextureWidth = record->sideATextureHeight = 100;
    record->sideBTextureWidth = record->sideBTextureHeight = 100;
    record->sideAColour = record->sideBColour = kUnsetColour;
    step->KindData = record;
    return record;
}

// Both handles of both points count, so a handle that bends only the neighbouring side makes this
// one curved too. The comparison with zero is exact.
bool IsCurvedDeckSide(const PathPoint* a, const PathPoint* b) {
    for (const PathPoint* p : {a, b}) {
        for (int i = 0; i < 3; i++) {
            if (p->ControlA[i] != 0.0f || p->ControlB[i] != 0.0f) {
                return true;
            }
        }
    }
    return false;
}

DeckStepInsertion InsertDeckSteps(Layer* floor) {
    DeckStepInsertion result = {};
    for (PlanObject* deck = floor ? floor->FirstObject : nullptr; deck && !result.stoppedAtCurve;
         deck = deck->Next) {
        if (deck->Kind != ObjectKind::Deck || !IsObjectSelected(deck)) {
            continue;
        }
        bool changed = false;
        for (PathPoint* p = deck->FirstPoint; p; p = p->Next) {
            PathPoint* next = p->Next ? p->Next : deck->FirstPoint;
            if (next == p || !p->Selected || !next->Selected) {
                continue;
            }
            // Tested before AddDeckStep, which would lay the step on the straight line between the
            // points, off the curve.
            if (IsCurvedDeckSide(p, next)) {
                ShowMessageBox(nullptr, GetLocalizedString("Steps cannot be inserted into curved deck segments."),
                               g_App.messageCaption, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
                result.stoppedAtCurve = true;
                break;
            }
            if (AddDeckStep(deck, p, next)) {
                result.added++;
                changed = true;
            }
        }
        if (changed || result.stoppedAtCurve) {
            // Once per deck, after its points are walked, because regeneration refits the steps
            // and may free some. A stop at a curve still comes through here, so steps already
            // added get their stairs; result.added is not lowered for steps the refit removes.
            RegenerateDeck(deck);
            RefreshObject3D(deck);
        }
    }
    return result;
}
