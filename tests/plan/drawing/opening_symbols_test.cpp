// Door and window symbols drawn into a wall's body: the blank, header and threshold lines, swings
// and their sweep rules, the style figures, the highlight pen, paper and the DXF export; and the
// arc sampling the swings use.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../plan_canvas.h"
#include "building/walls/wall_regeneration.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/angles.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/needs_generation.h"
#include "core/needs/stand_in_calls.h"
#include "plan/export_listening.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "exchange/dxf_export_sink.h"
#include "plan/drawing/arc_sampling.h"
#include "plan/drawing/opening_symbols.h"
#include "plan/drawing/plan_object_drawing.h"
#include "plan/drawing/plan_primitives.h"

namespace {

const COLORREF kBody = RGB(171, 143, 222);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);

// The wall runs along y = 200; 6 inches thick, it is 12 units wide (faces at 194 and 206). Every
// door spans x 200 to 260, S at 200 and E at 260.
constexpr float kWallY = 200.0f;
constexpr float kHalf = 6.0f;

struct Written {
    ExportPolylineRecord record;
    std::vector<float> points;  // x, y pairs
};
std::vector<Written> g_written;

void RecordPolylines(const char* service, const void* subject) {
    if (std::string(service) == "WriteExportPolyline") {
        Written w = {*static_cast<const ExportPolylineRecord*>(subject), {}};
        const float* p = PendingExportPoints();
        w.points.assign(p, p + 2 * PendingExportPointCount());
        g_written.push_back(w);
    }
}

class OpeningSymbolTest : public PlanCanvasTest {
protected:
    void SetUp() override {
        PlanCanvasTest::SetUp();
        wall_ = Outline(ObjectKind::Wall, false, {{60, 0, kWallY}, {580, 0, kWallY}});
        wall_->LineWidth = 6.0f;
        RegenerateWall(wall_);
    }
    void TearDown() override {
        g_App.printMode = 0;
        g_App.printDC = nullptr;
        g_App.highlightPenActive = 0;
        g_App.dxfExportActive = 0;
        g_App.exportCurrentObject = nullptr;
        PlanCanvasTest::TearDown();
    }

    PlanObject* Door(int16_t style, float degrees = 90.0f, bool forward = true, bool flipped = false, float x = 200.0f) {
        PlanObject* door = Member(wall_, ObjectKind::Door, false, {{x, 0, kWallY}, {x + 60.0f, 0, kWallY}});
        auto* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
        record->ownerKind = ObjectKind::Door;
        record->style = style;
        record->height = 40.0f;
        record->swingOrOffset = degrees * kRadiansPerDegreeF;
        record->optionA = forward ? 4 : 0;
        record->flip = flipped ? 1 : 0;
        door->KindData = record;
        return door;
    }

    PlanObject* Window(float x = 300.0f) {
        PlanObject* window = Member(wall_, ObjectKind::Window, false, {{x, 0, kWallY}, {x + 60.0f, 0, kWallY}});
        auto* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
        record->ownerKind = ObjectKind::Window;
        record->style = 600;
        window->KindData = record;
        return window;
    }

    // The wall's body, then its members, as the layer drawing draws them.
    void DrawWall() {
        DrawPlanObject(dc_, WallBandOutline(wall_), nullptr, kDrawEveryObject, nullptr);
        DrawPlanObject(dc_, wall_, nullptr, kDrawEveryObject, nullptr);
    }

    // Pixels that are neither white nor the wall's body in the rectangle.
    int LinesIn(int left, int top, int right, int bottom) const {
        return InkIn(left, top, right, bottom) - CountOf(kBody, left, top, right, bottom);
    }

    // A line passes within a pixel of the point.
    bool InkNear(float x, float y) const {
        const int cx = (int)std::lround(x), cy = (int)std::lround(y);
        return LinesIn(cx - 1, cy - 1, cx + 2, cy + 2) > 0;
    }

    PlanObject* wall_ = nullptr;
};

