// The cabinet window's pages: the body (base cabinet, top cabinet, counter top, backsplash or bar
// top), the standard properties (arrow step, counts, door placement, hardware library) and the
// fronts (base doors, drawers, top doors with their styles, stacking, inset and pulls). Typed
// lengths and arrow steps go to every selected cabinet as one undo step.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "building/cabinets/cabinet_dimensions.h"
#include "building/cabinets/cabinet_hardware.h"
#include "building/cabinets/cabinet_part_builders.h"
#include "building/cabinets/cabinet_parts.h"
#include "building/cabinets/cabinet_resizes.h"
#include "building/cabinets/cabinet_styles.h"
#include "building/panels/cabinet_window.h"
#include "building/panels/cabinet_window_ids.h"
#include "building/panels/hardware_menus.h"
#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "building/panels/stair_panels.h"
#include "content/textures/texture_files.h"
#include "content/textures/texture_paths.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/cabinet_record.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/dialog_fields.h"
#include "io/undo_ring.h"

namespace {

// Drives the pages of the cabinet window from tables: each row ties control ids to a record field,
// a rule for when it applies and an undo caption. FillCabinetPage takes one cabinet at a time,
// with `first` set for the first, and merges it into what the page shows. HandlePageCommand goes
// the other way: it finds the row for a control and hands a change to EditSelectedCabinets, then
// FinishCabinetEdit gets the number changed and the caption. The current page template and the
// arrow step live in the shared CabinetWindow state, and the two picture maps carry over between
// fills.
constexpr float kLongest = 480.0f;
constexpr int16_t kMostFronts = kMostCabinetFronts;
// Pull positions are stored in this unit, and it is also the smallest arrow step in a design that
// is not metric.
constexpr float kSixteenth = 0.0625f;
constexpr float kMillimetre = 0.03937f;
constexpr float kLongestStep = 120.0f;
constexpr int16_t kCornerOutdoorStyle = 4040;

DesignSettings* Settings() {
    return g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
}

bool In(int16_t value, std::initializer_list<int16_t> set) {
    for (int16_t v : set) {
        if (v == value) {
            return true;
        }
    }
    return false;
}

// These sub styles switch off the frame, door and drawer rows alike, so a code added here affects
// each of those rules at once.
bool IsFrontlessAppliance(int16_t s) {
    return In(s, {4008, 4010, 4017, 4031, 4032, 4034, 4038});
}

// When a row, box or picture applies to a cabinet.
enum class Applies {
    Always,
    Width,           // base style set, not the outdoor corner
    Body,            // base style not 0 or 4001
    ToeKick,         // not 0, 4001 or 4005
    StyleFrame,      // rails and stiles
    Opening,         // the knee opening box
    TopBox,
    Shelves,
    Countertop,
    CounterOverhang,
    CounterBack,
    CounterSidePicture,
    BarTop,
    Backsplash,
    BaseDoors,
    BaseDoorPicture,
    Drawers,
    TopDoors,
    CountDoors,      // the Standard Properties rows
    CountDrawers,
    CountTopDoors,
};

// Shared by two countertop rules and the reflectivity group, so that the rows and the slider
// appear for the same cabinets.
bool IsCountertopStyle(int16_t b) {
    return In(b, {4000, 4002, 4003, 4004, 4008, 4010, 4012, 4017});
}

// Decides from the two style codes, and for some rules from the front counts or the outdoor
// switch. For base style 4001, Body is false and TopBox true: the rows for the cabinet's height
// and depth go grey while the top cabinet's stay live.
bool AppliesTo(Applies a, const CabinetRecord* r) {
    const int16_t b = r->baseStyle;
    const int16_t s = r->subStyle;
    switch (a) {
    case Applies::Always:
        return true;
    case Applies::Width:
        return b != 0 && s != kCornerOutdoorStyle;
    case Applies::Body:
        return !In(b, {0, 4001});
    case Applies::ToeKick:
        return !In(b, {0, 4001, 4005});
    case Applies::StyleFrame:
        return !In(b, {0, 4003}) && !IsFrontlessAppliance(s);
    case Applies::Opening:
        return !In(b, {0, 4001, 4003, 4005, 4006, 4007, 4019}) &&
               !In(s, {4008, 4010, 4011, 4017, 4031, 4032, 4033, 4034, 4036, 4037, 4038, 4039});
    case Applies::TopBox:
        return In(b, {4001, 4002});
    case Applies::Shelves:
        return In(b, {4001, 4002}) && s != 4009;
    case Applies::Countertop:
        return IsCountertopStyle(b);
    case Applies::CounterOverhang:
        return IsCountertopStyle(b) && s != kCornerOutdoorStyle;
    // This holds for an outdoor cabinet that is not the corner, or for base style 4004 whether
    // outdoor or not.
    case Applies::CounterBack:
        return (r->outdoor && s != kCornerOutdoorStyle) || b == 4004;
    case Applies::CounterSidePicture:
        return In(b, {4000, 4002, 4004, 4008, 4010, 4012, 4017}) || (b == 4003 && s != kCornerOutdoorStyle);
    case Applies::BarTop:
        return r->outdoor != 0;
    case Applies::Backsplash:
        return In(b, {4000, 4002, 4003, 4008, 4010, 4017});
    // Needs at least one door, unlike CountDoors below. If the count row had the same condition,
    // its field would go grey at 0 and no door could be added again.
    case Applies::BaseDoors:
        return !In(b, {0, 4001, 4003}) && !IsFrontlessAppliance(s) && r->numOfDoors != 0;
    // Kept apart from BaseDoors because the picture may be coloured where the fields are off: base
    // style 4001 is excluded there but not here.
    case Applies::BaseDoorPicture:
        return !In(b, {0, 4003}) && !IsFrontlessAppliance(s) && r->numOfDoors != 0;
    case Applies::Drawers:
        return !In(b, {0, 4001, 4003, 4005, 4006, 4007}) && !IsFrontlessAppliance(s) && r->numOfDrawers != 0;
    case Applies::TopDoors:
        return In(b, {4001, 4002, 4006, 4007}) && r->numOfTopDoors >= 1;
    case Applies::CountDoors:
        return !In(b, {0, 4001, 4003}) && !IsFrontlessAppliance(s) && s != 4009;
    case Applies::CountDrawers:
        return !In(b, {0, 4001, 4003, 4005, 4006, 4007}) && !IsFrontlessAppliance(s);
    case Applies::CountTopDoors:
        return In(b, {4001, 4002, 4006, 4007});
    }
    // Reached just for a value outside the enumeration; such a row counts as not applying.
    return false;
}

// What a length row does beside writing its field.
enum class Special { Plain, Width, StyleHeight, StyleWidth, ShelfWidth };

struct LengthRow {
    int page;
    // `up` is the id of the up arrow, and the down arrow must have the id right after it. A
    // picture id goes unused when the row has no picture name.
    int16_t edit, label, up, picture;
    const char* pictureName;     // null: no picture
    // A pointer to member, so one function can read or write whichever length the row names.
    float CabinetRecord::*field;
    // The lower limit for the down arrow. Typed values are held to 0 through 480 instead, whatever
    // the row says.
    float floor;
    Applies applies;
    // The picture has its own rule, since some pictures stay coloured while their fields are
    // disabled.
    Applies coloured;
    Special special;
    const char* caption;
};

using R = CabinetRecord;
using A = Applies;
// Label ids repeat between pages, 107 for example on 30145 and 30148, so a row must be matched by
// its page before its ids mean anything.
const LengthRow kLengthRows[] = {
    {30144, 4301, 101, 4101, 4401, "CAB_LENGTH", &R::cabLength, 0.01f, A::Width, A::Width, Special::Width,
     "Cabinet Width"},
    {30144, 4302, 102, 4103, 4402, "CAB_HEIGHT", &R::cabHeight, 0.01f, A::Body, A::Body, Special::Plain,
     "Cabinet Height"},
    {30144, 4303, 103, 4105, 4403, "CAB_DEPTH", &R::cabDepth, 0.01f, A::Body, A::Body, Special::Plain,
     "Cabinet Depth"},
    {30144, 4304, 110, 4107, 4404, "TOE_KICK", &R::toeKickHeight, 0.0f, A::ToeKick, A::ToeKick, Special::Plain,
     "Cabinet Toe Kick Height"},
    {30144, 4305, 111, 4109, 4405, "STYLE_HEIGHT", &R::styleHeight, 0.0f, A::StyleFrame, A::StyleFrame,
     Special::StyleHeight, "Cabinet Style Height"},
    {30144, 4306, 112, 4111, 4406, "STYLE_WIDTH", &R::styleWidth, 0.0f, A::StyleFrame, A::StyleFrame,
     Special::StyleWidth, "Cabinet Style Width"},
    {30144, 4307, 113, 4113, 4407, nullptr, &R::openingWidth, 0.0f, A::Opening, A::Opening, Special::Plain,
     "Cabinet Hole"},
    {30145, 5301, 104, 5101, 5401, "TOPCAB_ELEV", &R::topCabElev, 0.0f, A::TopBox, A::TopBox, Special::Plain,
     "Cabinet Top Elevation"},
    {30145, 5302, 105, 5103, 5402, "TOPCAB_HEIGHT", &R::topCabHeight, 0.01f, A::TopBox, A::TopBox, Special::Plain,
     "Cabinet Top Height"},
    {30145, 5303, 106, 5105, 5403, "TOPCAB_DEPTH", &R::topCabDepth, 0.01f, A::TopBox, A::TopBox, Special::Plain,
     "Cabinet Top Depth"},
    {30145, 5304, 107, 5107, 0, nullptr, &R::shelfWidth, 0.01f, A::Shelves, A::Shelves, Special::ShelfWidth,
     "Cabinet Top Shelf Width"},
    {30148, 8301, 107, 8101, 8401, "CT_HEIGHT", &R::ctHeight, 0.0f, A::Countertop, A::Countertop, Special::Plain,
     "Cabinet Coutertop Height"},
    {30148, 8304, 110, 8107, 8404, "CT_OVERHANG", &R::ctOver, 0.0f, A::CounterOverhang, A::CounterOverhang,
     Special::Plain, "Cabinet Countertop Overhang"},
    {30148, 8306, 112, 8111, 8406, "CT_OVERHANGLEFT", &R::ctOverLeft, 0.0f, A::CounterOverhang,
     A::CounterSidePicture, Special::Plain, "Cabinet Countertop Left Overhang"},
    {30148, 8305, 111, 8109, 8405, "CT_OVERHANGRIGHT", &R::ctOverRight, 0.0f, A::CounterOverhang,
     A::CounterSidePicture, Special::Plain, "Cabinet Countertop Right Overhang"},
    {30148, 8307, 113, 8113, 8407, "CT_OVERHANG", &R::ctOverBack, 0.0f, A::CounterBack, A::CounterOverhang,
     Special::Plain, "Cabinet Countertop Back Overhang"},
    {30143, 3301, 101, 3101, 3401, "CT_OVERHANG", &R::barOver, 0.01f, A::BarTop, A::BarTop, Special::Plain,
     "Cabinet Bartop Overhang"},
    {30143, 3303, 103, 3105, 3403, "CT_OVERHANGLEFT", &R::barOverLeft, 0.01f, A::BarTop, A::BarTop, Special::Plain,
     "Cabinet Bartop Left Overhang"},
    {30143, 3302, 102, 3103, 3402, "CT_OVERHANGRIGHT", &R::barOverRight, 0.01f, A::BarTop, A::BarTop,
     Special::Plain, "Cabinet Bartop Right Overhang"},
    {30143, 3304, 104, 3107, 3404, "CT_HEIGHT", &R::barHeight, 0.01f, A::BarTop, A::BarTop, Special::Plain,
     "Cabinet Bartop Height"},
    {30143, 3305, 108, 3109, 3405, "BKSPLASH_HEIGHT", &R::backSplashHeight, 0.0f, A::Backsplash, A::Backsplash,
     Special::Plain, "Cabinet Backsplash Height"},
    {30143, 3306, 109, 3111, 3406, "BKSPLASH_THICK", &R::backSplashThick, 0.0f, A::Backsplash, A::Backsplash,
     Special::Plain, "Cabinet Backsplash Thickness"},
    {30146, 6301, 111, 6101, 6401, "BASEDOORHEIGHT", &R::baseDoorElev, 0.0f, A::BaseDoors, A::BaseDoorPicture,
     Special::Plain, "Cabinet Door Elevation"},
    {30146, 6302, 112, 6103, 6402, "DOORWIDTH", &R::baseDoorWidth, 0.0f, A::BaseDoors, A::BaseDoorPicture,
     Special::Plain, "Cabinet Door Width"},
    {30146, 6303, 113, 6105, 6403, "DOOR_HEIGHT", &R::baseDoorHeight, 0.0f, A::BaseDoors, A::BaseDoorPicture,
     Special::Plain, "Cabinet Door Height"},
    {30146, 6304, 114, 6107, 6404, "DOORRIGHTOFFSET", &R::baseDoorOffset, 0.0f, A::BaseDoors, A::BaseDoorPicture,
     Special::Plain, "Cabinet Door Offset"},
    {30147, 7301, 114, 7101, 7401, "DRAWERELEV", &R::drawerElev, 0.0f, A::Drawers, A::Drawers, Special::Plain,
     "Cabinet Drawer Elevation"},
    {30147, 7302, 115, 7103, 7402, "DRAWERWIDTH", &R::drawerWidth, 0.0f, A::Drawers, A::Drawers, Special::Plain,
     "Cabinet Drawer Width"},
    {30147, 7303, 116, 7105, 7403, "DRAWERHEIGHT", &R::drawerHeight, 0.0f, A::Drawers, A::Drawers, Special::Plain,
     "Cabinet Drawer Height"},
    {30147, 7304, 117, 7107, 7404, "DRAWERRIGHTOFFSET", &R::drawerOffset, 0.0f, A::Drawers, A::Drawers,
     Special::Plain, "Cabinet Drawer Offset"},
    {30149, 9301, 117, 9101, 9401, "TOPDOORELEV", &R::topDoorElev, 0.0f, A::TopDoors, A::TopDoors, Special::Plain,
     "Cabinet Top Door Elevation"},
    {30149, 9302, 118, 9103, 9402, "TOPDOORWIDTH", &R::topDoorWidth, 0.0f, A::TopDoors, A::TopDoors,
     Special::Plain, "Cabinet Top Door Width"},
    {30149, 9303, 119, 9105, 9403, "TOPDOORHEIGHT", &R::topDoorHeight, 0.0f, A::TopDoors, A::TopDoors,
     Special::Plain, "Cabinet Top Door Height"},
    {30149, 9304, 120, 9107, 9404, "TOPDOORRIGHTOFFSET", &R::topDoorOffset, 0.0f, A::TopDoors, A::TopDoors,
     Special::Plain, "Cabinet Top Door Offset"},
};

// Counts of fronts and shelves, and what refuses one more.
enum class Front { Doors, Drawers, TopDoors, Shelves };
struct CountRow {
    int page;
    // As with the length rows, the down arrow's id is `up` plus one.
    int16_t edit, label, up;
    int16_t CabinetRecord::*field;
    Front front;
    Applies applies;
    const char* typedCaption;
    const char* upCaption;
    const char* downCaption;
};
const CountRow kCountRows[] = {
    {30142, IDC_CABINET_DOORS, 2, 2105, &R::numOfDoors, Front::Doors, A::CountDoors, "Cabinet Door",
     "Cabinet Door Added", "Cabinet Door Removed"},
    {30142, IDC_CABINET_DRAWERS, 3, 2107, &R::numOfDrawers, Front::Drawers, A::CountDrawers,
     "Cabinet Drawer Change", "Cabinet Drawer Added", "Cabinet Drawer Removed"},
    {30142, IDC_CABINET_TOP_DOORS, 4, 2109, &R::numOfTopDoors, Front::TopDoors, A::CountTopDoors,
     "Cabinet Top Doors", "Cabinet Top Door Added", "Cabinet Top Door Removed"},
    {30145, IDC_CABINET_SHELF_COUNT, 108, 5109, &R::numOfShelves, Front::Shelves, A::Shelves,
     "Cabinet Shelf Added", "Cabinet Shelf Added", "Cabinet Shelf Added"},
};

// Check boxes: a bit of the layout flags or of the backsplash sides, and what follows its change.
enum class After { Opening, ShelfStack, Backsplash, StackDoors, StackDrawers, Nothing };
struct CheckRow {
    int page;
    int16_t id;
    // Tested against backSplashSides or layoutFlags depending on splashSide, so equal bits in the
    // two groups do not clash.
    uint32_t bit;
    bool splashSide;             // the bit is one of backSplashSides
    Applies applies;
    After after;
    const char* caption;
};
// On the front pages an id is the page's thousand plus a local id shared by the three pages;
// FrontPage::base holds the same thousand.
const CheckRow kCheckRows[] = {
    {30144, IDC_CABINET_OPENING, 0x10, false, A::Opening, After::Opening, "Cabinet Hole Cutout Changed"},
    {30145, IDC_CABINET_LEFT_STACK, 0x40, false, A::Shelves, After::ShelfStack, "Cabinet Left Shelf Added"},
    {30145, IDC_CABINET_RIGHT_STACK, 0x20, false, A::Shelves, After::ShelfStack, "Cabinet Right Shelf Added"},
    {30143, IDC_CABINET_BACK_SPLASH, 1, true, A::Backsplash, After::Backsplash, "Cabinet Back Backsplash Changed"},
    {30143, IDC_CABINET_LEFT_SPLASH, 2, true, A::Backsplash, After::Backsplash, "Cabinet Left Backsplash Changed"},
    {30143, IDC_CABINET_RIGHT_SPLASH, 4, true, A::Backsplash, After::Backsplash,
     "Cabinet Right Backsplash Changed"},
    {30146, 6000 + IDC_FRONT_STACK, 0x100, false, A::BaseDoors, After::StackDoors, "Cabinet Door Position Changed"},
    {30147, 7000 + IDC_FRONT_STACK, 0x1000, false, A::Drawers, After::StackDrawers,
     "Cabinet Door Position Changed"},
    {30146, 6000 + IDC_FRONT_MIRROR, 0x400, false, A::BaseDoors, After::Nothing, "Cabinet Hardware Centered"},
    {30147, 7000 + IDC_FRONT_MIRROR, 0x800, false, A::Drawers, After::Nothing, "Cabinet Hardware Centered"},
    {30149, 9000 + IDC_FRONT_MIRROR, 0x4000, false, A::TopDoors, After::Nothing, "Cabinet Hardware Centered"},
};

// The three front pages: their thousand, their fields and hardware.
struct FrontPage {
    int page;
    int16_t base;
    Applies applies;
    int32_t partCode;
    // Zero means the page has no inset to flip. The top doors use that, and their caption is null
    // for the same reason.
    uint32_t insetBit;
    const char* insetCaption;
    int32_t CabinetRecord::*style;
    PlanObject* CabinetRecord::*hardware;
    // The pull's place on the front, packed by PackPosition: horizontal in the high 16 bits,
    // vertical in the low 16, both in sixteenths.
    uint32_t CabinetRecord::*position;
    float CabinetRecord::*width;
    float CabinetRecord::*height;
};
const FrontPage kFrontPages[] = {
    {30146, 6000, A::BaseDoors, kDoorHardwareCode, 0x200, "Cabinet Door Inset", &R::doorStyle, &R::doorHardware,
     &R::doorHardwarePos, &R::baseDoorWidth, &R::baseDoorHeight},
    {30147, 7000, A::Drawers, kDrawerHardwareCode, 0x2000, "Cabinet Drawers Inset", &R::drawerStyle,
     &R::drawerHardware, &R::drawerHardwarePos, &R::drawerWidth, &R::drawerHeight},
    {30149, 9000, A::TopDoors, kTopDoorHardwareCode, 0, nullptr, &R::topDoorStyle, &R::topDoorHardware,
     &R::topDoorHardwarePos, &R::topDoorWidth, &R::topDoorHeight},
};

// Null for a page without fronts, so callers also use it to tell the front pages from the others.
const FrontPage* FrontPageOf(int page) {
    for (const FrontPage& front : kFrontPages) {
        if (front.page == page) {
            return &front;
        }
    }
    return nullptr;
}

int CurrentPage() {
    return CabinetWindow().pageTemplate;
}

// --- Merging over the selection ------------------------------------------------------------------

void MergeEnable(HWND page, int16_t id, bool on, bool first) {
    // The first cabinet sets the state and later ones can just turn it off, so a control stays
    // enabled if it applies to the whole selection. For cabinets that answer yes, no, yes, the
    // third does not switch it on again.
    if (first || !on) {
        EnablePanelItem(page, id, on);
    }
}

void MergeRowEnable(HWND page, int16_t edit, int16_t label, int16_t up, bool on, bool first) {
    for (int16_t id : {edit, label, up, (int16_t)(up + 1)}) {
        MergeEnable(page, id, on, first);
    }
}

// Coloured pictures so far in this refresh, by control, and what each control shows (a picture
// is loaded only when it changes).
std::map<int16_t, bool> g_coloured;
// Survives from one refresh to the next, unlike g_coloured, which starts over with the first
// cabinet. It has to be cleared for a new page window, or pictures that page has never loaded
// would be taken as shown.
std::map<int16_t, bool> g_shownColoured;

void SetPicture(HWND page, int16_t id, const char* name, bool on, bool first) {
    if (!name) {
        return;
    }
    // A picture is coloured while the row applies to each cabinet seen so far; one that does not
    // fit makes it plain for the rest of the refresh.
    const bool coloured = first ? on : g_coloured[id] && on;
    g_coloured[id] = coloured;
    const auto shown = g_shownColoured.find(id);
    if (shown != g_shownColoured.end() && shown->second == coloured) {
        return;
    }
    g_shownColoured[id] = coloured;
    // The plain variant has the same resource name with a 1 at the end: CAB_DEPTH is coloured and
    // CAB_DEPTH1 is not.
    const std::string resource = coloured ? std::string(name) : std::string(name) + "1";
    HANDLE bitmap = LoadImageA(g_App.resourceModule, resource.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS);
    // The control returns the bitmap it showed before, which has to be deleted here or each switch
    // would leak one.
    HANDLE previous = (HANDLE)SendDlgItemMessageA(page, id, STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)bitmap);
    if (previous && previous != bitmap) {
        DeleteObject(previous);
    }
}

