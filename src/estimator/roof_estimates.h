// Roofs and freehand roof panels: roofing, framing boards and skylights.
#pragma once

struct DesignSettings;
struct PlanObject;

// A roof section (the run hands it top-level skylights and dormer cut-outs too): one roofing line
// of its own from its first four outline points (never merged), its framing boards, and its
// skylights. A roof of fewer than four points gets only its skylights counted.
void EstimateRoofSections(PlanObject* roof, const DesignSettings* settings);

// A freehand roof panel, measured by its plan bounding box: its framing boards, one roofing line
// merged with the panels of the same material, and its skylights.
void EstimateRoofPanels(PlanObject* roof, const DesignSettings* settings);
