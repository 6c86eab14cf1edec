// The deck tools: outlines traced along walls (straight, around corners either way, on the
// cursor's side), the wall points a click on a corner pulls in, the Deck Wall Trace used through
// the plan's press routing and kept in the design file, drawn decks' side flags, deck cut-outs,
// and steps put on the selected sides of decks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../../free_items_fixture.h"
#include "../../wall_fixture.h"
#include "building/stairs_decks/deck_steps.h"
#include "building/stairs_decks/deck_wall_trace.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/ids/selection_modes.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_roofs.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "io/undo_ring.h"
#include "plan/tools/building/deck_tools.h"
#include "plan/view/plan_view_state.h"
#include "support/message_box_script.h"

namespace {

// Exercises deck making at two levels: some tests call the geometry and record functions directly
// with hand-built outlines, others run a tool through the fixture's scripted press and drag and
// then look for new objects in the design. SetUp fixes the deck settings, and the expected flags,
// heights and step widths follow from them. Lengths in the settings are inches while points are in
// display units, two to the inch, with heights negative upwards. InitDeckObject depends on the
// current tool in g_App, so that is set before it is called.
constexpr DeckTraceEdge W = DeckTraceEdge::Wall;
constexpr DeckTraceEdge O = DeckTraceEdge::Open;
constexpr DeckTraceEdge N = DeckTraceEdge::OpenNoPost;

// To a thousandth, as the plan shows lengths.
std::vector<float> Rounded(std::vector<float> values) {
    for (float& v : values) {
        v = std::round(v * 1000.0f) / 1000.0f;
    }
    return values;
}

// Turns an outline into text such as "(-100,100)O (-100,0)W ", so a failed comparison prints both
// outlines readably. Coordinates are rounded to whole units, which hides smaller errors, and an
// edge that is neither Wall nor Open prints as N.
std::string Describe(const std::vector<DeckTracePoint>& points) {
    std::string text;
    for (const DeckTracePoint& p : points) {
        const char edge = p.edge == W ? 'W' : p.edge == O ? 'O' : 'N';
        text += "(" + std::to_string((int)std::lround(p.x)) + "," + std::to_string((int)std::lround(p.y)) + ")" +
                edge + " ";
    }
    return text;
}

class DeckToolsTest : public FreeItemsTest {
protected:
    void SetUp() override {
        FreeItemsTest::SetUp();
        DesignSettings* s = doc_.settings;
        s->CurrentPlanBits = 64;
        s->DeckHeight = 24.0f, s->DeckHandrailHeight = 36.0f, s->DeckBalusterSpacing = 6.0f;
        s->DeckHandrails = 1, s->DeckSkirting = 1, s->DeckOpenSteps = 0;
        s->DeckStepWidth = 60.0f, s->DeckStepHeight = 24.0f;
        s->DeckStepLeftHandrail = s->DeckStepRightHandrail = 1;
        s->AutoDimensions = 0;
    }
    std::vector<PlanObject*> OfKind(int16_t kind) const {
        std::vector<PlanObject*> found;
        for (PlanObject* obj : Objects()) {
            if (obj->Kind == kind) {
                found.push_back(obj);
            }
        }
        return found;
    }
    // A drag of the Deck Wall Trace from the window point `from` on the wall's first segment.
    void Trace(int16_t tool, PlanObject* wall, POINT from, POINT to) {
        AddToolButtons(tool);
        // The hit is set to the wall's first segment whatever `from` is, so callers must choose a
        // press point that lies on it.
        HitSegment(wall, wall->FirstPoint, wall->FirstPoint->Next);
        g_PlanView.mouseCaptured = 0;
        Use(tool, from, {{(from.x + to.x) / 2, (from.y + to.y) / 2}}, to);
    }
    // The deck of Deck Wall Trace dragged 100 by 100 from the middle of a straight wall: its
    // fields, as made and as read back.
    static void ExpectTracedDeck(const PlanObject* deck) {
        EXPECT_EQ(64, deck->PlanBits);
        EXPECT_EQ(1301, deck->Material);
        EXPECT_EQ(1, deck->Closed);
        const int32_t slots[4] = {deck->Material2, deck->Material3, deck->Material4, deck->Material5};
        EXPECT_EQ((std::vector<int32_t>{2300, 2210, 2210, 2210}), std::vector<int32_t>(slots, slots + 4));
        EXPECT_FLOAT_EQ(24.0f, deck->Params[0]);
        EXPECT_FLOAT_EQ(6.0f, deck->Params[1]);
        EXPECT_FLOAT_EQ(1.0f, deck->Age) << "closed steps";
        EXPECT_EQ(0, deck->Option) << "no automatic dimensions";
        std::vector<float> xy;
        std::vector<int32_t> flags;
        for (const PathPoint* p = deck->FirstPoint; p; p = p->Next) {
            xy.push_back(p->X), xy.push_back(p->Y);
            flags.push_back(p->SegmentFlags);
            EXPECT_FLOAT_EQ(-48.0f, p->Height) << "24 inches above the floor";
            EXPECT_FLOAT_EQ(36.0f, p->SegmentParams[0]) << "the handrail height";
            EXPECT_EQ(2300, p->Material);
            EXPECT_EQ(2300, p->Material2);
        }
        // The press at x 240 is the middle: the cursor's 100 to the right is mirrored to the left,
        // giving 140 to 340, and its 100 downwards gives the depth from the wall at y 100 to 200.
        EXPECT_EQ((std::vector<float>{140, 200, 140, 100, 340, 100, 340, 200}), Rounded(xy));
        // 37 is 32 + 4 + 1. The third side has 5, the same without the 32 of the post, and the
        // wall side has none of them. A point's flags belong to the side that starts at it.
        EXPECT_EQ((std::vector<int32_t>{37, 0, 5, 37}), flags)
            << "rail, skirting and post; the wall side; no post where the deck leaves the wall";
    }
};

// The outline starts at the far corner on the left, goes in to the wall, along it and out again.
// Without corners it reaches from -100 to 100, the cursor's distance mirrored about the press. A
// wall that turns towards the cursor cuts it short, as at x 60, while one that turns away leaves
// the full width and adds a point at the turn.
TEST_F(DeckToolsTest, TheTracedOutlineFollowsTheWallWhereItTurnsInsideTheDeck) {
    // Pressed at (0, 0) on the segment from (-240, 0) or (-60, 0); dragged to the cursor. The
    // wall's points form a ring, so the open walls reach far enough that the side from their last
    // point back to their first crosses none of the deck's sides.
    const struct {
        const char* name;
        bool closed;
        std::initializer_list<Point3> wall;
        int pressed;  // index of the pressed segment's first point
        float cursor[2];
        // The letter on a point is for the side from it to the next point, and the last point's
        // for the side back to the first. In the straight case W at (-100, 0) is the side along
        // the wall to (100, 0).
        std::vector<DeckTracePoint> expected;
    } cases[] = {
        {"straight wall", false, {{-240, 0, 0}, {240, 0, 0}}, 0, {100, 100},
         {{-100, 100, O}, {-100, 0, W}, {100, 0, N}, {100, 100, O}}},
        {"the cursor's side of the wall", false, {{-240, 0, 0}, {240, 0, 0}}, 0, {100, -100},
         {{-100, -100, O}, {-100, 0, W}, {100, 0, N}, {100, -100, O}}},
        {"the wall turns away before the right side", false, {{-240, 0, 0}, {60, 0, 0}, {60, 0, -200}}, 0,
         {100, 100}, {{-100, 100, O}, {-100, 0, W}, {60, 0, N}, {100, 0, O}, {100, 100, O}}},
        {"the wall turns away before the left side", false, {{-60, 0, -200}, {-60, 0, 0}, {240, 0, 0}}, 1,
         {100, 100}, {{-100, 100, O}, {-100, 0, O}, {-60, 0, W}, {100, 0, N}, {100, 100, O}}},
        {"a courtyard wall on the right", false, {{-1000, 0, 0}, {60, 0, 0}, {60, 0, 200}}, 0, {100, 100},
         {{-100, 100, O}, {-100, 0, W}, {60, 0, W}, {60, 100, O}}},
        {"a courtyard wall on the left", false, {{-60, 0, 200}, {-60, 0, 0}, {1000, 0, 0}}, 1, {100, 100},
         {{-60, 100, W}, {-60, 0, W}, {100, 0, N}, {100, 100, O}}},
        {"a U of walls round the deck", true, {{-60, 0, 200}, {-60, 0, 0}, {60, 0, 0}, {60, 0, 200}}, 1,
         {100, 100}, {{-60, 100, W}, {-60, 0, W}, {60, 0, W}, {60, 100, O}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlanObject* wall = Outline(nullptr, ObjectKind::Wall, c.closed, c.wall);
        PathPoint* a = wall->FirstPoint;
        for (int i = 0; i < c.pressed; i++) {
            a = a->Next;
        }
        const float press[2] = {0, 0};
        const float ends[2][2] = {{a->X, a->Y}, {a->Next->X, a->Next->Y}};
        const DeckTraceFrame frame = DeckTraceFrameOf(press, c.cursor, ends[0], ends[1]);
        EXPECT_EQ(Describe(c.expected), Describe(TraceDeckOutline(wall, a, a->Next, frame)));
        FreePlanObject(wall);
    }
}

TEST_F(DeckToolsTest, AClickOnAWallCornerPullsInTheCornersUpToIt) {
    PlanObject* wall = Outline(nullptr, ObjectKind::Wall, true, {{0, 0, 0}, {200, 0, 0}, {200, 0, 200}, {0, 0, 200}});
    std::vector<PathPoint*> p;
    for (PathPoint* q = wall->FirstPoint; q; q = q->Next) {
        p.push_back(q);
    }
    const struct {
        const char* name;
        int first;
        bool forward;
        // `partner` is a neighbour of the clicked point on the wall's ring. In the first backward
        // case the walk passes 1 and 0 and goes on to the partner 3, whereas the first three
        // forward cases stop at the clicked point.
        int clicked, partner;
        float click[2];
        float start[2];  // where the outline began
        // The corners in the order they are met. For segment 2-3 walked forward that is 3, then 0
        // across the closing side, then 1. An empty list means that no corner is pulled in.
        std::vector<int> expected;
    } cases[] = {
        {"the next corner", 0, true, 1, 2, {200, 0}, {50, 0}, {1}},
        {"three corners on", 0, true, 3, 0, {0, 200}, {50, 0}, {1, 2, 3}},
        {"past the last point of a closed wall", 2, true, 1, 2, {200, 0}, {150, 200}, {3, 0, 1}},
        {"backward to the clicked point's partner", 1, false, 0, 3, {0, 0}, {150, 0}, {1, 0, 3}},
        {"the pressed segment's own start, beyond where the outline began", 0, true, 0, 1, {60, 0}, {50, 0}, {}},
        {"the same start walking backward, short of the outline's start", 1, false, 1, 0, {190, 0}, {150, 0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> got;
        for (const PathPoint* q : WallPointsToTrace(wall, p[c.first], p[(c.first + 1) % 4], c.forward, c.click,
                                                    p[c.clicked], p[c.partner], c.start)) {
            // std::find gives the end for a point that is not on this wall, which comes out as 4
            // and matches no expected list.
            got.push_back((int)(std::find(p.begin(), p.end(), q) - p.begin()));
        }
        EXPECT_EQ(c.expected, got);
    }
    FreePlanObject(wall);
}

TEST_F(DeckToolsTest, DraggedOutFromAWallTheDeckIsOneStepAndIsKeptInTheFile) {
    PlanObject* wall = AddTestWall(Floor(0), false, {{0, 100}, {480, 100}});
    const int steps = UndoSteps();
    Trace(kDeckWallTraceTool, wall, {240, 100}, {340, 200});
    std::vector<PlanObject*> decks = OfKind(ObjectKind::Deck);
    ASSERT_EQ(1u, decks.size());
    ExpectTracedDeck(decks[0]);
    EXPECT_EQ(steps + 1, UndoSteps()) << "one step of its own, none from the drag loop";
    EXPECT_EQ("Build Deck", LastUndoCaption());
    EXPECT_EQ(kSelectObjectsTool, g_App.currentToolId);
    EXPECT_EQ(0, g_PlanView.mouseCaptured);

    ASSERT_TRUE(SaveAndReopen("Deck.QRO"));
    decks = OfKind(ObjectKind::Deck);
    ASSERT_EQ(1u, decks.size());
    ExpectTracedDeck(decks[0]);
}

TEST_F(DeckToolsTest, UndoTakesTheTracedDeckAway) {
    PlanObject* wall = AddTestWall(Floor(0), false, {{0, 100}, {480, 100}});
    // The ring keeps its designs on disk.
    CreateDirectoryA((folder_ + "\\Undo").c_str(), nullptr);
    g_App.userDataFolder = const_cast<char*>(folder_.c_str());
    // Stores the design with the wall alone before the trace, the state that the undo goes back
    // to.
    StoreUndoState("Wall");
    Trace(kDeckWallTraceTool, wall, {240, 100}, {340, 200});
    ASSERT_EQ(1u, OfKind(ObjectKind::Deck).size());
    UndoLastStep();
    // Purged while userDataFolder is still set, since the undo files lie beneath it.
    PurgeDocumentUndoFiles(&doc_);
    g_App.userDataFolder = nullptr;
    EXPECT_EQ(0u, OfKind(ObjectKind::Deck).size());
    EXPECT_EQ(1u, OfKind(ObjectKind::Wall).size());
}

TEST_F(DeckToolsTest, AClickOrAPressOffTheWallMakesNoDeck) {
    PlanObject* wall = AddTestWall(Floor(0), false, {{0, 100}, {480, 100}});
    const struct {
        int16_t tool;
        // For the Deck Wall Trace, 20 is the first distance that makes a deck: a release at y 119
        // leaves the design as it was and one at y 120 adds a deck.
        int reach;  // window pixels the release lies below the press
        // Serves twice, as the number of decks added and as the number of undo steps, so a drag
        // that makes nothing must not leave an empty step.
        size_t decks;
    } cases[] = {
        {kDeckWallTraceTool, 19, 0},
        {kDeckWallTraceTool, 20, 1},
        {kCustomDeckWallTraceTool, 20, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tool << " dragged " << c.reach);
        const size_t before = OfKind(ObjectKind::Deck).size();
        const int steps = UndoSteps();
        Trace(c.tool, wall, {100, 100}, {100, 100 + c.reach});
        EXPECT_EQ(before + c.decks, OfKind(ObjectKind::Deck).size());
        EXPECT_EQ(steps + (int)c.decks, UndoSteps());
        EXPECT_EQ(kSelectObjectsTool, g_App.currentToolId);
    }

    // Pressed on something that is not a wall: the tool's message, nothing made.
    PlanObject* line = Outline(ObjectKind::Polyline, false, {{0, 0, 300}, {400, 0, 300}});
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    const struct {
        int16_t tool;
        const char* message;
    } refusals[] = {
        {kDeckWallTraceTool, "Please click-and-drag outward on a wall segment, to create the deck."},
        {kCustomDeckWallTraceTool, "Please click-and-drag on a wall segment. Drag in the direction to create the deck."},
    };
    for (const auto& r : refusals) {
        const size_t before = OfKind(ObjectKind::Deck).size();
        // Shown() keeps the messages of the earlier round, hence the count before and one more
        // after.
        const size_t shown = boxes.Shown().size();
        Trace(r.tool, line, {200, 300}, {200, 360});
        ASSERT_EQ(shown + 1, boxes.Shown().size()) << "once, not at every phase";
        EXPECT_EQ(r.message, boxes.Shown().back().text);
        EXPECT_EQ(before, OfKind(ObjectKind::Deck).size());
    }
}

TEST_F(DeckToolsTest, DrawnDecksCarryTheirToolsSideFlags) {
    const struct {
        int16_t tool;
        uint8_t skirting, openSteps;
        // 33 is the railed deck's 32 + 1 and skirting adds 4, giving 37; without railing the same
        // two rows are 0 and 4.
        int32_t flags;
        // The inverse of openSteps, kept as a float in Age: 0 gives 1.0 and 1 gives 0.0.
        float stepsClosed;
    } cases[] = {
        {kDeckTool, 0, 0, 33, 1.0f},
        {kDeckTool, 1, 0, 37, 1.0f},
        {kDeckWithoutRailingTool, 0, 1, 0, 0.0f},
        {kDeckWithoutRailingTool, 1, 1, 4, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tool << " skirting " << (int)c.skirting);
        doc_.settings->DeckSkirting = c.skirting;
        doc_.settings->DeckOpenSteps = c.openSteps;
        g_App.currentToolId = c.tool;
        PlanObject* deck = Outline(ObjectKind::Polygon, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 80}});
        InitDeckObject(deck);
        EXPECT_EQ(ObjectKind::Deck, deck->Kind);
        EXPECT_EQ(1, deck->IntParams[0] & 1);
        EXPECT_FLOAT_EQ(c.stepsClosed, deck->Age);
        for (const PathPoint* p = deck->FirstPoint; p; p = p->Next) {
            EXPECT_EQ(c.flags, p->SegmentFlags);
            EXPECT_FLOAT_EQ(-48.0f, p->Height);
        }
    }
}

TEST_F(DeckToolsTest, ACutoutIsAsThickAsTheDeckAndFewerThanThreePointsMakeNone) {
    PlanObject* cut = FinishDeckCutout(Outline(nullptr, ObjectKind::Polygon, true, {{0, 0, 0}, {60, 0, 0}, {60, 0, 60}}),
                                       doc_.settings);
    ASSERT_NE(nullptr, cut);
    EXPECT_EQ(ObjectKind::Cutout, cut->Kind);
    EXPECT_EQ(51, cut->Subkind);
    EXPECT_EQ(64, cut->PlanBits);
    EXPECT_FLOAT_EQ(24.0f, cut->Params[2]);
    EXPECT_EQ(1301, cut->Material2);
    EXPECT_EQ(1301, cut->FirstPoint->Material);
    FreePlanObject(cut);
    EXPECT_EQ(nullptr, FinishDeckCutout(Outline(nullptr, ObjectKind::Polygon, true, {{0, 0, 0}, {60, 0, 0}}),
                                        doc_.settings));
}

TEST_F(DeckToolsTest, InsertedStepsStandCentredOnTheSelectedSidesAndAreKeptInTheFile) {
    PlanObject* wall = AddTestWall(Floor(0), false, {{0, 100}, {480, 100}});
    Trace(kDeckWallTraceTool, wall, {240, 100}, {340, 200});
    PlanObject* deck = OfKind(ObjectKind::Deck).at(0);
    SetObjectSelected(deck, kSelectObjects, 0);
    for (PathPoint* p = deck->FirstPoint; p; p = p->Next) {
        p->Selected = 1;
    }
    const DeckStepInsertion inserted = InsertDeckSteps(doc_.activeLayer);
    EXPECT_EQ(4, inserted.added);
    EXPECT_FALSE(inserted.stoppedAtCurve);

    // Run on the deck as made and as read back. The ASSERT inside needs a lambda that returns
    // void, and it ends only that call, not the test.
    auto expectSteps = [](const PlanObject* d) {
        std::vector<float> widths;
        for (const PlanObject* step = d->FirstChild; step; step = step->Next) {
            if (step->Kind != ObjectKind::DeckStep) {
                continue;
            }
            const auto* record = static_cast<const OpeningRecord*>(step->KindData);
            EXPECT_EQ(2, step->PointCount);
            ASSERT_NE(nullptr, record);
            widths.push_back(record->width);
            // Both offsets run from an end of the side to the middle of the step, so they are
            // equal when it is centred: 50 and 50 on a side of 100.
            EXPECT_NEAR(record->offset, record->offsetEnd, 0.01f) << "centred on its side";
        }
        // 60 inches are 120 display units; a side of 100 leaves 5 free.
        EXPECT_EQ((std::vector<float>{95, 120, 95, 120}), Rounded(widths));
    };
    expectSteps(deck);
    ASSERT_TRUE(SaveAndReopen("Steps.QRO"));
    ASSERT_EQ(1u, OfKind(ObjectKind::Deck).size());
    expectSteps(OfKind(ObjectKind::Deck)[0]);
}

TEST_F(DeckToolsTest, InsertingStopsAtACurvedSideAndKeepsTheStepsBefore) {
    PlanObject* deck = Outline(ObjectKind::Polygon, true, {{0, 0, 0}, {200, 0, 0}, {200, 0, 200}, {0, 0, 200}});
    g_App.currentToolId = kDeckTool;
    InitDeckObject(deck);
    PlanObject* second = Outline(ObjectKind::Polygon, true, {{300, 0, 0}, {400, 0, 0}, {400, 0, 100}});
    InitDeckObject(second);
    // Both decks are selected with all their sides, so the second would get steps if the work went
    // on after the curve.
    for (PlanObject* d : {deck, second}) {
        SetObjectSelected(d, kSelectObjects, 0);
        for (PathPoint* p = d->FirstPoint; p; p = p->Next) {
            p->Selected = 1;
        }
    }
    // The fourth point bends its sides: the third side is the first one met that bends.
    deck->FirstPoint->Next->Next->Next->ControlA[0] = 30.0f;
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    const DeckStepInsertion inserted = InsertDeckSteps(doc_.activeLayer);
    EXPECT_TRUE(inserted.stoppedAtCurve);
    // The last point carries the control value, so the side that ends there already counts as
    // curved although its first point is plain. The two sides before it have their steps by then
    // and keep them.
    EXPECT_EQ(2, inserted.added) << "the first two sides";
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ("Steps cannot be inserted into curved deck segments.", boxes.Shown()[0].text);
    EXPECT_EQ(nullptr, second->FirstChild) << "no later deck is handled";
}

TEST_F(DeckToolsTest, AnEdgeShorterThanTheMarginTakesNoStep) {
    PlanObject* deck = Outline(ObjectKind::Polygon, true, {{0, 0, 0}, {4, 0, 0}, {4, 0, 100}});
    g_App.currentToolId = kDeckTool;
    InitDeckObject(deck);
    // A step leaves 5 of its side free, and 4 - 5 is below zero, so null comes back and, as the
    // next check shows, no child is left behind.
    EXPECT_EQ(nullptr, AddDeckStep(deck, deck->FirstPoint, deck->FirstPoint->Next));
    EXPECT_EQ(nullptr, deck->FirstChild);
    // From (4, 0) to (4, 100) the side is 100 long, too short for a step of 120, so the width
    // becomes 100 - 5 = 95.
    OpeningRecord* fits = AddDeckStep(deck, deck->FirstPoint->Next, deck->FirstPoint->Next->Next);
    ASSERT_NE(nullptr, fits);
    EXPECT_FLOAT_EQ(95.0f, fits->width);
    // The returned record is the child's own KindData, not a copy, so changes made through it
    // reach the step.
    EXPECT_EQ(fits, deck->FirstChild->KindData);
}

TEST_F(DeckToolsTest, TheSelectToolSlidesAStepAlongItsSideOrResizesItFromAnEnd) {
    PlanObject* deck = Outline(ObjectKind::Polygon, true, {{100, 0, 100}, {300, 0, 100}, {300, 0, 250}, {100, 0, 250}});
    g_App.currentToolId = kDeckTool;
    InitDeckObject(deck);
    OpeningRecord* r = AddDeckStep(deck, deck->FirstPoint, deck->FirstPoint->Next);
    ASSERT_NE(nullptr, r);
    PlanObject* step = deck->FirstChild;
    auto ends = [&]() {
        return Rounded({step->FirstPoint->X, step->FirstPoint->Y, step->FirstPoint->Next->X, step->FirstPoint->Next->Y});
    };
    // The side is 200 long from x 100; a step of 120 leaves 40 at either end, 140 to 260.
    ASSERT_EQ((std::vector<float>{140, 100, 260, 100}), ends());
    auto slide = [&](POINT from, POINT to) {
        // InitDeckObject needed kDeckTool as the current tool, so the Select tool is made current
        // here before the press. The cursor readings are queued first as well, because Press runs
        // the drag that takes them.
        SetObjectSelected(step, kSelectObjects, 1);
        g_App.currentToolId = kSelectObjectsTool;
        g_PlanView.mouseCaptured = 0;
        ScriptReadings({from, to}, to);
        Press(from.x, from.y);
    };

    // Pressed on its body: the whole step moves 30 along the side.
    HitSegment(step, step->FirstPoint, step->FirstPoint->Next);
    slide({200, 100}, {230, 100});
    EXPECT_EQ((std::vector<float>{170, 100, 290, 100}), ends());
    // The middle is now (170 + 290) / 2 = 230, which is 130 from the side's start at 100 and 70
    // from its end at 300.
    EXPECT_FLOAT_EQ(130.0f, r->offset);
    EXPECT_FLOAT_EQ(70.0f, r->offsetEnd);
    EXPECT_FLOAT_EQ(120.0f, r->width);

    // Pressed on its first end: that end follows, the other stays, the width grows.
    HitPoint(step, step->FirstPoint);
    slide({170, 100}, {150, 100});
    EXPECT_EQ((std::vector<float>{150, 100, 290, 100}), ends());
    EXPECT_FLOAT_EQ(140.0f, r->width);
    // The middle moves only half as far as the dragged end: (150 + 290) / 2 = 220, 120 from the
    // side's start, while the width is 290 - 150 = 140.
    EXPECT_FLOAT_EQ(120.0f, r->offset);
}

} // namespace
