// Trimmed bilinear patches drawn through the GLU tessellator (see trimmed_patches.h).
#include "view3d/scene/trimmed_patches.h"

#include <windows.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// A position in the patch's parameter square. Trim points arrive as floats and are widened to
// double without loss, so points that were equal as floats still compare equal here.
struct ParamPoint {
    double u, v;
};

// A patch's vertices in its target by their parameters: the pieces of a patch share their
// corners, which are then shaded once.
struct ParamKey {
    // Keys match on exact equality of both doubles, with no tolerance. Neighbouring pieces still
    // share their corners because DrawFilledPatch derives them from the same integer fractions:
    // with four pieces, the far edge of piece 1 and the near edge of piece 2 are both 2.0 / 4.
    size_t operator()(const std::pair<double, double>& p) const {
        return std::hash<double>()(p.first) * 31u + std::hash<double>()(p.second);
    }
};
using TargetVertices = std::unordered_map<std::pair<double, double>, uint32_t, ParamKey>;

using Loop = std::vector<ParamPoint>;

} // namespace

// Display, steps and target carry over from patch to patch. Attributes, loops and targetVertices
// belong to one patch and are reset by BeginTrimmedSurface.
struct TrimmedPatchRenderer {
    PatchDisplay display = PatchDisplay::kFill;
    float uStep = 1.0f, vStep = 1.0f;   // across the parameter square
    bool hasCorners = false, hasColours = false, hasTexCoords = false;
    float corners[4][3] = {};
    float colours[4][4] = {};
    float texCoords[4][2] = {};
    // Finished loops of at least three points. The first point is not repeated at the end; whoever
    // walks a loop goes from its last point back to its first.
    std::vector<Loop> loops;
    // The loop gathered between BeginPatchTrim and EndPatchTrim. It has no effect on the patch
    // until it is ended.
    Loop openLoop;
    bool trimOpen = false;
    // Tessellator vertices: GLU keeps pointers to them until the polygon ends, so they must not move.
    std::deque<GLdouble[3]> tessPoints;
    GLenum primitive = 0;
    // Used when drawing directly; with a target, EndPatchPrimitive counts primitiveIndices
    // instead.
    int32_t primitiveVertices = 0;
    // Borrowed, not freed with the renderer: it must outlive its use here or be replaced through
    // SetPatchTarget.
    PatchTriangles* target = nullptr;
    std::vector<uint32_t> primitiveIndices;   // the target's vertices of the primitive under way
    TargetVertices targetVertices;            // of the patch under way
    int32_t triangles = 0, lineLoops = 0;
};

