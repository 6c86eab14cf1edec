// The batch conversion of object files in the running workshop: Shift with "Save to Object
// Library..." on trees of object files of the test's own, the folder browser, the options dialog
// and the message boxes answered by scripts; the files, the side files and the log read back.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/app/app_state.h"
#include "core/win32/message_box.h"
#include "support/dialog_script.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "support/test_windows.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/library/batch_conversion.h"
#include "workshop/model/document.h"
#include "workshop/output/object_previews.h"
#include "object_file_builder.h"
#include "workshop_run_fixture.h"

using namespace workshop;

namespace workshop_test {

namespace {

// The folders the browser gives, in order; an empty one (or none left) is a Cancel.
std::vector<std::string> g_browsed;
// Titles in call order. AnswerBrowser adds one for a cancelled call too, so the size tells how
// often the command opened the browser.
std::vector<std::string> g_browserTitles;

// Stands in for the folder browser. The title is recorded first, then the front of g_browsed
// decides: a path is copied out and removed, an empty entry is removed and cancels, and an empty
// list cancels. With {tree, ""} the first call gives the tree, the second cancels, and so does a
// third.
bool AnswerBrowser(HWND, const char* title, char* path) {
    g_browserTitles.push_back(title);
    if (g_browsed.empty() || g_browsed.front().empty()) {
        // An empty entry is used up by its own Cancel, so an entry behind it would answer the next
        // call. When the list has run out there is nothing to erase, and erasing at begin() of an
        // empty vector would be undefined.
        if (!g_browsed.empty()) {
            g_browsed.erase(g_browsed.begin());
        }
        return false;
    }
    // Copies at most MAX_PATH - 1 characters and the terminator, so the caller's buffer must hold
    // MAX_PATH.
    lstrcpynA(path, g_browsed.front().c_str(), MAX_PATH);
    g_browsed.erase(g_browsed.begin());
    return true;
}

// True for a folder as well as for a file. A path whose attributes cannot be read counts as
// absent.
bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The width of a bitmap file (0 when it is none).
int32_t BitmapWidth(const std::string& path) {
    const std::string bytes = ReadFileBytes(path);
    // 26 bytes reach to the end of the height field: a file header of 14, the info header's size
    // field of 4, then width and height of 4 each. Anything shorter is no bitmap here.
    if (bytes.size() < 26 || bytes.compare(0, 2, "BM") != 0) {
        return 0;
    }
    int32_t width = 0;
    // The width lies at 14 + 4 = 18. It is copied out because the address inside the string need
    // not be aligned for an int32_t.
    memcpy(&width, bytes.data() + 18, sizeof width);
    return width;
}

// Reads one key of an information file. The default "Done" comes back for a missing key or file,
// so an expected "" proves that the key is there with an empty value.
std::string InfoValue(const std::string& path, const char* section, const char* key) {
    char value[256] = "";
    GetPrivateProfileStringA(section, key, "Done", value, sizeof value, path.c_str());
    return value;
}

// Shift held for the thread, as the frame's command reads it.
class ShiftHeld {
  public:
    // Keeps the whole key table of the thread and sets the high bit for Shift, the bit that
    // GetKeyState reports as "down". GetAsyncKeyState does not read this table, so code asking
    // that function would not see the key.
    ShiftHeld() {
        GetKeyboardState(kept_);
        BYTE state[256];
        memcpy(state, kept_, sizeof state);
        state[VK_SHIFT] = 0x80;
        SetKeyboardState(state);
    }
    // Puts the whole table back and not just Shift, so other key changes made during the scope are
    // undone as well.
    ~ShiftHeld() { SetKeyboardState(kept_); }
    // A copy would write the kept table a second time at the end of its own life, so there is
    // none.
    ShiftHeld(const ShiftHeld&) = delete;
    ShiftHeld& operator=(const ShiftHeld&) = delete;

