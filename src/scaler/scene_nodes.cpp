// Scene nodes of the scaler: creation, release, joining the scene, faces and the drawing pass.
#include "scaler/scene_nodes.h"

#include <windows.h>

#include <GL/gl.h>

#include "core/base/memory.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/scene_faces.h"
#include "core/units/plan_units.h"
#include "core/view/view_projection.h"
#include "scaler/document.h"
#include "scaler/list_links.h"
#include "scaler/picture_surface.h"
#include "scaler/plan_objects.h"
#include "scaler/scaler_state.h"

namespace scaler {

// Creates, fills, frees and draws the nodes that stand for the picture in 3D, all kept in the one
// g_Scene. A builder creates a node, sets it as nodeInProgress, adds faces through
// AppendTexturedQuad and hands the node to AppendSceneNode, which needs the faces present because
// it shifts their heights. The lists own their nodes and a node owns its faces and sublists, while
// its object pointers are borrowed.
SceneState g_Scene;

namespace {

void SetVertex(SceneVertex* vertex, const float* corner, float u, float v) {
    vertex->x = corner[0];
    vertex->height = corner[1];
    vertex->z = corner[2];
    vertex->flag = 0;
    vertex->u = u;
    vertex->v = v;
}

} // namespace

SceneNode* CreateSceneNode() {
    SceneNode* node = AllocRecordOf<SceneNode>("SceneNode");
    if (!node) {
        return nullptr;
    }
    node->frontPercent[0] = node->frontPercent[1] = 100;
    node->backPercent[0] = node->backPercent[1] = 100;
    node->frontRepeatU = node->frontRepeatV = 1.0f;
    node->backRepeatU = node->backRepeatV = 1.0f;
    node->halfWidth = 1.0f;
    node->scale = 1.0f;
    return node;
}

// Recurses with FreeSceneNodeList through both sublists. It does not unlink the node, so a node in
// a list must be taken out first, as DropObjectSceneRecords does, or its neighbours keep dangling
// pointers.
int FreeSceneRecord(SceneNode* node) {
    if (!node) {
        return 0;
    }
    FreeNodeList(node->firstFace);
    FreeSceneNodeList(node->subList);
    FreeSceneNodeList(node->childList);
    FreeRecord(node);
    return 0;
}

void FreeSceneNodeList(SceneNode* first) {
    while (first) {
        SceneNode* next = first->next;
        FreeSceneRecord(first);
        first = next;
    }
}

SceneNode* AppendSceneNode(SceneNode* node, PlanObject* obj) {
    if (!node || !obj || !CurrentSettings()) {
        return nullptr;
    }
    node->object = obj;
    node->topObject = g_Scene.buildTop;
    node->member = g_Scene.buildMember;
    if (node->member) {
        node->memberKind = node->member->kind;
    }
    // Must run just once per node, as each call subtracts the elevation again: with an elevation
    // of 20 display units a vertex at 120 ends at 100, and a second call would give 80.
    SetNodeBaseHeight(node, g_Scene.buildTop);
    if (obj->kind == Kind::VistaluxImagePlane) {
        node->drawClass = kPictureDrawClass;
    }
    AppendToList(&g_Scene.mainList, node);
    g_Scene.sceneChanged = 1;
    return node;
}

void SetNodeBaseHeight(SceneNode* node, PlanObject* obj) {
    const DesignSettings* settings = CurrentSettings();
    if (!settings || !node || !obj) {
        return;
    }
    const PlanObject* root = GetRootObject(obj);
    if (!root) {
        return;
    }
    const float base = PlanUnitsToDisplay(root->elevation, settings, false);
    for (SceneFace* face = node->firstFace; face; face = face->next) {
        for (int32_t i = 0; i < face->vertexCount; i++) {
            face->vertices[i].height -= base;
        }
    }
}

void DrawSpecialSceneNodes(SceneNode* first) {
    if (g_View.document) {
        for (SceneNode* node = first; node; node = node->next) {
            if (node->nodeClass == kPicturePanelClass) {
                DrawPictureSurface(node);
            }
        }
    }
    g_Scene.sceneChanged = 0;
}

void DeleteSceneDisplayList() {
    if (g_Scene.displayList) {
        // Needs the GL context that owns the list to be current. Clearing the id keeps a second
        // call from deleting an id that has been reused.
        glDeleteLists(g_Scene.displayList, 1);
        g_Scene.displayList = 0;
    }
}

int AppendTexturedQuad(const float* corner1, const float* corner2, const float* corner3, const float* corner4,
                       float repeat1, float, PlanObject* owner, float start1, float, float end1, float end2) {
    if (!corner1 || !corner2 || !corner3 || !corner4 || !owner || !CurrentSettings() || !g_Scene.nodeInProgress) {
        return 0;
    }
    // This edge is the side along which u runs, so its length supplies the end when both ends are
    // 0: with start 0, length 40 and repeat 20, u runs from 0 to 2.
    const float length = Distance3D(corner4[0], corner4[1], corner4[2], corner1[0], corner1[1], corner1[2]);
    if (repeat1 == 0.0f) {
        repeat1 = 1.0f;
    }
    if (end1 == 0.0f && end2 == 0.0f) {
        end1 = start1 + length;
    }
    const float uStart = start1 / repeat1;
    const float uEnd = end1 / repeat1;
    auto* vertices = static_cast<SceneVertex*>(AllocRecord(4 * sizeof(SceneVertex), "SceneVertex"));
    if (!vertices) {
        return 0;
    }
    SetVertex(&vertices[0], corner1, uStart, 1.0f);
    SetVertex(&vertices[1], corner2, uStart, 0.0f);
    SetVertex(&vertices[2], corner3, uEnd, 0.0f);
    SetVertex(&vertices[3], corner4, uEnd, 1.0f);
    float a, b, c, d;
    // Three corners fix the normal, so the fourth has to lie in their plane.
    PlaneFromPoints(corner1[0], corner1[1], corner1[2], corner2[0], corner2[1], corner2[2], corner3[0], corner3[1],
                    corner3[2], &a, &b, &c, &d);
    SceneFace* face = CreateSceneFace(vertices, 4, a, b, c);
    if (!face) {
        // No face took over the vertices, so they still belong to this function.
        FreeRecord(vertices);
        return 0;
    }
    AppendToList(&g_Scene.nodeInProgress->firstFace, face);
    return 4;
}

} // namespace scaler
