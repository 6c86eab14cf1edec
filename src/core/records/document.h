// Document: one open design. The design window creates it (zero-filled) with its floors and
// settings and frees it when the window goes; every other part of the program reaches it through
// g_App.currentDocument.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/records/palettes.h"
#include "core/records/sun_settings.h"

struct Layer;
struct DesignSettings;
struct AddonDataBlock;
struct TextureName;
struct AddonCategory;
struct SavedView3D;
struct Palette;

constexpr int kUndoSlots = 50;
constexpr int kUndoLabelSize = 64;

struct Document {
    Layer* firstLayer;           // owned chain: "First Floor", "Second Floor", "Third Floor", view layers
    Layer* activeLayer;          // the floor being worked on
    Layer* viewLayer;            // layer of the special view being shown, null in the plain plan view
    Layer* topoLayer;            // owned, objects of an old topography file; not in the chain
    Layer* elevEditLayer;        // owned, working layer "ElevEdit" of the elevation view; not in the chain
    HWND toolBarWindow;
    DesignSettings* settings;    // owned
    HWND statusWindow;           // the design's status strip
    HWND scrollBars[2];          // horizontal and vertical scroll bar of the plan view (never shown)
    char* path;                  // owned; null for a design never saved or opened
    char storedName[260];        // the path an undo or recovery file carried; Save As offers it
    uint8_t rulerShown;          // the Mezura (the on-screen ruler) is shown and can be hit
    float rulerX, rulerY;        // its start, plan coordinates; never saved
    float rulerEndX, rulerEndY;  // its end
    AddonDataBlock* addOnBlocks; // owned
    TextureName* textureNames;   // owned table of custom texture file names by id
    AddonCategory* categories;   // owned
    SavedView3D* savedViews;     // owned
    Palette* palettes;           // owned
    float* terrainGrid;          // owned, null until built
    uint8_t viewModeFlag;        // 1 while the design shows the quick-start screen (a new plan)
    uint8_t detailSnapFlag;      // extents of detail objects refresh the snap engine's guides too
    SunSettings sun;             // filled by InitSunSettings, stored at the end of design files
    int16_t savedLayoutMode;
    int32_t documentNumber;      // names the design's undo and recovery files
    int32_t redoCount;           // changes since the design was last saved or opened
    // Undo ring slots 1 to UndoLevels of the oldest and newest snapshot and of the one the design
    // shows; all -1 while the ring is empty. undoLabels[k - 1] names the edit that led from slot k
    // to the slot after it.
    int32_t undoOldest, undoNewest, undoCurrent;
    char undoLabels[kUndoSlots][kUndoLabelSize];
};
