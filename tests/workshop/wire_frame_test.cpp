// The wire-frame drawing into memory and metafile device contexts: where the outline lands and in
// which colour, how many segments a shape of several rows draws, and XOR drawings that undo
// themselves.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <limits>
#include <vector>

#include "workshop/document/drawing_surface.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"
#include "workshop_fixture.h"

using namespace workshop;

namespace workshop_test {

namespace {

constexpr int kSide = 200;

// A 32-bit bitmap selected into a memory DC whose logical origin is the bitmap's centre.
class Canvas {
  public:
    Canvas() {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = kSide;
        info.bmiHeader.biHeight = -kSide;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels_), nullptr, 0);
        old_ = SelectObject(dc_, bitmap_);
        for (int i = 0; i < kSide * kSide; i++) {
            pixels_[i] = (i * 2654435761u) & 0xFFFFFF;  // a busy background, so that XOR shows
        }
        SetWindowOrgEx(dc_, -kSide / 2, -kSide / 2, nullptr);
    }
    ~Canvas() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    // The colour at a logical point, as r, g, b.
    COLORREF At(int x, int y) const {
        GdiFlush();
        const uint32_t p = pixels_[(y + kSide / 2) * kSide + (x + kSide / 2)];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    std::vector<uint32_t> Pixels() const {
        GdiFlush();
        return std::vector<uint32_t>(pixels_, pixels_ + kSide * kSide);
    }

  private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
    uint32_t* pixels_ = nullptr;
};

class WireFrameTest : public WorkshopTest {
  protected:
    void SetUp() override {
        WorkshopTest::SetUp();
        // The top view, straight down, without perspective: x to the right, z downward.
        g_Camera.ViewTilt = 90.0f;
        g_Camera.ViewTurn = 0.0f;
        g_Camera.PerspectiveView = false;
        g_Camera.PerspectiveFactor = 1.0f;
        SetupViewRotation();
    }
};

// The lines a metafile draws, whether one by one or as polylines.
int CountLineRecords(HENHMETAFILE metafile) {
    int count = 0;
    EnumEnhMetaFile(
        nullptr, metafile,
        [](HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) -> int {
            int& lines = *reinterpret_cast<int*>(data);
            if (record->iType == EMR_LINETO) {
                lines++;
            } else if (record->iType == EMR_POLYPOLYLINE16 || record->iType == EMR_POLYPOLYLINE) {
                // A polyline of n points is n - 1 lines.
                const auto* poly = reinterpret_cast<const EMRPOLYPOLYLINE16*>(record);
                const auto* counts = reinterpret_cast<const BYTE*>(poly->aPolyCounts);
                for (DWORD i = 0; i < poly->nPolys; i++) {
                    DWORD count = 0;
                    std::memcpy(&count, counts + i * sizeof count, sizeof count);
                    lines += static_cast<int>(count) - 1;
                }
            }
            return 1;
        },
        &count, nullptr);
    return count;
}

} // namespace

TEST_F(WireFrameTest, OutlineLiesInTheWireframeColourWhereItsPointsProject) {
    AddSquare(-40, -40, 80);
    Canvas canvas;
    DrawLayers(canvas.dc(), doc()->FirstLayer, nullptr, kDrawAllShapes, nullptr);
    const COLORREF wire = RGB(0, 64, 136);
    // Screen coordinates are the projected values plus a half, cut toward zero: -40 lands on -39.
    for (const POINT p : {POINT{-39, -39}, POINT{0, -39}, POINT{40, 0}, POINT{0, 40}, POINT{-39, 10}}) {
        EXPECT_EQ(canvas.At(p.x, p.y), wire) << p.x << ", " << p.y;
    }
    EXPECT_NE(canvas.At(0, 0), wire) << "the inside stays as it was";
    // Zoom 2 doubles the square.
    doc()->Settings->zoom = 2.0f;
    Canvas zoomed;
    DrawLayers(zoomed.dc(), doc()->FirstLayer, nullptr, kDrawAllShapes, nullptr);
    EXPECT_EQ(zoomed.At(80, 0), wire);
}

TEST_F(WireFrameTest, XorDrawingTwiceRestoresTheBitmap) {
    AddSquare(-40, -40, 80);
    PlanObject* line = AddShape({-60, 0, -60, 60, 0, 50}, false, 1, nullptr, kShapeLine);
    SelectShape(line, kSelect, false);
    SelectShape(doc()->FirstLayer->firstShape, kSelect, false);
    Canvas canvas;
    const std::vector<uint32_t> before = canvas.Pixels();
    DrawLayers(canvas.dc(), doc()->FirstLayer, nullptr, kDrawAllShapes | kDrawXor, nullptr);
    EXPECT_NE(canvas.Pixels(), before);
    DrawLayers(canvas.dc(), doc()->FirstLayer, nullptr, kDrawAllShapes | kDrawXor, nullptr);
    EXPECT_EQ(canvas.Pixels(), before);
    InvertSelectionMarkersOn(canvas.dc(), doc()->FirstLayer, true);
    EXPECT_NE(canvas.Pixels(), before);
    InvertSelectionMarkersOn(canvas.dc(), doc()->FirstLayer, true);
    EXPECT_EQ(canvas.Pixels(), before);
}

