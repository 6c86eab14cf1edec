// Dimension lines, end marks, dimension texts and opening callouts of the room dimensions, to the
// plan window, the printer or the DXF export.
#include "core/ids/object_kinds.h"
#include "core/geometry/angles.h"
#include "plan/dimensions/room_callouts.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/geometry/plane_geometry.h"
#include "core/needs/needs_exchange.h"
#include "core/records/document.h"
#include "core/records/opening_record.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "core/view/plan_zoom.h"
#include "core/view/view_projection.h"
#include "core/win32/draw_utils.h"
#include "plan/dimensions/dimension_lines.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/view/gdi_scopes.h"

namespace {

// Where one call's output goes.
struct Output {
    const DesignSettings* settings;
    HDC dc;          // the plan view's context: texts are measured here unless printing
    HDC target;      // the printer's context while printing, else dc
    bool printing;
    bool exporting;
    float sx, sy;    // window to device: the printer's scales, else 1
};

Output OutputOf(HDC dc) {
    Output o = {};
    const Document* doc = g_App.currentDocument;
    o.settings = doc ? doc->settings : nullptr;
    o.dc = dc;
    o.printing = g_App.printMode && g_App.printDC;
    o.exporting = g_App.dxfExportActive != 0;
    o.target = o.printing ? g_App.printDC : dc;
    o.sx = o.printing ? g_App.printScaleX : 1.0f;
    o.sy = o.printing ? g_App.printScaleY : 1.0f;
    return o;
}

// Marks and offsets keep their window size on screen; on paper they follow the print's scale.
float S(const Output& o, float value) {
    return o.printing ? ScaleFloatByPrintScale(value) : value;
}

void Project(const float* plan, float* window) {
    ProjectPlanPoint(plan[0], 0.0f, plan[1], false, window);
}

// A window point back in plan units: the view's offsets added and the zoom taken out.
void WindowToPlan(const float* window, float* plan) {
    const ViewProjection& v = g_ViewProjection;
    plan[0] = UnscaleFloatByPrintScale(window[0] + v.EyeX);
    plan[1] = UnscaleFloatByPrintScale(window[1] + v.EyeY);
}

POINT Device(const Output& o, float x, float y) {
    return {RoundToDevice(x * o.sx), RoundToDevice(y * o.sy)};
}

void WindowLine(const Output& o, float x1, float y1, float x2, float y2) {
    if (!o.target) {
        return;
    }
    const POINT a = Device(o, x1, y1), b = Device(o, x2, y2);
    MoveToEx(o.target, a.x, a.y, nullptr);
    LineTo(o.target, b.x, b.y);
}

// `from` moved by `length` in direction `angle`.
void Offset(const float* from, float angle, float length, float* to) {
    float dx = 0.0f, dy = 0.0f;
    PolarOffset(angle, length, &dx, &dy);
    to[0] = from[0] + dx;
    to[1] = from[1] + dy;
}

COLORREF DimensionColour(const Output& o) {
    return o.printing ? RGB(0, 0, 0) : PlanDeviceColour(o.settings->DimensionColor);
}

void ExportLine(const float* a, const float* b) {
    WriteExportLineRecord(a[0], a[1], b[0], b[1]);
}

constexpr int32_t kFilledArrowEntity = 600;
constexpr int32_t kOpenArrowEntity = 200;

void ExportTriangle(const float* p, const float* a, const float* b, int32_t entity) {
    AddExportPolylinePoint(p[0], p[1], a[0], a[1]);
    AddExportPolylinePoint(a[0], a[1], b[0], b[1]);
    AddExportPolylinePoint(b[0], b[1], p[0], p[1]);
    ExportPolylineRecord record = {};
    record.entityCode = entity;
    record.closed = 1;
    WriteExportPolyline(&record);
}

// The turned fonts of one paint, by height and angle.
struct CachedFont {
    LONG height;
    LONG escapement;
    HFONT font;
};
std::vector<CachedFont>* g_fonts = nullptr;

// The dimension font at a height and angle: from the paint's cache when one lives (lent), else
// made for the caller, which deletes it (`owned`).
HFONT DimensionFont(const LOGFONTA& base, LONG height, LONG escapement, bool* owned) {
    *owned = false;
    if (g_fonts) {
        for (const CachedFont& cached : *g_fonts) {
            if (cached.height == height && cached.escapement == escapement) {
                return cached.font;
            }
        }
    }
    LOGFONTA font = base;
    font.lfHeight = height;
    font.lfEscapement = escapement;
    font.lfOrientation = escapement;
    HFONT made = CreateFontIndirectA(&font);
    if (made && g_fonts) {
        g_fonts->push_back({height, escapement, made});
    } else {
        *owned = made != nullptr;
    }
    return made;
}

// The dimension font's height for the output: the printer's vertical scale while printing, the
// print scale on screen, as it stands in an export; never 0.
LONG TextHeight(const Output& o, float height) {
    LONG converted;
    if (o.printing) {
        converted = (LONG)(height * g_App.printScaleY - 0.5f);
    } else if (o.exporting) {
        converted = (LONG)(height - 0.5f);
    } else {
        converted = (LONG)(S(o, height) - 0.5f);
    }
    return converted == 0 ? -1 : converted;
}

// The reading angle of a text along a window direction: turned half round when it would read upside
// down (`flipped`), and nudged off a right angle on paper when the caller asks (some printer
// drivers drop texts at exactly 0, 90, 180 or 270 degrees).
struct TextAngle {
    float degrees;        // as written to the export
    float drawn;          // as the font is turned
    bool flipped;
};

TextAngle ReadingAngle(const Output& o, float radians, bool anyRightAngle) {
    TextAngle angle = {radians * kDegreesPerRadianF, 0.0f, false};
    if (angle.degrees > 90.0f && angle.degrees <= 270.0f) {
        angle.degrees += 180.0f;
        angle.flipped = true;
    }
    angle.drawn = angle.degrees;
    const long whole = (long)(angle.degrees + 0.5f);
    const bool listed = whole == 0 || whole == 90 || whole == 180 || whole == 270 || whole == 360 || whole == 450;
    if (o.printing && (anyRightAngle ? whole % 90 == 0 : listed)) {
        angle.drawn += 0.1f;
    }
    return angle;
}

// A text's font selected into a context for measuring and drawing, put back when it goes.
class TextFont {
  public:
    TextFont(HDC dc, const LOGFONTA& base, LONG height, float degrees)
        : dc_(dc), font_(DimensionFont(base, height, (LONG)(degrees * 10.0f + 0.5f), &owned_)),
          selected_(dc, font_, owned_) {}
    bool ok() const { return font_ != nullptr && dc_ != nullptr; }

