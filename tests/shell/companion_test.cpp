// The workshop, cabinet designer and video player started from the real frame, and the object
// imports: what each writes and starts, what comes back into the design and what is stored.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/records/cabinet_record.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "design_run_test.h"
#include "io/byte_stream.h"
#include "io/cabinet_files.h"
#include "io/design_files.h"
#include "io/exchange_objects.h"
#include "plan/menus/workshop_launch.h"
#include "room_walls.h"
#include "shell/command_router.h"
#include "support/message_box_script.h"
#include "support/object_file_bytes.h"
#include "support/test_bytes.h"
#include "support/test_files.h"
#include "support/test_stream.h"
#include "support/test_windows.h"

namespace {

// Drives the running frame through its menu commands to start other programs and to import object
// files, then inspects the design, the files written and the message boxes shown. Tests work on
// floor_, the active layer taken in SetUp: they note how many objects it holds, run a command,
// then expect the newcomer at the end of its list. A workshop start returns at once with
// g_App.workshopOpen set, so a test must wait for the flag to drop before it looks for what came
// back. floor_ is a plain pointer into the current document and has to be taken again after a
// design is loaded.
class CompanionTest : public DesignRunTest {
  protected:
    // The base class and LeaveQuickStart come first, because the active layer is read from the
    // document they leave behind. A null layer fails fatally here, which keeps the test body from
    // running with a null floor_.
    void SetUp() override {
        DesignRunTest::SetUp();
        LeaveQuickStart();
        floor_ = g_App.currentDocument->activeLayer;
        ASSERT_NE(nullptr, floor_);
    }

    // Counts top-level objects only: a group counts as one, however many children it holds, so an
    // import that groups its objects adds exactly one.
    int Objects() const {
        int count = 0;
        for (PlanObject* obj = floor_->FirstObject; obj; obj = obj->Next) {
            count++;
        }
        return count;
    }

    // Finds the newest object by relying on additions going to the end of the list. Gives null on
    // an empty floor, so callers first assert that the count has grown.
    PlanObject* LastObject() const {
        PlanObject* last = floor_->FirstObject;
        while (last && last->Next) {
            last = last->Next;
        }
        return last;
    }

    // EXPECT is used because a fatal assertion cannot stand in a function that returns a value.
    // The path is returned even when the write failed.
    std::string Write(const char* name, const std::string& bytes) {
        const std::string path = folder_ + "\\" + name;
        EXPECT_TRUE(WriteFileBytes(path, bytes));
        return path;
    }

    // Lets the started program run until the frame has taken its return.
    bool WaitForWorkshopReturn() {
        // The unsigned subtraction stays right when the tick count wraps to zero during the wait,
        // so the limit is 60 seconds in any case.
        const DWORD start = GetTickCount();
        while (g_App.workshopOpen && GetTickCount() - start < 60000) {
            // Messages have to be pumped here: the frame shares this process, and a loop that only
            // slept would keep it from handling the return and clearing the flag.
            PumpMessagesUntilIdle(50, 250);
            Sleep(20);
        }
        // Answers from the flag and not from the time spent, so a return taken in the very last
        // pass still counts.
        return !g_App.workshopOpen;
    }

