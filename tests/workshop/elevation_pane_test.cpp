// The elevation slider: the scale's indices and step units, the arrow's place for the selection,
// the moves of the selection to an elevation (by the slider's release and by Set Elevation), the
// working elevation and its unit menu.
#include <windows.h>

#include <cmath>

#include <gtest/gtest.h>

#include "support/dialog_script.h"
#include "support/message_box_script.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/edit/elevation_moves.h"
#include "workshop/files/undo_ring.h"
#include "workshop/frame/elevation_pane.h"
#include "workshop/model/document.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/settings/settings_record.h"
#include "workshop_run_fixture.h"

using namespace workshop;

namespace workshop_test {

namespace {

// Plan y grows downward: the floor is 0 and a point above it has a negative y, so the lowest point
// is the one with the greatest y. The points of a group hang under its members, hence the
// recursion through firstChild. A shape with neither points nor members gives -1e9.
float LowestY(const PlanObject* shape) {
    float lowest = -1e9f;
    for (const PathPoint* p = shape->firstPoint; p; p = p->next) {
        lowest = std::fmax(lowest, p->y);
    }
    for (const PlanObject* member = shape->firstChild; member; member = member->next) {
        lowest = std::fmax(lowest, LowestY(member));
    }
    return lowest;
}

std::string UndoCaption() {
    char caption[80];
    UndoMenuText(caption, sizeof caption);
    return caption;
}

} // namespace

TEST(WorkshopSlider, IndicesStopAt20StepsUpAnd10DownAndStepsConvertToTheDisplayUnit) {
    // At 10 units of y per index the nearest index wins, with a half rounding up: 24 gives 2 and
    // 25 gives 3. Results are held within 2..32, so -40 gives 2 and 2000 gives 32.
    struct Press {
        int y;
        int32_t index;
    } const presses[] = {{-40, 2}, {0, 2}, {24, 2}, {25, 3}, {220, 22}, {324, 32}, {2000, 32}};
    for (const Press& p : presses) {
        EXPECT_EQ(SliderIndexAt(p.y, 10.0f), p.index) << p.y;
    }
    // Indices count downward from the top of the scale, so the steps are 22 minus the index: 22 is
    // the floor, 2 is 20 steps above it and 32 is 10 below.
    EXPECT_EQ(StepsAtIndex(2), 20);
    EXPECT_EQ(StepsAtIndex(22), 0);
    EXPECT_EQ(StepsAtIndex(32), -10);

    // Inch and foot steps both come out in feet, so 6 inches are 0.5. The metric steps all come
    // out in decimetres: 20 cm are 2 and 3 m are 30.
    struct Unit {
        int16_t unit;
        float steps, display;
    } const units[] = {
        {kStepInches, 6.0f, 0.5f}, {kStepFeet, 6.0f, 6.0f},       {kStepCentimetres, 20.0f, 2.0f},
        {kStepDecimetres, 7.0f, 7.0f}, {kStepMetres, 3.0f, 30.0f},
    };
    for (const Unit& u : units) {
        EXPECT_NEAR(StepsToDisplayUnits(u.steps, u.unit), u.display, 1e-4) << u.unit;
    }
}

TEST_F(WorkshopRunTest, ApplyElevationPutsTheLowestSelectedPointAtTheElevationAndMovesTheMembersAlong) {
    const DesignSettings* s = CurrentSettings();
    PlanObject* square = AddSquare(0.0f, 0.0f, 12.0f, true);
    square->firstPoint->y = -30.0f; // one corner raised: the others are the lowest
    ApplyElevation(2.0f, square);
    EXPECT_NEAR(LowestY(square), -PlanUnitsToDisplay(2.0f, s, false), 1e-3) << "two feet above the floor";
    // The raised corner is not set to two feet itself; it gets the same shift as the lowest
    // points, from -30 to -30 less two feet.
    EXPECT_NEAR(square->firstPoint->y, -30.0f - PlanUnitsToDisplay(2.0f, s, false), 1e-3) << "the shape keeps its form";

    // A group: one member lies lower than the other; the whole group moves by one shift.
    PlanObject* other = AddSquare(40.0f, 0.0f, 12.0f, true);
    // The first square already stands two feet up, so putting this one at 60 leaves the two
    // members two feet plus 60 apart. Grounding the group then takes a shift of -60 for both.
    for (PathPoint* p = other->firstPoint; p; p = p->next) {
        p->y = 60.0f; // below the floor
    }
    Post({IDM_WS_SELECT_ALL, IDM_WS_GROUP});
    PlanObject* group = CurrentDocument->CurrentLayer->firstShape;
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->kind, kShapeGroup);
    // No shape is passed here: the call works on the selection, which is the new group.
    ApplyObjectElevation(0.0f);
    EXPECT_NEAR(LowestY(group), 0.0f, 1e-3) << "the lowest member now stands on the floor";
    const PlanObject* first = group->firstChild;
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->next, nullptr);
    // The absolute difference is taken so that the check does not depend on which member comes
    // first in the group.
    EXPECT_NEAR(std::fabs(LowestY(first) - LowestY(first->next)), PlanUnitsToDisplay(2.0f, s, false) + 60.0f, 1e-3)
        << "the members keep their heights to each other";
}

