// What the photo-render bridge hands the renderer, seen through a recorder in place of the
// renderer's entry points: plant quads, imported meshes, floor holes by the walk-through eye, the
// glow of a lit lens, and the lights of fixtures and wall flood lights.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../scene_fixture.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/meshes.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "view3d/window/photo_render_export.h"
#include "view3d/window/render_library.h"
#include "view3d/window/scene_views.h"

namespace {

// Every call of the renderer as one line of text.
std::vector<std::string> g_calls;

void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Log(const char* format, ...) {
    char line[160];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    g_calls.push_back(line);
}

const RenderLibraryCalls kRecorder = {
    [](const RenderSettings*) -> int16_t { return 1; },
    [] {},
    [] {},
    [] {},
    []() -> int16_t { return 3; },
    [](int16_t kind, int32_t, int32_t, uint8_t) { Log("object %d", kind); },
    [] { Log("end object"); },
    [](int16_t type) { Log("plane %d", type); },
    [] { Log("end plane"); },
    [](const LumoraPoint* p) { Log("point %.1f %.1f %.1f", p->x, p->y, p->z); },
    [](const LumoraColor*) { Log("colour"); },
    [](const char* path, LumoraTextureSize, float, float, uint8_t, uint8_t) { Log("texture %s", path); },
    [](const char*) { Log("blend"); },
    [](int32_t id) { Log("reflectance %d", id); },
    [](int32_t) {},
    [](int16_t) {},
    [](float, float) { Log("roof angles"); },
    [](int32_t, int32_t, int32_t, int32_t, const LumoraRect*) { Log("grid"); },
    [](float) {},
    [](const LumoraPoint*, int32_t count) { Log("lot curve %d", count); },
    [](int kind) { Log("light %d", kind); },
    [] { Log("end light"); },
    [](float intensity) { Log("intensity %.4f", intensity); },
    [](float) { Log("cone"); },
    [](float) {},
    [](float degrees) { Log("xz %.1f", degrees); },
    [](float) {},
    [](float, float) { Log("sun"); },
    [](const LumoraPoint* p) { Log("at %.1f %.1f %.1f", p->x, p->y, p->z); },
};

std::vector<std::string> Matching(const char* prefix) {
    std::vector<std::string> out;
    for (const std::string& call : g_calls) {
        if (call.compare(0, strlen(prefix), prefix) == 0) {
            out.push_back(call);
        }
    }
    return out;
}

class PhotoRenderExportTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        g_calls.clear();
        SetRenderLibrary(&kRecorder);
        savedRoot_ = g_App.sharedDataFolder;
        g_App.sharedDataFolder = root_;
        Settings()->NavigationMode = 2;
        Settings()->PhotoRenderSettings.FlagA = 0;
        Settings()->SunlightOn = 0;
    }
    void TearDown() override {
        SetRenderLibrary(nullptr);
        g_App.sharedDataFolder = savedRoot_;
        SceneTest::TearDown();
    }

    static DesignSettings* Settings() { return g_App.currentDocument->settings; }

    // A record of one face per vertex list (points x, height, z; stored heights grow downward).
    static SceneRecord* Record(int16_t kind, int16_t recordClass, const std::vector<std::vector<Pt>>& faces) {
        SceneRecord* record = CreateSceneRecord();
        record->objectKind = kind;
        record->recordClass = recordClass;
        for (const auto& face : faces) {
            SceneVertex* v = static_cast<SceneVertex*>(AllocRecord(sizeof(SceneVertex) * face.size(), "TestVertices"));
            for (size_t i = 0; i < face.size(); ++i) {
                v[i].x = face[i].x;
                v[i].height = -face[i].height;
                v[i].z = face[i].y;
            }
            AppendSceneFace(v, (int32_t)face.size(), 0, 1, 0, record);
        }
        return record;
    }

    static std::vector<Pt> Square(float x, float z, float size, float height) {
        return {{x, height, z}, {x + size, height, z}, {x + size, height, z + size}, {x, height, z + size}};
    }

    // A light fixture group with the given code, centred at (100, 200), at the elevation.
    PlanObject* Fixture(int16_t code, float elevation, bool off, bool glow) {
        PlanObject* group = Outline(First(), ObjectKind::Group, Square(0, 0, 10, 0));
        group->Elevation = elevation;
        PlanObject* light = Member(group, code, Square(0, 0, 10, 0));
        light->Extent3D[1] = 90, light->Extent3D[4] = 110;
        light->Extent3D[2] = 190, light->Extent3D[5] = 210;
        light->IntParams[0] = off ? 1 : 0;
        light->IntParams[1] = 0;
        light->Params[1] = 60;
        light->Age = glow ? 0.0f : 1.0f;
        return group;
    }

    char root_[16] = "C:\\Library";
    char* savedRoot_ = nullptr;
};

