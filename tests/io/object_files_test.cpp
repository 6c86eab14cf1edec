// Object files of the workshop: what the design program writes for it, and what it reads back from
// it and from the workshop's own files of every version, including files that are cut or made up.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/records/kind_records.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "design_fixture.h"
#include "io/byte_stream.h"
#include "io/object_exchange_files.h"
#include "io/object_file_records.h"
#include "io/stream_modes.h"
#include "support/message_box_script.h"
#include "support/object_file_bytes.h"
#include "support/test_files.h"
#include "support/test_stream.h"

namespace {

// Compared letter for letter with the message shown, so the wording in the reader and here must
// change together.
constexpr char kUnreadableText[] = "This file has been damaged, or was not created by Quarn 3D Vextor.";

// The loader adds what it reads to the active layer and reports through g_App, so the tests look
// at the first floor and at those globals. Files are made either by the real writer or byte by
// byte from the support helpers, which also allows old versions and broken content.
class ObjectFilesTest : public DesignFileTest {
  protected:
    void SetUp() override {
        // The base class goes first, so that the two settings below have the last word.
        DesignFileTest::SetUp();
        doc_.activeLayer = first_;
        g_App.workshopSourceObject = nullptr;
    }

    // The records the writer gives the layer's top-level objects, in a whole file of 10004.
    static std::string FileOfLayer(Layer* layer) {
        // The frame has to match what the loader expects: version, a 16-bit 2, an empty settings
        // block, the records, the end tag and one closing byte. Only the records come from the
        // code under test.
        BeginStreamCapture(kObjectFileVersion);
        StreamWriteInt32(kObjectFileVersion);
        StreamWriteInt16(2);
        StreamWriteInt32(0);
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            WriteObject2DTree(obj);
        }
        StreamWriteInt16(kObjectFileEndTag);
        StreamWriteUInt8(1);
        return TakeStreamCapture();
    }

    // The objects a read must give for what the writer wrote: every record but groups and objects
    // without points, in writing order (dimensions write no record, their members do).
    static void ExpectedReads(const PlanObject* obj, std::vector<const PlanObject*>* out) {
        // Visits an object before its children, the order in which the writer stores them.
        // Children are visited even if the object itself is left out: for a group holding a
        // dimension and its label, only the label is listed.
        for (; obj; obj = obj->Next) {
            if (obj->Kind != ObjectKind::Dimension && obj->Kind != ObjectKind::Group && obj->FirstPoint) {
                out->push_back(obj);
            }
            ExpectedReads(obj->FirstChild, out);
        }
    }

    // Lists the top level only; children and component parts are not followed.
    static std::vector<PlanObject*> Objects(const Layer* layer) {
        std::vector<PlanObject*> objects;
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            objects.push_back(obj);
        }
        return objects;
    }

    // Overwrites a file of the same name and returns the loader's verdict. Objects already on the
    // active layer stay there, so a test empties the layer between loads.
    bool Load(const std::string& name, const std::string& bytes) {
        return LoadObject2DFile(WriteDesignFile(name.c_str(), bytes).c_str());
    }

    // A dimension with its label in a group, as the dimension tools leave them.
    void AddDimensionGroup() {
        PlanObject* group = AddFilledObject(first_, ObjectKind::Group, 0);
        PlanObject* dimension = AddFilledMember(group, ObjectKind::Dimension, 2);
        auto* record = AllocRecordOf<DimensionRecord>("DimensionRecord");
        record->Options[0] = 4;
        record->Options[1] = 5;
        record->Option = 1;
        strcpy(record->Font.lfFaceName, "Arial");
        dimension->KindData = record;
        PlanObject* label = AddFilledMember(group, ObjectKind::DimensionLabel, 2);
        auto* link = AllocRecordOf<DimensionLabelRecord>("DimensionLabelRecord");
        // Dimension and label refer to each other: this link leads from the label to its
        // dimension, PartLink below leads back.
        link->DimensionLink = dimension;
        label->KindData = link;
        record->PartLink = label;
    }
};

