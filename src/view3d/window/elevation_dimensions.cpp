// The elevation view's automatic dimensions.
#include "view3d/window/elevation_dimensions.h"

#include <cmath>
#include <cstring>

#include "core/app/app_state.h"
#include "core/geometry/extents.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "building/openings/opening_parts.h"
#include "plan/dimensions/dimension_lines.h"
#include "view3d/drawing/scene_draw_passes.h"
#include "view3d/window/view_window.h"

namespace {

constexpr int kMaxRemembered = 64;
DrawnElevationDimension g_drawn[kMaxRemembered];
int g_drawnCount = 0;

// The four sides the dimensions are drawn at.
constexpr int kFront = 0, kRight = 90, kBack = 180, kLeft = 270;
// How far the tick across each end reaches, in pixels at zoom 1.
constexpr float kTickLength = 10.0f;
// The visibility test points stand this far (display units) beyond the wall's thickness.
constexpr float kWallClearance = 10.0f;
constexpr float kDegrees = 3.14159265358979f / 180.0f;
// The fence style whose height the view measures, the start of the search for a railing's lowest
// point, how far a railing's height dimension tests beyond its face, and how far a freehand roof's
// planes reach past the height that is measured (six inches).
constexpr int32_t kMeasuredFenceStyle = 704;
constexpr float kNoLowestHeight = 32000.0f;
constexpr float kRailingClearance = 3.0f;
constexpr float kFreehandRoofOverhang = 6.0f;

DesignSettings* CurrentSettings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

int Round(float value) {
    return static_cast<int>(std::floor(value + 0.5f));
}

// The point moved toward the viewer by `c` (away with a negative c).
ScenePoint TowardViewer(ScenePoint p, int angle, float c) {
    switch (angle) {
    case kFront: p.z += c; break;
    case kBack: p.z -= c; break;
    case kRight: p.x += c; break;
    default: p.x -= c; break;
    }
    return p;
}

void Remember(float x1, float y1, float x2, float y2, float measured) {
    if (g_drawnCount < kMaxRemembered) {
        g_drawn[g_drawnCount++] = {x1, y1, x2, y2, measured};
    }
}

void DrawElevationDimensionLabel(HDC dc, float px, float py, float qx, float qy, float measured, float zoom) {
    const DesignSettings* s = CurrentSettings();
    LOGFONTA lf = g_App.defaultTextFont;
    int height = static_cast<int>(lf.lfHeight * zoom - 0.5f);
    lf.lfHeight = height == 0 ? -1 : height;
    HFONT font = CreateFontIndirectA(&lf);
    HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
    char text[64] = "";
    FormatLength(DisplayUnitsToPlan(measured, s, false), text);
    SIZE extent = {};
    GetTextExtentPoint32A(dc, text, static_cast<int>(strlen(text)), &extent);
    const int hw = (extent.cx + 2 + 4) / 2, hh = extent.cy / 2;
    const float mx = (px + qx) / 2.0f, my = (py + qy) / 2.0f;
    const float margin = 3.0f * zoom;
    const POINT box[4] = {{Round(mx + hw + margin), Round(my - hh)},
                          {Round(mx - hw), Round(my - hh)},
                          {Round(mx - hw), Round(my + hh + margin)},
                          {Round(mx + hw + margin), Round(my + hh + margin)}};
    const RGB16 back = s->BackgroundColor;
    HBRUSH fill = CreateSolidBrush(
        g_ElevationPrintTile.active ? RGB(255, 255, 255) : RGB(back.Red >> 8, back.Green >> 8, back.Blue >> 8));
    HGDIOBJ oldBrush = SelectObject(dc, fill);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    Polygon(dc, box, 4);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_BASELINE | TA_CENTER);
    SetTextColor(dc, RGB(0, 0, 0));
    TextOutA(dc, Round(mx), Round(my + hh), text, static_cast<int>(strlen(text)));
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(fill);
    if (font) {
        SelectObject(dc, oldFont);
        DeleteObject(font);
    }
}

