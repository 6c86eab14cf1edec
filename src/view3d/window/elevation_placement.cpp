// Placing doors, windows, accessories and wall symbols on wall sections in the elevation view.
#include "view3d/window/elevation_placement.h"

#include <windows.h>

#include <cmath>

#include "building/openings/accessory_settings.h"
#include "building/openings/opening_parts.h"
#include "building/walls/wall_spans.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/selection.h"
#include "core/geometry/angles.h"
#include "core/geometry/outline_offsets.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/ids/selection_modes.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_plan_view.h"
#include "core/records/document.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/message_box.h"
#include "plan/selection/hit_testing.h"
#include "plan/tools/building/accessory_tool.h"
#include "plan/tools/building/opening_tools.h"
#include "plan/tools/building/wall_symbol_tools.h"
#include "view3d/window/elevation_drag.h"
#include "view3d/window/elevation_rects.h"

// Refuse sets it to 1 along with its message. The other failures return null without touching it,
// so a null result by itself does not mean that a section was too narrow.
uint8_t g_ElevationPlacementRefused = 0;

const char kElevationDoorTooWideText[] =
    "The wall section is not wide enough for this door.  Please click-and-drag on a wider wall section to place "
    "this door.";
const char kElevationWindowTooWideText[] =
    "The wall section is not wide enough for this window.  Please click-and-drag on a wider wall section to place "
    "this window.";
const char kElevationAccessoryTooWideText[] =
    "The wall section is not wide enough for this accessory.  Please click-and-drag on a longer wall section to "
    "place this accessory.";
const char kElevationSymbolTooWideText[] =
    "The wall section is not wide enough to place here.  Please click-and-drag on a wider wall section.";