    // The width the text takes with its margins, and the font's cell height.
    float Width(const char* text) const { return (float)MeasureTextWidthPlus2(dc_, text) + 4.0f; }
    float CellHeight() const {
        TextMetricsRecord metrics = {};
        GetTextMetricsInto(dc_, &metrics);
        return (float)(metrics.ascent + metrics.descent);
    }

  private:
    HDC dc_;
    bool owned_ = false;  // set by the font's making, before the font is selected
    HFONT font_;
    SelectedGdiObject selected_;
};

// Baseline-centred text at a device point, transparent, in the dimension colour.
void DrawTextAt(const Output& o, const char* text, POINT at) {
    const TextModeScope mode(o.target, DimensionColour(o), TA_BASELINE | TA_CENTER);
    TextOutA(o.target, at.x, at.y, text, (int)strlen(text));
}

// The export's text point: the window point back in plan units, less the shifts (plan units) the
// caller gives, with y negated as the text records take it.
void ExportTextAt(const char* text, const float* window, const float* shift, float degrees, const LOGFONTA& font) {
    float plan[2];
    WindowToPlan(window, plan);
    WriteExportText(text, plan[0] - shift[0], -(plan[1] - shift[1]), degrees, &font);
}

// One end mark at the plan point `point`, turned toward `other`, written to the export in end
// style 5086 to 5092 at its drawing sizes: arrowheads as closed polylines (filled or open), line
// arrows and ticks as lines, dots and circles as circles; other styles write nothing.
void ExportEndMark(const float* point, const float* other, int16_t style) {
    float length = 0.0f;
    const float theta = VectorAngleAndLength(point[0], point[1], other[0], other[1], &length);
    const float turn = 15.0f * kRadiansPerDegreeF;
    float a[2], b[2];
    switch (style) {
    case kEndFilledArrow:
    case kEndOpenArrow:
    case kEndLineArrow:
        Offset(point, theta + turn, 12.0f, a);
        Offset(point, theta - turn, 12.0f, b);
        if (style == kEndLineArrow) {
            ExportLine(point, a);
            ExportLine(point, b);
        } else {
            ExportTriangle(point, a, b, style == kEndFilledArrow ? kFilledArrowEntity : kOpenArrowEntity);
        }
        return;
    case kEndSlash:
    case kEndBackslash: {
        const float first = style == kEndSlash ? 45.0f : 135.0f;
        Offset(point, theta + first * kRadiansPerDegreeF, 9.0f, a);
        Offset(point, theta + (first - 180.0f) * kRadiansPerDegreeF, 9.0f, b);
        ExportLine(a, b);
        return;
    }
    case kEndDot:
    case kEndCircle: {
        const float r = style == kEndDot ? 2.0f : 6.0f;
        WriteExportCircle(point[0] - r, point[1] - r, point[0] + r, point[1] + r);
        return;
    }
    default:
        return;
    }
}

// The end marks of a dimension line, each turned toward the other end: written to the export at
// the line's plan ends, else drawn at its window ends in the design's end style. The room
// dimensions keep their window sizes on screen and follow the zoom on paper, as their lines do.
void DrawLineEnds(HDC dc, const Output& o, const float* plan1, const float* plan2, const float* window1,
                  const float* window2) {
    const int16_t style = o.settings->DimensionStyle;
    if (o.exporting) {
        ExportEndMark(plan1, plan2, style);
        ExportEndMark(plan2, plan1, style);
        return;
    }
    const uint8_t raw = o.printing ? 0 : 1;
    DrawDimensionEnds(dc, window1, window2, style, raw);
    DrawDimensionEnds(dc, window2, window1, style, raw);
}

// The length of q1-q2 (plan points) on the line w1-w2 (window points): written to the export as a
// text entity in the design's text font, else drawn by the plan's dimension text on its box.
void DimensionText(HDC dc, const Output& o, const float* w1, const float* w2, const float* q1, const float* q2) {
    if (!o.exporting) {
        DrawDimensionText(dc, w1, w2, q1, q2, nullptr);
        return;
    }
    if (!o.dc) {
        return;
    }
    char text[kMeasureTextSize] = "";
    FormatLength(DisplayUnitsToPlan(Distance2D(q1[0], q1[1], q2[0], q2[1]), o.settings, false), text);
    float length = 0.0f;
    const float theta = VectorAngleAndLength(w1[0], w1[1], w2[0], w2[1], &length);
    const TextAngle angle = ReadingAngle(o, theta, false);
    LOGFONTA font = o.settings->TextFont;
    font.lfHeight = TextHeight(o, (float)o.settings->TextFont.lfHeight);
    TextFont selected(o.dc, font, font.lfHeight, angle.degrees);
    if (!selected.ok()) {
        return;
    }
    const float w = selected.Width(text);
    const float h = selected.CellHeight();
    const float middle[2] = {(w1[0] + w2[0]) / 2.0f, (w1[1] + w2[1]) / 2.0f};
    const float a = angle.degrees * kRadiansPerDegreeF;
    float across[2], along[2];
    PolarOffset(a + kQuarterTurnF, h / 2.0f, &across[0], &across[1]);
    PolarOffset(a, w - 6.0f, &along[0], &along[1]);
    const float shift[2] = {across[0] + along[0], across[1] + along[1]};
    ExportTextAt(text, middle, shift, angle.degrees, font);
}

} // namespace