  private:
    BYTE kept_[256];
};

// Gives each test a folder tree of its own, which is also the program folder, and the scripted
// browser. Run drives the command through its boxes and dialog; the tests then read back the
// files, the side files and the log. The globals changed here outlive a test, so SetUp keeps them
// and TearDown puts them back or resets them.
class BatchConversionTest : public WorkshopRunTest {
  protected:
    void SetUp() override {
        tree_ = MakeTempFolder("batch_tree");
        keptProgram_ = g_App.programFolder;
        // A heap copy, because TearDown releases this pointer with free. The earlier pointer is
        // kept untouched and goes back afterwards.
        g_App.programFolder = _strdup(tree_.c_str());
        keptShot_ = g_PreviewShot;
        g_browsed.clear();
        g_browserTitles.clear();
        SetBatchFolderBrowser(AnswerBrowser);
        // The base set-up comes last, so the workshop starts with the program folder and the
        // browser script already in place.
        WorkshopRunTest::SetUp();
    }
    void TearDown() override {
        // The reverse order of SetUp: the workshop ends first, while its program folder and the
        // tree still exist, and the tree goes last.
        WorkshopRunTest::TearDown();
        SetBatchFolderBrowser(nullptr);
        g_PreviewShot = keptShot_;
        // The options remember the version chosen in the last dialog. The defaults keep one test's
        // choice out of the next test's dialog.
        g_BatchOptions = BatchOptions();
        free(g_App.programFolder);
        g_App.programFolder = keptProgram_;
        RemoveFolderTree(tree_);
    }

    // A 10004 object file of one square at `path` (a folder made for it when missing).
    void WriteObject(const std::string& relative, const std::string& texture = "") {
        const size_t slash = relative.find_last_of('\\');
        if (slash != std::string::npos) {
            std::string folder = tree_;
            // Makes one folder level per round, as CreateDirectoryA does not create missing
            // parents. For "Tables\Round\Bistro.QOB" the last backslash is at 12: the first round
            // finds 6 and makes Tables, the second finds 12 and makes Tables\Round, then at is 13
            // and the loop ends. A folder that exists already just makes the call fail, which does
            // not matter here.
            for (size_t at = 0; at <= slash;) {
                const size_t next = relative.find('\\', at);
                folder = tree_ + "\\" + relative.substr(0, next);
                CreateDirectoryA(folder.c_str(), nullptr);
                at = next + 1;
            }
        }
        BuiltShape square = Square(0, 0, 24);
        if (!texture.empty()) {
            // The square names its texture and takes -1 as its material number. The delete test
            // counts such an object as one with a custom material.
            square.material = -1;
            square.texture = texture;
        }
        // A failed ASSERT here leaves this helper but not the calling test, which is marked failed
        // and goes on.
        ASSERT_TRUE(WriteFileBytes(tree_ + "\\" + relative, SimpleFile(10004, {square})));
    }

    // The tree of the conversion tests: objects at three depths, an empty folder, and files that
    // are no object files.
    void WriteTree() {
        WriteObject("Chair.QOB");
        // The lower-case extension must count as an object too; the conversion test expects four
        // in this tree.
        WriteObject("lamp.qob");
        WriteObject("Tables\\Desk.QOB");
        WriteObject("Tables\\Round\\Bistro.QOB");
        CreateDirectoryA((tree_ + "\\Empty").c_str(), nullptr);
        WriteFileBytes(tree_ + "\\readme.txt", "no object");
        // The name contains ".QOB" but does not end in it, so the walk must pass it over.
        WriteFileBytes(tree_ + "\\Tables\\Desk.QOB.bak", "no object");
    }

    // Shift with 5450 on `folder`: the design closed (No to saving it), the options dialog answered
    // with the buttons `checked` and `press`, every other box with OK. The boxes shown.
    std::vector<ShownMessageBox> Run(const std::string& folder, std::vector<int> checked, int press = IDOK) {
        // The second entry cancels the browser should the command come back to it, so the command
        // can end.
        g_browsed = {folder, ""};
        MessageBoxScript boxes;
        // Answers go by order: the first box is the question about saving the open design, and No
        // lets the command go on. The later boxes are messages and get OK.
        boxes.Answer(IDNO);
        boxes.AnswerAllWith(IDOK);
        DialogScript script;
        script.Fill({}, std::move(checked), press);
        {
            // Shift must be down when the command runs, since that turns the library save into the
            // batch conversion. The inner scope lets it go again before the results are collected.
            ShiftHeld shift;
            Command(IDM_WS_SAVE_TO_LIBRARY);
        }
        opened_ = script.Opened();
        return boxes.Shown();
    }

