// Refitting a cabinet's body parts: the part builder every refit ends in, and the carcass,
// wall-cabinet box, counter top, toe kick, backsplashes and bar tops.
#include "building/cabinets/cabinet_part_rebuild.h"

#include <cmath>
#include <initializer_list>

#include "building/cabinets/cabinet_front_fitting.h"
#include "building/cabinets/cabinet_part_materials.h"
#include "building/generation/child_regeneration.h"
#include "core/app/app_state.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/cabinet_codes.h"
#include "core/ids/object_kinds.h"
#include "core/records/cabinet_record.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

// The corner wedge of the outdoor corner cabinet: the half angle of its slanted front and the
// directions of its outer corner and second straight edge from the apex, as the float values the
// cabinet has always used (close to pi/8, 5pi/8 and 3pi/4, but not those).
constexpr float kWedgeHalfAngle = 0.3926875f;
constexpr float kWedgeOuterCorner = 1.9634838f;
constexpr float kWedgeSecondEdge = 2.3561714f;
// The backsplash and bar top form the outer corner's direction from the half angle.
const float kWedgeSideDirection = (float)(kWedgeHalfAngle + kQuarterTurn);

// Backsplash sides: their bits in backSplashSides, taken in this order, and the index handed to
// the part builder.
constexpr uint8_t kBackSide = 0x1, kLeftSide = 0x2, kRightSide = 0x4;

// Minimum sizes of a wall cabinet's box (inches), and of the microwave's.
constexpr float kLeastWallBoxSize = 5.0f;
constexpr float kLeastFrontPerDoor = 3.0f;
constexpr float kLeastMicrowaveLength = 23.0f, kLeastMicrowaveDepth = 7.0f;
constexpr float kLeastMicrowaveHeightWithDoors = 17.0f, kLeastMicrowaveHeight = 13.0f;
// Sizes an oven or a cabinet with an oven and range below the counter keeps at least.
constexpr float kLeastOvenLength = 29.0f;
constexpr float kLeastOvenRangeDepth = 24.0f, kLeastOvenRangeBox = 26.0f;
// An outdoor toe kick stands in front of the carcass; an island's toe kick too recessed for its
// length or depth shrinks to a stub this wide each way from the centre.
constexpr float kOutdoorKickProjection = 0.5f;
constexpr float kToeKickStubHalf = 1.0f;

struct PlanPoint {
    float x, z;
};

PlanPoint Polar(PlanPoint from, float angle, float length) {
    float dx = 0.0f, dz = 0.0f;
    PolarOffset(angle, length, &dx, &dz);
    return {from.x + dx, from.z + dz};
}

// A part outline: four points in order.
struct Outline {
    float xs[4];
    float zs[4];

    void Set(int i, PlanPoint p) {
        xs[i] = p.x;
        zs[i] = p.z;
    }
    void Set(int i, float x, float z) {
        xs[i] = x;
        zs[i] = z;
    }
    // (left, back), (right, back), (right, front), (left, front).
    static Outline Rect(float left, float right, float back, float front) {
        return {{left, right, right, left}, {back, back, front, front}};
    }
};

// The record's lengths about the placement's centre: the cabinet's ends and faces in plan units.
struct Frame {
    const CabinetRecord* r;
    float cx, cz;

    Frame(const CabinetRecord* record, const CabinetPlacement& placement)
        : r(record), cx(placement.centreX), cz(placement.centreZ) {}
    float L() const { return r->cabLength; }
    float D() const { return r->cabDepth; }
    // x at `inches` from the centre toward the right end; z toward the front.
    float X(float inches) const { return cx + Plan(inches); }
    float Z(float inches) const { return cz + Plan(inches); }
    PlanPoint Apex() const { return {X(L() / 2.0f), Z(D() / 2.0f)}; }
    float WedgeDiagonal() const { return D() / std::cos(kWedgeHalfAngle); }
};

