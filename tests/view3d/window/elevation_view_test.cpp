// The elevation view in a real 3D view: the overlay rows of scene points, the automatic dimensions
// of a room's door and windows, the selection box of a door, the annotations' angle filter, and the
// pan and zoom rules.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <vector>

#include "../frame_fixture.h"
#include "../wall_scene_fixture.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "building/walls/wall_attachment_parts.h"
#include "core/needs/needs_generation.h"
#include "view3d/drawing/scene_draw_passes.h"
#include "view3d/window/elevation_dimensions.h"
#include "view3d/window/elevation_mouse.h"
#include "view3d/window/elevation_view.h"
#include "view3d/window/elevation_windows.h"
#include "view3d/window/scene_views.h"

namespace {

constexpr float kHalf = 120.0f;  // the room's half width

// Sets up the same square room as a front elevation and adds the layer that annotations live on.
// Paint() is the usual way in: it rebuilds the scene, turns the view and returns the dimensions
// drawn by that one frame, so a test can change a record or a setting and simply paint again.
class ElevationViewTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        doc_.settings->ElevationViewShown = 1;
        // The document may already have this layer. One made here is marked as the fixture's own,
        // so that TearDown frees that one and no other.
        if (!doc_.elevEditLayer) {
            doc_.elevEditLayer = CreateLayer("ElevEdit", 1, 1, nullptr);
            ownLayer_ = true;
        }
        // The side at plan y = +120 (segment 2) faces the Front elevation.
        room_ = AddTestWall(First(), true, {{-kHalf, -kHalf}, {kHalf, -kHalf}, {kHalf, kHalf}, {-kHalf, kHalf}});
        DetectTestRooms(First());
    }
    void TearDown() override {
        if (ownLayer_) {
            FreeLayer(doc_.elevEditLayer);
            // Cleared so that the base class does not meet a pointer to a freed layer.
            doc_.elevEditLayer = nullptr;
        }
        FrameTest::TearDown();
    }

    // An opening in the middle of the facing wall, asking for both dimensions.
    PlanObject* Opening(int16_t kind, int16_t style, float width, float height, float elevation) {
        PlanObject* item = AddTestOpening(room_, kind, style, 2, kHalf, width, height, elevation);
        // Each bit asks for one dimension: floor to sill, and sill to head. Tests that want a
        // plain door clear the field again.
        item->ViewLink = kElevationDimensionBit | kHeightDimensionBit;
        for (int i = 0; i < 2; i++) {
            // Zeroed points, needed in the list before the fit and the regeneration that follow.
            // The selection box test also marks the door as selected through them.
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, 0, 0, 0, nullptr, nullptr, item), item);
        }
        OpeningRecordOf(item)->optionB = kind == ObjectKind::Door ? 1 : 0;
        FitWallAttachments(room_);
        // Its leaf or sash fills the opening, as a placed door's does.
        RegenerateWallAttachment(item);
        return item;
    }

    // The view turned to `command` and painted; the dimensions it drew.
    std::vector<DrawnElevationDimension> Paint(int16_t command = 5153) {
        Rebuild3DScene();
        SetElevationDirection(command);
        DrawnElevationDimension drawn[16];
        // Taking the list also empties it. This first call throws away what earlier frames drew,
        // so the second returns this frame's dimensions alone.
        TakeDrawnElevationDimensions(drawn, 16);
        RenderNow();
        const int n = TakeDrawnElevationDimensions(drawn, 16);
        return std::vector<DrawnElevationDimension>(drawn, drawn + n);
    }

    // The walls' height in display units.
    float WallHeight() const { return PlanUnitsToDisplay(96.0f, doc_.settings, false); }

    PlanObject* room_ = nullptr;
    bool ownLayer_ = false;
};

