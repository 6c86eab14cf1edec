// The check after a design was opened: a topography file it names that has gone missing is
// offered to be found, and topography of the older form is announced and converted.
#pragma once
#include <windows.h>

// Settles one case per call: the missing file first (the old topography then waits for the next
// check), else the old topography of the design that is open (an old design read before it is
// not converted here). Nothing without an open design and settings.
void CheckTopographyFile();

// The file dialog of topography files, starting at `path`; true when one was chosen (`path` and
// `title` hold kFileDialogBufferSize bytes).
bool ChooseTopographyFile(HWND owner, char* path, char* title);
