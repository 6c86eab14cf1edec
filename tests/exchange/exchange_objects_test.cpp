// Exchange object records: every version written and read back byte for byte, the header and
// point layout field by field, what each version leaves out, and what reading builds.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <set>
#include <string>

#include "building/site/pathway_regeneration.h"
#include "building/site/site_regeneration.h"
#include "building/stairs_decks/railing_regeneration.h"
#include "building/walls/wall_attachment_parts.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/geometry/point_rows.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_cabinets.h"
#include "core/records/cabinet_record.h"
#include "core/records/layers.h"
#include "core/records/meshes.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "exchange_fixture.h"
#include "io/byte_stream.h"
#include "io/exchange_objects.h"
#include "io/exchange_values.h"
#include "io/object_records.h"

namespace {

// Holds no state of its own: first_, second_, the texture ids and the edging heights come from
// ExchangeTest and its base. A typical test fills first_, turns it into bytes with
// WriteExchangeLayer, reads them onto second_ and compares the two. No version is stored in those
// bytes, so a read must be given the version they were written at.
class ExchangeObjectTest : public ExchangeTest {};

// The first version whose files carry an edging's block template.
constexpr int32_t kEdgingTemplateVersion = 15000;

// Counts the layer's own list only. Children hang off their parent's FirstChild, so a wall with
// four items adds one.
int CountObjects(const Layer* layer) {
    return CountList(layer->FirstObject);
}

// Returns the object of `kind` that comes after `skip` others of that kind, or null when there are
// too few, so callers that can't be sure of a match must check the result.
PlanObject* FindKind(Layer* layer, int16_t kind, int skip = 0) {
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        // The kind test comes first so that skip only counts down on a match. With skip 1 the
        // first group finds 1, which is not 0, and leaves 0 behind; the second group finds 0 and
        // is returned.
        if (obj->Kind == kind && skip-- == 0) {
            return obj;
        }
    }
    return nullptr;
}

// The first offset at which two byte strings differ, with the bytes around it.
std::string FirstDifference(const std::string& a, const std::string& b) {
    // The result is a message rather than a bool: EXPECT_EQ("", ...) then prints the place and the
    // bytes by itself when two records differ.
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) {
        at++;
    }
    // Both strings must have ended here. If one is merely the beginning of the other, the loop
    // also stops without a mismatch, and that counts as a difference at the shorter one's end.
    if (at == a.size() && at == b.size()) {
        return "";
    }
    // The subtraction is unsigned and would wrap for a difference in the first 40 bytes, so those
    // start at 0. A difference at 100 shows bytes 60 to 139 of both strings. As `from` is at most
    // `at`, it lies within both strings and substr can't throw.
    size_t from = at > 40 ? at - 40 : 0;
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at " +
           std::to_string(at) + ":\n" + HexBytes(a.substr(from, 80)) + "\n" + HexBytes(b.substr(from, 80));
}

// Writes the sample design, reads it, writes what was read and compares the two runs of bytes.
// Reading rebuilds several kinds of object instead of copying them, so the first loop brings each
// such object into the state a read would leave it in. A kind whose reader starts to rebuild
// something new needs a branch there too.
TEST_F(ExchangeObjectTest, EveryVersionRoundTripsByteForByte) {
    for (int32_t version : kExchangeVersions) {
        // Starts each version from fresh objects, because the loop below changes or frees them to
        // suit one version: an edging loses its subkind before 15000, for instance, and must have
        // it again at 15000.
        EmptyLayer(first_);
        BuildSampleObjects();
        for (PlanObject* obj = first_->FirstObject; obj;) {
            // Taken before the branches, since one of them frees obj and its Next can't be read
            // after that.
            PlanObject* next = obj->Next;
            const bool ownTexture = obj->Kind == ObjectKind::VistaluxImage || obj->Subkind == kSubkindCustomPlant;
            if (ownTexture) {
                // Only their points take a texture of their own when read.
                obj->Material2 = obj->Material3 = obj->Material4 = brickId_;
            }
            // Versions before 8000 write material ids as plain numbers, so the fresh texture ids
            // of custom plants and pictures show; and their fences take the design's defaults.
            if (version < 8000 && (ownTexture || obj->Kind == ObjectKind::Fence)) {
                FreePlanObject(obj);
            } else if (obj->Kind == ObjectKind::Pathway) {
                // A pathway read back smooths its own path again, so it is written as one that has.
                RegeneratePathway(obj);
            } else if (obj->Kind == ObjectKind::Railing) {
                // A railing read back takes its straight or curved subkind from its handles again.
                RegenerateRailing(obj);
            } else if (obj->Kind == ObjectKind::Wall) {
                // A wall read back builds its items again, and a wall cabinet built from its record
                // takes its opening's width from the cabinet's length.
                for (PlanObject* item = obj->FirstChild; item; item = item->Next) {
                    if (item->Kind == ObjectKind::WallCabinet) {
                        RegenerateWallAttachment(item);
                    }
                }
            } else if (obj->Kind == ObjectKind::IslandCabinet) {
                // An island cabinet read back is built from its record again: its outline is laid
                // about its centre at the record's size, and its texture frame is that of the
                // outline it was read with, which is then the one laid.
                CreateCabinet(obj, 0, 0, 0, 0, 0, 0);
                RegenerateCabinet(obj);
                UpdateTextureProjection(obj);
            } else if (obj->Kind == ObjectKind::Edging) {
                // An edging read back lays its blocks again. Before 15000 its block template does not
                // travel, so it comes back as a plain edging, which its blocks mark as such.
                if (version < kEdgingTemplateVersion) {
                    obj->Subkind = 0;
                }
                // Laying the blocks scales the template to one block; as in a template from a file,
                // every point of it takes part. Its sides are straight, so that the turned copies
                // have no handles to round.
                for (PlanObject* part = obj->ComponentParts; part; part = part->Next) {
                    MakeSelectable(part);
                    for (PathPoint* p = part->FirstPoint; p; p = p->Next) {
                        std::fill(std::begin(p->ControlA), std::end(p->ControlA), 0.0f);
                        std::fill(std::begin(p->ControlB), std::end(p->ControlB), 0.0f);
                        std::fill(std::begin(p->ControlC), std::end(p->ControlC), 0.0f);
                    }
                }
                // Comes last in this branch because the blocks are laid from the template: the
                // subkind and the cleared handles have to be in place first.
                RegenerateEdging(obj);
            }
            obj = next;
        }
        // IsExchangeWritable judges by this global. WriteExchangeLayer sets it too, but only after
        // the count below has been taken.
        g_Stream.WriteVersion = version;
        // Objects the version can't carry are left out of the bytes without an error, so the read
        // has to return this number and not the length of the list.
        int writable = 0;
        for (PlanObject* obj = first_->FirstObject; obj; obj = obj->Next) {
            writable += IsExchangeWritable(obj) ? 1 : 0;
        }
        std::string written = WriteExchangeLayer(first_, version);
        EXPECT_EQ("", CheckLayerLinks(first_)) << "writing gives the children their point references back";

        // Starts out true so that the check below passes only if the read really stored false.
        bool damaged = true;
        EXPECT_EQ(writable, ReadExchangeLayer(written, version, second_, &damaged)) << version;
        EXPECT_FALSE(damaged) << version;
        EXPECT_EQ("", CheckLayerLinks(second_)) << version;
        // Laying an island cabinet's outline turns its corners about its centre in single
        // precision, so a read may move them by a rounding step. They must come back where they
        // were; then the written ones are put back, so that every other byte is compared.
        const PlanObject* writtenIsland = FindKind(first_, ObjectKind::IslandCabinet);
        PlanObject* readIsland = FindKind(second_, ObjectKind::IslandCabinet);
        // Versions before 14000 don't carry an island cabinet. The read layer then has none and
        // there is nothing to mend.
        if (writtenIsland && readIsland) {
            const PathPoint* p = writtenIsland->FirstPoint;
            PathPoint* q = readIsland->FirstPoint;
            for (; p && q; p = p->Next, q = q->Next) {
                EXPECT_NEAR(p->X, q->X, 1e-3f) << version;
                EXPECT_NEAR(p->Y, q->Y, 1e-3f) << version;
                q->X = p->X;
                q->Y = p->Y;
            }
            // The loop stops at the end of the shorter outline, so both pointers are null only
            // when the outlines have equally many points.
            EXPECT_TRUE(!p && !q) << "as many outline points at " << version;
        }
        // WriteExchangeLayer lays out the walls of second_ again before it writes, so equal bytes
        // also need that layout to repeat itself. Items 36 and 24 wide on one section get offsets
        // 0 + 12 + 18 = 30 and 48 + 12 + 12 = 72, and must get them again from the widths that
        // were read.
        std::string again = WriteExchangeLayer(second_, version);
        EXPECT_EQ("", FirstDifference(written, again)) << version;
        EmptyLayer(second_);
    }
}

