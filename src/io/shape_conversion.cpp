// The Convert menu of the shape panel: a drawn shape keeps its record, its serial, its floor and
// its points, and is rewritten as the chosen object from the design's defaults before that
// object's generator runs. Also the opening of closed outlines and edging borders along objects.
#include "io/shape_conversion.h"

#include <cmath>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/edits/point_editing.h"
#include "core/edits/selection.h"
#include "core/geometry/curve_controls.h"
#include "core/geometry/curve_flattening.h"
#include "core/geometry/point_rows.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_site.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/object_duplication.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/plan_units.h"
#include "io/undo_ring.h"

namespace {

// 8-bit channels as the 16-bit ones colours keep (255 becomes 65535).
constexpr RGB16 Channels8(int r, int g, int b) {
    // Multiplying by 257 repeats the byte in both halves of the 16-bit channel: 0 stays 0, 96
    // becomes 24672 and 255 becomes exactly 65535, where a shift by 8 bits would stop at 65280.
    return RGB16{(uint16_t)(r * 257), (uint16_t)(g * 257), (uint16_t)(b * 257)};
}

} // namespace

// The fill materials' colours, in the order of their codes: the plan shows a fill or a pathway in
// the colour of the ground it stands for.
RGB16 FillColourTable[kFillColourCodes] = {
    Channels8(96, 160, 64),   // lawn
    Channels8(122, 84, 48),   // bark mulch
    Channels8(150, 146, 138), // gravel
    Channels8(196, 194, 186), // concrete
    Channels8(168, 72, 52),   // brick pavers
    Channels8(222, 200, 150), // sand
    Channels8(72, 60, 52),    // soil
    Channels8(88, 88, 92),    // asphalt
    Channels8(176, 160, 132), // flagstone
    Channels8(72, 128, 176),  // water
    Channels8(60, 110, 50),   // ground cover
    Channels8(200, 120, 90),  // terracotta pavers
    Channels8(140, 120, 96),  // crushed stone
    Channels8(110, 100, 70),  // pine straw
    Channels8(180, 176, 168), // cobblestone
    Channels8(230, 226, 214), // white rock
};

namespace {

// These are the same values as Channels8(255, 255, 255), so a field holding pure white cannot be
// told from an unset one.
constexpr RGB16 kUnset = {0xFFFF, 0xFFFF, 0xFFFF};

// Library textures given to converted objects.
constexpr int32_t kWallTexture = 1700;
constexpr int32_t kFoundationWallTexture = 2213;
constexpr int32_t kStairPartTexture = 2206;
constexpr int32_t kStaircaseTreadTexture = 1700;
constexpr int32_t kDeckStairTreadTexture = 2207;
constexpr int32_t kFloorTexture = 1700;
constexpr int32_t kDeckCutoutTexture = 1301;
constexpr int32_t kPatioTexture = 1213;
// Equal in number to kDeckCutoutTexture but used differently: this one goes into a deck's
// Material, the other into a cutout's Material2 and its points.
constexpr int32_t kDeckStyle = 1301;
constexpr int32_t kDeckBoardTexture = 2300;
constexpr int32_t kDeckFrameTexture = 2210;
constexpr int32_t kRoofTexture = 1286;
constexpr int32_t kPropertyLineStyle = 1151;
constexpr int32_t kPropertyLineTexture = 1150;
constexpr int32_t kGroundTexture = 1115;
constexpr int32_t kEdgingTexture = 2202;
constexpr int32_t kPathwayTexture = 1103;
constexpr int32_t kFenceSlotTexture = 850;
constexpr int32_t kFencePostTexture = 2200;
constexpr int32_t kFenceTexture = 2212;
constexpr int16_t kIronOrnamentalFence = 704;
constexpr char kIronOrnamentalTexture[] = "Custom Fences\\Iron Ornamental\\orna3.QTX";

constexpr int32_t kLandscapePlanBits = 128;
constexpr float kRetainingWallHeight = 36.0f;
constexpr float kWallSideDepth = 12.0f;
constexpr float kFreehandRoofPitch = 270.0f;
constexpr int32_t kRailingPointFlags = 0x20;
constexpr int32_t kDeckRailingFlags = 0x21;
constexpr int32_t kDeckSkirtingFlag = 4;
constexpr float kPropertyLineLift = 1.0f;
constexpr float kGroundFillLift = 3.0f;
constexpr int8_t kDeselect = 2;
constexpr int16_t kEdgingCopyCommand = IDM_DUPLICATE;

// What the shape was before the conversion touched it.
struct OldShape {
    bool closed;
    bool curved;
    // Kept together with intParam0 because the open and closed polygons remain drawn shapes and
    // get both values back after ConvertObjectKind has cleared them. The pier conversion also
    // needs it to recognise a circle.
    int32_t subkind;
    int32_t intParam0;
};

// One component of ControlA or ControlB that differs from zero makes the whole shape curved;
// ControlC is not looked at. The comparison is exact, so even a tiny offset bars the shape from
// the conversions that ask for straight spans.
bool HasCurves(const PlanObject* obj) {
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        for (int i = 0; i < 3; i++) {
            if (p->ControlA[i] != 0.0f || p->ControlB[i] != 0.0f) {
                return true;
            }
        }
    }
    return false;
}

