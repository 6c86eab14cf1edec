// The elevation view's right-click menus.
#include "view3d/window/elevation_menus.h"

#include <windows.h>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/object_commands.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/popup_menus.h"
#include "io/undo_ring.h"
#include "view3d/window/elevation_dimensions.h"
#include "view3d/window/elevation_windows.h"

namespace {

// The toggles' local ids, which never reach the frame.
constexpr int kFirstToggle = 10001;
constexpr int kSecondToggle = 10002;
// The ids need to differ only within one menu. The second toggle is the elevation for a door but
// the height for a roof, so the meaning must be taken from the `bit` beside it, not from the id.
constexpr int kThirdToggle = 10003;
// The outermost group subkind (a cabinet group) whose members offer no toggles.
constexpr int32_t kCabinetGroupSubkind = 136;

// Maps an object kind to its toggles. Kinds with one toggle leave the second slot empty, which
// gives it id 0 and lets ElevationMenuToggles skip it. Groups are handled there in code, because
// their answer depends on the outermost group.
const struct {
    int16_t kind;
    ElevationMenuToggle toggles[2];
} kMenus[] = {
    {ObjectKind::Door,
     {{kFirstToggle, "Auto-Dimension Door Height", kHeightDimensionBit},
      {kSecondToggle, "Auto-Dimension Door Elevation", kElevationDimensionBit}}},
    {ObjectKind::Window,
     {{kFirstToggle, "Auto-Dimension Window Height", kHeightDimensionBit},
      {kSecondToggle, "Auto-Dimension Window Elevation", kElevationDimensionBit}}},
    {ObjectKind::Accessory,
     {{kFirstToggle, "Auto-Dimension Accessory Height", kHeightDimensionBit},
      {kSecondToggle, "Auto-Dimension Accessory Elevation", kElevationDimensionBit}}},
    {ObjectKind::Roof,
     {{kSecondToggle, "Auto-Dimension Roof Height", kHeightDimensionBit},
      {kThirdToggle, "Auto-Dimension Roof Elevation", kElevationDimensionBit}}},
    {ObjectKind::FreehandRoof,
     {{kSecondToggle, "Auto-Dimension Roof Height", kHeightDimensionBit},
      {kThirdToggle, "Auto-Dimension Roof Elevation", kElevationDimensionBit}}},
    {ObjectKind::Stairway,
     {{kSecondToggle, "Auto-Dimension Staircase Height", kHeightDimensionBit},
      {kThirdToggle, "Auto-Dimension Staircase Elevation", kElevationDimensionBit}}},
    {ObjectKind::Railing,
     {{kSecondToggle, "Auto-Dimension Railing Height", kHeightDimensionBit},
      {kThirdToggle, "Auto-Dimension Railing Elevation", kElevationDimensionBit}}},
    {ObjectKind::Floor,
     {{kSecondToggle, "Auto-Dimension Floor Height", kHeightDimensionBit},
      {kThirdToggle, "Auto-Dimension Floor Elevation", kElevationDimensionBit}}},
    {ObjectKind::Deck,
     {{kSecondToggle, "Auto-Dimension Deck Height", kHeightDimensionBit},
      {kThirdToggle, "Auto-Dimension Deck Elevation", kElevationDimensionBit}}},
    {ObjectKind::Edging, {{kThirdToggle, "Auto-Dimension Edging Elevation", kElevationDimensionBit}, {}}},
    {ObjectKind::Plant, {{kSecondToggle, "Auto-Dimension Plant Elevation", kElevationDimensionBit}, {}}},
    {ObjectKind::WallSymbol, {{kThirdToggle, "Auto-Dimension Elevation", kElevationDimensionBit}, {}}},
};

bool AtSideAngle() {
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return false;
    }
    // The cast drops the fraction, so 90.7 counts as 90. Angles are matched as 0 to 270; 360 would
    // not count as a side.
    const int angle = static_cast<int>(doc->settings->ElevationView[0]);
    return angle == 0 || angle == 90 || angle == 180 || angle == 270;
}

int TrackAtCursor(HMENU menu) {
    POINT at = {0, 0};
    GetCursorPos(&at);
    // TPM_RETURNCMD makes the menu return the chosen id instead of sending a command, so the
    // callers can handle their local ids themselves. A dismissed menu returns 0.
    return TrackButtonPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, FrameWindow(), nullptr);
}

} // namespace

