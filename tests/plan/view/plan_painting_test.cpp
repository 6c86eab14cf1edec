// What the plan paints around and under the design, and how it draws the floors: the grids and
// their thresholds, the design-area frame and grey surround, floors in their colours and order,
// the deck hatch, object polygon fills, wall bodies and the export of walls.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../plan_canvas.h"
#include "building/walls/wall_regeneration.h"
#include "core/app/app_state.h"
#include "core/edits/point_drag_transforms.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/needs_generation.h"
#include "core/needs/stand_in_calls.h"
#include "plan/export_listening.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/plan_units.h"
#include "exchange/dxf_export_sink.h"
#include "plan/drawing/object_polygons.h"
#include "plan/drawing/plan_object_drawing.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/view/plan_grid.h"
#include "plan/view/plan_painting.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kGrey = RGB(103, 103, 103);
const COLORREF kGridColour = RGB(200, 0, 0);
const COLORREF kFrameColour = RGB(0, 0, 200);
const COLORREF kBody = RGB(171, 143, 222);

struct Exported {
    ExportPolylineRecord record;
    std::vector<float> points;
};
std::vector<Exported> g_records;

void RecordExports(const char* service, const void* subject) {
    if (std::string(service) == "WriteExportPolyline") {
        const float* p = PendingExportPoints();
        g_records.push_back({*static_cast<const ExportPolylineRecord*>(subject),
                             std::vector<float>(p, p + 2 * PendingExportPointCount())});
    }
}

class PlanPaintingTest : public PlanCanvasTest {
protected:
    void SetUp() override {
        PlanCanvasTest::SetUp();
        DesignSettings* s = doc_.settings;
        s->GridColor = Rgb16FromBytes(200, 0, 0);
        s->ShapeLineColor = Rgb16FromBytes(0, 0, 200);
        s->GridVisible = 1;
        s->GridEnabled = 1;
        s->GridStyle = 1;
        s->ShowMinorGridLines = 0;
        s->ShowTopographyLines = 0;
        SetArea(200, 200, 280, 440);
    }
    void TearDown() override {
        g_App.dxfExportActive = 0;
        g_App.topographyPass = 0;
        PlanCanvasTest::TearDown();
    }

    void SetArea(float top, float left, float bottom, float right) {
        DesignSettings* s = doc_.settings;
        s->BoundsMinZ = top, s->BoundsMinX = left, s->BoundsMaxZ = bottom, s->BoundsMaxX = right;
    }

    void Paint() {
        const RECT all = {0, 0, kWidth, kHeight};
        PaintPlanContents(dc_, &all, kDrawEveryObject);
    }

    // A grid spacing, in inches, that is `units` plan units on the canvas.
    float Inches(float units) const { return units / PlanUnitsToDisplay(1.0f, doc_.settings, false); }
};

TEST_F(PlanPaintingTest, TheFrameSurroundsTheAreaWithGreyBeyondItsMargin) {
    doc_.settings->GridVisible = 0;
    Paint();
    SavePicture("frame");
    // The frame in the secondary drawing colour, nothing inside it.
    EXPECT_EQ(kFrameColour, Pixel(300, 200));
    EXPECT_EQ(kFrameColour, Pixel(300, 280));
    EXPECT_EQ(kFrameColour, Pixel(200, 240));
    EXPECT_EQ(kFrameColour, Pixel(440, 240));
    EXPECT_EQ(0, InkIn(201, 201, 440, 280));
    // Grey from 150 off the frame to the canvas's edges.
    const struct {
        int x, y;
        COLORREF colour;
    } kPoints[] = {{10, 10, kGrey},  {300, 49, kGrey},   {300, 51, kWhite}, {49, 300, kGrey},
                   {51, 300, kWhite}, {590, 300, kWhite}, {592, 300, kGrey}, {300, 429, kWhite},
                   {300, 432, kGrey}, {639, 479, kGrey}};
    for (const auto& p : kPoints) {
        EXPECT_EQ(p.colour, Pixel(p.x, p.y)) << p.x << ", " << p.y;
    }
    // At half zoom the frame halves and so does its margin.
    Clear();
    doc_.settings->PlanZoom = 0.5f;
    Paint();
    EXPECT_EQ(kFrameColour, Pixel(150, 100));
    EXPECT_EQ(kGrey, Pixel(24, 100));
    EXPECT_EQ(kWhite, Pixel(26, 100));
}

