// The panels of the landscape objects (templates 3016-3019): the region panel of property lines,
// fill and ground fill regions; the pathway, fence and gate panels. Their create and fill
// operations are in building/panels/panel_entries.h.
#pragma once
#include <cstdint>

struct Layer;

// The areas "Calc. Area" reads out, each counted only above 0: those of the selected property
// lines, fill and ground fill regions of the floor, and those of the surfaces generated for its
// selected pathways.
float SelectedRegionArea(const Layer* floor);
float SelectedPathwayArea(const Layer* floor);

// The fence style of a style button (0 for another control), and the button that shows a style:
// any code but Picket, Ranch, Rail and Custom shows as Privacy.
int32_t FenceStyleOfButton(int16_t button);
int16_t FenceStyleButton(int32_t style);

// The gate panel's width: above this, so that a metric design's 90 cm default (35.433 inches) is
// taken, and below 361 inches.
constexpr double kLeastGatePanelWidth = 35.4;
bool IsGateWidthAccepted(float inches);
