// Draped regions: the terrain's own cells, lifted, shaded like the terrain under them, and cut to
// the region's outline by the trimmed patches the terrain uses for the house.
#include "view3d/scene/draped_regions.h"

#include <windows.h>

#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "building/site/terrain_outlines.h"
#include "content/textures/texture_sizes.h"
#include "core/base/colour_conversions.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/drawing/terrain_drawing.h"
#include "view3d/frame/frame_state.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/terrain_surfaces.h"
#include "view3d/scene/trimmed_patches.h"

namespace {

void ColourFloats(const RGB16& colour, float alpha, float* rgba) {
    rgba[0] = (float)(colour.Red / 257) / 255.0f;
    rgba[1] = (float)(colour.Green / 257) / 255.0f;
    rgba[2] = (float)(colour.Blue / 257) / 255.0f;
    rgba[3] = alpha;
}

} // namespace

float DrapedRegionLift(const PlanObject* region) {
    if (!region) {
        return 0.0f;
    }
    switch (region->Kind) {
    case ObjectKind::Pathway: return 3.0f;
    case ObjectKind::FillRegion: case ObjectKind::GroundFill: return 2.0f;
    default: return 0.0f;
    }
}

namespace {

// How a region is laid over the terrain: with its material, or, in a pick, as bare patches that
// only need to be where the region shows.
enum class Drape { kFinished, kForPick };

// Lays the record over the terrain cells its outline meets. Returns kNotDraped when the region
// does not follow a sloped terrain (or has no sound outline), kNotDrawn in the wire-frame style,
// else whether a cell was drawn.
enum class DrapeResult { kNotDraped, kNotDrawn, kNoCell, kDrawn };

DrapeResult DrapeRecord(PlanObject* region, SceneRecord* record, Drape how) {
    RecordPaint paint;
    const PlanObject* outlineObject = TerrainCutSurface(region);
    if (!outlineObject || !record || !record->sourceObject || g_Frame.reflectionPass ||
        !BeginRecordPaint(&paint, record, 0)) {
        return DrapeResult::kNotDraped;
    }
    DesignSettings* s;
    GroundGrid grid;
    if (!CurrentGround(&s, &grid) || !grid.heights || grid.rows < 1 || grid.columns < 1) {
        return DrapeResult::kNotDraped;
    }
    if (paint.style == kStyleWireframe) {
        return DrapeResult::kNotDrawn;
    }
    const bool finished = how == Drape::kFinished;
    const float lift = DrapedRegionLift(region);
    TrimmedPatchRenderer* renderer = NewTrimmedPatchRenderer();
    if (!renderer) {
        return DrapeResult::kNotDraped;
    }
    SetPatchDisplay(renderer, paint.style == kStyleLinePass ? PatchDisplay::kOutline : PatchDisplay::kFill);
    SetPatchSampling(renderer, kTerrainPatchSamples, kTerrainPatchSamples);
    // The region's pieces go out as one draw: replayed from a list as one primitive, not one
    // each.
    PatchTriangles triangles;
    SetPatchTarget(renderer, &triangles);
    // Turned counter-clockwise, so that the patches keep the outline's inside.
    OutlinePolygon* outline = FlattenedObjectOutline(outlineObject);
    if (!outline) {
        DeleteTrimmedPatchRenderer(renderer);
        return DrapeResult::kNotDraped;
    }
    OrientOutlinePositive(outline);
    FixUnsetPercentages(record);
    const int32_t reference = record->recordClass == kSceneClassOrdinary ? record->textureA : record->textureB;
    if (finished) {
        ResolveRecordTexture(&paint, reference, false);
    } else {
        paint.texture = 0;
    }
    ChooseBaseColour(&paint, region, PaperModelColour::kUnchanged);
    // The region is lit as the terrain is: the design's light sets the value, the slope shades it.
    HSV16 hsv;
    RgbToHsv(&paint.colour, &hsv);
    const double m = (s->AmbientLight - 0.5) / 2.0;
    const double k = m > 0.25 ? m + (1.0 - m) / 1.5 : 3.0 * m;
    hsv.value = (uint16_t)std::lround(std::fmin(std::fmax(k, 0.0), 1.0) * 65535.0);
    RGB16 base;
    HsvToRgb(&hsv, &base);
    const bool shaded =
        finished && paint.style != kStyleLinePass && paint.style != kStyleFlat && !g_Frame.silhouettePass;

    // The texture keeps its phase from the grid's origin, repeating as the region's size asks.
    float du = 0.0f, dv = 0.0f;
    if (paint.texture) {
        float width = outlineObject->Extent3D[4] - outlineObject->Extent3D[1];
        float depth = outlineObject->Extent3D[5] - outlineObject->Extent3D[2];
        width = width > 0.0f ? width : 1.0f;
        depth = depth > 0.0f ? depth : 1.0f;
        float su = 1.0f, sv = 1.0f;
        GetTextureScale(paint.texture, width, depth, &su, &sv);
        du = su * grid.spacing / width;
        dv = sv * grid.spacing / depth;
    }
    BeginTextureState(paint, false, false);
    const float alpha = (float)(paint.settings->TextureValue & 0xFF) / 255.0f;
    std::vector<RGB16> above((size_t)grid.columns + 1), below((size_t)grid.columns + 1);
    bool drawn = false;
    for (int32_t r = 0; r < grid.rows; r++) {
        for (int32_t c = 0; c <= grid.columns; c++) {
            below[(size_t)c] = shaded ? GridPointShade(grid, r + 1, c, base, paint.style, s) : base;
            if (r == 0) {
                above[(size_t)c] = shaded ? GridPointShade(grid, 0, c, base, paint.style, s) : base;
            }
        }
        for (int32_t c = 1; c <= grid.columns; c++) {
            const int32_t rows[4] = {r, r + 1, r, r + 1};
            const int32_t cols[4] = {c - 1, c - 1, c, c};
            const RGB16* colours[4] = {&above[(size_t)c - 1], &below[(size_t)c - 1], &above[(size_t)c],
                                       &below[(size_t)c]};
            float corners[4][3], plan[4][2], rgba[4][4], tex[4][2];
            for (int n = 0; n < 4; n++) {
                corners[n][0] = plan[n][0] = grid.X(cols[n]);
                corners[n][1] = grid.Height(rows[n], cols[n]) + lift;
                corners[n][2] = plan[n][1] = grid.Z(rows[n]);
                ColourFloats(*colours[n], alpha, rgba[n]);
                tex[n][0] = cols[n] * du, tex[n][1] = rows[n] * dv;
            }
            uint8_t inside = 0;
            if (!ClipOutlineAgainstBoxes(plan, &inside, outline)) {
                continue;
            }
            BeginTrimmedSurface(renderer);
            if (finished && paint.style != kStyleTrensa && paint.style != kStyleElevationFill) {
                PatchColours(renderer, rgba);
                if (paint.texture) {
                    PatchTexCoords(renderer, tex);
                }
            }
            PatchCorners(renderer, corners);
            AddCellTrimCurves(renderer, corners, outline);
            EndTrimmedSurface(renderer);
            drawn = true;
        }
        above.swap(below);
    }
    DrawPatchTriangles(triangles);
    EndTextureState(paint, false);
    FreeOutlineList(outline);
    DeleteTrimmedPatchRenderer(renderer);
    return drawn ? DrapeResult::kDrawn : DrapeResult::kNoCell;
}

} // namespace

bool DrawDrapedRegion(PlanObject* region, SceneRecord* record) {
    const DrapeResult result = DrapeRecord(region, record, Drape::kFinished);
    return result == DrapeResult::kNotDrawn || result == DrapeResult::kDrawn;
}

uint8_t DrawDrapedObjectForPick(PlanObject* region, SceneRecord* record) {
    // Outside picks the interactive frame shows the region draped too, so that it does not vanish
    // under the terrain while the user moves about; a pick needs the patches alone.
    const DrapeResult result = DrapeRecord(region, record, g_Frame.picking ? Drape::kForPick : Drape::kFinished);
    return result == DrapeResult::kNotDrawn || result == DrapeResult::kDrawn ? 1 : 0;
}
