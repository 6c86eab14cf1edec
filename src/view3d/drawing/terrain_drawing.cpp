// The terrain, flat ground and soil block of the full-quality frame.
#include "view3d/drawing/terrain_drawing.h"

#include <windows.h>

#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "building/site/terrain_outlines.h"
#include "content/textures/texture_paths.h"
#include "content/textures/texture_sizes.h"
#include "core/app/app_state.h"
#include "core/records/document.h"
#include "view3d/drawing/scene_playback.h"
#include "core/records/palettes.h"
#include "core/settings/design_settings.h"
#include "core/view/view_projection.h"
#include "view3d/drawing/colour_shading.h"
#include "view3d/drawing/ground_fast.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/drawing/scene_draw_passes.h"
#include "view3d/frame/frame_state.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/terrain_surfaces.h"
#include "view3d/scene/trimmed_patches.h"
#include "view3d/textures/texture_loading.h"

namespace {

// The trimming loop that keeps a whole patch: far beyond its parameter square.
constexpr float kKeepAllMargin = 10.0f;

// While the silhouette pass draws, the ground only fills the depth buffer.
class SilhouetteMask {
public:
    // The pass flag is read once and kept in active_, so the destructor undoes exactly what the
    // constructor did even if the frame's flag changes in between.
    SilhouetteMask() : active_(g_Frame.silhouettePass != 0) {
        if (active_) {
            // The mask is read before it is switched off, so the caller's own mask comes back at
            // the end of the scope, not simply full writing.
            glGetBooleanv(GL_COLOR_WRITEMASK, saved_);
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        }
    }
    ~SilhouetteMask() {
        if (active_) {
            glColorMask(saved_[0], saved_[1], saved_[2], saved_[3]);
        }
    }
    // A copy would put the saved mask back a second time, at the end of its own scope.
    SilhouetteMask(const SilhouetteMask&) = delete;
    SilhouetteMask& operator=(const SilhouetteMask&) = delete;

private:
    bool active_;
    GLboolean saved_[4] = {};
};

// The colour of the ground before lighting, by render style. `flat`: the flat ground's rule,
// which treats style 12 as the textured styles.
RGB16 GroundBaseColour(const DesignSettings* s, bool flat) {
    // The order of the tests decides: the line pass, the fill pass and the wireframe take their
    // colours from the settings whatever the terrain's material is, and a palette reference counts
    // in the styles left over.
    const int16_t style = s->RenderStyle;
    if (style == kStyleLinePass) {
        return s->ElevationViewShown ? RGB16{0, 0, 0} : s->ForegroundColor;
    }
    if (style == kStyleFillPass || (!flat && style == kStyleElevationFill)) {
        return s->BackgroundColor;
    }
    if (style == kStyleWireframe) {
        return g_App.texturedWire ? s->RenderColor : s->TopographyLineColor;
    }
    // The terrain's texture id can stand for a palette entry. Its plain colour is taken here,
    // while BindGroundTexture resolves the same id to a picture.
    if (IsPaletteRef(s->TerrainTextureId)) {
        const COLORREF rgb = ResolvePaletteColor(s->TerrainTextureId);
        return Rgb16FromBytes(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
    }
    return s->RenderColor;
}

// The texture the full-quality ground draws with, 0 for none.
int32_t FullGroundTexture(const DesignSettings* s, bool flat) {
    const int16_t style = s->RenderStyle;
    // Answering 0 is enough to turn texturing off: BindGroundTexture disables it for 0 and answers
    // 0 itself, and the drawing code then sends no texture coordinates.
    if ((style == kStyleWireframe && !g_App.texturedWire) || style == kStyleLinePass || style == kStyleFillPass ||
        style == kStyleFlat || (!flat && style == kStyleElevationFill) || (s->ViewFlags & kTexturesOff)) {
        return 0;
    }
    // This may still be a palette reference, so it has to go through BindGroundTexture before it
    // serves as a texture id.
    return s->TerrainTextureId;
}

// Maps 0..65535 to 0..1 for OpenGL: 65535 gives 1 and 13107 gives 0.2. `out` needs room for four
// floats, and alpha passes through as it is.
void ColourFloats(const RGB16& c, float alpha, float* out) {
    out[0] = c.Red / 65535.0f, out[1] = c.Green / 65535.0f, out[2] = c.Blue / 65535.0f, out[3] = alpha;
}

void AddKeepAllLoop(TrimmedPatchRenderer* r, const GroundGrid& g) {
    const float x0 = g.minX - kKeepAllMargin, x1 = g.maxX + kKeepAllMargin;
    const float z0 = g.minZ - kKeepAllMargin, z1 = g.maxZ + kKeepAllMargin;
    // Five u, v pairs, the last repeating the first so that the loop closes. The callers add this
    // loop before the floor outlines, which cut their shapes out of what it keeps.
    const float loop[10] = {x0, z0, x1, z0, x1, z1, x0, z1, x0, z0};
    BeginPatchTrim(r);
    AddPatchTrimCurve(r, loop, 5, 2);
    EndPatchTrim(r);
}

bool IsOutlineStyle(int16_t style) {
    return style == kStyleWireframe || style == kStyleLinePass;
}

// A plain cell's corners (in patch order) around its polygon.
constexpr int kPolygonOrder[4] = {0, 2, 3, 1};

// The cells of the filled styles, gathered and sent as one draw of triangles: a plain cell's
// polygon as the two triangles the renderer splits it into, corners in its order, and a trimmed
// cell's patch as the triangles of its pieces, so that the picture is the one cell by cell gives
// (in the line styles the triangles would show their diagonals).
struct CellRun {
    PatchTriangles triangles;

    void AddPolygon(const float corners[4][3], const float rgba[4][4], const float tex[4][2], bool colours,
                    bool textured) {
        // The index of the polygon's first corner has to be taken before the corners go in. The
        // arrays may already hold earlier cells, trimmed patches among them.
        const uint32_t first = (uint32_t)(triangles.positions.size() / 3);
        // The corners arrive column by column, so taking them as 0, 1, 2, 3 would cross the
        // polygon over itself. The order 0, 2, 3, 1 walks around its edge.
        for (int k : kPolygonOrder) {
            triangles.positions.insert(triangles.positions.end(), corners[k], corners[k] + 3);
            // Colours and texture coordinates go in for each corner or for none. The two flags
            // must stay the same throughout a run, or these arrays would fall out of step with the
            // positions.
            if (colours) {
                triangles.colours.insert(triangles.colours.end(), rgba[k], rgba[k] + 4);
            }
            if (textured) {
                triangles.texCoords.insert(triangles.texCoords.end(), tex[k], tex[k] + 2);
            }
        }
        // Both triangles share the diagonal between the first and third corners added. With 8
        // corners already stored, the indices are 9, 10, 8 and 10, 11, 8.
        for (uint32_t j : {1, 2, 0, 2, 3, 0}) {
            triangles.indices.push_back(first + j);
        }
    }
    void Flush() {
        DrawPatchTriangles(triangles);
    }
};

// What stays the same from cell to cell. The pointers are borrowed from DrawTerrainCells, which
// frees the outlines and the patch renderer after the last cell.
struct CellPaint {
    const GroundGrid* grid;
    const DesignSettings* s;
    const OutlinePolygon* floors;
    const OutlinePolygon* surfaces;
    TrimmedPatchRenderer* patches;
    bool colours, textured;
    float alpha, du, dv;
    CellRun* run;   // null: each plain cell drawn as its polygon
};

// One cell of the terrain: a polygon, a trimmed patch where a floor outline crosses it, nothing
// under a floor.
void DrawTerrainCell(const CellPaint& p, int32_t r, int32_t c, const RGB16& colourAbove0, const RGB16& colourAbove1,
                     const RGB16& colourBelow0, const RGB16& colourBelow1) {
    // The cell spans columns c-1 to c and rows r to r+1, so the caller must pass c of at least 1
    // and r below the row count; otherwise the height lookup leaves the grid.
    const GroundGrid& g = *p.grid;
    // Control points in patch order: (c-1, r), (c-1, r+1), (c, r), (c, r+1).
    const int32_t cols[4] = {c - 1, c - 1, c, c};
    const int32_t rows[4] = {r, r + 1, r, r + 1};
    // The parameters come row by row but the corners run column by column, hence the swapped
    // middle pair.
    const RGB16* colours[4] = {&colourAbove0, &colourBelow0, &colourAbove1, &colourBelow1};
    float corners[4][3], plan[4][2], rgba[4][4], tex[4][2];
    for (int k = 0; k < 4; k++) {
        corners[k][0] = plan[k][0] = g.X(cols[k]);
        corners[k][1] = g.Height(rows[k], cols[k]);
        corners[k][2] = plan[k][1] = g.Z(rows[k]);
        ColourFloats(*colours[k], p.alpha, rgba[k]);
        // Texture coordinates count grid steps from the site's corner rather than from the cell's,
        // so the picture runs on across cell borders. With du 0.5, column 7 gets 3.5 in both cells
        // that share it.
        tex[k][0] = cols[k] * p.du, tex[k][1] = rows[k] * p.dv;
    }
    uint8_t inside = 0;
    // A true answer means that a floor outline meets the cell, and `inside` then tells whether it
    // covers the whole cell. Without a floor, a draped surface drops the cell only by covering it
    // wholly; a partly covered cell is still drawn whole.
    if (!ClipOutlineAgainstBoxes(plan, &inside, p.floors)) {
        if (ClipOutlineAgainstBoxes(plan, &inside, p.surfaces) && inside) {
            return;
        }
        if (p.run) {
            p.run->AddPolygon(corners, rgba, tex, p.colours, p.textured);
            return;
        }
        glBegin(GL_POLYGON);
        for (int k : kPolygonOrder) {
            if (p.colours) {
                glColor4fv(rgba[k]);
            }
            if (p.textured) {
                glTexCoord2fv(tex[k]);
            }
            glVertex3fv(corners[k]);
        }
        glEnd();
        return;
    }
    // The floor covers the whole cell, so there is nothing left to trim or draw.
    if (inside) {
        return;
    }
    BeginTrimmedSurface(p.patches);
    if (p.textured) {
        PatchTexCoords(p.patches, tex);
    }
    if (p.colours) {
        PatchColours(p.patches, rgba);
    }
    PatchCorners(p.patches, corners);
    // The loop that keeps the patch comes first, then the floor outlines that cut into it.
    AddKeepAllLoop(p.patches, g);
    AddCellTrimCurves(p.patches, corners, p.floors);
    EndTrimmedSurface(p.patches);
}

} // namespace

// Without settings the outputs stay untouched. With a site of no size they are filled although the
// answer is false, so callers must go by the answer.
bool CurrentGround(DesignSettings** settings, GroundGrid* grid) {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = doc ? doc->settings : nullptr;
    if (!s) {
        return false;
    }
    *settings = s;
    *grid = {};
    grid->minX = s->BoundsMinX, grid->maxX = s->BoundsMaxX;
    grid->minZ = s->BoundsMinZ, grid->maxZ = s->BoundsMaxZ;
    grid->spacingExact = s->TerrainPatchSize;
    // Point positions use the truncated spacing, while DrawTerrain derives its texture steps from
    // the exact one. A patch size of 24.75 puts the points 24 apart.
    grid->spacing = std::trunc(s->TerrainPatchSize);
    grid->rows = s->TerrainGridSize[0];
    grid->columns = s->TerrainGridSize[1];
    // The heights are borrowed from the document and set only if the grid can be walked. A patch
    // size of 0.8 truncates to 0, so heights stays null and DrawTerrain falls back to the flat
    // ground.
    if (doc->terrainGrid && grid->rows > 0 && grid->columns > 0 && grid->spacing > 0.0f) {
        grid->heights = doc->terrainGrid;
    }
    // A site of no width or no depth has no ground (and would divide by zero below).
    return grid->maxX - grid->minX > 0.0f && grid->maxZ - grid->minZ > 0.0f;
}

// Two slopes that meet at k = 0.25: ambient light 0.5 gives 0, 1.0 gives 0.75 by the steep slope,
// and 1.2 gives k = 0.35 and about 0.78 by the gentle one. Light below 0.5 would come out negative
// and is clamped to 0.
float GroundBrightness(float ambientLight) {
    const float k = (ambientLight - 0.5f) / 2.0f;
    const float level = k > 0.25f ? k + (1.0f - k) / 1.5f : 3.0f * k;
    return level < 0.0f ? 0.0f : level > 1.0f ? 1.0f : level;
}

RGB16 ColourAtLevel(const RGB16& colour, float level) {
    HSV16 hsv;
    RgbToHsv(&colour, &hsv);
    // The level must lie in 0..1, as GroundBrightness ensures, or the product would not fit 16
    // bits. Level 0.75 gives 49151; hue and saturation are kept.
    hsv.value = (uint16_t)(65535.0f * level);
    RGB16 out;
    HsvToRgb(&hsv, &out);
    return out;
}

RGB16 GridPointShade(const GroundGrid& g, int32_t r, int32_t c, const RGB16& base, int16_t style,
                     const DesignSettings* s) {
    const float x = g.X(c), z = g.Z(r), h = g.Height(r, c);
    // On the last row the point stands in for its neighbour below, so the height lookup stays
    // within the grid.
    const int32_t below = r < g.rows ? r + 1 : r;
    float a, b, cc, d;
    // The second point is given the first one's height, so a slope along x does not change the
    // shade; only the rise towards the next row does.
    PlaneFromPoints(x, h, z, x + g.spacing, h, z, x, g.Height(below, c), g.Z(below), &a, &b, &cc, &d);
    // With the signs dropped, a slope up and an equal slope down are shaded alike.
    float n[3] = {std::fabs(a), std::fabs(b), std::fabs(cc)};
    float largest = n[0] > n[1] ? n[0] : n[1];
    largest = largest > n[2] ? largest : n[2];
    // Scales the three components together so that the largest becomes 0.99 and their proportions
    // hold: 0, 4 and 2 become 0, 0.99 and 0.495.
    if (largest >= 1.0f) {
        for (float& v : n) {
            v *= 0.99f / largest;
        }
    }
    HSV16 hsv;
    RgbToHsv(&base, &hsv);
    int32_t saturation = hsv.saturation, value = hsv.value;
    const int32_t unshaded = value;
    ComputeFaceShade(1.0f, n[0], n[1], n[2], &saturation, &value, false);
    // The fill pass uses the shading only as a ratio that mixes the two drawing colours: 1 gives
    // the background and smaller ratios move towards the foreground. A value shaded from 40000 to
    // 30000 gives 0.75, three quarters of the way to the background. A ratio of exactly 0 counts
    // as 1, as does an unshaded value of 0, which could not be divided by.
    if (style == kStyleFillPass) {
        float ratio = unshaded == 0 ? 1.0f : (float)value / unshaded;
        ratio = ratio == 0.0f ? 1.0f : ratio;
        const RGB16& ca = s->ForegroundColor;
        const RGB16& cb = s->BackgroundColor;
        return {(uint16_t)(ca.Red + ((float)cb.Red - ca.Red) * ratio),
                (uint16_t)(ca.Green + ((float)cb.Green - ca.Green) * ratio),
                (uint16_t)(ca.Blue + ((float)cb.Blue - ca.Blue) * ratio)};
    }
    hsv.saturation = (uint16_t)saturation;
    // Clamped before narrowing, since 70000 would otherwise wrap round to 4464.
    hsv.value = (uint16_t)(value < 0 ? 0 : value > 65535 ? 65535 : value);
    RGB16 out;
    HsvToRgb(&hsv, &out);
    return out;
}

void GroundRepeats(const DesignSettings* s, int32_t texture, float width, float depth, float* su, float* sv) {
    *su = *sv = 4.0f;
    GetTextureScale(texture, width, depth, su, sv);
    // A percentage enlarges the picture, so it lowers the repeats: 200 turns 4 repeats into 2.
    // Zero means no scaling and would divide by zero.
    if (s->MaterialScales[0] != 0) {
        *su /= s->MaterialScales[0] / 100.0f;
    }
    if (s->MaterialScales[1] != 0) {
        *sv /= s->MaterialScales[1] / 100.0f;
    }
}

// Callers must keep the answered id and hand that one to UnbindGroundTexture, because a palette
// reference is replaced here and the custom-texture test depends on the resolved id.
int32_t BindGroundTexture(int32_t id) {
    if (IsPaletteRef(id)) {
        id = ResolvePaletteTexture(id);
    }
    if (id <= 0 || !PrepareTexture(id)) {
        glDisable(GL_TEXTURE_2D);
        return 0;
    }
    const bool custom = id >= kFirstCustomTexture;
    glEnable(GL_TEXTURE_2D);
    // Nearest filtering keeps the alpha of neighbouring texels from blending, so the alpha test
    // below cuts a sharp edge. Fragments with alpha of 0.5 or less are dropped.
    BindTextureFiltered(id, custom ? GL_NEAREST : GL_LINEAR);
    if (custom) {
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, 0.5f);
    }
    return id;
}

