// Rounding and cutting outline corners: the arcs and cuts made, the drags that are shortened to
// fit, the corners refused (with and without a word to the user), the typed radius, the arc
// primitive, and the tools run through a press in the plan view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../../press_fixture.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/point_editing.h"
#include "core/edits/selection.h"
#include "core/geometry/curves.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "plan/selection/hit_testing.h"
#include "plan/tools/drafting/fillet_chamfer.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_view_state.h"
#include "support/message_box_script.h"
#include "support/test_canvas.h"

namespace {

// Most tests call the fillet and chamfer handlers directly with phase 1 for the press, 2 for a
// drag sample and 3 for the release, so no mouse loop is involved. The last test goes through a
// real press instead.
class FilletChamferTest : public PressTest {
protected:
    // A press on the corner, one drag sample and the release at (x, y); the radius of the release.
    float Fillet(PlanObject* obj, PathPoint* corner, float x, float y, uint16_t modifiers = 0, uint8_t typed = 0) {
        // One hit record serves all three phases, so they work on the same corner. Sample and
        // release use the same position, and only the release's result is handed back.
        HitRecord hit = Corner(obj, corner);
        ApplyFillet(corner->X, corner->Y, 1, &hit, modifiers, typed);
        ApplyFillet(x, y, 2, &hit, modifiers, typed);
        return ApplyFillet(x, y, 3, &hit, modifiers, typed);
    }
    // Same three phases as Fillet, but the value returned is the length of the cut between its two
    // new points, not the drag distance.
    float Chamfer(PlanObject* obj, PathPoint* corner, float x, float y) {
        HitRecord hit = Corner(obj, corner);
        ApplyChamfer(corner->X, corner->Y, 1, &hit, 0);
        ApplyChamfer(x, y, 2, &hit, 0);
        return ApplyChamfer(x, y, 3, &hit, 0);
    }
    // Makes the record a press on this point would give, starting from zero, so the handlers can
    // be tried without any hit testing.
    static HitRecord Corner(PlanObject* obj, PathPoint* corner) {
        HitRecord hit = {};
        hit.hit = 1;
        hit.onPoint = 1;
        hit.point = corner;
        hit.object = obj;
        return hit;
    }
    // Counts from zero along the list as it is now and gives null past its end. Indexes shift once
    // a corner has been worked on: after a fillet at 1, the end of the arc is at 3.
    static PathPoint* PointAt(PlanObject* obj, int index) {
        PathPoint* p = obj->FirstPoint;
        for (int i = 0; p && i < index; ++i) {
            p = p->Next;
        }
        return p;
    }
    static std::vector<float> Positions(const PlanObject* obj) {
        std::vector<float> out;
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            out.push_back(p->X);
            out.push_back(p->Y);
        }
        return out;
    }
    // The largest distance from (cx, cy), relative to r, of samples of the span from p to its next.
    static double WorstArcError(const PathPoint* p, float cx, float cy, float r) {
        double worst = 0.0;
        // The samples include both ends. As the error is relative, the limit of 1e-3 used by the
        // tests means 0.05 on a radius of 50. The span must have a next point; the closing side
        // back to the first point is not covered.
        for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            float x, h, y;
            EvaluateCurvePoint(p, p->Next, t, &x, &h, &y);
            worst = std::max(worst, std::fabs(std::hypot(x - cx, y - cy) - r) / (double)r);
        }
        return worst;
    }
    void TearDown() override {
        // Tests switch these two globals, and a failed ASSERT leaves a test early, so they are put
        // back here rather than at the end of each test.
        g_FilletFeedbackOn = 1;
        g_ToolPress.invertedFillet = 0;
        PressTest::TearDown();
    }
};

