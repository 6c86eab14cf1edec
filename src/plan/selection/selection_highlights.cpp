// The selection over the painted plan: the three-pass highlight of selected objects, the bands of
// selected windows, handles of selected points and objects, and the centre marks of closed objects.
#include <cstring>
#include <initializer_list>

#include "plan/selection/selection_highlights.h"

#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/ids/tool_table.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/object_display.h"
#include "core/view/plan_zoom.h"
#include "core/view/view_projection.h"
#include "plan/drawing/opening_symbols.h"
#include "plan/drawing/plan_object_drawing.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/drawing/wall_symbols_plan.h"
#include "plan/snapping/auto_snap.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_drawing_context.h"

namespace {

// Walks the layers and their objects in list order and draws an object's highlight first, then its
// handles, then its centre mark. DrawObjectHighlight steers this: it picks the highlight by kind,
// learns from the result whether handles are wanted, and calls itself for members whose points are
// edited singly. Pen width and colour reach the plan drawer through shared fields of g_App, so
// highlightPenActive must be set before the passes and cleared after them. LayerHighlightStamp
// condenses the state the drawing depends on into one number, so a new condition in the drawing
// code needs a matching entry there.
constexpr float kHalfPi = 1.5707963f;
constexpr int kCentreMarkReach = 10;

// Widens 8-bit channels to 16 bits: 257 is 65535 / 255, so 0 stays 0, 255 becomes 65535 and 246
// becomes 63222.
RGB16 PassColour(const HighlightPass& pass) {
    return {(uint16_t)(pass.red * 257), (uint16_t)(pass.green * 257), (uint16_t)(pass.blue * 257)};
}

COLORREF PassDeviceColour(const HighlightPass& pass) {
    return RGB(pass.red, pass.green, pass.blue);
}

void SetHighlightPen(const HighlightPass& pass) {
    g_App.highlightPenWidth = pass.width;
    g_App.highlightPenColour = PassColour(pass);
}

// Both ends belong to the range, so 79 to 83 takes in five codes.
bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

// Symbol groups that show their selection by their highlight alone, without handles.
bool IsHandlelessSymbolCode(int32_t code) {
    return code == 68 || code == 69 || code == 71 || code == 72 || InRange(code, 79, 83) || code == 88 || code == 98 ||
           code == 110 || InRange(code, 118, 123) || InRange(code, 146, 152) || InRange(code, 229, 247);
}

// The kind is tested first; a group is then judged by its Material, which holds the symbol code.
bool HasNoHandles(const PlanObject* obj) {
    const int16_t kind = obj->Kind;
    if (kind == 110 || kind == ObjectKind::FoundationPier || kind == ObjectKind::SprinklerHead ||
        kind == ObjectKind::Accessory || kind == ObjectKind::Skylight || InRange(kind, 229, 247)) {
        return true;
    }
    return kind == ObjectKind::Group && IsHandlelessSymbolCode(obj->Material);
}

// The generated parts that take the highlight before their object: every part of a pathway, the
// parts of kind 43 of a stairway or deck.
bool TakesPartHighlight(const PlanObject* obj, const PlanObject* part) {
    if (obj->Kind == ObjectKind::Pathway) {
        return true;
    }
    return (obj->Kind == ObjectKind::Stairway || obj->Kind == ObjectKind::Deck) &&
           part->Kind == ObjectKind::StairTread;
}

// The three passes of an object through the plan drawer with the highlight pen.
void DrawInPasses(HDC dc, PlanObject* obj, const RECT* clip, int32_t flags) {
    // The widest pen goes first because later passes paint over earlier ones: widths 7, 3 and 1 on
    // the same line leave 2 of pale yellow and 1 of orange showing on either side of the black. In
    // another order the wide pen would hide the rest.
    for (const HighlightPass& pass : kHighlightPasses) {
        SetHighlightPen(pass);
        DrawPlanObject(dc, obj, clip, flags, nullptr);
    }
}

// Generated parts come before the object, so the object's own passes lie on top where they meet.
// The active flag must be cleared on the way out, or later plan drawing would still find it set.
void DrawThreePassHighlight(HDC dc, PlanObject* obj, const RECT* clip) {
    g_App.highlightPenActive = 1;
    for (PlanObject* part = obj->GeneratedParts; part; part = part->Next) {
        if (TakesPartHighlight(obj, part)) {
            DrawInPasses(dc, part, clip, kDrawSelectedOnly);
        }
    }
    const int16_t kind = obj->Kind;
    // These kinds carry attached members, so they are drawn with the selected-only flag; other
    // kinds are drawn with kDrawEveryObject.
    const bool hostKind = kind == ObjectKind::Wall || kind == ObjectKind::Roof || kind == ObjectKind::Deck ||
                          kind == ObjectKind::FreehandRoof;
    // Without enhanced highlighting a library object gets no pen passes here, but its handles are
    // still decided by the caller.
    if (kind != ObjectKind::LibraryObject || g_App.enhancedHighlighting) {
        DrawInPasses(dc, obj, clip, hostKind ? kDrawSelectedOnly : kDrawEveryObject);
    }
    g_App.highlightPenActive = 0;
}

// The highlight of a selected object; false when its handles are not wanted.
bool DrawSelectedHighlight(HDC dc, PlanObject* obj, const RECT* clip) {
    switch (obj->Kind) {
    case ObjectKind::Door:
        g_App.highlightPenActive = 1;
        for (const HighlightPass& pass : kHighlightPasses) {
            SetHighlightPen(pass);
            DrawDoorPlanSymbol(dc, obj, 0, nullptr);
        }
        g_App.highlightPenActive = 0;
        return true;
    case ObjectKind::Window:
        // The bands go from the outermost inwards, 4, 3, 2, 1, as each filled one covers the
        // middle of the one before. Bands 4 and 3 take their fill from highlightPenColour, so it
        // has to be changed between them.
        g_App.highlightPenColour = PassColour(kHighlightPasses[0]);
        DrawOpeningHighlight(obj, 4);
        g_App.highlightPenColour = PassColour(kHighlightPasses[1]);
        DrawOpeningHighlight(obj, 3);
        DrawOpeningHighlight(obj, 2);
        DrawOpeningHighlight(obj, 1);
        return true;
    case ObjectKind::WallSymbol:
        if (!g_App.enhancedHighlighting) {
            return true;
        }
        for (const HighlightPass& pass : kHighlightPasses) {
            // Wall symbols are drawn with a pen selected into the context here, not through the
            // g_App highlight fields. If the pen can't be created, the pass still draws with the
            // context's current pen.
            HPEN pen = CreatePen(PS_SOLID, pass.width, PassDeviceColour(pass));
            HGDIOBJ previous = pen ? SelectObject(dc, pen) : nullptr;
            DrawWallSymbol(dc, obj, clip, 0, nullptr, obj->Subkind);
            if (pen) {
                // The earlier pen goes back before DeleteObject, because GDI can't delete a pen
                // that is still selected into a context.
                SelectObject(dc, previous);
                DeleteObject(pen);
            }
        }
        // The three passes are enough to show the selection, so no handles follow. With enhanced
        // highlighting off, the branch above asks for handles instead.
        return false;
    default:
        break;
    }
    const int16_t kind = obj->Kind;
    // With enhanced highlighting off, handles alone mark these kinds. This test comes before
    // HasNoHandles, so even a group with a handleless symbol code gets them in that case.
    if (!g_App.enhancedHighlighting &&
        (kind == ObjectKind::Group || kind == ObjectKind::IslandCabinet || kind == ObjectKind::WallCabinet)) {
        return true;
    }
    const bool handles = !HasNoHandles(obj);
    DrawThreePassHighlight(dc, obj, clip);
    return handles;
}

// The tools during which no centre marks show: the resize, zoom and pan tools, the drawing tools
// that place by their own points, and the point editors.
bool HidesCentreMarks(int16_t tool) {
    return ToolInSet(tool, kHidesCentreMarksSet);
}

// Reads the current document without a null test, so the caller must have made sure of an open
// document and its settings, as DrawObjectCentreMark does.
bool ShowsCentreMark(const PlanObject* obj, const DesignSettings* settings) {
    const Document* doc = g_App.currentDocument;
    const int16_t tool = g_App.currentToolId;
    if (HidesCentreMarks(tool) || doc->viewModeFlag || !settings->AutoSnap ||
        !(settings->SnapKinds & kAutoSnapObjectCenter) || !IsObjectInPlanMask(obj, settings->VisiblePlans)) {
        return false;
    }
    // With the Select tool only while a press that hit something drags.
    if (tool == kSelectObjectsTool && !(g_App.toolDragging && g_PressHit.hit)) {
        return false;
    }
    // The root is looked up so that an object attached to a wall at any depth is left out, as the
    // wall itself is.
    const PlanObject* root = GetRootObject(obj);
    const int16_t kind = obj->Kind;
    if ((root && root->Kind == ObjectKind::Wall) || kind == ObjectKind::Skylight || kind == ObjectKind::Wall ||
        kind == ObjectKind::RotatedText || kind == ObjectKind::MultiLineText) {
        return false;
    }
    // Groups are decided by symbol code alone, whatever their points. The list differs from the
    // handleless one: code 56 is refused here, while 79 to 83, 88 and 146 to 152 have no handles
    // but do get a mark.
    if (kind == ObjectKind::Group) {
        const int32_t code = obj->Material;
        return !(code == 56 || code == 68 || code == 69 || code == 71 || code == 72 || code == 98 || code == 110 ||
                 InRange(code, 118, 123) || InRange(code, 229, 247));
    }
    // Needs at least three points and a closed outline, so a closed pair of points gets no mark.
    return obj->PointCount > 2 && obj->Closed;
}

// The cast drops the fraction, so adding a half first rounds values from zero upwards to the
// nearest pixel: 12.4 gives 12 and 12.5 gives 13.
int32_t Whole(float value) {
    return (int32_t)(value + 0.5f);
}

} // namespace

