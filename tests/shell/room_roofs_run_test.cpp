// Automatic roofs on the real frame: a house opened from the command line gets its roof planes
// again after a flip of the whole plan, cut by the floor above, keeping its skylight, and keeps
// them as they are when its perimeter does not generate panels.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "building/roofs/outline_roof_planes.h"
#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/object_commands.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "design_run_test.h"
#include "room_walls.h"
#include "support/message_box_script.h"
#include "support/test_design.h"

namespace {

constexpr WORD kSave = IDM_FILE_SAVE;
// 40 by 30 feet at two plan units to the inch; an 18-inch soffit reaches 36 units out.
constexpr float kWidth = 960, kDepth = 720, kSoffit = 36;

class RoomRoofsRunTest : public DesignRunTest {
  protected:
    // Saves a design with the house, its wall sides and its perimeter as an earlier session left
    // them (known by wall keys, generating its panels at pitch 6 with an 18-inch soffit), and, when asked, a
    // second floor over the west half; then opens it from the command line.
    std::string OpenHouse(const char* name, bool upperFloor) {
        const std::string path = folder_ + "\\" + name + ".QRO";
        Layer* floor = FindLayerByName(kFirstFloorName);
        EXPECT_NE(nullptr, floor);
        const std::vector<int32_t> keys =
            AddKeyedWall(floor, {{0, 0}, {kWidth, 0}, {kWidth, kDepth}, {0, kDepth}}, true);
        EXPECT_TRUE(StoreRoofedRoom(floor, keys, kWidth, kDepth));
        if (upperFloor) {
            AddKeyedWall(FindLayerByName(kSecondFloorName), {{0, 0}, {kWidth / 2, 0}, {kWidth / 2, kDepth}, {0, kDepth}},
                         true);
        }
        SaveAndStartOn(path);
        return path;
    }

    static Layer* FirstFloor() { return FindLayerByName(kFirstFloorName); }

    static std::vector<PlanObject*> Roofs() {
        std::vector<PlanObject*> roofs;
        for (PlanObject* obj = FirstFloor()->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::FreehandRoof) {
                roofs.push_back(obj);
            }
        }
        return roofs;
    }

    static std::vector<uint32_t> SerialsOf(const std::vector<PlanObject*>& roofs) {
        std::vector<uint32_t> serials;
        for (const PlanObject* roof : roofs) {
            serials.push_back(roof->Serial);
        }
        std::sort(serials.begin(), serials.end());
        return serials;
    }

    static std::vector<uint32_t> PerimeterSerials() {
        const Room& region = FirstFloor()->Rooms->regions[0];
        std::vector<uint32_t> serials(region.roofSerials, region.roofSerials + region.roofSerialCount);
        std::sort(serials.begin(), serials.end());
        return serials;
    }

    static double Covered(const std::vector<PlanObject*>& roofs) {
        double area = 0;
        for (const PlanObject* roof : roofs) {
            area += PlanOutlineArea(roof);
        }
        return area;
    }

    // The plane whose outline holds the point, or null.
    static PlanObject* Holding(const std::vector<PlanObject*>& roofs, float x, float y) {
        for (PlanObject* roof : roofs) {
            std::vector<OutlineVertex> outline;
            for (const PathPoint* p = roof->FirstPoint; p; p = p->Next) {
                outline.push_back({p->X, 0, p->Y, 0, 0});
            }
            const OutlineVertex point = {x, 0, y, 0, 0};
            if (PointInOutline(&point, outline.data(), (int32_t)outline.size())) {
                return roof;
            }
        }
        return nullptr;
    }

    // A rectangular skylight 24 units square centred at (x, y), placed on the roof.
    static PlanObject* Skylight(PlanObject* roof, float x, float y) {
        RoofOpeningRecord* record = AllocRecordOf<RoofOpeningRecord>("RoofOpeningRecord");
        record->OpeningKind = ObjectKind::Skylight;
        record->Style = 800;
        record->Frame[0] = record->Frame[1] = 24;
        record->Frame[3] = 90;
        PlanObject* skylight = CreatePlanObject(ObjectKind::Skylight, 1, 1, nullptr, nullptr, 1.0f,
                                                kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, roof,
                                                roof->Layer, record);
        record->RecordOwner = skylight;
        const float corners[4][2] = {{x - 12, y - 12}, {x + 12, y - 12}, {x + 12, y + 12}, {x - 12, y + 12}};
        for (const auto& c : corners) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c[0], 0, c[1], nullptr, nullptr, skylight), skylight);
        }
        AppendObjectToList(&roof->FirstChild, skylight);
        return skylight;
    }
};

