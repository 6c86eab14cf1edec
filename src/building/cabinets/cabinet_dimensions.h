// Bringing a cabinet record into range after any change.
#pragma once

struct CabinetRecord;

// Resets runaway front sizes, raises the dimensions to the minimums of the base style and of the
// style as chosen, fits the rails, stiles and toe kick into the front, derives the box and wall
// cabinet elevations, refits the doors and drawers (LayoutCabinetFronts) and keeps each pull on
// its front. Works on the record alone; nothing for null.
void ClampCabinetDimensions(CabinetRecord* record);
