// Labels, texts in their own fonts, texts wrapped in a plan rectangle, the tools' live labels and
// the deck label.
#include "plan/drawing/plan_texts.h"

#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/needs_shell.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/plan_zoom.h"
#include "core/view/view_projection.h"
#include "plan/drawing/drawn_annotations.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/view/gdi_scopes.h"

namespace {

// A label's baseline lies this far below its position, seen along the text (drawing units, not
// zoomed); a live label's this far above its point.
constexpr float kLabelDrop = 6.0f;
constexpr float kLiveLabelRise = 7.0f;
// The live labels in italic Arial: zoomed from 20, never below 10; bold 14 where the feedback
// bitmap is missing and they are filled as paths.
constexpr LONG kLiveLabelHeight = -20;
constexpr LONG kLiveLabelLeastHeight = -10;
constexpr LONG kLiveLabelPathHeight = -14;
constexpr int kBold = 700;
constexpr BYTE kSwissVariablePitch = 0x34;
constexpr COLORREF kLiveLabelColour = RGB(255, 255, 0);
constexpr COLORREF kPathTextColour = RGB(0, 128, 176);

// The same condition by which PlanOutputDC chooses the printer, so positions take the print scales
// exactly when the output goes there.
bool Printing() {
    return g_App.printMode && g_App.printDC;
}

// Fonts take their angle in tenths of a degree: 30 gives 300.5, cut to 300.
LONG Tenths(float degrees) {
    return (LONG)(10.0f * degrees + 0.5f);
}

// The common path of the plan labels and of texts in their own fonts; `exportText` decides whether
// a running DXF export gets the text too. The given font is only a pattern: a copy takes the
// scaled height and the angle.
void DrawLabel(HDC dc, const char* text, float x, float y, float degrees, const LOGFONTA* font, bool exportText) {
    const DesignSettings* settings = CurrentDesignSettings();
    HDC target = PlanOutputDC(dc);
    if (!PlanViewWindow() || !settings || !dc || !target || !text || !font) {
        return;
    }
    float dx, dy;
    // The drop points a quarter turn from the text direction, so it turns with the text; at 0
    // degrees all 6 units fall on y. It is added to the plan point before the projection.
    PolarOffset((float)(degrees * kRadiansPerDegree) - kQuarterTurnF, kLabelDrop, &dx, &dy);
    float anchor[2];
    ProjectPlanPoint(x + dx, 0.0f, y + dy, Printing(), anchor);
    // Unlike a stroke, a text is not cut at the box: it is left out whole when its anchor lies
    // beyond the reach.
    if (!WithinDrawingReach(target, anchor[0], anchor[1])) {
        return;
    }
    LOGFONTA made = *font;
    made.lfHeight = PlanFontHeight(font->lfHeight);
    made.lfEscapement = made.lfOrientation = Tenths(PlanTextDegrees(degrees));
    HFONT handle = CreateFontIndirectA(&made);
    if (!handle) {
        return;
    }
    {
        // Passing true hands the font to this scope, which deletes it after putting the old one
        // back. The text mode, declared later, is undone first.
        SelectedGdiObject selected(target, handle, true);
        TextModeScope mode(target, PlanDeviceColour(settings->DimensionColor), TA_BASELINE | TA_CENTER);
        TextOutA(target, RoundToDevice(anchor[0]), RoundToDevice(anchor[1]), text, (int)strlen(text));
    }
    // The export gets the angle as the caller gave it and the anchor with its scale taken out
    // again and y negated. It uses the font record `made`, not the handle, which is already gone
    // here.
    if (exportText && !Printing() && g_App.dxfExportActive) {
        WriteExportText(text, UnscaleFloatByPrintScale(anchor[0]), -UnscaleFloatByPrintScale(anchor[1]), degrees,
                        &made);
    }
}

} // namespace

// Font heights here are negative, so taking away 0.5 before truncation rounds to the nearest: -20
// at a scale of 1.03 is -20.6, then -21.1, giving -21. A result of 0 would make the system choose
// its default height, so it becomes -1 and tiny text stays tiny.
LONG PlanFontHeight(LONG height) {
    const float scaled = g_App.printMode ? (float)height * g_App.printScaleX : ScaleFloatByPrintScale((float)height);
    const LONG whole = (LONG)(scaled - 0.5f);
    return whole == 0 ? -1 : whole;
}

