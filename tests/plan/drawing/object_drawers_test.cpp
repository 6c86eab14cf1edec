// The figures of drag roofs, filled detail shapes, wall dimension symbols, contour labels,
// animation paths and wall bodies.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../plan_canvas.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/point_drag_transforms.h"
#include "core/geometry/angles.h"
#include "core/ids/object_kinds.h"
#include "core/needs/stand_in_calls.h"
#include "plan/export_listening.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "exchange/dxf_export_sink.h"
#include "plan/drawing/object_drawers.h"
#include "plan/drawing/plan_object_drawing.h"
#include "plan/drawing/plan_primitives.h"

namespace {


struct Xy {
    float x, y;
};

// Each pitch arrow writes its run, 12 in the imperial test design, beside its shaft.
size_t PitchArrowsDrawn(const std::vector<StandInCall>& calls) {
    size_t count = 0;
    for (const StandInCall& call : calls) {
        // The whole text has to be 12, so dimension texts and other labels are not counted.
        count += call.service == "DrawPlanLabelText" && call.text == "12" ? 1 : 0;
    }
    return count;
}

// What the roof tests' listener saw: the points of each exported polyline.
std::vector<Xy> g_exportedPoints;

// Gathers points while the write is being reported. Polylines are appended one after another, so a
// roof exported in several strokes would show up as one longer list.
void WatchRoof(const char* service, const void*) {
    const std::string name = service;
    if (name == "WriteExportPolyline") {
        // The pending points lie as x, y pairs: point i is at 2i and 2i + 1.
        const float* p = PendingExportPoints();
        for (int i = 0; i < PendingExportPointCount(); ++i) {
            g_exportedPoints.push_back({p[2 * i], p[2 * i + 1]});
        }
    }
}

class RoofPlanTest : public PlanCanvasTest {
protected:
    void SetUp() override {
        PlanCanvasTest::SetUp();
        g_exportedPoints.clear();
        ListenToStandInsAndExports(WatchRoof);
    }

