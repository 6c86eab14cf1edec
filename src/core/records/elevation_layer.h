// The elevation view's annotation layer lent to the plan: while lent, the document's first floor
// and active layer are the annotation layer ("ElevEdit", a chain of one), so that every plan
// routine that walks the floors or works on the active layer works on the annotations alone.
#pragma once

struct Document;

// With on: keeps the current document's first floor and active layer and makes the annotation
// layer both; with off: puts the kept floors back. Nothing without a document or its annotation
// layer, when lending twice, or when giving back what was not lent.
void SwapToElevationLayer(bool on);

// True while the annotation layer stands in for the floors.
bool ElevationLayerLent();

// Puts the floors back in place for its lifetime when the annotation layer is lent, and lends it
// again at its end: a snapshot of the design (undo step, recovery copy) must hold the floors.
class FloorsInPlaceScope {
public:
    FloorsInPlaceScope();
    ~FloorsInPlaceScope();
    FloorsInPlaceScope(const FloorsInPlaceScope&) = delete;
    FloorsInPlaceScope& operator=(const FloorsInPlaceScope&) = delete;

private:
    bool lent_;
};
