// One estimate run over the current design: every top-level object of every layer is handed to
// the calculator of its kind in a fixed order, after the floors' square footage; the progress bar
// moves meanwhile. The estimator's command handler runs BuildEstimateSchedules, ComputeAllEstimates
// and CountEstimateRows in that order at start-up and after every change of options or design.
#pragma once
#include <windows.h>

struct DesignSettings;
struct PlanObject;

// The bar of the progress window shown around a run (common-control progress class); null when
// it could not be made, and the run goes on without it.
extern HWND EstimateProgressBar;

// Fills the schedules BuildEstimateSchedules made. Nothing without a current design with settings
// or without schedules.
void ComputeAllEstimates();

// The two calculators of the run itself: an air duct's length by its size, and a post-tension
// strand counted by its length.
void EstimateDucts(PlanObject* duct, const DesignSettings* settings);
void EstimatePostTensionStrands(PlanObject* strand, const DesignSettings* settings);