// Each distance is cut down to whole sixteenths and kept in 16 bits. A pull at 16.2 across and 12
// up becomes 259 in the high half and 192 in the low half.
uint32_t PackPosition(float horizontal, float vertical) {
    const uint32_t h = (uint16_t)(int32_t)(horizontal / kSixteenth);
    const uint32_t v = (uint16_t)(int32_t)(vertical / kSixteenth);
    return (h << 16) | v;
}

// --- Fill ----------------------------------------------------------------------------------------

void FillStandardPage(HWND page, const CabinetRecord* r, bool first) {
    const DesignSettings* s = Settings();
    // The step belongs to the window and not to a cabinet, so it is passed as a first value each
    // time and cannot look undecided.
    SetLengthFieldIfChanged(IDC_CABINET_STEP, CabinetWindow().stepIncrement, s, page, true);
    const int16_t alwaysOn[] = {IDC_CABINET_STEP, 1, IDC_CABINET_STEP_UP, IDC_CABINET_STEP_DOWN,
                                IDC_CABINET_HARDWARE_LIBRARY};
    for (int16_t id : alwaysOn) {
        EnablePanelItem(page, id, true);
    }
    MergeEnable(page, IDC_CABINET_DOOR_PLACEMENT, AppliesTo(A::CountDrawers, r), first);
}

