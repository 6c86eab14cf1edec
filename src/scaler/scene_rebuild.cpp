// The rebuild of the scaler's 3D scene. The only drawable object the scaler's designs hold is the
// picture, whose generated panel becomes one flat textured quadrilateral.
#include "scaler/scene_rebuild.h"

#include <cstring>

#include "core/geometry/plane_geometry.h"
#include "core/units/plan_units.h"
#include "scaler/document.h"
#include "scaler/floors.h"
#include "scaler/scaler_state.h"
#include "scaler/scene_lists.h"
#include "scaler/scene_nodes.h"
#include "scaler/status_bar.h"

namespace scaler {

namespace {

// Turns the picture's generated parts into textured quads, one scene node per quad. Control runs
// from the whole scene through floors and object trees to RebuildObject3D, which records the
// object and part in g_Scene; BuildObjectSurfaces then walks the points, and BuildQuadFace fills
// the node found in g_Scene.nodeInProgress. Apart from Rebuild3DScene, nothing here removes old
// nodes, so a caller that rebuilds a single object must drop its nodes first.
constexpr int32_t kLastLibraryTextureId = 13999;
constexpr int32_t kDefaultTextureSize = 100;

// The row-th row of the object's points (each row `columns` long), at its first column.
PathPoint* RowStart(PlanObject* obj, int32_t row, int32_t columns) {
    // Walks the chain from its start, skipping row * columns points: with 2 columns, row 1 begins
    // at the third point. Returns null when the chain ends sooner.
    PathPoint* point = obj->firstPoint;
    for (int32_t i = 0; point && i < row * columns; i++) {
        point = point->next;
    }
    return point;
}

// A material source (a generated part's ownedData) lends its material; the picture's ownedData
// is its path and is never taken here, as the picture builds no node.
PlanObject* NodeOwner(PlanObject* obj) {
    return obj->ownedData ? static_cast<PlanObject*>(obj->ownedData) : obj;
}

void BuildRowPairs(PlanObject* obj) {
    const int32_t rows = obj->pointRows;
    if (rows < 2) {
        return;
    }
    // Integer division: 4 points in 2 rows give 2 columns, hence one column step and one node. A
    // single column gives no node, and points left over are not used.
    const int32_t columns = obj->pointCount / rows;
    PlanObject* owner = NodeOwner(obj);
    for (int32_t row = 0; row + 1 < rows; row++) {
        PathPoint* upper = RowStart(obj, row, columns);
        PathPoint* lower = RowStart(obj, row + 1, columns);
        if (!upper || !lower) {
            return;
        }
        PathPoint* previousUpper = upper;
        PathPoint* previousLower = lower;
        for (int32_t column = 1; column < columns; column++) {
            upper = previousUpper->next;
            lower = previousLower->next;
            if (!upper || !lower) {
                return;
            }
            SceneNode* node = CreateSceneNode();
            if (node) {
                node->type = obj->kind;
                node->lineColour = obj->lineColour;
                node->fillColour = obj->fillColour;
                // BuildQuadFace and AppendTexturedQuad both reach the node through this global, so
                // it is set before the call. It is cleared before the node is listed or freed,
                // which leaves no pointer to a released node.
                g_Scene.nodeInProgress = node;
                BuildQuadFace(previousUpper, previousLower, upper, lower, owner);
                g_Scene.nodeInProgress = nullptr;
                if (node->firstFace) {
                    AppendSceneNode(node, owner);
                } else {
                    FreeSceneRecord(node);
                }
            }
            previousUpper = upper;
            previousLower = lower;
        }
    }
}

} // namespace

void Rebuild3DScene() {
    g_Scene.sceneStale = 0;
    FreeAllDisplayLists();
    ResetStatusAnimation();
    for (Layer* floor = FindFloorByNameOld(kFirstFloorName); floor; floor = floor->next) {
        RebuildFloor3D(floor);
    }
    ResetStatusAnimation();
}

void RebuildFloor3D(Layer* floor) {
    if (!floor || !floor->visible) {
        return;
    }
    for (PlanObject* obj = floor->firstObject; obj; obj = obj->next) {
        RebuildObjectTree3D(obj);
        AnimatePreparingImageText();
    }
}

void RebuildObjectTree3D(PlanObject* obj) {
    if (!obj) {
        return;
    }
    RebuildObject3D(obj);
    for (PlanObject* member = obj->firstChild; member; member = member->next) {
        RebuildObjectTree3D(member);
    }
}

int RebuildObject3D(PlanObject* obj) {
    g_Scene.sceneStale = 0;
    if (!obj || !CurrentSettings()) {
        return 0;
    }
    // AppendSceneNode copies both into each new node. buildTop lets DropObjectSceneRecords find
    // the picture's nodes later, and the elevation of its root lowers them; buildMember moves on
    // with each part.
    g_Scene.buildTop = obj;
    g_Scene.buildMember = obj;
    if (obj->kind == Kind::VistaluxImage) {
        for (PlanObject* part = static_cast<PlanObject*>(obj->extra); part; part = part->next) {
            g_Scene.buildMember = part;
            BuildObjectSurfaces(part);
        }
    }
    DeleteSceneDisplayList();
    g_Scene.buildTop = nullptr;
    g_Scene.buildMember = nullptr;
    return 0;
}

void BuildObjectSurfaces(PlanObject* obj) {
    g_Scene.sceneStale = 0;
    if (!obj || !CurrentSettings()) {
        return;
    }
    g_Scene.nodeInProgress = nullptr;
    obj->rebuildFlag = 0;
    if (obj->kind != Kind::VistaluxImage) {
        BuildRowPairs(obj);
    }
    for (PlanObject* member = obj->firstChild; member; member = member->next) {
        BuildObjectSurfaces(member);
    }
}

void BuildQuadFace(PathPoint* a, PathPoint* b, PathPoint* c, PathPoint* d, PlanObject* owner) {
    if (!a || !b || !c || !d || !owner || !CurrentSettings()) {
        return;
    }
    const float cornerC[3] = {c->x, c->height, c->y};
    const float cornerD[3] = {d->x, d->height, d->y};
    const float cornerB[3] = {b->x, b->height, b->y};
    const float cornerA[3] = {a->x, a->height, a->y};
    // The corners go round the quad as c, d, b, a, so u starts at the current column and ends at
    // the previous one, and the upper row gets v 1. The start comes from a, the ends from c and d;
    // if both ends are 0, the distance from a to c is used.
    AppendTexturedQuad(cornerC, cornerD, cornerB, cornerA, a->textureScaleV, b->textureScaleV, owner,
                       a->textureScaleU, b->textureScaleU, c->textureScaleU, d->textureScaleU);
    SceneNode* node = g_Scene.nodeInProgress;
    if (!node) {
        return;
    }
    const float height = Distance3D(c->x, c->height, c->y, d->x, d->height, d->y);
    node->frontTexture = a->materialRefs[0];
    // The target pointers lead into point a itself, so the point must outlive the node: drop the
    // object's nodes before freeing its points.
    node->frontTextureTarget = &a->materialRefs[0];
    node->frontPercent[0] = a->pointScales[0];
    node->frontPercent[1] = a->pointScales[1];
    node->frontPercentTarget = &a->pointScales[0];
    node->frontColourTarget = &a->sideColourA;
    node->backTexture = a->materialRefs[1];
    node->backTextureTarget = &a->materialRefs[1];
    node->backPercent[0] = a->pointScales[2];
    node->backPercent[1] = a->pointScales[3];
    node->backPercentTarget = &a->pointScales[2];
    node->backColourTarget = &a->sideColourB;
    if (node->frontTexture != 0) {
        GetTextureScale(node->frontTexture, a->textureScaleV, height, &node->frontRepeatU, &node->frontRepeatV);
    }
    if (node->backTexture != 0) {
        GetTextureScale(node->backTexture, a->textureScaleV, height, &node->backRepeatU, &node->backRepeatV);
    }
    // DrawSpecialSceneNodes picks nodes by this class alone. The test is on the owner, which may
    // differ from the object whose kind went into node->type.
    if (owner->kind == Kind::VistaluxImagePlane) {
        node->nodeClass = kPicturePanelClass;
    }
}

void GetTextureScale(int32_t textureId, float uSpan, float vSpan, float* uScale, float* vScale) {
    // An id outside the range leaves the caller's values alone, so a node keeps the 1.0 repeats
    // from CreateSceneNode; 13999 is accepted, 14000 is not.
    if (textureId < 1 || textureId > kLastLibraryTextureId || !uScale || !vScale || !g_View.document) {
        return;
    }
    *uScale = 1.0f;
    *vScale = 1.0f;
    const DesignSettings* settings = CurrentSettings();
    if (!settings) {
        return;
    }
    int32_t width = kDefaultTextureSize;
    int32_t height = kDefaultTextureSize;
    ReadTextureSize(textureId, &width, &height);
    if (width == -1 && height == -1) {
        return;
    }
    const float w = PlanUnitsToDisplay((float)width, settings, false);
    const float h = PlanUnitsToDisplay((float)height, settings, false);
    // A zero size skips the division and leaves the scale at 1. A span of 2.5 texture widths gives
    // 2.5, and a v span of half the texture height gives -0.5.
    if (w != 0.0f) {
        *uScale = uSpan / w;
    }
    if (h != 0.0f) {
        *vScale = -(vSpan / h);
    }
}

void ReadTextureSize(int32_t textureId, int32_t* width, int32_t* height) {
    if (textureId < 1 || textureId > kLastLibraryTextureId || !width || !height) {
        return;
    }
    // This program carries no texture library: no description file is ever named, and the
    // "Size" section's "Width" and "Height" take their defaults.
    *width = kDefaultTextureSize;
    *height = kDefaultTextureSize;
}

} // namespace scaler
