// The cut-away: the scene box and range, the plane each mode puts through it (and the mirror
// height that replaces the slider's position while a mirrored image is drawn), and where the
// slider's drags and clicks put the position and the thumb.
#include <gtest/gtest.h>

#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/settings/design_settings.h"
#include "support/test_design.h"
#include "view3d/frame/frame_state.h"
#include "view3d/window/cutaway.h"

namespace {

// Checks the cut-away from the scene box to the slider's thumb. ComputeSceneExtents fills the box
// and sets the range for the current mode, and ApplyCutawayPlane then turns mode and position into
// the plane held in g_Frame, so the tests set the mode first and call the two in that order. The
// slider arithmetic is checked with plain numbers and needs no pane. Slider and frame state are
// globals, which the fixture saves and restores around each test.
class CutawayTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        savedSlider_ = g_Cutaway;
        savedFrame_ = g_Frame;
        g_Cutaway.pane = g_Cutaway.thumb = nullptr;
    }
    void TearDown() override {
        g_Cutaway = savedSlider_;
        g_Frame = savedFrame_;
        DesignTest::TearDown();
    }

    // Four points from (0, 0) to (30, 15) at height 0 on the first floor: the widened box runs from
    // -100 to 130 in x, -100 to 115 in z and -100 to 100 in height.
    void AddFourPoints() {
        AddDefaultFloors();
        // The box reaches 100 beyond the points on every side, in height too, where 0 to 0 becomes
        // -100 to 100.
        AddObject(doc_.firstLayer, ObjectKind::DetailObject, 4);
    }

    static bool Kept(float x, float h, float z) {
        // The plane holds a, b, c and d, and a point is kept when a x + b h + c z + d is not
        // negative, so a point on the plane itself is kept. For example, (0, 0, -1, 100) gives 0.5
        // at z = 99.5 and -0.5 at z = 100.5.
        const double* p = g_Frame.cutawayPlane;
        return p[0] * x + p[1] * h + p[2] * z + p[3] >= 0.0;
    }

    CutawaySlider savedSlider_ = {};
    FrameState savedFrame_ = {};
};

TEST_F(CutawayTest, AnEmptyDesignLeavesTheBoxEmptyBeforeItsWidening) {
    doc_.settings->CutawayMode = kCutawayFromBack;
    ComputeSceneExtents();
    for (int i = 0; i < 3; i++) {
        // With no points the bounds stay inverted, low above high: without the widening of 100
        // they are 32000 and -32000.
        EXPECT_FLOAT_EQ(31900.0f, g_Cutaway.box[i]) << i;
        EXPECT_FLOAT_EQ(-31900.0f, g_Cutaway.box[i + 3]) << i;
    }
    // High less low would be -63800 here, so the range is taken without its sign.
    EXPECT_FLOAT_EQ(63800.0f, g_Cutaway.range);
}

TEST_F(CutawayTest, TheRangeFollowsTheModesAxisAndAnUnknownModeKeepsItAndThePlane) {
    AddFourPoints();
    struct Case {
        int16_t mode;
        float range;
    } const cases[] = {{kCutawayFromBack, 215.0f}, {kCutawayFromLeft, 230.0f}, {kCutawayFromFront, 215.0f},
                       {kCutawayFromRight, 230.0f}, {kCutawayFromTop, 200.0f}};
    // The range is high less low along the mode's axis: 115 + 100 in z for back and front, 130 +
    // 100 in x for left and right, and 100 + 100 in height for the top.
    for (const Case& c : cases) {
        doc_.settings->CutawayMode = c.mode;
        ComputeSceneExtents();
        EXPECT_FLOAT_EQ(c.range, g_Cutaway.range) << "mode " << c.mode;
    }
    // The box holds three lows and then three highs, each in the order height, x, z.
    EXPECT_FLOAT_EQ(-100.0f, g_Cutaway.box[1]);
    EXPECT_FLOAT_EQ(115.0f, g_Cutaway.box[5]);

    const double plane[4] = {1, 2, 3, 4};
    for (int i = 0; i < 4; i++) {
        g_Frame.cutawayPlane[i] = plane[i];
    }
    // Mode 7 matches no known mode. The range stays at the 200 left by the last case above, and
    // the marker values 1 to 4 show that the plane is not written.
    doc_.settings->CutawayMode = 7;
    ComputeSceneExtents();
    ApplyCutawayPlane();
    EXPECT_FLOAT_EQ(200.0f, g_Cutaway.range);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(plane[i], g_Frame.cutawayPlane[i]);
    }
}

