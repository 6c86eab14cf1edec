// The plan canvas of the drawing tests.
#include "plan_canvas.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/needs/stand_in_calls.h"
#include "plan/export_listening.h"
#include "exchange/dxf_export_sink.h"
#include "plan/drawing/drawn_annotations.h"
#include "plan/view/plan_window.h"

namespace {

// Gives drawing tests a bitmap in memory to draw on and a log of the service calls made meanwhile.
// SetUp selects the bitmap into dc_ and installs Record as the listener; Record gets no fixture
// argument, so it reaches the running test through these file-level pointers. Tests draw into dc_,
// then read the pixels through Pixel, InkIn and CountOf, or the log through CallsOf. The pointers
// are set before Record is installed and cleared after it is removed, so one canvas can be live at
// a time.
PlanCanvasTest* g_canvas = nullptr;
HDC g_canvasDC = nullptr;
std::vector<StandInCall>* g_calls = nullptr;

void Record(const char* service, const void* subject) {
    StandInCall call = {service, subject, "", {0, 0, 0, 0}, {}};
    const std::string name = service;
    // The service name alone decides what subject is cast to, so a name added here must match the
    // note type its caller passes. Other names keep an empty text and zero values.
    if (name == "DrawPlanLabelText" || name == "DrawElevationLabel") {
        const auto* note = static_cast<const PlanLabelNote*>(subject);
        call.text = note->text ? note->text : "";
        call.values[0] = note->x, call.values[1] = note->y, call.values[2] = note->degrees;
    } else if (name == "DrawDimensionLine" || name == "DrawDimensionBetweenPoints") {
        const auto* note = static_cast<const DimensionNote*>(subject);
        call.text = note->suffix ? note->suffix : "";
        call.values[0] = note->a[0], call.values[1] = note->a[1], call.values[2] = note->b[0], call.values[3] = note->b[1];
    } else if (name == "WriteExportLineRecord" || name == "WriteExportStyledSegment" ||
               name == "WriteExportCircle") {
        // These services must pass at least four consecutive floats, since 16 bytes are copied
        // whatever subject points to.
        memcpy(call.values, subject, sizeof call.values);
    } else if (name == "WriteExportText") {
        const auto* note = static_cast<const ExportTextNote*>(subject);
        call.text = note->text;
        call.values[0] = note->x, call.values[1] = note->y, call.values[2] = note->degrees;
    }
    // The pen is copied now because the drawing code may select another before the test looks.
    if (g_canvasDC) {
        GetObjectA(GetCurrentObject(g_canvasDC, OBJ_PEN), sizeof call.pen, &call.pen);
    }
    g_calls->push_back(call);
}

} // namespace

void PlanCanvasTest::SetUp() {
    OutlineTest::SetUp();
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = -kHeight;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(nullptr, bitmap_);
    bits_ = static_cast<uint32_t*>(bits);
    dc_ = CreateCompatibleDC(nullptr);
    previousBitmap_ = SelectObject(dc_, bitmap_);
    Clear();
    ViewProjection& v = g_ViewProjection;
    v.EyeX = 0, v.EyeY = 0;
    SetupViewRotation(v.Pitch, v.Yaw, &v.CosPitch, &v.SinPitch, &v.CosYaw, &v.SinYaw, false);
    g_canvas = this;
    g_canvasDC = dc_;
    g_calls = &calls_;
    ListenToStandInsAndExports(Record);
    SetAnnotationListener(Record);
}

void PlanCanvasTest::TearDown() {
    // The listeners go first: Record uses g_calls without a null check.
    ListenToStandInsAndExports(nullptr);
    SetAnnotationListener(nullptr);
    g_canvas = nullptr;
    g_canvasDC = nullptr;
    g_calls = nullptr;
    // GDI does not delete a bitmap that is still selected into a DC, so the old one goes back
    // before the deletes.
    SelectObject(dc_, previousBitmap_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
    OutlineTest::TearDown();
}

COLORREF PlanCanvasTest::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) {
        return CLR_INVALID;
    }
    // One uint32_t per pixel and no row padding: (10, 2) is at 2 * 640 + 10 = 1290.
    const uint32_t p = bits_[y * kWidth + x];
    // The DIB keeps red in the high colour byte and COLORREF keeps it in the low one, so
    // 0x00FF8000 becomes RGB(255, 128, 0), which is 0x000080FF.
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

int PlanCanvasTest::InkIn(int left, int top, int right, int bottom) const {
    // GDI may batch drawing calls, so they are flushed before the bitmap memory is read directly.
    GdiFlush();
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // Outside the canvas Pixel gives CLR_INVALID, which is not white and counts as ink, so
            // keep the rectangle within 640 by 480.
            count += Pixel(x, y) != RGB(255, 255, 255) ? 1 : 0;
        }
    }
    return count;
}

int PlanCanvasTest::CountOf(COLORREF colour, int left, int top, int right, int bottom) const {
    GdiFlush();
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            count += Pixel(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

void PlanCanvasTest::Clear(COLORREF colour) {
    GdiFlush();
    // The reverse of the swap in Pixel, with the unused high byte left 0.
    const uint32_t value = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    for (int i = 0; i < kWidth * kHeight; ++i) {
        bits_[i] = value;
    }
}

void PlanCanvasTest::SavePicture(const char* name) const {
    const char* folder = getenv("DOMIVO_PLAN_PICTURES");
    if (!folder || !folder[0]) {
        return;
    }
    GdiFlush();
    char path[MAX_PATH];
    snprintf(path, sizeof path, "%s\\%s.bmp", folder, name);
    GdiFlush();
    FILE* file = fopen(path, "wb");
    // A picture that cannot be opened is skipped without failing the test.
    if (!file) {
        return;
    }
    BITMAPFILEHEADER header = {};
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = kWidth;
    info.biHeight = -kHeight;
    info.biPlanes = 1;
    info.biBitCount = 32;
    info.biCompression = BI_RGB;
    const DWORD size = kWidth * kHeight * 4;
    header.bfType = 0x4D42;
    header.bfOffBits = sizeof header + sizeof info;
    // 54 header bytes plus 640 * 480 * 4 = 1228800 pixel bytes give 1228854.
    header.bfSize = header.bfOffBits + size;
    fwrite(&header, sizeof header, 1, file);
    fwrite(&info, sizeof info, 1, file);
    fwrite(bits_, size, 1, file);
    fclose(file);
}

std::vector<StandInCall> PlanCanvasTest::CallsOf(const char* service) const {
    std::vector<StandInCall> found;
    for (const StandInCall& call : calls_) {
        if (call.service == service) {
            found.push_back(call);
        }
    }
    return found;
}

void RegisterPlanViewClass() {
    // Window classes last for the whole process, and registering the same name again would fail.
    static bool registered = false;
    if (registered) {
        return;
    }
    WNDCLASSA view = {};
    view.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS | CS_OWNDC | CS_BYTEALIGNWINDOW;
    view.lpfnWndProc = PlanViewWindowProc;
    view.cbWndExtra = sizeof(void*);
    view.hInstance = GetModuleHandleA(nullptr);
    view.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    view.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    view.lpszClassName = "MainClass";
    RegisterClassA(&view);
    registered = true;
}
