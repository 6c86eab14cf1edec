// The object menus: the shared blocks (topic, Move To Plan, elevation, support, framing, Cast
// Shadows, ToolGuides), the menu of each kind family, and carrying out the chosen item. The menu
// lives for one call; the commands run after it is gone.
#include "plan/menus/context_menus.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "building/geometry/surface_elevations.h"
#include "building/panels/framing_dialogs.h"
#include "building/roofs/roof_plane_regeneration.h"
#include "building/roofs/room_roof_hooks.h"
#include "building/stairs_decks/stairway_regeneration.h"
#include "content/library_search.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/point_editing.h"
#include "core/edits/selection.h"
#include "core/geometry/outline_offsets.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/layers.h"
#include "core/records/meshes.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "core/win32/popup_menus.h"
#include "io/shape_conversion.h"
#include "io/undo_ring.h"
#include "plan/dialogs/survey_coordinates.h"
#include "plan/dialogs/object_name_dialogs.h"
#include "plan/dialogs/plant_details_dialog.h"
#include "plan/tools/plant_fill.h"
#include "plan/menus/workshop_launch.h"
#include "plan/selection/hit_testing.h"

namespace {

// Item ids the menus carry out themselves (below 5000 and from 10000 up); the rest are frame
// commands.
constexpr UINT kHelpItem = 1;
constexpr UINT kTipsItem = 10;
// This id has two uses: the elevate items, and the edit item of BuildAddonGroupMenu. CarryOut
// tells them apart by commandA.
constexpr UINT kElevateSurface = 20;
constexpr UINT kElevateBase = 21;
constexpr UINT kSlopeToEdge = 29;
constexpr UINT kFramingItem = 30;
// Shared by the name, description and Object Information items. CarryOut picks the dialog by
// objectInformation first and nameTarget second.
constexpr UINT kNameItem = 101;
// The three generic ids have no fixed meaning. Each menu that adds one must also set the matching
// commandA, commandB or commandC; an id whose slot is still None does nothing when chosen.
constexpr UINT kKindCommandA = 10000;
constexpr UINT kKindCommandB = 10001;
constexpr UINT kKindCommandC = 10002;
// Lies in the range of the frame commands, yet CarryOut handles it itself, so it must keep its own
// case there or it would be sent to the frame.
constexpr UINT kAnimationPathName = 5533;

// This id, the float id and the tool guides id have no case in CarryOut and reach the frame window
// through its default branch.
constexpr UINT kSetElevation = IDM_EDIT_SET_OBJECT_ELEVATION;
constexpr UINT kFloatAboveTopography = IDM_EDIT_FLOAT_OBJECT_ABOVE_TOPOGRAPHY;
constexpr UINT kTurnOffToolGuides = IDM_HELP_TOOL_GUIDES;
constexpr UINT kTipsCommand = IDM_HELP_TIPS_TRICKS;
constexpr UINT kHelpCommand = IDM_CONTEXT_HELP;

constexpr int kObjectBoxSize = 13;

// Pairs a submenu item with the plan it stands for. The id is sent to the frame when chosen; the
// plan bit serves only to place the check mark.
struct PlanMenuEntry {
    const char* text;
    UINT id;
    int32_t planBit;
};

constexpr PlanMenuEntry kMoveToPlan[] = {
    {"Foundation", IDM_EDIT_MOVE_TO_PLAN_FOUNDATION, 1}, {"Floor", IDM_EDIT_MOVE_TO_PLAN_FLOOR, 2},
    {"Electrical", IDM_EDIT_MOVE_TO_PLAN_ELECTRICAL, 4}, {"Plumbing", IDM_EDIT_MOVE_TO_PLAN_PLUMBING, 8},
    {"Roofing", IDM_EDIT_MOVE_TO_PLAN_ROOFING, 16},      {"HVAC", IDM_EDIT_MOVE_TO_PLAN_HVAC, 32},
    {"Deck", IDM_EDIT_MOVE_TO_PLAN_DECK, 64},            {"Landscape", IDM_EDIT_MOVE_TO_PLAN_LANDSCAPE, 128},
    {"Detail", IDM_EDIT_MOVE_TO_PLAN_DETAIL, 256},       {"Framing", IDM_EDIT_MOVE_TO_PLAN_FRAMING, 512},
};

// What the kind-specific items do when chosen; filled while the menu is built.
enum class KindCommand { None, ReverseStair, ReversePath, CreateEdging, SurveyCoordinates, PlantFill,
                         LocatePlant, PlantDetails, UpdateFromPath, SnapPathViews, Workshop, CastShadows,
                         StartRootAddon };

using ElevateFilter = bool (*)(const PlanObject* obj);

// Everything one menu needs from its building to its command. The builders fill it, and CarryOut
// reads it after the menu handle is destroyed, so what a command needs has to be recorded here and
// not in the menu. The hit, the objects and the support are borrowed; the bitmaps and an
// unattached submenu are released by BuildObjectContextMenu.
struct MenuBuild {
    HMENU menu = nullptr;
    HMENU moveToPlan = nullptr;
    // Says who frees the submenu. Once it is attached, DestroyMenu on the main menu takes it
    // along, and destroying it again would use a dead handle.
    bool moveToPlanAttached = false;
    HitRecord* hit = nullptr;
    PlanObject* object = nullptr;
    PlanObject* root = nullptr;
    // A copy of the global flag taken after the mode is handled, so a right press, which clears
    // the flag first, gets no tool guides item.
    bool toolGuides = false;
    int16_t topicId = 0;
    // Elevation onto a support: the support found, which objects the ids elevate.
    PlanObject* support = nullptr;
    // Which family of selected objects moves along. A null filter lets ElevateSelection move
    // nothing, so a menu that passes null sets elevateRootAlone as well.
    ElevateFilter elevateFilter = nullptr;
    bool elevateRootAlone = false;
    int (*framingDialog)() = nullptr;
    PlanObject* nameTarget = nullptr;
    bool objectInformation = false;
    KindCommand commandA = KindCommand::None;
    KindCommand commandB = KindCommand::None;
    KindCommand commandC = KindCommand::None;
    HBITMAP tips = nullptr, help = nullptr, lock = nullptr;
};

// Localizes the text, so callers pass the plain English literal. Optional flags replace MF_STRING,
// which is why callers that add a check or grey state repeat it.
void AddItem(MenuBuild& b, const char* text, UINT id, UINT flags = MF_STRING) {
    AppendMenuA(b.menu, flags, id, GetLocalizedString(text));
}

void AddSeparator(MenuBuild& b) {
    AppendMenuA(b.menu, MF_SEPARATOR, 0, nullptr);
}

// The Tips item at position 0 and, unless RightClickHelp is off, the Help item at position 1,
// each with its bitmap as the unchecked mark.
void AddTopicBlock(MenuBuild& b, const char* topic, int16_t topicId) {
    // A long translated topic is cut to fit by snprintf, which still ends the text with a null.
    char text[160];
    b.topicId = topicId;
    snprintf(text, sizeof text, "%s Tips...", GetLocalizedString(topic));
    AppendMenuA(b.menu, MF_STRING, kTipsItem, text);
    if (b.tips) {
        // The item just appended is the last one, so count minus one addresses it whatever else
        // the menu holds. The menu does not take over the bitmap, which must outlive it and is
        // deleted at the end of BuildObjectContextMenu.
        SetMenuItemBitmaps(b.menu, GetMenuItemCount(b.menu) - 1, MF_BYPOSITION, b.tips, nullptr);
    }
    if (g_App.rightClickHelp) {
        snprintf(text, sizeof text, "%s Help...", GetLocalizedString(topic));
        AppendMenuA(b.menu, MF_STRING, kHelpItem, text);
        if (b.help) {
            SetMenuItemBitmaps(b.menu, GetMenuItemCount(b.menu) - 1, MF_BYPOSITION, b.help, nullptr);
        }
    }
}

// The topic block of the object's topic, when it has one.
void AddObjectTopic(MenuBuild& b) {
    const char* topic = nullptr;
    int16_t id = 0;
    if (ObjectMenuTopic(b.object, b.hit, &topic, &id)) {
        AddTopicBlock(b, topic, id);
    }
}

// Returns whether the submenu went in, so that a caller can put a separator after it just in that
// case. There is one submenu per menu build, so a builder attaches it once.
bool AddMoveToPlan(MenuBuild& b) {
    if (!b.moveToPlan) {
        return false;
    }
    AppendMenuA(b.menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(b.moveToPlan),
                GetLocalizedString("Move To Plan"));
    b.moveToPlanAttached = true;
    return true;
}

// Ties the separator to the submenu: without a root object no submenu is built, and then neither
// is added.
void AddSeparatedMoveToPlan(MenuBuild& b) {
    if (b.moveToPlan) {
        AddSeparator(b);
        AddMoveToPlan(b);
    }
}

// A null object leaves the float item unchecked. The library menu passes the root here, the site
// menus the object itself.
void AddElevationPair(MenuBuild& b, const PlanObject* checkedBy) {
    AddItem(b, "Set Elevation...", kSetElevation);
    AddItem(b, "Float Above Topography", kFloatAboveTopography,
            MF_STRING | (checkedBy && checkedBy->FloatAboveTerrain ? MF_CHECKED : 0));
}

// Stores the dialog instead of opening it; CarryOut calls it if the item is chosen. Each menu has
// room for one framing dialog.
void AddFraming(MenuBuild& b, int (*dialog)()) {
    AddSeparator(b);
    AddItem(b, "Framing Properties...", kFramingItem);
    b.framingDialog = dialog;
}

void AddToolGuides(MenuBuild& b) {
    if (b.toolGuides) {
        AddSeparator(b);
        AddItem(b, "(Turn-Off Tool Guides)", kTurnOffToolGuides);
    }
}

// Needs a root, which both callers check first, since the state lives in the root's
// AccentColour.Green. Zero is the checked state and any other value the unchecked one, the reverse
// of a usual flag.
void AddCastShadows(MenuBuild& b) {
    AddSeparator(b);
    AddItem(b, "Cast Shadows", kKindCommandB, MF_STRING | (b.root->AccentColour.Green == 0 ? MF_CHECKED : 0));
    b.commandB = KindCommand::CastShadows;
}

bool AnyPointSelected(const PlanObject* obj) {
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        if (p->Selected) {
            return true;
        }
    }
    return false;
}

