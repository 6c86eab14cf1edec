// The pages of the paper model: template jobs tiled over labelled pages, the drawing of each kind
// of template, and the texture and colour pages of a template's materials. Everything draws on
// the device context it is given, so a metafile takes a job as a printer does.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <functional>

struct Layer;
struct PathPoint;
struct PlanObject;
struct RGB16;

// The tiles of a template at the model scale of the design on pages of `page` points (top, left,
// bottom, right), and the device pixels per plan unit at the printer's dots per inch. An empty
// extent becomes the design's plan area. Nothing without an argument or a design with settings.
void ComputeFoldariTiles(float* extent, const float* page, int32_t* columns, int32_t* rows, float* scaleX,
                         float* scaleY);

// What labels each page of a job: a template by its number, or a floor's base template.
struct TemplatePageLabel {
    bool baseTemplate;
    int32_t templateNumber;  // 0: no label
    const Layer* floor;
};
// The label text as printed, upper-cased: "TEMPLATE #6 (FIRST FLOOR) - PAGE 1 OF 3".
void FormatTemplatePageLabel(const TemplatePageLabel& label, int32_t page, int32_t pages, char* text, size_t size);
// Draws that label centred along the bottom of the page rectangle (device pixels), Arial of 9
// points; a template label without a number draws nothing.
void DrawTemplatePageLabel(HDC dc, const RECT& sheet, const TemplatePageLabel& label, int32_t page, int32_t pages);

// One job of `copies` copies: the extent tiled over whole pages, `draw` run on every page with the
// window origin at the tile, then the page label. Reads the printer's page first.
void PrintTemplateJob(HDC printer, int copies, float* extent, const std::function<void(HDC)>& draw,
                      const TemplatePageLabel& label);

// A wall side's template from the 3D records that carry its number (false when none does), and
// its drawing: each piece unrolled from its start corner, hatched, its openings white.
bool GetWallTemplateExtent(int32_t templateNumber, float* extent);
void DrawWallTemplate(HDC dc, int32_t templateNumber);
// A drag roof's planes and end pieces, and a freehand roof flattened to its slope.
void GetRoofTemplateExtent(const PlanObject* roof, float* extent);
void DrawRoofTemplate(HDC dc, const PlanObject* roof);
void GetFreehandRoofExtent(const PlanObject* roof, float* extent);
void DrawFreehandRoofTemplate(HDC dc, const PlanObject* roof);
// The label of every wall side of the floor in a circle at the middle of its segment.
void DrawBaseTemplateNumbers(HDC dc, const Layer* floor);

// The wall side a segment of a wall prints as: the one its starting point keys; null for none.
struct WallSide;
WallSide* SegmentWallSide(const Layer* layer, const PathPoint* segmentStart);
// Calls `visit` for every segment of the wall: each point in turn, an open wall's last point not.
void ForEachWallSegment(const PlanObject* wall, const std::function<void(const PathPoint*)>& visit);

// The template prints on a printer the caller chose: each takes `printer` and deletes it.
void PrintAllWallTemplatesOn(HDC printer, int copies);
void PrintAllRoofTemplatesOn(HDC printer, int copies);
void PrintFloorTemplateOn(HDC printer, int copies, const Layer* floor);
// The template whose number is g_App.paperModelTemplateLabel; false when none has it (nothing
// printed, the caller says so).
bool PrintTemplateByLabelOn(HDC printer, int copies);
bool PrintTemplateMaterialsOn(HDC printer, int copies);

// A page of the texture repeated at the model scale, and a page of a plain colour.
void PrintTexturePage(HDC printer, int copies, int32_t texture);
void PrintColorPage(HDC printer, int copies, const RGB16& colour);
