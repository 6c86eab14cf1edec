// Add-ons started from the running program: the estimator, installed in a program folder of its
// own, priced the open house and handed its costs back into the design; and the starts that are
// refused or fail.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/records/addon_lists.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "design_run_test.h"
#include "dialog_driver.h"
#include "example_designs/example_designs.h"
#include "exchange/addon_descriptors.h"
#include "exchange/addon_launch.h"
#include "exchange/addon_list.h"
#include "io/exchange_objects.h"
#include "support/message_box_script.h"
#include "support/test_bytes.h"
#include "support/test_files.h"
#include "support/test_stream.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

constexpr WORD kNew = IDM_FILE_NEW, kSaveAs = IDM_FILE_SAVE_AS;
constexpr int32_t kEstimator = 102;
constexpr DWORD kStepTimeoutMs = 60000;

BOOL CALLBACK FindVisibleSheet(HWND window, LPARAM found) {
    char className[32] = "";
    GetClassNameA(window, className, sizeof className);
    if (IsWindowVisible(window) && lstrcmpA(className, "SpreadsheetClass") == 0) {
        *reinterpret_cast<bool*>(found) = true;
        return FALSE;
    }
    return TRUE;
}

class AddonLaunchTest : public DesignRunTest {
protected:
    void SetUp() override {
        DesignRunTest::SetUp();
        keptProgramFolder_ = g_App.programFolder;
        program_ = MakeTempFolder("addonprogram");
        snprintf(programFolder_, sizeof programFolder_, "%s", program_.c_str());
    }
    void TearDown() override {
        EndChildProcess(process_);
        g_App.openAddonId = 0;
        g_App.launchedAddonId = 0;
        g_App.programFolder = keptProgramFolder_;
        SetCurrentDirectoryA(TestProgramFolder().c_str());
        DeleteFileA(UserDataPath("PlugIns\\Estimator\\Data.QXF").c_str());
        DeleteFileA(UserDataPath("lzksupp.ini").c_str());
        DesignRunTest::TearDown();
        RemoveFolderTree(program_);
    }

    // Installs the estimator in the program folder of the test, as the installer lays it out, and
    // opens a new design window, which gives every installed add-on its place in the design.
    void InstallEstimator() {
        const std::string addons = TestProgramFolder() + "\\addons";
        CreateDirectoryA((program_ + "\\PlugIns").c_str(), nullptr);
        CreateDirectoryA((program_ + "\\PlugIns\\Estimator").c_str(), nullptr);
        ASSERT_TRUE(CopyFileA((addons + "\\Estimator.QEG").c_str(), (program_ + "\\PlugIns\\Estimator.QEG").c_str(),
                              FALSE));
        ASSERT_TRUE(CopyFileA((addons + "\\Estimator.exe").c_str(),
                              (program_ + "\\PlugIns\\Estimator\\Estimator.exe").c_str(), FALSE));
        for (const char* picture : {"Estimator.bmp", "Estimator_S.qpv"}) {
            CopyFileA((addons + "\\PlugIns\\Estimator\\" + picture).c_str(),
                      (program_ + "\\PlugIns\\Estimator\\" + picture).c_str(), FALSE);
        }
        g_App.programFolder = programFolder_;
        Command(kNew);
    }

    // Pumps this program's messages until `done` holds or the step times out.
    template <typename Done> bool PumpUntil(Done done) {
        const DWORD start = GetTickCount();
        while (!done()) {
            if (GetTickCount() - start > kStepTimeoutMs) {
                return false;
            }
            PumpMessagesUntilIdle(0, 20);
            Sleep(20);
        }
        return true;
    }

    // The started estimator's Setup Options, once it shows and the estimator has announced itself.
    void WaitForOptions(HWND* options) {
        DWORD estimator = 0;
        ASSERT_TRUE(PumpUntil([&] {
            *options = FindProcessWindow(&estimator, "#32770", "Setup Options");
            return *options != nullptr;
        })) << "no Setup Options";
        process_ = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_INFORMATION, FALSE, estimator);
        ASSERT_NE(nullptr, process_);
        ASSERT_TRUE(PumpUntil([] { return g_App.openAddonId == kEstimator; })) << "no open notice";
    }

    HWND EstimatorWindow(const char* className, const char* caption) {
        DWORD process = process_ ? GetProcessId(process_) : 0;
        return FindProcessWindow(&process, className, caption);
    }

    std::string program_;
    char programFolder_[MAX_PATH] = "";
    char* keptProgramFolder_ = nullptr;
    HANDLE process_ = nullptr;
};