// True also vouches for both end points, so the slope command can use hit->point and
// hit->nextPoint without checking again. A null hit counts as no segment.
bool HitSegment(const HitRecord* hit) {
    return hit && hit->onSegment && hit->point && hit->nextPoint;
}

// Support elevation: the support of `target` with the floors flag (and the ceilings flag when
// asked); records what the ids elevate.
PlanObject* FindSupport(MenuBuild& b, PlanObject* target, bool ceilings, ElevateFilter filter) {
    // The two flags exclude each other: a plain search passes 1 and 0, a ceiling search 0 and 1.
    // Support and filter are overwritten by each call, even one that finds nothing, so the last
    // search made is the one CarryOut acts on.
    b.support = FindElevationSupport(target, ceilings ? 0 : 1, ceilings ? 1 : 0);
    b.elevateFilter = filter;
    return b.support;
}

// Takes in each wall that is not exterior, so a retaining wall is elevated like an interior one.
bool IsInteriorWall(const PlanObject* o) {
    return o->Kind == ObjectKind::Wall && o->Subkind != kSubkindExteriorWall;
}
bool IsFloorKind(const PlanObject* o) { return o->Kind == ObjectKind::Floor; }
bool IsStairKind(const PlanObject* o) { return o->Kind == ObjectKind::Stairway; }
bool IsRailingKind(const PlanObject* o) { return o->Kind == ObjectKind::Railing; }
bool IsCutoutKind(const PlanObject* o) { return o->Kind == ObjectKind::Cutout; }
bool IsDeckKind(const PlanObject* o) { return o->Kind == ObjectKind::Deck; }
bool IsCabinetGroup(const PlanObject* o) {
    return o->Kind == ObjectKind::Group && o->Subkind == kSubkindCabinetGroup;
}
// Judges the group by its first child alone; later children are not looked at.
bool IsLibraryGroup(const PlanObject* o) {
    return o->Kind == ObjectKind::Group && o->FirstChild && o->FirstChild->Kind == ObjectKind::LibraryObject;
}
bool IsCustomGroup(const PlanObject* o) {
    return o->Kind == ObjectKind::Group && o->Subkind == kSubkindImportedMesh;
}

