// The picture file dialogs: the open dialog with its preview panel (template OPENIMAGE) and the
// one-format save dialog "Export Image", both on the program's shared file-dialog record.
#pragma once
#include <windows.h>

#include <cstdint>

// PrepareImageOpenDialog and ChooseImageFileSimple
#include "exchange/image_output.h"

// Image export formats by their filter id: "Windows Bitmap (*.bmp)" 5245, JPEG 5420, Photoshop
// 5421, PNG 5422, TIFF 5423, Windows Meta File 5424.
constexpr int kExportFilterBmp = 5245;
constexpr int kExportFilterJpeg = 5420;
constexpr int kExportFilterPsd = 5421;
constexpr int kExportFilterPng = 5422;
constexpr int kExportFilterTiff = 5423;
constexpr int kExportFilterWmf = 5424;

// Prepares the shared record for saving a picture of one format: a one-entry filter and its default
// extension; an id outside the table leaves filter and extension as they were.
void GetExportImageFilter(HWND owner, int formatId);
// The save dialog titled "Export Image" that asks before replacing a file; true when one was chosen.
bool ChooseExportImageFile(HWND owner, char* file, char* fileTitle);

// Turns every "|" of a filter text into a zero byte, from the end to the start: a text ending in
// "|" then ends in two zero bytes, as a dialog's filter list must. Nothing for null.
void FilterBarsToNulls(char* text);

// The size a picture of width x height pixels is drawn at in the 180-pixel preview square: the
// longer side 180, the other in proportion, rounded. 0 x 0 for an empty picture.
SIZE FitImagePreview(uint32_t width, uint32_t height);

// The open dialog's hook: the preview of the selected picture with its size.
UINT_PTR CALLBACK ImagePreviewHookProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The preview option of the open dialog (on at start), and where the preview's bitmap is written.
extern uint8_t g_imagePreviewOn;
const char* ImagePreviewBitmapPath();
