// Moves of the groups cabinets borrow (appliance models, pulls), with all their members, in the
// design's view plane or in a plane set for the length of a scope.
#pragma once
#include <cstdint>

#include "core/edits/object_transforms.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

// The front plane: x and height.
constexpr int16_t kFrontPlane = 1;

// Moves every point of the object and of its members, at every depth, in the view plane.
inline void TranslateWithMembers(PlanObject* obj, const TransformRecord& move) {
    TranslateWholeObject(obj, &move);
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        TranslateWithMembers(member, move);
    }
}

// The design's view plane for the length of a scope, put back on every path.
class ViewPlaneScope {
public:
    ViewPlaneScope(DesignSettings* settings, int16_t plane) : settings_(settings), kept_(settings->ViewPlane) {
        settings_->ViewPlane = plane;
    }
    ~ViewPlaneScope() { settings_->ViewPlane = kept_; }
    ViewPlaneScope(const ViewPlaneScope&) = delete;
    ViewPlaneScope& operator=(const ViewPlaneScope&) = delete;

private:
    DesignSettings* settings_;
    int16_t kept_;
};
