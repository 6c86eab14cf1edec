// Refitting a cabinet's fronts: base doors and drawer fronts in their rows or stacks (an island's
// on both faces), top doors over the oven or in the wall cabinet, shelf cells of the side stacks,
// and the frame and panel pieces of framed and panel fronts.
#include <initializer_list>
#include <vector>

#include "building/cabinets/cabinet_front_fitting.h"
#include "building/cabinets/cabinet_part_materials.h"
#include "building/cabinets/cabinet_part_rebuild.h"
#include "building/cabinets/cabinet_placement.h"
#include "building/cabinets/cabinet_resizes.h"
#include "building/generation/child_regeneration.h"
#include "core/app/app_state.h"
#include "core/edits/object_transforms.h"
#include "core/ids/cabinet_codes.h"
#include "core/ids/object_kinds.h"
#include "core/records/cabinet_record.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

constexpr uint32_t kDoorsInset = 0x200;
constexpr uint32_t kDrawersInset = 0x2000;
// A front is a slab half an inch deep; set in, it reaches nine tenths of the way into the cabinet
// (of the half depth on an island, which is entered from both faces).
constexpr float kFrontDepth = 0.5f;
constexpr float kInsetReach = 0.9f;
// Fronts keep a twentieth of an inch from the stile on their left and a tenth in all.
constexpr float kFrontClearance = 0.05f;
constexpr float kFrontGap = 0.1f;
// The outer face of a front is the side strip of its third segment; an island's top door shows
// its style on the first.
constexpr int32_t kOuterFaceStrip = 2;
constexpr int32_t kIslandTopDoorFaceStrip = 0;
// The oven's appliance heights above its cavity's bottom: the double and the single oven.
constexpr float kDoubleOvenHeight = 51.0f;
constexpr float kSingleOvenHeight = 28.0f;
constexpr float kLeastTopDoorHeight = 5.0f;
// The microwave's space below its door, and the gap over its top.
constexpr float kMicrowaveSpace = 12.0f;
constexpr float kMicrowaveDoorClearance = 12.05f;
// A shelf cell reaches nine tenths of the wall cabinet's depth back from its face.
constexpr float kShelfCellReach = 0.9f;
// Frame and panel pieces: their depth, a rail's height, the panel's inset from the door's edges.
constexpr float kDetailDepth = 0.75f;
constexpr float kFrameRail = 2.0f;
constexpr float kDetailOverlap = 0.05f;
constexpr float kPanelInset = 0.5f;
constexpr float kFramedDoorRoomNeeded = 4.0f;
constexpr float kFramedDoorRoomKept = 3.0f;
constexpr float kLeastFramedDoorHeight = 5.0f;
// The refrigerator's space below its doors.
constexpr float kRefrigeratorSpace = 66.0f;

bool IsOven(int16_t baseStyle) {
    return baseStyle == CabinetStyle::DoubleOven || baseStyle == CabinetStyle::SingleOven;
}

// The slab of a front: from x0 to x1 on the face line, `depth` forward.
void BuildSlab(PlanObject* part, float x0, float x1, float face, float depth, int32_t index, CabinetRecord* r,
               const CabinetPlacement& placement) {
    const float xs[4] = {x0, x1, x1, x0};
    const float zs[4] = {face, face, face + Plan(depth), face + Plan(depth)};
    BuildCabinetPart(part, xs, zs, index, r, placement);
}

// The door style on a front's face strip, and on the strip's points as their material.
void PaintFaceStrip(PlanObject* part, int32_t strip, int32_t style) {
    for (PlanObject* s = static_cast<PlanObject*>(part->KindData); s; s = s->Next) {
        if (s->Kind != ObjectKind::SideStrip || s->Subkind != strip) {
            continue;
        }
        s->Material2 = style;
        for (PathPoint* p = s->FirstPoint; p; p = p->Next) {
            p->Material2 = style;
        }
    }
}

