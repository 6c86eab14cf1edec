// The automatic foundation framing of wall perimeters: which perimeters get it, joists and rim
// joists or a slab hung on the host wall, the room's material lent to the host and given back,
// what an estimate is told, and the framing rebuilt with the wall rather than piled on it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../wall_scene_fixture.h"
#include "building/framing/foundation_framing.h"
#include "building/framing/framing_builders.h"
#include "building/framing/framing_reports.h"
#include "building/framing/framing_solids.h"
#include "building/rooms/room_sets.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_scene.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/plan_units.h"
#include "view3d/window/scene_views.h"

namespace {

// The material is left out on purpose: each test adds Wood, Steel or Concrete to this base, and
// the material decides between joists and a slab.
constexpr uint32_t kFramed = FramingFlag::AutoUpdate | FramingFlag::Joists | FramingFlag::RimJoist;
constexpr int16_t kSlabKind = 225;
constexpr int32_t kWoodB = 2203;

// What a report sink was told: every member and every batch end with the host's flags then.
struct Report {
    std::vector<std::vector<float>> members;     // x1, y1, x2, y2 in plan
    struct Batch {
        bool rim;
        float depth;
        int members;
        int32_t hostFlags;
    };
    std::vector<Batch> batches;
    // Members seen since the last batch end. The batch callback stores this count and sets it back
    // to zero, so each batch holds its own number.
    int sinceBatch = 0;
};
// The sink is made of plain function pointers, and a lambda with a capture cannot become one, so
// the callbacks have to write to a global.
Report g_report;

const FramingReportSink kRecordingSink = {
    [](const float* s, const float* e, PlanObject*) {
        // Index 1 of a member's end is its height. Taking indices 0 and 2 leaves the plan
        // position, which can be compared with the room's x and z.
        g_report.members.push_back({s[0], s[2], e[0], e[2]});
        g_report.sinceBatch++;
    },
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    [](PlanObject* host, bool rim, float depth) {
        // The host's flags are read here, during the call, because the room's block is in the wall
        // only while the framing is being made. Read after the call they would show the wall's own
        // flags again.
        g_report.batches.push_back({rim, depth, g_report.sinceBatch, host->FramingFlags});
        g_report.sinceBatch = 0;
    },
    nullptr, nullptr};

// Gives each test one closed wall of 240 x 120 with the single room it encloses. Wall and room
// carry separate framing blocks, so a test can tell whose options a member took.
class FoundationFramingTest : public WallSceneTest {
protected:
    void SetUp() override {
        WallSceneTest::SetUp();
        doc_.settings->ShowFraming = 1;
        wall_ = Wall(true, {{0.0f, 0.0f}, {240.0f, 0.0f}, {240.0f, 120.0f}, {0.0f, 120.0f}});
        wall_->FramingFlags = (int32_t)FramingFlag::Wood;
        // The room exists only after detection, so the region pointer is taken afterwards. It
        // points into the room set's own array and is good only as long as that array stays in
        // place.
        DetectRooms();
        ASSERT_EQ(1, First()->Rooms->regionCount);
        region_ = &First()->Rooms->regions[0];
        region_->slabHeight = 8.0f;
        region_->floorFraming.flags = (int32_t)(kFramed | FramingFlag::Wood);
        // values[0] is the joist spacing in inches and values[6] the joist direction in degrees.
        region_->floorFraming.values[0] = 16.0f;
        region_->floorFraming.values[6] = 90.0f;
        // Whatever the setup put into the scene is dropped, and the report is emptied because it
        // is global and outlives a test.
        FreeScene3D();
        g_report = Report();
    }
    void TearDown() override {
        // The sink is global too. Left in place, it would make framing built by a later test go to
        // the report instead of the scene.
        SetFramingReportSink(nullptr);
        WallSceneTest::TearDown();
    }

    // The framing records of the perimeters, built afresh.
    std::vector<SceneRecord*> Regenerate() {
        FreeScene3D();
        RegenerateFoundationFraming(First());
        std::vector<SceneRecord*> built;
        // The scene was emptied just before, so every record on the list comes from the framing
        // call and the tests can compare exact counts.
        for (SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
            built.push_back(r);
        }
        return built;
    }

