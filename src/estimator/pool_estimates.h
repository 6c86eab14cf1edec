// Swimming pools with their coping and accessories, objects made in the object workshop or
// imported as meshes, library objects, and the volume of round piers.
#pragma once

struct DesignSettings;
struct PlanObject;

// The concrete of a cylinder `diameter` wide and `height` deep (inches): cubic metres in a metric
// design, cubic yards otherwise; 0 for null settings.
float CylinderVolume(float diameter, float height, const DesignSettings* settings);

// True when the plan point (display units) lies inside the object's outline, curved sides
// followed (even-odd rule). False when the outline cannot be copied.
bool PointInsideObjectOutline(float x, float y, const PlanObject* obj);

// The water of a pool in US gallons: the surface's area times the mean depth of the bottom's
// points inside it, or, without a bottom, the surface less the pool's flat areas times the
// surface's depth. 0 without a current design with settings, a group or a surface.
float PoolWaterVolume(const PlanObject* pool, const PlanObject* surface, const PlanObject* bottom);

// The branches of the group calculator: a swimming pool (with its coping and named accessories),
// and a workshop object or imported mesh (counted by name).
void EstimateSwimmingPool(PlanObject* pool, const DesignSettings* settings);
void EstimateNamedObject(PlanObject* group, const char* description);
