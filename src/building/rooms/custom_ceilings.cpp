// Custom ceilings rebuilt as surface parts.
#include "building/rooms/custom_ceilings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "building/generation/generated_parts.h"
#include "building/stairs_decks/member_solids.h"
#include "core/geometry/curve_flattening.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/outline_offsets.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/point_in_polygon.h"
#include "core/geometry/point_rows.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_scene.h"
#include "core/records/object_duplication.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"

namespace {

constexpr float kPi = 3.14159265358979f;
// Degrees in one radian: multiplying turns radians into degrees, and dividing turns degrees into
// the radians that PolarOffset and std::tan take.
constexpr float kDegrees = 180.0f / kPi;
constexpr int16_t kWorkingCurveSegments = 8;
constexpr int16_t kBeamLineStyle = 13;
constexpr float kUprightSlope = 90.0f;
// The shells are made at this radius, then fitted to the ceiling.
constexpr float kShellRadius = 138.0f;
constexpr float kBarrelLength = 100.0f;
// A dome turns its profile 360 / 32 = 11.25 degrees between rows, and MakeShell adds one more row
// to come round to the start again.
constexpr int kDomeSteps = 32;
// The vertical distance the ridge ends are first placed above the faces' ridge.
constexpr float kRidgeLift = 12.0f;

// The field order and the plain three-float layout matter: Flat hands a vector of these to
// BuildObjectFromPoints as one run of x, vertical, y triples, so an extra field or a reordering
// would scramble every part. The vertical h runs negative upward, the opposite of Elevation.
struct Pt {
    float x, h, y;
};

// Counts from zero and gives null when the list is too short, so NthPoint(ceiling, 3) doubles as
// the test for at least four points.
const PathPoint* NthPoint(const PlanObject* obj, int n) {
    const PathPoint* p = obj ? obj->FirstPoint : nullptr;
    for (; p && n > 0; n--) {
        p = p->Next;
    }
    return p;
}

float Display(float planLength, const DesignSettings* s) {
    return PlanUnitsToDisplay(planLength, s, false);
}

// The direction from a to b in radians, which is why callers add kPi / 2 for the perpendicular or
// multiply by kDegrees. The length that comes with it is dropped.
float AngleOf(const PathPoint* a, const PathPoint* b) {
    float length = 0.0f;
    return VectorAngleAndLength(a->X, a->Y, b->X, b->Y, &length);
}

// Holds the design's curve resolution at the coarse value the ceilings are built with.
class CurveResolutionScope {
public:
    explicit CurveResolutionScope(DesignSettings* s) : s_(s), saved_(s->CurveSegments) {
        s_->CurveSegments = kWorkingCurveSegments;
    }
    ~CurveResolutionScope() { s_->CurveSegments = saved_; }
    CurveResolutionScope(const CurveResolutionScope&) = delete;
    CurveResolutionScope& operator=(const CurveResolutionScope&) = delete;

private:
    DesignSettings* s_;
    int16_t saved_;
};

bool HasCurvedSpan(const PlanObject* obj) {
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        for (int i = 0; i < 3; i++) {
            if (p->ControlA[i] != 0.0f || p->ControlB[i] != 0.0f) {
                return true;
            }
        }
    }
    return false;
}

// The unlinked, flattened copy trays and barrels are built from; the caller frees it.
struct WorkingCopy {
    // Stays null when the duplication fails, so users of WorkingCopy test it before building
    // anything.
    PlanObject* copy = nullptr;
    bool curved = false;
    WorkingCopy(PlanObject* ceiling, DesignSettings* s) {
        copy = DuplicatePlanObject(ceiling, nullptr, nullptr, nullptr, 0, 5006);
        if (copy) {
            // Must be read before the flattening below, because it records whether the ceiling's
            // own outline had curves. The tray wall and band carry that flag although they are
            // built from straight spans.
            curved = HasCurvedSpan(copy);
            CurveResolutionScope coarse(s);
            FlattenObjectCurves(copy);
        }
    }
    ~WorkingCopy() { FreePlanObject(copy); }
    WorkingCopy(const WorkingCopy&) = delete;
    WorkingCopy& operator=(const WorkingCopy&) = delete;
};

std::vector<Pt> OutlineAt(const PlanObject* outline, float vertical) {
    std::vector<Pt> points;
    // The count is held at zero or above, since a negative one cast to size_t would ask for an
    // enormous reservation.
    points.reserve((size_t)std::max(outline->PointCount, 0));
    for (const PathPoint* p = outline->FirstPoint; p; p = p->Next) {
        points.push_back({p->X, vertical, p->Y});
    }
    return points;
}

