// Shapes into render meshes: path faces, quads between point rows, curved patches and caps.
#include "workshop/view3d/render_meshes.h"

#include <cmath>
#include <vector>

#include "core/base/memory.h"
#include "core/geometry/curves.h"
#include "core/geometry/plane_geometry.h"
#include "core/view/view_projection.h"
#include "workshop/model/document.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/view/camera.h"
#include "workshop/view3d/mesh_records.h"
#include "workshop/view3d/render_settings.h"
#include "workshop/view3d/tessellation.h"
#include "workshop/view3d/texture_coordinates.h"

namespace workshop {

// Turns the shapes of the visible layers into render meshes made of clipped faces and keeps the
// results as two lists, one for drawing and one for picking. Control runs from the cache functions
// through layers and shapes down to path faces and patch quads; finished meshes collect in a list
// under construction, which is then taken over whole and tessellated. All of this shares one
// static record, including the mesh currently open, which path faces use as their target instead
// of a parameter. A mesh therefore has to be opened before its path face is built and finished
// afterwards, and the view rotation has to be set up before anything is projected.
bool g_ExportingImage = false;

namespace {

// What the vertices of the cache depend on besides the shapes: a cache made for another design,
// camera or zoom is dropped before it is used.
struct CacheKey {
    // Compared by address only: edits inside the same document do not change the key and have to
    // be announced through MeshesStale or FreeRenderMeshes.
    const Document* document;
    float tilt, turn, factor, eye, zoom;
    float origin[3];
    bool perspective;
    int16_t displayMode, curveQuality;