TEST_F(PlanPaintingTest, GridLinesNeedFourUnitsOnScreenAndDotsSix) {
    const float area[4] = {0, 0, 120, 120};
    const float plane[3] = {0, 0, 0};
    const struct {
        float spacing, zoom;
        bool dots;
        bool drawn;
    } kCases[] = {
        {3.9f, 1.0f, false, false}, {4.0f, 1.0f, false, true}, {8.0f, 0.49f, false, false},
        {8.0f, 0.5f, false, true},  {5.9f, 1.0f, true, false}, {6.0f, 1.0f, true, true},
    };
    for (const auto& c : kCases) {
        Clear();
        doc_.settings->PlanZoom = c.zoom;
        if (c.dots) {
            DrawGridLinesAlt(dc_, c.spacing, c.spacing, 0, 0, area, true);
        } else {
            DrawGridLines(dc_, c.spacing, c.spacing, 0, 0, area, true, plane, false);
        }
        EXPECT_EQ(c.drawn, InkIn(0, 0, 130, 130) > 0) << c.spacing << " at " << c.zoom;
    }
    // Dots are single pixels at the crossings, inside the view only.
    Clear();
    doc_.settings->PlanZoom = 1.0f;
    const float wide[4] = {-60, -60, 60, 1200};
    DrawGridLinesAlt(dc_, 6, 6, 0, 0, wide, true);
    EXPECT_EQ(kGridColour, Pixel(6, 6));
    EXPECT_EQ(kWhite, Pixel(7, 6));
    EXPECT_EQ(kWhite, Pixel(6, 9));
    EXPECT_EQ(kGridColour, Pixel(636, 0));
}

TEST_F(PlanPaintingTest, ALineRunsThroughTheCentreAndTheEdgesAreAddedWhenTheLinesMissThem) {
    // Spacing 16: across 64 an even count of spacings, the lines start at the edge; across 80 an
    // odd count, the lines move half a spacing in and both edges are drawn as well.
    doc_.settings->GridSpacingX = doc_.settings->GridSpacingZ = Inches(16);
    doc_.settings->SnapGridX = doc_.settings->SnapGridZ = Inches(16);
    const struct {
        float right;
        std::vector<int> lines, gaps;
    } kCases[] = {{264, {232, 200, 216, 264}, {208, 256}}, {280, {240, 200, 208, 272, 280}, {216, 264}}};
    for (const auto& c : kCases) {
        Clear();
        SetArea(200, 200, 280, c.right);
        Paint();
        for (int x : c.lines) {
            EXPECT_EQ(kGridColour, Pixel(x, 250)) << c.right << ": " << x;
        }
        for (int x : c.gaps) {
            EXPECT_EQ(kWhite, Pixel(x, 250)) << c.right << ": " << x;
        }
    }
}

TEST_F(PlanPaintingTest, WithTheGridHiddenOnlyTheFrameShowsButTheQuickStartScreenShowsItAlways) {
    doc_.settings->GridSpacingX = doc_.settings->GridSpacingZ = Inches(16);
    const struct {
        uint8_t visible, quickStart;
        bool grid;
    } kCases[] = {{1, 0, true}, {0, 0, false}, {0, 1, true}};
    for (const auto& c : kCases) {
        Clear();
        doc_.settings->GridVisible = c.visible;
        doc_.viewModeFlag = c.quickStart;
        Paint();
        EXPECT_EQ(c.grid, CountOf(kGridColour, 201, 201, 440, 280) > 0) << int(c.visible) << int(c.quickStart);
        EXPECT_EQ(c.grid ? kGridColour : kFrameColour, Pixel(300, 200)) << "the grid's edge over the frame";
    }
    doc_.viewModeFlag = 0;
}