// The pointer reaches into the vector, so it holds only while that vector lives and is not
// resized. An empty vector gives null rather than an index past its end.
const float* Flat(const std::vector<Pt>& points) {
    return points.empty() ? nullptr : &points[0].x;
}

// A closed part of one or two rows of straight spans, with the part defaults, not yet attached.
PlanObject* MakePart(const std::vector<Pt>& row, const std::vector<Pt>* row2, const PlanObject* ceiling,
                     int32_t subkind, const DesignSettings* s) {
    // Two rows are joined point by point, so they must have the same number of points. Callers get
    // null for a mismatch or an empty row, and AttachCeilingPart lets that null pass.
    if (row.empty() || (row2 && row2->size() != row.size())) {
        return nullptr;
    }
    // One zero vector of three floats per point, shared by both control sides of both rows: this
    // is what makes every span straight.
    const std::vector<float> none(row.size() * 3, 0.0f);
    PlanObject* part = BuildObjectFromPoints(Flat(row), row2 ? Flat(*row2) : nullptr, none.data(), none.data(),
                                             row2 ? none.data() : nullptr, row2 ? none.data() : nullptr,
                                             (int32_t)row.size(), LayerForParts(ceiling), 1, ObjectKind::SolidPart,
                                             1, 0);
    if (!part) {
        return nullptr;
    }
    part->Kind = ObjectKind::SolidPart;
    part->Closed = 1;
    part->Subkind = subkind;
    part->PointRows = row2 ? 2 : 1;
    part->PlanBits = (int32_t)s->CurrentPlanBits;
    part->LineColour = part->FillColour = RGB16{0xFFFF, 0xFFFF, 0xFFFF};
    part->LineWidth = (float)s->LineWeight;
    part->LineStyle = kInsideFrameLineStyle;
    return part;
}

// Face tells apart the surfaces of one ceiling. The slope is kUprightSlope for upright ends, the
// ceiling's pitch for the sloping faces of a gable or hip, and 0 for the other parts.
void SetPartFace(PlanObject* part, int32_t face, float slope, bool curved) {
    part->IntParams[0] = face;
    part->IntParams[1] = curved ? 1 : 0;
    part->Params[0] = slope;
}

void Paint(PlanObject* part, const PlanObject* ceiling, MemberSlot set) {
    AssignMemberMaterial(part, SlotMaterial(ceiling, set));
}

// The last step for each part: texture projection and row lengths are worked out from its finished
// points, then it leaves any list it is in and joins the ceiling's generated parts. After this the
// ceiling holds it, so the caller must not free it. Null is accepted, which lets a builder's
// result be passed straight in.
void AttachCeilingPart(PlanObject* part, PlanObject* ceiling) {
    if (!part) {
        return;
    }
    UpdateTextureProjection(part);
    AssignRowLengths(part);
    UnlinkPlanObject(part);
    AppendGeneratedPart(ceiling, part);
}

// The flat surface at the ceiling's own level. Positions come from `outline`, which may be a
// flattened copy, while materials and elevation come from `ceiling`; for gables and hips both are
// the same object.
PlanObject* BuildCeilingBase(const PlanObject* outline, const PlanObject* ceiling, const DesignSettings* s) {
    PlanObject* part = MakePart(OutlineAt(outline, 0.0f), nullptr, ceiling, kCeilingPartFlat, s);
    if (!part) {
        return nullptr;
    }
    part->Elevation = ceiling->Elevation;
    part->Material2 = ceiling->Material2;
    part->Material3 = ceiling->Material3;
    part->Material4 = ceiling->Material4;
    part->Material5 = ceiling->Material5;
    part->Colour2 = ceiling->Colour2;
    part->Colour3 = ceiling->Colour3;
    part->Colour4 = ceiling->Colour4;
    part->Colour5 = ceiling->Colour5;
    memcpy(part->TextureScales, ceiling->TextureScales, sizeof(int16_t) * 8);
    memcpy(part->SurfaceMaterials, ceiling->SurfaceMaterials, sizeof(int32_t) * 8);
    // Painted after the bulk copies above, so that they cannot overwrite what slot 1 sets.
    Paint(part, ceiling, kSlot1);
    UpdateObjectBoundsAll(part);
    return part;
}

int32_t TrayTopSubkind(const PlanObject* ceiling) {
    return ceiling->Params[1] == 1.0f ? kCeilingPartFlat : kCeilingPartTrayTop;
}

PlanObject* BuildTrayTop(const PlanObject* outline, const PlanObject* ceiling, const DesignSettings* s) {
    PlanObject* part =
        MakePart(OutlineAt(outline, -Display(ceiling->Params[0], s)), nullptr, ceiling, TrayTopSubkind(ceiling), s);
    if (part) {
        part->Elevation = ceiling->Elevation + ceiling->Params[0];
        Paint(part, ceiling, kSlot1);
    }
    return part;
}

