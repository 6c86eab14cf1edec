// The elevation view's projection, its overlay and its paint.
#include "view3d/window/elevation_view.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/plan_zoom.h"
#include "core/view/view_projection.h"
#include "core/win32/draw_utils.h"
#include "plan/drawing/plan_object_drawing.h"
#include "plan/selection/selection_highlights.h"
#include "view3d/frame/camera.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/elevation_dimensions.h"
#include "view3d/window/view_window.h"

ElevationPrintTile g_ElevationPrintTile = {};
uint8_t g_ElevationDragging = 0;

namespace {

// The overlay's memory DC and the bitmap it held before its own was selected; DeleteMemoryDC takes
// both. They are set and cleared together, and OverlayExists asks for both.
HDC g_overlayDC = nullptr;
HBITMAP g_overlayOldBitmap = nullptr;

// Scene-record kinds of an opening that are not part of its box (its cut-out and its glass pane
// outline).
constexpr int16_t kCutoutRecordKind = 20;
constexpr int16_t kPaneRecordKind = 128;
// Symbol codes of groups that never get a box or a dimension.
constexpr int32_t kUnboxedSymbols[] = {68, 71, 72, 117, 150, 151, 152};
constexpr int32_t kUnboxedSubkind = 170;
// The three pens of a selection box: a wide soft band, the box, and thin black lines just outside
// and just inside it.
constexpr int kBandWidth = 10;
constexpr COLORREF kBandColour = RGB(246, 218, 127);
constexpr int kBoxPenWidth = 4;
constexpr COLORREF kBoxColour = RGB(255, 192, 0);
// Half the width of the box pen, so the thin black lines run along the two edges of the coloured
// line.
constexpr int kEdgeInset = 2;

DesignSettings* CurrentSettings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

bool OverlayExists() {
    return g_overlayDC && g_overlayOldBitmap;
}

// Adds a half and cuts off the fraction: 12.4 gives 12 and 12.5 gives 13.
int Round(float value) {
    return static_cast<int>(value + 0.5f);
}

bool IsUnboxedGroup(const PlanObject* obj) {
    if (obj->Subkind == kUnboxedSubkind) {
        return true;
    }
    for (int32_t code : kUnboxedSymbols) {
        if (obj->Subkind == code) {
            return true;
        }
    }
    return false;
}

// Walks all scene records, widens one rectangle by those that RecordBoxOwner counts to `obj`, and
// outlines the result. `asGroup` matches by outermost group instead of by direct owner.
void DrawProjectedRecordsBox(const PlanObject* obj, bool asGroup) {
    ElevationMatrices m;
    if (!SetupElevationProjection(&m)) {
        return;
    }
    const DesignSettings* s = CurrentSettings();
    ElevationRect box;
    for (const SceneRecord* record = g_Scene.firstRecord; record; record = record->next) {
        if (RecordBoxOwner(record, obj, asGroup) == obj) {
            ExtendRectByRecord(m, record, s->ElevationView[0], &box);
        }
    }
    // No record belonged to the object, so the rectangle still has its inside-out start values and
    // must not be drawn.
    if (!box.Grown()) {
        return;
    }
    HWND view = View3DWindow();
    HDC dc = GetElevationDC(view);
    if (!dc) {
        return;
    }
    const int l = Round(box.left), t = Round(box.top), r = Round(box.right), b = Round(box.bottom);
    // Rectangle fills its inside with the current brush; the null brush keeps the frame visible
    // within the box.
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    HPEN band = CreatePen(PS_SOLID, kBandWidth, kBandColour);
    HGDIOBJ oldPen = SelectObject(dc, band);
    // Polyline does not close a figure, hence the first corner is repeated as the fifth point.
    const POINT outline[5] = {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}};
    Polyline(dc, outline, 5);
    HPEN boxPen = CreatePen(PS_SOLID, kBoxPenWidth, kBoxColour);
    SelectObject(dc, boxPen);
    Rectangle(dc, l, t, r, b);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    // A box from (100, 50) to (200, 120) gets its outer line from (98, 48) to (202, 122) and its
    // inner one from (102, 52) to (198, 118).
    Rectangle(dc, l - kEdgeInset, t - kEdgeInset, r + kEdgeInset, b + kEdgeInset);
    Rectangle(dc, l + kEdgeInset, t + kEdgeInset, r - kEdgeInset, b - kEdgeInset);
    // The old pen goes back before the two created pens are deleted, since GDI objects must not be
    // deleted while selected into a DC. The stock pen and brush need no deletion.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(band);
    DeleteObject(boxPen);
    ReleaseElevationDC(view, dc);
}

