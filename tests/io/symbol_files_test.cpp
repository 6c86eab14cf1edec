// Symbol prototypes: the installed library read at start-up, one symbol file's records, the
// centring of the parts, and files the program does not read.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <string>

#include "core/base/memory.h"
#include "core/geometry/extents.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "design_fixture.h"
#include "io/byte_stream.h"
#include "io/design_sections.h"
#include "io/object_tree.h"
#include "io/symbol_codes.h"
#include "io/symbol_files.h"
#include "support/message_box_script.h"
#include "support/test_files.h"

namespace {

// Checks how symbol files become prototypes, whose child objects are the parts of a symbol.
// LoadSymbolPrototypes reads a whole library from g_App.sharedDataFolder into the 2D and 3D lists
// on g_App, while LoadSymbolFile fills one prototype that the test allocates and frees itself.
// Test files are made by placing objects on the first floor and writing them out with
// SymbolFileBytes. The fixture points g_App at the library beside the test program, and TearDown
// frees the lists before the design is taken down.
constexpr char kUnknownVersion[] =
    "A symbol file has been damaged, or was created by a more recent version of Quarn Domivo.";

class SymbolFilesTest : public DesignFileTest {
  protected:
    void SetUp() override {
        DesignFileTest::SetUp();
        library_ = TestProgramFolder() + "\\symbol_library";
        // g_App holds a pointer into this string's own buffer, so library_ must not be changed or
        // reassigned while the folder is in use.
        g_App.sharedDataFolder = &library_[0];
        g_App.symbolPrototypes2D = g_App.symbolPrototypes3D = nullptr;
    }

    void TearDown() override {
        FreeSymbolPrototypes();
        DesignFileTest::TearDown();
    }

    // A symbol file holding the first floor's objects as object trees, behind a header of
    // `version` and its settings.
    std::string SymbolFileBytes(int32_t version) {
        BeginCapture();
        // The records are written in the 11500 form whatever `version` says, so a file made for
        // 12000 differs in its header number alone.
        g_Stream.WriteVersion = 11500;
        StreamWriteInt32(version);
        StreamWriteInt16(2);
        WriteDesignSettingsBlock();
        for (PlanObject* obj = first_->FirstObject; obj; obj = obj->Next) {
            WriteObjectTree(obj);
        }
        // The tag marks the end of the object records; without it a reader could not tell that no
        // further object follows.
        StreamWriteInt16(kFloorsEndTag);
        return TakeWritten();
    }

    // A polygon on the first floor covering x 0..40 and plan y from `top` to `bottom`.
    PlanObject* AddBlock(float top, float bottom) {
        PlanObject* obj = AddObject(first_, ObjectKind::Polygon, 0);
        const float corners[4][2] = {{0, top}, {40, top}, {40, bottom}, {0, bottom}};
        for (const auto& c : corners) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c[0], 0, c[1], nullptr, nullptr, obj), obj);
        }
        // Closing joins the last corner to the first, so four points are enough for the rectangle.
        obj->Closed = 1;
        return obj;
    }

    // The parts' extent: lowest height, x, y, highest height, x, y.
    static void PartsExtent(const PlanObject* prototype, float* box) {
        // The box has to start out empty, or the extent would also take in whatever the array held
        // before.
        SetEmptyExtentBox(box);
        for (const PlanObject* part = prototype->FirstChild; part; part = part->Next) {
            ExtendExtentsByObject(part, 0, box, 0);
        }
    }

    std::string library_;
};

