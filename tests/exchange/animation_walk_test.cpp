// Animation paths without windows: where the walk puts its frames, the step that gives a segment
// its frame count, the turn between two headings, the fade lengths and blends, the frame estimate,
// the path numbers and names, and the tidying of a written video's movie list.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/object_deletion.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "exchange/animation_dialogs.h"
#include "exchange/animation_keys.h"
#include "exchange/animation_walk.h"
#include "exchange/avi_export.h"
#include "exchange/avi_header_compaction.h"
#include "support/test_design.h"
#include "support/test_files.h"

namespace {

// Checks the animation code with small hand-made paths and compares the numbers that come back.
// Walks are fed pieces from Straight and gather their frames through Walk; the carried distance
// and the first-frame flag belong to the caller, so one segment can hand them to the next. Path
// tests run on an open design with floors: AddPath puts paths there, and the functions for
// numbering, play order, estimate and camera work on those records. The movie list tests build a
// RIFF file in memory, let CompactAviMoviHeader rewrite it on disk and read it back.
struct Spot {
    float x, y;
};

// Runs one segment as a rendering walk and collects its frame positions. WalkSegment both reads
// and writes `carried` and `first`, so a caller that walks several segments must pass the same two
// variables each time; fresh ones would start the spacing over.
std::vector<Spot> Walk(const std::vector<WalkPiece>& pieces, float step, float* carried, bool* first) {
    std::vector<Spot> spots;
    WalkSegment(pieces, {step, false, true}, carried, first, [&spots](float x, float y) {
        spots.push_back({x, y});
        // True lets the walk go on; false would end it at this frame.
        return true;
    }, nullptr);
    return spots;
}

std::vector<WalkPiece> Straight(float x1, float y1, float x2, float y2) {
    WalkPiece piece = {x1, y1, 0.0f, 0.0f};
    float length = 0.0f;
    // Y grows downwards on the plan while angles grow counter-clockwise, so the y difference is
    // negated: from (104, 0) to (104, -50) gives +pi/2, up on the screen.
    piece.angle = std::atan2(-(y2 - y1), x2 - x1);
    length = std::hypot(x2 - x1, y2 - y1);
    piece.length = length;
    return {piece};
}

TEST(AnimationWalk, ATwoSecondStraightSegmentGivesThirtyEvenFramesFromItsStart) {
    const std::vector<WalkPiece> pieces = Straight(100, 50, 400, 50);
    int32_t frames = 0;
    // The wanted count goes in as 2 * kFramesPerSecond = 30; the step comes back as the result and
    // the count it reaches through `frames`.
    const float step = FindFrameStep(pieces, 2 * kFramesPerSecond, false, 0.0f, true, &frames);
    EXPECT_EQ(30, frames);
    // The longest step that still gives 30 frames: 29 steps reach the end key.
    EXPECT_NEAR(300.0f / 29.0f, step, 0.01f);
    float carried = 0.0f;
    bool first = true;
    const std::vector<Spot> spots = Walk(pieces, step, &carried, &first);
    ASSERT_EQ(30u, spots.size());
    EXPECT_FLOAT_EQ(100.0f, spots[0].x) << "the first frame sits on the start key";
    for (size_t i = 1; i < spots.size(); i++) {
        EXPECT_NEAR(step, spots[i].x - spots[i - 1].x, 0.01f) << i;
        EXPECT_NEAR(50.0f, spots[i].y, 0.001f);
    }
    EXPECT_FALSE(first);
    // With a step of about 300 / 29 = 10.345 the 29 steps use up the whole segment, so the carry
    // comes out close to 0.
    EXPECT_NEAR(300.0f - 29 * step, carried, 0.01f) << "what is left after the last frame";
    EXPECT_NEAR(400.0f, spots.back().x, 0.1f);
}

TEST(AnimationWalk, TheFrameSpacingCarriesAcrossAJoint) {
    // The first segment ends 4 past its last frame; the next one's first frame comes 6 after its start.
    float carried = 0.0f;
    // True only before the first segment, where it puts a frame on the start key itself. The walk
    // clears it, so the second segment places its first frame by the carry alone.
    bool first = true;
    const std::vector<Spot> one = Walk(Straight(0, 0, 104, 0), 10.0f, &carried, &first);
    // Frames at 0, 10, ... 100 make 11, and 104 - 100 = 4 is carried on.
    ASSERT_EQ(11u, one.size());
    EXPECT_NEAR(4.0f, carried, 0.001f);
    const std::vector<Spot> two = Walk(Straight(104, 0, 104, -50), 10.0f, &carried, &first);
    // The first frame comes 10 - 4 = 6 along, then 16, 26, 36 and 46. The last 50 - 46 = 4 is
    // carried again.
    ASSERT_EQ(5u, two.size());
    EXPECT_NEAR(-6.0f, two[0].y, 0.001f);
    EXPECT_NEAR(104.0f, two[0].x, 0.001f);
    EXPECT_NEAR(-46.0f, two[4].y, 0.001f);
    EXPECT_NEAR(4.0f, carried, 0.001f);
}

TEST(AnimationWalk, ACarryLongerThanTheStepRendersAtOnceWithinSlackOtherwiseSkips) {
    // The step is 10 on a segment of 100, so a carry above 10 means that a frame was already due
    // before the start. Either it is kept just past the start, or it is dropped and the next one
    // comes a full step in.
    const struct {
        float carried;
        bool rendering;
        size_t frames;
        float firstX;
    } cases[] = {
        {10.5f, true, 10, 0.01f},  // 0.5 too far: the frame is kept just past the start
        {10.5f, false, 9, 10.0f},  // the trial walk does not keep it
        {12.0f, true, 9, 10.0f},   // 2 too far on a straight segment: nothing for it
    };
    for (const auto& c : cases) {
        float carried = c.carried;
        // False stands for a segment in the middle of a path, so the start key gets no frame of
        // its own and only the carry decides where the first one falls.
        bool first = false;
        std::vector<float> xs;
        WalkSegment(Straight(0, 0, 100, 0), {10.0f, false, c.rendering}, &carried, &first, [&xs](float x, float) {
            xs.push_back(x);
            return true;
        }, nullptr);
        // Ten frames run from 0.01 to 90.01, nine from 10 to 90: the end at 100 gets none. The
        // count must hold before xs[0] is read below.
        ASSERT_EQ(c.frames, xs.size()) << c.carried << " " << c.rendering;
        EXPECT_NEAR(c.firstX, xs[0], 0.001f) << c.carried << " " << c.rendering;
    }
}

TEST(AnimationWalk, AStoppedWalkEndsAtOnce) {
    float carried = 0.0f;
    bool first = true;
    int frames = 0;
    // The frame callback returns false at its third call. The walk must then report false without
    // asking for a fourth frame, so the count stays at 3.
    const bool ended = WalkSegment(Straight(0, 0, 100, 0), {10.0f, false, true}, &carried, &first,
                                   [&frames](float, float) { return ++frames < 3; }, nullptr);
    EXPECT_FALSE(ended);
    EXPECT_EQ(3, frames);
    int asked = 0;
    // Here the frame callback would go on for ever and the second callback, which takes no
    // position, ends the walk by returning false when it is asked the second time.
    EXPECT_FALSE(WalkSegment(Straight(0, 0, 100, 0), {10.0f, false, true}, &carried, &first,
                             [](float, float) { return true; }, [&asked]() { return ++asked < 2; }));
}

TEST(AnimationWalk, HeadingsTurnTheShortWayRound) {
    const struct {
        float from, to, turn;
    } cases[] = {
        {350, 10, 20}, {10, 350, -20}, {90, 120, 30}, {120, 90, -30}, {0, 180, -180}, {180, 0, 180}, {200, 20, 180},
        {0, 0, 0},
    };
    // The turn is the difference brought into half a circle: 10 to 350 is 340, less 360 is -20. An
    // exact half turn changes its sign: 0 to 180 gives -180, and 200 to 20, a difference of -180,
    // gives +180.
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(c.turn, HeadingTurn(c.from, c.to)) << c.from << " -> " << c.to;
    }
    EXPECT_FLOAT_EQ(350.0f, WrapDegrees(-10.0f));
    EXPECT_FLOAT_EQ(10.0f, WrapDegrees(370.0f));
}

