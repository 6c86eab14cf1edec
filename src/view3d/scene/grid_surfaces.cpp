// Grid surfaces: per-vertex shades from the grid's own heights, softened so that the cells do not
// show as facets.
#include "core/ids/object_subkinds.h"
#include "view3d/scene/grid_surfaces.h"

#include <windows.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/textures/texture_paths.h"
#include "content/textures/texture_sizes.h"
#include "core/app/app_state.h"
#include "core/base/colour_conversions.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/view_projection.h"
#include "view3d/drawing/colour_shading.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/frame/frame_state.h"
#include "view3d/scene/planar_texture_coords.h"
#include "view3d/scene/scene_records.h"

namespace {

// Exclusive bound: GridSurfaceSize accepts sides from 1 to 99999.
constexpr int32_t kLargestGridSide = 100000;
// Texture coordinates gained per unit of distance at a size factor of 1, so one repeat covers
// about 35.7 units (1 / 0.028); a factor of 0.5 doubles that.
constexpr float kPlaneFactor = 0.028f;

// How much a texture dimension a stretches the planes: a / 18 up to 18, 18 / a above. A size of 0
// (or below) keeps the natural 1.
float SizeFactor(int32_t a) {
    // Both branches meet at 1 for a = 18 and never exceed it: 9 and 36 both give 0.5.
    if (a >= 1 && a <= 18) {
        return (float)a / 18.0f;
    }
    return a > 18 ? 18.0f / (float)a : 1.0f;
}

// Projects the texture flat onto the two coordinates the axis selects: x and z for 2, z and y for
// 3, x and y otherwise. OpenGL derives the coordinates from the positions given to glVertex, so
// neighbouring faces with the same axis continue one pattern without stored coordinates.
void LoadGridPlanes(int16_t axis, float fu, float fv) {
    GLfloat s[4] = {0, 0, 0, 0};
    GLfloat t[4] = {0, 0, 0, 0};
    switch (axis) {
    case 2: s[0] = kPlaneFactor * fu; t[2] = kPlaneFactor * fv; break;
    case 3: s[2] = kPlaneFactor * fu; t[1] = kPlaneFactor * fv; break;
    default: s[0] = kPlaneFactor * fu; t[1] = kPlaneFactor * fv; break;
    }
    static const GLfloat r[4] = {0, 0, 1, 0};
    static const GLfloat q[4] = {0, 0, 0, 1};
    glTexGenfv(GL_S, GL_OBJECT_PLANE, s);
    glTexGenfv(GL_T, GL_OBJECT_PLANE, t);
    glTexGenfv(GL_R, GL_OBJECT_PLANE, r);
    glTexGenfv(GL_Q, GL_OBJECT_PLANE, q);
}

} // namespace

// Width and depth are those of one cell, not of the whole grid. A wrong kind leaves the outputs
// untouched, but a side out of range is still written before false is returned, so callers must
// test the result before using them.
bool GridSurfaceSize(const PlanObject* surface, int32_t* columns, int32_t* rows, float* width, float* depth) {
    if (!surface || surface->Kind != ObjectKind::SolidPart || surface->Subkind != kSubkindGridSurface) {
        return false;
    }
    *columns = surface->IntParams[0];
    *rows = surface->IntParams[1];
    *width = surface->Params[0];
    *depth = surface->Params[1];
    return *columns > 0 && *rows > 0 && *columns < kLargestGridSide && *rows < kLargestGridSide;
}

