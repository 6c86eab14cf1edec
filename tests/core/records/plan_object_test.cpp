// Plan objects: creation defaults and refusals, unlinking, and release of whole trees.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstring>

#include "core/base/memory.h"
#include "core/base/unset_value.h"
#include "core/records/cabinet_record.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/plant_info.h"
#include "core/settings/design_settings.h"
#include "support/message_box_script.h"
#include "support/test_design.h"

namespace {

// Follows plan objects from creation through unlinking to release, and checks the bit pattern of
// the unset float that new objects carry. The tests build objects and groups with the fixture's
// helpers, hang further records on them by hand, and compare the live record count before and
// after release to find anything left behind. Unlinking and freeing are separate steps: an
// unlinked object still has to be freed by whoever took it out. The document, its settings and the
// application globals are shared, so the tests that blank them out put them back before going on.
// Floats that may be NaN are compared by their bits, since a NaN equals nothing.
uint32_t Bits(float value) {
    uint32_t bits;
    memcpy(&bits, &value, sizeof bits);
    return bits;
}

class PlanObjectTest : public DesignTest {};

TEST_F(PlanObjectTest, NewObjectHoldsItsArgumentsAndTheCreationDefaults) {
    doc_.settings->PlantAge = 7.5f;
    doc_.settings->WorkingElevation = 30.0f;
    doc_.settings->NextObjectId = 41;
    const RGB16 fill = {1, 2, 3};
    const RGB16 line = {4, 5, 6};
    const float bounds[4] = {-1.0f, -2.0f, 3.0f, 4.0f};
    // A zeroed parent has no list heads, so when the object is freed it is found at the head of
    // none of the parent's lists.
    PlanObject parent = {};
    int kindRecord = 0;

    PlanObject* obj = CreatePlanObject(ObjectKind::Polygon, 1, 0, &fill, &line, 2.5f, 6, 3, bounds, nullptr,
                                       nullptr, &parent, nullptr, &kindRecord);
    ASSERT_NE(nullptr, obj);
    EXPECT_EQ(ObjectKind::Polygon, obj->Kind);
    EXPECT_EQ(1, obj->Closed);
    EXPECT_EQ(0, obj->Selectable);
    // The last channel of each colour is checked, 3 for the fill and 6 for the line, so swapped
    // colour arguments would show.
    EXPECT_EQ(3, obj->FillColour.Blue);
    EXPECT_EQ(6, obj->LineColour.Blue);
    EXPECT_EQ(2.5f, obj->LineWidth);
    EXPECT_EQ(6, obj->LineStyle);
    EXPECT_EQ(3, obj->Option);
    EXPECT_EQ(0, memcmp(bounds, obj->Bounds2D, sizeof bounds));
    EXPECT_EQ(&parent, obj->Parent);
    EXPECT_EQ(&kindRecord, obj->KindData);

    EXPECT_EQ(nullptr, obj->Prev);
    EXPECT_EQ(nullptr, obj->Next);
    EXPECT_EQ(nullptr, obj->GeneratedParts);
    EXPECT_EQ(0, obj->AccentColour.Red);
    for (float e : obj->Extent3D) {
        EXPECT_EQ(0.0f, e);
    }
    EXPECT_EQ(1, obj->PointRows);
    EXPECT_EQ(0, obj->PointCount);
    EXPECT_EQ(1, obj->RowsClosed);
    EXPECT_EQ(2, obj->TextureProjection);
    EXPECT_EQ(1, obj->Needs3DRebuild);
    // Age and elevation are taken from the settings, which is why distinct values were put there
    // before creation.
    EXPECT_EQ(7.5f, obj->Age);
    EXPECT_EQ(30.0f, obj->Elevation);
    EXPECT_EQ(-1, obj->ReflectionRef);
    for (const auto& pair : obj->TextureScales) {
        EXPECT_EQ(100, pair[0]);
        EXPECT_EQ(100, pair[1]);
    }
    for (float value : obj->RunTimeValues) {
        // Comparing the floats themselves would fail even for the right value, because it is a
        // NaN.
        EXPECT_EQ(kUnsetBits, Bits(value));
    }
    EXPECT_EQ(41u, obj->Serial);
    EXPECT_EQ(42, doc_.settings->NextObjectId);
    // A polygon frames as "any other kind": wood, with the reset sizes.
    EXPECT_EQ(4, obj->FramingFlags);
    EXPECT_EQ(0.25f, obj->FramingSizes[0]);
    EXPECT_EQ(0.25f, obj->FramingSizes[1]);

    // The kind record is a local int here. It must be detached before the release, which would
    // otherwise take it for a record the object owns.
    obj->KindData = nullptr;
    FreePlanObject(obj);
}

TEST_F(PlanObjectTest, SerialsAreConsecutiveAndNeverReused) {
    PlanObject* a = AddObject(nullptr, ObjectKind::Line, 0);
    PlanObject* b = AddObject(nullptr, ObjectKind::Line, 0);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Serial + 1, b->Serial);
    // Saved first, because b is gone after the next line. Freeing the newest object must not hand
    // its serial out again: the counter moves on regardless of which objects are alive.
    uint32_t last = b->Serial;
    FreePlanObject(b);
    PlanObject* c = AddObject(nullptr, ObjectKind::Line, 0);
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(last + 1, c->Serial);
    FreePlanObject(a);
    FreePlanObject(c);
}

