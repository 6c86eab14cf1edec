// The reflections over a full-quality frame: the blend of the mirrored image, the filters that pick
// what each sub-pass draws, the default reflection materials of an opened design, and whole passes
// in a real 3D view: a red box mirrored in a polished slab, deck, countertop, room floor, stair
// treads, flat library top and flat mesh part; a hidden surface, ESC, nothing reflective.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "../frame_fixture.h"
#include "../wall_scene_fixture.h"
#include "core/app/app_state.h"
#include "core/geometry/point_rows.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/ids/object_subkinds.h"
#include "core/needs/needs_navigation.h"
#include "core/records/meshes.h"
#include "support/test_files.h"
#include "core/records/layers.h"
#include "core/records/cabinet_record.h"
#include "core/needs/needs_cabinets.h"
#include "core/records/path_points.h"
#include "building/rooms/room_sets.h"
#include "building/rooms/room_surfaces.h"
#include "building/stairs_decks/stairway_regeneration.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "shell/shell_windows.h"
#include "shell/status_bar.h"
#include "view3d/frame/reflections.h"
#include "view3d/scene/reflection_defaults.h"
#include "view3d/window/scene_views.h"

namespace {

// Reflection percentages: the blend factor, and the default material an opened design gives.
TEST(ReflectionMaterialsTest, PercentagesGiveTheirBlendAndTheirDefaultMaterial) {
    // The blend factor is half the percentage as a fraction: 100 gives 0.5 and 10 gives 0.05. Even
    // a fully reflective surface therefore keeps half of its own colour under the mirrored image.
    EXPECT_FLOAT_EQ(0.5f, ReflectionBlendFactor(100.0f));
    EXPECT_FLOAT_EQ(0.05f, ReflectionBlendFactor(10.0f));
    const struct {
        float percent;
        int32_t material;
    } cases[] = {{1.0f, 14}, {33.0f, 14}, {33.5f, 15}, {50.0f, 15}, {66.0f, 15}, {66.1f, 16}, {100.0f, 16}};
    // The pairs on each side of a limit pin the bands: 33 still gives 14 while 33.5 gives 15, and
    // 66 still gives 15 while 66.1 gives 16. The upper end belongs to the lower band in both
    // cases.
    for (const auto& c : cases) {
        EXPECT_EQ(c.material, DefaultReflectionMaterial(c.percent)) << c.percent;
    }
}

// Smaller depths are nearer. Pixel 0 has the surface at 0.4 before the scene at 0.5, so it is
// blended; pixel 1 has it at 0.6, behind the scene. Pixel 2 holds 1.0 in both arrays, the depth of
// an empty pixel, and an equal depth there must not count as the surface showing.
TEST(ReflectionBlendTest, OnlyPixelsWhereTheSurfaceShowsTakeTheMirroredColour) {
    // Pixel 0: the surface in front (mirror pixel); 1: something in front of it; 2: no surface.
    uint8_t base[9] = {100, 0, 255, 100, 0, 255, 100, 0, 255};
    const uint8_t mirrored[9] = {201, 255, 0, 201, 255, 0, 201, 255, 0};
    const float surface[3] = {0.4f, 0.6f, 1.0f};
    const float scene[3] = {0.5f, 0.5f, 1.0f};
    EXPECT_EQ(1, BlendMirrorPixels(base, mirrored, surface, scene, 3, 0.5f));
    // With a factor of 0.5 the first pixel works out as 100 and 201 to 150.5, 0 and 255 to 127.5,
    // and 255 and 0 to 127.5. The fractions are cut off, not rounded, which gives 150, 127, 127.
    // The other two pixels keep their bytes.
    const uint8_t expected[9] = {150, 127, 127, 100, 0, 255, 100, 0, 255};
    EXPECT_EQ(0, std::memcmp(expected, base, sizeof base));

    uint8_t faint[3] = {100, 100, 100};
    const uint8_t white[3] = {255, 255, 255};
    // A count of 1 makes the call look at the first depth pair alone, where the surface is in
    // front, so the three-pixel depth arrays can be used again here.
    BlendMirrorPixels(faint, white, surface, scene, 1, ReflectionBlendFactor(10.0f));
    EXPECT_EQ(107, faint[0]) << "100 * 0.95 + 255 * 0.05, truncated";
}

class ReflectionDefaultsTest : public SceneTest {};

// A material of 0 counts as none chosen. The slot that takes the default depends on the kind of
// object: a floor uses its first surface material, a deck that one and the first part material of
// each point, and a stairway its third surface material.
TEST_F(ReflectionDefaultsTest, ReflectiveSurfacesWithoutAMaterialGetTheDefaultOneAndOthersKeepTheirs) {
    PlanObject* bare = Outline(First(), ObjectKind::Floor, Square(100));
    bare->Reflectivity = 50.0f;
    PlanObject* chosen = Outline(First(), ObjectKind::Floor, Square(100));
    chosen->Reflectivity = 50.0f;
    // Without this choice 50 percent would give 15. The value 3 lies outside the defaults 14 to
    // 16, so an overwrite would show.
    chosen->SurfaceMaterials[0] = 3;
    PlanObject* dull = Outline(First(), ObjectKind::Floor, Square(100));
    PlanObject* deck = Outline(First(), ObjectKind::Deck, Square(100));
    deck->Reflectivity = 90.0f;
    PlanObject* stairs = Outline(First(), ObjectKind::Stairway, Square(100));
    stairs->Reflectivity = 20.0f;

    // The call takes no argument and works on what the design holds, so the objects and their
    // reflectivities have to be in place before it.
    AssignReflectionMaterials();

    EXPECT_EQ(15, bare->SurfaceMaterials[0]);
    EXPECT_EQ(3, chosen->SurfaceMaterials[0]);
    EXPECT_EQ(0, dull->SurfaceMaterials[0]);
    EXPECT_EQ(16, deck->SurfaceMaterials[0]);
    for (const PathPoint* p = deck->FirstPoint; p; p = p->Next) {
        EXPECT_EQ(16, p->PartMaterials[0]);
        EXPECT_EQ(0, p->PartMaterials[1]) << "a deck's boards take the first side only";
    }
    // 20 percent falls in the lowest band, hence 14. It lands in slot 2, and slot 0 has to stay
    // empty.
    EXPECT_EQ(14, stairs->SurfaceMaterials[2]);
    EXPECT_EQ(0, stairs->SurfaceMaterials[0]);
}

// The percentage is read from the group, as the countertop itself has none set: 70 percent lies
// above 66 and gives 16. Both part materials of each point take it, unlike a deck, where the
// second stays 0.
TEST_F(ReflectionDefaultsTest, AnIslandCountertopTakesItsGroupsReflectionOnEverySegment) {
    PlanObject* group = Outline(First(), ObjectKind::Group, Square(40));
    group->Reflectivity = 70.0f;
    PlanObject* top = Member(group, ObjectKind::IslandCabinet, Square(40));
    top->Subkind = 4023;
    PlanObject* drawer = Member(group, ObjectKind::IslandCabinet, Square(40));
    drawer->Subkind = 4001;
    PlanObject* plainGroup = Outline(First(), ObjectKind::Group, Square(40));
    PlanObject* plainTop = Member(plainGroup, ObjectKind::IslandCabinet, Square(40));
    plainTop->Subkind = 4023;

    AssignReflectionMaterials();

    for (const PathPoint* p = top->FirstPoint; p; p = p->Next) {
        EXPECT_EQ(16, p->PartMaterials[0]);
        EXPECT_EQ(16, p->PartMaterials[1]);
    }
    EXPECT_EQ(0, drawer->FirstPoint->PartMaterials[0]) << "only the countertop subkind";
    EXPECT_EQ(0, plainTop->FirstPoint->PartMaterials[0]) << "a group without reflection";
}

// The two symbols differ in their style, 196 against 0, and in their place on the wall. Their
// parts have the same shape and the same 20 percent, so the style decides whether a part gets
// material 14 or keeps 0.
TEST_F(ReflectionDefaultsTest, AWallSymbolPlacedAsACustomComponentGivesItsPartsTheirDefaults) {
    doc_.activeLayer = First();
    PlanObject* wall = AddTestWall(First(), false, {{0, 0}, {240, 0}});
    PlanObject* component = AddTestOpening(wall, ObjectKind::WallSymbol, 196, 0, 60, 20, 20);
    PlanObject* plainSymbol = AddTestOpening(wall, ObjectKind::WallSymbol, 0, 0, 180, 20, 20);
    ASSERT_NE(nullptr, component);
    ASSERT_NE(nullptr, plainSymbol);
    PlanObject* shelf = Part(component, ObjectKind::LibraryObject, Square(10), 1, true, true, false);
    shelf->Reflectivity = 20.0f;
    PlanObject* plainShelf = Part(plainSymbol, ObjectKind::LibraryObject, Square(10), 1, true, true, false);
    plainShelf->Reflectivity = 20.0f;

    AssignReflectionMaterials();

    for (const PathPoint* p = shelf->FirstPoint; p; p = p->Next) {
        EXPECT_EQ(14, p->PartMaterials[0]);
        EXPECT_EQ(14, p->PartMaterials[1]);
    }
    EXPECT_EQ(0, plainShelf->FirstPoint->PartMaterials[0]) << "only a custom component's parts";
}

// The filters, asked as the scene drawing asks them while a sub-pass runs.
class ReflectionFilterTest : public SceneTest {
protected:
    // The order of these values is the order of the answers in the expected rows below. The
    // mirrored render is flagged in g_Frame, the two depth passes in g_Reflect.
    enum Pass { kMirrored, kSurfaceDepth, kSceneDepth };

