// The workshop's frame running in the test program.
#include "workshop_run_fixture.h"

#include <shlwapi.h>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "io/byte_stream.h"
#include "io/file_dialogs.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "support/test_windows.h"
#include "workshop/app/window_classes.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/document/document_window.h"
#include "workshop/files/object_files.h"
#include "workshop/files/undo_ring.h"
#include "workshop/frame/frame_window.h"
#include "workshop/frame/side_tabs.h"
#include "workshop/frame/tool_panes.h"
#include "workshop/model/bounds.h"
#include "workshop/model/material_store.h"
#include "workshop/model/texture_mapping.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"

using namespace workshop;

namespace workshop_test {

namespace {

// Runs the workshop's frame window inside the test process and drives it by WM_COMMAND messages.
// SetUp resets the program state, makes the data folders, registers the window classes and opens a
// frame with a new design. After sending or posting commands the message queue is pumped, so that
// queued work has run before a test looks at the result. SaveAndReopen answers the save dialog
// through a hook, and the capture functions copy screen pixels, write them to a file and count one
// colour. The registration flag outlives a single test because window classes belong to the
// process.
bool g_classesRegistered = false;

// The path the save dialog is answered with.
std::string& ChosenPath() {
    // The hook is a plain function without a context of its own, so the path reaches it through
    // this static string.
    static std::string path;
    return path;
}

// Fills the record as an accepted dialog would and reports acceptance. lstrcpynA cuts the text to
// the caller's buffer and still ends it with a null.
bool ChooseTheGivenPath(bool, OPENFILENAMEA* record) {
    lstrcpynA(record->lpstrFile, ChosenPath().c_str(), record->nMaxFile);
    if (record->lpstrFileTitle) {
        const std::string& path = ChosenPath();
        // For a path ending in "\b.qob" the title is "b.qob". Without a backslash npos + 1 wraps
        // to 0 and the whole path is taken.
        lstrcpynA(record->lpstrFileTitle, path.substr(path.find_last_of('\\') + 1).c_str(), record->nMaxFileTitle);
    }
    return true;
}

// A folder on the C heap, as the workshop keeps its folders.
char* HeapFolder(const std::string& path) {
    // The block is MAX_PATH bytes whatever the length of the path, and it comes from calloc
    // because TearDown releases it with free.
    char* folder = static_cast<char*>(calloc(1, MAX_PATH));
    lstrcpynA(folder, path.c_str(), MAX_PATH);
    return folder;
}

} // namespace

void WorkshopRunTest::SetUp() {
    ResetWorkshopState();
    ResetFrameState();
    ResetToolPanes();
    ResetSideTabs();
    ResetDispatcherState();
    ResetCamera();
    g_Undo = UndoRing{-1, -1, -1, {}};
    g_App.undoDisabled = 0;
    g_App.undoLevels = 50;
    g_ObjectFiles = ObjectFileState{kNewestObjectVersion, 0, false, false, false, false};
    ASSERT_TRUE(InitMaterialStore());
    HINSTANCE instance = GetModuleHandleA(nullptr);
    g_App.programInstance = instance;
    g_App.resourceModule = instance;
    folder_ = MakeTempFolder("workshop_run");
    g_App.userDataFolder = HeapFolder(folder_);
    const std::string workshopFolder = folder_ + "\\PlugIns\\Vextor";
    // CreateDirectoryA makes one level at a time, so each parent comes before its child.
    CreateDirectoryA((folder_ + "\\PlugIns").c_str(), nullptr);
    CreateDirectoryA(workshopFolder.c_str(), nullptr);
    CreateDirectoryA((workshopFolder + "\\Undo").c_str(), nullptr);
    g_Workshop.WorkshopDataFolder = HeapFolder(workshopFolder);
    lstrcpynA(g_Workshop.AppCaption, "Quarn 3D Vextor", sizeof g_Workshop.AppCaption);
    // Registering the same class name twice in one process fails, so later tests skip this step.
    if (!g_classesRegistered) {
        ASSERT_TRUE(RegisterWindowClasses(instance));
        g_classesRegistered = true;
    }
    g_Workshop.mainMenu = LoadMenuA(instance, MAKEINTRESOURCEA(IDR_WS_MAIN_MENU));
    frame_ = CreateFrameWindow(instance, 1024, 768);
    ASSERT_NE(frame_, nullptr);
    ShowWindow(frame_, SW_SHOW);
    Command(IDM_WS_NEW);
    ASSERT_NE(CurrentDocument, nullptr);
}

void WorkshopRunTest::TearDown() {
    // GoogleTest runs TearDown even after a fatal failure in SetUp, so there may be no frame yet;
    // a test may also have closed it.
    if (frame_ && IsWindow(frame_)) {
        // The run ends without questions or answers to a host.
        g_Workshop.StandaloneMode = true;
        g_Frame.ClosingInProgress = true;
        Command(IDM_WS_CLOSE_ALL);
        DestroyWindow(frame_);
    }
    // Messages left over from the closing run here, while the material store and the folder
    // strings still exist.
    PumpMessagesUntilIdle(20, 2000);
    CurrentDocument = nullptr;
    CurrentSurface = nullptr;
    FreeClipboardContent();
    FreeMaterialStore();
    free(g_App.userDataFolder);
    g_App.userDataFolder = nullptr;
    free(g_Workshop.WorkshopDataFolder);
    g_Workshop.WorkshopDataFolder = nullptr;
    RemoveFolderTree(folder_);
}

void WorkshopRunTest::Command(int id, LPARAM lParam) {
    // SendMessageA returns once the frame has handled the command; the pump then runs what the
    // command has posted.
    SendMessageA(frame_, WM_COMMAND, id, lParam);
    PumpMessagesUntilIdle(20, 2000);
}

void WorkshopRunTest::Post(std::initializer_list<int> ids) {
    // All commands are queued before the pump starts, unlike with Command, so a message loop
    // opened by one command can pick up the next.
    for (int id : ids) {
        PostMessageA(frame_, WM_COMMAND, id, 0);
    }
    PumpMessagesUntilIdle(20, 5000);
}

workshop::PlanObject* WorkshopRunTest::AddSquare(float x, float z, float side, bool selected) {
    const RGB16 colour = {0x0000, 0x4040, 0x8888};
    workshop::PlanObject* shape = CreateShape(kShapeClosedPath, 1, 1, &colour, &colour, 1.0f, 6, nullptr,
                                              nullptr, nullptr, nullptr, nullptr, nullptr);
    const float corners[4][2] = {{x, z}, {x + side, z}, {x + side, z + side}, {x, z + side}};
    for (const auto& c : corners) {
        // The selection is given to each corner point, not to the shape as a whole.
        AppendPathPoint(CreateShapePoint(kOrdinaryPoint, selected ? 1 : 0, 0, nullptr, c[0], 0, c[1], nullptr,
                                         nullptr, shape),
                        shape);
    }
    shape->pointRows = 1;
    AddObjectToLayer(shape, CurrentDocument->CurrentLayer);
    UpdateObjectBoundsAll(shape);
    RebuildShapeMapping(shape, false);
    return shape;
}

bool WorkshopRunTest::SaveAndReopen(const std::string& path) {
    ChosenPath() = path;
    // The earlier hook is put back on the failing path as well, so that later tests do not get
    // this answer.
    const FileDialogHook previous = SetFileDialogHook(&ChooseTheGivenPath);
    {
        MessageBoxScript boxes;
        // The script stays alive until after the file is opened again, so boxes shown by the open
        // command get No too.
        boxes.AnswerAllWith(IDNO);
        Command(IDM_WS_SAVE);
        if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
            ADD_FAILURE() << "File > Save wrote no " << path << " (" << boxes.Shown().size() << " boxes)";
            SetFileDialogHook(previous);
            return false;
        }
        // The shapes in memory go, so that what the design holds afterwards was read from the file.
        for (workshop::Layer* layer = CurrentDocument->FirstLayer; layer; layer = layer->next) {
            FreeLayerShapes(layer);
        }
        Command(IDM_WS_OPEN_PATH, reinterpret_cast<LPARAM>(path.c_str()));
    }
    SetFileDialogHook(previous);
    // The commands return no result, so success is judged by the path of the current document,
    // compared without regard to case.
    if (!CurrentDocument || !CurrentDocument->FilePath || lstrcmpiA(CurrentDocument->FilePath, path.c_str()) != 0) {
        ADD_FAILURE() << "the saved file did not open";
        return false;
    }
    return true;
}

