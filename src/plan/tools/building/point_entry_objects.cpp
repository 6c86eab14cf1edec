// The point-entry object tools and the objects they finish.
#include "plan/tools/building/point_entry_objects.h"

#include <algorithm>

#include "building/openings/custom_components.h"
#include "building/roofs/roof_plane_regeneration.h"
#include "building/walls/wall_points.h"
#include "core/app/app_state.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/outline_offsets.h"
#include "core/geometry/point_rows.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/win32/message_box.h"
#include "io/shape_conversion.h"
#include "plan/tools/point_entry.h"
#include "plan/tools/shared_tool_operations.h"
#include "plan/tools/tool_dispatch.h"
#include "plan/tools/tool_track.h"

namespace {

// Turns the outlines drawn by the point entry into finished plan objects. Each tool handler passes
// RunEntry a curved flag, a closed flag and a kind for the entry. RunEntry feeds every phase to
// the entry, but only at the release does it hand the outline to FinishPointEntryObject, which
// picks a finisher by tool id. A finisher fills in fields from the design settings, then the
// points' textures and values, and builds the parts and 3D form last. A null result marks the
// press in g_ToolPress as having made nothing. FinishFillRegion and ApplyNewStairFields can also
// be called from outside this path.
constexpr RGB16 kUnset = {0xFFFF, 0xFFFF, 0xFFFF};

// Plan membership bits.
constexpr int32_t kFoundationPlanBits = 1;
// The finishers assign PlanBits outright instead of adding to it, so a bit the entry may have left
// is dropped and the object gets a single plan.
constexpr int32_t kFloorPlanBits = 2;
constexpr int32_t kRoofingPlanBits = 16;
constexpr int32_t kDeckPlanBits = 64;
constexpr int32_t kLandscapePlanBits = 128;

// Textures of new objects.
constexpr int32_t kPropertyLineStyle = 1151;
constexpr int32_t kPropertyLineTexture = 1150;
constexpr int32_t kGroundTexture = 1115;
constexpr int32_t kPathwayTexture = 1103;
constexpr int32_t kFloorTexture = 1700;
constexpr int32_t kPatioTexture = 1213;
constexpr int32_t kStairPartTexture = 2206;
constexpr int32_t kDeckStairTreadTexture = 2207;
constexpr int32_t kFreehandRoofTexture = 1286;
constexpr RGB16 kFreehandRoofingColour = {58000, 58000, 58000};
constexpr RGB16 kFreehandTrimColour = {33410, 33410, 33410};
// A new freehand roof falls toward the bottom of the screen.
constexpr float kNewRoofSlopeDirection = 270.0f;

// A foundation wall's slab value, imperial and metric, and its segments' two pitches.
constexpr float kFoundationSlab = 12.0f;
constexpr float kMetricFoundationSlab = 11.811024f;
constexpr float kFoundationPitch = 10.0f;
// The floor height a foundation wall takes when there is no floor.
constexpr float kHeightWithoutFloor = 96.0f;

constexpr int32_t kStraightStairSubkind = 800;
constexpr int32_t kStraightRailingSubkind = 802;
constexpr int32_t kCurvedRailingSubkind = 803;
// A deck stair's points mark their segment as the deck's own; a railing's carry a post.
constexpr int32_t kDeckStairSegmentFlags = 1;
constexpr int32_t kRailingSegmentFlags = 32;

// How far above their points' ground property lines, ground fills and fill regions lie.
constexpr float kPropertyLineLift = 1.0f;
// The three lifts differ so that a line, a fill and a region drawn over the same ground do not
// coincide: on ground at 10 they lie at 11, 12 and 13.
constexpr float kGroundFillLift = 2.0f;
constexpr float kFillRegionLift = 3.0f;

const char kFoundationPerimeterHelp[] =
    "The Foundation Perimeter tool is used to define the entire perimeter of a foundation plan.\n\n"
    "Click & Release the Left mouse button to define each corner of the perimeter.  Click & Release the Right "
    "mouse button after the final corner has been defined.\n\n"
    "The closing wall will automatically be created from the final corner to the starting corner to close the "
    "perimeter.";

// Sets both directions of the first `count` texture slots to 100 and leaves later slots as they
// were. `count` must stay within TextureScales; the callers here pass 2 to 4.
void FullScales(PlanObject* obj, int count) {
    for (int i = 0; i < count; i++) {
        obj->TextureScales[i][0] = obj->TextureScales[i][1] = 100;
    }
}

// Adds to the height each point already has, so it must run once per object: a second call would
// lift a ground fill by 4 instead of 2.
void RaisePoints(PlanObject* obj, float lift) {
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        p->Height += lift;
    }
}