TEST_F(CutawayTest, EachModeKeepsItsSideOfThePlane) {
    AddFourPoints();
    // A point just on the kept side of the plane and one just past it.
    struct Case {
        int16_t mode;
        int32_t position;
        float kept[3], cut[3];  // x, height, z
    } const cases[] = {
        {kCutawayFromBack, 15, {0, 0, 99.5f}, {0, 0, 100.5f}},      // z <= 115 - 15
        {kCutawayFromLeft, 30, {-69.5f, 0, 0}, {-70.5f, 0, 0}},     // x >= -100 + 30
        {kCutawayFromFront, 15, {0, 0, -84.5f}, {0, 0, -85.5f}},    // z >= -100 + 15
        {kCutawayFromRight, 30, {99.5f, 0, 0}, {100.5f, 0, 0}},     // x <= 130 - 30
        {kCutawayFromTop, 50, {0, 249.5f, 0}, {0, 250.5f, 0}},      // h <= 5 (200 - 100 - 50)
    };
    // The two points lie half a unit either side of the expected plane, so a plane that faces the
    // wrong way or is off by a whole unit fails.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        doc_.settings->CutawayMode = c.mode;
        doc_.settings->CutawayState = c.position;
        ComputeSceneExtents();
        ApplyCutawayPlane();
        EXPECT_TRUE(Kept(c.kept[0], c.kept[1], c.kept[2]));
        EXPECT_FALSE(Kept(c.cut[0], c.cut[1], c.cut[2]));
    }
}

TEST_F(CutawayTest, ModeZeroAtPositionZeroCutsNothingAndEachInchMovesThePlaneAnInch) {
    AddFourPoints();
    doc_.settings->CutawayMode = kCutawayFromBack;
    doc_.settings->CutawayState = 0;
    ComputeSceneExtents();
    ApplyCutawayPlane();
    const float* box = g_Cutaway.box;
    // The corners at the high z lie exactly on the plane, and pass because Kept accepts zero.
    for (float x : {box[1], box[4]}) {
        for (float z : {box[2], box[5]}) {
            EXPECT_TRUE(Kept(x, 0, z)) << x << ", " << z;
        }
    }
    EXPECT_FALSE(Kept(0, 0, box[5] + 0.5f));
    // The box has not changed, so applying the plane again is enough. It moves from z = 115 to z =
    // 114, which keeps 114 and cuts 114.5.
    doc_.settings->CutawayState = 1;
    ApplyCutawayPlane();
    EXPECT_TRUE(Kept(0, 0, box[5] - 1.0f));
    EXPECT_FALSE(Kept(0, 0, box[5] - 0.5f));
}

TEST_F(CutawayTest, AMirroredImageIsClippedAtTheMirrorHeightWhateverTheSlider) {
    AddFourPoints();
    doc_.settings->CutawayMode = kCutawayFromTop;
    doc_.settings->CutawayState = 50;
    ComputeSceneExtents();
    g_Frame.reflectionPass = 1;
    // The height is used with its sign changed: -40 puts the limit at 40. The slider's own limit
    // is 250, so the point at 40.5 is cut only because of the mirror.
    g_Frame.mirrorHeight = -40.0f;
    ApplyCutawayPlane();
    EXPECT_TRUE(Kept(0, 39.5f, 0));
    EXPECT_FALSE(Kept(0, 40.5f, 0));
    g_Frame.reflectionPass = 0;
    ApplyCutawayPlane();
    EXPECT_TRUE(Kept(0, 249.5f, 0));
}

TEST_F(CutawayTest, DragsNearTheBottomRemoveTheCutAndClicksThereKeepASmallOne) {
    // A pane 400 pixels high over a range of 800: two inches a pixel.
    struct Case {
        const char* what;
        int y;
        bool drag;
        int32_t position;
        int centre;
    } const cases[] = {
        {"drag within the bottom margin", 390, true, 0, 382},
        {"drag just past the margin", 383, true, 0, 382},
        {"drag at the margin", 382, true, 36, 382},
        {"drag in the middle", 200, true, 400, 200},
        {"drag above the top margin", 5, true, 764, 18},
        {"click near the bottom", 390, false, 20, 390},
        {"click below the click margin", 398, false, 20, 390},
        {"click at the top", 2, false, 782, 9},
    };
    // A position counts up from the pane's bottom as (400 - y) * 2. A drag at 382 gives 36, but
    // one pixel lower it snaps to 0; a drag at 5 is held at 18 and gives 764. Clicks have narrower
    // margins and no snap: 398 is held at 390 and gives 20, and 2 is held at 9 and gives 782.
    for (const Case& c : cases) {
        int centre = -1;
        EXPECT_EQ(c.position, CutawayPositionAt(c.y, 400, 800.0f, c.drag, &centre)) << c.what;
        EXPECT_EQ(c.centre, centre) << c.what;
    }
    // This is the way back, 400 less half the position, held within the drag limits: position 0
    // would land on 400 and is held at 382, while 800 would land on 0 and is held at 18.
    EXPECT_EQ(382, CutawayThumbCentre(0, 400, 800.0f)) << "no cut: the bottom limit";
    EXPECT_EQ(200, CutawayThumbCentre(400, 400, 800.0f));
    EXPECT_EQ(18, CutawayThumbCentre(800, 400, 800.0f)) << "the whole range: the top limit";
    EXPECT_EQ(382, CutawayThumbCentre(0, 400, 0.0f)) << "a zero range counts as 1";
}

} // namespace
