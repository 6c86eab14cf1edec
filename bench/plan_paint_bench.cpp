// The plan view's full buffered repaint of a house-sized design on three floors: 1,500 wall
// segments with their bands, 300 doors, 300 windows and 100 hatched decks, in a 1600 by 1200 view
// that shows it whole with its grid.
#include <windows.h>

#include <string>
#include <vector>

#include "bench_harness.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/needs/needs_generation.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/view_projection.h"
#include "example_designs/design_builder.h"
#include "io/design_body.h"
#include "plan_bench_view.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_painting.h"
#include "sample_plans/sample_plans.h"
#include "shell/shell_windows.h"

namespace {

// Times the buffered repaint of a generated three-floor house, plain and with three kinds of
// additions. RepaintRow does the work for every row: it makes a local document current, builds the
// rooms and decks, adds what its Extra value selects, puts a bench window in place of the plan
// view, times PaintPlanBackground and then undoes its changes to the globals. The builders take no
// document and find their floors through the current one, so the order of these steps matters. All
// coordinates follow from the loop index, which makes the design the same on every run.
constexpr int kViewWidth = 1600;
constexpr int kViewHeight = 1200;
constexpr int kColumns = 13;
constexpr int kRoomsPerFloor = 125;      // 4 segments each: 500 a floor
// Must not exceed kRoomsPerFloor, because opening i goes into room i; a larger value would place
// fewer than the row's note reports.
constexpr int kOpeningsPerFloor = 100;   // of each kind
constexpr int kDecks[3] = {33, 33, 34};

// Rooms of 120 by 96 inches in rows of 13 on each floor, a door in the first wall and a window in
// the third of the first hundred, decks between them; the floors shifted against each other.
void BuildDesign() {
    AddStandardFloors();
    for (int number = 1; number <= 3; ++number) {
        Layer* floor = StandardFloor(number);
        // -20, 0 and 20 for the three floors, so their walls do not coincide.
        const float shift = 20.0f * (number - 2);
        for (int i = 0; i < kRoomsPerFloor; ++i) {
            // Room 14 is column 1 of row 1, at (-825, -480) before the shift. The 125 rooms fill
            // nine rows and 8 places of a tenth.
            const float x = -975.0f + 150.0f * (i % kColumns) + shift;
            const float y = -600.0f + 120.0f * (i / kColumns) + shift;
            WallSpec spec;
            // Closing the outline makes four segments of four points: 125 x 4 x 3 = 1,500 in all.
            spec.closed = true;
            PlanObject* wall = AddWall(floor, {{x, y}, {x + 120, y}, {x + 120, y + 96}, {x, y + 96}}, spec);
            if (i < kOpeningsPerFloor) {
                OpeningSpec door;
                door.style = 501;
                PlanObject* d = AddOpening(wall, ObjectKind::Door, 0, door);
                // AddOpening may return null, and the door may have no record; either way the
                // defaults are left alone.
                if (OpeningRecord* r = d ? OpeningRecordOf(d) : nullptr) {
                    // Pi / 2, a right angle in radians.
                    r->swingOrOffset = 1.5707964f;
                    r->optionA = 4;
                }
                AddOpening(wall, ObjectKind::Window, 2, OpeningSpec());
            }
            // Run after the openings are added, once per wall, and also for the 25 rooms on each
            // floor that have none.
            RegenerateWall(wall);
        }
        for (int i = 0; i < kDecks[number - 1]; ++i) {
            // Rooms are 120 by 96 on a grid of 150 by 120, which leaves gaps of 30 by 24. An
            // offset of 122 and 98 puts the 26 by 20 deck in the gap with 2 to spare on every
            // side.
            const float x = -975.0f + 150.0f * (i % kColumns) + 122 + shift;
            const float y = -600.0f + 120.0f * (i / kColumns) + 98 + shift;
            PlanObject* deck = AddPlainObject(floor, ObjectKind::Deck, {{x, y}, {x + 26, y}, {x + 26, y + 20}, {x, y + 20}},
                                              true);
            // RepaintRow turns this bit on in VisiblePlans for all rows; the additions carry 0x2,
            // which it turns on when there is an addition.
            deck->PlanBits = 0x40;
        }
    }
}

// The annotations on top: 400 length dimensions, 400 texts (half turned, half boxed) and 200
// fences of five segments, all labelled, spread over the first floor.
void AddAnnotations() {
    Layer* floor = StandardFloor(1);
    for (int i = 0; i < 400; ++i) {
        // A grid of 20 by 20: dimension 45 is column 5 of row 2, at (-225, -480).
        const float x = -975.0f + 150.0f * (i % 20);
        const float y = -600.0f + 60.0f * (i / 20);
        // The outer points are the ends of two legs of 10; the measured length is the 100 between
        // the middle two.
        PlanObject* dimension = AddPlainObject(floor, ObjectKind::LengthDimension,
                                               {{x, y + 10}, {x, y}, {x + 100, y}, {x + 100, y + 10}}, false);
        dimension->PlanBits = 0x2;
        // Even numbers are turned and odd ones boxed, 200 of each.
        const bool turned = i % 2 == 0;
        PlanObject* text = AddPlainObject(floor, turned ? ObjectKind::RotatedText : ObjectKind::MultiLineText,
                                          {{x + 10, y + 20}, {x + 90, y + 20}, {x + 90, y + 40}, {x + 10, y + 40}}, true);
        text->PlanBits = 0x2;
        text->Params[0] = turned ? 30.0f : 0.0f;
        // Every text gets its own copy of the string and its own font record, filled from the
        // design's text font, so no two objects share a pointer.
        text->KindData = CopyText("Note on the plan", "ObjectText");
        text->FontRecord = AllocRecordOf<LOGFONTA>("FontRecord");
        *text->FontRecord = CurrentDesignSettings()->TextFont;
    }
    for (int i = 0; i < 200; ++i) {
        const float x = -975.0f + 150.0f * (i % 13);
        const float y = -560.0f + 70.0f * (i / 13);
        // Six points left open make five segments, 1,000 for the 200 fences.
        PlanObject* fence = AddPlainObject(floor, ObjectKind::Fence,
                                           {{x, y}, {x + 30, y}, {x + 60, y + 10}, {x + 90, y}, {x + 110, y + 20},
                                            {x + 130, y}},
                                           false);
        fence->PlanBits = 0x2;
    }
}

// 200 of each plan symbol: an accessory and a receptacle on walls of the first two floors' rooms,
// then plants, stairways, pitch arrows, slope lots and sections, stiffener beams, piers, strands,
// foundation slopes and air ducts spread over the first floor, with automatic dimensioning on.
constexpr int kSymbolsOfEach = 200;

// Works in two stages: a pair of wall symbols on each wall until 200 walls are served, then a loop
// that lays out the free-standing kinds. It relies on the walls BuildDesign has already placed.
void AddSymbols() {
    int placed = 0;
    // The first floor supplies 125 walls and the second the other 75; both loops test the count so
    // that they stop together.
    for (int number = 1; number <= 2 && placed < kSymbolsOfEach; ++number) {
        for (PlanObject* wall = StandardFloor(number)->FirstObject; wall && placed < kSymbolsOfEach; wall = wall->Next) {
            // The floor's list holds decks as well as walls. Symbols added during the walk are
            // passed over by the same test if they land in this list.
            if (wall->Kind != ObjectKind::Wall) {
                continue;
            }
            OpeningSpec item;
            item.style = 0;
            item.width = 12;
            item.height = 4;
            // Segments 1 and 3 are used because BuildDesign puts its doors and windows on 0 and 2.
            PlanObject* accessory = AddOpening(wall, ObjectKind::Accessory, 1, item);
            PlanObject* receptacle = AddOpening(wall, ObjectKind::WallSymbol, 3, item);
            for (PlanObject* obj : {accessory, receptacle}) {
                if (obj) {
                    obj->PlanBits = 0x2;
                }
            }
            if (receptacle) {
                receptacle->Subkind = 55;
            }
            // Follows the additions so that the wall is rebuilt with both symbols in place.
            RegenerateWall(wall);
            ++placed;
        }
    }
    Layer* floor = StandardFloor(1);
    // Marks the object with bit 0x2 and returns it, so that a caller can go on to set parameters
    // of its kind.
    auto add = [floor](int16_t kind, std::vector<PlanPointInches> points, bool closed) {
        PlanObject* obj = AddPlainObject(floor, kind, points, closed);
        obj->PlanBits = 0x2;
        return obj;
    };
    for (int i = 0; i < kSymbolsOfEach; ++i) {
        const float x = -960.0f + 150.0f * (i % 13);
        // The row number wraps after ten, which keeps the symbols between -590 and 490; number 130
        // lands where number 0 is.
        const float y = -590.0f + 120.0f * ((i / 13) % 10);
        add(ObjectKind::Plant, {{x, y}, {x + 20, y}, {x + 20, y + 20}, {x, y + 20}}, true);
        PlanObject* stair = add(ObjectKind::Stairway, {{x + 30, y + 60}, {x + 30, y + 10}}, false);
        stair->Params[0] = 36, stair->Params[1] = 7.75f, stair->Params[2] = 10, stair->Params[4] = 108;
        add(ObjectKind::Dormer, {{x + 50, y + 10}, {x + 90, y + 10}}, false)->LineWidth = 6;
        add(ObjectKind::SlopeLot, {{x + 100, y + 10}, {x + 100, y + 60}}, false)->FirstPoint->SegmentParams[0] = 5;
        PlanObject* section = add(ObjectKind::SlopeSection, {{x + 50, y + 20}, {x + 90, y + 20}}, false);
        section->FirstPoint->SegmentParams[0] = 10;
        PlanObject* beam = add(ObjectKind::StiffenerBeam, {{x + 10, y + 70}, {x + 90, y + 70}}, false);
        beam->Params[2] = 24, beam->Params[3] = 12;
        add(ObjectKind::FoundationPier, {{x + 40, y + 30}, {x + 52, y + 30}, {x + 52, y + 42}, {x + 40, y + 42}}, true)
            ->Params[0] = 12;
        add(ObjectKind::PostTensionStrand, {{x + 10, y + 80}, {x + 90, y + 80}}, false);
        add(ObjectKind::FoundationSlope, {{x + 60, y + 40}, {x + 90, y + 40}}, false);
        PlanObject* duct = add(ObjectKind::AirDuct, {{x + 10, y + 90}, {x + 90, y + 90}}, false);
        duct->Params[2] = 8, duct->Params[3] = 6;
    }
}

// 500 detail outlines of four segments in the dashed styles 7 to 14 in turn, over the first floor.
void AddDashedOutlines() {
    Layer* floor = StandardFloor(1);
    for (int i = 0; i < 500; ++i) {
        // 26 to a row, 75 by 60 apart. The outlines are 60 by 45, so neighbours are 15 apart both
        // ways.
        const float x = -975.0f + 75.0f * (i % 26);
        const float y = -600.0f + 60.0f * (i / 26);
        PlanObject* shape = AddPlainObject(floor, ObjectKind::DetailObject,
                                           {{x, y}, {x + 60, y}, {x + 60, y + 45}, {x, y + 45}}, true);
        shape->Subkind = 1;
        shape->PlanBits = 0x2;
        // Outline 9 gets style 7 + 1 = 8. Over 500 outlines, styles 7 to 10 occur 63 times and 11
        // to 14 occur 62 times.
        shape->LineStyle = (int16_t)(7 + i % 8);
        shape->LineWidth = 1;
    }
}

enum class Extra { None, Annotations, Symbols, Dashed };

// Builds, paints and tears down one design. Everything global that it replaces is saved first and
// restored at the end.
void RepaintRow(BenchRun& run, Extra extra) {
    // Leaves out Dashed, so automatic dimensions do not add to the time of the outlines.
    const bool annotated = extra == Extra::Annotations || extra == Extra::Symbols;
    Document doc = {};
    Document* previous = g_App.currentDocument;
    const ViewProjection savedView = g_ViewProjection;
    // Must come before BuildDesign, as AddStandardFloors and StandardFloor are not told which
    // document to use.
    g_App.currentDocument = &doc;
    doc.settings = CreateDesignSettings();
    BuildDesign();
    if (extra == Extra::Annotations) {
        AddAnnotations();
    } else if (extra == Extra::Symbols) {
        AddSymbols();
    } else if (extra == Extra::Dashed) {
        AddDashedOutlines();
    }
    if (annotated) {
        doc.settings->AutoDimensions = 1;
    }
    SetSampleView(0.4f);
    // The | binds tighter than the conditional, so this adds 0x42 with an addition and 0x40
    // without.
    doc.settings->VisiblePlans |= extra != Extra::None ? 0x40 | 0x2 : 0x40;
    g_ViewProjection = InitialViewProjection();
    HWND view = CreatePlanBenchView(kViewWidth, kViewHeight);
    HWND previousView = g_Windows.planViewWindow;
    if (!view) {
        // Falls through instead of returning, so the design is still freed and the globals
        // restored.
        run.Fail("no view window");
    } else {
        g_Windows.planViewWindow = view;
        run.Time([] {
            PaintPlanBackground(nullptr, kDrawEveryObject, true);
            // Waits for batched GDI calls, so that the whole repaint falls inside the timing.
            GdiFlush();
        });
        run.Note(extra == Extra::Annotations
                     ? "the same with 400 dimensions, 400 texts and 1,000 labelled fence segments (target 200 ms)"
                 : extra == Extra::Symbols
                     ? "the same with 200 of each plan symbol, accessories to air ducts, about 3,000 labels"
                 : extra == Extra::Dashed
                     ? "the same with 500 detail outlines in the dashed styles 7 to 14 (target 100 ms)"
                     : "3 floors, 1,500 wall segments, 300 doors, 300 windows, 100 decks, grid, 1600x1200 (target 100 ms)");
        // Freed while the bench window is still the plan view, so that no buffer made for it is
        // left for a later row.
        FreePresentationBuffer();
        FreePlanBackBuffer();
        g_Windows.planViewWindow = previousView;
        DestroyWindow(view);
    }
    // The content is freed while the document is current. The pointer must then be put back before
    // returning, because doc is a local.
    FreeDesignContent(&doc);
    g_ViewProjection = savedView;
    g_App.currentDocument = previous;
}
void FullRepaintRow(BenchRun& run) {
    RepaintRow(run, Extra::None);
}
BENCH_ROW("plan: full buffered repaint", FullRepaintRow);

void AnnotatedRepaintRow(BenchRun& run) {
    RepaintRow(run, Extra::Annotations);
}
BENCH_ROW("plan: full repaint with dimensions, texts and labels", AnnotatedRepaintRow);

void SymbolRepaintRow(BenchRun& run) {
    RepaintRow(run, Extra::Symbols);
}
BENCH_ROW("plan: full repaint with 200 of each plan symbol", SymbolRepaintRow);

} // namespace

// Stands outside the unnamed namespace but can still call RepaintRow, whose name is visible
// throughout the same source file.
void DashedRepaintRow(BenchRun& run) {
    RepaintRow(run, Extra::Dashed);
}
BENCH_ROW("plan: full repaint with 500 dashed outlines", DashedRepaintRow);
