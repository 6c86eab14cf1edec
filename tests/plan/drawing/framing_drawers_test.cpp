// The framing plan's figures: dotted joist lines in the Framing plan alone, beams with their
// label, columns kept at their width, and what each hands to a running DXF export.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../plan_canvas.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/stand_in_calls.h"
#include "plan/export_listening.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/plan_units.h"
#include "plan/drawing/framing_drawers.h"

namespace {

// A polyline or circle the drawers wrote to the export.
struct Written {
    char what;         // 'p' polyline, 'c' circle
    // A circle leaves both at 0, since the listener takes them from polyline records.
    int32_t closed, style;
};
// Kept outside the fixture because the listener lambda captures nothing and so cannot reach a
// member.
std::vector<Written> g_written;

class FramingDrawersTest : public PlanCanvasTest {
protected:
    // Draws with the export running and returns what it received.
    template <typename Draw> std::vector<Written> Exported(Draw draw) {
        // Starts from nothing, so a second call in the same test returns its own figures alone.
        g_written.clear();
        // The former listener is held here and put back after the drawing, so calls outside
        // Exported are reported as before.
        const StandInListener previous = ListenToStandInsAndExports([](const char* service, const void* subject) {
            const std::string name = service;
            // The service name decides what subject points at, so it is checked before the cast.
            if (name == "WriteExportPolyline") {
                const auto* r = static_cast<const ExportPolylineRecord*>(subject);
                g_written.push_back({'p', r->closed, r->lineStyle});
            } else if (name == "WriteExportCircle") {
                g_written.push_back({'c', 0, 0});
            }
        });
        g_App.dxfExportActive = 1;
        draw();
        g_App.dxfExportActive = 0;
        ListenToStandInsAndExports(previous);
        return g_written;
    }

    float Display(float inches) const { return PlanUnitsToDisplay(inches, doc_.settings, false); }
};

TEST_F(FramingDrawersTest, JoistLinesShowOnlyInTheFramingPlanAndNotForConcrete) {
    // Plan bits 512 with bit 2 added give no joists, so having the 512 bit is not enough: the
    // drawer needs it alone. A concrete floor gives none even then.
    const struct {
        uint32_t planBits;
        uint32_t flags;
        size_t joists;
    } cases[] = {
        {512, FramingFlag::Wood, 3},
        {512 | 2, FramingFlag::Wood, 0},
        {2, FramingFlag::Wood, 0},
        {512, FramingFlag::Concrete, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.planBits);
        doc_.settings->CurrentPlanBits = c.planBits;
        // The floor is 64 inches deep, so joists 16 inches apart divide it into four bays with
        // three lines between them; the edges themselves get none.
        PlanObject* floor = Outline(nullptr, ObjectKind::Floor, true, {{100, 0, 100}, {300, 0, 100}, {300, 0, 100 + Display(64)}, {100, 0, 100 + Display(64)}});
        floor->FramingFlags = (int32_t)c.flags;
        *FramingValue(floor, 1) = 16.0f;
        *FramingValue(floor, 7) = 0.0f;   // along x, laid down the outline
        Clear();
        const std::vector<Written> written = Exported([&] { DrawFloorJoistsInPlan(dc_, floor); });
        ASSERT_EQ(c.joists, written.size());
        for (const Written& w : written) {
            EXPECT_EQ('p', w.what);
            EXPECT_EQ(0, w.closed);
            EXPECT_EQ(6, w.style);
        }
        // The canvas is drawn on during an export too, and a floor without joists leaves it blank:
        // not even the outline appears.
        EXPECT_EQ(c.joists > 0, InkIn(0, 0, kWidth, kHeight) > 0);
        FreePlanObject(floor);
    }
}

TEST_F(FramingDrawersTest, AJoistSpacingUnderSixInchesTakesTheStudSpacingAndKeepsIt) {
    doc_.settings->CurrentPlanBits = 512;
    doc_.settings->StudSpacing = 16.0f;
    // 4 lies under the limit and 6 right on it, which shows that the limit itself still counts as
    // a valid spacing.
    for (const float spacing : {4.0f, 6.0f}) {
        PlanObject* joists = Outline(nullptr, ObjectKind::FloorJoist, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}});
        *FramingValue(joists, 1) = spacing;
        DrawFloorJoistsInPlan(dc_, joists);
        // Read back from the object, because the drawer writes the replacement into the design: 4
        // becomes 16 and 6 stays.
        EXPECT_FLOAT_EQ(spacing < 6.0f ? 16.0f : 6.0f, *FramingValue(joists, 1));
        FreePlanObject(joists);
    }
}