// A closed outline with surfaces: its texture frame and row lengths before the points are dressed.
void PrepareSurfaces(PlanObject* obj) {
    UpdateTextureProjection(obj);
    AssignRowLengths(obj);
}

// Builds the object's parts and 3D form; `keepWith` points or more keep it, fewer free it.
PlanObject* Build(PlanObject* obj, int32_t keepWith = 0) {
    RegenerateObject(obj, RegenerateReason::Created);
    RebuildObject3D(obj);
    // The count is tested after the build, and a freed object must not be used again. With the
    // default of 0 the test cannot succeed, so those callers always get their object back.
    // Property lines and ground fills pass 3, so an outline of 2 points is freed here and null
    // goes back up to RunEntry.
    if (obj->PointCount < keepWith) {
        FreePlanObject(obj);
        return nullptr;
    }
    return obj;
}

PlanObject* FinishPropertyLine(PlanObject* obj) {
    obj->Kind = ObjectKind::PropertyLine;
    obj->PlanBits = kLandscapePlanBits;
    obj->FloatAboveTerrain = 1;
    obj->LineColour = obj->FillColour = kUnset;
    obj->Material = kPropertyLineStyle;
    // Runs before RaisePoints, so the texture frame and row lengths are worked out from the
    // heights the entry gave the points.
    PrepareSurfaces(obj);
    SetOutlinePointTextures(obj, kPropertyLineTexture);
    RaisePoints(obj, kPropertyLineLift);
    return Build(obj, 3);
}

PlanObject* FinishGroundFill(PlanObject* obj, const DesignSettings* s) {
    obj->Kind = ObjectKind::GroundFill;
    obj->PlanBits = kLandscapePlanBits;
    obj->FloatAboveTerrain = 1;
    // Line and fill colour come from the same fill style as the material below, so the three
    // always match at creation.
    obj->LineColour = obj->FillColour = FillColourOf(s->FillStyle);
    obj->Material = s->FillStyle;
    obj->Option = 0;
    PrepareSurfaces(obj);
    SetOutlinePointTextures(obj, kGroundTexture);
    RaisePoints(obj, kGroundFillLift);
    return Build(obj, 3);
}

// One finisher for three tools. A cut-out differs from a floor only in its kind and still takes
// the floor's texture, thickness and plan. A patio keeps the floor kind but changes the subkind,
// plan, texture and the source of Params[2].
PlanObject* FinishFloor(int16_t toolId, PlanObject* obj, const DesignSettings* s) {
    const bool patio = toolId == kPatioTool;
    obj->Kind = toolId == kFloorCutoutTool ? ObjectKind::Cutout : ObjectKind::Floor;
    obj->Subkind = patio ? kSubkindPatio : 0;
    obj->PlanBits = patio ? kLandscapePlanBits : kFloorPlanBits;
    obj->Closed = 1;
    obj->LineColour = obj->FillColour = kUnset;
    obj->Material = 0;
    const int32_t texture = patio ? kPatioTexture : kFloorTexture;
    obj->Material2 = texture;
    obj->Colour2 = kUnset;
    obj->Material3 = 0;
    obj->Colour3 = kUnset;
    // Sets the lowest bit only; other bits already in the field are kept, unlike the plain
    // assignments around it.
    obj->IntParams[0] |= 1;
    FullScales(obj, 2);
    obj->Params[2] = patio ? s->FloorValue : s->FloorThickness;
    PrepareSurfaces(obj);
    SetOutlinePointTextures(obj, texture);
    ApplyFramingDefaults(obj, nullptr);
    return Build(obj);
}

