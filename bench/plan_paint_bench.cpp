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

void FullRepaintRow(BenchRun& run) {
    Document doc = {};
    Document* previous = g_App.currentDocument;
    const ViewProjection savedView = g_ViewProjection;
    g_App.currentDocument = &doc;
    doc.settings = CreateDesignSettings();
    BuildDesign();
    SetSampleView(0.4f);
    doc.settings->VisiblePlans |= 0x40;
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
        run.Note("3 floors, 1,500 wall segments, 300 doors, 300 windows, 100 decks, grid, 1600x1200 (target 100 ms)");
        FreePresentationBuffer();
        FreePlanBackBuffer();
        g_Windows.planViewWindow = previousView;
        DestroyWindow(view);
    }
    FreeDesignContent(&doc);
    g_ViewProjection = savedView;
    g_App.currentDocument = previous;
}
BENCH_ROW("plan: full buffered repaint", FullRepaintRow);

} // namespace
