// A design with floors, objects, groups, saved views, add-on blocks, a terrain grid and an
// elevation layer, a plan window so that design files can be opened, and helpers that save it,
// synthesise files of older versions and capture what the design holds.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "record_fixture.h"

struct DesignSettings;
struct PlanObject;

class DesignFileTest : public RecordTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Fills the design: the compact sample objects (or every kind) on the first floor, a group
    // with three members on the second floor, a cabinet group, two saved views, two
    // add-on blocks, a 3 by 2 terrain grid and an elevation layer with one object. Every object is
    // brought to the state a read leaves it in (texture projection and row lengths).
    void BuildDesign(bool compact = true);

    // A design of every section with few objects (two lines, a group of two, a cabinet group, one
    // view, one add-on block, a grid of one cell and the elevation layer), for tests that read its
    // file many times over.
    void BuildSmallDesign();

    // A path in the test's own folder.
    std::string PathOf(const char* name) const;

    // The design's sections as a design file holds them, written to memory at `version` (the
    // settings as an image of that version, with its sections), so files of every accepted
    // version can be made from one design.
    std::string DesignBytes(int32_t version = 11500);

    // Writes `bytes` to a file of the test folder and returns its path.
    std::string WriteDesignFile(const char* name, const std::string& bytes);

    // Frees everything the design holds apart from its settings; the fixture's teardown does it.
    void FreeDesignContent();

    std::string folder_;
    HWND planWindow_ = nullptr;
};

// The top-level objects of a layer.
int ObjectCount(const Layer* layer);