    // Floats are compared exactly, so the smallest camera movement counts as a different view and
    // causes a rebuild.
    bool operator==(const CacheKey& o) const {
        return document == o.document && tilt == o.tilt && turn == o.turn && factor == o.factor && eye == o.eye &&
               zoom == o.zoom && origin[0] == o.origin[0] && origin[1] == o.origin[1] && origin[2] == o.origin[2] &&
               perspective == o.perspective && displayMode == o.displayMode && curveQuality == o.curveQuality;
    }
};

// A value that influences the vertices must be read here and also compared in operator==,
// otherwise a list built for the old value passes as current.
CacheKey CurrentKey() {
    const DesignSettings* s = CurrentSettings();
    const ViewCamera& c = g_Camera;
    return {CurrentDocument, c.ViewTilt, c.ViewTurn, c.PerspectiveFactor, c.EyeDistance, s ? s->zoom : 1.0f,
            {c.RotationOrigin[0], c.RotationOrigin[1], c.RotationOrigin[2]}, c.PerspectiveView,
            s ? DisplayMode(s) : (int16_t)0, s ? s->curveQuality3D : (int16_t)0};
}

// The two lists, and the list being built with its tail and the mesh open for faces.
struct MeshCache {
    // Describes the drawing list. The picking list is built later under the same key and has none
    // of its own.
    CacheKey key;
    uint32_t generation;
    // Null before a build and also after a build that produced no mesh, so null is what makes
    // BuildMeshCache build.
    RenderMesh* drawing;
    RenderMesh* picking;
    // Owned here only until TakeBuiltMeshes hands it over; it is empty between builds.
    RenderMesh* built;
    RenderMesh* builtTail;
    // Belongs to no list yet. BuildPathFace adds to this mesh, and FinishMesh either links it or
    // frees it.
    RenderMesh* open;
};
MeshCache g_Meshes;

bool SurfacesMode() {
    const DesignSettings* s = CurrentSettings();
    return s && DisplayMode(s) == kDisplaySurfaces;
}

// The mesh stores addresses of the point's materials, colours and effects, so it must be freed
// before the point is. The two percentages are copied and stay as they were at build time.
void SetMeshPoint(RenderMesh* mesh, PathPoint* point) {
    mesh->point = point;
    mesh->slotA.material = &point->materialA;
    mesh->slotB.material = &point->materialB;
    mesh->colourA = &point->colourA;
    mesh->colourB = &point->colourB;
    mesh->percentA = point->percentA;
    mesh->percentB = point->percentB;
    mesh->effects[0] = &point->effectA1;
    mesh->effects[1] = &point->effectA2;
    mesh->effects[2] = &point->effectB1;
    mesh->effects[3] = &point->effectB2;
}

// The point's two materials into the mesh's slots, each with the repeats of its texture over the
// width and height given.
void SetMeshMaterials(RenderMesh* mesh, const PathPoint* point, float width, float height) {
    mesh->slotA.texture = point->materialA;
    mesh->slotB.texture = point->materialB;
    for (MaterialSlot* slot : {&mesh->slotA, &mesh->slotB}) {
        // Texture 0 keeps the repeats the slot already had.
        if (slot->texture != 0) {
            TextureRepeats(slot->texture, width, height, &slot->repeatU, &slot->repeatV);
        }
    }
}

// Each mesh opened here needs a matching FinishMesh, because nothing else links or frees it.
RenderMesh* OpenMesh(PlanObject* shape) {
    RenderMesh* mesh = CreateRenderMesh();
    if (mesh) {
        mesh->shape = shape;
    }
    // Assigned even when creation failed: a null open mesh makes BuildPathFace discard its
    // vertices instead of adding them to an earlier mesh.
    return g_Meshes.open = mesh;
}

void SetMeshColours(RenderMesh* mesh, const PathPoint* point) {
    mesh->fillColour = point->colourA;
    mesh->outlineColour = point->colourB;
}

// A mesh with faces takes the bounds of its visible faces and goes to the end of the list being
// built; one without is freed.
void FinishMesh(RenderMesh* mesh) {
    // Cleared before the mesh may be freed below, so no later path face can reach it through the
    // shared pointer.
    if (g_Meshes.open == mesh) {
        g_Meshes.open = nullptr;
    }
    if (!mesh) {
        return;
    }
    // Happens when the outline or quad was clipped away, or when the shape had nothing to fill.
    if (!mesh->firstFace) {
        FreeRenderMesh(mesh);
        return;
    }
    ComputeMeshBounds(mesh, mesh->bounds);
    // Appending at the tail keeps the meshes in the order of layers and shapes.
    mesh->prev = g_Meshes.builtTail;
    mesh->next = nullptr;
    (g_Meshes.builtTail ? g_Meshes.builtTail->next : g_Meshes.built) = mesh;
    g_Meshes.builtTail = mesh;
}

// Takes the plane from the first three vertices, with indexes clamped to the last one, so two
// vertices give 0, 1, 1. A reversed list is read backwards: for P3, P2, P1, P0 the plane comes
// from P1, P2, P3, so the normal stays that of the outline before reversal. The count must be at
// least 1.
void Plane(const MeshVertex* v, int32_t count, bool reversed, float* a, float* b, float* c, float* d) {
    const int32_t last = count - 1;
    const int i0 = reversed ? (2 < last ? 2 : last) : 0;
    const int i2 = reversed ? 0 : (2 < last ? 2 : last);
    const int i1 = 1 < last ? 1 : last;
    PlaneFromPoints(v[i0].x, v[i0].y, v[i0].z, v[i1].x, v[i1].y, v[i1].z, v[i2].x, v[i2].y, v[i2].z, a, b, c, d);
}

// Adds one face to g_Meshes.open, which the caller must have set. The vertex list is owned here
// until AddClippedFace; each exit before that call has to free it.
void BuildPathFace(PathPoint* first, int32_t count, bool reversed, PlanObject* shape) {
    VertexList list = BuildPathVertices(first, count, reversed);
    if (list.count < 2) {
        FreeRecord(list.vertices);
        return;
    }
    // The vertices arrive as segment ends, so straight points P0, P1, P2 come as P1, P2, P0.
    // Moving the last one to the front gives P0, P1, P2, and a line strip then draws no edge from
    // P2 back to P0.
    if (shape->pointRows <= 1 && !shape->closed) {
        // The outline ends with its first point: the open line starts there instead.
        const MeshVertex last = list.vertices[list.count - 1];
        // Runs from the end downwards so that each vertex is copied before its place is
        // overwritten.
        for (int32_t i = list.count - 1; i > 0; i--) {
            list.vertices[i] = list.vertices[i - 1];
        }
        list.vertices[0] = last;
    }
    float a, b, c, d;
    Plane(list.vertices, list.count, reversed, &a, &b, &c, &d);
    RenderMesh* mesh = g_Meshes.open;
    if (!mesh) {
        FreeRecord(list.vertices);
        return;
    }
    mesh->kind = kPathFaceKind;
    SetMeshPoint(mesh, first);
    if (SurfacesMode()) {
        const float* tb = shape->textureBounds;
        // Width comes from entries 3 and 1 and height from entries 2 and 0, the same order in
        // which MappedUV reads its rectangle for U and V.
        SetMeshMaterials(mesh, first, tb[3] - tb[1], tb[2] - tb[0]);
    }
    AddClippedFace(list.vertices, list.count, a, b, c, d, mesh, true, kPathFaceKind, shape, first);
}

void Position(const PathPoint* p, float* out) {
    out[0] = p->x, out[1] = p->y, out[2] = p->z;
}

// One quad face from the corners A, B, C, D with their texture coordinates (u, v each): the
// edges D-A, A-B, B-C and C-D, each clipped at the eye plane.
void BuildQuadFace(const float* A, const float* B, const float* C, const float* D, const float uv[4][2],
                   PlanObject* shape, PathPoint* p00, RenderMesh* mesh) {
    const bool textured = SurfacesMode();
    VertexList list = {};
    // Starts with D because a segment appends its end point: D-A yields A first, and an unclipped
    // quad comes out as A, B, C, D.
    const float* corners[4] = {D, A, B, C};
    const int uvIndex[4] = {3, 0, 1, 2};
    for (int e = 0; e < 4; e++) {
        const float* from = corners[e];
        const float* to = corners[(e + 1) % 4];
        AppendSegmentVertices(&list, from, to, uv[uvIndex[e]], uv[uvIndex[(e + 1) % 4]], textured);
    }
    // An unclipped quad has 4 vertices. With only D behind the eye there are 5, since D-A and C-D
    // each contribute their own cut point. Two or fewer enclose no area.
    if (list.count <= 2 || !mesh) {
        FreeRecord(list.vertices);
        return;
    }
    float a, b, c, d;
    Plane(list.vertices, list.count, false, &a, &b, &c, &d);
    AddClippedFace(list.vertices, list.count, a, b, c, d, mesh, true, 0, shape, p00);
}

float Distance(const float* p, const float* q) {
    return Distance3D(p[0], p[1], p[2], q[0], q[1], q[2]);
}

// Texture coordinates of a quad from the running distance along the row: (Ua, 1), (Ua, 0),
// (Ub, 0), (Ub, 1); all 1 when only outlines are shown.
void QuadCoordinates(float ua, float ub, float uv[4][2]) {
    if (!SurfacesMode()) {
        for (int k = 0; k < 4; k++) {
            uv[k][0] = uv[k][1] = 1.0f;
        }
        return;
    }
    // The order matches the corners A, B, C, D: u differs between columns c and c+1, v is 1 on row
    // r and 0 on row r+1.
    uv[0][0] = ua, uv[0][1] = 1.0f;
    uv[1][0] = ua, uv[1][1] = 0.0f;
    uv[2][0] = ub, uv[2][1] = 0.0f;
    uv[3][0] = ub, uv[3][1] = 1.0f;
}

// Flat means that the row tangents of all four corners are exactly zero; the corners need not lie
// in one plane. curveC is not consulted, so it alone does not cause subdivision.
bool IsFlatQuad(const PathPoint* const* corners) {
    for (int k = 0; k < 4; k++) {
        for (int i = 0; i < 3; i++) {
            if (corners[k]->curveA[i] != 0.0f || corners[k]->curveB[i] != 0.0f) {
                return false;
            }
        }
    }
    return true;
}

void BuildPatchQuad(PathPoint* p00, PathPoint* p10, PathPoint* p01, PathPoint* p11, PlanObject* shape,
                    bool pathMode, RenderMesh* shapeMesh) {
    // A point of this kind starts no quad, which leaves a gap between its column and the next, the
    // closing column included.
    if (p00->segmentKind == kRowEndPoint) {
        return;
    }
    const PathPoint* const corners[4] = {p00, p10, p01, p11};
    // A row without length divides by 1, which keeps the texture coordinates finite.
    const float rowLength = p00->pathLength != 0.0f ? p00->pathLength : 1.0f;
    const bool surfaces = SurfacesMode();
    if (IsFlatQuad(corners)) {
        float A[3], B[3], C[3], D[3];
        Position(p00, A), Position(p10, B), Position(p11, C), Position(p01, D);
        const float ua = p00->pathDistance / rowLength;
        float ub = p01->pathDistance / rowLength;
        // On the quad that closes a row the far corners are column 0, whose distance is 0. The end
        // is then measured from the near corner: with a row length of 10, a last point at 8 and a
        // closing edge of 2, ub is (8 + 2) / 10 = 1 instead of 0.
        if (p01->pathDistance == 0.0f && p11->pathDistance == 0.0f) {
            ub = (p00->pathDistance + Distance(D, A)) / rowLength;
        }
        float uv[4][2];
        QuadCoordinates(ua, ub, uv);
        RenderMesh* mesh = pathMode ? OpenMesh(shape) : shapeMesh;
        if (!mesh) {
            return;
        }
        // Surfaces mode implies path mode, so the point and materials set here belong to a mesh
        // that holds this quad alone, not to one shared by several quads.
        if (surfaces) {
            SetMeshPoint(mesh, p00);
            SetMeshMaterials(mesh, p00, p00->pathLength, Distance(A, B));
        }
        BuildQuadFace(A, B, C, D, uv, shape, p00, mesh);
        if (pathMode) {
            SetMeshColours(mesh, p00);
            FinishMesh(mesh);
        }
        return;
    }
    // The patch becomes n by n pieces; quality 4 gives 16 faces, and in path mode 16 separate
    // meshes.
    const int32_t n = CurveQuality(CurrentSettings());
    const float step = 1.0f / (float)n;
    for (int32_t row = 0; row < n; row++) {
        const float t = row * step;
        // The texture runs on along the row from the quad's own start for every row of pieces.
        float along = p00->pathDistance;
        for (int32_t column = 0; column < n; column++) {
            const float s = column * step;
            float A[3], B[3], C[3], D[3];
            EvaluateHermitePatch(p00, p10, p01, p11, s, t, A);
            EvaluateHermitePatch(p00, p10, p01, p11, s, t + step, B);
            EvaluateHermitePatch(p00, p10, p01, p11, s + step, t + step, C);
            EvaluateHermitePatch(p00, p10, p01, p11, s + step, t, D);
            const float edge = Distance(D, A);
            float uv[4][2];
            QuadCoordinates(along / rowLength, (along + edge) / rowLength, uv);
            // Advanced before the mesh is checked, so a piece without a mesh leaves a gap but does
            // not shift the texture of the pieces after it.
            along += edge;
            RenderMesh* mesh = pathMode ? OpenMesh(shape) : shapeMesh;
            if (!mesh) {
                continue;
            }
            if (pathMode) {
                mesh->kind = kPatchQuadKind;
                SetMeshPoint(mesh, p00);
                // The height passed is that of this piece, in step with v, which runs from 1 to 0
                // over each piece.
                SetMeshMaterials(mesh, p00, p00->pathLength, Distance(A, B));
                SetMeshColours(mesh, p00);
            }
            BuildQuadFace(A, B, C, D, uv, shape, p00, mesh);
            if (pathMode) {
                FinishMesh(mesh);
            }
        }
    }
}

bool ProducesFaces(int16_t kind) {
    return kind == kShapeClosedPath || kind == kShapeOpenPath || kind == kShapeClosedCurve ||
           kind == kShapeOpenCurve || kind == 15;
}

// The point at `index` of the shape's list (rows are laid out one after the other).
std::vector<PathPoint*> PointTable(PlanObject* shape) {
    // The walk stops at the end of the list or at pointCount, whichever comes first, so the table
    // can be shorter than pointCount and callers must use its size.
    std::vector<PathPoint*> points;
    points.reserve(shape->pointCount > 0 ? shape->pointCount : 0);
    for (PathPoint* p = shape->firstPoint; p && (int32_t)points.size() < shape->pointCount; p = p->next) {
        points.push_back(p);
    }
    return points;
}

void BuildRows(PlanObject* shape, bool pathMode, RenderMesh* shapeMesh) {
    std::vector<PathPoint*> p = PointTable(shape);
    const int32_t rows = shape->pointRows;
    // The division drops points that do not fill a row. With 12 points in 3 rows there are 4
    // columns, and at(1, 2) is entry 6.
    const int32_t cols = rows > 0 ? (int32_t)p.size() / rows : 0;
    if (cols < 1) {
        return;
    }
    auto at = [&](int32_t r, int32_t c) { return p[(size_t)r * cols + c]; };
    const bool closed = shape->closed != 0;
    const bool capped = closed && shape->capped;
    for (int32_t r = 0; r + 1 < rows; r++) {
        for (int32_t c = 0; c + 1 < cols; c++) {
            BuildPatchQuad(at(r, c), at(r + 1, c), at(r, c + 1), at(r + 1, c + 1), shape, pathMode, shapeMesh);
        }
        // Joins the last column back to column 0 of the same two rows.
        if (closed) {
            BuildPatchQuad(at(r, cols - 1), at(r + 1, cols - 1), at(r, 0), at(r + 1, 0), shape, pathMode, shapeMesh);
        }
        // In path mode only the first and last rows get a cap, each in its own mesh. With a shared
        // mesh the outline of each row becomes a face: this loop covers all rows but the last,
        // which follows after it.
        if (capped && pathMode && r == 0) {
            if (RenderMesh* cap = OpenMesh(shape)) {
                // The count of cols ends the walk at the row's last point; the point list itself
                // runs on into the next row.
                BuildPathFace(at(0, 0), cols, false, shape);
                SetMeshColours(cap, at(0, 0));
                FinishMesh(cap);
            }
        } else if (capped && !pathMode && shapeMesh) {
            g_Meshes.open = shapeMesh;
            BuildPathFace(at(r, 0), cols, false, shape);
        }
    }
    if (capped) {
        if (pathMode) {
            if (RenderMesh* cap = OpenMesh(shape)) {
                // Reversed so that this end winds opposite to the first cap.
                BuildPathFace(at(rows - 1, 0), cols, true, shape);
                SetMeshColours(cap, at(rows - 1, 0));
                FinishMesh(cap);
            }
        } else if (shapeMesh) {
            g_Meshes.open = shapeMesh;
            BuildPathFace(at(rows - 1, 0), cols, false, shape);
        }
    }
}

// Row-major product. It is written while both inputs are still being read, so product must not be
// the same array as left or right.
void MultiplyFour(const float* left, const float* right, float* product) {
    for (int r = 0; r < 4; r++) {
        for (int c = 0; c < 4; c++) {
            float sum = 0.0f;
            for (int k = 0; k < 4; k++) {
                sum += left[r * 4 + k] * right[k * 4 + c];
            }
            product[r * 4 + c] = sum;
        }
    }
}

} // namespace

// For each axis the corner values form a 4 by 4 matrix, which is multiplied by the basis on the
// left and its transpose on the right to give the polynomial coefficients evaluated at (s, t).
void EvaluateHermitePatch(const PathPoint* p00, const PathPoint* p10, const PathPoint* p01, const PathPoint* p11,
                          float s, float t, float* out) {
    float basis[16], transposed[16];
    InitHermiteBasis(basis);
    InitHermiteBasisTransposed(transposed);
    float coefficients[3][16];
    for (int axis = 0; axis < 3; axis++) {
        auto at = [axis](const PathPoint* p) { return axis == 0 ? p->x : axis == 1 ? p->y : p->z; };
        // Rows belong to s and columns to t: the two ends along the row, then their tangents
        // curveB and curveA; within each, the two ends across, then curveC. The zeros are the
        // mixed derivatives, so the patch has no twist terms.
        const float geometry[16] = {at(p00), at(p10), p00->curveC[axis], p10->curveC[axis],
                                    at(p01), at(p11), p01->curveC[axis], p11->curveC[axis],
                                    p00->curveB[axis], p10->curveB[axis], 0, 0,
                                    p01->curveA[axis], p11->curveA[axis], 0, 0};
        float scratch[16];
        // The order matters because matrix products do not commute: the left factor acts on s, the
        // right one on t.
        MultiplyFour(basis, geometry, scratch);
        MultiplyFour(scratch, transposed, coefficients[axis]);
    }
    float s4[4], t4[4];
    EvaluatePatchPoint(coefficients[0], coefficients[1], coefficients[2], s4, t4, s, t, &out[0], &out[1], &out[2]);
}

// Builds the shape's own faces first and its members after them, each member choosing its mode
// anew from its own kind.
void BuildShapeMeshes(PlanObject* shape) {
    if (!shape) {
        return;
    }
    // In path mode each path face, quad or curve piece gets a mesh of its own, so it can carry its
    // own point, materials and colours. Otherwise all faces of the shape share one mesh.
    const bool pathMode = shape->kind == kShapeClosedCurve || shape->kind == kShapeOpenCurve || SurfacesMode();
    RenderMesh* shapeMesh = pathMode ? nullptr : OpenMesh(shape);
    // A shape failing this test adds no faces itself, but its members are still built below.
    if (ProducesFaces(shape->kind) && shape->firstPoint && shape->pointCount > 0) {
        if (shape->pointRows <= 1) {
            if (pathMode) {
                if (RenderMesh* mesh = OpenMesh(shape)) {
                    BuildPathFace(shape->firstPoint, shape->pointCount, false, shape);
                    SetMeshColours(mesh, shape->firstPoint);
                    // Only a closed, capped outline is filled. The others become lines, a loop
                    // when closed and a strip when open, and TessellatePolygon leaves line meshes
                    // uncut. It must be set before FinishMesh, which may free the mesh.
                    if (!shape->capped || !shape->closed) {
                        mesh->primitive = shape->closed ? kPrimitiveLineLoop : kPrimitiveLineStrip;
                    }
                    FinishMesh(mesh);
                }
            } else if (shape->closed && shape->capped && shapeMesh) {
                BuildPathFace(shape->firstPoint, shape->pointCount, false, shape);
                SetMeshColours(shapeMesh, shape->firstPoint);
            }
        } else {
            BuildRows(shape, pathMode, shapeMesh);
            if (shapeMesh) {
                SetMeshColours(shapeMesh, shape->firstPoint);
            }
        }
    }
    // Finished before the members are visited, since they open meshes through the same shared
    // pointer.
    if (shapeMesh) {
        FinishMesh(shapeMesh);
    }
    g_Meshes.open = nullptr;
    for (PlanObject* member = shape->firstChild; member; member = member->next) {
        BuildShapeMeshes(member);
    }
}

void BuildLayerMeshes(Layer* layer) {
    // Layer visibility is not part of the cache key, so switching it needs FreeRenderMeshes before
    // the next build.
    if (!layer || !layer->visible) {
        return;
    }
    for (PlanObject* shape = layer->firstShape; shape; shape = shape->next) {
        BuildShapeMeshes(shape);
    }
}

RenderMesh* TakeBuiltMeshes() {
    RenderMesh* built = g_Meshes.built;
    // Head and tail are reset together; a tail left behind would attach the next mesh to a list
    // the caller now owns.
    g_Meshes.built = g_Meshes.builtTail = nullptr;
    return built;
}

void FreeRenderMeshes() {
    FreeRenderMeshList(g_Meshes.drawing);
    FreeRenderMeshList(g_Meshes.picking);
    g_Meshes.drawing = g_Meshes.picking = nullptr;
    // Raised even when there was nothing to free, so a drop followed by a build raises it twice.
    g_Meshes.generation++;
    MeshesStale = false;
}

namespace {

// Needs a current document, a view rotation already set up and g_DivideMeshesByDepth set for the
// wanted list. The caller owns the result.
RenderMesh* BuildLayers() {
    for (Layer* layer = CurrentDocument->FirstLayer; layer; layer = layer->next) {
        BuildLayerMeshes(layer);
    }
    RenderMesh* list = TakeBuiltMeshes();
    TessellatePolygon(list);
    return list;
}

} // namespace

// Does not look at MeshesStale: after shape edits the old list stays until FreeRenderMeshes is
// called.
void BuildMeshCache() {
    if (!CurrentDocument || !CurrentSettings()) {
        return;
    }
    const CacheKey key = CurrentKey();
    if (g_Meshes.drawing && !(key == g_Meshes.key)) {
        FreeRenderMeshes();
    }
    if (g_Meshes.drawing) {
        return;
    }
    g_Meshes.key = key;
    g_Meshes.generation++;
    SetupViewRotation();
    // With the flag off, points are projected without the division by depth. It is switched back
    // on directly after the build because the picking list needs it on.
    g_DivideMeshesByDepth = false;
    g_Meshes.drawing = BuildLayers();
    g_DivideMeshesByDepth = true;
    // The picking list waits for the first pick: most frames (an exported picture, a preview, each
    // object of a batch conversion) are never picked in, and it costs as much as the drawing list.
    FreeRenderMeshList(g_Meshes.picking);
    g_Meshes.picking = nullptr;
}

uint32_t MeshCacheGeneration() {
    return g_Meshes.generation;
}

RenderMesh* DrawingMeshList() {
    return g_Meshes.drawing;
}

RenderMesh* DrawnFaceList() {
    if (MeshesStale) {
        FreeRenderMeshes();
    }
    BuildMeshCache();
    // BuildMeshCache can return early without settings and leave an old drawing list in place,
    // hence the separate test for a document before the layers are read. Building the picking list
    // does not change the generation.
    if (g_Meshes.drawing && !g_Meshes.picking && CurrentDocument) {
        // Built for the camera the drawing list was built for (the cache key is unchanged).
        SetupViewRotation();
        g_Meshes.picking = BuildLayers();
    }
    return g_Meshes.picking;
}

} // namespace workshop
