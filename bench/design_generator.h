// A generated design for the benchmarks: a design of a given number of objects on three floors,
// the mix a drawn house has (closed outlines, lines, polylines and groups of members), made current
// with a plan view so that the design files can save and open it.
#pragma once
#include <windows.h>

#include <string>

#include "core/app/app_state.h"
#include "core/records/document.h"

struct Layer;
struct PlanObject;

// A closed outline of `kind` through the plan points (at height 0), a member of `parent` when
// given, on `floor`, its bounds refreshed; linked to no list. Null when it cannot be made.
PlanObject* GeneratedPolygon(int16_t kind, PlanObject* parent, Layer* floor, const float (*points)[2], int count);

class GeneratedDesign {
public:
    // Builds `objects` objects (members of groups count) in a new current design.
    explicit GeneratedDesign(int objects);
    ~GeneratedDesign();

    GeneratedDesign(const GeneratedDesign&) = delete;
    GeneratedDesign& operator=(const GeneratedDesign&) = delete;

    // A temporary folder the benchmark may write into; removed with the design.
    const std::string& Folder() const { return folder_; }
    Document& Design() { return doc_; }

private:
    Document doc_ = {};
    Document* previous_ = nullptr;
    HWND planView_ = nullptr;
    std::string folder_;
};

// A design of one empty First Floor made current for a row, with the program's state given back and
// the floor freed when the row ends.
class OneFloorDesign {
public:
    OneFloorDesign();
    ~OneFloorDesign();

    OneFloorDesign(const OneFloorDesign&) = delete;
    OneFloorDesign& operator=(const OneFloorDesign&) = delete;

    Document& Design() { return doc_; }
    Layer* Floor() const { return floor_; }

private:
    AppState saved_;
    Document doc_ = {};
    Layer* floor_ = nullptr;
};