void FullScale(int16_t* pair) {
    pair[0] = 100;
    pair[1] = 100;
}

// Both ends are included, so 0 to 4 sets five pairs; `last` must be a valid index of
// TextureScales.
void FullScales(PlanObject* obj, int first, int last) {
    for (int i = first; i <= last; i++) {
        FullScale(obj->TextureScales[i]);
    }
}


// Stairs and railings get their materials on the object itself, so whatever the drawn points
// carried is removed before the generator runs.
void ClearPointMaterials(PlanObject* obj) {
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        p->Material = 0;
        p->Material2 = 0;
        p->Colour = kUnset;
        p->Colour2 = kUnset;
    }
}

// The English caption is also the key under which its translation is found. Converters call this
// after the object's fields and generated parts are in place, so that the stored state is the
// finished object.
void StoreStep(const char* caption) {
    StoreUndoState(GetLocalizedString(caption));
}


int32_t RoundedCoordinate(float value) {
    // Adds a half and drops the fraction: 11.6 and 12.4 both give 12, so CloseShape takes two
    // points that near each other for the same place.
    return (int32_t)(value + 0.5f);
}

void SetPlanBits(PlanObject* obj, const DesignSettings* s) {
    obj->PlanBits = (int32_t)s->CurrentPlanBits;
}

// The edging values shared by the conversion and the edging border.
void MakeEdging(PlanObject* obj, const DesignSettings* s) {
    // Neither opens a closed outline nor runs the generator: the caller does the first before this
    // call and the second after it.
    ApplyEdgingDefaults(obj, s);
    SetPlanBits(obj, s);
}

// Interior (10050), exterior (10051) and retaining (10072) walls. Returns the wall the object
// became, which a join may have merged into another wall.
PlanObject* ConvertToWall(PlanObject* obj, int32_t command, const DesignSettings* s, const Layer* layer) {
    // With neither flag set the wall is an interior one. Interior and retaining walls keep the
    // Subkind of 0 that ConvertObjectKind wrote.
    const bool exterior = command == IDM_CONVERT_TO_EXTERIOR_WALL;
    const bool retaining = command == IDM_CONVERT_TO_RETAINING_WALL;
    // Flattening can change the points, so it must come before the loop that gives them their wall
    // values.
    FlattenObjectCurves(obj);
    obj->RowsClosed = 0;
    obj->LineWidth = s->WallThickness;
    obj->FillColour = s->WallColor;
    obj->LineColour = s->WallLineColor;
    obj->Params[1] = s->StudSpacing;
    obj->Kind = ObjectKind::Wall;
    SetPlanBits(obj, s);
    obj->Material = kWallTexture;
    obj->Material2 = kFoundationWallTexture;
    obj->Colour2 = kUnset;
    FullScales(obj, 0, 4);
    if (exterior) {
        obj->Subkind = kSubkindExteriorWall;
        obj->Params[2] = 0.5f;
        obj->Params[3] = s->FoundationValue;
        obj->AccentColour.Red = 0;
    } else {
        // For walls this channel is a mark and not a shade: 0 for an exterior wall, 1 for an
        // interior or retaining one.
        obj->AccentColour.Red = 1;
        obj->Params[2] = 0.0f;
    }
    // The framing defaults are applied in two halves, the object's here and the points' in the
    // loop below; a retaining wall gets neither.
    if (!retaining) {
        ApplyFramingDefaults(obj, nullptr);
    }
    // On a floor of height 96 the five segment values become 96, 12, 12, 96, 96. A retaining wall
    // ignores the floor's height and gets 36, 12, 12, 36, 36.
    const float h = retaining ? kRetainingWallHeight : layer->Height;
    int16_t side = 0;
    // `side` flips after each point, so SegmentOption2 runs 0, 1, 0, 1 along the wall.
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next, side ^= 1) {
        p->Material = 0;
        p->Material2 = 0;
        p->Colour = s->WallColor;
        p->Colour2 = s->WallColor;
        // The first link starts as the point's own serial, so it differs from point to point and
        // cannot be set once for the whole wall.
        p->Link1 = (int32_t)p->Serial;
        p->Link2 = 0;
        p->SegmentInt = 0;
        p->SegmentOption = 0;
        p->SegmentOption2 = side;
        p->Elevation = s->WorkingElevation;
        const float values[5] = {h, kWallSideDepth, kWallSideDepth, h, h};
        for (int i = 0; i < 5; i++) {
            p->SegmentParams[i] = values[i];
        }
        FullScale(p->TextureScales[0]);
        FullScale(p->TextureScales[1]);
        p->Selected = 1;
        if (!retaining) {
            ApplyFramingDefaults(nullptr, p);
        }
    }
    RegenerateObject(obj, RegenerateReason::Created);

    PlanObject* wall = obj;
    // Joining needs an open wall with two ends. The wall has been generated by now, and a
    // retaining wall stays out of this step.
    if (!retaining && !obj->Closed && obj->FirstPoint && obj->FirstPoint->Next) {
        // The join may merge the wall into another and free it, and with it its last point: the
        // point is found again by its serial in the wall the join returns.
        const uint32_t lastSerial = LastPathPoint(obj)->Serial;
        wall = JoinCurvedWallEnd(obj, obj->FirstPoint);
        // The first join may return no wall, a different wall or one that has become closed. With
        // no wall or a closed one, the second end is not joined.
        if (wall && !wall->Closed) {
            PathPoint* last = wall->FirstPoint;
            while (last && last->Serial != lastSerial) {
                last = last->Next;
            }
            // If the point with that serial is no longer in the wall, the second join is left out
            // and the wall from the first join is the result.
            if (last) {
                wall = JoinCurvedWallEnd(wall, last);
            }
        }
    }
    StoreStep(exterior ? "Convert to Exterior Wall"
                       : retaining ? "Convert to Retaining Wall" : "Convert to Interior Wall");
    return wall;
}