TEST(AnimationFades, FadesShrinkToLeaveAFrameOfTheSegment) {
    // The first two flags are the fades in and out, the last two the cross-fades. The lengths of
    // the set flags plus one frame must fit in `frames`.
    const struct {
        int32_t frames;
        SegmentFades fades;
        int32_t in, out, cross;
    } cases[] = {
        {15, {true, true, false, false}, 7, 7, 9},     // 1 second fading in and out: 7 + 7 + 1 = 15
        {30, {true, true, false, false}, 10, 10, 10},  // room enough
        {15, {false, false, true, true}, 4, 4, 7},     // cross-fades shrink every second round
        {21, {true, false, true, false}, 10, 10, 10},  // 10 + 10 + 1 = 21 fits
        {20, {true, false, true, false}, 9, 9, 10},
        {15, {true, true, true, true}, 2, 2, 5},       // fades stop at 2, cross-fades keep shrinking
    };
    // All lengths start at 10 and shrink together, whether their flag is set or not: the fades by
    // 1 each round, the cross-fade by 1 every second round. Two cross-fades in 15 frames need six
    // rounds, 10 to 7, as 7 + 7 + 1 = 15, while the unused fades fall to 4. With all four flags
    // the fades stop at 2 after eight rounds; two more bring the cross-fade to 5, and 2 + 2 + 5 +
    // 5 + 1 = 15.
    for (const auto& c : cases) {
        FadeLengths lengths;
        FitFadeLengths(c.frames, c.fades, &lengths);
        EXPECT_EQ(c.in, lengths.fadeIn) << c.frames;
        EXPECT_EQ(c.out, lengths.fadeOut) << c.frames;
        EXPECT_EQ(c.cross, lengths.crossFade) << c.frames;
    }
}

