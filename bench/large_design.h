// The large design of the estimate benchmarks: 2,000 wall segments in 500 closed rooms with
// their openings and finishes, 300 perimeters and 100 roofs with skylights, built into the
// current design (the estimator's document with its three floors).
#pragma once

void BuildLargeDesign();
