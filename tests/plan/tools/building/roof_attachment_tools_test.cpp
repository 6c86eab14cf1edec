// The Skylight and Dormer Cutout tools on a hip roof: where a skylight may be dropped, what a
// dormer cut-out may cover, and the messages of the refusals.
#include <gtest/gtest.h>

#include <string>

#include "../../generated_parts_fixture.h"
#include "building/roofs/roof_attachment_placement.h"
#include "building/roofs/roof_regeneration.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_phases.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/settings/design_settings.h"
#include "plan/tools/building/roof_attachment_tools.h"
#include "support/message_box_script.h"

namespace {

// Builds one hip roof, regenerates it so that its planes exist, and then drops skylights and
// dormer cut-outs on it. What is accepted becomes a child of the roof, so counting the children
// shows whether a placement took, and the scripted message boxes give the reason when it did not.
// The roof is 480 by 240 with its ridge at y 120, and the positions in the tests are chosen
// against those lines.
class RoofAttachmentToolsTest : public GeneratedPartsTest {
protected:
    void SetUp() override {
        GeneratedPartsTest::SetUp();
        // 40 by 30 display units.
        doc_.settings->SkylightStyle = 800;
        doc_.settings->SkylightWidth = Inches(40);
        doc_.settings->SkylightHeight = Inches(30);
        roof_ = Outline(ObjectKind::Roof, true, {{0, 0, 0}, {480, 0, 0}, {480, 0, 240}, {0, 0, 240}});
        roof_->Material = kRoofShapeHip;
        // For a roof the line width holds the pitch: 6 in 12, a rise of half a unit for each unit
        // in from the eave.
        roof_->LineWidth = 6.0f;
        // Must come after the shape and pitch are set, since the planes are built from them.
        RegenerateRoof(roof_);
    }
    // The inverse of Display, so that sizes can be given in display units while the settings hold
    // inches.
    float Inches(float display) const { return display / Display(1.0f); }
    int Members() const {
        int n = 0;
        for (const PlanObject* c = roof_->FirstChild; c; c = c->Next) {
            n++;
        }
        return n;
    }
    // The Skylight tool released at (x, y); the text of its message, empty when it showed none.
    std::string DropSkylight(float x, float y) {
        // A new script for each drop, so the text returned cannot be left over from an earlier
        // one.
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        SkylightTool(x, 0.0f, y, kToolRelease);
        return boxes.Shown().empty() ? "" : boxes.Shown().back().text;
    }

    PlanObject* roof_ = nullptr;
};

TEST_F(RoofAttachmentToolsTest, ASkylightMustLieOnOnePlaneClearOfOtherSkylights) {
    // The order matters: the fourth case is refused only because the first has already put a
    // skylight there.
    const struct {
        const char* what;
        float x, y;
        bool placed;
    } cases[] = {
        {"the middle of the first eave plane", 240, 60, true},
        {"across the hip between the first end and the first eave", 60, 40, false},
        {"across the ridge", 240, 120, false},
        {"over the first skylight", 250, 65, false},
        {"beside it on the same plane", 320, 60, true},
        {"off the roof", 700, 60, false},
    };
    int members = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string message = DropSkylight(c.x, c.y);
        if (c.placed) {
            EXPECT_EQ("", message);
            members++;
        } else {
            EXPECT_EQ(kSkylightNotPlacedText, message);
        }
        // Checked after refusals too, so a skylight that is refused but still attached would be
        // caught.
        EXPECT_EQ(members, Members());
    }
    const PlanObject* first = roof_->FirstChild;
    const RoofOpeningRecord* record = RoofOpeningRecordOf(first);
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(kRoofSideFirstEave, record->FrameOption);
    EXPECT_EQ(800, record->Style);
    EXPECT_FLOAT_EQ(40.0f, record->Frame[0]);
    EXPECT_EQ(90.0f, record->Frame[3]);
    EXPECT_EQ(16, first->PlanBits);
    for (const PathPoint* p = first->FirstPoint; p; p = p->Next) {
        // Up is negative, so a point at y 60 sits at -30.
        EXPECT_NEAR(-p->Y / 2.0f, p->Height, 1e-3) << "on the underside of a pitch of 6";
    }
}

TEST_F(RoofAttachmentToolsTest, OctagonsAndCirclesUseTheWidthAndOtherStylesAreRefused) {
    doc_.settings->SkylightStyle = 801;
    EXPECT_EQ("", DropSkylight(240, 60));
    EXPECT_EQ(8, roof_->FirstChild->PointCount);
    doc_.settings->SkylightStyle = 802;
    // Dropped on the opposite slope, as far from its eave as the octagon is from the first one, so
    // the two cannot collide.
    EXPECT_EQ("", DropSkylight(240, 180));
    EXPECT_EQ(36, roof_->FirstChild->Next->PointCount);
    doc_.settings->SkylightStyle = 804;
    // This spot is on the first eave plane and well clear of the octagon, which leaves the style
    // as the cause of the refusal.
    EXPECT_EQ(kSkylightNotPlacedText, DropSkylight(340, 60)) << "no outline of its own";
    EXPECT_EQ(2, Members());
}

TEST_F(RoofAttachmentToolsTest, ADormerCutoutMayCoverASkylightButNotLeaveItsPlane) {
    ASSERT_EQ("", DropSkylight(240, 60));
    auto outline = [&](float x0, float y0, float x1, float y1) {
        return Outline(ObjectKind::Polygon, true, {{x0, 0, y0}, {x1, 0, y0}, {x1, 0, y1}, {x0, 0, y1}});
    };
    PlanObject* face = nullptr;
    // The cut-out needs the generated plane itself, found by kind and by the side kept in its
    // subkind.
    for (PlanObject* p = roof_->GeneratedParts; p; p = p->Next) {
        if (p->Kind == ObjectKind::RoofPlane && p->Subkind == kRoofSideFirstEave) {
            face = p;
        }
    }
    ASSERT_NE(nullptr, face);
    // It runs from y 40 to 140, over the ridge at 120.
    PlanObject* across = outline(200, 40, 300, 140);
    EXPECT_FALSE(PlaceDormerCutout(across, roof_, face)) << "reaches past the ridge";
    // A refusal leaves the drawn polygon as it was.
    EXPECT_EQ(ObjectKind::Polygon, across->Kind);

    // From y 20 to 100 it stays on the plane, with the skylight dropped at (240, 60) inside it.
    PlanObject* over = outline(200, 20, 300, 100);
    ASSERT_TRUE(PlaceDormerCutout(over, roof_, face));
    EXPECT_EQ(ObjectKind::DormerCutout, over->Kind);
    EXPECT_EQ(roof_, over->Parent);
    EXPECT_EQ(kRoofSideFirstEave, RoofOpeningRecordOf(over)->FrameOption);
    // The skylight is still there beside the cut-out; covering it does not remove it.
    EXPECT_EQ(2, Members());
    for (const PathPoint* p = over->FirstPoint; p; p = p->Next) {
        // The outline was drawn flat at height 0, so these heights come from the placement, which
        // lays it on the slope.
        EXPECT_NEAR(-p->Y / 2.0f, p->Height, 1e-3);
    }

    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    // The press alone is refused, at x 700 beyond the roof's end at 480, without any drag or
    // release.
    DormerCutoutTool(0, 0, 700, 0, 60, kToolPress);
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ(kDormerOutsideRoofText, boxes.Shown()[0].text);
}

} // namespace
