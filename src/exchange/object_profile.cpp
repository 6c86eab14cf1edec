// The plan outline of a library object or an imported mesh: its model drawn flat and black into
// an off-screen 32-bit picture, every dark region traced, thinned and stored as a closed outline
// object, so that the plan shows the object's footprint.
#include "exchange/object_profile.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/object_commands.h"
#include "core/edits/object_transforms.h"
#include "core/edits/selection.h"
#include "core/geometry/extents.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/ids/selection_modes.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/needs_library_shell.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/library_attach.h"
#include "core/records/meshes.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "exchange/profile_trace.h"
#include "view3d/lighting/final_frame.h"
#include "view3d/scene/object_surfaces.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/render_pane.h"
#include "view3d/window/scene_views.h"

namespace {

// Builds outlines in one pipeline that both kinds of source share. A mesh or the scene records of
// a child are flattened into a FlatSource, and TraceSource fits it into a square, draws it, has
// the dark regions traced and hands each outline in plan points to a sink. The sink decides what
// becomes of it: GenerateObjectProfile2D makes plan objects, while TraceMeshProfile passes the
// points to its caller. The abort poll is shared by both ways in, and progress is counted in steps
// of drawing and tracing.
constexpr int32_t kLargestSquare = 800;
constexpr int32_t kMeshOutlineSubkind = 3;
constexpr float kLowMarginInches = 5.0f;
constexpr float kHighMarginInches = 10.0f;
constexpr float kLeastSpacingInches = 1.5f;

// Null means that the ESC key is polled; SetProfileAbortPoll puts another test in its place.
ProfileAbortPoll g_abortPoll = nullptr;

bool AbortRequested() {
    return g_abortPoll ? g_abortPoll() : PollEscape();
}

// The flat picture of a source: its polygons as plan points, in groups (a mesh part, or a child's
// records) after each of which the progress moves.
struct FlatSource {
    std::vector<float> xy;          // plan x, y of every corner
    std::vector<int32_t> counts;    // corners of each polygon
    std::vector<size_t> groupEnds;  // polygons drawn before each progress step
};

void AddMeshParts(const MeshPart* first, FlatSource* source) {
    for (const MeshPart* part = first; part; part = part->Next) {
        if (part->Vertices) {
            // Three vertices of three floats make a triangle, and the middle float, the height, is
            // dropped. Vertices left over at the end are ignored: a count of 7 gives two
            // triangles.
            for (int32_t i = 0; i + 2 < part->VertexCount; i += 3) {
                for (int k = 0; k < 3; ++k) {
                    const float* v = part->Vertices + (size_t)(i + k) * 3;
                    source->xy.push_back(v[0]);
                    source->xy.push_back(v[2]);
                }
                source->counts.push_back(3);
            }
        }
        // A part without vertices still ends a group, so the drawing makes as many progress steps
        // as CountParts counts.
        source->groupEnds.push_back(source->counts.size());
    }
}

// The picture's mapping: the source's plan box, grown by the margins, fills the square at one scale
// on both axes with its middle in the square's middle.
struct RasterMapping {
    double centreX, centreY, scale, half;
};

// With a box of 0 to 65 by 0 to 25 and margins of 5 and 10, the grown box is 80 by 40. On a side
// of 800 the scale is 10 and the centre (35, 15), so the corner (0, 0) falls on pixel (50, 250)
// and (65, 25) on (700, 500). False when there is nothing to draw.
bool FitMapping(const FlatSource& source, int32_t side, float lowMargin, float highMargin, RasterMapping* map) {
    if (source.xy.empty()) {
        return false;
    }
    float minX = source.xy[0], maxX = minX, minY = source.xy[1], maxY = minY;
    for (size_t i = 0; i < source.xy.size(); i += 2) {
        minX = std::min(minX, source.xy[i]);
        maxX = std::max(maxX, source.xy[i]);
        minY = std::min(minY, source.xy[i + 1]);
        maxY = std::max(maxY, source.xy[i + 1]);
    }
    minX -= lowMargin;
    minY -= lowMargin;
    maxX += highMargin;
    maxY += highMargin;
    const double span = std::max(maxX - minX, maxY - minY);
    // A source that is a single point in plan, taken without margins, has no extent; the division
    // below needs one.
    if (!(span > 0)) {
        return false;
    }
    map->scale = side / span;
    map->centreX = 0.5 * (minX + maxX);
    map->centreY = 0.5 * (minY + maxY);
    map->half = side / 2;
    return true;
}

POINT ToPixel(const RasterMapping& map, float x, float y) {
    return {(LONG)std::lround((x - map.centreX) * map.scale + map.half),
            (LONG)std::lround((y - map.centreY) * map.scale + map.half)};
}

// The inverse of ToPixel except for its rounding, which moves a point by up to half a pixel on
// each axis: 0.05 plan units at a scale of 10.
void ToPlan(const RasterMapping& map, ProfilePixel p, float* xy) {
    xy[0] = (float)((p.x - map.half) / map.scale + map.centreX);
    xy[1] = (float)((p.y - map.half) / map.scale + map.centreY);
}

struct ProgressState {
    int32_t count;
    int32_t total;
};

// Moves one step on and shows the whole percentage: step 1 of 8 shows 12. A null progress, as
// TraceMeshProfile passes, shows nothing.
void ShowProgress(ProgressState* progress) {
    if (!progress) {
        return;
    }
    ++progress->count;
    char text[160];
    snprintf(text, sizeof text,
             GetLocalizedString("Generating Object 2D Profile...Press 'ESC' key to interrupt. %d%% Completed"),
             progress->total > 0 ? progress->count * 100 / progress->total : 100);
    SetStatusText(text);
}

// A DIB section selected into a memory DC, released with it.
class ProfileCanvas {
  public:
    explicit ProfileCanvas(int32_t side) {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = side;
        // A negative height stores the rows from the top down, so row 0 in memory is y = 0 for GDI
        // and for the trace alike.
        info.bmiHeader.biHeight = -side;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc_ = CreateCompatibleDC(nullptr);
        if (dc_) {
            bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        }
        if (bitmap_) {
            old_ = SelectObject(dc_, bitmap_);
        }
        raster_ = {static_cast<uint32_t*>(bits_), side, side, side};
    }
    ~ProfileCanvas() {
        // The order counts: a bitmap still selected into a DC cannot be deleted, so the old one
        // goes back first, and the DC goes last.
        if (old_) {
            SelectObject(dc_, old_);
        }
        if (bitmap_) {
            DeleteObject(bitmap_);
        }
        if (dc_) {
            DeleteDC(dc_);
        }
    }
    ProfileCanvas(const ProfileCanvas&) = delete;
    ProfileCanvas& operator=(const ProfileCanvas&) = delete;
    bool Ready() const { return bits_ && old_; }
    HDC Dc() const { return dc_; }
    const ProfileRaster& Raster() const { return raster_; }

