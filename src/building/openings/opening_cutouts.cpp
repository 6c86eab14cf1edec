// Rectangular and shaped cut-outs of doors and windows.
#include "building/openings/opening_cutouts.h"

#include <cmath>
#include <utility>
#include <vector>

#include "building/openings/door_leaves.h"
#include "building/openings/grill_bars.h"
#include "building/openings/opening_parts.h"
#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/point_rows.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

namespace {

// How far a cut-out reaches beyond each face of the wall: rectangles and arched doors, and the
// shaped windows.
constexpr float kDoorCutoutReach = 2.1f;
constexpr float kWindowCutoutReach = 2.0f;
// Arcs are drawn in steps of this many degrees.
constexpr int kArcStep = 10;

// ---- Rectangular cut-outs ----

void BuildStyleBody(const OpeningBuild& b, const float corners[4][3]) {
    // The leaf builders get the item and record and lay out their own parts; the grill bars alone
    // use the corners. A style without a case, such as 500, keeps the bare cut-out.
    OpeningRecord* record = b.record;
    switch (record->style) {
    case 501:
    case 510:
        BuildPanelledDoorLeaf(b.item, record);
        break;
    case 502:
    case 600:
        BuildGrillBars(b.item, record, corners[0], corners[1], corners[2], corners[3]);
        break;
    case 503:
        BuildGarageDoorLeaf(b.item, record);
        break;
    case 508:
        BuildFrenchDoorLeaf(b.item, record);
        break;
    case 509:
        BuildNineLightDoorLeaf(b.item, record);
        break;
    case 511:
        BuildBiFoldDoorLeaves(b.item, record);
        break;
    case 513:
        BuildStyleDoorLeaf(b.item, record);
        break;
    default:
        break;
    }
}

// ---- Shaped cut-outs ----

// A point of a shape: `along` from P toward Q and `up` above the sill, or Q itself on the sill.
struct ShapePoint {
    float along;
    float up;
    // When set, `along` and `up` are ignored and the point takes Q's own position and height, so
    // the sill ends at Q even where the two ends differ in height.
    bool atQ;
};

// The outline of a style, its reach beyond the face and whether the item's flip lays it out from Q.
struct Shape {
    std::vector<ShapePoint> points;
    // With this and the record's flip both set, P and Q trade places, so `along` runs from the
    // other end and the shape is mirrored along the wall.
    bool swaps = false;
    // Chooses the door reach and the grey cut-out surface instead of the window reach and the
    // item's own surface.
    bool door = false;
};

// Keeps a zero width from shrinking an arc to a single point; values other than exact zero pass
// unchanged.
float OneWhenZero(float value) {
    return value == 0.0f ? 1.0f : value;
}

// The arc point at `degrees` of radius R: its reach along the wall and its rise.
void ArcParts(int degrees, float radius, float* along, float* up) {
    // The signs are dropped, so the caller picks the quadrant by adding or subtracting. For radius
    // 18, 180 degrees gives along 18 and up about 0, while 100 degrees gives about 3.1 and 17.7.
    float dx = 0.0f, dy = 0.0f;
    PolarOffset((float)degrees * kRadiansPerDegreeF, radius, &dx, &dy);
    *along = std::fabs(dx);
    *up = std::fabs(dy);
}

// The arch of the arched doors and windows: the left arc from 180 down to 100 degrees, the crown,
// the right arc from 80 down to 0, all standing on `rise`; centred `centre` along the span.
void AddArch(std::vector<ShapePoint>& out, float centre, float radius, float k, float rise) {
    // k squashes the height alone: 1 gives a half circle, 0.5 a half ellipse half as tall. Nine
    // points on either side and the crown make 19. With centre 18, radius 18, k 1 and rise 62 the
    // arch runs from (0, 62) over (18, 80) to (36, 62).
    float along = 0.0f, up = 0.0f;
    for (int t = 180; t >= 100; t -= kArcStep) {
        ArcParts(t, radius, &along, &up);
        out.push_back({centre - along, k * up + rise, false});
    }
    out.push_back({centre, k * radius + rise, false});
    for (int t = 80; t >= 0; t -= kArcStep) {
        ArcParts(t, radius, &along, &up);
        out.push_back({centre + along, k * up + rise, false});
    }
}

// The rise of a closed arch: the height left under the crown, at least 1.
float ArchRise(float height, float crown) {
    // An arch too tall for its opening is not squeezed: it stands on a rise of 1 and passes the
    // given height. Height 15 with a crown of 18 gives a top of 19.
    return crown <= height ? height - crown : 1.0f;
}

// The quarter arch: the arc from 180 down to 100 degrees about the span's far end, then its crown.
void AddQuarterArch(std::vector<ShapePoint>& out, float corner, float radius, float k, float rise) {
    // The arc starts one radius before the corner at `rise` and climbs until it stands right above
    // the corner, ten points in all. The caller adds the sill points that close the shape.
    float along = 0.0f, up = 0.0f;
    for (int t = 180; t >= 100; t -= kArcStep) {
        ArcParts(t, radius, &along, &up);
        out.push_back({corner - along, k * up + rise, false});
    }
    out.push_back({corner, k * radius + rise, false});
}

// The circle standing on the sill, from its lowest point round by the left and back.
void AddCircle(std::vector<ShapePoint>& out, float centre, float radius) {
    // Four quarter turns are joined here, and the sign before `up` tells the lower half from the
    // upper. At 270 degrees `up` equals the radius, so the height is 0. The last of the 37 points
    // lies on the first one again.
    float along = 0.0f, up = 0.0f;
    for (int t = 270; t >= 190; t -= kArcStep) {
        ArcParts(t, radius, &along, &up);
        out.push_back({centre - along, radius - up, false});
    }
    for (int t = 180; t >= 100; t -= kArcStep) {
        ArcParts(t, radius, &along, &up);
        out.push_back({centre - along, radius + up, false});
    }
    for (int t = 90; t >= 10; t -= kArcStep) {
        ArcParts(t, radius, &along, &up);
        out.push_back({centre + along, radius + up, false});
    }
    for (int t = 360; t >= 270; t -= kArcStep) {
        ArcParts(t, radius, &along, &up);
        out.push_back({centre + along, radius - up, false});
    }
}

// The outline of a style with width W, height H and half span L; false for a style without one.
bool ShapeOf(int16_t style, float W, float H, float L, Shape* shape) {
    // Points are listed from the P side over the top to the Q side. Arches are centred on the half
    // span L, while straight-edged shapes measure from 0 to W at P; the two agree when the span
    // equals W.
    std::vector<ShapePoint>& p = shape->points;
    const ShapePoint sillStart = {0.0f, 0.0f, false};
    const ShapePoint sillEnd = {0.0f, 0.0f, true};
    switch (style) {
    case 504:
    case 505:
    case 506:
    case 507: {
        // Arched doors keep their arch above the sill as the arched windows do.
        const float k = style == 504 || style == 506 ? 1.0f : 0.5f;
        const float radius = OneWhenZero(W / 2.0f);
        shape->door = true;
        p.push_back(sillStart);
        // The sill points before and after the arch make the upright sides. For W 36, H 80 and k
        // 0.5 the radius is 18, the crown 9 and the rise 71, so the arch tops out at 80.
        AddArch(p, L, radius, k, ArchRise(H, radius * k));
        p.push_back(sillEnd);
        return true;
    }
    case 601:
    case 602:
        shape->swaps = true;
        // With a rise of 0 the arch springs from the sill itself, so no sill points are added and
        // H plays no part.
        AddArch(p, L, OneWhenZero(W / 2.0f), style == 601 ? 1.0f : 0.5f, 0.0f);
        return true;
    case 603:
    case 604: {
        const float k = style == 604 ? 1.0f : 0.5f;
        const float radius = OneWhenZero(W / 2.0f);
        shape->swaps = true;
        p.push_back(sillStart);
        AddArch(p, L, radius, k, ArchRise(H, k * radius));
        p.push_back(sillEnd);
        return true;
    }
    case 605:
    case 606:
    case 607:
    case 608: {
        const float k = style <= 606 ? 1.0f : 0.5f;
        shape->swaps = true;
        p.push_back(sillStart);
        // The radius is the whole width, so the crown is k * W. For W 40, H 60 and k 0.5 the rise
        // is 40, and the arc climbs from (0, 40) to (40, 60) when the span is 40.
        AddQuarterArch(p, L + W / 2.0f, OneWhenZero(W), k, ArchRise(H, k * W));
        p.push_back(sillEnd);
        return true;
    }
    case 609:
    case 610:
    case 624:
    case 625:
        shape->swaps = true;
        // The arc already begins on the sill, so one sill point at the far end is enough to close
        // the shape. H is not used.
        AddQuarterArch(p, L + W / 2.0f, OneWhenZero(W), style <= 610 ? 1.0f : 0.5f, 0.0f);
        p.push_back(sillEnd);
        return true;
    case 611:
    case 612:
    case 613: {
        const float c = OneWhenZero(style == 613 ? W / 4.0f : W / 2.0f);
        // The top is lifted where the clipped corner would not fit, leaving an upright side of 1.
        // W 40 gives c 20 for styles 611 and 612, so H 15 becomes a top of 21.
        const float top = H < c ? c + 1.0f : H;
        shape->swaps = true;
        p = {{0, 0, false}, {0, top - c, false}, {c, top, false}};
        if (style == 613) {
            p.push_back({W - c, top, false});
            p.push_back({W, top - c, false});
        } else {
            p.push_back({W, top, false});
        }
        p.push_back({W, 0, false});
        return true;
    }
    case 614:
    case 615: {
        // The slope rises by W across the width W, so the top must exceed W for the low side to
        // stay above the sill. W 40 and H 30 give a top of 41 and a low side of 1.
        const float top = H < W ? W + 1.0f : H;
        shape->swaps = true;
        p = {{0, 0, false}, {0, top - W, false}, {W, top, false}, {W, 0, false}};
        return true;
    }
    case 616:
    case 617:
        shape->swaps = true;
        p = {{0, 0, false}, {W, W, false}, {W, 0, false}};
        return true;
    case 618:
        p = {{0, 0, false}, {W / 2.0f, W / 2.0f, false}, {W, 0, false}};
        return true;
    case 619: {
        // The two slopes each rise half the width, so a lower H is replaced in the same way: W 40
        // and H 15 give a peak of 21 over sides of 1.
        const float top = H < W / 2.0f ? W / 2.0f + 1.0f : H;
        p = {{0, 0, false},
             {0, top - W / 2.0f, false},
             {W / 2.0f, top, false},
             {W, top - W / 2.0f, false},
             {W, 0, false}};
        return true;
    }
    case 620:
    case 621: {
        const float c = OneWhenZero(W / 4.0f);
        shape->swaps = true;
        // The top edge is shifted by a quarter of the width, and the height is W whatever H is. W
        // 40 gives a bottom edge from 0 to 30 and a top edge from 10 to 40.
        p = {{0, 0, false}, {c, W, false}, {W, W, false}, {W - c, 0, false}};
        return true;
    }
    case 622: {
        // The octagon fills a W by W square. W 40 cuts 12 off each corner, leaving straight sides
        // of 16 and slanted ones of about 17. The outline starts at mid-sill and repeats that
        // point at its end.
        const float c = OneWhenZero(0.3f * W);
        p = {{W / 2.0f, 0, false}, {c, 0, false},     {0, c, false}, {0, W - c, false}, {c, W, false},
             {W - c, W, false},    {W, W - c, false}, {W, c, false}, {W - c, 0, false}, {W / 2.0f, 0, false}};
        return true;
    }
    case 623:
        AddCircle(p, L, OneWhenZero(W / 2.0f));
        return true;
    default:
        return false;
    }
}

// Draws the shape beyond the face on the side a + pi/2 of P -> Q, sweeps it through the wall and
// makes it the opening's only part. The old parts stay when the outline or the sweep fails.
bool BuildShapedCutout(PlanObject* item, int16_t style) {
    OpeningBuild b;
    if (!BeginOpeningBuild(item, &b)) {
        return false;
    }
    float span = 0.0f;
    VectorAngleAndLength(b.p->X, b.p->Y, b.q->X, b.q->Y, &span);
    Shape shape;
    // The half span is the same from either end, so the shape can be made before the ends are
    // swapped; it has to be, since the shape says whether they swap.
    if (!ShapeOf(style, b.record->width, b.record->height, span / 2.0f, &shape)) {
        return false;
    }
    PathPoint* p = b.p;
    PathPoint* q = b.q;
    if (shape.swaps && b.record->flip) {
        std::swap(p, q);
    }
    // Measured again after the swap, so that `along` runs from the new start. A swap also puts the
    // outline beyond the opposite face, but the sweep then runs the other way and covers the same
    // depth of wall.
    const float a = VectorAngleAndLength(p->X, p->Y, q->X, q->Y, &span);
    const float reach =
        HostThickness(b.wall, b.settings) / 2.0f + (shape.door ? kDoorCutoutReach : kWindowCutoutReach);
    float ox = 0.0f, oy = 0.0f;
    PolarOffset(a + kQuarterTurnF, reach, &ox, &oy);

    // One row is enough here, as the sweep adds the second.
    PlanObject* outline = NewOpeningPart(b, ObjectKind::OpeningCutout, true, 1);
    if (!outline) {
        return false;
    }
    const PartSurface surface = shape.door ? CutoutGrey() : ItemSurface(item);
    PathPoint* last = nullptr;
    for (const ShapePoint& s : shape.points) {
        // Heights in a part grow downward from the build's base, so a point further up has the
        // smaller value and `up` is subtracted.
        float x = q->X, y = q->Y, height = q->Height - b.base;
        if (!s.atQ) {
            const PlanXYPoint at = Toward(p->X, p->Y, a, s.along);
            x = at.x, y = at.y, height = p->Height - b.base - s.up;
        }
        last = AppendPartPoint(outline, last, x + ox, height, y + oy, surface);
        if (!last) {
            FreePlanObject(outline);
            return false;
        }
    }
    // The outline lies `reach` beyond one face, so moving its copy back by twice that puts it as
    // far beyond the other: a door in a wall 6 thick goes from 5.1 to -5.1. A successful sweep has
    // freed the outline, so it is freed here only on failure.
    PlanObject* cutout = OffsetOutlineToPolygons(outline, 2.0f * ox, 2.0f * oy);
    if (!cutout) {
        FreePlanObject(outline);
        return false;
    }
    // The sweep passes on positions and curve handles but no surface, so the new points are
    // painted again.
    PaintPartPoints(cutout, surface);
    UpdateObjectBoundsAll(cutout);
    ReplaceOpeningParts(b.record, cutout);
    return true;
}

} // namespace

