// Pictures turned into library content: an accessory, a material or a plant of the user's own.
// The picture is converted to a BMP of the library's size in the per-user data folder
// (tmpConvertImage.bmp; a material's working tile is tile.bmp), shown in the importer's dialog and
// copied into the chosen library folder as a .QTX with its .QTI information file.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

struct Document;

// Run the import of the picture at `path` (named `fileName`) as an accessory, a material or a
// plant; 1 when it was imported, else 0 (ImportPlant always 0). No dialog opens without a document
// or when the picture cannot be converted.
int16_t ImportAccessory(Document* document, const char* path, const char* fileName);
int16_t ImportMaterial(Document* document, const char* path, const char* fileName);
int16_t ImportPlant(Document* document, const char* path, const char* fileName);

INT_PTR CALLBACK ImportMaterialDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ImportAccessoryDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The blend levels of the seamless tile, and what the importers keep from one run to the next.
enum class BlendLevel { VeryLow, Low, Medium, High, Custom };
struct PictureImportSettings {
    int32_t width;           // inches of one copy of the picture; -1 stretches
    int32_t height;
    bool transparentBlack;
    int16_t layout;          // preview tiles: 0 1x1, 1 2x1, 2 1x2, 3 2x2, 4 4x4
    BlendLevel level;
    float intensity;         // 0.05 to 0.95
    int32_t distance;        // pixels of a custom blend band, 1 to 256
};
PictureImportSettings& MaterialImportSettings();
PictureImportSettings& AccessoryImportSettings();

// The side of an imported material or accessory picture, and the bytes of its tile file.
constexpr int kTileSide = 512;
constexpr int kTileFileSize = 786486;

// The band width N and the second band's start D of a blend level (Custom: the distance d and
// 512 - d).
void BlendBands(BlendLevel level, int32_t distance, int* bandWidth, int* secondStart);

// Blends `source` (512 x 512 pixels, rows from the top, three int32 channels red, green, blue)
// into `result` with its mirror image: the vertical pass blends the top N rows and the rows from D
// down, the horizontal pass (after the vertical one when both run) the same columns, with the
// intensity f. Rows and columns between the bands are copied. Each blended channel is the
// single-precision sum of the single-precision products with the two weights, truncated.
void BlendSeamlessPixels(const int32_t* source, int32_t* result, bool vertical, bool horizontal, int bandWidth,
                         int secondStart, float intensity);

// Writes a 512 x 512 buffer as above as a 24-bit BMP file of 786,486 bytes (rows bottom-up, the
// low byte of each channel). False, with a beep, when the file cannot be written whole.
bool WriteTileBitmap(const char* path, const int32_t* pixels);

// Reblends the working tile from the converted picture by the material settings: direction 1
// horizontal, 2 vertical, 3 both (vertical first); any other direction does nothing. The source
// pixels are read from the tile the first time (while it still holds the converted picture).
void ApplySeamlessTile(const char* tilePath, int16_t direction);

// The default name of an imported item: the file name without its last four characters when it
// is longer than four.
std::string DefaultImportName(const char* fileName);

// The working files in the per-user data folder; empty without one.
std::string UserWorkingFile(const char* name);
// Converts `picture` to a BMP of side x side pixels at `target`; false when it cannot be read.
bool ConvertPictureForLibrary(const char* picture, const char* target, int side);
