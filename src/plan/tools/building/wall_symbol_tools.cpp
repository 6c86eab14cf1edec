// The wall-section tools: wall symbols, wall dimensions and wall breaks.
#include "plan/tools/building/wall_symbol_tools.h"

#include <windows.h>

#include <initializer_list>

#include "building/openings/custom_components.h"
#include "building/panels/symbol_style_panels.h"
#include "building/walls/wall_attachment_parts.h"
#include "building/walls/wall_dimensions.h"
#include "building/walls/wall_spans.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/edits/point_editing.h"
#include "core/edits/selection.h"
#include "core/geometry/angles.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/ids/tool_phases.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/message_box.h"
#include "io/symbol_codes.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/selection/hit_testing.h"
#include "plan/tools/building/opening_drag.h"
#include "plan/tools/building/opening_tools.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_view_state.h"


// Places new symbols, dimensions and breaks on a wall section. WallSectionTool turns the tool into
// a symbol code, PlaceWallItemTool picks the size, PlaceWallSymbol checks that the press hit a
// wall section and runs the drag, and MakeWallSymbolOnSection builds the object and its record
// from where the drag ended. The tool then adds plan membership and, for a flood light, its light
// settings. The press record, snap mode and mouse capture are shared state. A null result covers a
// refused placement as well as a wall break, which cuts the wall without making an object.
const char kComponentTooWideText[] =
    "The wall section is not wide enough for this component.  Please click-and-drag on a longer wall section "
    "to place this component.";