TEST(AnimationFades, BlendsWeighHeldFramesAgainstTheColourAndEachOther) {
    FadeBlend blends[20];
    FadeInBlends(10, blends);
    EXPECT_EQ(0, blends[0].first);
    EXPECT_EQ(-1, blends[0].second) << "the fade colour";
    // The weight of the frame rises by 1/10 with each blend, from 0.1 to 1.0; the rest belongs to
    // the fade colour.
    EXPECT_FLOAT_EQ(0.1f, blends[0].firstWeight);
    EXPECT_FLOAT_EQ(1.0f, blends[9].firstWeight) << "the last fade-in frame is the frame itself";
    FadeInBlends(1, blends);
    // A fade of one frame is a case of its own: half frame and half colour, where the rule of 1/n
    // would give the plain frame.
    EXPECT_FLOAT_EQ(0.5f, blends[0].firstWeight);

    ASSERT_EQ(8, FadeOutBlends(10, blends)) << "the 10 frames before the end become 8";
    // Weights fall by 0.1 from 0.9 to 0.2 over the 8 blends. A fade-out of n frames gives n - 2
    // blends, so a length of 2 gives none.
    EXPECT_FLOAT_EQ(0.9f, blends[0].firstWeight);
    EXPECT_FLOAT_EQ(0.2f, blends[7].firstWeight);
    EXPECT_EQ(0, FadeOutBlends(2, blends));

    // The cross-fade replaces 10 frames before the key and 10 after it by 10 blends.
    ASSERT_EQ(10, CrossFadeBlends(10, blends));
    // The 20 held frames are counted through: 0 to 9 lie before the key, 10 to 19 after it, and
    // blend j mixes frame j with frame j + 10. The first frame's weight starts at 1 - 1 / 19.5 =
    // 0.949 and ends at 1 - 19 / 19.5 = 0.026, so neither end is a pure frame.
    for (int j = 0; j < 10; j++) {
        EXPECT_EQ(j, blends[j].first);
        EXPECT_EQ(j + 10, blends[j].second);
        EXPECT_NEAR(1.0f - (2.0f * j + 1.0f) / 19.5f, blends[j].firstWeight, 1e-6f);
    }
    EXPECT_GT(blends[0].firstWeight, 0.9f);
    EXPECT_LT(blends[9].firstWeight, 0.1f);
}

TEST(AnimationVideo, SizeCodesAndQualityPasses) {
    // Codes outside 1 to 14 fall back to 640 x 480, as the rows for 0 and 15 show.
    const struct {
        int32_t code, width, height;
    } sizes[] = {{1, 160, 120}, {3, 420, 240}, {10, 1060, 600}, {14, 1920, 1080}, {0, 640, 480}, {15, 640, 480}};
    for (const auto& c : sizes) {
        int32_t width = 0, height = 0;
        VideoFrameSize(c.code, &width, &height);
        EXPECT_EQ(c.width, width) << c.code;
        EXPECT_EQ(c.height, height) << c.code;
    }
    EXPECT_EQ(1, RenderPassesOfQuality(1));
    EXPECT_EQ(4, RenderPassesOfQuality(2));
    EXPECT_EQ(8, RenderPassesOfQuality(3));
}