TEST_F(FilletChamferTest, AFilletTurnsTheCornerIntoTwoCircularSpans) {
    // Only the drag's distance from the corner counts, not its direction. A plain fillet puts its
    // centre that far along the bisector: in the 60 degree row the distance is 100, so the radius
    // is 100 * sin 30 = 50 and the tangents are 100 * cos 30 = 86.6 out. An inverted one uses the
    // distance as its radius: 60 and 80 give 100.
    const struct {
        const char* name;
        std::vector<Point3> outline;
        int corner;
        float dragX, dragY;
        uint16_t modifiers;
        uint8_t invertedTool;
        float radius;
        float cx, cy;            // the arc's centre
        float vX, vY, eX, eY;    // where V and the point on the next side end
    } cases[] = {
        // A right angle: the centre 50 in from both sides.
        {"square", {{0, 0, 0}, {300, 0, 0}, {300, 0, 300}, {0, 0, 300}}, 1, 250, 50, 0, 0, 50.0f, 250, 50, 250, 0,
         300, 50},
        // Shift makes it inverted: the arc is centred on the corner itself.
        {"inverted by Shift", {{0, 0, 0}, {300, 0, 0}, {300, 0, 300}, {0, 0, 300}}, 1, 240, 80, 4, 0, 100.0f, 300, 0,
         200, 0, 300, 100},
        {"inverted tool", {{0, 0, 0}, {300, 0, 0}, {300, 0, 300}, {0, 0, 300}}, 1, 240, 80, 0, 1, 100.0f, 300, 0, 200,
         0, 300, 100},
        // A 60 degree corner: the centre 100 along the bisector, radius 50, tangents 86.6 out.
        {"sixty degrees", {{0, 0, 0}, {200, 0, 0}, {100, 0, 173.20508f}}, 1, 200, 100, 0, 0, 50.0f, 113.39746f, 50.0f,
         113.39746f, 0.0f, 156.69873f, 75.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlanObject* floor = Outline(ObjectKind::Floor, true, {});
        // The middle value of a Point3 is the height; the plan's Y is the third.
        for (const Point3& p : c.outline) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, p[0], p[1], p[2], nullptr, nullptr, floor), floor);
        }
        // Set for this one drag and cleared right after it, so the rows that follow start from a
        // plain fillet.
        g_ToolPress.invertedFillet = c.invertedTool;
        PathPoint* v = PointAt(floor, c.corner);
        EXPECT_NEAR(c.radius, Fillet(floor, v, c.dragX, c.dragY, c.modifiers), 0.01f);
        g_ToolPress.invertedFillet = 0;
        EXPECT_EQ(1, g_ToolPress.filletApplied);
        // The corner became V, m and e; the helper points are gone and nothing is selected.
        ASSERT_EQ((int32_t)c.outline.size() + 2, floor->PointCount);
        for (const PathPoint* p = floor->FirstPoint; p; p = p->Next) {
            EXPECT_EQ(1, p->SegmentKind);
            EXPECT_FALSE(p->Selected);
        }
        // The corner's own point is kept and moved to the start of the arc, so v is still valid
        // here; m and e are the two points inserted after it.
        PathPoint* m = v->Next;
        PathPoint* e = m->Next;
        EXPECT_NEAR(c.vX, v->X, 0.01f);
        EXPECT_NEAR(c.vY, v->Y, 0.01f);
        EXPECT_NEAR(c.eX, e->X, 0.01f);
        EXPECT_NEAR(c.eY, e->Y, 0.01f);
        // This only asks that m lies on the circle, not where along the arc it is.
        EXPECT_NEAR(c.radius, std::hypot(m->X - c.cx, m->Y - c.cy), 0.01f);
        // Both spans follow the circle; the side after the corner is straight again.
        EXPECT_LT(WorstArcError(v, c.cx, c.cy, c.radius), 1e-3);
        EXPECT_LT(WorstArcError(m, c.cx, c.cy, c.radius), 1e-3);
        // On a closed outline the side after the last point runs back to the first, so a null Next
        // wraps round.
        EXPECT_TRUE(IsStraightSpan(e, e->Next ? e->Next : floor->FirstPoint));
        // No target and no preview may outlast the release, or the finished drag would still count
        // as running.
        EXPECT_EQ(0u, g_App.filletTargetSerial);
        EXPECT_EQ(nullptr, g_App.filletPreviewObject);
    }
}