    // The log lies in the workshop's data folder and not in the converted tree.
    std::string LogText() const {
        return ReadFileBytes(std::string(g_Workshop.WorkshopDataFolder) + "\\BatchConvertLog.txt");
    }

    std::string tree_;
    // What the dialog script saw opened during the last Run, kept because the script itself ends
    // with that call.
    std::vector<std::string> opened_;
    char* keptProgram_ = nullptr;
    PreviewShotOptions keptShot_;
};

} // namespace

// Asks for previews (100) and a rewrite (300) to version 10002 (122). The expected log is put
// together from the list that ListObjectFiles gave before the run, so the comparison checks the
// order of the objects as well as the lines.
TEST_F(BatchConversionTest, ConvertingATreeTo10002WithPreviewsRewritesEveryObjectAndLogsItInWalkOrder) {
    WriteTree();
    std::vector<std::string> walk;
    // Listed before the command runs. The side files written later do not end in QOB and would not
    // change the list.
    ListObjectFiles(tree_, &walk);
    ASSERT_EQ(walk.size(), 4u);

    const std::vector<ShownMessageBox> boxes = Run(tree_, {100, 300, 122, 111});

    EXPECT_EQ(g_browserTitles,
              std::vector<std::string>{"Choose a folder from below containing object files for the batch convert."});
    EXPECT_EQ(opened_, std::vector<std::string>{"Batch Conversion Options"});
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Save changes to existing design?");
    EXPECT_EQ(boxes[1].text, "4 Vextor objects converted.");
    EXPECT_EQ(boxes[1].caption, "Quarn 3D Vextor");
    std::string expected;
    for (const std::string& path : walk) {
        EXPECT_EQ(ObjectFileVersion(path), 10002) << path;
        EXPECT_EQ(BitmapWidth(SideFilePath(path.c_str(), ".qpv")), 128) << path;
        EXPECT_FALSE(Exists(SideFilePath(path.c_str(), ".qod"))) << "no information file was asked for";
        expected += "File Version Converted: " + path + "\r\nPreview Created For: " + path + "\r\n\r\n";
    }
    EXPECT_EQ(LogText(), expected);
    EXPECT_EQ(ReadFileBytes(tree_ + "\\readme.txt"), "no object");
    // The workshop is left with an empty design and undo on again.
    ASSERT_NE(CurrentDocument, nullptr);
    // Each layer is checked, so a shape of the last converted object left on any of them fails the
    // test.
    for (workshop::Layer* layer = CurrentDocument->FirstLayer; layer; layer = layer->next) {
        EXPECT_EQ(layer->firstShape, nullptr);
    }
    EXPECT_EQ(g_App.undoDisabled, 0);
    EXPECT_EQ(g_BatchOptions.targetVersion, 10002) << "the version is kept for the next dialog";
}

// Runs one row per combination of actions and compares the rewriting, the preview, the information
// file, the log and the closing message. The first row asks for a rewrite that keeps the version:
// nothing is written, so it counts 0 objects and logs nothing.
TEST_F(BatchConversionTest, EachActionWritesOnlyWhatItNames) {
    struct Case {
        const char* name;
        std::vector<int> checked;
        bool rewritten;          // the object file is written again (as 10002)
        int32_t previewWidth;    // 0: no preview
        bool info;
        const char* logLines;    // the labels logged for each object, "|" between them
        const char* message;
    };
    const Case cases[] = {
        {"same version, no profile", {300, 124}, false, 0, false, "", "0 Vextor objects converted."},
        {"information only", {200}, false, 0, true, "Info File Created For: ", "2 Vextor objects converted."},
        {"small preview looking up", {100, 102}, false, 50, false, "Preview Created For: ",
         "2 Vextor objects converted."},
        {"everything", {100, 200, 300, 122, 111}, true, 128, true,
         "File Version Converted: |Preview Created For: |Info File Created For: ", "2 Vextor objects converted."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh tree for each row; otherwise a preview or information file from an earlier row
        // would be taken for one written by this row.
        RemoveFolderTree(tree_);
        CreateDirectoryA(tree_.c_str(), nullptr);
        WriteObject("Stool.QOB");
        WriteObject("Benches\\Garden Bench.QOB");
        const std::string original = ReadFileBytes(tree_ + "\\Stool.QOB");
        std::vector<std::string> walk;
        ListObjectFiles(tree_, &walk);

        // The preview size as the last dialog left it.
        g_PreviewShot.smallPreview = c.previewWidth == 50;
        const std::vector<ShownMessageBox> boxes = Run(tree_, c.checked);

        // Checked before back() is used, which needs at least one box. The last box is the one
        // with the count.
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().text, c.message);
        std::string expected;
        for (const std::string& path : walk) {
            if (c.rewritten) {
                EXPECT_EQ(ObjectFileVersion(path), 10002);
            } else if (path == tree_ + "\\Stool.QOB") {
                EXPECT_EQ(ReadFileBytes(path), original) << "left as it was";
            }
            EXPECT_EQ(BitmapWidth(SideFilePath(path.c_str(), ".qpv")), c.previewWidth);
            const std::string info = SideFilePath(path.c_str(), ".qod");
            EXPECT_EQ(Exists(info), c.info);
            if (c.info) {
                // The file name without folder and extension. The 5 stands for the backslash and
                // the four characters of ".QOB": for "\Stool.QOB", 10 characters from the
                // backslash on, 10 - 5 leaves the 5 of "Stool".
                const std::string base = path.substr(path.rfind('\\') + 1, path.size() - path.rfind('\\') - 5);
                EXPECT_EQ(InfoValue(info, "Description", "ObjectName"), base);
                EXPECT_EQ(InfoValue(info, "Description", "ObjectDescription"), base);
                EXPECT_EQ(InfoValue(info, "Custom", "Option"), "1");
            }
            std::string labels = c.logLines;
            // Without labels the object adds nothing, not even the blank line that closes its
            // block. The loop below would otherwise add the bare path once.
            if (!labels.empty()) {
                // Takes the labels one by one between the bars. At the last one find gives npos:
                // the rest of the string is taken and at becomes npos, which ends the loop.
                for (size_t at = 0; at != std::string::npos;) {
                    const size_t bar = labels.find('|', at);
                    expected += labels.substr(at, bar == std::string::npos ? std::string::npos : bar - at) + path + "\r\n";
                    at = bar == std::string::npos ? bar : bar + 1;
                }
                expected += "\r\n";
            }
        }
        // Compared with this row's lines alone, so each run must start the log anew and not append
        // to the one before.
        EXPECT_EQ(LogText(), expected);
    }
}

// Three objects with a full, a partial and no information file. Each field is kept or filled in by
// itself: the stool keeps the name "Bar Stool", while its missing description becomes the file's
// base name "Stool" and not the kept name.
TEST_F(BatchConversionTest, ANewInformationFileKeepsTheNameDescriptionAndKeywordsTheObjectHad) {
    WriteObject("Chair.QOB");
    WriteObject("Stool.QOB");
    WriteObject("Table.QOB");
    // As the library save wrote them; the stool's file names it only; the table has none. The last
    // library save's keywords are no object's.
    const std::string chair = tree_ + "\\Chair.qod";
    ASSERT_TRUE(WriteFileBytes(chair, "[Description]\r\nObjectName=Kitchen Chair\r\nObjectDescription=Oak, "
                                      "four legs\r\nKeywords=seat oak\r\n[Custom]\r\nOption=1\r\n"));
    const std::string stool = tree_ + "\\Stool.qod";
    ASSERT_TRUE(WriteFileBytes(stool, "[Description]\r\nObjectName=Bar Stool\r\n"));
    strcpy(g_PreviewKeywords, "last save");

    const std::vector<ShownMessageBox> boxes = Run(tree_, {200});
    // Cleared before the first ASSERT, which could leave the test early with the global text still
    // set for the tests that follow.
    g_PreviewKeywords[0] = '\0';

    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, "3 Vextor objects converted.");
    const struct {
        std::string info;
        const char* name;
        const char* description;
        const char* keywords;
    } expected[] = {{chair, "Kitchen Chair", "Oak, four legs", "seat oak"},
                    {stool, "Bar Stool", "Stool", ""},
                    {tree_ + "\\Table.qod", "Table", "Table", ""}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.info);
        EXPECT_EQ(InfoValue(e.info, "Description", "ObjectName"), e.name);
        EXPECT_EQ(InfoValue(e.info, "Description", "ObjectDescription"), e.description);
        // For the stool and the table this expects an empty value. InfoValue would return "Done"
        // for a missing key, so the Keywords line must have been written.
        EXPECT_EQ(InfoValue(e.info, "Description", "Keywords"), e.keywords);
        EXPECT_EQ(InfoValue(e.info, "Custom", "Option"), "1");
    }
}

