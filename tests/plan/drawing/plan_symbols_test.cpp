// The plan symbols of wall accessories, wall symbols and bath fixtures, plants, stairways, pitch
// arrows, slope lots and sections, and the foundation and duct items: where each lands, its size
// from the object's own numbers, its texts, its paper form and what it writes to the DXF export.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "../plan_canvas.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/angles.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_shell.h"
#include "core/needs/stand_in_calls.h"
#include "plan/export_listening.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "exchange/dxf_export_sink.h"
#include "io/symbol_codes.h"
#include "io/symbol_files.h"
#include "plan/drawing/accessory_symbols.h"
#include "plan/drawing/foundation_items.h"
#include "plan/drawing/pitch_arrows.h"
#include "plan/drawing/plan_object_drawing.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/drawing/plant_symbols.h"
#include "plan/drawing/slope_drawers.h"
#include "plan/drawing/stair_labels.h"
#include "plan/drawing/wall_symbols_plan.h"
#include "support/test_files.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);

// One exported polyline as the listener saw it. Both parts are copies, because the record arrives
// as a bare pointer and the points are read from the pending buffer during the call, while the
// tests look at them after drawing has finished.
struct Written {
    ExportPolylineRecord record;
    std::vector<float> points;  // x, y pairs
};

// Lives at file scope because a listener receives just a service name and a subject, with no place
// for a fixture pointer. SetUp empties it, so counts such as "one polyline written" start from
// zero in each test.
std::vector<Written> g_written;
// The listener that was in force before RecordPolylines replaced it. It is null outside a running
// test, which is why RecordPolylines checks it before passing a call on.
StandInListener g_canvasListener = nullptr;

// Keeps each exported polyline with its points, and lets the canvas record the call as well.
void RecordPolylines(const char* service, const void* subject) {
    // The subject may be cast to an ExportPolylineRecord for this service alone. The buffer holds
    // x and y in turn, so the float count is twice the point count: the accessory's 5 points
    // become 10 floats.
    if (std::string(service) == "WriteExportPolyline") {
        Written w = {*static_cast<const ExportPolylineRecord*>(subject), {}};
        const float* p = PendingExportPoints();
        w.points.assign(p, p + 2 * PendingExportPointCount());
        g_written.push_back(w);
    }
    // Passed on for the polyline calls too. Without this step CallsOf and Labels would find
    // nothing, since the canvas keeps its own list of calls through this listener.
    if (g_canvasListener) {
        g_canvasListener(service, subject);
    }
}

struct Xy {
    float x, y;
};

// Offset of a point at an angle and distance from some centre, used to foretell where arrow wings
// and plant rays end. Polar(45, 80) is about (56.6, -56.6), right and up on the screen. A negative
// length gives the opposite end of the same diameter.
Xy Polar(float degrees, float length) {
    // Angles run counter-clockwise on a screen whose y grows downward.
    return {std::cos(degrees * kRadiansPerDegreeF) * length,
            -std::sin(degrees * kRadiansPerDegreeF) * length};
}

// Expected label texts go through FormatLength instead of being spelled out, so a test checks
// which number is shown and the wording around it, and does not have to follow changes in how
// lengths are written.
std::string Length(float inches) {
    char text[kMeasureTextSize];
    FormatLength(inches, text);
    return text;
}

// Common base of the symbol tests. It slips RecordPolylines in front of the canvas' own listener
// for the length of a test, and adds helpers to look for ink near a point, to read the labels and
// to draw in paper form.
class PlanSymbolTest : public PlanCanvasTest {
protected:
    void SetUp() override {
        // The base goes first: doc_ is used below, and the listener handed back by the next call
        // has to be the canvas' one so that it can be chained and later restored.
        PlanCanvasTest::SetUp();
        g_written.clear();
        g_canvasListener = ListenToStandInsAndExports(RecordPolylines);
        // Gives the symbols a known colour. The duct flow test later switches to red, so that the
        // arrow in the drawing colour can be told from the black fill used on paper.
        doc_.settings->ForegroundColor = Rgb16FromBytes(0, 0, 0);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the canvas' listener is back in place before the
        // base class tears down.
        ListenToStandInsAndExports(g_canvasListener);
        g_canvasListener = nullptr;
        // g_App outlives the test, so its drawing state is put back here whatever the test left
        // behind. exportCurrentObject matters most: the exporting tests leave it set to one of
        // their own objects, and the next test would start with that stale pointer.
        g_App.printMode = 0;
        g_App.printDC = nullptr;
        g_App.dxfExportActive = 0;
        g_App.exportCurrentObject = nullptr;
        g_App.exportCollecting = 0;
        PlanCanvasTest::TearDown();
    }

    // Whether anything is drawn within a pixel of the point.
    bool InkNear(float x, float y) const {
        // Looks at a square of 3 by 3 pixels, as the right and bottom bounds of InkIn are
        // exclusive. A point at (215, 203) covers columns 214 to 216 and rows 202 to 204. A check
        // that there is no ink must therefore stand at least two pixels clear of the nearest line,
        // and the tests here mostly keep three.
        const int cx = (int)std::lround(x), cy = (int)std::lround(y);
        return InkIn(cx - 1, cy - 1, cx + 2, cy + 2) > 0;
    }

    // The labels drawn, in order.
    std::vector<StandInCall> Labels() const {
        // In the recorded values, 0 and 1 are the label's x and y and 2 is its turn in degrees,
        // which is how the tests below read them.
        return CallsOf("DrawPlanLabelText");
    }

    // Draws into an enhanced metafile as the printer at print scales of `scale` and plays it back
    // onto the canvas at the picture's own place.
    template <typename Draw> void OnPaper(float scale, Draw draw) {
        // An ASSERT leaves just the function it stands in, so a failure here ends OnPaper but not
        // the calling test. This one comes before the print state is touched, so an early return
        // leaves g_App as it was.
        HDC metafile = CreateEnhMetaFileA(dc_, nullptr, nullptr, nullptr);
        ASSERT_NE(nullptr, metafile);
        // The draw callback still passes dc_, yet in print mode the drawing goes to printDC. Both
        // fields are set together for that reason, along with the scales that turn plan units into
        // page units.
        g_App.printMode = 1;
        g_App.printDC = metafile;
        g_App.printScaleX = g_App.printScaleY = scale;
        SelectObject(metafile, GetStockObject(BLACK_PEN));
        draw();
        // Print mode ends and printDC is cleared before the metafile is closed, because closing it
        // makes its device context invalid and g_App must not keep hold of it.
        g_App.printMode = 0;
        g_App.printDC = nullptr;
        HENHMETAFILE picture = CloseEnhMetaFile(metafile);
        ASSERT_NE(nullptr, picture);
        ENHMETAHEADER header = {};
        GetEnhMetaFileHeader(picture, sizeof header, &header);
        // The bounds in the header include their last column and row, while a RECT excludes them,
        // hence the added 1. A picture from 100 to 130 is played into 100 to 131, which keeps its
        // size and its place instead of shrinking it by a pixel.
        const RECT played = {header.rclBounds.left, header.rclBounds.top, header.rclBounds.right + 1,
                             header.rclBounds.bottom + 1};
        PlayEnhMetaFile(dc_, picture, &played);
        DeleteEnhMetaFile(picture);
    }
};

// ---------------------------------------------------------------------------------------------
// Wall accessories and wall symbols, on a wall along y = 200 from x 60 to 580.