TEST_F(FilletChamferTest, ADragTooLongIsShortenedUntilTheCutFitsBothSides) {
    // The side after the corner is 50 long: a fillet keeps 2 of it, a chamfer 0.01.
    PlanObject* floor = Outline(ObjectKind::Floor, true, {{0, 0, 0}, {300, 0, 0}, {300, 0, 50}, {0, 0, 50}});
    // From a centre 1000 away the steps of 1 end at 67 (67 cos 45 + 2 < 50 <= 68 cos 45 + 2).
    const float drag = 300.0f - 1000.0f / std::sqrt(2.0f);
    EXPECT_NEAR(67.0f * std::sin(0.7853982f), Fillet(floor, PointAt(floor, 1), drag, 1000.0f / std::sqrt(2.0f)),
                0.01f);
    // The fillet replaced point 1 by three points, so index 3 is now the arc's end on the short
    // side.
    PathPoint* e = PointAt(floor, 3);
    // With radius steps of 1 the tangent point moves by cos 45 = 0.707 at a time. Ending at 67
    // puts it at 47.38 and leaves 2.62, more than the 2 required and less than 2.707, so one step
    // fewer would not have fitted.
    EXPECT_GT(50.0f - e->Y, 2.0f);
    EXPECT_LT(50.0f - e->Y, 2.0f + std::sqrt(0.5f)) << "shortened by more than one step";

    PlanObject* slab = Outline(ObjectKind::Floor, true, {{0, 0, 0}, {300, 0, 0}, {300, 0, 50}, {0, 0, 50}});
    // The drag is 400 long against a side of 50, so both ends of the cut are pulled in to 49.99.
    // The length returned is that times the square root of 2, about 70.7.
    const float cut = Chamfer(slab, PointAt(slab, 1), 300.0f, 400.0f);
    ASSERT_EQ(5, slab->PointCount);
    const PathPoint* a = PointAt(slab, 1);
    const PathPoint* b = PointAt(slab, 2);
    EXPECT_NEAR(300.0f - 49.99f, a->X, 0.02f);
    EXPECT_NEAR(0.0f, a->Y, 1e-4f);
    EXPECT_FLOAT_EQ(300.0f, b->X);
    EXPECT_NEAR(49.99f, b->Y, 0.02f);
    EXPECT_NEAR(std::hypot(b->X - a->X, b->Y - a->Y), cut, 0.01f);
    EXPECT_TRUE(IsStraightSpan(a, b));
}

TEST_F(FilletChamferTest, AChamferCutsTheCornerAtTheDragDistanceOnBothSides) {
    PlanObject* fence = Outline(ObjectKind::Fence, false, {{0, 0, 0}, {200, 0, 0}, {200, 0, 200}});
    // An open outline will do as long as the corner has a side on each side of it. The drag of 30
    // and 40 is 50 long, so the cut runs from (150, 0) to (200, 50), whatever direction the drag
    // took.
    const float cut = Chamfer(fence, PointAt(fence, 1), 170.0f, 40.0f);   // 50 from the corner
    EXPECT_EQ(1, g_ToolPress.filletApplied);
    // Four points give the eight values the loop below indexes, so the count must be right before
    // it runs.
    ASSERT_EQ(4, fence->PointCount);
    const std::vector<float> expected = {0, 0, 150, 0, 200, 50, 200, 200};
    const std::vector<float> got = Positions(fence);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(expected[i], got[i], 1e-3f) << i;
    }
    EXPECT_NEAR(50.0f * std::sqrt(2.0f), cut, 1e-3f);
}

