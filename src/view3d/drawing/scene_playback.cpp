// The scene's display lists and batches, recorded in their order and replayed.
#include "view3d/drawing/scene_playback.h"

#include <windows.h>

#include <GL/gl.h>

#include <utility>

#include "view3d/scene/scene_state.h"

namespace {

// The renderer fills what it was sent only when it is flushed: a scene sent in one piece is filled
// after all of it was sent, one flushed every so many triangles is filled while the rest is sent.
// Fewer are not worth waking the renderer's threads for.
constexpr int64_t kTrianglesPerFlush = 10000;

} // namespace

bool ScenePlayback::OpenList() {
    const GLuint id = glGenLists(1);
    if (id == 0) {
        failed_ = true;
        return false;
    }
    Step step;
    step.list = id;
    steps_.push_back(std::move(step));
    glNewList(id, GL_COMPILE_AND_EXECUTE);
    return true;
}

bool ScenePlayback::Begin() {
    Free();
    failed_ = false;
    if (!OpenList()) {
        return false;
    }
    recording_ = true;
    g_Scene.displayList = steps_.front().list;
    return true;
}

void ScenePlayback::Place(SceneBatches&& batches) {
    if (!recording_) {
        return;
    }
    const bool listOpen = !failed_;
    if (listOpen) {
        glEndList();
    }
    batches.Upload(true);
    batches.Draw();
    if (!batches.Empty()) {
        Step step;
        step.batches = std::move(batches);
        steps_.push_back(std::move(step));
    }
    if (listOpen) {
        OpenList();
    }
}

void ScenePlayback::End() {
    if (!recording_) {
        return;
    }
    if (!failed_) {
        glEndList();
    }
    recording_ = false;
    if (failed_) {
        Free();
        g_Scene.displayList = 0;
    }
}

void ScenePlayback::Replay() const {
    int64_t unflushed = 0;
    for (const Step& step : steps_) {
        if (step.list != 0) {
            glCallList(step.list);
            continue;
        }
        step.batches.Draw();
        unflushed += step.batches.TriangleCount();
        if (unflushed >= kTrianglesPerFlush) {
            glFlush();
            unflushed = 0;
        }
    }
}

void ScenePlayback::Free() {
    if (!steps_.empty() && steps_.front().list == g_Scene.displayList) {
        g_Scene.displayList = 0;
    }
    const bool context = wglGetCurrentContext() != nullptr;
    for (Step& step : steps_) {
        if (step.list != 0 && context) {
            glDeleteLists(step.list, 1);
        }
        if (context) {
            step.batches.Free();
        }
    }
    steps_.clear();
    recording_ = false;
}
