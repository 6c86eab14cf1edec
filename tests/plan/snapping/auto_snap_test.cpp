// The auto-snap engine: wall ends, midpoints and lines through the cached squares, the hit chain
// and the snap modes' own snaps, object centres, laser alignment, TAB cycling and the marker.
#include <gtest/gtest.h>

#include <vector>

#include "../plan_canvas.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/snapping/auto_snap.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_view_state.h"
#include "shell/input_polling.h"
#include "support/test_windows.h"

namespace {

// Drives snapping on small outlines with the grid off, so that grid rounding cannot pass for a
// snap. Wall snaps go through squares cached beforehand by CacheWallSnapRects, whereas SnapAtHit
// works from a HitRecord filled in by the test and the global g_SecondHit, and leaves its result
// in g_SnapHit. These globals outlive a test, so the fixture clears them around each one.
// SnapCyclingTest adds a row of sibling buttons, because stepping through the modes moves the
// current button together with g_App.snapMode.
class AutoSnapTest : public PlanCanvasTest {
protected:
    void SetUp() override {
        PlanCanvasTest::SetUp();
        doc_.activeLayer = Floor(0);
        doc_.settings->SnapToGrid = 0;
        g_App.currentToolId = kWallTool;
        g_App.snapMode = kNoSnap;
        g_SnapHit = {};
        g_SecondHit = {};
    }
    void TearDown() override {
        g_App.toolDragging = 0;
        g_ToolTrack = {};
        g_PerpendicularBase = {};
        // The marker test points this at the canvas's own dc_, which must not stay referenced once
        // the canvas is torn down.
        g_PlanView.presentationDC = nullptr;
        PlanCanvasTest::TearDown();
    }

    PlanObject* Wall(std::initializer_list<Point3> points, bool closed = false) {
        PlanObject* wall = Outline(ObjectKind::Wall, closed, points);
        wall->PlanBits = 2;
        // The bounds come first because the caching on the next line is handed Extent3D.
        UpdateObjectBoundsAll(wall);
        CacheWallSnapRects(wall, wall->Extent3D);
        return wall;
    }

    // SnapToWalls at a cursor point: the kind found (0 for none) and where the cursor went.
    struct Snapped {
        int16_t kind;
        float x, y;
    };
    Snapped WallSnap(float x, float y) {
        float height = 0.0f;
        SnapHit result = {};
        // x and y go in as the cursor and come back as the snapped place. A miss is reported as
        // kind 0, so the tables can list it like any other case.
        SnapToWalls(&x, &height, &y, &result);
        return {result.hit ? result.kind : (int16_t)0, x, y};
    }

    // Pixels of the marker's orange, however the fitting blended them.
    int Orange(int left, int top, int right, int bottom) {
        // GDI may batch its drawing calls; the flush completes them before pixels are read.
        GdiFlush();
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const COLORREF c = Pixel(x, y);
                // A pixel of (255, 140, 0) counts, while pure red fails with green 0 and white
                // with green 255.
                count += GetRValue(c) > 200 && GetGValue(c) > 90 && GetGValue(c) < 190 && GetBValue(c) < 80 ? 1 : 0;
            }
        }
        return count;
    }

    static HitRecord SegmentHit(PlanObject* obj, PathPoint* a, PathPoint* b, float footX, float footY) {
        HitRecord hit = {};
        hit.hit = hit.onSegment = 1;
        hit.object = obj;
        hit.point = a;
        hit.nextPoint = b;
        // Both chord ends get the same foot, so the chord shrinks to the single point where the
        // cursor meets the segment. Index 0 is the plan's x and index 2 its y; the height between
        // them stays 0.
        hit.chordStart[0] = hit.chordEnd[0] = footX;
        hit.chordStart[2] = hit.chordEnd[2] = footY;
        return hit;
    }
};