// "deck" for a deck support, else the floor form, as the building menus word it.
const char* DeckOrFloor(const PlanObject* support, const char* deck, const char* floor) {
    // The support must not be null. A wall, which stands for an auto-floor, takes the floor
    // wording too.
    return support->Kind == ObjectKind::Deck ? deck : floor;
}

// Splits library objects in two: those in a cabinet group get the cabinet menu, the rest the
// library menu. BuildKindMenu tests the same condition, so the two must change together.
bool IsCabinetMenuObject(const PlanObject* obj, const PlanObject* root) {
    const int16_t k = obj->Kind;
    return k == ObjectKind::Cabinet || k == ObjectKind::IslandCabinet || k == ObjectKind::WallCabinet ||
           (k == ObjectKind::LibraryObject && root && IsCabinetGroup(root));
}

// The building objects' menus. False when the kind shows no menu.
bool BuildBuildingMenu(MenuBuild& b) {
    PlanObject* obj = b.object;
    PlanObject* root = b.root;
    switch (obj->Kind) {
    case ObjectKind::Wall:
        AddObjectTopic(b);
        AddSeparatedMoveToPlan(b);
        // The search sits last in the condition, so an exterior wall or a missing root never
        // starts it and the support stays null.
        if (obj->Subkind != kSubkindExteriorWall && root && FindSupport(b, root, false, IsInteriorWall)) {
            AddSeparator(b);
            AddItem(b, b.support->Kind == ObjectKind::Floor ? "Elevate to selected floor's surface"
                                                            : "Elevate to selected auto-floor surface",
                    kElevateSurface);
        }
        AddFraming(b, ShowWallFramingDialog);
        break;
    case ObjectKind::Floor:
        // A floor whose group carries a code shows no menu. Leaving before anything is appended
        // means there is nothing to undo.
        if (root && root->Kind == ObjectKind::Group && root->GroupCode != 0) {
            return false;
        }
        AddObjectTopic(b);
        AddSeparatedMoveToPlan(b);
        AddSeparator(b);
        AddItem(b, "Set Elevation...", kSetElevation);
        if (root && FindSupport(b, root, false, IsFloorKind)) {
            AddItem(b, b.support->Kind == ObjectKind::Deck   ? "Elevate to selected deck"
                       : b.support->Kind == ObjectKind::Wall ? "Elevate to selected auto-floor surface"
                                                             : "Elevate to selected floor",
                    kElevateSurface);
        }
        AddFraming(b, ShowFloorFramingDialog);
        break;
    case 50:
    case ObjectKind::StiffenerBeam:
    case ObjectKind::FoundationPier:
    case ObjectKind::AirDuct:
        AddObjectTopic(b);
        AddSeparatedMoveToPlan(b);
        break;
    case ObjectKind::Roof:
        AddObjectTopic(b);
        AddSeparatedMoveToPlan(b);
        AddFraming(b, ShowRoofFramingDialog);
        break;
    case ObjectKind::FreehandRoof:
        AddObjectTopic(b);
        AddSeparatedMoveToPlan(b);
        if (HitSegment(b.hit)) {
            AddSeparator(b);
            AddItem(b, "Set Slope To Edge", kSlopeToEdge);
        }
        // The framing item is offered just when the lookup finds no room for this roof, which it
        // reports as -1.
        if (FindRoomOfObject(obj) == -1) {
            AddFraming(b, ShowRoofPanelFramingDialog);
        }
        break;
    case ObjectKind::Skylight:
    case ObjectKind::DormerCutout:
    case ObjectKind::DeckStep:
        AddObjectTopic(b);
        break;
    case ObjectKind::Door:
    case ObjectKind::Window:
    case ObjectKind::Accessory: {
        AddObjectTopic(b);
        AddToolGuides(b);
        const auto* record = static_cast<const OpeningRecord*>(obj->KindData);
        // An accessory with a record can be named whatever its style, while a door needs style 512
        // and a window style 626. The record test comes first because the style is read through
        // it.
        if (record && (obj->Kind == ObjectKind::Accessory || (obj->Kind == ObjectKind::Door && record->style == 512) ||
                       (obj->Kind == ObjectKind::Window && record->style == 626))) {
            AddSeparator(b);
            AddItem(b, obj->Kind == ObjectKind::Door     ? "Custom Door Name..."
                       : obj->Kind == ObjectKind::Window ? "Custom Window Name..."
                                                         : "Accessory Name...",
                    kNameItem);
            b.nameTarget = obj;
        }
        return true;   // the ToolGuides item comes before the name here
    }
    case ObjectKind::Stairway:
    case ObjectKind::Railing: {
        const bool stair = obj->Kind == ObjectKind::Stairway;
        AddObjectTopic(b);
        if (stair) {
            AddSeparator(b);
            AddItem(b, "Reverse Staircase Direction", kKindCommandB);
            b.commandB = KindCommand::ReverseStair;
        }
        AddSeparatedMoveToPlan(b);
        // Stairs and railings look for a support from the object itself, where walls, floors,
        // cutouts, decks and cabinets use the root. No root check is needed here for that reason.
        if (FindSupport(b, obj, false, stair ? IsStairKind : IsRailingKind)) {
            AddSeparator(b);
            AddItem(b, DeckOrFloor(b.support, "Elevate to selected deck's surface", "Elevate to selected floor's surface"),
                    kElevateSurface);
        }
        if (stair) {
            AddFraming(b, ShowStairFramingDialog);
        }
        break;
    }
    case ObjectKind::Cutout:
        AddObjectTopic(b);
        AddSeparatedMoveToPlan(b);
        AddSeparator(b);
        AddItem(b, "Set Elevation...", kSetElevation);
        if (root && FindSupport(b, root, false, IsCutoutKind)) {
            AddItem(b, DeckOrFloor(b.support, "Elevate to selected deck", "Elevate to selected floor"), kElevateSurface);
        }
        AddFraming(b, ShowCutoutFramingDialog);
        break;
    case ObjectKind::Deck:
        // Only a press on an edge of the deck opens its menu.
        if (!HitSegment(b.hit)) {
            return false;
        }
        AddObjectTopic(b);
        AddSeparatedMoveToPlan(b);
        if (root && FindSupport(b, root, false, IsDeckKind)) {
            AddItem(b, DeckOrFloor(b.support, "Elevate to selected deck", "Elevate to selected floor"), kElevateSurface);
        }
        AddFraming(b, ShowDeckFramingDialog);
        break;
    case ObjectKind::FloorJoist:
    case ObjectKind::FramingBeam:
    case ObjectKind::FramingColumn:
        AddObjectTopic(b);
        AddSeparatedMoveToPlan(b);
        AddSeparator(b);
        AddItem(b, "Set Elevation...", kSetElevation);
        break;
    default:
        // Cabinets are handled here and not as cases because a library object's place depends on
        // its root, which a switch on Kind cannot tell.
        if (!IsCabinetMenuObject(obj, root)) {
            return false;
        }
        AddObjectTopic(b);
        // A wall cabinet gets no Move To Plan. The submenu then stays unattached and
        // BuildObjectContextMenu destroys it.
        if (obj->Kind != ObjectKind::WallCabinet) {
            AddSeparatedMoveToPlan(b);
        }
        if (root && FindSupport(b, root, false, IsCabinetGroup)) {
            AddSeparator(b);
            AddItem(b, "Elevate to selected floor's surface", kElevateSurface);
        }
        break;
    }
    AddToolGuides(b);
    return true;
}

