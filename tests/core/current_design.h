// A current design for the tests of code that reads g_App.currentDocument: a Document with a
// fresh settings block, made current for the life of the scope.
#pragma once
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"

class CurrentDesign {
public:
    CurrentDesign() : saved_(g_App.currentDocument) {
        document_.settings = CreateDesignSettings();
        g_App.currentDocument = &document_;
    }
    ~CurrentDesign() {
        g_App.currentDocument = saved_;
        FreeRecord(document_.settings);
    }
    CurrentDesign(const CurrentDesign&) = delete;
    CurrentDesign& operator=(const CurrentDesign&) = delete;

    Document& document() { return document_; }
    DesignSettings& settings() { return *document_.settings; }

    void UseImperial(int16_t format) {
        settings().UnitSystem = kUnitSystemImperial;
        settings().ImperialFormat = format;
    }
    void UseMetric(int16_t format) {
        settings().UnitSystem = kUnitSystemMetric;
        settings().MetricFormat = format;
    }

private:
    Document document_ = {};
    Document* saved_;
};