// The wedge: its outer corner, the end of the edge D behind the apex, the apex, the end of the
// second edge.
Outline CornerWedge(const Frame& f) {
    Outline o;
    const PlanPoint apex = f.Apex();
    o.Set(0, Polar(apex, kWedgeOuterCorner, Plan(f.WedgeDiagonal())));
    o.Set(1, f.X(f.L() / 2.0f), f.Z(-f.D() / 2.0f));
    o.Set(2, apex);
    o.Set(3, Polar(apex, kWedgeSecondEdge, Plan(f.D())));
    return o;
}

bool IsCornerWedge(const CabinetRecord* r) {
    return r->baseStyle == CabinetStyle::Corner && r->subStyle == CabinetStyle::OutdoorCorner;
}

// One of the two boxes each side of a knee opening (o wide, centred): its left and right x, and
// the signed offset of its centre.
struct SplitBox {
    float left, right, centre, width;
};
SplitBox OpeningSplit(const Frame& f, bool rightSide) {
    const float o = f.r->openingWidth, w = (f.L() - o) / 2.0f;
    if (rightSide) {
        return {f.X(o / 2.0f), f.X(w + o / 2.0f), (w + o) / 2.0f, w};
    }
    return {f.X(-(w + o / 2.0f)), f.X(-o / 2.0f), -(w + o) / 2.0f, w};
}

// The extrusion height and the bottom (inches above the cabinet's base) of a part code.
bool HeightAndBottom(int32_t code, const CabinetRecord* r, int32_t index, float* height, float* bottom) {
    switch (code) {
    case CabinetPartCode::Carcass:
        *height = r->boxHeight, *bottom = r->boxElev;
        return true;
    case CabinetPartCode::Door:
        *height = r->baseDoorHeight, *bottom = r->baseDoorElev;
        return true;
    case CabinetPartCode::Drawer:
        *height = r->drawerHeight, *bottom = r->drawerElev;
        return true;
    case CabinetPartCode::CounterTop:
        *height = r->ctHeight, *bottom = r->cabHeight + r->ctLift;
        return true;
    case CabinetPartCode::Backsplash:
        *height = r->backSplashHeight, *bottom = r->pieceHeight + r->ctHeight;
        return true;
    case CabinetPartCode::ToeKick:
        *height = r->toeKickHeight, *bottom = 0.0f;
        return true;
    case CabinetPartCode::WallCabinetBox:
        *height = r->topCabHeight, *bottom = r->topCabElevFromFloor;
        return true;
    case CabinetPartCode::TopDoor:
        *height = r->topDoorHeight, *bottom = r->topDoorElev;
        return true;
    case CabinetPartCode::ShelfCell: {
        // A file may hold no shelves for a stack that has cells: it counts as one.
        const int shelves = r->numOfShelves > 0 ? r->numOfShelves : 1;
        const float cell = (r->topCabHeight - (shelves + 1) * r->styleHeight) / shelves;
        *height = cell;
        *bottom = index * cell + r->topCabElevFromFloor + (index + 1) * r->styleHeight;
        return true;
    }
    case CabinetPartCode::BarTop:
        *height = r->barHeight, *bottom = r->pieceHeight + r->backSplashHeight + r->ctHeight;
        return true;
    case CabinetPartCode::DoorDetail:
        *height = r->baseWorkA, *bottom = r->baseWorkB;
        return true;
    case CabinetPartCode::DrawerDetail:
        *height = r->drawerWorkA, *bottom = r->drawerWorkB;
        return true;
    case CabinetPartCode::TopDoorDetail:
        *height = r->topWorkA, *bottom = r->topWorkB;
        return true;
    default:
        return false;
    }
}

void Build(PlanObject* part, const Outline& o, int32_t index, CabinetRecord* r,
           const CabinetPlacement& placement) {
    BuildCabinetPart(part, o.xs, o.zs, index, r, placement);
}

} // namespace