TEST_F(ElevationViewTest, APointAtHeightZeroLandsOnItsRenderedRowWhateverThePan) {
    Rebuild3DScene();
    SetElevationDirection(5153);
    for (float pan : {0.0f, 50.0f, -30.0f}) {
        // Written after the direction command, which sets a vertical pan of its own and would
        // replace this one.
        doc_.settings->ElevationView[2] = pan;
        RenderNow();
        // Fetched again for each pan, because the projection has the pan in it.
        ElevationMatrices m;
        ASSERT_TRUE(SetupElevationProjection(&m));
        const OverlayPoint ground = ProjectToOverlay(m, 0.0f, 0.0f, kHalf);
        EXPECT_FLOAT_EQ(kWidth / 2, ground.x) << "pan " << pan;
        EXPECT_FLOAT_EQ(kHeight / 2 - pan, ground.y) << "pan " << pan << ": the ground sits pan pixels above the middle";
        // The wall's foot is drawn on that row: the frame holds the wall just above it and the
        // white background just below it.
        const int row = static_cast<int>(ground.y);
        // The wall reaches 60 pixels to each side of the middle at zoom 0.5, so a column 40 to the
        // right is still on it. The rows keep a small distance from the edge itself.
        const RGBPixel below = PresentedPixel(kWidth / 2 + 40, row + 2);
        const RGBPixel above = PresentedPixel(kWidth / 2 + 40, row - 3);
        // 765 is 3 times 255, pure white. The wall's own colour is left open: anything darker
        // passes.
        EXPECT_EQ(765, below.r + below.g + below.b) << "pan " << pan << ": white under the wall";
        EXPECT_LT(above.r + above.g + above.b, 765) << "pan " << pan << ": the wall over its foot";
    }
}

TEST_F(ElevationViewTest, ADoorAskingForBothShowsTwoStackedDimensionsAtItsPlace) {
    Opening(ObjectKind::Door, 501, 36, 80, 20);
    const std::vector<DrawnElevationDimension> drawn = Paint();
    SaveShown("elevation_door_dimensions.bmp");
    // An ASSERT, because the lines below index both entries. The elevation is expected first and
    // the height second.
    ASSERT_EQ(2u, drawn.size());
    EXPECT_NEAR(20.0f, drawn[0].measured, 0.01f) << "floor to sill";
    EXPECT_NEAR(80.0f, drawn[1].measured, 0.01f) << "sill to head";
    const float zoom = doc_.settings->ElevationView[3];
    for (const DrawnElevationDimension& d : drawn) {
        EXPECT_NEAR(kWidth / 2, d.x1, 0.5f) << "at the door's middle along the wall";
        EXPECT_EQ(d.x1, d.x2) << "upright";
        // y1 is the lower end, and rows grow downwards, so the difference is positive: 20 units
        // give 10 pixels and 80 give 40 at zoom 0.5.
        EXPECT_NEAR(d.measured * zoom, d.y1 - d.y2, 0.5f);
    }
    EXPECT_FLOAT_EQ(drawn[0].y2, drawn[1].y1) << "the height starts where the elevation ends";
}

// A printed tile shows a window-sized part of the drawing: a dimension whose middle lies past the
// tile's top edge is still drawn there when its end can be seen, and only then.
TEST_F(ElevationViewTest, OnAPrintedTileADimensionWhoseMiddleIsOffTheTileIsKeptByItsEnd) {
    Opening(ObjectKind::Door, 501, 36, 80, 20);
    Rebuild3DScene();
    SetElevationDirection(5153);
    const float zoom = doc_.settings->ElevationView[3];
    // The height dimension's middle (60 up) five pixels above the top edge, its foot (20 up) inside.
    doc_.settings->ElevationView[2] = kHeight / 2 + 5.0f - 60.0f * zoom;
    for (const bool onTile : {false, true}) {
        // The tile carries the same pans as the view, so the two passes differ only in the flag
        // that says a tile is being printed.
        g_ElevationPrintTile = {static_cast<uint8_t>(onTile), doc_.settings->ElevationView[1],
                                doc_.settings->ElevationView[2]};
        DrawnElevationDimension drawn[16];
        TakeDrawnElevationDimensions(drawn, 16);
        RenderNow();
        const int n = TakeDrawnElevationDimensions(drawn, 16);
        // Reset before anything is checked, so the print state does not reach later drawing.
        g_ElevationPrintTile = {};
        int heights = 0;
        for (int i = 0; i < n; i++) {
            // Counted by its length of 80, because the elevation dimension of 20 lies fully in
            // view and is drawn as well.
            heights += std::fabs(drawn[i].measured - 80.0f) < 0.01f ? 1 : 0;
        }
        EXPECT_EQ(onTile ? 1 : 0, heights) << (onTile ? "on a tile" : "on screen");
    }
}