namespace {

// Position, colour and texture coordinates at (u, v), issued as one vertex (or added to the
// target's vertices, as the next of the primitive under way).
void EmitPatchVertex(TrimmedPatchRenderer* r, double u, double v) {
    // The weights follow the corner order (0,0), (0,1), (1,0), (1,1) and add up to 1. At u 0.25, v
    // 0.5 they are 0.375, 0.375, 0.125 and 0.125.
    const double w[4] = {(1 - u) * (1 - v), (1 - u) * v, u * (1 - v), u * v};
    // The outline display ignores the target, so DrawPatchOutline can use this function between
    // its own glBegin and glEnd.
    PatchTriangles* target = r->display == PatchDisplay::kFill ? r->target : nullptr;
    if (target) {
        // The candidate index is the number of vertices stored so far. If (u, v) is already known,
        // its old index is reused and nothing is appended. Colours and texture coordinates are
        // looked up by the same index as positions, so patches sharing one target must agree on
        // which attributes they carry.
        const auto known = r->targetVertices.emplace(std::make_pair(u, v), (uint32_t)(target->positions.size() / 3));
        r->primitiveIndices.push_back(known.first->second);
        if (!known.second) {
            return;
        }
    }
    float c[4];
    if (r->hasColours) {
        for (int k = 0; k < 4; k++) {
            c[k] = (float)(w[0] * r->colours[0][k] + w[1] * r->colours[1][k] + w[2] * r->colours[2][k] +
                           w[3] * r->colours[3][k]);
        }
        if (target) {
            target->colours.insert(target->colours.end(), c, c + 4);
        } else {
            glColor4fv(c);
        }
    }
    float t[2];
    if (r->hasTexCoords) {
        for (int k = 0; k < 2; k++) {
            t[k] = (float)(w[0] * r->texCoords[0][k] + w[1] * r->texCoords[1][k] + w[2] * r->texCoords[2][k] +
                           w[3] * r->texCoords[3][k]);
        }
        if (target) {
            target->texCoords.insert(target->texCoords.end(), t, t + 2);
        } else {
            glTexCoord2fv(t);
        }
    }
    float p[3];
    for (int k = 0; k < 3; k++) {
        p[k] = (float)(w[0] * r->corners[0][k] + w[1] * r->corners[1][k] + w[2] * r->corners[2][k] +
                       w[3] * r->corners[3][k]);
    }
    if (target) {
        target->positions.insert(target->positions.end(), p, p + 3);
    } else {
        // The position comes last because glVertex3fv takes the colour and texture coordinates
        // that are current at that moment.
        glVertex3fv(p);
    }
}

// Starts a primitive of the filled display.
void BeginPatchPrimitive(TrimmedPatchRenderer* r, GLenum type) {
    r->primitive = type;
    r->primitiveVertices = 0;
    if (r->target) {
        r->primitiveIndices.clear();
    } else {
        glBegin(type);
    }
}

// Ends it: the triangles of a target as the renderer splits the primitive.
void EndPatchPrimitive(TrimmedPatchRenderer* r) {
    const GLenum type = r->primitive;
    // With a target the count comes from the indices, shared vertices included, so both ways of
    // drawing report the same number of triangles.
    const int32_t n = r->target ? (int32_t)r->primitiveIndices.size() : r->primitiveVertices;
    if (type == GL_TRIANGLES) {
        // Six vertices of GL_TRIANGLES make two triangles; a strip or fan of six makes four.
        r->triangles += n / 3;
    } else if (type == GL_TRIANGLE_FAN || type == GL_TRIANGLE_STRIP) {
        r->triangles += n > 2 ? n - 2 : 0;
    }
    if (!r->target) {
        glEnd();
        return;
    }
    const std::vector<uint32_t>& v = r->primitiveIndices;
    std::vector<uint32_t>& out = r->target->indices;
    // With fewer than three vertices the loop does not run, so a degenerate primitive adds
    // nothing.
    for (int32_t i = 0; i + 2 < n; i++) {
        if (type == GL_TRIANGLES) {
            if (i % 3 == 0) {
                out.insert(out.end(), {v[i], v[i + 1], v[i + 2]});
            }
        } else if (type == GL_TRIANGLE_FAN) {
            // A fan of five vertices gives (0,1,2), (0,2,3) and (0,3,4).
            out.insert(out.end(), {v[0], v[i + 1], v[i + 2]});
        } else if (type == GL_TRIANGLE_STRIP) {
            if (i % 2 == 0) {
                out.insert(out.end(), {v[i], v[i + 1], v[i + 2]});
            } else {
                // Odd triangles of a strip swap their first two corners to keep the winding of the
                // even ones: vertices 0 to 3 give (0,1,2) and (2,1,3). The newest vertex stays
                // last in both cases.
                out.insert(out.end(), {v[i + 1], v[i], v[i + 2]});
            }
        }
    }
}

// The data argument is the renderer that TessellateBox passes to gluTessBeginPolygon.
void CALLBACK TessBegin(GLenum type, void* data) {
    BeginPatchPrimitive(static_cast<TrimmedPatchRenderer*>(data), type);
}

// The vertex pointer is one of the tessPoints entries, from AddTessContour or TessCombine, and
// holds (u, v, 0). The tessellator works purely in the parameter square; the bilinear surface
// appears when the vertex is emitted.
void CALLBACK TessVertex(void* vertex, void* data) {
    auto* r = static_cast<TrimmedPatchRenderer*>(data);
    const GLdouble* p = static_cast<const GLdouble*>(vertex);
    EmitPatchVertex(r, p[0], p[1]);
    r->primitiveVertices++;
}

void CALLBACK TessEnd(void* data) {
    EndPatchPrimitive(static_cast<TrimmedPatchRenderer*>(data));
}

// GLU asks for a new vertex where contours cross or points coincide. Its blend weights can be
// ignored because EmitPatchVertex recomputes the attributes from (u, v).
void CALLBACK TessCombine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* data) {
    auto* r = static_cast<TrimmedPatchRenderer*>(data);
    r->tessPoints.emplace_back();
    GLdouble* p = r->tessPoints.back();
    p[0] = coords[0], p[1] = coords[1], p[2] = 0.0;
    *out = p;
}

