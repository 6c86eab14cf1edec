// The objects the point-entry, two-point and gate tools make: each tool's kind, plan, textures,
// values by position and point values as a table, the 15-degree rule of the drags, and gates put
// into fence sections or refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../../generated_parts_fixture.h"
#include "building/generation/generated_parts.h"
#include "building/site/fence_regeneration.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/ids/selection_modes.h"
#include "core/ids/tool_ids.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "plan/tools/building/gate_tool.h"
#include "plan/tools/building/point_entry_objects.h"
#include "plan/tools/building/slope_arrow_drag.h"
#include "plan/tools/building/two_point_objects.h"
#include "plan/tools/drafting/dimension_tools.h"
#include "support/message_box_script.h"

namespace {

// Feeds hand-made outlines and points straight to the functions that finish a drawn object, then
// reads the resulting fields back. The tests share one pattern: write defaults into the fixture's
// settings, call the finishing function, compare the fields. A point-entry tool converts the
// outline it is given and hands back the same object, or null when it refuses; the two-point and
// pier functions build a new object on a floor. Gates and slope arrows are worked on an existing
// fence or roof. Settings have to be written before the call, since they are read while the object
// is made.
constexpr uint16_t kUnset = 0xFFFF;

class SiteObjectToolsTest : public GeneratedPartsTest {
protected:
    // Points are given as plan X, a middle value that is 0 throughout, and plan Y, so {240, 0,
    // 120} lies at X 240, Y 120. The flag sets both the kind and the closed state, which keeps the
    // two in step.
    PlanObject* Entry(bool closed, std::initializer_list<Point3> points) {
        return Outline(closed ? ObjectKind::Polygon : ObjectKind::Polyline, closed, points);
    }
    // Copies the leading Params so that a whole table row is compared at once. Values past the
    // count go unchecked, and an empty row compares two empty vectors.
    std::vector<float> Values(const PlanObject* obj, int count) {
        return std::vector<float>(obj->Params, obj->Params + count);
    }
};

TEST_F(SiteObjectToolsTest, EachPointEntryToolMakesItsObjectFromTheDefaults) {
    DesignSettings* s = doc_.settings;
    s->FenceStyle = kPrivacyFence;
    s->FenceColor = {kUnset, kUnset, kUnset};
    // The post width alone differs from the other four, so the fence row shows that it lands at
    // index 3.
    const float fenceValues[5] = {72, 72, 72, 24, 72};
    s->FenceSpanLength = fenceValues[0], s->FenceSpanHeight = fenceValues[1], s->FencePostHeight = fenceValues[2];
    s->FencePostWidth = fenceValues[3], s->FenceGateHeight = fenceValues[4];
    s->EdgingWidth = 4, s->EdgingDepth = 4, s->EdgingHeight = 5, s->EdgingWidth2 = 0, s->VaryEdgingHeights = 1;
    s->FlipEdgingFace = 0;
    s->StairWidth = 48, s->StairStepHeight = 7, s->StairStepDepth = 10, s->StairHandrailHeight = 36;
    s->StairHeight = 96, s->StairOpenSteps = 1, s->StairSkirtWalls = 1;
    s->RailingHeight = 36, s->RailingBalusterSpacing = 6, s->RailingOptionA = 1, s->RailingOptionB = 0;
    s->FloorThickness = 12, s->FloorValue = 2, s->PathwayWidth = 36, s->PathwayShape = 1, s->FillStyle = 3;
    const struct {
        int16_t tool;
        bool closed;
        int16_t kind;
        // The style is expected in the object's Material: a fence carries FenceStyle there and a
        // ground fill the FillStyle of 3 set above.
        int32_t subkind, planBits, style;
        // Expected in both Material and Material2 of each point.
        int32_t pointTexture;
        std::vector<float> values;  // Params from the first on
        float heightLift;           // what the points were raised by
        int32_t segmentFlags;
    } cases[] = {
        {kFenceTool, false, ObjectKind::Fence, 0, 128, kPrivacyFence, 2212, {72, 72, 72, 24, 72}, 0, 0},
        {kEdgingTool, false, ObjectKind::Edging, 0, 128, 0, 2202, {4, 4, 5, 0}, 0, 0},
        {kPropertyLineTool, true, ObjectKind::PropertyLine, 0, 128, 1151, 1150, {}, 1, 0},
        {kGroundFillTool, true, ObjectKind::GroundFill, 0, 128, 3, 1115, {}, 2, 0},
        {kPathwayTool, false, ObjectKind::Pathway, 0, 128, 0, 1103, {}, 0, 0},
        {kFloorTool, true, ObjectKind::Floor, 0, 2, 0, 1700, {0, 0, 12}, 0, 0},
        {kFloorCutoutTool, true, ObjectKind::Cutout, 0, 2, 0, 1700, {0, 0, 12}, 0, 0},
        {kPatioTool, true, ObjectKind::Floor, kSubkindPatio, 128, 0, 1213, {0, 0, 2}, 0, 0},
        {kStraightStairwayTool, false, ObjectKind::Stairway, 800, 2, 0, 0, {48, 7, 10, 36, 96}, 0, 0},
        {kStraightDeckStairTool, false, ObjectKind::Stairway, 800, 64, 0, 2206, {48, 7, 10, 36, 96}, 0, 1},
        {kStraightRailingTool, false, ObjectKind::Railing, 802, 2, 0, 0, {36, 6}, 0, 32},
        // Drawn straight, a curved railing is rebuilt as a straight one.
        {kDeckCurvedRailingTool, false, ObjectKind::Railing, 802, 64, 0, 0, {36, 6}, 0, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tool " << c.tool);
        // Three points are the fewest a closed tool accepts, so one shape serves the open and the
        // closed rows.
        PlanObject* outline = Entry(c.closed, {{0, 0, 0}, {200, 0, 0}, {200, 0, 150}});
        PlanObject* obj = FinishPointEntryObject(c.tool, outline, s);
        // The same pointer has to come back: the outline is converted in place, not replaced.
        // Whoever holds the outline therefore holds the finished object, and it is freed once.
        ASSERT_EQ(outline, obj);
        EXPECT_EQ(c.kind, obj->Kind);
        EXPECT_EQ(c.subkind, obj->Subkind);
        EXPECT_EQ(c.planBits, obj->PlanBits);
        EXPECT_EQ(c.style, obj->Material);
        EXPECT_EQ(c.values, Values(obj, (int)c.values.size()));
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            EXPECT_EQ(c.pointTexture, p->Material);
            EXPECT_EQ(c.pointTexture, p->Material2);
            EXPECT_EQ(kUnset, p->Colour.Red);
            EXPECT_EQ(100, p->TextureScales[1][1]);
            EXPECT_FLOAT_EQ(c.heightLift, p->Height);
            EXPECT_EQ(c.segmentFlags, p->SegmentFlags);
        }
        // Freed within the loop so that the next row does not start with this row's object still
        // on the floor.
        FreePlanObject(obj);
    }
}

TEST_F(SiteObjectToolsTest, ToolsSetTheFieldsTheirObjectsAreBuiltFrom) {
    DesignSettings* s = doc_.settings;
    s->FenceStyle = kPicketFence;
    s->StairOpenSteps = 1, s->StairLeftHandrail = 1, s->StairRightHandrail = 0, s->StairSkirtWalls = 1;
    s->VaryEdgingHeights = 1, s->FlipEdgingFace = 1, s->PathwayShape = 1, s->PathwayWidth = 40;
    // Two points are enough for an open outline; the minimum of three holds for the closed ones.
    PlanObject* fence = FinishPointEntryObject(7505, Entry(false, {{0, 0, 0}, {300, 0, 0}}), s);
    ASSERT_NE(nullptr, fence);
    EXPECT_EQ(850, fence->Material2);
    EXPECT_EQ(850, fence->Material3);
    EXPECT_EQ(2200, fence->Material4);
    EXPECT_EQ(1, fence->FloatAboveTerrain);
    EXPECT_NE(nullptr, GeneratedPartsOf(fence)) << "the fence is built";
    PlanObject* edging = FinishPointEntryObject(7504, Entry(false, {{0, 0, 0}, {300, 0, 0}}), s);
    EXPECT_EQ(3, edging->IntParams[0]) << "vary heights 1, flipped face 2";
    EXPECT_NE(nullptr, GeneratedPartsOf(edging));
    // Only the left handrail is switched on in the settings, so the checks on IntParams 0 and 1
    // tell left from right.
    PlanObject* stairs = FinishPointEntryObject(7059, Entry(false, {{0, 0, 0}, {300, 0, 0}}), s);
    EXPECT_FLOAT_EQ(0.0f, stairs->Age) << "open steps have no risers";
    EXPECT_EQ(1, stairs->IntParams[0]);
    EXPECT_EQ(0, stairs->IntParams[1]);
    EXPECT_EQ(1, stairs->RowsClosed) << "skirt walls";
    EXPECT_EQ(1700, stairs->Material3);
    PlanObject* pathway = FinishPointEntryObject(7502, Entry(false, {{0, 0, 0}, {300, 0, 0}}), s);
    // A pathway has its width in LineWidth, not among its Params, and its shape in the second
    // IntParams slot.
    EXPECT_FLOAT_EQ(40.0f, pathway->LineWidth);
    EXPECT_EQ(1, pathway->IntParams[1]);
    EXPECT_NE(nullptr, GeneratedPartsOf(pathway));
    // The railing's base elevation moves onto its points.
    PlanObject* outline = Entry(false, {{0, 0, 0}, {300, 0, 0}});
    // Set before finishing because that is when the value moves. The object goes from 24 to 0 and
    // each point gets 24, so object and point elevation still add up to 24.
    outline->Elevation = 24.0f;
    PlanObject* railing = FinishPointEntryObject(7061, outline, s);
    EXPECT_FLOAT_EQ(0.0f, railing->Elevation);
    for (const PathPoint* p = railing->FirstPoint; p; p = p->Next) {
        EXPECT_FLOAT_EQ(24.0f, p->Elevation);
    }
}

TEST_F(SiteObjectToolsTest, TheIronOrnamentalFenceTakesItsTextureByName) {
    doc_.settings->FenceStyle = kCustomFence;
    PlanObject* fence = FinishPointEntryObject(7505, Entry(false, {{0, 0, 0}, {300, 0, 0}}), doc_.settings);
    ASSERT_NE(nullptr, fence);
    // Looked up after the fence is made; the same name has to give the id already put on the
    // fence's point. The lower bound of 20000 tells it from the small fixed texture numbers in the
    // table above, such as 2212.
    const int32_t id = FindTextureIdByName("Custom Fences\\Iron Ornamental\\orna3.QTX");
    EXPECT_GE(id, 20000);
    EXPECT_EQ(id, fence->FirstPoint->Material);
    // The name table does not belong to the test document, so it is emptied here, after the last
    // comparison that needs the id.
    FreeTextureNames();
}

TEST_F(SiteObjectToolsTest, ClosedOutlinesNeedThreePoints) {
    MessageBoxScript boxes;
    // Has to be in place before the loop, since one of the tools raises a message box and the test
    // would otherwise wait for an answer.
    boxes.AnswerAllWith(IDOK);
    for (int16_t tool : {kFloorTool, kFloorCutoutTool, kPatioTool, kPropertyLineTool, kGroundFillTool,
                         kFreehandRoofTool, kFoundationPerimeterTool}) {
        SCOPED_TRACE(testing::Message() << "tool " << tool);
        PlanObject* outline = Entry(true, {{0, 0, 0}, {100, 0, 0}});
        // A refusal uses up the outline: null comes back and the floor is empty, so a caller must
        // not touch or free the outline afterwards.
        EXPECT_EQ(nullptr, FinishPointEntryObject(tool, outline, doc_.settings));
        EXPECT_EQ(nullptr, Floor(0)->FirstObject) << "the outline is gone";
    }
    // Only the foundation perimeter explains itself.
    ASSERT_EQ(1u, boxes.Shown().size());
    // A find result of 0 means that the text begins with these words; what follows them is left
    // open.
    EXPECT_EQ(0u, boxes.Shown()[0].text.find("The Foundation Perimeter tool is used to define the entire perimeter"));
    EXPECT_EQ((UINT)(MB_OK | MB_ICONINFORMATION | MB_TASKMODAL), boxes.Shown()[0].type);
}

TEST_F(SiteObjectToolsTest, AFreehandRoofStandsOnItsFloorWithItsSlopeArrow) {
    DesignSettings* s = doc_.settings;
    s->RoofPitch = 10.0f;
    s->RoofElevationMode = 1;
    Floor(0)->Height = 108.0f;
    PlanObject* roof =
        FinishPointEntryObject(kFreehandRoofTool, Entry(true, {{0, 0, 0}, {240, 0, 0}, {240, 0, 120}, {0, 0, 120}}), s);
    ASSERT_NE(nullptr, roof);
    EXPECT_EQ(ObjectKind::FreehandRoof, roof->Kind);
    EXPECT_EQ(16, roof->PlanBits);
    EXPECT_FLOAT_EQ(10.0f, roof->LineWidth) << "the pitch";
    // The roof sits on top of its floor: the layer's base elevation plus the floor height of 108
    // set above.
    EXPECT_FLOAT_EQ(GetLayerBaseElevation(Floor(0)) + 108.0f, roof->Elevation);
    EXPECT_EQ(1, roof->SubOption) << "the elevation reference";
    EXPECT_FLOAT_EQ(270.0f, roof->Params[0]) << "the slope direction";
    EXPECT_EQ(1286, roof->Material2);
    EXPECT_EQ(58000, roof->Colour2.Red);
    EXPECT_EQ(33410, roof->Colour3.Green);
    EXPECT_EQ(kUnset, roof->Colour4.Blue);
    EXPECT_NE(nullptr, roof->GeneratedParts) << "its plane";
    // The arrow: two points 40 either side of the roof's middle along the slope.
    const PlanObject* arrow = roof->FirstChild;
    ASSERT_NE(nullptr, arrow);
    EXPECT_EQ(ObjectKind::RoofSlopeArrow, arrow->Kind);
    ASSERT_EQ(2, arrow->PointCount);
    const PathPoint* a = arrow->FirstPoint;
    const PathPoint* b = a->Next;
    // The sum of the X and Y distances equals the arrow's length only because a slope of 270 runs
    // along an axis; one of the two is then 0 and the other 2 x 40 = 80.
    EXPECT_NEAR(80.0f, std::fabs(b->Y - a->Y) + std::fabs(b->X - a->X), 0.01f);
    // The outline is 240 by 120, so its middle, and the arrow's, is at (120, 60).
    EXPECT_NEAR(120.0f, (a->X + b->X) / 2, 0.01f);
    EXPECT_NEAR(60.0f, (a->Y + b->Y) / 2, 0.01f);
    FreePlanObject(roof);
}

TEST_F(SiteObjectToolsTest, TheSlopeArrowTurnsTheRoofInFifteenDegreeSteps) {
    const float rad = 0.017453292f;
    // A cursor 100 away from the pivot at 37 degrees. The pivot is at X 10, not at the origin, so
    // the direction has to be taken from the difference of the two points.
    const float x = 100 * std::cos(37 * rad), y = 100 * std::sin(37 * rad);
    // The last argument switches the stepping off, the one before it tells which end of the arrow
    // is held.
    const float free = SlopeArrowDirection(10, 0, 10 + x, y, true, true);
    const float stepped = SlopeArrowDirection(10, 0, 10 + x, y, true, false);
    const float fromSecond = SlopeArrowDirection(10, 0, 10 + x, y, false, false);
    // 37 is 7 away from 30 and 8 away from 45, so stepping moves the direction by 7 degrees. The
    // absolute value leaves open which way the angles are counted.
    EXPECT_NEAR(7 * rad, std::fabs(free - stepped), 1e-4f) << "37 degrees turn to 30";
    // The remainder brings the difference into -180 to 180 degrees, so a half turn is recognised
    // even where one of the angles has wrapped past a full circle.
    EXPECT_NEAR(180 * rad, std::fabs(std::remainder(fromSecond - stepped, 360 * rad)), 1e-4f)
        << "the arrow's head pressed: the arrow runs from the cursor to the middle";

    PlanObject* roof = FinishPointEntryObject(
        kFreehandRoofTool, Entry(true, {{0, 0, 0}, {240, 0, 0}, {240, 0, 120}, {0, 0, 120}}), doc_.settings);
    ASSERT_NE(nullptr, roof);
    PlanObject* arrow = roof->FirstChild;
    ASSERT_NE(nullptr, arrow);
    // The roof is selected first so that the turn has a selection to move from the roof to its
    // arrow.
    SetObjectSelected(roof, kSelectObjects, 0);
    TurnRoofSlope(roof, arrow, 0.0f);
    EXPECT_FLOAT_EQ(0.0f, roof->Params[0]);
    EXPECT_NEAR(arrow->FirstPoint->Y, arrow->FirstPoint->Next->Y, 1e-3f) << "the arrow lies along the new slope";
    // Turning keeps the arrow's length of 80; at direction 0 all of it lies along X.
    EXPECT_NEAR(80.0f, std::fabs(arrow->FirstPoint->Next->X - arrow->FirstPoint->X), 1e-3f);
    EXPECT_TRUE(IsObjectSelected(arrow));
    EXPECT_FALSE(HasOwnSelectedPoint(roof)) << "only the arrow stays selected";
    FreePlanObject(roof);
}

TEST_F(SiteObjectToolsTest, AFoundationPerimeterLiesInsideItsOutlineEitherWayRound) {
    DesignSettings* s = doc_.settings;
    s->WallThickness = 8.0f;
    s->UnitSystem = kUnitSystemImperial;
    // The outline's coordinates are in display units, so half of the 8 thick wall is converted
    // before it is compared with them. The wall's LineWidth keeps the unconverted 8.
    const float half = PlanUnitsToDisplay(4.0f, s, false);
    // Drawn one way and the other: the wall's centre line lies half a wall inside both times.
    for (bool clockwise : {true, false}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "anticlockwise");
        PlanObject* outline =
            clockwise ? Entry(true, {{0, 0, 0}, {240, 0, 0}, {240, 0, 120}, {0, 0, 120}})
                      : Entry(true, {{0, 0, 0}, {0, 0, 120}, {240, 0, 120}, {240, 0, 0}});
        PlanObject* wall = FinishPointEntryObject(kFoundationPerimeterTool, outline, s);
        ASSERT_NE(nullptr, wall);
        EXPECT_EQ(ObjectKind::Wall, wall->Kind);
        EXPECT_EQ(kSubkindExteriorWall, wall->Subkind);
        EXPECT_EQ(1, wall->PlanBits);
        EXPECT_FLOAT_EQ(8.0f, wall->LineWidth);
        EXPECT_FLOAT_EQ(12.0f, wall->Params[2]);
        // The bounds start inside out, so the first point replaces all four.
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const PathPoint* p = wall->FirstPoint; p; p = p->Next) {
            minX = std::min(minX, p->X), maxX = std::max(maxX, p->X);
            minY = std::min(minY, p->Y), maxY = std::max(maxY, p->Y);
            EXPECT_EQ(1, p->SegmentOption);
            // The segment value is a quarter more than the wall height in the settings.
            EXPECT_FLOAT_EQ(1.25f * s->WallHeight, p->SegmentParams[3]);
        }
        EXPECT_NEAR(half, minX, 0.01f);
        EXPECT_NEAR(240 - half, maxX, 0.01f);
        EXPECT_NEAR(half, minY, 0.01f);
        EXPECT_NEAR(120 - half, maxY, 0.01f);
        FreePlanObject(wall);
    }
}

