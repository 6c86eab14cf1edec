// The animation paths as the menus and the 3D commands reach them: counts and selection, aiming,
// snapping, the live camera into the selected keys and a key into the camera, and the export
// command around the frame walk.
#include "exchange/animation_paths.h"

#include <windows.h>

#include <commdlg.h>

#include <cstdio>
#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/command_walkers.h"
#include "core/edits/selection.h"
#include "core/edits/shared_attributes.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_navigation.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/path_points.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "exchange/animation_dialogs.h"
#include "exchange/animation_keys.h"
#include "exchange/avi_export.h"
#include "exchange/avi_header_compaction.h"
#include "io/file_dialogs.h"
#include "io/undo_ring.h"

namespace {

constexpr const char* kVideoPlayerFile = "VideoPlayer.exe";
constexpr int kFileBufferSize = 512;
// The kind update that refreshes the working elevation on every floor.
constexpr int32_t kWorkingElevationUpdate = 8007;

Document* CurrentDocument() {
    Document* doc = g_App.currentDocument;
    return doc && doc->settings ? doc : nullptr;
}

void RefreshWorkingElevation(DesignSettings* s) {
    Document* doc = g_App.currentDocument;
    GetWorkingElevation(s, &s->WorkingElevationShown);
    ApplyKindUpdateToAllFloors(doc->firstLayer, kWorkingElevationUpdate, s);
    ShowElevationMarker(&s->WorkingElevationShown);
}

bool ChooseAnimationSaveFile(HWND owner, char* file) {
    OPENFILENAMEA* record = SharedFileDialogRecord();
    static char filter[64];
    memset(filter, 0, sizeof filter);
    // One label and an empty pattern: the label names the type, the default extension adds it.
    lstrcpynA(filter, GetLocalizedString("AVI Files (*.avi)"), sizeof filter - 2);
    static char title[kFileBufferSize];
    title[0] = '\0';
    record->hwndOwner = owner;
    record->lpstrFilter = filter;
    record->nFilterIndex = 1;
    record->lpstrInitialDir = nullptr;
    record->lpstrTitle = GetLocalizedString("Export Animation Video");
    record->lpstrDefExt = "avi";
    record->lpfnHook = nullptr;
    record->lpTemplateName = nullptr;
    record->Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
    return RunPreparedFileDialog(true, owner, file, title);
}

void PlayExportedVideo(const char* file) {
    char command[MAX_PATH * 2 + 16];
    snprintf(command, sizeof command, "%s\\%s /R \"%s\"", g_App.programFolder, kVideoPlayerFile, file);
    if (WinExec(command, SW_SHOWNORMAL) < 32) {
        ShowMessageBox(FrameWindow(),
                       GetLocalizedString("An error occurred while attempting to play the animation video.  Please "
                                          "make sure your software was properly installed and enough memory is "
                                          "available."),
                       GetLocalizedString("Video Player Cannot Open"), MB_OK | MB_TASKMODAL);
    }
}

} // namespace

void SnapPathViews(PlanObject* path) {
    bool any = false;
    for (PathPoint* p = path ? path->FirstPoint : nullptr; p; p = p->Next) {
        if (p->Selected) {
            SnapPathPointView(path, p);
            any = true;
        }
    }
    if (any) {
        StoreUndoState(GetLocalizedString("Snap Path Views"));
    }
    RedrawDesignViews();
}

void ApplyCameraToPathPoints(uint32_t parts) {
    Document* doc = CurrentDocument();
    if (!doc || doc->settings->ElevationViewShown) {
        return;
    }
    DesignSettings* s = doc->settings;
    const CameraKey camera = CameraKeyOfDesign(s);
    bool updated = false;
    ForEachSelectedPathKey(doc, [&](PlanObject*, PathPoint* p) {
        CameraKey key = ReadCameraKey(p);
        if (parts & kCameraHeading) {
            key.heading = camera.heading;
        }
        if (parts & kCameraPitch) {
            key.pitch = camera.pitch;
        }
        if (parts & kCameraEyeHeight) {
            key.eyeHeight = camera.eyeHeight;
        }
        if (parts & kCameraRenderStyle) {
            key.renderStyle = camera.renderStyle;
        }
        if (parts & kCameraTrensa) {
            key.trensaOpacity = camera.trensaOpacity;
        }
        if (parts & kCameraCutawayDirection) {
            key.cutawayDirection = camera.cutawayDirection;
        }
        if (parts & kCameraCutawayDepth) {
            key.cutawayDepth = camera.cutawayDepth;
        }
        if (parts & kCameraSunlight) {
            key.flags = (key.flags & ~kKeySunlightOn) | (camera.flags & kKeySunlightOn);
            key.sunDirection = camera.sunDirection;
            key.sunAngle = camera.sunAngle;
            key.sunBrightness = camera.sunBrightness;
        }
        WriteCameraKey(p, key);
        RefreshWorkingElevation(s);
        updated = true;
    });
    if (updated) {
        RedrawDesignViews();
    }
}

int ExportAnimationVideo() {
    if (!FrameWindow() || !View3DWindow() || !g_App.programFolder || !g_App.userDataFolder || !CurrentDocument()) {
        return 0;
    }
    if (!ShowAnimationExportDialog()) {
        return 0;
    }
    char* file = AnimationChosenFile();
    char chosen[kFileBufferSize];
    lstrcpynA(chosen, file, sizeof chosen);
    if (!ChooseAnimationSaveFile(FrameWindow(), chosen) || !PrepareAviExport(chosen)) {
        return 0;
    }
    if (!RenderAnimationFrames(true, false)) {
        CloseAviExport(false); // when the walk never opened the streams
        return 0;
    }
    CompactAviMoviHeader(chosen);
    if (g_PlayAfterExport) {
        PlayExportedVideo(chosen);
    }
    return 1;
}
