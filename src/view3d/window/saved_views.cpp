// Saved 3D views: the snapshot of the view settings, the list of a design, applying a view to the
// design and the 3D pane, and the menu that lists them.
#include "view3d/window/saved_views.h"

#include <cstring>

#include "building/stairs_decks/deck_regeneration.h"
#include "building/stairs_decks/stairway_regeneration.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_navigation.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/records/saved_view.h"
#include "core/settings/design_settings.h"
#include "view3d/window/cutaway.h"
#include "view3d/window/scene_views.h"

namespace {

// Copies a stored snapshot of the view settings back into the current design, brings the 3D pane
// into line with it, and builds the menu that offers the snapshots. A view is reached by its place
// in the design's linked list when it is applied and by its name when it is updated. LastViewName
// in the settings ties the two together, since applying a view stores its name there. Applying
// first writes the settings, then switches between the elevation view and 3D through frame
// commands, and last marks the frame stale so that the next paint renders from the finished
// settings.
constexpr WORD kElevationViewCommand = IDM_WINDOW_ELEVATION_VIEW;
constexpr WORD kShow3DWindowCommand = IDM_SHOW3D_WINDOW;

// Null both without a design and for a design that has no settings. A non-null result therefore
// also proves that there is a current document, which is why the callers use the document without
// testing it again.
DesignSettings* Settings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// Fields 3 to 38 back into the settings, except the two brightness values, which follow once the
// elevation view has been settled.
void RestoreCamera(const SavedView3D* v, DesignSettings* s) {
    s->NavigationMode = v->NavigationMode;
    s->ViewOptionC = v->FreeLook;
    s->CameraTilt = v->FlyPitch;
    s->CameraHeading = v->FlyAzimuth;
    s->EyePosition[0] = v->WalkHeading;
    s->EyePosition[1] = v->WalkEyeX;
    s->EyePosition[2] = v->WalkEyeZ;
    s->FlyAroundDistance = v->FlyDistance;
    s->WalkthroughElevation = v->WalkEyeHeight;
    s->CameraOffset[0] = v->OrbitTargetX;
    s->CameraOffset[1] = v->OrbitTargetZ;
    s->CutawayState = v->CutawayHeight;
    s->CutawayMode = v->CutawayMode;
    s->ViewFlags = (uint32_t)v->Hidden3DElements;
    s->NavigationFlagA = v->SettingByte420;
    s->HideDoorsIn3D = v->HideDoors;
    s->RenderLotBase = v->RenderLotBase;
    s->NavigationFlagC = v->SettingByte3520;
    s->ViewStateB = v->OrthographicView;
    s->RenderStyle = v->RenderStyle;
    s->TrensaMode = v->TrensaOn;
    s->TextureValue = v->TrensaOpacity;
    s->SunlightOn = v->SunlightOn;
    s->SunAzimuth = v->SunDirection;
    s->SunAltitude = v->SunAngle;
    s->LightIntensity = v->SunlightIntensity;
    s->EyeTilt = v->WalkPitch;
    s->AutoAdjustLight = v->AdjustBackground;
    s->ViewAngleCode = v->CameraAngle;
    s->ViewAngle = v->OrbitFieldOfView;
    s->FieldOfView = v->WalkFieldOfView;
    // Unlike the other values here, this one goes to the application state, so it is not held by
    // the design's settings.
    g_App.texturedWire = v->TexturedWireframe;
    s->ViewHeading = v->AerialAzimuth;
    s->FlyAroundRadius = v->AerialAltitude;
}

bool Pane3DVisible() {
    return Pane3DShown();
}

// Stairways and decks build their geometry for the stair-and-deck mode; leaving it rebuilds them.
void RegenerateStairsAndDecks(Layer* first) {
    for (Layer* layer = first; layer; layer = layer->Next) {
        // The next object is read after the regeneration call, so that call must leave the object
        // in its layer's list.
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::Stairway) {
                RegenerateStairway(obj);
            } else if (obj->Kind == ObjectKind::Deck) {
                RegenerateDeck(obj);
            }
        }
    }
}

void SendFrameCommand(WORD id) {
    RunFrameCommand(id);
}

} // namespace

void UpdateSavedView() {
    DesignSettings* s = Settings();
    if (!s) {
        return;
    }
    // The name is the one ApplySavedView stored last. If that view has since been deleted or
    // renamed, the lookup finds nothing and no view is changed.
    if (SavedView3D* view = FindSavedView(s->LastViewName)) {
        CaptureSavedView(view, s);
    }
}