TEST_F(FilletChamferTest, CornersThatCannotBeWorkedOnAreRefusedAtThePress) {
    static const char kType[] = "You cannot apply Fillets to this type of object.";
    static const char kChamferType[] = "Chamfers cannot be applied to this object type.";
    static const char kPointLevel[] =
        "Set object to Point-Level Editing before using this tool, then click and drag a selected point.";
    // How a row's object is prepared so that it meets one particular refusal. Plain changes
    // nothing and leaves the answer to the object's kind.
    enum Setup { Plain, DetailNoPointEdit, DetailWrongShape, DetailInMesh, Curved, DeckWithSteps, ShortSide,
                 Straight, OpenEnd };
    // The two tools differ on purpose in several rows. A fillet has to leave 2 of a side, so a
    // side of 2 has no room for it, while a chamfer needs only 0.01. A straight corner can be cut
    // but has no arc, and the end of an open line lacks a second side for either tool.
    const struct {
        const char* name;
        int16_t kind;
        Setup setup;
        const char* filletMessage;   // null: refused silently; "" accepted
        const char* chamferMessage;
    } cases[] = {
        {"fence", ObjectKind::Fence, Plain, kType, ""},
        {"wall", ObjectKind::Wall, Plain, kType, kChamferType},
        {"topography not edited by point", ObjectKind::Topography, Plain, kPointLevel, ""},
        {"detail shape not edited by point", ObjectKind::DetailObject, DetailNoPointEdit, kPointLevel, kPointLevel},
        {"detail text frame", ObjectKind::DetailObject, DetailWrongShape, kType, kChamferType},
        {"piece of an imported mesh", ObjectKind::DetailObject, DetailInMesh, kType, kChamferType},
        {"curved side", ObjectKind::Floor, Curved, "You cannot apply Fillets to curved segments.",
         "Chamfers cannot be applied to curved segments."},
        {"deck side with steps", ObjectKind::Deck, DeckWithSteps,
         "You cannot apply Fillets to deck segments that contain steps.",
         "Chamfers cannot be applied to deck segments containing steps."},
        {"side of 2 units", ObjectKind::Floor, ShortSide, nullptr, ""},
        {"straight corner", ObjectKind::Floor, Straight, nullptr, ""},
        {"end of an open line", ObjectKind::PropertyLine, OpenEnd, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        // Each tool gets a freshly built object, as an accepted fillet would already have changed
        // the outline the chamfer is meant to start from.
        for (bool fillet : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (fillet ? " fillet" : " chamfer"));
            const bool closed = c.setup != OpenEnd;
            PlanObject* obj = nullptr;
            // The outline itself is ordinary; it is refused because the group that holds it is an
            // imported mesh.
            if (c.setup == DetailInMesh) {
                PlanObject* mesh = Outline(ObjectKind::Group, false, {});
                mesh->Subkind = kSubkindImportedMesh;
                obj = Member(mesh, c.kind, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}});
            } else if (c.setup == ShortSide) {
                obj = Outline(c.kind, closed, {{0, 0, 0}, {100, 0, 0}, {100, 0, 2}, {0, 0, 2}});
            } else if (c.setup == Straight) {
                obj = Outline(c.kind, closed, {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {100, 0, 100}});
            } else {
                obj = Outline(c.kind, closed, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}});
            }
            obj->Subkind = c.setup == DetailWrongShape ? 8 : (c.kind == ObjectKind::DetailObject ? 1 : 0);
            // Every other detail shape gets the point-edit flag. Otherwise the rows for a wrong
            // shape and for a mesh piece would stop at the point-level message and never reach the
            // refusal they are about.
            if (c.kind == ObjectKind::DetailObject && c.setup != DetailNoPointEdit) {
                SetPointEditFlag(obj, 1);
            }
            PathPoint* corner = c.setup == OpenEnd ? LastPathPoint(obj) : PointAt(obj, 1);
            // One control value on the next point is enough to make the side after the corner a
            // curve.
            if (c.setup == Curved) {
                corner->Next->ControlA[0] = 10.0f;
            }
            // The step belongs to the deck, and its record names the side it sits on by that
            // side's two end points. Here that is the side starting at the corner being worked on.
            if (c.setup == DeckWithSteps) {
                PlanObject* step = Member(obj, ObjectKind::DeckStep, false, {{100, 0, 20}, {100, 0, 60}});
                OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
                record->segmentStart = corner;
                record->segmentEnd = corner->Next;
                step->KindData = record;
            }
            const std::vector<float> before = Positions(obj);
            const int32_t count = obj->PointCount;
            // Created anew on every pass, so the list of boxes shown begins empty and the counts
            // below belong to this one drag.
            MessageBoxScript boxes;
            boxes.AnswerAllWith(IDOK);
            const float made = fillet ? Fillet(obj, corner, corner->X - 20.0f, corner->Y + 20.0f)
                                      : Chamfer(obj, corner, corner->X - 20.0f, corner->Y);
            const char* message = fillet ? c.filletMessage : c.chamferMessage;
            // Only the empty string means accepted; a null pointer fails this test too and falls
            // through to the checks for a refusal. On the side of 2 the chamfer counts as made
            // although its drag of 20 had to be shortened.
            if (message && *message == '\0') {
                EXPECT_GT(made, 0.0f);
                EXPECT_TRUE(boxes.Shown().empty());
                continue;
            }
            EXPECT_EQ(0.0f, made);
            EXPECT_EQ(count, obj->PointCount);
            // Compared exactly: a refusal must not move a point, not even by a rounding error.
            EXPECT_EQ(before, Positions(obj));
            if (message) {
                ASSERT_EQ(1u, boxes.Shown().size()) << "told once, at the press";
                EXPECT_EQ(message, boxes.Shown()[0].text);
                EXPECT_TRUE(boxes.Shown()[0].type & MB_TASKMODAL);
                EXPECT_EQ(0, g_ToolPress.filletApplied);
            } else {
                EXPECT_TRUE(boxes.Shown().empty());
            }
            EXPECT_EQ(nullptr, g_App.filletPreviewObject);
        }
    }
}

