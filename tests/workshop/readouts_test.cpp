// The readout bar: the texts of its fields for sizes, elevations and angles, the doubling while a
// shape is drawn from its centre, the readouts of the selection, and where the fields start.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/frame/frame_window.h"
#include "workshop/frame/readouts.h"
#include "workshop/model/document.h"
#include "workshop/model/selection.h"
#include "workshop/settings/settings_record.h"
#include "workshop_run_fixture.h"

using namespace workshop;

namespace workshop_test {

namespace {

// Returning a std::string makes EXPECT_EQ compare characters, even when the expected side is a
// plain literal.
std::string Field(int field) {
    return g_Readouts.text[field];
}

// The readout pane in the frame's bottom strip, as the strip's button makes it.
HWND MakeReadoutPane() {
    HWND strip = GetDlgItem(g_Workshop.frameWindow, kBottomStripId);
    RECT r = {0, 0, 0, 0};
    GetClientRect(strip, &r);
    // The pane is a child of the strip, so Windows destroys it together with the strip and the
    // tests need not. A null result means creation failed, which the callers assert on first.
    return CreateWindowExA(0, "ReadoutPaneClass", "", WS_CHILD | WS_VISIBLE, 0, 0, r.right, r.bottom, strip,
                           nullptr, GetModuleHandleA(nullptr), nullptr);
}

} // namespace

TEST_F(WorkshopRunTest, ReadoutFieldsShowLengthsWithTheirUnitAndTheAngleWithItsDegreeSign) {
    ResetReadouts();
    ASSERT_NE(MakeReadoutPane(), nullptr);
    DesignSettings* s = CurrentSettings();
    // Two decimals apply to the lengths below; the angle keeps one decimal whatever this says, so
    // 12.345 still shows as 12.3.
    s->displayPrecision = kPrecisionTwoDecimals;

    // The degree sign is the single byte B0. It has to end its literal, since a hex digit after it
    // would be read as part of the escape.
    struct Angle {
        float value;
        const char* shown;
    } const angles[] = {{12.345f, "12.3\xB0"}, {-5.0f, "-5.0\xB0"}, {0.0f, "0.0\xB0"}, {kNoReadoutValue, ""}};
    for (const Angle& a : angles) {
        UpdateAngleReadout(a.value);
        EXPECT_EQ(Field(kReadoutAngle), a.shown) << a.value;
    }

    // Doubling needs both flags at once: a width of 2 gives 4.00 and a height of -3 gives 6.00
    // only in the last row.
    struct Sizes {
        bool dragging, fromCentre;
        const char* width;
        const char* height;
    } const sizes[] = {
        {false, false, "2.00'", "3.00'"},
        {true, false, "2.00'", "3.00'"},
        {false, true, "2.00'", "3.00'"},
        {true, true, "4.00'", "6.00'"}, // drawn from the centre: twice the distance dragged
    };
    for (const Sizes& c : sizes) {
        g_Readouts.toolDragRunning = c.dragging;
        s->drawFromCenter = c.fromCentre ? 1 : 0;
        UpdateSizeReadouts(2.0f, -3.0f, 0.0f);
        EXPECT_EQ(Field(kReadoutWidth), c.width) << c.dragging << c.fromCentre;
        EXPECT_EQ(Field(kReadoutHeight), c.height) << "the size is shown without its sign";
        EXPECT_EQ(Field(kReadoutDepth), "") << "a size of 0 leaves its field empty";
    }
    // The last case leaves both flags on, so they are cleared before the elevation is checked.
    g_Readouts.toolDragRunning = false;
    s->drawFromCenter = 0;

    // Elevation is passed with its sign reversed: minus the converted 1.5 has to read as a
    // positive 1.50.
    UpdateElevationReadout(-PlanUnitsToDisplay(1.5f, s, false));
    EXPECT_EQ(Field(kReadoutElevation), "1.50'");
    UpdateElevationReadout(kNoReadoutValue);
    EXPECT_EQ(Field(kReadoutElevation), "");
}

TEST_F(WorkshopRunTest, ReadoutsFollowTheSelectionAndClearWhenNothingIsSelected) {
    ResetReadouts();
    ASSERT_NE(MakeReadoutPane(), nullptr);
    DesignSettings* s = CurrentSettings();
    s->displayPrecision = kPrecisionTwoDecimals;
    // The side is converted first, so that a square stored in the document's units reads back as
    // exactly 2.00.
    PlanObject* square = AddSquare(0.0f, 0.0f, PlanUnitsToDisplay(2.0f, s, false), true);
    // An angle is put in beforehand so that the empty field below proves the update cleared it.
    UpdateAngleReadout(45.0f);
    UpdateReadoutsFromSelection();
    EXPECT_EQ(Field(kReadoutWidth), "2.00'");
    EXPECT_EQ(Field(kReadoutHeight), "") << "a flat square has no height";
    EXPECT_EQ(Field(kReadoutDepth), "2.00'");
    EXPECT_EQ(Field(kReadoutElevation), "0.00'") << "on the floor";
    EXPECT_EQ(Field(kReadoutAngle), "") << "the selection has no angle";
    // The number kept beside the text is in displayed units, 2.0, not in the units of the stored
    // points.
    EXPECT_FLOAT_EQ(g_Readouts.sizes[0], 2.0f);

    SelectShape(square, kDeselect, false);
    UpdateReadoutsFromSelection();
    for (int field = 0; field < kReadoutFields; field++) {
        EXPECT_EQ(Field(field), "") << field;
    }
    EXPECT_EQ(g_Readouts.sizes[0], 0.0f);
}

TEST_F(WorkshopRunTest, ReadoutFieldsAreCentredOnTheStripAndStartAtItsLeftEdgeWhenItIsNarrow) {
    ResetReadouts();
    HWND pane = MakeReadoutPane();
    ASSERT_NE(pane, nullptr);
    HWND strip = GetParent(pane);
    // The fields take 440 in all: (700 - 440) / 2 = 130. At 440 nothing is left over, and at 300
    // the result would be -70, which is held at 0.
    struct Width {
        int strip, origin;
    } const widths[] = {{700, 130}, {440, 0}, {300, 0}};
    for (const Width& w : widths) {
        SetWindowPos(strip, nullptr, 0, 0, w.strip, 22, SWP_NOMOVE | SWP_NOZORDER);
        EXPECT_EQ(ReadoutOrigin(pane), w.origin) << w.strip;
    }
}

} // namespace workshop_test
