// What the plan's menus and double clicks ask of the exchange module: the add-ons by their id and
// the animation paths' counts, aiming, snapping and keys.
#include "core/needs/needs_exchange.h"

#include <windows.h>

#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/selection.h"
#include "core/ids/command_ids.h"
#include "core/ids/tool_phases.h"
#include "core/needs/needs_navigation.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/path_points.h"
#include "core/settings/design_settings.h"
#include "exchange/animation_dialogs.h"
#include "exchange/animation_keys.h"
#include "exchange/addon_descriptors.h"
#include "exchange/addon_launch.h"
#include "io/undo_ring.h"

namespace {

// Answers the plan's menu commands and double clicks for add-ons and animation paths. The path
// functions start from the current document, which counts as absent until it has settings, and
// walk each path's linked list of points. Those that edit the points change them first, then
// redraw the design views and store a named undo state. Add-on lookups hand over an entry that has
// to be freed here.
Document* CurrentDocument() {
    Document* doc = g_App.currentDocument;
    return doc && doc->settings ? doc : nullptr;
}

// The stale flag is set before the first RedrawWindow because RDW_UPDATENOW paints before the call
// returns; set later, that paint would still find the old flag.
void Redraw3DAfterCameraChange() {
    g_App.view3DFrameStale = 1;
    if (HWND view = View3DWindow()) {
        RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    ComputeSceneExtents();
    PositionCutawayThumb();
    if (HWND pane = Pane3DWindow()) {
        RedrawWindow(pane, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    RedrawDesignViews();
}

} // namespace

bool IsAddonInstalled(int32_t addonId) {
    AddonDescriptor* entry = FindAddonDescriptor(addonId);
    // The result is taken before the entry is freed, so the pointer isn't looked at afterwards.
    const bool found = entry != nullptr;
    FreeAddonEntry(entry);
    return found;
}

void StartAddonById(int32_t addonId) {
    if (AddonDescriptor* entry = FindAddonDescriptor(addonId)) {
        LaunchAddon(entry);
        FreeAddonEntry(entry);
    }
}

// A zero flag switches its filter off and the remaining filters must all hold. With byName set, a
// null name or a path without text matches nothing; strcmp makes the comparison case-sensitive.
int CountAnimationPaths(uint8_t selectedOnly, uint8_t activeOnly, uint8_t byName, const char* name) {
    int count = 0;
    ForEachAnimationPath(CurrentDocument(), [&](PlanObject* p) {
        const bool named = p->Text1 && name && strcmp(p->Text1, name) == 0;
        if ((!selectedOnly || IsObjectSelected(p)) && (!activeOnly || PathNumber(p) != kInactivePathNumber) &&
            (!byName || named)) {
            ++count;
        }
    });
    return count;
}

bool AnyPathPointSelected() {
    bool any = false;
    ForEachAnimationPath(CurrentDocument(), [&any](PlanObject* p) {
        for (const PathPoint* point = p->FirstPoint; point && !any; point = point->Next) {
            any = point->Selected != 0;
        }
    });
    return any;
}

void AimAnimationViews(float windowX, float windowY) {
    Document* doc = CurrentDocument();
    if (!doc) {
        return;
    }
    float x = 0, height = 0, y = 0;
    SnapCursorToPlan((int32_t)windowX, (int32_t)windowY, &x, &height, &y, 1, nullptr, 0);
    // Each selected key gets its own heading towards the one snapped point, so the views converge
    // there instead of turning parallel.
    ForEachSelectedPathKey(doc, [x, y](PlanObject*, PathPoint* p) {
        p->SegmentParams[0] = HeadingAlong(p->X, p->Y, x, y);
    });
    RedrawDesignViews();
    StoreUndoState(GetLocalizedString("Animation Viewing Angles"));
}

void JumpCameraToPathKey(const PathPoint* key, int16_t phase, int16_t selectedOnly) {
    Document* doc = CurrentDocument();
    if (!doc || !g_App.splitLayout || doc->settings->ElevationViewShown || !Pane3DShown() || phase != kToolRelease) {
        return;
    }
    // The selection replaces the key the caller passed, so with nothing selected the key stays
    // null and the camera doesn't move.
    if (selectedOnly) {
        key = nullptr;
        ForEachAnimationPath(doc, [&key](PlanObject* p) {
            for (const PathPoint* point = p->FirstPoint; point && !key; point = point->Next) {
                for (const PathPoint* q = point; q; q = q->Next) {
                    if (q->Selected) {
                        key = q; // the last selected point of the first path that has one
                    }
                }
            }
        });
    }
    if (!key || !key->Owner || key->Owner->Kind != ObjectKind::AnimationPath) {
        return;
    }
    // SendMessage returns after the frame has handled the command, so the camera is placed last
    // and the command can't move it again.
    if (HWND frame = FrameWindow()) {
        SendMessageA(frame, WM_COMMAND, IDM_3D_WALK_THROUGH, 0);
    }
    MoveCameraToKey(key, doc->settings);
    Redraw3DAfterCameraChange();
}

int ShowAnimationPathNameDialog(PlanObject* path) {
    return RunPathNameDialog(path);
}

void SnapPathViews(PlanObject* path) {
    bool any = false;
    for (PathPoint* p = path ? path->FirstPoint : nullptr; p; p = p->Next) {
        if (p->Selected) {
            SnapPathPointView(path, p);
            any = true;
        }
    }
    // Without a selected point nothing changed, so no undo state is stored.
    if (any) {
        StoreUndoState(GetLocalizedString("Snap Path Views"));
    }
    RedrawDesignViews();
}
