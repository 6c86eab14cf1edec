// The reflections over a full-quality frame. After the view has drawn a full or final-quality frame
// into the back buffer, and before it presents it, ApplyReflections reads the frame back and, for
// every reflective surface the camera sees from above, finds the pixels where the surface shows
// (two depth-only renders), renders the whole scene mirrored about the surface's height and blends
// the mirrored colours into the saved frame there; the blended frame is drawn back at the end.
//
// While the pass runs, the scene drawing asks the four filters below, for every record, face, mesh
// part and mesh triangle, whether it belongs to the sub-pass being drawn: the surface's depth (only
// the surface), the scene's depth (everything but the surface) or the mirrored render (everything
// above the surface, drawn at 2m - y about the mirror height m in g_Frame.mirrorHeight, with
// g_Frame.reflectionPass set). Outside a pass every filter answers true.
//
// Heights follow the scene's stored convention (a plan height h is stored as -display(h)): a
// vertex lies above the mirror when its stored height is smaller than m. User-interface thread
// only; the pass needs the 3D view's rendering context to be current.
#pragma once
#include <cstdint>

struct MeshPart;
struct PlanObject;
struct SceneFace;
struct SceneRecord;

// The pass's own state (besides g_Frame.reflectionPass, g_Frame.mirrorHeight and
// g_App.renderReflectionPass, which is the pass-active flag). Reset at the end of every pass.
struct ReflectionState {
    uint8_t surfaceDepthPass;    // depth of the mirror surface alone
    uint8_t sceneDepthPass;      // depth of everything else, terrain included
    PlanObject* mirror;          // the surface being reflected (M)
    const MeshPart* meshPart;    // the reflecting part of an imported mesh (P), or null
    int32_t width, height;       // the viewport of the frame
    double modelView[16], projection[16];
    uint8_t* baseImage;          // RGB of the frame; the blends go into it
    uint8_t* mirrorImage;        // RGB of the mirrored render
    float* surfaceDepth;
    float* sceneDepth;
    uint8_t cursorAnimation;
    int32_t cursorIndex;
    uint32_t lastProgressTick;
};

extern ReflectionState g_Reflect;

// What the last pass did, for the benchmark and the tests: depth-only renders, mirrored renders,
// surfaces blended, and whether the blended frame was drawn back.
struct ReflectionCounts {
    int32_t depthRenders;
    int32_t mirrorRenders;
    int32_t blends;
    uint8_t drawnBack;
};

extern ReflectionCounts g_ReflectionCounts;

// The pass. Nothing without a design with settings and a 3D window, with an empty scene or with
// ESC pending. The status bar shows "Applying Reflections (Press ESC Key To Cancel)" meanwhile
// (unless the frame is printed) and the time taken ("n.nn Seconds To Render", or minutes) at the
// end, also when nothing reflected.
void ApplyReflections();

// ReflectObject (core/needs/needs_navigation.h) finds the reflective surfaces of one object and of
// its members and blends each.

// One surface: false without an object, when the camera is not above the surface (heights in the
// stored convention), when none of its pixels shows, or when a buffer is missing; otherwise the
// mirrored scene is blended into the base image with factor r (0.5 for 100 %).
bool RenderMirrorAndBlend(PlanObject* obj, const MeshPart* part, float r, float m);

// The blend factor of a reflection percentage: percent / 200.
float ReflectionBlendFactor(float percent);

// Blends the mirrored image into the base image at the mirror pixels (surface depth smaller than
// scene depth): c = trunc(mirrored r + base (1 - r)), clamped to 0..255. Returns the number of
// mirror pixels.
int32_t BlendMirrorPixels(uint8_t* base, const uint8_t* mirrored, const float* surfaceDepth, const float* sceneDepth,
                          int32_t pixels, float r);

// True when the camera of the view stands above a surface at stored height m.
bool CameraAboveMirror(float m);

// The pass's status line with its animated dots and the next frame of the busy cursor, at most
// every 100 ms; the final renderer's progress hands over to it while the pass runs.
void ReflectionProgress();

// The filters of the scene drawing; true to draw.
bool ReflectionPassFilter(const SceneRecord* record);
bool ReflectionFaceFilter(const SceneRecord* record, const SceneFace* face);
bool ReflectionObjectFilter(const MeshPart* part);
// The triangle of the part's vertices i, i + 1 and i + 2; `lift` is the display height the mesh's
// group raises it by (its stored heights are the part's y less the lift).
bool ReflectionTriangleFilter(const SceneRecord* record, const MeshPart* part, int32_t i, float lift = 0.0f);