// The layer returned is the end of the chain even when it is hidden and drew nothing; an empty
// chain gives null.
Layer* DrawAllLayerHighlights(Layer* firstLayer, const RECT* clip) {
    Layer* last = nullptr;
    for (Layer* layer = firstLayer; layer; layer = layer->Next) {
        DrawLayerHighlights(layer, clip);
        last = layer;
    }
    return last;
}

void DrawLayerHighlights(Layer* layer, const RECT* clip) {
    if (g_App.capturingPreview || !layer || !layer->Visible) {
        return;
    }
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        DrawObjectHighlight(obj, clip);
    }
}

namespace {

// Mixes the bytes of a value into the stamp, eight at a time.
template <typename T>
void Stamp(uint64_t* stamp, const T& value) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&value);
    // A value whose size is no multiple of eight ends in a partly filled word whose other bytes
    // stay zero: 12 bytes give one word of 8 and one of 4. The multiplication makes the result
    // depend on the order of the values, so swapped objects change the stamp.
    for (size_t i = 0; i < sizeof value; i += 8) {
        uint64_t word = 0;
        memcpy(&word, bytes + i, sizeof value - i < 8 ? sizeof value - i : 8);
        *stamp = (*stamp ^ word) * 0x9E3779B97F4A7C15ull;
        *stamp ^= *stamp >> 29;
    }
}

