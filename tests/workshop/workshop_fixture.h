// A workshop design for tests: the program state at its start values, a document current with a
// drawing surface (a hidden window), the model's material store, and helpers that build shapes.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "workshop/app/workshop_state.h"
#include "workshop/model/document.h"
#include "workshop/model/records.h"

namespace workshop_test {

// The workshop's records by their names, ahead of the design program's records of the same names.
using workshop::DesignSettings;
using workshop::Document;
using workshop::Layer;
using workshop::PathPoint;
using workshop::PlanObject;

class WorkshopTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    workshop::Document* doc() const { return doc_; }
    workshop::Layer* layer() const { return doc_->FirstLayer; }

    // A shape of one row (or `rows` rows) of points (x, y, z each), linked at the end of `layer`
    // (the first layer without one) with its bounds, mapping and row lengths computed.
    workshop::PlanObject* AddShape(const std::vector<float>& xyz, bool closed = true, int rows = 1,
                                   workshop::Layer* on = nullptr, int16_t kind = workshop::kShapeClosedPath);
    // A closed square on the floor (y = 0) with its corner at (x, z).
    workshop::PlanObject* AddSquare(float x, float z, float side, workshop::Layer* on = nullptr);
    // A group of the given top-level shapes of one layer, linked in the first one's place at the end.
    workshop::PlanObject* Group(const std::vector<workshop::PlanObject*>& members);

    // A file in the test's own temporary folder.
    std::string TempPath(const char* name) const;

    // Gives the program a data folder of its own (with its "Undo" folder) inside the test's
    // folder, for the undo slots and the preference file; returns it.
    std::string UseDataFolder();

    // Opens object-file bytes as the workshop opens a file; writes the design as a file of the
    // version and returns its bytes (with `keepPalette`, as for the host).
    bool Load(const std::string& bytes);
    std::string Save(int32_t version = workshop::kNewestObjectVersion, bool keepPalette = false);

  private:
    workshop::Document* doc_ = nullptr;
    HWND surface_ = nullptr;
    std::string folder_;
    std::string dataFolder_;
};

// A settings record image of a new design as object files hold it (settings_imperial.bin or
// settings_metric.bin beside the test program).
std::string GoldenImage(const char* name);

// The shapes of a layer's list, top level only.
std::vector<workshop::PlanObject*> Shapes(const workshop::Layer* layer);

} // namespace workshop_test