TEST_F(OpeningSymbolTest, EachStyleShowsItsBlankItsLinesAndItsFigure) {
    enum Lines { kFaces, kThreshold, kNone };
    const struct {
        int16_t style;
        Lines lines;
        bool swings;
    } kCases[] = {
        {500, kFaces, false}, {501, kThreshold, true}, {502, kNone, false},     {503, kThreshold, false},
        {504, kFaces, false}, {505, kFaces, false},    {506, kThreshold, true}, {507, kThreshold, true},
        {508, kThreshold, true}, {509, kThreshold, true}, {510, kNone, false}, {511, kNone, false},
        {512, kThreshold, true}, {513, kThreshold, true},
    };
    for (const auto& c : kCases) {
        Clear();
        PlanObject* door = Door(c.style);
        DrawWall();
        SavePicture(("door_" + std::to_string(c.style)).c_str());
        const std::string at = "style " + std::to_string(c.style);
        // The blank clears the body across the opening, 3 units beyond each face.
        EXPECT_EQ(kBody, Pixel(150, 200)) << at;
        EXPECT_EQ(0, CountOf(kBody, 202, 192, 259, 209)) << at;
        // Dotted: the faces carried across the opening, or the threshold, or neither (read where no
        // style figure runs).
        const int faces = LinesIn(249, 194, 258, 195) + LinesIn(249, 206, 258, 207);
        const int threshold = LinesIn(249, 200, 258, 201);
        EXPECT_EQ(c.lines == kFaces, faces >= 4) << at;
        EXPECT_EQ(c.lines == kThreshold, threshold >= 2) << at;
        if (c.lines == kThreshold) {
            EXPECT_LT(threshold, 9) << at << ": dotted";
        }
        // A leaf hinged at E (260, 200) opened 90 degrees: down the screen, with its quarter arc of
        // radius 57 from the wall's direction round to the leaf's.
        EXPECT_EQ(c.swings, LinesIn(259, 212, 262, 262) > 40) << at;
        EXPECT_EQ(c.swings, InkNear(260 + 57 * std::cos(210 * kRadiansPerDegreeF),
                                    200 - 57 * std::sin(210 * kRadiansPerDegreeF)))
            << at;
        FreePlanObject(door);
    }
}

TEST_F(OpeningSymbolTest, StyleFiguresFollowTheirPoints) {
    // 502: a panel from S to the middle above the centre line, one over the middle half below it.
    PlanObject* door = Door(502);
    DrawWall();
    EXPECT_TRUE(InkNear(215, 194) && InkNear(200, 197) && InkNear(230, 197)) << "first panel";
    EXPECT_TRUE(InkNear(230, 206) && InkNear(215, 203) && InkNear(245, 203)) << "second panel";
    EXPECT_EQ(0, LinesIn(250, 203, 258, 207));
    FreePlanObject(door);

    // 503: a dashed outline reaching the door's height (40) out from the wall, below it; flipped,
    // above it.
    Clear();
    door = Door(503);
    DrawWall();
    EXPECT_GT(LinesIn(199, 215, 202, 240), 8);
    EXPECT_GT(LinesIn(210, 239, 250, 242), 12);
    EXPECT_EQ(0, LinesIn(199, 150, 262, 185));
    FreePlanObject(door);
    Clear();
    door = Door(503, 0, false, true);
    DrawWall();
    EXPECT_GT(LinesIn(210, 159, 250, 162), 12);
    EXPECT_EQ(0, LinesIn(199, 215, 262, 245));
    FreePlanObject(door);

    // 510: the panel half drawn out from E, a quarter of the wall to each side of the centre line;
    // the pocket beyond E is drawn in the background colour, over the body.
    Clear();
    door = Door(510);
    DrawWall();
    EXPECT_TRUE(InkNear(245, 197) && InkNear(245, 203) && InkNear(230, 200));
    EXPECT_EQ(kWhite, Pixel(275, 197));
    EXPECT_EQ(kWhite, Pixel(275, 203));
    EXPECT_EQ(kBody, Pixel(275, 200));
    FreePlanObject(door);

    // 511: from S out to a knee 0.4 along and 0.2 of the width off the wall, back to 0.8 along.
    Clear();
    door = Door(511);
    DrawWall();
    EXPECT_TRUE(InkNear(212, 206) && InkNear(236, 206) && InkNear(224, 212));
    FreePlanObject(door);
    Clear();
    door = Door(511, 0, false, true);
    DrawWall();
    EXPECT_TRUE(InkNear(224, 188));
    FreePlanObject(door);
}

