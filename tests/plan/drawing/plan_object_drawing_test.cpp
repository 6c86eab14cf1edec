// Drawing one plan object: pens and colours by kind, visibility, outlines of one and several rows,
// the wall outline's gap, the drawers each kind reaches, export lists and the members.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../plan_canvas.h"
#include "building/generation/generated_parts.h"
#include "building/site/pathway_regeneration.h"
#include "building/stairs_decks/stairway_regeneration.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/point_drag_transforms.h"
#include "core/ids/object_kinds.h"
#include "core/ids/object_subkinds.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/needs/stand_in_calls.h"
#include "plan/export_listening.h"
#include "core/records/kind_records.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/settings/design_settings.h"
#include "core/view/object_display.h"
#include "exchange/dxf_export_sink.h"
#include "plan/drawing/object_colours.h"
#include "plan/drawing/plan_object_drawing.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/tools/shared_tool_operations.h"

namespace {

class PlanObjectDrawingTest : public PlanCanvasTest {
protected:
    // The outline segments an object exports one by one, as (x1, y1, x2, y2).
    std::vector<std::vector<float>> ExportedSegments(PlanObject* obj, const DragRecord* drag = nullptr) {
        calls_.clear();
        g_App.dxfExportActive = 1;
        DrawPlanObject(dc_, obj, nullptr, kDrawEveryObject, drag);
        g_App.dxfExportActive = 0;
        std::vector<std::vector<float>> segments;
        for (const StandInCall& call : CallsOf("WriteExportStyledSegment")) {
            segments.push_back({call.values[0], call.values[1], call.values[2], call.values[3]});
        }
        return segments;
    }
};

TEST_F(PlanObjectDrawingTest, EachKindIsStrokedInThePenOfItsKind) {
    enum Stroke { kSolid, kDashed, kDotted };
    const struct {
        int16_t kind;
        int32_t subkind;
        uint8_t printing;
        Stroke stroke;
        int rows;
    } kCases[] = {
        {ObjectKind::Polyline, 0, 0, kSolid, 1},
        {ObjectKind::PropertyLine, 0, 0, kDashed, 1},
        {ObjectKind::Pathway, 0, 0, kDotted, 1},
        {ObjectKind::DetailObject, 112, 0, kDotted, 1},
        {ObjectKind::DetailObject, 10, 0, kSolid, 1},
        {ObjectKind::Cutout, 0, 0, kDotted, 1},
        {ObjectKind::VistaluxImage, 0, 0, kSolid, 3},
        {ObjectKind::Polyline, 0, 1, kSolid, 1},   // on paper every other kind is a hairline
    };
    HDC printer = CreateCompatibleDC(dc_);
    HBITMAP paper = CreateCompatibleBitmap(dc_, kWidth, kHeight);
    HGDIOBJ previous = SelectObject(printer, paper);
    for (const auto& c : kCases) {
        Clear();
        PlanObject* obj = Outline(nullptr, c.kind, false, {{20, 0, 50}, {220, 0, 50}});
        obj->Subkind = c.subkind;
        g_App.printMode = c.printing;
        g_App.printDC = c.printing ? dc_ : nullptr;  // the paper is the canvas itself
        g_App.printScaleX = g_App.printScaleY = 1.0f;
        DrawPlanObject(c.printing ? printer : dc_, obj, nullptr, kDrawEveryObject, nullptr);
        const int ink = InkIn(20, 50, 220, 51);
        switch (c.stroke) {
        case kSolid: EXPECT_EQ(200, ink) << c.kind; break;
        case kDashed: EXPECT_TRUE(ink > 130 && ink < 170) << c.kind << ": " << ink; break;
        case kDotted: EXPECT_TRUE(ink > 80 && ink < 120) << c.kind << ": " << ink; break;
        }
        EXPECT_EQ(c.rows * ink, InkIn(20, 40, 220, 60)) << c.kind;
        FreePlanObject(obj);
    }
    SelectObject(printer, previous);
    DeleteObject(paper);
    DeleteDC(printer);
}

TEST_F(PlanObjectDrawingTest, WallItemsOnTheActiveFloorTakeTheirPlanColourForThemselvesAlone) {
    doc_.settings->PlanColors[3] = Rgb16FromBytes(0, 192, 192);
    doc_.settings->ForegroundColor = Rgb16FromBytes(10, 20, 30);
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{0, 0, 20}, {100, 0, 20}});
    PlanObject* door = Member(wall, ObjectKind::Door, false, {{10, 0, 20}, {40, 0, 20}});
    door->PlanBits = 8;
    auto* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
    record->ownerKind = ObjectKind::Door;
    record->style = 501;  // a threshold line across the opening, in the door's colour
    door->KindData = record;
    PlanObject* stair = Outline(ObjectKind::Stairway, false, {{0, 0, 50}, {100, 0, 50}});
    doc_.settings->AutoDimensions = 1;
    DrawPlanObject(dc_, wall, nullptr, kDrawEveryObject, nullptr);
    DrawPlanObject(dc_, stair, nullptr, kDrawEveryObject, nullptr);
    EXPECT_GT(CountOf(RGB(0, 192, 192), 10, 20, 41, 21), 5);
    // The stairway's arrow, 27 to 54 into the flight, in the drawing colour.
    EXPECT_GT(CountOf(RGB(10, 20, 30), 28, 50, 41, 51), 10);
    EXPECT_EQ(10 * 257, doc_.settings->ForegroundColor.Red);

    // On another floor the door keeps the colour the floor is drawn in.
    Clear();
    doc_.activeLayer = Floor(1);
    DrawPlanObject(dc_, wall, nullptr, kDrawEveryObject, nullptr);
    EXPECT_EQ(0, CountOf(RGB(0, 192, 192), 10, 20, 41, 21));
    EXPECT_GT(CountOf(RGB(10, 20, 30), 10, 20, 41, 21), 5);
}