// Builds the expected bytes by hand. A round trip can't notice a field that writer and reader both
// put in the wrong place; this comparison can. The values set below mostly differ from one another
// so that two swapped fields show up.
TEST_F(ExchangeObjectTest, HeaderAndPointsFieldByFieldAtVersion9000) {
    // The 2.5, 6 and 3 passed here are expected in the header straight after the three colours.
    PlanObject* line = CreatePlanObject(ObjectKind::Line, 1, 0, nullptr, nullptr, 2.5f, 6, 3, nullptr, nullptr,
                                        nullptr, nullptr, first_, nullptr);
    AddObjectToLayer(line, first_);
    // The points lie at X 0 and 10 with 5.0 as third coordinate. Only the first is compared byte
    // by byte; the second counts through the total size.
    for (int i = 0; i < 2; i++) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, 10.0f * i, 0, 5.0f, nullptr, nullptr, line), line);
    }
    {
        PlanObject* obj = line;
        obj->Serial = 77;
        obj->Subkind = 5;
        obj->FillColour = {1, 2, 3};
        obj->AccentColour = {4, 5, 6};
        obj->LineColour = {7, 8, 9};
        obj->RowsClosed = 1;
        obj->SubOption = 12;
        obj->Material = 2206;
        // Row 4 of TextureScales belongs to Material and row 1 to Material3: 90 and 80 are
        // expected right behind 2206, while the 70 set below stands behind the third material's
        // file name.
        obj->TextureScales[4][0] = 90;
        obj->TextureScales[4][1] = 80;
        obj->TextureFrame[7] = 0.5f;
        obj->TextureProjection = 2;
        obj->Age = 3.0f;
        obj->Material3 = 20005;
        obj->Colour3 = {10, 11, 12};
        obj->TextureScales[1][0] = 70;
        obj->Elevation = 24.0f;
        obj->FloatAboveTerrain = 1;
        obj->PlanBits = 2;
        obj->Params[4] = 1.25f;
        obj->IntParams[1] = -9;
        obj->Text1 = CopyText("Note", "PlanObject.Text");
        obj->Text2 = CopyText("never at 9000", "PlanObject.Text");
        obj->GroupCode = 55;        // not a group: written as 0
        obj->ReflectionRef = 123;   // from 12000
        PathPoint* p = obj->FirstPoint;
        p->Serial = 501;
        p->SegmentKind = 2;
        p->SegmentInt = 40;
        p->Locked = 1;
        p->ControlB[2] = -1.0f;
        p->Material = -1004;
        p->Colour = {0, 0, 0};
        p->TextureScales[0][0] = 10;
        p->TextureScales[0][1] = 20;
        p->Material2 = 33;
        p->Colour2 = {13, 14, 15};
        p->TextureScales[1][0] = 100;
        p->TextureScales[1][1] = 100;
        p->TextureCoords[1] = 0.75f;
        p->DistanceAlongRow = 2.0f;
        p->RowLength = 4.0f;
        p->Elevation = 6.0f;
        p->SegmentOption = 3;
        p->SegmentOption2 = 4;
        p->SegmentParams[0] = 8.0f;
        p->SegmentFlags = 0x11;
        p->Link1 = 900;
        p->Link2 = 901;
        p->FramingFlags = 7;  // from 14100
        obj->FirstPoint->Next->Serial = 502;
    }
    // A plain number here keeps the second point as long as the first. A texture written by its
    // file name would lengthen it and break the size check at the end, which counts two equal
    // points.
    line->FirstPoint->Next->Material2 = 0;
    std::string written = WriteExchangeLayer(first_, 9000);

    // The length 2 is needed because the literal contains a zero byte, at which a string built
    // from the bare pointer would end.
    std::string header = Little16(300) + Little32(77) + Little16(ObjectKind::Line) + Little32(5) + std::string("\x01\x00", 2);
    const int16_t colours[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int16_t c : colours) {
        header += Little16(c);
    }
    header += LittleFloat(2.5f) + Little16(6) + Little16(3) + Little16(1) + Little32(2) + "\x01" + Little16(12);
    header += Little32(2206) + Little16(90) + Little16(80);
    // Eight floats of the texture frame, of which only the last was set. A frame written in
    // another order or cut short would move the 0.5.
    for (int k = 0; k < 8; k++) {
        header += LittleFloat(k == 7 ? 0.5f : 0.0f);
    }
    header += Little16(2) + LittleFloat(3.0f);
    // Texture 20005 travels as -1, the length of its file name and the name without a closing
    // zero. The number itself means nothing outside the design, so the reader finds the texture by
    // name.
    const std::string brick = Little32(-1) + Little32(9) + "Brick.jpg";
    // A material that was not set still takes 14 bytes: id 0, both scales 100 and a black colour.
    // Nothing is left out for an unused slot.
    const std::string none = Little32(0) + Little16(100) + Little16(100) + Little16(0) + Little16(0) + Little16(0);
    header += Little32(0) + Little16(100) + Little16(100) + Little16(0) + Little16(0) + Little16(0);  // second
    header += brick + Little16(70) + Little16(100) + Little16(10) + Little16(11) + Little16(12);     // third
    header += none + none;                                                                           // fourth, fifth
    header += LittleFloat(24.0f) + "\x01" + Little32(2);
    for (int k = 0; k < 5; k++) {
        header += LittleFloat(k == 4 ? 1.25f : 0.0f);
    }
    // The two integer values, then the text as length and characters, then the group id, which is
    // 0 because a line is no group. That makes 213 bytes: 2 for the tag, the 194 of a version 9000
    // header, 13 for the length and name of the texture and 4 for "Note".
    header += Little32(0) + Little32(-9) + Little32(4) + "Note" + Little32(0);

    std::string point = Little32(501) + Little16(2) + Little32(40) + "\x01";
    // Twelve floats in four threes. The point's own coordinates are the second three, hence 5.0 at
    // index 5, and ControlB is the third, hence -1.0 at index 8.
    const float coordinates[12] = {0, 0, 0, 0, 0, 5.0f, 0, 0, -1.0f, 0, 0, 0};
    for (float c : coordinates) {
        point += LittleFloat(c);
    }
    // A palette reference at 9000 is written as its entry's texture, with the entry's colour and
    // scales refreshed beside it (a missing entry: texture 0, white, 100 %).
    point += Little32(0) + Little16(100) + Little16(100) + Little16(-1) + Little16(-1) + Little16(-1);
    point += Little32(33) + Little16(100) + Little16(100) + Little16(13) + Little16(14) + Little16(15);
    point += LittleFloat(0) + LittleFloat(0.75f) + LittleFloat(2.0f) + LittleFloat(4.0f) + LittleFloat(6.0f);
    point += Little16(3) + Little16(4) + LittleFloat(8.0f) + LittleFloat(0) + LittleFloat(0) + LittleFloat(0) +
             LittleFloat(0) + Little32(0x11) + Little32(900) + Little32(901);

    // Guards the substr calls below, which throw when their start lies beyond the end of a record
    // that came out too short.
    ASSERT_GT(written.size(), header.size() + 4 + point.size());
    EXPECT_EQ(HexBytes(header), HexBytes(written.substr(0, header.size())));
    EXPECT_EQ(Little32(2), written.substr(header.size(), 4));
    EXPECT_EQ(HexBytes(point), HexBytes(written.substr(header.size() + 4, point.size())));
    // 213 + 4 + 2 x 143 = 503 bytes. The exact sum shows that nothing follows the points of a
    // line.
    EXPECT_EQ(header.size() + 4 + 2 * point.size(), written.size()) << "a line has no kind data";
    EXPECT_EQ(-1004, line->FirstPoint->Material) << "the design keeps its palette reference";
    // Writing changes the design object itself: the colour was set to black above and is white
    // now, taken from the missing palette entry.
    EXPECT_EQ(0xFFFF, line->FirstPoint->Colour.Red) << "but its colour is refreshed";
}