// Errors are ignored: a piece that fails contributes at most the triangles issued before the
// failure.
void CALLBACK TessError(GLenum, void*) {}

// Winding number of the trimming loops around (u, v).
int32_t LoopWinding(const std::vector<Loop>& loops, double u, double v) {
    int32_t winding = 0;
    for (const Loop& loop : loops) {
        const size_t n = loop.size();
        for (size_t i = 0; i < n; i++) {
            const ParamPoint& a = loop[i];
            const ParamPoint& b = loop[(i + 1) % n];
            // Positive when (u, v) lies to the left of the edge from a to b.
            const double side = (b.u - a.u) * (v - a.v) - (u - a.u) * (b.v - a.v);
            // The ends are tested half-open, so a vertex exactly at height v is not counted for
            // both of its edges. For the centre of a counter-clockwise unit square, the rising
            // edge at u 1 adds 1 and the falling edge at u 0 adds nothing, giving 1. A clockwise
            // loop around the same point brings it back to 0.
            if (a.v <= v && b.v > v && side > 0) {
                winding++;
            } else if (a.v > v && b.v <= v && side < 0) {
                winding--;
            }
        }
    }
    return winding;
}

// Whether the segment a-b reaches into the box [u0, u1] x [v0, v1] (clipped parametrically).
bool SegmentMeetsBox(const ParamPoint& a, const ParamPoint& b, double u0, double v0, double u1, double v1) {
    double t0 = 0.0, t1 = 1.0;
    const double du = b.u - a.u, dv = b.v - a.v;
    // One entry for each side of the box. A negative p means the segment enters across that side,
    // a positive one that it leaves.
    const double p[4] = {-du, du, -dv, dv};
    const double q[4] = {a.u - u0, u1 - a.u, a.v - v0, v1 - a.v};
    for (int k = 0; k < 4; k++) {
        // The segment runs parallel to this side: it misses the box if it lies beyond it,
        // otherwise this side sets no limit.
        if (p[k] == 0.0) {
            if (q[k] < 0.0) {
                return false;
            }
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0.0) {
            t0 = t > t0 ? t : t0;
        } else {
            t1 = t < t1 ? t : t1;
        }
        // Touching counts as meeting, since t0 equal to t1 passes. A loop running along the edge
        // of a piece therefore sends that piece to the tessellator instead of the whole-piece
        // test.
        if (t0 > t1) {
            return false;
        }
    }
    return true;
}

// Includes the closing edge of a loop. A loop lying wholly inside the box meets it too, because
// its edges survive the clipping.
bool LoopsMeetBox(const std::vector<Loop>& loops, double u0, double v0, double u1, double v1) {
    for (const Loop& loop : loops) {
        const size_t n = loop.size();
        for (size_t i = 0; i < n; i++) {
            if (SegmentMeetsBox(loop[i], loop[(i + 1) % n], u0, v0, u1, v1)) {
                return true;
            }
        }
    }
    return false;
}

// The caller frees the result with gluDeleteTess. Null means GLU could not create one.
GLUtesselator* NewPatchTessellator(bool boundaryOnly) {
    GLUtesselator* tess = gluNewTess();
    if (!tess) {
        return nullptr;
    }
    using Callback = void(CALLBACK*)();
    // The cast removes the compiler's check of the signatures, so each callback must match its
    // GLU_TESS_*_DATA form by hand, including the CALLBACK convention.
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(TessBegin));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(TessVertex));
    gluTessCallback(tess, GLU_TESS_END_DATA, reinterpret_cast<Callback>(TessEnd));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(TessCombine));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<Callback>(TessError));
    // The square counts once and a kept trimming area once more: what both cover is drawn.
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ABS_GEQ_TWO);
    gluTessProperty(tess, GLU_TESS_BOUNDARY_ONLY, boundaryOnly ? GL_TRUE : GL_FALSE);
    // The points all have z 0, so the plane is given rather than left for GLU to estimate, and the
    // triangles come out counter-clockwise in (u, v).
    gluTessNormal(tess, 0.0, 0.0, 1.0);
    return tess;
}

