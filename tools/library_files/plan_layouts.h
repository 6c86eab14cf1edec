// The templates library's groupings (library objects arranged as a dining set, a bedroom, a bath
// or kitchen layout, a patio) and the 2D symbols library's plan drawings (north arrows, scale
// bars, title blocks, cars, people and trees seen from above). Sizes are inches; plan x runs to
// the right and plan y down the plan, as in the object models.
#pragma once
#include <string>
#include <vector>

#include "object_models.h"

// One library object of a grouping: its model's file name, where its origin goes and its turn in
// degrees (a model's front faces plan +y; a turn of 90 makes it face plan -x).
struct Placement {
    std::string model;
    float x, y;
    float turn;
};

struct TemplateLayout {
    std::string folder;        // below the templates folder, as the catalog names it
    std::string file;          // file name without extension
    std::string name;          // ObjectName of its information file
    std::string description;
    std::string keywords;
    std::vector<Placement> items;
};

std::vector<TemplateLayout> TemplateLayouts();

// The model of a placement: the named model's pieces turned and moved into place. The models are
// those of the objects library and the bath fixtures; an unknown name gives an empty model.
ObjectModel PlacedModel(const Placement& placement);

// One line of a plan symbol: a path of plan points, closed or open; a closed path may be filled.
struct SymbolPath {
    std::vector<std::pair<float, float>> points;
    bool closed;
    bool filled;
    Colour fill;
    Colour line;
};

struct PlanSymbol {
    std::string folder;        // below the 2D symbols folder, as the catalog names it
    std::string file;
    std::string name;
    std::string description;
    std::string keywords;
    std::vector<SymbolPath> paths;
};

std::vector<PlanSymbol> PlanSymbols();
