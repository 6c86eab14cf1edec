// An add-on's return file read back into the design: its private data kept with the design,
// objects removed, replaced and grouped as its records say, damage refused with the message, and
// the serial counters raised above what came back.
#include <gtest/gtest.h>

#include <string>

#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_shell.h"
#include "core/records/addon_blocks.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/palettes.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "exchange/addon_return.h"
#include "exchange_fixture.h"
#include "io/exchange_values.h"
#include "support/message_box_script.h"
#include "support/test_files.h"

namespace {

constexpr int32_t kEstimator = 102;

class AddonReturnTest : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        folder_ = MakeTempFolder("addonreturn");
        path_ = folder_ + "\\Data.QXF";
        // The return is read into the design of the plan view.
        WNDCLASSA plainClass = {};
        plainClass.lpfnWndProc = DefWindowProcA;
        plainClass.hInstance = GetModuleHandleA(nullptr);
        plainClass.lpszClassName = "AddonReturnPlan";
        RegisterClassA(&plainClass);
        plan_ = CreateWindowExA(0, "AddonReturnPlan", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                nullptr);
        keptPlan_ = PlanViewWindow();
        SetPlanViewWindow(plan_);
    }
    void TearDown() override {
        SetPlanViewWindow(keptPlan_);
        DestroyWindow(plan_);
        FreeBlocks();
        RemoveFolderTree(folder_);
        ExchangeTest::TearDown();
    }

    static std::string Header(int32_t writer, int32_t version = 15000) {
        return Little32(writer) + Little32(version) + Little16(2);
    }
    static std::string Block(const std::string& bytes) {
        return Little16(600) + Little32((int32_t)bytes.size()) + bytes;
    }
    // The records of the floor's objects as an add-on returns them; the objects are then let go.
    std::string TakeRecords(Layer* layer) {
        const std::string records = WriteExchangeLayer(layer, 15000);
        while (PlanObject* obj = layer->FirstObject) {
            UnlinkPlanObject(obj);
            FreePlanObject(obj);
        }
        return records;
    }
    bool Load(const std::string& bytes) {
        EXPECT_TRUE(WriteFileBytes(path_, bytes));
        return LoadAddonReturnFile(path_.c_str());
    }
    static int CountObjects(const Layer* layer) {
        int count = 0;
        for (const PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            count++;
        }
        return count;
    }
    void FreeBlocks() {
        while (AddonDataBlock* block = doc_.addOnBlocks) {
            RemoveAddonDataBlock(&doc_.addOnBlocks, block);
        }
    }

    std::string folder_;
    std::string path_;
    HWND plan_ = nullptr;
    HWND keptPlan_ = nullptr;
};

TEST_F(AddonReturnTest, TheEstimatorsReturnAddsNoObjectAndKeepsItsBlock) {
    AddFilledObject(first_, ObjectKind::Polyline, 3);
    const int objects = CountObjects(first_);
    ASSERT_TRUE(Load(Header(kEstimator) + Little16(500) + Block("costs") + Little16(601)));
    EXPECT_EQ(objects, CountObjects(first_));
    AddonDataBlock* block = FindAddonDataBlock(doc_.addOnBlocks, kEstimator);
    ASSERT_NE(nullptr, block);
    EXPECT_EQ(std::string("costs"), std::string(static_cast<const char*>(block->bytes), block->size));

    // The next return replaces the block; an empty one is passed over.
    ASSERT_TRUE(Load(Header(kEstimator) + Little16(500) + Block("") + Block("newer costs") + Little16(601)));
    block = FindAddonDataBlock(doc_.addOnBlocks, kEstimator);
    ASSERT_NE(nullptr, block);
    EXPECT_EQ(nullptr, block->next);
    EXPECT_EQ(std::string("newer costs"), std::string(static_cast<const char*>(block->bytes), block->size));
}