// What of an object its highlight and centre mark are drawn from, short of its points: walking
// every point of a large design at each frame would cost more than the frame. A point's selection
// shows in g_SelectionChanges; an edit of its place, in the object's extents (every edit refreshes
// them), or in its list when points are added, removed or made anew.
void StampObjects(uint64_t* stamp, const PlanObject* obj) {
    for (; obj; obj = obj->Next) {
        // The address itself is mixed in, not what it points to, so replacing or reordering
        // objects shows even when their fields are equal.
        Stamp(stamp, obj);
        Stamp(stamp, obj->Kind);
        Stamp(stamp, obj->Closed);
        Stamp(stamp, obj->Selectable);
        Stamp(stamp, obj->LineWidth);
        Stamp(stamp, obj->Bounds2D);
        Stamp(stamp, obj->Extent3D);
        Stamp(stamp, obj->FirstPoint);
        Stamp(stamp, obj->PointCount);
        Stamp(stamp, obj->Material);
        Stamp(stamp, obj->Subkind);
        Stamp(stamp, obj->PlanBits);
        // Members are stamped with their owner, because DrawObjectHighlight can draw highlights
        // and marks for them too.
        StampObjects(stamp, obj->FirstChild);
    }
}

} // namespace

uint64_t LayerHighlightStamp(const Layer* layer) {
    // The start must not be zero: from zero, a run of zero words would leave the stamp at zero
    // however long it was.
    uint64_t stamp = 14695981039346656037ull;
    const Document* doc = g_App.currentDocument;
    const DesignSettings* settings = doc ? doc->settings : nullptr;
    Stamp(&stamp, layer);
    // Mixes in the address of the settings, which tells one design's settings from another's; the
    // fields that matter are added one by one below.
    Stamp(&stamp, settings);
    Stamp(&stamp, doc ? doc->viewModeFlag : 0);
    if (settings) {
        Stamp(&stamp, settings->AutoSnap);
        Stamp(&stamp, settings->SnapKinds);
        Stamp(&stamp, settings->VisiblePlans);
    }
    Stamp(&stamp, g_App.currentToolId);
    Stamp(&stamp, g_App.capturingPreview);
    Stamp(&stamp, g_App.perspectiveFlag);
    Stamp(&stamp, g_App.toolDragging);
    Stamp(&stamp, g_PressHit.hit);
    Stamp(&stamp, g_SelectionChanges);
    // A null layer still gives a stamp, made from the application state alone.
    if (layer) {
        Stamp(&stamp, layer->Visible);
        StampObjects(&stamp, layer->FirstObject);
    }
    return stamp;
}

