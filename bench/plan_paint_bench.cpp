// The plan view's full buffered repaint of a house-sized design on three floors: 1,500 wall
// segments with their bands, 300 doors, 300 windows and 100 hatched decks, in a 1600 by 1200 view
// that shows it whole with its grid.
#include <windows.h>

#include <string>

#include "bench_harness.h"
#include "core/app_state.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "core/layers.h"
#include "core/memory.h"
#include "core/path_points.h"
#include "core/needs_walls.h"
#include "core/opening_record.h"
#include "core/plan_object.h"
#include "core/view_projection.h"
#include "example_designs/design_builder.h"
#include "io/design_body.h"
#include "plan/plan_drawing_context.h"
#include "plan/plan_painting.h"
#include "plan/plan_primitives.h"
#include "sample_plans/sample_plans.h"
#include "shell/shell_windows.h"

namespace {

constexpr int kViewWidth = 1600;
constexpr int kViewHeight = 1200;
constexpr int kColumns = 13;
constexpr int kRoomsPerFloor = 125;      // 4 segments each: 500 a floor
constexpr int kOpeningsPerFloor = 100;   // of each kind
constexpr int kDecks[3] = {33, 33, 34};

// Rooms of 120 by 96 inches in rows of 13 on each floor, a door in the first wall and a window in
// the third of the first hundred, decks between them; the floors shifted against each other.
void BuildDesign() {
    AddStandardFloors();
    for (int number = 1; number <= 3; ++number) {
        Layer* floor = StandardFloor(number);
        const float shift = 20.0f * (number - 2);
        for (int i = 0; i < kRoomsPerFloor; ++i) {
            const float x = -975.0f + 150.0f * (i % kColumns) + shift;
            const float y = -600.0f + 120.0f * (i / kColumns) + shift;
            WallSpec spec;
            spec.closed = true;
            PlanObject* wall = AddWall(floor, {{x, y}, {x + 120, y}, {x + 120, y + 96}, {x, y + 96}}, spec);
            if (i < kOpeningsPerFloor) {
                OpeningSpec door;
                door.style = 501;
                PlanObject* d = AddOpening(wall, ObjectKind::Door, 0, door);
                if (OpeningRecord* r = d ? OpeningRecordOf(d) : nullptr) {
                    r->swingOrOffset = 1.5707964f;
                    r->optionA = 4;
                }
                AddOpening(wall, ObjectKind::Window, 2, OpeningSpec());
            }
            RegenerateWall(wall);
        }
        for (int i = 0; i < kDecks[number - 1]; ++i) {
            const float x = -975.0f + 150.0f * (i % kColumns) + 122 + shift;
            const float y = -600.0f + 120.0f * (i / kColumns) + 98 + shift;
            PlanObject* deck = AddPlainObject(floor, ObjectKind::Deck, {{x, y}, {x + 26, y}, {x + 26, y + 20}, {x, y + 20}},
                                              true);
            deck->PlanBits = 0x40;
        }
    }
}

// The annotations on top: 400 length dimensions, 400 texts (half turned, half boxed) and 200
// fences of five segments, all labelled, spread over the first floor.
void AddAnnotations() {
    Layer* floor = StandardFloor(1);
    for (int i = 0; i < 400; ++i) {
        const float x = -975.0f + 150.0f * (i % 20);
        const float y = -600.0f + 60.0f * (i / 20);
        PlanObject* dimension = AddPlainObject(floor, ObjectKind::LengthDimension,
                                               {{x, y + 10}, {x, y}, {x + 100, y}, {x + 100, y + 10}}, false);
        dimension->PlanBits = 0x2;
        const bool turned = i % 2 == 0;
        PlanObject* text = AddPlainObject(floor, turned ? ObjectKind::RotatedText : ObjectKind::MultiLineText,
                                          {{x + 10, y + 20}, {x + 90, y + 20}, {x + 90, y + 40}, {x + 10, y + 40}}, true);
        text->PlanBits = 0x2;
        text->Params[0] = turned ? 30.0f : 0.0f;
        text->KindData = CopyText("Note on the plan", "ObjectText");
        text->FontRecord = AllocRecordOf<LOGFONTA>("FontRecord");
        *text->FontRecord = CurrentDesignSettings()->TextFont;
    }
    for (int i = 0; i < 200; ++i) {
        const float x = -975.0f + 150.0f * (i % 13);
        const float y = -560.0f + 70.0f * (i / 13);
        PlanObject* fence = AddPlainObject(floor, ObjectKind::Fence,
                                           {{x, y}, {x + 30, y}, {x + 60, y + 10}, {x + 90, y}, {x + 110, y + 20},
                                            {x + 130, y}},
                                           false);
        fence->PlanBits = 0x2;
    }
}

void RepaintRow(BenchRun& run, bool annotated) {
    Document doc = {};
    Document* previous = g_App.currentDocument;
    const ViewProjection savedView = g_ViewProjection;
    g_App.currentDocument = &doc;
    doc.settings = CreateDesignSettings();
    BuildDesign();
    if (annotated) {
        AddAnnotations();
        doc.settings->AutoDimensions = 1;
    }
    SetSampleView(0.4f);
    doc.settings->VisiblePlans |= annotated ? 0x40 | 0x2 : 0x40;
    g_ViewProjection = InitialViewProjection();
    // The view keeps one context of its own, as the plan view does, its origin on the centre.
    WNDCLASSA viewClass = {};
    viewClass.style = CS_OWNDC;
    viewClass.lpfnWndProc = DefWindowProcA;
    viewClass.hInstance = GetModuleHandleA(nullptr);
    viewClass.lpszClassName = "PlanPaintBenchView";
    RegisterClassA(&viewClass);
    HWND view = CreateWindowExA(0, "PlanPaintBenchView", "", WS_POPUP | WS_VISIBLE, 0, 0, kViewWidth, kViewHeight,
                                nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    HWND previousView = g_Windows.planViewWindow;
    if (!view) {
        run.Fail("no view window");
    } else {
        g_Windows.planViewWindow = view;
        if (HDC dc = GetDC(view)) {
            SetWindowOrgEx(dc, -kViewWidth / 2, -kViewHeight / 2, nullptr);
            ReleaseDC(view, dc);
        }
        run.Time([] {
            PaintPlanBackground(nullptr, kDrawEveryObject, true);
            GdiFlush();
        });
        run.Note(annotated ? "the same with 400 dimensions, 400 texts and 1,000 labelled fence segments (target 200 ms)"
                           : "3 floors, 1,500 wall segments, 300 doors, 300 windows, 100 decks, grid, 1600x1200 (target 100 ms)");
        FreePresentationBuffer();
        FreePlanBackBuffer();
        g_Windows.planViewWindow = previousView;
        DestroyWindow(view);
    }
    FreeDesignContent(&doc);
    g_ViewProjection = savedView;
    g_App.currentDocument = previous;
}
void FullRepaintRow(BenchRun& run) {
    RepaintRow(run, false);
}
BENCH_ROW("plan: full buffered repaint", FullRepaintRow);

void AnnotatedRepaintRow(BenchRun& run) {
    RepaintRow(run, true);
}
BENCH_ROW("plan: full repaint with dimensions, texts and labels", AnnotatedRepaintRow);

} // namespace