TEST(AnimationVideo, TheFrameAreaDecidesTheLargestSizeAndThePreviewKeepsItsAspect) {
    // A size fits only if both its sides do, and an exact match counts: 420 x 240 takes code 3. At
    // 1000 x 700, code 10 with its width of 1060 is too wide, which leaves 9. The result 0 means
    // that not even 160 x 120 fits; VideoFrameSize would turn that 0 into 640 x 480.
    const struct {
        int width, height;
        int32_t largest;
    } cases[] = {{2000, 1200, 14}, {1000, 700, 9}, {319, 239, 1}, {159, 200, 0}, {420, 240, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.largest, LargestVideoSizeFitting(c.width, c.height)) << c.width << "x" << c.height;
    }
    const RECT inner = {2, 2, 298, 242};
    const RECT largest = VideoPreviewRect(inner, 13, 14);
    // The tolerance takes up the rounding of the rectangle to whole pixels.
    EXPECT_NEAR(1080.0 / 1440.0, (double)(largest.bottom - largest.top) / (largest.right - largest.left), 0.01);
    const RECT full = VideoPreviewRect(inner, 14, 14);
    // The largest size fills the inner rectangle from side to side: 298 - 2 = 296.
    EXPECT_EQ(296, full.right - full.left);
}

// Paths on the floors of an open design.
class AnimationPathsTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        AddDefaultFloors();
    }

    // A path of straight segments through `points` on `floor` (0 first), each segment `seconds`
    // long in the style of its point, numbered as given.
    PlanObject* AddPath(int floor, std::vector<Spot> points, int32_t number, int32_t seconds = 2,
                        std::vector<int16_t> styles = {}) {
        Layer* layer = doc_.firstLayer;
        // Steps down the layer list without a check for its end, so `floor` must be below the
        // number of floors that SetUp added.
        for (int i = 0; i < floor; i++) {
            layer = layer->Next;
        }
        PlanObject* path = AddObject(layer, ObjectKind::AnimationPath, (int)points.size());
        int i = 0;
        for (PathPoint* p = path->FirstPoint; p; p = p->Next, i++) {
            p->X = points[i].x, p->Y = points[i].y;
            // The last point gets a time too, though no segment starts there.
            p->SegmentInt = seconds;
            // A list of styles must have an entry for each point, the last one included.
            p->SegmentOption = styles.empty() ? 0 : styles[i];
        }
        // Clears the path's options, so that a test sets just the ones it wants.
        path->IntParams[0] = 0;
        SetPathNumber(path, number);
        // Each path gets a serial of its own, as the organizer finds paths by it.
        path->Serial = (uint32_t)(++serial_);
        return path;
    }

    // Path numbers in the order in which ForEachAnimationPath visits them, inactive ones included.
    std::vector<int32_t> Numbers() {
        std::vector<int32_t> numbers;
        ForEachAnimationPath(&doc_, [&numbers](PlanObject* p) { numbers.push_back(PathNumber(p)); });
        return numbers;
    }

    int serial_ = 100;
};

TEST_F(AnimationPathsTest, TheFirstPathIsNumberedOneAndTheNextTwo) {
    EXPECT_EQ(1, NextAnimationPathNumber(&doc_));
    PlanObject* first = AddPath(0, {{0, 0}, {100, 0}}, kInactivePathNumber);
    FinishNewAnimationPath(first, &doc_);
    EXPECT_EQ(1, PathNumber(first));
    EXPECT_STREQ("Animation Path #1", first->Text1);
    // The second path lies on another floor and still gets 2, so numbers are given out across the
    // whole design.
    PlanObject* second = AddPath(1, {{0, 0}, {100, 0}}, kInactivePathNumber);
    FinishNewAnimationPath(second, &doc_);
    EXPECT_EQ(2, PathNumber(second));
    EXPECT_STREQ("Animation Path #2", second->Text1);
    EXPECT_EQ(63, first->IntParams[0]) << "the design's default options";
    EXPECT_FLOAT_EQ(-1.0f, first->LineWidth);
}

