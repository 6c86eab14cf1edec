// What the picture boards' panel asks of the picture dialogs (exchange module).
#pragma once
#include <windows.h>

// The picture open dialog with its preview (exchange/image_output.h): prepared for the owner, then
// run on the caller's path buffer (MAX_PATH) and title buffer; true when a picture was chosen.
void PrepareImageOpenDialog(HWND owner);
bool ChooseImageFileSimple(HWND owner, char* file, char* fileTitle);