void UnbindGroundTexture(int32_t id) {
    glDisable(GL_TEXTURE_2D);
    if (id >= kFirstCustomTexture) {
        glDisable(GL_ALPHA_TEST);
    }
}

void AddCellTrimCurves(TrimmedPatchRenderer* renderer, const float corners[4][3], const OutlinePolygon* list) {
    const float x1 = corners[0][0], z1 = corners[0][2];
    // The corners run column by column: corner 2 is one step along x from corner 0, and corner 1
    // is one step along z.
    const float across = corners[2][0] - x1, along = corners[1][2] - z1;
    // A patch without width or depth has no parameter square to map into, and the divisions below
    // would be by zero.
    if (across == 0.0f || along == 0.0f) {
        return;
    }
    std::vector<float> loop;
    for (const OutlinePolygon* o = list; o; o = o->next) {
        if (o->count < 3) {
            continue;
        }
        loop.clear();
        // Running up to and including count, with the modulo, repeats the first point and closes
        // the loop: four points are visited as 0, 1, 2, 3, 0, which is why count + 1 points are
        // passed on.
        for (int32_t i = 0; i <= o->count; i++) {
            const float* p = &o->points[2 * (i % o->count)];
            // Points are not clipped to the cell. For a cell starting at x 48 and 24 wide, a point
            // at 60 maps to 0.5 and one at 96 to 2.
            loop.push_back((p[0] - x1) / across);
            loop.push_back((p[1] - z1) / along);
        }
        BeginPatchTrim(renderer);
        AddPatchTrimCurve(renderer, loop.data(), o->count + 1, 2);
        EndPatchTrim(renderer);
    }
}

