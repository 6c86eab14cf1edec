// Room sets in the design stream: the stored layout of every record, the version gates, palette
// references in templates, installing and detached reads, and damaged data.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../room_set_sample.h"
#include "building/rooms/room_set_files.h"
#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_rooms.h"
#include "core/records/layers.h"
#include "core/records/palettes.h"
#include "core/records/plan_object.h"
#include "core/records/texture_names.h"
#include "io/byte_stream.h"
#include "io/stream_modes.h"
#include "support/test_bytes.h"
#include "support/test_design.h"
#include "support/test_stream.h"

namespace {

// An encoder written from the stored layout, independent of the writer: what the writer must
// produce for a set without custom profiles.
struct LayoutEncoder {
    // Stream version to encode for. It decides which fields exist: the framing blocks appear from
    // 11410 and the mapping pairs from 11500, so 11410 gives a room its framing but no pairs.
    int32_t version;

    // Three 16-bit channels, 6 bytes, in the order red, green, blue.
    std::string Colour(const RGB16& c) const { return Be16(c.Red) + Be16(c.Green) + Be16(c.Blue); }
    std::string Pair(const MappingPair& m) const { return Be32(m.mappingA) + Be32(m.mappingB); }
    std::string Byte(uint8_t value) const { return std::string(1, (char)value); }