TEST_F(AddonReturnTest, ObjectsAreRemovedReplacedAndGroupedAsTheRecordsSay) {
    PlanObject* original = AddFilledObject(second_, ObjectKind::Polyline, 3);
    original->Serial = 40;
    // The record the add-on sends back, made from an object of the first floor.
    PlanObject* sent = AddFilledObject(first_, ObjectKind::Polyline, 4);
    sent->Serial = 77;
    const std::string record = TakeRecords(first_);
    doc_.activeLayer = first_;
    doc_.settings->NextObjectId = 12;

    // 309 then 300: the new object lands where the old one was, which is gone.
    ASSERT_TRUE(Load(Header(kEstimator) + Little16(309) + Little32(40) + record + Little16(500) + Little16(601)));
    ASSERT_EQ(1, CountObjects(second_));
    EXPECT_EQ(77u, second_->FirstObject->Serial);
    EXPECT_EQ(0, CountObjects(first_));
    EXPECT_EQ(78, doc_.settings->NextObjectId) << "the counter rises above what came back";

    // 309 alone takes the object out for good.
    ASSERT_TRUE(Load(Header(kEstimator) + Little16(309) + Little32(77) + Little16(500) + Little16(601)));
    EXPECT_EQ(0, CountObjects(second_));

    // A group and its members: the group carries the add-on's id; one left empty is not kept.
    PlanObject* group = AddFilledObject(first_, ObjectKind::Group, 1);
    group->Subkind = 5;
    group->GroupCode = 0;
    group->FirstChild = nullptr;
    const std::string groupRecord = TakeRecords(first_);
    ASSERT_TRUE(Load(Header(117) + groupRecord + Little16(302) + record + record + Little16(303) + groupRecord +
                     Little16(302) + Little16(303) + Little16(500) + Little16(601)));
    ASSERT_EQ(1, CountObjects(first_));
    PlanObject* returned = first_->FirstObject;
    EXPECT_EQ(ObjectKind::Group, returned->Kind);
    EXPECT_EQ(117, returned->GroupCode);
    ASSERT_NE(nullptr, returned->FirstChild);
    ASSERT_NE(nullptr, returned->FirstChild->Next);
    EXPECT_EQ(returned, returned->FirstChild->Parent);
    EXPECT_EQ(nullptr, returned->FirstChild->Next->Next);
}

TEST_F(AddonReturnTest, DamagedReturnsAreRefusedWithTheMessage) {
    const std::string end = Little16(500) + Little16(601);
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a version no add-on writes", Header(kEstimator, 15100) + end},
        {"no end tag", Header(kEstimator)},
        {"no end of the blocks", Header(kEstimator) + Little16(500) + Block("costs")},
        {"a block longer than the file", Header(kEstimator) + Little16(500) + Little16(600) + Little32(99) + "x"},
        {"a wall member among the objects", Header(kEstimator) + Little16(301) + end},
        {"a floor name beyond the file", Header(kEstimator) + Little16(308) + Little32(4000) + end},
    };
    for (const Case& c : cases) {
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        EXPECT_FALSE(Load(c.bytes)) << c.what;
        ASSERT_EQ(1u, boxes.Shown().size()) << c.what;
        EXPECT_EQ("File Error - Unrecognized Format", boxes.Shown()[0].caption) << c.what;
        FreeBlocks();
    }
    // What was read before the damage stays: here the block before the missing end.
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    EXPECT_FALSE(Load(Header(kEstimator) + Little16(500) + Block("costs")));
    EXPECT_NE(nullptr, FindAddonDataBlock(doc_.addOnBlocks, kEstimator));
    // A file that cannot be opened is refused without a message.
    EXPECT_FALSE(LoadAddonReturnFile((folder_ + "\\missing.QXF").c_str()));
}

// A palette whose entry 3 is a colour, 7 a library texture and 9 a custom texture, active in the
// design for the test.
class ReturnedPalettesTest : public AddonReturnTest {
protected:
    void SetUp() override {
        AddonReturnTest::SetUp();
        palette_ = CreateDefaultPalette();
        ASSERT_NE(nullptr, palette_);
        palette_->active = 1;
        doc_.palettes = palette_;
        PaletteEntry* colour = FindPaletteEntry(3);
        colour->kind = kPaletteEntryColour;
        colour->red = 10;
        colour->green = 20;
        colour->blue = 30;
        PaletteEntry* texture = FindPaletteEntry(7);
        texture->kind = kPaletteEntryTexture;
        texture->textureId = 2202;
        PaletteEntry* custom = FindPaletteEntry(9);
        custom->kind = kPaletteEntryCustomTexture;
        SetPaletteEntryTexts(custom, "Brick.JPG", nullptr);
        AddTextureName(20005, "brick.jpg");
        AddTextureName(20006, "stone.jpg");
    }
    void TearDown() override {
        doc_.palettes = nullptr;
        FreePalette(palette_);
        FreeTextureNames();
        AddonReturnTest::TearDown();
    }
    Palette* palette_ = nullptr;
};