// Takes the commandA slot, so a menu with this block puts its own command in another slot. Edging
// and survey coordinates use commandB for that reason.
void AddPlantFill(MenuBuild& b) {
    AddSeparator(b);
    AddItem(b, "Plant Fill...", kKindCommandA);
    b.commandA = KindCommand::PlantFill;
}

// The menu of a group made by the detail or 2D symbol add-on.
void BuildAddonGroupMenu(MenuBuild& b) {
    const int32_t addon = AddonGroupId(b.object);
    if (IsAddonInstalled(addon)) {
        // Borrows the elevate id. CarryOut sees StartRootAddon in commandA and starts the add-on
        // instead of elevating, so the assignment below must go with this item.
        AddItem(b, addon == 117 ? "Edit Detail..." : "Edit 2D Symbol...", kElevateSurface);
        AddSeparator(b);
        b.commandA = KindCommand::StartRootAddon;
    }
    AddMoveToPlan(b);
    AddToolGuides(b);
}

// Library objects and custom objects.
void BuildLibraryMenu(MenuBuild& b, bool custom) {
    PlanObject* root = b.root;
    if (!custom) {
        // The topic is given outright, without ObjectMenuTopic. A custom object gets no topic
        // block.
        AddTopicBlock(b, "Object Library", 7066);
        AddSeparator(b);
    }
    if (custom && IsAddonInstalled(133)) {
        AddItem(b, "3D Vextor Ziv...", kKindCommandC);
        // The lock is a mark and does not disable the item. A flagged object can still be chosen,
        // and RunKindCommand then shows the protection message instead of the workshop.
        if (root && PointEditFlag(root) == 1 && b.lock) {
            SetMenuItemBitmaps(b.menu, kKindCommandC, MF_BYCOMMAND, b.lock, nullptr);
        }
        AddSeparator(b);
        // Custom objects use commandC and ordinary library objects commandA. RunKindCommand relies
        // on that difference to apply the protection check to custom objects only.
        b.commandC = KindCommand::Workshop;
    } else if (!custom && IsAddonInstalled(107)) {
        AddItem(b, "3D Vextor...", kKindCommandA);
        AddSeparator(b);
        b.commandA = KindCommand::Workshop;
    }
    // The blocks before this end with their own separator, so the next one is added just when the
    // submenu really went in.
    if (AddMoveToPlan(b)) {
        AddSeparator(b);
    }
    AddElevationPair(b, root);
    if (root) {
        const ElevateFilter filter = custom ? IsCustomGroup : IsLibraryGroup;
        // Floors and decks are tried before ceilings. The ceiling search runs when this one finds
        // nothing, and it then replaces the null support.
        if (FindSupport(b, root, false, filter)) {
            AddSeparator(b);
            if (b.support->Kind == ObjectKind::Deck) {
                AddItem(b, "Elevate to selected deck's surface", kElevateSurface);
                AddItem(b, "Elevate to selected deck's base", kElevateBase);
            } else {
                AddItem(b, "Elevate to selected floor's surface", kElevateSurface);
                // A wall as support stands for an auto-floor, for which just the surface is
                // offered. A real floor gets both surface and base.
                if (b.support->Kind != ObjectKind::Wall) {
                    AddItem(b, "Elevate to selected floor's base", kElevateBase);
                }
            }
        } else if (FindSupport(b, root, true, filter)) {
            AddSeparator(b);
            // Uses the base id, so ElevateSelection passes 0 as the surface flag: the object goes
            // to the ceiling's underside choice, not its top.
            AddItem(b, "Elevate to selected ceiling", kElevateBase);
        }
        AddCastShadows(b);
    }
    AddToolGuides(b);
    AddSeparator(b);
    AddItem(b, "Object Information...", kNameItem);
    // Without this flag CarryOut would look for a nameTarget, find none in this menu and do
    // nothing.
    b.objectInformation = true;
}

bool InKinds(int16_t kind, std::initializer_list<int16_t> kinds) {
    for (int16_t k : kinds) {
        if (k == kind) {
            return true;
        }
    }
    return false;
}

// The range takes in both ends, 229 and 247. It shares no kind with IsCeilingSymbol, and kind 120
// is in neither because BuildGeneralMenu treats it apart.
bool IsSurfaceSymbol(int16_t k) {
    return InKinds(k, {68, 71, 98, 110, 118, 121, 122, 123, 146, 147, 149}) || (k >= 229 && k <= 247);
}

bool IsCeilingSymbol(int16_t k) {
    return InKinds(k, {69, 72, 79, 80, 81, 82, 88, 119, 148});
}