TEST_F(PlanObjectDrawingTest, PlanColoursAndPlanMembershipByTheObjectsPlanBits) {
    DesignSettings* s = doc_.settings;
    s->ForegroundColor = Rgb16FromBytes(1, 2, 3);
    const struct {
        int16_t kind;
        int32_t planBits;
        RGB16 colour;
    } kColours[] = {
        {ObjectKind::Polyline, 1, s->PlanColors[0]}, {ObjectKind::Polyline, 256, s->PlanColors[8]},
        {ObjectKind::Polyline, 512, s->FramingColor}, {ObjectKind::Polyline, 0, s->ForegroundColor},
        {ObjectKind::Polyline, 6, s->ForegroundColor}, {ObjectKind::Wall, 128, s->PlanColors[7]},
        {ObjectKind::Wall, 2, {0, 16448, 34952}},
    };
    PlanObject obj = {};
    for (const auto& c : kColours) {
        obj.Kind = c.kind;
        obj.PlanBits = c.planBits;
        RGB16 colour = {};
        GetObjectCategoryColor(&obj, &colour);
        EXPECT_EQ(c.colour.Red, colour.Red) << c.kind << " " << c.planBits;
        EXPECT_EQ(c.colour.Green, colour.Green) << c.kind << " " << c.planBits;
        EXPECT_EQ(c.colour.Blue, colour.Blue) << c.kind << " " << c.planBits;
    }
    const struct {
        int16_t kind;
        int32_t subkind, planBits;
        uint32_t mask;
        bool shown;
    } kMasks[] = {
        {ObjectKind::Wall, kSubkindExteriorWall, 2, 1, true},   // exterior walls show in the foundation
        {ObjectKind::Wall, 0, 2, 1, false},
        {ObjectKind::Wall, 0, 0, 2, true},
        {ObjectKind::Window, 0, 0, 2, true},
        {ObjectKind::Window, 0, 2, 1, false},
        {ObjectKind::WallCabinet, 0, 0, 3, true},
        {ObjectKind::Polyline, 0, 16, 0x10E, false},
        {ObjectKind::Polyline, 0, 8, 0x10E, true},
    };
    for (const auto& c : kMasks) {
        obj.Kind = c.kind;
        obj.Subkind = c.subkind;
        obj.PlanBits = c.planBits;
        EXPECT_EQ(c.shown, IsObjectInPlanMask(&obj, c.mask)) << c.kind << " " << c.planBits << " " << c.mask;
    }
    EXPECT_FALSE(IsObjectInPlanMask(nullptr, 0xFFFF));
}

