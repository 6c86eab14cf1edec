// The reflections pass over a full-quality frame and the filters of its sub-passes.
#include "view3d/frame/reflections.h"

#include <windows.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "building/rooms/room_surfaces.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/cursor_ids.h"
#include "core/ids/object_subkinds.h"
#include "core/needs/needs_navigation.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/layers.h"
#include "core/records/meshes.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "view3d/drawing/light_glows.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/drawing/scene_draw_passes.h"
#include "view3d/drawing/terrain_drawing.h"
#include "view3d/frame/camera.h"
#include "view3d/frame/frame_render.h"
#include "view3d/frame/frame_state.h"
#include "view3d/scene/object_surfaces.h"
#include "view3d/scene/reflection_defaults.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/cutaway.h"

// Adds mirror images to a finished frame, one level surface at a time. ApplyReflections saves the
// back buffer's colours in g_Reflect.baseImage and walks the rooms and objects of the layers. For
// a surface the camera looks down on, RenderMirrorAndBlend finds its visible pixels with two depth
// renders, renders the mirrored scene and blends it into the saved image, which is drawn back at
// the end. The filters at the bottom choose what each sub-pass draws from flags in g_Reflect and
// g_Frame, so those must be set first. Heights grow downwards: a floor 100 up has mirror height
// -100.
ReflectionState g_Reflect;
ReflectionCounts g_ReflectionCounts;

namespace {

constexpr int16_t kWalkThrough = 1;
constexpr int16_t kAerial = 3;
constexpr DWORD kProgressInterval = 100;
constexpr int16_t kCustomComponentStyle = 196;  // a wall symbol placed as a custom component
constexpr int32_t kCountertopSubkind = 4023;
constexpr int32_t kReflectivePanelSubkind = 170;
constexpr int16_t kCabinetKickPart = 139;
// A vertex must be more than this far above the mirror to count as above it, which keeps faces
// lying in the mirror's own plane out of the mirrored render.
constexpr float kAboveMirror = 0.001f;
constexpr double kDegreesToRadians = 0.017453292;

const char kApplyingText[] = "Applying Reflections (Press ESC Key To Cancel)";

DesignSettings* PassDesignSettings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// This one flag gates the filters: while it is zero they accept everything, so frames outside the
// pass draw unfiltered.
bool PassActive() {
    return g_App.renderReflectionPass != 0;
}

float Display(float v, const DesignSettings* s) {
    return PlanUnitsToDisplay(v, s, false);
}

// The object whose records the sub-passes tell apart from the rest: a wall symbol's record belongs
// to the library object it shows, a stair tread's or wall cabinet's record to the part it holds,
// any other record to the object rebuilt.
PlanObject* RecordOwner(const SceneRecord* record) {
    // The rule follows the current mirror, not the record. A tread is a generated part, so its
    // records carry the rebuilt object as owner and can be told from the other treads only by
    // their subject.
    const PlanObject* m = g_Reflect.mirror;
    if (m && (m->Kind == ObjectKind::WallCabinet || m->Kind == ObjectKind::StairTread)) {
        return record->subjectObject;
    }
    const PlanObject* item = record->subjectObject;
    if (item && item->Kind == ObjectKind::WallSymbol && record->sourceObject &&
        record->sourceObject->Kind == ObjectKind::LibraryObject) {
        return record->sourceObject;
    }
    return record->ownerObject;
}

// The buffers are made on first use within a pass and kept for every surface.
template <typename T> T* PassBuffer(T** buffer, int channels) {
    if (!*buffer) {
        // Slightly larger than the picture: 800 by 600 with 3 channels gives 804 * 601 * 3 =
        // 1,449,612 elements for 1,440,000 read. A failed allocation stays null, which the read
        // functions and the blend check for.
        const size_t count = (size_t)(g_Reflect.width + 4) * (size_t)(g_Reflect.height + 1) * (size_t)channels;
        *buffer = static_cast<T*>(std::calloc(count, sizeof(T)));
    }
    return *buffer;
}

// Must run before g_Reflect is reset, because the reset drops these pointers without freeing them.
void FreeReflectionBuffers() {
    std::free(g_Reflect.baseImage);
    std::free(g_Reflect.mirrorImage);
    std::free(g_Reflect.surfaceDepth);
    std::free(g_Reflect.sceneDepth);
    g_Reflect.baseImage = g_Reflect.mirrorImage = nullptr;
    g_Reflect.surfaceDepth = g_Reflect.sceneDepth = nullptr;
}

void ReadColour(uint8_t* into) {
    if (into) {
        glReadBuffer(GL_BACK);
        // Rows have to follow each other without padding, since the blend indexes the pixels as
        // one run. At width 801 a row is 2403 bytes, which the default alignment of 4 would
        // stretch to 2404.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, g_Reflect.width, g_Reflect.height, GL_RGB, GL_UNSIGNED_BYTE, into);
    }
}

void ReadDepth(float* into) {
    if (into) {
        const size_t count = (size_t)(g_Reflect.width + 4) * (size_t)(g_Reflect.height + 1);
        // Clears the depths of the previous surface, as the buffer is reused. If nothing were
        // read, both depth images would be zero and no pixel would pass the strict comparison in
        // BlendMirrorPixels.
        for (size_t i = 0; i < count; i++) {
            into[i] = 0.0f;
        }
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, g_Reflect.width, g_Reflect.height, GL_DEPTH_COMPONENT, GL_FLOAT, into);
    }
}

