// The paper model on paper: every wall side unrolled, every roof unfolded and every freehand roof
// flattened at the model scale, a floor's base template with the label of every wall side, each
// tiled over pages labelled with the template and the page, and a template's materials as pages
// of texture or colour. Every page is drawn by one routine on the device context it is given.
#include "exchange/paper_model_pages.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/records/paper_model_values.h"
#include "building/paper_model/template_geometry.h"
#include "building/rooms/room_sets.h"
#include "content/textures/texture_paths.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/geometry/extents.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_materials.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/view_projection.h"
#include "core/win32/draw_utils.h"
#include "core/win32/message_box.h"
#include "exchange/paper_models.h"
#include "exchange/plan_printing.h"
#include "content/printing/print_dialog.h"
#include "plan/drawing/bitmap_pictures.h"
#include "plan/view/plan_painting.h"
#include "plan/dialogs/construction_material.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"

namespace {

// Turns template numbers, roofs and floors into printed pages. The exported entry points go
// through PrintWithDialog to the On functions, which walk the document's layers for walls and
// roofs and hand each template to PrintTemplateJob with a drawing callback and a label. That job
// reads the printer page, sets g_App.printScaleX and printScaleY, then runs the callback once per
// tile, so the drawing routines depend on scales set before them. Texture and colour pages take a
// second path: they record into a metafile that is played onto the page. The On functions own the
// printer context and delete it when done.
constexpr const char* kJobName = "Foldari";
constexpr float kPointsPerInch = 72.0f;
constexpr int kLabelPoints = 9;
constexpr int kLabelLift = 5;          // points between a page label and the page's bottom edge
constexpr int kNumberUnits = 11;       // height of the wall-side labels on a base template
// Plan units, like the label height, so the circles grow and shrink with the model scale while
// page labels keep their point size.
constexpr int kNumberRadius = 10;
// How far the top of the text lies above the circle's middle: text 11 units high starting 4 above
// it reaches 7 below.
constexpr int kNumberRaise = 4;
constexpr int32_t kDrawVisibleFloors = 1;
constexpr int kDefaultTextureSize = 100;
constexpr int kDefaultCustomTextureSize = 12;
constexpr const char* kNoTemplateMessage =
    "The Template Label Number you specified was not a valid template number.";

// Adds a half and drops the fraction: 2.4 gives 2 and 2.5 gives 3.
long Round(float value) {
    return (long)(value + 0.5f);
}

// Plan-to-model factor of the design's print scale; 1 without settings, so a caller can multiply
// by it unconditionally.
float ModelFactor() {
    const DesignSettings* s = CurrentDesignSettings();
    return s ? ModelScaleFactor(s->PrintScale) : 1.0f;
}

// Pixels per point, valid only after ReadPrinterPage has filled g_printerPage. At 600 dots per
// inch it is 600 / 72, about 8.33.
float PointsToDeviceX() {
    return (float)g_printerPage.dpiX / kPointsPerInch;
}

float PointsToDeviceY() {
    return (float)g_printerPage.dpiY / kPointsPerInch;
}

// Turns a box into a size anchored at the origin: left 30 and right 130 become 0 and 100. The wall
// and freehand roof drawings shift themselves by the same corner, so tiles and drawing agree only
// when the extent given to the job has been through here.
void Normalise(float* extent) {
    // Right and bottom are worked out first, since they need the old left and top that the last
    // line clears.
    extent[kTemplateRight] = std::fabs(extent[kTemplateRight] - extent[kTemplateLeft]);
    extent[kTemplateBottom] = std::fabs(extent[kTemplateBottom] - extent[kTemplateTop]);
    extent[kTemplateTop] = extent[kTemplateLeft] = 0.0f;
}

// Selects a GDI object for the scope and deletes it afterwards when it was made for it.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ object, bool owned) : dc_(dc), object_(object), owned_(owned) {
        // Keeps what was selected before, so that nested scopes on one context unwind in reverse
        // order, each putting back what it found.
        previous_ = SelectObject(dc, object);
    }
    ~Selected() {
        // The old object goes back first, because GDI does not reliably delete an object that is
        // still selected into a context.
        SelectObject(dc_, previous_);
        if (owned_) {
            DeleteObject(object_);
        }
    }
    // A copy would restore and delete the same handle a second time.
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC dc_;
    HGDIOBJ object_, previous_;
    // True for brushes, pens and fonts created for this scope; false for stock objects, which are
    // not ours to delete.
    bool owned_;
};

// Creates a new brush on every call, so it must be handed to a Selected with owned set to true.
HGDIOBJ Hatch() {
    return CreateHatchBrush(HS_FDIAGONAL, RGB(0, 0, 0));
}

// Every record of the main scene list that carries the template number.
std::vector<const SceneRecord*> TemplateRecords(int32_t number) {
    std::vector<const SceneRecord*> records;
    for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
        // Despite its name, textureA is read here as the template number.
        if (r->textureA == number) {
            records.push_back(r);
        }
    }
    return records;
}

