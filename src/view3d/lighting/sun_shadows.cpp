// The sun's shadow map: its region, its tiles and its test against the camera picture.
#include "view3d/lighting/sun_shadows.h"

#include <windows.h>

#include <GL/gl.h>

#include <cstring>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/plane_geometry.h"
#include "core/needs/needs_shell.h"
#include "core/geometry/scene_faces.h"
#include "core/geometry/scene_vertices.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/drawing/terrain_drawing.h"
#include "view3d/frame/frame_state.h"
#include "view3d/lighting/final_frame.h"
#include "view3d/lighting/final_frame_state.h"
#include "view3d/lighting/fixture_lights.h"
#include "view3d/lighting/light_math.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/view_window.h"

namespace {

// Builds one large depth map of the scene as the sun sees it and then tests camera pixels against
// it. BuildSunShadowMap intersects the design's extent with the visible ground, draws a coarse
// view to find the occupied tiles, and has each rendered tile copied into g_Final.sunMap.
// ApplySunShadowMap carries each camera pixel back to world space and on into the sun's view, and
// writes the result to g_Final.sunFactor. Both work through the shared g_Final, whose camera view
// must be filled first, and the map must be built before it is applied.
constexpr float kSunHeight = 1000.0f;
constexpr float kSunFieldOfView = 100.0f;
constexpr float kSteepSunAngle = 80.0f;
constexpr int16_t kSunCode = 1;

DesignSettings* Settings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// Kinds that cast no sun shadow and do not widen the sun's region: plan drawing, dimensions,
// texts, cameras, terrain marks and the like.
bool IsUnshadowedKind(int16_t kind) {
    // Inclusive pairs of first and last kind; a single kind stands as both ends of its pair.
    static const int16_t kRanges[][2] = {{1, 7},     {21, 21},   {29, 30},   {62, 62},   {100, 104},
                                         {106, 108}, {114, 117}, {125, 125}, {133, 134}, {144, 145},
                                         {195, 195}, {228, 228}};
    for (const auto& range : kRanges) {
        if (kind >= range[0] && kind <= range[1]) {
            return true;
        }
    }
    return false;
}

// Minimum and maximum are tested independently, because the first point put into kEmptyPlanExtent
// has to replace all four values.
void Widen(PlanExtent* e, float x, float z) {
    e->minX = x < e->minX ? x : e->minX;
    e->maxX = x > e->maxX ? x : e->maxX;
    e->minZ = z < e->minZ ? z : e->minZ;
    e->maxZ = z > e->maxZ ? z : e->maxZ;
}

void RenderSunLight(DesignSettings* s, float angle, float rotation, float intensity) {
    // The position stays at x = z = 0 for every tile. What distinguishes one tile from another is
    // the bounds in g_Final, so SetSunBounds must come before each call.
    AccumulateLight(s, kSunHeight, 0.0f, 0.0f, angle, rotation, true, kSunFieldOfView, 0, intensity, kSunCode);
}

void SetSunBounds(double left, double right, double bottom, double top) {
    g_Final.mapLeft = left, g_Final.mapRight = right, g_Final.mapBottom = bottom, g_Final.mapTop = top;
}

} // namespace

