// Dimension lines and their length texts, their end marks, the style-bit arrowheads of the per-kind
// drawers and the stairway's direction arrowhead, the dimension objects of the dimension tools and
// the wall tool's rubber band; on screen, on paper and in the DXF export.
#include "plan/dimensions/dimension_lines.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <unordered_map>

#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/needs_shell.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "core/view/plan_zoom.h"
#include "core/view/view_projection.h"
#include "core/win32/draw_utils.h"
#include "plan/drawing/drawn_annotations.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/drawing/plan_texts.h"
#include "plan/view/gdi_scopes.h"

namespace {

// Below this distance between the direction points (drawing units, zoomed) a dimension has no
// room for its lines and shows its text alone.
constexpr float kLeastRoom = 71.5f;
// The length text and its suffix must fit in this many characters, or the suffix is left out.
constexpr size_t kTextRoom = 250;
// A dimension object's side lines start this far (zoomed) off the measured point.
constexpr float kObjectLineGap = 10.0f;

constexpr COLORREF kWallPreviewFill = RGB(142, 221, 142);
constexpr COLORREF kTemporaryPen = RGB(180, 215, 224);
constexpr COLORREF kTemporaryText = RGB(198, 102, 74);
constexpr COLORREF kLiveText = RGB(0, 255, 255);
constexpr BYTE kSwissVariablePitch = 0x34;
constexpr int kBold = 700;

struct Spot {
    float x, y;
};

Spot Along(Spot from, float angle, float length) {
    float dx, dy;
    PolarOffset(angle, length, &dx, &dy);
    return {from.x + dx, from.y + dy};
}

bool Printing() {
    return g_App.printMode && g_App.printDC;
}

// Projects the pair of plan points with height 0, as the plan's segments are projected.
void ProjectPair(const float* a, const float* b, Spot* pa, Spot* pb) {
    float p[3] = {a[0], 0.0f, a[1]};
    float q[3] = {b[0], 0.0f, b[1]};
    ProjectSegment(p, q, g_App.perspectiveFlag != 0);
    *pa = {p[0], p[1]};
    *pb = {q[0], q[1]};
}

constexpr float kArrowAngle = 0.2617993877991494f;      // 15 degrees
constexpr float kTickAngle = 0.7853981633974483f;       // 45 degrees
constexpr float kBackTickAngle = 2.356194490192345f;    // 135 degrees
constexpr float kStairArrowAngle = 0.43633232f;         // 25 degrees
constexpr float kArrowLength = 12.0f;
constexpr float kTickLength = 9.0f;
constexpr float kDotRadius = 2.0f;
constexpr float kCircleRadius = 6.0f;
constexpr float kTailLength = 36.0f;
constexpr float kStairArrowLength = 50.0f;
constexpr int16_t kKindDimensionSegment = 103;

// The entity records of exported arrowheads: filled ones as closed filled polygons, open and line
// ones as plain polylines.
constexpr int32_t kFilledArrowEntity = 600;
constexpr int32_t kOutlineArrowEntity = 200;
constexpr int32_t kArrowExportStyle = 6;

// A projected point as drawn: times the print scales on paper, made whole.
POINT Whole(Spot p) {
    if (Printing()) {
        p.x *= g_App.printScaleX, p.y *= g_App.printScaleY;
    }
    return {RoundToDevice(p.x), RoundToDevice(p.y)};
}

void Stroke(HDC dc, Spot a, Spot b) {
    StrokeLogicalLine(dc, a.x, a.y, b.x, b.y);
}

// A polygon of projected points filled with `brush` and outlined in the context's pen.
void FillTriangle(HDC target, const Spot* corners, HBRUSH brush, bool ownBrush) {
    SelectedGdiObject fill(target, brush, ownBrush);
    POINT points[3];
    for (int i = 0; i < 3; ++i) {
        points[i] = Whole(corners[i]);
    }
    Polygon(target, points, 3);
}

// An ellipse in the box from p - r to p + r + 1 (zoomed r on screen; the raw box times the print
// scales on paper).
void FillRound(HDC target, Spot p, float zoomedRadius, float rawRadius, HBRUSH brush, bool ownBrush) {
    SelectedGdiObject fill(target, brush, ownBrush);
    if (Printing()) {
        const float sx = g_App.printScaleX, sy = g_App.printScaleY;
        Ellipse(target, RoundToDevice((p.x - rawRadius) * sx), RoundToDevice((p.y - rawRadius) * sy),
                RoundToDevice((p.x + rawRadius + 1.0f) * sx), RoundToDevice((p.y + rawRadius + 1.0f) * sy));
    } else {
        Ellipse(target, RoundToDevice(p.x - zoomedRadius), RoundToDevice(p.y - zoomedRadius),
                RoundToDevice(p.x + zoomedRadius + 1.0f), RoundToDevice(p.y + zoomedRadius + 1.0f));
    }
}

void WriteArrowPolyline(std::initializer_list<Spot> points, int32_t entity, int32_t closed, int32_t filled) {
    const Spot* previous = nullptr;
    for (const Spot& p : points) {
        if (previous) {
            AddExportPolylinePoint(previous->x, previous->y, p.x, p.y);
        }
        previous = &p;
    }
    ExportPolylineRecord record = {};
    record.entityCode = entity;
    record.closed = closed;
    record.lineStyle = kArrowExportStyle;
    record.fillOption = filled;
    WriteExportPolyline(&record);
}

// The exported form of a point of an end mark: in plan units, the zoom taken off.
Spot Unzoomed(Spot p) {
    return {UnscaleFloatByPrintScale(p.x), UnscaleFloatByPrintScale(p.y)};
}

// The exported form of a point of a style-bit arrowhead: the whole device point.
Spot DevicePoint(Spot p) {
    return {(float)RoundToDevice(p.x), (float)RoundToDevice(p.y)};
}

// The length text of a plan distance in the design's units, with the suffix where both fit.
void LengthText(float displayLength, const char* suffix, char* text, size_t size) {
    char length[128] = "";
    FormatLength(DisplayUnitsToPlan(displayLength, CurrentDesignSettings(), false), length);
    if (suffix && strlen(length) + strlen(suffix) < kTextRoom) {
        snprintf(text, size, "%s%s", length, suffix);
    } else {
        snprintf(text, size, "%s", length);
    }
}

// How a length text lies between D3 and D4: the direction in radians, the turn of the text in
// degrees and whether it is flipped to read upright.
struct TextTurn {
    float theta;
    float degrees;
    bool flipped;
};

TextTurn TurnBetween(Spot d3, Spot d4, bool printRules) {
    float length;
    TextTurn turn = {};
    turn.theta = VectorAngleAndLength(UnscaleFloatByPrintScale(d3.x), UnscaleFloatByPrintScale(d3.y),
                                      UnscaleFloatByPrintScale(d4.x), UnscaleFloatByPrintScale(d4.y), &length);
    turn.degrees = (float)(turn.theta * kDegreesPerRadian);
    if (turn.degrees > 90.0f && turn.degrees <= 270.0f) {
        turn.degrees += 180.0f;
        turn.flipped = true;
    }
    if (printRules) {
        turn.degrees = PlanTextDegrees(turn.degrees);
    }
    return turn;
}

LONG Tenths(float degrees) {
    return (LONG)(10.0f * degrees + 0.5f);
}

// The open run of length texts: its context and the font it had before the run's first text.
struct FontRun {
    HDC dc;
    HGDIOBJ original;
};
FontRun g_fontRun = {};

// A label font about to be deleted must not stay selected in the run's context.
void ReleaseFromRun(HFONT font) {
    if (g_fontRun.dc && g_fontRun.original && GetCurrentObject(g_fontRun.dc, OBJ_FONT) == font) {
        SelectObject(g_fontRun.dc, g_fontRun.original);
    }
}

// A plan full of labels asks for the same few fonts hundreds of times, and making a font costs more
// than drawing its text: the fonts made last are kept and handed out again for an equal request.
// A font leaves the cache only when a newer one needs its place, by then no longer selected (a run
// of labels gives its context's own font back first).
HFONT SharedFont(const LOGFONTA& font) {
    struct Kept {
        LOGFONTA font;
        HFONT handle;
    };
    static Kept kept[8] = {};
    static int next = 0;
    for (const Kept& k : kept) {
        if (k.handle && memcmp(&k.font, &font, sizeof font) == 0) {
            return k.handle;
        }
    }
    HFONT handle = CreateFontIndirectA(&font);
    if (!handle) {
        return nullptr;
    }
    Kept& slot = kept[next];
    next = (next + 1) % 8;
    if (slot.handle) {
        ReleaseFromRun(slot.handle);
        DeleteObject(slot.handle);
    }
    slot = {font, handle};
    return handle;
}

// The labels' boxes are filled in the background colour: its brush is kept while the colour stays.
HBRUSH SharedBrush(COLORREF colour) {
    static HBRUSH brush = nullptr;
    static COLORREF made = 0;
    if (!brush || made != colour) {
        if (brush) {
            DeleteObject(brush);
        }
        brush = CreateSolidBrush(colour);
        made = colour;
    }
    return brush;
}

// The half sizes of the box of a text in `font` measured on `dc`: half of its width plus 2 plus
// 4, half of its height, both whole halves. False when the font cannot be made.
bool MeasureBox(HDC dc, const LOGFONTA& font, const char* text, int* halfWidth, int* halfHeight) {
    HFONT handle = SharedFont(font);
    if (!handle) {
        return false;
    }
    SelectedGdiObject selected(dc, handle, false);
    TextMetricsRecord metrics = {};
    GetTextMetricsInto(dc, &metrics);
    *halfWidth = (MeasureTextWidthPlus2(dc, text) + 4) / 2;
    *halfHeight = (metrics.ascent + metrics.descent) / 2;
    return true;
}

// The boxes of length labels as MeasureBox gave them, by font and text. A plan repeats the same few
// lengths in the same few turned fonts, and selecting a font in and out to measure costs more than
// drawing the label. Labels are always measured on a screen context (on paper too), so the context
// takes no part in the key.
struct LabelBox {
    int halfWidth, halfHeight;
};
std::unordered_map<std::string, LabelBox> g_labelBoxes;
// Lengths are few in any one design; the kept boxes start over rather than grow without end.
constexpr size_t kMostLabelBoxes = 512;

std::string LabelBoxKey(const LOGFONTA& font, const char* text) {
    std::string key(reinterpret_cast<const char*>(&font), sizeof font);
    key += text;
    return key;
}

// The extension lines, dimension line, end marks and text of both drawers: `chained` takes the
// style of DrawDimensionLine.
// The live form's lines are drawn in NOT-XOR so that drawing the dimension again takes them away.
void DrawDimension(HDC dc, const float* p1, const float* p2, const float* p3, const float* p4, uint8_t side,
                   bool feedback, bool textOnly, bool chained, float offset, float gap, uint8_t oneSided,
                   uint8_t skipFirst, uint8_t smallText, const char* suffix, COLORREF livePen) {
    const DesignSettings* settings = CurrentDesignSettings();
    HPEN pen = feedback ? CreatePen(PS_SOLID, 0, livePen) : nullptr;
    SelectedGdiObject penScope(dc, pen, true);
    RasterModeScope rop(feedback ? dc : nullptr, R2_NOTXORPEN);
    const float perp = side ? kQuarterTurnF : -kQuarterTurnF;
    Spot s1, s2, s3, s4;
    ProjectPair(p1, p2, &s1, &s2);
    ProjectPair(p3, p4, &s3, &s4);
    float room;
    const float theta = VectorAngleAndLength(s1.x, s1.y, s2.x, s2.y, &room);
    if (ScaleFloatByPrintScale(kLeastRoom) > room) {
        textOnly = true;
    }
    HDC lines = feedback ? dc : PlanOutputDC(dc);
    if (!textOnly) {
        const float from = chained ? ScaleFloatByPrintScale((feedback ? offset : gap) + 10.0f)
                                   : ScaleFloatByPrintScale((feedback ? offset : gap) + 3.0f);
        const float to = ScaleFloatByPrintScale(chained ? offset + 10.0f : offset + 22.0f);
        const float fromAngle = chained ? theta - perp : theta + perp;
        auto extension = [&](Spot p) {
            const Spot a = Along(p, fromAngle, from), b = Along(p, theta + perp, to);
            StrokeLogicalLine(lines, a.x, a.y, b.x, b.y);
        };
        if (!(chained && skipFirst)) {
            extension(s3);
        }
        if (!oneSided) {
            extension(s4);
        }
    }
    const float d = chained ? ScaleFloatByPrintScale(offset)
                            : ScaleFloatByPrintScale(offset + (textOnly ? 10.0f : 15.0f));
    const Spot d3 = Along(s3, theta + perp, d), d4 = Along(s4, theta + perp, d);
    const float dd3[2] = {d3.x, d3.y}, dd4[2] = {d4.x, d4.y};
    if (!feedback && !textOnly) {
        StrokeLogicalLine(lines, d3.x, d3.y, d4.x, d4.y);
        if (!(chained && skipFirst)) {
            DrawDimensionEnds(dc, dd3, dd4, settings->DimensionStyle, 0);
        }
        if (!oneSided) {
            DrawDimensionEnds(dc, dd4, dd3, settings->DimensionStyle, 0);
        }
    }
    if (feedback) {
        DrawFeedbackDimensionText(dc, dd3, dd4, textOnly ? 1 : 0, smallText);
    } else {
        DrawDimensionText(dc, dd3, dd4, p3, p4, suffix);
    }
}

} // namespace