// The lower and upper rows use the same outline at two levels, so the wall stands upright. It is
// the counterpart of the sloped band, whose upper row is inset.
PlanObject* BuildTrayWall(const PlanObject* outline, const PlanObject* ceiling, bool curved,
                          const DesignSettings* s) {
    const std::vector<Pt> top = OutlineAt(outline, -Display(ceiling->Params[0], s));
    PlanObject* part = MakePart(OutlineAt(outline, 0.0f), &top, ceiling, kCeilingPartTrayWall, s);
    if (part) {
        SetPartFace(part, 0, 0.0f, curved);
        part->Elevation = 0.0f;
        Paint(part, ceiling, kSlot2);
    }
    return part;
}

void BuildSlopedTray(PlanObject* ceiling, const PlanObject* outline, bool curved, const DesignSettings* s) {
    float inset = Display(ceiling->Params[2], s);
    // The offset is always asked for on the left, and the left of a clockwise outline is the
    // opposite side from that of a counterclockwise one. Flipping the sign moves the outline to
    // the same side whichever way it was drawn.
    if (OutlineRunsClockwise(outline)) {
        inset = -inset;
    }
    PlanObject* inner = OffsetOutline(outline, kOffsetLeft, inset, 0);
    if (!inner) {
        return;
    }
    // The band pairs point i of the outline with point i of the inset one. When the offset gains
    // or loses points, as a large inset on a short edge can make it do, neither top nor band is
    // made and the base attached earlier is all that remains.
    if (inner->PointCount == outline->PointCount) {
        const float h = -Display(ceiling->Params[0], s);
        const std::vector<Pt> innerRow = OutlineAt(inner, h);
        PlanObject* top = MakePart(innerRow, nullptr, ceiling, TrayTopSubkind(ceiling), s);
        if (top) {
            top->Elevation = ceiling->Elevation + ceiling->Params[0];
            Paint(top, ceiling, kSlot1);
            AttachCeilingPart(top, ceiling);
        }
        PlanObject* band = MakePart(OutlineAt(outline, 0.0f), &innerRow, ceiling, kCeilingPartSlopedBand, s);
        if (band) {
            SetPartFace(band, 0, 0.0f, curved);
            band->Elevation = ceiling->Elevation;
            Paint(band, ceiling, kSlot2);
            AttachCeilingPart(band, ceiling);
        }
    }
    // The inset outline only supplied positions, already copied into innerRow, so it is freed on
    // both paths.
    FreePlanObject(inner);
}

PlanObject* BuildCeilingBeam(PlanObject* ceiling, const DesignSettings* s) {
    PathPoint* p0 = ceiling->FirstPoint;
    PathPoint* p1 = p0 ? p0->Next : nullptr;
    if (!p1) {
        return nullptr;
    }
    // Must come first: it writes the Elevation of both end points, which the cross-sections below
    // read. That is also why the ceiling is not const here.
    SetBeamSlope(ceiling);
    const float depth = Display(ceiling->Params[2], s);
    float dx = 0.0f, dy = 0.0f;
    // Half the width, Params[3], at right angles to the beam's centre line, so adding and
    // subtracting it gives the two long sides.
    PolarOffset(AngleOf(p0, p1) + kPi / 2.0f, Display(ceiling->Params[3], s) / 2.0f, &dx, &dy);
    // The beam's cross-section at one end: its underside, then its top.
    auto ring = [&](const PathPoint* p) {
        const float e = Display(p->Elevation, s);
        // Both ends list their corners in the same order, so the two rows join into straight sides
        // without a twist. With e = 10 and a depth of 8, the underside lies at -10 and the top at
        // -18, up being negative.
        return std::vector<Pt>{{p->X + dx, -e, p->Y + dy},
                               {p->X - dx, -e, p->Y - dy},
                               {p->X - dx, -(e + depth), p->Y - dy},
                               {p->X + dx, -(e + depth), p->Y + dy}};
    };
    const std::vector<Pt> first = ring(p0), second = ring(p1);
    PlanObject* part = MakePart(first, &second, ceiling, kCeilingPartBeam, s);
    if (part) {
        part->LineStyle = kBeamLineStyle;
        part->Layer = ceiling->Layer;
        part->Elevation = 0.0f;
        Paint(part, ceiling, kSlot1);
    }
    return part;
}

