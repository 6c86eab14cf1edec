// Building the parts of cabinets: a new cabinet's record and first parts for its base style, and
// the refit of every part to the record and to the cabinet's outline or wall opening after each
// change.
#include "building/cabinets/cabinet_parts.h"

#include <cmath>
#include <cstddef>

#include "building/cabinets/cabinet_catalog.h"
#include "building/cabinets/cabinet_dimensions.h"
#include "building/cabinets/cabinet_hardware.h"
#include "building/cabinets/cabinet_part_builders.h"
#include "building/cabinets/cabinet_part_rebuild.h"
#include "building/openings/opening_parts.h"
#include "core/app/app_state.h"
#include "core/edits/object_transforms.h"
#include "core/edits/selection.h"
#include "core/geometry/extents.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/cabinet_codes.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_cabinets.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_scene.h"
#include "core/records/cabinet_record.h"
#include "core/records/document.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

// The styles as chosen that stand for a base style of their own; each keeps the style it was
// chosen as in its record.
struct StyleMapping {
    int32_t chosen;
    int32_t baseStyle;
};
constexpr StyleMapping kBaseStyles[] = {
    {4006, CabinetStyle::DoubleOven}, {4007, CabinetStyle::SingleOven},   {4008, CabinetStyle::Base},
    {4009, CabinetStyle::Top},        {4010, CabinetStyle::Base},         {4011, CabinetStyle::Base},
    {4012, CabinetStyle::Island},     {4015, CabinetStyle::Refrigerator}, {4016, CabinetStyle::Refrigerator},
    {4017, CabinetStyle::Base},       {4018, CabinetStyle::Island},       {4031, CabinetStyle::Base},
    {4032, CabinetStyle::Base},       {4033, CabinetStyle::Base},         {4034, CabinetStyle::Base},
    {4035, CabinetStyle::Base},       {4036, CabinetStyle::Base},         {4037, CabinetStyle::Base},
    {4038, CabinetStyle::Base},       {4039, CabinetStyle::Base},         {4040, CabinetStyle::Corner},
};

// The appliance styles on a base cabinet's box that have no doors or drawers of their own.
constexpr int16_t kAppliancesWithoutFronts[] = {4008, 4010, 4017, 4031, 4032, 4034, 4038};

// Selection modes: handles drawn, and off.
constexpr int8_t kSelectWithHandles = 1;
constexpr int8_t kDeselect = 2;

bool IsOutdoor(const PlanObject* cabinet) {
    return cabinet->IntParams[0] == kOutdoorCabinetMark;
}

bool IsApplianceWithoutFronts(int16_t subStyle) {
    for (int16_t style : kAppliancesWithoutFronts) {
        if (style == subStyle) {
            return true;
        }
    }
    return false;
}

// The base styles whose appliance symbol a regeneration loads when the cabinet has none yet.
bool WantsApplianceSymbol(const CabinetRecord* r) {
    const int16_t b = r->baseStyle;
    return (b >= CabinetStyle::Refrigerator && b <= CabinetStyle::OvenAndRange) ||
           (b >= CabinetStyle::DoubleGasGrill && b <= CabinetStyle::SideBurner) ||
           b == CabinetStyle::Buffet || b == CabinetStyle::OutdoorSink || r->subStyle != 0;
}

// The builders of a new cabinet's parts, in the order that makes their child order. The appliance
// symbol is loaded at its place in the order (a range's, a microwave's only for those styles); the
// bar tops are an outdoor cabinet's only.
enum class FirstPart {
    Carcass,
    TopBox,
    Countertop,
    ToeKick,
    Fronts,
    Backsplash,
    Symbol,
    RangeSymbol,
    BarTop
};
using F = FirstPart;
constexpr F kBaseAppliance[] = {F::Carcass, F::Countertop, F::ToeKick, F::Backsplash, F::Symbol, F::BarTop};
constexpr F kBase[] = {F::Carcass,    F::Countertop,  F::ToeKick, F::Fronts,
                       F::Backsplash, F::RangeSymbol, F::BarTop};
constexpr F kTop[] = {F::TopBox, F::Fronts, F::RangeSymbol};
constexpr F kBaseWithTop[] = {F::Carcass, F::TopBox,     F::Countertop, F::ToeKick,
                              F::Fronts,  F::Backsplash, F::BarTop};
