// The command families the router dispatches to: every command id that has a case, the family
// that carries it out, and what each family reads of the design for one command.
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignSettings;
struct Layer;

enum CommandFamily {
    kNoFamily,                   // no case: the id is passed on to the active design window
    kFileFamily,                 // New, Open, Save, Close, Exit, recent designs
    kImportExportFamily,         // import, export and printing
    kEditFamily,
    kViewFamily,                 // plan view, floors, plans, grid, display and panes
    kView3DFamily,               // 3D view, rendering, navigation, lighting, animation
    kPhotoRenderFamily,
    kCompanionFamily,            // programs started from the frame
    kHelpFamily,                 // help and options
    kConsumedFamily,             // a case that does nothing
};

// What the router hands a family for one command, taken after its guards: the current design's
// settings, its first floor and view layer (null when no design is open), and the plan view's
// client rectangle in logical plan coordinates.
struct CommandSnapshot {
    DesignSettings* settings;
    Layer* firstLayer;
    Layer* viewLayer;
    RECT planClient;
};

// The family that has a case for the command id.
CommandFamily CommandFamilyOf(WORD id);

// True while a family's handler still stands in: its menu items are greyed rather than left to do
// nothing. Every family is built now; a family whose work is taken out again answers true here.
bool IsStandInFamily(CommandFamily family);
// True for a command of a built family whose work is done by a service, dialog, pane or view that
// stands in: its menu item is greyed as well. Every command's work is built now.
bool IsStandInCommand(WORD id);

// The families: each carries out its command and returns the router's result (true: handled).
bool HandleFileCommand(HWND frame, WORD id, LPARAM lParam);
bool HandleImportExportCommand(HWND frame, WORD id, LPARAM lParam, const CommandSnapshot& snapshot);
bool HandleEditCommand(HWND frame, WORD id, LPARAM lParam, const CommandSnapshot& snapshot);
bool HandleViewCommand(HWND frame, WORD id, LPARAM lParam, const CommandSnapshot& snapshot);
bool HandleView3DCommand(HWND frame, WORD id, LPARAM lParam, const CommandSnapshot& snapshot);
bool HandlePhotoRenderCommand(HWND frame, WORD id, LPARAM lParam, const CommandSnapshot& snapshot);
bool HandleCompanionCommand(HWND frame, WORD id, LPARAM lParam, const CommandSnapshot& snapshot);
// Starts the installed video player (companion_commands.cpp) on a file of the program folder's
// Videos folder; a player that cannot start is reported.
void PlayInstalledVideo(const char* videoFile);
bool HandleHelpCommand(HWND frame, WORD id, LPARAM lParam, const CommandSnapshot& snapshot);
