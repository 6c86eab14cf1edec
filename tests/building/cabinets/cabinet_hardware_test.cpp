// The appliance models and pulls of cabinets, read from the installed library: the pull groups
// centred and replaced, each appliance seated at the height and depth of its style, and pull
// copies on the fronts, alternate ones mirrored.
#include <gtest/gtest.h>
#include <shlobj.h>

#include <string>

#include "building/cabinets/cabinet_catalog.h"
#include "building/cabinets/cabinet_hardware.h"
#include "building/cabinets/cabinet_placement.h"
#include "core/base/memory.h"
#include "core/geometry/extents.h"
#include "core/ids/object_kinds.h"
#include "core/records/cabinet_record.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "design_fixture.h"
#include "io/byte_stream.h"

namespace {

// The buffer starts as an empty string, so a failed folder lookup still gives a terminated path,
// just one with no drive in front. The models and pulls are read from this folder, so the tests
// depend on the library being installed on the machine.
std::string InstalledLibrary() {
    char common[MAX_PATH] = "";
    SHGetFolderPathA(nullptr, CSIDL_COMMON_APPDATA, nullptr, 0, common);
    return std::string(common) + "\\Quarn Software\\Domivo 15.0";
}

class CabinetHardwareTest : public DesignFileTest {
protected:
    void SetUp() override {
        DesignFileTest::SetUp();
        library_ = InstalledLibrary();
        // The global keeps a bare pointer into the string's own buffer, so library_ must not be
        // reassigned or resized while a test runs.
        g_App.sharedDataFolder = &library_[0];
        record_ = AllocRecordOf<CabinetRecord>("CabinetRecord");
        record_->cabHeight = 35.0f;
        record_->ctHeight = 1.0f;
        record_->cabDepth = 24.0f;
        record_->applianceElev = 10.0f;
    }
    void TearDown() override {
        FreeCabinetRecord(record_);
        for (PlanObject* obj : objects_) {
            FreePlanObject(obj);
        }
        DesignFileTest::TearDown();
    }
    float P(float inches) const { return PlanUnitsToDisplay(inches, doc_.settings, false); }
    std::string Pull(const char* name) const { return library_ + "\\Objects\\Hardware\\Cabinet\\Pulls\\" + name; }
    // Boxes hold the least values in 0 to 2 and the greatest in 3 to 5, in the order height,
    // across, depth. Heights grow more negative upwards, so box[0] is the top of an object and
    // box[3] its bottom.
    static void Extent(const PlanObject* obj, float* box) {
        SetEmptyExtentBox(box);
        ExtendExtentsByObject(obj, 0, box, 0);
    }
    // Makes a cabinet that is in no layer, with its own copy of record_ as that stands at the
    // call; changes made to record_ afterwards do not reach it.
    PlanObject* Cabinet(int16_t subStyle) {
        PlanObject* cabinet = CreatePlanObject(ObjectKind::IslandCabinet, 1, 1, nullptr, nullptr, 1.0f, 6, 0, nullptr,
                                               nullptr, nullptr, nullptr, doc_.activeLayer, nullptr);
        auto* record = AllocRecordOf<CabinetRecord>("CabinetRecord");
        *record = *record_;
        // The struct copy also copies the pointers to the pull groups. Clearing them leaves each
        // group with one record, so that a group loaded into record_ is not shared with every
        // cabinet made here.
        record->doorHardware = record->drawerHardware = record->topDoorHardware = nullptr;
        record->subStyle = subStyle;
        cabinet->OwnedRecord = record;
        cabinet->PlanBits = 2;
        // Listed as soon as it is complete, so TearDown frees it even when an assertion ends the
        // test early.
        objects_.push_back(cabinet);
        return cabinet;
    }