void DrawDimensionEnds(HDC dc, const float* p, const float* q, int16_t style, uint8_t raw) {
    const DesignSettings* settings = CurrentDesignSettings();
    HDC target = PlanOutputDC(dc);
    if (!dc || !target || !p || !q || !settings || !WithinDrawingReach(dc, p[0], p[1])) {
        return;
    }
    const Spot at = {p[0], p[1]};
    float length;
    const float theta = VectorAngleAndLength(p[0], p[1], q[0], q[1], &length);
    auto size = [raw](float value) { return raw ? value : ScaleFloatByPrintScale(value); };
    switch (style) {
    case kEndFilledArrow:
    case kEndOpenArrow: {
        const bool filled = style == kEndFilledArrow;
        const Spot corners[3] = {at, Along(at, theta + kArrowAngle, size(kArrowLength)),
                                 Along(at, theta - kArrowAngle, size(kArrowLength))};
        if (Printing()) {
            FillTriangle(target, corners, (HBRUSH)GetStockObject(filled ? BLACK_BRUSH : WHITE_BRUSH), false);
            return;
        }
        const RGB16& colour = filled ? settings->DimensionColor : settings->BackgroundColor;
        FillTriangle(target, corners, CreateSolidBrush(PlanDeviceColour(colour)), true);
        if (g_App.dxfExportActive) {
            WriteArrowPolyline({Unzoomed(corners[0]), Unzoomed(corners[1]), Unzoomed(corners[2])},
                               filled ? kFilledArrowEntity : kOutlineArrowEntity, 1, filled ? 1 : 0);
        }
        return;
    }
    case kEndLineArrow:
        for (float turn : {kArrowAngle, -kArrowAngle}) {
            Stroke(target, at, Along(at, theta + turn, size(kArrowLength)));
        }
        return;
    case kEndSlash:
        Stroke(target, Along(at, theta + kTickAngle, size(kTickLength)),
               Along(at, theta - kBackTickAngle, size(kTickLength)));
        return;
    case kEndBackslash:
        Stroke(target, Along(at, theta + kBackTickAngle, size(kTickLength)),
               Along(at, theta - kTickAngle, size(kTickLength)));
        return;
    case kEndDot:
        if (Printing()) {
            FillRound(target, at, 0.0f, kDotRadius, (HBRUSH)GetStockObject(BLACK_BRUSH), false);
        } else {
            FillRound(target, at, size(kDotRadius), kDotRadius, CreateSolidBrush(PlanDeviceColour(settings->DimensionColor)),
                      true);
        }
        return;
    case kEndCircle:
        FillRound(target, at, size(kCircleRadius), kCircleRadius, (HBRUSH)GetStockObject(HOLLOW_BRUSH), false);
        return;
    default:
        return;
    }
}