    // A rectangle with its first corner at (100, 100) and its first edge along x. Material carries
    // the roof's shape number, LineWidth its rise over a run of 12.
    PlanObject* Roof(int shape, float width, float depth) {
        PlanObject* roof = Outline(ObjectKind::Roof, true, {{100, 0, 100}, {100 + width, 0, 100},
                                                             {100 + width, 0, 100 + depth}, {100, 0, 100 + depth}});
        roof->Material = shape;
        roof->LineWidth = 6;
        return roof;
    }
};

TEST_F(RoofPlanTest, AGableRoofShowsItsEavesRidgeAndTwoArrowsTowardTheLongEaves) {
    PlanObject* roof = Roof(2, 240, 120);
    // Dimension lines would add ink to the strips measured below.
    doc_.settings->AutoDimensions = 0;
    DrawPlanObject(dc_, roof, nullptr, kDrawEveryObject, nullptr);
    SavePicture("gable_roof");
    // One pixel row from x 100 up to but not including 340, so an unbroken eave gives 240.
    EXPECT_EQ(240, InkIn(100, 100, 340, 101));      // the first eave
    EXPECT_EQ(240, InkIn(100, 160, 340, 161));      // the ridge through the middles of the ends
    // Rows 100 to 220 with both corners included: 120 + 1 pixels.
    EXPECT_EQ(121, InkIn(100, 100, 101, 221));      // both end lines of a gable
    EXPECT_GT(InkIn(219, 60, 222, 230), 80);        // the two arrows across the ridge at its middle
    EXPECT_EQ(2u, PitchArrowsDrawn(calls_));
}

TEST_F(RoofPlanTest, ExportListsWalkEachShapeInOneStroke) {
    // Corners P0 (100, 100), P1 (340, 100), P2 (340, 220), P3 (100, 220); half span 60.
    const Xy p0 = {100, 100}, p1 = {340, 100}, p2 = {340, 220}, p3 = {100, 220};
    const Xy l = {100, 160}, r = {340, 160};
    // One half span along the ridge line from the middles of the ends, inward or outward: 100 + 60
    // = 160 and 100 - 60 = 40 on the left, 340 - 60 = 280 and 340 + 60 = 400 on the right.
    const Xy lIn = {160, 160}, rIn = {280, 160}, lOut = {40, 160}, rOut = {400, 160};
    const struct {
        int shape;
        // To avoid lifting the pen a walk may go over a line twice. In shape 1 the eave from p3 to
        // p2 is repeated to reach the right end, and the hip from rIn to p1 is retraced to get
        // back for the ridge.
        std::vector<Xy> walk;
    } kCases[] = {
        {1, {p0, p1, p2, p3, p0, lIn, p3, p2, rIn, p1, rIn, lIn}},
        {2, {p0, p1, p2, p3, p0, l, r}},
        {3, {p0, p1, p2, p3, p0, lIn, p3, lIn, r, lIn}},
        {4, {p0, p1, p2, p3, lOut, p0, lOut, r}},
        {5, {lOut, p0, p1, p2, p3, lOut, {280, 160}, p1, {280, 160}, p2}},
        {6, {p0, p1, rOut, p2, p3, lOut, p0, lOut, rOut}},
        {7, {}},
    };
    for (const auto& c : kCases) {
        PlanObject* roof = Roof(c.shape, 240, 120);
        g_exportedPoints.clear();
        g_App.dxfExportActive = 1;
        DrawPlanObject(dc_, roof, nullptr, kDrawEveryObject, nullptr);
        g_App.dxfExportActive = 0;
        ASSERT_EQ(c.walk.size(), g_exportedPoints.size()) << "shape " << c.shape;
        for (size_t i = 0; i < c.walk.size(); ++i) {
            EXPECT_NEAR(c.walk[i].x, g_exportedPoints[i].x, 1e-3f) << "shape " << c.shape << " point " << i;
            EXPECT_NEAR(c.walk[i].y, g_exportedPoints[i].y, 1e-3f) << "shape " << c.shape << " point " << i;
        }
        FreePlanObject(roof);
    }
}

TEST_F(RoofPlanTest, ArrowsAndDimensionsFollowTheShape) {
    // One arrow for each sloping side: a hip has four, a gable two, and shapes 3 and 5, hipped at
    // one end, three. Shapes 7 and 9 get none.
    const struct {
        int shape;
        size_t arrows;
    } kCases[] = {{1, 4}, {2, 2}, {3, 3}, {4, 2}, {5, 3}, {6, 2}, {7, 0}, {9, 0}};
    for (const auto& c : kCases) {
        PlanObject* roof = Roof(c.shape, 240, 120);
        calls_.clear();
        DrawPlanObject(dc_, roof, nullptr, kDrawEveryObject, nullptr);
        EXPECT_EQ(c.arrows, PitchArrowsDrawn(calls_)) << "shape " << c.shape;
        FreePlanObject(roof);
    }
}

class RoofDimensionTest : public PlanCanvasTest {};

TEST_F(RoofDimensionTest, WithSegmentLengthsEveryLineIsDimensionedAndTheRidgeCarriesItsRise) {
    PlanObject* roof = Outline(ObjectKind::Roof, true, {{100, 0, 100}, {340, 0, 100}, {340, 0, 220}, {100, 0, 220}});
    roof->Material = 1;
    roof->LineWidth = 6;
    doc_.settings->AutoDimensions = 1;
    DrawPlanObject(dc_, roof, nullptr, kDrawEveryObject, nullptr);
    const auto dimensions = CallsOf("DrawDimensionBetweenPoints");
    ASSERT_EQ(9u, dimensions.size());  // a hip: four eaves, four hips and the ridge
    // The ridge is dimensioned last; the recorded values hold start x, start y, end x and end y.
    const StandInCall& ridge = dimensions.back();
    EXPECT_FLOAT_EQ(160, ridge.values[0]);  // shortened by the half span at each end
    EXPECT_FLOAT_EQ(280, ridge.values[2]);
    // A rise of 60 x 6 / 12 = 30 plan units, 15 inches at the design's scale.
    EXPECT_NE(std::string::npos, ridge.text.find("RidgeHt=")) << ridge.text;
    EXPECT_NE(std::string::npos, ridge.text.find("1'-3\"")) << ridge.text;
    // The arrows of a narrow roof start behind its ridge: d1 = (60 - 80) / 2.
    ASSERT_EQ(4u, PitchArrowsDrawn(calls_));
    // Three points draw nothing.
    calls_.clear();
    // With three corners the drawer leaves before drawing or calling anything. It is called
    // directly, so the result is this drawer's own.
    PlanObject* short_ = Outline(ObjectKind::Roof, true, {{100, 0, 300}, {340, 0, 300}, {340, 0, 400}});
    Clear();
    DrawRoofPlan(dc_, short_, nullptr, kDrawEveryObject, nullptr);
    EXPECT_EQ(0, InkIn(0, 0, kWidth, kHeight));
    EXPECT_TRUE(calls_.empty());
}

class DetailShapeTest : public PlanCanvasTest {
protected:
    // Option picks the fill: 0 none, 1 the background colour, 2 the foreground colour, 3 a hatch.
    // The rectangle spans x 100 to 300 and y 100 to 200.
    PlanObject* Rectangle(int16_t pattern, int16_t lineStyle) {
        PlanObject* shape =
            Outline(ObjectKind::DetailObject, true, {{100, 0, 100}, {300, 0, 100}, {300, 0, 200}, {100, 0, 200}});
        shape->Subkind = 1;
        shape->Option = pattern;
        shape->LineStyle = lineStyle;
        shape->LineWidth = 1;
        return shape;
    }
};

TEST_F(DetailShapeTest, FillsOnScreenAndOnPaper) {
    DesignSettings* s = doc_.settings;
    s->ForegroundColor = Rgb16FromBytes(0, 0, 160);
    s->BackgroundColor = Rgb16FromBytes(230, 230, 200);
    const struct {
        int16_t pattern;
        uint8_t printing;
        COLORREF inside;
    } kCases[] = {
        {1, 0, RGB(230, 230, 200)},  // hides what lies below in the plan's background
        {1, 1, RGB(255, 255, 255)},  // white on paper
        {2, 0, RGB(0, 0, 160)},
        {2, 1, RGB(0, 0, 160)},
        {0, 0, RGB(128, 128, 128)},  // no fill: what lay below shows through
    };
    for (const auto& c : kCases) {
        // Grey instead of white, or the white fill on paper could not be told from an untouched
        // canvas.
        Clear(RGB(128, 128, 128));
        PlanObject* shape = Rectangle(c.pattern, 6);
        g_App.printMode = c.printing;
        // The canvas itself acts as the printer at scale 1, so printed and screen figures land on
        // the same pixels. Mode and context are assigned on each pass, which undoes a printing
        // case before the next one.
        g_App.printDC = c.printing ? dc_ : nullptr;
        g_App.printScaleX = g_App.printScaleY = 1.0f;
        DrawPlanObject(dc_, shape, nullptr, kDrawEveryObject, nullptr);
        EXPECT_EQ(c.inside, Pixel(200, 150)) << c.pattern << " " << int(c.printing);
        EXPECT_EQ(RGB(0, 0, 160), Pixel(200, 100)) << "the outline";
        FreePlanObject(shape);
    }
}

TEST_F(DetailShapeTest, AFilledShapeIsStrokedSolidWithoutChangingItsLineStyle) {
    PlanObject* shape = Rectangle(3, PS_DASH);
    g_App.dxfExportActive = 1;
    // A value of -1 would mean that no polyline was exported.
    int32_t exportedStyle = -1;
    // The listener lambda captures nothing, so it reaches the local result through a static
    // pointer.
    static int32_t* g_style = nullptr;
    g_style = &exportedStyle;
    ListenToStandInsAndExports([](const char* service, const void* subject) {
        if (std::string(service) == "WriteExportPolyline") {
            *g_style = static_cast<const ExportPolylineRecord*>(subject)->lineStyle;
        }
    });
    DrawPlanObject(dc_, shape, nullptr, kDrawEveryObject, nullptr);
    EXPECT_EQ(PS_DASH, shape->LineStyle);
    EXPECT_EQ(6, exportedStyle);             // exported as it is stroked
    EXPECT_EQ(200, InkIn(100, 100, 300, 101));  // a solid edge
    EXPECT_GT(InkIn(110, 110, 290, 190), 1000); // the forward diagonal hatch
    ASSERT_NE(nullptr, shape->OwnedBuffer);  // the screen polygon is kept with the shape
    // This pointer field holds a count, the polygon's four corners, and must not be followed as an
    // address.
    EXPECT_EQ(4, (int)reinterpret_cast<intptr_t>(shape->OwnedRecord));
}

TEST_F(DetailShapeTest, ADraggedShapeIsStrokedWhereTheDragPutsItAndNotFilled) {
    PlanObject* shape = Rectangle(2, 6);
    DragRecord drag = {};
    // The rest of the record is zero, so the drag runs from 0 to 200 and moves the shape 200 down:
    // its top edge goes from y 100 to y 300.
    drag.dragCurrent[kAxisY] = 200;
    DrawPlanObject(dc_, shape, nullptr, kDrawEveryObject | kDragMove, &drag);
    EXPECT_EQ(0, InkIn(0, 90, kWidth, 210));
    EXPECT_EQ(200, InkIn(100, 300, 300, 301));
    EXPECT_EQ(0, InkIn(110, 310, 290, 390));
    // The drag is applied to what is drawn, not to the stored points.
    EXPECT_EQ(100.0f, shape->FirstPoint->Y);
}

TEST_F(DetailShapeTest, TemporaryPointsAreLeftOutOfTheOutlineAndTheFill) {
    PlanObject* shape = Rectangle(2, 6);
    // A fillet point far outside between the first two corners.
    PathPoint* fillet = CreatePathPoint(2, 0, 0, nullptr, 200, 0, 20, nullptr, nullptr, shape);
    // The path now has five points, and the extra one at y 20 would pull the edge above y 90 if it
    // were followed.
    InsertPathPointAfter(fillet, shape, shape->FirstPoint);
    DrawPlanObject(dc_, shape, nullptr, kDrawEveryObject, nullptr);
    EXPECT_EQ(0, InkIn(0, 0, kWidth, 90));
    EXPECT_EQ(4, (int)reinterpret_cast<intptr_t>(shape->OwnedRecord));
}

// Closing a two-point line adds a way back along the same pixels, whose dashes could fill the gaps
// of the first. Both forms therefore have to leave the same ink.
TEST_F(DetailShapeTest, AClosedTwoPointLineShowsItsDashesAsAnOpenOneDoes) {
    int ink[2] = {};
    for (bool closed : {false, true}) {
        Clear();
        PlanObject* line = Outline(ObjectKind::DetailObject, closed, {{100, 0, 100}, {300, 0, 100}});
        line->Subkind = 1;
        line->LineStyle = 9;
        line->LineWidth = 1;
        DrawPlanObject(dc_, line, nullptr, kDrawEveryObject, nullptr);
        ink[closed] = InkIn(100, 99, 301, 102);
        FreePlanObject(line);
    }
    EXPECT_GT(ink[0], 0);
    EXPECT_LT(ink[0], 180) << "an open dashed line has gaps";
    EXPECT_EQ(ink[0], ink[1]);
}

// The piece count follows CurveSegments but is held between 8 and 20: 4 gives 8, 10 stays 10, 50
// gives 20.
TEST_F(DetailShapeTest, CurvedEdgesTakeEightToTwentyPieces) {
    PlanObject* shape = Outline(ObjectKind::DetailObject, false, {{100, 0, 100}, {300, 0, 100}});
    shape->Subkind = 2;
    shape->FirstPoint->ControlB[kAxisY] = 100;
    const struct {
        int16_t steps;
        int pieces;
    } kCases[] = {{4, 8}, {10, 10}, {50, 20}};
    for (const auto& c : kCases) {
        doc_.settings->CurveSegments = c.steps;
        g_App.dxfExportActive = 1;
        // While collecting, the segment's points stay pending, so they can be counted here.
        g_App.exportCollecting = 1;
        DrawDetailShapeSegment(dc_, shape, shape->FirstPoint, shape->FirstPoint->Next, kDrawEveryObject, nullptr);
        EXPECT_EQ(c.pieces + 1, PendingExportPointCount()) << c.steps;
        const ExportPolylineRecord record = {};
        // Writing empties the pending points. Otherwise the 9 of the first case would be added to
        // the 11 of the second.
        WriteExportPolyline(&record);
    }
}

class AnnotationTest : public PlanCanvasTest {};

TEST_F(AnnotationTest, AWallDimensionSymbolStartsOnTheCentreLineOrTheFace) {
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{100, 0, 100}, {300, 0, 100}});
    wall->LineWidth = 8;  // 8 inches: 16 plan units, so the face lies 8 off the centre line
    PlanObject* symbol = Member(wall, ObjectKind::WallSymbol, false, {{150, 0, 100}, {170, 0, 100}});
    symbol->Subkind = kSubkindWallDimension;
    auto* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
    record->segmentStart = wall->FirstPoint;
    record->segmentEnd = wall->FirstPoint->Next;
    record->offset = 50;
    record->height = 120;
    symbol->KindData = record;
    const struct {
        int16_t fromFace;
        uint8_t otherSide;
        // The wall runs along x at y 100 with its faces at 108 and 92, and the line is 120 long.
        // From the face it ends at 108 + 120 = 228, on the other side at 92 - 120 = -28.
        float startY, endY;
    } kCases[] = {{0, 0, 100, 220}, {1, 0, 108, 228}, {0, 1, 100, -20}, {1, 1, 92, -28}};
    for (const auto& c : kCases) {
        calls_.clear();
        symbol->FirstPoint->SegmentOption = c.fromFace;
        record->flip = c.otherSide;
        DrawPlanObject(dc_, symbol, nullptr, kDrawEveryObject, nullptr);
        const auto lines = CallsOf("DrawDimensionLine");
        ASSERT_EQ(1u, lines.size());
        EXPECT_NEAR(150, lines[0].values[0], 1e-3f);
        EXPECT_NEAR(c.startY, lines[0].values[1], 1e-3f) << c.fromFace << int(c.otherSide);
        EXPECT_NEAR(150, lines[0].values[2], 1e-3f);
        EXPECT_NEAR(c.endY, lines[0].values[3], 1e-3f) << c.fromFace << int(c.otherSide);
    }
}

