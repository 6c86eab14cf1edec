// Object trees: an object record with the members that follow it in the stream.
#pragma once
#include <cstdint>

struct PlanObject;

// Tags of group brackets.
constexpr short kGroupBeginTag = 202;
constexpr short kGroupEndTag = 203;
constexpr short kCabinetGroupBeginTag = 206;
constexpr short kCabinetGroupEndTag = 207;

// True for the kinds whose members travel inside their own record (in both stream formats), not
// after it as a tree: walls, decks, roofs, freehand roofs and island cabinets.
bool MembersInRecord(int16_t kind);

// Writes one object as a tree: tag 200 and its record, then its members (bracketed for a
// top-level group). In clipboard mode only selected objects are written; a dimension (201) writes
// nothing of its own.
void WriteObjectTree(PlanObject* obj);

// Writes a part object of a kind record or part list as a tree. In clipboard mode the part is
// selected just for its writing, so that the selection filter keeps it, and deselected after.
void WritePartObject(PlanObject* obj);
