// Doors and windows cut out of wall pieces in order along each face, the trims the wall sides ask
// for with their heights, and the mitred ends of custom trims at corners.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../wall_scene_fixture.h"
#include "building/rooms/room_sets.h"
#include "core/ids/object_kinds.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/wall_openings_3d.h"

namespace {

constexpr int16_t kWindow = 17;
constexpr int16_t kDoor = 16;

class WallOpeningsTest : public WallSceneTest {
protected:
    // The plan centre along x or y of each cut-out of the piece, in list order.
    static std::vector<float> CutCentres(const SceneRecord* piece, bool alongY = false) {
        std::vector<float> centres;
        for (const SceneRecord* c = piece->cutters; c; c = c->next) {
            const SceneVertex* v = c->firstFace->vertices;
            centres.push_back(alongY ? (v[0].z + v[2].z) / 2 : (v[0].x + v[2].x) / 2);
        }
        return centres;
    }
    static std::vector<const SceneRecord*> Children(const SceneRecord* piece, int16_t kind) {
        std::vector<const SceneRecord*> found;
        for (const SceneRecord* c = piece->children; c; c = c->next) {
            if (c->objectKind == kind) {
                found.push_back(c);
            }
        }
        return found;
    }
    static float Low(const SceneRecord* r) {
        float m = -1e30f;
        for (int i = 0; i < r->firstFace->vertexCount; i++) {
            m = std::max(m, r->firstFace->vertices[i].height);
        }
        return m;
    }
    static float High(const SceneRecord* r) {
        float m = 1e30f;
        for (int i = 0; i < r->firstFace->vertexCount; i++) {
            m = std::min(m, r->firstFace->vertices[i].height);
        }
        return m;
    }
};

TEST_F(WallOpeningsTest, OpeningsAreCutInOrderAlongEachFaceAndOtherItemsAreNot) {
    PlanObject* wall = Wall(false, {{0, 0}, {480, 0}});
    Opening(wall, kWindow, 600, 0, 300, 40, 60, 30);
    Opening(wall, kDoor, 501, 0, 100, 60, 160);
    PlanObject* symbol = Opening(wall, ObjectKind::WallSymbol, 0, 0, 200, 10, 10);
    OpeningRecordOf(symbol)->ownerKind = 230;
    Opening(wall, kWindow, 600, 0, 400, 40, 60, 30);
    DetectRooms();
    Build(wall);
    const std::vector<SceneRecord*> pieces = Pieces(wall);
    ASSERT_EQ(2u, pieces.size());
    // Side A runs with the offsets, side B against them; the symbol takes no cut.
    EXPECT_EQ((std::vector<float>{100, 300, 400}), CutCentres(pieces[0]));
    EXPECT_EQ((std::vector<float>{400, 300, 100}), CutCentres(pieces[1]));
    // The door stands on the floor, the window on its sill, on both faces.
    const SceneRecord* door = pieces[0]->cutters;
    EXPECT_EQ(61, door->objectKind);
    EXPECT_FLOAT_EQ(0.0f, Low(door));
    EXPECT_FLOAT_EQ(-160.0f, High(door));
    const SceneRecord* window = pieces[1]->cutters->next;
    EXPECT_FLOAT_EQ(-30.0f, Low(window));
    EXPECT_FLOAT_EQ(-90.0f, High(window));
    EXPECT_NEAR(-4.0f, window->firstFace->vertices[0].z, 1e-4);
    EXPECT_EQ(wall, window->ownerObject);
}

TEST_F(WallOpeningsTest, AnOpeningOnAMiddleSegmentKeepsItsPlaceOnBothFacesOfACorner) {
    // The faces of the middle segment start inside (side A) and outside (side B) the corners.
    PlanObject* wall = Wall(false, {{0, 0}, {240, 0}, {240, 240}, {0, 240}});
    Opening(wall, kWindow, 600, 1, 100, 40, 60, 30);
    DetectRooms();
    Build(wall);
    int cut = 0;
    for (const SceneRecord* piece : Pieces(wall)) {
        for (float centre : CutCentres(piece, true)) {
            EXPECT_NEAR(100.0f, centre, 1e-3);
            cut++;
        }
    }
    EXPECT_EQ(2, cut);
}

TEST_F(WallOpeningsTest, TrimWordsChooseTheBandsAndTheirHeights) {
    struct Case {
        int32_t base, top;
        bool metric;
        float baseInches;      // 0: no base band
        float topInches;       // 0: no top band
        float chairRail;       // the chair-rail height chosen, or 0
    } const cases[] = {
        {0x2 | 0x20, 0, false, 6, 0, 0},
        {0x2 | 0x20, 0, true, 15 / 2.54f, 0, 0},
        {0x2 | 0x8 | 0x40, 0, false, 3, 0, 0},   // the first size bit set wins
        {0x1, 0x1, false, 6, 6, 0},              // no size bit: 6 inches
        {0x1, 0x1, true, 15 / 2.54f, 15 / 2.54f, 0},
        {0x1 | 0x4, 0x2 | 0x40, false, 6, 8, 0}, // a base band leaves out the chair rail
        {0x4 | 0x200, 0, false, 0, 0, 48},
        {0x4, 0, true, 0, 0, 105 / 2.54f},
        {0x800 | 0x8000, 0, false, 60, 0, 0},   // the further band stands on the floor
        {kCustomTrimProfile, kCustomTrimProfile, false, 0, 0, 0},
    };
    PlanObject* wall = Wall(false, {{0, 0}, {480, 0}});
    DetectRooms();
    WallSide* side = SideOf(wall, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "base " << c.base << " top " << c.top << (c.metric ? " metric" : ""));
        side->finishes.face1Trim->profileFlag1 = c.base;
        side->finishes.face1Trim->profileFlag2 = c.top;
        doc_.settings->UnitSystem = c.metric ? kUnitSystemMetric : kUnitSystemImperial;
        g_Scene.chairRailHeight = 0;
        Build(wall);
        const SceneRecord* piece = Pieces(wall).at(0);
        const std::vector<const SceneRecord*> base = Children(piece, c.base & 0x800 ? 132 : 63);
        const std::vector<const SceneRecord*> top = Children(piece, 159);
        ASSERT_EQ(c.baseInches > 0 ? 1u : 0u, base.size());
        ASSERT_EQ(c.topInches > 0 ? 1u : 0u, top.size());
        EXPECT_NEAR(c.chairRail, g_Scene.chairRailHeight, 1e-3);
        if (!base.empty()) {
            EXPECT_FLOAT_EQ(0.0f, Low(base[0]));
            EXPECT_NEAR(-Display(c.baseInches), High(base[0]), 1e-3);
            // The base trim's slot, or the paneling's for the further band.
            const int slot = c.base & 0x800 ? 4 : 0;
            EXPECT_EQ(side->finishes.face1Trim->trimMaterials[slot], base[0]->textureA);
            EXPECT_EQ(&side->finishes.face1Trim->trimMaterials[slot], base[0]->textureRefB);
            // In front of side A's face (z = 4).
            EXPECT_NEAR(4.75f, base[0]->firstFace->vertices[0].z, 1e-4);
        }
        if (!top.empty()) {
            // Hung from the top of the wall.
            EXPECT_NEAR(-Display(96), High(top[0]), 1e-3);
            EXPECT_NEAR(-Display(96) + Display(c.topInches), Low(top[0]), 1e-3);
        }
        EXPECT_EQ(0u, Children(Pieces(wall).at(1), 63).size());
    }
}