void FillCounterReflectivity(HWND page, const PlanObject* cabinet, const CabinetRecord* r, bool first) {
    const bool shown = cabinet && IsCountertopStyle(r->baseStyle);
    // The group is shown or hidden for the first cabinet and afterwards just hidden, so one
    // cabinet without a countertop removes it for the whole selection.
    if (first || !shown) {
        ShowReflectivityGroup(page, shown);
    }
    if (cabinet) {
        ShowReflectivity(page, cabinet->Reflectivity, first);
    }
}

void FillBacksplashTexts(HWND page, const CabinetRecord* r, bool first) {
    const bool corner = r->subStyle == kCornerOutdoorStyle;
    // The captions follow the first cabinet alone.
    if (first) {
        SetDlgItemTextA(page, 103, GetLocalizedString(corner ? "Side" : "Left-Side"));
        SetDlgItemTextA(page, IDC_CABINET_LEFT_SPLASH, GetLocalizedString(corner ? "Side" : "Left Backsplash"));
    }
    // Runs after the row loop has set the states, so it overrides them. Passing false turns the
    // right-hand controls off whichever cabinet in the selection is the corner, and a later
    // cabinet cannot turn them on.
    if (corner) {
        MergeRowEnable(page, 3302, 102, 3103, false, first);
        MergeEnable(page, IDC_CABINET_RIGHT_SPLASH, false, first);
    }
}

