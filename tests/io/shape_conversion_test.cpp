// Shapes converted in place by the Convert menu: the object each command makes, the conditions
// that leave a shape a shape, the values taken from the design, the undo steps, and the edging
// border drawn along an object.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/command_ids.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "io/shape_conversion.h"
#include "support/fake_regeneration.h"
#include "support/fake_wall_joins.h"
#include "support/needs_calls.h"
#include "support/test_design.h"

namespace {

// The order matters: AddShape uses the enumerator's value as an index into kForms, so a new shape
// needs its row at the same position there.
enum class Shape { Rectangle, Circle, Polyline, Arc, Line };

// Every test starts on a design with the default floors and an empty undo ring. AddShape puts a
// shape on the first floor, Convert runs one command on it, and the tests then read the object's
// fields, its points and the calls recorded by the fakes.
class ShapeConversionTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        AddDefaultFloors();
        first_ = FindLayerByName(kFirstFloorName);
        doc_.activeLayer = first_;
        // Undo steps are kept in memory only (no data folder): the ring records their captions.
        g_App.userDataFolder = nullptr;
        g_App.undoDisabled = 0;
        g_App.undoSuspended = 0;
        // The longest test stores 33 undo steps, one for each row of its table with a caption.
        // With 50 levels they all fit, so the caption index used in Convert stays valid.
        g_App.undoLevels = 50;
        // Numbers start at 1 while the labels are indexed from 0. The step stored while
        // undoCurrent is n has its caption in undoLabels[n - 1].
        doc_.undoOldest = doc_.undoNewest = doc_.undoCurrent = 1;
    }
    void TearDown() override {
        // The join hook is a global that outlives the fixture. Left set, it would merge the walls
        // of a later test into a target belonging to this design.
        g_FakeWallJoin = nullptr;
        DesignTest::TearDown();
    }

    // A shape of the shape tools on the first floor, as the tool leaves it (selected points,
    // bounds refreshed). Curved shapes carry tangents on their points.
    PlanObject* AddShape(Shape shape, const std::vector<std::array<float, 2>>& at = {}) {
        // A given point list `at` replaces only the form's points; subkind, closed flag and
        // tangents still come from the form.
        struct Form {
            int32_t subkind;
            uint8_t closed;
            bool curved;
            std::vector<std::array<float, 2>> points;
        };
        // One row per Shape, in the order of the enum. A closed form does not repeat its first
        // point: the rectangle has 4 points, which is why it has 5 once a command turns it into an
        // open object.
        static const Form kForms[] = {
            {1, 1, false, {{0, 0}, {100, 0}, {100, 50}, {0, 50}}},
            {2, 1, true, {{50, 0}, {100, 50}, {50, 100}, {0, 50}}},
            {3, 0, false, {{0, 0}, {40, 0}, {40, 30}}},
            {5, 0, true, {{0, 0}, {30, 20}, {60, 0}}},
            {6, 0, false, {{0, 0}, {80, 0}}},
        };
        const Form& form = kForms[(int)shape];
        PlanObject* obj = CreatePlanObject(ObjectKind::DetailObject, form.closed, 1, nullptr, nullptr, 1.0f,
                                           kInsideFrameLineStyle, 3, nullptr, nullptr, nullptr, nullptr, first_,
                                           nullptr);
        obj->Subkind = form.subkind;
        // A value to recognise later: closing a polygon must keep the 9, while a staircase must
        // overwrite it with its handrail setting.
        obj->IntParams[0] = 9;
        for (const auto& p : at.empty() ? form.points : at) {
            // The same tangent goes to both sides of a point, and it is zero for straight shapes.
            // Only the circle and the arc therefore count as curved.
            const float tangent[3] = {form.curved ? 20.0f : 0.0f, 0.0f, form.curved ? 10.0f : 0.0f};
            // The coordinates go in as X, height, Y, so the second number of each pair is passed
            // last and the shape lies at height 0.
            AppendPathPoint(CreatePathPoint(1, 1, 0, tangent, p[0], 0.0f, p[1], tangent, nullptr, obj), obj);
        }
        AddObjectToLayer(obj, first_);
        // Bounds are computed from the points, so this comes after the last one is appended. The
        // pier test reads its expected diameter from them.
        UpdateObjectBoundsAll(obj);
        return obj;
    }

    // Runs the conversion; the caption of the undo step it stored, "" for none.
    std::string Convert(PlanObject* obj, int32_t command) {
        // A stored step advances undoCurrent, so an unchanged number means the command stored
        // nothing. Starting from 1, the first conversion leaves 2 and its caption is
        // undoLabels[0]. The call record is cleared first, so later counts cover this conversion
        // alone.
        const int32_t before = doc_.undoCurrent;
        ClearNeedsCalls();
        ConvertObjectKind(obj, command);
        return doc_.undoCurrent != before ? doc_.undoLabels[before - 1] : "";
    }

    // Follows the links rather than PointCount, so a test can compare the two and notice a count
    // that no longer matches the list. The pointers are valid only while the object keeps those
    // points.
    static std::vector<PathPoint*> Points(const PlanObject* obj) {
        std::vector<PathPoint*> points;
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            points.push_back(p);
        }
        return points;
    }

    // The floor AddShape uses whatever floor is active, so tests can change or clear
    // doc_.activeLayer and still add shapes.
    Layer* first_ = nullptr;
};

