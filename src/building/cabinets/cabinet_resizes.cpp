// Door and drawer sizes set afresh after the cabinet window changed the front's arrangement.
#include "building/cabinets/cabinet_resizes.h"

#include <initializer_list>

#include "building/cabinets/cabinet_dimensions.h"
#include "building/cabinets/cabinet_front_fitting.h"
#include "core/records/cabinet_record.h"

namespace {

// One block of fronts as the resize sees it: its count, stacking and the size of one front, and
// the other block's.
struct Fronts {
    // Counts and flags are copies, but the two sizes point into the record, so a write to `own`
    // changes the record at once. A Fronts must not outlive its record.
    int16_t count;
    bool stacked;
    float* width;
    float* height;
};

// Fills the front with `own` beside or above and below `other` (height H and width W, rails sh,
// stiles sw).
void FillFront(Fronts own, Fronts other, bool aboveOrBelow, float W, float H, float sh, float sw) {
    const int16_t n = own.count, m = other.count;
    const float ow = *other.width, oh = *other.height;
    // The size along the stacking direction is what the other block leaves, less every rail,
    // shared by n. With H = 30, two stacked fronts, a single row 5 high opposite and rails of 1,
    // it is (30 - 5 - 4) / 2 = 10.5.
    if (own.stacked && aboveOrBelow) {
        *own.width = W;
        if (n != 0) {
            *own.height = other.stacked ? (H - m * oh - (m + n + 1) * sh) / n : (H - oh - (n + 2) * sh) / n;
        }
    } else if (own.stacked) {
        *own.width = other.stacked ? W - ow - 3.0f * sw : W - m * ow - (m + 2) * sw;
        *own.height = H;
    } else if (aboveOrBelow) {
        // A count of 0 keeps the old width, but the height below is still set.
        if (n != 0) {
            *own.width = W / n;
        }
        *own.height = other.stacked ? H - m * oh - (m + 2) * sh : H - oh - 3.0f * sh;
    } else {
        // With W = 36, two fronts in a row beside a stack 10 wide and stiles of 1, each front gets
        // (36 - 10 - 4) / 2 = 11.
        if (n != 0) {
            *own.width = other.stacked ? (W - ow - (n + 2) * sw) / n : (W - m * ow - (m + n + 1) * sw) / n;
        }
        *own.height = H;
    }
}

Fronts Doors(CabinetRecord* r) {
    return {r->numOfDoors, (r->layoutFlags & kDoorsStacked) != 0, &r->baseDoorWidth, &r->baseDoorHeight};
}

Fronts Drawers(CabinetRecord* r) {
    return {r->numOfDrawers, (r->layoutFlags & kDrawersStacked) != 0, &r->drawerWidth, &r->drawerHeight};
}

// With neither bit set the blocks count as side by side; the left and right bits are not looked
// at.
bool AboveOrBelow(const CabinetRecord* r) {
    return (r->layoutFlags & (kDoorsOnTop | kDoorsOnBottom)) != 0;
}

} // namespace

void ResizeDoorsForOrientation(CabinetRecord* record) {
    if (!record) {
        return;
    }
    // The drawers' present size is taken as fixed and the doors get the rest, so when both blocks
    // are resized the second call works from the result of the first.
    FillFront(Doors(record), Drawers(record), AboveOrBelow(record), record->cabLength, record->boxHeight,
              record->styleHeight, record->styleWidth);
    // The subtraction can go below zero when the other block nearly fills the front, so the clamp
    // has to come after it.
    ClampCabinetDimensions(record);
}

void ResizeDrawersForOrientation(CabinetRecord* record) {
    if (!record) {
        return;
    }
    FillFront(Drawers(record), Doors(record), AboveOrBelow(record), record->cabLength, record->boxHeight,
              record->styleHeight, record->styleWidth);
    ClampCabinetDimensions(record);
}

void UpdateShelfStacks(CabinetRecord* record) {
    if (!record) {
        return;
    }
    // Starting from the full length keeps repeated calls from shrinking the doors further. With
    // length 36, shelves 8 wide and stiles of 1.5, one stack leaves 26.5 and two leave 17.
    record->topDoorWidth = record->cabLength;
    for (unsigned stack : {kLeftShelfStack, kRightShelfStack}) {
        if (record->layoutFlags & stack) {
            record->topDoorWidth -= record->shelfWidth + record->styleWidth;
        }
    }
    ClampCabinetDimensions(record);
}