void DrawObjectHighlight(PlanObject* obj, const RECT* clip) {
    const Document* doc = g_App.currentDocument;
    if (!obj || !doc || !doc->settings) {
        return;
    }
    // One selected point is enough for IsObjectSelected, so moving a single corner still
    // highlights the whole object.
    const bool selected = IsObjectSelected(obj);
    const bool pointWise = IsPointEditMode(g_App.currentToolId, obj) || obj->Kind == ObjectKind::Line;
    // Nothing of an object that is not selected shows, unless its points or members may be.
    if (!selected && (!pointWise || (!obj->FirstChild && !HasSelectedPoint(obj)))) {
        DrawObjectCentreMark(obj);
        return;
    }
    bool handles = true;
    // In the view mode the highlight is skipped, but handles stays true, so selected points and
    // members are still visited. The same holds when no drawing context can be had.
    if (selected && !doc->viewModeFlag) {
        HWND view = PlanViewWindow();
        HDC dc = GetPlanDC(view);
        if (dc) {
            handles = DrawSelectedHighlight(dc, obj, clip);
            ReleasePlanDC(view, dc);
        }
        const int16_t kind = obj->Kind;
        // Overrides the answer of DrawSelectedHighlight: these kinds show the highlight without
        // handles.
        if (kind == ObjectKind::Plant || kind == 153) {
            handles = false;
        }
        // Drawn whatever handles says, and after the plan context above has been released.
        if (kind == ObjectKind::Stairway || kind == ObjectKind::DeckStep || kind == ObjectKind::Dormer) {
            DrawObjectFeedback(obj);
        }
    }
    // When handles is false the member loop is skipped as well, not just the handles of the object
    // itself.
    if (handles) {
        if (pointWise) {
            // A dimension gets no point handles, but its members are still visited.
            if (obj->Kind != ObjectKind::Dimension) {
                const int16_t style = obj->Kind == ObjectKind::EmbeddedWindow ? 0 : 1;
                for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
                    if (p->Selected) {
                        DrawSelectionFeedback(p, style);
                    }
                }
            }
            // Members go through the whole routine, so they may get highlights, handles and centre
            // marks of their own.
            for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
                DrawObjectHighlight(member, clip);
            }
        } else if (selected) {
            DrawEditFeedback(obj);
        }
    }
    DrawObjectCentreMark(obj);
}