    Layer* floor_ = nullptr;
};

// The file the workshop is handed for no selection: the header, empty settings, the end tag and
// the trailer (marker, palettes, 72 colours).
TEST_F(CompanionTest, WorkshopStartsOnItsExchangeFileAndItsSquareComesBackAsAGroup) {
    AddKeyedWall(floor_, {{0, 0}, {240, 0}, {240, 240}, {0, 240}}, true);
    const std::string commandFile = TestProgramFolder() + "\\Vextor.CommandLine.txt";
    const std::string receivedFile = TestProgramFolder() + "\\Vextor.Received.TMP";
    // Both files are removed first, so whatever is read from them later was written by this run.
    DeleteFileA(commandFile.c_str());
    DeleteFileA(receivedFile.c_str());
    // Counted after the wall is added, so one more object later means the returned group alone.
    const int before = Objects();

    Command(IDM_START_WORKSHOP);
    ASSERT_EQ(1, g_App.workshopOpen) << "the stand-in workshop beside the tests started";
    // Nothing is selected, so the exchange file stands for no object of the design and no source
    // is remembered.
    EXPECT_EQ(nullptr, g_App.workshopSourceObject);
    ASSERT_TRUE(WaitForWorkshopReturn());

    EXPECT_EQ("\"" + TestProgramFolder() + "\\Vextor.EXE\" " + UserDataPath("Vextor.TMP") + "E 1500 C",
              ReadFileBytes(commandFile));
    const std::string received = ReadFileBytes(receivedFile);
    const std::string body = Be32(10004) + Be16(2) + Be32(0) + Be16(400) + std::string(1, 1);
    // The fixed beginning is compared byte for byte. Of the colours only the room is required: 72
    // of 6 bytes each, 432 bytes beyond the body.
    ASSERT_GE(received.size(), body.size() + 72 * 6);
    EXPECT_EQ(body, received.substr(0, body.size()));
    EXPECT_EQ("Insert Object", LastStepCaption());

    const std::string path = folder_ + "\\Walls.QRO";
    ASSERT_TRUE(SaveDesignFile(path.c_str()));
    ASSERT_TRUE(LoadDesignFile(path.c_str()));
    // The loaded design has its own layers, so the old pointer must not be used again. The count
    // taken before still fits, because the wall was saved along with the group.
    floor_ = g_App.currentDocument->activeLayer;
    ASSERT_EQ(before + 1, Objects());
    PlanObject* group = LastObject();
    ASSERT_EQ(ObjectKind::Group, group->Kind);
    PlanObject* square = group->FirstChild;
    ASSERT_NE(nullptr, square);
    EXPECT_EQ(nullptr, square->Next);
    EXPECT_EQ(ObjectKind::LibraryObject, square->Kind);
    ASSERT_EQ(4, square->PointCount);
    const PathPoint* first = square->FirstPoint;
    // The third corner lies opposite the first, so one difference in X and one in Y give both
    // sides of the square. The four points asserted above make the two steps along the list valid.
    const PathPoint* third = first->Next->Next;
    EXPECT_FLOAT_EQ(48.0f, third->X - first->X);
    EXPECT_FLOAT_EQ(48.0f, third->Y - first->Y);
}

// A library object turned 30 degrees, opened from its menu: a workshop already open asks first (No
// changes nothing); Yes selects the object alone and starts the workshop on it, the design keeping
// the object's turn.
TEST_F(CompanionTest, ObjectMenuOpensTheObjectInTheWorkshopAfterTheRestartQuestion) {
    AddKeyedWall(floor_, {{0, 0}, {240, 0}}, false);
    PlanObject* wall = floor_->FirstObject;
    PlanObject* box = CreatePlanObject(ObjectKind::LibraryObject, true, 1, nullptr, nullptr, 1.0f,
                                       kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, nullptr, floor_, nullptr);
    // A rectangle 48 wide and 24 deep, its corners listed once without repeating the first. The
    // second number goes in as the point's third coordinate and is read back below as Y; the
    // middle coordinate stays 0.
    const float corners[4][2] = {{100, 100}, {148, 100}, {148, 124}, {100, 124}};
    for (const auto& c : corners) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c[0], 0.0f, c[1], nullptr, nullptr, box), box);
    }
    // The turn is kept apart from the points, which stay unturned. It is set before the bounds are
    // worked out.
    box->Params[4] = 30.0f;
    UpdateObjectBoundsAll(box);
    AddObjectToLayer(box, floor_);
    // Wall and box are both selected, so the later launch can be seen to drop the wall and keep
    // the box.
    SetObjectSelected(wall, kSelectObjects, 0);
    SetObjectSelected(box, kSelectObjects, 0);
    const std::string commandFile = TestProgramFolder() + "\\Vextor.CommandLine.txt";
    DeleteFileA(commandFile.c_str());

    // Only the flag is set and no workshop runs; that is enough to bring up the restart question.
    g_App.workshopOpen = 1;
    {
        MessageBoxScript script;
        script.AnswerAllWith(IDNO);
        EXPECT_FALSE(LaunchWorkshopOnObject(box));
        ASSERT_EQ(1u, script.Shown().size());
        EXPECT_EQ("Restart 3D Vextor?", script.Shown()[0].caption);
    }
    // The command file was deleted above, so empty content means that no program wrote it again.
    EXPECT_EQ("", ReadFileBytes(commandFile)) << "nothing was started";
    EXPECT_TRUE(IsObjectSelected(wall)) << "the selection stays";
    // Cleared by hand, since no program is running whose return would do it. Left set, the
    // launches below would ask the question again.
    g_App.workshopOpen = 0;

    SetObjectSelected(box, kDeselectObjects, 0);
    EXPECT_FALSE(LaunchWorkshopOnObject(box)) << "only a selected object is sent";
    SetObjectSelected(box, kSelectObjects, 0);

    ASSERT_TRUE(LaunchWorkshopOnObject(box));
    EXPECT_EQ(1, g_App.workshopOpen);
    EXPECT_EQ(box, g_App.workshopSourceObject);
    EXPECT_FALSE(IsObjectSelected(wall));
    EXPECT_TRUE(IsObjectSelected(box));
    // The launch must leave the box as it was, both its 30 degree turn and its unturned corners.
    // This is checked before the wait, because what the workshop sends back can change the design.
    EXPECT_FLOAT_EQ(30.0f, box->Params[4]);
    const PathPoint* p = box->FirstPoint;
    for (const auto& c : corners) {
        ASSERT_NE(nullptr, p);
        EXPECT_NEAR(c[0], p->X, 0.01f);
        EXPECT_NEAR(c[1], p->Y, 0.01f);
        p = p->Next;
    }
    ASSERT_TRUE(WaitForWorkshopReturn());
    EXPECT_EQ("\"" + TestProgramFolder() + "\\Vextor.EXE\" " + UserDataPath("Vextor.TMP") + "E 1500 C",
              ReadFileBytes(commandFile));
}

