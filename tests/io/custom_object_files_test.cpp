// Custom object files: an add-on's objects and groups brought into the working floor, and the
// serial counters raised above what came in.
#include <gtest/gtest.h>

#include <string>

#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "design_fixture.h"
#include "io/byte_stream.h"
#include "io/custom_object_files.h"
#include "io/exchange_objects.h"
#include "io/object_ids.h"
#include "support/message_box_script.h"
#include "support/test_bytes.h"
#include "support/test_stream.h"

namespace {

// The two texts differ only in their opening words, so a whole comparison is needed to tell a
// version refusal from a damaged record.
constexpr char kWrongVersionText[] = "The Custom file has been damaged, or was created by a Zapkit which was "
                                     "intended for use by a more recent "
                                     "version of Quarn Domivo.";
constexpr char kDamagedText[] = "The Zapkit Exchange file has been damaged, or was created by a Zapkit which "
                                "was intended for use by a more "
                                "recent version of Quarn Domivo.";

class CustomObjectFilesTest : public DesignFileTest {
  protected:
    // Source objects are built on the second floor while imports go to the active one, so what an
    // import adds cannot be confused with what was written.
    void SetUp() override {
        DesignFileTest::SetUp();
        doc_.activeLayer = first_;
    }

    // The exchange records the add-on writes for the objects of the second floor (a group with its
    // members between 302 and 303), which are freed afterwards.
    std::string RecordsOfSecondFloor(int32_t version) {
        BeginStreamCapture(version);
        for (PlanObject* obj = second_->FirstObject; obj; obj = obj->Next) {
            WriteExchangeObjectTree(obj);
        }
        const std::string bytes = TakeStreamCapture();
        // A pointer the caller still holds to an object it built on this floor is dead once the
        // records are returned.
        EmptyLayer(second_);
        return bytes;
    }

    static std::string File(int32_t version, const std::string& records) {
        // After the records come 500 and 600, then a block that opens with its own 32-bit length,
        // here 3 for the bytes abc, and 601 ends the file. The length has to match the bytes that
        // follow it.
        return Little32(133) + Little32(version) + Little16(2) + records + Little16(500) + Little16(600) +
               Little32(3) + "abc" + Little16(601);
    }

    bool Import(const std::string& bytes) {
        return ImportCustomObjectFile(WriteDesignFile("Custom.VXQ", bytes).c_str());
    }

