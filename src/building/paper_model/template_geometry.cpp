// Model scales, page tiles and the flat shapes of wall, roof and freehand roof templates.
#include "building/paper_model/template_geometry.h"

#include <algorithm>
#include <cmath>

#include "core/edits/object_transforms.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/scene_faces.h"
#include "core/geometry/scene_vertices.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

namespace {

// Works out template sizes and shapes as plain numbers, drawing nothing and keeping nothing
// between calls. A scale code picks a divisor, which gives the print factor and the model's wall
// thickness; the tile layouts turn sizes and scales into counts. A wall side takes two steps: one
// start is found over its face chains, then each vertex is measured from that same start. Drag
// roofs are laid out by shape code from length, span and pitch, while a freehand roof's own
// outline is turned and stretched.
constexpr int16_t kFirstModelScale = 8;
constexpr int16_t kLastModelScale = 19;
constexpr float kOtherScaleDivisor = 36.0f;
constexpr float kPointsPerUnitAtDivisorOne = 36.0f;
constexpr float kPointsPerInch = 72.0f;
// A gable end overhangs the end wall by 24 units; the guide strips mark where the end wall stands.
constexpr float kGableOverhang = 24.0f;
constexpr double kRadiansPerDegree = 0.017453292519943295;

// Real units per model unit of the codes 8 to 19: architectural inch-to-the-foot scales, hobby
// gauges, then metric ratios.
constexpr float kDivisors[] = {96.0f, 48.0f, 36.0f, 24.0f, 22.5f, 48.0f, 64.0f, 87.0f, 100.0f, 50.0f, 20.0f, 10.0f};

void EmptyExtent(float* extent) {
    extent[kTemplateTop] = extent[kTemplateLeft] = extent[kTemplateBottom] = extent[kTemplateRight] = 0.0f;
}

} // namespace

float ModelScaleDivisor(int16_t code) {
    if (code < kFirstModelScale || code > kLastModelScale) {
        return kOtherScaleDivisor;
    }
    // The range test above keeps the index within the twelve entries: code 8 reads entry 0 (96),
    // code 12 entry 4 (22.5), code 19 entry 11 (10).
    return kDivisors[code - kFirstModelScale];
}

float ModelScaleFactor(int16_t code) {
    if (code < kFirstModelScale || code > kLastModelScale) {
        return 1.0f;
    }
    // Code 9 has divisor 48, so a plan unit prints as 36 / 48 = 0.75 points.
    return kPointsPerUnitAtDivisorOne / ModelScaleDivisor(code);
}

float ModelWallThickness(float materialPoints, int16_t code) {
    // A material 36 points thick at code 9 gives 36 / 72 x 48 = 24 plan units.
    return materialPoints / kPointsPerInch * ModelScaleDivisor(code);
}

TemplateTiles LayOutTemplateTiles(const float* extent, float pageWidth, float pageHeight, float factor, float dpiX,
                                  float dpiY) {
    // The counts start at 0 and stay so for a page side that is not positive, which also avoids
    // dividing by zero. An extent 400 units wide at factor 0.75 takes 300 points, so pages 200
    // points wide need 2 columns.
    TemplateTiles tiles = {0, 0, dpiX / kPointsPerInch * factor, dpiY / kPointsPerInch * factor};
    if (pageWidth > 0.0f) {
        tiles.columns = (int32_t)std::ceil((extent[kTemplateRight] - extent[kTemplateLeft]) * factor / pageWidth);
    }
    if (pageHeight > 0.0f) {
        tiles.rows = (int32_t)std::ceil((extent[kTemplateBottom] - extent[kTemplateTop]) * factor / pageHeight);
    }
    return tiles;
}