// Measures one line with one point at ten versions. A field added to a version by mistake, or
// dropped from it, changes a size even where reader and writer still agree with each other.
TEST_F(ExchangeObjectTest, EachVersionAddsItsFields) {
    PlanObject* line = AddFilledObject(first_, ObjectKind::Line, 1);
    // The text is freed before its pointer is cleared, as otherwise the record would be lost.
    // Without it the sizes hold no variable part.
    FreeRecord(line->Text2);
    line->Text2 = nullptr;
    // A small plain id is written as a bare number. An id like 20005 would bring its file name
    // along and make the header longer than the table says.
    line->Material = line->Material2 = line->Material3 = line->Material4 = line->Material5 = 7;
    line->FirstPoint->Material = line->FirstPoint->Material2 = 7;
    // Tag, header, point count and point of a line with no texts and plain materials.
    const struct {
        int32_t version;
        size_t header;
        size_t point;
    } cases[] = {
        {5000, 185, 143},  {7500, 185, 143},  {8000, 189, 143},  {9000, 194, 143},  {10000, 194, 143},
        {12000, 203, 143}, {14000, 219, 143}, {14100, 255, 147}, {14200, 255, 147}, {15000, 295, 181},
    };
    for (const auto& c : cases) {
        // The 2 is the tag and the 4 the point count. At 15000 the line takes 2 + 295 + 4 + 181 =
        // 482 bytes.
        EXPECT_EQ(2 + c.header + 4 + c.point, WriteExchangeLayer(first_, c.version).size()) << c.version;
    }
}

TEST_F(ExchangeObjectTest, SingleObjectFilesOfVersion8000CarryOneMoreHeaderValue) {
    PlanObject* line = AddFilledObject(first_, ObjectKind::Line, 2);
    MakeSelectable(line);
    SetObjectSelected(line, kSelectObjects, 0);
    AddFilledObject(first_, ObjectKind::Line, 2);  // not selected
    // Two lines of the same size, so half of this is one line's record.
    size_t plain = WriteExchangeLayer(first_, 8000).size();
    g_App.singleObjectExchange = 1;
    std::string single = WriteExchangeLayer(first_, 8000);
    // The extra value takes 4 bytes. It is the ReflectionRef, which ordinary files carry only from
    // 12000; the read below finds it again.
    EXPECT_EQ(plain / 2 + 4, single.size()) << "only the selected line, with its extra value";
    g_App.singleObjectExchange = 0;

    // The bytes don't tell that they hold the extra value, so the reader has to be switched to
    // match the writer. Both switches are cleared again so that nothing after them is written or
    // read in the single-object layout.
    g_App.singleObjectRead = 1;
    EXPECT_EQ(1, ReadExchangeLayer(single, 8000, second_));
    EXPECT_EQ(line->ReflectionRef, second_->FirstObject->ReflectionRef);
    g_App.singleObjectRead = 0;
}