// Covers the whole menu, with accepted and refused shapes. A closed shape made into an open object
// gains a point (rectangle to fence: 4 to 5), and an open one made into an area is closed with its
// points unchanged (polyline to floor: 3 stay 3).
TEST_F(ShapeConversionTest, EachCommandMakesItsObjectOrLeavesTheShapeAShape) {
    // An empty caption marks a refused row, not kind 29 by itself: the switch connector and the
    // polygon commands also keep that kind but store a step. A refused shape still loses its
    // subkind, as a line refused as a floor goes from 6 to 0.
    const struct {
        int32_t command;
        Shape shape;
        int16_t kind;       // 29: the shape stayed a shape
        int32_t subkind;
        int32_t points;
        uint8_t closed;
        const char* caption;
    } kCases[] = {
        {IDM_CONVERT_TO_INTERIOR_WALL, Shape::Line, 12, 0, 2, 0, "Convert to Interior Wall"},
        {IDM_CONVERT_TO_EXTERIOR_WALL, Shape::Rectangle, 12, 54, 4, 1, "Convert to Exterior Wall"},
        {IDM_CONVERT_TO_STAIRCASE, Shape::Rectangle, 38, 800, 5, 0, "Convert to Staircase"},
        {IDM_CONVERT_TO_STAIRCASE, Shape::Arc, 38, 801, 3, 0, "Convert to Staircase"},
        {IDM_CONVERT_TO_RAILING, Shape::Arc, 45, 803, 3, 0, "Convert to Railing"},
        {IDM_CONVERT_TO_RAILING, Shape::Polyline, 45, 802, 3, 0, "Convert to Railing"},
        {IDM_CONVERT_TO_FLOOR, Shape::Polyline, 13, 0, 3, 1, "Convert to Floor"},
        {IDM_CONVERT_TO_FLOOR, Shape::Line, 29, 0, 2, 0, ""},
        {IDM_CONVERT_TO_FLOOR_CUTOUT, Shape::Rectangle, 48, 0, 4, 1, "Convert to Floor Cutout"},
        {IDM_CONVERT_TO_STIFFENER_BEAM, Shape::Line, 114, 0, 2, 0, "Convert to Foundation Stiffener Beam"},
        {IDM_CONVERT_TO_STIFFENER_BEAM, Shape::Polyline, 29, 0, 3, 0, ""},
        {IDM_CONVERT_TO_POST_TENSION_STRAND, Shape::Line, 116, 0, 2, 0, "Convert to Foundation Post-Tension Strand"},
        {IDM_CONVERT_TO_FOUNDATION_SLOPE, Shape::Line, 129, 0, 2, 0, "Convert to Foundation Slope"},
        {IDM_CONVERT_TO_FOUNDATION_PIER, Shape::Circle, 115, 0, 4, 1, "Convert to Foundation Pier"},
        {IDM_CONVERT_TO_FOUNDATION_PIER, Shape::Rectangle, 29, 0, 4, 1, ""},
        {IDM_CONVERT_TO_SWITCH_CONNECTOR, Shape::Polyline, 29, 112, 3, 0, "Convert to Switch Connector"},
        {IDM_CONVERT_TO_SWITCH_CONNECTOR, Shape::Rectangle, 29, 0, 4, 1, ""},
        {IDM_CONVERT_TO_FREEHAND_ROOF, Shape::Rectangle, 57, 0, 4, 1, "Convert to Freehand Roof"},
        {IDM_CONVERT_TO_AIR_DUCT, Shape::Line, 117, 0, 2, 0, "Convert to HVAC Air Duct"},
        {IDM_CONVERT_TO_DECK_WITH_RAILING, Shape::Rectangle, 51, 0, 4, 1, "Convert to Deck with Railing"},
        {IDM_CONVERT_TO_DECK_WITHOUT_RAILING, Shape::Polyline, 51, 0, 3, 1, "Convert to Deck without Railing"},
        {IDM_CONVERT_TO_DECK_STAIRS, Shape::Rectangle, 38, 800, 5, 0, "Convert to Deck Stairs"},
        {IDM_CONVERT_TO_DECK_RAILING, Shape::Rectangle, 45, 802, 5, 0, "Convert to Deck Railing"},
        {IDM_CONVERT_TO_PROPERTY_LINE, Shape::Rectangle, 21, 0, 4, 1, "Convert to Property Line"},
        {IDM_CONVERT_TO_GROUND_FILL, Shape::Polyline, 26, 0, 3, 1, "Convert to Ground Fill Region"},
        {IDM_CONVERT_TO_EDGING, Shape::Rectangle, 24, 0, 5, 0, "Convert to Edging"},
        {IDM_CONVERT_TO_PATHWAY, Shape::Polyline, 22, 0, 3, 0, "Convert to Pathway/Driveway"},
        {IDM_CONVERT_TO_PATHWAY, Shape::Rectangle, 29, 0, 4, 1, ""},
        {IDM_CONVERT_TO_FENCE, Shape::Rectangle, 25, 0, 5, 0, "Convert to Fence"},
        {IDM_CONVERT_TO_FENCE, Shape::Arc, 29, 0, 3, 0, ""},
        {IDM_CONVERT_TO_RETAINING_WALL, Shape::Polyline, 12, 0, 3, 0, "Convert to Retaining Wall"},
        {IDM_CONVERT_TO_SLOPE_LOT, Shape::Line, 62, 0, 2, 0, "Convert to Slope Entire Lot"},
        {IDM_CONVERT_TO_SLOPE_LOT_SECTION, Shape::Line, 133, 0, 2, 0, "Convert to Slope Lot Section"},
        {IDM_CONVERT_TO_TOPOGRAPHY_LINE, Shape::Polyline, 30, 0, 3, 0, "Convert to Topography"},
        {IDM_CONVERT_TO_TOPOGRAPHY_EXCAVATION, Shape::Rectangle, 134, 134, 4, 1, "Convert to Topography Excavation"},
        {IDM_CONVERT_TO_OPEN_POLYGON, Shape::Rectangle, 29, 1, 5, 0, "Convert to Open Polygon"},
        {IDM_CONVERT_TO_OPEN_POLYGON, Shape::Polyline, 29, 0, 3, 0, ""},
        {IDM_CONVERT_TO_CLOSED_POLYGON, Shape::Polyline, 29, 3, 3, 1, "Convert to Closed Polygon"},
        {IDM_CONVERT_TO_DECK_CUTOUT, Shape::Rectangle, 48, 51, 4, 1, "Convert to Deck Cutout"},
        {IDM_CONVERT_TO_PATIO, Shape::Rectangle, 13, 226, 4, 1, "Convert to Patio"},
    };
    for (const auto& c : kCases) {
        // Names the row in a failure message, since all rows share the same assertions.
        SCOPED_TRACE(std::to_string(c.command) + " shape " + std::to_string((int)c.shape));
        PlanObject* obj = AddShape(c.shape);
        // The serial must survive, which shows that the object was changed in place and not
        // replaced by a new one.
        const uint32_t serial = obj->Serial;
        // Gives the shape a text and a buffer to lose. Both pointers must be null afterwards, in
        // the refused rows too.
        obj->Text1 = CopyText("label", "ObjectText");
        obj->OwnedBuffer = AllocRecord(8, "OwnedBuffer");
        EXPECT_EQ(c.caption, Convert(obj, c.command));
        EXPECT_EQ(c.kind, obj->Kind);
        EXPECT_EQ(c.subkind, obj->Subkind);
        EXPECT_EQ(c.points, obj->PointCount);
        EXPECT_EQ(c.points, (int32_t)Points(obj).size());
        EXPECT_EQ(c.closed, obj->Closed);
        EXPECT_EQ(serial, obj->Serial);
        EXPECT_EQ(nullptr, obj->Text1);
        EXPECT_EQ(nullptr, obj->OwnedBuffer);
        // A refused shape refreshes the panel as well, because it has been stripped. Only commands
        // outside the menu skip this.
        EXPECT_EQ(1, CountNeedsCalls("UpdatePropertyPanel"));
        FreePlanObject(obj);
    }
    // An empty string means that the floor's object list is still linked correctly after all these
    // conversions and removals.
    EXPECT_EQ("", CheckLayerLinks(first_));

    // Commands outside the menu only strip the shape.
    for (int32_t command : {IDM_CONVERT_TO_INTERIOR_WALL - 1, IDM_CONVERT_TO_PATIO + 1}) {
        // These are the numbers just below the first and just above the last command of the menu,
        // so an error of one at either end of the range shows.
        PlanObject* obj = AddShape(Shape::Rectangle);
        EXPECT_EQ("", Convert(obj, command));
        EXPECT_EQ(ObjectKind::DetailObject, obj->Kind);
        EXPECT_EQ(0, obj->Subkind);
        EXPECT_EQ(0, obj->Option);
        EXPECT_EQ(0, CountNeedsCalls("UpdatePropertyPanel"));
    }
}