TEST_F(AnnotationTest, ContourPointsShowTheirElevationInTheContoursColourOutsideTheLandscapePlan) {
    PlanObject* contour = Outline(ObjectKind::Topography, false, {{10, 0, 10}, {50, 0, 10}, {90, 0, 30}});
    contour->Elevation = 100;
    doc_.settings->CurrentPlanBits = 0x80;
    DrawPlanObject(dc_, contour, nullptr, kDrawEveryObject, nullptr);
    const auto labels = CallsOf("DrawPlanLabelText");
    ASSERT_EQ(3u, labels.size());
    EXPECT_EQ(labels[0].text, labels[2].text);
    // 100 inches are 8 feet 4 inches.
    EXPECT_EQ("8'-4\"", labels[0].text);
}

class AnimationPathTest : public PlanCanvasTest {
protected:
    // Each point gets an elevation of 60 inches, a frame count of 30 and a view along +x. In flags
    // 0x10 turns on the frame counts and 0x28 the name and the elevations; 0x3C adds the view
    // cones to these.
    PlanObject* Path(std::initializer_list<Point3> points, int32_t flags) {
        PlanObject* path = Outline(ObjectKind::AnimationPath, false, points);
        path->IntParams[0] = flags;
        path->Text1 = CopyText("Tour", "Text");
        for (PathPoint* p = path->FirstPoint; p; p = p->Next) {
            p->Elevation = 60;
            p->SegmentInt = 30;
            p->SegmentParams[0] = 90 * kRadiansPerDegreeF;
        }
        return path;
    }
};