TEST_F(AddonLaunchTest, TheEstimatorPricesTheOpenHouseAndHandsItsCostsBack) {
    InstallEstimator();
    Document* doc = g_App.currentDocument;
    ASSERT_NE(nullptr, doc);
    ASSERT_NE(nullptr, FindAddonDataBlock(doc->addOnBlocks, kEstimator)) << "the design has the estimator's place";
    LeaveQuickStart();
    FindExampleDesign("house")->build();

    AddonDescriptor* descriptor = FindAddonDescriptor(kEstimator);
    ASSERT_NE(nullptr, descriptor);
    EXPECT_EQ(kEstimator, LaunchAddon(descriptor));
    FreeAddonEntry(descriptor);
    EXPECT_EQ(kEstimator, g_App.launchedAddonId);
    const std::string exchange = UserDataPath("PlugIns\\Estimator\\Data.QXF");

    // The estimator announces itself and asks its options.
    HWND options = nullptr;
    ASSERT_NO_FATAL_FAILURE(WaitForOptions(&options));
    PostMessageA(options, WM_COMMAND, IDOK, 0);

    // The overview is filled when a sheet shows and the progress note has gone again.
    ASSERT_TRUE(PumpUntil([&] {
        HWND frame = EstimatorWindow("FrameClass", nullptr);
        bool sheet = false;
        if (frame) {
            EnumChildWindows(frame, FindVisibleSheet, reinterpret_cast<LPARAM>(&sheet));
        }
        return sheet && !EstimatorWindow("Static", "Preparing Data (may take several minutes)...");
    })) << "the overview was not filled";
    PumpMessagesUntilIdle(0, 500);

    // Closing it with Yes to the update question hands the costs back to the design.
    PostMessageA(EstimatorWindow("FrameClass", nullptr), WM_CLOSE, 0, 0);
    HWND question = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (question = EstimatorWindow("#32770", "Quarn Estimator")) != nullptr; }))
        << "no update question";
    PostMessageA(question, WM_COMMAND, IDYES, 0);
    ASSERT_TRUE(PumpUntil([] { return g_App.openAddonId == 0; })) << "no closing notice";
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process_, kStepTimeoutMs));

    const AddonDataBlock* block = FindAddonDataBlock(doc->addOnBlocks, kEstimator);
    ASSERT_NE(nullptr, block);
    ASSERT_GT(block->size, 16);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(exchange.c_str())) << "the exchange file is deleted";
    EXPECT_EQ("Quarn Estimator", LastStepCaption());

    // The costs are kept with the design in its file.
    const std::string path = folder_ + "\\priced.QRO";
    {
        FileDialogScript files;
        files.Choose(path);
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        Command(kSaveAs);
    }
    const std::string saved = ReadFileBytes(path);
    const std::string costs(static_cast<const char*>(block->bytes), block->size);
    EXPECT_NE(std::string::npos, saved.find(costs));
}

TEST_F(AddonLaunchTest, TheLauncherStartsTheChosenAddonAndExitGivesTheDesignBack) {
    InstallEstimator();
    LeaveQuickStart();
    bool stayedOpen = false;
    int entries = -1;
    DialogDriver dialogs;
    dialogs.Expect("Zapkit Launcher", [&](HWND shown) { ActWhenShown(shown, [&](HWND dialog) {
        // "Launch..." with nothing chosen starts nothing and keeps the launcher open: the choice
        // and "Launch..." below still start the estimator from it.
        SendMessageA(dialog, WM_COMMAND, IDOK, 0);
        stayedOpen = g_App.launchedAddonId == 0;
        HWND list = GetDlgItem(dialog, 50);
        entries = g_AddonViews.entryCount;
        HWND entry = list ? GetWindow(list, GW_CHILD) : nullptr;
        if (!entry) {
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
            return;
        }
        SendMessageA(entry, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 30));
        UpdateWindow(dialog);
        SaveScreenshot(dialog, "zapkit_launcher");
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    }); });
    Command(IDM_DESIGN_LAUNCH_ADD_ONS);
    ASSERT_EQ(1u, dialogs.Seen().size());
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(1, entries) << "the launcher lists the estimator";
    EXPECT_EQ(kEstimator, g_App.launchedAddonId);
    const std::string exchange = UserDataPath("PlugIns\\Estimator\\Data.QXF");
    const std::string bytes = ReadFileBytes(exchange);
    ASSERT_GE(bytes.size(), 8u);
    int32_t version = 0;
    memcpy(&version, bytes.data() + 4, sizeof version);
    EXPECT_EQ(15000, version) << "written at the estimator's exchange version";

    HWND options = nullptr;
    ASSERT_NO_FATAL_FAILURE(WaitForOptions(&options));

    // "Exit" leaves the estimator without handing anything back; the design takes edits again.
    PostMessageA(options, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(PumpUntil([] { return g_App.openAddonId == 0; })) << "no closing notice";
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process_, kStepTimeoutMs));
}

