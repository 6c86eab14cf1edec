// The door, window and trim builders of a wall face in 3D: the cut-out of a door or window (hung
// on the wall piece's cut-out list, so the scene masks it out of the face and its trims), the flat
// trim bands, the wainscot and the custom mouldings. Each works on the wall piece being built (the
// scene's record in progress) and does nothing without it.
#pragma once
#include <cstdint>

struct OpeningRecord;
struct PathPoint;
struct PlanObject;
struct SceneFace;
struct WallTrim;

// What picking a reveal or casing face selects: the custom door or window that owns the first of
// its part lists, the door or window whose cut-out heads the generated parts, or else the object
// being rebuilt.
PlanObject* GetOpeningPickTarget(OpeningRecord* opening);

// The reveal records, one per quad of OpeningRevealQuads (the outlines a list in the wall's
// frame, as CreateOpeningOutlineObject makes them). Each takes the casing material
// RevealTakesSideB picks, or the framing look while the design shows framing, and is attached to
// the object being rebuilt (record kind 3).
void BuildOpeningRevealFaces(OpeningRecord* opening, PlanObject* outlines, float angle, float floorDepth);

// Cuts one door or window out of the face: a cut-out record on the piece's cut-out list, in the
// plane of the face whose base line starts at `firstCorner` (x, height, y) and runs along `angle`
// for `faceLength`. `sideFlag` 1 for the face that runs against the wall's points; `correction`
// moves the opening's offset from the wall point to the face's first corner; `floorDepth` in
// display units. `unused` is not read. Nothing for styles outside 500 to 626 or 514 to 599.
void BuildWallOpening3D(SceneFace* face, float angle, float faceLength, const float* firstCorner,
                        OpeningRecord* opening, int sideFlag, float correction, float unused, float floorDepth);

// A flat band 0.75 in front of the face from p3 to p0 (the face's lower start and end), as high
// as the scene's current trim height: records of kind 63 (base trim) and 132 (the further band)
// stand on `bandBase` (display units above the face's foot), kind 159 (top trim) hangs from
// bandBase + wallHeight. `baseElevation` (inches) is the segment's. The band shows the trim's
// base, crown or paneling slot and is attached to the piece.
void BuildTrimBand(WallTrim* trims, SceneFace* face, PathPoint* segmentPoint, float angle, float faceLength,
                   const float* p3, const float* p0, float wallHeight, float bandBase, float baseElevation,
                   int16_t recordKind);

// The wainscot of the lower wall (record kind 64) up to the scene's current chair-rail height.
void BuildWainscot3D(WallTrim* trims, SceneFace* face, PathPoint* segmentPoint, float angle, float faceLength,
                     const float* p3, const float* p0, float bandBase, float baseElevation, int16_t recordKind);

// The custom base (`which` 0) or crown (1) moulding swept from the trim's profile along p3-p0.
// `baseValue` in display units; `startHeight` and `baseElevation` in inches.
void BuildCustomMouldings(const float* p3, const float* p0, float angle, float baseValue, float startHeight,
                          float baseElevation, int sideFlag, WallTrim* trims, PathPoint* segmentPoint, int which);