  private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    void* bits_ = nullptr;
    ProfileRaster raster_ = {};
};

// Draws the source black on white and returns the box of every mapped corner.
ProfileBox DrawSource(const ProfileCanvas& canvas, const FlatSource& source, const RasterMapping& map,
                      ProgressState* progress) {
    HDC dc = canvas.Dc();
    PatBlt(dc, 0, 0, canvas.Raster().width, canvas.Raster().height, WHITENESS);
    // Winding mode also fills the parts that a self-crossing polygon covers twice, which the
    // alternate mode could leave white and the trace would take for gaps.
    SetPolyFillMode(dc, WINDING);
    // The black pen draws the edges too, so a triangle seen edge-on from above still leaves a line
    // in the picture. Both tools are stock objects and need no deletion.
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(BLACK_BRUSH));
    // Starts inside out, so that the first corner sets all four sides.
    ProfileBox box = {32000, 32000, -32000, -32000};
    std::vector<POINT> corners;
    size_t corner = 0;
    size_t polygon = 0;
    for (size_t groupEnd : source.groupEnds) {
        for (; polygon < groupEnd; ++polygon) {
            const int32_t n = source.counts[polygon];
            corners.resize((size_t)n);
            // The corner index runs on through the whole source, also over polygons too short to
            // draw; otherwise later polygons would take the wrong corners.
            for (int32_t k = 0; k < n; ++k, ++corner) {
                corners[(size_t)k] = ToPixel(map, source.xy[corner * 2], source.xy[corner * 2 + 1]);
                box.left = std::min<int32_t>(box.left, corners[(size_t)k].x);
                box.top = std::min<int32_t>(box.top, corners[(size_t)k].y);
                box.right = std::max<int32_t>(box.right, corners[(size_t)k].x);
                box.bottom = std::max<int32_t>(box.bottom, corners[(size_t)k].y);
            }
            if (n >= 3) {
                Polygon(dc, corners.data(), n);
            }
        }
        ShowProgress(progress);
    }
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    // GDI may hold drawing calls back in a batch. They must be carried out before the trace reads
    // the bitmap's memory directly.
    GdiFlush();
    return box;
}