TEST_F(WallOpeningsTest, ACustomTrimIsMitredWhereTheSameTrimRunsOnAroundTheCorner) {
    // Segment 1 runs down from (240, 0); its side A (x = 236) is the inner side of its first corner
    // and the outer side of its second.
    PlanObject* wall = Wall(false, {{0, 0}, {240, 0}, {240, 240}, {480, 240}});
    DetectRooms();
    for (int i = 0; i < 3; i++) {
        SideOf(wall, i)->finishes.face1Trim->profileFlag1 = kCustomTrimProfile;
    }
    WallTrim* trims = SideOf(wall, 1)->finishes.face1Trim;
    auto quad = [] {
        std::vector<SceneVertex> q = {{236, 0, 0, 0, 0, 0}, {230, 0, 0, 0, 0, 0}, {230, 0, 240, 0, 0, 0},
                                      {236, 0, 240, 0, 0, 0}};
        return q;
    };
    const float start[3] = {236, 0, 4}, end[3] = {236, 0, 244};
    std::vector<SceneVertex> q = quad();
    uint8_t startMitred = 9, endMitred = 9;
    MitreProfileTrimEnds(q.data(), trims, start, end, 0, PointOf(wall, 1), false, &startMitred, &endMitred);
    EXPECT_EQ(1, startMitred);
    EXPECT_EQ(1, endMitred);
    // Both ends meet the lines halving the corners.
    EXPECT_NEAR(4.0f, q[0].z, 1e-3);
    EXPECT_NEAR(10.0f, q[1].z, 1e-3);
    EXPECT_NEAR(244.0f, q[3].z, 1e-3);
    EXPECT_NEAR(250.0f, q[2].z, 1e-3);

    // Not where the neighbour's trim is another, nor for the top trim word.
    SideOf(wall, 0)->finishes.face1Trim->profileFlag1 = 0x1;
    q = quad();
    MitreProfileTrimEnds(q.data(), trims, start, end, 0, PointOf(wall, 1), false, &startMitred, &endMitred);
    EXPECT_EQ(0, startMitred);
    EXPECT_EQ(1, endMitred);
    EXPECT_FLOAT_EQ(0.0f, q[0].z);
    MitreProfileTrimEnds(q.data(), trims, start, end, 1, PointOf(wall, 1), false, &startMitred, &endMitred);
    EXPECT_EQ(0, endMitred);
}

} // namespace
