// Wall tops in 3D: shaped side faces, their cuts at section boundaries, and the top faces.
#include "view3d/scene/wall_top_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "building/rooms/room_geometry.h"
#include "building/rooms/room_lookups.h"
#include "building/rooms/room_sets.h"
#include "building/walls/wall_point_fields.h"
#include "building/walls/wall_top_profile.h"
#include "content/textures/texture_sizes.h"
#include "core/base/memory.h"
#include "core/edits/object_transforms.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "view3d/scene/framing_appearance.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/scene/wall_geometry.h"

namespace {

// A piece this close to its segment's length is the whole segment.
constexpr float kWholeSegment = 0.005f;
// Inches a cut may miss a top edge by and still meet it.
constexpr float kCutSlack = 0.5f;
// A middle run exactly level with an end would make two corners coincide; it is lifted this much.
constexpr float kLevelLift = 0.01f;
constexpr int16_t kShapedPieceClass = 3;

float Display(float inches, const DesignSettings* settings) {
    return PlanUnitsToDisplay(inches, settings, false);
}

float PlanDistance(const SceneVertex& a, const SceneVertex& b) {
    return Distance2D(a.x, a.z, b.x, b.z);
}

SceneVertex Vertex(float x, float height, float z, float u, float v) {
    return SceneVertex{x, height, z, 0, u, v};
}

bool IsShapedStyle(int32_t style) {
    return style >= 1 && style < kWallTopStyleCount;
}

// A copy of the vertices in a block of the tagged allocator; null when memory runs out.
SceneVertex* CopyVertices(const std::vector<SceneVertex>& vertices) {
    SceneVertex* block =
        static_cast<SceneVertex*>(AllocRecord(sizeof(SceneVertex) * vertices.size(), "SceneVertices"));
    if (block) {
        memcpy(block, vertices.data(), sizeof(SceneVertex) * vertices.size());
    }
    return block;
}

void NegateU(SceneVertex* vertices, int32_t count) {
    for (int32_t i = 0; i < count; i++) {
        vertices[i].u = -vertices[i].u;
    }
}

// How a split piece is cut out of the shape of one style. Edges are counted from the start of the
// segment along its top: E1 from the top of the start to the first corner, E2 to the next, E3 to
// the next; edge e runs from V[n - 1 - e] to V[n - 2 - e]. The cuts of a style try only the edges
// its top line can reach between the segment's ends on that side; a style whose top reaches past
// an end gives the first piece (or the piece at the end) the corners that lie out there.
struct TopClipRule {
    uint8_t edgesA[3];
    uint8_t countA;
    uint8_t edgesB[3];
    uint8_t countB;
    uint8_t firstExtraSides;     // side bits whose first piece also takes V[n - 3]
    uint8_t endExtraSides;       // side bits whose piece at the segment end, cut on endEdge, ends at
    uint8_t endEdge;             //   V[n - endFrom] and V[n - endFrom - 1]
    uint8_t endFrom;
};

constexpr uint8_t kSideA = 1;
constexpr uint8_t kSideB = 2;

const TopClipRule kTopClipRules[kWallTopStyleCount] = {
    {{0, 0, 0}, 0, {0, 0, 0}, 0, 0, 0, 0, 0},                      // 0: flat, never cut
    {{1, 2, 0}, 2, {1, 2, 0}, 2, 0, 0, 0, 0},                      // 1: gable
    {{1, 0, 0}, 1, {1, 0, 0}, 1, 0, 0, 0, 0},                      // 2: single slope rising
    {{1, 0, 0}, 1, {1, 0, 0}, 1, 0, 0, 0, 0},                      // 3: single slope falling
    {{1, 2, 3}, 3, {1, 2, 3}, 3, 0, 0, 0, 0},                      // 4
    {{1, 2, 0}, 2, {2, 3, 0}, 2, kSideB, kSideA, 2, 4},            // 5
    {{2, 3, 0}, 2, {1, 2, 0}, 2, kSideA, kSideB, 2, 4},            // 6
    {{2, 0, 0}, 1, {2, 0, 0}, 1, kSideA | kSideB, kSideA | kSideB, 2, 4}, // 7
    {{1, 2, 0}, 2, {1, 2, 0}, 2, 0, 0, 0, 0},                      // 8
    {{1, 0, 0}, 1, {2, 0, 0}, 1, kSideB, kSideA, 1, 3},            // 9
    {{1, 2, 0}, 2, {1, 2, 0}, 2, 0, 0, 0, 0},                      // 10
    {{2, 0, 0}, 1, {1, 0, 0}, 1, kSideA, kSideB, 1, 3},            // 11
};

// The full outline of a shaped side face from corners[0] over the top to corners[3]; the shape
// height goes to *shapeHeight.
std::vector<SceneVertex> ShapeOutline(const PathPoint* wallPoint, const float (*corners)[3], bool sideB, float floorDepth,
                                      float angle, const DesignSettings* settings, float* shapeHeight) {
    const int32_t style = WallTopStyle(wallPoint);
    const float L = Distance2D(corners[0][0], corners[0][2], corners[3][0], corners[3][2]);
    const float base = corners[0][1];
    const float h1 = Display(WallHeightAt(wallPoint), settings) + floorDepth;
    const float h2 = Display(WallHeight2(wallPoint), settings) + floorDepth;
    float h3 = Display(WallHeight3(wallPoint), settings) + floorDepth;
    if (style >= 4 && style <= 7 && (h3 == h1 || h3 == h2)) {
        h3 += kLevelLift;
    }
    const WallTopLine line = ComputeWallTopLine(style, L, h1, h2, h3, WallPitch1(wallPoint), WallPitch2(wallPoint));
    const float hmax = line.peak;
    *shapeHeight = hmax;
    // On side A the outline runs from the segment's end back to its start, on side B from its
    // start to its end, so both faces show the shape the same way up.
    const float atFirst = sideB ? line.startHeight : line.endHeight;
    const float atLast = sideB ? line.endHeight : line.startHeight;
    std::vector<SceneVertex> outline;
    outline.reserve(6);
    outline.push_back(Vertex(corners[0][0], corners[0][1], corners[0][2], 0.0f, 1.0f));
    outline.push_back(Vertex(corners[1][0], base - atFirst, corners[1][2], 0.0f, 1.0f - atFirst / hmax));
    float d[2] = {0.0f, 0.0f};
    for (int32_t i = 0; i < line.breakCount; i++) {
        d[i] = sideB ? line.breakAt[i] : L - line.breakAt[i];
    }
    int32_t order[2] = {0, 1};
    if (line.breakCount == 2 && d[1] < d[0]) {
        std::swap(order[0], order[1]);
    }
    for (int32_t k = 0; k < line.breakCount; k++) {
        const int32_t i = order[k];
        float dx = 0.0f, dz = 0.0f;
        PolarOffset(angle, d[i], &dx, &dz);
        outline.push_back(Vertex(corners[0][0] + dx, base - line.breakHeight[i], corners[0][2] + dz,
                                 L != 0.0f ? d[i] / L : 0.0f, 0.0f));
    }
    outline.push_back(Vertex(corners[2][0], base - atLast, corners[2][2], 1.0f, 1.0f - atLast / hmax));
    outline.push_back(Vertex(corners[3][0], corners[3][1], corners[3][2], 1.0f, 1.0f));
    return outline;
}

} // namespace