// Every point and curve vector of the shell: scaled about the origin, turned in the plan by
// `angle` (radians), then moved to (cx, cy).
void FitShell(PlanObject* shell, float sx, float sh, float sy, float angle, float cx, float cy) {
    float c = 1.0f, ms = 0.0f;
    PolarOffset(angle, 1.0f, &c, &ms);  // (cos, -sin)
    auto turn = [&](float* x, float* y) {
        // The local x axis runs along `angle`, the local y axis a quarter turn clockwise on screen.
        const float u = *x, v = *y;
        *x = u * c - v * ms;
        *y = u * ms + v * c;
    };
    for (PathPoint* p = shell->FirstPoint; p; p = p->Next) {
        // Scaling comes before the turn because the three factors belong to the shell's local
        // axes; turned first, a shell at an odd angle would be sheared.
        p->X *= sx;
        p->Height *= sh;
        p->Y *= sy;
        turn(&p->X, &p->Y);
        p->X += cx;
        p->Y += cy;
        // Curve vectors are relative to their point, so they are scaled and turned with it but not
        // moved by cx and cy.
        for (float* v : {p->ControlA, p->ControlB}) {
            v[0] *= sx;
            v[1] *= sh;
            v[2] *= sy;
            turn(&v[0], &v[2]);
        }
    }
    UpdateObjectBoundsAll(shell);
}

// The profile of a shell: an arc of radius kShellRadius about the origin in x and vertical, with
// its outer ends' free tangents cleared.
PlanObject* ShellProfile(float startAngle, float sweep, float step) {
    PlanObject* arc = CreateArcObject(-kShellRadius, -kShellRadius, kShellRadius, kShellRadius, startAngle, sweep,
                                      0.0f, 1, step);
    if (!arc || !arc->FirstPoint) {
        FreePlanObject(arc);
        return nullptr;
    }
    PathPoint* last = arc->FirstPoint;
    while (last->Next) {
        last = last->Next;
    }
    // These two vectors face no neighbour within the row. Cleared, they leave the span that closes
    // a barrel's end along its base straight.
    memset(arc->FirstPoint->ControlA, 0, sizeof arc->FirstPoint->ControlA);
    memset(last->ControlB, 0, sizeof last->ControlB);
    return arc;
}

// The profile's points copied into a new row of the shell, turned about the vertical axis by
// `angle` and moved by `dy` across.
void AppendShellRow(PlanObject* shell, const PlanObject* profile, float angle, float dy) {
    const float c = std::cos(angle), sn = std::sin(angle);
    for (const PathPoint* q = profile->FirstPoint; q; q = q->Next) {
        // The profile lies in the x and vertical plane, so turning a vector only splits its x part
        // between x and y and leaves the vertical part alone. At 90 degrees a point at X = 138
        // lands at y = 138 plus its own Y and `dy`.
        float a[3] = {q->ControlA[0] * c, q->ControlA[1], q->ControlA[0] * sn};
        float b[3] = {q->ControlB[0] * c, q->ControlB[1], q->ControlB[0] * sn};
        PathPoint* p = CreatePathPoint(q->SegmentKind, 0, 0, a, q->X * c, q->Height, q->X * sn + q->Y + dy, b,
                                       nullptr, shell);
        if (p) {
            AppendPathPoint(p, shell);
        }
    }
}

// Makes the shell at its standard size about the origin; FitShell then brings it to the ceiling's
// size, direction and place. The caller owns the result until it is attached.
PlanObject* MakeShell(const PlanObject* ceiling, bool dome, const DesignSettings* s) {
    PlanObject* profile = dome ? ShellProfile(90.0f, 90.0f, 45.0f) : ShellProfile(0.0f, 180.0f, 30.0f);
    if (!profile) {
        return nullptr;
    }
    PlanObject* shell = CreateObjectWithShapePen(ObjectKind::SolidPart, 0, 1, LayerForParts(ceiling));
    if (shell) {
        // The dome's 33rd row repeats the first at a full turn, which closes the surface. A barrel
        // needs just its two ends, at -50 and +50 across.
        const int rows = dome ? kDomeSteps + 1 : 2;
        for (int r = 0; r < rows; r++) {
            if (dome) {
                AppendShellRow(shell, profile, 2.0f * kPi * (float)r / (float)kDomeSteps, 0.0f);
            } else {
                AppendShellRow(shell, profile, 0.0f, -kBarrelLength / 2.0f + kBarrelLength * (float)r);
            }
        }
        shell->PointRows = (int16_t)rows;
        // The rows are later found by dividing PointCount by PointRows, so a point that could not
        // be created would shift all the rows after it. Such a shell is dropped whole.
        if (shell->PointCount != rows * profile->PointCount) {
            FreePlanObject(shell);
            shell = nullptr;
        } else {
            shell->Subkind = dome ? kCeilingPartDomeShell : kCeilingPartBarrelShell;
            shell->PlanBits = (int32_t)s->CurrentPlanBits;
            shell->LineColour = shell->FillColour = RGB16{0xFFFF, 0xFFFF, 0xFFFF};
            shell->LineWidth = (float)s->LineWeight;
            shell->LineStyle = kInsideFrameLineStyle;
        }
    }
    FreePlanObject(profile);
    return shell;
}