class WallItemSymbolTest : public PlanSymbolTest {
protected:
    void SetUp() override {
        PlanSymbolTest::SetUp();
        wall_ = Outline(ObjectKind::Wall, false, {{60, 0, 200}, {580, 0, 200}});
    }

    // Puts an item on the wall's line from x1 to x2, with the opening record that its drawer
    // reads. Pass x1 below x2, since the record's width is their difference. Depth, offset and
    // flip are left for the test to set.
    PlanObject* Item(int16_t kind, int32_t subkind, float x1, float x2) {
        PlanObject* item = Member(wall_, kind, false, {{x1, 0, 200}, {x2, 0, 200}});
        item->Subkind = subkind;
        auto* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
        // An accessory's record carries the object kind itself, any other item's the symbol code.
        // Tests that change Subkind later leave this field at its first value.
        record->ownerKind = kind == ObjectKind::Accessory ? kind : (int16_t)subkind;
        // The record points at the wall's own path points and does not copy them, so the wall has
        // to stay alive as long as the item is drawn.
        record->segmentStart = wall_->FirstPoint;
        record->segmentEnd = wall_->FirstPoint->Next;
        record->width = x2 - x1;
        item->KindData = record;
        return item;
    }

    PlanObject* wall_ = nullptr;
};

TEST_F(WallItemSymbolTest, AnAccessoryIsAnOpenBoxWithAVOnItsFaceAtLeastSixDeep) {
    // Going by the table's notes, an inch is 2 units at this scale. 20 inches are then 40 units,
    // and the far side lies at 240, or at 160 when flipped.
    const float twentyInches = PlanUnitsToDisplay(20, doc_.settings, false);
    const struct {
        float depth;  // inches
        bool flipped;
        float farY;
    } kCases[] = {
        {0, false, 206},                  // raised to 6
        {2, false, 206},                  // 4 units: raised too
        {20, false, 200 + twentyInches},
        {20, true, 200 - twentyInches},   // on the other face
    };
    for (const auto& c : kCases) {
        Clear();
        PlanObject* accessory = Item(ObjectKind::Accessory, 0, 200, 260);
        OpeningRecordOf(accessory)->swingOrOffset = c.depth;
        OpeningRecordOf(accessory)->flip = c.flipped ? 1 : 0;
        DrawPlanObject(dc_, accessory, nullptr, kDrawEveryObject, nullptr);
        const int farRow = (int)c.farY;
        // From x 200 to 260 with both ends counted is 61 pixels, so this row has to be inked
        // without a gap from corner to corner.
        EXPECT_EQ(61, InkIn(200, farRow, 261, farRow + 1)) << c.depth << (c.flipped ? " flipped" : "");
        EXPECT_TRUE(InkNear(200, (200 + c.farY) / 2)) << "its side at S";
        EXPECT_TRUE(InkNear(260, (200 + c.farY) / 2)) << "its side at E";
        // The V runs from S at 200 and from E at 260 to the far middle at 230. Halfway out its
        // legs are therefore at 215 and 245, apart from the two sides at 200 and 260.
        EXPECT_TRUE(InkNear(215, (200 + c.farY) / 2)) << "the V from S to the far middle";
        EXPECT_TRUE(InkNear(245, (200 + c.farY) / 2)) << "the V from E to the far middle";
        // The strip starts five pixels in from either corner on purpose. At the least depth of 6 a
        // leg of the V moves one row in five columns, so its first few pixels still lie on the
        // wall's row.
        EXPECT_EQ(0, InkIn(205, 200, 256, 201)) << "open toward the wall";
        // Picks the rows on the face that must stay empty: 201 to 399 for a flipped accessory, 0
        // to 198 otherwise. The rows next to the wall line are left out, as the ends of the symbol
        // touch it.
        const int beyond = c.flipped ? 201 : 0;
        EXPECT_EQ(0, InkIn(0, beyond, kWidth, beyond + 199)) << "nothing on the other face";
        FreePlanObject(accessory);
    }
    SavePicture("accessory");
}

TEST_F(WallItemSymbolTest, AnAccessoryExportsOneClosedWhitePolylineAndOnPaperIsScaled) {
    PlanObject* accessory = Item(ObjectKind::Accessory, 3, 200, 260);
    OpeningRecordOf(accessory)->swingOrOffset = 5;  // 10 units
    g_App.dxfExportActive = 1;
    DrawAccessoryPlanSymbol(dc_, accessory, nullptr, kDrawEveryObject, nullptr, 3);
    g_App.dxfExportActive = 0;
    ASSERT_EQ(1u, g_written.size());
    const ExportPolylineRecord& r = g_written[0].record;
    EXPECT_EQ(200, r.entityCode);
    EXPECT_EQ(0xFFFFFF, r.lineColour);
    EXPECT_EQ(1, r.closed);
    EXPECT_EQ(6, r.lineStyle);
    EXPECT_EQ(0, r.fillOption);
    // Five points give the whole symbol in one stroke: side at S, far side, side at E, then the
    // V's leg from E to the far middle. Closing the polyline draws the other leg, from (230, 210)
    // back to S. Changing the order of the points or the closed flag would lose or misplace a
    // line.
    EXPECT_EQ((std::vector<float>{200, 200, 200, 210, 260, 210, 260, 200, 230, 210}), g_written[0].points);
    // The test never set this field, so the drawer itself has to name its object to the export
    // before writing.
    EXPECT_EQ(accessory, g_App.exportCurrentObject);

    Clear();
    OnPaper(0.5f, [&] { DrawAccessoryPlanSymbol(dc_, accessory, nullptr, kDrawEveryObject, nullptr, 3); });
    SavePicture("accessory_on_paper");
    // The far side, halved (the played picture may land a pixel off).
    EXPECT_GE(InkIn(99, 104, 132, 107), 31);
    // At half scale the symbol spans x 100 to 130 and y 100 to 105. Ink past these limits would
    // mean that something was also drawn on the canvas at full size, around (200, 200).
    EXPECT_EQ(0, InkIn(0, 108, kWidth, kHeight) + InkIn(133, 0, kWidth, kHeight));
    // Without its wall or its record nothing is drawn.
    Clear();
    accessory->Parent = nullptr;
    DrawAccessoryPlanSymbol(dc_, accessory, nullptr, kDrawEveryObject, nullptr, 3);
    EXPECT_EQ(0, InkIn(0, 0, kWidth, kHeight));
    // The accessory is still a member of the wall, so the link is put back before the tear-down.
    accessory->Parent = wall_;
}

// A wall symbol's prototype: an L from the anchor 10 along the wall and 6 out from it.
class WallSymbolTest : public WallItemSymbolTest {
protected:
    // Swaps the program's list of prototypes for an empty one, so that a symbol finds nothing but
    // what the test adds. The saved list is held aside untouched until TearDown.
    void SetUp() override {
        WallItemSymbolTest::SetUp();
        saved_ = g_App.symbolPrototypes2D;
        g_App.symbolPrototypes2D = nullptr;
    }
    void TearDown() override {
        // The test's own prototypes must be freed before the saved list returns. The other way
        // round, the program's list would be destroyed and the test's would leak.
        FreePlanObjectList(&g_App.symbolPrototypes2D);
        g_App.symbolPrototypes2D = saved_;
        WallItemSymbolTest::TearDown();
    }