TEST_F(AutoSnapTest, WallEndsComeBeforeMidpointsAndLines) {
    Wall({{100, 0, 100}, {300, 0, 100}, {300, 0, 116}});
    // The squares reach 12 to each side of their point, so (104, 97) lies in the square of the end
    // (100, 100) and (203, 103) in that of the midpoint (200, 100). (150, 106) is outside both but
    // 6 from the line and drops onto it, while (150, 114), 14 away, is left alone. The short
    // segment's midpoint (300, 108) is nearer to (302, 106) than the end (300, 100), which wins
    // all the same.
    const struct {
        float x, y;
        int16_t kind;
        float toX, toY;
    } kCases[] = {
        {104, 97, kSnapEndpoint, 100, 100},
        {203, 103, kSnapMidpoint, 200, 100},
        {150, 106, kSnapOnSegment, 150, 100},
        {150, 114, 0, 150, 114},
        // The short segment's midpoint square lies in its ends' squares: the end wins.
        {302, 106, kSnapEndpoint, 300, 100},
        {40, 40, 0, 40, 40},
    };
    for (const auto& c : kCases) {
        const Snapped s = WallSnap(c.x, c.y);
        EXPECT_EQ(c.kind, s.kind) << c.x << ", " << c.y;
        EXPECT_FLOAT_EQ(c.toX, s.x) << c.x << ", " << c.y;
        EXPECT_FLOAT_EQ(c.toY, s.y) << c.x << ", " << c.y;
    }
}

TEST_F(AutoSnapTest, AClosedWallSnapsToItsClosingSegment) {
    PlanObject* wall = Wall({{100, 0, 100}, {300, 0, 100}, {300, 0, 300}});
    // The point lies on the diagonal from (300, 300) back to (100, 100), which is no segment while
    // the wall is open.
    EXPECT_EQ(0, WallSnap(200, 200).kind);
    wall->Closed = 1;
    // Closed was set directly on the record, so the cached squares have to be rebuilt by hand to
    // take in the closing segment.
    CacheWallSnapRects(wall, wall->Extent3D);
    const Snapped middle = WallSnap(201, 199);
    EXPECT_EQ(kSnapMidpoint, middle.kind);
    EXPECT_FLOAT_EQ(200.0f, middle.x);
    // The cursor is about 3.5 from the diagonal and 50 from its midpoint on x, so only the line is
    // in reach.
    EXPECT_EQ(kSnapOnSegment, WallSnap(150, 155).kind);
    int32_t rect[4];
    // The closing segment's square is found through the last point, where that segment starts. It
    // is centred on (200, 200) and reaches from 188 to 212.
    EXPECT_TRUE(PointMidSnapRect(wall->FirstPoint->Next->Next, rect));
    EXPECT_EQ(188, rect[0]);
    EXPECT_EQ(212, rect[3]);
}

TEST_F(AutoSnapTest, WallsStaySilentOutsideNoSnapAndWhileOff) {
    Wall({{100, 0, 100}, {300, 0, 100}});
    // The point (104, 97) snaps to the wall's end under kNoSnap with AutoSnap on, so each 0 here
    // comes from the one setting changed before it.
    g_App.snapMode = kEndpointSnap;
    EXPECT_EQ(0, WallSnap(104, 97).kind);
    g_App.snapMode = kNoSnap;
    doc_.settings->AutoSnap = 0;
    EXPECT_EQ(0, WallSnap(104, 97).kind);
}