void FillFrontPage(HWND page, const FrontPage& front, const CabinetRecord* r, bool first) {
    // One rule governs a whole front page, so all its child windows are switched together and its
    // rows need no rule of their own.
    const bool on = AppliesTo(front.applies, r);
    for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (first || !on) {
            EnableWindow(child, on ? TRUE : FALSE);
        }
    }
}

} // namespace

void FillCabinetPage(HWND page, PlanObject* cabinet, const CabinetRecord* r, bool first) {
    const DesignSettings* s = Settings();
    const int pageTemplate = CurrentPage();
    // The merge restarts here. The call with `first` set therefore has to come before the calls
    // for the other selected cabinets.
    if (first) {
        g_coloured.clear();
    }
    if (const FrontPage* front = FrontPageOf(pageTemplate)) {
        FillFrontPage(page, *front, r, first);
    }
    for (const LengthRow& row : kLengthRows) {
        if (row.page != pageTemplate) {
            continue;
        }
        SetLengthFieldIfChanged(row.edit, r->*row.field, s, page, first);
        // Front pages were switched as a whole above; enabling single rows here could bring back
        // controls that step has turned off.
        if (!FrontPageOf(pageTemplate)) {
            MergeRowEnable(page, row.edit, row.label, row.up, AppliesTo(row.applies, r), first);
        }
        SetPicture(page, row.picture, row.pictureName, AppliesTo(row.coloured, r), first);
    }
    for (const CountRow& row : kCountRows) {
        if (row.page == pageTemplate) {
            SetIntegerFieldIfChanged(row.edit, r->*row.field, page, first);
            MergeRowEnable(page, row.edit, row.label, row.up, AppliesTo(row.applies, r), first);
        }
    }
    for (const CheckRow& row : kCheckRows) {
        if (row.page != pageTemplate) {
            continue;
        }
        // The value is merged apart from the enabling, so a box can be greyed and still show
        // whether the cabinets share its setting.
        const uint32_t bits = row.splashSide ? r->backSplashSides : r->layoutFlags;
        SetCheckIfShared(page, row.id, (bits & row.bit) != 0, first);
        if (!FrontPageOf(pageTemplate)) {
            MergeEnable(page, row.id, AppliesTo(row.applies, r), first);
        }
    }
    switch (pageTemplate) {
    case IDD_CABINET_STANDARD_PAGE:
        FillStandardPage(page, r, first);
        break;
    case IDD_CABINET_BASE_PAGE: {
        // The opening's width applies exactly while its box is enabled and ticked.
        HWND box = GetDlgItem(page, IDC_CABINET_OPENING);
        // Read back from the box after the loop above has merged it, so it covers the cabinets
        // filled so far. An undecided box does not count as ticked.
        const bool open = box && IsWindowEnabled(box) && IsDlgButtonChecked(page, IDC_CABINET_OPENING) == BST_CHECKED;
        // Passing true for `first` makes the state count as it is, on or off, replacing what the
        // opening width's own row set before.
        MergeRowEnable(page, IDC_CABINET_OPENING_WIDTH, 113, 4113, open, true);
        break;
    }
    case IDD_CABINET_COUNTERTOP_PAGE:
        FillCounterReflectivity(page, cabinet, r, first);
        break;
    case IDD_CABINET_BACKSPLASH_PAGE:
        FillBacksplashTexts(page, r, first);
        break;
    default:
        break;
    }
}

