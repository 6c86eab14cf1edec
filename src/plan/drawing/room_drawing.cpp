// The rooms in the plan: tints, foundation strips, labels and the hover highlight.
#include "plan/drawing/room_drawing.h"

#include <vector>

#include "building/rooms/room_lookups.h"
#include "building/rooms/room_selection.h"
#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/edits/selection_filter.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/needs/needs_images.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "plan/drawing/plan_object_drawing.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/view/gdi_scopes.h"
#include "plan/view/plan_drawing_context.h"

namespace {

// Turns the room set's outlines into window polygons and paints, strokes or highlights them. The
// current floor's set comes from one lookup that also guarantees the settings; only the labels
// take their rooms from a floor passed in. Outlines are gathered in a point vector by helpers that
// append, which lets the hover highlight join two loops into one polygon. The foundation strip
// works in plan coordinates instead and projects each finished edge.
constexpr uint32_t kFoundationPlanBit = 0x1;
constexpr uint32_t kFloorPlanBit = 0x2;
constexpr float kParallelSlopes = 0.005f;

// Whenever set is not null, settings is not null either, so callers test the set alone before
// using both.
struct FloorRooms {
    const DesignSettings* settings;
    RoomSet* set;
};

FloorRooms CurrentRooms() {
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return {nullptr, nullptr};
    }
    return {doc->settings, CurrentFloorRoomSet()};
}

POINT WindowPoint(float x, float z) {
    float at[2];
    ProjectPlanPoint(x, 0.0f, z, false, at);
    return {RoundToDevice(at[0]), RoundToDevice(at[1])};
}

// A room's outline in window points, closed (its first point again at the end).
void AppendRoomOutline(const RoomSet* set, const Room& room, std::vector<POINT>* points) {
    for (int32_t i = 0; i < room.pointIndexCount; i++) {
        float x = 0.0f, z = 0.0f;
        GetRoomPoint(set, room.pointIndices[i], &x, &z);
        points->push_back(WindowPoint(x, z));
    }
    // Counting back from the end finds this loop's own first point even when the vector already
    // held others: with 5 points before it and 4 corners added, the size is 9 and index 5 is
    // repeated.
    if (room.pointIndexCount > 0) {
        points->push_back((*points)[points->size() - (size_t)room.pointIndexCount]);
    }
}

// A perimeter's outward offset outline in window points, closed.
void AppendOffsetOutline(const Room& region, std::vector<POINT>* points) {
    for (int32_t i = 0; i < region.offsetOutlineCount; i++) {
        points->push_back(WindowPoint(region.offsetOutline[i].x, region.offsetOutline[i].z));
    }
    if (region.offsetOutlineCount > 0) {
        points->push_back((*points)[points->size() - (size_t)region.offsetOutlineCount]);
    }
}

// Selects a pen and a brush for one polygon and puts the old ones back when it goes; both are
// deleted then. Without a pen the outline is not drawn, without a brush the inside is not filled.
class PolygonTools {
  public:
    // Takes over the pen passed in, so the caller must not delete it; a null pen selects the stock
    // null pen, which is not deleted.
    PolygonTools(HDC dc, HPEN pen, COLORREF fill)
        : made_(CreateSolidBrush(fill)),
          pen_(dc, pen ? (HGDIOBJ)pen : GetStockObject(NULL_PEN), pen != nullptr),
          brush_(dc, made_ ? (HGDIOBJ)made_ : GetStockObject(NULL_BRUSH), made_ != nullptr) {}

  private:
    // Must stay declared before brush_: members are initialised in declaration order and brush_
    // reads this handle.
    HBRUSH made_;
    SelectedGdiObject pen_;
    SelectedGdiObject brush_;
};