    // Finish of a wall side. The mapping pair sits between the material and the scales, so the
    // record grows from 14 to 22 bytes at 11500 and the scales move by 8. A reader that gets the
    // gate wrong loses its place in everything after it.
    std::string SideFinish(const MaterialSlot& s, const MappingPair& m) const {
        return Colour(s.colour) + Be32(s.material) + (version >= 11500 ? Pair(m) : "") + Be16(s.scaleU) +
               Be16(s.scaleV);
    }
    // Finish of a room, 14 bytes at every version (6 colour, 4 material, 2 + 2 scales). Its
    // mapping pair is not stored here: Room() appends all the pairs at the end of the record.
    std::string RoomFinish(const MaterialSlot& s) const {
        return Colour(s.colour) + Be32(s.material) + Be16(s.scaleU) + Be16(s.scaleV);
    }
    // The two profile markers come first, then one 14-byte group per slot, with the scales ahead
    // of the colour, the reverse of a finish. The mapping pairs follow as a block after the last
    // slot, not inside each group. A profile object is not encoded, so a trim that owns one would
    // not match the writer's bytes.
    std::string Trim(const WallTrim& t) const {
        std::string out = Be32(t.profileFlag1) + Be32(t.profileFlag2);
        for (int i = 0; i < kTrimSlots; i++) {
            out += Be32(t.trimMaterials[i]) + Be16(t.trimScales[i][0]) + Be16(t.trimScales[i][1]) +
                   Colour(t.trimColours[i]);
        }
        if (version >= 11500) {
            for (const MappingPair& m : t.trimMappings) {
                out += Pair(m);
            }
        }
        return out;
    }
    // Both trims are dereferenced, so a side or section must own two trims before it is encoded.
    std::string Faces(const FaceFinishes& f) const {
        return SideFinish(f.face1Finish, f.face1Mapping) + Trim(*f.face1Trim) +
               SideFinish(f.face2Finish, f.face2Mapping) + Trim(*f.face2Trim);
    }
    // A stretch of a wall side. The face field is 16 bits wide while its neighbours take 32, and
    // the record closes with a full set of face finishes, both trims included.
    std::string Section(const WallSideSection& s) const {
        return Be32(s.point) + BeFloat(s.distance) + Be16(s.faces) + Be32(s.face1Key) + BeFloat(s.face1X) +
               BeFloat(s.face1Z) + Be32(s.face2Key) + BeFloat(s.face2X) + BeFloat(s.face2Z) + Faces(s.finishes);
    }
    // The section count stands right before the sections, but the three serials come after them.
    // Because sections vary in size with the version, the serials can only be found by reading
    // every section first.
    std::string Side(const WallSide& s) const {
        std::string out = Be32(s.templateNumber) + SideFinish(s.topFinish, s.topMapping) +
                          SideFinish(s.startFinish, s.startMapping) + SideFinish(s.endFinish, s.endMapping) +
                          Faces(s.finishes) + Be32(s.segmentKey) + BeFloat(s.thickness) + BeFloat(s.startX) +
                          BeFloat(s.startZ) + BeFloat(s.endX) + BeFloat(s.endZ) + Be32(s.startPoint) +
                          Be32(s.endPoint) + Be32(s.sectionCount);
        for (int32_t i = 0; i < s.sectionCount; i++) {
            out += Section(s.sections[i]);
        }
        return out + Be32((int32_t)s.wallSerial) + Be32((int32_t)s.startPointId) + Be32((int32_t)s.endPointId);
    }
    // Framing is not stored in array order: values 6 and 7 lead, then the flags, then values 0 to
    // 5. That makes 36 bytes per block.
    std::string Framing(const FramingOptions& f) const {
        std::string out = BeFloat(f.values[6]) + BeFloat(f.values[7]) + Be32(f.flags);
        for (int i = 0; i < 6; i++) {
            out += BeFloat(f.values[i]);
        }
        return out;
    }
    // Rooms and regions share this record. A name is stored as its length and its letters without
    // a terminator, and a null name as length 0, so a null and an empty name give the same bytes.
    // Four counted lists follow the fixed fields, and the version-dependent parts come last. The
    // parent, the area and the label object are left out, because they are not part of the stored
    // layout.
    std::string Room(const ::Room& r) const {
        const int32_t nameLength = r.name ? (int32_t)strlen(r.name) : 0;
        std::string out = Byte(r.outermost) + Byte(r.showName) + Byte(r.showDimensions) + Byte(r.showArea) +
                          Be32(nameLength) + std::string(r.name ? r.name : "") + Byte(r.autoRoof) +
                          Byte(r.clipLowerRoofs) + Byte(r.eaves) + BeFloat(r.roofPitch) + BeFloat(r.soffitDepth) +
                          RoomFinish(r.roofFinish) + RoomFinish(r.roofFinish2) + RoomFinish(r.roofFinish3) +
                          RoomFinish(r.roofFinish4) + BeFloat(r.slabHeight) + BeFloat(r.foundationWidth) +
                          Byte(r.showFloor) + BeFloat(r.floorDepth) + BeFloat(r.reflectivity) +
                          RoomFinish(r.floorFinish) + RoomFinish(r.floorUndersideFinish) + Byte(r.showCeiling) +
                          RoomFinish(r.ceilingFinish);
        out += Be32(r.roofSerialCount);
        for (int32_t i = 0; i < r.roofSerialCount; i++) {
            out += Be32((int32_t)r.roofSerials[i]);
        }
        out += Be32(r.edgeKeyCount);
        for (int32_t i = 0; i < r.edgeKeyCount; i++) {
            out += Be32(r.edgeKeys[i]);
        }
        out += Be32(r.offsetOutlineCount);
        for (int32_t i = 0; i < r.offsetOutlineCount; i++) {
            out += BeFloat(r.offsetOutline[i].x) + BeFloat(r.offsetOutline[i].z);
        }
        out += Be32(r.pointIndexCount);
        for (int32_t i = 0; i < r.pointIndexCount; i++) {
            out += Be32(r.pointIndices[i]);
        }
        if (version >= 11410) {
            out += Framing(r.roofFraming) + Framing(r.floorFraming);
        }
        if (version >= 11500) {
            for (const MappingPair& m : r.roofMappings) {
                out += Pair(m);
            }
            for (const MappingPair& m : r.floorMappings) {
                out += Pair(m);
            }
        }
        return out;
    }
    // The 16-bit tag 700 and five tables, each a 32-bit count followed by its records. The order
    // matters: the points come first, so a reader already knows how many there are when it meets
    // the indices in segments and rooms.
    std::string Set(const RoomSet& s) const {
        std::string out = Be16(700) + Be32(s.pointCount);
        for (int32_t i = 0; i < s.pointCount; i++) {
            out += BeFloat(s.points[i].x) + BeFloat(s.points[i].z);
        }
        out += Be32(s.wallSideCount);
        for (int32_t i = 0; i < s.wallSideCount; i++) {
            out += Side(s.wallSides[i]);
        }
        out += Be32(s.segmentCount);
        for (int32_t i = 0; i < s.segmentCount; i++) {
            const RoomSegment& g = s.segments[i];
            // A segment is 16 bytes: face count, start point, end point, key. The hand-built
            // damage cases below depend on this order.
            out += Be32(g.faceCount) + Be32(g.startPoint) + Be32(g.endPoint) + Be32(g.segmentKey);
        }
        out += Be32(s.roomCount);
        for (int32_t i = 0; i < s.roomCount; i++) {
            out += Room(s.rooms[i]);
        }
        out += Be32(s.regionCount);
        for (int32_t i = 0; i < s.regionCount; i++) {
            out += Room(s.regions[i]);
        }
        return out;
    }
};

class RoomSetFilesTest : public DesignTest {
protected:
    // Every test starts with the default floors, an idle stream and all modes off. Tests put their
    // sample on the first floor, and the floor then owns it.
    void SetUp() override {
        DesignTest::SetUp();
        AddDefaultFloors();
        floor_ = doc_.firstLayer;
        ResetStream();
        g_Modes = {};
    }
    // A fatal assertion returns from a test at once and skips the lines that would have tidied up.
    // The allocation failure, the stream and the modes are therefore reset here too. Palettes and
    // texture names are freed before the base fixture ends, as no test frees them itself.
    void TearDown() override {
        FailAllocationAfter(0);
        ResetStream();
        g_Modes = {};
        FreeAllPalettes();
        FreeTextureNames();
        DesignTest::TearDown();
    }

    // The floor's set as the writer stores it at `version`.
    std::string Written(int32_t version) {
        // WriteRoomSet takes a floor rather than a set, so whatever is to be written must hang on
        // floor_->Rooms at this moment.
        BeginStreamCapture(version);
        WriteRoomSet(floor_);
        return TakeStreamCapture();
    }

