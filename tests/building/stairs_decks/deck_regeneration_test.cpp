// Decks: steps fitted to their sides (and removed with one message), rim strips under every side,
// the stair risers, the balusters of curved railings, and decks saved and opened again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../plan/generated_parts_fixture.h"
#include "building/generation/generated_parts.h"
#include "building/stairs_decks/deck_regeneration.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_roofs.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "design_fixture.h"
#include "io/design_files.h"
#include "support/message_box_script.h"
#include "support/test_files.h"

namespace {

class DeckRegenerationTest : public GeneratedPartsTest {
protected:
    // A deck 100 by 60 at height 0, 30 inches high, balusters every 6.
    PlanObject* Deck() {
        PlanObject* deck = Outline(ObjectKind::Deck, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 60}, {0, 0, 60}});
        deck->Params[0] = 30.0f;
        deck->Params[1] = 6.0f;
        return deck;
    }
    PlanObject* Step(PlanObject* deck, int side, float offset, float width) {
        PlanObject* step = Attach(deck, ObjectKind::DeckStep, side, offset, width);
        RecordOf(step)->height = Display(24.0f);
        return step;
    }
    static int CountKind(const PlanObject* obj, int16_t kind) {
        int n = 0;
        for (const PlanObject* part = GeneratedPartsOf(obj); part; part = part->Next) {
            n += part->Kind == kind;
        }
        return n;
    }
};

TEST_F(DeckRegenerationTest, StepsAreNarrowedAndMovedToStandOnTheirSide) {
    struct Case {
        float room, width, offset;
        bool keep;
        float widthAfter, offsetAfter;
    } const cases[] = {
        {105, 120, 50, true, 95, 50},     // wider than the side: narrowed to the room less 10
        {105, 30, 50, true, 30, 50},      // fits as it is
        {105, 30, 10, true, 30, 20},      // too near the start: 5 clear of it
        {105, 30, 100, true, 30, 85},     // too near the end: 5 clear of it
        {105, 95, 0, true, 95, 52.5f},    // as wide as it can be, moved along
        {9, 30, 2, false, -1, 2},         // a side of 4 leaves less than no width
        {10, 30, 2, true, 0, 2},          // a side of 5 leaves a step of no width
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << c.room << " width " << c.width << " offset " << c.offset);
        const DeckStepFit fit = FitDeckStepOnSide(c.room, c.width, c.offset);
        EXPECT_EQ(c.keep, fit.keep);
        EXPECT_FLOAT_EQ(c.widthAfter, fit.width);
        if (c.keep) {
            EXPECT_FLOAT_EQ(c.offsetAfter, fit.offset);
        }
    }
}

TEST_F(DeckRegenerationTest, AStepWiderThanItsSideStaysNarrowedOnTheSide) {
    PlanObject* deck = Deck();
    PlanObject* step = Step(deck, 0, 50, 120);
    RegenerateDeck(deck);
    ASSERT_EQ(step, deck->FirstChild);
    const OpeningRecord* record = RecordOf(step);
    EXPECT_FLOAT_EQ(95.0f, record->width);
    EXPECT_FLOAT_EQ(50.0f, record->offset);
    EXPECT_FLOAT_EQ(50.0f, record->offsetEnd);
    ASSERT_EQ(2, step->PointCount);
    EXPECT_FLOAT_EQ(2.5f, step->FirstPoint->X);
    EXPECT_FLOAT_EQ(97.5f, step->FirstPoint->Next->X);
    EXPECT_FLOAT_EQ(0.0f, step->FirstPoint->Y);
    EXPECT_FLOAT_EQ(0.0f, step->FirstPoint->Height);
    EXPECT_EQ("", CheckObjectLinks(deck, Floor(0)));
}

