// Lot Properties: the sizes and patch resolutions OK accepts, and the dialog answered as a user
// would: the lot grown around the design, contours scaled with the lot, refusals.
#include <gtest/gtest.h>

#include <string>

#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/ids/selection_modes.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/dialogs/site_dialogs.h"
#include "support/dialog_script.h"
#include "support/message_box_script.h"
#include "support/test_design.h"

namespace {

// Checks the limits on lot size and patch resolution as a plain function, then runs the Lot
// Properties dialog on a small design. The scripts must exist before the dialog opens:
// DialogScript fills the numbered fields and MessageBoxScript answers and records the warnings.
// Results are read from the design settings, where the lot is kept both as a width and depth and
// as bounds centred on the origin. The bounds are in plan units, 24 to the foot, so a 200 foot lot
// reaches from -2400 to 2400.
TEST(LotEntryTest, SizesAndPatchResolutionsByUnit) {
    const struct {
        // 1 is feet and 2 is metres. The patch is in inches under both, which is why the metric
        // cases multiply by 39.37.
        int16_t units;
        float width, depth, patch;
        LotEntryCheck check;
        // The minimum patch grows with the longer side of the lot: 12 at 399 feet, 24 at 400 and
        // 60 at 1000. The check also rewrites the patch through its pointer, so 59 becomes 60, 121
        // becomes 120 and -36 becomes 36.
        float minimum, patchAfter;
    } cases[] = {
        {1, 1000, 1000, 60, LotEntryCheck::kAccepted, 60, 60},
        {1, 1000.5f, 10, 60, LotEntryCheck::kLotTooLarge, 0, 60},
        {1, 1000, 1000, 59, LotEntryCheck::kPatchBelowMinimum, 60, 60},
        {1, 399, 100, 12, LotEntryCheck::kAccepted, 12, 12},
        {1, 100, 400, 12, LotEntryCheck::kPatchBelowMinimum, 24, 24},
        {1, 200, 200, 121, LotEntryCheck::kPatchAboveLimit, 12, 120},
        {1, -200, 200, -36, LotEntryCheck::kAccepted, 12, 36}, // made positive
        {2, 305, 305, 39.37f, LotEntryCheck::kAccepted, 39.37f, 39.37f},
        {2, 305.5f, 10, 39.37f, LotEntryCheck::kLotTooLarge, 0, 39.37f},
        {2, 150, 150, 5, LotEntryCheck::kPatchBelowMinimum, 9.8425f, 9.8425f},
        {2, 160, 20, 10, LotEntryCheck::kPatchBelowMinimum, 19.685f, 19.685f},
        {2, 100, 100, 3.05f * 39.37f, LotEntryCheck::kAccepted, 9.8425f, 3.05f * 39.37f},
        {2, 100, 100, 3.06f * 39.37f, LotEntryCheck::kPatchAboveLimit, 9.8425f, 118.11f},
    };
    for (const auto& c : cases) {
        float patch = c.patch, minimum = 0;
        EXPECT_EQ(c.check, CheckLotEntry(c.units, c.width, c.depth, &patch, &minimum))
            << c.units << " " << c.width << " x " << c.depth << " patch " << c.patch;
        // A lot that is too large is refused with its patch left as entered, and the minimum is
        // not compared for it.
        if (c.check != LotEntryCheck::kLotTooLarge) {
            EXPECT_FLOAT_EQ(c.minimum, minimum) << c.width << " x " << c.depth;
        }
        EXPECT_NEAR(c.patchAfter, patch, 1e-3f) << c.width << " x " << c.depth;
    }
}

class LotPropertiesTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        AddDefaultFloors();
        doc_.activeLayer = doc_.firstLayer;
        // The dialog stores its check box in this global, so a value left by an earlier test would
        // change how the dialog opens.
        g_ScaleContoursWithLot = false;
        g_App.undoDisabled = 1;
    }
    void TearDown() override {
        // The grid is released before the base class tears the design down, and the pointer is
        // cleared so that nothing later reaches freed memory.
        FreeRecord(doc_.terrainGrid);
        doc_.terrainGrid = nullptr;
        DesignTest::TearDown();
    }
    PlanObject* Line(int16_t kind, float x1, float x2) {
        PlanObject* obj = AddObject(doc_.firstLayer, kind, 2);
        obj->FirstPoint->X = x1, obj->FirstPoint->Y = 0;
        obj->FirstPoint->Next->X = x2, obj->FirstPoint->Next->Y = 100;
        // The points were moved by hand, so the stored bounds must be brought up to date before
        // the lot is compared with the design.
        UpdateObjectBoundsAll(obj);
        return obj;
    }
    static std::string ShownIn(const DialogScript& script, int item) {
        for (const auto& field : script.Shown().at(0)) {
            if (field.first == item) {
                return field.second;
            }
        }
        // Matches no expected value, so a control that was not recorded fails the comparison.
        return "?";
    }
};