// The pulls of a front whose outer left corner is (x, z) before the turn.
void PlacePulls(PlanObject* part, const CabinetRecord* r, const CabinetPlacement& placement, float x, float z,
                float turn, float angle, int32_t code, int index) {
    CabinetPlacement at = placement;
    RotatePointAbout(&x, &z, placement.centreX, placement.centreZ, turn);
    at.referenceX = x;
    at.referenceElevation = placement.baseElevation;
    at.referenceZ = z;
    at.angle = angle;
    PlaceCabinetHardware(part, r, at, code, index);
}

// What tells a door from a drawer front in their shared builder.
struct FrontKind {
    int32_t code;
    int16_t count;
    float width, height, offset;
    float* bottom;
    uint32_t insetBit, stackBit;
    int32_t style;
    const PlanObject* hardware;
    // The other block, when this one stands to its right: its width, count, stile count and offset.
    uint32_t besideBit, otherStackBit;
    float otherWidth, otherOffset;
    int16_t otherCount;
};

FrontKind DoorKind(CabinetRecord* r) {
    return {CabinetPartCode::Door, r->numOfDoors,   r->baseDoorWidth, r->baseDoorHeight, r->baseDoorOffset,
            &r->baseDoorElev,      kDoorsInset,     kDoorsStacked,    r->doorStyle,      r->doorHardware,
            kDoorsOnRight,         kDrawersStacked, r->drawerWidth,   r->drawerOffset,   r->numOfDrawers};
}

FrontKind DrawerKind(CabinetRecord* r) {
    return {CabinetPartCode::Drawer, r->numOfDrawers,   r->drawerWidth, r->drawerHeight,
            r->drawerOffset,         &r->drawerElev,    kDrawersInset,  kDrawersStacked,
            r->drawerStyle,          r->drawerHardware, kDoorsOnLeft,   kDoorsStacked,
            r->baseDoorWidth,        r->baseDoorOffset, r->numOfDoors};
}

bool FitsFrontRow(const CabinetRecord* r, int32_t code) {
    switch (r->baseStyle) {
    case CabinetStyle::Base:
    case CabinetStyle::BaseWithTop:
    case CabinetStyle::Island:
    case CabinetStyle::Bookshelf:
        return true;
    case CabinetStyle::Refrigerator:
    case CabinetStyle::DoubleOven:
    case CabinetStyle::SingleOven:
        return code == CabinetPartCode::Door;
    default:
        return false;
    }
}

void RegenerateFront(PlanObject* part, CabinetRecord* r, const CabinetPlacement& placement, int index,
                     const FrontKind& k) {
    if (!part || !r || !CurrentDesignSettings()) {
        return;
    }
    const float L = r->cabLength, D = r->cabDepth, sw = r->styleWidth, sh = r->styleHeight;
    const int n = k.count;
    const bool inset = r->layoutFlags & k.insetBit, island = r->baseStyle == CabinetStyle::Island;
    const float depth = !inset ? kFrontDepth : island ? -kInsetReach * D / 2.0f : -kInsetReach * D;
    // The block starts after the other block when it stands to its right.
    float X = placement.centreX;
    if (r->layoutFlags & k.besideBit) {
        X += (r->layoutFlags & k.otherStackBit) ? Plan(k.otherWidth + sw + k.otherOffset)
                                                : Plan((k.otherWidth + sw) * k.otherCount + k.otherOffset);
    }
    // An island's fronts: the first n (without a knee opening) or 2n are those of its back face.
    int j = index, f = index;
    if (island) {
        if (r->layoutFlags & kFrontOpening) {
            j = index >= 2 * n ? index - 2 * n : index;
        } else if (index >= n) {
            j = index % (n > 0 ? n : 1); // a file may hold no doors for an island that has some
            f = 2 * n + 1;
        }
    }
    const float zf = placement.centreZ + Plan(D / 2.0f);
    float x0 = X - Plan(L / 2.0f), rise = 0.0f;
    if (FitsFrontRow(r, k.code)) {
        float beyondOpening = 0.0f;
        if ((r->layoutFlags & kFrontOpening) && j >= n) {
            j -= n;
            beyondOpening = (L - r->openingWidth) / 2.0f + r->openingWidth;
        }
        if (r->layoutFlags & k.stackBit) {
            x0 = X - Plan(L / 2.0f) + Plan(sw) + Plan(kFrontClearance) + Plan(beyondOpening + k.offset);
            // Front j of a stack sits j fronts and j rails above the first, for this call only.
            rise = j * k.height + j * sh;
            *k.bottom += rise;
        } else {
            x0 = X - Plan(L / 2.0f) + Plan(j * k.width) + Plan((j + 1) * sw) + Plan(kFrontClearance) +
                 Plan(beyondOpening + k.offset);
        }
        CabinetPlacement turned = placement;
        if (island && f < 2 * n) {
            turned.angle = (float)(placement.angle + kHalfTurn);
        }
        BuildSlab(part, x0, x0 + Plan(k.width) - Plan(kFrontGap), zf, depth, f, r, turned);
    }
    if (k.style != 0 && !inset) {
        PaintFaceStrip(part, kOuterFaceStrip, k.style);
    }
    if (k.hardware && !inset) {
        const bool frontFace = (f < n && r->subStyle != CabinetStyle::IslandWithoutOverhang) ||
                               ((r->layoutFlags & kFrontOpening) && f < 2 * n);
        const float turn = frontFace ? placement.angle : (float)(placement.angle + kHalfTurn);
        PlacePulls(part, r, placement, x0, zf + Plan(depth), turn, turn, k.code, frontFace ? f : index);
    } else {
        FreeCabinetPulls(part);
    }
    if (k.code == CabinetPartCode::Door) {
        RegenerateDoorDetails(part, r, placement);
        *k.bottom -= rise;
    } else {
        // The drawer pieces are fitted to the first drawer of a stack.
        *k.bottom -= rise;
        RegenerateDrawerDetails(part, r, placement);
    }
}

} // namespace