// Traces every region of the drawn source and hands each outline, thinned and in plan points, to
// the sink. False when ESC ended it.
bool TraceSource(const FlatSource& source, int32_t side, float lowMargin, float highMargin, ProgressState* progress,
                 const std::function<void(const std::vector<float>&)>& sink) {
    RasterMapping map;
    if (!FitMapping(source, side, lowMargin, highMargin, &map)) {
        // An empty source, such as a child without faces, takes the two steps that drawing and
        // tracing would have taken, so the percentage stays in step.
        if (progress) {
            ShowProgress(progress);
            ShowProgress(progress);
        }
        return true;
    }
    ProfileCanvas canvas(side);
    // Reported as finished, because false is kept for an abort and would make ProfileSceneObject
    // remove its outlines.
    if (!canvas.Ready()) {
        return true;
    }
    const ProfileBox box = DrawSource(canvas, source, map, progress);
    const PixelToPlan toPlan = [&map](ProfilePixel p, float* xy) { ToPlan(map, p, xy); };
    std::vector<float> plan;
    const bool finished = ScanProfileRegions(canvas.Raster(), box, AbortRequested,
                                             [&](std::vector<ProfilePixel>& points) {
                                                 ThinOutline(&points, toPlan);
                                                 // One buffer serves all regions and is refilled for
                                                 // the next, so a sink has to copy whatever it keeps.
                                                 plan.clear();
                                                 for (const ProfilePixel& p : points) {
                                                     float xy[2];
                                                     ToPlan(map, p, xy);
                                                     plan.push_back(xy[0]);
                                                     plan.push_back(xy[1]);
                                                 }
                                                 sink(plan);
                                             });
    ShowProgress(progress);
    return finished;
}

// Real inches to plan units at 72 units an inch, divided by the design's scale. At the fallback
// ratio of 36, 5 inches become 10 units and 1.5 inches become 3.
float InchesToDisplay(float inches) {
    const DesignSettings* settings = CurrentDesignSettings();
    const float ratio = settings && settings->ScaleRatio > 0 ? settings->ScaleRatio : 36.0f;
    return inches * 72.0f / ratio;
}

// The smaller side of the plan window's client area, at most 800: a client of 1200 by 600 gives
// 600. Without a plan window it stays 800.
int32_t SquareSide() {
    int32_t side = kLargestSquare;
    RECT client;
    if (PlanViewWindow() && GetClientRect(PlanViewWindow(), &client)) {
        side = std::min<int32_t>(side, std::min(client.right - client.left, client.bottom - client.top));
    }
    return side;
}

// Links the outline at the end of the parent's children, which keeps the order of tracing. The
// member must not be in another list, since its links are overwritten.
void AppendMember(PlanObject* parent, PlanObject* member) {
    member->Parent = parent;
    member->Layer = parent->Layer;
    member->Next = nullptr;
    if (!parent->FirstChild) {
        member->Prev = nullptr;
        parent->FirstChild = member;
        return;
    }
    PlanObject* last = parent->FirstChild;
    while (last->Next) {
        last = last->Next;
    }
    last->Next = member;
    member->Prev = last;
}

// The outline object of one traced region, its points spaced at least 1.5 inches apart; null
// when fewer than two points are left or memory is short. Not linked.
PlanObject* MakeOutlineObject(const std::vector<float>& plan, const PlanObject* source, bool mesh) {
    const float spacing = InchesToDisplay(kLeastSpacingInches);
    std::vector<float> kept;
    for (size_t i = 0; i < plan.size(); i += 2) {
        // The distance is measured from the last point kept, not from the one before. With a
        // spacing of 3, points at 0, 2, 4, 5 and 8 along a line leave 0, 4 and 8.
        if (!kept.empty() && PointsCloserThan(&kept[kept.size() - 2], &plan[i], spacing)) {
            continue;
        }
        kept.push_back(plan[i]);
        kept.push_back(plan[i + 1]);
    }
    const int32_t count = (int32_t)(kept.size() / 2);
    if (count < 2) {
        return nullptr;
    }
    PlanObject* outline =
        CreatePlanObject(mesh ? ObjectKind::DetailObject : ObjectKind::LibraryObject, count >= 3 ? 1 : 0, 1, nullptr,
                         nullptr, -1.0f, kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, nullptr, source->Layer,
                         nullptr);
    if (!outline) {
        return nullptr;
    }
    outline->Subkind = mesh ? kMeshOutlineSubkind : 0;
    outline->PlanBits = source->PlanBits;
    outline->Elevation = 0.0f;
    for (int32_t i = 0; i < count; ++i) {
        // Plan x and y are the first and third coordinates; the height between them is 0, so the
        // outline lies flat.
        PathPoint* point = CreatePathPoint(1, 0, 0, nullptr, kept[(size_t)i * 2], 0.0f, kept[(size_t)i * 2 + 1],
                                           nullptr, nullptr, outline);
        if (point) {
            AppendPathPoint(point, outline);
        }
    }
    // The bounds are computed from the points, so this has to come after the last one is added.
    UpdateObjectBounds(outline, 0, 0);
    return outline;
}

