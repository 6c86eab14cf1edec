// The workshop as a process of its own, started on an object file as a user starts it: Save (No to
// the 2D profile) writes the newest layout, saving again changes nothing, and closing asks first.
#include <windows.h>
#include <dlgs.h>
#include <shlobj.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_files.h"
#include "support/test_windows.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/model/bounds.h"
#include "workshop/panes/pane_ids.h"
#include "object_file_builder.h"
#include "workshop_fixture.h"
#include "workshop_run_fixture.h"

namespace workshop_test {

namespace {

constexpr DWORD kStepTimeoutMs = 60000;
constexpr char kCaption[] = "Quarn 3D Vextor";
constexpr size_t kHeaderAndSettings = 10 + 2880;

// Vextor.exe started on a file, ended (killed if it must be) with the object.
class ProgramRun {
  public:
    explicit ProgramRun(const std::string& file) {
        const std::string program = TestProgramFolder() + "\\workshop\\Vextor.exe";
        std::string line = "\"" + program + "\" \"" + file + "\"";
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        if (CreateProcessA(program.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                           &process_)) {
            CloseHandle(process_.hThread);
        } else {
            process_ = {};
        }
    }
    ~ProgramRun() { EndChildProcess(process_.hProcess); }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    DWORD Id() const { return process_.dwProcessId; }

    // The frame once it holds a design window, or null.
    HWND Frame() const {
        const DWORD start = GetTickCount();
        while (GetTickCount() - start < kStepTimeoutMs) {
            DWORD id = Id();
            HWND frame = FindProcessWindow(&id, "FrameClass", nullptr);
            HWND client = frame ? FindWindowExA(frame, nullptr, "MDIClient", nullptr) : nullptr;
            if (client && FindWindowExA(client, nullptr, "DocumentClass", nullptr)) {
                return frame;
            }
            PumpMessagesUntilIdle(0, 20);
            Sleep(50);
        }
        return nullptr;
    }

    bool Ended() const { return WaitForSingleObject(process_.hProcess, kStepTimeoutMs) == WAIT_OBJECT_0; }

  private:
    PROCESS_INFORMATION process_ = {};
};

// Saves through the frame's File menu, answering No to the 2D profile; the question's text.
std::string SaveThroughMenu(const ProgramRun& run, HWND frame) {
    PostMessageA(frame, WM_COMMAND, IDM_WS_SAVE, 0);
    const std::string question = AnswerProcessBox(run.Id(), kCaption, IDNO, kStepTimeoutMs);
    // A message sent to the frame is answered once the save has returned to the message loop.
    SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_BLOCK, kStepTimeoutMs, nullptr);
    return question;
}

// The first dialog of the process with the caption, once it shows; null after the time-out.
HWND WaitForDialog(DWORD process, const char* caption) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < kStepTimeoutMs) {
        DWORD id = process;
        if (HWND dialog = FindProcessWindow(&id, "#32770", caption)) {
            return dialog;
        }
        PumpMessagesUntilIdle(0, 20);
        Sleep(50);
    }
    return nullptr;
}

bool WaitUntilGone(HWND window) {
    const DWORD start = GetTickCount();
    while (IsWindow(window) && GetTickCount() - start < kStepTimeoutMs) {
        PumpMessagesUntilIdle(0, 20);
        Sleep(20);
    }
    return !IsWindow(window);
}

// The window as it shows on screen, written into the temporary folder under `name` for a look.
void Screenshot(HWND window, const char* name) {
    RECT r;
    GetWindowRect(window, &r);
    CaptureScreenRect(r, std::string(getenv("TEMP") ? getenv("TEMP") : ".") + "\\" + name, 0);
}

// The frame's object pane once it shows, or null after the time-out.
HWND WaitForObjectPane(HWND frame) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < kStepTimeoutMs) {
        for (HWND child = FindWindowExA(frame, nullptr, "#32770", nullptr); child;
             child = FindWindowExA(frame, child, "#32770", nullptr)) {
            if (GetDlgItem(child, IDC_WS_PANE_MOVE_X) && IsWindowVisible(child)) {
                return child;
            }
        }
        PumpMessagesUntilIdle(0, 20);
        Sleep(50);
    }
    return nullptr;
}

// Lets the program's queue run dry: a message sent after the posted ones returns once they ran.
void Settle(HWND frame) {
    for (int i = 0; i < 3; i++) {
        Sleep(100);
        SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_BLOCK, kStepTimeoutMs, nullptr);
    }
}

float FloatAt(const std::string& bytes, size_t offset) {
    float value = 0.0f;
    if (offset + sizeof value <= bytes.size()) {
        memcpy(&value, bytes.data() + offset, sizeof value);
    }
    return value;
}

} // namespace