HWND WorkshopRunTest::Surface() const {
    return DesignSurface(ActiveDesignWindow());
}

POINT WorkshopRunTest::ClientOf(float x, float y, float z) {
    // ProjectSegment changes both ends in place, so a single point is passed as a segment whose
    // two ends are equal.
    float a[3] = {x, y, z};
    float b[3] = {x, y, z};
    ProjectSegment(a, b, g_Camera.PerspectiveView);
    POINT p = {NearestInteger(a[0]), NearestInteger(a[1])};
    HDC dc = GetDC(Surface());
    // The conversion depends on the mapping set in the device context, so that context has to be
    // the surface's own.
    LPtoDP(dc, &p, 1);
    ReleaseDC(Surface(), dc);
    return p;
}

int CaptureSurface(HWND surface, const std::string& path, COLORREF colour) {
    RECT client;
    GetClientRect(surface, &client);
    // A null target window means screen coordinates, and the RECT is passed as its two corner
    // points. A 320 by 240 client area at (100, 50) becomes (100, 50, 420, 290).
    MapWindowPoints(surface, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return CaptureScreenRect(client, path, colour);
}

bool WriteBitmapFile(const std::string& path, int width, int height, const std::string& rows) {
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    file.bfType = 0x4D42;
    // The pixels follow the two headers directly, at 14 + 40 = 54 bytes. Two rows of two pixels
    // take 8 bytes each, which makes a file of 70 bytes.
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(rows.size());
    return WriteFileBytes(path, std::string(reinterpret_cast<const char*>(&file), sizeof file) +
                                    std::string(reinterpret_cast<const char*>(&info), sizeof info) + rows);
}

int CaptureScreenRect(const RECT& area, const std::string& path, COLORREF colour) {
    const int w = area.right - area.left, h = area.bottom - area.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    // A positive height makes a bottom-up bitmap, so the bits are already in the row order that
    // WriteBitmapFile expects.
    info.bmiHeader.biHeight = h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    uint8_t* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, w, h, screen, area.left, area.top, SRCCOPY);
    // GDI may hold drawing calls back in a batch; the copy has to be finished before the bits are
    // read directly.
    GdiFlush();
    // Rows are padded to four bytes: a width of 5 gives (15 + 3) & ~3 = 16, and a width of 4 stays
    // at 12.
    const int stride = (w * 3 + 3) & ~3;
    int count = 0;
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            const uint8_t* p = bits + y * stride + x * 3;
            // The bytes lie in the order blue, green, red, while RGB takes red first. The
            // comparison adds 1 or 0.
            count += RGB(p[2], p[1], p[0]) == colour;
        }
    }
    // The bits belong to the bitmap, so they are written out before it is deleted.
    WriteBitmapFile(path, w, h, std::string(reinterpret_cast<const char*>(bits), stride * h));
    // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
    // back first.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return count;
}

} // namespace workshop_test
