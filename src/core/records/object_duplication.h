// The one deep copy of a plan object: its outline, texts, kind record and members, shifted by a
// plan offset and, for the mirror commands, mirrored.
#pragma once
#include <cstdint>

#include "core/ids/command_ids.h"

struct PlanObject;

// Command ids the duplication tells apart.
constexpr int16_t kDuplicateCommand = IDM_DUPLICATE;
constexpr int16_t kMirrorHorizontalCommand = IDM_EDIT_MIRROR_HORIZONTAL;
constexpr int16_t kMirrorVerticalCommand = IDM_EDIT_MIRROR_VERTICAL;
constexpr int16_t kFenceEdgingCopyCommand = IDM_FENCE_EDGING_COPY;   // the copies fence and edging regeneration make

// A new, independent copy of `source` with its own serial, its points moved by `offset` (dx, dy
// in display units; null for none) and new point serials, its texts, its kind record (with
// copies of the record's parts) and, unless `command` is kFenceEdgingCopyCommand, copies of its
// members in order. The copy's points are selected for the mirror and fence commands. The mirror
// commands then mirror the finished copy with its members (horizontally for
// kMirrorHorizontalCommand, vertically for kMirrorVerticalCommand) about the application's mirror
// centre, so that the angles kept in kind records and on groups, a roof's openings with their
// flipped flags and a library object's parts are mirrored as with the source itself. Generated
// and component parts are not copied: the caller regenerates the copy.
// Linking: after `previous` when given (taking its Parent); else as the first member of `parent`;
// else, with `linkToFloor`, at the end of the source's floor; else unlinked, for the caller to
// link or free. Null for a null source, when out of memory, and (unless allowProtectedGroupCopy
// is set) for any object inside a protected group: an outermost group with a non-zero GroupCode.
PlanObject* DuplicatePlanObject(PlanObject* source, PlanObject* parent, PlanObject* previous, const float* offset,
                                uint8_t linkToFloor, int16_t command);

// An unlinked copy of the object's outline and values without its members, also for an object
// inside a protected group: the helper copy a regenerator builds derived parts from. The members
// are only set aside while the copy is made. Null for null or when out of memory.
PlanObject* CopyOutlineWithoutMembers(PlanObject* source);
