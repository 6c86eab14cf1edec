// The regeneration entry of core/needs/needs_generation.h as the model's test programs see it: the
// call is noted like every needs call, and its reason is kept beside it.
#pragma once
#include <vector>

#include "core/needs/needs_generation.h"

// The reasons of the RegenerateObject calls, oldest first; a test empties it with its needs log.
extern std::vector<RegenerateReason> g_RegenerateReasons;