// The general menu of every kind without a menu of its own. False when it shows none.
bool BuildGeneralMenu(MenuBuild& b) {
    PlanObject* obj = b.object;
    PlanObject* root = b.root;
    const int16_t k = obj->Kind;
    // The group code counts just when the root is a group; otherwise 0 stands for no add-on, and
    // the add-on branches below are passed over.
    const int32_t addon = root && root->Kind == ObjectKind::Group ? root->GroupCode : 0;
    if (k == 134 && addon != 0) {
        return false;
    }
    const char* topic = nullptr;
    int16_t topicId = 0;
    // A topic wins over the add-on item. The item appears for an object without a topic, and then
    // needs the add-on list window and an installed add-on.
    if (ObjectMenuTopic(obj, b.hit, &topic, &topicId)) {
        AddTopicBlock(b, topic, topicId);
    } else if (addon != 0 && AddonListWindow() && IsAddonInstalled(addon)) {
        static const struct { int32_t id; const char* text; } kAddonItems[] = {
            {111, "Emberon..."}, {127, "Lagunet..."}, {130, "Soffara..."}, {132, "Hearthon..."}};
        for (const auto& item : kAddonItems) {
            if (item.id == addon) {
                // The add-on's id doubles as the menu id. CarryOut lists the same four numbers as
                // cases, so an entry added here needs a case there or it would go to the frame as
                // a command.
                AddItem(b, item.text, static_cast<UINT>(addon));
            }
        }
    }
    if (root) {
        // The searches here pass no filter, so the root alone moves, whatever else is selected.
        b.elevateRootAlone = true;
        if (IsSurfaceSymbol(k)) {
            if (FindSupport(b, root, false, nullptr)) {
                AddSeparator(b);
                AddItem(b, DeckOrFloor(b.support, "Elevate to selected decks's surface", "Elevate to selected floor's surface"),
                        kElevateSurface);
            }
        } else if (IsCeilingSymbol(k) || k == 120) {
            if (FindSupport(b, root, false, nullptr)) {
                // Kind 120 can go to the surface or the base of a floor, and to the base only when
                // the support is not a wall. The other kinds in this branch are offered just the
                // base.
                if (k == 120) {
                    AddSeparator(b);
                    AddItem(b, "Elevate to selected floor's surface", kElevateSurface);
                    if (b.support->Kind != ObjectKind::Wall) {
                        AddItem(b, "Elevate to selected floor's base", kElevateBase);
                    }
                } else if (b.support->Kind == ObjectKind::Deck) {
                    AddSeparator(b);
                    AddItem(b, "Elevate to selected decks's base", kElevateBase);
                } else if (b.support->Kind != ObjectKind::Wall) {
                    // A wall as support adds no item for these kinds. The ceiling search is not
                    // tried either, because the floor search did succeed.
                    AddSeparator(b);
                    AddItem(b, "Elevate to selected floor's base", kElevateBase);
                }
            } else if (FindSupport(b, root, true, nullptr)) {
                AddSeparator(b);
                AddItem(b, "Elevate to selected ceiling", kElevateBase);
            }
        } else if (addon == 111 && AddonListWindow() && FindSupport(b, root, false, nullptr)) {
            AddSeparator(b);
            AddItem(b, DeckOrFloor(b.support, "Elevate to selected deck's surface", "Elevate to selected floor's surface"),
                    kElevateSurface);
        }
    }
    // The description belongs to the attached component, so the dialog is given the root's first
    // child and not the pressed object.
    if (InKinds(k, {88, 98, 121, 122, 123}) && root && root->FirstChild &&
        root->FirstChild->Subkind == kSubkindAttachedComponent) {
        AddSeparator(b);
        AddItem(b, "Description...", kNameItem);
        b.nameTarget = root->FirstChild;
    }
    AddSeparatedMoveToPlan(b);
    AddToolGuides(b);
    return true;
}

// The site, annotation and drawing objects' menus. False when the kind is not one of them.
bool BuildSiteMenu(MenuBuild& b, bool* shown) {
    PlanObject* obj = b.object;
    PlanObject* root = b.root;
    *shown = true;
    // Two answers come out of this switch. The return value says whether the kind belongs here,
    // and shown whether its menu is to appear; BuildKindMenu reads shown only after a true return.
    switch (obj->Kind) {
    case ObjectKind::Topography:
    case ObjectKind::SlopeSection:
        AddObjectTopic(b);
        break;
    case ObjectKind::SlopeLot:
        *shown = false;
        // Handled but without a menu. Returning false instead would send the kind on to the
        // general menu.
        return true;
    case ObjectKind::Plant:
        AddObjectTopic(b);
        AddSeparator(b);
        AddItem(b, "Locate Plant", kKindCommandB);
        AddItem(b, "Plant Details...", kKindCommandA);
        b.commandB = KindCommand::LocatePlant;
        b.commandA = KindCommand::PlantDetails;
        AddSeparatedMoveToPlan(b);
        AddSeparator(b);
        AddElevationPair(b, obj);
        break;
    case ObjectKind::Pathway:
        AddObjectTopic(b);
        AddPlantFill(b);
        AddSeparator(b);
        AddMoveToPlan(b);
        AddSeparator(b);
        AddElevationPair(b, obj);
        break;
    case ObjectKind::Fence:
        AddObjectTopic(b);
        AddSeparatedMoveToPlan(b);
        AddSeparator(b);
        AddElevationPair(b, obj);
        break;
    case ObjectKind::FillRegion:
    case ObjectKind::GroundFill:
        AddObjectTopic(b);
        AddPlantFill(b);
        AddItem(b, "Create Edging Border", kKindCommandB);
        b.commandB = KindCommand::CreateEdging;
        AddSeparator(b);
        AddMoveToPlan(b);
        AddSeparator(b);
        AddElevationPair(b, obj);
        break;
    case ObjectKind::PropertyLine:
        AddObjectTopic(b);
        AddPlantFill(b);
        AddSeparator(b);
        // The item and its separator go in together, just for a property line that the survey
        // check accepts.
        if (IsSurveyEditable(obj)) {
            AddItem(b, "Edit Survey Coordinates...", kKindCommandB);
            AddSeparator(b);
            b.commandB = KindCommand::SurveyCoordinates;
        }
        AddMoveToPlan(b);
        break;
    case ObjectKind::DimensionLabel:
    case ObjectKind::Dimension:
    case ObjectKind::RotatedText:
        AddObjectTopic(b);
        AddSeparatedMoveToPlan(b);
        break;
    case ObjectKind::MultiLineText:
    case ObjectKind::DetailObject:
        // Group membership is tested before the plain kind, since text and detail shapes can be
        // parts of a larger object that has a menu of its own. Those builders add the tool guides
        // themselves, so these paths return at once.
        if (IsInAddonGroup117(obj) || IsInAddonGroup123(obj)) {
            BuildAddonGroupMenu(b);
            return true;
        }
        if (obj->Kind == ObjectKind::DetailObject && IsCustomObjectGroup(obj)) {
            BuildLibraryMenu(b, true);
            return true;
        }
        AddObjectTopic(b);
        // A switch connector is a detail shape that gets no plant fill, so it takes the same short
        // menu as multi-line text.
        if (obj->Kind == ObjectKind::DetailObject && obj->Subkind != kSubkindSwitchConnector) {
            AddPlantFill(b);
            AddSeparator(b);
            AddMoveToPlan(b);
        } else {
            AddSeparatedMoveToPlan(b);
        }
        break;
    case ObjectKind::AnimationPath: {
        AddObjectTopic(b);
        HitRecord* hit = b.hit;
        // HitSegment accepts a null hit but the second half reads it directly. That holds because
        // BuildObjectContextMenu returns early on a null hit.
        if (HitSegment(hit) || (hit->onPoint && hit->point)) {
            // The pressed point becomes the path's only selected point, menu chosen or not.
            SetObjectSelected(obj, kDeselectObjects, 0);
            // Comes after the deselection, which would otherwise clear it again, and before
            // AnyPointSelected decides whether Snap Path Views is grey.
            SetPointSelected(hit->point, kSelectObjects, 1);
            AddSeparator(b);
            AddItem(b, "Update 3D From Animation Segment", kKindCommandC);
            // Set only where hit->point is known to be there, which the command later uses
            // unchecked.
            b.commandC = KindCommand::UpdateFromPath;
        }
        AddSeparator(b);
        // Snapping turns the selected keys only: with none selected the item has nothing to do.
        AddItem(b, "Snap Path Views", kKindCommandA, MF_STRING | (AnyPointSelected(obj) ? 0 : MF_GRAYED));
        b.commandA = KindCommand::SnapPathViews;
        AddItem(b, "Animation Path Name", kAnimationPathName);
        AddItem(b, "Reverse Animation Path", kKindCommandB);
        b.commandB = KindCommand::ReversePath;
        AddSeparatedMoveToPlan(b);
        break;
    }
    case ObjectKind::VistaluxImage:
        AddObjectTopic(b);
        // The shadow state is kept on the root, so without a root the item is left out.
        if (root) {
            AddCastShadows(b);
        }
        AddSeparatedMoveToPlan(b);
        break;
    default:
        return false;
    }
    AddToolGuides(b);
    (void)root;
    return true;
}

