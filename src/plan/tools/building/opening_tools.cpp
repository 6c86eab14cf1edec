// The Door, Cased Opening and Window tools.
#include "plan/tools/building/opening_tools.h"

#include <windows.h>

#include <algorithm>
#include <iterator>

#include "building/openings/custom_opening_files.h"
#include "building/panels/window_panel.h"
#include "building/walls/wall_attachment_parts.h"
#include "building/walls/wall_spans.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/geometry/extents.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/outline_offsets.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_phases.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_materials.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/view_projection.h"
#include "core/win32/message_box.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/selection/hit_testing.h"
#include "plan/tools/building/door_swing.h"
#include "plan/tools/building/opening_drag.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_view_state.h"

const char kDoorTooWideText[] =
    "The wall section is not wide enough for this door.  Please click-and-drag on a longer wall section to "
    "place this door.";
const char kWindowTooWideText[] =
    "The wall section is not wide enough for this window.  Please click-and-drag on a longer wall section to "
    "place this window.";

namespace {

// The horizontal plan plane of the design's working plane.
constexpr int16_t kPlanWorkingPlane = 2;
constexpr int kTopView = IDM_TOP_VIEW;
// The casing texture every new door and window starts with, and the style field it also fills.
constexpr int32_t kCasingTexture = 2206;
constexpr int16_t kOpeningLineStyle = 6;
constexpr int32_t kFloorPlanBits = 2;
constexpr int kRefreshMargin = 5;
// Door hardware: half the door's height up, 0.9 of its width across.
constexpr float kHardwareHeightShare = 0.5f;
constexpr float kHardwareWidthShare = 0.9f;
// Doors whose leaf swings, which take their swing before they are fitted.
constexpr int16_t kSwingingDoorStyles[] = {501, 506, 507, 508, 509, 512, 513};
// The door style whose leaf starts hinged on the other side inside a closed outline.
constexpr int16_t kFlippedInsideDoorStyle = 503;
constexpr RGB16 kWhite = {65535, 65535, 65535};
constexpr RGB16 kNoColour = {65535, 65535, 65535};
// The height a window of a style the table does not know is given (display units).
constexpr float kUnknownStyleWindowHeight = 72.0f;

const char kDoorMissTop[] = "Please click-and-drag on a wall section to place this door.";
const char kDoorOtherObjectSide[] = "Please click-and-drag on the bottom base of a wall section to place the door.";
const char kDoorMissSide[] = "Please click-and-drag on the bottom base of a wall section to place this door.";
const char kWindowMissTop[] = "Please click-and-drag on a wall section to place this window.";
const char kWindowMissSide[] = "Please click-and-drag on the bottom base of a wall section to place this window.";

float Converted(float value, const DesignSettings* settings) {
    return PlanUnitsToDisplay(value, settings, false);
}

bool IsSwingingDoor(int16_t style) {
    return std::find(std::begin(kSwingingDoorStyles), std::end(kSwingingDoorStyles), style) !=
           std::end(kSwingingDoorStyles);
}

bool IsTopView() {
    return GetViewDirectionCommand() == kTopView;
}

// A press usable for placing: on a segment of an object with both of its points named.
bool OnSection(const HitRecord* pick) {
    return pick && pick->hit && pick->object && pick->onSegment && pick->point && pick->nextPoint;
}

void EndCapture() {
    if (g_PlanView.mouseCaptured) {
        g_PlanView.mouseCaptured = 0;
        ReleaseCapture();
    }
}

void LinkPoint(PlanObject* obj, const float* at) {
    AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, at[0], 0.0f, at[1], nullptr, nullptr, obj), obj);
}



