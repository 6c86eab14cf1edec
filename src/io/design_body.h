// The whole body of a design in the stream, as design files and undo and recovery snapshots hold
// it, and the swap that reads a body into an open design while its previous content is held
// apart, so that a read that fails leaves the design exactly as it was.
#pragma once
#include <cstdint>

#include "core/records/document.h"
#include "core/view/view_projection.h"

// Writes the version header and every section at the stream's WriteVersion: settings block,
// floors and objects, add-on blocks, saved views, palettes, elevation layer, terrain grid and sun
// position. Failures show in the stream's WriteFailed.
void WriteDesignBody();

// Fills an empty design as a new design window starts it: the floors "First Floor" (current,
// active), "Second Floor" and "Third Floor" with their room sets, the elevation-edit layer, the
// settings (those of a new design when the design shows the quick-start screen, viewModeFlag set;
// else those of a design that opens a file), the default palette made active and the sun at the
// local date and time. The design is made the current one for the duration. False when memory runs out; what was
// made stays in the design for FreeDesignContent.
bool CreateDesignContent(Document* doc);

// Frees everything the design owns but its path: its floors and the topography and elevation
// layers (freeingLayers raised meanwhile), add-on blocks and categories, texture names, saved
// views, palettes, settings and terrain grid, and clears those fields. The design is made the
// current one for the duration, so that every release reaches its own lists; the current design
// is put back afterwards. The Document itself, its path and its windows stay with the caller.
void FreeDesignContent(Document* doc);

// What reading a body into a design replaces: the design's content, and the program state the
// readers change on the way (view rotation, terrain counts, topography state).
struct HeldDesign {
    Document content;
    ViewProjection view;
    int32_t terrainGridSize[2];
    uint8_t topographyFileMissing;
};

// Takes the content out of the design, which then holds no floors, settings, views, palettes,
// blocks, terrain or textures; its window fields (windows, path, undo ring, categories) stay.
void HoldDesignContent(Document* doc, HeldDesign* held);

// Reads the settings (the block of a version-11500 body, the settings image of older ones) and
// every section that `version` holds into the current design, which HoldDesignContent emptied.
// `asFile` applies what opening a design file does to its settings (the preferred units, the
// formats and sun azimuth of old files). False when the body is damaged, cut short or a section
// does not end with its own end tag.
bool ReadDesignBody(int32_t version, bool asFile);

// A read that failed: frees what it left in the design and puts the held content and program
// state back, so the design is what it was before HoldDesignContent.
void RestoreHeldDesign(Document* doc, const HeldDesign& held);

// A read that succeeded: frees the held content the design no longer needs. A design file keeps
// what it lacks (`keepMissingSections`): its add-on blocks join the design's, and the design keeps
// its palettes, saved views and elevation layer when the file has none. A snapshot holds the whole
// design, so without the flag every held section is replaced by what was read.
void KeepReadDesign(Document* doc, const HeldDesign& held, int32_t version, bool keepMissingSections);

// Makes the first of "First Floor", "Second Floor" and "Third Floor" that is active and visible the
// design's current floor; the current floor stays when none is.
void MakeFirstShownFloorCurrent(Document* doc);

// True when the current design has the floors "First Floor", "Second Floor" and "Third Floor".
bool HasThreeFloors();
