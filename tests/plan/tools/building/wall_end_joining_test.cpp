// A wall end dropped by the Select tool: the choice between joining, closing, staying as dropped
// and extending, and whole drags through the plan view's press routing, with the undo step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../press_fixture.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/ids/snap_modes.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "io/undo_ring.h"
#include "plan/tools/building/wall_end_joining.h"
#include "support/test_files.h"

namespace {

class WallEndJoiningTest : public PressTest {
public:
    void SetUp() override {
        PressTest::SetUp();
        g_App.snapMode = kNoSnap;
    }

    PlanObject* Wall(bool closed, std::initializer_list<Point3> points) {
        PlanObject* wall = Outline(ObjectKind::Wall, closed, points);
        wall->LineWidth = 6;
        return wall;
    }

    // The walls of the working floor, in their order.
    std::vector<PlanObject*> Walls() const {
        std::vector<PlanObject*> walls;
        for (PlanObject* obj = doc_.activeLayer->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::Wall) {
                walls.push_back(obj);
            }
        }
        return walls;
    }

    // The points of a wall as (x, y) pairs.
    static std::vector<float> PlanPoints(const PlanObject* obj) {
        std::vector<float> xy;
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            xy.push_back(p->X);
            xy.push_back(p->Y);
        }
        return xy;
    }

    // Drags the point of the wall from its place to (x, y) with the Select tool, the point alone
    // selected as a press on a selected point finds it.
    void DragPoint(PlanObject* wall, PathPoint* point, int x, int y) {
        SetSelectionOnFloors(doc_.firstLayer, kDeselectObjects, 0);
        SetPointSelected(point, kSelectObjects, 0);
        HitPoint(wall, point);
        const POINT from = {(LONG)point->X, (LONG)point->Y};
        ScriptReadings({{(from.x + x) / 2, (from.y + y) / 2}, {x, y}}, {x, y});
        Press(from.x, from.y);
    }
};

TEST_F(WallEndJoiningTest, TheDropIsChosenFromWhatTheEndLandedOn) {
    PlanObject* open = Wall(false, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}});
    PlanObject* twoPoints = Wall(false, {{0, 0, 200}, {100, 0, 200}});
    PlanObject* other = Wall(false, {{300, 0, 0}, {400, 0, 0}, {400, 0, 100}});
    PlanObject* closed = Wall(true, {{300, 0, 300}, {400, 0, 300}, {400, 0, 400}});
    PathPoint* last = LastPathPoint(open);
    const struct {
        const char* what;
        PlanObject* wall;
        PathPoint* end;
        WallEndScan scan;
        WallEndDrop expected;
    } cases[] = {
        {"on another open wall's first point", open, last, {other, other->FirstPoint, nullptr}, WallEndDrop::Join},
        {"on its last point", open, open->FirstPoint, {other, LastPathPoint(other), nullptr}, WallEndDrop::Join},
        {"on an inner point", open, last, {other, other->FirstPoint->Next, nullptr}, WallEndDrop::Blocked},
        {"on a closed wall's point", open, last, {closed, closed->FirstPoint, nullptr}, WallEndDrop::Blocked},
        {"from an inner point", open, open->FirstPoint->Next, {other, other->FirstPoint, nullptr},
         WallEndDrop::Blocked},
        {"on another wall's segment, own end under it", open, last, {other, nullptr, open->FirstPoint},
         WallEndDrop::Close},
        {"on its own first point", open, last, {nullptr, nullptr, open->FirstPoint}, WallEndDrop::Close},
        {"a two-point wall does not close", twoPoints, LastPathPoint(twoPoints),
         {nullptr, nullptr, twoPoints->FirstPoint}, WallEndDrop::Extend},
        {"on another wall's segment", open, last, {other, nullptr, nullptr}, WallEndDrop::Extend},
        {"on nothing", open, last, {nullptr, nullptr, nullptr}, WallEndDrop::Extend},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, ChooseWallEndDrop(c.wall, c.end, c.scan)) << c.what;
    }
}