// The drag of the new opening along the pressed section; false, with the message, when the
// section has no room for it.
bool DragNewOpening(PlanObject* wall, const HitRecord* pick, float* size, int16_t ownerKind, const char* tooWide,
                    float x, float y, float* firstEnd, float* secondEnd) {
    float rangeStart = 0.0f, rangeEnd = 0.0f;
    const float room = AttachmentClearance(x, y, pick->point, pick->nextPoint, &rangeStart, &rangeEnd);
    if (size[0] > room) {
        ShowMessageBox(nullptr, tooWide, g_App.messageCaption, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
        return false;
    }
    DragOpeningOnWall(wall, pick->point, pick->nextPoint, size, room, rangeStart, rangeEnd, x, y, firstEnd,
                      secondEnd, 0, 0, ownerKind, nullptr, nullptr, nullptr);
    return true;
}

// The drag of a new opening on the pressed section and, unless the section had no room for it,
// the opening made on the wall at the span the drag ended with (firstEnd gets its first end).
PlanObject* DragAndHangOpening(int16_t kind, const RGB16& lineColour, PlanObject* wall, const HitRecord* pick,
                               float* span, const char* tooWide, float x, float y, float* firstEnd) {
    float secondEnd[2] = {};
    if (!DragNewOpening(wall, pick, span, kind, tooWide, x, y, firstEnd, secondEnd)) {
        return nullptr;
    }
    return MakeOpeningObject(kind, lineColour, wall, firstEnd, secondEnd);
}


// The design's settings for a press that can place an opening: null after any other phase,
// without a design, a current layer or a size, and (after the alert, in the top view's or the
// side views' words) for a press off the wall sections.
const DesignSettings* PlacingSettings(int16_t phase, const HitRecord* pick, const float* size, int alert,
                                      const char* missTop, const char* missSide) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (phase != kToolPress || !g_App.currentDocument || !settings || !g_App.currentDocument->activeLayer ||
        !size) {
        return nullptr;
    }
    if (!OnSection(pick)) {
        ShowPlacementAlert(alert, IsTopView() ? missTop : missSide);
        return nullptr;
    }
    return settings;
}

} // namespace

// The opening object on the wall with its span ends as its two outline points, bounds and extent
// computed, its screen area marked for the next paint.
PlanObject* MakeOpeningObject(int16_t kind, const RGB16& lineColour, PlanObject* wall, const float* firstEnd,
                              const float* secondEnd) {
    Document* doc = g_App.currentDocument;
    PlanObject* obj = CreatePlanObject(kind, 0, 1, &kWhite, &lineColour, 1.0f, kOpeningLineStyle, 0, nullptr,
                                       nullptr, nullptr, wall, doc->activeLayer, nullptr);
    if (!obj) {
        return nullptr;
    }
    obj->PlanBits = kFloorPlanBits;
    obj->Material = kCasingTexture;
    LinkPoint(obj, firstEnd);
    LinkPoint(obj, secondEnd);
    AppendObjectToList(&wall->FirstChild, obj);
    obj->Parent = wall;
    obj->Layer = wall->Layer;
    UpdateObjectBoundsAll(obj);
    if (HWND view = PlanViewWindow()) {
        float a[2], b[2];
        ProjectPlanPoint(obj->Bounds2D[1], 0.0f, obj->Bounds2D[0], false, a);
        ProjectPlanPoint(obj->Bounds2D[3], 0.0f, obj->Bounds2D[2], false, b);
        RECT area = {(LONG)std::min(a[0], b[0]) - kRefreshMargin, (LONG)std::min(a[1], b[1]) - kRefreshMargin,
                     (LONG)std::max(a[0], b[0]) + kRefreshMargin, (LONG)std::max(a[1], b[1]) + kRefreshMargin};
        HDC dc = GetDC(view);
        LPtoDP(dc, reinterpret_cast<POINT*>(&area), 2);
        ReleaseDC(view, dc);
        InvalidateRect(view, &area, FALSE);
    }
    return obj;
}

