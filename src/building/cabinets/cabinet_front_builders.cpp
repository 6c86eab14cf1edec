// The first fronts of a new cabinet (base doors, drawer fronts, top doors and shelf cells) and the
// frame and panel pieces of framed and panel fronts.
#include <initializer_list>

#include "building/cabinets/cabinet_front_fitting.h"
#include "building/cabinets/cabinet_part_builders.h"
#include "building/cabinets/cabinet_styles.h"
#include "core/ids/cabinet_codes.h"
#include "core/records/cabinet_record.h"

namespace {

// A front is half an inch deep, a frame piece three quarters, a panel piece one inch; a panel sits
// one inch inside its door's edges.
constexpr float kFrontDepth = 0.5f;
constexpr float kFramePieceDepth = 0.75f;
constexpr float kPanelPieceDepth = 1.0f;
constexpr float kPanelInset = 1.0f;
constexpr int kFramePiecesPerDoor = 4;
// The panel pieces and a framed drawer's or top door's pieces are plain wood.
constexpr int32_t kDetailWood = 2206;
// A framed door's rails and stiles show the first cabinet style's relief.
constexpr int32_t kFrameTexture = kFirstDoorStyleFamily;
// A framed door leaves at least this much above it below the drawers, and is at least this high.
constexpr float kLeastRoomAboveFramedDoor = 4.0f;
constexpr float kFramedDoorRoomKept = 3.0f;
constexpr float kLeastFramedDoorHeight = 5.0f;
constexpr float kFrameRailHeight = 2.0f;

// Fronts side by side along the length between the stiles: `perRow` of them share the length,
// and front i of `count` (which may run past the right end: an island's back fronts) starts
// after i fronts and i + 1 stiles.
struct FrontRow {
    PlanObject* cabinet;
    float left;  // the cabinet's left end, plan units
    float width; // of one front, inches
    float stile; // inches

    FrontRow(PlanObject* c, float x, const CabinetRecord* r, int perRow)
        : cabinet(c), left(x - Plan(r->cabLength / 2.0f)),
          width(perRow > 0 ? (r->cabLength - (perRow + 1) * r->styleWidth) / perRow : 0.0f),
          stile(r->styleWidth) {}

    float Start(int i) const { return left + Plan(i * width + (i + 1) * stile); }

    void Build(int count, float face, float depth, int32_t code, const PartMaterial& material,
               const CabinetPlacement& placement) const {
        for (int i = 0; i < count; i++) {
            BuildCabinetRect(cabinet, Start(i), Start(i) + Plan(width), face, face + Plan(depth), code,
                             material, placement);
        }
    }

    // Panels one inch inside each front's edges.
    void BuildPanels(int count, float face, float depth, int32_t code,
                     const CabinetPlacement& placement) const {
        for (int i = 0; i < count; i++) {
            BuildCabinetRect(cabinet, Start(i) + Plan(kPanelInset), Start(i) + Plan(width - kPanelInset),
                             face, face + Plan(depth), code, FixedPartMaterial(kDetailWood), placement);
        }
    }
};

float BaseFace(float z, const CabinetRecord* r) {
    return z + Plan(r->cabDepth / 2.0f);
}

// The face of the wall cabinet's box, where its top doors and shelf cells stand.
float TopFace(float z, const CabinetRecord* r) {
    return z - Plan(r->cabDepth / 2.0f) + Plan(r->topCabDepth);
}

// Fronts of no width on the stiles, waiting for the regeneration to fit them: one set, or two
// with a knee opening.
void BuildFrontsOnStiles(PlanObject* cabinet, float x, float z, int count, int32_t code,
                         const PartMaterial& material, const CabinetPlacement& placement) {
    const CabinetRecord* r = CabinetRecordOf(cabinet);
    const FrontRow row(cabinet, x, r, 0);
    const float face = BaseFace(z, r);
    const int sets = (r->layoutFlags & kFrontOpening) ? 2 : 1;
    for (int set = 0; set < sets; set++) {
        for (int i = 0; i < count; i++) {
            const float at = row.left + Plan((i + 1) * r->styleWidth);
            BuildCabinetRect(cabinet, at, at, face, face + Plan(kFrontDepth), code, material, placement);
        }
    }
}

// The columns of detail pieces the base doors and the drawer fronts of a base style have: one per
// door, both faces of an island.
int DetailColumns(const CabinetRecord* r, bool withOvensAndRefrigerator) {
    switch (r->baseStyle) {
    case CabinetStyle::Base:
    case CabinetStyle::BaseWithTop:
    case CabinetStyle::Bookshelf:
        return r->numOfDoors;
    case CabinetStyle::Island:
        return 2 * r->numOfDoors;
    case CabinetStyle::Refrigerator:
    case CabinetStyle::DoubleOven:
    case CabinetStyle::SingleOven:
        return withOvensAndRefrigerator ? r->numOfDoors : 0;
    default:
        return 0;
    }
}

} // namespace