namespace {

// --- Lengths -------------------------------------------------------------------------------------

// The two distances from a wall cabinet's centre to its segment's ends, whole inches; false for
// a cabinet in no wall.
bool WallRoom(PlanObject* cabinet, float* before, float* after) {
    // The casts cut off fractions, so 47.9 counts as 47 and the room is never overstated.
    const OpeningRecord* opening = OpeningRecordOf(cabinet);
    if (!opening || !cabinet->Parent) {
        return false;
    }
    const DesignSettings* s = Settings();
    *before = (float)(int32_t)DisplayUnitsToPlan(opening->offset, s, false);
    *after = (float)(int32_t)DisplayUnitsToPlan(opening->offsetEnd, s, false);
    return true;
}

// Writes `value` (already limited) to the row's field of one cabinet, with what the field carries
// along; `typed` for a typed value, else an up (`up`) or down step. False when nothing is written.
bool WriteLength(PlanObject* cabinet, CabinetRecord* r, const LengthRow& row, float typedValue, bool typed,
                 bool up) {
    const float step = CabinetWindow().stepIncrement;
    const float old = r->*row.field;
    // The upper limit guards the up arrow and the row's floor the down arrow. With a step of 1,
    // 479.5 goes to 480, and a toe kick of 0.5 goes to 0.
    float value = typed ? typedValue : up ? std::fmin(kLongest, old + step) : std::fmax(row.floor, old - step);
    switch (row.special) {
    case Special::Width: {
        float before = 0, after = 0;
        if (WallRoom(cabinet, &before, &after)) {
            const float wanted = typed ? typedValue : old + step;
            if (typed || up) {
                // A wall cabinet grows evenly about its centre, so half the new width must fit on
                // either side. With 20 before and 50 after, a width of 40 is accepted and 42
                // refused, as 21 exceeds 20. Down steps skip this test, since they need no more
                // room.
                if (wanted / 2 > before || wanted / 2 > after) {
                    return false;
                }
                if (!typed) {
                    const OpeningRecord* opening = OpeningRecordOf(cabinet);
                    const float segment =
                        DisplayUnitsToPlan(opening->offset + opening->offsetEnd, Settings(), false);
                    // On top of the half-width test, a step up cannot pass the length of the wall
                    // segment, taken as the sum of the two offsets.
                    value = std::fmin(segment, old + step);
                }
            }
        }
        break;
    }
    case Special::ShelfWidth:
        if (!typed && up) {
            // A step up stops at the cabinet's own width in place of the general limit of 480.
            value = std::fmin(r->cabLength, old + step);
        }
        break;
    case Special::StyleHeight:
    case Special::StyleWidth: {
        // The limits are applied again here so that the difference used for the fronts below is
        // the one actually stored.
        value = std::fmax(0.0f, std::fmin(kLongest, value));
        const bool height = row.special == Special::StyleHeight;
        if (value > old) {
            // What the frame gains, doors and drawers lose, so the outer size holds. Raising the
            // height from 2 to 2.5 takes 0.5 off both door and drawer height.
            const float grown = value - old;
            (height ? r->baseDoorHeight : r->baseDoorWidth) -= grown;
            (height ? r->drawerHeight : r->drawerWidth) -= grown;
        } else if (value < old) {
            // Called while the field still holds the old size, since the new value is stored after
            // the switch; the amount passed is positive, with 0 for the direction that did not
            // change.
            ApplyStyleSizeChange(r, height ? old - value : 0.0f, height ? 0.0f : old - value);
        }
        break;
    }
    case Special::Plain:
        break;
    }
    r->*row.field = value;
    if (!typed && value != old) {
        DropObjectSceneRecords(cabinet);
    }
    return false;
}

// The length a field holds as typed, read before the commit reformats it (a reformatted 480.01
// would read 480); null when the field holds nothing but blanks.
bool TypedLength(HWND page, int16_t id, float* value) {
    char text[kPanelFieldTextLimit] = "";
    GetDlgItemTextA(page, id, text, sizeof text);
    // Skipping the blanks and landing on the terminator means that nothing was typed. The caller
    // then passes null on, and the value is parsed from the field after the commit.
    if (text[std::strspn(text, " \t\r\n")] == '\0') {
        return false;
    }
    *value = ParseLengthFromDialogItem(page, id);
    // The parse rounds to the design's precision, which would let 480.01 inches pass as 480: a
    // plain number of inches is taken as typed.
    const DesignSettings* s = Settings();
    // Plain means digits and points, then at most blanks and inch marks. 480.01" qualifies, while
    // 5'6" and 1 1/2 stop at another character and keep the parsed value.
    const size_t digits = std::strspn(text, "0123456789.");
    const bool plain = digits > 0 && text[digits + std::strspn(text + digits, "\" \t\r\n")] == '\0';
    // Metric designs are left out because a bare number there is not a number of inches.
    if (s && s->UnitSystem != kUnitSystemMetric && plain) {
        *value = (float)std::atof(text);
    }
    return true;
}

void ApplyTypedLength(HWND page, const LengthRow& row, const float* typed) {
    const float value = typed ? *typed : ParseLengthFromDialogItem(page, row.edit);
    // Written as a negated range, so a value that is not a number is refused too. Both ends are
    // allowed: 480 passes and 480.01 does not.
    if (!(value >= 0.0f && value <= kLongest)) {
        RejectPanelEntry(page, row.edit);
        return;
    }
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    const int changed = EditSelectedCabinets(
        [&](PlanObject* cabinet, CabinetRecord* r) { return WriteLength(cabinet, r, row, value, true, false); });
    FinishCabinetEdit(changed, row.caption);
}

void StepLength(const LengthRow& row, bool up) {
    // Each cabinet steps from its own length, so differences survive: with a step of 1, widths of
    // 30 and 36 become 31 and 37. The 0.0f is a filler that WriteLength ignores for steps.
    const int changed = EditSelectedCabinets(
        [&](PlanObject* cabinet, CabinetRecord* r) { return WriteLength(cabinet, r, row, 0.0f, false, up); });
    FinishCabinetEdit(changed, row.caption);
}

// --- Counts --------------------------------------------------------------------------------------

bool OneMoreRefused(const CabinetRecord* r, Front front) {
    // Counts 5 of cabinet width for each front. At a width of 30, a sixth drawer or top door is
    // refused because 30 reaches the width, while a sixth door still passes, and doors are held to
    // this just when bit 0x100 is set.
    switch (front) {
    case Front::Doors:
        return (r->layoutFlags & 0x100) && (r->numOfDoors + 1) * 5.0f > r->cabLength;
    case Front::Drawers:
        return (r->numOfDrawers + 1) * 5.0f >= r->cabLength;
    case Front::TopDoors:
        return (r->numOfTopDoors + 1) * 5.0f >= r->cabLength;
    case Front::Shelves:
        return false;
    }
    return false;
}

bool WriteCount(PlanObject* cabinet, CabinetRecord* r, const CountRow& row, int16_t count, bool typed) {
    // An unchanged count leaves early, which spares the cabinet a needless rebuild of its fronts.
    if (r->*row.field == count) {
        return false;
    }
    r->*row.field = count;
    if (row.front == Front::Shelves && typed) {
        UpdateShelfStacks(r);
    }
    // The rebuild gets just the cabinet, so the new count has to be in the record before this
    // call.
    RebuildCabinetFronts(cabinet);
    return true;
}

void ApplyTypedCount(HWND page, const CountRow& row) {
    long count = GetDialogItemLong(page, row.edit);
    // Limited while still a long, before the cast to 16 bits: 70000 becomes kMostFronts instead of
    // wrapping to some other count. The field is rewritten to show what is used.
    if (count < 0 || count > kMostFronts) {
        count = count < 0 ? 0 : kMostFronts;
        SetDialogItemLong(page, row.edit, count, false);
    }
    const int changed = EditSelectedCabinets(
        [&](PlanObject* cabinet, CabinetRecord* r) { return WriteCount(cabinet, r, row, (int16_t)count, true); });
    FinishCabinetEdit(changed, row.typedCaption);
}

void StepCount(const CountRow& row, bool up) {
    const int changed = EditSelectedCabinets([&](PlanObject* cabinet, CabinetRecord* r) {
        // Each cabinet is judged alone. One that is full or already at 0 is passed over, and the
        // rest of the selection still steps.
        const int16_t now = r->*row.field;
        if (up && (now >= kMostFronts || OneMoreRefused(r, row.front))) {
            return false;
        }
        if (!up && now <= 0) {
            return false;
        }
        return WriteCount(cabinet, r, row, (int16_t)(now + (up ? 1 : -1)), false);
    });
    FinishCabinetEdit(changed, up ? row.upCaption : row.downCaption);
}

// --- Check boxes ---------------------------------------------------------------------------------

void ApplyCheck(HWND page, const CheckRow& row) {
    // Read once before the loop, so a mixed selection ends up with one shared state. An undecided
    // box counts as off.
    const bool on = IsDlgButtonChecked(page, row.id) == BST_CHECKED;
    const int changed = EditSelectedCabinets([&](PlanObject* cabinet, CabinetRecord* r) {
        if (row.splashSide) {
            r->backSplashSides = (uint16_t)(on ? (r->backSplashSides | row.bit) : (r->backSplashSides & ~row.bit));
        } else {
            r->layoutFlags = on ? (r->layoutFlags | row.bit) : (r->layoutFlags & ~row.bit);
        }
        // Declared ahead of the switch because a case label may not jump past an initialised
        // variable in the same scope; CabinetAnchor fills the three in.
        float x, z, angle;
        switch (row.after) {
        case After::Opening:
            // Removing the opening has the drawers and doors resized first, so the parts are
            // rebuilt from the new sizes.
            if (!on) {
                ResizeDrawersForOrientation(r);
                ResizeDoorsForOrientation(r);
            }
            // The anchor is read just before the rebuild, so the parts come back at the cabinet's
            // present place and angle.
            CabinetAnchor(cabinet, &x, &z, &angle);
            return RebuildCabinetParts(cabinet, x, z, angle, r->baseStyle, r->subStyle, false);
        case After::ShelfStack:
            UpdateShelfStacks(r);
            RebuildCabinetFronts(cabinet);
            return true;
        case After::Backsplash:
            RebuildCabinetBacksplash(cabinet);
            return true;
        case After::StackDoors:
            // The doors are resized first because the pull is placed as a share of the new size.
            // On a door 18 by 30 the pull goes to 16.2 across, and to 15 up with the box on or 27
            // with it off.
            ResizeDoorsForOrientation(r);
            if (on) {
                r->layoutFlags |= 0x400;
                r->doorHardwarePos = PackPosition(r->baseDoorWidth * 0.9f, r->baseDoorHeight * 0.5f);
            } else {
                r->layoutFlags &= ~0x400u;
                r->doorHardwarePos = PackPosition(r->baseDoorWidth * 0.9f, r->baseDoorHeight * 0.9f);
            }
            return false;
        case After::StackDrawers:
            // Resized before the pull is centred, or the centre would be that of the old drawer.
            ResizeDrawersForOrientation(r);
            r->drawerHardwarePos = PackPosition(r->drawerWidth / 2, r->drawerHeight / 2);
            return false;
        case After::Nothing:
            return false;
        }
        return false;
    });
    FinishCabinetEdit(changed, row.caption);
}

// --- Standard Properties -------------------------------------------------------------------------

void RefreshAfterStep() {
    UpdatePropertyPanel(1);
}

void ApplyTypedStep(HWND page, const float* typed) {
    const float value = typed ? *typed : ParseLengthFromDialogItem(page, IDC_CABINET_STEP);
    // Both bounds are exclusive. A step outside them is dropped, and the refresh below runs either
    // way.
    if (value > 0.01f && value < kLongest) {
        CabinetWindow().stepIncrement = value;
    }
    RefreshAfterStep();
}

void StepStep(bool up) {
    const DesignSettings* s = Settings();
    // One press moves the step by a millimetre in metric designs and by a sixteenth of an inch
    // otherwise.
    const float unit = s && s->UnitSystem == kUnitSystemMetric ? kMillimetre : kSixteenth;
    float& step = CabinetWindow().stepIncrement;
    // The step cannot fall below one unit, so the arrows keep a positive amount to work with, and
    // it cannot rise above 120.
    step = up ? std::fmin(kLongestStep, step + unit) : std::fmax(unit, step - unit);
    RefreshAfterStep();
}

void ChooseDoorPlacement(HWND page) {
    static const char* const kTexts[] = {"Doors on Top", "Doors on Bottom", "Doors on Right", "Doors on Left"};
    HMENU menu = CreatePopupMenu();
    for (int i = 0; i < 4; i++) {
        // The command number carries the choice: 4051 plus the position in the list. That order
        // also fixes which placement bit is set below, so the texts cannot be reordered alone.
        AppendMenuA(menu, MF_STRING, (UINT_PTR)(4051 + i), GetLocalizedString(kTexts[i]));
    }
    const int command = TrackCabinetMenu(menu, page, IDC_CABINET_DOOR_PLACEMENT);
    DestroyMenu(menu);
    // A dismissed menu falls outside the four commands and changes nothing.
    if (command < 4051 || command > 4054) {
        FocusPlanView();
        return;
    }
    const int placement = command - 4051;
    const int changed = EditSelectedCabinets([&](PlanObject*, CabinetRecord* r) {
        // Keeps the opening bit and the two stacking bits and clears the rest, the earlier
        // placement among them. The third entry, command 4053, gives placement 2 and sets bit 4.
        r->layoutFlags &= 0x10 | 0x100 | 0x1000;
        r->layoutFlags |= 1u << placement;
        // The group that goes to the bottom starts at elevation 0: the drawers when the doors are
        // on top, the doors when they are at the bottom.
        if (placement == 0) {
            r->drawerElev = 0.0f;
        } else if (placement == 1) {
            r->baseDoorElev = 0.0f;
        }
        // The sizes are reset for the new placement first and limited afterwards, so the limits
        // act on the final numbers.
        ResetDoorAndDrawerSizes(r);
        ClampCabinetDimensions(r);
        return false;
    });
    FinishCabinetEdit(changed, "Cabinet Door Orientation");
}

void ChooseHardwareLibrary(HWND page) {
    CabinetWindowState& window = CabinetWindow();
    // The chosen folder goes into the window's own buffer, where ChooseFrontHardware reads it when
    // it builds its menu.
    ChooseHardwareFolder(page, IDC_CABINET_HARDWARE_LIBRARY, window.contextKind, window.hardwareFolder,
                         sizeof window.hardwareFolder);
    FocusPlanView();
}

// --- Fronts --------------------------------------------------------------------------------------

void ChooseFrontStyle(HWND page, const FrontPage& front) {
    const char* root = LibraryRootFolder();
    HMENU menu = CreatePopupMenu();
    std::vector<HBITMAP> pictures;
    for (int k = 0; k < 6; k++) {
        char relative[MAX_PATH] = "";
        GetTextureQtxPath(kFirstDoorStyleFamily + k, relative, sizeof relative);
        if (!root || !relative[0]) {
            continue;
        }
        char path[MAX_PATH];
        snprintf(path, sizeof path, "%s\\TEXTURES\\%s", root, relative);
        const size_t n = std::strlen(path);
        if (n > 3) {
            // The last three characters are swapped to look for a QPV file; if there is none, the
            // name goes back to QTX. The length is measured again because the search was given the
            // writable buffer.
            std::memcpy(path + n - 3, "QPV", 3);
            if (!FindContentFile(path, sizeof path, false, false)) {
                std::memcpy(path + std::strlen(path) - 3, "QTX", 3);
            }
        }
        HBITMAP picture = (HBITMAP)LoadImageA(nullptr, path, IMAGE_BITMAP, 40, 40, LR_LOADFROMFILE);
        // A style whose picture cannot be loaded is left out. The command is built from k and not
        // from the menu position, so the remaining entries keep their meaning.
        if (!picture) {
            continue;
        }
        pictures.push_back(picture);
        AppendMenuA(menu, MF_BITMAP, (UINT_PTR)(IDM_CABINET_FIRST_FRONT_STYLE + k), (const char*)picture);
    }
    AppendMenuA(menu, MF_STRING, IDM_CABINET_NO_FRONT_STYLE, GetLocalizedString("No Style"));
    const int command = TrackCabinetMenu(menu, page, (int16_t)(front.base + IDC_FRONT_STYLE));
    DestroyMenu(menu);
    // The pictures had to outlive the menu that displays them, so they are deleted after it.
    DeleteHardwarePictures(&pictures);
    // The test relies on the No Style command being numbered after the six styles; a dismissed
    // menu falls below the range.
    if (command < IDM_CABINET_FIRST_FRONT_STYLE || command > IDM_CABINET_NO_FRONT_STYLE) {
        FocusPlanView();
        return;
    }
    // The third style, k = 2, gives kFirstDoorStyleFamily + 2, and No Style gives 0.
    const int32_t style =
        command == IDM_CABINET_NO_FRONT_STYLE ? 0 : kFirstDoorStyleFamily + (command - IDM_CABINET_FIRST_FRONT_STYLE);
    const int changed = EditSelectedCabinets([&](PlanObject*, CabinetRecord* r) {
        r->*front.style = style;
        return false;
    });
    FinishCabinetEdit(changed, "Cabinet Texture Changed");
}

void ChooseFrontHardware(HWND page, const FrontPage& front) {
    const CabinetWindowState& window = CabinetWindow();
    const char* root = LibraryRootFolder();
    if (!root) {
        return;
    }
    // Until a library has been chosen, the folder name is empty and the Pulls folder is used.
    const std::string folder = std::string(root) + GetLocalizedString("\\Objects\\Hardware\\Cabinet\\") +
                               (window.hardwareFolder[0] ? window.hardwareFolder : GetLocalizedString("Pulls")) +
                               "\\";
    std::vector<std::string> paths;
    std::vector<HBITMAP> pictures;
    HMENU menu = BuildHardwareObjectMenu(folder, &paths, &pictures);
    if (!menu) {
        return;
    }
    if (paths.empty()) {
        DestroyMenu(menu);
        return;
    }
    const int command = TrackCabinetMenu(menu, page, (int16_t)(front.base + IDC_FRONT_OBJECT));
    DestroyMenu(menu);
    DeleteHardwarePictures(&pictures);
    // With five files, indexes 0 to 4 load a file and index 5, one past the last, removes the
    // hardware. That is why the check below lets an index equal to the size through.
    const int index = command - kFirstHardwareObjectCommand;
    if (command == 0 || index < 0 || index > (int)paths.size()) {
        FocusPlanView();
        return;
    }
    const int changed = EditSelectedCabinets([&](PlanObject* cabinet, CabinetRecord* r) {
        if (index == (int)paths.size()) {
            // A reference to the record's own pointer, so that the address handed to
            // FreePlanObjectList is the record's field and not a local copy.
            PlanObject*& hardware = r->*front.hardware;
            if (!hardware) {
                return false;
            }
            FreePlanObjectList(&hardware);
            return true;
        }
        const float w = r->*front.width, h = r->*front.height;
        // New hardware starts at a standard place for its kind of front. For doors this repeats
        // what ApplyCheck does on stacking, pull height and bit 0x400 alike, so the two have to
        // change together.
        if (front.partCode == kDoorHardwareCode) {
            const bool stacked = (r->layoutFlags & 0x100) != 0;
            r->doorHardwarePos = PackPosition(w * 0.9f, h * (stacked ? 0.5f : 0.9f));
            r->layoutFlags = stacked ? (r->layoutFlags | 0x400) : (r->layoutFlags & ~0x400u);
        } else if (front.partCode == kDrawerHardwareCode) {
            r->drawerHardwarePos = PackPosition(w / 2, h / 2);
        } else {
            r->topDoorHardwarePos = PackPosition(w * 0.9f, h * 0.1f);
        }
        LoadCabinetHardware(r, front.partCode, paths[index].c_str(), cabinet->PlanBits);
        return true;
    });
    FinishCabinetEdit(changed, "Cabinet Hardware Changed");
}

void MovePull(const FrontPage& front, int16_t arrow) {
    const int32_t step = (int32_t)(CabinetWindow().stepIncrement / kSixteenth);
    const int changed = EditSelectedCabinets([&](PlanObject*, CabinetRecord* r) {
        uint32_t& position = r->*front.position;
        // Unpacks what PackPosition stored. The halves widen to 32 bits before the step is
        // applied, so a step below 0 shows as negative and can be limited.
        int32_t x = (int32_t)(position >> 16), y = (int32_t)(position & 0xFFFF);
        const int32_t width = (int32_t)(r->*front.width / kSixteenth);
        const int32_t height = (int32_t)(r->*front.height / kSixteenth);
        switch (arrow) {
        case IDC_FRONT_PULL_UP:
            // The vertical part grows upwards, and the front's own size is the limit. Sideways
            // likewise: a front 18 wide spans 288 sixteenths, so a pull at 280 moved right by 16
            // stops at 288.
            y = std::min(height, y + step);
            break;
        case IDC_FRONT_PULL_DOWN:
            y = std::max(0, y - step);
            break;
        case IDC_FRONT_PULL_LEFT:
            x = std::max(0, x - step);
            break;
        default:
            x = std::min(width, x + step);
            break;
        }
        position = ((uint32_t)(uint16_t)x << 16) | (uint16_t)y;
        return false;
    });
    FinishCabinetEdit(changed, "Cabinet Hardware Moved");
}

void FlipInset(const FrontPage& front) {
    const int changed = EditSelectedCabinets([&](PlanObject*, CabinetRecord* r) {
        // Each cabinet's own bit is flipped, so a selection with mixed settings stays mixed, the
        // other way round.
        r->layoutFlags ^= front.insetBit;
        return false;
    });
    FinishCabinetEdit(changed, front.insetCaption);
}

// --- Messages ------------------------------------------------------------------------------------

// The arrow pictures of a page: up and down on its row arrows, the four on its pull arrows.
void SetArrowPictures(HWND page, int pageTemplate) {
    // The last digit of the template number gives the page's thousand: 30146 yields 6100, so its
    // arrows start at 6101.
    const int base = (pageTemplate % 10) * 1000 + 100;
    // An exclusive end: 9 covers offsets 1 to 8, the up and down arrows of four rows. Offsets
    // without a control are passed over by `put`.
    int last = 12;
    switch (pageTemplate) {
    case IDD_CABINET_BACKSPLASH_PAGE:
        last = 13;
        break;
    case IDD_CABINET_BASE_PAGE:
    case IDD_CABINET_TOP_PAGE:
    case IDD_CABINET_COUNTERTOP_PAGE:
        last = 15;
        break;
    case IDD_CABINET_BASE_DOOR_PAGE:
    case IDD_CABINET_DRAWER_PAGE:
    case IDD_CABINET_TOP_DOOR_PAGE:
        last = 9;
        break;
    default:
        break;
    }
    auto put = [page](int id, const char* name) {
        HWND button = GetDlgItem(page, id);
        if (!button) {
            return;
        }
        HANDLE bitmap = LoadImageA(g_App.resourceModule, name, IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS);
        HANDLE previous = (HANDLE)SendMessageA(button, BM_SETIMAGE, IMAGE_BITMAP, (LPARAM)bitmap);
        if (previous && previous != bitmap) {
            DeleteObject(previous);
        }
    };
    for (int id = base + 1; id < base + last; id++) {
        // Odd offsets are up arrows and even ones down, which is the same pairing as `up` and `up
        // + 1` in the row tables.
        put(id, (id - base) % 2 == 1 ? "UP_ARROW" : "DOWN_ARROW");
    }
    if (FrontPageOf(pageTemplate)) {
        // The pull arrows lie past the row arrows and break the odd and even pattern, so they are
        // set one by one.
        put(base + 11, "UP_ARROW");
        put(base + 12, "DOWN_ARROW");
        put(base + 13, "LEFT_ARROW");
        put(base + 14, "RIGHT_ARROW");
    }
}

void DeleteButtonPictures(HWND page) {
    for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // Passing 0 makes the control give its bitmap back. Static controls do not answer the
        // button message, so they are asked again with their own.
        HANDLE picture = (HANDLE)SendMessageA(child, BM_SETIMAGE, IMAGE_BITMAP, 0);
        if (!picture) {
            picture = (HANDLE)SendMessageA(child, STM_SETIMAGE, IMAGE_BITMAP, 0);
        }
        if (picture) {
            DeleteObject(picture);
        }
    }
}