DimensionFontCache::DimensionFontCache() : opened_(g_fonts == nullptr) {
    if (opened_) {
        g_fonts = new std::vector<CachedFont>();
    }
}

DimensionFontCache::~DimensionFontCache() {
    if (!opened_) {
        return;
    }
    for (const CachedFont& cached : *g_fonts) {
        DeleteObject(cached.font);
    }
    delete g_fonts;
    g_fonts = nullptr;
}

void DrawExtensionLine(HDC dc, const float* from, const float* to) {
    if (!dc || !from || !to) {
        return;
    }
    if (g_App.dxfExportActive) {
        ExportLine(from, to);
    }
    const float first[3] = {from[0], 0.0f, from[1]};
    const float second[3] = {to[0], 0.0f, to[1]};
    StrokePlanSegment(dc, first, second);
}

const char* DoorCalloutSuffix(int16_t style) {
    switch (style) {
    case 500: return " CO";
    case 502: return " SD";
    case 503: return " OHD";
    case 504: case 505: case 506: case 507: return " Arch";
    case 508: return " Fr";
    case 509: return " 9Lt";
    case 510: return " PD";
    case 511: return " BF";
    default: return nullptr;
    }
}

void DrawDimensionSpan(HDC dc, const float* p1, const float* p2, const float* d1, const float* d2) {
    const Output o = OutputOf(dc);
    if (!o.settings || !p1 || !p2 || !d1 || !d2) {
        return;
    }
    float wp1[2], wp2[2], wd1[2], wd2[2];
    Project(p1, wp1);
    Project(p2, wp2);
    Project(d1, wd1);
    Project(d2, wd2);
    float length = 0.0f;
    const float theta = VectorAngleAndLength(wp1[0], wp1[1], wp2[0], wp2[1], &length);
    const bool tooShort = S(o, kShortestDimensionLine) > length;
    if (!tooShort) {
        for (const float* end : {d1, d2}) {
            if (o.exporting) {
                float a[2], b[2];
                Offset(end, theta - kQuarterTurnF, 10.0f, a);
                Offset(end, theta + kQuarterTurnF, 10.0f, b);
                ExportLine(a, b);
            }
        }
        if (o.exporting) {
            ExportLine(d1, d2);
        }
        for (const float* end : {wd1, wd2}) {
            float a[2], b[2];
            Offset(end, theta - kQuarterTurnF, S(o, 10.0f), a);
            Offset(end, theta + kQuarterTurnF, S(o, 10.0f), b);
            WindowLine(o, a[0], a[1], b[0], b[1]);
        }
        WindowLine(o, wd1[0], wd1[1], wd2[0], wd2[1]);
        DrawLineEnds(dc, o, d1, d2, wd1, wd2);
    }
    DimensionText(dc, o, wd1, wd2, d1, d2);
}