// The line between two overlay points with a tick across each end, the design's end marks and the
// boxed label of the measured length.
void DrawElevationDimensionLine(HDC dc, float measured, float px, float py, float qx, float qy, float zoom) {
    const DesignSettings* s = CurrentSettings();
    float length = 0.0f;
    const float d = VectorAngleAndLength(px, py, qx, qy, &length);
    const float side = -90.0f * kDegrees;
    float u1x, u1y, u2x, u2y;
    PolarOffset(d - side, kTickLength * zoom, &u1x, &u1y);
    PolarOffset(d + side, kTickLength * zoom, &u2x, &u2y);
    HPEN pen = CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    const auto tick = [&](float ex, float ey) {
        MoveToEx(dc, Round(ex + u1x), Round(ey + u1y), nullptr);
        LineTo(dc, Round(ex + u2x), Round(ey + u2y));
    };
    tick(px, py);
    tick(qx, qy);
    MoveToEx(dc, Round(px), Round(py), nullptr);
    LineTo(dc, Round(qx), Round(qy));
    const float p[2] = {px, py}, q[2] = {qx, qy};
    DrawDimensionEnds(dc, p, q, s->DimensionStyle, 1);
    DrawDimensionEnds(dc, q, p, s->DimensionStyle, 1);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    DrawElevationDimensionLabel(dc, px, py, qx, qy, measured, zoom);
    Remember(px, py, qx, qy, measured);
}

bool IsOpening(const PlanObject* obj) {
    return obj->Kind == ObjectKind::Door || obj->Kind == ObjectKind::Window || obj->Kind == ObjectKind::Accessory;
}

// The frame's depth at an overlay point. On a printed tile an end may lie past the window's top or
// bottom edge, so its row is first brought 10 pixels inside, and a read that falls outside the
// frame sideways is tried again 50 pixels to the left and then to the right.
bool DepthNear(int x, int y, bool onTile, float* depth) {
    if (!onTile) {
        return FrameDepthAt(x, y, depth);
    }
    const int height = g_View3D.presentedHeight;
    if (y < 10) {
        y = 10;
    } else if (y > height - 10) {
        y = height - 10;
    }
    return FrameDepthAt(x, y, depth) || FrameDepthAt(x - 50, y, depth) || FrameDepthAt(x + 50, y, depth);
}

// The two tests made at one point of the dimension: the point moved toward the viewer is in front
// of what the frame shows there, and, for an opening, the point moved away is covered (its wall is
// there).
bool SeenAt(const PlanObject* obj, const ScenePoint& at, const ElevationMatrices& m, int angle, float c,
            bool onTile) {
    const ScenePoint front = TowardViewer(at, angle, c);
    const OverlayPoint f = ProjectToOverlay(m, front.x, front.height, front.z);
    float depth = 0.0f;
    if (!DepthNear(Round(f.x), Round(f.y), onTile, &depth) || !(depth > f.depth)) {
        return false;
    }
    if (!IsOpening(obj)) {
        return true;
    }
    const ScenePoint back = TowardViewer(at, angle, -c);
    const OverlayPoint k = ProjectToOverlay(m, back.x, back.height, back.z);
    return DepthNear(Round(k.x), Round(k.y), onTile, &depth) && depth <= k.depth;
}

// Draws the dimension when its middle can be seen. A printed tile shows only part of the drawing,
// so there a dimension whose middle lies on a neighbouring tile is still drawn when either of its
// ends can be seen on this one.
void DrawVerticalElevationDimension(const PlanObject* obj, const ScenePoint& lower, const ScenePoint& upper,
                                    const ElevationMatrices& m, float b, float c) {
    const DesignSettings* s = CurrentSettings();
    const int angle = static_cast<int>(s->ElevationView[0]);
    const ScenePoint middle = {lower.x, (lower.height + upper.height) / 2.0f, lower.z};
    const bool onTile = g_ElevationPrintTile.active != 0;
    if (!SeenAt(obj, middle, m, angle, c, false) &&
        !(onTile && (SeenAt(obj, lower, m, angle, c, true) || SeenAt(obj, upper, m, angle, c, true)))) {
        return;
    }
    const OverlayPoint p = ProjectToOverlay(m, lower.x, lower.height, lower.z);
    const OverlayPoint q = ProjectToOverlay(m, upper.x, upper.height, upper.z);
    HWND view = View3DWindow();
    HDC dc = GetElevationDC(view);
    if (!dc) {
        return;
    }
    const float zoom = s->ElevationView[3];
    DrawElevationDimensionLine(dc, std::fabs(lower.height - upper.height), p.x + b * zoom, p.y, q.x + b * zoom, q.y,
                               zoom);
    ReleaseElevationDC(view, dc);
}