bool BuildKindMenu(MenuBuild& b) {
    // The order of the tests decides the menu: library objects outside cabinet groups, wall
    // symbols, site kinds, building kinds, then the general menu for what is left. False means
    // that nothing is to be shown.
    const int16_t k = b.object->Kind;
    if (k == ObjectKind::LibraryObject && !(b.root && IsCabinetGroup(b.root))) {
        BuildLibraryMenu(b, false);
        return true;
    }
    if (k == ObjectKind::WallSymbol) {
        const char* topic = nullptr;
        int16_t topicId = 0;
        if (ObjectMenuTopic(b.object, b.hit, &topic, &topicId)) {
            AddTopicBlock(b, topic, topicId);
        }
        const auto* record = static_cast<const OpeningRecord*>(b.object->KindData);
        // Limited to symbol codes 90 to 97, both included, whose record has style 196. A toilet
        // (90) with another style gets no Description item.
        if (b.object->Subkind >= 90 && b.object->Subkind <= 97 && record && record->style == 196) {
            AddSeparator(b);
            AddItem(b, "Description...", kNameItem);
            b.nameTarget = b.object;
        }
        AddToolGuides(b);
        return true;
    }
    bool shown = false;
    if (BuildSiteMenu(b, &shown)) {
        return shown;
    }
    // This list mirrors the cases of BuildBuildingMenu. A kind given a case there but not listed
    // here would still end in the general menu.
    if (IsCabinetMenuObject(b.object, b.root) || InKinds(k, {ObjectKind::Wall, ObjectKind::Floor, 50, ObjectKind::Roof,
            ObjectKind::FreehandRoof, ObjectKind::Skylight, ObjectKind::DormerCutout, ObjectKind::Door,
            ObjectKind::Window, ObjectKind::Accessory, ObjectKind::Stairway, ObjectKind::Railing, ObjectKind::Cutout,
            ObjectKind::Deck, ObjectKind::DeckStep, ObjectKind::StiffenerBeam, ObjectKind::FoundationPier,
            ObjectKind::AirDuct, ObjectKind::FloorJoist, ObjectKind::FramingBeam, ObjectKind::FramingColumn})) {
        return BuildBuildingMenu(b);
    }
    return BuildGeneralMenu(b);
}

void LocatePlant(PlanObject* plant) {
    // A custom plant is looked up by the text in its KindData, which is read as a string for this
    // subkind only. Other plants are searched for by the object.
    if (plant->Subkind == kSubkindCustomPlant) {
        FindPlantInLibrary(static_cast<const char*>(plant->KindData));
    } else {
        SearchPlantsForObject(plant, 0);
    }
}

// SendMessage returns after the frame has handled the command, and the Tips case relies on that.
// Without a frame window the command is dropped.
void SendFrameCommand(UINT id, LPARAM lParam) {
    if (HWND frame = FrameWindow()) {
        SendMessageA(frame, WM_COMMAND, id, lParam);
    }
}

// Ids 20 and 21: every selected object of the active floor that the family elevates, or the root
// alone, onto the support; one "Auto-Elevate" step when any moved.
void ElevateSelection(MenuBuild& b, UINT id) {
    const uint8_t surface = id == kElevateSurface ? 1 : 0;
    bool any = false;
    if (b.elevateRootAlone) {
        // The root moves whether it is selected or not; the filter and the selection are not
        // consulted.
        any = b.root && ElevateToSupport(b.root, b.support, surface);
    } else if (Document* doc = g_App.currentDocument; doc && doc->activeLayer) {
        for (PlanObject* o = doc->activeLayer->FirstObject; o; o = o->Next) {
            // The order matters: ElevateToSupport changes the object, so it stands last and runs
            // only for a selected object that passes the filter. The loop goes on after a success,
            // so the whole selection moves.
            if (b.elevateFilter && b.elevateFilter(o) && IsObjectSelected(o) && ElevateToSupport(o, b.support, surface)) {
                any = true;
            }
        }
    }
    if (any) {
        // Stored once after the loop, so three moved objects make one undo step, and a command
        // that moved none makes no step.
        StoreUndoState("Auto-Elevate");
    }
}

