// Rows of the object workshop: an object of 200 revolved shapes (40,800 points) opened, saved,
// repainted as a wire frame on a surface of 1280 by 1024, shaded in the 3D view (meshes and frame,
// an unchanged repaint, eight final-quality passes), duplicated and nudged with their undo
// steps; a design of 5,000 points painted with its three grids; one undo step stored and one Undo
// of a design of 20,000 points; and Vextor.exe started on an exchange file of 2,000 points, up to
// its idle frame.
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "bench_harness.h"
#include "workshop_revolved.h"
#include "core/win32/message_box.h"
#include "core/app/app_state.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/edit/list_operations.h"
#include "workshop/files/undo_ring.h"
#include "workshop/model/selection.h"
#include "workshop/commands/view_state.h"
#include "workshop/document/drawing_surface.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/files/object_files.h"
#include "workshop/model/bounds.h"
#include "workshop/model/hit_testing.h"
#include "workshop/model/document.h"
#include "workshop/model/material_store.h"
#include "workshop/model/records.h"
#include "workshop/model/texture_mapping.h"
#include "workshop/settings/settings_record.h"
#include "workshop/tools/polygon_tools.h"
#include "workshop/tools/tool_framework.h"
#include "workshop/view/camera.h"
#include "workshop/view3d/gl_view.h"
#include "workshop/view3d/render_meshes.h"
#include "workshop/view3d/view_presentation.h"
#include "core/records/palettes.h"
#include "workshop/frame/frame_window.h"
#include "workshop/paint/material_application.h"
#include "workshop/paint/palette_bar.h"
#include "workshop/view3d/mesh_records.h"
#include "workshop/output/line_export.h"
#include "workshop/output/object_previews.h"
#include "workshop/output/profile_mode.h"

using namespace workshop;

namespace workshop_bench {

// A profile of `points` points (a vase's outline) turned about the vertical axis in `turns` rows,
// its axis at (x, z); returns the shape linked on the current layer.
workshop::PlanObject* AddRevolvedShape(float x, float z, int points, int turns) {
    const RGB16 colour = {0x0000, 0x4040, 0x8888};
    workshop::PlanObject* shape = CreateShape(kShapeClosedPath, 1, 1, &colour, &colour, 1.0f, 6, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr);
    for (int row = 0; row < turns; row++) {
        const double angle = 2.0 * 3.14159265358979 * row / turns;
        for (int i = 0; i < points; i++) {
            const double radius = 12.0 + 6.0 * std::sin(i * 0.4);
            const float px = x + static_cast<float>(radius * std::cos(angle));
            const float pz = z + static_cast<float>(radius * std::sin(angle));
            AppendPathPoint(CreateShapePoint(kOrdinaryPoint, 0, 0, nullptr, px, -4.0f * i, pz, nullptr, nullptr,
                                             shape),
                            shape);
        }
    }
    shape->pointRows = static_cast<int16_t>(turns);
    AddObjectToLayer(shape, CurrentDocument->CurrentLayer);
    UpdateObjectBoundsAll(shape);
    RebuildShapeMapping(shape, false);
    return shape;
}

// Shapes in a square grid 60 points apart, centred on the workspace.
void AddRevolvedGrid(int shapes, int points, int turns) {
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(shapes))));
    for (int i = 0; i < shapes; i++) {
        AddRevolvedShape(60.0f * (i % columns - columns / 2), 60.0f * (i / columns - columns / 2), points, turns);
    }
}

} // namespace workshop_bench

using workshop_bench::AddRevolvedGrid;