// Unlike a refused command, these cases must return before anything is stripped. Option is still 3
// and the line's subkind still 6, where a stripped shape has 0 in both.
TEST_F(ShapeConversionTest, NothingHappensWithoutAFloorOrForLessThanTwoPoints) {
    PlanObject* obj = AddShape(Shape::Line, {{0, 0}});
    EXPECT_EQ("", Convert(obj, IDM_CONVERT_TO_FENCE));
    EXPECT_EQ(3, obj->Option);
    PlanObject* line = AddShape(Shape::Line);
    doc_.activeLayer = nullptr;
    EXPECT_EQ("", Convert(line, IDM_CONVERT_TO_FENCE));
    EXPECT_EQ(6, line->Subkind);
    EXPECT_EQ(0, CountNeedsCalls("UpdatePropertyPanel"));
    // The active floor is still null here, so object and floor are both missing. There is nothing
    // to assert: the call just has to return.
    Convert(nullptr, IDM_CONVERT_TO_FENCE);
}

TEST_F(ShapeConversionTest, AClosedRectangleBecomesAnOpenStaircaseEndingWhereItBegan) {
    DesignSettings* s = doc_.settings;
    s->StairWidth = 40.0f;
    s->StairHandrailHeight = 34.0f;
    // The two handrails get different values, so that a mix-up of left and right shows in
    // IntParams.
    s->StairLeftHandrail = 1;
    s->StairRightHandrail = 0;
    first_->Height = 109.0f;
    PlanObject* obj = AddShape(Shape::Rectangle);
    // Read before the conversion, to prove later that the closing point is a point of its own with
    // a new serial.
    const uint32_t firstSerial = obj->FirstPoint->Serial;
    Convert(obj, IDM_CONVERT_TO_STAIRCASE);
    std::vector<PathPoint*> points = Points(obj);
    // Stops the test here if the closing point is missing, since the lines below index points[4].
    ASSERT_EQ(5u, points.size());
    EXPECT_EQ(points[0]->X, points[4]->X);
    EXPECT_EQ(points[0]->Y, points[4]->Y);
    EXPECT_NE(firstSerial, points[4]->Serial);
    // AddShape selects its points, but the one added to close the outline must not be selected.
    EXPECT_EQ(0, points[4]->Selected);
    EXPECT_EQ(40.0f, obj->Params[0]);
    EXPECT_EQ(34.0f, obj->Params[3]);
    EXPECT_EQ(109.0f, obj->Params[4]) << "the stair climbs its floor";
    EXPECT_EQ(1, obj->IntParams[0]);
    EXPECT_EQ(0, obj->IntParams[1]);
    EXPECT_EQ(1700, obj->Material3);
    EXPECT_TRUE(IsNoColor(obj->LineColour));
    EXPECT_EQ(1, CountNeedsCalls("RegenerateObject", obj));
    EXPECT_EQ(1, CountNeedsCalls("RefreshObject3D", obj));

    // Deck stairs have the same kind and subkind as a staircase; what tells them apart here is the
    // third material, 2207 instead of 1700.
    PlanObject* deckStairs = AddShape(Shape::Line);
    Convert(deckStairs, IDM_CONVERT_TO_DECK_STAIRS);
    EXPECT_EQ(2207, deckStairs->Material3);
}