void DrawTerrain() {
    DesignSettings* s;
    GroundGrid g;
    if (!CurrentGround(&s, &g)) {
        return;
    }
    // Tested before any drawing state is touched, because DrawFlatGround sets up its own mask and
    // texture.
    if (!g.heights || IsTerrainFlat() || (s->ViewFlags & kFlatGround)) {
        DrawFlatGround();
        return;
    }
    SilhouetteMask mask;
    const int16_t style = s->RenderStyle;
    const float width = g.maxX - g.minX, depth = g.maxZ - g.minZ;
    const int32_t texture = BindGroundTexture(FullGroundTexture(s, false));
    float su = 0.0f, sv = 0.0f;
    if (texture) {
        GetTextureScale(texture, width, depth, &su, &sv);
    }
    TerrainPaint paint = {};
    paint.texture = texture;
    // Turns repeats over the whole site into repeats per grid step: 10 repeats over a width of 480
    // with a spacing of 24 give 0.5. CurrentGround has already ruled out a zero width or depth.
    paint.du = su * g.spacingExact / width;
    paint.dv = sv * g.spacingExact / depth;
    if (s->MaterialScales[0] != 0) {
        paint.du /= s->MaterialScales[0] / 100.0f;
    }
    if (s->MaterialScales[1] != 0) {
        paint.dv /= s->MaterialScales[1] / 100.0f;
    }
    paint.colours = style != kStyleFlat;
    paint.shaded = style != kStyleWireframe && style != kStyleLinePass;
    paint.base = GroundBaseColour(s, false);
    // The ambient light is applied once to the base, so the shading of each grid point starts from
    // the lit colour. The line styles keep the base unlit.
    if (paint.shaded) {
        paint.base = ColourAtLevel(paint.base, GroundBrightness(s->AmbientLight));
    }
    paint.outlines = IsOutlineStyle(style);
    DrawTerrainCells(s, g, paint);
    if (texture) {
        UnbindGroundTexture(texture);
    }
}

