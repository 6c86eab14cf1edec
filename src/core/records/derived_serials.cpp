// Serial counters kept still while derived objects are built.
#include "core/records/derived_serials.h"

#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

// Keeps both counters at construction and writes them back at destruction, so numbers used in
// between are handed out again; ClearDerivedSerials keeps the objects built meanwhile from sharing
// them.
DerivedSerialsScope::DerivedSerialsScope(DesignSettings* settings)
    : settings_(settings), nextObject_(settings ? settings->NextObjectId : 0),
      nextPoint_(settings ? settings->NextPointId : 0) {}

DerivedSerialsScope::~DerivedSerialsScope() {
    if (settings_) {
        settings_->NextObjectId = nextObject_;
        settings_->NextPointId = nextPoint_;
    }
}

void ClearDerivedSerials(PlanObject* obj) {
    if (!obj) {
        return;
    }
    obj->Serial = 0;
    // Members under FirstChild are not visited and keep their serials.
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        p->Serial = 0;
    }
}