void DrawWallDimension(HDC dc, const float* f1, const float* f2, const float* b1, const float* b2, bool side,
                       float nearOffset, float farOffset) {
    const Output o = OutputOf(dc);
    if (!o.settings || !o.settings->AutoDimensions || !f1 || !f2 || !b1 || !b2) {
        return;
    }
    float wf1[2], wf2[2], wb1[2], wb2[2];
    Project(f1, wf1);
    Project(f2, wf2);
    Project(b1, wb1);
    Project(b2, wb2);
    float length = 0.0f;
    const float theta = VectorAngleAndLength(wf1[0], wf1[1], wf2[0], wf2[1], &length);
    const float out = side ? theta + kQuarterTurnF : theta - kQuarterTurnF;
    const bool tooShort = S(o, kShortestDimensionLine) > length;
    const float lineOut = tooShort ? nearOffset + 10.0f : nearOffset + 15.0f;
    float l1[2], l2[2];
    Offset(wb1, out, S(o, lineOut), l1);
    Offset(wb2, out, S(o, lineOut), l2);
    if (!tooShort) {
        float pl1[2] = {}, pl2[2] = {};
        if (o.exporting) {
            for (const float* base : {b1, b2}) {
                float from[2], to[2];
                Offset(base, out, farOffset + 3.0f, from);
                Offset(base, out, nearOffset + 22.0f, to);
                ExportLine(from, to);
            }
            Offset(b1, out, lineOut, pl1);
            Offset(b2, out, lineOut, pl2);
            ExportLine(pl1, pl2);
        }
        for (const float* base : {wb1, wb2}) {
            float from[2], to[2];
            Offset(base, out, S(o, farOffset + 3.0f), from);
            Offset(base, out, S(o, nearOffset + 22.0f), to);
            WindowLine(o, from[0], from[1], to[0], to[1]);
        }
        WindowLine(o, l1[0], l1[1], l2[0], l2[1]);
        DrawLineEnds(dc, o, pl1, pl2, l1, l2);
    }
    DimensionText(dc, o, l1, l2, b1, b2);
}

