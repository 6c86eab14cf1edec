// DrawPlanObject: visibility, pen, kind drawers, outline and members of one plan object.
#include "plan/drawing/plan_object_drawing.h"

#include "building/rooms/custom_ceilings.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/object_transforms.h"
#include "core/edits/point_drag_transforms.h"
#include "core/edits/selection.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_selection.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/kind_records.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/settings/design_settings.h"
#include "core/view/object_display.h"
#include "core/view/plan_zoom.h"
#include "core/view/view_projection.h"
#include "core/win32/draw_utils.h"
#include "plan/dimensions/dimension_lines.h"
#include "plan/dimensions/segment_labels.h"
#include "plan/drawing/accessory_symbols.h"
#include "plan/drawing/ceiling_drawers.h"
#include "plan/drawing/foundation_items.h"
#include "plan/drawing/framing_drawers.h"
#include "plan/drawing/free_texts.h"
#include "plan/drawing/object_colours.h"
#include "plan/drawing/object_drawers.h"
#include "plan/drawing/object_polygons.h"
#include "plan/drawing/opening_symbols.h"
#include "plan/drawing/pitch_arrows.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/drawing/plan_texts.h"
#include "plan/drawing/plant_symbols.h"
#include "plan/drawing/slope_drawers.h"
#include "plan/drawing/stair_labels.h"
#include "plan/drawing/wall_symbols_plan.h"