// The camera of the frame for a depth-only render: the view's own field of view, projection and
// navigation camera, so that its pixels lie on the frame's.
void SetReflectionDepthCamera(DesignSettings* s) {
    g_Frame.fieldOfView = ViewFieldOfView(s);
    RECT client = {0, 0, 1, 1};
    if (HWND view = View3DWindow()) {
        GetClientRect(view, &client);
    }
    const int width = client.right - client.left;
    // The aspect ratio below divides by the height, so an empty client area counts as one pixel
    // high.
    const int height = client.bottom - client.top > 0 ? client.bottom - client.top : 1;
    glViewport(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glShadeModel(GL_SMOOTH);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DITHER);
    if (s->ViewStateB != 0) {
        LoadSideView(s, width, height, 0.0, 0.0);
    } else {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(g_Frame.fieldOfView, (double)width / height, kNearPlane, kFarPlane);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_DEPTH_TEST);
        MultiplyPerspectiveCamera(s);
    }
    glEnable(GL_DEPTH_TEST);
    ComputeSceneExtents();
    ApplyCutawayPlane();
    // OpenGL transforms the plane by the model-view matrix current at this call, so the camera has
    // to be loaded before it.
    glClipPlane(GL_CLIP_PLANE0, g_Frame.cutawayPlane);
    glClear(GL_STENCIL_BUFFER_BIT);
    g_Frame.stencilRef = 2;
}

// One depth-only render in the plain style: the scene (through the filters, gathered in batches
// as a frame's own pass is), then the terrain when asked.
void DrawReflectionDepthPass(DesignSettings* s, bool withTerrain) {
    g_ReflectionCounts.depthRenders++;
    SetReflectionDepthCamera(s);
    // The style is changed in the design's own settings, so every path out of this function has to
    // put it back.
    const int16_t style = s->RenderStyle;
    s->RenderStyle = kStyleFlat;
    g_Frame.reflectionMaskPass = 1;
    // Only depth is wanted. With colour writes off, the picture in the back buffer survives the
    // render.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_TRUE);
    if (s->CutawayState != 0) {
        glEnable(GL_CLIP_PLANE0);
    }
    BeginBatchedFullPasses();
    DrawSceneFaces(g_Scene.firstRecord);
    EndBatchedFullPasses();
    // The cut-away applies to the scene only; the terrain is drawn unclipped.
    glDisable(GL_CLIP_PLANE0);
    if (withTerrain) {
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDepthMask(GL_TRUE);
        DrawTerrain();
    }
    g_Frame.reflectionMaskPass = 0;
    s->RenderStyle = style;
    if (g_App.escapeAbort) {
        glFlush();
        EndStatusProgress();
        SetStatusText(GetLocalizedString("Rendering Interrupted"));
    }
}