constexpr F kCorner[] = {F::Carcass, F::Countertop, F::ToeKick, F::Backsplash, F::BarTop};
constexpr F kIsland[] = {F::Carcass, F::Countertop, F::ToeKick, F::Fronts, F::RangeSymbol};
constexpr F kRefrigerator[] = {F::Carcass, F::Fronts, F::Symbol};
constexpr F kOven[] = {F::Carcass, F::ToeKick, F::Fronts, F::Symbol};
constexpr F kBookshelf[] = {F::Carcass, F::ToeKick, F::Fronts};

struct FirstParts {
    const F* first = nullptr;
    size_t count = 0;
    const F* begin() const { return first; }
    const F* end() const { return first + count; }
};
template <size_t N> FirstParts Steps(const F (&steps)[N]) {
    return {steps, N};
}

FirstParts FirstPartsOf(const CabinetRecord* r) {
    switch (r->baseStyle) {
    case CabinetStyle::Base:
        return IsApplianceWithoutFronts(r->subStyle) ? Steps(kBaseAppliance) : Steps(kBase);
    case CabinetStyle::Top:
        return Steps(kTop);
    case CabinetStyle::BaseWithTop:
        return Steps(kBaseWithTop);
    case CabinetStyle::Corner:
        return Steps(kCorner);
    case CabinetStyle::Island:
        return Steps(kIsland);
    case CabinetStyle::Refrigerator:
        return Steps(kRefrigerator);
    case CabinetStyle::DoubleOven:
    case CabinetStyle::SingleOven:
        return Steps(kOven);
    case CabinetStyle::Bookshelf:
        return Steps(kBookshelf);
    default:
        return {};
    }
}

// The styles whose appliance sits on a cabinet with fronts: a range, a microwave, an island range.
bool IsRangeStyle(int16_t subStyle) {
    return subStyle == CabinetStyle::Range || subStyle == CabinetStyle::Microwave ||
           subStyle == CabinetStyle::IslandRange;
}

void BuildFirstParts(PlanObject* cabinet, CabinetRecord* r, float x, float z,
                     const CabinetPlacement& placement) {
    for (FirstPart step : FirstPartsOf(r)) {
        switch (step) {
        case FirstPart::Carcass:
            BuildCabinetCarcass(cabinet, x, z, placement);
            break;
        case FirstPart::TopBox:
            BuildTopCabinetBox(cabinet, x, z, placement);
            break;
        case FirstPart::Countertop:
            BuildCountertop(cabinet, x, z, placement);
            break;
        case FirstPart::ToeKick:
            BuildToeKick(cabinet, x, z, placement);
            break;
        case FirstPart::Fronts:
            BuildCabinetDoorsAndDrawers(cabinet, x, z, placement);
            break;
        case FirstPart::Backsplash:
            BuildBacksplash(cabinet, x, z, placement);
            break;
        case FirstPart::RangeSymbol:
            if (!IsRangeStyle(r->subStyle)) {
                break;
            }
            [[fallthrough]];
        case FirstPart::Symbol:
            PlaceApplianceSymbols(r->baseStyle, cabinet);
            break;
        case FirstPart::BarTop:
            if (IsOutdoor(cabinet)) {
                BuildBarTop(cabinet, x, z, placement);
            }
            break;
        }
    }
}

// The object's plan bounds and 3D extent, each from an empty box.
void RefreshCabinetBounds(PlanObject* cabinet) {
    SetEmptyScreenBox(cabinet->Bounds2D);
    AddObjectExtent(cabinet, 0, cabinet->Bounds2D, 0, 0);
    SetEmptyExtentBox(cabinet->Extent3D);
    ExtendExtentsByObject(cabinet, 0, cabinet->Extent3D, 0);
}

void FreeChildrenWhere(PlanObject* cabinet, bool (*drop)(const PlanObject* cabinet, int32_t code)) {
    if (!cabinet || !g_App.currentDocument) {
        return;
    }
    for (PlanObject* child = cabinet->FirstChild; child;) {
        PlanObject* next = child->Next;
        if (drop(cabinet, child->Subkind)) {
            FreePlanObject(child);
        }
        child = next;
    }
}

