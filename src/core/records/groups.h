// Groups: objects made members of a group object (kind 1000), hanging off its FirstChild chain and
// pointing back through Parent; groups nest. Finding the outermost group, the group test of the
// selection code, building and dissolving groups, and the redraw switch of window objects.
#pragma once
#include <cstdint>

struct PlanObject;

// The topmost object reached through Parent: the outermost group of a grouped object, the host of
// an attached item, the object itself when it has no parent. Null for null. Lends the pointer.
PlanObject* GetRootObject(PlanObject* obj);
const PlanObject* GetRootObject(const PlanObject* obj);

// 1 when the object counts as grouped: it has a parent and is not an item hung on a wall, deck or
// roof (doors, windows, deck steps, wall symbols, dormers, accessories, wall cabinets), or it has
// members and is not a wall, deck, freehand roof or wall cabinet. 0 otherwise and for null.
uint8_t IsPartOfGroup(const PlanObject* obj);

// Takes the object off whatever list holds it and appends it as the last member of the group
// the Group command is filling (g_App.groupBeingBuilt), on the group's floor. Nothing for null,
// without a group being built, or for the group itself.
void AddObjectToNewGroup(PlanObject* obj);

// Dissolves a group (kind 1000): the group is freed and each former member, in order, goes to the
// end of the group's floor as a top-level object, deselected and with fresh bounds. Nothing for
// any other object, or for a group on no floor (its members would be lost).
void UngroupObject(PlanObject* group);

// Turns the redrawing of window objects' child windows (kind 200) on when their floor is visible
// and off when it is hidden, for the object and all its members. Nothing for an object on no floor.
void SyncWindowObjectRedraw(const PlanObject* obj);

// The id of the add-on program that made the object's outermost group; 0 when that is no group or
// no add-on made it. 0 for null.
int32_t AddonGroupId(const PlanObject* obj);
// True when the object's outermost group is a group that the add-on of that id made (117: the
// detail add-on, 123: the 2D symbols add-on); false for null.
bool IsInAddonGroup117(const PlanObject* obj);
bool IsInAddonGroup123(const PlanObject* obj);