// The saved frame, blended, goes back into the back buffer over everything.
void DrawBaseImage() {
    glViewport(0, 0, g_Reflect.width, g_Reflect.height);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit is one pixel, so raster position (0, 0) is the lower left corner, where the rows
    // read by ReadColour begin.
    glOrtho(0.0, g_Reflect.width, 0.0, g_Reflect.height, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // Pixels drawn by glDrawPixels still pass through texturing, fog and the fragment tests, and a
    // clip plane can make the raster position invalid, which would drop the whole image.
    for (GLenum cap : {GL_TEXTURE_2D, GL_LIGHTING, GL_BLEND, GL_STENCIL_TEST, GL_CLIP_PLANE0, GL_FOG, GL_ALPHA_TEST}) {
        glDisable(cap);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glRasterPos2i(0, 0);
    glDrawPixels(g_Reflect.width, g_Reflect.height, GL_RGB, GL_UNSIGNED_BYTE, g_Reflect.baseImage);
    glMatrixMode(GL_PROJECTION);
    // The matrices saved at the start of the pass return, so whatever draws next over the frame
    // meets its camera again.
    glLoadMatrixd(g_Reflect.projection);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(g_Reflect.modelView);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    g_ReflectionCounts.drawnBack = 1;
}

void ShowElapsedTime(DWORD milliseconds) {
    const double seconds = milliseconds / 1000.0;
    char text[128];
    // 90,000 ms shows as 1.50 minutes, while exactly 60,000 ms still shows as 60.00 seconds.
    if (seconds > 60.0) {
        std::snprintf(text, sizeof text, "%0.2f%s", seconds / 60.0, GetLocalizedString(" Minutes To Render"));
    } else {
        std::snprintf(text, sizeof text, "%0.2f%s", seconds, GetLocalizedString(" Seconds To Render"));
    }
    SetStatusText(text);
}

// A library object is flat when one of its point rows lies wholly at its lowest height.
bool ReflectsAsLibraryObject(const PlanObject* obj) {
    return obj->RowsClosed && obj->Closed && obj->Reflectivity > 0.0f && IsFlatTopLibraryObject(obj);
}

float LowestPointHeight(const PlanObject* obj) {
    // The smallest number is the topmost point, as heights grow downwards. An object without
    // points gives 32000.
    float lowest = 32000.0f;
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        lowest = std::fmin(lowest, p->Height);
    }
    return lowest;
}

// The treads among an object's generated parts, each a surface of its own.
bool ReflectTreads(PlanObject* obj, float r) {
    bool any = false;
    for (PlanObject* part = obj->GeneratedParts; part && !g_App.escapeAbort; part = part->Next) {
        // Each tread has its own height and so needs its own mirrored render; the blend factor is
        // that of the whole object.
        if (part->Kind == ObjectKind::StairTread && RenderMirrorAndBlend(part, nullptr, r, part->Extent3D[0])) {
            any = true;
        }
    }
    return any;
}

// The flat parts of an imported mesh: every vertex of the part at one height.
bool ReflectMeshParts(PlanObject* group, const DesignSettings* s) {
    MeshHead* mesh = MeshOf(group);
    bool any = false;
    for (MeshPart* part = mesh ? mesh->FirstPart : nullptr; part && !g_App.escapeAbort; part = part->Next) {
        if (part->MaterialScalar <= 0.0f || part->VertexCount < 1 || !part->Vertices) {
            continue;
        }
        // Vertices are stored as three floats each with the height second, so vertex i has its
        // height at 3 * i + 1. The comparison is exact: a part with the slightest slope is not
        // reflected.
        const float y0 = part->Vertices[1];
        bool flat = true;
        for (int32_t i = 1; i < part->VertexCount && flat; i++) {
            flat = part->Vertices[3 * i + 1] == y0;
        }
        // The group's elevation is subtracted here and as the lift in ReflectionTriangleFilter.
        // That filter compares for equality, so both must subtract the same value or no triangle
        // of the part is found.
        if (flat && RenderMirrorAndBlend(group, part, ReflectionBlendFactor(part->MaterialScalar),
                                         y0 - Display(group->Elevation, s))) {
            any = true;
        }
    }
    return any;
}

bool ReflectOwnSurfaces(PlanObject* obj, const DesignSettings* s) {
    const float r = ReflectionBlendFactor(obj->Reflectivity);
    const bool reflective = obj->Reflectivity > 0.0f;
    switch (obj->Kind) {
    case ObjectKind::Floor:
        if (reflective) {
            // The top of the slab, negated because heights grow downwards: elevation 100 and
            // thickness 10 give -110 where plan and display units agree.
            float m = -Display(obj->Elevation + SlabThickness(obj), s);
            if (obj->FirstPoint && obj->FirstPoint->Height == -1.0f) {
                m += 1.0f;
            }
            return RenderMirrorAndBlend(obj, nullptr, r, m);
        }
        return false;
    case ObjectKind::LibraryObject:
        if (ReflectsAsLibraryObject(obj)) {
            // The point heights are relative to the root object, whose elevation lifts them: a top
            // at -30 on a root at 100 gives -130.
            const float m = LowestPointHeight(obj) - Display(GetRootObject(obj)->Elevation, s);
            return RenderMirrorAndBlend(obj, nullptr, r, m);
        }
        return false;
    case ObjectKind::RoomFloorSurface:
        return reflective && RenderMirrorAndBlend(obj, nullptr, r, -Display(obj->Elevation, s));
    case ObjectKind::Stairway:
        return reflective && ReflectTreads(obj, r);
    case ObjectKind::Deck: {
        if (!reflective) {
            return false;
        }
        // The boards lie at the deck's height above its elevation, as the floor cuts take it.
        const bool top = RenderMirrorAndBlend(obj, nullptr, r, -Display(obj->Elevation + DeckStepDown(obj), s));
        // The treads are tried even when the boards gave nothing, for instance because the camera
        // is below them but above a lower tread.
        const bool treads = !g_App.escapeAbort && ReflectTreads(obj, r);
        return top || treads;
    }
    case ObjectKind::WallSymbol: {
        const OpeningRecord* record = OpeningRecordOf(obj);
        bool any = false;
        if (record && record->style == kCustomComponentStyle) {
            for (PlanObject* part = obj->GeneratedParts; part && !g_App.escapeAbort; part = part->Next) {
                // The call stands before the || so that it runs for every part; the other way
                // round, the first success would skip the rest.
                any = ReflectObject(part) || any;
            }
        }
        return any;
    }
    case ObjectKind::Cabinet: {
        const PlanObject* root = GetRootObject(obj);
        // A countertop takes its reflectivity from its root object, not from itself, so the factor
        // computed at the top is not used here.
        if (obj->Subkind == kCountertopSubkind && root->Reflectivity > 0.0f) {
            const float first = obj->FirstPoint ? obj->FirstPoint->Height : 0.0f;
            const float m = -Display(SlabThickness(obj), s) + first - Display(root->Elevation, s);
            return RenderMirrorAndBlend(obj, nullptr, ReflectionBlendFactor(root->Reflectivity), m);
        }
        return false;
    }
    case ObjectKind::PlainPanelPart:
        if (obj->Subkind == kReflectivePanelSubkind) {
            const float m = -Display(obj->Elevation, s) - Display(GetRootObject(obj)->Elevation, s);
            // This panel has a fixed blend factor, equal to a reflectivity of 40 percent, and its
            // own Reflectivity is not looked at.
            return RenderMirrorAndBlend(obj, nullptr, 0.2f, m);
        }
        return false;
    case ObjectKind::IslandCabinet:
    case ObjectKind::WallCabinet: {
        const PlanObject* parent = obj->Parent;
        if (parent && obj->Subkind == kCountertopSubkind && parent->Reflectivity > 0.0f) {
            // Here the elevation is kept in display units, so it is converted to plan units before
            // the thickness is added, and the sum is converted back.
            const float m = -Display(DisplayUnitsToPlan(obj->Elevation, s, false) + SlabThickness(obj), s);
            return RenderMirrorAndBlend(obj, nullptr, ReflectionBlendFactor(parent->Reflectivity), m);
        }
        return false;
    }
    case ObjectKind::Group:
        return obj->Subkind == kSubkindImportedMesh && ReflectMeshParts(obj, s);
    default:
        return false;
    }
}

} // namespace