void RotateVerticesInPlan(SceneVertex* vertices, int32_t count, float pivotX, float pivotZ, float angle) {
    if (!vertices || count < 3) {
        return;
    }
    for (int32_t i = 0; i < count; i++) {
        RotatePointAbout(&vertices[i].x, &vertices[i].z, pivotX, pivotZ, angle);
    }
}

SceneVertex* ClipTopShape(int32_t style, const SceneVertex* polygon, int32_t count, int32_t* outCount,
                          int32_t section, float shapeHeight, float angle, bool sideB, const PlanObject* outline,
                          const SceneFace* face) {
    if (outCount) {
        *outCount = 0;
    }
    if (!polygon || !outCount || !outline || !face || !face->vertices || face->vertexCount < 4 ||
        shapeHeight <= 0.0f || !IsShapedStyle(style)) {
        return nullptr;
    }
    const TopClipRule& rule = kTopClipRules[style];
    const uint8_t* edges = sideB ? rule.edgesB : rule.edgesA;
    const int32_t edgeCount = sideB ? rule.countB : rule.countA;
    const int32_t n = count;
    if (n < 4 || n < 2 + edges[edgeCount - 1] || (rule.endExtraSides && n < rule.endFrom + 1)) {
        return nullptr;
    }
    const SceneVertex& q0 = face->vertices[0];
    const SceneVertex& q3 = face->vertices[3];
    const float pieceLength = PlanDistance(q0, q3);
    if (pieceLength == 0.0f) {
        return nullptr;
    }
    const SceneVertex& start = polygon[n - 1];
    const float h0 = start.height;
    const float startOffset = PlanDistance(start, q3);
    const float segmentLength = PlanDistance(polygon[0], start);

    // The cuts are found with the segment turned to run along x; heights do not turn.
    std::vector<SceneVertex> turned(polygon, polygon + n);
    const float* e = outline->Extent3D;
    RotateVerticesInPlan(turned.data(), n, (e[1] + e[4]) / 2.0f, (e[2] + e[5]) / 2.0f, -angle);
    auto cutTop = [&](float t, float* height, int32_t* edgePosition) {
        const float x = turned[n - 1].x - t;
        for (int32_t pos = 0; pos < edgeCount; pos++) {
            const SceneVertex& a = turned[n - 1 - edges[pos]];
            const SceneVertex& b = turned[n - 2 - edges[pos]];
            float cx = 0.0f, cy = 0.0f;
            if (IntersectRoomLines(x, h0 - shapeHeight, x, h0 + shapeHeight, a.x, a.height, b.x, b.height, kCutSlack,
                                   &cx, &cy)) {
                *height = cy;
                *edgePosition = pos;
                return true;
            }
        }
        return false;
    };
    auto planPoint = [&](float t, float* x, float* z) {
        float dx = 0.0f, dz = 0.0f;
        PolarOffset(angle, t, &dx, &dz);
        *x = start.x - dx;
        *z = start.z - dz;
    };
    auto vOf = [&](float height) { return 1.0f - std::fabs(height - h0) / shapeHeight; };
    auto fromPoint = [](const SceneVertex& v, float x, float z) { return Distance2D(v.x, v.z, x, z); };

    const uint8_t side = sideB ? kSideB : kSideA;
    std::vector<SceneVertex> out;
    out.reserve(8);
    int32_t startPosition = 0;
    float sx = start.x, sz = start.z;
    if (section < 0) {
        const SceneVertex& top = polygon[n - 2];
        out.push_back(Vertex(start.x, start.height, start.z, 0.0f, 1.0f));
        out.push_back(Vertex(top.x, top.height, top.z, 0.0f, vOf(top.height)));
        if (rule.firstExtraSides & side) {
            const SceneVertex& corner = polygon[n - 3];
            out.push_back(Vertex(corner.x, corner.height, corner.z, -fromPoint(corner, sx, sz) / pieceLength,
                                 vOf(corner.height)));
        }
    } else {
        planPoint(startOffset, &sx, &sz);
        float height = 0.0f;
        if (cutTop(startOffset, &height, &startPosition)) {
            out.push_back(Vertex(sx, h0, sz, 0.0f, 1.0f));
            out.push_back(Vertex(sx, height, sz, 0.0f, vOf(height)));
        }
    }
    const float endOffset = startOffset + pieceLength;
    float ex = 0.0f, ez = 0.0f;
    planPoint(endOffset, &ex, &ez);
    float height = 0.0f;
    int32_t endPosition = 0;
    if (cutTop(endOffset, &height, &endPosition)) {
        // The corners the top passes between the two cuts.
        for (int32_t edge = edges[startPosition]; edge < edges[endPosition]; edge++) {
            const SceneVertex& corner = polygon[n - 2 - edge];
            out.push_back(Vertex(corner.x, corner.height, corner.z, fromPoint(corner, sx, sz) / pieceLength,
                                 vOf(corner.height)));
        }
        const bool reachesEnd = std::fabs(endOffset - segmentLength) < kWholeSegment;
        if ((rule.endExtraSides & side) && reachesEnd && edges[endPosition] == rule.endEdge) {
            const SceneVertex& first = polygon[n - rule.endFrom];
            const SceneVertex& second = polygon[n - rule.endFrom - 1];
            out.push_back(Vertex(first.x, first.height, first.z, 1.0f + fromPoint(first, ex, ez) / pieceLength,
                                 vOf(first.height)));
            out.push_back(Vertex(second.x, second.height, second.z, 1.0f, vOf(second.height)));
        } else {
            out.push_back(Vertex(ex, height, ez, 1.0f, vOf(height)));
        }
        out.push_back(Vertex(ex, h0, ez, 1.0f, 1.0f));
    }
    if (out.empty()) {
        return nullptr;
    }
    SceneVertex* result = CopyVertices(out);
    if (result) {
        *outCount = (int32_t)out.size();
    }
    return result;
}