TEST_F(WallEndJoiningTest, AnEndDroppedOnAnotherWallsEndMakesOneWallWhicheverEndsMeet) {
    // A runs between P and Q, B between R and S; A's end at Q is dropped on B's end at R. Every
    // pairing of first and last points leaves the one wall P, R, S (in one direction or the other).
    const Point3 P = {20, 0, 100}, Q = {120, 0, 100}, R = {200, 0, 100}, S = {200, 0, 200};
    const struct {
        bool qFirst;   // Q is A's first point
        bool rFirst;   // R is B's first point
    } cases[] = {{false, true}, {true, true}, {false, false}, {true, false}};
    const std::vector<float> forward = {P[0], P[2], R[0], R[2], S[0], S[2]};
    const std::vector<float> backward = {S[0], S[2], R[0], R[2], P[0], P[2]};
    for (const auto& c : cases) {
        PlanObject* a = c.qFirst ? Wall(false, {Q, P}) : Wall(false, {P, Q});
        c.rFirst ? Wall(false, {R, S}) : Wall(false, {S, R});
        DragPoint(a, c.qFirst ? a->FirstPoint : LastPathPoint(a), (int)R[0], (int)R[2]);
        const std::vector<PlanObject*> walls = Walls();
        ASSERT_EQ(1u, walls.size()) << c.qFirst << c.rFirst;
        const std::vector<float> points = PlanPoints(walls[0]);
        EXPECT_TRUE(points == forward || points == backward) << c.qFirst << c.rFirst;
        EXPECT_EQ(3, walls[0]->PointCount);
        EXPECT_FALSE(walls[0]->Closed);
        EXPECT_EQ("Move/Resize", LastUndoCaption());
        FreePlanObject(walls[0]);
    }
}

TEST_F(WallEndJoiningTest, UndoGivesBackBothWallsOfAJoin) {
    PlanObject* a = Wall(false, {{20, 0, 100}, {120, 0, 100}});
    PlanObject* b = Wall(false, {{200, 0, 100}, {200, 0, 200}});
    b->Subkind = kSubkindExteriorWall;   // an exterior wall makes the joined wall exterior
    const std::vector<float> aBefore = PlanPoints(a), bBefore = PlanPoints(b);
    // The undo ring keeps its designs on disk.
    const std::string folder = MakeTempFolder("wallends");
    CreateDirectoryA((folder + "\\Undo").c_str(), nullptr);
    g_App.userDataFolder = const_cast<char*>(folder.c_str());
    StoreUndoState("Walls");
    const int steps = UndoSteps();
    DragPoint(a, LastPathPoint(a), 200, 100);
    ASSERT_EQ(1u, Walls().size());
    EXPECT_EQ(54, Walls()[0]->Subkind);
    EXPECT_EQ(steps + 1, UndoSteps());
    UndoLastStep();
    const std::vector<PlanObject*> walls = Walls();
    PurgeDocumentUndoFiles(&doc_);
    g_App.userDataFolder = nullptr;
    ASSERT_EQ(2u, walls.size());
    EXPECT_EQ(aBefore, PlanPoints(walls[0]));
    EXPECT_EQ(bBefore, PlanPoints(walls[1]));
    EXPECT_NE(54, walls[0]->Subkind) << "the first wall was not exterior before the join";
}

TEST_F(WallEndJoiningTest, DropsThatCloseStayOrGoBack) {
    // The last point dropped on the first: the end segments' lines meet at the corner and the
    // wall closes without its last point.
    PlanObject* u = Wall(false, {{20, 0, 120}, {20, 0, 20}, {120, 0, 20}, {120, 0, 120}, {40, 0, 120}});
    DragPoint(u, LastPathPoint(u), 20, 120);
    ASSERT_EQ(1u, Walls().size());
    EXPECT_TRUE(u->Closed);
    EXPECT_EQ(4, u->PointCount);
    EXPECT_EQ((std::vector<float>{20, 120, 20, 20, 120, 20, 120, 120}), PlanPoints(u));
    FreePlanObject(u);

    // Dropped at an inner corner of another wall (which the test finds on its segments): no join;
    // the end runs to that wall and stays by the corner, the other wall as it was.
    PlanObject* a = Wall(false, {{20, 0, 200}, {120, 0, 200}});
    PlanObject* b = Wall(false, {{200, 0, 150}, {200, 0, 250}, {300, 0, 250}});
    DragPoint(a, LastPathPoint(a), 200, 250);
    ASSERT_EQ(2u, Walls().size());
    EXPECT_EQ(2, a->PointCount);
    EXPECT_NEAR(200.0f, LastPathPoint(a)->X, 4.0f);
    EXPECT_NEAR(250.0f, LastPathPoint(a)->Y, 4.0f);
    EXPECT_EQ((std::vector<float>{200, 150, 200, 250, 300, 250}), PlanPoints(b));
    FreePlanObject(b);
    const std::vector<float> dropped = PlanPoints(a);

    // Dropped less than 20 from its neighbour (but more than 2): both go back to the press.
    DragPoint(a, LastPathPoint(a), 30, 205);
    EXPECT_EQ(dropped, PlanPoints(a));

    // A two-point wall's end dropped on its other end does not close it; it goes back too.
    DragPoint(a, LastPathPoint(a), 20, 200);
    EXPECT_FALSE(a->Closed);
    EXPECT_EQ(dropped, PlanPoints(a));
}

} // namespace