// A barrel's end cap from one row of its shell: the arch flattened and closed along its base.
PlanObject* BuildBarrelEnd(const PlanObject* shell, int row, PlanObject* ceiling, int32_t face, MemberSlot set,
                           DesignSettings* s) {
    // Points in one row, so row r begins at point r * n. The divisor is held at 1 or more to avoid
    // dividing by zero.
    const int n = shell->PointCount / std::max<int>(shell->PointRows, 1);
    PlanObject* cap = CreateObjectWithShapePen(ObjectKind::SolidPart, 1, 1, LayerForParts(ceiling));
    if (!cap) {
        return nullptr;
    }
    const PathPoint* q = NthPoint(shell, row * n);
    for (int i = 0; i < n && q; i++, q = q->Next) {
        PathPoint* p = CreatePathPoint(q->SegmentKind, 0, 0, q->ControlA, q->X, q->Height, q->Y, q->ControlB, nullptr,
                                       cap);
        if (p) {
            AppendPathPoint(p, cap);
        }
    }
    {
        CurveResolutionScope coarse(s);
        FlattenObjectCurves(cap);
    }
    // The closing span runs along the base: start the list at its last point.
    PathPoint* last = cap->FirstPoint;
    while (last && last->Next) {
        last = last->Next;
    }
    if (last && last != cap->FirstPoint) {
        // Moves the last point to the front: A, B, C, D becomes D, A, B, C, and the first span is
        // then D to A, the base. The point before `last` must be cut loose while last->Prev still
        // leads to it.
        last->Prev->Next = nullptr;
        last->Prev = nullptr;
        last->Next = cap->FirstPoint;
        cap->FirstPoint->Prev = last;
        cap->FirstPoint = last;
    }
    cap->Subkind = kCeilingPartBarrelEnd;
    cap->PointRows = 1;
    cap->PlanBits = (int32_t)s->CurrentPlanBits;
    cap->LineColour = cap->FillColour = RGB16{0xFFFF, 0xFFFF, 0xFFFF};
    cap->LineWidth = (float)s->LineWeight;
    cap->LineStyle = kInsideFrameLineStyle;
    SetPartFace(cap, face, kUprightSlope, false);
    Paint(cap, ceiling, set);
    UpdateObjectBoundsAll(cap);
    return cap;
}

// The dome's base: the foot of each of its meridians at the ceiling's level.
PlanObject* BuildDomeBaseRing(const PlanObject* dome, const PlanObject* ceiling, const DesignSettings* s) {
    const int n = dome->PointCount / std::max<int>(dome->PointRows, 1);
    std::vector<Pt> ring;
    const PathPoint* p = dome->FirstPoint;
    for (int i = 0; p; p = p->Next, i++) {
        // Takes the first point of each row and leaves out the last row, which repeats row 0 and
        // would double a corner. With three points to a row, points 0, 3 and so on to 93 are taken
        // and 96 is not.
        if (i % n == 0 && i / n < kDomeSteps) {
            ring.push_back({p->X, 0.0f, p->Y});
        }
    }
    PlanObject* part = MakePart(ring, nullptr, ceiling, kCeilingPartFlat, s);
    if (part) {
        part->Elevation = ceiling->Elevation;
        Paint(part, ceiling, kSlot1);
        UpdateObjectBoundsAll(part);
    }
    return part;
}

