// Duplicating objects with their kind records and members, and releasing kind records.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <vector>

#include "../member_fixture.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/records/cabinet_record.h"
#include "core/records/kind_records.h"
#include "core/records/layers.h"
#include "core/records/object_duplication.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"

namespace {

// Fixture for the tests below: it builds source objects with MemberTest's helpers and copies them
// through DuplicatePlanObject. Objects made by Outline without a list argument stand on the
// floor's list, and those made with nullptr stand on none.
class DuplicationTest : public MemberTest {
protected:
    // The base is set up before the design's settings are written to. ViewPlane then has the same
    // value in each test, so results that depend on it do not vary.
    void SetUp() override {
        MemberTest::SetUp();
        doc_.settings->ViewPlane = 2;
    }

    // A part object on no list that belongs to `owner`'s record.
    PlanObject* Part(PlanObject* owner, int16_t kind) {
        // Just Parent is set here; the owner's member list is left as it was. The part can
        // therefore be reached solely through the record field that the caller stores it in, and
        // is released through that field.
        PlanObject* part = Outline(nullptr, kind, true, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}});
        part->Parent = owner;
        return part;
    }

    // A wall of three points with a text, a door on its first segment (with a custom part and a
    // moulding) and a window on its second.
    PlanObject* WallWithOpenings() {
        // Segment 0 runs from point 0 to point 1 and segment 1 from point 1 to point 2. The third
        // number of each triple is what the tests read back as Y, so the last point is X 100, Y
        // 80.
        PlanObject* wall = Outline(ObjectKind::Wall, false, {{0, 0, 0}, {100, 0, 0}, {100, 0, 80}});
        wall->Text1 = CopyText("North wall", "ObjectText");
        // The 0 picks the wall segment and the 30 becomes the record's offset; ExpectWholeWall
        // reads both back from the copy.
        PlanObject* door = Attach(wall, ObjectKind::Door, 0, 30, 36);
        OpeningRecord* record = RecordOf(door);
        record->style = 512;
        // Slot 2 is filled and the slots before it are not, so a copy has to keep the part at the
        // same index.
        record->customParts[2] = Part(door, 128);
        record->sideAMoulding = Part(door, 61);
        record->sideAOwnMoulding = 1;
        Attach(wall, ObjectKind::Window, 1, 40, 24);
        return wall;
    }

    // Short form for a copy with no parent, sibling or offset asked for. The caller owns a
    // non-null result and frees it.
    static PlanObject* Copy(PlanObject* source, int16_t command = kDuplicateCommand) {
        return DuplicatePlanObject(source, nullptr, nullptr, nullptr, 0, command);
    }
};

// Checks that a wall made like WallWithOpenings stands on its own.
void ExpectWholeWall(PlanObject* copy) {
    ASSERT_EQ(3, copy->PointCount);
    EXPECT_STREQ("North wall", copy->Text1);
    // The door was attached first, so it comes before the window, and nothing may follow the
    // window.
    PlanObject* door = copy->FirstChild;
    ASSERT_NE(nullptr, door);
    ASSERT_NE(nullptr, door->Next);
    EXPECT_EQ(nullptr, door->Next->Next);
    const OpeningRecord* doorRecord = OpeningRecordOf(door);
    const OpeningRecord* windowRecord = OpeningRecordOf(door->Next);
    ASSERT_NE(nullptr, doorRecord);
    ASSERT_NE(nullptr, windowRecord);
    // These compare addresses, not coordinates. The record has to point at the points of the wall
    // that it belongs to; one that still held the other wall's points would dangle as soon as that
    // wall was freed.
    EXPECT_EQ(MemberTest::PointAt(copy, 0), doorRecord->segmentStart);
    EXPECT_EQ(MemberTest::PointAt(copy, 1), doorRecord->segmentEnd);
    EXPECT_EQ(MemberTest::PointAt(copy, 1), windowRecord->segmentStart);
    EXPECT_EQ(MemberTest::PointAt(copy, 2), windowRecord->segmentEnd);
    EXPECT_FLOAT_EQ(30.0f, doorRecord->offset);
    EXPECT_EQ(512, doorRecord->style);
    // The record's parts point at the door copy but are not its members.
    ASSERT_NE(nullptr, doorRecord->customParts[2]);
    EXPECT_EQ(128, doorRecord->customParts[2]->Kind);
    EXPECT_EQ(door, doorRecord->customParts[2]->Parent);
    ASSERT_NE(nullptr, doorRecord->sideAMoulding);
    EXPECT_EQ(door, doorRecord->sideAMoulding->Parent);
    EXPECT_EQ(nullptr, door->FirstChild);
}

