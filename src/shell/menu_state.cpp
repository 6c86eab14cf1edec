// Menu state: each time a menu opens, the whole menu bar is rebuilt from the current design and
// the program's state: the rendering submenu of the current mode, enabled and greyed items, check
// marks, and the captions of Undo, Redo and the floor items. The commands themselves refuse what
// is not possible; this only decides what the menus show.
#include "shell/menu_state.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/app_state.h"
#include "core/command_walkers.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "core/language.h"
#include "core/layers.h"
#include "core/needs_selection.h"
#include "core/object_commands.h"
#include "exchange/addon_list.h"
#include "exchange/animation_paths.h"
#include "io/byte_stream.h"
#include "io/undo_ring.h"
#include "shell/pane_layout.h"
#include "view3d/saved_views.h"

namespace {

// The seven popups of the bar, in order.
enum Popup { kFile, kEdit, kDesign, k2D, k3D, kWindow, kHelp, kPopupCount };

// A list of command ids; a pair {a, -b} stands for the range a to b.
using Ids = std::initializer_list<int>;

constexpr int kRenderMode3D = 5558;
constexpr UINT kUndoItem = 5367, kRedoItem = 5368;
constexpr UINT kProvidersItem = 5426, kAboutItem = 5113;
constexpr int kFirstSidePane = 8050, kLastSidePane = 8055;

// Every item the menu state manages, by popup; all are enabled first.
const Ids kManagedFile = {2, 3, 4, 48000, -48010, 5, 6, 5000, 5097, 5471, 5468, 5467, 5469, 5095, 5429, 5370, 5518,
                          9, 5273, 5430, 5600};
const Ids kManagedEdit = {5367, 5368, 5369, 18, 19, 20, 5003, 5215, 5216, 5034, 5035, 5008, 5138, 5140,
                          5141, 5447, 5143, 5142, 5271, 5326, 5170, 5171, 5168, 5169, 5335, -5342, 5389, 5523,
                          5361, -5364, 5199, 5036, -5039};
const Ids kManagedDesign = {5476, 5327, 5156, 5207, 5011, 5451, 5466, 5343, -5350, 5390, 5524, 5300, 5301, 5302,
                            30, 5237, 5236, 5474, 5281, 5282, 5470, 5275, 5276, 5277};
const Ids kManaged2D = {5046, 5044, 5045, 5177, 5290, 5289, 5418, 5274, 5434, 5262, 5202, 5206, 5012, 5278,
                        5279, 5521, 5526, 5702};
const Ids kManaged3D = {5285, 5291, -5294, 5163, 5287, 5436, 5325, 5437, 5253, 5519, 5443, -5446, 5286, 5333,
                        5334, 5440, 5416, 5473, 5438, 5241, 5189, 5190, 5442, 5239, 5240, 5153, 5154, 5152,
                        5151, 5272, 4102, -4108, 4110, 5483, 5525, 5558, 5559, 5545, 5546, 5548, -5555};
const Ids kManagedWindow = {5520, 5270, 5475, 5477, -5480, 5482, 5257, 5454, 5259};

// The selection items and the submenus that act on the selection.
const Ids kSelectionItems = {5036, -5039, 5170, 5171, 5168, 5169, 5335, -5342, 5389, 5523, 5034, 5035, 5008,
                             5138, 5140, 5141, 5447, 5143, 5142, 5271, 5326};
const char* const kSelectionSubmenus[] = {"&Nudge", "F&lip", "M&irror", "Align To &Grid", "Align Ob&jects",
                                          "Cop&y To Floor", "&Move To Floor", "Move To Pl&an"};
const Ids kNothingSelectedItems = {18, 19, 5199, 5036, -5039, 5170, 5171, 5168, 5169, 5335, -5341, 5215,
                                   5216, 5342, 5389, 5523, 5034, 5035, 5008, 5138, 5140, 5141, 5447,
                                   5143, 5142, 5271, 5326};

template <typename Action> void ForEachId(const Ids& ids, Action action) {
    int previous = 0;
    for (int id : ids) {
        if (id < 0) {
            for (int range = previous + 1; range <= -id; ++range) {
                action((UINT)range);
            }
        } else {
            action((UINT)id);
        }
        previous = id < 0 ? -id : id;
    }
}

void Enable(HMENU menu, UINT id, bool enabled) {
    EnableMenuItem(menu, id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

void EnableIds(HMENU menu, const Ids& ids, bool enabled) {
    ForEachId(ids, [menu, enabled](UINT id) { Enable(menu, id, enabled); });
}

void Check(HMENU menu, UINT id, bool checked) {
    CheckMenuItem(menu, id, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void UncheckIds(HMENU menu, const Ids& ids) {
    ForEachId(ids, [menu](UINT id) { Check(menu, id, false); });
}

// The position of the item whose caption is exactly the localised text; -1 when none.
int FindItemByCaption(HMENU menu, const char* caption) {
    const char* wanted = GetLocalizedString(caption);
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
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
    ModifyMenuA(menu, id, MF_BYCOMMAND | MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), id, caption);
}

// 1. The 3D menu shows the submenu of the current rendering mode after "Rendering Mode".
void SwapRenderingSubmenu(HMENU menu3D) {
    static const char kRendering3D[] = "3D Rendering";
    static const char kPhotoRendering[] = "Photo-Realistic Rendering";
    if (!g_App.rendering3DMenu) {
        const int at = FindItemByCaption(menu3D, kRendering3D);
        g_App.rendering3DMenu = at >= 0 ? GetSubMenu(menu3D, at) : nullptr;
    }
    if (!g_App.photoRenderingMenu) {
        const int at = FindItemByCaption(menu3D, kPhotoRendering);
        g_App.photoRenderingMenu = at >= 0 ? GetSubMenu(menu3D, at) : nullptr;
    }
    for (const char* caption : {kRendering3D, kPhotoRendering}) {
        for (int at = FindItemByCaption(menu3D, caption); at >= 0; at = FindItemByCaption(menu3D, caption)) {
            RemoveMenu(menu3D, (UINT)at, MF_BYPOSITION);
        }
    }
    const int mode = FindItemByCaption(menu3D, "Rendering Mode");
    const bool fast = g_App.renderMode == kRenderMode3D;
    HMENU submenu = fast ? g_App.rendering3DMenu : g_App.photoRenderingMenu;
    if (mode >= 0 && submenu) {
        InsertMenuA(menu3D, (UINT)mode + 1, MF_BYPOSITION | MF_POPUP | MF_STRING, (UINT_PTR)submenu,
                    GetLocalizedString(fast ? kRendering3D : kPhotoRendering));
    }
}

void EnableSubmenus(HMENU menu, const char* const* captions, size_t count, bool gray) {
    for (size_t i = 0; i < count; ++i) {
        EnableSubmenuByCaption(menu, GetLocalizedString(captions[i]), gray ? 1 : 0);
    }
}

bool IsWorkingFloor(const Document* doc, const char* name) {
    const Layer* floor = FindLayerByName(name);
    return floor && floor == doc->activeLayer;
}

void SetFloorCaptions(HMENU edit, const Document* doc) {
    const bool first = IsWorkingFloor(doc, kFirstFloorName);
    const bool third = IsWorkingFloor(doc, kThirdFloorName);
    for (UINT id : {5169u, 5171u}) {
        SetCaption(edit, id, GetLocalizedString("Lower Floor"), !first);
    }
    for (UINT id : {5168u, 5170u}) {
        SetCaption(edit, id, GetLocalizedString("Upper Floor"), !third);
    }
}

int32_t CountSelected(Layer* first) {
    g_App.groupCount = 0;
    ApplyKindUpdateToAllFloors(first, kCountSelectionUpdate, nullptr);
    return g_App.groupCount;
}

void RebuildHelpTail(HMENU help) {
    DeleteMenu(help, kProvidersItem, MF_BYCOMMAND);
    DeleteMenu(help, kAboutItem, MF_BYCOMMAND);
    if (HasProviderFiles()) {
        AppendMenuA(help, MF_STRING, kProvidersItem, GetLocalizedString("A&bout Quarn Product Providers..."));
    }
    char about[300];
    snprintf(about, sizeof about, "%s%s...", GetLocalizedString("&About "), g_App.menuCaption);
    AppendMenuA(help, MF_STRING, kAboutItem, about);
}

void CheckFloors(HMENU menu) {
    static const char* const kNames[3] = {kFirstFloorName, kSecondFloorName, kThirdFloorName};
    UncheckIds(menu, {5275, -5279});
    bool visible[3];
    int working = 1;
    for (int i = 0; i < 3; ++i) {
        const Layer* floor = FindLayerByName(kNames[i]);
        visible[i] = floor ? floor->Visible != 0 : i == 0;
        if (floor && floor->Active) {
            working = i + 1;
        }
    }
    Check(menu, 5275 + working - 1, true);
    if (visible[0] && visible[1] && visible[2]) {
        Check(menu, 5278, true);
    } else {
        bool othersHidden = true;
        for (int i = 0; i < 3; ++i) {
            othersHidden = othersHidden && (i == working - 1 || !visible[i]);
        }
        Check(menu, 5279, visible[working - 1] && othersHidden);
    }
}

void CheckWindowItems(HMENU menu, const DesignSettings* settings) {
    UncheckIds(menu, {5477, -5482});
    if (g_App.currentSidePane >= kFirstSidePane && g_App.currentSidePane <= kLastSidePane) {
        Check(menu, 5477 + (g_App.currentSidePane - kFirstSidePane), true);
    }
    UncheckIds(menu, {5257, 5454, 5259, 5260});
    UINT view = 5257;
    if (g_App.pane3DWindow && IsWindowVisible(g_App.pane3DWindow)) {
        view = settings->ElevationViewShown ? 5454 : g_App.splitLayout ? 5259 : 5260;
    }
    Check(menu, view, true);
    Check(menu, 5520, g_App.manualUpdate == 0);
}

void Check3DItems(HMENU menu, const DesignSettings* settings) {
    UncheckIds(menu, {5333, 5334});
    Check(menu, settings->ShadowQuality == 5 ? 5334 : 5333, true);
    UncheckIds(menu, {5287, 5325, 5163, 5436, 5437});
    if (settings->ShowFraming) {
        Check(menu, 5287, true);
    } else if (settings->RenderStyle == 6) {
        Check(menu, 5325, true);
    } else if (settings->RenderStyle == 5) {
        Check(menu, 5437, true);
    } else if (settings->RenderStyle == 1) {
        Check(menu, g_App.texturedWire ? 5436 : 5163, true);
    }
    UncheckIds(menu, {5291, -5294});
    const int32_t quality = settings->ImageQuality;
    Check(menu, quality == 4 ? 5291 : quality == 15 ? 5293 : quality == 24 ? 5294 : 5292, true);
    UncheckIds(menu, {5189, 5190, 5442});
    Check(menu, settings->NavigationMode == 1 ? 5189 : settings->NavigationMode == 2 ? 5190 : 5442, true);
}

void RebuildSavedViews(HMENU menu3D) {
    static const char kSavedViews[] = "Saved 3D Views";
    const int at = FindItemByCaption(menu3D, kSavedViews);
    if (at < 0) {
        return;
    }
    HMENU views = BuildSavedViewsMenu();
    if (!views) {
        return;
    }
    DeleteMenu(menu3D, (UINT)at, MF_BYPOSITION);
    InsertMenuA(menu3D, (UINT)at, MF_BYPOSITION | MF_POPUP | MF_STRING, (UINT_PTR)views,
                GetLocalizedString(kSavedViews));
}

void SetUndoCaptions(HMENU menu) {
    char text[160];
    const bool undo = GetUndoMenuItem(text, sizeof text);
    SetCaption(menu, kUndoItem, text, undo);
    const bool redo = GetRedoMenuItem(text, sizeof text);
    SetCaption(menu, kRedoItem, text, redo);
}

// 20. The elevation view works on walls alone.
void GrayForElevationView(HMENU menu) {
    EnableIds(menu, {5095, 5370, 5518, 9, 5273, 18, 19, 20, 5003, 5215, 5216, 5034, 5035, 5008, 5138, 5140,
                     5141, 5447, 5143, 5142, 5521, 5286, 5333, 5334, 5239, 4102, -4108, 5558, 5559, 5545,
                     5546, 5548, -5555},
              false);
}

// 22. The quick-start screen, the paper model and a web pane leave most of the design alone.
void GrayForBlockedDesign(HMENU menu, bool quickStart, bool paperModel, bool webPane) {
    EnableIds(menu, {5000, 5097, 5471, 5468, 5467, 5469, 5095, 5429, 5370, 5518, 9, 5273, 5600, 5430}, false);
    if (webPane) {
        EnableIds(menu, {2, 3, 4, 48000, -48010}, false);
    }
    if (quickStart || webPane) {
        EnableIds(menu, {5, 6}, false);
    }
    EnableIds(menu, {18, 19, 20, 5003, 5215, 5216, 5034, 5035, 5008, 5138, 5140, 5141, 5447, 5143, 5142, 5271,
                     5326, 5170, 5171, 5168, 5169, 5335, -5342, 5389, 5523, 5361, -5364, 5367, 5368, 5369},
              false);
    if (webPane || paperModel) {
        Enable(menu, 5199, false);
    }
    if (paperModel) {
        EnableIds(menu, {5036, -5039}, false);
    }
    EnableIds(menu, {5476, 5327, 5207, 5011, 5451, 5466, 5343, -5350, 5390, 5524, 5300, 5301, 5302, 30, 5237,
                     5236, 5474, 5281, 5282, 5470},
              false);
    if (paperModel || webPane) {
        EnableIds(menu, {5156, 5275, 5276, 5277, 5262, 5202, 5206, 5012, 5278, 5279}, false);
    }
    EnableIds(menu, {5046, 5044, 5045, 5177, 5290, 5289, 5418, 5274, 5434, 5521, 5526, 5702}, false);
    EnableIds(menu, {5285, 5291, -5294, 5163, 5287, 5436, 5325, 5437, 5253, 5519, 5443, -5446, 5286, 5333, 5334,
                     5440, 5416, 5473, 5438, 5525, 5558, 5559, 5545, 5546, 5548, -5555},
              false);
    if (quickStart || webPane) {
        EnableIds(menu, {5241, 5189, 5190, 5442, 5239, 5240, 5153, 5154, 5152, 5151, 5272, 5483}, false);
    }
    EnableIds(menu, {5270, 5475, 5520}, false);
    if (quickStart || webPane) {
        EnableIds(menu, {5257, 5454, 5259, 5260}, false);
    }
    if (quickStart && !webPane) {
        EnableIds(menu, {5477, -5480, 5482}, false);
    }
}

void UpdateForDesign(HMENU bar, const HMENU popups[kPopupCount], Document* doc) {
    DesignSettings* settings = doc->settings;
    const bool quickStart = doc->viewModeFlag != 0;
    const bool paperModel = settings->FoldariMode != 0;
    const bool elevationView = settings->ElevationViewShown != 0;
    const bool webPane = AnyFloatingPaneVisible();

    // 1. The photo-realistic style and the rendering mode.
    UncheckIds(bar, {5550, -5555, 5558, 5559});
    Check(bar, (UINT)settings->PhotoRenderStyle, true);
    Check(bar, (UINT)g_App.renderMode, true);

    // 2. Animations.
    const Ids animations = {5531, 5532, 5529, 5530};
    EnableIds(bar, animations, true);
    if (quickStart || paperModel || elevationView || webPane) {
        EnableIds(bar, animations, false);
    }
    if (CountAnimationPaths(0, 1, 0, nullptr) == 0) {
        Enable(bar, 5531, false);
        Enable(bar, 5530, false);
    }
    if (CountAnimationPaths(0, 0, 0, nullptr) == 0) {
        Enable(bar, 5532, false);
    }
    if (CountAnimationPaths(1, 1, 0, nullptr) == 0) {
        Enable(bar, 5529, false);
    }
    Enable(bar, 5260, true);

    // 5. The clipboard.
    Enable(bar, 20, g_Stream.ClipboardSize > 0);
    EnableIds(bar, {18, 19}, true);

    // 6 and 7. The selection items, greyed when nothing is selected; then 4, the floor captions,
    // whose grey outlasts the selection's.
    EnableIds(bar, kSelectionItems, true);
    EnableSubmenus(bar, kSelectionSubmenus, sizeof kSelectionSubmenus / sizeof kSelectionSubmenus[0], false);
    EnableSubmenuByCaption(bar, GetLocalizedString("Flip Entire &Plan"), 0);
    if (CountSelected(doc->firstLayer) == 0) {
        EnableIds(bar, kNothingSelectedItems, false);
        EnableSubmenus(bar, kSelectionSubmenus, sizeof kSelectionSubmenus / sizeof kSelectionSubmenus[0], true);
    }
    SetFloorCaptions(bar, doc);
    if (CountSelected(doc->firstLayer) == 0) {
        EnableIds(bar, {5168, 5169, 5170, 5171}, false);
    }

    // 8. Set Object Elevation needs a selected object that carries an elevation.
    RefreshWorkingElevation(settings, doc->firstLayer);
    Enable(bar, 5271, settings->WorkingElevationShown.first == 0);

    // 9 to 11. Preference and design checks, and the Help menu's tail.
    Check(bar, 5521, g_App.enhancedHighlighting != 0);
    Check(bar, 5385, g_App.toolGuides != 0);
    Check(bar, 8200, g_App.showQuickStartOnStartup != 0);
    RebuildHelpTail(popups[kHelp]);
    Check(bar, 5044, settings->GridVisible != 0);
    Check(bar, 5045, settings->SnapToGrid != 0);
    Check(bar, 5418, settings->ShowTopographyLines != 0);
    Check(bar, 5274, doc->rulerShown != 0);
    Check(bar, 5289, settings->OpeningCallouts != 0);
    Check(bar, 5290, settings->AutoDimensions != 0);
    Check(bar, 5281, settings->ShowDrevelImage != 0);

    // 12 to 18.
    CheckFloors(bar);
    Enable(bar, 5466, settings->TopographyChanged != 0);
    CheckWindowItems(bar, settings);
    UncheckIds(bar, {5343, -5350, 5390, 5524});
    if (g_App.currentPlan >= 0 && g_App.currentPlan <= 7) {
        Check(bar, 5343 + g_App.currentPlan, true);
    } else if (g_App.currentPlan == 8) {
        Check(bar, 5390, true);
    } else if (g_App.currentPlan == 9) {
        Check(bar, 5524, true);
    }
    Check(bar, 5474, g_App.plantBarShown != 0);
    Check3DItems(bar, settings);
    RebuildSavedViews(popups[k3D]);
    Check(bar, 5473, g_App.paletteBarShown != 0);
    Check(bar, 5475, g_App.miniTaskBar != 0);

    // 19. Undo and Redo name the edit they would undo or redo.
    SetUndoCaptions(bar);

    // 20 to 22.
    if (elevationView) {
        GrayForElevationView(bar);
    }
    if (!paperModel) {
        EnableIds(bar, {4102, -4108, 4110}, false);
    }
    if (quickStart || paperModel || webPane) {
        GrayForBlockedDesign(bar, quickStart, paperModel, webPane);
        if (quickStart || paperModel || webPane) {
            static const char* const kBlockedSubmenus[] = {"F&lip", "M&irror", "Align To &Grid", "Align Ob&jects",
                                                           "Cop&y To Floor", "&Move To Floor", "Move To Pl&an",
                                                           "Flip Entire &Plan"};
            EnableSubmenus(bar, kBlockedSubmenus, sizeof kBlockedSubmenus / sizeof kBlockedSubmenus[0], true);
        }
    }
}

} // namespace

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
                EnableMenuItem(menu, (UINT)i, MF_BYPOSITION | (gray ? MF_GRAYED : MF_ENABLED));
            }
            EnableSubmenuByCaption(sub, caption, gray);
        }
    }
}

void UpdateMainMenuState() {
    HMENU bar = g_App.mainMenu;
    if (!bar) {
        return;
    }
    // A maximised design window puts its system menu in front of the seven popups.
    const int offset = GetMenuItemCount(bar) > kPopupCount ? 1 : 0;
    HMENU popups[kPopupCount];
    for (int i = 0; i < kPopupCount; ++i) {
        popups[i] = GetSubMenu(bar, i + offset);
        if (!popups[i]) {
            return;
        }
    }
    SwapRenderingSubmenu(popups[k3D]);
    for (const Ids* ids : {&kManagedFile, &kManagedEdit, &kManagedDesign, &kManaged2D, &kManaged3D, &kManagedWindow}) {
        EnableIds(bar, *ids, true);
    }
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !g_App.planViewWindow) {
        return;
    }
    UpdateForDesign(bar, popups, doc);
}