    // A prototype of `code` with one open member through the points, appended to the list.
    PlanObject* Prototype(int16_t code, std::initializer_list<Point3> points, bool closed = false) {
        auto* prototype = AllocRecordOf<PlanObject>("PlanObject");
        prototype->Kind = code;
        PlanObject* member = Outline(nullptr, code, closed, points);
        member->PointRows = 1;
        member->Parent = prototype;
        prototype->FirstChild = member;
        // Follows the address of each link rather than the records themselves, so an empty list
        // needs no special case: the first prototype is written straight into
        // g_App.symbolPrototypes2D, and later ones into the Next of the last record.
        PlanObject** end = &g_App.symbolPrototypes2D;
        while (*end) {
            end = &(*end)->Next;
        }
        *end = prototype;
        return prototype;
    }

    PlanObject* saved_ = nullptr;
};

TEST_F(WallSymbolTest, AReceptacleDrawsItsPrototypeAtItsMiddleAndFlippedTurnsHalfRound) {
    Prototype(SymbolCode::Receptacle110v, {{0, 0, 0}, {10, 0, 0}, {10, 0, 6}});
    PlanObject* symbol = Item(ObjectKind::WallSymbol, SymbolCode::Receptacle110v, 290, 310);
    DrawPlanObject(dc_, symbol, nullptr, kDrawEveryObject, nullptr);
    SavePicture("receptacle");
    // Along the wall from the middle (300, 200), then out on its face.
    EXPECT_TRUE(InkNear(301, 200) && InkNear(309, 200) && InkNear(310, 205));
    // This point lies inside the corner of the L. A line closing the shape from (310, 206) back to
    // (300, 200) would pass within a pixel of it, so the check also proves that an open prototype
    // stays open.
    EXPECT_FALSE(InkNear(305, 204));
    EXPECT_EQ(0, InkIn(0, 0, kWidth, 199) + InkIn(0, 0, 299, kHeight) + InkIn(0, 208, kWidth, kHeight));
    Clear();
    OpeningRecordOf(symbol)->flip = 1;
    DrawPlanObject(dc_, symbol, nullptr, kDrawEveryObject, nullptr);
    // Half a turn about (300, 200) changes both signs: the corner at (310, 200) goes to (290, 200)
    // and the tip at (310, 206) to (290, 194). A mere mirror across the wall would have left the
    // long leg on the right.
    EXPECT_TRUE(InkNear(299, 200) && InkNear(291, 200) && InkNear(290, 195));
    EXPECT_EQ(0, InkIn(0, 202, kWidth, kHeight) + InkIn(302, 0, kWidth, kHeight) + InkIn(0, 0, kWidth, 193));
    // A code drawn from no prototype, or a prototype missing, draws nothing.
    for (int32_t code : {68, (int32_t)SymbolCode::ReceptacleGfi}) {
        Clear();
        symbol->Subkind = code;
        DrawPlanObject(dc_, symbol, nullptr, kDrawEveryObject, nullptr);
        EXPECT_EQ(0, InkIn(0, 0, kWidth, kHeight)) << code;
    }
}

TEST_F(WallSymbolTest, ABathtubIsStretchedFromItsBaseSizeAndShowsItsSizeAndName) {
    // The tub's prototype: 60 by 30 inches, its back on the wall.
    const float halfWidth = PlanUnitsToDisplay(30, doc_.settings, false);
    const float depth = PlanUnitsToDisplay(30, doc_.settings, false);
    Prototype(SymbolCode::BathTub, {{-halfWidth, 0, 0}, {halfWidth, 0, 0}, {halfWidth, 0, depth}, {-halfWidth, 0, depth}},
              true);
    PlanObject* tub = Item(ObjectKind::WallSymbol, SymbolCode::BathTub, 230, 330);
    OpeningRecord* record = OpeningRecordOf(tub);
    // The stretch comes from the record's width and not from the item's two points, which are just
    // 100 apart. 72 inches over the prototype's 60 is 1.2. The height equals the prototype's
    // depth, so that direction keeps its size.
    record->width = PlanUnitsToDisplay(72, doc_.settings, false);
    record->height = depth;
    record->swingOrOffset = 6;  // its back against the wall's face
    DrawPlanObject(dc_, tub, nullptr, kDrawEveryObject, nullptr);
    SavePicture("bathtub");
    // The middle of 230 to 330 is 280. At 2 units an inch the half width is 60, so the stretched
    // tub reaches from 208 to 352.
    const float left = 280 - 1.2f * halfWidth, right = 280 + 1.2f * halfWidth;
    EXPECT_TRUE(InkNear(left, 230) && InkNear(right, 230)) << "1.2 times as long";
    EXPECT_FALSE(InkNear(left - 3, 230) || InkNear(right + 3, 230));
    EXPECT_TRUE(InkNear(250, 206) && InkNear(250, 206 + depth)) << "as deep as its base";
    const auto labels = Labels();
    ASSERT_EQ(2u, labels.size());
    EXPECT_EQ(Length(72) + "Lx" + Length(30) + "W", labels[0].text);
    EXPECT_FLOAT_EQ(280, labels[0].values[0]);
    // The texts are centred on the tub and set 8 above and 8 below its middle. With its back at
    // 206 and a depth of 60 the middle is at 236, so they stand at 228 and 244.
    EXPECT_FLOAT_EQ(206 + depth / 2 - 8, labels[0].values[1]);
    EXPECT_EQ("Tub/Shower", labels[1].text);
    EXPECT_FLOAT_EQ(206 + depth / 2 + 8, labels[1].values[1]);
    EXPECT_FLOAT_EQ(0, labels[0].values[2]);

    // Sinks and toilets are scaled but unlabelled; spa tubs and showers are named.
    const struct {
        int16_t code;
        const char* name;
    } kNames[] = {{SymbolCode::Toilet, nullptr}, {SymbolCode::Sink, nullptr}, {SymbolCode::SpaTub, "Spa Tub"},
                  {SymbolCode::Shower, "Shower"}};
    // The tub is reused with other codes, none of which has a prototype in this test's list. These
    // rounds look at the labels alone, and expect them to follow Subkind even where there is no
    // outline to draw.
    for (const auto& c : kNames) {
        calls_.clear();
        tub->Subkind = c.code;
        DrawPlanObject(dc_, tub, nullptr, kDrawEveryObject, nullptr);
        ASSERT_EQ(c.name ? 2u : 0u, Labels().size()) << c.code;
        if (c.name) {
            EXPECT_EQ(c.name, Labels()[1].text);
        }
    }
}