void BuildWallTopShape(PlanObject* outline, PathPoint* wallPoint, const float (*corners)[3], bool sideB,
                       float floorDepth, int32_t section, SceneFace* face) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !outline || !wallPoint || !corners || !face || !face->vertices || face->vertexCount < 4) {
        return;
    }
    const SceneVertex* piece = face->vertices;
    float pieceLength = 0.0f;
    const float angle = VectorAngleAndLength(piece[0].x, piece[0].z, piece[3].x, piece[3].z, &pieceLength);
    const float segmentLength = Distance2D(corners[0][0], corners[0][2], corners[3][0], corners[3][2]);
    const int32_t style = WallTopStyle(wallPoint);
    const bool paperModel = settings->FoldariMode != 0;

    SceneVertex* result = nullptr;
    int32_t resultCount = 0;
    float shapeHeight = 1.0f;
    bool cut = false;
    if (!IsShapedStyle(style)) {
        // A flat top is the piece itself at the wall's height.
        const float cap = Display(WallHeightAt(wallPoint), settings) + floorDepth;
        shapeHeight = cap != 0.0f ? cap : 1.0f;
        const float top = piece[0].height - cap;
        const std::vector<SceneVertex> flat = {
            Vertex(piece[0].x, piece[0].height, piece[0].z, 0.0f, 1.0f), Vertex(piece[1].x, top, piece[1].z, 0.0f, 0.0f),
            Vertex(piece[2].x, top, piece[2].z, 1.0f, 0.0f), Vertex(piece[3].x, piece[3].height, piece[3].z, 1.0f, 1.0f)};
        result = CopyVertices(flat);
        resultCount = (int32_t)flat.size();
    } else {
        const std::vector<SceneVertex> full =
            ShapeOutline(wallPoint, corners, sideB, floorDepth, angle, settings, &shapeHeight);
        if (std::fabs(segmentLength - pieceLength) < kWholeSegment) {
            result = CopyVertices(full);
            resultCount = (int32_t)full.size();
        } else {
            cut = true;
            result = ClipTopShape(style, full.data(), (int32_t)full.size(), &resultCount, section, shapeHeight, angle,
                                  sideB, outline, face);
        }
    }
    if (!result && !cut) {
        return;  // out of memory: the face stays as it was
    }
    // Whole faces run their texture from the far end and cut pieces from their start, so the
    // whole ones are turned round to run the same way along the wall; the paper model's pieces
    // are printed face down, the other way round.
    if (result && resultCount > 2 && cut == paperModel) {
        NegateU(result, resultCount);
    }
    FreeRecord(face->vertices);
    if (resultCount < 3) {
        FreeRecord(result);
        face->vertices = nullptr;
        face->vertexCount = 0;
    } else {
        face->vertices = result;
        face->vertexCount = resultCount;
    }
    if (SceneRecord* record = g_Scene.recordInProgress) {
        if (record->textureA) {
            GetTextureScale(record->textureA, pieceLength, shapeHeight, &record->tileA[0], &record->tileA[1]);
        }
        if (record->textureB) {
            GetTextureScale(record->textureB, pieceLength, shapeHeight, &record->tileB[0], &record->tileB[1]);
        }
        record->recordClass = kShapedPieceClass;
        record->baseElevation = WallBaseElevation(wallPoint);
    }
}

