// Regeneration of drag roofs: their sloped planes, edge boards and undersides.
#include "building/roofs/roof_regeneration.h"

#include <cstring>

#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/point_rows.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_roofs.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/view/view_projection.h"

namespace {

// How one end of the roof is finished. A hip draws the ridge in and adds a sloped face, a gable
// leaves the ridge over the end and adds two edge strips, a connector pushes the ridge out past
// the corners and adds no parts, and an open end does neither.
enum class RoofEnd { kOpen, kHip, kGable, kConnector };

// `first` is the end between C0 and C3, `second` the end between C1 and C2.
struct RoofEnds {
    RoofEnd first, second;
};

// The shape number comes from the roof's Material field. An unknown shape gets open ends, so it
// still has its two slopes with their edges and undersides: 6 parts, against 12 with two hips and
// 10 with two gables.
RoofEnds EndsOfShape(int32_t shape) {
    switch (shape) {
    case kRoofShapeHip: return {RoofEnd::kHip, RoofEnd::kHip};
    case kRoofShapeGable: return {RoofEnd::kGable, RoofEnd::kGable};
    case kRoofShapeHipGable: return {RoofEnd::kHip, RoofEnd::kGable};
    case kRoofShapeGableConnector: return {RoofEnd::kConnector, RoofEnd::kGable};
    case kRoofShapeHipConnector: return {RoofEnd::kConnector, RoofEnd::kHip};
    case kRoofShapeCrossConnector: return {RoofEnd::kConnector, RoofEnd::kConnector};
    default: return {RoofEnd::kOpen, RoofEnd::kOpen};
    }
}

// The vertices a part is made of: the corners, the corners raised to the slab's top, the ridge
// ends (at the top) and the ridge ends lowered to the underside.
enum Vertex : uint8_t { C0, C1, C2, C3, C0u, C1u, C2u, C3u, R0, R1, R0d, R1d, kVertexCount };

// Height grows downward, so a raised vertex has the smaller value.
struct Position {
    float x, height, y;
};

enum class PartFace { kPlane, kEdge, kUnderside };

// One part: its kind of face, its side (0 for edges), and its vertices when the corner-order test
// holds and when it fails, so that every face turns the same way whichever way the roof was drawn.
struct PieceShape {
    PartFace face;
    int32_t side;
    // 3 for the hip triangles. Their fourth list entry is then zero-filled, which reads as C0, and
    // must not be used.
    uint8_t count;
    Vertex holds[4];
    Vertex fails[4];
};

// Planes use the raised corners and the upper ridge ends, so they form the top of the slab.
constexpr PieceShape kSecondEavePlane = {PartFace::kPlane, kRoofSideSecondEave, 4, {C3u, C2u, R1, R0},
                                         {C2u, R1, R0, C3u}};
// A fascia stands upright between the corners and the raised corners, closing the slab's thickness
// along the eave.
constexpr PieceShape kSecondEaveFascia = {PartFace::kEdge, 0, 4, {C3, C2, C2u, C3u}, {C3, C3u, C2u, C2}};
constexpr PieceShape kFirstEavePlane = {PartFace::kPlane, kRoofSideFirstEave, 4, {C1u, R1, R0, C0u},
                                        {C0u, C1u, R1, R0}};
constexpr PieceShape kFirstEaveFascia = {PartFace::kEdge, 0, 4, {C0, C0u, C1u, C1}, {C0, C1, C1u, C0u}};
// Undersides use the plain corners and the lowered ridge ends, one slab thickness below the
// planes.
constexpr PieceShape kSecondEaveUnderside = {PartFace::kUnderside, kRoofSideSecondEave, 4, {C3, C2, R1d, R0d},
                                             {C3, R0d, R1d, C2}};
constexpr PieceShape kFirstEaveUnderside = {PartFace::kUnderside, kRoofSideFirstEave, 4, {C0, R0d, R1d, C1},
                                            {C0, C1, R1d, R0d}};
constexpr PieceShape kFirstHipPlane = {PartFace::kPlane, kRoofSideFirstEnd, 3, {C0u, C3u, R0}, {C3u, R0, C0u}};
constexpr PieceShape kFirstHipFascia = {PartFace::kEdge, 0, 4, {C0, C3, C3u, C0u}, {C0, C0u, C3u, C3}};
constexpr PieceShape kFirstHipUnderside = {PartFace::kUnderside, kRoofSideFirstEnd, 3, {C0, C3, R0d}, {C0, R0d, C3}};
constexpr PieceShape kSecondHipPlane = {PartFace::kPlane, kRoofSideSecondEnd, 3, {C2u, R1, C1u}, {C1u, C2u, R1}};
constexpr PieceShape kSecondHipFascia = {PartFace::kEdge, 0, 4, {C1, C1u, C2u, C2}, {C1, C2, C2u, C1u}};
constexpr PieceShape kSecondHipUnderside = {PartFace::kUnderside, kRoofSideSecondEnd, 3, {C1, R1d, C2}, {C1, C2, R1d}};
// A gable end is closed by two such strips, one on either side of the ridge, as thick as the slab.
// They do not fill the triangle beneath it.
constexpr PieceShape kFirstRakeAtC0 = {PartFace::kEdge, 0, 4, {C0u, C0, R0d, R0}, {C0u, R0, R0d, C0}};
constexpr PieceShape kFirstRakeAtC3 = {PartFace::kEdge, 0, 4, {R0, R0d, C3, C3u}, {R0, C3u, C3, R0d}};
constexpr PieceShape kSecondRakeAtC1 = {PartFace::kEdge, 0, 4, {C1u, R1, R1d, C1}, {C1u, C1, R1d, R1}};
constexpr PieceShape kSecondRakeAtC2 = {PartFace::kEdge, 0, 4, {R1, C2u, C2, R1d}, {R1, R1d, C2, C2u}};

// Shared by the pieces of one roof. The vertices and cornerOrder must be final before the first
// BuildPiece, which reads both.
struct RoofBuild {
    PlanObject* roof;
    Layer* layer;
    Position at[kVertexCount];
    bool cornerOrder;
};

// Whether the corners run the way the vertex lists of the "holds" column assume.
bool CornerOrderHolds(const Position* c) {
    // Corners (0,0), (100,0), (100,50), (0,50) pass the first line. The same rectangle drawn as
    // (0,0), (0,50), (100,50), (100,0) fails all four, so the other vertex lists are used. Height
    // plays no part.
    return (c[2].x > c[0].x && c[2].y > c[0].y && c[3].y > c[0].y) ||
           (c[3].x > c[1].x && c[3].y > c[1].y && c[3].x > c[0].x) ||
           (c[2].x <= c[0].x && c[2].y <= c[0].y && c[3].y <= c[0].y) ||
           (c[3].x <= c[1].x && c[3].y <= c[1].y && c[3].x <= c[0].x);
}

void CopyPointSide(PathPoint* p, int32_t material, const RGB16& colour, const int16_t* scale, int side) {
    if (side == 0) {
        p->Material = material;
        p->Colour = colour;
        // A null scale leaves the point's scale as the builder set it.
        if (scale) {
            memcpy(p->TextureScales[0], scale, sizeof p->TextureScales[0]);
        }
    } else {
        p->Material2 = material;
        p->Colour2 = colour;
        if (scale) {
            memcpy(p->TextureScales[1], scale, sizeof p->TextureScales[1]);
        }
    }
}

// Planes carry the roofing on their first side and the trim colour on the second; edges the trim
// colour on both, without texture; undersides the roof's underside material on both.
void SetPartMaterials(PlanObject* part, PartFace face, const PlanObject* roof) {
    // Roofing and trim come from the first corner point, not from the roof object; the underside
    // material alone is read from the roof. Without a corner the part keeps what it was built
    // with.
    const PathPoint* c0 = roof->FirstPoint;
    if (!c0) {
        return;
    }
    for (PathPoint* p = part->FirstPoint; p; p = p->Next) {
        switch (face) {
        case PartFace::kPlane:
            CopyPointSide(p, c0->Material, c0->Colour, c0->TextureScales[0], 0);
            CopyPointSide(p, 0, c0->Colour2, c0->TextureScales[0], 1);
            break;
        case PartFace::kEdge:
            CopyPointSide(p, 0, c0->Colour2, nullptr, 0);
            CopyPointSide(p, 0, c0->Colour2, nullptr, 1);
            break;
        case PartFace::kUnderside:
            CopyPointSide(p, roof->Material4, roof->Colour4, roof->TextureScales[2], 0);
            CopyPointSide(p, roof->Material4, roof->Colour4, roof->TextureScales[2], 1);
            break;
        }
    }
}

// Closes the part, makes it the roof's, projects its texture and appends it to the part list.
void AttachRoofPart(PlanObject* part, PlanObject* roof) {
    part->Closed = 1;
    part->Parent = roof;
    // The projection comes after the points and materials are set, so SetPartMaterials has to run
    // before this method.
    UpdateTextureProjection(part);
    AppendObjectToList(&roof->GeneratedParts, part);
}

// Turns one table row into a single-faced part of the roof. If the part cannot be made it is
// skipped, and the remaining pieces are still built.
void BuildPiece(RoofBuild& build, const PieceShape& shape) {
    const Vertex* order = build.cornerOrder ? shape.holds : shape.fails;
    float positions[4 * 3];
    for (int i = 0; i < shape.count; i++) {
        const Position& v = build.at[order[i]];
        positions[i * 3] = v.x;
        positions[i * 3 + 1] = v.height;
        positions[i * 3 + 2] = v.y;
    }
    const float tangents[4 * 3] = {};
    PlanObject* part = BuildObjectFromPoints(positions, nullptr, tangents, tangents, nullptr, nullptr, shape.count,
                                             build.layer, 0, ObjectKind::Polygon, 1, 0);
    if (!part) {
        return;
    }
    // Built as a polygon, then given its real kind, by which the opening searches tell planes from
    // edges and undersides.
    part->Kind = shape.face == PartFace::kPlane  ? ObjectKind::RoofPlane
                 : shape.face == PartFace::kEdge ? ObjectKind::RoofEdge
                                                 : ObjectKind::RoofUnderside;
    // Openings name their plane by this number, so a side must keep its value from one rebuild to
    // the next. A plane and its underside share it.
    part->Subkind = shape.side;
    part->Layer = build.roof->Layer ? build.roof->Layer : build.layer;
    for (PathPoint* p = part->FirstPoint; p; p = p->Next) {
        p->Selected = 0;
    }
    if (shape.face == PartFace::kPlane) {
        // Positions are stored as x, height, y, while the plane takes x, y, height, hence the
        // swapped indices. The first three vertices are enough, for triangles as well.
        PlaneFromPoints(positions[0], positions[2], positions[1], positions[3], positions[5], positions[4],
                        positions[6], positions[8], positions[7], &part->Params[1], &part->Params[2],
                        &part->Params[3], &part->Params[4]);
        const float offset = kRoofPlaneOffset;
        // Copies the float's bits into an integer field, the same slot where FitRoofPlaneToSlope
        // keeps its reference height.
        memcpy(&part->IntParams[0], &offset, sizeof offset);
    }
    SetPartMaterials(part, shape.face, build.roof);
    AttachRoofPart(part, build.roof);
}

void BuildHipEnd(RoofBuild& build, bool first) {
    BuildPiece(build, first ? kFirstHipPlane : kSecondHipPlane);
    BuildPiece(build, first ? kFirstHipFascia : kSecondHipFascia);
    BuildPiece(build, first ? kFirstHipUnderside : kSecondHipUnderside);
}

void BuildGableEnd(RoofBuild& build, bool first) {
    BuildPiece(build, first ? kFirstRakeAtC0 : kSecondRakeAtC1);
    BuildPiece(build, first ? kFirstRakeAtC3 : kSecondRakeAtC2);
}

// Open and connector ends add no parts; a connector differs just in where BuildRoofFaces has moved
// the ridge end.
void BuildEnd(RoofBuild& build, RoofEnd end, bool first) {
    if (end == RoofEnd::kHip) {
        BuildHipEnd(build, first);
    } else if (end == RoofEnd::kGable) {
        BuildGableEnd(build, first);
    }
}

// Moves a ridge end by the half span in the plan direction `angle`.
void MoveRidgeEnd(Position& r, float angle, float halfSpan) {
    float dx = 0.0f, dy = 0.0f;
    PolarOffset(angle, halfSpan, &dx, &dy);
    // Height is left alone, so moving a ridge end does not tilt the ridge.
    r.x += dx;
    r.y += dy;
}

} // namespace

