// Objects derived from others (a wall's band outline, a room's floor and ceiling surfaces, the
// helper outlines they are made with) are rebuilt whenever their source changes and whenever a
// design is opened. They are never saved, and must not move the design's serial counters: a
// design opened and saved again would differ from the file it came from.
#pragma once
#include <cstdint>

struct DesignSettings;
struct PlanObject;

// Puts the design's object and point counters back, when it ends, to where they stood when it
// began. Nothing for null settings.
class DerivedSerialsScope {
public:
    explicit DerivedSerialsScope(DesignSettings* settings);
    ~DerivedSerialsScope();
    DerivedSerialsScope(const DerivedSerialsScope&) = delete;
    DerivedSerialsScope& operator=(const DerivedSerialsScope&) = delete;

private:
    DesignSettings* settings_;
    int32_t nextObject_;
    int32_t nextPoint_;
};

// Gives a derived object and its points serial 0 (numbers the design may hand out again).
void ClearDerivedSerials(PlanObject* obj);