void RegenerateCabinetDoor(PlanObject* part, CabinetRecord* record, CabinetPlacement placement, int index) {
    if (record) {
        RegenerateFront(part, record, placement, index, DoorKind(record));
    }
}

void RegenerateCabinetDrawer(PlanObject* part, CabinetRecord* record, CabinetPlacement placement, int index) {
    if (record) {
        RegenerateFront(part, record, placement, index, DrawerKind(record));
    }
}

void RegenerateTopDoor(PlanObject* part, CabinetRecord* record, CabinetPlacement placement, int index) {
    if (!part || !record || !CurrentDesignSettings() || record->numOfTopDoors == 0) {
        return;
    }
    CabinetRecord* r = record;
    const int n = r->numOfTopDoors;
    const float L = r->cabLength, H = r->cabHeight, D = r->cabDepth, sw = r->styleWidth, sh = r->styleHeight;
    const float w0 = n * r->topDoorWidth;
    const float top = H + r->topCabElev - sh + r->ctHeight + r->topCabHeight;
    const bool oven = IsOven(r->baseStyle), microwave = r->subStyle == CabinetStyle::Microwave;
    // The door above an oven and the microwave's door share the row's width; any other wall
    // cabinet leaves room for its side shelf stacks.
    float room = L - (n + 1) * sw;
    if (!oven && !microwave) {
        for (uint32_t stack : {kRightShelfStack, kLeftShelfStack}) {
            if (r->layoutFlags & stack) {
                room -= r->shelfWidth + sw;
            }
        }
    }
    if (w0 > room) {
        r->topDoorWidth = room / n;
    }
    r->topDoorOffset = MaxFloat(MinFloat(r->topDoorOffset, room - w0), 0.0f);
    float face = placement.centreZ - Plan(D / 2.0f) + Plan(r->topCabDepth);
    float shift = r->topDoorOffset;
    if (oven) {
        const float above = r->applianceElev + (r->baseStyle == CabinetStyle::DoubleOven ? kDoubleOvenHeight
                                                                                         : kSingleOvenHeight);
        r->topDoorHeight = MinFloat(r->topDoorHeight, H - (above + 2.0f * sh));
        r->topDoorElev = MaxFloat(r->topDoorElev, above + sh);
        if (r->topDoorElev + r->topDoorHeight > top) {
            r->topDoorElev = top - r->topDoorHeight;
        }
        r->topDoorHeight = MaxFloat(r->topDoorHeight, kLeastTopDoorHeight);
        face = placement.centreZ + Plan(D / 2.0f);
    } else {
        if (microwave) {
            r->topDoorElev = MaxFloat(r->topDoorElev, r->topCabElevFromFloor + kMicrowaveDoorClearance + sh);
            r->topDoorHeight = MinFloat(r->topDoorHeight, r->topCabHeight - kMicrowaveSpace - 2.0f * sh);
        } else {
            r->topDoorHeight = MinFloat(r->topDoorHeight, r->topCabHeight - 2.0f * sh - kFrontGap);
            r->topDoorElev = MaxFloat(r->topDoorElev, H + r->topCabElev + sh + r->ctHeight + kFrontClearance);
        }
        r->topDoorElev = MinFloat(r->topDoorElev, top - r->topDoorHeight);
        // A right-side stack stands first: the doors follow it.
        if (r->layoutFlags & kRightShelfStack) {
            shift += r->shelfWidth + sw;
        }
    }
    const float w = r->topDoorWidth;
    const float x0 = placement.centreX - Plan(L / 2.0f) + Plan(index * w) + Plan((index + 1) * sw) +
                     Plan(kFrontClearance) + Plan(shift);
    BuildSlab(part, x0, x0 + Plan(w) - Plan(kFrontGap), face, kFrontDepth, index, r, placement);
    RegenerateTopDoorDetails(part, r, placement);
    if (r->topDoorStyle != 0) {
        PaintFaceStrip(part, r->baseStyle == CabinetStyle::Island ? kIslandTopDoorFaceStrip : kOuterFaceStrip,
                       r->topDoorStyle);
    }
    if (!r->topDoorHardware) {
        FreeCabinetPulls(part);
        return;
    }
    if (r->baseStyle == CabinetStyle::Island) {
        // An island's top doors face both ways: those past the drawers' count face the back.
        const bool first = index < r->numOfDrawers;
        const float turn = first ? placement.angle : (float)(placement.angle + kHalfTurn);
        const float angle = first ? (float)(placement.angle + kHalfTurn) : placement.angle;
        PlacePulls(part, r, placement, x0, face, turn, angle, CabinetPartCode::TopDoor, index);
        return;
    }
    // The pull sits on the door's outer face, over the oven or on the wall cabinet.
    PlacePulls(part, r, placement, x0, face + Plan(kFrontDepth), placement.angle, placement.angle,
               CabinetPartCode::TopDoor, index);
}

