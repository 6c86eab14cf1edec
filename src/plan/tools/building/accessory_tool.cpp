// The Accessory tool.
#include "plan/tools/building/accessory_tool.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "building/openings/accessory_settings.h"
#include "building/walls/wall_attachment_parts.h"
#include "building/walls/wall_spans.h"
#include "content/library_bar.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_phases.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/opening_record.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/message_box.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/selection/hit_testing.h"
#include "plan/tools/building/opening_drag.h"
#include "plan/tools/building/opening_tools.h"
#include "plan/tools/building/wall_symbol_tools.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_view_state.h"

// Turns a press on a wall section into an accessory object attached to that wall. The tool entry
// works out the size in display units and hands it, with a copy of the press's hit record, to the
// placing step, which checks the hit and runs the drag. The making step then turns the dragged
// ends into an object, selects it, gives it its record and regenerates it. A null result at any
// stage means nothing was placed, and the tool entry passes that on to the undo state.
const char kAccessoryTooWideText[] =
    "The wall section is not wide enough for this accessory.  Please click-and-drag on a longer wall section "
    "to place this accessory.";

namespace {

// An accessory never stands nearer its wall face than this, whatever its wall offset.
constexpr float kLeastStandOff = 6.0f;

float Converted(float value, const DesignSettings* s) {
    return PlanUnitsToDisplay(value, s, false);
}

} // namespace

// A stored dimension of exactly 0 means "derive it from the default window"; other values are kept
// as they are. Results are in plan units, so callers convert them. With an imperial window 36
// wide, 48 high, at elevation 36 with trim 3, the width is 36 + 6 + 4 = 46, the height 48 + 9 = 57
// and the elevation 36 + 48 + 3 + 1 = 88.
AccessorySize AccessoryDefaults(const DesignSettings* s) {
    const bool imperial = s->UnitSystem == kUnitSystemImperial;
    const float ww = s->WindowWidth, wh = s->WindowHeight, we = s->WindowElevation, wt = s->WindowTrimWidth;
    AccessorySize size = {g_AccessorySettings.width, g_AccessorySettings.height, g_AccessorySettings.elevation};
    if (size.width == 0.0f) {
        size.width = ww + 2 * wt + (imperial ? 4.0f : 3.937007874f);
    }
    if (size.height == 0.0f) {
        size.height = wh + 3 * wt;
    }
    if (size.elevation == 0.0f) {
        size.elevation = we + wh + wt + (imperial ? 1.0f : 1.1811023622f);
    }
    return size;
}

// Acts in the press phase only. The size array (width, height, elevation) must already be in
// display units, while wallOffset is still in plan units and is converted later.
PlanObject* PlaceAccessoryOnWall(float x, float height, float y, int16_t phase, const HitRecord* pick,
                                 uint16_t modifiers, const float* size, int16_t kind, float wallOffset) {
    (void)height;
    (void)modifiers;
    Document* doc = g_App.currentDocument;
    const DesignSettings* settings = CurrentDesignSettings();
    if (phase != kToolPress || !doc || !settings || !doc->activeLayer || !size) {
        return nullptr;
    }
    // Both ends of the section are needed because its direction is computed from them; a hit on a
    // bare wall point is refused with the alert.
    if (!pick || !pick->hit || !pick->object || !pick->onSegment || !pick->point || !pick->nextPoint ||
        pick->object->Kind != ObjectKind::Wall) {
        ShowPlacementAlert(kAccessoryPlacementAlert, "Please click-and-drag on a wall section to place this accessory.");
        return nullptr;
    }
    WallItemDrop drop;
    if (!DragNewWallItem(pick, x, y, size, kind, kAccessoryTooWideText, &drop)) {
        return nullptr;
    }
    return MakeAccessoryOnSection(pick, &drop, size, kind, wallOffset);
}