TEST_F(FilletChamferTest, AReleaseBackAtTheCornerLeavesTheOutlineAsItWas) {
    PlanObject* floor = Outline(ObjectKind::Floor, true, {{0, 0, 0}, {300, 0, 0}, {300, 0, 300}, {0, 0, 300}});
    const std::vector<float> before = Positions(floor);
    PathPoint* v = PointAt(floor, 1);
    HitRecord hit = Corner(floor, v);
    ApplyFillet(300, 0, 1, &hit, 0, 0);
    EXPECT_NE(nullptr, g_App.filletPreviewObject) << "the plan shows the outline as it was while dragging";
    // The sample already yields a fillet. The release at distance 0 then has to undo it, giving
    // radius 0 and the same coordinates as before, bit for bit.
    EXPECT_GT(ApplyFillet(250, 50, 2, &hit, 0, 0), 0.0f);
    EXPECT_EQ(0.0f, ApplyFillet(300, 0, 3, &hit, 0, 0));
    EXPECT_EQ(before, Positions(floor));
    EXPECT_EQ(nullptr, g_App.filletPreviewObject);

    PlanObject* slab = Outline(ObjectKind::Floor, true, {{0, 0, 0}, {300, 0, 0}, {300, 0, 300}, {0, 0, 300}});
    EXPECT_EQ(0.0f, Chamfer(slab, PointAt(slab, 1), 300, 0));

    // The previews of a drag, for a person to look at: an arc with its radius, a cut with its
    // two dimensions.
    PlanObject* shown = Outline(ObjectKind::Floor, true, {{60, 0, 100}, {340, 0, 100}, {340, 0, 320}, {60, 0, 320}});
    // The handlers draw their previews into these buffers, so they must exist before the first
    // sample with feedback.
    CreatePlanBackBuffer();
    CreatePresentationBuffer();
    HitRecord cut = Corner(shown, PointAt(shown, 1));
    RestoreFeedbackBuffer();
    // The drag loop gives the handlers its red feedback pen.
    HPEN red = CreatePen(PS_SOLID, 0, RGB(255, 0, 0));
    // The pen that was selected before is kept and put back ahead of DeleteObject, since a GDI pen
    // must not be deleted while a device context still holds it.
    HGDIOBJ kept = SelectObject(g_PlanView.presentationDC, red);
    EXPECT_GT(ApplyChamfer(340, 180, 2, &cut, 0), 0.0f);
    SaveFeedbackPicture("chamfer_preview");
    SelectObject(g_PlanView.presentationDC, kept);
    DeleteObject(red);
    HitRecord round = Corner(shown, PointAt(shown, 1));
    ApplyFillet(340, 100, 1, &round, 0, 0);
    RestoreFeedbackBuffer();
    EXPECT_GT(ApplyFillet(250, 190, 2, &round, 0, 0), 0.0f);
    SaveFeedbackPicture("fillet_preview");
    // Releasing at the corner ends this drag with distance 0, so no fillet is left open when the
    // test finishes.
    ApplyFillet(340, 100, 3, &round, 0, 0);
    // The positions were taken from the first outline, but the slab was built with the same
    // coordinates, so they also show that its chamfer of length 0 changed nothing.
    EXPECT_EQ(before, Positions(slab));
}

