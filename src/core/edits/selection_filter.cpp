// The selection filter: which option decides an object, the Ctrl-click rule, and the dialog that
// checks the options.
#include "core/edits/selection_filter.h"

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_table.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

// Answers whether an object may be picked by reducing it to one check-box id and reading that id's
// byte in this array. IsAllowedBySelectionFilter first settles the cases that need no option, then
// goes from JudgedObject through DecidingOption to Flag. The dialog procedure copies the bytes
// into the boxes when it opens and copies the boxes back only on OK. The Ctrl state comes from a
// replaceable reader, or from the value a SelectionFilterPass is holding. The bytes start at 0, so
// until something sets them a filtered Ctrl-click refuses an object that has an option.
uint8_t SelectionFilterFlags[kSelectionFilterLastId - kSelectionFilterFirstId + 1];

namespace {

bool ReadControlKey() {
    // The high bit tells that the key is down now; the mask drops the low bit, which
    // GetAsyncKeyState may also set.
    return (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
}

constexpr uint32_t kLandscapePlanBits = 128;

// The tools whose Ctrl-clicks the filter limits: Select Objects, Resize Segment, Rotate, Add and
// Remove Point, the two fillets and the chamfer.
bool IsFilteredTool(int16_t tool) {
    return ToolInSet(tool, kFilteredSet);
}

// The options, by their check-box ids.
enum Option : int {
    // Lies outside the array's id range, so it must be tested for before Flag is called: Flag(0)
    // would index byte -100.
    kNoOption = 0,
    // Each value is both a control id in the dialog and, less 100, a position in
    // SelectionFilterFlags: kDoors is box 101 and byte 1. Renumbering an option therefore means
    // renumbering its box too.
    kWalls = 100, kDoors = 101, kWindows = 102, kAccessories = 103, kStairs = 104, kRailing = 105,
    kFloors = 106, kFloorCutouts = 107, kFoundationBeams = 108, kFoundationPiers = 109,
    kFoundationCables = 110, kFoundationSlopes = 111, kWorkshopObjects = 112, kCabinets = 113,
    kVistaluxObjects = 114, kReceptsSwitches = 115, kLights = 118, kPhoneJacks = 119, kSmokeDetectors = 120,
    kThermostats = 121, kCeilingFans = 122, kSwitchConnectors = 123, kRoofs = 124, kHvacDucts = 125,
    kHvacSupplies = 126, kHvacUnits = 127, kBaseHeaters = 128, kToilets = 129, kSinks = 130, kTubs = 131,
    kWaterHeaters = 132, kBibs = 133, kFloorDrains = 134, k2DDetails = 135, kDecks = 136, kPropertyLines = 137,
    kPathways = 138, kEdging = 139, kFencing = 140, kGroundFill = 141, kPlants = 142, kSprinklers = 143,
    kTopoCutouts = 144, kPools = 145, kDimensions = 146, kText = 147, kFireplaces = 148, kZapkitGroups = 149,
    k2DSymbolGroups = 150, kRooms = 151, kWallPerimeters = 152, kPatios = 153, kAnimationPaths = 154,
    kTopography = 155,
};

// Both ends count, so In(67, 65, 67) is true.
bool In(int value, int low, int high) {
    return value >= low && value <= high;
}

// The option of a symbol code that the electrical, heating and plumbing options share between the
// free-standing symbols (their kind) and, for `onWall`, the symbols on walls (their code).
Option SymbolOption(int code, bool onWall) {
    // Codes 68, 69, 71 and 72 count here only for free-standing symbols. With `onWall` they fall
    // through to the wall table, which has no entry for them, and so pass unfiltered.
    if (code == 55 || In(code, 65, 67) || code == 70 || In(code, 73, 78) || (!onWall && (code == 68 || code == 69 ||
                                                                                    code == 71 || code == 72))) {
        return kReceptsSwitches;
    }
    // Symbols on walls have a shorter table and must not reach the ranges below. Code 80 gives
    // kLights when free-standing but kNoOption on a wall, where 83 is the one light.
    if (onWall) {
        switch (code) {
        case 83: return kLights;
        case 86: return kSmokeDetectors;
        case 84: case 85: return kPhoneJacks;
        case 87: return kThermostats;
        case 88: return kCeilingFans;
        case 124: return kBaseHeaters;
        case 90: return kToilets;
        case 99: case 109: return kBibs;
        case 95: case 96: case 97: return kTubs;
        case 91: case 92: case 93: case 94: return kSinks;
        case 98: return kWaterHeaters;
        // Only the wall table needs this entry: a free-standing kind 138 is given the same option
        // by DecidingOption before it gets here.
        case 138: return kDimensions;
        default: return kNoOption;
        }
    }
    if (In(code, 79, 83) || In(code, 146, 152)) {
        return kLights;
    }
    switch (code) {
    case 86: return kSmokeDetectors;
    case 84: case 85: return kPhoneJacks;
    case 87: return kThermostats;
    case 88: return kCeilingFans;
    case 118: case 119: case 120: return kHvacSupplies;
    case 121: case 122: case 123: return kHvacUnits;
    case 124: return kBaseHeaters;
    case 117: return kHvacDucts;
    case 90: return kToilets;
    case 99: case 109: return kBibs;
    case 95: case 96: case 97: return kTubs;
    case 91: case 92: case 93: case 94: return kSinks;
    case 110: return kFloorDrains;
    case 98: return kWaterHeaters;
    default: return kNoOption;
    }
}

// A group: by its subkind, then its symbol code (only the codes free-standing symbols carry as a
// group), then the add-on that made it, then a library object as its first member.
Option GroupOption(const PlanObject* group) {
    // The subkind outranks everything below, so a fireplace group stays under kFireplaces whatever
    // symbol code it carries.
    switch (group->Subkind) {
    case 15: return k2DSymbolGroups;
    case kSubkindFireplaceGroup: return kFireplaces;
    case kSubkindCabinetGroup: return kCabinets;
    case kSubkindPoolGroup: return kPools;
    default: break;
    }
    // For a group the symbol code is held in Material. Codes missing from this shorter list, such
    // as 90, do not decide a group; it goes on to the two tests at the end.
    const int code = group->Material;
    if (code == 68 || code == 69 || code == 71 || code == 72) {
        return kReceptsSwitches;
    }
    if (In(code, 79, 83) || In(code, 146, 152)) {
        return kLights;
    }
    switch (code) {
    case 88: return kCeilingFans;
    case 118: case 119: case 120: return kHvacSupplies;
    case 121: case 122: case 123: return kHvacUnits;
    case 110: return kFloorDrains;
    case 98: return kWaterHeaters;
    default: break;
    }
    // Tested before the first member, so a group with a nonzero GroupCode that also begins with a
    // library object falls under kZapkitGroups.
    if (group->GroupCode != 0) {
        return kZapkitGroups;
    }
    // Only the first member is looked at, and an empty group has none, hence the null test.
    if (group->FirstChild && group->FirstChild->Kind == ObjectKind::LibraryObject) {
        return kWorkshopObjects;
    }
    return kNoOption;
}

// The option that decides the judged object; kNoOption lets it through.
Option DecidingOption(const PlanObject* obj) {
    const int16_t kind = obj->Kind;
    switch (kind) {
    case ObjectKind::Group: return GroupOption(obj);
    case ObjectKind::WallSymbol: return SymbolOption(obj->Subkind, true);
    case ObjectKind::Wall: return kWalls;
    case ObjectKind::Door: return kDoors;
    case ObjectKind::Window: return kWindows;
    case ObjectKind::Accessory: return kAccessories;
    case ObjectKind::Cabinet: case ObjectKind::IslandCabinet: case ObjectKind::WallCabinet: return kCabinets;
    case ObjectKind::Stairway: return kStairs;
    case ObjectKind::Railing: return kRailing;
    case ObjectKind::Floor: return obj->Subkind == kSubkindPatio ? kPatios : kFloors;
    // The subkind of a cutout is compared with an object kind here: a cutout whose subkind is Deck
    // follows the deck option instead of the floor cutout one.
    case ObjectKind::Cutout: return obj->Subkind == ObjectKind::Deck ? kDecks : kFloorCutouts;
    case ObjectKind::StiffenerBeam: return kFoundationBeams;
    case ObjectKind::FoundationSlope: return kFoundationSlopes;
    case ObjectKind::PostTensionStrand: return kFoundationCables;
    case ObjectKind::FoundationPier: return kFoundationPiers;
    case ObjectKind::PropertyLine: return kPropertyLines;
    case ObjectKind::Plant: case 153: return kPlants;
    case ObjectKind::Pathway: return kPathways;
    case ObjectKind::FillRegion: case ObjectKind::GroundFill: return kGroundFill;
    case ObjectKind::PoolPart: return kPools;
    case ObjectKind::Edging: return kEdging;
    case ObjectKind::GeneratedMesh: return kTopoCutouts;
    case ObjectKind::Fence: return kFencing;
    case ObjectKind::SprinklerHead: return kSprinklers;
    case ObjectKind::Deck: case ObjectKind::DeckStep: return kDecks;
    case ObjectKind::Topography: case ObjectKind::SlopeLot: case ObjectKind::SlopeSection: return kTopography;
    case ObjectKind::RotatedText: case ObjectKind::MultiLineText: return kText;
    case ObjectKind::DetailObject:
        return obj->Subkind == kSubkindSwitchConnector ? kSwitchConnectors : k2DDetails;
    case 112: return kSwitchConnectors;
    case ObjectKind::Roof: case ObjectKind::FreehandRoof: case ObjectKind::Dormer: case ObjectKind::Skylight:
    case ObjectKind::DormerCutout: return kRoofs;
    case ObjectKind::VistaluxImage: return kVistaluxObjects;
    case ObjectKind::AnimationPath: return kAnimationPaths;
    case ObjectKind::LibraryObject: return kWorkshopObjects;
    default: break;
    }
    // These must come before SymbolOption, whose free-standing table has no entry for 138 or 141
    // to 143 and would let them through.
    if (IsDimensionPartKind(kind) || kind == ObjectKind::DimensionLine || kind == 138 || In(kind, 141, 143)) {
        return kDimensions;
    }
    // What remains is judged with its kind as the symbol code: a kind of 90 arriving here gives
    // kToilets, and one the table lacks gives kNoOption.
    return SymbolOption(kind, false);
}

// The object whose kind decides: items on walls by themselves, everything else by its outermost
// group.
const PlanObject* JudgedObject(const PlanObject* obj) {
    const int16_t kind = obj->Kind;
    // The test is on the object itself, before any climb to the root. A window in a grouped wall
    // is still decided by kWindows, while a grouped cabinet is decided by its group.
    if (kind == ObjectKind::Door || kind == ObjectKind::Window || kind == ObjectKind::WallSymbol ||
        kind == ObjectKind::Accessory) {
        return obj;
    }
    return GetRootObject(obj);
}

uint8_t& Flag(int id) {
    // Returns a reference because ReadSelectionFilterDialog writes through it. There is no range
    // check: the id must lie between 100 and 155.
    return SelectionFilterFlags[id - kSelectionFilterFirstId];
}

// Ctrl-clicks are filtered: Ctrl is held now and Select All is not running.
// The Ctrl state a running SelectionFilterPass read: -1 outside a pass, else 0 or 1.
int8_t g_PassCtrl = -1;

bool CtrlHeld() {
    // Outside a pass the reader is called afresh for each question, so two objects judged in a row
    // can see different key states.
    return g_PassCtrl >= 0 ? g_PassCtrl != 0 : selectionFilterCtrlReader();
}

bool FilterActive() {
    return CtrlHeld() && !g_App.selectingAll;
}

constexpr int kCheckAllButton = 2100;
constexpr int kUncheckAllButton = 2101;

void SetEveryBox(HWND dialog, bool checked) {
    // The ids run past the options on both sides. An id without a control is skipped, and
    // BM_SETCHECK has no effect on push buttons such as OK (id 1). The flags themselves do not
    // change here.
    for (int id = 1; id < 200; ++id) {
        if (HWND box = GetDlgItem(dialog, id)) {
            SendMessageA(box, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
}

// Where the document status strip asked the dialog to go: its bottom-left corner at the anchor's
// top-left; otherwise the middle of the screen.
void PlaceSelectionFilterDialog(HWND dialog) {
    RECT box;
    GetWindowRect(dialog, &box);
    const int width = box.right - box.left, height = box.bottom - box.top;
    const RECT& anchor = g_App.selectionFilterAnchor;
    int x, y;
    // An all-zero rectangle means that no anchor was stored; one nonzero edge is enough to use it.
    if (anchor.left || anchor.top || anchor.right || anchor.bottom) {
        x = anchor.left;
        // With the anchor's top at 700 and a dialog 300 high, y is 400 and the dialog's bottom
        // edge meets the anchor.
        y = anchor.top - height;
    } else {
        x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
        y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    }
    // SWP_NOSIZE makes the two zero sizes ignored, so the dialog keeps its own.
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

// A replacement must be callable, since CtrlHeld calls through this pointer without a null test.
bool (*selectionFilterCtrlReader)() = ReadControlKey;

SelectionFilterPass::SelectionFilterPass() : previous_(g_PassCtrl) {
    // CtrlHeld is asked while the old value still stands, so a nested pass takes over the outer
    // pass's state and does not read the key again.
    g_PassCtrl = CtrlHeld() ? 1 : 0;
}

SelectionFilterPass::~SelectionFilterPass() {
    // Passes must end in the reverse order of their start, as scoped objects do; the outermost
    // then puts back -1 and the key is read live again.
    g_PassCtrl = previous_;
}

uint8_t IsAllowedBySelectionFilter(const PlanObject* obj) {
    const Document* doc = g_App.currentDocument;
    const DesignSettings* settings = doc ? doc->settings : nullptr;
    if (!settings) {
        return 0;
    }
    // Stands before the Ctrl test so that it holds for every tool and without Ctrl. It looks at
    // the object's own kind, not its root, and wants exactly 128: plan bits with a further bit set
    // also refuse terrain.
    if (obj && IsTerrainKind(obj->Kind) && settings->CurrentPlanBits != kLandscapePlanBits) {
        return 0;
    }
    if (!FilterActive() || !IsFilteredTool(g_App.currentToolId)) {
        return 1;
    }
    // In a drag with one of the other filtered tools everything that got this far passes; Select
    // Objects and Rotate go on being filtered.
    if (g_App.toolDragging && g_App.currentToolId != kSelectObjectsTool &&
        g_App.currentToolId != kRotateTool) {
        return 1;
    }
    if (!obj) {
        return 1;
    }
    const Option option = DecidingOption(JudgedObject(obj));
    // The stored byte is returned as it is, so the flags should hold only 0 or 1.
    return option == kNoOption ? 1 : Flag(option);
}

uint8_t AreWallPerimetersSelectable() {
    // Neither the current tool nor a drag matters here, unlike in IsAllowedBySelectionFilter; the
    // same goes for rooms below.
    return FilterActive() ? Flag(kWallPerimeters) : 1;
}

uint8_t AreRoomsSelectable() {
    return FilterActive() ? Flag(kRooms) : 1;
}

void SetAllSelectionFilterFlags(uint8_t value) {
    for (uint8_t& flag : SelectionFilterFlags) {
        flag = value;
    }
}

void FillSelectionFilterDialog(HWND dialog) {
    for (int id = kSelectionFilterFirstId; id <= kSelectionFilterLastId; ++id) {
        CheckDlgButton(dialog, id, Flag(id) ? BST_CHECKED : BST_UNCHECKED);
    }
}

void ReadSelectionFilterDialog(HWND dialog) {
    // Starting from 1 means that an id without a control ends as 1.
    SetAllSelectionFilterFlags(1);
    for (int id = kSelectionFilterFirstId; id <= kSelectionFilterLastId; ++id) {
        // The control must be looked up first: IsDlgButtonChecked gives 0 for a missing one, which
        // would read as unchecked and clear its flag.
        if (GetDlgItem(dialog, id) && IsDlgButtonChecked(dialog, id) != BST_CHECKED) {
            Flag(id) = 0;
        }
    }
}

INT_PTR CALLBACK SelectionFilterDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return 0;
    }
    switch (message) {
    case WM_INITDIALOG:
        LocaliseDialog(dialog);
        PlaceSelectionFilterDialog(dialog);
        FillSelectionFilterDialog(dialog);
        // TRUE lets the system give the first control the keyboard focus.
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case kCheckAllButton:
            SetEveryBox(dialog, true);
            return TRUE;
        case kUncheckAllButton:
            SetEveryBox(dialog, false);
            return TRUE;
        case IDOK:
            // The only place where the dialog changes the flags, so Cancel drops even a Check All
            // or Uncheck All.
            ReadSelectionFilterDialog(dialog);
            EndDialog(dialog, 1);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return 0;
}

bool ShowSelectionFilterDialog(Document* document) {
    // The argument serves only for this test; the dialog procedure works from
    // g_App.currentDocument.
    if (!document) {
        return false;
    }
    HINSTANCE module = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
    // DialogBoxParamA gives -1 when the dialog cannot be created, so comparing with 1 counts that
    // as not confirmed, like Cancel's 0.
    return DialogBoxParamA(module, "SELECT_OPTIONS", FrameWindow(), SelectionFilterDlgProc, 0) == 1;
}