namespace {

// A marker and not a set of plan bits: WallSymbolPlanBits replaces it with the design's current
// plans, so it must not reach an object.
constexpr int32_t kCurrentPlans = -1;
// Each of these plan values is a single bit, and a symbol's PlanBits holds them as a mask.
constexpr int32_t kElectrical = 4;
constexpr int32_t kPlumbing = 8;
constexpr int32_t kHvac = 32;
constexpr RGB16 kWhite = {65535, 65535, 65535};
constexpr RGB16 kNoColour = {65535, 65535, 65535};
constexpr uint16_t kPlainTextureSize = 100;

// Tools whose symbol never changes, with the plans it belongs to.
const struct {
    // Rows are found by tool. For the special receptacle, multi-way switch, dimmer and gang switch
    // tools, WallSymbolCodeForTool settles the code before it reaches this table, so of their rows
    // only the plans count.
    int16_t tool, code;
    int32_t plans;
} kWallSectionTools[] = {
    {kDimensionWallTool, SymbolCode::WallDimension, kCurrentPlans},
    {kWallBreakTool, SymbolCode::WallBreak, 0},
    {kReceptacle110Tool, SymbolCode::Receptacle110v, kElectrical},
    {kSpecialReceptacle110Tool, SymbolCode::ReceptacleGfi, kElectrical},
    {kReceptacle220Tool, SymbolCode::Receptacle220v, kElectrical},
    {kSwitchTool, SymbolCode::Switch, kElectrical},
    {kMultiWaySwitchTool, SymbolCode::Switch3Way, kElectrical},
    {kDimmerSwitchTool, SymbolCode::SwitchDimmer, kElectrical},
    {kFloodLightTool, SymbolCode::FloodLight, kElectrical},
    {kCableOutletTool, SymbolCode::CableOutlet, kElectrical},
    {kPhoneOutletTool, SymbolCode::PhoneOutlet, kElectrical},
    {kSmokeDetectorTool, SymbolCode::SmokeDetector, kElectrical},
    {kThermostatTool, SymbolCode::Thermostat, kElectrical},
    {kWallSpeakerTool, SymbolCode::WallSpeaker, kCurrentPlans},
    {kSecurityCameraTool, SymbolCode::SecurityCamera, kCurrentPlans},
    {kSecurityContactTool, SymbolCode::SecurityContact, kCurrentPlans},
    {kMotionDetectorTool, SymbolCode::MotionDetector, kCurrentPlans},
    {kWallGlassBreakDetectorTool, SymbolCode::GlassBreakDetectorWall, kCurrentPlans},
    {kSecurityKeypadTool, SymbolCode::SecurityKeypad, kCurrentPlans},
    {kSecurityControlPanelTool, SymbolCode::SecurityControlPanel, kCurrentPlans},
    {kWallAccessKeypadTool, SymbolCode::AccessKeypadWall, kCurrentPlans},
    {kTouchPanelTool, SymbolCode::TouchPanel, kCurrentPlans},
    {kBackupGeneratorPanelTool, SymbolCode::BackupGeneratorPanel, kCurrentPlans},
    {kCircuitPanelTool, SymbolCode::CircuitPanel, kCurrentPlans},
    {kIntercomTool, SymbolCode::Intercom, kCurrentPlans},
    {kCat5Tool, SymbolCode::Cat5Outlet, kCurrentPlans},
    {kCat6Tool, SymbolCode::Cat6Outlet, kCurrentPlans},
    {kGangSwitchTool, SymbolCode::GangSwitch2, kCurrentPlans},
    {kIrrigationControlPanelTool, SymbolCode::IrrigationControlPanel, kCurrentPlans},
    {kHoseBibTool, SymbolCode::HoseBib, kPlumbing},
    {kGasBibTool, SymbolCode::GasBib, kPlumbing},
    {kToiletTool, SymbolCode::Toilet, kPlumbing},
    {kSingleSinkTool, SymbolCode::SingleSink, kPlumbing},
    {kDoubleSinkTool, SymbolCode::DoubleSink, kPlumbing},
    {kTripleSinkTool, SymbolCode::TripleSink, kPlumbing},
    {kSinkTool, SymbolCode::Sink, kPlumbing},
    {kBathTubTool, SymbolCode::BathTub, kPlumbing},
    {kSpaTubTool, SymbolCode::SpaTub, kPlumbing},
    {kShowerTool, SymbolCode::Shower, kPlumbing},
    {kBaseboardHeaterTool, SymbolCode::BaseboardHeater, kHvac},
};

// Default sizes: width by depth (converted unless raw) and the elevation in imperial and metric
// designs, as the plan places a symbol; then its face as the elevation view places it: width
// along the wall, height on the wall, depth from it. Codes run from `first` to `last`.
enum class Elevation : uint8_t { Converted, Raw, DesignDefault };
const struct SizeRow {
    // Both bounds are included and the first matching row wins, so a new row must not overlap an
    // earlier one. Code 66 falls in the row 65 to 67: 3 wide and 12 deep in plan, at an elevation
    // of 12 in an imperial design or 11.811 in any other.
    int16_t first, last;
    float width, depth;
    float imperial, metric;
    Elevation elevation;
    // Read by WallSymbolFaceSize alone. These may differ from the plan size of the same row: code
    // 99 is 3 wide in plan but 2 wide on the wall.
    float faceWidth, faceHeight, faceDepth;
} kSizes[] = {
    {55, 55, 3, 12, 12, 11.811f, Elevation::Converted, 3.5f, 5.5f, 12},
    {65, 67, 3, 12, 12, 11.811f, Elevation::Converted, 3.5f, 5.5f, 12},
    {70, 70, 3, 12, 12, 11.811f, Elevation::Converted, 3.5f, 5.5f, 12},
    {84, 85, 3, 12, 12, 11.811f, Elevation::Converted, 3.5f, 5.5f, 12},
    {260, 261, 3, 15, 12, 11.811f, Elevation::Converted, 3.5f, 5.5f, 12},
    {73, 78, 3, 16, 42, 43.3071f, Elevation::Converted, 3.5f, 5.5f, 16},
    {262, 262, 3, 16, 42, 43.3071f, Elevation::Converted, 7, 5.5f, 16},
    {264, 266, 3, 16, 42, 43.3071f, Elevation::Converted, 7, 5.5f, 16},
    {83, 83, 4, 11, 84, 84.252f, Elevation::Converted, 12.5f, 7.5f, 11},
    {86, 86, 6, 14, 84, 84.252f, Elevation::Converted, 5, 5, 14},
    {249, 249, 3, 12.5f, 84, 84.252f, Elevation::Converted, 4, 6, 40},
    {251, 251, 3, 16, 84, 84.252f, Elevation::Converted, 3.5f, 5, 16},
    {87, 87, 4, 14, 54, 55.1181f, Elevation::Converted, 5, 4, 14},
    {252, 252, 3, 8, 54, 55.1181f, Elevation::Converted, 3.5f, 5, 40},
    {253, 253, 3, 8, 54, 55.1181f, Elevation::Converted, 6, 6, 16},
    {254, 254, 3, 8, 54, 55.1181f, Elevation::Converted, 12, 12, 16},
    {256, 256, 3, 8, 54, 55.1181f, Elevation::Converted, 12, 12, 16},
    {255, 255, 3, 6, 54, 55.1181f, Elevation::Converted, 6, 6, 16},
    {257, 257, 3, 17, 54, 55.1181f, Elevation::Converted, 12, 12, 20},
    {258, 258, 3, 15, 54, 55.1181f, Elevation::Converted, 12, 12, 20},
    {259, 259, 3, 16, 54, 55.1181f, Elevation::Converted, 5, 5, 16},
    {263, 263, 3, 16, 54, 55.1181f, Elevation::Converted, 12, 12, 16},
    {248, 248, 3, 15, 36, 35.4331f, Elevation::Converted, 10, 14, 40},
    {250, 250, 3, 16, 36, 35.4331f, Elevation::Converted, 3, 2, 16},
    {99, 99, 3, 12, 18, 19.685f, Elevation::Converted, 2, 3, 12},
    {109, 109, 3, 12, 18, 19.685f, Elevation::Converted, 1.5f, 1.5f, 12},
    {124, 124, 48, 6, 1, 1, Elevation::Converted, 48, 3.5f, 6},
};
// The face of any other code.
constexpr float kOtherFace[3] = {6, 6, 12};

// The plumbing fixtures' heights on the wall in the elevation view (their width and depth are the
// design's fixture sizes the plan uses): toilet, the three sinks, the sink, tub, spa tub, shower.
const struct {
    int16_t code;
    // Taken through Converted when read, like the sizes in the table above.
    float height;
} kFixtureFaceHeights[] = {
    {90, 33.5f}, {91, 14}, {92, 14}, {93, 14}, {94, 40}, {95, 21}, {96, 24}, {97, 89},
};

bool IsImperial(const DesignSettings* s) {
    // Any other unit system is given the metric column.
    return s->UnitSystem == kUnitSystemImperial;
}

float Converted(float value, const DesignSettings* s) {
    return PlanUnitsToDisplay(value, s, false);
}

// A plumbing fixture takes the component chosen for its family.
bool FixtureComponentChosen(int16_t code) {
    // Relies on the fixture codes running without a gap from Toilet to Shower. The range is tested
    // first, so other codes are not looked up.
    return code >= SymbolCode::Toilet && code <= SymbolCode::Shower && ComponentChosenFor(code);
}

bool OnWallSection(const HitRecord* pick) {
    // Later steps read the wall and both section points without testing them again, so a hit
    // lacking any of these is refused here.
    return pick && pick->hit && pick->object && pick->onSegment && pick->point && pick->nextPoint &&
           pick->object->Kind == ObjectKind::Wall;
}

void AlertOffWall(int16_t code) {
    if (code == SymbolCode::WallBreak) {
        // Each kind of item has its own alert identifier as well as its own text.
        ShowPlacementAlert(kWallBreakPlacementAlert, "Please click-and-drag on a wall section to break the wall.");
    } else if (code == SymbolCode::WallDimension) {
        ShowPlacementAlert(kDimensionPlacementAlert, "Please click-and-drag on a wall section to place a dimension.");
    } else {
        ShowPlacementAlert(kComponentPlacementAlert,
                           "Please click-and-drag on a wall section to place this component.");
    }
}

// The break point goes into the wall at the span's first end. Inserting refuses in the snap modes
// that keep points where they are; a break is asked for explicitly and always lies at least 2
// inside its section, so it is made whatever the snap mode.
void InsertWallBreak(PlanObject* wall, PathPoint* s, PathPoint* e, const float* at) {
    const int16_t snapMode = g_App.snapMode;
    // The snap mode belongs to the whole program, so it is set to 0 for this one insertion and put
    // back straight after. The new point takes its height from the section's start.
    g_App.snapMode = 0;
    InsertPointAfter(wall, s, e, at[0], s->Height, at[1]);
    g_App.snapMode = snapMode;
    RedrawDesignViews();
}

// A flood light takes the light tool's switch, glow, dimmer, radius, falloff and glow settings.
void ApplyLightSettings(PlanObject* light, const DesignSettings* s) {
    // The stored value is the reverse of the setting: a light that is switched on gets 0. The glow
    // below is reversed in the same way, 0 when set and 1 when not.
    light->IntParams[0] = s->LightSwitchOn ? 0 : 1;
    light->Age = s->LightSwitchGlow ? 0.0f : 1.0f;
    light->IntParams[1] = s->SymbolValues[1];
    light->Params[1] = (float)s->SymbolValues[2];
    light->Params[2] = (float)s->SymbolValues[3];
    light->Params[3] = s->LightValues[0];
    light->Params[4] = s->LightValues[1];
}

void EndCapture() {
    if (g_PlanView.mouseCaptured) {
        // Cleared before the release because Windows sends WM_CAPTURECHANGED from within
        // ReleaseCapture, and code run by that message then finds the flag already down.
        g_PlanView.mouseCaptured = 0;
        ReleaseCapture();
    }
}

} // namespace

