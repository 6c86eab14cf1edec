// The one shared open/save dialog record of the program, its presets for design and exchange
// files, the generic choosers, and the return to the program folder after a dialog.
#pragma once
#include <windows.h>

// Size of the path and title buffers the choosers fill.
constexpr int kFileDialogBufferSize = 512;

// Presets: fill the shared record for one kind of file (owner, filter description, default
// extension). The caller then puts the initial file name (a wildcard list or a proposed name) into
// its path buffer and runs a chooser.
void PrepareDesignOpenDialog(HWND owner);
void PrepareDesignSaveDialog(HWND owner);
void PrepareExchangeOpenDialog(HWND owner);
// The topography files (.QTO) an old design may name.
void PrepareTopographyOpenDialog(HWND owner);

// Palette files (.QNPAL), imported and exported by the palette menu.
void PreparePaletteFileDialog(HWND owner);

// The object workshop's own files: "Quarn Vextor (*.QOB)" and "All Files (*.*)", default extension
// "QOB", starting in `initialFolder` when one is given (the record keeps a copy).
void PrepareObjectFileDialog(HWND owner, const char* initialFolder);

// The workshop's two line exports: "DXF Files (*.DXF)", default extension "dxf". The choosers are
// save dialogs titled "Export DXF (2D)" / "Export DXF (3D)" over their own filter texts, hiding the
// read-only box and asking before a file is replaced. True when a file was chosen.
void PrepareDxfFileDialog(HWND owner);
bool ChooseDxf2DExportFile(HWND owner, char* path, char* title);
bool ChooseDxf3DExportFile(HWND owner, char* path, char* title);

// The presets of the two object imports (the program's instance as the dialog's module), and of
// a picture's bitmap and the VRML export (whose path buffer holds kVrmlPathBufferSize bytes).
void PrepareObjectImportDialog(HWND owner);
void PrepareCabinetImportDialog(HWND owner);
void InitBmpOpenDialog(HWND owner);
// The pictures the workshop traces over: bitmap and texture files, a file that must exist, the
// folder the last one came from to start in (the record keeps a copy).
void PrepareTracePictureDialog(HWND owner, const char* initialFolder);
void InitVrmlExportDialog(HWND owner);
constexpr int kVrmlPathBufferSize = 260;

// The import choosers: the open dialog as the preset left it (no flags, so the read-only box
// shows), titled "Import Quarn 3D Object" or "Import Quarn Joinvell Object". The VRML chooser is
// a save dialog titled "Export VRML" that asks before replacing a file. True when a file was
// chosen.
bool ChooseObjectImportFile(HWND owner, char* path, char* title);
bool ChooseCabinetImportFile(HWND owner, char* path, char* title);
bool ChooseVrmlExportFile(HWND owner, char* path, char* title);

// Run the prepared open or save dialog with the caller's buffers (kFileDialogBufferSize bytes
// each). True when the user chose a file: `path` then holds its full path and `title` its name.
bool ChooseOpenFile(HWND owner, char* path, char* title);
bool ChooseSaveFile(HWND owner, char* path, char* title);

// The shared record itself, for dialogs that set every field of it (the picture dialogs, with
// their own filter lists, hook and template), and running it as they left it: only the owner and
// the buffers are set, the flags stay. True when the user chose a file.
struct tagOFNA;
tagOFNA* SharedFileDialogRecord();
bool RunPreparedFileDialog(bool save, HWND owner, char* path, char* title);

// Makes the program folder the current directory again; nothing when it is not known.
void RestoreProgramDirectory();

// Tests answer the dialogs instead of the user: the hook receives the prepared record (the filter
// and default extension of the last preset, the buffers holding the initial name) and returns
// what the dialog would. Null restores the real dialogs; returns the previous hook.
using FileDialogHook = bool (*)(bool save, OPENFILENAMEA* record);
FileDialogHook SetFileDialogHook(FileDialogHook hook);

// An open dialog of its own: `filterCount` pairs of a description (localised here) and a pattern,
// the localised `title`, an existing file asked for, the read-only box hidden; `path` holds 260
// characters. Answered by the hook too. True when a file was chosen.
bool ChooseFileToOpen(HWND owner, char* path, const char* const* filters, int filterCount, const char* title);