void DrawDimensionArrows(HDC dc, const PlanObject* obj, const float* p, const float* q, int32_t bits) {
    const DesignSettings* settings = CurrentDesignSettings();
    HDC target = PlanOutputDC(dc);
    if (!dc || !target || !p || !q || !settings || !bits || !WithinDrawingReach(dc, p[0], p[1])) {
        return;
    }
    const Spot at = {p[0], p[1]};
    float length;
    float theta = VectorAngleAndLength(p[0], p[1], q[0], q[1], &length);
    if (bits & kArrowTail) {
        // The arrowhead turns round and a tail leads away behind it.
        theta = VectorAngleAndLength(q[0], q[1], p[0], p[1], &length);
        if (!obj || obj->Kind != kKindDimensionSegment) {
            Stroke(target, at, Along(at, theta, ScaleFloatByPrintScale(kTailLength)));
        }
    }
    const bool exporting = g_App.dxfExportActive && !Printing();
    if (bits & (kArrowFilled | kArrowOpen | kArrowLines)) {
        const float arrow = ScaleFloatByPrintScale(kArrowLength);
        const Spot corners[3] = {at, Along(at, theta + kArrowAngle, arrow), Along(at, theta - kArrowAngle, arrow)};
        if (bits & kArrowFilled) {
            FillTriangle(target, corners, CreateSolidBrush(PlanDeviceColour(settings->DimensionColor)), true);
            if (exporting) {
                WriteArrowPolyline({DevicePoint(corners[0]), DevicePoint(corners[1]), DevicePoint(corners[2])},
                                   kFilledArrowEntity, 1, 0);
            }
        } else if (bits & kArrowOpen) {
            FillTriangle(target, corners, (HBRUSH)GetStockObject(Printing() ? HOLLOW_BRUSH : WHITE_BRUSH), false);
            if (exporting) {
                WriteArrowPolyline({DevicePoint(corners[0]), DevicePoint(corners[1]), DevicePoint(corners[2]),
                                    DevicePoint(corners[0])},
                                   kOutlineArrowEntity, 0, 0);
            }
        } else {
            Stroke(target, at, corners[1]);
            Stroke(target, at, corners[2]);
            if (exporting) {
                WriteArrowPolyline({DevicePoint(corners[1]), DevicePoint(corners[0]), DevicePoint(corners[2])},
                                   kOutlineArrowEntity, 0, 0);
            }
        }
    } else if (bits & (kArrowSlash | kArrowBackslash)) {
        const float tick = ScaleFloatByPrintScale(kTickLength);
        const float first = (bits & kArrowSlash) ? kTickAngle : kBackTickAngle;
        const float second = (bits & kArrowSlash) ? -kBackTickAngle : -kTickAngle;
        Stroke(target, Along(at, theta + first, tick), Along(at, theta + second, tick));
    } else if (bits & kArrowDot) {
        FillRound(target, at, ScaleFloatByPrintScale(kDotRadius), kDotRadius,
                  CreateSolidBrush(PlanDeviceColour(settings->DimensionColor)), true);
    } else if (bits & kArrowCircle) {
        FillRound(target, at, ScaleFloatByPrintScale(kCircleRadius), kCircleRadius,
                  (HBRUSH)GetStockObject(HOLLOW_BRUSH), false);
    }
}