void BuildStandardOpening(PlanObject* item) {
    OpeningBuild b;
    if (!BeginOpeningBuild(item, &b)) {
        return;
    }
    const PathPoint* p = b.p;
    const PathPoint* q = b.q;
    float span = 0.0f;
    const float a = VectorAngleAndLength(p->X, p->Y, q->X, q->Y, &span);
    // This is the direction a turned by half a circle, so subtracting a quarter turn from it
    // matches adding one to a. That puts pf and qf beyond one face, and pb and qb beyond the
    // other.
    const float back = VectorAngleAndLength(q->X, q->Y, p->X, p->Y, &span);
    const float reach = HostThickness(b.wall, b.settings) / 2.0f + kDoorCutoutReach;
    const PlanXYPoint pf = Toward(p->X, p->Y, a + kQuarterTurnF, reach);
    const PlanXYPoint qf = Toward(q->X, q->Y, back - kQuarterTurnF, reach);
    const PlanXYPoint pb = Toward(p->X, p->Y, a - kQuarterTurnF, reach);
    const PlanXYPoint qb = Toward(q->X, q->Y, back + kQuarterTurnF, reach);
    // Each end keeps its own sill height, and the heads are found by subtracting, since heights
    // grow downward.
    const float pSill = p->Height - b.base, qSill = q->Height - b.base;
    const float pHead = pSill - b.record->height, qHead = qSill - b.record->height;

    PlanObject* cutout = NewOpeningPart(b, ObjectKind::OpeningCutout, true, 2);
    if (!cutout) {
        return;
    }
    // Both rows run Q sill, Q head, P head, P sill, so point i and point i + 4 face each other
    // through the wall.
    const float rows[8][3] = {{qf.x, qSill, qf.y}, {qf.x, qHead, qf.y}, {pf.x, pHead, pf.y},
                              {pf.x, pSill, pf.y}, {qb.x, qSill, qb.y}, {qb.x, qHead, qb.y},
                              {pb.x, pHead, pb.y}, {pb.x, pSill, pb.y}};
    const PartSurface grey = CutoutGrey();
    PathPoint* last = nullptr;
    for (const auto& r : rows) {
        last = AppendPartPoint(cutout, last, r[0], r[1], r[2], grey);
        if (!last) {
            FreePlanObject(cutout);
            return;
        }
    }
    FinishOpeningPart(cutout);
    // This comes before the style's body: it clears the old parts and puts the cut-out first, and
    // the leaves and bars are then appended behind it.
    ReplaceOpeningParts(b.record, cutout);

    // The grills stand in the wall's middle plane, half-way between the two faces.
    const float corners[4][3] = {{(pf.x + pb.x) / 2.0f, pSill, (pf.y + pb.y) / 2.0f},
                                 {(pf.x + pb.x) / 2.0f, pHead, (pf.y + pb.y) / 2.0f},
                                 {(qf.x + qb.x) / 2.0f, qHead, (qf.y + qb.y) / 2.0f},
                                 {(qf.x + qb.x) / 2.0f, qSill, (qf.y + qb.y) / 2.0f}};
    // The corners go round from the P sill over the P head and Q head to the Q sill.
    BuildStyleBody(b, corners);
}

