// Wall segment measures: lengths, face areas by top shape, and the stretches of the faces.
#include "estimator/wall_measures.h"

#include <cmath>

#include "building/framing/framing_layout.h"
#include "building/rooms/room_sets.h"
#include "core/geometry/plane_geometry.h"
#include "core/records/layers.h"
#include "core/settings/design_settings.h"
#include "estimator/design_fields.h"

namespace {

// Sides and breaks of a face: the start face is cut by breaks of flag 1, the end face by flag 2.
constexpr int16_t kStartFaceBreak = 1;
constexpr int16_t kEndFaceBreak = 2;

// A slope whose pitch lines the area of a top needs; a pitch of 0 has no cut point.
bool HasSlope(float slope) {
    // Callers divide by the slope, so a zero, infinite or NaN slope is refused here and the
    // segment then measures as a flat top.
    return slope != 0.0f && std::isfinite(slope);
}

float SideLength(const WallSide* side) {
    return Distance2D(side->startX, side->startZ, side->endX, side->endZ);
}

// An index of -1, the stretch of the side's own finish, passes the upper bound test. The positive
// length is what allows the callers to divide by it.
bool SideHasStretches(const WallSide* side, int32_t index) {
    return side && side->sections && side->sectionCount > 0 && index < side->sectionCount && SideLength(side) > 0.0f;
}

// The area of the top shape in squared display units, as the outline of the top is worked out:
// false when the shape's pitch lines do not meet, so that the segment measures as a flat top.
bool ShapedTopArea(int32_t code, float L, float h, float C, float D, float sA, float sB, float* area) {
    // Each shape is measured as a full rectangle t high and L long, from which triangles under the
    // slopes are taken away or to which they are added. Slopes are rise per unit of run.
    float t = 0.0f;
    float A = 0.0f;
    switch (code) {
    case 1: {
        // Pitch lines rise from the two ends, (0, h) and (L, C), and meet at the peak. With L 120,
        // h and C 100 and both slopes 0.5 they meet at (60, 130), and the area is 130 * 120 - (900
        // + 900) = 13800.
        float px = 0.0f;
        float py = 0.0f;
        if (!IntersectFramingLines(0.0f, h, 100.0f, h + 100.0f * sA, L, C, L - 100.0f, C + 100.0f * sB, &px, &py)) {
            return false;
        }
        px = std::fabs(px);
        t = std::fabs(py);
        if (t == 0.0f) {
            t = 1.0f;
        }
        A = t * L - ((t - Truncate16(h)) * Truncate16(px) / 2.0f + (t - Truncate16(C)) * (L - Truncate16(px)) / 2.0f);
        break;
    }
    case 2:
    case 3:
        // A single slope over the whole length. With L 120, h 100 and slope 0.5 the far end is 160
        // high, and 160 * 120 - 60 * 120 / 2 = 15600.
        t = h + L * sA;
        if (t == 0.0f) {
            t = 1.0f;
        }
        A = t * L - (t - Truncate16(h)) * L / 2.0f;
        break;
    case 4:
    case 5:
    case 6:
    case 7: {
        if (!HasSlope(sA) || !HasSlope(sB)) {
            return false;
        }
        t = D == 0.0f ? 1.0f : D;
        // xA and xB are where the two slopes reach the height D. For code 4 both lie inside the
        // segment: L 200, h and C 100, D 130 and slopes 0.5 give 60 and 140, and an area of 26000
        // - 900 - 900 = 24200. For code 7 they lie beyond the ends, at -60 and 260, so both
        // triangles are added: 27800. Codes 5 and 6 take one away and add the other.
        const float xA = code == 7 ? -(D - h) / sA : (D - h) / sA;
        const float xB = code == 4 ? L - (D - C) / sB : L + (D - C) / sB;
        if (code == 4) {
            A = t * L - ((t - Truncate16(h)) * Truncate16(xA) / 2.0f + (t - Truncate16(C)) * (L - Truncate16(xB)) / 2.0f);
        } else if (code == 7) {
            A = t * L + (t - Truncate16(h)) * (-Truncate16(xA)) / 2.0f + (t - Truncate16(C)) * (Truncate16(xB) - L) / 2.0f;
        } else {
            A = t * L - (t - Truncate16(h)) * Truncate16(xA) / 2.0f + (t - Truncate16(C)) * (Truncate16(xB) - L) / 2.0f;
        }
        break;
    }
    case 8:
    case 10:
    case 9:
    case 11: {
        if (!HasSlope(sA)) {
            return false;
        }
        t = C == 0.0f ? 1.0f : C;
        // Codes 8 and 10 cut the corner inside the segment, while 9 and 11 run the slope past its
        // end. With L 200, h 100, C 130 and slope 0.5, xA is 140 or 260 and the area 25100 or
        // 26900.
        if (code == 8 || code == 10) {
            const float xA = L - (C - h) / sA;
            A = t * L - (t - Truncate16(h)) * (L - Truncate16(xA)) / 2.0f;
        } else {
            const float xA = L + (C - h) / sA;
            A = t * L + (t - Truncate16(h)) * (Truncate16(xA) - L) / 2.0f;
        }
        break;
    }
    default:
        return false;
    }
    *area = A;
    // The area is stored even when it is not finite, so the caller may use it only after a true
    // result.
    return std::isfinite(A);
}

} // namespace

