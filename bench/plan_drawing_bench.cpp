// Benchmark rows of the plan view: 10,000 objects drawn one by one through DrawPlanObject into a
// 1600 by 1200 32-bit buffer, and one frame of tool feedback at that size (the presentation buffer
// restored from the painted plan, a rubber band drawn, the buffer shown in the window).
//
// Each row is a set-up, a run to be timed (repeated by the harness) and a tear-down. The design is
// made here and is current while the rows run.
#include <windows.h>

#include <cstdint>

#include "core/app_state.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "core/layers.h"
#include "core/memory.h"
#include "core/object_kinds.h"
#include "core/path_points.h"
#include "core/plan_object.h"
#include "core/view_projection.h"
#include "plan/plan_drawing_context.h"
#include "plan/plan_object_drawing.h"
#include "plan/plan_primitives.h"

namespace {

constexpr int kBufferWidth = 1600;
constexpr int kBufferHeight = 1200;
constexpr int kObjectCount = 10000;
constexpr int kPointsPerObject = 8;  // closed: eight segments, 80,000 in all

struct Bench {
    Document document;
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ previousBitmap;
    HWND window;
    Document* previousDocument;
};
Bench g_bench;

// A repeatable spread of small closed outlines over the buffer, with every kind of pen among them.
void MakeDesign() {
    Document& doc = g_bench.document;
    doc = {};
    g_bench.previousDocument = g_App.currentDocument;
    g_App.currentDocument = &doc;
    doc.settings = CreateDesignSettings();
    doc.settings->PlanZoom = 1.0f;
    doc.firstLayer = doc.activeLayer = CreateLayer(kFirstFloorName, 1, 1, nullptr);
    static const int16_t kKinds[] = {ObjectKind::Polygon, ObjectKind::PropertyLine, ObjectKind::Pathway,
                                     ObjectKind::Floor, ObjectKind::Cutout};
    uint32_t seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return (int)((seed >> 8) % (uint32_t)range);
    };
    for (int i = 0; i < kObjectCount; ++i) {
        const float cx = (float)next(kBufferWidth), cy = (float)next(kBufferHeight);
        const float r = 5.0f + (float)next(40);
        PlanObject* obj = CreatePlanObject(kKinds[i % 5], 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        static const float kShape[kPointsPerObject][2] = {{1, 0}, {0.7f, 0.7f}, {0, 1}, {-0.7f, 0.7f},
                                                          {-1, 0}, {-0.7f, -0.7f}, {0, -1}, {0.7f, -0.7f}};
        for (const auto& corner : kShape) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, cx + r * corner[0], 0, cy + r * corner[1], nullptr,
                                            nullptr, obj),
                            obj);
        }
        AddObjectToLayer(obj, doc.firstLayer);
    }
    ViewProjection& v = g_ViewProjection;
    v = InitialViewProjection();
    v.EyeX = v.EyeY = 0;
    SetupViewRotation(v.Pitch, v.Yaw, &v.CosPitch, &v.SinPitch, &v.CosYaw, &v.SinYaw, false);
}

void FreeDesign() {
    FreeLayer(g_bench.document.firstLayer);
    FreeRecord(g_bench.document.settings);
    g_App.currentDocument = g_bench.previousDocument;
}

} // namespace

void SetUpDrawPlanObjectsBench() {
    MakeDesign();
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kBufferWidth;
    info.bmiHeader.biHeight = -kBufferHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    g_bench.bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    g_bench.dc = CreateCompatibleDC(nullptr);
    g_bench.previousBitmap = SelectObject(g_bench.dc, g_bench.bitmap);
}

void RunDrawPlanObjectsBench() {
    PatBlt(g_bench.dc, 0, 0, kBufferWidth, kBufferHeight, WHITENESS);
    for (PlanObject* obj = g_bench.document.firstLayer->FirstObject; obj; obj = obj->Next) {
        DrawPlanObject(g_bench.dc, obj, nullptr, kDrawEveryObject, nullptr);
    }
    GdiFlush();
}

void TearDownDrawPlanObjectsBench() {
    SelectObject(g_bench.dc, g_bench.previousBitmap);
    DeleteDC(g_bench.dc);
    DeleteObject(g_bench.bitmap);
    FreeDesign();
}

void SetUpFeedbackFrameBench() {
    MakeDesign();
    WNDCLASSA view = {};
    view.style = CS_OWNDC;
    view.lpfnWndProc = DefWindowProcA;
    view.hInstance = GetModuleHandleA(nullptr);
    view.lpszClassName = "FeedbackBenchView";
    RegisterClassA(&view);
    g_bench.window = CreateWindowExA(0, "FeedbackBenchView", "", WS_POPUP | WS_VISIBLE, 0, 0, kBufferWidth,
                                     kBufferHeight, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    g_App.planViewWindow = g_bench.window;
    CreatePlanBackBuffer();
    CreatePresentationBuffer();
    RunDrawPlanObjectsBench();
}

void RunFeedbackFrameBench() {
    RestoreFeedbackBuffer();
    HDC dc = GetPlanDC(g_bench.window);
    MoveToEx(dc, 100, 100, nullptr);
    LineTo(dc, 1500, 100);
    LineTo(dc, 1500, 1100);
    LineTo(dc, 100, 1100);
    LineTo(dc, 100, 100);
    ReleasePlanDC(g_bench.window, dc);
    FlushPlanBackBuffer();
    GdiFlush();
}

void TearDownFeedbackFrameBench() {
    FreePresentationBuffer();
    FreePlanBackBuffer();
    g_App.planViewWindow = nullptr;
    DestroyWindow(g_bench.window);
    FreeDesign();
}
