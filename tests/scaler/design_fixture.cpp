// A scaler design without windows, for the tests of its records.
#include "design_fixture.h"

#include "core/base/memory.h"
#include "scaler/design_settings.h"
#include "scaler/document_window.h"
#include "scaler/floors.h"
#include "scaler/list_links.h"
#include "scaler/plan_objects.h"
#include "scaler/scaler_state.h"

using namespace scaler;

namespace {

void AppendPoints(PlanObject* obj, std::initializer_list<float> xyz) {
    const float* values = xyz.begin();
    for (size_t i = 0; i + 2 < xyz.size(); i += 3) {
        AppendPathPoint(CreateOutlineSegment(1, 0, 0, nullptr, values[i], values[i + 1], values[i + 2], nullptr,
                                             nullptr, obj),
                        obj);
    }
}

} // namespace

void ScalerDesignTest::SetUp() {
    ResetScalerState();
    doc_ = AllocRecordOf<Document>("Document");
    const char* const names[3] = {kFirstFloorName, kSecondFloorName, kThirdFloorName};
    for (const char* name : names) {
        AppendToList(&doc_->firstFloor, CreateFloor(name, 1, 1, nullptr));
    }
    doc_->currentFloor = doc_->firstFloor;
    doc_->highlightedItem = -1;
    doc_->settings = scaler::CreateDesignSettings();
    SetCurrentDocument(doc_);
}

void ScalerDesignTest::TearDown() {
    SetCurrentDocument(nullptr);
    FreeDocument(doc_);
    if (view_) {
        DestroyWindow(view_);
    }
    ResetScalerState();
}

Layer* ScalerDesignTest::Floor(int index) const {
    Layer* floor = doc_->firstFloor;
    for (int i = 0; i < index && floor; i++) {
        floor = floor->next;
    }
    return floor;
}

PlanObject* ScalerDesignTest::AddObject(Layer* floor, int16_t kind, std::initializer_list<float> xyz) {
    PlanObject* obj = CreatePlanObjectOld(kind, 0, 1, nullptr, nullptr, 1.0f, 0, 0, nullptr, nullptr, nullptr, nullptr,
                                          floor, nullptr);
    AppendPoints(obj, xyz);
    AddObjectToLayer(obj, floor);
    return obj;
}

PlanObject* ScalerDesignTest::AddMember(PlanObject* group, int16_t kind, std::initializer_list<float> xyz) {
    PlanObject* member = CreatePlanObjectOld(kind, 0, 1, nullptr, nullptr, 1.0f, 0, 0, nullptr, nullptr, nullptr,
                                             group, nullptr, nullptr);
    AppendPoints(member, xyz);
    AppendToList(&group->firstChild, member);
    return member;
}

void ScalerDesignTest::GiveViewWindow() {
    view_ = CreateWindowExA(0, "STATIC", "view", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    g_View.view = view_;
}