// Fits one standard shell to the rectangle of the ceiling's outline, then adds the dome's base
// ring or the barrel's ends. The first four points give size and direction, and the bounding box
// of all the points gives the centre.
void BuildDomeBarrelCeiling(PlanObject* ceiling, DesignSettings* s) {
    if (!NthPoint(ceiling, 3)) {
        return;
    }
    const bool dome = ceiling->Subkind == kDomeCeiling;
    float first = 0.0f, second = 0.0f;
    const float frame = GetCeilingFrame(ceiling, &first, &second);
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    for (const PathPoint* p = ceiling->FirstPoint; p; p = p->Next) {
        minX = std::min(minX, p->X);
        maxX = std::max(maxX, p->X);
        minY = std::min(minY, p->Y);
        maxY = std::max(maxY, p->Y);
    }
    PlanObject* shell = MakeShell(ceiling, dome, s);
    if (!shell) {
        return;
    }
    const float height = Display(ceiling->Params[2], s);
    const float depth = dome ? 2.0f * kShellRadius : kBarrelLength;
    // Each factor is the wanted size over the shell's own: 276 across, 138 high, and 276 deep for
    // a dome or 100 for a barrel. A barrel 414 by 250 and 69 high gets 1.5, 0.5 and 2.5.
    // GetCeilingFrame answers in degrees, hence the division.
    FitShell(shell, first / (2.0f * kShellRadius), height / kShellRadius, second / depth, frame / kDegrees,
             (minX + maxX) / 2.0f, (minY + maxY) / 2.0f);
    SetPartFace(shell, dome ? 0 : 1, 0.0f, false);
    const MemberMaterial a = SlotMaterial(ceiling, kSlot1);
    if (dome) {
        const MemberMaterial b = SlotMaterial(ceiling, kSlot2);
        // A dome is a single surface that draws on two slots: texture, colour and scales from slot
        // 1, reflectance and displacement from slot 2.
        AssignMemberMaterial(shell, MemberMaterial{a.texture, a.colour, a.scales, b.reflectance, b.displacement});
    } else {
        AssignMemberMaterial(shell, a);
    }
    // Comes after the material is assigned, so the ceiling's second set of texture scales has the
    // last word on the shell.
    memcpy(shell->TextureScales[0], ceiling->TextureScales[1], sizeof shell->TextureScales[0]);
    AttachCeilingPart(shell, ceiling);
    if (dome) {
        // The ring and the barrel ends read the shell's points, so they can only be built once
        // FitShell has put those in their final place.
        AttachCeilingPart(BuildDomeBaseRing(shell, ceiling, s), ceiling);
    } else if (ceiling->Params[3] != 0.0f) {
        AttachCeilingPart(BuildBarrelEnd(shell, 0, ceiling, 2, kSlot2, s), ceiling);
        AttachCeilingPart(BuildBarrelEnd(shell, 1, ceiling, 3, kSlot3, s), ceiling);
    }
}

// One flat face. Each caller lists the face's edge on the outline first and then its ridge end or
// ends.
PlanObject* Plane(std::initializer_list<Pt> corners, PlanObject* ceiling, int32_t subkind, int32_t face, float slope,
                  MemberSlot set, const DesignSettings* s) {
    PlanObject* part = MakePart(std::vector<Pt>(corners), nullptr, ceiling, subkind, s);
    if (part) {
        SetPartFace(part, face, slope, false);
        Paint(part, ceiling, set);
    }
    return part;
}

void BuildSlopedPlanes(PlanObject* ceiling, const DesignSettings* s) {
    float r1[3], r2[3];
    // Success also proves that the outline has four points, which `at` below relies on when it
    // follows NthPoint without a check.
    if (!CeilingRidgeEnds(ceiling, r1, r2)) {
        return;
    }
    auto at = [&](int n) {
        const PathPoint* p = NthPoint(ceiling, n);
        return Pt{p->X, p->Height, p->Y};
    };
    const Pt p0 = at(0), p1 = at(1), p2 = at(2), p3 = at(3);
    const Pt R1 = {r1[0], r1[1], r1[2]}, R2 = {r2[0], r2[1], r2[2]};
    // LineWidth carries the pitch on these ceilings, as rise per 12 of run; CeilingRidgeEnds reads
    // it the same way.
    const float pitch = ceiling->LineWidth;
    const int32_t sub = ceiling->Subkind;
    if (sub == kGableCeiling) {
        // Without its upright ends a gable has only faces 2 and 4, which keep their numbers and
        // their slots, so the sloping faces hold their materials whether the ends are on or off.
        const bool ends = ceiling->Params[3] == 1.0f;
        if (ends) {
            AttachCeilingPart(Plane({p0, p3, R1}, ceiling, sub, 1, kUprightSlope, kSlot1, s), ceiling);
        }
        AttachCeilingPart(Plane({p1, p0, R1, R2}, ceiling, sub, 2, pitch, kSlot2, s), ceiling);
        if (ends) {
            AttachCeilingPart(Plane({p1, p2, R2}, ceiling, sub, 3, kUprightSlope, kSlot3, s), ceiling);
        }
        AttachCeilingPart(Plane({p3, p2, R2, R1}, ceiling, sub, 4, pitch, kSlot4, s), ceiling);
    } else {
        AttachCeilingPart(Plane({p2, p1, R2}, ceiling, sub, 1, pitch, kSlot1, s), ceiling);
        AttachCeilingPart(Plane({p3, p2, R2, R1}, ceiling, sub, 2, pitch, kSlot2, s), ceiling);
        AttachCeilingPart(Plane({p0, p3, R1}, ceiling, sub, 3, pitch, kSlot3, s), ceiling);
        AttachCeilingPart(Plane({p1, p0, R1, R2}, ceiling, sub, 4, pitch, kSlot4, s), ceiling);
    }
}

