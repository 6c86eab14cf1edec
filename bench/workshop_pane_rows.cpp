// Rows of the object workshop's frame: every button strip, the readout bar and the elevation slider
// repainted with their pictures from the workshop's resource library, the frame at 1280 x 1024 with
// one design open; the object pane after Select All; the library column listing and scrolling a
// folder of 500 objects with previews; and the batch conversion of one object, whole and step by
// step.
#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "bench_harness.h"
#include "workshop_revolved.h"
#include "core/app/app_state.h"
#include "core/win32/message_box.h"
#include "workshop/app/window_classes.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/frame/frame_window.h"
#include "workshop/frame/side_tabs.h"
#include "workshop/frame/snap_buttons.h"
#include "workshop/frame/tool_panes.h"
#include "workshop/files/object_files.h"
#include "workshop/library/batch_conversion.h"
#include "workshop/library/library_bar.h"
#include "workshop/library/library_panel.h"
#include "workshop/library/object_search.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/model/material_store.h"
#include "workshop/model/selection.h"
#include "workshop/output/object_previews.h"
#include "workshop/panes/object_pane.h"
#include "workshop/view3d/render_meshes.h"

using namespace workshop;

namespace {

// The frame's strips that show, the readout bar's strip among them.
constexpr int kShownStrips[] = {59, 60, 61, 64, 66, 67, 69, 70, 71, 75, 76, 77, 78, 79, 80, 81};

std::string g_lastMessage;

int AnswerNo(HWND, const char* text, const char*, UINT) {
    g_lastMessage = text ? text : "";
    return IDNO;
}

// The workshop's frame on its own resources; the design program's rows may have taken the window
// class names before, so the workshop's classes are registered afresh while the row runs.
class WorkshopFrame {
  public:
    WorkshopFrame() {
        instance_ = GetModuleHandleA(nullptr);
        keptResources_ = g_App.resourceModule;
        keptInstance_ = g_App.programInstance;
        resources_ = LoadLibraryA(VEXTOR_RESOURCE_LIBRARY);
        if (!resources_) {
            failure_ = "the workshop's resource library is missing";
            return;
        }
        // The frame and its windows are made with the program's own instance; the pictures are
        // drawn from the resource library.
        g_App.resourceModule = instance_;
        g_App.programInstance = instance_;
        ResetWorkshopState();
        ResetFrameState();
        ResetToolPanes();
        ResetSideTabs();
        ResetSnapButtons();
        InitMaterialStore();
        for (const char* name : kWindowClassNames) {
            UnregisterClassA(name, instance_);
        }
        if (!RegisterWindowClasses(instance_)) {
            failure_ = "the workshop's window classes are taken by windows still open";
            return;
        }
        frame_ = CreateFrameWindow(instance_, 1280 + 160, 1024 + 150);
        if (!frame_) {
            failure_ = "no frame";
            return;
        }
        ShowWindow(frame_, SW_SHOW);
        MessageBoxHook kept = SetMessageBoxHook(AnswerNo);
        SendMessageA(frame_, WM_COMMAND, IDM_WS_NEW, 0);
        SetMessageBoxHook(kept);
        if (!CurrentDocument) {
            failure_ = "no design " + g_lastMessage;
        }
        g_App.resourceModule = resources_;
    }
    ~WorkshopFrame() {
        if (frame_ && IsWindow(frame_)) {
            g_Workshop.StandaloneMode = true;
            g_Frame.ClosingInProgress = true;
            MessageBoxHook kept = SetMessageBoxHook(AnswerNo);
            SendMessageA(frame_, WM_COMMAND, IDM_WS_CLOSE_ALL, 0);
            DestroyWindow(frame_);
            SetMessageBoxHook(kept);
        }
        // The frame ends the program when it goes; the bench goes on.
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        }
        CurrentDocument = nullptr;
        CurrentSurface = nullptr;
        FreeMaterialStore();
        for (const char* name : kWindowClassNames) {
            UnregisterClassA(name, instance_);
        }
        g_App.resourceModule = keptResources_;
        g_App.programInstance = keptInstance_;
        if (resources_) {
            FreeLibrary(resources_);
        }
    }
    WorkshopFrame(const WorkshopFrame&) = delete;
    WorkshopFrame& operator=(const WorkshopFrame&) = delete;