void ApplySavedView(int index) {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = Settings();
    if (!s || index < 0) {
        return;
    }
    SavedView3D* view = doc->savedViews;
    // Index 0 takes no step and index 2 takes two, ending on the third view. A list that runs out
    // first leaves null, and the function returns before it has touched a setting.
    for (int i = 0; view && i < index; i++) {
        view = view->Next;
    }
    if (!view) {
        return;
    }
    RestoreCamera(view, s);

    // This must compare before the next lines overwrite ElevationView[0], or the two angles would
    // be equal and the old selection would stay.
    if (view->ElevationAngle != s->ElevationView[0]) {
        // The annotation objects of the other direction must not stay selected.
        SetSelectionOnFloors(doc->elevEditLayer, kDeselectObjects, 0);
    }
    s->ElevationView[0] = view->ElevationAngle;
    s->ElevationView[1] = view->ElevationPanX;
    s->ElevationView[2] = view->ElevationPanY;
    s->ElevationView[3] = view->ElevationZoom;

    // The old state is read before the view's value replaces it, because the choice of command
    // below depends on the change and not on the new value alone. When both are on or both are
    // off, no command is sent.
    const bool elevationWasOn = s->ElevationViewShown != 0;
    s->ElevationViewShown = view->ElevationViewOn;
    s->FoldariMode = view->PaperModelOn;
    s->AmbientLight = view->AmbientBrightness;
    s->ViewDistance = view->LightBrightness;
    lstrcpynA(s->LastViewName, view->Name, sizeof s->LastViewName);
    ReleaseTextures();

    // With the pane hidden no command is sent, and the settings alone carry the change.
    if (Pane3DVisible()) {
        if (view->ElevationViewOn && !elevationWasOn) {
            g_App.splitLayout = 0;
            SendFrameCommand(kElevationViewCommand);
        } else if (!view->ElevationViewOn && elevationWasOn) {
            // The show-3D command leaves the elevation view, which it finds still on.
            s->ElevationViewShown = 1;
            g_App.splitLayout = 0;
            SendFrameCommand(kShow3DWindowCommand);
        }
    }

    if (s->ShowFraming) {
        // The flag is cleared before the regeneration so that stairways and decks are built for
        // the mode being left to, and the scene is rebuilt last because it is made from their new
        // geometry.
        s->ShowFraming = 0;
        RegenerateStairsAndDecks(doc->firstLayer);
        Rebuild3DScene();
    }
    PositionCutawayThumb();
    RedrawCutawaySlider();
    // PaintView renders a new frame only when this flag is set. Invalidating alone would show the
    // stored frame of the previous view again.
    g_App.view3DFrameStale = 1;
    Invalidate3DView();
}

HMENU BuildSavedViewsMenu() {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = Settings();
    if (!s) {
        return nullptr;
    }
    HMENU menu = CreatePopupMenu();
    if (!menu) {
        return nullptr;
    }
    // A busy state greys the items but keeps them in the menu, so the user still sees which views
    // exist.
    const bool busy = doc->viewModeFlag || s->FoldariMode || AnyFloatingPaneVisible();
    const UINT busyState = busy ? MF_GRAYED : MF_ENABLED;
    const int32_t count = CountSavedViews();
    if (count > 0) {
        // A file may bring more views than the apply commands cover; ids past them belong to
        // other commands, so the list stops there.
        UINT id = kFirstSavedViewCommand;
        // Ids rise by one per view in list order, so an id less kFirstSavedViewCommand is the
        // index ApplySavedView expects: the third view gets the first id plus 2, hence index 2.
        for (SavedView3D* view = doc->savedViews; view && id <= kLastSavedViewCommand; view = view->Next) {
            AppendMenuA(menu, MF_STRING | busyState, id++, view->Name);
        }
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        if (FindSavedView(s->LastViewName)) {
            // The label copy takes at most 63 characters and its terminator, and the name at most
            // its own field with terminator, so a translated label of any length still fits the
            // sum of both sizes.
            char text[sizeof s->LastViewName + 64];
            lstrcpynA(text, GetLocalizedString("Update: "), 64);
            lstrcatA(text, s->LastViewName);
            AppendMenuA(menu, MF_STRING | busyState, kUpdateViewCommand, text);
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        }
    }
    // With 29 views saving is still offered, with 30 it is greyed. The test is "at least" because
    // a loaded design may already hold more than the limit.
    const UINT saveState = busy || count >= kMaxSavedViews ? MF_GRAYED : MF_ENABLED;
    AppendMenuA(menu, MF_STRING | saveState, kSaveViewCommand, GetLocalizedString("Save 3D View..."));
    const UINT organizeState = busy || count == 0 ? MF_GRAYED : MF_ENABLED;
    AppendMenuA(menu, MF_STRING | organizeState, kOrganizeViewsCommand, GetLocalizedString("Organize 3D Views..."));
    return menu;
}