PlanObject* FinishPathway(PlanObject* obj, const DesignSettings* s) {
    obj->Kind = ObjectKind::Pathway;
    obj->PlanBits = kLandscapePlanBits;
    // The path is an open run of points with a width, so it skips the PrepareSurfaces step that
    // the closed outlines take.
    obj->LineWidth = s->PathwayWidth;
    obj->LineColour = obj->FillColour = FillColourOf(s->PathwayStyle);
    obj->Material = s->PathwayStyle;
    obj->FloatAboveTerrain = 1;
    obj->IntParams[0] = 0;
    // PathwayTool reads this same setting to choose between curved and straight entry, so the
    // stored shape and the way the points were entered go together.
    obj->IntParams[1] = s->PathwayShape;
    obj->Option = 0;
    SetOutlinePointTextures(obj, kPathwayTexture);
    return Build(obj);
}

PlanObject* FinishEdging(PlanObject* obj, const DesignSettings* s) {
    // Comes first so that the assignments below have the last word on any field the defaults also
    // set.
    ApplyEdgingDefaults(obj, s);
    obj->PlanBits = kLandscapePlanBits;
    obj->FloatAboveTerrain = 1;
    obj->IntParams[1] = 0;
    // A custom edging chosen in the library gives the new edging its block.
    if (ComponentChosenFor(ObjectKind::Edging)) {
        // Loaded before Build, so the parts and 3D form are made with the custom block already in
        // place.
        LoadCustomEdgingFile(obj);
    }
    return Build(obj);
}

PlanObject* FinishFence(PlanObject* obj, const DesignSettings* s) {
    ApplyFenceDefaults(obj, s);
    obj->PlanBits = kLandscapePlanBits;
    return Build(obj);
}

PlanObject* FinishStraightStair(int16_t toolId, PlanObject* obj, const DesignSettings* s) {
    ApplyNewStairFields(obj, toolId == kStraightDeckStairTool, kStraightStairSubkind, s);
    // Must follow ApplyNewStairFields, which resets Option to 0; set earlier, the long stringer
    // base would be lost.
    obj->Option = s->StairLongStringerBase ? 1 : 0;
    ApplyFramingDefaults(obj, nullptr);
    return Build(obj);
}

PlanObject* FinishRailing(int16_t toolId, PlanObject* obj, const DesignSettings* s) {
    // Two independent choices are read from four tool ids: curved picks the subkind, deck picks
    // the plan. The deck's curved railing, for example, gets subkind 803 and plan bits 64.
    const bool curved = toolId == kCurvedRailingTool || toolId == kDeckCurvedRailingTool;
    const bool deck = toolId == kDeckStraightRailingTool || toolId == kDeckCurvedRailingTool;
    obj->Kind = ObjectKind::Railing;
    obj->Subkind = curved ? kCurvedRailingSubkind : kStraightRailingSubkind;
    obj->PlanBits = deck ? kDeckPlanBits : kFloorPlanBits;
    obj->LineColour = obj->FillColour = kUnset;
    obj->Material2 = obj->Material3 = obj->Material5 = kStairPartTexture;
    obj->Colour2 = obj->Colour3 = obj->Colour5 = kUnset;
    FullScales(obj, 4);
    obj->Params[0] = s->RailingHeight;
    obj->Params[1] = s->RailingBalusterSpacing;
    obj->IntParams[0] = s->RailingOptionA ? 1 : 0;
    obj->IntParams[1] = s->RailingOptionB ? 1 : 0;
    SetOutlinePointTextures(obj, 0);
    // The railing stands on its points: the base the entry gave the object moves onto them.
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        p->Elevation = obj->Elevation;
        p->SegmentFlags = kRailingSegmentFlags;
    }
    // Cleared only after the loop, since every point copies its base from here; clearing it first
    // would put all the points at 0.
    obj->Elevation = 0.0f;
    return Build(obj);
}