void DrawIfAsked(const PlanObject* obj, int32_t bit, const ScenePoint& lower, const ScenePoint& upper,
                 const ElevationMatrices& m, float b, float c) {
    if ((obj->ViewLink & bit) && IsDimensionLongEnough(lower, upper)) {
        DrawVerticalElevationDimension(obj, lower, upper, m, b, c);
    }
}

ScenePoint Raised(ScenePoint p, float by) {
    p.height -= by;
    return p;
}

void DrawOpeningDimensions(PlanObject* obj, const ElevationMatrices& m, bool heightToo) {
    const DesignSettings* s = CurrentSettings();
    PlanObject* wall = obj->Parent;
    const OpeningRecord* record = wall ? OpeningRecordOf(obj) : nullptr;
    if (!record || !record->segmentStart || !record->segmentEnd) {
        return;
    }
    const PathPoint* a = record->segmentStart;
    const PathPoint* e = record->segmentEnd;
    // The placement record and the section's points hold display units already.
    const float floor = OpeningFloorDepth(wall, record, s) + a->Height;
    float length = 0.0f;
    const float direction = VectorAngleAndLength(a->X, a->Y, e->X, e->Y, &length);
    float dx = 0.0f, dy = 0.0f;
    PolarOffset(direction, record->offset, &dx, &dy);
    const ScenePoint base = {a->X + dx, -floor, a->Y + dy};
    const float elevation = record->elevation;
    const float height = record->height;
    ScenePoint sill = Raised(base, elevation);
    if (obj->Kind == ObjectKind::Accessory) {
        sill = Raised(sill, -height);
    }
    const float c = std::fabs(PlanUnitsToDisplay(wall->LineWidth, s, false)) + kWallClearance;
    DrawIfAsked(obj, kElevationDimensionBit, base, sill, m, 0.0f, c);
    if (heightToo) {
        const float rise = OpeningDimensionHeight(obj->Kind, record->style, height, record->width);
        DrawIfAsked(obj, kHeightDimensionBit, sill, Raised(sill, rise), m, 0.0f, c);
    }
}

// The floor point in front of the object's 3D extent on the side that faces the viewer.
bool AnchorOf(const PlanObject* obj, int angle, ScenePoint* anchor) {
    float box[6];
    SetEmptyExtentBox(box);
    ExtendExtentsByObject3D(obj, 0, box, 0);
    if (IsEmptyExtentBox(box)) {
        return false;
    }
    const float midX = (box[1] + box[4]) / 2.0f, midZ = (box[2] + box[5]) / 2.0f;
    switch (angle) {
    case kFront: *anchor = {midX, 0.0f, box[5]}; break;
    case kBack: *anchor = {midX, 0.0f, box[2]}; break;
    case kRight: *anchor = {box[4], 0.0f, midZ}; break;
    default: *anchor = {box[1], 0.0f, midZ}; break;
    }
    return true;
}

// The lowest height of the outline's points; false when none lies below the start value, as an
// outline with no points does.
bool LowestPointHeight(const PlanObject* obj, float* lowest) {
    float low = kNoLowestHeight;
    for (const PathPoint* point = obj->FirstPoint; point; point = point->Next) {
        if (point->Height < low) {
            low = point->Height;
        }
    }
    *lowest = low;
    return low < kNoLowestHeight;
}

