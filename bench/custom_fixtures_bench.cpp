// A wall holding ten plumbing fixtures made from component files, fitted again as a wall edit
// does: every fixture undoes its last placement and is stretched, turned and set on the wall.
#include <cmath>
#include <cstdio>

#include "bench_harness.h"
#include "design_generator.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/angles.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

// Times FitWallAttachments on a wall with ten tubs along it. The tubs hang in the wall's child
// list, not in the floor's, so the wall is the one object the fit is given. A tub carries two
// things the fit needs: an OpeningRecord that says where on the wall it sits and how large it is,
// and the component's own parts and outline, which GiveComponent builds at another size so that
// there is real stretching to do.
constexpr int kFixtures = 10;
constexpr int kPartsPerFixture = 6;
constexpr int kRingPoints = 24;

// Returns null when no object could be created. Parent is also set directly, so the link holds
// whatever the creation call does with its argument.
PlanObject* NewObject(int16_t kind, PlanObject* parent, Layer* floor) {
    PlanObject* obj = CreatePlanObject(kind, 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr, nullptr,
                                       nullptr, parent, floor, nullptr);
    if (obj) {
        obj->Parent = parent;
    }
    return obj;
}

// Takes the height between the two plan coordinates, the order CreatePathPoint uses, and stores it
// in Elevation as well.
void AddPoint(PlanObject* obj, float x, float height, float y) {
    PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, x, height, y, nullptr, nullptr, obj);
    if (p) {
        p->Elevation = height;
        AppendPathPoint(p, obj);
    }
}

// A tub-like component: rings of points stacked into parts, and its plan outline.
void GiveComponent(PlanObject* fixture, Layer* floor) {
    for (int k = 0; k < kPartsPerFixture; k++) {
        PlanObject* part = NewObject(ObjectKind::LibraryObject, fixture, floor);
        for (int row = 0; row < 2; row++) {
            for (int i = 0; i < kRingPoints; i++) {
                const float a = 2.0f * kPiF * (float)i / kRingPoints;
                // An ellipse of 24 points, 15 degrees apart, with y from 0 to 32. Part k runs from
                // height -10k to -10(k + 1), so six parts reach -60 without a gap, and each is
                // shifted 4 further along x.
                AddPoint(part, 30.0f * std::cos(a) + 4.0f * k, -10.0f * (float)(row + k), 16.0f + 16.0f * std::sin(a));
            }
        }
        // Tells that the 48 points are two rows of 24; the bounds are taken once the points are
        // in.
        part->PointRows = 2;
        UpdateObjectBoundsAll(part);
        AppendObjectToList(&fixture->GeneratedParts, part);
    }
    PlanObject* outline = NewObject(ObjectKind::Polygon, fixture, floor);
    for (const auto& c : {std::make_pair(-30.0f, 0.0f), std::make_pair(30.0f, 0.0f), std::make_pair(30.0f, 32.0f),
                          std::make_pair(-30.0f, 32.0f)}) {
        AddPoint(outline, c.first, 0.0f, c.second);
    }
    // The outline goes into a list of its own, apart from the solid parts.
    AppendObjectToList(&fixture->ComponentParts, outline);
}

void RefitCustomFixturesRow(BenchRun& run) {
    OneFloorDesign design;
    Layer* floor = design.Floor();
    PlanObject* wall = NewObject(ObjectKind::Wall, nullptr, floor);
    wall->LineWidth = 4.0f;
    AddPoint(wall, 0, 0, 0);
    AddPoint(wall, 1400.0f, 0, 0);
    AddObjectToLayer(wall, floor);
    for (int i = 0; i < kFixtures; i++) {
        PlanObject* tub = NewObject(ObjectKind::WallSymbol, wall, floor);
        OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
        tub->Subkind = 95;
        record->ownerKind = 95;
        record->style = 196;
        // The record points at the wall's own two points, so these must exist first and outlive
        // it.
        record->segmentStart = wall->FirstPoint;
        record->segmentEnd = wall->FirstPoint->Next;
        // Offsets run from 70 to 1240 on a wall of 1400. Steps of 130 with a width of 120 leave 10
        // between neighbours.
        record->offset = 70.0f + 130.0f * (float)i;
        record->width = 120.0f;
        record->height = 60.0f;
        record->flip = (uint8_t)(i % 2);
        tub->KindData = record;
        for (int k = 0; k < 3; k++) {
            AddPoint(tub, 0, 0, 0);
        }
        GiveComponent(tub, floor);
        AppendObjectToList(&wall->FirstChild, tub);
    }
    // An untimed first fit, so that the timed ones have an earlier placement to undo.
    FitWallAttachments(wall);
    run.Time([&] { FitWallAttachments(wall); });
    char note[96];
    snprintf(note, sizeof note, "%d custom tubs of %d parts, %d points each", kFixtures, kPartsPerFixture,
             2 * kRingPoints);
    run.Note(note);
}
BENCH_ROW("custom fixtures: refit a wall with ten", RefitCustomFixturesRow);

} // namespace
