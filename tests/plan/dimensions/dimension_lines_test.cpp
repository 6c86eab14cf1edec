// Dimension lines, their end marks and length texts on the canvas, on a recorded metafile and in
// the DXF export; the tools' live dimensions taken away by drawing them again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "../plan_canvas.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/needs_shell.h"
#include "core/needs/stand_in_calls.h"
#include "plan/export_listening.h"
#include "core/records/kind_records.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/object_display.h"
#include "exchange/dxf_export_sink.h"
#include "plan/dimensions/dimension_lines.h"
#include "plan/drawing/plan_texts.h"
#include "shell/shell_windows.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr double kPi = 3.14159265358979;

// What a recorded metafile holds of the texts drawn into it.
struct MetafileText {
    std::vector<LONG> escapements;      // of every font made
    std::vector<POINT> textPoints;      // reference points of the texts
    std::vector<RECT> polygonBounds;    // of every filled polygon
};

int CALLBACK ReadRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) {
    auto* out = reinterpret_cast<MetafileText*>(data);
    switch (record->iType) {
    case EMR_EXTCREATEFONTINDIRECTW:
        out->escapements.push_back(
            reinterpret_cast<const EMREXTCREATEFONTINDIRECTW*>(record)->elfw.elfLogFont.lfEscapement);
        break;
    case EMR_EXTTEXTOUTW: case EMR_EXTTEXTOUTA:
        out->textPoints.push_back(
            {reinterpret_cast<const EMREXTTEXTOUTW*>(record)->emrtext.ptlReference.x,
             reinterpret_cast<const EMREXTTEXTOUTW*>(record)->emrtext.ptlReference.y});
        break;
    case EMR_POLYGON16: {
        const auto* polygon = reinterpret_cast<const EMRPOLYGON16*>(record);
        RECT box = {polygon->apts[0].x, polygon->apts[0].y, polygon->apts[0].x, polygon->apts[0].y};
        for (DWORD i = 1; i < polygon->cpts; ++i) {
            box.left = std::min<LONG>(box.left, polygon->apts[i].x);
            box.right = std::max<LONG>(box.right, polygon->apts[i].x);
            box.top = std::min<LONG>(box.top, polygon->apts[i].y);
            box.bottom = std::max<LONG>(box.bottom, polygon->apts[i].y);
        }
        out->polygonBounds.push_back(box);
        break;
    }
    case EMR_POLYGON: {
        const auto* polygon = reinterpret_cast<const EMRPOLYGON*>(record);
        RECT box = {polygon->aptl[0].x, polygon->aptl[0].y, polygon->aptl[0].x, polygon->aptl[0].y};
        for (DWORD i = 1; i < polygon->cptl; ++i) {
            box.left = std::min(box.left, polygon->aptl[i].x);
            box.right = std::max(box.right, polygon->aptl[i].x);
            box.top = std::min(box.top, polygon->aptl[i].y);
            box.bottom = std::max(box.bottom, polygon->aptl[i].y);
        }
        out->polygonBounds.push_back(box);
        break;
    }
    default:
        break;
    }
    return 1;
}

MetafileText Read(HENHMETAFILE metafile) {
    MetafileText text;
    EnumEnhMetaFile(nullptr, metafile, ReadRecord, &text, nullptr);
    DeleteEnhMetaFile(metafile);
    return text;
}

