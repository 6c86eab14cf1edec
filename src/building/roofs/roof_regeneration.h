// Regeneration of roofs after they changed or were read (through
// RegenerateObject of core/needs/needs_generation.h for the model).
//
// A roof drawn with a drag roof tool (kind 14) is a slab 12 display units thick over the rectangle
// of its first four points C0..C3: C0-C1 and C3-C2 are the eaves, C0-C3 the first end and C1-C2
// the second. Its shape code (Material) says what each end is, its pitch (LineWidth, rise per 12
// of run) how steep the two eave faces and any hip faces are. The parts it shows are generated:
//   - roof planes (kind 32): the sloped tops, Subkind the side they face (RoofSide), their plane
//     A..D in Params[1..4] and the offset -12 bit for bit in IntParams[0], so that openings sit on
//     the slab's underside;
//   - edge boards (kind 35) along the eaves, the hip ends and a gable's rakes;
//   - undersides (kind 41), 12 below their plane, with the same side numbers.
// Gable ends stay open: no end wall is built.
//
// Materials: the roofing is C0's first material (Material, Colour, first scale pair), the trim is
// C0's second colour, the underside is the roof's Material4 with Colour4 and its third scale pair.
#pragma once
#include <cstdint>

struct PlanObject;

// Sides of a roof plane, kept in the Subkind of its plane and underside parts and in the
// FrameOption of an opening's record.
enum RoofSide : int32_t {
    kRoofSideSecondEave = 10,  // over C3-C2
    kRoofSideFirstEave = 11,   // over C0-C1
    kRoofSideFirstEnd = 12,    // hip over C0-C3
    kRoofSideSecondEnd = 13,   // hip over C1-C2
};

// Shape codes of a drag roof, by what its two ends are; any other code leaves both ends open.
enum RoofShape : int32_t {
    kRoofShapeHip = 1,
    kRoofShapeGable = 2,
    kRoofShapeHipGable = 3,
    kRoofShapeGableConnector = 4,
    kRoofShapeHipConnector = 5,
    kRoofShapeCrossConnector = 6,
};

// The thickness of the slab and the plane offset its planes carry.
constexpr float kRoofSlabThickness = 12.0f;
constexpr float kRoofPlaneOffset = -12.0f;

// Drops the roof's scene records and parts, builds them again (BuildRoofFaces) and fits its
// skylights and dormer cut-outs to the new planes (which may remove some, with a message).
// Nothing for anything but a roof of kind 14. Neither rebuilds the 3D records nor stores undo.
void RegenerateRoof(PlanObject* roof);

// Appends the roof's parts to its part list: the end pieces (first end, then second), then the
// two eave planes, edges and undersides. Nothing without a design with settings, a layer or four
// points.
void BuildRoofFaces(PlanObject* roof);
