// The estimator's document, its settings defaults and its own record operations.
#include <gtest/gtest.h>

#include <cstring>

#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/object_duplication.h"
#include "core/records/palettes.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "estimator/design_store.h"
#include "support/message_box_script.h"

namespace {

// Checks the document the estimator works on: its floors, palette and settings defaults, and the
// functions that create and duplicate objects and points in it. Creating the document also makes
// it current in the global g_App, which the fixture therefore saves first and puts back after
// freeing the document. The tests build their records on that document and follow the links
// between layers, objects, children and points to see where each record ended up.
class DesignStoreTest : public testing::Test {
protected:
    void SetUp() override {
        saved_ = g_App;
        doc_ = CreateEstimatorDocument();
        // A failed assertion here keeps the test body from running, so the tests can use doc_
        // without checking it; TearDown still runs.
        ASSERT_NE(nullptr, doc_);
    }
    void TearDown() override {
        FreeEstimatorDocument(doc_);
        g_App = saved_;
    }
    Document* doc_ = nullptr;
    AppState saved_ = {};
};

TEST_F(DesignStoreTest, ANewDocumentHasThreeFloorsTheFirstCurrentAndOneActivePalette) {
    EXPECT_EQ(doc_, g_App.currentDocument);
    const char* names[] = {kFirstFloorName, kSecondFloorName, kThirdFloorName};
    const Layer* floor = doc_->firstLayer;
    for (int i = 0; i < 3; i++) {
        ASSERT_NE(nullptr, floor);
        EXPECT_STREQ(names[i], floor->Name);
        EXPECT_EQ(1, floor->Visible);
        EXPECT_EQ(i == 0 ? 1 : 0, floor->Active);
        floor = floor->Next;
    }
    // The chain must end after the third floor, so a surplus layer fails as well as a missing one.
    EXPECT_EQ(nullptr, floor);
    EXPECT_EQ(doc_->firstLayer, doc_->activeLayer);
    ASSERT_NE(nullptr, doc_->palettes);
    EXPECT_EQ(nullptr, doc_->palettes->next);
    EXPECT_NE(nullptr, GetCurrentPaletteData());

    // Freeing the current layer makes its predecessor current.
    doc_->activeLayer = doc_->firstLayer->Next;
    // The current layer is the second floor at this point, so its predecessor is the first.
    FreeLayer(doc_->activeLayer);
    EXPECT_EQ(doc_->firstLayer, doc_->activeLayer);
}

TEST_F(DesignStoreTest, SettingsDefaultsDifferFromANewDesignWhereTheEstimatorsDo) {
    const DesignSettings* s = doc_->settings;
    EXPECT_EQ(kUnitSystemImperial, s->UnitSystem);
    EXPECT_EQ(8, s->CurveSegments);
    EXPECT_EQ(5, s->PickRadius);
    EXPECT_EQ(10, s->PrintScale);
    EXPECT_EQ(1150, s->TerrainTextureId);
    EXPECT_FLOAT_EQ(25000.0f, s->ViewDistance);
    // In a LOGFONT a negative height asks for a character height of 16 units rather than a cell
    // height.
    EXPECT_EQ(-16, s->TextFont.lfHeight);
    EXPECT_STREQ("Arial", s->TextFont.lfFaceName);
    EXPECT_FLOAT_EQ(96.0f, s->WalkthroughElevation);
    EXPECT_FLOAT_EQ(1.2f, s->AmbientLight);
    // Colour channels are 16 bits wide and repeat the 8-bit value in both bytes: 0x40 * 257 =
    // 0x4040.
    EXPECT_EQ(0x4040, s->ForegroundColor.Green);
    EXPECT_EQ(0xF8F8, s->BackgroundColor.Green);
    EXPECT_EQ(0xFFFF, s->DimensionColor.Red);
    EXPECT_EQ(0xA8A8, s->GridColor.Red);
    EXPECT_EQ(0xF1F1, s->MinorGridColor.Blue);
    EXPECT_EQ(8, s->OpeningDetail[1]);
    // The rest of the settings is compared as raw bytes, so a default that appears in any field
    // from this offset on is noticed. The assertion stops at the first nonzero byte and prints its
    // offset.
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(s);
    for (size_t i = 3698; i < kDesignSettingsSize; i++) {
        ASSERT_EQ(0, bytes[i]) << i;
    }
}

TEST_F(DesignStoreTest, ObjectsTakeASerialAndNoFramingDefaults) {
    // Read before the object is made, because the new object takes this number as its serial.
    const int32_t next = doc_->settings->NextObjectId;
    PlanObject* roof =
        estimator_design::CreatePlanObject(ObjectKind::Roof, 1, 1, nullptr, nullptr, 6.0f, 6, 0, nullptr,
                                           nullptr, nullptr, nullptr, doc_->firstLayer, nullptr);
    ASSERT_NE(nullptr, roof);
    EXPECT_EQ((uint32_t)next, roof->Serial);
    EXPECT_EQ(0, roof->FramingFlags);
    EXPECT_FLOAT_EQ(0.0f, roof->FramingSizes[0]);
    EXPECT_EQ(0, roof->ReflectionRef);
    EXPECT_EQ(100, roof->TextureScales[0][0]);
    EXPECT_EQ(1, roof->PointRows);
    FreePlanObject(roof);

    // Without settings the object is made all the same, after the message.
    MessageBoxScript script;
    // The answer has to be queued before the call that shows the message.
    script.Answer(IDOK);
    DesignSettings* settings = doc_->settings;
    doc_->settings = nullptr;
    PlanObject* bare =
        estimator_design::CreatePlanObject(ObjectKind::Wall, 0, 1, nullptr, nullptr, 4.0f, 6, 0, nullptr,
                                           nullptr, nullptr, nullptr, nullptr, nullptr);
    // Put back before the assertions, since a failing ASSERT leaves the test at once and TearDown
    // would then free a document without its settings.
    doc_->settings = settings;
    ASSERT_NE(nullptr, bare);
    ASSERT_EQ(1u, script.Shown().size());
    EXPECT_EQ("Cannot create the object - this document is not initialized.", script.Shown()[0].text);
    EXPECT_EQ(12, bare->Kind);
    // Serials come from the settings, so without them the object stays at 0.
    EXPECT_EQ(0u, bare->Serial);
    FreePlanObject(bare);
}

TEST_F(DesignStoreTest, PointsCopiesAndDuplicates) {
    // 5 is the point's X and 7 its Y, which the shifted copy below relies on. Unlike objects,
    // points get no serial here.
    PathPoint* point = estimator_design::CreatePathPoint(1, 0, 0, nullptr, 5, 0, 7, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, point);
    EXPECT_EQ(0u, point->Serial);
    EXPECT_EQ(0, point->FramingFlags);
    EXPECT_EQ(1, point->Selectable);
    EXPECT_EQ(0xFFFF, point->Colour2.Blue);
    EXPECT_FLOAT_EQ(1.0f, point->RowLength);
    EXPECT_EQ(100, point->TextureScales[1][1]);

    Layer* floor = doc_->firstLayer;
    PlanObject* source =
        estimator_design::CreatePlanObject(ObjectKind::Deck, 1, 1, nullptr, nullptr, 1.0f, 6, 0, nullptr,
                                           nullptr, nullptr, nullptr, floor, nullptr);
    AddObjectToLayer(source, floor);
    AppendPathPoint(point, source);
    point->SegmentFlags = 0x20;
    AppendPathPoint(estimator_design::CreatePathPoint(1, 0, 0, nullptr, 50, 0, 7, nullptr, nullptr, nullptr), source);
    source->Text1 = nullptr;
    PlanObject* member =
        estimator_design::CreatePlanObject(ObjectKind::DeckStep, 0, 1, nullptr, nullptr, 1.0f, 6, 0, nullptr,
                                           nullptr, nullptr, source, floor, nullptr);
    // Creating the step with the deck as its parent is not relied on to enter it in the deck's
    // list of children; the link is set by hand.
    source->FirstChild = member;

    // The offsets 10 and 20 move the points: 5 + 10 = 15 and 7 + 20 = 27. With 0 as the next
    // argument the copy is linked nowhere and has no layer, so the test must free it itself. The
    // points are copied and owned by the copy, but the deck's step is not.
    PlanObject* copy = estimator_design::DuplicatePlanObject(source, nullptr, nullptr, 10, 20, 0, kDuplicateCommand);
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(nullptr, copy->Layer);
    EXPECT_EQ(nullptr, copy->FirstChild);
    EXPECT_EQ(2, copy->PointCount);
    EXPECT_FLOAT_EQ(15.0f, copy->FirstPoint->X);
    EXPECT_FLOAT_EQ(27.0f, copy->FirstPoint->Y);
    EXPECT_EQ(0x20, copy->FirstPoint->SegmentFlags);
    EXPECT_EQ(copy, copy->FirstPoint->Owner);
    FreePlanObject(copy);

    // With 1 instead of 0 the copy goes into the source's layer, directly behind the source.
    PlanObject* linked = estimator_design::DuplicatePlanObject(source, nullptr, nullptr, 0, 0, 1, kDuplicateCommand);
    EXPECT_EQ(linked, source->Next);
    EXPECT_EQ(floor, linked->Layer);
    // Given a record to follow, the copy is inserted behind it and shares its parent, even though
    // the link argument is 0.
    PlanObject* after = estimator_design::DuplicatePlanObject(member, nullptr, member, 0, 0, 0, kDuplicateCommand);
    EXPECT_EQ(after, member->Next);
    EXPECT_EQ(source, after->Parent);
    // Given only a parent, the copy goes to the front of its children, which now run first,
    // member, after.
    PlanObject* first = estimator_design::DuplicatePlanObject(member, source, nullptr, 0, 0, 0, kDuplicateCommand);
    EXPECT_EQ(first, source->FirstChild);
    EXPECT_EQ(member, first->Next);
}

TEST_F(DesignStoreTest, PictureMaterialNumbersCountUpFromFiftyThousand) {
    // Only a lower bound is checked, so the test holds even if numbers were taken earlier in the
    // same run; the next call must then give exactly one more.
    const int32_t first = TakeImageMaterialNumber();
    EXPECT_GE(first, 50000);
    EXPECT_EQ(first + 1, TakeImageMaterialNumber());
}

} // namespace
