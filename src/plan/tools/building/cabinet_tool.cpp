// Cabinets placed from the plan: wall cabinets hung on a wall section's face, island and outdoor
// cabinets set down on the floor.
#include "plan/tools/building/cabinet_tool.h"

#include <windows.h>

#include <cmath>

#include "building/cabinets/cabinet_catalog.h"
#include "building/cabinets/cabinet_parts.h"
#include "building/walls/wall_attachment_parts.h"
#include "building/walls/wall_spans.h"
#include "building/panels/cabinet_window.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/geometry/angles.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/ids/tool_phases.h"
#include "core/needs/needs_cabinets.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/cabinet_record.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/message_box.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/selection/hit_testing.h"
#include "plan/tools/building/opening_drag.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_view_state.h"

const char kCabinetSectionTooShortText[] =
    "The wall section is not wide enough for this component.  Please click-and-drag on a longer wall section to "
    "place this component.";
const char kCabinetMissedWallText[] = "Please click-and-drag on a wall section to place this component.";

namespace {

constexpr int32_t kFloorPlanBits = 2;
constexpr int32_t kLandscapePlanBits = 128;
// The index of the component placement alert among the preferences' alert flags.
constexpr int kComponentPlacementAlert = 6;
// The footprint of a cabinet without a definition, inches.
constexpr float kDefaultCabinetWidth = 30.0f;
constexpr float kDefaultCabinetDepth = 24.0f;
// A free-standing cabinet's outline: half its width and half its depth, inches.
constexpr float kFreeHalfWidth = 24.0f;
constexpr float kFreeHalfDepth = 15.0f;
// The outline shown while the button is down, inches, drawn a little below the pointer.
constexpr float kPreviewHalfWidth = 29.0f;
constexpr float kPreviewHalfDepth = 17.0f;
constexpr float kOutdoorPreviewHalfWidth = 15.0f;
constexpr float kOutdoorPreviewHalfDepth = 13.0f;
constexpr float kPreviewDrop = 6.0f;
// A wall cabinet's casing values.
constexpr int32_t kWallCabinetTexture = 2207;
constexpr uint16_t kTextureSizePercent = 100;
constexpr float kWallCabinetTrimWidth = 2.0f;
constexpr RGB16 kNoColour = {65535, 65535, 65535};
// Styles: the base cabinet, the island cabinet, and the styles that stand for an island.
constexpr int32_t kBaseCabinetStyle = 4000;
constexpr int32_t kIslandCabinetStyle = 4004;
constexpr int16_t kIslandStyles[] = {4004, 4012, 4018};

// The definition each chosen style reads; any other style reads its own definition.
constexpr struct {
    int16_t chosen;
    int32_t baseStyle;
    bool variantIsChosen;
} kDefinitionRows[] = {
    {4004, 4002, false}, {4012, 4002, false}, {4018, 4002, false}, {4006, 4006, true}, {4007, 4007, true},
    {4008, 4000, true},  {4010, 4000, true},  {4011, 4000, true},  {4017, 4000, true}, {4031, 4000, true},
    {4032, 4000, true},  {4033, 4000, true},  {4034, 4000, true},  {4036, 4000, true}, {4038, 4000, true},
    {4039, 4000, true},  {4009, 4001, true},  {4015, 4005, true},  {4016, 4005, true},
};
constexpr int32_t kNoChoiceBaseStyle = 4002;

// Whether a wall cabinet was hung at this press, so its release makes no second cabinet.
bool g_hungOnWall = false;

bool IsChosen(int16_t style) {
    return style != 0 && style != -1;
}

bool IsIslandStyle(int16_t style) {
    for (int16_t island : kIslandStyles) {
        if (island == style) {
            return true;
        }
    }
    return false;
}

float Converted(float inches, const DesignSettings* settings) {
    return PlanUnitsToDisplay(inches, settings, false);
}

void EndCapture() {
    if (g_PlanView.mouseCaptured) {
        g_PlanView.mouseCaptured = 0;
        ReleaseCapture();
    }
}

void AppendPoint(PlanObject* obj, float x, float y) {
    AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, x, 0.0f, y, nullptr, nullptr, obj), obj);
}

PlanObject* NewCabinetObject(int16_t kind, const DesignSettings* settings, PlanObject* parent, Layer* layer) {
    PlanObject* obj = CreatePlanObject(kind, 1, 1, &kNoColour, &settings->RoofColor, 1.0f, kInsideFrameLineStyle, 0,
                                       nullptr, nullptr, nullptr, parent, layer, nullptr);
    if (obj) {
        obj->Subkind = kSubkindCabinetGroup;
        obj->Material = 0;
        obj->PointRows = 1;
    }
    return obj;
}

