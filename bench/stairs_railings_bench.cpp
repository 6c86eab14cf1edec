// Rows of the stairways and railings rebuilt from their paths: every curved or straight stairway
// of a design at once (as switching the Framing style off does), and one long curved railing.
#include <cmath>

#include "bench_harness.h"
#include "building/generation/floor_regeneration_walks.h"
#include "building/stairs_decks/railing_regeneration.h"
#include "core/geometry/angles.h"
#include "core/geometry/curves.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "design_generator.h"

namespace {

PlanObject* NewPath(Layer* floor, int16_t kind) {
    PlanObject* obj = CreatePlanObject(kind, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr, nullptr,
                                       nullptr, nullptr, floor, nullptr);
    if (obj) {
        obj->PointRows = 1;
        AddObjectToLayer(obj, floor);
    }
    return obj;
}

PathPoint* AddPoint(PlanObject* obj, float x, float y) {
    PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, x, 0, y, nullptr, nullptr, obj);
    AppendPathPoint(p, obj);
    return p;
}

// 36 inches wide, 7.5-inch steps with 10-inch treads, `height` high, closed steps, railed on both
// sides.
void SetUpStairway(PlanObject* stairs, int32_t subkind, float height) {
    stairs->Subkind = subkind;
    const float params[5] = {36.0f, 7.5f, 10.0f, 34.0f, height};
    for (int i = 0; i < 5; i++) {
        stairs->Params[i] = params[i];
    }
    stairs->IntParams[0] = stairs->IntParams[1] = 1;
    stairs->Age = 1.0f;
    UpdateObjectBoundsAll(stairs);
}

// 50 stairways made by `make` on a grid, rebuilt with the Framing style off.
void StairwaysRow(BenchRun& run, PlanObject* (*make)(Layer*, float, float), const char* note) {
    GeneratedDesign design(0);
    Document& doc = design.Design();
    for (int i = 0; i < 50; i++) {
        make(doc.firstLayer, 600.0f * (float)(i % 10), 600.0f * (float)(i / 10));
    }
    doc.settings->ShowFraming = 0;
    run.Time([&] { RegenerateStairwaysOnFloors(doc.firstLayer); });
    run.Note(note);
}

// A quarter turn of 100 inches' radius (157 inches of walking line) at (x, y), 15 steps of 7.5
// inches with 10-inch treads, railed on both sides.
PlanObject* NewCurvedStairway(Layer* floor, float x, float y) {
    PlanObject* stairs = NewPath(floor, ObjectKind::Stairway);
    if (!stairs) {
        return nullptr;
    }
    float xs[4], ys[4];
    ArcToHermite(kPiF / 2.0f, 200.0f, &xs[0], &xs[1], &xs[2], &xs[3], &ys[0], &ys[1], &ys[2], &ys[3]);
    PathPoint* a = AddPoint(stairs, x + xs[0], y + ys[0]);
    PathPoint* b = AddPoint(stairs, x + xs[3], y + ys[3]);
    a->ControlB[0] = xs[1];
    a->ControlB[2] = ys[1];
    b->ControlA[0] = xs[2];
    b->ControlA[2] = ys[2];
    SetUpStairway(stairs, kSubkindCurvedStair, 112.5f);
    return stairs;
}

void CurvedStairwaysRow(BenchRun& run) {
    StairwaysRow(run, NewCurvedStairway, "50 curved stairways of 15 steps, railed on both sides");
}
BENCH_ROW("stairs: RegenerateStairwaysOnFloors on curved stairways", CurvedStairwaysRow);

// A straight stairway at (x, y): three flights of about 90 inches with right and left turns, so
// two landings, 29 risers of 7.5 inches with 10-inch treads, railed on both sides.
PlanObject* NewStraightStairway(Layer* floor, float x, float y) {
    PlanObject* stairs = NewPath(floor, ObjectKind::Stairway);
    if (!stairs) {
        return nullptr;
    }
    const float path[4][2] = {{0, 0}, {200, 0}, {200, 200}, {400, 200}};
    for (const auto& point : path) {
        AddPoint(stairs, x + point[0], y + point[1]);
    }
    SetUpStairway(stairs, kSubkindStraightStair, 217.5f);
    return stairs;
}

void StraightStairwaysRow(BenchRun& run) {
    StairwaysRow(run, NewStraightStairway, "50 straight stairways of 3 flights and 2 landings, railed on both sides");
}
BENCH_ROW("stairs: RegenerateStairwaysOnFloors on straight stairways", StraightStairwaysRow);

void CurvedRailingRow(BenchRun& run) {
    GeneratedDesign design(0);
    Document& doc = design.Design();
    PlanObject* railing = NewPath(doc.firstLayer, ObjectKind::Railing);
    // 20 segments of 60 inches each, bowed alternately to either side.
    for (int i = 0; i <= 20; i++) {
        PathPoint* p = AddPoint(railing, 120.0f * (float)i, 0.0f);
        p->SegmentFlags = kDeckPointPost;
        p->ControlA[2] = p->ControlB[2] = i % 2 ? 60.0f : -60.0f;
    }
    railing->Params[0] = 36.0f;
    railing->Params[1] = 6.0f;
    UpdateObjectBoundsAll(railing);
    run.Time([&] { RegenerateRailing(railing); });
    run.Note("one curved railing of 20 segments, 100 feet, balusters every 6 inches");
}
BENCH_ROW("railings: RegenerateRailing on a curved railing", CurvedRailingRow);

} // namespace