TEST_F(WorkshopTest, GridPropertiesInTheRunningProgramRefuses300FeetThenSaves20AndItsOtherDialogsOpen) {
    std::string settings = GoldenImage("settings_imperial.bin");
    ASSERT_EQ(settings.size(), 2880u);
    // Lengths in decimal feet (the settings block is stored as the machine holds it).
    settings[138] = static_cast<char>(5060 & 0xFF);
    settings[139] = static_cast<char>(5060 >> 8);
    const std::string path = TempPath("Grid.QOB");
    ASSERT_TRUE(WriteFileBytes(path, MixedObjectFile(10004, settings)));
    ProgramRun run(path);
    ASSERT_NE(run.Id(), 0u) << "Vextor.exe could not be started";
    HWND frame = run.Frame();
    ASSERT_NE(frame, nullptr) << "no frame with a design window";
    Screenshot(frame, "vextor_frame.bmp");

    PostMessageA(frame, WM_COMMAND, IDM_WS_GRID_PROPERTIES, 0);
    HWND dialog = WaitForDialog(run.Id(), "Grid Spacing");
    ASSERT_NE(dialog, nullptr);
    Screenshot(dialog, "vextor_grid_spacing.bmp");
    SetDlgItemTextA(dialog, IDC_WS_GRID_WIDTH, "300");
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(AnswerProcessBox(run.Id(), kCaption, IDOK, kStepTimeoutMs),
              "Please re-enter the values for Grid Size (value must be no less than 1', and may not exceed 250').");
    EXPECT_TRUE(IsWindow(dialog)) << "the refused width keeps the dialog open";
    SetDlgItemTextA(dialog, IDC_WS_GRID_WIDTH, "20");
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitUntilGone(dialog));
    EXPECT_EQ(SaveThroughMenu(run, frame), "Automatically Generate 2D Profile?");
    const std::string saved = ReadFileBytes(path);
    EXPECT_FLOAT_EQ(FloatAt(saved, 10 + 732), 20.0f) << "gridWidth";
    EXPECT_FLOAT_EQ(FloatAt(saved, 10 + 744 + 4), -720.0f) << "the workspace's left, half of 20 feet in points";

    // The trace pictures' and the custom options' dialogs open from their menu commands.
    const struct {
        int command;
        const char* caption;
        const char* picture;
    } kDialogs[] = {{IDM_WS_IMAGE_TRACE_PROPERTIES, "Image Trace Properties", "vextor_image_trace.bmp"},
                    {IDM_WS_CUSTOM_OPTIONS, "Custom Options", "vextor_custom_options.bmp"}};
    for (const auto& d : kDialogs) {
        PostMessageA(frame, WM_COMMAND, d.command, 0);
        HWND shown = WaitForDialog(run.Id(), d.caption);
        ASSERT_NE(shown, nullptr) << d.caption;
        RedrawWindow(shown, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        Sleep(300);
        Screenshot(shown, d.picture);
        PostMessageA(shown, WM_COMMAND, IDCANCEL, 0);
        EXPECT_TRUE(WaitUntilGone(shown)) << d.caption;
    }

    PostMessageA(frame, WM_CLOSE, 0, 0);
    AnswerProcessBox(run.Id(), kCaption, IDNO, 3000);
    EXPECT_TRUE(run.Ended());
}

TEST_F(WorkshopTest, TheProgramSavesTheFileOfEachVersionInTheNewestLayoutOnce) {
    // A new design's settings with the scroll step (a 16-bit field at 48) changed, to see them kept.
    std::string settings = GoldenImage("settings_imperial.bin");
    ASSERT_EQ(settings.size(), 2880u);
    settings[48] = 77;
    settings[49] = 0;
    for (int32_t version = 10000; version <= 10004; version++) {
        SCOPED_TRACE(version);
        const std::string fixture = MixedObjectFile(version, settings);
        const std::string path = TempPath(("Chair" + std::to_string(version) + ".QOB").c_str());
        ASSERT_TRUE(WriteFileBytes(path, fixture));
        ProgramRun run(path);
        ASSERT_NE(run.Id(), 0u) << "Vextor.exe could not be started";
        HWND frame = run.Frame();
        ASSERT_NE(frame, nullptr) << "no frame with a design window";

        EXPECT_EQ(SaveThroughMenu(run, frame), "Automatically Generate 2D Profile?");
        const std::string first = ReadFileBytes(path);
        EXPECT_EQ(SaveThroughMenu(run, frame), "Automatically Generate 2D Profile?");
        const std::string second = ReadFileBytes(path);
        ASSERT_GT(first.size(), kHeaderAndSettings);
        EXPECT_EQ(first.substr(0, 10), Big32(10004) + Big16(2) + Big32(2880));
        EXPECT_EQ(first.back(), '\0') << "the trailer";
        EXPECT_EQ(first, second) << "saving again changes nothing";
        // The palette references are stored resolved: the program has no palette, so both sides
        // become white and untextured.
        EXPECT_EQ(first.find(Big32(-1003)), std::string::npos);
        EXPECT_EQ(first.find(Big32(-1005)), std::string::npos);
        // The file's settings block was read and is written back.
        EXPECT_EQ(first.substr(10 + 48, 2), std::string("\x4D\x00", 2)) << "the scroll step";
        // The shapes are written as the workshop's writer writes the file it read.
        ASSERT_TRUE(Load(fixture));
        const std::string expected = Save();
        EXPECT_EQ(first.substr(kHeaderAndSettings), expected.substr(kHeaderAndSettings));
        ASSERT_TRUE(Load(first));
        const workshop::PlanObject* translucent = Shapes(doc()->FirstLayer).at(1);
        EXPECT_EQ(translucent->translucency, version >= 10001 ? 128 : 255);
        for (const workshop::PathPoint* p = translucent->firstPoint; p; p = p->next) {
            EXPECT_EQ(p->materialA, 0);
            EXPECT_EQ(p->materialB, 0);
            EXPECT_EQ(p->colourA.Red, 0xFFFF);
            EXPECT_EQ(p->colourB.Red, 0xFFFF);
        }

        PostMessageA(frame, WM_CLOSE, 0, 0);
        EXPECT_EQ(AnswerProcessBox(run.Id(), kCaption, IDNO, kStepTimeoutMs), "Save changes before closing?");
        EXPECT_TRUE(run.Ended());
    }
}