// Each object loses at most one of its two actions: the bench gets both, the locked file just its
// preview, the shelf just its rewrite. An action that worked is logged even when the other failed,
// but an object counts as done when both were written, hence 3 tried and 1 done.
TEST_F(BatchConversionTest, OnlyObjectsWhoseEveryAskedFileWasWrittenAreCountedAndLogged) {
    WriteObject("Bench.QOB");
    WriteObject("Locked.QOB");
    WriteObject("Shelf.QOB");
    const std::string locked = tree_ + "\\Locked.QOB";
    const std::string original = ReadFileBytes(locked);
    // Held open for reading by another program: it reads, but nothing may replace it.
    HANDLE holder = CreateFileA(locked.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    // The handle shares reading alone, so opening the file for writing, or deleting or replacing
    // it, fails while the handle is open. Without the handle the object would be converted and the
    // test would prove nothing.
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    // A folder where the shelf's preview would go: the picture cannot be written.
    ASSERT_TRUE(CreateDirectoryA((tree_ + "\\Shelf.qpv").c_str(), nullptr));

    const std::vector<ShownMessageBox> boxes = Run(tree_, {100, 300, 122, 111});
    // Closed before any check can leave the test, so that TearDown can remove the tree.
    CloseHandle(holder);

    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, "One or more Vextor objects could not be converted.");
    EXPECT_EQ(g_BatchRun.filesTried, 3);
    EXPECT_EQ(g_BatchRun.filesDone, 1) << "the bench alone was written whole";
    EXPECT_EQ(ReadFileBytes(locked), original);
    const std::string bench = tree_ + "\\Bench.QOB";
    const std::string shelf = tree_ + "\\Shelf.QOB";
    EXPECT_EQ(LogText(), "File Version Converted: " + bench + "\r\nPreview Created For: " + bench + "\r\n\r\n" +
                             "Preview Created For: " + locked + "\r\n\r\n" + "File Version Converted: " + shelf +
                             "\r\n\r\n");
}

