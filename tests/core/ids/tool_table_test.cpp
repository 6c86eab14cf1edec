// The tool table: every rule of the plan asks it which tools a set holds, so a row out of order,
// a tool in two handler families or a wall symbol that lost its wall snap changes what a press
// does without any other code changing.
#include <gtest/gtest.h>

#include <set>

#include "core/ids/tool_table.h"

namespace {

TEST(ToolTable, RowsAreInIdOrderOnceEachAndFoundByTheirId) {
    int count = 0;
    const ToolRow* rows = ToolRows(&count);
    ASSERT_GT(count, 0);
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            EXPECT_LT(rows[i - 1].id, rows[i].id) << "the look-up halves the table: rows must stay sorted";
        }
        EXPECT_EQ(&rows[i], FindToolRow(rows[i].id)) << rows[i].id;
    }
    EXPECT_EQ(nullptr, FindToolRow(kNoTool));
    EXPECT_EQ(nullptr, FindToolRow(0));
    EXPECT_FALSE(ToolInSet(kNoTool, kRepeatingSet));
}

TEST(ToolTable, EverySymbolToolHasOneHandlerFamily) {
    int count = 0;
    const ToolRow* rows = ToolRows(&count);
    for (int i = 0; i < count; ++i) {
        const bool wall = (rows[i].sets & kWallSymbolSet) != 0;
        const bool free = (rows[i].sets & kFreeSymbolSet) != 0;
        EXPECT_FALSE(wall && free) << rows[i].id << " would be placed on a wall and free-standing";
    }
}

// Wall symbols snap to walls only; the sinks 7204 to 7206 snap to every object, as the placement
// rules list them. A tool that moves between the two must do so in its row, on purpose.
TEST(ToolTable, WallSymbolsSnapToWallsExceptTheSinks) {
    const std::set<int16_t> freeSnapping = {kSingleSinkTool, kDoubleSinkTool, kTripleSinkTool};
    int count = 0;
    const ToolRow* rows = ToolRows(&count);
    int wallSymbols = 0;
    for (int i = 0; i < count; ++i) {
        if (!(rows[i].sets & kWallSymbolSet)) {
            continue;
        }
        ++wallSymbols;
        const bool wallSnap = (rows[i].sets & kSnapsToWallsSet) != 0;
        EXPECT_EQ(freeSnapping.count(rows[i].id) == 0, wallSnap) << rows[i].id;
    }
    EXPECT_EQ(38, wallSymbols);
}

TEST(ToolTable, SetsAndRowsAnswerForNamedTools) {
    const struct {
        int16_t tool;
        uint32_t sets;
        bool in;
    } cases[] = {
        {kWallTool, kRepeatingSet | kWallSnapSet | kWallDragSet | kDrawingSet, true},
        {kWallToolNoSnap, kNoObjectSnapSet, true},
        {kSinkTool, kWallSymbolSet | kSnapsToWallsSet | kRepeatingSet, true},
        {kToiletTool, kFreeSymbolSet, false},
        {kFloorDrainTool, kFreeSymbolSet | kPlacesAtCentresSet | kGridAlignedSet, true},
        {kFourPointRoofTool, kPressesWallsSet | kSnapsToWallsSet, true},
        {kGateTool, kRepeatingSet | kHidesGuideLinesSet, true},
        {kSelectObjectsTool, kSelectFamilySet | kFilteredSet, true},
        {kPanTool, kRepeatingSet, false},
        {kChamferTool, kUnruledSet | kNoObjectSnapSet, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.in, ToolInSet(c.tool, c.sets)) << c.tool;
    }
    const ToolRow* wall = FindToolRow(kWallTool);
    ASSERT_NE(nullptr, wall);
    EXPECT_STREQ("Wall Tool", wall->undoCaption);
    EXPECT_EQ(kFloorPaneKind, wall->pane);
    EXPECT_EQ(kCursorWallExt, wall->cursor);
    const ToolRow* accessory = FindToolRow(kAccessoryTool);
    ASSERT_NE(nullptr, accessory);
    EXPECT_EQ(kImmediateTool, accessory->behaviour);
    EXPECT_STREQ("Accessories", accessory->name);
}

} // namespace
