// The outline test design.
#include "outline_fixture.h"

#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

// Sets up a design with default floors and a known projection, and makes objects in it from lists
// of points. The projection is a global, so it is saved before being replaced and put back in
// TearDown before the base class cleans up. Outline creates the object, appends its points and
// then links it to a layer; Member uses it without a layer and links the result under a parent
// instead.
void OutlineTest::SetUp() {
    DesignTest::SetUp();
    AddDefaultFloors();
    doc_.settings->PlanZoom = 1.0f;
    savedProjection_ = g_ViewProjection;
    g_ViewProjection = InitialViewProjection();
}

void OutlineTest::TearDown() {
    g_ViewProjection = savedProjection_;
    DesignTest::TearDown();
}

PlanObject* OutlineTest::Outline(Layer* layer, int16_t kind, bool closed, std::initializer_list<Point3> points) {
    PlanObject* obj = CreatePlanObject(kind, closed, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr,
                                       nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NE(nullptr, obj);
    if (!obj) {
        return nullptr;
    }
    for (const Point3& p : points) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, p[0], p[1], p[2], nullptr, nullptr, obj), obj);
    }
    if (layer) {
        AddObjectToLayer(obj, layer);
    }
    return obj;
}

PlanObject* OutlineTest::Outline(int16_t kind, bool closed, std::initializer_list<Point3> points) {
    return Outline(Floor(0), kind, closed, points);
}

PlanObject* OutlineTest::Member(PlanObject* parent, int16_t kind, bool closed, std::initializer_list<Point3> points) {
    // The null layer keeps the member out of the floor's list; it is reached through its parent,
    // whose layer it merely records.
    PlanObject* member = Outline(nullptr, kind, closed, points);
    if (!member) {
        return nullptr;
    }
    member->Parent = parent;
    member->Layer = parent->Layer;
    PlanObject* last = parent->FirstChild;
    // The walk stops at the last member, or at null when the parent has none, in which case the
    // new one becomes the first child.
    while (last && last->Next) {
        last = last->Next;
    }
    member->Prev = last;
    if (last) {
        last->Next = member;
    } else {
        parent->FirstChild = member;
    }
    return member;
}

Layer* OutlineTest::Floor(int index) {
    Layer* layer = doc_.firstLayer;
    for (int i = 0; layer && i < index; i++) {
        layer = layer->Next;
    }
    return layer;
}