TEST_F(PlanPaintingTest, TheSnapGridShowsInItsOwnColourWhenAskedFor) {
    DesignSettings* s = doc_.settings;
    s->MinorGridColor = Rgb16FromBytes(0, 160, 0);
    s->GridSpacingX = s->GridSpacingZ = Inches(40);
    s->SnapGridX = s->SnapGridZ = Inches(8);
    s->ShowMinorGridLines = 1;
    Paint();
    // The snap grid's lines at 8, the grid's at 40 over them, through the centre (320, 240).
    EXPECT_EQ(kGridColour, Pixel(320, 250));
    EXPECT_EQ(RGB(0, 160, 0), Pixel(328, 250));
    Clear();
    s->ShowMinorGridLines = 0;
    Paint();
    EXPECT_EQ(0, CountOf(RGB(0, 160, 0), 201, 201, 440, 280));
}

class LayerDrawingTest : public PlanCanvasTest {
protected:
    void SetUp() override {
        PlanCanvasTest::SetUp();
        DesignSettings* s = doc_.settings;
        s->InactiveColor = Rgb16FromBytes(150, 180, 255);
        s->PlanColors[1] = Rgb16FromBytes(0, 128, 0);     // the Floor plan
        s->PlanColors[6] = Rgb16FromBytes(255, 0, 0);     // decks
        s->VisiblePlans = 0x2 | 0x40;
        doc_.activeLayer = Floor(1);
    }
    void TearDown() override {
        g_App.dxfExportActive = 0;
        g_App.topographyPass = 0;
        PlanCanvasTest::TearDown();
    }

    PlanObject* Line(int floor, float y, int32_t planBits = 0x2) {
        PlanObject* obj = Outline(Floor(floor), ObjectKind::Polyline, false, {{100, 0, y}, {300, 0, y}});
        obj->PlanBits = planBits;
        return obj;
    }

    PlanObject* Deck(int floor, float x) {
        PlanObject* deck = Outline(Floor(floor), ObjectKind::Deck, true,
                                   {{x, 0, 300}, {x + 120, 0, 300}, {x + 120, 0, 420}, {x, 0, 420}});
        deck->PlanBits = 0x40;
        return deck;
    }

    void DrawAll() {
        const RECT all = {0, 0, kWidth, kHeight};
        DrawAllLayers(dc_, doc_.firstLayer, &all, kDrawEveryObject, nullptr);
    }
};

TEST_F(LayerDrawingTest, OtherFloorsArePaleAndTheActiveOneIsDrawnLastInItsColours) {
    Line(0, 100);
    Line(1, 120);
    Line(2, 140);
    // Crossing lines of the first and second floors: the active floor's lies on top.
    PlanObject* below = Outline(Floor(0), ObjectKind::Polyline, false, {{200, 0, 50}, {200, 0, 200}});
    below->PlanBits = 2;
    DrawAll();
    const COLORREF pale = RGB(150, 180, 255);
    EXPECT_EQ(pale, Pixel(150, 100));
    EXPECT_EQ(RGB(0, 128, 0), Pixel(150, 120));
    EXPECT_EQ(pale, Pixel(150, 140));
    EXPECT_EQ(RGB(0, 128, 0), Pixel(200, 120));
    // The colours are back as they were.
    EXPECT_EQ(0, doc_.settings->ForegroundColor.Red);
    EXPECT_EQ(nullptr, g_App.objectBeingDrawn);

    // A hidden floor draws nothing, not even its decks.
    Clear();
    Deck(2, 400);
    Floor(2)->Visible = 0;
    DrawAll();
    EXPECT_EQ(0, InkIn(100, 130, 190, 150));
    EXPECT_EQ(0, InkIn(390, 290, 530, 430));
}