TEST_F(AnimationPathTest, AStraightPathShowsItsNameLabelsConesAndArrow) {
    PlanObject* path = Path({{100, 0, 200}, {300, 0, 200}}, 0x3C);
    DrawPlanObject(dc_, path, nullptr, kDrawEveryObject, nullptr);
    const auto labels = CallsOf("DrawPlanLabelText");
    // The name comes first, then one label for the first point; the end of a straight path has
    // none.
    ASSERT_EQ(2u, labels.size());
    EXPECT_EQ("Tour", labels[0].text);
    EXPECT_NEAR(210, labels[0].values[1], 1e-3f);  // the name on the right-hand side of travel
    EXPECT_EQ("E:5'-0\", T:30", labels[1].text);
    EXPECT_NEAR(190, labels[1].values[1], 1e-3f);  // the point label on the other side
    EXPECT_GT(InkIn(150, 180, 170, 200), 0);       // the view cone at the first point
    EXPECT_GT(InkIn(301, 195, 316, 206), 3);       // the arrow beyond the end
}

TEST_F(AnimationPathTest, LabelsReadUprightAndTurnByTheBisectorOfTheirLegs) {
    // Legs at 350 and 10 degrees meet at the middle point: its label turns by 0 degrees.
    const float x1 = 100 + 100 * std::cos(10 * kRadiansPerDegreeF),
                y1 = 200 + 100 * std::sin(10 * kRadiansPerDegreeF);
    const float x2 = x1 + 100 * std::cos(10 * kRadiansPerDegreeF),
                y2 = y1 - 100 * std::sin(10 * kRadiansPerDegreeF);
    PlanObject* path = Path({{100, 0, 200}, {x1, 0, y1}, {x2, 0, y2}}, 0x10);
    DrawPlanObject(dc_, path, nullptr, kDrawEveryObject, nullptr);
    const auto labels = CallsOf("DrawPlanLabelText");
    ASSERT_EQ(2u, labels.size());
    EXPECT_EQ("T:30", labels[0].text);  // frame counts alone, no separator
    EXPECT_NEAR(350, labels[0].values[2], 1e-2f);
    // Cosines are compared because 0 and 360 are the same direction. A plain mean of 350 and 10
    // would be 180, with a cosine of -1.
    EXPECT_NEAR(1.0f, std::cos(labels[1].values[2] * kRadiansPerDegreeF), 1e-4f);  // the bisector, not 180
    // A leg running in -x reads at 0 degrees, not upside down.
    calls_.clear();
    PlanObject* back = Path({{300, 0, 300}, {100, 0, 300}}, 0x10);
    DrawPlanObject(dc_, back, nullptr, kDrawEveryObject, nullptr);
    ASSERT_EQ(1u, CallsOf("DrawPlanLabelText").size());
    // The leg's own direction is 180; the label is turned by half a circle to stay readable.
    EXPECT_NEAR(0, CallsOf("DrawPlanLabelText")[0].values[2], 1e-3f);
}

