// The scaler's scene lists: emptied as a whole, or per object before the object is rebuilt.
#include "scaler/scene_lists.h"

#include "scaler/cursor_scope.h"
#include "scaler/scene_nodes.h"
#include "scaler/scene_rebuild.h"

namespace scaler {

// Takes nodes out of the shared g_Scene before they are rebuilt or thrown away, and deletes the
// cached display list with them. Rebuilding one object drops its old nodes first, because
// RebuildObject3D only appends and would leave two sets.
void RebuildObjectDisplayLists(PlanObject* obj) {
    g_Scene.sceneStale = 0;
    if (!obj) {
        return;
    }
    CursorScope wait(IDC_WAIT);
    DropObjectSceneRecords(obj);
    RebuildObject3D(obj);
}

void FreeAllDisplayLists() {
    if (!g_Scene.mainList) {
        return;
    }
    DeleteSceneDisplayList();
    FreeSceneNodeList(g_Scene.mainList);
    FreeSceneNodeList(g_Scene.secondaryList);
    g_Scene.mainList = nullptr;
    g_Scene.secondaryList = nullptr;
}

int DropObjectSceneRecords(PlanObject* obj) {
    if (!obj || !g_Scene.mainList) {
        return 0;
    }
    DeleteSceneDisplayList();
    for (SceneNode* node = g_Scene.mainList; node;) {
        // Read before the node can be freed. Unlinking a head node moves mainList on to this one,
        // and the other objects' nodes keep their order.
        SceneNode* next = node->next;
        if (node->topObject == obj) {
            if (node->prev) {
                node->prev->next = next;
            } else {
                g_Scene.mainList = next;
            }
            if (next) {
                next->prev = node->prev;
            }
            FreeSceneRecord(node);
        }
        node = next;
    }
    return 0;
}

} // namespace scaler