TEST_F(LayerDrawingTest, DecksAreHatchedPalerOnTheActiveFloorAndNotAtAllInTheFramingPlan) {
    PlanObject* upper = Deck(1, 100);
    PlanObject* lower = Deck(0, 300);
    DrawAll();
    SavePicture("decks");
    // The deck colour, red, half way to white and a tenth as saturated.
    EXPECT_GT(CountOf(RGB(255, 229, 229), 105, 305, 215, 415), 200);
    EXPECT_GT(CountOf(RGB(150, 180, 255), 305, 305, 415, 415), 200);
    // Forward diagonals: down to the right, 8 apart.
    // The Framing plan shows a deck's joists instead: concrete decks have none, so nothing of them
    // shows there; a wooden deck shows its dotted joist lines alone.
    Clear();
    doc_.settings->CurrentPlanBits = 0x200;
    upper->FramingFlags = lower->FramingFlags = (int32_t)FramingFlag::Concrete;
    DrawAll();
    EXPECT_EQ(0, CountOf(RGB(255, 229, 229), 105, 305, 215, 415));
    EXPECT_EQ(0, CountOf(RGB(150, 180, 255), 305, 305, 415, 415));
    Clear();
    lower->FramingFlags = (int32_t)FramingFlag::Wood;
    *FramingValue(lower, 1) = 16.0f;
    DrawAll();
    const int joists = CountOf(RGB(150, 180, 255), 305, 305, 415, 415);
    EXPECT_GT(joists, 0);
    EXPECT_LT(joists, 200);
}

TEST_F(LayerDrawingTest, TerrainTakesTheTopographyColourOutsideTheLandscapePlan) {
    DesignSettings* s = doc_.settings;
    s->TopographyLineColor = Rgb16FromBytes(0, 200, 200);
    s->PlanColors[7] = Rgb16FromBytes(120, 60, 0);
    s->ShowTopographyLines = 1;
    s->VisiblePlans = 0x2 | 0x80;
    PlanObject* contour = Outline(Floor(1), ObjectKind::Topography, false, {{100, 0, 200}, {300, 0, 200}});
    contour->PlanBits = 0x80;
    // Outside the Landscape plan it is drawn in the terrain pass alone.
    DrawAll();
    EXPECT_EQ(0, InkIn(0, 195, kWidth, 205));
    g_App.topographyPass = 1;
    DrawAll();
    g_App.topographyPass = 0;
    EXPECT_EQ(RGB(0, 200, 200), Pixel(200, 200));
    Clear();
    s->CurrentPlanBits = 0x80;
    DrawAll();
    EXPECT_EQ(RGB(120, 60, 0), Pixel(200, 200));
}

TEST_F(LayerDrawingTest, ObjectsOutsideTheVisiblePlansAreLeftOutWithTheirParts) {
    PlanObject* path = Line(1, 100, 0x80);
    PlanObject* part = Outline(nullptr, ObjectKind::Polyline, false, {{100, 0, 110}, {300, 0, 110}});
    part->Parent = path;
    path->GeneratedParts = part;
    path->Kind = ObjectKind::Pathway;
    DrawAll();
    EXPECT_EQ(0, InkIn(0, 90, kWidth, 120));
    doc_.settings->VisiblePlans |= 0x80;
    DrawAll();
    EXPECT_GT(InkIn(0, 109, kWidth, 111), 150);
}