// Fills `out` from the front and returns the number of entries, 0 for a null object or a kind
// without toggles. The caller must provide room for two.
int ElevationMenuToggles(const PlanObject* obj, ElevationMenuToggle* out) {
    if (!obj) {
        return 0;
    }
    if (obj->Kind == ObjectKind::Group) {
        // The outermost group decides, so a group nested at any depth in a cabinet group gets no
        // toggles either. The cast is there because GetRootObject takes a non-const pointer.
        const PlanObject* root = GetRootObject(const_cast<PlanObject*>(obj));
        if (root && root->Subkind == kCabinetGroupSubkind) {
            return 0;
        }
        out[0] = {kSecondToggle, "Auto-Dimension Object Elevation", kElevationDimensionBit};
        return 1;
    }
    for (const auto& menu : kMenus) {
        if (menu.kind == obj->Kind) {
            int n = 0;
            for (const ElevationMenuToggle& t : menu.toggles) {
                if (t.id) {
                    out[n++] = t;
                }
            }
            return n;
        }
    }
    return 0;
}

void ShowElevationObjectMenu(PlanObject* target) {
    if (!target) {
        return;
    }
    HMENU menu = CreatePopupMenu();
    if (!menu) {
        return;
    }
    AppendMenuA(menu, MF_STRING, kClearCommand, GetLocalizedString("Clear"));
    ElevationMenuToggle toggles[2];
    // Away from the four sides the toggles are left out, as the dimensions they switch are not
    // drawn there; Clear remains.
    const int n = AtSideAngle() ? ElevationMenuToggles(target, toggles) : 0;
    if (n > 0) {
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    }
    for (int i = 0; i < n; ++i) {
        // The check mark shows the object's current bit, the same one that is flipped below.
        const UINT checked = (target->ViewLink & toggles[i].bit) ? MF_CHECKED : MF_UNCHECKED;
        AppendMenuA(menu, MF_STRING | checked, toggles[i].id, GetLocalizedString(toggles[i].caption));
    }
    const int chosen = TrackAtCursor(menu);
    DestroyMenu(menu);
    // With n at 0 this loop does nothing and the choice falls through to the frame. A matching
    // toggle returns early, so its local id is not sent on.
    for (int i = 0; i < n; ++i) {
        if (chosen == toggles[i].id) {
            // The exclusive or flips one bit and leaves the rest. With both dimensions on,
            // ViewLink has 3 in its low bits; choosing the height (2) leaves 1, the elevation
            // alone.
            target->ViewLink ^= toggles[i].bit;
            // Stored after the flip and named after the menu entry; the redraw then makes the
            // dimension appear or vanish.
            StoreUndoState(GetLocalizedString(toggles[i].caption));
            RedrawDesignViews();
            return;
        }
    }
    // Leaves out the 0 of a dismissed menu. What gets here is Clear, which the frame carries out
    // as an ordinary command before SendMessageA returns.
    if (chosen > 0) {
        if (HWND frame = FrameWindow()) {
            SendMessageA(frame, WM_COMMAND, static_cast<WPARAM>(chosen), 0);
        }
    }
}

void ShowElevationDirectionMenu() {
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    // Each row keeps three separate numbers: the menu id, the angle compared for the check mark,
    // and the direction code handed to SetElevationDirection. The menu id is used only inside this
    // function.
    const struct {
        int item;
        const char* caption;
        int angle;
        int16_t direction;
    } kDirections[] = {
        {5351, "Front Elevation", 0, 5153},
        {5352, "Back Elevation", 180, 5154},
        {5353, "Left Elevation", 270, 5151},
        {5354, "Right Elevation", 90, 5152},
    };
    HMENU menu = CreatePopupMenu();
    if (!menu) {
        return;
    }
    // Truncated as in AtSideAngle. At 270 the left elevation is checked; at 45 no entry is.
    const int angle = static_cast<int>(doc->settings->ElevationView[0]);
    for (const auto& d : kDirections) {
        AppendMenuA(menu, MF_STRING | (d.angle == angle ? MF_CHECKED : MF_UNCHECKED), d.item,
                    GetLocalizedString(d.caption));
    }
    const int chosen = TrackAtCursor(menu);
    DestroyMenu(menu);
    // A dismissed menu gives 0, which matches no row, so the view stays as it is.
    for (const auto& d : kDirections) {
        if (chosen == d.item) {
            SetElevationDirection(d.direction);
            return;
        }
    }
}
