// The scaler's 3D scene: scene nodes built from its plan objects, the lists that hold them and the
// build context under which the builders create them.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/base/rgb16.h"
#include "scaler/plan_records.h"

struct SceneFace;

namespace scaler {

// Node class of a picture panel: the nodes the drawing pass draws.
constexpr int16_t kPicturePanelClass = 131;
// Drawing class a picture panel's node gets when it joins the scene.
constexpr int16_t kPictureDrawClass = 2;

struct SceneNode {
    SceneNode* prev;
    int16_t drawClass;
    int16_t nodeClass;         // 131 for a picture panel
    int16_t type;              // kind of the object the node was built from
    SceneFace* firstFace;      // owned chain
    RGB16 lineColour;
    RGB16 fillColour;
    int32_t frontTexture;      // texture id of the front side; for a picture panel the picture's
    int16_t frontPercent[2];
    int16_t* frontPercentTarget;   // where the front percentages live in the object (not owned)
    float frontRepeatU;
    float frontRepeatV;
    int32_t* frontTextureTarget;
    RGB16* frontColourTarget;
    int32_t backTexture;
    int16_t backPercent[2];
    int16_t* backPercentTarget;
    float backRepeatU;
    float backRepeatV;
    int32_t* backTextureTarget;
    RGB16* backColourTarget;
    PlanObject* object;        // the object the faces come from (for a picture panel: the panel)
    PlanObject* topObject;     // the object whose rebuild made the node (the picture)
    PlanObject* member;        // the part the node stands for, or null
    int16_t memberKind;
    float halfWidth;
    float scale;
    SceneNode* subList;        // owned
    SceneNode* childList;      // owned
    int32_t openingInfo;
    int32_t spare[2];
    SceneNode* next;
};

// The scene and the build under way.
struct SceneState {
    SceneNode* mainList;       // every node built, in the order they joined
    SceneNode* secondaryList;
    uint8_t sceneChanged;      // a node joined since the last drawing pass
    uint8_t sceneStale;
    unsigned int displayList;  // the cached scene display list; 0 for none
    PlanObject* buildTop;      // the object being built
    PlanObject* buildMember;   // the part of it the current nodes stand for
    SceneNode* nodeInProgress; // the node the face builders add faces to
};

extern SceneState g_Scene;

// A zeroed node with its default scales (percentages 100, repeats, half width and scale 1.0);
// null when memory is short.
SceneNode* CreateSceneNode();

// Frees the node's faces, its two owned node lists and the node; returns 0 (also for null).
int FreeSceneRecord(SceneNode* node);

// Frees every node of a list, from `first` along the next links.
void FreeSceneNodeList(SceneNode* first);

// Completes a node built for `obj` (its objects from the build context, its class, its base
// height) and appends it to the main scene list. Returns the node, or null without a node, an
// object, a document or settings.
SceneNode* AppendSceneNode(SceneNode* node, PlanObject* obj);

// Lowers every vertex of the node by the display length of the elevation of the object's
// outermost group.
void SetNodeBaseHeight(SceneNode* node, PlanObject* obj);

// Draws every picture panel of the list; then nothing has changed since the last pass.
void DrawSpecialSceneNodes(SceneNode* first);

// Deletes the cached display list of the whole scene and clears its id.
void DeleteSceneDisplayList();

// Appends a four-cornered face with texture coordinates to the node under construction: u runs
// from start 1 / repeat 1 at corners 1 and 2 to end 1 / repeat 1 at corners 3 and 4 (both ends 0:
// the end is the start plus the length from corner 4 to corner 1), v is 1 at corners 1 and 4 and
// 0 at corners 2 and 3. Corners are (x, height, y). Returns the vertices appended, or 0.
int AppendTexturedQuad(const float* corner1, const float* corner2, const float* corner3, const float* corner4,
                       float repeat1, float repeat2, PlanObject* owner, float start1, float start2, float end1,
                       float end2);

} // namespace scaler