// Even a fully reflective surface keeps half of its own colour: 100 gives 0.5 and 50 gives 0.25.
float ReflectionBlendFactor(float percent) {
    return percent / 200.0f;
}

int32_t BlendMirrorPixels(uint8_t* base, const uint8_t* mirrored, const float* surfaceDepth, const float* sceneDepth,
                          int32_t pixels, float r) {
    int32_t count = 0;
    for (int32_t i = 0; i < pixels; i++) {
        // A pixel belongs to the surface only where the surface is strictly nearer than the rest
        // of the scene. Where the surface was not drawn its depth is the cleared far value, which
        // is never nearer.
        if (!(surfaceDepth[i] < sceneDepth[i])) {
            continue;
        }
        count++;
        for (int c = 0; c < 3; c++) {
            const int32_t at = 3 * i + c;
            // With r = 0.25, a base of 100 and a mirrored value of 200 give 200 * 0.25 + 100 *
            // 0.75 = 125.
            int32_t v = (int32_t)(mirrored[at] * r + base[at] * (1.0f - r));
            base[at] = (uint8_t)(v < 0 ? 0 : v > 255 ? 255 : v);
        }
    }
    return count;
}

// A surface seen from below or edge-on shows no reflection, so its renders can be saved. The first
// two modes keep the eye height counted upwards, hence -m: a floor at m = -100 is seen from above
// by an eye at 160.
bool CameraAboveMirror(float m) {
    const DesignSettings* s = PassDesignSettings();
    if (!s) {
        return false;
    }
    if (s->NavigationMode == kWalkThrough) {
        return -m < s->WalkthroughElevation;
    }
    if (s->NavigationMode == kAerial) {
        return -m < s->FlyAroundRadius;
    }
    // In the remaining modes the eye height follows from tilt and distance and is negated to match
    // m. A tilt of 30 degrees at distance 1000 puts it at -500, above a mirror at -100.
    return -std::sin(s->CameraTilt * kDegreesToRadians) * s->FlyAroundDistance < m;
}

