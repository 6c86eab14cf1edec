// The Ceiling/Floor Builder: floor and ceiling slabs that follow one selected wall's outline moved
// out by an extension, and soffits along its selected segments, each a floor object (kind 13)
// linked into the wall's floor.
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignSettings;
struct Layer;
struct PathPoint;
struct PlanObject;

// How the builder makes soffits: one slab per selected segment, or one per run of them.
enum class SoffitMode : int16_t { kSeparate = 0, kJoin = 1 };

// What the dialog offers, in inches: thicknesses, elevations and extensions of the three options.
// Thicknesses, the soffit extension and the mode live in CeilingBuilderDefaults and kept for the
// program's life; the rest is taken from the selected wall each time the dialog opens.
struct CeilingBuilderValues {
    float floorThickness, floorElevation, floorExtension;
    float ceilingThickness, ceilingElevation, ceilingExtension;
    float soffitThickness, soffitElevation, soffitExtension;
    SoffitMode soffitMode;
};

// The values the dialog would show now (after CollectBuilderOutline).
CeilingBuilderValues CeilingBuilderState();
// The soffit mode kept between openings.
extern SoffitMode g_SoffitMode;

// With one wall of the current floor selected (itself or through its points) and a room set on
// that floor: shows the dialog over the frame and builds what the user ticks, one undo step
// "Build Ceiling/Floor". Returns the dialog's result; 0 when nothing was shown.
INT_PTR ShowCeilingFloorBuilder(DesignSettings* settings);

// Finds the one selected wall of the current floor and refills the values taken from it: the
// floor at the wall's elevation, both extensions minus half its thickness, ceiling and soffits at
// the lowest top of its selected segments (every segment's when none has both ends selected),
// room floor depth included. False for no wall or more than one, or without design, floor or room
// set.
bool CollectBuilderOutline();
// The wall CollectBuilderOutline found, or null.
PlanObject* BuilderWall();

// The slabs of the wall's outline moved out by the extensions (negative: to the other side). Each
// slab made is selected. Returns how many were made; the caller stores the undo step.
int BuildCeilingFloor(PlanObject* wall, bool buildFloor, float floorThickness, float floorElevation,
                      float floorExtension, bool buildCeiling, float ceilingThickness, float ceilingElevation,
                      float ceilingExtension);
// Soffits under the selected segments of the wall, between its face and the face moved out by the
// extension; joined: one slab per run of consecutive selected segments. Returns how many were made.
int BuildSoffits(PlanObject* wall, float thickness, float elevation, float extension, SoffitMode mode);
