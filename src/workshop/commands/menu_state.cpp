// The menu's state before it opens, the layer submenus and the design window's caption.
#include <windows.h>

#include <initializer_list>
#include <cstdio>
#include <cstring>

#include "core/base/language.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/commands/view_state.h"
#include "workshop/document/document_window.h"
#include "workshop/files/copy_buffer.h"
#include "workshop/files/undo_ring.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"

namespace workshop {

namespace {

// Brings the menus and the design window's caption into line with the current design.
// RefreshMenuState finds each top-level menu by a command it holds, counts the selection, and then
// sets labels, ticks and greying from the settings, the camera and the run's versions. The layer
// submenus are rebuilt separately, when the design or its layers change, and the caption is set on
// its own call. Some items are reached by position, so the order of entries in the menu resource
// is part of what this code relies on.
constexpr int kActiveLayerPosition = 10;
// Both positions count from 0 in the Design menu and must follow any entry added or removed above
// them.
constexpr int kVisibleLayersPosition = 11;
// Paths of 245 characters or more are left out of the caption. The longest accepted, 244, plus the
// 6 of " (X-Y)" and the terminator makes 251, which fits the 300-byte title.
constexpr size_t kLongestTitlePath = 245;

// Commands whose work stands in until its own code; their items are greyed.
constexpr int kStandInCommands[] = {
    IDM_WS_SHOW_3D_OBJECTS,
};

void Enable(HMENU menu, int id, bool enabled) {
    EnableMenuItem(menu, id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

void Check(HMENU menu, int id, bool checked) {
    CheckMenuItem(menu, id, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void EnableAt(HMENU menu, int position, bool enabled) {
    EnableMenuItem(menu, position, MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
}

// The top-level submenu that holds the item `id`, or null.
HMENU SubmenuHolding(HMENU bar, int id) {
    // A missing menu bar counts as having no items, so the loop is skipped and the answer is null.
    const int count = bar ? GetMenuItemCount(bar) : 0;
    for (int i = 0; i < count; i++) {
        HMENU sub = GetSubMenu(bar, i);
        // GetMenuState returns -1 for an id it can't find, which is how a submenu without the item
        // is told from one whose item has no flags set.
        if (sub && GetMenuState(sub, id, MF_BYCOMMAND) != static_cast<UINT>(-1)) {
            return sub;
        }
    }
    return nullptr;
}

void Relabel(HMENU menu, int id, const char* text, bool enabled) {
    // ModifyMenuA replaces the item's state together with its text, so the greying has to be
    // passed along with each new label.
    ModifyMenuA(menu, id, MF_BYCOMMAND | MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), id, text);
}

// The precision popup in place of the resource's placeholder (or of the previous popup).
void RebuildPrecisionMenu(HMENU options, const DesignSettings* s) {
    // Finds the anchor item by its id, since its position depends on the entries above it.
    // Separators and popups don't carry this id and are passed over.
    const int rotationOrigin = [&] {
        const int count = GetMenuItemCount(options);
        for (int i = 0; i < count; i++) {
            if (static_cast<int>(GetMenuItemID(options, i)) == IDM_WS_ROTATION_ORIGIN_VISIBLE) {
                return i;
            }
        }
        return -1;
    }();
    // Two entries must stand before the anchor, the popup and its separator; with fewer the menu
    // is left alone.
    if (rotationOrigin < 2) {
        return;
    }
    // The same position is deleted twice because the entries move up: with the anchor at 7, the
    // first call removes entry 5 and the former entry 6 becomes the new 5. DeleteMenu also
    // destroys the popup it removes, so repeated openings don't pile up menu handles.
    DeleteMenu(options, rotationOrigin - 2, MF_BYPOSITION);
    DeleteMenu(options, rotationOrigin - 2, MF_BYPOSITION);
    HMENU popup = CreatePopupMenu();
    const bool metric = g_Workshop.UseMetricUnits;
    static const char* const kMetric[] = {"0.0", "0.00", "0.000", "0.0000"};
    static const char* const kImperial[] = {"0.0'", "0.00'", "0.000'", "0.0000'"};
    for (int i = 0; i < 4; i++) {
        // The four ids must be consecutive, with IDM_WS_PRECISION_1 + 2 standing for three
        // decimals.
        AppendMenuA(popup, MF_STRING, IDM_WS_PRECISION_1 + i, metric ? kMetric[i] : kImperial[i]);
    }
    AppendMenuA(popup, MF_SEPARATOR, 0, nullptr);
    if (metric) {
        AppendMenuA(popup, MF_STRING, IDM_WS_DISPLAY_CM, GetLocalizedString("Display CM"));
        AppendMenuA(popup, MF_STRING, IDM_WS_DISPLAY_DM, GetLocalizedString("Display DM"));
        AppendMenuA(popup, MF_STRING, IDM_WS_DISPLAY_M, GetLocalizedString("Display M"));
    } else {
        AppendMenuA(popup, MF_STRING, IDM_WS_PRECISION_INCHES, "0.00\"");
        AppendMenuA(popup, MF_STRING, IDM_WS_PRECISION_FEET_INCHES, "0'-0\"");
    }
    // Both settings are used directly as item ids. CheckMenuItem does nothing for an id the popup
    // lacks, so the metric unit leaves no tick in a popup without it.
    Check(popup, g_Workshop.metricDisplayUnit, true);
    Check(popup, s->displayPrecision, true);
    // Both inserts go directly before the anchor, so the popup must come first and the separator
    // second. That restores the order popup, separator, anchor which the deletion above counts on
    // next time.
    InsertMenuA(options, IDM_WS_ROTATION_ORIGIN_VISIBLE, MF_BYCOMMAND | MF_POPUP | MF_STRING,
                reinterpret_cast<UINT_PTR>(popup), GetLocalizedString("Precisio&n"));
    InsertMenuA(options, IDM_WS_ROTATION_ORIGIN_VISIBLE, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr);
}

void RefreshCameraChecks(HMENU view) {
    const bool profile = ProfileEditing();
    const int16_t current = GetCurrentViewId();
    for (int id = IDM_WS_VIEW_FIRST; id <= IDM_WS_VIEW_LAST; id++) {
        // While the profile is being edited no view is ticked, whatever the current id.
        Check(view, id, !profile && id == current);
    }
    struct Angles {
        long tilt, turn;
        int id;
    };
    static const Angles kAngles[] = {{90, 0, IDM_WS_CAMERA_TOP},  {270, 0, IDM_WS_CAMERA_BOTTOM},
                                     {0, 270, IDM_WS_CAMERA_LEFT}, {0, 90, IDM_WS_CAMERA_RIGHT},
                                     {0, 0, IDM_WS_CAMERA_FRONT},  {0, 180, IDM_WS_CAMERA_BACK}};
    for (const Angles& a : kAngles) {
        // All six ticks are cleared first, so that an angle matching none of them, or profile
        // editing, leaves none behind.
        Check(view, a.id, false);
    }
    if (profile) {
        return;
    }
    // Adding a half before the cast rounds to whole degrees: a tilt of 89.6 becomes 90 and, with a
    // turn of 0, ticks Top, while 89.4 becomes 89 and ticks nothing.
    const long tilt = static_cast<long>(g_Camera.ViewTilt + 0.5f);
    const long turn = static_cast<long>(g_Camera.ViewTurn + 0.5f);
    for (const Angles& a : kAngles) {
        if (a.tilt == tilt && a.turn == turn) {
            Check(view, a.id, true);
            break;
        }
    }
}

} // namespace

bool IsStandInCommand(int id) {
    for (int standIn : kStandInCommands) {
        if (standIn == id) {
            return true;
        }
    }
    return false;
}

// Works on the live menu each time, and some steps change its structure, so they are written to be
// repeatable. Without a design, its settings or any one of the five menus it returns early and
// leaves the menu as it was.
void RefreshMenuState() {
    const Document* doc = CurrentDocument;
    HMENU bar = g_Workshop.mainMenu;
    const DesignSettings* s = CurrentSettings();
    if (!doc || !ActiveDesignWindow() || !bar || !s) {
        return;
    }
    HMENU file = SubmenuHolding(bar, IDM_WS_SAVE);
    HMENU edit = SubmenuHolding(bar, IDM_WS_CUT);
    HMENU design = SubmenuHolding(bar, IDM_WS_LAYER_PROPERTIES);
    HMENU options = SubmenuHolding(bar, IDM_WS_ROTATION_ORIGIN_VISIBLE);
    HMENU view = SubmenuHolding(bar, IDM_WS_RESET_VIEW);
    if (!file || !edit || !design || !options || !view) {
        return;
    }
    // The counters are shared globals that the kOpCount pass fills, so they start from zero here
    // and are cleared again at the end for the next user.
    g_GroupTreeCount = 0;
    g_SingleRowCount = 0;
    ApplyDuplicateOperation(doc->FirstLayer, kOpCount, nullptr);
    const bool selected = g_GroupTreeCount > 0;
    const bool flatSelected = g_SingleRowCount > 0;
    const bool profile = ProfileEditing();
    const int32_t version = g_Workshop.ObjectFileVersion;
    // File.
    // An export for the run's own object-file version or a newer one gives nothing the plain save
    // does not: only the older versions can be chosen (10002 greys 12.0 and 14.0, 10004 none).
    for (int id = IDM_WS_EXPORT_FIRST; id <= IDM_WS_EXPORT_LAST; id++) {
        Enable(file, id, kFirstObjectVersion + (id - IDM_WS_EXPORT_FIRST) < version);
    }
    char label[128];
    // A length of 0 means that the item is already gone, so this removal takes place once and
    // later openings skip it.
    if (GetMenuStringA(file, IDM_WS_IMPORT_3DS, label, sizeof label, MF_BYCOMMAND) > 0) {
        const int count = GetMenuItemCount(file);
        for (int i = 0; i < count; i++) {
            if (static_cast<int>(GetMenuItemID(file, i)) == IDM_WS_IMPORT_3DS) {
                // The entry after the item goes first, while `i` still gives the right place; then
                // the item itself goes by id.
                DeleteMenu(file, i + 1, MF_BYPOSITION);
                break;
            }
        }
        DeleteMenu(file, IDM_WS_IMPORT_3DS, MF_BYCOMMAND);
    }
    // Edit: the undo ring's captions, then what the selection allows.
    char text[160];
    // The function in the last argument writes the caption into `text` and returns whether the
    // item is usable. Arguments are evaluated before Relabel starts, so the text is ready when it
    // is used, and the buffer can serve Redo next.
    Relabel(edit, IDM_WS_UNDO, text, UndoMenuText(text, sizeof text));
    Relabel(edit, IDM_WS_REDO, text, RedoMenuText(text, sizeof text));
    for (int id : {IDM_WS_CUT, IDM_WS_COPY, IDM_WS_CLEAR, IDM_WS_LOCK, IDM_WS_UNLOCK, IDM_WS_HIDE_DETECTION}) {
        Enable(edit, id, selected);
    }
    // These entries are addressed by their place, counted from 0, and shift with any change to the
    // Edit menu's order.
    for (int position : {16, 17, 25, 30, 31}) {
        EnableAt(edit, position, selected);
    }
    Enable(edit, IDM_WS_PASTE, ClipboardBufferHasShapes());
    (void)flatSelected;
    // Design.
    Check(design, IDM_WS_SNAP_TO_GRID, s->snapToGrid != 0);
    Check(design, IDM_WS_GRID_VISIBLE, s->gridVisible != 0);
    Check(design, IDM_WS_FRONT_GRID, s->drawingPlane == kFrontPlane);
    Check(design, IDM_WS_FLOOR_GRID, s->drawingPlane == kFloorPlane);
    Check(design, IDM_WS_SIDE_GRID, s->drawingPlane == kSidePlane);
    for (int id : {IDM_WS_FLOOR_GRID, IDM_WS_FRONT_GRID, IDM_WS_SIDE_GRID}) {
        Enable(design, id, !profile);
    }
    EnableAt(design, kActiveLayerPosition, !profile);
    EnableAt(design, kVisibleLayersPosition, !profile);
    // Options.
    Enable(options, IDM_WS_PLANAR_MAPPING, selected && g_Workshop.HostVersion >= 9000 && !profile);
    Enable(options, IDM_WS_SURFACE_MAPPING, selected && g_Workshop.HostVersion >= 9000 && !profile);
    RebuildPrecisionMenu(options, s);
    Check(options, IDM_WS_ROTATION_ORIGIN_VISIBLE, g_Workshop.rotationOriginVisible);
    // Each pair of opposite items is ticked from one flag, so exactly one of the two carries the
    // tick.
    Check(options, IDM_WS_DRAW_FROM_CORNER, !s->drawFromCenter);
    Check(options, IDM_WS_DRAW_FROM_CENTER, s->drawFromCenter != 0);
    Check(options, IDM_WS_OBJECT_SELECTION, !s->pointSelection);
    Check(options, IDM_WS_POINT_SELECTION, s->pointSelection != 0);
    // Object files before 10003 carry no 2D profile.
    for (int id : {IDM_WS_EDIT_PROFILE, IDM_WS_AUTO_PROFILE, IDM_WS_SHOW_3D_OBJECTS}) {
        // The whole bar is passed, since a search by command also goes through the submenus.
        Enable(bar, id, version >= 10003);
    }
    // View.
    Check(view, IDM_WS_VIEW_TOOLBAR, g_Workshop.viewToolbarVisible);
    Check(view, IDM_WS_SHOW_3D_OBJECTS, g_View.showObjectsInProfile);
    Check(view, IDM_WS_EDIT_PROFILE, profile);
    RefreshCameraChecks(view);
    Check(view, IDM_WS_PERSPECTIVE, g_Camera.PerspectiveView);
    Check(view, IDM_WS_ORTHOGRAPHIC, !g_Camera.PerspectiveView);
    Check(view, IDM_WS_WIREFRAME, s->renderStyle == 1);
    Check(view, IDM_WS_SHADED, s->renderStyle == 6);
    Check(view, IDM_WS_2D_TOOLS, !g_Workshop.use3DTools);
    Check(view, IDM_WS_3D_TOOLS, g_Workshop.use3DTools);
    Check(view, IDM_WS_TRENSA, s->trensaStyle != 0);
    // Values other than 4, 15 and 24 count as High, so one quality item is ticked whatever the
    // setting holds.
    const int quality = s->finalQuality == 4    ? IDM_WS_QUALITY_LOW
                        : s->finalQuality == 15 ? IDM_WS_QUALITY_ULTRA
                        : s->finalQuality == 24 ? IDM_WS_QUALITY_EXCELLENT
                                                : IDM_WS_QUALITY_HIGH;
    for (int id = IDM_WS_QUALITY_LOW; id <= IDM_WS_QUALITY_EXCELLENT; id++) {
        Check(view, id, id == quality);
    }
    for (int id : {IDM_WS_PERSPECTIVE, IDM_WS_ORTHOGRAPHIC, IDM_WS_WIREFRAME, IDM_WS_SHADED, IDM_WS_2D_TOOLS,
                   IDM_WS_3D_TOOLS, IDM_WS_TRENSA}) {
        // These view choices are closed while the 2D profile is being edited and open again at the
        // next refresh after it.
        Enable(view, id, !profile);
    }
    // The commands whose work stands in stay greyed.
    for (int id : kStandInCommands) {
        Enable(bar, id, false);
    }
    g_GroupTreeCount = 0;
    g_SingleRowCount = 0;
}

void SetDesignWindowTitle(const DesignSettings* s) {
    const Document* doc = CurrentDocument;
    HWND design = ActiveDesignWindow();
    if (!doc || !design || !s) {
        return;
    }
    // A design without a path, or with one too long, gets an empty base; the plane mode then shows
    // just " (X-Y)".
    const char* base = doc->FilePath && strlen(doc->FilePath) < kLongestTitlePath ? doc->FilePath : "";
    char title[300];
    switch (s->titleMode) {
    case IDM_WS_TITLE_PATH:
        snprintf(title, sizeof title, "%s", base);
        break;
    case IDM_WS_TITLE_PATH_PLANE:
        snprintf(title, sizeof title, "%s (X-Y)", base);
        break;
    case IDM_WS_TITLE_PLANE:
        snprintf(title, sizeof title, "X-Y");
        break;
    case IDM_WS_TITLE_LAYER:
        // Without a current layer, or with an unknown title mode, the function returns before
        // SetWindowTextA and the caption stays as it is.
        if (!doc->CurrentLayer) {
            return;
        }
        snprintf(title, sizeof title, "%s", doc->CurrentLayer->name);
        break;
    default:
        return;
    }
    SetWindowTextA(design, title);
}

void RebuildLayerMenus() {
    const Document* doc = CurrentDocument;
    HMENU bar = g_Workshop.mainMenu;
    // Each lookup yields null when the one before it did, so a single test of the two submenus
    // covers a missing design, bar or menu.
    HMENU design = doc && bar ? SubmenuHolding(bar, IDM_WS_LAYER_PROPERTIES) : nullptr;
    HMENU active = design ? GetSubMenu(design, kActiveLayerPosition) : nullptr;
    HMENU visible = design ? GetSubMenu(design, kVisibleLayersPosition) : nullptr;
    if (!active || !visible) {
        return;
    }
    FillLayerMenus(active, visible);
    // Filling the menus can switch the current layer to visible, so the meshes are marked stale
    // and the panes brought up to date afterwards.
    MeshesStale = true;
    UpdateObjectPanes(1);
}

void FillLayerMenus(HMENU active, HMENU visible) {
    const Document* doc = CurrentDocument;
    if (!doc) {
        return;
    }
    // Removes entry 0 until none is left, which avoids keeping track of positions that move up.
    while (GetMenuItemCount(active) > 0) {
        DeleteMenu(active, 0, MF_BYPOSITION);
    }
    while (GetMenuItemCount(visible) > 0) {
        DeleteMenu(visible, 0, MF_BYPOSITION);
    }
    AppendMenuA(visible, MF_STRING, IDM_WS_SHOW_ALL_LAYERS, GetLocalizedString("Show All Layers"));
    AppendMenuA(visible, MF_STRING, IDM_WS_HIDE_ALL_LAYERS, GetLocalizedString("Hide All Layers"));
    AppendMenuA(visible, MF_STRING | (g_Dispatcher.showActiveLayerOnly ? MF_CHECKED : 0), IDM_WS_SHOW_ACTIVE_ONLY,
                GetLocalizedString("Show Active Only"));
    AppendMenuA(visible, MF_SEPARATOR, 0, nullptr);
    // Counts the layers in list order and is added to the first id of both ranges: the third layer
    // gets index 2 in each menu. The ids therefore name a place in the list and hold only until
    // layers are added, removed or reordered, when the menus must be rebuilt.
    int index = 0;
    for (Layer* layer = doc->FirstLayer; layer; layer = layer->next, index++) {
        const bool current = layer == doc->CurrentLayer;
        if (current) {
            // Changes the design itself: the current layer may not stay hidden. It comes before
            // the entries are added so that the tick in the visible list is already right.
            layer->visible = 1;
        }
        AppendMenuA(active, MF_STRING | (current ? MF_CHECKED : 0), IDM_WS_ACTIVE_LAYER_FIRST + index, layer->name);
        AppendMenuA(visible, MF_STRING | (layer->visible ? MF_CHECKED : 0), IDM_WS_VISIBLE_LAYER_FIRST + index,
                    layer->name);
    }
}

} // namespace workshop
