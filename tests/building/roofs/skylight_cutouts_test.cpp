// The cut-outs of skylights and the refit of a custom skylight's file parts.
#include <gtest/gtest.h>

#include <vector>

#include "building/roofs/skylight_cutouts.h"
#include "core/edits/object_transforms.h"
#include "core/geometry/extents.h"
#include "core/ids/object_kinds.h"
#include "core/ids/part_kinds.h"
#include "core/needs/needs_roofs.h"
#include "core/records/opening_part_lists.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/settings/design_settings.h"
#include "roof_opening_fixture.h"

namespace {

class SkylightCutoutsTest : public RoofOpeningTest {
protected:
    void SetUp() override {
        RoofOpeningTest::SetUp();
        roof_ = FreehandRoof({{0, 0, -100}, {300, 0, -100}, {300, 0, 100}, {0, 0, 100}});
    }

    // A custom skylight 40 by 30 whose file holds a 20 by 10 outline, a bar and a slab 3 thick,
    // about the origin of the file.
    PlanObject* CustomSkylight() {
        PlanObject* skylight = Opening(roof_, ObjectKind::Skylight, {});
        RoofOpeningRecord* record = RoofOpeningRecordOf(skylight);
        record->Style = kCustomSkylightStyle;
        record->Frame[0] = 40;
        record->Frame[1] = 30;
        FilePart(record, kFileOutlineParts, ObjectKind::OutlinePart, 0);
        FilePart(record, kFileBarParts, ObjectKind::BarPart, 0);
        FilePart(record, kFilePanelParts, ObjectKind::PanelPart, 3);
        return skylight;
    }

    void FilePart(RoofOpeningRecord* record, int list, int16_t kind, float depth) {
        PlanObject* part = Outline(nullptr, kind, true, {{-10, 0, -5}, {10, 0, -5}, {10, 0, 5}, {-10, 0, 5}});
        part->Params[0] = depth;
        part->LineWidth = 1.0f;
        AppendObjectToList(&record->PartLists[list], part);
    }

    static std::vector<const PlanObject*> Placed(const PlanObject* skylight) {
        std::vector<const PlanObject*> parts;
        for (const PlanObject* p = RoofOpeningRecordOf(skylight)->PartLists[kPlacedParts]; p; p = p->Next) {
            parts.push_back(p);
        }
        return parts;
    }

    static void PlanBox(const PlanObject* part, float* box) {
        SetEmptyExtentBox(box);
        ExtendExtentsByObject(part, 0, box, 0);
    }

    PlanObject* roof_ = nullptr;
};

TEST_F(SkylightCutoutsTest, ACustomFileIsScaledAndTurnedOntoTheSkylight) {
    struct Case {
        float angle;
        float minX, maxX, minY, maxY;
    } const cases[] = {{90, 80, 120, -15, 15}, {180, 85, 115, -20, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        PlanObject* skylight = CustomSkylight();
        RefitRoofOpening(skylight, 100, 0, c.angle);
        const std::vector<const PlanObject*> parts = Placed(skylight);
        // The outline with its upper and lower cut-outs, then the bar's band and the slab.
        ASSERT_EQ(5u, parts.size());
        EXPECT_EQ(ObjectKind::OutlinePart, parts[0]->Kind);
        EXPECT_EQ(ObjectKind::OpeningCutout, parts[1]->Kind);
        EXPECT_EQ(kUpperCutout, parts[1]->Subkind);
        EXPECT_EQ(ObjectKind::OpeningCutout, parts[2]->Kind);
        EXPECT_EQ(kLowerCutout, parts[2]->Subkind);
        EXPECT_EQ(ObjectKind::PanelPart, parts[4]->Kind);
        float box[6];
        PlanBox(parts[0], box);
        EXPECT_NEAR(c.minX, box[1], 1e-3);
        EXPECT_NEAR(c.maxX, box[4], 1e-3);
        EXPECT_NEAR(c.minY, box[2], 1e-3);
        EXPECT_NEAR(c.maxY, box[5], 1e-3);
        // The lower cut-out lies 12 below the upper one.
        for (const PathPoint *up = parts[1]->FirstPoint, *down = parts[2]->FirstPoint; up && down;
             up = up->Next, down = down->Next) {
            EXPECT_FLOAT_EQ(up->Height + 12, down->Height);
        }
        // The slab's second row lies its thickness below its first.
        const PathPoint* p = parts[4]->FirstPoint;
        EXPECT_FLOAT_EQ(p->Height + 3, p->Next->Next->Height);
        FreePlanObject(skylight);
    }
}

TEST_F(SkylightCutoutsTest, PaperModelsAndEmptyOutlinesPlaceLess) {
    PlanObject* skylight = CustomSkylight();
    doc_.settings->FoldariMode = 1;
    RefitRoofOpening(skylight, 100, 0, 90);
    EXPECT_EQ(3u, Placed(skylight).size());
    doc_.settings->FoldariMode = 0;
    // A file outline of no size leaves nothing placed, not even the parts of the last fit.
    RoofOpeningRecord* record = RoofOpeningRecordOf(skylight);
    for (PathPoint* p = record->PartLists[kFileOutlineParts]->FirstPoint; p; p = p->Next) {
        p->Y = 0;
    }
    RefitRoofOpening(skylight, 100, 0, 90);
    EXPECT_TRUE(Placed(skylight).empty());
}

TEST_F(SkylightCutoutsTest, AStandardSkylightOwnsAnUpperAndALowerOutlineOfItsHole) {
    PlanObject* skylight = Opening(roof_, ObjectKind::Skylight, Box(10, -20, 50, 20));
    for (PathPoint* p = skylight->FirstPoint; p; p = p->Next) {
        p->Height = -30;
    }
    RoofOpeningRecordOf(skylight)->FlippedHorizontally = 1;
    skylight->FirstPoint->Y = -30;  // a corner out of line shows which way it was flipped
    CreateRoofOpening(skylight, kUpperCutout);
    CreateRoofOpening(skylight, kLowerCutout);
    const std::vector<const PlanObject*> parts = Placed(skylight);
    ASSERT_EQ(2u, parts.size());
    EXPECT_EQ(-46, parts[0]->FirstPoint->Height);
    EXPECT_EQ(-28, parts[1]->FirstPoint->Height);
    // Flipped as the mirror commands flip with the same flag (the plan's first axis) about the
    // centre of the skylight's extent (x 10 to 50); the out-of-line corner keeps its y.
    EXPECT_FLOAT_EQ(50, parts[0]->FirstPoint->X);
    EXPECT_FLOAT_EQ(-30, parts[0]->FirstPoint->Y);
    EXPECT_EQ(ObjectKind::OpeningCutout, parts[0]->Kind);
    EXPECT_EQ(skylight->Layer, parts[0]->Layer);
}

} // namespace
