// The ground of the site in the 3D view: the terrain height grid with the house and the
// excavations cut out of it, the flat ground with its aprons when the site has no relief, and the
// brown soil block that closes the site from below. Drawn directly in every full frame and pass;
// the interactive frame draws its own list-recorded variants (ground_fast.h) with the helpers here.
#pragma once
#include <cstdint>

#include "core/base/rgb16.h"

struct DesignSettings;
struct OutlinePolygon;
struct TrimmedPatchRenderer;

// The terrain grid of the current design. Point (r, c) stands at x = minX + spacing * c and
// z = minZ + spacing * r (OpenGL z is the plan's z), its height upward at y.
struct GroundGrid {
    const float* heights;        // (rows + 1) * (columns + 1), row after row; null for none
    int32_t rows, columns;
    float spacing;               // the grid spacing truncated to whole inches
    float spacingExact;          // as the settings hold it
    float minX, minZ, maxX, maxZ;

    float Height(int32_t r, int32_t c) const {
        return heights[(size_t)r * (size_t)(columns + 1) + (size_t)c];
    }
    float X(int32_t c) const { return minX + spacing * (float)c; }
    float Z(int32_t r) const { return minZ + spacing * (float)r; }
};

// The current design's settings and grid (heights null when there is none). False without a
// design with settings, or when the site has no width or no depth: no ground is drawn then.
bool CurrentGround(DesignSettings** settings, GroundGrid* grid);

// The brightness the ground takes from the design's ambient light, 0..1.
float GroundBrightness(float ambientLight);
// The colour with its HSV value set to level * 65535.
RGB16 ColourAtLevel(const RGB16& colour, float level);
// The shaded colour of grid point (r, c) from its plane with the point beside it (at the same
// height, one step along x) and the point below it in the grid.
RGB16 GridPointShade(const GroundGrid& grid, int32_t r, int32_t c, const RGB16& base, int16_t style,
                     const DesignSettings* s);

// Repeat counts of the ground texture over `width` by `depth` (4 by 4 when its size is unknown),
// each divided by its non-zero percentage of the design's ground scale.
void GroundRepeats(const DesignSettings* s, int32_t texture, float width, float depth, float* su, float* sv);

// Binds the ground texture (palette references resolved) for drawing and answers its id, or 0
// when none is drawn (not loadable). Custom textures get the alpha test and nearest filters.
int32_t BindGroundTexture(int32_t id);
void UnbindGroundTexture(int32_t id);

// The sampling of the patches laid over the terrain's cells (the cells a floor outline crosses, the
// flat ground, the draped regions): 0.1 samples per unit length, so each cell is one piece, which
// only its outlines cut (SetPatchSampling).
constexpr float kTerrainPatchSamples = 0.1f;

// Adds each outline of the list to the current patch as one trimming loop, mapped into the cell's
// parameter square: `corners` are the patch's control points (OpenGL x, y, z) in the order
// (u 0, v 0), (u 0, v 1), (u 1, v 0), (u 1, v 1); u runs along x, v along z.
void AddCellTrimCurves(TrimmedPatchRenderer* renderer, const float corners[4][3], const OutlinePolygon* list);

// How the terrain's cells are drawn: texture (0 none) and its steps per grid step, the base
// colour, whether vertices carry colours, whether the base is shaded per grid point, and whether
// cut cells show as outlines.
struct TerrainPaint {
    int32_t texture;
    float du, dv;
    RGB16 base;
    bool colours, shaded, outlines;
};

// The grid's cells: one polygon each, a trimmed patch where the house or an excavation crosses the
// cell, nothing where the cell lies under them, nor where it lies wholly under a pathway, fill
// region or ground fill draped over the terrain (the surface shows there, and a pick meets it).
// Alpha is the design's 3D alpha.
void DrawTerrainCells(const DesignSettings* s, const GroundGrid& grid, const TerrainPaint& paint);

// The terrain of the current design, or the flat ground when it has no heights or the design asks
// for a flat ground. Nothing without a design, settings or a site of some size.
void DrawTerrain();
// The flat variant (called by DrawTerrain only).
void DrawFlatGround();
// The soil block under the site, in the styles that show it.
void DrawTerrainSkirt();
