// The workshop as a process of its own, started on an object file as a user starts it: Save (No to
// the 2D profile) writes the newest layout, saving again changes nothing, and closing asks first.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_files.h"
#include "support/test_windows.h"
#include "workshop/app/workshop_ids.h"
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

} // namespace workshop_test