void BuildSpecialDoor(PlanObject* door, int16_t style) {
    // The cut-out is built inside this test, so a failed one also stops the leaf, which would
    // otherwise be added behind the old parts.
    if (style < 504 || style > 507 || !BuildShapedCutout(door, style)) {
        return;
    }
    if (style == 506 || style == 507) {
        BuildArchDoorLeaf(door, OpeningRecordOf(door));
    }
}

void BuildShapedWindowOpening(PlanObject* window, int16_t style) {
    // The shape table also holds the arched doors 504 to 507; this range keeps them from being cut
    // through the window call.
    if (style >= 601 && style <= 625) {
        BuildShapedCutout(window, style);
    }
}

bool FlipsVertically(int16_t windowStyle) {
    // The octagon and the circle look the same upside down, so turning them would change nothing.
    return windowStyle >= 601 && windowStyle <= 625 && windowStyle != 622 && windowStyle != 623;
}

PlanObject* OffsetOutlineToPolygons(PlanObject* outline, float dx, float dy) {
    const Document* doc = g_App.currentDocument;
    if (!outline || !doc || !doc->settings) {
        return nullptr;
    }
    // An outline without a layer borrows the active one for the construction alone; its own value,
    // even null, is put back on the result below.
    Layer* layer = outline->Layer ? outline->Layer : doc->activeLayer;
    const int32_t count = outline->PointCount;
    if (!layer || count < 1) {
        return nullptr;
    }
    std::vector<float> nearRow((size_t)count * 3), farRow((size_t)count * 3), in((size_t)count * 3),
        out((size_t)count * 3);
    int32_t i = 0;
    // The loop stops at the end of the list or at the stored count, whichever comes first. From
    // here on i, the number of points really read, is the row length.
    for (const PathPoint* p = outline->FirstPoint; p && i < count; p = p->Next, i++) {
        const size_t k = (size_t)i * 3;
        nearRow[k] = p->X, nearRow[k + 1] = p->Height, nearRow[k + 2] = p->Y;
        farRow[k] = p->X - dx, farRow[k + 1] = p->Height, farRow[k + 2] = p->Y - dy;
        for (int axis = 0; axis < 3; axis++) {
            in[k + axis] = p->ControlA[axis];
            out[k + axis] = p->ControlB[axis];
        }
    }
    const bool closed = outline->Closed != 0;
    // Both rows share the same handle arrays, since shifting a row leaves its curves unchanged.
    PlanObject* swept = BuildObjectFromPoints(
        nearRow.data(), farRow.data(), in.data(), out.data(), in.data(), out.data(), i, layer, 0,
        closed ? ObjectKind::Polygon : ObjectKind::Polyline, closed ? 1 : 0, 0);
    if (!swept) {
        return nullptr;
    }
    // The shape constructor leaves out a point it could not make: a prism short of points is no
    // cut-out.
    if (swept->PointCount != 2 * i) {
        FreePlanObject(swept);
        return nullptr;
    }
    for (PathPoint* p = swept->FirstPoint; p; p = p->Next) {
        p->Selected = 0;
    }
    if (closed) {
        UpdateTextureProjection(swept);
    }
    AssignRowLengths(swept);
    // The object is built and given its texture projection as a plain polygon or polyline, and
    // takes the outline's kind only afterwards.
    swept->Kind = outline->Kind;
    swept->Parent = outline->Parent;
    swept->Layer = outline->Layer;
    swept->RowsClosed = closed ? 1 : 0;
    // Freed last, as its kind, parent and layer are still read just above. After a non-null return
    // the caller must not touch the outline again.
    FreePlanObject(outline);
    return swept;
}

