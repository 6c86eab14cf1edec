// Fences: sections of boards and rails by style, gates, and the custom style's spans and posts.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../../plan/generated_parts_fixture.h"
#include "building/generation/generated_parts.h"
#include "building/site/fence_regeneration.h"
#include "building/site/site_regeneration.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

// One part seen from the fence's first segment, laid along x: where it starts and ends along the
// segment, its lowest and highest heights.
struct PartSpan {
    // Not compared in the standard styles' tests, which tell parts apart by point count; the
    // custom style's test sorts its parts by it.
    int32_t subkind;
    int32_t count;
    // Lowest and highest X of the part's points, so `to - from` is its width along the segment.
    float from, to;
    // Heights grow downwards here: the top of a board 72 high has height -72, so `low` is the
    // part's top edge and `high` its bottom.
    float low, high;
};

// Builds fences with fixed sizes and surfaces and reads their generated parts back as spans. The
// numbers expected in the tests depend on both the scale set in SetUp and the sizes set in Fence.
class FenceRegenerationTest : public GeneratedPartsTest {
protected:
    void SetUp() override {
        GeneratedPartsTest::SetUp();
        // One display unit per inch, so that the custom sizes read as they are built.
        doc_.settings->ScaleRatio = 72.0f;
        // A fatal failure here keeps the test bodies from running, since every expected size below
        // would be wrong under another scale.
        ASSERT_FLOAT_EQ(24.0f, Display(24.0f));
    }
    // Makes an open fence whose style is stored in the object's Material, while the surface of its
    // parts comes from the first point's Material and Colour. The caller frees it with
    // FreePlanObject.
    PlanObject* Fence(std::initializer_list<Point3> points, int32_t style) {
        PlanObject* fence = Outline(ObjectKind::Fence, false, points);
        fence->Material = style;
        // Read by the custom style: entry 0 is the span of 72 and entry 3 the post of 24, the two
        // that the tiny size test overwrites.
        const float custom[5] = {72, 72, 72, 24, 72};
        std::copy(custom, custom + 5, fence->Params);
        fence->FirstPoint->Material = 2212;
        fence->FirstPoint->Colour = {100, 200, 300};
        return fence;
    }
    // Keeps the order of the part list, on which the gate test relies when it takes the last two
    // entries.
    static std::vector<PartSpan> Spans(const PlanObject* fence) {
        std::vector<PartSpan> spans;
        for (const PlanObject* part = GeneratedPartsOf(fence); part; part = part->Next) {
            // The limits start inverted so that the first point replaces all four. This holds for
            // coordinates within 1e9, so the test with a point at 1e30 counts parts instead of
            // calling this.
            PartSpan s = {part->Subkind, part->PointCount, 1e9f, -1e9f, 1e9f, -1e9f};
            for (const PathPoint* p = part->FirstPoint; p; p = p->Next) {
                s.from = std::min(s.from, p->X);
                s.to = std::max(s.to, p->X);
                s.low = std::min(s.low, p->Height);
                s.high = std::max(s.high, p->Height);
            }
            spans.push_back(s);
        }
        return spans;
    }
};

// For the picket style, 10 rails in pairs fill 5 gaps of 6, which is 30. The boards cover the
// other 70: five of 12 and a last one cut to 10, from 90 to 100. The privacy style has no gaps, so
// its boards alone cover the 100.
TEST_F(FenceRegenerationTest, SectionsAreBoardsAndRailGapsEndingWithABoardCutToFit) {
    struct Case {
        int32_t style;
        size_t boards, rails;
        float lastBoardFrom, top;
    } const cases[] = {
        {kPicketFence, 6, 10, 90, -72},
        {kRanchFence, 6, 10, 90, -96},
        {kRailFence, 5, 8, 88, -72},
        {kPrivacyFence, 10, 0, 90, -144},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style);
        PlanObject* fence = Fence({{0, 0, 0}, {100, 0, 0}}, c.style);
        RegenerateFence(fence);
        size_t boards = 0, rails = 0;
        float lastBoard = -1, covered = 0;
        for (const PartSpan& s : Spans(fence)) {
            // Boards have five points because their top is pointed; rails are plain four-point
            // shapes.
            if (s.count == 5) {
                boards++;
                lastBoard = s.from;
                EXPECT_FLOAT_EQ(c.top, s.low) << "the board's point";
                covered += s.to - s.from;
            } else {
                rails++;
                EXPECT_EQ(4, s.count);
                EXPECT_FLOAT_EQ(6, s.to - s.from) << "a rail spans the gap";
                // Two rails, one above the other, span the same gap, so each counts for half of
                // its width.
                covered += (s.to - s.from) / 2;
            }
        }
        EXPECT_EQ(c.boards, boards);
        EXPECT_EQ(c.rails, rails);
        EXPECT_FLOAT_EQ(c.lastBoardFrom, lastBoard);
        EXPECT_FLOAT_EQ(100, covered) << "boards and gaps fill the section";
        // Walks the parts themselves again, because a PartSpan carries neither material nor
        // colour.
        for (const PlanObject* part = GeneratedPartsOf(fence); part; part = part->Next) {
            EXPECT_EQ(ObjectKind::Fence, part->Kind);
            EXPECT_EQ(2212, part->FirstPoint->Material);
            EXPECT_EQ(100, part->LineColour.Red) << "the line colour is the surface's colour";
        }
        FreePlanObject(fence);
    }
}

