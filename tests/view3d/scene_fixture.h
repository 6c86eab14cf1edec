// A design with floors and a 3D view window for tests of the scene records and their builders,
// and small makers of outline objects with rows of points.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "core/records/plan_object.h"
#include "support/test_design.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"

struct Layer;

// One outline point (x, height, y) in display units.
struct Pt {
    float x, height, y;
};

// What a test compares of one record of the scene.
struct RecordSummary {
    int16_t objectKind;
    int16_t recordClass;
    int32_t shownTexture;   // slot A's texture for class 6, slot B's for every other class
    int16_t alpha;
    int faces;
    bool operator==(const RecordSummary& o) const {
        return objectKind == o.objectKind && recordClass == o.recordClass && shownTexture == o.shownTexture &&
               alpha == o.alpha && faces == o.faces;
    }
};
std::ostream& operator<<(std::ostream& out, const RecordSummary& r);

class SceneTest : public DesignTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows or hides the 3D view window.
    void ShowView(bool shown);

    // An object of `kind` whose points are `rows` rows of the given points (points.size() / rows
    // each), closed and capped as asked, on `layer` (or detached when null).
    PlanObject* Outline(Layer* layer, int16_t kind, const std::vector<Pt>& points, int16_t rows = 1,
                        bool closed = true, bool capped = true);
    // A detached part of `owner`: appended to its generated-part list (GeneratedParts), with its
    // KindData reference at the first part when `extra` is set (the list the scene dispatch walks).
    PlanObject* Part(PlanObject* owner, int16_t kind, const std::vector<Pt>& points, int16_t rows = 1,
                     bool closed = true, bool capped = true, bool extra = true);
    // A member of `parent` (its FirstChild list).
    PlanObject* Member(PlanObject* parent, int16_t kind, const std::vector<Pt>& points, int16_t rows = 1);

    // The records of the main scene list whose owner (the object rebuilt) is `owner`, in order;
    // with null, every record.
    std::vector<RecordSummary> RecordsOf(const PlanObject* owner) const;
    static int CountRecords();

    Layer* First() const;
    Layer* Second() const;

    // A unit square of side `size` at height `height`.
    static std::vector<Pt> Square(float size, float height = 0.0f);

    HWND view_ = nullptr;
    SceneState savedScene_ = {};
};
