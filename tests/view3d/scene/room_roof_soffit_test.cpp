// The soffit under the overhang of an automatic roof, and the finishes a drop on such a roof
// writes into its perimeter and into every roof object the perimeter lists.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../wall_scene_fixture.h"
#include "building/roofs/room_roof_hooks.h"
#include "building/roofs/room_roofs.h"
#include "building/rooms/room_sets.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "view3d/drops/material_application.h"
#include "view3d/scene/scene_records.h"
#include "view3d/window/scene_views.h"

namespace {

constexpr int16_t kSoffit = 100;

class RoomRoofSoffitTest : public WallSceneTest {
protected:
    // A closed room 240 display units square with its automatic roof; the perimeter's index.
    int32_t RoofedRoom(float overhang = 18.0f) {
        Wall(true, {{0, 0}, {240, 0}, {240, 240}, {0, 240}});
        RoomSet* set = DetectRooms();
        EXPECT_EQ(1, set->regionCount);
        region_ = &set->regions[0];
        region_->autoRoof = 1;
        region_->soffitDepth = overhang;
        region_->roofFinish4.material = 2150;
        BuildRoomRoof(First(), 0);
        return 0;
    }
    std::vector<PlanObject*> Roofs() const {
        std::vector<PlanObject*> roofs;
        for (PlanObject* o = First()->FirstObject; o; o = o->Next) {
            if (o->Kind == ObjectKind::FreehandRoof) {
                roofs.push_back(o);
            }
        }
        return roofs;
    }
    static std::vector<SceneRecord*> Soffits() {
        std::vector<SceneRecord*> soffits;
        for (SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
            if (r->objectKind == kSoffit) {
                soffits.push_back(r);
            }
        }
        return soffits;
    }
    // The plan area of every face of the records.
    static float PlanArea(const std::vector<SceneRecord*>& records) {
        double area = 0;
        for (const SceneRecord* r : records) {
            for (const SceneFace* f = r->firstFace; f; f = f->next) {
                double twice = 0;
                for (int i = 0; i < f->vertexCount; i++) {
                    const SceneVertex& a = f->vertices[i];
                    const SceneVertex& b = f->vertices[(i + 1) % f->vertexCount];
                    twice += (double)a.x * b.z - (double)b.x * a.z;
                }
                area += std::fabs(twice) / 2;
            }
        }
        return (float)area;
    }
    Room* region_ = nullptr;
};

TEST_F(RoomRoofSoffitTest, TheSoffitIsTheBandBetweenTheLoopAndTheRoofEdge) {
    RoofedRoom();
    const std::vector<PlanObject*> roofs = Roofs();
    ASSERT_GE(roofs.size(), 2u);
    const std::vector<SceneRecord*> soffits = Soffits();
    ASSERT_FALSE(soffits.empty());
    // The loop's side and the band around it, 18 inches wide.
    float minX = 1e9f, maxX = -1e9f;
    for (int32_t i = 0; i < region_->pointIndexCount; i++) {
        const float x = First()->Rooms->points[region_->pointIndices[i]].x;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
    }
    const float side = maxX - minX, band = Display(18);
    EXPECT_NEAR((side + 2 * band) * (side + 2 * band) - side * side, PlanArea(soffits), 0.5f);
    for (const SceneRecord* s : soffits) {
        EXPECT_EQ(2150, s->textureA);
        EXPECT_EQ(&region_->roofFinish4.material, s->textureRefB);
        EXPECT_EQ(&region_->roofMappings[3].mappingA, s->effectRefsA[0]);
        const PlanObject* roof = s->ownerObject;
        ASSERT_NE(nullptr, roof);
        EXPECT_EQ(ObjectKind::FreehandRoof, roof->Kind);
        EXPECT_EQ(roof->KindData, s->sourceObject);
        // Level, at the roof's base.
        for (const SceneFace* f = s->firstFace; f; f = f->next) {
            for (int i = 0; i < f->vertexCount; i++) {
                EXPECT_FLOAT_EQ(-Display(roof->Elevation), f->vertices[i].height);
            }
        }
    }
}

TEST_F(RoomRoofSoffitTest, NoOverhangNoSoffitAndOnlyRoofsOfARoomWithItsRoofOn) {
    RoofedRoom(0.0f);
    EXPECT_FALSE(Roofs().empty());
    EXPECT_TRUE(Soffits().empty());
    for (PlanObject* roof : Roofs()) {
        EXPECT_EQ(0, FindRoomOfObject(roof));
        EXPECT_TRUE(IsRoomRoofOn(roof));
        region_->autoRoof = 0;
        EXPECT_FALSE(IsRoomRoofOn(roof));
        region_->autoRoof = 1;
    }
    PlanObject* wall = First()->FirstObject;
    EXPECT_EQ(-1, FindRoomOfObject(wall));
    EXPECT_FALSE(IsRoomRoofOn(nullptr));
}

TEST_F(RoomRoofSoffitTest, AMaterialDroppedOnTheRoofGoesToThePerimeterAndEveryRoofItLists) {
    RoofedRoom();
    const std::vector<PlanObject*> listed = Roofs();
    ASSERT_GE(listed.size(), 2u);
    // A freehand roof of the floor that the perimeter does not list.
    PlanObject* other = CreatePlanObject(ObjectKind::FreehandRoof, 1, 1, nullptr, nullptr, 12, kInsideFrameLineStyle,
                                         0, nullptr, nullptr, nullptr, nullptr, First(), nullptr);
    for (float xy : {0.0f, 50.0f}) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, 500 + xy, 0, 500, nullptr, nullptr, other), other);
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, 500 + xy, 0, 550, nullptr, nullptr, other), other);
    }
    AddObjectToLayer(other, First());
    other->Material2 = 1286;
    EXPECT_EQ(-1, FindRoomOfObject(other));

    EXPECT_TRUE(ApplyRoomRoofTexture(listed[0], 0, 2300, kRoofTopSlot, false, false, false));
    EXPECT_EQ(2300, region_->roofFinish.material);
    EXPECT_EQ(0xFFFF, region_->roofFinish.colour.Green);
    EXPECT_EQ(100, region_->roofFinish.scaleV);
    for (PlanObject* roof : listed) {
        EXPECT_EQ(2300, roof->Material2);
        EXPECT_EQ(100, roof->TextureScales[0][1]);
        // Regenerated: the plane carries the new top.
        EXPECT_EQ(2300, static_cast<PlanObject*>(roof->KindData)->Material2);
    }
    EXPECT_EQ(1286, other->Material2);

    // An effect leaves texture and colour alone.
    EXPECT_TRUE(ApplyRoomRoofTexture(listed[1], 0, 42, kRoofUndersideSlot, true, false, true));
    // An effect of neither kind writes nothing and says so.
    EXPECT_FALSE(ApplyRoomRoofTexture(listed[1], 0, 43, kRoofUndersideSlot, true, false, false));
    EXPECT_EQ(42, region_->roofMappings[1].mappingB);
    EXPECT_EQ(0, region_->roofFinish2.material);

    // The edges: the perimeter's third finish and the roofs' Material3, as the automatic roof
    // copies them.
    ApplyRoomRoofColour(listed[0], 0, RGB(10, 20, 30), true, 7, kRoofEdgeSlot);
    EXPECT_EQ(10 * 257, region_->roofFinish3.colour.Red);
    EXPECT_EQ(30 * 257, listed[1]->Colour3.Blue);
    EXPECT_EQ(-1, listed[1]->TextureScales[1][0]);
    EXPECT_EQ(7, listed[1]->TextureScales[1][1]);

    // The underside: the perimeter's second finish and the roofs' Material4.
    const RGB16 grey = {1000, 2000, 3000};
    ApplyRoomRoofMaterial(listed[0], 0, 1500, 0, &grey, kRoofUndersideSlot);
    EXPECT_EQ(1500, listed[1]->Material4);
    EXPECT_EQ(2000, listed[1]->Colour4.Green);
    EXPECT_FALSE(ApplyRoomRoofMaterial(listed[0], 0, 1600, 0, nullptr, kRoofUndersideSlot));
    EXPECT_FALSE(ApplyRoomRoofTexture(listed[0], 5, 1700, kRoofUndersideSlot, false, false, false));
    EXPECT_FALSE(ApplyRoomRoofTexture(listed[0], 0, 1700, 4, false, false, false));
    EXPECT_EQ(1500, region_->roofFinish2.material);

    // A drop on a soffit face reaches the perimeter's soffit, and the soffits show it.
    ApplyRoomRoofTexture(listed[0], 0, 2400, kRoofSoffitSlot, false, false, false);
    EXPECT_EQ(2400, region_->roofFinish4.material);
    const std::vector<SceneRecord*> soffits = Soffits();
    ASSERT_FALSE(soffits.empty());
    for (const SceneRecord* s : soffits) {
        EXPECT_EQ(2400, s->textureA);
    }
    EXPECT_EQ(2300, listed[0]->Material2);
}