TEST_F(ShapeConversionTest, ADeckHangsItsPointsByItsHeightAndMarksItsSides) {
    DesignSettings* s = doc_.settings;
    s->DeckHeight = 30.0f;
    s->DeckHandrailHeight = 38.0f;
    // Points store the height in display units while Params[0] keeps the plan value 30. The
    // expected number goes through the same conversion as the settings, so the exact comparison
    // holds.
    const float h = PlanUnitsToDisplay(30.0f, s, false);
    const struct {
        int32_t command;
        uint8_t skirting;
        int32_t flags;
    } kCases[] = {
        {IDM_CONVERT_TO_DECK_WITH_RAILING, 0, 33},
        {IDM_CONVERT_TO_DECK_WITH_RAILING, 1, 37},
        {IDM_CONVERT_TO_DECK_WITHOUT_RAILING, 0, 0},
        {IDM_CONVERT_TO_DECK_WITHOUT_RAILING, 1, 4},
    };
    // The flags add up: a railing gives 33 and skirting gives 4, so a deck with both has 33 + 4 =
    // 37 and one with neither has 0.
    for (const auto& c : kCases) {
        s->DeckSkirting = c.skirting;
        PlanObject* deck = AddShape(Shape::Rectangle);
        Convert(deck, c.command);
        EXPECT_EQ(30.0f, deck->Params[0]);
        EXPECT_EQ(1301, deck->Material);
        for (PathPoint* p : Points(deck)) {
            // The height is negative: the points hang below the deck by its height.
            EXPECT_EQ(-h, p->Height) << c.command;
            EXPECT_EQ(c.flags, p->SegmentFlags) << c.command << " skirting " << (int)c.skirting;
            EXPECT_EQ(38.0f, p->SegmentParams[0]);
            EXPECT_EQ(2300, p->Material2);
        }
        EXPECT_EQ(1, CountNeedsCalls("RegenerateObject", deck));
    }
}