// Works from the first two points of the opening, taken as the ends of its axis, and from the
// width of its parent. Without a wall as parent or without a second point nothing is drawn.
void DrawOpeningHighlight(PlanObject* opening, int16_t band) {
    const DesignSettings* settings = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    PlanObject* wall = opening ? opening->Parent : nullptr;
    const PathPoint* a = opening ? opening->FirstPoint : nullptr;
    const PathPoint* b = a ? a->Next : nullptr;
    if (!settings || !wall || wall->Kind != ObjectKind::Wall || !b) {
        return;
    }
    HWND view = PlanViewWindow();
    HDC dc = GetPlanDC(view);
    if (!dc) {
        return;
    }
    // Widths on screen stay the same at every zoom: they are taken out of the zoom here.
    const float m = opening->Kind == ObjectKind::Window ? 4.0f : 0.0f;
    float beyond, alongEnds;
    switch (band) {
    case 1: beyond = m - 2.0f, alongEnds = -3.0f; break;
    case 2: beyond = m, alongEnds = -1.0f; break;
    case 3: beyond = m + 3.0f, alongEnds = 2.0f; break;
    default: beyond = m + 5.0f, alongEnds = 4.0f; break;
    }
    beyond = UnscaleFloatByPrintScale(beyond);
    alongEnds = UnscaleFloatByPrintScale(alongEnds);
    // Measured from the axis to one side. With a displayed wall width of 12 and a zoom that leaves
    // the offsets unchanged, band 3 of a window gives 6 + 7 = 13.
    const float half = PlanUnitsToDisplay(wall->LineWidth, settings, false) / 2.0f + beyond;
    float length = 0.0f;
    const float angle = VectorAngleAndLength(a->X, a->Y, b->X, b->Y, &length);
    float ux = 0.0f, uy = 0.0f, nx = 0.0f, ny = 0.0f;
    PolarOffset(angle, 1.0f, &ux, &uy);
    PolarOffset(angle + kHalfPi, 1.0f, &nx, &ny);
    // A positive alongEnds pushes both ends outwards and a negative one pulls them in, so band 1
    // stops 3 short of the opening's points and band 4 passes them by 4, before the zoom is taken
    // out.
    const float start[2] = {a->X - ux * alongEnds, a->Y - uy * alongEnds};
    const float end[2] = {b->X + ux * alongEnds, b->Y + uy * alongEnds};
    const float corners[4][2] = {{start[0] + nx * half, start[1] + ny * half},
                                 {end[0] + nx * half, end[1] + ny * half},
                                 {end[0] - nx * half, end[1] - ny * half},
                                 {start[0] - nx * half, start[1] - ny * half}};
    POINT polygon[4];
    for (int i = 0; i < 4; ++i) {
        // The projection takes x, height and y in that order; the corner goes in at height 0 and
        // its screen position comes back in the first two entries.
        float p[3] = {corners[i][0], 0.0f, corners[i][1]};
        ProjectSegment(p, nullptr, g_App.perspectiveFlag != 0);
        polygon[i] = {Whole(p[0]), Whole(p[1])};
    }
    const bool filled = band != 2;
    const bool outlined = band == 2 || band == 3;
    const COLORREF fill = band == 1 ? PlanDeviceColour(settings->BackgroundColor)
                                    : PlanDeviceColour(g_App.highlightPenColour);
    HBRUSH brush = filled ? CreateSolidBrush(fill) : nullptr;
    // Polygon fills with whatever brush is selected, so band 2 needs the null brush to leave the
    // orange under its outline. The null pen likewise keeps bands 1 and 4 free of an edge.
    HGDIOBJ previousBrush = SelectObject(dc, brush ? (HGDIOBJ)brush : GetStockObject(NULL_BRUSH));
    HPEN pen = outlined ? CreatePen(PS_SOLID, 1, RGB(0, 0, 0)) : nullptr;
    HGDIOBJ previousPen = SelectObject(dc, pen ? (HGDIOBJ)pen : GetStockObject(NULL_PEN));
    Polygon(dc, polygon, 4);
    // Pen and brush are put back before they are deleted below, since GDI won't delete objects
    // still in use by a context.
    SelectObject(dc, previousPen);
    SelectObject(dc, previousBrush);
    if (pen) {
        DeleteObject(pen);
    }
    if (brush) {
        DeleteObject(brush);
    }
    if (!g_App.printMode) {
        // The axis of the opening, 1.0 inside the band's ends.
        const float inset[2][2] = {{start[0] + ux, start[1] + uy}, {end[0] - ux, end[1] - uy}};
        // Every band draws this line, so it must come after the fill; band 1, drawn last, would
        // otherwise cover it.
        float p[3] = {inset[0][0], 0.0f, inset[0][1]}, q[3] = {inset[1][0], 0.0f, inset[1][1]};
        ProjectSegment(p, q, g_App.perspectiveFlag != 0);
        HPEN axis = CreatePen(PS_DOT, 1, RGB(230, 230, 230));
        HGDIOBJ previous = axis ? SelectObject(dc, axis) : nullptr;
        MoveToEx(dc, Whole(p[0]), Whole(p[1]), nullptr);
        LineTo(dc, Whole(q[0]), Whole(q[1]));
        if (axis) {
            SelectObject(dc, previous);
            DeleteObject(axis);
        }
    }
    ReleasePlanDC(view, dc);
}