namespace {

// The workshop's records ahead of the design program's of the same names.
using workshop::Document;
using workshop::Layer;
using workshop::PlanObject;

constexpr int kRevolvedShapes = 200;
constexpr int kProfilePoints = 17;
constexpr int kTurns = 12;
// Smaller designs of shapes of 20 points in 10 rows (200 points each).
constexpr int kSmallProfilePoints = 20;
constexpr int kSmallTurns = 10;
constexpr int kPaintedShapes = 25;   // 5,000 points
constexpr int kUndoneShapes = 100;   // 20,000 points
constexpr int kExchangeShapes = 10;
constexpr int kExchangeProfilePoints = 20;
constexpr int kExchangeTurns = 10;

int RefuseMessageBox(HWND, const char*, const char*, UINT) {
    return IDCANCEL;
}

std::string TempFile(const char* name) {
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    return std::string(temp) + name;
}

LRESULT CALLBACK SurfaceProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

// A workshop design current on a visible surface of its own (its own device context keeps the
// scroll origin, as a design window's does), ended with the object.
class WorkshopDesign {
  public:
    WorkshopDesign(int width, int height) {
        ResetWorkshopState();
        ResetCamera();
        InitMaterialStore();
        WNDCLASSA wc = {};
        wc.style = CS_OWNDC;
        wc.lpfnWndProc = SurfaceProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        wc.lpszClassName = "WorkshopBenchSurface";
        RegisterClassA(&wc);
        surface_ = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr,
                                   nullptr, wc.hInstance, nullptr);
        doc_ = CreateDocument();
        CurrentDocument = doc_;
        CurrentSurface = surface_;
        ResetScrollPositions();
    }
    ~WorkshopDesign() {
        FreeDocument(doc_);
        CurrentDocument = nullptr;
        CurrentSurface = nullptr;
        FreeMaterialStore();
        DestroyWindow(surface_);
    }
    WorkshopDesign(const WorkshopDesign&) = delete;
    WorkshopDesign& operator=(const WorkshopDesign&) = delete;

    bool Ready() const { return doc_ && surface_; }
    HWND Surface() const { return surface_; }

  private:
    Document* doc_ = nullptr;
    HWND surface_ = nullptr;
};

// Writes the revolved object's file once; false when it cannot be written.
bool WriteRevolvedObject(const std::string& path) {
    AddRevolvedGrid(kRevolvedShapes, kProfilePoints, kTurns);
    return SaveObjectFile(path.c_str(), false);
}

void OpenRevolvedObjectRow(BenchRun& run) {
    MessageBoxHook previous = SetMessageBoxHook(RefuseMessageBox);
    WorkshopDesign design(320, 240);
    const std::string path = TempFile("workshop_bench_revolved.QOB");
    if (!design.Ready() || !WriteRevolvedObject(path)) {
        run.Fail("the object file cannot be written");
    } else {
        run.Note(std::to_string(CountDesignPoints()) + " points");
        // Each open starts from an empty design, as a new design window's does.
        const auto empty = [] {
            for (Layer* layer = CurrentDocument->FirstLayer; layer; layer = layer->next) {
                FreeLayerShapes(layer);
            }
        };
        run.Time(empty, [&] {
            if (!LoadObjectFile(path.c_str())) {
                run.Fail("the object file does not open");
            }
        });
    }
    DeleteFileA(path.c_str());
    SetMessageBoxHook(previous);
}
BENCH_ROW("workshop: open an object of 200 revolved shapes (40,800 points)", OpenRevolvedObjectRow);

void SaveRevolvedObjectRow(BenchRun& run) {
    MessageBoxHook previous = SetMessageBoxHook(RefuseMessageBox);
    WorkshopDesign design(320, 240);
    const std::string path = TempFile("workshop_bench_saved.QOB");
    AddRevolvedGrid(kRevolvedShapes, kProfilePoints, kTurns);
    if (!design.Ready()) {
        run.Fail("no design");
    } else {
        run.Time([&] {
            if (!SaveObjectFile(path.c_str(), false)) {
                run.Fail("the object file cannot be written");
            }
        });
        WIN32_FILE_ATTRIBUTE_DATA data;
        if (GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) {
            run.Note(std::to_string(data.nFileSizeLow) + " bytes");
        }
    }
    DeleteFileA(path.c_str());
    SetMessageBoxHook(previous);
}
BENCH_ROW("workshop: save an object of 200 revolved shapes (40,800 points)", SaveRevolvedObjectRow);