void DrawArrowHead(HDC dc, PlanObject* obj, float x1, float y1, float x2, float y2) {
    (void)obj;
    HDC target = PlanOutputDC(dc);
    if (!dc || !target) {
        return;
    }
    const Spot tip = {x1, y1};
    float length;
    const float theta = VectorAngleAndLength(x1, y1, x2, y2, &length);
    const float stroke = ScaleFloatByPrintScale(kStairArrowLength);
    for (float turn : {kStairArrowAngle, -kStairArrowAngle}) {
        Stroke(target, tip, Along(tip, theta + turn, stroke));
    }
}


void DrawDimensionBetweenPoints(HDC dc, const float* p1, const float* p2, const float* p3, const float* p4,
                                uint8_t side, float offset, uint8_t feedback, uint8_t oneSided, float gap,
                                uint8_t textOnly, const char* suffix) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!dc || !settings || !p1 || !p2 || !p3 || !p4 || (!feedback && !settings->AutoDimensions)) {
        return;
    }
    const DimensionNote note = {{p3[0], p3[1]}, {p4[0], p4[1]}, suffix};
    NoteAnnotation("DrawDimensionBetweenPoints", &note);
    DrawDimension(dc, p1, p2, p3, p4, side, feedback != 0, textOnly != 0, false, offset, gap, oneSided, 0, 0, suffix,
                  RGB(0, 0, 0));
}