// One foundation strip line: the perimeter's edges moved half the foundation out to one side,
// each drawn from where it meets the edge before it to where it meets the edge after it.
void DrawStripSide(HDC dc, const std::vector<float>& xs, const std::vector<float>& zs, float half, float turn) {
    // The caller passes at least three points; the wrapping index arithmetic below relies on n not
    // being 0.
    const size_t n = xs.size();
    // Edge i runs from point i-1 to point i, moved sideways.
    std::vector<float> ax(n), az(n), bx(n), bz(n);
    for (size_t i = 0; i < n; i++) {
        // Adding n before subtracting keeps the unsigned index from wrapping below zero, so edge 0
        // is the closing edge from the last point to the first.
        const size_t p = (i + n - 1) % n;
        float length = 0.0f, dx = 0.0f, dz = 0.0f;
        const float angle = VectorAngleAndLength(xs[p], zs[p], xs[i], zs[i], &length);
        PolarOffset(angle + turn, half, &dx, &dz);
        ax[i] = xs[p] + dx, az[i] = zs[p] + dz;
        bx[i] = xs[i] + dx, bz[i] = zs[i] + dz;
    }
    // Gives the corner shared by two consecutive moved edges. For a square from (0, 0) to (100,
    // 100) and a half width of 10, the corner at (100, 0) becomes (90, 10) on one side and (110,
    // -10) on the other.
    auto joint = [&](size_t first, size_t second, bool atStart, float* x, float* z) {
        const float s1 = LineSlope(ax[first], az[first], bx[first], bz[first]);
        const float s2 = LineSlope(ax[second], az[second], bx[second], bz[second]);
        const float difference = s1 > s2 ? s1 - s2 : s2 - s1;
        // Nearly equal slopes would put the crossing far away or leave none, so the touching end
        // of the neighbouring edge is used instead.
        if (difference < kParallelSlopes) {
            // Edges running on in one line join where they touch, not at a far-off crossing.
            *x = atStart ? bx[first] : ax[second];
            *z = atStart ? bz[first] : az[second];
            return;
        }
        IntersectLines(ax[first], az[first], bx[first], bz[first], ax[second], az[second], bx[second], bz[second], x,
                       z);
    };
    for (size_t i = 0; i < n; i++) {
        float start[3] = {0, 0, 0}, end[3] = {0, 0, 0};
        joint((i + n - 1) % n, i, true, &start[0], &start[2]);
        joint(i, (i + 1) % n, false, &end[0], &end[2]);
        POINT a, b;
        // An edge that cannot be projected is left out by itself; the others are still drawn.
        if (ProjectPlanSegment(start, end, &a, &b, dc)) {
            MoveToEx(dc, a.x, a.y, nullptr);
            LineTo(dc, b.x, b.y);
        }
    }
}

} // namespace

void DrawRoomFills(HDC dc) {
    const FloorRooms rooms = CurrentRooms();
    if (!dc || !rooms.set) {
        return;
    }
    RoomSet* set = rooms.set;
    std::vector<POINT> points;
    // Perimeters go first because each is filled over its whole offset outline; the rooms painted
    // afterwards cover what they overlap, and the rest stays visible as a band around them.
    for (int32_t i = 0; set->regions && i < set->regionCount; i++) {
        const Room& region = set->regions[i];
        const bool hovered = g_App.roomHoverKind == kHoverRegion && g_App.roomHoverIndex == i;
        if ((!region.selected && !hovered) || region.offsetOutlineCount < 3) {
            continue;
        }
        points.clear();
        AppendOffsetOutline(region, &points);
        PolygonTools tools(dc, CreatePen(PS_SOLID, 1, RGB(0, 0, 0)), PlanDeviceColour(kSelectedRoomFill));
        Polygon(dc, points.data(), (int)points.size());
    }
    // With the winding rule, an outline that overlaps itself in the same direction is filled
    // throughout, where the alternate rule would leave holes. Both modes are put back at the end.
    const int previousFill = SetPolyFillMode(dc, WINDING);
    const int previousRop = SetROP2(dc, R2_COPYPEN);
    // Going backwards leaves the room with the lower index on top where two overlap.
    for (int32_t i = set->roomCount - 1; set->rooms && i >= 0; i--) {
        const Room& room = set->rooms[i];
        if (room.pointIndexCount < 3) {
            continue;
        }
        points.clear();
        AppendRoomOutline(set, room, &points);
        const RGB16 colour = room.selected ? kSelectedRoomFill : rooms.settings->PerimeterColor;
        PolygonTools tools(dc, nullptr, PlanDeviceColour(colour));
        Polygon(dc, points.data(), (int)points.size());
    }
    SetROP2(dc, previousRop);
    SetPolyFillMode(dc, previousFill);
}