// Times the wire-frame repaint of a grid of `shapes` revolved shapes on a 1280 x 1024 surface,
// with all three grids shown at zoom 1 or as a new design shows them, and notes what it left there.
void TimeWireFrameRepaint(BenchRun& run, int shapes, int points, int turns, bool threeGrids) {
    WorkshopDesign design(1280, 1024);
    if (!design.Ready()) {
        run.Fail("no design");
        return;
    }
    AddRevolvedGrid(shapes, points, turns);
    DesignSettings* s = CurrentSettings();
    s->viewMode = 1;
    s->renderStyle = 1;
    if (threeGrids) {
        s->gridVisible = 1;
        s->floorGridUsed = 1;
        s->frontGridUsed = 1;
        s->sideGridUsed = 1;
        s->zoom = 1.0f;
    }
    run.Time([&] {
        RedrawDesignWindow(nullptr, 0);
        GdiFlush();
    });
    // What the repaint left on the surface: the outline's pixels.
    HDC dc = GetDC(design.Surface());
    int outline = 0;
    int other = 0;
    for (int y = 0; y < 1024; y += 4) {
        for (int x = 0; x < 1280; x += 4) {
            POINT p = {x, y};
            DPtoLP(dc, &p, 1);
            const COLORREF pixel = GetPixel(dc, p.x, p.y);
            outline += pixel == RGB(0, 64, 136) ? 1 : 0;
            other += pixel != RGB(0, 64, 136) && pixel != RGB(255, 255, 255) ? 1 : 0;
        }
    }
    ReleaseDC(design.Surface(), dc);
    run.Note(std::to_string(outline) + " outline, " + std::to_string(other) + " grid pixels in a 1/16 sample");
}

void RepaintRevolvedObjectRow(BenchRun& run) {
    TimeWireFrameRepaint(run, kRevolvedShapes, kProfilePoints, kTurns, false);
}
BENCH_ROW("workshop: wire-frame repaint of the revolved object at 1280 x 1024", RepaintRevolvedObjectRow);

// The revolved object shaded in the 3D view of a 1280 x 1024 surface, with the render window and
// its rendering context as the frame makes them.
class ShadedDesign {
  public:
    ShadedDesign() : design_(1280, 1024) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = RenderClassProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "RenderClass";
        RegisterClassA(&wc);
        render_ = CreateWindowExA(0, "RenderClass", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, wc.hInstance,
                                  nullptr);
        g_Workshop.renderWindow = render_;
        AddRevolvedGrid(kRevolvedShapes, kProfilePoints, kTurns);
        DesignSettings* s = CurrentSettings();
        s->viewMode = 2;
        s->renderStyle = 6;
    }
    ~ShadedDesign() {
        FreeRenderMeshes();
        DestroyWindow(render_);
        g_Workshop.renderWindow = nullptr;
    }
    bool Ready() const { return design_.Ready() && render_ && HasRenderContext(); }

  private:
    WorkshopDesign design_;
    HWND render_ = nullptr;
};

void ShadedFrameRow(BenchRun& run) {
    ShadedDesign design;
    if (!design.Ready()) {
        run.Fail("no rendering context");
        return;
    }
    run.Time([&] {
        FreeRenderMeshes();
        RedrawDesignWindow(nullptr, 0);
        GdiFlush();
    });
}
BENCH_ROW("workshop: meshes and a shaded frame of the revolved object at 1280 x 1024", ShadedFrameRow);

void ShadedRepaintRow(BenchRun& run) {
    ShadedDesign design;
    if (!design.Ready()) {
        run.Fail("no rendering context");
        return;
    }
    RedrawDesignWindow(nullptr, 0);
    run.Time([&] {
        RedrawDesignWindow(nullptr, 0);
        GdiFlush();
    });
}
BENCH_ROW("workshop: shaded repaint of the unchanged revolved object at 1280 x 1024", ShadedRepaintRow);

void FinalQualityRow(BenchRun& run) {
    ShadedDesign design;
    if (!design.Ready()) {
        run.Fail("no rendering context");
        return;
    }
    CurrentSettings()->finalQuality = 8;
    run.Time([&] {
        RequestFinalQuality();
        RenderScene(g_Workshop.renderWindow, nullptr, true);
        PresentViewBitmap();
        GdiFlush();
    });
}
BENCH_ROW("workshop: 8 final-quality passes of the revolved object at 1280 x 1024", FinalQualityRow);

// The floor, front and side grids shown, at zoom 1.
void WireFramePaintThreeGridsRow(BenchRun& run) {
    TimeWireFrameRepaint(run, kPaintedShapes, kSmallProfilePoints, kSmallTurns, true);
}
BENCH_ROW("workshop: wire-frame paint of a 5,000-point design, three grids, zoom 1", WireFramePaintThreeGridsRow);