void BuildCabinetPart(PlanObject* part, const float* xs, const float* zs, int32_t index,
                      CabinetRecord* record, CabinetPlacement placement) {
    if (!part || !xs || !zs || !record || !CurrentDesignSettings() ||
        (part->Kind != ObjectKind::IslandCabinet && part->Kind != ObjectKind::WallCabinet)) {
        return;
    }
    float height = 0.0f, bottom = 0.0f;
    if (!HeightAndBottom(part->Subkind, record, index, &height, &bottom)) {
        return;
    }
    part->Params[2] = height;
    if (part->Subkind == CabinetPartCode::Carcass) {
        part->IntParams[0] = index;
    }
    // The toe kick stands on the cabinet's floor level.
    part->Elevation =
        (part->Subkind == CabinetPartCode::ToeKick ? 0.0f : Plan(bottom)) + placement.baseElevation;
    int i = 0;
    for (PathPoint* p = part->FirstPoint; p && i < part->PointCount && i < 4; p = p->Next, i++) {
        p->X = xs[i];
        p->Y = zs[i];
        p->Height = -part->Elevation;
    }
    RotateCabinetGeometry(part, placement);
    RegenerateSideStrips(part);
}

void RegenerateCabinetCarcass(PlanObject* part, CabinetRecord* record, CabinetPlacement placement,
                              int index) {
    if (!part || !record || !CurrentDesignSettings()) {
        return;
    }
    const Frame f(record, placement);
    Outline o;
    if (IsCornerWedge(record)) {
        o = CornerWedge(f);
    } else if (record->baseStyle != CabinetStyle::Corner && (record->layoutFlags & kFrontOpening)) {
        const SplitBox box = OpeningSplit(f, index == 0);
        o = Outline::Rect(box.left, box.right, f.Z(-f.D() / 2.0f), f.Z(f.D() / 2.0f));
    } else {
        o = Outline::Rect(f.X(-f.L() / 2.0f), f.X(f.L() / 2.0f), f.Z(-f.D() / 2.0f), f.Z(f.D() / 2.0f));
    }
    Build(part, o, index, record, placement);
}

void RegenerateWallCabinetBox(PlanObject* part, CabinetRecord* record, CabinetPlacement placement) {
    if (!part || !record || !CurrentDesignSettings()) {
        return;
    }
    CabinetRecord* r = record;
    const int n = r->numOfDoors;
    auto atLeast = [](float* field, float least) {
        if (*field < least) {
            *field = least;
        }
    };
    if (n == 0) {
        atLeast(&r->cabLength, kLeastWallBoxSize);
    }
    atLeast(&r->topCabHeight, kLeastWallBoxSize);
    atLeast(&r->topCabDepth, kLeastWallBoxSize);
    if (n > 0) {
        if (2.0f * r->styleHeight + kLeastWallBoxSize > r->topCabHeight) {
            r->styleHeight = (r->topCabHeight - kLeastWallBoxSize) / 2.0f;
        }
        if ((n + 1) * r->styleWidth + kLeastFrontPerDoor * n > r->cabLength) {
            r->styleWidth = (r->cabLength - kLeastFrontPerDoor * n) / (n + 1);
        }
    }
    atLeast(&r->toeKickHeight, 0.0f);
    atLeast(&r->styleHeight, 0.0f);
    atLeast(&r->styleWidth, 0.0f);
    if (r->subStyle == CabinetStyle::Microwave) {
        atLeast(&r->cabLength, kLeastMicrowaveLength);
        atLeast(&r->topCabDepth, kLeastMicrowaveDepth);
        if (n > 0) {
            atLeast(&r->topCabHeight, kLeastMicrowaveHeightWithDoors);
            if (2.0f * r->styleHeight + kLeastMicrowaveHeightWithDoors > r->topCabHeight) {
                r->styleHeight = (r->topCabHeight - kLeastMicrowaveHeightWithDoors) / 2.0f;
            }
        } else {
            atLeast(&r->topCabHeight, kLeastMicrowaveHeight);
        }
    }
    const Frame f(r, placement);
    const float back = f.Z(-f.D() / 2.0f);
    const Outline o = Outline::Rect(f.X(-f.L() / 2.0f), f.X(f.L() / 2.0f), back, back + Plan(r->topCabDepth));
    r->topCabElevFromFloor = r->cabHeight + r->topCabElev + r->ctHeight;
    Build(part, o, -1, r, placement);
}