// Staircase (10052) and deck stairs (10065).
void ConvertToStairs(PlanObject* obj, int32_t command, const OldShape& old, const DesignSettings* s,
                     const Layer* layer) {
    const bool staircase = command == IDM_CONVERT_TO_STAIRCASE;
    // Opening repeats the first point at the end, so a closed triangle gives a run of three
    // segments and keeps its last side.
    if (old.closed) {
        OpenClosedObject(obj);
    }
    obj->Kind = ObjectKind::Stairway;
    // Unlike a wall, a stair keeps its curves. They choose the subkind, judged by the shape as it
    // was before it was opened.
    obj->Subkind = old.curved ? kSubkindCurvedStair : kSubkindStraightStair;
    obj->RowsClosed = 1;
    SetPlanBits(obj, s);
    obj->FillColour = kUnset;
    obj->LineColour = kUnset;
    obj->Material2 = kStairPartTexture;
    obj->Colour2 = kUnset;
    // Staircase and deck stairs differ here, in the segment flags cleared further down and in the
    // undo caption; everything else is shared.
    obj->Material3 = staircase ? kStaircaseTreadTexture : kDeckStairTreadTexture;
    obj->Colour3 = kUnset;
    obj->Material4 = kStairPartTexture;
    obj->Colour4 = kUnset;
    obj->Material5 = kStairPartTexture;
    obj->Colour5 = kUnset;
    FullScales(obj, 0, 3);
    obj->Params[0] = s->StairWidth;
    obj->Params[1] = s->StairStepHeight;
    obj->Params[2] = s->StairStepDepth;
    obj->Params[3] = s->StairHandrailHeight;
    // The stair takes the height of the active floor, so the same drawing converted on a higher
    // floor gets a larger value here.
    obj->Params[4] = layer->Height;
    obj->IntParams[0] = s->StairLeftHandrail ? 1 : 0;
    obj->IntParams[1] = s->StairRightHandrail ? 1 : 0;
    obj->Age = 1.0f;
    ClearPointMaterials(obj);
    if (staircase) {
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            p->SegmentFlags = 0;
        }
    }
    ApplyFramingDefaults(obj, nullptr);
    // The fields above must be complete by now, because the object is generated from them; the 3D
    // view is refreshed after that so that it shows the new parts.
    RegenerateObject(obj, RegenerateReason::Created);
    RefreshObject3D(obj);
    StoreStep(staircase ? "Convert to Staircase" : "Convert to Deck Stairs");
}

// Railing (10053) and deck railing (10066).
void ConvertToRailing(PlanObject* obj, int32_t command, const OldShape& old, const DesignSettings* s) {
    const bool railing = command == IDM_CONVERT_TO_RAILING;
    if (old.closed) {
        OpenClosedObject(obj);
    }
    obj->Kind = ObjectKind::Railing;
    obj->Subkind = old.curved ? kSubkindCurvedRailing : kSubkindStraightRailing;
    SetPlanBits(obj, s);
    obj->FillColour = kUnset;
    obj->LineColour = kUnset;
    obj->Material2 = obj->Material3 = obj->Material4 = kStairPartTexture;
    obj->Colour2 = obj->Colour3 = obj->Colour4 = kUnset;
    // A deck railing leaves Material5, Colour5 and the fourth scale pair as the shape had them.
    if (railing) {
        obj->Material5 = kStairPartTexture;
        obj->Colour5 = kUnset;
        FullScale(obj->TextureScales[3]);
    }
    FullScales(obj, 0, 2);
    obj->Params[0] = s->RailingHeight;
    obj->Params[1] = s->RailingBalusterSpacing;
    obj->IntParams[0] = s->RailingOptionA ? 1 : 0;
    obj->IntParams[1] = s->RailingOptionB ? 1 : 0;
    ClearPointMaterials(obj);
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        // Assigned and not added, so flags the drawn points carried before are dropped.
        p->SegmentFlags = kRailingPointFlags;
    }
    RegenerateObject(obj, RegenerateReason::Created);
    RefreshObject3D(obj);
    StoreStep(railing ? "Convert to Railing" : "Convert to Deck Railing");
}