TEST_F(WorkshopTest, SelectAllFillsTheObjectPaneWhoseCutoutBoxAndMoveFieldsWriteTheShapes) {
    std::string settings = GoldenImage("settings_imperial.bin");
    ASSERT_EQ(settings.size(), 2880u);
    settings[138] = static_cast<char>(5060 & 0xFF); // lengths in decimal feet
    settings[139] = static_cast<char>(5060 >> 8);
    BuiltShape shapes[3] = {Square(0, 0, 24), Square(40, 0, 24), Square(80, 0, 24)};
    shapes[2].capped = 0;
    std::string fixture = FileHeader(10004) + SettingsBlock(2880, 2880, settings) + LayerRecord("Main");
    for (BuiltShape& shape : shapes) {
        shape.kind = 10;
        fixture += ShapeRecord(10004, shape);
    }
    fixture += Tag(400) + std::string(1, '\0');
    const std::string path = TempPath("Pane.QOB");
    ASSERT_TRUE(WriteFileBytes(path, fixture));
    ProgramRun run(path);
    ASSERT_NE(run.Id(), 0u) << "Vextor.exe could not be started";
    HWND frame = run.Frame();
    ASSERT_NE(frame, nullptr) << "no frame with a design window";

    PostMessageA(frame, WM_COMMAND, IDM_WS_SELECT_ALL, 0);
    HWND pane = WaitForObjectPane(frame);
    ASSERT_NE(pane, nullptr) << "no object pane after Select All";
    Settle(frame);
    Screenshot(frame, "vextor_object_pane.bmp");
    EXPECT_EQ(IsDlgButtonChecked(pane, IDC_WS_PANE_CAPPED), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(pane, IDC_WS_PANE_UNCAPPED), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(pane, IDC_WS_PANE_CLOSED), BST_CHECKED);

    // Typed moves: 12 and a Tab in X moves the selection; 300 is refused and the old text comes back.
    HWND x = GetDlgItem(pane, IDC_WS_PANE_MOVE_X);
    char before[40] = "";
    GetWindowTextA(x, before, sizeof before);
    for (const char* typed : {"12\t", "300\t"}) {
        PostMessageA(pane, WM_COMMAND, MAKEWPARAM(IDC_WS_PANE_MOVE_X, EN_SETFOCUS), reinterpret_cast<LPARAM>(x));
        for (const char* c = typed; *c; c++) {
            PostMessageA(x, WM_CHAR, static_cast<unsigned char>(*c), 1);
        }
        Settle(frame);
        char after[40] = "";
        GetWindowTextA(x, after, sizeof after);
        EXPECT_STREQ(after, before) << typed;
    }

    // The dialogs the pane and the menus open, each looked at and cancelled.
    const struct {
        HWND target;
        UINT message;
        WPARAM wParam;
        const char* caption;
        const char* picture;
    } kDialogs[] = {
        {frame, WM_COMMAND, IDM_WS_OBJECT_SIZE, "Object Size", "vextor_object_size.bmp"},
        {GetDlgItem(pane, IDC_WS_PANE_REFLECTIVITY), BM_CLICK, 0, "Object Reflectivity", "vextor_reflectivity.bmp"},
        {frame, WM_COMMAND, IDM_WS_LAYER_PROPERTIES, "Layer Properties", "vextor_layer_properties.bmp"},
    };
    for (const auto& d : kDialogs) {
        PostMessageA(d.target, d.message, d.wParam, 0);
        HWND shown = WaitForDialog(run.Id(), d.caption);
        ASSERT_NE(shown, nullptr) << d.caption;
        RedrawWindow(shown, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        Sleep(300);
        Screenshot(shown, d.picture);
        PostMessageA(shown, WM_COMMAND, IDCANCEL, 0);
        EXPECT_TRUE(WaitUntilGone(shown)) << d.caption;
    }

    // Layer Properties' New asks for the name in its own dialog.
    PostMessageA(frame, WM_COMMAND, IDM_WS_LAYER_PROPERTIES, 0);
    HWND properties = WaitForDialog(run.Id(), "Layer Properties");
    ASSERT_NE(properties, nullptr);
    PostMessageA(GetDlgItem(properties, IDC_WS_LAYERS_NEW), BM_CLICK, 0, 0);
    HWND name = WaitForDialog(run.Id(), "New Layer Name");
    ASSERT_NE(name, nullptr);
    Sleep(300);
    Screenshot(name, "vextor_layer_name.bmp");
    char proposed[64] = "";
    GetDlgItemTextA(name, IDC_WS_LAYER_NAME_EDIT, proposed, sizeof proposed);
    EXPECT_STREQ(proposed, "New Layer");
    PostMessageA(name, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WaitUntilGone(name));
    PostMessageA(properties, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WaitUntilGone(properties));

    PostMessageA(GetDlgItem(pane, IDC_WS_PANE_CUTOUT), BM_CLICK, 0, 0);
    Settle(frame);
    EXPECT_EQ(SaveThroughMenu(run, frame), "Automatically Generate 2D Profile?");
    ASSERT_TRUE(Load(ReadFileBytes(path)));
    const std::vector<workshop::PlanObject*> saved = Shapes(doc()->FirstLayer);
    ASSERT_EQ(saved.size(), 3u);
    for (size_t i = 0; i < saved.size(); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(saved[i]->cutout, 1);
        EXPECT_EQ(saved[i]->capped, 0);
        EXPECT_FLOAT_EQ(saved[i]->firstPoint->x, 40.0f * i + 12 * 72.0f) << "12 feet (72 points each) to the right, 300 refused";
    }

    // The second header turns the side bar to the layers pane; its New button asks for a name beside it.
    HWND header = FindWindowExA(GetDlgItem(frame, 211), nullptr, "ToolPaneClass", nullptr);
    ASSERT_NE(header, nullptr);
    PostMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 8));
    PostMessageA(header, WM_LBUTTONUP, 0, MAKELPARAM(40, 8));
    HWND layers = nullptr;
    const DWORD start = GetTickCount();
    while (!layers && GetTickCount() - start < kStepTimeoutMs) {
        for (HWND child = FindWindowExA(frame, nullptr, "#32770", nullptr); child && !layers;
             child = FindWindowExA(frame, child, "#32770", nullptr)) {
            if (GetDlgItem(child, IDC_WS_LPANE_LIST) && IsWindowVisible(child)) {
                layers = child;
            }
        }
        Sleep(50);
    }
    ASSERT_NE(layers, nullptr) << "no layers pane";
    Settle(frame);
    Screenshot(frame, "vextor_layers_pane.bmp");
    EXPECT_EQ(SendDlgItemMessageA(layers, IDC_WS_LPANE_LIST, LB_GETCOUNT, 0, 0), 1);
    PostMessageA(GetDlgItem(layers, IDC_WS_LPANE_NEW), BM_CLICK, 0, 0);
    HWND prompt = WaitForDialog(run.Id(), "New Layer Name");
    ASSERT_NE(prompt, nullptr);
    SetDlgItemTextA(prompt, IDC_WS_LAYER_NAME_EDIT, "Legs");
    Sleep(300);
    Screenshot(frame, "vextor_layer_prompt.bmp");
    PostMessageA(prompt, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitUntilGone(prompt));
    Settle(frame);
    EXPECT_EQ(SendDlgItemMessageA(layers, IDC_WS_LPANE_LIST, LB_GETCOUNT, 0, 0), 2) << "the new layer is listed";

    PostMessageA(frame, WM_CLOSE, 0, 0);
    AnswerProcessBox(run.Id(), kCaption, IDNO, 3000);
    EXPECT_TRUE(run.Ended());
}