// On screen the count is resolution times zoom over three, then held to the limits: 45 gives 15,
// 90 gives 30 and is cut to 20, and 30 at zoom 2 gives 60 / 3 = 20. On paper the resolution is not
// divided, so 10 stays 10 and 45 is cut to 20.
TEST_F(WallSymbolTest, CurvesArePiecedByTheResolutionAThirdOnScreenHeldBetween8And20) {
    const struct {
        int16_t resolution;
        bool paper;
        float zoom;
        int pieces;
    } kCases[] = {
        {10, false, 1, 8},   // 10 / 3 is 3, raised to 8
        {10, true, 1, 10},
        {45, false, 1, 15},
        {90, false, 1, 20},
        {45, true, 1, 20},
        {30, false, 2, 20},
        {1, false, 1, 8},
    };
    Prototype(SymbolCode::Thermostat, {{0, 0, 0}, {40, 0, 0}});
    PathPoint* start = g_App.symbolPrototypes2D->FirstChild->FirstPoint;
    // A control offset other than zero is what makes a span curved; with zero it would be a single
    // straight piece, whatever the resolution.
    start->ControlB[kAxisY] = 60;  // a bowed span
    PlanObject* symbol = Item(ObjectKind::WallSymbol, SymbolCode::Thermostat, 290, 310);
    for (const auto& c : kCases) {
        doc_.settings->CurveSegments = c.resolution;
        doc_.settings->PlanZoom = c.zoom;
        g_App.printMode = c.paper ? 1 : 0;
        EXPECT_EQ(c.pieces, PrototypeCurvePieces()) << c.resolution << " " << c.paper << " " << c.zoom;
        g_App.printMode = 0;
    }
    doc_.settings->PlanZoom = 1;
    doc_.settings->CurveSegments = 10;
    calls_.clear();
    g_App.dxfExportActive = 1;
    // Set by hand because DrawWallSymbol is called directly here, and an exported line segment
    // with no current object reaches no sink at all.
    g_App.exportCurrentObject = symbol;
    DrawWallSymbol(dc_, symbol, nullptr, kDrawEveryObject, nullptr, symbol->Subkind);
    g_App.dxfExportActive = 0;
    const auto pieces = CallsOf("WriteExportStyledSegment");
    // The export is pieced like the screen: a resolution of 10 gives 3, raised to 8, and not the
    // 10 of paper. The pieces start at the symbol's middle, 300, and end 40 further along the
    // wall, back on its line.
    ASSERT_EQ(8u, pieces.size());
    EXPECT_FLOAT_EQ(300, pieces[0].values[0]);
    EXPECT_NEAR(340, pieces[7].values[2], 0.01f);
    EXPECT_NEAR(200, pieces[7].values[3], 0.01f);
    Clear();
    DrawPlanObject(dc_, symbol, nullptr, kDrawEveryObject, nullptr);
    EXPECT_GT(InkIn(300, 205, 341, kHeight), 0) << "the curve bows out from the wall";
}

TEST_F(WallSymbolTest, EveryPrototypeCodeOfTheInstalledLibraryHasADrawing) {
    std::string library = TestProgramFolder() + "\\symbol_library";
    char* const savedFolder = g_App.sharedDataFolder;
    // g_App holds a plain pointer into the string, so the string must not change or go out of
    // scope until the saved folder is put back below.
    g_App.sharedDataFolder = &library[0];
    // The window has no WS_VISIBLE style and stays hidden. It stands in as the plan view while the
    // symbols load, and is withdrawn from that role before it is destroyed so that the plan view
    // never refers to a dead handle.
    HWND view = CreateWindowExA(0, "static", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    SetPlanViewWindow(view);
    LoadSymbols2D();
    SetPlanViewWindow(nullptr);
    DestroyWindow(view);
    g_App.sharedDataFolder = savedFolder;
    PlanObject* symbol = Item(ObjectKind::WallSymbol, 0, 290, 310);
    OpeningRecordOf(symbol)->height = 20;
    int drawn = 0;
    for (int32_t code = 0; code < 400; ++code) {
        Clear();
        symbol->Subkind = code;
        OpeningRecordOf(symbol)->width = code >= 90 && code <= 97 ? 100.0f : 20.0f;
        DrawWallSymbol(dc_, symbol, nullptr, kDrawEveryObject, nullptr, code);
        const bool inked = InkIn(150, 100, 450, 320) > 0;
        // Checked in both directions: a code that counts as wall mounted must leave ink, and any
        // other code must leave none.
        EXPECT_EQ(IsWallMountedSymbol(code), inked) << code;
        drawn += inked ? 1 : 0;
    }
    // The total guards what the loop can't see. If a code dropped out of IsWallMountedSymbol and
    // out of the drawing together, the comparison for that code would still hold, but the count
    // would fall below 46.
    EXPECT_EQ(46, drawn);
}

// ---------------------------------------------------------------------------------------------
// Plants.

class PlantSymbolTest : public PlanSymbolTest {};

TEST_F(PlantSymbolTest, SixDiametersAlternateRAndPointNineRInsideACircleOfPointEightR) {
    PlanObject* plant = Outline(ObjectKind::Plant, true, {{100, 0, 100}, {300, 0, 100}, {300, 0, 300}, {100, 0, 300}});
    DrawPlanObject(dc_, plant, nullptr, kDrawEveryObject, nullptr);
    SavePicture("plant");
    const Xy c = {200, 200};
    for (int i = 0; i < 6; ++i) {
        // The box is 200 wide, so R is 100. The rays at 0, 60 and 120 degrees reach 100, those at
        // 30, 90 and 150 reach 90. The negative sign checks the opposite end of the same diameter.
        const float reach = i % 2 == 0 ? 100.0f : 90.0f;
        for (float sign : {1.0f, -1.0f}) {
            const Xy in = Polar(i * 30.0f, sign * (reach - 2));
            const Xy out = Polar(i * 30.0f, sign * (reach + 3));
            EXPECT_TRUE(InkNear(c.x + in.x, c.y + in.y)) << i * 30 << " degrees";
            EXPECT_FALSE(InkNear(c.x + out.x, c.y + out.y)) << i * 30 << " degrees";
        }
    }
    // 45 degrees lies midway between the diameters at 30 and 60, so ink found here can come from
    // the circle alone, at 0.8 of R.
    const Xy onCircle = Polar(45, 80), inside = Polar(45, 74), outside = Polar(45, 86);
    EXPECT_TRUE(InkNear(c.x + onCircle.x, c.y + onCircle.y));
    EXPECT_FALSE(InkNear(c.x + inside.x, c.y + inside.y));
    EXPECT_FALSE(InkNear(c.x + outside.x, c.y + outside.y));
    EXPECT_EQ(0, CountOf(RGB(9, 200, 0), 0, 0, kWidth, kHeight)) << "no halo";

    // A tall narrow box gives a symbol as wide as the box on its vertical middle.
    Clear();
    // R comes from the width of 40, so it is 20 about the middle (420, 250). The symbol keeps to
    // rows 230 to 270 although the box runs from 50 to 450.
    PlanObject* narrow = Outline(ObjectKind::Plant, true, {{400, 0, 50}, {440, 0, 50}, {440, 0, 450}, {400, 0, 450}});
    DrawPlantPlanSymbol(dc_, narrow, nullptr, kDrawEveryObject, nullptr);
    EXPECT_GT(InkIn(400, 250, 441, 251), 30);
    EXPECT_EQ(0, InkIn(0, 0, 399, kHeight) + InkIn(442, 0, kWidth, kHeight));
    EXPECT_EQ(0, InkIn(0, 0, kWidth, 229) + InkIn(0, 272, kWidth, kHeight));
    // Fewer than three points draw nothing.
    Clear();
    PlanObject* two = Outline(ObjectKind::Plant, true, {{100, 0, 100}, {300, 0, 100}});
    DrawPlantPlanSymbol(dc_, two, nullptr, kDrawEveryObject, nullptr);
    EXPECT_EQ(0, InkIn(0, 0, kWidth, kHeight));
}

TEST_F(PlantSymbolTest, TheExportWalksTheDiametersThroughTheCentreThenWritesTheCircle) {
    PlanObject* plant = Outline(ObjectKind::Plant, true, {{100, 0, 100}, {300, 0, 100}, {300, 0, 300}, {100, 0, 300}});
    g_App.dxfExportActive = 1;
    DrawPlantPlanSymbol(dc_, plant, nullptr, kDrawEveryObject, nullptr);
    g_App.dxfExportActive = 0;
    ASSERT_EQ(1u, g_written.size());
    // Left open: closing would add a chord from the end of the last diameter to the start of the
    // first. Going back to the centre between diameters retraces a line already there, so a single
    // polyline can draw all six without joining their tips.
    EXPECT_EQ(0, g_written[0].record.closed);
    EXPECT_EQ(6, g_written[0].record.lineStyle);
    const std::vector<float>& p = g_written[0].points;
    ASSERT_EQ(34u, p.size());  // 2 ends, then centre and two ends five times
    EXPECT_NEAR(300, p[0], 1e-3f);
    EXPECT_NEAR(100, p[2], 1e-3f);
    EXPECT_NEAR(200, p[4], 1e-3f);
    EXPECT_NEAR(200, p[5], 1e-3f);
    const auto circles = CallsOf("WriteExportCircle");
    ASSERT_EQ(1u, circles.size());
    const Xy end = Polar(150, 90);  // the ends of the last diameter
    EXPECT_NEAR(200 + end.x, circles[0].values[0], 1e-3f);
    EXPECT_NEAR(200 + end.y, circles[0].values[1], 1e-3f);
    EXPECT_NEAR(200 - end.x, circles[0].values[2], 1e-3f);
    EXPECT_EQ(plant, g_App.exportCurrentObject);

    Clear();
    OnPaper(0.5f, [&] { DrawPlantPlanSymbol(dc_, plant, nullptr, kDrawEveryObject, nullptr); });
    SavePicture("plant_on_paper");
    // R is 50 on paper and the centre (100, 100), so the circle has a radius of 40. At 45 degrees
    // both offsets are 40 times 0.7071, the cosine of that angle.
    EXPECT_TRUE(InkNear(100 + 40 * 0.7071f, 100 - 40 * 0.7071f)) << "the circle at half size";
    EXPECT_EQ(0, InkIn(152, 0, kWidth, kHeight));
}

// ---------------------------------------------------------------------------------------------
// Stairways.

class StairLabelTest : public PlanSymbolTest {
protected:
    // A straight flight from (300, 200) back toward (100, 200): its start faces +x.
    PlanObject* Stair() {
        PlanObject* stair = Outline(ObjectKind::Stairway, false, {{300, 0, 200}, {100, 0, 200}});
        // As the labels show, 0 is the width, 1 the riser height, 2 the tread and 4 the total
        // rise. 108 / 7.75 is 13.9, which rounds to the 14 risers expected below.
        stair->Params[0] = 36;
        stair->Params[1] = 7.75f;
        stair->Params[2] = 10;
        stair->Params[4] = 108;
        // The labels depend on this setting: with it off, DrawStairwayPlanLabels draws neither
        // texts nor arrow.
        doc_.settings->AutoDimensions = 1;
        return stair;
    }
};

// 108 / 7.7 is 14.03 and gives 14, while 7 / 8 rounds to 1 and 0 / 7 is raised to 1. The last case
// divides two finite numbers but overflows to infinity. Converting such a value to an integer is
// undefined in C++, so it has to be caught before rounding.
TEST_F(StairLabelTest, RisersAreTheRoundedQuotientAtLeastOneAndNeverFromANonFiniteQuotient) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float rise, riser;
        long risers;
    } kCases[] = {
        {108, 7.75f, 14}, {108, 7.7f, 14}, {7, 8, 1},   {0, 7, 1},  {108, 0, 1},
        {108, -7, 1},     {inf, 7, 1},     {nan, 7, 1}, {108, nan, 1}, {3e38f, 1e-30f, 1},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(c.risers, StairwayRiserCount(c.rise, c.riser)) << c.rise << " / " << c.riser;
    }
}

