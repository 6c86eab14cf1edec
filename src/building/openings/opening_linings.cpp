// Cut-outs, reveals and casings of openings. For the casing the outline is laid down into the plan
// (its heights become plan y) so that the plan's outline offsetting makes the loops; the bands are
// stood up again as they are built.
#include "building/openings/opening_linings.h"

#include <cmath>
#include <utility>

#include "building/openings/opening_outline_shapes.h"
#include "building/walls/wall_attachment_parts.h"
#include "building/walls/wall_point_fields.h"
#include "core/app/app_state.h"
#include "core/edits/object_transforms.h"
#include "core/geometry/angles.h"
#include "core/geometry/curve_flattening.h"
#include "core/geometry/extents.h"
#include "core/geometry/outline_area.h"
#include "core/geometry/outline_offsets.h"
#include "core/geometry/plane_geometry.h"
#include "core/records/document.h"
#include "core/records/object_duplication.h"
#include "core/records/opening_part_lists.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

constexpr float kFullTurn = 6.28318530718f;
// The default casing stands this far proud of the wall face.
constexpr float kDefaultCasingHalfDepth = 1.25f;

struct ProfilePoint {
    float x;  // out from the wall face
    float z;  // across the casing
};

// Where the casing sits: the wall's segment, the opening's centre on its centre line and the
// height its outline heights are measured from.
struct CasingFrame {
    float angle;
    float centreX, centreZ;
    float halfThickness;
    float base;
    int side;
};

// Doors but the custom one stand on the floor: nothing of the reveal or casing crosses their
// threshold.
bool OpenAtThreshold(int16_t style) {
    return style >= kFirstDoorStyle && style <= kLastDoorStyle && style != kCustomDoorStyle;
}

// How a custom door's or window's file outline is scaled to the opening: its width and height
// over the outline list's, 1 on an axis where the list has no extent; 1 and 1 for the standard
// styles, whose outline is made to size.
void OutlineScale(const OpeningRecord* opening, float* sx, float* sh) {
    *sx = *sh = 1.0f;
    if (!IsCustomOpeningStyle(opening->style)) {
        return;
    }
    float width = 0.0f, height = 0.0f;
    GetAttachmentSize(opening, &width, &height);
    if (width != 0.0f) {
        *sx = opening->width / width;
    }
    if (height != 0.0f) {
        *sh = opening->height / height;
    }
}

// A custom opening's outlines stand on the wall's own base, which its records do not carry: the
// wall segment's base elevation in display units; 0 for the standard styles.
float CustomBaseRaise(const OpeningRecord* opening, const DesignSettings* settings) {
    if (!IsCustomOpeningStyle(opening->style) || !opening->segmentStart) {
        return 0.0f;
    }
    return PlanUnitsToDisplay(WallBaseElevation(opening->segmentStart), settings, false);
}

// A copy of the outline with its curves flattened, scaled about its origin along x and in height.
PlanObject* ScaledOutlineCopy(const PlanObject* outline, float sx, float sh) {
    PlanObject* copy = CopyOutlineWithoutMembers(const_cast<PlanObject*>(outline));
    if (!copy) {
        return nullptr;
    }
    FlattenObjectCurves(copy);
    for (PathPoint* p = copy->FirstPoint; p; p = p->Next) {
        p->X *= sx;
        p->Height *= sh;
    }
    return copy;
}

std::vector<ProfilePoint> DefaultProfile(float trimWidth) {
    const float h = trimWidth / 2.0f;
    return {{-kDefaultCasingHalfDepth, h}, {-kDefaultCasingHalfDepth, -h}, {kDefaultCasingHalfDepth, -h},
            {kDefaultCasingHalfDepth, h}};
}

