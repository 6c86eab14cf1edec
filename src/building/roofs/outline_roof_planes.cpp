// From a roof outline to roof planes: the skeleton's face on each eave edge becomes a plane, and the
// planes are cut where the floor above stands over them.
#include "building/roofs/outline_roof_planes.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "building/roofs/roof_skeleton.h"
#include "core/base/memory.h"

namespace {

struct RoofObstacle {
    OutlineVertex* outline;  // owned by the list
    int32_t count;
};

struct RoofObstacleList {
    int32_t count;
    int32_t capacity;
    RoofObstacle* entries;
};

// The outlines of the floor above that cut the roofs of the floor below: list 0 for roofs on the
// first floor, list 1 for roofs on the second.
RoofObstacleList obstacleLists[2];

// A plane with an obstacle inside is cut in two through each hole; a hole-free piece comes after
// at most one cut per hole, this is only a guard against rounding that keeps a hole alive.
constexpr int kMaxHoleCuts = 64;

// Appends a zeroed plane to the set's planes or pieces. Null when the array cannot grow: the plane
// is then dropped.
RoofPlane* AppendPlane(RoofPlane** planes, int32_t* count, const char* tag) {
    RoofPlane* grown = *planes ? static_cast<RoofPlane*>(ResizeRecord(*planes, sizeof(RoofPlane) * (*count + 1)))
                               : static_cast<RoofPlane*>(AllocRecord(sizeof(RoofPlane), tag));
    if (!grown) {
        return nullptr;
    }
    *planes = grown;
    RoofPlane* added = &grown[(*count)++];
    memset(added, 0, sizeof *added);
    return added;
}

// A piece of plane `source` with the contour's points (y as z, height 0, no flag).
void AppendPiece(RoofPlaneSet* result, const RoofPlane& plane, int32_t source, const ClipContour& contour) {
    RoofPlane* piece = AppendPlane(&result->pieces, &result->pieceCount, "RoofPieces");
    if (!piece) {
        return;
    }
    piece->eaveStartX = plane.eaveStartX;
    piece->eaveStartZ = plane.eaveStartZ;
    piece->eaveEndX = plane.eaveEndX;
    piece->eaveEndZ = plane.eaveEndZ;
    piece->source = source;
    piece->points =
        static_cast<OutlineVertex*>(AllocRecord(sizeof(OutlineVertex) * contour.vertexCount, "RoofPlanePoints"));
    if (!piece->points) {
        return;
    }
    piece->pointCount = contour.vertexCount;
    for (int32_t i = 0; i < contour.vertexCount; i++) {
        piece->points[i].x = (float)contour.vertices[i].x;
        piece->points[i].z = (float)contour.vertices[i].y;
    }
}

// The half of the plane on one side (`side` -1 or 1 along the eave direction u) of the line through
// (cx, cy) square to the eave: a quad reaching far beyond the region.
bool AddHalfPlane(ClipPolygon* polygon, double cx, double cy, double ux, double uy, double side, double reach) {
    ClipVertex corners[4] = {
        {cx - uy * reach, cy + ux * reach},
        {cx - uy * reach + side * ux * reach, cy + ux * reach + side * uy * reach},
        {cx + uy * reach + side * ux * reach, cy - ux * reach + side * uy * reach},
        {cx + uy * reach, cy - ux * reach},
    };
    ClipContour contour = {4, corners};
    return AddClipContour(polygon, &contour, 0);
}

// Appends the outer contours of the region as pieces, first cutting it through every hole along a
// line square to the plane's eave (the way a rafter runs), so that no piece has a hole and no
// piece lies over an obstacle.
void AppendHoleFreePieces(RoofPlaneSet* result, const RoofPlane& plane, int32_t source, ClipPolygon* region,
                          int cuts) {
    int32_t hole = -1;
    for (int32_t c = 0; c < region->contourCount && hole < 0; c++) {
        if (region->holeFlags[c]) {
            hole = c;
        }
    }
    if (hole < 0 || cuts >= kMaxHoleCuts) {
        for (int32_t c = 0; c < region->contourCount; c++) {
            if (!region->holeFlags[c]) {
                AppendPiece(result, plane, source, region->contours[c]);
            }
        }
        return;
    }
    double minX = DBL_MAX, maxX = -DBL_MAX, minY = DBL_MAX, maxY = -DBL_MAX;
    double holeMin = DBL_MAX, holeMax = -DBL_MAX;
    double ux = plane.eaveEndX - plane.eaveStartX;
    double uy = plane.eaveEndZ - plane.eaveStartZ;
    double length = std::sqrt(ux * ux + uy * uy);
    ux = length > 0 ? ux / length : 1.0;
    uy = length > 0 ? uy / length : 0.0;
    for (int32_t c = 0; c < region->contourCount; c++) {
        for (int32_t i = 0; i < region->contours[c].vertexCount; i++) {
            const ClipVertex& v = region->contours[c].vertices[i];
            minX = v.x < minX ? v.x : minX;
            maxX = v.x > maxX ? v.x : maxX;
            minY = v.y < minY ? v.y : minY;
            maxY = v.y > maxY ? v.y : maxY;
            if (c == hole) {
                double along = v.x * ux + v.y * uy;
                holeMin = along < holeMin ? along : holeMin;
                holeMax = along > holeMax ? along : holeMax;
            }
        }
    }
    double middle = (holeMin + holeMax) / 2;
    double cx = ux * middle;
    double cy = uy * middle;
    // Bring the cut's centre near the region so that the quads stay well conditioned.
    double across = ((minX + maxX) / 2) * -uy + ((minY + maxY) / 2) * ux;
    cx += -uy * across;
    cy += ux * across;
    double reach = 2 * ((maxX - minX) + (maxY - minY)) + 1;
    for (double side : {-1.0, 1.0}) {
        ClipPolygon half = {};
        ClipPolygon part = {};
        if (AddHalfPlane(&half, cx, cy, ux, uy, side, reach)) {
            ClipPolygons(ClipIntersection, region, &half, &part);
            AppendHoleFreePieces(result, plane, source, &part, cuts + 1);
        }
        FreeClipPolygon(&part);
        FreeClipPolygon(&half);
    }
}

bool IsPlaneCovered(const RoofPlane& plane, const RoofObstacleList& list) {
    if (!plane.points || plane.pointCount <= 0 || list.count == 0) {
        return false;
    }
    for (int32_t p = 0; p < plane.pointCount; p++) {
        for (int32_t e = 0; e < list.count; e++) {
            if (list.entries[e].outline &&
                !PointInOutline(&plane.points[p], list.entries[e].outline, list.entries[e].count)) {
                return false;
            }
        }
    }
    return true;
}

void CutPlaneByObstacles(RoofPlaneSet* result, int32_t index, const RoofObstacleList& list) {
    const RoofPlane& plane = result->planes[index];
    ClipPolygon subject = {};
    ClipPolygon clip = {};
    ClipPolygon outcome = {};
    bool built = plane.points && plane.pointCount > 0 && AddOutlineContour(&subject, plane.points, plane.pointCount);
    for (int32_t e = 0; e < list.count && built; e++) {
        // Overlapping obstacles cancel where they overlap, by the clipper's parity.
        built = AddOutlineContour(&clip, list.entries[e].outline, list.entries[e].count);
    }
    if (built && clip.contourCount > 0) {
        ClipPolygons(ClipDifference, &subject, &clip, &outcome);
        AppendHoleFreePieces(result, plane, index, &outcome, 0);
    }
    FreeClipPolygon(&subject);
    FreeClipPolygon(&clip);
    FreeClipPolygon(&outcome);
}

void CutPlanesByObstacles(RoofPlaneSet* result, const RoofObstacleList& list) {
    if (result->planeCount == 0 || list.count == 0) {
        return;
    }
    result->clipped = 1;
    for (int32_t i = 0; i < result->planeCount; i++) {
        if (!IsPlaneCovered(result->planes[i], list)) {
            CutPlaneByObstacles(result, i, list);
        }
    }
}

// The plane on a face that runs from its eave edge's start through the skeleton to the edge's end.
// Its eave runs from the first point to the last one that lies apart from it.
void AppendFacePlane(RoofPlaneSet* result, const SkeletonPoint* face, int32_t count) {
    RoofPlane* plane = AppendPlane(&result->planes, &result->planeCount, "RoofPlanes");
    if (!plane) {
        return;
    }
    plane->pointCount = count;
    plane->eaveStartX = (float)face[0].x;
    plane->eaveStartZ = (float)face[0].z;
    for (int32_t i = count - 1; i >= 1; i--) {
        if (std::fabs(face[i].x - face[0].x) > 0.001 || std::fabs(face[i].z - face[0].z) > 0.001) {
            plane->eaveEndX = (float)face[i].x;
            plane->eaveEndZ = (float)face[i].z;
            break;
        }
    }
    plane->points = static_cast<OutlineVertex*>(AllocRecord(sizeof(OutlineVertex) * count, "RoofPlanePoints"));
    if (!plane->points) {
        return;
    }
    for (int32_t i = 0; i < count; i++) {
        plane->points[i].x = (float)face[i].x;
        plane->points[i].z = (float)face[i].z;
    }
}

} // namespace