    // The filters read globals that outlive a test, so a pass left active here would make them
    // turn records away in the next one. The records are freed before the base class takes down
    // the scene their object pointers refer to.
    void TearDown() override {
        g_App.renderReflectionPass = 0;
        g_Frame.reflectionPass = 0;
        g_Reflect = ReflectionState{};
        for (SceneRecord* r : records_) {
            FreeSceneRecord(r);
        }
        SceneTest::TearDown();
    }

    // Puts the globals into the state of one sub-pass. All three pass flags are written on each
    // call and exactly one ends up set, so a test can go from pass to pass without leaving the
    // previous one. The height m is a stored height, where smaller is higher.
    void Enter(Pass pass, PlanObject* mirror, const MeshPart* part = nullptr, float m = 0.0f) {
        g_App.renderReflectionPass = 1;
        g_Reflect.mirror = mirror;
        g_Reflect.meshPart = part;
        g_Frame.mirrorHeight = m;
        g_Frame.reflectionPass = pass == kMirrored;
        g_Reflect.surfaceDepthPass = pass == kSurfaceDepth;
        g_Reflect.sceneDepthPass = pass == kSceneDepth;
    }

    // Makes a record whose subject and source are its owner unless told otherwise, which is the
    // plain case of an object drawn for itself. The fixture keeps the record and frees it in
    // TearDown; callers must not free it.
    SceneRecord* Record(PlanObject* owner, int16_t kind, PlanObject* subject = nullptr, PlanObject* source = nullptr) {
        SceneRecord* r = CreateSceneRecord();
        r->ownerObject = owner;
        r->subjectObject = subject ? subject : owner;
        r->sourceObject = source ? source : owner;
        r->objectKind = kind;
        records_.push_back(r);
        return r;
    }