// A group whose first member is a library object box with the corners given, on the floor.
PlanObject* AddBoxGroup(Layer* floor, const float (&corners)[4][2], bool link) {
    PlanObject* group = CreatePlanObject(ObjectKind::Group, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                                         nullptr, nullptr, nullptr, nullptr, floor, nullptr);
    PlanObject* box = CreatePlanObject(ObjectKind::LibraryObject, 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle,
                                       0, nullptr, nullptr, nullptr, group, floor, nullptr);
    for (const auto& c : corners) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c[0], 0.0f, c[1], nullptr, nullptr, box), box);
    }
    AppendObjectToList(&group->FirstChild, box);
    UpdateObjectBoundsAll(box);
    UpdateObjectBounds(group, 0, 1);
    if (link) {
        AddObjectToLayer(group, floor);
    }
    return group;
}

// The single-object add-on is started on the selected group, which its file holds alone and
// centred on the plan's origin while the design keeps it in place. Until the add-on announces
// itself the design is held as while it is open. What it returns (the box made wider, still
// centred) replaces the group and is moved back to where the group was.
TEST_F(AddonLaunchTest, TheSingleObjectAddonGetsTheGroupCentredAndItsReturnIsPutBackInPlace) {
    // Any program that starts will do for the add-on's: the test answers for it.
    const std::string folder = program_ + "\\PlugIns\\Reshaper";
    CreateDirectoryA((program_ + "\\PlugIns").c_str(), nullptr);
    CreateDirectoryA(folder.c_str(), nullptr);
    ASSERT_TRUE(CopyFileA((TestProgramFolder() + "\\VideoPlayer.exe").c_str(), (folder + "\\Reshaper.exe").c_str(),
                          FALSE));
    const std::string descriptorPath = program_ + "\\PlugIns\\Reshaper.QEG";
    for (const auto& key : std::vector<std::pair<const char*, const char*>>{
             {"ID", "133"}, {"Type", "1"}, {"Directory", "Reshaper"}, {"Image", "Reshaper.bmp"},
             {"PlugIn", "Reshaper.exe"}, {"DisplayName", "Reshaper"}, {"FileVersion", "15000"}}) {
        WritePrivateProfileStringA("Description", key.first, key.second, descriptorPath.c_str());
    }
    g_App.programFolder = programFolder_;
    Command(kNew);
    LeaveQuickStart();
    Layer* floor = g_App.currentDocument->activeLayer;
    PlanObject* group = AddBoxGroup(floor, {{100, 100}, {148, 100}, {148, 124}, {100, 124}}, true);
    SetObjectSelected(group, kSelectObjects, 0);
    const uint32_t serial = group->Serial;

    AddonDescriptor* descriptor = FindAddonDescriptor(133);
    ASSERT_NE(nullptr, descriptor);
    EXPECT_EQ(133, LaunchAddon(descriptor));
    FreeAddonEntry(descriptor);
    EXPECT_EQ(133, g_App.launchedAddonId);
    EXPECT_EQ(0, g_App.openAddonId);

    // Started with its file and the product folder, each quoted.
    const std::string exchange = UserDataPath("PlugIns\\Reshaper\\Data.QXF");
    const std::string record = folder + "\\VideoPlayer.CommandLine.txt";
    ASSERT_TRUE(PumpUntil([&] { return GetFileAttributesA(record.c_str()) != INVALID_FILE_ATTRIBUTES; }));
    const std::string line = ReadFileBytes(record);
    EXPECT_NE(std::string::npos, line.find("\"" + exchange + "\" \"" + g_App.productFolderName + "\"")) << line;

    // The file holds the box's first corner 24 left of and 12 above the group's centre (124, 112).
    const std::string bytes = ReadFileBytes(exchange);
    const float centred[3] = {-24.0f, 0.0f, -12.0f};
    EXPECT_NE(std::string::npos, bytes.find(std::string(reinterpret_cast<const char*>(centred), sizeof centred)));
    ASSERT_EQ(group, floor->FirstObject);
    EXPECT_FLOAT_EQ(100.0f, group->FirstChild->FirstPoint->X) << "the design keeps it in place";
    EXPECT_FLOAT_EQ(100.0f, group->FirstChild->FirstPoint->Y);

    // Not announced yet, the add-on holds the design: a command only offers to close it.
    {
        MessageBoxScript boxes;
        boxes.Answer(IDNO);
        Command(IDM_EDIT_UNDO);
        ASSERT_EQ(1u, boxes.Shown().size());
        EXPECT_NE(std::string::npos, boxes.Shown()[0].text.find("The Zapkit \"Reshaper\" is currently open"));
    }
    SendMessageA(frame_, g_App.addonOpenMessage, 0, 0);
    EXPECT_EQ(133, g_App.openAddonId);
    EXPECT_EQ(0, g_App.launchedAddonId);

    // The add-on returns the box made 60 wide, centred as it was handed over, in place of the group.
    PlanObject* reshaped = AddBoxGroup(floor, {{-30, -12}, {30, -12}, {30, 12}, {-30, 12}}, false);
    BeginStreamCapture(15000);
    WriteExchangeObjectTree(reshaped);
    const std::string records = TakeStreamCapture();
    FreePlanObject(reshaped);
    ASSERT_TRUE(WriteFileBytes(exchange, Little32(133) + Little32(15000) + Little16(2) + Little16(309) +
                                             Little32(static_cast<int32_t>(serial)) + records + Little16(500) +
                                             Little16(601)));
    SendMessageA(frame_, g_App.addonClosingUpdateMessage, 0, 0);

    EXPECT_EQ(0, g_App.openAddonId);
    EXPECT_EQ(0, g_App.addonRecentred);
    EXPECT_EQ("Reshaper", LastStepCaption());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(exchange.c_str())) << "the exchange file is deleted";
    ASSERT_NE(nullptr, floor->FirstObject);
    EXPECT_EQ(nullptr, floor->FirstObject->Next) << "the return took the group's place";
    const PlanObject* back = floor->FirstObject->FirstChild;
    ASSERT_NE(nullptr, back);
    ASSERT_EQ(4, back->PointCount);
    EXPECT_FLOAT_EQ(94.0f, back->FirstPoint->X) << "centred on the group's old centre (124, 112)";
    EXPECT_FLOAT_EQ(100.0f, back->FirstPoint->Y);
    EXPECT_FLOAT_EQ(154.0f, back->FirstPoint->Next->X);
    RemoveDirectoryA(UserDataPath("PlugIns\\Reshaper").c_str());
}

