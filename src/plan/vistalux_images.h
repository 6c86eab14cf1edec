// Vistalux image objects: a picture standing upright on a line drawn in the plan.
#pragma once

struct PlanObject;

// Places a new image object at the point under the mouse on the working floor; the object, or null.
PlanObject* InsertVistaluxImage();
