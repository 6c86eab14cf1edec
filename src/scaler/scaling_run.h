// The scaler's one run: its command line, the start of the hidden frame, the placing of the source
// picture, and its rendering in tiles into the N x N target bitmap.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/settings/design_settings.h"
#include "scaler/plan_records.h"

namespace scaler {

// Splits "source*target*n c f" into the run state: the source (every character before the first
// "*", as it stands), the target (up to the second "*"), the size from the character n ("1" 50,
// "2" 128, "3" 256, "4" 512, anything else none) and the black-replacement flag from the
// character two places after it ("1" on). A source or target of more than 511 characters is
// remembered as too long. Returns N, 0 for no size.
int16_t ParseScalerCommandLine(const char* commandLine);

// The start of WinMain up to the frame: the instance, the working folder, the common controls,
// the command line, then the exchange-file path, the caption and the screen size. False when the
// command line gives no size: the program then ends at once.
bool BeginScalerRun(HINSTANCE instance, const char* commandLine);

// Registers the window classes, creates the hidden frame and sends it command 2, inside which the
// whole run happens. Returns the frame, or null when a class or the frame cannot be made.
HWND StartScalerFrame();

// The message loop until the quit message; returns its code.
int RunScalerMessageLoop();

// The whole program: start, run, message loop. Returns the exit code.
int PhotrelMain(HINSTANCE instance, const char* commandLine);

// Command 5355: places the source as the picture of the design, opens it and sends 5245.
void PlaceSourcePicture(HWND frame);
// Command 5245: renders the picture into the target bitmap, reports the end of the run and closes.
void RenderAndSaveCommand(HWND frame);

// Checks that the source can be opened (else reports the failed run and closes the frame), then
// sizes the picture to N output pixels at the render zoom and keeps the pan.
void OpenSourceBitmap(PlanObject* obj, DesignSettings* settings);

// Renders the picture and writes the target; true when the target was written whole.
bool RenderAndSaveBitmap(const char* path, PlanObject* firstObject);

// Moves the horizontal pan so that the picture's left edge meets the view's left edge.
void CenterImageInView(bool hasPicture);
// Tiles of the view's outer size needed across and down: ceil(N / size), at least 1.
int32_t TileCountAcross(int32_t viewWidth);
int32_t TileCountDown(int32_t viewHeight);
// Renders the tiles into an N x N bitmap, applies the black replacement and writes the file.
bool RenderTilesToBitmap(const char* path, int32_t columns, int32_t rows, int32_t viewWidth, int32_t viewHeight);

// "Rendering Tile 3 of 4 (75%)": the text of the progress window after `count` tiles, the
// percentage rounded up.
void FormatTileProgress(int32_t count, int32_t total, char* out, size_t size);

} // namespace scaler