TEST_F(AnimationPathTest, ACurvedLastLegLabelsItsEndAndLongNamesAreCut) {
    PlanObject* path = Path({{100, 0, 200}, {300, 0, 200}}, 0x28);
    path->FirstPoint->ControlB[kAxisY] = 80;
    std::string longName(300, 'n');
    // The path owns this text, so the old copy is released before a new one takes its place.
    FreeRecord(path->Text1);
    path->Text1 = CopyText(longName.c_str(), "Text");
    DrawPlanObject(dc_, path, nullptr, kDrawEveryObject, nullptr);
    const auto labels = CallsOf("DrawPlanLabelText");
    ASSERT_EQ(3u, labels.size());
    EXPECT_EQ(255u, labels[0].text.size());
    EXPECT_EQ("E:5'-0\"", labels[2].text);
    // A single point has its cone only.
    calls_.clear();
    Clear();
    PlanObject* single = Path({{100, 0, 400}}, 0x3C);
    DrawPlanObject(dc_, single, nullptr, kDrawEveryObject, nullptr);
    EXPECT_TRUE(CallsOf("DrawPlanLabelText").empty());
    EXPECT_GT(InkIn(100, 380, 170, 401), 0);
}

class WallBodyTest : public PlanCanvasTest {
protected:
    // A wall's outline: one face from (x1, y) to (x2, y), back along the other face 20 below.
    PlanObject* Body(float x1, float x2, float y) {
        // Three points to a face, so the first half of the row is one face and the second half the
        // other, in reverse. The caps are the lines joining the halves at x2 and x1.
        return Outline(nullptr, 113, false, {{x1, 0, y}, {(x1 + x2) / 2, 0, y}, {x2, 0, y}, {x2, 0, y + 20},
                                             {(x1 + x2) / 2, 0, y + 20}, {x1, 0, y + 20}});
    }
    PlanObject* wall_ = nullptr;
    void SetUp() override {
        PlanCanvasTest::SetUp();
        wall_ = Outline(ObjectKind::Wall, false, {{0, 0, 0}, {1, 0, 0}});
    }
};