// The revolved object (or a grid of `shapes` other revolved shapes) on a 1280 x 1024 surface with
// its undo ring in a folder of its own, as the editing commands find it; the ring and the folder go
// with the object.
class EditedRevolvedObject {
  public:
    explicit EditedRevolvedObject(int shapes = kRevolvedShapes, int points = kProfilePoints, int turns = kTurns)
        : design_(1280, 1024) {
        folder_ = TempFile("workshop_bench_undo");
        CreateDirectoryA(folder_.c_str(), nullptr);
        CreateDirectoryA((folder_ + "\\Undo").c_str(), nullptr);
        g_Workshop.WorkshopDataFolder = &folder_[0];
        g_App.undoDisabled = 0;
        g_App.undoLevels = 10;
        AddRevolvedGrid(shapes, points, turns);
        ResetUndoRing();
    }
    ~EditedRevolvedObject() {
        for (int32_t slot = 1; slot <= g_App.undoLevels; slot++) {
            char path[MAX_PATH];
            if (UndoSlotPath(slot, path, sizeof path)) {
                DeleteFileA(path);
            }
        }
        g_Workshop.WorkshopDataFolder = nullptr;
        RemoveDirectoryA((folder_ + "\\Undo").c_str());
        RemoveDirectoryA(folder_.c_str());
    }
    EditedRevolvedObject(const EditedRevolvedObject&) = delete;
    EditedRevolvedObject& operator=(const EditedRevolvedObject&) = delete;

    bool Ready() const { return design_.Ready(); }

    // The command as the Edit menu runs it.
    static void Run(int id) {
        Document* doc = CurrentDocument;
        const CommandContext c = {nullptr, id, static_cast<WPARAM>(id), 0, doc, doc->Settings, doc->FirstLayer,
                                  doc->CurrentLayer};
        HandleEditCommand(c);
    }

  private:
    WorkshopDesign design_;
    std::string folder_;
};

void SelectAllAndDuplicateRow(BenchRun& run) {
    MessageBoxHook previous = SetMessageBoxHook(RefuseMessageBox);
    {
        EditedRevolvedObject object;
        if (!object.Ready()) {
            run.Fail("no design");
        } else {
            Layer* layer = CurrentDocument->CurrentLayer;
            // Each run starts from the 200 shapes with nothing selected.
            const auto dropCopies = [layer] {
                PlanObject* shape = layer->firstShape;
                for (int i = 1; shape && i < kRevolvedShapes; i++) {
                    shape = shape->next;
                }
                while (shape && shape->next) {
                    FreeShape(shape->next);
                }
                SelectAllShapes(CurrentDocument->FirstLayer, kDeselect, false);
            };
            run.Time(dropCopies, [] {
                EditedRevolvedObject::Run(IDM_WS_SELECT_ALL);
                EditedRevolvedObject::Run(IDM_WS_DUPLICATE);
            });
            run.Note(std::to_string(CountDocumentShapes()) + " shapes after, one undo slot");
        }
    }
    SetMessageBoxHook(previous);
}
BENCH_ROW("workshop: Select All and Duplicate on the revolved object (200 shapes)", SelectAllAndDuplicateRow);

// Runs `row` on an edited object of `shapes` revolved shapes with message boxes refused.
template <typename Row>
void OnEditedObject(BenchRun& run, int shapes, int points, int turns, Row row) {
    MessageBoxHook previous = SetMessageBoxHook(RefuseMessageBox);
    {
        EditedRevolvedObject object(shapes, points, turns);
        if (!object.Ready()) {
            run.Fail("no design");
        } else {
            row();
        }
    }
    SetMessageBoxHook(previous);
}

void NudgeWithUndoRow(BenchRun& run) {
    OnEditedObject(run, kRevolvedShapes, kProfilePoints, kTurns, [&] {
        SelectAllShapes(CurrentDocument->FirstLayer, kSelect, false);
        run.Time([] { HandleDesignKeyWithShift(VK_RIGHT, false); });
        char caption[80] = {};
        UndoMenuText(caption, sizeof caption);
        run.Note(std::string(caption).substr(0, std::string(caption).find('\t')));
    });
}
BENCH_ROW("workshop: one nudge of the revolved object with its undo slot", NudgeWithUndoRow);