// Shows both halves of the rule: the writer stores 0 for an object that is no group, and the
// reader ignores a group id that stands in such a record all the same.
TEST_F(ExchangeObjectTest, GroupIdsAreReadOnlyIntoGroups) {
    // Plain objects without texts: at 9000 the group id is the last value of the header.
    PlanObject* wall = AddObject(first_, ObjectKind::Wall, 2);
    wall->GroupCode = 99;
    PlanObject* group = AddObject(first_, ObjectKind::Group, 0);
    group->GroupCode = 117;
    std::set<size_t> ends;
    std::string written = WriteExchangeLayer(first_, 9000, &ends);
    // The tag and the 194 header bytes, less the 4 of the id itself: byte 192.
    const size_t wallId = 2 + 194 - 4;
    // The first tree ends where the second begins, and the set is sorted, so its first entry is
    // the start of the group's record.
    const size_t groupId = *ends.begin() + 2 + 194 - 4;
    EXPECT_EQ(Little32(0), written.substr(wallId, 4)) << "only a group writes its group id";
    EXPECT_EQ(Little32(117), written.substr(groupId, 4));

    // Four bytes replace four, so the rest of the record stays where the reader expects it.
    written.replace(wallId, 4, Little32(55));
    ASSERT_EQ(2, ReadExchangeLayer(written, 9000, second_));
    EXPECT_EQ(0, second_->FirstObject->GroupCode);
    EXPECT_EQ(117, second_->FirstObject->Next->GroupCode);
}

// At 7500 a wall with a custom door, a standard door and a symbol is read back with the standard
// door alone, and with no damage reported for the others. At 8000 the same wall brings back its
// three children.
TEST_F(ExchangeObjectTest, OldWallsCarryOnlyStandardDoorsAndWindows) {
    PlanObject* wall = AddFilledObject(first_, ObjectKind::Wall, 3);
    wall->Params[1] = 8.0f;
    const int16_t styles[] = {kCustomDoorStyle, 500};
    for (int16_t style : styles) {
        PlanObject* door = AddFilledMember(wall, ObjectKind::Door, 4);
        OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
        record->ownerKind = ObjectKind::Door;
        record->style = style;
        record->segmentStart = wall->FirstPoint;
        record->segmentEnd = wall->FirstPoint->Next;
        record->width = 36.0f;
        door->KindData = record;
    }
    PlanObject* symbol = AddFilledMember(wall, ObjectKind::WallSymbol, 4);
    symbol->KindData = AllocRecordOf<OpeningRecord>("OpeningRecord");

    std::string written = WriteExchangeLayer(first_, 7500);
    ASSERT_EQ(1, ReadExchangeLayer(written, 7500, second_));
    PlanObject* read = second_->FirstObject;
    ASSERT_EQ(1, CountList(read->FirstChild)) << "only the style-500 door";
    OpeningRecord* record = OpeningRecordOf(read->FirstChild);
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(500, record->style);
    EXPECT_EQ(36.0f, record->width);
    // The section must be given by the points of the wall that was read. Pointers to the points of
    // the written wall would dangle as soon as that wall is freed.
    EXPECT_EQ(read->FirstPoint, record->segmentStart);
    EXPECT_EQ(read->FirstPoint->Next, record->segmentEnd);
    // The short image has no casing: both sides take the door's own material and colour.
    EXPECT_EQ(read->FirstChild->Material, record->sideATexture);
    EXPECT_EQ(read->FirstChild->Material, record->sideBTexture);
    EXPECT_EQ(read->FirstChild->LineColour.Blue, record->sideBColour.Blue);
    // Row 4 of the scales goes with the door's own Material, which is why the missing casing size
    // is taken from there.
    EXPECT_EQ(read->FirstChild->TextureScales[4][1], (int16_t)record->sideATextureHeight);

    EmptyLayer(second_);
    // The write is an argument and so is complete before the read begins. This matters because
    // both work through the one global stream.
    ASSERT_EQ(1, ReadExchangeLayer(WriteExchangeLayer(first_, 8000), 8000, second_));
    EXPECT_EQ(3, CountList(second_->FirstObject->FirstChild)) << "from 8000 every child";
}

// Follows one cabinet through three versions: 12000 leaves it out of the wall, 14000 carries its
// record and hardware, and 15000 adds the part surfaces.
TEST_F(ExchangeObjectTest, WallCabinetsTravelFromVersion14000) {
    PlanObject* wall = AddFilledObject(first_, ObjectKind::Wall, 3);
    wall->Params[1] = 8.0f;
    PlanObject* cabinet = AddFilledMember(wall, ObjectKind::WallCabinet, 4);
    cabinet->Subkind = kSubkindCabinetGroup;
    OpeningRecord* place = AllocRecordOf<OpeningRecord>("OpeningRecord");
    place->segmentStart = wall->FirstPoint;
    place->segmentEnd = wall->FirstPoint->Next;
    cabinet->KindData = place;
    CabinetRecord* record = AllocRecordOf<CabinetRecord>("CabinetRecord");
    record->cabLength = 30.0f;
    record->numOfShelves = 2;
    record->drawerHardwarePos = 0x00100020;
    record->outdoor = 1;  // not carried
    record->partSurfaces[8].secondary = 77;
    cabinet->OwnedRecord = record;
    PlanObject* pulls = MakePart(ObjectKind::LibraryObject, kDrawerHardwareCode);
    pulls->FirstChild = MakePart(ObjectKind::Polygon, kDrawerHardwareCode);
    // The parts are put together by hand, so the child's Parent has to be set here as well.
    pulls->FirstChild->Parent = pulls;
    record->drawerHardware = pulls;
    PlanObject* others = MakePart(ObjectKind::LibraryObject, kOtherCabinetPartsCode);
    others->FirstChild = MakePart(ObjectKind::Polygon, 100);
    others->FirstChild->Parent = others;
    SetLinkedObject(cabinet, others);

    // The wall still counts as one object read; only its cabinet is missing.
    ASSERT_EQ(1, ReadExchangeLayer(WriteExchangeLayer(first_, 12000), 12000, second_));
    EXPECT_EQ(0, CountList(second_->FirstObject->FirstChild));
    EmptyLayer(second_);

    ASSERT_EQ(1, ReadExchangeLayer(WriteExchangeLayer(first_, 14000), 14000, second_));
    PlanObject* read = second_->FirstObject->FirstChild;
    ASSERT_NE(nullptr, read);
    CabinetRecord* readRecord = static_cast<CabinetRecord*>(read->OwnedRecord);
    ASSERT_NE(nullptr, readRecord);
    EXPECT_EQ(30.0f, readRecord->cabLength);
    EXPECT_EQ(2, readRecord->numOfShelves);
    EXPECT_EQ(0x00100020u, readRecord->drawerHardwarePos);
    EXPECT_EQ(0, readRecord->outdoor);
    EXPECT_EQ(0, readRecord->partSurfaces[8].secondary) << "part surfaces from 15000";
    ASSERT_NE(nullptr, readRecord->drawerHardware);
    EXPECT_EQ(kDrawerHardwareCode, readRecord->drawerHardware->Subkind);
    EXPECT_EQ(1, CountList(readRecord->drawerHardware->FirstChild));
    // This hardware was not set on the written record, so it has to come back as null and not as
    // an empty part.
    EXPECT_EQ(nullptr, readRecord->doorHardware);
    ASSERT_NE(nullptr, read->LinkedObject);
    EXPECT_EQ(100, read->LinkedObject->FirstChild->Subkind);
    EmptyLayer(second_);

    ASSERT_EQ(1, ReadExchangeLayer(WriteExchangeLayer(first_, 15000), 15000, second_));
    EXPECT_EQ(77, static_cast<CabinetRecord*>(second_->FirstObject->FirstChild->OwnedRecord)->partSurfaces[8].secondary);
}