// Sends every sample kind through one file and compares the points afterwards. A record read with
// one byte too few or too many would shift all that follow, so the number of objects is checked
// before their values.
TEST_F(ObjectFilesTest, EveryKindWrittenReadsBackInStep) {
    BuildSampleObjects();
    AddDimensionGroup();
    AddFilledObject(first_, ObjectKind::EmbeddedWindow, 3);
    PlanObject* shape = AddFilledObject(first_, ObjectKind::LibraryObject, 4);
    shape->Subkind = kSubkindTranslucentShape;
    shape->Option = 9;
    std::vector<const PlanObject*> expected;
    ExpectedReads(first_->FirstObject, &expected);
    struct Read {
        std::vector<float> places;
        bool workshopShape;
    };
    // The point values are copied because the pointers in `expected` dangle once the layer is
    // emptied below.
    std::vector<Read> written;
    for (const PlanObject* obj : expected) {
        Read read = {{}, obj->Subkind == kSubkindTranslucentShape && obj->Kind == ObjectKind::LibraryObject};
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            read.places.insert(read.places.end(), {p->X, p->Height, p->Y, p->ControlB[1]});
        }
        written.push_back(read);
    }
    const std::string bytes = FileOfLayer(first_);
    EmptyLayer(first_);

    ASSERT_TRUE(Load("Every.QOB", bytes));
    EXPECT_EQ(0, g_App.objectReadFailed);
    const std::vector<PlanObject*> read = Objects(first_);
    ASSERT_EQ(written.size(), read.size()) << "each record read where the next one starts";
    for (size_t i = 0; i < read.size(); i++) {
        const PlanObject* obj = read[i];
        // Whatever kind was written, the loader makes library objects of them all, so
        // kind-specific data must be gone as well.
        EXPECT_EQ(ObjectKind::LibraryObject, obj->Kind) << i;
        EXPECT_EQ(nullptr, obj->KindData) << i << ": a library object keeps no text or label";
        std::vector<float> places;
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            places.insert(places.end(), {p->X, p->Height, p->Y, p->ControlB[1]});
            EXPECT_EQ(1, p->Selected);
        }
        ASSERT_EQ(written[i].places.size(), places.size()) << i;
        for (size_t k = 0; k < places.size(); k++) {
            // Compared with a small tolerance, since coordinates are stored three times larger and
            // scaled back on reading, which can round the last digits.
            EXPECT_FLOAT_EQ(written[i].places[k], places[k]) << i << " value " << k;
        }
        if (written[i].workshopShape) {
            // The translucent shape comes back under the workshop's own code, with its option 9
            // moved into an integer parameter.
            EXPECT_EQ(158, obj->Subkind);
            EXPECT_EQ(9, obj->IntParams[1]) << "the workshop keeps the shape's option there";
        }
    }
    EXPECT_EQ(read.front(), g_App.returnedObject);
    EXPECT_EQ("", CheckLayerLinks(first_));
}