TEST_F(SiteObjectToolsTest, AnOvalBecomesAFillRegion) {
    DesignSettings* s = doc_.settings;
    s->FillStyle = 3;
    PlanObject* oval = Entry(true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 50}});
    // Works in place and returns nothing. Three points will do for an oval here, because only the
    // fields stamped on the object and its points are checked.
    FinishFillRegion(oval, s);
    EXPECT_EQ(ObjectKind::FillRegion, oval->Kind);
    EXPECT_EQ(128, oval->PlanBits);
    EXPECT_EQ(1, oval->FloatAboveTerrain);
    EXPECT_EQ(3, oval->Material);
    for (const PathPoint* p = oval->FirstPoint; p; p = p->Next) {
        EXPECT_EQ(1115, p->Material);
        // The lift differs by kind: 1 for a property line, 2 for a ground fill, 3 for this region.
        EXPECT_FLOAT_EQ(3.0f, p->Height);
    }
}

TEST_F(SiteObjectToolsTest, TwoPointToolsMakeTheirObjects) {
    DesignSettings* s = doc_.settings;
    s->FoundationBeamDepth = 12, s->FoundationBeamWidth = 12, s->DuctWidth = 12, s->DuctDepth = 20;
    s->TopoElevation = 30, s->TopoSlopeAngle = 5;
    const struct {
        int16_t tool;
        int16_t kind;
        int32_t planBits;
        // Counted from one, so these are Params[2] and Params[3]. The air duct's 12 and 20 show
        // that width comes before depth.
        float value3, value4;
    } cases[] = {
        {kStiffenerBeamTool, ObjectKind::StiffenerBeam, 1, 12, 12},
        {kPostTensionStrandTool, ObjectKind::PostTensionStrand, 1, 0, 0},
        {kFoundationSlopeTool, ObjectKind::FoundationSlope, 1, 0, 0},
        {kAirDuctTool, ObjectKind::AirDuct, 32, 12, 20},
        {kSlopeLotSectionTool, ObjectKind::SlopeSection, 128, 0, 0},
    };
    const float from[3] = {10, 0, 20}, to[3] = {110, 0, 20};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tool " << c.tool);
        PlanObject* obj = MakeTwoPointObject(c.tool, from, to, Floor(0), s);
        ASSERT_NE(nullptr, obj);
        EXPECT_EQ(c.kind, obj->Kind);
        EXPECT_EQ(c.planBits, obj->PlanBits);
        EXPECT_EQ(2, obj->PointCount);
        EXPECT_EQ(0, obj->Closed);
        EXPECT_FLOAT_EQ(c.value3, obj->Params[2]);
        EXPECT_FLOAT_EQ(c.value4, obj->Params[3]);
        EXPECT_FLOAT_EQ(110.0f, obj->FirstPoint->Next->X);
        // Only the slope section takes the topography settings: the elevation goes to the object,
        // the angle to both of its points.
        if (c.tool == kSlopeLotSectionTool) {
            EXPECT_FLOAT_EQ(30.0f, obj->Elevation);
            EXPECT_FLOAT_EQ(5.0f, obj->FirstPoint->SegmentParams[0]);
            EXPECT_FLOAT_EQ(5.0f, obj->FirstPoint->Next->SegmentParams[0]);
        }
    }
    s->FoundationPierDiameter = 12, s->FoundationPierDepth = 36;
    // A pier needs one position, not two; that position becomes the middle of a four-point
    // outline.
    PlanObject* pier = MakeFoundationPier(50, 0, 50, Floor(0), s);
    ASSERT_NE(nullptr, pier);
    EXPECT_EQ(ObjectKind::FoundationPier, pier->Kind);
    EXPECT_EQ(4, pier->PointCount);
    // Half of the 12 diameter, converted to display units, so the first side runs from 50 - h to
    // 50 + h. The depth of 36 is stored unconverted.
    const float h = Display(6.0f);
    EXPECT_FLOAT_EQ(50 - h, pier->FirstPoint->X);
    EXPECT_FLOAT_EQ(50 + h, pier->FirstPoint->Next->X);
    EXPECT_FLOAT_EQ(36.0f, pier->Params[1]);
}

