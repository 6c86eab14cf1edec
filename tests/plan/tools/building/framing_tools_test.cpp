// The framing plan's tools and the solid parts of what they place: beams hung under the floor's
// top, joist outlines in wood, columns and piers with their generated parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../../generated_parts_fixture.h"
#include "building/framing/framing_scene.h"
#include "building/generation/generated_parts.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/ids/tool_phases.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "plan/tools/building/framing_tools.h"
#include "plan/tools/building/two_point_objects.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"

namespace {

// Each part of an object: its kind, subkind, points and the span of its point heights.
struct PartShape {
    int16_t kind;
    int32_t subkind;
    int32_t points;
    float highest;   // the least scene height (the top)
    float lowest;
};

// Folds the point heights of each generated part into one span. Up is negative in the scene, so
// the smallest height is the top: heights -0.5 and 0 give highest -0.5 and lowest 0. The list is
// read in its own order, which the tests index by position, and no parts gives an empty vector.
std::vector<PartShape> Parts(const PlanObject* obj) {
    std::vector<PartShape> parts;
    for (const PlanObject* part = GeneratedPartsOf(obj); part; part = part->Next) {
        // The span starts inside out, so the first point sets both ends. A part without points
        // would keep 1e9 and -1e9 and fail a height check.
        PartShape shape = {part->Kind, part->Subkind, part->PointCount, 1e9f, -1e9f};
        for (const PathPoint* p = part->FirstPoint; p; p = p->Next) {
            shape.highest = std::min(shape.highest, p->Height);
            shape.lowest = std::max(shape.lowest, p->Height);
        }
        parts.push_back(shape);
    }
    return parts;
}

// Drives the framing tools by filling in the global tool track and modifiers by hand, as a mouse
// drag would leave them. Both are shared by the whole program, so they are saved once the base
// fixture is up and put back before it goes down, or one test's drag would leak into the next.
class FramingToolsTest : public GeneratedPartsTest {
protected:
    void SetUp() override {
        GeneratedPartsTest::SetUp();
        savedTrack_ = g_ToolTrack;
        savedModifiers_ = g_ToolModifiers;
        // Floor(0) is made active because LastObject looks for the tools' results there.
        g_App.currentDocument->activeLayer = Floor(0);
    }
    void TearDown() override {
        g_ToolTrack = savedTrack_;
        g_ToolModifiers = savedModifiers_;
        GeneratedPartsTest::TearDown();
    }

    // A beam drag from (100, 100) by `pixels` window pixels and plan units at `degrees`.
    void DragBeam(float degrees, float length, uint16_t modifiers) {
        const float r = degrees * 3.14159265f / 180.0f;
        // Plan Y grows downwards, so the sine is subtracted to make positive degrees turn upwards:
        // 50 degrees and 200 long ends near (228.6, -53.2).
        const float x = 100 + length * std::cos(r), y = 100 - length * std::sin(r);
        g_ToolModifiers = modifiers;
        // The track keeps x, height, y in that order, so the plan Y goes into the third slot.
        g_ToolTrack.startPoint[0] = 100, g_ToolTrack.startPoint[1] = 0, g_ToolTrack.startPoint[2] = 100;
        g_ToolTrack.pressWindowPoint[0] = 100, g_ToolTrack.pressWindowPoint[1] = 100;
        // Window points are whole pixels, so the end is rounded here while the tool call below
        // gets the exact plan position.
        g_ToolTrack.releaseWindowPoint[0] = (int32_t)std::lround(x);
        g_ToolTrack.releaseWindowPoint[1] = (int32_t)std::lround(y);
        FramingBeamTool(0, 0, x, 0, y, kToolRelease);
    }

    // Finds the tail of the floor's list, or null when the floor is empty. Comparing it before and
    // after a tool's use shows whether something was made, which relies on new objects being added
    // at the end.
    PlanObject* LastObject() {
        PlanObject* last = nullptr;
        for (PlanObject* obj = Floor(0)->FirstObject; obj; obj = obj->Next) {
            last = obj;
        }
        return last;
    }