TEST_F(ShapeConversionTest, APierTakesTheCirclesWidthAlongXAsItsDiameter) {
    // The points span 140 along X (-50 to 90) but only 70 along Y, so a diameter taken from the
    // wrong axis would fail.
    PlanObject* circle = AddShape(Shape::Circle, {{20, 0}, {90, 35}, {20, 70}, {-50, 35}});
    // Elements 1 and 4 are the low and high X. The width comes from the bounds, not from the
    // points, because the curve between points may reach further, and it is read before the circle
    // becomes a pier.
    const float width = circle->Extent3D[4] - circle->Extent3D[1];
    ASSERT_GT(width, 0.0f);
    Convert(circle, IDM_CONVERT_TO_FOUNDATION_PIER);
    EXPECT_EQ(ObjectKind::FoundationPier, circle->Kind);
    EXPECT_EQ(DisplayUnitsToPlan(width, doc_.settings, false), circle->Params[0]);
}

TEST_F(ShapeConversionTest, ClosingAPolygonDropsALastPointThatRoundsOntoTheFirst) {
    const struct {
        float lastX, lastY;
        int32_t points;
    } kCases[] = {{10.2f, 5.0f, 3}, {10.6f, 5.0f, 4}, {10.4f, 5.6f, 4}};
    // The first point (10.4, 5.3) rounds to (10, 5). A last point at (10.2, 5.0) rounds there too
    // and is dropped, leaving 3. (10.6, 5.0) is just as near but rounds to (11, 5), and (10.4,
    // 5.6) rounds to (10, 6), so both stay. Rounded position decides, not distance.
    for (const auto& c : kCases) {
        PlanObject* obj = AddShape(Shape::Polyline, {{10.4f, 5.3f}, {60, 5}, {60, 40}, {c.lastX, c.lastY}});
        EXPECT_EQ("Convert to Closed Polygon", Convert(obj, IDM_CONVERT_TO_CLOSED_POLYGON));
        EXPECT_EQ(c.points, obj->PointCount) << c.lastX << ", " << c.lastY;
        EXPECT_EQ((size_t)c.points, Points(obj).size());
        EXPECT_EQ(1, obj->Closed);
        EXPECT_EQ(1, obj->Option);
        EXPECT_EQ(3, obj->Subkind);
        EXPECT_EQ(9, obj->IntParams[0]);
    }
}

TEST_F(ShapeConversionTest, ATopographyLineJoinsTheLandscapePlanDeselected) {
    // A value other than 128, so the test can tell the topography line's fixed plan bits from
    // those taken from the design.
    doc_.settings->CurrentPlanBits = 2;
    doc_.settings->TopoElevation = 48.0f;
    PlanObject* obj = AddShape(Shape::Polyline);
    Convert(obj, IDM_CONVERT_TO_TOPOGRAPHY_LINE);
    EXPECT_EQ(128, obj->PlanBits);
    EXPECT_EQ(48.0f, obj->Elevation);
    // The points were selected by AddShape, so zeros here mean that the conversion cleared them.
    for (PathPoint* p : Points(obj)) {
        EXPECT_EQ(0, p->Selected);
    }
    EXPECT_EQ(1, CountNeedsCalls("RegenerateTopography"));

    PlanObject* floor = AddShape(Shape::Rectangle);
    Convert(floor, IDM_CONVERT_TO_FLOOR);
    EXPECT_EQ(2, floor->PlanBits) << "other objects take the design's plan bits";
}