void ResetDoorAndDrawerSizes(CabinetRecord* r) {
    if (!r) {
        return;
    }
    const int16_t n = r->numOfDoors, m = r->numOfDrawers;
    const float H = r->boxHeight, W = r->cabLength, sh = r->styleHeight, sw = r->styleWidth;
    const bool doorsStacked = r->layoutFlags & kDoorsStacked, drawersStacked = r->layoutFlags & kDrawersStacked;
    // D is the front less the doors' own rails or stiles, F that less the ones the drawers add.
    // With H = 30, rails of 1, one row of doors and three stacked drawers, D = 28 and F = 25:
    // doors 20 high, drawers 5 / 3 each. The old sizes play no part.
    if (AboveOrBelow(r)) {
        const float D = doorsStacked ? H - (n + 1) * sh : H - 2.0f * sh;
        const float F = drawersStacked ? D - m * sh : D - sh;
        r->baseDoorHeight = doorsStacked && n >= 1 ? 0.8f * F / n : 0.8f * F;
        r->drawerHeight = drawersStacked && m > 0 ? 0.2f * F / m : 0.2f * F;
        r->baseDoorWidth = r->drawerWidth = W;
    } else {
        const float D = doorsStacked ? W - 2.0f * sw : W - (n + 1) * sw;
        const float F = drawersStacked ? D - sw : D - m * sw;
        // A row with no fronts gets width 0, while a stack takes its whole share whatever its
        // count.
        r->baseDoorWidth = doorsStacked ? 0.8f * F : (n < 1 ? 0.0f : 0.8f * F / n);
        r->drawerWidth = drawersStacked ? 0.2f * F : (m < 1 ? 0.0f : 0.2f * F / m);
        r->baseDoorHeight = r->drawerHeight = H;
    }
    ClampCabinetDimensions(r);
}

// This adds to the present sizes instead of working them out afresh, so calling it twice for one
// change grows the fronts twice. A negative decrease shrinks them.
void ApplyStyleSizeChange(CabinetRecord* r, float railDecrease, float stileDecrease) {
    if (!r) {
        return;
    }
    const int16_t n = r->numOfDoors, m = r->numOfDrawers;
    const bool doorsStacked = r->layoutFlags & kDoorsStacked, drawersStacked = r->layoutFlags & kDrawersStacked;
    // Each front grows by the rails (stiles) it no longer shares: a stack of k has k + 1 of them
    // across its fronts, a single row 2; the block on the near side gives one up to its neighbour.
    auto freed = [](bool stacked, int16_t count, bool sharesOne) {
        if (stacked) {
            return (float)(sharesOne ? count : count + 1);
        }
        return sharesOne ? 1.0f : 2.0f;
    };
    if (r->styleHeight > 0.0f) {
        // With neither bit set no rail is shared: for two single rows side by side, rails lowered
        // by 0.5 make both blocks 1 higher. If both bits are set, the top one decides.
        const bool top = r->layoutFlags & kDoorsOnTop, bottom = r->layoutFlags & kDoorsOnBottom;
        r->baseDoorHeight += freed(doorsStacked, n, bottom && !top) * railDecrease;
        r->drawerHeight += freed(drawersStacked, m, top) * railDecrease;
    }
    if (r->styleWidth > 0.0f) {
        const bool left = r->layoutFlags & kDoorsOnLeft, right = r->layoutFlags & kDoorsOnRight;
        r->baseDoorWidth += freed(doorsStacked, n, right && !left) * stileDecrease;
        r->drawerWidth += freed(drawersStacked, m, left) * stileDecrease;
    }
}

// A NaN in `b` fails the comparison and gives `a`; a NaN in `a` is returned, so the order of the
// arguments matters then.
float MinFloat(float a, float b) {
    return b < a ? b : a;
}

float MaxFloat(float a, float b) {
    return b > a ? b : a;
}
