// The estimator's design: one Document held as the application's current design (so the design
// model's helpers serve it), with the estimator's own settings defaults and the few record
// operations in which the estimator differs from the main program. The estimate only reads it;
// it is never saved as a design file, only as an estimation file.
#pragma once
#include <cstdint>

#include "core/base/rgb16.h"

struct DesignSettings;
struct Document;
struct Layer;
struct PathPoint;
struct PlanObject;

// Makes `doc` the current design for the life of a scope, and puts the previous one back.
class DocumentScope {
public:
    explicit DocumentScope(Document* doc);
    ~DocumentScope();
    DocumentScope(const DocumentScope&) = delete;
    DocumentScope& operator=(const DocumentScope&) = delete;

private:
    Document* previous_;
};

// Makes the estimator's document and makes it the current design: the floors "First Floor"
// (visible, active, current), "Second Floor" and "Third Floor" (visible), settings with the
// estimator's defaults and an active default palette. Beeps when the first floor cannot be made.
// Null (nothing made current) when memory runs out for the document or its settings.
Document* CreateEstimatorDocument();

// Frees the document with its floors, objects, room sets, settings, palettes, saved views and
// texture names; when it was the current design, no design is current afterwards. Null is ignored.
void FreeEstimatorDocument(Document* doc);

// Fills a settings block as the main program fills a new design's, with the estimator's own
// values where the two differ (colours, curve and print values, imperial units always, and no
// values in the part of the block the main program keeps for itself). Nothing for null.
void InitDesignSettingsDefaults(DesignSettings* settings);

// A new block with the estimator's defaults; null when out of memory. The caller owns it.
DesignSettings* CreateEstimatorSettings();

// The version of the exchange file the design came from (5000 to 15000), 0 when it came from
// anywhere else. From 12000 on, decks, staircases and railings carry materials of their own for
// posts, balusters and railings.
extern int32_t ExchangeFileVersion;
// True when the design's decks, staircases and railings name their own post, baluster and railing
// materials (an exchange file of version 12000 or later); older ones reuse the posts' slot.
bool RailingsHaveOwnMaterials();

// Pictures read into the estimator show their own file through a private material number: the
// next one of a program-wide counter that starts at 50000 (shared with the exchange file reader).
int32_t TakeImageMaterialNumber();

namespace estimator_design {

// The estimator's record operations. They differ from the main program's in what they leave out:
// no serial numbers for points, no framing defaults and no "unset" markers, and the object made
// even without a design.

// A new object with the argument values and the defaults of the main program's objects up to its
// serial, which it takes from the current design's settings; every later field zero. Without a
// design the object is zero-filled but for the arguments; with a design that has no settings the
// message "Cannot create the object - this document is not initialized." is shown first. Null only
// when out of memory. Not linked: the caller owns it until it links it.
PlanObject* CreatePlanObject(int16_t kind, uint8_t closed, uint8_t selectable, const RGB16* fillColour,
                             const RGB16* lineColour, float lineWidth, int16_t lineStyle, int16_t option,
                             const float* bounds, PathPoint* firstPoint, PlanObject* firstChild, PlanObject* parent,
                             Layer* layer, void* kindData);

// A new detached point: selectable, white (no) side colours, 100 % scales, row values 1, every
// other field zero. Null only when out of memory.
PathPoint* CreatePathPoint(int16_t segmentKind, uint8_t selected, uint8_t locked, const float* controlA, float x,
                           float height, float y, const float* controlB, const float* controlC, PlanObject* owner);

// Appends to `target` a copy of every point of `source`, moved by (dx, dy), with `selected` as
// its selection. A point that cannot be made is left out. Nothing when either object is null.
void CopyPathPoints(const PlanObject* source, PlanObject* target, float dx, float dy, uint8_t selected);

// A copy of the object alone: its values, plant information and outline points (moved by the
// offset; mirrored for the mirror commands, selected for the fence and edging copies), without
// members, texts or kind record; its bounds recomputed. Linked after `previous` (taking its
// parent), else as the first member of `parent`, else with `linkToFloor` at the end of the
// source's floor, else unlinked (the caller frees it with FreePlanObject). Null when out of memory
// or for a null source.
PlanObject* DuplicatePlanObject(PlanObject* source, PlanObject* parent, PlanObject* previous, float dx, float dy,
                                uint8_t linkToFloor, int16_t command);

} // namespace estimator_design