TEST_F(AnimationPathsTest, RenumberingSeparatesEqualNumbersAndKeepsGapsAndInactivePaths) {
    const struct {
        std::vector<int32_t> before, after;
    } cases[] = {
        {{0, 0, 1}, {0, 1, 2}},          // a copy moves up, and the path it meets moves on
        {{2, 2}, {2, 3}},                // numbers at or above the count are separated too
        {{0, 5, 5, 9}, {0, 5, 6, 9}},    // gaps stay
        {{-1, -1, 0}, {-1, -1, 0}},      // inactive paths are never touched
        {{1, 0, 2}, {1, 0, 2}},          // unique numbers come out as before
    };
    for (const auto& c : cases) {
        // The cases share one design, so the paths of the previous case must go first. The loop
        // ends only because deleting an object also takes it off the layer's list.
        while (doc_.firstLayer->FirstObject) {
            DeletePlanObject(doc_.firstLayer->FirstObject);
        }
        // One floor, so the paths are found in the order they were added.
        for (int32_t number : c.before) {
            AddPath(0, {{0, 0}, {100, 0}}, number);
        }
        RenumberAnimationPaths(&doc_);
        EXPECT_EQ(c.after, Numbers()) << c.before.size();
    }
}

// By floor the active paths would come as 3, 1, 0, the reverse of the expected order, so only
// sorting by number can pass. The gap between 1 and 3 does not matter.
TEST_F(AnimationPathsTest, InactivePathsNeverPlayAndOthersPlayByNumberWhateverTheFloor) {
    PlanObject* late = AddPath(0, {{0, 0}, {100, 0}}, 3);
    PlanObject* off = AddPath(0, {{0, 0}, {100, 0}}, kInactivePathNumber);
    PlanObject* early = AddPath(2, {{0, 0}, {100, 0}}, 0);
    PlanObject* middle = AddPath(1, {{0, 0}, {100, 0}}, 1);
    const std::vector<PlanObject*> order = PathsInPlayOrder(&doc_);
    ASSERT_EQ(3u, order.size());
    EXPECT_EQ(early, order[0]);
    EXPECT_EQ(middle, order[1]);
    EXPECT_EQ(late, order[2]);
    (void)off;
}

TEST_F(AnimationPathsTest, TheOrganizersOkNumbersTheActiveListAndNamesEveryPath) {
    PlanObject* a = AddPath(0, {{0, 0}, {100, 0}}, 4);
    PlanObject* b = AddPath(1, {{0, 0}, {100, 0}}, 7);
    PlanObject* c = AddPath(0, {{0, 0}, {100, 0}}, kInactivePathNumber);
    PlanObject* d = AddPath(2, {{0, 0}, {100, 0}}, 1);
    // The first list holds the active paths. Each path's place there becomes its number, counted
    // from 0, whatever it had before: `b` goes from 7 to 0 and the inactive `c` becomes 1. Paths
    // in the second list become inactive but take their names all the same.
    ApplyOrganizerLists(&doc_, {{b->Serial, "Entry"}, {c->Serial, "Kitchen"}, {a->Serial, "Garden"}},
                        {{d->Serial, "Unused"}});
    EXPECT_EQ(0, PathNumber(b));
    EXPECT_EQ(1, PathNumber(c));
    EXPECT_EQ(2, PathNumber(a));
    EXPECT_EQ(kInactivePathNumber, PathNumber(d));
    EXPECT_STREQ("Kitchen", c->Text1);
    EXPECT_STREQ("Unused", d->Text1);
}

TEST_F(AnimationPathsTest, TheEstimateCountsSecondsSolidFramesAndMergedCrossFades) {
    PlanObject* path = AddPath(0, {{0, 0}, {300, 0}, {300, 300}}, 0);
    path->IntParams[0] = (int32_t)(kPathFadesIn | kPathFadesOut);
    // Three keys make two segments of 2 seconds, 30 frames each; fading in and out adds 5 solid
    // frames at either end, 70 in all.
    EXPECT_EQ(2 * 30 + 5 + 5, EstimateAnimationFrames(&doc_));
    // The style changes at the middle key: one cross-fade.
    path->FirstPoint->Next->SegmentOption = 3;
    // The last key takes the same style, so that the middle one stays the only change. Its
    // cross-fade turns 20 frames into 10, and the estimate falls from 70 to 60.
    path->FirstPoint->Next->Next->SegmentOption = 3;
    EXPECT_EQ(2 * 30 + 5 + 5 - 10, EstimateAnimationFrames(&doc_));
    SetPathNumber(path, kInactivePathNumber);
    EXPECT_EQ(0, EstimateAnimationFrames(&doc_));
}