void DrawDimensionLine(HDC dc, const float* p1, const float* p2, const float* p3, const float* p4, uint8_t side,
                       float offset, uint8_t feedback, uint8_t oneSided, float gap, uint8_t textOnly,
                       const char* suffix, uint8_t skipFirst, uint8_t smallText) {
    if (!dc || !CurrentDesignSettings() || !p1 || !p2 || !p3 || !p4) {
        return;
    }
    const DimensionNote note = {{p3[0], p3[1]}, {p4[0], p4[1]}, suffix};
    NoteAnnotation("DrawDimensionLine", &note);
    const COLORREF pen = g_App.temporaryDimensionMode ? kTemporaryPen : RGB(0, 0, 0);
    DrawDimension(dc, p1, p2, p3, p4, side, feedback != 0, textOnly != 0, true, offset, gap, oneSided, skipFirst,
                  smallText, suffix, pen);
}

void DrawDimensionText(HDC dc, const float* d3, const float* d4, const float* p3, const float* p4,
                       const char* suffix) {
    const DesignSettings* settings = CurrentDesignSettings();
    HWND view = PlanViewWindow();
    HDC target = PlanOutputDC(dc);
    if (!view || !settings || !dc || !target || !d3 || !d4 || !p3 || !p4) {
        return;
    }
    const bool printing = Printing();
    const Spot s3 = {d3[0], d3[1]}, s4 = {d4[0], d4[1]};
    const TextTurn turn = TurnBetween(s3, s4, g_App.printMode != 0);
    char text[kTextRoom + 160];
    LengthText(Distance2D(p3[0], p3[1], p4[0], p4[1]), suffix, text, sizeof text);
    LOGFONTA font = settings->TextFont;
    font.lfHeight = PlanFontHeight(font.lfHeight);
    font.lfEscapement = font.lfOrientation = Tenths(turn.degrees);
    // On paper the text is measured in its printed size on the plan window and everything is
    // placed in the printer's units, so that box and text stay together.
    std::string key = LabelBoxKey(font, text);
    const auto kept = g_labelBoxes.find(key);
    int w2 = 0, h2 = 0;
    if (kept != g_labelBoxes.end()) {
        w2 = kept->second.halfWidth, h2 = kept->second.halfHeight;
    } else {
        HDC measure = printing ? GetDC(view) : dc;
        const bool measured = MeasureBox(measure, font, text, &w2, &h2);
        if (printing) {
            ReleaseDC(view, measure);
        }
        if (!measured) {
            return;
        }
        if (g_labelBoxes.size() >= kMostLabelBoxes) {
            g_labelBoxes.clear();
        }
        g_labelBoxes.emplace(std::move(key), LabelBox{w2, h2});
    }
    Spot middle = {(s3.x + s4.x) / 2.0f, (s3.y + s4.y) / 2.0f};
    if (printing) {
        middle.x *= g_App.printScaleX, middle.y *= g_App.printScaleY;
    }
    if (!WithinDrawingReach(target, middle.x, middle.y)) {
        return;
    }
    float ux, uy, vx, vy;
    PolarOffset(turn.theta, (float)w2, &ux, &uy);
    PolarOffset(turn.theta + kQuarterTurnF, (float)h2, &vx, &vy);
    POINT box[4] = {{RoundToDevice(middle.x + ux + vx), RoundToDevice(middle.y + uy + vy)},
                    {RoundToDevice(middle.x - ux + vx), RoundToDevice(middle.y - uy + vy)},
                    {RoundToDevice(middle.x - ux - vx), RoundToDevice(middle.y - uy - vy)},
                    {RoundToDevice(middle.x + ux - vx), RoundToDevice(middle.y + uy - vy)}};
    {
        HBRUSH brush = printing ? (HBRUSH)GetStockObject(WHITE_BRUSH)
                                : SharedBrush(PlanDeviceColour(settings->BackgroundColor));
        SelectedGdiObject fill(target, brush, false);
        SelectedGdiObject pen(target, GetStockObject(NULL_PEN), false);
        Polygon(target, box, 4);
    }
    HFONT handle = SharedFont(font);
    if (!handle) {
        return;
    }
    const bool inRun = g_fontRun.dc && g_fontRun.dc == target;
    SelectedGdiObject selected(inRun ? nullptr : target, handle, false);
    if (inRun && GetCurrentObject(target, OBJ_FONT) != handle) {
        HGDIOBJ previous = SelectObject(target, handle);
        if (!g_fontRun.original) {
            g_fontRun.original = previous;
        }
    }
    TextModeScope mode(target, PlanDeviceColour(settings->DimensionColor), TA_BASELINE | TA_CENTER);
    const float sign = turn.flipped ? 1.0f : -1.0f;
    TextOutA(target, RoundToDevice(middle.x + sign * vx), RoundToDevice(middle.y + sign * vy), text,
             (int)strlen(text));
}