// Chooses the parts for each kind of ceiling. Without a design or a layer to put parts on it
// builds nothing, and by then RegenerateCustomCeiling has already removed the old parts.
void BuildCustomCeilingBySubkind(PlanObject* ceiling) {
    DesignSettings* s = CurrentDesignSettings();
    if (!s || !LayerForParts(ceiling)) {
        return;
    }
    GeneratedPartsAppendScope appending(ceiling);
    switch (ceiling->Subkind) {
    case kBarrelCeiling: {
        WorkingCopy work(ceiling, s);
        if (work.copy) {
            // The base follows the flattened copy, while the shell is sized from the ceiling
            // itself.
            AttachCeilingPart(BuildCeilingBase(work.copy, ceiling, s), ceiling);
            BuildDomeBarrelCeiling(ceiling, s);
        }
        return;
    }
    case kDomeCeiling:
        BuildDomeBarrelCeiling(ceiling, s);
        return;
    case kBeamCeiling:
        AttachCeilingPart(BuildCeilingBeam(ceiling, s), ceiling);
        return;
    case kTrayCeiling: {
        WorkingCopy work(ceiling, s);
        if (!work.copy) {
            return;
        }
        // With no rise there is no wall to build, so a single surface at the ceiling's own level
        // stands for the whole tray.
        if (ceiling->Params[0] == 0.0f) {
            // A sloped tray needs both Age, used here as a switch, and an inset in Params[2]; if
            // either is zero the sides are built upright.
            AttachCeilingPart(BuildTrayTop(work.copy, ceiling, s), ceiling);
        } else if (ceiling->Age != 0.0f && ceiling->Params[2] != 0.0f) {
            AttachCeilingPart(BuildCeilingBase(work.copy, ceiling, s), ceiling);
            BuildSlopedTray(ceiling, work.copy, work.curved, s);
        } else {
            AttachCeilingPart(BuildTrayWall(work.copy, ceiling, work.curved, s), ceiling);
            AttachCeilingPart(BuildCeilingBase(work.copy, ceiling, s), ceiling);
            AttachCeilingPart(BuildTrayTop(work.copy, ceiling, s), ceiling);
        }
        return;
    }
    case kGableCeiling: case kHipCeiling:
        AttachCeilingPart(BuildCeilingBase(ceiling, ceiling, s), ceiling);
        BuildSlopedPlanes(ceiling, s);
        return;
    default:
        return;
    }
}

} // namespace

// Sets the first end level and raises the second by the pitch over the beam's length. Needs two
// points and a current design, and changes nothing without them.
void SetBeamSlope(PlanObject* ceiling) {
    PathPoint* p0 = ceiling ? ceiling->FirstPoint : nullptr;
    PathPoint* p1 = p0 ? p0->Next : nullptr;
    const DesignSettings* s = CurrentDesignSettings();
    if (!p1 || !s) {
        return;
    }
    // Both ends are cleared first, so repeated calls give the same result and a pitch of zero or
    // less leaves the beam level.
    p0->Elevation = p1->Elevation = 0.0f;
    const float angle = AngleFromPitch(ceiling->Params[0]);
    if (angle <= 0.0f) {
        return;
    }
    // The line rising from p0 at the pitch's angle, met by the upright through p1, in the beam's
    // own vertical plane (distance along it, rise).
    const float run = Distance2D(p0->X, p0->Y, p1->X, p1->Y);
    const float t = std::tan(angle / kDegrees);
    float x = 0.0f, rise = 0.0f;
    // The upright stands at x = run, so the lines meet at a height of run * tan(angle): a run of
    // 100 at 45 degrees rises 100.
    IntersectLines(0.0f, 0.0f, 1.0f, t, run, 0.0f, run, 1.0f, &x, &rise);
    if (std::fabs(x) < kNoIntersection && std::fabs(rise) < kNoIntersection) {
        // The rise was worked out in display units but Elevation is kept in plan units;
        // BuildCeilingBeam converts it back. If no meeting point is found, the end stays level.
        p1->Elevation = DisplayUnitsToPlan(rise, s, false);
    }
}