class DimensionLinesTest : public PlanCanvasTest {
protected:
    void SetUp() override {
        PlanCanvasTest::SetUp();
        view_ = CreateWindowExA(0, "static", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        SetPlanViewWindow(view_);
        doc_.settings->AutoDimensions = 1;
        doc_.settings->DimensionColor = {0xFFFF, 0, 0};
    }
    void TearDown() override {
        g_App.printMode = 0;
        g_App.printDC = nullptr;
        g_App.printScaleX = g_App.printScaleY = 1.0f;
        g_App.dxfExportActive = 0;
        g_Windows.feedbackTextDC = nullptr;
        SetPlanViewWindow(nullptr);
        DestroyWindow(view_);
        PlanCanvasTest::TearDown();
    }

    HWND view_ = nullptr;
};

TEST_F(DimensionLinesTest, EndMarksTakeTheirStyleShapeAndColour) {
    doc_.settings->BackgroundColor = {0, 0xFFFF, 0};
    const float p[2] = {100, 100}, q[2] = {200, 100};
    const struct {
        int16_t style;
        POINT probe;       // a pixel the mark must cover
        COLORREF colour;   // its colour there, or 0 for any ink
    } kCases[] = {
        {kEndFilledArrow, {108, 100}, kRed},    // inside the triangle: the dimension colour
        {kEndOpenArrow, {108, 100}, kGreen},    // the background colour
        {kEndLineArrow, {108, 98}, 0},          // on the upper stroke, 15 degrees up
        {kEndSlash, {104, 96}, 0},              // 45 degrees up and forward
        {kEndBackslash, {96, 96}, 0},           // 45 degrees up and back
        {kEndDot, {100, 100}, kRed},
        {kEndCircle, {106, 100}, 0},
    };
    for (const auto& c : kCases) {
        Clear();
        DrawDimensionEnds(dc_, p, q, c.style, 0);
        if (c.colour) {
            EXPECT_EQ(c.colour, Pixel(c.probe.x, c.probe.y)) << c.style;
        } else {
            EXPECT_NE(RGB(255, 255, 255), Pixel(c.probe.x, c.probe.y)) << c.style;
        }
        // No mark reaches farther than its size (12) from the point.
        EXPECT_EQ(InkIn(0, 0, kWidth, kHeight), InkIn(87, 87, 114, 114)) << c.style;
    }
    Clear();
    DrawDimensionEnds(dc_, p, q, kEndCircle, 0);
    EXPECT_EQ(RGB(255, 255, 255), Pixel(100, 100));  // the circle is hollow
    for (int16_t style : {int16_t(0), int16_t(5093)}) {
        Clear();
        DrawDimensionEnds(dc_, p, q, style, 0);
        EXPECT_EQ(0, InkIn(0, 0, kWidth, kHeight)) << style;
    }
}

TEST_F(DimensionLinesTest, WithoutRoomForLinesOnlyTheTextIsDrawnInBothDrawers) {
    doc_.settings->DimensionStyle = kEndSlash;
    // The extension lines of the plain drawer run up from 3 to 27 above the measured point, those
    // of the chained drawer across it from 10 below to 10 above.
    for (float length : {70.0f, 80.0f}) {
        Clear();
        const float a[2] = {100, 200}, b[2] = {100 + length, 200};
        DrawDimensionBetweenPoints(dc_, a, b, a, b, 1, 5, 0, 0, 0, 0, nullptr);
        const float c[2] = {100, 350}, d[2] = {100 + length, 350};
        DrawDimensionLine(dc_, c, d, c, d, 1, 0, 0, 0, 0, 0, nullptr, 0, 0);
        SavePicture(length < 71.5f ? "dimension_text_only" : "dimension_with_lines");
        const bool room = length > 71.5f;
        EXPECT_EQ(room, InkIn(99, 175, 102, 196) > 0) << length;
        EXPECT_EQ(room, InkIn(99, 355, 102, 359) > 0) << length;
        EXPECT_EQ(room, InkIn(99, 341, 102, 345) > 0) << length;
        // The text shows either way, in the dimension colour.
        EXPECT_GT(CountOf(kRed, 100, 160, 100 + (int)length, 200), 0) << length;
        EXPECT_GT(CountOf(kRed, 100, 320, 100 + (int)length, 360), 0) << length;
    }
    // Automatic dimensioning off hides the plain drawer's dimensions but not the chained ones.
    Clear();
    doc_.settings->AutoDimensions = 0;
    const float a[2] = {100, 200}, b[2] = {300, 200};
    DrawDimensionBetweenPoints(dc_, a, b, a, b, 1, 5, 0, 0, 0, 0, nullptr);
    EXPECT_EQ(0, InkIn(0, 0, kWidth, kHeight));
    DrawDimensionLine(dc_, a, b, a, b, 1, 0, 0, 0, 0, 0, nullptr, 0, 0);
    EXPECT_GT(InkIn(0, 0, kWidth, kHeight), 0);
}

TEST_F(DimensionLinesTest, LengthTextsReadUprightAtEveryAngle) {
    for (int degrees = 0; degrees <= 360; degrees += 15) {
        const double a = degrees * kPi / 180;
        const float d3[2] = {float(300 - 100 * std::cos(a)), float(200 + 100 * std::sin(a))};
        const float d4[2] = {float(300 + 100 * std::cos(a)), float(200 - 100 * std::sin(a))};
        HDC metafile = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
        DrawDimensionText(metafile, d3, d4, d3, d4, nullptr);
        const MetafileText text = Read(CloseEnhMetaFile(metafile));
        ASSERT_FALSE(text.escapements.empty()) << degrees;
        const LONG turn = text.escapements.back();
        // Turned along the dimension, or half round from it, and never upside down.
        const LONG along = ((turn - 10 * degrees) % 3600 + 3600) % 3600;
        EXPECT_TRUE(along <= 1 || along >= 3599 || std::abs(along - 1800) <= 1) << degrees << " " << turn;
        EXPECT_TRUE(std::cos(turn * kPi / 1800) > 1e-3 || std::abs(turn % 3600 - 900) <= 1) << degrees << " " << turn;
    }
    // On paper a text exactly upright is turned a tenth of a degree further.
    const float d3[2] = {300, 300}, d4[2] = {300, 100};
    g_App.printMode = 1;
    HDC metafile = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    g_App.printDC = metafile;
    DrawDimensionText(metafile, d3, d4, d3, d4, nullptr);
    const MetafileText text = Read(CloseEnhMetaFile(metafile));
    ASSERT_FALSE(text.escapements.empty());
    for (LONG turn : text.escapements) {
        EXPECT_EQ(901, turn);
    }
}

TEST_F(DimensionLinesTest, OnPaperTheTextLiesInsideItsBox) {
    g_App.printMode = 1;
    g_App.printScaleX = g_App.printScaleY = 4.0f;
    HDC metafile = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    g_App.printDC = metafile;
    const float d3[2] = {100, 100}, d4[2] = {300, 100};
    DrawDimensionText(metafile, d3, d4, d3, d4, " long suffix");
    const MetafileText text = Read(CloseEnhMetaFile(metafile));
    ASSERT_EQ(1u, text.textPoints.size());
    ASSERT_EQ(1u, text.polygonBounds.size());
    const RECT box = text.polygonBounds[0];
    const POINT at = text.textPoints[0];
    EXPECT_NEAR(800, (box.left + box.right) / 2, 2);  // the middle, at the printer's scale
    EXPECT_GT(at.x, box.left);
    EXPECT_LT(at.x, box.right);
    EXPECT_GE(at.y, box.top);
    EXPECT_LE(at.y, box.bottom);
    EXPECT_GT(box.right - box.left, 4 * (box.bottom - box.top) / 2);  // a long text, a long box
}

// Label boxes are kept by font and text once measured: a length drawn again gets its own box back,
// and another length in the same font a box of its own width.
TEST_F(DimensionLinesTest, EachLengthKeepsABoxOfItsOwnWidth) {
    auto boxWidth = [](float length) {
        HDC metafile = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
        const float d3[2] = {100, 100}, d4[2] = {100 + length, 100};
        DrawDimensionText(metafile, d3, d4, d3, d4, nullptr);
        const MetafileText text = Read(CloseEnhMetaFile(metafile));
        return text.polygonBounds.size() == 1 ? text.polygonBounds[0].right - text.polygonBounds[0].left : -1L;
    };
    const LONG shortBox = boxWidth(12);
    const LONG longBox = boxWidth(12345);
    EXPECT_GT(shortBox, 0);
    EXPECT_GT(longBox, shortBox);
    EXPECT_EQ(shortBox, boxWidth(12));
    EXPECT_EQ(longBox, boxWidth(12345));
}

TEST_F(DimensionLinesTest, ALiveDimensionDrawnTwiceLeavesThePlanAsItWas) {
    HDC square = CreateCompatibleDC(dc_);
    HBITMAP bitmap = CreateCompatibleBitmap(dc_, kFeedbackTextSize, kFeedbackTextSize);
    HGDIOBJ previous = SelectObject(square, bitmap);
    // A plan underneath: lines and a filled box the dimensions cross.
    Clear(RGB(250, 240, 200));
    Rectangle(dc_, 120, 150, 260, 230);
    MoveToEx(dc_, 0, 190, nullptr);
    LineTo(dc_, kWidth, 190);
    std::vector<COLORREF> before;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            before.push_back(Pixel(x, y));
        }
    }
    auto unchanged = [&] {
        int differing = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                differing += Pixel(x, y) != before[y * kWidth + x];
            }
        }
        return differing;
    };
    for (HDC text : {square, static_cast<HDC>(nullptr)}) {
        g_Windows.feedbackTextDC = text;
        for (uint8_t temporary : {0, 1}) {
            g_App.temporaryDimensionMode = temporary;
            const float a[2] = {100, 200}, b[2] = {300, 180};
            DrawDimensionLine(dc_, a, b, a, b, 1, 0, 1, 0, 0, 0, nullptr, 0, 0);
            DrawDimensionBetweenPoints(dc_, a, b, a, b, 0, 5, 1, 0, 5, 0, nullptr);
            EXPECT_GT(unchanged(), 0);
            if (!text) {
                // Without the square the text is filled as a path, which cannot be taken away:
                // only the lines are checked there.
                break;
            }
            DrawDimensionBetweenPoints(dc_, a, b, a, b, 0, 5, 1, 0, 5, 0, nullptr);
            DrawDimensionLine(dc_, a, b, a, b, 1, 0, 1, 0, 0, 0, nullptr, 0, 0);
            EXPECT_EQ(0, unchanged()) << int(temporary);
        }
    }
    g_App.temporaryDimensionMode = 0;
    SelectObject(square, previous);
    DeleteObject(bitmap);
    DeleteDC(square);
}