void BuildSunShadowMap() {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = Settings();
    // Settings returns null when there is no document, so this test also protects the use of doc
    // after it.
    if (!s || !doc->firstLayer) {
        return;
    }
    const float angle = SunMapAngle(s->SunAltitude);
    const float rotation = s->SunAzimuth + 90.0f;
    const float intensity = s->LightIntensity / 100.0f;
    PlanExtent plan = kEmptyPlanExtent, visible = kEmptyPlanExtent;
    ComputeSunPlanExtent(doc->firstLayer, &plan);
    ComputeVisibleGroundExtent(&visible);
    // The overlap takes the larger minimum and the smaller maximum: a plan of 0 to 1000 seen from
    // 400 to 2000 leaves 400 to 1000. Extents that don't overlap come out with a minimum above the
    // maximum.
    PlanExtent region = {visible.minX > plan.minX ? visible.minX : plan.minX,
                         visible.minZ > plan.minZ ? visible.minZ : plan.minZ,
                         visible.maxX < plan.maxX ? visible.maxX : plan.maxX,
                         visible.maxZ < plan.maxZ ? visible.maxZ : plan.maxZ};
    // A view that shows no ground (a site without terrain, or looking up) leaves nothing to
    // intersect: the sun then covers the design's own extent rather than the whole plan range.
    if (region.minX > region.maxX || region.minZ > region.maxZ) {
        region = plan;
    }
    // Stored negated, as a shift that brings the middle of the region to the origin: 400 to 1000
    // gives -700.
    g_Final.centreX = -(region.minX + region.maxX) / 2.0f;
    g_Final.centreZ = -(region.minZ + region.maxZ) / 2.0f;
    const float t = SunMapHalfSize(Distance2D(region.minX, region.minZ, region.maxX, region.maxZ));
    // The lowest height is 0 or negative, so hh is the depth of the scene below zero, raised to t
    // at the least. With t = 500, a lowest point of -800 gives 800 and one of -100 gives 500.
    float hh = -GetLowestSceneHeight();
    if (hh <= 0.0f || hh < t) {
        hh = t;
    }
    // The lift vanishes for a sun overhead and reaches -hh/2 at the horizon: 45 degrees with hh =
    // 800 gives -200.
    g_Final.lift = -(hh / 2.0f) * (1.0f - angle / 90.0f);
    SetSunBounds(-t, t, -hh, hh);

    // A coarse view of the whole region tells which tiles hold anything.
    DrawLightView(true, 0.0f, 0.0f, rotation, angle, kSunHeight, kSunFieldOfView);
    // Has to follow the drawing of the light view, since the size taken from this viewport decides
    // the size of every buffer and tile below.
    g_Final.sun.Read();
    const int32_t w = g_Final.sun.viewport[2], h = g_Final.sun.viewport[3];
    float* coarse = static_cast<float*>(AllocRecord((size_t)(w + 4) * (h + 1) * sizeof(float), "SunCoarseMap"));
    if (coarse) {
        // Read before any tile is rendered, because the tiles reuse the depth buffer. Rows of
        // floats are multiples of four bytes, so the default pack alignment adds no padding and w
        // is the row length.
        glReadPixels(0, 0, w, h, GL_DEPTH_COMPONENT, GL_FLOAT, coarse);
    }
    if (PollEscape() || !coarse) {
        FreeRecord(coarse);
        return;
    }
    const int32_t k = FittingSunTileFactor(SunMapTileFactor(s->SunOption, t), w, h);
    CountLightPasses(k);
    g_Final.sunMap = static_cast<float*>(AllocRecord((size_t)(w + 4) * (h + 1) * k * k * sizeof(float), "SunMap"));
    if (!g_Final.sunMap) {
        FreeRecord(coarse);
        return;
    }
    // Both sizes must be set before the first tile: CopyShadowTile uses the width as its row
    // stride and both as its limits.
    g_Final.sunMapWidth = w * k;
    g_Final.sunMapHeight = h * k;
    // From here on there is no early return. An Escape clears finished and falls through, so that
    // both flags are reset and the coarse map is freed at the end.
    g_Final.sunMapMode = true;
    g_Final.steepSun = angle >= kSteepSunAngle;
    bool finished = true;
    if (k == 1) {
        SetSunBounds(-t, t, -hh, hh);
        RenderSunLight(s, angle, rotation, intensity);
        CopyShadowTile(0, 0, w, h);
    } else {
        const double tileWidth = 2.0 * t / k, tileHeight = 2.0 * hh / k;
        // Every tile but the bottom-left one, which is rendered last so that the view's matrices
        // left behind map the whole region onto the whole map.
        for (int32_t row = 1; row <= k && finished; row++) {
            if (PollEscape()) {
                finished = false;
                break;
            }
            for (int32_t col = 1; col <= k; col++) {
                if (row == k && col == 1) {
                    continue;
                }
                if (PollEscape()) {
                    finished = false;
                    break;
                }
                // The tile's share of the coarse view: with w = h = 800 and k = 4, row 1 and
                // column 2 start at x 200, y 600.
                const int32_t x0 = (w / k) * (col - 1), y0 = (h / k) * (k - row);
                if (!TileHasGeometry(w, x0, x0 + w / k, y0, y0 + h / k, coarse)) {
                    ShowRenderProgress();
                    ShowRenderProgress();
                    continue;
                }
                // With t = 600 and k = 4 a tile is 300 wide, so column 2 spans -300 to 0.
                const double left = -t + tileWidth * (col - 1), top = hh - tileHeight * (row - 1);
                SetSunBounds(left, left + tileWidth, top - tileHeight, top);
                RenderSunLight(s, angle, rotation, intensity);
                CopyShadowTile((col - 1) * w, (k - row) * h, w, h);
            }
        }
        if (finished) {
            const double top = hh - tileHeight * (k - 1);
            SetSunBounds(-t, -t + tileWidth, top - tileHeight, top);
            RenderSunLight(s, angle, rotation, intensity);
            CopyShadowTile(0, 0, w, h);
        }
    }
    if (finished) {
        // The view is that of the bottom-left tile, so points of the region outside that tile
        // project beyond its window. A point in column 3 gets an x between 2w and 3w, which is
        // exactly its column in the large map.
        g_Final.sun = g_Final.light;
    }
    g_Final.sunMapMode = false;
    g_Final.steepSun = false;
    FreeRecord(coarse);
}