void ComputeRoofSkeleton(const OutlineVertex* outline, int32_t count, uint8_t reverse, RoofPlaneSet* result) {
    if (!outline || count <= 2 || !result) {
        return;
    }
    result->planeCount = 0;
    EaveVertex* corners = static_cast<EaveVertex*>(AllocRecord(sizeof(EaveVertex) * count, "EaveVertices"));
    if (!corners) {
        return;
    }
    // The pitch is a rise per 12; the skeleton wants the angle of rise.
    double slope = std::atan(result->slope / 12.0);
    int32_t n = 0;
    for (int32_t k = 0; k < count; k++) {
        const OutlineVertex& p = outline[reverse ? count - 1 - k : k];
        if (p.flag) {
            corners[n].slope = slope;
            corners[n].position = {p.x, 0.0, p.z};
            n++;
        }
    }
    EaveContour contour = {n, corners};
    {
        RoofSkeleton skeleton;
        RunSkeleton(&skeleton, &contour, 1);
        if (FinishSkeleton(&skeleton, &contour, 1) > 0) {
            for (int32_t a = 0; a < contour.count; a++) {
                int32_t faceCount = 0;
                SkeletonPoint* face = CollectEdgeFace(&skeleton, contour.vertices[a].position,
                                                      contour.vertices[(a + 1) % contour.count].position, &faceCount);
                if (face && faceCount > 0) {
                    AppendFacePlane(result, face, faceCount);
                }
                FreeRecord(face);
            }
            if (result->obstacleList == 0 || result->obstacleList == 1) {
                CutPlanesByObstacles(result, obstacleLists[result->obstacleList]);
            }
        }
    }
    FreeRecord(corners);
}

