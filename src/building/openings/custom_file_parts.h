// What custom doors, windows and skylights do alike with the parts of their library file: copies
// owned by the opening, curves flattened at the quality openings are drawn with, and drawn lines
// turned into the bands their pens cover.
#pragma once
#include <cstdint>

struct DesignSettings;
struct PlanObject;

// Runs `body` with the design's curve resolution replaced by its windows-and-doors object quality
// (render options), restoring the resolution afterwards. Just `body` without a design.
void BeginOpeningCurveQuality(int16_t* saved);
void EndOpeningCurveQuality(int16_t saved);
template <typename Body>
void WithOpeningCurveQuality(Body body) {
    int16_t saved = 0;
    BeginOpeningCurveQuality(&saved);
    body();
    EndOpeningCurveQuality(saved);
}

// An unlinked copy of a file part for the opening: its parent the opening, on the opening's floor.
// With `flatten` its curved spans are flattened at the openings' curve quality. Null when it
// cannot be made.
PlanObject* CopyFilePart(const PlanObject* part, PlanObject* opening, bool flatten);

// The band a line part's pen covers, centred on the line (its line width taken as display units);
// the line is replaced (and freed) by it, or returned itself when no band could be made. The band
// keeps the line's parent and floor and its band mode.
PlanObject* BandOfLinePart(PlanObject* line, const DesignSettings* settings);

// Lays a part drawn upright in the file into the plan: for every point and its two handles the
// height moves into y and becomes 0.
void LayFilePartFlat(PlanObject* part);