TEST_F(ElevationViewTest, WindowStylesMeasureTheirRiseAndShortHiddenOrTurnedDimensionsAreLeftOut) {
    struct Case {
        int16_t style;
        float height, width, measured;
    };
    // Height and width differ in each case, so a style that took the wrong one would be noticed.
    // Style 600 gives the full height of 40; the other three give less than that.
    for (const Case& c : {Case{600, 40, 30, 40}, Case{601, 40, 30, 15}, Case{602, 40, 32, 8}, Case{623, 40, 30, 30}}) {
        EXPECT_FLOAT_EQ(c.measured, OpeningDimensionHeight(ObjectKind::Window, c.style, c.height, c.width))
            << "style " << c.style;
    }
    EXPECT_FLOAT_EQ(40.0f, OpeningDimensionHeight(ObjectKind::Door, 601, 40, 30)) << "a door's style is not a window's";

    // A door whose sill stands 0.5 above the floor draws its height alone; 0.6 draws both.
    PlanObject* door = Opening(ObjectKind::Door, 501, 40, 60, 0.5f);
    EXPECT_EQ(1u, Paint().size());
    // Changing the record is enough here, since Paint() rebuilds the scene before it draws.
    OpeningRecordOf(door)->elevation = 0.6f;
    EXPECT_EQ(2u, Paint().size());
    // Turned to a custom angle, nothing is dimensioned.
    SetCustomElevationAngle(30.0f);
    EXPECT_EQ(0u, Paint(kCustomElevationDirection).size());
    // Put back to 0, so the stored angle does not stay behind for later use.
    SetCustomElevationAngle(0.0f);
    // From the back the door's wall stands behind the room's near wall: nothing is dimensioned.
    EXPECT_EQ(0u, Paint(5154).size());
}

// Paints one object at a time and compares the list of lengths, where an empty list means that
// nothing may be drawn. Edging and fences depend on the floats field and fences on their style
// too, while groups follow the view flag of their category: code 69 ignores kHideObjects and obeys
// kHideElectrical, and code 400 obeys kHideObjects.
TEST_F(ElevationViewTest, SiteObjectsStairsAndRailingsMeasureFromTheirFrontUnlessOnTheGroundOrHidden) {
    DesignSettings* s = doc_.settings;
    // Elevation and Params are plan units and are expected in display units. The railing's point
    // height is expected as it stands, without this conversion.
    const auto display = [s](float value) { return PlanUnitsToDisplay(value, s, false); };
    // Each object stands in front of the room, its points 10 above the floor: a railing measures
    // from them, every other kind from its elevation.
    struct Case {
        const char* what;
        int16_t kind;
        int32_t style;
        uint8_t floats;
        uint32_t hidden;
        std::vector<float> measured;
    };
    const float elevation = 24.0f, pointHeight = 10.0f, param = 36.0f;
    const Case cases[] = {
        {"a raised edging", ObjectKind::Edging, 0, 1, 0, {display(elevation)}},
        {"an edging on the ground", ObjectKind::Edging, 0, 0, 0, {}},
        {"a raised fence of the measured style", ObjectKind::Fence, 704, 1, 0, {display(elevation), display(param)}},
        {"that fence on the ground", ObjectKind::Fence, 704, 0, 0, {}},
        {"a raised fence of another style", ObjectKind::Fence, 700, 1, 0, {}},
        {"a stair without its steps built", ObjectKind::Stairway, 0, 0, 0, {display(elevation)}},
        {"a railing", ObjectKind::Railing, 0, 0, 0, {pointHeight, display(param)}},
        {"a plant", ObjectKind::Plant, 0, 0, 0, {display(elevation)}},
        {"a plant with plants hidden", ObjectKind::Plant, 0, 0, kHidePlants, {}},
        {"a switch group", ObjectKind::Group, 69, 0, kHideObjects, {display(elevation)}},
        {"a switch group with electrical hidden", ObjectKind::Group, 69, 0, kHideElectrical, {}},
        {"a furniture group with 3D objects hidden", ObjectKind::Group, 400, 0, kHideObjects, {}},
    };
    for (const Case& c : cases) {
        PlanObject* obj = CreatePlanObject(c.kind, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr,
                                           nullptr, nullptr, nullptr, First(), nullptr);
        ASSERT_NE(nullptr, obj);
        for (const PlanXY& xy : {PlanXY{-30.0f, 160.0f}, PlanXY{30.0f, 160.0f}, PlanXY{30.0f, 190.0f}}) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, xy.first, pointHeight, xy.second, nullptr, nullptr, obj),
                            obj);
        }
        // The style of a site object such as a fence is read from Material; a kind with no style
        // of its own gets 0 here.
        obj->Material = c.style;
        obj->FloatAboveTerrain = c.floats;
        obj->Elevation = elevation;
        // Both slots get the same value, so the expected height does not depend on which of them a
        // kind reads.
        obj->Params[0] = obj->Params[1] = param;
        obj->ViewLink = kElevationDimensionBit | kHeightDimensionBit;
        AddObjectToLayer(obj, First());
        s->ViewFlags = c.hidden;
        const std::vector<DrawnElevationDimension> drawn = Paint();
        // The loop below indexes both lists, so their sizes must agree before it runs.
        ASSERT_EQ(c.measured.size(), drawn.size()) << c.what;
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_NEAR(c.measured[i], drawn[i].measured, 0.01f) << c.what << ", dimension " << i;
            EXPECT_NEAR(kWidth / 2, drawn[i].x1, 1.5f) << c.what << ": at the middle of its width";
        }
        if (drawn.size() == 2) {
            EXPECT_FLOAT_EQ(drawn[0].y2, drawn[1].y1) << c.what << ": the height stands on the elevation";
        }
        // Removed after its case. Otherwise the next frame would also show this object's
        // dimensions.
        FreePlanObject(obj);
    }
    s->ViewFlags = 0;
}