namespace {

constexpr uint32_t kLandscapePlanBit = 0x80;
constexpr int16_t kKindWallOutline = 113;
constexpr int16_t kKindSkylightOutline = 61;
// Kinds that other parts of the program make and this drawing treats by their codes alone: a
// second diameter dimension, outlines of two rows that export as one polyline, and one-row
// outlines that join the export polyline.
constexpr int16_t kKindSecondDiameter = 106;
constexpr int16_t kKindTwoRowOutline = 43;
constexpr int16_t kKindPolylineOutline = 23;
constexpr int16_t kKindOpenOutline = 112;
constexpr int16_t kGateSegment = 6;
constexpr int16_t kSolidLineStyle = 6;
// Export line-style codes of the polylines (the exchange writer maps them to the file's codes).
constexpr int32_t kExportSolid = 6;
constexpr int32_t kExportWallFace = 9;
constexpr int32_t kExportPropertyLine = 10;
constexpr int32_t kExportDotted = 13;
constexpr int32_t kPolylineEntity = 200;
constexpr float kGateExportWidth = 5.0f;

// DrawPlanObject fills this once, after it has tested both pointers, and hands it down by const
// reference, so the helpers use them without a test of their own. It owns neither. The const
// covers the pointers and not what they point to: DrawVisibleObject still changes the settings'
// ForegroundColor through it.
struct DrawContext {
    Document* doc;
    DesignSettings* settings;
};

bool InLandscape(const DesignSettings* s) {
    // This is an equality and not a bit test: a plan value that holds 0x80 together with another
    // bit, such as 0x81, does not count as Landscape.
    return s->CurrentPlanBits == kLandscapePlanBit;
}

// Ends one gathered polyline. The points were added beforehand, by AddExportPolylinePoint or
// through ExportSegment; this record gives their closing, width and style. Clearing
// exportCollecting afterwards matters, because ExportSegment would otherwise go on adding the
// segments of the next object as polyline points.
void WritePolyline(int32_t closed, float width, int32_t style) {
    const ExportPolylineRecord record = {kPolylineEntity, 0, 0, closed, width, style, 0};
    WriteExportPolyline(&record);
    g_App.exportCollecting = 0;
}

// The pen of the object's kind in the working drawing colour, or the highlight pen.
HPEN CreateObjectPen(const PlanObject* obj, const DrawContext& c) {
    // The highlight pen comes before any choice by kind, but not on paper: while printing, the pen
    // of the kind is made even when the highlight flag is set.
    if (g_App.highlightPenActive && !g_App.printMode) {
        return CreatePen(PS_SOLID, g_App.highlightPenWidth, PlanDeviceColour(g_App.highlightPenColour));
    }
    int style = PS_SOLID;
    // GDI strokes a pen of width 0 one pixel wide under any mapping. Dashed and dotted pens need a
    // width of at most one, since CreatePen makes wider ones solid, so the kinds with a broken
    // style keep the 0.
    int width = 0;
    RGB16 colour = c.settings->ForegroundColor;
    switch (obj->Kind) {
    case ObjectKind::Roof: case ObjectKind::GroundFill: case ObjectKind::Stairway: case ObjectKind::FoundationPier:
    case ObjectKind::PostTensionStrand: case ObjectKind::FoundationSlope: case ObjectKind::Dormer:
    case ObjectKind::Accessory:
        break;
    case ObjectKind::PropertyLine: case kKindWallOutline: case ObjectKind::StiffenerBeam:
        style = PS_DASH;
        break;
    case ObjectKind::Pathway: case ObjectKind::Edging: case ObjectKind::Fence: case ObjectKind::Railing:
    case ObjectKind::SprinklerHead: case ObjectKind::Cutout: case ObjectKind::SlopeLot: case ObjectKind::AirDuct:
    case ObjectKind::SlopeSection: case ObjectKind::DormerCutout: case ObjectKind::AnimationPath:
        style = PS_DOT;
        break;
    case ObjectKind::DetailObject:
        style = obj->Subkind == kSubkindSwitchConnector ? PS_DOT : PS_SOLID;
        break;
    case ObjectKind::VistaluxImage:
        width = 3;
        break;
    default:
        // Kinds without a case of their own get a width of 1 on screen and stay at 0 on paper. The
        // topography colour is a matter of printing alone, and applies when the document has a
        // topoLayer and the object lies on it.
        if (!g_App.printMode) {
            width = 1;
        } else if (c.doc->topoLayer && obj->Layer == c.doc->topoLayer) {
            colour = c.settings->TopographyLineColor;
        }
        break;
    }
    // The caller owns the pen and must delete it. CreatePen can fail and give null, which
    // DrawVisibleObject allows for.
    return CreatePen(style, width, PlanDeviceColour(colour));
}

// The wall a generated wall outline stands for, kept by the wall code in the outline's
// OwnedRecord (a reference, not owned); null for any other object.
PlanObject* WallOfOutline(const PlanObject* obj) {
    if (obj->Subkind != kSubkindWallBand) {
        return nullptr;
    }
    // The cast is unchecked, so the subkind test above has to come first: OwnedRecord is read as a
    // plan object just for a wall band. The kind test then turns down a null record or an object
    // that is no wall.
    PlanObject* wall = static_cast<PlanObject*>(obj->OwnedRecord);
    return wall && wall->Kind == ObjectKind::Wall ? wall : nullptr;
}

// A dimension whose measured object is gone shows "0.00" at its box in the top view.
void DrawLostDimension(HDC dc, const PlanObject* obj) {
    const DimensionRecord* record = static_cast<const DimensionRecord*>(obj->KindData);
    if (record && record->PartLink) {
        return;
    }
    // ScaleRectByPrintScale works in place, so it gets a copy and the object's Bounds2D stay in
    // plan units. Index 1 is the left edge and index 2 the bottom.
    float box[4] = {obj->Bounds2D[0], obj->Bounds2D[1], obj->Bounds2D[2], obj->Bounds2D[3]};
    ScaleRectByPrintScale(box);
    // The text's baseline starts 3 right of the box's left edge and 3 above its bottom.
    GdiMoveTo(dc, RoundToInt16(box[1]) + 3, RoundToInt16(box[2]) - 3);
    DrawTextAtCurrentPositionDC(dc, "0.00");
}

// Kinds whose drawer draws the whole figure; true when one did.
bool DrawWholeFigure(HDC dc, PlanObject* obj, const RECT* clip, int32_t flags, const DragRecord* drag, bool topView) {
    switch (obj->Kind) {
    case ObjectKind::Door:
        DrawDoorPlanSymbol(dc, obj, flags, drag);
        return true;
    case ObjectKind::Window:
        DrawWindowPlanSymbol(dc, obj, clip, flags, drag);
        return true;
    case ObjectKind::Plant:
        DrawPlantPlanSymbol(dc, obj, clip, flags, drag);
        return true;
    case ObjectKind::WallSymbol:
        if (obj->Subkind == kSubkindWallDimension) {
            DrawWallDimensionSymbol(dc, obj);
        } else {
            DrawWallSymbol(dc, obj, clip, flags, drag, obj->Subkind);
        }
        return true;
    case ObjectKind::Dormer:
        DrawPitchArrow(dc, obj);
        return true;
    case ObjectKind::Accessory:
        DrawAccessoryPlanSymbol(dc, obj, clip, flags, drag, obj->Subkind);
        return true;
    case ObjectKind::Dimension:
        // The kind counts as drawn in the other views too, though nothing is shown there.
        // Returning false would send the dimension on to the outline code.
        if (topView) {
            DrawLostDimension(dc, obj);
        }
        return true;
    default:
        return false;
    }
}

// These kinds get their labels before their figure, and also while they are dragged, because
// DrawFigure asks here before it looks at the drag. DimensionLine is left out since DrawKindFigure
// draws its labels itself, and listing it here would draw them twice. A switch connector is
// refused although DetailObject is listed.
bool TakesSegmentLabels(const PlanObject* obj) {
    switch (obj->Kind) {
    case ObjectKind::Floor: case ObjectKind::PropertyLine: case ObjectKind::Fence: case ObjectKind::GroundFill:
    case ObjectKind::DetailObject: case ObjectKind::Railing: case ObjectKind::Cutout: case ObjectKind::Deck:
    case ObjectKind::FreehandRoof: case ObjectKind::VistaluxImage:
        return obj->Subkind != kSubkindSwitchConnector;
    default:
        return false;
    }
}

// Every gate of a fence goes to the exchange file as an open polyline of its own.
void ExportFenceGates(const PlanObject* fence) {
    // A segment takes its kind from the point it starts at. The last point has no Next, so its
    // mark is not looked at.
    for (const PathPoint* p = fence->FirstPoint; p && p->Next; p = p->Next) {
        if (p->SegmentKind == kGateSegment) {
            // The points are added directly, without exportCollecting, and the record follows at
            // once. Two gates in a row therefore stay two polylines, and nothing is left over when
            // the fence's own outline is gathered later in DrawOneRowOutline.
            AddExportPolylinePoint(p->X, p->Y, p->Next->X, p->Next->Y);
            WritePolyline(0, kGateExportWidth, kExportSolid);
        }
    }
}

// A wall outline goes to the exchange file as its two faces, each a closed polyline.
void ExportWallOutlineFaces(const PlanObject* outline) {
    // The first half of the points is one face and the second half the other. With 8 points, half
    // is 4: points 0 to 3 give three segments, which are written when index reaches 4. Clearing
    // `previous` there keeps point 3 from being joined to point 4, and points 4 to 7 are written
    // after the loop. The closed flag supplies the last side of each face.
    const int32_t half = outline->PointCount / 2;
    int32_t index = 0;
    const PathPoint* previous = nullptr;
    for (const PathPoint* p = outline->FirstPoint; p; p = p->Next, ++index) {
        if (index == half) {
            WritePolyline(1, outline->LineWidth, kExportWallFace);
            previous = nullptr;
        }
        if (previous) {
            AddExportPolylinePoint(previous->X, previous->Y, p->X, p->Y);
        }
        previous = p;
    }
    WritePolyline(1, outline->LineWidth, kExportWallFace);
}

// The answer of DrawKindFigure to DrawFigure. Ends stops the figure there, so neither outline nor
// terrain labels follow; Outline lets it go on. The members are drawn in both cases, since
// DrawPlanObject does that after the figure.
enum class Then { Outline, Ends };

// The kind drawers of an object drawn in full; whether its outline follows.
Then DrawKindFigure(HDC dc, PlanObject* obj, const RECT* clip, int32_t flags, const DragRecord* drag) {
    switch (obj->Kind) {
    case ObjectKind::Floor: case ObjectKind::FloorJoist:
        DrawFloorJoistsInPlan(dc, obj);
        return Then::Outline;
    case ObjectKind::Roof:
        DrawRoofPlan(dc, obj, clip, flags, drag);
        return Then::Ends;
    case ObjectKind::Pathway:
        DrawPathwayLength(dc, obj);
        return Then::Outline;
    case ObjectKind::Fence:
        // The gates are exported in addition to the fence's outline, which still runs through them
        // when it is gathered afterwards.
        if (g_App.dxfExportActive) {
            ExportFenceGates(obj);
        }
        return Then::Outline;
    case ObjectKind::Stairway:
        DrawStairwayPlanLabels(dc, obj);
        return Then::Ends;
    case ObjectKind::Deck:
        DrawDeckLabel(dc, obj);
        DrawFloorJoistsInPlan(dc, obj);
        return Then::Outline;
    case ObjectKind::SlopeLot:
        DrawSlopeLot(dc, obj);
        return Then::Outline;
    case ObjectKind::DiameterDimension: case kKindSecondDiameter:
        DrawDiameterDimension(dc, obj);
        return Then::Ends;
    case ObjectKind::LeaderDimension:
        DrawLeaderDimension(dc, obj);
        return Then::Ends;
    case kKindWallOutline:
        if (g_App.dxfExportActive && obj->PointCount > 1) {
            ExportWallOutlineFaces(obj);
        }
        return Then::Ends;
    case ObjectKind::StiffenerBeam:
        DrawStiffenerBeam(dc, obj);
        return Then::Ends;
    case ObjectKind::FoundationPier:
        DrawFoundationPier(dc, obj);
        return Then::Ends;
    case ObjectKind::PostTensionStrand:
        DrawPostTensionStrand(dc, obj);
        return Then::Ends;
    case ObjectKind::AirDuct:
        DrawAirDuct(dc, obj);
        return Then::Ends;
    case ObjectKind::SprinklerHead:
        DrawSprinklerLabels(dc, obj);
        return Then::Outline;
    case ObjectKind::FoundationSlope:
        DrawFoundationSlope(dc, obj);
        return Then::Ends;
    case ObjectKind::SlopeSection:
        DrawSlopeSection(dc, obj);
        return Then::Outline;
    case ObjectKind::DimensionLine:
        DrawSegmentLabels(dc, obj);
        return Then::Ends;
    case ObjectKind::OffsetDimension: case ObjectKind::OffsetDimensionAlongX: case ObjectKind::LengthDimension:
        DrawOffsetDimension(dc, obj);
        return Then::Ends;
    case ObjectKind::RotatedText:
        DrawRotatedText(dc, obj);
        return Then::Ends;
    case ObjectKind::MultiLineText:
        DrawMultiLineText(dc, obj);
        return Then::Ends;
    case ObjectKind::CustomCeiling:
        // Of the custom ceilings listed, the tray is the one whose outline is stroked as well,
        // after its inset. An unlisted subkind shows as a plain outline.
        switch (obj->Subkind) {
        case kBeamCeiling: DrawCeilingBeam(dc, obj); return Then::Ends;
        case kBarrelCeiling: DrawBarrelCeiling(dc, obj); return Then::Ends;
        case kDomeCeiling: DrawDomeCeiling(dc, obj, clip, flags, drag); return Then::Ends;
        case kHipCeiling: case kGableCeiling: DrawHipGableCeiling(dc, obj, clip, flags, drag); return Then::Ends;
        case kTrayCeiling: DrawTrayInset(dc, obj, clip, flags, drag); return Then::Outline;
        default: return Then::Outline;
        }
    case ObjectKind::IslandCabinet: case ObjectKind::WallCabinet:
        // The linked object takes the whole path of DrawPlanObject, with its own visibility and
        // pen, and lies under the cabinet's outline. That call puts the pen and the drawing colour
        // back, so the outline goes on in the cabinet's pen. Cabinet groups don't get this far,
        // because DrawPlanObject hides them after drawing their linked object.
        if (obj->LinkedObject) {
            DrawPlanObject(dc, obj->LinkedObject, clip, flags, drag);
        }
        return Then::Outline;
    case ObjectKind::FramingBeam:
        DrawFramingBeamInPlan(dc, obj);
        return Then::Ends;
    case ObjectKind::FramingColumn:
        DrawFramingColumnInPlan(dc, obj);
        return Then::Ends;
    case ObjectKind::AnimationPath:
        DrawAnimationPath(dc, obj);
        return Then::Outline;
    default:
        return Then::Outline;
    }
}

// The kinds whose one-row outline the export gathers into one polyline.
bool CollectsExportPolyline(const PlanObject* obj) {
    // A kind that is not listed still exports its one-row outline, but piece by piece:
    // exportCollecting stays clear and ExportSegment writes each piece under exportCurrentObject.
    switch (obj->Kind) {
    case ObjectKind::Floor: case ObjectKind::PropertyLine: case ObjectKind::Pathway: case kKindPolylineOutline:
    case ObjectKind::Edging:
    case ObjectKind::Fence: case ObjectKind::FillRegion: case ObjectKind::GroundFill: case ObjectKind::Topography:
    case ObjectKind::Railing: case ObjectKind::Cutout: case ObjectKind::Deck: case ObjectKind::FreehandRoof:
    case kKindSkylightOutline: case kKindOpenOutline: case ObjectKind::SprinklerHead: case ObjectKind::GeneratedMesh:
    case ObjectKind::DormerCutout: case ObjectKind::FloorJoist:
        return true;
    case ObjectKind::DetailObject:
        return obj->Subkind == kSubkindSwitchConnector;
    default:
        return false;
    }
}

// Writes the gathered outline by kind: whether it closes, and its line-style code.
void WriteOutlinePolyline(const PlanObject* obj) {
    // The closing goes by kind and, but for kKindOpenOutline, not by obj->Closed. A closed fence
    // is written as open; its closing segment is not lost, because DrawOneRowOutline has already
    // gathered it as a stroke. A Cutout shows the choice of style: a deck cutout gets 13, any
    // other 6, and both are closed.
    int32_t closed = 1;
    int32_t style = kExportSolid;
    switch (obj->Kind) {
    case ObjectKind::PropertyLine:
        style = kExportPropertyLine;
        break;
    case ObjectKind::Pathway: case ObjectKind::Edging: case ObjectKind::Fence: case ObjectKind::Railing:
    case ObjectKind::DetailObject:
        closed = 0;
        style = kExportDotted;
        break;
    case ObjectKind::Topography: case ObjectKind::SprinklerHead: case ObjectKind::DormerCutout:
        style = kExportDotted;
        break;
    case ObjectKind::Cutout:
        style = obj->Subkind == kSubkindDeckCutout ? kExportDotted : kExportSolid;
        break;
    case kKindOpenOutline:
        // An outline of this kind keeps its own closing; nothing else fixes its export.
        closed = obj->Closed;
        break;
    default:
        break;
    }
    WritePolyline(closed, obj->LineWidth, style);
}

// The object must have a first point, which DrawFigure tests before the call, as the loop reads
// p->Next without a test.
void DrawOneRowOutline(HDC dc, PlanObject* obj, int32_t flags, const DragRecord* drag) {
    const bool exporting = g_App.dxfExportActive && CollectsExportPolyline(obj);
    if (exporting) {
        // This must be set before the first segment is drawn. From then on each piece that reaches
        // ExportSegment, including the pieces of a curve, becomes a point pair of one polyline,
        // until WriteOutlinePolyline ends it.
        g_App.exportCollecting = 1;
    }
    const bool wallOutline = obj->Kind == kKindWallOutline;
    // A wall outline runs along one face and back along the other; the segment between them is left
    // out so its ends stay open.
    const int32_t gap = wallOutline ? obj->PointCount / 2 : -1;
    // Segments count from 1, so segment n joins the nth point to the one after it. For a wall
    // outline of 8 points the gap is 4, the segment from the fourth point to the fifth. The -1 of
    // other kinds never matches.
    int32_t segment = 1;
    PathPoint* last = obj->FirstPoint;
    for (PathPoint* p = obj->FirstPoint; p->Next; p = p->Next, ++segment) {
        if (segment != gap) {
            DrawOutlineSegment(dc, obj, p, p->Next, flags, drag);
        }
        last = p->Next;
    }
    // `last` is now the final point, or the first one if there is no other. In a wall outline the
    // closing segment would shut the second open end, so it is left out whatever Closed says.
    if (obj->Closed && !wallOutline) {
        DrawOutlineSegment(dc, obj, last, obj->FirstPoint, flags, drag);
    }
    if (exporting) {
        WriteOutlinePolyline(obj);
    }
}

// Counts from zero, so index 0 gives `first` itself. Gives null when the list ends before the
// index is reached.
PathPoint* PointAt(PathPoint* first, int32_t index) {
    PathPoint* p = first;
    for (int32_t i = 0; p && i < index; ++i) {
        p = p->Next;
    }
    return p;
}

// Several rows of M points each, every row the outline one level on from the row before: each
// row is drawn once and rungs join its points to the row after it.
void DrawRowsOutline(HDC dc, PlanObject* obj, int32_t flags, const DragRecord* drag) {
    // DrawFigure sends every row count other than 1 here, so 0 and negative counts must be caught
    // before the division. With 2 rows and 8 points, m is 4 and b starts at the fifth point. If
    // the list is shorter than PointCount says, b is null and nothing is drawn.
    const int32_t rows = obj->PointRows;
    const int32_t m = rows < 1 ? 0 : obj->PointCount / rows;
    PathPoint* b = m < 1 ? nullptr : PointAt(obj->FirstPoint, m);
    if (!b) {
        return;
    }
    // During an export these two kinds give just their first row, as one closed polyline. The
    // return keeps the other rows and the rungs out of the file.
    if (g_App.dxfExportActive && (obj->Kind == ObjectKind::Edging || obj->Kind == kKindTwoRowOutline)) {
        g_App.exportCollecting = 1;
        PathPoint* p = obj->FirstPoint;
        // A row of m points has m - 1 segments, so 4 points give 3 strokes. The last side comes
        // from the closed flag of the record.
        for (int32_t s = 1; s < m && p->Next; ++s, p = p->Next) {
            DrawOutlineSegment(dc, obj, p, p->Next, flags, drag);
        }
        WritePolyline(1, obj->LineWidth, kExportSolid);
        return;
    }
    PathPoint* a = obj->FirstPoint;
    // `a` walks one row and `b` the row after it. With 3 rows of 4, the first pass strokes points
    // 0 to 3 and 4 to 7 with their rungs. In the second pass `a` is on 4 to 7, which are already
    // stroked, so just 8 to 11 and the rungs are added. Then b is null and the loop ends.
    for (bool firstRow = true; b; firstRow = false) {
        PathPoint* rowA = a;
        PathPoint* rowB = b;
        for (int32_t s = 1; s < m; ++s) {
            // The list can end in the middle of a row, and the whole outline stops there. Because
            // `a` is always one row behind in the same list, a->Next needs no test once b->Next
            // has passed.
            if (!b->Next) {
                return;
            }
            DrawOutlineSegment(dc, obj, b, b->Next, flags, drag);
            if (firstRow) {
                DrawOutlineSegment(dc, obj, a, a->Next, flags, drag);
            }
            DrawObjectRung(dc, obj, a, b, flags, drag);
            a = a->Next;
            b = b->Next;
        }
        // After the inner loop a and b stand on the last points of their rows, and rowA and rowB
        // still hold the first ones.
        if (obj->Closed) {
            DrawOutlineSegment(dc, obj, b, rowB, flags, drag);
            if (firstRow) {
                DrawOutlineSegment(dc, obj, a, rowA, flags, drag);
            }
        }
        // The inner loop draws m - 1 rungs, and this is the one at the last column. The step after
        // it takes both pointers over the row end, into the next row of the same list.
        DrawObjectRung(dc, obj, a, b, flags, drag);
        a = a->Next;
        b = b->Next;
    }
}

// Labels need the same condition as the terrain itself: the setting is on or the Landscape plan is
// current. The test is repeated here because DrawFigure calls this at the end of any outline,
// whatever the kind.
void DrawTerrainLabels(HDC dc, PlanObject* obj, const DrawContext& c) {
    if (obj->Kind != ObjectKind::Topography || !(c.settings->ShowTopographyLines || InLandscape(c.settings))) {
        return;
    }
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        DrawTopographyPointLabel(dc, obj, p);
    }
    if (obj->Subkind == kSubkindBuildingPad) {
        // The pad's label goes to the middle of its extent, with indices 1 and 4 as the x limits
        // and 2 and 5 as the y limits. Limits of 10 and 30 put it at 20.
        const float x = (obj->Extent3D[1] + obj->Extent3D[4]) / 2.0f;
        const float y = (obj->Extent3D[2] + obj->Extent3D[5]) / 2.0f;
        DrawPlanLabelText(dc, GetLocalizedString("BUILDING PAD"), x, y, 0.0f);
    }
}