namespace {

// A vase: a profile of six points turned about the vertical axis at (30, -20) in 16 rows, and an
// old 2D profile of one square.
std::string VaseFile(const std::string& settings) {
    BuiltShape vase;
    vase.pointRows = 16;
    const float radii[6] = {20, 32, 40, 34, 22, 26};
    for (int row = 0; row < 16; row++) {
        const double angle = 2.0 * 3.14159265358979 * row / 16;
        for (int i = 0; i < 6; i++) {
            BuiltPoint p;
            p.x = 30.0f + static_cast<float>(radii[i] * std::cos(angle));
            p.y = -20.0f * i;
            p.z = -20.0f + static_cast<float>(radii[i] * std::sin(angle));
            vase.points.push_back(p);
        }
    }
    return FileHeader(10004) + SettingsBlock(2880, 2880, settings) + LayerRecord("Main") +
           ShapeRecord(10004, vase) + LayerRecord("@@-X1-2DProfileLayer-X1-@@", 101) +
           ShapeRecord(10004, Square(0, 0, 10)) + Tag(400) + std::string(1, '\0');
}

// The process's visible file dialog (one with a file name field), answered with `path`; false
// when none showed within the time-out.
bool AnswerFileDialog(DWORD process, const std::string& path) {
    struct Search {
        DWORD process;
        HWND dialog;
    } search = {process, nullptr};
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < kStepTimeoutMs) {
        EnumWindows(
            [](HWND window, LPARAM data) -> BOOL {
                Search* s = reinterpret_cast<Search*>(data);
                DWORD owner = 0;
                char name[16] = "";
                GetWindowThreadProcessId(window, &owner);
                GetClassNameA(window, name, sizeof name);
                if (owner == s->process && IsWindowVisible(window) && strcmp(name, "#32770") == 0 &&
                    (GetDlgItem(window, cmb13) || GetDlgItem(window, edt1))) {
                    s->dialog = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        if (search.dialog) {
            Sleep(200);
            for (int field : {cmb13, edt1}) {
                if (HWND edit = GetDlgItem(search.dialog, field)) {
                    SendMessageTimeoutA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()), SMTO_BLOCK,
                                        kStepTimeoutMs, nullptr);
                }
            }
            PostMessageA(search.dialog, WM_COMMAND, IDOK, 0);
            return WaitUntilGone(search.dialog);
        }
        PumpMessagesUntilIdle(0, 20);
        Sleep(50);
    }
    return false;
}

// Width and height of a BMP (from its information header) or PNG (from IHDR); 0 x 0 otherwise.
SIZE PictureSize(const std::string& bytes) {
    auto big = [&](size_t at) {
        return static_cast<LONG>((static_cast<uint8_t>(bytes[at]) << 24) | (static_cast<uint8_t>(bytes[at + 1]) << 16) |
                                 (static_cast<uint8_t>(bytes[at + 2]) << 8) | static_cast<uint8_t>(bytes[at + 3]));
    };
    SIZE size = {0, 0};
    if (bytes.size() > 54 && bytes.compare(0, 2, "BM") == 0) {
        int32_t w = 0, h = 0;
        memcpy(&w, bytes.data() + 18, 4);
        memcpy(&h, bytes.data() + 22, 4);
        size = {w, h < 0 ? -h : h};
    } else if (bytes.size() > 24 && bytes.compare(1, 3, "PNG") == 0) {
        size = {big(16), big(20)};
    }
    return size;
}

int32_t PixelsPerMetre(const std::string& bitmap) {
    int32_t value = -1;
    if (bitmap.size() > 46) {
        memcpy(&value, bitmap.data() + 38, 4);
    }
    return value;
}

// The program's per-user data folder, and the workshop's folder in it, where the print picture goes.
std::string UserDataFolder() {
    char path[MAX_PATH] = "";
    SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, path);
    return std::string(path) + "\\Quarn Software\\Domivo 15.0";
}