int16_t WallSymbolCodeForTool(int16_t toolId, const DesignSettings* settings) {
    // Without settings the style choices are null, and each tool below falls back to its plain
    // symbol.
    const int32_t* choices = settings ? settings->SectionSymbolValues : nullptr;
    switch (toolId) {
    case kSpecialReceptacle110Tool:
        // The slot holds the number of the chosen style: 9 gives the switched receptacle, 10 the
        // weatherproof one, and any other value the GFI.
        if (choices && choices[kReceptacleStyleSlot] == 9) {
            return SymbolCode::ReceptacleSwitched;
        }
        return choices && choices[kReceptacleStyleSlot] == 10 ? SymbolCode::ReceptacleWeatherproof
                                                               : SymbolCode::ReceptacleGfi;
    case kMultiWaySwitchTool:
        if (choices && choices[kMultiWaySwitchSlot] == 9) {
            return SymbolCode::Switch4Way;
        }
        return choices && choices[kMultiWaySwitchSlot] == 10 ? SymbolCode::Switch5Way : SymbolCode::Switch3Way;
    case kDimmerSwitchTool:
        return choices && choices[kDimmerSwitchSlot] == 9 ? SymbolCode::SwitchWeatherproof : SymbolCode::SwitchDimmer;
    case kGangSwitchTool:
        // This choice comes from a global and not from the settings. Picture 664, for example,
        // gives the four-gang switch; an unlisted picture gives the two-gang one.
        switch (g_GangSwitchPicture) {
        case 663: return SymbolCode::GangSwitch3;
        case 664: return SymbolCode::GangSwitch4;
        case 665: return SymbolCode::GangSwitch5;
        default: return SymbolCode::GangSwitch2;
        }
    default:
        break;
    }
    // Tools without a choice of style take their code from the table; 0 means that the tool is not
    // one of them.
    for (const auto& row : kWallSectionTools) {
        if (row.tool == toolId) {
            return row.code;
        }
    }
    return 0;
}