TEST_F(AutoSnapTest, HeldWalksOfTheSnapSquaresRunOnceWhenTheLastHoldEnds) {
    PlanObject* wall = Wall({{100, 0, 100}, {300, 0, 100}});
    int32_t rect[4] = {};
    auto left = [&] {
        PointSnapRect(wall->FirstPoint, rect);
        return rect[0];
    };
    ASSERT_EQ(88, left());
    wall->FirstPoint->X = 140.0f;
    // Holds nest. The point has moved to 140, yet its square keeps the old left edge, 100 - 12 =
    // 88, through the first release; the second brings 140 - 12 = 128.
    HoldWallSnapRects();
    HoldWallSnapRects();
    UpdateObjectBoundsAll(wall);
    EXPECT_EQ(88, left()) << "held";
    ReleaseWallSnapRects();
    EXPECT_EQ(88, left()) << "still held once";
    ReleaseWallSnapRects();
    EXPECT_EQ(128, left()) << "the last release walks the floor";
    // One release more than there were holds. It must not upset the holding: the walk at the end
    // of the test still runs at once and gives 20 - 12 = 8.
    ReleaseWallSnapRects();

    // A wall regenerated leaves the squares as a walk after it would, and walks run at once again.
    wall->FirstPoint->X = 60.0f;
    RegenerateWall(wall);
    EXPECT_EQ(48, left());
    wall->FirstPoint->X = 20.0f;
    UpdateObjectBoundsAll(wall);
    EXPECT_EQ(8, left());
}

TEST_F(AutoSnapTest, DraggingAlongAWallClearsTheSnap) {
    Wall({{100, 0, 100}, {300, 0, 100}});
    g_App.toolDragging = 1;
    // From an anchor almost in line with the wall the drag would slide along it: no snap.
    g_ToolTrack.startPoint[0] = 40, g_ToolTrack.startPoint[2] = 105;
    const Snapped along = WallSnap(150, 105);
    EXPECT_EQ(0, along.kind);
    EXPECT_FLOAT_EQ(105.0f, along.y);
    // Across the wall the drag's own line meets it.
    g_ToolTrack.startPoint[0] = 200, g_ToolTrack.startPoint[2] = 155;
    // The line from (200, 155) through the cursor (150, 105) runs at 45 degrees and reaches the
    // wall's y = 100 at x = 145, not at the cursor's own foot, x = 150.
    const Snapped across = WallSnap(150, 105);
    EXPECT_EQ(kSnapOnSegment, across.kind);
    EXPECT_NEAR(145.0f, across.x, 0.01f);
    EXPECT_NEAR(100.0f, across.y, 0.01f);
}

TEST_F(AutoSnapTest, TheHitChainTakesIntersectionCentreAndSegment) {
    PlanObject* first = Outline(ObjectKind::Polyline, false, {{100, 0, 200}, {300, 0, 200}});
    PlanObject* second = Outline(ObjectKind::Polyline, false, {{200, 0, 100}, {200, 0, 300}});
    PathPoint* a = first->FirstPoint;
    PathPoint* c = second->FirstPoint;
    HitRecord hit = SegmentHit(first, a, a->Next, 203, 200);
    g_SecondHit = SegmentHit(second, c, c->Next, 200, 203);
    float x = 203, y = 203;
    // The cursor is 3 from either line, with feet at (203, 200) and (200, 203). The snap takes
    // neither foot but the crossing at (200, 200).
    ASSERT_TRUE(SnapAtHit(&hit, 203, 203, kNoSnap, doc_.firstLayer, &x, &y));
    EXPECT_EQ(kSnapIntersection, g_SnapHit.kind);
    EXPECT_FLOAT_EQ(200.0f, x);
    EXPECT_FLOAT_EQ(200.0f, y);
    // Without a second segment: the centre within r, else the segment's foot.
    g_SecondHit = {};
    x = 195, y = 203;
    ASSERT_TRUE(SnapAtHit(&hit, 195, 203, kNoSnap, doc_.firstLayer, &x, &y));
    EXPECT_EQ(kSnapMidpoint, g_SnapHit.kind);
    // Now the cursor is 50 from the centre and out of its reach. The hit record is not worked out
    // anew, so its foot is moved along by hand.
    x = 150, y = 203;
    hit.chordStart[0] = 150;
    ASSERT_TRUE(SnapAtHit(&hit, 150, 203, kNoSnap, doc_.firstLayer, &x, &y));
    EXPECT_EQ(kSnapOnSegment, g_SnapHit.kind);
    EXPECT_FLOAT_EQ(200.0f, y);
    // With on-segment snapping off only a point hit snaps; a group's segments never do.
    doc_.settings->SnapKinds &= ~kAutoSnapOnSegment;
    x = 150, y = 203;
    EXPECT_FALSE(SnapAtHit(&hit, 150, 203, kNoSnap, doc_.firstLayer, &x, &y));
    hit.onSegment = 0, hit.onPoint = 1;
    EXPECT_TRUE(SnapAtHit(&hit, 150, 203, kNoSnap, doc_.firstLayer, &x, &y));
    EXPECT_EQ(kSnapEndpoint, g_SnapHit.kind);
    // The record still says onPoint, so the group is refused for the very hit that snapped a
    // moment ago as a polyline.
    first->Kind = ObjectKind::Group;
    EXPECT_FALSE(SnapAtHit(&hit, 150, 203, kNoSnap, doc_.firstLayer, &x, &y));
    HitRecord nothing = {};
    EXPECT_FALSE(SnapAtHit(&nothing, 150, 203, kNoSnap, doc_.firstLayer, &x, &y));
}