    PlanObject* AddGroupOfTwo(int32_t subkind) {
        PlanObject* group = AddFilledObject(second_, ObjectKind::Group, 0);
        group->Subkind = subkind;
        AddFilledMember(group, ObjectKind::Polygon, 3);
        AddFilledMember(group, ObjectKind::Polyline, 4);
        return group;
    }
};

TEST_F(CustomObjectFilesTest, ExtensionTest) {
    // Letter case does not count, but the dot does, and a name must stand before it: .vxq alone is
    // no custom file, and neither is xvxq, which has no dot.
    struct Case {
        const char* path;
        bool custom;
    } cases[] = {
        {"C:\\Objects\\Chair.VXQ", true},
        {"chair.vxq", true},
        {"Chair.Vxq", true},
        {".vxq", false},
        {"xvxq", false},
        {"Chair.QOB", false},
        {"Chairvxq", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.custom, HasVxqExtension(c.path)) << c.path;
    }
    EXPECT_FALSE(HasVxqExtension(nullptr));
}

TEST_F(CustomObjectFilesTest, GroupWithTwoMembersJoinsTheWorkingFloor) {
    PlanObject* written = AddGroupOfTwo(0);
    // Setting these fields by hand does not move the design's counters, so they can pass 5000 and
    // 7000 only through the import. Otherwise a later object could be given a serial already in
    // use.
    written->Serial = 5000;
    written->FirstChild->FirstPoint->Serial = 7000;
    const std::string records = RecordsOfSecondFloor(12000);
    ASSERT_TRUE(Import(File(12000, records)));
    EXPECT_EQ(0, g_App.objectReadFailed);
    ASSERT_EQ(1, ObjectCount(first_));
    PlanObject* group = first_->FirstObject;
    ASSERT_EQ(ObjectKind::Group, group->Kind);
    ASSERT_EQ(2, CountList(group->FirstChild));
    // The objects that were written are gone, so these links must be made anew, to the group just
    // read and to the floor that receives it.
    for (PlanObject* member = group->FirstChild; member; member = member->Next) {
        EXPECT_EQ(group, member->Parent);
        EXPECT_EQ(first_, member->Layer);
    }
    EXPECT_TRUE(IsObjectSelected(group));
    EXPECT_GT(doc_.settings->NextObjectId, 5000) << "serials read stay taken";
    EXPECT_GT(doc_.settings->NextPointId, 7000);
    EXPECT_EQ("", CheckLayerLinks(first_));
}

TEST_F(CustomObjectFilesTest, CustomObjectMembersShowTheirSurfacesOnly) {
    // The subkind is set on the group alone, yet the values checked are its members', so the
    // import has to carry the group's kind down to them.
    AddGroupOfTwo(kSubkindImportedMesh);
    ASSERT_TRUE(Import(File(12000, RecordsOfSecondFloor(12000))));
    PlanObject* group = first_->FirstObject;
    ASSERT_NE(nullptr, group);
    for (PlanObject* member = group->FirstChild; member; member = member->Next) {
        EXPECT_EQ(1, member->Reflective);
        EXPECT_EQ(0, member->IntParams[1]);
        EXPECT_EQ(-1.0f, member->LineWidth);
    }
}

TEST_F(CustomObjectFilesTest, EmptyGroupIsRemoved) {
    AddFilledObject(second_, ObjectKind::Group, 0);
    std::string records = RecordsOfSecondFloor(12000);
    // An opening and a closing bracket with no member between them are well formed: the import
    // succeeds and only the memberless group is dropped.
    records += Little16(302) + Little16(303);
    ASSERT_TRUE(Import(File(12000, records)));
    EXPECT_EQ(0, ObjectCount(first_));
}

TEST_F(CustomObjectFilesTest, DamageAndOtherVersionsAreRefused) {
    AddFilledObject(second_, ObjectKind::Polygon, 3);
    const std::string one = RecordsOfSecondFloor(12000);
    // Objects read whole before the damage stay. With a bad tag between two polygons the first is
    // kept and the second is not reached, hence 1; half of a single record completes nothing,
    // hence 0. The wrong version also gives 0, although its record is whole. The floor name claims
    // a length of 16777216 and the private block one of 99, with nothing behind either.
    struct Case {
        const char* what;
        std::string bytes;
        const char* text;
        int kept; // objects that stay in the design
    } cases[] = {
        {"a tag of no record", File(12000, one + Little16(305) + one), kDamagedText, 1},
        {"brackets after a plain object", File(12000, one + Little16(302)), kDamagedText, 1},
        {"a floor name beyond the file", File(12000, one + Little16(308) + Little32(1 << 24)), kDamagedText,
         1},
        {"a private block beyond the file",
         Little32(133) + Little32(12000) + Little16(2) + one + Little16(500) + Little16(600) + Little32(99),
         kDamagedText, 1},
        {"a cut record", File(12000, one.substr(0, one.size() / 2)), kDamagedText, 0},
        {"version 10000", File(10000, one), kWrongVersionText, 0},
    };
    for (const Case& c : cases) {
        MessageBoxScript script;
        script.AnswerAllWith(IDOK);
        EXPECT_FALSE(Import(c.bytes)) << c.what;
        ASSERT_EQ(1u, script.Shown().size()) << c.what;
        EXPECT_EQ(c.text, script.Shown()[0].text) << c.what;
        EXPECT_EQ(c.kept, ObjectCount(first_)) << c.what;
        EXPECT_EQ(1, g_App.objectReadFailed);
        EXPECT_EQ("", CheckLayerLinks(first_)) << c.what;
        EmptyLayer(first_);
    }
    // The last file was a refused one, so this also covers leaving the reader early.
    EXPECT_EQ(0, g_App.singleObjectRead) << "the add-on's read mode ends with the file";
}

TEST_F(CustomObjectFilesTest, CountersRiseAboveEverySerialInUse) {
    struct Case {
        int32_t counter;
        // The highest serial walked is 40, on the group's member, so a counter of 12 rises to 41.
        // A counter of 90 is already above it and is not lowered, and 41 is just high enough.
        int32_t expected;
    } cases[] = {{12, 41}, {90, 90}, {41, 41}};
    PlanObject* a = AddObject(first_, ObjectKind::Line, 2);
    PlanObject* group = AddObject(first_, ObjectKind::Group, 0);
    PlanObject* member = AddMember(group, ObjectKind::Line, 2);
    PlanObject* part = AddObject(nullptr, ObjectKind::Line, 2);
    AppendObjectToList(&a->GeneratedParts, part);
    part->Parent = a;
    a->Serial = 5;
    group->Serial = 6;
    member->Serial = 40;
    part->Serial = 500; // parts are not walked: their serials may be handed out again
    for (const Case& c : cases) {
        doc_.settings->NextObjectId = c.counter;
        // Put back for every case, or the later ones would start from a counter the first had
        // already raised.
        doc_.settings->NextPointId = 3;
        RenumberObjectIds();
        EXPECT_EQ(c.expected, doc_.settings->NextObjectId) << c.counter;
        EXPECT_GT(doc_.settings->NextPointId, (int32_t)member->FirstPoint->Next->Serial);
    }
    EmptyLayer(first_);
    doc_.settings->NextObjectId = 1;
    doc_.settings->NextPointId = 1;
    RenumberObjectIds();
    EXPECT_EQ(2, doc_.settings->NextObjectId) << "an empty design";
    EXPECT_EQ(2, doc_.settings->NextPointId);
}

} // namespace