TEST_F(SymbolFilesTest, TheInstalledLibraryGivesEveryCodeADrawingAndAModelOfItsOwn) {
    // The counters are noted before loading because the prototypes are built while a design is
    // open, and its next serials must not depend on the installed library.
    const int32_t objectCounter = doc_.settings->NextObjectId;
    const int32_t pointCounter = doc_.settings->NextPointId;
    LoadSymbolPrototypes();
    EXPECT_EQ(objectCounter, doc_.settings->NextObjectId) << "loading symbols takes no serial of the design";
    EXPECT_EQ(pointCounter, doc_.settings->NextPointId);

    for (int i = 0; i < kSymbolFileCount; ++i) {
        const SymbolFiles& entry = kSymbolFiles[i];
        for (PlanObject* list : {g_App.symbolPrototypes2D, g_App.symbolPrototypes3D}) {
            const bool model = list == g_App.symbolPrototypes3D;
            PlanObject* prototype = FindSymbolPrototype(list, entry.code);
            ASSERT_NE(nullptr, prototype) << entry.code;
            ASSERT_NE(nullptr, prototype->FirstChild)
                << entry.code << (model ? " has no model" : " has no drawing");
            for (PlanObject* part = prototype->FirstChild; part; part = part->Next) {
                EXPECT_EQ(entry.code, part->Kind);
                // Prototypes outlive the design that is open while they load, so a pointer to one
                // of its layers would be left dangling when it closes.
                EXPECT_EQ(nullptr, part->Layer) << entry.code << ": a part points into the open design";
                EXPECT_EQ(0u, part->Serial);
                EXPECT_EQ(model ? 2 : 1, part->PointRows) << entry.code;
                for (PathPoint* p = part->FirstPoint; p; p = p->Next) {
                    EXPECT_EQ(1, p->Selected);
                }
            }
            float box[6];
            PartsExtent(prototype, box);
            // The lowest and highest x add up to 0 just when they lie equally far on both sides,
            // as -20 and 20 do.
            EXPECT_NEAR(0.0f, box[1] + box[4], 0.01f) << entry.code << " is centred in x";
            if (entry.centred) {
                EXPECT_NEAR(0.0f, box[2] + box[5], 0.01f) << entry.code << " is centred in plan y";
            } else {
                // A symbol that is not centred in depth starts at plan y 0 and extends from there
                // towards higher y.
                EXPECT_NEAR(0.0f, box[2], 0.01f) << entry.code << " stands with its back on the wall";
            }
        }
    }
    // Two of the codes, by their looks: a ceiling fan has blades wider than its body, a bathtub's
    // drawing is 60 by 30 inches (two display units each).
    float box[6];
    PartsExtent(FindSymbolPrototype(g_App.symbolPrototypes2D, SymbolCode::BathTub), box);
    // The tub is 60 inches at two units each, so 120 units wide, and 30 inches or 60 units deep.
    EXPECT_NEAR(120.0f, box[4] - box[1], 0.01f);
    EXPECT_NEAR(60.0f, box[5] - box[2], 0.01f);
    PartsExtent(FindSymbolPrototype(g_App.symbolPrototypes3D, SymbolCode::CeilingFan), box);
    EXPECT_GT(box[4] - box[1], 80.0f);
    EXPECT_LT(box[3], 0.1f) << "a ceiling fan hangs below the ceiling";

    // The design they were read with closes; the prototypes stay whole.
    while (doc_.firstLayer) {
        FreeLayer(doc_.firstLayer);
    }
    int parts = 0;
    for (PlanObject* prototype = g_App.symbolPrototypes3D; prototype; prototype = prototype->Next) {
        parts += CountList(prototype->FirstChild);
    }
    // The parts are walked again after the layers are gone, so any that belonged to a layer would
    // be missed or broken here. The total exceeds the number of codes because some models have
    // several parts.
    EXPECT_GT(parts, kSymbolFileCount);
    // first_ and second_ pointed at the freed floors, so new floors are made and both pointers set
    // again before the fixture's teardown.
    AddDefaultFloors();
    first_ = doc_.firstLayer;
    second_ = first_->Next;
}

TEST_F(SymbolFilesTest, GroupRecordsBracketPartsButStayOutOfThePrototype) {
    PlanObject* group = AddObject(first_, ObjectKind::Group, 0);
    AddMember(group, ObjectKind::Polygon, 3);
    AddMember(group, ObjectKind::Polyline, 2);
    const std::string path = WriteDesignFile("FAN.QTM", SymbolFileBytes(11500));
    // The count is taken before the prototype is allocated, so the three extra records expected
    // later are the prototype and its two parts.
    const long groupsBefore = LiveRecordCount("PlanObject");

    auto* prototype = AllocRecordOf<PlanObject>("PlanObject");
    // The kind must be set before loading, since the parts take it over and their placement
    // depends on it.
    prototype->Kind = SymbolCode::CeilingFan;
    ASSERT_TRUE(LoadSymbolFile(path.c_str(), prototype));
    ASSERT_EQ(2, CountList(prototype->FirstChild))
        << "the two records after the group are the prototype's parts";
    for (PlanObject* part = prototype->FirstChild; part; part = part->Next) {
        EXPECT_EQ(SymbolCode::CeilingFan, part->Kind);
        EXPECT_EQ(nullptr, part->Parent);
    }
    EXPECT_EQ(groupsBefore + 3, LiveRecordCount("PlanObject")) << "the group record was not kept";
    FreePlanObject(prototype);
}