// Each row adds what its version brought: 10002 the reflectivity, 10003 the part group, 10004 the
// text and the colours of single points. For the two oldest versions the reflectivity is not
// compared, as the file says nothing about it.
TEST_F(ObjectFilesTest, EachVersionReadsWhatItStores) {
    struct Case {
        int32_t version;
        float reflectivity; // 0: the version stores none
        int32_t partGroup;
        const char* text;
        bool pointColours; // the file's own point colours, else the object's
    } cases[] = {
        {10000, 0, 0, nullptr, false},  {10001, 0, 0, nullptr, false}, {10002, 40, 0, nullptr, false},
        {10003, 40, 5, nullptr, false}, {10004, 40, 5, "Seat", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        ASSERT_TRUE(Load("Square.QOB", SquareObjectFile(c.version, 10.0f)));
        ASSERT_EQ(1, ObjectCount(first_));
        PlanObject* square = first_->FirstObject;
        EXPECT_EQ(ObjectKind::LibraryObject, square->Kind);
        EXPECT_EQ(1, square->Closed);
        // The X values of the square's corners in point order, for a side of 10.
        const float xs[4] = {0, 10, 10, 0};
        int i = 0;
        for (const PathPoint* p = square->FirstPoint; p; p = p->Next, i++) {
            EXPECT_EQ(xs[i], p->X) << "stored three times larger";
            // Without colours of its own a side takes the outline's line and fill colours.
            EXPECT_EQ(c.pointColours ? 0x0101 : 0x1000, p->Colour.Red);
            EXPECT_EQ(c.pointColours ? 0x0303 : 0x2000, p->Colour2.Blue);
        }
        EXPECT_EQ(4, i);
        if (c.reflectivity != 0) {
            EXPECT_EQ(c.reflectivity, square->Reflectivity);
        }
        EXPECT_EQ(c.partGroup, square->PartGroup);
        EXPECT_STREQ(c.text ? c.text : "", square->Text1 ? square->Text1 : "");
        // The plan bits come from the settings of the open design, not from the file.
        EXPECT_EQ((int32_t)doc_.settings->CurrentPlanBits, square->PlanBits);
        EmptyLayer(first_);
    }

    // 9999 and 10005 lie just outside the accepted range of 10000 to 10004.
    for (int32_t version : {9999, 10005, 11500}) {
        MessageBoxScript script;
        // The script answers the message box, so the test does not wait for a user, and keeps what
        // was shown for the checks.
        script.AnswerAllWith(IDOK);
        EXPECT_FALSE(Load("Other.QOB", SquareObjectFile(version, 10.0f))) << version;
        ASSERT_EQ(1u, script.Shown().size()) << version;
        EXPECT_EQ(kUnreadableText, script.Shown()[0].text);
        EXPECT_EQ("File Error - Unrecognized Format", script.Shown()[0].caption);
        EXPECT_EQ(0, ObjectCount(first_));
        EXPECT_EQ(1, g_App.objectReadFailed);
    }
}

// A settings file with the same base name and the extension OBD can ask for two-dimensional
// objects. The shape keeps its code 158 as the subkind.
TEST_F(ObjectFilesTest, SideFileMakesTwoDimensionalObjectsAndWorkshopShapesKeepTheirCode) {
    ObjectFileRecord shape = SquareRecord(6.0f);
    shape.kind = 158;
    const std::string bytes = ObjectFileHeader(10004) + ObjectFileSettings(10004) +
                              ObjectFileRecordBytes(10004, shape) + ObjectFileEnd(10004);
    const std::string path = WriteDesignFile("Flat.QOB", bytes);
    // The full path is needed here: given a bare file name, this Windows call would write to the
    // Windows folder.
    WritePrivateProfileStringA("Style", "Object2D", "1", PathOf("Flat.OBD").c_str());
    ASSERT_TRUE(LoadObject2DFile(path.c_str()));
    PlanObject* flat = first_->FirstObject;
    ASSERT_NE(nullptr, flat);
    EXPECT_EQ(ObjectKind::Object2D, flat->Kind);
    EXPECT_EQ(158, flat->Subkind);
    EXPECT_EQ(3, flat->IntParams[1]);
    EmptyLayer(first_);

    // The side file counts for one read only.
    ASSERT_TRUE(Load("Round.QOB", bytes));
    // No OBD file of this name was written, so the same bytes give a library object again.
    EXPECT_EQ(ObjectKind::LibraryObject, first_->FirstObject->Kind);
}

// How much of the name can be read depends on the size of the settings block. The usual 2880 bytes
// hold both names, 2400 only the first, and 100 neither, so Stool with Oak becomes plain "Stool".
// A second name without a first gives no name at all.
TEST_F(ObjectFilesTest, NameComesFromTheWorkshopSettings) {
    struct Case {
        int32_t blockSize;
        const char* name;
        const char* second;
        const char* expected;
    } cases[] = {
        {2880, "Chair", "Oak", "Chair (Oak)"}, {2880, "Chair", "", "Chair"}, {2880, "", "Oak", ""},
        {3000, "Table", "", "Table"}, // longer than the workshop writes: what lies beyond is passed over
        {2400, "Stool", "Oak", "Stool"},       {100, "Lamp", "", ""},        {0, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blockSize);
        const std::string bytes = ObjectFileHeader(10004) +
                                  ObjectFileSettings(10004, c.blockSize, c.name, c.second) +
                                  ObjectFileRecordBytes(10004, SquareRecord(4.0f)) + ObjectFileEnd(10004);
        ASSERT_TRUE(Load("Named.QOB", bytes));
        EXPECT_STREQ(c.expected, g_App.returnedObjectName);
        EXPECT_EQ(1, ObjectCount(first_)) << "the records after the block are read";
        EmptyLayer(first_);
    }
}

// The file holds a group with two squares, then a profile layer with one more square. The group
// disappears, its squares become top-level objects, and the profile square hangs below the first
// of them instead of standing on the floor.
TEST_F(ObjectFilesTest, GroupsAreDroppedAndProfilePartsJoinTheFirstObject) {
    ObjectFileRecord group;
    group.kind = ObjectKind::Group;
    ObjectFileRecord profile = SquareRecord(2.0f);
    // Gives one point a height of its own, so the move from height to elevation can be checked on
    // the part.
    profile.points[1].height = 7.0f;
    const std::string bytes =
        ObjectFileHeader(10004) + ObjectFileSettings(10004) + ObjectFileLayer(10004, "First Floor") +
        ObjectFileRecordBytes(10004, group) + BigEndian16(kObjectFileGroupBeginTag) +
        ObjectFileRecordBytes(10004, SquareRecord(4.0f)) + ObjectFileRecordBytes(10004, SquareRecord(8.0f)) +
        BigEndian16(kObjectFileGroupEndTag) +
        ObjectFileLayer(10004, "@@-X1-2DProfileLayer-X1-@@", kObjectFileProfileLayerTag) +
        ObjectFileRecordBytes(10004, profile) + ObjectFileEnd(10004);
    ASSERT_TRUE(Load("Grouped.QOB", bytes));
    const std::vector<PlanObject*> read = Objects(first_);
    ASSERT_EQ(2u, read.size()) << "the group's members stay as objects of their own";
    // The second corner's X equals the side of the square, so 4 and 8 tell which object is which.
    EXPECT_EQ(4.0f, read[0]->FirstPoint->Next->X);
    EXPECT_EQ(8.0f, read[1]->FirstPoint->Next->X);
    PlanObject* part = read[0]->ComponentParts;
    ASSERT_NE(nullptr, part);
    EXPECT_EQ(nullptr, part->Next);
    EXPECT_EQ(read[0], part->Parent);
    EXPECT_EQ(7.0f, part->FirstPoint->Next->Elevation) << "a part keeps its height as its elevation";
    EXPECT_EQ(read[0], g_App.returnedObject);
    EXPECT_EQ("", CheckLayerLinks(first_));
}

// Loads a whole file cut at many places, then files with impossible values. A refusal must show
// exactly one message and leave the floor empty, including objects that had been read before the
// damage was reached.
TEST_F(ObjectFilesTest, CutAndMadeUpFilesAreRefusedAndLeaveNothing) {
    ObjectFileRecord second = SquareRecord(5.0f);
    second.text1 = "Second";
    const std::string whole = ObjectFileHeader(10004) + ObjectFileSettings(10004, 2880, "Chair") +
                              ObjectFileLayer(10004, "First Floor") +
                              ObjectFileRecordBytes(10004, SquareRecord(3.0f)) +
                              ObjectFileRecordBytes(10004, second) + ObjectFileEnd(10004);
    MessageBoxScript script;
    script.AnswerAllWith(IDOK);
    int refused = 0;
    // Tries every seventh length, beginning with an empty file; the step keeps the number of loads
    // down while the cuts still fall inside many different fields.
    for (size_t length = 0; length < whole.size(); length += 7) {
        // The script keeps counting over all loads, so a refusal is recognised by one message more
        // than before.
        const size_t shown = script.Shown().size();
        if (Load("Cut.QOB", whole.substr(0, length))) {
            // Cut where a record ends: what came whole was read, nothing more.
            EXPECT_LE(ObjectCount(first_), 2) << length;
            EXPECT_EQ("", CheckLayerLinks(first_)) << length;
        } else {
            refused++;
            EXPECT_EQ(0, ObjectCount(first_)) << length << ": nothing of a refused file stays";
            EXPECT_EQ(nullptr, g_App.returnedObject);
            EXPECT_EQ(shown + 1, script.Shown().size()) << length;
        }
        EmptyLayer(first_);
    }
    // Guards the loop itself: if every cut file were accepted, the checks for a refusal would
    // never have run.
    EXPECT_GT(refused, 0);

    // Made-up values where the reader must not trust them.
    const std::string head = ObjectFileHeader(10004) + ObjectFileSettings(10004);
    std::string hugePoints = ObjectFileRecordBytes(10004, SquareRecord(3.0f));
    // Counted from the end of the record: the 4 points take 121 bytes each, 484 in all, and the
    // 4-byte point count stands right before them, at size - 488. If the point layout of 10004
    // changes, this offset has to change too.
    hugePoints.replace(hugePoints.size() - 4 * 121 - 4, 4, BigEndian32(0x40000000));
    std::string hugeText = ObjectFileRecordBytes(10004, SquareRecord(3.0f));
    // The 4-byte length stands directly before the letters of the text.
    const size_t textAt = hugeText.find("Seat") - 4;
    // So close to the largest 32-bit value that adding it to a position above 15 would overflow;
    // the reader has to compare it with the bytes that are left.
    hugeText.replace(textAt, 4, BigEndian32(0x7FFFFFF0));
    ObjectFileRecord label = SquareRecord(3.0f);
    // A label record is followed by a further entry with a tag of its own, and the case below puts
    // 999 in that place.
    label.kind = ObjectKind::DimensionLabel;
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a settings block of negative length", ObjectFileHeader(10004) + BigEndian32(-5)},
        {"a settings block beyond the file",
         ObjectFileHeader(10004) + BigEndian32(100000) + std::string(50, '\0')},
        {"a point count beyond the file", head + hugePoints + ObjectFileEnd(10004)},
        {"a text beyond the file", head + hugeText + ObjectFileEnd(10004)},
        {"a label entry of an unknown tag",
         head + ObjectFileRecordBytes(10004, label) + BigEndian16(999) + ObjectFileEnd(10004)},
    };
    for (const Case& c : cases) {
        const size_t shown = script.Shown().size();
        EXPECT_FALSE(Load("MadeUp.QOB", c.bytes)) << c.what;
        EXPECT_EQ(shown + 1, script.Shown().size()) << c.what;
        EXPECT_EQ(0, ObjectCount(first_)) << c.what;
        EmptyLayer(first_);
    }
}