TEST_F(ShapeConversionTest, TheIronOrnamentalFenceUsesItsOwnTexture) {
    DesignSettings* s = doc_.settings;
    s->FenceSpanLength = 96.0f;
    s->FenceGateHeight = 40.0f;
    const struct {
        int16_t style;
        bool custom;
    } kCases[] = {{700, false}, {704, true}};
    // Style 700 stands for the ordinary fences, which take the built-in texture 2212; only 704
    // takes its texture from a named file.
    for (const auto& c : kCases) {
        s->FenceStyle = c.style;
        PlanObject* fence = AddShape(Shape::Line);
        Convert(fence, IDM_CONVERT_TO_FENCE);
        // The name is registered after the conversion, and the comparison relies on a repeated
        // name giving back the id that the fence already received.
        const int32_t texture = c.custom ? RegisterTextureName("custom fences\\iron ornamental\\ORNA3.qtx") : 2212;
        EXPECT_EQ(texture, fence->FirstPoint->Material) << c.style;
        EXPECT_EQ(texture, fence->FirstPoint->Next->Material2) << c.style;
        EXPECT_EQ(c.style, fence->Material);
        EXPECT_EQ(96.0f, fence->Params[0]);
        EXPECT_EQ(40.0f, fence->Params[4]);
        EXPECT_EQ(1, fence->FloatAboveTerrain);
    }
    // The same name in other letter case must also give an id in the custom range.
    EXPECT_GE(RegisterTextureName("Custom Fences\\Iron Ornamental\\orna3.QTX"), kFirstCustomTextureId);
    // The table of names is shared by the whole program, so it is emptied for the tests that
    // follow.
    FreeTextureNames();
}

TEST_F(ShapeConversionTest, WallsTakeTheFloorsHeightAndAlternateTheirSides) {
    DesignSettings* s = doc_.settings;
    s->WallThickness = 6.0f;
    s->WorkingElevation = 4.0f;
    first_->Height = 100.0f;
    const struct {
        int32_t command;
        float height;
        int joins;
    } kCases[] = {
        {IDM_CONVERT_TO_INTERIOR_WALL, 100.0f, 2},
        {IDM_CONVERT_TO_EXTERIOR_WALL, 100.0f, 2},
        {IDM_CONVERT_TO_RETAINING_WALL, 36.0f, 0},
    };
    // An arc is used because walls have no curved segments: its 3 points must become more.
    // Interior and exterior walls take the floor's 100 and are joined at both ends, while a
    // retaining wall gets a height of 36 and no join.
    for (const auto& c : kCases) {
        PlanObject* wall = AddShape(Shape::Arc);
        Convert(wall, c.command);
        EXPECT_EQ(6.0f, wall->LineWidth);
        EXPECT_GT(wall->PointCount, 3) << "curves become points";
        int16_t side = 0;
        for (PathPoint* p : Points(wall)) {
            // Each point links to its own serial, so the points added along the curve need their
            // links set as well.
            EXPECT_EQ((int32_t)p->Serial, p->Link1);
            EXPECT_EQ(side, p->SegmentOption2);
            EXPECT_EQ(c.height, p->SegmentParams[0]) << c.command;
            EXPECT_EQ(12.0f, p->SegmentParams[1]);
            EXPECT_EQ(4.0f, p->Elevation);
            // The expected side runs 0, 1, 0, 1 from the first point on, so the order of the list
            // matters here.
            side ^= 1;
        }
        EXPECT_EQ(c.command == IDM_CONVERT_TO_EXTERIOR_WALL ? 0 : 1, wall->AccentColour.Red);
        EXPECT_EQ(1, CountNeedsCalls("RegenerateObject", wall));
        // Reads the last recorded reason, so it holds only while the wall's own regeneration is
        // the latest one.
        EXPECT_EQ(RegenerateReason::Created, g_RegenerateReasons.back()) << "a new wall has no items to fit";
        EXPECT_EQ(c.joins, CountNeedsCalls("JoinCurvedWallEnd")) << c.command;
    }
}