// These are plain rules on kind, code and view flags, so zeroed objects are enough and no scene is
// needed. Doors and accessories show even with 0xFFFF hidden. A symbol obeys its own category
// alone: 65 goes with the electrical flag and stays with the plumbing one. Code 138 is not listed
// and is left out with nothing hidden, as is a plant, which is no wall item.
TEST(ElevationWallItems, SymbolsShowByTheirCategoryAndOnlyListedCodesShowAtAll) {
    struct Case {
        int16_t kind;
        int32_t code;
        uint32_t hidden;
        bool shown;
    };
    for (const Case& c : {Case{ObjectKind::Door, 0, 0xFFFF, true}, Case{ObjectKind::Accessory, 0, 0xFFFF, true},
                          Case{ObjectKind::WallSymbol, 65, 0, true}, Case{ObjectKind::WallSymbol, 65, kHideElectrical, false},
                          Case{ObjectKind::WallSymbol, 65, kHidePlumbing, true},
                          Case{ObjectKind::WallSymbol, 109, kHidePlumbing, false},
                          Case{ObjectKind::WallSymbol, 124, kHideHvac, false}, Case{ObjectKind::WallSymbol, 124, 0, true},
                          Case{ObjectKind::WallSymbol, 138, 0, false}, Case{ObjectKind::Plant, 0, 0, false}}) {
        PlanObject item = {};
        item.Kind = c.kind;
        item.Subkind = c.code;
        EXPECT_EQ(c.shown, IsWallItemShownForPlans(&item, c.hidden)) << "kind " << c.kind << " code " << c.code;
    }
    // These codes stay without dimensions even though no category is hidden.
    for (int32_t never : {68, 71, 72, 117, 150, 152}) {
        EXPECT_FALSE(GroupDimensionsShown(never, 0)) << "code " << never;
    }
    // The same code against two flags: 98 goes with plumbing and is not affected by hiding
    // objects.
    EXPECT_FALSE(GroupDimensionsShown(98, kHidePlumbing));
    EXPECT_TRUE(GroupDimensionsShown(98, kHideObjects));
    EXPECT_FALSE(GroupDimensionsShown(120, kHideHvac));
    EXPECT_FALSE(GroupDimensionsShown(240, kHideElectrical));
}

TEST(ElevationTurn, TheDragTurnsByTheNavigationSpeedAndModeAndWrapsWithinADegreeCircle) {
    struct Case {
        int16_t speed, mode;
        int divisor;
    };
    // In these cases speeds 6, 8 and 10 count as 1 and speeds 0, 5 and 11 as 3, and mode 2 doubles
    // the result: speed 5 in mode 2 gives 3 * 2 = 6.
    for (const Case& c : {Case{8, 1, 1}, Case{6, 2, 2}, Case{10, 2, 2}, Case{11, 1, 3}, Case{5, 2, 6}, Case{0, 3, 3}}) {
        EXPECT_EQ(c.divisor, ElevationTurnDivisor(c.speed, c.mode)) << "speed " << c.speed << " mode " << c.mode;
    }
    // A movement of 3 takes one degree off and -3 adds one. From 359.5 that makes 360.5, which
    // wraps to 0.5, so the angle stays below 360.
    EXPECT_FLOAT_EQ(29.0f, ElevationAngleAfterTurn(30.0f, 3));
    EXPECT_NEAR(359.0f, ElevationAngleAfterTurn(0.0f, 3), 1e-4f) << "below 0 wraps up";
    EXPECT_NEAR(0.5f, ElevationAngleAfterTurn(359.5f, -3), 1e-4f) << "above 359 wraps down, never to 360";
}