TEST_F(PlanObjectTest, CreationIsRefusedWithoutADesignItsSettingsOrMemory) {
    g_App.currentDocument = nullptr;
    EXPECT_EQ(nullptr, CreatePlanObject(ObjectKind::Line, 0, 1, nullptr, nullptr, 1, 6, 0, nullptr, nullptr,
                                        nullptr, nullptr, nullptr, nullptr));
    g_App.currentDocument = &doc_;

    DesignSettings* settings = doc_.settings;
    doc_.settings = nullptr;
    strcpy(g_App.messageCaption, "Domivo");
    {
        MessageBoxScript script;
        // With a document but no settings, the refusal is reported in a message box. The script
        // answers it, so the test does not wait for a user.
        script.Answer(IDOK);
        PlanObject* obj = CreatePlanObject(ObjectKind::Line, 0, 1, nullptr, nullptr, 1, 6, 0, nullptr, nullptr,
                                           nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(nullptr, obj);
        // An ASSERT, because the lines below index the first box and need it to exist.
        ASSERT_EQ(1u, script.Shown().size());
        EXPECT_EQ("Cannot create the object - this document is not initialized.", script.Shown()[0].text);
        EXPECT_EQ("Domivo", script.Shown()[0].caption);
        // The low four bits of the type hold the button set; masking them leaves any icon flags
        // out of the comparison.
        EXPECT_EQ((UINT)MB_OK, script.Shown()[0].type & 0xF);
    }
    // The settings are back before the next case, so the failed allocation is the sole reason for
    // that refusal.
    doc_.settings = settings;

    int32_t next = doc_.settings->NextObjectId;
    FailAllocationAfter(1);
    EXPECT_EQ(nullptr, CreatePlanObject(ObjectKind::Line, 0, 1, nullptr, nullptr, 1, 6, 0, nullptr, nullptr,
                                        nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(next, doc_.settings->NextObjectId) << "a refused object takes no serial";
}

TEST_F(PlanObjectTest, UnlinkingMovesTheHeadOfTheListThatHoldsTheObject) {
    AddDefaultFloors();
    Layer* floor = doc_.firstLayer;
    PlanObject* first = AddObject(floor, ObjectKind::Line, 2);
    PlanObject* middle = AddObject(floor, ObjectKind::Line, 2);
    PlanObject* last = AddObject(floor, ObjectKind::Line, 2);

    // Taking out the head must move the floor's FirstObject, clear the new head's Prev and drop
    // the object's own Layer.
    UnlinkPlanObject(first);
    EXPECT_EQ(middle, floor->FirstObject);
    EXPECT_EQ(nullptr, middle->Prev);
    EXPECT_EQ(nullptr, first->Layer);
    UnlinkPlanObject(last);
    EXPECT_EQ(nullptr, middle->Next);
    EXPECT_EQ("", CheckLayerLinks(floor));
    // Both objects are on no list now, so freeing the floor's contents would not reach them.
    FreePlanObject(first);
    FreePlanObject(last);

    // The only member of a group: the group is left empty, the member keeps its Parent.
    PlanObject* group = AddObject(floor, ObjectKind::Group, 0);
    PlanObject* member = AddMember(group, ObjectKind::Rectangle, 4);
    UnlinkPlanObject(member);
    EXPECT_EQ(nullptr, group->FirstChild);
    EXPECT_EQ(group, member->Parent);
    // The member still names the group as Parent while the group no longer lists it; freeing it
    // has to cope with that state.
    FreePlanObject(member);

    // Component and generated parts point back to their owner too; unlinking the first one must
    // move the head of its own list, not the owner's member list.
    PlanObject* wall = AddObject(floor, ObjectKind::Wall, 3);
    PlanObject* door = AddMember(wall, ObjectKind::Door, 4);
    PlanObject* block = AddObject(nullptr, ObjectKind::SolidPart, 2);
    PlanObject* block2 = AddObject(nullptr, ObjectKind::SolidPart, 2);
    // The list is linked by hand: the wall points at its head, and the blocks get both their
    // neighbour links and their owner.
    wall->ComponentParts = block;
    block->Next = block2;
    block2->Prev = block;
    block->Parent = wall;
    block2->Parent = wall;
    block->Layer = block2->Layer = floor;
    // The Parent alone does not tell which of the owner's lists holds the block. The head that
    // moves must be the one that points at it: ComponentParts goes on to block2, and FirstChild
    // remains the door.
    UnlinkPlanObject(block);
    EXPECT_EQ(door, wall->FirstChild);
    EXPECT_EQ(block2, wall->ComponentParts);
    FreePlanObject(block);

    // A part that a kind record keeps in a list of its own heads none of the owner's lists.
    PlanObject* part = AddObject(nullptr, ObjectKind::OpeningPart, 2);
    // The part names the door as its owner, but none of the door's three lists starts with it, so
    // unlinking must leave all three heads null.
    part->Parent = door;
    UnlinkPlanObject(part);
    EXPECT_EQ(door, wall->FirstChild);
    EXPECT_EQ(nullptr, door->FirstChild);
    EXPECT_EQ(nullptr, door->GeneratedParts);
    EXPECT_EQ(nullptr, door->ComponentParts);
    FreePlanObject(part);
    EXPECT_EQ("", CheckLayerLinks(floor));
}

class PlanObjectReleaseTest : public PlanObjectTest {
protected:
    // A group of `width` groups, each of `width` groups ... `depth` levels, with rectangles at the
    // bottom, each carrying texts and generated parts with points.
    PlanObject* AddGroupTree(Layer* layer, PlanObject* parent, int depth, int width) {
        // Just the topmost group is placed on the floor; the deeper ones are reached through their
        // parent's member list.
        PlanObject* group = parent ? AddMember(parent, ObjectKind::Group, 0) : AddObject(layer, ObjectKind::Group, 0);
        for (int i = 0; i < width; i++) {
            // Depth 1 is the bottom level, where each group gets rectangles in place of further
            // groups.
            if (depth > 1) {
                AddGroupTree(layer, group, depth - 1, width);
            } else {
                PlanObject* shape = AddMember(group, ObjectKind::Rectangle, 4);
                shape->Text1 = CopyText("label", "PlanObject.Text");
                shape->Text2 = CopyText("note", "PlanObject.Text");
                // The two texts, the buffer and the generated part are separate allocations behind
                // separate pointers, so a release that forgets one of them shows up in the record
                // count.
                shape->OwnedBuffer = AllocRecord(32, "PlanObject.Buffer");
                shape->GeneratedParts = AddObject(nullptr, ObjectKind::SolidPart, 8);
                shape->GeneratedParts->Layer = layer;
            }
        }
        return group;
    }

    // A wall with doors and windows, each with its opening record and generated parts, and a run
    // of edging blocks as component parts.
    PlanObject* AddWallWithOpenings(Layer* layer) {
        PlanObject* wall = AddObject(layer, ObjectKind::Wall, 5);
        for (int i = 0; i < 4; i++) {
            // Even turns give doors and odd turns windows, two of each.
            PlanObject* opening = AddMember(wall, i % 2 ? ObjectKind::Window : ObjectKind::Door, 4);
            opening->KindData = AllocRecordOf<OpeningRecord>("OpeningRecord");
            PlanObject* part = AddObject(nullptr, ObjectKind::OpeningPart, 8);
            part->Layer = layer;
            part->Parent = opening;
            opening->GeneratedParts = part;
        }
        PlanObject* previous = nullptr;
        for (int i = 0; i < 3; i++) {
            PlanObject* block = AddObject(nullptr, ObjectKind::SolidPart, 8);
            block->Parent = wall;
            block->Layer = layer;
            // `previous` is the tail so far. The first block has none and becomes the head the
            // wall points at; later ones are linked behind the tail.
            if (previous) {
                previous->Next = block;
                block->Prev = previous;
            } else {
                wall->ComponentParts = block;
            }
            previous = block;
        }
        return wall;
    }
};

TEST_F(PlanObjectReleaseTest, FreeingDeepTreesReleasesEveryRecordTheyOwn) {
    AddDefaultFloors();
    Layer* floor = doc_.firstLayer;
    // Counted after the floors were added, so their own records are in the baseline and cancel out
    // at the end.
    long before = LiveRecordCount();

    PlanObject* groups = AddGroupTree(floor, nullptr, 4, 3);  // 3^3 rectangles under 40 groups
    PlanObject* wall = AddWallWithOpenings(floor);
    PlanObject* plant = AddObject(floor, ObjectKind::Plant, 4);
    // Plants carry two records of their own, the description in PlantInfo and the image name in
    // KindData, and both must be released.
    plant->PlantInfo = AllocRecordOf<PlantInfo>("PlantInfo");
    plant->KindData = CopyText("Rose.QTX", "PlantImageName");
    PlanObject* picture = AddObject(floor, ObjectKind::VistaluxImage, 4);
    picture->OwnedRecord = CopyText("photo.bmp", "ImageData");
    PlanObject* text = AddObject(floor, ObjectKind::RotatedText, 4);
    text->KindData = CopyText("Kitchen", "TextRecord");
    // Rotated text also holds two records, the text in KindData and the font in FontRecord.
    text->FontRecord = AllocRecordOf<LOGFONTA>("FontRecord");
    PlanObject* cabinet = AddObject(floor, ObjectKind::IslandCabinet, 4);
    cabinet->OwnedRecord = AllocRecordOf<CabinetRecord>("CabinetRecord");
    PlanObject* chain = AddObject(nullptr, ObjectKind::Cabinet, 4);
    // KindData of this cabinet heads a list of whole objects. The release has to follow Next, or
    // the second cabinet and its points would be left behind.
    chain->Next = AddObject(nullptr, ObjectKind::Cabinet, 4);
    chain->Next->Prev = chain;
    cabinet->KindData = chain;
    EXPECT_EQ("", CheckLayerLinks(floor));
    // Guards against an empty exercise: if the trees were not really built, the final comparison
    // would pass without proving anything.
    EXPECT_GT(LiveRecordCount(), before + 300);

    // Freeing a member from the middle of its list leaves the rest linked.
    PlanObject* middleDoor = wall->FirstChild->Next;
    // The second of four openings has a neighbour on either side, so both links must be joined
    // across the gap, leaving three.
    FreePlanObject(middleDoor);
    EXPECT_EQ(3, CountList(wall->FirstChild));
    EXPECT_EQ("", CheckLayerLinks(floor));

    for (PlanObject* obj : {groups, wall, plant, picture, text, cabinet}) {
        FreePlanObject(obj);
        // Checked after each release, so a damaged link is reported at the object that caused it
        // and not at the end.
        EXPECT_EQ("", CheckLayerLinks(floor));
    }
    EXPECT_EQ(nullptr, floor->FirstObject);
    // A higher count means some owned record was not released.
    EXPECT_EQ(before, LiveRecordCount());
}

TEST_F(PlanObjectReleaseTest, FreeingALayerReleasesItsTreesAndMarksTheSceneStale) {
    AddDefaultFloors();
    Layer* second = doc_.firstLayer->Next;
    // The second floor's own record is part of this count, which is why the total ends one lower
    // after the floor is freed.
    long before = LiveRecordCount();
    // Depth 3 and width 2 give 1 + 2 + 4 = 7 groups, with two rectangles in each of the four
    // lowest.
    AddGroupTree(second, nullptr, 3, 2);
    AddWallWithOpenings(second);
    // Cleared first, so the 1 read below must have been set by freeing the layer.
    g_App.sceneStale = 0;
    FreeLayer(second);
    EXPECT_EQ(1, g_App.sceneStale);
    // The floor record is gone with everything on it.
    EXPECT_EQ(before - 1, LiveRecordCount());
    EXPECT_EQ(nullptr, FindLayerByName("Second Floor"));
}

TEST_F(PlanObjectTest, FreeingTheWorkshopObjectClearsTheWorkshopsReference) {
    AddDefaultFloors();
    PlanObject* group = AddObject(doc_.firstLayer, ObjectKind::Group, 0);
    PlanObject* member = AddMember(group, ObjectKind::LibraryObject, 4);
    PlanObject* other = AddObject(doc_.firstLayer, ObjectKind::Line, 2);

    // The reference names an object outside the group, so freeing the group must leave it alone.
    g_App.workshopSourceObject = other;
    FreePlanObject(group);
    EXPECT_EQ(other, g_App.workshopSourceObject);

    group = AddObject(doc_.firstLayer, ObjectKind::Group, 0);
    member = AddMember(group, ObjectKind::LibraryObject, 4);
    // Now the reference names a member, not the group being freed. It has to be cleared while the
    // tree is released, or it would point at freed memory.
    g_App.workshopSourceObject = member;
    FreePlanObject(group);
    EXPECT_EQ(nullptr, g_App.workshopSourceObject) << "a member freed with its group";
}

TEST_F(PlanObjectTest, LinkedObjectIsOwnedByItsHolderAloneAndFreedOnce) {
    AddDefaultFloors();
    Layer* floor = doc_.firstLayer;
    long before = LiveRecordCount();
    PlanObject* cabinet = AddObject(floor, ObjectKind::IslandCabinet, 4);
    PlanObject* group = AddObject(floor, ObjectKind::Group, 0);
    PlanObject* handle = AddMember(group, ObjectKind::LibraryObject, 4);
    // A group with a member, so that freeing the linked object later has to take a whole tree and
    // not a single record.
    PlanObject* loose = AddObject(floor, ObjectKind::Group, 0);
    AddMember(loose, ObjectKind::LibraryObject, 4);

    // An object taken from a floor as a linked object leaves the floor's list.
    SetLinkedObject(cabinet, loose);
    EXPECT_EQ(loose, cabinet->LinkedObject);
    // The cabinet and the other group remain in the floor's list.
    EXPECT_EQ(2, CountList(floor->FirstObject));
    EXPECT_EQ(nullptr, loose->Layer);
    EXPECT_EQ("", CheckLayerLinks(floor));

    // Replacing it frees the previous one; a member taken leaves its group.
    SetLinkedObject(cabinet, handle);
    EXPECT_EQ(nullptr, group->FirstChild);
    // Unlike a plain unlink, which leaves Parent as it was, becoming a linked object clears it:
    // the cabinet is now the sole owner.
    EXPECT_EQ(nullptr, handle->Parent);

    // Freeing the floor frees the cabinet, which frees its linked object, each once.
    FreeLayerObjects(floor);
    EXPECT_EQ(nullptr, floor->FirstObject);
    // The baseline is reached only if the replaced group, its member and the handle have all been
    // released; the floor itself stays and is in both counts.
    EXPECT_EQ(before, LiveRecordCount());
}

TEST_F(PlanObjectTest, WindowObjectDestroysItsChildWindowWhenFreed) {
    // STATIC is a window class the system provides, so the test needs no registration of its own.
    HWND window = CreateWindowA("STATIC", "embedded", WS_POPUP, 0, 0, 40, 20, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(IsWindow(window));
    PlanObject* obj = AddObject(nullptr, ObjectKind::EmbeddedWindow, 4);
    // For this kind KindData holds a window handle and not a heap record, so the release has to
    // look at the kind to know how to dispose of it.
    obj->KindData = window;
    FreePlanObject(obj);
    EXPECT_FALSE(IsWindow(window));
}

// The unset value must reach every copy of a field as the same bits: code tests it by pattern, and
// a copy that quietly turned it into another NaN would read as a real (garbage) value.
__attribute__((noinline)) float PassThrough(float value) {
    // Not being inlined, the value really crosses a call, once as an argument and once as a
    // result.
    return value;
}

TEST(UnsetValueTest, PatternSurvivesCopiesAndIsToldApartFromOtherValues) {
    EXPECT_EQ(kUnsetBits, Bits(UnsetFloat()));
    EXPECT_TRUE(std::isnan(UnsetFloat()));

    // The volatile variable forces a real store and a real load, which the compiler could
    // otherwise skip.
    volatile float stored = UnsetFloat();
    float loaded = stored;
    EXPECT_TRUE(IsUnset(loaded));
    EXPECT_TRUE(IsUnset(PassThrough(loaded)));
    double widened = loaded;
    // Both conversions must keep the NaN's payload bits, not merely the fact that it is a NaN.
    EXPECT_TRUE(IsUnset((float)widened)) << "through double and back";

    PlanObject source = {};
    SetUnset(source.RunTimeValues, 4);
    // The same four values are copied in three ways: by whole-struct copy, by raw bytes and
    // element by element.
    PlanObject copy = source;
    PlanObject bytes;
    memcpy(&bytes, &source, sizeof bytes);
    float array[4];
    for (int i = 0; i < 4; i++) {
        array[i] = source.RunTimeValues[i];
    }
    for (int i = 0; i < 4; i++) {
        EXPECT_TRUE(IsUnset(copy.RunTimeValues[i]));
        EXPECT_TRUE(IsUnset(bytes.RunTimeValues[i]));
        EXPECT_TRUE(IsUnset(array[i]));
    }

    // The list holds ordinary quiet NaNs of both signs as well as zero and 1.0, so a test that
    // just asked for a NaN would fail here.
    const uint32_t others[] = {0x7FC00000u, 0xFFC00000u, 0xFFF0BDC1u, 0x7FF0BDC0u, 0u, 0x3F800000u};
    for (uint32_t bits : others) {
        float value;
        // Copying the bytes gives the float exactly this pattern; a cast from the integer would
        // convert its numeric value instead.
        memcpy(&value, &bits, sizeof value);
        EXPECT_FALSE(IsUnset(value)) << std::hex << bits;
    }
}

} // namespace
