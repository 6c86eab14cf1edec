// Doors and drawers fitted into the front of a cabinet.
#include "building/cabinets/cabinet_front_fitting.h"

#include <algorithm>

#include "core/records/cabinet_record.h"

namespace {

// The space a refrigerator cabinet keeps below its doors.
constexpr float kRefrigeratorSpace = 66.0f;
// No door or drawer block is fitted narrower than this, nor set closer to the front's far side.
constexpr float kNarrowestBlock = 4.0f;

// Doors and drawers of these base styles are fitted around each other as two blocks. Of the other
// styles, 4005 to 4007 have their doors fitted on their own, and the rest only have negative
// heights raised to 0.
bool FittedBlocks(int16_t baseStyle) {
    return baseStyle == 4000 || baseStyle == 4002 || baseStyle == 4004 || baseStyle == 4019;
}

// A side burner and a buffet keep 5 inches free at the top of the front.
float TopReserve(const CabinetRecord* r) {
    return r->subStyle == 4033 || r->subStyle == 4037 ? 5.0f : 0.0f;
}

// The width the blocks share: half the front beside an opening.
float AvailableWidth(const CabinetRecord* r) {
    // With a front 60 wide and an opening of 20, each side gets (60 - 20) / 2 = 20, and one set of
    // fronts is fitted to that width.
    return r->layoutFlags & kFrontOpening ? (r->cabLength - r->openingWidth) / 2.0f : r->cabLength;
}

// One block of fronts: `count` fronts of width x height, stacked or side by side.
struct Block {
    // Width and height cover the fronts alone. The rails and stiles are only counted here, and the
    // fitting code multiplies them by their own sizes.
    float width;    // of the whole block
    float height;
    int stiles;
    int rails;
    int rows;
};

// Three fronts of 15 x 6 measure 15 x 18 when stacked, with 2 stiles, 4 rails and 3 rows. Side by
// side they measure 45 x 6, with 4 stiles, 2 rails and 1 row.
Block MeasureBlock(int16_t count, float width, float height, bool stacked) {
    if (stacked) {
        return {width, count * height, 2, count + 1, count};
    }
    // A count of 0 still gives one row here but none when stacked, so FitDrawers sets its own row
    // count when there are no doors.
    return {count * width, height, count + 1, 2, 1};
}

// When neither bit is set, the fitting code treats the two blocks as standing one above the other.
bool Beside(uint32_t flags) {
    return (flags & (kDoorsOnRight | kDoorsOnLeft)) != 0;
}

// The fitted block stored back as the size of one front.
void StoreBlock(float width, float height, int16_t count, bool stacked, float* frontWidth, float* frontHeight) {
    // The minimum applies to the whole block before it is divided, so a stack of four squeezed
    // flat gets 0.25 per front. The count must not be 0; both layout functions return early in
    // that case.
    height = std::max(height, 1.0f);
    if (stacked) {
        *frontWidth = width;
        *frontHeight = height / count;
    } else {
        *frontWidth = width / count;
        *frontHeight = height;
    }
}

// Fits the doors into what the drawers, as currently stored, leave free. Wo and Ho are the door
// block being fitted, while Wd and Hd add up everything else that takes width and height, rails
// and stiles included.
void FitBaseDoors(CabinetRecord* r) {
    const int16_t n = r->numOfDoors, m = r->numOfDrawers;
    const float H = r->cabHeight, tk = r->toeKickHeight, sh = r->styleHeight, sw = r->styleWidth;
    const float e = TopReserve(r), A = AvailableWidth(r);
    const bool stacked = r->layoutFlags & kDoorsStacked;
    const Block doors = MeasureBlock(n, r->baseDoorWidth, r->baseDoorHeight, stacked);
    const Block drawers = MeasureBlock(m, r->drawerWidth, r->drawerHeight, r->layoutFlags & kDrawersStacked);
    const int R = doors.rails, S = doors.stiles;
    float Wo = doors.width, Ho = doors.height;
    float Wd = m > 0 ? drawers.width + r->drawerOffset + drawers.stiles * sw : drawers.stiles * sw;
    float Hd = m > 0 ? drawers.height + R * sh : R * sh;
    if (Beside(r->layoutFlags)) {
        // One stile is shared by the two blocks, so only S - 1 are added. With A = 48, stiles of
        // 1.5, a 12 wide drawer stack at offset 0 and two doors in a row, Wd is 12 + 3 + 3 = 18,
        // leaving 30 for the doors.
        Wd += (S - 1) * sw;
        r->baseDoorOffset = std::max(std::min(r->baseDoorOffset, A - kNarrowestBlock - Wd), 0.0f);
        Wo = std::max(std::min(Wo, A - Wd - r->baseDoorOffset), kNarrowestBlock);
        r->baseDoorElev = std::max(r->baseDoorElev, sh + tk);
        // The elevation already includes the rail under the doors, so only the R - 1 rails between
        // and above them are added.
        if (H - e < Ho + r->baseDoorElev + (R - 1) * sh) {
            Ho = H - e - r->baseDoorElev - (R - 1) * sh;
        }
        if (H - tk - e - R * sh < Ho) {
            Ho = H - tk - e - R * sh;
        }
    } else {
        const bool bottom = r->layoutFlags & kDoorsOnBottom;
        // For doors at the bottom, each drawer row adds the rail above it. Otherwise the drawers
        // lie below, and the gap between toe kick and drawers counts as used height too.
        Hd += bottom ? drawers.rows * sh : (drawers.rows - 1) * sh + (r->drawerElev - tk);
        r->baseDoorOffset = std::max(std::min(r->baseDoorOffset, A - kNarrowestBlock), 0.0f);
        Wo = std::max(std::min(Wo, A - r->baseDoorOffset - S * sw), kNarrowestBlock);
        if (bottom) {
            r->baseDoorElev = std::max(r->baseDoorElev, sh + tk);
            // The rail under the doors is in both the elevation and Hd, so one sh is given back.
            // With H = 34.5, toe kick 4, rails 1.5 and a 5 high drawer row over a door row, Hd is
            // 9.5 and Ho is at most 34.5 - 5.5 - 9.5 + 1.5 = 21.
            if (H - e + sh < Ho + r->baseDoorElev + Hd) {
                Ho = H - e - r->baseDoorElev - Hd + sh;
            }
        } else {
            // This puts the doors at least one rail above the drawers' top: drawers 5 high at
            // elevation 5.5 with rails of 1.5 give 12.
            r->baseDoorElev = std::max(r->baseDoorElev, Hd + tk - (R - 1) * sh);
            if (H - e < Ho + r->baseDoorElev + (R - 1) * sh) {
                Ho = H - e - r->baseDoorElev - (R - 1) * sh;
            }
        }
        if (H - e - tk - Hd < Ho) {
            Ho = H - e - tk - Hd;
        }
    }
    StoreBlock(Wo, Ho, n, stacked, &r->baseDoorWidth, &r->baseDoorHeight);
}

// Doors of refrigerator and oven cabinets across the width left by the stiles.
void FitDoorWidth(CabinetRecord* r) {
    const int16_t n = r->numOfDoors;
    const float L = r->cabLength, sw = r->styleWidth;
    if (r->layoutFlags & kDoorsStacked) {
        r->baseDoorWidth = std::min(r->baseDoorWidth, L - 2.0f * sw - r->baseDoorOffset);
    } else if (L - r->baseDoorOffset - (n + 1) * sw < n * r->baseDoorWidth) {
        r->baseDoorWidth = (L - r->baseDoorOffset - (n + 1) * sw) / n;
    }
}

// Door heights that fit below `top` with their rails and above `floor`.
void FitDoorHeight(CabinetRecord* r, float top, float floor) {
    const int16_t n = r->numOfDoors;
    const float sh = r->styleHeight;
    if (r->layoutFlags & kDoorsStacked) {
        // The first limit measures from the doors' actual elevation and counts n rails; the second
        // measures from the floor and counts the bottom rail as well. The tighter one decides.
        if (top - n * sh < n * r->baseDoorHeight + r->baseDoorElev) {
            r->baseDoorHeight = (top - n * sh - r->baseDoorElev) / n;
        }
        if (top - floor - (n + 1) * sh < n * r->baseDoorHeight) {
            r->baseDoorHeight = (top - floor - (n + 1) * sh) / n;
        }
    } else {
        if (top - sh < r->baseDoorElev + r->baseDoorHeight) {
            r->baseDoorHeight = top - sh - r->baseDoorElev;
        }
        if (top - floor - 2.0f * sh < r->baseDoorHeight) {
            r->baseDoorHeight = top - floor - 2.0f * sh;
        }
    }
}

void FitRefrigeratorDoors(CabinetRecord* r) {
    r->baseDoorOffset = std::min(r->baseDoorOffset, r->cabLength - 5.0f);
    FitDoorWidth(r);
    // The elevation has to be settled before FitDoorHeight, which reads it to work out the height
    // left above.
    r->baseDoorElev = std::max(r->baseDoorElev, kRefrigeratorSpace + r->styleHeight);
    FitDoorHeight(r, r->cabHeight, kRefrigeratorSpace);
}

void FitOvenDoors(CabinetRecord* r) {
    const float a = r->applianceElev, sh = r->styleHeight, tk = r->toeKickHeight;
    // The doors lie between the toe kick and the appliance, so the appliance's elevation acts as
    // their ceiling. At 30, with toe kick 4 and rails of 1.5, a door is at most 23 high.
    r->baseDoorHeight = std::min(r->baseDoorHeight, a - 2.0f * sh - tk);
    FitDoorWidth(r);
    r->baseDoorElev = std::max(r->baseDoorElev, tk + sh);
    // A stack of doors keeps the toe kick below it; a row of doors only its two rails.
    FitDoorHeight(r, a, r->layoutFlags & kDoorsStacked ? tk : 0.0f);
}

// Mirrors FitBaseDoors with the roles exchanged: Wd and Hd are now the block being fitted, and Wo
// and Ho the space taken by the doors, rails and stiles.
void FitDrawers(CabinetRecord* r) {
    const int16_t n = r->numOfDoors, m = r->numOfDrawers;
    const float H = r->cabHeight, tk = r->toeKickHeight, sh = r->styleHeight, sw = r->styleWidth;
    const float e = TopReserve(r), A = AvailableWidth(r);
    const bool stacked = r->layoutFlags & kDrawersStacked;
    const Block drawers = MeasureBlock(m, r->drawerWidth, r->drawerHeight, stacked);
    const Block doors = MeasureBlock(n, r->baseDoorWidth, r->baseDoorHeight, r->layoutFlags & kDoorsStacked);
    const int R = drawers.rails, S = drawers.stiles;
    float Wd = drawers.width, Hd = drawers.height;
    float Wo = n > 0 ? doors.width + r->baseDoorOffset + doors.stiles * sw : doors.stiles * sw;
    float Ho = n > 0 ? doors.height + R * sh : R * sh;
    // Without doors no door row may add a rail, so the drawers lose only their own rails.
    const int doorRows = n > 0 ? doors.rows : 0;
    if (Beside(r->layoutFlags)) {
        Wo += (S - 1) * sw;
        r->drawerOffset = std::max(std::min(r->drawerOffset, A - Wo - kNarrowestBlock), 0.0f);
        Wd = std::max(std::min(Wd, A - Wo - r->drawerOffset), kNarrowestBlock);
        r->drawerElev = std::max(r->drawerElev, sh + tk);
        if (H - e < Hd + r->drawerElev + (R - 1) * sh) {
            Hd = H - e - r->drawerElev - (R - 1) * sh;
        }
        if (H - e - tk - R * sh < Hd) {
            Hd = H - e - tk - R * sh;
        }
    } else {
        const bool doorsBottom = r->layoutFlags & kDoorsOnBottom;
        Ho += doorsBottom ? (doorRows - 1) * sh + (r->baseDoorElev - tk) : doorRows * sh;
        r->drawerOffset = std::max(std::min(r->drawerOffset, A - kNarrowestBlock), 0.0f);
        Wd = std::max(std::min(Wd, A - r->drawerOffset - S * sw), kNarrowestBlock);
        if (doorsBottom) {
            // Drawers above the doors start at least one rail over the doors' top, which is why
            // the doors' elevation and height must be current by now.
            r->drawerElev = std::max(r->drawerElev, Ho + tk - (R - 1) * sh);
            if (H - e < Hd + r->drawerElev + (R - 1) * sh) {
                Hd = H - e - r->drawerElev - (R - 1) * sh;
            }
        } else {
            r->drawerElev = std::max(r->drawerElev, tk + sh);
            if (H - e + sh < Hd + r->drawerElev + Ho) {
                Hd = H - e - r->drawerElev - Ho + sh;
            }
        }
        if (H - e - tk - Ho < Hd) {
            Hd = H - e - tk - Ho;
        }
    }
    StoreBlock(Wd, Hd, m, stacked, &r->drawerWidth, &r->drawerHeight);
}

} // namespace

