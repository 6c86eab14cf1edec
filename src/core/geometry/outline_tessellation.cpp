/*
 * Cuts one planar outline into triangles by feeding it to a GLU tessellator and collecting what
 * its callbacks report. Triangulate resets the shared feed state, sends each point with its index
 * as vertex data, and the callbacks gather three corners at a time and append them to the caller's
 * vector. A crossing is only noted during the feed; Triangulate then discards the triangles
 * gathered so far. Because the feed state is a single global, outlines must be cut one after
 * another, even with separate tessellator objects.
 */
#include "core/geometry/outline_tessellation.h"

#include <windows.h>

#include <GL/gl.h>
#include <GL/glu.h>

namespace {

// The state of the outline being fed; the tessellator's callbacks reach it through here (they
// run inside gluTessEndPolygon, on the caller's thread).
struct FeedState {
    std::vector<TessellatedTriangle>* triangles;
    GLenum primitive;
    // Corners gathered for the current triangle; in strips it keeps counting past 3, and its
    // parity picks the corner to replace.
    int counter;
    GLboolean edgeFlag;
    bool crossing;
    int32_t corners[3];
    bool flags[3];
};
FeedState g_feed;

void Emit() {
    TessellatedTriangle t;
    for (int k = 0; k < 3; k++) {
        t.corners[k] = g_feed.corners[k];
        t.onOutline[k] = g_feed.flags[k];
    }
    g_feed.triangles->push_back(t);
}

void CALLBACK BeginCallback(GLenum type) {
    g_feed.primitive = type;
    g_feed.counter = 0;
}

void CALLBACK EndCallback() {
    g_feed.primitive = 0;
    g_feed.counter = 0;
}

void CALLBACK EdgeFlagCallback(GLboolean flag) {
    g_feed.edgeFlag = flag;
}

// GLU asks for a new vertex where edges cross or points coincide. None is made: the null data and
// the crossing flag both make VertexCallback ignore what follows.
void CALLBACK CombineCallback(GLdouble*, void**, GLfloat*, void** outData) {
    g_feed.crossing = true;
    *outData = nullptr;
}

void CALLBACK ErrorCallback(GLenum) {}

void CALLBACK VertexCallback(void* data) {
    if (g_feed.crossing || !data) {
        return;
    }
    // Undoes the plus one that Triangulate adds to each index.
    const int32_t index = static_cast<int32_t>(reinterpret_cast<intptr_t>(data)) - 1;
    const bool flag = g_feed.edgeFlag != GL_FALSE;
    int32_t* c = g_feed.corners;
    bool* f = g_feed.flags;
    auto put = [&](int slot) { c[slot] = index, f[slot] = flag; };
    switch (g_feed.primitive) {
    case GL_TRIANGLES:
        put(g_feed.counter++);
        if (g_feed.counter == 3) {
            Emit();
            g_feed.counter = 0;
        }
        break;
    // After triangle (0, 1, 2), vertex 3 arrives with the counter at 3 and gives (2, 1, 3); vertex
    // 4 then gives (2, 3, 4).
    case GL_TRIANGLE_STRIP:
        if (g_feed.counter < 3) {
            put(g_feed.counter++);
            if (g_feed.counter == 3) {
                Emit();
            }
        } else {
            // Alternate which old corner goes, so that every triangle keeps the strip's winding.
            const int gone = (g_feed.counter++ & 1) ? 0 : 1;
            c[gone] = c[2], f[gone] = f[2];
            put(2);
            Emit();
        }
        break;
    // Corner 0 stays as the hub: (0, 1, 2) is followed by (0, 2, 3).
    case GL_TRIANGLE_FAN:
        if (g_feed.counter < 3) {
            put(g_feed.counter++);
            if (g_feed.counter == 3) {
                Emit();
            }
        } else {
            c[1] = c[2], f[1] = f[2];
            put(2);
            Emit();
        }
        break;
    default:
        break;
    }
}

GLUtesselator* NewTessellator() {
    GLUtesselator* tess = gluNewTess();
    if (!tess) {
        return nullptr;
    }
    gluTessCallback(tess, GLU_TESS_VERTEX, reinterpret_cast<void(CALLBACK*)()>(VertexCallback));
    gluTessCallback(tess, GLU_TESS_BEGIN, reinterpret_cast<void(CALLBACK*)()>(BeginCallback));
    gluTessCallback(tess, GLU_TESS_END, reinterpret_cast<void(CALLBACK*)()>(EndCallback));
    gluTessCallback(tess, GLU_TESS_COMBINE, reinterpret_cast<void(CALLBACK*)()>(CombineCallback));
    gluTessCallback(tess, GLU_TESS_ERROR, reinterpret_cast<void(CALLBACK*)()>(ErrorCallback));
    // With an edge flag callback set, GLU delivers separate triangles, since edges shared within
    // strips and fans could not carry flags of their own.
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG, reinterpret_cast<void(CALLBACK*)()>(EdgeFlagCallback));
    gluTessProperty(tess, GLU_TESS_BOUNDARY_ONLY, GL_FALSE);
    return tess;
}

} // namespace

OutlineTessellator::~OutlineTessellator() {
    if (tess_) {
        gluDeleteTess(static_cast<GLUtesselator*>(tess_));
    }
}

bool OutlineTessellator::Triangulate(const double* xyz, int32_t count, std::vector<TessellatedTriangle>* triangles) {
    triangles->clear();
    unavailable_ = false;
    if (!tess_) {
        tess_ = NewTessellator();
    }
    // Too few points also return false, but leave unavailable_ false, so callers can tell this
    // from a missing tessellator.
    if (!tess_ || !xyz || count < 3) {
        unavailable_ = !tess_;
        return false;
    }
    auto* tess = static_cast<GLUtesselator*>(tess_);
    g_feed = {};
    g_feed.triangles = triangles;
    g_feed.edgeFlag = GL_TRUE;
    // The tessellator reads the coordinates through their addresses until the polygon ends.
    double* coordinates = const_cast<double*>(xyz);
    gluTessBeginPolygon(tess, nullptr);
    gluTessBeginContour(tess);
    for (int32_t i = 0; i < count; i++) {
        // The vertex's data is its index plus one: a null would be taken for no data.
        gluTessVertex(tess, &coordinates[3 * (size_t)i], reinterpret_cast<void*>(static_cast<intptr_t>(i + 1)));
    }
    gluTessEndContour(tess);
    gluTessEndPolygon(tess);
    // Read before the reset, which also drops the pointer to the caller's vector.
    const bool crossing = g_feed.crossing;
    g_feed = {};
    if (crossing) {
        triangles->clear();
        return false;
    }
    return true;
}