void RegenerateCounterTop(PlanObject* part, CabinetRecord* record, CabinetPlacement placement) {
    if (!part || !record || !CurrentDesignSettings()) {
        return;
    }
    const Frame f(record, placement);
    const CabinetRecord* r = record;
    Outline o;
    switch (r->baseStyle) {
    case CabinetStyle::Base:
    case CabinetStyle::BaseWithTop:
    case CabinetStyle::Island:
        o = Outline::Rect(f.X(-(f.L() / 2.0f + r->ctOverLeft)), f.X(f.L() / 2.0f + r->ctOverRight),
                          f.Z(-(f.D() / 2.0f + r->ctOverBack)), f.Z(f.D() / 2.0f) + Plan(r->ctOver));
        break;
    case CabinetStyle::Corner:
        o = IsCornerWedge(r)
                ? CornerWedge(f)
                : Outline::Rect(f.X(-f.L() / 2.0f), f.X(f.L() / 2.0f), f.Z(-f.D() / 2.0f), f.Z(f.D() / 2.0f));
        break;
    default: // no counter top of its own: the part keeps its outline
        return;
    }
    Build(part, o, -1, record, placement);
}

void RegenerateToeKick(PlanObject* part, CabinetRecord* record, CabinetPlacement placement, int index) {
    if (!part || !record || !CurrentDesignSettings()) {
        return;
    }
    CabinetRecord* r = record;
    const float recess = r->toeKickDepth;
    Outline o;
    switch (r->baseStyle) {
    case CabinetStyle::Base:
    case CabinetStyle::BaseWithTop:
    case CabinetStyle::Bookshelf: {
        r->toeKickHeight = r->boxElev;
        if (r->subStyle == CabinetStyle::OvenAndRange) {
            if (r->cabLength < kLeastOvenLength) {
                r->cabLength = kLeastOvenLength;
            }
            if (r->cabHeight - r->toeKickHeight < kLeastOvenRangeBox) {
                r->cabHeight = r->toeKickHeight + kLeastOvenRangeBox;
            }
            if (r->cabDepth < kLeastOvenRangeDepth) {
                r->cabDepth = kLeastOvenRangeDepth;
            }
        }
        const Frame f(r, placement);
        float left = f.X(-f.L() / 2.0f), right = f.X(f.L() / 2.0f);
        if (r->layoutFlags & kFrontOpening) {
            const SplitBox box = OpeningSplit(f, index != 0);
            left = box.left, right = box.right;
        }
        float front = f.Z(-f.D() / 2.0f); // a recess as deep as the cabinet leaves no kick
        if (r->outdoor) {
            front = f.Z(f.D() / 2.0f + kOutdoorKickProjection);
        } else if (f.D() > recess) {
            front = f.Z(f.D() / 2.0f - recess);
        }
        o = Outline::Rect(left, right, f.Z(-f.D() / 2.0f), front);
        break;
    }
    case CabinetStyle::Island: {
        r->toeKickHeight = r->boxElev;
        const float sides = r->subStyle == CabinetStyle::IslandWithoutOverhang ? 0.0f : recess;
        const Frame f(r, placement);
        float left = f.X(-(f.L() / 2.0f - sides)), right = f.X(f.L() / 2.0f - sides);
        if (2.0f * recess > f.L()) {
            left = f.X(-kToeKickStubHalf), right = f.X(kToeKickStubHalf);
        } else if (r->layoutFlags & kFrontOpening) {
            const SplitBox box = OpeningSplit(f, index != 0);
            left = f.X(-(box.width / 2.0f - sides - box.centre));
            right = f.X(box.width / 2.0f - sides + box.centre);
        }
        float back = f.Z(-kToeKickStubHalf), front = f.Z(kToeKickStubHalf);
        if (2.0f * recess < f.D()) {
            back = f.Z(-(f.D() / 2.0f - sides));
            front = f.Z(f.D() / 2.0f - recess);
        }
        o = Outline::Rect(left, right, back, front);
        break;
    }
    case CabinetStyle::Corner: {
        const Frame f(r, placement);
        if (IsCornerWedge(r)) {
            o = CornerWedge(f);
            break;
        }
        r->toeKickHeight = r->boxElev;
        // Only the left end is set back: the right end meets the neighbouring cabinet.
        const float left = f.L() <= recess ? f.X(f.L() / 2.0f) : f.X(-(f.L() / 2.0f - recess));
        o = Outline::Rect(left, f.X(f.L() / 2.0f), f.Z(-f.D() / 2.0f), f.Z(f.D() / 2.0f));
        break;
    }
    case CabinetStyle::DoubleOven:
    case CabinetStyle::SingleOven: {
        if (r->cabLength < kLeastOvenLength) {
            r->cabLength = kLeastOvenLength;
        }
        const Frame f(r, placement);
        const float front = f.D() > recess ? f.Z(f.D() / 2.0f - recess) : f.Z(-f.D() / 2.0f);
        o = Outline::Rect(f.X(-f.L() / 2.0f), f.X(f.L() / 2.0f), f.Z(-f.D() / 2.0f), front);
        if (r->numOfDoors == 0 && r->applianceElev < r->toeKickHeight) {
            r->applianceElev = r->toeKickHeight;
        }
        if (r->toeKickHeight < 0.0f) {
            r->toeKickHeight = 0.0f;
        }
        break;
    }
    default:
        return;
    }
    Build(part, o, 0, r, placement);
}