// Copies a wall with its openings, frees one of the two and checks the other in full. It does so
// in both orders, because a shared block would harm whichever wall is left.
TEST_F(DuplicationTest, ADuplicatedWallWithDoorsOutlivesItsSourceAndTheSourceOutlivesIt) {
    // Each round frees both of its walls. The second round thus starts on an empty floor, which
    // the check of FirstObject below relies on.
    for (bool freeSourceFirst : {true, false}) {
        SCOPED_TRACE(freeSourceFirst ? "source freed" : "copy freed");
        PlanObject* wall = WallWithOpenings();
        const float offset[2] = {10, 20};
        // With neither parent nor sibling given and 1 as the fifth argument, the copy is expected
        // directly behind its source on the same list.
        PlanObject* copy = DuplicatePlanObject(wall, nullptr, nullptr, offset, 1, kDuplicateCommand);
        ASSERT_NE(nullptr, copy);
        EXPECT_EQ(copy, wall->Next);
        // The object and its points get serials of their own instead of taking over the source's.
        EXPECT_NE(wall->Serial, copy->Serial);
        EXPECT_NE(wall->FirstPoint->Serial, copy->FirstPoint->Serial);
        // The offset is added to each point: X 0, 100, 100 plus 10 gives 10, 110, 110, and the
        // last point's Y 80 plus 20 gives 100.
        EXPECT_EQ((std::vector<float>{10, 110, 110}), Xs(copy));
        EXPECT_FLOAT_EQ(100.0f, PointAt(copy, 2)->Y);
        EXPECT_NE(wall->Text1, copy->Text1);
        // Parts held by a record must be copied too. With one part shared by two records, freeing
        // the first wall would leave the other with a dead pointer.
        EXPECT_NE(RecordOf(wall->FirstChild)->customParts[2], RecordOf(copy->FirstChild)->customParts[2]);
        EXPECT_EQ("", CheckLayerLinks(Floor(0)));

        FreePlanObject(freeSourceFirst ? wall : copy);
        PlanObject* survivor = freeSourceFirst ? copy : wall;
        EXPECT_EQ(survivor, Floor(0)->FirstObject);
        EXPECT_EQ("", CheckLayerLinks(Floor(0)));
        // This runs after the other wall is gone, so a text, point or part still shared with it
        // would be read from released memory.
        ExpectWholeWall(survivor);
        FreePlanObject(survivor);
    }
}

// Copies the door itself rather than its wall, so there is no copied segment for the new record to
// stand on.
TEST_F(DuplicationTest, ADoorCopiedWithoutItsHostKeepsOnlyItsKindAndStyle) {
    PlanObject* wall = WallWithOpenings();
    PlanObject* copy = Copy(wall->FirstChild);
    ASSERT_NE(nullptr, copy);
    const OpeningRecord* record = OpeningRecordOf(copy);
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(ObjectKind::Door, record->ownerKind);
    EXPECT_EQ(512, record->style);
    // The source's segment ends are points of the wall. The lone copy takes none of them, its
    // offset goes from 30 back to 0, and the custom part is dropped as well.
    EXPECT_EQ(nullptr, record->segmentStart);
    EXPECT_FLOAT_EQ(0.0f, record->offset);
    EXPECT_EQ(nullptr, record->customParts[2]);
    EXPECT_EQ(nullptr, copy->Parent);
    FreePlanObject(copy);
}