void ReflectionProgress() {
    if (g_App.printMode) {
        return;
    }
    // The scene drawing calls this for every record it draws; the status line, the cursor and ESC
    // are looked at only every 100 ms of it.
    const DWORD now = GetTickCount();
    // A zero tick means nothing has been shown yet in this pass, so the first call goes through at
    // once. The unsigned subtraction stays correct when the tick count wraps round.
    if (g_Reflect.lastProgressTick != 0 && now - g_Reflect.lastProgressTick < kProgressInterval) {
        return;
    }
    // The pass runs between a frame and its presentation, outside the message loop: ESC is taken
    // from the queue here, as the antialiased passes take it between theirs.
    if (!g_Frame.printCapture && !g_Frame.batchCapture && TakeEscapeKeyPress()) {
        g_App.escapeAbort = 1;
    }
    // The pass keeps the status bar from every other writer; its own line goes through meanwhile.
    const uint8_t active = g_App.renderReflectionPass;
    g_App.renderReflectionPass = 0;
    ShowStatusProgress(GetLocalizedString(kApplyingText));
    g_App.renderReflectionPass = active;
    g_Reflect.lastProgressTick = now;
    if (g_Reflect.cursorAnimation) {
        if (HCURSOR cursor = BusyCursorFrame(g_Reflect.cursorIndex)) {
            SetCursor(cursor);
        }
        g_Reflect.cursorIndex = (g_Reflect.cursorIndex + 1) % kBusyCursorCount;
    }
}