LabelFontRun::LabelFontRun(HDC dc) {
    if (dc && !g_fontRun.dc) {
        g_fontRun = {dc, nullptr};
        owner_ = true;
    }
}

LabelFontRun::~LabelFontRun() {
    if (!owner_) {
        return;
    }
    if (g_fontRun.original) {
        SelectObject(g_fontRun.dc, g_fontRun.original);
    }
    g_fontRun = {};
}

void DrawFeedbackDimensionText(HDC dc, const float* d3, const float* d4, uint8_t textOnly, uint8_t small) {
    if (!PlanViewWindow() || !CurrentDesignSettings() || !dc || !d3 || !d4) {
        return;
    }
    const Spot s3 = {d3[0], d3[1]}, s4 = {d4[0], d4[1]};
    const TextTurn turn = TurnBetween(s3, s4, false);
    HDC square = FeedbackTextDC();
    LOGFONTA font = {};
    strcpy(font.lfFaceName, "Arial");
    font.lfPitchAndFamily = kSwissVariablePitch;
    if (square) {
        font.lfHeight = small ? -11 : -12;
        font.lfItalic = small ? 0 : 1;
    } else {
        font.lfHeight = -14;
        font.lfWeight = kBold;
        font.lfItalic = 1;
    }
    font.lfEscapement = font.lfOrientation = Tenths(turn.degrees);
    char text[160];
    LengthText(UnscaleFloatByPrintScale(Distance2D(s3.x, s3.y, s4.x, s4.y)), nullptr, text, sizeof text);
    int w2 = 0, h2 = 0;
    if (!MeasureBox(square ? square : dc, font, text, &w2, &h2)) {
        return;
    }
    const Spot middle = {(s3.x + s4.x) / 2.0f, (s3.y + s4.y) / 2.0f};
    float ux, uy, vx, vy;
    PolarOffset(turn.theta, (float)w2, &ux, &uy);
    PolarOffset(turn.theta + kQuarterTurnF, (float)h2, &vx, &vy);
    if (!textOnly) {
        StrokeLogicalLine(dc, s3.x, s3.y, middle.x - ux, middle.y - uy);
        StrokeLogicalLine(dc, s4.x, s4.y, middle.x + ux, middle.y + uy);
    }
    const float sign = turn.flipped ? 1.0f : -1.0f;
    const COLORREF colour = g_App.temporaryDimensionMode ? kTemporaryText : kLiveText;
    DrawInvertedText(dc, text, middle.x + sign * vx, middle.y + sign * vy, &font, colour);
}