TEST_F(LayerDrawingTest, WallsShowTheirBodiesPaleOnOtherFloorsAndExportTheirCentreLines) {
    PlanObject* active = Outline(Floor(1), ObjectKind::Wall, false, {{100, 0, 100}, {400, 0, 100}});
    PlanObject* other = Outline(Floor(0), ObjectKind::Wall, true,
                                {{100, 0, 200}, {400, 0, 200}, {400, 0, 400}, {100, 0, 400}});
    for (PlanObject* wall : {active, other}) {
        wall->LineWidth = 6.0f;
        RegenerateWall(wall);
    }
    DrawAll();
    SavePicture("walls");
    const float half = PlanUnitsToDisplay(6.0f, doc_.settings, false) / 2.0f;
    EXPECT_EQ(kBody, Pixel(250, 100));
    EXPECT_EQ(RGB(0, 0, 0), Pixel(250, 100 - (int)half));
    EXPECT_EQ(RGB(150, 180, 255), Pixel(250, 200));
    EXPECT_EQ(RGB(150, 180, 255), Pixel(250, 200 - (int)half));
    EXPECT_EQ(kWhite, Pixel(250, 300));  // a closed wall's band is a ring

    // No body from the side, and none in the export, which takes the centre lines instead.
    Clear();
    g_ViewProjection.Pitch = 0;
    SetupViewRotation(0, 0, &g_ViewProjection.CosPitch, &g_ViewProjection.SinPitch, &g_ViewProjection.CosYaw,
                      &g_ViewProjection.SinYaw, false);
    DrawAll();
    EXPECT_EQ(0, CountOf(kBody, 0, 0, kWidth, kHeight));
    g_ViewProjection = InitialViewProjection();
    Clear();
    g_records.clear();
    ListenToStandInsAndExports(RecordExports);
    g_App.dxfExportActive = 1;
    DrawAll();
    g_App.dxfExportActive = 0;
    ListenToStandInsAndExports(nullptr);
    const auto& records = g_records;
    EXPECT_EQ(0, CountOf(kBody, 0, 0, kWidth, kHeight));
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ(1, records[0].record.closed);  // the other floor first
    EXPECT_EQ((std::vector<float>{100, 200, 400, 200, 400, 400, 100, 400}), records[0].points);
    EXPECT_EQ(0, records[1].record.closed);
    EXPECT_FLOAT_EQ(2 * half, records[1].record.lineWidth);
    EXPECT_EQ(6, records[1].record.lineStyle);
    EXPECT_EQ((std::vector<float>{100, 100, 400, 100}), records[1].points);
}

TEST_F(LayerDrawingTest, TheExportTakesADeckAsItsOutlineWithoutTheHatch) {
    Deck(1, 100);
    g_records.clear();
    calls_.clear();
    ListenToStandInsAndExports(RecordExports);
    g_App.dxfExportActive = 1;
    DrawAll();
    g_App.dxfExportActive = 0;
    ListenToStandInsAndExports(nullptr);
    // One closed polyline round the deck; no hatch edges, and no hatch on the canvas.
    ASSERT_EQ(1u, g_records.size());
    EXPECT_EQ(1, g_records[0].record.closed);
    EXPECT_EQ((std::vector<float>{100, 300, 220, 300, 220, 420, 100, 420, 100, 300}), g_records[0].points);
    EXPECT_EQ(0, CountOf(RGB(255, 229, 229), 105, 305, 215, 415));
}

class PolygonFillTest : public PlanCanvasTest {
protected:
    PlanObject* Square(float x, float y, float side, int16_t rows = 1) {
        PlanObject* obj = Outline(ObjectKind::Polygon, true,
                                  {{x, 0, y}, {x + side, 0, y}, {x + side, 0, y + side}, {x, 0, y + side}});
        obj->PointRows = rows;
        return obj;
    }
};

TEST_F(PolygonFillTest, TheFirstRowIsFilledByTheFillMode) {
    const RGB16 blue = Rgb16FromBytes(0, 0, 255);
    const RGB16 black = {0, 0, 0};
    const struct {
        int16_t mode;
        int expectedInside;   // blue pixels inside a 40 by 40 square
    } kCases[] = {{-1, 0}, {3, 40 * 40}, {0, 40 * 40}};
    for (const auto& c : kCases) {
        Clear();
        PlanObject* square = Square(100, 100, 50);
        DrawObjectPolygon(dc_, square, PS_SOLID, 1, black, blue, c.mode);
        EXPECT_EQ(c.expectedInside, CountOf(RGB(0, 0, 255), 105, 105, 145, 145)) << c.mode;
        EXPECT_EQ(RGB(0, 0, 0), Pixel(100, 120)) << c.mode;
    }
    // Hatches: lines of the fill colour with white between them.
    for (int16_t mode : {1, 2}) {
        Clear();
        DrawObjectPolygon(dc_, Square(100, 100, 50), PS_NULL, 0, black, blue, mode);
        const int inked = CountOf(RGB(0, 0, 255), 105, 105, 145, 145);
        EXPECT_GT(inked, 100) << mode;
        EXPECT_LT(inked, 600) << mode;
    }
    // Rows: none draws nothing; of two rows only the first is filled (its last point closes it).
    Clear();
    DrawObjectPolygon(dc_, Square(100, 100, 50, 0), PS_SOLID, 1, black, blue, 3);
    EXPECT_EQ(0, InkIn(0, 0, kWidth, kHeight));
    PlanObject* rows = Outline(ObjectKind::Polygon, true,
                               {{100, 0, 100}, {150, 0, 100}, {150, 0, 150}, {300, 0, 300}, {350, 0, 300}, {350, 0, 350}});
    rows->PointRows = 2;
    DrawObjectPolygon(dc_, rows, PS_SOLID, 1, black, blue, 3);
    EXPECT_EQ(RGB(0, 0, 255), Pixel(140, 120));
    EXPECT_EQ(0, InkIn(290, 290, 360, 360));
}