// Covers three stages with one file path: nothing selected, a changed palette colour, and a
// selected group, which is then loaded again. Each save must replace the file completely.
TEST_F(ObjectFilesTest, WriterStoresTheSelectedObjectForTheWorkshop) {
    const std::string path = PathOf("Vextor.TMP");

    // Nothing selected: a body of the end tag alone, then the trailer.
    ASSERT_TRUE(SaveObject2DFile(path.c_str()));
    std::string bytes = ReadFileBytes(path);
    const std::string body =
        BigEndian32(10004) + BigEndian16(2) + BigEndian32(0) + BigEndian16(400) + std::string(1, 1);
    // The 13 bytes of the body are followed by at least 72 colours of 6 bytes, 445 bytes together.
    // The test stops here if the file is shorter, as the cuts below rely on that size.
    ASSERT_GE(bytes.size(), body.size() + 72 * 6);
    EXPECT_EQ(body, bytes.substr(0, body.size()));
    // The last of the 72 colours, so it fills the final 6 bytes: one 16-bit number for each
    // channel, with the values 1, 2 and 3 unscaled.
    doc_.settings->CustomColors[71] = RGB(1, 2, 3);
    ASSERT_TRUE(SaveObject2DFile(path.c_str()));
    bytes = ReadFileBytes(path);
    EXPECT_EQ(BigEndian16(1) + BigEndian16(2) + BigEndian16(3), bytes.substr(bytes.size() - 6));

    // A library object of the working floor goes with its group, its profile part after the
    // profile layer record.
    PlanObject* group = AddFilledObject(first_, ObjectKind::Group, 0);
    PlanObject* shape = AddFilledMember(group, ObjectKind::LibraryObject, 4);
    shape->Closed = 0;
    shape->FirstPoint->X = 10.0f;
    PlanObject* profile = MakePart(ObjectKind::Polygon);
    profile->Parent = shape;
    // A profile part needs both links: its Parent, set above, and its place in the shape's
    // component list.
    AppendObjectToList(&shape->ComponentParts, profile);
    AddFilledObject(first_, ObjectKind::Line, 2); // not selected: stays behind
    MakeSelectable(group);
    // Only the group is selected; the shape goes along as its member.
    SetObjectSelected(group, kSelectObjects, 0);
    ASSERT_TRUE(SaveObject2DFile(path.c_str()));
    bytes = ReadFileBytes(path);
    EXPECT_NE(std::string::npos, bytes.find(BigEndianFloat(30.0f))) << "a point at 10 is stored at 30";
    EXPECT_NE(std::string::npos, bytes.find(std::string("@@-X1-2DProfileLayer-X1-@@")));
    EmptyLayer(first_);
    ASSERT_TRUE(LoadObject2DFile(path.c_str()));
    ASSERT_EQ(1, ObjectCount(first_)) << "the group goes, its member comes back";
    EXPECT_EQ(10.0f, first_->FirstObject->FirstPoint->X);
    // The open outline has to survive although the object is stored as a shape of another kind:
    // closed ones go as Polygon, open ones as Polyline.
    EXPECT_EQ(0, first_->FirstObject->Closed);
    EXPECT_EQ(1, CountList(first_->FirstObject->ComponentParts));
}