// Changes the drop in place, so one drop serves one call.
PlanObject* MakeAccessoryOnSection(const HitRecord* pick, WallItemDrop* drop, const float* size, int16_t kind,
                                   float wallOffset) {
    Document* doc = g_App.currentDocument;
    const DesignSettings* settings = CurrentDesignSettings();
    if (!doc || !settings || !pick || !pick->object || !pick->point || !pick->nextPoint || !drop || !size) {
        return nullptr;
    }
    PlanObject* wall = pick->object;
    float* firstEnd = drop->firstEnd;
    float* secondEnd = drop->secondEnd;
    float* third = drop->third;
    const uint8_t side = drop->side;
    // Copied before MoveEndsToFace gets the ends, so that the record below receives the position
    // the drag left.
    const float onSection[2] = {firstEnd[0], firstEnd[1]};

    // The third point: from the depth out, back to the face, then the stand-off beyond it.
    float length;
    const float angle = VectorAngleAndLength(pick->point->X, pick->point->Y, pick->nextPoint->X, pick->nextPoint->Y,
                                             &length);
    // The side picks which of the section's two perpendiculars points towards the accessory.
    const float d = side ? angle + kQuarterTurnF : angle - kQuarterTurnF;
    const float halfWall = Converted(wall->LineWidth, settings) / 2;
    float dx, dy;
    // A negative distance moves the third point back towards the wall. With a height of 40, a
    // converted wall width of 6 and an offset of 2, the move is 6 + 3 - 40 = -31, which leaves 9
    // of the original 40: half the wall plus the least stand-off.
    PolarOffset(d, std::max(kLeastStandOff, Converted(wallOffset, settings)) + halfWall - size[1], &dx, &dy);
    third[0] += dx;
    third[1] += dy;
    MoveEndsToFace(wall, angle, side, firstEnd, secondEnd);

    PlanObject* accessory = MakeWallItemObject(kind, kind, wall, firstEnd, secondEnd, third, 0);
    if (!accessory) {
        return nullptr;
    }
    // The picture and name of the accessories library's selected item dress the accessory.
    char itemName[251];
    accessory->Material2 = accessory->Material3 = TakeSelectedAccessoryItem(itemName, sizeof itemName);
    accessory->LineColour = settings->WallLineColor;
    accessory->PlanBits = (int32_t)settings->CurrentPlanBits;
    for (int i = 0; i < 5; ++i) {
        accessory->TextureScales[i][0] = accessory->TextureScales[i][1] = 100;
    }
    accessory->Colour2 = accessory->Colour3 = RGB16{65535, 65535, 65535};
    // Everything is deselected first so that the new accessory ends up as the selection.
    SetSelectionOnFloors(doc->firstLayer, kDeselectObjects, 0);
    SetObjectSelected(accessory, kSelectObjects, 0);
    RedrawDesignViews();
    OpeningRecord* record = MakeWallItemRecord(kind, pick, onSection, size[0], size[1], size[2], side);
    if (record) {
        // Stores the offset as given, unconverted and without the least stand-off applied.
        record->swingOrOffset = wallOffset;
    }
    accessory->KindData = record;
    accessory->Params[kAccessoryTranslucencyParam] = 0.0f;
    // Comes after the record and parameters are attached, so that regeneration can use them.
    RegenerateWallAttachment(accessory);
    RefreshObject3D(accessory);
    if (itemName[0] && strcmp(itemName, "Done") != 0) {
        // The old text is freed only once the copy exists, so a failed copy keeps it.
        if (char* text = CopyText(itemName, "ObjectText")) {
            FreeRecord(accessory->Text1);
            accessory->Text1 = text;
        }
    }
    return accessory;
}

void AccessoryTool(float x, float height, float y, int16_t phase) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (phase == kToolPress && settings) {
        const AccessorySize tool = AccessoryDefaults(settings);
        const float size[3] = {Converted(tool.width, settings), Converted(tool.height, settings),
                               Converted(tool.elevation, settings)};
        if (settings->CrossHairsVisible) {
            DrawWindowGuideLines(x, height, y);
        }
        // A local copy keeps the placement independent of later changes to the shared press
        // record.
        const HitRecord pick = g_PressHit;
        PlanObject* accessory = PlaceAccessoryOnWall(x, height, y, phase, &pick, g_ToolModifiers, size,
                                                     ObjectKind::Accessory, AccessoryDefaultSize);
        if (accessory) {
            accessory->PlanBits = (int32_t)settings->CurrentPlanBits;
        }
        // A press that placed nothing leaves no step to undo.
        g_ToolPress.nothingMade = accessory ? 0 : 1;
    }
    // Runs in every phase, even without settings or after a failed placement, so the mouse capture
    // is not left held.
    if (g_PlanView.mouseCaptured) {
        g_PlanView.mouseCaptured = 0;
        ReleaseCapture();
    }
}
