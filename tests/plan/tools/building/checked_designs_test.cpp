// Designs saved with the program's own writer into the folder of designs CTest then hands to the
// design file checker (tools/check_design_file.py): walls drawn with the Wall tool's drags, with
// doors, windows, wall dimensions, a curved wall and joined walls, and every sample plan and
// example design, which between them hold most kinds of object, room sets included. Each saved
// design must open again in the program. Run by hand, without that folder, the tests have nothing
// to do.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "../../wall_fixture.h"
#include "building/walls/wall_dimensions.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_shell.h"
#include "core/records/addon_lists.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/palettes.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/saved_view.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "example_designs/design_builder.h"
#include "example_designs/example_designs.h"
#include "io/design_body.h"
#include "io/design_files.h"
#include "io/terrain_grid.h"
#include "plan/tools/building/curved_wall_tool.h"
#include "plan/tools/tool_track.h"
#include "sample_plans/sample_plans.h"
#include "support/message_box_script.h"
#include "support/test_files.h"

namespace {

class CheckedDesignsTest : public WallTest {
protected:
    void SetUp() override {
        WallTest::SetUp();
        folder_ = CheckedDesignsFolder();
        savedTool_ = g_App.currentToolId;
    }
    void TearDown() override {
        g_PressHit = {};
        g_App.currentToolId = savedTool_;
        WallTest::TearDown();
    }

    // A door or window of `style`, `height` tall with its bottom at `elevation`, hung on the wall's
    // section from point `segment` as the opening tools leave it.
    PlanObject* Opening(PlanObject* wall, int16_t kind, int16_t style, int segment, float offset, float width,
                        float height, float elevation) {
        PlanObject* opening = Hang(wall, kind, 0, segment, offset, width);
        RecordOf(opening)->ownerKind = kind;
        RecordOf(opening)->style = style;
        RecordOf(opening)->height = height;
        RecordOf(opening)->elevation = elevation;
        return opening;
    }

    static PlanObject* LastObjectOf(const Layer* layer) {
        PlanObject* last = layer->FirstObject;
        while (last && last->Next) {
            last = last->Next;
        }
        return last;
    }

    // Saves the current design as <name>.QRO in the checked folder, expects a file there, and opens
    // it again into the design, as the program opens a design it saved.
    void Save(const std::string& name) {
        const std::string path = folder_ + "\\" + name + ".QRO";
        EXPECT_TRUE(SaveDesignFile(path.c_str())) << path;
        EXPECT_LT(4056u, ReadFileBytes(path).size()) << path << " holds more than its header and settings";
        // The reader reads into the design shown in a plan view. A design saved as the program
        // saves it opens without a word (a notice would fail the test).
        HWND previous = PlanViewWindow();
        HWND plan = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
        SetPlanViewWindow(plan);
        EXPECT_TRUE(LoadDesignFile(path.c_str())) << path << " opens again";
        SetPlanViewWindow(previous);
        DestroyWindow(plan);
    }

    // Builds a design into a fresh document as a new design window starts it, with a saved 3D
    // view, two add-on blocks, a flat terrain grid and a custom texture on its first object with
    // points; regenerates it as the tools leave a drawn design, saves it and frees it again; the
    // fixture's design is current again afterwards.
    void SaveBuilt(const std::string& name, void (*build)()) {
        SCOPED_TRACE(name);
        Document* fixtureDesign = g_App.currentDocument;
        Document doc = {};
        g_App.currentDocument = &doc;
        ASSERT_TRUE(CreateDesignContent(&doc));
        if (SavedView3D* view = CreateSavedView()) {
            strcpy(view->Name, "From the street");
        }
        // What an add-on keeps with the design, and one that kept nothing.
        if (void* bytes = AllocRecord(12, "AddonData")) {
            memcpy(bytes, "kept by 7 \0\1", 12);
            SetAddonDataBlock(bytes, 12, 7);
        }
        SetAddonDataBlock(nullptr, 0, 8);
        build();
        RegenerateAsDrawn();
        // A lot 100' square with the ground sampled every 20', when the design has none of its own.
        DesignSettings* settings = doc.settings;
        if (settings->TerrainPatchSize <= 0.0f || settings->BoundsMaxX <= settings->BoundsMinX ||
            settings->BoundsMaxZ <= settings->BoundsMinZ) {
            settings->TerrainPatchSize = 240.0f;
            settings->BoundsMinX = settings->BoundsMinZ = -600.0f;
            settings->BoundsMaxX = settings->BoundsMaxZ = 600.0f;
        }
        AllocTerrainGrid();
        // A texture the user brought in, which a file names rather than numbers.
        PlanObject* first = doc.firstLayer->FirstObject;
        while (first && !first->FirstPoint) {
            first = first->Next;
        }
        if (first) {
            first->FirstPoint->Material2 = RegisterTextureName("Custom Brick.bmp");
        }
        Save(name);
        FreeDesignContent(&doc);
        g_App.currentDocument = fixtureDesign;
    }