float Truncate16(float value) {
    // The test is written as a negation so that NaN enters this branch too. Both limits must be
    // handled before the cast, because converting a float outside the 16-bit range is undefined.
    // 129.9 becomes 129 and -3.7 becomes -3.
    if (!(value > -32768.0f)) {
        return std::isnan(value) ? 0.0f : -32768.0f;
    }
    if (value > 32767.0f) {
        return 32767.0f;
    }
    return (float)(int16_t)value;
}

const PathPoint* SegmentEnd(const PlanObject* wall, const PathPoint* p) {
    if (!wall || !p) {
        return nullptr;
    }
    if (p->Next) {
        return p->Next;
    }
    // A closed wall with a single point has no closing segment, since it would start and end at
    // the same point.
    return wall->Closed && wall->FirstPoint != p ? wall->FirstPoint : nullptr;
}

float SegmentLengthInches(const PathPoint* p, const PathPoint* q, const DesignSettings* settings) {
    return DisplayUnitsToPlan(Distance2D(p->X, p->Y, q->X, q->Y), settings, false);
}

float SegmentFaceArea(const PlanObject* wall, float lengthFeet, int32_t topShape, const PathPoint* p,
                      const DesignSettings* settings) {
    if (!wall || !p || !settings) {
        return 0.0f;
    }
    const float allowance = WallHeightAllowance(wall);
    // The flat-top area is the starting value and stays in force when the shape is unknown or its
    // lines do not meet. A height of 96 with no allowance over 10 feet gives 11520 square inches,
    // which is 80 square feet.
    float squareInches = (SegmentBaseHeight(p) + allowance) * lengthFeet * 12.0f;
    if (topShape >= 1 && topShape <= 11) {
        const float L = PlanUnitsToDisplay(lengthFeet * 12.0f, settings, false);
        const float h = PlanUnitsToDisplay(SegmentBaseHeight(p), settings, false);
        const float C = PlanUnitsToDisplay(SegmentHeightC(p), settings, false);
        const float D = PlanUnitsToDisplay(SegmentHeightD(p), settings, false);
        float area = 0.0f;
        // Pitches are stored as rise per 12 of run, so a pitch of 6 becomes a slope of 0.5.
        if (ShapedTopArea(topShape, L, h, C, D, SegmentPitchA(p) / 12.0f, SegmentPitchB(p) / 12.0f, &area)) {
            // An area carries the unit factor squared, so the length conversion is applied twice.
            // The shape was measured from the base height alone, so the allowance is added as a
            // plain strip along the whole length.
            squareInches = DisplayUnitsToPlan(DisplayUnitsToPlan(area, settings, false), settings, false) +
                           allowance * lengthFeet * 12.0f;
        }
    }
    float result = settings->UnitSystem == kUnitSystemMetric ? InchesToMetres(InchesToMetres(squareInches))
                                                             : squareInches / 144.0f;
    // The negated comparison turns NaN into 0 as well as negative areas.
    if (!(result > 0.0f)) {
        result = 0.0f;
    }
    return result;
}

// A start face break opens a stretch that runs to the next break of this face or to the end of the
// side. This relies on the breaks being in rising order of distance. On a side 200 long with
// breaks at 50 and 120, index -1 gives 0.25, index 0 gives 0.35 and index 1 gives 0.4, which add
// up to 1.
float StartFaceStretchFraction(const WallSide* side, int32_t index) {
    if (!SideHasStretches(side, index)) {
        return 1.0f;
    }
    const float length = SideLength(side);
    const WallSideSection* sections = side->sections;
    if (index < 0) {
        for (int32_t i = 0; i < side->sectionCount; i++) {
            if (sections[i].faces & kStartFaceBreak) {
                return sections[i].distance / length;
            }
        }
        return 1.0f;
    }
    float end = length;
    for (int32_t i = index + 1; i < side->sectionCount; i++) {
        if (sections[i].faces & kStartFaceBreak) {
            end = sections[i].distance;
            break;
        }
    }
    return (end - sections[index].distance) / length;
}

// The mirror of the start face: a break closes the stretch that began at the previous break of
// this face, and the side's own finish covers the rest after the last one. With length 200 and
// breaks at 50 and 120, index 0 gives 0.25, index 1 gives 0.35 and index -1 gives 0.4.
float EndFaceStretchFraction(const WallSide* side, int32_t index) {
    if (!SideHasStretches(side, index)) {
        return 1.0f;
    }
    const float length = SideLength(side);
    const WallSideSection* sections = side->sections;
    if (index < 0) {
        for (int32_t i = side->sectionCount - 1; i >= 0; i--) {
            if (sections[i].faces & kEndFaceBreak) {
                return (length - sections[i].distance) / length;
            }
        }
        return 1.0f;
    }
    float start = 0.0f;
    for (int32_t i = index - 1; i >= 0; i--) {
        if (sections[i].faces & kEndFaceBreak) {
            start = sections[i].distance;
            break;
        }
    }
    return (sections[index].distance - start) / length;
}

WallSide* SegmentWallSide(const PlanObject* wall, const PathPoint* p) {
    if (!wall || !p || !wall->Layer) {
        return nullptr;
    }
    return FindWallSide(wall->Layer->Rooms, SegmentSideKey(p));
}
