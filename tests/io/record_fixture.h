// A design with one object of every kind the object records know, each with values in every
// stored field, and helpers that write object records and read them back.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "io_fixture.h"

struct Layer;
struct PlanObject;

class RecordTest : public IoTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The sample objects, on the first floor: one of every kind, or (compact) only those with
    // extras and a few plain ones, with fewer points.
    void BuildSampleObjects(bool compact = false);

    // An object of `kind` with `points` points whose every stored field holds a value of its own.
    PlanObject* AddFilledObject(Layer* layer, int16_t kind, int points);
    PlanObject* AddFilledMember(PlanObject* parent, int16_t kind, int points);

    // A free object (no layer, no list) for a part list.
    PlanObject* MakePart(int16_t kind, int32_t subkind = 0);

    // One object on `layer` whose records hold a value no record of its kind can take (case
    // `which`: a door or window style, a member of another kind on a wall or deck, a skylight's
    // shape or kind, a cabinet's door construction, chosen style, backsplash sides or outdoor mark);
    // `*what` names the case and `*exchangeCarries` tells whether exchange files store the value
    // (their cabinet records leave the door construction and the outdoor mark out). False, adding
    // nothing, past the last case.
    bool AddObjectWithUndefinedValue(int which, Layer* layer, const char** what, bool* exchangeCarries = nullptr);

    // Writes every top-level object of `layer` as an object tree at `version` and returns the bytes.
    std::string WriteLayer(Layer* layer, int32_t version);

    // Reads object trees from `bytes` (stored at `version`) onto `layer` until the data ends or is
    // damaged. Returns the number of objects read; `damaged` tells whether the run was refused
    // (the damaged-file message is then shown).
    int ReadRecords(const std::string& bytes, int32_t version, Layer* layer, bool* damaged = nullptr);

    Layer* first_ = nullptr;
    Layer* second_ = nullptr;
    std::string rootFolder_;
    int32_t brickId_ = 0;
};

// Makes every point of the object and its members selectable (filled objects have some that are
// not, which keeps the object from being selected).
void MakeSelectable(PlanObject* obj);

// Frees every object of the layer.
void EmptyLayer(Layer* layer);