    // Reads a stored set (its tag skipped) detached; null when the reader refused it.
    RoomSet* ReadBack(const std::string& bytes, int32_t version, bool* damaged = nullptr) {
        // The reader expects its caller to have consumed the 2-byte tag, so the bytes start at the
        // point count. The second argument of 0 asks for a detached set, which the caller must
        // free.
        BeginStreamRead(bytes.substr(2), version);
        RoomSet* set = ReadRoomSet(floor_, 0);
        // Ends the read and tells whether the data was damaged. It has to follow every read, as it
        // also closes what BeginStreamRead opened.
        const bool ranOut = EndStreamRead();
        if (damaged) {
            *damaged = ranOut;
        }
        return set;
    }

    // The sample set without its custom profiles, so that every byte can be foretold.
    RoomSet* SampleWithoutProfiles() {
        // The sample carries two custom profiles, one on a side trim and one on a section trim.
        // Both are freed and their pointers cleared, so that FreeRoomSet does not free them a
        // second time. The markers go to 0 as well: the encoder writes a marker as it stands,
        // while the writer stores a custom marker without a profile as 0, and the two would
        // differ.
        RoomSet* set = MakeSampleRoomSet(floor_, false);
        if (set) {
            WallTrim* sideTrim = set->wallSides[0].finishes.face1Trim;
            WallTrim* sectionTrim = set->wallSides[0].sections[0].finishes.face2Trim;
            FreePlanObject(sideTrim->profile1);
            FreePlanObject(sectionTrim->profile2);
            sideTrim->profile1 = nullptr;
            sectionTrim->profile2 = nullptr;
            sideTrim->profileFlag1 = 0;
            sectionTrim->profileFlag2 = 0;
        }
        return set;
    }

