// Helpers for the tests of generated parts: a printout of an object's parts to compare
// regenerations by, and the design's serial counters.
#pragma once
#include <string>
#include <utility>

#include "member_fixture.h"

struct PlanObject;

class GeneratedPartsTest : public MemberTest {
protected:
    // Every generated part of the object (its GeneratedParts list, or the chain a cabinet keeps):
    // kind, subkind, rows, closure, and each point's position, tangents, materials and colours.
    static std::string DumpParts(const PlanObject* obj);
    // The same for a plain list of objects.
    static std::string DumpList(const PlanObject* first);
    // The design's object and point counters.
    std::pair<int32_t, int32_t> Counters() const;
    // Display units of a length in inches at the design's scale.
    float Display(float inches) const;
};