int32_t WallSymbolPlanBits(int16_t toolId, const DesignSettings* settings) {
    for (const auto& row : kWallSectionTools) {
        if (row.tool == toolId) {
            // A toilet gets 8 whatever plan is being worked on, a wall speaker gets the design's
            // current plans, and a wall break has 0. An unknown tool also ends with 0.
            if (row.plans != kCurrentPlans) {
                return row.plans;
            }
            return settings ? (int32_t)settings->CurrentPlanBits : 0;
        }
    }
    return 0;
}

WallItemSize WallSymbolDefaults(int16_t code, const DesignSettings* s) {
    // The settings must not be null, since they are read at once. This elevation serves
    // dimensions, breaks and codes without a size row.
    const float designElevation = Converted(s->WorkingElevation, s);
    switch (code) {
    case SymbolCode::SingleSink:
    case SymbolCode::DoubleSink:
    case SymbolCode::TripleSink:
    case SymbolCode::Sink:
        // The fixture's length setting becomes its width along the wall, and its width setting
        // becomes its depth from the wall. The toilet, tubs and shower follow the same rule.
        return {Converted(s->SinkLength, s), Converted(s->SinkWidth, s),
                Converted(IsImperial(s) ? 36.0f : 35.4331f, s)};
    case SymbolCode::Toilet:
        return {Converted(s->ToiletLength, s), Converted(s->ToiletWidth, s), 0.0f};
    case SymbolCode::BathTub:
    case SymbolCode::SpaTub:
        // The small elevation is used as it stands, without conversion, as it is for the shower.
        return {Converted(s->TubLength, s), Converted(s->TubWidth, s), 0.1f};
    case SymbolCode::Shower:
        return {Converted(s->ShowerLength, s), Converted(s->ShowerWidth, s), 0.1f};
    case SymbolCode::WallDimension:
    case SymbolCode::WallBreak:
        // The zero width lets these fit on a section of any clearance from 0 up. The depth of 200
        // is not converted; for a dimension it is just the starting value that the drag may
        // change.
        return {0.0f, 200.0f, designElevation};
    default:
        break;
    }
    for (const SizeRow& row : kSizes) {
        if (code >= row.first && code <= row.last) {
            return {Converted(row.width, s), Converted(row.depth, s),
                    Converted(IsImperial(s) ? row.imperial : row.metric, s)};
        }
    }
    return {Converted(6.0f, s), Converted(12.0f, s), designElevation};
}