// The record that places a wall cabinet on the pick's section: centred `offset` along it.
OpeningRecord* WallCabinetRecord(const HitRecord* pick, float offset, float width, float depth, uint8_t side) {
    OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
    if (!record) {
        return nullptr;
    }
    const PathPoint* s = pick->point;
    const PathPoint* e = pick->nextPoint;
    record->ownerKind = (int16_t)kSubkindCabinetGroup;
    record->segmentStart = pick->point;
    record->segmentEnd = pick->nextPoint;
    record->offset = offset;
    record->offsetEnd = Distance2D(s->X, s->Y, e->X, e->Y) - offset;
    record->width = width;
    record->height = depth;
    record->flip = side;
    record->optionB = 1;
    record->trimWidth = kWallCabinetTrimWidth;
    record->sideATexture = record->sideBTexture = kWallCabinetTexture;
    record->sideATextureWidth = record->sideBTextureWidth = kTextureSizePercent;
    record->sideATextureHeight = record->sideBTextureHeight = kTextureSizePercent;
    record->sideAColour = record->sideBColour = kNoColour;
    return record;
}

// A Cabinet tool press on a wall section: the cabinet follows the drag along the section and is
// hung on the wall's face where the drag ends.
void HangWallCabinet(const HitRecord* pick, float x, float y, float width, float depth) {
    Document* doc = g_App.currentDocument;
    const DesignSettings* settings = doc->settings;
    PlanObject* wall = pick->object;
    if (wall->Kind != ObjectKind::Wall) {
        if (g_App.alertFlags[kComponentPlacementAlert]) {
            ShowAlertInform(g_App.messageCaption, GetLocalizedString(kCabinetMissedWallText),
                            &g_App.alertFlags[kComponentPlacementAlert]);
            WriteAlertMessageSettings();
        }
        return;
    }
    float rangeStart = 0.0f, rangeEnd = 0.0f;
    const float room = AttachmentClearance(x, y, pick->point, pick->nextPoint, &rangeStart, &rangeEnd);
    if (room < width) {
        ShowMessageBox(nullptr, GetLocalizedString(kCabinetSectionTooShortText), g_App.messageCaption,
                       MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
        return;
    }
    const PathPoint* s = pick->point;
    const PathPoint* e = pick->nextPoint;
    float size[2] = {width, depth};
    float firstEnd[2] = {}, secondEnd[2] = {}, third[2] = {};
    uint8_t side = 0;
    DragItemOnWall(wall, s, e, size, room, rangeStart, rangeEnd, x, y, firstEnd, secondEnd, 0, 0,
                   (int16_t)kSubkindCabinetGroup, pick, nullptr, nullptr, &side, third);
    PlanObject* cabinet = NewCabinetObject(ObjectKind::WallCabinet, settings, wall, doc->activeLayer);
    if (!cabinet) {
        return;
    }
    cabinet->PlanBits = kFloorPlanBits;
    AppendObjectToList(&wall->FirstChild, cabinet);
    cabinet->Parent = wall;
    // The span lies on the wall's centre line; the cabinet stands against the chosen face.
    const float angle = std::atan2(e->Y - s->Y, e->X - s->X) + (side ? kQuarterTurnF : -kQuarterTurnF);
    const float halfThickness = Converted(wall->LineWidth, settings) / 2.0f;
    const float dx = halfThickness * std::cos(angle), dy = halfThickness * std::sin(angle);
    AppendPoint(cabinet, firstEnd[0] + dx, firstEnd[1] + dy);
    AppendPoint(cabinet, secondEnd[0] + dx, secondEnd[1] + dy);
    UpdateObjectBoundsAll(cabinet);
    SetSelectionOnFloors(doc->firstLayer, kDeselectObjects, 0);
    SetObjectSelected(cabinet, kSelectObjects, 1);
    RedrawDesignViews();
    // The offset is measured along the section, as for every item on a wall, so that a later
    // fitting of the wall puts the cabinet back where it was hung.
    const float offset = Distance2D(s->X, s->Y, firstEnd[0], firstEnd[1]) + width / 2.0f;
    OpeningRecord* record = WallCabinetRecord(pick, offset, width, depth, side);
    if (!record) {
        return;
    }
    cabinet->KindData = record;
    g_hungOnWall = true;
    RegenerateWallAttachment(cabinet);
    RefreshObject3D(cabinet);
    SetObjectSelected(cabinet, kDeselectObjects, 1);
}

// A free-standing cabinet centred on (x, y): an island cabinet on the floor plan, or an outdoor
// cabinet on the landscape plan.
void PlaceFreeCabinet(int16_t toolId, float x, float y) {
    Document* doc = g_App.currentDocument;
    const DesignSettings* settings = doc->settings;
    const bool outdoor = toolId == kOutdoorCabinetTool;
    PlanObject* cabinet = NewCabinetObject(ObjectKind::IslandCabinet, settings, nullptr, doc->activeLayer);
    if (!cabinet) {
        g_ToolPress.nothingMade = 1;
        return;
    }
    cabinet->PlanBits = outdoor ? kLandscapePlanBits : kFloorPlanBits;
    if (outdoor) {
        cabinet->IntParams[0] = kOutdoorCabinetMark;
    }
    const float e = Converted(kFreeHalfWidth, settings), f = Converted(kFreeHalfDepth, settings);
    AppendPoint(cabinet, x - e, y + f);
    AppendPoint(cabinet, x + e, y + f);
    AppendPoint(cabinet, x + e, y - f);
    AppendPoint(cabinet, x - e, y - f);
    UpdateObjectBoundsAll(cabinet);
    SetSelectionOnFloors(doc->firstLayer, kDeselectObjects, 0);
    SetObjectSelected(cabinet, kSelectObjects, 1);
    RedrawDesignViews();
    CreateCabinet(cabinet, x, y, 0.0f, FreeCabinetStyle(toolId, CurrentCabinetStyle()), 0, 0);
    RegenerateCabinet(cabinet);
    AddObjectToLayer(cabinet, doc->activeLayer);
    SetObjectSelected(cabinet, kDeselectObjects, 0);
}

// The outline of the cabinet about to be placed, dotted, centred a little below the pointer.
void DrawCabinetPreview(int16_t toolId, float x, float y, const DesignSettings* settings) {
    HWND view = PlanViewWindow();
    HDC dc = GetPlanDC(view);
    if (!dc) {
        return;
    }
    const bool outdoor = toolId == kOutdoorCabinetTool;
    const float e = Converted(outdoor ? kOutdoorPreviewHalfWidth : kPreviewHalfWidth, settings);
    const float f = Converted(outdoor ? kOutdoorPreviewHalfDepth : kPreviewHalfDepth, settings);
    const float cy = y + kPreviewDrop;
    const float corners[4][3] = {{x - e, 0.0f, cy - f}, {x + e, 0.0f, cy - f}, {x + e, 0.0f, cy + f}, {x - e, 0.0f, cy + f}};
    HPEN pen = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    HGDIOBJ previous = SelectObject(dc, pen);
    for (int i = 0; i < 4; i++) {
        StrokePlanSegment(dc, corners[i], corners[(i + 1) % 4]);
    }
    SelectObject(dc, previous);
    DeleteObject(pen);
    ReleasePlanDC(view, dc);
}

} // namespace