// A face's outline: a flagged vertex ends its stroke, the pen moving on to the next one; the last
// stroke closes back to its start when the face has more than two corners.
void StrokeFace(HDC dc, const std::vector<POINT>& points, const SceneVertex* vertices) {
    if (points.empty()) {
        return;
    }
    POINT strokeStart = points[0];
    MoveToEx(dc, points[0].x, points[0].y, nullptr);
    for (size_t i = 1; i < points.size(); i++) {
        // The flag of the previous vertex decides, because it belongs to the edge that leaves that
        // vertex.
        if (vertices[i - 1].flag) {
            MoveToEx(dc, points[i].x, points[i].y, nullptr);
            strokeStart = points[i];
        } else {
            LineTo(dc, points[i].x, points[i].y);
        }
    }
    // A flag on the last corner suppresses the closing edge too.
    if (points.size() > 2 && !vertices[points.size() - 1].flag) {
        LineTo(dc, strokeStart.x, strokeStart.y);
    }
}

// A shift in device pixels, added after scaling, that brings the template's left and top edge to
// zero.
struct UnrollMapping {
    float offsetX, offsetY;
};

std::vector<POINT> UnrolledFace(const SceneFace* face, const UnrolledStart& start, const UnrollMapping& m) {
    std::vector<POINT> points;
    for (int32_t i = 0; i < face->vertexCount; i++) {
        const TemplatePoint t = UnrollVertex(start, face->vertices[i]);
        // The vertex is rounded before the shift is added, so a corner shared by two faces of a
        // record falls on the same pixel in both.
        points.push_back({Round(t.x * g_App.printScaleX) + (long)m.offsetX, Round(t.y * g_App.printScaleY) + (long)m.offsetY});
    }
    return points;
}

// Plan units to pixels without any shift; callers whose drawing does not start at zero add their
// own.
POINT DevicePoint(const TemplatePoint& p) {
    return {Round(p.x * g_App.printScaleX), Round(p.y * g_App.printScaleY)};
}

void DrawPolygon(HDC dc, const TemplatePolygon& polygon) {
    std::vector<POINT> points;
    for (const TemplatePoint& p : polygon) {
        points.push_back(DevicePoint(p));
    }
    // Polygon needs at least two points, so shorter pieces are left out.
    if (points.size() > 1) {
        Polygon(dc, points.data(), (int)points.size());
    }
}

void TellNoTemplate() {
    ShowMessageBox(FrameWindow(), GetLocalizedString(kNoTemplateMessage), g_App.messageCaption, MB_OK);
}

// The label takes its floor name from the layer, and the drawing callback finds the records again
// by number on every page.
bool PrintWallSide(HDC printer, int copies, const Layer* layer, int32_t number) {
    float extent[4];
    // A number no 3D record carries has no template to print (the model was not rebuilt for it).
    if (!GetWallTemplateExtent(number, extent)) {
        return false;
    }
    Normalise(extent);
    PrintTemplateJob(printer, copies, extent, [number](HDC dc) { DrawWallTemplate(dc, number); },
                     {false, number, layer});
    return true;
}

void PrintRoof(HDC printer, int copies, const Layer* layer, const PlanObject* roof) {
    float extent[4];
    const bool freehand = roof->Kind == ObjectKind::FreehandRoof;
    // The two kinds differ in where their extent lies: a freehand roof is measured where its
    // flattened outline falls and must be moved to the origin, while a drag roof's layout already
    // starts at zero.
    if (freehand) {
        GetFreehandRoofExtent(roof, extent);
        Normalise(extent);
    } else {
        GetRoofTemplateExtent(roof, extent);
    }
    // A roof without points has no number to look up; 0 makes DrawTemplatePageLabel leave the
    // label off.
    const int32_t number = roof->FirstPoint ? RoofTemplateNumber(roof) : 0;
    PrintTemplateJob(printer, copies, extent,
                     [roof, freehand](HDC dc) {
                         if (freehand) {
                             DrawFreehandRoofTemplate(dc, roof);
                         } else {
                             DrawRoofTemplate(dc, roof);
                         }
                     },
                     {false, number, layer});
}

bool IsTemplateRoof(const PlanObject* obj) {
    return obj->Kind == ObjectKind::Roof || obj->Kind == ObjectKind::FreehandRoof;
}

// The materials of a template in print order: (texture, colour) pairs.
struct TemplateMaterial {
    // 0 stands for a plain colour; PrintTemplateMaterialsOn then prints the colour instead.
    int32_t texture;
    RGB16 colour;
};