// The figure of a visible object with its pen selected: the drawers of its kind, then its outline.
void DrawFigure(HDC dc, PlanObject* obj, const RECT* clip, int32_t flags, const DragRecord* drag, bool topView,
                const DrawContext& c) {
    // Kinds with a symbol of their own leave before any other test, so neither the terrain setting
    // nor the outline-only pass changes what is asked of their drawers.
    if (DrawWholeFigure(dc, obj, clip, flags, drag, topView)) {
        return;
    }
    // This ends the figure and nothing more; members of a hidden terrain object are still offered
    // for drawing by DrawPlanObject.
    if (IsTerrainKind(obj->Kind) && !c.settings->ShowTopographyLines && !InLandscape(c.settings)) {
        return;
    }
    if (obj->Kind == ObjectKind::Wall) {
        // Walls show through their generated outlines; only a dragged wall is drawn here.
        if (drag) {
            DrawMovedWallFill(dc, obj, flags, drag);
        }
        return;
    }
    if (IsDetailShapeKind(obj->Kind, obj->Subkind)) {
        if (g_App.dxfExportActive) {
            // Both must be set before the shape is drawn, so that its strokes are gathered.
            // WritePolyline below then ends the polyline; without it the labels that follow would
            // be gathered too.
            g_App.exportCurrentObject = obj;
            g_App.exportCollecting = 1;
        }
        DrawFilledDetailShape(dc, obj, clip, flags, drag);
        if (g_App.dxfExportActive) {
            // A filled shape is stroked, and so exported, solid.
            const bool filled = obj->Option > 0 && obj->Closed;
            // A closed shape with an Option of 1 is written with style 6 whatever its LineStyle
            // is. The same shape left open keeps its LineStyle.
            WritePolyline(obj->Closed, obj->LineWidth, filled ? kSolidLineStyle : obj->LineStyle);
        }
        DrawSegmentLabels(dc, obj);
        return;
    }
    // An outline-only pass skips labels, kind figures and wall fills, and goes straight to the
    // strokes below.
    if (!g_App.outlineOnlyPass) {
        if (TakesSegmentLabels(obj)) {
            DrawSegmentLabels(dc, obj);
        }
        if (drag || g_App.dragRedrawActive) {
            // While a selection drags only texts keep their figures; the rest shows its outline.
            if (obj->Kind == ObjectKind::RotatedText) {
                DrawRotatedText(dc, obj);
                return;
            }
            if (obj->Kind == ObjectKind::MultiLineText) {
                DrawMultiLineText(dc, obj);
                return;
            }
        } else if (DrawKindFigure(dc, obj, clip, flags, drag) == Then::Ends) {
            return;
        }
        if (PlanObject* wall = WallOfOutline(obj)) {
            if (topView) {
                DrawWallBodyFill(dc, obj, wall);
            }
            return;
        }
    }
    if (obj->FirstPoint) {
        if (obj->PointRows == 1) {
            DrawOneRowOutline(dc, obj, flags, drag);
        } else {
            DrawRowsOutline(dc, obj, flags, drag);
        }
    }
    // Drawn last, so that the labels lie over the contour and not under it.
    DrawTerrainLabels(dc, obj, c);
}