void AddTessContour(TrimmedPatchRenderer* r, GLUtesselator* tess, const Loop& loop) {
    gluTessBeginContour(tess);
    for (const ParamPoint& p : loop) {
        r->tessPoints.emplace_back();
        GLdouble* q = r->tessPoints.back();
        q[0] = p.u, q[1] = p.v, q[2] = 0.0;
        // The same array serves as coordinates and as vertex data, which is how TessVertex gets
        // (u, v) back.
        gluTessVertex(tess, q, q);
    }
    gluTessEndContour(tess);
}

// The box [u0, u1] x [v0, v1] minus what the trimming takes away, tessellated and drawn.
void TessellateBox(TrimmedPatchRenderer* r, GLUtesselator* tess, double u0, double v0, double u1, double v1) {
    gluTessBeginPolygon(tess, r);
    // The box must run counter-clockwise like a keeping loop, so that their windings add. Inside
    // both the winding is 2 and the area is drawn; within a clockwise hole it falls to 1 and is
    // left out, as is the part of a loop outside the box.
    AddTessContour(r, tess, Loop{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}});
    for (const Loop& loop : r->loops) {
        AddTessContour(r, tess, loop);
    }
    gluTessEndPolygon(tess);
    // The vertices can go once gluTessEndPolygon has returned, because the last callbacks run
    // inside it.
    r->tessPoints.clear();
}

void DrawFilledPatch(TrimmedPatchRenderer* r) {
    // Partial steps round up: 2.5 samples give 3 pieces. The small subtraction absorbs rounding,
    // so a quotient of 4.0000001 still gives 4.
    const int32_t nu = (int32_t)std::ceil(1.0 / r->uStep - 1e-6), nv = (int32_t)std::ceil(1.0 / r->vStep - 1e-6);
    // Created for the first piece that a loop meets and reused for later ones; an untrimmed patch
    // needs none.
    GLUtesselator* tess = nullptr;
    for (int32_t i = 0; i < nu; i++) {
        const double u0 = (double)i / nu, u1 = (double)(i + 1) / nu;
        for (int32_t j = 0; j < nv; j++) {
            const double v0 = (double)j / nv, v1 = (double)(j + 1) / nv;
            if (r->loops.empty() || !LoopsMeetBox(r->loops, u0, v0, u1, v1)) {
                // No loop crosses this piece: it is kept or dropped whole.
                if (!r->loops.empty() && LoopWinding(r->loops, (u0 + u1) / 2, (v0 + v1) / 2) < 1) {
                    continue;
                }
                // This vertex order makes both triangles counter-clockwise in (u, v), like those
                // from the tessellator.
                BeginPatchPrimitive(r, GL_TRIANGLE_STRIP);
                EmitPatchVertex(r, u0, v0);
                EmitPatchVertex(r, u1, v0);
                EmitPatchVertex(r, u0, v1);
                EmitPatchVertex(r, u1, v1);
                // EmitPatchVertex does not count; TessVertex does that for tessellated primitives,
                // so the strip sets its count here.
                r->primitiveVertices = 4;
                EndPatchPrimitive(r);
                continue;
            }
            if (!tess && !(tess = NewPatchTessellator(false))) {
                return;
            }
            TessellateBox(r, tess, u0, v0, u1, v1);
        }
    }
    if (tess) {
        gluDeleteTess(tess);
    }
}

// The outline of what the trimming leaves of the square: the tessellator's boundary loops, each
// edge followed across the patch at the sampling step.
struct OutlineGather {
    // Boundary loops in parameter space, copied out by OutlineVertex so that they remain after the
    // tessellator is deleted.
    std::vector<Loop> loops;
    std::deque<GLdouble[3]> points;
};

// With GLU_TESS_BOUNDARY_ONLY each begin starts one closed line loop, so it opens a new entry.
void CALLBACK OutlineBegin(GLenum, void* data) {
    static_cast<OutlineGather*>(data)->loops.emplace_back();
}

void CALLBACK OutlineVertex(void* vertex, void* data) {
    const GLdouble* p = static_cast<const GLdouble*>(vertex);
    static_cast<OutlineGather*>(data)->loops.back().push_back({p[0], p[1]});
}

void CALLBACK OutlineEnd(void*) {}