namespace {

// The room a section leaves beyond its length for an item to overhang its far end.
constexpr float kOverhang = 5.0f;
// The door style whose leaf starts hinged on the other side inside a closed outline.
constexpr int16_t kRegionDoorStyle = 503;
// The drop below the rectangle's lower edge a door, window and symbol starts at, and an
// accessory's above its upper edge (pixels), and the share of a window's trim its sill takes.
constexpr float kDoorDrop = 3.0f;
constexpr float kWindowDrop = 2.0f;
constexpr float kAccessoryDrop = 2.0f;
constexpr float kSillTrimShare = 0.75f;
// A new accessory's elevation before its rectangle sets it.
constexpr float kAccessoryStartElevation = 48.0f;
// How far from the press the facing test looks.
constexpr float kFacingReach = 100.0f;
constexpr float kDegreesToRadians = 0.017453292519943295f;

DesignSettings* CurrentSettings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

float Converted(float value, const DesignSettings* s) {
    return PlanUnitsToDisplay(value, s, false);
}

void Refuse(const char* text) {
    ShowMessageBox(nullptr, GetLocalizedString(text), g_App.messageCaption, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
    g_ElevationPlacementRefused = 1;
}

// Where the press falls on the section: the distance along it and the scene point.
struct SectionPress {
    SeenWallSection section;
    ElevationMatrices m;
    float along;
    ElevationScenePoint at;
    float pressX;
    HitRecord pick;
};

// Turns a press into what the placing functions need. `pick` is filled as a hit on the wall's
// segment from `start` to the section's end, so the makers of openings, accessories and symbols
// can take it like a hit in the plan. On false `press` may be half filled and must not be used.
bool FindPress(PlanObject* wall, PathPoint* start, int32_t x, int32_t y, SectionPress* press) {
    if (!wall || !start || wall->Kind != ObjectKind::Wall || !CurrentSettings() ||
        !FindWallSection(wall, start, &press->section) || !SetupElevationProjection(&press->m)) {
        return false;
    }
    float px = 0.0f, py = 0.0f;
    GetElevationPressPoint(x, y, &px, &py);
    press->pressX = px;
    press->at = PointOnWallSection(press->section, press->m, px, py, &press->along);
    press->pick = {};
    press->pick.hit = 1;
    press->pick.onSegment = 1;
    press->pick.object = wall;
    press->pick.point = start;
    press->pick.nextPoint = const_cast<PathPoint*>(press->section.end);
    return true;
}

bool SectionRoom(const SectionPress& press, float width, float overhang) {
    float rangeStart = 0.0f, rangeEnd = 0.0f;
    const float room = AttachmentClearance(0.0f, 0.0f, press.section.start, press.section.end, &rangeStart, &rangeEnd);
    return SectionTakesWidth(room, width, overhang);
}

// The item's centre along the section: under the press, its whole width kept on the section.
float CentreAlong(const SectionPress& press, float width) {
    const float half = width / 2.0f, length = press.section.length;
    if (length <= width) {
        return length / 2.0f;
    }
    return press.along < half ? half : (press.along > length - half ? length - half : press.along);
}

// The plan point `distance` along the section, then `side` out from it at right angles (positive
// toward the section's angle + 90 degrees).
void SectionPoint(const SeenWallSection& section, float distance, float side, float* out) {
    float ax = 0.0f, az = 0.0f, sx = 0.0f, sz = 0.0f;
    PolarOffset(section.angle, distance, &ax, &az);
    PolarOffset(section.angle + kQuarterTurnF, side, &sx, &sz);
    out[0] = section.start->X + ax + sx;
    out[1] = section.start->Y + az + sz;
}

// The rectangle of an item `halfWidth` either side of `along` and `halfHeight` above and below the
// press's height, centred on the press.
ElevationRect ItemRect(const SectionPress& press, float along, float halfWidth, float halfHeight) {
    float a[2], b[2];
    SectionPoint(press.section, along - halfWidth, 0.0f, a);
    SectionPoint(press.section, along + halfWidth, 0.0f, b);
    const OverlayPoint pa = ProjectToOverlay(press.m, a[0], 0.0f, a[1]);
    const OverlayPoint pb = ProjectToOverlay(press.m, b[0], 0.0f, b[1]);
    const float half = std::fabs(pb.x - pa.x) / 2.0f;
    const float h = static_cast<float>(press.at.height);
    const OverlayPoint low = ProjectToOverlay(press.m, a[0], h - halfHeight, a[1]);
    const OverlayPoint high = ProjectToOverlay(press.m, a[0], h + halfHeight, a[1]);
    ElevationRect rect;
    rect.left = press.pressX - half;
    rect.right = press.pressX + half;
    rect.top = low.y < high.y ? low.y : high.y;
    rect.bottom = low.y < high.y ? high.y : low.y;
    return rect;
}

// 1 when the face at the section's angle + 90 degrees is the one the view looks at.
uint8_t FacingSide(const SectionPress& press) {
    const DesignSettings* s = CurrentSettings();
    const float wx = static_cast<float>(press.at.x), wz = static_cast<float>(press.at.z);
    float vx = 0.0f, vz = 0.0f, ax = 0.0f, az = 0.0f, bx = 0.0f, bz = 0.0f;
    PolarOffset((s->ElevationView[0] + 90.0f) * kDegreesToRadians, kFacingReach, &vx, &vz);
    PolarOffset(press.section.angle - kQuarterTurnF, kFacingReach, &ax, &az);
    PolarOffset(press.section.angle + kQuarterTurnF, kFacingReach, &bx, &bz);
    return Distance2D(wx + bx, wz + bz, wx + vx, wz + vz) >= Distance2D(wx + ax, wz + az, wx + vx, wz + vz) ? 1 : 0;
}

// The span a wall item takes on the section, as the plan tools' drag leaves it.
WallItemDrop DropAt(const SectionPress& press, float along, float width, float across, uint8_t side) {
    WallItemDrop drop = {};
    drop.span[0] = width;
    drop.span[1] = across;
    SectionPoint(press.section, along - width / 2.0f, 0.0f, drop.firstEnd);
    SectionPoint(press.section, along + width / 2.0f, 0.0f, drop.secondEnd);
    SectionPoint(press.section, along, 0.0f, drop.third);
    drop.side = side;
    return drop;
}

void SelectAlone(PlanObject* item) {
    SetSelectionOnFloors(g_App.currentDocument->firstLayer, kDeselectObjects, 0);
    SetObjectSelected(item, kSelectObjects, 0);
}

} // namespace

// The reserve of 5 units is given back to an item allowed to overhang. With a clearance of 40 and
// a width of 36, a door or window gets 35 and is refused, while an accessory gets 40 and fits.
bool SectionTakesWidth(float clearance, float width, float overhang) {
    return clearance - kOverhang + overhang >= width;
}

PlanObject* PlaceOpeningOnWallSection(PlanObject* wall, PathPoint* sectionStart, int32_t x, int32_t y,
                                      ElevationRect* rect) {
    const int16_t tool = g_App.currentToolId;
    SectionPress press;
    if (!rect || (tool != kDoorTool && tool != kWindowTool) || !FindPress(wall, sectionStart, x, y, &press)) {
        return nullptr;
    }
    DesignSettings* s = CurrentSettings();
    const bool door = tool == kDoorTool;
    OpeningDefaults d = door ? DoorDefaults(s) : WindowDefaults(s);
    if (!door) {
        d.height = WindowHeightForStyle(d.style, d.width, d.height);
    }
    const float trim = Converted(d.trimWidth, s);
    if (!SectionRoom(press, d.width, 0.0f)) {
        Refuse(door ? kElevationDoorTooWideText : kElevationWindowTooWideText);
        return nullptr;
    }
    const float along = CentreAlong(press, d.width);
    // A door adds one trim width to its height, a window a full one and three quarters of another
    // for the sill. With a trim of 4, a door 80 high gives 40 + 2 = 42 and a window 40 high gives
    // 20 + 3.5 = 23.5.
    const float halfHeight = door ? d.height / 2.0f + trim / 2.0f : d.height / 2.0f + (trim + kSillTrimShare * trim) / 2.0f;
    *rect = ItemRect(press, along, d.width / 2.0f + trim, halfHeight);
    // The ends leave the trim out, unlike the rectangle: the opening itself is as wide as
    // `d.width`.
    float firstEnd[2], secondEnd[2];
    SectionPoint(press.section, along - d.width / 2.0f, 0.0f, firstEnd);
    SectionPoint(press.section, along + d.width / 2.0f, 0.0f, secondEnd);
    const int16_t kind = door ? ObjectKind::Door : ObjectKind::Window;
    PlanObject* opening = MakeOpeningObject(kind, door ? s->WallLineColor : s->WindowColor, wall, firstEnd, secondEnd);
    if (!opening) {
        return nullptr;
    }
    const float size[2] = {d.width, d.height};
    // Starts at 0 whatever the defaults say; SetPlacedItemElevation works out the value from the
    // rectangles once the item exists.
    d.elevation = 0.0f;
    OpeningRecord* record = MakeOpeningRecord(kind, d, &press.pick, firstEnd, size);
    if (!record) {
        // An opening is never built without its record.
        FreePlanObject(opening);
        return nullptr;
    }
    opening->KindData = record;
    if (door && d.style == kRegionDoorStyle && wall->PointCount > 2 && ObjectRegionContains(wall) > 0) {
        record->flip = 1;
    }
    SelectAlone(opening);
    const int16_t custom = door ? kCustomDoorStyle : kCustomWindowStyle;
    if (d.style == custom) {
        NoteElevationCall("LoadCustomOpeningFile", opening);
    }
    BuildOpeningParts(opening, d.style, custom);
    NoteElevationCall("FitWallAttachmentsQuiet", opening);
    if (!FitWallAttachment(opening, 1)) {
        return nullptr;
    }
    RedrawDesignViews();
    return opening;
}

PlanObject* PlaceAccessoryOnWallSection(PlanObject* wall, PathPoint* sectionStart, int32_t x, int32_t y,
                                        ElevationRect* rect) {
    SectionPress press;
    if (!rect || !FindPress(wall, sectionStart, x, y, &press)) {
        return nullptr;
    }
    DesignSettings* s = CurrentSettings();
    const AccessorySize tool = AccessoryDefaults(s);
    // The tool keeps the sizes it was given, so the next accessory and the panel show them.
    g_AccessorySettings.width = tool.width;
    g_AccessorySettings.height = tool.height;
    g_AccessorySettings.elevation = tool.elevation;
    const float width = Converted(tool.width, s), height = Converted(tool.height, s);
    // The overhang passed here cancels the reserve in SectionTakesWidth, so an accessory may fill
    // the whole clearance.
    if (!SectionRoom(press, width, kOverhang)) {
        Refuse(kElevationAccessoryTooWideText);
        return nullptr;
    }
    const float along = CentreAlong(press, width);
    *rect = ItemRect(press, along, width / 2.0f, height / 2.0f);
    WallItemDrop drop = DropAt(press, along, width, height, FacingSide(press));
    const float size[3] = {width, height, kAccessoryStartElevation};
    PlanObject* accessory = MakeAccessoryOnSection(&press.pick, &drop, size, ObjectKind::Accessory, AccessoryDefaultSize);
    if (!accessory) {
        return nullptr;
    }
    NoteElevationCall("FitWallAttachmentsQuiet", accessory);
    if (!FitWallAttachment(accessory, 1)) {
        return nullptr;
    }
    SelectAlone(accessory);
    RedrawDesignViews();
    return accessory;
}

PlanObject* PlaceWallSymbolOnWallSection(PlanObject* wall, PathPoint* sectionStart, int32_t x, int32_t y,
                                         ElevationRect* rect) {
    SectionPress press;
    if (!rect || !FindPress(wall, sectionStart, x, y, &press)) {
        return nullptr;
    }
    DesignSettings* s = CurrentSettings();
    const int16_t tool = g_App.currentToolId;
    int16_t code = WallSymbolCodeForTool(tool, s);
    // A tool that yields code 0 gets code 55, so the face size and the symbol below are asked for
    // with a nonzero code.
    code = code ? code : 55;
    const WallSymbolFace face = WallSymbolFaceSize(code, s);
    if (!SectionRoom(press, face.width, 0.0f)) {
        Refuse(kElevationSymbolTooWideText);
        return nullptr;
    }
    const float along = CentreAlong(press, face.width);
    *rect = ItemRect(press, along, face.width / 2.0f, face.height / 2.0f);
    const uint8_t side = FacingSide(press);
    WallItemDrop drop = DropAt(press, along, face.width, face.depth, side);
    // The depth point stands out from the face the symbol hangs on.
    const float halfWall = Converted(wall->LineWidth, s) / 2.0f;
    // Replaces the centre DropAt left there. For a wall 6 thick and a face 2 deep the offset is 3
    // - 2 = 1, toward the section's angle + 90 degrees for side 1 and the opposite way for side 0.
    SectionPoint(press.section, along, (side ? 1.0f : -1.0f) * (halfWall - face.depth), drop.third);
    const float size[3] = {face.width, face.depth, 0.0f};
    PlanObject* symbol = MakeWallSymbolOnSection(&press.pick, &drop, size, code);
    if (!symbol) {
        return nullptr;
    }
    symbol->PlanBits = WallSymbolPlanBits(tool, s);
    SelectAlone(symbol);
    RedrawDesignViews();
    return symbol;
}

// Overlay y grows downward, so the section's lower edge minus the item's is the height above it in
// pixels. With edges at 500 and 440, a floor depth of 0 and zoom 0.5, a door gets (60 - 3) / 0.5 =
// 114. An item of another kind keeps the elevation it has.
void SetPlacedItemElevation(PlanObject* item, const ElevationRect& itemRect, const ElevationRect& sectionRect) {
    DesignSettings* s = CurrentSettings();
    OpeningRecord* record = item ? OpeningRecordOf(item) : nullptr;
    if (!s || !record) {
        return;
    }
    const float floor = item->Parent ? OpeningFloorDepth(item->Parent, record, s) : 0.0f;
    float d = 0.0f;
    switch (item->Kind) {
    case ObjectKind::Door:
    case ObjectKind::WallSymbol: d = sectionRect.bottom - itemRect.bottom - kDoorDrop - floor; break;
    case ObjectKind::Window:
        d = sectionRect.bottom - itemRect.bottom - kWindowDrop +
            kSillTrimShare * PlanUnitsToDisplay(record->trimWidth, s, true) - floor;
        break;
    case ObjectKind::Accessory: d = sectionRect.bottom - itemRect.top - kAccessoryDrop - floor; break;
    default: return;
    }
    const float zoom = s->ElevationView[3];
    // The pixels become design units here; a zoom of 0 would divide by zero, so the distance is
    // then taken as it is.
    float elevation = zoom != 0.0f ? d / zoom : d;
    // Doors and wall symbols keep their measured height; just windows and accessories go to the
    // grid.
    if ((item->Kind == ObjectKind::Window || item->Kind == ObjectKind::Accessory) && s->SnapToGrid) {
        const float step = Converted(s->GridSpacingZ, s);
        if (step > 0.0f) {
            float ignored = 0.0f;
            // The elevation has already been divided by the zoom, so the view's zoom is set to 1
            // while the point is snapped. The plan zoom is kept and put back as well, so the step
            // leaves both zooms as they were.
            const float saved = s->ElevationView[3];
            s->ElevationView[3] = 1.0f;
            const float planZoom = s->PlanZoom;
            SnapElevationPointToGrid(s, &ignored, &elevation);
            s->PlanZoom = planZoom;
            s->ElevationView[3] = saved;
        }
    }
    // Rounds to the nearest whole unit, halves upward: 57.5 gives 58 and -2.5 gives -2.
    record->elevation = std::floor(elevation + 0.5f);
}