// Returns true only when the blend was carried out. The result goes into baseImage, not the back
// buffer, so later surfaces blend over earlier ones and the screen image is settled once, by
// DrawBaseImage.
bool RenderMirrorAndBlend(PlanObject* obj, const MeshPart* part, float r, float m) {
    DesignSettings* s = PassDesignSettings();
    if (!s || !obj) {
        return false;
    }
    // The filters read the mirror, its part and its height, so all three are set before anything
    // is drawn.
    g_Reflect.mirror = obj;
    g_Reflect.meshPart = part;
    g_Frame.mirrorHeight = m;
    if (!CameraAboveMirror(m)) {
        return false;
    }
    const uint8_t antialias = g_Frame.antialias;
    // The depth renders are drawn once each, without antialiasing. The flag is put back before the
    // ESC check, so an interrupted surface leaves it as it was.
    g_Frame.antialias = 0;
    ReflectionProgress();
    // The first render holds the mirror alone, the second everything but the mirror. Comparing
    // them tells where the surface is in view.
    g_Reflect.surfaceDepthPass = 1;
    DrawReflectionDepthPass(s, false);
    g_Reflect.surfaceDepthPass = 0;
    ReadDepth(PassBuffer(&g_Reflect.surfaceDepth, 1));
    if (!g_App.escapeAbort) {
        ReflectionProgress();
        g_Reflect.sceneDepthPass = 1;
        DrawReflectionDepthPass(s, true);
        g_Reflect.sceneDepthPass = 0;
        ReadDepth(PassBuffer(&g_Reflect.sceneDepth, 1));
    }
    g_Frame.antialias = antialias;
    if (g_App.escapeAbort) {
        return false;
    }

    const int32_t pixels = g_Reflect.width * g_Reflect.height;
    const float* surface = g_Reflect.surfaceDepth;
    const float* scene = g_Reflect.sceneDepth;
    bool shows = false;
    // One visible pixel is enough to go on. A surface wholly hidden or outside the view ends here
    // and saves the mirrored render, which is a full frame.
    for (int32_t i = 0; surface && scene && i < pixels && !shows; i++) {
        shows = surface[i] < scene[i];
    }
    if (!shows) {
        return false;
    }

    const float ambient = s->AmbientLight;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    g_Frame.reflectionPass = 1;
    const int32_t cutawayState = s->CutawayState;
    const int16_t cutawayMode = s->CutawayMode;
    // The mirrored render uses the cut-away from the top whatever the design has chosen. Both
    // settings are the design's own and return as soon as the render ends.
    s->CutawayState = 1;
    s->CutawayMode = kCutawayFromTop;
    ReflectionProgress();
    const uint8_t aborted = g_Frame.aborted;
    g_ReflectionCounts.mirrorRenders++;
    RenderFrame3D();
    // An ESC during the mirrored render ends the walk and leaves its unfinished picture out, not
    // the frame the blends go into.
    const bool mirrorFinished = !g_Frame.aborted;
    g_Frame.aborted = aborted;
    ReflectionProgress();
    s->CutawayState = cutawayState;
    s->CutawayMode = cutawayMode;
    g_Frame.reflectionPass = 0;
    s->AmbientLight = ambient;

    ReadColour(PassBuffer(&g_Reflect.mirrorImage, 3));
    // Colour writes stay off between surfaces; DrawBaseImage and the end of ApplyReflections turn
    // them on again.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    if (!mirrorFinished || !g_Reflect.baseImage || !g_Reflect.mirrorImage || !g_Reflect.surfaceDepth ||
        !g_Reflect.sceneDepth) {
        return false;
    }
    BlendMirrorPixels(g_Reflect.baseImage, g_Reflect.mirrorImage, g_Reflect.surfaceDepth, g_Reflect.sceneDepth,
                      pixels, r);
    g_ReflectionCounts.blends++;
    return true;
}

// Handles the object's own surfaces first and then its children, recursively. ESC stops it between
// surfaces, and the result still tells whether something had been blended by then.
bool ReflectObject(PlanObject* obj) {
    const DesignSettings* s = PassDesignSettings();
    if (!s || !obj || g_App.escapeAbort) {
        return false;
    }
    // Without a mirror ReflectionPassFilter rejects every record, so the previous object's surface
    // cannot be mistaken for this one's.
    g_Reflect.mirror = nullptr;
    g_Reflect.meshPart = nullptr;
    bool any = ReflectOwnSurfaces(obj, s);
    for (PlanObject* child = obj->FirstChild; child && !g_App.escapeAbort; child = child->Next) {
        any = ReflectObject(child) || any;
    }
    return any;
}

