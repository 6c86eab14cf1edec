// Freehand roof planes and their slope arrows.
#include "building/roofs/roof_plane_regeneration.h"

#include <cstring>
#include <vector>

#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/outline_area.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/point_rows.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_roofs.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/object_lookups.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/view_projection.h"

namespace {

constexpr float kArrowHalfLength = 40.0f;
// The plane is a slab this many inches thick.
constexpr float kPlaneThickness = 6.0f;
constexpr RGB16 kNoColour = {0xFFFF, 0xFFFF, 0xFFFF};
constexpr RGB16 kBlack = {0, 0, 0};

// The face takes the roof's materials: the roofing (Material2), the edges (Material3) and the
// underside (Material4). The 3D view draws the face's first row, the underside of the slab, with
// the face's own underside material, and its last row, the upper side (heights grow downward), and
// its sides with the materials of their points: so every point carries the roofing as its first
// material and the edges as its second.
void CopyRoofMaterials(const PlanObject* roof, PlanObject* face) {
    face->Material = roof->Material;
    face->Material2 = roof->Material2;
    face->Material3 = roof->Material3;
    face->Material4 = roof->Material4;
    face->Material5 = roof->Material5;
    face->Colour2 = roof->Colour2;
    face->Colour3 = roof->Colour3;
    face->Colour4 = roof->Colour4;
    face->Colour5 = roof->Colour5;
    memcpy(face->TextureScales, roof->TextureScales, sizeof face->TextureScales);
    for (PathPoint* p = face->FirstPoint; p; p = p->Next) {
        p->Material = roof->Material2;
        p->Colour = roof->Colour2;
        p->Material2 = roof->Material3;
        p->Colour2 = roof->Colour3;
        // The scale rows start at the second material: row 0 belongs to Material2 and row 1 to
        // Material3, matching the two materials given to the point above.
        memcpy(p->TextureScales[0], roof->TextureScales[0], sizeof p->TextureScales[0]);
        memcpy(p->TextureScales[1], roof->TextureScales[1], sizeof p->TextureScales[1]);
    }
}

// Frees the roof's plane faces; its other generated parts stay.
void FreeRoofPlanes(PlanObject* roof) {
    // KindData points at the face about to be freed, so it is cleared first.
    roof->KindData = nullptr;
    PlanObject* next = nullptr;
    for (PlanObject* part = roof->GeneratedParts; part; part = next) {
        // Read before the part may be freed, since its Next is gone afterwards.
        next = part->Next;
        if (part->Kind == ObjectKind::RoofPlane) {
            FreePlanObject(part);
        }
    }
}

// Makes a flat face over the roof's outline, with its heights at 0. It is not yet sloped or linked
// to the roof; RegenerateRoofAttachments does both.
PlanObject* MakeRoofPlane(const PlanObject* roof, Layer* layer) {
    std::vector<float> positions;
    for (const PathPoint* p = roof->FirstPoint; p; p = p->Next) {
        positions.insert(positions.end(), {p->X, 0.0f, p->Y});
    }
    const int32_t n = (int32_t)positions.size() / 3;
    if (n == 0) {
        return nullptr;
    }
    const std::vector<float> tangents(positions.size(), 0.0f);
    PlanObject* face = BuildObjectFromPoints(positions.data(), positions.data(), tangents.data(), tangents.data(),
                                             tangents.data(), tangents.data(), n, layer, 0, ObjectKind::Polygon, 1, 0);
    if (!face) {
        return nullptr;
    }
    // Built as a polygon and renamed here. FreeRoofPlanes recognises faces by this kind, so
    // without it the next rebuild would leave the old face in the list.
    face->Kind = ObjectKind::RoofPlane;
    face->Params[0] = roof->Params[0];
    UpdateObjectFacing(face);
    UpdateTextureProjection(face);
    AssignRowLengths(face);
    face->Needs3DRebuild = 1;
    CopyRoofMaterials(roof, face);
    return face;
}

// Makes the arrow without placing it; PlaceSlopeArrow gives it its points.
PlanObject* CreateSlopeArrow(PlanObject* roof) {
    PlanObject* arrow = CreatePlanObject(ObjectKind::Dormer, 0, 1, &kBlack, &kNoColour, roof->LineWidth,
                                         kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, roof, roof->Layer,
                                         nullptr);
    if (!arrow) {
        return nullptr;
    }
    arrow->PointRows = 1;
    // The arrow goes into the child list, not among the generated parts, so it survives
    // FreeRoofPlanes and is found again at the next rebuild.
    AppendObjectToList(&roof->FirstChild, arrow);
    return arrow;
}

// Two points 40 either side of the centre of the roof's extent along the slope direction.
void PlaceSlopeArrow(PlanObject* arrow, const PlanObject* roof) {
    // This is the middle of the extent, not of the area: on an L-shaped roof it can fall outside
    // the outline.
    const float cx = (roof->Extent3D[1] + roof->Extent3D[4]) / 2.0f;
    const float cy = (roof->Extent3D[2] + roof->Extent3D[5]) / 2.0f;
    float dx = 0.0f, dy = 0.0f;
    PolarOffset((float)(roof->Params[0] * kRadiansPerDegree), kArrowHalfLength, &dx, &dy);
    // Adds the points a new arrow lacks; an arrow that has two keeps them and is just moved. If a
    // point cannot be made, the return keeps the code below from following a missing one.
    while (arrow->PointCount < 2) {
        PathPoint* point = CreatePathPoint(1, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, nullptr, nullptr, arrow);
        if (!point) {
            return;
        }
        AppendPathPoint(point, arrow);
    }
    PathPoint* first = arrow->FirstPoint;
    PathPoint* second = first->Next;
    first->X = cx - dx;
    first->Y = cy - dy;
    // The second point lies in the slope direction, where the plane's Height values grow for a
    // positive pitch. Heights grow downward, so that is the downhill end.
    second->X = cx + dx;
    second->Y = cy + dy;
    first->Height = second->Height = 0.0f;
    arrow->LineWidth = roof->LineWidth;
    // Must follow the new coordinates, which the bounds are taken from.
    UpdateObjectBoundsAll(arrow);
}

} // namespace

