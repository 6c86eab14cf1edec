// The estimate of the current design as text: every schedule line as "schedule | text | quantity",
// in the order of the schedules and their lines, for comparing estimates in tests and by eye.
#pragma once
#include <string>

// Runs a whole estimate of the current design (schedules, calculators, row count), describes it
// and frees it again. Quantities are written with three decimals, the C locale's point.
std::string DescribeDesignEstimate();
