// Steps on deck edges: where a new step stands on its edge and what its record holds, and the
// steps that designs of version 10350 kept as flags of the deck's edges.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/geometry/object_bounds.h"
#include "core/geometry/point_rows.h"
#include "core/needs/needs_roofs.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "design_fixture.h"
#include "io/design_files.h"

namespace {

// Checks deck steps by the two ways they come about: AddDeckStep placing one on an edge with the
// sizes in the settings, and the loading of an old file whose edge flags ask for them. Both tests
// build their deck with AddDeck and read the steps back as the deck's children. Loading replaces
// the design, so pointers taken before it are of no use afterwards; the deck is then found again
// as the last object of the first floor, and its points by their position.
PlanObject* LastObjectOf(const Layer* layer) {
    PlanObject* last = layer ? layer->FirstObject : nullptr;
    while (last && last->Next) {
        last = last->Next;
    }
    return last;
}

// Positions count from 0, and one past the last point gives null. The object itself must not be
// null.
PathPoint* PointNumber(const PlanObject* obj, int index) {
    PathPoint* p = obj->FirstPoint;
    while (p && index-- > 0) {
        p = p->Next;
    }
    return p;
}

class DeckStepsTest : public DesignFileTest {
protected:
    // A closed deck on the first floor through the given corners (x, y).
    PlanObject* AddDeck(const float (*corners)[2], int count) {
        PlanObject* deck = CreatePlanObject(ObjectKind::Deck, 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                                            nullptr, nullptr, nullptr, nullptr, first_, nullptr);
        for (int i = 0; i < count; i++) {
            // The plan's y goes in as the third coordinate and the height as the second. At -24
            // the deck lies off the zero height that its steps are expected to have.
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, corners[i][0], -24.0f, corners[i][1], nullptr,
                                            nullptr, deck),
                            deck);
        }
        AddObjectToLayer(deck, first_);
        // These calls work from the finished outline, so they come after the last point is
        // appended.
        UpdateTextureProjection(deck);
        AssignRowLengths(deck);
        UpdateObjectBoundsAll(deck);
        return deck;
    }

    // Children are taken in list order without a look at their kind, so a newly added step is
    // expected at the back.
    static std::vector<PlanObject*> Steps(const PlanObject* deck) {
        std::vector<PlanObject*> steps;
        for (PlanObject* child = deck->FirstChild; child; child = child->Next) {
            steps.push_back(child);
        }
        return steps;
    }
};

TEST_F(DeckStepsTest, AStepIsCentredOnItsEdgeAndLeavesFiveUnitsOfAShortEdge) {
    DesignSettings* s = doc_.settings;
    s->DeckStepWidth = 60.0f;
    s->DeckStepHeight = 24.0f;
    s->DeckStepLeftHandrail = 1;
    s->DeckStepRightHandrail = 0;
    // The step's width in plan coordinates. The edges below are multiples of it, so the cases do
    // not depend on the design's scale.
    const float w = PlanUnitsToDisplay(60.0f, s, false);
    const struct {
        float end[2];   // the edge runs from (10, 20) to here
        float width;    // expected width of the step
    } kCases[] = {
        {{10 + 4 * w, 20}, w},
        {{10, 20 - 3 * w}, w},                              // upward edge: the step follows it
        {{10 + 3 * w, 20 + 4 * w}, w},                      // a diagonal edge of length 5w
        {{10 + w + 3, 20}, w - 2},                          // shorter than the step plus 5
    };
    for (const auto& c : kCases) {
        const float corners[3][2] = {{10, 20}, {c.end[0], c.end[1]}, {c.end[0], 20 + 10 * w}};
        PlanObject* deck = AddDeck(corners, 3);
        PathPoint* start = deck->FirstPoint;
        PathPoint* end = start->Next;
        const float length = std::hypot(end->X - start->X, end->Y - start->Y);
        // Two steps go on the same edge so that the second shows where a new one lands in the
        // list: behind the first, without replacing it.
        OpeningRecord* first = AddDeckStep(deck, start, end);
        OpeningRecord* record = AddDeckStep(deck, start, end);
        ASSERT_TRUE(first && record) << c.end[0];
        std::vector<PlanObject*> steps = Steps(deck);
        ASSERT_EQ(2u, steps.size());
        PlanObject* step = steps.back();
        EXPECT_EQ(record, step->KindData) << "the new step is the deck's last member";
        EXPECT_EQ(ObjectKind::DeckStep, step->Kind);
        EXPECT_EQ(0, step->Closed);
        EXPECT_EQ(deck, step->Parent);
        EXPECT_EQ(first_, step->Layer);
        EXPECT_EQ(2, step->PointCount);
        EXPECT_TRUE(IsNoColor(step->FillColour));
        EXPECT_EQ(45232, step->LineColour.Red);

        EXPECT_NEAR(c.width, record->width, 1e-3f) << c.end[0];
        // The offset is that of the step's middle, not of its near end, so for a centred step the
        // distances from both ends of the edge are equal.
        EXPECT_NEAR(length / 2, record->offset, 1e-3f) << c.end[0];
        EXPECT_NEAR(length / 2, record->offsetEnd, 1e-3f) << c.end[0];
        EXPECT_EQ(PlanUnitsToDisplay(24.0f, s, false), record->height);
        EXPECT_EQ(ObjectKind::DeckStep, record->ownerKind);
        EXPECT_EQ(start, record->segmentStart);
        EXPECT_EQ(end, record->segmentEnd);
        // Left and right handrails are set differently above, so a swap of the two options would
        // show.
        EXPECT_EQ(1, record->optionB);
        EXPECT_EQ(0, record->optionC);
        EXPECT_EQ(100, record->sideBTextureHeight);
        EXPECT_TRUE(IsNoColor(record->sideAColour));

        // Both ends lie on the edge, the step's width apart, centred.
        const float ux = (end->X - start->X) / length, uy = (end->Y - start->Y) / length;
        // On the short edge, w + 3 long with a step of w - 2, these are 2.5 and w + 0.5: the five
        // units left over are shared equally between the two ends.
        const float along[2] = {length / 2 - c.width / 2, length / 2 + c.width / 2};
        int i = 0;
        for (PathPoint* p = step->FirstPoint; p; p = p->Next, i++) {
            EXPECT_NEAR(start->X + ux * along[i], p->X, 1e-2f) << c.end[0] << " point " << i;
            EXPECT_NEAR(start->Y + uy * along[i], p->Y, 1e-2f) << c.end[0] << " point " << i;
            EXPECT_EQ(0.0f, p->Height);
        }
        EXPECT_EQ("", CheckLayerLinks(first_));
        FreePlanObject(deck);
    }
    EXPECT_EQ(nullptr, AddDeckStep(nullptr, nullptr, nullptr));
}