// Gives a box to the object and to each member that has a selected point itself, so a selected
// window in an unselected wall is still outlined.
void DrawSelectedBoxesDeep(PlanObject* obj) {
    if (HasSelectedPoint(obj)) {
        DrawElevationSelectionBox(obj);
    }
    for (PlanObject* child = obj->FirstChild; child; child = child->Next) {
        DrawSelectedBoxesDeep(child);
    }
}

} // namespace

void ExtendRectByRecord(const ElevationMatrices& m, const SceneRecord* record, float angle, ElevationRect* box) {
    const PlanObject* source = record->sourceObject;
    if (!source || source->Kind == ObjectKind::Group) {
        return;
    }
    const SceneFace* first = record->firstFace;
    if (source->Kind == ObjectKind::Plant) {
        // The first two vertices are read below, so a plant without a proper face adds nothing.
        if (!first || first->vertexCount <= 2) {
            return;
        }
        // The trunk's centre between the billboard's two lower corners, and the billboard's size.
        float cx = (first->vertices[0].x + first->vertices[1].x) / 2.0f;
        float cy = (first->vertices[0].height + first->vertices[1].height) / 2.0f;
        float cz = (first->vertices[0].z + first->vertices[1].z) / 2.0f;
        // The fraction is dropped before comparing, so 90.0 and 90.6 both count as 90.
        const int whole = static_cast<int>(angle);
        if (whole == 90 || whole == 270) {
            cz += record->billboardHalfWidth;
        }
        const float r = ScaleFloatByPrintScale(record->billboardHalfWidth);
        const float h = ScaleFloatByPrintScale(record->billboardHeight);
        // At a custom angle the trunk is projected as at the four sides, so a turned plant keeps a
        // box around its billboard.
        const OverlayPoint c = ProjectToOverlay(m, cx, cy, cz);
        // Two opposite corners are enough. With the centre at (150, 300), a half width of 20 and a
        // height of 80, the rectangle is widened to 130..170 across and 220..300 down.
        box->Add(c.x - r, c.y);
        box->Add(c.x + r, c.y - h);
        return;
    }
    for (const SceneFace* face = first; face; face = face->next) {
        for (int32_t i = 0; i < face->vertexCount; ++i) {
            const SceneVertex& v = face->vertices[i];
            const OverlayPoint p = ProjectToOverlay(m, v.x, v.height, v.z);
            box->Add(p.x, p.y);
        }
    }
}

// The object a record is counted to for the selection box of `obj`; null when the record does not
// belong to any box of its kind.
const PlanObject* RecordBoxOwner(const SceneRecord* record, const PlanObject* obj, bool asGroup) {
    const PlanObject* owner = record->ownerObject;
    const PlanObject* source = record->sourceObject;
    // In group mode the kind of `obj` plays no part: every record with an owner counts to that
    // owner's outermost object.
    if (asGroup) {
        return owner ? GetRootObject(owner) : nullptr;
    }
    switch (obj->Kind) {
    case ObjectKind::Door:
    case ObjectKind::Window:
    case ObjectKind::Accessory:
    case ObjectKind::WallSymbol:
        if (record->objectKind == kCutoutRecordKind || record->objectKind == kPaneRecordKind) {
            return nullptr;
        }
        // The item's own parts (its frame, leaf, casing) are built as its members.
        return source && source->Parent == obj ? obj : source;
    case ObjectKind::IslandCabinet: return owner ? GetRootObject(owner) : nullptr;
    // Parts of a wall cabinet count to the cabinet they belong to, in step with the press, which
    // selects the parent too.
    case ObjectKind::WallCabinet: return source && source->Parent ? source->Parent : source;
    default: return owner;
    }
}