void RegenerateShelfCell(PlanObject* part, CabinetRecord* record, CabinetPlacement placement, int index) {
    if (!part || !record || !CurrentDesignSettings() || record->numOfTopDoors == 0) {
        return;
    }
    const CabinetRecord* r = record;
    const int shelves = r->numOfShelves > 0 ? r->numOfShelves : 1;
    float start = 0.0f, width = 0.0f;
    if (r->subStyle != CabinetStyle::Microwave) {
        width = r->shelfWidth;
        // The first stack's cells stand at the left end with a right-side stack, the others at the
        // right end.
        const bool leftEnd = (r->layoutFlags & kRightShelfStack) && index < shelves;
        start = leftEnd ? 0.0f : r->cabLength - r->shelfWidth - 2.0f * r->styleWidth;
    }
    const float x0 = placement.centreX - Plan(r->cabLength / 2.0f) + Plan(r->styleWidth) +
                     Plan(kFrontClearance) + Plan(start);
    const float x1 = x0 + Plan(width) - Plan(kFrontGap);
    const float face = r->baseStyle == CabinetStyle::Top
                           ? placement.centreZ + Plan(r->topCabDepth)
                           : placement.centreZ - Plan(r->cabDepth / 2.0f) + Plan(r->topCabDepth);
    const float back = face - Plan(kShelfCellReach * r->topCabDepth);
    const float xs[4] = {x0, x1, x1, x0};
    const float zs[4] = {face, face, back, back};
    BuildCabinetPart(part, xs, zs, index % shelves, record, placement);
}

