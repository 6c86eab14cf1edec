// The library bar's state: what it lists (its mode), the entries of the last listing, its scroll
// range and, for every mode, the scroll position and the selected entry it comes back to. The
// library code (content/library_bar.h) lists and scrolls the bar; the model resets the remembered
// door and window entries when the selection of an opening changes.
#pragma once
#include <windows.h>

#include <cstdint>

// Bar modes: what the library bar lists.
constexpr int16_t kBarModeColours = 1;
constexpr int16_t kBarModeLibraryMaterials = 2;
constexpr int16_t kBarModeObjects = 3;
constexpr int16_t kBarModePlants = 4;
constexpr int16_t kBarModeTemplates = 6;
constexpr int16_t kBarModeTrimTextures = 7;
constexpr int16_t kBarModeColourRamp = 8;
constexpr int16_t kBarModeUserMaterials = 9;
constexpr int16_t kBarModeCustomPlants = 10;
constexpr int16_t kBarModeCustomMaterials = 11;
constexpr int16_t kBarModeSymbols = 12;
constexpr int16_t kBarModeWindows = 13;
constexpr int16_t kBarModeDoors = 14;
constexpr int16_t kBarModeTrims = 15;
constexpr int16_t kBarModeAccessories = 16;
constexpr int16_t kBarModePaints = 17;
constexpr int16_t kBarModeFirstComponents = 18;
constexpr int16_t kBarModeLastComponents = 27;
constexpr int16_t kBarModeLightingEffects = 28;
constexpr int16_t kBarModeCount = 28;

// The plant group that stands for the plant search results.
constexpr int32_t kPlantSearchGroup = 14050;

struct LibraryBarState {
    int16_t mode;                // 1 to 28; 0 while the bar lists nothing
    int32_t entryCount;          // entry slots of the last listing
    int32_t scrollMinimum;       // always 0
    int32_t scrollMaximum;
    int32_t scrollPosition;
    int32_t savedScroll[kBarModeCount + 1];      // by mode (index 0 unused)
    int32_t rememberedEntry[kBarModeCount + 1];  // by mode: the entry number selected, -1 none
    int32_t selectedEntry;       // SelectedEntryNumber of the bar: 1-based, -1 none
    int32_t lastHoveredEntry;    // the entry whose hover text shows, -1 none

    // The numbered libraries: first id (or slot) and count of the current group.
    int32_t colourGroupFirst;    // 0, 12, 24, 36, 48 or 60
    int32_t textureGroupFirst, textureGroupCount;
    int32_t plantGroupFirst, plantGroupCount;
    int32_t trimKindFirst, trimKindCount;
    int32_t rampFirst, rampCount;

    // The searches list their hits in place of a folder while they are active; a locate request
    // asks the custom-plant listing to remember the entry of one file.
    uint8_t objectSearchActive;
    uint8_t customPlantSearchActive;
    uint8_t locateRequested;
    char locatePath[MAX_PATH];
};

// The state a run starts with: no mode, every saved position 0, every remembered entry -1, the
// first colour group, Bricks (850, 66), Trees A (7000, 231), base trims (100, 5) and the 45 ramp
// swatches from 1.
LibraryBarState StartLibraryBarState();

// Forgets the entries remembered for the door and window libraries (set -1): a selected opening
// is no longer the one their entries stood for.
void ForgetOpeningLibraryEntries(LibraryBarState* bar);