// The wall tools' join as it may go: the converted wall is merged into another wall, which
// takes over its points in order, and is freed.
PlanObject* g_Target = nullptr;
// The hook is a plain function and cannot capture anything, so the test and the fake join share
// these globals. The test sets them anew for each round.
PathPoint* g_SecondJoinPoint = nullptr;
bool g_DropLastPoint = false;

// The first join passes the converted wall, which is copied into g_Target and freed, so the caller
// has to go on with the returned wall. The second passes g_Target itself; then the fake only notes
// which point it was given.
PlanObject* MergeIntoTarget(PlanObject* wall, PathPoint* end) {
    if (wall == g_Target) {
        g_SecondJoinPoint = end;
        return wall;
    }
    for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        // Leaves out the last point, to imitate a join that removes the very end the second join
        // looks for.
        if (g_DropLastPoint && !p->Next) {
            break;
        }
        PathPoint* copy = CreatePathPoint(1, 0, 0, nullptr, p->X, p->Height, p->Y, nullptr, nullptr, g_Target);
        // The copy takes the old serial in place of its new one. The serial is the only way to
        // find the point again, as the pointers to the old points die with the wall.
        copy->Serial = p->Serial;
        AppendPathPoint(copy, g_Target);
    }
    (void)end;
    // Freed only after the loop, which still reads this wall's points.
    FreePlanObject(wall);
    return g_Target;
}

TEST_F(ShapeConversionTest, TheSecondJoinFindsTheLastPointAgainInTheJoinedWall) {
    g_FakeWallJoin = MergeIntoTarget;
    for (bool dropLast : {false, true}) {
        g_DropLastPoint = dropLast;
        g_SecondJoinPoint = nullptr;
        g_Target = AddShape(Shape::Line);
        // AddShape makes only shapes, so the target is turned into a wall by hand.
        g_Target->Kind = ObjectKind::Wall;
        PlanObject* shape = AddShape(Shape::Polyline);
        // Taken before the conversion: the shape is freed by the join inside it and must not be
        // touched afterwards.
        const uint32_t lastSerial = LastPathPoint(shape)->Serial;
        EXPECT_EQ("Convert to Interior Wall", Convert(shape, IDM_CONVERT_TO_INTERIOR_WALL));
        if (dropLast) {
            // One call means that the second join was skipped. With its point gone there is no end
            // left to join, and no old pointer may be passed instead.
            EXPECT_EQ(1, CountNeedsCalls("JoinCurvedWallEnd")) << "the last point went with the join";
            EXPECT_EQ(nullptr, g_SecondJoinPoint);
        } else {
            ASSERT_NE(nullptr, g_SecondJoinPoint);
            // The point must belong to the target and carry the old serial, which shows that it is
            // the copy and not the freed original.
            EXPECT_EQ(g_Target, g_SecondJoinPoint->Owner);
            EXPECT_EQ(lastSerial, g_SecondJoinPoint->Serial);
        }
        EXPECT_EQ("", CheckLayerLinks(first_));
    }
}

TEST_F(ShapeConversionTest, AnEdgingBorderIsANewObjectAlongTheOutline) {
    DesignSettings* s = doc_.settings;
    s->EdgingWidth = 4.0f;
    s->VaryEdgingHeights = 1;
    s->FlipEdgingFace = 1;
    s->EdgingColor = {1, 2, 3};
    PlanObject* source = AddShape(Shape::Rectangle);
    // Set to 0 so that the border's value can only come from its object; the conversion to edging
    // at the end of the test gives 1 instead.
    source->FloatAboveTerrain = 0;
    ClearNeedsCalls();
    const int32_t before = doc_.undoCurrent;
    CreateEdgingFromObject(source);
    // The caption below is valid only if a step was stored, so the test stops here otherwise.
    ASSERT_NE(doc_.undoCurrent, before);
    EXPECT_STREQ("Create Edging", doc_.undoLabels[before - 1]);
    // The source is the only object on the floor, so the new border follows it in the list.
    PlanObject* edging = source->Next;
    ASSERT_NE(nullptr, edging);
    EXPECT_EQ(ObjectKind::Edging, edging->Kind);
    EXPECT_EQ(0, edging->Closed);
    EXPECT_EQ(5, edging->PointCount);
    EXPECT_EQ(0, edging->FloatAboveTerrain) << "the border keeps its object's terrain following";
    EXPECT_EQ(4.0f, edging->Params[0]);
    // With varying heights and the flipped face both switched on, the combined value is 3.
    EXPECT_EQ(3, edging->IntParams[0]);
    EXPECT_EQ(3, edging->LineColour.Blue);
    EXPECT_EQ(2202, edging->FirstPoint->Material);
    EXPECT_EQ(ObjectKind::DetailObject, source->Kind);
    // The source stays a closed shape of 4 points, while the open border needs a fifth to come
    // back to its start.
    EXPECT_EQ(4, source->PointCount);
    EXPECT_EQ(1, CountNeedsCalls("RegenerateObject", edging));
    EXPECT_EQ(1, CountNeedsCalls("RedrawDesignViews"));

    // An object of two rows gets no border; the views are redrawn all the same.
    source->PointRows = 2;
    ClearNeedsCalls();
    CreateEdgingFromObject(source);
    // Still the source and the first border, so the second call added nothing.
    EXPECT_EQ(2, CountList(first_->FirstObject));
    EXPECT_EQ(1, CountNeedsCalls("RedrawDesignViews"));

    // The conversion to edging follows the terrain.
    PlanObject* converted = AddShape(Shape::Line);
    Convert(converted, IDM_CONVERT_TO_EDGING);
    EXPECT_EQ(1, converted->FloatAboveTerrain);
}