    // The three answers for a record: mirrored render, surface depth, scene depth.
    std::vector<bool> Answers(const SceneRecord* r, PlanObject* mirror) {
        std::vector<bool> answers;
        // The loop fixes which answer stands at which index. It ends with the scene depth pass
        // still active, so a test that goes on to ask a filter directly has to call Enter first.
        for (Pass pass : {kMirrored, kSurfaceDepth, kSceneDepth}) {
            Enter(pass, mirror);
            answers.push_back(ReflectionPassFilter(r));
        }
        return answers;
    }

    std::vector<SceneRecord*> records_;
};

using Answers3 = std::vector<bool>;

// No test step calls Enter here, so the pass flag is 0 and each filter has to say yes before it
// looks at its arguments: a null record and a null face are accepted too.
TEST_F(ReflectionFilterTest, OutsideAPassEverythingIsDrawn) {
    PlanObject* slab = Outline(First(), ObjectKind::Floor, Square(10));
    MeshPart part = {};
    EXPECT_TRUE(ReflectionPassFilter(nullptr));
    EXPECT_TRUE(ReflectionFaceFilter(Record(slab, ObjectKind::Floor), nullptr));
    EXPECT_TRUE(ReflectionObjectFilter(&part));
    EXPECT_TRUE(ReflectionTriangleFilter(nullptr, &part, 0));
}

// Checks how a record is matched to the mirror when several records share an owner. Deck boards
// and posts differ in kind, treads of one stairway in their subject, and a component's part on a
// wall is known by its source object.
TEST_F(ReflectionFilterTest, RecordsAnswerByTheSurfaceBeingReflected) {
    PlanObject* deck = Outline(First(), ObjectKind::Deck, Square(100));
    PlanObject* stairs = Outline(First(), ObjectKind::Stairway, Square(100));
    PlanObject* tread = Part(stairs, ObjectKind::StairTread, Square(10), 1, true, true, false);
    PlanObject* otherTread = Part(stairs, ObjectKind::StairTread, Square(10), 1, true, true, false);
    PlanObject* wall = Outline(First(), ObjectKind::Wall, Square(100));
    PlanObject* symbol = Member(wall, ObjectKind::WallSymbol, Square(10));
    PlanObject* shown = Part(symbol, ObjectKind::LibraryObject, Square(10), 1, true, true, false);
    PlanObject* box = Outline(First(), ObjectKind::Floor, Square(10));

    // In each row the surface depth and scene depth answers are opposites, so a record lands in
    // exactly one of the two depth images that the blend compares. The mirrored answer follows the
    // scene depth except for the custom component's part, whose record passes in the mirrored
    // render as well.
    const struct {
        const char* what;
        SceneRecord* record;
        PlanObject* mirror;
        Answers3 expected;  // mirrored render, surface depth, scene depth
    } cases[] = {
        {"deck boards", Record(deck, ObjectKind::Deck), deck, {false, true, false}},
        {"deck posts", Record(deck, ObjectKind::UprightMember), deck, {true, false, true}},
        {"another object over the deck", Record(box, ObjectKind::Floor), deck, {true, false, true}},
        {"the tread reflected", Record(stairs, ObjectKind::StairTread, tread), tread, {false, true, false}},
        {"the next tread", Record(stairs, ObjectKind::StairTread, otherTread), tread, {true, false, true}},
        {"a custom component's part on a wall", Record(wall, ObjectKind::LibraryObject, symbol, shown), shown,
         {true, true, false}},
        {"the wall holding it", Record(wall, ObjectKind::Wall), shown, {true, false, true}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, Answers(c.record, c.mirror)) << c.what;
    }
    // During a pass a null record is refused, the reverse of the answer outside one.
    Enter(kMirrored, deck);
    EXPECT_FALSE(ReflectionPassFilter(nullptr));
}

// The mirrored render needs a face that rises above the mirror, so one lying level in it is
// dropped. The surface depth pass takes that level face, and drops the one with a corner lower
// than the mirror.
TEST_F(ReflectionFilterTest, FacesAnswerByTheirHeightsAgainstTheMirror) {
    PlanObject* deck = Outline(First(), ObjectKind::Deck, Square(100));
    PlanObject* box = Outline(First(), ObjectKind::Floor, Square(10));
    // Stored heights: smaller is higher. The mirror lies at -10.
    auto face = [](std::vector<float> heights) {
        // The trailing parentheses zero the vertices, so the fields other than the height have
        // known values.
        SceneVertex* v = new SceneVertex[heights.size()]();
        for (size_t i = 0; i < heights.size(); i++) {
            v[i].height = heights[i];
        }
        SceneFace* f = new SceneFace();
        f->vertices = v;
        f->vertexCount = (int32_t)heights.size();
        return f;
    };
    // The third corner at -30 is 20 above the mirror at -10; the other two touch it. Touching the
    // mirror does not rule a face out.
    SceneFace* above = face({-10, -10, -30});
    SceneFace* onMirror = face({-10, -10, -10});
    // The middle corner at -5 is 5 lower than the mirror, and no corner is higher.
    SceneFace* below = face({-10, -5, -10});
    SceneRecord* other = Record(box, ObjectKind::Floor);
    SceneRecord* boards = Record(deck, ObjectKind::Deck);

    Enter(kMirrored, deck, nullptr, -10.0f);
    EXPECT_TRUE(ReflectionFaceFilter(other, above));
    EXPECT_FALSE(ReflectionFaceFilter(other, onMirror)) << "nothing above the surface to mirror";
    EXPECT_FALSE(ReflectionFaceFilter(other, below));
    Enter(kSurfaceDepth, deck, nullptr, -10.0f);
    EXPECT_TRUE(ReflectionFaceFilter(boards, onMirror));
    EXPECT_TRUE(ReflectionFaceFilter(boards, above));
    EXPECT_FALSE(ReflectionFaceFilter(boards, below)) << "the deck's lower surface is no mirror";

    // The faces were never handed to a record, so TearDown does not reach them and they are freed
    // here. The checks above are EXPECTs, which let the test run on to this loop after a failure.
    for (SceneFace* f : {above, onMirror, below}) {
        delete[] f->vertices;
        delete f;
    }
}

// One record stands for the whole mesh, so the record filter lets it through in both depth passes.
// The choice is made further down, first by part and then by triangle.
TEST_F(ReflectionFilterTest, AnImportedMeshReflectsInItsFlatPartOnly) {
    PlanObject* group = Outline(First(), ObjectKind::Group, Square(10));
    // Two triangles: one flat at y = 5 (stored height), one rising above it.
    float flat[9] = {0, 5, 0, 10, 5, 0, 10, 5, 10};
    // The second corner, at stored height -20, lies 25 above the flat part's 5, so this triangle
    // has something to mirror though its other corners touch the plane.
    float rising[9] = {0, 5, 0, 10, -20, 0, 10, 5, 10};
    MeshPart floorPart = {};
    floorPart.VertexCount = 3;
    floorPart.Vertices = flat;
    MeshPart tablePart = {};
    tablePart.VertexCount = 3;
    tablePart.Vertices = rising;
    SceneRecord* record = Record(group, kSceneKindImportedMesh);

    // The group is the mirror object and floorPart the part of it that reflects. With the same
    // group in all three passes, the part pointer is what separates the mirror from the rest of
    // the mesh.
    Enter(kSurfaceDepth, group, &floorPart, 5.0f);
    EXPECT_TRUE(ReflectionPassFilter(record));
    EXPECT_TRUE(ReflectionObjectFilter(&floorPart));
    EXPECT_FALSE(ReflectionObjectFilter(&tablePart));
    EXPECT_TRUE(ReflectionTriangleFilter(record, &floorPart, 0));
    EXPECT_FALSE(ReflectionTriangleFilter(record, &tablePart, 0));
    // The part answers turn round against the surface depth pass: the flat part is left out and
    // the other part is drawn, so the depths of the two can be compared.
    Enter(kSceneDepth, group, &floorPart, 5.0f);
    EXPECT_TRUE(ReflectionPassFilter(record));
    EXPECT_FALSE(ReflectionObjectFilter(&floorPart));
    EXPECT_TRUE(ReflectionObjectFilter(&tablePart));
    Enter(kMirrored, group, &floorPart, 5.0f);
    EXPECT_FALSE(ReflectionObjectFilter(&floorPart));
    EXPECT_TRUE(ReflectionObjectFilter(&tablePart));
    EXPECT_TRUE(ReflectionTriangleFilter(record, &tablePart, 0));
    // All three corners lie at 5, the mirror's own height, so the triangle has nothing above it to
    // mirror.
    EXPECT_FALSE(ReflectionTriangleFilter(record, &floorPart, 0));
    EXPECT_FALSE(ReflectionObjectFilter(nullptr));
}

// Whole passes in a real view, with plain colours: a red box mirrored in a grey slab stays red.
class ReflectionPassTest : public FrameTest {
protected:
    static constexpr RGB16 kRed = {0xFFFF, 0, 0};

