// Rows of the parts objects generate from their outlines: every deck of a design rebuilt at once
// (as switching the framing view does), and the regeneration pass a design goes through when it
// is opened, on 5,000 objects of which half regenerate parts.
#include <cmath>
#include <string>

#include "bench_harness.h"
#include "building/generation/floor_regeneration_walks.h"
#include "core/geometry/angles.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_roofs.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "design_generator.h"
#include "io/object_fixups.h"

namespace {

constexpr int32_t kOpenedVersion = 11500;

PlanObject* NewOutline(Layer* floor, int16_t kind, bool closed, int points, float x, float y, float radius) {
    PlanObject* obj = CreatePlanObject(kind, closed, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr,
                                       nullptr, nullptr, nullptr, floor, nullptr);
    if (!obj) {
        return nullptr;
    }
    for (int i = 0; i < points; i++) {
        // Closed outlines go round a circle; open ones run along a gentle zigzag.
        const float a = 2.0f * kPiF * (float)i / (float)points;
        const float px = closed ? x + radius * std::cos(a) : x + 40.0f * (float)i;
        const float py = closed ? y - radius * std::sin(a) : y + (i % 2 ? 20.0f : 0.0f);
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, px, 0, py, nullptr, nullptr, obj), obj);
    }
    UpdateObjectBoundsAll(obj);
    AddObjectToLayer(obj, floor);
    return obj;
}

// A deck of `sides` sides, railed all round with a post at every point, and `steps` steps on its
// first sides.
PlanObject* NewDeck(Layer* floor, int sides, int steps, float x, float y) {
    PlanObject* deck = NewOutline(floor, ObjectKind::Deck, true, sides, x, y, 400.0f);
    if (!deck) {
        return nullptr;
    }
    deck->Params[0] = 30.0f;
    deck->Params[1] = 6.0f;
    for (PathPoint* p = deck->FirstPoint; p; p = p->Next) {
        p->Height = -60.0f;
        p->SegmentFlags = kDeckSideRailing | kDeckPointPost;
        SetDeckRailingHeight(p, 36.0f);
    }
    PathPoint* p = deck->FirstPoint;
    for (int i = 0; i < steps && p; i++, p = p->Next) {
        AddDeckStep(deck, p, p->Next ? p->Next : deck->FirstPoint);
    }
    return deck;
}

// Switching the framing view rebuilds every deck; each row times one of the two passes.
void AllDecks(BenchRun& run, uint8_t framing) {
    GeneratedDesign design(0);
    Document& doc = design.Design();
    for (int i = 0; i < 50; i++) {
        NewDeck(doc.firstLayer, 20, 10, 1000.0f * (float)(i % 10), 1000.0f * (float)(i / 10));
    }
    doc.settings->ShowFraming = framing;
    run.Time([&] { RegenerateAllDecks(doc.firstLayer); });
    run.Note("50 decks of 20 sides, railings, posts and 10 steps each");
}

void AllDecksRow(BenchRun& run) {
    AllDecks(run, 0);
}
BENCH_ROW("decks: RegenerateAllDecks", AllDecksRow);

void AllDecksFramingRow(BenchRun& run) {
    AllDecks(run, 1);
}
BENCH_ROW("decks: RegenerateAllDecks in the framing view", AllDecksFramingRow);

void OpeningPassRow(BenchRun& run) {
    GeneratedDesign design(2500);
    Document& doc = design.Design();
    Layer* floor = doc.firstLayer;
    int made = 0;
    for (int i = 0; made < 2500; i++) {
        const float x = 900.0f * (float)(i % 30), y = 900.0f * (float)(i / 30);
        PlanObject* obj = nullptr;
        switch (i % 6) {
        case 0:
        case 1:
            obj = NewOutline(floor, ObjectKind::Floor, true, 6, x, y, 200.0f);
            obj->Params[2] = 6.0f;
            break;
        case 2:
            obj = NewOutline(floor, ObjectKind::Pathway, false, 5, x, y, 0.0f);
            obj->LineWidth = 36.0f;
            break;
        case 3:
            obj = NewOutline(floor, ObjectKind::VistaluxImage, false, 2, x, y, 0.0f);
            obj->Params[0] = PlanUnitsToDisplay(360.0f, doc.settings, false);
            break;
        case 4:
            obj = NewOutline(floor, ObjectKind::GeneratedMesh, true, 8, x, y, 200.0f);
            obj->Params[2] = 24.0f;
            break;
        default:
            obj = i % 60 == 5 ? NewDeck(floor, 8, 2, x, y) : NewOutline(floor, ObjectKind::Cutout, true, 4, x, y, 80.0f);
            if (obj && obj->Kind == ObjectKind::Cutout) {
                obj->Params[2] = 6.0f;
            }
            break;
        }
        made += obj ? 1 : 0;
    }
    run.Time([&] {
        for (Layer* layer = doc.firstLayer; layer; layer = layer->Next) {
            for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
                if (obj->Kind != ObjectKind::Group) {
                    RegenerateReadObject(obj, layer, kOpenedVersion);
                }
            }
        }
    });
    run.Note("5,000 objects: 2,500 outlines and groups, 2,500 floors, cut-outs, pathways, images, excavations, decks");
}
BENCH_ROW("opening: regeneration pass of 5,000 objects", OpeningPassRow);

} // namespace