    ToolTrack savedTrack_ = {};
    uint16_t savedModifiers_ = 0;
};

TEST_F(FramingToolsTest, ABeamDragTurnsInFifteenDegreeStepsHangsUnderTheFloorTopAndAShortDragMakesNothing) {
    DesignSettings* s = doc_.settings;
    s->CurrentPlanBits = 512;
    s->BeamDepth = 12.0f;
    Floor(0)->Height = 96.0f;
    // Without Shift, 50 degrees goes to the nearest multiple of 15, which is 45; with Shift it
    // stays 50. The last drag is too short, so its expected angle is not read.
    const struct {
        float degrees, length;
        uint16_t modifiers;
        bool made;
        float expectDegrees;
    } cases[] = {
        {50, 200, 0, true, 45},
        {50, 200, kShiftModifier, true, 50},
        {10, 19, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        PlanObject* before = LastObject();
        g_App.currentToolId = kFramingBeamTool;
        // Cleared for each case, so the count checked below belongs to this drag alone.
        g_ToolPress.nothingMade = 0;
        DragBeam(c.degrees, c.length, c.modifiers);
        PlanObject* beam = LastObject();
        if (!c.made) {
            // The use counts as making nothing: no undo step, and the Select tool comes back (the
            // tool panes, which hold it, are the shell's).
            EXPECT_EQ(before, beam);
            EXPECT_EQ(1, g_ToolPress.nothingMade);
            continue;
        }
        ASSERT_NE(before, beam);
        EXPECT_EQ(ObjectKind::FramingBeam, beam->Kind);
        EXPECT_EQ(2, beam->PointCount);
        EXPECT_EQ(512, beam->PlanBits);
        const PathPoint* a = beam->FirstPoint;
        const PathPoint* b = a->Next;
        // The Y difference is taken start minus end to undo the downward plan Y, matching the way
        // DragBeam lays out its angle.
        EXPECT_NEAR(c.expectDegrees, std::atan2(a->Y - b->Y, b->X - a->X) * 180.0f / 3.14159265f, 0.01f);
        // Turning the beam keeps the dragged length. Projecting the drag onto 45 degrees instead
        // would give 200 * cos(5), about 199.2, which is outside the tolerance.
        EXPECT_NEAR(200.0f, std::hypot(b->X - a->X, b->Y - a->Y), 0.5f);
        EXPECT_FLOAT_EQ(a->Height, b->Height);
        // The beam's depth comes off the floor's height: 96 - 12 puts it 84 above the layer's
        // base.
        EXPECT_FLOAT_EQ(GetLayerBaseElevation(Floor(0)) + 96.0f - 12.0f, beam->Elevation);
    }
}

TEST_F(FramingToolsTest, AColumnClickPlacesASquareAtTheWorkingElevationWithItsParts) {
    DesignSettings* s = doc_.settings;
    s->CurrentPlanBits = 512;
    s->ColumnDiameter = 6.0f;
    s->ColumnHeight = 96.0f;
    s->ColumnMaterial = FramingFlag::ColumnSteel;
    s->WorkingElevation = 30.0f;
    g_ToolTrack.startPoint[1] = 0;
    FramingColumnTool(0, 0, 200, 0, 300, kToolRelease);
    PlanObject* column = LastObject();
    ASSERT_NE(nullptr, column);
    EXPECT_EQ(ObjectKind::FramingColumn, column->Kind);
    EXPECT_EQ(512, column->PlanBits);
    EXPECT_FLOAT_EQ(30.0f, column->Elevation);
    // The diameter of 6 is the side of the square, so each corner lies 3, scaled by Display, from
    // the click along both axes.
    const float h = Display(3.0f);
    EXPECT_FLOAT_EQ(200 - h, column->FirstPoint->X);
    EXPECT_FLOAT_EQ(300 - h, column->FirstPoint->Y);
    EXPECT_FLOAT_EQ(200 + h, column->FirstPoint->Next->Next->X);

    // Steel: the shaft stops 0.25 short of each end, the plates are 0.5 thick at both ends.
    const float H = Display(96.0f);
    std::vector<PartShape> parts = Parts(column);
    // An assertion, not an expectation, because the parts are indexed below. Their order is the
    // shaft, the plate at the ground, then the plate at the top.
    ASSERT_EQ(3u, parts.size());
    for (const PartShape& p : parts) {
        EXPECT_EQ(ObjectKind::FramingSolid, p.kind);
        EXPECT_EQ(8, p.points);
    }
    // The 0.25 and 0.5 are not passed through Display, unlike the column's height. The shaft
    // therefore ends halfway into each plate.
    EXPECT_NEAR(-(H - 0.25f), parts[0].highest, 1e-3f);
    EXPECT_NEAR(-0.25f, parts[0].lowest, 1e-3f);
    EXPECT_NEAR(-0.5f, parts[1].highest, 1e-4f);
    EXPECT_NEAR(0.0f, parts[1].lowest, 1e-4f);
    EXPECT_NEAR(-H, parts[2].highest, 1e-3f);
    EXPECT_NEAR(-(H - 0.5f), parts[2].lowest, 1e-3f);

    // Wood: one post from the ground to the column's height, in place of the three.
    column->FramingFlags = (int32_t)FramingFlag::ColumnWood;
    // The new material shows in the parts only after a rebuild, and the shapes must then be read
    // again because the vector holds copies.
    RegenerateFramingColumn(column);
    parts = Parts(column);
    ASSERT_EQ(1u, parts.size());
    EXPECT_NEAR(-H, parts[0].highest, 1e-3f);
    EXPECT_NEAR(0.0f, parts[0].lowest, 1e-4f);

    // A column that has lost a corner keeps what it had.
    PlanObject* three = Outline(ObjectKind::FramingColumn, true, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    RegenerateFramingColumn(three);
    // This outline never had parts, so keeping what it had means it still has none.
    EXPECT_TRUE(Parts(three).empty());
}

TEST_F(FramingToolsTest, ADrawnJoistOutlineBecomesWoodenJoistsOneAboveItsPoints) {
    DesignSettings* s = doc_.settings;
    s->CurrentPlanBits = 512;
    PlanObject* outline = Outline(ObjectKind::Floor, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 80}, {0, 0, 80}});
    // Converts the outline in place: the same object changes from a floor to joists, and its
    // points take the material as well.
    FinishFloorJoists(outline, s);
    EXPECT_EQ(ObjectKind::FloorJoist, outline->Kind);
    EXPECT_EQ(512, outline->PlanBits);
    EXPECT_EQ(2202, outline->Material);
    EXPECT_FLOAT_EQ(GetLayerBaseElevation(Floor(0)), outline->Elevation);
    for (const PathPoint* p = outline->FirstPoint; p; p = p->Next) {
        EXPECT_EQ(2202, p->Material);
        EXPECT_EQ(2202, p->Material2);
        EXPECT_EQ(0xFFFF, p->Colour.Red);
        EXPECT_EQ(100, p->TextureScales[1][0]);
        // Minus one is one unit up, since scene heights fall as they rise above the floor.
        EXPECT_FLOAT_EQ(-1.0f, p->Height);
    }
}

TEST_F(FramingToolsTest, PiersReachFromJustAboveTheirReferenceToTheirDepthBelow) {
    DesignSettings* s = doc_.settings;
    s->FoundationPierDiameter = 12.0f;
    s->FoundationPierDepth = 36.0f;
    PlanObject* pier = MakeFoundationPier(50, 0, 50, Floor(0), s);
    ASSERT_NE(nullptr, pier);
    // Taken after the pier is made, so the difference counts only what the rebuild uses.
    const auto counters = Counters();
    RegenerateFoundationPier(pier);
    EXPECT_EQ(counters.first + 1, Counters().first) << "only the part takes a serial, not the passing circle";
    std::vector<PartShape> parts = Parts(pier);
    ASSERT_EQ(1u, parts.size());
    EXPECT_EQ(ObjectKind::FramingSolid, parts[0].kind);
    EXPECT_EQ(8, parts[0].points) << "two rings of four quarter arcs";
    // Value 6 is how far the pier rises above its reference. It is read from the pier, so the
    // check follows whatever MakeFoundationPier set.
    const float t = Display(*FramingValue(pier, 6));
    EXPECT_NEAR(-t, parts[0].highest, 1e-3f);
    // The depth is the full length of the shaft, top included. With a rise of 0.25 it would run
    // from -0.25 to 35.75 before scaling.
    EXPECT_NEAR(Display(36.0f) - t, parts[0].lowest, 1e-3f);
    RegenerateFoundationPier(pier);
    EXPECT_EQ(1u, Parts(pier).size()) << "rebuilt, not added to";

    // Under a deck only the points that ask for a post get a pier.
    PlanObject* deck = Outline(ObjectKind::Deck, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 80}, {0, 0, 80}});
    *FramingValue(deck, 4) = 12.0f;
    *FramingValue(deck, 5) = 36.0f;
    *FramingValue(deck, 6) = 0.25f;
    // Only the second corner, at (100, 0), asks for a post, so the calls for the other three must
    // add nothing.
    deck->FirstPoint->Next->SegmentFlags = kDeckPointPost;
    for (PathPoint* p = deck->FirstPoint; p; p = p->Next) {
        BuildDeckPostPier(deck, p);
    }
    parts = Parts(deck);
    ASSERT_EQ(1u, parts.size());
    // The part's subkind carries the kind of the object it was built for.
    EXPECT_EQ(ObjectKind::Deck, parts[0].subkind);
    const PlanObject* post = GeneratedPartsOf(deck);
    // Entries 4 and 1 are the part's high and low X: the corner at 100, plus and minus half the
    // diameter of 12.
    EXPECT_NEAR(100.0f + Display(6.0f), post->Extent3D[4], 1e-3f);
    EXPECT_NEAR(100.0f - Display(6.0f), post->Extent3D[1], 1e-3f);
}

} // namespace
