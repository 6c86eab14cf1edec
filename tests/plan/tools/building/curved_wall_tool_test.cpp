// The wall the Curved Wall tool makes from the points of its arc.
#include <gtest/gtest.h>

#include "../../wall_fixture.h"
#include "building/walls/wall_points.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/tools/building/curved_wall_tool.h"

namespace {

// Passes the points of an arc, three floats each, straight to CreateCurvedWallFromPoints and walks
// the finished wall's point list to check the kind, flags and texture left on each point. No mouse
// press or drag takes part.
class CurvedWallToolTest : public WallTest {};

TEST_F(CurvedWallToolTest, TheArcsPointsBecomeAnInteriorWallOfChords) {
    doc_.settings->WallDimensionFlags = 4;
    const float arc[4][3] = {{100, 0, 0}, {71, 0, -71}, {0, 0, -100}, {-71, 0, -71}};
    PlanObject* wall = CreateCurvedWallFromPoints(&arc[0][0], 4, Floor(0), doc_.settings);
    ASSERT_NE(nullptr, wall);
    EXPECT_EQ(ObjectKind::Wall, wall->Kind);
    EXPECT_EQ(Floor(0), wall->Layer);
    EXPECT_EQ(0, wall->Subkind);
    EXPECT_EQ(2, wall->PlanBits);
    EXPECT_EQ(96.0f, wall->Params[0]);
    EXPECT_EQ(0.0f, wall->Params[2]);
    EXPECT_EQ(12.0f, wall->Params[3]);
    // Stops the test on a wrong count, because the walk below indexes the four-entry tables with i
    // and has no bound of its own.
    ASSERT_EQ(4, wall->PointCount);
    const int16_t kinds[4] = {1, 9, 9, 1};
    const int32_t flags[4] = {7, 4, 7, 7};
    int i = 0;
    for (const PathPoint* p = wall->FirstPoint; p; p = p->Next, i++) {
        EXPECT_EQ(kinds[i], p->SegmentKind) << i;
        EXPECT_EQ(flags[i], p->SegmentFlags) << "only the second point keeps the auto-dimensions, " << i;
        // Alternates 0, 1, 0, 1 along the wall.
        EXPECT_EQ(i % 2, p->SegmentOption2) << i;
        EXPECT_EQ(0.0f, p->ControlA[0]);
        EXPECT_EQ(0.0f, p->ControlB[2]);
        EXPECT_EQ(kWallFaceTexture, p->Material);
    }
    // One point spans no chord, so null comes back instead of a wall.
    EXPECT_EQ(nullptr, CreateCurvedWallFromPoints(&arc[0][0], 1, Floor(0), doc_.settings));
}

} // namespace