void DrawTerrainCells(const DesignSettings* s, const GroundGrid& g, const TerrainPaint& look) {
    CellPaint paint = {};
    paint.grid = &g;
    paint.s = s;
    paint.textured = look.texture != 0;
    paint.du = look.du;
    paint.dv = look.dv;
    paint.colours = look.colours;
    paint.alpha = s->TextureValue / 255.0f;
    const RGB16 base = look.base;
    CellRun run;
    // Only filled cells are gathered, and only while the scene batches; a null run makes each cell
    // draw itself at once.
    paint.run = look.outlines || !SceneBatching() ? nullptr : &run;
    paint.patches = NewTrimmedPatchRenderer();
    OutlinePolygon* floors = BuildFloorOutlines();
    OutlinePolygon* surfaces = BuildTerrainSurfaceOutlines(false);
    paint.floors = floors;
    paint.surfaces = surfaces;
    // Without a patch renderer no cell is drawn at all, plain ones included, but the outlines
    // below are still freed.
    if (paint.patches) {
        SetPatchDisplay(paint.patches, look.outlines ? PatchDisplay::kOutline : PatchDisplay::kFill);
        SetPatchSampling(paint.patches, kTerrainPatchSamples, kTerrainPatchSamples);
        // Trimmed cells write into the same arrays as the plain ones, so one draw sends both. With
        // a null target the patches are not gathered.
        SetPatchTarget(paint.patches, paint.run ? &run.triangles : nullptr);
        // Two rows of colours, one entry for each grid point across, are enough because a cell
        // needs only its own two edges.
        std::vector<RGB16> above((size_t)g.columns + 1, base), below((size_t)g.columns + 1, base);
        if (paint.colours) {
            glColor4f(base.Red / 65535.0f, base.Green / 65535.0f, base.Blue / 65535.0f, paint.alpha);
        }
        for (int32_t r = 0; r < g.rows; r++) {
            for (int32_t c = 0; c <= g.columns; c++) {
                // The shade computed from row r colours the cell's edge at r+1, and the one kept
                // from the row before colours its edge at r. Cells on both sides of an edge
                // therefore use the same colours and no seam shows.
                below[(size_t)c] = look.shaded ? GridPointShade(g, r, c, base, s->RenderStyle, s) : base;
                // The first row has no earlier shades, so both of its edges share one set.
                if (r == 0) {
                    above[(size_t)c] = below[(size_t)c];
                }
                if (c > 0) {
                    DrawTerrainCell(paint, r, c, above[(size_t)c - 1], above[(size_t)c], below[(size_t)c - 1],
                                    below[(size_t)c]);
                }
            }
            // This row's shades become the upper edge of the next row; the old ones are
            // overwritten point by point.
            above.swap(below);
        }
    }
    // Reached in every style, with empty arrays when the cells drew themselves.
    run.Flush();
    DeleteTrimmedPatchRenderer(paint.patches);
    FreeOutlineList(floors);
    FreeOutlineList(surfaces);
}