TEST_F(PlanObjectDrawingTest, RowsAreDrawnOnceWithRungsBetweenThem) {
    // Two closed rings of four: four segments each and four rungs.
    PlanObject* two = Outline(ObjectKind::Polyline, true, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10},
                                                            {0, 0, 100}, {10, 0, 100}, {10, 0, 110}, {0, 0, 110}});
    two->PointRows = 2;
    EXPECT_EQ(12u, ExportedSegments(two).size());
    // A third ring adds its four segments and four more rungs; the second is not drawn twice.
    PlanObject* three = Outline(ObjectKind::Polyline, true,
                                {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}, {0, 0, 100}, {10, 0, 100},
                                 {10, 0, 110}, {0, 0, 110}, {0, 0, 200}, {10, 0, 200}, {10, 0, 210}, {0, 0, 210}});
    three->PointRows = 3;
    const auto segments = ExportedSegments(three);
    EXPECT_EQ(20u, segments.size());
    int secondRing = 0;
    for (const auto& s : segments) {
        secondRing += (s[1] >= 100 && s[1] <= 110 && s[3] >= 100 && s[3] <= 110) ? 1 : 0;
    }
    EXPECT_EQ(4, secondRing);
    // Too few points for the second row: nothing.
    three->PointRows = 20;
    EXPECT_EQ(0u, ExportedSegments(three).size());
}

TEST_F(PlanObjectDrawingTest, AWallOutlineLeavesTheGapBetweenItsFacesAndNeverCloses) {
    PlanObject* outline = Outline(ObjectKind::Polyline, true,
                                  {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {200, 0, 10}, {100, 0, 10}, {0, 0, 10}});
    outline->Kind = ObjectKind::FoundationBand;
    DragRecord still = {};  // a drag shows the outline itself
    const auto segments = ExportedSegments(outline, &still);
    ASSERT_EQ(4u, segments.size());
    const float kExpected[4][4] = {{0, 0, 100, 0}, {100, 0, 200, 0}, {200, 10, 100, 10}, {100, 10, 0, 10}};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(kExpected[i][j], segments[i][j]) << i;
        }
    }
    // Without a drag the outline is exported as its two faces.
    calls_.clear();
    g_App.dxfExportActive = 1;
    DrawPlanObject(dc_, outline, nullptr, kDrawEveryObject, nullptr);
    g_App.dxfExportActive = 0;
    EXPECT_EQ(2u, CallsOf("WriteExportPolyline").size());
}

TEST_F(PlanObjectDrawingTest, OutlinesGoToTheExportAsOnePolylineByKind) {
    struct Written {
        int32_t closed, style;
        int points;
    };
    static std::vector<Written> written;
    const struct {
        int16_t kind;
        int32_t subkind;
        Written expected;
    } kCases[] = {
        {ObjectKind::Floor, 0, {1, 6, 4}},       {ObjectKind::PropertyLine, 0, {1, 10, 4}},
        {ObjectKind::Pathway, 0, {0, 13, 4}},    {ObjectKind::Topography, 0, {1, 13, 4}},
        {ObjectKind::Cutout, 51, {1, 13, 4}},    {ObjectKind::Cutout, 0, {1, 6, 4}},
        {ObjectKind::DetailObject, 112, {0, 13, 4}},
    };
    doc_.settings->CurrentPlanBits = 0x80;  // topography draws in the Landscape plan's normal pass
    for (const auto& c : kCases) {
        PlanObject* obj = Outline(nullptr, c.kind, true, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
        obj->Subkind = c.subkind;
        calls_.clear();
        g_App.dxfExportActive = 1;
        written.clear();
        ListenToStandInsAndExports([](const char* service, const void* subject) {
            if (std::string(service) == "WriteExportPolyline") {
                const auto* r = static_cast<const ExportPolylineRecord*>(subject);
                written.push_back({r->closed, r->lineStyle, PendingExportPointCount()});
            }
        });
        DrawPlanObject(dc_, obj, nullptr, kDrawEveryObject, nullptr);
        g_App.dxfExportActive = 0;
        ASSERT_EQ(1u, written.size()) << c.kind;
        EXPECT_EQ(c.expected.closed, written[0].closed) << c.kind;
        EXPECT_EQ(c.expected.style, written[0].style) << c.kind;
        EXPECT_EQ(c.expected.points, written[0].points) << c.kind;
        EXPECT_EQ(0, g_App.exportCollecting) << "no points are left pending for the next object";
        FreePlanObject(obj);
    }
}

TEST_F(PlanObjectDrawingTest, KindsReachTheirDrawers) {
    const struct {
        int16_t kind;
        int32_t subkind;
        const char* drawer;
        bool outlineFollows;
    } kCases[] = {
        {ObjectKind::Deck, 0, "DrawPlanLabelText", true},  // its label
        {ObjectKind::FramingBeam, 0, "DrawDimensionBetweenPoints", true},  // its label; its sides lie on its line
        {ObjectKind::SprinklerHead, 0, "DrawPlanLabelText", true},  // its spray angle
    };
    doc_.settings->AutoDimensions = 1;
    for (const auto& c : kCases) {
        Clear();
        calls_.clear();
        PlanObject* obj = Outline(nullptr, c.kind, false, {{20, 0, 50}, {220, 0, 50}});
        obj->Subkind = c.subkind;
        DrawPlanObject(dc_, obj, nullptr, kDrawEveryObject, nullptr);
        EXPECT_EQ(1u, CallsOf(c.drawer).size()) << c.kind;
        EXPECT_EQ(c.outlineFollows, InkIn(20, 40, 220, 60) > 0) << c.kind;
        FreePlanObject(obj);
    }
}

// The outline's points and its first generated part's points, to see that nothing changed.
std::vector<float> PointsAndFirstPart(const PlanObject* obj) {
    std::vector<float> values;
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        values.insert(values.end(), {p->X, p->Height, p->Y});
    }
    for (const PathPoint* p = GeneratedPartsOf(obj) ? GeneratedPartsOf(obj)->FirstPoint : nullptr; p; p = p->Next) {
        values.insert(values.end(), {p->X, p->Height, p->Y});
    }
    return values;
}