// Floor (10054), floor cutout (10055), deck cutout (10079) and patio (10080).
void ConvertToFloor(PlanObject* obj, int32_t command, const DesignSettings* s) {
    // The starting values describe a plain floor, and each branch changes what differs. A floor
    // cutout changes the kind and the caption and keeps the floor's texture and thickness; a deck
    // cutout replaces those too. A patio keeps the kind Floor and is told apart by its subkind.
    int16_t kind = ObjectKind::Floor;
    int32_t subkind = 0;
    int32_t texture = kFloorTexture;
    float thickness = s->FloorThickness;
    const char* caption = "Convert to Floor";
    if (command == IDM_CONVERT_TO_FLOOR_CUTOUT) {
        kind = ObjectKind::Cutout;
        caption = "Convert to Floor Cutout";
    } else if (command == IDM_CONVERT_TO_DECK_CUTOUT) {
        kind = ObjectKind::Cutout;
        subkind = kSubkindDeckCutout;
        texture = kDeckCutoutTexture;
        thickness = s->DeckHeight;
        caption = "Convert to Deck Cutout";
    } else if (command == IDM_CONVERT_TO_PATIO) {
        subkind = kSubkindPatio;
        texture = kPatioTexture;
        thickness = s->FloorValue;
        caption = "Convert to Patio";
    }
    obj->Closed = 1;
    obj->Kind = kind;
    obj->Subkind = subkind;
    SetPlanBits(obj, s);
    obj->FillColour = kUnset;
    obj->LineColour = kUnset;
    obj->Material = 0;
    obj->Material2 = texture;
    obj->Colour2 = kUnset;
    obj->Material3 = 0;
    obj->Colour3 = kUnset;
    obj->Params[2] = thickness;
    FullScales(obj, 0, 1);
    // A deck cutout keeps the 0 that ConvertObjectKind wrote here.
    if (command != IDM_CONVERT_TO_DECK_CUTOUT) {
        obj->IntParams[0] = 1;
    }
    UpdateTextureProjection(obj);
    AssignRowLengths(obj);
    // The points repeat the texture set in Material2, so a change of one has to reach the other.
    SetOutlinePointTextures(obj, texture);
    ApplyFramingDefaults(obj, nullptr);
    RegenerateObject(obj, RegenerateReason::Created);
    RefreshObject3D(obj);
    StoreStep(caption);
}

// Decks with (10063) and without (10064) railing.
void ConvertToDeck(PlanObject* obj, int32_t command, const DesignSettings* s) {
    const bool withRailing = command == IDM_CONVERT_TO_DECK_WITH_RAILING;
    obj->Closed = 1;
    obj->Kind = ObjectKind::Deck;
    SetPlanBits(obj, s);
    obj->FillColour = kUnset;
    obj->LineColour = kUnset;
    obj->Material = kDeckStyle;
    obj->Material2 = kDeckBoardTexture;
    obj->Material3 = kDeckFrameTexture;
    obj->Material4 = kStairPartTexture;
    obj->Material5 = kStairPartTexture;
    obj->Colour2 = obj->Colour3 = obj->Colour4 = obj->Colour5 = kUnset;
    FullScales(obj, 0, 3);
    obj->Age = 1.0f;
    UpdateTextureProjection(obj);
    AssignRowLengths(obj);
    obj->Params[0] = s->DeckHeight;
    obj->Params[1] = s->DeckBalusterSpacing;
    // The height is held in two units: Params[0] keeps plan units, while the points take display
    // units. A deck whose height converts to 30 gives its points a Height of -30.
    const float h = PlanUnitsToDisplay(s->DeckHeight, s, false);
    // The two flag values share no bit, so adding them combines them: railing and skirting give 33
    // + 4 = 37, railing alone 33, skirting alone 4 and neither 0.
    const int32_t flags = (withRailing ? kDeckRailingFlags : 0) + (s->DeckSkirting ? kDeckSkirtingFlag : 0);
    SetOutlinePointTextures(obj, kDeckBoardTexture);
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        // The deck's surface is its outline; the points hang down to the ground.
        p->Height = -h;
        p->SegmentFlags = flags;
        p->SegmentParams[0] = s->DeckHandrailHeight;
    }
    ApplyFramingDefaults(obj, nullptr);
    RegenerateObject(obj, RegenerateReason::Created);
    RefreshObject3D(obj);
    StoreStep(withRailing ? "Convert to Deck with Railing" : "Convert to Deck without Railing");
}

void ConvertToFreehandRoof(PlanObject* obj, const DesignSettings* s, const Layer* layer) {
    obj->Closed = 1;
    // The curves must go before the texture projection and the row lengths are worked out, or
    // those would describe an outline the roof no longer has.
    FlattenObjectCurves(obj);
    obj->Kind = ObjectKind::FreehandRoof;
    SetPlanBits(obj, s);
    // On a roof this field carries the overhang and not the width of a drawn line.
    obj->LineWidth = s->RoofOverhang;
    // The roof sits on top of the floor it is drawn on.
    obj->Elevation = GetLayerBaseElevation(layer) + layer->Height;
    obj->SubOption = 0;
    obj->FillColour = kUnset;
    obj->LineColour = kUnset;
    obj->Material = 0;
    obj->Material2 = kRoofTexture;
    obj->Material3 = 0;
    obj->Colour2 = {58000, 58000, 58000};
    obj->Colour3 = {33410, 33410, 33410};
    obj->Material4 = 0;
    obj->Colour4 = kUnset;
    FullScales(obj, 0, 2);
    UpdateTextureProjection(obj);
    AssignRowLengths(obj);
    obj->Params[0] = kFreehandRoofPitch;
    // Child objects the shape still holds are released before the generator runs, so that it
    // starts from the bare outline.
    FreePlanObjectList(&obj->FirstChild);
    ApplyFramingDefaults(obj, nullptr);
    RegenerateObject(obj, RegenerateReason::Created);
    RedrawDesignViews();
    RefreshObject3D(obj);
    StoreStep("Convert to Freehand Roof");
}