// The record of a new opening on the pick's section: the span's centre along the section, the
// defaults, the casing of both sides in the placing texture.
OpeningRecord* MakeOpeningRecord(int16_t ownerKind, const OpeningDefaults& d, const HitRecord* pick,
                                 const float* firstEnd, const float* size) {
    OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
    if (!record) {
        return nullptr;
    }
    const PathPoint* s = pick->point;
    const PathPoint* e = pick->nextPoint;
    const float sectionLength = Distance2D(s->X, s->Y, e->X, e->Y);
    record->ownerKind = ownerKind;
    record->style = d.style;
    record->segmentStart = pick->point;
    record->segmentEnd = pick->nextPoint;
    record->offset = Distance2D(s->X, s->Y, firstEnd[0], firstEnd[1]) + size[0] / 2;
    record->offsetEnd = sectionLength - record->offset;
    record->width = size[0];
    record->height = size[1];
    record->elevation = d.elevation;
    record->optionB = d.optionB;
    record->optionC = d.optionC;
    record->trimWidth = d.trimWidth;
    if (ownerKind == ObjectKind::Window) {
        // The flips chosen on the window tool's panel go to every window it makes.
        record->flip = g_WindowToolFlips[0] ? 1 : 0;
        record->optionA = g_WindowToolFlips[1] ? 1 : 0;
    }
    int32_t textureWidth = 0, textureHeight = 0;
    GetTextureSize(kCasingTexture, &textureWidth, &textureHeight);
    record->sideATexture = record->sideBTexture = kCasingTexture;
    record->sideATextureWidth = record->sideBTextureWidth = (uint16_t)textureWidth;
    record->sideATextureHeight = record->sideBTextureHeight = (uint16_t)textureHeight;
    record->sideAColour = record->sideBColour = kNoColour;
    return record;
}

// The 3D parts of a new opening: a custom one's from its file, laid out on its section; any other
// style's built from its record.
void BuildOpeningParts(PlanObject* opening, int16_t style, int16_t customStyle) {
    if (style == customStyle) {
        LoadCustomOpeningFile(opening);
        LayoutWallAttachments(opening);
    } else {
        RegenerateWallAttachment(opening);
    }
}

void ShowPlacementAlert(int flag, const char* text) {
    if (flag < 0 || flag >= kAlertFlagCount || !g_App.alertFlags[flag]) {
        return;
    }
    ShowAlertInform(g_App.messageCaption, GetLocalizedString(text), &g_App.alertFlags[flag]);
    WriteAlertMessageSettings();
}

OpeningDefaults DoorDefaults(const DesignSettings* s) {
    OpeningDefaults d = {};
    d.style = s->DoorStyle;
    d.width = Converted(s->DoorWidth, s);
    d.height = Converted(s->DoorHeight, s);
    d.elevation = std::max(0.0f, Converted(s->DoorElevation, s));
    d.trimWidth = s->DoorTrimWidth;
    d.optionB = 1;
    d.optionC = 0;
    return d;
}

OpeningDefaults WindowDefaults(const DesignSettings* s) {
    OpeningDefaults d = {};
    d.style = s->WindowStyle;
    d.width = Converted(s->WindowWidth, s);
    d.height = Converted(s->WindowHeight, s);
    d.elevation = std::max(0.0f, Converted(s->WindowElevation, s));
    d.trimWidth = s->WindowTrimWidth;
    d.optionB = s->WindowOptionA;
    d.optionC = s->WindowOptionB;
    return d;
}

float WindowHeightForStyle(int16_t style, float width, float defaultHeight) {
    switch (style) {
    case 600: case 603: case 604: case 605: case 606: case 607: case 608:
    case 611: case 612: case 613: case 614: case 615: case 619: return defaultHeight;
    case 601: case 618: case 624: case 625: return width / 2.0f;
    case 602: return width / 4.0f;
    case 609: case 610: case 616: case 617: case 620: case 621: case 622: case 623: return width;
    default: return kUnknownStyleWindowHeight;
    }
}