TEST_F(DeckRegenerationTest, StepsThatCannotStandAreRemovedWithOneMessage) {
    PlanObject* deck = Outline(ObjectKind::Deck, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 4}, {0, 0, 4}});
    deck->Params[0] = 30.0f;
    Step(deck, 1, 2, 30);
    Step(deck, 1, 2, 20);
    PlanObject* kept = Step(deck, 0, 50, 30);
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    EXPECT_EQ(2, FitDeckSteps(deck));
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ("A deck side was shortened, or a step was sized larger than the deck side, requiring one or more steps "
              "to be removed.",
              boxes.Shown()[0].text);
    EXPECT_EQ(kept, deck->FirstChild);
    EXPECT_EQ(nullptr, kept->Next);
    EXPECT_EQ(0, FitDeckSteps(deck)) << "what stays fits";
    EXPECT_EQ(1u, boxes.Shown().size());
}

TEST_F(DeckRegenerationTest, EverySideGetsARimStripCurvedSidesInStraightPieces) {
    struct Case {
        bool curved;
        bool skirted;
        int strips;
    } const cases[] = {
        {false, false, 4},
        {false, true, 4},
        {true, false, 3 + 10},  // the curved side in the design's ten curve segments
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "curved " << c.curved << " skirted " << c.skirted);
        PlanObject* deck = Deck();
        PathPoint* p = deck->FirstPoint;
        p->Height = -10.0f;
        p->Next->Height = -10.0f;
        if (c.skirted) {
            p->SegmentFlags |= kDeckSideSkirting;
        }
        if (c.curved) {
            p->ControlB[2] = -40.0f;
            p->Next->ControlA[2] = 40.0f;
        }
        RegenerateDeck(deck);
        EXPECT_EQ(c.strips, CountKind(deck, 52));
        const PlanObject* strip = GeneratedPartsOf(deck);
        ASSERT_NE(nullptr, strip);
        const PathPoint* top = strip->FirstPoint;
        const PathPoint* bottom = top->Next->Next;
        // From 12 below the side's first point (or the ground) to the points themselves.
        EXPECT_FLOAT_EQ(c.skirted ? 0.0f : 2.0f, top->Height);
        EXPECT_FLOAT_EQ(-10.0f, bottom->Height);
        EXPECT_FLOAT_EQ(0.0f, top->ControlB[0] + top->ControlB[2]) << "strips are straight";
        if (c.curved) {
            EXPECT_NE(0.0f, deck->FirstPoint->ControlB[2]) << "the deck keeps its curve";
            EXPECT_EQ(4, deck->PointCount);
        }
        FreePlanObject(deck);
    }
}

TEST_F(DeckRegenerationTest, EveryRailedSideOfARectangleGetsItsBalustersRailsAndCornerPost) {
    // As "Convert to Deck with Railing" leaves it: every point railed and posted, 36 high.
    PlanObject* deck =
        Outline(ObjectKind::Deck, true, {{0, -36, 200}, {360, -36, 200}, {360, -36, 560}, {0, -36, 560}});
    deck->Params[0] = 36.0f;
    deck->Params[1] = 4.0f;
    for (PathPoint* p = deck->FirstPoint; p; p = p->Next) {
        p->SegmentFlags = kDeckSideRailing | kDeckPointPost;
        SetDeckRailingHeight(p, 36.0f);
    }
    RegenerateDeck(deck);
    const float spacing = Display(4.0f);
    const int perSide = (int)(360.0f / spacing + 0.5f) + 1;
    // Each side's balusters and rails by the line they stand on: y 200 and 560, x 360 and 0.
    struct Side {
        bool alongX;
        float at;
    } const sides[] = {{true, 200}, {false, 360}, {true, 560}, {false, 0}};
    for (const Side& side : sides) {
        SCOPED_TRACE(testing::Message() << (side.alongX ? "y " : "x ") << side.at);
        int balusters = 0, rails = 0, posts = 0;
        for (const PlanObject* part = GeneratedPartsOf(deck); part; part = part->Next) {
            float lo = 1e9f, hi = -1e9f;
            for (const PathPoint* p = part->FirstPoint; p; p = p->Next) {
                const float across = side.alongX ? p->Y : p->X;
                lo = std::min(lo, across);
                hi = std::max(hi, across);
            }
            // Members across the side stand on its line; those along the other sides cross it.
            if (part->Kind != ObjectKind::UprightMember || lo > side.at || hi < side.at || hi - lo > 8.0f) {
                continue;
            }
            balusters += part->Subkind == kSubkindBaluster;
            rails += part->Subkind == kSubkindRailBlock;
            posts += part->Subkind == kSubkindPost;
        }
        // Its own balusters and the end ones of the two sides that meet it, its two rails, and
        // the posts at both its corners.
        EXPECT_EQ(perSide + 2, balusters);
        EXPECT_EQ(2, rails);
        EXPECT_EQ(2, posts);
    }
}

