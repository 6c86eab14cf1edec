// Filled detail shapes: the outline stroked segment by segment in the shape's width and line style,
// its device points gathered while it is stroked, and the gathered polygon filled with the shape's
// pattern and kept with the object.
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/point_drag_transforms.h"
#include "core/geometry/curves.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_plan_view.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/object_display.h"
#include "core/view/plan_zoom.h"
#include "plan/drawing/dash_patterns.h"
#include "plan/drawing/object_drawers.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/tools/building/room_block_tool.h"

namespace {

constexpr int16_t kSolidLineStyle = 6;
// Fillet points and points treated as temporary take no part in a shape's outline.
constexpr int16_t kFilletPoint = 2;
constexpr int16_t kTemporaryPoint = 4;

enum FillPattern { kNoFill = 0, kBackgroundFill = 1, kSolidFill = 2, kFirstHatch = 3, kLastHatch = 8 };

// The gathered polygon of the shape being filled; empty between fills.
struct FillCollection {
    bool active = false;
    std::vector<POINT> points;
};
FillCollection g_fill;
DashPattern g_dashes;

const DesignSettings* Settings() {
    return g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
}

// A filled shape is stroked solid whatever its own style, so that the hatch meets a closed edge.
int16_t StrokeStyle(const PlanObject* shape) {
    return g_fill.active ? kSolidLineStyle : shape->LineStyle;
}

bool Skipped(const PathPoint* p) {
    return p->SegmentKind == kFilletPoint || p->SegmentKind == kTemporaryPoint;
}

const PathPoint* NextKept(const PathPoint* p) {
    for (p = p->Next; p && Skipped(p); p = p->Next) {
    }
    return p;
}

void AppendCollected(const float* planPoint) {
    float at[2];
    ProjectPlanPoint(planPoint[0], planPoint[1], planPoint[2], true, at);
    g_fill.points.push_back({RoundToInt16(at[0]), RoundToInt16(at[1])});
}

void DrawPiece(HDC dc, const float* a, const float* b, bool solid) {
    if (!solid) {
        // Points are (x, height, y); dashes are laid out on the plan's level. The export takes
        // the whole segment and names the style, as for solid lines.
        if (g_App.dxfExportActive) {
            ExportSegment(a[0], a[2], b[0], b[2]);
        }
        DrawDashedSegment(dc, a[0], a[2], b[0], b[2], &g_dashes, 0);
        return;
    }
    if (g_App.printMode) {
        DrawProjectedLine(a[0], a[1], a[2], b[0], b[1], b[2]);
    } else {
        DrawPlanLineSegment(dc, a[0], a[1], a[2], b[0], b[1], b[2], 0);
    }
    if (g_fill.active) {
        AppendCollected(b);
    }
}

HBRUSH CreatePatternBrush(int16_t pattern, COLORREF colour) {
    static const int kHatches[] = {HS_FDIAGONAL, HS_BDIAGONAL, HS_DIAGCROSS, HS_HORIZONTAL, HS_VERTICAL, HS_CROSS};
    if (pattern >= kFirstHatch && pattern <= kLastHatch) {
        return CreateHatchBrush(kHatches[pattern - kFirstHatch], colour);
    }
    return CreateSolidBrush(colour);
}

// Fills the gathered polygon: pattern 1 covers what lies below in the background colour, 2 fills
// solid, 3 to 8 hatch over an opaque background.
void FillGathered(HDC dc, int16_t pattern, COLORREF fillColour, COLORREF background) {
    if (g_fill.points.size() < 3) {
        return;
    }
    HBRUSH brush = CreatePatternBrush(pattern, pattern == kBackgroundFill ? background : fillColour);
    if (!brush) {
        return;
    }
    SetBkMode(dc, OPAQUE);
    const COLORREF previousBack = SetBkColor(dc, background);
    HGDIOBJ previousBrush = SelectObject(dc, brush);
    Polygon(dc, g_fill.points.data(), (int)g_fill.points.size());
    SelectObject(dc, previousBrush);
    SetBkColor(dc, previousBack);
    SetBkMode(dc, TRANSPARENT);
    DeleteObject(brush);
}

// The screen polygon of the last fill stays with the shape (hit tests read it): the points in its
// OwnedBuffer, their number in its OwnedRecord.
void KeepPolygon(PlanObject* shape) {
    // A repaint gathers the same polygon again: its buffer takes the new points in place.
    const size_t count = g_fill.points.size();
    if (count > 0 && shape->OwnedBuffer && reinterpret_cast<intptr_t>(shape->OwnedRecord) == (intptr_t)count) {
        memcpy(shape->OwnedBuffer, g_fill.points.data(), count * sizeof(POINT));
        return;
    }
    FreeRecord(shape->OwnedBuffer);
    shape->OwnedBuffer = nullptr;
    shape->OwnedRecord = nullptr;
    if (g_fill.points.empty()) {
        return;
    }
    const size_t size = g_fill.points.size() * sizeof(POINT);
    void* kept = AllocRecord(size, "FillPolygon");
    if (kept) {
        memcpy(kept, g_fill.points.data(), size);
        shape->OwnedBuffer = kept;
        shape->OwnedRecord = reinterpret_cast<void*>(static_cast<intptr_t>(g_fill.points.size()));
    }
}

// A repaint strokes hundreds of shapes in a handful of pens: the last pen made is kept for the next
// shape that asks for the same one, and replaced (it is no longer selected then) when one differs.
struct KeptPen {
    int style = -1;
    int width = 0;
    COLORREF colour = 0;
    HPEN pen = nullptr;
};
KeptPen g_keptPen;

HPEN SharedPen(int style, int width, COLORREF colour) {
    KeptPen& kept = g_keptPen;
    if (kept.pen && kept.style == style && kept.width == width && kept.colour == colour) {
        return kept.pen;
    }
    if (kept.pen) {
        DeleteObject(kept.pen);
    }
    kept = {style, width, colour, CreatePen(style, width, colour)};
    return kept.pen;
}

HPEN ShapePen(const PlanObject* shape, int32_t flags, const DragRecord* drag, const DesignSettings* s) {
    if (flags & kDrawShapesDotted) {
        return SharedPen(PS_DOT, 0, RGB(0, 0, 0));
    }
    int width = GetObjectPenWidth(shape, 1);
    if (drag && width < 1) {
        width = 1;
    }
    if (g_App.highlightPenActive && !g_App.printMode) {
        return SharedPen(PS_SOLID, width + g_App.highlightPenWidth - 1, PlanDeviceColour(g_App.highlightPenColour));
    }
    return width == 0 ? nullptr : SharedPen(PS_SOLID, width, PlanDeviceColour(s->ForegroundColor));
}

} // namespace

