/*
 * Writes plan objects to bytes at version 11500 and reads them back, checking the stored layout,
 * the rebuilt links between objects and the effect of the reading modes. The fixture's first_
 * layer is the source and second_ the target, so original and copy can be compared. Data runs from
 * AddFilledObject or BuildSampleObjects through WriteLayer into a byte string, and from there
 * through ReadRecords. The modes are global flags, so a ModeScope has to be alive while
 * ReadRecords runs. Tests that reuse a layer after objects were added empty it first, because the
 * checks start at FirstObject.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstring>
#include <string>

#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/records/cabinet_record.h"
#include "core/records/layers.h"
#include "core/records/meshes.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/settings/design_settings.h"
#include "io/byte_stream.h"
#include "io/kind_extras.h"
#include "io/object_records.h"
#include "io/object_tree.h"
#include "io/stream_modes.h"
#include "record_fixture.h"
#include "support/message_box_script.h"

namespace {

class ObjectRecordTest : public RecordTest {};

// Follows Next alone, so members hanging from FirstChild are left out. ReadRecords returns its
// count on the same basis, which is what lets the round trip compare the two.
int CountObjects(const Layer* layer) {
    int count = 0;
    for (const PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        count++;
    }
    return count;
}

// The kind is tested first, so skip goes down only on a match: skip 1 passes over one object of
// the kind and returns the second. Running out of matches gives nullptr.
PlanObject* FindKind(Layer* layer, int16_t kind, int skip = 0) {
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind == kind && skip-- == 0) {
            return obj;
        }
    }
    return nullptr;
}

// Comparing two writings instead of two object trees means that a field lost or changed in reading
// shows up as a differing byte, without a check for each field.
TEST_F(ObjectRecordTest, EveryKindRoundTripsByteForByte) {
    BuildSampleObjects();
    std::string written = WriteLayer(first_, 11500);
    EXPECT_EQ("", CheckLayerLinks(first_)) << "writing gives the members their point references back";

    // Starts as true, so the check below also fails if the reader leaves the flag unset.
    bool damaged = true;
    int read = ReadRecords(written, 11500, second_, &damaged);
    EXPECT_FALSE(damaged);
    EXPECT_EQ(CountObjects(first_), read);
    EXPECT_EQ("", CheckLayerLinks(second_));

    std::string again = WriteLayer(second_, 11500);
    ASSERT_EQ(written.size(), again.size());
    size_t differs = 0;
    // The size check above stops the test on a mismatch, so one bound is enough for both strings.
    while (differs < written.size() && written[differs] == again[differs]) {
        differs++;
    }
    EXPECT_EQ(written.size(), differs) << "first difference at byte " << differs << ":\n"
                                       << HexBytes(written.substr(differs > 40 ? differs - 40 : 0, 80)) << "\n"
                                       << HexBytes(again.substr(differs > 40 ? differs - 40 : 0, 80));
}

// Looks at the links a byte comparison cannot judge: pointers in the read objects have to lead to
// the new wall, door or symbol in second_.
TEST_F(ObjectRecordTest, ReadObjectsKeepTheirMembersAndRecords) {
    BuildSampleObjects();
    std::string written = WriteLayer(first_, 11500);
    ReadRecords(written, 11500, second_);

    PlanObject* wall = FindKind(second_, ObjectKind::Wall);
    ASSERT_NE(nullptr, wall);
    ASSERT_EQ(4, CountList(wall->FirstChild));
    PlanObject* door = wall->FirstChild;
    OpeningRecord* doorRecord = OpeningRecordOf(door);
    ASSERT_NE(nullptr, doorRecord);
    // The record refers to its wall segment by pointer, so both ends must be the very points of
    // the wall just read, not equal copies.
    EXPECT_EQ(wall->FirstPoint, doorRecord->segmentStart);
    EXPECT_EQ(wall->FirstPoint->Next, doorRecord->segmentEnd);
    EXPECT_EQ(61, doorRecord->customParts[0]->Kind);
    EXPECT_EQ(door, doorRecord->customParts[0]->Parent);
    EXPECT_EQ(128, doorRecord->customParts[2]->Kind);
    ASSERT_NE(nullptr, doorRecord->sideAMoulding);
    EXPECT_EQ(20005, doorRecord->sideATexture);
    // Members keep their stored order, so the third one is reached by two steps from the door, and
    // the hung cabinet follows as the fourth.
    PlanObject* symbol = door->Next->Next;
    EXPECT_EQ(1, CountList(symbol->GeneratedParts));
    EXPECT_EQ(symbol, symbol->ComponentParts->Parent);
    PlanObject* wallCabinet = symbol->Next;
    CabinetRecord* hung = static_cast<CabinetRecord*>(wallCabinet->OwnedRecord);
    ASSERT_NE(nullptr, hung);
    EXPECT_EQ(0x2402u, hung->layoutFlags);
    EXPECT_EQ(20005, CabinetMaterials(hung)[3].textureId);
    ASSERT_NE(nullptr, hung->doorHardware);
    EXPECT_EQ(kDoorHardwareCode, hung->doorHardware->Subkind);
    EXPECT_EQ(nullptr, hung->drawerHardware);
    ASSERT_NE(nullptr, wallCabinet->LinkedObject) << "a part of another code lands in the linked container";
    EXPECT_EQ(kOtherCabinetPartsCode, wallCabinet->LinkedObject->Subkind);
    EXPECT_EQ(100, wallCabinet->LinkedObject->FirstChild->Subkind);

    PlanObject* roof = FindKind(second_, ObjectKind::Roof);
    ASSERT_EQ(3, CountList(roof->FirstChild)) << "only skylights and dormer cut-outs travel with a roof";
    RoofOpeningRecord* custom = static_cast<RoofOpeningRecord*>(roof->FirstChild->Next->Next->KindData);
    EXPECT_EQ(61, custom->PartLists[1]->Kind);
    EXPECT_EQ(19, custom->PartLists[2]->Kind);

    PlanObject* text = FindKind(second_, ObjectKind::RotatedText);
    EXPECT_STREQ("Kitchen", static_cast<const char*>(text->KindData));
    EXPECT_STREQ("Arial", text->FontRecord->lfFaceName);

    PlanObject* mesh = FindKind(second_, ObjectKind::Group, 1);
    MeshHead* head = static_cast<MeshHead*>(mesh->KindData);
    ASSERT_NE(nullptr, head);
    EXPECT_STREQ("Chair", head->Name);
    EXPECT_EQ(3, head->FirstPart->VertexCount);
    EXPECT_EQ(8.0f, head->FirstPart->Vertices[8]);
    EXPECT_EQ(0, head->FirstPart->Next->VertexCount);

    PlanObject* plant = FindKind(second_, ObjectKind::Plant, 1);
    EXPECT_STREQ("C:\\Library\\Textures\\CustomPlants\\Rose.bmp", static_cast<const char*>(plant->KindData));
    PlanObject* picture = FindKind(second_, ObjectKind::VistaluxImage);
    EXPECT_STREQ("C:\\Photos\\House.jpg", static_cast<const char*>(picture->OwnedRecord));
    EXPECT_GE(picture->Material2, 20000);
    EXPECT_NE(plant->Material2, picture->Material2) << "each custom plant and picture gets a texture of its own";
    EXPECT_EQ(picture->Material2, picture->FirstPoint->Material2);
}

// Pins byte positions, which a round trip alone would miss: a writer and reader changed in the
// same way would still agree with each other.
TEST_F(ObjectRecordTest, HeaderAndPointLayoutsAreFixed) {
    PlanObject* line = AddFilledObject(first_, ObjectKind::Line, 1);
    // The filled object already owns a second text; it is released before the pointer is
    // overwritten, or it would leak.
    FreeRecord(line->Text2);
    line->Text2 = CopyText("abc", "PlanObject.Text");
    line->FirstPoint->Colour = {0x1234, 0x5678, 0x9ABC};
    PlanObject* group = AddFilledObject(first_, ObjectKind::Group, 0);
    group->GroupCode = 103;
    std::string bytes = WriteLayer(first_, 11500);

    // Tag, then the fixed part of a non-group header.
    ASSERT_GT(bytes.size(), 60u);
    EXPECT_EQ(BigEndian16(200), bytes.substr(0, 2));
    // Offsets below count from the kind, just after the two tag bytes.
    std::string header = bytes.substr(2);
    EXPECT_EQ(BigEndian16(ObjectKind::Line), header.substr(0, 2));
    EXPECT_EQ(std::string("\x01\x01", 2), header.substr(2, 2));
    EXPECT_EQ(BigEndian16(100), header.substr(4, 2));
    // Kind takes 2 bytes, two flags 2 and three colours of three 16-bit channels 18, so this float
    // starts at 4 + 18 = 22.
    EXPECT_EQ(BigEndianFloat(2.5f), header.substr(22, 4));
    EXPECT_EQ(BigEndian16(6), header.substr(26, 2));
    EXPECT_EQ(BigEndian16(3), header.substr(28, 2));
    EXPECT_EQ(BigEndian32(1), header.substr(32, 4));
    EXPECT_EQ(BigEndian16(4), header.substr(37, 2));
    // A custom texture is stored as -1, the length of its name and the name without a terminator:
    // 4 + 4 + 9 = 17 bytes for Brick.jpg.
    EXPECT_EQ(BigEndian32(-1) + BigEndian32(9) + "Brick.jpg", header.substr(39, 17));
    EXPECT_NE(std::string::npos, bytes.find(BigEndian32(0) + BigEndian32(3) + "abc"))
        << "an absent first text, then the second";
    // Raw means low byte first, so 0x1234 appears as 34 12, unlike the big-endian colours of the
    // header.
    EXPECT_NE(std::string::npos, bytes.find(std::string("\x34\x12\x78\x56\xBC\x9A", 6)))
        << "point colours are stored raw";

    // The group's code follows its kind.
    size_t groupAt = bytes.find(BigEndian16(200) + BigEndian16(ObjectKind::Group));
    ASSERT_NE(std::string::npos, groupAt);
    // Two bytes of tag and two of kind come first, hence the step of 4.
    EXPECT_EQ(BigEndian32(103), bytes.substr(groupAt + 4, 4));
    ReadRecords(bytes, 11500, second_);
    PlanObject* readGroup = FindKind(second_, ObjectKind::Group);
    ASSERT_NE(nullptr, readGroup) << "a group without points stays";
    // The code 103 is in the bytes, yet the group read from them ends up with 0.
    EXPECT_EQ(0, readGroup->GroupCode);
}

// Only the first point's X is changed, so a single bad coordinate is enough to drop an object. A
// line without points goes too, although a group without points stays.
TEST_F(ObjectRecordTest, OutOfRangeOrPointlessObjectsAreDropped) {
    struct Case {
        const char* what;
        float x;
        int points;
        bool kept;
    } cases[] = {
        {"in range", 999999.0f, 2, true},
        {"far away", 2000000.0f, 2, false},
        {"far below", -1000001.0f, 2, false},
        {"not a number", NAN, 2, false},
        {"no points", 0, 0, false},
    };
    for (const Case& c : cases) {
        PlanObject* line = AddFilledObject(first_, ObjectKind::Line, c.points);
        // The case with no points leaves FirstPoint null.
        if (line->FirstPoint) {
            line->FirstPoint->X = c.x;
        }
        std::string bytes = WriteLayer(first_, 11500);
        EmptyLayer(first_);
        EXPECT_EQ(c.kept ? 1 : 0, ReadRecords(bytes, 11500, second_)) << c.what;
        EmptyLayer(second_);
    }
}

TEST_F(ObjectRecordTest, ReadModesDecideAboutSerialsAndSelection) {
    PlanObject* line = AddFilledObject(first_, ObjectKind::Line, 2);
    MakeSelectable(line);
    uint32_t stored = line->Serial;
    std::string bytes = WriteLayer(first_, 11500);
    int32_t counter = doc_.settings->NextObjectId;

    // The same record twice in one stream gives two objects with one stored serial. A plain read
    // keeps both as they are and leaves the counter alone.
    ReadRecords(bytes + bytes, 11500, second_);
    EXPECT_EQ(stored, second_->FirstObject->Serial);
    EXPECT_EQ(stored, second_->FirstObject->Next->Serial);
    EXPECT_EQ(counter, doc_.settings->NextObjectId);
    EXPECT_FALSE(IsObjectSelected(second_->FirstObject));
    EmptyLayer(second_);
    {
        // The block ends both modes before the checks and the next read. With them on, the two
        // equal serials must become different new ones.
        ModeScope fresh(&g_Modes.KeepFreshSerials);
        ModeScope insert(&g_Modes.InsertMode);
        ReadRecords(bytes + bytes, 11500, second_);
    }
    PlanObject* a = second_->FirstObject;
    EXPECT_NE(a->Serial, a->Next->Serial);
    EXPECT_NE(stored, a->Serial);
    EXPECT_TRUE(IsObjectSelected(a)) << "inserted objects are selected";
    EmptyLayer(second_);
    {
        ModeScope symbols(&g_Modes.SymbolLoadingMode);
        // Symbol loading clears the serials of objects and points alike to 0.
        ReadRecords(bytes, 11500, second_);
    }
    EXPECT_EQ(0u, second_->FirstObject->Serial);
    EXPECT_EQ(0u, second_->FirstObject->FirstPoint->Serial);
}

// The polygon becomes a cabinet and takes the current plan bits, while the library object read by
// the same call keeps its kind.
TEST_F(ObjectRecordTest, CabinetFileModeTurnsPartsIntoCabinets) {
    AddFilledObject(first_, ObjectKind::Polygon, 3);
    AddFilledObject(first_, ObjectKind::LibraryObject, 3);
    std::string bytes = WriteLayer(first_, 11500);
    doc_.settings->CurrentPlanBits = 2;
    {
        ModeScope cabinets(&g_Modes.CabinetFileMode);
        ReadRecords(bytes, 11500, second_);
    }
    EXPECT_EQ(ObjectKind::Cabinet, second_->FirstObject->Kind);
    EXPECT_EQ(2, second_->FirstObject->PlanBits);
    EXPECT_EQ(ObjectKind::LibraryObject, second_->FirstObject->Next->Kind);
}

TEST_F(ObjectRecordTest, PastedTerrainNeedsTheLandscapePlan) {
    AddFilledObject(first_, ObjectKind::Topography, 3);
    std::string bytes = WriteLayer(first_, 11500);
    // Set only after writing and kept to the end of the test, so both reads run in clipboard mode
    // and differ in nothing but the plan bits.
    ModeScope clipboard(&g_Stream.ClipboardMode);
    doc_.settings->CurrentPlanBits = 2;
    // The clipboard run reads from the loaded bytes here: the buffer wins over the clipboard.
    EXPECT_EQ(0, ReadRecords(bytes, 11500, second_));
    doc_.settings->CurrentPlanBits = 128;
    EXPECT_EQ(1, ReadRecords(bytes, 11500, second_));
    EXPECT_EQ(128, second_->FirstObject->PlanBits);
}

} // namespace