// Library and 2D objects are stored as Polygon or Polyline, depending on whether they are closed.
// A detail object with subkind 158 is stored under that code, but the subkind alone is not enough:
// a wall with 158 remains a wall.
TEST_F(ObjectFilesTest, WorkshopKindsTravelAsShapes) {
    struct Case {
        int16_t kind;
        int32_t subkind;
        uint8_t closed;
        int16_t stored;
    } cases[] = {
        {ObjectKind::LibraryObject, 0, 1, ObjectKind::Polygon},
        {ObjectKind::LibraryObject, 0, 0, ObjectKind::Polyline},
        {ObjectKind::DetailObject, 158, 0, 158},
        {ObjectKind::Object2D, 3, 1, ObjectKind::Polygon},
        {ObjectKind::Wall, 158, 1, ObjectKind::Wall},
        {ObjectKind::Group, 0, 0, ObjectKind::Group},
    };
    for (const Case& c : cases) {
        // A zeroed object on the stack is enough, since the choice is made from the three fields
        // set below.
        PlanObject obj = {};
        obj.Kind = c.kind;
        obj.Subkind = c.subkind;
        obj.Closed = c.closed;
        EXPECT_EQ(c.stored, StoredObjectFileKind(&obj)) << c.kind << "/" << c.subkind;
    }
}