TEST_F(DuplicationTest, ObjectsInsideAProtectedGroupAreCopiedOnlyWhenAllowed) {
    PlanObject* group = Outline(ObjectKind::Group, false, {});
    // The code 7 protects the group. The polygon gets no code of its own here and is still
    // refused, so its parent has to be looked at too.
    group->GroupCode = 7;
    PlanObject* shape = Member(group, ObjectKind::Polygon, true, {{0, 0, 0}, {5, 0, 0}, {5, 0, 5}});
    EXPECT_EQ(nullptr, Copy(group));
    EXPECT_EQ(nullptr, Copy(shape));
    g_App.allowProtectedGroupCopy = 1;
    PlanObject* groupCopy = Copy(group);
    ASSERT_NE(nullptr, groupCopy);
    EXPECT_EQ(1, CountList(groupCopy->FirstChild));
    // The protection is not passed on: the code 7 of the source becomes 0 in the copy.
    EXPECT_EQ(0, groupCopy->GroupCode);
    FreePlanObject(groupCopy);
}

TEST_F(DuplicationTest, CopiesAreLinkedWhereTheCallerAsks) {
    PlanObject* group = Outline(ObjectKind::Group, false, {});
    PlanObject* first = Member(group, ObjectKind::Polygon, true, {{0, 0, 0}});
    PlanObject* second = Member(group, ObjectKind::Polygon, true, {{1, 0, 1}});
    PlanObject* loose = Outline(ObjectKind::Polyline, false, {{2, 0, 2}});
    // After a sibling: between it and the next one, in the sibling's parent.
    PlanObject* afterFirst = DuplicatePlanObject(loose, nullptr, first, nullptr, 0, kDuplicateCommand);
    // As a parent's first member: before the members it has.
    PlanObject* head = DuplicatePlanObject(loose, group, nullptr, nullptr, 0, kDuplicateCommand);
    ASSERT_NE(nullptr, afterFirst);
    ASSERT_NE(nullptr, head);
    EXPECT_EQ(head, group->FirstChild);
    EXPECT_EQ(first, head->Next);
    EXPECT_EQ(afterFirst, first->Next);
    EXPECT_EQ(second, afterFirst->Next);
    // The two insertions give the order head, first, afterFirst, second. All four are members of
    // the group now, so the copies are not freed one by one.
    EXPECT_EQ(4, CountList(group->FirstChild));
    EXPECT_EQ("", CheckLayerLinks(Floor(0)));
}

// A group's stored bounds reach over its members, so the copy's are taken once they are copied:
// hit tests look at the stored bounds first.
TEST_F(DuplicationTest, ACopiedGroupsBoundsCoverItsCopiedMembers) {
    PlanObject* group = Outline(ObjectKind::Group, false, {});
    Member(group, ObjectKind::Polygon, true, {{10, 0, 20}, {30, 0, 20}, {30, 0, 50}});
    Member(group, ObjectKind::Polygon, true, {{60, 0, 5}, {70, 0, 5}, {70, 0, 15}});
    // The source needs up-to-date stored bounds before it is copied; otherwise bounds wrongly
    // carried over to the copy could not be told from fresh ones.
    UpdateObjectBoundsAll(group);
    const float offset[2] = {100.0f, 200.0f};
    PlanObject* copy = DuplicatePlanObject(group, nullptr, nullptr, offset, 0, kDuplicateCommand);
    ASSERT_NE(nullptr, copy);
    ASSERT_EQ(2, CountList(copy->FirstChild));
    // The bounds that duplication stored are saved first, because the update that follows
    // overwrites them with a fresh calculation. The two sets must agree.
    float stored[4];
    memcpy(stored, copy->Bounds2D, sizeof stored);
    UpdateObjectBoundsAll(copy);
    for (int i = 0; i < 4; i++) {
        EXPECT_FLOAT_EQ(copy->Bounds2D[i], stored[i]) << "bound " << i;
    }
    // The source's members reach from X 10 to 70 and Y 5 to 50, the copied ones from X 110 to 170
    // and Y 205 to 250. Bounds left over from the source would therefore differ.
    EXPECT_NE(group->Bounds2D[0], copy->Bounds2D[0]);
    FreePlanObject(copy);
}

