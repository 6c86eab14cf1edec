// The growth buttons of the frame: while the minus or plus button is held, every plant of the
// design grows younger or older one stage at a time, and the growth bar and the plan follow.
#pragma once
#include <cstdint>

// Steps from growth stage `stage` by `delta` (-1 or +1) within 1 and the largest stage: the first
// step at once, then one every 250 ms while a mouse button is held. Each step stores the stage as
// the design's growth stage, draws the growth bar and ages every plant by `delta`; at the end every
// plant's size is recomputed at its age, nothing stays selected and the views are redrawn.
void StepPlantGrowth(int16_t stage, int16_t delta);

// Tests shorten the waits between steps (milliseconds: the first step's and each repeat's).
void SetPlantGrowthPacing(uint32_t firstWait, uint32_t stepWait);