TEST_F(RoomRoofsRunTest, AFlippedHouseGetsFourRedRoofPlanesAndKeepsItsSkylight) {
    MessageBoxScript script;
    const std::string path = OpenHouse("Roofed House", false);
    EXPECT_TRUE(Roofs().empty());

    Command(kFlipEntirePlanHorizontalCommand);
    Command(kSave);
    EXPECT_TRUE(script.Shown().empty());
    // Each plane carries its slope arrow while the design is open; the design reader drops slope
    // arrows, which the roofs' own regeneration makes, so the file is checked for the planes.
    for (const PlanObject* roof : Roofs()) {
        ASSERT_NE(nullptr, roof->FirstChild);
        EXPECT_EQ(58, roof->FirstChild->Kind);
        EXPECT_EQ(2, roof->FirstChild->PointCount);
        EXPECT_EQ(6.0f, roof->FirstChild->LineWidth);
    }
    OpenNamed(path);
    std::vector<PlanObject*> roofs = Roofs();
    ASSERT_EQ(4u, roofs.size());
    int triangles = 0;
    for (const PlanObject* roof : roofs) {
        triangles += roof->PointCount == 3;
        EXPECT_TRUE(roof->PointCount == 3 || roof->PointCount == 4);
        EXPECT_EQ(65535, roof->LineColour.Red);
        EXPECT_EQ(0, roof->LineColour.Green);
        EXPECT_EQ(65535, roof->FillColour.Red);
        EXPECT_EQ(16, roof->PlanBits);
        EXPECT_EQ(96.0f, roof->Elevation);
        EXPECT_EQ(6.0f, roof->LineWidth);
    }
    EXPECT_EQ(2, triangles);
    // Mirrored, the house lies west of the y axis; its roof covers it grown by the soffit.
    EXPECT_NEAR((kWidth + 2 * kSoffit) * (kDepth + 2 * kSoffit), Covered(roofs), 2.0);
    for (const PlanObject* roof : roofs) {
        for (const PathPoint* p = roof->FirstPoint; p; p = p->Next) {
            EXPECT_TRUE(p->X > -kWidth - kSoffit - 0.01f && p->X < kSoffit + 0.01f) << p->X;
        }
    }
    EXPECT_EQ(SerialsOf(roofs), PerimeterSerials());

    // A skylight on the plane over the south wall follows it through the next flip.
    PlanObject* south = Holding(roofs, -kWidth / 2, 60);
    ASSERT_NE(nullptr, south);
    EXPECT_EQ(4, south->PointCount);
    const uint32_t skylight = Skylight(south, -kWidth / 2, 60)->Serial;
    Command(kFlipEntirePlanHorizontalCommand);
    roofs = Roofs();
    ASSERT_EQ(4u, roofs.size());
    EXPECT_EQ(SerialsOf(roofs), PerimeterSerials());
    const PlanObject* holder = nullptr;
    for (const PlanObject* roof : roofs) {
        for (const PlanObject* child = roof->FirstChild; child; child = child->Next) {
            if (child->Serial == skylight) {
                holder = roof;
            }
        }
    }
    ASSERT_NE(nullptr, holder);
    EXPECT_EQ(holder, Holding(roofs, kWidth / 2, 60));
    EXPECT_NEAR((kWidth + 2 * kSoffit) * (kDepth + 2 * kSoffit), Covered(roofs), 2.0);

    // A perimeter that no longer generates its panels keeps the planes it has through wall edits.
    FirstFloor()->Rooms->regions[0].autoRoof = 0;
    const std::vector<uint32_t> kept = SerialsOf(roofs);
    Command(kFlipEntirePlanHorizontalCommand);
    EXPECT_EQ(kept, SerialsOf(Roofs()));
    EXPECT_TRUE(script.Shown().empty());
}

TEST_F(RoomRoofsRunTest, TheSecondFloorCutsTheRoofBelowIt) {
    MessageBoxScript script;
    const std::string path = OpenHouse("House With Upper Floor", true);
    Command(kFlipEntirePlanHorizontalCommand);
    Command(kSave);
    EXPECT_TRUE(script.Shown().empty());
    OpenNamed(path);
    std::vector<PlanObject*> roofs = Roofs();
    ASSERT_FALSE(roofs.empty());
    // Mirrored, the upper floor stands over x from -480 to 0: the roof below is gone there.
    const double whole = (kWidth + 2 * kSoffit) * (kDepth + 2 * kSoffit);
    EXPECT_NEAR(whole - kWidth / 2 * kDepth, Covered(roofs), 2.0);
    for (float x : {-240.0f, -470.0f, -10.0f}) {
        for (float y : {10.0f, 360.0f, 710.0f}) {
            EXPECT_EQ(nullptr, Holding(roofs, x, y)) << "a plane lies over the upper floor at " << x << ", " << y;
        }
    }
    EXPECT_EQ(SerialsOf(roofs), PerimeterSerials());
}

} // namespace