// Tests the object first and then its members depth first, stopping at the first selected point.
bool HasSelectedPointAtAnyDepth(const PlanObject* obj) {
    if (HasSelectedPoint(obj)) {
        return true;
    }
    for (const PlanObject* child = obj->FirstChild; child; child = child->Next) {
        if (HasSelectedPointAtAnyDepth(child)) {
            return true;
        }
    }
    return false;
}

void LoadElevationProjection(const DesignSettings* s, int width, int height, ElevationMatrices* m) {
    // A minimised window has a client height of 0; the viewport and projection are built with at
    // least 1.
    height = height > 0 ? height : 1;
    glViewport(0, 0, width, height);
    // LoadElevationView shifts by the view's pan plus (jx, jy): the print tile replaces the pan by
    // its origin, and the printed page takes no pan at all.
    double jx = 0.0, jy = 0.0;
    // Print mode wins over an active tile. With ElevationView[1] = 30 and ElevationView[2] = 12
    // the offsets are 30 and -12; for a tile with its origin at (100, 40) they are -70 and 28.
    if (g_App.printMode) {
        jx = s->ElevationView[1];
        jy = -s->ElevationView[2];
    } else if (g_ElevationPrintTile.active) {
        jx = s->ElevationView[1] - g_ElevationPrintTile.originX;
        jy = g_ElevationPrintTile.originY - s->ElevationView[2];
    }
    LoadElevationView(s, width, height, jx, jy, false);
    // Read back from OpenGL after the view is loaded, so the right context must be current; later
    // projections work from these copies and need no context.
    glGetDoublev(GL_MODELVIEW_MATRIX, m->modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, m->projection);
    glGetIntegerv(GL_VIEWPORT, m->viewport);
    m->panY = s->ElevationView[2];
}

bool SetupElevationProjection(ElevationMatrices* m) {
    const DesignSettings* s = CurrentSettings();
    HWND view = View3DWindow();
    // The context is made current last, once settings and window are known to exist, and before
    // any OpenGL call.
    if (!s || !view || !MakeViewContextCurrent()) {
        return false;
    }
    RECT client;
    GetClientRect(view, &client);
    LoadElevationProjection(s, client.right, client.bottom, m);
    return true;
}

OverlayPoint ProjectToOverlay(const ElevationMatrices& m, float x, float height, float z) {
    double wx = 0.0, wy = 0.0, wz = 0.0;
    // With a projected row of 400 and a vertical pan of 25 the overlay row is 350. The pan must be
    // the one the matrices were built with, which is why it travels in the same structure.
    gluProject(x, height, z, m.modelView, m.projection, m.viewport, &wx, &wy, &wz);
    return {static_cast<float>(wx), static_cast<float>(wy - 2.0 * m.panY), wz};
}

bool FrameDepthAt(int x, int overlayY, float* depth) {
    const int width = g_View3D.presentedWidth, height = g_View3D.presentedHeight;
    // Depth rows count from the bottom of the frame and overlay rows from the top: in a frame 600
    // high, overlay row 450 reads depth row 150. `depth` is left alone when the result is false.
    const int row = height - overlayY;
    if (!g_View3D.presentedDepth || x < 0 || x >= width || row < 0 || row >= height) {
        return false;
    }
    *depth = g_View3D.presentedDepth[(size_t)row * width + x];
    return true;
}

HDC BeginElevationOverlay() {
    // The previous overlay goes first, so after a failure below there is none at all, and
    // GetElevationDC hands out the window's own DC.
    DeleteElevationOverlay();
    HWND view = View3DWindow();
    if (!view) {
        return nullptr;
    }
    HBITMAP old = nullptr;
    HDC dc = CreateViewMemoryDC(view, &old, true);
    if (!dc) {
        return nullptr;
    }
    g_overlayDC = dc;
    g_overlayOldBitmap = old;
    return dc;
}

void DeleteElevationOverlay() {
    if (g_overlayDC) {
        DeleteMemoryDC(g_overlayDC, g_overlayOldBitmap);
    }
    // Cleared so that OverlayExists turns false and a second call does nothing.
    g_overlayDC = nullptr;
    g_overlayOldBitmap = nullptr;
}

