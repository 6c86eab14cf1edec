// Menu state: each time a menu opens, the whole menu bar is rebuilt from the current design and
// the program's state: the rendering submenu of the current mode, enabled and greyed items, check
// marks, and the captions of Undo, Redo and the floor items. The commands themselves refuse what
// is not possible; this only decides what the menus show.
#include "shell/menu_state.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/command_walkers.h"
#include "core/edits/object_commands.h"
#include "core/edits/shared_attributes.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/settings/design_settings.h"
#include "exchange/addon_list.h"
#include "exchange/animation_paths.h"
#include "io/byte_stream.h"
#include "io/undo_ring.h"
#include "shell/command_families.h"
#include "shell/pane_layout.h"
#include "shell/shell_windows.h"
#include "view3d/window/saved_views.h"

namespace {

// The seven popups of the bar, in order.
enum Popup { kFile, kEdit, kDesign, k2D, k3D, kWindow, kHelp, kPopupCount };

// A list of command ids; a pair {a, -b} stands for the range a to b.
using Ids = std::initializer_list<int>;

// The mode in g_App.renderMode is itself a command id, so it can be compared with this menu item's
// id here and handed straight to Check in UpdateForDesign.
constexpr int kRenderMode3D = IDM_3D_RENDERING_MODE_3D_RENDERING;
constexpr UINT kUndoItem = IDM_EDIT_UNDO, kRedoItem = IDM_EDIT_REDO;
constexpr UINT kProvidersItem = IDM_HELP_ABOUT_PRODUCT_PROVIDERS, kAboutItem = IDM_HELP_ABOUT;
// Both ends are included. CheckWindowItems turns a pane id into a task bar item by its distance
// from the first one, so the panes and the items must keep the same order.
constexpr int kFirstSidePane = 8050, kLastSidePane = 8055;

// Every item the menu state manages, by popup; all are enabled first.
const Ids kManagedFile = {IDM_FILE_NEW, IDM_FILE_OPEN, IDM_FILE_CLOSE, IDM_FILE_OPEN_RECENT_BROWSE,
                          -IDM_FILE_OPEN_RECENT_CLEAR_RECENT_LIST, IDM_FILE_SAVE,
                          IDM_FILE_SAVE_AS, IDM_FILE_IMPORT_OBJECT_FILE,
                          IDM_FILE_IMPORT_DXF_DWG_FILE, IDM_FILE_IMPORT_SKETCHUP_FILE,
                          IDM_FILE_IMPORT_MATERIAL_TO_LIBRARY,
                          IDM_FILE_IMPORT_ACCESSORY_TO_LIBRARY,
                          IDM_FILE_IMPORT_PLANT_TO_LIBRARY, IDM_FILE_EXPORT_DXF_DWG_FILE,
                          IDM_FILE_EXPORT_3D_IMAGE, IDM_FILE_EXPORT_VRML,
                          IDM_FILE_PRINT_PREVIEW, IDM_FILE_PRINT_TO_FIT_PAGE,
                          IDM_FILE_PRINT_TO_SCALE, IDM_FILE_PRINT_3D_VIEW,
                          IDM_FILE_IMPORT_3DS_FILE};
// Undo and Redo are enabled with the rest, but once a design is open SetUndoCaptions sets their
// state again. A negative entry takes in every id number since the entry before it, so an id newly
// numbered inside such a range joins the list without being named here.
const Ids kManagedEdit = {IDM_EDIT_UNDO, IDM_EDIT_REDO, IDM_EDIT_UNDO_PREFERENCES, IDM_EDIT_CUT, IDM_EDIT_COPY,
                          IDM_EDIT_PASTE, IDM_EDIT_SELECT_ALL, IDM_EDIT_MOVE,
                          IDM_EDIT_ROTATE, IDM_EDIT_FLIP_HORIZONTAL, IDM_EDIT_FLIP_VERTICAL,
                          IDM_EDIT_MIRROR_HORIZONTAL, IDM_EDIT_MIRROR_VERTICAL,
                          IDM_EDIT_ALIGN_TO_GRID_TOP_LEFT, IDM_EDIT_ALIGN_TO_GRID_TOP_RIGHT,
                          IDM_EDIT_ALIGN_TO_GRID_CENTER, IDM_EDIT_ALIGN_TO_GRID_BOTTOM_LEFT,
                          IDM_EDIT_ALIGN_TO_GRID_BOTTOM_RIGHT,
                          IDM_EDIT_SET_OBJECT_ELEVATION,
                          IDM_EDIT_FLOAT_OBJECT_ABOVE_TOPOGRAPHY,
                          IDM_EDIT_COPY_TO_FLOOR_UPPER_FLOOR,
                          IDM_EDIT_COPY_TO_FLOOR_LOWER_FLOOR,
                          IDM_EDIT_MOVE_TO_FLOOR_UPPER_FLOOR,
                          IDM_EDIT_MOVE_TO_FLOOR_LOWER_FLOOR,
                          IDM_EDIT_MOVE_TO_PLAN_FOUNDATION,
                          -IDM_EDIT_MOVE_TO_PLAN_LANDSCAPE, IDM_EDIT_MOVE_TO_PLAN_DETAIL,
                          IDM_EDIT_MOVE_TO_PLAN_FRAMING, IDM_EDIT_MOVE_ENTIRE_PLAN,
                          -IDM_EDIT_FLIP_ENTIRE_PLAN_VERTICAL, IDM_EDIT_DELETE,
                          IDM_EDIT_NUDGE_UP, -IDM_EDIT_NUDGE_RIGHT};
// These ids are enabled through the whole bar and not through one popup, so the grouping by popup
// only helps the reader. An item that some later step greys must be in one of these lists, or be
// enabled by UpdateForDesign itself, else it stays grey the next time a menu opens.
const Ids kManagedDesign = {IDM_DESIGN_QUICKSTART_SCREEN, IDM_DESIGN_SET_WORKING_ELEVATION,
                            IDM_DESIGN_DEFAULT_CEILING_HEIGHTS, IDM_DESIGN_PLAN_SCALE,
                            IDM_DESIGN_UNIT_OF_MEASURE, IDM_DESIGN_LOT_PROPERTIES,
                            IDM_DESIGN_UPDATE_TOPOGRAPHY_GRID,
                            IDM_DESIGN_WORK_ON_PLAN_FOUNDATION,
                            -IDM_DESIGN_WORK_ON_PLAN_LANDSCAPE,
                            IDM_DESIGN_WORK_ON_PLAN_DETAIL,
                            IDM_DESIGN_WORK_ON_PLAN_FRAMING,
                            IDM_DESIGN_CALCULATE_AREA_FIRST_FLOOR,
                            IDM_DESIGN_CALCULATE_AREA_SECOND_FLOOR,
                            IDM_DESIGN_CALCULATE_AREA_THIRD_FLOOR, IDM_DESIGN_TEXT_FONT,
                            IDM_DESIGN_PLANTING_AGE, IDM_DESIGN_PLANT_GROWTH_PROJECTION,
                            IDM_DESIGN_SHOW_PLANT_BAR, IDM_DESIGN_SHOW_DREVEL_IMAGE,
                            IDM_DESIGN_DREVEL_PROPERTIES, IDM_DESIGN_LAUNCH_ADD_ONS,
                            IDM_DESIGN_WORK_ON_FLOOR_FIRST_FLOOR,
                            IDM_DESIGN_WORK_ON_FLOOR_SECOND_FLOOR,
                            IDM_DESIGN_WORK_ON_FLOOR_THIRD_FLOOR};
const Ids kManaged2D = {IDM_2D_GRID_PROPERTIES, IDM_2D_GRID_VISIBLE, IDM_2D_SNAP_TO_GRID,
                        IDM_2D_DIMENSION_PROPERTIES, IDM_2D_AUTOMATIC_DIMENSIONING,
                        IDM_2D_WINDOW_DOOR_CALLOUTS, IDM_2D_SHOW_TOPOGRAPHY_LINES,
                        IDM_2D_SHOW_MEZURA, IDM_2D_SCREEN_COLORS, IDM_2D_RESET_2D_VIEW,
                        IDM_2D_REFRESH, IDM_2D_SET_ZOOM, IDM_2D_FIT_TO_WINDOW,
                        IDM_2D_VIEW_ALL_FLOORS, IDM_2D_VIEW_WORKING_FLOOR_ONLY,
                        IDM_2D_USE_ENHANCED_OBJECT_HIGHLIGHTING,
                        IDM_2D_SELECTION_FILTER_OPTIONS, IDM_2D_AUTOSNAP_OPTIONS};
// The ids of both rendering submenus are listed although only one submenu hangs in the bar at a
// time. Those of the absent one are not found and keep their state until SwapRenderingSubmenu
// brings that submenu back, before this list is applied.
const Ids kManaged3D = {IDM_3D_3D_RENDERING_RENDER_FINAL_QUALITY, IDM_3D_3D_RENDERING_FINAL_QUALITY_LOW,
                        -IDM_3D_3D_RENDERING_FINAL_QUALITY_EXCELLENT,
                        IDM_3D_3D_RENDERING_COLOR_WIREFRAME, IDM_3D_3D_RENDERING_FRAMING,
                        IDM_3D_3D_RENDERING_TEXTURED_WIREFRAME, IDM_3D_3D_RENDERING_TRENSA,
                        IDM_3D_3D_RENDERING_TEXTURED, IDM_3D_LIGHTING,
                        IDM_3D_SET_TRUE_NORTH_ANGLE, IDM_3D_ADJUST_LIGHTING_TO_DAYTIME,
                        -IDM_3D_ALL_LIGHT_FIXTURES_OFF, IDM_3D_3D_RENDERING_3D_SHADOWS,
                        IDM_3D_3D_RENDERING_SHADOW_QUALITY_LOW,
                        IDM_3D_3D_RENDERING_SHADOW_QUALITY_HIGH,
                        IDM_3D_3D_RENDERING_RENDER_REFLECTIONS, IDM_3D_LANGUAGE_MENU_ITEM,
                        IDM_3D_PALETTE_VISIBLE, IDM_EDIT_PALETTE, IDM_3D_RESET_3D_VIEW,
                        IDM_3D_WALK_THROUGH, IDM_3D_FLY_AROUND, IDM_3D_AERIAL_TOP_DOWN,
                        IDM_3D_WALK_THROUGH_ELEVATION, IDM_3D_FLY_AROUND_ALTITUDE,
                        IDM_3D_LEFT_VIEW, IDM_3D_RIGHT_VIEW, IDM_3D_FRONT_VIEW,
                        IDM_3D_BACK_VIEW, IDM_3D_FOLDARI_PAPER_MODEL_SHOW_FOLDARI,
                        IDM_3D_FOLDARI_PAPER_MODEL_PRINT_ALL_WALL_TEMPLATES,
                        -IDM_3D_FOLDARI_PAPER_MODEL_PRINT_MATERIALS_AND_COLORS,
                        IDM_3D_FOLDARI_PAPER_MODEL_MODEL_SCALE,
                        IDM_3D_SAVED_3D_VIEWS_SAVE_CURRENT_VIEW,
                        IDM_3D_SET_GLOBAL_SUN_POSITION, IDM_3D_RENDERING_MODE_3D_RENDERING,
                        IDM_3D_RENDERING_MODE_PHOTO_REALISTIC_RENDERING,
                        IDM_3D_PHOTO_REALISTIC_RENDERING_RENDER_PREVIEW,
                        IDM_3D_PHOTO_REALISTIC_RENDERING_RENDER_FINAL,
                        IDM_3D_PHOTO_REALISTIC_RENDERING_LIGHTING,
                        -IDM_3D_PHOTO_REALISTIC_RENDERING_STIPPLE};
// IDM_WINDOW_3D_VIEW is not in this list; UpdateForDesign enables it itself, so its state is left
// alone while no design is open.
const Ids kManagedWindow = {IDM_WINDOW_AUTO_DISPLAY_TOOL_OPTIONS, IDM_SHOW3D_WINDOW, IDM_WINDOW_HIDE_TASK_BAR,
                            IDM_WINDOW_TASK_BAR_DESIGN, -IDM_WINDOW_TASK_BAR_PLOT,
                            IDM_WINDOW_TASK_BAR_PANE_6, IDM_WINDOW_2D_PLAN_VIEW,
                            IDM_WINDOW_ELEVATION_VIEW, IDM_WINDOW_SPLIT_2D_3D_VIEW};

// The selection items and the submenus that act on the selection.
const Ids kSelectionItems = {IDM_EDIT_NUDGE_UP, -IDM_EDIT_NUDGE_RIGHT, IDM_EDIT_COPY_TO_FLOOR_UPPER_FLOOR,
                             IDM_EDIT_COPY_TO_FLOOR_LOWER_FLOOR,
                             IDM_EDIT_MOVE_TO_FLOOR_UPPER_FLOOR,
                             IDM_EDIT_MOVE_TO_FLOOR_LOWER_FLOOR,
                             IDM_EDIT_MOVE_TO_PLAN_FOUNDATION,
                             -IDM_EDIT_MOVE_TO_PLAN_LANDSCAPE,
                             IDM_EDIT_MOVE_TO_PLAN_DETAIL, IDM_EDIT_MOVE_TO_PLAN_FRAMING,
                             IDM_EDIT_FLIP_HORIZONTAL, IDM_EDIT_FLIP_VERTICAL,
                             IDM_EDIT_MIRROR_HORIZONTAL, IDM_EDIT_MIRROR_VERTICAL,
                             IDM_EDIT_ALIGN_TO_GRID_TOP_LEFT,
                             IDM_EDIT_ALIGN_TO_GRID_TOP_RIGHT,
                             IDM_EDIT_ALIGN_TO_GRID_CENTER,
                             IDM_EDIT_ALIGN_TO_GRID_BOTTOM_LEFT,
                             IDM_EDIT_ALIGN_TO_GRID_BOTTOM_RIGHT,
                             IDM_EDIT_SET_OBJECT_ELEVATION,
                             IDM_EDIT_FLOAT_OBJECT_ABOVE_TOPOGRAPHY};
// A popup entry is found by its caption, not by a command id. The texts are keys for
// GetLocalizedString, and the result must equal the menu's caption to the letter, the ampersand
// included.
const char* const kSelectionSubmenus[] = {"&Nudge", "F&lip", "M&irror", "Align To &Grid", "Align Ob&jects",
                                          "Cop&y To Floor", "&Move To Floor", "Move To Pl&an"};
// Beyond the selection items this greys Cut, Copy, Delete, Move and Rotate. Those five come back
// through the pass over kManagedEdit that starts each update, so they need no entry in
// kSelectionItems.
const Ids kNothingSelectedItems = {IDM_EDIT_CUT, IDM_EDIT_COPY, IDM_EDIT_DELETE, IDM_EDIT_NUDGE_UP,
                                   -IDM_EDIT_NUDGE_RIGHT,
                                   IDM_EDIT_COPY_TO_FLOOR_UPPER_FLOOR,
                                   IDM_EDIT_COPY_TO_FLOOR_LOWER_FLOOR,
                                   IDM_EDIT_MOVE_TO_FLOOR_UPPER_FLOOR,
                                   IDM_EDIT_MOVE_TO_FLOOR_LOWER_FLOOR,
                                   IDM_EDIT_MOVE_TO_PLAN_FOUNDATION,
                                   -IDM_EDIT_MOVE_TO_PLAN_DECK, IDM_EDIT_MOVE,
                                   IDM_EDIT_ROTATE,
                                   IDM_EDIT_MOVE_TO_PLAN_LANDSCAPE,
                                   IDM_EDIT_MOVE_TO_PLAN_DETAIL,
                                   IDM_EDIT_MOVE_TO_PLAN_FRAMING,
                                   IDM_EDIT_FLIP_HORIZONTAL,
                                   IDM_EDIT_FLIP_VERTICAL,
                                   IDM_EDIT_MIRROR_HORIZONTAL,
                                   IDM_EDIT_MIRROR_VERTICAL,
                                   IDM_EDIT_ALIGN_TO_GRID_TOP_LEFT,
                                   IDM_EDIT_ALIGN_TO_GRID_TOP_RIGHT,
                                   IDM_EDIT_ALIGN_TO_GRID_CENTER,
                                   IDM_EDIT_ALIGN_TO_GRID_BOTTOM_LEFT,
                                   IDM_EDIT_ALIGN_TO_GRID_BOTTOM_RIGHT,
                                   IDM_EDIT_SET_OBJECT_ELEVATION,
                                   IDM_EDIT_FLOAT_OBJECT_ABOVE_TOPOGRAPHY};

// Calls the action once for each id, writing out the ranges. With {10, -13, 20} it acts on 10 when
// it meets it, then on 11, 12 and 13, then on 20. A range therefore needs its positive start
// directly before it, and the ids between must really belong together.
template <typename Action> void ForEachId(const Ids& ids, Action action) {
    int previous = 0;
    for (int id : ids) {
        if (id < 0) {
            // The start was already handled as an entry of its own, so the range goes on from the
            // next id. An end that is not above the start adds nothing.
            for (int range = previous + 1; range <= -id; ++range) {
                action((UINT)range);
            }
        } else {
            action((UINT)id);
        }
        // The end of a range is kept as a positive number, so a second negative entry would carry
        // the range further: {10, -12, -15} gives 10 to 15.
        previous = id < 0 ? -id : id;
    }
}

// With MF_BYCOMMAND Windows also searches the submenus, which is why callers can pass the whole
// bar. An id that is in none of them changes nothing.
void Enable(HMENU menu, UINT id, bool enabled) {
    EnableMenuItem(menu, id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

void EnableIds(HMENU menu, const Ids& ids, bool enabled) {
    ForEachId(ids, [menu, enabled](UINT id) { Enable(menu, id, enabled); });
}

void Check(HMENU menu, UINT id, bool checked) {
    CheckMenuItem(menu, id, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

// Used to clear a group of items that exclude one another before one of them is checked; without
// it the mark from the last time the menu opened would stay beside the new one.
void UncheckIds(HMENU menu, const Ids& ids) {
    ForEachId(ids, [menu](UINT id) { Check(menu, id, false); });
}

// The position of the item whose caption is exactly the localised text; -1 when none.
int FindItemByCaption(HMENU menu, const char* caption) {
    // The caller passes the untranslated key and the translation is done here, unlike
    // EnableSubmenuByCaption, which expects a caption already translated. Only this menu's own
    // level is searched, not its submenus.
    const char* wanted = GetLocalizedString(caption);
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        // The buffer takes 250 characters and the closing zero. A longer caption is cut off and so
        // cannot equal a longer wanted text.
        char text[251] = "";
        GetMenuStringA(menu, (UINT)i, text, sizeof text, MF_BYPOSITION);
        if (strcmp(text, wanted) == 0) {
            return i;
        }
    }
    return -1;
}

// Sets the caption of an item, keeping its enabled state.
void SetCaption(HMENU menu, UINT id, const char* caption, bool enabled) {
    // ModifyMenuA sets the item anew from these flags, so the grey state has to be given each
    // time: a caption change without MF_GRAYED would make a greyed item live. The id is passed
    // twice, first to find the item and then as the id it keeps.
    ModifyMenuA(menu, id, MF_BYCOMMAND | MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), id, caption);
}

// 1. The 3D menu shows the submenu of the current rendering mode after "Rendering Mode".
void SwapRenderingSubmenu(HMENU menu3D) {
    static const char kRendering3D[] = "3D Rendering";
    static const char kPhotoRendering[] = "Photo-Realistic Rendering";
    // Both handles are looked up while the submenus still hang in the menu and are then kept in
    // g_Windows. After the first swap one of them is out of the menu and could no longer be found
    // by its caption.
    if (!g_Windows.rendering3DMenu) {
        const int at = FindItemByCaption(menu3D, kRendering3D);
        g_Windows.rendering3DMenu = at >= 0 ? GetSubMenu(menu3D, at) : nullptr;
    }
    if (!g_Windows.photoRenderingMenu) {
        const int at = FindItemByCaption(menu3D, kPhotoRendering);
        g_Windows.photoRenderingMenu = at >= 0 ? GetSubMenu(menu3D, at) : nullptr;
    }
    for (const char* caption : {kRendering3D, kPhotoRendering}) {
        // The search starts again after each removal because the positions behind the removed item
        // move up by one. The loop ends when no item with this caption is left, so repeated
        // updates do not pile up copies.
        for (int at = FindItemByCaption(menu3D, caption); at >= 0; at = FindItemByCaption(menu3D, caption)) {
            // RemoveMenu only detaches the submenu. DeleteMenu would destroy it, and the handle
            // kept in g_Windows would be of no use at the next swap.
            RemoveMenu(menu3D, (UINT)at, MF_BYPOSITION);
        }
    }
    // This position is looked up after the removals, since they may have shifted it. With
    // "Rendering Mode" at position 4 the submenu goes in at 5.
    const int mode = FindItemByCaption(menu3D, "Rendering Mode");
    const bool fast = g_App.renderMode == kRenderMode3D;
    HMENU submenu = fast ? g_Windows.rendering3DMenu : g_Windows.photoRenderingMenu;
    // Nothing is inserted when the menu has no "Rendering Mode" item or the wanted submenu was
    // never found.
    if (mode >= 0 && submenu) {
        InsertMenuA(menu3D, (UINT)mode + 1, MF_BYPOSITION | MF_POPUP | MF_STRING, (UINT_PTR)submenu,
                    GetLocalizedString(fast ? kRendering3D : kPhotoRendering));
    }
}

// The last argument has the opposite sense to that of EnableIds: true greys the submenus, false
// makes them live.
void EnableSubmenus(HMENU menu, const char* const* captions, size_t count, bool gray) {
    for (size_t i = 0; i < count; ++i) {
        EnableSubmenuByCaption(menu, GetLocalizedString(captions[i]), gray ? 1 : 0);
    }
}

bool IsWorkingFloor(const Document* doc, const char* name) {
    const Layer* floor = FindLayerByName(name);
    // The test for null matters when the design has no active layer: a floor that does not exist
    // would otherwise equal a null activeLayer and count as the working floor.
    return floor && floor == doc->activeLayer;
}

// There is nothing below the first floor and nothing above the third, so one direction is greyed
// on each; on the second floor both stay live. SetCaption writes the enabled state along with the
// text, so this overrides any grey set before it, and UpdateForDesign has to apply the empty
// selection's grey again afterwards.
void SetFloorCaptions(HMENU edit, const Document* doc) {
    const bool first = IsWorkingFloor(doc, kFirstFloorName);
    const bool third = IsWorkingFloor(doc, kThirdFloorName);
    for (UINT id : {IDM_EDIT_MOVE_TO_FLOOR_LOWER_FLOOR, IDM_EDIT_COPY_TO_FLOOR_LOWER_FLOOR}) {
        SetCaption(edit, id, GetLocalizedString("Lower Floor"), !first);
    }
    for (UINT id : {IDM_EDIT_MOVE_TO_FLOOR_UPPER_FLOOR, IDM_EDIT_COPY_TO_FLOOR_UPPER_FLOOR}) {
        SetCaption(edit, id, GetLocalizedString("Upper Floor"), !third);
    }
}

int32_t CountSelected(Layer* first) {
    // The walk over the floors reports its count through this shared field, so it must start from
    // zero or the last count would be added in. Whatever the field held before the call is lost.
    g_App.groupCount = 0;
    ApplyKindUpdateToAllFloors(first, kCountSelectionUpdate, nullptr);
    return g_App.groupCount;
}

// Both items are taken out and appended again, so About stays last, the providers item comes and
// goes with its files, and repeated updates leave no duplicates. When an item is not there yet,
// the delete simply finds nothing.
void RebuildHelpTail(HMENU help) {
    DeleteMenu(help, kProvidersItem, MF_BYCOMMAND);
    DeleteMenu(help, kAboutItem, MF_BYCOMMAND);
    if (HasProviderFiles()) {
        AppendMenuA(help, MF_STRING, kProvidersItem, GetLocalizedString("A&bout Quarn Product Providers..."));
    }
    char about[300];
    // The caption is put together from the translated start and the program's own caption, so
    // "&About " and "Name" give "&About Name...". A text too long for the buffer is cut off, still
    // with its closing zero.
    snprintf(about, sizeof about, "%s%s...", GetLocalizedString("&About "), g_App.menuCaption);
    AppendMenuA(help, MF_STRING, kAboutItem, about);
}

void CheckFloors(HMENU menu) {
    static const char* const kNames[3] = {kFirstFloorName, kSecondFloorName, kThirdFloorName};
    // The range runs from the first-floor item to View Working Floor Only and clears every id
    // number between them, so the marks for the working floor and for the floor view must be set
    // after this line.
    UncheckIds(menu, {IDM_DESIGN_WORK_ON_FLOOR_FIRST_FLOOR, -IDM_2D_VIEW_WORKING_FLOOR_ONLY});
    bool visible[3];
    int working = 1;
    for (int i = 0; i < 3; ++i) {
        const Layer* floor = FindLayerByName(kNames[i]);
        // A design without a layer for a floor counts the first floor as visible and the upper two
        // as hidden. A one-floor design thus ends with View Working Floor Only checked and not
        // View All Floors.
        visible[i] = floor ? floor->Visible != 0 : i == 0;
        // The working floor is taken from the layer's Active flag here, while IsWorkingFloor
        // compares with the document's activeLayer. With no active floor it stays 1, the first
        // floor; with several the highest wins.
        if (floor && floor->Active) {
            working = i + 1;
        }
    }
    // The three floor items must have ids in a row: with the third floor active, working is 3 and
    // the item is the first floor's id plus 2.
    Check(menu, IDM_DESIGN_WORK_ON_FLOOR_FIRST_FLOOR + working - 1, true);
    if (visible[0] && visible[1] && visible[2]) {
        Check(menu, IDM_2D_VIEW_ALL_FLOORS, true);
    } else {
        bool othersHidden = true;
        for (int i = 0; i < 3; ++i) {
            // Neither view item may apply. With floors 1 and 2 visible and floor 2 the working
            // one, not all three are shown and floor 1 is not hidden, so both items stay
            // unchecked.
            othersHidden = othersHidden && (i == working - 1 || !visible[i]);
        }
        Check(menu, IDM_2D_VIEW_WORKING_FLOOR_ONLY, visible[working - 1] && othersHidden);
    }
}

void CheckWindowItems(HMENU menu, const DesignSettings* settings) {
    UncheckIds(menu, {IDM_WINDOW_TASK_BAR_DESIGN, -IDM_WINDOW_TASK_BAR_PANE_6});
    // Side pane 8052 is two above the first and checks the third task bar item. A pane outside
    // 8050 to 8055 leaves all of them unchecked, and the test keeps the sum from reaching ids
    // beyond the group.
    if (g_App.currentSidePane >= kFirstSidePane && g_App.currentSidePane <= kLastSidePane) {
        Check(menu, IDM_WINDOW_TASK_BAR_DESIGN + (g_App.currentSidePane - kFirstSidePane), true);
    }
    UncheckIds(menu, {IDM_WINDOW_2D_PLAN_VIEW, IDM_WINDOW_ELEVATION_VIEW, IDM_WINDOW_SPLIT_2D_3D_VIEW,
                      IDM_WINDOW_3D_VIEW});
    // The plan view is checked unless the 3D pane is on screen. When it is, the elevation view
    // comes before the split layout, because splitLayout may be set at the same time and only one
    // of the four items is to carry the mark.
    UINT view = IDM_WINDOW_2D_PLAN_VIEW;
    if (g_Windows.pane3DWindow && IsWindowVisible(g_Windows.pane3DWindow)) {
        view = settings->ElevationViewShown ? IDM_WINDOW_ELEVATION_VIEW
               : g_App.splitLayout          ? IDM_WINDOW_SPLIT_2D_3D_VIEW
                                            : IDM_WINDOW_3D_VIEW;
    }
    Check(menu, view, true);
    // The sense is turned round: the item is checked while manualUpdate is zero.
    Check(menu, IDM_WINDOW_AUTO_DISPLAY_TOOL_OPTIONS, g_App.manualUpdate == 0);
}

void Check3DItems(HMENU menu, const DesignSettings* settings) {
    UncheckIds(menu, {IDM_3D_3D_RENDERING_SHADOW_QUALITY_LOW, IDM_3D_3D_RENDERING_SHADOW_QUALITY_HIGH});
    // Only the value 5 checks High; every other quality shows as Low, so one of the two is checked
    // in any case.
    const bool highShadows = settings->ShadowQuality == 5;
    Check(menu, highShadows ? IDM_3D_3D_RENDERING_SHADOW_QUALITY_HIGH : IDM_3D_3D_RENDERING_SHADOW_QUALITY_LOW, true);
    UncheckIds(menu, {IDM_3D_3D_RENDERING_FRAMING, IDM_3D_3D_RENDERING_TRENSA, IDM_3D_3D_RENDERING_COLOR_WIREFRAME,
                      IDM_3D_3D_RENDERING_TEXTURED_WIREFRAME, IDM_3D_3D_RENDERING_TEXTURED});
    // Framing is a setting of its own and outranks the render style, which may still hold 1, 5 or
    // 6 while framing is shown. A style other than these three leaves the group without a mark.
    if (settings->ShowFraming) {
        Check(menu, IDM_3D_3D_RENDERING_FRAMING, true);
    } else if (settings->RenderStyle == 6) {
        Check(menu, IDM_3D_3D_RENDERING_TRENSA, true);
    } else if (settings->RenderStyle == 5) {
        Check(menu, IDM_3D_3D_RENDERING_TEXTURED, true);
    } else if (settings->RenderStyle == 1) {
        // Render style 1 covers both wireframes; the texturedWire flag decides which of the two
        // items gets the mark.
        Check(menu, g_App.texturedWire ? IDM_3D_3D_RENDERING_TEXTURED_WIREFRAME : IDM_3D_3D_RENDERING_COLOR_WIREFRAME,
              true);
    }
    UncheckIds(menu, {IDM_3D_3D_RENDERING_FINAL_QUALITY_LOW, -IDM_3D_3D_RENDERING_FINAL_QUALITY_EXCELLENT});
    const int32_t quality = settings->ImageQuality;
    // The values 4, 15 and 24 have their own items and anything else falls to High, so a quality
    // the menu does not know still shows one mark.
    Check(menu,
          quality == 4    ? IDM_3D_3D_RENDERING_FINAL_QUALITY_LOW
          : quality == 15 ? IDM_3D_3D_RENDERING_FINAL_QUALITY_ULTRA_HIGH
          : quality == 24 ? IDM_3D_3D_RENDERING_FINAL_QUALITY_EXCELLENT
                          : IDM_3D_3D_RENDERING_FINAL_QUALITY_HIGH,
          true);
    UncheckIds(menu, {IDM_3D_WALK_THROUGH, IDM_3D_FLY_AROUND, IDM_3D_AERIAL_TOP_DOWN});
    const int32_t navigation = settings->NavigationMode;
    Check(menu,
          navigation == 1   ? IDM_3D_WALK_THROUGH
          : navigation == 2 ? IDM_3D_FLY_AROUND
                            : IDM_3D_AERIAL_TOP_DOWN,
          true);
}

void RebuildSavedViews(HMENU menu3D) {
    static const char kSavedViews[] = "Saved 3D Views";
    const int at = FindItemByCaption(menu3D, kSavedViews);
    if (at < 0) {
        return;
    }
    // The new submenu is built before the old one is touched, so when building fails the menu
    // keeps its earlier list.
    HMENU views = BuildSavedViewsMenu();
    if (!views) {
        return;
    }
    // DeleteMenu also destroys the old submenu, as this runs each time a menu opens and the old
    // handles would otherwise pile up. Once inserted, the new submenu belongs to the 3D menu and
    // goes with it. The position found above is still right, because the deleted item left exactly
    // that place free.
    DeleteMenu(menu3D, (UINT)at, MF_BYPOSITION);
    InsertMenuA(menu3D, (UINT)at, MF_BYPOSITION | MF_POPUP | MF_STRING, (UINT_PTR)views,
                GetLocalizedString(kSavedViews));
}

// The two calls fill in the text and tell whether the item is to be live; the text is used in both
// cases. As SetCaption also writes the enabled state, this has to run before GrayForBlockedDesign,
// which greys Undo and Redo.
void SetUndoCaptions(HMENU menu) {
    char text[160];
    const bool undo = GetUndoMenuItem(text, sizeof text);
    SetCaption(menu, kUndoItem, text, undo);
    const bool redo = GetRedoMenuItem(text, sizeof text);
    SetCaption(menu, kRedoItem, text, redo);
}

// 20. The elevation view works on walls alone.
void GrayForElevationView(HMENU menu) {
    // Undo, Redo and Delete are not in this list, so in the elevation view they keep the state the
    // earlier steps gave them.
    EnableIds(menu, {IDM_FILE_EXPORT_DXF_DWG_FILE, IDM_FILE_EXPORT_VRML, IDM_FILE_PRINT_PREVIEW,
                     IDM_FILE_PRINT_TO_FIT_PAGE, IDM_FILE_PRINT_TO_SCALE, IDM_EDIT_CUT,
                     IDM_EDIT_COPY, IDM_EDIT_PASTE, IDM_EDIT_SELECT_ALL, IDM_EDIT_MOVE,
                     IDM_EDIT_ROTATE, IDM_EDIT_FLIP_HORIZONTAL, IDM_EDIT_FLIP_VERTICAL,
                     IDM_EDIT_MIRROR_HORIZONTAL, IDM_EDIT_MIRROR_VERTICAL,
                     IDM_EDIT_ALIGN_TO_GRID_TOP_LEFT, IDM_EDIT_ALIGN_TO_GRID_TOP_RIGHT,
                     IDM_EDIT_ALIGN_TO_GRID_CENTER, IDM_EDIT_ALIGN_TO_GRID_BOTTOM_LEFT,
                     IDM_EDIT_ALIGN_TO_GRID_BOTTOM_RIGHT,
                     IDM_2D_USE_ENHANCED_OBJECT_HIGHLIGHTING, IDM_3D_3D_RENDERING_3D_SHADOWS,
                     IDM_3D_3D_RENDERING_SHADOW_QUALITY_LOW,
                     IDM_3D_3D_RENDERING_SHADOW_QUALITY_HIGH, IDM_3D_WALK_THROUGH_ELEVATION,
                     IDM_3D_FOLDARI_PAPER_MODEL_PRINT_ALL_WALL_TEMPLATES,
                     -IDM_3D_FOLDARI_PAPER_MODEL_PRINT_MATERIALS_AND_COLORS,
                     IDM_3D_RENDERING_MODE_3D_RENDERING,
                     IDM_3D_RENDERING_MODE_PHOTO_REALISTIC_RENDERING,
                     IDM_3D_PHOTO_REALISTIC_RENDERING_RENDER_PREVIEW,
                     IDM_3D_PHOTO_REALISTIC_RENDERING_RENDER_FINAL,
                     IDM_3D_PHOTO_REALISTIC_RENDERING_LIGHTING,
                     -IDM_3D_PHOTO_REALISTIC_RENDERING_STIPPLE},
              false);
}

// 22. The quick-start screen, the paper model and a web pane leave most of the design alone.
void GrayForBlockedDesign(HMENU menu, bool quickStart, bool paperModel, bool webPane) {
    // The lists without a condition apply to all three blocking states; those under an if apply
    // only to the states named there. The function only greys and never enables, so it can follow
    // the other steps without undoing any of their greys.
    EnableIds(menu, {IDM_FILE_IMPORT_OBJECT_FILE, IDM_FILE_IMPORT_DXF_DWG_FILE, IDM_FILE_IMPORT_SKETCHUP_FILE,
                     IDM_FILE_IMPORT_MATERIAL_TO_LIBRARY, IDM_FILE_IMPORT_ACCESSORY_TO_LIBRARY,
                     IDM_FILE_IMPORT_PLANT_TO_LIBRARY, IDM_FILE_EXPORT_DXF_DWG_FILE,
                     IDM_FILE_EXPORT_3D_IMAGE, IDM_FILE_EXPORT_VRML, IDM_FILE_PRINT_PREVIEW,
                     IDM_FILE_PRINT_TO_FIT_PAGE, IDM_FILE_PRINT_TO_SCALE,
                     IDM_FILE_IMPORT_3DS_FILE, IDM_FILE_PRINT_3D_VIEW}, false);
    if (webPane) {
        EnableIds(menu, {IDM_FILE_NEW, IDM_FILE_OPEN, IDM_FILE_CLOSE, IDM_FILE_OPEN_RECENT_BROWSE,
                         -IDM_FILE_OPEN_RECENT_CLEAR_RECENT_LIST}, false);
    }
    // The paper model keeps Save and Save As, since it blocks the design's tools but not the
    // storing of the file.
    if (quickStart || webPane) {
        EnableIds(menu, {IDM_FILE_SAVE, IDM_FILE_SAVE_AS}, false);
    }
    EnableIds(menu, {IDM_EDIT_CUT, IDM_EDIT_COPY, IDM_EDIT_PASTE, IDM_EDIT_SELECT_ALL, IDM_EDIT_MOVE,
                     IDM_EDIT_ROTATE, IDM_EDIT_FLIP_HORIZONTAL, IDM_EDIT_FLIP_VERTICAL,
                     IDM_EDIT_MIRROR_HORIZONTAL, IDM_EDIT_MIRROR_VERTICAL,
                     IDM_EDIT_ALIGN_TO_GRID_TOP_LEFT, IDM_EDIT_ALIGN_TO_GRID_TOP_RIGHT,
                     IDM_EDIT_ALIGN_TO_GRID_CENTER, IDM_EDIT_ALIGN_TO_GRID_BOTTOM_LEFT,
                     IDM_EDIT_ALIGN_TO_GRID_BOTTOM_RIGHT, IDM_EDIT_SET_OBJECT_ELEVATION,
                     IDM_EDIT_FLOAT_OBJECT_ABOVE_TOPOGRAPHY, IDM_EDIT_COPY_TO_FLOOR_UPPER_FLOOR,
                     IDM_EDIT_COPY_TO_FLOOR_LOWER_FLOOR, IDM_EDIT_MOVE_TO_FLOOR_UPPER_FLOOR,
                     IDM_EDIT_MOVE_TO_FLOOR_LOWER_FLOOR, IDM_EDIT_MOVE_TO_PLAN_FOUNDATION,
                     -IDM_EDIT_MOVE_TO_PLAN_LANDSCAPE, IDM_EDIT_MOVE_TO_PLAN_DETAIL,
                     IDM_EDIT_MOVE_TO_PLAN_FRAMING, IDM_EDIT_MOVE_ENTIRE_PLAN,
                     -IDM_EDIT_FLIP_ENTIRE_PLAN_VERTICAL, IDM_EDIT_UNDO, IDM_EDIT_REDO,
                     IDM_EDIT_UNDO_PREFERENCES},
              false);
    // On the quick-start screen alone, Delete and the nudge items are not touched here and go on
    // following the selection.
    if (webPane || paperModel) {
        Enable(menu, IDM_EDIT_DELETE, false);
    }
    if (paperModel) {
        EnableIds(menu, {IDM_EDIT_NUDGE_UP, -IDM_EDIT_NUDGE_RIGHT}, false);
    }
    EnableIds(menu, {IDM_DESIGN_QUICKSTART_SCREEN, IDM_DESIGN_SET_WORKING_ELEVATION, IDM_DESIGN_PLAN_SCALE,
                     IDM_DESIGN_UNIT_OF_MEASURE, IDM_DESIGN_LOT_PROPERTIES,
                     IDM_DESIGN_UPDATE_TOPOGRAPHY_GRID, IDM_DESIGN_WORK_ON_PLAN_FOUNDATION,
                     -IDM_DESIGN_WORK_ON_PLAN_LANDSCAPE, IDM_DESIGN_WORK_ON_PLAN_DETAIL,
                     IDM_DESIGN_WORK_ON_PLAN_FRAMING, IDM_DESIGN_CALCULATE_AREA_FIRST_FLOOR,
                     IDM_DESIGN_CALCULATE_AREA_SECOND_FLOOR,
                     IDM_DESIGN_CALCULATE_AREA_THIRD_FLOOR, IDM_DESIGN_TEXT_FONT,
                     IDM_DESIGN_PLANTING_AGE, IDM_DESIGN_PLANT_GROWTH_PROJECTION,
                     IDM_DESIGN_SHOW_PLANT_BAR, IDM_DESIGN_SHOW_DREVEL_IMAGE,
                     IDM_DESIGN_DREVEL_PROPERTIES, IDM_DESIGN_LAUNCH_ADD_ONS},
              false);
    // The quick-start screen leaves the ceiling heights, the working floor and the 2D view
    // commands as they are; the paper model and a web pane grey them.
    if (paperModel || webPane) {
        EnableIds(menu, {IDM_DESIGN_DEFAULT_CEILING_HEIGHTS, IDM_DESIGN_WORK_ON_FLOOR_FIRST_FLOOR,
                         IDM_DESIGN_WORK_ON_FLOOR_SECOND_FLOOR,
                         IDM_DESIGN_WORK_ON_FLOOR_THIRD_FLOOR, IDM_2D_RESET_2D_VIEW,
                         IDM_2D_REFRESH, IDM_2D_SET_ZOOM, IDM_2D_FIT_TO_WINDOW,
                         IDM_2D_VIEW_ALL_FLOORS, IDM_2D_VIEW_WORKING_FLOOR_ONLY}, false);
    }
    EnableIds(menu, {IDM_2D_GRID_PROPERTIES, IDM_2D_GRID_VISIBLE, IDM_2D_SNAP_TO_GRID, IDM_2D_DIMENSION_PROPERTIES,
                     IDM_2D_AUTOMATIC_DIMENSIONING, IDM_2D_WINDOW_DOOR_CALLOUTS,
                     IDM_2D_SHOW_TOPOGRAPHY_LINES, IDM_2D_SHOW_MEZURA, IDM_2D_SCREEN_COLORS,
                     IDM_2D_USE_ENHANCED_OBJECT_HIGHLIGHTING, IDM_2D_SELECTION_FILTER_OPTIONS,
                     IDM_2D_AUTOSNAP_OPTIONS}, false);
    EnableIds(menu, {IDM_3D_3D_RENDERING_RENDER_FINAL_QUALITY, IDM_3D_3D_RENDERING_FINAL_QUALITY_LOW,
                     -IDM_3D_3D_RENDERING_FINAL_QUALITY_EXCELLENT,
                     IDM_3D_3D_RENDERING_COLOR_WIREFRAME, IDM_3D_3D_RENDERING_FRAMING,
                     IDM_3D_3D_RENDERING_TEXTURED_WIREFRAME, IDM_3D_3D_RENDERING_TRENSA,
                     IDM_3D_3D_RENDERING_TEXTURED, IDM_3D_LIGHTING, IDM_3D_SET_TRUE_NORTH_ANGLE,
                     IDM_3D_ADJUST_LIGHTING_TO_DAYTIME, -IDM_3D_ALL_LIGHT_FIXTURES_OFF,
                     IDM_3D_3D_RENDERING_3D_SHADOWS, IDM_3D_3D_RENDERING_SHADOW_QUALITY_LOW,
                     IDM_3D_3D_RENDERING_SHADOW_QUALITY_HIGH,
                     IDM_3D_3D_RENDERING_RENDER_REFLECTIONS, IDM_3D_LANGUAGE_MENU_ITEM,
                     IDM_3D_PALETTE_VISIBLE, IDM_EDIT_PALETTE, IDM_3D_SET_GLOBAL_SUN_POSITION,
                     IDM_3D_RENDERING_MODE_3D_RENDERING,
                     IDM_3D_RENDERING_MODE_PHOTO_REALISTIC_RENDERING,
                     IDM_3D_PHOTO_REALISTIC_RENDERING_RENDER_PREVIEW,
                     IDM_3D_PHOTO_REALISTIC_RENDERING_RENDER_FINAL,
                     IDM_3D_PHOTO_REALISTIC_RENDERING_LIGHTING,
                     -IDM_3D_PHOTO_REALISTIC_RENDERING_STIPPLE},
              false);
    // These are the camera and view commands. With only the paper model on, they stay as they
    // were, so the model can still be looked at from other sides.
    if (quickStart || webPane) {
        EnableIds(menu, {IDM_3D_RESET_3D_VIEW, IDM_3D_WALK_THROUGH, IDM_3D_FLY_AROUND, IDM_3D_AERIAL_TOP_DOWN,
                         IDM_3D_WALK_THROUGH_ELEVATION, IDM_3D_FLY_AROUND_ALTITUDE,
                         IDM_3D_LEFT_VIEW, IDM_3D_RIGHT_VIEW, IDM_3D_FRONT_VIEW,
                         IDM_3D_BACK_VIEW, IDM_3D_FOLDARI_PAPER_MODEL_SHOW_FOLDARI,
                         IDM_3D_SAVED_3D_VIEWS_SAVE_CURRENT_VIEW}, false);
    }
    EnableIds(menu, {IDM_SHOW3D_WINDOW, IDM_WINDOW_HIDE_TASK_BAR, IDM_WINDOW_AUTO_DISPLAY_TOOL_OPTIONS}, false);
    if (quickStart || webPane) {
        EnableIds(menu, {IDM_WINDOW_2D_PLAN_VIEW, IDM_WINDOW_ELEVATION_VIEW, IDM_WINDOW_SPLIT_2D_3D_VIEW,
                         IDM_WINDOW_3D_VIEW}, false);
    }
    // The side panes are greyed for the quick-start screen only while no web pane is showing; with
    // one open, their items remain available.
    if (quickStart && !webPane) {
        EnableIds(menu, {IDM_WINDOW_TASK_BAR_DESIGN, -IDM_WINDOW_TASK_BAR_PLOT, IDM_WINDOW_TASK_BAR_PANE_6}, false);
    }
}

// The order of the steps carries the rules: items are first enabled, then greyed by ever stronger
// conditions, and a later step wins over an earlier one. The caller has made sure that the
// document has settings. Most steps work on the whole bar by command id; the popups are needed
// only where items are added or replaced, in Help and 3D.
void UpdateForDesign(HMENU bar, const HMENU popups[kPopupCount], Document* doc) {
    DesignSettings* settings = doc->settings;
    const bool quickStart = doc->viewModeFlag != 0;
    const bool paperModel = settings->FoldariMode != 0;
    const bool elevationView = settings->ElevationViewShown != 0;
    const bool webPane = AnyFloatingPaneVisible();

    // 1. The photo-realistic style and the rendering mode.
    UncheckIds(bar, {IDM_3D_PHOTO_REALISTIC_RENDERING_CONTOUR, -IDM_3D_PHOTO_REALISTIC_RENDERING_STIPPLE,
                     IDM_3D_RENDERING_MODE_3D_RENDERING,
                     IDM_3D_RENDERING_MODE_PHOTO_REALISTIC_RENDERING});
    // Both settings hold command ids, so no translation from a value to a menu item is needed. The
    // group was cleared just above, which leaves one style and one mode marked.
    Check(bar, (UINT)settings->PhotoRenderStyle, true);
    Check(bar, (UINT)g_App.renderMode, true);

    // 2. Animations.
    const Ids animations = {IDM_FILE_EXPORT_ANIMATION, IDM_3D_ANIMATION_CHANGE_PATH_ORDER,
                            IDM_3D_ANIMATION_PREVIEW_SELECTED,
                            IDM_3D_ANIMATION_PREVIEW_ALL};
    // The animation items are in none of the managed lists, so they are enabled here before the
    // conditions below take them away again.
    EnableIds(bar, animations, true);
    if (quickStart || paperModel || elevationView || webPane) {
        EnableIds(bar, animations, false);
    }
    // The counts only grey. A design that has paths does not bring back an item that the
    // quick-start screen, the paper model, the elevation view or a web pane has just greyed.
    if (CountAnimationPaths(0, 1, 0, nullptr) == 0) {
        Enable(bar, IDM_FILE_EXPORT_ANIMATION, false);
        Enable(bar, IDM_3D_ANIMATION_PREVIEW_ALL, false);
    }
    if (CountAnimationPaths(0, 0, 0, nullptr) == 0) {
        Enable(bar, IDM_3D_ANIMATION_CHANGE_PATH_ORDER, false);
    }
    if (CountAnimationPaths(1, 1, 0, nullptr) == 0) {
        Enable(bar, IDM_3D_ANIMATION_PREVIEW_SELECTED, false);
    }
    // Enabled here because kManagedWindow leaves it out; GrayForBlockedDesign may grey it again
    // further down.
    Enable(bar, IDM_WINDOW_3D_VIEW, true);

    // 5. The clipboard.
    Enable(bar, IDM_EDIT_PASTE, g_Stream.ClipboardSize > 0);
    EnableIds(bar, {IDM_EDIT_CUT, IDM_EDIT_COPY}, true);

    // 6 and 7. The selection items, greyed when nothing is selected; then 4, the floor captions,
    // whose grey outlasts the selection's.
    EnableIds(bar, kSelectionItems, true);
    EnableSubmenus(bar, kSelectionSubmenus, sizeof kSelectionSubmenus / sizeof kSelectionSubmenus[0], false);
    // This submenu does not depend on the selection, but a blocked design greys it at the end of
    // an update. Without this line it would stay grey after the block has gone.
    EnableSubmenuByCaption(bar, GetLocalizedString("Flip Entire &Plan"), 0);
    if (CountSelected(doc->firstLayer) == 0) {
        EnableIds(bar, kNothingSelectedItems, false);
        EnableSubmenus(bar, kSelectionSubmenus, sizeof kSelectionSubmenus / sizeof kSelectionSubmenus[0], true);
    }
    SetFloorCaptions(bar, doc);
    // SetFloorCaptions has just enabled these four items by floor alone. On the second floor with
    // nothing selected all four would be live, so the empty selection is applied once more.
    if (CountSelected(doc->firstLayer) == 0) {
        EnableIds(bar, {IDM_EDIT_MOVE_TO_FLOOR_UPPER_FLOOR, IDM_EDIT_MOVE_TO_FLOOR_LOWER_FLOOR,
                        IDM_EDIT_COPY_TO_FLOOR_UPPER_FLOOR,
                        IDM_EDIT_COPY_TO_FLOOR_LOWER_FLOOR}, false);
    }

    // 8. Set Object Elevation needs a selected object that carries an elevation.
    RefreshWorkingElevation(settings, doc->firstLayer);
    Enable(bar, IDM_EDIT_SET_OBJECT_ELEVATION, settings->WorkingElevationShown.first == 0);

    // 9 to 11. Preference and design checks, and the Help menu's tail.
    Check(bar, IDM_2D_USE_ENHANCED_OBJECT_HIGHLIGHTING, g_App.enhancedHighlighting != 0);
    Check(bar, IDM_HELP_TOOL_GUIDES, g_App.toolGuides != 0);
    Check(bar, IDM_HELP_SHOW_QUICKSTART_HELP_WINDOW_ON_STARTUP, g_App.showQuickStartOnStartup != 0);
    RebuildHelpTail(popups[kHelp]);
    Check(bar, IDM_2D_GRID_VISIBLE, settings->GridVisible != 0);
    Check(bar, IDM_2D_SNAP_TO_GRID, settings->SnapToGrid != 0);
    Check(bar, IDM_2D_SHOW_TOPOGRAPHY_LINES, settings->ShowTopographyLines != 0);
    Check(bar, IDM_2D_SHOW_MEZURA, doc->rulerShown != 0);
    Check(bar, IDM_2D_WINDOW_DOOR_CALLOUTS, settings->OpeningCallouts != 0);
    Check(bar, IDM_2D_AUTOMATIC_DIMENSIONING, settings->AutoDimensions != 0);
    Check(bar, IDM_DESIGN_SHOW_DREVEL_IMAGE, settings->ShowDrevelImage != 0);

    // 12 to 18.
    CheckFloors(bar);
    // The update is offered only while the topography has changed since the grid last took it in,
    // as the flag tells.
    Enable(bar, IDM_DESIGN_UPDATE_TOPOGRAPHY_GRID, settings->TopographyChanged != 0);
    CheckWindowItems(bar, settings);
    UncheckIds(bar, {IDM_DESIGN_WORK_ON_PLAN_FOUNDATION, -IDM_DESIGN_WORK_ON_PLAN_LANDSCAPE,
                     IDM_DESIGN_WORK_ON_PLAN_DETAIL, IDM_DESIGN_WORK_ON_PLAN_FRAMING});
    // Plans 0 to 7 have ids in a row, so plan 3 is the foundation item's id plus 3. Plans 8 and 9,
    // detail and framing, have ids outside that row and are named one by one. Any other number
    // leaves the group unchecked.
    if (g_App.currentPlan >= 0 && g_App.currentPlan <= 7) {
        Check(bar, IDM_DESIGN_WORK_ON_PLAN_FOUNDATION + g_App.currentPlan, true);
    } else if (g_App.currentPlan == 8) {
        Check(bar, IDM_DESIGN_WORK_ON_PLAN_DETAIL, true);
    } else if (g_App.currentPlan == 9) {
        Check(bar, IDM_DESIGN_WORK_ON_PLAN_FRAMING, true);
    }
    Check(bar, IDM_DESIGN_SHOW_PLANT_BAR, g_App.plantBarShown != 0);
    Check3DItems(bar, settings);
    RebuildSavedViews(popups[k3D]);
    Check(bar, IDM_3D_PALETTE_VISIBLE, g_App.paletteBarShown != 0);
    Check(bar, IDM_WINDOW_HIDE_TASK_BAR, g_App.miniTaskBar != 0);

    // 19. Undo and Redo name the edit they would undo or redo.
    SetUndoCaptions(bar);

    // 20 to 22.
    if (elevationView) {
        GrayForElevationView(bar);
    }
    // Printing templates and setting the model's scale make sense only while the paper model is
    // shown, so they are greyed in every other mode.
    if (!paperModel) {
        EnableIds(bar, {IDM_3D_FOLDARI_PAPER_MODEL_PRINT_ALL_WALL_TEMPLATES,
                        -IDM_3D_FOLDARI_PAPER_MODEL_PRINT_MATERIALS_AND_COLORS,
                        IDM_3D_FOLDARI_PAPER_MODEL_MODEL_SCALE}, false);
    }
    if (quickStart || paperModel || webPane) {
        GrayForBlockedDesign(bar, quickStart, paperModel, webPane);
        if (quickStart || paperModel || webPane) {
            // Nudge is not among these captions: its submenu stays open to the selection's rule,
            // and for the paper model its single items are greyed instead.
            static const char* const kBlockedSubmenus[] = {"F&lip", "M&irror", "Align To &Grid", "Align Ob&jects",
                                                           "Cop&y To Floor", "&Move To Floor", "Move To Pl&an",
                                                           "Flip Entire &Plan"};
            EnableSubmenus(bar, kBlockedSubmenus, sizeof kBlockedSubmenus / sizeof kBlockedSubmenus[0], true);
        }
    }
}

// Greys every item, in every submenu, whose command no handler carries out yet, so that no live
// item silently does nothing.
void GreyStandInItems(HMENU menu) {
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; i++) {
        // A submenu is entered but never greyed itself, even when all its items are, so that the
        // user can still open it and see them.
        if (HMENU sub = GetSubMenu(menu, i)) {
            GreyStandInItems(sub);
            continue;
        }
        const UINT id = GetMenuItemID(menu, i);
        if (id != 0 && id != (UINT)-1 && (IsStandInFamily(CommandFamilyOf((WORD)id)) || IsStandInCommand((WORD)id))) {
            // The item is addressed by its position, so the grey goes to the very item just
            // examined.
            EnableMenuItem(menu, i, MF_BYPOSITION | MF_GRAYED);
        }
    }
}

} // namespace

// Sets the state of the popup entries with this caption at every level below the menu. The caption
// must already be translated. The search does not stop at the first match, so entries in different
// popups that share a caption all change together.
void EnableSubmenuByCaption(HMENU menu, const char* caption, int gray) {
    if (!menu || !caption) {
        return;
    }
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        if (HMENU sub = GetSubMenu(menu, i)) {
            char text[251] = "";
            GetMenuStringA(menu, (UINT)i, text, sizeof text, MF_BYPOSITION);
            if (strcmp(text, caption) == 0) {
                // A popup entry has no command id of its own, so it can only be reached by its
                // position in the menu that holds it.
                EnableMenuItem(menu, (UINT)i, MF_BYPOSITION | (gray ? MF_GRAYED : MF_ENABLED));
            }
            EnableSubmenuByCaption(sub, caption, gray);
        }
    }
}

