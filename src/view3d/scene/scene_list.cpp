// The main scene list of the active design: records join it at its tail and leave it by the
// object they belong to. An index from each object to the records that name it (as source, owner
// or subject) keeps both cheap on large designs, where every object's rebuild first drops its
// old records and freeing a design drops the records of every object it frees.
#include <windows.h>

#include <GL/gl.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/plan_object.h"
#include "view3d/drawing/scene_playback.h"
#include "view3d/frame/frame_state.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/render_pane.h"
#include "view3d/window/scene_views.h"

SceneState g_Scene = [] {
    SceneState state = {};
    state.backdropShown = 1;
    // One picture across the backdrop until the camera first turns it.
    state.backdropU[1] = state.backdropU[2] = 1.0f;
    return state;
}();

namespace {

std::unordered_map<const PlanObject*, std::vector<SceneRecord*>> g_recordsByObject;

// Calls `visit` once for each distinct object the record names.
template <typename Visit> void ForEachNamedObject(const SceneRecord* record, Visit visit) {
    const PlanObject* named[3] = {record->sourceObject, record->ownerObject, record->subjectObject};
    for (int i = 0; i < 3; i++) {
        if (named[i] && (i < 1 || named[i] != named[0]) && (i < 2 || named[i] != named[1])) {
            visit(named[i]);
        }
    }
}

void IndexRecord(SceneRecord* record) {
    ForEachNamedObject(record, [&](const PlanObject* obj) { g_recordsByObject[obj].push_back(record); });
}

void UnindexRecord(SceneRecord* record, const PlanObject* except) {
    ForEachNamedObject(record, [&](const PlanObject* obj) {
        if (obj == except) {
            return;
        }
        auto found = g_recordsByObject.find(obj);
        if (found == g_recordsByObject.end()) {
            return;
        }
        std::vector<SceneRecord*>& records = found->second;
        records.erase(std::remove(records.begin(), records.end(), record), records.end());
        if (records.empty()) {
            g_recordsByObject.erase(found);
        }
    });
}

void UnlinkRecord(SceneRecord* record) {
    if (record->prev) {
        record->prev->next = record->next;
    } else {
        g_Scene.firstRecord = record->next;
    }
    if (record->next) {
        record->next->prev = record->prev;
    } else {
        g_Scene.lastRecord = record->prev;
    }
    record->prev = record->next = nullptr;
}

void FreeChain(SceneRecord* record) {
    while (record) {
        SceneRecord* next = record->next;
        FreeSceneRecord(record);
        record = next;
    }
}

} // namespace

void LinkSceneRecord(SceneRecord* record) {
    if (!record) {
        return;
    }
    record->next = nullptr;
    record->prev = g_Scene.lastRecord;
    if (g_Scene.lastRecord) {
        g_Scene.lastRecord->next = record;
    } else {
        g_Scene.firstRecord = record;
    }
    g_Scene.lastRecord = record;
    IndexRecord(record);
    g_Scene.sceneChanged = 1;
}

void SetLinkedRecordSubject(SceneRecord* record, PlanObject* subject) {
    if (!record) {
        return;
    }
    // The index finds a record by the objects it names; it must name the new subject, and no longer
    // the old one, or dropping either object would miss the record or free it twice.
    UnindexRecord(record, nullptr);
    record->subjectObject = subject;
    IndexRecord(record);
}

int DropObjectSceneRecords(PlanObject* obj) {
    if (!obj || !g_Scene.firstRecord) {
        return 0;
    }
    auto found = g_recordsByObject.find(obj);
    if (found == g_recordsByObject.end()) {
        return 0;
    }
    BusyCursor busy;
    DeleteSceneDisplayList();
    {
        // A skylight only stands in for the roof records it cut: those stay with the roof.
        const bool keepSubjects = obj->Kind == ObjectKind::Skylight;
        std::vector<SceneRecord*> kept;
        std::vector<SceneRecord*> records = std::move(found->second);
        g_recordsByObject.erase(found);
        for (SceneRecord* record : records) {
            if (keepSubjects && record->ownerObject != obj && record->sourceObject != obj) {
                kept.push_back(record);
                continue;
            }
            UnindexRecord(record, obj);
            UnlinkRecord(record);
            FreeSceneRecord(record);
        }
        if (!kept.empty()) {
            g_recordsByObject[obj] = std::move(kept);
        }
    }
    return 0;
}

int FreeScene3D() {
    if (!g_Scene.firstRecord) {
        return 0;
    }
    BusyCursor busy;
    DeleteSceneDisplayList();
    FreeChain(g_Scene.firstRecord);
    FreeChain(g_Scene.firstOverlay);
    g_Scene.firstRecord = g_Scene.lastRecord = g_Scene.firstOverlay = nullptr;
    g_recordsByObject.clear();
    return 0;
}

void DeleteSceneDisplayList() {
    // The scene's display lists and vertex batches, when it was recorded in batches; else its one list.
    FreeScenePlayback();
    g_Frame.sceneBoxMeasured = 0;
    if (g_Scene.displayList != 0 && wglGetCurrentContext()) {
        glDeleteLists(g_Scene.displayList, 1);
    }
    g_Scene.displayList = 0;
}

bool SceneGateAllows(bool honourForce) {
    if (!View3DWindow()) {
        return false;
    }
    if (honourForce) {
        if (!g_Scene.firstRecord || g_App.sceneStale) {
            g_Scene.forceSceneBuild = 0;
        }
        if (g_Scene.forceSceneBuild) {
            return true;
        }
    }
    if (!IsWindowVisible(View3DWindow())) {
        g_App.sceneStale = 1;
        return false;
    }
    g_App.sceneStale = 0;
    return true;
}