TEST_F(AnimationPathsTest, KeysTurnTowardsTheOriginWhenMadeAndAlongThePathWhenSnapped) {
    PlanObject* path = AddPath(0, {{100, 0}, {100, 100}, {0, 100}}, kInactivePathNumber);
    FinishNewAnimationPath(path, &doc_);
    const float quarter = 1.5707963f;
    // From (100, 0) the origin lies towards -x: angle pi, plus a quarter turn.
    EXPECT_NEAR(3.1415927f + quarter, path->FirstPoint->SegmentParams[0], 1e-5f);
    // Snapping replaces the directions to the origin. A key looks along the segment that starts at
    // it.
    for (PathPoint* p = path->FirstPoint; p; p = p->Next) {
        SnapPathPointView(path, p);
    }
    // Plan angles grow counter-clockwise on screen with y down: +y is 3pi/2, -x is pi.
    EXPECT_NEAR(4.712389f + quarter, path->FirstPoint->SegmentParams[0], 1e-5f);
    EXPECT_NEAR(3.1415927f + quarter, path->FirstPoint->Next->SegmentParams[0], 1e-5f);
    EXPECT_NEAR(3.1415927f + quarter, path->FirstPoint->Next->Next->SegmentParams[0], 1e-5f)
        << "the last key looks along the last segment";
}

TEST_F(AnimationPathsTest, AKeyAndTheCameraConvertBothWays) {
    DesignSettings* s = doc_.settings;
    s->EyePosition[0] = 270.0f;
    s->EyeTilt = -5.0f;
    s->RenderStyle = 4;
    s->CutawayMode = 2;
    s->CutawayState = 30;
    s->SunlightOn = 1;
    s->LightIntensity = 80;
    s->AnimationLength = 3;
    const CameraKey key = CameraKeyOfDesign(s);
    EXPECT_NEAR(1.5707963f, key.heading, 1e-6f);
    EXPECT_EQ(3, key.seconds);
    EXPECT_EQ(kKeySunlightOn, key.flags);
    PlanObject* path = AddPath(0, {{40, 60}, {100, 60}}, 0);
    WriteCameraKey(path->FirstPoint, key);
    // Clears the settings that went into the key, so that the values checked below must come from
    // the path point.
    s->EyePosition[0] = 0.0f, s->EyeTilt = 0.0f, s->RenderStyle = 0, s->SunlightOn = 0, s->LightIntensity = 0;
    MoveCameraToKey(path->FirstPoint, s);
    EXPECT_NEAR(270.0f, s->EyePosition[0], 1e-4f);
    // The position comes from the path point itself, (40, 60), and not from the settings the key
    // was made of.
    EXPECT_FLOAT_EQ(40.0f, s->EyePosition[1]);
    EXPECT_FLOAT_EQ(60.0f, s->EyePosition[2]);
    EXPECT_FLOAT_EQ(-5.0f, s->EyeTilt);
    EXPECT_EQ(4, s->RenderStyle);
    EXPECT_EQ(1, s->SunlightOn);
    EXPECT_EQ(80, s->LightIntensity);
    EXPECT_EQ(30, s->CutawayState);
}

// ---- The movie list's header ------------------------------------------------------------------

void Put32(std::string* bytes, uint32_t value) {
    // Lowest byte first, the order RIFF files use, whatever the machine's own order.
    for (int i = 0; i < 4; i++) {
        bytes->push_back((char)((value >> (8 * i)) & 0xFF));
    }
}
uint32_t Get32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; i--) {
        // The cast to uint8_t matters: a char of 0xA0 may be negative, and its sign would spread
        // over the higher bytes.
        value = (value << 8) | (uint8_t)bytes[at + i];
    }
    return value;
}
void PutId(std::string* bytes, const char* id) {
    // Takes exactly four characters, so shorter names must be padded, as "AVI " is.
    bytes->append(id, 4);
}

