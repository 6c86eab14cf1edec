// Planar texture coordinates of trim faces and the dominant axis of a face.
#include "view3d/scene/planar_texture_coords.h"

#include "content/textures/texture_sizes.h"
#include "core/records/meshes.h"
#include "view3d/scene/scene_records.h"

namespace {

// Axis numbers are 0 for x, 1 for the vertical and 2 for z. Extent is never negative for a box
// made by BoxOf.
struct Box {
    float min[3];
    float max[3];
    float Extent(int axis) const { return max[axis] - min[axis]; }
};

// The box of the vertices in (x, vertical, z) order.
Box BoxOf(const SceneVertex* vertices, int32_t count) {
    // Starts from the first vertex, so the count must be at least 1; both callers check that.
    Box box = {{vertices[0].x, vertices[0].height, vertices[0].z}, {vertices[0].x, vertices[0].height, vertices[0].z}};
    for (int32_t i = 1; i < count; i++) {
        const float p[3] = {vertices[i].x, vertices[i].height, vertices[i].z};
        for (int a = 0; a < 3; a++) {
            if (p[a] < box.min[a]) {
                box.min[a] = p[a];
            }
            if (p[a] > box.max[a]) {
                box.max[a] = p[a];
            }
        }
    }
    return box;
}

// Uses the same axis numbers as Box. The two must stay in step, because the results are measured
// from box.min.
float Coordinate(const SceneVertex& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.height : v.z;
}

} // namespace

int16_t GetDominantAxis(const SceneVertex* vertices, int32_t count) {
    if (!vertices || count <= 0) {
        return kAxisFront;
    }
    if (count >= 3) {
        return GetTriangleDominantAxis(&vertices[0].x, &vertices[1].x, &vertices[2].x);
    }
    const Box box = BoxOf(vertices, count);
    const float dx = box.Extent(0), dv = box.Extent(1), dz = box.Extent(2);
    // Ties go to the plan: a single vertex has three extents of 0 and ends here.
    if (dv <= dx && dv <= dz) {
        return kAxisPlan;
    }
    if (dz <= dx && dz <= dv) {
        return kAxisFront;
    }
    if (dx < dz && dx < dv) {
        return kAxisSide;
    }
    return kAxisPlan;
}

void ApplyPlanarTextureCoordinates(SceneRecord* record, SceneVertex* vertices, int32_t count, float scaleLength,
                                   bool withV) {
    if (!record || !vertices || count <= 0) {
        return;
    }
    const Box box = BoxOf(vertices, count);
    const float dx = box.Extent(0), dv = box.Extent(1), dz = box.Extent(2);
    int16_t axis;
    // An upright face at 45 degrees to the axes has equal x and z extents. With dx = dz = 70 and
    // dv = 20 the next test would take it for a horizontal face, so it is caught first.
    if (dx == dz && dv != 0.0f) {
        axis = kAxisFront;
    } else if (dv <= dx && dv <= dz) {
        axis = kAxisPlan;
    } else if (dz <= dx && dz <= dv) {
        axis = kAxisFront;
    } else if (dx <= dz && dx <= dv) {
        axis = kAxisSide;
    } else {
        axis = kAxisPlan;
    }
    const int uAxis = axis == kAxisSide ? 2 : 0;
    const int vAxis = axis == kAxisPlan ? 2 : 1;
    const float uRange = box.Extent(uAxis) != 0.0f ? box.Extent(uAxis) : 1.0f;
    const float vRange = box.Extent(vAxis) != 0.0f ? box.Extent(vAxis) : 1.0f;
    for (int32_t i = 0; i < count; i++) {
        // In a box from x = 100 to 300, a vertex at 150 gets u = 50 / 200 = 0.25.
        vertices[i].u = (Coordinate(vertices[i], uAxis) - box.min[uAxis]) / uRange;
        if (withV) {
            vertices[i].v = (Coordinate(vertices[i], vAxis) - box.min[vAxis]) / vRange;
        }
    }
    // Ordinary records are measured by the texture in slot A, other classes by slot B; the
    // resulting repeats go to both slots.
    const int32_t texture = record->recordClass == kSceneClassOrdinary ? record->textureA : record->textureB;
    float scaleU = 1.0f, scaleV = 1.0f;
    GetTextureScale(texture, uRange, scaleLength, &scaleU, &scaleV);
    record->tileA[0] = record->tileB[0] = scaleU;
    record->tileA[1] = record->tileB[1] = scaleV;
}

void SetRunningTextureV(float unitLength, float bandHeight, float startV, SceneVertex* quad) {
    if (!quad || unitLength == 0.0f) {
        return;
    }
    // startV plays no part here, and a caller that passes quad[1].v on starts the next band at 1.
    if (bandHeight == 0.0f) {
        quad[0].v = quad[3].v = 0.0f;
        quad[1].v = quad[2].v = 1.0f;
        return;
    }
    // With a unit length of 200, a band of 50 starting at 0.5 ends at 0.75. Corners 0 and 3 lie on
    // the starting edge, 1 and 2 on the far one.
    const float d = bandHeight / unitLength + startV;
    quad[0].v = quad[3].v = startV;
    quad[1].v = quad[2].v = d;
}
