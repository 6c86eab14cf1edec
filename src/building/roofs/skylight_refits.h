// Refitting custom skylights to their roofs: after the windows-and-doors object quality changed,
// every custom skylight's file parts are placed again and tested on its roof.
#pragma once

struct Layer;
struct PlanObject;

// Places the parts of a custom skylight (shape 806, on a roof) again about the centre of its plan
// extent and tests it on its roof, which may remove it; returns 1 when it was removed, else 0.
int RefitCustomSkylight(PlanObject* skylight);

// The same for every skylight of every roof of the floor, then the views are redrawn; returns how
// many were removed.
int RefitCustomSkylightsOnLayer(Layer* layer);

// The same for every floor of the current design.
int RefitCustomSkylightsInDesign();