void DrawVisibleObject(HDC dc, PlanObject* obj, const RECT* clip, int32_t flags, const DragRecord* drag, bool topView,
                       const DrawContext& c) {
    // ForegroundColor serves as the working colour while one object is drawn: CreateObjectPen
    // reads it, and so does the gate pen in DrawOutlineSegment. It belongs to the design, so it is
    // saved here and must be put back.
    const RGB16 savedColour = c.settings->ForegroundColor;
    const PlanObject* root = GetRootObject(obj);
    // The root and not the object itself is tested, so that what hangs on a wall of the active
    // layer takes a category colour as well. This has to come before the pen is made.
    if (root->Kind == ObjectKind::Wall && root->Layer == c.doc->activeLayer) {
        GetObjectCategoryColor(obj, &c.settings->ForegroundColor);
    }
    // The pen must be in the context that the strokes reach. While printing that is the printer's
    // context, even though `dc` is still handed to the drawers.
    HDC target = g_App.printMode && g_App.printDC ? g_App.printDC : dc;
    HPEN pen = CreateObjectPen(obj, c);
    HGDIOBJ previousPen = pen ? SelectObject(target, pen) : nullptr;
    DrawFigure(dc, obj, clip, flags, drag, topView, c);
    // DrawFigure has many early returns, and keeping the restore here, outside it, covers them
    // all. It also happens before DrawMembers runs, so each member starts from the design's own
    // colour.
    c.settings->ForegroundColor = savedColour;
    if (pen) {
        // GDI does not delete a pen that is still selected, so the previous one goes back first.
        SelectObject(target, previousPen);
        DeleteObject(pen);
    }
    SetBkMode(dc, TRANSPARENT);
}