TEST_F(PhotoRenderExportTest, APlantSendsOnlyItsFourCornerFacesTurnedToTheCameraOrFlatFromAbove) {
    for (int16_t mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        Settings()->NavigationMode = mode;
        Settings()->EyePosition[1] = -500, Settings()->EyePosition[2] = 0;
        PlanObject* plant = Outline(First(), ObjectKind::Plant, Square(0, 0, 10, 0));
        SceneRecord* record = Record(ObjectKind::Plant, kSceneClassPlant,
                                     {Square(0, 0, 40, 0), {{0, 0, 0}, {10, 0, 0}, {20, 0, 5}, {10, 0, 10}, {0, 0, 10}}});
        record->ownerObject = plant;
        record->billboardHalfWidth = 20;
        record->billboardHeight = 80;
        g_calls.clear();
        ExportRenderObject(record);
        FreeSceneRecord(record);
        ASSERT_EQ(1u, Matching("plane").size()) << "the five-cornered face sends nothing";
        const std::vector<std::string> points = Matching("point");
        ASSERT_EQ(4u, points.size());
        float y[4];
        for (int i = 0; i < 4; ++i) {
            float x, z;
            sscanf(points[i].c_str(), "point %f %f %f", &x, &y[i], &z);
        }
        if (mode == 3) {
            EXPECT_TRUE(y[0] == -80 && y[1] == -80 && y[2] == -80 && y[3] == -80) << "lying flat at its top";
        } else {
            EXPECT_TRUE(y[0] == -80 && y[1] == -80 && y[2] == 0 && y[3] == 0) << "standing upright";
        }
    }
}

TEST_F(PhotoRenderExportTest, AMeshGoesAsTrianglesOnlyWhenItsVertexCountIsAMultipleOfThree) {
    for (int32_t count : {6, 7, 0}) {
        SCOPED_TRACE(count);
        std::vector<float> vertices(3 * 7, 1.0f);
        MeshPart part = {};
        part.VertexCount = count;
        part.Vertices = vertices.data();
        PlanObject* group = Outline(First(), ObjectKind::Group, Square(0, 0, 10, 0));
        SceneRecord* record = Record(kSceneKindImportedMesh, kSceneClassOrdinary, {});
        record->ownerObject = group;
        record->sourceData = &part;
        g_calls.clear();
        ExportRenderGroupTriangles(record);
        FreeSceneRecord(record);
        EXPECT_EQ(count == 6 ? 1u : 0u, Matching("object").size());
        EXPECT_EQ(count == 6 ? 2u : 0u, Matching("plane 0").size());
    }
}

TEST_F(PhotoRenderExportTest, AStairHoleIsCutByTheWalkThroughEyeHeight) {
    struct Case {
        int16_t mode;
        int16_t holeKind;
        float height;
        bool cut;
    } cases[] = {
        {1, ObjectKind::Cutout, 0, true},            // below the eye: seen from above
        {1, ObjectKind::Cutout, 100, false},
        {1, ObjectKind::CutoutUnderside, 100, true}, // above the eye: seen from below
        {1, ObjectKind::CutoutUnderside, 0, false},
        {2, ObjectKind::Cutout, 100, true},          // outside the walk-through always from above
        {2, ObjectKind::CutoutUnderside, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.holeKind << " " << c.height);
        Settings()->NavigationMode = c.mode;
        Settings()->WalkthroughElevation = 60;
        SceneRecord* floor = Record(ObjectKind::Floor, kSceneClassOrdinary, {Square(0, 0, 200, c.height)});
        SceneRecord* hole = Record(c.holeKind, kSceneClassOrdinary, {Square(50, 50, 40, c.height)});
        LinkSceneRecord(floor);
        LinkSceneRecord(hole);
        g_calls.clear();
        ExportRenderObject(floor);
        EXPECT_EQ(c.cut ? 1u : 0u, Matching("plane 1").size());
        FreeScene3D();
    }
}