WallSymbolFace WallSymbolFaceSize(int16_t code, const DesignSettings* s) {
    // Fixtures are looked up before the size rows because their width and depth follow the
    // design's settings. A toilet keeps its plan width and depth and gets 33.5, converted, as its
    // height on the wall.
    for (const auto& fixture : kFixtureFaceHeights) {
        if (fixture.code == code) {
            const WallItemSize plan = WallSymbolDefaults(code, s);
            return {plan.width, Converted(fixture.height, s), plan.depth};
        }
    }
    for (const SizeRow& row : kSizes) {
        if (code >= row.first && code <= row.last) {
            return {Converted(row.faceWidth, s), Converted(row.faceHeight, s), Converted(row.faceDepth, s)};
        }
    }
    return {Converted(kOtherFace[0], s), Converted(kOtherFace[1], s), Converted(kOtherFace[2], s)};
}

void MoveEndsToFace(const PlanObject* wall, float sectionAngle, uint8_t side, float* firstEnd, float* secondEnd) {
    const DesignSettings* s = CurrentDesignSettings();
    if (!wall || !s) {
        return;
    }
    float dx, dy;
    // A set side lies a quarter turn ahead of the section's direction, a clear one a quarter turn
    // behind. On a wall 6 thick with a section at 0 degrees, side 1 moves both ends by 3 toward 90
    // degrees. The shift is added to the ends in place, so a second call would carry them further;
    // pass ends that lie on the section line.
    PolarOffset(side ? sectionAngle + kQuarterTurnF : sectionAngle - kQuarterTurnF,
                Converted(wall->LineWidth, s) / 2, &dx, &dy);
    firstEnd[0] += dx;
    firstEnd[1] += dy;
    secondEnd[0] += dx;
    secondEnd[1] += dy;
}

// Builds the object and hangs it on the wall but attaches no record; the caller sets KindData
// before fitting or regenerating the item. The three positions are x and y pairs and must not be
// null.
PlanObject* MakeWallItemObject(int16_t kind, int32_t subkind, PlanObject* wall, const float* firstEnd,
                               const float* secondEnd, const float* thirdPoint, int16_t pointOption) {
    Document* doc = g_App.currentDocument;
    const DesignSettings* s = CurrentDesignSettings();
    if (!doc || !s || !wall) {
        return nullptr;
    }
    PlanObject* item = CreatePlanObject(kind, 1, 1, &kWhite, &s->WallLineColor, 1.0f, kInsideFrameLineStyle, 0,
                                        nullptr, nullptr, nullptr, wall, doc->activeLayer, nullptr);
    if (!item) {
        return nullptr;
    }
    item->Subkind = subkind;
    // The order matters: the slides treat the first two points as the ends of the span and the
    // next as the third point.
    for (const float* at : {firstEnd, secondEnd, thirdPoint}) {
        PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, at[0], 0.0f, at[1], nullptr, nullptr, item);
        // A point that cannot be made is skipped, so the item may end up with fewer than three.
        if (p) {
            p->SegmentOption = pointOption;
            AppendPathPoint(p, item);
        }
    }
    AppendObjectToList(&wall->FirstChild, item);
    item->Parent = wall;
    item->Layer = wall->Layer;
    // Bounds are worked out after the points are in place, since they depend on them.
    UpdateObjectBoundsAll(item);
    return item;
}

