// A 32-bit DIB the plan is drawn into, seen from above at zoom 1 (a plan unit is a pixel, the
// plan's origin the DIB's top-left), on the outline test design; and a recorder of what reached
// the stand-in services.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "outline_fixture.h"

struct StandInCall {
    std::string service;
    const void* subject;
    std::string text;        // a label's text or a dimension's suffix
    float values[4];         // a label's x, y and degrees, a line's or a dimension's two ends
    LOGPEN pen;              // the pen the canvas held when the call came
};

class PlanCanvasTest : public OutlineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The pixel at (x, y) as RGB; white where nothing was drawn.
    COLORREF Pixel(int x, int y) const;
    // Pixels in the rectangle (right and bottom excluded) that are not white.
    int InkIn(int left, int top, int right, int bottom) const;
    // Pixels of exactly `colour` in the rectangle.
    int CountOf(COLORREF colour, int left, int top, int right, int bottom) const;
    void Clear(COLORREF colour = RGB(255, 255, 255));
    // Writes the canvas as a BMP into the folder named by DOMIVO_PLAN_PICTURES, when it is set, so
    // a person can look at what the plan drew.
    void SavePicture(const char* name) const;

    // The calls of one stand-in service, in order.
    std::vector<StandInCall> CallsOf(const char* service) const;

    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;
    HDC dc_ = nullptr;
    std::vector<StandInCall> calls_;

private:
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previousBitmap_ = nullptr;
    uint32_t* bits_ = nullptr;
};

// Registers the plan view's window class ("MainClass", with its own context and the program's
// window procedure) for tests that paint in a real plan view; once per run.
void RegisterPlanViewClass();