// Gives both sides the same palette reference at 10000, the version where the two rules overlap:
// side A is still resolved to a texture, side B already keeps its reference. At another version
// one of the two checks would no longer hold.
TEST_F(ExchangeObjectTest, OpeningSidesResolvePalettesByTheirOwnRule) {
    OpeningRecord* record = OpeningRecordOf(AddWallWithOpening(ObjectKind::Window, 600));
    record->sideATexture = -1003;
    record->sideBTexture = -1003;

    ASSERT_EQ(1, ReadExchangeLayer(WriteExchangeLayer(first_, 10000), 10000, second_));
    OpeningRecord* read = OpeningRecordOf(second_->FirstObject->FirstChild);
    ASSERT_NE(nullptr, read);
    EXPECT_EQ(0, read->sideATexture) << "rule B resolves up to 10000";
    EXPECT_EQ(-1003, read->sideBTexture) << "rule C keeps the reference from 10000";
    EXPECT_EQ(-1003, record->sideATexture) << "the design keeps its reference";
    EXPECT_EQ(0xFFFF, record->sideAColour.Green) << "with the entry's colour beside it";
    // A missing palette entry counts as 100 percent, and writing stores that in the design's
    // record as it does the colour.
    EXPECT_EQ(100, record->sideBTextureWidth);
}

// Checks the links and values the byte comparison can't judge: a parent pointer or a section
// pointer could be wrong on both sides and still give equal bytes. The sample is written as built,
// so values a reader replaces show their replaced form here.
TEST_F(ExchangeObjectTest, ReadObjectsKeepWhatHangsOffThem) {
    BuildSampleObjects();
    std::string written = WriteExchangeLayer(first_, 15000);
    ReadExchangeLayer(written, 15000, second_);

    PlanObject* wall = FindKind(second_, ObjectKind::Wall);
    ASSERT_NE(nullptr, wall);
    ASSERT_EQ(4, CountList(wall->FirstChild));
    PlanObject* door = wall->FirstChild;
    OpeningRecord* doorRecord = OpeningRecordOf(door);
    ASSERT_NE(nullptr, doorRecord);
    // Compared with the points of the wall just read, which proves that the stored section was
    // turned back into pointers on this layer.
    EXPECT_EQ(wall->FirstPoint, doorRecord->segmentStart);
    EXPECT_EQ(wall->FirstPoint->Next, doorRecord->segmentEnd);
    ASSERT_NE(nullptr, doorRecord->customParts[0]);
    EXPECT_EQ(61, doorRecord->customParts[0]->Kind);
    EXPECT_EQ(door, doorRecord->customParts[0]->Parent);
    EXPECT_EQ(ObjectKind::Polyline, doorRecord->customParts[1]->Kind);
    EXPECT_EQ(128, doorRecord->customParts[2]->Kind);
    ASSERT_NE(nullptr, doorRecord->sideAMoulding);
    EXPECT_EQ(1, doorRecord->sideAOwnMoulding);
    EXPECT_EQ(20005, doorRecord->sideATexture);
    EXPECT_EQ(5, doorRecord->sideAEffectA);
    PlanObject* symbol = door->Next->Next;
    EXPECT_EQ(1, CountList(symbol->GeneratedParts));
    ASSERT_NE(nullptr, symbol->ComponentParts);
    EXPECT_EQ(symbol, symbol->ComponentParts->Parent);

    PlanObject* deck = FindKind(second_, ObjectKind::Deck);
    ASSERT_EQ(1, CountList(deck->FirstChild));
    EXPECT_EQ(deck->FirstPoint->Next, OpeningRecordOf(deck->FirstChild)->segmentStart);

    PlanObject* roof = FindKind(second_, ObjectKind::Roof);
    ASSERT_EQ(3, CountList(roof->FirstChild)) << "only skylights and dormer cut-outs travel with a roof";
    // The third opening is the one with part lists of its own; the count of three just checked
    // makes both steps along the list valid.
    RoofOpeningRecord* custom = static_cast<RoofOpeningRecord*>(roof->FirstChild->Next->Next->KindData);
    ASSERT_NE(nullptr, custom);
    EXPECT_EQ(61, custom->PartLists[1]->Kind);
    EXPECT_EQ(19, custom->PartLists[2]->Kind);
    EXPECT_EQ(9, custom->Materials[1].PartMaterials[1]);

    PlanObject* text = FindKind(second_, ObjectKind::MultiLineText);
    EXPECT_STREQ("Living\r\nRoom", static_cast<const char*>(text->KindData));
    EXPECT_STREQ("Arial", text->FontRecord->lfFaceName);

    // The sample's first group is an ordinary one, so one is skipped to reach the mesh.
    PlanObject* mesh = FindKind(second_, ObjectKind::Group, 1);
    MeshHead* head = MeshOf(mesh);
    ASSERT_NE(nullptr, head);
    EXPECT_STREQ("Chair", head->Name);
    EXPECT_EQ(45.0f, head->Heading);
    EXPECT_EQ(3, head->FirstPart->VertexCount);
    EXPECT_EQ(8.0f, head->FirstPart->Vertices[8]);
    EXPECT_EQ(20005, head->FirstPart->Material);
    ASSERT_NE(nullptr, head->FirstPart->Next);
    EXPECT_EQ(0, head->FirstPart->Next->VertexCount) << "a part without normals comes back without vertices";
    EXPECT_EQ(33, head->FirstPart->Next->Material) << "but with its material";

    PlanObject* island = FindKind(second_, ObjectKind::IslandCabinet);
    CabinetRecord* cabinet = static_cast<CabinetRecord*>(island->OwnedRecord);
    ASSERT_NE(nullptr, cabinet);
    EXPECT_EQ(4004, cabinet->baseStyle);
    EXPECT_EQ(5, cabinet->backSplashSides);
    EXPECT_EQ(-1004, CabinetMaterials(cabinet)[0].textureId);
    EXPECT_EQ(0.0f, cabinet->barOver) << "not carried by exchange files";

    // The edging keeps its block template, and the blocks stored with it are laid again from it.
    PlanObject* edging = FindKind(second_, ObjectKind::Edging);
    EXPECT_EQ(kSubkindAttachedComponent, edging->Subkind);
    ASSERT_EQ(1, CountList(edging->ComponentParts));
    EXPECT_EQ(edging, edging->ComponentParts->Parent);
    ASSERT_NE(nullptr, edging->GeneratedParts);
    // Blocks taken over from the file would have the kind of the stored part. Finding the
    // template's kind and subkind on each shows that they were laid again.
    for (const PlanObject* block = edging->GeneratedParts; block; block = block->Next) {
        EXPECT_EQ(ObjectKind::Edging, block->Kind) << "a copy of the template, not the stored part";
        EXPECT_EQ(kSubkindAttachedComponent, block->Subkind);
    }

    PlanObject* picture = FindKind(second_, ObjectKind::VistaluxImage);
    EXPECT_STREQ("C:\\Photos\\House.jpg", static_cast<const char*>(picture->OwnedRecord));
    // Fresh ids start at 30000 in these tests, clear of ids like 20005 that the fixture gives out
    // itself.
    EXPECT_GE(picture->FirstPoint->Material, kFirstCustomTextureId) << "a picture gets a texture id of its own";
    PlanObject* plant = FindKind(second_, ObjectKind::Plant, 1);
    EXPECT_STREQ("C:\\Library\\Textures\\CustomPlants\\Rose.bmp", static_cast<const char*>(plant->KindData));
    // Each picture needs an id of its own. If the two shared one, the second image would take the
    // place of the first.
    EXPECT_NE(picture->FirstPoint->Material, plant->FirstPoint->Material);

    PlanObject* group = FindKind(second_, ObjectKind::Group);
    EXPECT_EQ(117, group->GroupCode);
}