// Counterpart of TessCombine. It needs its own version because the polygon data here is the
// OutlineGather, not the renderer.
void CALLBACK OutlineCombine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* data) {
    auto* gather = static_cast<OutlineGather*>(data);
    gather->points.emplace_back();
    GLdouble* p = gather->points.back();
    p[0] = coords[0], p[1] = coords[1], p[2] = 0.0;
    *out = p;
}

void DrawPatchOutline(TrimmedPatchRenderer* r) {
    GLUtesselator* tess = NewPatchTessellator(true);
    if (!tess) {
        return;
    }
    using Callback = void(CALLBACK*)();
    // These replace the four callbacks that would cast the data to a renderer. TessError can stay
    // because it does not touch its data.
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(OutlineBegin));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(OutlineVertex));
    gluTessCallback(tess, GLU_TESS_END_DATA, reinterpret_cast<Callback>(OutlineEnd));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(OutlineCombine));
    OutlineGather gather;
    gluTessBeginPolygon(tess, &gather);
    const Loop square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<const Loop*> contours = {&square};
    for (const Loop& loop : r->loops) {
        contours.push_back(&loop);
    }
    for (const Loop* loop : contours) {
        gluTessBeginContour(tess);
        for (const ParamPoint& p : *loop) {
            gather.points.emplace_back();
            GLdouble* q = gather.points.back();
            q[0] = p.u, q[1] = p.v, q[2] = 0.0;
            gluTessVertex(tess, q, q);
        }
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);

    // An edge may run in any direction across the square, so the finer of the two steps is used
    // for both.
    const double step = r->uStep < r->vStep ? r->uStep : r->vStep;
    for (const Loop& loop : gather.loops) {
        if (loop.size() < 2) {
            continue;
        }
        glBegin(GL_LINE_LOOP);
        for (size_t i = 0; i < loop.size(); i++) {
            const ParamPoint& a = loop[i];
            const ParamPoint& b = loop[(i + 1) % loop.size()];
            const double length = std::hypot(b.u - a.u, b.v - a.v);
            // With a step of 0.25 an edge of length 1 gives four pieces, with vertices at t 0,
            // 0.25, 0.5 and 0.75. The end point is left to the next edge. An edge shorter than one
            // step still gives its start point.
            const int32_t pieces = (int32_t)std::ceil(length / step - 1e-6);
            for (int32_t k = 0; k < (pieces > 1 ? pieces : 1); k++) {
                const double t = pieces > 1 ? (double)k / pieces : 0.0;
                EmitPatchVertex(r, a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t);
            }
        }
        glEnd();
        r->lineLoops++;
    }
}

} // namespace

TrimmedPatchRenderer* NewTrimmedPatchRenderer() {
    return new (std::nothrow) TrimmedPatchRenderer();
}

void DeleteTrimmedPatchRenderer(TrimmedPatchRenderer* renderer) {
    delete renderer;
}

void SetPatchDisplay(TrimmedPatchRenderer* renderer, PatchDisplay display) {
    if (renderer) {
        renderer->display = display;
    }
}

void SetPatchTarget(TrimmedPatchRenderer* renderer, PatchTriangles* target) {
    if (renderer) {
        renderer->target = target;
    }
}

void DrawPatchTriangles(PatchTriangles& triangles) {
    // With nothing to draw the current colour and texture coordinates stay untouched; the arrays
    // are emptied either way.
    if (!triangles.indices.empty()) {
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, triangles.positions.data());
        if (!triangles.colours.empty()) {
            glEnableClientState(GL_COLOR_ARRAY);
            glColorPointer(4, GL_FLOAT, 0, triangles.colours.data());
        }
        if (!triangles.texCoords.empty()) {
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            glTexCoordPointer(2, GL_FLOAT, 0, triangles.texCoords.data());
        }
        glDrawElements(GL_TRIANGLES, (GLsizei)triangles.indices.size(), GL_UNSIGNED_INT, triangles.indices.data());
        // Disabling an array that was not enabled has no effect in OpenGL, so the missing
        // attributes need no test here.
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_COLOR_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        // What follows finds the colour and texture coordinates the last vertex left, as when the
        // patches were drawn vertex by vertex.
        const size_t last = triangles.indices.back();
        if (!triangles.colours.empty()) {
            glColor4fv(&triangles.colours[last * 4]);
        }
        if (!triangles.texCoords.empty()) {
            glTexCoord2fv(&triangles.texCoords[last * 2]);
        }
    }
    triangles = PatchTriangles();
}

