/*
 * Feeds ReadRecords byte strings laid out as older versions stored them and checks the objects,
 * defaults and serials that come out. Fields collects the bytes, HeaderStart and PointStart supply
 * the beginnings the layouts share, and each test appends what its version adds. The stored fields
 * carry no names, so their order and widths must match the version number passed to the reader;
 * one wrong width shifts what follows. The last two tests let the writer produce old layouts
 * instead, and one of them splices a label entry into the result.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "core/base/unset_value.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "io/byte_stream.h"
#include "io/object_records.h"
#include "io/old_side_records.h"
#include "record_fixture.h"

namespace {

// Builds a stored record field by field, the way the tables of the older layouts list them.
class Fields {
public:
    // Each appender returns the object itself, so a record can be written as one chain in stored
    // order. Integers and floats go in with the high byte first.
    Fields& I16(int32_t v) { return Add(BigEndian16(v)); }
    Fields& I32(int32_t v) { return Add(BigEndian32(v)); }
    Fields& F32(float v) { return Add(BigEndianFloat(v)); }
    Fields& U8(int v) { return Add(std::string(1, (char)v)); }
    Fields& Zeros(size_t n) { return Add(std::string(n, '\0')); }
    Fields& Colour(int r, int g, int b) { return I16(r).I16(g).I16(b); }
    // Point colours are stored low byte first, unlike those written by Colour: 0x1234 becomes 34
    // 12 here and 12 34 there.
    Fields& RawColour(int r, int g, int b) {
        const int channels[3] = {r, g, b};
        for (int c : channels) {
            Add(std::string(1, (char)(c & 0xFF)) + std::string(1, (char)((c >> 8) & 0xFF)));
        }
        return *this;
    }
    Fields& Add(const std::string& bytes) {
        bytes_ += bytes;
        return *this;
    }
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// The fields every version has, from Kind to Age (no group code).
Fields HeaderStart(int16_t kind, int32_t pointCount, int32_t material) {
    Fields f;
    f.I16(kind).U8(1).U8(1);
    f.Colour(1, 2, 3).Colour(0, 0, 0).Colour(4, 5, 6);
    f.F32(1.0f).I16(6).I16(0).I16(1).I32(pointCount).U8(1).I16(0);
    f.I32(material);
    f.Zeros(32);
    f.I16(2).F32(3.0f);
    return f;
}

// A point up to its second colour, as version 10000 stores it.
Fields PointStart(float x, float y, int32_t material) {
    Fields f;
    f.I16(1).U8(0).U8(1).U8(0);
    f.F32(0).F32(0).F32(0);
    f.F32(x).F32(2.0f).F32(y);
    f.Zeros(24);
    // The first number is the point's material, which decides whether the first colour is kept;
    // the second stays 0.
    f.I32(material).I32(0);
    f.F32(0).F32(0).F32(1.0f).F32(1.0f);
    f.RawColour(0x1111, 0x2222, 0x3333).RawColour(0x4444, 0x5555, 0x6666);
    return f;
}

class OldVersionTest : public RecordTest {};

// Version 10000 stores no plan bits, so the reader derives them from the kind: 128 for the pathway
// and 16 for the roof.
TEST_F(OldVersionTest, Version10000ObjectsGetPlanBitsByKind) {
    Fields record;
    record.I16(200).Add(HeaderStart(ObjectKind::Pathway, 2, 5).Bytes());
    // The first point has material 7 and loses its first colour on reading; the second has
    // material 0 and keeps 0x1111.
    record.I32(2).Add(PointStart(10, 20, 7).Bytes()).Add(PointStart(30, 40, 0).Bytes());
    Fields roof;
    roof.I16(200).Add(HeaderStart(ObjectKind::Roof, 1, 0).Bytes()).I32(1).Add(PointStart(1, 1, 0).Bytes());
    bool damaged = true;
    ASSERT_EQ(2, ReadRecords(record.Bytes() + roof.Bytes(), 10000, second_, &damaged));
    EXPECT_FALSE(damaged);

    PlanObject* path = second_->FirstObject;
    EXPECT_EQ(ObjectKind::Pathway, path->Kind);
    EXPECT_EQ(128, path->PlanBits);
    EXPECT_EQ(0.0f, path->Elevation);
    EXPECT_EQ(5, path->Material);
    EXPECT_EQ(2, path->PointCount);
    EXPECT_EQ(3.0f, path->Age);
    PathPoint* p = path->FirstPoint;
    EXPECT_EQ(10.0f, p->X);
    EXPECT_EQ(20.0f, p->Y);
    EXPECT_EQ(7, p->Material);
    EXPECT_EQ(0xFFFF, p->Colour.Red) << "a point colour with a material is unset before 10450";
    EXPECT_EQ(0x4444, p->Colour2.Red);
    EXPECT_EQ(0x1111, p->Next->Colour.Red);
    EXPECT_EQ(16, path->Next->PlanBits);
}

TEST_F(OldVersionTest, Version10300WallsReadTheirSideRecordsAndOldDefaults) {
    Fields line;
    // Written without the tag 200, because that is added where the record is nested in the wall's
    // side record.
    line.Add(HeaderStart(ObjectKind::Line, 1, 0).Bytes());
    line.I32(0).I32(0).I32(0).Colour(0, 0, 0).Colour(0, 0, 0).Zeros(16).I32(0).I32(0);
    // From this version on the tests put 16 more bytes behind each point: two integers and two
    // floats.
    line.I32(1).Add(PointStart(5, 5, 0).Bytes()).I32(0).I32(0).F32(0).F32(0);

    Fields wall;
    wall.I16(200).Add(HeaderStart(ObjectKind::Wall, 2, 0).Bytes());
    wall.I32(54).I32(11).I32(12).Colour(7, 7, 7).Colour(8, 8, 8);
    // The height 0.2 and the 4.0 after it do not survive as stored: they are read as 96 and 16.
    wall.F32(0.2f).F32(4.0f).F32(0).F32(0).I32(3).I32(0);
    // First point: its Link1 holds the marker, and the side record follows it.
    wall.I32(2).Add(PointStart(0, 0, 0).Bytes()).I32(0).I32(65536).F32(0).F32(0);
    // The marker 65536 is repeated after tag 208 to match the one in the point's Link1. The line
    // lies whole between tags 210 and 211, and 209 closes the side record, so a wrong length
    // inside would also spoil the second point.
    wall.I16(208).I32(65536).I16(210).I16(200).Add(line.Bytes()).I16(211).I32(0).I16(209);
    wall.Add(PointStart(100, 0, 0).Bytes()).I32(0).I32(0).F32(0).F32(0);
    wall.I32(0);  // no members

    bool damaged = true;
    ASSERT_EQ(1, ReadRecords(wall.Bytes(), 10300, second_, &damaged));
    EXPECT_FALSE(damaged);
    PlanObject* read = second_->FirstObject;
    EXPECT_EQ(54, read->Subkind);
    EXPECT_EQ(96.0f, read->Params[0]) << "a wall without height takes its floor's";
    EXPECT_EQ(16.0f, read->Params[1]);
    // The wall was stored with materials 0, 11 and 12 but gets fixed defaults. The stored 11 and
    // 12 are not lost; they turn up in slots 2 and 3 of the side record below.
    EXPECT_EQ(1700, read->Material);
    EXPECT_EQ(2213, read->Material2);
    EXPECT_EQ(2212, read->Material3);
    EXPECT_EQ(850, read->Material5);
    EXPECT_EQ(2, read->PlanBits);
    PathPoint* first = read->FirstPoint;
    EXPECT_EQ(96.0f, first->Elevation) << "the second floor stands on the first";
    EXPECT_EQ(120.0f, first->SegmentParams[3]);
    // The marker served only to find the side record, so it must not remain as a link.
    EXPECT_EQ(0, first->Link1);
    EXPECT_EQ(1, first->Next->SegmentOption2);

    // The side record is looked up by its point; the wall's second point, stored with a zero
    // Link1, has none.
    OldSideRecord* side = FindOldSideRecord(first, 1);
    ASSERT_NE(nullptr, side);
    ASSERT_NE(nullptr, side->SideObjects[0]);
    EXPECT_EQ(ObjectKind::Line, side->SideObjects[0]->Kind);
    EXPECT_EQ(nullptr, side->SideObjects[1]);
    EXPECT_EQ(0, side->Slots[0].Material) << "slots come from the wall as read: Material4";
    EXPECT_EQ(2213, side->Slots[1].Material);
    EXPECT_EQ(100, side->Slots[1].Scales[0]);
    EXPECT_EQ(11, side->Slots[2].Material);
    EXPECT_EQ(12, side->Slots[3].Material);
    EXPECT_EQ(nullptr, FindOldSideRecord(first->Next, 1));
}

// The two records differ only in the point's material, and 14050 alone is left out. Its bytes must
// still be consumed in full, or the stream would count as damaged.
TEST_F(OldVersionTest, PlantsOfOldLibrariesAreDroppedBefore10800) {
    std::string records;
    for (int32_t id : {14049, 14050}) {
        Fields plant;
        plant.I16(200).Add(HeaderStart(ObjectKind::Plant, 1, 0).Bytes());
        plant.I32(0).I32(0).I32(0).Colour(0, 0, 0).Colour(0, 0, 0);
        plant.F32(0).U8(0).I32(0).Colour(0, 0, 0).I32(0).Colour(0, 0, 0).Zeros(20);
        plant.I32(128).Zeros(20).I32(0).I32(0);
        // The plant is recognized by the material of its point, not by the header, where the
        // material is 0.
        plant.I32(1).Add(PointStart(1, 1, id).Bytes());
        plant.F32(0).I32(0).I16(0).I16(0).I32(0).I32(0).F32(0).F32(0).I32(0).F32(0).F32(0).F32(0);
        plant.Zeros(8);
        records += plant.Bytes();
    }
    bool damaged = true;
    EXPECT_EQ(1, ReadRecords(records, 10450, second_, &damaged));
    EXPECT_FALSE(damaged);
    EXPECT_EQ(14049, second_->FirstObject->FirstPoint->Material);
}

// The first record repeats the serial of an object already in first_, and the second brings 40,
// which nothing uses. The collision is thus with the design being read into, not within the
// stream.
TEST_F(OldVersionTest, Version10700SerialsAreKeptOnlyWhenFree) {
    PlanObject* existing = AddFilledObject(first_, ObjectKind::Line, 1);
    // Lies above 40, so a kept 40 cannot be mistaken for a number the counter handed out.
    doc_.settings->NextObjectId = 50;
    std::string records;
    for (uint32_t serial : {existing->Serial, 40u}) {
        Fields line;
        line.I16(200).Add(HeaderStart(ObjectKind::Line, 1, 0).Bytes());
        line.I32(0).I32(0).I32(0).Colour(0, 0, 0).Colour(0, 0, 0);
        line.F32(0).U8(0).I32(0).Colour(0, 0, 0).I32(0).Colour(0, 0, 0).Zeros(20);
        line.I32(2).Zeros(20).I32(0).I32(0);
        // This version adds the object's serial after the header; the points gain one too, written
        // as 0 below.
        line.I32((int32_t)serial);
        line.I32(1).Add(PointStart(1, 1, 0).Bytes());
        line.F32(0).I32(0).I16(0).I16(0).I32(0).I32(0).F32(0).F32(0).I32(0).F32(0).F32(0).F32(0);
        line.Zeros(8).I32(0);
        records += line.Bytes();
    }
    ASSERT_EQ(2, ReadRecords(records, 10700, second_));
    EXPECT_NE(existing->Serial, second_->FirstObject->Serial) << "a serial in use is replaced";
    EXPECT_EQ(40u, second_->FirstObject->Next->Serial);
}

TEST_F(OldVersionTest, Version10700PointSerialsStayDistinctWithinAndAcrossObjects) {
    // Replacement serials come from this counter, so a renumbered point can be told by a value of
    // at least 100.
    doc_.settings->NextPointId = 100;
    // Both points of the first line carry serial 30, and so does the point of the second line.
    const int pointCounts[] = {2, 1};
    std::string records;
    for (int points : pointCounts) {
        Fields line;
        line.I16(200).Add(HeaderStart(ObjectKind::Line, points, 0).Bytes());
        line.I32(0).I32(0).I32(0).Colour(0, 0, 0).Colour(0, 0, 0);
        line.F32(0).U8(0).I32(0).Colour(0, 0, 0).I32(0).Colour(0, 0, 0).Zeros(20);
        line.I32(2).Zeros(20).I32(0).I32(0);
        line.I32(0);
        line.I32(points);
        for (int i = 0; i < points; i++) {
            line.Add(PointStart((float)i, 1, 0).Bytes());
            line.F32(0).I32(0).I16(0).I16(0).I32(0).I32(0).F32(0).F32(0).I32(0).F32(0).F32(0).F32(0);
            // The last number is the point's serial. Tracing the three holders of 30: a keeps it,
            // b and c each get a different number from 100 upwards.
            line.Zeros(8).I32(30);
        }
        records += line.Bytes();
    }
    ASSERT_EQ(2, ReadRecords(records, 10700, second_));
    const PathPoint* a = second_->FirstObject->FirstPoint;
    ASSERT_NE(nullptr, a->Next);
    const PathPoint* b = a->Next;
    const PathPoint* c = second_->FirstObject->Next->FirstPoint;
    EXPECT_EQ(30u, a->Serial) << "the first holder keeps a free serial";
    EXPECT_NE(30u, b->Serial) << "a second point of the same object is renumbered";
    EXPECT_NE(30u, c->Serial);
    EXPECT_NE(b->Serial, c->Serial);
    EXPECT_GE(b->Serial, 100u);
    EXPECT_GE(c->Serial, 100u);
}

// The opening names its wall segment by the positions of two points in the wall's list, and the
// reader has to turn these into pointers to the points it has just made.
TEST_F(OldVersionTest, Version10800OpeningRecordsUsePointPositions) {
    Fields header = HeaderStart(ObjectKind::Wall, 2, 0);
    Fields wall;
    wall.I16(200).Add(header.Bytes());
    // From 10800 the first material is a reference too and the first text is stored.
    std::string bytes = wall.Bytes();
    Fields rest;
    rest.I32(0).I32(0).I32(0).Colour(0, 0, 0).Colour(0, 0, 0);
    rest.F32(0).U8(0).I32(0).Colour(0, 0, 0).I32(0).Colour(0, 0, 0).Zeros(20);
    rest.I32(2).F32(100.0f).F32(8.0f).Zeros(12).I32(0).I32(0);
    // Length and letters of the first text, then the serial 42. The door below stores a length of
    // 0 and the serial 43 in the same places.
    rest.I32(4).Add("note").I32(42);
    Fields point;
    // The tail behind each PointStart, ending in the point's serial. The wall's two points and the
    // door's one share it.
    point.F32(0).I32(0).I16(0).I16(0).I32(0).I32(0).F32(0).F32(0).I32(0).F32(0).F32(0).F32(0).Zeros(8).I32(9);
    rest.I32(2).Add(PointStart(0, 0, 0).Bytes()).Add(point.Bytes()).Add(PointStart(100, 0, 0).Bytes());
    rest.Add(point.Bytes());
    // One door: header, one point, and the full opening record without part lists (style 500).
    rest.I32(1).I16(201);
    Fields door = HeaderStart(ObjectKind::Door, 1, 0);
    door.I32(0).I32(0).I32(0).Colour(0, 0, 0).Colour(0, 0, 0);
    door.F32(0).U8(0).I32(0).Colour(0, 0, 0).I32(0).Colour(0, 0, 0).Zeros(20);
    door.I32(2).Zeros(20).I32(0).I32(0).I32(0).I32(43);
    door.I32(1).Add(PointStart(50, 0, 0).Bytes()).Add(point.Bytes());
    // After the style come the positions 1 and 0. They run against the list order, so segmentStart
    // must be the second point and segmentEnd the first; a reader that assumed list order would
    // fail.
    door.I16(16).I16(500).I32(1).I32(0);
    door.F32(30).F32(40).F32(36).F32(80).F32(1).Zeros(12);
    door.U8(1).F32(1.5f).I16(4).I16(1).I16(0).F32(3.5f);
    door.U8(0).I32(2206).I16(64).I16(32).Colour(0x7070, 0x7070, 0x7070);
    door.U8(0).I32(2206).I16(64).I16(32).Colour(0xFFFF, 0xFFFF, 0xFFFF);
    rest.Add(door.Bytes());
    // The header's first material was written as a plain id above; 10800 reads a reference,
    // and a plain id is the same bytes.
    bool damaged = true;
    ASSERT_EQ(1, ReadRecords(bytes + rest.Bytes(), 10800, second_, &damaged));
    EXPECT_FALSE(damaged);
    PlanObject* read = second_->FirstObject;
    EXPECT_STREQ("note", read->Text1);
    EXPECT_EQ(42u, read->Serial);
    PlanObject* member = read->FirstChild;
    ASSERT_NE(nullptr, member);
    EXPECT_EQ(read, member->Parent);
    OpeningRecord* record = OpeningRecordOf(member);
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(500, record->style);
    EXPECT_EQ(read->FirstPoint->Next, record->segmentStart);
    EXPECT_EQ(read->FirstPoint, record->segmentEnd);
    EXPECT_EQ(36.0f, record->width);
    EXPECT_EQ(1, record->flip);
    EXPECT_EQ(3.5f, record->trimWidth);
    EXPECT_EQ(2206, record->sideATexture);
    EXPECT_EQ(0xFFFF, record->sideBColour.Blue);
    EXPECT_EQ(nullptr, record->customParts[0]);
}

TEST_F(OldVersionTest, OldDimensionLabelsAreGroupedWithTheirDimension) {
    PlanObject* dimension = AddFilledObject(first_, ObjectKind::DimensionSegment, 2);
    // Starts out different from the kind, so that the conversion checked at the end is visible.
    dimension->Subkind = 0;
    std::string bytes = WriteLayer(first_, 11400);
    // The last 14 bytes are a 2-byte tag, here 0 for no label, and 12 bytes of one integer and two
    // floats. The test cuts them off and puts an entry with a label in their place.
    ASSERT_EQ(BigEndian16(0), bytes.substr(bytes.size() - 14, 2)) << "older layouts hold a label entry";

    // Belongs to no layer, so the test has to free it itself once its bytes are taken.
    PlanObject* label = AddFilledObject(nullptr, ObjectKind::DimensionLabel, 2);
    BeginCapture();
    g_Stream.WriteVersion = 11400;
    WriteObjectHeader(label);
    WritePointList(label);
    std::string labelRecord = TakeWritten();
    FreePlanObject(label);
    LOGFONTA font = {};
    strcpy(font.lfFaceName, "Arial Narrow");
    Fields entry;
    // The font goes in as the 60 bytes of a LOGFONTA. The integer and two floats after it take the
    // place of the 12 bytes removed with the empty entry.
    entry.I16(300).Add(labelRecord).I16(1).I16(2).U8(3).Add(std::string(reinterpret_cast<char*>(&font), 60));
    entry.I32(0).F32(1.0f).F32(2.0f);
    std::string stored = bytes.substr(0, bytes.size() - 14) + entry.Bytes();

    bool damaged = true;
    // One, although a dimension and a label were stored: both end up inside the group, which alone
    // stands on the layer.
    EXPECT_EQ(1, ReadRecords(stored, 11400, second_, &damaged));
    EXPECT_FALSE(damaged);
    // The label becomes an object of its own, grouped with its dimension as the Group command
    // would group the two.
    PlanObject* group = second_->FirstObject;
    ASSERT_NE(nullptr, group);
    EXPECT_EQ(ObjectKind::Group, group->Kind);
    EXPECT_EQ(nullptr, group->Next);
    PlanObject* read = group->FirstChild;
    ASSERT_NE(nullptr, read);
    EXPECT_EQ(ObjectKind::DimensionSegment, read->Kind);
    EXPECT_EQ(read->Kind, read->Subkind) << "the dimension is converted";
    EXPECT_EQ(nullptr, read->KindData);
    PlanObject* text = read->Next;
    ASSERT_NE(nullptr, text) << "the label joins the group";
    EXPECT_EQ(group, text->Parent);
    EXPECT_EQ(ObjectKind::DimensionLabel, text->Kind);
    ASSERT_NE(nullptr, text->FontRecord);
    EXPECT_STREQ("Arial Narrow", text->FontRecord->lfFaceName);
    EXPECT_NE(nullptr, text->KindData);
}

// Every version of the tables: what the writer stores at that version, the reader takes back
// whole, object for object.
TEST_F(OldVersionTest, EveryTabulatedVersionReadsWhatItsLayoutHolds) {
    // Compares the number of top-level objects, the links and the damage flag, not field values,
    // since an old layout may have no room for some of them.
    BuildSampleObjects(true);
    const int32_t versions[] = {10000, 10300, 10350, 10351, 10400, 10410, 10450, 10500, 10700, 10701,
                                10750, 10800, 10900, 11000, 11100, 11200, 11400, 11410, 11420, 11500};
    int total = 0;
    for (PlanObject* obj = first_->FirstObject; obj; obj = obj->Next) {
        total++;
    }
    for (int32_t version : versions) {
        std::string bytes = WriteLayer(first_, version);
        bool damaged = true;
        int read = ReadRecords(bytes, version, second_, &damaged);
        EXPECT_FALSE(damaged) << version;
        EXPECT_EQ(total, read) << version;
        EXPECT_EQ("", CheckLayerLinks(second_)) << version;
        EmptyLayer(second_);
        // Side records are found through points, and the points have just gone with the layer, so
        // they are dropped before the next version is read.
        FreeOldSideRecords(nullptr);
    }
}

} // namespace