// The state after an edit stored in the next slot of the ring, as each editing command ends.
void UndoStepRow(BenchRun& run) {
    OnEditedObject(run, kUndoneShapes, kSmallProfilePoints, kSmallTurns, [&] {
        bool stored = true;
        run.Time([&] { stored = PushUndoState("Nudge") && stored; });
        if (!stored) {
            run.Fail("the undo slot cannot be written");
        }
        std::string note = std::to_string(CountDesignPoints()) + " points";
        char path[MAX_PATH];
        WIN32_FILE_ATTRIBUTE_DATA data;
        if (UndoSlotPath(g_Undo.undoCurrent, path, sizeof path) &&
            GetFileAttributesExA(path, GetFileExInfoStandard, &data)) {
            note += ", slot of " + std::to_string(data.nFileSizeLow) + " bytes";
        }
        run.Note(note);
    });
}
BENCH_ROW("workshop: undo step of a 20,000-point design", UndoStepRow);

// Undo back over one stored step: the previous slot read and the design replaced by it.
void UndoRow(BenchRun& run) {
    OnEditedObject(run, kUndoneShapes, kSmallProfilePoints, kSmallTurns, [&] {
        run.Time([] { PushUndoState("Nudge"); }, [] { UndoLastChange(); });
        char caption[80] = {};
        if (!RedoMenuText(caption, sizeof caption) || g_App.undoDisabled) {
            run.Fail("Undo did not go back a step");
        }
        run.Note(std::to_string(CountDesignPoints()) + " points after");
    });
}
BENCH_ROW("workshop: Undo of a 20,000-point design", UndoRow);

// The built program beside the benchmark's build folder.
std::string WorkshopProgram() {
    char own[MAX_PATH];
    GetModuleFileNameA(nullptr, own, sizeof own);
    std::string folder(own);
    folder = folder.substr(0, folder.find_last_of('\\'));
    folder = folder.substr(0, folder.find_last_of('\\'));
    return folder + "\\programs\\Vextor\\Vextor.exe";
}

void StartOnExchangeFileRow(BenchRun& run) {
    const std::string exchange = TempFile("workshop_bench_exchange.TMP");
    {
        MessageBoxHook previous = SetMessageBoxHook(RefuseMessageBox);
        WorkshopDesign design(320, 240);
        AddRevolvedGrid(kExchangeShapes, kExchangeProfilePoints, kExchangeTurns);
        run.Note(std::to_string(CountDesignPoints()) + " points");
        const bool written = design.Ready() && SaveObjectFile(exchange.c_str(), true);
        SetMessageBoxHook(previous);
        if (!written) {
            run.Fail("the exchange file cannot be written");
            return;
        }
    }
    const std::string program = WorkshopProgram();
    std::string line = "\"" + program + "\" " + exchange + "E 1500 C";
    bool idle = true;
    run.Time([&] {
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process = {};
        std::string command = line;
        if (!CreateProcessA(program.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &process)) {
            idle = false;
            return;
        }
        idle = idle && WaitForInputIdle(process.hProcess, 10000) == 0;
        TerminateProcess(process.hProcess, 0);
        WaitForSingleObject(process.hProcess, 10000);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    });
    if (!idle) {
        run.Fail("Vextor.exe did not start to an idle frame: " + program);
    }
    DeleteFileA(exchange.c_str());
}
BENCH_ROW("workshop: Vextor.exe on an exchange file of 2,000 points to an idle frame", StartOnExchangeFileRow);

// Drag steps of the current tool pressed at (100, 100), between two points in turn so every step
// moves.
void TimeDragSteps(BenchRun& run) {
    int step = 0;
    run.Time([&] {
        const int x = 300 + (step % 2) * 7;
        ToolMouseDrag(x, 220, 300 + ((step + 1) % 2) * 7, 220, 100, 100);
        step++;
        GdiFlush();
    });
}

// The revolved object on the design's surface, painted once; false (the row failed) without a
// design.
bool PaintRevolvedObject(BenchRun& run, const WorkshopDesign& design) {
    if (!design.Ready()) {
        run.Fail("no design");
        return false;
    }
    AddRevolvedGrid(kRevolvedShapes, kProfilePoints, kTurns);
    RedrawDesignWindow(nullptr, 0);
    return true;
}

