// Straight flights of stairs and deck steps: the steps between two side lines, the flight's side
// profiles and underside, and the handrail blocks of its railed sides.
#include "building/stairs_decks/stairway_flights.h"

#include <cmath>

#include "core/app/app_state.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

// Lays out one straight flight between two side lines and hands each piece to the other flight
// builders. A flight fills the shorter line with whole steps, builds them in walking order, then
// adds side profiles, underside and handrails that rely on where those steps ended. The climb, the
// profile height and the first and last flags live in this shared state, so flights must be built
// in path order. Each completed flight moves the caller's two start points to its end, where the
// next piece begins.
StairGenerationState g_StairRun = {};

namespace {

// A point `along` from (x, z) `from` in the direction `angle`.
void Along(const float* from, float angle, float along, float* to) {
    float dx = 0.0f, dz = 0.0f;
    PolarOffset(angle, along, &dx, &dz);
    to[0] = from[0] + dx;
    to[1] = from[1] + dz;
}

} // namespace

void BuildStairwaySection(PlanObject* owner, float* leftStart, const float* leftEnd, float* rightStart,
                          const float* rightEnd, float totalRise, float baseHeight, float riser, float treadDepth,
                          uint8_t leftHandrail, uint8_t rightHandrail, float handrailHeight, int32_t treadTextureId,
                          RGB16 treadColour, int32_t, RGB16, int32_t balusterTextureId, RGB16 balusterColour,
                          uint8_t skirtWalls, const int16_t* treadScales, const StepTrimMaterial* trim,
                          const int16_t* balusterScales, int32_t postTextureId, RGB16 postColour,
                          const int16_t* postScales, int32_t flightIndex, int32_t treadReflectanceId,
                          int32_t treadDisplacementId, int32_t, int32_t, int32_t balusterReflectanceId,
                          int32_t balusterDisplacementId, int32_t postReflectanceId, int32_t postDisplacementId) {
    const DesignSettings* settings = g_App.currentDocument ? CurrentDesignSettings() : nullptr;
    if (!owner || !leftStart || !leftEnd || !rightStart || !rightEnd || !treadScales || !trim || !balusterScales ||
        !settings) {
        return;
    }
    StairGenerationState& run = g_StairRun;
    // The riser and tread arrive as plan lengths, while totalRise and the climb are already
    // display units; converting here lets them be compared and added. The handrail height is
    // passed on unconverted.
    const float rise = PlanUnitsToDisplay(riser, settings, false);
    float tread = PlanUnitsToDisplay(treadDepth, settings, false);
    // A tread of zero would make the step count below a division by zero.
    tread = tread == 0.0f ? 1.0f : tread;
    const float ls[2] = {leftStart[0], leftStart[2]}, le[2] = {leftEnd[0], leftEnd[2]};
    const float rs[2] = {rightStart[0], rightStart[2]}, re[2] = {rightEnd[0], rightEnd[2]};
    float leftLength = 0.0f, rightLength = 0.0f;
    const float leftAngle = VectorAngleAndLength(ls[0], ls[1], le[0], le[1], &leftLength);
    const float rightAngle = VectorAngleAndLength(rs[0], rs[1], re[0], re[1], &rightLength);
    // The flight is as long as the shorter line; the longer one's rest is left to the landing.
    float length, newLeft[2], newRight[2];
    if (rightLength <= leftLength) {
        length = rightLength;
        newRight[0] = re[0], newRight[1] = re[1];
        Along(ls, leftAngle, rightLength, newLeft);
    } else {
        length = leftLength;
        newLeft[0] = le[0], newLeft[1] = le[1];
        Along(rs, rightAngle, leftLength, newRight);
    }
    // Rounds to the nearest whole step: a length of 100 with a tread of 11 gives 9 steps, and a
    // length of 5 gives none.
    const float steps = std::floor(length / tread + 0.5f);
    // Written as a negation so that a NaN count also leaves here. No step is built and the starts
    // stay put, but the climb drops by one riser, which a landing built next adds back.
    if (!(steps >= 1.0f)) {
        run.climbedHeight -= rise;
        return;
    }
    // The cap comes before the cast, since converting a float too large for int32_t is undefined.
    const int32_t count = steps > 1.0e6f ? 1000000 : (int32_t)steps;
    // The tread is stretched or shrunk to fill the length exactly: 9 steps over 100 are about
    // 11.11 each.
    const float stepRun = length / (float)count;
    // Taken before the loop, because every step advances climbedHeight; this is the top of the
    // flight's first step.
    const float railStart = run.climbedHeight + rise;
    if (owner->Kind == ObjectKind::Deck) {
        run.firstOpenStep = 1;
    }
    const FlightMaterials materials = {
        {treadTextureId, treadColour, treadScales, treadReflectanceId, treadDisplacementId},
        {balusterTextureId, balusterColour, balusterScales, balusterReflectanceId, balusterDisplacementId},
        {postTextureId, postColour, postScales, postReflectanceId, postDisplacementId}};
    const FlightRails rails = {leftHandrail == 1, rightHandrail == 1, handrailHeight};
    float previousLeft[2] = {ls[0], ls[1]}, previousRight[2] = {rs[0], rs[1]};
    const PlanHeading forward(leftAngle);
    // BuildFlightStep raises climbedHeight, so the limit is tested afresh each time. A climb equal
    // to totalRise still gets a step: with a rise of 7, a total of 21 and a climb from 0, steps
    // start at 0, 7, 14 and 21 if count allows.
    for (int32_t i = 1; i <= count && !(run.climbedHeight > totalRise); i++) {
        // Both lines step along the left line's direction.
        float left[2], right[2];
        MovePoint(ls, forward, (float)i * stepRun, left);
        MovePoint(rs, forward, (float)i * stepRun, right);
        // Must be set before the step is built, as the newel post at the head depends on it. In
        // the example above it is set at 21, where 21 < 28, not at 14.
        if ((totalRise < run.climbedHeight + rise || i == count) && run.lastPieceOfSegment) {
            run.lastStep = 1;
        }
        BuildFlightStep({previousLeft, left, previousRight, right}, owner, baseHeight, rise, rails, materials);
        previousLeft[0] = left[0], previousLeft[1] = left[1];
        previousRight[0] = right[0], previousRight[1] = right[1];
    }
    if (!settings->ShowFraming) {
        // Both sides start from the same profile rise; the second leaves it advanced.
        int32_t leftClosing = 0, rightClosing = 0;
        const float profileRise = run.profileRise;
        PlanObject* leftProfile = BuildStairSideProfile(owner, leftStart, leftAngle, stepRun, rise, totalRise,
                                                        baseHeight, count, flightIndex, skirtWalls != 0, 1,
                                                        &leftClosing);
        // Without this the right profile would start at the height where the left one ended.
        run.profileRise = profileRise;
        PlanObject* rightProfile = BuildStairSideProfile(owner, rightStart, rightAngle, stepRun, rise, totalRise,
                                                         baseHeight, count, flightIndex, skirtWalls != 0, 0,
                                                         &rightClosing);
        BuildStairUnderside(owner, leftProfile, rightProfile, leftClosing, rightClosing, flightIndex);
    }
    // These are the ends of the last step built, which lie short of the flight's end when the rise
    // limit stopped the loop early.
    const float leftEndPoint[3] = {previousLeft[0], baseHeight, previousLeft[1]};
    const float rightEndPoint[3] = {previousRight[0], baseHeight, previousRight[1]};
    if (leftHandrail == 1) {
        BuildFlightHandrail(leftStart, leftEndPoint, rightStart, rightEndPoint, owner, railStart, run.climbedHeight,
                            handrailHeight, rise, balusterColour);
    }
    // The sides swap places in this call, because the second pair of points tells the rail which
    // way is inward.
    if (rightHandrail == 1) {
        BuildFlightHandrail(rightStart, rightEndPoint, leftStart, leftEndPoint, owner, railStart, run.climbedHeight,
                            handrailHeight, rise, balusterColour);
    }
    // Only x and z move; the height at index 1 is kept. With lines of 120 and 100, the longer side
    // keeps a rest of 20, by which the landing recognises its outer side.
    leftStart[0] = newLeft[0], leftStart[2] = newLeft[1];
    rightStart[0] = newRight[0], rightStart[2] = newRight[1];
}