void ApplyReflections() {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = doc ? doc->settings : nullptr;
    if (!s || !View3DWindow() || !g_Scene.firstRecord || g_App.escapeAbort) {
        return;
    }
    const DWORD start = GetTickCount();
    const bool quiet = g_App.printMode != 0;
    const HCURSOR previousCursor = GetCursor();
    if (!quiet) {
        SetCursor(LoadCursor(nullptr, IDC_WAIT));
        ShowStatusProgress(GetLocalizedString(kApplyingText));
    }
    g_App.renderReflectionPass = 1;
    // The reset forgets the buffer pointers without freeing them, which relies on each pass having
    // released its own before it ended.
    g_Reflect = ReflectionState{};
    g_ReflectionCounts = ReflectionCounts{};
    g_Reflect.cursorAnimation = !quiet;
    const uint8_t applying = g_Frame.reflectionsApplying;
    g_Frame.reflectionsApplying = 1;

    // Fewer antialiasing passes for the mirrored renders.
    const uint8_t antialias = g_Frame.antialias;
    const int32_t passes = s->ImageQuality;
    // A quality of 24 becomes 8 and any other value 4. ImageQuality is a design setting, so the
    // old value is restored below.
    if (antialias) {
        s->ImageQuality = passes == 24 ? 8 : 4;
    }

    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    g_Reflect.width = viewport[2];
    g_Reflect.height = viewport[3];
    glGetDoublev(GL_MODELVIEW_MATRIX, g_Reflect.modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, g_Reflect.projection);
    // The frame has to be saved before the first mirrored render, which draws over it in the back
    // buffer.
    ReadColour(PassBuffer(&g_Reflect.baseImage, 3));

    bool changed = false;
    for (Layer* layer = doc->firstLayer; layer && !g_App.escapeAbort; layer = layer->Next) {
        if (layer->Rooms && ApplyRoomFloorReflections(layer)) {
            changed = true;
        }
        for (PlanObject* obj = layer->FirstObject; obj && !g_App.escapeAbort; obj = obj->Next) {
            changed = ReflectObject(obj) || changed;
        }
    }
    // ESC ends the walk but does not skip this step: surfaces blended before it are still shown.
    if (changed && g_Reflect.baseImage) {
        DrawBaseImage();
    }

    g_Frame.antialias = antialias;
    s->ImageQuality = passes;
    // The buffers go before the state is reset further down, or their pointers would be lost.
    FreeReflectionBuffers();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The flag has to fall before the status bar is cleared and the time shown, since the bar is
    // closed to other writers while it is set.
    g_App.renderReflectionPass = 0;
    g_Frame.reflectionsApplying = applying;
    g_Frame.reflectionPass = 0;
    g_Reflect = ReflectionState{};
    SetCursor(previousCursor);
    ClearStatusBar();
    ShowElapsedTime(GetTickCount() - start);
}

// Decides per record. The mirrored render leaves out the mirror itself, the surface depth render
// keeps little else, and the scene depth render takes the rest of the scene.
bool ReflectionPassFilter(const SceneRecord* record) {
    if (!PassActive()) {
        return true;
    }
    const PlanObject* m = g_Reflect.mirror;
    if (!record || !g_App.currentDocument || !m) {
        return false;
    }
    const PlanObject* owner = RecordOwner(record);
    if (!owner) {
        return false;
    }
    const bool own = owner == m;
    const int16_t kind = record->objectKind;
    // An imported mesh reflects in one of its parts: the part filter tells that part from the rest.
    const bool meshPart = g_Reflect.meshPart && kind == kSceneKindImportedMesh;
    if (g_Frame.reflectionPass) {
        if (!own) {
            return true;
        }
        // A mirror drawn into its own reflection would cover it. A deck keeps its upright members,
        // which stand on the boards and have to appear in them.
        switch (m->Kind) {
        case ObjectKind::Floor: case ObjectKind::StairTread: case ObjectKind::FloorUnderside:
        case ObjectKind::Cabinet: case ObjectKind::IslandCabinet: case ObjectKind::WallCabinet:
            return false;
        case ObjectKind::Deck:
            return kind == ObjectKind::UprightMember;
        case ObjectKind::PlainPanelPart:
            return m->Subkind != kReflectivePanelSubkind;
        default:
            return true;
        }
    }
    if (g_Reflect.surfaceDepthPass) {
        if (!own) {
            return false;
        }
        switch (kind) {
        case ObjectKind::Floor: case ObjectKind::LibraryObject: case ObjectKind::RoomFloorSurface:
        case ObjectKind::StairTread: case ObjectKind::Deck: case ObjectKind::PlainPanelPart:
            return true;
        case ObjectKind::Cabinet:
            return record->subjectKind != kCabinetKickPart;
        case ObjectKind::IslandCabinet: case ObjectKind::WallCabinet:
            return m->Subkind == kCountertopSubkind;
        default:
            // Records of other kinds are no surface, except an imported mesh while one of its
            // parts is the mirror; ReflectionObjectFilter then picks the part.
            return meshPart;
        }
    }
    if (g_Reflect.sceneDepthPass) {
        if (!own) {
            return true;
        }
        // These records belong to the mirror's object without being the mirror, and can hide it.
        // Left out, the reflection would be painted over a deck's posts, for example.
        return (m->Kind == ObjectKind::Wall && kind != ObjectKind::RoomFloorSurface) ||
               (m->Kind == ObjectKind::Deck && kind == ObjectKind::UprightMember) || meshPart;
    }
    return true;
}

