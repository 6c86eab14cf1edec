/*
 * Builds objects by hand on the first floor, writes that layer as bytes in memory, and reads the
 * bytes back onto the second floor, so a written object and its copy can be compared side by side.
 * Some checks look at the bytes themselves, others at the live object after writing, because
 * writing can change it. The stream's version and modes, the two floors and the counter for custom
 * texture ids are shared state. A loop over cases therefore has to empty both floors before its
 * next round, or objects of one case would turn up in the next.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/records/cabinet_record.h"
#include "core/records/layers.h"
#include "core/records/meshes.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/texture_names.h"
#include "io/byte_stream.h"
#include "io/cabinet_records.h"
#include "io/kind_extras.h"
#include "io/object_records.h"
#include "io/object_tree.h"
#include "io/part_blocks.h"
#include "io/stream_modes.h"
#include "record_fixture.h"

namespace {

class KindExtrasTest : public RecordTest {
protected:
    // The two points are stored as given, without a check that they belong to `wall`, so a test
    // can pass a point of another object on purpose. Windows and accessories use the same kind of
    // record, which is why the kind can be chosen.
    PlanObject* AddDoor(PlanObject* wall, PathPoint* start, PathPoint* end, int16_t style,
                        int16_t kind = ObjectKind::Door) {
        PlanObject* door = AddFilledMember(wall, kind, 2);
        OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
        door->KindData = record;
        record->style = style;
        record->segmentStart = start;
        record->segmentEnd = end;
        return door;
    }

    // Reads the single object of `bytes` onto the second floor.
    PlanObject* ReadOne(const std::string& bytes, int32_t version) {
        // Starts as true so that a read which never sets the flag fails the check below.
        bool damaged = true;
        EXPECT_EQ(1, ReadRecords(bytes, version, second_, &damaged));
        EXPECT_FALSE(damaged);
        // The second floor has to be empty before the call; otherwise this may be an object left
        // by an earlier read.
        return second_->FirstObject;
    }
};

// Counts overlapping matches too, because each search resumes one byte after the last hit: "aa" is
// found twice in "aaa".
size_t Count(const std::string& haystack, const std::string& needle) {
    size_t count = 0;
    for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) {
        count++;
    }
    return count;
}

// Doors refer to points of their wall by pointer in memory and by position, counted from 0, in the
// bytes. Door a runs from the wall's second to its third point and is stored as 1 and 2; door b
// starts at a point of an unrelated line and is stored as 0 and 2.
TEST_F(KindExtrasTest, WallMembersTravelWithPointPositions) {
    PlanObject* wall = AddFilledObject(first_, ObjectKind::Wall, 3);
    wall->Params[0] = 96;
    wall->Params[1] = 8;
    PathPoint* second = wall->FirstPoint->Next;
    PathPoint* third = second->Next;
    // The line is given no layer, so emptying the floors does not reach it and the test frees it
    // itself at the end.
    PlanObject* foreign = AddFilledObject(nullptr, ObjectKind::Line, 1);
    PlanObject* a = AddDoor(wall, second, third, 500);
    PlanObject* b = AddDoor(wall, foreign->FirstPoint, third, 500);
    std::string bytes = WriteLayer(first_, 11500);

    // Looks at the original doors after the write. Door a has its pointer back, while door b has
    // changed for good: its start now lies on the wall, since position 0 is all that was kept of
    // the foreign point.
    EXPECT_EQ(second, OpeningRecordOf(a)->segmentStart) << "references come back after writing";
    EXPECT_EQ(wall->FirstPoint, OpeningRecordOf(b)->segmentStart) << "a foreign reference comes back as the first point";
    // Each opening record starts with its owner kind and style, then the two positions.
    std::string start = BigEndian16(0) + BigEndian16(500);
    EXPECT_NE(std::string::npos, bytes.find(start + BigEndian32(1) + BigEndian32(2)));
    EXPECT_NE(std::string::npos, bytes.find(start + BigEndian32(0) + BigEndian32(2)))
        << "a point that is not the wall's is stored as position 0";
    EXPECT_EQ(2u, Count(bytes, BigEndian16(201) + BigEndian16(ObjectKind::Door)));
    EXPECT_NE(std::string::npos, bytes.find(BigEndian32(2) + BigEndian16(201))) << "the member count comes first";

    PlanObject* read = ReadOne(bytes, 11500);
    ASSERT_EQ(2, CountList(read->FirstChild));
    // The positions turn into pointers to the points of the wall that was read, so a copy never
    // refers to the original wall.
    EXPECT_EQ(read->FirstPoint->Next, OpeningRecordOf(read->FirstChild)->segmentStart);
    EXPECT_EQ(read->FirstPoint, OpeningRecordOf(read->FirstChild->Next)->segmentStart);
    FreePlanObject(foreign);
}

// An accessory of style 700 gets its part lists only in the later of the two versions tried, while
// the custom door and window styles store theirs even at 11200 and 10800.
TEST_F(KindExtrasTest, OpeningPartListsAreStoredByStyleAndVersion) {
    struct Case {
        int16_t kind;
        int16_t style;
        int32_t version;
        bool lists;
    } cases[] = {
        {ObjectKind::Accessory, 700, 11200, false},
        {ObjectKind::Accessory, 700, 11400, true},
        {ObjectKind::Door, kCustomDoorStyle, 11200, true},
        {ObjectKind::Window, kCustomWindowStyle, 10800, true},
    };
    for (const Case& c : cases) {
        PlanObject* wall = AddFilledObject(first_, ObjectKind::Wall, 2);
        AddDoor(wall, wall->FirstPoint, wall->FirstPoint->Next, c.style, c.kind);
        std::string bytes = WriteLayer(first_, c.version);
        EmptyLayer(first_);
        // AddDoor attaches no parts, so a stored list is empty and its two tags stand directly
        // next to each other. With parts in the list this search would find nothing.
        bool hasLists = bytes.find(BigEndian16(212) + BigEndian16(213)) != std::string::npos;
        EXPECT_EQ(c.lists, hasLists) << c.style << " at " << c.version;
        // The reader has to decide by the same style and version whether lists follow. If it
        // decided otherwise than the writer, it would take the wrong bytes for them and lose its
        // place.
        EXPECT_EQ(1, ReadRecords(bytes, c.version, second_)) << c.style << " at " << c.version;
        EmptyLayer(second_);
    }
}

// Two library parts in one slot come back one level deeper: the slot holds a single
// ComponentGeometry object and the two parts are its children.
TEST_F(KindExtrasTest, LibraryPartsOfAnOpeningShareOneContainer) {
    PlanObject* wall = AddFilledObject(first_, ObjectKind::Wall, 2);
    PlanObject* door = AddDoor(wall, wall->FirstPoint, wall->FirstPoint->Next, kCustomDoorStyle);
    OpeningRecord* record = OpeningRecordOf(door);
    record->customParts[4] = MakePart(ObjectKind::LibraryObject);
    record->customParts[4]->Next = MakePart(ObjectKind::LibraryObject);
    // The chain is built by hand, so the backward link has to be set as well as the forward one.
    record->customParts[4]->Next->Prev = record->customParts[4];
    std::string bytes = WriteLayer(first_, 11500);
    PlanObject* read = ReadOne(bytes, 11500);
    OpeningRecord* readRecord = OpeningRecordOf(read->FirstChild);
    PlanObject* container = readRecord->customParts[4];
    ASSERT_NE(nullptr, container);
    EXPECT_EQ(ObjectKind::ComponentGeometry, container->Kind);
    // The container must stand alone in the slot; a second entry here would mean that the parts
    // were not gathered under it.
    EXPECT_EQ(nullptr, container->Next);
    EXPECT_EQ(2, CountList(container->FirstChild));
    EXPECT_EQ(container, container->FirstChild->Parent);
}

// The alignment has three forms: the style bits of the edit window, a stored number and the
// alignment of the text object. Right alignment shows the difference best: ES_RIGHT is stored as
// -1 and read back as 2.
TEST_F(KindExtrasTest, TextWindowsComeBackAsMultiLineTexts) {
    struct Case {
        DWORD style;
        int16_t stored;
        int32_t alignment;
    } cases[] = {
        {ES_CENTER, 1, 1},
        {ES_RIGHT, -1, 2},
        {ES_LEFT, 0, 0},
    };
    for (const Case& c : cases) {
        // A popup window can be created without a parent, so the test needs no window of its own
        // to hold the edit control.
        HWND window = CreateWindowA("EDIT", "Note", WS_POPUP | ES_MULTILINE | c.style, 0, 0, 100, 40, nullptr,
                                    nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, window);
        PlanObject* obj = AddFilledObject(first_, ObjectKind::EmbeddedWindow, 4);
        obj->KindData = window;
        std::string bytes = WriteLayer(first_, 11500);
        // This has to come after WriteLayer, because the text and the alignment are taken from the
        // living window.
        EmptyLayer(first_);  // destroys the window
        // The stored length of 5 counts the four letters and the closing NUL. The explicit size in
        // the string constructor keeps that NUL, which a plain literal would lose.
        EXPECT_NE(std::string::npos, bytes.find(BigEndian32(5) + std::string("Note\0", 5) + BigEndian32(0) +
                                                BigEndian16(c.stored)));
        PlanObject* read = ReadOne(bytes, 11500);
        EXPECT_EQ(ObjectKind::MultiLineText, read->Kind);
        EXPECT_EQ(c.alignment, read->IntParams[0]);
        EXPECT_EQ(0.0f, read->Params[0]);
        EXPECT_STREQ("Note", static_cast<const char*>(read->KindData));
        EmptyLayer(second_);
    }
}

// A text object written without a text reads back as "(empty)" and gets a font record of its own.
// The default font is given a known face first, so that the check can tell where the record's face
// comes from.
TEST_F(KindExtrasTest, TextsWithoutTextShowEmpty) {
    g_App.defaultTextFont.lfHeight = -12;
    strcpy(g_App.defaultTextFont.lfFaceName, "Tahoma");
    AddFilledObject(first_, ObjectKind::RotatedText, 2);
    PlanObject* read = ReadOne(WriteLayer(first_, 11500), 11500);
    EXPECT_STREQ("(empty)", static_cast<const char*>(read->KindData));
    ASSERT_NE(nullptr, read->FontRecord);
    EXPECT_STREQ("Tahoma", read->FontRecord->lfFaceName);
}

// The part claims 3 vertices and has 9 position floats (3 x 3) and 6 texture floats (3 x 2), but
// the test sets no further array. The writer then stores a vertex count of 0 in place of 3, and
// the material still follows it.
TEST_F(KindExtrasTest, MeshPartsWithoutAnArrayStoreNoVertices) {
    PlanObject* group = AddFilledObject(first_, ObjectKind::Group, 0);
    group->Subkind = kSubkindImportedMesh;
    MeshHead* head = AllocRecordOf<MeshHead>("MeshHead");
    group->KindData = head;
    MeshPart* part = AllocRecordOf<MeshPart>("MeshPart");
    head->FirstPart = part;
    part->VertexCount = 3;
    part->Vertices = static_cast<float*>(AllocRecord(9 * sizeof(float), "MeshPart.Vertices"));
    part->TexCoords = static_cast<float*>(AllocRecord(6 * sizeof(float), "MeshPart.TexCoords"));
    part->Material = 42;
    std::string bytes = WriteLayer(first_, 11500);
    EXPECT_NE(std::string::npos, bytes.find(BigEndian16(650) + BigEndian32(0) + BigEndian32(42)));
    PlanObject* read = ReadOne(bytes, 11500);
    MeshHead* readHead = static_cast<MeshHead*>(read->KindData);
    ASSERT_NE(nullptr, readHead->FirstPart);
    EXPECT_EQ(0, readHead->FirstPart->VertexCount);
    // A count of 0 must leave the pointer null, not an empty allocation.
    EXPECT_EQ(nullptr, readHead->FirstPart->Vertices);
    EXPECT_EQ(42, readHead->FirstPart->Material);
}

// The part of a stored path behind a CustomPlants folder, in upper or lower case, is joined to the
// library's own folder, and a plain relative name is joined whole.
// `\\server\share\customplants\Fern.bmp` thus keeps only `Fern.bmp`. A path that is empty, climbs
// with `..`, or is absolute without such a folder gives no path at all.
// `D:\CustomPlants\..\secret.bmp` is refused although it names the folder, because the rest still
// climbs out of it.
TEST_F(KindExtrasTest, CustomPlantNamesStayInTheCustomPlantsFolder) {
    struct Case {
        const char* stored;
        const char* path;  // null: refused
    } cases[] = {
        {"Rose.bmp", "C:\\Library\\Textures\\CustomPlants\\Rose.bmp"},
        {"D:\\Old\\Content\\CustomPlants\\Tulip.bmp", "C:\\Library\\Textures\\CustomPlants\\Tulip.bmp"},
        {"\\\\server\\share\\customplants\\Fern.bmp", "C:\\Library\\Textures\\CustomPlants\\Fern.bmp"},
        {"Shrubs\\Box.bmp", "C:\\Library\\Textures\\CustomPlants\\Shrubs\\Box.bmp"},
        {"..\\..\\Windows\\win.ini", nullptr},
        {"Shrubs\\..\\..\\secret.bmp", nullptr},
        {"C:\\Windows\\win.ini", nullptr},
        {"D:\\CustomPlants\\..\\secret.bmp", nullptr},
        {"\\\\server\\share\\plant.bmp", nullptr},
        {"/etc/passwd", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        PlanObject* plant = AddFilledObject(first_, ObjectKind::Plant, 2);
        plant->Subkind = kSubkindCustomPlant;
        plant->KindData = CopyText(c.stored, "CustomPlant.Path");
        std::string bytes = WriteLayer(first_, 11500);
        EmptyLayer(first_);
        // Taken just before the read, because reading a custom plant hands out this id and moves
        // the counter on by one. The checks below expect that for a refused name as well.
        int32_t nextId = nextCustomTextureId;
        PlanObject* read = ReadOne(bytes, 11500);
        ASSERT_NE(nullptr, read) << c.stored;
        if (c.path) {
            EXPECT_STREQ(c.path, static_cast<const char*>(read->KindData)) << c.stored;
        } else {
            EXPECT_EQ(nullptr, read->KindData) << c.stored;
        }
        EXPECT_EQ(nextId, read->Material3) << "every custom plant gets a texture of its own: " << c.stored;
        EXPECT_EQ(nextId, read->FirstPoint->Material);
        EXPECT_EQ(nextId + 1, nextCustomTextureId);
        EmptyLayer(second_);
    }

    // A name longer than 511 bytes is left out, and the stream stays in step; a long folder in
    // front of a short name costs nothing.
    PlanObject* plant = AddFilledObject(first_, ObjectKind::Plant, 2);
    plant->Subkind = kSubkindCustomPlant;
    plant->KindData = CopyText(std::string(600, 'a').c_str(), "CustomPlant.Path");
    // The line behind the plant makes a lost position visible: two objects come back only if all
    // 600 bytes of the name were passed over.
    AddFilledObject(first_, ObjectKind::Line, 2);
    bool damaged = true;
    EXPECT_EQ(2, ReadRecords(WriteLayer(first_, 11500), 11500, second_, &damaged));
    EXPECT_FALSE(damaged);
    EXPECT_EQ(nullptr, second_->FirstObject->KindData);
    // Both floors are emptied because the next check looks at the first object of the second floor
    // again.
    EmptyLayer(first_);
    EmptyLayer(second_);
    plant = AddFilledObject(first_, ObjectKind::Plant, 2);
    plant->Subkind = kSubkindCustomPlant;
    // The whole path has 624 bytes, well over the limit, but only the 7 bytes of `Ivy.bmp` remain
    // once the folder is cut off. The limit must therefore be applied after the cut.
    std::string longFolder = "D:\\" + std::string(600, 'f') + "\\CustomPlants\\Ivy.bmp";
    plant->KindData = CopyText(longFolder.c_str(), "CustomPlant.Path");
    ReadRecords(WriteLayer(first_, 11500), 11500, second_);
    EXPECT_STREQ("C:\\Library\\Textures\\CustomPlants\\Ivy.bmp", static_cast<const char*>(second_->FirstObject->KindData));
}

// Drive paths and bare names are kept letter for letter. Network paths, with either kind of slash,
// and paths that climb with `..` are dropped, and the picture is read without a path.
TEST_F(KindExtrasTest, PicturePathsNeverReachOtherMachines) {
    struct Case {
        const char* stored;
        bool kept;
    } cases[] = {
        {"C:\\Photos\\House.jpg", true},
        {"House.jpg", true},
        {"\\\\server\\share\\House.jpg", false},
        {"//server/share/House.jpg", false},
        {"C:\\Photos\\..\\..\\Windows\\House.jpg", false},
        {"", false},
    };
    for (const Case& c : cases) {
        PlanObject* picture = AddFilledObject(first_, ObjectKind::VistaluxImage, 2);
        // The empty case attaches no record at all, so it covers a picture that has no path, not
        // one with an empty text.
        picture->OwnedRecord = c.stored[0] ? CopyText(c.stored, "Picture.Path") : nullptr;
        // 17 is a marker: a kept path replaces it with an id of 20000 or more, a dropped path must
        // leave it alone.
        picture->Material2 = 17;
        std::string bytes = WriteLayer(first_, 11500);
        EmptyLayer(first_);
        PlanObject* read = ReadOne(bytes, 11500);
        if (c.kept) {
            EXPECT_STREQ(c.stored, static_cast<const char*>(read->OwnedRecord));
            EXPECT_GE(read->Material2, 20000);
        } else {
            EXPECT_EQ(nullptr, read->OwnedRecord) << c.stored;
            EXPECT_EQ(17, read->Material2) << "a picture without a path changes nothing: " << c.stored;
        }
        EmptyLayer(second_);
    }
}

TEST_F(KindExtrasTest, CabinetRecordFieldsFollowTheVersion) {
    // Measures the record for one version. The version is set after BeginCapture so that it is the
    // one in force while writing, and no record is passed, so the size can depend on the version
    // alone.
    auto recordSize = [&](int32_t version) {
        BeginCapture();
        g_Stream.WriteVersion = version;
        WriteCabinetRecord(nullptr, nullptr);
        return TakeWritten().size();
    };
    EXPECT_EQ(0u, recordSize(11200));
    size_t at11410 = recordSize(11410);
    EXPECT_EQ(at11410 + 20, recordSize(11420)) << "five bar-top values from 11420";
    // Both additions count from 11500 on: 5 values and 18 ids of 4 bytes each give 20 + 72 = 92
    // bytes more than at 11410.
    EXPECT_EQ(at11410 + 20 + 72, recordSize(11500)) << "eighteen surface ids from 11500";

    PlanObject* island = AddFilledObject(first_, ObjectKind::IslandCabinet, 4);
    CabinetRecord* record = AllocRecordOf<CabinetRecord>("CabinetRecord");
    island->OwnedRecord = record;
    record->cabLength = 36;
    // This field and the surface below are set but have no place in version 11410, so they must
    // read back as zero, while cabLength survives.
    record->barOver = 10;
    record->partSurfaces[0].primary = 5;
    PlanObject* read = ReadOne(WriteLayer(first_, 11410), 11410);
    CabinetRecord* readRecord = static_cast<CabinetRecord*>(read->OwnedRecord);
    ASSERT_NE(nullptr, readRecord);
    EXPECT_EQ(36.0f, readRecord->cabLength);
    EXPECT_EQ(0.0f, readRecord->barOver);
    EXPECT_EQ(0, readRecord->partSurfaces[0].primary);
}

// The object has no parts and the second call is given no object; both calls together may add only
// the two tags, four bytes in all. On reading, the empty list becomes a null pointer.
TEST_F(KindExtrasTest, EmptyPartListsAreJustTheirTags) {
    PlanObject* library = AddFilledObject(first_, ObjectKind::LibraryObject, 2);
    BeginCapture();
    WriteComponentPartsBlock(library);
    WriteGeneratedPartsBlock(nullptr);
    EXPECT_EQ(BigEndian16(217) + BigEndian16(218), TakeWritten());
    PlanObject* read = ReadOne(WriteLayer(first_, 11500), 11500);
    EXPECT_EQ(nullptr, read->ComponentParts);
}

// Only the symbol is selected, yet its generated part has to travel with it. The writer selects
// the part for the moment of writing and must take that back, or the user's selection would change
// by copying.
TEST_F(KindExtrasTest, ClipboardCopiesPartsThatAreNotSelected) {
    PlanObject* symbol = AddFilledObject(first_, 88, 2);
    symbol->Subkind = kSubkindAttachedComponent;
    PlanObject* part = MakePart(ObjectKind::SolidPart);
    symbol->GeneratedParts = part;
    MakeSelectable(symbol);
    MakeSelectable(part);
    SetObjectSelected(symbol, kSelectObjects, 0);
    ASSERT_FALSE(IsObjectSelected(part));
    {
        ModeScope clipboard(&g_Stream.ClipboardMode);
        g_Stream.ClipboardPosition = 0;
        g_Stream.WriteVersion = 11500;
        WriteObjectTree(symbol);
    }
    EXPECT_FALSE(IsObjectSelected(part)) << "the part is selected only while it is written";

    ModeScope paste(&g_Stream.ClipboardMode);
    // Reading starts where writing started, at position 0; without the reset it would begin behind
    // the copied data.
    g_Stream.ClipboardPosition = 0;
    g_Stream.ReadVersion = 11500;
    // The tag has to be taken off the stream first, since ReadPlanObject begins with what follows
    // it.
    ASSERT_EQ(kObjectTag, ReadInt16Value());
    PlanObject* pasted = ReadPlanObject(second_, true);
    ASSERT_NE(nullptr, pasted);
    EXPECT_EQ(1, CountList(pasted->GeneratedParts));
    EXPECT_NE(symbol->Serial, 0u);
}

// With the mode on, negative palette references are replaced in the object itself, not only in the
// bytes, which is why the checks look at `obj` after writing. The colour starts as 1, 2, 3 so that
// the change to white can be seen.
TEST_F(KindExtrasTest, ResolvedPalettesAreWrittenAsWhatTheyStandFor) {
    PlanObject* obj = AddFilledObject(first_, ObjectKind::Polygon, 2);
    obj->Material2 = -1003;
    obj->Colour2 = {1, 2, 3};
    obj->FirstPoint->Material = -1010;
    {
        ModeScope resolve(&g_Modes.ResolvePalettes);
        WriteLayer(first_, 11500);
    }
    // A palette entry that cannot be found stands for no texture, white, at full scale.
    EXPECT_EQ(0, obj->Material2);
    EXPECT_EQ(0xFFFF, obj->Colour2.Red);
    EXPECT_EQ(100, obj->TextureScales[0][0]);
    EXPECT_EQ(0, obj->FirstPoint->Material);
    EXPECT_EQ(13, obj->Material4) << "other materials are left as they are";
}

} // namespace