TEST_F(DeckStepsTest, Version10350DecksOpenWithTheStepsTheirEdgesAskFor) {
    BuildSmallDesign();
    const float corners[4][2] = {{0, 0}, {400, 0}, {400, 300}, {0, 300}};
    PlanObject* deck = AddDeck(corners, 4);
    // Steps on the first and the last edge (the closing one), each with its own sizes.
    PathPoint* p0 = deck->FirstPoint;
    PathPoint* p3 = LastPathPoint(deck);
    // Flag 2 asks for the step, 8 for its left handrail and 16 for its right one; parameters 1 and
    // 2 are its width and height. This edge should therefore give a step 48 wide and 20 high with
    // a left handrail only.
    p0->SegmentFlags = 2 | 8;
    p0->SegmentParams[1] = 48.0f;
    p0->SegmentParams[2] = 20.0f;
    p3->SegmentFlags = 2 | 16 | 1;
    p3->SegmentParams[1] = 30.0f;
    p3->SegmentParams[2] = 12.0f;
    p0->Next->SegmentFlags = 8 | 16;  // options without the step flag: no step
    // No expected step has this width, so one wrongly made from this edge could not pass for
    // another.
    p0->Next->SegmentParams[1] = 99.0f;

    std::string old = WriteDesignFile("deck10350.QRO", DesignBytes(10350));
    // The same deck under the next version number: its flags must be left alone, which shows that
    // the file's version decides on the conversion. Both files are written before the design is
    // freed.
    std::string newer = WriteDesignFile("deck10351.QRO", DesignBytes(10351));
    FreeDesignContent();

    ASSERT_TRUE(LoadDesignFile(newer.c_str()));
    PlanObject* read = LastObjectOf(FindLayerByName(kFirstFloorName));
    ASSERT_EQ(ObjectKind::Deck, read->Kind);
    EXPECT_EQ(nullptr, read->FirstChild);
    FreeDesignContent();

    ASSERT_TRUE(LoadDesignFile(old.c_str()));
    // Saved and opened again, the steps are members of the deck like any drawn today.
    const std::string saved = PathOf("saved.QRO");
    ASSERT_TRUE(SaveDesignFile(saved.c_str()));
    FreeDesignContent();
    ASSERT_TRUE(LoadDesignFile(saved.c_str()));
    read = LastObjectOf(FindLayerByName(kFirstFloorName));
    ASSERT_EQ(ObjectKind::Deck, read->Kind);
    std::vector<PlanObject*> steps = Steps(read);
    // Still two after the second opening: the steps now come from the file as members, and the old
    // flags must not add them once more.
    ASSERT_EQ(2u, steps.size());
    const DesignSettings* s = doc_.settings;
    // Edges are given by the positions of their end points; 3 to 0 is the closing edge, from the
    // last point back to the first.
    const struct {
        int from, to;
        float width, height;
        int16_t left, right;
    } kExpected[] = {{0, 1, 48.0f, 20.0f, 1, 0}, {3, 0, 30.0f, 12.0f, 0, 1}};
    for (int i = 0; i < 2; i++) {
        const OpeningRecord* record = OpeningRecordOf(steps[i]);
        ASSERT_NE(nullptr, record) << i;
        EXPECT_EQ(PlanUnitsToDisplay(kExpected[i].width, s, false), record->width) << i;
        EXPECT_EQ(PlanUnitsToDisplay(kExpected[i].height, s, false), record->height) << i;
        EXPECT_EQ(kExpected[i].left, record->optionB) << i;
        EXPECT_EQ(kExpected[i].right, record->optionC) << i;
        // Compared as pointers: the record must refer to the opened deck's own points, not merely
        // to equal coordinates.
        EXPECT_EQ(PointNumber(read, kExpected[i].from), record->segmentStart) << i;
        EXPECT_EQ(PointNumber(read, kExpected[i].to), record->segmentEnd) << i;
    }
    EXPECT_EQ("", CheckLayerLinks(FindLayerByName(kFirstFloorName)));
}

} // namespace