    // A real window stands in for the status bar so that the tests can read back the text a frame
    // shows. The previous handle is kept and put back in TearDown.
    void SetUp() override {
        FrameTest::SetUp();
        savedStatusBar_ = g_Windows.statusBarWindow;
        statusBar_ = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, kHeight, 300, 20, nullptr, nullptr,
                                     nullptr, nullptr);
        g_Windows.statusBarWindow = statusBar_;
        doc_.settings->SunlightOn = 0;
    }
    void TearDown() override {
        // The handle is put back before the window is destroyed, so the global does not name a
        // dead window in between.
        g_Windows.statusBarWindow = savedStatusBar_;
        DestroyWindow(statusBar_);
        FrameTest::TearDown();
    }

    // A box of two rows of points in one colour (red unless told), its foot `foot` display units
    // above the ground and its top `height` above that (heights are stored negated: smaller is
    // higher).
    PlanObject* RedBox(float x, float z, float size, float foot, float height, RGB16 colour = kRed) {
        // A foot of 12 and a height of 40 give base -12 and top -52. The outline below lists the
        // four base points first and then the four at the top, in the same order round the box.
        const float base = -foot, top = -(foot + height);
        PlanObject* box = Outline(First(), ObjectKind::LibraryObject,
                                  {{x, base, z}, {x + size, base, z}, {x + size, base, z + size}, {x, base, z + size},
                                   {x, top, z}, {x + size, top, z}, {x + size, top, z + size}, {x, top, z + size}},
                                  2);
        // Materials and colours are held both by the object and by its points, and all of them are
        // set so that the box shows one colour throughout. The red pixel counts rely on that.
        box->Material = box->Material2 = box->Material3 = box->Material4 = box->Material5 = 2213;
        box->FillColour = box->Colour2 = box->Colour3 = box->Colour4 = box->Colour5 = colour;
        for (PathPoint* p = box->FirstPoint; p; p = p->Next) {
            p->Material = p->Material2 = 2213;
            p->Colour = p->Colour2 = colour;
        }
        // Runs last, once the points and their materials are in place.
        UpdateTextureProjection(box);
        return box;
    }

    // A red box 40 across and 40 high standing on a fully reflective slab 200 across, seen from
    // the front and a little above.
    void ShowBoxOnPolishedSlab() {
        // The slab's top lies 12 above the ground and the box's foot is given as 12, so the two
        // touch. The reflectivity is set before the scene is built.
        GreySlab(-100, -100, 200)->Reflectivity = 100.0f;
        RedBox(-20, -20, 40, 12, 40);
        LookAtOrigin(400, 30);
        Rebuild3DScene();
    }