std::string WorkshopDataFolder() {
    return UserDataFolder() + "\\PlugIns\\Vextor";
}

// Runs a command whose save dialog is answered with `path`; the file's bytes once it returned.
std::string ExportThroughDialog(const ProgramRun& run, HWND frame, int command, const std::string& path) {
    DeleteFileA(path.c_str());
    PostMessageA(frame, WM_COMMAND, command, 0);
    EXPECT_TRUE(AnswerFileDialog(run.Id(), path)) << command << ": no save dialog";
    Settle(frame);
    return ReadFileBytes(path);
}

} // namespace

// The outputs of the running program on a revolved vase: the 2D profile (Escape keeps the old one),
// the DXF exports and the pictures of the 3D view, which an outside DXF reader and an outside image
// tool read again afterwards (tools/check_dxf_exports.py, tools/check_picture_exports.py), and the
// 3D print's picture with its message that no printer opens.
TEST_F(WorkshopTest, TheRunningProgramTracesTheVaseAndExportsAndPrintsItsViews) {
    const std::string settings = GoldenImage("settings_imperial.bin");
    ASSERT_EQ(settings.size(), 2880u);
    const std::string path = TempPath("Vase.QOB");
    ASSERT_TRUE(WriteFileBytes(path, VaseFile(settings)));
    const std::string exports = TestProgramFolder() + "\\workshop_exports";
    CreateDirectoryA(exports.c_str(), nullptr);
    ProgramRun run(path);
    ASSERT_NE(run.Id(), 0u) << "Vextor.exe could not be started";
    HWND frame = run.Frame();
    ASSERT_NE(frame, nullptr) << "no frame with a design window";
    HWND client = FindWindowExA(frame, nullptr, "MDIClient", nullptr);
    HWND surface = GetDlgItem(FindWindowExA(client, nullptr, "DocumentClass", nullptr), IDC_WS_SURFACE);
    ASSERT_NE(surface, nullptr);

    // Escape waiting when the generation starts: the old profile (the square) is kept.
    PostMessageA(frame, WM_COMMAND, IDM_WS_AUTO_PROFILE, 0);
    PostMessageA(surface, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    Settle(frame);
    SaveThroughMenu(run, frame);
    ASSERT_TRUE(Load(ReadFileBytes(path)));
    ASSERT_NE(doc()->ProfileLayer, nullptr);
    ASSERT_EQ(Shapes(doc()->ProfileLayer).size(), 1u);
    EXPECT_EQ(Shapes(doc()->ProfileLayer)[0]->pointCount, 4) << "the square stays";

    // Generated, then saved (No to the question): one closed outline at y 0 of the vase's extent.
    PostMessageA(frame, WM_COMMAND, IDM_WS_AUTO_PROFILE, 0);
    Settle(frame);
    Screenshot(frame, "vextor_profile_generated.bmp");
    SaveThroughMenu(run, frame);
    ASSERT_TRUE(Load(ReadFileBytes(path)));
    const std::vector<workshop::PlanObject*> outlines = Shapes(doc()->ProfileLayer);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0]->closed, 1);
    EXPECT_GT(outlines[0]->pointCount, 4);
    for (const workshop::PathPoint* p = outlines[0]->firstPoint; p; p = p->next) {
        EXPECT_EQ(p->y, 0.0f);
    }
    float object[6], traced[6];
    workshop::ResetExtentBox(object);
    workshop::ResetExtentBox(traced);
    workshop::GetLayersBounds(doc()->FirstLayer, false, object, false);
    workshop::GetLayersBounds(doc()->ProfileLayer, false, traced, false);
    for (int i : {1, 2, 4, 5}) {
        EXPECT_NEAR(traced[i], object[i], 1.0f) << "box coordinate " << i;
    }

    // The front view's DXF and the 3D DXF, for the outside reader.
    PostMessageA(frame, WM_COMMAND, IDM_WS_VIEW_FRONT, 0);
    Settle(frame);
    const std::string front = ExportThroughDialog(run, frame, IDM_WS_EXPORT_DXF_2D, exports + "\\vextor_front.dxf");
    EXPECT_NE(front.find("0\r\nLINE\r\n"), std::string::npos);
    const std::string depths = ExportThroughDialog(run, frame, IDM_WS_EXPORT_DXF_3D, exports + "\\vextor_3d.dxf");
    EXPECT_NE(depths.find("0\r\nLINE\r\n"), std::string::npos);

    // The shaded view as BMP, PNG and TIFF, each of the viewport's size; in wire frame a BMP.
    PostMessageA(frame, WM_COMMAND, IDM_WS_RESET_VIEW, 0);
    PostMessageA(frame, WM_COMMAND, IDM_WS_SHADED, 0);
    Settle(frame);
    RECT view = {};
    GetClientRect(surface, &view);
    const std::string viewport = std::to_string(view.right) + " " + std::to_string(view.bottom);
    ASSERT_TRUE(WriteFileBytes(exports + "\\viewport.txt", viewport));
    const struct {
        int command;
        const char* name;
    } kPictures[] = {{IDM_WS_EXPORT_BMP, "vextor_shaded.bmp"},
                     {IDM_WS_EXPORT_PNG, "vextor_shaded.png"},
                     {IDM_WS_EXPORT_TIFF, "vextor_shaded.tif"}};
    for (const auto& picture : kPictures) {
        SCOPED_TRACE(picture.name);
        const std::string bytes = ExportThroughDialog(run, frame, picture.command, exports + "\\" + picture.name);
        ASSERT_FALSE(bytes.empty());
        if (picture.command != IDM_WS_EXPORT_TIFF) {
            const SIZE size = PictureSize(bytes);
            EXPECT_EQ(size.cx, view.right);
            EXPECT_EQ(size.cy, view.bottom);
        }
    }
    // The picture every export is converted from, in the per-user data folder.
    const std::string temporary = UserDataFolder() + "\\tmpConvertImage.bmp";
    EXPECT_EQ(PixelsPerMetre(ReadFileBytes(temporary)), 2952) << "the shaded picture at 75 pixels an inch";
    PostMessageA(frame, WM_COMMAND, IDM_WS_WIREFRAME, 0);
    Settle(frame);
    // The wire-frame view hides the elevation pane, so its viewport is measured again.
    const std::string wire = ExportThroughDialog(run, frame, IDM_WS_EXPORT_BMP, TempPath("vextor_wire.bmp"));
    GetClientRect(surface, &view);
    EXPECT_EQ(PictureSize(wire).cx, view.right);
    EXPECT_EQ(PixelsPerMetre(ReadFileBytes(temporary)), 0) << "the wire-frame capture has no resolution";

    // Printing the shaded view: the print picture of the viewport on white, then the message that
    // no printer opens.
    PostMessageA(frame, WM_COMMAND, IDM_WS_SHADED, 0);
    Settle(frame);
    const std::string print = WorkshopDataFolder() + "\\PRINT3D.BMP";
    DeleteFileA(print.c_str());
    PostMessageA(frame, WM_COMMAND, IDM_WS_PRINT_LOW, 0);
    // No printer is installed: the program's own message, with no box of the platform's before it
    // (which would hold the print until answered). The picture is there while the message shows.
    HWND noPrinter = WaitForDialog(run.Id(), "3D Print Manager Cannot Open");
    ASSERT_NE(noPrinter, nullptr);
    char message[512] = "";
    GetDlgItemTextA(noPrinter, 0xFFFF, message, sizeof message);
    EXPECT_STREQ(message, "An error occurred while attempting to print the 3D Ombrel image.  Please make sure your "
                          "software was properly installed and enough memory is available.");
    DWORD process = run.Id();
    EXPECT_EQ(FindProcessWindow(&process, "#32770", "Print"), nullptr) << "the platform's no-printer box";
    GetClientRect(surface, &view);
    const std::string printed = ReadFileBytes(print);
    PostMessageA(noPrinter, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitUntilGone(noPrinter));
    const SIZE printedSize = PictureSize(printed);
    EXPECT_EQ(printedSize.cx, view.right);
    EXPECT_EQ(printedSize.cy, view.bottom);
    ASSERT_GT(printed.size(), 57u);
    EXPECT_EQ(printed.substr(54, 3), std::string("\xFF\xFF\xFF", 3)) << "the corner is white";

    PostMessageA(frame, WM_CLOSE, 0, 0);
    AnswerProcessBox(run.Id(), kCaption, IDNO, 3000);
    EXPECT_TRUE(run.Ended());
}