void RunKindCommand(MenuBuild& b, KindCommand command) {
    PlanObject* obj = b.object;
    switch (command) {
    case KindCommand::ReverseStair:
        // The stair is rebuilt from its reversed points before the 3D refresh and the redraw, and
        // the undo state comes last so that it records the finished change.
        ReverseObjectDirection(obj);
        RegenerateStairway(obj);
        RefreshObject3D(obj);
        RedrawDesignViews();
        StoreUndoState(GetLocalizedString("Reverse Staircase Direction"));
        break;
    case KindCommand::ReversePath:
        ReverseObjectDirection(obj);
        RedrawDesignViews();
        StoreUndoState(GetLocalizedString("Reverse Animation Path"));
        break;
    case KindCommand::CreateEdging:
        CreateEdgingFromObject(obj);
        break;
    case KindCommand::SurveyCoordinates:
        DialogBoxParamA(g_App.resourceModule, "BORNAVA_MAIN", FrameWindow(), SurveyCoordinatesDlgProc,
                        reinterpret_cast<LPARAM>(obj));
        break;
    case KindCommand::PlantFill:
        FillShapeWithPlants(obj);
        break;
    case KindCommand::LocatePlant:
        LocatePlant(obj);
        break;
    case KindCommand::PlantDetails:
        // The document and its settings were checked when BuildObjectContextMenu began, so they
        // are used here without another test.
        ShowPlantDetailsDialog(g_App.currentDocument->settings, obj);
        break;
    case KindCommand::UpdateFromPath:
        JumpCameraToPathKey(b.hit->point, 3, 0);
        break;
    case KindCommand::SnapPathViews:
        SnapPathViews(obj);
        break;
    case KindCommand::Workshop:
        // The protection test holds for the custom object menu, recognised by its commandC. The
        // ordinary library menu keeps the workshop in commandA and goes straight to the launch.
        if (b.commandC == KindCommand::Workshop && b.root && PointEditFlag(b.root) == 1) {
            ShowProtectedObjectMessage();
        } else {
            LaunchWorkshopOnObject(obj);
        }
        break;
    // Flips zero to 1 and any other value to 0, matching the check mark that AddCastShadows draws
    // for zero.
    case KindCommand::CastShadows:
        // A change to the design like any other: one undo step, so closing offers to save it.
        b.root->AccentColour.Green = b.root->AccentColour.Green == 0 ? 1 : 0;
        RedrawDesignViews();
        UpdatePropertyPanel(1);
        StoreUndoState(GetLocalizedString("Cast Shadows"));
        break;
    case KindCommand::StartRootAddon:
        // The add-on to start is named by the root's group code, and nothing starts without the
        // add-on list window.
        if (b.root && AddonListWindow()) {
            StartAddonById(b.root->GroupCode);
        }
        break;
    case KindCommand::None:
        break;
    }
}

// Carries out the chosen id: the kind's own rules first, then the common ones.
void CarryOut(MenuBuild& b, UINT id) {
    switch (id) {
    case kHelpItem:
        SendFrameCommand(kHelpCommand, b.topicId);
        return;
    case kTipsItem: {
        const int16_t saved = g_App.currentToolId;
        // The topic id stands in as the current tool while the tips command runs, since the
        // message itself carries no id. It is put back right after, so the user's tool does not
        // change.
        g_App.currentToolId = b.topicId;
        SendFrameCommand(kTipsCommand, 0);
        g_App.currentToolId = saved;
        return;
    }
    case kElevateSurface:
        // The add-on test comes first because an add-on menu has no support, and the edit item
        // would otherwise do nothing.
        if (b.commandA == KindCommand::StartRootAddon) {
            RunKindCommand(b, KindCommand::StartRootAddon);
        } else if (b.support) {
            ElevateSelection(b, id);
        }
        return;
    case kElevateBase:
        if (b.support) {
            ElevateSelection(b, id);
        }
        return;
    // Both points are present, because the item is added only when HitSegment was true for this
    // same hit.
    case kSlopeToEdge:
        // A change to the design like any other: one undo step, so closing offers to save it.
        SetSlopeToEdge(b.object, b.hit->point, b.hit->nextPoint);
        StoreUndoState(GetLocalizedString("Set Slope To Edge"));
        return;
    case kFramingItem:
        if (b.framingDialog) {
            b.framingDialog();
        }
        return;
    case kNameItem:
        if (b.objectInformation) {
            ShowObjectInformationDialog(g_App.currentDocument->settings, b.root ? b.root : b.object);
        } else if (b.nameTarget) {
            ShowObjectNameDialog(g_App.currentDocument->settings, b.nameTarget);
        }
        return;
    case kKindCommandA:
        RunKindCommand(b, b.commandA);
        return;
    case kKindCommandB:
        RunKindCommand(b, b.commandB);
        return;
    case kKindCommandC:
        RunKindCommand(b, b.commandC);
        return;
    case kAnimationPathName:
        ShowAnimationPathNameDialog(b.object);
        return;
    // These are the add-on ids that BuildGeneralMenu uses as item ids.
    case 111:
    case 127:
    case 130:
    case 132:
        if (AddonListWindow()) {
            StartAddonById(static_cast<int32_t>(id));
        }
        return;
    default:
        // Takes the remaining ids, among them the Move To Plan entries and the elevation, float
        // and tool guides commands.
        SendFrameCommand(id, 0);
    }
}

// The root must not be null. The caller owns the returned menu until AddMoveToPlan attaches it;
// null on failure simply leaves the submenu out.
HMENU BuildMoveToPlanMenu(const PlanObject* root) {
    HMENU sub = CreatePopupMenu();
    if (!sub) {
        return nullptr;
    }
    for (const PlanMenuEntry& e : kMoveToPlan) {
        // The check needs an exact match, so PlanBits of 128 checks "Landscape", while a sum such
        // as 130 checks no entry.
        AppendMenuA(sub, MF_STRING | (root->PlanBits == e.planBit ? MF_CHECKED : 0), e.id, GetLocalizedString(e.text));
    }
    return sub;
}

} // namespace

void ShowProtectedObjectMessage() {
    ShowMessageBox(FrameWindow(), GetLocalizedString("This object is protected by its manufacturer and cannot be edited."),
                   g_App.messageCaption, MB_OK | MB_ICONINFORMATION);
}