// The side's own moulding flattened, its across values scaled so that its extent across is the
// trim width. A profile of no extent across keeps its values.
std::vector<ProfilePoint> CustomProfile(OpeningRecord* opening, PlanObject* moulding, int side, float trimWidth) {
    std::vector<ProfilePoint> points;
    const float depth = GetCasingProfileDepth(opening, side);
    const float scale = depth != 0.0f ? trimWidth / depth : 1.0f;
    PlanObject* copy = CopyOutlineWithoutMembers(moulding);
    if (!copy) {
        return points;
    }
    FlattenObjectCurves(copy);
    for (const PathPoint* p = copy->FirstPoint; p; p = p->Next) {
        points.push_back({p->X, scale * p->Y});
    }
    FreePlanObject(copy);
    return points;
}

// The outline scaled and put into the plan: its heights become plan y; doors lose their threshold
// span.
PlanObject* LayDownOutline(const PlanObject* outline, bool open, float sx, float sh) {
    PlanObject* laid = ScaledOutlineCopy(outline, sx, sh);
    if (!laid) {
        return nullptr;
    }
    laid->Closed = open ? 0 : 1;
    for (PathPoint* p = laid->FirstPoint; p; p = p->Next) {
        p->Y = p->Height;
        p->Height = 0.0f;
        for (float* handle : {p->ControlA, p->ControlB, p->ControlC}) {
            handle[kAxisY] = handle[kAxisHeight];
            handle[kAxisHeight] = 0.0f;
        }
    }
    return laid;
}

// The points of one loop standing `depth` out from the face, in the scene's coordinates.
void PlaceCasingLoop(const CasingFrame& f, const PlanObject* loop, float depth, std::vector<SceneVertex>* placed) {
    placed->clear();
    placed->reserve(static_cast<size_t>(loop->PointCount));
    float across = depth + f.halfThickness;
    if (f.side == 1) {
        across = -across;
    }
    for (const PathPoint* p = loop->FirstPoint; p; p = p->Next) {
        float x = p->X, z = across;
        RotatePointAbout(&x, &z, 0.0f, 0.0f, f.angle);
        placed->push_back(SceneVertex{f.centreX + x, p->Y - f.base, f.centreZ + z, 0, 0.0f, 0.0f});
    }
}

// One loop of a casing sweep: the outline offset by a profile point's distance across, standing
// out by its depth. `made` loops belong to the sweep; the others are the laid outline or a loop
// listed before at the same distance.
struct CasingLoop {
    PlanObject* outline;
    float offset;
    float depth;
    bool made;
};

// The bands between consecutive loops, each loop at its depth: a closed loop all around, an open
// one from its first point to its last. Each loop is placed once at its depth, as the bands on
// either side of it share its points.
void AppendCasingBands(const CasingFrame& f, const std::vector<CasingLoop>& loops, std::vector<SceneQuad>* quads) {
    std::vector<SceneVertex> A, B;
    for (size_t k = 0; k + 1 < loops.size(); k++) {
        if (loops[k].outline->PointCount < 2 || loops[k + 1].outline->PointCount < 2) {
            return;
        }
        if (k == 0) {
            PlaceCasingLoop(f, loops[k].outline, loops[k].depth, &A);
        } else {
            A.swap(B);
        }
        PlaceCasingLoop(f, loops[k + 1].outline, loops[k + 1].depth, &B);
        const bool closed = loops[k].outline->Closed != 0;
        const size_t count = A.size() < B.size() ? A.size() : B.size();
        if (count < 2) {
            return;
        }
        quads->reserve(quads->size() + count * (loops.size() - 1 - k));
        const size_t bands = closed ? count : count - 1;
        for (size_t i = 0; i < bands; i++) {
            const size_t i2 = i + 1 < A.size() ? i + 1 : 0;
            const size_t j2 = i + 1 < B.size() ? i + 1 : 0;
            quads->push_back(SceneQuad{A[i], A[i2], B[j2], B[i]});
        }
    }
}