PlanObject* FinishFreehandRoof(PlanObject* obj, const DesignSettings* s) {
    obj->Kind = ObjectKind::FreehandRoof;
    obj->PlanBits = kRoofingPlanBits;
    // For a roof the LineWidth field carries the pitch, not a drawn width.
    obj->LineWidth = s->RoofPitch;
    const Layer* floor = obj->Layer;
    // The roof starts at the top of its floor: a layer with its base at 100 and a height of 96
    // puts it at 196. Without a layer it starts at 0.
    obj->Elevation = floor ? GetLayerBaseElevation(floor) + floor->Height : 0.0f;
    obj->SubOption = s->RoofElevationMode;
    obj->LineColour = obj->FillColour = kUnset;
    obj->Material = 0;
    obj->Material2 = kFreehandRoofTexture;
    obj->Colour2 = kFreehandRoofingColour;
    obj->Material3 = 0;
    obj->Colour3 = kFreehandTrimColour;
    obj->Material4 = 0;
    obj->Colour4 = kUnset;
    FullScales(obj, 3);
    obj->Params[0] = kNewRoofSlopeDirection;
    PrepareSurfaces(obj);
    ApplyFramingDefaults(obj, nullptr);
    // This finisher does not go through Build: it updates the bounds, makes the roof's attachments
    // and then the 3D form itself. The bounds come first so that they are current when the
    // attachments are made.
    UpdateObjectBoundsAll(obj);
    // The roof's plane, and its slope arrow at its middle, which the Select tool turns.
    RegenerateRoofAttachments(obj);
    RebuildObject3D(obj);
    return obj;
}

// The wall runs along the inside of the drawn outline, whichever way round it was drawn: its
// outer face lies on the outline.
PlanObject* FinishFoundationPerimeter(PlanObject* drawn, const DesignSettings* s) {
    drawn->Kind = ObjectKind::Wall;
    drawn->Subkind = kSubkindExteriorWall;
    drawn->PlanBits = kFoundationPlanBits;
    // Tells which way round the outline was drawn. The same flag picks the offset side below and
    // the side passed to each wall point's defaults, so both uses must change together.
    const bool inward = ObjectRegionContains(drawn) == 1;
    // The offset is half the thickness because the wall's points run along its middle. With a
    // thickness of 8 the line moves in by 4, and the wall's outer half reaches back to the drawn
    // outline.
    PlanObject* wall = OffsetClosedOutline(drawn, s->WallThickness / 2.0f, inward ? kOffsetLeft : kOffsetRight);
    // The offset wall is a separate object, so the drawn outline is freed whether or not the
    // offset worked. The caller's outline pointer is dead from here on; only the returned wall may
    // be used.
    FreePlanObject(drawn);
    if (!wall) {
        return nullptr;
    }
    // A perimeter wall's fields and colours, then the foundation's own values.
    ApplyNewWallFields(wall, kWallTool, s);
    const Layer* floor = wall->Layer;
    wall->Subkind = kSubkindExteriorWall;
    wall->PlanBits = kFoundationPlanBits;
    wall->SubOption = 1;
    wall->IntParams[0] = 0;
    wall->LineWidth = s->WallThickness;
    // The wall fills the full height of its floor, or 96 when it has no layer.
    wall->Params[0] = floor ? floor->Height : kHeightWithoutFloor;
    wall->Params[1] = s->StudSpacing;
    wall->Params[2] = s->UnitSystem == kUnitSystemImperial ? kFoundationSlab : kMetricFoundationSlab;
    wall->Params[3] = s->FoundationValue;
    PrepareSurfaces(wall);
    wall->Material = kWallBodyTexture;
    wall->Material2 = kWallFoundationSideTexture;
    wall->Colour2 = kUnset;
    const float h = s->WallHeight;
    for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        // Lays down the ordinary wall point values first; the lines after it replace those that
        // differ for a foundation, so the order matters.
        ApplyNewWallPointDefaults(p, inward ? 1 : 0, s);
        p->Material = p->Material2 = 0;
        p->Colour = p->Colour2 = s->WallColor;
        p->SegmentFlags = 0;
        p->SegmentInt = 0;
        p->SegmentOption = 1;
        p->Elevation = 0.0f;
        // The wall height, the two pitches, then two heights derived from the wall height. A
        // height of 96 gives 96, 10, 10, 120 and 168.
        const float values[5] = {h, kFoundationPitch, kFoundationPitch, 1.25f * h, 1.75f * h};
        std::copy(values, values + 5, p->SegmentParams);
    }
    // The result can be ignored: without a minimum point count Build never frees the wall.
    Build(wall);
    // The new wall closes off an area, so the rooms of its layer are rebuilt, and the room roofs
    // of all floors after them. No other finisher here does this.
    RebuildRooms(wall->Layer);
    BuildRoomRoofsAllFloors();
    return wall;
}