    const std::string& Failure() const { return failure_; }

  private:
    HINSTANCE instance_ = nullptr;
    HMODULE resources_ = nullptr;
    HMODULE keptResources_ = nullptr;
    HINSTANCE keptInstance_ = nullptr;
    HWND frame_ = nullptr;
    std::string failure_;
};

void RepaintStrips() {
    for (int id : kShownStrips) {
        RedrawWindow(g_Frame.children[id], nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    RedrawWindow(g_Frame.children[kElevationPaneId], nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
}

void WorkshopStripsRow(BenchRun& run) {
    WorkshopFrame frame;
    if (!frame.Failure().empty()) {
        run.Fail(frame.Failure());
        return;
    }
    int buttons = 0;
    for (int id : kShownStrips) {
        for (HWND b = GetWindow(g_Frame.children[id], GW_CHILD); b; b = GetWindow(b, GW_HWNDNEXT)) {
            buttons++;
        }
    }
    run.Note(std::to_string(sizeof kShownStrips / sizeof kShownStrips[0]) + " strips, " + std::to_string(buttons) +
             " buttons and panes, the slider");
    run.Time(RepaintStrips);
}
BENCH_ROW("workshop: repaint of every strip, the readout bar and the elevation slider", WorkshopStripsRow);

// The object pane refilled for a selection of every shape of the revolved object: each of the 200
// shapes is merged into the pane's fields.
void ObjectPaneAfterSelectAllRow(BenchRun& run) {
    WorkshopFrame frame;
    if (!frame.Failure().empty()) {
        run.Fail(frame.Failure());
        return;
    }
    workshop_bench::AddRevolvedGrid(200, 17, 12);
    g_Workshop.sidePanePage = 0;
    SelectAllShapes(CurrentDocument->FirstLayer, kSelect, false);
    UpdateObjectPanes(1);
    if (!PropertyPaneWindow()) {
        run.Fail("no object pane");
        return;
    }
    run.Note("200 shapes, 40,800 points");
    run.Time([] { UpdateObjectPanes(1); });
    if (MergedShapeCount() != 200) {
        run.Fail("merged " + std::to_string(MergedShapeCount()) + " shapes");
    }
}
BENCH_ROW("workshop: object pane after Select All on the object of 200 revolved shapes", ObjectPaneAfterSelectAllRow);

// A library of one object category whose folder holds `count` objects, each with its 64 x 64
// preview and information file, in a temporary folder; the library root points there while the
// rows run.
class ObjectLibrary {
  public:
    explicit ObjectLibrary(int count) : count_(count) {
        char temp[MAX_PATH];
        GetTempPathA(sizeof temp, temp);
        root_ = std::string(temp) + "bench_workshop_library";
        CreateDirectoryA(root_.c_str(), nullptr);
        CreateDirectoryA((root_ + "\\Objects").c_str(), nullptr);
        CreateDirectoryA((root_ + "\\Objects\\Bench").c_str(), nullptr);
        std::ofstream(root_ + "\\ObjectCat.ini", std::ios::binary)
            << "[Object]\n1Object=Bench Objects\n1ObjectDirectory=Bench\n";
        const std::string preview = Preview();
        for (int i = 0; i < count_; i++) {
            const std::string base = root_ + "\\Objects\\Bench\\Object" + std::to_string(1000 + i);
            std::ofstream(base + ".QOB", std::ios::binary) << "object";
            std::ofstream(base + ".QPV", std::ios::binary) << preview;
            std::ofstream(base + ".QOD", std::ios::binary)
                << "[Description]\nObjectName=Object " << i << "\nObjectDescription=A bench object\n";
        }
        kept_ = g_App.sharedDataFolder;
        g_App.sharedDataFolder = _strdup(root_.c_str());
        ResetLibraryPanel();
    }
    ~ObjectLibrary() {
        ResetLibraryPanel();
        free(g_App.sharedDataFolder);
        g_App.sharedDataFolder = kept_;
        for (int i = 0; i < count_; i++) {
            const std::string base = root_ + "\\Objects\\Bench\\Object" + std::to_string(1000 + i);
            for (const char* extension : {".QOB", ".QPV", ".QOD"}) {
                DeleteFileA((base + extension).c_str());
            }
        }
        DeleteFileA((root_ + "\\ObjectCat.ini").c_str());
        RemoveDirectoryA((root_ + "\\Objects\\Bench").c_str());
        RemoveDirectoryA((root_ + "\\Objects").c_str());
        RemoveDirectoryA(root_.c_str());
    }
    ObjectLibrary(const ObjectLibrary&) = delete;
    ObjectLibrary& operator=(const ObjectLibrary&) = delete;

  private:
    // A 24-bit 64 x 64 picture, a framed square as the library's previews are.
    static std::string Preview() {
        constexpr int side = 64;
        const int stride = side * 3;
        std::string bytes(54 + stride * side, '\0');
        auto put32 = [&bytes](size_t at, uint32_t v) {
            for (int k = 0; k < 4; k++) {
                bytes[at + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
            }
        };
        bytes[0] = 'B';
        bytes[1] = 'M';
        put32(2, static_cast<uint32_t>(bytes.size()));
        put32(10, 54);
        put32(14, 40);
        put32(18, side);
        put32(22, side);
        bytes[26] = 1;
        bytes[28] = 24;
        put32(34, static_cast<uint32_t>(stride * side));
        for (int y = 0; y < side; y++) {
            for (int x = 0; x < side; x++) {
                const bool frame = x < 4 || y < 4 || x >= side - 4 || y >= side - 4;
                const size_t at = 54 + static_cast<size_t>(y) * stride + x * 3;
                bytes[at] = static_cast<char>(frame ? 0 : 60);
                bytes[at + 1] = static_cast<char>(frame ? 0 : 120);
                bytes[at + 2] = static_cast<char>(frame ? 0 : 180);
            }
        }
        return bytes;
    }

    int count_;
    std::string root_;
    char* kept_ = nullptr;
};

// The library bar of the frame's objects page, chosen through its side-pane button as a press on it
// does; null, with the row failed, when the frame or the page is missing.
HWND ObjectPageBar(BenchRun& run, const WorkshopFrame& frame) {
    if (!frame.Failure().empty()) {
        run.Fail(frame.Failure());
        return nullptr;
    }
    HWND button = g_Frame.libraryTabs[2] ? GetDlgItem(g_Frame.libraryTabs[2], 12002) : nullptr;
    if (button) {
        SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    }
    HWND bar = button ? LibraryBarWindow() : nullptr;
    if (!bar) {
        run.Fail("no objects page");
    }
    return bar;
}

int EntryWindows(HWND bar) {
    int n = 0;
    for (HWND child = GetWindow(bar, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        n++;
    }
    return n;
}

// The folder of 500 objects listed into the library bar: an entry window per object, and the
// visible previews painted.
void LibraryFolderListingRow(BenchRun& run) {
    ObjectLibrary library(500);
    WorkshopFrame frame;
    HWND bar = ObjectPageBar(run, frame);
    if (!bar) {
        return;
    }
    run.Time([bar] {
        ListLibraryObjects();
        RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        GdiFlush();
    });
    const int entries = EntryWindows(bar);
    run.Note(std::to_string(entries) + " entries");
    if (entries != 500) {
        run.Fail("listed " + std::to_string(entries) + " entries");
    }
}
BENCH_ROW("workshop library: a folder of 500 objects with previews listed", LibraryFolderListingRow);

// One line down (or back up) in the bar of the 500 objects, repainted.
void LibraryScrollLineRow(BenchRun& run) {
    ObjectLibrary library(500);
    WorkshopFrame frame;
    HWND bar = ObjectPageBar(run, frame);
    if (!bar) {
        return;
    }
    ListLibraryObjects();
    UpdateWindow(bar);
    bool down = true;
    run.Note(std::to_string(EntryWindows(bar)) + " entries");
    run.Time([bar, &down] {
        ScrollLibraryBar(bar, down ? SB_LINEDOWN : SB_LINEUP, 0);
        RedrawWindow(bar, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        GdiFlush();
        down = !down;
    });
}
BENCH_ROW("workshop library: one scroll line of 500 objects", LibraryScrollLineRow);

// The object search over a library of 2,000 objects for a word one of them holds, its result listed.
void ObjectSearchRow(BenchRun& run) {
    ObjectLibrary library(2000);
    WorkshopFrame frame;
    if (!ObjectPageBar(run, frame)) {
        return;
    }
    CountLibraryObjects();
    run.Time([] {
        char word[kSearchWordSize] = "Object 1234";
        SearchLibraryObjects(word);
    });
    run.Note(std::to_string(SearchResults().size()) + " found");
    if (SearchResults().size() != 1) {
        run.Fail("found " + std::to_string(SearchResults().size()));
    }
}
BENCH_ROW("workshop library: a search over 2,000 objects", ObjectSearchRow);

// The object of the batch conversion rows: 200 revolved shapes written as a 10004 object file
// (the master), copied to the folder the conversion walks before each run, with the options of a
// conversion to 10002 with 128-pixel previews, in the design of the frame given. Message boxes are
// answered No and undo is off while it lives.
class BatchObject {
  public:
    explicit BatchObject(const WorkshopFrame& frame) : failure_(frame.Failure()) {
        if (!failure_.empty()) {
            return;
        }
        char temp[MAX_PATH];
        GetTempPathA(sizeof temp, temp);
        folder_ = std::string(temp) + "workshop_bench_batch";
        CreateDirectoryA(folder_.c_str(), nullptr);
        master_ = folder_ + ".QOB";
        object_ = folder_ + "\\Revolved.QOB";
        preview_ = folder_ + "\\Revolved.qpv";
        workshop_bench::AddRevolvedGrid(200, 17, 12);
        g_ObjectFiles.writeVersion = 10004;
        if (!SaveObjectFile(master_.c_str(), false)) {
            failure_ = "the object file was not written";
        }
        kept_ = SetMessageBoxHook(AnswerNo);
        // As the command runs it: each object replaces the last, so no undo state is kept.
        keptUndo_ = g_App.undoDisabled;
        g_App.undoDisabled = 1;
        g_BatchOptions = BatchOptions();
        g_BatchOptions.createObject = true;
        g_BatchOptions.createPreview = true;
        g_BatchOptions.targetVersion = 10002;
        g_PreviewShot.smallPreview = false;
    }
    ~BatchObject() {
        if (folder_.empty()) {
            return;
        }
        SetMessageBoxHook(kept_);
        g_App.undoDisabled = keptUndo_;
        g_BatchOptions = BatchOptions();
        DeleteFileA(object_.c_str());
        DeleteFileA(preview_.c_str());
        DeleteFileA(master_.c_str());
        RemoveDirectoryA(folder_.c_str());
    }
    BatchObject(const BatchObject&) = delete;
    BatchObject& operator=(const BatchObject&) = delete;

    // Why the rows cannot run (no frame, or no object file), or empty.
    const std::string& Failure() const { return failure_; }
    const std::string& Folder() const { return folder_; }
    const std::string& Object() const { return object_; }
    const std::string& Preview() const { return preview_; }
    // The object file as it was before any conversion.
    void PutBack() const { CopyFileA(master_.c_str(), object_.c_str(), FALSE); }
    // Put back and opened into the design window as the conversion opens it.
    bool PutBackAndOpen() const {
        PutBack();
        return OpenObjectForBatch(object_.c_str(), true);
    }

  private:
    std::string failure_, folder_, master_, object_, preview_;
    MessageBoxHook kept_ = nullptr;
    uint8_t keptUndo_ = 0;
};

// The batch conversion of one library object of 200 revolved shapes: opened into the frame's design
// window, written again as 10002 and given its 128-pixel preview, the file put back as 10004 before
// each run.
void BatchConversionRow(BenchRun& run) {
    WorkshopFrame frame;
    BatchObject batch(frame);
    if (!batch.Failure().empty()) {
        run.Fail(batch.Failure());
        return;
    }
    run.Note("200 shapes, 40,800 points");
    run.Time([&] { batch.PutBack(); },
             [&] {
                 g_BatchRun = BatchCounters();
                 g_BatchRun.filesTotal = 1;
                 ConvertObjectFolder(batch.Folder().c_str());
             });
    // The last run's object: written as 10002 (big-endian at the start) with a 128-pixel preview.
    std::string version(4, '\0');
    std::ifstream(batch.Object(), std::ios::binary).read(&version[0], 4);
    int32_t previewWidth = 0;
    std::ifstream(batch.Preview(), std::ios::binary).seekg(18).read(reinterpret_cast<char*>(&previewWidth), 4);
    if (g_BatchRun.filesDone != 1 || version != std::string("\0\0\x27\x12", 4) || previewWidth != 128) {
        run.Fail("not converted: " + g_lastMessage);
    }
}
BENCH_ROW("workshop library: batch conversion of one object of 200 revolved shapes to 10002 with its 128-pixel preview",
          BatchConversionRow);

// The steps of that conversion one by one, each timed from the state the steps before it leave.
enum class BatchStage { Open, Save, Shot, Meshes, Preview };

void BatchStageRow(BenchRun& run, BatchStage stage) {
    WorkshopFrame frame;
    BatchObject batch(frame);
    if (!batch.Failure().empty()) {
        run.Fail(batch.Failure());
        return;
    }
    const char* path = batch.Object().c_str();
    bool ready = true;
    switch (stage) {
    case BatchStage::Open:
        run.Time([&] { batch.PutBack(); }, [&] { ready = OpenObjectForBatch(path, true) && ready; });
        break;
    case BatchStage::Save:
        run.Time([&] { ready = batch.PutBackAndOpen() && ready; },
                 [&] {
                     g_ObjectFiles.writeVersion = 10002;
                     ready = SaveObjectFile(path, false) && ready;
                     g_ObjectFiles.writeVersion = 10004;
                 });
        break;
    case BatchStage::Shot:
        run.Time([&] { ready = batch.PutBackAndOpen() && ready; }, [] { SetUpPreviewShot(); });
        break;
    case BatchStage::Meshes:
        run.Time(
            [&] {
                ready = batch.PutBackAndOpen() && ready;
                SetUpPreviewShot();
                FreeRenderMeshes();
            },
            [] { BuildMeshCache(); });
        break;
    case BatchStage::Preview:
        run.Time(
            [&] {
                ready = batch.PutBackAndOpen() && ready;
                SetUpPreviewShot();
            },
            [&] { ready = WriteObjectSideFiles(path, true, false, "") && ready; });
        break;
    }
    if (!ready) {
        run.Fail("a step failed: " + g_lastMessage);
    }
}
BENCH_ROW("workshop library: batch conversion step: the object opened into the design window, the last one closed",
          [](BenchRun& run) { BatchStageRow(run, BatchStage::Open); });
BENCH_ROW("workshop library: batch conversion step: the object written again as 10002",
          [](BenchRun& run) { BatchStageRow(run, BatchStage::Save); });
BENCH_ROW("workshop library: batch conversion step: the object turned for the preview shot",
          [](BenchRun& run) { BatchStageRow(run, BatchStage::Shot); });
BENCH_ROW("workshop library: batch conversion step: the 3D meshes of the preview shot built",
          [](BenchRun& run) { BatchStageRow(run, BatchStage::Meshes); });
BENCH_ROW("workshop library: batch conversion step: the preview rendered, scaled to 128 pixels and written",
          [](BenchRun& run) { BatchStageRow(run, BatchStage::Preview); });

} // namespace