CabinetDefinitionChoice CabinetDefinitionFor(int16_t chosenStyle) {
    if (!IsChosen(chosenStyle)) {
        return {kNoChoiceBaseStyle, 0};
    }
    for (const auto& row : kDefinitionRows) {
        if (row.chosen == chosenStyle) {
            return {row.baseStyle, row.variantIsChosen ? chosenStyle : (int16_t)0};
        }
    }
    return {chosenStyle, 0};
}

void CabinetFootprint(int16_t toolId, int16_t chosenStyle, const DesignSettings* settings, float* width,
                      float* depth) {
    const CabinetDefinitionChoice choice = CabinetDefinitionFor(chosenStyle);
    CabinetRecord* definition =
        ReadCabinetDefinition(choice.baseStyle, choice.variant, toolId == kOutdoorCabinetTool);
    if (definition) {
        *width = Converted(definition->cabLength, settings);
        *depth = Converted(std::fmax(definition->cabDepth, definition->topCabDepth), settings);
        FreeCabinetRecord(definition);
    } else {
        *width = Converted(kDefaultCabinetWidth, settings);
        *depth = Converted(kDefaultCabinetDepth, settings);
    }
}

int32_t FreeCabinetStyle(int16_t toolId, int16_t chosenStyle) {
    if (toolId != kOutdoorCabinetTool) {
        return kIslandCabinetStyle;
    }
    return IsChosen(chosenStyle) && !IsIslandStyle(chosenStyle) ? chosenStyle : kBaseCabinetStyle;
}

void CabinetTool(float x, float height, float y, int16_t phase) {
    (void)height;
    Document* doc = g_App.currentDocument;
    const int16_t toolId = g_App.currentToolId;
    if (!doc || !doc->settings || !doc->activeLayer) {
        if (phase == kToolRelease) {
            g_ToolPress.nothingMade = 1;
            EndCapture();
        }
        return;
    }
    if (phase == kToolPress) {
        g_hungOnWall = false;
    }
    const HitRecord* pick = &g_PressHit;
    const bool onSection = pick->hit && pick->object && pick->onSegment && pick->point && pick->nextPoint;
    if (onSection && phase == kToolPress && toolId == kCabinetTool) {
        float width = 0.0f, depth = 0.0f;
        CabinetFootprint(toolId, CurrentCabinetStyle(), doc->settings, &width, &depth);
        HangWallCabinet(pick, x, y, width, depth);
        return;
    }
    if (phase == kToolRelease) {
        EndCapture();
        if (g_hungOnWall) {
            g_hungOnWall = false;
        } else if (toolId == kCabinetTool && pick->hit) {
            // A cabinet is never set down onto an object.
            g_ToolPress.nothingMade = 1;
        } else {
            PlaceFreeCabinet(toolId, x, y);
        }
        return;
    }
    if (toolId == kCabinetTool && pick->hit) {
        return;
    }
    DrawCabinetPreview(toolId, x, y, doc->settings);
}