// Two loose library parts in one slot come back under a single container. A second trip must not
// wrap that container in another one.
TEST_F(ExchangeObjectTest, LibraryTrimsOfAnOpeningAreKeptInOneContainer) {
    OpeningRecord* record = OpeningRecordOf(AddWallWithOpening(ObjectKind::Door, kCustomDoorStyle));
    record->customParts[4] = MakePart(ObjectKind::LibraryObject);
    record->customParts[4]->Next = MakePart(ObjectKind::LibraryObject);
    // The list is joined by hand, so the backward link is set along with the forward one.
    record->customParts[4]->Next->Prev = record->customParts[4];

    std::string written = WriteExchangeLayer(first_, 14000);
    ASSERT_EQ(1, ReadExchangeLayer(written, 14000, second_));
    OpeningRecord* read = OpeningRecordOf(second_->FirstObject->FirstChild);
    ASSERT_NE(nullptr, read);
    PlanObject* container = read->customParts[4];
    ASSERT_NE(nullptr, container);
    EXPECT_EQ(ObjectKind::ComponentGeometry, container->Kind);
    EXPECT_EQ(nullptr, container->Next);
    EXPECT_EQ(2, CountList(container->FirstChild));
    EXPECT_EQ(container, container->FirstChild->Parent);

    // The container goes out with its members and comes back as one container again.
    std::string second = WriteExchangeLayer(second_, 14000);
    EmptyLayer(first_);
    ASSERT_EQ(1, ReadExchangeLayer(second, 14000, first_));
    PlanObject* again = OpeningRecordOf(first_->FirstObject->FirstChild)->customParts[4];
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(2, CountList(again->FirstChild));
    EXPECT_EQ(nullptr, again->Next);
    // Compares sizes and not bytes, since the container gets a new id when it is read. An extra
    // level of nesting would still show, as it would add a whole record.
    EXPECT_EQ(second.size(), WriteExchangeLayer(first_, 14000).size()) << "only the container's id is new";
}

// A text object without text or font is still written in full, and the reader gives it a visible
// placeholder so that it can be seen and selected on the plan.
TEST_F(ExchangeObjectTest, TextsWithoutTextComeBackAsEmptyInTheProgramFont) {
    g_App.defaultTextFont.lfHeight = -13;
    strcpy(g_App.defaultTextFont.lfFaceName, "Tahoma");
    PlanObject* text = AddFilledObject(first_, ObjectKind::RotatedText, 4);
    std::string written = WriteExchangeLayer(first_, 15000);
    // No text is four zero bytes; the font follows, the program's when the text has none.
    const size_t tail = 4 + kExchangeFontSize;
    // The record ends with the text length and the font, so its tail starts at the zero length.
    // The height is the first field of a font record, hence -13 directly behind it.
    EXPECT_EQ(Little32(0) + Little32(-13), written.substr(written.size() - tail, 8));
    ASSERT_EQ(1, ReadExchangeLayer(written, 15000, second_));
    PlanObject* read = second_->FirstObject;
    EXPECT_STREQ("(empty)", static_cast<const char*>(read->KindData));
    ASSERT_NE(nullptr, read->FontRecord);
    EXPECT_STREQ("Tahoma", read->FontRecord->lfFaceName);
    (void)text;
}

// No object is written as kind 200 here, so its record is made from a line's. A line's record ends
// with its points, which is just where the text box block has to start.
TEST_F(ExchangeObjectTest, TextBoxesOfOtherProgramsBecomeMultiLineTexts) {
    const struct {
        int16_t alignment;
        int32_t stored;
        const char* text;
        const char* shown;
    } cases[] = {{-1, 2, "Right", "Right"}, {1, 1, "Centre", "Centre"}, {7, 0, "", "(empty)"}};
    // Alignment -1 is stored as 2 and 1 as 1; 7, which is neither, becomes 0. The empty text of
    // the last case also has to turn into the placeholder.
    for (const auto& c : cases) {
        PlanObject* box = AddFilledObject(first_, ObjectKind::Line, 2);
        // The kind stands behind the 2 bytes of the tag and the 4 of the id, hence the offset 2 +
        // 4 used below.
        std::string record = WriteExchangeLayer(first_, 15000);
        EmptyLayer(first_);
        (void)box;
        // The line's record with its kind made 200 and a text box block after its points.
        record.replace(2 + 4, 2, Little16(ObjectKind::EmbeddedWindow));
        LOGFONTA font = {};
        strcpy(font.lfFaceName, "Courier");
        std::string fontBytes(reinterpret_cast<const char*>(&font), sizeof font);
        // A text box block holds its text, a second text, the alignment and the font, in this
        // order. The second text is three characters here, so a reader that passed over only its
        // length would take "xy" for the alignment.
        record += Little32((int32_t)strlen(c.text)) + c.text + Little32(3) + "xyz" + Little16(c.alignment) + fontBytes;
        ASSERT_EQ(1, ReadExchangeLayer(record, 15000, second_)) << c.text;
        PlanObject* read = second_->FirstObject;
        EXPECT_EQ(ObjectKind::MultiLineText, read->Kind);
        EXPECT_EQ(c.stored, read->IntParams[0]) << c.text;
        EXPECT_EQ(0.0f, read->Params[0]);
        EXPECT_STREQ(c.shown, static_cast<const char*>(read->KindData));
        EmptyLayer(second_);
    }
}

