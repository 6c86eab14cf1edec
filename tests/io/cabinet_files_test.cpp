// Cabinet object files: the cabinet designer's cabinets read into the working floor, and the
// selected cabinet written as a file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/records/cabinet_record.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "design_fixture.h"
#include "io/byte_stream.h"
#include "io/cabinet_files.h"
#include "io/design_sections.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "support/test_stream.h"

namespace {

// Compared word for word with the message box shown for a refused file.
constexpr char kUnreadableText[] =
    "This file has been damaged, or was created by a more recent version of Quarn Joinvell.";

// Builds cabinets in first_, turns them into file bytes and loads them back into the same layer.
// Since loading adds to that layer, it has to be emptied between building and loading, or the
// object counts would mix both.
class CabinetFilesTest : public DesignFileTest {
  protected:
    void SetUp() override {
        DesignFileTest::SetUp();
        doc_.activeLayer = first_;
    }

    // A cabinet group of two cabinet parts and a library object, standing `elevation` up, its
    // header filled with a pattern of its own.
    PlanObject* AddCabinet(float elevation) {
        PlanObject* group = AddFilledObject(first_, ObjectKind::Group, 0);
        group->Subkind = kSubkindCabinetGroup;
        group->Elevation = elevation;
        auto* header = AllocRecordOf<CabinetHeader>("CabinetHeader");
        // Fills only the first 154 of the header's 158 bytes; the last four are its Elevation. The
        // values wrap at 256, so byte 153 holds 459 - 256 = 203.
        for (int i = 0; i < 154; i++) {
            reinterpret_cast<uint8_t*>(header)[i] = (uint8_t)(i * 3);
        }
        group->KindData = header;
        AddFilledMember(group, ObjectKind::Cabinet, 4);
        AddFilledMember(group, ObjectKind::Polygon, 3);
        AddFilledMember(group, ObjectKind::LibraryObject, 4);
        MakeSelectable(group);
        return group;
    }

    // The file of a cabinet written by the program: version, header record, members, end tag.
    std::string CabinetFile(int32_t version, int32_t headerLength, float elevation) {
        PlanObject* cabinet = AddCabinet(elevation);
        auto* header = static_cast<CabinetHeader*>(cabinet->KindData);
        header->Elevation = elevation;
        // The records in the layout of the version the file names (the newest for a later one).
        BeginStreamCapture(version < 11500 ? version : 11500);
        StreamWriteInt32(version);
        StreamWriteInt16(2);
        // The length is written as the caller gave it, but the whole header follows in any case,
        // so a test can store a length that does not match.
        StreamWriteInt32(headerLength);
        // Written as raw memory, so the elevation inside stays little-endian, unlike the values
        // from the typed stream calls.
        StreamWrite(header, sizeof(CabinetHeader));
        // Starts at the first child: the file holds the members, not the group around them.
        WriteObjectList(cabinet->FirstChild);
        const std::string bytes = TakeStreamCapture();
        // The bytes are taken first, because this removes the cabinet they were made from. A load
        // afterwards starts from an empty layer.
        EmptyLayer(first_);
        return bytes;
    }

    // Owned by the fixture: freed before each Load and at the end of the test. A test that gives
    // the header away must set this to null, or it would be freed twice.
    CabinetHeader* header_ = nullptr;

    void TearDown() override {
        FreeRecord(header_);
        DesignFileTest::TearDown();
    }