TEST_F(ElevationViewTest, ADoorsSelectionBoxEnclosesItsFacesNotTheWall) {
    PlanObject* door = Opening(ObjectKind::Door, 501, 40, 80, 0);
    // Without dimensions no other lines are drawn round the door that could be taken for its box.
    door->ViewLink = 0;
    Paint();
    for (PathPoint* p = door->FirstPoint; p; p = p->Next) {
        p->Selected = 1;
    }
    // Only the selection has changed, so the scene is neither rebuilt nor turned again before this
    // frame.
    RenderNow();
    SaveShown("elevation_door_box.bmp");
    const float zoom = doc_.settings->ElevationView[3];
    ElevationMatrices m;
    ASSERT_TRUE(SetupElevationProjection(&m));
    const OverlayPoint head = ProjectToOverlay(m, 0.0f, -80.0f, kHalf);
    // Matches one exact colour, the one the box is drawn in, so the door's and the wall's own
    // pixels do not count.
    const auto orange = [this](int x, int y) {
        const RGBPixel p = WindowPixel(x, y);
        return p.r == 255 && p.g == 192 && p.b == 0;
    };
    // The box's sides stand about half the door's width from its middle, not at the wall's ends.
    const int side = static_cast<int>(std::lround(kWidth / 2 + 20 * zoom));
    // Ten rows below the door's head, so that the search crosses the upright side and misses the
    // box's top edge.
    const int row = static_cast<int>(head.y) + 10;
    bool found = false;
    for (int x = side - 3; x <= side + 3; ++x) {
        found = found || orange(x, row);
    }
    EXPECT_TRUE(found) << "the box's right side near column " << side;
    const int wallEnd = static_cast<int>(std::lround(kWidth / 2 + kHalf * zoom));
    for (int x = wallEnd - 3; x <= wallEnd + 3; ++x) {
        EXPECT_FALSE(orange(x, row)) << "column " << x << " at the wall's end";
    }
}

TEST_F(ElevationViewTest, AnnotationsBelongToTheWholeDegreeTheyWereDrawnAt) {
    PlanObject note = {};
    // For an annotation ViewLink holds the angle in whole degrees at which it was drawn, not the
    // dimension bits it holds for other objects.
    note.ViewLink = 90;
    struct Case {
        float angle;
        bool allowed;
    };
    // The view's angle is cut to its whole degree and not rounded: 90.9 still counts as 90, while
    // 89.99 counts as 89 and is refused.
    for (const Case& c : {Case{90.0f, true}, Case{90.9f, true}, Case{91.0f, false}, Case{89.99f, false}}) {
        doc_.settings->ElevationView[0] = c.angle;
        EXPECT_EQ(c.allowed, IsElevationHitAllowed(&note, doc_.elevEditLayer)) << "angle " << c.angle;
        // The same object passes when it is asked about on a floor's layer, so the filter goes by
        // the layer and not by the object.
        EXPECT_TRUE(IsElevationHitAllowed(&note, First())) << "a floor's object is never filtered";
    }
    doc_.settings->ElevationViewShown = 0;
    // Angle 0 does not match the note's 90, so it is the view being off that lets the note
    // through.
    doc_.settings->ElevationView[0] = 0.0f;
    EXPECT_TRUE(IsElevationHitAllowed(&note, doc_.elevEditLayer)) << "outside the elevation view";
}

