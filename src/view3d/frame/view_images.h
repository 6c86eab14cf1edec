// Printing the 3D view and saving it as a picture.
#pragma once

#include <cstdint>

#include "core/ids/command_ids.h"

// The print commands' qualities: low and high print the frame as it renders, ultra-high and
// excellent antialias it over 4 and 8 passes.
constexpr int32_t kPrint3DLow = IDM_PRINT_3D_VIEW_LOW;
constexpr int32_t kPrint3DHigh = IDM_PRINT_3D_VIEW_HIGH;
constexpr int32_t kPrint3DUltraHigh = IDM_PRINT_3D_VIEW_ULTRA_HIGH;
constexpr int32_t kPrint3DExcellent = IDM_PRINT_3D_VIEW_EXCELLENT;

// The file the print goes through: PRINT3D.BMP in the per-user data folder.
constexpr const char* kPrint3DFileName = "\\PRINT3D.BMP";

// Renders the view at the quality, writes it to PRINT3D.BMP and prints that file. A memory error,
// a file error or a failed print each show their message.
void Print3DViewAtQuality(int32_t quality);

// Renders the view antialiased with the design's pass count and saves it at `path`; nothing is
// saved when ESC cancelled the frame.
void Render3DViewToBmpFile(const char* path);

// Saves the frame shown at `path`, without rendering.
void Save3DViewToBmpFile(const char* path);