TEST_F(WorkshopRunTest, TheSliderSetsTheWorkingElevationOrMovesTheSelectionAndPlacesItsArrow) {
    DesignSettings* s = CurrentSettings();
    g_Workshop.elevationIncrement = kStepFeet;
    RefreshAfterSelectionChange();
    EXPECT_TRUE(g_Slider.workingMode) << "nothing selected: the working elevation";
    // Index 19 is 22 - 19 = 3 steps above the floor. With foot steps that is 3 * 12 = 36 in the
    // working elevation's twelfths.
    ApplySliderIndex(19);
    EXPECT_FLOAT_EQ(g_CurrentElevation, 36.0f) << "three foot steps, twelfths of a foot";
    EXPECT_EQ(UndoCaption(), "&Undo Elevation Slider\tCtrl+Z");

    PlanObject* square = AddSquare(0.0f, 0.0f, 12.0f, true);
    RefreshAfterSelectionChange();
    EXPECT_FALSE(g_Slider.workingMode);
    EXPECT_TRUE(g_Slider.arrowOnScale);
    EXPECT_EQ(g_Slider.arrowIndex, 22) << "on the floor";
    // Index 17 means 22 - 17 = 5 foot steps. The arrow is checked below without another refresh,
    // so the slider call must update it itself.
    ApplySliderIndex(17);
    EXPECT_NEAR(LowestY(square), -PlanUnitsToDisplay(5.0f, s, false), 1e-3);
    EXPECT_EQ(g_Slider.arrowIndex, 17) << "the arrow follows the selection's new elevation";

    // Half a step higher: the arrow leaves the scale and only the bar shows.
    ApplyElevation(5.5f, square);
    // ApplyElevation was called directly, so the slider is refreshed before its state is read. 5.5
    // steps give 22 - 5.5 = 16.5, which falls between two indices.
    RefreshAfterSelectionChange();
    EXPECT_FALSE(g_Slider.arrowOnScale);
    EXPECT_NEAR(g_Slider.offScalePosition, 16.5f, 1e-3);

    // Two shapes at different elevations: the slider asks first, and No moves nothing.
    PlanObject* other = AddSquare(40.0f, 0.0f, 12.0f, true);
    RefreshAfterSelectionChange();
    MessageBoxScript boxes;
    // The answer has to be queued before the slider call, since the question comes up inside it.
    boxes.Answer(IDNO);
    // Index 22 is the floor, where the second square already stands; only the first square, still
    // at 5.5 feet, can show that No was obeyed.
    ApplySliderIndex(22);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_NEAR(LowestY(square), -PlanUnitsToDisplay(5.5f, s, false), 1e-3);
    EXPECT_NEAR(LowestY(other), 0.0f, 1e-3);
}

TEST_F(WorkshopRunTest, ChoosingTheStepUnitInForceChangesNothingAndInchToFootKeepsTheStepsShown) {
    g_CurrentElevation = 24.0f;
    g_Workshop.elevationIncrement = kStepInches;
    // The rows run in order and each starts from the elevation the row before left. 24 inch steps
    // become 24 foot steps, and as the value is held in twelfths of a foot it goes from 24 to 288
    // and back.
    struct Step {
        int16_t unit;
        float working;
    } const steps[] = {
        {kStepInches, 24.0f}, // the same unit again: unchanged
        {kStepFeet, 288.0f},  // from inch steps: times 12
        {kStepFeet, 288.0f},
        {kStepInches, 24.0f}, // from foot steps: divided by 12
    };
    for (const Step& step : steps) {
        ChooseElevationUnit(step.unit);
        EXPECT_EQ(g_Workshop.elevationIncrement, step.unit);
        EXPECT_FLOAT_EQ(g_CurrentElevation, step.working) << step.unit;
    }
}

TEST_F(WorkshopRunTest, ElevationDialogsSetTheWorkingElevationAndMoveTheSelection) {
    const DesignSettings* s = CurrentSettings();
    CurrentSettings()->displayPrecision = kPrecisionTwoDecimals; // lengths typed in decimal feet
    {
        // The fills are used up in order, one per dialog opened: the first command gets 5 feet,
        // stored as 5 * 12 = 60, and the second gets 1500, which leaves the 60 standing.
        DialogScript dialogs;
        dialogs.Fill({{IDC_WS_ELEVATION_VALUE, "5"}});
        dialogs.Fill({{IDC_WS_ELEVATION_VALUE, "1500"}});
        Post({IDM_WS_WORKING_ELEVATION});
        EXPECT_FLOAT_EQ(g_CurrentElevation, 60.0f);
        Post({IDM_WS_WORKING_ELEVATION});
        EXPECT_FLOAT_EQ(g_CurrentElevation, 60.0f) << "out of reach: ignored";
        EXPECT_EQ(dialogs.Opened()[0], "Set Working Elevation");
    }
    PlanObject* square = AddSquare(0.0f, 0.0f, 12.0f, true);
    {
        // A fresh script in its own scope starts with an empty list of opened dialogs, so the
        // count of one covers Set Elevation alone.
        DialogScript dialogs;
        dialogs.Fill({{IDC_WS_ELEVATION_VALUE, "3"}});
        Post({IDM_WS_SET_ELEVATION});
        ASSERT_EQ(dialogs.Opened().size(), 1u);
        EXPECT_EQ(dialogs.Opened()[0], "Set Elevation");
    }
    EXPECT_NEAR(LowestY(square), -PlanUnitsToDisplay(3.0f, s, false), 1e-3);
    EXPECT_EQ(UndoCaption(), "&Undo Object Elevation\tCtrl+Z");
}

} // namespace workshop_test