TEST_F(WallBodyTest, JoinedWallsOfOneFillColourShowAsOneBody) {
    const RGB16 black = {0, 0, 0};
    const RGB16 fill = Rgb16FromBytes(180, 180, 180);
    PlanObject* first = Body(100, 200, 100);
    PlanObject* second = Body(200, 300, 100);
    DrawHatchedPolygon(dc_, first, PS_SOLID, 1, black, fill, 0, wall_);
    // Its start cap falls on the first wall's end cap at x 200. Finding the same fill colour
    // already on the canvas leaves the joint open.
    DrawHatchedPolygon(dc_, second, PS_SOLID, 1, black, fill, 0, wall_);
    SavePicture("wall_joint");
    EXPECT_EQ(RGB(180, 180, 180), Pixel(200, 110));   // no line across the joint
    EXPECT_EQ(200, CountOf(RGB(0, 0, 0), 100, 100, 300, 101));  // both faces run on unbroken
    EXPECT_EQ(200, CountOf(RGB(0, 0, 0), 100, 120, 300, 121));
    EXPECT_EQ(RGB(0, 0, 0), Pixel(300, 110));         // the far end cap
    EXPECT_EQ(RGB(0, 0, 0), Pixel(100, 110));         // the first wall's own start cap
    // A fill colour that no pixel can hold keeps every cap.
    Clear();
    // A pixel keeps 8 bits per channel, which widen to a multiple of 257. The red of 180 x 257 + 1
    // = 46261 can therefore never be read back as a match, and the joint is not recognised.
    const RGB16 odd = {180 * 257 + 1, 180 * 257, 180 * 257};
    DrawHatchedPolygon(dc_, first, PS_SOLID, 1, black, odd, 0, wall_);
    DrawHatchedPolygon(dc_, second, PS_SOLID, 1, black, odd, 0, wall_);
    EXPECT_EQ(RGB(0, 0, 0), Pixel(200, 110));
    FreePlanObject(first);
    FreePlanObject(second);
}