    // A plain grey slab, 6 inches thick, its top 12 display units above the ground.
    PlanObject* GreySlab(float x, float z, float size) {
        PlanObject* slab = TexturedSlab(x, z, size, 2213);
        slab->Colour2 = slab->Colour3 = {0x8000, 0x8000, 0x8000};
        return slab;
    }

    // A part of an imported mesh: the triangles' corners (x, stored height, z), in one colour.
    static MeshPart* MeshPartOf(std::vector<std::array<float, 3>> corners, RGB16 colour, float reflection) {
        // Builds a part from whole triangles, three corners each. Six corners take 18 floats of
        // positions, 18 of normals and 12 of texture coordinates. The arrays come from the record
        // allocator because the part is hung into the design through its group.
        MeshPart* part = AllocRecordOf<MeshPart>("MeshPart");
        const size_t n = corners.size();
        part->VertexCount = (int32_t)n;
        part->Vertices = static_cast<float*>(AllocRecord(n * 3 * sizeof(float), "MeshVertices"));
        std::memcpy(part->Vertices, corners.data(), n * 3 * sizeof(float));
        part->Normals = static_cast<float*>(AllocRecord(n * 3 * sizeof(float), "MeshNormals"));
        part->TexCoords = static_cast<float*>(AllocRecord(n * 2 * sizeof(float), "MeshTexCoords"));
        part->Colour = colour;
        part->MaterialValues[0] = part->MaterialValues[1] = 100;
        // This field holds the part's reflection percentage: 100 makes the part a mirror, 0 leaves
        // it an ordinary part.
        part->MaterialScalar = reflection;
        return part;
    }

    // One frame as the reflections button draws it (`reflections`) or as an ordinary full frame.
    std::vector<RGBPixel> Frame(bool reflections) {
        // The request is raised for a single frame and lowered straight after it, so the next
        // frame does not inherit it. The reflection counts the tests read belong to the latest
        // frame, which is why they take the plain frame first.
        g_Frame.reflectionsRequested = reflections ? 1 : 0;
        RenderNow();
        g_Frame.reflectionsRequested = 0;
        std::vector<RGBPixel> pixels;
        for (int y = 0; y < kHeight; y++) {
            for (int x = 0; x < kWidth; x++) {
                // Pixels are stored row by row from the top, so the same index means the same
                // place in any two frames.
                pixels.push_back(PresentedPixel(x, y));
            }
        }
        return pixels;
    }

    // Red has to lead both other channels by more than 40: (150, 100, 100) counts, (140, 100, 100)
    // does not. Before lighting, grey 128 blended half and half with full red gives about (191,
    // 64, 64), well over the limit, while plain grey scores nothing.
    static int RedPixels(const std::vector<RGBPixel>& pixels) {
        int count = 0;
        for (const RGBPixel& p : pixels) {
            count += p.r > p.g + 40 && p.r > p.b + 40;
        }
        return count;
    }

    // Pixels clearly redder (red over green and blue) in the second frame than in the first.
    static int TurnedRedder(const std::vector<RGBPixel>& before, const std::vector<RGBPixel>& after) {
        // Scores each pixel as twice red less green and blue. A change from (100, 100, 100) to
        // (110, 95, 95) raises the score from 0 to 30 and counts, though RedPixels would miss it;
        // an even brightening of a grey leaves it at 0. This catches mirrored red that is dark or
        // mixed with sky.
        int count = 0;
        for (size_t i = 0; i < before.size(); i++) {
            const RGBPixel &p = before[i], &q = after[i];
            count += (2 * q.r - q.g - q.b) - (2 * p.r - p.g - p.b) > 20;
        }
        return count;
    }

    // Counts pixels with any change at all, without a tolerance. The checks for 0 differences thus
    // also need two renders of one view to come out identical.
    static int Differences(const std::vector<RGBPixel>& a, const std::vector<RGBPixel>& b) {
        int count = 0;
        for (size_t i = 0; i < a.size(); i++) {
            count += a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b;
        }
        return count;
    }

    HWND statusBar_ = nullptr;
    HWND savedStatusBar_ = nullptr;
};

TEST_F(ReflectionPassTest, APolishedSlabMirrorsTheBoxStandingOnItFromAboveOnly) {
    ShowBoxOnPolishedSlab();

    const std::vector<RGBPixel> plain = Frame(false);
    const std::vector<RGBPixel> reflected = Frame(true);
    SaveShown("reflection_slab.bmp");
    // One mirror costs two depth renders, one of the surface and one of the rest of the scene, and
    // then one mirrored render if the surface shows.
    EXPECT_EQ(2, g_ReflectionCounts.depthRenders);
    EXPECT_EQ(1, g_ReflectionCounts.mirrorRenders);
    EXPECT_TRUE(g_ReflectionCounts.drawnBack);
    EXPECT_GT(RedPixels(reflected), RedPixels(plain) + 40) << RedPixels(plain) << " red pixels without";
    EXPECT_NE(nullptr, std::strstr(ShownStatusText(), "Seconds To Render")) << ShownStatusText();

    // From below the slab's top there is nothing to see in it.
    DesignSettings* s = doc_.settings;
    // Moving the eye changes settings and not the scene, so no rebuild is needed before the next
    // frames.
    s->NavigationMode = 1;
    s->WalkthroughElevation = -20.0f;
    s->EyePosition[0] = 0.0f;
    s->EyePosition[1] = 0.0f;
    s->EyePosition[2] = 300.0f;
    const std::vector<RGBPixel> under = Frame(false);
    // The second frame is rendered inside this check, so the count read next is its own. A mirror
    // seen from below is dropped before its depth renders, which makes the count 0 and not 2.
    EXPECT_EQ(0, Differences(under, Frame(true)));
    EXPECT_EQ(0, g_ReflectionCounts.depthRenders);
}

