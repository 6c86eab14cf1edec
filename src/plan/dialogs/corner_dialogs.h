// The typed fillet and chamfer of the first selected corner of the selection.
#pragma once
#include <cstdint>

// "Fillet": a length and the form (rounded or inverted); OK fillets the corner as a drag of that
// length from it along its next side would. 1 after OK, 0 after Cancel or without a design.
int16_t ShowNumericFilletDialog();

// "Chamfer": the length of the cut; OK cuts the corner with that cut across a right angle (the
// setback along each side is the length over the square root of two). 1 after OK, 0 after
// Cancel or without a design.
int16_t ShowNumericChamferDialog();
