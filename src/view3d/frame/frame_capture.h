// The frame shown in the 3D view as a picture: captured into a device-independent bitmap, kept as
// the snapshot the window repaints from, copied into the window, and written to a bitmap file.
#pragma once
#include <windows.h>

#include <cstdint>

// The resolution written into captured pictures: 2952 pixels per metre (75 per inch).
constexpr LONG kCapturePixelsPerMetre = 2952;

// The bytes of one row of a 24-bit picture `width` pixels wide: padded to a multiple of 4.
uint32_t CaptureRowSize(int32_t width);

// The frame shown, as a 24-bit bottom-up picture of the viewport's size (blue, green, red; rows
// padded to 4 bytes): a new 40-byte information header through `header` and the pixels as the
// result, both the caller's to free with FreeRecord. Black where no frame was presented at this
// size. Null (with *header null) without the rendering context or when memory is short.
uint8_t* Capture3DFrame(BITMAPINFOHEADER** header);

// Replaces the snapshot with the frame shown: a memory context over the 3D view's client area
// (the one of the previous snapshot while the view keeps its size). Without the rendering context
// the previous snapshot is released and none is made.
void SnapshotFrame3D();
void ReleaseFrameSnapshot();

// Copies the snapshot into the 3D view at (0, 0) with the view's client size. Nothing without a
// design with settings, the 3D view or a snapshot.
void BlitRenderPane();

// Writes a 24-bit bitmap file (file header, the information header, the pixels) at `path`. On a
// failed or short write no file is left and "A file error occurred while attempting to create the
// 3D Ombrel image file." is shown; false then.
bool WritePictureFile(const char* path, const BITMAPINFOHEADER* header, const uint8_t* pixels);