    Report Reported() {
        g_report = Report();
        // The sink is in place just for this one call, so members are reported here and built as
        // records everywhere else. The report is returned by value, and a second call does not
        // change the first result.
        SetFramingReportSink(&kRecordingSink);
        RegenerateFoundationFraming(First());
        SetFramingReportSink(nullptr);
        return g_report;
    }

    PlanObject* wall_ = nullptr;
    Room* region_ = nullptr;
};

TEST_F(FoundationFramingTest, OnlyAFramedPerimeterOnASlabWithAHostIsFramedAndConcreteMakesASlab) {
    struct Case {
        const char* what;
        uint8_t showFraming;
        float slab;
        uint32_t flags;
        bool keyed;
        // Each face is a record of its own. A slab on four edges has 4 sides and 2 caps, so 6;
        // four rim boards of 6 faces each give 24.
        size_t records;      // records built
        bool slabFaces;
    };
    const Case cases[] = {
        {"framing shown off", 0, 8.0f, kFramed | FramingFlag::Wood, true, 0, false},
        {"no slab", 1, 0.0f, kFramed | FramingFlag::Wood, true, 0, false},
        {"not kept up to date", 1, 8.0f, FramingFlag::Joists | FramingFlag::RimJoist | FramingFlag::Wood, true, 0,
         false},
        {"no wall keys, so no host", 1, 8.0f, kFramed | FramingFlag::Wood, false, 0, false},
        {"concrete, whatever the joist boxes say", 1, 8.0f, kFramed | FramingFlag::Concrete, true, 6, true},
        {"rim joists alone", 1, 8.0f, FramingFlag::AutoUpdate | FramingFlag::RimJoist | FramingFlag::Wood, true,
         4 * 6, false},
    };
    // The loop below overwrites the room's wall keys with zeros for one case, so the real ones are
    // saved here and put back for the cases after it.
    const std::vector<int32_t> keys(region_->edgeKeys, region_->edgeKeys + region_->edgeKeyCount);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc_.settings->ShowFraming = c.showFraming;
        region_->slabHeight = c.slab;
        region_->floorFraming.flags = (int32_t)c.flags;
        for (int32_t i = 0; i < region_->edgeKeyCount; i++) {
            region_->edgeKeys[i] = c.keyed ? keys[(size_t)i] : 0;
        }
        const std::vector<SceneRecord*> built = Regenerate();
        EXPECT_EQ(c.records, built.size());
        for (const SceneRecord* r : built) {
            EXPECT_EQ(wall_, r->ownerObject);
            // Comparing the two truth values checks both directions: slab records must have the
            // slab kind, and rim boards must not have it.
            EXPECT_EQ(c.slabFaces, r->objectKind == kSlabKind);
        }
    }
}

