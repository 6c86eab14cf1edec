// The estimator's block of the exchange file, written and read through the exchange stream.
#include "estimator/cost_list_block.h"

CostListBlockState g_CostListBlock = {};
