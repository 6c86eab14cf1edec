// The paper-model values of a design that its records keep no field for: the template number a
// roof prints as, the thickness a wall takes while the paper model shows, and the plan scale code
// kept aside while it shows. Each design keeps its own (object serials repeat across designs);
// design files carry them in a block of their own beside the add-on data blocks.
#pragma once
#include <cstdint>
#include <vector>

struct Document;
struct PlanObject;

// The roof's template number in the current design; 0 until numbered.
int32_t RoofTemplateNumber(const PlanObject* roof);
void SetRoofTemplateNumber(const PlanObject* roof, int32_t number);

// The wall's thickness in the paper model (plan units) in the current design; 0 until set, when
// the wall keeps its own.
float ModelThicknessOf(const PlanObject* wall);
void SetModelThickness(const PlanObject* wall, float thickness);

// The plan scale code the design had when its paper model was entered; 0 when none is kept.
int16_t SavedScaleCode(const Document* doc);
void SetSavedScaleCode(const Document* doc, int16_t code);

// One object's values, by serial, as a design file carries them.
struct PaperModelObjectValues {
    uint32_t serial;
    int32_t templateNumber;
    float modelThickness;
};

// The objects of the design that carry a value, in serial order.
std::vector<PaperModelObjectValues> PaperModelObjectsOf(const Document* doc);
// Gives the object of that serial in the current design its values (none when it has no object).
void RestorePaperModelObject(const PaperModelObjectValues& values);

// Moves the values kept for `from` to `to`, replacing those of `to` (the content of a design
// held apart during a read and put back); forgetting drops them (the design is freed or replaced).
void MovePaperModelValues(const Document* from, const Document* to);
void ForgetPaperModelValues(const Document* doc);