    std::string library_;
    CabinetRecord* record_ = nullptr;
    std::vector<PlanObject*> objects_;
};

TEST_F(CabinetHardwareTest, APullIsReadIntoAGroupCentredOnThePlanAndHeightZeroAndReplacesTheOldOne) {
    ASSERT_EQ(1, LoadCabinetHardware(record_, kDoorHardwareCode, Pull("Bar_Pull.QOB").c_str(), 6));
    PlanObject* first = record_->doorHardware;
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(ObjectKind::LibraryObject, first->Kind);
    EXPECT_EQ(kDoorHardwareCode, first->Subkind);
    EXPECT_EQ(6, first->PlanBits);
    ASSERT_NE(nullptr, first->FirstChild) << "the pull's pieces";
    for (const PlanObject* member = first->FirstChild; member; member = member->Next) {
        EXPECT_EQ(kDoorHardwareCode, member->Subkind);
        EXPECT_EQ(6, member->PlanBits);
        EXPECT_EQ(first, member->Parent);
    }
    float box[6];
    Extent(first, box);
    EXPECT_NEAR(0.0f, (box[0] + box[3]) / 2.0f, 0.01f);
    EXPECT_NEAR(0.0f, (box[1] + box[4]) / 2.0f, 0.01f);
    EXPECT_NEAR(0.0f, (box[2] + box[5]) / 2.0f, 0.01f);
    EXPECT_NEAR(P(5.0f), box[4] - box[1], 0.01f) << "5 inches long";
    EXPECT_EQ(nullptr, FindLayerByName("tempLayer"));
    EXPECT_EQ(2, doc_.settings->ViewPlane) << "the view plane is put back";

    // Counted while Bar_Pull is loaded. The last load below must be the same file again, because
    // different pulls may have different numbers of pieces; equal counts then show that both
    // replaced groups were freed.
    const long live = LiveRecordCount();
    ASSERT_EQ(1, LoadCabinetHardware(record_, kDoorHardwareCode, Pull("Knob.QOB").c_str(), 6));
    ASSERT_EQ(1, LoadCabinetHardware(record_, kDoorHardwareCode, Pull("Bar_Pull.QOB").c_str(), 6));
    EXPECT_EQ(live, LiveRecordCount()) << "each load frees the group loaded before";
    EXPECT_EQ(nullptr, record_->doorHardware->Next);
    EXPECT_EQ(nullptr, record_->drawerHardware);

    // A file that cannot be read leaves an empty group; a code of no front frees it.
    ASSERT_EQ(1, LoadCabinetHardware(record_, kDrawerHardwareCode, Pull("Missing.QOB").c_str(), 0));
    ASSERT_NE(nullptr, record_->drawerHardware);
    EXPECT_EQ(nullptr, record_->drawerHardware->FirstChild);
    const long before = LiveRecordCount();
    // The call still reports 1 although no slot of the record takes the group, so the unchanged
    // record count is what shows that it was freed. Only the null record below gives 0.
    EXPECT_EQ(1, LoadCabinetHardware(record_, 4023, Pull("Knob.QOB").c_str(), 0));
    EXPECT_EQ(before, LiveRecordCount());
    EXPECT_EQ(0, LoadCabinetHardware(nullptr, kDoorHardwareCode, Pull("Knob.QOB").c_str(), 0));
}

TEST_F(CabinetHardwareTest, TheThreeDrawerCabinetsDefinitionLoadsTheOutdoorPull) {
    CabinetRecord* drawers = ReadCabinetDefinition(4000, 4035, false);
    ASSERT_NE(nullptr, drawers);
    ASSERT_NE(nullptr, drawers->drawerHardware);
    EXPECT_NE(nullptr, drawers->drawerHardware->FirstChild) << "the pieces of Exterior_Pull.QOB";
    EXPECT_EQ(nullptr, drawers->doorHardware);
    // This record is not one of those the fixture frees, so the test has to free it.
    FreeCabinetRecord(drawers);
}

TEST_F(CabinetHardwareTest, EachApplianceIsSeatedAtTheHeightAndDepthOfItsStyle) {
    const struct {
        int16_t base, style;
        float top, setBack;  // inches above the floor level, from the cabinet's centre
    } cases[] = {
        {4000, 4008, 38.0f, 4.0f},  {4000, 4011, 38.0f, 0.0f},  {4000, 4010, 34.0f, 14.0f},
        {4000, 4017, 34.0f, 14.0f}, {4000, 4034, 34.0f, 13.0f}, {4000, 4031, 49.0f, 3.0f},
        {4000, 4033, 39.4f, 3.0f},  {4000, 4037, 37.5f, 2.0f},  {4000, 4039, 43.5f, 0.0f},
    };
    // The 100 and 200 are already in plan units and are compared without P(), while heights and
    // set-backs are in inches. Style 4010, for example, must have its top at -P(34) and its depth
    // centre at 200 + P(14).
    const CabinetPlacement placement = {0, 0, 0, 0.0f, 100.0f, 0.0f, 200.0f};
    for (const auto& c : cases) {
        PlanObject* cabinet = Cabinet(c.style);
        PlaceApplianceSymbols(c.base, cabinet);
        PlanObject* group = cabinet->LinkedObject;
        ASSERT_NE(nullptr, group) << c.style;
        EXPECT_EQ(kSubkindApplianceGroup, group->Subkind);
        EXPECT_EQ(cabinet, group->Parent);
        ASSERT_NE(nullptr, group->FirstChild) << c.style << ": the model's pieces";
        // Placing creates the group and links it to the cabinet; positioning then moves that
        // linked group, so it has to come second.
        PositionApplianceSymbol(cabinet, 0.0f, placement);
        float box[6];
        Extent(group, box);
        EXPECT_NEAR(-P(c.top), box[0], 0.01f) << c.style;
        EXPECT_NEAR(100.0f, (box[1] + box[4]) / 2.0f, 0.01f) << c.style;
        EXPECT_NEAR(200.0f + P(c.setBack), (box[2] + box[5]) / 2.0f, 0.01f) << c.style;
    }
    // Ovens stand on their appliance level: the bottom of the model there.
    PlanObject* oven = Cabinet(4006);
    PlaceApplianceSymbols(4006, oven);
    ASSERT_NE(nullptr, oven->LinkedObject);
    PositionApplianceSymbol(oven, 0.0f, placement);
    float box[6];
    Extent(oven->LinkedObject, box);
    // The greatest height value is the lowest point of the model, here the applianceElev of 10
    // inches set in SetUp.
    EXPECT_NEAR(-P(10.0f), box[3], 0.01f);
    // No model for a plain base cabinet, nor while the clipboard is being written.
    PlanObject* plain = Cabinet(0);
    PlaceApplianceSymbols(4000, plain);
    EXPECT_EQ(nullptr, plain->LinkedObject);
    PlanObject* range = Cabinet(4011);
    // Each flag is raised alone and lowered again before the next, so either one must be enough to
    // stop the model. Both are globals, and one left set would also block the placement after the
    // loop.
    for (bool* transfer : {&g_Stream.ClipboardMode, &g_Stream.Buffered}) {
        *transfer = true;
        PlaceApplianceSymbols(4000, range);
        *transfer = false;
        EXPECT_EQ(nullptr, range->LinkedObject) << "the stream is busy with another transfer";
    }
    // The same cabinet gets its model once both flags are down, which shows that the flags, not
    // the style, held it back.
    PlaceApplianceSymbols(4000, range);
    EXPECT_NE(nullptr, range->LinkedObject);
}

TEST_F(CabinetHardwareTest, PullsOfAlternateDoorsAreMirroredUnlessTheyShareTheirPlace) {
    ASSERT_EQ(1, LoadCabinetHardware(record_, kDoorHardwareCode, Pull("Bar_Pull.QOB").c_str(), 0));
    record_->baseDoorWidth = 10.0f;
    // Two distances in sixteenths of an inch are packed into one value: 2 inches across the door
    // in the high half (32) and 5 inches up in the low half (80), giving 0x00200050.
    record_->doorHardwarePos = (2u * 16u) << 16 | 5u * 16u;
    const CabinetPlacement placement = {50.0f, 0.0f, 80.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    for (uint32_t samePlace : {0u, 0x400u}) {
        record_->layoutFlags = samePlace;
        for (int index = 0; index < 4; index++) {
            PlanObject* door = Cabinet(0);
            PlaceCabinetHardware(door, record_, placement, kDoorHardwareCode, index);
            // Repeated on purpose: the second call must replace the copy made by the first, so the
            // list still holds a single pull.
            PlaceCabinetHardware(door, record_, placement, kDoorHardwareCode, index);
            ASSERT_NE(nullptr, door->GeneratedParts) << "the list the 3D scene builds with the front";
            EXPECT_EQ(nullptr, door->GeneratedParts->Next) << "the copies of an earlier build are freed";
            float box[6];
            Extent(door->GeneratedParts, box);
            // The door is 10 inches wide, so a pull 2 inches from one edge is mirrored to 10 - 2 =
            // 8. Without the 0x400 flag this happens for indexes 1 and 3; with it, all four stay
            // at 2.
            const float across = samePlace || index % 2 == 0 ? 2.0f : 8.0f;
            EXPECT_NEAR(50.0f + P(across), (box[1] + box[4]) / 2.0f, 0.01f) << samePlace << " " << index;
            EXPECT_NEAR(-P(5.0f), (box[0] + box[3]) / 2.0f, 0.01f);
        }
    }
    PlanObject* other = Cabinet(0);
    // A code that is neither door nor drawer adds no copy, even though record_ still holds a door
    // pull.
    PlaceCabinetHardware(other, record_, placement, 4023, 0);
    EXPECT_EQ(nullptr, other->GeneratedParts);
}

} // namespace