TEST_F(AddonLaunchTest, StartsThatCannotHappenChangeNothing) {
    InstallEstimator();
    AddonDescriptor* descriptor = FindAddonDescriptor(kEstimator);
    ASSERT_NE(nullptr, descriptor);

    // A program that will not start: the add-on's message, and nothing is pending. The add-on was
    // installed after the design window was made (it has no place in the design yet): it gets its
    // empty place and starts all the same.
    Document* doc = g_App.currentDocument;
    AddonDataBlock* place = FindAddonDataBlock(doc->addOnBlocks, kEstimator);
    ASSERT_NE(nullptr, place);
    RemoveAddonDataBlock(&doc->addOnBlocks, place);
    char* program = descriptor->programPath;
    char missing[MAX_PATH];
    snprintf(missing, sizeof missing, "%s\\PlugIns\\Estimator\\Missing.exe", programFolder_);
    descriptor->programPath = missing;
    g_App.addonRecentred = 1; // a centring left over from an earlier start
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        EXPECT_EQ(0, LaunchAddon(descriptor));
        ASSERT_EQ(1u, boxes.Shown().size());
        EXPECT_EQ("Quarn Estimator Cannot Open", boxes.Shown()[0].caption);
        EXPECT_NE(std::string::npos, boxes.Shown()[0].text.find("Quarn Estimator\n\nPlease make sure"));
    }
    place = FindAddonDataBlock(doc->addOnBlocks, kEstimator);
    ASSERT_NE(nullptr, place);
    EXPECT_EQ(0, place->size);
    EXPECT_EQ(0, g_App.launchedAddonId);
    EXPECT_EQ(0, g_App.addonRecentred) << "no later return is moved by it";
    descriptor->programPath = program;

    // While an add-on holds the design, a second start only asks to close it.
    g_App.openAddonId = 117;
    {
        MessageBoxScript boxes;
        boxes.Answer(IDNO);
        EXPECT_EQ(0, LaunchAddon(descriptor));
        EXPECT_EQ(1u, boxes.Shown().size());
    }
    EXPECT_EQ(117, g_App.openAddonId);
    g_App.openAddonId = 0;
    FreeAddonEntry(descriptor);
}

} // namespace