void SetPatchSampling(TrimmedPatchRenderer* renderer, float uSamples, float vSamples) {
    if (!renderer) {
        return;
    }
    // Fewer than one sample over the square's unit length leave it one step (and so does a
    // count of 0 or less).
    renderer->uStep = uSamples >= 1.0f ? 1.0f / uSamples : 1.0f;
    renderer->vStep = vSamples >= 1.0f ? 1.0f / vSamples : 1.0f;
}

void BeginTrimmedSurface(TrimmedPatchRenderer* renderer) {
    if (!renderer) {
        return;
    }
    renderer->hasCorners = renderer->hasColours = renderer->hasTexCoords = false;
    // Vertices are shared within one patch. If the map were kept, corner (0, 0) of the next patch
    // would get the index of this patch's corner and be drawn in its place.
    renderer->targetVertices.clear();
    renderer->loops.clear();
    renderer->openLoop.clear();
    renderer->trimOpen = false;
}

void PatchCorners(TrimmedPatchRenderer* renderer, const float corners[4][3]) {
    if (renderer && corners) {
        // The size is taken from the member because the array parameter is really a pointer.
        memcpy(renderer->corners, corners, sizeof renderer->corners);
        renderer->hasCorners = true;
    }
}

void PatchColours(TrimmedPatchRenderer* renderer, const float colours[4][4]) {
    if (renderer && colours) {
        memcpy(renderer->colours, colours, sizeof renderer->colours);
        renderer->hasColours = true;
    }
}

void PatchTexCoords(TrimmedPatchRenderer* renderer, const float coords[4][2]) {
    if (renderer && coords) {
        memcpy(renderer->texCoords, coords, sizeof renderer->texCoords);
        renderer->hasTexCoords = true;
    }
}

void BeginPatchTrim(TrimmedPatchRenderer* renderer) {
    if (renderer) {
        // A loop begun earlier but not ended is dropped.
        renderer->openLoop.clear();
        renderer->trimOpen = true;
    }
}

void AddPatchTrimCurve(TrimmedPatchRenderer* renderer, const float* points, int32_t count, int32_t stride) {
    if (!renderer || !renderer->trimOpen || !points || count <= 0) {
        return;
    }
    // A stride below 2 would make neighbouring pairs overlap. With stride 3, points are read from
    // floats 0 and 1, then 3 and 4.
    stride = stride < 2 ? 2 : stride;
    for (int32_t i = 0; i < count; i++) {
        const ParamPoint p = {points[i * stride], points[i * stride + 1]};
        const Loop& loop = renderer->openLoop;
        // Curves of one loop meet end to start; the shared point is kept once.
        if (!loop.empty() && loop.back().u == p.u && loop.back().v == p.v) {
            continue;
        }
        renderer->openLoop.push_back(p);
    }
}

void EndPatchTrim(TrimmedPatchRenderer* renderer) {
    if (!renderer || !renderer->trimOpen) {
        return;
    }
    Loop& loop = renderer->openLoop;
    // A last point equal to the first would add an edge of zero length, since loops close by
    // themselves.
    if (loop.size() > 1 && loop.front().u == loop.back().u && loop.front().v == loop.back().v) {
        loop.pop_back();
    }
    // Fewer than three points enclose no area, so such a loop is dropped without notice.
    if (loop.size() >= 3) {
        renderer->loops.push_back(loop);
    }
    loop.clear();
    renderer->trimOpen = false;
}

void EndTrimmedSurface(TrimmedPatchRenderer* renderer) {
    if (!renderer) {
        return;
    }
    // Reset before the corner test, so a patch without corners reports zero rather than the
    // previous patch's counts.
    renderer->triangles = 0;
    renderer->lineLoops = 0;
    if (!renderer->hasCorners) {
        return;
    }
    if (renderer->display == PatchDisplay::kFill) {
        DrawFilledPatch(renderer);
    } else {
        DrawPatchOutline(renderer);
    }
    renderer->tessPoints.clear();
}

int32_t LastPatchTriangleCount(const TrimmedPatchRenderer* renderer) {
    return renderer ? renderer->triangles : 0;
}

int32_t LastPatchLoopCount(const TrimmedPatchRenderer* renderer) {
    return renderer ? renderer->lineLoops : 0;
}