// Stops at the first wall side or roof with the number and leaves the list untouched when there is
// none. Repeated materials are kept, so one used on both faces gives two entries.
bool FindTemplateMaterials(int32_t number, std::vector<TemplateMaterial>* out) {
    const Document* doc = g_App.currentDocument;
    for (const Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        for (const PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::Wall) {
                const WallSide* found = nullptr;
                ForEachWallSegment(obj, [&](const PathPoint* p) {
                    const WallSide* side = SegmentWallSide(layer, p);
                    // The walk over the segments cannot be stopped from inside, so this test keeps
                    // the first match.
                    if (!found && side && side->templateNumber == number) {
                        found = side;
                    }
                });
                if (found) {
                    const FaceFinishes& f = found->finishes;
                    // The face number doubles as a bit in a section's faces: 1 for the first face,
                    // 2 for the second, 3 for both. With one section on face 1 and another on
                    // both, the order is face 1, section 1, section 2, face 2, section 2: five
                    // entries.
                    for (int face = 1; face <= 2; face++) {
                        const MaterialSlot& slot = face == 1 ? f.face1Finish : f.face2Finish;
                        out->push_back({slot.material, slot.colour});
                        for (int32_t i = 0; i < found->sectionCount; i++) {
                            const WallSideSection& piece = found->sections[i];
                            if (piece.faces & face) {
                                const MaterialSlot& s = face == 1 ? piece.finishes.face1Finish
                                                                  : piece.finishes.face2Finish;
                                out->push_back({s.material, s.colour});
                            }
                        }
                    }
                    return true;
                }
            } else if (IsTemplateRoof(obj) && obj->FirstPoint && RoofTemplateNumber(obj) == number) {
                // A drag roof keeps its material and colour on its first point, a freehand roof on
                // the object itself.
                if (obj->Kind == ObjectKind::Roof) {
                    out->push_back({obj->FirstPoint->Material, obj->FirstPoint->Colour});
                } else {
                    out->push_back({obj->Material, obj->FillColour});
                }
                return true;
            }
        }
    }
    return false;
}

// Starts one page of a texture or colour job: its origin, the printing state and a metafile that
// collects the page's drawing; null when the page was refused.
HDC StartMaterialPage(HDC printer, int width, int height) {
    if (StartPrintPage(printer) <= 0) {
        return nullptr;
    }
    GdiSetWindowOrg(printer, 0, 0);
    IntersectClipRect(printer, 0, 0, width, height);
    g_App.printMode = 1;
    // Without a file name the metafile lives in memory, and without a rectangle its frame becomes
    // the bounds of what is drawn. EndMaterialPage stretches that frame into its target.
    HDC meta = CreateEnhMetaFileA(printer, nullptr, nullptr, nullptr);
    if (meta) {
        g_App.printDC = meta;
        SetMapMode(meta, MM_TEXT);
        SetWindowOrgEx(meta, 0, 0, nullptr);
        SetViewportOrgEx(meta, 0, 0, nullptr);
    }
    return meta;
}

// Plays the page's metafile onto the printer into the rectangle and ends the page: false when the
// page's end was refused.
bool EndMaterialPage(HDC printer, HDC meta, const RECT& into) {
    // Closing ends the metafile's context, so nothing may draw on it from here on, and anything
    // selected into it must have been put back before.
    HENHMETAFILE drawn = CloseEnhMetaFile(meta);
    if (drawn) {
        PlayEnhMetaFile(printer, drawn, &into);
        DeleteEnhMetaFile(drawn);
    }
    // Cleared after every page so that later screen drawing does not take itself for printing.
    g_App.printDC = nullptr;
    g_App.printMode = 0;
    return EndPrintPage(printer) >= 0;
}

// The print scales of a material page: those of the design's plan area at the model scale.
void MaterialPageScales(HDC printer) {
    ReadPrinterPage(printer);
    // The order is top, left, bottom, right, so the height comes before the width: a page of 612
    // by 792 points is {0, 0, 792, 612}.
    const float page[4] = {0.0f, 0.0f, (float)g_printerPage.pageHeightPoints, (float)g_printerPage.pageWidthPoints};
    float extent[4];
    SetEmptyScreenBox(extent);
    int32_t columns = 0, rows = 0;
    ComputeFoldariTiles(extent, page, &columns, &rows, &g_App.printScaleX, &g_App.printScaleY);
}

} // namespace

// Uses the dots per inch in g_printerPage, so ReadPrinterPage must come first. On an early return
// the outputs keep their values; PrintTemplateJob starts its counts at zero and so prints no page
// in that case.
void ComputeFoldariTiles(float* extent, const float* page, int32_t* columns, int32_t* rows, float* scaleX,
                         float* scaleY) {
    const DesignSettings* s = CurrentDesignSettings();
    if (!extent || !page || !columns || !rows || !scaleX || !scaleY || !s) {
        return;
    }
    // The replacement is written into the caller's array, because PrintTemplateJob takes the
    // position of its first page from it afterwards. The plan's Z bounds serve as top and bottom.
    if (IsEmptyPrintExtent(extent)) {
        extent[kTemplateTop] = s->BoundsMinZ;
        extent[kTemplateLeft] = s->BoundsMinX;
        extent[kTemplateBottom] = s->BoundsMaxZ;
        extent[kTemplateRight] = s->BoundsMaxX;
    }
    const TemplateTiles tiles =
        LayOutTemplateTiles(extent, page[kTemplateRight] - page[kTemplateLeft], page[kTemplateBottom] - page[kTemplateTop],
                            ModelScaleFactor(s->PrintScale), (float)g_printerPage.dpiX, (float)g_printerPage.dpiY);
    *columns = tiles.columns;
    *rows = tiles.rows;
    *scaleX = tiles.scaleX;
    *scaleY = tiles.scaleY;
}

