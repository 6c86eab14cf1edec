// Custom ceilings (kind 185): barrel vaults, domes, beams, trays, gable and hip ceilings, rebuilt
// as surface parts (kind 10) kept in the ceiling's generated parts.
//
// The ceiling's values: LineWidth the pitch of a gable or hip ceiling (rise per 12), Age the
// sloped-tray switch, Subkind the shape, the four material sets in Material2..5 (set A..D) with
// their colours, scale pairs TextureScales[0..3] and effect pairs SurfaceMaterials[2n], [2n + 1];
// Elevation its base; Params[0] the height (a tray's rise, a beam's pitch), Params[1] the tray-top
// switch, Params[2] the size (a tray's inset, a dome's or barrel's height, a beam's depth),
// Params[3] the end value (barrel end caps, gable end walls, a beam's width), Params[4] a barrel's
// direction; IntParams[0] the display flags (bit 0 hides the ridge dimension in the plan).
//
// A part records its subkind, its own Elevation where it has one, PointRows, its face index in
// IntParams[0] (1 to 4: which material set it shows), a curved-outline flag in IntParams[1] (the
// outline it follows had a curved span) and its slope in Params[0] (the pitch, or 90 for an
// upright end face). Heights of part points grow downward: -h is h display units above the
// ceiling's own level.
#pragma once
#include <cstdint>

struct PlanObject;

// The shapes of a custom ceiling, and the part subkinds they build.
constexpr int32_t kTrayCeiling = 3;
constexpr int32_t kBarrelCeiling = 180;
constexpr int32_t kDomeCeiling = 181;
constexpr int32_t kBeamCeiling = 182;
constexpr int32_t kGableCeiling = 186;
constexpr int32_t kHipCeiling = 187;

constexpr int32_t kCeilingPartBarrelShell = 180;
constexpr int32_t kCeilingPartDomeShell = 181;
constexpr int32_t kCeilingPartBeam = 182;
constexpr int32_t kCeilingPartTrayTop = 183;
constexpr int32_t kCeilingPartFlat = 184;
constexpr int32_t kCeilingPartTrayWall = 185;
constexpr int32_t kCeilingPartSlopedBand = 186;
constexpr int32_t kCeilingPartHipPlane = 187;
constexpr int32_t kCeilingPartBarrelEnd = 188;

// Rebuilds the generated parts of a custom ceiling from its outline and values: the old parts and
// their 3D records go first. Nothing for null or another kind; a ceiling that lacks what its shape
// needs (a design with settings, a floor, the points) keeps whatever parts were made before the
// lack showed. The caller refreshes the 3D records and redraws.
void RegenerateCustomCeiling(PlanObject* ceiling);

// Sets a beam's point elevations (plan lengths): both ends level, then the far end raised by the
// beam's pitch over its plan length.
void SetBeamSlope(PlanObject* ceiling);

// The frame a barrel or dome is fitted into: the edge the shell runs along (p0 to p1 when its
// angle lies within 45 degrees of the x axis, else p1 to p2; for a barrel the direction value picks
// the edge instead), returned as its angle in degrees, and the lengths in display units of that
// edge and of the one after it. 0 and zero sizes for fewer than four points.
float GetCeilingFrame(const PlanObject* ceiling, float* firstSize, float* secondSize);

// True when the plan point (x, z) lies inside the footprint of the ceiling's beam: the band as wide
// as its end value along its first two points. False for null, without a design with settings or
// with fewer than two points.
bool PointInCustomCeiling(float x, float z, const PlanObject* ceiling);

// The ends of a gable or hip ceiling's ridge (x, vertical, y) for its first four points, as the 3D
// planes use them: above the middles of p0p3 and p1p2 by pitch / 12 of half of |p0p3|; a hip's
// ridge shortened at both ends by half that width, but never by more than half its length. False
// for fewer than four points.
bool CeilingRidgeEnds(const PlanObject* ceiling, float r1[3], float r2[3]);