TEST_F(OpeningSymbolTest, TheSwingNeedsItsDirectionBitToAgreeWithItsAngle) {
    const struct {
        float degrees;
        bool forward;
        bool drawn;
    } kCases[] = {
        {90, true, true},    {180, true, true},   {3, true, true},    {2, true, false},    {0, true, false},
        {90, false, false},  {270, false, true},  {181, false, true}, {356, false, true},  {358, false, false},
        {270, true, false},  {181, true, false},
    };
    // The leaf's end is placed in whole units, so the sweep of a nearly closed leaf of this width
    // comes out a little smaller than its angle: 356 degrees still swings, 358 does not.
    for (const auto& c : kCases) {
        Clear();
        PlanObject* door = Door(501, c.degrees, c.forward);
        DrawWall();
        // A point of the leaf: 50 from the hinge E along the wall's direction (toward S) turned by
        // the swing. A leaf that stays closed would lie on the dotted threshold and make it solid.
        const float a = kPiF + c.degrees * kRadiansPerDegreeF;
        const std::string at = std::to_string((int)c.degrees) + (c.forward ? " forward" : " back");
        if (c.degrees == 0) {
            EXPECT_LT(LinesIn(205, 200, 255, 201), 40) << at;
        } else {
            EXPECT_EQ(c.drawn, InkNear(260 + 50 * std::cos(a), 200 - 50 * std::sin(a))) << at;
        }
        FreePlanObject(door);
    }
}

TEST_F(OpeningSymbolTest, FlippedDoorsHingeAtTheirFirstEnd) {
    PlanObject* door = Door(501, 90, true, true);
    DrawWall();
    // Hinged at S (200, 200), the wall's direction toward E: 90 degrees turns the leaf up.
    EXPECT_GT(LinesIn(199, 138, 202, 188), 40);
    EXPECT_EQ(0, LinesIn(259, 212, 262, 262));
    FreePlanObject(door);
}

TEST_F(OpeningSymbolTest, TheHighlightPenDrawsOnlyLines) {
    PlanObject* door = Door(501);
    DrawPlanObject(dc_, WallBandOutline(wall_), nullptr, kDrawEveryObject, nullptr);
    g_App.highlightPenActive = 1;
    g_App.highlightPenWidth = 3;
    g_App.highlightPenColour = Rgb16FromBytes(255, 192, 0);
    DrawDoorPlanSymbol(dc_, door, kDrawEveryObject, nullptr);
    g_App.highlightPenActive = 0;
    // No blank: the body stays beside the threshold, which is drawn 3 wide in the highlight colour.
    EXPECT_EQ(kBody, Pixel(230, 196));
    EXPECT_GT(CountOf(RGB(255, 192, 0), 205, 199, 255, 202), 100);
    EXPECT_GT(CountOf(RGB(255, 192, 0), 258, 215, 263, 255), 100);
    FreePlanObject(door);
}