TEST_F(DuplicationTest, FenceCopiesHaveNoMembersAndMirrorCopiesAreMirrored) {
    PlanObject* fence = Outline(ObjectKind::Fence, false, {{0, 0, 0}, {50, 0, 0}});
    Member(fence, ObjectKind::Polygon, true, {{1, 0, 1}});
    PlanObject* fenceCopy = Copy(fence, kFenceEdgingCopyCommand);
    ASSERT_NE(nullptr, fenceCopy);
    // The fence has one member, and this command leaves it behind. The points of the copy come out
    // selected.
    EXPECT_EQ(nullptr, fenceCopy->FirstChild);
    EXPECT_EQ(1, fenceCopy->FirstPoint->Selected);
    EXPECT_EQ(1, fenceCopy->FirstPoint->Next->Selected);
    FreePlanObject(fenceCopy);

    PlanObject* shape = Outline(ObjectKind::Polygon, true, {{10, 0, 5}, {30, 0, 5}, {30, 0, 25}});
    // A horizontal mirror maps X to twice the centre minus X: with the centre at 50, X 10 becomes
    // 90 and X 30 becomes 70. The points keep their order.
    g_App.mirrorCentre[0] = 50;
    g_App.mirrorCentre[1] = 0;
    PlanObject* mirrored = Copy(shape, kMirrorHorizontalCommand);
    ASSERT_NE(nullptr, mirrored);
    EXPECT_EQ((std::vector<float>{90, 70, 70}), Xs(mirrored));
    EXPECT_EQ(1, mirrored->FirstPoint->Selected);
    // Mirroring and selecting must touch the copy alone, so the source still has its old X values
    // and no selected first point.
    EXPECT_EQ((std::vector<float>{10, 30, 30}), Xs(shape));
    EXPECT_EQ(0, shape->FirstPoint->Selected);
    FreePlanObject(mirrored);

    PlanObject* flipped = Copy(shape, kMirrorVerticalCommand);
    ASSERT_NE(nullptr, flipped);
    // The vertical mirror uses the second centre value, 0, so the last point's Y 25 becomes -25.
    EXPECT_FLOAT_EQ(-25.0f, PointAt(flipped, 2)->Y);
    FreePlanObject(flipped);
}

TEST_F(DuplicationTest, EachImageCopyTakesACustomTextureIdOfItsOwn) {
    PlanObject* plant = Outline(ObjectKind::Plant, true, {{0, 0, 0}, {4, 0, 0}});
    // With this subkind the plant's KindData holds an image path, which has to be copied as text
    // and not as a bare pointer.
    plant->Subkind = kSubkindCustomPlant;
    plant->KindData = CopyText("C:\\Plants\\rose.bmp", "PlantImagePath");
    PlanObject* picture = Outline(ObjectKind::VistaluxImage, true, {{0, 0, 0}});
    picture->OwnedRecord = CopyText("C:\\Pictures\\view.bmp", "PicturePath");
    // The counter is global and may already have moved on, so the expected ids are counted from
    // its present value.
    const int32_t firstId = nextCustomTextureId;
    PlanObject* plantCopy = Copy(plant);
    PlanObject* secondCopy = Copy(plant);
    PlanObject* pictureCopy = Copy(picture);
    ASSERT_NE(nullptr, plantCopy);
    ASSERT_NE(nullptr, secondCopy);
    ASSERT_NE(nullptr, pictureCopy);
    EXPECT_STREQ("C:\\Plants\\rose.bmp", static_cast<const char*>(plantCopy->KindData));
    EXPECT_NE(plant->KindData, plantCopy->KindData);
    // A plant keeps its id in Material2 and a picture in Material4. The three copies take firstId,
    // firstId + 1 and firstId + 2, which leaves the counter at firstId + 3.
    EXPECT_EQ(firstId, plantCopy->Material2);
    EXPECT_EQ(firstId + 1, secondCopy->Material2);
    EXPECT_EQ(firstId + 2, pictureCopy->Material4);
    for (const PathPoint* p = plantCopy->FirstPoint; p; p = p->Next) {
        // The points of the plant copy carry materials too, and both fields must name the copy's
        // own id.
        EXPECT_EQ(firstId, p->Material);
        EXPECT_EQ(firstId, p->Material2);
    }
    EXPECT_STREQ("C:\\Pictures\\view.bmp", static_cast<const char*>(pictureCopy->OwnedRecord));
    EXPECT_EQ(firstId + 3, nextCustomTextureId);
    FreePlanObject(plantCopy);
    FreePlanObject(secondCopy);
    FreePlanObject(pictureCopy);
}