namespace {

// The plan corners of one segment's top, on the left (L) and right (R) of its direction, at its
// start (0) and end (1), with the angle along it.
struct TopCorners {
    float l0[2], r0[2], l1[2], r1[2];
    float angle;
};

void Offset(const float* from, float angle, float distance, float* to) {
    float dx = 0.0f, dy = 0.0f;
    PolarOffset(angle, distance, &dx, &dy);
    to[0] = from[0] + dx;
    to[1] = from[1] + dy;
}

// Moves `corner` (on the line a1-a2) to where that line meets b1-b2, unless they are parallel.
void MitreCorner(float* corner, const float* a1, const float* a2, const float* b1, const float* b2) {
    float x = 0.0f, y = 0.0f;
    IntersectLines(a1[0], a1[1], a2[0], a2[1], b1[0], b1[1], b2[0], b2[1], &x, &y);
    if (x == kNoIntersection && y == kNoIntersection) {
        return;
    }
    corner[0] = x;
    corner[1] = y;
}

// The line a-b moved sideways by `offset` (to the left on the screen for a positive one).
void OffsetLine(const PathPoint* a, const PathPoint* b, float offset, float* movedA, float* movedB) {
    float length = 0.0f;
    const float angle = VectorAngleAndLength(a->X, a->Y, b->X, b->Y, &length) + kQuarterTurnF;
    const float pa[2] = {a->X, a->Y}, pb[2] = {b->X, b->Y};
    Offset(pa, angle, offset, movedA);
    Offset(pb, angle, offset, movedB);
}

TopCorners SegmentTopCorners(const PathPoint* prev, const PathPoint* p, const PathPoint* next, const PathPoint* next2,
                             float halfWidth) {
    TopCorners c = {};
    float length = 0.0f;
    c.angle = VectorAngleAndLength(p->X, p->Y, next->X, next->Y, &length);
    for (int sign : {1, -1}) {
        float* corner0 = sign > 0 ? c.l0 : c.r0;
        float* corner1 = sign > 0 ? c.l1 : c.r1;
        const float offset = sign * halfWidth;
        OffsetLine(p, next, offset, corner0, corner1);
        // The segment's own edge, fixed before either end moves.
        const float edge0[2] = {corner0[0], corner0[1]};
        const float edge1[2] = {corner1[0], corner1[1]};
        float b1[2], b2[2];
        if (prev) {
            OffsetLine(prev, p, offset, b1, b2);
            MitreCorner(corner0, b1, b2, edge0, edge1);
        }
        if (next2) {
            OffsetLine(next, next2, offset, b1, b2);
            MitreCorner(corner1, edge0, edge1, b1, b2);
        }
    }
    return c;
}

// One corner of a top face: a plan point moved `along` the segment, at height h above the bottom.
struct TopCorner {
    float xyz[3];
};

} // namespace