// Sweeps the profile around one outline: one loop per profile point after the first, offset by
// the point's distance across from the first and standing out by its distance out from it, then
// the outline itself at the face.
void SweepCasingAroundOutline(const OpeningRecord* opening, const PlanObject* outline,
                              const std::vector<ProfilePoint>& profile, const CasingFrame& f,
                              std::vector<SceneQuad>* quads) {
    if (outline->PointCount < 2 || profile.size() < 3) {
        return;
    }
    float sx = 1.0f, sh = 1.0f;
    OutlineScale(opening, &sx, &sh);
    PlanObject* laid = LayDownOutline(outline, OpenAtThreshold(opening->style), sx, sh);
    if (!laid) {
        return;
    }
    // Away from the opening: the side the outline's region does not lie on.
    const int16_t side = IsOutlineClockwise(laid) ? kOffsetLeft : kOffsetRight;
    // Offsetting is most of the casing's cost: a profile's points share their distances across
    // (the default's two outer corners, its inner edge on the outline itself), so each distance is
    // offset once.
    std::vector<CasingLoop> loops;
    loops.reserve(profile.size());
    for (size_t i = 1; i < profile.size(); i++) {
        // Distances whatever the sign of the trim width, so no profile point falls inside.
        const float offset = std::fabs(profile[i].z - profile[0].z);
        PlanObject* loop = offset == 0.0f ? laid : nullptr;
        for (size_t j = 0; !loop && j < loops.size(); j++) {
            loop = loops[j].offset == offset ? loops[j].outline : nullptr;
        }
        bool made = false;
        if (!loop && (loop = OffsetOutline(laid, side, offset, 0)) != nullptr) {
            made = true;
        }
        if (!loop) {
            break;
        }
        loops.push_back(CasingLoop{loop, offset, std::fabs(profile[i].x - profile[0].x), made});
    }
    loops.push_back(CasingLoop{laid, 0.0f, 0.0f, false});
    AppendCasingBands(f, loops, quads);
    for (const CasingLoop& loop : loops) {
        if (loop.made) {
            FreePlanObject(loop.outline);
        }
    }
    FreePlanObject(laid);
}

} // namespace

bool IsWallOpeningStyle(int16_t style) {
    return (style >= kFirstDoorStyle && style <= kLastDoorStyle) ||
           (style >= kFirstWindowStyle && style <= kLastWindowStyle);
}

bool IsCustomOpeningStyle(int16_t style) {
    return style == kCustomDoorStyle || style == kCustomWindowStyle;
}

std::vector<SceneVertex> OpeningCutoutVertices(const OpeningRecord* opening, float angle, float position,
                                               const float* firstCorner, int sideFlag, float floorDepth) {
    std::vector<SceneVertex> vertices;
    if (!opening || !firstCorner) {
        return vertices;
    }
    // A custom door or window without file outlines is cut as its box.
    const int16_t style = IsCustomOpeningStyle(opening->style) ? kFirstDoorStyle : opening->style;
    const std::vector<OpeningShapePoint> shape = OpeningOutlineShape(
        style, opening->width, opening->height, sideFlag, opening->flip != 0, FlippedVertically(opening));
    vertices.reserve(shape.size());
    for (const OpeningShapePoint& p : shape) {
        float dx = 0.0f, dz = 0.0f;
        PolarOffset(angle, position + p.along, &dx, &dz);
        const float height = firstCorner[1] - (floorDepth + opening->elevation + p.up);
        vertices.push_back(SceneVertex{firstCorner[0] + dx, height, firstCorner[2] + dz, 0, 1.0f, 1.0f});
    }
    return vertices;
}