// Returns a record that nothing holds yet; the caller hangs it on the item. firstEnd must be on
// the section line, not on the wall's face, or the offsets come out wrong. The pick must carry
// both section points.
OpeningRecord* MakeWallItemRecord(int16_t ownerKind, const HitRecord* pick, const float* firstEnd, float width,
                                  float depth, float elevation, uint8_t side) {
    OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
    if (!record) {
        return nullptr;
    }
    const PathPoint* s = pick->point;
    const PathPoint* e = pick->nextPoint;
    record->ownerKind = ownerKind;
    record->segmentStart = pick->point;
    record->segmentEnd = pick->nextPoint;
    // Measured to the middle of the item. On a section 120 long, a first end 30 from the start
    // with a width of 10 gives an offset of 35 and an offsetEnd of 85.
    record->offset = Distance2D(s->X, s->Y, firstEnd[0], firstEnd[1]) + width / 2;
    record->offsetEnd = Distance2D(s->X, s->Y, e->X, e->Y) - record->offset;
    record->width = width;
    // For a wall item the record's height holds the depth away from the wall; the vertical
    // position is in elevation.
    record->height = depth;
    record->elevation = elevation;
    record->flip = side;
    record->optionB = 1;
    record->sideATextureWidth = record->sideATextureHeight = kPlainTextureSize;
    record->sideBTextureWidth = record->sideBTextureHeight = kPlainTextureSize;
    record->sideAColour = record->sideBColour = kNoColour;
    return record;
}

