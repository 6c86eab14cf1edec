// The plan view of the press tests with what the free-standing item tools need beside it: the
// frame's commands carried out by the real command router (the symbol tools group their copies
// with the frame's Group Inserted command), symbol prototypes made for the test, and a folder to
// save designs in and open them again.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "press_fixture.h"

class FreeItemsTest : public PressTest {
public:
    void SetUp() override;
    void TearDown() override;

    // A 2D prototype of `code`: a closed 12 by 8 box round the origin with a short line as its
    // member; and a 3D prototype of the code: one closed box part. Both lists are freed at the end.
    void AddSymbolPrototypes(int16_t code);

    // A use of the tool pressed at the window point `from` through the plan's press routing (the
    // scripted hit test answers), dragged through `held` and released at `to`.
    void Use(int16_t tool, POINT from, std::vector<POINT> held, POINT to);

    // The active floor's top-level objects, in order.
    std::vector<PlanObject*> Objects() const;

    // Saves the design into the test folder under `name` and opens it again in the same window;
    // false when either fails.
    bool SaveAndReopen(const char* name);

    std::string folder_;

private:
    char* savedSharedFolder_ = nullptr;
    LONG_PTR savedHostProc_ = 0;
};
