// Sample plans built in code: a small house, a wall of every door style and swing, and three
// floors with decks. make_sample_plans writes them as design files with the program's own writer,
// and the plan tests paint them. Sizes are given in inches.
#pragma once
#include <vector>

struct Document;

struct SamplePlan {
    const char* name;   // the file's name without its extension
    void (*build)();    // fills the current design, which holds its three floors
    float zoom = 0.0f;  // the zoom it is written at; 0 for the one the writer is given
};

// Every sample plan, in the order they are written.
const std::vector<SamplePlan>& SamplePlans();

// A house 30' by 20' centred on the plan's origin: 6" exterior walls in one closed loop and an
// interior wall meeting them at both ends; a front door and an interior door that swing, a plain
// back door and two windows. On the first floor.
void BuildSampleHouse();

// Every door style from 500 to 513 on one wall, a door a segment, opening 90 degrees; on a second
// wall the swings that draw and those that do not (closed, past a half turn, opened the wrong way)
// and the flipped figures; a window at the end of each. On the first floor.
void BuildSampleDoorStyles();

// A block of walls on each of the three floors, shifted so that they overlap only in part, and a
// deck beside each; the second floor is the active one.
void BuildSampleFloors();

// Notes without walls, in red with filled arrowheads: a length dimension and its twin drawn the
// other way, a diameter, a leader and a zero-offset dimension; a fence with a gate and a deck with
// a railed and an open edge that show their lengths; a text turned upright and a boxed text that
// wraps. On the first floor.
void BuildSampleNotes();

// One of each plan symbol, in the Floor plan, written at zoom 1: on an open wall an accessory, a
// duplex receptacle and a bathtub with its size; a plant, a stairway with its labels, a gable roof
// with its pitch arrows, a slope lot and a slope section (which a design file keeps in the
// Landscape plan); a stiffener beam, a foundation pier, a post-tension strand, a foundation slope
// and an air duct, with automatic dimensioning on. On the first floor.
void BuildSampleSymbols();

// Shows the current design at `zoom` (its copy for the top view too) with the grid in lines, and
// the snap grid on the grid, so that one grid shows.
void SetSampleView(float zoom);
