// The tool framework: surface points to design points on each drawing plane, the grid bounds,
// where a press is routed, the outline hit tests, and the Pointer's click selection.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "workshop/app/workshop_ids.h"
#include "workshop/edit/alignment.h"
#include "workshop/files/object_files.h"
#include "workshop/model/document.h"
#include "workshop/model/bounds.h"
#include "workshop/model/hit_testing.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/settings/settings_record.h"
#include "workshop/tools/tool_framework.h"
#include "workshop/view/camera.h"
#include "workshop/view3d/mesh_records.h"
#include "workshop/view3d/render_meshes.h"
#include "scripted_mouse.h"
#include "workshop_run_fixture.h"

using namespace workshop;

namespace workshop_test {
namespace {

// Checks the path a mouse press takes: surface point to design point, clamping to the grid bounds,
// routing to a tool, hit testing of outlines and faces, and the selection a click makes. Most
// surface positions are found by projecting design points through the current view, so a test
// chooses its view before it asks for them. HitAt calls the outline test directly, while ClickAt
// sends a real button message to the surface. The current tool, the press hit, the hit ordinal and
// the design's settings are shared state, which the fixture and the tests set before relying on
// it.
class ToolFrameworkTest : public WorkshopRunTest {
  protected:
    void SetUp() override {
        WorkshopRunTest::SetUp();
        CurrentSurface = Surface();
        // These globals outlive a test. An ordinal left at 2 would make a hit test over a single
        // shape find nothing.
        g_PressHit = SnapHit{};
        g_HitOrdinal = 1;
    }
    void TearDown() override {
        CurrentToolId = kPointerTool;
        WorkshopRunTest::TearDown();
    }
    // The surface point (logical) of a design point, rounded as the view rounds it.
    static POINT OnSurface(float x, float y, float z) {
        // Set up again on each call, so that the projection follows the view the test chose last.
        SetupViewRotation();
        const float p[3] = {x, y, z};
        float v[3];
        ProjectToSurface(p, v);
        return POINT{NearestInteger(v[0]), NearestInteger(v[1])};
    }
    // Only x and y go in; the hit test fills in the rest through the pointer. With selectedOnly it
    // looks for the handles of selected shapes, without it for points and outlines.
    SnapHit HitAt(POINT p, bool selectedOnly) {
        SnapHit hit = {};
        hit.x = p.x;
        hit.y = p.y;
        hit.hit = HitTestFloors(CurrentDocument->FirstLayer, &hit, selectedOnly, nullptr, 0) ? 1 : 0;
        return hit;
    }
    // A left click of the Pointer at a logical surface point, the button already up again.
    void ClickAt(POINT logical) {
        HDC dc = GetDC(Surface());
        // Mouse messages carry device coordinates, while the tests work in logical ones, so the
        // point goes through the surface's own mapping first.
        LPtoDP(dc, &logical, 1);
        ReleaseDC(Surface(), dc);
        CurrentToolId = kPointerTool;
        // The script is empty, so the press finds no drag to follow. It has to stay in scope until
        // SendMessageA returns, because the press is handled inside that call.
        ScriptedMouse mouse(Surface(), {});
        SendMessageA(Surface(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(logical.x, logical.y));
    }
};

TEST_F(ToolFrameworkTest, SurfacePointsLandOnTheDrawingPlaneUnderTheCursorInEveryView) {
    struct Case {
        int view;
        int16_t plane;
        int normal;
    };
    // `normal` is the index of the coordinate that is constant on the plane: x for the side, y for
    // the floor, z for the front. The straight views are paired with the plane they face, since a
    // plane seen edge-on gives no single point under the cursor; the reset view is tried with all
    // three.
    const Case cases[] = {
        {IDM_WS_VIEW_TOP, kFloorPlane, 1},    {IDM_WS_VIEW_FRONT, kFrontPlane, 2},
        {IDM_WS_VIEW_RIGHT, kSidePlane, 0},   {IDM_WS_RESET_VIEW, kFloorPlane, 1},
        {IDM_WS_RESET_VIEW, kFrontPlane, 2},  {IDM_WS_RESET_VIEW, kSidePlane, 0},
    };
    DesignSettings* s = CurrentSettings();
    CurrentToolId = kRectangleTool;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "view " << c.view << " plane " << c.plane);
        Command(c.view);
        // Set after the view command, so the case's plane holds whatever the command does to the
        // settings.
        s->drawingPlane = c.plane;
        for (POINT at : {POINT{40, -30}, POINT{-120, 75}, POINT{0, 0}}) {
            float p[3];
            ViewPointToDesignPoint(at.x, at.y, &p[0], &p[1], &p[2], false, nullptr, true);
            // Two checks pin the point down: it lies on the grid plane, and it projects back to
            // the surface point it came from.
            EXPECT_FLOAT_EQ(p[c.normal], s->gridPlanePosition[c.normal]);
            float v[3];
            ProjectToSurface(p, v);
            EXPECT_NEAR(v[0], at.x, 0.05f);
            EXPECT_NEAR(v[1], at.y, 0.05f);

            // A press on a shape draws at the level of what it hit.
            SnapHit hit = {};
            hit.hit = 1;
            hit.shape = reinterpret_cast<PlanObject*>(&hit);  // only tested for presence
            // Three different levels, so that taking the level from the wrong axis would show.
            hit.hitX = -37.0f, hit.hitY = -41.0f, hit.hitZ = -43.0f;
            const float level[3] = {hit.hitX, hit.hitY, hit.hitZ};
            ViewPointToDesignPoint(at.x, at.y, &p[0], &p[1], &p[2], false, &hit, true);
            EXPECT_FLOAT_EQ(p[c.normal], level[c.normal]);
            ProjectToSurface(p, v);
            EXPECT_NEAR(v[0], at.x, 0.05f);

            // Snapped points lie on the snap grid; without the zoom applied they stay zoomed.
            s->snapToGrid = 1;
            // The setting stays on for the points that follow, yet their calls that pass false
            // must still land under the cursor: snapping needs the argument as well as the
            // setting.
            ViewPointToDesignPoint(at.x, at.y, &p[0], &p[1], &p[2], true, nullptr, true);
            float q[3] = {p[0], p[1], p[2]};
            // Snapping a point that is already on the snap grid must leave it where it is, so
            // equality here proves the first call snapped.
            SnapPointToGrid(s, &q[0], &q[1], &q[2]);
            EXPECT_FLOAT_EQ(q[0], p[0]);
            EXPECT_FLOAT_EQ(q[1], p[1]);
            EXPECT_FLOAT_EQ(q[2], p[2]);
            float zoomed[3];
            const float keptZoom = s->zoom;
            s->zoom = 2.0f;
            // At a zoom of 2 the same cursor position gives, say, 40 with the zoom applied and 80
            // without it.
            ViewPointToDesignPoint(at.x, at.y, &p[0], &p[1], &p[2], false, nullptr, true);
            ViewPointToDesignPoint(at.x, at.y, &zoomed[0], &zoomed[1], &zoomed[2], false, nullptr, false);
            for (int i = 0; i < 3; i++) {
                EXPECT_NEAR(zoomed[i], 2.0f * p[i], 0.01f);
            }
            // The settings are shared by the remaining points and views, which expect the zoom
            // they started with.
            s->zoom = keptZoom;
        }
    }
}

TEST_F(ToolFrameworkTest, DraggedPointsStayInTheGridBoundsAndBehindVisibleGrids) {
    DesignSettings* s = CurrentSettings();
    // The order is that of extent3D, y first: lowest y, x and z, then highest y, x and z. The 0 is
    // therefore the highest y, and heights above the floor are negative.
    const float bounds[6] = {-1800, -1800, -1800, 0, 1800, 1800};
    std::copy(bounds, bounds + 6, s->workspaceBounds);
    // At x = 100 the side grid stands inside the bounds, with room to drag on both sides of it.
    s->gridPlanePosition[0] = 100.0f;  // the side grid
    s->gridPlanePosition[1] = 0.0f;
    s->gridPlanePosition[2] = -1800.0f;
    struct Case {
        const char* name;
        bool constrain;
        int16_t plane;
        bool sideShown;
        float start[3];
        float point[3];
        float expected[3];
    };
    // Unconstrained, y may go as far down as up, 3 * 1800 = 5400 from the lowest y, although the
    // highest y is 0. Constrained on the floor plane, x and z stop at 1800 and -1800 while y keeps
    // its -50. A drag that would cross the shown side grid ends on it at 100, whichever side it
    // started from.
    const Case cases[] = {
        {"three times the bounds unconstrained", false, kFloorPlane, false, {0, 0, 0}, {9000, 9000, -9000},
         {5400, 5400, -5400}},
        {"height up to three times the lowest y", false, kFloorPlane, false, {0, 0, 0}, {0, -9000, 9000},
         {0, -5400, 5400}},
        {"constrained in the plane only", true, kFloorPlane, false, {0, 0, 0}, {2500, -50, -2500},
         {1800, -50, -1800}},
        {"the visible side grid stops a drag from its left", true, kFrontPlane, true, {0, -10, 0}, {150, -10, 0},
         {100, -10, 0}},
        {"and from its right", true, kFrontPlane, true, {150, -10, 0}, {20, -10, 0}, {100, -10, 0}},
        {"a drag on its own side passes", true, kFrontPlane, true, {150, -10, 0}, {200, -10, 0}, {200, -10, 0}},
        {"a hidden side grid stops nothing", true, kFrontPlane, false, {0, -10, 0}, {150, -10, 0}, {150, -10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s->constrainToGrid = c.constrain ? 1 : 0;
        s->drawingPlane = c.plane;
        s->sideGridUsed = c.sideShown ? 1 : 0;
        // The other two grids are hidden in every case, so a stop can come only from the side grid
        // or the bounds.
        s->floorGridUsed = 0;
        s->frontGridUsed = 0;
        // The point is changed in place, so each case works on a copy.
        float point[3] = {c.point[0], c.point[1], c.point[2]};
        ConstrainToGridBounds(c.start, point);
        EXPECT_FLOAT_EQ(point[0], c.expected[0]);
        EXPECT_FLOAT_EQ(point[1], c.expected[1]);
        EXPECT_FLOAT_EQ(point[2], c.expected[2]);
    }
}

TEST_F(ToolFrameworkTest, PressesGoToTheirToolTheHandleDragOrTheMarquee) {
    DesignSettings* s = CurrentSettings();
    PlanObject* flat = AddSquare(0, 0, 20, true);
    // These are copies on the stack with one field changed. They share the first square's points
    // and are not in the document, so they serve only as something for a hit to name.
    PlanObject twoRows = *flat;
    twoRows.pointRows = 2;
    PlanObject line = *flat;
    line.kind = kShapeLine;
    auto hitOn = [](PlanObject* shape, bool handle) {
        SnapHit hit = {};
        hit.hit = shape ? 1 : 0;
        hit.shape = shape;
        hit.handleHit = handle ? 1 : 0;
        hit.handleIndex = handle ? 3 : 0;
        return hit;
    };
    struct Case {
        const char* name;
        int16_t tool;
        SnapHit hit;
        uint8_t pointSelection;
        int16_t route;
    };
    // A handle goes to the handle drag only when the Pointer is the tool, point selection is off
    // and the shape is not a line; otherwise the Pointer takes the press itself. A tool that
    // cannot use what was hit gives way to the marquee, as Extrude does on a shape with two rows.
    const Case cases[] = {
        {"Move/Resize on nothing", kPointerTool, hitOn(nullptr, false), 0, kMarqueeRoute},
        {"Move/Resize on a shape", kPointerTool, hitOn(flat, false), 0, kPointerTool},
        {"Move/Resize on a handle", kPointerTool, hitOn(flat, true), 0, kHandleDragTool},
        {"a handle in point selection", kPointerTool, hitOn(flat, true), 1, kPointerTool},
        {"a line's handle", kPointerTool, hitOn(&line, true), 0, kPointerTool},
        {"Rotate on nothing", 202, hitOn(nullptr, false), 0, kMarqueeRoute},
        {"Skew on a shape", kSkewTool, hitOn(flat, false), 0, kSkewTool},
        {"Extrude on a flat shape", kExtrudeTool, hitOn(flat, false), 0, kExtrudeTool},
        {"Extrude on a two-row shape", kExtrudeTool, hitOn(&twoRows, false), 0, kMarqueeRoute},
        {"Center Origin On Object", kCentreOnObjectTool, hitOn(flat, false), 0, kMarqueeRoute},
        {"a shape tool on a shape", kRectangleTool, hitOn(flat, false), 0, kRectangleTool},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The routing takes point selection from the settings, not from the hit, so it is set
        // before each call.
        s->pointSelection = c.pointSelection;
        EXPECT_EQ(RouteToolPress(c.tool, c.hit), c.route);
    }
}

TEST_F(ToolFrameworkTest, HitTestsUseTheSensitivitySquaresPassesAndOrdinal) {
    Command(IDM_WS_VIEW_TOP);
    DesignSettings* s = CurrentSettings();
    s->pointSelection = 0;
    PlanObject* square = AddSquare(-60, -60, 120, false);
    const POINT corner = OnSurface(-60, 0, -60);
    const POINT opposite = OnSurface(60, 0, 60);
    // The directions come from the projected corners, so the cases do not depend on which way the
    // view lays out x and z.
    const int outX = opposite.x > corner.x ? -1 : 1;  // away from the square
    const int outY = opposite.y > corner.y ? -1 : 1;
    const POINT middle = {(corner.x + opposite.x) / 2, corner.y};  // on an edge

    struct Case {
        const char* name;
        int16_t sensitivity;
        POINT at;
        bool point, segment;
    };
    // Above an edge the reach is one less than the sensitivity: 5 finds it at 4 pixels and not at
    // 5, and 1, raised to 2, finds it at 1 and not at 2. At a corner two edges meet as well, but
    // the point takes the hit and no segment is reported.
    const Case cases[] = {
        {"on a point", 5, corner, true, false},
        {"three pixels off a point", 5, {corner.x + 3 * outX, corner.y + 3 * outY}, true, false},
        {"six pixels off a point", 5, {corner.x + 6 * outX, corner.y + 6 * outY}, false, false},
        // Rectangles take their left and top sides, not their right and bottom ones.
        {"four pixels above an edge", 5, {middle.x, middle.y - 4}, false, true},
        {"five pixels above an edge", 5, {middle.x, middle.y - 5}, false, false},
        {"four pixels below an edge", 5, {middle.x, middle.y + 4}, false, false},
        {"a sensitivity of 1 counts as 2", 1, {middle.x, middle.y - 1}, false, true},
        {"not 2 pixels off then", 1, {middle.x, middle.y - 2}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s->selectionSensitivity = c.sensitivity;
        const SnapHit hit = HitAt(c.at, false);
        EXPECT_EQ(hit.hit != 0, c.point || c.segment);
        EXPECT_EQ(hit.pointHit != 0, c.point);
        EXPECT_EQ(hit.segmentHit != 0, c.segment);
        if (hit.hit) {
            EXPECT_EQ(hit.shape, square);
        }
    }
    s->selectionSensitivity = 5;

    // A selected shape: the first pass finds only its corner handles, the second its outline.
    SelectShapePoints(square, kSelect, false);
    const float* e = square->extent3D;  // min y, min x, min z, max y, max x, max z
    // The corner at the greatest x and least z is handle 2. The middle of an edge holds no handle,
    // so the first pass misses there and the second pass has to find the outline.
    SnapHit handle = HitAt(OnSurface(e[4], e[0], e[2]), true);
    EXPECT_TRUE(handle.hit);
    EXPECT_TRUE(handle.handleHit);
    EXPECT_EQ(handle.handleIndex, 2);
    EXPECT_FALSE(HitAt(middle, true).hit);
    EXPECT_TRUE(HitAt(middle, false).segmentHit);
    s->selectionSensitivity = 0;  // no handles at all
    EXPECT_FALSE(HitAt(OnSurface(e[4], e[0], e[2]), true).hit);
    s->selectionSensitivity = 5;
    // Deselected again, so the ordinal checks below work on plain outlines.
    SelectShapePoints(square, kDeselect, false);

    // Two shapes under the point: the second hit is the older one; one shape alone is no second hit.
    g_HitOrdinal = 2;
    // The square is the first hit, and with no other shape there is no second. Once the newer
    // square lies on top of it, the newer one is met first and the older one counts as 2.
    EXPECT_FALSE(HitAt(middle, false).hit);
    PlanObject* newer = AddSquare(-60, -60, 120, false);
    EXPECT_EQ(HitAt(middle, false).shape, square);
    g_HitOrdinal = 1;
    EXPECT_EQ(HitAt(middle, false).shape, newer);
}

TEST_F(ToolFrameworkTest, InWireFrameAPointerClickOnAnOutlineSelectsItAndOnEmptyGridDeselects) {
    Command(IDM_WS_VIEW_TOP);
    CurrentSettings()->pointSelection = 0;
    // View mode 1 with render style 1 is wire frame, where a click can hit outlines but not the
    // inside of a face.
    CurrentSettings()->viewMode = 1;
    CurrentSettings()->renderStyle = 1;
    PlanObject* square = AddSquare(-60, -60, 120, false);
    const POINT corner = OnSurface(-60, 0, -60);
    const POINT opposite = OnSurface(60, 0, 60);
    ClickAt({(corner.x + opposite.x) / 2, corner.y});
    // With point selection off, a click on one edge selects all the shape's points, not just the
    // two at its ends.
    for (const PathPoint* p = square->firstPoint; p; p = p->next) {
        EXPECT_TRUE(p->selected);
    }
    // The press must have let go of the mouse by the time the message returns.
    EXPECT_EQ(GetCapture(), nullptr);
    // The file keeps the selection: read back, the points are selected still.
    const std::string path = folder_ + "\\selected.QOB";
    ASSERT_TRUE(SaveObjectFile(path.c_str(), false));
    ASSERT_TRUE(LoadObjectFile(path.c_str()));
    // Loading builds the shapes anew, so the old pointer no longer stands for anything in the
    // document and the shape is fetched again.
    square = CurrentDocument->CurrentLayer->firstShape;
    ASSERT_NE(square, nullptr);
    for (const PathPoint* p = square->firstPoint; p; p = p->next) {
        EXPECT_TRUE(p->selected) << "read back";
    }
    ClickAt({(corner.x + opposite.x) / 2, (corner.y + opposite.y) / 2});  // inside, away from the outline
    for (const PathPoint* p = square->firstPoint; p; p = p->next) {
        EXPECT_FALSE(p->selected);
    }
}

TEST_F(ToolFrameworkTest, InARenderedViewAClickFindsTheFrontmostFaceUnderIt) {
    Command(IDM_WS_RESET_VIEW);
    DesignSettings* s = CurrentSettings();
    s->pointSelection = 0;
    // The raised square first, so that list order cannot be what picks it.
    PlanObject* raised = AddSquare(-40, -40, 80, false);
    for (PathPoint* p = raised->firstPoint; p; p = p->next) {
        // Up is negative y, so this square floats 50 above the floor.
        p->y = -50.0f;
    }
    // The points were moved by hand, so the bounds stored with the shape have to be worked out
    // again.
    UpdateObjectBoundsAll(raised);
    PlanObject* floor = AddSquare(-60, -60, 120, false);
    // Drops meshes made earlier, so that the face list is built from both squares with the raised
    // points where they are now.
    FreeRenderMeshes();
    s->viewMode = 2;
    s->renderStyle = 6;
    RenderMesh* faces = DrawnFaceList();
    ASSERT_NE(faces, nullptr);

    const POINT middle = OnSurface(0, -50, 0);
    SnapHit hit = {};
    hit.x = middle.x;
    hit.y = middle.y;
    // Starts at -1 so that the check below can tell whether a tag was written.
    int16_t tag = -1;
    EXPECT_NE(HitTestFace(faces, &hit, &tag), nullptr);
    EXPECT_TRUE(hit.faceHit);
    EXPECT_EQ(hit.shape, raised);
    EXPECT_EQ(hit.point, raised->firstPoint);
    EXPECT_NE(tag, -1);
    // The click is rounded to a whole surface point, so the place found on the face may be
    // slightly off the centre.
    EXPECT_NEAR(hit.hitX, 0.0f, 1.0f);
    EXPECT_NEAR(hit.hitY, -50.0f, 1.0f);
    EXPECT_NEAR(hit.hitZ, 0.0f, 1.0f);

    // Outside the raised square but over the floor one.
    const POINT corner = OnSurface(-55, 0, -55);
    hit = SnapHit{};
    hit.x = corner.x;
    hit.y = corner.y;
    // The tag is optional: null is passed when the caller does not want it.
    HitTestFace(faces, &hit, nullptr);
    EXPECT_EQ(hit.shape, floor);

    // The Pointer's click inside a face selects its shape in the rendered view, not in wire frame.
    ClickAt(middle);
    EXPECT_TRUE(raised->firstPoint->selected);
    EXPECT_FALSE(floor->firstPoint->selected);
    // Back in wire frame the same click lies inside the outline and hits nothing, so it clears the
    // selection the rendered view made.
    s->viewMode = 1;
    s->renderStyle = 1;
    ClickAt(middle);
    EXPECT_FALSE(raised->firstPoint->selected);
}

TEST_F(ToolFrameworkTest, OfFacesUnderTheClickTheDeepestWinsAndATieKeepsTheOneMetFirst) {
    // Three faces over the same view square, two in the first mesh and one in the second, each a
    // plane at a constant depth; the tag names the face.
    PlanObject* shapes[3] = {AddSquare(0, 0, 10, false), AddSquare(20, 0, 10, false), AddSquare(40, 0, 10, false)};
    // The vertices keep z = 0 in all cases. A face's depth comes from its plane, normal (0, 0, 1)
    // and offset, so a case changes the offset alone.
    MeshVertex square[3][4];
    MeshFace faces[3] = {};
    RenderMesh meshes[2] = {};
    const float corners[4][2] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    for (int f = 0; f < 3; f++) {
        for (int k = 0; k < 4; k++) {
            square[f][k] = MeshVertex{corners[k][0], corners[k][1], 0.0f, 0, 0.0f, 0.0f};
        }
        faces[f].vertices = square[f];
        faces[f].vertexCount = 4;
        const float bounds[6] = {0, 0, 0, 100, 100, 0};
        std::copy(bounds, bounds + 6, faces[f].bounds);
        faces[f].normal[2] = 1.0f;
        faces[f].tag = static_cast<int16_t>(f + 1);
        // Real shapes are needed here, because the search looks at their points to see whether
        // clicks can detect them.
        faces[f].shape = shapes[f];
    }
    // Faces 1 and 2 are chained in the first mesh and face 3 is alone in the second, so the search
    // has to carry its best face from one mesh to the next. All of it lives on the stack and must
    // not be freed.
    faces[0].next = &faces[1];
    meshes[0].firstFace = &faces[0];
    meshes[0].next = &meshes[1];
    meshes[1].firstFace = &faces[2];
    struct Case {
        float depths[3];
        int16_t tag;
    };
    // A later face wins only with a strictly greater depth. With 5, 7, 7 the second beats the
    // first and the third merely ties, so tag 2 stays. With -3, -3, -4 the first wins, which a
    // search starting from a best depth of 0 would miss.
    const Case cases[] = {
        {{5, 5, 5}, 1}, {{5, 7, 7}, 2}, {{5, 5, 9}, 3}, {{9, 5, 9}, 1}, {{-3, -3, -4}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.depths[0] << ", " << c.depths[1] << ", " << c.depths[2]);
        for (int f = 0; f < 3; f++) {
            faces[f].offset = c.depths[f];
        }
        SnapHit hit = {};
        hit.x = 50;
        hit.y = 50;
        int16_t tag = 0;
        const RenderMesh* found = HitTestFace(&meshes[0], &hit, &tag);
        EXPECT_EQ(tag, c.tag);
        // What is returned is the mesh that holds the face; the face itself is known by its tag
        // and shape.
        EXPECT_EQ(found, &meshes[c.tag == 3 ? 1 : 0]);
        EXPECT_EQ(hit.shape, shapes[c.tag - 1]);
        EXPECT_TRUE(hit.faceHit);
    }
    // A face whose shape has a point clicks cannot detect is passed over, whatever its depth.
    for (int f = 0; f < 3; f++) {
        faces[f].offset = f == 0 ? 9.0f : 5.0f;
    }
    // Face 1 would win with 9. Once its shape is ruled out, faces 2 and 3 tie at 5 and the earlier
    // one, tag 2, is kept.
    shapes[0]->firstPoint->detectable = 0;
    SnapHit hit = {};
    hit.x = 50;
    hit.y = 50;
    int16_t tag = 0;
    HitTestFace(&meshes[0], &hit, &tag);
    EXPECT_EQ(tag, 2);
    // Outside every face nothing is found.
    hit = SnapHit{};
    // The faces end at x = 100, so 150 misses them all and the search returns null with faceHit
    // still clear.
    hit.x = 150;
    hit.y = 50;
    EXPECT_EQ(HitTestFace(&meshes[0], &hit, nullptr), nullptr);
    EXPECT_FALSE(hit.faceHit);
}

} // namespace
} // namespace workshop_test