std::vector<ExportPolylineRecord>* g_polylines = nullptr;
std::vector<int>* g_polylinePoints = nullptr;
std::vector<ExportTextNote>* g_texts = nullptr;

void RecordExport(const char* service, const void* subject) {
    if (!strcmp(service, "WriteExportPolyline")) {
        g_polylines->push_back(*static_cast<const ExportPolylineRecord*>(subject));
        g_polylinePoints->push_back(PendingExportPointCount());
    } else if (!strcmp(service, "WriteExportText")) {
        g_texts->push_back(*static_cast<const ExportTextNote*>(subject));
    }
}

TEST_F(DimensionLinesTest, OnlyArrowheadsAndLabelsReachTheExport) {
    std::vector<ExportPolylineRecord> polylines;
    std::vector<int> points;
    std::vector<ExportTextNote> texts;
    g_polylines = &polylines, g_polylinePoints = &points, g_texts = &texts;
    const StandInListener previous = ListenToStandInsAndExports(RecordExport);
    g_App.dxfExportActive = 1;
    const float a[2] = {100, 200}, b[2] = {300, 200};
    const struct {
        int16_t style;
        int32_t entity;  // 0: nothing exported
        int32_t filled;
    } kCases[] = {{kEndFilledArrow, 600, 1}, {kEndOpenArrow, 200, 0}, {kEndLineArrow, 0, 0},
                  {kEndSlash, 0, 0},         {kEndDot, 0, 0},         {kEndCircle, 0, 0}};
    for (const auto& c : kCases) {
        polylines.clear(), points.clear(), texts.clear();
        doc_.settings->DimensionStyle = c.style;
        DrawDimensionBetweenPoints(dc_, a, b, a, b, 1, 5, 0, 0, 0, 0, nullptr);
        EXPECT_TRUE(texts.empty()) << c.style;  // no dimension text
        if (!c.entity) {
            EXPECT_TRUE(polylines.empty()) << c.style;
            continue;
        }
        ASSERT_EQ(2u, polylines.size()) << c.style;
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(c.entity, polylines[i].entityCode);
            EXPECT_EQ(1, polylines[i].closed);
            EXPECT_EQ(6, polylines[i].lineStyle);
            EXPECT_EQ(c.filled, polylines[i].fillOption);
            EXPECT_EQ(3, points[i]);
        }
    }
    // A label goes as a text, its y negated.
    DrawPlanLabelText(dc_, "Label", 150, 120, 30);
    ASSERT_EQ(1u, texts.size());
    EXPECT_STREQ("Label", texts[0].text);
    EXPECT_NEAR(30, texts[0].degrees, 1e-4f);
    // Six units below the point as seen along the text, at 30 degrees.
    EXPECT_NEAR(150 + 6 * std::sin(30 * kPi / 180), texts[0].x, 0.01);
    EXPECT_NEAR(-(120 + 6 * std::cos(30 * kPi / 180)), texts[0].y, 0.01);
    ListenToStandInsAndExports(previous);
}