TextureTiles LayOutTextureTiles(float tileWidth, float tileHeight, float scaleX, float scaleY, int32_t pageWidth,
                                int32_t pageHeight) {
    // Adding 0.5 before the cast rounds positive sizes to the nearest pixel. A tile under half a
    // pixel becomes 0, and the tests below then skip the division and leave its count at 1.
    TextureTiles tiles = {(int32_t)(tileWidth * scaleX + 0.5f), (int32_t)(tileHeight * scaleY + 0.5f), 1, 1};
    if (tiles.tileWidth > 0) {
        tiles.columns = std::max<int32_t>(1, (int32_t)std::lround((double)pageWidth / tiles.tileWidth));
    }
    if (tiles.tileHeight > 0) {
        tiles.rows = std::max<int32_t>(1, (int32_t)std::lround((double)pageHeight / tiles.tileHeight));
    }
    return tiles;
}

UnrolledStart FindUnrolledStart(const std::vector<const SceneFace*>& chains) {
    UnrolledStart start = {};
    EmptyExtent(start.extent);
    // The extreme x values with the z they were met at, the extreme z values with their x.
    float minX = 0, zAtMinX = 0, maxX = 0, zAtMaxX = 0, minZ = 0, xAtMinZ = 0, maxZ = 0, xAtMaxZ = 0;
    float lowest = 0, highest = 0;
    for (const SceneFace* chain : chains) {
        for (const SceneFace* face = chain; face; face = face->next) {
            for (int32_t i = 0; i < face->vertexCount; i++) {
                const SceneVertex& v = face->vertices[i];
                // The first vertex seeds every extreme, so the zeros above never count as
                // coordinates. The strict comparisons below then keep the vertex met first when
                // values are equal.
                if (!start.found) {
                    start.found = true;
                    minX = maxX = xAtMinZ = xAtMaxZ = v.x;
                    minZ = maxZ = zAtMinX = zAtMaxX = v.z;
                    lowest = highest = v.height;
                    continue;
                }
                if (v.x < minX) minX = v.x, zAtMinX = v.z;
                if (v.x > maxX) maxX = v.x, zAtMaxX = v.z;
                if (v.z < minZ) minZ = v.z, xAtMinZ = v.x;
                if (v.z > maxZ) maxZ = v.z, xAtMaxZ = v.x;
                if (v.height < lowest) lowest = v.height;
                if (v.height > highest) highest = v.height;
            }
        }
    }
    if (!start.found) {
        return start;
    }
    float endX, endZ;
    // Equal ranges go on to the z cases.
    if (maxX - minX > maxZ - minZ) {
        start.x = minX, start.z = zAtMinX, endX = maxX, endZ = zAtMaxX;
    } else if (xAtMaxZ >= xAtMinZ) {
        start.x = xAtMinZ, start.z = minZ, endX = xAtMaxZ, endZ = maxZ;
    } else {
        start.x = xAtMaxZ, start.z = maxZ, endX = xAtMinZ, endZ = minZ;
    }
    start.extent[kTemplateLeft] = start.x;
    // The width is the plan distance between the two ends, not the x range. A wall from (10, 0) to
    // (40, 40) is 50 long, so its extent runs from 10 to 60.
    start.extent[kTemplateRight] = start.x + Distance2D(start.x, start.z, endX, endZ);
    start.extent[kTemplateTop] = lowest;
    start.extent[kTemplateBottom] = highest;
    return start;
}

TemplatePoint UnrollVertex(const UnrolledStart& start, const SceneVertex& vertex) {
    // The distance has no sign, so a vertex lands at the start or to its right, whichever way the
    // wall runs in the plan.
    return {start.x + Distance2D(start.x, start.z, vertex.x, vertex.z), vertex.height};
}

