// The 3D objects of the objects library, described in inches as pieces: each piece is a stack of
// rings of points (the rows of a library object), closed around and (but for rings) capped at
// both ends, in one colour. x runs to the right, y toward the front of the object (down the plan),
// z up from the floor. The objects are built from boxes, cylinders, turned profiles and tubes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Point3 {
    float x, y, z;
};

struct Colour {
    uint8_t r, g, b;
};

struct Piece {
    std::vector<std::vector<Point3>> rows;   // every row has as many points
    Colour colour;
    bool capped = true;                      // the first and last rows are closed by a face
};

struct ObjectModel {
    std::string folder;        // library folder, relative to the objects folder
    std::string file;          // file name without extension
    std::string name;          // ObjectName
    std::string description;   // ObjectDescription
    std::string keywords;      // KeyWords
    std::string green;         // [GreenInfo] GreenDescription; empty for none
    std::vector<Piece> pieces;
};

// Every object of the library, in the order of their folders.
std::vector<ObjectModel> LibraryObjectModels();

// The appliance models the cabinet styles show (folder SYMBOL3D, files without extension) and the
// pulls of cabinet fronts (folder Hardware\Cabinet\Pulls).
std::vector<ObjectModel> ApplianceModels();
std::vector<ObjectModel> CabinetPullModels();
// The door knobs of a door's hardware (folder Hardware\Door\DoorKnobs).
std::vector<ObjectModel> DoorKnobModels();
// The bath fixtures the templates' bath layouts hold (toilet, vanity, bathtub, shower stall).
std::vector<ObjectModel> BathFixtureModels();

// The component files of the fixtures', units' and edging's libraries: each model's folder lies
// below the shared data folder; a sink's elevation (inches, 0 none) and an edging's Vary Heights
// go into its information file.
struct ComponentModel {
    ObjectModel model;
    int elevation;
    int varyHeight;
};
std::vector<ComponentModel> ComponentModels();

// The footprint outlines of a model seen from above: one convex outline per piece (plan x, y).
std::vector<std::vector<Point3>> PlanOutlines(const ObjectModel& model);

// The extents of a model: minimum and maximum x, y and z.
void ModelExtents(const ObjectModel& model, Point3* minimum, Point3* maximum);