void DrawDetailShapeSegment(HDC dc, PlanObject* shape, const PathPoint* from, const PathPoint* to, int32_t flags,
                            const DragRecord* drag) {
    if (!shape || !from || !to) {
        return;
    }
    PathPoint a = *from;
    PathPoint b = *to;
    if (drag) {
        ApplyDragToPoint(&a, shape->Kind, (int16_t)flags, drag);
        ApplyDragToPoint(&b, shape->Kind, (int16_t)flags, drag);
    }
    const int16_t style = StrokeStyle(shape);
    const float start[3] = {a.X, a.Height, a.Y};
    if (IsStraightSpan(&a, &b)) {
        const float end[3] = {b.X, b.Height, b.Y};
        DrawPiece(dc, start, end, !IsDashedLineStyle(style));
        return;
    }
    ForEachCurvePiece(a, b, OutlineCurveSteps(false), [&](const float* from, const float* to, bool) {
        DrawPiece(dc, from, to, !IsDashedLineStyle(style));
    });
}

void DrawFilledDetailShape(HDC dc, PlanObject* shape, const RECT*, int32_t flags, const DragRecord* drag) {
    const DesignSettings* s = Settings();
    if (!dc || !s || !ShouldDrawObject(shape, flags)) {
        return;
    }
    const bool printing = g_App.printMode && g_App.printDC;
    HDC target = printing ? g_App.printDC : dc;
    HPEN pen = ShapePen(shape, flags, drag, s);
    const COLORREF previousText = SetTextColor(target, PlanDeviceColour(s->ForegroundColor));
    HGDIOBJ previousPen = SelectObject(target, pen ? static_cast<HGDIOBJ>(pen) : GetStockObject(NULL_PEN));
    if (shape->Kind != 301 && shape->Kind != ObjectKind::MetafilePicture) {
        if (IsDashedLineStyle(shape->LineStyle)) {
            BuildDashPattern(shape->LineStyle, &g_dashes, shape->LineWidth);
        }
        const bool quickStart = g_App.currentDocument->viewModeFlag != 0;
        g_fill.points.clear();
        g_fill.active = shape->Option != kNoFill && shape->Closed && !drag;

        const PathPoint* first = shape->FirstPoint;
        while (first && Skipped(first)) {
            first = first->Next;
        }
        const PathPoint* last = first;
        for (const PathPoint* p = first; p; p = NextKept(p)) {
            if (const PathPoint* next = NextKept(p)) {
                DrawDetailShapeSegment(dc, shape, p, next, flags, drag);
            }
            last = p;
        }
        // A closed line of two points closes back along its only edge: drawn again, its dashes
        // would fill their own gaps (and an XOR drag would erase it), so it closes without it.
        if (shape->Closed && first && last != first && NextKept(first) != last) {
            DrawDetailShapeSegment(dc, shape, last, first, flags, drag);
        }
        if (quickStart && !g_fill.active) {
            DrawRoomBlock(dc, shape, flags, drag);
        }
        if (g_fill.active) {
            const int16_t pattern = shape->Option;
            const RGB16& black = g_App.highlightPenColour;
            const bool blackHighlight = g_App.highlightPenActive && black.Red == 0 && black.Green == 0 && black.Blue == 0;
            const COLORREF fill =
                g_App.highlightPenActive && !printing ? PlanDeviceColour(g_App.highlightPenColour)
                                                      : PlanDeviceColour(s->ForegroundColor);
            if (printing) {
                if (pattern > kNoFill) {
                    FillGathered(target, pattern, fill, RGB(255, 255, 255));
                }
            } else {
                KeepPolygon(shape);
                if (pattern > kNoFill && !quickStart && !blackHighlight) {
                    FillGathered(dc, pattern, fill, PlanDeviceColour(s->BackgroundColor));
                }
            }
            g_fill.active = false;
            g_fill.points.clear();
            if (quickStart) {
                DrawRoomBlock(dc, shape, flags, drag);
            }
        } else if (!drag) {
            KeepPolygon(shape);
        }
    }
    SelectObject(target, previousPen);
    SetTextColor(target, previousText);
}