RoofTemplate LayOutRoofTemplate(int32_t shape, float length, float span, float pitch, float insetX, float insetY) {
    // S is half the span, U the rise to the ridge and V the slope length from eave to ridge. A
    // span of 240 with pitch 9 gives S = 120, U = 90 and V = 150. Both planes share the ridge at y
    // = V, with their eaves at 0 and 2V.
    const float L = length, S = span / 2.0f, U = S * pitch / 12.0f;
    const float V = std::sqrt(S * S + U * U);
    const float V2 = 2.0f * V;
    RoofTemplate t = {L, span, {}, {}, {}};
    // A gable triangle whose apex touches the ridge at x = apexX and whose base stands at
    // baseX, drawn in by the material thickness towards the side the base lies on.
    auto gable = [&](float apexX, float baseX) {
        // Callers put the base U away from the apex. With no inset, each sloping side is then the
        // root of S² + U², which is V, and matches the plane's end edge.
        const float side = baseX < apexX ? -1.0f : 1.0f;
        t.ends.push_back({{baseX, V - S + insetY}, {apexX + side * insetX, V}, {baseX, V + S - insetY}});
    };
    // A dashed strip as wide as the material, over the whole height, from x towards `side`.
    auto guide = [&](float x, float side) {
        // Sorting the two x values gives the same corner order for either side.
        const float x2 = x + side * insetX;
        const float left = x < x2 ? x : x2, right = x < x2 ? x2 : x;
        t.guides.push_back({{left, 0.0f}, {right, 0.0f}, {right, V2}, {left, V2}});
    };
    switch (shape) {
    case 1: {
        // Hips at both ends. The ridge starts and stops S inside the eave corners; the end
        // triangles are V long and 2S wide, so their slanted edges match those of the planes. With
        // the sizes above and L = 400, d is 30, the width 460 and the ridge runs from 150 to 310.
        const float d = V - S, c = L + 2.0f * d;
        t.width = c, t.height = V2;
        t.planes = {{{d, 0}, {L + d, 0}, {L + d - S, V}, {V, V}}, {{d, V2}, {V, V}, {L + d - S, V}, {L + d, V2}}};
        t.ends = {{{0, V - S}, {V, V}, {0, V + S}}, {{c, V - S}, {c - V, V}, {c, V + S}}};
        break;
    }
    case 2: {
        // Gables at both ends: the planes start at x = U to leave room for the left triangle, and
        // both guides lie inside the overhang.
        const float a = L + 2.0f * kGableOverhang;
        t.width = L + 2.0f * U + 2.0f * kGableOverhang, t.height = V2;
        t.planes = {{{U, 0}, {U + a, 0}, {U + a, V}, {U, V}}, {{U, V2}, {U, V}, {U + a, V}, {U + a, V2}}};
        gable(U, 0.0f);
        gable(U + a, 2.0f * U + a);
        guide(U + kGableOverhang, 1.0f);
        guide(U + a - kGableOverhang, -1.0f);
        break;
    }
    case 3: {
        // Hip on the left, gable on the right, so the overhang is added once.
        const float d = V - S, b = L + kGableOverhang;
        t.width = L + d + U + kGableOverhang, t.height = V2;
        t.planes = {{{d, 0}, {d + b, 0}, {d + b, V}, {V, V}}, {{d, V2}, {V, V}, {d + b, V}, {d + b, V2}}};
        t.ends = {{{0, V - S}, {V, V}, {0, V + S}}};
        gable(d + b, d + b + U);
        guide(d + b - kGableOverhang, -1.0f);
        break;
    }
    case 4: {
        // On the left the ridge reaches S beyond the eave corner and no end piece is made; the
        // right end is a gable.
        const float b = L + kGableOverhang;
        t.width = L + S + U + kGableOverhang, t.height = V2;
        t.planes = {{{S, 0}, {S + b, 0}, {S + b, V}, {0, V}}, {{S, V2}, {0, V}, {S + b, V}, {S + b, V2}}};
        gable(S + b, S + b + U);
        guide(S + b - kGableOverhang, -1.0f);
        break;
    }
    case 5:
        // The left end is as in shape 4 and the right end is a hip, whose base at L + V sets the
        // width.
        t.width = L + V, t.height = V2;
        t.planes = {{{S, 0}, {L + S, 0}, {L, V}, {0, V}}, {{S, V2}, {0, V}, {L, V}, {L + S, V2}}};
        t.ends = {{{L + V, V - S}, {L, V}, {L + V, V + S}}};
        break;
    case 6:
        // The ridge reaches S beyond the eave at both ends, so there are no end pieces.
        t.width = L + 2.0f * S, t.height = V2;
        t.planes = {{{S, 0}, {L + S, 0}, {L + 2.0f * S, V}, {0, V}}, {{S, V2}, {0, V}, {L + 2.0f * S, V}, {L + S, V2}}};
        break;
    default:
        break;
    }
    return t;
}