TEST_F(WallBodyTest, ClosedWallsLeaveBothCapsOpenAndShortRowsAreDrawnWhole) {
    const RGB16 black = {0, 0, 0};
    const RGB16 fill = Rgb16FromBytes(180, 180, 180);
    PlanObject* body = Body(100, 300, 100);
    wall_->Closed = 1;
    DrawHatchedPolygon(dc_, body, PS_SOLID, 1, black, fill, 0, wall_);
    EXPECT_EQ(RGB(180, 180, 180), Pixel(299, 110));  // no cap at either end
    // A cap would lie at x 300; the fill ends at 299 and the next pixel is still white.
    EXPECT_EQ(RGB(255, 255, 255), Pixel(300, 110));
    EXPECT_EQ(RGB(180, 180, 180), Pixel(100, 110));
    EXPECT_EQ(RGB(0, 0, 0), Pixel(200, 100));
    FreePlanObject(body);

    Clear();
    // Three points cannot be split into two faces with caps, so the triangle is filled and
    // outlined as a plain polygon.
    PlanObject* triangle = Outline(nullptr, 113, false, {{100, 0, 300}, {200, 0, 300}, {150, 0, 350}});
    wall_->Closed = 0;
    DrawHatchedPolygon(dc_, triangle, PS_SOLID, 1, black, fill, 0, wall_);
    EXPECT_EQ(RGB(0, 0, 0), Pixel(150, 300));
    EXPECT_EQ(RGB(180, 180, 180), Pixel(150, 320));
    FreePlanObject(triangle);
}