void FitRoofPlaneToSlope(const PlanObject* roof, PlanObject* face) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!roof || !face || face->PointRows <= 0) {
        return;
    }
    // PointCount covers all rows: 8 points in 2 rows give 4 per row. The guard above also keeps
    // this from dividing by zero.
    const int32_t n = face->PointCount / face->PointRows;
    if (n < 3) {
        return;
    }
    std::vector<PathPoint*> points;
    for (PathPoint* p = face->FirstPoint; p && (int32_t)points.size() < 2 * n; p = p->Next) {
        points.push_back(p);
    }
    const float angle = (float)(roof->Params[0] * kRadiansPerDegree);
    float ux = 0.0f, uy = 0.0f, vx = 0.0f, vy = 0.0f;
    // Three points fix the plane: the origin, one 100 along the slope direction at the full rise,
    // and one 100 square to it at height 0, which keeps the plane level across the slope.
    PolarOffset(angle, 100.0f, &ux, &uy);
    PolarOffset(angle + kQuarterTurnF, 100.0f, &vx, &vy);
    // LineWidth holds the pitch per 12 of run: a pitch of 6 gives 50 over the 100 used here.
    const float rise = roof->LineWidth / 12.0f * 100.0f;
    // The plane in (plan x, plan y, height): through the origin, rising along the direction.
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    PlaneFromPoints(0.0f, 0.0f, 0.0f, ux, uy, rise, vx, vy, 0.0f, &a, &b, &c, &d);
    float reference = 0.0f;
    for (int32_t i = 0; i < n; i++) {
        PathPoint* p = points[i];
        p->Height = PlaneSolveZ(p->X, p->Y, a, b, c, d);
        // The first point seeds the reference. For heights 0, 50, 50, 0 the set flag picks 0 and
        // leaves them alone; the clear flag picks 50 and turns them into -50, 0, 0, -50.
        if (i == 0 || (roof->SubOption ? p->Height < reference : p->Height > reference)) {
            reference = p->Height;
        }
    }
    // These describe the plane before the shift. A point's final height is the plane's height
    // there less the reference stored below, so the two must be kept together.
    face->Params[1] = a;
    face->Params[2] = b;
    face->Params[3] = c;
    face->Params[4] = d;
    // The height taken off, bit for bit, where the face keeps its sixth value.
    memcpy(&face->IntParams[0], &reference, sizeof reference);
    const float thickness = PlanUnitsToDisplay(kPlaneThickness, settings, false);
    // Needs a second pass, because the reference is known only after the whole row has been seen.
    for (int32_t i = 0; i < n; i++) {
        points[i]->Height -= reference;
        // A face with a single row has no partner point to set.
        if (n + i < (int32_t)points.size()) {
            points[n + i]->Height = points[i]->Height - thickness;
        }
    }
}

void RegenerateRoofAttachments(PlanObject* roof) {
    Document* doc = g_App.currentDocument;
    if (!roof || roof->Kind != ObjectKind::FreehandRoof || !doc || !doc->settings) {
        return;
    }
    Layer* layer = roof->Layer ? roof->Layer : doc->activeLayer;
    if (!layer) {
        return;
    }
    // Scene records are dropped while the old face still exists, and the face is then freed;
    // RegenerateRoof keeps the same order.
    DropObjectSceneRecords(roof);
    FreeRoofPlanes(roof);
    PlanObject* face = MakeRoofPlane(roof, layer);
    // On failure the roof is left without a face and with a null KindData, and an existing arrow
    // stays where it was.
    if (!face) {
        return;
    }
    FitRoofPlaneToSlope(roof, face);
    face->Parent = roof;
    AppendObjectToList(&roof->GeneratedParts, face);
    // A second reference to the face that sits in the generated parts; FreeRoofPlanes has to clear
    // it whenever it frees that face.
    roof->KindData = face;
    // Runs once the new face is linked and sloped, so the attachments are fitted to the current
    // plane.
    FitRoofAttachments(roof);
    // The existing arrow is reused, so repeated rebuilds do not pile up arrows.
    PlanObject* arrow = FindSlopeArrowChild(roof);
    if (!arrow) {
        arrow = CreateSlopeArrow(roof);
    }
    if (arrow) {
        PlaceSlopeArrow(arrow, roof);
    }
}

void SetSlopeToEdge(PlanObject* roof, const PathPoint* a, const PathPoint* b) {
    if (!roof || !a || !b) {
        return;
    }
    float length = 0.0f;
    double direction = VectorAngleAndLength(a->X, a->Y, b->X, b->Y, &length) * kDegreesPerRadian;
    // The side depends on which way the outline runs, so the direction follows the edge and not
    // the drawing order. An edge at 30 degrees gives 120 when clockwise and -60 otherwise; the sum
    // is stored without being brought into one turn.
    direction += IsOutlineClockwise(roof) ? 90.0 : -90.0;
    roof->Params[0] = (float)direction;
    // The face must be rebuilt before the 3D refresh and the redraw, which would otherwise show
    // the old slope.
    RegenerateRoofAttachments(roof);
    RefreshObject3D(roof);
    RedrawDesignViews();
}
