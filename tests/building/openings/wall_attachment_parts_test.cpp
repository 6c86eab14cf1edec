// The rebuild of a wall item's parts by its kind and style: when nothing may change, wall symbols
// made from their 3D prototypes, and the style a new wall cabinet starts as.
#include <gtest/gtest.h>

#include <cmath>

#include "building/cabinets/wall_cabinet_placement.h"
#include "building/walls/wall_attachment_parts.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "opening_fixture.h"

namespace {

constexpr int16_t kToilet = 90;
constexpr int16_t kHoseBib = 99;
constexpr int16_t kWallDimension = 138;

class WallAttachmentPartsTest : public OpeningTest {
  protected:
    // A wall symbol of `code` centred 200 along a 4-inch wall, its record `width` wide and `depth`
    // deep, regenerated.
    PlanObject* Symbol(PlanObject* wall, int16_t code, float width, float depth) {
        PlanObject* symbol = Place(wall, ObjectKind::WallSymbol, 0, 200.0f, width, depth);
        symbol->Subkind = code;
        RegenerateWallAttachment(symbol);
        return symbol;
    }

    static void Extent(PlanObject* symbol, float* box) {
        box[0] = box[1] = 1e9f;
        box[2] = box[3] = -1e9f;
        for (const PartDump& part : DumpItemParts(symbol)) {
            for (const PartPoint& p : part.points) {
                box[0] = std::fmin(box[0], p.x), box[1] = std::fmin(box[1], p.y);
                box[2] = std::fmax(box[2], p.x), box[3] = std::fmax(box[3], p.y);
            }
        }
    }
};

TEST_F(WallAttachmentPartsTest, NothingChangesInPaperModelModeOrForAStyleWithoutABuilder) {
    PlanObject* wall = StraightWall();
    PlanObject* door = Place(wall, ObjectKind::Door, 501, 100.0f, 36.0f, 80.0f);
    RegenerateWallAttachment(door);
    PlanObject* built = Record(door)->generatedParts;
    ASSERT_NE(nullptr, built);

    CurrentDesignSettings()->FoldariMode = 1;
    Record(door)->style = 500;
    RegenerateWallAttachment(door);
    EXPECT_EQ(built, Record(door)->generatedParts);
    CurrentDesignSettings()->FoldariMode = 0;

    for (int16_t style : {499, 514, 599}) {
        Record(door)->style = style;
        RegenerateWallAttachment(door);
        EXPECT_EQ(built, Record(door)->generatedParts) << style;
    }
    PlanObject* window = Place(wall, ObjectKind::Window, 601, 250.0f, 36.0f, 40.0f);
    RegenerateWallAttachment(window);
    PlanObject* windowParts = Record(window)->generatedParts;
    Record(window)->style = 630;
    RegenerateWallAttachment(window);
    EXPECT_EQ(windowParts, Record(window)->generatedParts);
}

TEST_F(WallAttachmentPartsTest, FixturesStretchToTheirRecordAndStandAgainstTheWallFace) {
    // A toilet prototype 20 wide and 15 deep, its back on the wall line: stretched to the record's
    // width only where the two differ, set 4.1 off the centre line of the 8-unit wall (toward +y,
    // unflipped), lowered by the elevation.
    struct Case {
        float width, depth;
        float expected[4];
    };
    const Case cases[] = {
        {30, 15, {185, 4.1f, 215, 19.1f}},
        {20, 15, {190, 4.1f, 210, 19.1f}},
        {20, 30, {190, 4.1f, 210, 34.1f}},
    };
    for (const Case& c : cases) {
        SetSymbolPrototype(kToilet, {{-10, 0, 10, 15, 20}});
        PlanObject* wall = StraightWall();
        PlanObject* symbol = Place(wall, ObjectKind::WallSymbol, 0, 200.0f, c.width, c.depth, 6.0f);
        symbol->Subkind = kToilet;
        RegenerateWallAttachment(symbol);
        const std::vector<PartDump> parts = DumpItemParts(symbol);
        ASSERT_EQ(1u, parts.size());
        EXPECT_EQ(ObjectKind::SymbolPart, parts[0].kind);
        float box[4];
        Extent(symbol, box);
        for (int i = 0; i < 4; i++) {
            EXPECT_NEAR(c.expected[i], box[i], 0.01f) << c.width << "x" << c.depth << " bound " << i;
        }
        float least = 0.0f, greatest = 0.0f;
        HeightRange(parts[0], &least, &greatest);
        EXPECT_FLOAT_EQ(-26.0f, least);
        EXPECT_FLOAT_EQ(-6.0f, greatest);
        FreePlanObjectList(&g_App.symbolPrototypes3D);
    }
}

TEST_F(WallAttachmentPartsTest, AFlatPrototypeIsNotStretchedAndOtherSymbolsKeepTheirSize) {
    PlanObject* wall = StraightWall();
    // No width to stretch: the factor stays 1 instead of dividing by zero.
    SetSymbolPrototype(kToilet, {{0, 0, 0, 15, 20}});
    PlanObject* flat = Symbol(wall, kToilet, 30.0f, 15.0f);
    float box[4];
    Extent(flat, box);
    EXPECT_FLOAT_EQ(200.0f, box[0]);
    EXPECT_FLOAT_EQ(200.0f, box[2]);
    // Only fixtures stretch; a hose bib keeps its prototype's size, turned to a flipped side.
    SetSymbolPrototype(kHoseBib, {{-2, 0, 2, 3, 4}});
    PlanObject* bib = Place(wall, ObjectKind::WallSymbol, 0, 300.0f, 40.0f, 40.0f);
    bib->Subkind = kHoseBib;
    Record(bib)->flip = 1;
    RegenerateWallAttachment(bib);
    Extent(bib, box);
    EXPECT_NEAR(298.0f, box[0], 0.01f);
    EXPECT_NEAR(302.0f, box[2], 0.01f);
    EXPECT_NEAR(-7.1f, box[1], 0.01f);
    EXPECT_NEAR(-4.1f, box[3], 0.01f);
}

TEST_F(WallAttachmentPartsTest, ASymbolKeepsItsPartsWithoutAPrototypeAndItsSurfacesWithOne) {
    PlanObject* wall = StraightWall();
    SetSymbolPrototype(kToilet, {{-10, 0, 10, 15, 20}, {-5, 0, 5, 5, 30}});
    PlanObject* symbol = Symbol(wall, kToilet, 20.0f, 15.0f);
    PlanObject* first = symbol->GeneratedParts;
    ASSERT_NE(nullptr, first);
    first->Material2 = 4321;
    first->FirstPoint->Material = 777;
    first->FirstPoint->Colour2 = {1, 2, 3};

    // Regenerated, the new parts wear what the user put on the old ones.
    RegenerateWallAttachment(symbol);
    ASSERT_NE(first, symbol->GeneratedParts);
    EXPECT_EQ(4321, symbol->GeneratedParts->Material2);
    EXPECT_EQ(777, symbol->GeneratedParts->FirstPoint->Material);
    EXPECT_EQ(3, symbol->GeneratedParts->FirstPoint->Colour2.Blue);
    EXPECT_EQ(0, symbol->GeneratedParts->Next->Material2);

    // Without a prototype for its code, or as a wall dimension, it keeps what it has.
    FreePlanObjectList(&g_App.symbolPrototypes3D);
    PlanObject* kept = symbol->GeneratedParts;
    RegenerateWallAttachment(symbol);
    EXPECT_EQ(kept, symbol->GeneratedParts);
    SetSymbolPrototype(kWallDimension, {{-10, 0, 10, 15, 20}});
    symbol->Subkind = kWallDimension;
    RegenerateWallAttachment(symbol);
    EXPECT_EQ(kept, symbol->GeneratedParts);
}

TEST_F(WallAttachmentPartsTest, AWallReadFromAFileRebuildsItsItemsWhereTheyStand) {
    // Parts are never stored: a wall read in gives its items theirs again without moving them.
    PlanObject* wall = StraightWall();
    PlanObject* door = Place(wall, ObjectKind::Door, 510, 100.0f, 36.0f, 80.0f);
    Record(door)->swingOrOffset = 1.0f;
    PlanObject* window = Place(wall, ObjectKind::Window, 600, 250.0f, 36.0f, 40.0f);
    RegenerateObject(wall, RegenerateReason::Read);
    EXPECT_EQ(11u, DumpItemParts(door).size());
    EXPECT_EQ(0.0f, Record(door)->swingOrOffset);
    EXPECT_EQ(2u, DumpItemParts(window).size());
    EXPECT_EQ(82.0f, door->FirstPoint->X);
}

TEST_F(WallAttachmentPartsTest, RebuildingItemsGivesBackTheSerialsTheirPartsTook) {
    // Parts are never stored: an open, an undo or an edit that rebuilds them leaves the design's
    // counters, which are stored, as they were.
    PlanObject* wall = StraightWall();
    SetSymbolPrototype(kToilet, {{-10, 0, 10, 15, 20}});
    PlanObject* items[] = {Place(wall, ObjectKind::Door, 511, 60.0f, 36.0f, 80.0f),
                           Place(wall, ObjectKind::Window, 601, 140.0f, 36.0f, 40.0f),
                           Place(wall, ObjectKind::Accessory, 0, 220.0f, 20.0f, 20.0f),
                           Place(wall, ObjectKind::WallSymbol, 0, 300.0f, 20.0f, 15.0f)};
    items[3]->Subkind = kToilet;
    const DesignSettings* settings = CurrentDesignSettings();
    const int32_t objects = settings->NextObjectId, points = settings->NextPointId;
    for (PlanObject* item : items) {
        RegenerateWallAttachment(item);
        EXPECT_FALSE(DumpItemParts(item).empty()) << item->Kind;
    }
    EXPECT_EQ(objects, settings->NextObjectId);
    EXPECT_EQ(points, settings->NextPointId);
}

TEST_F(WallAttachmentPartsTest, ANewWallCabinetStartsAsABaseWithTopUnlessAWallStyleIsChosen) {
    struct Case {
        int16_t chosen, start;
    };
    const Case cases[] = {{0, 4002},    {-1, 4002},   {4004, 4002}, {4012, 4002},
                          {4018, 4002}, {4000, 4000}, {4001, 4001}, {4006, 4006}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.start, WallCabinetStartStyle(c.chosen)) << c.chosen;
    }
}

} // namespace