// Needs room for at least the terminator, as the upper-casing runs to it. Text too long for the
// buffer is cut short, and a missing floor leaves the brackets empty.
void FormatTemplatePageLabel(const TemplatePageLabel& label, int32_t page, int32_t pages, char* text, size_t size) {
    const char* floorName = label.floor ? label.floor->Name : "";
    char pageText[64];
    // The localized text is itself the format, so a translation must keep both %ld in the same
    // order.
    snprintf(pageText, sizeof pageText, GetLocalizedString(" - Page %ld of %ld"), (long)page, (long)pages);
    if (label.baseTemplate) {
        snprintf(text, size, "%s%s)%s", GetLocalizedString("Base Template ("), floorName, pageText);
    } else {
        char head[64];
        // Stored numbers lie above the printed ones by kTemplateLabelOffset: a stored offset + 6
        // prints as #6. The closing bracket is added with the floor name below.
        snprintf(head, sizeof head, GetLocalizedString("Template #%ld ("), (long)(label.templateNumber - kTemplateLabelOffset));
        snprintf(text, size, "%s%s)%s", head, floorName, pageText);
    }
    for (char* c = text; *c; c++) {
        *c = (char)toupper((unsigned char)*c);
    }
}

// Each call is one print document. Copies come out as whole sets, pages 1 to the last and then
// again, and pages run row by row: with three columns, page 4 starts the second row.
void PrintTemplateJob(HDC printer, int copies, float* extent, const std::function<void(HDC)>& draw,
                      const TemplatePageLabel& label) {
    ReadPrinterPage(printer);
    // Same order as the extent: top, left, bottom, right.
    const float page[4] = {0.0f, 0.0f, (float)g_printerPage.pageHeightPoints, (float)g_printerPage.pageWidthPoints};
    int32_t columns = 0, rows = 0;
    ComputeFoldariTiles(extent, page, &columns, &rows, &g_App.printScaleX, &g_App.printScaleY);
    // Printable pixels, which are also the step from one tile to the next, so neighbouring pages
    // meet without overlap.
    const int width = PrinterDeviceCaps(printer, HORZRES), height = PrinterDeviceCaps(printer, VERTRES);
    if (StartPrintDocument(printer, kJobName) <= 0) {
        return;
    }
    const int32_t pages = columns * rows;
    for (int copy = 0; copy < copies; copy++) {
        // The first tile starts at the extent's own corner: zero for a normalised template, the
        // floor's place on the plan for a base template.
        long y = Round(extent[kTemplateTop] * g_App.printScaleY);
        int32_t counter = 0;
        for (int32_t row = 0; row < rows; row++) {
            long x = Round(extent[kTemplateLeft] * g_App.printScaleX);
            for (int32_t column = 0; column < columns; column++) {
                counter++;
                // In the same shifted coordinates as the drawing, so the label lands at the bottom
                // of this page whichever tile it is.
                const RECT sheet = {x, y, x + width, y + height};
                if (StartPrintPage(printer) <= 0) {
                    break;
                }
                // Set only around the drawing and cleared before the page ends.
                g_App.printMode = 1;
                g_App.printDC = printer;
                // Shapes that choose no brush of their own stay hollow, and the transparent
                // background keeps the gaps in hatching and dashes unpainted.
                HGDIOBJ brush = SelectObject(printer, GetStockObject(NULL_BRUSH));
                SetBkMode(printer, TRANSPARENT);
                // Moves the window instead of the drawing: with a width of 4800 pixels, the second
                // column has its origin at 4800, so the callback draws the whole template each
                // time and the paper keeps only its part.
                GdiSetWindowOrg(printer, (int)x, (int)y);
                draw(printer);
                DrawTemplatePageLabel(printer, sheet, label, counter, pages);
                SelectObject(printer, brush);
                g_App.printDC = nullptr;
                g_App.printMode = 0;
                if (EndPrintPage(printer) < 0) {
                    break;
                }
                x += width;
            }
            y += height;
        }
    }
    EndPrintDocument(printer);
}