float PlanTextDegrees(float degrees) {
    if (!g_App.printMode) {
        return degrees;
    }
    // The angle is compared as a whole degree, so while printing 90 becomes 90.1 and 89.6, which
    // also counts as 90, becomes 89.7. Other angles pass unchanged.
    switch ((int)(degrees + 0.5f)) {
    case 0: case 90: case 180: case 270: case 360: case 450:
        return degrees + 0.1f;
    default:
        return degrees;
    }
}

// `x` and `y` are already projected logical coordinates, and the font is used as given, with no
// scaling here.
void DrawInvertedText(HDC dc, const char* text, float x, float y, const LOGFONTA* font, COLORREF colour) {
    if (!dc || !text || !font || !WithinDrawingReach(dc, x, y)) {
        return;
    }
    HFONT handle = CreateFontIndirectA(font);
    if (!handle) {
        return;
    }
    const int length = (int)strlen(text);
    if (HDC square = FeedbackTextDC()) {
        // The square stays black but for the text, so the exclusive-or changes the screen only
        // under the text, and a second combination gives it back.
        constexpr int kMiddle = kFeedbackTextSize / 2;
        // False leaves the font with this function: the scope only selects and restores it, and
        // the one DeleteObject at the end serves both branches, after the font is out of either
        // context.
        SelectedGdiObject selected(square, handle, false);
        // The square is shared between calls, so the previous text must be wiped or it would be
        // combined into the screen as well.
        PatBlt(square, 0, 0, kFeedbackTextSize, kFeedbackTextSize, BLACKNESS);
        {
            TextModeScope mode(square, colour, TA_BASELINE | TA_CENTER);
            TextOutA(square, kMiddle, kMiddle, text, length);
        }
        // The text was centred on the middle of the square, so the square is shifted by kMiddle to
        // bring that point onto (x, y). Only the square is copied, so text reaching past its edges
        // is cut.
        BitBlt(dc, RoundToDevice(x) - kMiddle, RoundToDevice(y) - kMiddle, kFeedbackTextSize, kFeedbackTextSize, square,
               0, 0, SRCINVERT);
    } else {
        SelectedGdiObject selected(dc, handle, false);
        HBRUSH brush = CreateSolidBrush(kPathTextColour);
        SelectedGdiObject fill(dc, brush, true);
        TextModeScope mode(dc, kPathTextColour, TA_BASELINE | TA_CENTER);
        // Between BeginPath and EndPath the text is recorded as outlines instead of being drawn;
        // FillPath then paints them with the brush selected above.
        BeginPath(dc);
        TextOutA(dc, RoundToDevice(x), RoundToDevice(y), text, length);
        EndPath(dc);
        FillPath(dc);
    }
    DeleteObject(handle);
}

void DrawPlanLabelText(HDC dc, const char* text, float x, float y, float degrees) {
    const DesignSettings* settings = CurrentDesignSettings();
    const PlanLabelNote note = {text, x, y, degrees};
    // Noted before any check, so the label is reported even when nothing gets drawn.
    NoteAnnotation("DrawPlanLabelText", &note);
    if (settings) {
        DrawLabel(dc, text, x, y, degrees, &settings->TextFont, true);
    }
}

// Neither noted as an annotation nor written to a DXF export.
void DrawPlanTextWithFont(HDC dc, const char* text, float x, float y, float degrees, const LOGFONTA* font) {
    DrawLabel(dc, text, x, y, degrees, font, false);
}

