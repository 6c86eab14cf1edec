// Dashed plan lines: the patterns of styles 7 to 14, a pattern running on across segments, the
// printer output, and detail lines drawn and exported with them.
#include <gtest/gtest.h>

#include <string>

#include "../plan_canvas.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/needs/stand_in_calls.h"
#include "plan/export_listening.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "exchange/dxf_export_sink.h"
#include "plan/drawing/dash_patterns.h"
#include "plan/drawing/plan_object_drawing.h"
#include "plan/drawing/plan_primitives.h"

namespace {

class DashPatternTest : public PlanCanvasTest {
protected:
    // Ink along the row y = 100 between x = from and x = to (to excluded).
    int RowInk(int from, int to) const { return InkIn(from, 100, to, 101); }
};

TEST_F(DashPatternTest, EachStyleHasItsLengthsAndWideLinesWidenOnlyTheGaps) {
    const struct {
        int16_t style;
        float width;
        float zoom;
        int16_t count;
        float lengths[6];
    } kCases[] = {
        {7, 1, 1, 4, {60, 6, 7, 6, 0, 0}},
        {8, 1, 1, 6, {60, 6, 7, 6, 7, 6}},
        {9, 1, 1, 2, {20, 6, 0, 0, 0, 0}},
        {10, 1, 1, 2, {8, 6, 0, 0, 0, 0}},
        {11, 1, 1, 4, {8, 6, 8, 12, 0, 0}},
        {12, 1, 1, 6, {60, 6, 2, 6, 2, 6}},
        {13, 1, 1, 2, {2, 6, 0, 0, 0, 0}},
        {14, 1, 1, 4, {60, 6, 2, 6, 0, 0}},
        {9, 8, 1, 2, {20, 18, 0, 0, 0, 0}},   // width 8: gaps three times as long
        {11, 4, 1, 4, {8, 12, 8, 24, 0, 0}},  // width 4: twice
        {9, 1, 2, 2, {40, 12, 0, 0, 0, 0}},   // the print scale scales dashes and gaps
    };
    for (const auto& c : kCases) {
        doc_.settings->PlanZoom = c.zoom;
        DashPattern pattern = {};
        pattern.index = 3, pattern.done = 5;
        pattern.lengths[5] = 99;
        BuildDashPattern(c.style, &pattern, c.width);
        EXPECT_EQ(c.count, pattern.count) << c.style;
        for (int i = 0; i < 6; ++i) {
            EXPECT_FLOAT_EQ(c.lengths[i], pattern.lengths[i]) << c.style << " width " << c.width << " at " << i;
        }
        EXPECT_EQ(0, pattern.index);
        EXPECT_EQ(0.0f, pattern.done);
    }
    // Other styles leave the pattern as it was.
    for (int16_t style : {0, 6, 15}) {
        DashPattern pattern = {4, {1, 2, 3, 4, 0, 0}, 2, 0.5f};
        BuildDashPattern(style, &pattern, 1);
        EXPECT_EQ(4, pattern.count);
        EXPECT_EQ(2, pattern.index);
        EXPECT_FLOAT_EQ(3, pattern.lengths[2]);
    }
}

TEST_F(DashPatternTest, APatternRunsOnAcrossTheSegmentsOfAnOutline) {
    DashPattern pattern = {};
    BuildDashPattern(9, &pattern, 1);  // 20 on, 6 off
    // A segment shorter than the dash only advances it...
    DrawDashedSegment(dc_, 100, 100, 115, 100, &pattern, 0);
    EXPECT_EQ(0, pattern.index);
    EXPECT_FLOAT_EQ(15, pattern.done);
    // ...and the next goes on with the same dash: 5 more, the gap, then 14 of the next dash.
    DrawDashedSegment(dc_, 115, 100, 140, 100, &pattern, 0);
    EXPECT_EQ(20, RowInk(100, 120));
    EXPECT_EQ(0, RowInk(120, 126));
    EXPECT_EQ(14, RowInk(126, 140));
    EXPECT_EQ(0, pattern.index);
    EXPECT_FLOAT_EQ(14, pattern.done);
    // A turn keeps the phase too: down from (140, 100), 6 more of the dash, then a gap.
    DrawDashedSegment(dc_, 140, 100, 140, 120, &pattern, 0);
    EXPECT_EQ(6, InkIn(140, 100, 141, 106));
    EXPECT_EQ(0, InkIn(140, 106, 141, 112));
}

TEST_F(DashPatternTest, AnEmptyPatternEndsTheSegmentAndNothingIsDrawnWithoutOne) {
    // A print scale of 0 or below read from a file leaves lengths that never move the pen on.
    DashPattern empty = {2, {0, 0, 0, 0, 0, 0}, 0, 0};
    DrawDashedSegment(dc_, 100, 100, 300, 100, &empty, 0);
    DashPattern negative = {2, {-20, -6, 0, 0, 0, 0}, 0, 0};
    DrawDashedSegment(dc_, 100, 100, 300, 100, &negative, 0);
    DrawDashedSegment(dc_, 100, 100, 300, 100, nullptr, 0);
    DashPattern never = {};  // never built
    DrawDashedSegment(dc_, 100, 100, 300, 100, &never, 0);
    EXPECT_EQ(0, InkIn(0, 0, kWidth, kHeight));
}

// At high zoom a line far to the right must stay there: cut to 16 bits, x = 65536 + 100 would
// come back as 100 and draw across the view.
TEST_F(DashPatternTest, FarPointsAreNotWrappedIntoTheView) {
    DashPattern pattern = {};
    BuildDashPattern(9, &pattern, 1);
    DrawDashedSegment(dc_, 65536 + 100, 100, 65536 + 300, 100, &pattern, 0);
    DrawDashedSegment(dc_, 100, 65536 + 100, 100, 65536 + 300, &pattern, 0);
    EXPECT_EQ(0, InkIn(0, 0, kWidth, kHeight));
}

TEST_F(DashPatternTest, WhilePrintingThePiecesGoToThePrinterAloneAtItsScale) {
    HDC screen = CreateCompatibleDC(dc_);
    g_App.printMode = 1;
    g_App.printDC = dc_;
    g_App.printScaleX = g_App.printScaleY = 2.0f;
    DashPattern pattern = {};
    BuildDashPattern(9, &pattern, 1);
    DrawDashedSegment(screen, 50, 50, 100, 50, &pattern, 0);
    // Plan 50..70 on, 70..76 off, 76..96 on, at twice the size on paper.
    EXPECT_EQ(40, RowInk(100, 140));
    EXPECT_EQ(0, RowInk(140, 152));
    EXPECT_EQ(40, RowInk(152, 192));
    // No printer context: nothing anywhere.
    Clear();
    g_App.printDC = nullptr;
    BuildDashPattern(9, &pattern, 1);
    DrawDashedSegment(dc_, 50, 50, 100, 50, &pattern, 0);
    EXPECT_EQ(0, InkIn(0, 0, kWidth, kHeight));
    g_App.printMode = 0;
    DeleteDC(screen);
}

TEST_F(DashPatternTest, DetailLinesOfDashedStylesAreDrawnAndExportedWhole) {
    // A 400-unit line: style 6 is solid, the dashed styles leave gaps of their own.
    const struct {
        int16_t style;
        int ink;
    } kCases[] = {{6, 400}, {9, 310}, {13, 100}, {7, 340}};
    static int g_exportedPoints = -1;
    ListenToStandInsAndExports([](const char* service, const void*) {
        if (std::string(service) == "WriteExportPolyline") {
            g_exportedPoints = PendingExportPointCount();
        }
    });
    for (const auto& c : kCases) {
        Clear();
        PlanObject* line = Outline(ObjectKind::DetailObject, false, {{100, 0, 100}, {500, 0, 100}});
        line->Subkind = 1;
        line->LineStyle = c.style;
        line->LineWidth = 1;
        DrawPlanObject(dc_, line, nullptr, kDrawEveryObject, nullptr);
        EXPECT_NEAR(c.ink, RowInk(0, kWidth), 3) << c.style;
        if (c.style == 9) {
            SavePicture("dashed_detail_line_9");
        }
        g_exportedPoints = -1;
        g_App.dxfExportActive = 1;
        DrawPlanObject(dc_, line, nullptr, kDrawEveryObject, nullptr);
        g_App.dxfExportActive = 0;
        g_App.exportCurrentObject = nullptr;
        EXPECT_EQ(2, g_exportedPoints) << "the export keeps the whole line, style " << c.style;
    }
    ListenToStandInsAndExports(nullptr);
}

} // namespace