void DrawTemplatePageLabel(HDC dc, const RECT& sheet, const TemplatePageLabel& label, int32_t page, int32_t pages) {
    if (!label.baseTemplate && label.templateNumber == 0) {
        return;
    }
    char text[512];
    FormatTemplatePageLabel(label, page, pages, text, sizeof text);
    // A negative height asks for the character height without internal leading. At 600 dots per
    // inch, 9 points give 75 pixels.
    HFONT font = CreateFontA(-(int)(kLabelPoints * PointsToDeviceY()), 0, 0, 0, FW_DONTCARE, 0, 0, 0, ANSI_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 52, "Arial");
    Selected selected(dc, font, true);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    // The reference point becomes the middle of the text's bottom edge, and the old alignment is
    // put back at the end.
    const UINT align = SetTextAlign(dc, TA_CENTER | TA_BOTTOM);
    TextOutA(dc, (sheet.left + sheet.right) / 2, sheet.bottom - (int)(kLabelLift * PointsToDeviceY()), text,
             (int)strlen(text));
    SetTextAlign(dc, align);
}

// Measures all records of the number together, so a side built of several pieces gets one common
// box. The extent is written even when the result is false.
bool GetWallTemplateExtent(int32_t templateNumber, float* extent) {
    std::vector<const SceneFace*> chains;
    for (const SceneRecord* r : TemplateRecords(templateNumber)) {
        chains.push_back(r->firstFace);
    }
    const UnrolledStart start = FindUnrolledStart(chains);
    std::copy(start.extent, start.extent + 4, extent);
    return start.found;
}

void DrawWallTemplate(HDC dc, int32_t templateNumber) {
    float extent[4];
    if (!CurrentDesignSettings() || !GetWallTemplateExtent(templateNumber, extent)) {
        return;
    }
    // The scaled corner is negated and cut to whole pixels: a left of 20 at 15 pixels per unit
    // gives -300. The shift comes from the box of all records, so the pieces keep their places
    // relative to one another.
    const UnrollMapping m = {(float)(long)-(extent[kTemplateLeft] * g_App.printScaleX),
                             (float)(long)-(extent[kTemplateTop] * g_App.printScaleY)};
    Selected pen(dc, GetStockObject(BLACK_PEN), false);
    const int rop = SetROP2(dc, R2_COPYPEN);
    for (const SceneRecord* r : TemplateRecords(templateNumber)) {
        // Each record is unrolled from its own start corner, not from the one found for the whole
        // side.
        const UnrolledStart start = FindUnrolledStart({r->firstFace});
        for (const SceneFace* face = r->firstFace; face; face = face->next) {
            const std::vector<POINT> points = UnrolledFace(face, start, m);
            StrokeFace(dc, points, face->vertices);
            // The fill goes without a pen, or Polygon would also draw the edges that StrokeFace
            // skipped.
            Selected nullPen(dc, GetStockObject(NULL_PEN), false);
            Selected hatch(dc, Hatch(), true);
            SetPolyFillMode(dc, WINDING);
            Polygon(dc, points.data(), (int)points.size());
        }
        // The openings cut out of the piece: white, then outlined.
        for (const SceneRecord* opening = r->children; opening; opening = opening->next) {
            for (const SceneFace* face = opening->firstFace; face; face = face->next) {
                const std::vector<POINT> points = UnrolledFace(face, start, m);
                {
                    // This scope ends before the outline, which brings the black pen back; with
                    // the null pen still selected the strokes would not show. Filling first also
                    // keeps the white from covering the outline.
                    Selected nullPen(dc, GetStockObject(NULL_PEN), false);
                    Selected white(dc, GetStockObject(WHITE_BRUSH), false);
                    Polygon(dc, points.data(), (int)points.size());
                }
                StrokeFace(dc, points, face->vertices);
            }
        }
    }
    SetROP2(dc, rop);
}

// Lays the roof out without insets and only for its size; the layout starts at zero, so the extent
// needs no Normalise.
void GetRoofTemplateExtent(const PlanObject* roof, float* extent) {
    const RoofTemplate t = LayOutRoofTemplate(roof, 0.0f, 0.0f);
    extent[kTemplateTop] = extent[kTemplateLeft] = 0.0f;
    extent[kTemplateRight] = t.width;
    extent[kTemplateBottom] = t.height;
}

void DrawRoofTemplate(HDC dc, const PlanObject* roof) {
    // The thickness is taken as points, turned into pixels and then into plan units: 3 points at
    // 600 dots per inch are 25 pixels, or 2.5 units at 10 pixels per unit. The print scales must
    // already be set and not zero.
    const float insetX = g_MaterialThickness * PointsToDeviceX() / g_App.printScaleX;
    const float insetY = g_MaterialThickness * PointsToDeviceY() / g_App.printScaleY;
    const RoofTemplate t = LayOutRoofTemplate(roof, insetX, insetY);
    {
        Selected pen(dc, GetStockObject(BLACK_PEN), false);
        Selected hatch(dc, Hatch(), true);
        for (const TemplatePolygon& piece : t.planes) {
            DrawPolygon(dc, piece);
        }
        for (const TemplatePolygon& piece : t.ends) {
            DrawPolygon(dc, piece);
        }
    }
    // Windows draws dashed pens only at a width of one pixel, so a thicker pen would come out
    // solid.
    Selected dashed(dc, CreatePen(PS_DASH, 1, RGB(0, 0, 0)), true);
    // The guides cross hatched pieces; a hollow brush leaves the hatching visible under them.
    Selected hollow(dc, GetStockObject(NULL_BRUSH), false);
    for (const TemplatePolygon& strip : t.guides) {
        DrawPolygon(dc, strip);
    }
}