TEST_F(DeckRegenerationTest, AStepBuildsItsStairOfWholeRisersDownToTheGround) {
    PlanObject* deck = Deck();
    Step(deck, 2, 50, 40);  // 24 high: three risers of 8
    RegenerateDeck(deck);
    EXPECT_EQ(3, CountKind(deck, ObjectKind::StairTread));
    // The stair's sides: two notched profiles, and no underside for a deck's steps.
    EXPECT_EQ(2, CountKind(deck, ObjectKind::Polygon));
}

TEST_F(DeckRegenerationTest, TheFramingViewBuildsNoStrips) {
    PlanObject* deck = Deck();
    doc_.settings->ShowFraming = 1;
    RegenerateDeck(deck);
    EXPECT_EQ(0, CountKind(deck, 52));
    doc_.settings->ShowFraming = 0;
    RegenerateDeck(deck);
    EXPECT_EQ(4, CountKind(deck, 52));
}

TEST_F(DeckRegenerationTest, RegeneratingTwiceGivesTheSameParts) {
    PlanObject* deck = Deck();
    deck->FirstPoint->ControlB[2] = -40.0f;
    deck->FirstPoint->Next->ControlA[2] = 40.0f;
    Step(deck, 2, 50, 40);
    const auto counters = Counters();
    RegenerateDeck(deck);
    const std::string once = DumpParts(deck);
    RegenerateDeck(deck);
    EXPECT_EQ(once, DumpParts(deck));
    EXPECT_EQ(counters, Counters());
}