// The tools whose outlines are dropped before finishing when they have fewer than 3 points.
// Property lines and ground fills are also entered closed but are absent here, because their own
// finishers make that check through Build.
bool IsClosedOutlineTool(int16_t toolId) {
    return toolId == kFloorTool || toolId == kFloorCutoutTool || toolId == kPatioTool ||
           toolId == kFreehandRoofTool || toolId == kFoundationPerimeterTool;
}

// Runs the point entry for the current tool and finishes what it hands back at the release.
void RunEntry(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase, uint8_t curved,
              uint8_t closed, int16_t kind) {
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    // Read before the entry runs, so the finisher chosen at the release belongs to the tool that
    // this call began with.
    const int16_t toolId = g_App.currentToolId;
    PlanObject* outline = RunPointEntryTool(windowX, windowY, x, height, y, phase, curved, closed, kind);
    // The entry has to see every phase to collect its points, but its result is used at the
    // release only.
    if (phase != kToolRelease) {
        return;
    }
    if (!outline || !FinishPointEntryObject(toolId, outline, doc->settings)) {
        g_ToolPress.nothingMade = 1;
    }
}

} // namespace

// Writes fields only and builds nothing. The caller sets whatever differs for its stair
// afterwards, then builds it, as FinishStraightStair does.
void ApplyNewStairFields(PlanObject* obj, bool deck, int32_t subkind, const DesignSettings* s) {
    if (!obj || !s) {
        return;
    }
    obj->Kind = ObjectKind::Stairway;
    obj->Subkind = subkind;
    obj->RowsClosed = s->StairSkirtWalls;
    obj->PlanBits = deck ? kDeckPlanBits : kFloorPlanBits;
    obj->LineColour = obj->FillColour = kUnset;
    obj->Material2 = kStairPartTexture;
    obj->Material3 = deck ? kDeckStairTreadTexture : kFloorTexture;
    obj->Material4 = obj->Material5 = kStairPartTexture;
    obj->Colour2 = obj->Colour3 = obj->Colour4 = obj->Colour5 = kUnset;
    FullScales(obj, 4);
    // The order fixes the meaning of Params 0 to 4: width, step height, step depth, handrail
    // height and total height.
    const float values[5] = {s->StairWidth, s->StairStepHeight, s->StairStepDepth, s->StairHandrailHeight,
                             s->StairHeight};
    for (int i = 0; i < 5; i++) {
        obj->Params[i] = values[i];
    }
    obj->LineStyle = s->StairStringers ? 1 : 0;
    obj->Option = 0;
    obj->IntParams[0] = s->StairLeftHandrail ? 1 : 0;
    obj->IntParams[1] = s->StairRightHandrail ? 1 : 0;
    // For a stair the Age field is a flag: 1 for closed steps, 0 for open ones.
    obj->Age = s->StairOpenSteps ? 0.0f : 1.0f;
    SetOutlinePointTextures(obj, deck ? kStairPartTexture : 0);
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        p->SegmentFlags = deck ? kDeckStairSegmentFlags : 0;
    }
}

