// The 2D profile: its editing mode, its fitting and its generation.
#include "workshop/output/frame_requests.h"
#include "workshop/output/profile_mode.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "content/search_progress.h"
#include "core/base/language.h"
#include "io/byte_stream.h"
#include "core/win32/message_box.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/document/document_window.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/edit/list_operations.h"
#include "workshop/files/undo_ring.h"
#include "workshop/frame/frame_window.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/model/input_checks.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/model/texture_mapping.h"
#include "workshop/output/profile_tracer.h"
#include "workshop/panes/object_pane.h"
#include "workshop/settings/settings_record.h"
#include "workshop/tools/tool_framework.h"
#include "workshop/view/camera.h"
#include "workshop/view3d/gl_view.h"
#include "workshop/view3d/mesh_records.h"
#include "workshop/view3d/render_meshes.h"
#include "workshop/view3d/render_settings.h"

namespace workshop {

// State shared by the editing mode and the generation. While `profileEditing` is set, the
// document's first and current layer both point at the profile layer, and the object's own layers
// are held by `savedFirstLayer` and `savedActiveLayer`; code that wants the object must look
// there. Entering and leaving must therefore pair up, and the generation leaves the mode before it
// touches the design and enters it again at the end. `generationAborted` is raised by the progress
// and trace helpers and stays up until the next generation clears it.
ProfileModeState g_ProfileMode = {};

namespace {

constexpr int16_t kWireFrameStyle = 1;
constexpr int16_t kShadedStyle = 6;
constexpr int32_t kLargestTraceSquare = 800;
// An object is traced only when its drawn extent exceeds this in both directions: a difference of
// 4 between the largest and smallest position is still skipped, 5 is traced.
constexpr int32_t kSmallestTracedPicture = 4;
// Measured in the design's units, after the conversion from the surface, so its size in pixels
// depends on the zoom.
constexpr float kMergeDistance = 1.5f;
constexpr const char* kTempLayerName = "tempProfileLayer";

// Does nothing without a frame window or without that child, so the mode can also be switched for
// a design that has no frame.
void ShowFrameChild(int id, bool show) {
    HWND child = g_Workshop.frameWindow ? GetDlgItem(g_Workshop.frameWindow, id) : nullptr;
    if (child) {
        ShowWindow(child, show ? SW_SHOW : SW_HIDE);
    }
}

bool HasFirstShapes(const Layer* first) {
    return first && first->firstShape;
}

// Scales one point's x and z about a centre.
void ScaleAbout(float* x, float* z, float cx, float cz, float sx, float sz) {
    *x = cx + (*x - cx) * sx;
    *z = cz + (*z - cz) * sz;
}

// The current pixel mapping of the trace: the surface's logical point into the design's x and z.
void SurfaceToDesign(int32_t x, int32_t y, float* designX, float* designZ) {
    float dy = 0.0f;
    ViewPointToDesignPoint(x, y, designX, &dy, designZ, true, nullptr, true);
}

void SurfaceToDesignUnsnapped(int32_t x, int32_t y, float* designX, float* designZ) {
    float dy = 0.0f;
    ViewPointToDesignPoint(x, y, designX, &dy, designZ, false, nullptr, true);
}

// One step of the progress window; Escape, as the window reads it or as a key waiting in the
// queue, aborts the generation.
void ProgressStep() {
    if (StepSearchProgress(true, 0) || IsEscapePressed()) {
        g_ProfileMode.generationAborted = true;
    }
}

// Handed to TraceRegions as its abort test. It also answers true for an abort noticed earlier,
// when the key itself is no longer waiting.
bool EscapeDuringTrace() {
    if (IsEscapePressed()) {
        g_ProfileMode.generationAborted = true;
    }
    return g_ProfileMode.generationAborted;
}

// One profile shape through the outline's points (pixel positions in the surface's logical units).
void AddProfileShape(const std::vector<POINT>& outline, Layer* target) {
    const RGB16 black = {0, 0, 0};
    const float noBounds[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    PlanObject* shape = CreateShape(kShapeClosedPath, 1, 1, &black, &black, -1.0f, 6, noBounds, nullptr, nullptr,
                                    nullptr, nullptr, nullptr);
    if (!shape) {
        return;
    }
    // The tool is put aside while points are converted and created, and must be given back before
    // the function ends.
    const int16_t tool = CurrentToolId;
    CurrentToolId = kNoTool;
    float lastX = 0.0f, lastZ = 0.0f;
    int32_t added = 0;
    for (const POINT& p : outline) {
        float x = 0.0f, z = 0.0f;
        SurfaceToDesign(p.x, p.y, &x, &z);
        // Compared with the last point kept, not the last one seen, so a run of tiny steps cannot
        // vanish altogether. With x at 0, 1 and 2 on one line, 1 is dropped and 2 is kept, being 2
        // away from 0.
        if (added > 0 && ArePointsCloserF(x, z, lastX, lastZ, kMergeDistance)) {
            continue;
        }
        const float zero[3] = {0.0f, 0.0f, 0.0f};
        PathPoint* point = CreateShapePoint(1, 0, 0, zero, x, 0.0f, z, zero, zero, shape);
        if (point) {
            AppendPathPoint(point, shape);
            lastX = x;
            lastZ = z;
            added++;
        }
    }
    CurrentToolId = tool;
    // Fewer than three points enclose no area, so such a path stays open.
    shape->closed = added >= 3 ? 1 : 0;
    shape->translucency = 0;
    shape->pointRows = 1;
    shape->capped = 1;
    AddObjectToLayer(shape, target);
    // The bounds are computed last, once all the points are in the shape.
    UpdateObjectBoundsAll(shape);
}

// The pixels of the generation's own picture, which it makes top-down (the system does not say
// so of every DIB section it describes).
const void* g_TopDownTraceBits = nullptr;

// The part `part` of the picture selected into `dc` (a w x h bitmap) as ink: whatever is not
// white in red. A DIB section is read in place; any other bitmap through a copy of its pixels.
bool ReadInk(HDC dc, int32_t w, int32_t h, const RECT& part, InkGrid* grid) {
    HBITMAP bitmap = static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP));
    grid->width = part.right - part.left;
    grid->height = part.bottom - part.top;
    // Row by row without padding, one byte per pixel: cell (x, y) is at y * width + x.
    grid->ink.assign(static_cast<size_t>(grid->width) * grid->height, 0);
    DIBSECTION section = {};
    const uint8_t* bits = nullptr;
    int32_t stride = 0;
    bool topDown = true;
    std::vector<uint32_t> copy;
    // For an ordinary bitmap GetObject fills in only the shorter BITMAP record and returns its
    // size, so the comparison tells the two kinds apart.
    if (GetObject(bitmap, sizeof section, &section) == sizeof section && section.dsBm.bmBits &&
        section.dsBmih.biBitCount == 32) {
        // GDI may still hold drawing calls in its batch; without the flush the memory could lack
        // the last polygons.
        GdiFlush();
        bits = static_cast<const uint8_t*>(section.dsBm.bmBits);
        stride = section.dsBm.bmWidthBytes;
        topDown = section.dsBm.bmBits == g_TopDownTraceBits || section.dsBmih.biHeight < 0;
    } else {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        copy.resize(static_cast<size_t>(w) * h);
        // GetDIBits wants a bitmap that is not selected into a device context, so a one-pixel
        // bitmap takes its place during the read, and the picture is selected again whether or not
        // the read succeeded.
        HBITMAP scratch = CreateCompatibleBitmap(dc, 1, 1);
        HGDIOBJ held = SelectObject(dc, scratch);
        const bool read = GetDIBits(dc, bitmap, 0, static_cast<UINT>(h), copy.data(), &info, DIB_RGB_COLORS) == h;
        SelectObject(dc, held);
        DeleteObject(scratch);
        if (!read) {
            return false;
        }
        bits = reinterpret_cast<const uint8_t*>(copy.data());
        stride = w * 4;
    }
    for (int32_t y = 0; y < grid->height; y++) {
        // In a bottom-up picture the top row is stored last: with h = 800 and part.top = 10, the
        // grid's row 0 comes from stored row 789.
        const int32_t row = topDown ? part.top + y : h - 1 - (part.top + y);
        const uint8_t* pixel = bits + static_cast<size_t>(row) * stride + static_cast<size_t>(part.left) * 4;
        uint8_t* ink = &grid->ink[static_cast<size_t>(y) * grid->width];
        for (int32_t x = 0; x < grid->width; x++) {
            // Pixels are stored blue, green, red, unused, so offset 2 is red. One channel is
            // enough because the tracing paints black on white.
            ink[x] = pixel[4 * x + 2] != 0xFF ? 1 : 0;
        }
    }
    return true;
}

} // namespace