void HandlePageCommand(HWND page, int16_t id, int16_t code) {
    const DesignSettings* s = Settings();
    const int pageTemplate = CurrentPage();
    for (const LengthRow& row : kLengthRows) {
        if (row.page != pageTemplate) {
            continue;
        }
        if (row.edit == id) {
            float typed = 0.0f;
            // The text has to be read before the next call, which may reformat the field and so
            // lose what was really typed.
            const bool hasText = TypedLength(page, id, &typed);
            if (HandlePanelEditNotify(page, id, code, s, kPanelLengthField)) {
                ApplyTypedLength(page, row, hasText ? &typed : nullptr);
            }
            // The id belongs to this row, so the search ends even when the notification did not
            // finish an entry.
            return;
        }
        if (code == BN_CLICKED && (id == row.up || id == row.up + 1)) {
            StepLength(row, id == row.up);
            return;
        }
    }
    for (const CountRow& row : kCountRows) {
        if (row.page != pageTemplate) {
            continue;
        }
        if (row.edit == id) {
            if (HandlePanelEditNotify(page, id, code, s, kPanelIntegerField)) {
                ApplyTypedCount(page, row);
            }
            return;
        }
        if (code == BN_CLICKED && (id == row.up || id == row.up + 1)) {
            StepCount(row, id == row.up);
            return;
        }
    }
    // The step field has no row in the length table, because its value lives in the window state
    // and not in a cabinet record.
    if (pageTemplate == IDD_CABINET_STANDARD_PAGE && id == IDC_CABINET_STEP) {
        float typed = 0.0f;
        const bool hasText = TypedLength(page, id, &typed);
        if (HandlePanelEditNotify(page, id, code, s, kPanelLengthField)) {
            ApplyTypedStep(page, hasText ? &typed : nullptr);
        }
        return;
    }
    // Edit fields are dealt with above; what remains is buttons and boxes, for which just a click
    // matters.
    if (code != BN_CLICKED) {
        return;
    }
    for (const CheckRow& row : kCheckRows) {
        if (row.page == pageTemplate && row.id == id) {
            ApplyCheck(page, row);
            return;
        }
    }
    if (const FrontPage* front = FrontPageOf(pageTemplate)) {
        // Taking off the page's thousand gives the local id, so the same comparisons serve the
        // three front pages.
        const int16_t local = (int16_t)(id - front->base);
        if (local == IDC_FRONT_STYLE) {
            ChooseFrontStyle(page, *front);
        } else if (local == IDC_FRONT_OBJECT) {
            ChooseFrontHardware(page, *front);
        } else if (local >= IDC_FRONT_PULL_UP && local <= IDC_FRONT_PULL_RIGHT) {
            MovePull(*front, local);
        } else if (local == IDC_FRONT_INSET && front->insetBit) {
            FlipInset(*front);
        }
        return;
    }
    switch (id) {
    case IDC_CABINET_STEP_UP:
    case IDC_CABINET_STEP_DOWN:
        StepStep(id == IDC_CABINET_STEP_UP);
        break;
    case IDC_CABINET_DOOR_PLACEMENT:
        ChooseDoorPlacement(page);
        break;
    case IDC_CABINET_HARDWARE_LIBRARY:
        ChooseHardwareLibrary(page);
        break;
    default:
        break;
    }
}