TEST_F(LotPropertiesTest, OpensOnTheLotAndTakesANewSize) {
    DialogScript script;
    MessageBoxScript boxes;
    script.Fill({{8, "300"}, {9, "250"}});
    ASSERT_TRUE(ShowLotPropertiesDialog(doc_.settings));
    ASSERT_EQ(1u, script.Opened().size());
    EXPECT_EQ("Lot Properties", script.Opened()[0]);
    EXPECT_EQ("200", ShownIn(script, 8));
    EXPECT_EQ("200", ShownIn(script, 9));
    EXPECT_EQ(300, doc_.settings->LotWidth);
    EXPECT_EQ(250, doc_.settings->LotDepth);
    // Half of 300 feet is 150, times 24 gives 3600; half the depth of 250 feet gives 3000 in the
    // same way.
    EXPECT_EQ(3600, doc_.settings->BoundsMaxX);
    EXPECT_EQ(-3000, doc_.settings->BoundsMinZ);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(LotPropertiesTest, ATooLargeLotIsRefusedAndChangesNothing) {
    DialogScript script;
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    script.Fill({{8, "1000.5"}});
    EXPECT_FALSE(ShowLotPropertiesDialog(doc_.settings));
    // The refused OK leaves the dialog open instead of closing it with a result.
    EXPECT_EQ(1, script.StayedOpen());
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ("The lot size should not exceed 1000 feet.", boxes.Shown()[0].text);
    EXPECT_EQ(200, doc_.settings->LotWidth);
}

// The design reaches to x = 3000: the lot grows to +-3024 on x, 252 feet wide; a design within 24
// of an edge is left as it is and told nothing.
TEST_F(LotPropertiesTest, TheLotGrowsAroundTheDesignOnlyWhenTheDesignReachesOut) {
    Line(ObjectKind::Line, 0, 3000);
    DialogScript script;
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    // 201 feet reach only to 2412, well short of the line's end at 3000. The new bound is 3000 +
    // 24, mirrored to the other side, and 6048 / 24 is 252 feet.
    script.Fill({{8, "201"}});
    ASSERT_TRUE(ShowLotPropertiesDialog(doc_.settings));
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ(0u, boxes.Shown()[0].text.find("The new lot size is smaller than the boundary of the design."));
    EXPECT_FLOAT_EQ(3024, doc_.settings->BoundsMaxX);
    EXPECT_FLOAT_EQ(-3024, doc_.settings->BoundsMinX);
    EXPECT_FLOAT_EQ(252, doc_.settings->LotWidth);

    FreePlanObject(doc_.firstLayer->FirstObject);
    // 12 units beyond the edge of a 200 foot lot, which is within the 24 that are tolerated.
    Line(ObjectKind::Line, 0, 2400 + 12);
    script.Fill({{8, "200"}});
    ASSERT_TRUE(ShowLotPropertiesDialog(doc_.settings));
    // Still the one message from the first resize.
    EXPECT_EQ(1u, boxes.Shown().size());
    EXPECT_FLOAT_EQ(2400, doc_.settings->BoundsMaxX);
}

// Twice the width doubles the contours' x about the origin; the line that was selected stays.
TEST_F(LotPropertiesTest, ContoursScaleWithTheLotAndNothingElseDoes) {
    PlanObject* line = Line(ObjectKind::Line, 100, 200);
    PlanObject* contour = Line(ObjectKind::Topography, 100, 200);
    PlanObject* section = Line(ObjectKind::SlopeSection, -100, 50);
    SetObjectSelected(line, kSelectObjects, 0);
    DialogScript script;
    MessageBoxScript boxes;
    // The second list holds the controls to click; 21 is the check box that turns contour scaling
    // on.
    script.Fill({{8, "400"}}, {21});
    ASSERT_TRUE(ShowLotPropertiesDialog(doc_.settings));
    EXPECT_TRUE(g_ScaleContoursWithLot);
    EXPECT_FLOAT_EQ(200, contour->FirstPoint->X);
    EXPECT_FLOAT_EQ(400, contour->FirstPoint->Next->X);
    // The depth was not changed, so y keeps its value while x doubles.
    EXPECT_FLOAT_EQ(100, contour->FirstPoint->Next->Y);
    // The slope section scales along with the contours, and its negative x moves outward to -200,
    // which shows that the origin is the fixed point.
    EXPECT_FLOAT_EQ(-200, section->FirstPoint->X);
    EXPECT_FLOAT_EQ(100, line->FirstPoint->X);
    // The line keeps its place but loses its selection, and the scaled contour is not left
    // selected either.
    EXPECT_FALSE(IsObjectSelected(line));
    EXPECT_FALSE(IsObjectSelected(contour));
}

} // namespace