TEST_F(FramingDrawersTest, AStretchedColumnIsDrawnAndKeptAtItsWidthAboutItsCentre) {
    // The outline is 4 inches square while the stored width is 6, so the drawer has to move the
    // corners.
    PlanObject* column = Outline(nullptr, ObjectKind::FramingColumn, true,
                                 {{100, 0, 100}, {100 + Display(4), 0, 100}, {100 + Display(4), 0, 100 + Display(4)},
                                  {100, 0, 100 + Display(4)}});
    *FramingValue(column, 1) = 6.0f;
    column->FramingFlags = (int32_t)FramingFlag::ColumnSteel;
    calls_.clear();
    const std::vector<Written> written = Exported([&] { DrawFramingColumnInPlan(dc_, column); });
    // Half of the 4 inches from the first corner. The corners then belong 3 inches either side of
    // it, which is half the stored width.
    const float centre = 100 + Display(2);
    EXPECT_NEAR(centre - Display(3), column->FirstPoint->X, 1e-3f);
    EXPECT_NEAR(centre + Display(3), column->FirstPoint->Next->Next->Y, 1e-3f);
    ASSERT_EQ(2u, written.size()) << "a steel column's circle, then its square";
    EXPECT_EQ('c', written[0].what);
    EXPECT_EQ(1, written[1].closed);
    EXPECT_EQ(6, written[1].style);

    // A wooden column is its square alone, labelled with its width.
    column->FramingFlags = (int32_t)FramingFlag::ColumnWood;
    calls_.clear();
    EXPECT_EQ(1u, Exported([&] { DrawFramingColumnInPlan(dc_, column); }).size());
    Clear();
    // Forgets what the exported draw recorded, so the single label counted below comes from the
    // plain draw.
    calls_.clear();
    DrawFramingColumnInPlan(dc_, column);
    const std::vector<StandInCall> labels = CallsOf("DrawPlanLabelText");
    ASSERT_EQ(1u, labels.size());
    EXPECT_NE(std::string::npos, labels[0].text.find(" DIA")) << labels[0].text;
    EXPECT_GT(InkIn(0, 0, kWidth, kHeight), 0);
    FreePlanObject(column);
}

TEST_F(FramingDrawersTest, ABeamIsItsOutlineWithItsLabelWhileDimensionTextsAreShown) {
    // Two points of an open line go in, yet one closed polyline comes out: the drawer builds the
    // outline from the line instead of exporting the line itself.
    PlanObject* beam = Outline(nullptr, ObjectKind::FramingBeam, false, {{100, 0, 200}, {400, 0, 200}});
    *FramingValue(beam, 1) = 8.0f;
    *FramingValue(beam, 2) = 12.0f;
    const std::vector<Written> written = Exported([&] { DrawFramingBeamInPlan(dc_, beam); });
    ASSERT_EQ(1u, written.size());
    EXPECT_EQ(1, written[0].closed);
    EXPECT_EQ(9, written[0].style);
    for (const uint8_t shown : {1, 0}) {
        doc_.settings->AutoDimensions = shown;
        // Cleared on each pass, or the label of the first pass would still be counted when
        // dimensions are off.
        calls_.clear();
        DrawFramingBeamInPlan(dc_, beam);
        const std::vector<StandInCall> labels = CallsOf("DrawDimensionBetweenPoints");
        ASSERT_EQ(shown ? 1u : 0u, labels.size());
        if (shown) {
            EXPECT_NE(std::string::npos, labels[0].text.find(" W, ")) << labels[0].text;
            EXPECT_NE(std::string::npos, labels[0].text.find(" Beam")) << labels[0].text;
        }
    }
    FreePlanObject(beam);
}

} // namespace
