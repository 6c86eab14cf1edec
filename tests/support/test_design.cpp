// Test designs and the link checks of the design model.
#include "support/test_design.h"

#include "core/base/memory.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

void DesignTest::SetUp() {
    // The whole state is copied, so TearDown undoes whatever a test changes in g_App itself.
    savedApp_ = g_App;
    g_App.currentDocument = &doc_;
    SetDefaultSunTime(&doc_.sun.sunTime);
    doc_.settings = CreateDesignSettings();
    ASSERT_NE(nullptr, doc_.settings);
}

void DesignTest::TearDown() {
    // The loop relies on FreeLayer taking the layer out of the document's list, which moves
    // firstLayer on.
    while (doc_.firstLayer) {
        FreeLayer(doc_.firstLayer);
    }
    FreeRecord(doc_.settings);
    // A tool or command that rebuilt the terrain left the design its grid.
    FreeRecord(doc_.terrainGrid);
    // The test's design stays current while its layers and records are freed; the earlier state
    // comes back last.
    g_App = savedApp_;
}

void DesignTest::AddDefaultFloors() {
    const char* const names[] = {kFirstFloorName, kSecondFloorName, kThirdFloorName};
    for (int i = 0; i < 3; i++) {
        Layer* floor = CreateLayer(names[i], 1, i == 0, nullptr);
        ASSERT_NE(nullptr, floor);
        AppendFloor(floor);
    }
}

PlanObject* DesignTest::AddObject(Layer* layer, int16_t kind, int points) {
    // For 3 points the bounds are 0, 0, 15, 30 while the last point lies at (20, 10), so they
    // reach one step past it.
    float bounds[4] = {0, 0, 5.0f * points, 10.0f * points};
    PlanObject* obj = CreatePlanObject(kind, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, bounds,
                                       nullptr, nullptr, nullptr, layer, nullptr);
    // ASSERT_NE works only in functions that return nothing, so the failure is recorded here and
    // the caller gets null.
    EXPECT_NE(nullptr, obj);
    if (!obj) {
        return nullptr;
    }
    for (int i = 0; i < points; i++) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, 10.0f * i, 0, 5.0f * i, nullptr, nullptr, obj), obj);
    }
    if (layer) {
        AddObjectToLayer(obj, layer);
    }
    return obj;
}

// Makes the object without a layer, so that AddObject links it into no layer's list, then gives it
// the parent's layer and joins it to the child list by hand. The parent must not be null; the
// result is null when the object could not be made.
PlanObject* DesignTest::AddMember(PlanObject* parent, int16_t kind, int points) {
    PlanObject* member = AddObject(nullptr, kind, points);
    if (!member) {
        return nullptr;
    }
    member->Parent = parent;
    member->Layer = parent->Layer;
    // The first member keeps a null Prev, as CheckChildList expects of the head of a list.
    if (!parent->FirstChild) {
        parent->FirstChild = member;
    } else {
        PlanObject* last = parent->FirstChild;
        while (last->Next) {
            last = last->Next;
        }
        last->Next = member;
        member->Prev = last;
    }
    return member;
}

namespace {

std::string Describe(const PlanObject* obj, const char* fault) {
    return "object " + std::to_string(obj->Serial) + " (kind " + std::to_string(obj->Kind) + "): " + fault;
}

// Checks one child list and, through CheckObjectLinks, everything below each entry; that function
// calls back here for the entry's own lists, so the tree is walked depth first. An empty list has
// no fault. The owner is compared only when `parented` is set.
std::string CheckChildList(const PlanObject* owner, const PlanObject* first, const Layer* layer, bool parented) {
    const PlanObject* prev = nullptr;
    for (const PlanObject* child = first; child; child = child->Next) {
        if (child->Prev != prev) {
            return Describe(child, "Prev does not match the list");
        }
        if (parented && child->Parent != owner) {
            return Describe(child, "Parent is not the owner of its list");
        }
        std::string fault = CheckObjectLinks(child, layer);
        if (!fault.empty()) {
            return fault;
        }
        prev = child;
    }
    return "";
}

} // namespace

// Looks at the object's own layer and points before its child lists and stops at the first fault,
// so the text names the object where the walk first met one. The object must not be null.
std::string CheckObjectLinks(const PlanObject* obj, const Layer* layer) {
    if (obj->Layer != layer) {
        return Describe(obj, "Layer is not its floor");
    }
    int count = 0;
    const PathPoint* prevPoint = nullptr;
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        // Each point has to name this object as its owner, so a point left over from another
        // object's list is found even when its neighbours agree.
        if (p->Prev != prevPoint || p->Owner != obj) {
            return Describe(obj, "a point is linked or owned wrongly");
        }
        prevPoint = p;
        count++;
    }
    if (count != obj->PointCount) {
        return Describe(obj, "PointCount does not match its points");
    }
    // Only the members under FirstChild must name this object as their Parent. The other two lists
    // are checked for order, layer and contents, whatever their Parent holds.
    std::string fault = CheckChildList(obj, obj->FirstChild, layer, true);
    if (fault.empty()) {
        fault = CheckChildList(obj, obj->GeneratedParts, layer, false);
    }
    if (fault.empty()) {
        fault = CheckChildList(obj, obj->ComponentParts, layer, false);
    }
    return fault;
}

// Layer lists hold top-level objects, so a Parent here means that a member of some object was also
// linked into the layer.
std::string CheckLayerLinks(const Layer* layer) {
    const PlanObject* prev = nullptr;
    for (const PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        if (obj->Prev != prev) {
            return Describe(obj, "Prev does not match the layer's list");
        }
        if (obj->Parent) {
            return Describe(obj, "a top-level object has a Parent");
        }
        std::string fault = CheckObjectLinks(obj, layer);
        if (!fault.empty()) {
            return fault;
        }
        prev = obj;
    }
    return "";
}

// Counts from the given object onwards: null gives 0, and an object in the middle of a list leaves
// out those before it.
int CountList(const PlanObject* first) {
    int count = 0;
    for (; first; first = first->Next) {
        count++;
    }
    return count;
}

// Adds up the cross products of neighbouring points and halves the sum. The square (0,0), (10,0),
// (10,10), (0,10) gives 0 + 100 + 100 + 0 = 200, so an area of 100. The sign depends only on the
// direction of the outline and is dropped. A null object or one without points gives 0.
double PlanOutlineArea(const PlanObject* obj) {
    double sum = 0;
    for (const PathPoint* a = obj ? obj->FirstPoint : nullptr; a; a = a->Next) {
        // The last point is paired with the first, which closes the outline even if the object is
        // an open one.
        const PathPoint* b = a->Next ? a->Next : obj->FirstPoint;
        sum += (double)a->X * b->Y - (double)b->X * a->Y;
    }
    return sum < 0 ? -sum / 2 : sum / 2;
}
