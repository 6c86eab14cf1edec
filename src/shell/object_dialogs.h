// Dialogs that edit one object from the plan.
#pragma once

struct DesignSettings;
struct PlanObject;

// Lets the user set a picture object's width and height; nothing for another kind or an object
// with fewer than two points.
void EditVistaluxSize(PlanObject* picture, DesignSettings* settings);