TEST_F(ReflectionPassTest, AFinalQualityFrameShowsTheReflectionsWithoutBeingAsked) {
    ShowBoxOnPolishedSlab();

    const std::vector<RGBPixel> plain = Frame(false);
    // Both frames are asked for without reflections; the flag alone brings them in. It is raised
    // after the plain frame and cleared at once, so that it covers exactly one frame.
    doc_.settings->ImageExportFlag = 1;
    const std::vector<RGBPixel> final = Frame(false);
    doc_.settings->ImageExportFlag = 0;
    SaveShown("reflection_final_frame.bmp");
    EXPECT_EQ(1, g_ReflectionCounts.mirrorRenders);
    EXPECT_GT(RedPixels(final), RedPixels(plain) + 40) << RedPixels(plain) << " red pixels without";
}

TEST_F(ReflectionPassTest, TheFlatPartOfAnImportedMeshMirrorsItsOtherParts) {
    // A polished square at the ground and a red panel standing on it across the middle, facing
    // the camera.
    PlanObject* group = Outline(First(), ObjectKind::Group, {});
    // The subkind marks the group as an imported mesh, whose shape comes from the parts under its
    // KindData; the group's own outline is empty.
    group->Subkind = kSubkindImportedMesh;
    MeshHead* head = AllocRecordOf<MeshHead>("MeshHead");
    MeshPart* floor = MeshPartOf({{-100, 0, -100}, {100, 0, -100}, {100, 0, 100},
                                  {-100, 0, -100}, {100, 0, 100}, {-100, 0, 100}},
                                 {0x8000, 0x8000, 0x8000}, 100.0f);
    MeshPart* panel = MeshPartOf({{-30, 0, 0}, {30, 0, 0}, {30, -60, 0}, {-30, 0, 0}, {30, -60, 0}, {-30, -60, 0}},
                                 kRed, 0.0f);
    // The parts form a list linked both ways, so the panel needs its Prev as well as the floor its
    // Next. The group gets the head once the list is complete.
    head->FirstPart = floor;
    floor->Next = panel;
    panel->Prev = floor;
    group->KindData = head;
    LookAtOrigin(400, 30);
    Rebuild3DScene();

    const std::vector<RGBPixel> plain = Frame(false);
    const std::vector<RGBPixel> reflected = Frame(true);
    SaveShown("reflection_mesh.bmp");
    // The cost is that of a single mirror: the floor part has 100 percent and the panel 0.
    EXPECT_EQ(2, g_ReflectionCounts.depthRenders);
    EXPECT_EQ(1, g_ReflectionCounts.mirrorRenders);
    EXPECT_GT(RedPixels(reflected), RedPixels(plain) + 40) << RedPixels(plain) << " red pixels without";
}

TEST_F(ReflectionPassTest, APolishedDeckMirrorsTheBoxOnItsBoards) {
    // A deck 30 inches high, as the deck tool makes it: the height in its points and its height
    // parameter, its elevation 0.
    const float top = PlanUnitsToDisplay(30.0f, doc_.settings, false);
    PlanObject* deck =
        Outline(First(), ObjectKind::Deck, {{-100, -top, -100}, {100, -top, -100}, {100, -top, 100}, {-100, -top, 100}});
    // The parameter is in inches while the points carry the same height in display units, negated.
    // The two must describe one height.
    deck->Params[0] = 30.0f;
    deck->Material2 = 2213;
    deck->Colour2 = {0x8000, 0x8000, 0x8000};
    deck->Reflectivity = 100.0f;
    // The foot is the deck's height in display units, so the box stands on the boards with no gap
    // between it and its image.
    RedBox(-20, -20, 40, top, 40);
    LookAtOrigin(500, 30);
    Rebuild3DScene();

    const std::vector<RGBPixel> plain = Frame(false);
    const std::vector<RGBPixel> reflected = Frame(true);
    SaveShown("reflection_deck.bmp");
    EXPECT_EQ(1, g_ReflectionCounts.mirrorRenders);
    EXPECT_GT(RedPixels(reflected), RedPixels(plain) + 40) << RedPixels(plain) << " red pixels without";
}

