// What the building benchmarks share: a current design with its first floor, walls made point by
// point as the wall tools leave them for room detection, and the time between two
// performance-counter readings.
#pragma once
#include <windows.h>

#include <utility>
#include <vector>

#include "core/app_state.h"
#include "core/document.h"

struct Layer;
struct PlanObject;

// A new design made current with the floor "First Floor", for the life of the scope; the floor and
// the settings are freed and the application state put back afterwards.
class BenchDesign {
  public:
    BenchDesign();
    ~BenchDesign();
    BenchDesign(const BenchDesign&) = delete;
    BenchDesign& operator=(const BenchDesign&) = delete;

    Layer* Floor() const { return floor_; }

  private:
    Document doc_ = {};
    AppState saved_;
    Layer* floor_ = nullptr;
};

// A wall through the points, 4 inches thick and 96 high, each segment keyed by its start point's
// serial, appended to the floor; null when it cannot be made.
PlanObject* AddBenchWall(Layer* floor, const std::vector<std::pair<float, float>>& points, bool closed);

// Milliseconds from one QueryPerformanceCounter reading to another.
double ElapsedMilliseconds(LARGE_INTEGER from, LARGE_INTEGER to);