void DrawOffsetDimension(HDC dc, PlanObject* obj) {
    const PathPoint* p0 = obj ? obj->FirstPoint : nullptr;
    const PathPoint* p1 = p0 ? p0->Next : nullptr;
    const PathPoint* p2 = p1 ? p1->Next : nullptr;
    const PathPoint* p3 = p2 ? p2->Next : nullptr;
    if (!dc || !CurrentDesignSettings() || !p3) {
        return;
    }
    // The side lines from the outer points run to the dimension line's ends, starting a little off
    // the measured points.
    auto sideLine = [&](const PathPoint* from, const PathPoint* to) {
        float length;
        const float theta = VectorAngleAndLength(from->X, from->Y, to->X, to->Y, &length);
        float dx, dy;
        PolarOffset(theta, ScaleFloatByPrintScale(kObjectLineGap), &dx, &dy);
        DrawPlanLineSegment(dc, from->X + dx, from->Height, from->Y + dy, to->X, to->Height, to->Y, 0);
    };
    sideLine(p0, p1);
    const float a[2] = {p1->X, p1->Y}, b[2] = {p2->X, p2->Y};
    DrawDimensionLine(dc, a, b, a, b, 1, 0.0f, 0, 0, 0.0f, 0, nullptr, 0, 0);
    sideLine(p3, p2);
}