TEST_F(ElevationViewTest, ZoomAndPanKeepToTheDesign) {
    DesignSettings* s = doc_.settings;
    // Dragging 50 pixels up from 0.5 gives 1.0, and the pans follow the zoom.
    EXPECT_FLOAT_EQ(1.0f, ElevationZoomAfterRise(0.5f, 50, 0.01f, 3.0f));
    EXPECT_FLOAT_EQ(0.25f, ElevationZoomAfterRise(0.5f, -50, 0.25f, 3.0f)) << "the smallest zoom holds";
    EXPECT_FLOAT_EQ(3.0f, ElevationZoomAfterRise(2.9f, 50, 0.01f, 3.0f)) << "the largest zoom holds";
    s->ElevationView[1] = 30.0f;
    s->ElevationView[2] = -12.0f;
    s->ElevationView[3] = 0.5f;
    // The pans are pixels, so they grow with the zoom to keep the same point in the middle: from
    // 0.5 to 1.0 both double.
    SetElevationZoom(s, 1.0f);
    EXPECT_FLOAT_EQ(60.0f, s->ElevationView[1]);
    EXPECT_FLOAT_EQ(-24.0f, s->ElevationView[2]);

    // At angle 0 the horizontal pan stays within the design's largest x times the zoom, the
    // vertical within -4800 and 1200 times the zoom.
    const float box[6] = {-96.0f, -kHalf, -kHalf, 0.0f, kHalf, kHalf};
    struct Case {
        float angle, zoom, panX, panY, keptX, keptY;
    };
    // At zoom 0.5 the sideways limit is 120 * 0.5 = 60 and the upper vertical one 1200 * 0.5 =
    // 600. At 1.0 a pan of 100 lies inside its 120 and is kept. At angle 90 the other horizontal
    // extent counts, which is also 120 here.
    for (const Case& c : {Case{0, 0.5f, 500, 0, 60, 0}, Case{0, 0.5f, -500, 3000, -60, 600},
                          Case{0, 1.0f, 100, -6000, 100, -4800}, Case{90, 0.5f, 500, 0, 60, 0}}) {
        s->ElevationView[0] = c.angle;
        s->ElevationView[3] = c.zoom;
        s->ElevationView[1] = c.panX;
        s->ElevationView[2] = c.panY;
        ClampElevationPans(s, box);
        EXPECT_FLOAT_EQ(c.keptX, s->ElevationView[1]) << "angle " << c.angle << " pan " << c.panX;
        EXPECT_FLOAT_EQ(c.keptY, s->ElevationView[2]) << "angle " << c.angle << " pan " << c.panY;
    }
}

TEST_F(ElevationViewTest, OneWheelNotchZoomsByATenthAboutTheCursor) {
    Rebuild3DScene();
    SetElevationDirection(5153);
    DesignSettings* s = doc_.settings;
    // The direction command has moved the vertical pan to centre the model. At 0 the expected
    // value follows from the cursor alone.
    s->ElevationView[2] = 0.0f;
    // The cursor 10 pixels right of and 6 above the middle: that point comes to the middle.
    WheelZoomElevation(120, kWidth / 2 + 10, kHeight / 2 - 6, kWidth, kHeight);
    EXPECT_FLOAT_EQ(0.6f, s->ElevationView[3]);
    EXPECT_NEAR(10.0f / 0.5f * 0.6f, s->ElevationView[1], 1e-4f);
    EXPECT_NEAR(-6.0f / 0.5f * 0.6f, s->ElevationView[2], 1e-4f);
    // With the cursor in the middle the notch back changes the zoom by the same tenth, from 0.6 to
    // 0.5.
    WheelZoomElevation(-120, kWidth / 2, kHeight / 2, kWidth, kHeight);
    EXPECT_NEAR(0.5f, s->ElevationView[3], 1e-6f);
}

TEST_F(ElevationViewTest, EachDirectionStartsAtHalfZoomWithTheModelCentred) {
    Rebuild3DScene();
    struct Case {
        int16_t command;
        float angle;
    };
    doc_.settings->ElevationView[0] = 45.0f;
    // 5000 is no direction. It keeps the 180 left by the case before it, yet the pan and the zoom
    // are reset all the same, so the order of the cases matters.
    for (const Case& c : {Case{5151, 270}, Case{5152, 90}, Case{5153, 0}, Case{5154, 180}, Case{5000, 180}}) {
        // A pan left over from the user, set for each case so that the reset to 0 is really seen
        // each time.
        doc_.settings->ElevationView[1] = 17.0f;
        SetElevationDirection(c.command);
        EXPECT_FLOAT_EQ(c.angle, doc_.settings->ElevationView[0]) << "command " << c.command;
        EXPECT_FLOAT_EQ(0.0f, doc_.settings->ElevationView[1]);
        EXPECT_FLOAT_EQ(kElevationStartZoom, doc_.settings->ElevationView[3]);
        // The walls stand from 0 up (heights -h .. 0): a quarter of the sum.
        EXPECT_NEAR(-WallHeight() / 4.0f, doc_.settings->ElevationView[2], 0.5f);
    }
}

} // namespace