TEST_F(ShapeConversionTest, TheMenuConvertsTheSelectedShapesOfTheCurrentFloorOnly) {
    PlanObject* arc = AddShape(Shape::Arc);
    PlanObject* unselected = AddShape(Shape::Line);
    // AddShape leaves its shapes selected, so this one has to be deselected to be passed over.
    SetObjectSelected(unselected, kDeselectObjects, 0);
    PlanObject* wall = AddShape(Shape::Line, {{0, 200}, {80, 200}});
    wall->Kind = ObjectKind::Wall;
    // The wall is selected too. Its subkind 7 would change if the command stripped it before
    // checking its kind.
    wall->Subkind = 7;
    PlanObject* line = AddShape(Shape::Line, {{0, 100}, {80, 100}});

    // Another floor is current: its (empty) selection is converted, and nothing here.
    doc_.activeLayer = FindLayerByName(kSecondFloorName);
    const int32_t start = doc_.undoCurrent;
    ClearNeedsCalls();
    ConvertSelectedShapes(IDM_CONVERT_TO_RAILING);
    EXPECT_EQ(start, doc_.undoCurrent);
    EXPECT_EQ(ObjectKind::DetailObject, arc->Kind);
    // The views are redrawn once even when nothing was converted.
    EXPECT_EQ(1, CountNeedsCalls("RedrawDesignViews"));

    doc_.activeLayer = first_;
    ClearNeedsCalls();
    ConvertSelectedShapes(IDM_CONVERT_TO_RAILING);
    EXPECT_EQ(ObjectKind::Railing, arc->Kind);
    EXPECT_EQ(803, arc->Subkind);
    EXPECT_EQ(ObjectKind::Railing, line->Kind);
    EXPECT_EQ(802, line->Subkind);
    EXPECT_EQ(ObjectKind::DetailObject, unselected->Kind);
    EXPECT_EQ(6, unselected->Subkind);
    EXPECT_EQ(ObjectKind::Wall, wall->Kind) << "only shapes are converted";
    EXPECT_EQ(7, wall->Subkind);
    // Only the arc and the line are converted, which makes two steps; the wall and the deselected
    // line add none.
    ASSERT_EQ(start + 2, doc_.undoCurrent) << "one step per shape";
    EXPECT_STREQ("Convert to Railing", doc_.undoLabels[start - 1]);
    // Railings do not bound rooms, so this command leaves the rooms alone.
    EXPECT_EQ(0, CountNeedsCalls("RebuildRooms"));
    EXPECT_EQ(1, CountNeedsCalls("RedrawDesignViews"));

    // The wall commands rebuild the floor's rooms and the room roofs once, after the walk.
    SetObjectSelected(unselected, kSelectObjects, 0);
    ClearNeedsCalls();
    ConvertSelectedShapes(IDM_CONVERT_TO_INTERIOR_WALL);
    EXPECT_EQ(start + 3, doc_.undoCurrent);
    EXPECT_EQ(803, arc->Subkind);
    EXPECT_EQ(1, CountNeedsCalls("RebuildRooms", first_));
    EXPECT_EQ(1, CountNeedsCalls("BuildRoomRoofsAllFloors"));
    EXPECT_EQ(1, CountNeedsCalls("RedrawDesignViews"));
}

} // namespace