TEST_F(PhotoRenderExportTest, AFixtureLensGlowsOnlyWhileItsLightIsOn) {
    for (bool off : {false, true}) {
        PlanObject* group = Fixture(80, 96, off, false);
        PlanObject* lens = Outline(nullptr, ObjectKind::SymbolPart, Square(0, 0, 4, 0));
        lens->Subkind = 34;
        SceneRecord* record = Record(ObjectKind::SymbolPart, kSceneClassOrdinary, {Square(0, 0, 4, 90)});
        record->ownerObject = group;
        record->subjectObject = lens;
        record->effectsA[0] = 3;
        g_calls.clear();
        ExportRenderObject(record);
        FreeSceneRecord(record);
        FreePlanObject(lens);
        EXPECT_EQ(std::vector<std::string>{off ? "reflectance 3" : "reflectance 18"}, Matching("reflectance"));
    }
}

TEST_F(PhotoRenderExportTest, FixturesSendTheirLampsAndGlowsAndTheExportEndsWithADarkEyeLight) {
    Fixture(152, 96, false, true);
    ExportRenderLights();
    const std::vector<std::string> lights = Matching("light");
    EXPECT_EQ((std::vector<std::string>{"light 151", "light 150", "light 4", "light 3"}), lights);
    const std::vector<std::string> at = Matching("at");
    ASSERT_EQ(3u, at.size());
    // Heights go down the scene's way, negated, in display units.
    const float inches[3] = {101, 91, 91}; // the upper lamp 5 above, the lower 5 below, its glow
    for (int i = 0; i < 3; ++i) {
        float x = 0, y = 0, z = 0;
        ASSERT_EQ(3, sscanf(at[i].c_str(), "at %f %f %f", &x, &y, &z)) << at[i];
        EXPECT_FLOAT_EQ(100, x);
        EXPECT_NEAR(-PlanUnitsToDisplay(inches[i], Settings(), false), y, 0.06f) << i;
        EXPECT_FLOAT_EQ(200, z);
    }
    EXPECT_EQ("intensity 0.0000", g_calls[g_calls.size() - 2]);

    // Switched off: no lamp, but the glow at twice a lit fixture's strength.
    FreeLayerObjects(First());
    g_calls.clear();
    Fixture(150, 96, true, true);
    ExportRenderLights();
    EXPECT_EQ((std::vector<std::string>{"light 4", "light 3"}), Matching("light"));
    EXPECT_EQ((std::vector<std::string>{"intensity 0.1750", "intensity 0.0000"}), Matching("intensity"));
}

TEST_F(PhotoRenderExportTest, AWallFloodLightSendsTwoLampsWhenOnAndNothingWhenOff) {
    PlanObject* wall = Outline(First(), ObjectKind::Wall, {{0, 0, 0}, {240, 0, 0}}, 1, false);
    wall->LineWidth = 6;
    PlanObject* flood = Member(wall, ObjectKind::WallSymbol, Square(0, 0, 4, 0));
    flood->Subkind = 83;
    OpeningRecord opening = {};
    opening.segmentStart = wall->FirstPoint;
    opening.segmentEnd = wall->FirstPoint->Next;
    opening.offset = 120;
    opening.elevation = 90;
    flood->KindData = &opening;
    for (bool off : {false, true}) {
        flood->IntParams[0] = off ? 1 : 0;
        g_calls.clear();
        ExportWallLights(wall, flood);
        EXPECT_EQ(off ? 0u : 2u, Matching("light 83").size());
    }
    flood->KindData = nullptr;
}

} // namespace
