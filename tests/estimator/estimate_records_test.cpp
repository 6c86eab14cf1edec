// The schedules of an estimate: their fixed order and unit texts, the merge rule and the row count
// of the all-estimates sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/memory.h"
#include "core/settings/design_settings.h"
#include "estimator/estimate_options.h"
#include "estimator/estimate_records.h"
#include "estimator/estimate_text.h"
#include "estimator_fixture.h"

namespace {

using EstimateRecordsTest = EstimateTest;

// The codes come back in list order, head to tail through next, so an index into the vector is the
// schedule's position in the estimate. An empty list gives an empty vector.
std::vector<int16_t> GroupCodes() {
    std::vector<int16_t> codes;
    for (const EstimateGroup* group = EstimateGroupList; group; group = group->next) {
        codes.push_back(group->groupCode);
    }
    return codes;
}

TEST_F(EstimateRecordsTest, SchedulesComeInTheirFixedOrderLinkedBothWays) {
    BuildEstimateSchedules();
    std::vector<int16_t> codes = GroupCodes();
    // The size is asserted, not just expected, because the fixed indexes below, up to 55, would
    // run past the end of a shorter vector.
    ASSERT_EQ(56u, codes.size());
    // The codes that do not follow numeric order.
    EXPECT_EQ(20000, codes[0]);
    EXPECT_EQ(20101, codes[1]);
    EXPECT_EQ(20100, codes[2]);
    EXPECT_EQ(20705, codes[42]);
    EXPECT_EQ(20703, codes[43]);
    EXPECT_EQ(20810, codes[53]);
    EXPECT_EQ(20809, codes[54]);
    EXPECT_EQ(20807, codes[55]);
    // Starting from null makes the first pass check that the head has no predecessor. After that
    // each back link must name the group visited just before, so a group linked in one direction
    // only fails here.
    const EstimateGroup* prev = nullptr;
    for (const EstimateGroup* group = EstimateGroupList; group; group = group->next) {
        EXPECT_EQ(prev, group->prev);
        EXPECT_EQ(0, group->itemCount);
        EXPECT_EQ(nullptr, group->firstItem);
        prev = group;
    }
    EXPECT_STREQ("SkyLight Schedule", FindEstimateGroup(ScheduleCode::Skylights)->name);
    EXPECT_EQ(kEstimateCategoryRoofing, FindEstimateGroup(ScheduleCode::Skylights)->category);
}

// One combination of settings with the two unit texts a schedule must then carry. roofingSquares
// makes a difference in the roofing rows of the table; the other rows leave it true.
struct UnitCase {
    int16_t unitSystem;
    bool roofingSquares;
    int16_t code;
    const char* quantityUnit;
    const char* priceUnit;
};

// A unit system of 0 must give the same texts as imperial. Roofing counted in squares has no
// quantity unit and is priced per square in both systems. With the option off it falls back to
// square feet or square metres like the other areas. Stairs and railings carry a single blank,
// which differs from the empty text of windows.
TEST_F(EstimateRecordsTest, UnitTextsFollowTheUnitSystemAndTheRoofingOption) {
    const UnitCase cases[] = {
        {kUnitSystemMetric, true, ScheduleCode::SquareFootage, "sq.m.(\xB1)", "per sq.m."},
        {kUnitSystemImperial, true, ScheduleCode::SquareFootage, "sq.ft.(\xB1)", "per sq.ft."},
        {0, true, ScheduleCode::SquareFootage, "sq.ft.(\xB1)", "per sq.ft."},
        {kUnitSystemMetric, true, ScheduleCode::ConcreteSlabs, "cu.m.(\xB1)", "per cu.m."},
        {kUnitSystemImperial, true, ScheduleCode::ConcreteSlabs, "cu.yd.(\xB1)", "per cu.yd."},
        {kUnitSystemMetric, true, ScheduleCode::WallTrim, "m.(\xB1)", "per m."},
        {kUnitSystemImperial, true, ScheduleCode::WallTrim, "ft.(\xB1)", "per ft."},
        {kUnitSystemImperial, true, ScheduleCode::Framing, "", "per board"},
        {kUnitSystemImperial, true, ScheduleCode::Windows, "", ""},
        {kUnitSystemImperial, true, ScheduleCode::Stairs, " ", " "},
        {kUnitSystemMetric, true, ScheduleCode::Railings, " ", " "},
        {kUnitSystemMetric, true, ScheduleCode::RoofingMaterials, "", "per square"},
        {kUnitSystemImperial, true, ScheduleCode::RoofingMaterials, "", "per square"},
        {kUnitSystemImperial, false, ScheduleCode::RoofingMaterials, "sq.ft.(\xB1)", "per sq.ft."},
        {kUnitSystemMetric, false, ScheduleCode::RoofingMaterials, "sq.m.(\xB1)", "per sq.m."},
    };
    for (const UnitCase& c : cases) {
        // Both settings are put in place before the build, and the schedules are built anew for
        // each case, so no texts of the previous case are left to compare with.
        doc_.settings->UnitSystem = c.unitSystem;
        g_EstimateOptions.CalculateRoofingSquares = c.roofingSquares;
        BuildEstimateSchedules();
        const EstimateGroup* group = FindEstimateGroup(c.code);
        ASSERT_NE(nullptr, group);
        EXPECT_STREQ(c.quantityUnit, group->quantityUnit) << c.code << " in unit system " << c.unitSystem;
        EXPECT_STREQ(c.priceUnit, group->priceUnit) << c.code << " in unit system " << c.unitSystem;
    }
}

TEST_F(EstimateRecordsTest, ARebuildReplacesTheScheduleAndWithoutSettingsLeavesIt) {
    BuildEstimateSchedules();
    MergeEstimateItem(ScheduleCode::Doors, "Door", 1);
    BuildEstimateSchedules();
    // The door merged before the second build is gone, so a rebuild starts every count again
    // instead of adding to the old list.
    EXPECT_EQ(0, FindEstimateGroup(ScheduleCode::Doors)->itemCount);
    MergeEstimateItem(ScheduleCode::Doors, "Door", 1);
    // The pointer is kept and put back right after the call, so the document is whole again before
    // anything is checked. The door counted below proves that a build without settings leaves the
    // old list standing and does not free it first.
    DesignSettings* settings = doc_.settings;
    doc_.settings = nullptr;
    BuildEstimateSchedules();
    doc_.settings = settings;
    EXPECT_EQ(1, FindEstimateGroup(ScheduleCode::Doors)->itemCount);
}

// The failure hits the third group, 20100, which normally stands at index 2. One allocation fails
// and the build goes on, so 55 of 56 groups remain and 20102 moves up from index 3 to index 2.
TEST_F(EstimateRecordsTest, AGroupThatCannotBeMadeIsLeftOutAndTheRestFollow) {
    FailAllocationAfter(3);
    BuildEstimateSchedules();
    // The failure is switched off before the list is read and searched, so the checks run under
    // normal conditions.
    FailAllocationAfter(0);
    std::vector<int16_t> codes = GroupCodes();
    ASSERT_EQ(55u, codes.size());
    EXPECT_EQ(20101, codes[1]);
    EXPECT_EQ(20102, codes[2]);
    EXPECT_EQ(nullptr, FindEstimateGroup(ScheduleCode::PostTensionStrands));
}

// A merge returns the item only when it made a new one. Null for a repeated text tells the caller
// that the line exists already and that its description and other fields need no second filling.
TEST_F(EstimateRecordsTest, EqualTextsMergeWithoutRegardToCaseKeepingTheFirstText) {
    BuildEstimateSchedules();
    EstimateItem* first = MergeEstimateItem(ScheduleCode::FoundationPiers, "Foundation Pier(s) (Concrete)", 2);
    ASSERT_NE(nullptr, first);
    SetEstimateDescription(first, "piers");
    EXPECT_EQ(nullptr, MergeEstimateItem(ScheduleCode::FoundationPiers, "FOUNDATION PIER(S) (CONCRETE)", 3));
    EstimateItem* other = MergeEstimateItem(ScheduleCode::FoundationPiers, "Foundation Pier(s) (Steel)", 1);
    ASSERT_NE(nullptr, other);
    const EstimateGroup* group = FindEstimateGroup(ScheduleCode::FoundationPiers);
    // Three merges leave two items, as the text in capitals went into the first one. Its quantity
    // is 2 + 3 = 5, while its text and description stay as first given.
    EXPECT_EQ(2, group->itemCount);
    EXPECT_EQ(first, group->firstItem);
    EXPECT_EQ(other, first->next);
    EXPECT_EQ(first, other->prev);
    EXPECT_STREQ("Foundation Pier(s) (Concrete)", first->text);
    EXPECT_STREQ("piers", first->description);
    EXPECT_FLOAT_EQ(5.0f, first->quantity);
    // A code no group carries adds nothing; a line that is never merged gets its own item.
    EXPECT_EQ(nullptr, MergeEstimateItem(12345, "x", 1));
    // AddEstimateItem makes no search for an equal text, so the group now holds two steel lines
    // and its count goes from 2 to 3.
    ASSERT_NE(nullptr, AddEstimateItem(ScheduleCode::FoundationPiers, "Foundation Pier(s) (Steel)", 4));
    EXPECT_EQ(3, group->itemCount);
}

TEST_F(EstimateRecordsTest, AnItemStartsAsOneWithNothingElseSet) {
    EstimateItem* item = CreateEstimateItem();
    ASSERT_NE(nullptr, item);
    EXPECT_FLOAT_EQ(1.0f, item->quantity);
    EXPECT_STREQ("", item->text);
    EXPECT_EQ(0, item->toolCode);
    EXPECT_EQ(0.0, item->unitCost);
    EXPECT_EQ(nullptr, item->next);
    // Without a group the append must do nothing and leave the item with the caller, who frees it
    // below. A null item must be accepted as well.
    AppendEstimateItem(item, nullptr);
    AppendEstimateItem(nullptr, nullptr);
    FreeEstimateItem(item);
}

// The items all carry the same text, so they have to be added and not merged; merging would leave
// one item whatever the count.
void AddItems(int16_t code, int count) {
    for (int i = 0; i < count; i++) {
        AddEstimateItem(code, "line", 1);
    }
}

// Each group takes its item count plus three rows. The two piers therefore add 5 to the 9 rows of
// the slabs, and the single retaining wall adds 4 to the base of 1, with no row for a category
// title.
TEST_F(EstimateRecordsTest, RowCountOfTheAllEstimatesSheet) {
    struct Case {
        std::vector<std::pair<int16_t, int>> items;
        int32_t rows;
    };
    const Case cases[] = {
        {{}, 1},
        {{{ScheduleCode::ConcreteSlabs, 3}}, 9},
        {{{ScheduleCode::ConcreteSlabs, 3}, {ScheduleCode::LandscapePlants, 1}}, 14},
        // A second group of the same category adds no second title.
        {{{ScheduleCode::ConcreteSlabs, 3}, {ScheduleCode::FoundationPiers, 2}}, 9 + 1 + 2 + 2},
        {{{ScheduleCode::RetainingWalls, 1}}, 1 + 1 + 1 + 2},
    };
    for (const Case& c : cases) {
        // The new schedules drop the items of the previous case, which would otherwise be counted
        // again.
        BuildEstimateSchedules();
        for (const auto& [code, count] : c.items) {
            AddItems(code, count);
        }
        CountEstimateRows();
        EXPECT_EQ(c.rows, EstimateRowCount);
    }
    // No list at all must count the same single row as a list of empty schedules, the first case
    // of the table.
    FreeEstimateGroups();
    CountEstimateRows();
    EXPECT_EQ(1, EstimateRowCount);
}

TEST(EstimateTextTest, TextsAreCutAtTheFieldAlike) {
    std::string longName(300, 'a');
    EstimateText text;
    // The 11 characters of the opening and 300 letters overrun the field, so the text stops at 255
    // characters plus the terminator and the closing bracket is lost.
    text.Add("Wall Area (").Add(longName.c_str()).Add(")");
    EXPECT_EQ(255u, std::string(text.Get()).size());
    // A record field of 256 bytes takes the cut text whole. Comparisons between a text and its
    // stored copy rely on both being cut at the same place.
    char field[256];
    CopyBounded(field, sizeof field, text.Get());
    EXPECT_STREQ(text.Get(), field);
    // Eight bytes hold seven characters and the terminator. After "abc" there is room for "defg",
    // and "hij" is dropped.
    char small[8] = "abc";
    AppendBounded(small, sizeof small, "defghij");
    EXPECT_STREQ("abcdefg", small);
    EstimateText number;
    number.AddLocalizedFormat("%0.2f\" Thick, %0.2f\" Tall", 8.0, 36.0);
    EXPECT_STREQ("8.00\" Thick, 36.00\" Tall", number.Get());
}

} // namespace
