// Rows of the plan view: 10,000 objects drawn one by one through DrawPlanObject into a 1600 by
// 1200 32-bit buffer, and one frame of tool feedback at that size (the presentation buffer restored
// from the painted plan, a rubber band drawn, the buffer shown in the window).
#include <windows.h>

#include <cstdint>
#include <string>

#include "bench_harness.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/view_projection.h"
#include "plan/drawing/plan_object_drawing.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/view/plan_drawing_context.h"
#include "shell/shell_windows.h"

namespace {

// Times two paths of plan drawing over one generated design: its whole object list drawn into a
// memory bitmap, and a single feedback frame over the plan's own buffers. Both rows hold a
// BenchDesign, which makes the document current and replaces the global view projection until it
// goes out of scope. DrawDesign clears its target and walks the first layer's list. It is the
// timed work of the first row but mere preparation in the second, where the painted plan is what
// each frame is restored from.
constexpr int kBufferWidth = 1600;
constexpr int kBufferHeight = 1200;
constexpr int kObjectCount = 10000;
constexpr int kPointsPerObject = 8;

// A repeatable spread of small closed outlines over the buffer in solid, dashed and dotted pens.
void MakeDesign(Document* doc) {
    doc->settings = CreateDesignSettings();
    doc->settings->PlanZoom = 1.0f;
    doc->firstLayer = doc->activeLayer = CreateLayer(kFirstFloorName, 1, 1, nullptr);
    static const int16_t kKinds[] = {ObjectKind::Polygon, ObjectKind::PropertyLine, ObjectKind::Pathway,
                                     ObjectKind::Floor, ObjectKind::Cutout};
    static const float kShape[kPointsPerObject][2] = {{1, 0}, {0.7f, 0.7f}, {0, 1}, {-0.7f, 0.7f},
                                                      {-1, 0}, {-0.7f, -0.7f}, {0, -1}, {0.7f, -0.7f}};
    // A fixed seed gives the same design on every run, so timings can be compared.
    uint32_t seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        // The low 8 bits are dropped because they repeat after short cycles in a generator of this
        // kind. The unsigned arithmetic wraps by definition.
        return (int)((seed >> 8) % (uint32_t)range);
    };
    for (int i = 0; i < kObjectCount; ++i) {
        // Initialisers in one declaration run from left to right, so x takes its number before y
        // whatever the compiler.
        const float cx = (float)next(kBufferWidth), cy = (float)next(kBufferHeight);
        // Radii run from 5 to 44, so outlines centred near an edge reach past the buffer and are
        // clipped.
        const float r = 5.0f + (float)next(40);
        // The 5 must match the length of kKinds. The kinds take turns, 2,000 objects of each;
        // object 7 is a Pathway.
        PlanObject* obj = CreatePlanObject(kKinds[i % 5], 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        for (const auto& corner : kShape) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, cx + r * corner[0], 0, cy + r * corner[1], nullptr,
                                            nullptr, obj),
                            obj);
        }
        AddObjectToLayer(obj, doc->firstLayer);
    }
}

void DrawDesign(HDC dc, const Document& doc) {
    PatBlt(dc, 0, 0, kBufferWidth, kBufferHeight, WHITENESS);
    for (PlanObject* obj = doc.firstLayer->FirstObject; obj; obj = obj->Next) {
        DrawPlanObject(dc, obj, nullptr, kDrawEveryObject, nullptr);
    }
    // GDI batches calls, so without the flush the timing could end before the last objects are
    // drawn.
    GdiFlush();
}