TEST_F(CompanionTest, ProgramsThatCannotStartSayItAndLeaveNoState) {
    const std::string empty = folder_ + "\\NoPrograms";
    CreateDirectoryA(empty.c_str(), nullptr);
    char* programFolder = g_App.programFolder;
    // An existing but empty folder makes the starts fail for want of a program. The global only
    // borrows the string's buffer, so the string has to outlive the borrowing, and the old pointer
    // is put back below.
    g_App.programFolder = const_cast<char*>(empty.c_str());
    {
        MessageBoxScript script;
        script.AnswerAllWith(IDOK);
        Command(IDM_START_WORKSHOP);
        Command(IDM_START_CABINET_DESIGNER);
        Command(IDM_PLAY_TOOL_VIDEO, 0); // no tool: nothing at all
        Command(IDM_PLAY_TOOL_VIDEO, 7050);
        // Four commands but three boxes: the video command with tool 0 must add none, or the
        // captions would no longer line up with their indexes.
        ASSERT_EQ(3u, script.Shown().size());
        EXPECT_EQ("3D Vextor Cannot Open", script.Shown()[0].caption);
        EXPECT_EQ("Joinvell Cannot Open", script.Shown()[1].caption);
        EXPECT_EQ("Video Player Cannot Open", script.Shown()[2].caption);
    }
    g_App.programFolder = programFolder;
    EXPECT_EQ(0, g_App.workshopOpen);
    EXPECT_EQ(nullptr, g_App.workshopSourceObject);
    EXPECT_EQ(0, g_App.cabinetDesignerOpen);
    // The cabinet designer was given the design's formats before the start was tried.
    const std::string formats = UserDataPath("lzksupp.ini");
    // The default of -1 shows up as a mismatch if the key was never written.
    EXPECT_EQ(g_App.currentDocument->settings->ImperialFormat,
              (int16_t)GetPrivateProfileIntA("LZKSupport", "ImperialFormat", -1, formats.c_str()));

    // An exchange file that cannot be written starts nothing: a stale one would stand for the object.
    const std::string exchange = UserDataPath("Vextor.TMP");
    // A folder under the exchange file's name makes that file impossible to create. Any file of
    // that name must go first, or the folder itself could not be made. The real program folder is
    // back in place by now, so the exchange file is the only obstacle left.
    DeleteFileA(exchange.c_str());
    ASSERT_TRUE(CreateDirectoryA(exchange.c_str(), nullptr));
    const std::string commandFile = TestProgramFolder() + "\\Vextor.CommandLine.txt";
    DeleteFileA(commandFile.c_str());
    {
        MessageBoxScript script;
        script.AnswerAllWith(IDOK);
        Command(IDM_START_WORKSHOP);
        ASSERT_EQ(1u, script.Shown().size());
        EXPECT_EQ("3D Vextor Cannot Open", script.Shown()[0].caption);
    }
    // Removed again so that later workshop starts can write their exchange file under this name.
    RemoveDirectoryA(exchange.c_str());
    EXPECT_EQ(0, g_App.workshopOpen);
    EXPECT_EQ("", ReadFileBytes(commandFile)) << "the workshop was not started";
    MakeEdit();
    EXPECT_EQ("Wall Tool", LastStepCaption()) << "the design stays editable";
}