// How far the roof rises: the height its first plane (or first generated part) spans, measured on
// bounds worked out afresh.
bool RoofRise(const PlanObject* roof, float* rise) {
    PlanObject* part = static_cast<PlanObject*>(roof->KindData);
    if (roof->Kind != ObjectKind::Roof || !part) {
        part = roof->GeneratedParts;
    }
    if (!part) {
        return false;
    }
    UpdateObjectExtentOnly(part);
    *rise = std::fabs(part->Extent3D[3] - part->Extent3D[0]);
    return true;
}

void DrawObjectDimensionsDeep(PlanObject* obj, const ElevationMatrices& m) {
    DrawObjectElevationDimensions(obj, m);
    for (PlanObject* child = obj->FirstChild; child; child = child->Next) {
        DrawObjectDimensionsDeep(child, m);
    }
}

} // namespace

float OpeningDimensionHeight(int16_t kind, int16_t style, float height, float width) {
    if (kind != ObjectKind::Window) {
        return height;
    }
    switch (style) {
    case 601:
    case 618:
    case 624:
    case 625: return width / 2.0f;
    case 602: return width / 4.0f;
    case 609:
    case 610:
    case 616:
    case 617:
    case 620:
    case 621:
    case 622:
    case 623: return width;
    default: return height;
    }
}

bool IsDimensionLongEnough(const ScenePoint& lower, const ScenePoint& upper) {
    return std::fabs(lower.height - upper.height) > kShortestElevationDimension;
}

void DrawElevationDimensions(Layer* firstFloor) {
    ElevationMatrices m;
    if (!View3DWindow() || !SetupElevationProjection(&m)) {
        return;
    }
    for (Layer* floor = firstFloor; floor; floor = floor->Next) {
        if (!floor->Visible) {
            continue;
        }
        for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            DrawObjectDimensionsDeep(obj, m);
        }
    }
}