void FreeComponentParts(PlanObject* child) {
    FreePlanObjectList(&child->ComponentParts);
}

// The records of the scene list that were built for `child` or any of its members.
bool RecordBelongsTo(const SceneRecord* record, const PlanObject* child) {
    for (const PlanObject* o = record->sourceObject; o; o = o->Parent) {
        if (o == child) {
            return true;
        }
    }
    return record->subjectObject == child;
}

void AddChildRecords(const PlanObject* child, FlatSource* source) {
    for (const SceneRecord* record = g_Scene.firstRecord; record; record = record->next) {
        if (!RecordBelongsTo(record, child)) {
            continue;
        }
        for (const SceneFace* face = record->firstFace; face; face = face->next) {
            if (!face->vertices || face->vertexCount < 3) {
                continue;
            }
            for (int32_t k = 0; k < face->vertexCount; ++k) {
                source->xy.push_back(face->vertices[k].x);
                source->xy.push_back(face->vertices[k].z);
            }
            source->counts.push_back(face->vertexCount);
        }
    }
    // One group a child, even an empty one, which matches the two progress steps counted for it.
    source->groupEnds.push_back(source->counts.size());
}

int32_t CountList(const PlanObject* first) {
    int32_t n = 0;
    for (; first; first = first->Next) {
        ++n;
    }
    return n;
}

int32_t CountParts(const MeshHead* head) {
    int32_t n = 0;
    for (const MeshPart* part = head->FirstPart; part; part = part->Next) {
        ++n;
    }
    return n;
}

void ProfileMeshGroup(PlanObject* root, const MeshHead* head, ProgressState* progress) {
    FlatSource source;
    AddMeshParts(head->FirstPart, &source);
    // The result is not looked at, so after ESC the outlines already hung on the root stay there,
    // unlike in ProfileSceneObject.
    TraceSource(source, SquareSide(), InchesToDisplay(kLowMarginInches), InchesToDisplay(kHighMarginInches),
                progress, [root](const std::vector<float>& plan) {
                    if (PlanObject* outline = MakeOutlineObject(plan, root, true)) {
                        AppendMember(root, outline);
                    }
                });
}

// A library object: each child's scene records are drawn in turn, and the outlines hang on the
// first child. ESC takes away what this call attached.
void ProfileSceneObject(PlanObject* root, bool replace, ProgressState* progress) {
    PlanObject* first = root->FirstChild;
    // The surface gate is off just while the records of this object are built, and its former
    // value is put back before anything else runs.
    const uint8_t savedGate = g_Scene.surfaceGateEnabled;
    g_Scene.surfaceGateEnabled = 0;
    BuildObjectSurfaces(root);
    g_Scene.surfaceGateEnabled = savedGate;
    std::vector<PlanObject*> made;
    bool aborted = false;
    for (PlanObject* child = root->FirstChild; child && !aborted; child = child->Next) {
        FlatSource source;
        AddChildRecords(child, &source);
        // The child's picture is fitted on its own, so small children get the full resolution of
        // the square. False from the trace ends the loop before the next child.
        aborted = !TraceSource(source, SquareSide(), InchesToDisplay(kLowMarginInches),
                               InchesToDisplay(kHighMarginInches), progress, [&](const std::vector<float>& plan) {
                                   PlanObject* outline = MakeOutlineObject(plan, root, false);
                                   // The outline belongs to nobody until it is attached, so
                                   // without a first child to carry it, it has to be freed here.
                                   if (!outline || !first) {
                                       if (outline) {
                                           FreePlanObject(outline);
                                       }
                                       return;
                                   }
                                   // The old outlines go when the first new one is ready, so a run
                                   // that traces nothing leaves them in place. Clearing the flag
                                   // makes this happen once; otherwise the second outline would
                                   // free the first.
                                   if (replace) {
                                       FreeComponentParts(first);
                                       replace = false;
                                   }
                                   SetObjectSelected(outline, kDeselectObjects, 0);
                                   AttachChildObject(outline, first);
                                   UpdateObjectBounds(first, 0, 0);
                                   made.push_back(outline);
                               });
    }
    if (aborted && first) {
        for (PlanObject* outline : made) {
            FreePlanObject(outline);
        }
    }
    // The records built above for the trace are not kept. With the 3D view hidden the whole scene
    // is freed and marked stale; with it visible just the records of the root and its children are
    // dropped, and the rest of the scene stays.
    HWND view = View3DWindow();
    if (!view || !IsWindowVisible(view)) {
        g_App.view3DFrameStale = 1;
        g_App.sceneStale = 1;
        FreeScene3D();
    } else {
        DropObjectSceneRecords(root);
        for (PlanObject* child = root->FirstChild; child; child = child->Next) {
            DropObjectSceneRecords(child);
        }
    }
}