// `box` holds top, left, bottom, right, so the x values come from elements 1 and 3 and the y
// values from 0 and 2.
void DrawPlanTextInRect(HDC dc, const char* text, const float* box, const LOGFONTA* font, int32_t alignment) {
    const DesignSettings* settings = CurrentDesignSettings();
    HDC target = PlanOutputDC(dc);
    if (!PlanViewWindow() || !settings || !dc || !target || !text || !box || !font) {
        return;
    }
    // The corners go through the plan projection without its perspective, made whole, then to the
    // printer's scale.
    float topLeft[3] = {box[1], 0.0f, box[0]};
    float bottomRight[3] = {box[3], 0.0f, box[2]};
    // Works in place: afterwards elements 0 and 1 of each corner hold the projected x and y.
    ProjectSegment(topLeft, bottomRight, false);
    // The corners are made whole before these factors apply, so the paper rectangle is the
    // screen's multiplied: 10.4 at a scale of 4 gives 40, not 41.
    const float sx = Printing() ? g_App.printScaleX : 1.0f;
    const float sy = Printing() ? g_App.printScaleY : 1.0f;
    RECT rect = {(LONG)((float)RoundToDevice(topLeft[0]) * sx), (LONG)((float)RoundToDevice(topLeft[1]) * sy),
                 (LONG)((float)RoundToDevice(bottomRight[0]) * sx), (LONG)((float)RoundToDevice(bottomRight[1]) * sy)};
    LOGFONTA made = *font;
    made.lfHeight = PlanFontHeight(font->lfHeight);
    // The rectangle is upright, so an angle carried by the given font is dropped.
    made.lfEscapement = made.lfOrientation = 0;
    HFONT handle = CreateFontIndirectA(&made);
    if (!handle) {
        return;
    }
    SelectedGdiObject selected(target, handle, true);
    TextModeScope mode(target, PlanDeviceColour(settings->DimensionColor), TA_LEFT | TA_TOP);
    // A typed ampersand is shown as it is, never taken for a mnemonic.
    UINT format = DT_WORDBREAK | DT_NOCLIP | DT_EDITCONTROL | DT_NOPREFIX;
    // An alignment that is neither centred nor right-aligned falls back to left.
    format |= alignment == kTextCentred ? DT_CENTER : alignment == kTextRightAligned ? DT_RIGHT : DT_LEFT;
    DrawTextA(target, text, (int)strlen(text), &rect, format);
}

void DrawElevationLabel(HDC dc, const char* text, float x, float y, float degrees) {
    const PlanLabelNote note = {text, x, y, degrees};
    NoteAnnotation("DrawElevationLabel", &note);
    if (!PlanViewWindow() || !CurrentDesignSettings() || !dc || !text) {
        return;
    }
    float at[2];
    // No print scale: a live label goes to the `dc` it was given, even while printing.
    ProjectPlanPoint(x, 0.0f, y, false, at);
    LOGFONTA font = {};
    strcpy(font.lfFaceName, "Arial");
    font.lfItalic = 1;
    font.lfPitchAndFamily = kSwissVariablePitch;
    if (FeedbackTextDC()) {
        font.lfHeight = (LONG)(ScaleFloatByPrintScale((float)kLiveLabelHeight) - 0.5f);
        // Heights are negative, so a greater value means smaller text. At a zoom of 0.3 the height
        // comes to -6 and is held at -10; at a zoom of 2 it is -40.
        if (font.lfHeight > kLiveLabelLeastHeight) {
            font.lfHeight = kLiveLabelLeastHeight;
        }
    } else {
        font.lfHeight = kLiveLabelPathHeight;
        font.lfWeight = kBold;
    }
    // Text that would read upside down is turned by half a circle: 135 becomes 315, and 270
    // becomes 450. Exactly 90 stays as it is.
    if (degrees > 90.0f && degrees <= 270.0f) {
        degrees += 180.0f;
    }
    font.lfEscapement = font.lfOrientation = Tenths(degrees);
    // The rise is taken off after the projection, so it stays 7 logical units at any zoom and
    // points straight up whatever the text's angle.
    DrawInvertedText(dc, text, at[0], at[1] - kLiveLabelRise, &font, kLiveLabelColour);
}

void DrawDeckLabel(HDC dc, PlanObject* deck) {
    if (!deck) {
        return;
    }
    // The label sits at the middle of the deck's extent, not of its outline points: bounds of 100
    // and 300 put it at 200. For an irregular deck that point may lie outside the outline.
    const float x = (deck->Extent3D[1] + deck->Extent3D[4]) / 2.0f;
    const float y = (deck->Extent3D[2] + deck->Extent3D[5]) / 2.0f;
    DrawPlanLabelText(dc, GetLocalizedString("DECK"), x, y, 0.0f);
}