TEST_F(StairLabelTest, TheStartShowsWidthRisersUpAndAnArrowIntoTheFlight) {
    PlanObject* stair = Stair();
    DrawStairwayPlanLabels(dc_, stair);
    SavePicture("stair_labels");
    const auto labels = Labels();
    ASSERT_EQ(3u, labels.size());
    EXPECT_EQ(Length(36) + "W", labels[0].text);
    // Distances are measured from the start at x = 300, which faces +x. The width stands 10 in
    // front of it and the risers 27, while "Up" lies 20.25 inside the flight.
    EXPECT_FLOAT_EQ(310, labels[0].values[0]);
    EXPECT_EQ("14R x " + Length(10) + "T", labels[1].text);
    EXPECT_FLOAT_EQ(327, labels[1].values[0]);
    EXPECT_EQ("Up", labels[2].text);
    EXPECT_FLOAT_EQ(279.75f, labels[2].values[0]);
    for (const auto& label : labels) {
        EXPECT_FLOAT_EQ(200, label.values[1]);
        EXPECT_NEAR(90, label.values[2], 1e-3f);
    }
    // The shaft runs 27 to 54 into the flight; the filled head's tip is at 54, pointing on.
    const COLORREF arrow = PlanDeviceColour(doc_.settings->DimensionColor);
    EXPECT_GT(InkIn(259, 200, 273, 201), 12);
    EXPECT_GT(CountOf(arrow, 246, 196, 258, 205), 12);
    // The tip is at 300 - 54 = 246, and the strip ends just short of it. It also lies on the
    // flight's own centre line, so it shows that the labels' drawer does not draw the stairway
    // itself.
    EXPECT_EQ(0, InkIn(200, 190, 244, 210));
    // Without automatic dimensioning nothing is added.
    Clear();
    calls_.clear();
    doc_.settings->AutoDimensions = 0;
    DrawStairwayPlanLabels(dc_, stair);
    EXPECT_EQ(0, InkIn(0, 0, kWidth, kHeight));
    EXPECT_TRUE(Labels().empty());
}

TEST_F(StairLabelTest, ACurvedFlightTakesItsDirectionFromItsFirstSpanAtAnyResolution) {
    PlanObject* stair = Stair();
    stair->Subkind = kSubkindCurvedStair;
    // The span leaves the start straight down the screen and bends toward B.
    stair->FirstPoint->ControlB[kAxisY] = 300;
    // 0 and 1 are the risky resolutions: a first span cut into no pieces, or into a single one,
    // still has to yield a direction, and a failed division would surface as a label position that
    // is not finite.
    for (int16_t resolution : {0, 1, 10}) {
        calls_.clear();
        doc_.settings->CurveSegments = resolution;
        DrawStairwayPlanLabels(dc_, stair);
        const auto labels = Labels();
        ASSERT_EQ(3u, labels.size()) << resolution;
        // The labels stand back out of the flight: above the start, turned across it.
        EXPECT_TRUE(std::isfinite(labels[0].values[0]) && std::isfinite(labels[0].values[1])) << resolution;
        // With the flight leaving downward, the risers' label should stand about 27 above the
        // start, near y = 173. The limits leave room for the slant of the curve's first piece.
        EXPECT_LT(labels[1].values[1], 200 - 20) << resolution;
        EXPECT_NEAR(300, labels[1].values[0], 8) << resolution;
    }
}

