// The topography check after a load: the missing file is offered first, the old topography of the
// open design is converted, and a mark left by another design converts nothing.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <string>

#include "building/site/slope_contours.h"
#include "building/site/topography_check.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "io/file_dialogs.h"
#include "io/terrain_grid.h"
#include "support/message_box_script.h"
#include "support/test_design.h"

namespace {

// Drives the topography check with the user replaced: a hook answers for the file dialog and a
// scripted message box gives the replies. The hook notes what it was handed in globals, which are
// read back after the check returns. Tests put old objects on the first layer, run the check or
// one of the converters, and then look at what the layer holds. The hook and the mark
// g_OldTopographyDesign are global, so the fixture resets both after each test.
int g_dialogs = 0;
std::string g_filter, g_initial;

// The filter is copied as a fixed run of 50 characters because it has nulls inside it, where a
// plain string assignment would stop at the first. Returning false reports that no file was
// chosen.
bool Refuse(bool, OPENFILENAMEA* record) {
    g_dialogs++;
    g_filter.assign(record->lpstrFilter, record->lpstrFilter + 50);
    g_initial = record->lpstrFile;
    return false;
}

class TopographyCheckTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        AddDefaultFloors();
        doc_.activeLayer = doc_.firstLayer;
        // The mark is compared with this number: 7 means this design, and the 6 used in a later
        // test means another.
        doc_.documentNumber = 7;
        g_dialogs = 0;
        previous_ = SetFileDialogHook(Refuse);
    }
    void TearDown() override {
        SetFileDialogHook(previous_);
        // A mark left at 7 would match the next test's design, which gets the same number.
        g_OldTopographyDesign = 0;
        DesignTest::TearDown();
    }
    PlanObject* SlopeLot(float angle) {
        PlanObject* lot = AddObject(doc_.firstLayer, ObjectKind::SlopeLot, 2);
        lot->FirstPoint->X = 0, lot->FirstPoint->Y = 0;
        lot->FirstPoint->Next->X = 100, lot->FirstPoint->Next->Y = 0;
        lot->FirstPoint->SegmentParams[0] = angle;
        return lot;
    }
    int Count(int16_t kind) const {
        int n = 0;
        for (PlanObject* obj = doc_.firstLayer->FirstObject; obj; obj = obj->Next) {
            n += obj->Kind == kind;
        }
        return n;
    }
    FileDialogHook previous_ = nullptr;
};

TEST_F(TopographyCheckTest, AMissingFileIsOfferedFirstAndTheOldTopographyWaits) {
    SlopeLot(10);
    g_OldTopographyDesign = 7;
    g_App.topographyFileMissing = 1;
    lstrcpynA(g_App.missingTopographyFile, "C:\\Lots\\Gone.QTO", MAX_PATH);
    MessageBoxScript boxes;
    boxes.Answer(IDYES);
    CheckTopographyFile();
    ASSERT_EQ(1u, boxes.Shown().size());
    const std::string text = boxes.Shown()[0].text;
    EXPECT_EQ(0u, text.find("The Topography file associated with this design was not found. ")) << text;
    EXPECT_NE(std::string::npos, text.find("\n\nMissing Topography File: C:\\Lots\\Gone.QTO")) << text;
    EXPECT_EQ(UINT(MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL), boxes.Shown()[0].type);
    EXPECT_EQ(1, g_dialogs);
    EXPECT_EQ("C:\\Lots\\Gone.QTO", g_initial);
    // The length is given because the text has nulls inside: 29 characters, a null, 5 more, a null
    // and the literal's own closing null make 37, so the double null that ends a filter list is
    // compared too.
    EXPECT_EQ(0u, g_filter.find(std::string("Quarn Topography File (*.QTO)\0*.QTO\0", 37)));
    // The flag is cleared although the dialog was refused, so the second check goes on to the old
    // topography instead of asking for the file again.
    EXPECT_EQ(0, g_App.topographyFileMissing);
    EXPECT_EQ(1, Count(ObjectKind::SlopeLot)) << "the old topography waits for the next check";

    boxes.Answer(IDOK);
    CheckTopographyFile();
    ASSERT_EQ(2u, boxes.Shown().size());
    EXPECT_EQ(0u, boxes.Shown()[1].text.find("Topography from a previous version of Quarn has been detected."));
    EXPECT_EQ(0, Count(ObjectKind::SlopeLot));
    EXPECT_GT(Count(ObjectKind::Topography), 2);
    EXPECT_EQ(1, doc_.settings->TopographyChanged);
    EXPECT_EQ(0, g_OldTopographyDesign);
}

// An older design's contour kept its height in its line width, in plan coordinates: it becomes an
// elevation of the design's unit, and the design is the one marked for the check.
TEST_F(TopographyCheckTest, AnOlderDesignsContoursTakeTheirElevationFromTheLineWidth) {
    PlanObject* contour = AddObject(doc_.firstLayer, ObjectKind::Topography, 2);
    contour->LineWidth = 24.0f;
    contour->PlanBits = 2;
    AddObject(doc_.firstLayer, ObjectKind::Line, 2)->PlanBits = 2;
    ConvertOldTerrainObjects();
    EXPECT_FLOAT_EQ(12.0f, contour->Elevation);
    EXPECT_EQ(128, contour->PlanBits);
    // The line started with the same bits and keeps them: the conversion picks contours by their
    // kind.
    EXPECT_EQ(2, contour->Next->PlanBits);
    EXPECT_EQ(7, g_OldTopographyDesign);
    EXPECT_EQ(1, doc_.settings->TopographyChanged);
}

TEST_F(TopographyCheckTest, AnotherDesignsMarkConvertsNothing) {
    SlopeLot(10);
    g_OldTopographyDesign = 6;
    MessageBoxScript boxes;
    CheckTopographyFile();
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(1, Count(ObjectKind::SlopeLot));
}

// Contours every tenth of a plan-scaled diagonal, rising against the direction; their elevations
// are lengths of the design's unit (half the plan rise at the default scale).
TEST_F(TopographyCheckTest, AnOldSlopeLotBecomesPermanentContours) {
    SlopeLot(30);
    ConvertOldSlopeLots();
    EXPECT_EQ(0, Count(ObjectKind::SlopeLot));
    // The diagonal of a 4800 by 4800 square is about 6788, so the contours lie about 679 apart
    // before the conversion to the design's scale.
    const float step = PlanUnitsToDisplay(Distance2D(-2400, -2400, 2400, 2400) / 10, doc_.settings, false);
    bool zero = false, risen = false;
    for (PlanObject* obj = doc_.firstLayer->FirstObject; obj; obj = obj->Next) {
        ASSERT_EQ(ObjectKind::Topography, obj->Kind);
        EXPECT_EQ(2, obj->PointCount);
        EXPECT_EQ(128, obj->PlanBits);
        EXPECT_EQ(0, obj->Subkind);
        const float x = obj->FirstPoint->X;
        if (std::fabs(x) < 0.01f) {
            zero = obj->Elevation == 0.0f;
        } else if (std::fabs(x + step) < 0.01f) {
            // One step along a 30 degree slope rises by the step times the sine, 0.5, and half of
            // that plan rise is the elevation: a step of 100 would give 25.
            risen = std::fabs(obj->Elevation - step * 0.5f / 2.0f) < 0.01f;
        }
    }
    EXPECT_TRUE(zero);
    EXPECT_TRUE(risen);
}

} // namespace
