// The estimator's application-wide state and its first-start values.
#include "estimator/estimator_state.h"

#include <cstring>

namespace {

// Builds the first-start state in one function that serves both the global's initial value and
// every later reset, so the two cannot drift apart.
EstimatorState FirstStartState() {
    EstimatorState state = {};
    state.sheetFont.lfHeight = -11;
    state.sheetFont.lfWeight = FW_NORMAL;
    state.sheetFont.lfCharSet = ANSI_CHARSET;
    strcpy(state.sheetFont.lfFaceName, "Arial");
    return state;
}

} // namespace

EstimatorState g_EstimatorState = FirstStartState();

void ResetEstimatorState() {
    g_EstimatorState = FirstStartState();
}