TEST_F(CompanionTest, ObjectFileImportsCentredGroupedAndSelected) {
    FileDialogScript dialogs;
    const int before = Objects();
    // Compared before and after a command to tell whether it stored an undo step; an equal count
    // means none.
    const int steps = g_App.currentDocument->redoCount;

    // Cancelling leaves nothing behind.
    dialogs.Cancel();
    Command(IDM_FILE_IMPORT_OBJECT_FILE);
    // The flag has to be cleared on each way out, so it is looked at after the cancel, after a
    // good import and after the failed read.
    EXPECT_EQ(0, g_App.importIntoActiveFloor);
    ASSERT_EQ(1u, dialogs.Dialogs().size());
    EXPECT_EQ("*.QOB;*.VXQ", dialogs.Dialogs()[0].initialName);
    EXPECT_EQ("Quarn 3D Object (*.QOB, *.VXQ)", dialogs.Dialogs()[0].filter);
    EXPECT_EQ(steps, g_App.currentDocument->redoCount);

    // A workshop object.
    dialogs.Choose(Write("Chair.QOB", SquareObjectFile(10004, 24.0f)));
    Command(IDM_FILE_IMPORT_OBJECT_FILE);
    EXPECT_EQ(0, g_App.importIntoActiveFloor);
    ASSERT_EQ(before + 1, Objects());
    PlanObject* group = LastObject();
    ASSERT_EQ(ObjectKind::Group, group->Kind) << "grouped even alone";
    EXPECT_EQ(ObjectKind::LibraryObject, group->FirstChild->Kind);
    EXPECT_TRUE(IsObjectSelected(group));
    const DesignSettings* s = g_App.currentDocument->settings;
    // The middle of the plan area is compared with the middle of the group's extents. A 24 unit
    // square centred on 100 spans 88 to 112, whose mean is 100 again; one unit of tolerance is
    // allowed.
    const float centreX = (s->BoundsMinX + s->BoundsMaxX) / 2.0f;
    const float centreY = (s->BoundsMinZ + s->BoundsMaxZ) / 2.0f;
    EXPECT_NEAR(centreX, (group->Extent3D[1] + group->Extent3D[4]) / 2.0f, 1.0f)
        << "centred in the plan area";
    EXPECT_NEAR(centreY, (group->Extent3D[2] + group->Extent3D[5]) / 2.0f, 1.0f);
    EXPECT_EQ("Import Object", LastStepCaption());

    // A custom object an add-on wrote: its group joins, grouped again.
    SetSelectionOnFloors(g_App.currentDocument->firstLayer, kDeselectObjects, 0);
    // This group is never added to the floor. It exists only to be written out as records, so the
    // import below raises the count by one and not by two.
    PlanObject* made =
        CreatePlanObject(ObjectKind::Group, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr,
                         nullptr, nullptr, nullptr, floor_, nullptr);
    made->Subkind = kSubkindImportedMesh;
    PlanObject* member =
        CreatePlanObject(ObjectKind::Polygon, 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr,
                         nullptr, nullptr, made, floor_, nullptr);
    // Gives the triangle (0, 0), (10, 5), (20, 0), as i % 2 is 1 only for the middle point.
    for (int i = 0; i < 3; i++) {
        AppendPathPoint(
            CreatePathPoint(1, 0, 0, nullptr, 10.0f * i, 0, 5.0f * (i % 2), nullptr, nullptr, member),
            member);
    }
    AppendObjectToList(&made->FirstChild, member);
    // What is written between the two capture calls ends up in the string. The capture is opened
    // with the same 12000 that the file's head carries below, so the two have to change together.
    BeginStreamCapture(12000);
    WriteExchangeObjectTree(made);
    const std::string records = TakeStreamCapture();
    FreePlanObject(made);
    dialogs.Choose(Write("Bench.vxq", Little32(133) + Little32(12000) + Little16(2) + records +
                                          Little16(500) + Little16(601)));
    Command(IDM_FILE_IMPORT_OBJECT_FILE);
    ASSERT_EQ(before + 2, Objects());
    EXPECT_EQ(ObjectKind::Group, LastObject()->Kind);
    EXPECT_TRUE(IsObjectSelected(LastObject()));
    EXPECT_EQ("Import Object", LastStepCaption());

    // A file that cannot be read says so and stores nothing.
    const int stepsNow = g_App.currentDocument->redoCount;
    // The first 60 bytes of a file that would otherwise import, so the read starts well and then
    // runs out of data.
    dialogs.Choose(Write("Broken.QOB", SquareObjectFile(10004, 24.0f).substr(0, 60)));
    MessageBoxScript script;
    script.AnswerAllWith(IDOK);
    // The router is called directly because its return value is what is tested here.
    EXPECT_FALSE(HandleFrameCommand(frame_, IDM_FILE_IMPORT_OBJECT_FILE, 0))
        << "the router reports the failed read";
    EXPECT_EQ(1u, script.Shown().size());
    EXPECT_EQ(0, g_App.importIntoActiveFloor);
    EXPECT_EQ(before + 2, Objects());
    EXPECT_EQ(stepsNow, g_App.currentDocument->redoCount);
}