namespace {

// The frame or panel pieces of one door column, the first, and their placing on every column.
// The columns are those of the base doors for every kind of front; a record of no doors counts
// one, so that no column width divides by zero.
class DetailColumn {
  public:
    DetailColumn(const CabinetRecord* r, const CabinetPlacement& placement)
        : columns_(r->numOfDoors > 0 ? r->numOfDoors : 1),
          width_((r->cabLength - (columns_ + 1) * r->styleWidth) / columns_),
          left_(placement.centreX - Plan(r->cabLength / 2.0f) + Plan(r->styleWidth)) {}

    // The framed front's four pieces for a front h high whose frame runs from b up to e: top rail,
    // bottom rail (an oven's bottom rail first), left stile, right stile.
    void Frame(float h, float b, float e, bool bottomRailFirst) {
        const float railLeft = left_ + Plan(kFrameRail);
        const float railRight = railLeft + Plan(width_ - 2.0f * kFrameRail);
        const Piece top = {railLeft, railRight, kFrameRail, e - kFrameRail + kDetailOverlap};
        const Piece bottom = {railLeft, railRight, kFrameRail, b - kDetailOverlap};
        pieces_.push_back(bottomRailFirst ? bottom : top);
        pieces_.push_back(bottomRailFirst ? top : bottom);
        pieces_.push_back({left_, left_ + Plan(kFrameRail), h + kFrontGap, b - kDetailOverlap});
        pieces_.push_back({left_ + Plan(width_) - Plan(kFrameRail), left_ + Plan(width_), h + kFrontGap,
                           b - kDetailOverlap});
    }

    // The panel, half an inch inside the column's edges.
    void Panel(float height, float bottom) {
        pieces_.push_back({left_ + Plan(kPanelInset),
                           left_ + Plan(kPanelInset) + Plan(width_) - Plan(2.0f * kPanelInset), height,
                           bottom});
    }

    // Hands the pieces, column by column (and each again on an island's back face), to the
    // cabinet's detail parts of the code in child order, their height and bottom passing through
    // the record's working pair.
    void Place(PlanObject* front, CabinetRecord* r, const CabinetPlacement& placement, int32_t code,
               float face, bool bothFaces, float* workHeight, float* workBottom) const {
        const float backFace = placement.centreZ - Plan(r->cabDepth / 2.0f);
        PlanObject* detail = front->Parent ? front->Parent->FirstChild : nullptr;
        for (int side = 0; side < (bothFaces ? 2 : 1); side++) {
            const float z0 = side == 0 ? face : backFace;
            const float z1 = side == 0 ? face + Plan(kDetailDepth) : backFace - Plan(kDetailDepth);
            for (int i = 0; i < columns_; i++) {
                const float shift = Plan(i * width_) + Plan(i * r->styleWidth);
                for (const Piece& piece : pieces_) {
                    while (detail && detail->Subkind != code) {
                        detail = detail->Next;
                    }
                    if (!detail) {
                        return;
                    }
                    *workHeight = piece.height;
                    *workBottom = piece.bottom;
                    const float xs[4] = {piece.left + shift, piece.right + shift, piece.right + shift,
                                         piece.left + shift};
                    const float zs[4] = {z0, z0, z1, z1};
                    BuildCabinetPart(detail, xs, zs, -1, r, placement);
                    detail = detail->Next;
                }
            }
        }
    }

  private:
    struct Piece {
        float left, right, height, bottom;
    };
    int columns_;
    float width_;
    float left_;
    std::vector<Piece> pieces_;
};

bool MayFitDetails(PlanObject* part, CabinetRecord* r) {
    return part && r && CurrentDesignSettings() &&
           (r->doorKind == kFrameDoorKind || r->doorKind == kPanelDoorKind);
}

float BaseFace(const CabinetRecord* r, const CabinetPlacement& placement) {
    return placement.centreZ + Plan(r->cabDepth / 2.0f);
}

} // namespace

