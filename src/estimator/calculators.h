// The calculators of the object families the estimate run hands objects to beyond walls, openings,
// framing and roofs: slabs and automatic floors, piers, decks, stairs, railings, cabinets,
// symbols and accessories, pools and library objects, the lot, paths, fences and plants.
#pragma once

struct DesignSettings;
struct Layer;
struct PlanObject;

// Puts the numbering the calculators keep within one run (staircases, property lines, deck steps)
// back to its start.
void ResetEstimateRunCounters();

void EstimateLotArea(const DesignSettings* settings, float firstFloorArea);
void EstimateAutoFloors(Layer* layer, const DesignSettings* settings);
void EstimateAutoCeilings(Layer* layer, const DesignSettings* settings);
void EstimateFoundationPiers();
void EstimateDeckPiers();

void EstimateConcreteSlabs(PlanObject* obj, const DesignSettings* settings);
void EstimateLibraryObject(PlanObject* obj, const DesignSettings* settings);
void EstimatePropertyLine(PlanObject* obj, const DesignSettings* settings);
void EstimatePathways(PlanObject* obj, const DesignSettings* settings);
void EstimateEdging(PlanObject* obj, const DesignSettings* settings);
void EstimateFences(PlanObject* obj, const DesignSettings* settings);
void EstimateFillRegions(PlanObject* obj, const DesignSettings* settings);
void EstimatePlants(PlanObject* obj, const DesignSettings* settings);
void EstimateStaircases(PlanObject* obj, const DesignSettings* settings);
void EstimateRailings(PlanObject* obj, const DesignSettings* settings);
void EstimateDeck(PlanObject* obj, const DesignSettings* settings);
void EstimateSprinklerHeads(PlanObject* obj, const DesignSettings* settings);
void EstimateBuiltInCabinets(PlanObject* obj, const DesignSettings* settings);
void EstimateCabinets(PlanObject* obj, const DesignSettings* settings);
void EstimateElectricalAccessories(PlanObject* obj, const DesignSettings* settings);
void EstimateWallAccessories(PlanObject* obj, const DesignSettings* settings);