TEST_F(ReflectionPassTest, APolishedCountertopMirrorsTheBoxOnIt) {
    // An island cabinet 72 inches long, 35 high with a top 1.5 thick in plain grey, made as the
    // cabinet tool makes it (without a catalogue every style takes its defaults), its group
    // polished; a red box stands on the top.
    std::string catalogue = MakeTempFolder("cabinets");
    // The program keeps a bare pointer into this local string, so the string has to outlive each
    // use of the folder. The pointer goes back to the fixture's own folder before the test ends.
    g_App.sharedDataFolder = &catalogue[0];
    doc_.settings->UnitSystem = kUnitSystemImperial;
    doc_.activeLayer = First();
    PlanObject* cabinet = CreatePlanObject(ObjectKind::IslandCabinet, 1, 1, nullptr, nullptr, 1.0f,
                                           kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, nullptr, First(),
                                           nullptr);
    cabinet->Subkind = kSubkindCabinetGroup;
    cabinet->PlanBits = 2;
    const float e = PlanUnitsToDisplay(36.0f, doc_.settings, false), f = PlanUnitsToDisplay(15.0f, doc_.settings, false);
    // The half sizes 36 and 15 inches give an outline 72 by 30, matching the length and depth in
    // the definition below.
    for (const Pt& c : {Pt{-e, 0, f}, Pt{e, 0, f}, Pt{e, 0, -f}, Pt{-e, 0, -f}}) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c.x, 0.0f, c.y, nullptr, nullptr, cabinet), cabinet);
    }
    CabinetRecord* definition = AllocRecordOf<CabinetRecord>("CabinetRecord");
    definition->baseStyle = 4003;
    definition->cabLength = 72.0f;
    definition->cabHeight = 35.0f;
    definition->cabDepth = 30.0f;
    definition->toeKickHeight = 4.0f;
    definition->toeKickDepth = 2.0f;
    definition->styleHeight = definition->styleWidth = 1.0f;
    definition->ctHeight = 1.5f;
    definition->doorKind = kSlabDoorKind;
    definition->countertopMaterial = {2213, 100, 100, 0x8000, 0x8000, 0x8000};
    // The definition has to be complete and attached before the cabinet is created and
    // regenerated, since its parts are made from these sizes and styles.
    cabinet->OwnedRecord = definition;
    AddObjectToLayer(cabinet, First());
    CreateCabinet(cabinet, 0.0f, 0.0f, 0.0f, 0, 0, 0);
    RegenerateCabinet(cabinet);
    // The folder is switched back before the temporary one is removed, so the program does not
    // point at a folder that is gone.
    g_App.sharedDataFolder = &shared_[0];
    RemoveFolderTree(catalogue);
    // The reflection is set on the group, not on the countertop, yet one mirrored render follows:
    // the top takes its group's value.
    cabinet->Reflectivity = 100.0f;
    // The cabinet's 35 inches and the top's 1.5 make 36.5, the height the box stands at.
    RedBox(-10, -28, 20, PlanUnitsToDisplay(36.5f, doc_.settings, false), 40);
    LookAtOrigin(400, 30);
    Rebuild3DScene();

    const std::vector<RGBPixel> plain = Frame(false);
    const std::vector<RGBPixel> reflected = Frame(true);
    SaveShown("reflection_countertop.bmp");
    EXPECT_EQ(1, g_ReflectionCounts.mirrorRenders);
    // The top turns the sky's colour, and redder before the box, where the box is mirrored (dark,
    // as the box's faces darken towards its foot); the cabinet's wood front stays as it was.
    EXPECT_GT(TurnedRedder(plain, reflected), 30);
}

TEST_F(ReflectionPassTest, EachTreadOfAPolishedStairwayIsAMirrorOfItsOwn) {
    // A straight stairway of five treads, 35 inches high, and a tall red box behind it.
    PlanObject* stairs = Outline(First(), ObjectKind::Stairway, {{-100, 0, 0}, {100, 0, 0}}, 1, false, false);
    stairs->Subkind = kSubkindStraightStair;
    stairs->Params[0] = 36.0f;  // width
    stairs->Params[1] = 7.0f;   // step height
    stairs->Params[2] = 10.0f;  // step depth
    stairs->Params[3] = 34.0f;  // rail height
    stairs->Params[4] = 35.0f;  // height
    stairs->Age = 1.0f;
    // The treads are made from the parameters above, so those come first. A height of 35 at 7 a
    // step gives the five treads counted below.
    RegenerateStairway(stairs);
    stairs->Reflectivity = 100.0f;
    RedBox(-200, -500, 400, 0, 200);
    LookAtOrigin(500, 35);
    Rebuild3DScene();

    const std::vector<RGBPixel> plain = Frame(false);
    const std::vector<RGBPixel> reflected = Frame(true);
    SaveShown("reflection_stairs.bmp");
    // Five treads at two depth renders each make 10, and each tread shows, so five mirrored
    // renders follow. Treads lie at different heights and cannot share one mirrored image.
    EXPECT_EQ(10, g_ReflectionCounts.depthRenders);
    EXPECT_EQ(5, g_ReflectionCounts.mirrorRenders);
    EXPECT_GT(TurnedRedder(plain, reflected), 100) << "the box mirrored in the treads";
}

TEST_F(ReflectionPassTest, TheFlatTopOfALibraryObjectMirrorsTheBoxOnIt) {
    // A grey block 200 across and 30 high, its top one level row of points, and a red box on it.
    PlanObject* block = RedBox(-100, -100, 200, 0, 30, {0x8000, 0x8000, 0x8000});
    block->Reflectivity = 100.0f;
    // A library object reflects only if it has a level row of points. Here the upper row lies at
    // stored height -30 throughout; if this did not hold, the counts below would say nothing about
    // the mirror.
    ASSERT_TRUE(IsFlatTopLibraryObject(block));
    RedBox(-20, -20, 40, 30, 40);
    LookAtOrigin(400, 30);
    Rebuild3DScene();

    const std::vector<RGBPixel> plain = Frame(false);
    const std::vector<RGBPixel> reflected = Frame(true);
    SaveShown("reflection_library_top.bmp");
    EXPECT_EQ(1, g_ReflectionCounts.mirrorRenders);
    EXPECT_GT(TurnedRedder(plain, reflected), 100) << "the box mirrored in the top";
}