TEST_F(FoundationFramingTest, ASlabHasItsSidesThenItsUpperCapThenItsLowerCapInConcreteGrey) {
    // All points go to 30 and then one to 10, so a base taken from the first point or from an
    // average would differ from the lowest.
    for (PathPoint* p = wall_->FirstPoint; p; p = p->Next) {
        p->Elevation = 30.0f;
    }
    wall_->FirstPoint->Next->Elevation = 10.0f;   // the lowest keyed wall point sets the base
    region_->floorFraming.flags = (int32_t)(FramingFlag::AutoUpdate | FramingFlag::Concrete);
    const std::vector<SceneRecord*> built = Regenerate();
    ASSERT_EQ(6u, built.size());
    // Scene heights are negative upwards. With the base at 10 and a slab of 8, the lower face lies
    // at -10 and the upper at -18 inches, both in display units.
    const float lower = -PlanUnitsToDisplay(10.0f, doc_.settings, false);
    const float upper = -PlanUnitsToDisplay(18.0f, doc_.settings, false);
    for (size_t i = 0; i < built.size(); i++) {
        const SceneRecord* r = built[i];
        ASSERT_NE(nullptr, r->firstFace);
        const SceneFace* face = r->firstFace;
        // Only the four sides carry class 225; the two caps that follow are ordinary surfaces.
        EXPECT_EQ(i < 4 ? 225 : kSceneClassOrdinary, r->recordClass) << i;
        EXPECT_EQ(48960, r->colourA.Red);
        EXPECT_EQ(48960, r->colourB.Blue);
        EXPECT_EQ(0, r->textureA);
        if (i < 4) {
            ASSERT_EQ(4, face->vertexCount);
            // A side starts with its lower edge, so vertex 0 is at the bottom and vertex 2 belongs
            // to the upper edge.
            EXPECT_FLOAT_EQ(lower, face->vertices[0].height);
            EXPECT_FLOAT_EQ(upper, face->vertices[2].height);
            continue;
        }
        // A cap is one polygon with a vertex for each outline point, not a set of triangles, so
        // its count follows the room's shape.
        EXPECT_EQ(region_->pointIndexCount, face->vertexCount);
        for (int32_t v = 0; v < face->vertexCount; v++) {
            EXPECT_FLOAT_EQ(i == 4 ? upper : lower, face->vertices[v].height) << "cap " << i;
        }
    }
    // The closing side runs from the first outline point back to the last.
    const SceneFace* closing = built[3]->firstFace;
    float x0 = 0, z0 = 0, xn = 0, zn = 0;
    const RoomSet* set = First()->Rooms;
    x0 = set->points[region_->pointIndices[0]].x;
    z0 = set->points[region_->pointIndices[0]].z;
    xn = set->points[region_->pointIndices[region_->pointIndexCount - 1]].x;
    zn = set->points[region_->pointIndices[region_->pointIndexCount - 1]].z;
    EXPECT_FLOAT_EQ(x0, closing->vertices[0].x);
    EXPECT_FLOAT_EQ(z0, closing->vertices[0].z);
    EXPECT_FLOAT_EQ(xn, closing->vertices[1].x);
    EXPECT_FLOAT_EQ(zn, closing->vertices[1].z);
}

TEST_F(FoundationFramingTest, TheEstimateGetsJoistsThenRimJoistsEachPastBothCornersWithTheRoomsDepthAndMaterial) {
    doc_.settings->ShowFraming = 0;   // an estimate counts the framing whether it is shown or not
    region_->floorFraming.flags = (int32_t)(kFramed | FramingFlag::Steel);
    const Report report = Reported();
    ASSERT_EQ(2u, report.batches.size());
    EXPECT_FALSE(report.batches[0].rim);
    EXPECT_TRUE(report.batches[1].rim);
    for (const Report::Batch& b : report.batches) {
        EXPECT_FLOAT_EQ(8.0f, b.depth) << "the slab height in inches";
        EXPECT_EQ((int32_t)(kFramed | FramingFlag::Steel), b.hostFlags) << "the host lends the room's block";
    }
    // Joists across the 240 x 120 outline at 90 degrees, every 16 inches.
    const int joists = report.batches[0].members;
    // The tolerance leaves room for whether joists fall on the two ends. If an inch were one
    // display unit, 240 / 16 = 15, and 14 to 16 joists would pass.
    const float span = 240.0f / PlanUnitsToDisplay(16.0f, doc_.settings, false);
    EXPECT_NEAR(span, (float)joists, 1.5f);
    ASSERT_EQ(4, report.batches[1].members);
    const RoomSet* set = First()->Rooms;
    for (int i = 0; i < 4; i++) {
        // Members are stored in one list in the order reported, so the rim joists begin right
        // after the last joist.
        const std::vector<float>& m = report.members[(size_t)(joists + i)];
        const RoomPoint a = set->points[region_->pointIndices[i]];
        // The remainder joins the last corner back to the first, so edge 3 runs from point 3 to
        // point 0.
        const RoomPoint b = set->points[region_->pointIndices[(i + 1) % 4]];
        const float length = std::hypot(b.x - a.x, b.z - a.z);
        // A rim joist goes 1 past the corner at each end: an edge of 240 gives a member of 242.
        EXPECT_NEAR(length + 2.0f, std::hypot(m[2] - m[0], m[3] - m[1]), 1e-3f) << "rim " << i;
        EXPECT_NEAR(1.0f, std::hypot(m[0] - a.x, m[1] - a.z), 1e-3f) << "rim " << i << " starts 1 before its corner";
    }
    EXPECT_EQ((int32_t)FramingFlag::Wood, wall_->FramingFlags) << "and takes it back";
}

