// The readout pane: its fields, their texts and their painting.
#include "workshop/frame/readouts.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/app/app_state.h"
#include "core/win32/draw_utils.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/frame/pane_pictures.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/settings/lengths.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

// Shows measurements of the selection or of a running drag in a row of text fields. The update
// functions turn numbers into text, and ShowField stores that text in g_Readouts and paints its
// field at once. WM_PAINT later redraws from the stored text without measuring again.
// UpdateReadoutsFromSelection measures the selected layers and feeds the same functions. The
// window and font are set on WM_CREATE; without a window, updates still store their text but draw
// nothing.
Readouts g_Readouts = {};

namespace {

constexpr COLORREF kReadoutGrey = RGB(203, 203, 203);
constexpr int kHalfOfFields = 220;
// A lower bound at or above this, or an upper bound at or below its negative, marks a box that no
// layer has filled.
constexpr float kNothingMeasured = 30000.0f;
constexpr char kDegreeSign = '\xB0';

// Each field's left edge from the origin; every field is 69 pixels wide and 11 high.
constexpr int kFieldLeft[kReadoutFields] = {25, 120, 215, 311, 430};
constexpr int kFieldWidth = 69;
constexpr int kFieldTop = 3;
constexpr int kFieldBottom = 14;
constexpr int kTextBaseline = 13;

// The field's grey and its text; `grey` is the caller's brush, made once for all the fields it
// paints.
void PaintField(HDC dc, int origin, int field, HBRUSH grey) {
    // FillRect leaves out the right and bottom edges, so rows 3 to 13 are filled. With an origin
    // of 280, field 1 covers x from 400 to 468.
    RECT r = {origin + kFieldLeft[field], kFieldTop, origin + kFieldLeft[field] + kFieldWidth, kFieldBottom};
    FillRect(dc, &r, grey ? grey : static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    const char* text = g_Readouts.text[field];
    if (*text) {
        const UINT kept = SetTextAlign(dc, TA_LEFT | TA_BASELINE);
        TextOutA(dc, origin + kFieldLeft[field] + 1, kTextBaseline, text, static_cast<int>(strlen(text)));
        SetTextAlign(dc, kept);
    }
}

// The field's text is kept for the next paint and drawn at once.
void ShowField(int field, const char* text) {
    // The copy is cut to 47 characters plus the null, so the callers' larger buffers cannot
    // overrun the field. It comes before the window check, so a text set while there is no pane
    // appears at the first paint.
    lstrcpynA(g_Readouts.text[field], text, sizeof g_Readouts.text[field]);
    HWND window = g_Readouts.window;
    if (!window) {
        return;
    }
    HDC dc = GetDC(window);
    HBRUSH grey = CreateSolidBrush(kReadoutGrey);
    PaintField(dc, ReadoutOrigin(window), field, grey);
    if (grey) {
        DeleteObject(grey);
    }
    ReleaseDC(window, dc);
}

void ShowLengthField(int field, float value) {
    const DesignSettings* s = CurrentSettings();
    char text[280] = "";
    if (value != 0.0f && s) {
        UnitSuffixScope suffixes;
        FormatLength(value, text, sizeof text, s, true);
    }
    ShowField(field, text);
}

// UpdateSizeReadouts dereferences CurrentSettings() on the strength of this test, so the settings
// must stay part of it.
bool HaveDesign() {
    return CurrentDocument && CurrentSettings();
}

} // namespace

void ResetReadouts() {
    g_Readouts = Readouts{};
}

int ReadoutOrigin(HWND window) {
    HWND strip = window ? GetParent(window) : nullptr;
    RECT r = {0, 0, 0, 0};
    if (strip) {
        GetClientRect(strip, &r);
    }
    // A strip 1000 pixels wide gives 500 - 220 = 280; one of 400 gives -20, which is raised to 0.
    const int origin = r.right / 2 - kHalfOfFields;
    return origin < 0 ? 0 : origin;
}

void UpdateSizeReadouts(float width, float height, float depth) {
    if (!HaveDesign()) {
        return;
    }
    // Drawn from its centre, a shape is twice as large as the distance dragged.
    const float factor = g_Readouts.toolDragRunning && CurrentSettings()->drawFromCenter ? 2.0f : 1.0f;
    // While drawing from the centre, a drag of -10 is shown as 20.
    const float values[3] = {std::fabs(width) * factor, std::fabs(height) * factor, std::fabs(depth) * factor};
    for (int i = 0; i < 3; i++) {
        // The width, height and depth fields must stay consecutive in the enum, because the field
        // is found by adding i.
        ShowLengthField(kReadoutWidth + i, values[i]);
    }
}

// Shows the width without the doubling for drawing from the centre, so the caller passes the full
// size. The height and depth forms below do the same.
void UpdateWidthReadout(float width) {
    if (HaveDesign()) {
        ShowLengthField(kReadoutWidth, std::fabs(width));
    }
}

void UpdateHeightReadout(float height) {
    if (HaveDesign()) {
        ShowLengthField(kReadoutHeight, std::fabs(height));
    }
}

void UpdateDepthReadout(float depth) {
    if (HaveDesign()) {
        ShowLengthField(kReadoutDepth, std::fabs(depth));
    }
}

void UpdateElevationReadout(float y) {
    const DesignSettings* s = CurrentSettings();
    // The marker is compared exactly, so callers must pass the constant itself and not a computed
    // number near it.
    if (y == kNoReadoutValue || !s) {
        ShowField(kReadoutElevation, "");
        return;
    }
    char text[280] = "";
    UnitSuffixScope suffixes;
    // 0 - y rather than -y: a point on the floor reads "0", never "-0".
    FormatLength(DisplayUnitsToPlan(0.0f - y, s, false), text, sizeof text, s, true);
    ShowField(kReadoutElevation, text);
}

void UpdateAngleReadout(float angle) {
    char text[48] = "";
    if (angle != kNoReadoutValue) {
        snprintf(text, sizeof text, "%0.1f%c", angle, kDegreeSign);
    }
    ShowField(kReadoutAngle, text);
}

// Without a document or settings the fields keep what they last showed. The box holds the lower
// bounds in 0 to 2 and the upper ones in 3 to 5, with the vertical axis first; that is why the
// width comes from 4 and 1 and the height from 3 and 0.
void UpdateReadoutsFromSelection() {
    const Document* doc = CurrentDocument;
    const DesignSettings* s = CurrentSettings();
    if (!doc || !s) {
        return;
    }
    float box[6];
    ResetExtentBox(box);
    GetLayersBounds(doc->FirstLayer, true, box, false);
    const bool empty = box[0] >= kNothingMeasured || box[1] >= kNothingMeasured || box[2] >= kNothingMeasured ||
                       box[3] <= -kNothingMeasured || box[4] <= -kNothingMeasured || box[5] <= -kNothingMeasured;
    if (empty) {
        g_Readouts.sizes[0] = g_Readouts.sizes[1] = g_Readouts.sizes[2] = 0.0f;
        UpdateSizeReadouts(0.0f, 0.0f, 0.0f);
        UpdateElevationReadout(kNoReadoutValue);
        UpdateAngleReadout(kNoReadoutValue);
    } else {
        g_Readouts.sizes[0] = DisplayUnitsToPlan(box[4] - box[1], s, false);
        g_Readouts.sizes[1] = DisplayUnitsToPlan(box[3] - box[0], s, false);
        g_Readouts.sizes[2] = DisplayUnitsToPlan(box[5] - box[2], s, false);
        UpdateSizeReadouts(g_Readouts.sizes[0], g_Readouts.sizes[1], g_Readouts.sizes[2]);
        // With y growing downwards, the largest y is the lowest point of the selection.
        UpdateElevationReadout(box[3]);
        UpdateAngleReadout(kNoReadoutValue);
    }
    // The extent in the drawing plane has its own box of four bounds, the lower pair first, and
    // its own test for emptiness, which gives 0 instead of a meaningless difference.
    float plane[4];
    ResetViewBox(plane);
    GetLayersPlaneBounds(doc->FirstLayer, true, plane);
    const bool planeEmpty = plane[0] >= kNothingMeasured || plane[1] >= kNothingMeasured ||
                            plane[2] <= -kNothingMeasured || plane[3] <= -kNothingMeasured;
    g_Readouts.planeWidth = planeEmpty ? 0.0f : DisplayUnitsToPlan(plane[2] - plane[0], s, true);
    g_Readouts.planeHeight = planeEmpty ? 0.0f : DisplayUnitsToPlan(plane[3] - plane[1], s, true);
}

LRESULT CALLBACK ReadoutPaneClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        g_Readouts.window = window;
        HDC dc = GetDC(window);
        // The font, transparent background and text colour are set once here and not again when
        // painting, so the drawing relies on the window's DC keeping its state between uses, as a
        // class with CS_OWNDC does.
        g_Readouts.font = CreateFontA(-12, 0, 0, 0, FW_DONTCARE, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 52, "Arial");
        if (g_Readouts.font) {
            g_Readouts.keptFont = static_cast<HFONT>(SelectObject(dc, g_Readouts.font));
        }
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 0));
        ReleaseDC(window, dc);
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT r;
        GetClientRect(window, &r);
        HBRUSH grey = CreateSolidBrush(kReadoutGrey);
        // The order matters: the grey goes under the picture, and the fields are painted over the
        // picture.
        FillRect(dc, &r, grey);
        const int origin = ReadoutOrigin(window);
        DrawPanePicture(dc, "READOUTPANE", origin, 0);
        for (int field = 0; field < kReadoutFields; field++) {
            PaintField(dc, origin, field, grey);
        }
        if (grey) {
            DeleteObject(grey);
        }
        EndPaint(window, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_KEYDOWN:
        HandleDesignKey(static_cast<int>(wParam));
        return 0;
    case WM_DESTROY:
        // Only the frame ends the program: a readout pane made again must not end the run.
        if (g_Readouts.window == window) {
            // The window test above keeps the destruction of an older pane from clearing the state
            // of its successor.
            HDC dc = GetDC(window);
            // The first font goes back into the DC before the readout font is deleted, since a
            // font must not be deleted while it is selected.
            if (g_Readouts.keptFont) {
                SelectObject(dc, g_Readouts.keptFont);
            }
            ReleaseDC(window, dc);
            if (g_Readouts.font) {
                DeleteObject(g_Readouts.font);
            }
            g_Readouts.window = nullptr;
            g_Readouts.font = g_Readouts.keptFont = nullptr;
        }
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace workshop
