// A custom trim profile laid onto a wall face: moved to its origin, turned out of either face, and
// left out while the design shows framing or paper models.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "building/rooms/room_sets.h"
#include "building/walls/trim_profiles.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "outline_fixture.h"

namespace {

class TrimProfilesTest : public OutlineTest {
protected:
    void SetUp() override {
        OutlineTest::SetUp();
        // A crown drawn away from the origin: 4 out from the wall, 6 down from its top edge.
        trims_.profile2 = Outline(nullptr, ObjectKind::DetailObject, true, {{10, 0, 20}, {10, 0, 26}, {14, 0, 20}});
    }
    void TearDown() override {
        FreePlanObject(trims_.profile2);
        OutlineTest::TearDown();
    }
    WallTrim trims_ = {};
};

TEST_F(TrimProfilesTest, TheProfileStandsOutOfEitherFaceAndIsLeftOutWhileFramingOrPaperModelsShow) {
    DesignSettings* settings = g_App.currentDocument->settings;
    float height = -1.0f;
    const std::vector<SceneVertex> sideA = CustomTrimProfile(&trims_, 1, 0.0f, 0.0f, 96.0f, 0.0f, 0, &height);
    ASSERT_EQ(3u, sideA.size());
    EXPECT_FLOAT_EQ(6.0f, height);
    // Side B's face runs the other way along the wall.
    const std::vector<SceneVertex> sideB =
        CustomTrimProfile(&trims_, 1, 3.14159265f, 0.0f, 96.0f, 0.0f, 1, &height);
    ASSERT_EQ(3u, sideB.size());
    // Moved to its origin: the point against the wall's top edge lies on the face's line; the
    // profile reaches 4 out of side A's face and 4 out of side B's the other way.
    EXPECT_NEAR(0.0f, std::hypot(sideA[0].x, sideA[0].z), 1e-4);
    EXPECT_NEAR(4.0f, std::hypot(sideA[2].x, sideA[2].z), 1e-4);
    for (size_t i = 0; i < 3; i++) {
        EXPECT_NEAR(sideA[i].x, -sideB[i].x, 1e-4) << i;
        EXPECT_NEAR(sideA[i].z, -sideB[i].z, 1e-4) << i;
        EXPECT_FLOAT_EQ(sideA[i].height, sideB[i].height) << i;
    }
    EXPECT_FLOAT_EQ(6.0f, sideA[1].height - sideA[0].height);

    for (uint8_t* mode : {&settings->ShowFraming, &settings->FoldariMode}) {
        *mode = 1;
        EXPECT_TRUE(CustomTrimProfile(&trims_, 1, 0.0f, 0.0f, 96.0f, 0.0f, 0, &height).empty());
        EXPECT_FLOAT_EQ(0.0f, height);
        *mode = 0;
    }
    EXPECT_TRUE(CustomTrimProfile(&trims_, 0, 0.0f, 0.0f, 96.0f, 0.0f, 0, &height).empty()) << "no base profile";
}

} // namespace
