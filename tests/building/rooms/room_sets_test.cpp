// Room set records: the defaults of new records and the release of a set with all it owns.
#include <gtest/gtest.h>

#include "../room_set_sample.h"
#include "building/rooms/room_sets.h"
#include "core/base/memory.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "support/test_design.h"

namespace {

// Adds nothing to the base fixture. It creates no floors either, so tests that need them call
// AddDefaultFloors first.
class RoomSetsTest : public DesignTest {};

// Expects one grey value in all three channels and both scales at 100. The text names the slot in
// a failure message, since many slots are checked through the same lines.
void ExpectSlot(const MaterialSlot& slot, uint16_t grey, int32_t material, const char* what) {
    EXPECT_EQ(grey, slot.colour.Red) << what;
    EXPECT_EQ(grey, slot.colour.Green) << what;
    EXPECT_EQ(grey, slot.colour.Blue) << what;
    EXPECT_EQ(material, slot.material) << what;
    EXPECT_EQ(100, slot.scaleU) << what;
    EXPECT_EQ(100, slot.scaleV) << what;
}

// A trim starts without profiles, white, unscaled and unmapped, with a material that depends on
// the slot. The assertion on null leaves only this helper, so the calling test goes on afterwards.
void ExpectDefaultTrim(const WallTrim* trim) {
    ASSERT_NE(nullptr, trim);
    EXPECT_EQ(0, trim->profileFlag1);
    EXPECT_EQ(0, trim->profileFlag2);
    EXPECT_EQ(nullptr, trim->profile1);
    EXPECT_EQ(nullptr, trim->profile2);
    const int32_t materials[kTrimSlots] = {2207, 2207, 2207, 2206, 850};
    for (int i = 0; i < kTrimSlots; i++) {
        EXPECT_EQ(materials[i], trim->trimMaterials[i]) << "trim " << i;
        EXPECT_EQ(0xFFFF, trim->trimColours[i].Red) << "trim " << i;
        EXPECT_EQ(100, trim->trimScales[i][0]) << "trim " << i;
        EXPECT_EQ(100, trim->trimScales[i][1]) << "trim " << i;
        EXPECT_EQ(0, trim->trimMappings[i].mappingA) << "trim " << i;
    }
}

// The finishes lie inside a record on the stack, so only the two trims are freed. Their pointers
// are not cleared, so this must be the last use of them.
void FreeFaces(FaceFinishes* finishes) {
    FreeWallTrim(finishes->face1Trim);
    FreeWallTrim(finishes->face2Trim);
}

TEST_F(RoomSetsTest, WallSidesAndSectionsStartWithTheWallFinishAndTwoDefaultTrims) {
    // The record is zeroed and on the stack, so no set owns it. InitWallSide allocates its two
    // trims, and the test has to free them.
    WallSide side = {};
    ASSERT_TRUE(InitWallSide(&side));
    ExpectSlot(side.topFinish, 0xFFFF, 1410, "top");
    ExpectSlot(side.startFinish, 0xFFFF, 1410, "start");
    ExpectSlot(side.endFinish, 0xFFFF, 1410, "end");
    ExpectSlot(side.finishes.face1Finish, 0xFFFF, 1410, "face 1");
    ExpectSlot(side.finishes.face2Finish, 0xFFFF, 1410, "face 2");
    ExpectDefaultTrim(side.finishes.face1Trim);
    ExpectDefaultTrim(side.finishes.face2Trim);
    // The trims must be separate records. A shared one would be freed twice, and editing one face
    // would change the other.
    EXPECT_NE(side.finishes.face1Trim, side.finishes.face2Trim);
    FreeFaces(&side.finishes);

    WallSideSection section = {};
    ASSERT_TRUE(InitWallSideSection(&section));
    // The record was zeroed before, so -1 shows that the keys are set on purpose and that 0 is not
    // taken for "no key".
    EXPECT_EQ(-1, section.face1Key);
    EXPECT_EQ(-1, section.face2Key);
    EXPECT_EQ(0, section.faces);
    ExpectSlot(section.finishes.face2Finish, 0xFFFF, 1410, "section face 2");
    ExpectDefaultTrim(section.finishes.face2Trim);
    FreeFaces(&section.finishes);
}

// A side needs two allocations, one for each trim. When the second fails, the first trim already
// exists and must be freed and its pointer cleared, or the caller would be left with half a side.
TEST_F(RoomSetsTest, ASideWhoseTrimCannotBeHadOwnsNothing) {
    for (long failAt = 1; failAt <= 2; failAt++) {
        WallSide side = {};
        FailAllocationAfter(failAt);
        EXPECT_FALSE(InitWallSide(&side)) << "allocation " << failAt;
        FailAllocationAfter(0);
        EXPECT_EQ(nullptr, side.finishes.face1Trim);
        EXPECT_EQ(nullptr, side.finishes.face2Trim);
    }
}

// A plain room gets a floor, a ceiling and its labels, but no roof: the automatic roof, the roof
// finish and the framing stay 0. InitRegion sets those for perimeters.
TEST_F(RoomSetsTest, RoomsShowTheirLabelFloorAndCeiling) {
    Room room = {};
    InitRoom(&room);
    EXPECT_EQ(-1, room.parent);
    EXPECT_EQ(1, room.showName);
    EXPECT_EQ(1, room.showDimensions);
    EXPECT_EQ(1, room.showArea);
    EXPECT_EQ(1, room.showFloor);
    EXPECT_EQ(1, room.showCeiling);
    EXPECT_FLOAT_EQ(0.25f, room.floorDepth);
    ExpectSlot(room.floorFinish, 0xFFFF, 1700, "floor");
    ExpectSlot(room.floorUndersideFinish, 0xFFFF, 2213, "underside");
    ExpectSlot(room.ceilingFinish, 0xFFFF, 1410, "ceiling");
    EXPECT_EQ(0, room.autoRoof);
    EXPECT_EQ(0, room.roofFinish.material);
    EXPECT_EQ(0, room.roofFraming.flags);
}

TEST_F(RoomSetsTest, RegionsTakeTheRoofDefaultsAndAFoundationOnTheFirstFloorOnly) {
    AddDefaultFloors();
    doc_.viewModeFlag = 1;
    // Values unlike each other show which setting lands where. Roof values 0 and 1 keep their
    // places and the roof material becomes the flags, while the floor spacing of 16 goes to value
    // 0 and the floor angle of 90 to value 6.
    doc_.settings->RoofFraming.Values[0] = 9.0f;
    doc_.settings->RoofFraming.Values[1] = 19.0f;
    doc_.settings->RoofFraming.Material = 0x104;
    doc_.settings->FloorFraming.Spacing = 16.0f;
    doc_.settings->FloorFraming.Angle = 90.0f;

    struct Case {
        Layer* layer;
        float foundation;
    } cases[] = {
        {FindLayerByName(kFirstFloorName), 12.0f},
        {FindLayerByName(kSecondFloorName), 0.0f},
        {nullptr, 12.0f},
    };
    // A set without a layer is treated like the first floor and gets the foundation of 12. Only
    // the second floor gets 0.
    for (const Case& c : cases) {
        RoomSet* set = CreateRoomSet(c.layer);
        ASSERT_NE(nullptr, set);
        Room region = {};
        // The region stays on the stack and is never added to the set, which only tells InitRegion
        // the floor.
        InitRegion(set, &region);
        const char* floor = c.layer ? c.layer->Name : "no layer";
        EXPECT_EQ(1, region.outermost) << floor;
        EXPECT_EQ(-1, region.parent) << floor;
        EXPECT_EQ(1, region.autoRoof) << floor;
        EXPECT_EQ(1, region.clipLowerRoofs) << floor;
        EXPECT_EQ(1, region.eaves) << floor;
        EXPECT_FLOAT_EQ(12.0f, region.roofPitch) << floor;
        EXPECT_FLOAT_EQ(18.0f, region.soffitDepth) << floor;
        EXPECT_FLOAT_EQ(0.25f, region.floorDepth) << floor;
        EXPECT_EQ(0, region.showName) << floor;
        EXPECT_EQ(0, region.showFloor) << floor;
        ExpectSlot(region.roofFinish, 58000, 1286, floor);
        ExpectSlot(region.roofFinish2, 0xFFFF, 0, floor);
        ExpectSlot(region.roofFinish3, 33410, 0, floor);
        ExpectSlot(region.roofFinish4, 33410, 0, floor);
        EXPECT_FLOAT_EQ(c.foundation, region.foundationWidth) << floor;
        EXPECT_EQ(0x104, region.roofFraming.flags) << floor;
        EXPECT_FLOAT_EQ(9.0f, region.roofFraming.values[0]) << floor;
        EXPECT_FLOAT_EQ(19.0f, region.roofFraming.values[1]) << floor;
        // The floor framing is chosen while the perimeter has its foundation, on every floor.
        EXPECT_EQ(10487824, region.floorFraming.flags) << floor;
        EXPECT_FLOAT_EQ(16.0f, region.floorFraming.values[0]) << floor;
        EXPECT_FLOAT_EQ(90.0f, region.floorFraming.values[6]) << floor;
        FreeRoomSet(set);
    }

    // The same call with the flag off, and without a set, which InitRegion has to accept.
    doc_.viewModeFlag = 0;
    Room region = {};
    InitRegion(nullptr, &region);
    EXPECT_EQ(0, region.autoRoof) << "a design opened from a file gets no automatic roofs";
}

TEST_F(RoomSetsTest, CopyingFaceFinishesTouchesOnlyTheFacesAsked) {
    AddDefaultFloors();
    RoomSet* set = MakeSampleRoomSet(doc_.firstLayer, false);
    ASSERT_NE(nullptr, set);
    // From the side's faces (a custom profile on the face-1 trim) to the section's (a custom
    // profile on the face-2 trim), in both directions and one face at a time.
    FaceFinishes* side = &set->wallSides[0].finishes;
    FaceFinishes* section = &set->wallSides[0].sections[0].finishes;
    // This copies the trim pointers, not the trims, so it can show later that the trim record is
    // still the same one. The contents of the face-1 trim need the separate copy below to be
    // compared.
    const FaceFinishes sectionBefore = *section;
    const WallTrim sectionFace1Trim = *section->face1Trim;

    // The last two arguments select face 1 and face 2. Here only face 2 is copied.
    CopyFaceFinishes(side, section, false, true);
    EXPECT_EQ(sectionBefore.face1Finish.material, section->face1Finish.material);
    EXPECT_EQ(sectionBefore.face1Mapping.mappingA, section->face1Mapping.mappingA);
    EXPECT_EQ(sectionBefore.face1Mapping.mappingB, section->face1Mapping.mappingB);
    EXPECT_EQ(sectionFace1Trim.trimMaterials[3], section->face1Trim->trimMaterials[3]);
    EXPECT_EQ(side->face2Finish.material, section->face2Finish.material);
    EXPECT_EQ(side->face2Mapping.mappingB, section->face2Mapping.mappingB);
    EXPECT_EQ(side->face2Trim->trimColours[4].Blue, section->face2Trim->trimColours[4].Blue);
    EXPECT_EQ(side->face2Trim->trimMappings[1].mappingA, section->face2Trim->trimMappings[1].mappingA);
    // The source trim has no profile, so the target's own must be freed during the copy and its
    // marker reset; otherwise it would leak.
    EXPECT_EQ(nullptr, section->face2Trim->profile2) << "the section's own profile goes with its old trim";
    EXPECT_EQ(0, section->face2Trim->profileFlag2);
    EXPECT_EQ(sectionBefore.face2Trim, section->face2Trim) << "the trim record itself stays";

    CopyFaceFinishes(side, section, true, false);
    EXPECT_EQ(side->face1Finish.colour.Green, section->face1Finish.colour.Green);
    EXPECT_EQ(kCustomTrimProfile, section->face1Trim->profileFlag1);
    ASSERT_NE(nullptr, section->face1Trim->profile1);
    // The profile is duplicated, not shared, because FreeRoomSet frees it once for each trim.
    EXPECT_NE(side->face1Trim->profile1, section->face1Trim->profile1) << "each trim owns its profile";
    EXPECT_EQ(3, section->face1Trim->profile1->PointCount);
    EXPECT_EQ(nullptr, section->face1Trim->profile1->Layer);

    // A face without a trim on either side copies the finish only.
    WallTrim* kept = section->face2Trim;
    section->face2Trim = nullptr;
    CopyFaceFinishes(side, section, false, true);
    EXPECT_EQ(nullptr, section->face2Trim);
    section->face2Trim = kept;
    // Copying onto itself must not free the profile it is about to read, and the face-1 trim owns
    // one by now. A null source must be accepted as well.
    CopyFaceFinishes(section, section, true, true);
    CopyFaceFinishes(nullptr, section, true, true);
    FreeRoomSet(set);
}

TEST_F(RoomSetsTest, FreeingASetReleasesEverythingItOwns) {
    AddDefaultFloors();
    // The sample holds custom profiles on wall-side and section trims, room names, label, floor
    // and ceiling objects and every list of rooms and regions; the leak check counts them all.
    RoomSet* set = MakeSampleRoomSet(doc_.firstLayer, true);
    ASSERT_NE(nullptr, set);
    // Proves that the counter sees these records at all. Without it, the count of 0 after the
    // release would say nothing.
    EXPECT_GT(LiveRecordCount("WallTrim"), 0);
    FreeRoomSet(set);
    EXPECT_EQ(0, LiveRecordCount("WallTrim"));
    FreeRoomSet(nullptr);
}

TEST_F(RoomSetsTest, AFloorFreesItsSetWithIt) {
    AddDefaultFloors();
    Layer* floor = doc_.firstLayer;
    floor->Rooms = MakeSampleRoomSet(floor, true);
    ASSERT_NE(nullptr, floor->Rooms);
    // FreeRoomSet is not called here: the floor owns its set, and a second release by the test
    // would free it twice.
    FreeLayer(floor);
    EXPECT_EQ(0, LiveRecordCount("RoomSet"));
}

} // namespace
