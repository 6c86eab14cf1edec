// Pictures of the 3D view: exported as BMP, JPEG, PNG or TIFF files, and printed. A shaded view is
// rendered at the chosen final quality and taken from the stored frame; a wire-frame view is the
// design window's drawing. Every picture is first a 24-bit bitmap, then converted or printed.
#pragma once
#include <cstdint>

namespace workshop {

struct BitmapPicture;

// The resolution of pictures taken from the 3D view: 75 pixels per inch.
constexpr int32_t kViewPicturePixelsPerMetre = 2952;

// The print-quality command for a final-quality pass count: 4, 8, 15, 24 give 5377 to 5380; any
// other count is taken as 8.
int QualityCommandForPasses(int32_t passes);

// While set, RenderViewImage renders on white, writes the print picture and prints it.
extern bool g_PrintingViewImage;

// The last frame of the 3D view as a bitmap picture of its size; false when there is none or
// memory runs out.
bool ReadViewPixels(BitmapPicture* picture);

// Renders the 3D view at the quality of the command (5377 a normal frame, 5378 to 5380 final
// quality of 8, 15 or 24 passes) and writes it to `target` (the print picture in print mode),
// then prints it in print mode. False when no picture was written.
bool RenderViewImage(int quality, const char* target);

// Writes the design window's wire-frame drawing as a bitmap (resolution 0); false on failure.
bool CaptureWireFrameImage(const char* target);

// The Export 3D commands 5419, 5420, 5422, 5423 and the print commands 5377 to 5380.
void ExportViewImageCommand(int command);
void PrintViewImageCommand(int command);

} // namespace workshop