TEST_F(DuplicationTest, TextsFontsPicturesAndCabinetGroupBlocksAreCopiedDeep) {
    PlanObject* text = Outline(ObjectKind::RotatedText, false, {{0, 0, 0}});
    text->KindData = CopyText("Kitchen", "ObjectText");
    text->FontRecord = AllocRecordOf<LOGFONTA>("FontRecord");
    text->FontRecord->lfHeight = 14;
    text->IntParams[0] = 3;

    PlanObject* picture = Outline(ObjectKind::MetafilePicture, true, {{0, 0, 0}, {10, 0, 10}});
    PictureRecord* pictureRecord = AllocRecordOf<PictureRecord>("PictureRecord");
    // A null file name makes a metafile in memory. The rectangle gives it some content, and
    // CloseMetaFile ends the recording and returns the handle that the record then owns.
    HDC recorder = CreateMetaFileA(nullptr);
    ASSERT_NE(nullptr, recorder);
    Rectangle(recorder, 0, 0, 10, 10);
    pictureRecord->Metafile = CloseMetaFile(recorder);
    pictureRecord->Values[2] = 77;
    picture->KindData = pictureRecord;

    PlanObject* cabinets = Outline(ObjectKind::Group, false, {});
    cabinets->Subkind = kSubkindCabinetGroup;
    // The block is six floats long. Its first and last values are set, so a copy that stops short
    // shows up.
    float* block = static_cast<float*>(AllocRecord(6 * sizeof(float), "CabinetGroupBlock"));
    block[0] = 90.0f;
    block[5] = 2.5f;
    cabinets->KindData = block;

    PlanObject* textCopy = Copy(text);
    PlanObject* pictureCopy = Copy(picture);
    PlanObject* cabinetsCopy = Copy(cabinets);
    ASSERT_NE(nullptr, textCopy);
    ASSERT_NE(nullptr, pictureCopy);
    ASSERT_NE(nullptr, cabinetsCopy);

    EXPECT_STREQ("Kitchen", static_cast<const char*>(textCopy->KindData));
    EXPECT_NE(text->KindData, textCopy->KindData);
    ASSERT_NE(nullptr, textCopy->FontRecord);
    EXPECT_NE(text->FontRecord, textCopy->FontRecord);
    EXPECT_EQ(14, textCopy->FontRecord->lfHeight);
    EXPECT_EQ(3, textCopy->IntParams[0]);

    const PictureRecord* copied = static_cast<const PictureRecord*>(pictureCopy->KindData);
    ASSERT_NE(nullptr, copied);
    EXPECT_EQ(77, copied->Values[2]);
    EXPECT_NE(nullptr, copied->Metafile);
    // A metafile handle may be deleted once, so the copied record needs a metafile of its own; a
    // shared handle would be deleted with each of the two objects.
    EXPECT_NE(pictureRecord->Metafile, copied->Metafile);

    const float* blockCopy = static_cast<const float*>(cabinetsCopy->KindData);
    ASSERT_NE(nullptr, blockCopy);
    EXPECT_NE(block, blockCopy);
    EXPECT_FLOAT_EQ(90.0f, blockCopy[0]);
    EXPECT_FLOAT_EQ(2.5f, blockCopy[5]);

    FreePlanObject(textCopy);
    FreePlanObject(pictureCopy);
    FreePlanObject(cabinetsCopy);
}