    // First floor of the test design, owned by the document. A set assigned to its Rooms is freed
    // with it.
    Layer* floor_ = nullptr;
};

// Checks the writer against the independent encoder first, then the reader by writing its result
// again. A mistake made alike in writer and reader would pass the round trip but fails against the
// encoder.
TEST_F(RoomSetFilesTest, EveryRecordIsStoredInItsOrderWithTheFieldsOfItsVersion) {
    floor_->Rooms = SampleWithoutProfiles();
    ASSERT_NE(nullptr, floor_->Rooms);
    // 11400 stores neither the framing blocks nor the mapping pairs, 11410 adds the framing
    // blocks, 11500 the mapping pairs.
    for (int32_t version : {11400, 11410, 11500}) {
        const std::string expected = LayoutEncoder{version}.Set(*floor_->Rooms);
        const std::string written = Written(version);
        EXPECT_EQ(HexDump(expected), HexDump(written)) << "version " << version;

        // Reading gives back what was stored, and writing that again the same bytes.
        RoomSet* read = ReadBack(written, version);
        ASSERT_NE(nullptr, read) << "version " << version;
        // The set just read is hung on the floor only while it is written. The original must go
        // back before the read one is freed, or the floor would keep a dangling pointer and the
        // original would leak.
        RoomSet* kept = floor_->Rooms;
        floor_->Rooms = read;
        EXPECT_EQ(HexDump(written), HexDump(Written(version))) << "version " << version;
        floor_->Rooms = kept;

        // Fields beyond the version read as 0.
        const Room& region = read->regions[0];
        EXPECT_EQ(version >= 11410 ? kept->regions[0].floorFraming.flags : 0, region.floorFraming.flags);
        EXPECT_EQ(version >= 11500 ? kept->regions[0].roofMappings[3].mappingB : 0, region.roofMappings[3].mappingB);
        EXPECT_EQ(version >= 11500 ? kept->wallSides[1].topMapping.mappingA : 0, read->wallSides[1].topMapping.mappingA);
        EXPECT_EQ(version >= 11500 ? kept->wallSides[0].finishes.face2Trim->trimMappings[4].mappingB : 0,
                  read->wallSides[0].finishes.face2Trim->trimMappings[4].mappingB);
        FreeRoomSet(read);
    }
}

// A custom marker is followed in the stream by the profile's own object record, which the reader
// must hand to the trim alone. Were the profile also linked into a layer, both the layer and the
// trim would free it.
TEST_F(RoomSetFilesTest, CustomProfilesTravelAsObjectRecordsAndBelongToTheirTrim) {
    floor_->Rooms = MakeSampleRoomSet(floor_, true);
    ASSERT_NE(nullptr, floor_->Rooms);
    const std::string written = Written(11500);

    RoomSet* read = ReadBack(written, 11500);
    ASSERT_NE(nullptr, read);
    EXPECT_EQ(nullptr, read->layer) << "a detached set has no floor";
    const WallTrim* sideTrim = read->wallSides[0].finishes.face1Trim;
    ASSERT_NE(nullptr, sideTrim->profile1);
    EXPECT_EQ(kCustomTrimProfile, sideTrim->profileFlag1);
    EXPECT_EQ(ObjectKind::Polyline, sideTrim->profile1->Kind);
    EXPECT_EQ(3, sideTrim->profile1->PointCount);
    EXPECT_EQ(nullptr, sideTrim->profile1->Layer) << "a profile is kept in no layer";
    // Only kCustomTrimProfile announces an object record. Any other value, such as this 7, is
    // plain data with nothing behind it.
    EXPECT_EQ(7, sideTrim->profileFlag2) << "a plain marker is kept as it is";
    EXPECT_EQ(nullptr, sideTrim->profile2);
    const WallTrim* sectionTrim = read->wallSides[0].sections[0].finishes.face2Trim;
    ASSERT_NE(nullptr, sectionTrim->profile2);
    EXPECT_EQ(nullptr, sectionTrim->profile2->Layer);
    EXPECT_STREQ("Kitchen", read->rooms[0].name);
    EXPECT_EQ(nullptr, read->regions[0].name);
    EXPECT_EQ(nullptr, read->rooms[0].labelObject) << "room objects are built, never stored";

    RoomSet* kept = floor_->Rooms;
    floor_->Rooms = read;
    EXPECT_EQ(HexDump(written), HexDump(Written(11500)));
    floor_->Rooms = kept;
    FreeRoomSet(read);
}

// If the marker were stored without a record, a reader would take the next field for an object tag
// and refuse the whole set. The writer therefore stores 0, which makes the bytes equal to those of
// a trim that never had a marker.
TEST_F(RoomSetFilesTest, ACustomMarkerWithoutItsProfileIsStoredAsNone) {
    floor_->Rooms = SampleWithoutProfiles();
    ASSERT_NE(nullptr, floor_->Rooms);
    const std::string plain = Written(11500);
    floor_->Rooms->wallSides[1].finishes.face2Trim->profileFlag1 = kCustomTrimProfile;
    EXPECT_EQ(HexDump(plain), HexDump(Written(11500)));
    RoomSet* read = ReadBack(plain, 11500);
    ASSERT_NE(nullptr, read);
    EXPECT_EQ(0, read->wallSides[1].finishes.face2Trim->profileFlag1);
    EXPECT_EQ(nullptr, read->wallSides[1].finishes.face2Trim->profile1);
    FreeRoomSet(read);
}

// Covers the three ways to write nothing at all, not even the tag: a floor without a set, no
// floor, and a version before the first one that knows room sets.
TEST_F(RoomSetFilesTest, NothingIsStoredWithoutASetOrBeforeRoomSetsExisted) {
    EXPECT_EQ("", Written(11500)) << "a floor without a set";
    BeginStreamCapture(11500);
    WriteRoomSet(nullptr);
    EXPECT_EQ("", TakeStreamCapture());
    floor_->Rooms = SampleWithoutProfiles();
    EXPECT_EQ("", Written(11300));

    // An empty set is its tag and five zero counts.
    FreeRoomSet(floor_->Rooms);
    floor_->Rooms = CreateRoomSet(floor_);
    // 2 bytes of tag and 5 counts of 4 bytes give 22 bytes in all.
    EXPECT_EQ(HexDump(Be16(700) + std::string(20, '\0')), HexDump(Written(11500)));
}

TEST_F(RoomSetFilesTest, ASetOutsideAnyFloorIsReadDetached) {
    // Templates and the clipboard carry one set before their first floor record; its tag is read
    // by then, so the record must be read whole for what follows to be found.
    floor_->Rooms = MakeSampleRoomSet(floor_, false);
    ASSERT_NE(nullptr, floor_->Rooms);
    const std::string written = Written(11500);
    // Another tag is placed behind the set, as a following record would be. If exactly its 2 bytes
    // are left, the reader stopped at the true end of the set.
    BeginStreamRead(written.substr(2) + Be16(400), 11500);
    // Installing is asked for, but there is no floor to install into, so the set comes back
    // detached and the caller has to free it.
    RoomSet* read = ReadRoomSet(nullptr, 1);
    // The remaining bytes must be counted while the stream is still open, before EndStreamRead.
    EXPECT_EQ(2, StreamBytesLeft());
    EXPECT_FALSE(EndStreamRead());
    ASSERT_NE(nullptr, read);
    EXPECT_EQ(nullptr, read->layer);
    EXPECT_NE(read, floor_->Rooms);
    ASSERT_NE(nullptr, read->wallSides[0].finishes.face1Trim->profile1);
    EXPECT_EQ(nullptr, read->wallSides[0].finishes.face1Trim->profile1->Layer);
    FreeRoomSet(read);
}

TEST_F(RoomSetFilesTest, AnInstallingReadReplacesTheFloorsSet) {
    floor_->Rooms = MakeSampleRoomSet(floor_, true);
    ASSERT_NE(nullptr, floor_->Rooms);
    const std::string written = Written(11500);

    // The floor's previous set, with its room objects, is freed by the read (the leak check
    // would see it otherwise).
    BeginStreamRead(written.substr(2), 11500);
    // Pointers into the floor's old set are dead after this call. The returned pointer is the
    // floor's own set and must not be freed here.
    RoomSet* read = ReadRoomSet(floor_, 1);
    EXPECT_FALSE(EndStreamRead());
    ASSERT_NE(nullptr, read);
    EXPECT_EQ(read, floor_->Rooms);
    EXPECT_EQ(floor_, read->layer);
    // What is not stored is derived again: the room lies in the perimeter with its outline, and
    // both measure 60 by 48 inches.
    EXPECT_EQ(0, read->rooms[0].parent);
    EXPECT_EQ(-1, read->regions[0].parent);
    // 60 by 48 inches are 2880 square inches, and divided by 144 that is 20 square feet.
    EXPECT_FLOAT_EQ(20.0f, read->rooms[0].area);
    EXPECT_FLOAT_EQ(20.0f, read->regions[0].area);
    EXPECT_STREQ("Kitchen", read->rooms[0].name);

    // A detached read leaves the floor's set alone.
    RoomSet* detached = ReadBack(written, 11500);
    ASSERT_NE(nullptr, detached);
    EXPECT_EQ(read, floor_->Rooms);
    FreeRoomSet(detached);
}

// With ResolvePalettes on, a reference is replaced in the stream by what its entry holds. A
// material refers to an entry as -1000 minus its number, so -1005 means entry 5, the colour, and
// -1006 means entry 6, the texture.
TEST_F(RoomSetFilesTest, TemplatesStoreWhatPaletteEntriesHold) {
    Palette* palette = CreateDefaultPalette();
    ASSERT_NE(nullptr, palette);
    // FindPaletteEntry is given no palette, so the new one is made active before its entries are
    // looked up.
    palette->active = 1;
    PaletteEntry* colour = FindPaletteEntry(5);
    colour->kind = kPaletteEntryColour;
    colour->red = 10;
    colour->green = 20;
    colour->blue = 30;
    PaletteEntry* texture = FindPaletteEntry(6);
    texture->kind = kPaletteEntryTexture;
    texture->textureId = 123;
    texture->scaleX = 80;
    texture->scaleY = 90;

    floor_->Rooms = SampleWithoutProfiles();
    ASSERT_NE(nullptr, floor_->Rooms);
    Room& room = floor_->Rooms->rooms[0];
    room.floorFinish.material = -1005;
    room.ceilingFinish.material = -1006;
    WallTrim* trim = floor_->Rooms->wallSides[0].finishes.face1Trim;
    trim->trimMaterials[2] = -1006;

    // Design files keep the references.
    RoomSet* plain = ReadBack(Written(11500), 11500);
    ASSERT_NE(nullptr, plain);
    EXPECT_EQ(-1005, plain->rooms[0].floorFinish.material);
    EXPECT_EQ(-1006, plain->wallSides[0].finishes.face1Trim->trimMaterials[2]);
    FreeRoomSet(plain);

    std::string written;
    {
        // The mode holds only inside this block. The string is declared outside so that the bytes
        // outlive the mode and are read back with it off.
        ModeScope resolve(&g_Modes.ResolvePalettes);
        written = Written(11500);
    }
    RoomSet* read = ReadBack(written, 11500);
    ASSERT_NE(nullptr, read);
    const Room& stored = read->rooms[0];
    EXPECT_EQ(0, stored.floorFinish.material) << "a colour entry has no texture";
    // Palette channels have 8 bits and finishes 16. Multiplying by 257 spreads the range exactly:
    // 10 becomes 2570 and 255 would become 65535.
    EXPECT_EQ(10 * 257, stored.floorFinish.colour.Red);
    EXPECT_EQ(20 * 257, stored.floorFinish.colour.Green);
    EXPECT_EQ(30 * 257, stored.floorFinish.colour.Blue);
    EXPECT_EQ(100, stored.floorFinish.scaleU);
    EXPECT_EQ(123, stored.ceilingFinish.material);
    // A texture entry brings its own picture, so the finish colour goes to full white and the
    // entry's scales of 80 and 90 are taken over.
    EXPECT_EQ(0xFFFF, stored.ceilingFinish.colour.Red);
    EXPECT_EQ(80, stored.ceilingFinish.scaleU);
    EXPECT_EQ(90, stored.ceilingFinish.scaleV);
    const WallTrim* storedTrim = read->wallSides[0].finishes.face1Trim;
    EXPECT_EQ(123, storedTrim->trimMaterials[2]);
    EXPECT_EQ(80, storedTrim->trimScales[2][0]);
    FreeRoomSet(read);

    // The design's own finishes keep their references and take the entries' colours and scales.
    EXPECT_EQ(-1005, room.floorFinish.material);
    EXPECT_EQ(10 * 257, room.floorFinish.colour.Red);
    EXPECT_EQ(-1006, room.ceilingFinish.material);
    EXPECT_EQ(90, room.ceilingFinish.scaleV);
    EXPECT_EQ(-1006, trim->trimMaterials[2]);
    EXPECT_EQ(0xFFFF, trim->trimColours[2].Red);
}

TEST_F(RoomSetFilesTest, ASetCutShortAnywhereIsRefusedWithoutLeaks) {
    floor_->Rooms = MakeSampleRoomSet(floor_, false);
    ASSERT_NE(nullptr, floor_->Rooms);
    const std::string body = Written(11500).substr(2);
    // Tries every proper prefix from no bytes to all but the last. Each one ends inside some
    // field, list or profile record, so each partly built stage of a set has to be released once.
    for (size_t length = 0; length < body.size(); length++) {
        BeginStreamRead(body.substr(0, length), 11500);
        RoomSet* read = ReadRoomSet(floor_, 0);
        EXPECT_TRUE(EndStreamRead()) << "cut at " << length;
        EXPECT_EQ(nullptr, read) << "cut at " << length;
        // Does nothing when the read was refused as expected. If a cut were accepted by mistake,
        // this keeps the failure from also showing up as a leak.
        FreeRoomSet(read);
    }
    // An installing read that fails leaves the floor without a set.
    BeginStreamRead(body.substr(0, body.size() / 2), 11500);
    EXPECT_EQ(nullptr, ReadRoomSet(floor_, 1));
    EXPECT_TRUE(EndStreamRead());
    EXPECT_EQ(nullptr, floor_->Rooms);
}

// The bodies are built by hand for 11400, where a room has neither framing blocks nor mapping
// pairs, which keeps them short. Each case has one wrong value, and the reader has to refuse it
// before allocating by it or indexing with it.
TEST_F(RoomSetFilesTest, ImpossibleCountsIndicesAndTagsAreRefused) {
    const std::string point = BeFloat(1.0f) + BeFloat(2.0f);
    const std::string zero = Be32(0);
    // One room with everything up to its name, for the name cases.
    const std::string roomHead = Be32(1) + std::string(4, '\1');
    // A count must be checked against the bytes left without overflowing: 0x7FFFFFFF points of 8
    // bytes are about 17 billion bytes, which does not fit 32 bits. The index cases have a table
    // of one point, so only index 0 is valid; a segment end of 5, a start of -1 and an outline
    // index of 1 all fall outside. In the last case the zero runs stand for the room's fixed
    // fields, and the three zero counts after them are the roof serials, edge keys and offset
    // outline.
    struct Case {
        const char* what;
        std::string body;
    } cases[] = {
        {"point count beyond the data", Be32(0x7FFFFFFF) + point + point},
        {"wall side count beyond the data", zero + Be32(1000000) + std::string(400, '\0')},
        {"room count beyond the data", zero + zero + zero + Be32(0x10000000) + std::string(200, '\0')},
        {"segment end outside the point table", Be32(1) + point + zero + Be32(1) + zero + zero + Be32(5) + zero +
                                                    zero + zero},
        {"negative segment start", Be32(1) + point + zero + Be32(1) + zero + Be32(-1) + zero + zero + zero + zero},
        {"room name beyond the data", zero + zero + zero + roomHead + Be32(0x7FFFFFF0) + std::string(200, '\0')},
        {"room outline index outside the point table",
         Be32(1) + point + zero + zero + roomHead + zero + std::string(3 + 8, '\0') +
             std::string(4 * 14, '\0') + std::string(8 + 1 + 8, '\0') + std::string(2 * 14 + 1 + 14, '\0') + zero +
             zero + zero + Be32(1) + Be32(1) + zero},
    };
    for (const Case& c : cases) {
        BeginStreamRead(c.body, 11400);
        RoomSet* read = ReadRoomSet(floor_, 0);
        EXPECT_TRUE(EndStreamRead()) << c.what;
        EXPECT_EQ(nullptr, read) << c.what;
        FreeRoomSet(read);
    }

    // Negative counts are empty tables, as the writer never stores them.
    BeginStreamRead(Be32(-5) + Be32(-1) + Be32(-7) + Be32(-2) + Be32(-9), 11500);
    RoomSet* empty = ReadRoomSet(floor_, 0);
    EXPECT_FALSE(EndStreamRead());
    ASSERT_NE(nullptr, empty);
    EXPECT_EQ(0, empty->pointCount);
    EXPECT_EQ(nullptr, empty->points);
    EXPECT_EQ(0, empty->regionCount);
    FreeRoomSet(empty);
}

TEST_F(RoomSetFilesTest, ACustomMarkerNotFollowedByAnObjectIsDamage) {
    floor_->Rooms = SampleWithoutProfiles();
    ASSERT_NE(nullptr, floor_->Rooms);
    // A plain marker with an easily found pattern is written first, because its place in the bytes
    // is then found by search instead of by adding up record sizes.
    floor_->Rooms->wallSides[1].finishes.face1Trim->profileFlag2 = 0x5A5A5A5A;
    std::string body = Written(11500).substr(2);
    const std::string marker = Be32(0x5A5A5A5A);
    const size_t at = body.find(marker);
    ASSERT_NE(std::string::npos, at);
    // The marker becomes the custom one, followed by a tag that is not an object's.
    body.replace(at, 4, Be32(kCustomTrimProfile) + Be16(201));
    BeginStreamRead(body, 11500);
    RoomSet* read = ReadRoomSet(floor_, 0);
    EXPECT_TRUE(EndStreamRead());
    EXPECT_EQ(nullptr, read);
    FreeRoomSet(read);
}

// Fails the first allocation, then the second, and so on, until a read gets through because it
// needs fewer allocations than the number set. Every allocation in the reader is thereby failed
// once, including those for trims, lists and profiles.
TEST_F(RoomSetFilesTest, RunningOutOfMemoryAnywhereAbandonsTheReadCleanly) {
    floor_->Rooms = MakeSampleRoomSet(floor_, false);
    ASSERT_NE(nullptr, floor_->Rooms);
    const std::string body = Written(11500).substr(2);
    for (long failAt = 1;; failAt++) {
        BeginStreamRead(body, 11500);
        FailAllocationAfter(failAt);
        RoomSet* read = ReadRoomSet(floor_, 0);
        // Switched off before anything else runs, so that the checks and the cleanup do not meet
        // the failure themselves.
        FailAllocationAfter(0);
        const bool damaged = EndStreamRead();
        if (read) {
            EXPECT_FALSE(damaged);
            FreeRoomSet(read);
            break;
        }
        // Running out of memory is reported the same way as damaged data, so callers have one case
        // to handle.
        EXPECT_TRUE(damaged) << "allocation " << failAt;
        // Stops the loop if the read never succeeds, which would otherwise run forever.
        ASSERT_LT(failAt, 1000);
    }
}

// The same record in exchange files, which add-ons read: little-endian, its own version gates,
// custom profiles as exchange object records, and damage refused before anything is installed.
class ExchangeRoomSetTest : public RoomSetFilesTest {
protected:
    // Takes the floor as an argument, unlike Written(), because these tests write from one floor
    // and again from the floor that received the set.
    std::string WrittenForAddons(Layer* floor, int32_t version) {
        BeginStreamCapture(version);
        WriteExchangeRoomSet(floor);
        return TakeStreamCapture();
    }
    // Reads a stored record (its tag skipped) into `floor`; whether it was accepted, and in
    // `damaged` whether the stream was left damaged.
    bool ReadIntoFloor(Layer* floor, const std::string& body, int32_t version, bool* damaged = nullptr) {
        BeginStreamRead(body, version);
        // This reader installs into the floor itself and returns only whether it did. The set
        // belongs to the floor, so the caller frees nothing.
        const bool accepted = ReadExchangeRoomSet(floor);
        const bool ranOut = EndStreamRead();
        if (damaged) {
            *damaged = ranOut;
        }
        return accepted;
    }
};

TEST_F(ExchangeRoomSetTest, BlocksRoundTripByteForByteAtEachVersion) {
    floor_->Rooms = MakeSampleRoomSet(floor_, false);
    ASSERT_NE(nullptr, floor_->Rooms);
    // The default floors give at least two. The second one receives what the first one wrote, so
    // source and copy can be compared side by side.
    Layer* second = floor_->Next;
    ASSERT_NE(nullptr, second);
    EXPECT_EQ("", WrittenForAddons(floor_, 12000)) << "add-ons older than room sets get none";
    EXPECT_EQ("", WrittenForAddons(second, 15000)) << "a floor without a set";
    for (int32_t version : {14000, 14100, 15000}) {
        SCOPED_TRACE(version);
        const std::string written = WrittenForAddons(floor_, version);
        // Little-endian from the tag on: 700, then the five points.
        ASSERT_GT(written.size(), 14u);
        // 18 bytes are compared: 2 of tag, 4 of count, both coordinates of the first point and the
        // x of the second.
        EXPECT_EQ(HexDump(Little16(700) + Little32(5) + LittleFloat(0.0f) + LittleFloat(0.0f) + LittleFloat(120.0f)),
                  HexDump(written.substr(0, 18)));
        // A custom profile follows its marker as an exchange object record.
        EXPECT_NE(std::string::npos, written.find(Little32(kCustomTrimProfile) + Little16(300)));

        // From the second version on, this replaces the set installed in the pass before, so a
        // pointer to a read set is good for one pass only.
        ASSERT_TRUE(ReadIntoFloor(second, written.substr(2), version));
        RoomSet* read = second->Rooms;
        ASSERT_NE(nullptr, read);
        EXPECT_EQ(second, read->layer);
        EXPECT_EQ(HexDump(written), HexDump(WrittenForAddons(second, version)));

        // The framing blocks come with 14100 and the mapping pairs with 15000; before, they read 0.
        const RoomSet* kept = floor_->Rooms;
        EXPECT_EQ(version >= 14100 ? kept->regions[0].floorFraming.flags : 0, read->regions[0].floorFraming.flags);
        EXPECT_EQ(version >= 15000 ? kept->regions[0].roofMappings[3].mappingB : 0, read->regions[0].roofMappings[3].mappingB);
        EXPECT_EQ(version >= 15000 ? kept->wallSides[0].finishes.face2Trim->trimMappings[4].mappingB : 0,
                  read->wallSides[0].finishes.face2Trim->trimMappings[4].mappingB);
        const PlanObject* profile = read->wallSides[0].finishes.face1Trim->profile1;
        ASSERT_NE(nullptr, profile);
        EXPECT_EQ(3, profile->PointCount);
        EXPECT_EQ(nullptr, profile->Layer) << "a profile belongs to its trim";
        // The profile arrives as an object record, but it must not end up in the floor's object
        // list.
        EXPECT_EQ(nullptr, second->FirstObject);
        // What is not stored is measured again once installed.
        EXPECT_STREQ("Kitchen", read->rooms[0].name);
        EXPECT_FLOAT_EQ(20.0f, read->rooms[0].area);
        EXPECT_EQ(0, read->rooms[0].parent);
    }
}

TEST_F(ExchangeRoomSetTest, PaletteReferencesTravelAsTheyAre) {
    floor_->Rooms = SampleWithoutProfiles();
    ASSERT_NE(nullptr, floor_->Rooms);
    floor_->Rooms->rooms[0].floorFinish.material = -1005;
    floor_->Rooms->wallSides[0].finishes.face1Trim->trimMaterials[2] = -1006;
    std::string written;
    {
        // Even should a template be written around it, add-ons read the design's palettes.
        ModeScope resolve(&g_Modes.ResolvePalettes);
        written = WrittenForAddons(floor_, 15000);
    }
    Layer* second = floor_->Next;
    ASSERT_TRUE(ReadIntoFloor(second, written.substr(2), 15000));
    EXPECT_EQ(-1005, second->Rooms->rooms[0].floorFinish.material);
    EXPECT_EQ(-1006, second->Rooms->wallSides[0].finishes.face1Trim->trimMaterials[2]);
}

TEST_F(ExchangeRoomSetTest, AProfileAnAddonWillNotGetIsStoredAsNone) {
    // Written for the add-on that takes only the selection, an unselected profile stays home.
    floor_->Rooms = MakeSampleRoomSet(floor_, false);
    ASSERT_NE(nullptr, floor_->Rooms);
    // A global switch, set only around the write and cleared before the first assertion, so that a
    // failing check cannot leave it on for later tests.
    g_App.singleObjectExchange = 1;
    const std::string written = WrittenForAddons(floor_, 15000);
    g_App.singleObjectExchange = 0;
    EXPECT_EQ(std::string::npos, written.find(Little32(kCustomTrimProfile) + Little16(300)));
    Layer* second = floor_->Next;
    ASSERT_TRUE(ReadIntoFloor(second, written.substr(2), 15000));
    // The marker must be dropped along with the record. A custom marker left behind would make the
    // reader expect an object and refuse the set.
    EXPECT_EQ(0, second->Rooms->wallSides[0].finishes.face1Trim->profileFlag1);
    EXPECT_EQ(nullptr, second->Rooms->wallSides[0].finishes.face1Trim->profile1);
}

// The exchange reader has to read and check the entire record before it touches the floor. The
// same floor goes through every case, and its set must be the very same record afterwards.
TEST_F(ExchangeRoomSetTest, DamagedBlocksAreRefusedAndInstallNothing) {
    floor_->Rooms = MakeSampleRoomSet(floor_, false);
    ASSERT_NE(nullptr, floor_->Rooms);
    const std::string body = WrittenForAddons(floor_, 15000).substr(2);
    Layer* second = floor_->Next;
    second->Rooms = SampleWithoutProfiles();
    RoomSet* previous = second->Rooms;
    ASSERT_NE(nullptr, previous);

    std::string badIndex = body;
    // The section record starts with its point and its distance, here 4 and 60. The table has five
    // points, so 4 is the last valid index and 5 the first one outside.
    badIndex.replace(body.find(Little32(4) + LittleFloat(60.0f)), 4, Little32(5));  // the junction's point
    std::string badTag = body;
    // The object's tag stands right after the 4-byte marker, so 2 bytes are replaced at offset 4
    // and the length stays the same.
    badTag.replace(body.find(Little32(kCustomTrimProfile) + Little16(300)) + 4, 2, Little16(200));
    std::string hugeCount = body;
    // With the tag gone, the body opens with the point count.
    hugeCount.replace(0, 4, Little32(0x10000000));
    // The name is searched together with its length of 7, so this position is that of the length
    // field. Adding 6 cuts after two letters of the name.
    const size_t name = body.find(Little32(7) + "Kitchen");
    std::string longName = body;
    longName.replace(name, 4, Little32(0x7FFFFFF0));
    struct Case {
        const char* what;
        std::string body;
    } cases[] = {
        {"cut in the points", body.substr(0, 20)},
        {"cut in a trim", body.substr(0, body.find(Little32(kCustomTrimProfile)) + 2)},
        {"cut in the profile object", body.substr(0, body.find(Little32(kCustomTrimProfile)) + 30)},
        {"cut in the room", body.substr(0, name + 6)},
        {"cut before the last mapping pair", body.substr(0, body.size() - 1)},
        {"a point index outside the table", badIndex},
        {"a custom marker followed by another record", badTag},
        {"a count beyond the data", hugeCount},
        {"a name beyond the data", longName},
    };
    for (const Case& c : cases) {
        bool damaged = false;
        EXPECT_FALSE(ReadIntoFloor(second, c.body, 15000, &damaged)) << c.what;
        EXPECT_TRUE(damaged) << c.what;
        EXPECT_EQ(previous, second->Rooms) << c.what << ": the floor keeps its set";
    }
    // Every other cut is refused as well, with nothing left behind (the leak check sees it).
    for (size_t length = 0; length < body.size(); length += 7) {
        EXPECT_FALSE(ReadIntoFloor(second, body.substr(0, length), 15000)) << "cut at " << length;
    }
    EXPECT_EQ(previous, second->Rooms);
    // The data itself is complete here. Only the floor is lacking, and the call must refuse
    // without keeping anything it has read.
    EXPECT_FALSE(ReadIntoFloor(nullptr, body, 15000)) << "no floor to read into";
}

} // namespace