// Covers the overlay with the last rendered frame; false without the frame or the overlay.
bool CopyFrameToOverlay() {
    HWND view = View3DWindow();
    if (!view || !g_View3D.snapshotDC || !OverlayExists()) {
        return false;
    }
    POINT origin;
    // The origin is set to zero for the copy and put back afterwards, so the frame lands in the
    // top-left corner even if a caller has shifted the overlay's origin.
    SetWindowOrgEx(g_overlayDC, 0, 0, &origin);
    RECT client;
    GetClientRect(view, &client);
    if (HDC windowDC = GetDC(view)) {
        // The rectangle is converted in place as two points, its top-left and its bottom-right
        // corner.
        DPtoLP(windowDC, reinterpret_cast<POINT*>(&client), 2);
        ReleaseDC(view, windowDC);
    }
    BitBlt(g_overlayDC, client.left, client.top, client.right - client.left, client.bottom - client.top,
           g_View3D.snapshotDC, 0, 0, SRCCOPY);
    SetWindowOrgEx(g_overlayDC, origin.x, origin.y, nullptr);
    return true;
}

void RestoreElevationBackground() {
    // The copy covers everything in the overlay, so the boxes are drawn after it; if it fails,
    // none are drawn.
    if (CopyFrameToOverlay() && !g_ElevationDragging && g_App.currentDocument) {
        DrawElevationSelectionBoxes(g_App.currentDocument->firstLayer);
    }
}

void PresentElevationOverlay() {
    HWND view = View3DWindow();
    if (!view || !OverlayExists()) {
        return;
    }
    POINT origin;
    SetWindowOrgEx(g_overlayDC, 0, 0, &origin);
    if (HDC windowDC = GetDC(view)) {
        BlitClientArea(view, windowDC, g_overlayDC);
        ReleaseDC(view, windowDC);
    }
    SetWindowOrgEx(g_overlayDC, origin.x, origin.y, nullptr);
}

// Drawing goes to the overlay while there is one, otherwise straight to the window. Each call is
// paired with ReleaseElevationDC.
HDC GetElevationDC(HWND window) {
    if (OverlayExists()) {
        return g_overlayDC;
    }
    return window ? GetDC(window) : nullptr;
}

void ReleaseElevationDC(HWND window, HDC dc) {
    // The overlay's DC is kept for further drawing and only a window DC is given back. The overlay
    // must therefore not be created or deleted between the get and the release, or the wrong case
    // is taken here.
    if (OverlayExists() || !window || !dc) {
        return;
    }
    ReleaseDC(window, dc);
}

BorrowedPlanState BorrowPlanState(DesignSettings* s) {
    // Saves the values before the lines below overwrite them. They are fields of the design's
    // settings, so without a matching ReturnPlanState the plan would be left with the elevation's
    // zoom and pan. The plan view window is recorded here but not switched;
    // DrawElevationAnnotations does that for its own drawing.
    BorrowedPlanState saved = {s->PlanZoom, {s->PlanOriginX, s->PlanOriginOffset, s->PlanOriginZ}, PlanViewWindow()};
    s->PlanZoom = s->ElevationView[3];
    s->PlanOriginX = s->ElevationView[1];
    s->PlanOriginOffset = 0.0f;
    s->PlanOriginZ = s->ElevationView[2];
    return saved;
}

void ReturnPlanState(DesignSettings* s, const BorrowedPlanState& saved) {
    s->PlanZoom = saved.planZoom;
    s->PlanOriginX = saved.origin[0];
    s->PlanOriginOffset = saved.origin[1];
    s->PlanOriginZ = saved.origin[2];
    SetPlanViewWindow(saved.planView);
}

