// The plan view's popup menus and its double-click actions. Every menu goes through the popup
// seam and returns the chosen id; the plan view's commands are then sent to the frame.
#include "plan/menus/plan_view_menus.h"

#include "content/library_search.h"
#include "content/library_panes.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/point_editing.h"
#include "core/edits/selection.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/layers.h"
#include "core/records/meshes.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/popup_menus.h"
#include "io/byte_stream.h"
#include "io/undo_ring.h"
#include "plan/dialogs/text_edit_dialogs.h"
#include "plan/menus/context_menus.h"
#include "plan/menus/workshop_launch.h"
#include "plan/selection/hit_testing.h"

namespace {

// The Mezura menu's one item, carried out by the menu itself.
constexpr UINT kHideMezura = 10;
// Tested before LaunchWorkshopOnObject is called for a library object. The id below is also
// tested, but then passed on to StartAddonById itself.
constexpr int32_t kWorkshopAddon = 107;
constexpr int32_t kProWorkshopAddon = 133;

// One menu line. When `text` is null the id is not read, so separators carry 0.
struct Item {
    const char* text;   // null: a separator
    UINT id;
};

// The plan view menu and its short form (a press beside every object) share their middle: the
// view layouts, the grid and the snap options.
constexpr Item kPlanViewHead[] = {
    {"Set Working Elevation...", IDM_DESIGN_SET_WORKING_ELEVATION},
    {nullptr, 0},
    {"Reset Plan View\tCtrl+E", IDM_2D_RESET_2D_VIEW},
    {"Fit to Window\tCtrl+F", IDM_2D_FIT_TO_WINDOW},
    {"Reset 3D View", IDM_3D_RESET_3D_VIEW},
    {"Center Mezura", IDM_CENTER_MEZURA},
    {nullptr, 0},
};

// Ends with an item and no separator, so "Plan Full View" stands in the same block as the view
// layouts that follow it.
constexpr Item kShortPlanViewHead[] = {
    {"Reset Plan View\tCtrl+E", IDM_2D_RESET_2D_VIEW},
    {"Fit to Window\tCtrl+F", IDM_2D_FIT_TO_WINDOW},
    {"Reset 3D View", IDM_3D_RESET_3D_VIEW},
    {nullptr, 0},
    {"Plan Full View", IDM_WINDOW_2D_PLAN_VIEW},
};

// Closes with a separator, so whichever tail follows must start with an item; a tail starting with
// a separator would draw two lines in a row.
constexpr Item kViewAndGridItems[] = {
    {"2D Plan View", IDM_WINDOW_2D_PLAN_VIEW},
    {"Elevation View", IDM_WINDOW_ELEVATION_VIEW},
    {"Split Plan/3D View", IDM_WINDOW_SPLIT_2D_3D_VIEW},
    {"3D Full View", IDM_WINDOW_3D_VIEW},
    {nullptr, 0},
    {"Grid Properties...\tCtrl+G", IDM_2D_GRID_PROPERTIES},
    {"Grid Visible", IDM_2D_GRID_VISIBLE},
    {"Snap to Grid\tCtrl+R", IDM_2D_SNAP_TO_GRID},
    {nullptr, 0},
    {"AutoSnap Options...", IDM_2D_AUTOSNAP_OPTIONS},
    {nullptr, 0},
};

constexpr Item kPlanViewTail[] = {
    {"Paste", IDM_PASTE_AT_CURSOR},
    {nullptr, 0},
    {"Save\tCtrl+S", IDM_FILE_SAVE},
};

constexpr Item kShortPlanViewTail[] = {{"Save\tCtrl+S", IDM_FILE_SAVE}};

constexpr Item kQuickStartItems[] = {
    {"Reset Plan View\tCtrl+E", IDM_2D_RESET_2D_VIEW},
    {"Fit to Window\tCtrl+F", IDM_2D_FIT_TO_WINDOW},
};

// The items with the grid's two check marks and Paste greyed while the private clipboard is empty.
template <size_t N>
void AppendItems(HMENU menu, const Item (&items)[N], const DesignSettings* settings) {
    // N is deduced from the table passed in, so lines can be added to a table without keeping a
    // count anywhere.
    for (const Item& item : items) {
        if (!item.text) {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        UINT flags = MF_STRING;
        // The marks are read once, while the menu is being built. With null settings both grid
        // items simply appear unchecked.
        if ((item.id == IDM_2D_GRID_VISIBLE && settings && settings->GridVisible) ||
            (item.id == IDM_2D_SNAP_TO_GRID && settings && settings->SnapToGrid)) {
            flags |= MF_CHECKED;
        }
        if (item.id == IDM_PASTE_AT_CURSOR && g_Stream.ClipboardSize <= 0) {
            flags |= MF_GRAYED;
        }
        // The whole text goes through the lookup, tab and shortcut included, so changing a
        // shortcut in a table also changes the string that is looked up.
        AppendMenuA(menu, flags, item.id, GetLocalizedString(item.text));
    }
}

POINT CursorScreenPoint() {
    POINT p = {0, 0};
    GetCursorPos(&p);
    return p;
}

// Callers pass TPM_RETURNCMD, so the result is the chosen id, and they treat 0 or less as a
// dismissed menu.
int Track(HMENU menu, UINT flags, POINT at) {
    return TrackButtonPopupMenu(menu, flags, at.x, at.y, FrameWindow(), nullptr);
}

// SendMessageA returns only after the frame has handled the command, so callers can go on to read
// the state it leaves behind. Without a frame window the command is dropped.
void SendFrameCommand(UINT id) {
    if (HWND frame = FrameWindow()) {
        SendMessageA(frame, WM_COMMAND, id, 0);
    }
}

// Walks the whole list to its end. A null layer or an empty one gives null, which callers must
// check.
PlanObject* LastObjectOf(Layer* layer) {
    PlanObject* last = layer ? layer->FirstObject : nullptr;
    while (last && last->Next) {
        last = last->Next;
    }
    return last;
}

// Asked only for kinds without their own case in RunPlanDoubleClickAction. A kind left out of this
// list goes to DefaultAction instead.
bool IsSelectOnDoubleClickKind(int16_t kind) {
    static const int16_t kKinds[] = {ObjectKind::Floor, ObjectKind::Roof, ObjectKind::PropertyLine,
                                     ObjectKind::Pathway, ObjectKind::Edging, ObjectKind::Fence,
                                     ObjectKind::FillRegion, ObjectKind::GroundFill, ObjectKind::Topography,
                                     ObjectKind::Railing, ObjectKind::Cutout, ObjectKind::FreehandRoof,
                                     ObjectKind::LeaderDimension, ObjectKind::GeneratedMesh,
                                     ObjectKind::OffsetDimension, ObjectKind::LengthDimension,
                                     ObjectKind::DormerCutout, ObjectKind::FloorJoist,
                                     ObjectKind::AnimationPath};
    for (int16_t k : kKinds) {
        if (k == kind) {
            return true;
        }
    }
    return false;
}

void EditTextWithUndo(PlanObject* text, bool rotated) {
    if (rotated) {
        EditRotatedTextObject(text);
    } else {
        EditTextObject(text);
    }
    StoreUndoState(GetLocalizedString("Edit Text"));
}

// A library object reopens in the workshop, unless it is part of a cabinet.
void LibraryObjectAction(PlanObject* obj) {
    const PlanObject* root = GetRootObject(obj);
    // Only a cabinet root stops the launch; an object for which no root is found goes on to the
    // add-on test.
    if (root && root->Subkind == kSubkindCabinetGroup) {
        return;
    }
    if (IsAddonInstalled(kWorkshopAddon)) {
        LaunchWorkshopOnObject(obj);
    }
}

// Any other kind: the add-on that made its group, the professional workshop for a custom object,
// or, for a detail shape, its selection.
void DefaultAction(PlanObject* obj) {
    PlanObject* root = GetRootObject(obj);
    if (!root) {
        return;
    }
    // This test comes first, so a group with a code ends here even when the add-on list window is
    // missing, and the custom object and detail checks below are not tried.
    if (root->Kind == ObjectKind::Group && root->GroupCode != 0) {
        if (AddonListWindow()) {
            StartAddonById(root->GroupCode);
        }
        return;
    }
    if (IsCustomObjectGroup(obj)) {
        // The flag is read from the root, not from the pressed member, so one value decides for
        // the whole group.
        if (PointEditFlag(root) == 1) {
            ShowProtectedObjectMessage();
        } else if (IsAddonInstalled(kProWorkshopAddon) && AddonListWindow()) {
            StartAddonById(kProWorkshopAddon);
        }
        return;
    }
    // Looks at the pressed object's own kind, not the root's, so a detail shape inside a group
    // without a code can still get here.
    if (obj->Kind != ObjectKind::DetailObject) {
        return;
    }
    // The command sent below carries an id and no object, so the selection has to be in place
    // before it goes out.
    SetObjectSelected(obj, kSelectObjects, 1);
    Document* doc = g_App.currentDocument;
    if (doc && doc->viewModeFlag) {
        SendFrameCommand(IDM_BRING_TO_FRONT);
        // Looked up after the command has returned, because a reordered layer may end in a
        // different object than before.
        if (PlanObject* last = LastObjectOf(doc->activeLayer)) {
            SetObjectSelected(last, kSelectObjects, 1);
        }
        RedrawDesignViews();
    }
}

} // namespace

void ShowMezuraMenu(POINT) {
    Document* doc = g_App.currentDocument;
    HMENU menu = CreatePopupMenu();
    if (!menu) {
        return;
    }
    AppendMenuA(menu, MF_STRING, kHideMezura, GetLocalizedString("Hide Mezura"));
    const int chosen = Track(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, CursorScreenPoint());
    // The menu belongs to no window, so nothing else would free it. `chosen` is a plain number and
    // stays valid afterwards.
    DestroyMenu(menu);
    // This id is compared here and not sent to the frame, so it needs to be unique only within
    // this menu.
    if (chosen == (int)kHideMezura && doc) {
        doc->rulerShown = 0;
        RedrawDesignViews();
    }
}

void ShowPlanViewMenu(const HitRecord*, POINT point) {
    Document* doc = g_App.currentDocument;
    HMENU menu = CreatePopupMenu();
    // The menu is created before the document is checked, so a missing document must still release
    // it.
    if (!menu || !doc) {
        if (menu) {
            DestroyMenu(menu);
        }
        return;
    }
    const DesignSettings* settings = doc->settings;
    // With the flag set, the menu shrinks to the two view items and offers neither grid, paste nor
    // save.
    if (doc->viewModeFlag) {
        AppendItems(menu, kQuickStartItems, settings);
    } else {
        AppendItems(menu, kPlanViewHead, settings);
        AppendItems(menu, kViewAndGridItems, settings);
        AppendItems(menu, kPlanViewTail, settings);
        // The tail ends with an item, so this optional line brings its own separator.
        if (CountAnimationPaths(1, 0, 0, nullptr) > 0) {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            AppendMenuA(menu, MF_STRING, IDM_FOCUS_ANIMATION_VIEWS,
                        GetLocalizedString("Focus Selected Animation Views"));
        }
    }
    // Saved before tracking because the pointer moves while an item is picked. Opened at (400,
    // 300) with Paste clicked at (430, 520), the cursor is put back to (400, 300) before the
    // command is sent.
    const POINT opened = CursorScreenPoint();
    const int chosen = Track(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, opened);
    DestroyMenu(menu);
    if (chosen <= 0) {
        return;
    }
    // Carried out here because it needs the caller's `point`, which a WM_COMMAND holding only an
    // id could not deliver.
    if (chosen == IDM_FOCUS_ANIMATION_VIEWS) {
        AimAnimationViews(static_cast<float>(point.x), static_cast<float>(point.y));
        return;
    }
    if (chosen == IDM_PASTE_AT_CURSOR) {
        // The paste lands where the menu was opened.
        SetCursorPos(opened.x, opened.y);
    }
    SendFrameCommand(static_cast<UINT>(chosen));
}

void ShowPressObjectMenu(HitRecord* press, POINT) {
    Document* doc = g_App.currentDocument;
    if (!press || !doc) {
        return;
    }
    // A press beside every object gets the short plan menu and returns, leaving the property panel
    // and tool category untouched.
    if (!press->object) {
        HMENU menu = CreatePopupMenu();
        if (!menu) {
            return;
        }
        AppendItems(menu, kShortPlanViewHead, doc->settings);
        AppendItems(menu, kViewAndGridItems, doc->settings);
        AppendItems(menu, kShortPlanViewTail, doc->settings);
        // The chosen item reaches the frame as an ordinary menu command.
        const int chosen = Track(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, CursorScreenPoint());
        DestroyMenu(menu);
        if (chosen > 0) {
            SendFrameCommand(static_cast<UINT>(chosen));
        }
        return;
    }
    // The panel is updated only when both conditions hold. With manualUpdate on and a list state
    // of 1, or with manualUpdate off, the current tool category is switched to again instead.
    if (g_App.manualUpdate && LibraryListState() != 1) {
        UpdatePropertyPanel(1);
    } else {
        SwitchToolCategory(g_App.toolCategory, 0);
    }
    // In this mode a press on an object opens no menu: it sends the object back, the counterpart
    // of the bring-to-front that DefaultAction sends for a detail shape.
    if (doc->viewModeFlag) {
        SendFrameCommand(IDM_SEND_TO_BACK);
        return;
    }
    // Read after the panel work, so the menu opens where the pointer is now; the POINT argument is
    // unused.
    const POINT at = CursorScreenPoint();
    BuildObjectContextMenu(press, &at, kRightPressMenu);
}

// Returns true only for plants. False covers both "no object" and actions that were carried out,
// so callers cannot take it to mean that nothing happened.
bool RunPlanDoubleClickAction(HitRecord* press, POINT) {
    PlanObject* obj = press ? press->object : nullptr;
    if (!obj) {
        return false;
    }
    switch (obj->Kind) {
    case ObjectKind::Plant:
        if (obj->Subkind == kSubkindCustomPlant) {
            // For this subkind KindData is read as a character string; the cast would be wrong for
            // data of another layout.
            FindPlantInLibrary(static_cast<const char*>(obj->KindData));
        } else {
            SearchPlantsForObject(obj, 0);
        }
        SwitchToolCategory(g_App.toolCategory, 4);
        return true;
    case ObjectKind::Wall:
    case ObjectKind::Deck:
        // Selects every point of the path one by one, without calling SetObjectSelected on the
        // object. An empty path changes nothing.
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            SetPointSelected(p, kSelectObjects, 1);
        }
        return false;
    case ObjectKind::RotatedText:
        EditTextWithUndo(obj, true);
        return false;
    case ObjectKind::MultiLineText:
        // Text in either group goes to its add-on in place of the text editor, and no undo state
        // is stored here. Without the add-on list window the double click has no effect.
        if (IsInAddonGroup123(obj) || IsInAddonGroup117(obj)) {
            if (AddonListWindow()) {
                StartAddonById(AddonGroupId(obj));
            }
        } else {
            EditTextWithUndo(obj, false);
        }
        return false;
    case ObjectKind::LibraryObject:
        LibraryObjectAction(obj);
        return false;
    // Listed explicitly to keep cabinets out of the default branch, where DefaultAction could
    // start the add-on of their group.
    case ObjectKind::Cabinet:
    case ObjectKind::IslandCabinet:
    case ObjectKind::WallCabinet:
        return false;
    default:
        if (IsSelectOnDoubleClickKind(obj->Kind)) {
            SetObjectSelected(obj, kSelectObjects, 1);
        } else {
            DefaultAction(obj);
        }
        return false;
    }
}