// Every selected cabinet on the active floor takes the reflectivity: wall cabinets among the walls'
// children, island cabinets with a selected point. Nothing is rebuilt and no undo step is stored,
// but the design counts as changed, so that closing it offers to save the new shine.
void ApplyReflectivity(int32_t value) {
    bool changed = false;
    Layer* floor = g_App.currentDocument ? g_App.currentDocument->activeLayer : nullptr;
    for (PlanObject* obj = floor ? floor->FirstObject : nullptr; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::Wall) {
            for (PlanObject* child = obj->FirstChild; child; child = child->Next) {
                if (child->Kind == ObjectKind::WallCabinet && IsObjectSelected(child)) {
                    child->Reflectivity = (float)value;
                    changed = true;
                }
            }
        } else if (obj->Kind == ObjectKind::IslandCabinet && HasSelectedPoint(obj)) {
            obj->Reflectivity = (float)value;
            changed = true;
        }
    }
    // The shine stores no undo step, but closing the design asks to save it.
    if (changed) {
        CountDesignChange();
    }
}

} // namespace

INT_PTR CALLBACK CabinetPropertiesDlgProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = 0;
    switch (message) {
    case WM_INITDIALOG: {
        // The brush is kept as a window property, so each page owns its own and WM_DESTROY can
        // find and delete it.
        SetPropA(page, "PanelBrush", CreateSolidBrush(g_App.paneBackgroundColour));
        LocaliseDialog(page);
        SetArrowPictures(page, CabinetWindow().pageTemplate);
        // The new page has loaded no row pictures yet, so what was remembered of an earlier page
        // must not suppress the first loads.
        g_shownColoured.clear();
        return TRUE;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        // The text is drawn without a background of its own, so the page colour from the returned
        // brush shows behind it.
        SetBkMode((HDC)wParam, TRANSPARENT);
        return (INT_PTR)GetPropA(page, "PanelBrush");
    case WM_CTLCOLORDLG:
        return (INT_PTR)GetPropA(page, "PanelBrush");
    case WM_CLOSE:
        // The shared handle is cleared before the window goes, and just if it still names this
        // page, so that a newer page's handle is not lost.
        if (CabinetWindow().pageWindow == page) {
            CabinetWindow().pageWindow = nullptr;
        }
        DestroyWindow(page);
        return TRUE;
    case WM_DESTROY: {
        // Runs on WM_DESTROY, when the child windows still exist and can hand their bitmaps back.
        DeleteButtonPictures(page);
        // Removing the property also returns the handle, which leaves nothing pointing at the
        // brush when it is deleted.
        HBRUSH brush = (HBRUSH)RemovePropA(page, "PanelBrush");
        if (brush) {
            DeleteObject(brush);
        }
        return TRUE;
    }
    case WM_KEYDOWN:
        HandleKeyDown(wParam, lParam);
        return TRUE;
    case WM_HSCROLL:
        if ((HWND)lParam == GetDlgItem(page, IDC_REFLECTIVITY)) {
            int32_t& shown = ShownReflectivity();
            // A negative remembered value is raised to 0 before the scroll is worked out. It is
            // changed through a reference, so the stored value itself moves.
            if (shown < 0) {
                shown = 0;
            }
            const int32_t value = ScrollReflectivity(page, wParam);
            // A negative answer means there is no new value to apply, and the cabinets are left
            // alone.
            if (value >= 0) {
                ApplyReflectivity(value);
            }
        }
        return TRUE;
    case WM_COMMAND:
        // Without a design there are no settings, and the command is accepted but does nothing.
        if (Settings()) {
            HandlePageCommand(page, (int16_t)LOWORD(wParam), (int16_t)HIWORD(wParam));
        }
        return TRUE;
    default:
        (void)result;
        return FALSE;
    }
}
