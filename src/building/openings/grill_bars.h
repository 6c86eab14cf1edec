// The grill of the standard window (600) and the Sliding Glass Door (502): flat bars across the
// opening in the wall's middle plane, appended behind the cut-out, as many each way as the record
// asks (its second option value counts the vertical bars, its third the horizontal ones).
#pragma once

struct OpeningRecord;
struct PlanObject;

// The bars between the four corners of the opening (x, height, y): c1 the sill and c2 the head at
// the first span end, c3 the head and c4 the sill at the second. Sliding glass door bars are 6
// wide, a window's single meeting rail or mullion 4, the bars of a grid 2. Horizontal bars stay
// level with c1; vertical bars stand 0.5 toward -y. Nothing when an argument is null or the item
// has no wall.
void BuildGrillBars(PlanObject* item, OpeningRecord* record, const float* c1, const float* c2,
                    const float* c3, const float* c4);