TEST_F(OpeningSymbolTest, WindowsAreBoxesAcrossTheWallOnlyInTheTopView) {
    doc_.settings->BackgroundColor = Rgb16FromBytes(255, 255, 224);
    PlanObject* window = Window();
    DrawWall();
    SavePicture("window");
    // The box reaches 4 beyond each face (y 190 to 210) and is filled with the background.
    EXPECT_EQ(kBlack, Pixel(330, 190));
    EXPECT_EQ(kBlack, Pixel(330, 210));
    EXPECT_EQ(kBlack, Pixel(300, 200));
    EXPECT_EQ(RGB(255, 255, 224), Pixel(330, 195));
    // The glass: dotted light grey along the centre line, a unit short of each end.
    EXPECT_GT(CountOf(RGB(230, 230, 230), 302, 200, 359, 201), 15);

    // From the side or in perspective, nothing.
    const struct {
        float pitch, yaw;
        uint8_t perspective;
    } kViews[] = {{0, 0, 0}, {0, 90, 0}, {90, 0, 1}};
    for (const auto& v : kViews) {
        Clear();
        g_ViewProjection.Pitch = v.pitch;
        g_ViewProjection.Yaw = v.yaw;
        g_ViewProjection.Perspective = v.perspective;
        g_App.perspectiveFlag = v.perspective;
        DrawWindowPlanSymbol(dc_, window, nullptr, kDrawEveryObject, nullptr);
        EXPECT_EQ(0, InkIn(0, 0, kWidth, kHeight)) << v.pitch << " " << v.yaw;
    }
    g_App.perspectiveFlag = 0;
    g_ViewProjection = InitialViewProjection();

    // A wall of no thickness still shows a box 8 across.
    Clear();
    wall_->LineWidth = 0.0f;
    DrawWindowPlanSymbol(dc_, window, nullptr, kDrawEveryObject, nullptr);
    EXPECT_EQ(kBlack, Pixel(330, 196));
    EXPECT_EQ(kBlack, Pixel(330, 204));
    EXPECT_EQ(kWhite, Pixel(330, 194));
}

// Drawing into an enhanced metafile as the printer, at print scales of 2, and playing it back.
TEST_F(OpeningSymbolTest, OnPaperBlanksAreWhiteWindowsHaveNoGlassAndAllIsScaled) {
    doc_.settings->BackgroundColor = Rgb16FromBytes(255, 255, 160);
    PlanObject* door = Door(501);
    PlanObject* window = Window();
    HDC metafile = CreateEnhMetaFileA(dc_, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, metafile);
    g_App.printMode = 1;
    g_App.printDC = metafile;
    g_App.printScaleX = g_App.printScaleY = 0.5f;
    SelectObject(metafile, GetStockObject(BLACK_PEN));
    // A body of the page's yellow under both, so that the white blank shows.
    HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
    const RECT body = {30, 95, 290, 105};
    FillRect(metafile, &body, yellow);
    DeleteObject(yellow);
    DrawDoorPlanSymbol(dc_, door, kDrawEveryObject, nullptr);
    DrawWindowPlanSymbol(dc_, window, nullptr, kDrawEveryObject, nullptr);
    g_App.printMode = 0;
    g_App.printDC = nullptr;
    HENHMETAFILE picture = CloseEnhMetaFile(metafile);
    ASSERT_NE(nullptr, picture);
    ENHMETAHEADER header = {};
    GetEnhMetaFileHeader(picture, sizeof header, &header);
    const RECT played = {header.rclBounds.left, header.rclBounds.top, header.rclBounds.right + 1,
                         header.rclBounds.bottom + 1};
    PlayEnhMetaFile(dc_, picture, &played);
    DeleteEnhMetaFile(picture);
    SavePicture("openings_on_paper");
    // Half size: the door spans x 100 to 130 on y 100, the window x 150 to 180.
    EXPECT_EQ(kWhite, Pixel(115, 98));                 // the blank is white, not the background
    EXPECT_EQ(RGB(255, 255, 0), Pixel(90, 98));        // the body beside it
    EXPECT_GT(InkIn(129, 106, 132, 132), 15);          // the leaf, half as long
    EXPECT_EQ(kWhite, Pixel(165, 98));                 // the window's box is white inside
    EXPECT_EQ(0, CountOf(RGB(230, 230, 230), 150, 90, 181, 111));
    EXPECT_EQ(kBlack, Pixel(165, 95));                 // its side 6 + 4 off the centre line, halved
}