    bool Load(const std::string& name, const std::string& bytes) {
        FreeRecord(header_);
        header_ = nullptr;
        return LoadCabinetObjectFile(WriteDesignFile(name.c_str(), bytes).c_str(), &header_);
    }
};

TEST_F(CabinetFilesTest, WrittenCabinetCarriesItsElevationInItsHeader) {
    PlanObject* cabinet = AddCabinet(30.0f);
    AddFilledObject(first_, ObjectKind::Line, 2);
    // Only one member is selected, not the group, yet the whole cabinet is expected in the file.
    // The line added beside it must not get in.
    SetObjectSelected(cabinet->FirstChild, kSelectObjects, 0);
    const std::string path = PathOf("Cabinet.QJV");
    ASSERT_TRUE(SaveCabinetObjectFile(path.c_str()));
    const std::string bytes = ReadFileBytes(path);
    ASSERT_GT(bytes.size(), 6u + 4 + 158);
    // The file starts with 4 bytes of version, 2 of sub-version and 4 of header length, so the
    // header itself begins at offset 10.
    EXPECT_EQ(BigEndian32(11000) + BigEndian16(2) + BigEndian32(158), bytes.substr(0, 10));
    float stored = 0;
    memcpy(&stored, bytes.data() + 10 + 154, 4);
    EXPECT_EQ(30.0f, stored) << "little-endian in the last four header bytes";
    EXPECT_EQ((char)(153 * 3), bytes[10 + 153]) << "the designer's bytes as they were";

    // Read back as the designer's return: its three members, the cabinet parts lowered by nothing
    // (they stand at 0 in the group), the header with its elevation.
    EmptyLayer(first_);
    ASSERT_TRUE(LoadCabinetObjectFile(path.c_str(), &header_));
    ASSERT_NE(nullptr, header_);
    EXPECT_EQ(30.0f, header_->Elevation);
    EXPECT_EQ(3, ObjectCount(first_));
    // The second member was saved as a polygon and comes back as a cabinet part; the library
    // object keeps its kind. No group is made around them.
    const int16_t kinds[3] = {ObjectKind::Cabinet, ObjectKind::Cabinet, ObjectKind::LibraryObject};
    int i = 0;
    for (PlanObject* obj = first_->FirstObject; obj; obj = obj->Next, i++) {
        EXPECT_EQ(kinds[i], obj->Kind) << i << ": all but library objects and groups become cabinet parts";
        EXPECT_TRUE(IsObjectSelected(obj)) << i;
    }
    EXPECT_EQ(first_->FirstObject, g_App.returnedObject);
    EXPECT_EQ("", CheckLayerLinks(first_));
}

TEST_F(CabinetFilesTest, NothingSelectedLeavesTheFileAsItWas) {
    const std::string path = PathOf("Kept.QJV");
    ASSERT_TRUE(WriteFileBytes(path, std::string("an earlier cabinet")));
    AddCabinet(0.0f);
    // Without a selection the save gives up before it touches the file.
    EXPECT_FALSE(SaveCabinetObjectFile(path.c_str()));
    EXPECT_EQ("an earlier cabinet", ReadFileBytes(path));

    // A file that cannot be written says so and keeps the old one.
    SetObjectSelected(first_->FirstObject, kSelectObjects, 0);
    // Has to exist before the save, since it answers the message box that the failed write brings
    // up.
    MessageBoxScript script;
    script.AnswerAllWith(IDOK);
    SimulateFullDisk(true);
    EXPECT_FALSE(SaveCabinetObjectFile(path.c_str()));
    SimulateFullDisk(false);
    ASSERT_EQ(1u, script.Shown().size());
    EXPECT_EQ("File Save Error", script.Shown()[0].caption);
    EXPECT_EQ("an earlier cabinet", ReadFileBytes(path));
}

TEST_F(CabinetFilesTest, VersionsAndHeaderLengths) {
    // The oldest version read here is 10450 and the newest 11500; 10400 and 11600 lie just outside
    // and must be refused with the message.
    struct Case {
        int32_t version;
        int32_t headerLength;
        bool read;
    } cases[] = {
        {10400, 158, false}, {10450, 158, true},
        {11000, 158, true},  {11000, 200, true}, // the stored length is not trusted: 158 bytes follow it
        {11500, 0, true},    {11600, 158, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // A fresh script for each case, so Shown() counts only that case's boxes: none after a
        // good load, exactly one after a refusal.
        MessageBoxScript script;
        script.AnswerAllWith(IDOK);
        const std::string bytes = CabinetFile(c.version, c.headerLength, 0.0f);
        EXPECT_EQ(c.read, Load("Version.QJV", bytes));
        EXPECT_EQ(c.read ? 3 : 0, ObjectCount(first_));
        EXPECT_EQ(c.read, header_ != nullptr);
        ASSERT_EQ(c.read ? 0u : 1u, script.Shown().size());
        if (!c.read) {
            EXPECT_EQ(kUnreadableText, script.Shown()[0].text);
        }
        EmptyLayer(first_);
    }
}

TEST_F(CabinetFilesTest, InsertedCabinetStandsAtTheWorkingElevationAndPartsComeDown) {
    doc_.settings->WorkingElevation = 42.0f;
    PlanObject* cabinet = AddCabinet(0.0f);
    // Raises one member inside the group, so the load has a height to take out of it.
    cabinet->FirstChild->Elevation = 12.0f;
    auto* header = static_cast<CabinetHeader*>(cabinet->KindData);
    BeginStreamCapture(11000);
    StreamWriteInt32(11000);
    StreamWriteInt16(2);
    // Writes the length and the header record in one call, which CabinetFile does by hand to be
    // able to vary the length.
    WriteCabinetHeader(header);
    WriteObjectList(cabinet->FirstChild);
    const std::string bytes = TakeStreamCapture();
    // Read before the layer is emptied, because the part it belongs to does not survive that.
    const float heights = cabinet->FirstChild->FirstPoint->Next->Height;
    EmptyLayer(first_);

    // With this global flag set, the header takes the working elevation, 42, in place of the 0 it
    // was stored with. It is reset right after the load so that it does not affect later ones.
    g_App.importIntoActiveFloor = 1;
    ASSERT_TRUE(Load("Inserted.QJV", bytes));
    g_App.importIntoActiveFloor = 0;
    EXPECT_EQ(42.0f, header_->Elevation);
    PlanObject* part = first_->FirstObject;
    // The part's 12 moves out of its Elevation field into its points: the field ends at 0 and the
    // point height drops by 12 converted to display units.
    EXPECT_EQ(0.0f, part->Elevation);
    EXPECT_FLOAT_EQ(heights - PlanUnitsToDisplay(12.0f, doc_.settings, false),
                    part->FirstPoint->Next->Height);

    // The header goes to a group only; anything else lets it go.
    PlanObject* group = AddFilledObject(first_, ObjectKind::Group, 0);
    GiveCabinetHeader(group, header_);
    // The group owns the header now, so the fixture must not free it as well.
    header_ = nullptr;
    EXPECT_EQ(kSubkindCabinetGroup, group->Subkind);
    EXPECT_EQ(42.0f, group->Elevation);
    // A part is not a group, so the header is not attached to it. The call takes the header over
    // in this case too, and the test keeps no pointer to it.
    GiveCabinetHeader(part, AllocRecordOf<CabinetHeader>("CabinetHeader"));
    EXPECT_EQ(nullptr, part->KindData);
}

TEST_F(CabinetFilesTest, CutFilesAreRefusedAndLeaveNothing) {
    const std::string whole = CabinetFile(11000, 158, 0.0f);
    MessageBoxScript script;
    script.AnswerAllWith(IDOK);
    // Cuts the file after 0, 11, 22 and so on bytes, always short of the whole, so that the cuts
    // fall into the version, the header and the members.
    for (size_t length = 0; length < whole.size(); length += 11) {
        EXPECT_FALSE(Load("Cut.QJV", whole.substr(0, length))) << length;
        EXPECT_EQ(nullptr, header_);
        // Members read before the cut must be taken out again, not left in the layer as half a
        // cabinet.
        EXPECT_EQ(0, ObjectCount(first_)) << length;
        EXPECT_EQ(nullptr, g_App.returnedObject);
    }
    EXPECT_FALSE(LoadCabinetObjectFile(PathOf("Missing.QJV").c_str(), &header_))
        << "a missing file: no message";
    // One message for each cut, which is the size divided by 11 and rounded up: 200 bytes would
    // give lengths 0 to 198, so 19. The missing file adds none.
    EXPECT_EQ((whole.size() + 10) / 11, script.Shown().size());
}

} // namespace