// A broken file in the Shelf folder brings up an error box, and an Escape press waits behind it.
// The rest of that folder must stay at 10004, while the files reached before it and the folder
// above become 10000.
TEST_F(BatchConversionTest, AFileThatCannotBeReadIsReportedAndEscapeEndsOnlyTheFolderBeingWalked) {
    WriteObject("Top.QOB");
    WriteObject("Shelf\\Left.QOB");
    WriteObject("Shelf\\Right.QOB");
    WriteObject("Shelf\\Middle.QOB");
    const std::string broken = tree_ + "\\Shelf\\Broken.QOB";
    ASSERT_TRUE(WriteFileBytes(broken, "not an object file"));
    std::vector<std::string> converted;
    // The files expected to be converted when the walk of the broken file's folder stops at that
    // file. Listing them with the same walk avoids assuming an order of names.
    ListObjectFiles(tree_, &converted, broken);

    // The box about the broken file comes with an Escape press behind it.
    static std::vector<ShownMessageBox> shown;
    // The list is static so that the hook can use it without a capture; it would keep the boxes of
    // an earlier run of this test in the same process.
    shown.clear();
    // A hook of its own in place of MessageBoxScript, because this one must also post a key while
    // the error box is being answered.
    const MessageBoxHook previous = SetMessageBoxHook([](HWND, const char* text, const char* caption, UINT type) {
        shown.push_back({text, caption, type});
        if (strcmp(text, "Error opening file!") == 0) {
            // With no window the message goes to the queue of the calling thread. It is posted and
            // not sent, so it waits there until the command looks for input after the box.
            PostMessageA(nullptr, WM_KEYDOWN, VK_ESCAPE, 0);
        }
        // The box is already in the list at this point, so a size of 1 means the first one, the
        // question about saving, which gets No.
        return shown.size() == 1 ? IDNO : IDOK;
    });
    g_browsed = {tree_};
    DialogScript script;
    script.Fill({}, {300, 120});
    {
        ShiftHeld shift;
        Command(IDM_WS_SAVE_TO_LIBRARY);
    }
    SetMessageBoxHook(previous);

    std::vector<std::string> texts;
    for (const ShownMessageBox& box : shown) {
        texts.push_back(box.text);
    }
    // The reader's own message about the file comes first.
    const size_t error = std::find(texts.begin(), texts.end(), "Error opening file!") - texts.begin();
    // When the text is not found, the index equals the size. The test stops here then, before
    // shown is indexed past its end.
    ASSERT_LT(error, texts.size());
    EXPECT_EQ(shown[error].caption, broken);
    EXPECT_TRUE(shown[error].type & MB_ICONWARNING);
    EXPECT_EQ(texts.back(), "One or more Vextor objects could not be converted.");
    std::vector<std::string> all;
    ListObjectFiles(tree_, &all);
    for (const std::string& path : all) {
        if (path == broken) {
            continue;
        }
        // The other files of the tree fall in two groups: reached ones carry the new version, the
        // rest must still have the one WriteObject gave them.
        const bool reached = std::find(converted.begin(), converted.end(), path) != converted.end();
        EXPECT_EQ(ObjectFileVersion(path), reached ? 10000 : 10004) << path;
    }
    EXPECT_EQ(ObjectFileVersion(tree_ + "\\Top.QOB"), 10000) << "the folder above goes on after the Escape";
}