TEST_F(OpeningSymbolTest, TheExportWritesEachFigureAsItsPolylines) {
    const uint32_t kWhiteValue = 0xFFFFFF;
    const struct {
        int16_t style;
        bool flipped;
        std::vector<ExportPolylineRecord> records;  // entity, 0, colour, closed, width, style, filled
    } kCases[] = {
        {500, false, {{200, 0, (int32_t)kWhiteValue, 1, 0, 6, 0}}},
        {501, false, {{200, 0, (int32_t)kWhiteValue, 1, 0, 6, 0}, {200, 0, (int32_t)kWhiteValue, 0, 0, 6, 0}}},
        {502, false,
         {{200, 0, (int32_t)kWhiteValue, 1, 0, 6, 0}, {200, 0, (int32_t)kWhiteValue, 1, 0, 6, 1}, {200, 0, 0, 1, 0, 6, 0}}},
        {503, false, {{200, 0, (int32_t)kWhiteValue, 1, 0, 6, 0}, {200, 0, 0, 1, 0, 13, 0}}},
        {510, false, {{200, 0, (int32_t)kWhiteValue, 1, 0, 6, 0}, {200, 0, 0, 1, 0, 6, 0}}},
        {511, true, {{200, 0, (int32_t)kWhiteValue, 1, 0, 6, 0}, {200, 0, 0, 0, 0, 6, 0}}},
    };
    ListenToStandInsAndExports(RecordPolylines);
    for (const auto& c : kCases) {
        g_written.clear();
        PlanObject* door = Door(c.style, 90, true, c.flipped);
        g_App.dxfExportActive = 1;
        DrawDoorPlanSymbol(dc_, door, kDrawEveryObject, nullptr);
        g_App.dxfExportActive = 0;
        ASSERT_EQ(c.records.size(), g_written.size()) << c.style;
        for (size_t i = 0; i < g_written.size(); ++i) {
            const ExportPolylineRecord& r = g_written[i].record;
            const ExportPolylineRecord& e = c.records[i];
            EXPECT_EQ(e.entityCode, r.entityCode) << c.style << " #" << i;
            EXPECT_EQ(e.lineColour, r.lineColour) << c.style << " #" << i;
            EXPECT_EQ(e.closed, r.closed) << c.style << " #" << i;
            EXPECT_EQ(e.lineStyle, r.lineStyle) << c.style << " #" << i;
            EXPECT_EQ(e.fillOption, r.fillOption) << c.style << " #" << i;
        }
        // The blank: its four corners in plan units, 3 beyond each face, from the hinge (E, or S
        // when flipped) to the far end on the side the normal of that direction points to.
        const std::vector<float> blank = c.flipped ? std::vector<float>{200, 191, 260, 191, 260, 209, 200, 209}
                                                   : std::vector<float>{260, 209, 200, 209, 200, 191, 260, 191};
        EXPECT_EQ(blank, g_written[0].points) << c.style;
        EXPECT_EQ(door, g_App.exportCurrentObject) << c.style;
        if (c.style == 501) {
            // The swing: the arc (centred on the hinge, radius 57, a point at most 2 degrees on),
            // then the far end, the hinge and the leaf's tip.
            const std::vector<float>& swing = g_written[1].points;
            ASSERT_GE(swing.size(), 2u * (45 + 3));
            for (size_t i = 0; i + 6 < swing.size(); i += 2) {
                EXPECT_NEAR(57.0f, std::hypot(swing[i] - 260, swing[i + 1] - 200), 0.6f) << i;
            }
            const std::vector<float> tail(swing.end() - 6, swing.end());
            EXPECT_EQ((std::vector<float>{200, 200, 260, 200, 260, 265}), tail);
        }
        if (c.style == 503) {
            EXPECT_EQ((std::vector<float>{200, 200, 200, 240, 260, 240, 260, 200}), g_written[1].points);
        }
        FreePlanObject(door);
    }

    g_written.clear();
    PlanObject* window = Window();
    g_App.dxfExportActive = 1;
    DrawWindowPlanSymbol(dc_, window, nullptr, kDrawEveryObject, nullptr);
    g_App.dxfExportActive = 0;
    ASSERT_EQ(1u, g_written.size());
    EXPECT_EQ((int32_t)kWhiteValue, g_written[0].record.lineColour);
    EXPECT_EQ(1, g_written[0].record.closed);
    EXPECT_EQ((std::vector<float>{360, 210, 300, 210, 300, 190, 360, 190}), g_written[0].points);
    EXPECT_EQ(window, g_App.exportCurrentObject);
    ListenToStandInsAndExports(nullptr);
}

class ArcSamplingTest : public PlanCanvasTest {};