// A material dropped on a soffit face in the 3D view reaches the perimeter's soffit finish through
// the hooks: the roof objects' own three slots stay as they were, and the soffits show it.
TEST_F(RoomRoofSoffitTest, ADropOnASoffitFaceWritesThePerimetersSoffitOnly) {
    RoofedRoom();
    Rebuild3DScene();
    const std::vector<PlanObject*> listed = Roofs();
    std::vector<SceneRecord*> soffits = Soffits();
    ASSERT_FALSE(soffits.empty());
    struct Slots {
        int32_t top, edges, underside;
    };
    std::vector<Slots> before;
    for (const PlanObject* roof : listed) {
        before.push_back({roof->Material2, roof->Material3, roof->Material4});
    }
    const MaterialDrop drop = {DropKind::kLibraryMaterial, 2475, {0xFFFF, 0xFFFF, 0xFFFF}, {100, 100}, 0};
    EXPECT_TRUE(ApplyDropToSurface({PickedSurface::kRecord, soffits[0]}, drop, 0));
    EXPECT_EQ(2475, region_->roofFinish4.material);
    for (size_t i = 0; i < listed.size(); i++) {
        EXPECT_EQ(before[i].top, listed[i]->Material2);
        EXPECT_EQ(before[i].edges, listed[i]->Material3);
        EXPECT_EQ(before[i].underside, listed[i]->Material4);
    }
    soffits = Soffits();
    ASSERT_FALSE(soffits.empty());
    for (const SceneRecord* s : soffits) {
        EXPECT_EQ(2475, s->textureA);
    }
}

} // namespace