// Button 99 ends the dialog as a delete, although the preview and information actions are checked.
// The two textured objects go together with their side files, one of them in a subfolder, and the
// plain one keeps its three files.
TEST_F(BatchConversionTest, TheDeleteButtonRemovesOnlyObjectsWithCustomMaterialsAndTheirSideFiles) {
    WriteObject("Plain.QOB");
    WriteObject("Painted.QOB", "Oak Burl");
    WriteObject("Deep\\Tiled.QOB", "Slate Tile");
    for (const char* stem : {"Plain", "Painted", "Deep\\Tiled"}) {
        // The extension is in capitals here, while the converter's side files use small letters.
        // Windows compares file names without regard to case, so both name the same file.
        WriteFileBytes(tree_ + "\\" + stem + ".QPV", "preview");
        WriteFileBytes(tree_ + "\\" + stem + ".QOD", "[Description]\r\n");
    }

    const std::vector<ShownMessageBox> boxes = Run(tree_, {100, 200}, 99);

    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, "2 Vextor objects deleted.");
    for (const char* extension : {".QOB", ".QPV", ".QOD"}) {
        EXPECT_TRUE(Exists(tree_ + "\\Plain" + extension)) << extension;
        EXPECT_FALSE(Exists(tree_ + "\\Painted" + extension)) << extension;
        EXPECT_FALSE(Exists(tree_ + "\\Deep\\Tiled" + extension)) << extension;
    }
    // A preview action that had run would have replaced this text with a picture.
    EXPECT_EQ(ReadFileBytes(tree_ + "\\Plain.QPV"), "preview") << "the checked actions were dropped";
    EXPECT_EQ(LogText(), "");
}

