// Bringing the active design's 3D scene up to date: the whole scene floor by floor, one floor,
// one object with its children, a wall's own surfaces, and the dispatch that decides for each kind
// which parts of an object are built and by which builder. None of them builds anything while the
// 3D view is hidden: they mark the scene stale, and showing the 3D view rebuilds it whole.
#pragma once

struct Layer;
struct PlanObject;

// The records of one floor: its rooms' surfaces, then each object in order. ESC, polled before
// each object, cancels the whole rebuild: the scene is freed, marked stale and the 3D pane hidden.
void RebuildFloor3D(Layer* layer);

// Builds the records of one object by its kind; the object's old records are not dropped here
// (RefreshObject3D and RebuildObjectTree3D drop them first).
void RebuildObject3D(PlanObject* obj);

// The dispatch while the design is shown as framing; called by RebuildObject3D only.
void RebuildObjectFraming3D(PlanObject* obj);

// The ESC poll of the whole-scene rebuild. It looks for ESC only and leaves every other message
// queued: a command run inside the walk (close, undo) would free what is being walked. Tests may
// replace it.
extern bool (*SceneRebuildEscapePoll)();

// The floor whose records RebuildFloor3D is building; null outside it.
Layer* SceneFloorBeingBuilt();