// Each row names the first version that carries such an object. It is asked at each exchange
// version, so both the refusals below the minimum and the acceptance from there on are checked.
TEST_F(ExchangeObjectTest, WhatEachVersionCanCarry) {
    const struct {
        int16_t kind;
        int32_t subkind;
        int32_t material;
        int32_t typeValue;
        int32_t minimum;
    } cases[] = {
        {ObjectKind::Line, 0, 0, 0, 5000},
        {ObjectKind::Plant, kSubkindCustomPlant, 0, 0, 7500},
        {ObjectKind::Plant, 0, 0, 0, 5000},
        {ObjectKind::Cutout, 51, 0, 0, 10000},
        {ObjectKind::Group, 170, 0, 0, 10000},
        {ObjectKind::Group, 0, ObjectKind::CustomCeiling, 0, 12000},
        {ObjectKind::Group, 191, 0, 0, 12000},
        {ObjectKind::Group, kSubkindImportedMesh, 0, 0, 12000},
        {ObjectKind::IslandCabinet, 0, 0, 0, 14000},
        {ObjectKind::IslandCabinet, 0, 0, 227, 14200},
        {ObjectKind::FloorJoist, 0, 0, 0, 14100},
        {226, 0, 0, 0, 14100},
        {ObjectKind::AnimationPath, 0, 0, 0, 14200},
    };
    for (const auto& c : cases) {
        // Belongs to no layer, so emptying a layer would not free it; the end of the loop does.
        PlanObject* obj = AddObject(nullptr, c.kind, 1);
        obj->Subkind = c.subkind;
        obj->Material = c.material;
        // For an island cabinet this value alone moves the minimum: with 0 it travels from 14000,
        // with 227 only from 14200.
        obj->IntParams[0] = c.typeValue;
        for (int32_t version : kExchangeVersions) {
            g_Stream.WriteVersion = version;
            EXPECT_EQ(version >= c.minimum, IsExchangeWritable(obj)) << c.kind << "/" << c.subkind << " at " << version;
        }
        // The single-object add-on gets what is selected, whatever the version.
        g_Stream.WriteVersion = 5000;
        g_App.singleObjectExchange = 1;
        MakeSelectable(obj);
        SetObjectSelected(obj, kSelectObjects, 0);
        EXPECT_TRUE(IsExchangeWritable(obj));
        SetObjectSelected(obj, kDeselectObjects, 0);
        // Holds for the plain line too, which version 5000 would carry: without a selection the
        // version doesn't help.
        EXPECT_FALSE(IsExchangeWritable(obj));
        // Must be off before the next row, whose version checks would otherwise be answered by the
        // selection.
        g_App.singleObjectExchange = 0;
        FreePlanObject(obj);
    }
}

// An ordinary group encloses its members in 302 and 303. A cabinet group uses 306 and 307 and puts
// the length and bytes of its header behind the opening tag.
TEST_F(ExchangeObjectTest, GroupsAreBracketedAndCabinetGroupsCarryTheirHeader) {
    PlanObject* group = AddFilledObject(first_, ObjectKind::Group, 0);
    AddFilledMember(group, ObjectKind::Line, 2);
    PlanObject* cabinet = AddFilledObject(first_, ObjectKind::Group, 0);
    cabinet->Subkind = kSubkindCabinetGroup;
    cabinet->Elevation = 36.0f;
    // A raw block of 158 bytes. Its last four, from byte 154 on, hold the elevation as a float.
    uint8_t* header = static_cast<uint8_t*>(AllocRecord(158, "CabinetHeader"));
    header[0] = 0xAB;
    cabinet->KindData = header;
    AddFilledMember(cabinet, ObjectKind::Line, 2);
    PlanObject* dimension = AddFilledObject(first_, ObjectKind::Dimension, 2);
    AddFilledMember(dimension, ObjectKind::DimensionSegment, 2);

    std::set<size_t> ends;
    std::string written = WriteExchangeLayer(first_, 15000, &ends);
    ASSERT_EQ(3u, ends.size());
    const size_t groupEnd = *ends.begin();
    const size_t cabinetEnd = *std::next(ends.begin());
    // A search without a match returns npos, the largest size_t, so this one comparison also fails
    // when the tag is missing.
    EXPECT_LT(written.find(Little16(302) + Little16(300)), groupEnd);
    EXPECT_EQ(Little16(303), written.substr(groupEnd - 2, 2));
    // Searching from the end of the first group keeps bytes inside it from being taken for the
    // cabinet's tag. The assertion below must hold before `open` is used as an index.
    size_t open = written.find(Little16(306) + Little32(158), groupEnd);
    ASSERT_LT(open, cabinetEnd);
    // The header's bytes begin after 2 bytes of tag and 4 of length.
    EXPECT_EQ('\xAB', written[open + 6]);
    EXPECT_EQ(LittleFloat(36.0f), written.substr(open + 6 + 154, 4)) << "the group's elevation goes into its header";
    // Copied because byte 154 of the block is not aligned for a float. The value is there since
    // writing updates the design's own header and not just the bytes sent out.
    float kept = 0;
    memcpy(&kept, header + 154, sizeof kept);
    EXPECT_EQ(36.0f, kept);
    EXPECT_EQ(Little16(307), written.substr(cabinetEnd - 2, 2));
    // A dimension writes only its children.
    EXPECT_EQ(Little16(300) + Little32((int32_t)dimension->FirstChild->Serial), written.substr(cabinetEnd, 6));
}

TEST_F(ExchangeObjectTest, ReadingKeepsTheStoredIdsWithoutUsingNewOnes) {
    PlanObject* line = AddFilledObject(first_, ObjectKind::Line, 3);
    line->Serial = 4242;
    line->FirstPoint->Serial = 777;
    std::string written = WriteExchangeLayer(first_, 15000);
    // Noted after the write, so that only the read can move the counters.
    const int32_t objects = doc_.settings->NextObjectId;
    const int32_t points = doc_.settings->NextPointId;
    ASSERT_EQ(1, ReadExchangeLayer(written, 15000, second_));
    EXPECT_EQ(4242u, second_->FirstObject->Serial);
    EXPECT_EQ(777u, second_->FirstObject->FirstPoint->Serial);
    EXPECT_EQ(3, second_->FirstObject->PointCount);
    // Equal counters show that the reader didn't draw a new id and then overwrite it with the
    // stored one, which would use up ids with each file read.
    EXPECT_EQ(objects, doc_.settings->NextObjectId);
    EXPECT_EQ(points, doc_.settings->NextPointId);
}

