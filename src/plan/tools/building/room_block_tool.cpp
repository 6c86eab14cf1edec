// The quick-start screen's room-block tools: hover preview, placing, and the block figure.
#include "plan/tools/building/room_block_tool.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "building/rooms/quick_room_blocks.h"
#include "core/app/app_state.h"
#include "core/edits/point_drag_transforms.h"
#include "core/edits/selection.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/cursor_ids.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_images.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "core/view/object_display.h"
#include "core/view/plan_zoom.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/snapping/auto_snap.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_view_state.h"

namespace {

constexpr int16_t kDragTransformBits = kDragMove | kDragResize | kDragShear | kDragTurn;
const RGB16 kDraggedFill = Rgb16FromBytes(255, 192, 0);

// A block is drawn where a drag would leave it when the drag moves, resizes, shears or turns it.
bool IsDragged(int32_t flags, const DragRecord* drag) {
    // Both parts are needed: a drag record without one of the four transform bits leaves the block
    // in place, and so do the bits without a record.
    return drag && (flags & kDragTransformBits) != 0;
}

// The still picture behind a drag: what is not dragged is drawn without a transform meanwhile.
bool IsDragBackground(const DragRecord* drag) {
    return !drag && g_App.dragRedrawActive;
}

// The block's outline points (x, y), moved by the drag when it is dragged.
std::vector<PathPoint> OutlineCopy(const PlanObject* block, int32_t flags, const DragRecord* drag) {
    // Works on copies, so drawing a drag never alters the stored outline. Each copy still holds
    // the Next pointer of the original point; walk the vector, not the links, or the unmoved
    // points come back.
    std::vector<PathPoint> points;
    for (const PathPoint* p = block->FirstPoint; p; p = p->Next) {
        PathPoint copy = *p;
        if (IsDragged(flags, drag)) {
            ApplyDragToPoint(&copy, block->Kind, (int16_t)flags, drag);
        }
        points.push_back(copy);
    }
    return points;
}

// Projects at height 0 and rounds to whole device units, so the rectangle, outline and label
// measurements share the same corner pixels.
POINT ToWindow(float x, float y) {
    float at[2];
    ProjectPlanPoint(x, 0.0f, y, false, at);
    return {RoundToDevice(at[0]), RoundToDevice(at[1])};
}

bool OnCurrentFloor(const PlanObject* block) {
    // Reads the current document without a check, so callers must have made sure there is one.
    return block->Layer == g_App.currentDocument->activeLayer;
}

// The fill of the outline: orange while dragged, the kind's colour on the current floor, the
// design's inactive-floor colour on another.
RGB16 BlockFill(const PlanObject* block, int32_t flags, const DragRecord* drag) {
    // A dragged block is orange whichever floor it is on, so this test comes before the floor
    // test.
    if (IsDragged(flags, drag)) {
        return kDraggedFill;
    }
    if (!OnCurrentFloor(block)) {
        return g_App.currentDocument->settings->InactiveColor;
    }
    // The block's own colour is loaded first and remains if the lookup by Material leaves it
    // untouched.
    RGB16 fill = block->FillColour;
    GetRoomBlockColor(block->Material, &fill);
    return fill;
}

// The outline in window points with a solid black 1-pixel pen, filled with `fill`.
void DrawBlockOutline(HDC dc, const std::vector<PathPoint>& outline, const RGB16& fill) {
    std::vector<POINT> points;
    for (const PathPoint& p : outline) {
        points.push_back(ToWindow(p.X, p.Y));
    }
    // Polygon needs at least two points and joins the last to the first itself, so the outline
    // carries no repeated closing point.
    if (points.size() < 2) {
        return;
    }
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HBRUSH brush = CreateSolidBrush(PlanDeviceColour(fill));
    // If a pen or brush can't be created a stock object stands in: the outline is still drawn,
    // only without its fill when the brush is the one missing.
    HGDIOBJ previousPen = SelectObject(dc, pen ? static_cast<HGDIOBJ>(pen) : GetStockObject(BLACK_PEN));
    HGDIOBJ previousBrush = SelectObject(dc, brush ? static_cast<HGDIOBJ>(brush) : GetStockObject(NULL_BRUSH));
    Polygon(dc, points.data(), (int)points.size());
    // The earlier objects go back into the context before ours are deleted, since GDI objects must
    // not be deleted while selected. Stock objects are not ours, hence the null checks.
    SelectObject(dc, previousBrush);
    SelectObject(dc, previousPen);
    if (brush) {
        DeleteObject(brush);
    }
    if (pen) {
        DeleteObject(pen);
    }
}

// The whole figure of a block: rectangle, filled outline, label.
void DrawBlockFigure(HDC dc, PlanObject* block, int32_t flags, const DragRecord* drag, const RGB16& fill,
                     bool translucent, COLORREF textColour) {
    // Paints from back to front: the rectangle, then the filled outline over it, then the label. A
    // block without points draws nothing.
    const std::vector<PathPoint> outline = OutlineCopy(block, flags, drag);
    if (outline.empty()) {
        return;
    }
    FillRoomBlockRect(dc, block, flags, drag, translucent);
    DrawBlockOutline(dc, outline, fill);
    DrawRoomBlockLabel(dc, block, flags, drag, textColour);
}

HFONT LabelFont(int height, int tenths) {
    // Escapement and orientation get the same angle in tenths of a degree, so the letters turn
    // together with their line; 90 degrees is passed as 900. The caller deletes the font and must
    // allow for null.
    return CreateFontA(height, 0, tenths, tenths, 0, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 52, "Arial");
}

struct TextBox {
    int width;       // the wider line
    int charHeight;
};

// Measures with the font selected at the time, so it has to be called again after a font change.
// The extents are taken along the text line and don't depend on the font's rotation.
TextBox MeasureLines(HDC dc, const char* name, const char* size) {
    SIZE a = {}, b = {};
    GetTextExtentPoint32A(dc, name, (int)strlen(name), &a);
    GetTextExtentPoint32A(dc, size, (int)strlen(size), &b);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    return {std::max(a.cx, b.cx), (int)metrics.tmHeight};
}

// The mouse point of a message in the view's logical units, and in `plan` the plan point it snaps
// to as the tools snap their points.
POINT SnappedMousePoint(HWND window, LPARAM lParam, float* plan) {
    // The words are cast to signed short because client coordinates can be negative: 65531 in the
    // low word is -5, a point left of the window. Without the cast it would land far to the right.
    POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    if (HDC dc = GetDC(window)) {
        DPtoLP(dc, &at, 1);
        ReleaseDC(window, dc);
    }
    SnapCursorToPlan(at.x, at.y, &plan[0], &plan[1], &plan[2], 1, nullptr, 1);
    return at;
}

} // namespace