// While a pathway is moved or a stairway turned, the plan shows a rebuilt copy where the drag takes
// it (its surface band, its treads), and the object itself, its points and parts, stay as they were.
TEST_F(PlanObjectDrawingTest, ADraggedPathwayOrStairwayShowsItsRebuiltCopyWhereTheDragTakesIt) {
    HWND view = CreateWindowExA(0, "static", "", WS_POPUP, 0, 0, kWidth, kHeight, nullptr, nullptr, nullptr, nullptr);
    SetPlanViewWindow(view);
    doc_.settings->ForegroundColor = Rgb16FromBytes(0, 0, 0);

    // A path 36 wide from (100, 100) to (300, 100), its first point selected, moved 150 down: only
    // that end moves, so the band runs from the old place of the second end down to the new first.
    PlanObject* path = Outline(ObjectKind::Pathway, false, {{100, 0, 100}, {300, 0, 100}});
    path->LineWidth = 18.0f;
    path->FirstPoint->Material = 1103;
    RegeneratePathway(path);
    path->FirstPoint->Selected = 1;
    const std::vector<float> pathBefore = PointsAndFirstPart(path);
    DragRecord move = {};
    move.dragCurrent[2] = 150.0f;
    DrawRebuiltDragCopy(dc_, path, kDragMove | kDragSelectedPointsOnly, &move, false);
    EXPECT_GT(InkIn(95, 235, 125, 265), 0) << "the moved first end";
    EXPECT_EQ(0, InkIn(95, 85, 125, 115)) << "nothing where the first end was";
    EXPECT_EQ(pathBefore, PointsAndFirstPart(path));

    // The whole path moved: the copy lies 150 lower.
    Clear();
    DrawRebuiltDragCopy(dc_, path, kDragMove, &move, true);
    EXPECT_GT(InkIn(150, 240, 250, 260), 0);
    EXPECT_EQ(0, InkIn(150, 90, 250, 110));

    // A stairway from (100, 350) to (300, 350) turned a quarter about its middle: its treads cross
    // x 200 from y 250 to 450, and none lie where its ends were.
    PlanObject* stairs = Outline(ObjectKind::Stairway, false, {{100, 0, 350}, {300, 0, 350}});
    stairs->Subkind = kSubkindStraightStair;
    stairs->PointRows = 1;
    const float values[5] = {36.0f, 7.0f, 10.0f, 34.0f, 70.0f};
    std::memcpy(stairs->Params, values, sizeof values);
    stairs->Age = 1.0f;
    RegenerateStairway(stairs);
    ASSERT_NE(nullptr, GeneratedPartsOf(stairs));
    const std::vector<float> stairsBefore = PointsAndFirstPart(stairs);
    Clear();
    DragRecord turn = {};
    turn.dragCentre[0] = 200.0f;
    turn.dragCentre[2] = 350.0f;
    turn.currentAngle = 3.14159265f / 2;
    DrawRebuiltDragCopy(dc_, stairs, kDragTurn | kDragSelectedPointsOnly, &turn, true);
    EXPECT_GT(InkIn(185, 260, 215, 300), 0);
    EXPECT_GT(InkIn(185, 400, 215, 440), 0);
    EXPECT_EQ(0, InkIn(100, 330, 140, 370));
    EXPECT_EQ(0, InkIn(260, 330, 300, 370));
    EXPECT_EQ(stairsBefore, PointsAndFirstPart(stairs));
    SavePicture("turned_stairway_copy");

    // Any other kind shows nothing of its own.
    Clear();
    PlanObject* line = Outline(ObjectKind::Polyline, false, {{100, 0, 100}, {300, 0, 100}});
    DrawRebuiltDragCopy(dc_, line, kDragMove, &move, true);
    EXPECT_EQ(0, InkIn(0, 0, kWidth, kHeight));

    SetPlanViewWindow(nullptr);
    DestroyWindow(view);
}