void GetFreehandRoofExtent(const PlanObject* roof, float* extent) {
    const FlatOutline flat = FlattenFreehandRoof(roof);
    std::copy(flat.extent, flat.extent + 4, extent);
}

void DrawFreehandRoofTemplate(HDC dc, const PlanObject* roof) {
    const FlatOutline flat = FlattenFreehandRoof(roof);
    // Brings the outline's left and top to zero, matching the normalised extent that PrintRoof
    // tiles.
    const long offsetX = (long)-(flat.extent[kTemplateLeft] * g_App.printScaleX);
    const long offsetY = (long)-(flat.extent[kTemplateTop] * g_App.printScaleY);
    std::vector<POINT> points;
    for (const TemplatePoint& p : flat.points) {
        const POINT d = DevicePoint(p);
        points.push_back({d.x + offsetX, d.y + offsetY});
    }
    if (points.empty()) {
        return;
    }
    {
        Selected pen(dc, GetStockObject(BLACK_PEN), false);
        MoveToEx(dc, points[0].x, points[0].y, nullptr);
        for (size_t i = 1; i < points.size(); i++) {
            LineTo(dc, points[i].x, points[i].y);
        }
        if (points.size() > 2) {
            LineTo(dc, points[0].x, points[0].y);
        }
    }
    // The outline is already drawn, so the hatching is filled in without a pen.
    Selected nullPen(dc, GetStockObject(NULL_PEN), false);
    Selected hatch(dc, Hatch(), true);
    Polygon(dc, points.data(), (int)points.size());
}

// Link1 of the segment's first point is the key. A floor without rooms has no wall sides, so its
// walls print no templates and their circles on the base template stay empty.
WallSide* SegmentWallSide(const Layer* layer, const PathPoint* segmentStart) {
    if (!layer || !layer->Rooms || !segmentStart) {
        return nullptr;
    }
    return FindWallSide(layer->Rooms, segmentStart->Link1);
}

void ForEachWallSegment(const PlanObject* wall, const std::function<void(const PathPoint*)>& visit) {
    for (const PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        // Four points make three segments in an open wall and four in a closed one, the last
        // running back to the first point. The visitor gets only the start and finds the end
        // itself.
        if (p->Next || wall->Closed) {
            visit(p);
        }
    }
}

// Must run after the floor is drawn, since the filled white circles cover the walls beneath the
// numbers.
void DrawBaseTemplateNumbers(HDC dc, const Layer* floor) {
    if (!floor) {
        return;
    }
    HFONT font = CreateFontA(-(int)(kNumberUnits * g_App.printScaleY), 0, 0, 0, FW_DONTCARE, 0, 0, 0, ANSI_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 52, "Arial");
    Selected selected(dc, font, true);
    Selected pen(dc, GetStockObject(BLACK_PEN), false);
    Selected brush(dc, GetStockObject(WHITE_BRUSH), false);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    const UINT align = SetTextAlign(dc, TA_CENTER | TA_TOP);
    for (const PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind != ObjectKind::Wall) {
            continue;
        }
        ForEachWallSegment(obj, [&](const PathPoint* p) {
            // The last segment of a closed wall ends at the first point.
            const PathPoint* q = p->Next ? p->Next : obj->FirstPoint;
            float a[3] = {p->X, 0.0f, p->Y}, b[3] = {q->X, 0.0f, q->Y};
            // Both ends are projected in place, so the middle is taken between the projected
            // points, with the plan's Y carried in the third element.
            ProjectSegment(a, b, false);
            const float mx = (a[0] + b[0]) / 2.0f, my = (a[2] + b[2]) / 2.0f;
            const WallSide* side = SegmentWallSide(floor, p);
            char text[16] = "";
            if (side) {
                snprintf(text, sizeof text, "%ld", (long)(side->templateNumber - kTemplateLabelOffset));
            }
            // The circle is drawn for a segment without a wall side too, with no number in it. A
            // middle at (100, 50) gives a circle from (90, 40) to (110, 60), with the text
            // starting at 46.
            Ellipse(dc, Round((mx - kNumberRadius) * g_App.printScaleX), Round((my - kNumberRadius) * g_App.printScaleY),
                    Round((mx + kNumberRadius) * g_App.printScaleX), Round((my + kNumberRadius) * g_App.printScaleY));
            TextOutA(dc, Round(mx * g_App.printScaleX), Round((my - kNumberRaise) * g_App.printScaleY), text,
                     (int)strlen(text));
        });
    }
    SetTextAlign(dc, align);
}

