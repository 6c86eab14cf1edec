// Wall bands for the plan tests while the wall geometry does not make them yet: the band a wall
// keeps in its KindData (kind 10 for a closed wall, 11 for an open one, subkind 140, two rows of
// the band outline, the wall in its OwnedRecord, linked nowhere), built from the wall's centre line
// by the model's own band outline. Tests give their walls bands and take them back before the
// design is freed.
#pragma once

struct Layer;
struct PlanObject;

// Gives the wall a band unless it has one; the band, or null.
PlanObject* GiveWallBand(PlanObject* wall);
// Gives every wall of the floors from `first` on a band.
void GiveWallBands(Layer* first);
// Frees the bands of the walls of the floors from `first` on.
void TakeWallBands(Layer* first);