RoofTemplate LayOutRoofTemplate(const PlanObject* roof, float insetX, float insetY) {
    const PathPoint* p1 = roof ? roof->FirstPoint : nullptr;
    const PathPoint* p2 = p1 ? p1->Next : nullptr;
    const PathPoint* p3 = p2 ? p2->Next : nullptr;
    const PathPoint* p4 = p3 ? p3->Next : nullptr;
    // Each pointer is null once an earlier one is, so this one test covers all four points.
    if (!p4) {
        return {0.0f, 0.0f, {}, {}, {}};
    }
    // The roof's Material holds the shape code and its LineWidth the pitch per 12.
    return LayOutRoofTemplate(roof->Material, Distance2D(p1->X, p1->Y, p2->X, p2->Y),
                              Distance2D(p1->X, p1->Y, p4->X, p4->Y), roof->LineWidth, insetX, insetY);
}

FlatOutline FlattenFreehandRoof(const PlanObject* roof) {
    FlatOutline flat = {{}, {0, 0, 0, 0}};
    if (!roof) {
        return flat;
    }
    const float centreX = (roof->Extent3D[1] + roof->Extent3D[4]) / 2.0f;
    const float centreZ = (roof->Extent3D[2] + roof->Extent3D[5]) / 2.0f;
    // Turned so that the roof falls down the page.
    const float turn = (float)((270.0 - (double)roof->Params[0]) * kRadiansPerDegree);
    for (const PathPoint* p = roof->FirstPoint; p; p = p->Next) {
        TemplatePoint q = {p->X, p->Y};
        RotatePointAbout(&q.x, &q.y, centreX, centreZ, turn);
        flat.points.push_back(q);
    }
    // Runs twice: before the stretch to get the depth, and after it so that the extent returned
    // fits the stretched points.
    auto measure = [&flat] {
        float* e = flat.extent;
        e[kTemplateTop] = e[kTemplateLeft] = 1e30f;
        e[kTemplateBottom] = e[kTemplateRight] = -1e30f;
        for (const TemplatePoint& q : flat.points) {
            e[kTemplateLeft] = std::fmin(e[kTemplateLeft], q.x), e[kTemplateRight] = std::fmax(e[kTemplateRight], q.x);
            e[kTemplateTop] = std::fmin(e[kTemplateTop], q.y), e[kTemplateBottom] = std::fmax(e[kTemplateBottom], q.y);
        }
        if (flat.points.empty()) {
            EmptyExtent(e);
        }
    };
    measure();
    float depth = flat.extent[kTemplateBottom] - flat.extent[kTemplateTop];
    // This avoids dividing by zero; the ratio below does not depend on the depth.
    if (depth == 0.0f) {
        depth = 1.0f;
    }
    // Down the slope the roof is longer than its plan by the slope's length per unit of run.
    const float stretch = Distance2D(0.0f, 0.0f, depth, depth * roof->LineWidth / 12.0f) / depth;
    for (TemplatePoint& q : flat.points) {
        // Stretching about the centre keeps the middle in place: with centre 50 and stretch 1.25,
        // y = 90 becomes 100.
        q.y = centreZ + (q.y - centreZ) * stretch;
    }
    measure();
    return flat;
}