// Every segment with a wall side becomes a print document of its own; sides that no scene record
// carries are passed over.
void PrintAllWallTemplatesOn(HDC printer, int copies) {
    const Document* doc = g_App.currentDocument;
    ReadPrinterPage(printer);
    if (doc->firstLayer) {
        ApplyFoldariScale();
    }
    for (const Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        for (const PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind != ObjectKind::Wall) {
                continue;
            }
            ForEachWallSegment(obj, [&](const PathPoint* p) {
                if (const WallSide* side = SegmentWallSide(layer, p)) {
                    PrintWallSide(printer, copies, layer, side->templateNumber);
                }
            });
        }
    }
    DeleteDC(printer);
}

// Each roof is a separate document, drag and freehand roofs alike, in the order of the floors and
// their objects.
void PrintAllRoofTemplatesOn(HDC printer, int copies) {
    const Document* doc = g_App.currentDocument;
    ReadPrinterPage(printer);
    for (const Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        for (const PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            if (IsTemplateRoof(obj)) {
                PrintRoof(printer, copies, layer, obj);
            }
        }
    }
    DeleteDC(printer);
}

void PrintFloorTemplateOn(HDC printer, int copies, const Layer* floor) {
    ReadPrinterPage(printer);
    const DesignSettings* s = CurrentDesignSettings();
    HWND frame = FrameWindow();
    if (s->PlanZoom != 1.0f && frame) {
        // SendMessage returns only once the command is handled, so the zoom is reset before the
        // scale is applied and the floor measured.
        SendMessageA(frame, WM_COMMAND, IDM_RESET_PLAN_ZOOM, 0);
    }
    ApplyFoldariScale();
    if (floor) {
        float extent[4];
        // If the floor adds nothing to the box, ComputeFoldariTiles tiles the design's plan area
        // instead.
        SetEmptyScreenBox(extent);
        AddFloorExtent(floor, 0, extent, 0, 0);
        // DrawLayer takes a layer that is not const.
        Layer* layer = const_cast<Layer*>(floor);
        PrintTemplateJob(printer, copies, extent,
                         [layer, s](HDC dc) {
                             // The whole plan area is passed on every page; the page's window
                             // origin, not this rectangle, selects the part that shows.
                             RECT area = {Round(s->BoundsMinX), Round(s->BoundsMinZ), Round(s->BoundsMaxX),
                                          Round(s->BoundsMaxZ)};
                             DrawLayer(dc, layer, &area, kDrawVisibleFloors, nullptr);
                             DrawBaseTemplateNumbers(dc, layer);
                         },
                         {true, 0, floor});
    }
    DeleteDC(printer);
}

bool PrintTemplateByLabelOn(HDC printer, int copies) {
    const Document* doc = g_App.currentDocument;
    // Compared with the stored numbers as it is, so it must already include kTemplateLabelOffset.
    const int32_t number = g_templateLabel;
    ReadPrinterPage(printer);
    ApplyFoldariScale();
    bool found = false;
    for (const Layer* layer = doc->firstLayer; layer && !found; layer = layer->Next) {
        for (const PlanObject* obj = layer->FirstObject; obj && !found; obj = obj->Next) {
            if (obj->Kind == ObjectKind::Wall) {
                ForEachWallSegment(obj, [&](const PathPoint* p) {
                    const WallSide* side = SegmentWallSide(layer, p);
                    // Only the first segment with the number prints, as the walk goes on through
                    // the rest of the wall.
                    if (!found && side && side->templateNumber == number) {
                        // Says that a wall side has this number, whatever PrintWallSide returns.
                        found = true;
                        PrintWallSide(printer, copies, layer, number);
                    }
                });
            } else if (IsTemplateRoof(obj) && obj->FirstPoint && RoofTemplateNumber(obj) == number) {
                found = true;
                PrintRoof(printer, copies, layer, obj);
            }
        }
    }
    DeleteDC(printer);
    return found;
}

// Each material is a print document of its own, in the order found; an empty list prints nothing.
bool PrintTemplateMaterialsOn(HDC printer, int copies) {
    std::vector<TemplateMaterial> materials;
    const bool found = FindTemplateMaterials(g_templateLabel, &materials);
    for (const TemplateMaterial& m : materials) {
        if (m.texture != 0) {
            PrintTexturePage(printer, copies, m.texture);
        } else {
            PrintColorPage(printer, copies, m.colour);
        }
    }
    DeleteDC(printer);
    return found;
}