// Draws a part with its selection set around the drawing when asked, as a dragged selection
// draws the parts of its selected objects.
void DrawPartSelected(HDC dc, PlanObject* part, const RECT* clip, int32_t flags, const DragRecord* drag,
                      bool selectAround) {
    // With kDrawSelectedOnly in the flags, ShouldDrawObject passes selected objects only, and a
    // part whose owner is selected would stay hidden. The part is selected for the length of the
    // call and is deselected when it ends.
    if (selectAround) {
        SetObjectSelected(part, kSelectObjects, 0);
    }
    DrawPlanObject(dc, part, clip, flags, drag);
    if (selectAround) {
        SetObjectSelected(part, kDeselectObjects, 0);
    }
}

void DrawMembers(HDC dc, PlanObject* obj, const RECT* clip, int32_t flags, const DragRecord* drag,
                 const DrawContext& c) {
    // The figure of a library instance is the component parts of its first child. The return means
    // that the ordinary member loop below is not run for it, and parts of other kinds are passed
    // over.
    if (IsLibraryObjectInstance(obj) && obj->FirstChild && obj->FirstChild->ComponentParts) {
        // Parts follow the selection of the instance, and just during a drag; without one they are
        // drawn with the selection they have.
        const bool selectAround = drag && IsObjectSelected(obj);
        for (PlanObject* part = obj->FirstChild->ComponentParts; part; part = part->Next) {
            if (part->Kind == ObjectKind::LibraryObject) {
                DrawPartSelected(dc, part, clip, flags, drag, selectAround);
            }
        }
        return;
    }
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        const int16_t kind = member->Kind;
        // The plans of these attachments are tested here against the visible ones. A failed test
        // skips the member together with everything below it, whereas ShouldDrawObject would hide
        // its own figure alone.
        if ((kind == ObjectKind::Door || kind == ObjectKind::Window || kind == ObjectKind::WallSymbol ||
             kind == ObjectKind::Accessory) &&
            !IsObjectInPlanMask(member, c.settings->VisiblePlans)) {
            continue;
        }
        if (kind == ObjectKind::Skylight) {
            const RoofOpeningRecord* record = static_cast<const RoofOpeningRecord*>(member->KindData);
            // Without its record the style can't be read, so the skylight is skipped. Any style
            // but the custom one goes on to DrawPlanObject like other members.
            if (!record) {
                continue;
            }
            if (record->Style == kCustomSkylightStyle) {
                // A custom skylight shows through the outline parts placed for it.
                const bool selectAround = (flags & (kDragMove | kDragTurn)) && IsObjectSelected(member);
                for (PlanObject* part = record->PartLists[0]; part; part = part->Next) {
                    if (part->Kind == kKindSkylightOutline) {
                        DrawPartSelected(dc, part, clip, flags, drag, selectAround);
                    }
                }
                continue;
            }
        }
        // While the highlight pen is active, a pool group leaves out its solid parts and the
        // members with subkinds 172 to 177, both ends included; 178 is drawn again.
        if (g_App.highlightPenActive && obj->Subkind == kSubkindPoolGroup &&
            (kind == ObjectKind::SolidPart || (member->Subkind >= 172 && member->Subkind <= 177))) {
            continue;
        }
        // The member goes through all the steps of its own: terrain pass, visibility, pen, figure
        // and then its members. The recursion ends where an object has no children.
        DrawPlanObject(dc, member, clip, flags, drag);
    }
}

} // namespace