// Where a cabinet stands: its front line from a to b, the point M at d along it, F at t off it on
// the side s turns to. The cabinet's angle is that side's direction turned a quarter turn on.
struct FrontLine {
    float ax, az, bx, bz;
    float along; // d
    float off;   // t
    float side;  // s
};

// A fresh catalog definition of the style that keeps what the user painted on the old one; null
// when the catalog cannot give it.
CabinetRecord* ReadRestyledRecord(const CabinetRecord* old, int32_t style, int16_t subStyle) {
    CabinetRecord* record = ReadCabinetDefinition(style, subStyle, old->outdoor != 0);
    if (!record) {
        return nullptr;
    }
    for (int i = 0; i < kCabinetMaterials; i++) {
        CabinetMaterials(record)[i] = CabinetMaterials(const_cast<CabinetRecord*>(old))[i];
    }
    for (int i = 0; i < kCabinetSurfacePairs; i++) {
        record->partSurfaces[i] = old->partSurfaces[i];
    }
    return record;
}

} // namespace

bool RebuildCabinetParts(PlanObject* cabinet, float x, float z, float angle, int32_t style, int32_t subStyle,
                         bool reread) {
    CabinetRecord* old = CabinetRecordOf(cabinet);
    if (!old || !g_App.currentDocument) {
        return false;
    }
    // The new definition is read before anything is freed: a cabinet whose read fails keeps its
    // parts and its record.
    CabinetRecord* fresh = reread ? ReadRestyledRecord(old, style, (int16_t)subStyle) : nullptr;
    if (reread && !fresh) {
        return false;
    }
    DropObjectSceneRecords(cabinet);
    while (cabinet->FirstChild) {
        FreePlanObject(cabinet->FirstChild);
    }
    SetLinkedObject(cabinet, nullptr);
    if (fresh) {
        fresh->baseStyle = (int16_t)style;
        fresh->subStyle = (int16_t)subStyle;
        FreeCabinetRecord(old);
        cabinet->OwnedRecord = fresh;
    }
    CabinetRecord* r = CabinetRecordOf(cabinet);
    CreateCabinet(cabinet, x, z, angle, r->baseStyle, r->subStyle, 0);
    return true;
}

PlanObject* CreateCabinet(PlanObject* cabinet, float x, float z, float angle, int32_t style, int32_t subStyle,
                          int16_t reread) {
    if (!cabinet) {
        return nullptr;
    }
    if (subStyle == 0) {
        for (const StyleMapping& m : kBaseStyles) {
            if (m.chosen == style) {
                style = m.baseStyle;
                subStyle = m.chosen;
                break;
            }
        }
    }
    auto* old = static_cast<CabinetRecord*>(cabinet->OwnedRecord);
    CabinetRecord* record = old;
    if (old && reread) {
        record = ReadRestyledRecord(old, style, (int16_t)subStyle);
        if (!record) {
            return cabinet;
        }
        FreeCabinetRecord(old);
        cabinet->OwnedRecord = nullptr;
    } else if (!old) {
        record = ReadCabinetDefinition(style, (int16_t)subStyle, IsOutdoor(cabinet));
        if (!record) {
            return cabinet;
        }
    }
    if (record != old) {
        if (style != 0) {
            record->baseStyle = (int16_t)style;
        }
        if (subStyle != 0) {
            record->subStyle = (int16_t)subStyle;
        }
    }
    x += std::sin(angle) * record->cabDepth;
    z += std::cos(angle) * record->cabDepth;
    CabinetPlacement placement = {};
    placement.angle = angle;
    placement.centreX = x;
    placement.centreZ = z;
    cabinet->OwnedRecord = record;
    record->outdoor = IsOutdoor(cabinet) ? 1 : 0;
    BuildFirstParts(cabinet, record, x, z, placement);
    RefreshCabinetBounds(cabinet);
    if (OpeningRecord* opening = OpeningRecordOf(cabinet)) {
        const DesignSettings* settings = CurrentDesignSettings();
        opening->width = PlanUnitsToDisplay(record->cabLength, settings, false);
        opening->height = PlanUnitsToDisplay(record->cabDepth, settings, false);
    } else {
        RotateCabinetGeometry(cabinet, placement);
    }
    return cabinet;
}