void PrintTexturePage(HDC printer, int copies, int32_t texture) {
    const DesignSettings* s = CurrentDesignSettings();
    const char* root = LibraryRootFolder();
    if (texture <= 0 || !s || !root || !*root) {
        return;
    }
    char path[MAX_PATH] = "";
    int32_t w = 0, h = 0;
    // Numbers below kFirstCustomTexture lie in the library's texture folder under a path derived
    // from the number; the others are looked up by name in the custom folder.
    if (texture < kFirstCustomTexture) {
        char relative[MAX_PATH] = "";
        GetTextureQtxPath(texture, relative, sizeof relative);
        snprintf(path, sizeof path, "%s%s%s", root, kTextureFolder, relative);
        // The default stands before the lookup, so there is a usable size if the lookup fills
        // nothing in.
        w = h = kDefaultTextureSize;
        GetTextureSize(texture, &w, &h);
    } else {
        const char* name = GetTextureNameById(texture);
        if (!name || !*name) {
            return;
        }
        snprintf(path, sizeof path, "%s%s%s", root, kCustomTextureFolder, name);
        w = h = kDefaultCustomTextureSize;
        GetCustomTextureSize(texture, &w, &h);
    }
    if (w == -1 && h == -1) {
        return;
    }
    const float factor = ModelFactor();
    const float tileWidth = PlanUnitsToDisplay((float)w, s, false) * factor;
    const float tileHeight = PlanUnitsToDisplay((float)h, s, false) * factor;
    // Must come before the tiles are laid out, as it sets the print scales they use.
    MaterialPageScales(printer);
    const int width = PrinterDeviceCaps(printer, HORZRES), height = PrinterDeviceCaps(printer, VERTRES);
    if (StartPrintDocument(printer, kJobName) <= 0) {
        return;
    }
    // The print scales hold the model factor as well, so the tiles take it twice.
    const TextureTiles tiles = LayOutTextureTiles(tileWidth, tileHeight, g_App.printScaleX, g_App.printScaleY, width, height);
    const int tw = tiles.tileWidth, th = tiles.tileHeight, columns = tiles.columns, rows = tiles.rows;
    for (int copy = 0; copy < copies; copy++) {
        HDC meta = StartMaterialPage(printer, width, height);
        if (!meta) {
            break;
        }
        for (int r = 0; r < rows; r++) {
            for (int c = 0; c < columns; c++) {
                FreeCachedBitmapObject();
                DrawBitmapFileScaled(nullptr, meta, path, tw, th, c * tw, r * th);
                FreeCachedBitmapObject();
            }
        }
        // The target is the area the tiles cover, not the page: the metafile's frame follows what
        // was drawn, so another size would stretch the texture.
        if (!EndMaterialPage(printer, meta, {0, 0, columns * tw, rows * th})) {
            break;
        }
    }
    EndPrintDocument(printer);
}

void PrintColorPage(HDC printer, int copies, const RGB16& colour) {
    if (!CurrentDesignSettings()) {
        return;
    }
    MaterialPageScales(printer);
    const int width = PrinterDeviceCaps(printer, HORZRES), height = PrinterDeviceCaps(printer, VERTRES);
    if (StartPrintDocument(printer, kJobName) <= 0) {
        return;
    }
    for (int copy = 0; copy < copies; copy++) {
        HDC meta = StartMaterialPage(printer, width, height);
        if (!meta) {
            break;
        }
        {
            // Dividing by 257 maps 16-bit channels onto 8 bits exactly at both ends: 65535 gives
            // 255 and 0 gives 0. The scope puts brush and pen back before EndMaterialPage closes
            // the context they are selected into.
            Selected brush(meta, CreateSolidBrush(RGB(colour.Red / 257, colour.Green / 257, colour.Blue / 257)), true);
            Selected pen(meta, GetStockObject(WHITE_PEN), false);
            Rectangle(meta, 0, 0, width, height);
        }
        if (!EndMaterialPage(printer, meta, {0, 0, width, height})) {
            break;
        }
    }
    EndPrintDocument(printer);
}

// The dialog supplies the printer and the number of copies; the callback takes over the context
// and deletes it.
int PrintAllWallTemplates(HINSTANCE instance, HWND owner) {
    return PrintWithDialog(instance, owner, PrintAllWallTemplatesOn);
}

int PrintAllRoofTemplates(HINSTANCE instance, HWND owner) {
    return PrintWithDialog(instance, owner, PrintAllRoofTemplatesOn);
}

int PrintFoldariFloorTemplate(HINSTANCE instance, HWND owner) {
    return PrintWithDialog(instance, owner, [](HDC printer, int copies) {
        // The floor is read when the callback runs, so templateFloor must be set before the dialog
        // opens and stay valid until printing ends.
        PrintFloorTemplateOn(printer, copies, g_App.templateFloor);
    });
}

int PrintFoldariTemplate(HINSTANCE instance, HWND owner) {
    return PrintWithDialog(instance, owner, [](HDC printer, int copies) {
        // The message comes after the search, when the printer context is already gone, so it
        // needs nothing from the printer.
        if (!PrintTemplateByLabelOn(printer, copies)) {
            TellNoTemplate();
        }
    });
}

int PrintFoldariMaterials(HINSTANCE instance, HWND owner) {
    return PrintWithDialog(instance, owner, [](HDC printer, int copies) {
        if (!PrintTemplateMaterialsOn(printer, copies)) {
            TellNoTemplate();
        }
    });
}