TEST_F(StairLabelTest, TheExportWritesTheShaftAsTheStairwaysFilledShape) {
    PlanObject* stair = Stair();
    g_App.dxfExportActive = 1;
    DrawStairwayPlanLabels(dc_, stair);
    g_App.dxfExportActive = 0;
    const auto shapes = CallsOf("WriteExportStyledSegment");
    ASSERT_EQ(1u, shapes.size());
    // The same shaft as on screen, from 27 to 54 inside the flight: 300 - 27 = 273 and 300 - 54 =
    // 246.
    EXPECT_FLOAT_EQ(273, shapes[0].values[0]);
    EXPECT_FLOAT_EQ(246, shapes[0].values[2]);
    EXPECT_EQ(stair, g_App.exportCurrentObject);
}

// ---------------------------------------------------------------------------------------------
// Pitch arrows.

class PitchArrowTest : public PlanSymbolTest {};

TEST_F(PitchArrowTest, WingsAre30At45DegreesAndTheTextsSit12EitherSide) {
    const struct {
        int16_t units;
        Xy tail, head;
        const char* run;
    } kCases[] = {
        {kUnitSystemImperial, {200, 200}, {400, 200}, "12"},
        {kUnitSystemMetric, {200, 200}, {400, 200}, "10"},
        {kUnitSystemImperial, {400, 200}, {200, 200}, "12"},  // reversed
    };
    for (const auto& c : kCases) {
        Clear();
        calls_.clear();
        doc_.settings->UnitSystem = c.units;
        PlanObject* arrow = Outline(ObjectKind::Dormer, false, {{c.tail.x, 0, c.tail.y}, {c.head.x, 0, c.head.y}});
        // For a pitch arrow this field holds the rise, not a pen width: the first label has to
        // read as FormatPitch gives it for 6. The second label is the run, 12 or 10 by the unit
        // system.
        arrow->LineWidth = 6;
        DrawPlanObject(dc_, arrow, nullptr, kDrawEveryObject, nullptr);
        // The direction from the head back to the tail, 180 degrees for an arrow pointing right.
        // The wings open 45 degrees to either side of it.
        const float back = c.head.x > c.tail.x ? 180.0f : 0.0f;
        for (float wing : {45.0f, -45.0f}) {
            const Xy in = Polar(back + wing, 28), out = Polar(back + wing, 33);
            EXPECT_TRUE(InkNear(c.head.x + in.x, c.head.y + in.y)) << c.run;
            EXPECT_FALSE(InkNear(c.head.x + out.x, c.head.y + out.y)) << c.run;
        }
        const auto labels = Labels();
        ASSERT_EQ(2u, labels.size());
        char rise[kMeasureTextSize];
        FormatPitch(6, rise);
        EXPECT_EQ(rise, labels[0].text);
        EXPECT_EQ(c.run, labels[1].text);
        // The rise on the left of the arrow as it points, the run on its right.
        const float side = c.head.x > c.tail.x ? 12.0f : -12.0f;
        EXPECT_NEAR(300, labels[0].values[0], 1e-3f);
        EXPECT_NEAR(200 + side, labels[0].values[1], 1e-3f);
        EXPECT_NEAR(200 - side, labels[1].values[1], 1e-3f);
        EXPECT_NEAR(back, labels[0].values[2], 1e-3f);
        FreePlanObject(arrow);
    }
    doc_.settings->UnitSystem = kUnitSystemImperial;
}

TEST_F(PitchArrowTest, TheExportTakesTheShaftAndBothWingsAsSegments) {
    PlanObject* arrow = Outline(ObjectKind::Dormer, false, {{200, 0, 200}, {400, 0, 200}});
    arrow->LineWidth = 6;
    g_App.dxfExportActive = 1;
    // DrawPitchArrow sends plain line segments, which are exported just for a current object, so
    // the test has to name the arrow first.
    g_App.exportCurrentObject = arrow;
    DrawPitchArrow(dc_, arrow);
    g_App.dxfExportActive = 0;
    const auto segments = CallsOf("WriteExportStyledSegment");
    ASSERT_EQ(3u, segments.size());
    EXPECT_FLOAT_EQ(200, segments[0].values[0]);
    EXPECT_FLOAT_EQ(400, segments[0].values[2]);
    // Polar(225, 30) is about (-21.2, 21.2), so the first wing starts near (378.8, 221.2). Both
    // wings are written from their outer end toward the head at 400.
    const Xy wing = Polar(225, 30);  // back along the shaft (180 degrees) and 45 further
    EXPECT_NEAR(400 + wing.x, segments[1].values[0], 1e-3f);
    EXPECT_NEAR(200 + wing.y, segments[1].values[1], 1e-3f);
    EXPECT_FLOAT_EQ(400, segments[2].values[2]);
}

// ---------------------------------------------------------------------------------------------
// Slope lots and sections.

class SlopeTest : public PlanSymbolTest {
protected:
    PlanObject* Slope(int16_t kind, Xy a, Xy b, float descent) {
        PlanObject* obj = Outline(kind, false, {{a.x, 0, a.y}, {b.x, 0, b.y}});
        // The descent is kept on the first point of the span, in degrees.
        obj->FirstPoint->SegmentParams[0] = descent;
        return obj;
    }
};

TEST_F(SlopeTest, ALotHasAWideHeadOnScreenAndANarrowOneInTheExport) {
    PlanObject* lot = Slope(ObjectKind::SlopeLot, {450, 240}, {250, 240}, 12);
    DrawSlopeLot(dc_, lot);
    SavePicture("slope_lot");
    // a = 0 (from B back to A); the wings run 150 at +-30 degrees from B.
    for (float wing : {30.0f, -30.0f}) {
        const Xy in = Polar(wing, 145), out = Polar(wing, 155);
        EXPECT_TRUE(InkNear(250 + in.x, 240 + in.y));
        EXPECT_FALSE(InkNear(250 + out.x, 240 + out.y));
    }
    // The line is centred on A, from y 40 to 440. The first and last rows are left out, and a few
    // pixels of slack are allowed.
    EXPECT_GT(InkIn(450, 41, 451, 440), 390) << "the cross line, 400 long at A";
    const auto labels = Labels();
    ASSERT_EQ(2u, labels.size());
    EXPECT_EQ("Elevation=0", labels[0].text);
    EXPECT_FLOAT_EQ(465, labels[0].values[0]);
    EXPECT_EQ("Descent: 12\xBA", labels[1].text);
    EXPECT_FLOAT_EQ(350, labels[1].values[0]);
    EXPECT_FLOAT_EQ(255, labels[1].values[1]);
    EXPECT_NEAR(180, labels[1].values[2], 1e-3f);

    g_App.dxfExportActive = 1;
    DrawSlopeLot(dc_, lot);
    g_App.dxfExportActive = 0;
    ASSERT_EQ(1u, g_written.size());
    EXPECT_EQ(0, g_written[0].record.closed);
    EXPECT_EQ(9, g_written[0].record.lineStyle);
    const std::vector<float>& p = g_written[0].points;
    ASSERT_EQ(14u, p.size());
    const Xy w = Polar(45, 100);
    // Seven points in one open stroke: along the cross line, back to A, on to B, out to one wing
    // tip, back to B and out to the other. The head is 100 long at 45 degrees, so its tips lie
    // near (320.7, 169.3) and (320.7, 310.7).
    const float expected[14] = {450, 440, 450, 40, 450, 240, 250, 240, 250 + w.x, 240 + w.y, 250, 240,
                                250 + w.x, 240 - w.y};
    for (int i = 0; i < 14; ++i) {
        EXPECT_NEAR(expected[i], p[i], 1e-3f) << i;
    }
}