// A RIFF file as a writer leaves it: the header list, an empty chunk, the movie list with
// `padding` zero bytes before its two frame chunks, and an index whose offsets count from the
// start of the movie list's padding.
std::string WrittenRiff(uint32_t padding) {
    std::string riff;
    PutId(&riff, "RIFF");
    Put32(&riff, 0);
    PutId(&riff, "AVI ");
    PutId(&riff, "LIST");
    // Four bytes of list type and the eight of the empty avih chunk, which puts the JUNK chunk at
    // 20 + 12 = 32.
    Put32(&riff, 12);
    PutId(&riff, "hdrl");
    PutId(&riff, "avih");
    Put32(&riff, 0);
    PutId(&riff, "JUNK");
    Put32(&riff, 0);
    // Two frames, each with an 8-byte chunk head and 4 bytes of data: 24 bytes.
    const uint32_t frames = 2 * (8 + 4);
    PutId(&riff, "LIST");
    Put32(&riff, 4 + padding + frames);
    PutId(&riff, "movi");
    riff.append(padding, '\0');
    for (uint32_t f = 0; f < 2; f++) {
        PutId(&riff, "00db");
        Put32(&riff, 4);
        Put32(&riff, 0xA0A0A0A0u + f);
    }
    PutId(&riff, "idx1");
    Put32(&riff, 32);
    for (uint32_t f = 0; f < 2; f++) {
        PutId(&riff, "00db");
        Put32(&riff, 0x10); // a key frame
        // The offsets take in the list's 4-byte type and the padding: with a padding of 24 the
        // frames are at 28 and 40.
        Put32(&riff, 4 + padding + 12 * f);
        Put32(&riff, 4);
    }
    return riff;
}

TEST(AviMovieList, ThePaddingMovesBeforeTheMovieListAndTheIndexCountsFromItsType) {
    const std::string folder = MakeTempFolder("avi");
    const std::string path = folder + "\\compact.avi";
    for (uint32_t padding : {24u, 8u}) {
        const std::string before = WrittenRiff(padding);
        ASSERT_TRUE(WriteFileBytes(path, before));
        CompactAviMoviHeader(path.c_str());
        const std::string after = ReadFileBytes(path);
        // The padding only changes its place, so the file keeps its length.
        ASSERT_EQ(before.size(), after.size()) << padding;
        const size_t s = 12; // the header list's size
        EXPECT_EQ(padding, Get32(after, 24 + s)) << "the empty chunk spans the padding";
        // The list starts at 40 when written and moves up by the padding, to 64 for 24 bytes.
        const size_t movi = 28 + s + padding;
        EXPECT_EQ("LIST", after.substr(movi, 4));
        EXPECT_EQ(4 + 24u, Get32(after, movi + 4));
        EXPECT_EQ("movi", after.substr(movi + 8, 4));
        EXPECT_EQ("00db", after.substr(movi + 12, 4)) << "the first frame follows the list's type";
        // Past the list's 8-byte head and its 28 bytes of content.
        const size_t index = movi + 8 + 28;
        EXPECT_EQ("idx1", after.substr(index, 4));
        // With the padding out of the list, offsets count from its type: 4 skips the type, and 4 +
        // 12 = 16 finds the second frame.
        EXPECT_EQ(4u, Get32(after, index + 16));
        EXPECT_EQ(16u, Get32(after, index + 32));
        EXPECT_EQ(0xA0A0A0A1u, Get32(after, movi + 8 + Get32(after, index + 32) + 8))
            << "the second entry's offset finds the second frame";
    }
    RemoveFolderTree(folder);
}

TEST(AviMovieList, AFileWithoutAnEmptyChunkOrOneThatCannotOpenIsLeftAlone) {
    const std::string folder = MakeTempFolder("avi");
    const std::string path = folder + "\\kept.avi";
    std::string riff = WrittenRiff(16);
    // The low byte of the JUNK chunk's size, at 32 + 4 = 36.
    riff[24 + 12] = 4; // the chunk after the header list is not empty
    ASSERT_TRUE(WriteFileBytes(path, riff));
    CompactAviMoviHeader(path.c_str());
    EXPECT_EQ(riff, ReadFileBytes(path));
    // Neither a missing file nor a null path may bring the call down; there is no result to check.
    CompactAviMoviHeader((folder + "\\missing.avi").c_str());
    CompactAviMoviHeader(nullptr);
    RemoveFolderTree(folder);
}

} // namespace