void DrawFlatGround() {
    DesignSettings* s;
    GroundGrid g;
    if (!CurrentGround(&s, &g)) {
        return;
    }
    SilhouetteMask mask;
    const int16_t style = s->RenderStyle;
    const float width = g.maxX - g.minX, depth = g.maxZ - g.minZ;
    const int32_t texture = BindGroundTexture(FullGroundTexture(s, true));
    const RGB16 base = GroundBaseColour(s, true);
    RGB16 nearColour = base, farColour = base;
    // Textured and line-drawn ground takes the ambient brightness and then a mild darkening on the
    // far side, left out for image export. At a view distance of 30000 the far value is multiplied
    // by about 0.85. The line and fill passes enter this branch too but keep the base colour on
    // both sides.
    if (texture || style == kStyleWireframe || style == kStyleLinePass || style == kStyleFillPass) {
        if (style != kStyleLinePass && style != kStyleFillPass) {
            nearColour = ColourAtLevel(base, GroundBrightness(s->AmbientLight));
            farColour = nearColour;
            if (!s->ImageExportFlag) {
                HSV16 hsv;
                RgbToHsv(&nearColour, &hsv);
                hsv.value = (uint16_t)(hsv.value * ((65535.0f - s->ViewDistance / 3.0f) / 65535.0f));
                HsvToRgb(&hsv, &farColour);
            }
        }
    } else {
        HSV16 hsv;
        RgbToHsv(&base, &hsv);
        // Plain filled ground keeps the base as its near colour and darkens the far one more
        // strongly: a view distance of 13107 takes off a fifth, so a value of 40000 falls to about
        // 32000. The clamp keeps a negative result out of the unsigned field.
        const float lowered = hsv.value - s->ViewDistance / 65535.0f * hsv.value;
        hsv.value = (uint16_t)(lowered < 0.0f ? 0.0f : lowered);
        HsvToRgb(&hsv, &farColour);
    }
    float su = 0.0f, sv = 0.0f;
    if (texture) {
        GroundRepeats(s, texture, width, depth, &su, &sv);
    }
    const float alpha = s->TextureValue / 255.0f;
    float nearRgba[4], farRgba[4];
    ColourFloats(nearColour, alpha, nearRgba);
    ColourFloats(farColour, alpha, farRgba);
    const float e1 = g.minZ, e2 = g.minX, e3 = g.maxZ, e4 = g.maxX;
    if (style == kStyleWireframe || style == kStyleLinePass) {
        // The corners run around the site here, unlike the patch's column order further down. The
        // outline styles draw the whole rectangle, with no floor cut out.
        const float corners[4][3] = {{e2, 0, e3}, {e4, 0, e3}, {e4, 0, e1}, {e2, 0, e1}};
        const float tex[4][2] = {{0, sv}, {su, sv}, {su, 0}, {0, 0}};
        glBegin(GL_POLYGON);
        for (int k = 0; k < 4; k++) {
            glColor4fv(k < 2 ? nearRgba : farRgba);
            if (texture) {
                glTexCoord2fv(tex[k]);
            }
            glVertex3fv(corners[k]);
        }
        glEnd();
    } else if (TrimmedPatchRenderer* patch = NewTrimmedPatchRenderer()) {
        SetPatchSampling(patch, kTerrainPatchSamples, kTerrainPatchSamples);
        BeginTrimmedSurface(patch);
        // The whole site is one patch, in the corner order AddCellTrimCurves expects, so floor
        // outlines are mapped as fractions of the site's width and depth.
        const float corners[4][3] = {{e2, 0, e1}, {e2, 0, e3}, {e4, 0, e1}, {e4, 0, e3}};
        const float tex[4][2] = {{0, 0}, {0, sv}, {su, 0}, {su, sv}};
        float rgba[4][4];
        for (int k = 0; k < 4; k++) {
            for (int i = 0; i < 4; i++) {
                rgba[k][i] = k < 2 ? nearRgba[i] : farRgba[i];
            }
        }
        if (texture) {
            PatchTexCoords(patch, tex);
        }
        PatchColours(patch, rgba);
        PatchCorners(patch, corners);
        AddKeepAllLoop(patch, g);
        OutlinePolygon* floors = BuildFloorOutlines();
        AddCellTrimCurves(patch, corners, floors);
        EndTrimmedSurface(patch);
        FreeOutlineList(floors);
        DeleteTrimmedPatchRenderer(patch);
    }
    // The aprons are drawn while the ground texture is still bound and the silhouette mask still
    // holds, so they must stay ahead of the unbinding.
    if (g_App.lotExtend) {
        DrawGroundAprons(s, texture, nearColour, farColour, alpha);
    }
    if (texture) {
        UnbindGroundTexture(texture);
    }
}

void DrawTerrainSkirt() {
    DesignSettings* s;
    GroundGrid g;
    // The soil block is left out of the silhouette pass altogether, where the ground itself still
    // fills the depth buffer.
    if (g_Frame.silhouettePass || !CurrentGround(&s, &g)) {
        return;
    }
    const int16_t style = s->RenderStyle;
    if (!s->RenderLotBase || s->ElevationViewShown || style == kStyleWireframe || style == kStyleLinePass ||
        style == kStyleFillPass || style == kStyleFlat || (s->ViewFlags & kFlatGround)) {
        return;
    }
    // The relief test matches DrawTerrain's; its third condition, the flat ground flag, has
    // already returned above.
    DrawSoilBlock(g, g.heights && !IsTerrainFlat(), true);
}