bool DragNewWallItem(const HitRecord* pick, float x, float y, const float* size, int16_t code,
                     const char* tooWideText, WallItemDrop* drop) {
    float rangeStart = 0.0f, rangeEnd = 0.0f;
    const float room = AttachmentClearance(x, y, pick->point, pick->nextPoint, &rangeStart, &rangeEnd);
    // Tested before the drag starts, so an item that cannot fit is refused with a message. With a
    // room of 40, a width of 40 still passes and 41 does not.
    if (size[0] > room) {
        ShowMessageBox(nullptr, GetLocalizedString(tooWideText), g_App.messageCaption,
                       MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
        return false;
    }
    *drop = {};
    // The drag gets a copy of the size, which it may change, while the caller's size stays as it
    // was.
    drop->span[0] = size[0];
    drop->span[1] = size[1];
    // The item does not exist yet, so there is no hit record, opening record or object to pass,
    // and neither end is kept. True therefore means that the drag was run, not that the item
    // moved.
    DragItemOnWall(pick->object, pick->point, pick->nextPoint, drop->span, room, rangeStart, rangeEnd, x, y,
                   drop->firstEnd, drop->secondEnd, 0, 0, code, nullptr, nullptr, nullptr, &drop->side, drop->third);
    return true;
}

PlanObject* PlaceWallSymbol(float x, float height, float y, int16_t phase, const HitRecord* pick,
                            uint16_t modifiers, const float* size, int16_t code) {
    (void)height;
    (void)modifiers;
    Document* doc = g_App.currentDocument;
    const DesignSettings* settings = CurrentDesignSettings();
    // The whole drag runs inside the press, so the other phases of the tool have nothing to do and
    // return null.
    if (phase != kToolPress || !doc || !settings || !doc->activeLayer || !size) {
        return nullptr;
    }
    if (!OnWallSection(pick)) {
        AlertOffWall(code);
        return nullptr;
    }
    WallItemDrop drop;
    if (!DragNewWallItem(pick, x, y, size, code, kComponentTooWideText, &drop)) {
        // The message has been shown by now; null tells the tool that nothing was made.
        return nullptr;
    }
    return MakeWallSymbolOnSection(pick, &drop, size, code);
}

// The building step, separate from the drag, so it needs a drop already filled with ends on the
// section line. It moves those ends to the wall face in place, so the same drop must not be used
// for a second item.
PlanObject* MakeWallSymbolOnSection(const HitRecord* pick, WallItemDrop* drop, const float* size, int16_t code) {
    Document* doc = g_App.currentDocument;
    const DesignSettings* settings = CurrentDesignSettings();
    if (!doc || !settings || !pick || !pick->object || !pick->point || !pick->nextPoint || !drop || !size) {
        return nullptr;
    }
    PlanObject* wall = pick->object;
    float* firstEnd = drop->firstEnd;
    float* secondEnd = drop->secondEnd;
    const float* span = drop->span;
    const float* third = drop->third;
    const uint8_t side = drop->side;
    if (code == SymbolCode::WallBreak) {
        InsertWallBreak(wall, pick->point, pick->nextPoint, firstEnd);
        // Null here does not mean failure: the wall has been given its break point, and
        // WallSectionTool tests the code to tell the two apart.
        return nullptr;
    }
    // Kept before the ends move to the face, because the record measures along the section line.
    // For an end 30 along a wall with half thickness 4, measuring from the face would give about
    // 30.27.
    const float onSection[2] = {firstEnd[0], firstEnd[1]};
    float length;
    const float angle = VectorAngleAndLength(pick->point->X, pick->point->Y, pick->nextPoint->X, pick->nextPoint->Y,
                                             &length);
    // A dimension stays on the wall line; other symbols go to the face the cursor ended on.
    if (code != SymbolCode::WallDimension) {
        MoveEndsToFace(wall, angle, side, firstEnd, secondEnd);
    }
    PlanObject* symbol =
        MakeWallItemObject(ObjectKind::WallSymbol, code, wall, firstEnd, secondEnd, third, settings->WallDimensionMethod);
    if (!symbol) {
        return nullptr;
    }
    // Deselects on the floors from the first layer on, so that the new symbol is the one selected
    // when a component file is applied below.
    SetSelectionOnFloors(doc->firstLayer, kDeselectObjects, 0);
    SetObjectSelected(symbol, kSelectObjects, 0);
    RedrawDesignViews();
    // The wall dimension's depth is where the cursor left it.
    symbol->KindData = MakeWallItemRecord(code, pick, onSection, span[0], span[1], size[2], side);
    if (FixtureComponentChosen(code)) {
        // Comes after the record is attached. The symbol is selected again afterwards and the
        // views redrawn to show it.
        ApplySelectedComponentFile(symbol);
        SetObjectSelected(symbol, kSelectObjects, 0);
        RedrawDesignViews();
    }
    if (code == SymbolCode::WallDimension) {
        // Both ways of finishing follow the record's creation. A dimension is fitted to its wall,
        // while other symbols have their attachment parts and 3D rebuilt.
        FitWallSideObject(symbol, wall);
        FitWallAttachment(symbol, 0);
    } else {
        RegenerateWallAttachment(symbol);
        RefreshObject3D(symbol);
    }
    // Tubs and the shower stay selected after placing; other symbols, toilets and sinks among
    // them, are deselected.
    if (code < SymbolCode::BathTub || code > SymbolCode::Shower) {
        SetObjectSelected(symbol, kDeselectObjects, 0);
    }
    return symbol;
}

PlanObject* PlaceWallItemTool(float x, float height, float y, int16_t phase, int16_t code) {
    PlanObject* symbol = nullptr;
    if (const DesignSettings* settings = CurrentDesignSettings()) {
        const WallItemSize d = WallSymbolDefaults(code, settings);
        // Starts from the defaults; a chosen component replaces width and depth below, but the
        // elevation stays that of the symbol code.
        float size[3] = {d.width, d.depth, d.elevation};
        float width = 0.0f, depth = 0.0f;
        // The component's size is asked for only at the press, the one phase that places anything.
        // If the size cannot be had, the defaults stand.
        if (phase == kToolPress && FixtureComponentChosen(code) && GetSelectedComponentSize(&width, &depth)) {
            size[0] = Converted(width, settings);
            size[1] = Converted(depth, settings);
        }
        // A copy, so the wall and section points used through the drag and the building stay the
        // same even if the shared press record is written meanwhile.
        const HitRecord pick = g_PressHit;
        symbol = PlaceWallSymbol(x, height, y, phase, &pick, g_ToolModifiers, size, code);
    }
    // Reached whether or not a symbol was made, so a refused placement does not leave the mouse
    // captured.
    EndCapture();
    return symbol;
}

void WallSectionTool(float x, float height, float y, int16_t phase, int16_t toolId) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings) {
        // The normal path gives up the capture in PlaceWallItemTool, which this early return does
        // not reach.
        EndCapture();
        return;
    }
    if (phase == kToolPress && settings->CrossHairsVisible) {
        DrawWindowGuideLines(x, height, y);
    }
    const int16_t code = WallSymbolCodeForTool(toolId, settings);
    PlanObject* symbol = PlaceWallItemTool(x, height, y, phase, code);
    if (!symbol) {
        // A press that placed nothing leaves no step to undo; a wall break makes no symbol but
        // may have cut the wall.
        if (phase == kToolPress && code != SymbolCode::WallBreak) {
            g_ToolPress.nothingMade = 1;
        }
        return;
    }
    // Set here and not while building, because the plans depend on the tool, which the building
    // step does not know; it gets only the symbol code.
    symbol->PlanBits = WallSymbolPlanBits(toolId, settings);
    if (toolId == kFloodLightTool) {
        ApplyLightSettings(symbol, settings);
    }
}