// Three ways in which the command ends without converting: no objects in the folder, Cancel in the
// options dialog, and Cancel at the question about the open design.
TEST_F(BatchConversionTest, AFolderWithoutObjectsBringsTheBrowserBackAndCancelEndsTheCommand) {
    WriteFileBytes(tree_ + "\\notes.txt", "text");
    CreateDirectoryA((tree_ + "\\Sub").c_str(), nullptr);
    // The whole name is "QOB", with nothing in front of it, so it must not count as an object.
    WriteFileBytes(tree_ + "\\Sub\\QOB", "three letters only");
    {
        // Browser, message, browser again (cancelled): no dialog, no log.
        MessageBoxScript boxes;
        boxes.Answer(IDNO);
        boxes.AnswerAllWith(IDOK);
        g_browsed = {tree_, ""};
        {
            ShiftHeld shift;
            Command(IDM_WS_SAVE_TO_LIBRARY);
        }
        EXPECT_EQ(g_browserTitles.size(), 2u);
        // The exact count is needed before the second box is read: the question about saving comes
        // first, then the message about the folder.
        ASSERT_EQ(boxes.Shown().size(), 2u);
        EXPECT_EQ(boxes.Shown()[1].text, "No Vextor object files (.QOB) were found in this directory.");
        EXPECT_FALSE(Exists(std::string(g_Workshop.WorkshopDataFolder) + "\\BatchConvertLog.txt"));
    }
    WriteObject("Sub\\Found.QOB");
    {
        // Cancel in the options dialog: nothing converted.
        const std::string before = ReadFileBytes(tree_ + "\\Sub\\Found.QOB");
        // Opens a design again, so that the command has one to ask about and the No that Run gives
        // to the first box meets that question.
        Command(IDM_WS_NEW);
        const std::vector<ShownMessageBox> boxes = Run(tree_, {300, 120}, IDCANCEL);
        // The dialog did open, so it was its Cancel that stopped the conversion and not an earlier
        // step.
        EXPECT_EQ(opened_.size(), 1u);
        EXPECT_EQ(boxes.size(), 1u) << "only the question about the closed design";
        EXPECT_EQ(ReadFileBytes(tree_ + "\\Sub\\Found.QOB"), before);
    }
    {
        // A design the user keeps open (Cancel to saving it) ends the command before the browser.
        Command(IDM_WS_NEW);
        MessageBoxScript boxes;
        boxes.Answer(IDCANCEL);
        // SetUp clears the titles once per test, so those of the two blocks above must go before
        // "no browser" can be checked.
        g_browserTitles.clear();
        ShiftHeld shift;
        Command(IDM_WS_SAVE_TO_LIBRARY);
        EXPECT_TRUE(g_browserTitles.empty());
        EXPECT_NE(CurrentDocument, nullptr);
    }
}