// The generated design current, seen straight from above at zoom 1, for the length of a row.
class BenchDesign {
public:
    // The projection is copied in the initialiser list, before the body overwrites the global one.
    BenchDesign() : savedView_(g_ViewProjection) {
        g_App.currentDocument = &doc_;
        MakeDesign(&doc_);
        ViewProjection& v = g_ViewProjection;
        v = InitialViewProjection();
        v.EyeX = v.EyeY = 0;
        // Recomputes the stored sines and cosines from the pitch and yaw just set.
        SetupViewRotation(v.Pitch, v.Yaw, &v.CosPitch, &v.SinPitch, &v.CosYaw, &v.SinYaw, false);
    }
    // The layer and settings are freed while their document is still current. Afterwards no
    // document is current, whatever was before.
    ~BenchDesign() {
        g_ViewProjection = savedView_;
        FreeLayer(doc_.firstLayer);
        FreeRecord(doc_.settings);
        g_App.currentDocument = nullptr;
    }
    BenchDesign(const BenchDesign&) = delete;
    BenchDesign& operator=(const BenchDesign&) = delete;
    const Document& Design() const { return doc_; }

private:
    Document doc_ = {};
    ViewProjection savedView_;
};

void DrawObjectsRow(BenchRun& run) {
    BenchDesign design;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kBufferWidth;
    // A negative height makes row 0 the top line of the bitmap.
    info.bmiHeader.biHeight = -kBufferHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    if (!bitmap || !dc) {
        run.Fail("no 32-bit buffer");
    }
    HGDIOBJ previousBitmap = SelectObject(dc, bitmap);
    run.Time([&] { DrawDesign(dc, design.Design()); });
    run.Note(std::to_string(kObjectCount) + " objects, " + std::to_string(kObjectCount * kPointsPerObject) +
             " segments, 1600x1200x32 (target 120 ms)");
    // Selected back because GDI does not delete a bitmap that a context still holds.
    SelectObject(dc, previousBitmap);
    DeleteDC(dc);
    DeleteObject(bitmap);
}
BENCH_ROW("plan: draw 10,000 objects", DrawObjectsRow);

void FeedbackFrameRow(BenchRun& run) {
    BenchDesign design;
    // The view keeps one context of its own, as the plan view does.
    WNDCLASSA viewClass = {};
    viewClass.style = CS_OWNDC;
    viewClass.lpfnWndProc = DefWindowProcA;
    viewClass.hInstance = GetModuleHandleA(nullptr);
    viewClass.lpszClassName = "PlanBenchView";
    // The result is not checked: if the class is already registered the call fails, and the window
    // is created from the existing class.
    RegisterClassA(&viewClass);
    HWND view = CreateWindowExA(0, "PlanBenchView", "", WS_POPUP | WS_VISIBLE, 0, 0, kBufferWidth, kBufferHeight,
                                nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!view) {
        run.Fail("no view window");
        return;
    }
    HWND previousView = g_Windows.planViewWindow;
    // Set before the buffers are made, since the two create calls are passed no window.
    g_Windows.planViewWindow = view;
    CreatePlanBackBuffer();
    CreatePresentationBuffer();
    // Painted once, outside the timing.
    DrawDesign(g_App.planBackBufferDC, design.Design());
    run.Time([&] {
        RestoreFeedbackBuffer();
        HDC feedback = GetPlanDC(view);
        MoveToEx(feedback, 100, 100, nullptr);
        LineTo(feedback, 1500, 100);
        LineTo(feedback, 1500, 1100);
        LineTo(feedback, 100, 1100);
        LineTo(feedback, 100, 100);
        // The context is released before the buffer is shown, so the whole rubber band is in the
        // frame.
        ReleasePlanDC(view, feedback);
        FlushPlanBackBuffer();
        // Inside the timing, so that batched drawing counts towards the frame.
        GdiFlush();
    });
    run.Note("restore, rubber band, present at 1600x1200 (target 4 ms)");
    // The buffers go while their window still exists and is still the plan view.
    FreePresentationBuffer();
    FreePlanBackBuffer();
    g_Windows.planViewWindow = previousView;
    DestroyWindow(view);
}
BENCH_ROW("plan: tool feedback frame", FeedbackFrameRow);

} // namespace
