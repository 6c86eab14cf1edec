// The frame walk: the 3D camera moves along every active animation path in play order, frame by
// frame, with the keys of each segment interpolated, and every frame is rendered synchronously in
// the 3D view; an export first sizes the view to the video and hands each frame to the video.
#include <windows.h>

#include <cmath>

#include "content/palette_bar.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/geometry/angles.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_library_shell.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/palettes.h"
#include "core/records/path_points.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/message_box.h"
#include "exchange/animation_keys.h"
#include "exchange/animation_paths.h"
#include "exchange/animation_walk.h"
#include "exchange/avi_export.h"
#include "view3d/frame/frame_state.h"
#include "view3d/window/navigation_3d.h"

namespace {

// Plays or exports the animation by writing each frame's camera, sun and cutaway values into the
// live design settings and redrawing the 3D view before going on. RenderAnimationFrames prepares
// quality and windows, WalkPaths picks the segments, and WalkOneSegment finds the step length and
// places the camera from a callback of the walk. An export also passes each drawn frame to the
// fades or the video. One Walk record carries the stop flag and the fade state through these
// calls, while a WalkScope restores the quality switches and the window arrangement on return.
constexpr int16_t kWalkThroughMode = 1;
constexpr int16_t kStyleTrensa = 6;
constexpr float kShortestSegment = 1.0f;
constexpr int kPaletteBarHidden = 0;

void SendToFrame(UINT command) {
    if (HWND frame = FrameWindow()) {
        // Sent, not posted: the frame window has handled the command by the time this returns, so
        // the caller can go on to measure and move windows.
        SendMessageA(frame, WM_COMMAND, command, 0);
    }
}

// The window arrangement before an export, put back after it.
struct Arrangement {
    bool shown3D = false;
    bool paletteBar = false;
    bool split = false;
};

// Must run before LayOutForVideo, which hides the palette bar and clears the split flag read here.
Arrangement CurrentArrangement() {
    Arrangement a;
    a.shown3D = Pane3DShown();
    a.paletteBar = g_App.paletteBarShown != 0;
    a.split = g_App.splitLayout != 0;
    return a;
}

// The 3D pane over the frame's client area and the view at the video size in its middle.
void LayOutForVideo(int32_t width, int32_t height) {
    NoOpPaletteHook(0);
    LayoutPaletteBar(kPaletteBarHidden);
    g_App.splitLayout = 0;
    SendToFrame(IDM_WINDOW_3D_VIEW);
    if (HWND panel = PropertyPanelWindow()) {
        ShowWindow(panel, SW_HIDE);
    }
    HWND frame = FrameWindow(), pane = Pane3DWindow(), view = View3DWindow();
    RECT client = {};
    GetClientRect(frame, &client);
    SetWindowPos(pane, HWND_TOP, 0, 0, client.right, client.bottom, SWP_SHOWWINDOW);
    // Measured only after the pane has its new size, since the view is centred in it. A pane 1000
    // wide puts a 640 wide video at x = 180; a 1920 wide one starts at -460 and overhangs both
    // sides equally.
    RECT paneClient = {};
    GetClientRect(pane, &paneClient);
    SetWindowPos(view, HWND_TOP, (paneClient.right - width) / 2, (paneClient.bottom - height) / 2, width, height,
                 SWP_SHOWWINDOW);
    RedrawWindow(pane, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void RestoreArrangement(const Arrangement& a) {
    if (a.paletteBar) {
        LayoutPaletteBar(1);
    }
    // The split flag counts only if the 3D pane was shown; without it the plan view comes back
    // whatever the flag says.
    SendToFrame(!a.shown3D ? IDM_WINDOW_2D_PLAN_VIEW : (a.split ? IDM_WINDOW_SPLIT_2D_3D_VIEW : IDM_WINDOW_3D_VIEW));
    if (HWND panel = PropertyPanelWindow()) {
        ShowWindow(panel, SW_SHOW);
    }
}

void RenderNow() {
    g_App.view3DFrameStale = 1;
    if (HWND view = View3DWindow()) {
        // RDW_UPDATENOW paints before the call returns, so the new frame is drawn when the walk
        // goes on to write it to the video.
        RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}

// The interpolated camera parts of one segment: start values and per-frame increments.
struct SegmentCamera {
    // Headings are held 90 degrees above the value in EyePosition[0]; PlaceCamera takes the 90 off
    // again.
    float headingStart, headingStep;
    float eyeStart, eyeStep;
    float pitchStart, pitchStep;
    float sunDirectionStart, sunDirectionStep;
    float sunAngleStart, sunAngleStep;
    float brightnessStart, brightnessStep;
    float trensaStart, trensaStep;
    float depthStart, depthStep;
    // The cut depth is interpolated only between two keys with the same cut direction. Otherwise
    // the depth of the start key holds for the whole segment, as a depth along one direction has
    // no meaning along another.
    bool sameCutDirection;
    int32_t depthOfA;
};

SegmentCamera PlanSegmentCamera(const PathPoint* a, const PathPoint* b, bool fromKey, int32_t frames,
                                DesignSettings* s) {
    const CameraKey ka = ReadCameraKey(a), kb = ReadCameraKey(b);
    SegmentCamera c = {};
    // A count of 0 would divide by zero, so the increments are then taken over one frame.
    const float f = frames > 0 ? (float)frames : 1.0f;
    // Compared before the next line overwrites the old direction.
    const bool directionChanged = s->CutawayMode != ka.cutawayDirection;
    s->CutawayMode = ka.cutawayDirection;
    // On entering a path the values come from the start key. A following segment starts from what
    // the last frame left in the settings, so the camera goes on without a jump. The caller must
    // therefore pass the first-frame flag as it is before the walk clears it.
    if (fromKey) {
        c.sunDirectionStart = ka.sunDirection, c.sunAngleStart = ka.sunAngle, c.brightnessStart = ka.sunBrightness;
        c.trensaStart = (float)ka.trensaOpacity, c.depthStart = (float)ka.cutawayDepth;
        c.eyeStart = PlanUnitsToDisplay(ka.eyeHeight, s, false), c.pitchStart = ka.pitch;
        c.headingStart = WrapDegrees(ka.heading * kDegreesPerRadianF - 90.0f);
    } else {
        c.sunDirectionStart = s->SunAzimuth, c.sunAngleStart = s->SunAltitude, c.brightnessStart = s->LightIntensity;
        c.trensaStart = s->TextureValue;
        // After a change of direction the current depth belongs to the old cut, so the start key's
        // depth replaces it.
        c.depthStart = directionChanged ? (float)ka.cutawayDepth : (float)s->CutawayState;
        c.eyeStart = s->WalkthroughElevation, c.pitchStart = s->EyeTilt;
        c.headingStart = WrapDegrees(s->EyePosition[0] + 90.0f);
    }
    c.sunDirectionStep = (kb.sunDirection - c.sunDirectionStart) / f;
    c.sunAngleStep = (kb.sunAngle - c.sunAngleStart) / f;
    c.brightnessStep = (kb.sunBrightness - c.brightnessStart) / f;
    c.trensaStep = ((float)kb.trensaOpacity - c.trensaStart) / f;
    c.depthStep = ((float)kb.cutawayDepth - c.depthStart) / f;
    c.eyeStep = (PlanUnitsToDisplay(kb.eyeHeight, s, false) - c.eyeStart) / f;
    c.pitchStep = (kb.pitch - c.pitchStart) / f;
    // Wrapped first because HeadingTurn expects both headings in 0..360.
    const float end = WrapDegrees(kb.heading * kDegreesPerRadianF - 90.0f);
    c.headingStep = HeadingTurn(c.headingStart, end) / f;
    c.sameCutDirection = ka.cutawayDirection == kb.cutawayDirection;
    c.depthOfA = ka.cutawayDepth;
    return c;
}

// Moves the camera to frame i of the segment; the plan's camera marker goes along, so the plan
// shows where the walk is while it plays.
void PlaceCamera(const SegmentCamera& c, int32_t i, int32_t frames, float x, float y, DesignSettings* s) {
    CameraMarkerUpdate marker;
    // The position is set before the count is checked, so a frame beyond the planned count still
    // moves along the path.
    s->EyePosition[1] = x;
    s->EyePosition[2] = y;
    if (i >= frames) {
        return; // a frame beyond the count keeps the last values
    }
    const float k = (float)i;
    // The heading runs one step ahead of the other values. A turn from 0 to 90 in 10 frames has a
    // step of 9: frame 0 already stands at 9 and frame 9 reaches 90. An eye height going from 60
    // to 70 starts at 60 and ends at 69, from where the next segment continues.
    s->EyePosition[0] = c.headingStart + c.headingStep * (k + 1.0f) - 90.0f;
    s->WalkthroughElevation = c.eyeStart + k * c.eyeStep;
    s->EyeTilt = c.pitchStart + k * c.pitchStep;
    s->SunAzimuth = c.sunDirectionStart + k * c.sunDirectionStep;
    s->SunAltitude = c.sunAngleStart + k * c.sunAngleStep;
    s->LightIntensity = (int16_t)std::lround(c.brightnessStart + k * c.brightnessStep);
    s->TextureValue = (int16_t)std::lround(c.trensaStart + k * c.trensaStep);
    s->CutawayState = c.sameCutDirection ? (int32_t)std::lround(c.depthStart + (k + 1.0f) * c.depthStep) : c.depthOfA;
}

// Everything a walk changes in the design and the program, put back however it ends.
class WalkScope {
public:
    // The initialisers read the old quality values, so the scope must exist before the walk sets
    // its own.
    WalkScope(DesignSettings* s, bool exporting)
        : s_(s), exporting_(exporting), passes_(s->ImageQuality), finalQuality_(s->ImageExportFlag),
          antialias_(g_Frame.antialias), finalSwitch_(g_Frame.finalRenderSwitch) {
        // A preview leaves the windows where they are, so only an export records and restores
        // them.
        if (exporting_) {
            arrangement_ = CurrentArrangement();
            g_App.animationExportRunning = 1;
        }
        // A flag left from an earlier walk would stop this one at its first check.
        g_Frame.animationAborted = 0;
    }
    // Runs on each return after the scope is set up, including the one for streams that fail to
    // open. On a normal end the video is already closed by then, so the windows change size only
    // after the last frame is written.
    ~WalkScope() {
        s_->ImageQuality = passes_;
        s_->ImageExportFlag = finalQuality_;
        g_Frame.antialias = antialias_;
        g_Frame.finalRenderSwitch = finalSwitch_;
        g_App.escapeAbort = 0;
        g_Frame.animationAborted = 0;
        if (exporting_) {
            ReleaseFadeBuffers();
            g_App.animationExportRunning = 0;
            RestoreArrangement(arrangement_);
        }
        RedrawDesignViews();
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
    }
    // A copy would restore the same values a second time.
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;

private:
    DesignSettings* s_;
    bool exporting_;
    int32_t passes_;
    uint8_t finalQuality_;
    uint8_t antialias_;
    int32_t finalSwitch_;
    Arrangement arrangement_;
};

struct Walk {
    Document* doc;
    DesignSettings* s;
    bool exporting;
    bool selectedOnly;
    bool finalQuality;
    // Once set it stays set, so each caller up to RenderAnimationFrames sees that the walk has
    // ended.
    bool stopped = false;
    bool firstOfWalk = true;
    // Overwritten by each segment, so after the walk it tells whether the last one fades out.
    bool lastFadesOut = false;
};

bool KeepGoing(Walk& w) {
    // ESC seen inside a final-quality frame ends that frame and, through the flag, the walk.
    if (w.stopped || (w.exporting && FadeAborted()) || g_Frame.animationAborted || CheckEscapePressed()) {
        w.stopped = true;
    }
    return !w.stopped;
}

void SetSegmentStyle(const PathPoint* a, DesignSettings* s) {
    const bool wasTrensa = s->RenderStyle == kStyleTrensa;
    s->RenderStyle = a->SegmentOption;
    // Textures are released only on entering or leaving style 6: going from 2 to 6 releases them,
    // from 2 to 3 or from 6 to 6 keeps them.
    if (wasTrensa != (a->SegmentOption == kStyleTrensa)) {
        ReleaseTextures();
    }
    s->SunlightOn = (a->SegmentFlags & kKeySunlightOn) ? 1 : 0;
}

// One segment from `a`; false when the walk must end.
bool WalkOneSegment(Walk& w, PlanObject* path, PathPoint* a, float* carried, bool* firstFrame) {
    DesignSettings* s = w.s;
    SetSegmentStyle(a, s);
    // The first-frame flag still tells here whether the path is being entered; the walk below
    // clears it.
    const SegmentFades fades = FadesOfSegment(path, a, *firstFrame);
    FadeLengths lengths;
    // A segment lasts at least one second, which also keeps the frame target of an export above
    // zero.
    const int32_t seconds = a->SegmentInt < 1 ? 1 : a->SegmentInt;
    if (w.exporting && w.firstOfWalk && fades.fadeIn) {
        WriteSolidColourFrames(kSolidFadeFrames);
    }
    FitFadeLengths(seconds * kFramesPerSecond, fades, &lengths);
    // Three seconds give 45 frames in an export. A preview with AnimationValue 5 takes 3 * (15 -
    // 5) = 30 frames over the same distance, in longer steps. A value of 15 gives 0, which is
    // raised to 1 for the step search.
    const int32_t target = w.exporting ? seconds * kFramesPerSecond : seconds * (kFramesPerSecond - s->AnimationValue);
    bool curved = false;
    const std::vector<WalkPiece> pieces = SegmentPieces(a, a->Next, &curved);
    // Checked before the step search; one segment shorter than this ends the whole walk, not just
    // itself.
    if (PiecesLength(pieces) < kShortestSegment) {
        ShowMessageBox(FrameWindow(), GetLocalizedString("One or more segments are too short!  Export Stopped."),
                       g_App.messageCaption, MB_OK | MB_ICONEXCLAMATION);
        w.stopped = true;
        return false;
    }
    int32_t frames = 0;
    const float step = FindFrameStep(pieces, target > 0 ? target : 1, curved, *carried, *firstFrame, &frames);
    // Needs the frame count found by the search, not the target, since the two can differ.
    const SegmentCamera camera = PlanSegmentCamera(a, a->Next, *firstFrame, frames, s);
    if (w.exporting) {
        BeginFadeSegment(fades, lengths);
    }
    int32_t i = 0;
    const bool walked = WalkSegment(pieces, {step, curved, true}, carried, firstFrame, [&](float x, float y) {
        PlaceCamera(camera, i, frames, x, y, s);
        // Set anew for every frame, right before it is drawn.
        s->ImageExportFlag = w.finalQuality ? 1 : 0;
        g_Frame.antialias = w.finalQuality && s->ViewStateB == 0 ? 1 : 0;
        RenderNow();
        // A frame that the fades take is not written here; the others go straight to the video.
        if (w.exporting && !OfferFadeFrame(i, frames)) {
            WriteAviFrame();
        }
        ++i;
        return KeepGoing(w);
    }, [&w]() { return KeepGoing(w); });
    w.firstOfWalk = false;
    w.lastFadesOut = fades.fadeOut;
    return walked && !w.stopped;
}

void WalkPaths(Walk& w) {
    // Each path starts with nothing carried over and a frame on its first point, so the camera
    // jumps from the end of one path to the start of the next.
    for (PlanObject* path : PathsInPlayOrder(w.doc)) {
        float carried = 0.0f;
        bool firstFrame = true;
        for (PathPoint* a = path->FirstPoint; a && a->Next; a = a->Next) {
            if (w.selectedOnly) {
                if (!a->Selected) {
                    continue;
                }
                // Each selected segment is entered as if it began a path, with its camera taken
                // from its own key, because the segment before it may have been skipped.
                firstFrame = true;
                carried = 0.0f;
            }
            if (!WalkOneSegment(w, path, a, &carried, &firstFrame)) {
                return;
            }
        }
    }
}

} // namespace

bool RenderAnimationFrames(bool exportVideo, bool selectedOnly) {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = doc ? doc->settings : nullptr;
    if (!s || !View3DWindow()) {
        return false;
    }
    if (NextAnimationPathNumber(doc) <= 0 || (selectedOnly && !AnyPathPointSelected())) {
        return false;
    }
    // A preview needs the 3D pane on screen; an export brings it up itself.
    if (!exportVideo && !Pane3DShown()) {
        return false;
    }
    WalkScope scope(s, exportVideo);
    if (s->NavigationMode != kWalkThroughMode) {
        SendToFrame(IDM_3D_WALK_THROUGH);
    }
    const int32_t passes = RenderPassesOfQuality(s->AnimationVideoQuality);
    // Final quality applies only to an export with more than one pass, so a preview keeps it off.
    Walk w = {doc, s, exportVideo, selectedOnly, exportVideo && passes > 1};
    s->ImageQuality = passes;
    if (exportVideo) {
        int32_t width = 0, height = 0;
        // The view takes the video size and is drawn once before the streams are created.
        VideoFrameSize(s->AnimationVideoSize, &width, &height);
        LayOutForVideo(width, height);
        RenderNow();
        if (!CreateAviStreams()) {
            // The scope still restores everything here, and ExportAnimationVideo closes the export
            // after the false return.
            return false;
        }
        ResetFadeBuffers();
        g_Frame.finalRenderSwitch = 0;
    }
    if (HWND frame = FrameWindow()) {
        RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    WalkPaths(w);
    // A stopped walk gets no trailing colour frames.
    if (!w.stopped && exportVideo && w.lastFadesOut) {
        WriteSolidColourFrames(kSolidFadeFrames);
    }
    const bool complete = !w.stopped && !FadeAborted();
    if (exportVideo) {
        // Closed before returning, because the caller goes on to rewrite the file after a true
        // result.
        CloseAviExport(complete);
    }
    return complete;
}
