// A wall's framing members as the framing view builds them: four long faces a member, owned by the
// wall, in the wood or steel look of their segment with headers in the second wood, and nothing
// built while an estimate counts the members instead.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../wall_scene_fixture.h"
#include "building/framing/framing_builders.h"
#include "building/framing/framing_reports.h"
#include "building/framing/wall_framing.h"
#include "building/framing/wall_member_solids.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/plan_units.h"
#include "view3d/scene/scene_rebuild.h"
#include "view3d/window/scene_views.h"

namespace {

// Checks framing members at two levels. The first test calls the plate, stud and header builders
// directly and measures the boxes they leave in the global scene list. The second lays out a whole
// closed wall, then runs the same build twice: once into the scene and once with a report sink
// set, comparing both with the layout's member count. Both read the scene through Records(), so
// they depend on what else is in that list and on the order in which records were added.
constexpr int32_t kWoodA = 2202;
constexpr int32_t kWoodB = 2203;

class WallFramingSolidsTest : public WallSceneTest {
protected:
    void SetUp() override {
        WallSceneTest::SetUp();
        doc_.settings->ShowFraming = 1;
    }
    void TearDown() override {
        // The sink is global and would outlast the test, turning later builds into counts.
        // Clearing it here also covers a test that stops at a failed ASSERT.
        SetFramingReportSink(nullptr);
        WallSceneTest::TearDown();
    }

    // Walks the whole scene list in link order, whoever owns the records. The pointers are
    // borrowed from the scene, so they must not be read after FreeScene3D.
    static std::vector<const SceneRecord*> Records() {
        std::vector<const SceneRecord*> records;
        for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
            records.push_back(r);
        }
        return records;
    }
};

TEST_F(WallFramingSolidsTest, MembersAreFourFacedBoxesAsWideAsTheWallAcrossItsLine) {
    PlanObject* wall = Wall(false, {{0, 0}, {200, 0}});
    const float w = wall->LineWidth, t = Display(2.0f);
    // The rebuild of the wall makes it the owner of what is built.
    g_Scene.buildRoot = g_Scene.buildPart = wall;
    // Heights grow more negative going up: the stud below runs from -10 up to -60.
    const float p1[3] = {0, -10, 0}, p2[3] = {100, -10, 0};
    BuildPlateMember(p1, p2, wall, wall->FirstPoint);
    const float bottom[3] = {50, -10, 0}, top[3] = {50, -60, 0};
    BuildStudMember(0.0f, bottom, top, wall, wall->FirstPoint);
    BuildHeaderMember(p1, p2, 30.0f, 8.0f, wall, wall->FirstPoint);
    g_Scene.buildRoot = g_Scene.buildPart = nullptr;
    const std::vector<const SceneRecord*> records = Records();
    // Must stop the test on a mismatch, since a thirteenth record would index past the three
    // extents below.
    ASSERT_EQ(12u, records.size()) << "four faces a member, no end caps";
    struct Extent {
        float minX = 1e9f, maxX = -1e9f, minH = 1e9f, maxH = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    };
    // Each range starts inverted, so the first vertex replaces both of its ends.
    Extent e[3];
    for (size_t i = 0; i < records.size(); i++) {
        EXPECT_EQ(wall, records[i]->ownerObject);
        EXPECT_EQ(kSceneClassFraming, records[i]->recordClass);
        for (const SceneFace* f = records[i]->firstFace; f; f = f->next) {
            EXPECT_EQ(4, f->vertexCount);
            for (int32_t k = 0; k < f->vertexCount; k++) {
                // Records come in build order, four to a member: 0 to 3 are the plate, 4 to 7 the
                // stud, 8 to 11 the header.
                Extent& x = e[i / 4];
                const SceneVertex& v = f->vertices[k];
                x.minX = std::fmin(x.minX, v.x), x.maxX = std::fmax(x.maxX, v.x);
                x.minH = std::fmin(x.minH, v.height), x.maxH = std::fmax(x.maxH, v.height);
                x.minZ = std::fmin(x.minZ, v.z), x.maxZ = std::fmax(x.maxZ, v.z);
            }
        }
    }
    const struct {
        const char* what;
        float minX, maxX, minH, maxH;
        int32_t texture;
    } expected[3] = {
        {"plate: its lower edge on the line, one thickness deep", 0, 100, -10 - t, -10, kWoodA},
        {"stud: one thickness along the wall", 50, 50 + t, -60, -10, kWoodA},
        {"header: from its low elevation up by its depth", 0, 100, -10 - 38, -10 - 30, kWoodB},
    };
    for (int m = 0; m < 3; m++) {
        SCOPED_TRACE(expected[m].what);
        EXPECT_NEAR(expected[m].minX, e[m].minX, 1e-3f);
        EXPECT_NEAR(expected[m].maxX, e[m].maxX, 1e-3f);
        EXPECT_NEAR(expected[m].minH, e[m].minH, 1e-3f);
        EXPECT_NEAR(expected[m].maxH, e[m].maxH, 1e-3f);
        // LineWidth reaches to either side of the line, so a member is twice that across.
        EXPECT_NEAR(-w, e[m].minZ, 1e-3f);
        EXPECT_NEAR(w, e[m].maxZ, 1e-3f);
        EXPECT_EQ(expected[m].texture, records[m * 4]->textureA);
    }
}