// Returns the direction, in degrees, of the edge that sets the first size. Fewer than four points
// gives 0 with both sizes 0.
float GetCeilingFrame(const PlanObject* ceiling, float* firstSize, float* secondSize) {
    *firstSize = *secondSize = 0.0f;
    const PathPoint* p0 = NthPoint(ceiling, 0);
    const PathPoint* p1 = NthPoint(ceiling, 1);
    const PathPoint* p2 = NthPoint(ceiling, 2);
    if (!NthPoint(ceiling, 3)) {
        return 0.0f;
    }
    float t = AngleOf(p0, p1) * kDegrees;
    if (ceiling->Subkind == kBarrelCeiling) {
        // A barrel does not go by how its outline lies: Params[4] picks the edge. Zero forces 90,
        // which takes the second edge below, and any other value forces 0, which takes the first.
        t = ceiling->Params[4] == 0.0f ? 90.0f : 0.0f;
    }
    const float d01 = Distance2D(p0->X, p0->Y, p1->X, p1->Y);
    const float d12 = Distance2D(p1->X, p1->Y, p2->X, p2->Y);
    // Picks whichever of the two edges lies closer to horizontal. If the first edge is 200 long at
    // 30 degrees and the second 100, the sizes are 200 and 100; with the first edge at 90 degrees
    // they become 100 and 200, and the second edge's direction is returned.
    if ((t > 315.0f && t <= 360.0f) || (t >= 0.0f && t <= 45.0f) || (t > 135.0f && t <= 225.0f)) {
        *firstSize = d01;
        *secondSize = d12;
        return AngleOf(p0, p1) * kDegrees;
    }
    *firstSize = d12;
    *secondSize = d01;
    return AngleOf(p1, p2) * kDegrees;
}

bool CeilingRidgeEnds(const PlanObject* ceiling, float r1[3], float r2[3]) {
    const PathPoint* p0 = NthPoint(ceiling, 0);
    const PathPoint* p1 = NthPoint(ceiling, 1);
    const PathPoint* p2 = NthPoint(ceiling, 2);
    const PathPoint* p3 = NthPoint(ceiling, 3);
    if (!p3) {
        return false;
    }
    const float w = Distance2D(p0->X, p0->Y, p3->X, p3->Y) / 2.0f;
    // Half the width times the pitch, plus the lift that is taken off again below. A pitch of 6
    // and a half width of 120 give 60 + 12 = 72, and the ridge ends up 60 above the outline, at
    // Height - 60.
    const float rise = ceiling->LineWidth / 12.0f * w + kRidgeLift;
    r1[0] = (p0->X + p3->X) / 2.0f;
    r1[2] = (p0->Y + p3->Y) / 2.0f;
    r2[0] = (p1->X + p2->X) / 2.0f;
    r2[2] = (p1->Y + p2->Y) / 2.0f;
    // The faces meet the ridge kRidgeLift below where its ends are first placed.
    r1[1] = p0->Height - rise + kRidgeLift;
    r2[1] = p1->Height - rise + kRidgeLift;
    if (ceiling->Subkind == kHipCeiling) {
        // Each end moves in by half the width, never past the middle of the ridge: on an outline
        // whose first edge is the shorter the ends would otherwise cross.
        const float a = AngleOf(p0, p1);
        // On an outline 300 along the first edge and 200 across, w is 100 and half the ridge 150,
        // so both ends move in 100 and leave a ridge of 100. With a first edge of 120 the limit of
        // 60 applies and the ends meet in the middle.
        const float shift = std::min(w, Distance2D(r1[0], r1[2], r2[0], r2[2]) / 2.0f);
        float dx = 0.0f, dy = 0.0f;
        PolarOffset(a, shift, &dx, &dy);
        r1[0] += dx;
        r1[2] += dy;
        r2[0] -= dx;
        r2[2] -= dy;
    }
    return true;
}

// Tests the plan strip of width Params[3] about the line through the first two points, the same
// footprint BuildCeilingBeam gives its part. Here z is the plan's y.
bool PointInCustomCeiling(float x, float z, const PlanObject* ceiling) {
    const PathPoint* p0 = ceiling ? ceiling->FirstPoint : nullptr;
    const PathPoint* p1 = p0 ? p0->Next : nullptr;
    const DesignSettings* s = CurrentDesignSettings();
    if (!p1 || !s) {
        return false;
    }
    float dx = 0.0f, dy = 0.0f;
    PolarOffset(AngleOf(p0, p1) + kPi / 2.0f, Display(ceiling->Params[3], s) / 2.0f, &dx, &dy);
    // The corners go round the strip, along one side and back along the other; listed in another
    // order the outline would cross itself and the test would miss points inside.
    const float footprint[8] = {p0->X + dx, p0->Y + dy, p1->X + dx, p1->Y + dy,
                                p1->X - dx, p1->Y - dy, p0->X - dx, p0->Y - dy};
    const float point[2] = {x, z};
    return PointInPolygon(point, footprint, 4) != 0;
}

void RegenerateCustomCeiling(PlanObject* ceiling) {
    if (!ceiling || ceiling->Kind != ObjectKind::CustomCeiling) {
        return;
    }
    // The scene records go while the old parts still exist, and the old parts go before new ones
    // are added, so repeated calls do not pile up parts.
    DropObjectSceneRecords(ceiling);
    FreeGeneratedParts(ceiling);
    BuildCustomCeilingBySubkind(ceiling);
}
