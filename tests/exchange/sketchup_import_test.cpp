// The SketchUp import through the model reader library: faces with the transforms and colours
// around them, the base placed at the working elevation, and one undo step; and the failures that
// leave the design as it was.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/meshes.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "exchange/design_imports.h"
#include "exchange/object_profile.h"
#include "exchange/sketchup_import.h"
#include "io/undo_ring.h"
#include "model_import_fixture.h"

namespace {

// The folder of the running test executable: the module's full path cut at its last backslash, so
// callers add their own separator.
std::string ProgramFolder() {
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, sizeof path);
    *strrchr(path, '\\') = '\0';
    return path;
}

// Each test describes a small model as text, has it written to disk as model.skp, and reads it
// back through the reader or the whole import. The reader library is looked for in the program
// folder, which SetUp points at the test executable's own folder.
class SketchUpTest : public ModelImportTest {
protected:
    void SetUp() override {
        ModelImportTest::SetUp();
        program_ = ProgramFolder();
        // The application keeps a bare pointer into this string's buffer, so program_ is a member
        // and must not be reassigned while a test runs.
        g_App.programFolder = &program_[0];
        SetProfileAbortPoll([] { return false; });
    }
    void TearDown() override {
        SetProfileAbortPoll(nullptr);
        ModelImportTest::TearDown();
    }
    // Every call overwrites the same model.skp, so a test has one model at a time. Passing another
    // first line makes a file the reader does not accept.
    std::string Model(const std::string& body, const char* first = "#model-description 1\n") {
        const std::string path = folder_ + "\\model.skp";
        FILE* f = fopen(path.c_str(), "wb");
        fputs(first, f);
        fputs(body.c_str(), f);
        fclose(f);
        return path;
    }
    std::string program_;
};

// A 10 x 10 square at height 0, cut along the diagonal from (0, 0) to (10, 10).
const char* kSquare = "face tri 0 0 0 10 0 0 10 10 0 tri 0 0 0 10 10 0 0 10 0\n";

TEST_F(SketchUpTest, AFaceOfTwoTrianglesIsOnePartOfSixVertices) {
    int32_t count = 0;
    SketchUpMesh* meshes = ReadSketchUpModel(program_.c_str(), Model(kSquare).c_str(), &count, 36.0f);
    ASSERT_NE(nullptr, meshes);
    ASSERT_EQ(1, count);
    // Corners are not shared between triangles: the square's four points are stored as 2 x 3
    // vertices.
    EXPECT_EQ(6, meshes[0].vertexCount);
    // Scaled by 72 / 36.
    EXPECT_DOUBLE_EQ(20.0, meshes[0].vertices[3]);
    EXPECT_EQ(-1, meshes[0].red);
    EXPECT_EQ(255, meshes[0].alpha);
    FreeSketchUpMeshes(meshes, count);
}

TEST_F(SketchUpTest, GroupsInsideInstancesAreMovedByTheGroupThenTheInstance) {
    // The instance doubles; the group inside it moves by 5 in x first: (1, 0, 0) -> (6, 0, 0) -> (12, 0, 0).
    const std::string model = Model(
        "instance matrix 2 0 0 0  0 2 0 0  0 0 2 0  0 0 0 1\n"
        "group matrix 1 0 0 0  0 1 0 0  0 0 1 0  5 0 0 1\n"
        "face tri 1 0 0 1 0 0 1 0 0\n"
        "end\nend\n");
    int32_t count = 0;
    // 72 gives a scale of 1, so the 12 comes from the transforms alone. The opposite order would
    // give 1 * 2 + 5 = 7.
    SketchUpMesh* meshes = ReadSketchUpModel(program_.c_str(), model.c_str(), &count, 72.0f);
    ASSERT_EQ(1, count);
    EXPECT_DOUBLE_EQ(12.0, meshes[0].vertices[0]);
    FreeSketchUpMeshes(meshes, count);
}

