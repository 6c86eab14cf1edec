// The estimator's estimate options and their first-start values.
#include "estimator/estimate_options.h"

namespace {

// Gives the estimate options their starting values, for the shared instance during static
// initialisation and for others through ResetEstimateOptions.
EstimateOptions DefaultOptions() {
    EstimateOptions options = {};
    ResetEstimateOptions(&options);
    return options;
}

} // namespace

EstimateOptions g_EstimateOptions = DefaultOptions();

void ResetEstimateOptions(EstimateOptions* options) {
    if (!options) {
        return;
    }
    *options = {};
    // The struct has just been zeroed, so the exclusion options not named here end up off.
    options->JoistBoardLength = kDefaultBoardLength;
    options->DeckFlooringBoardLength = kDefaultBoardLength;
    options->RafterBoardLength = kDefaultBoardLength;
    options->GableStudBoardLength = kDefaultBoardLength;
    options->ScrapLength = kDefaultBoardLength;
    options->CalculateRoofingSquares = true;
    options->RoofingSquareSize = 1200.0f;
}
