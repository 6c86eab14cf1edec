// Vertex lists with texture coordinates, and texture repeats.
#include "workshop/view3d/texture_coordinates.h"

#include <algorithm>
#include <cmath>

#include "core/base/memory.h"
#include "core/geometry/plane_geometry.h"
#include "core/records/palettes.h"
#include "core/view/view_projection.h"
#include "workshop/files/object_files.h"
#include "workshop/materials/texture_files.h"
#include "workshop/materials/texture_names.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/records.h"
#include "workshop/view/camera.h"
#include "workshop/view3d/render_settings.h"

namespace workshop {

// Turns path segments into lists of projected vertices, with texture coordinates when surfaces are
// shown, and works out how often a texture repeats over a given size. A path is walked point by
// point, curved segments are divided into straight pieces, and each piece is projected, clipped at
// the eye plane and appended to a growing list. The flag here is shared with the mesh cache: while
// it is true and the view is in perspective, points are divided by their depth. The clip results
// come back through flags in the global camera, so they have to be read right after each
// projection.
bool g_DivideMeshesByDepth = true;

namespace {

float Length3(const float* a, const float* b) {
    return Distance3D(a[0], a[1], a[2], b[0], b[1], b[2]);
}

// The length of a projected piece with the perspective undone, in design units.
float UnprojectedLength(const float* a, const float* b) {
    // Works on copies, because PerspectiveScale changes the coordinates it is given.
    float p[3] = {a[0], a[1], a[2]}, q[3] = {b[0], b[1], b[2]};
    // The same condition decides in AppendSegmentVertices whether points are divided by depth; the
    // two must stay alike, or lengths are undone that were never altered.
    if (g_Camera.PerspectiveView && g_DivideMeshesByDepth) {
        PerspectiveScale(&p[0], &p[1], &p[2], g_Camera.EyeDistance, 0, 0, 0);
        PerspectiveScale(&q[0], &q[1], &q[2], g_Camera.EyeDistance, 0, 0, 0);
    }
    // Projected points are times the zoom, and in perspective times the view's scale as well.
    float scale = ScaleFloatByPrintScale(1.0f);
    // Applies whether or not the points were divided by depth. With a zoom scale of 2 and a factor
    // of 1.5, a projected length of 30 becomes 30 / 3 = 10.
    if (g_Camera.PerspectiveView) {
        scale *= g_Camera.PerspectiveFactor;
    }
    return Length3(p, q) / (scale != 0.0f ? scale : 1.0f);
}

// The share of the true piece that the projected one covers; 1 for a piece without length.
float VisibleShare(const float* trueStart, const float* trueEnd, const float* shownStart, const float* shownEnd) {
    // A true piece 10 long of which 4 remain after clipping gives 0.4. The result is not clamped
    // to 1.
    const float whole = Length3(trueStart, trueEnd);
    return whole > 0.0f ? UnprojectedLength(shownStart, shownEnd) / whole : 1.0f;
}

// Texture coordinates of a curve piece's end from the shape's mapping plane and rectangle.
void MappedUV(const PlanObject* shape, const float* p, float* uv) {
    float U, V;
    switch (shape->projection) {
    case 1:
        U = p[0], V = p[1];
        break;
    case 2:
        U = p[0], V = p[2];
        break;
    case 3:
        U = p[2], V = p[1];
        break;
    default:
        uv[0] = uv[1] = 0.0f;
        return;
    }
    const float* b = shape->savedTextureBounds;  // min V, min U, max V, max U
    // A rectangle without extent divides by 1 instead of 0. With min U 10 and max U 30, a point at
    // U 15 gets (15 - 10) / 20 = 0.25; points outside the rectangle fall below 0 or above 1.
    const float spanU = b[3] - b[1] != 0.0f ? b[3] - b[1] : 1.0f;
    const float spanV = b[2] - b[0] != 0.0f ? b[2] - b[0] : 1.0f;
    uv[0] = (U - b[1]) / spanU;
    uv[1] = (V - b[0]) / spanV;
}

} // namespace

// When memory runs out the whole list is freed and emptied, so a caller loses the vertices added
// before as well.
bool AppendVertex(VertexList* list, const MeshVertex& vertex) {
    const size_t needed = (size_t)(list->count + 1) * sizeof(MeshVertex);
    if (!list->vertices || RecordSize(list->vertices) < needed) {
        // The first block holds 8 vertices; the ninth needs a new one with room for 18. Doubling
        // keeps the number of copies low on long outlines.
        const size_t capacity = std::max<size_t>(needed * 2, 8 * sizeof(MeshVertex));
        void* grown = list->vertices ? ResizeRecord(list->vertices, capacity) : AllocRecord(capacity, "MeshVertices");
        if (!grown) {
            FreeRecord(list->vertices);
            *list = {};
            return false;
        }
        list->vertices = static_cast<MeshVertex*>(grown);
    }
    list->vertices[list->count++] = vertex;
    return true;
}

int32_t AppendSegmentVertices(VertexList* list, const float* start, const float* end, const float* startUV,
                              const float* endUV, bool textured) {
    // The end point is always appended unless the whole piece is hidden, the start only when it
    // was clipped: an unclipped start is already there as the end of the segment before.
    float a[3] = {start[0], start[1], start[2]};
    float b[3] = {end[0], end[1], end[2]};
    // Cleared first so that a clip reported for an earlier segment cannot be taken for this one.
    g_Camera.firstEndClipped = g_Camera.secondEndClipped = false;
    ProjectSegment(a, b, g_Camera.PerspectiveView && g_DivideMeshesByDepth);
    const bool startClipped = g_Camera.firstEndClipped;
    if (startClipped && g_Camera.secondEndClipped) {
        return 0;
    }
    int32_t added = 0;
    if (startClipped) {
        MeshVertex v = {a[0], a[1], a[2], 0, 0.0f, 0.0f};
        if (textured) {
            // Here the visible part touches the end, so the start's coordinates are counted back
            // from there: with u from 0 to 1 and a share of 0.25, the cut lies at 1 + (0 - 1) *
            // 0.25 = 0.75.
            const float r = VisibleShare(start, end, a, b);
            v.u = endUV[0] + (startUV[0] - endUV[0]) * r;
            v.v = endUV[1] + (startUV[1] - endUV[1]) * r;
        }
        if (!AppendVertex(list, v)) {
            return 0;
        }
        added++;
    }
    MeshVertex v = {b[0], b[1], b[2], 0, 0.0f, 0.0f};
    if (textured) {
        if (startClipped) {
            v.u = endUV[0], v.v = endUV[1];
        } else {
            // Covers both a clipped and an unclipped end: with the whole piece visible the share
            // is about 1 and the end's own coordinates result.
            const float r = VisibleShare(start, end, a, b);
            v.u = startUV[0] + (endUV[0] - startUV[0]) * r;
            v.v = startUV[1] + (endUV[1] - startUV[1]) * r;
        }
    }
    if (!AppendVertex(list, v)) {
        return 0;
    }
    return added + 1;
}

int32_t AppendCurveSegmentVertices(VertexList* list, const PathPoint* from, const PathPoint* to) {
    const DesignSettings* s = CurrentSettings();
    if (!from || !to || !s) {
        return 0;
    }
    const bool textured = DisplayMode(s) == kDisplaySurfaces;
    // While the view is moving, curves are drawn as single straight segments, which saves the
    // subdivision. The points' stored u and v serve here.
    if (IsStraightSegment(from, to) || g_Camera.ViewMoving) {
        const float a[3] = {from->x, from->y, from->z}, b[3] = {to->x, to->y, to->z};
        const float uvA[2] = {from->u, from->v}, uvB[2] = {to->u, to->v};
        return AppendSegmentVertices(list, a, b, uvA, uvB, textured);
    }
    // Points along the curve have no stored coordinates; they are mapped through the owner's plane
    // and rectangle, so a textured curve without an owner gives nothing.
    const PlanObject* shape = from->owner;
    if (textured && !shape) {
        return 0;
    }
    const int32_t n = CurveQuality(s);
    const float step = 1.0f / (float)n;
    int32_t added = 0;
    float uvA[2] = {0, 0}, uvB[2] = {0, 0};
    // The extra 0.01 keeps rounding in the repeated addition from losing the last piece: with n =
    // 4 the limit is 0.76, and t takes 0, 0.25, 0.5 and 0.75.
    for (float t = 0.0f; t <= 1.01f - step; t += step) {
        float a[3], b[3];
        EvaluateSegmentPoint(from, to, t, a);
        EvaluateSegmentPoint(from, to, t + step, b);
        if (textured) {
            MappedUV(shape, a, uvA);
            MappedUV(shape, b, uvB);
        }
        added += AppendSegmentVertices(list, a, b, uvA, uvB, textured);
        if (!list->vertices) {
            return 0;
        }
    }
    return added;
}

VertexList BuildPathVertices(const PathPoint* first, int32_t count, bool reversed) {
    VertexList list = {};
    // A single point has no segment, so the result is an empty list with null vertices.
    if (!first || count < 2) {
        return list;
    }
    const PathPoint* p = first;
    // Also stops when the point list ends before count; the closing segment then starts from the
    // last point reached.
    for (int32_t i = 0; i < count - 1 && p->next; i++, p = p->next) {
        AppendCurveSegmentVertices(&list, p, p->next);
    }
    // Closes the outline even for an open path. Since segments append their ends, the first point
    // comes last in the list.
    AppendCurveSegmentVertices(&list, p, first);
    if (reversed && list.vertices) {
        std::reverse(list.vertices, list.vertices + list.count);
    }
    return list;
}

// A texture number in neither range leaves both outputs as the caller had them, so they need valid
// values beforehand.
void TextureRepeats(int32_t texture, float width, float height, float* repeatU, float* repeatV) {
    if (!repeatU || !repeatV) {
        return;
    }
    // Resolved first because the range tests below apply to the texture behind the palette entry.
    if (IsPaletteRef(texture)) {
        texture = ResolvePaletteTexture(texture);
    }
    const DesignSettings* s = CurrentSettings();
    int32_t w = -1, h = -1;
    if (texture >= kFirstLibraryTexture && texture <= kLastLibraryTexture) {
        *repeatU = *repeatV = 1.0f;
        GetTextureSize(texture, &w, &h);
        // With no size known, the repeats of 1 set above stand.
        if (w == -1 && h == -1) {
            return;
        }
    } else if (texture >= workshop::kFirstCustomTexture) {
        *repeatU = 1.0f, *repeatV = -1.0f;
        ReadCustomTextureSize(texture, &w, &h);
    } else {
        return;
    }
    // An unknown side counts as 0 and keeps its default repeat. Otherwise a width of 50 over a
    // texture 20 wide gives 2.5, and a height of 30 over one 10 high gives -3, the sign turning
    // the texture's vertical direction.
    const float W = w != -1 ? PlanUnitsToDisplay((float)w, s, false) : 0.0f;
    const float H = h != -1 ? PlanUnitsToDisplay((float)h, s, false) : 0.0f;
    if (W != 0.0f) {
        *repeatU = width / W;
    }
    if (H != 0.0f) {
        *repeatV = -height / H;
    }
}

} // namespace workshop
