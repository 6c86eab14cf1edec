// The 3D view printed or exported as a picture at a chosen quality and size.
#pragma once
#include <windows.h>

// ShowPrintOrExport3dDialog
#include "exchange/image_output.h"

// The choices the options dialog keeps for the program's run (not saved): format 100 to 103,
// quality 200 to 205, size 300 (the 3D pane's) or 302 (custom), the custom size, and the largest
// custom size, which every opening takes from the frame (its client less 4 and 8 pixels).
struct Image3dChoices {
    int format;
    int quality;
    int size;
    int customWidth, customHeight;
    int maxWidth, maxHeight;
    bool print;
};
extern Image3dChoices g_image3d;

// The options dialog of templates PRINT_3D_IMAGE and EXPORT_3D_IMAGE. OK with a custom size checks
// it: a side above its maximum or below 10 keeps the dialog open.
INT_PTR CALLBACK Print3dImageDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Carries out the confirmed choices: chooses the file (export), renders the view into the working
// bitmap at the size, puts the window arrangement back and converts the picture into the file or
// prints it. The photo-realistic quality hands a request to the frame's final render instead.
void Output3dImage();

// The export format choice (100 to 103) as the save dialog's filter command (5245, 5420, 5422,
// 5423) and as the converter's format index (0 BMP, 1 JPEG, 2 PNG, 3 TIFF); BMP for any other.
int FilterOfFormat(int format);
int SaveFormatIndex(int format);