// A drag step of the rectangle tool in the 3D view of the revolved object: the old band erased
// and the new one drawn by inversion, and the size readouts.
void RectangleDragStepRow(BenchRun& run) {
    WorkshopDesign design(1280, 1024);
    if (!PaintRevolvedObject(run, design)) {
        return;
    }
    g_Workshop.use3DTools = true;
    CurrentToolId = kRectangleTool;
    g_PressHit = SnapHit{};
    ToolMouseDown(100, 100);
    TimeDragSteps(run);
    CurrentToolId = kPointerTool;
}
BENCH_ROW("workshop: one drag step of a 3D rectangle over the revolved object", RectangleDragStepRow);

// A drag step of the Pointer's move with the whole revolved object selected in point selection:
// the XOR copy of every selected point erased at the old place and drawn at the new.
void MoveDragStepRow(BenchRun& run) {
    WorkshopDesign design(1280, 1024);
    if (!PaintRevolvedObject(run, design)) {
        return;
    }
    CurrentSettings()->pointSelection = 1;
    SelectAllShapes(CurrentDocument->FirstLayer, kSelect, false);
    CurrentToolId = kPointerTool;
    g_PressHit = SnapHit{};
    g_PressHit.hit = 1;
    g_PressHit.shape = CurrentDocument->CurrentLayer->firstShape;
    ToolMouseDown(100, 100);
    TimeDragSteps(run);
    g_ToolDrag.running = false;
    CurrentToolId = kPointerTool;
}
BENCH_ROW("workshop: one move drag step with the revolved object selected (XOR preview of its points)", MoveDragStepRow);

// A rubber-band step of the closed polygon tool over the revolved object in the 3D view: the
// cursor turned into a snapped design point, the segment from the last point erased and drawn to
// it by inversion.
void PolygonBandStepRow(BenchRun& run) {
    WorkshopDesign design(1280, 1024);
    if (!PaintRevolvedObject(run, design)) {
        return;
    }
    CurrentToolId = kClosedPolygonTool;
    SetupViewRotation();
    SurfaceDC dc;
    const int kept = SetROP2(dc.get(), R2_NOT);
    const float last[3] = {0.0f, 0.0f, 0.0f};
    float candidate[3] = {0.0f, 0.0f, 0.0f};
    int step = 0;
    run.Time([&] {
        const POINT cursor = {500 + (step % 2) * 40, 400 + (step % 2) * 25};
        MovePolygonBand(dc.get(), last, candidate, cursor, false);
        step++;
        GdiFlush();
    });
    SetROP2(dc.get(), kept);
    CurrentToolId = kPointerTool;
}
BENCH_ROW("workshop: one rubber-band step of the closed polygon tool over the revolved object", PolygonBandStepRow);

// A click's two hit-test passes (selected shapes, then all) at the outline of the middle shape of
// the revolved object, seen in the 3D view.
void ClickHitTestRow(BenchRun& run) {
    WorkshopDesign design(1280, 1024);
    if (!design.Ready()) {
        run.Fail("no design");
        return;
    }
    AddRevolvedGrid(kRevolvedShapes, kProfilePoints, kTurns);
    SetupViewRotation();
    // The middle shape's first point, seen from the camera.
    PlanObject* middle = CurrentDocument->CurrentLayer->firstShape;
    for (int i = 0; i < kRevolvedShapes / 2 && middle->next; i++) {
        middle = middle->next;
    }
    const float at[3] = {middle->firstPoint->x, middle->firstPoint->y, middle->firstPoint->z};
    float view[3];
    ProjectToSurface(at, view);
    bool found = false;
    run.Time([&] {
        SnapHit hit = {};
        hit.x = NearestInteger(view[0]);
        hit.y = NearestInteger(view[1]);
        found = HitTestFloors(CurrentDocument->FirstLayer, &hit, true, nullptr, 0) ||
                HitTestFloors(CurrentDocument->FirstLayer, &hit, false, nullptr, 0);
    });
    run.Note(found ? "a shape hit" : "nothing hit");
}
BENCH_ROW("workshop: a click's hit test over the revolved object", ClickHitTestRow);

// An active palette of the open design whose 150 entries are all `kind` (library textures from
// 850 on, or colours).
void MakeActivePalette(int16_t kind) {
    Palette* palette = CreateDefaultPalette();
    if (!palette) {
        return;
    }
    palette->active = 1;
    for (PaletteEntry* e = palette->entries; e; e = e->next) {
        e->kind = kind;
        e->textureId = kind == kPaletteEntryTexture ? 850 + (e->id - 1) % 66 : 0;
        e->red = 200, e->green = 40, e->blue = static_cast<int16_t>(e->id);
    }
}