// Also fills the box, in client coordinates, while the anchor returned is in screen coordinates.
// Without a window the client area counts as empty and the anchor is not converted.
POINT ObjectMenuBoxAnchor(HWND designWindow, RECT* box) {
    RECT client = {};
    if (designWindow) {
        GetClientRect(designWindow, &client);
    }
    const int w = GetSystemMetrics(SM_CXVSCROLL);
    // Centres the box over the scroll bar's width. With a client area 800 wide and a scroll bar of
    // 17, left is 800 - 17 + 1 + 1 = 785, the box runs from 785 to 798 and from 1 to 14, and the
    // anchor is at 801, 15.
    const int left = client.right - w + (w - 15) / 2 + 1;
    RECT r = {left, client.top + 1, left + kObjectBoxSize, client.top + 14};
    if (box) {
        *box = r;
    }
    POINT anchor = {r.left + 16, r.bottom + 1};
    if (designWindow) {
        ClientToScreen(designWindow, &anchor);
    }
    return anchor;
}

// The hit must be given, but it may hold no object, in which case no object menu is built. The
// point is used for a right press only and may be null, which leaves the menu at the box.
void BuildObjectContextMenu(HitRecord* hit, const POINT* point, int16_t mode) {
    HWND view = PlanViewWindow();
    Document* doc = g_App.currentDocument;
    if (!view || !doc || !doc->settings || !hit) {
        return;
    }
    HWND designWindow = GetParent(view);
    RECT box;
    POINT anchor = ObjectMenuBoxAnchor(designWindow, &box);
    const uint8_t savedToolGuides = g_App.toolGuides;
    // TPM_RETURNCMD makes the choice come back as a return value, so CarryOut can run it after the
    // menu is gone. Right alignment puts the menu's right edge at the anchor beside the box.
    UINT flags = TPM_RETURNCMD | TPM_RIGHTALIGN;
    switch (mode) {
    case kRightPressMenu:
        // Cleared for the whole call, the chosen command included, and restored near the end. A
        // return added in between would leave the tool guides off.
        g_App.toolGuides = 0;
        flags = TPM_RETURNCMD | TPM_RIGHTBUTTON;
        if (point) {
            anchor = *point;
        }
        break;
    case kEmptyBoxMenu:
        if (HMENU menu = CreatePopupMenu()) {
            AppendMenuA(menu, MF_STRING | MF_GRAYED, 0, GetLocalizedString("(Select an Object)"));
            TrackButtonPopupMenu(menu, flags, anchor.x, anchor.y, FrameWindow(), nullptr);
            DestroyMenu(menu);
        }
        // Leaves before any bitmap is loaded or flag changed, so there is nothing to clean up.
        return;
    case kToolGuidesMenu:
        if (!g_App.toolGuides) {
            return;
        }
        if (HDC dc = GetDC(designWindow)) {
            DrawEdge(dc, &box, EDGE_SUNKEN, BF_RECT);
            ReleaseDC(designWindow, dc);
        }
        break;
    default:
        break;
    }
    MenuBuild b;
    b.hit = hit;
    // Read after the switch on purpose, so that it sees the cleared flag of a right press.
    b.toolGuides = g_App.toolGuides != 0;
    HMODULE resources = g_App.resourceModule;
    // Each bitmap may fail to load; the builders and the clean-up test for null, and a menu
    // without them just lacks the marks.
    b.tips = static_cast<HBITMAP>(LoadImageA(resources, MAKEINTRESOURCEA(105), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
    b.help = static_cast<HBITMAP>(LoadImageA(resources, MAKEINTRESOURCEA(106), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
    b.lock = static_cast<HBITMAP>(LoadImageA(resources, "COPYRIGHT", IMAGE_BITMAP, 0, 0, LR_LOADTRANSPARENT));

    if (hit->object) {
        b.object = hit->object;
        b.root = GetRootObject(hit->object);
        if (b.root) {
            b.moveToPlan = BuildMoveToPlanMenu(b.root);
            if (b.root->Kind == ObjectKind::Group && b.root->FirstChild &&
                b.root->FirstChild->Kind == ObjectKind::LibraryObject) {
                // A press on any member of such a group works on its first child, so the whole
                // group has one menu. The caller's hit record is changed as well and keeps the new
                // object after the call.
                b.object = b.root->FirstChild;
                hit->object = b.object;
            }
        }
        b.menu = CreatePopupMenu();
        if (b.menu && BuildKindMenu(b)) {
            const int chosen = TrackButtonPopupMenu(b.menu, flags, anchor.x, anchor.y, FrameWindow(), nullptr);
            // Destroyed before the command runs, since a command may open a dialog. An attached
            // submenu goes with it, and its flag stays true so that it is not destroyed again
            // below.
            DestroyMenu(b.menu);
            b.menu = nullptr;
            // Zero means the menu was closed without a choice, and then no command runs.
            if (chosen > 0) {
                CarryOut(b, static_cast<UINT>(chosen));
            }
        } else if (b.menu) {
            // Hands the submenu back to the clean-up below, which destroys it because the flag is
            // now false.
            b.moveToPlanAttached = false;
            // The submenu may already sit in the menu not shown; take it out before the menu goes.
            const int count = GetMenuItemCount(b.menu);
            // Runs from the last item to the first, so a removal does not shift the positions
            // still to be visited. RemoveMenu detaches a submenu without destroying it.
            for (int i = count - 1; i >= 0; --i) {
                if (GetSubMenu(b.menu, i) == b.moveToPlan) {
                    RemoveMenu(b.menu, i, MF_BYPOSITION);
                }
            }
            DestroyMenu(b.menu);
        }
    }
    if (mode == kRightPressMenu) {
        g_App.toolGuides = savedToolGuides;
    }
    // Covers a menu that was shown without Move To Plan as well as one that was not shown at all.
    if (b.moveToPlan && !b.moveToPlanAttached) {
        DestroyMenu(b.moveToPlan);
    }
    // Comes after the menu is destroyed, as its items use these bitmaps while they exist.
    for (HBITMAP bitmap : {b.tips, b.help, b.lock}) {
        if (bitmap) {
            DeleteObject(bitmap);
        }
    }
    // Runs whether or not something was chosen, since building the menu can itself change the
    // selection, as it does for an animation path.
    UpdateSelectedSegmentInfo();
}