void RegenerateCabinet(PlanObject* cabinet) {
    Document* doc = g_App.currentDocument;
    CabinetRecord* r = CabinetRecordOf(cabinet);
    if (!doc || !doc->settings || !r || !cabinet->FirstChild) {
        return;
    }
    const DesignSettings* settings = doc->settings;
    const bool wasSelected = IsObjectSelected(cabinet);
    OpeningRecord* opening = OpeningRecordOf(cabinet);
    FrontLine line = {};
    if (cabinet->Parent) {
        if (!opening || !opening->segmentStart || !opening->segmentEnd) {
            return;
        }
        line = {opening->segmentStart->X,
                opening->segmentStart->Y,
                opening->segmentEnd->X,
                opening->segmentEnd->Y,
                opening->offset,
                HostThickness(cabinet->Parent, settings) / 2.0f + 0.1f,
                (float)(opening->flip ? kQuarterTurn : -kQuarterTurn)};
    } else {
        const PathPoint* p1 = cabinet->FirstPoint;
        const PathPoint* p2 = p1 ? p1->Next : nullptr;
        if (!p2 || !p2->Next || !p2->Next->Next) {
            return;
        }
        line = {p1->X,
                p1->Y,
                p2->X,
                p2->Y,
                Distance2D(p1->X, p1->Y, p2->X, p2->Y) / 2.0f,
                0.0f,
                (float)kQuarterTurn};
    }
    float length = 0.0f;
    const float theta = VectorAngleAndLength(line.ax, line.az, line.bx, line.bz, &length);
    if (length == 0.0f) {
        return;
    }
    float mx = 0.0f, mz = 0.0f, fx = 0.0f, fz = 0.0f;
    PolarOffset(theta, line.along, &mx, &mz);
    PolarOffset(theta + line.side, line.off, &fx, &fz);
    fx += line.ax + mx;
    fz += line.az + mz;
    const float phi = (float)(theta + line.side + kQuarterTurn);
    CabinetPlacement placement = {};
    if (opening && cabinet->Parent) {
        opening->width = PlanUnitsToDisplay(r->cabLength, settings, false);
        // A record read from a file may carry the opening's depth; a new one keeps the depth the
        // cabinet was hung with rather than an opening of none.
        if (r->wallOpeningHeight != 0.0f) {
            opening->height = PlanUnitsToDisplay(r->wallOpeningHeight, settings, false);
        }
        placement.baseElevation = PlanUnitsToDisplay(opening->segmentStart->Elevation, settings, false) +
                                  opening->elevation + OpeningFloorDepth(cabinet->Parent, opening, settings);
    }
    // The centre lies half the depth behind the front line. (Half the depth in plan units: the
    // depth in inches is the same length only at the default drawing scale.)
    const float halfDepth = PlanUnitsToDisplay(r->cabDepth, settings, false) / 2.0f;
    placement.angle = phi;
    placement.centreX = fx + std::sin(phi) * halfDepth;
    placement.centreZ = fz + std::cos(phi) * halfDepth;
    SetObjectSelected(cabinet, kDeselect, 0);
    ClampCabinetDimensions(r);
    int carcasses = 0, doors = 0, drawers = 0, toeKicks = 0, topDoors = 0, shelfCells = 0;
    uint8_t backsplashBuilt = 0, barTopBuilt = 0;
    for (PlanObject* part = cabinet->FirstChild; part; part = part->Next) {
        switch (part->Subkind) {
        case CabinetPartCode::Carcass:
            RegenerateCabinetCarcass(part, r, placement, carcasses++);
            break;
        case CabinetPartCode::Door:
            RegenerateCabinetDoor(part, r, placement, doors++);
            break;
        case CabinetPartCode::Drawer:
            RegenerateCabinetDrawer(part, r, placement, drawers++);
            break;
        case CabinetPartCode::CounterTop:
            RegenerateCounterTop(part, r, placement);
            break;
        case CabinetPartCode::Backsplash:
            RegenerateBacksplash(part, r, placement, &backsplashBuilt);
            break;
        case CabinetPartCode::ToeKick:
            RegenerateToeKick(part, r, placement, toeKicks++);
            break;
        case CabinetPartCode::WallCabinetBox:
            RegenerateWallCabinetBox(part, r, placement);
            break;
        case CabinetPartCode::TopDoor:
            RegenerateTopDoor(part, r, placement, topDoors++);
            break;
        case CabinetPartCode::ShelfCell:
            RegenerateShelfCell(part, r, placement, shelfCells++);
            break;
        case CabinetPartCode::BarTop:
            RegenerateBarTop(part, r, placement, &barTopBuilt);
            break;
        default:
            break;
        }
    }
    if (!cabinet->LinkedObject && WantsApplianceSymbol(r)) {
        PlaceApplianceSymbols(r->baseStyle, cabinet);
        r->planAngle = 0.0f;
    }
    PositionApplianceSymbol(cabinet, phi, placement);
    DropObjectSceneRecords(cabinet);
    if (!opening) {
        RebuildObjectTree3D(cabinet);
        // The outline follows the record's size about the centre, its front edge keeping its
        // direction. The size is the one kept after the clamp above: an outline laid at a depth
        // the record no longer has would move the cabinet when it is next laid.
        const float halfLength = PlanUnitsToDisplay(r->cabLength, settings, false) / 2.0f;
        const float keptHalfDepth = PlanUnitsToDisplay(r->cabDepth, settings, false) / 2.0f;
        const float corners[4][2] = {{-halfLength, keptHalfDepth},
                                     {halfLength, keptHalfDepth},
                                     {halfLength, -keptHalfDepth},
                                     {-halfLength, -keptHalfDepth}};
        int i = 0;
        for (PathPoint* p = cabinet->FirstPoint; p && i < 4; p = p->Next, i++) {
            p->X = corners[i][0];
            p->Y = corners[i][1];
            OffsetPoint(&p->X, &p->Y, placement.centreX, placement.centreZ);
            RotatePointAbout(&p->X, &p->Y, placement.centreX, placement.centreZ, theta);
        }
    }
    RefreshCabinetBounds(cabinet);
    if (wasSelected) {
        SetObjectSelected(cabinet, kSelectWithHandles, 1);
        UpdatePropertyPanel(1);
    }
}