void BuildWallTopFaces(PlanObject* wall) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !wall || !wall->FirstPoint) {
        return;
    }
    RoomSet* rooms = wall->Layer ? wall->Layer->Rooms : nullptr;
    const float halfWidth = Display(wall->LineWidth / 2.0f, settings);
    PathPoint* last = LastPathPoint(wall);
    for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        PathPoint* prev = p->Prev ? p->Prev : (wall->Closed && last != p ? last : nullptr);
        PathPoint* next = NextWallPoint(p);
        if (!next) {
            break;
        }
        PathPoint* next2 = NextWallPoint(next);
        const float floor = rooms ? Display(WallFloorDepth(wall, WallSegmentKey(p)), settings) : 0.0f;
        const float base = Display(WallBaseElevation(p), settings);
        const TopCorners c = SegmentTopCorners(prev, p, next, next2, halfWidth);
        const float lengthL = Distance2D(c.l0[0], c.l0[1], c.l1[0], c.l1[1]);
        const float lengthR = Distance2D(c.r0[0], c.r0[1], c.r1[0], c.r1[1]);
        const float h1 = Display(WallHeightAt(p), settings);
        const float h2 = Display(WallHeight2(p), settings);
        const float h3 = Display(WallHeight3(p), settings);
        const int32_t style = WallTopStyle(p);
        const WallTopLine lineL = ComputeWallTopLine(style, lengthL, h1, h2, h3, WallPitch1(p), WallPitch2(p));
        const WallTopLine lineR = ComputeWallTopLine(style, lengthR, h1, h2, h3, WallPitch1(p), WallPitch2(p));
        // A corner `along` the segment from the start corner of a side, `height` above the bottom.
        auto at = [&](const float* from, float along, float height) {
            TopCorner corner;
            float moved[2];
            Offset(from, c.angle, along, moved);
            corner.xyz[0] = moved[0];
            corner.xyz[1] = -(height + base + floor);
            corner.xyz[2] = moved[1];
            return corner;
        };
        auto quad = [&](const TopCorner& a, const TopCorner& b, const TopCorner& d, const TopCorner& e) {
            AddWallTopQuad(wall, p, a.xyz, b.xyz, d.xyz, e.xyz);
        };
        switch (IsShapedStyle(style) ? style : 0) {
        case 0:
            quad(at(c.l0, 0, h1), at(c.l1, 0, h1), at(c.r1, 0, h1), at(c.r0, 0, h1));
            break;
        case 1: {
            const TopCorner peakL = at(c.l0, lineL.breakAt[0], lineL.breakHeight[0]);
            const TopCorner peakR = at(c.r0, lineR.breakAt[0], lineR.breakHeight[0]);
            quad(at(c.l0, 0, h1), peakL, peakR, at(c.r0, 0, h1));
            quad(at(c.l1, 0, h2), peakL, peakR, at(c.r1, 0, h2));
            break;
        }
        case 2: case 3:
            quad(at(c.l0, 0, lineL.startHeight), at(c.l1, 0, lineL.endHeight), at(c.r1, 0, lineR.endHeight),
                 at(c.r0, 0, lineR.startHeight));
            break;
        case 4: case 5: case 7: {
            const float sL1 = lineL.breakAt[0], sL2 = lineL.breakAt[1];
            const float sR1 = lineR.breakAt[0], sR2 = lineR.breakAt[1];
            quad(at(c.l0, 0, h1), at(c.l0, sL1, h3), at(c.r0, sR1, h3), at(c.r0, 0, h1));
            quad(at(c.l0, sL1, h3), at(c.l0, sL2, h3), at(c.r0, sR2, h3), at(c.r0, sR1, h3));
            quad(at(c.l0, sL2, h3), at(c.l1, 0, h2), at(c.r1, 0, h2), at(c.r0, sR2, h3));
            break;
        }
        case 6: {
            const float sL1 = lineL.breakAt[0], sL2 = lineL.breakAt[1];
            const float sR1 = lineR.breakAt[0], sR2 = lineR.breakAt[1];
            quad(at(c.l1, 0, h2), at(c.l0, sL2, h3), at(c.r0, sR2, h3), at(c.r1, 0, h2));
            quad(at(c.l0, sL2, h3), at(c.l0, sL1, h3), at(c.r0, sR1, h3), at(c.r0, sR2, h3));
            quad(at(c.l0, sL1, h3), at(c.l0, 0, h1), at(c.r0, 0, h1), at(c.r0, sR1, h3));
            break;
        }
        case 8: case 9: {
            const float bL = lineL.breakAt[0], bR = lineR.breakAt[0];
            quad(at(c.l0, 0, h2), at(c.l0, bL, h2), at(c.r0, bR, h2), at(c.r0, 0, h2));
            quad(at(c.l0, bL, h2), at(c.l1, 0, h1), at(c.r1, 0, h1), at(c.r0, bR, h2));
            break;
        }
        default: {
            const float bL = lineL.breakAt[0], bR = lineR.breakAt[0];
            quad(at(c.l1, 0, h2), at(c.l0, bL, h2), at(c.r0, bR, h2), at(c.r1, 0, h2));
            quad(at(c.l0, bL, h2), at(c.l0, 0, h1), at(c.r0, 0, h1), at(c.r0, bR, h2));
            break;
        }
        }
    }
}

