// The state of the 3D view's frame drawing: the flags a frame, its antialiasing passes, picking
// and the final renderer's special passes set while they draw, the running stencil reference of
// the cut passes, the seam colour the drawers hand on from record to record, and the view state the
// design settings do not keep. One set for the program (there is one 3D view); user-interface
// thread only.
#pragma once
#include <cstdint>

#include "core/base/rgb16.h"

struct PlanObject;

struct FrameState {
    float fieldOfView;           // degrees of the last frame; 60 until the first one
    uint8_t antialias;           // the frame being drawn is antialiased over several passes
    uint8_t firstPass;           // the first accumulation pass is being drawn
    uint8_t rendering;           // a frame is being drawn
    uint8_t aborted;             // ESC ended the frame: it is neither presented nor stored
    uint8_t picking;             // drawn records load their selection names
    uint8_t namePlants;          // plants and picture planes load names too
    uint8_t plantPick;           // plants take part in a pick (Ctrl held)
    float pickPoint[2];          // window point of the pick
    uint32_t stencilRef;         // reference of the next stencil cut; 2 at the start of a frame
    double cutawayPlane[4];      // clip plane 0 of the cut-away
    int32_t renderProgress;      // records drawn, counted for the final renderer's progress

    // The final renderer's and the captures' passes. The final-quality frame (view3d/lighting)
    // draws its captures with these: the mask capture with silhouettePass, the camera depth
    // capture with opaqueOnlyCapture, the bright capture with brightnessOverride (plain faces
    // shaded at 1.2 when the design is darker), a capture drawn once without antialiasing with
    // printCapture (ESC is not polled), the light views with shadowPass; finalFrameRunning spans
    // the whole frame and its accumulation passes, and captureCancelled tells the picture save
    // and print that ESC ended it. Its own state (buffers, light views) is g_Final.
    uint8_t finalFrameRunning;   // no status texts
    uint8_t reflectionsApplying; // no wait cursor, no status text, no ground
    uint8_t reflectionsRequested;
    uint8_t reflectionPass;      // the mirrored image under a reflecting surface is drawn
    float mirrorHeight;
    uint8_t reflectionMaskPass;
    uint8_t silhouettePass;      // everything plain white on white
    uint8_t shadowPass;
    uint8_t plantsExcluded;
    uint8_t opaqueOnlyCapture;
    uint8_t brightnessOverride;  // the brightened snapshot render
    uint8_t batchCapture;        // no wait cursor
    uint8_t printCapture;        // a print or picture capture frame: ESC is not polled
    uint8_t captureCancelled;    // ESC during a capture frame
    uint8_t animationAborted;    // ESC ended a frame of the animation being walked: the walk stops

    // View state the design settings do not keep.
    float sideViewScale;         // zoom of the orthographic side views; 0 or below counts as 1
    int32_t finalRenderSwitch;   // the final renderer's interactive switch, which captures turn off
    uint8_t qualityPreferences;  // bit 0x4: final-quality frames are allowed

    // The cut-away's box of the scene (g_Cutaway) was measured for the scene as it stands, for
    // the cut-away mode kept here; a change of the scene's records clears it.
    uint8_t sceneBoxMeasured;
    int16_t sceneBoxMode;
};

extern FrameState g_Frame;

// The colour a seam record hands on to the next seam record of the same object, so that curved
// strips show no edge between their records. (1, 1, 1) means unset.
struct SeamColourMemory {
    const PlanObject* seamObject;
    RGB16 seamColour;
};

extern SeamColourMemory g_Seam;

constexpr RGB16 kSeamColourUnset = {1, 1, 1};

// Forgets the seam object and colour; the whole-scene rebuild calls it.
void ResetSeamColourMemory();