void DrawObjectCentreMark(PlanObject* obj) {
    const Document* doc = g_App.currentDocument;
    const DesignSettings* settings = doc ? doc->settings : nullptr;
    if (!obj || !settings || !ShowsCentreMark(obj, settings)) {
        return;
    }
    HWND view = PlanViewWindow();
    HDC dc = GetPlanDC(view);
    if (!dc) {
        return;
    }
    const float* e = obj->Extent3D;
    // The box holds height, x, y for its low corner and then for its high one, so entries 1 and 4
    // are the x limits: 10 and 30 give a centre at 20. This is the middle of the extents, not of
    // the outline's area.
    float p[3] = {(e[1] + e[4]) / 2.0f, 0.0f, (e[2] + e[5]) / 2.0f};
    ProjectSegment(p, nullptr, g_App.perspectiveFlag != 0);
    const int32_t x = Whole(p[0]), y = Whole(p[1]);
    // A RECT leaves out its right and bottom edges, so the added 1 makes the square reach 10
    // pixels both ways from the centre, 21 in all.
    const RECT square = {x - kCentreMarkReach, y - kCentreMarkReach, x + kCentreMarkReach + 1, y + kCentreMarkReach + 1};
    RECT visible, meet;
    if (GetClipBox(dc, &visible) != ERROR && IntersectRect(&meet, &square, &visible)) {
        for (int sx : {-1, 1}) {
            for (int sy : {-1, 1}) {
                MoveToEx(dc, x + sx, y + sy, nullptr);
                // LineTo leaves out its end pixel, so a stroke covers offsets 1 to 3 and the
                // centre pixel stays open. The context's current pen is used.
                LineTo(dc, x + 4 * sx, y + 4 * sy);
            }
        }
    }
    ReleasePlanDC(view, dc);
}
