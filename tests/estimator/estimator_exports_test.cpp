// The item list an accounting program imports: one line per item of every group, in list order,
// with texts that cannot break the line or pass for a header.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "estimator/estimate_records.h"
#include "estimator/estimator_exports.h"

namespace {

class ItemListTest : public testing::Test {
protected:
    // The groups hang on one list for the whole process, so they are freed before a test as well
    // as after it; leftovers would add lines to the expected list.
    void SetUp() override { FreeEstimateGroups(); }
    void TearDown() override { FreeEstimateGroups(); }

    // The text is copied into the item's fixed buffer without a length check, so it has to fit.
    static void AddItem(EstimateGroup* group, const char* text, double cost) {
        EstimateItem* item = CreateEstimateItem();
        strcpy(item->text, text);
        item->unitCost = cost;
        AppendEstimateItem(item, group);
    }
};

// Covers three rules at once: equal texts are not merged, the one cost fills both PRICE and COST,
// and the negative cost -1 is written as 0.00.
TEST_F(ItemListTest, ThreeItemsInTwoGroupsGiveAHeaderAndThreeLines) {
    EstimateGroup* windows = CreateEstimateGroup();
    EstimateGroup* doors = CreateEstimateGroup();
    AddItem(windows, "3'-0\" x 4'-0\" Double Hung", 250);
    AddItem(windows, "3'-0\" x 4'-0\" Double Hung", -1);
    AddItem(doors, "2'-8\" x 6'-8\" 6-Panel", 125.5);
    EXPECT_EQ("!INVITEM\tNAME\tINVITEMTYPE\tDESC\tPURCHASEDESC\tACCNT\tASSETACCNT\tCOGSACCNT\tPRICE\tCOST\tTAXABLE\r\n"
              "INVITEM\t3'-0\" x 4'-0\" Double Hung\tPART\t3'-0\" x 4'-0\" Double Hung\t3'-0\" x 4'-0\" Double Hung"
              "\tIncome\t\t\t250.00\t250.00\tN\r\n"
              "INVITEM\t3'-0\" x 4'-0\" Double Hung\tPART\t3'-0\" x 4'-0\" Double Hung\t3'-0\" x 4'-0\" Double Hung"
              "\tIncome\t\t\t0.00\t0.00\tN\r\n"
              "INVITEM\t2'-8\" x 6'-8\" 6-Panel\tPART\t2'-8\" x 6'-8\" 6-Panel\t2'-8\" x 6'-8\" 6-Panel"
              "\tIncome\t\t\t125.50\t125.50\tN\r\n",
              BuildItemList());
}

// The group is there but empty, and then even the header line is left out.
TEST_F(ItemListTest, AnEstimateWithoutItemsGivesNoList) {
    CreateEstimateGroup();
    EXPECT_EQ("", BuildItemList());
}

// Tabs, carriage returns and line feeds each become one space, so "\r\n" leaves two. An
// exclamation mark is dropped only at the start, where it would mark a header.
TEST(ItemListFieldTest, TextsCannotBreakALineOrPassForAHeader) {
    struct Case {
        const char* text;
        const char* field;
    };
    const Case cases[] = {
        {"Dry Wall", "Dry Wall"},
        {"Tab\there", "Tab here"},
        {"two\r\nlines", "two  lines"},
        {"!INVITEM", "INVITEM"},
        {"Not ! first", "Not ! first"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.field, ItemListField(c.text)) << c.text;
    }
}

} // namespace