TEST_F(SlopeTest, UprightTextsTurnByHalfRoundBetween90And270) {
    const struct {
        // Whole turns come off first, then 180 is taken from whatever lies strictly between 90 and
        // 270. 91 becomes -89, and 500 becomes 140 and then -40. The limits themselves stay as
        // they are, and a result may be negative.
        float in, out;
    } kCases[] = {{0, 0}, {90, 90}, {91, -89}, {180, 0}, {269, 89}, {270, 270}, {359, 359}, {450, 90}, {500, -40}};
    for (const auto& c : kCases) {
        EXPECT_FLOAT_EQ(c.out, UprightTextDegrees(c.in)) << c.in;
    }
}

TEST_F(SlopeTest, ASectionShowsBothElevationsItsDescentLengthAndCrossLines) {
    doc_.settings->AutoDimensions = 1;
    const struct {
        Xy a, b;
        float descent;
    } kCases[] = {
        {{150, 240}, {450, 240}, 0},    // left to right, level
        {{450, 240}, {150, 240}, 10},   // right to left
    };
    for (const auto& c : kCases) {
        Clear();
        calls_.clear();
        PlanObject* section = Slope(ObjectKind::SlopeSection, c.a, c.b, c.descent);
        section->Elevation = 24;
        DrawSlopeSection(dc_, section);
        SavePicture("slope_section");
        const auto labels = Labels();
        ASSERT_EQ(3u, labels.size());
        // The drop is the tangent of the descent times the run of 300 units, turned back into
        // inches. At 10 degrees that is about 52.9 units or 26.4 inches, so the second elevation
        // falls below zero, to about -2.4.
        const float drop =
            DisplayUnitsToPlan(std::tan(c.descent * kRadiansPerDegreeF) * 300, doc_.settings, false);
        EXPECT_EQ("Elevation: " + Length(24), labels[0].text);
        EXPECT_EQ("Elevation: " + Length(24 - drop), labels[1].text);
        if (c.descent == 0) {
            EXPECT_EQ(labels[0].text, labels[1].text);
        }
        // Every text reads upright whichever way the section runs.
        for (const auto& label : labels) {
            EXPECT_TRUE(label.values[2] <= 90 || label.values[2] >= 270) << label.text << " " << label.values[2];
        }
        EXPECT_EQ(1u, CallsOf("DrawDimensionBetweenPoints").size());
        // Both cross lines are carried across the whole lot, far past their own 200 and 400.
        EXPECT_GT(InkIn((int)c.b.x, 0, (int)c.b.x + 1, 140), 130) << "the cross line at B, above its own end";
        EXPECT_GT(InkIn((int)c.a.x, 0, (int)c.a.x + 1, 40), 35) << "the cross line at A, above its own end";
        EXPECT_GT(InkIn((int)c.b.x, 141, (int)c.b.x + 1, 340), 190) << "the cross line at B";
        EXPECT_GT(InkIn((int)c.a.x, 41, (int)c.a.x + 1, 440), 390) << "the cross line at A";
        FreePlanObject(section);
    }
}

// ---------------------------------------------------------------------------------------------
// Foundation and duct items.

class FoundationItemTest : public PlanSymbolTest {};

TEST_F(FoundationItemTest, APierIsItsDiameterAndAResizedOneIsSquaredBack) {
    PlanObject* pier = Outline(ObjectKind::FoundationPier, true, {{150, 0, 170}, {250, 0, 170}, {250, 0, 230}, {150, 0, 230}});
    // The outline is 100 by 60, but the diameter of 24 inches decides: r is 24 units, and the
    // square runs from 176 to 224 on both axes.
    pier->Params[0] = 24;
    const float r = PlanUnitsToDisplay(24, doc_.settings, false) / 2;
    DrawPlanObject(dc_, pier, nullptr, kDrawEveryObject, nullptr);
    SavePicture("pier");
    // Squared back about its middle (200, 200).
    const PathPoint* p = pier->FirstPoint;
    const float square[4][2] = {{200 - r, 200 - r}, {200 + r, 200 - r}, {200 + r, 200 + r}, {200 - r, 200 + r}};
    for (int i = 0; i < 4; ++i, p = p->Next) {
        EXPECT_FLOAT_EQ(square[i][0], p->X) << i;
        EXPECT_FLOAT_EQ(square[i][1], p->Y) << i;
    }
    EXPECT_FLOAT_EQ(200 - r, pier->Extent3D[1]);
    EXPECT_FLOAT_EQ(200 + r, pier->Extent3D[4]);
    EXPECT_TRUE(InkNear(200 + r - 1, 200) && InkNear(200 - r, 200) && InkNear(200, 200 - r));
    EXPECT_FALSE(InkNear(200 + r + 3, 200) || InkNear(200, 200 + r + 3));
    const auto labels = Labels();
    ASSERT_EQ(1u, labels.size());
    EXPECT_EQ(Length(24) + " DIA", labels[0].text);
    EXPECT_FLOAT_EQ(200 + r + 33, labels[0].values[0]);
    EXPECT_FLOAT_EQ(200, labels[0].values[1]);

    g_App.dxfExportActive = 1;
    DrawFoundationPier(dc_, pier);
    g_App.dxfExportActive = 0;
    const auto circles = CallsOf("WriteExportCircle");
    ASSERT_EQ(1u, circles.size());
    // The circle is passed by opposite corners of its square, the upper left at 200 - r and the
    // lower right at 200 + r.
    EXPECT_FLOAT_EQ(200 - r, circles[0].values[0]);
    EXPECT_FLOAT_EQ(200 + r, circles[0].values[3]);
    EXPECT_EQ(pier, g_App.exportCurrentObject);
}

TEST_F(FoundationItemTest, BeamsAndDuctsLoseTheirSizesWithoutAutomaticDimensioningButKeepTheirFigures) {
    PlanObject* beam = Outline(ObjectKind::StiffenerBeam, false, {{100, 0, 100}, {400, 0, 100}});
    // For the beam, 2 is the depth and 3 the width; for the duct, 2 is the width drawn on the plan
    // and 3 the other figure of its label. The plan shows the widths, so the beam's edges lie at
    // 88 and 112 and the duct's at 290 and 310.
    beam->Params[2] = 24, beam->Params[3] = 12;
    PlanObject* duct = Outline(ObjectKind::AirDuct, false, {{100, 0, 300}, {400, 0, 300}});
    duct->Params[2] = 10, duct->Params[3] = 8;
    const float beamHalf = PlanUnitsToDisplay(12, doc_.settings, false) / 2;
    const float ductHalf = PlanUnitsToDisplay(10, doc_.settings, false) / 2;
    for (uint8_t automatic : {1, 0}) {
        Clear();
        calls_.clear();
        doc_.settings->AutoDimensions = automatic;
        DrawStiffenerBeam(dc_, beam);
        DrawAirDuct(dc_, duct);
        SavePicture("beam_and_duct");
        EXPECT_GT(InkIn(100, (int)(100 - beamHalf), 401, (int)(100 - beamHalf) + 1), 290) << "a beam's edge";
        EXPECT_GT(InkIn(100, (int)(100 + beamHalf), 401, (int)(100 + beamHalf) + 1), 290);
        EXPECT_GE(InkIn(100, (int)(300 - ductHalf), 101, (int)(300 + ductHalf) + 1), (int)(2 * ductHalf)) << "its end";
        // The shaft is 25 / 1.5 = 16.7 units long and ends at B, so it starts near 383.3. It is
        // expected in both rounds, as the arrow does not depend on automatic dimensioning.
        EXPECT_TRUE(InkNear(400 - 25 / 1.5f + 1, 300)) << "the flow arrow's shaft";
        const auto dimensions = CallsOf("DrawDimensionBetweenPoints");
        ASSERT_EQ(automatic ? 2u : 0u, dimensions.size());
        ASSERT_EQ(automatic ? 1u : 0u, Labels().size());
        if (automatic) {
            // The text begins with a bare "L" because it goes with the beam's length dimension,
            // which supplies the figure in front of it.
            EXPECT_EQ("L, " + Length(12) + " W, " + Length(24) + " D", dimensions[0].text);
            EXPECT_EQ(Length(10) + "x" + Length(8), Labels()[0].text);
            EXPECT_FLOAT_EQ(250, Labels()[0].values[0]);
        }
    }
}