void FreeRoofPlaneSet(RoofPlaneSet* set) {
    if (!set) {
        return;
    }
    for (int32_t i = 0; i < set->planeCount; i++) {
        FreeRecord(set->planes[i].points);
    }
    for (int32_t i = 0; i < set->pieceCount; i++) {
        FreeRecord(set->pieces[i].points);
    }
    FreeRecord(set->planes);
    FreeRecord(set->pieces);
    set->planes = nullptr;
    set->pieces = nullptr;
    set->planeCount = 0;
    set->pieceCount = 0;
}

bool AddRoofObstacle(OutlineVertex* outline, int32_t count, uint16_t list) {
    if (!outline || count <= 2 || list > 1) {
        return false;
    }
    RoofObstacleList& l = obstacleLists[list];
    if (l.count == l.capacity) {
        int32_t grown = l.capacity < 4 ? 4 : l.capacity * 2;
        RoofObstacle* entries =
            l.entries ? static_cast<RoofObstacle*>(ResizeRecord(l.entries, sizeof(RoofObstacle) * grown))
                      : static_cast<RoofObstacle*>(AllocRecord(sizeof(RoofObstacle) * grown, "RoofObstacles"));
        if (!entries) {
            return false;
        }
        l.entries = entries;
        l.capacity = grown;
    }
    l.entries[l.count++] = {outline, count};
    return true;
}

void ClearRoofPolygons(uint8_t freeOutlines) {
    for (RoofObstacleList& l : obstacleLists) {
        if (freeOutlines) {
            for (int32_t e = 0; e < l.count; e++) {
                FreeRecord(l.entries[e].outline);
            }
        }
        FreeRecord(l.entries);
        l = {};
    }
}

int32_t RoofObstacleCount(int list) {
    return list == 0 || list == 1 ? obstacleLists[list].count : 0;
}

bool PointInOutline(const OutlineVertex* point, const OutlineVertex* outline, int32_t count) {
    if (!point || !outline || count < 3) {
        return false;
    }
    double x = point->x;
    double z = point->z;
    bool inside = false;
    for (int32_t i = 0; i < count; i++) {
        const OutlineVertex& a = outline[i];
        const OutlineVertex& b = outline[(i + 1) % count];
        double x1 = a.x, z1 = a.z, x2 = b.x, z2 = b.z;
        if (z > (z1 < z2 ? z1 : z2) && z <= (z1 > z2 ? z1 : z2) && x <= (x1 > x2 ? x1 : x2) && z1 != z2 &&
            (x1 == x2 || x <= x1 + (z - z1) * (x2 - x1) / (z2 - z1))) {
            inside = !inside;
        }
    }
    return inside;
}
