// The state of the active design's 3D scene and of its builders. One set for the program: the
// scene always belongs to the active design. User-interface thread only.
#pragma once
#include <cstdint>

struct PlanObject;
struct SceneRecord;

struct SceneState {
    SceneRecord* firstRecord;    // the main scene list, in attachment order
    SceneRecord* lastRecord;     // its tail, so that attaching stays cheap on large designs
    SceneRecord* firstOverlay;   // the overlay list of flattened copies
    uint8_t sceneChanged;        // a record joined the main list since it was last drawn in full
    uint8_t visibilityKnown;     // a batch operation has asked the 3D view's visibility already
    uint8_t renderPaneBusy;      // a long rebuild runs: the 3D pane shows its busy animation
    uint8_t backdropShown;       // the backdrop turns with the view
    uint8_t forceSceneBuild;     // build records even while the 3D view is hidden
    uint8_t surfaceGateEnabled;  // the surface builder tests the 3D view's visibility itself
    uint8_t rebuildCancelled;    // ESC ended the whole-scene rebuild under way
    PlanObject* buildRoot;       // the object whose rebuild is under way; null outside one
    PlanObject* buildPart;       // the part of it being built
    SceneRecord* recordInProgress;  // the record the surface builders are filling
    float trimHeight;            // inches: the band the wall trim builders make next
    float chairRailHeight;       // inches: the wainscot's height
    uint32_t displayList;        // the cached display list of the scene; 0 none
    float backdropU[4];          // texture u of the backdrop's four corners
    uint32_t renderTimerStart;   // tick the busy animation started at
    uint32_t renderTimerLast;    // tick the busy animation last moved
    int32_t indicatorStyle;      // 0, 1 sweeps; 2, 3 waves from the centre (a click on the bar steps it)
    int32_t indicatorPosition;   // x of the indicator's head in the 3D pane's status bar
    int32_t indicatorForward;    // 1 while the sweep runs to the right
    uint8_t indicatorFlash;      // style 3: the wave's colours are swapped
};

extern SceneState g_Scene;

// The visibility test every scene entry point starts with. False (build nothing) without a 3D
// window, or when the window is hidden and building is not forced: the scene is then marked stale.
// A visible window clears the stale mark. `honourForce` lets forceSceneBuild skip the test; the
// force is dropped whenever the scene is empty or stale, because a later showing rebuilds all.
bool SceneGateAllows(bool honourForce);

// The scene's cached display list no longer matches the records: it is deleted (in the current
// rendering context) and forgotten, so the next interactive frame compiles a new one.
void DeleteSceneDisplayList();