void ConvertToFence(PlanObject* obj, const OldShape& old, const DesignSettings* s) {
    // The repeated first point gives the fence its last side: a closed rectangle becomes five
    // points and still has four sides.
    if (old.closed) {
        OpenClosedObject(obj);
    }
    ApplyFenceDefaults(obj, s);
    SetPlanBits(obj, s);
    RegenerateObject(obj, RegenerateReason::Created);
    RefreshObject3D(obj);
    StoreStep("Convert to Fence");
}

void ConvertToExcavation(PlanObject* obj, const DesignSettings* s) {
    obj->Closed = 1;
    FlattenObjectCurves(obj);
    obj->Kind = ObjectKind::GeneratedMesh;
    obj->Subkind = ObjectKind::GeneratedMesh;
    SetPlanBits(obj, s);
    obj->FillColour = kUnset;
    obj->LineColour = kUnset;
    obj->Material = obj->Material2 = obj->Material3 = 0;
    obj->Colour2 = obj->Colour3 = kUnset;
    // The depth is stored as a positive amount and again as a negative elevation: a depth of 24
    // gives 24 here and -24 below. The two must change together.
    obj->Params[2] = s->ExcavationDepth;
    obj->Elevation = -s->ExcavationDepth;
    obj->FloatAboveTerrain = 0;
    UpdateTextureProjection(obj);
    AssignRowLengths(obj);
    SetOutlinePointTextures(obj, kGroundTexture);
    RegenerateObject(obj, RegenerateReason::Created);
    RefreshObject3D(obj);
    StoreStep("Convert to Topography Excavation");
}

// A closed polygon drops a last point that repeats the first one, as the plan shows them.
void CloseShape(PlanObject* obj, const OldShape& old) {
    obj->Closed = 1;
    PathPoint* first = obj->FirstPoint;
    PathPoint* last = LastPathPoint(obj);
    // This reverses what OpenClosedObject adds: a square opened into five points closes with four
    // again. X and Y are compared after rounding, heights are not compared, and a shape with a
    // single point keeps it because first and last are then the same.
    if (first && last && last != first && RoundedCoordinate(first->X) == RoundedCoordinate(last->X) &&
        RoundedCoordinate(first->Y) == RoundedCoordinate(last->Y)) {
        UnlinkPoint(obj, last);
    }
    obj->Option = 1;
    // The result is still a drawn shape, so the two values ConvertObjectKind cleared are put back.
    // Option is 1 here, while a polygon that was opened keeps 0.
    obj->Subkind = old.subkind;
    obj->IntParams[0] = old.intParam0;
    StoreStep("Convert to Closed Polygon");
}

