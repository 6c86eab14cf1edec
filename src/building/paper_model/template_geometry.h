// The flat templates of the paper model, computed apart from any drawing: the model scales, the
// page tiles a template needs, a wall side unrolled from its 3D faces, a drag roof unfolded into
// its planes and end pieces, and a freehand roof flattened to its true slope length. Template
// coordinates are plan units; x runs right and y down the page.
#pragma once
#include <cstdint>
#include <vector>

struct PathPoint;
struct PlanObject;
struct SceneFace;
struct SceneVertex;

// Template numbers start at 10; the label a user reads is the number minus 9.
constexpr int32_t kFirstTemplateNumber = 10;
constexpr int32_t kTemplateLabelOffset = 9;

// The model scales 8 to 19: real units per model unit, and points per plan unit (36 / divisor).
// A code outside 8 to 19 has divisor 36 and factor 1.
float ModelScaleDivisor(int16_t code);
float ModelScaleFactor(int16_t code);
// The wall thickness of the model in plan units: the material thickness (points) / 72 x divisor.
float ModelWallThickness(float materialPoints, int16_t code);

// Extents are four floats top, left, bottom, right, as the printing code keeps them.
enum TemplateExtentSide { kTemplateTop, kTemplateLeft, kTemplateBottom, kTemplateRight };

// Whole page tiles of an extent at `factor` points per unit on pages of `pageWidth` x `pageHeight`
// points (any fraction one more), and the device pixels per plan unit at the dots per inch.
struct TemplateTiles {
    int32_t columns, rows;
    float scaleX, scaleY;
};
TemplateTiles LayOutTemplateTiles(const float* extent, float pageWidth, float pageHeight, float factor, float dpiX,
                                  float dpiY);

// The tiles of a texture page: one repeat of `tileWidth` x `tileHeight` plan units at the print
// scales, in whole device pixels, and how many fit the page (the nearest whole number, at least 1).
struct TextureTiles {
    int32_t tileWidth, tileHeight;
    int32_t columns, rows;
};
TextureTiles LayOutTextureTiles(float tileWidth, float tileHeight, float scaleX, float scaleY, int32_t pageWidth,
                                int32_t pageHeight);

struct TemplatePoint {
    float x, y;
};
using TemplatePolygon = std::vector<TemplatePoint>;

// A wall side unrolled: the plan point its template starts at, and its extent (left the start x,
// right the start x plus the plan length, top and bottom the lowest and highest heights).
struct UnrolledStart {
    bool found;
    float x, z;
    float extent[4];
};
// Over every vertex of every face chain given. When the plan x range is the longer, the template
// runs from the smallest x to the largest; otherwise along z, from the z end whose kept x is the
// smaller (the smallest z on a tie). The first vertex wins ties of one coordinate. Not found
// without a vertex.
UnrolledStart FindUnrolledStart(const std::vector<const SceneFace*>& chains);
// A vertex in template coordinates from its piece's start: along the wall, then its height.
TemplatePoint UnrollVertex(const UnrolledStart& start, const SceneVertex& vertex);

// A drag roof unfolded: its two planes, the end pieces (hip ends and gable triangles, filled like
// the planes) and the dashed guide strips where a gable end stands on the planes (unfilled).
struct RoofTemplate {
    float width, height;
    std::vector<TemplatePolygon> planes;
    std::vector<TemplatePolygon> ends;
    std::vector<TemplatePolygon> guides;
};
// `length` the plan length of the first edge, `span` that of the first end, `pitch` rise per 12;
// `insetX`, `insetY` the material thickness in template units, by which the gable triangles are
// drawn in and the guide strips are wide. An unknown shape lays out its plan size with no piece.
RoofTemplate LayOutRoofTemplate(int32_t shape, float length, float span, float pitch, float insetX, float insetY);
// The same for a roof's outline: nothing (size 0) with fewer than four points.
RoofTemplate LayOutRoofTemplate(const PlanObject* roof, float insetX, float insetY);

// A freehand roof's outline turned so that it slopes down the page, then stretched down the page
// by its slope, in plan units (x, z), with its extent.
struct FlatOutline {
    std::vector<TemplatePoint> points;
    float extent[4];
};
FlatOutline FlattenFreehandRoof(const PlanObject* roof);
