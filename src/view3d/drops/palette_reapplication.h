// Surfaces that refer to a palette entry follow the entry when it changes: the objects whose
// surfaces (or doors', windows', skylights' and dormers' surfaces) hold the reference are
// regenerated and their 3D records refreshed, and so are the room surfaces of every floor.
#pragma once
#include <cstdint>

struct PlanObject;

// Re-applies the active palette's entry `id` to every object of every floor that refers to it,
// and to the floors' room surfaces, with the 3D pane's activity indicator running. Nothing
// without a design.
void ApplyPaletteToDesign(int32_t id);

// The per-object step, members first. Nothing without a design or the object, or while the 3D
// scene holds no records. A wall cabinet is never visited; a group only through its members.
void ApplyPaletteEntryToObject(PlanObject* obj, int32_t id);

// Re-applies every entry of the active palette but its colours (which the surfaces read whenever
// they are drawn), after the active palette was switched, imported or organised.
void ReapplyActivePalette();

// Whether the object refers to entry `id` itself: one of its five surface slots or one of its
// points' two segment slots, or, for a wall, one of its room sides.
bool ObjectUsesPaletteEntry(const PlanObject* obj, int32_t id);