TEST_F(FoundationFramingTest, JoistSpacingsBelowSixInchesAreLaidAtSixAndTheRoomKeepsItsOwn) {
    region_->floorFraming.values[0] = 6.0f;
    const int atSix = Reported().batches.at(0).members;
    // Zero and NaN are the dangerous spacings, since dividing by them or stepping by them gives no
    // usable joist count. The limit applies while laying out and is not written back to the room.
    for (const float spacing : {2.0f, 0.0f, NAN}) {
        region_->floorFraming.values[0] = spacing;
        EXPECT_EQ(atSix, Reported().batches.at(0).members) << spacing;
        // NaN is not equal to itself, so an equality check would fail even when the value was
        // kept.
        if (std::isnan(spacing)) {
            EXPECT_TRUE(std::isnan(region_->floorFraming.values[0]));
        } else {
            EXPECT_EQ(spacing, region_->floorFraming.values[0]);
        }
    }
    // A spacing above the limit must still count. Without this check, a layout that used 6 inches
    // for everything would pass.
    region_->floorFraming.values[0] = 12.0f;
    EXPECT_LT(Reported().batches.at(0).members, atSix);
}

// The room's members used to be made after copying the room's block into the host wall's, where
// it stayed: the wall's own options were lost in the saved file, and a board the wall framed
// afterwards (built with no segment point) took the room's steel instead of the wall's wood.
TEST_F(FoundationFramingTest, TheMembersTakeTheRoomsSteelWhileTheWallKeepsItsOwnBlock) {
    // The wall gets values the room does not have, so a room block left behind in the wall would
    // show in the checks at the end.
    wall_->Framing[0] = 3.5f;
    wall_->FramingSizes[0] = 45.0f;
    region_->floorFraming.flags = (int32_t)(kFramed | FramingFlag::Steel);
    const std::vector<SceneRecord*> built = Regenerate();
    ASSERT_FALSE(built.empty());
    for (const SceneRecord* r : built) {
        EXPECT_EQ(0, r->textureA) << "steel blue, no wood grain";
        EXPECT_EQ(0xD8D8, r->colourA.Red);
    }
    EXPECT_EQ((int32_t)FramingFlag::Wood, wall_->FramingFlags);
    EXPECT_EQ(3.5f, wall_->Framing[0]);
    EXPECT_EQ(45.0f, wall_->FramingSizes[0]);

    FreeScene3D();
    const float a[3] = {0, 0, 0}, b[3] = {100, 0, 0};
    // No segment point is passed, so the board's look comes from the wall's own flags. This is the
    // path on which a leftover steel flag would appear.
    BuildBoardMember(a, b, wall_, 10.0f, 0.0f, 2.0f);
    ASSERT_NE(nullptr, g_Scene.firstRecord);
    EXPECT_EQ(kWoodB, g_Scene.firstRecord->textureA) << "a later board of the wall is still the wall's wood";
}

TEST_F(FoundationFramingTest, RefreshingTheHostWallBuildsItsRoomsFramingAgainRatherThanAddingToIt) {
    region_->floorFraming.flags = (int32_t)(FramingFlag::AutoUpdate | FramingFlag::Concrete);
    // Counts by kind rather than by list length, because refreshing the wall may put other records
    // of the wall into the scene.
    auto slabFaces = [] {
        int n = 0;
        for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
            n += r->objectKind == kSlabKind ? 1 : 0;
        }
        return n;
    };
    RefreshObject3D(wall_);
    EXPECT_EQ(6, slabFaces());
    // The second refresh is the point of the test: 12 would mean that the old slab stayed in the
    // scene beside the new one.
    RefreshObject3D(wall_);
    EXPECT_EQ(6, slabFaces());
    doc_.settings->ShowFraming = 0;
    RefreshObject3D(wall_);
    EXPECT_EQ(0, slabFaces()) << "the ordinary view shows no foundation framing";
}

} // namespace