TEST_F(PlanObjectDrawingTest, WhileASelectionDragsOnlyTextsKeepTheirFigures) {
    HWND view = CreateWindowExA(0, "static", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    SetPlanViewWindow(view);
    DragRecord drag = {};
    PlanObject* text = Outline(ObjectKind::MultiLineText, false, {{0, 0, 0}, {100, 0, 0}, {100, 0, 30}, {0, 0, 30}});
    text->KindData = CopyText("Stays", "ObjectText");
    text->FontRecord = AllocRecordOf<LOGFONTA>("FontRecord");
    *text->FontRecord = doc_.settings->TextFont;
    PlanObject* floor = Outline(ObjectKind::Floor, true, {{20, 0, 50}, {220, 0, 50}, {220, 0, 100}});
    DrawPlanObject(dc_, text, nullptr, kDrawEveryObject, &drag);
    DrawPlanObject(dc_, floor, nullptr, kDrawEveryObject, &drag);
    EXPECT_GT(InkIn(0, 0, 100, 30), 0);
    EXPECT_GT(InkIn(20, 50, 220, 51), 0);
    SetPlanViewWindow(nullptr);
    DestroyWindow(view);
}

TEST_F(PlanObjectDrawingTest, VisibilityFollowsTheFlagsThePlansAndThePasses) {
    PlanObject* hidden = Outline(ObjectKind::Group, false, {{20, 0, 50}, {220, 0, 50}});
    hidden->Selectable = 0;
    PlanObject* member = Member(hidden, ObjectKind::Polyline, false, {{20, 0, 80}, {220, 0, 80}});
    (void)member;
    DrawPlanObject(dc_, hidden, nullptr, kDrawEveryObject, nullptr);
    EXPECT_EQ(0, InkIn(0, 50, kWidth, 51));   // not its own outline
    EXPECT_EQ(200, InkIn(0, 80, kWidth, 81)); // but its members

    PlanObject* contour = Outline(ObjectKind::Topography, false, {{20, 0, 120}, {220, 0, 120}});
    PlanObject* path = Outline(ObjectKind::AnimationPath, false, {{20, 0, 160}, {220, 0, 160}});
    const struct {
        uint32_t plan;
        uint8_t showTerrain, terrainPass, printing;
        bool contourShown, pathShown;
    } kCases[] = {
        {2, 1, 0, 0, false, true},     // outside the Landscape plan terrain waits for its pass
        {2, 1, 1, 0, true, false},     // the terrain pass draws nothing else
        {2, 0, 1, 0, false, false},    // terrain lines switched off
        {0x80, 0, 0, 0, true, true},   // the Landscape plan draws them in its one pass
        {0x80, 0, 0, 1, true, false},  // animation paths are never printed
    };
    for (const auto& c : kCases) {
        Clear();
        doc_.settings->CurrentPlanBits = c.plan;
        doc_.settings->ShowTopographyLines = c.showTerrain;
        g_App.topographyPass = c.terrainPass;
        g_App.printMode = c.printing;
        g_App.printDC = c.printing ? dc_ : nullptr;
        g_App.printScaleX = g_App.printScaleY = 1.0f;
        DrawPlanObject(dc_, contour, nullptr, kDrawEveryObject, nullptr);
        DrawPlanObject(dc_, path, nullptr, kDrawEveryObject, nullptr);
        EXPECT_EQ(c.contourShown, InkIn(0, 120, kWidth, 121) > 0) << c.plan << int(c.terrainPass);
        EXPECT_EQ(c.pathShown, InkIn(0, 160, kWidth, 161) > 0) << c.plan << int(c.terrainPass);
    }
    // Without a flag objects show only on the quick-start screen.
    Clear();
    g_App.topographyPass = 0;
    g_App.printMode = 0;
    DrawPlanObject(dc_, path, nullptr, 0, nullptr);
    EXPECT_EQ(0, InkIn(0, 160, kWidth, 161));
}

TEST_F(PlanObjectDrawingTest, ADimensionThatLostItsObjectShowsZeroInTheTopViewOnly) {
    PlanObject* dimension = Outline(ObjectKind::Dimension, false, {{100, 0, 100}, {200, 0, 100}});
    const float box[4] = {100, 100, 140, 200};  // top, left, bottom, right
    memcpy(dimension->Bounds2D, box, sizeof box);
    DrawPlanObject(dc_, dimension, nullptr, kDrawEveryObject, nullptr);
    EXPECT_GT(InkIn(103, 120, 140, 138), 0);   // the text above the box's bottom, right of its left edge
    EXPECT_EQ(0, InkIn(0, 138, kWidth, kHeight));
    Clear();
    g_ViewProjection.Pitch = 0.0f;   // the front view
    DrawPlanObject(dc_, dimension, nullptr, kDrawEveryObject, nullptr);
    EXPECT_EQ(0, InkIn(0, 0, kWidth, kHeight));
}

TEST_F(PlanObjectDrawingTest, MembersAreFilteredByPlanAndCustomSkylightsShowThroughTheirParts) {
    doc_.settings->VisiblePlans = 4;  // Electrical only
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{0, 0, 0}, {100, 0, 0}});
    PlanObject* door = Member(wall, ObjectKind::Door, false, {{10, 0, 0}, {40, 0, 0}});
    auto* opening = AllocRecordOf<OpeningRecord>("OpeningRecord");
    opening->ownerKind = ObjectKind::Door;
    opening->style = 501;
    door->KindData = opening;
    PlanObject* symbol = Member(wall, ObjectKind::WallSymbol, false, {{50, 0, 0}, {60, 0, 0}});
    symbol->PlanBits = 4;
    symbol->Subkind = 73;  // a switch, drawn from the 10 by 4 triangle it owns
    auto* placement = AllocRecordOf<OpeningRecord>("OpeningRecord");
    placement->segmentStart = wall->FirstPoint;
    placement->segmentEnd = wall->FirstPoint->Next;
    placement->width = 10;
    placement->height = 4;
    symbol->KindData = placement;
    symbol->ComponentParts = Outline(nullptr, ObjectKind::Polygon, true, {{0, 0, 0}, {10, 0, 0}, {10, 0, 4}});
    symbol->ComponentParts->Parent = symbol;
    DrawPlanObject(dc_, wall, nullptr, kDrawEveryObject, nullptr);
    EXPECT_EQ(0, InkIn(0, 0, 45, 5));  // no door in the Electrical plan
    EXPECT_GT(InkIn(55, 0, 66, 5), 10);  // the symbol, at its middle

    PlanObject* roof = Outline(ObjectKind::FreehandRoof, true, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    PlanObject* bare = Member(roof, ObjectKind::Skylight, true, {{1, 0, 1}, {2, 0, 1}});
    (void)bare;  // no record: not drawn
    PlanObject* custom = Member(roof, ObjectKind::Skylight, true, {{1, 0, 1}, {2, 0, 1}});
    auto* record = AllocRecordOf<RoofOpeningRecord>("RoofOpeningRecord");
    record->OpeningKind = ObjectKind::Skylight;
    record->Style = kCustomSkylightStyle;
    custom->KindData = record;
    PlanObject* part = Outline(nullptr, 61, false, {{300, 0, 300}, {400, 0, 300}});
    part->Parent = custom;
    record->PartLists[0] = part;
    Clear();
    DrawPlanObject(dc_, roof, nullptr, kDrawEveryObject, nullptr);
    EXPECT_EQ(100, InkIn(300, 300, 400, 301));
}

} // namespace