TEST_F(DeckRegenerationTest, StairsTakeWholeRisersNearSevenInches) {
    struct Case {
        float rise;
        int32_t count;
        float height;
    } const cases[] = {
        {24.0f, 3, 8.0f},
        {3.0f, 1, 3.0f},
        {10.5f, 2, 5.25f},
        {0.0f, 1, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rise " << c.rise);
        const DeckStairRisers risers = DeckStairRiserCount(c.rise);
        EXPECT_EQ(c.count, risers.count);
        EXPECT_FLOAT_EQ(c.height, risers.height);
    }
}

TEST_F(DeckRegenerationTest, CurvedRailingsPlaceBalustersAlongTheCurve) {
    // A side 100 long sampled every 10.
    std::vector<float> samples;
    for (int i = 0; i <= 10; i++) {
        samples.insert(samples.end(), {10.0f * i, 0.0f, 0.0f});
    }
    struct Case {
        float spacing;
        std::vector<std::pair<float, int>> places;  // x and keep
    } const cases[] = {
        // A baluster on the last piece stands too near the end; a last one marks the end.
        {32, {{0, 1}, {32, 1}, {64, 1}, {96, 0}, {100, 0}}},
        {30, {{0, 1}, {30, 1}, {60, 1}, {90, 1}, {100, 0}}},
        {25, {{0, 1}, {25, 1}, {50, 1}, {75, 1}, {100, 0}}},
        {150, {{0, 1}, {100, 0}}},
        // A spacing of 0 or less, or one too fine for any railing, as a damaged file may hold,
        // places none instead of never ending.
        {0, {}},
        {-6, {}},
        {0.005f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spacing " << c.spacing);
        const std::vector<BalusterPlace> places = PlaceCurveBalusters(samples, c.spacing);
        ASSERT_EQ(c.places.size(), places.size());
        for (size_t i = 0; i < places.size(); i++) {
            EXPECT_FLOAT_EQ(c.places[i].first, places[i].x);
            EXPECT_EQ(c.places[i].second, places[i].keep);
        }
    }
    EXPECT_TRUE(PlaceCurveBalusters({0, 0, 0}, 6).empty()) << "one sample is no curve";
    EXPECT_TRUE(PlaceCurveBalusters({0, 0, 0, 3e38f, 0, 0, -3e38f, 0, 0}, 6).empty()) << "nor one of no length";
}

TEST_F(DeckRegenerationTest, ACurvedRailingWithoutSpacingStillRegenerates) {
    PlanObject* deck = Deck();
    deck->Params[1] = 0.0f;
    PathPoint* p = deck->FirstPoint;
    p->SegmentFlags |= kDeckSideRailing;
    p->ControlB[2] = -40.0f;
    p->Next->ControlA[2] = 40.0f;
    RegenerateDeck(deck);
    EXPECT_EQ(13, CountKind(deck, 52));
}

class DeckFilesTest : public DesignFileTest {};

TEST_F(DeckFilesTest, AStepTooWideOpensNarrowedAndSavesTheSameAfterASecondOpen) {
    MessageBoxScript boxes;
    EmptyLayer(first_);
    doc_.activeLayer = first_;
    PlanObject* deck = CreatePlanObject(ObjectKind::Deck, 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                                        nullptr, nullptr, nullptr, nullptr, first_, nullptr);
    ASSERT_NE(nullptr, deck);
    const float corners[4][2] = {{0, 0}, {100, 0}, {100, 60}, {0, 60}};
    for (const auto& c : corners) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c[0], 0, c[1], nullptr, nullptr, deck), deck);
    }
    AddObjectToLayer(deck, first_);
    deck->Params[0] = 30.0f;
    deck->Params[1] = 6.0f;
    OpeningRecord* record = AddDeckStep(deck, deck->FirstPoint, deck->FirstPoint->Next);
    ASSERT_NE(nullptr, record);
    record->width = 120.0f;
    record->offset = 50.0f;

    const std::string path = PathOf("Deck.QRO");
    ASSERT_TRUE(SaveDesignFile(path.c_str()));
    ASSERT_TRUE(LoadDesignFile(path.c_str()));
    Layer* first = FindLayerByName(kFirstFloorName);
    ASSERT_NE(nullptr, first);
    const PlanObject* opened = first->FirstObject;
    ASSERT_NE(nullptr, opened);
    ASSERT_EQ(ObjectKind::Deck, opened->Kind);
    const PlanObject* step = opened->FirstChild;
    ASSERT_NE(nullptr, step);
    EXPECT_FLOAT_EQ(95.0f, OpeningRecordOf(step)->width);
    EXPECT_FLOAT_EQ(2.5f, step->FirstPoint->X);
    EXPECT_FLOAT_EQ(97.5f, step->FirstPoint->Next->X);
    EXPECT_NE(nullptr, GeneratedPartsOf(opened)) << "the deck has its strips again";

    const std::string once = PathOf("Once.QRO");
    ASSERT_TRUE(SaveDesignFile(once.c_str()));
    ASSERT_TRUE(LoadDesignFile(once.c_str()));
    const std::string twice = PathOf("Twice.QRO");
    ASSERT_TRUE(SaveDesignFile(twice.c_str()));
    EXPECT_TRUE(ReadFileBytes(once) == ReadFileBytes(twice)) << "opened and saved again, the file is the same";
    EXPECT_TRUE(boxes.Shown().empty()) << "no step was removed";
}

} // namespace