void BuildBaseDoors(PlanObject* cabinet, float x, float z, CabinetPlacement placement) {
    if (!CabinetBuildersMayRun(cabinet)) {
        return;
    }
    const CabinetRecord* r = CabinetRecordOf(cabinet);
    const int n = r->numOfDoors;
    const PartMaterial doorMaterial = ChoosePartMaterial(r, CabinetSlot::Door);
    const FrontRow row(cabinet, x, r, n);
    const float face = BaseFace(z, r);
    switch (r->baseStyle) {
    case CabinetStyle::Base:
    case CabinetStyle::BaseWithTop:
        BuildFrontsOnStiles(cabinet, x, z, n, CabinetPartCode::Door, doorMaterial, placement);
        break;
    case CabinetStyle::Bookshelf: // its doors are of the carcass's wood
        BuildFrontsOnStiles(cabinet, x, z, n, CabinetPartCode::Door,
                            HasOwnMaterial(r, CabinetSlot::Box) ? ChoosePartMaterial(r, CabinetSlot::Box)
                                                                : DefaultPartMaterial(r, CabinetSlot::Door),
                            placement);
        break;
    case CabinetStyle::Island:
        if (r->subStyle == CabinetStyle::IslandWithoutOverhang) {
            BuildFrontsOnStiles(cabinet, x, z, n, CabinetPartCode::Door, doorMaterial, placement);
            break;
        }
        // Doors on both long faces: the second n run on past the right end until the
        // regeneration turns them to the far side.
        for (int set = 0; set < ((r->layoutFlags & kFrontOpening) ? 2 : 1); set++) {
            row.Build(2 * n, face, kFrontDepth, CabinetPartCode::Door, doorMaterial, placement);
        }
        break;
    case CabinetStyle::Refrigerator:
    case CabinetStyle::DoubleOven:
    case CabinetStyle::SingleOven:
        row.Build(n, face, kFrontDepth, CabinetPartCode::Door, doorMaterial, placement);
        break;
    default:
        break;
    }
    BuildDoorDetails(cabinet, x, z, placement);
}

void BuildDrawerFronts(PlanObject* cabinet, float x, float z, CabinetPlacement placement) {
    if (!CabinetBuildersMayRun(cabinet)) {
        return;
    }
    const CabinetRecord* r = CabinetRecordOf(cabinet);
    const int m = r->numOfDrawers;
    int count = 0;
    switch (r->baseStyle) {
    case CabinetStyle::Base:
    case CabinetStyle::BaseWithTop:
    case CabinetStyle::Bookshelf:
        count = m;
        break;
    case CabinetStyle::Island:
        count = r->subStyle == CabinetStyle::IslandWithoutOverhang ? m : 2 * m;
        break;
    default:
        break;
    }
    const FrontRow row(cabinet, x, r, m);
    for (int set = 0; set < ((r->layoutFlags & kFrontOpening) ? 2 : 1); set++) {
        row.Build(count, BaseFace(z, r), kFrontDepth, CabinetPartCode::Drawer,
                  ChoosePartMaterial(r, CabinetSlot::Drawer), placement);
    }
    BuildDrawerDetails(cabinet, x, z, placement);
}

void BuildTopDoorsAndShelves(PlanObject* cabinet, float x, float z, CabinetPlacement placement) {
    if (!CabinetBuildersMayRun(cabinet)) {
        return;
    }
    const CabinetRecord* r = CabinetRecordOf(cabinet);
    const float face = TopFace(z, r);
    const FrontRow row(cabinet, x, r, r->numOfTopDoors);
    row.Build(r->numOfTopDoors, face, kFrontDepth, CabinetPartCode::TopDoor,
              ChoosePartMaterial(r, CabinetSlot::TopDoor), placement);
    BuildTopDoorDetails(cabinet, x, z, placement);
    // Both stacks start on one footprint; the regeneration puts each cell at its end and height.
    const float start = row.left + Plan(r->shelfWidth + r->styleWidth);
    for (uint32_t stack : {kRightShelfStack, kLeftShelfStack}) {
        if (!(r->layoutFlags & stack)) {
            continue;
        }
        for (int i = 0; i < r->numOfShelves; i++) {
            BuildCabinetRect(cabinet, start, start + Plan(r->shelfWidth), face, face + Plan(kFrontDepth),
                             CabinetPartCode::ShelfCell, ChoosePartMaterial(r, CabinetSlot::TopCabinet),
                             placement);
        }
    }
}