// Run this once after a build: nothing records that the parts were turned, and a second call with
// the same mode turns them back.
void FinishOpeningBuild(PlanObject* item, int mode) {
    OpeningRecord* record = OpeningRecordOf(item);
    PlanObject* cutout = record ? record->generatedParts : nullptr;
    if (!cutout || !cutout->FirstPoint) {
        return;
    }
    // Any mode other than 1 mirrors the heights.
    const int axis = mode == 1 ? kAxisX : kAxisHeight;
    float least = 30000.0f, greatest = -30000.0f;
    for (const PathPoint* p = cutout->FirstPoint; p; p = p->Next) {
        const float v = PointCoordinate(p, axis);
        least = v < least ? v : least;
        greatest = v > greatest ? v : greatest;
    }
    // Taken from the first part alone, so leaves and bars turn about the cut-out's middle and keep
    // their place in it. With heights from -80 to 0 the middle is -40, and a point at -60 moves to
    // -20.
    const float middle = (least + greatest) / 2.0f;
    for (PlanObject* part = cutout; part; part = part->Next) {
        for (PathPoint* p = part->FirstPoint; p; p = p->Next) {
            float* v = PointCoordinatePtr(p, axis);
            *v = middle - (*v - middle);
            // Handles are offsets from their point, so a change of sign mirrors them without the
            // middle.
            p->ControlA[axis] = -p->ControlA[axis];
            p->ControlB[axis] = -p->ControlB[axis];
        }
        // The points have moved, so the stored bounds of each part must be worked out again.
        UpdateObjectBoundsAll(part);
    }
}
