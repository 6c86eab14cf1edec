// Saving the selection as a template of the template library: the template file (a design stream
// of the selected objects, palettes resolved), its information file (.QTD) and its 150 x 150
// preview (.QTP), taken from the 3D view or from the plan zoomed onto the selection.
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignSettings;

// SaveSelectionAsTemplate is declared with the other library pane services in
// content/library_panes.h.

// The dialog "Create Template" (template 2006) over the frame: 1 when the user chose a name and a
// category and pressed "Save To Library", 0 when cancelled or without settings.
int16_t ShowSaveTemplateDialog(DesignSettings* settings);
INT_PTR CALLBACK SaveTemplateDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Writes the template file of the current design's selection at `path`: version header, settings
// block, the active floor's room set (when it has rooms), every floor record with its selected
// objects (free-standing symbols left out) and the end tag. Palette references are written as the
// colours and textures they stand for. A file that cannot be written whole shows "File Save Error"
// and leaves no file behind; false then.
bool WriteTemplateFile(const char* path);

// Writes `path` as a width x height 24-bit BMP of the 3D view (`use3D`) or of the plan view, with
// the grid, the ruler, the trace image and the library side panel out of the picture.
void CaptureTemplatePreview(const char* path, int width, int height, bool use3D);
// Copies the 3D view (scaled whole, centred, proportions kept) or the square around the plan
// view's logical origin into a width x height BMP file; a file that cannot be made beeps. Nothing
// without a design, the frame or the view.
void SaveWindowAsBitmap(const char* path, int width, int height, bool use3D);
// Zooms the plan view onto the (selected) objects of every floor and scrolls their centre into
// the middle of the view.
void ZoomPlanToSelection(HWND planView, bool selectedOnly);

// The template state kept for the program's run: the last name and the preview choice.
struct TemplateSaveState {
    char name[251];
    char description[251];
    bool preview3D;
};
TemplateSaveState& TemplateSaveSettings();

// True when `name` may name a library file: not empty and none of \ / : * ? " . < > |.
bool IsValidLibraryFileName(const char* name);
// The text of the message that refuses a name: "File name is invalid." and the characters.
const char* InvalidFileNameMessage();
