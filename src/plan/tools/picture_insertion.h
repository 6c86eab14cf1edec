// Placing a picture object where the cursor points in the plan.
#pragma once

struct PlanObject;

// An image object at the cursor: a line 1440 plan units long (720 either side of the snapped
// cursor point) on the current floor, of kind VistaluxImage in the current plans, standing 360
// inches tall, showing a custom texture id of its own (object materials 1 to 3 and both materials
// of its points), with its picture plane built. Null without a design with settings or a floor,
// or when it cannot be made; the object is linked to the floor and the caller stores the step.
PlanObject* InsertVistaluxImage();