void DrawDiameterDimension(HDC dc, PlanObject* obj) {
    const PathPoint* p0 = obj ? obj->FirstPoint : nullptr;
    const PathPoint* p1 = p0 ? p0->Next : nullptr;
    if (!dc || !CurrentDesignSettings() || !p1) {
        return;
    }
    const float a[2] = {p0->X, p0->Y}, b[2] = {p1->X, p1->Y};
    DrawDimensionLine(dc, a, b, a, b, 1, 0.0f, 0, 0, 0.0f, 0, nullptr, 0, 0);
}

void DrawLeaderDimension(HDC dc, PlanObject* obj) {
    const PathPoint* p0 = obj ? obj->FirstPoint : nullptr;
    const PathPoint* p1 = p0 ? p0->Next : nullptr;
    const PathPoint* p2 = p1 ? p1->Next : nullptr;
    if (!dc || !CurrentDesignSettings() || !p2) {
        return;
    }
    DrawPlanLineSegment(dc, p0->X, p0->Height, p0->Y, p1->X, p1->Height, p1->Y, 0);
    DrawPlanLineSegment(dc, p1->X, p1->Height, p1->Y, p2->X, p2->Height, p2->Y, 0);
    const float a[2] = {p0->X, p0->Y}, b[2] = {p1->X, p1->Y};
    Spot tip, from;
    ProjectPair(a, b, &tip, &from);
    const float t[2] = {tip.x, tip.y}, f[2] = {from.x, from.y};
    DrawDimensionEnds(dc, t, f, kEndFilledArrow, 0);
}

void DrawWallToolPreview(HDC dc, const float* p1, float height1, const float* p2, float height2, float thickness,
                         uint8_t side) {
    (void)height1, (void)height2;
    if (!dc || !p1 || !p2 || !CurrentDesignSettings()) {
        return;
    }
    float length;
    const float theta = VectorAngleAndLength(p1[0], p1[1], p2[0], p2[1], &length);
    const float phi = VectorAngleAndLength(p2[0], p2[1], p1[0], p1[1], &length);
    const float t = thickness / 2.0f;
    const Spot a = {p1[0], p1[1]}, b = {p2[0], p2[1]};
    const Spot corners[4] = {Along(a, theta + kQuarterTurnF, t), Along(b, phi - kQuarterTurnF, t),
                             Along(b, phi + kQuarterTurnF, t), Along(a, theta - kQuarterTurnF, t)};
    POINT band[4];
    for (int i = 0; i < 4; i += 2) {
        const float c[2] = {corners[i].x, corners[i].y}, d[2] = {corners[i + 1].x, corners[i + 1].y};
        Spot pc, pd;
        ProjectPair(c, d, &pc, &pd);
        band[i] = {RoundToDevice(pc.x), RoundToDevice(pc.y)};
        band[i + 1] = {RoundToDevice(pd.x), RoundToDevice(pd.y)};
    }
    {
        SelectedGdiObject fill(dc, CreateSolidBrush(kWallPreviewFill), true);
        SelectedGdiObject pen(dc, CreatePen(PS_SOLID, 1, RGB(0, 0, 0)), true);
        Polygon(dc, band, 4);
    }
    DrawDimensionBetweenPoints(dc, p1, p2, p1, p2, side, 5.0f, 1, 0, 5.0f, 0, nullptr);
}