TEST_F(SymbolFilesTest, PartsAreCentredByTheirCodesPlacement) {
    // The block spans y 10 to 30. Centred, its 20 units become -10 to 10; with its back on the
    // wall they become 0 to 20. In x, 0 to 40 becomes -20 to 20 either way.
    AddBlock(10, 30);
    const std::string path = WriteDesignFile("PART.QTM", SymbolFileBytes(11500));
    struct Case {
        int16_t code;
        float expectedTop; // where the span 10..30 moves
    } cases[] = {
        {SymbolCode::CeilingFan, -10.0f},
        {SymbolCode::Switch, 0.0f},
        {ObjectKind::Edging, -10.0f},
        {SymbolCode::WallSpeaker, 0.0f},
    };
    // The same file is loaded for each code, so a difference in the result can come from the
    // prototype's kind alone.
    for (const Case& c : cases) {
        auto* prototype = AllocRecordOf<PlanObject>("PlanObject");
        prototype->Kind = c.code;
        ASSERT_TRUE(LoadSymbolFile(path.c_str(), prototype));
        float box[6];
        PartsExtent(prototype, box);
        EXPECT_FLOAT_EQ(c.expectedTop, box[2]) << c.code;
        EXPECT_FLOAT_EQ(c.expectedTop + 20.0f, box[5]) << c.code;
        EXPECT_FLOAT_EQ(-20.0f, box[1]) << c.code;
        EXPECT_FLOAT_EQ(20.0f, box[4]) << c.code;
        FreePlanObject(prototype);
    }
}

TEST_F(SymbolFilesTest, AFileOfAnotherVersionIsReportedOnceAndLeavesItsCodeBlank) {
    // A copy of the library whose ceiling fan drawing was written by a later version.
    std::string copy = MakeTempFolder("symbol_copy");
    // The parent folder comes first in the list because CreateDirectoryA makes one level at a
    // time.
    for (const char* folder : {"\\OBJECTS", "\\OBJECTS\\SYMBOL2D", "\\OBJECTS\\SYMBOL3D"}) {
        CreateDirectoryA((copy + folder).c_str(), nullptr);
    }
    for (int i = 0; i < kSymbolFileCount; ++i) {
        const std::string files[2][2] = {{"\\OBJECTS\\SYMBOL2D\\", kSymbolFiles[i].file2D},
                                         {"\\OBJECTS\\SYMBOL3D\\", kSymbolFiles[i].file3D}};
        for (const auto& file : files) {
            const std::string name = file[0] + file[1];
            CopyFileA((library_ + name).c_str(), (copy + name).c_str(), FALSE);
        }
    }
    AddBlock(0, 10);
    // This replaces the copied drawing of the ceiling fan; its model and the other files stay as
    // installed.
    WriteFileBytes(copy + "\\OBJECTS\\SYMBOL2D\\CLGFAN2D.QTM", SymbolFileBytes(12000));
    g_App.sharedDataFolder = &copy[0];

    MessageBoxScript script;
    script.AnswerAllWith(IDOK);
    LoadSymbolPrototypes();
    ASSERT_EQ(1u, script.Shown().size());
    EXPECT_EQ(kUnknownVersion, script.Shown()[0].text);
    EXPECT_EQ("File Error - Unrecognized Format", script.Shown()[0].caption);
    // The prototype itself stays in the list and merely has no parts, so a lookup by its code
    // still finds a record. The two checks below show that loading went on after the refused file.
    EXPECT_EQ(nullptr, FindSymbolPrototype(g_App.symbolPrototypes2D, SymbolCode::CeilingFan)->FirstChild);
    EXPECT_NE(nullptr, FindSymbolPrototype(g_App.symbolPrototypes3D, SymbolCode::CeilingFan)->FirstChild);
    EXPECT_NE(nullptr, FindSymbolPrototype(g_App.symbolPrototypes2D, SymbolCode::Toilet)->FirstChild);

    // Without a library folder both lists are empty.
    g_App.sharedDataFolder = nullptr;
    LoadSymbolPrototypes();
    EXPECT_EQ(nullptr, g_App.symbolPrototypes2D);
    EXPECT_EQ(nullptr, g_App.symbolPrototypes3D);
    RemoveFolderTree(copy);
}

} // namespace
