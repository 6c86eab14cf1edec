// Lookups over the open design (the centre of an object, the n-th selected object, an object by
// its serial) and the refresh of custom texture sizes in door, window and skylight records.
#pragma once
#include <cstdint>

struct PlanObject;

// The centre of the object's plan extent (curved spans by their ends) into *x and *y; (0, 0)
// for an object that adds nothing to the extent. Nothing unless all three are given.
void GetObjectCenter(const PlanObject* obj, float* x, float* y);

// The n-th (from 1) selected top-level object, counting the layers in chain order (hidden ones
// too) and their objects in list order (lent). Null without a design, for n < 1 or when fewer
// objects are selected.
PlanObject* GetNthSelectedObject(int32_t n);

// The first object with that serial among the top-level objects of every layer and their direct
// members (lent); null without a design or when there is none.
PlanObject* FindObjectBySerial(uint32_t serial);

// Gives every door and window part (on walls) and skylight part (on roofs) whose material is the
// custom texture that texture's size as its texture scales. Nothing for ids below 20000 or
// without a design with layers.
void UpdateCustomTextureSizes(int32_t textureId);

// The slope arrow of a roof (its first member of kind 58; lent), and whether it has one. Null or
// false for a null object.
PlanObject* FindSlopeArrowChild(const PlanObject* obj);
bool HasSlopeArrow(const PlanObject* obj);