void FillRoomBlockRect(HDC dc, PlanObject* block, int32_t flags, const DragRecord* drag, bool translucent) {
    if (!dc || !block || !block->FirstPoint || !g_App.currentDocument || !g_App.currentDocument->settings) {
        return;
    }
    // Starts inside out, so the first point replaces all four limits. This relies on plan
    // coordinates staying within plus or minus 32000.
    float corners[2][3] = {{32000.0f, 0.0f, 32000.0f}, {-32000.0f, 0.0f, -32000.0f}};
    for (const PathPoint* p = block->FirstPoint; p; p = p->Next) {
        corners[0][0] = std::min(corners[0][0], p->X);
        corners[0][2] = std::min(corners[0][2], p->Y);
        corners[1][0] = std::max(corners[1][0], p->X);
        corners[1][2] = std::max(corners[1][2], p->Y);
    }
    POINT window[2];
    // Only the two extreme corners go through the drag, and the fill is the upright window
    // rectangle they span. The turned or sheared shape itself is shown by the outline.
    for (int i = 0; i < 2; i++) {
        PathPoint corner = {};
        corner.X = corners[i][0];
        corner.Y = corners[i][2];
        if (IsDragged(flags, drag)) {
            ApplyDragToPoint(&corner, block->Kind, (int16_t)flags, drag);
        }
        window[i] = ToWindow(corner.X, corner.Y);
    }
    // The two corners can change sides through the drag or the projection, so the edges are sorted
    // again in window coordinates.
    const LONG left = std::min(window[0].x, window[1].x), right = std::max(window[0].x, window[1].x);
    const LONG top = std::min(window[0].y, window[1].y), bottom = std::max(window[0].y, window[1].y);
    if (translucent) {
        RGB16 colour = block->FillColour;
        // A fifth of the full 255, used with the block's own fill colour unless the preview lookup
        // replaces them.
        uint8_t alpha = 51;
        GetRoomBlockPreviewColor(block->Material, &colour, &alpha);
        const POINT quad[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        FillPolygonAlpha(dc, quad, 4, PlanDeviceColour(colour), alpha);
        return;
    }
    // The inactive-floor colour is the starting value, and only a block on the current floor asks
    // for its kind's rectangle colour.
    RGB16 colour = g_App.currentDocument->settings->InactiveColor;
    if (OnCurrentFloor(block)) {
        GetRoomBlockRectColor(block->Material, &colour);
    }
    const RECT r = {left, top, right, bottom};
    if (HBRUSH brush = CreateSolidBrush(PlanDeviceColour(colour))) {
        FillRect(dc, &r, brush);
        DeleteObject(brush);
    }
}

double RoomBlockLabelAngle(const PathPoint* corners, float width, float depth, bool* vertical) {
    float length = 0.0f;
    // In whole tenths, as the font takes it, so that a side a hair off the vertical still counts
    // as vertical when the text is turned the right way up.
    double angle = VectorAngleAndLength(corners[3].X, corners[3].Y, corners[0].X, corners[0].Y, &length) *
                   kDegreesPerRadian;
    angle = std::round(angle * 10.0) / 10.0;
    // The text runs along the depth only when the depth is more than twice the width: 100 by 200
    // still reads across, 100 by 201 along.
    const bool along = depth / 2.0f > width;
    if (!along) {
        // Turns from the depth side to the width side. With the depth side at 90 degrees, a block
        // 200 wide and 100 deep gets level text at 0.
        angle -= 90.0;
    }
    // Text in this half of the circle would read upside down, so it gets another half turn: 180
    // becomes 360 and 270 becomes 450, the same direction as 90. Exactly 90 stays and reads
    // upward.
    if (angle > 90.0 && angle <= 270.0) {
        angle += 180.0;
    }
    if (vertical) {
        *vertical = along;
    }
    return angle;
}

void DrawRoomBlockLabel(HDC dc, PlanObject* block, int32_t flags, const DragRecord* drag, COLORREF colour) {
    const DesignSettings* s = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    if (!dc || !block || !s || block->PointCount < 4) {
        return;
    }
    std::vector<PathPoint> p = OutlineCopy(block, flags, drag);
    // PointCount is a stored number while the copy follows the links, so the real number of points
    // is checked before p[0] to p[3] are used.
    if (p.size() < 4) {
        return;
    }
    if (IsDragged(flags, drag)) {
        colour = RGB(0, 0, 0);
    }
    // Grey wins over the caller's colour. It can't clash with the black above, because that needs
    // a drag record and this needs none.
    if (IsDragBackground(drag)) {
        colour = RGB(192, 192, 192);
    }
    // The middle of the diagonal from p[0] to p[2], which is the centre of a block with opposite
    // sides parallel. Taken from the dragged copies, it moves with the block.
    const float cx = (p[0].X + p[2].X) / 2.0f, cy = (p[0].Y + p[2].Y) / 2.0f;
    // The sides are measured between the dragged points, so the size line follows a resize while
    // it happens. They are converted to plan units, which FormatLength is given.
    const float width = DisplayUnitsToPlan(Distance2D(p[0].X, p[0].Y, p[1].X, p[1].Y), s, false);
    const float depth = DisplayUnitsToPlan(Distance2D(p[1].X, p[1].Y, p[2].X, p[2].Y), s, false);
    bool vertical = false;
    const double angle = RoomBlockLabelAngle(&p[0], width, depth, &vertical);
    char widthText[64] = "", depthText[64] = "", sizeLine[160] = "";
    FormatLength(width, widthText);
    FormatLength(depth, depthText);
    // The measure along the text comes first: a block 100 wide and 300 deep has its text along the
    // depth and shows the depth, then the width.
    snprintf(sizeLine, sizeof sizeLine, "%s x %s", vertical ? depthText : widthText,
             vertical ? widthText : depthText);
    const char* name = block->Text1 ? block->Text1 : "";

    const int tenths = (int)std::lround(angle * 10.0);
    // A negative height asks CreateFontA for a character height rather than a cell height.
    // Shrinking below must therefore keep it negative.
    int height = (int)std::lround(ScaleFloatByPrintScale(-28.0f));
    HFONT font = LabelFont(height, tenths);
    HGDIOBJ previousFont = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
    TextBox box = MeasureLines(dc, name, sizeLine);
    // The space needed is the wider line by two line heights, each with a margin that follows the
    // print scale.
    const float boxWidth = (float)(box.width + 2 + ScaleIntByPrintScale(30));
    const float boxHeight = (float)(2 * box.charHeight + ScaleIntByPrintScale(20));
    // The room the block gives the lines on the screen: along them and across them.
    const POINT w0 = ToWindow(p[0].X, p[0].Y), w1 = ToWindow(p[1].X, p[1].Y), w2 = ToWindow(p[2].X, p[2].Y);
    // Measured between projected corners, so the fit depends on the block's size on the screen and
    // changes with the zoom.
    const float windowWidth = Distance2D((float)w0.x, (float)w0.y, (float)w1.x, (float)w1.y);
    const float windowDepth = Distance2D((float)w1.x, (float)w1.y, (float)w2.x, (float)w2.y);
    const float along = vertical ? windowDepth : windowWidth;
    const float across = vertical ? windowWidth : windowDepth;
    // The tighter direction decides, and text is only ever reduced. With 120 of 160 along (0.75)
    // and 60 of 100 across (0.6) the ratio is 0.6, and a height of -28 becomes -16 after
    // truncation.
    const float ratio = std::min(along / boxWidth, across / boxHeight);
    if (ratio < 1.0f) {
        height = (int)(height * ratio);
        // On a very small block the truncation reaches 0, which CreateFontA takes as a request for
        // its default height; the label would suddenly be large again.
        if (height > -1) {
            height = -1;
        }
        // The first font has to leave the context before it can be deleted, and `previousFont` is
        // then taken afresh for the restore at the end.
        SelectObject(dc, previousFont);
        if (font) {
            DeleteObject(font);
        }
        font = LabelFont(height, tenths);
        previousFont = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
        // The line spacing below depends on the character height, so the smaller font must be
        // measured too.
        box = MeasureLines(dc, name, sizeLine);
    }
    const float step = (float)(box.charHeight + ScaleIntByPrintScale(5));
    const float radians = (float)(angle / kDegreesPerRadian);
    float dx = 0.0f, dy = 0.0f;
    // Shifts the anchor by 6 plan units at a right angle to the text before projecting, so the
    // shift grows and shrinks with the zoom.
    PolarOffset(radians - 1.5707964f, 6.0f, &dx, &dy);
    float anchor[2];
    ProjectPlanPoint(cx + dx, 0.0f, cy + dy, false, anchor);
    // The lines' "up" on the screen, where the name stands half a step from the anchor.
    const float upX = -std::sin(radians), upY = -std::cos(radians);
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    // Both lines are placed by the centre of their baseline, so one anchor serves names and sizes
    // of different widths at every angle.
    const UINT previousAlign = SetTextAlign(dc, TA_BASELINE | TA_CENTER);
    const COLORREF previousColour = SetTextColor(dc, colour);
    const float half = step / 2.0f;
    TextOutA(dc, (int)std::lround(anchor[0] + upX * half), (int)std::lround(anchor[1] + upY * half), name,
             (int)strlen(name));
    TextOutA(dc, (int)std::lround(anchor[0] - upX * half), (int)std::lround(anchor[1] - upY * half), sizeLine,
             (int)strlen(sizeLine));
    SetTextColor(dc, previousColour);
    SetTextAlign(dc, previousAlign);
    SetBkMode(dc, previousMode);
    SelectObject(dc, previousFont);
    if (font) {
        DeleteObject(font);
    }
}

void DrawRoomBlock(HDC dc, PlanObject* block, int32_t flags, const DragRecord* drag) {
    Document* doc = g_App.currentDocument;
    // The floor, document and settings are checked here because the fill and rectangle helpers
    // below read them. Blocks whose plan isn't among the visible ones are skipped.
    if (!dc || !IsQuickRoomBlock(block) || !block->Layer || !doc || !doc->activeLayer || !doc->settings ||
        !IsObjectInPlanMask(block, doc->settings->VisiblePlans)) {
        return;
    }
    const RGB16 fill = BlockFill(block, flags, drag);
    // White is only the resting colour of the label; DrawRoomBlockLabel changes it to black on a
    // dragged block and to grey in the picture behind a drag.
    DrawBlockFigure(dc, block, flags, drag, fill, IsDragged(flags, drag), RGB(255, 255, 255));
}

// Builds a real block for the length of one drawing, so the preview goes through the same figure
// code as a placed one, and frees it again before returning.
void DrawRoomBlockPreview(float x, float, float z) {
    Document* doc = g_App.currentDocument;
    const DesignSettings* s = doc ? doc->settings : nullptr;
    const int16_t tool = g_App.currentToolId;
    HWND view = PlanViewWindow();
    if (!s || !doc->activeLayer || !view || !IsRoomBlockTool(tool)) {
        return;
    }
    float width = 0.0f, depth = 0.0f;
    GetRoomBlockSize(tool, &width, &depth);
    const float hw = width / 2.0f, hd = depth / 2.0f;
    // The preview stays inside the drawing area; the click still centres the block on the mouse.
    if (x - hw < s->BoundsMinX) {
        // With the left bound at 0 and a block 200 wide, a mouse at 30 puts the centre at 100. If
        // the block is wider than the whole area, the lower bound wins because the upper one is
        // only tested otherwise.
        x = s->BoundsMinX + hw;
    } else if (x + hw > s->BoundsMaxX) {
        x = s->BoundsMaxX - hw;
    }
    if (z - hd < s->BoundsMinZ) {
        z = s->BoundsMinZ + hd;
    } else if (z + hd > s->BoundsMaxZ) {
        z = s->BoundsMaxZ - hd;
    }
    PlanObject* block = BuildRoomBlock(tool, x, z, width, depth, doc->activeLayer, false);
    if (!block) {
        return;
    }
    // The preview belongs to the floor it would be placed on, though it is not in its list.
    block->Layer = doc->activeLayer;
    if (HDC dc = GetPlanDC(view)) {
        RGB16 fill = block->FillColour;
        DrawBlockFigure(dc, block, 0, nullptr, fill, true, RGB(0, 0, 0));
        ReleasePlanDC(view, dc);
    }
    // The floor was lent for the drawing only. It is taken away again so that the block is freed
    // without a floor, as it was never in that floor's list.
    block->Layer = nullptr;
    FreePlanObject(block);
}

void RoomBlockHover(HWND window, LPARAM lParam) {
    ClearToolHover();
    ShowMenuHelp(-1);
    Document* doc = g_App.currentDocument;
    // Messages for a window other than the plan view stop here, after the hover and menu help have
    // been reset.
    if (!doc || !doc->settings || !window || window != PlanViewWindow()) {
        return;
    }
    float p[3] = {};
    // Has to come before the cursor choice below, which reads the snap result in g_SnapHit.
    const POINT at = SnappedMousePoint(window, lParam, p);
    // Compares the mouse point in logical units, not the snapped plan point, with the one stored
    // at the end of this method.
    const bool moved = g_PlanView.lastFeedbackPoint[0] != at.x || g_PlanView.lastFeedbackPoint[1] != at.y;
    const int16_t tool = g_App.currentToolId;
    if (tool == kSelectObjectsTool) {
        if (moved) {
            // The cursor is chosen only after a move: an arrow over nothing, the sizing cross on
            // an endpoint, the finger inside an object. Other kinds of hit leave the cursor as it
            // is.
            if (!g_SnapHit.hit) {
                SetCursor(LoadCursorA(nullptr, IDC_ARROW));
            } else if (g_SnapHit.kind == kSnapEndpoint) {
                SetCursor(LoadCursorA(nullptr, IDC_SIZEALL));
            } else if (g_SnapHit.kind == kSnapInside) {
                HCURSOR finger = ProgramCursor(kCursorFinger);
                SetCursor(finger ? finger : LoadCursorA(nullptr, IDC_HAND));
            }
        }
    } else if (IsRoomBlockTool(tool)) {
        // A repeated message at the same point would redraw the same preview, so the buffer is
        // left alone.
        if (!moved) {
            return;
        }
        // The order matters: restoring removes the last preview, the new one is drawn on the clean
        // picture, and the flush shows both at once. Without the restore the translucent blocks
        // would pile up along the mouse's path.
        RestoreFeedbackBuffer();
        DrawRoomBlockPreview(p[0], p[1], p[2]);
        FlushPlanBackBuffer();
    } else {
        // With any other tool the stored point stays unchanged, so the next hover is still
        // compared with the last point handled here.
        return;
    }
    g_PlanView.lastFeedbackPoint[0] = at.x;
    g_PlanView.lastFeedbackPoint[1] = at.y;
}

void RoomBlockPress(HWND window, LPARAM lParam) {
    Document* doc = g_App.currentDocument;
    if (!window || !doc || !doc->settings || !IsRoomBlockTool(g_App.currentToolId)) {
        return;
    }
    float p[3] = {};
    // Only the snapped plan point is used; the returned mouse point matters to the hover alone.
    // The block is centred here without the bounds adjustment the preview makes.
    SnappedMousePoint(window, lParam, p);
    // The old selection is cleared before the block exists, so the call can't touch the new
    // block's own selection state.
    SetSelectionOnFloors(doc->firstLayer, kDeselectObjects, 0);
    if (PlanObject* block = CreateRoomBlock(p[0], p[1], p[2])) {
        SetObjectSelected(block, kDeselectObjects, 0);
    }
    // Runs whether or not a block was created, so one press places at most one block and the next
    // needs the tool chosen again.
    RevertToSelectTool(1);
}