TEST_F(DuplicationTest, CabinetCopiesGetTheirOwnRecordAndHardware) {
    PlanObject* cabinet = Outline(ObjectKind::IslandCabinet, true, {{0, 0, 0}, {24, 0, 0}, {24, 0, 24}});
    cabinet->Subkind = kSubkindCabinetGroup;
    CabinetRecord* record = AllocRecordOf<CabinetRecord>("CabinetRecord");
    record->cabLength = 24;
    record->outdoor = 1;
    record->barOver = 2;
    record->barHeight = 40;
    record->ctOverBack = 1.5f;
    record->partSurfaces[3].primary = 12;
    // The hardware is an object on no list that is held by the record. It gets a member of its
    // own, so copying just its top object would not be enough.
    PlanObject* pulls = Outline(nullptr, ObjectKind::LibraryObject, false, {});
    pulls->Subkind = kDoorHardwareCode;
    Member(pulls, ObjectKind::LibraryObject, false, {{1, 0, 1}});
    record->doorHardware = pulls;
    cabinet->OwnedRecord = record;

    PlanObject* copy = Copy(cabinet);
    ASSERT_NE(nullptr, copy);
    const CabinetRecord* copied = static_cast<const CabinetRecord*>(copy->OwnedRecord);
    ASSERT_NE(nullptr, copied);
    EXPECT_NE(record, copied);
    EXPECT_FLOAT_EQ(24.0f, copied->cabLength);
    EXPECT_EQ(12, copied->partSurfaces[3].primary);
    // Not all of the record is carried over: length and part surfaces are kept, while the outdoor
    // flag, both bar values and the counter overhang at the back go back to zero.
    EXPECT_EQ(0, copied->outdoor);
    EXPECT_FLOAT_EQ(0.0f, copied->barOver);
    EXPECT_FLOAT_EQ(0.0f, copied->barHeight);
    EXPECT_FLOAT_EQ(0.0f, copied->ctOverBack);
    ASSERT_NE(nullptr, copied->doorHardware);
    EXPECT_NE(pulls, copied->doorHardware);
    EXPECT_EQ(kDoorHardwareCode, copied->doorHardware->Subkind);
    EXPECT_EQ(1, CountList(copied->doorHardware->FirstChild));
    // The hardware stays in the record and must not turn up among the copy's members as well.
    EXPECT_EQ(nullptr, copy->FirstChild);
    FreePlanObject(copy);
}

TEST_F(DuplicationTest, SkylightCopiesOwnTheirRecordAndParts) {
    PlanObject* roof = Outline(ObjectKind::Roof, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}});
    PlanObject* skylight = AddSkylight(roof, 50, 50);
    RoofOpeningRecord* record = SkylightRecordOf(skylight);
    record->FlippedHorizontally = 1;
    record->Frame[3] = 90;
    PlanObject* a = Part(skylight, 61);
    PlanObject* b = Part(skylight, 61);
    // Part sets no list links, so the two parts are chained by hand in both directions before the
    // record takes the first of them.
    a->Next = b;
    b->Prev = a;
    record->PartLists[1] = a;

    // The roof is what gets copied; the skylight and its record are reached as a member of it.
    PlanObject* copy = Copy(roof);
    ASSERT_NE(nullptr, copy);
    PlanObject* skylightCopy = copy->FirstChild;
    ASSERT_NE(nullptr, skylightCopy);
    const RoofOpeningRecord* copied = SkylightRecordOf(skylightCopy);
    ASSERT_NE(nullptr, copied);
    EXPECT_NE(record, copied);
    // The record points back at its object, and that pointer has to be moved to the copied
    // skylight.
    EXPECT_EQ(skylightCopy, copied->RecordOwner);
    EXPECT_EQ(1, copied->FlippedHorizontally);
    EXPECT_FLOAT_EQ(90.0f, copied->Frame[3]);
    const PlanObject* first = copied->PartLists[1];
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, first->Next);
    // The chain of copied parts is linked both ways again, and each link stays within the copy.
    EXPECT_EQ(first, first->Next->Prev);
    EXPECT_EQ(skylightCopy, first->Parent);
    EXPECT_NE(a, first);
    EXPECT_EQ(nullptr, skylightCopy->FirstChild);
    FreePlanObject(copy);
}

// A copy that runs out of memory part-way is still consistent: whatever it has is linked, its
// point count matches its points, and freeing it returns every block.
TEST_F(DuplicationTest, APartlyFailedCopyIsConsistentAndLeaksNothing) {
    PlanObject* wall = WallWithOpenings();
    // Taken after the wall is built and just once. A block lost in a round that gave no copy would
    // thus still show in the next round that gives one.
    const long before = LiveRecordCount();
    int made = 0;
    // Each round makes a later allocation fail, so the copy breaks off at a different step. Once n
    // is larger than the number of allocations needed, the copy is whole and passes the same
    // checks.
    for (long n = 1; n <= 40; n++) {
        FailAllocationAfter(n);
        PlanObject* copy = Copy(wall);
        // Zero turns the failure off again before the checks and the release run.
        FailAllocationAfter(0);
        if (!copy) {
            continue;
        }
        made++;
        EXPECT_EQ("", CheckObjectLinks(copy, Floor(0))) << "failure at allocation " << n;
        EXPECT_LE(copy->PointCount, 3);
        FreePlanObject(copy);
        EXPECT_EQ(before, LiveRecordCount()) << "failure at allocation " << n;
    }
    // Without this the test would pass even if each round returned null and nothing had been
    // checked.
    EXPECT_GT(made, 0);
}