TEST_F(SiteObjectToolsTest, DragsTurnInFifteenDegreeSteps) {
    const struct {
        float degrees, expected;
    } cases[] = {{37, 30}, {38, 45}, {7, 0}, {-37, -30}, {90, 90}};
    // The turning point between steps is 7.5 degrees: 37 falls to 30 and 38 rises to 45, as they
    // lie either side of 37.5. Negative angles mirror this, and 90 is a step already.
    for (const auto& c : cases) {
        const float r = c.degrees * 3.14159265f / 180.0f;
        float x = 200 * std::cos(r), y = 200 * std::sin(r);
        // The end point is changed through the pointers, turned about the first two arguments,
        // here the origin.
        StepTo15Degrees(0, 0, &x, &y);
        EXPECT_NEAR(c.expected, std::atan2(y, x) * 180.0f / 3.14159265f, 1e-3f) << c.degrees;
        EXPECT_NEAR(200.0f, std::hypot(x, y), 1e-3f) << "the length stays";
    }
}

TEST_F(SiteObjectToolsTest, GatesGoIntoSectionsLongEnoughAndNotOnGates) {
    PlanObject* fence = Outline(ObjectKind::Fence, false, {{0, 0, 0}, {100, 0, 0}, {100, 0, 50}});
    fence->Material = kPicketFence;
    fence->FirstPoint->Material = 2212;
    // A different texture on the second point, so that the checks below can tell whose material
    // the new points receive.
    fence->FirstPoint->Next->Material = 99;
    PathPoint* a = fence->FirstPoint;
    PathPoint* b = a->Next;
    // Null means that the gate may go in; anything else is the message to show. The section is 100
    // long, so 105 is just accepted and 105.5 is not.
    EXPECT_EQ(nullptr, GateRefusal(a, b, 105.0f)) << "a gate 5 longer than the section fits";
    EXPECT_NE(nullptr, GateRefusal(a, b, 105.5f));
    EXPECT_NE(nullptr, GateRefusal(b, b->Next, 60.0f)) << "the second section is 50 long";
    // Both gate ends lie on the first section, which runs from X 0 to 100, and 92 - 20 gives a
    // gate of 72.
    const float first[2] = {20, 0}, second[2] = {92, 0};
    PathPoint* gate = InsertGateIntoFence(fence, a, first, second, -3.0f);
    ASSERT_NE(nullptr, gate);
    // The gate adds its two ends to the three points. The order is now a, gate start, gate end, b,
    // and a segment's kind is kept on the point where it starts.
    EXPECT_EQ(5, fence->PointCount);
    ASSERT_EQ(gate, a->Next);
    EXPECT_EQ(kGateSegmentKind, gate->SegmentKind);
    EXPECT_EQ(a->SegmentKind, gate->Next->SegmentKind) << "the rest of the section keeps its kind";
    EXPECT_FLOAT_EQ(72.0f, gate->Next->X - gate->X);
    EXPECT_FLOAT_EQ(-3.0f, gate->Height);
    EXPECT_EQ(2212, gate->Material) << "the first point's materials, not the section's";
    EXPECT_EQ(2212, gate->Next->Material);
    EXPECT_STREQ("A gate already exists on this section of the fence.  Please click-and-drag on another section of "
                 "the fence to add the gate.",
                 GateRefusal(gate, gate->Next, 36.0f));
    // The stretch from a to the gate start is 20 long, so a gate of 20 fits it exactly.
    EXPECT_EQ(nullptr, GateRefusal(a, gate, 20.0f)) << "what is left beside a gate takes another";
    EXPECT_NE(nullptr, GeneratedPartsOf(fence)) << "the fence is built round its gate";
}

} // namespace