TEST_F(WallFramingSolidsTest, TheFramingViewBuildsEveryLaidOutMemberWhileAnEstimateOnlyCountsThem) {
    PlanObject* wall = Wall(true, {{0, 0}, {Display(144), 0}, {Display(144), Display(120)}, {0, Display(120)}});
    DetectRooms();
    for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        p->FramingFlags = (int32_t)FramingFlag::Wood;
    }
    PointOf(wall, 1)->FramingFlags = (int32_t)FramingFlag::Steel;
    PointOf(wall, 2)->SegmentInt = 1;
    Opening(wall, ObjectKind::Door, 501, 0, Display(60), Display(36), Display(80));
    size_t members = 0;
    for (const WallFramingBatch& b : LayoutWallFraming(wall)) {
        members += b.members.size();
    }
    // Without a floor here, an empty layout would let the comparisons with the member count pass
    // as 0 == 0.
    ASSERT_GT(members, 40u);
    // Records() does not filter by owner, so anything already in the scene would spoil the count.
    FreeScene3D();
    BuildWallFraming(wall);
    const std::vector<const SceneRecord*> records = Records();
    EXPECT_EQ(4 * members, records.size());
    int steel = 0, headers = 0;
    for (const SceneRecord* r : records) {
        // Steel members carry no texture, which tells them from both woods.
        steel += r->textureA == 0;
        headers += r->textureA == kWoodB;
    }
    EXPECT_GT(steel, 40) << "the steel segment's members";
    // One header member gives four face records.
    EXPECT_EQ(4, headers) << "the door's header";

    FreeScene3D();
    // Static because the sink's captureless lambdas can reach only variables that need no capture.
    // It is set to zero again below since a static keeps its value if the test is repeated in one
    // process.
    static int reported = 0;
    static const FramingReportSink counting = {
        nullptr, nullptr, nullptr, nullptr,
        [](const float*, const float*, PlanObject*, PathPoint*, bool) { reported++; },
        [](const float*, const float*, PlanObject*, PathPoint*, bool) { reported++; },
        nullptr, nullptr, nullptr, nullptr};
    reported = 0;
    SetFramingReportSink(&counting);
    BuildWallFraming(wall);
    // The two callbacks share one counter, so their calls together must equal the layout's
    // members, one report each rather than four faces.
    EXPECT_EQ((int)members, reported);
    EXPECT_TRUE(Records().empty());
}

} // namespace