namespace {

// The static text of a dialog that reads `text`, or null.
HWND FindStaticText(HWND dialog, const char* text) {
    for (HWND child = FindWindowExA(dialog, nullptr, "Static", nullptr); child;
         child = FindWindowExA(dialog, child, "Static", nullptr)) {
        char shown[256] = "";
        GetWindowTextA(child, shown, sizeof shown);
        if (strcmp(shown, text) == 0) {
            return child;
        }
    }
    return nullptr;
}

} // namespace

// Shift held while "Save to Object Library..." arrives: the running program closes the vase
// (No to saving it), the shell's folder browser offers the desktop, where a tree of four 10004
// objects lies, and the options dialog converts them to 10002 with 128-pixel previews.
TEST_F(WorkshopTest, ShiftWithSaveToObjectLibraryConvertsAChosenTreeInTheRunningProgram) {
    char desktop[MAX_PATH] = "";
    ASSERT_EQ(SHGetFolderPathA(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, 0, desktop), S_OK);
    const std::string tree = std::string(desktop) + "\\VextorBatchTree";
    RemoveFolderTree(tree);
    for (const char* folder : {"", "\\Tables", "\\Tables\\Round"}) {
        CreateDirectoryA((tree + folder).c_str(), nullptr);
    }
    for (const char* name : {"\\Chair.QOB", "\\lamp.qob", "\\Tables\\Desk.QOB", "\\Tables\\Round\\Bistro.QOB"}) {
        ASSERT_TRUE(WriteFileBytes(tree + name, SimpleFile(10004, {Square(0, 0, 24)})));
    }
    std::vector<std::string> walk;
    ListObjectFiles(tree, &walk);
    ASSERT_EQ(walk.size(), 4u);
    const std::string path = TempPath("Vase.QOB");
    ASSERT_TRUE(WriteFileBytes(path, VaseFile(GoldenImage("settings_imperial.bin"))));
    ProgramRun run(path);
    ASSERT_NE(run.Id(), 0u) << "Vextor.exe could not be started";
    HWND frame = run.Frame();
    ASSERT_NE(frame, nullptr) << "no frame with a design window";

    // Shift goes down as a user's key, on the frame's own X window; the program's queue has to take
    // it (its key state is read from what the queue took) before the command comes. The key is
    // waited for until the window server holds it down and the program is idle again. A posted
    // command still goes ahead of input the program has not yet taken, so on a busy machine the
    // command can come first: the save dialog then opens instead, and is cancelled for another try
    // with more time for the key.
    const UINT_PTR window = reinterpret_cast<UINT_PTR>(GetPropA(frame, "__wine_x11_whole_window"));
    ASSERT_NE(window, 0u);
    std::string question;
    for (int attempt = 1; attempt <= 3 && question.empty(); attempt++) {
        ASSERT_TRUE(StartXdotool("windowfocus --sync " + std::to_string(window) + " keydown shift"));
        ASSERT_TRUE(PumpWhileWaiting([] { return (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0; }, kStepTimeoutMs))
            << "Shift never went down";
        SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_BLOCK, kStepTimeoutMs, nullptr);
        PumpWhileWaiting([] { return false; }, 300 * attempt);
        PostMessageA(frame, WM_COMMAND, IDM_WS_SAVE_TO_LIBRARY, 0);
        HWND box = nullptr, saveDialog = nullptr;
        const DWORD id = run.Id();
        PumpWhileWaiting(
            [&] {
                DWORD process = id;
                box = FindProcessWindow(&process, "#32770", "Vase.QOB");
                process = id;
                saveDialog = FindProcessWindow(&process, "#32770", "Save to Object Library");
                return box || saveDialog;
            },
            kStepTimeoutMs);
        if (box) {
            question = AnswerProcessBox(id, "Vase.QOB", IDNO, kStepTimeoutMs);
        }
        RunXdotoolPumping("keyup shift", 500);
        PumpWhileWaiting([] { return (GetAsyncKeyState(VK_SHIFT) & 0x8000) == 0; }, kStepTimeoutMs);
        if (saveDialog) {
            PostMessageA(saveDialog, WM_COMMAND, IDCANCEL, 0);
            EXPECT_TRUE(WaitUntilGone(saveDialog));
        }
        if (!box && !saveDialog) {
            break;
        }
    }
    EXPECT_EQ(question, "Save changes to existing design?") << "without Shift the save dialog opens instead";

    HWND browser = WaitForDialog(run.Id(), "Browse for Folder");
    ASSERT_NE(browser, nullptr);
    EXPECT_NE(FindStaticText(browser, "Choose a folder from below containing object files for the batch convert."),
              nullptr);
    Screenshot(browser, "vextor_batch_browser.bmp");
    // The folder list finds the tree among the desktop's entries by its first letters, as typed.
    HWND folders = FindWindowExA(browser, nullptr, "SysTreeView32", nullptr);
    ASSERT_NE(folders, nullptr);
    for (const char* c = "VextorBatch"; *c; c++) {
        PostMessageA(folders, WM_CHAR, static_cast<unsigned char>(*c), 1);
    }
    SendMessageTimeoutA(folders, WM_NULL, 0, 0, SMTO_BLOCK, kStepTimeoutMs, nullptr);
    PostMessageA(browser, WM_COMMAND, IDOK, 0);

    HWND options = WaitForDialog(run.Id(), "Batch Conversion Options");
    ASSERT_NE(options, nullptr) << "the chosen folder held no objects, or the browser stayed";
    // Preview and object file first: their clicks enable the size and the version buttons.
    for (int id : {100, 300, 122, 111}) {
        SendMessageTimeoutA(GetDlgItem(options, id), BM_CLICK, 0, 0, SMTO_BLOCK, kStepTimeoutMs, nullptr);
        EXPECT_EQ(IsDlgButtonChecked(options, id), BST_CHECKED) << id;
    }
    Screenshot(options, "vextor_batch_options.bmp");
    PostMessageA(options, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(AnswerProcessBox(run.Id(), kCaption, IDOK, kStepTimeoutMs), "4 Vextor objects converted.");

    std::string log;
    for (const std::string& object : walk) {
        SCOPED_TRACE(object);
        EXPECT_EQ(ObjectFileVersion(object), 10002);
        const SIZE preview = PictureSize(ReadFileBytes(object.substr(0, object.size() - 4) + ".qpv"));
        EXPECT_EQ(preview.cx, 128);
        EXPECT_EQ(preview.cy, 128);
        log += "File Version Converted: " + object + "\r\nPreview Created For: " + object + "\r\n\r\n";
    }
    EXPECT_EQ(ReadFileBytes(WorkshopDataFolder() + "\\BatchConvertLog.txt"), log);

    PostMessageA(frame, WM_CLOSE, 0, 0);
    AnswerProcessBox(run.Id(), kCaption, IDNO, 3000);
    EXPECT_TRUE(run.Ended());
    RemoveFolderTree(tree);
}

} // namespace workshop_test