TEST_F(ReflectionPassTest, APolishedRoomFloorMirrorsWhatStandsInTheRoom) {
    doc_.activeLayer = First();
    AddTestWall(First(), true, {{-240, -240}, {240, -240}, {240, 240}, {-240, 240}});
    RoomSet* rooms = DetectTestRooms(First());
    // The tests run from left to right, so the first room is looked at only once the set is known
    // to exist and to hold one room.
    ASSERT_TRUE(rooms && rooms->roomCount == 1 && rooms->rooms[0].floorSurface);
    Room& room = rooms->rooms[0];
    room.reflectivity = 100.0f;
    room.floorFinish = {{0x8000, 0x8000, 0x8000}, 2213, 100, 100};
    // The ceiling is switched off before it is rebuilt; otherwise it would hide the floor from a
    // camera above the walls.
    room.showCeiling = 0;
    BuildRoomCeiling(rooms, &room);
    // The rebuild carries the room's reflectivity over to the floor surface, which the next line
    // confirms. Setting the room's value without it would leave the surface as it was.
    BuildRoomFloorSurfaces(rooms, &room);
    ASSERT_EQ(100.0f, room.floorSurface->Reflectivity);
    // Read after the rebuild, from the surface then in place, so that the box stands on the floor
    // as it is drawn.
    const float foot = PlanUnitsToDisplay(room.floorSurface->Elevation, doc_.settings, false);
    // A red box by the far wall, the floor in front of it in view over the near wall.
    RedBox(-30, -200, 60, foot, 80);
    // From well above the walls' tops, into the room.
    LookAtOrigin(1400, 35);
    Rebuild3DScene();

    const std::vector<RGBPixel> plain = Frame(false);
    const std::vector<RGBPixel> reflected = Frame(true);
    SaveShown("reflection_room_floor.bmp");
    EXPECT_EQ(2, g_ReflectionCounts.depthRenders);
    EXPECT_EQ(1, g_ReflectionCounts.mirrorRenders);
    EXPECT_GT(Differences(plain, reflected), 0);
    EXPECT_GT(RedPixels(reflected), RedPixels(plain)) << RedPixels(plain) << " red pixels without";
}

TEST_F(ReflectionPassTest, ItsProgressShowsItsLineAndTakesEscape) {
    // The pass takes ESC from the queue between its renders, as the frame's passes do.
    PostMessageA(render_, WM_KEYDOWN, VK_ESCAPE, 0);
    // A fresh state and a zero tick keep earlier passes from affecting this direct call, which has
    // no frame around it.
    g_Reflect = ReflectionState{};
    g_App.progressDotTick = 0;
    g_App.renderReflectionPass = 1;
    ReflectionProgress();
    EXPECT_EQ(1, g_App.renderReflectionPass) << "the pass stays active";
    // Cleared before the checks, so that no later step runs as if a pass were under way.
    g_App.renderReflectionPass = 0;
    // 46 is the length of the whole message, so text that follows it in the status bar does not
    // matter.
    EXPECT_EQ(0, std::strncmp(ShownStatusText(), "Applying Reflections (Press ESC Key To Cancel)", 46))
        << ShownStatusText();
    EXPECT_TRUE(g_App.escapeAbort);
    // The peek leaves the queue as it is and covers the thread's windows, so a key message still
    // waiting for any of them would be found.
    MSG left;
    EXPECT_FALSE(PeekMessageA(&left, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE)) << "the key is taken";
    PlanObject* slab = GreySlab(-20, -20, 40);
    slab->Reflectivity = 100.0f;
    // The slab is fully reflective, so the refusal comes from the abort flag set by ESC.
    EXPECT_FALSE(ReflectObject(slab)) << "nothing more is reflected";
    // The flag is global and would stop the reflections of the next test too.
    g_App.escapeAbort = 0;
}

TEST_F(ReflectionPassTest, ASurfaceHiddenBehindWallsCostsOnlyItsDepthRenders) {
    PlanObject* slab = GreySlab(-20, -20, 40);
    slab->Reflectivity = 100.0f;
    RedBox(-10, -10, 20, 12, 30);
    // A ring of walls 96 inches high round the slab; the camera, 100 inches up and 173 away, sees
    // the slab's top over none of them.
    doc_.activeLayer = First();
    AddTestWall(First(), true, {{-30, -30}, {30, -30}, {30, 30}, {-30, 30}});
    DetectTestRooms(First());
    LookAtOrigin(400, 30);
    Rebuild3DScene();

    const std::vector<RGBPixel> plain = Frame(false);
    const std::vector<RGBPixel> reflected = Frame(true);
    SaveShown("reflection_hidden.bmp");
    // The two depth renders are what shows that no pixel of the slab is in front, so they cannot
    // be saved. The mirrored render and the copy back to the view are skipped, and the frame stays
    // the same to the pixel.
    EXPECT_EQ(2, g_ReflectionCounts.depthRenders);
    EXPECT_EQ(0, g_ReflectionCounts.mirrorRenders);
    EXPECT_FALSE(g_ReflectionCounts.drawnBack);
    EXPECT_EQ(0, Differences(plain, reflected));
}

TEST_F(ReflectionPassTest, WithNothingReflectiveTheFrameStaysAsDrawnAndTheTimeIsShown) {
    // This slab has no reflectivity set, so it is no mirror despite its level top.
    GreySlab(-100, -100, 200);
    // A library object with a high reflection but no level row of points is no mirror.
    PlanObject* lumpy = Outline(First(), ObjectKind::LibraryObject,
                                {{0, 0, 0}, {10, 0, 0}, {10, 3, 10}, {0, 0, 10}, {0, 8, 0}, {10, 8, 0}, {10, 9, 10}, {0, 8, 10}},
                                2);
    // The point rows have heights 0, 0, 3, 0 and 8, 8, 9, 8: one corner in each breaks the level.
    // The high percentage is not enough by itself.
    lumpy->Reflectivity = 100.0f;
    ASSERT_FALSE(IsFlatTopLibraryObject(lumpy));
    LookAtOrigin(400, 30);
    Rebuild3DScene();

    const std::vector<RGBPixel> plain = Frame(false);
    const std::vector<RGBPixel> reflected = Frame(true);
    // With no mirror found not even a depth render is made, unlike the hidden slab, which costs
    // two.
    EXPECT_EQ(0, g_ReflectionCounts.depthRenders);
    EXPECT_FALSE(g_ReflectionCounts.drawnBack);
    EXPECT_EQ(0, Differences(plain, reflected));
    // The render time is reported for a requested frame even when no reflection was drawn.
    EXPECT_NE(nullptr, std::strstr(ShownStatusText(), "Seconds To Render")) << ShownStatusText();
}

} // namespace