// Runs in four steps whose order matters: the rendering submenu is swapped first so that its items
// can be found, then all managed items are enabled, then the open design greys and checks, and
// last the commands without a handler are greyed.
void UpdateMainMenuState() {
    HMENU bar = g_Windows.mainMenu;
    if (!bar) {
        return;
    }
    // A maximised design window puts its system menu in front of the seven popups.
    const int offset = GetMenuItemCount(bar) > kPopupCount ? 1 : 0;
    // A bar with eight entries gives an offset of 1, so the File popup is read from position 1
    // instead of 0; with the plain seven entries it is position 0.
    HMENU popups[kPopupCount];
    for (int i = 0; i < kPopupCount; ++i) {
        popups[i] = GetSubMenu(bar, i + offset);
        // All seven popups must be there before anything is changed. If one is missing the bar is
        // left just as it was, not half rebuilt.
        if (!popups[i]) {
            return;
        }
    }
    SwapRenderingSubmenu(popups[k3D]);
    for (const Ids* ids : {&kManagedFile, &kManagedEdit, &kManagedDesign, &kManaged2D, &kManaged3D,
                           &kManagedWindow}) {
        // This clears the greys left from the last time, so the steps that follow only need to
        // take items away. Without an open design the managed items stay live, apart from those
        // greyed in the last step.
        EnableIds(bar, *ids, true);
    }
    Document* doc = g_App.currentDocument;
    // Settings and the plan view window can be absent while a document is set, so all three are
    // tested before UpdateForDesign uses the settings without a check of its own.
    if (doc && doc->settings && g_Windows.planViewWindow) {
        UpdateForDesign(bar, popups, doc);
    }
    // This must stay the last step: any enabling after it would make items live again that no
    // handler carries out. It also covers items added during the update, such as the saved views
    // and the end of the Help menu.
    GreyStandInItems(bar);
}