// A palette colour dropped on the middle of the revolved object in the Entire Group mode, from the
// release to the shaded frame that shows it: the pick, the application, the meshes built again and
// the frame.
void PaletteDropRow(BenchRun& run) {
    ShadedDesign design;
    if (!design.Ready()) {
        run.Fail("no rendering context");
        return;
    }
    MakeActivePalette(kPaletteEntryColour);
    g_Workshop.materialApplyMode = IDM_WS_APPLY_GROUPED;
    RedrawDesignWindow(nullptr, 0);
    // The middle of the largest face of the picking list: a face of the object that shows.
    POINT drop = {0, 0};
    float largest = -1.0f;
    for (const RenderMesh* m = DrawnFaceList(); m; m = m->next) {
        const MeshFace* f = m->firstFace;
        if (!f || f->vertexCount < 3) {
            continue;
        }
        const float size = (f->bounds[3] - f->bounds[0]) * (f->bounds[4] - f->bounds[1]);
        if (size > largest) {
            largest = size;
            drop = {NearestInteger((f->bounds[1] + f->bounds[4]) / 2), NearestInteger((f->bounds[0] + f->bounds[3]) / 2)};
        }
    }
    bool applied = false;
    int32_t entry = 1;
    run.Time([&] {
        // Entries alternate so that every drop changes what the object shows.
        entry = entry == 1 ? 2 : 1;
        applied = ApplyPaletteEntryAt3D(drop.x, drop.y, -(1000 + entry));
        RedrawDesignWindow(nullptr, 0);
        GdiFlush();
    });
    run.Note(applied ? "the drop painted the object" : "the drop found no face");
    g_Workshop.materialApplyMode = IDM_WS_APPLY_WRAP;
}
BENCH_ROW("workshop: a palette colour dropped on the revolved object, drop to the next shaded frame", PaletteDropRow);

LRESULT CALLBACK BenchFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

// The palette bar of a frame of its own, 94 wide and 700 high, over an active palette of 150
// library textures: a rebuild after a section is closed or opened, with the paints it causes.
void PaletteBarRebuildRow(BenchRun& run) {
    WorkshopDesign design(320, 240);
    HINSTANCE instance = GetModuleHandleA(nullptr);
    const struct {
        const char* name;
        WNDPROC proc;
    } classes[] = {{"BenchPaletteFrame", BenchFrameProc},
                   {"PaletteBarClass", PaletteBarClassProc},
                   {"PaletteDividerClass", PaletteDividerClassProc},
                   {"PaletteEntryClass", PaletteEntryClassProc}};
    for (const auto& c : classes) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = c.proc;
        wc.hInstance = instance;
        wc.cbWndExtra = sizeof(LONG_PTR);
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
        wc.lpszClassName = c.name;
        RegisterClassA(&wc);
    }
    HWND frame = CreateWindowExA(0, "BenchPaletteFrame", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 720, nullptr, nullptr,
                                 instance, nullptr);
    HWND bar = CreateWindowExA(0, "PaletteBarClass", "Tintaro", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL, 0, 0,
                               112, 700, frame, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPaletteBarId)), instance,
                               nullptr);
    const HWND keptFrame = g_Workshop.frameWindow;
    g_Workshop.frameWindow = frame;
    // The texture library the build paints, beside the bench program, so that the swatches draw
    // their pictures.
    char* keptShared = g_App.sharedDataFolder;
    char module[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, module, sizeof module);
    std::string library = module;
    library = library.substr(0, library.find_last_of('\\')) + "\\..\\tools\\texture_library\\content";
    const bool pictures = GetFileAttributesA((library + "\\TEXTURES").c_str()) != INVALID_FILE_ATTRIBUTES;
    if (pictures) {
        g_App.sharedDataFolder = &library[0];
    }
    if (!bar) {
        run.Fail("no palette bar");
    } else {
        MakeActivePalette(kPaletteEntryTexture);
        RebuildPaletteBar();
        UpdateWindow(frame);
        Palette* palette = GetCurrentPalette();
        run.Time([&] {
            palette->sectionCollapsed[0] = !palette->sectionCollapsed[0];
            RebuildPaletteBar();
            UpdateWindow(frame);
            GdiFlush();
        });
        run.Note(std::to_string(g_PaletteBar.entryWindows) + " entry windows, kept across rebuilds" +
                 (pictures ? ", pictures drawn" : ", no texture library: no pictures"));
    }
    g_App.sharedDataFolder = keptShared;
    g_Workshop.frameWindow = keptFrame;
    DestroyWindow(frame);
}
BENCH_ROW("workshop: rebuilding the palette bar of 150 textured entries after a section closes or opens",
          PaletteBarRebuildRow);


