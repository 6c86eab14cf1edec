// The plant import wizard: five pages (welcome, description, requirements, miscellaneous, finish)
// that describe a picture as a custom plant and write its information file (.qti) and its
// 256 x 256 picture (.qtx) into the custom-plant library. ImportPlant (content/library_imports.h)
// starts it.
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignSettings;

constexpr int kPlantTextSize = 60;

struct PlantImportRecord {
    char commonName[kPlantTextSize];
    char botanicalName[kPlantTextSize];
    int16_t type;            // 0-based
    int16_t propagation;     // 0 to 3: Winter, Spring, Summer, Autumn
    int16_t sunlight;        // 0 to 3: Minimal, Average, Moderate, Excessive
    float maximumHeight;     // inches
    int16_t soilType;        // 0 to 8
    int16_t growthPreset;    // 0 to 3: 5, 10, 15, 20 % a year
    int16_t customGrowth;    // percent a year
    int16_t water;           // 0 to 3
    char usage[kPlantTextSize];
    char flowerColour[kPlantTextSize];
    char foliageType[kPlantTextSize];
    char foliageChange[kPlantTextSize];
    char fruitType[kPlantTextSize];
    char texture[kPlantTextSize];
    char shape[kPlantTextSize];
    char temperature[kPlantTextSize];
    char region[kPlantTextSize];
    uint8_t zones[10];
    char fileName[260];
    uint8_t customGrowthChosen;
};

// The record's starting values: both names "Untitled", 60 inches high (1.5 m in a metric design),
// every zone suitable, `fileName` without its last four characters when longer than four.
void InitPlantImportRecord(PlantImportRecord* record, const DesignSettings* settings, const char* fileName);

// Writes the record's "Description" keys into `path`, in the order the plant library reads them.
void WritePlantInfoFile(const PlantImportRecord& record, const char* path);
// Reads a plant information file into the record (the file name is kept).
void ReadPlantInfoFile(PlantImportRecord* record, const char* path);

// The label of a trackbar position on the requirement and growth pages; null for another position.
const char* PlantSliderLabel(int trackbar, int position);

// A name the wizard may write: not empty, no slash or backslash, and a file of that name can be
// made in the custom-plant library. Refused as well when a plant of that name lies in `location`.
bool IsValidPlantFileName(const char* name, const char* location);

INT_PTR CALLBACK ImportPlantDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PlantZonesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The record of the wizard that runs (tests fill and read it); null between runs.
PlantImportRecord* CurrentPlantImport();
