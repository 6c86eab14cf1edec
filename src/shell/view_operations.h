// View operations of the plan view.
#pragma once

// Puts the plan view's origin at the design area's corner and fits the view to the design.
void ResetViewToDesign();