// Runs without the fixture, so it keeps and restores the globals it changes by itself. The names
// show the rule: the last three letters are compared without regard to case and need no dot
// ("ABQOB" passes), but "QOB" and ".QOB" are too short.
TEST(BatchConversionParts, ObjectFileNamesAndTheDialogsLayout) {
    const struct {
        const char* name;
        bool object;
    } names[] = {{"Chair.QOB", true}, {"chair.qob", true}, {"A.QoB", true}, {"ABQOB", true},
                 {"QOB", false},      {".QOB", false},     {"Chair.QOD", false}, {"Chair.QOB.bak", false}};
    for (const auto& n : names) {
        EXPECT_EQ(IsObjectFileName(n.name), n.object) << n.name;
    }

    // The dialog: every control inside it, no two controls over each other unless one is the
    // group box around the other, the dependent controls enabled with their action.
    HINSTANCE instance = GetModuleHandleA(nullptr);
    const HINSTANCE keptInstance = g_App.programInstance;
    const HINSTANCE keptResources = g_App.resourceModule;
    g_App.programInstance = instance;
    g_App.resourceModule = instance;
    // Starts from the defaults with a version other than 10002, the one the conversion tests
    // choose, so the check of button 121 below shows that the dialog reads the remembered value.
    g_BatchOptions = BatchOptions();
    g_BatchOptions.targetVersion = 10001;
    // Modeless, so the call returns with the dialog already initialised and the test can look at
    // its controls without a message loop. The template must be among the resources of the test
    // program itself.
    HWND dialog = CreateDialogParamA(instance, "BATCH_CONVERT", nullptr, BatchOptionsDlgProc, 0);
    ASSERT_NE(dialog, nullptr);
    RECT client;
    GetClientRect(dialog, &client);
    std::vector<std::pair<HWND, RECT>> controls;
    // Goes through the direct children, group boxes included, from the top of the z-order down.
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT r;
        GetWindowRect(child, &r);
        // A RECT is two points in a row, hence the 2. The rectangle changes from screen to client
        // coordinates of the dialog and can then be compared with client.
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.right && r.bottom <= client.bottom)
            << GetDlgCtrlID(child);
        controls.push_back({child, r});
    }
    // The button type is a value in the low bits of the style and not a single flag, so it is
    // masked out and compared as a whole.
    auto isGroup = [](HWND w) { return (GetWindowLongA(w, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX; };
    auto inside = [](const RECT& in, const RECT& out) {
        return in.left >= out.left && in.top >= out.top && in.right <= out.right && in.bottom <= out.bottom;
    };
    // Starting j at i + 1 looks at each pair once and never at a control with itself.
    for (size_t i = 0; i < controls.size(); i++) {
        for (size_t j = i + 1; j < controls.size(); j++) {
            RECT overlap;
            const RECT& a = controls[i].second;
            const RECT& b = controls[j].second;
            // Rectangles that merely touch do not intersect: one ending at x = 50 and one starting
            // at 50 share no pixel, because the right and bottom edges lie outside.
            if (!IntersectRect(&overlap, &a, &b)) {
                continue;
            }
            // Either of the two may be the group box, as the order of the children does not tell.
            // The other must lie wholly inside it; one that crosses the frame fails.
            const bool nested = (isGroup(controls[i].first) && inside(b, a)) ||
                                (isGroup(controls[j].first) && inside(a, b));
            EXPECT_TRUE(nested) << GetDlgCtrlID(controls[i].first) << " over " << GetDlgCtrlID(controls[j].first);
        }
    }
    EXPECT_EQ(IsDlgButtonChecked(dialog, 121), BST_CHECKED) << "the remembered version";
    EXPECT_EQ(IsDlgButtonChecked(dialog, 111), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 103), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 106), BST_CHECKED);
    const int previewControls[] = {101, 102, 103, 104, 105, 106, 107, 110, 111};
    const int objectControls[] = {112, 119, 120, 121, 122, 123, 124};
    // No action is checked yet, so the controls that belong to the preview must be disabled.
    for (int id : previewControls) {
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, id))) << id;
    }
    CheckDlgButton(dialog, 100, BST_CHECKED);
    // CheckDlgButton changes the mark without telling the dialog. The click is therefore sent by
    // hand, and SendMessageA returns after the dialog procedure has handled it.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(100, BN_CLICKED), 0);
    for (int id : previewControls) {
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, id))) << id;
    }
    // Checking the preview action must not enable the controls of the rewrite: each group follows
    // its own check box.
    for (int id : objectControls) {
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, id))) << id;
    }
    CheckDlgButton(dialog, 300, BST_CHECKED);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(300, BN_CLICKED), 0);
    for (int id : objectControls) {
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, id))) << id;
    }
    // A modeless dialog is ended with DestroyWindow; EndDialog is for modal ones.
    DestroyWindow(dialog);
    g_BatchOptions = BatchOptions();
    g_App.programInstance = keptInstance;
    g_App.resourceModule = keptResources;
}

} // namespace workshop_test