// Colours is row by row and must hold (columns + 1) * (rows + 1) entries. The last row of points
// supplies heights only: its entries keep what the caller put there. If a check fails, the whole
// array stays as it was.
void ComputeGridVertexColours(RGB16* colours, const RGB16& base, int32_t columns, int32_t rows, float width,
                              float depth, const PlanObject* surface) {
    const Document* doc = g_App.currentDocument;
    const DesignSettings* s = doc ? doc->settings : nullptr;
    const int32_t stride = columns + 1;
    if (!colours || !surface || !s || columns < 1 || rows < 1 || surface->PointCount != stride * (rows + 1)) {
        return;
    }
    std::vector<float> heights;
    for (const PathPoint* p = surface->FirstPoint; p; p = p->Next) {
        heights.push_back(p->Height);
    }
    // The lookups below index by row and column without a check, so the number of points actually
    // walked must match too: 3 columns by 2 rows need 4 * 3 = 12.
    if ((int32_t)heights.size() != stride * (rows + 1)) {
        return;
    }
    HSV16 hsv;
    RgbToHsv(&base, &hsv);
    const double m = (s->AmbientLight - 0.5) / 2.0;
    // The two pieces join at m = 0.25, where both give 0.75; above it brightness climbs at a third
    // of m's rate. An AmbientLight below 0.5 makes it negative, which the clamp on the lit value
    // turns into black.
    const double brightness = m > 0.25 ? m + (1.0 - m) / 1.5 : 3.0 * m;
    const double shadeDepth = s->ViewDistance;
    for (int32_t i = 0; i < rows; i++) {
        for (int32_t c = 0; c <= columns; c++) {
            // The last column has no right neighbour in its row: it takes the slope of the cell to
            // its left.
            const int32_t k = std::min(c, columns - 1);
            auto h = [&](int32_t row, int32_t column) { return heights[(size_t)row * stride + column]; };
            float n[3], plane;
            // The plane goes through the point, its right neighbour and the one in the next row,
            // which is why row i + 1 must exist even for the last shaded row.
            PlaneFromPoints(width * k, h(i, k), depth * i, width * (k + 1), h(i, k + 1), depth * i, width * k,
                            h(i + 1, k), depth * (i + 1), &n[0], &n[1], &n[2], &plane);
            // Keeps every component passed to ComputeFaceShade below 1 in size; the largest
            // becomes 0.99 and the others shrink in proportion.
            const float largest = std::max({std::fabs(n[0]), std::fabs(n[1]), std::fabs(n[2])});
            if (largest >= 1.0f) {
                for (float& component : n) {
                    component *= 0.99f / largest;
                }
            }
            // Fresh copies for each vertex, because the shading call changes them through
            // pointers.
            int32_t saturation = hsv.saturation;
            int32_t value = hsv.value;
            ComputeFaceShade(1.0f, n[0], n[1], n[2], &saturation, &value, true);
            double shaded = value;
            // Contrast around the middle, 32767.5, where the setting changes nothing. Above it
            // dark values sink: a depth of 49151.25 halves 20000 to 10000. Below it light values
            // rise: 16383.75 lifts 40000 to 60000. The clamp catches what overshoots.
            if (shadeDepth >= 32767.5 && shaded < 32767.5) {
                shaded -= shaded * (1.0 - (65535.0 - shadeDepth) / 32767.5);
            } else if (shadeDepth < 32767.5 && shaded > 32767.5) {
                shaded += shaded * (1.0 - shadeDepth / 32767.5);
            }
            shaded = std::clamp(shaded, 0.0, 65535.0);
            RGB16& out = colours[(size_t)i * stride + c];
            if (s->RenderStyle == kStyleFillPass) {
                // The ramp takes the shade relative to the base value, without the brightness; a
                // black base would divide by zero and passes 1.
                double ratio = hsv.value == 0 ? 1.0 : shaded / hsv.value;
                out = TwoColourRamp(s, ratio == 0.0 ? 1.0 : ratio);
            } else {
                HSV16 lit = hsv;
                lit.value = (uint16_t)std::clamp(std::trunc(shaded * brightness), 0.0, 65535.0);
                HsvToRgb(&lit, &out);
            }
        }
    }
    // Soften: each vertex with its neighbours one and two steps along its row, its column and its
    // diagonals; the last column is never a neighbour.
    const std::vector<RGB16> shades(colours, colours + (size_t)stride * (rows + 1));
    static const int kSteps[][2] = {{0, 1}, {0, 2}, {0, -1}, {0, -2}, {1, 0}, {2, 0}, {-1, 0}, {-2, 0},
                                    {1, 1}, {2, 2}, {-1, -1}, {-2, -2}, {1, -1}, {2, -2}, {-1, 1}, {-2, 2}};
    for (int32_t i = 0; i < rows; i++) {
        for (int32_t c = 0; c <= columns; c++) {
            const RGB16& own = shades[(size_t)i * stride + c];
            // Sums run in 8-bit steps and start with the vertex itself. An inner vertex averages
            // up to 17 shades, while a corner of a large grid has 7.
            int32_t r = own.Red / 257, g = own.Green / 257, b = own.Blue / 257, count = 1;
            for (const auto& step : kSteps) {
                const int32_t row = i + step[0], column = c + step[1];
                // The row past the last shaded one holds only the caller's initial values, so it
                // must stay out of the average.
                if (row < 0 || row >= rows || column < 0 || column >= columns) {
                    continue;
                }
                const RGB16& n = shades[(size_t)row * stride + column];
                r += n.Red / 257, g += n.Green / 257, b += n.Blue / 257, count++;
            }
            colours[(size_t)i * stride + c] = {(uint16_t)(r / count * 257), (uint16_t)(g / count * 257),
                                               (uint16_t)(b / count * 257)};
        }
    }
}