void DrawFoundationOutlines(HDC dc) {
    const FloorRooms rooms = CurrentRooms();
    if (!dc || !rooms.set) {
        return;
    }
    const RoomSet* set = rooms.set;
    // GDI draws dashes only with a pen one unit wide; a wider one would come out solid.
    HPEN pen = CreatePen(PS_DASH, 1, RGB(255, 0, 0));
    HGDIOBJ previousPen = SelectObject(dc, pen ? (HGDIOBJ)pen : GetStockObject(BLACK_PEN));
    // In transparent mode the gaps between the dashes leave the drawing beneath them as it is.
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    std::vector<float> xs, zs;
    for (int32_t r = 0; set->regions && r < set->regionCount; r++) {
        const Room& region = set->regions[r];
        // Written as a negated comparison, so a width that is not a number is skipped along with
        // zero and negative ones.
        if (!region.outermost || !(region.foundationWidth > 0.0f) || region.pointIndexCount < 3) {
            continue;
        }
        xs.assign((size_t)region.pointIndexCount, 0.0f);
        zs.assign((size_t)region.pointIndexCount, 0.0f);
        for (int32_t i = 0; i < region.pointIndexCount; i++) {
            GetRoomPoint(set, region.pointIndices[i], &xs[(size_t)i], &zs[(size_t)i]);
        }
        // The width is converted to display units before it is halved, since the offsets are added
        // to point coordinates. The two calls differ only in the sign of the quarter turn, one for
        // each side of the perimeter.
        const float half = PlanUnitsToDisplay(region.foundationWidth, rooms.settings, false) / 2.0f;
        DrawStripSide(dc, xs, zs, half, kQuarterTurnF);
        DrawStripSide(dc, xs, zs, half, -kQuarterTurnF);
    }
    SetBkMode(dc, previousMode);
    // The pen has to be deselected before it is deleted, as GDI does not delete an object still
    // selected into a context.
    SelectObject(dc, previousPen);
    if (pen) {
        DeleteObject(pen);
    }
}

void DrawRoomLabels(HDC dc, Layer* floor, int32_t flags) {
    const RoomSet* set = floor ? floor->Rooms : nullptr;
    if (!dc || !set || !g_App.currentDocument || !g_App.currentDocument->settings) {
        return;
    }
    // Rooms without a label object are passed over.
    for (int32_t i = 0; set->rooms && i < set->roomCount; i++) {
        if (set->rooms[i].labelObject) {
            DrawPlanObject(dc, set->rooms[i].labelObject, nullptr, flags, nullptr);
        }
    }
}

int32_t HighlightRoomUnderCursor(HDC dc, int32_t x, int32_t y, const RGB16* fill, int32_t fillAlpha,
                                 const RGB16* outline, int32_t outlineWidth, int16_t* kind) {
    if (kind) {
        *kind = kHoverNone;
    }
    const FloorRooms rooms = CurrentRooms();
    const RoomSet* set = rooms.set;
    if (!dc || !set || set->roomCount <= 0 || set->regionCount <= 0 || (!fill && !outline)) {
        return -1;
    }
    std::vector<POINT> points;
    // A room that is selected, or that the filter refuses, does not end the search: control falls
    // through to the perimeter test for the same point.
    const int32_t room = FindRoomAtPoint(x, y);
    if (room >= 0 && !set->rooms[room].selected && AreRoomsSelectable()) {
        AppendRoomOutline(set, set->rooms[room], &points);
        // Only the fill is drawn for a room. With just an outline colour nothing is painted, yet
        // the room's index and kind are still reported.
        if (fill) {
            FillPolygonAlpha(dc, points.data(), (int)points.size(), PlanDeviceColour(*fill), fillAlpha);
        }
        if (kind) {
            *kind = kHoverRoom;
        }
        return room;
    }
    const int32_t region = FindRegionAtPoint(x, y);
    if (region < 0 || set->regions[region].selected || !AreWallPerimetersSelectable()) {
        return -1;
    }
    const Room& band = set->regions[region];
    // Both loops must be closed: the link from the offset outline to the inner one and the way
    // back then run along the same line and enclose no area.
    AppendOffsetOutline(band, &points);
    // Marks where the offset outline ends, closing point included (5 for four corners), so the
    // stroke below leaves out the inner loop.
    const size_t offsetPoints = points.size();
    AppendRoomOutline(set, band, &points);
    if (fill) {
        // Under the alternate rule the two loops leave the room inside unpainted: only the band
        // of the walls shows.
        FillPolygonAlpha(dc, points.data(), (int)points.size(), PlanDeviceColour(*fill), fillAlpha);
    }
    if (outline) {
        DrawPolygonOutline(dc, points.data(), (int)offsetPoints, PlanDeviceColour(*outline), outlineWidth);
    }
    if (kind) {
        *kind = kHoverRegion;
    }
    return region;
}
