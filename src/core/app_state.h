// AppState: the application-wide state of the main program. Most code reads the current design,
// its plan view and the main windows from here instead of taking them as parameters. Only the
// user-interface thread writes it.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/rgb16.h"

struct Document;
struct PlanObject;

struct AppState {
    // Program, resources and identity.
    HINSTANCE programInstance;
    HMODULE resourceModule;      // every menu, dialog, cursor, bitmap and string resource
    char* programFolder;         // installation folder, no trailing backslash
    char messageCaption[128];    // caption of the program's message boxes

    // Data folders (each a 260-byte buffer or null until found).
    char* userDataFolder;        // per-user data: preferences, Undo and Recovery sub-folders
    char* sharedDataFolder;      // all-users data: content libraries, the shared preferences
    char* documentsFolder;       // the user's documents folder of the product

    // Main windows.
    HWND frameWindow;
    HWND mdiClientWindow;
    HWND planViewWindow;         // plan view of the active design window

    // Current design.
    Document* currentDocument;   // null when no design is open
    int32_t designCounter;       // gives each new Document its documentNumber

    // Modes and flags.
    uint8_t openingFileIntoNewWindow;  // the next design window receives a file being opened
    uint8_t whiteBackground;     // plans paint on white (animation frames, 3D material picks, viewpoint tool)

    // 3D scene.
    uint8_t sceneStale;          // the 3D scene must be rebuilt before it is shown again

    // Companion programs.
    PlanObject* workshopSourceObject;  // the object the workshop was started on; freeing it clears this

    // Colours.
    RGB16 screenColor;           // program-wide screen colour of the Screen Colors dialog
    COLORREF themeLightColour;   // light panel colour derived from the theme's start colour
    COLORREF paneBackgroundColour;
};

extern AppState g_App;
