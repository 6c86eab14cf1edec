// The rule of the floor commands and the text of Calculate Area.
#include <gtest/gtest.h>

#include <string>

#include "core/ids/command_ids.h"
#include "shell/working_floors.h"

namespace {

constexpr WORD kFirst = IDM_DESIGN_WORK_ON_FLOOR_FIRST_FLOOR, kSecond = IDM_DESIGN_WORK_ON_FLOOR_SECOND_FLOOR,
               kThird = IDM_DESIGN_WORK_ON_FLOOR_THIRD_FLOOR, kAll = IDM_2D_VIEW_ALL_FLOORS,
               kOnly = IDM_2D_VIEW_WORKING_FLOOR_ONLY;

TEST(WorkingFloors, EachCommandGivesTheFloorsItShows) {
    const struct {
        const char* what;
        WORD command;
        FloorViewState before;
        FloorViewState after;
        bool rebuild3D;
        int32_t indicator;
    } kCases[] = {
        // Working on another floor while every floor shows keeps them shown, and the 3D scene with them.
        {"second, all shown", kSecond, {{1, 1, 1}, 1, 0}, {{1, 1, 1}, 2, 0}, false, 2},
        {"third, first hidden", kThird, {{0, 1, 0}, 2, 0}, {{0, 1, 1}, 3, 0}, false, 2},
        {"first from the third", kFirst, {{0, 0, 1}, 3, 0}, {{1, 0, 1}, 1, 0}, false, 1},
        // With only the working floor shown, the chosen floor is the only one left.
        {"second, working floor only", kSecond, {{1, 0, 0}, 1, 1}, {{0, 1, 0}, 2, 1}, true, 2},
        {"first, working floor only", kFirst, {{0, 0, 1}, 3, 1}, {{1, 0, 0}, 1, 1}, true, 1},
        {"all floors", kAll, {{0, 1, 0}, 2, 1}, {{1, 1, 1}, 2, 0}, true, 0},
        {"working floor only", kOnly, {{1, 1, 1}, 3, 0}, {{0, 0, 1}, 3, 1}, true, 0},
    };
    for (const auto& c : kCases) {
        const FloorViewChange change = NextFloorViewState(c.command, c.before);
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(c.after.visible[i], change.state.visible[i]) << c.what << ", floor " << i + 1;
        }
        EXPECT_EQ(c.after.working, change.state.working) << c.what;
        EXPECT_EQ(c.after.workingFloorOnly, change.state.workingFloorOnly) << c.what;
        EXPECT_EQ(c.rebuild3D, change.rebuild3D) << c.what;
        EXPECT_EQ(c.indicator, change.upperFloorIndicator) << c.what;
    }
}

std::string AreaText(int floor, float area, bool metric) {
    char text[128] = "";
    return FormatFloorAreaText(floor, area, metric, text, sizeof text) ? text : "(none)";
}

TEST(WorkingFloors, CalculateAreaShowsTheRoundedAreaOfTheFloor) {
    EXPECT_EQ("First Floor: 1234 sq.ft. (\xB1)", AreaText(0, 1234.4f, false));
    EXPECT_EQ("First Floor: 1235 sq.ft. (\xB1)", AreaText(0, 1234.6f, false));
    EXPECT_EQ("Second Floor: 115 sq.m. (\xB1)", AreaText(1, 114.5f, true));
    EXPECT_EQ("Third Floor: 0 sq.ft. (\xB1)", AreaText(2, 0.0f, false));
    // A floor without rooms has no area to show.
    EXPECT_EQ("(none)", AreaText(0, -1.0f, false));
}

} // namespace