void DrawOpeningCallout(HDC dc, const OpeningRecord* opening, const float* f1, const float* f2,
                        const float* centre, bool side, float offset) {
    const Output o = OutputOf(dc);
    HDC measure = o.printing ? o.target : o.dc;
    if (!o.settings || !o.settings->OpeningCallouts || !opening || !f1 || !f2 || !centre || !measure) {
        return;
    }
    float wf1[2], wf2[2], wc[2], anchor[2];
    Project(f1, wf1);
    Project(f2, wf2);
    Project(centre, wc);
    float length = 0.0f;
    const float theta = VectorAngleAndLength(wf1[0], wf1[1], wf2[0], wf2[1], &length);
    Offset(wc, side ? theta + kQuarterTurnF : theta - kQuarterTurnF, S(o, offset + 8.0f), anchor);

    char width[kMeasureTextSize] = "", height[kMeasureTextSize] = "";
    FormatLength(DisplayUnitsToPlan(opening->width, o.settings, false), width);
    FormatLength(DisplayUnitsToPlan(opening->height, o.settings, false), height);
    char text[2 * kMeasureTextSize + 32];
    snprintf(text, sizeof text, "%s x %s", width, height);
    const char* suffix = opening->ownerKind == ObjectKind::Door ? DoorCalloutSuffix(opening->style) : nullptr;
    if (suffix) {
        strncat(text, GetLocalizedString(suffix), sizeof text - strlen(text) - 1);
    }

    const TextAngle angle = ReadingAngle(o, theta, true);
    LOGFONTA font = o.settings->TextFont;
    font.lfHeight = TextHeight(o, (float)(o.settings->TextFont.lfHeight / 2));
    TextFont selected(measure, font, font.lfHeight, o.exporting ? angle.degrees : angle.drawn);
    if (!selected.ok()) {
        return;
    }
    if (o.exporting) {
        float shift[2];
        PolarOffset(angle.degrees * kRadiansPerDegreeF, selected.Width(text) - 6.0f, &shift[0], &shift[1]);
        ExportTextAt(text, anchor, shift, angle.degrees, font);
        return;
    }
    float across[2];
    PolarOffset(theta + kQuarterTurnF, selected.CellHeight() / 2.0f, &across[0], &across[1]);
    const float sign = angle.flipped ? 1.0f : -1.0f;
    DrawTextAt(o, text,
               {RoundToDevice(anchor[0] * o.sx + sign * across[0]), RoundToDevice(anchor[1] * o.sy + sign * across[1])});
}