// The conversions of the Convert menu apart from the walls. `old` is the shape as it was.
void ConvertShape(PlanObject* obj, int32_t command, const OldShape& old, const DesignSettings* s,
                  const Layer* layer) {
    // Counted before a converter opens the outline, which would add a point. A case whose
    // condition fails leaves the kind as it is and stores no undo step.
    const int32_t points = obj->PointCount;
    // Two points without curves are a single straight line, the form that beams, strands, ducts
    // and slopes are made from.
    const bool twoStraightPoints = points == 2 && !old.curved;
    switch (command) {
    case IDM_CONVERT_TO_STAIRCASE:
    case IDM_CONVERT_TO_DECK_STAIRS:
        ConvertToStairs(obj, command, old, s, layer);
        break;
    case IDM_CONVERT_TO_RAILING:
    case IDM_CONVERT_TO_DECK_RAILING:
        ConvertToRailing(obj, command, old, s);
        break;
    case IDM_CONVERT_TO_FLOOR:
    case IDM_CONVERT_TO_FLOOR_CUTOUT:
    case IDM_CONVERT_TO_DECK_CUTOUT:
    case IDM_CONVERT_TO_PATIO:
        // Three points are the fewest that enclose an area, so a plain line is turned away before
        // it reaches the converter.
        if (points >= 3) {
            ConvertToFloor(obj, command, s);
        }
        break;
    case IDM_CONVERT_TO_DECK_WITH_RAILING:
    case IDM_CONVERT_TO_DECK_WITHOUT_RAILING:
        if (points >= 3) {
            ConvertToDeck(obj, command, s);
        }
        break;
    case IDM_CONVERT_TO_STIFFENER_BEAM:
        if (twoStraightPoints) {
            obj->Closed = 0;
            obj->Kind = ObjectKind::StiffenerBeam;
            SetPlanBits(obj, s);
            obj->Params[2] = s->FoundationBeamDepth;
            obj->Params[3] = s->FoundationBeamWidth;
            StoreStep("Convert to Foundation Stiffener Beam");
        }
        break;
    case IDM_CONVERT_TO_POST_TENSION_STRAND:
    case IDM_CONVERT_TO_FOUNDATION_SLOPE:
        if (twoStraightPoints) {
            const bool strand = command == IDM_CONVERT_TO_POST_TENSION_STRAND;
            obj->Closed = 0;
            obj->Kind = strand ? ObjectKind::PostTensionStrand : ObjectKind::FoundationSlope;
            SetPlanBits(obj, s);
            StoreStep(strand ? "Convert to Foundation Post-Tension Strand" : "Convert to Foundation Slope");
        }
        break;
    case IDM_CONVERT_TO_FOUNDATION_PIER:
        // Only a circle makes a pier: its width along x is the pier's diameter.
        if (old.subkind == kSubkindDetailCircle && points == 4 && old.closed && old.curved) {
            // The extent is in display units and the pier's parameter in plan units, hence the
            // conversion below. Bounds of 100 and 118 give a diameter of 18 display units, in
            // whichever order they are held.
            const float diameter = std::fabs(obj->Extent3D[4] - obj->Extent3D[1]);
            obj->Kind = ObjectKind::FoundationPier;
            SetPlanBits(obj, s);
            obj->Params[0] = DisplayUnitsToPlan(diameter, s, false);
            ApplyFramingDefaults(obj, nullptr);
            StoreStep("Convert to Foundation Pier");
        }
        break;
    case IDM_CONVERT_TO_SWITCH_CONNECTOR:
        if (!old.closed) {
            // The kind stays that of a drawn shape; the subkind alone marks the connector, and its
            // points are then smoothed.
            obj->Subkind = kSubkindSwitchConnector;
            SetPlanBits(obj, s);
            SmoothObjectPoints(obj);
            StoreStep("Convert to Switch Connector");
        }
        break;
    case IDM_CONVERT_TO_FREEHAND_ROOF:
        if (points >= 3) {
            ConvertToFreehandRoof(obj, s, layer);
        }
        break;
    case IDM_CONVERT_TO_AIR_DUCT:
        if (twoStraightPoints) {
            obj->Closed = 0;
            obj->Kind = ObjectKind::AirDuct;
            SetPlanBits(obj, s);
            obj->Params[2] = s->DuctWidth;
            obj->Params[3] = s->DuctDepth;
            StoreStep("Convert to HVAC Air Duct");
        }
        break;
    case IDM_CONVERT_TO_PROPERTY_LINE:
        if (points >= 3) {
            obj->Kind = ObjectKind::PropertyLine;
            SetPlanBits(obj, s);
            obj->FloatAboveTerrain = 1;
            obj->FillColour = kUnset;
            obj->LineColour = kUnset;
            obj->Material = kPropertyLineStyle;
            SetOutlinePointTextures(obj, kPropertyLineTexture);
            for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
                // Added to the height each point already has, so an uneven outline keeps its form:
                // heights of 0 and 5 become 1 and 6.
                p->Height += kPropertyLineLift;
            }
            StoreStep("Convert to Property Line");
        }
        break;
    case IDM_CONVERT_TO_GROUND_FILL:
        if (points >= 3) {
            obj->Closed = 1;
            obj->Kind = ObjectKind::FillRegion;
            SetPlanBits(obj, s);
            // The colour and the material below come from the same code, so the plan shows the
            // colour of the fill that is stored.
            obj->FillColour = obj->LineColour = FillColourOf(s->FillStyle);
            obj->Material = s->FillStyle;
            obj->FloatAboveTerrain = 1;
            SetOutlinePointTextures(obj, kGroundTexture);
            for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
                p->Height += kGroundFillLift;
            }
            UpdateTextureProjection(obj);
            AssignRowLengths(obj);
            RefreshObject3D(obj);
            StoreStep("Convert to Ground Fill Region");
        }
        break;
    case IDM_CONVERT_TO_EDGING:
        if (old.closed) {
            OpenClosedObject(obj);
        }
        MakeEdging(obj, s);
        // Set here and not in MakeEdging, because that function also serves
        // CreateEdgingFromObject, whose border must keep the value of its source.
        obj->FloatAboveTerrain = 1;
        RegenerateObject(obj, RegenerateReason::Created);
        RefreshObject3D(obj);
        // Without its own step the change would miss the recovery copy and the save prompt.
        StoreStep("Convert to Edging");
        break;
    case IDM_CONVERT_TO_PATHWAY:
        if (!old.closed) {
            obj->Closed = 0;
            obj->Kind = ObjectKind::Pathway;
            SetPlanBits(obj, s);
            obj->LineWidth = s->PathwayWidth;
            obj->FillColour = obj->LineColour = FillColourOf(s->PathwayStyle);
            obj->Material = s->PathwayStyle;
            obj->FloatAboveTerrain = 1;
            SetOutlinePointTextures(obj, kPathwayTexture);
            // The value is 0 for a curved shape of three or more points. A straight shape gets 1,
            // and so does a curve drawn with two points.
            obj->IntParams[1] = old.curved && points > 2 ? 0 : 1;
            RegenerateObject(obj, RegenerateReason::Created);
            RefreshObject3D(obj);
            StoreStep("Convert to Pathway/Driveway");
        }
        break;
    case IDM_CONVERT_TO_FENCE:
        if (!old.curved) {
            ConvertToFence(obj, old, s);
        }
        break;
    case IDM_CONVERT_TO_SLOPE_LOT:
    case IDM_CONVERT_TO_SLOPE_LOT_SECTION:
        if (twoStraightPoints) {
            const bool lot = command == IDM_CONVERT_TO_SLOPE_LOT;
            obj->Kind = lot ? ObjectKind::SlopeLot : ObjectKind::SlopeSection;
            SetPlanBits(obj, s);
            // Both points exist because twoStraightPoints required a count of two. They get the
            // same angle, so it makes no difference which end was drawn first.
            obj->FirstPoint->SegmentParams[0] = s->TopoSlopeAngle;
            obj->FirstPoint->Next->SegmentParams[0] = s->TopoSlopeAngle;
            Rebuild3DScene();
            StoreStep(lot ? "Convert to Slope Entire Lot" : "Convert to Slope Lot Section");
        }
        break;
    case IDM_CONVERT_TO_TOPOGRAPHY_LINE:
        obj->Kind = ObjectKind::Topography;
        obj->Elevation = s->TopoElevation;
        // Terrain lines belong to the landscape plan whichever plan is shown.
        obj->PlanBits = kLandscapePlanBits;
        SetObjectSelected(obj, kDeselect, 0);
        RegenerateTopography(0, 1);
        StoreStep("Convert to Topography");
        break;
    case IDM_CONVERT_TO_TOPOGRAPHY_EXCAVATION:
        ConvertToExcavation(obj, s);
        break;
    case IDM_CONVERT_TO_OPEN_POLYGON:
        if (old.closed) {
            OpenClosedObject(obj);
            // ConvertObjectKind cleared these two values on the way here, and an opened polygon is
            // still a drawn shape that needs them.
            obj->Subkind = old.subkind;
            obj->IntParams[0] = old.intParam0;
            StoreStep("Convert to Open Polygon");
        }
        break;
    case IDM_CONVERT_TO_CLOSED_POLYGON:
        CloseShape(obj, old);
        break;
    default:
        break;
    }
}

