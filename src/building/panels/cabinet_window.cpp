// The cabinet window's frame: the style button and its picture menu, the part selector that
// switches pages, the refresh from the selection or the cabinet tools, and the walk that applies
// every change to each selected cabinet and finishes it.
#include "building/panels/cabinet_window.h"

#include <cmath>
#include <cstring>

#include "building/cabinets/cabinet_catalog.h"
#include "building/cabinets/cabinet_part_builders.h"
#include "building/cabinets/cabinet_parts.h"
#include "building/openings/opening_parts.h"
#include "building/panels/cabinet_window_ids.h"
#include "building/panels/hardware_menus.h"
#include "building/panels/panel_entries.h"
#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "building/walls/wall_attachments.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/selection.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/ids/object_subkinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_cabinets.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_panels.h"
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
#include "core/win32/popup_menus.h"
#include "io/undo_ring.h"

namespace {

// The state the style button, the part button and the page share. Refreshes write it and the menus
// read it, so a menu reflects the last refresh, not a fresh look at the selection.
CabinetWindowState g_window = {0, 0, 0, 1.0f, "", nullptr, 0};
// Set when the frame dialog initialises and cleared when that same dialog is destroyed;
// CabinetFrameWindow is the way to read it, because it also checks that the window still exists.
HWND g_frame = nullptr;

// Stands for two things: selected cabinets that differ in style, and no style chosen since the
// tool changed. Style numbers are positive, so it cannot collide with one.
constexpr int16_t kMixedStyle = -1;
// Used both as the mark in a cabinet's IntParams[0] and as a contextKind value beside the real
// object kinds, so it has to stay distinct from the wall and island cabinet kinds.
constexpr int16_t kOutdoorContext = 227;
constexpr int16_t kMixedPicture = 299;
constexpr int kFirstPage = IDD_CABINET_BASE_PAGE;
// A page's menu command is its template less this.
constexpr int kPageCommandOffset = 26090;
const POINT kPageOrigin = {2, 10};

// Each number serves as style, menu command and, apart from the two outdoor exceptions in
// StylePicture, bitmap resource id. The order here is the menu order. ChooseStyle has room for 16
// pictures, and this list already uses 14.
const int16_t kWallStyles[] = {4001, 4009, 4002, 4006, 4007, 4015, 4016, 4000, 4003, 4008, 4010, 4011, 4017, 4019};
const int16_t kIslandStyles[] = {4004, 4012, 4018};
const int16_t kOutdoorStyles[] = {4000, 4003, 4035, 4040, 4031, 4032, 4033, 4034, 4038, 4036, 4037, 4039};

// The appliances on a base cabinet's box that have no fronts of their own.
bool IsFrontlessAppliance(int16_t s) {
    return s == 4008 || s == 4010 || s == 4017 || s == 4031 || s == 4032 || s == 4034 || s == 4038;
}

// A document without settings counts as none, so code that runs after this check can use the
// settings without testing them again.
Document* OpenDesign() {
    Document* doc = g_App.currentDocument;
    return doc && doc->settings ? doc : nullptr;
}

bool IsOutdoorCabinet(const PlanObject* cabinet) {
    return cabinet && cabinet->IntParams[0] == kOutdoorContext;
}

// The bitmap of a style; the outdoor base and corner cabinets have pictures of their own.
int StylePicture(int16_t style, bool outdoor) {
    if (outdoor && style == 4000) {
        return 4041;
    }
    if (outdoor && style == 4003) {
        return 4042;
    }
    return style;
}

// The picture the style button shows (0 none yet); loaded again only when it changes.
int g_shownPicture = 0;
// Set while a change walks the selected cabinets: each regenerated cabinet would refresh the whole
// window; it is refreshed once after the walk.
bool g_walking = false;

void SetStylePicture(HWND frame, int picture) {
    // The button does not own its bitmap. BM_SETIMAGE hands back the one it replaces, which has to
    // be deleted here or each change of style would leak a GDI object.
    HWND button = GetDlgItem(frame, IDC_CABINET_STYLE);
    if (!button || picture == g_shownPicture) {
        return;
    }
    g_shownPicture = picture;
    HANDLE bitmap = LoadImageA(g_App.resourceModule, MAKEINTRESOURCEA(picture), IMAGE_BITMAP, 0, 0, 0);
    HANDLE previous = (HANDLE)SendMessageA(button, BM_SETIMAGE, IMAGE_BITMAP, (LPARAM)bitmap);
    if (previous && previous != bitmap) {
        DeleteObject(previous);
    }
}

// The page texts of the part selector, in menu order.
struct PartItem {
    // The bit of CabinetPartMask that must be set for the item to be offered; 0 offers it always.
    uint32_t bit;
    // Null marks the one entry whose wording depends on the selection; BacksplashText supplies it,
    // for the menu and the button alike.
    const char* text;
    // Adding kPageCommandOffset gives the page's dialog template, so 4054 opens template 30144. A
    // new page needs a command that keeps this distance.
    int command;
    const char* buttonText;
};
const PartItem kPartItems[] = {
    {0x02, "Top Cabinet", 4055, "Top Cab"},   {0x20, "Top Door", 4059, "Top Door"},
    {0x01, "Base Cabinet", 4054, "Base Cab"}, {0x04, "Base Door", 4056, "Base Door"},
    {0x08, "Drawers", 4057, "Drawers"},       {0x10, "Counter Top", 4058, "Counter Top"},
    {0x40, nullptr, 4053, nullptr},           {0, "Standard Properties", 4052, "Standard Properties"},
};

// The record test matters to the callers: visitors of ForSelectedCabinets use CabinetRecordOf
// without checking it for null.
bool IsCabinet(const PlanObject* obj) {
    return obj && obj->Subkind == kSubkindCabinetGroup && obj->FirstChild && CabinetRecordOf(obj);
}

// The selected cabinets in walk order, handed to `visit` until it answers false.
template <typename Visit> void ForSelectedCabinets(Visit visit) {
    // Only the active layer is searched. Wall cabinets are found as children of walls, island
    // cabinets at the top level, so a cabinet anywhere else is never visited.
    Document* doc = OpenDesign();
    Layer* floor = doc ? doc->activeLayer : nullptr;
    if (!floor) {
        return;
    }
    for (PlanObject* obj = floor->FirstObject; obj;) {
        // The successor is read before the visit, so a visitor may change the links of the object
        // it is given, but it must not remove the one that follows.
        PlanObject* next = obj->Next;
        if (obj->Kind == ObjectKind::Wall) {
            for (PlanObject* child = obj->FirstChild; child;) {
                PlanObject* nextChild = child->Next;
                if (IsCabinet(child) && IsObjectSelected(child) && !visit(child)) {
                    return;
                }
                child = nextChild;
            }
        } else if (obj->Kind == ObjectKind::IslandCabinet && IsCabinet(obj) && IsObjectSelected(obj) &&
                   !visit(obj)) {
            return;
        }
        obj = next;
    }
}

// The hardware stays as it is now: an edit may have freed or replaced what the old record held.
void RestoreRecord(CabinetRecord* record, const CabinetRecord& before) {
    // The three pointers are set aside before the copy because the copy overwrites the whole
    // record, and the saved ones may point to objects that are gone.
    PlanObject* doors = record->doorHardware;
    PlanObject* drawers = record->drawerHardware;
    PlanObject* topDoors = record->topDoorHardware;
    std::memcpy(record, &before, sizeof before);
    record->doorHardware = doors;
    record->drawerHardware = drawers;
    record->topDoorHardware = topDoors;
}

// Finishes one changed cabinet: its wall opening takes the new width, then an island is
// regenerated and a wall cabinet fitted in its wall. A wall that cannot take the change gives the
// cabinet back the record it had (and parts built from it); false then.
bool FinishCabinet(PlanObject* cabinet, const CabinetRecord& before, bool rebuilt) {
    const DesignSettings* settings = g_App.currentDocument->settings;
    // An opening record is what tells a wall cabinet from an island here. Without one there is no
    // wall to fit, so the change cannot be refused.
    CabinetRecord* record = CabinetRecordOf(cabinet);
    OpeningRecord* opening = OpeningRecordOf(cabinet);
    if (!opening) {
        RegenerateCabinet(cabinet);
        return true;
    }
    // The opening must have the new width before the fit test, which would otherwise judge the
    // cabinet at its old size.
    opening->width = PlanUnitsToDisplay(record->cabLength, settings, false);
    bool kept = true;
    if (!WallAttachmentFits(cabinet)) {
        ShowMessageBox(nullptr, kAttachmentsRemovedText, g_App.messageCaption,
                       MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
        // Compared before the restore, since afterwards the two styles would be equal in every
        // case. It decides how much to rebuild: new parts when the edit rebuilt them or changed
        // the style, otherwise only the fronts.
        const bool sameStyle = record->baseStyle == before.baseStyle && record->subStyle == before.subStyle;
        RestoreRecord(record, before);
        // The opening is derived again from the restored record, so that both describe the same
        // cabinet before the parts are built and the wall is laid out.
        opening->width = PlanUnitsToDisplay(record->cabLength, settings, false);
        opening->height = PlanUnitsToDisplay(record->cabDepth, settings, false);
        if (rebuilt || !sameStyle) {
            float x, z, angle;
            CabinetAnchor(cabinet, &x, &z, &angle);
            RebuildCabinetParts(cabinet, x, z, angle, record->baseStyle, record->subStyle, false);
        } else {
            RebuildCabinetFronts(cabinet);
        }
        kept = false;
    }
    // This runs for a refused change too, because the restored parts also have to reach the wall
    // and the scene.
    if (LayoutWallAttachments(cabinet) == 0) {
        RefreshObject3D(cabinet);
    }
    return kept;
}

// The frame's part: the style button, merged over the selection.
void RefreshFrame(HWND frame, const CabinetRecord* record, bool outdoor, bool first) {
    // A variant is shown by its own number, a plain style by its base. The first cabinet sets the
    // style and a later different one makes it mixed, which then sticks: 4001 with variant 4009
    // followed by plain 4001 gives -1 and picture 299. The caller must therefore pass first for
    // exactly the first cabinet of a round.
    const int16_t style = record->subStyle != 0 ? record->subStyle : record->baseStyle;
    if (first) {
        g_window.currentStyle = style;
    } else if (g_window.currentStyle != style) {
        g_window.currentStyle = kMixedStyle;
    }
    SetStylePicture(frame, g_window.currentStyle == kMixedStyle ? kMixedPicture : StylePicture(style, outdoor));
}

void ChooseStyle(HWND frame) {
    if (!OpenDesign()) {
        return;
    }
    int count = 0;
    // The context kind left by the last refresh picks the list, so with several cabinets selected
    // the last one refreshed decides which styles are offered.
    const int16_t* styles = StyleMenuStyles(g_window.contextKind, &count);
    const bool outdoorMenu = g_window.contextKind == kOutdoorContext;
    HMENU menu = CreatePopupMenu();
    HBITMAP pictures[16] = {};
    bool complete = true;
    // Loading stops at the first failure. The second loop then adds nothing, and the empty menu
    // leads to the same exit as a dismissed one.
    for (int i = 0; i < count && complete; i++) {
        pictures[i] = (HBITMAP)LoadImageA(g_App.resourceModule,
                                          MAKEINTRESOURCEA(StylePicture(styles[i], outdoorMenu)), IMAGE_BITMAP, 0,
                                          0, 0);
        complete = pictures[i] != nullptr;
    }
    // A menu that misses a picture offers nothing rather than a gap.
    for (int i = 0; i < count && complete; i++) {
        if (i > 0) {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        }
        const UINT check = g_window.currentStyle != kMixedStyle && styles[i] == g_window.currentStyle ? MF_CHECKED : 0;
        AppendMenuA(menu, MF_BITMAP | check, (UINT_PTR)styles[i], (const char*)pictures[i]);
    }
    const int16_t chosen = (int16_t)TrackCabinetMenu(menu, frame, IDC_CABINET_STYLE);
    // The menu goes first and the bitmaps after it, because a bitmap item refers to its picture
    // without owning it and DestroyMenu does not free it.
    DestroyMenu(menu);
    for (HBITMAP picture : pictures) {
        if (picture) {
            DeleteObject(picture);
        }
    }
    if (chosen == 0) {
        FocusPlanView();
        return;
    }
    // Splits the choice into the pair a record stores: 4009 becomes base 4001 with variant 4009,
    // while 4002 is its own base and gets variant 0.
    const int16_t base = BaseStyleOfChosen(chosen);
    const int16_t sub = chosen == base ? 0 : chosen;
    // Counts the cabinets visited, unlike changed, which leaves out those whose wall refused the
    // new style. Only a count of zero means that nothing was selected and the choice is for the
    // tool.
    int handled = 0;
    const int changed = EditSelectedCabinets([&](PlanObject* cabinet, CabinetRecord*) {
        handled++;
        SetStylePicture(frame, StylePicture(chosen, IsOutdoorCabinet(cabinet)));
        float x, z, angle;
        CabinetAnchor(cabinet, &x, &z, &angle);
        return RebuildCabinetParts(cabinet, x, z, angle, base, sub, true);
    });
    if (handled == 0) {
        SetStylePicture(frame, StylePicture(chosen, g_App.currentToolId == kOutdoorCabinetTool));
    }
    // Set after the edit, because the refresh that ends a walk can write this field too. With
    // nothing selected, it is what RefreshCabinetDialog later turns into the tool's default
    // styles.
    g_window.currentStyle = chosen;
    FinishCabinetEdit(changed, "Cabinet Type Change");
}

// Every part selected cabinets share, and whether they are all outdoor cabinets.
uint32_t SelectedPartMask(bool* allOutdoor) {
    // Starts with every bit set and loses those a cabinet lacks, so an empty selection offers all
    // parts. A plain 4000 and a 4004 give 0x5D & 0x1D = 0x1D, which drops the backsplash entry.
    uint32_t mask = 0xFFFF;
    bool outdoor = true;
    ForSelectedCabinets([&](PlanObject* cabinet) {
        const CabinetRecord* r = CabinetRecordOf(cabinet);
        mask &= CabinetPartMask(r);
        outdoor = outdoor && r->outdoor != 0;
        return true;
    });
    *allOutdoor = outdoor;
    return mask;
}

const char* BacksplashText(bool outdoor) {
    return outdoor ? "Bar Top" : "Backsplash";
}

void FillPage(HWND page) {
    // With no cabinet selected the page is still filled once, from the definition of the tool's
    // default style.
    bool any = false;
    ForSelectedCabinets([&](PlanObject* cabinet) {
        RefreshCabinetDialog(page, cabinet, !any);
        any = true;
        return true;
    });
    if (!any) {
        RefreshCabinetDialog(page, nullptr, true);
    }
}

void ShowPage(HWND frame, int pageTemplate) {
    // The old page is destroyed and the handle cleared before the new one is created, so a failed
    // creation leaves no stale handle behind. The new handle must be stored before the page is
    // filled: RefreshCabinetDialog recognises the page by it and would treat any other window as
    // the frame.
    if (g_window.pageWindow && IsWindow(g_window.pageWindow)) {
        DestroyWindow(g_window.pageWindow);
    }
    g_window.pageWindow = nullptr;
    g_window.pageTemplate = pageTemplate;
    HWND group = GetDlgItem(frame, IDC_CABINET_PAGE_GROUP);
    HWND page = CreateDialogParamA(g_App.resourceModule, MAKEINTRESOURCEA(pageTemplate), group,
                                   CabinetPropertiesDlgProc, 0);
    if (!page) {
        return;
    }
    g_window.pageWindow = page;
    InvalidateRect(frame, nullptr, TRUE);
    ShowWindow(page, SW_SHOWNA);
    SetWindowPos(page, nullptr, kPageOrigin.x, kPageOrigin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ChoosePart(HWND frame) {
    // The kind is 0 until a refresh has set it, so the button does nothing before then.
    const int16_t kind = g_window.contextKind;
    if (kind != ObjectKind::WallCabinet && kind != ObjectKind::IslandCabinet && kind != kOutdoorContext) {
        return;
    }
    bool outdoor = false;
    const uint32_t mask = SelectedPartMask(&outdoor);
    HMENU menu = CreatePopupMenu();
    bool firstItem = true;
    for (const PartItem& item : kPartItems) {
        if (item.bit != 0 && !(mask & item.bit)) {
            continue;
        }
        if (!firstItem) {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        }
        firstItem = false;
        const UINT check = item.command == g_window.pageTemplate - kPageCommandOffset ? MF_CHECKED : 0;
        const char* text = item.text ? item.text : BacksplashText(outdoor);
        AppendMenuA(menu, MF_STRING | check, (UINT_PTR)item.command, GetLocalizedString(text));
    }
    const int command = TrackCabinetMenu(menu, frame, IDC_CABINET_PART);
    DestroyMenu(menu);
    // A dismissed menu gives 0, which matches no entry; the page and the button text then stay as
    // they are.
    for (const PartItem& item : kPartItems) {
        if (item.command != command) {
            continue;
        }
        const char* text = item.buttonText ? item.buttonText : BacksplashText(outdoor);
        SetDlgItemTextA(frame, IDC_CABINET_PART, GetLocalizedString(text));
        ShowPage(frame, command + kPageCommandOffset);
        if (g_window.pageWindow) {
            FillPage(g_window.pageWindow);
        }
    }
    FocusPlanView();
}

INT_PTR CALLBACK CabinetTypeDlgProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = 0;
    switch (message) {
    case WM_INITDIALOG:
        if (FrameWindow() && !OpenDesign()) {
            return FALSE;
        }
        g_frame = frame;
        // A new button has no picture yet, while the remembered number may come from an earlier
        // window. Without the reset, SetStylePicture would skip the load when the two match.
        g_shownPicture = 0;
        HandlePanelWindowMessage(frame, message, wParam, lParam, &result);
        // The group goes to the bottom of the z-order so that it does not cover the frame's other
        // controls.
        SetWindowPos(GetDlgItem(frame, IDC_CABINET_PAGE_GROUP), HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        SetDlgItemTextA(frame, IDC_CABINET_PART, GetLocalizedString("Base Cab"));
        ShowPage(frame, kFirstPage);
        return TRUE;
    case WM_DESTROY: {
        if (g_window.pageWindow && IsWindow(g_window.pageWindow)) {
            DestroyWindow(g_window.pageWindow);
        }
        g_window.pageWindow = nullptr;
        // Taking the picture off the button returns its handle, which is freed here for the same
        // reason as in SetStylePicture.
        HANDLE picture = (HANDLE)SendDlgItemMessageA(frame, IDC_CABINET_STYLE, BM_SETIMAGE, IMAGE_BITMAP, 0);
        if (picture) {
            DeleteObject(picture);
        }
        // Cleared only if it still names this window, so a late destroy cannot wipe the handle of
        // a newer frame.
        if (g_frame == frame) {
            g_frame = nullptr;
        }
        HandlePanelWindowMessage(frame, message, wParam, lParam, &result);
        return TRUE;
    }
    case WM_KEYDOWN:
        HandleKeyDown(wParam, lParam);
        return TRUE;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_CABINET_STYLE) {
            ChooseStyle(frame);
        } else if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_CABINET_PART) {
            ChoosePart(frame);
        }
        return TRUE;
    default:
        return HandlePanelWindowMessage(frame, message, wParam, lParam, &result) ? result : FALSE;
    }
}

} // namespace

CabinetWindowState& CabinetWindow() {
    return g_window;
}

int16_t CurrentCabinetStyle() {
    return g_window.currentStyle;
}

HWND CabinetFrameWindow() {
    return g_frame && IsWindow(g_frame) ? g_frame : nullptr;
}

// Maps a style to the base whose box it is built on. A style not listed is its own base, so a new
// variant must be added here or it will be stored as a base style with no variant.
int16_t BaseStyleOfChosen(int16_t s) {
    switch (s) {
    case 4008: case 4010: case 4011: case 4017:
    case 4031: case 4032: case 4033: case 4034:
    case 4036: case 4037: case 4038: case 4039:
        return 4000;
    case 4009:
        return 4001;
    case 4012: case 4018:
        return 4004;
    case 4015: case 4016:
        return 4005;
    case 4040:
        return 4003;
    default:
        return s;
    }
}

void ToolDefaultStyles(int16_t current, int16_t* baseStyle, int16_t* style) {
    // A tool change leaves no style set (-1): the defaults are then those of no style chosen.
    if (current == 0 || current == kMixedStyle) {
        *baseStyle = 4002;
        *style = 0;
        return;
    }
    // A 4009 gives the pair 4001 and 4009, and 4002 gives 4002 and 0. Styles 4006 and 4007 are
    // their own base yet are returned in both places, giving 4006 and 4006.
    const int16_t base = BaseStyleOfChosen(current);
    // Only the corner's outdoor variant is given as its base style alone.
    const bool variant = base != current && current != 4040;
    *baseStyle = variant || current == 4006 || current == 4007 ? base : current;
    *style = variant || current == 4006 || current == 4007 ? current : 0;
}

// The bits are those of kPartItems. For style 4000 a frontless appliance gets 0x51 instead of
// 0x5D, which takes away 0x04 and 0x08, the base door and the drawers. An unknown base style keeps
// every bit and so hides nothing.
uint32_t CabinetPartMask(const CabinetRecord* r) {
    switch (r->baseStyle) {
    case 4000:
        return IsFrontlessAppliance(r->subStyle) ? 0x51 : 0x5D;
    case 4001:
        return 0x23;
    case 4002:
        return 0x7F;
    case 4003:
        return 0x51;
    case 4004:
        return 0x1D;
    case 4005:
    case 4019:
        return 0x05;
    case 4006:
    case 4007:
        return 0x25;
    default:
        return 0xFFFF;
    }
}

// Any kind other than island or outdoor gets the wall list, including the 0 held before the first
// refresh.
const int16_t* StyleMenuStyles(int16_t contextKind, int* count) {
    if (contextKind == ObjectKind::IslandCabinet) {
        *count = (int)(sizeof kIslandStyles / sizeof kIslandStyles[0]);
        return kIslandStyles;
    }
    if (contextKind == kOutdoorContext) {
        *count = (int)(sizeof kOutdoorStyles / sizeof kOutdoorStyles[0]);
        return kOutdoorStyles;
    }
    *count = (int)(sizeof kWallStyles / sizeof kWallStyles[0]);
    return kWallStyles;
}

HWND OpenCabinetPropertiesWindow() {
    // A folder already held in the state is kept, so reopening the window does not read the
    // catalog entry again.
    if (g_window.hardwareFolder[0] == '\0') {
        ReadHardwareCatalogEntry();
    }
    return CreatePanelDialog(MAKEINTRESOURCEA(IDD_CABINET_WINDOW), CabinetTypeDlgProc);
}

int RefreshCabinetPropertiesWindow(HWND window, PlanObject* cabinet, bool first) {
    // Keeps the refreshes set off by single cabinets from running in the middle of a walk;
    // WalkSelectedCabinets asks for one after clearing the flag.
    if (g_walking) {
        return 0;
    }
    if (g_App.currentToolId != g_window.lastTool) {
        // Forgetting the style on a tool change makes the new tool start from 4002, the result of
        // ToolDefaultStyles for -1.
        g_window.currentStyle = kMixedStyle;
        g_window.lastTool = g_App.currentToolId;
    }
    if (g_window.pageWindow && IsWindow(g_window.pageWindow)) {
        RefreshCabinetDialog(g_window.pageWindow, cabinet, first);
    }
    const int result = RefreshCabinetDialog(window, cabinet, first);
    if (PlanViewWindow()) {
        // Focus goes back to the plan so that keys pressed next reach it and not a control of this
        // window.
        SetFocus(PlanViewWindow());
    }
    return result;
}

int RefreshCabinetDialog(HWND window, PlanObject* cabinet, bool first) {
    if (!window || !OpenDesign()) {
        return 0;
    }
    const bool outdoorTool = g_App.currentToolId == kOutdoorCabinetTool;
    // Stays null for a selected cabinet, whose record belongs to the cabinet. Only a record read
    // here for the tool is this method's own, to be released at the end.
    CabinetRecord* temporary = nullptr;
    const CabinetRecord* record = nullptr;
    if (cabinet) {
        if (!cabinet->FirstChild || !CabinetRecordOf(cabinet)) {
            return 0;
        }
        record = CabinetRecordOf(cabinet);
    } else {
        int16_t base = 0, style = 0;
        ToolDefaultStyles(g_window.currentStyle, &base, &style);
        temporary = ReadCabinetDefinition(base, style, outdoorTool);
        if (!temporary) {
            return 0;
        }
        // The styles asked for are written over whatever the definition holds, so the frame shows
        // the same style that was looked up.
        temporary->baseStyle = base;
        temporary->subStyle = style;
        temporary->outdoor = outdoorTool ? 1 : 0;
        record = temporary;
    }
    const bool outdoor = cabinet ? IsOutdoorCabinet(cabinet) : outdoorTool;
    if (window == g_window.pageWindow) {
        FillCabinetPage(window, cabinet, record, first);
    } else {
        RefreshFrame(window, record, outdoor, first);
    }
    if (outdoor) {
        // Outdoor wins over the object's kind, so an outdoor cabinet gets the outdoor style list
        // whether it stands on a wall or as an island.
        g_window.contextKind = kOutdoorContext;
    } else {
        g_window.contextKind = cabinet ? cabinet->Kind : ObjectKind::WallCabinet;
    }
    FreeCabinetRecord(temporary);
    return 1;
}

// The edit returns true if it rebuilt the parts itself. Otherwise the record is compared with its
// copy, and an untouched cabinet is neither finished nor counted. The result counts the changes
// that were kept, so a cabinet restored by FinishCabinet is left out.
int WalkSelectedCabinets(bool (*edit)(PlanObject*, CabinetRecord*, void*), void* context) {
    if (!OpenDesign()) {
        return 0;
    }
    int changed = 0;
    g_walking = true;
    ForSelectedCabinets([&](PlanObject* cabinet) {
        CabinetRecord* record = CabinetRecordOf(cabinet);
        CabinetRecord before;
        // Copied as raw bytes because the test below compares raw bytes: memcpy brings the padding
        // along, which an ordinary assignment need not do, and stray padding would look like a
        // change.
        std::memcpy(&before, record, sizeof before);
        const bool rebuilt = edit(cabinet, record, context);
        // Fetched again because an edit that rebuilds the cabinet may leave it with another record
        // than the one passed in.
        record = CabinetRecordOf(cabinet);
        if (!rebuilt && std::memcmp(&before, record, sizeof before) == 0) {
            return true;
        }
        if (FinishCabinet(cabinet, before, rebuilt)) {
            changed++;
        }
        return true;
    });
    // Must be cleared before the panel update, or the one refresh meant for the whole walk would
    // be skipped as well.
    g_walking = false;
    UpdatePropertyPanel(1);
    return changed;
}

void FinishCabinetEdit(int changed, const char* caption) {
    FocusPlanView();
    // No undo step is stored when no change was kept, but the views are redrawn regardless, since
    // a refused cabinet has been rebuilt too.
    if (changed > 0) {
        StoreUndoState(GetLocalizedString(caption));
    }
    RedrawDesignViews();
}

// For a wall cabinet, goes from the segment's start along the wall by the opening's offset, then
// sideways to the wall's face. Without a usable opening it is the object's first point at angle 0,
// or all zeros if there is none. The plan's Y becomes z. The opening case reads the document's
// settings, so a design must be open.
void CabinetAnchor(PlanObject* cabinet, float* x, float* z, float* angle) {
    *x = *z = *angle = 0.0f;
    const OpeningRecord* opening = OpeningRecordOf(cabinet);
    if (opening && cabinet->Parent && opening->segmentStart && opening->segmentEnd) {
        const PathPoint* s = opening->segmentStart;
        const PathPoint* e = opening->segmentEnd;
        // Half the thickness leads from the wall's centre line to its face, and 0.1 keeps the
        // cabinet just clear of it: a thickness of 6 gives 3.1.
        const float half = HostThickness(cabinet->Parent, g_App.currentDocument->settings) / 2.0f + 0.1f;
        float length = 0.0f;
        const float a = VectorAngleAndLength(s->X, s->Y, e->X, e->Y, &length);
        float dx, dz;
        PolarOffset(a, opening->offset, &dx, &dz);
        // The flip picks the side of the wall. Adding the quarter turn back below gives the wall's
        // own angle a when not flipped, and a plus a half turn when flipped, so the cabinet faces
        // away from the wall on either side.
        const float p = opening->flip ? a + kQuarterTurnF : a - kQuarterTurnF;
        float ox, oz;
        PolarOffset(p, half, &ox, &oz);
        *x = s->X + dx + ox;
        *z = s->Y + dz + oz;
        *angle = p + kQuarterTurnF;
        return;
    }
    if (cabinet->FirstPoint) {
        *x = cabinet->FirstPoint->X;
        *z = cabinet->FirstPoint->Y;
    }
}

namespace {

// The placement a part builder called at the cabinet's anchor (x, z) receives, as a new cabinet's
// builders do.
CabinetPlacement AnchorPlacement(PlanObject* cabinet, float* x, float* z) {
    float angle;
    CabinetAnchor(cabinet, x, z, &angle);
    const float depth = CabinetRecordOf(cabinet)->cabDepth;
    CabinetPlacement placement = {};
    placement.angle = angle;
    // The centre lies one cabinet depth from the anchor in the facing direction. At angle 0 the
    // sine is 0 and the cosine 1, so anchor (10, 20) with depth 24 gives (10, 44).
    placement.centreX = *x + std::sin(angle) * depth;
    placement.centreZ = *z + std::cos(angle) * depth;
    return placement;
}

} // namespace

void RebuildCabinetFronts(PlanObject* cabinet) {
    // Checked first because AnchorPlacement reads the depth from the record without testing it.
    if (!CabinetRecordOf(cabinet)) {
        return;
    }
    float x, z;
    const CabinetPlacement placement = AnchorPlacement(cabinet, &x, &z);
    // The old fronts are freed before the new ones are built, or the cabinet would carry both
    // sets. The scene records go last, once the parts they stood for have been replaced.
    FreeCabinetDoorParts(cabinet);
    BuildCabinetDoorsAndDrawers(cabinet, x, z, placement);
    DropObjectSceneRecords(cabinet);
}

void RebuildCabinetBacksplash(PlanObject* cabinet) {
    const CabinetRecord* r = CabinetRecordOf(cabinet);
    if (!r) {
        return;
    }
    float x, z;
    const CabinetPlacement placement = AnchorPlacement(cabinet, &x, &z);
    FreeCabinetBacksplashParts(cabinet);
    BuildBacksplash(cabinet, x, z, placement);
    // An outdoor cabinet gets the bar top in addition to the backsplash, not in place of it.
    if (r->outdoor) {
        BuildBarTop(cabinet, x, z, placement);
    }
    DropObjectSceneRecords(cabinet);
}

int TrackCabinetMenu(HMENU menu, HWND dialog, int16_t id) {
    RECT button = {};
    GetWindowRect(GetDlgItem(dialog, id), &button);
    // The frame owns the menu even when the button sits on a page; the dialog itself is used only
    // while no frame exists.
    HWND owner = CabinetFrameWindow() ? CabinetFrameWindow() : dialog;
    // The menu opens to the left of the button, centred on its height: a button from 100 to 124
    // puts the centre at 112. The choice comes back as the return value and no WM_COMMAND is sent,
    // so callers must act on the result, where 0 means nothing was chosen.
    return TrackButtonPopupMenu(menu, TPM_RIGHTALIGN | TPM_VCENTERALIGN | TPM_RETURNCMD | TPM_NONOTIFY, button.left,
                                (button.top + button.bottom) / 2, owner, nullptr);
}

HWND CreateCabinetPanel() {
    return OpenCabinetPropertiesWindow();
}

void FillCabinetPanel(HWND panel, PlanObject* cabinet, bool first) {
    RefreshCabinetPropertiesWindow(panel, cabinet, first);
}