namespace {

// The first side chosen and not yet built, taken into the done-set; 0 when none is left.
uint8_t TakeSide(const CabinetRecord* r, uint8_t* done) {
    for (uint8_t side : {kBackSide, kRightSide, kLeftSide}) {
        if ((r->backSplashSides & side) && !(*done & side)) {
            *done |= side;
            return side;
        }
    }
    return 0;
}

Outline BacksplashOutline(const Frame& f, uint8_t side) {
    const CabinetRecord* r = f.r;
    const float T = r->backSplashThick, L = f.L(), D = f.D();
    if (IsCornerWedge(r)) {
        const PlanPoint apex = f.Apex();
        const float diagonal = f.WedgeDiagonal(), inset = T / std::cos(kWedgeHalfAngle);
        Outline o;
        if (side == kBackSide) {
            o.Set(0, Polar(apex, kWedgeSideDirection, Plan(diagonal)));
            o.Set(1, f.X(L / 2.0f), f.Z(-D / 2.0f));
            o.Set(2, f.X(L / 2.0f), f.Z(-(D / 2.0f - T)));
            o.Set(3, Polar(apex, kWedgeSideDirection, Plan(diagonal - inset)));
        } else if (side == kRightSide) {
            o = Outline::Rect(f.X(L / 2.0f - T), f.X(L / 2.0f), f.Z(-D / 2.0f), f.Z(D / 2.0f));
        } else {
            o.Set(0, Polar(apex, kWedgeSideDirection, Plan(diagonal - inset)));
            o.Set(1, Polar(apex, kWedgeSideDirection, Plan(diagonal)));
            o.Set(2, Polar(apex, kWedgeSecondEdge, Plan(D)));
            o.Set(3, Polar(apex, kWedgeSecondEdge, Plan(D - T)));
        }
        return o;
    }
    // The corner cabinet has no overhangs to follow.
    const bool corner = r->baseStyle == CabinetStyle::Corner;
    const float lo = corner ? 0.0f : r->ctOverLeft, ro = corner ? 0.0f : r->ctOverRight;
    const float b = corner ? 0.0f : r->ctOverBack;
    const float back = f.Z(-(D / 2.0f + b)), inner = f.Z(-(D / 2.0f + b - T)), front = f.Z(D / 2.0f);
    if (side == kBackSide) {
        return Outline::Rect(f.X(-(L / 2.0f + lo)), f.X(L / 2.0f + ro), back, inner);
    }
    // The end strips run from the counter top's back edge to the front face, inner edge first.
    if (side == kRightSide) {
        return Outline::Rect(f.X(L / 2.0f - T + ro), f.X(L / 2.0f + ro), back, front);
    }
    return Outline::Rect(f.X(-(L / 2.0f - T + lo)), f.X(-(L / 2.0f + lo)), back, front);
}

Outline BarTopOutline(const Frame& f, uint8_t side) {
    const CabinetRecord* r = f.r;
    const float T = r->backSplashThick, L = f.L(), D = f.D(), O = r->barOver;
    const float OL = r->barOverLeft, OR = r->barOverRight;
    const bool rightChosen = r->backSplashSides & kRightSide, leftChosen = r->backSplashSides & kLeftSide;
    if (IsCornerWedge(r)) {
        const PlanPoint apex = f.Apex();
        const float cosine = std::cos(kWedgeHalfAngle), diagonal = f.WedgeDiagonal();
        Outline o;
        if (side == kBackSide) {
            o.Set(0, Polar(apex, kWedgeSideDirection, Plan(diagonal + O / cosine)));
            o.Set(1, f.X(L / 2.0f), f.Z(-(D / 2.0f + O)));
            o.Set(2, f.X(L / 2.0f), f.Z(-(D / 2.0f - T)));
            o.Set(3, Polar(apex, kWedgeSideDirection, Plan(diagonal - T / cosine)));
        } else if (side == kRightSide) {
            o = Outline::Rect(f.X(L / 2.0f - T), f.X(L / 2.0f), f.Z(-D / 2.0f), f.Z(D / 2.0f));
        } else {
            o.Set(0, Polar(apex, kWedgeSideDirection, Plan(diagonal - T / cosine)));
            o.Set(1, Polar(apex, kWedgeSideDirection, Plan(diagonal + O / cosine)));
            o.Set(2, Polar(apex, kWedgeSecondEdge, Plan(D + OL)));
            o.Set(3, Polar(apex, kWedgeSecondEdge, Plan(D - T)));
        }
        return o;
    }
    const bool corner = r->baseStyle == CabinetStyle::Corner;
    const float lo = corner ? 0.0f : r->ctOverLeft, ro = corner ? 0.0f : r->ctOverRight;
    const float b = corner ? 0.0f : r->ctOverBack;
    // The side slabs start at the back backsplash's inner face, clear of the back slab.
    const float inner = f.Z(-(D / 2.0f + b - T)), front = f.Z(D / 2.0f);
    if (side == kBackSide) {
        Outline o;
        o.Set(0, f.X(-(L / 2.0f + lo)), f.Z(-(D / 2.0f + b + O)));
        o.Set(1, f.X(L / 2.0f + ro), f.Z(-(D / 2.0f + b + O)));
        o.Set(2, f.X(L / 2.0f + ro + (rightChosen ? OR : 0.0f)), inner);
        o.Set(3, f.X(-(L / 2.0f + lo + (leftChosen ? OL : 0.0f))), inner);
        return o;
    }
    if (side == kRightSide) {
        return Outline::Rect(f.X(L / 2.0f - T + ro), f.X(L / 2.0f + OR + ro), inner, front);
    }
    return Outline::Rect(f.X(-(L / 2.0f - T + lo)), f.X(-(L / 2.0f + OL + lo)), inner, front);
}

void RegenerateStrip(PlanObject* part, CabinetRecord* record, const CabinetPlacement& placement,
                     uint8_t* done, Outline (*outline)(const Frame&, uint8_t)) {
    if (!part || !record || !done || !CurrentDesignSettings()) {
        return;
    }
    const uint8_t side = TakeSide(record, done);
    if (!side) {
        return;
    }
    const Outline o = outline(Frame(record, placement), side);
    // The strips stand on the counter top, the bar tops on the strips.
    record->pieceHeight = record->cabHeight;
    Build(part, o, side == kBackSide ? 0 : 1, record, placement);
}

} // namespace

void RegenerateBacksplash(PlanObject* part, CabinetRecord* record, CabinetPlacement placement,
                          uint8_t* done) {
    RegenerateStrip(part, record, placement, done, BacksplashOutline);
}

void RegenerateBarTop(PlanObject* part, CabinetRecord* record, CabinetPlacement placement, uint8_t* done) {
    RegenerateStrip(part, record, placement, done, BarTopOutline);
}