// The first selected shape from `obj` on along its list; null when none.
PlanObject* NextSelectedShape(PlanObject* obj) {
    // Selected objects of other kinds are passed over, so a mixed selection is converted just
    // where it holds drawn shapes. An object that has taken on a new kind is no longer found
    // either.
    while (obj && (obj->Kind != ObjectKind::DetailObject || !IsObjectSelected(obj))) {
        obj = obj->Next;
    }
    return obj;
}

} // namespace

bool HasCurvedSpans(const PlanObject* obj) {
    return obj && HasCurves(obj);
}

void SetOutlinePointTextures(PlanObject* obj, int32_t texture) {
    // Both materials of a point get the same texture, without a colour and at full scale. A null
    // object or an empty outline leaves nothing to do.
    for (PathPoint* p = obj ? obj->FirstPoint : nullptr; p; p = p->Next) {
        p->Material = texture;
        p->Material2 = texture;
        p->Colour = kUnset;
        p->Colour2 = kUnset;
        FullScale(p->TextureScales[0]);
        FullScale(p->TextureScales[1]);
    }
}

RGB16 FillColourOf(int16_t code) {
    // Both ends of the range are tested, so an unknown code gives black instead of reading outside
    // the table. Code 0 gives the first entry, 24672, 41120, 16448.
    return code >= 0 && code < kFillColourCodes ? FillColourTable[code] : RGB16{0, 0, 0};
}

void ApplyFenceDefaults(PlanObject* obj, const DesignSettings* s) {
    // With either argument missing the object stays untouched. Otherwise this sets values alone:
    // opening the outline, choosing the plan and running the generator are left to the caller, as
    // ConvertToFence does.
    if (!obj || !s) {
        return;
    }
    obj->Kind = ObjectKind::Fence;
    obj->FillColour = s->FenceColor;
    obj->LineColour = s->FenceColor;
    obj->Material = s->FenceStyle;
    obj->FloatAboveTerrain = 1;
    obj->Params[0] = s->FenceSpanLength;
    obj->Params[1] = s->FenceSpanHeight;
    obj->Params[2] = s->FencePostHeight;
    obj->Params[3] = s->FencePostWidth;
    obj->Params[4] = s->FenceGateHeight;
    obj->Material2 = kFenceSlotTexture;
    obj->Material3 = kFenceSlotTexture;
    obj->Material4 = kFencePostTexture;
    obj->Colour2 = obj->Colour3 = obj->Colour4 = kUnset;
    FullScales(obj, 0, 2);
    // The iron ornamental fence is drawn with a texture of its own that comes with the program.
    const int32_t texture =
        s->FenceStyle == kIronOrnamentalFence ? RegisterTextureName(kIronOrnamentalTexture) : kFenceTexture;
    // The fence's own texture goes on the points, since Material2 to Material4 already hold the
    // slot and post textures.
    SetOutlinePointTextures(obj, texture);
}