void BuildDoorDetails(PlanObject* cabinet, float x, float z, CabinetPlacement placement) {
    if (!CabinetBuildersMayRun(cabinet)) {
        return;
    }
    CabinetRecord* r = CabinetRecordOf(cabinet);
    const int columns = DetailColumns(r, true);
    const FrontRow row(cabinet, x, r, r->numOfDoors);
    const float face = BaseFace(z, r);
    if (r->doorKind == kPanelDoorKind) {
        row.BuildPanels(columns, face, kPanelPieceDepth, CabinetPartCode::DoorDetail, placement);
        return;
    }
    if (r->doorKind != kFrameDoorKind) {
        return;
    }
    const float H = r->cabHeight, K = r->toeKickHeight, Y = r->styleHeight;
    for (int i = 0; i < columns; i++) {
        // Below drawers a framed door keeps room for its frame above it.
        if (r->numOfDrawers > 0 && H - K - 3.0f * Y - r->baseDoorHeight < kLeastRoomAboveFramedDoor) {
            r->baseDoorHeight = H - K - 3.0f * Y - kFramedDoorRoomKept;
        }
        if (r->baseDoorHeight < kLeastFramedDoorHeight) {
            r->baseDoorHeight = kLeastFramedDoorHeight;
        }
        r->baseWorkB =
            r->numOfDrawers > 0 ? K + Y + r->baseDoorHeight - kFrameRailHeight : H - K - Y - kFrameRailHeight;
        r->baseWorkA = kFrameRailHeight;
        for (int piece = 0; piece < kFramePiecesPerDoor; piece++) {
            BuildCabinetRect(cabinet, row.Start(i), row.Start(i) + Plan(row.width), face,
                             face + Plan(kFramePieceDepth), CabinetPartCode::DoorDetail,
                             FixedPartMaterial(kFrameTexture), placement);
        }
    }
}

void BuildDrawerDetails(PlanObject* cabinet, float x, float z, CabinetPlacement placement) {
    if (!CabinetBuildersMayRun(cabinet)) {
        return;
    }
    const CabinetRecord* r = CabinetRecordOf(cabinet);
    const int columns = DetailColumns(r, false);
    const FrontRow row(cabinet, x, r, r->numOfDoors);
    const float face = BaseFace(z, r);
    if (r->doorKind == kPanelDoorKind) {
        row.BuildPanels(columns, face, kPanelPieceDepth, CabinetPartCode::DrawerDetail, placement);
    } else if (r->doorKind == kFrameDoorKind) {
        for (int piece = 0; piece < kFramePiecesPerDoor * columns; piece++) {
            BuildCabinetRect(cabinet, row.left, row.left + Plan(row.width), face,
                             face + Plan(kPanelPieceDepth), CabinetPartCode::DrawerDetail,
                             FixedPartMaterial(kDetailWood), placement);
        }
    }
}

void BuildTopDoorDetails(PlanObject* cabinet, float x, float z, CabinetPlacement placement) {
    if (!CabinetBuildersMayRun(cabinet)) {
        return;
    }
    const CabinetRecord* r = CabinetRecordOf(cabinet);
    const int columns = r->numOfDoors;
    const FrontRow row(cabinet, x, r, r->numOfDoors);
    const float face = TopFace(z, r);
    if (r->doorKind == kPanelDoorKind) {
        row.BuildPanels(columns, face, kFramePieceDepth, CabinetPartCode::TopDoorDetail, placement);
    } else if (r->doorKind == kFrameDoorKind) {
        // All on the first column's footprint: the regeneration gives each piece its place.
        for (int piece = 0; piece < kFramePiecesPerDoor * columns; piece++) {
            BuildCabinetRect(cabinet, row.Start(0), row.Start(0) + Plan(row.width), face,
                             face + Plan(kFramePieceDepth), CabinetPartCode::TopDoorDetail,
                             FixedPartMaterial(kDetailWood), placement);
        }
    }
}