// Five objects are written and two come back: the distant line, the polygon without points and the
// line with a height that is no number are dropped one by one, while the reading goes on behind
// them.
TEST_F(ExchangeObjectTest, ReadObjectsAreCheckedAndMended) {
    // A point far outside the design and an outline without points leave the object out.
    PlanObject* distant = AddFilledObject(first_, ObjectKind::Line, 2);
    distant->FirstPoint->Next->X = 2000000.0f;
    PlanObject* empty = AddFilledObject(first_, ObjectKind::Polygon, 0);
    PlanObject* nan = AddFilledObject(first_, ObjectKind::Line, 2);
    nan->FirstPoint->Height = std::nanf("");
    // A wall without height takes its floor's; one without a sound thickness gets 16.
    PlanObject* wall = AddFilledObject(first_, ObjectKind::Wall, 2);
    // Not zero on purpose: 0.4 is still too low to count as a height.
    wall->Params[0] = 0.4f;
    wall->Params[1] = std::nanf("");
    PlanObject* thin = AddFilledObject(first_, ObjectKind::Wall, 2);
    thin->Params[0] = 100.0f;
    // A proper number that is still too thin, so it is replaced just as the one that is no number.
    thin->Params[1] = 5.5f;
    // Set on the layer that is read onto, since the missing wall height comes from there and not
    // from the layer the wall was written from.
    second_->Height = 120.0f;
    (void)empty;

    bool damaged = true;
    ASSERT_EQ(2, ReadExchangeLayer(WriteExchangeLayer(first_, 15000), 15000, second_, &damaged));
    EXPECT_FALSE(damaged) << "left out, not damaged";
    // Objects keep their order, so with the others left out the two walls are first and second.
    PlanObject* readWall = second_->FirstObject;
    EXPECT_EQ(120.0f, readWall->Params[0]);
    EXPECT_EQ(16.0f, readWall->Params[1]);
    EXPECT_EQ(100.0f, readWall->Next->Params[0]);
    EXPECT_EQ(16.0f, readWall->Next->Params[1]);
}

TEST_F(ExchangeObjectTest, OldFencesTakeTheDesignDefaults) {
    PlanObject* fence = AddFilledObject(first_, ObjectKind::Fence, 2);
    doc_.settings->FenceSpanLength = 96.0f;
    doc_.settings->FenceSpanHeight = 48.0f;
    doc_.settings->FencePostWidth = 4.0f;
    doc_.settings->FencePostHeight = 54.0f;
    doc_.settings->FenceGateHeight = 50.0f;
    // One version on each side of 8000. The same fence is written both times, so the difference
    // comes from the version alone.
    for (int32_t version : {7500, 8000}) {
        ASSERT_EQ(1, ReadExchangeLayer(WriteExchangeLayer(first_, version), version, second_));
        PlanObject* read = second_->FirstObject;
        if (version < 8000) {
            // Post height comes before post width here, unlike the order in which the settings are
            // assigned above. Swapping the two would go unnoticed if they had equal values.
            const float expected[5] = {96.0f, 48.0f, 54.0f, 4.0f, 50.0f};
            for (int k = 0; k < 5; k++) {
                EXPECT_EQ(expected[k], read->Params[k]) << k;
            }
            EXPECT_EQ(850, read->Material2);
            EXPECT_EQ(850, read->Material3);
            EXPECT_EQ(2200, read->Material4);
            EXPECT_EQ(100, read->TextureScales[2][1]);
            EXPECT_EQ(0xFFFF, read->Colour4.Red);
        } else {
            EXPECT_EQ(fence->Params[2], read->Params[2]);
            EXPECT_EQ(fence->Material4, read->Material4);
        }
        EmptyLayer(second_);
    }
}

// Puts a filled side record in place of the empty one the program writes. The reader has to go
// through it to the right byte, or the rest of the wall would be misread, and then keep nothing of
// it.
TEST_F(ExchangeObjectTest, ReturnedWallSideRecordsAreReadAndLetGo) {
    PlanObject* wall = AddFilledObject(first_, ObjectKind::Wall, 1);
    wall->Params[1] = 8.0f;
    std::string written = WriteExchangeLayer(first_, 9000);
    // The empty side records the program writes: two markers and five material groups each.
    std::string group = Little32(0) + std::string(10, '\0');
    std::string emptySide = Little32(0) + Little32(0);
    for (int i = 0; i < 5; i++) {
        emptySide += group;
    }
    // Each side takes 8 bytes of markers and 5 x 14 of materials, 78 in all. With the tags 208 and
    // 209 around both sides the block is 160 bytes long.
    std::string emptySides = Little16(208) + emptySide + emptySide + Little16(209);
    size_t at = written.find(emptySides);
    ASSERT_NE(std::string::npos, at);

    // An add-on's side record may announce an object on a side: it is read and not kept.
    PlanObject* line = AddFilledObject(second_, ObjectKind::Line, 2);
    std::string object = WriteExchangeLayer(second_, 9000);
    EmptyLayer(second_);
    (void)line;
    // Both markers announce a section between 210 and 211: the first holds one object, the second
    // is empty. The five materials follow as in an empty side.
    std::string carrying = Little32(65536) + Little16(210) + object + Little16(211) + Little32(65536) + Little16(210) +
                           Little16(211);
    for (int i = 0; i < 5; i++) {
        carrying += group;
    }
    std::string returned = written;
    // Only the first side is exchanged. The block grows and the bytes behind it move along, which
    // does no harm since no offsets are stored in the record.
    returned.replace(at, emptySides.size(), Little16(208) + carrying + emptySide + Little16(209));
    bool damaged = true;
    ASSERT_EQ(1, ReadExchangeLayer(returned, 9000, second_, &damaged));
    EXPECT_FALSE(damaged);
    EXPECT_EQ(0, second_->FirstObject->FirstPoint->Link1);
    // The line inside the side record must not appear as an object of the layer.
    EXPECT_EQ(1, CountObjects(second_));
    // Writing the wall again gives the empty side records once more, so nothing of what the add-on
    // sent has stayed in the design.
    EXPECT_EQ("", FirstDifference(written, WriteExchangeLayer(second_, 9000)));
}

} // namespace