void DrawObjectElevationDimensions(PlanObject* obj, const ElevationMatrices& m) {
    const DesignSettings* s = CurrentSettings();
    if (!obj || !s || !View3DWindow() || !(obj->ViewLink & (kElevationDimensionBit | kHeightDimensionBit))) {
        return;
    }
    const int angle = static_cast<int>(s->ElevationView[0]);
    if (angle != kFront && angle != kRight && angle != kBack && angle != kLeft) {
        return;
    }
    const uint32_t hidden = s->ViewFlags;
    switch (obj->Kind) {
    case ObjectKind::Door:
    case ObjectKind::Window:
    case ObjectKind::Accessory: DrawOpeningDimensions(obj, m, true); return;
    case ObjectKind::WallSymbol:
        if (IsWallItemShownForPlans(obj, hidden)) {
            DrawOpeningDimensions(obj, m, false);
        }
        return;
    case ObjectKind::Group:
        if (!GroupDimensionsShown(obj->Material, hidden)) {
            return;
        }
        break;
    case ObjectKind::Plant:
        if (hidden & kHidePlants) {
            return;
        }
        break;
    case ObjectKind::Roof:
    case ObjectKind::FreehandRoof:
        if (hidden & kHideRoofs) {
            return;
        }
        break;
    case ObjectKind::Edging:
        if (!obj->FloatAboveTerrain) {
            return;
        }
        break;
    case ObjectKind::Fence:
        if (obj->Material != kMeasuredFenceStyle || !obj->FloatAboveTerrain) {
            return;
        }
        break;
    default: break;
    }
    ScenePoint p;
    if (!AnchorOf(obj, angle, &p)) {
        return;
    }
    if (obj->Kind == ObjectKind::Stairway) {
        // A stair is measured at its outer edge, where its first step stands.
        p = TowardViewer(p, angle, PlanUnitsToDisplay(obj->Params[0], s, false));
    }
    const auto display = [s](float value) { return PlanUnitsToDisplay(value, s, false); };
    const ScenePoint raised = Raised(p, display(obj->Elevation));
    switch (obj->Kind) {
    case ObjectKind::Floor:
    case ObjectKind::Deck:
    case ObjectKind::Fence: {
        // A floor's thickness, a deck's surface height and a fence's height stand on the elevation.
        const int param = obj->Kind == ObjectKind::Floor ? 2 : (obj->Kind == ObjectKind::Fence ? 1 : 0);
        DrawIfAsked(obj, kElevationDimensionBit, p, raised, m, 0.0f, 0.0f);
        DrawIfAsked(obj, kHeightDimensionBit, raised, Raised(raised, display(obj->Params[param])), m, 1.0f, 1.0f);
        return;
    }
    case ObjectKind::Stairway:
        DrawIfAsked(obj, kElevationDimensionBit, p, raised, m, 0.0f, 0.0f);
        if (obj->GeneratedParts) {
            DrawIfAsked(obj, kHeightDimensionBit, raised, Raised(raised, display(obj->Params[4])), m, 0.0f, 0.0f);
        }
        return;
    case ObjectKind::Railing: {
        float lowest = 0.0f;
        if (!LowestPointHeight(obj, &lowest)) {
            return;
        }
        const ScenePoint foot = Raised(p, lowest);
        DrawIfAsked(obj, kElevationDimensionBit, p, foot, m, 0.0f, 0.0f);
        DrawIfAsked(obj, kHeightDimensionBit, foot, Raised(foot, display(obj->Params[0])), m, 0.0f,
                    kRailingClearance);
        return;
    }
    case ObjectKind::Roof:
    case ObjectKind::FreehandRoof: {
        DrawIfAsked(obj, kElevationDimensionBit, p, raised, m, 0.0f, 0.0f);
        float rise = 0.0f;
        if (RoofRise(obj, &rise)) {
            if (obj->Kind == ObjectKind::FreehandRoof) {
                rise -= display(kFreehandRoofOverhang);
            }
            DrawIfAsked(obj, kHeightDimensionBit, raised, Raised(raised, rise), m, 0.0f, 0.0f);
        }
        return;
    }
    case ObjectKind::Edging:
    case ObjectKind::Plant:
    case ObjectKind::Group: DrawIfAsked(obj, kElevationDimensionBit, p, raised, m, 0.0f, 0.0f); return;
    default: return;
    }
}

bool IsWallItemShownForPlans(const PlanObject* obj, uint32_t filterBits) {
    if (!obj) {
        return false;
    }
    switch (obj->Kind) {
    case ObjectKind::Door:
    case ObjectKind::Window:
    case ObjectKind::Accessory: return true;
    case ObjectKind::WallSymbol: break;
    default: return false;
    }
    const int32_t code = obj->Subkind;
    const auto in = [code](int32_t low, int32_t high) { return code >= low && code <= high; };
    if (code == 55 || in(65, 67) || code == 70 || in(73, 78) || in(83, 87)) {
        return !(filterBits & kHideElectrical);
    }
    if (in(90, 97) || code == 99 || code == 109) {
        return !(filterBits & kHidePlumbing);
    }
    if (code == 124) {
        return !(filterBits & kHideHvac);
    }
    return false;
}

bool GroupDimensionsShown(int32_t code, uint32_t filterBits) {
    const auto in = [code](int32_t low, int32_t high) { return code >= low && code <= high; };
    if (code == 68 || code == 71 || code == 72 || code == 117 || in(150, 152)) {
        return false;
    }
    if (code == 69 || in(79, 82) || code == 88 || code == 110 || in(146, 149) || in(229, 247)) {
        return !(filterBits & kHideElectrical);
    }
    if (code == 98) {
        return !(filterBits & kHidePlumbing);
    }
    if (in(118, 123)) {
        return !(filterBits & kHideHvac);
    }
    return !(filterBits & kHideObjects);
}

int TakeDrawnElevationDimensions(DrawnElevationDimension* out, int capacity) {
    const int n = g_drawnCount < capacity ? g_drawnCount : capacity;
    for (int i = 0; i < n; ++i) {
        out[i] = g_drawn[i];
    }
    g_drawnCount = 0;
    return n;
}
