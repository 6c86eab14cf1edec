// The drawing surface's view menu.
#include "workshop/document/view_menu.h"

#include "core/base/language.h"
#include "core/win32/popup_menus.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/commands/view_state.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/view/camera.h"

namespace workshop {

namespace {

// Builds a popup menu afresh for each press from the workshop, camera and view state, tracks it at
// the pressed point and hands the chosen id to the frame window. The check marks are read while
// the menu is built, so no menu is kept or updated between presses. Whether the 2D profile is
// being edited decides which groups appear. ShowSurfaceViewMenu destroys the menu it gets from
// BuildSurfaceViewMenu before it sends the command; any other caller has to destroy the menu
// itself.
void Item(HMENU menu, int id, const char* text, bool checked = false) {
    AppendMenuA(menu, MF_STRING | (checked ? MF_CHECKED : 0), static_cast<UINT_PTR>(id), GetLocalizedString(text));
}

void Separator(HMENU menu) {
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
}

} // namespace

HMENU BuildSurfaceViewMenu() {
    HMENU menu = CreatePopupMenu();
    const bool profile = ProfileEditing();
    Item(menu, IDM_WS_RESET_VIEW, "Reset View");
    Item(menu, IDM_WS_RESET_SCROLL, "Reset Scroll");
    if (!profile) {
        Separator(menu);
        Item(menu, IDM_WS_2D_TOOLS, "2D Design Tools", !g_Workshop.use3DTools);
        Item(menu, IDM_WS_3D_TOOLS, "3D Design Tools", g_Workshop.use3DTools);
        Separator(menu);
        Item(menu, IDM_WS_ORTHOGRAPHIC, "Orthographic", !g_Camera.PerspectiveView);
        Item(menu, IDM_WS_PERSPECTIVE, "Perspective", g_Camera.PerspectiveView);
    }
    Separator(menu);
    struct View {
        int id;
        const char* text;
    };
    const View views[] = {{IDM_WS_VIEW_TOP, "2D Top View"},     {IDM_WS_VIEW_BOTTOM, "2D Bottom View"},
                          {IDM_WS_VIEW_FRONT, "2D Front View"}, {IDM_WS_VIEW_BACK, "2D Back View"},
                          {IDM_WS_VIEW_LEFT, "2D Left View"},   {IDM_WS_VIEW_RIGHT, "2D Right View"}};
    // The profile is drawn in a view of its own, so no camera view is checked while it is edited.
    const int current = profile ? 0 : GetCurrentViewId();
    for (const View& view : views) {
        Item(menu, view.id, view.text, view.id == current);
    }
    Separator(menu);
    Item(menu, IDM_WS_EDIT_PROFILE, "Edit 2D Profile", profile);
    if (profile) {
        Item(menu, IDM_WS_AUTO_PROFILE, "Auto Generate 2D Profile");
        Item(menu, IDM_WS_SHOW_3D_OBJECTS, "Show 3D Objects", g_View.showObjectsInProfile);
    }
    Separator(menu);
    Item(menu, IDM_WS_ROTATION_ORIGIN_VISIBLE, "Rotation Origin Visible", g_Workshop.rotationOriginVisible);
    // Without a current design there are no layers to list, so the whole group is left out.
    if (!profile && CurrentDocument) {
        Separator(menu);
        HMENU active = CreatePopupMenu();
        HMENU visible = CreatePopupMenu();
        FillLayerMenus(active, visible);
        // Once attached with MF_POPUP the two submenus belong to the menu, and DestroyMenu on it
        // frees them as well.
        AppendMenuA(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(active), GetLocalizedString("Active Layer"));
        AppendMenuA(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(visible),
                    GetLocalizedString("Visible Layers"));
        Item(menu, IDM_WS_LAYER_PROPERTIES, "Layer Properties...");
    }
    return menu;
}

void ShowSurfaceViewMenu(HWND surface, POINT logical) {
    HMENU menu = BuildSurfaceViewMenu();
    POINT screen = logical;
    HDC dc = GetDC(surface);
    // The point goes from logical to client to screen coordinates. LPtoDP needs a DC of the
    // surface because the mapping and origin are kept there, and ClientToScreen must come second
    // since it expects client pixels.
    LPtoDP(dc, &screen, 1);
    ReleaseDC(surface, dc);
    ClientToScreen(surface, &screen);
    const int command =
        TrackButtonPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, screen.x, screen.y, g_Workshop.frameWindow, nullptr);
    DestroyMenu(menu);
    // TPM_RETURNCMD asks for the chosen id as the result instead of a posted command; 0 means the
    // menu was dismissed, and then nothing is sent.
    if (command > 0 && g_Workshop.frameWindow) {
        SendMessageA(g_Workshop.frameWindow, WM_COMMAND, static_cast<WPARAM>(command), 0);
    }
}

} // namespace workshop
