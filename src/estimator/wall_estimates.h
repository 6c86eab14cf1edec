// The wall estimates: what walls are built of (concrete, block and foam walls with their framing,
// drywall, insulation, retaining walls), the concrete of perimeter slabs, and the finishes the
// floor's room set records on the faces of walls (base trim and crown mold, library paneling,
// wainscot, wall covering).
#pragma once

struct DesignSettings;
struct Layer;
struct PlanObject;

// Construction. Each walks the wall's segments (the closing segment of a closed wall too) and adds
// by the merge rule; the retaining wall line is never merged.
void EstimateConcreteAndFoamWalls(PlanObject* wall);
void EstimateDrywall(PlanObject* wall, const DesignSettings* settings);
void EstimateWallInsulation(PlanObject* wall, const DesignSettings* settings);
void EstimateRetainingWall(PlanObject* wall, const DesignSettings* settings);

// The slab concrete of the layer's counted wall perimeters whose floor is a concrete slab; the
// layer's automatic floor framing (run once, however many perimeters are framed).
void EstimatePerimeterSlabs(Layer* layer);

// Finishes, stretch by stretch of both faces of every segment whose side the floor's room set
// holds.
void EstimateWallTrim(PlanObject* wall, const DesignSettings* settings);
void EstimateLibraryPaneling(PlanObject* wall, const DesignSettings* settings);
void EstimateWainscoting(PlanObject* wall, const DesignSettings* settings);
void EstimateWallCovering(PlanObject* wall, const DesignSettings* settings);