TEST_F(WireFrameTest, RowsAndColumnsOfASolidAreEachDrawnOnce) {
    struct RowCase {
        bool closed;
        int lines;
    };
    // Two rows of four points: closed, 8 row segments (the two closing ones too) and 4 columns;
    // open, 6 and 4.
    for (const RowCase c : {RowCase{true, 12}, RowCase{false, 10}}) {
        PlanObject* shape = AddShape({0, 0, 0, 10, 0, 0, 10, 0, 10, 0, 0, 10, 0, -5, 0, 10, -5, 0, 10, -5, 10, 0, -5, 10},
                                     c.closed, 2);
        HDC metafileDC = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
        DrawLayers(metafileDC, doc()->FirstLayer, nullptr, kDrawAllShapes, nullptr);
        HENHMETAFILE metafile = CloseEnhMetaFile(metafileDC);
        EXPECT_EQ(CountLineRecords(metafile), c.lines);
        DeleteEnhMetaFile(metafile);
        FreeShape(shape);
    }
}

TEST_F(WireFrameTest, FiltersAndHiddenLayersDecideWhatIsDrawn) {
    PlanObject* first = AddSquare(-40, -40, 20);
    PlanObject* second = AddSquare(20, 20, 20);
    PlanObject* group = Group({first});
    SelectShape(group, kSelect, false);
    (void)second;
    auto linesDrawn = [&](uint32_t mode) {
        HDC metafileDC = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
        DrawLayers(metafileDC, doc()->FirstLayer, nullptr, mode, nullptr);
        HENHMETAFILE metafile = CloseEnhMetaFile(metafileDC);
        const int lines = CountLineRecords(metafile);
        DeleteEnhMetaFile(metafile);
        return lines;
    };
    EXPECT_EQ(linesDrawn(kDrawAllShapes), 8);
    EXPECT_EQ(linesDrawn(kDrawSelectedOnly), 4) << "the selected group's member, not the other square";
    EXPECT_EQ(linesDrawn(0), 0);
    layer()->visible = 0;
    EXPECT_EQ(linesDrawn(kDrawAllShapes), 0);
}

TEST_F(WireFrameTest, SegmentsBehindTheEyeVanish) {
    // Perspective, looking along -z from the front: a segment beyond the eye plane draws nothing.
    g_Camera.ViewTilt = 0.0f;
    g_Camera.ViewTurn = 0.0f;
    g_Camera.PerspectiveView = true;
    g_Camera.PerspectiveFactor = 1.0f;
    SetupViewRotation();
    AddShape({-10, 0, 700, 10, 0, 700}, false);
    HDC metafileDC = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    DrawLayers(metafileDC, doc()->FirstLayer, nullptr, kDrawAllShapes, nullptr);
    HENHMETAFILE metafile = CloseEnhMetaFile(metafileDC);
    EXPECT_EQ(CountLineRecords(metafile), 0);
    DeleteEnhMetaFile(metafile);
}

TEST_F(WireFrameTest, EachGridPlaneDrawsItsLinesAndBadSpacingsDrawNone) {
    // Top -100, left -50, back -40, bottom 0, right 50, front 40; steps 10 across, 20 up or along z.
    const float bounds[6] = {-100, -50, -40, 0, 50, 40};
    auto lines = [&](float h, float v, int plane) {
        HDC metafileDC = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
        DrawGridPlane(metafileDC, h, v, bounds, true, plane);
        HENHMETAFILE metafile = CloseEnhMetaFile(metafileDC);
        const int count = CountLineRecords(metafile);
        DeleteEnhMetaFile(metafile);
        return count;
    };
    // Front: y 0..-100 (6) and the top; x 0..-50 and mirrors (12) and both edges.
    EXPECT_EQ(lines(10, 20, kFrontPlane), 21);
    // Floor: z 0..40 and mirrors (6), front and back; x 0..-50 and mirrors (12), left and right.
    EXPECT_EQ(lines(10, 20, kFloorPlane), 22);
    // Side: y 0..-100 (6) and the top; z 0..40 by 10 and mirrors (10), front and back.
    EXPECT_EQ(lines(10, 20, kSidePlane), 19);
    EXPECT_EQ(lines(10, 20, 4), 0);
    // Spacings from a file that would never end the paint, or make no sense, draw no grid.
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const float bad : {0.0f, -5.0f, nan, inf, -inf, 1e-6f, 0.005f}) {
        for (int plane : {kFrontPlane, kFloorPlane, kSidePlane}) {
            EXPECT_EQ(lines(bad, 20, plane), 0) << bad << " across, plane " << plane;
            EXPECT_EQ(lines(10, bad, plane), 0) << bad << " up, plane " << plane;
        }
    }
    // A fine but finite grid still draws: 50 / 0.02 is 2500 lines a side.
    EXPECT_GT(lines(0.02f, 20, kFloorPlane), 5000);
}

TEST_F(WireFrameTest, OriginCrossSpansItsArmsByTheZoom) {
    struct Case {
        float zoom;
        int low, high;  // the red pixels along each arm
    };
    g_Workshop.rotationOriginVisible = true;
    for (const Case c : {Case{1.0f, -4, 4}, Case{0.05f, -3, 2}}) {
        doc()->Settings->zoom = c.zoom;
        Canvas canvas;
        DrawOriginMarker(canvas.dc());
        for (int at = -8; at <= 8; at++) {
            const bool inside = at >= c.low && at <= c.high;
            EXPECT_EQ(canvas.At(0, at) == RGB(255, 0, 0), inside) << "zoom " << c.zoom << " y " << at;
            EXPECT_EQ(canvas.At(at, 0) == RGB(255, 0, 0), inside) << "zoom " << c.zoom << " x " << at;
        }
    }
    g_Workshop.rotationOriginVisible = false;
    Canvas hidden;
    DrawOriginMarker(hidden.dc());
    EXPECT_NE(hidden.At(0, 0), RGB(255, 0, 0));
}

} // namespace workshop_test