void LayoutCabinetDoors(CabinetRecord* record) {
    if (!record || record->numOfDoors == 0) {
        return;
    }
    const int16_t base = record->baseStyle;
    if (FittedBlocks(base)) {
        FitBaseDoors(record);
    } else if (base == 4005) {
        FitRefrigeratorDoors(record);
    } else if (base == 4006 || base == 4007) {
        FitOvenDoors(record);
    }
    // Refrigerator and oven limits can come out negative: an appliance at 5 with toe kick 4 and
    // rails of 1.5 gives -2, which is stored as 0.
    record->baseDoorHeight = std::max(record->baseDoorHeight, 0.0f);
}

void LayoutCabinetDrawers(CabinetRecord* record) {
    if (!record || record->numOfDrawers == 0) {
        return;
    }
    if (FittedBlocks(record->baseStyle)) {
        FitDrawers(record);
    }
    record->drawerHeight = std::max(record->drawerHeight, 0.0f);
}

// The order matters because each fit reads the other block's stored sizes. The block fitted second
// adapts to the first one's new sizes, and the first sees the second's old ones. If flags from
// both groups are set, the drawers go first; if none is set, nothing is fitted.
void LayoutCabinetFronts(CabinetRecord* record) {
    if (!record) {
        return;
    }
    const uint32_t flags = record->layoutFlags;
    if (flags & (kDoorsOnBottom | kDoorsOnRight)) {
        LayoutCabinetDrawers(record);
        LayoutCabinetDoors(record);
    } else if (flags & (kDoorsOnTop | kDoorsOnLeft)) {
        LayoutCabinetDoors(record);
        LayoutCabinetDrawers(record);
    }
}