void ApplyEdgingDefaults(PlanObject* obj, const DesignSettings* s) {
    if (!obj || !s) {
        return;
    }
    obj->Kind = ObjectKind::Edging;
    obj->FillColour = s->EdgingColor;
    obj->LineColour = s->EdgingColor;
    obj->Params[0] = s->EdgingWidth;
    obj->Params[1] = s->EdgingDepth;
    obj->Params[2] = s->EdgingHeight;
    obj->Params[3] = (float)s->EdgingWidth2;
    // Two yes-or-no settings share one number: 1 for varied heights, 2 for a flipped face, 3 for
    // both and 0 for neither.
    obj->IntParams[0] = (s->VaryEdgingHeights ? 1 : 0) + (s->FlipEdgingFace ? 2 : 0);
    SetOutlinePointTextures(obj, kEdgingTexture);
}

void ConvertObjectKind(PlanObject* obj, int32_t command) {
    Document* doc = g_App.currentDocument;
    // The converters rely on these conditions and do not test them again: they read the settings
    // and the active floor directly and expect at least two points.
    if (!obj || !doc || !doc->settings || !doc->activeLayer || obj->PointCount < 2) {
        return;
    }
    const DesignSettings* s = doc->settings;
    const Layer* layer = doc->activeLayer;
    // Taken before the clearing below and before a converter opens or flattens the outline,
    // because the conversions are chosen by what was drawn.
    const OldShape old = {obj->Closed != 0, HasCurves(obj), obj->Subkind, obj->IntParams[0]};

    // What a shape may carry that none of the new objects understands.
    obj->Option = 0;
    obj->Subkind = 0;
    FreeRecord(obj->OwnedBuffer);
    obj->OwnedBuffer = nullptr;
    obj->OwnedRecord = nullptr;
    obj->IntParams[0] = 0;
    FreeRecord(obj->Text1);
    FreeRecord(obj->Text2);
    // The pointers are cleared once the texts are released, so that later code does not reach
    // freed memory through the record.
    obj->Text1 = nullptr;
    obj->Text2 = nullptr;
    if (command < IDM_CONVERT_TO_INTERIOR_WALL || command > IDM_CONVERT_TO_PATIO) {
        return;
    }

    if (command == IDM_CONVERT_TO_INTERIOR_WALL || command == IDM_CONVERT_TO_EXTERIOR_WALL ||
        command == IDM_CONVERT_TO_RETAINING_WALL) {
        // The new wall may have been merged into another and `obj` freed, so `obj` must not be
        // used after this call. The panel update below takes no object for that reason.
        ConvertToWall(obj, command, s, layer);
    } else {
        ConvertShape(obj, command, old, s, layer);
    }
    UpdatePropertyPanel(1);
}

void ConvertSelectedShapes(int32_t command) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->activeLayer) {
        return;
    }
    Layer* floor = doc->activeLayer;
    // Each shape is converted by itself and stores its own undo step, so three converted shapes
    // take three undos to reverse.
    for (PlanObject* obj = NextSelectedShape(floor->FirstObject); obj;) {
        // A wall conversion may join the new wall to another and free this record.
        PlanObject* next = NextSelectedShape(obj->Next);
        ConvertObjectKind(obj, command);
        obj = next;
    }
    if (command == IDM_CONVERT_TO_INTERIOR_WALL || command == IDM_CONVERT_TO_EXTERIOR_WALL ||
        command == IDM_CONVERT_TO_RETAINING_WALL) {
        // Rooms and their roofs depend on the walls as a whole, so they are rebuilt once after the
        // last shape. The rooms come first, because the roofs are built from them.
        RebuildRooms(floor);
        BuildRoomRoofsAllFloors();
    }
    RedrawDesignViews();
}

void OpenClosedObject(PlanObject* obj) {
    if (!obj || !obj->Closed || !obj->FirstPoint) {
        return;
    }
    // Clearing the flag alone would lose the side from the last point back to the first. Repeating
    // the first point keeps it: closed A, B, C becomes open A, B, C, A. An object that is already
    // open has returned above, so a second call adds no further point.
    obj->Closed = 0;
    const PathPoint* first = obj->FirstPoint;
    PathPoint* repeat = CreatePathPoint(first->SegmentKind, 0, first->Locked, first->ControlA, first->X,
                                        first->Height, first->Y, first->ControlB, first->ControlC, obj);
    if (!repeat) {
        return;
    }
    // The segment attributes are not among the values passed when the point is created, so they
    // are copied over before it joins the end of the outline.
    CopySegmentAttributes(repeat, first);
    AppendPathPoint(repeat, obj);
}

void CreateEdgingFromObject(PlanObject* obj) {
    const DesignSettings* s = CurrentDesignSettings();
    // An object with several rows of points does not offer one line for the border to follow and
    // is passed over.
    if (s && obj && obj->PointRows == 1) {
        // No offset, so the border lies exactly along its object. The work below is done on the
        // copy, and the object itself keeps its kind and its points.
        const float offset[2] = {0.0f, 0.0f};
        PlanObject* edging = DuplicatePlanObject(obj, nullptr, nullptr, offset, 1, kEdgingCopyCommand);
        if (edging) {
            if (obj->Closed) {
                OpenClosedObject(edging);
            }
            // Unlike the conversion the border keeps the terrain following of its object.
            MakeEdging(edging, s);
            RegenerateObject(edging, RegenerateReason::Created);
            RefreshObject3D(edging);
            StoreStep("Create Edging");
        }
    }
    RedrawDesignViews();
}
