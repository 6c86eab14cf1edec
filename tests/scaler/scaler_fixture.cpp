// Helpers of the scaler's tests.
#include "scaler_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "scaler/frame_window.h"
#include "scaler/scaler_command_ids.h"
#include "scaler/scaler_state.h"
#include "scaler/scaling_run.h"
#include "support/test_files.h"
#include "support/test_windows.h"

const COLORREF kQuadrantRed = RGB(220, 40, 40);
const COLORREF kQuadrantGreen = RGB(40, 200, 60);
const COLORREF kQuadrantBlue = RGB(40, 80, 220);
const COLORREF kQuadrantYellow = RGB(240, 220, 40);

namespace {

void PutU16(std::string& out, uint16_t value) {
    out.push_back((char)(value & 0xFF));
    out.push_back((char)(value >> 8));
}

void PutU32(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; i++) {
        out.push_back((char)((value >> (8 * i)) & 0xFF));
    }
}

uint32_t GetU32(const std::string& bytes, size_t at) {
    return (uint32_t)(uint8_t)bytes[at] | (uint32_t)(uint8_t)bytes[at + 1] << 8 |
           (uint32_t)(uint8_t)bytes[at + 2] << 16 | (uint32_t)(uint8_t)bytes[at + 3] << 24;
}

COLORREF QuadrantColour(int x, int y, int width, int height) {
    if (x >= width / 4 && x < width * 3 / 4 && y >= height / 4 && y < height * 3 / 4) {
        return RGB(0, 0, 0);
    }
    const bool left = x < width / 2;
    const bool top = y < height / 2;
    return top ? (left ? kQuadrantRed : kQuadrantGreen) : (left ? kQuadrantBlue : kQuadrantYellow);
}

std::vector<std::string>* g_ProgressList;

void RecordProgressList(const char* text) {
    if (g_ProgressList) {
        g_ProgressList->push_back(text);
    }
}

} // namespace

std::string QuadrantBitmapBytes(int width, int height) {
    const uint32_t row = ((uint32_t)width * 3 + 3) / 4 * 4;
    const uint32_t imageSize = row * (uint32_t)height;
    std::string out;
    out += "BM";
    PutU32(out, 54 + imageSize);
    PutU16(out, 0);
    PutU16(out, 0);
    PutU32(out, 54);
    PutU32(out, 40);
    PutU32(out, (uint32_t)width);
    PutU32(out, (uint32_t)height);
    PutU16(out, 1);
    PutU16(out, 24);
    for (int i = 0; i < 6; i++) {
        PutU32(out, i == 1 ? imageSize : 0);
    }
    for (int y = height - 1; y >= 0; y--) {
        for (int x = 0; x < width; x++) {
            const COLORREF c = QuadrantColour(x, y, width, height);
            out.push_back((char)GetBValue(c));
            out.push_back((char)GetGValue(c));
            out.push_back((char)GetRValue(c));
        }
        out.append(row - (uint32_t)width * 3, '\0');
    }
    return out;
}

BroadcastListener::BroadcastListener() {
    done_ = RegisterWindowMessageA("SCALER DONE");
    error_ = RegisterWindowMessageA("SCALER ERROR");
    WNDCLASSA wc = {};
    wc.lpfnWndProc = Procedure;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "ScalerBroadcastListener";
    RegisterClassA(&wc);
    window_ = CreateWindowExA(0, wc.lpszClassName, "listener", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                              wc.hInstance, this);
    SetWindowLongPtrA(window_, GWLP_USERDATA, (LONG_PTR)this);
}

BroadcastListener::~BroadcastListener() {
    DestroyWindow(window_);
}

LRESULT CALLBACK BroadcastListener::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<BroadcastListener*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self && message == self->done_) {
        self->heard_ += "D";
        return 0;
    }
    if (self && message == self->error_) {
        self->heard_ += "E";
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

bool RunScalerInProcess(const std::string& commandLine, int screenWidth, int screenHeight,
                        std::vector<std::string>* progress) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    if (!scaler::BeginScalerRun(instance, commandLine.c_str())) {
        return false;
    }
    if (screenWidth && screenHeight) {
        scaler::g_Run.screenWidth = (int16_t)screenWidth;
        scaler::g_Run.screenHeight = (int16_t)screenHeight;
    }
    g_ProgressList = progress;
    scaler::g_Run.tileProgressHook = RecordProgressList;
    HWND frame = nullptr;
    if (scaler::RegisterPhotrelClasses(instance)) {
        frame = scaler::CreatePhotrelFrame();
    }
    EXPECT_NE(frame, nullptr);
    if (frame) {
        if (screenWidth && screenHeight) {
            MoveWindow(frame, 105, 75, screenWidth - 210, screenHeight - 150, FALSE);
        }
        SendMessageA(frame, WM_COMMAND, IDM_SCALER_NEW_DOCUMENT, 0);
        scaler::RunScalerMessageLoop();
    }
    scaler::UnregisterPhotrelClasses(instance);
    scaler::g_Run.tileProgressHook = nullptr;
    g_ProgressList = nullptr;
    // The broadcasts reach the listener through this thread's queue.
    PumpMessagesUntilIdle(30, 2000);
    return true;
}

TargetPicture ReadTarget(const std::string& path) {
    TargetPicture picture;
    const std::string bytes = ReadFileBytes(path);
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') {
        return picture;
    }
    const int width = (int)GetU32(bytes, 18);
    const int height = (int)GetU32(bytes, 22);
    const uint32_t offset = GetU32(bytes, 10);
    const uint32_t row = ((uint32_t)width * 3 + 3) / 4 * 4;
    if (width <= 0 || width != height || bytes.size() < offset + row * (uint32_t)height) {
        return picture;
    }
    picture.size = width;
    picture.pixels.resize((size_t)width * height);
    for (int y = 0; y < height; y++) {
        const size_t line = offset + (size_t)(height - 1 - y) * row;
        for (int x = 0; x < width; x++) {
            const size_t at = line + (size_t)x * 3;
            picture.pixels[(size_t)y * width + x] = RGB((uint8_t)bytes[at + 2], (uint8_t)bytes[at + 1], (uint8_t)bytes[at]);
        }
    }
    return picture;
}

bool NearColour(COLORREF a, COLORREF b, int tolerance) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}
