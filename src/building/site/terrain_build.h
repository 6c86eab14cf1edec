// The lot's terrain grid filled from the design's topography: contours, the temporary contours of
// slope lots and slope sections, and building pads that flatten the ground under them.
#pragma once
#include <cstdint>

struct Layer;
struct PlanObject;

// The height a ray search reports when no contour lies on either side of a point.
constexpr float kNoTerrainHeight = 32000.0f;
// Topography subkind of the contours a build makes from slope objects for its own use.
constexpr int32_t kSubkindTemporaryContour = 25;
// The Params slot of a building pad that holds its slope value (22.2 with "Sharp Slopes", else 0).
constexpr int kPadSlopeParam = 0;

// The build's state that outlives one build: ESC is not polled while the 3D view draws; the grid
// points done and in all for the progress text; the build time is reported (Lot Properties'
// choice, kept while the program runs).
struct TerrainBuildState {
    uint8_t escapeSuspended;
    int32_t pointsDone, pointsAll;
    uint8_t showBuildTime;
};
extern TerrainBuildState g_TerrainBuild;

// ESC polling of the terrain build suspended while it lives (the 3D view preparing its frame),
// and given back as it was.
class EscapeSuspendedTerrainBuild {
public:
    EscapeSuspendedTerrainBuild() : kept_(g_TerrainBuild.escapeSuspended) { g_TerrainBuild.escapeSuspended = 1; }
    ~EscapeSuspendedTerrainBuild() { g_TerrainBuild.escapeSuspended = kept_; }
    EscapeSuspendedTerrainBuild(const EscapeSuspendedTerrainBuild&) = delete;
    EscapeSuspendedTerrainBuild& operator=(const EscapeSuspendedTerrainBuild&) = delete;

private:
    uint8_t kept_;
};

// Clears and fills the current design's grid: all 0 without topography, one height everywhere
// when every contour has the same elevation and no slope object exists, else the ray pass and the
// building pads (stamped even when ESC cut the pass short). Clears the out-of-date byte first.
// Nothing without a design, settings or a grid of at least one row and column.
void BuildTerrain();

// The ray pass over every grid point, with progress in the status bar and ESC polled between
// points (unless the 3D view suspends it). On ESC every height is dropped, the grid replaced by a
// flat one, the design marked out of date and g_App.escapeAbort set. The temporary contours of
// the slope objects live only for the pass.
void BuildTerrainGrid();

// The average of the heights of the nearest contour crossings along lines through (x, z), one
// line every (10.5 - quality) degrees over half a turn, each crossing pair interpolated along its
// line; kNoTerrainHeight when no line meets a contour. Elevations in the design's length unit.
float InterpolateTerrainHeight(float x, float z, float rayLength, float sampleStep);

// The nearest crossing of the ray start-end with any contour of any floor (building pads with
// sharp slopes excepted), curved spans sampled every `sampleStep` of their parameter. `rayBox` is
// the ray's extent (lowest, min x, min z, highest, max x, max z). False when none crosses.
bool FindNearestContourCrossing(const float* start, const float* end, const float* rayBox, float* distance,
                                float* elevation, float sampleStep);

// Sets every grid point inside a building pad to the pad's elevation, in floor and list order
// (the later pad wins).
void ApplyBuildingPads();

// Counts one grid point done and shows the percentage in the status bar.
void ShowTerrainProgress();

// Frees every temporary contour (topography of subkind 25) of every floor.
void DeleteTopographySubkind25Objects();

// Whether the pad's "Sharp Slopes" option is on: such a pad only flattens the grid and is no
// contour for the rays.
bool PadHasSharpSlopes(const PlanObject* pad);