// Builds a two-part cabinet by hand, saves it to a file, frees it and imports the file, so what is
// found afterwards can only come from the file.
TEST_F(CompanionTest, CabinetImportGroupsTheCabinetWithoutAnUndoStep) {
    // A cabinet of the design saved as a cabinet file, then taken out again.
    PlanObject* cabinet =
        CreatePlanObject(ObjectKind::Group, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr,
                         nullptr, nullptr, nullptr, floor_, nullptr);
    cabinet->Subkind = kSubkindCabinetGroup;
    auto* header = AllocRecordOf<CabinetHeader>("CabinetHeader");
    // The value set here is looked for again after the import, to show that the header travels
    // through the file with the group.
    header->TypeCode = 4000;
    cabinet->KindData = header;
    for (int i = 0; i < 2; i++) {
        PlanObject* part =
            CreatePlanObject(ObjectKind::Cabinet, 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                             nullptr, nullptr, nullptr, cabinet, floor_, nullptr);
        // For k from 0 to 3 the corners are (0, 0), (24, 0), (24, 24) and (0, 24), moved right by
        // 24 for the second part, which so spans 24 to 48 and touches the first.
        for (int k = 0; k < 4; k++) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, 24.0f * i + 24.0f * (k == 1 || k == 2), 0,
                                            24.0f * (k >= 2), nullptr, nullptr, part),
                            part);
        }
        AppendObjectToList(&cabinet->FirstChild, part);
    }
    AddObjectToLayer(cabinet, floor_);
    // The save below is given only a path, so the cabinet has to be on the floor and selected
    // before it is called.
    SetObjectSelected(cabinet, kSelectObjects, 0);
    const std::string path = folder_ + "\\Base.QJV";
    ASSERT_TRUE(SaveCabinetObjectFile(path.c_str()));
    FreePlanObject(cabinet);
    // Both counts are taken once the cabinet is gone, so building and freeing it does not enter
    // the comparison.
    const int before = Objects();
    const int steps = g_App.currentDocument->redoCount;

    FileDialogScript dialogs;
    dialogs.Choose(path);
    Command(IDM_IMPORT_CABINET_OBJECT);
    ASSERT_EQ(1u, dialogs.Dialogs().size());
    EXPECT_EQ("*.QJV", dialogs.Dialogs()[0].initialName);
    EXPECT_EQ(0, g_App.importIntoActiveFloor);
    ASSERT_EQ(before + 1, Objects());
    PlanObject* imported = LastObject();
    ASSERT_EQ(ObjectKind::Group, imported->Kind);
    EXPECT_EQ(kSubkindCabinetGroup, imported->Subkind);
    ASSERT_NE(nullptr, imported->KindData);
    EXPECT_EQ(4000, static_cast<CabinetHeader*>(imported->KindData)->TypeCode);
    int parts = 0;
    for (PlanObject* part = imported->FirstChild; part; part = part->Next) {
        parts++;
    }
    EXPECT_EQ(2, parts);
    // Unlike the object file import, which stores a step named Import Object, this one must leave
    // the count as it was.
    EXPECT_EQ(steps, g_App.currentDocument->redoCount) << "a cabinet import stores no undo step";
}

} // namespace