TEST_F(AutoSnapTest, EachSnapButtonDoesWhatItSays) {
    PlanObject* line = Outline(ObjectKind::Polyline, false, {{100, 0, 200}, {300, 0, 200}});
    line->PlanBits = 2;
    UpdateObjectBoundsAll(line);
    PathPoint* a = line->FirstPoint;
    // From 260 the nearer end is 300, from 130 it is 100. Both centre modes arrive at 200 whatever
    // the cursor, so only the kind tells them apart. On-segment keeps the cursor's x and changes y
    // from 204 to 200.
    const struct {
        int16_t mode;
        int cursorX;
        float x, y;
        int16_t kind;
    } kCases[] = {
        {kEndpointSnap, 260, 300, 200, kSnapEndpoint},
        {kEndpointSnap, 130, 100, 200, kSnapEndpoint},
        {kSegmentCenterSnap, 130, 200, 200, kSnapMidpoint},
        {kObjectCenterSnap, 130, 200, 200, kSnapCenter},
        {kObjectCornerSnap, 130, 100, 200, kSnapEndpoint},
        {kSegmentOffsetSnap, 130, 100, 200, kSnapOnSegment},
        {kOnSegmentSnap, 130, 130, 200, kSnapOnSegment},
    };
    for (const auto& c : kCases) {
        // The record is made anew for each case, since its foot has to follow the cursor's x.
        HitRecord hit = SegmentHit(line, a, a->Next, (float)c.cursorX, 200);
        float x = (float)c.cursorX, y = 204;
        ASSERT_TRUE(SnapAtHit(&hit, c.cursorX, 204, c.mode, doc_.firstLayer, &x, &y)) << c.mode;
        EXPECT_EQ(c.kind, g_SnapHit.kind) << c.mode;
        if (c.mode != kSegmentOffsetSnap) {
            EXPECT_FLOAT_EQ(c.x, x) << c.mode;
        } else {
            // The size of the offset is not pinned; x only has to lie to the right of the end at
            // 100.
            EXPECT_GT(x, 100.0f);
        }
        EXPECT_FLOAT_EQ(c.y, y) << c.mode;
    }
    // The perpendicular mode records its base and leaves the cursor to the chain.
    HitRecord hit = SegmentHit(line, a, a->Next, 130, 200);
    float x = 130, y = 204;
    SnapAtHit(&hit, 130, 204, kPerpendicularSnap, doc_.firstLayer, &x, &y);
    EXPECT_EQ(line, g_PerpendicularBase.object);
    EXPECT_EQ(kSnapOnSegment, g_SnapHit.kind);
}