TEST_F(WallBodyTest, OnPaperTheBodyIsOutlinedAllRound) {
    const RGB16 black = {0, 0, 0};
    const RGB16 fill = Rgb16FromBytes(180, 180, 180);
    PlanObject* first = Body(100, 200, 100);
    PlanObject* second = Body(200, 300, 100);
    g_App.printMode = 1;
    // Printing draws on this context, not on the null one passed below.
    g_App.printDC = dc_;
    g_App.printScaleX = g_App.printScaleY = 1.0f;
    DrawProjectedHatchedPolygon(nullptr, first, PS_SOLID, 1, black, fill, 0, wall_);
    DrawProjectedHatchedPolygon(nullptr, second, PS_SOLID, 1, black, fill, 0, wall_);
    // The same two bodies as on screen, but on paper the cap at the joint stays.
    EXPECT_EQ(RGB(0, 0, 0), Pixel(200, 110));
    FreePlanObject(first);
    FreePlanObject(second);
}

TEST_F(WallBodyTest, OnlyWallMountedSymbolsDrawTheirPrototypeScaledToTheirSize) {
    PlanObject* symbol = Outline(nullptr, ObjectKind::WallSymbol, false, {{0, 0, 0}, {1, 0, 0}});
    PlanObject* part = Outline(nullptr, ObjectKind::Polygon, true, {{0, 0, 0}, {10, 0, 0}, {10, 0, 4}});
    // Linked both ways by hand: the symbol finds its figure through ComponentParts, the part its
    // owner through Parent.
    part->Parent = symbol;
    symbol->ComponentParts = part;
    const float position[3] = {100, 0, 100};
    DrawWallSymbolPrototype(symbol, dc_, kDrawEveryObject, nullptr, 0.0f, position, 73, 30, 8);  // a switch
    // The 10 by 4 triangle stretched to 30 by 8 about the position.
    EXPECT_EQ(31, InkIn(100, 100, 131, 101));
    EXPECT_GT(InkIn(129, 100, 131, 109), 7);
    // The height is scaled on its own, 4 x 2 = 8. Stretching both ways by 3 would reach y 112.
    EXPECT_EQ(0, InkIn(0, 109, kWidth, kHeight));
    Clear();
    // With 73 replaced by 68 nothing at all is drawn, though the prototype and the size are the
    // same.
    DrawWallSymbolPrototype(symbol, dc_, kDrawEveryObject, nullptr, 0.0f, position, 68, 30, 8);  // on the floor
    EXPECT_EQ(0, InkIn(0, 0, kWidth, kHeight));
    FreePlanObject(symbol);
}

} // namespace