TEST_F(PolygonFillTest, CurvedSpansAreFollowedAndTheExportGetsEveryEdge) {
    const RGB16 blue = Rgb16FromBytes(0, 0, 255);
    const RGB16 black = {0, 0, 0};
    // A square whose top side bows up by about 30: its flattened fill follows the bow.
    PlanObject* square = Square(100, 200, 100);
    square->FirstPoint->ControlB[2] = -120.0f;
    square->FirstPoint->Next->ControlA[2] = 120.0f;
    DrawFlattenedObjectPolygon(dc_, square, PS_NULL, 0, black, blue, 3);
    EXPECT_EQ(RGB(0, 0, 255), Pixel(150, 180));
    Clear();
    DrawObjectPolygon(dc_, square, PS_NULL, 0, black, blue, 3);
    EXPECT_EQ(kWhite, Pixel(150, 180));
    EXPECT_EQ(200.0f, square->FirstPoint->Next->Y);  // the object keeps its points

    g_App.dxfExportActive = 1;
    DrawObjectPolygon(dc_, square, PS_NULL, 0, black, blue, 3);
    g_App.dxfExportActive = 0;
    EXPECT_EQ(square, g_App.exportCurrentObject);
    g_App.exportCurrentObject = nullptr;
    const auto edges = CallsOf("WriteExportStyledSegment");
    ASSERT_EQ(4u, edges.size());
    EXPECT_EQ(100.0f, edges[3].values[0]);   // the closing edge, from the last corner to the first
    EXPECT_EQ(300.0f, edges[3].values[1]);
    EXPECT_EQ(100.0f, edges[3].values[2]);
    EXPECT_EQ(200.0f, edges[3].values[3]);
}

TEST_F(PolygonFillTest, AWallBodyShowsOnlyWhenItsWallIsInAVisiblePlan) {
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{100, 0, 100}, {400, 0, 100}});
    wall->LineWidth = 6.0f;
    RegenerateWall(wall);
    PlanObject* band = WallBandOutline(wall);
    DrawWallBodyFill(dc_, band, wall);
    EXPECT_EQ(kBody, Pixel(250, 100));
    Clear();
    wall->PlanBits = 0x80;
    doc_.settings->VisiblePlans = 0x4;
    DrawWallBodyFill(dc_, band, wall);
    EXPECT_EQ(0, InkIn(0, 0, kWidth, kHeight));
}

TEST_F(PolygonFillTest, ADraggedWallShowsItsBodyWhereTheDragTakesIt) {
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{100, 0, 100}, {300, 0, 100}});
    wall->LineWidth = 6.0f;
    RegenerateWall(wall);
    DragRecord drag = {};
    drag.dragCurrent[0] = 100.0f;
    drag.dragCurrent[2] = 50.0f;
    DrawPlanObject(dc_, wall, nullptr, kDrawEveryObject | kDragMove, &drag);
    // Light green with a black outline at the moved place; nothing where the wall stands.
    EXPECT_EQ(RGB(142, 221, 142), Pixel(300, 150));
    EXPECT_EQ(RGB(0, 0, 0), Pixel(300, 150 - (int)(PlanUnitsToDisplay(6.0f, doc_.settings, false) / 2)));
    EXPECT_EQ(0, InkIn(90, 90, 310, 110));
    EXPECT_EQ(100.0f, wall->FirstPoint->X);
}

} // namespace