// There are two ways to leave something out. The early returns drop the object with all its
// members, while clearing `visible` hides its own figure and DrawMembers still runs. A new test
// has to choose between the two.
void DrawPlanObject(HDC dc, PlanObject* obj, const RECT* clip, int32_t flags, const DragRecord* drag) {
    Document* doc = g_App.currentDocument;
    if (!dc || !obj || !doc || !doc->settings) {
        return;
    }
    const DrawContext c = {doc, doc->settings};
    if (g_App.printMode && obj->Kind == ObjectKind::AnimationPath) {
        return;
    }
    // Outside the Landscape plan the terrain lies under everything: the painter draws it in a
    // pass of its own, and only there.
    if (!InLandscape(c.settings) && (g_App.topographyPass != 0) != (obj->Kind == ObjectKind::Topography)) {
        // The two sides must agree: in the terrain pass a wall returns here, and outside it a
        // Topography object does. Their members go with them.
        return;
    }
    // From here on visibility, pen, figure and members come from the preview, which stands in for
    // the object with the target serial. The tests above were still made on the object that was
    // passed in.
    if (g_App.filletPreviewObject && obj->Serial == g_App.filletTargetSerial && obj != g_App.filletPreviewObject) {
        obj = g_App.filletPreviewObject;
    }
    bool visible = true;
    bool topView = false;
    // In an outline-only pass the drawing flags and the selection are not asked: `visible` stays
    // true and topView false.
    if (!g_App.outlineOnlyPass) {
        visible = ShouldDrawObject(obj, flags);
        SetBkMode(dc, TRANSPARENT);
        topView = GetViewDirectionCommand() == kPlanViewCommand;
    }
    // Comes after ShouldDrawObject, so it also overrules kDrawEveryObject, and it holds in the
    // outline-only pass.
    if (!obj->Selectable) {
        visible = false;
    }
    // A cabinet group shows through its linked object, which is drawn here even when the group
    // itself is hidden. Clearing `visible` then keeps DrawKindFigure from drawing the same linked
    // object a second time.
    if ((obj->Kind == ObjectKind::WallCabinet || obj->Kind == ObjectKind::IslandCabinet) &&
        obj->Subkind == kSubkindCabinetGroup) {
        if (obj->LinkedObject) {
            DrawPlanObject(dc, obj->LinkedObject, clip, flags, drag);
        }
        visible = false;
    }
    if (visible) {
        DrawVisibleObject(dc, obj, clip, flags, drag, topView, c);
    }
    // Members come after the object, so they lie on top of it.
    DrawMembers(dc, obj, clip, flags, drag, c);
}