std::vector<std::vector<SceneVertex>> CustomOpeningCutouts(const OpeningRecord* opening, int sideFlag,
                                                          float floorDepth) {
    std::vector<std::vector<SceneVertex>> rings;
    const DesignSettings* settings = CurrentDesignSettings();
    const PathPoint* start = opening ? opening->segmentStart : nullptr;
    const PathPoint* end = opening ? opening->segmentEnd : nullptr;
    const PlanObject* wall = start ? start->Owner : nullptr;
    if (!settings || !wall || !end || !IsCustomOpeningStyle(opening->style)) {
        return rings;
    }
    float length = 0.0f;
    const float angle = VectorAngleAndLength(start->X, start->Y, end->X, end->Y, &length);
    float cx = 0.0f, cz = 0.0f;
    PolarOffset(angle, opening->offset, &cx, &cz);
    cx += start->X;
    cz += start->Y;
    const float halfThickness = PlanUnitsToDisplay(wall->LineWidth, settings, false) / 2.0f;
    float sx = 1.0f, sh = 1.0f;
    OutlineScale(opening, &sx, &sh);
    for (const PlanObject* o = opening->customParts[kOutlinePartList]; o; o = o->Next) {
        PlanObject* copy = ScaledOutlineCopy(o, sx, sh);
        if (!copy) {
            continue;
        }
        std::vector<SceneVertex> ring;
        for (const PathPoint* p = copy->FirstPoint; p; p = p->Next) {
            float x = p->X, z = p->Y + (sideFlag == 1 ? -halfThickness : halfThickness);
            RotatePointAbout(&x, &z, 0.0f, 0.0f, angle);
            ring.push_back(SceneVertex{cx + x, p->Height - (floorDepth + opening->elevation), cz + z, 0, 1.0f, 1.0f});
        }
        FreePlanObject(copy);
        if (ring.size() >= 3) {
            rings.push_back(std::move(ring));
        }
    }
    return rings;
}

PlanObject* CreateOpeningOutlineObject(const SceneVertex* vertices, int32_t count, float angle, float floorDepth,
                                       float elevation, float centreX, float centreZ, int sideFlag) {
    if (!vertices || count <= 0) {
        return nullptr;
    }
    const RGB16 unset = {0xFFFF, 0xFFFF, 0xFFFF};
    // On the current floor, though in none of its lists.
    Layer* floor = g_App.currentDocument ? g_App.currentDocument->activeLayer : nullptr;
    PlanObject* outline = CreatePlanObject(ObjectKind::DetailObject, 1, 0, &unset, &unset, 1.0f,
                                           kInsideFrameLineStyle, 2, nullptr, nullptr, nullptr, nullptr, floor,
                                           nullptr);
    if (!outline) {
        return nullptr;
    }
    for (int32_t i = 0; i < count; i++) {
        float x = vertices[i].x, z = vertices[i].z;
        if (sideFlag == 1) {
            RotatePointAbout(&x, &z, centreX, centreZ, kPiF);
        }
        RotatePointAbout(&x, &z, centreX, centreZ, kFullTurn - angle);
        PathPoint* point = CreatePathPoint(1, 0, 0, nullptr, x - centreX, vertices[i].height + elevation + floorDepth,
                                           z - centreZ, nullptr, nullptr, outline);
        if (!point) {
            FreePlanObject(outline);
            return nullptr;
        }
        AppendPathPoint(point, outline);
    }
    return outline;
}