// Works on single faces because a record accepted by ReflectionPassFilter can hold both the
// reflecting top and sides or parts at other heights.
bool ReflectionFaceFilter(const SceneRecord* record, const SceneFace* face) {
    if (!PassActive()) {
        return true;
    }
    if (!record || !g_App.currentDocument || !RecordOwner(record)) {
        return false;
    }
    if (!face || !face->vertices) {
        return true;
    }
    const float m = g_Frame.mirrorHeight;
    const SceneVertex* v = face->vertices;
    const int32_t n = face->vertexCount;
    if (g_Frame.reflectionPass) {
        for (int32_t i = 0; i < n; i++) {
            // One vertex above the mirror keeps the whole face. With the mirror at -100, a vertex
            // at -150 passes and one at -100 does not.
            if (v[i].height + kAboveMirror < m) {
                return true;
            }
        }
        return false;
    }
    if (g_Reflect.surfaceDepthPass) {
        const int16_t kind = record->objectKind;
        if (kind == ObjectKind::LibraryObject) {
            // Heights are compared rounded to whole units, so small differences do not lose the
            // top: with m = -74.8 the level is -75, which -75.3 meets and -74.3 does not.
            const float level = std::floor(m + 0.5f);
            for (int32_t i = 0; i < n; i++) {
                if (std::floor(v[i].height + 0.5f) != level) {
                    return false;
                }
            }
        } else if (kind == ObjectKind::Deck || kind == ObjectKind::StairTread) {
            // A vertex below the mirror marks a side or an underside, and the face is dropped so
            // that only the top counts as reflecting.
            for (int32_t i = 0; i < n; i++) {
                if (v[i].height > m) {
                    return false;
                }
            }
        }
    }
    return true;
}

bool ReflectionObjectFilter(const MeshPart* part) {
    if (!PassActive()) {
        return true;
    }
    if (!part) {
        return false;
    }
    // When the mirror is not a mesh, meshPart is null: every part then appears in the mirrored and
    // scene depth renders and none in the surface depth render.
    if (g_Frame.reflectionPass || g_Reflect.sceneDepthPass) {
        return part != g_Reflect.meshPart;
    }
    if (g_Reflect.surfaceDepthPass) {
        return part == g_Reflect.meshPart;
    }
    return true;
}

bool ReflectionTriangleFilter(const SceneRecord* record, const MeshPart* part, int32_t i, float lift) {
    if (!PassActive()) {
        return true;
    }
    // The index i is the triangle's first vertex, and the three vertices follow each other in the
    // array, so i + 2 must still lie inside it.
    if (!record || !part || !part->Vertices || i < 0 || i + 2 >= part->VertexCount) {
        return false;
    }
    const float m = g_Frame.mirrorHeight;
    // With i = 3 the heights are read at 10, 13 and 16; lift then brings them to the level at
    // which mirrorHeight is given.
    const float y[3] = {part->Vertices[3 * i + 1] - lift, part->Vertices[3 * i + 4] - lift,
                        part->Vertices[3 * i + 7] - lift};
    if (g_Frame.reflectionPass) {
        return y[0] + kAboveMirror < m || y[1] + kAboveMirror < m || y[2] + kAboveMirror < m;
    }
    if (g_Reflect.surfaceDepthPass && record->objectKind == kSceneKindImportedMesh) {
        // Equality is exact because mirrorHeight was derived from these same vertices in
        // ReflectMeshParts.
        return y[0] == m && y[1] == m && y[2] == m;
    }
    return true;
}
