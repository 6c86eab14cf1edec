// Add-ons started from the running program: the estimator, installed in a program folder of its
// own, priced the open house and handed its costs back into the design; and the starts that are
// refused or fail.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/records/addon_lists.h"
#include "core/records/document.h"
#include "design_run_test.h"
#include "example_designs/example_designs.h"
#include "exchange/addon_descriptors.h"
#include "exchange/addon_launch.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "support/test_windows.h"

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
    DWORD estimator = 0;
    HWND options = nullptr;
    ASSERT_TRUE(PumpUntil([&] {
        options = FindProcessWindow(&estimator, "#32770", "Setup Options");
        return options != nullptr;
    })) << "no Setup Options";
    process_ = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_INFORMATION, FALSE, estimator);
    ASSERT_NE(nullptr, process_);
    ASSERT_TRUE(PumpUntil([] { return g_App.openAddonId == kEstimator; })) << "no open notice";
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

TEST_F(AddonLaunchTest, StartsThatCannotHappenChangeNothing) {
    InstallEstimator();
    AddonDescriptor* descriptor = FindAddonDescriptor(kEstimator);
    ASSERT_NE(nullptr, descriptor);

    // An add-on installed after the design window was made has no place in the design yet.
    Document* doc = g_App.currentDocument;
    AddonDataBlock* place = FindAddonDataBlock(doc->addOnBlocks, kEstimator);
    ASSERT_NE(nullptr, place);
    RemoveAddonDataBlock(&doc->addOnBlocks, place);
    EXPECT_EQ(0, LaunchAddon(descriptor));
    EXPECT_EQ(0, g_App.launchedAddonId);
    SetAddonDataBlock(nullptr, 0, kEstimator);

    // A program that will not start: the add-on's message, and nothing is pending.
    char* program = descriptor->programPath;
    char missing[MAX_PATH];
    snprintf(missing, sizeof missing, "%s\\PlugIns\\Estimator\\Missing.exe", programFolder_);
    descriptor->programPath = missing;
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        EXPECT_EQ(0, LaunchAddon(descriptor));
        ASSERT_EQ(1u, boxes.Shown().size());
        EXPECT_EQ("Quarn Estimator Cannot Open", boxes.Shown()[0].caption);
        EXPECT_NE(std::string::npos, boxes.Shown()[0].text.find("Quarn Estimator\n\nPlease make sure"));
    }
    EXPECT_EQ(0, g_App.launchedAddonId);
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