TEST_F(ReturnedPalettesTest, AFlattenedMaterialMatchesTheReferenceItCameFrom) {
    const RGB16 shade = {10 * 257, 20 * 257, 30 * 257};
    const RGB16 nearly = {10 * 257, 20 * 257, 30 * 257 + 1};
    const struct {
        const char* what;
        int32_t returned;
        RGB16 colour;
        int32_t replaced;
        bool match;
    } cases[] = {
        {"the colour times 257", 0, shade, -1003, true},
        {"a colour one step off", 0, nearly, -1003, false},
        {"the library texture", 2202, shade, -1007, true},
        {"another library texture", 2203, shade, -1007, false},
        {"the custom texture's name in another case", 20005, shade, -1009, true},
        {"another custom texture", 20006, shade, -1009, false},
        {"a library texture for a custom entry", 2202, shade, -1009, false},
        {"no reference was replaced", 0, shade, 2202, false},
        {"the reference names no entry", 0, shade, -1999, false},
        {"the returned material names an entry itself", -1005, shade, -1003, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.match, IsFlattenedPaletteMatch(c.returned, c.colour, c.replaced)) << c.what;
    }
}

TEST_F(ReturnedPalettesTest, AnOldAddonsReplacementTakesThePaletteReferenceBack) {
    // The object the add-on replaces refers to entry 3; a file of version 9000 carries the colour.
    PlanObject* original = AddFilledObject(first_, ObjectKind::Polyline, 3);
    original->Serial = 40;
    original->Material = -1003;
    original->Material2 = 2210;
    const std::string record = WriteExchangeLayer(first_, 9000);
    ASSERT_TRUE(Load(Header(117, 9000) + Little16(309) + Little32(40) + record + Little16(500) + Little16(601)));
    ASSERT_EQ(1, CountObjects(first_));
    EXPECT_EQ(-1003, first_->FirstObject->Material);
    EXPECT_EQ(2210, first_->FirstObject->Material2);

    // At 10000 and later the file keeps references itself: nothing is restored.
    first_->FirstObject->Serial = 41;
    first_->FirstObject->Material = -1003;
    std::string flattened = WriteExchangeLayer(first_, 9000);
    ASSERT_TRUE(Load(Header(117, 10000) + Little16(309) + Little32(41) + flattened + Little16(500) + Little16(601)));
    ASSERT_EQ(1, CountObjects(first_));
    EXPECT_NE(-1003, first_->FirstObject->Material);
}

TEST_F(AddonReturnTest, AReplacedObjectWhoseReplacementIsRefusedGoesBackToItsFloor) {
    PlanObject* original = AddFilledObject(second_, ObjectKind::Polyline, 3);
    original->Serial = 40;
    // A record of an object without points is refused: the object it replaces stays.
    PlanObject* empty = AddFilledObject(first_, ObjectKind::Polyline, 3);
    FreePathPoints(empty);
    const std::string refused = TakeRecords(first_);
    ASSERT_TRUE(Load(Header(kEstimator) + Little16(309) + Little32(40) + refused + Little16(500) + Little16(601)));
    ASSERT_EQ(1, CountObjects(second_));
    EXPECT_EQ(40u, second_->FirstObject->Serial);

    // So does one whose file breaks off before its replacement.
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    EXPECT_FALSE(Load(Header(kEstimator) + Little16(309) + Little32(40) + Little16(300)));
    ASSERT_EQ(1, CountObjects(second_));
    EXPECT_EQ(40u, second_->FirstObject->Serial);
}

TEST_F(AddonReturnTest, AnObjectReturnedWithAnIdInUseGetsAFreshOne) {
    PlanObject* kept = AddFilledObject(second_, ObjectKind::Polyline, 3);
    kept->Serial = 40;
    PlanObject* sent = AddFilledObject(first_, ObjectKind::Polyline, 4);
    sent->Serial = 40;
    const std::string record = TakeRecords(first_);
    doc_.activeLayer = first_;
    doc_.settings->NextObjectId = 60;
    ASSERT_TRUE(Load(Header(kEstimator) + record + record + Little16(500) + Little16(601)));
    ASSERT_EQ(2, CountObjects(first_));
    EXPECT_NE(40u, first_->FirstObject->Serial);
    EXPECT_NE(40u, first_->FirstObject->Next->Serial);
    EXPECT_NE(first_->FirstObject->Serial, first_->FirstObject->Next->Serial);
    EXPECT_EQ(40u, kept->Serial);
}

} // namespace