TEST_F(FilletChamferTest, ATypedRadiusIsTakenAsItIsAndAnUnreachableOneEndsAtOnce) {
    g_FilletFeedbackOn = 0;
    PlanObject* floor = Outline(ObjectKind::Floor, true, {{0, 0, 0}, {300, 0, 0}, {300, 0, 300}, {0, 0, 300}});
    // The point's distance from the corner is the radius: 40.
    EXPECT_NEAR(40.0f, Fillet(floor, PointAt(floor, 1), 300, 40, 0, 1), 1e-3f);
    EXPECT_NEAR(260.0f, PointAt(floor, 1)->X, 1e-3f);

    // Too large for the sides: stepped down by whole units to the largest that fits (297 - 1 on a
    // right angle leaves 2 of a 300 side).
    PlanObject* other = Outline(ObjectKind::Floor, true, {{0, 0, 0}, {300, 0, 0}, {300, 0, 300}, {0, 0, 300}});
    // A radius of 297 leaves 3 of the side. The next one up, 298, would leave exactly 2, which is
    // not enough.
    EXPECT_NEAR(297.0f, Fillet(other, PointAt(other, 1), 300, 400, 0, 1), 1e-3f);

    // A nearly straight corner needs a centre far beyond the design for any radius: no fillet,
    // found without stepping down from the huge radius one unit at a time.
    PlanObject* flat = Outline(ObjectKind::Floor, true, {{0, 0, 0}, {10000, 0, 0}, {20000, 0, 1}, {10000, 0, 5000}});
    const std::vector<float> before = Positions(flat);
    // The sides turn by only 0.0001 radians here, so a radius of 1e9 needs tangents of about 50000
    // on sides of 10000. The first radius to fit would be near 2e8, some 800 million single steps
    // down.
    EXPECT_EQ(0.0f, Fillet(flat, PointAt(flat, 1), 10000, 1.0e9f, 0, 1));
    EXPECT_EQ(before, Positions(flat));
}

TEST_F(FilletChamferTest, TheCornerToolsTakeOutlinesTheyCanWorkOn) {
    // This check is wider than the one at the press: a topography outline passes without the
    // point-edit flag, though a fillet then refuses it, and a fence passes although only the
    // chamfer works on it. Detail shapes need both the flag and a suitable subkind.
    const struct {
        int16_t kind;
        int32_t subkind;
        int32_t pointEdit;
        bool accepted;
    } cases[] = {
        {ObjectKind::Floor, 0, 0, true},          {ObjectKind::Fence, 0, 0, true},
        {ObjectKind::Deck, 0, 0, true},           {ObjectKind::Topography, 0, 0, true},
        {ObjectKind::AnimationPath, 0, 0, true},  {ObjectKind::Wall, 0, 0, false},
        {ObjectKind::Polygon, 0, 0, false},       {ObjectKind::DetailObject, 1, 1, true},
        {ObjectKind::DetailObject, 195, 1, true}, {ObjectKind::DetailObject, 1, 0, false},
        {ObjectKind::DetailObject, 6, 1, false},
    };
    for (const auto& c : cases) {
        PlanObject* obj = Outline(c.kind, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}});
        obj->Subkind = c.subkind;
        SetPointEditFlag(obj, c.pointEdit);
        EXPECT_EQ(c.accepted, IsCornerToolObject(obj)) << c.kind << " " << c.subkind;
    }
    EXPECT_FALSE(IsCornerToolObject(nullptr));
    // Two points have no corner with a side on either hand, even when the outline is closed.
    EXPECT_FALSE(IsCornerToolObject(Outline(ObjectKind::Floor, true, {{0, 0, 0}, {100, 0, 0}})));
    PlanObject* group = Outline(ObjectKind::Group, false, {});
    // The same kind of floor would be accepted on its own; being a member of a group is what rules
    // it out.
    EXPECT_FALSE(IsCornerToolObject(Member(group, ObjectKind::Floor, true, {{0, 0, 0}, {9, 0, 0}, {9, 0, 9}})));
}