std::vector<SceneQuad> OpeningRevealQuads(const OpeningRecord* opening, const PlanObject* outlines, float angle,
                                            float floorDepth) {
    std::vector<SceneQuad> quads;
    const DesignSettings* settings = CurrentDesignSettings();
    const PathPoint* start = opening ? opening->segmentStart : nullptr;
    const PlanObject* wall = start ? start->Owner : nullptr;
    if (!settings || !wall || !opening->segmentEnd) {
        return quads;
    }
    float cx = 0.0f, cz = 0.0f;
    PolarOffset(angle, opening->offset, &cx, &cz);
    cx += start->X;
    cz += start->Y;
    const float halfThickness = PlanUnitsToDisplay(wall->LineWidth, settings, false) / 2.0f;
    const float shift = opening->elevation + floorDepth + CustomBaseRaise(opening, settings);
    const bool closed = !OpenAtThreshold(opening->style);
    const bool custom = IsCustomOpeningStyle(opening->style);
    float sx = 1.0f, sh = 1.0f;
    OutlineScale(opening, &sx, &sh);
    std::vector<SceneVertex> front, back;
    for (const PlanObject* given = outlines; given; given = given->Next) {
        // A custom opening's file outline may have curves and is drawn at its own size.
        PlanObject* copy = custom ? ScaledOutlineCopy(given, sx, sh) : nullptr;
        const PlanObject* outline = custom ? copy : given;
        if (!outline || outline->PointCount < 2) {
            FreePlanObject(copy);
            continue;
        }
        // Each point placed once on either face, as the quads on either side of it share it.
        front.clear();
        back.clear();
        front.reserve(static_cast<size_t>(outline->PointCount));
        back.reserve(static_cast<size_t>(outline->PointCount));
        for (const PathPoint* p = outline->FirstPoint; p; p = p->Next) {
            for (std::vector<SceneVertex>* face : {&front, &back}) {
                float x = p->X, z = face == &front ? halfThickness : -halfThickness;
                RotatePointAbout(&x, &z, 0.0f, 0.0f, angle);
                face->push_back(SceneVertex{cx + x, p->Height - shift, cz + z, 0, 0.0f, 0.0f});
            }
        }
        const size_t count = front.size();
        const size_t edges = closed ? count : count - 1;
        quads.reserve(quads.size() + edges);
        for (size_t i = 0; i < edges; i++) {
            const size_t j = i + 1 < count ? i + 1 : 0;
            quads.push_back(SceneQuad{front[i], front[j], back[j], back[i]});
        }
        FreePlanObject(copy);
    }
    return quads;
}

float GetCasingProfileDepth(OpeningRecord* opening, int sideFlag) {
    PlanObject* profile = !opening ? nullptr : sideFlag == 1 ? opening->sideBMoulding : opening->sideAMoulding;
    if (!profile) {
        return 0.0f;
    }
    float box[6];
    SetEmptyExtentBox(box);
    ExtendExtentsByObject(profile, 0, box, 0);
    for (int i = 0; i < 6; i++) {
        profile->Extent3D[i] = box[i];
    }
    return IsEmptyExtentBox(box) ? 0.0f : box[2] - box[5];
}

std::vector<SceneQuad> OpeningCasingQuads(OpeningRecord* opening, const PlanObject* outlines, int sideFlag,
                                            float floorDepth) {
    std::vector<SceneQuad> quads;
    const DesignSettings* settings = CurrentDesignSettings();
    const PathPoint* start = opening ? opening->segmentStart : nullptr;
    const PathPoint* end = opening ? opening->segmentEnd : nullptr;
    const PlanObject* wall = start ? start->Owner : nullptr;
    if (!settings || !wall || !end || settings->ShowFraming || settings->FoldariMode) {
        return quads;
    }
    CasingFrame f = {};
    float length = 0.0f;
    f.angle = VectorAngleAndLength(start->X, start->Y, end->X, end->Y, &length);
    PolarOffset(f.angle, opening->offset, &f.centreX, &f.centreZ);
    f.centreX += start->X;
    f.centreZ += start->Y;
    f.halfThickness = PlanUnitsToDisplay(wall->LineWidth, settings, false) / 2.0f;
    f.base = opening->elevation + floorDepth + CustomBaseRaise(opening, settings);
    f.side = sideFlag;
    const float trimWidth = PlanUnitsToDisplay(opening->trimWidth, settings, false);
    PlanObject* moulding = sideFlag == 1 ? opening->sideBMoulding : opening->sideAMoulding;
    const bool own = (sideFlag == 1 ? opening->sideBOwnMoulding : opening->sideAOwnMoulding) && moulding;
    const std::vector<ProfilePoint> profile =
        own ? CustomProfile(opening, moulding, sideFlag, trimWidth) : DefaultProfile(trimWidth);
    for (const PlanObject* outline = outlines; outline; outline = outline->Next) {
        SweepCasingAroundOutline(opening, outline, profile, f, &quads);
    }
    return quads;
}