TEST_F(DuplicationTest, FreeingAnOpeningTakesItsRecordOutOfItsSectionChain) {
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{0, 0, 0}, {200, 0, 0}});
    OpeningRecord* a = RecordOf(Attach(wall, ObjectKind::Window, 0, 30, 20));
    PlanObject* middle = Attach(wall, ObjectKind::Window, 0, 90, 20);
    OpeningRecord* b = RecordOf(middle);
    OpeningRecord* c = RecordOf(Attach(wall, ObjectKind::Window, 0, 150, 20));
    // The chain a, b, c is tied by hand: scratchLinkB leads forward and scratchLinkA back.
    a->scratchLinkB = b;
    b->scratchLinkA = a;
    b->scratchLinkB = c;
    c->scratchLinkA = b;
    // A generated part is held by the record as well and has to go with it.
    b->generatedParts = Part(middle, ObjectKind::OpeningPart);
    FreePlanObject(middle);
    // Taking out the middle record joins its neighbours: a now leads to c and c back to a. A link
    // left on b would point to released memory.
    EXPECT_EQ(c, a->scratchLinkB);
    EXPECT_EQ(a, c->scratchLinkA);
    EXPECT_EQ(2, CountList(wall->FirstChild));
}

// The two records point at each other's objects. Whichever object goes first has to clear the
// pointer held by the other, so both orders are tried.
TEST_F(DuplicationTest, FreeingADimensionOrItsPartCutsTheOthersLink) {
    for (bool freeDimension : {true, false}) {
        PlanObject* dimension = Outline(ObjectKind::Dimension, false, {{0, 0, 0}, {10, 0, 0}});
        PlanObject* label = Outline(ObjectKind::DimensionLabel, false, {{5, 0, 0}});
        DimensionRecord* dimensionRecord = AllocRecordOf<DimensionRecord>("DimensionRecord");
        DimensionLabelRecord* partRecord = AllocRecordOf<DimensionLabelRecord>("DimensionLabelRecord");
        dimensionRecord->PartLink = label;
        partRecord->DimensionLink = dimension;
        dimension->KindData = dimensionRecord;
        label->KindData = partRecord;
        if (freeDimension) {
            FreePlanObject(dimension);
            // The label is still alive here, so its record can be read; the dimension's record
            // went with the dimension. The other branch does the same the other way round.
            EXPECT_EQ(nullptr, partRecord->DimensionLink);
            FreePlanObject(label);
        } else {
            FreePlanObject(label);
            EXPECT_EQ(nullptr, dimensionRecord->PartLink);
            FreePlanObject(dimension);
        }
    }
}

// What the leak check of every test proves: each of these records is released with its object.
TEST_F(DuplicationTest, RecordsHeldOutsideTheKindRecordAreReleasedToo) {
    // A wall cabinet not placed on a wall still owns its cabinet record.
    PlanObject* wallCabinet = Outline(ObjectKind::WallCabinet, true, {{0, 0, 0}});
    wallCabinet->Subkind = kSubkindCabinetGroup;
    wallCabinet->OwnedRecord = AllocRecordOf<CabinetRecord>("CabinetRecord");
    // A dormer cut-out's record can hold placed parts.
    PlanObject* roof = Outline(ObjectKind::Roof, true, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    PlanObject* dormer = Member(roof, ObjectKind::DormerCutout, true, {{1, 0, 1}, {2, 0, 1}, {2, 0, 2}});
    RoofOpeningRecord* record = AllocRecordOf<RoofOpeningRecord>("RoofOpeningRecord");
    record->PartLists[0] = Part(dormer, ObjectKind::OpeningCutout);
    dormer->KindData = record;
    FreePlanObject(wallCabinet);
    // The dormer cut-out is a member of the roof, so its record and the part in it are released by
    // this call too.
    FreePlanObject(roof);
    EXPECT_EQ(nullptr, Floor(0)->FirstObject);
}

} // namespace