// Appends to the part list without emptying it, so RegenerateRoof frees the old parts first.
void BuildRoofFaces(PlanObject* roof) {
    Document* doc = g_App.currentDocument;
    if (!roof || !doc || !doc->settings || roof->PointCount < 4) {
        return;
    }
    RoofBuild build = {};
    build.roof = roof;
    build.layer = roof->Layer ? roof->Layer : doc->activeLayer;
    if (!build.layer) {
        return;
    }
    Position* at = build.at;
    const PathPoint* p = roof->FirstPoint;
    for (int i = 0; i < 4 && p; i++, p = p->Next) {
        at[C0 + i] = {p->X, p->Height, p->Y};
        at[C0u + i] = {p->X, p->Height - kRoofSlabThickness, p->Y};
    }
    const float slope = roof->LineWidth / 12.0f;
    float length = 0.0f;
    // The angle is kept and gives the ridge direction. The length is overwritten by the next call,
    // which measures the span from C0 to C3.
    const float ridgeAngle = VectorAngleAndLength(at[C0].x, at[C0].y, at[C1].x, at[C1].y, &length);
    VectorAngleAndLength(at[C0].x, at[C0].y, at[C3].x, at[C3].y, &length);
    const float halfSpan = length / 2.0f;
    // A span of 240 with a pitch of 6 gives a slope of 0.5, a half span of 120 and a rise of 60
    // plus the slab thickness, because R0 and R1 lie on the slab's top.
    const float rise = slope * halfSpan + kRoofSlabThickness;
    at[R0] = {(at[C0].x + at[C3].x) / 2.0f, at[C0].height - rise, (at[C0].y + at[C3].y) / 2.0f};
    at[R1] = {(at[C1].x + at[C2].x) / 2.0f, at[C1].height - rise, (at[C1].y + at[C2].y) / 2.0f};
    const RoofEnds ends = EndsOfShape(roof->Material);
    if (ends.first == RoofEnd::kHip) {
        // Moving in by the half span gives the hip the same run and rise as the eave slopes, hence
        // the same pitch. With a span of 240 and an eave of 400, two hips leave a ridge of 160.
        MoveRidgeEnd(at[R0], ridgeAngle, halfSpan);
    } else if (ends.first == RoofEnd::kConnector) {
        // Half a turn reverses the direction, so the ridge runs out past the C0-C3 edge by the
        // half span.
        MoveRidgeEnd(at[R0], ridgeAngle + kPiF, halfSpan);
    }
    if (ends.second == RoofEnd::kHip) {
        // At the second end the signs are swapped: inward is now against the C0 to C1 direction.
        MoveRidgeEnd(at[R1], ridgeAngle + kPiF, halfSpan);
    } else if (ends.second == RoofEnd::kConnector) {
        MoveRidgeEnd(at[R1], ridgeAngle, halfSpan);
    }
    // Taken after the ridge ends have moved, so top and underside stay directly above one another.
    // Adding the thickness goes down.
    at[R0d] = {at[R0].x, at[R0].height + kRoofSlabThickness, at[R0].y};
    at[R1d] = {at[R1].x, at[R1].height + kRoofSlabThickness, at[R1].y};
    build.cornerOrder = CornerOrderHolds(&at[C0]);

    BuildEnd(build, ends.first, true);
    BuildEnd(build, ends.second, false);
    BuildPiece(build, kSecondEavePlane);
    BuildPiece(build, kSecondEaveFascia);
    BuildPiece(build, kFirstEavePlane);
    BuildPiece(build, kFirstEaveFascia);
    BuildPiece(build, kSecondEaveUnderside);
    BuildPiece(build, kFirstEaveUnderside);
}

void RegenerateRoof(PlanObject* roof) {
    if (!roof || roof->Kind != ObjectKind::Roof) {
        return;
    }
    DropObjectSceneRecords(roof);
    // KindData points into the list freed on the next line, so it is cleared before that.
    roof->KindData = nullptr;
    FreePlanObjectList(&roof->GeneratedParts);
    BuildRoofFaces(roof);
    // The 3D scene and the kind records find a roof's planes through KindData, as they find a
    // freehand roof's: without it a drag roof showed nothing in 3D.
    roof->KindData = roof->GeneratedParts;
    // Follows the rebuild and the KindData link, since openings are fitted to the new planes.
    FitRoofAttachments(roof);
    // The parts share C0's framing attribute, read by the framing and the estimates.
    if (const PathPoint* c0 = roof->FirstPoint) {
        // Runs over the finished list, so edges and undersides receive the flags as well as the
        // planes.
        for (PlanObject* part = roof->GeneratedParts; part; part = part->Next) {
            for (PathPoint* q = part->FirstPoint; q; q = q->Next) {
                q->FramingFlags = c0->FramingFlags;
            }
        }
    }
}
