// Layer: a named list of plan objects. The floors are the layers "First Floor", "Second Floor"
// and "Third Floor"; views add layers of their own after them in the design's chain. Here too the
// chain operations, the lookups by name, the floors' base elevations and the view layers.
#pragma once
#include <cstdint>

#include "core/ids/command_ids.h"

struct PlanObject;
struct RoomSet;

struct Layer {
    Layer* Prev;
    char Name[256];
    uint8_t Visible;
    uint8_t Active;
    PlanObject* FirstObject;
    float Height;                // floor height in inches
    RoomSet* Rooms;              // owned
    Layer* Next;
};

// Names of the floors and of the view layers.
extern const char kFirstFloorName[];
extern const char kSecondFloorName[];
extern const char kThirdFloorName[];
extern const char kTopFirstFloorViewName[];   // "X_TOP_FIRST_FLOOR"
extern const char kTopSecondFloorViewName[];
extern const char kTopThirdFloorViewName[];
extern const char kFrontViewName[];           // "X_FRONT"
extern const char kBackViewName[];
extern const char kLeftViewName[];
extern const char kRightViewName[];

// View commands that GetViewLayer maps to a view layer.
constexpr int16_t kPlanViewCommand = IDM_TOP_VIEW;
constexpr int16_t kLeftViewCommand = IDM_3D_LEFT_VIEW;
constexpr int16_t kRightViewCommand = IDM_3D_RIGHT_VIEW;
constexpr int16_t kFrontViewCommand = IDM_3D_FRONT_VIEW;
constexpr int16_t kBackViewCommand = IDM_3D_BACK_VIEW;

constexpr float kDefaultFloorHeight = 96.0f;

// Allocates a layer with a copy of the name (cut to 255 characters; null gives an empty name), the
// flags and the first object, Height 96. Not linked; the caller appends it or frees it with
// FreeLayer. Null when out of memory.
Layer* CreateLayer(const char* name, uint8_t visible, uint8_t active, PlanObject* firstObject);

// Appends the layer at the end of the current design's chain; the first layer of an empty chain
// also becomes the active layer. Nothing without a design or a layer.
void AppendFloor(Layer* layer);

// Takes the layer out of its chain and frees it with its objects and its room set. When it was the
// current design's first or active layer, its predecessor (or, for the first, its successor) takes
// that place; the design's other references to it are cleared. Null is ignored.
void FreeLayer(Layer* layer);

// Joins the layer's neighbours and clears its Prev and Next; the current design's firstLayer moves
// on when it was this layer. Null is ignored.
void UnlinkLayer(Layer* layer);

// Frees every object of the layer, leaving it empty. Null is ignored.
void FreeLayerObjects(Layer* layer);

// Appends an unlinked object at the end of the layer's object list as a top-level object (Layer
// set, Parent cleared). Nothing when either is null.
void AddObjectToLayer(PlanObject* obj, Layer* layer);

// Unlinks the object from its list and appends it to the layer, giving it and everything it holds
// the new Layer. Nothing when either is null.
void MoveObjectToFloor(PlanObject* obj, Layer* layer);

// Sets Layer on the object and, recursively, on its members, generated parts and component parts.
void SetLayerOfTree(PlanObject* obj, Layer* layer);

// The first layer of the current design with exactly that name (case-sensitive), else null.
Layer* FindLayerByName(const char* name);

// Sum of the heights of the layers before this one in its chain: 0 for the first floor and null.
float GetLayerBaseElevation(const Layer* layer);

// The view layer of a view command, made (visible, active, empty) and appended when missing. The
// plan view follows the active floor when all three floors exist. Null without a design or when
// out of memory.
Layer* GetViewLayer(int16_t command);

// Sets the visibility of every view layer for the view being shown: top views follow their floor
// (and are deselected and made inactive), side views are hidden; then `viewLayer`, when given, is
// made visible and active. Nothing without a design.
void ResetViewFloors(Layer* viewLayer);

// Orders two corners into left, top, right, bottom.
void NormalizeRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t* out);
