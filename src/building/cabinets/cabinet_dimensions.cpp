// Cabinet records brought into range: the minimums of each style, the frame and toe kick fitted
// into the front, the box and appliance space, the fronts and the pull positions.
#include "building/cabinets/cabinet_dimensions.h"

#include <algorithm>
#include <cmath>

#include "building/cabinets/cabinet_front_fitting.h"
#include "core/records/cabinet_record.h"

namespace {

constexpr float kRunaway = 32000.0f;
constexpr float kRefrigeratorSpace = 66.0f;
// The angle of the outdoor corner cabinet's wedge.
constexpr float kCornerWedgeAngle = 0.3926875f;

void AtLeast(float& value, float least) {
    if (value < least) {
        value = least;
    }
}

void AtMost(float& value, float most) {
    if (value > most) {
        value = most;
    }
}

// Sizes an edit or an old file left unset or out of all reason start again from 0.
void ResetRunaway(float& value) {
    if (std::isnan(value) || value < -kRunaway || value > kRunaway) {
        value = 0.0f;
    }
}

// The toe kick lowered to leave `reserve` of the height above it, its depth half its height.
void ToeKickRule(CabinetRecord* r, float reserve) {
    if (r->cabHeight - reserve < r->toeKickHeight) {
        r->toeKickHeight = r->cabHeight - reserve;
    }
    AtLeast(r->toeKickHeight, 0.0f);
    r->toeKickDepth = r->toeKickHeight / 2.0f;
}

void ClampWallCabinet(CabinetRecord* r) {
    const int16_t n = r->numOfTopDoors;
    float &L = r->cabLength, &sh = r->styleHeight, &sw = r->styleWidth;
    if (n == 0) {
        AtLeast(L, 5.0f);
    }
    AtLeast(r->topCabHeight, 5.0f);
    AtLeast(r->topCabDepth, 5.0f);
    if (n > 0) {
        if (2.0f * sh + 5.0f > r->topCabHeight) {
            sh = (r->topCabHeight - 5.0f) / 2.0f;
        }
        if ((n + 1) * sw + 3.0f * n > L) {
            sw = (L - 3.0f * n) / (n + 1);
        }
    }
    AtLeast(r->toeKickHeight, 0.0f);
    AtLeast(sh, 0.0f);
    AtLeast(sw, 0.0f);
    if (r->subStyle == 4009) {  // microwave
        AtLeast(L, 23.0f);
        AtLeast(r->topCabDepth, 7.0f);
        if (n > 0) {
            AtLeast(r->topCabHeight, 17.0f);
            if (2.0f * sh + 17.0f > r->topCabHeight) {
                sh = (r->topCabHeight - 17.0f) / 2.0f;
            }
        } else {
            AtLeast(r->topCabHeight, 13.0f);
        }
    }
}

// The least sizes the appliance models of the catalog styles need.
void ClampCatalogStyle(CabinetRecord* r) {
    float &L = r->cabLength, &H = r->cabHeight, &D = r->cabDepth;
    switch (r->subStyle) {
    case 4008: case 4031:
        AtLeast(L, 29.0f); ToeKickRule(r, 26.0f); AtLeast(D, 24.0f); AtLeast(H, 26.0f);
        break;
    case 4032:
        AtLeast(L, 40.0f); ToeKickRule(r, 26.0f); AtLeast(D, 24.0f); AtLeast(H, 26.0f);
        break;
    case 4036:
        AtLeast(L, 40.0f); AtLeast(D, 24.0f);
        break;
    case 4039:
        AtLeast(L, 18.0f); AtLeast(D, 19.0f);
        break;
    case 4011:
        AtLeast(L, 29.0f); AtLeast(D, 24.0f);
        break;
    case 4033: case 4037:
        AtLeast(L, 14.0f); AtLeast(D, 24.0f);
        break;
    case 4040: {  // the corner wedge: its front spans the wedge's angle at the cabinet's depth
        const float twice = 2.0f * D * D;
        L = std::sqrt(twice - std::cos(kCornerWedgeAngle) * twice);
        break;
    }
    case 4010: case 4034: case 4038:
        ToeKickRule(r, 26.0f); AtLeast(H, 26.0f); AtLeast(L, 29.0f); AtLeast(D, 12.0f);
        break;
    case 4012:
        AtLeast(L, 29.0f); AtLeast(D, 24.0f); AtLeast(H, 5.0f);
        r->toeKickDepth = r->toeKickHeight / 2.0f;
        break;
    case 4017:
        AtLeast(L, 32.0f); ToeKickRule(r, 32.0f); AtLeast(D, 12.0f); AtLeast(H, 31.0f);
        break;
    default:
        break;
    }
}

// The box above the toe kick and, for refrigerators and ovens, the appliance's space.
void ClampBox(CabinetRecord* r) {
    const int16_t n = r->numOfDoors;
    float &H = r->cabHeight, &sh = r->styleHeight, &a = r->applianceElev;
    const float tk = r->toeKickHeight;
    switch (r->baseStyle) {
    case 4005:
        if (n > 0) {
            if (2.0f * sh + 5.0f + kRefrigeratorSpace > H) {
                sh = (H - 5.0f - kRefrigeratorSpace) / 2.0f;
            }
            AtLeast(sh, 0.0f);
            AtLeast(H, 71.0f);
        } else {
            AtLeast(H, 67.0f);
        }
        r->boxHeight = H;
        r->boxElev = 0.0f;
        a = 0.0f;
        return;
    case 4006: case 4007: {
        const float oven = r->baseStyle == 4006 ? 51.0f : 28.0f;
        if (n > 0) {
            if (r->baseStyle == 4007) {
                AtLeast(H, 40.0f);
            }
            AtLeast(H, 2.0f * sh + 5.0f + a + oven);
        } else {
            if (r->baseStyle == 4007) {
                AtLeast(H, 30.0f);
            }
            AtLeast(a, tk);
            AtLeast(H, a + oven);
        }
        break;
    }
    default:
        break;
    }
    r->boxHeight = H - tk;
    r->boxElev = tk;
}

void ClampCabinet(CabinetRecord* r) {
    const int16_t n = r->numOfDoors;
    float &L = r->cabLength, &H = r->cabHeight, &D = r->cabDepth;
    float &tk = r->toeKickHeight, &sh = r->styleHeight, &sw = r->styleWidth;
    AtLeast(L, 2.0f);
    AtLeast(D, 2.0f);
    AtLeast(H, 2.0f);
    if (n > 0) {
        // Rails above, below and between the blocks and 8 inches of fronts; 5 without drawers.
        const bool drawers = r->numOfDrawers > 0;
        const float rails = drawers ? 3.0f : 2.0f, fronts = drawers ? 8.0f : 5.0f;
        if (rails * sh + fronts > H - tk) {
            tk = H - (rails * sh + fronts);
            AtLeast(tk, 0.0f);
            r->toeKickDepth = tk / 2.0f;
        }
        if (H - tk < rails * sh + fronts) {
            sh = (H - tk - fronts) / rails;
        }
        if ((n + 1) * sw + 3.0f * n > L) {
            sw = (L - 3.0f * n) / (n + 1);
        }
    } else if (H - 2.0f < tk) {
        tk = H - 2.0f;
        r->toeKickDepth = tk / 2.0f;
    }
    if (r->layoutFlags & (kLeftShelfStack | kRightShelfStack)) {
        AtMost(r->shelfWidth, (L - 8.0f) / 2.0f);
    }
    if (r->baseStyle != 4003) {  // the corner cabinet keeps its own toe-kick depth
        r->toeKickDepth = tk / 2.0f;
    }
    AtLeast(tk, 0.0f);
    AtLeast(sh, 0.0f);
    AtLeast(sw, 0.0f);
    ClampCatalogStyle(r);
    if (r->baseStyle == 4005) {
        AtLeast(L, 36.0f);
    } else if (r->baseStyle == 4006 || r->baseStyle == 4007) {
        AtLeast(L, 29.0f);
    }
    if (n > 0) {
        if (r->numOfDrawers > 0) {
            if (3.0f + tk > H - 3.0f - 3.0f * sh) {
                H = 3.0f * sh + 6.0f + tk;
            }
        } else if (3.0f + tk > H - 2.0f * sh) {
            H = 2.0f * sh + 3.0f + tk;
        }
    }
    ClampBox(r);
    AtLeast(L, 2.0f);
    AtLeast(D, 2.0f);
    AtLeast(H, 2.0f);
}

// A pull position's two halves (sixteenths of an inch) kept within the front.
uint32_t KeepOnFront(uint32_t position, float width, float height) {
    auto keep = [](uint32_t half, float length) {
        const int64_t limit = (int64_t)std::trunc(length / 0.0625f);
        return (int64_t)half > limit ? (uint32_t)limit & 0xFFFFu : half;
    };
    return keep(position >> 16, width) << 16 | keep(position & 0xFFFFu, height);
}

} // namespace

void ClampCabinetDimensions(CabinetRecord* record) {
    if (!record) {
        return;
    }
    CabinetRecord* r = record;
    ResetRunaway(r->drawerWidth);
    ResetRunaway(r->drawerHeight);
    ResetRunaway(r->baseDoorWidth);
    ResetRunaway(r->baseDoorHeight);
    if (r->baseStyle == 4001) {
        ClampWallCabinet(r);
    } else {
        ClampCabinet(r);
    }
    r->topCabElevFromFloor = r->cabHeight + r->topCabElev + r->ctHeight;
    LayoutCabinetFronts(r);
    r->doorHardwarePos = KeepOnFront(r->doorHardwarePos, r->baseDoorWidth, r->baseDoorHeight);
    r->drawerHardwarePos = KeepOnFront(r->drawerHardwarePos, r->drawerWidth, r->drawerHeight);
    r->topDoorHardwarePos = KeepOnFront(r->topDoorHardwarePos, r->topDoorWidth, r->topDoorHeight);
}