PlanObject* FinishPointEntryObject(int16_t toolId, PlanObject* outline, const DesignSettings* settings) {
    if (!outline || !settings) {
        return nullptr;
    }
    // Checked before the dispatch because the floor, roof and foundation finishers do not count
    // points themselves. Exactly 3 points pass.
    if (IsClosedOutlineTool(toolId) && outline->PointCount < 3) {
        FreePlanObject(outline);
        // Only the foundation tool explains itself; the other closed tools drop a short outline
        // silently.
        if (toolId == kFoundationPerimeterTool) {
            ShowMessageBox(nullptr, kFoundationPerimeterHelp, g_App.messageCaption,
                           MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
        }
        return nullptr;
    }
    switch (toolId) {
    case kPropertyLineTool: return FinishPropertyLine(outline);
    case kGroundFillTool: return FinishGroundFill(outline, settings);
    case kFloorTool: case kFloorCutoutTool: case kPatioTool: return FinishFloor(toolId, outline, settings);
    case kPathwayTool: return FinishPathway(outline, settings);
    case kEdgingTool: return FinishEdging(outline, settings);
    case kFenceTool: return FinishFence(outline, settings);
    case kFreehandRoofTool: return FinishFreehandRoof(outline, settings);
    case kFoundationPerimeterTool: return FinishFoundationPerimeter(outline, settings);
    case kStraightStairwayTool: case kStraightDeckStairTool: return FinishStraightStair(toolId, outline, settings);
    case kStraightRailingTool: case kDeckStraightRailingTool: case kCurvedRailingTool: case kDeckCurvedRailingTool:
        return FinishRailing(toolId, outline, settings);
    default: return nullptr;
    }
}

void PropertyLineTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    RunEntry(windowX, windowY, x, height, y, phase, 0, 1, ObjectKind::PropertyLine);
}

// Serves floors, cut-outs and patios alike. The kind passed is for the entry only; FinishFloor
// sets the final kind from the current tool id.
void FloorTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    RunEntry(windowX, windowY, x, height, y, phase, 0, 1, ObjectKind::Floor);
}

void GroundFillTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    RunEntry(windowX, windowY, x, height, y, phase, 0, 1, ObjectKind::GroundFill);
}

void PathwayTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    const DesignSettings* s = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    // Shape 0 is the curved pathway. With no settings this yields 0, which has no effect since
    // RunEntry then returns at once.
    const uint8_t curved = s && s->PathwayShape == 0 ? 1 : 0;
    RunEntry(windowX, windowY, x, height, y, phase, curved, 0, ObjectKind::Pathway);
}

void EdgingTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    RunEntry(windowX, windowY, x, height, y, phase, 0, 0, ObjectKind::Polyline);
}

void FenceTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    RunEntry(windowX, windowY, x, height, y, phase, 0, 0, ObjectKind::Polyline);
}

// The points are entered as a plain polyline, and the object becomes a stairway only when
// ApplyNewStairFields sets its kind at the release.
void StraightStairTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    RunEntry(windowX, windowY, x, height, y, phase, 0, 0, ObjectKind::Polyline);
}

void StraightRailingTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    RunEntry(windowX, windowY, x, height, y, phase, 0, 0, ObjectKind::Railing);
}

// The curved flag here affects the entry only. FinishRailing decides the subkind from the tool id,
// so this handler and the curved railing ids must stay paired.
void CurvedRailingTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    RunEntry(windowX, windowY, x, height, y, phase, 1, 0, ObjectKind::Railing);
}

void FreehandRoofTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    RunEntry(windowX, windowY, x, height, y, phase, 0, 1, ObjectKind::FreehandRoof);
}

void FoundationPerimeterTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    // The entry draws the rubber band of this kind two pixels wide.
    RunEntry(windowX, windowY, x, height, y, phase, 0, 1, kSubkindExteriorWall);
}

void FinishFillRegion(PlanObject* obj, const DesignSettings* s) {
    if (!obj || !s) {
        return;
    }
    obj->Kind = ObjectKind::FillRegion;
    obj->PlanBits = kLandscapePlanBits;
    obj->FloatAboveTerrain = 1;
    obj->Material = s->FillStyle;
    obj->LineColour = obj->FillColour = FillColourOf(s->FillStyle);
    obj->Option = 0;
    SetOutlinePointTextures(obj, kGroundTexture);
    // The fill region does not go through Build, so there is no point count check and no
    // RegenerateObject call, only the lift and the 3D form.
    RaisePoints(obj, kFillRegionLift);
    RebuildObject3D(obj);
}