TEST_F(FilletChamferTest, ThePlanArcRunsTheShortWayBetweenItsEnds) {
    // A circle of radius 40 about (50, 50); the arc starts up (compass 0).
    const int16_t rect[4] = {10, 10, 90, 90};
    // Angles are in degrees from the top, and a positive sweep runs clockwise. The diagonal test
    // pixels lie 40 * cos 45 = 28 from the centre, hence 78 and 22.
    const struct {
        int16_t start, sweep;
        POINT inside, outside;   // a pixel on the arc, and one on the circle it must leave alone
    } cases[] = {
        {0, 90, {78, 22}, {22, 22}},      // clockwise to the right: the upper right quarter
        {0, -90, {22, 22}, {78, 22}},     // counter-clockwise: the upper left quarter
        {90, 180, {50, 90}, {50, 10}},    // from the right, half a turn clockwise through the bottom
    };
    for (const auto& c : cases) {
        // A new canvas for each row, so that an earlier arc cannot be found at a pixel this one
        // must leave alone.
        TestCanvas canvas(100, 100);
        DrawPlanArc(canvas.dc(), rect, c.start, c.sweep);
        // Looks for pure black in a 5 by 5 block, because the rounding of the curve may put the
        // line a pixel or two beside the computed point.
        auto drawnNear = [&](POINT p) {
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    if (canvas.At(p.x + dx, p.y + dy) == RGB(0, 0, 0)) {
                        return true;
                    }
                }
            }
            return false;
        };
        EXPECT_TRUE(drawnNear(c.inside)) << c.start << " " << c.sweep;
        EXPECT_FALSE(drawnNear(c.outside)) << c.start << " " << c.sweep;
    }
    // Both ends on one pixel: nothing.
    TestCanvas canvas(100, 100);
    // GDI's Arc draws the whole ellipse when its ends coincide. The pixel looked at is the top of
    // the circle, where both ends fall, and it must still be white.
    DrawPlanArc(canvas.dc(), rect, 0, 0);
    EXPECT_EQ(RGB(255, 255, 255), canvas.At(50, 10));
}

TEST_F(FilletChamferTest, TheToolsRoundAndCutByMouseAsOneUndoStepEach) {
    const struct {
        int16_t tool;
        const char* caption;
        int32_t points;
    } cases[] = {
        {kFilletTool, "Fillet Tool", 6},
        {kInvertedFilletTool, "Inverted Fillet Tool", 6},
        {kChamferTool, "Chamfer Tool", 5},
    };
    for (const auto& c : cases) {
        // Each row adds its own floor at the same place, and HitPoint directs the press to this
        // one. Four points become six with a fillet and five with a chamfer.
        PlanObject* floor = Outline(ObjectKind::Floor, true, {{20, 0, 20}, {220, 0, 20}, {220, 0, 220}, {20, 0, 220}});
        PathPoint* corner = PointAt(floor, 1);
        g_App.currentToolId = c.tool;
        // The tools drag a selected point; a press on another point only selects it.
        SetPointSelected(corner, kSelectObjects, 0);
        HitPoint(floor, corner);
        ScriptReadings({{200, 30}, {190, 50}}, {190, 50});
        // Taken right before the press, so the difference of one covers the whole drag, samples
        // included.
        const int steps = UndoSteps();
        Press(220, 20);
        EXPECT_EQ(c.points, floor->PointCount) << c.tool;
        EXPECT_EQ(c.caption, LastUndoCaption()) << c.tool;
        EXPECT_EQ(steps + 1, UndoSteps()) << c.tool;
        EXPECT_FALSE(g_PlanView.mouseCaptured) << c.tool;
        // Must read 0 after the inverted tool too, or the next plain fillet would come out
        // inverted.
        EXPECT_EQ(0, g_ToolPress.invertedFillet) << c.tool;
    }
}

} // namespace
