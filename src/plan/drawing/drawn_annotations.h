// The dimensions and labels the plan draws can be watched: a listener installed here hears of
// each, with its plan points and text, before it is drawn. Tests use it to check what the per-kind
// drawers and the tools asked for without reading it back from pixels.
#pragma once

// A label or a live label: its text, plan point and turn in degrees.
struct PlanLabelNote {
    const char* text;
    float x, y, degrees;
};
// A dimension: its two measured plan points and the text added to its length (or null).
struct DimensionNote {
    float a[2], b[2];
    const char* suffix;
};

// Receives the drawer's name ("DrawDimensionLine", "DrawDimensionBetweenPoints",
// "DrawPlanLabelText", "DrawElevationLabel") and its note.
using AnnotationListener = void (*)(const char* drawer, const void* note);

// Installs the listener (null removes it); returns the one it replaces.
AnnotationListener SetAnnotationListener(AnnotationListener listener);

// Tells the listener, when there is one, what `drawer` is about to draw.
void NoteAnnotation(const char* drawer, const void* note);
