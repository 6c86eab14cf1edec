// The 3D surfaces the wall code builds: the sides, ends, top and sections of one wall segment, and
// the soffit under the eaves of an automatic room roof.
#pragma once

struct PlanObject;

// Builds the scene records of one generated wall segment (the wall being rebuilt is the scene's
// build root).
void BuildWallGroupGeometry(PlanObject* segment);

// True when the roof is an automatic room roof whose region builds a soffit under its eaves.
bool IsRoomRoofOn(PlanObject* roof);

// Builds the soffit records of such a roof between its plane's outline and the outline it stands
// on, with the region's finishes.
void BuildRoomRoofSoffit(PlanObject* roof);
