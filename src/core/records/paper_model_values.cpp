// The paper-model values kept beside a design's records.
#include "core/records/paper_model_values.h"

#include <map>
#include <unordered_map>

#include "core/app/app_state.h"
#include "core/records/document.h"
#include "core/records/object_lookups.h"
#include "core/records/plan_object.h"

namespace {

// Keeps per-design side tables, keyed by the Document's address and, within a design, by object
// serial. The object getters and setters work on the current design through Lookup and Store,
// while the scale code and the whole-design functions take the design as an argument. Zero means
// "no value" throughout, so reading never creates an entry and storing zero removes one. Because
// the key is an address, a design's values have to be moved or forgotten when its Document is
// replaced or freed, or a later Document at that address would inherit them.
struct DesignValues {
    std::map<uint32_t, int32_t> roofNumbers;
    std::map<uint32_t, float> wallThicknesses;
    int16_t savedScaleCode = 0;
};

std::unordered_map<const Document*, DesignValues> g_designs;

// The pointer leads into g_designs and stays valid while other designs are added, until this
// design's entry is erased. Null for a null design, and without `create` for one that has no
// values.
DesignValues* ValuesOf(const Document* doc, bool create) {
    if (!doc) {
        return nullptr;
    }
    if (create) {
        return &g_designs[doc];
    }
    const auto found = g_designs.find(doc);
    return found == g_designs.end() ? nullptr : &found->second;
}

// `table` is a pointer to member that picks one of the two maps, so one body serves roof numbers
// and wall thicknesses.
template <typename Value>
Value Lookup(const std::map<uint32_t, Value> DesignValues::*table, const PlanObject* obj) {
    const DesignValues* values = obj ? ValuesOf(g_App.currentDocument, false) : nullptr;
    if (!values) {
        return 0;
    }
    const auto found = (values->*table).find(obj->Serial);
    return found == (values->*table).end() ? 0 : found->second;
}

template <typename Value> void Store(std::map<uint32_t, Value> DesignValues::*table, const PlanObject* obj, Value value) {
    DesignValues* values = obj ? ValuesOf(g_App.currentDocument, true) : nullptr;
    if (!values) {
        return;
    }
    // Erasing zeros keeps the maps down to objects that carry a value, which PaperModelObjectsOf
    // relies on.
    if (value == 0) {
        (values->*table).erase(obj->Serial);
    } else {
        (values->*table)[obj->Serial] = value;
    }
}

} // namespace

int32_t RoofTemplateNumber(const PlanObject* roof) {
    return Lookup(&DesignValues::roofNumbers, roof);
}

void SetRoofTemplateNumber(const PlanObject* roof, int32_t number) {
    Store(&DesignValues::roofNumbers, roof, number);
}

float ModelThicknessOf(const PlanObject* wall) {
    return Lookup(&DesignValues::wallThicknesses, wall);
}

void SetModelThickness(const PlanObject* wall, float thickness) {
    Store(&DesignValues::wallThicknesses, wall, thickness);
}

int16_t SavedScaleCode(const Document* doc) {
    const DesignValues* values = ValuesOf(doc, false);
    return values ? values->savedScaleCode : 0;
}

void SetSavedScaleCode(const Document* doc, int16_t code) {
    if (DesignValues* values = ValuesOf(doc, true)) {
        values->savedScaleCode = code;
    }
}

std::vector<PaperModelObjectValues> PaperModelObjectsOf(const Document* doc) {
    std::vector<PaperModelObjectValues> objects;
    const DesignValues* values = ValuesOf(doc, false);
    if (!values) {
        return objects;
    }
    std::map<uint32_t, PaperModelObjectValues> bySerial;
    for (const auto& [serial, number] : values->roofNumbers) {
        bySerial[serial] = {serial, number, 0.0f};
    }
    // Runs second and sets just its own fields, so a template number entered above survives. Roof
    // 7 with number 2 and wall 9 with thickness 0.5 give {7, 2, 0} and {9, 0, 0.5}.
    for (const auto& [serial, thickness] : values->wallThicknesses) {
        PaperModelObjectValues& entry = bySerial[serial];
        entry.serial = serial;
        entry.modelThickness = thickness;
    }
    for (const auto& [serial, entry] : bySerial) {
        objects.push_back(entry);
    }
    return objects;
}

void RestorePaperModelObject(const PaperModelObjectValues& values) {
    const PlanObject* obj = FindObjectBySerial(values.serial);
    if (!obj) {
        return;
    }
    // A zero in either field clears what the object held, so the restored pair replaces the old
    // one completely.
    SetRoofTemplateNumber(obj, values.templateNumber);
    SetModelThickness(obj, values.modelThickness);
}

void MovePaperModelValues(const Document* from, const Document* to) {
    if (!from || !to || from == to) {
        return;
    }
    const auto found = g_designs.find(from);
    if (found == g_designs.end()) {
        // Nothing to move still means `to` must end up without values, as its own belong to the
        // content being replaced.
        g_designs.erase(to);
        return;
    }
    // The values are taken out before the entry is erased, and `found` is not used after the
    // insertion below, which may rehash the table and invalidate iterators.
    DesignValues moved = std::move(found->second);
    g_designs.erase(found);
    g_designs[to] = std::move(moved);
}

void ForgetPaperModelValues(const Document* doc) {
    g_designs.erase(doc);
}