// The outputs of the revolved object: its DXF line export in the front view, its 128-pixel
// preview rendered and written, and its 2D profile traced in the top view.
void DxfExportRow(BenchRun& run) {
    WorkshopDesign design(1280, 1024);
    AddRevolvedGrid(kRevolvedShapes, kProfilePoints, kTurns);
    g_Camera.ViewTilt = 0.0f;
    g_Camera.ViewTurn = 0.0f;
    g_Camera.PerspectiveView = false;
    SetupViewRotation();
    const std::string path = TempFile("workshop_bench_lines.dxf");
    run.Time([&] {
        g_LineExport.dxf2dMode = true;
        if (!ExportLineFile(kLineFormatDxf, path.c_str())) {
            run.Fail("the DXF file cannot be written");
        }
        g_LineExport.dxf2dMode = false;
    });
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) {
        run.Note(std::to_string(data.nFileSizeLow) + " bytes");
    }
    DeleteFileA(path.c_str());
}
BENCH_ROW("workshop: 2D DXF export of the revolved object (200 shapes)", DxfExportRow);

void PreviewRow(BenchRun& run) {
    ShadedDesign design;
    if (!design.Ready()) {
        run.Fail("no rendering context");
        return;
    }
    g_Workshop.frameWindow = CurrentSurface;
    g_PreviewShot.autoPreviewShot = true;
    const std::string path = TempFile("workshop_bench_preview.qpv");
    run.Time([&] {
        if (!WriteObjectPreview(path.c_str())) {
            run.Fail("no preview written");
        }
    });
    g_Workshop.frameWindow = nullptr;
    DeleteFileA(path.c_str());
}
BENCH_ROW("workshop: 128-pixel preview of the revolved object", PreviewRow);

void ProfileRow(BenchRun& run) {
    MessageBoxHook previous = SetMessageBoxHook(RefuseMessageBox);
    ShadedDesign design;
    std::string folder = TempFile("workshop_bench_profile");
    CreateDirectoryA(folder.c_str(), nullptr);
    CreateDirectoryA((folder + "\\Undo").c_str(), nullptr);
    g_Workshop.WorkshopDataFolder = &folder[0];
    g_Workshop.frameWindow = CurrentSurface;
    if (!design.Ready()) {
        run.Fail("no rendering context");
    } else {
        run.Time([&] { GenerateProfile(); });
        int outlines = 0;
        for (PlanObject* shape = CurrentDocument->ProfileLayer->firstShape; shape; shape = shape->next) {
            outlines++;
        }
        // The profile's extent in x and z against the object's.
        float object[6], profile[6];
        ResetExtentBox(object);
        ResetExtentBox(profile);
        GetLayersBounds(CurrentDocument->FirstLayer, false, object, false);
        GetLayersBounds(CurrentDocument->ProfileLayer, false, profile, false);
        float worst = 0.0f;
        for (int i : {1, 2, 4, 5}) {
            worst = std::fmax(worst, std::fabs(object[i] - profile[i]));
        }
        char note[96];
        snprintf(note, sizeof note, "%d profile shapes, extent within %.1f", outlines, worst);
        run.Note(note);
    }
    g_Workshop.frameWindow = nullptr;
    g_Workshop.WorkshopDataFolder = nullptr;
    DeleteFileA((folder + "\\Undo\\VextorDataTemp.dat").c_str());
    RemoveDirectoryA((folder + "\\Undo").c_str());
    RemoveDirectoryA(folder.c_str());
    SetMessageBoxHook(previous);
}
BENCH_ROW("workshop: 2D profile traced from the revolved object (200 shapes)", ProfileRow);

} // namespace
