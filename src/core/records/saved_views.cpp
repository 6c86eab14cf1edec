// The saved 3D views of a design: its list of named snapshots of the view settings.
#include "core/records/saved_view.h"

#include <cstring>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"

// Keeps a design's snapshots of its 3D view settings in a doubly linked list headed by
// doc->savedViews. CreateSavedView fills a new record through CaptureSavedView, which writes
// neither Name nor the links, so it can also refresh a view that is already listed. The other
// functions reach the list through g_App.currentDocument, so the design that owns a view must be
// current when the view is deleted. The head's Prev is null, and both deletion and the emptying
// loop depend on that.
void CaptureSavedView(SavedView3D* v, const DesignSettings* s) {
    v->NavigationMode = s->NavigationMode;
    v->FreeLook = s->ViewOptionC;
    v->FlyPitch = s->CameraTilt;
    v->FlyAzimuth = s->CameraHeading;
    v->WalkHeading = s->EyePosition[0];
    v->WalkEyeX = s->EyePosition[1];
    v->WalkEyeZ = s->EyePosition[2];
    v->FlyDistance = s->FlyAroundDistance;
    v->WalkEyeHeight = s->WalkthroughElevation;
    v->OrbitTargetX = s->CameraOffset[0];
    v->OrbitTargetZ = s->CameraOffset[1];
    v->CutawayHeight = s->CutawayState;
    v->CutawayMode = s->CutawayMode;
    v->Hidden3DElements = (int32_t)s->ViewFlags;
    v->SettingByte420 = s->NavigationFlagA;
    v->HideDoors = s->HideDoorsIn3D;
    v->RenderLotBase = s->RenderLotBase;
    v->SettingByte3520 = s->NavigationFlagC;
    v->OrthographicView = s->ViewStateB;
    v->RenderStyle = s->RenderStyle;
    v->TrensaOn = s->TrensaMode;
    v->TrensaOpacity = s->TextureValue;
    v->LightBrightness = s->ViewDistance;
    v->SunlightOn = s->SunlightOn;
    v->SunDirection = s->SunAzimuth;
    v->SunAngle = s->SunAltitude;
    v->SunlightIntensity = s->LightIntensity;
    v->WalkPitch = s->EyeTilt;
    v->AmbientBrightness = s->AmbientLight;
    v->AdjustBackground = s->AutoAdjustLight;
    v->CameraAngle = s->ViewAngleCode;
    v->OrbitFieldOfView = s->ViewAngle;
    v->WalkFieldOfView = s->FieldOfView;
    v->TexturedWireframe = g_App.texturedWire;
    v->AerialAzimuth = s->ViewHeading;
    v->AerialAltitude = s->FlyAroundRadius;
    v->ElevationAngle = s->ElevationView[0];
    v->ElevationPanX = s->ElevationView[1];
    v->ElevationPanY = s->ElevationView[2];
    v->ElevationZoom = s->ElevationView[3];
    v->ElevationViewOn = s->ElevationViewShown;
    v->PaperModelOn = s->FoldariMode;
}

SavedView3D* CreateSavedView() {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = doc ? doc->settings : nullptr;
    if (!s) {
        return nullptr;
    }
    auto* view = AllocRecordOf<SavedView3D>("SavedView3D");
    if (!view) {
        return nullptr;
    }
    CaptureSavedView(view, s);
    // Walks to the tail so that views stay in creation order. In an empty list `last` stays null,
    // so the new view becomes the head with a null Prev.
    SavedView3D* last = doc->savedViews;
    while (last && last->Next) {
        last = last->Next;
    }
    view->Prev = last;
    if (last) {
        last->Next = view;
    } else {
        doc->savedViews = view;
    }
    return view;
}

int32_t CountSavedViews() {
    Document* doc = g_App.currentDocument;
    int32_t count = 0;
    for (SavedView3D* view = doc ? doc->savedViews : nullptr; view; view = view->Next) {
        count++;
    }
    return count;
}

void FreeSavedViews() {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    // Each pass deletes the head, and DeleteSavedView moves doc->savedViews on before it frees the
    // view, so the loop ends once the list is empty.
    while (doc->savedViews) {
        DeleteSavedView(doc->savedViews);
    }
}

int DeleteSavedView(SavedView3D* view) {
    Document* doc = g_App.currentDocument;
    if (!doc || !view) {
        return 0;
    }
    // With views A, B, C, deleting B joins A and C. Deleting A moves the head to B and hands B the
    // null Prev of A, which keeps the rule for the head.
    if (view->Prev) {
        view->Prev->Next = view->Next;
    } else if (doc->savedViews == view) {
        doc->savedViews = view->Next;
    }
    if (view->Next) {
        view->Next->Prev = view->Prev;
    }
    view->Prev = view->Next = nullptr;
    FreeRecord(view);
    return 1;
}

SavedView3D* FindSavedView(const char* name) {
    Document* doc = g_App.currentDocument;
    if (!doc || !name) {
        return nullptr;
    }
    // The comparison is case-sensitive. Nothing here keeps names unique, so a later view of the
    // same name is found only once the earlier one is gone.
    for (SavedView3D* view = doc->savedViews; view; view = view->Next) {
        if (strcmp(view->Name, name) == 0) {
            return view;
        }
    }
    return nullptr;
}