void BuildCabinetDoorsAndDrawers(PlanObject* cabinet, float x, float z, CabinetPlacement placement) {
    const CabinetRecord* r = CabinetRecordOf(cabinet);
    if (!r) {
        return;
    }
    const bool doors = r->baseStyle == CabinetStyle::Base || r->baseStyle == CabinetStyle::BaseWithTop ||
                       r->baseStyle == CabinetStyle::Island || r->baseStyle == CabinetStyle::Refrigerator ||
                       r->baseStyle == CabinetStyle::DoubleOven || r->baseStyle == CabinetStyle::SingleOven ||
                       r->baseStyle == CabinetStyle::Bookshelf;
    const bool topDoors = r->baseStyle == CabinetStyle::Top || r->baseStyle == CabinetStyle::BaseWithTop ||
                          r->baseStyle == CabinetStyle::DoubleOven ||
                          r->baseStyle == CabinetStyle::SingleOven;
    const bool drawers = (r->baseStyle == CabinetStyle::Base || r->baseStyle == CabinetStyle::BaseWithTop ||
                          r->baseStyle == CabinetStyle::Island) &&
                         r->numOfDrawers > 0;
    if (doors) {
        BuildBaseDoors(cabinet, x, z, placement);
    }
    if (topDoors) {
        BuildTopDoorsAndShelves(cabinet, x, z, placement);
    }
    if (drawers) {
        BuildDrawerFronts(cabinet, x, z, placement);
    }
}

void FreeCabinetDoorParts(PlanObject* cabinet) {
    FreeChildrenWhere(cabinet, [](const PlanObject*, int32_t code) {
        return code == CabinetPartCode::Door || code == CabinetPartCode::Drawer ||
               code == CabinetPartCode::TopDoor || code == CabinetPartCode::ShelfCell ||
               code == CabinetPartCode::DoorDetail || code == CabinetPartCode::DrawerDetail ||
               code == CabinetPartCode::TopDoorDetail;
    });
}

void FreeCabinetBacksplashParts(PlanObject* cabinet) {
    FreeChildrenWhere(cabinet, [](const PlanObject* owner, int32_t code) {
        return code == CabinetPartCode::Backsplash || (code == CabinetPartCode::BarTop && IsOutdoor(owner));
    });
}