void ApplySunShadowMap() {
    DesignSettings* s = Settings();
    if (!View3DWindow() || !g_Final.sunMap || !s || PollEscape()) {
        return;
    }
    if (!g_Final.sunFactor || !g_Final.cameraDepth || !g_Final.mask) {
        return;
    }
    const float intensity = s->LightIntensity / 100.0f;
    const int32_t mw = g_Final.sunMapWidth, mh = g_Final.sunMapHeight;
    for (int32_t j = 0; j < g_Final.height; j++) {
        for (int32_t i = 0; i < g_Final.width; i++) {
            const size_t p = (size_t)j * g_Final.width + i;
            const float d = g_Final.cameraDepth[p];
            double world[3], sun[3];
            // Depth 1 is background and has no surface to test. A pixel skipped here or below
            // keeps the factor it already had.
            if (!(d > 0.0f && d < 1.0f) || !g_Final.camera.UnProject(i, j, d, world) ||
                !g_Final.sun.Project(world[0], world[1], world[2], sun)) {
                continue;
            }
            // The bounds are checked before the cast to integers, so the index below stays inside
            // the map.
            if (!(sun[2] > 0.0 && sun[2] < 1.0 && sun[0] >= 0.0 && sun[0] < mw && sun[1] >= 0.0 && sun[1] < mh)) {
                continue;
            }
            // Truncation selects the texel: (1250.7, 3.2) in a map 3200 wide reads index 3 × 3200
            // + 1250 = 10850.
            const float depth = g_Final.sunMap[(size_t)(int32_t)sun[1] * mw + (int32_t)sun[0]];
            // A map depth at either limit stands for no caster, so it decides nothing.
            if (!(depth > 0.0f && depth < 1.0f)) {
                continue;
            }
            // Only the ground (white in the mask) and colours with a full channel take the shadow.
            g_Final.sunFactor[p] = LitByView(sun[2], depth, g_Final.mask + 3 * p, true) ? intensity : 0.0f;
        }
    }
    ShowRenderProgress();
}