void RegenerateDoorDetails(PlanObject* part, CabinetRecord* record, CabinetPlacement placement) {
    if (!MayFitDetails(part, record)) {
        return;
    }
    CabinetRecord* r = record;
    const bool framed = r->doorKind == kFrameDoorKind;
    DetailColumn column(r, placement);
    switch (r->baseStyle) {
    case CabinetStyle::Base:
    case CabinetStyle::BaseWithTop:
    case CabinetStyle::Bookshelf:
    case CabinetStyle::Island: {
        if (!framed) {
            column.Panel(r->baseDoorHeight - 1.0f, r->baseDoorElev + kPanelInset);
            break;
        }
        // Below drawers a framed door keeps room for its frame above it.
        const float H = r->cabHeight, tk = r->toeKickHeight, sh = r->styleHeight;
        if (r->numOfDrawers > 0 && H - tk - 3.0f * sh - r->baseDoorHeight < kFramedDoorRoomNeeded) {
            r->baseDoorHeight = H - tk - 3.0f * sh - kFramedDoorRoomKept;
        }
        r->baseDoorHeight = MaxFloat(r->baseDoorHeight, kLeastFramedDoorHeight);
        const float h = r->baseDoorHeight, b = tk + sh;
        column.Frame(h, b, r->numOfDrawers > 0 ? b + h : H - sh, false);
        break;
    }
    case CabinetStyle::Refrigerator:
        if (framed) {
            column.Frame(r->baseDoorHeight, kRefrigeratorSpace + r->styleHeight,
                         r->cabHeight - r->styleHeight, false);
        } else {
            column.Panel(r->baseDoorHeight - 1.0f, r->baseDoorElev + kPanelInset);
        }
        break;
    case CabinetStyle::DoubleOven:
    case CabinetStyle::SingleOven:
        if (framed) {
            const float h = r->baseDoorHeight;
            column.Frame(h, r->baseDoorElev, r->toeKickHeight + h + r->styleHeight, true);
        } else {
            column.Panel(r->baseDoorHeight - 1.0f, r->baseDoorElev + kPanelInset);
        }
        break;
    default:
        return;
    }
    column.Place(part, r, placement, CabinetPartCode::DoorDetail, BaseFace(r, placement),
                 r->baseStyle == CabinetStyle::Island, &r->baseWorkA, &r->baseWorkB);
}

void RegenerateDrawerDetails(PlanObject* part, CabinetRecord* record, CabinetPlacement placement) {
    if (!MayFitDetails(part, record)) {
        return;
    }
    CabinetRecord* r = record;
    if (r->baseStyle != CabinetStyle::Base && r->baseStyle != CabinetStyle::BaseWithTop &&
        r->baseStyle != CabinetStyle::Bookshelf && r->baseStyle != CabinetStyle::Island) {
        return;
    }
    DetailColumn column(r, placement);
    if (r->doorKind == kFrameDoorKind) {
        column.Frame(r->drawerHeight, r->drawerElev, r->drawerElev + r->drawerHeight, false);
    } else {
        column.Panel(r->drawerHeight - 1.0f, r->drawerElev + kPanelInset);
    }
    column.Place(part, r, placement, CabinetPartCode::DrawerDetail, BaseFace(r, placement),
                 r->baseStyle == CabinetStyle::Island, &r->drawerWorkA, &r->drawerWorkB);
}

void RegenerateTopDoorDetails(PlanObject* part, CabinetRecord* record, CabinetPlacement placement) {
    if (!MayFitDetails(part, record)) {
        return;
    }
    CabinetRecord* r = record;
    const bool oven = IsOven(r->baseStyle);
    DetailColumn column(r, placement);
    if (r->doorKind == kFrameDoorKind) {
        column.Frame(r->topDoorHeight, r->topDoorElev, r->topDoorElev + r->topDoorHeight, false);
    } else if (oven || r->subStyle == CabinetStyle::Microwave) {
        column.Panel(r->topDoorHeight - 1.0f, r->topDoorElev + kPanelInset);
    } else {
        // A wall cabinet's panel fills its box between the rails, whatever its doors' height.
        column.Panel(r->topCabHeight - 2.0f * r->styleHeight - 1.0f,
                     r->cabHeight + r->topCabElev + r->styleHeight + r->ctHeight + kPanelInset);
    }
    const float face =
        oven ? BaseFace(r, placement) : placement.centreZ - Plan(r->cabDepth / 2.0f) + Plan(r->topCabDepth);
    column.Place(part, r, placement, CabinetPartCode::TopDoorDetail, face, false, &r->topWorkA, &r->topWorkB);
}
