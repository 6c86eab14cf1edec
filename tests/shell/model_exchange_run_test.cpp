// The model imports and the VRML export in the running program, from the File menu's commands:
// a cube written by an outside converter imported as one undoable group, and the sample house
// written as a VRML file.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "design_run_test.h"
#include "example_designs/design_builder.h"
#include "sample_plans/sample_plans.h"
#include "support/message_box_script.h"

namespace {

// Cuts the executable's full path at its last backslash, so C:\t\run.exe gives C:\t; callers add
// the separator themselves.
std::string TestProgramFolder() {
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, sizeof path);
    *strrchr(path, '\\') = '\0';
    return path;
}

// Binary mode keeps the line ends as they are on disk, which the check for carriage returns relies
// on. A file that can't be opened gives an empty string, so the header check then fails.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

using ModelExchangeRunTest = DesignRunTest;

TEST_F(ModelExchangeRunTest, AConvertersCubeImportsAsOneGroupThatOneUndoRemoves) {
    LeaveQuickStart();
    Layer* floor = g_App.currentDocument->activeLayer;
    PlanObject* before = floor->FirstObject;
    FileDialogScript dialogs;
    dialogs.Choose(TestProgramFolder() + "\\exchange_data\\converted_cube.3ds");
    MessageBoxScript boxes;
    Command(IDM_FILE_IMPORT_3DS_FILE);
    // The imported group is looked for at the tail of the floor's list; on an empty floor the
    // pointer stays null and the assertion below stops the test.
    PlanObject* group = floor->FirstObject;
    while (group && group->Next) {
        group = group->Next;
    }
    ASSERT_NE(nullptr, group);
    // Had the floor held one object and the import added nothing, the tail would still be that
    // object.
    ASSERT_NE(before, group);
    EXPECT_EQ(ObjectKind::Group, group->Kind);
    int sides = 0;
    // A cube gives six closed outlines of four points; faces left as triangles would give twelve
    // of three.
    for (PlanObject* side = group->FirstChild; side; side = side->Next, ++sides) {
        EXPECT_EQ(ObjectKind::LibraryObject, side->Kind);
        EXPECT_EQ(1, side->Closed);
        EXPECT_EQ(4, side->PointCount);
    }
    EXPECT_EQ(6, sides);
    EXPECT_EQ("Import 3DS Object", LastStepCaption());
    // The saved design holds the same group.
    CheckSavedFloor("Cube.QRO", [](const Layer* saved) {
        const PlanObject* last = saved->FirstObject;
        while (last && last->Next) {
            last = last->Next;
        }
        // A failed assertion here leaves only the lambda; the undo part of the test still runs.
        ASSERT_NE(nullptr, last);
        EXPECT_EQ(ObjectKind::Group, last->Kind);
        int members = 0;
        for (const PlanObject* side = last->FirstChild; side; side = side->Next, ++members) {
            EXPECT_EQ(ObjectKind::LibraryObject, side->Kind);
            EXPECT_EQ(1, side->Closed);
            EXPECT_EQ(4, side->PointCount);
        }
        EXPECT_EQ(6, members);
    });
    Command(IDM_EDIT_UNDO);
    // Read again from the document, so nothing below depends on pointers taken before the undo.
    floor = g_App.currentDocument->activeLayer;
    int objects = 0;
    for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
        ++objects;
        EXPECT_NE(ObjectKind::Group, obj->Kind);
    }
    // Compares only whether the floor is empty before and after, not how many objects it holds.
    EXPECT_EQ(before ? 1 : 0, objects ? 1 : 0);
}

TEST_F(ModelExchangeRunTest, TheSampleHouseIsWrittenAsAVrmlFile) {
    LeaveQuickStart();
    BuildSampleHouse();
    RegenerateAsDrawn();
    // The test program's folders hold no textures: the 3D view says so for each.
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    FileDialogScript dialogs;
    const std::string path = folder_ + "\\Untitled.WRL";
    dialogs.Choose(path);
    Command(IDM_FILE_EXPORT_VRML);
    // Must stop the test on failure, since the next line indexes the first dialog.
    ASSERT_EQ(1u, dialogs.Dialogs().size());
    EXPECT_EQ("Untitled.WRL", dialogs.Dialogs()[0].initialName);
    const std::string text = ReadAll(path);
    // Position 0 means the file begins with this header, not merely contains it.
    EXPECT_EQ(0u, text.find("#VRML V2.0 utf8\nViewpoint {position 0 120 2400}\n")) << text.substr(0, 80);
    EXPECT_NE(std::string::npos, text.find("geometry IndexedFaceSet {")) << "the scene was built and written";
    EXPECT_EQ(std::string::npos, text.find('\r'));
    // Kept for a look with an outside VRML reader.
    char keep[MAX_PATH];
    GetTempPathA(sizeof keep, keep);
    // The temp path already ends in a backslash. FALSE lets the copy replace one from an earlier
    // run, and its result doesn't affect the test.
    CopyFileA(path.c_str(), (std::string(keep) + "sample_house.wrl").c_str(), FALSE);
}

} // namespace
