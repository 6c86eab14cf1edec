// The recorded scene of the interactive frame: what must keep its place and state among the
// records (stencil cuts, the drawers that set state of their own, the floors' cut passes) in
// display lists, in order, and between them the vertex batches of the records gathered by state.
// Built on the first frame of an interaction (or after the scene changed) and replayed by every
// later frame of it, as the scene's one display list was.
#pragma once
#include <cstdint>
#include <vector>

#include "view3d/drawing/scene_batches.h"

class ScenePlayback {
public:
    // Starts recording (and drawing) into a first display list, whose name becomes the scene's
    // list handle; false when OpenGL gives no list (the scene is then drawn without recording).
    bool Begin();
    // Ends the list under way, draws the batches (now, and at this place in every replay) and
    // starts the next list.
    void Place(SceneBatches&& batches);
    // Ends the recording. When a later list could not be made, the recording is dropped (the frame
    // was drawn in full): the next frame records again.
    void End();
    bool Recorded() const { return !steps_.empty() && !recording_; }
    void Replay() const;
    // Deletes the lists and buffers (in the current rendering context) and forgets them.
    void Free();

private:
    struct Step {
        uint32_t list = 0;          // 0: the step draws batches
        SceneBatches batches;
    };
    bool OpenList();
    std::vector<Step> steps_;
    bool recording_ = false;
    bool failed_ = false;
};

// Whether the frames draw the scene in batches (on from the start): the interactive frame (its
// records, plants and terrain cells), and the full-quality frame's own passes
// (BeginBatchedFullPasses). Off, both draw it record by record, as the pictures of the batches
// are compared with.
void SetSceneBatching(bool on);
bool SceneBatching();

// Deletes the recorded scene (DeleteSceneDisplayList calls it).
void FreeScenePlayback();