TEST_F(AutoSnapTest, TheFirstCloseObjectCentreWinsNotTheNearest) {
    // The centres are at x = 155 and x = 150. The cursor at 151 is 4 from the first and 1 from the
    // second, yet the first one added is taken.
    PlanObject* wider = Outline(ObjectKind::Polygon, true, {{100, 0, 100}, {210, 0, 100}, {210, 0, 200}, {100, 0, 200}});
    PlanObject* narrower = Outline(ObjectKind::Polygon, true, {{100, 0, 100}, {200, 0, 100}, {200, 0, 200}, {100, 0, 200}});
    for (PlanObject* obj : {wider, narrower}) {
        obj->PlanBits = 2;
        UpdateObjectBoundsAll(obj);
    }
    float x = 151, y = 150;
    ASSERT_TRUE(SnapToNearbyObjectCentre(151, 150, &x, &y));
    EXPECT_EQ(wider, g_SnapHit.object);
    EXPECT_FLOAT_EQ(155.0f, x);
    // An open outline or one of two points is no candidate.
    wider->Closed = 0;
    narrower->Closed = 0;
    EXPECT_FALSE(SnapToNearbyObjectCentre(151, 150, &x, &y));
    g_App.snapMode = kEndpointSnap;
    // The wider outline is a candidate again, so the refusal that follows is due to the snap mode
    // alone.
    wider->Closed = 1;
    EXPECT_FALSE(SnapToNearbyObjectCentre(151, 150, &x, &y));
}

TEST_F(AutoSnapTest, AlignmentTakesTheNearestAlongTheOtherAxis) {
    g_App.currentToolId = kLineTool;
    // All posts stand at x = 150, 5 from the cursor, so the distance along y decides: 100, 100 and
    // 20 from the cursor's 200. The post at 180 gives the alignment point.
    for (float y : {100.0f, 300.0f, 180.0f}) {
        PlanObject* post = Outline(ObjectKind::Polygon, false, {{150, 0, y}, {150, 0, y}});
        post->PlanBits = 2;
        UpdateObjectBoundsAll(post);
    }
    float x = 155, height = 0, y = 200;
    uint8_t xFlag = 0, yFlag = 0;
    ASSERT_TRUE(AlignToPoints(nullptr, &x, &height, &y, &xFlag, &yFlag));
    EXPECT_EQ(1, xFlag);
    EXPECT_EQ(0, yFlag);
    EXPECT_FLOAT_EQ(150.0f, x);
    EXPECT_FLOAT_EQ(180.0f, g_XAlignPoint[2]);
    doc_.settings->LaserAlignment = 0;
    // The first call moved x to 150; it is set back so that an unwanted alignment would show.
    x = 155;
    EXPECT_FALSE(AlignToPoints(nullptr, &x, &height, &y, &xFlag, &yFlag));
    EXPECT_FLOAT_EQ(155.0f, x);
}

// Nine sibling buttons stand for the snap pane.
class SnapCyclingTest : public AutoSnapTest {
protected:
    void SetUp() override {
        AutoSnapTest::SetUp();
        pane_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 200, 30, nullptr, nullptr, nullptr, nullptr);
        // The buttons are created in the order of the modes: 0 goes with no snap, 1 with endpoint
        // and 8 with on-segment, the last before the wrap.
        for (int i = 0; i < 9; ++i) {
            buttons_[i] = CreateWindowExA(0, "STATIC", "", WS_CHILD, i * 21, 0, 21, 23, pane_, nullptr, nullptr, nullptr);
        }
        SetCurrentSnapButton(buttons_[0]);
        g_TabCyclingEnabled = 1;
    }
    void TearDown() override {
        // The current button is given up before its window goes, because destroying the pane
        // destroys its children too.
        SetCurrentSnapButton(nullptr);
        DestroyWindow(pane_);
        g_App.snapLocked = 0;
        g_TabCyclingEnabled = 1;
        AutoSnapTest::TearDown();
    }
    HWND pane_ = nullptr;
    HWND buttons_[9] = {};
};

