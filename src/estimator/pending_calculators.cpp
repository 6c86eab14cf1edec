// The calculators of the object families not estimated yet: each adds nothing.
#include "estimator/calculators.h"

// No calculator here keeps a count, so there is nothing to set back between runs.
void ResetEstimateRunCounters() {}

// These work on a whole lot, layer or design rather than on a single object, hence the differing
// parameters.
void EstimateLotArea(const DesignSettings*, float) {}
void EstimateAutoFloors(Layer*, const DesignSettings*) {}
void EstimateAutoCeilings(Layer*, const DesignSettings*) {}
void EstimateFoundationPiers() {}
void EstimateDeckPiers() {}

// These take one object and the settings in the same form as the working calculators. The
// parameters have no names because no body reads them, so a null object or null settings does no
// harm here.
void EstimateConcreteSlabs(PlanObject*, const DesignSettings*) {}
void EstimateLibraryObject(PlanObject*, const DesignSettings*) {}
void EstimatePropertyLine(PlanObject*, const DesignSettings*) {}
void EstimatePathways(PlanObject*, const DesignSettings*) {}
void EstimateEdging(PlanObject*, const DesignSettings*) {}
void EstimateFences(PlanObject*, const DesignSettings*) {}
void EstimateFillRegions(PlanObject*, const DesignSettings*) {}
void EstimatePlants(PlanObject*, const DesignSettings*) {}
void EstimateStaircases(PlanObject*, const DesignSettings*) {}
void EstimateRailings(PlanObject*, const DesignSettings*) {}
void EstimateDeck(PlanObject*, const DesignSettings*) {}
void EstimateSprinklerHeads(PlanObject*, const DesignSettings*) {}
void EstimateBuiltInCabinets(PlanObject*, const DesignSettings*) {}
void EstimateCabinets(PlanObject*, const DesignSettings*) {}
void EstimateElectricalAccessories(PlanObject*, const DesignSettings*) {}
void EstimateWallAccessories(PlanObject*, const DesignSettings*) {}