TEST_F(ObjectFilesTest, FirstVersionFilesComeInOnlyWhileInserting) {
    ObjectFileRecord square = SquareRecord(10.0f);
    square.points[2].height = 100.0f;
    const std::string bytes = ObjectFileHeader(10000) + ObjectFileSettings(10000) +
                              ObjectFileLayer(10000, "First Floor") + ObjectFileRecordBytes(10000, square) +
                              ObjectFileEnd(10000);
    const std::string path = WriteDesignFile("Old.QOB", bytes);
    // The load succeeds even though nothing is added, so the return value alone does not tell
    // whether objects arrived.
    EXPECT_TRUE(LoadOldObjectFile(path.c_str()));
    EXPECT_EQ(0, ObjectCount(first_)) << "without the insert mode nothing is added";

    // On the second floor the objects stand on it: lowered by its base.
    doc_.activeLayer = second_;
    {
        ModeScope insert(&g_Modes.InsertMode);
        ASSERT_TRUE(LoadOldObjectFile(path.c_str()));
    }
    ASSERT_EQ(1, ObjectCount(second_));
    PlanObject* obj = second_->FirstObject;
    EXPECT_EQ(ObjectKind::LibraryObject, obj->Kind);
    EXPECT_EQ(0x1000, obj->FillColour.Red) << "the file's line colour fills it";
    EXPECT_EQ(0x8080, obj->LineColour.Green);
    EXPECT_EQ(1, obj->RowsClosed);
    // Point heights are in display units, so the base of the floor has to be converted before it
    // can be compared with them.
    const float base = PlanUnitsToDisplay(GetLayerBaseElevation(second_), doc_.settings, false);
    // With a base of 0 the next check would pass even if the objects were not lowered.
    EXPECT_GT(base, 0.0f);
    EXPECT_FLOAT_EQ(100.0f - base, obj->FirstPoint->Next->Next->Height);
    EXPECT_EQ(1, obj->FirstPoint->Selected);

    // Later versions are the other reader's, refused without a word.
    const std::string later = WriteDesignFile("Later.QOB", SquareObjectFile(10001, 4.0f));
    // The insert mode is on here too, so the refusal can only come from the version.
    ModeScope insert(&g_Modes.InsertMode);
    EXPECT_FALSE(LoadOldObjectFile(later.c_str()));
    EXPECT_EQ(1, ObjectCount(second_));
}

} // namespace
