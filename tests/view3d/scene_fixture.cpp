// The scene test design.
#include "scene_fixture.h"

#include <ostream>

#include "core/needs/needs_shell.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "view3d/window/scene_views.h"

// Builds small designs of outline objects and reads back the scene records made from them. SetUp
// saves the global scene state and registers a small popup as the 3D view; TearDown undoes this in
// an order that matters. Part and Member make a detached object through Outline and then hang it
// on an owner or parent. RecordsOf and CountRecords walk the linked list at g_Scene.firstRecord,
// and the stream operator gives failed comparisons a readable record.
std::ostream& operator<<(std::ostream& out, const RecordSummary& r) {
    return out << "{kind " << r.objectKind << ", class " << r.recordClass << ", texture " << r.shownTexture
               << ", alpha " << r.alpha << ", faces " << r.faces << "}";
}

void SceneTest::SetUp() {
    DesignTest::SetUp();
    savedScene_ = g_Scene;
    AddDefaultFloors();
    view_ = CreateWindowExA(0, "STATIC", "3D", WS_POPUP | WS_VISIBLE, 0, 0, 64, 64, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, view_);
    SetView3DWindow(view_);
    g_App.sceneStale = 0;
}

void SceneTest::TearDown() {
    // The records must go before the saved state comes back: the restore overwrites firstRecord,
    // after which the test's own records could no longer be reached.
    FreeScene3D();
    DestroyWindow(view_);
    g_Scene = savedScene_;
    DesignTest::TearDown();
}

void SceneTest::ShowView(bool shown) {
    // SW_SHOWNA shows the window without activating it, so running the tests does not take the
    // focus.
    ShowWindow(view_, shown ? SW_SHOWNA : SW_HIDE);
}

PlanObject* SceneTest::Outline(Layer* layer, int16_t kind, const std::vector<Pt>& points, int16_t rows, bool closed,
                               bool capped) {
    PlanObject* obj = CreatePlanObject(kind, closed ? 1 : 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                                       nullptr, nullptr, nullptr, nullptr, layer, nullptr);
    EXPECT_NE(nullptr, obj);
    // EXPECT_NE records the failure but carries on, so the null is caught here and passed on by
    // Part and Member.
    if (!obj) {
        return nullptr;
    }
    for (const Pt& p : points) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, p.x, p.height, p.y, nullptr, nullptr, obj), obj);
    }
    obj->PointRows = rows;
    obj->RowsClosed = capped ? 1 : 0;
    if (layer) {
        AddObjectToLayer(obj, layer);
    }
    return obj;
}

PlanObject* SceneTest::Part(PlanObject* owner, int16_t kind, const std::vector<Pt>& points, int16_t rows,
                            bool closed, bool capped, bool extra) {
    PlanObject* part = Outline(nullptr, kind, points, rows, closed, capped);
    if (!part) {
        return nullptr;
    }
    // Outline got a null layer and so did not add the part to a layer's objects; the part only
    // takes over its owner's layer pointer.
    part->Layer = owner->Layer;
    AppendObjectToList(&owner->GeneratedParts, part);
    // Only the first extra part is referenced. With parts A (extra false), B and C added in turn,
    // KindData stays at B.
    if (extra && !owner->KindData) {
        owner->KindData = part;
    }
    return part;
}

PlanObject* SceneTest::Member(PlanObject* parent, int16_t kind, const std::vector<Pt>& points, int16_t rows) {
    PlanObject* member = Outline(nullptr, kind, points, rows);
    if (!member) {
        return nullptr;
    }
    member->Parent = parent;
    member->Layer = parent->Layer;
    AppendObjectToList(&parent->FirstChild, member);
    return member;
}

std::vector<RecordSummary> SceneTest::RecordsOf(const PlanObject* owner) const {
    std::vector<RecordSummary> records;
    for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
        if (owner && r->ownerObject != owner) {
            continue;
        }
        int faces = 0;
        for (const SceneFace* f = r->firstFace; f; f = f->next) {
            faces++;
        }
        const int32_t shown = r->recordClass == kSceneClassOrdinary ? r->textureA : r->textureB;
        records.push_back({r->objectKind, r->recordClass, shown, r->alpha, faces});
    }
    return records;
}

int SceneTest::CountRecords() {
    int count = 0;
    for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
        count++;
    }
    return count;
}

Layer* SceneTest::First() const {
    return doc_.firstLayer;
}

Layer* SceneTest::Second() const {
    // Needs the floors that SetUp adds, since firstLayer is dereferenced unchecked.
    return doc_.firstLayer->Next;
}

std::vector<Pt> SceneTest::Square(float size, float height) {
    // The corners run round the square without repeating the first one; the closing edge comes
    // from the object's closed flag.
    return {{0, height, 0}, {size, height, 0}, {size, height, size}, {0, height, size}};
}