void CopyShadowTile(int32_t x0, int32_t y0, int32_t width, int32_t height) {
    if (!g_Final.sunMap || !g_Final.lightDepth) {
        return;
    }
    for (int32_t y = 0; y < height; y++) {
        // Rows above the map are dropped, whereas a tile too wide for the map copies nothing at
        // all. Negative offsets are not checked.
        if (y0 + y >= g_Final.sunMapHeight || x0 + width > g_Final.sunMapWidth) {
            break;
        }
        // The source rows are width apart and the target rows sunMapWidth apart, so a tile can
        // only be copied row by row.
        memcpy(g_Final.sunMap + (size_t)(y0 + y) * g_Final.sunMapWidth + x0, g_Final.lightDepth + (size_t)y * width,
               width * sizeof(float));
    }
}

void ComputeSunPlanExtent(Layer* firstLayer, PlanExtent* extent) {
    bool any = false;
    for (Layer* layer = firstLayer; layer; layer = layer->Next) {
        for (const PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            const PlanObject* root = GetRootObject(obj);
            // The mark is read from the outermost group, so a nonzero AccentColour.Green there
            // excludes each of its members as well.
            if (IsUnshadowedKind(obj->Kind) || !root || root->AccentColour.Green != 0) {
                continue;
            }
            ExtendExtentByObjectPoints(obj, extent);
            any = true;
        }
    }
    if (!any) {
        *extent = {0.0f, 0.0f, 0.0f, 0.0f};
    }
}

void ExtendExtentByObjectPoints(const PlanObject* obj, PlanExtent* extent) {
    for (const PathPoint* point = obj->FirstPoint; point; point = point->Next) {
        // The plan's Y is the scene's z.
        Widen(extent, point->X, point->Y);
    }
    for (const PlanObject* child = obj->FirstChild; child; child = child->Next) {
        ExtendExtentByObjectPoints(child, extent);
    }
}

void ComputeVisibleGroundExtent(PlanExtent* extent) {
    DesignSettings* s = Settings();
    if (!View3DWindow() || !s || !extent) {
        return;
    }
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // The terrain is needed for its depth alone, so it is drawn flat and without antialiasing.
    // Both settings are put back right after the drawing, before the allocation that can end the
    // function early.
    const uint8_t antialias = g_Frame.antialias;
    const int16_t style = s->RenderStyle;
    g_Frame.antialias = 0;
    s->RenderStyle = kStyleFlat;
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawTerrain();
    s->RenderStyle = style;
    g_Frame.antialias = antialias;
    const int32_t w = g_Final.camera.viewport[2], h = g_Final.camera.viewport[3];
    float* depth = static_cast<float*>(AllocRecord((size_t)(w + 1) * (h + 1) * sizeof(float), "GroundDepth"));
    if (!depth) {
        return;
    }
    glReadPixels(0, 0, w, h, GL_DEPTH_COMPONENT, GL_FLOAT, depth);
    for (int32_t j = 0; j < h; j++) {
        for (int32_t i = 0; i < w; i++) {
            const float d = depth[(size_t)j * w + i];
            double world[3];
            if (d > 0.0f && d < 1.0f && g_Final.camera.UnProject(i, j, d, world)) {
                // World coordinates are x, height, z; the height is dropped.
                Widen(extent, (float)world[0], (float)world[2]);
            }
        }
    }
    FreeRecord(depth);
}

float GetLowestSceneHeight() {
    float lowest = 0.0f;
    if (!Settings()) {
        return lowest;
    }
    for (const SceneRecord* record = g_Scene.firstRecord; record; record = record->next) {
        for (const SceneFace* face = record->firstFace; face; face = face->next) {
            for (int32_t v = 0; v < face->vertexCount; v++) {
                const float height = face->vertices[v].height;
                // Heights of -32000 or less are left out, so that such a vertex can't stretch the
                // sun map. Starting from 0 keeps the result from ever being positive.
                if (height > -32000.0f && height < lowest) {
                    lowest = height;
                }
            }
        }
    }
    return lowest;
}