// The picket gate of 60 adds up as a gap of 6, an end panel of 6, the middle of 36, a panel of 6
// and a gap of 6. The privacy gate of 50 has no gaps: 6, 38 and 6.
TEST_F(FenceRegenerationTest, GatesLeaveRoomAtTheirEndsAndCrownTheirMiddle) {
    struct Case {
        int32_t style;
        float length;
        size_t parts;
        float middleFrom, middleWidth;
    } const cases[] = {
        {kPicketFence, 30, 0, 0, 0},  // too short for its panels
        {kPicketFence, 60, 7, 12, 36},  // m = 48: rails, end panels of 6, middle of 36
        {kPrivacyFence, 50, 3, 6, 38},  // m = 50: rails of no size are left out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " length " << c.length);
        PlanObject* fence = Fence({{0, 0, 0}, {c.length, 0, 0}}, c.style);
        // The kind set on a point applies to the segment that starts there, so the fence's only
        // segment becomes the gate.
        fence->FirstPoint->SegmentKind = kGateSegmentKind;
        RegenerateFence(fence);
        const std::vector<PartSpan> spans = Spans(fence);
        ASSERT_EQ(c.parts, spans.size());
        // A gate without parts has no middle to look at, and `back()` on an empty vector is
        // undefined.
        if (spans.empty()) {
            FreePlanObject(fence);
            continue;
        }
        // The middle panel is generated last and the right end panel just before it.
        const PartSpan& middle = spans.back();
        EXPECT_EQ(6, middle.count);
        EXPECT_FLOAT_EQ(c.middleFrom, middle.from);
        EXPECT_FLOAT_EQ(c.middleWidth, middle.to - middle.from);
        const float h = c.style == kPicketFence ? 72 : 144;
        // Gives -78 for the picket gate and -150 for the privacy gate.
        EXPECT_FLOAT_EQ(-h - 6, middle.low) << "the middle half rises 6 more";
        const PartSpan& right = spans[spans.size() - 2];
        // `middleFrom - 6` is the gap at the gate's end: 60 - 6 = 54 for the picket gate, 50 - 0 =
        // 50 for the privacy gate.
        EXPECT_FLOAT_EQ(c.length - (c.middleFrom - 6), right.to) << "the right end panel ends a gap before the end";
        FreePlanObject(fence);
    }
}

TEST_F(FenceRegenerationTest, AStandardGateWearsItsOwnSegmentsSurface) {
    PlanObject* fence = Fence({{0, 0, 0}, {40, 0, 0}, {100, 0, 0}}, kPicketFence);
    // The second point starts the segment from 40 to 100, so this is a gate of 60 after a section
    // of 40.
    PathPoint* gate = fence->FirstPoint->Next;
    gate->SegmentKind = kGateSegmentKind;
    gate->Material = 77;
    RegenerateFence(fence);
    int sectionParts = 0, gateParts = 0;
    for (const PlanObject* part = GeneratedPartsOf(fence); part; part = part->Next) {
        float from = 1e9f;
        for (const PathPoint* p = part->FirstPoint; p; p = p->Next) {
            from = std::min(from, p->X);
        }
        // A part belongs to the gate if its leftmost point is at 40 or beyond; the small margin
        // absorbs float rounding at the shared point.
        const bool inGate = from >= 40.0f - 0.01f;
        EXPECT_EQ(inGate ? 77 : 2212, part->FirstPoint->Material);
        (inGate ? gateParts : sectionParts)++;
    }
    // The same seven parts as the picket gate of 60 in the test above.
    EXPECT_EQ(7, gateParts);
    // Without this the material check could pass with no section part ever seen.
    EXPECT_GT(sectionParts, 0);
    FreePlanObject(fence);
}