TEST_F(SketchUpTest, FacesTakeTheirOwnColourElseTheEnclosingOne) {
    const std::string model = Model(
        "material red 255 0 0\nmaterial glass 0 0 255 0.5\nmaterial green 0 255 0\n"
        "group colour red\n"
        "face tri 0 0 0 1 0 0 0 1 0\n"
        "face front glass tri 0 0 0 1 0 0 0 1 0\n"
        "face back green tri 0 0 0 1 0 0 0 1 0\n"
        "end\n"
        "face tri 0 0 0 1 0 0 0 1 0\n");
    int32_t count = 0;
    SketchUpMesh* m = ReadSketchUpModel(program_.c_str(), model.c_str(), &count, 36.0f);
    ASSERT_EQ(4, count);
    // Colour channels come back as signed bytes, so 255 reads as -1, and a face without any colour
    // reads the same as a white one. Alpha keeps its 0 to 255 range: 0.5 * 255 = 127.5 becomes
    // 128.
    struct Expect {
        int red, green, blue, alpha;
    };
    // Faces of the container come before those of its groups.
    const Expect expected[] = {{-1, -1, -1, 255}, {-1, 0, 0, 255}, {0, 0, -1, 128}, {0, -1, 0, 255}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(expected[i].red, m[i].red) << i;
        EXPECT_EQ(expected[i].green, m[i].green) << i;
        EXPECT_EQ(expected[i].blue, m[i].blue) << i;
        EXPECT_EQ(expected[i].alpha, m[i].alpha) << i;
    }
    FreeSketchUpMeshes(m, count);
}

TEST_F(SketchUpTest, TheImportMakesOneMeshGroupWithItsOutlineAsOneStep) {
    ASSERT_EQ(1, ImportSketchUpFile(Model(std::string(kSquare) + "face tri 0 0 50 10 0 50 10 10 50\n").c_str()));
    PlanObject* group = doc_.activeLayer->FirstObject;
    ASSERT_NE(nullptr, group);
    EXPECT_EQ(ObjectKind::Group, group->Kind);
    EXPECT_EQ(194, group->Subkind);
    MeshHead* head = MeshOf(group);
    ASSERT_NE(nullptr, head);
    ASSERT_NE(nullptr, head->FirstPart);
    EXPECT_EQ(6, head->FirstPart->VertexCount);
    // The lowest point (height 0) stays at the working elevation 0; the top is 100 up.
    EXPECT_FLOAT_EQ(0.0f, head->FirstPart->Vertices[1]);
    // The file's z is stored as y with its sign turned: height 50 doubles to 100 and ends up as
    // -100.
    EXPECT_FLOAT_EQ(-100.0f, head->FirstPart->Next->Vertices[1]);
    EXPECT_EQ(1, CountList(group->FirstChild)) << "the plan outline";
    char text[128] = "";
    GetUndoMenuItem(text, sizeof text);
    EXPECT_STREQ("&Undo Import SketchUp Object\tCtrl+Z", text);
}

TEST_F(SketchUpTest, BaseShiftsOnlyBeyondASixteenth) {
    MeshHead head = {};
    MeshPart part = {};
    // Up is negative y, so the base is the vertex with the greatest y, 0.05. That is within 1/16
    // (0.0625) of elevation 0, and the first call moves nothing.
    float v[6] = {0, -10, 0, 0, 0.05f, 0};
    part.Vertices = v;
    part.VertexCount = 2;
    head.FirstPart = &part;
    SetMeshBaseToWorkingElevation(&head, 0.0f);
    EXPECT_FLOAT_EQ(0.05f, v[4]);
    // Elevation 1 means y = -1, which is 1.05 away from the base, so this time the mesh is
    // shifted.
    SetMeshBaseToWorkingElevation(&head, 1.0f);
    EXPECT_FLOAT_EQ(-1.0f, v[4]);
}

TEST_F(SketchUpTest, WhatCannotBeReadLeavesTheDesignAsItWas) {
    EXPECT_EQ(0, ImportSketchUpFile(Model("", "real model bytes\n").c_str())) << "a file not of our description";
    EXPECT_EQ(0, ImportSketchUpFile(Model("material red 1 2 3\n").c_str())) << "no face";
    EXPECT_EQ(0, ImportSketchUpFile((folder_ + "\\missing.skp").c_str()));
    // This folder holds the model but no reader library. The named copy keeps the borrowed pointer
    // valid during the import.
    const std::string elsewhere = folder_;
    g_App.programFolder = const_cast<char*>(elsewhere.c_str());
    EXPECT_EQ(0, ImportSketchUpFile(Model(kSquare).c_str())) << "no library";
    // Checked once after all four failures: none of them may leave an object behind.
    EXPECT_EQ(nullptr, doc_.activeLayer->FirstObject);
}

} // namespace
