// Shapes turned into building and site objects in place: the shape panel's Convert menu rewrites
// a drawn shape as a wall, a staircase, a floor, a deck, a fence and so on from the design's
// defaults and runs the new object's generator, with one undo step per shape. Also the opening of
// a closed outline and the edging border made along an object.
#pragma once
#include <cstdint>

#include "core/base/rgb16.h"

struct PlanObject;

struct DesignSettings;

// Colours of the fill materials (ground fills and pathways) by fill code.
constexpr int kFillColourCodes = 16;
extern RGB16 FillColourTable[kFillColourCodes];
// The colour of a fill code; black for a code outside the table.
RGB16 FillColourOf(int16_t code);

// Every outline point: both sides `texture` without a colour, at full scale. Nothing for null.
void SetOutlinePointTextures(PlanObject* obj, int32_t texture);

// What the design's defaults make of a fence and of an edging, shared by the conversions and the
// drawing tools: kind, colours, style, values, material slots and point textures (a fence of the
// iron ornamental style takes that texture by name); a fence also follows the terrain. Plan
// membership is the caller's. Nothing for nulls.
void ApplyFenceDefaults(PlanObject* obj, const DesignSettings* s);
void ApplyEdgingDefaults(PlanObject* obj, const DesignSettings* s);

// Rewrites the shape as the object that the Convert menu command (IDM_CONVERT_TO_...) names and
// stores the undo step. A shape that does not meet the command's condition (a floor needs three
// points, a beam exactly two straight ones ...) stays a shape, stripped of its option, subkind,
// owned buffer and texts. Nothing without the current design, its settings and current floor, or
// for a shape of fewer than two points. The wall commands may join the wall with another one:
// the caller takes its next shape before the call and never uses this one after it.
void ConvertObjectKind(PlanObject* obj, int32_t command);

// The Convert menu's choice applied to the selection: every selected shape of the current floor
// (top-level objects of the shape kind) is converted with ConvertObjectKind, one undo step each,
// taking the next shape before each conversion. The wall commands then rebuild the floor's rooms
// and the room roofs of every floor. The views are redrawn in any case; nothing without a design
// and its current floor.
void ConvertSelectedShapes(int32_t command);

// True when any span of the outline is curved (a point with a non-zero tangent). False for null.
bool HasCurvedSpans(const PlanObject* obj);

// Makes a closed outline open by repeating its first point (all its segment values, a serial of
// its own) at the end. Nothing for an open object or one without points; when the point cannot
// be made the object is open without it.
void OpenClosedObject(PlanObject* obj);

// A new edging object along the outline of a single-row object (closed outlines are opened), with
// the design's edging defaults and the object's own terrain following, and the undo step "Create
// Edging". The views are redrawn in any case.
void CreateEdgingFromObject(PlanObject* obj);