TEST_F(FoundationItemTest, BeamsAndDuctsExportTheirBoxesAsClosedDashedPolylines) {
    PlanObject* beam = Outline(ObjectKind::StiffenerBeam, false, {{100, 0, 100}, {400, 0, 100}});
    beam->Params[3] = 12;
    PlanObject* duct = Outline(ObjectKind::AirDuct, false, {{100, 0, 300}, {400, 0, 300}});
    duct->Params[2] = 10;
    const float b = PlanUnitsToDisplay(12, doc_.settings, false) / 2;
    const float d = PlanUnitsToDisplay(10, doc_.settings, false) / 2;
    g_App.dxfExportActive = 1;
    DrawStiffenerBeam(dc_, beam);
    DrawAirDuct(dc_, duct);
    g_App.dxfExportActive = 0;
    ASSERT_EQ(3u, g_written.size());  // the beam's box, the duct's box, the duct's flow arrow
    // Both boxes go round the same way: along one edge from A to B, across the end, and back along
    // the other edge. Closing the polyline adds the end at A, so the first point is not repeated.
    const std::vector<float> beamBox = {100, 100 - b, 400, 100 - b, 400, 100 + b, 100, 100 + b};
    const std::vector<float> ductBox = {100, 300 - d, 400, 300 - d, 400, 300 + d, 100, 300 + d};
    for (int i = 0; i < 2; ++i) {
        const std::vector<float>& expected = i == 0 ? beamBox : ductBox;
        ASSERT_EQ(expected.size(), g_written[i].points.size()) << i;
        for (size_t k = 0; k < expected.size(); ++k) {
            EXPECT_NEAR(expected[k], g_written[i].points[k], 1e-3f) << i << " " << k;
        }
        EXPECT_EQ(1, g_written[i].record.closed);
        EXPECT_EQ(9, g_written[i].record.lineStyle);
    }
    // The flow arrow's polyline starts with its shaft, ending at B.
    ASSERT_GE(g_written[2].points.size(), 4u);
    EXPECT_NEAR(400 - 25 / 1.5f, g_written[2].points[0], 1e-3f);
    EXPECT_NEAR(400, g_written[2].points[2], 1e-3f);
}

TEST_F(FoundationItemTest, TheDuctsFlowShaftFollowsTheUnitsAndItsHeadIsFilledOnPaper) {
    PlanObject* duct = Outline(ObjectKind::AirDuct, false, {{100, 0, 300}, {400, 0, 300}});
    // A wide duct keeps its edges far from the arrow: half of 40 inches is 40 units, which puts
    // them at 260 and 340, well outside the rows near 300 that are examined.
    duct->Params[2] = 40;
    const struct {
        int16_t units;
        // The shaft is about 16.7 units long in imperial and 36.7 in metric, so it starts near
        // 383.3 or 363.3.
        float shaft;
    } kCases[] = {{kUnitSystemImperial, 25 / 1.5f}, {kUnitSystemMetric, 55 / 1.5f}};
    for (const auto& c : kCases) {
        Clear();
        doc_.settings->UnitSystem = c.units;
        DrawAirDuct(dc_, duct);
        EXPECT_TRUE(InkNear(400 - c.shaft + 1, 300)) << c.units;
        EXPECT_FALSE(InkNear(400 - c.shaft - 3, 300)) << c.units;
    }
    doc_.settings->UnitSystem = kUnitSystemImperial;
    // The arrow takes the drawing colour; on screen its head is two lines, on paper a triangle
    // filled black.
    doc_.settings->ForegroundColor = Rgb16FromBytes(255, 0, 0);
    Clear();
    DrawAirDuct(dc_, duct);
    EXPECT_GT(CountOf(RGB(255, 0, 0), 385, 296, 399, 305), 20);
    EXPECT_EQ(0, CountOf(RGB(0, 0, 0), 390, 297, 399, 304));
    Clear();
    OnPaper(1.0f, [&] { DrawAirDuct(dc_, duct); });
    SavePicture("duct_on_paper");
    EXPECT_GT(CountOf(RGB(0, 0, 0), 390, 297, 399, 304), 5) << "filled on paper";
}

TEST_F(FoundationItemTest, SlopesAndStrandsDrawTheirArrowsAndExportTheirPolylines) {
    PlanObject* slope = Outline(ObjectKind::FoundationSlope, false, {{100, 0, 100}, {300, 0, 100}});
    DrawPlanObject(dc_, slope, nullptr, kDrawEveryObject, nullptr);
    SavePicture("foundation_slope");
    for (float wing : {150.0f, -150.0f}) {  // a = 180: back from B toward A, at +-30 degrees
        // The wings are 50 long, so the points at 47 and 53 stand three pixels inside and outside
        // their ends.
        const Xy in = Polar(wing, 47), out = Polar(wing, 53);
        EXPECT_TRUE(InkNear(300 + in.x, 100 + in.y));
        EXPECT_FALSE(InkNear(300 + out.x, 100 + out.y));
    }
    ASSERT_EQ(1u, Labels().size());
    EXPECT_EQ("Slope", Labels()[0].text);
    EXPECT_FLOAT_EQ(200, Labels()[0].values[0]);
    EXPECT_FLOAT_EQ(85, Labels()[0].values[1]);

    g_App.dxfExportActive = 1;
    DrawFoundationSlope(dc_, slope);
    PlanObject* strand = Outline(ObjectKind::PostTensionStrand, false, {{100, 0, 300}, {300, 0, 300}});
    DrawPostTensionStrand(dc_, strand);
    g_App.dxfExportActive = 0;
    ASSERT_EQ(2u, g_written.size());
    EXPECT_EQ(10u, g_written[0].points.size());
    EXPECT_EQ(0, g_written[0].record.closed);
    // The strand's tick and line start the polyline its arrowhead ends.
    const std::vector<float>& p = g_written[1].points;
    ASSERT_GE(p.size(), 8u);
    // The tick runs from 5 above the start to 5 below it, then the path returns to the start and
    // goes on to B. That return lets the tick and the strand share a single polyline.
    const float start[8] = {100, 295, 100, 305, 100, 300, 300, 300};
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(start[i], p[i], 1e-3f) << i;
    }
    Clear();
    DrawPostTensionStrand(dc_, strand);
    // Rows 295 to 305 make 11 pixels; one may be missing at an end, depending on how the line is
    // closed off.
    EXPECT_GE(InkIn(100, 295, 101, 306), 10) << "the tick across the start";
    EXPECT_GT(CountOf(PlanDeviceColour(doc_.settings->DimensionColor), 288, 296, 300, 305), 12) << "the head";
}

} // namespace