    std::string folder_;
    int16_t savedTool_ = 0;
};

TEST_F(CheckedDesignsTest, WallsDrawnWithTheWallToolsAreSavedWithTheirDoorsWindowsAndDimensions) {
    if (folder_.empty()) {
        GTEST_SKIP() << "no folder of designs to check (DOMIVO_CHECKED_DESIGNS unset)";
    }
    // A closed perimeter wall from four drags.
    g_App.currentToolId = kWallTool;
    Drag({0, 0}, {}, {240, 0}, {});
    PlanObject* perimeter = Floor(0)->FirstObject;
    ASSERT_NE(nullptr, perimeter);
    Drag({240, 0}, OnPoint(perimeter, LastPathPoint(perimeter)), {240, 180}, {});
    Drag({240, 180}, OnPoint(perimeter, LastPathPoint(perimeter)), {0, 180}, {});
    Drag({0, 180}, OnPoint(perimeter, LastPathPoint(perimeter)), {0, 0}, OnPoint(perimeter, perimeter->FirstPoint));
    ASSERT_EQ(1, perimeter->Closed);
    ASSERT_EQ(4, perimeter->PointCount);

    // A door and two windows on its sides, and a dimension across the room from the third.
    Opening(perimeter, ObjectKind::Door, 501, 0, 60, 36, 80, 0);
    Opening(perimeter, ObjectKind::Window, 600, 1, 90, 30, 48, 36);
    Opening(perimeter, ObjectKind::Window, 603, 3, 120, 24, 36, 44);
    PlanObject* dimension = Hang(perimeter, ObjectKind::WallSymbol, kSubkindWallDimension, 2, 100, 30, 3);
    RecordOf(dimension)->flip = 1;
    RecordOf(dimension)->height = 50;
    RegenerateWall(perimeter);
    FitWallDimensions(perimeter);

    // An open wall extended in line, a second one, and a drag from the first's end to the
    // second's end joining them into one wall.
    Drag({300, 0}, {}, {400, 0}, {});
    PlanObject* first = LastObjectOf(Floor(0));
    ASSERT_NE(perimeter, first);
    Drag({400, 0}, OnPoint(first, LastPathPoint(first)), {480, 0}, {});
    Drag({300, 120}, {}, {480, 120}, {});
    PlanObject* second = LastObjectOf(Floor(0));
    ASSERT_NE(first, second);
    Drag({480, 0}, OnPoint(first, LastPathPoint(first)), {480, 120}, OnPoint(second, LastPathPoint(second)));
    EXPECT_EQ(2, CountList(Floor(0)->FirstObject)) << "the two open walls are joined into one";
    Opening(first, ObjectKind::Door, 500, 0, 50, 30, 80, 0);
    RegenerateWall(first);

    // A curved wall: a half circle in chords, as the Curved Wall tool leaves it.
    float arc[3 * 9];
    for (int i = 0; i < 9; i++) {
        const double angle = 3.14159265358979 * i / 8;
        arc[3 * i] = (float)(120 + 100 * std::cos(angle));
        arc[3 * i + 1] = 0;
        arc[3 * i + 2] = (float)(-60 - 100 * std::sin(angle));
    }
    PlanObject* curved = CreateCurvedWallFromPoints(arc, 9, Floor(0), CurrentDesignSettings());
    ASSERT_NE(nullptr, curved);
    RegenerateWall(curved);

    Save("wall_tool_drags");
}

TEST_F(CheckedDesignsTest, EverySamplePlanAndExampleDesignIsSaved) {
    if (folder_.empty()) {
        GTEST_SKIP() << "no folder of designs to check (DOMIVO_CHECKED_DESIGNS unset)";
    }
    for (const SamplePlan& plan : SamplePlans()) {
        SaveBuilt(std::string("sample_") + plan.name, plan.build);
    }
    for (const ExampleDesign& example : ExampleDesigns()) {
        SaveBuilt(std::string("example_") + example.name, example.build);
    }
}

} // namespace