bool ProfileEditing() {
    return g_ProfileMode.profileEditing;
}

void ShowProfileModeMessage() {
    ShowMessageBox(g_Workshop.frameWindow,
                   GetLocalizedString("This option is not available while editing 2D Profile.  Please exit Edit 2D "
                                      "Profile mode before choosing this option."),
                   g_Workshop.AppCaption, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

// Points the document at its profile layer and switches to flat outline display. A second call
// while editing must do nothing: it would save the profile's own layers and styles over the
// object's, and leaving could no longer restore them.
void EnterProfileMode() {
    Document* doc = CurrentDocument;
    DesignSettings* s = CurrentSettings();
    if (!doc || !s || !doc->ProfileLayer || g_ProfileMode.profileEditing) {
        return;
    }
    SendOutputFrameCommand(IDM_WS_VIEW_TOP);
    SendOutputFrameCommand(IDM_WS_ELEVATION_HIDE);
    // Neither paste nor undo may carry shapes between the object and its profile.
    FreeClipboardContent();
    ResetUndoRing();
    g_CurrentElevation = 0.0f;
    // Has to come before the swap below, as FirstLayer still means the object's layers here;
    // afterwards it would clear the selection of the profile instead.
    SelectAllShapes(doc->FirstLayer, kDeselect, false);
    g_ProfileMode.profileEditing = true;
    // The three display settings are saved before they are overwritten, and ExitProfileMode puts
    // them back.
    g_ProfileMode.savedRenderStyle = s->renderStyle;
    g_ProfileMode.savedTrensaStyle = s->trensaStyle;
    g_ProfileMode.savedDisplayMode = s->viewMode;
    s->renderStyle = kWireFrameStyle;
    s->trensaStyle = 0;
    s->viewMode = kDisplayOutlines;
    g_ProfileMode.savedFirstLayer = doc->FirstLayer;
    g_ProfileMode.savedActiveLayer = doc->CurrentLayer;
    // From here on, code that walks the document from FirstLayer sees the profile and not the
    // object.
    doc->FirstLayer = doc->ProfileLayer;
    doc->CurrentLayer = doc->ProfileLayer;
    MeshesStale = true;
    ShowFrameChild(kGridPlanesStripId, false);
    ShowFrameChild(kSnapStripId, true);
    DestroyPropertyPane();
    UpdateObjectPanes(1);
    InvalidateDesignView();
    RedrawDesignWindowNow();
}

// Undoes EnterProfileMode and does nothing outside the mode, which lets GenerateProfile call it
// unconditionally. `resetView` false leaves the camera alone, for a caller about to set its own
// view.
void ExitProfileMode(bool resetView) {
    Document* doc = CurrentDocument;
    DesignSettings* s = CurrentSettings();
    if (!g_ProfileMode.profileEditing || !doc || !s) {
        return;
    }
    FreeClipboardContent();
    ResetUndoRing();
    // FirstLayer is still the profile layer here, so this drops the selection made while editing,
    // before the object's layers return.
    SelectAllShapes(doc->FirstLayer, kDeselect, false);
    g_ProfileMode.profileEditing = false;
    doc->FirstLayer = g_ProfileMode.savedFirstLayer;
    doc->CurrentLayer = g_ProfileMode.savedActiveLayer;
    g_ProfileMode.savedFirstLayer = nullptr;
    g_ProfileMode.savedActiveLayer = nullptr;
    s->renderStyle = g_ProfileMode.savedRenderStyle;
    s->trensaStyle = g_ProfileMode.savedTrensaStyle;
    s->viewMode = g_ProfileMode.savedDisplayMode;
    if (s->viewMode == kDisplaySurfaces) {
        s->pointSelection = 0;
    }
    ShowFrameChild(kSnapStripId, false);
    ShowFrameChild(kGridPlanesStripId, true);
    DestroyPropertyPane();
    MeshesStale = true;
    if (resetView) {
        SendOutputFrameCommand(IDM_WS_RESET_VIEW);
    } else {
        InvalidateDesignView();
    }
    RedrawDesignWindowNow();
    // Set on each exit, whether or not a point was changed.
    ProfileEditedFlag = true;
}

// Stretches and moves the profile's points until their box matches the object's in x and z;
// heights are left alone. With `selectedOnly`, selected points alone are changed.
void FitLayerToReferenceLayer(bool selectedOnly) {
    Document* doc = CurrentDocument;
    if (!doc || !doc->Settings) {
        return;
    }
    // The two layers trade places with the mode: while editing, the object is found in the saved
    // pointer and the profile in FirstLayer.
    Layer* reference = g_ProfileMode.profileEditing ? g_ProfileMode.savedFirstLayer : doc->FirstLayer;
    Layer* target = g_ProfileMode.profileEditing ? doc->FirstLayer : doc->ProfileLayer;
    if (!HasFirstShapes(reference) || !HasFirstShapes(target)) {
        return;
    }
    float r[6], t[6];
    ResetExtentBox(r);
    GetLayersBounds(reference, selectedOnly, r, false);
    ResetExtentBox(t);
    GetLayersBounds(target, selectedOnly, t, false);
    // Boxes: min y, min x, min z, max y, max x, max z.
    const float cx = t[1] + (t[4] - t[1]) / 2.0f;
    const float cz = t[2] + (t[5] - t[2]) / 2.0f;
    const float dx = (r[1] + (r[4] - r[1]) / 2.0f) - cx;
    const float dz = (r[2] + (r[5] - r[2]) / 2.0f) - cz;
    // A target without width, such as a single straight line, keeps its size along that axis
    // instead of dividing by zero.
    const float sx = t[4] - t[1] > 0.0f ? (r[4] - r[1]) / (t[4] - t[1]) : 1.0f;
    const float sz = t[5] - t[2] > 0.0f ? (r[5] - r[2]) / (t[5] - t[2]) : 1.0f;
    for (PlanObject* shape = target->firstShape; shape; shape = shape->next) {
        for (PathPoint* p = shape->firstPoint; p; p = p->next) {
            if (selectedOnly && !p->selected) {
                continue;
            }
            // Curve handles are offsets from the point: scaled about the origin.
            if (p->curveA[0] != 0.0f || p->curveA[2] != 0.0f) {
                ScaleAbout(&p->curveA[0], &p->curveA[2], 0.0f, 0.0f, sx, sz);
            }
            ScaleAbout(&p->x, &p->z, cx, cz, sx, sz);
            if (p->curveB[0] != 0.0f || p->curveB[2] != 0.0f) {
                ScaleAbout(&p->curveB[0], &p->curveB[2], 0.0f, 0.0f, sx, sz);
            }
        }
        // The move follows the scaling, since cx and cz are the centre of the unmoved target.
        // Curve handles are left out because an offset does not change when its point moves.
        for (PathPoint* p = shape->firstPoint; p; p = p->next) {
            if (!selectedOnly || p->selected) {
                p->x += dx;
                p->z += dz;
            }
        }
        // Bounds, mapping and path lengths are derived from the points, so they are renewed after
        // the last change to them.
        UpdateObjectBoundsAll(shape);
        RebuildShapeMapping(shape, true);
        MeasureRowPaths(shape);
    }
    SelectAllShapes(doc->ProfileLayer, kDeselect, false);
    InvalidateDesignView();
}

// Picks the zoom at which the larger of the design's width and depth fills the square, and makes
// the centre of its box the camera's turning point. Only the rectangle's width is read, so the
// caller must pass a square.
void FitDesignToRectangle(const RECT& square) {
    DesignSettings* s = CurrentSettings();
    const Document* doc = CurrentDocument;
    if (!s || !doc) {
        return;
    }
    float box[6];
    ResetExtentBox(box);
    GetLayersBounds(doc->FirstLayer, false, box, false);
    // The box is reset to an inverted one, so a minimum above the maximum means no shape was
    // found; zoom and camera then stay unchanged.
    if (box[1] > box[4]) {
        return;
    }
    const float width = box[4] - box[1];
    const float depth = box[5] - box[2];
    const float largest = width > depth ? width : depth;
    const float side = static_cast<float>(square.right - square.left);
    if (largest > 0.0f && side > 0.0f) {
        // A design 400 wide and 200 deep in a square of 800 gets zoom 2. One without any extent
        // keeps the zoom it had.
        s->zoom = side / largest;
    }
    // The box lists y before x, the camera x before y, hence the crossed indices.
    g_Camera.RotationOrigin[0] = ScaleFloatByPrintScale(box[1] + width / 2.0f);
    g_Camera.RotationOrigin[1] = ScaleFloatByPrintScale(box[0] + (box[3] - box[0]) / 2.0f);
    g_Camera.RotationOrigin[2] = ScaleFloatByPrintScale(box[2] + depth / 2.0f);
}

void WaitMilliseconds(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    MSG message;
    // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 it
    // gives 32.
    while (GetTickCount() - start < milliseconds) {
        // Only paint messages are taken out, so windows stay drawn during the wait while keys and
        // mouse clicks remain queued for later.
        while (PeekMessageA(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) {
            DispatchMessageA(&message);
        }
        Sleep(1);
    }
}

// Paints the faces of one object's meshes black on white, reads the picture back as ink and turns
// each region's outline into a profile shape. Overlapping faces merge simply by being painted over
// one another. It relies on meshes already built for the current view, and on a context whose
// logical origin is the middle of the square.
void TraceShapeProfile(PlanObject* shape, const RECT& square, HDC dc, Layer* target) {
    if (!shape || !dc || !target) {
        return;
    }
    const int32_t w = square.right - square.left;
    const int32_t h = square.bottom - square.top;
    // The halves are written so that odd sizes lose no pixel: w = 801 spans -400 to 401.
    RECT all = {-w / 2, -h / 2, w - w / 2, h - h / 2};
    SetROP2(dc, R2_COPYPEN);
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetPolyFillMode(dc, WINDING);
    // The pen draws the edges as well, so a face seen edge-on, with no area to fill, still leaves
    // a line.
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(BLACK_BRUSH));
    // Started inverted, so an object without faces ends with a negative extent and is dropped by
    // the size test below.
    int32_t minX = 32000, minY = 32000, maxX = -32000, maxY = -32000;
    std::vector<POINT> polygon;
    for (RenderMesh* mesh = DrawingMeshList(); mesh; mesh = mesh->next) {
        if (mesh->shape != shape) {
            continue;
        }
        for (MeshFace* face = mesh->firstFace; face; face = face->next) {
            if (!face->vertices || face->vertexCount <= 0) {
                continue;
            }
            polygon.clear();
            for (int32_t i = 0; i < face->vertexCount; i++) {
                const POINT p{static_cast<LONG>(face->vertices[i].x), static_cast<LONG>(face->vertices[i].y)};
                minX = p.x < minX ? p.x : minX;
                minY = p.y < minY ? p.y : minY;
                maxX = p.x > maxX ? p.x : maxX;
                maxY = p.y > maxY ? p.y : maxY;
                polygon.push_back(p);
            }
            Polygon(dc, polygon.data(), static_cast<int>(polygon.size()));
        }
    }
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    if (g_ProfileMode.generationAborted || maxX - minX <= kSmallestTracedPicture ||
        maxY - minY <= kSmallestTracedPicture) {
        return;
    }
    // The drawn area (and a pixel around it) read into a grid; the memory context's pixels are its
    // logical units plus half the square.
    const int32_t ox = w / 2, oy = h / 2;
    // The right and bottom edges are exclusive, hence 2 for one extra pixel. With w = 800 and x
    // from -100 to 100, the drawn pixels are 300 to 500 and the grid takes 299 up to, but not
    // including, 502. The margin is cut off at the picture's edge.
    RECT grown = {minX + ox - 1, minY + oy - 1, maxX + ox + 2, maxY + oy + 2};
    grown.left = grown.left < 0 ? 0 : grown.left;
    grown.top = grown.top < 0 ? 0 : grown.top;
    grown.right = grown.right > w ? w : grown.right;
    grown.bottom = grown.bottom > h ? h : grown.bottom;
    if (grown.right <= grown.left || grown.bottom <= grown.top) {
        return;
    }
    InkGrid grid;
    if (!ReadInk(dc, w, h, grown, &grid)) {
        return;
    }
    // The scan covers the columns and rows from the smallest drawn position up to the largest.
    RECT area = {minX + ox - grown.left, minY + oy - grown.top, maxX + ox - grown.left, maxY + oy - grown.top};
    area.left = area.left < 0 ? 0 : area.left;
    area.top = area.top < 0 ? 0 : area.top;
    area.right = area.right > grid.width ? grid.width : area.right;
    area.bottom = area.bottom > grid.height ? grid.height : area.bottom;
    bool aborted = false;
    std::vector<std::vector<POINT>> outlines = TraceRegions(&grid, area, EscapeDuringTrace, &aborted);
    if (aborted) {
        g_ProfileMode.generationAborted = true;
        return;
    }
    const int16_t tool = CurrentToolId;
    for (std::vector<POINT>& outline : outlines) {
        if (outline.size() <= 1) {
            continue;
        }
        for (POINT& p : outline) {
            // Takes grid positions back to logical units: grid column 1 becomes 1 + 299 - 400 =
            // -100, the x the face was drawn at.
            p.x += grown.left - ox;
            p.y += grown.top - oy;
        }
        ThinOutline(&outline);
        CurrentToolId = kNoTool;
        StraightenOutline(&outline, SurfaceToDesignUnsnapped);
        CurrentToolId = tool;
        // Tested again because thinning and straightening work on the outline in place and can
        // leave it too short for a path.
        if (outline.size() > 1) {
            AddProfileShape(outline, target);
        }
    }
}

// Each member of a group is traced separately on a freshly whitened picture, so parts that overlap
// in the view still give outlines of their own. Progress moves one step per object, parents
// included.
void TraceShapeTree(PlanObject* shape, const RECT& square, HDC dc, Layer* target) {
    if (!shape || g_ProfileMode.generationAborted) {
        return;
    }
    TraceShapeProfile(shape, square, dc, target);
    ProgressStep();
    for (PlanObject* member = shape->firstChild; member && !g_ProfileMode.generationAborted; member = member->next) {
        TraceShapeTree(member, square, dc, target);
    }
}

// Regenerates the profile from the object's top view. The design is written to a file, altered
// freely for the trace, and read back afterwards; the new outlines wait meanwhile in a layer that
// does not belong to the document, which is how they outlast the reload.
void GenerateProfile() {
    Document* doc = CurrentDocument;
    HWND surface = CurrentSurface;
    if (!doc || !surface || !g_Workshop.WorkshopDataFolder) {
        return;
    }
    const bool wasEditing = g_ProfileMode.profileEditing;
    // The object's layers must be back in FirstLayer before anything is saved or traced; otherwise
    // the old profile would be traced. The settings are fetched after this call.
    ExitProfileMode(false);
    DesignSettings* s = CurrentSettings();
    if (!DesignHasShapes() || !s || !doc->ProfileLayer) {
        return;
    }
    Layer* temp = CreateLayer(kTempLayerName, 1, 1, nullptr);
    if (!temp) {
        return;
    }
    char keptDesign[MAX_PATH];
    snprintf(keptDesign, sizeof keptDesign, "%s\\Undo\\VextorDataTemp.dat", g_Workshop.WorkshopDataFolder);
    // The design comes back from this file: without it nothing may be changed.
    if (!WriteUndoSlot(keptDesign)) {
        FreeLayer(temp);
        ShowMessageBox(g_Workshop.frameWindow,
                       GetLocalizedString("The 2D Profile could not be generated: the design could not be kept aside "
                                          "while tracing.  Your hard disk may be full."),
                       g_Workshop.AppCaption, MB_OK | MB_ICONWARNING | MB_TASKMODAL);
        if (wasEditing) {
            EnterProfileMode();
        }
        return;
    }
    ShowSearchProgress(true);
    SetSearchProgressText(GetLocalizedString("Generating 2D Profile"), true);
    // The extra step is the one taken before the scene is rendered; the others are taken per
    // traced object.
    StepSearchProgress(false, CountDesignShapes() + 1);
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    // Hidden layers count towards the profile too. Their visibility, like the styles set next,
    // comes back with the kept file.
    for (Layer* layer = doc->FirstLayer; layer; layer = layer->next) {
        layer->visible = 1;
    }
    s->trensaStyle = 0;
    s->viewMode = kDisplaySurfaces;
    s->renderStyle = kShadedStyle;
    SendOutputFrameCommand(IDM_WS_VIEW_TOP);
    // The outlines are read back onto the floor plane as the top view shows it; without a frame to
    // set that view (a design driven on its own), it is set here.
    if (GetCurrentViewId() != kViewTop || s->drawingPlane != kFloorPlane) {
        g_Camera.ViewTilt = 90.0f;
        g_Camera.ViewTurn = 0.0f;
        g_Camera.PerspectiveView = false;
        s->drawingPlane = kFloorPlane;
        SetupViewRotation();
    }
    g_ProfileMode.generationAborted = false;
    RECT client = {};
    GetClientRect(surface, &client);
    // The largest square that fits the client area, at most 800: a client of 1000 by 600 gives
    // side 600, with left 200 and top 0.
    int32_t side = kLargestTraceSquare;
    side = client.right < side ? client.right : side;
    side = client.bottom < side ? client.bottom : side;
    RECT square = {client.right / 2 - side / 2, client.bottom / 2 - side / 2, 0, 0};
    square.right = square.left + side;
    square.bottom = square.top + side;
    FitDesignToRectangle(square);
    SendOutputFrameCommand(IDM_WS_RESET_SCROLL);
    RedrawWindow(surface, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    if (g_Workshop.renderWindow) {
        ResizeRenderView(g_Workshop.renderWindow);
    }
    // Meshes made for the earlier view must go first, because the trace takes its vertex positions
    // from the list that the next calls build.
    FreeRenderMeshes();
    ProgressStep();
    RenderScene(surface, nullptr, false);
    BuildMeshCache();
    HDC surfaceDC = GetDC(surface);
    if (surfaceDC && side > 0) {
        POINT corners[2] = {{square.left, square.top}, {square.right, square.bottom}};
        // The zoom above was set in device pixels, whereas drawing and vertex positions use the
        // surface's logical units, so the square is converted before the picture is sized.
        DPtoLP(surfaceDC, corners, 2);
        RECT logical = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
        const int32_t w = logical.right - logical.left;
        const int32_t h = logical.bottom - logical.top;
        HDC memory = CreateCompatibleDC(surfaceDC);
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = w;
        // A negative height makes the section top-down, and `bits` is remembered below so that
        // ReadInk can recognise it.
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        HBITMAP bitmap = memory && w > 0 && h > 0
                             ? CreateDIBSection(surfaceDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0)
                             : nullptr;
        if (bitmap) {
            g_TopDownTraceBits = bits;
            HGDIOBJ old = SelectObject(memory, bitmap);
            // Moves the logical origin to the middle of the bitmap, which TraceShapeProfile
            // assumes when it adds half the square to get pixels.
            SetWindowOrgEx(memory, -w / 2, -h / 2, nullptr);
            for (Layer* layer = doc->FirstLayer; layer && !g_ProfileMode.generationAborted; layer = layer->next) {
                for (PlanObject* shape = layer->firstShape; shape && !g_ProfileMode.generationAborted;
                     shape = shape->next) {
                    TraceShapeTree(shape, logical, memory, temp);
                }
            }
            // A bitmap cannot be deleted while it is selected, so the context gets its old one
            // back first. The remembered pointer is cleared because its memory goes with the
            // bitmap.
            SelectObject(memory, old);
            DeleteObject(bitmap);
            g_TopDownTraceBits = nullptr;
        }
        if (memory) {
            DeleteDC(memory);
        }
        ReleaseDC(surface, surfaceDC);
    }
    // Runs after an abort as well, since visibility, styles and camera have been changed by then.
    // The document is fetched anew afterwards, and pointers into the design from before the reload
    // must not be used.
    ReadUndoSlot(keptDesign);
    doc = CurrentDocument;
    if (doc) {
        SelectAllShapes(doc->FirstLayer, kDeselect, false);
    }
    // An aborted generation skips this block, so the previous profile stays and the outlines
    // traced so far go with the temporary layer.
    if (doc && doc->ProfileLayer && !g_ProfileMode.generationAborted) {
        FreeLayerShapes(doc->ProfileLayer);
        // Each pass unlinks the head of the list, which is what ends the loop. A shape must leave
        // the temporary layer before it joins the profile, and all of them before that layer is
        // freed.
        while (PlanObject* shape = temp->firstShape) {
            UnlinkPlanObject(shape);
            AddObjectToLayer(shape, doc->ProfileLayer);
        }
    }
    FreeLayer(temp);
    ShowSearchProgress(false);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    // The mode is entered again only after the reload, so that it saves the restored layers and
    // styles and not those used for the trace.
    if (wasEditing) {
        EnterProfileMode();
    } else {
        SendOutputFrameCommand(IDM_WS_RESET_VIEW);
    }
}

void ToggleProfileEditCommand() {
    if (g_ProfileMode.profileEditing) {
        // Leaving by command also resets the view, because entering had forced the top view.
        ExitProfileMode(true);
    } else {
        EnterProfileMode();
    }
}

void GenerateProfileCommand() {
    GenerateProfile();
}

} // namespace workshop