TEST_F(FenceRegenerationTest, CustomPostsStandHalfAPostBesideAGate) {
    // A section of 200, then a gate of 60: spans of 72 between posts of 24, the last post 12
    // short of the gate, the next one 12 beyond it.
    PlanObject* fence = Fence({{0, 0, 0}, {200, 0, 0}, {260, 0, 0}}, kCustomFence);
    fence->FirstPoint->Next->SegmentKind = kGateSegmentKind;
    fence->Colour4 = {9, 9, 9};
    RegenerateFence(fence);
    std::vector<float> posts, spans, gates;
    for (const PartSpan& s : Spans(fence)) {
        // Whatever is neither a post nor a gate panel lands in `spans`, so an unexpected part
        // makes the comparison below fail.
        if (s.subkind == kCustomFencePostSubkind) {
            posts.push_back((s.from + s.to) / 2);
            EXPECT_FLOAT_EQ(24, s.to - s.from);
            EXPECT_FLOAT_EQ(-72, s.low);
            EXPECT_FLOAT_EQ(-1, s.high) << "an inch above the ground";
        } else if (s.subkind == kCustomGatePanelSubkind) {
            gates.push_back(s.to - s.from);
        } else {
            spans.push_back(s.to - s.from);
        }
    }
    // Centres in list order: 96 is one span of 72 and one post of 24 after the first, 188 is 200 -
    // 12 and 272 is 260 + 12.
    EXPECT_EQ((std::vector<float>{0, 96, 188, 272}), posts);
    EXPECT_EQ((std::vector<float>{72, 80}), spans);
    EXPECT_EQ((std::vector<float>{60}), gates);
    for (const PlanObject* part = GeneratedPartsOf(fence); part; part = part->Next) {
        if (part->Subkind == kCustomFencePostSubkind) {
            EXPECT_EQ(9, part->LineColour.Red) << "posts take the post colour";
        }
    }
    FreePlanObject(fence);
}

// Taken as given, a span of 0 and a post of 0.001 would advance 0.001 a pair and make about two
// million parts over the length of 1000.
TEST_F(FenceRegenerationTest, TinyCustomSizesAreBuiltAsOneInch) {
    PlanObject* fence = Fence({{0, 0, 0}, {1000, 0, 0}}, kCustomFence);
    fence->Params[0] = 0.0f;
    fence->Params[3] = 0.001f;
    RegenerateFence(fence);
    // About 1000 parts are expected; the limits leave room for how the ends are handled.
    const int parts = CountList(GeneratedPartsOf(fence));
    // A span and a post of an inch each: two parts every 2 inches.
    EXPECT_GT(parts, 900);
    EXPECT_LT(parts, 1100);
    FreePlanObject(fence);
}

// Near 1e30 neighbouring floats lie far more than 72 apart, so subtracting a board or span leaves
// the remaining length unchanged. A loop that waits for the length to run out would never finish.
TEST_F(FenceRegenerationTest, ASectionTooLongForABoardToShortenEnds) {
    // A point so far out (a damaged file) that one board or span no longer shortens the section.
    for (int32_t style : {kPicketFence, kCustomFence}) {
        SCOPED_TRACE(testing::Message() << "style " << style);
        PlanObject* fence = Fence({{0, 0, 0}, {1e30f, 0, 0}}, style);
        RegenerateFence(fence);
        EXPECT_LT(CountList(GeneratedPartsOf(fence)), 10);
        FreePlanObject(fence);
    }
}

// Each variant breaks one condition after a good first run, and the second run must then leave the
// existing parts alone rather than clear them.
TEST_F(FenceRegenerationTest, AFenceThatCannotBeBuiltKeepsItsParts) {
    for (int variant = 0; variant < 3; variant++) {
        SCOPED_TRACE(testing::Message() << "variant " << variant);
        PlanObject* fence = Fence({{0, 0, 0}, {100, 0, 0}}, kPicketFence);
        RegenerateFence(fence);
        // A text copy, so it stays comparable even if the parts themselves are freed and rebuilt.
        const std::string before = DumpParts(fence);
        // Kept so that the point cut off in variant 1 can be linked back before the fence is
        // freed.
        PathPoint* second = fence->FirstPoint->Next;
        if (variant == 0) {
            fence->PointRows = 2;  // the regeneration switch is off
        } else if (variant == 1) {
            fence->FirstPoint->Next = nullptr;  // one point
            fence->PointCount = 1;
        } else {
            fence->Kind = ObjectKind::Edging;
        }
        RegenerateFence(fence);
        EXPECT_EQ(before, DumpParts(fence));
        // Undoes all three variants at once, so that FreePlanObject gets a whole fence with both
        // of its points.
        fence->PointRows = 1;
        fence->FirstPoint->Next = second;
        fence->PointCount = 2;
        fence->Kind = ObjectKind::Fence;
        FreePlanObject(fence);
    }
}

// Closing the outline adds a third segment of about 141 between the last point and the first,
// which shows as more parts.
TEST_F(FenceRegenerationTest, AClosedFenceBuildsItsClosingSegmentAndRebuildsAlike) {
    PlanObject* fence = Fence({{0, 0, 0}, {100, 0, 0}, {100, 0, 100}}, kPrivacyFence);
    RegenerateFence(fence);
    const int open = CountList(GeneratedPartsOf(fence));
    fence->Closed = 1;
    // Taken before both closed runs, so the comparison at the end covers a first build and a
    // rebuild.
    const auto counters = Counters();
    RegenerateFence(fence);
    const std::string once = DumpParts(fence);
    EXPECT_GT(CountList(GeneratedPartsOf(fence)), open);
    // A run that added to the old parts instead of replacing them would change the dump here.
    RegenerateFence(fence);
    EXPECT_EQ(once, DumpParts(fence));
    EXPECT_EQ(counters, Counters()) << "parts take no serials";
    FreePlanObject(fence);
}

} // namespace