void DrawElevationAnnotations(HDC dc) {
    Document* doc = g_App.currentDocument;
    HWND view = View3DWindow();
    if (!doc || !doc->settings || !dc || !view || !PlanViewWindow() || !doc->elevEditLayer) {
        return;
    }
    ViewProjection& p = g_ViewProjection;
    SetupViewRotation(p.Pitch, p.Yaw, &p.CosPitch, &p.SinPitch, &p.CosYaw, &p.SinYaw, p.Perspective != 0);
    const HWND planView = PlanViewWindow();
    // The plan's drawing functions work on the plan view window, so the 3D window takes its place
    // until both passes are done.
    SetPlanViewWindow(view);
    // Annotations are tied to a view by whole degrees: with the view at 90.0, those whose ViewLink
    // is 90 are drawn.
    const int32_t angle = static_cast<int32_t>(doc->settings->ElevationView[0]);
    for (PlanObject* obj = doc->elevEditLayer->FirstObject; obj; obj = obj->Next) {
        if (obj->ViewLink == angle) {
            DrawPlanObject(dc, obj, nullptr, 0, nullptr);
        }
    }
    // A second pass, so that the highlights lie on top of all the annotations and none is covered
    // by a later object.
    for (PlanObject* obj = doc->elevEditLayer->FirstObject; obj; obj = obj->Next) {
        if (obj->ViewLink == angle) {
            DrawObjectHighlight(obj, nullptr);
        }
    }
    SetPlanViewWindow(planView);
}

HDC ComposeElevationPicture(bool selectionBoxes) {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = CurrentSettings();
    HWND view = View3DWindow();
    if (!s || !s->ElevationViewShown || !view) {
        return nullptr;
    }
    // Order is layering here: the frame covers the whole overlay, then come the boxes, the
    // dimensions and the annotations, each over what is there already.
    HDC overlay = BeginElevationOverlay();
    if (selectionBoxes) {
        RestoreElevationBackground();
    } else {
        CopyFrameToOverlay();
    }
    // Borrowed just for the dimensions and annotations, and returned before the function ends.
    const BorrowedPlanState saved = BorrowPlanState(s);
    DrawElevationDimensions(doc->firstLayer);
    if (overlay) {
        RECT client;
        GetClientRect(view, &client);
        // Puts logical (0, 0) at the middle of the window: for a client area of 800 x 600 the
        // origin is (-400, -300), so (0, 0) is drawn at pixel (400, 300). It is reset afterwards,
        // because the overlay is returned to callers.
        SetWindowOrgEx(overlay, -(client.right / 2), -(client.bottom / 2), nullptr);
        DrawElevationAnnotations(overlay);
        SetWindowOrgEx(overlay, 0, 0, nullptr);
    }
    ReturnPlanState(s, saved);
    return overlay;
}

void PaintElevationView() {
    // Composing happens out of sight and the window gets one finished copy, which avoids flicker;
    // without an overlay there is nothing to copy.
    if (ComposeElevationPicture(true)) {
        PresentElevationOverlay();
    }
}

void DrawElevationSelectionBoxes(Layer* firstFloor) {
    for (Layer* floor = firstFloor; floor; floor = floor->Next) {
        if (!floor->Visible) {
            continue;
        }
        for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            if (!HasSelectedPointAtAnyDepth(obj)) {
                continue;
            }
            // A group gets a single box around all its records, whichever member holds the
            // selected point. Other objects are searched for selected members, each outlined
            // separately.
            if (obj->Kind == ObjectKind::Group) {
                DrawElevationSelectionBox(obj);
            } else {
                DrawSelectedBoxesDeep(obj);
            }
        }
    }
}

void DrawElevationSelectionBox(PlanObject* obj) {
    const DesignSettings* s = CurrentSettings();
    if (!obj || !s || !s->ElevationViewShown || !View3DWindow()) {
        return;
    }
    switch (obj->Kind) {
    case ObjectKind::Wall:
    case ObjectKind::LibraryObject:
    case ObjectKind::Pathway:
    case ObjectKind::FillRegion:
    case ObjectKind::GroundFill:
    case ObjectKind::Plant:
    case ObjectKind::GeneratedMesh:
    case ObjectKind::Cabinet: return;
    case ObjectKind::WallSymbol:
        // The first call measures the records built for the symbol itself; the second those whose
        // outermost object is the symbol, and it draws nothing when the symbol sits inside another
        // object.
        DrawProjectedRecordsBox(obj, false);
        if (!IsUnboxedGroup(obj)) {
            DrawProjectedRecordsBox(obj, true);
        }
        return;
    case ObjectKind::Group:
        // Records are matched by their outermost object, so a group nested in another one gets no
        // box of its own.
        if (!IsUnboxedGroup(obj)) {
            DrawProjectedRecordsBox(obj, true);
        }
        return;
    default: DrawProjectedRecordsBox(obj, false); return;
    }
}