void DrawGridSurface(SceneRecord* record) {
    RecordPaint paint;
    if (!record || !BeginRecordPaint(&paint, record, 0)) {
        return;
    }
    PlanObject* surface = record->ownerObject;
    int32_t columns, rows;
    float width, depth;
    // Checked before the texture state is begun, so this return leaves nothing to end.
    if (!GridSurfaceSize(surface, &columns, &rows, &width, &depth)) {
        return;
    }
    const int32_t reference = record->recordClass == kSceneClassOrdinary ? record->textureA : record->textureB;
    ResolveRecordTexture(&paint, reference, true);
    ChooseBaseColour(&paint, GetRootObject(surface), PaperModelColour::kGreyWhenUntextured);
    const int16_t style = paint.style;
    float fu = 1.0f, fv = 1.0f;
    if (paint.texture) {
        int32_t tw = 100, th = 100;
        if (paint.texture >= kFirstCustomTexture) {
            GetCustomTextureSize(paint.texture, &tw, &th);
        } else {
            GetTextureSize(paint.texture, &tw, &th);
        }
        fu = SizeFactor(tw), fv = SizeFactor(th);
    }
    BeginTextureState(paint, true, false);
    const int32_t stride = columns + 1;
    std::vector<RGB16> grid((size_t)stride * (rows + 1), RGB16{0, 0, 0});
    // The flat and line styles (and the wire frame, whose grid would stay black) show the base colour.
    const bool shaded = style != kStyleFlat && style != kStyleWireframe && style != kStyleLinePass &&
                        !g_Frame.silhouettePass;
    if (shaded) {
        ComputeGridVertexColours(grid.data(), paint.colour, columns, rows, width, depth, surface);
    }
    const GLubyte alpha = (GLubyte)paint.settings->TextureValue;
    const bool edges = style == kStyleWireframe || style == kStyleLinePass;
    int32_t index = 0;
    // The index advances for skipped faces as well, keeping later faces matched to their cells;
    // faces must therefore be stored row by row.
    for (const SceneFace* face = record->firstFace; face && index < columns * rows; face = face->next, index++) {
        if (face->vertexCount != 4) {
            continue;
        }
        const int32_t h = index / columns, c = index % columns;
        // Set per face, as the dominant axis can change with the slope, and before glBegin, since
        // glTexGen is not allowed inside it.
        if (paint.texture) {
            LoadGridPlanes(GetDominantAxis(face->vertices, face->vertexCount), fu, fv);
        }
        // Shades come from the cell's own vertex and those one row and column before, clamped at
        // 0. With 4 columns, face 6 is row 1, column 2 and reads entries 2, 7, 6 and 1.
        const RGB16 corners[4] = {grid[(size_t)std::max(h - 1, 0) * stride + c], grid[(size_t)h * stride + c],
                                  grid[(size_t)h * stride + std::max(c - 1, 0)],
                                  grid[(size_t)std::max(h - 1, 0) * stride + std::max(c - 1, 0)]};
        glBegin(GL_POLYGON);
        glNormal3fv(face->normal);
        for (int32_t i = 0; i < 4; i++) {
            // Unshaded styles must bypass the grid, which is still all black for them.
            const RGB16& colour = shaded ? corners[i] : paint.colour;
            glColor4ub((GLubyte)(colour.Red / 257), (GLubyte)(colour.Green / 257), (GLubyte)(colour.Blue / 257), alpha);
            if (edges) {
                glEdgeFlag(GL_TRUE);
            }
            const SceneVertex& vertex = face->vertices[i];
            // Heights are drawn negated. The reflection mirrors that about the mirror's height:
            // with the mirror at 10, a height of 30 goes from -30 to 10, both 20 away from -10.
            glVertex3f(vertex.x, g_Frame.reflectionPass ? vertex.height - 2.0f * g_Frame.mirrorHeight : -vertex.height,
                       vertex.z);
        }
        glEnd();
    }
    EndTextureState(paint, true);
}
