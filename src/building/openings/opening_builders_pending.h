// The custom door and window builder still to come, in its least form until it is built
// (PENDING.md): custom doors and windows keep whatever parts they have.
#pragma once

struct OpeningRecord;
struct PlanObject;

// The parts of a custom door (512) or window (626) scaled from its file into its opening, with
// its cut-out.
void BuildCustomOpening(PlanObject* item);