TEST_F(ArcSamplingTest, AFullOvalDropsItsRepeatedPointAndTheDesignIsLeftAsItWas) {
    const float rect[4] = {100, 100, 300, 300};  // first y, first x, second y, second x
    PlanObject* arc = CreateArcObject(100, 100, 300, 300, 0, 360, 0, 2, 90);
    ASSERT_NE(nullptr, arc);
    const int32_t held = arc->PointCount;
    std::vector<float> all(3 * held), a(3 * held), b(3 * held);
    int32_t count = -1;
    const int32_t nextObject = doc_.settings->NextObjectId, nextPoint = doc_.settings->NextPointId;
    SampleArcPoints(dc_, rect, 0, 360, 2, 0, all.data(), a.data(), b.data(), 1, &count, 1, 90);
    EXPECT_EQ(held - 1, count);
    // The points are the arc object's, in its order, without the closing one; the curve data too.
    PathPoint* p = arc->FirstPoint;
    for (int32_t i = 0; i < count; ++i, p = p->Next) {
        EXPECT_FLOAT_EQ(p->X, all[3 * i]) << i;
        EXPECT_FLOAT_EQ(p->Y, all[3 * i + 2]) << i;
        EXPECT_FLOAT_EQ(p->ControlB[0], b[3 * i]) << i;
        EXPECT_FLOAT_EQ(p->ControlA[2], a[3 * i + 2]) << i;
    }
    FreePlanObject(arc);
    EXPECT_EQ(nextObject, doc_.settings->NextObjectId);
    EXPECT_EQ(nextPoint, doc_.settings->NextPointId);
    // The curve controls are plan tangents: nothing in the height.
    for (int32_t i = 0; i < count; ++i) {
        EXPECT_EQ(0.0f, a[3 * i + 1]) << i;
        EXPECT_EQ(0.0f, b[3 * i + 1]) << i;
    }
    // Drawn on the way: the circle of radius 100 about (200, 200), all round.
    EXPECT_TRUE(InkIn(299, 195, 302, 206) > 0 && InkIn(195, 99, 206, 102) > 0 && InkIn(98, 195, 101, 206) > 0);
    EXPECT_GT(InkIn(195, 298, 206, 302), 0) << "the lower half";
    EXPECT_GT(InkIn(265, 265, 275, 275), 0) << "the lower right quarter";
}

TEST_F(ArcSamplingTest, ASweepOfNothingSamplesOneDegreeAndTheExportKeepsItsObject) {
    const float rect[4] = {0, 0, 200, 200};
    float points[3 * 8] = {};
    int32_t count = 0;
    PlanObject* exported = Outline(ObjectKind::Polyline, false, {{0, 0, 0}, {1, 0, 0}});
    g_App.dxfExportActive = 1;
    g_App.exportCollecting = 1;
    g_App.exportCurrentObject = exported;
    SampleArcPoints(dc_, rect, 0, 0.0f, 2, 0, points, nullptr, nullptr, 1, &count, 0, 90);
    const int pending = PendingExportPointCount();
    const ExportPolylineRecord record = {};
    WriteExportPolyline(&record);
    g_App.dxfExportActive = 0;
    g_App.exportCollecting = 0;
    EXPECT_EQ(exported, g_App.exportCurrentObject);
    EXPECT_GT(pending, 1);
    ASSERT_EQ(2, count);
    const float turned = std::atan2(-(points[5] - 100), points[3] - 100) - std::atan2(-(points[2] - 100), points[0] - 100);
    EXPECT_NEAR(1.0f, std::fabs(turned) / kRadiansPerDegreeF, 0.01f);

    // Nothing without a context, a rectangle or a count; no arc, no points.
    count = 7;
    SampleArcPoints(nullptr, rect, 0, 90, 2, 0, points, nullptr, nullptr, 0, &count, 0, 90);
    EXPECT_EQ(7, count);
    const float flat[4] = {50, 50, 50, 50};
    SampleArcPoints(dc_, flat, 0, 90, 2, 0, points, nullptr, nullptr, 0, &count, 0, 90);
    EXPECT_EQ(0, count);
}

} // namespace
