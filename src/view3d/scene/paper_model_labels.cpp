// The template labels of the paper model on its 3D surfaces.
#include "view3d/scene/paper_model_labels.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/plane_geometry.h"
#include "core/geometry/scene_faces.h"
#include "core/geometry/scene_vertices.h"
#include "core/records/path_points.h"
#include "view3d/scene/scene_records.h"

namespace {

// The share of a surface's length or height (the smaller) its label square takes.
constexpr float kLabelShare = 0.6f;

// The scale pair a record's tile must hold for the drawers to pass its vertices' u and v through
// unchanged (they divide the tile by the percentage).
float UnscaledTile(int16_t percentage) {
    return percentage != 0 ? percentage / 100.0f : 1.0f;
}

void PassCoordinatesThrough(SceneRecord* record) {
    for (bool slotA : {true, false}) {
        float* tile = slotA ? record->tileA : record->tileB;
        const int16_t* percent = slotA ? record->scaleA : record->scaleB;
        tile[0] = UnscaledTile(percent[0]);
        tile[1] = UnscaledTile(percent[1]);
    }
}

struct Direction {
    float x, y, z;  // y up (the view's axis: heights grow downwards)
};

Direction Up(const SceneVertex& v) {
    return {v.x, -v.height, v.z};
}

float Dot(const Direction& a, const Direction& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Direction Cross(const Direction& a, const Direction& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

bool Normalise(Direction* d) {
    const float length = std::sqrt(Dot(*d, *d));
    if (length < 1e-6f) {
        return false;
    }
    d->x /= length, d->y /= length, d->z /= length;
    return true;
}

// The upward normal of the record's faces (Newell's sum over their corners).
bool UpwardNormal(const SceneRecord* record, Direction* normal) {
    Direction sum = {0.0f, 0.0f, 0.0f};
    for (const SceneFace* face = record->firstFace; face; face = face->next) {
        for (int32_t i = 0; i < face->vertexCount; i++) {
            const Direction a = Up(face->vertices[i]), b = Up(face->vertices[(i + 1) % face->vertexCount]);
            sum.x += (a.y - b.y) * (a.z + b.z);
            sum.y += (a.z - b.z) * (a.x + b.x);
            sum.z += (a.x - b.x) * (a.y + b.y);
        }
    }
    if (!Normalise(&sum)) {
        return false;
    }
    if (sum.y < 0.0f) {
        sum = {-sum.x, -sum.y, -sum.z};
    }
    *normal = sum;
    return true;
}

} // namespace

void MapTemplateLabel(SceneRecord* record, const PathPoint* p, const PathPoint* p1, float bottom, float cap) {
    const float length = Distance2D(p->X, p->Y, p1->X, p1->Y);
    const float height = std::fabs(cap);
    if (!record || length <= 0.0f || height <= 0.0f) {
        return;
    }
    const float square = std::min(length, height) * kLabelShare;
    const float dx = (p1->X - p->X) / length, dz = (p1->Y - p->Y) / length;
    const float up = cap > 0.0f ? 1.0f : -1.0f;  // heights grow downwards on the screen's axis
    for (SceneFace* face = record->firstFace; face; face = face->next) {
        for (int32_t i = 0; i < face->vertexCount; i++) {
            SceneVertex& v = face->vertices[i];
            // u from the side's far end, as the face is seen from outside the wall, and v down the
            // side as on every wall (its shading follows v); the label pictures are painted
            // turned half a turn to read upright so.
            const float along = length - ((v.x - p->X) * dx + (v.z - p->Y) * dz);
            const float rise = (bottom - v.height) * up;
            v.u = (along - (length - square) / 2.0f) / square;
            v.v = 1.0f - (rise - (height - square) / 2.0f) / square;
        }
    }
    PassCoordinatesThrough(record);
}

void ShowRoofTemplateLabel(SceneRecord* record, int32_t number) {
    Direction normal;
    if (!record || number == 0 || !UpwardNormal(record, &normal)) {
        return;
    }
    // Up the slope and, seen from above the plane with the ridge at the top, to the right; a flat
    // plane reads towards the plan's top.
    Direction upSlope = {-normal.y * normal.x, 1.0f - normal.y * normal.y, -normal.y * normal.z};
    if (!Normalise(&upSlope)) {
        upSlope = {0.0f, 0.0f, -1.0f};
    }
    const Direction right = Cross(upSlope, normal);
    float low[2] = {1e30f, 1e30f}, high[2] = {-1e30f, -1e30f};
    for (const SceneFace* face = record->firstFace; face; face = face->next) {
        for (int32_t i = 0; i < face->vertexCount; i++) {
            const Direction at = Up(face->vertices[i]);
            const float along[2] = {Dot(at, right), Dot(at, upSlope)};
            for (int k = 0; k < 2; k++) {
                low[k] = std::min(low[k], along[k]);
                high[k] = std::max(high[k], along[k]);
            }
        }
    }
    const float square = std::min(high[0] - low[0], high[1] - low[1]) * kLabelShare;
    if (square <= 0.0f) {
        return;
    }
    const float middle[2] = {(low[0] + high[0]) / 2.0f, (low[1] + high[1]) / 2.0f};
    for (SceneFace* face = record->firstFace; face; face = face->next) {
        for (int32_t i = 0; i < face->vertexCount; i++) {
            SceneVertex& v = face->vertices[i];
            const Direction at = Up(v);
            // The picture is painted turned half a turn: u grows to the left, v downwards.
            v.u = 0.5f - (Dot(at, right) - middle[0]) / square;
            v.v = 0.5f - (Dot(at, upSlope) - middle[1]) / square;
        }
    }
    record->textureA = record->textureB = number;
    PassCoordinatesThrough(record);
}