PlanObject* PlaceDoorOnWall(float x, float height, float y, int16_t phase, const HitRecord* pick,
                            uint16_t modifiers, const float* size) {
    (void)height;
    (void)modifiers;
    const DesignSettings* settings = PlacingSettings(phase, pick, size, kDoorPlacementAlert, kDoorMissTop, kDoorMissSide);
    if (!settings) {
        return nullptr;
    }
    PlanObject* wall = pick->object;
    if (wall->Kind != ObjectKind::Wall) {
        ShowPlacementAlert(kDoorPlacementAlert, IsTopView() ? kDoorMissTop : kDoorOtherObjectSide);
        return nullptr;
    }
    if (settings->ViewPlane != kPlanWorkingPlane) {
        return nullptr;
    }
    const OpeningDefaults d = DoorDefaults(settings);
    float span[2] = {size[0], size[1]};
    float firstEnd[2] = {};
    PlanObject* door = DragAndHangOpening(ObjectKind::Door, settings->WallLineColor, wall, pick, span, kDoorTooWideText,
                                          x, y, firstEnd);
    if (!door) {
        return nullptr;
    }
    door->Params[0] = Converted(settings->DoorHeight, settings) * kHardwareHeightShare;
    door->Params[1] = Converted(settings->DoorWidth, settings) * kHardwareWidthShare;
    SetSelectionOnFloors(g_App.currentDocument->firstLayer, kDeselectObjects, 0);
    OpeningRecord* record = MakeOpeningRecord(ObjectKind::Door, d, pick, firstEnd, span);
    if (!record) {
        // The door stays on the wall without its parts.
        return door;
    }
    door->KindData = record;
    if (d.style == kFlippedInsideDoorStyle && wall->PointCount > 2 && ObjectRegionContains(wall) > 0) {
        record->flip = 1;
    }
    BuildOpeningParts(door, d.style, kCustomDoorStyle);
    bool stays = true;
    if (IsSwingingDoor(d.style)) {
        ChooseDoorSwing(door);
        stays = FitWallAttachment(door, 1);
    } else {
        RefreshObject3D(door);
    }
    if (stays) {
        SetObjectSelected(door, kSelectObjects, 0);
    }
    RedrawDesignViews();
    return stays ? door : nullptr;
}

PlanObject* PlaceWindowOnWall(float x, float height, float y, int16_t phase, const HitRecord* pick,
                              uint16_t modifiers, const float* size) {
    (void)height;
    (void)modifiers;
    const DesignSettings* settings =
        PlacingSettings(phase, pick, size, kWindowPlacementAlert, kWindowMissTop, kWindowMissSide);
    if (!settings) {
        return nullptr;
    }
    PlanObject* wall = pick->object;
    if (wall->Kind != ObjectKind::Wall || settings->ViewPlane != kPlanWorkingPlane) {
        return nullptr;
    }
    OpeningDefaults d = WindowDefaults(settings);
    d.elevation = size[2];
    float span[2] = {size[0], size[1]};
    float firstEnd[2] = {};
    PlanObject* window = DragAndHangOpening(ObjectKind::Window, settings->WindowColor, wall, pick, span,
                                            kWindowTooWideText, x, y, firstEnd);
    if (!window) {
        return nullptr;
    }
    SetSelectionOnFloors(g_App.currentDocument->firstLayer, kDeselectObjects, 0);
    SetObjectSelected(window, kSelectObjects, 0);
    RedrawDesignViews();
    OpeningRecord* record = MakeOpeningRecord(ObjectKind::Window, d, pick, firstEnd, span);
    if (!record) {
        // The window stays on the wall without its parts.
        return window;
    }
    window->KindData = record;
    BuildOpeningParts(window, d.style, kCustomWindowStyle);
    RefreshObject3D(window);
    RedrawDesignViews();
    return window;
}

void DoorTool(float x, float height, float y, int16_t phase) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (phase == kToolPress) {
        PlanObject* door = nullptr;
        if (settings) {
            const OpeningDefaults d = DoorDefaults(settings);
            if (settings->CrossHairsVisible) {
                DrawWindowGuideLines(x, height, y);
            }
            const float size[2] = {d.width, d.height};
            door = PlaceDoorOnWall(x, height, y, phase, &g_PressHit, g_ToolModifiers, size);
        }
        // A press that placed nothing leaves no step to undo.
        g_ToolPress.nothingMade = door ? 0 : 1;
    }
    EndCapture();
}

void WindowTool(float x, float height, float y, int16_t phase) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (phase == kToolPress) {
        PlanObject* window = nullptr;
        if (settings) {
            const OpeningDefaults d = WindowDefaults(settings);
            if (settings->CrossHairsVisible) {
                DrawWindowGuideLines(x, height, y);
            }
            const float size[3] = {d.width, d.height, d.elevation};
            window = PlaceWindowOnWall(x, height, y, phase, &g_PressHit, g_ToolModifiers, size);
        }
        g_ToolPress.nothingMade = window ? 0 : 1;
    }
    EndCapture();
}