TEST(DimensionEndStyleTest, OneStyleFlagIsKeptAndTheOtherOptionsStay) {
    DimensionLabelRecord record = {};
    PlanObject part = {};
    part.Kind = ObjectKind::DiameterDimension;
    part.KindData = &record;
    uint32_t word = 0xABCD0000u | 0x80u | 0x7Fu;  // every style flag and option bits above them
    memcpy(record.Options, &word, sizeof word);
    EXPECT_EQ(ObjectKind::DiameterDimension, SetDimensionEndStyle(&part, 5089));
    EXPECT_EQ(ObjectKind::DiameterDimension, SetDimensionEndStyle(&part, 5086));
    memcpy(&word, record.Options, sizeof word);
    EXPECT_EQ(0xABCD0080u | 0x01u, word);
    SetDimensionEndStyle(&part, 5092);
    memcpy(&word, record.Options, sizeof word);
    EXPECT_EQ(0xABCD0080u | 0x40u, word);
    SetDimensionEndStyle(&part, 5093);  // not an end style: no flag left
    memcpy(&word, record.Options, sizeof word);
    EXPECT_EQ(0xABCD0080u, word);
    part.KindData = nullptr;
    EXPECT_EQ(ObjectKind::DiameterDimension, SetDimensionEndStyle(&part, 5086));
    EXPECT_EQ(0, SetDimensionEndStyle(nullptr, 5086));
}

} // namespace
