// Excavation outlines turned into cuts of the terrain.
#include <gtest/gtest.h>

#include "../../generated_parts_fixture.h"
#include "building/generation/generated_parts.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/tools/building/excavation_tool.h"

namespace {

// Checks what FinishExcavation does with an outline on the floor's object list: with enough points
// the object itself is turned into the cut and gets a generated slab, otherwise it leaves the list
// and null is returned.
class ExcavationToolTest : public GeneratedPartsTest {};

TEST_F(ExcavationToolTest, AnOutlineOfThreePointsOrMoreBecomesAnExcavationWithItsSlab) {
    doc_.settings->ExcavationDepth = 30.0f;
    PlanObject* outline = Outline(ObjectKind::Polygon, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 60}, {0, 0, 60}});
    // A colour unlike the expected one, so the check of Red below shows that it was replaced.
    outline->FillColour = {1, 2, 3};
    PlanObject* cut = FinishExcavation(outline, doc_.settings);
    ASSERT_EQ(outline, cut);
    EXPECT_EQ(134, cut->Kind);
    EXPECT_EQ(134, cut->Subkind);
    EXPECT_EQ(128, cut->PlanBits);
    EXPECT_EQ(0xFFFF, cut->FillColour.Red);
    EXPECT_FLOAT_EQ(30.0f, cut->Params[2]);
    // The depth setting appears twice, as 30 in Params[2] and negated here, since the cut goes
    // down.
    EXPECT_FLOAT_EQ(-30.0f, cut->Elevation);
    for (const PathPoint* p = cut->FirstPoint; p; p = p->Next) {
        EXPECT_EQ(kExcavationTexture, p->Material);
        EXPECT_EQ(kExcavationTexture, p->Material2);
        EXPECT_FLOAT_EQ(-1.0f, p->Height);
    }
    const PlanObject* slab = GeneratedPartsOf(cut);
    ASSERT_NE(nullptr, slab);
    EXPECT_EQ(134, slab->Kind);
    // Twice the outline's four points.
    EXPECT_EQ(8, slab->PointCount);
}

TEST_F(ExcavationToolTest, AnOutlineOfTwoPointsIsRemoved) {
    // A neighbour on the same layer, so the count can show that just the outline was taken off the
    // list.
    Outline(ObjectKind::Line, false, {{0, 0, 0}, {10, 0, 0}});
    PlanObject* outline = Outline(ObjectKind::Polygon, true, {{0, 0, 0}, {100, 0, 0}});
    EXPECT_EQ(nullptr, FinishExcavation(outline, doc_.settings));
    EXPECT_EQ(1, CountList(Floor(0)->FirstObject)) << "only the other object stays";
    EXPECT_EQ("", CheckLayerLinks(Floor(0)));
}

} // namespace