TEST_F(SnapCyclingTest, TabStepsThroughTheModesAndWraps) {
    EXPECT_TRUE(CycleSnapMode());
    EXPECT_EQ(kEndpointSnap, g_App.snapMode);
    EXPECT_EQ(buttons_[1], CurrentSnapButton());
    // Mode and button are moved to the last step together, since cycling advances both; the next
    // step wraps to kNoSnap and button 0.
    g_App.snapMode = kOnSegmentSnap;
    SetCurrentSnapButton(buttons_[8]);
    EXPECT_TRUE(CycleSnapMode());
    EXPECT_EQ(kNoSnap, g_App.snapMode);
    EXPECT_EQ(buttons_[0], CurrentSnapButton());
    g_TabCyclingEnabled = 0;
    EXPECT_FALSE(CycleSnapMode());
    EXPECT_EQ(kNoSnap, g_App.snapMode);
}

TEST_F(SnapCyclingTest, AClickQueuedBeforeTabIsDroppedWithoutCycling) {
    FlushKeyMessages();
    // With no message loop running, both messages wait in the queue, the click ahead of TAB. The
    // first call meets the click and returns false, the second finds TAB and steps the mode, and
    // the third has nothing left to handle.
    PostMessageA(pane_, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    PostMessageA(pane_, WM_KEYDOWN, VK_TAB, 0);
    EXPECT_FALSE(HandleSnapTabKey());
    EXPECT_EQ(kNoSnap, g_App.snapMode);
    EXPECT_TRUE(HandleSnapTabKey());
    EXPECT_EQ(kEndpointSnap, g_App.snapMode);
    EXPECT_FALSE(HandleSnapTabKey());
}

TEST_F(SnapCyclingTest, ResetReturnsToNoSnapUnlessLocked) {
    g_App.snapMode = kIntersectionSnap;
    SetCurrentSnapButton(buttons_[5]);
    g_App.snapLocked = 1;
    ResetSnapMode();
    EXPECT_EQ(kIntersectionSnap, g_App.snapMode);
    g_App.snapLocked = 0;
    ResetSnapMode();
    EXPECT_EQ(kNoSnap, g_App.snapMode);
    EXPECT_EQ(buttons_[0], CurrentSnapButton());
}

TEST_F(AutoSnapTest, TheMarkerFillsItsSquareAndCarriesItsLabel) {
    char folder[MAX_PATH];
    GetModuleFileNameA(nullptr, folder, sizeof folder);
    *strrchr(folder, '\\') = '\0';
    char* savedFolder = g_App.programFolder;
    // programFolder now points into this function's own buffer, so the saved pointer has to be put
    // back before the test returns.
    g_App.programFolder = folder;
    g_PlanView.presentationDC = dc_;
    for (int16_t sensitivity : {0, 51}) {
        Clear();
        doc_.settings->PickRadius = sensitivity;
        // A PickRadius of 0 falls back to a square of 24. Otherwise the side is twice the radius:
        // 51 gives 102, from 249 to 351 around x = 300.
        const int side = sensitivity > 0 ? 2 * sensitivity : 24;
        SnapHit hit = {1, kSnapEndpoint, nullptr, nullptr, nullptr, 300, 200, 0};
        DrawSnapIndicator(&hit);
        SavePicture(sensitivity ? "snap_marker_large" : "snap_marker");
        const int half = side / 2;
        // More than `side` orange pixels cannot come from a single row of the square, and the next
        // check allows none in the strip to its left.
        EXPECT_GT(Orange(300 - half, 200 - half, 300 + half, 200 + half), side) << sensitivity;
        EXPECT_EQ(0, Orange(0, 0, 300 - half - 1, kHeight)) << sensitivity;
        // The label "endpoint" above and right of the square's corner.
        EXPECT_GT(InkIn(300 - half + 15, 200 - half - 15, 300 - half + 80, 200 - half - 1), 20) << sensitivity;
    }
    g_App.programFolder = savedFolder;
}

} // namespace