void AddWallTopQuad(PlanObject* wall, PathPoint* wallPoint, const float* c1, const float* c2, const float* c3,
                    const float* c4) {
    const DesignSettings* settings = CurrentDesignSettings();
    RoomSet* rooms = wall && wall->Layer ? wall->Layer->Rooms : nullptr;
    PlanObject* outline = wall ? static_cast<PlanObject*>(wall->KindData) : nullptr;
    const PlanObject* root = g_Scene.buildRoot;
    if (!settings || !rooms || !wallPoint || !c1 || !c2 || !c3 || !c4 || !outline || !root ||
        root->Kind != ObjectKind::Wall || IsSegmentHiddenByFraming(wallPoint)) {
        return;
    }
    WallSide* side = FindSideOfWallByKey(wall, WallSegmentKey(wallPoint));
    if (!side) {
        return;
    }
    const SceneVertex corners[4] = {{c1[0], c1[1], c1[2], 1, 0.0f, 0.0f},
                                    {c2[0], c2[1], c2[2], 2, 0.0f, 1.0f},
                                    {c3[0], c3[1], c3[2], 3, 1.0f, 1.0f},
                                    {c4[0], c4[1], c4[2], 4, 1.0f, 0.0f}};
    SceneRecord* record = CreateFaceRecord(corners, 4, nullptr);
    if (!record) {
        return;
    }
    g_Scene.recordInProgress = record;
    record->objectKind = kSceneKindWallTopFace;
    // A click on the top face in 3D selects the wall segment that starts here.
    PathPoint* start = FindWallPointById(wall, side->startPointId);
    record->wallPoint = start;
    SetRecordFinish(record, &side->topFinish, &side->topMapping);
    if (settings->ShowFraming && start) {
        SetFramingAppearance(record, wall, start, false);
    }
    const SceneVertex* v = record->firstFace->vertices;
    const float w = Distance3D(v[0].x, v[0].height, v[0].z, v[3].x, v[3].height, v[3].z);
    const float h = Distance3D(v[0].x, v[0].height, v[0].z, v[1].x, v[1].height, v[1].z);
    if (record->textureA) {
        GetTextureScale(record->textureA, w, h, &record->tileA[0], &record->tileA[1]);
    }
    if (record->textureB) {
        GetTextureScale(record->textureB, w, h, &record->tileB[0], &record->tileB[1]);
    }
    AttachFaceToObject(record, outline);
    g_Scene.recordInProgress = nullptr;
}
