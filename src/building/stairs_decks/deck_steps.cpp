// Steps on deck edges: a two-point member of the deck lying on the edge, with the opening record
// that says where along the edge it stands and how wide and high it is.
#include "core/base/memory.h"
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

OpeningRecord* AddDeckStep(PlanObject* deck, PathPoint* start, PathPoint* end) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!deck || !start || !end || !settings) {
        return nullptr;
    }
    float length = 0.0f;
    const float angle = VectorAngleAndLength(start->X, start->Y, end->X, end->Y, &length);
    float width = PlanUnitsToDisplay(settings->DeckStepWidth, settings, false);
    if (width > length - kDeckStepEdgeMargin) {
        width = length - kDeckStepEdgeMargin;
    }

    PlanObject* step = CreatePlanObject(ObjectKind::DeckStep, 0, 1, nullptr, &kDeckStepLineColour, 1.0f,
                                        kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, deck, deck->Layer,
                                        nullptr);
    if (!step) {
        return nullptr;
    }
    step->FillColour = kUnsetColour;
    step->Material = 0;
    step->PointRows = 1;
    AppendObjectToList(&deck->FirstChild, step);
    step->Parent = deck;
    step->Layer = deck->Layer;

    const float along[2] = {length / 2 - width / 2, length / 2 + width / 2};
    PathPoint* ends[2] = {};
    for (int i = 0; i < 2; i++) {
        float dx = 0.0f, dy = 0.0f;
        PolarOffset(angle, along[i], &dx, &dy);
        ends[i] = CreatePathPoint(1, 0, 0, nullptr, start->X + dx, 0.0f, start->Y + dy, nullptr, nullptr, step);
        AppendPathPoint(ends[i], step);
    }
    UpdateObjectBoundsAll(step);
    if (!ends[0] || !ends[1]) {
        return nullptr;
    }

    OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
    if (!record) {
        return nullptr;
    }
    record->ownerKind = ObjectKind::DeckStep;
    record->segmentStart = start;
    record->segmentEnd = end;
    float startToStep = 0.0f;
    VectorAngleAndLength(start->X, start->Y, ends[0]->X, ends[0]->Y, &startToStep);
    record->offset = startToStep + width / 2;
    record->offsetEnd = length - record->offset;
    record->width = width;
    record->height = PlanUnitsToDisplay(settings->DeckStepHeight, settings, false);
    record->optionB = settings->DeckStepLeftHandrail ? 1 : 0;
    record->optionC = settings->DeckStepRightHandrail ? 1 : 0;
    record->sideATextureWidth = record->sideATextureHeight = 100;
    record->sideBTextureWidth = record->sideBTextureHeight = 100;
    record->sideAColour = record->sideBColour = kUnsetColour;
    step->KindData = record;
    return record;
}