bool CarriesOutlines(const PlanObject* child) {
    return child && child->ComponentParts;
}

} // namespace

void SetProfileAbortPoll(ProfileAbortPoll poll) {
    g_abortPoll = poll;
}

// Traces a mesh without touching the design: no margins, no progress and no plan objects. The
// pointer given to the sink is valid during that call, and the count is in points, not floats.
// False means aborted; a mesh without triangles gives true and no outline.
bool TraceMeshProfile(const MeshPart* firstPart, int32_t side, ProfileOutlineSink sink, void* context) {
    FlatSource source;
    AddMeshParts(firstPart, &source);
    return TraceSource(source, side, 0.0f, 0.0f, nullptr, [&](const std::vector<float>& plan) {
        sink(plan.data(), (int32_t)(plan.size() / 2), context);
    });
}

void GenerateObjectProfile2D(PlanObject* obj, int replace) {
    Document* doc = g_App.currentDocument;
    if (!doc || !obj) {
        return;
    }
    PlanObject* root = GetRootObject(obj);
    const MeshHead* head = root->Kind == ObjectKind::Group ? MeshOf(root) : nullptr;
    // A mesh group that has children is left alone whatever replace says, since its outlines are
    // stored as its children. For other objects the first child is asked, because that is where
    // the outlines hang, and replace lets the work go ahead.
    if (head ? root->FirstChild != nullptr : (!replace && CarriesOutlines(root->FirstChild))) {
        return;
    }
    HCURSOR oldCursor = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    // Two steps for each part or child, one to draw and one to trace: three children make 6. This
    // has to match the calls of ShowProgress in TraceSource.
    ProgressState progress = {0, 2 * (head ? CountParts(head) : CountList(root->FirstChild))};
    ClearRenderPane();
    ClearStatusBar();
    SetStatusText(GetLocalizedString("Generating Object 2D Profile...Press 'ESC' key to interrupt. 0% Completed"));
    if (head) {
        ProfileMeshGroup(root, head, &progress);
    } else {
        ProfileSceneObject(root, replace != 0, &progress);
    }
    // The floors are deselected first and the root selected afterwards, so the object ends up as
    // the selection.
    if (doc->activeLayer) {
        SetSelectionOnFloors(doc->activeLayer, kDeselectObjects, 0);
    }
    SetObjectSelected(root, kSelectObjects, 0);
    UpdateObjectBoundsAll(root);
    ClearStatusBar();
    SetCursor(oldCursor);
}

// Moves the object so that the middle of its box falls on the middle of the design's plan bounds.
// An object without extent stays where it is.
void CentreObjectInPlan(PlanObject* obj) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!obj || !settings) {
        return;
    }
    float box[6];
    SetEmptyExtentBox(box);
    ExtendExtentsByObject(obj, 0, box, 0);
    if (IsEmptyExtentBox(box)) {
        return;
    }
    // The bounds and their middle are rounded to whole units: 0.4 and 100.6 become 0 and 101,
    // their middle 50.5 becomes 51. An object from 10 to 30 then moves by 51 - 20 = 31.
    const float planX = std::round(0.5f * (std::round(settings->BoundsMinX) + std::round(settings->BoundsMaxX)));
    const float planY = std::round(0.5f * (std::round(settings->BoundsMinZ) + std::round(settings->BoundsMaxZ)));
    // The record is zero-filled and delta[1] is left at 0, so the height does not change.
    TransformRecord move = {};
    move.delta[0] = planX - 0.5f * (box[1] + box[4]);
    move.delta[2] = planY - 0.5f * (box[2] + box[5]);
    ApplyObjectCommand(obj, 0, kMoveCommand, &move);
    UpdateObjectBounds(obj, 0, 0);
}
