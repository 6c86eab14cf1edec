// Refitting the custom skylights and dormer cut-outs of every roof after the roofs changed.
#pragma once

// Places every roof attachment of the current design on its roof again; returns how many no
// longer fit and were removed.
int RefitCustomSkylightsInDesign();
