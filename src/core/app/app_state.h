// AppState: the application-wide state of the main program. Most code reads the current design,
// its plan view and the main windows from here instead of taking them as parameters. Only the
// user-interface thread writes it. Fields are grouped by what they serve; a field without a start
// value in app_state.cpp starts zero, false or null.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/app/library_bar_state.h"
#include "core/base/rgb16.h"
#include "core/ids/cursor_ids.h"

struct Document;
struct Layer;
struct PlanObject;

constexpr int kLibrarySearchTextSize = 256;
constexpr int kHoverTextSize = 256;
constexpr int kAlertFlagCount = 8;
constexpr int kCustomColorCount = 16;
constexpr int kWebPaneSlots = 5;
constexpr int kFeedbackTextSize = 500;   // side of the square off-screen bitmap of the tools' live texts

// Pane kinds of the tool windows the frame creates; toolWindows[] is indexed by the kind.
constexpr int kPaneKindSlots = 94;

// Progress of a photo-realistic render as the worker reports it.
struct RenderProgressRecord {
    int16_t stage;               // 0 to 5
    char text[256];              // localised status text
};

struct AppState {
    // Program, resources and identity.
    HINSTANCE programInstance;
    HMODULE resourceModule;      // every menu, dialog, cursor, bitmap and string resource
    char* programFolder;         // installation folder, no trailing backslash (allocated)
    char productFolderName[64];  // "Domivo 15.0": sub-folder of the data folders; passed to add-ons
    char programCaption[64];     // frame caption
    char menuCaption[128];       // programCaption with every "&" doubled, for menu texts
    char messageCaption[128];    // caption of the program's message boxes
    char helpFileName[32];       // "\Domivo.chm"
    char helpFilePath[MAX_PATH]; // programFolder + helpFileName
    int16_t screenWidth, screenHeight;

    // Data folders and file names (each folder a 260-byte buffer, or null when it cannot be named).
    char* userDataFolder;        // per-user data: preferences, Undo and Recovery sub-folders
    char* sharedDataFolder;      // all-users data: content libraries, the shared preferences
    char* documentsFolder;       // the user's documents folder of the product
    char prefsFileName[16];      // "\QNPREFS.INI", appended to a data folder
    char traceImagePath[MAX_PATH];
    char vistaluxImagePath[MAX_PATH];
    uint32_t installationNumber; // the same for every instance started from one program folder

    // The frame's tool tips and panes (their windows are the shell's, shell/shell_windows.h).
    int32_t toolTipMaxWidth;     // the tool tip window's defaults, read once at frame creation
    int32_t toolTipAutoPopDelay;
    int32_t toolTipReshowDelay;
    int16_t lastSelectPaneId;    // last tool id of pane kind 1 (202)
    int16_t contentPaneRows;     // row count of the content pane (8)

    // Current design and tools.
    Document* currentDocument;   // null when no design is open
    int16_t currentToolId;       // -1 none; 200 once the Select pane exists
    uint8_t toolDragging;        // from the first movement of a plan press until after its release
    int16_t snapMode;            // 500 No Snap ... 508 On-Segment
    uint8_t snapLocked;
    int16_t currentPlan;         // 0 Foundation ... 9 Framing
    uint16_t toolCategory;       // content-list page 0 to 8
    int16_t libraryCategory;     // a library command id, -1 or 0 for none
    int16_t currentSidePane;     // 8050 to 8055, 0 none
    int16_t elevationDirection;  // 0 to 4; 5 or more none
    int16_t renderMode;          // 5558 or 5559
    PlanObject* symbolPrototypes2D;
    PlanObject* symbolPrototypes3D;
    char librarySearchTexts[3][kLibrarySearchTextSize];
    LibraryBarState libraryBar;  // what the library bar lists and where it stands in every mode
    // What the content list's library rows list, kept while a row is closed (the navigation pane
    // and its menus set them; the colour row's choice is colorRampMode below).
    int16_t objectRowChoice;     // 0 2D symbols, 1 3D objects, any other value accessories
    int16_t textureRowChoice;    // nonzero library textures, 0 custom materials
    int16_t plantRowChoice;      // nonzero library plants, 0 custom plants
    int16_t panelingRowChoice;   // nonzero paneling and wainscot
    uint8_t standardTrimFlag;    // standard base or crown trims instead of trim profile files
    uint8_t crownTrimsChosen;    // the trim library chosen is the crown trims' (else the base trims')

    // 3D scene.
    uint8_t sceneStale;          // the 3D scene must be rebuilt before it is shown again
    int32_t terrainGridSize[2];  // cell counts (rows, columns) of the current design's terrain grid
    uint8_t topographyFileMissing;             // the last design opened named a topography file that is gone
    char missingTopographyFile[MAX_PATH];      // that file's path, for the topography check

    // Modes and flags (0 or 1).
    uint8_t renderRunning;
    uint8_t escapeAbort;
    uint8_t undoDisabled;        // no undo snapshots or recovery copies: the user turned undo off, or a
                                 // snapshot failed to write or read
    uint8_t undoSuspended;       // set while the recovery dialog reopens designs
    uint8_t startupComplete;
    uint8_t openingFileIntoNewWindow;  // the next design window receives a file being opened
    uint8_t whiteBackground;     // plans paint on white (animation frames, 3D material picks, viewpoint tool)
    uint8_t suppressQuickStart;
    uint8_t systemBeepEnabled;
    uint8_t appActive;
    uint8_t justActivated;
    uint8_t statusLineHeld;
    uint8_t wheelZooming;
    uint8_t mdiClientNarrowed;
    uint8_t popupDismissed;
    uint8_t pane3DFlag;
    uint8_t texturedWire;
    uint8_t view3DFrameStale;    // the design changed: the 3D view renders a new frame at its next paint

    // Preferences held in memory (read at start-up, written when they change).
    COLORREF themeColor1, themeColor2, toolSelectionColor;
    RGB16 crossHairColour;
    uint8_t toolGuides;
    uint8_t rightClickHelp;
    int16_t colorRampMode;       // the content list's colour row: 0 colours, 1 colour ramp, 2 paints
    int16_t manualUpdate;
    uint8_t propertiesNoteRemind;
    uint8_t plantBarShown, plantBarForce;
    uint8_t miniTaskBar;
    int16_t taskBarHeight;       // 95, or 1 while the task bar is hidden
    uint8_t alertFlags[kAlertFlagCount];
    uint8_t lotExtend;
    uint8_t showQuickStartOnStartup;
    uint8_t enhancedHighlighting;
    uint8_t capturingPreview;    // the plan is being drawn for the design's preview picture: no highlights
    float selectRadius;          // pixels
    uint8_t snapToolsFlag;

    // Status bar and readouts.
    uint8_t floorButtonPressed;
    int32_t lastMenuHelpId, currentMenuHelpId;
    int16_t progressDotCount;
    DWORD progressDotTick;
    int32_t finalRenderStepsDone, finalRenderStepsCounted;
    int16_t finalRenderCallDivider;
    uint8_t renderCountingPass, renderFinalQuality, renderReflectionPass, animationExportRunning,
        progressBarSuppressed;
    RECT selectionFilterAnchor;

    // Command state.
    int32_t untitledCounter;     // number of the next "Untitled" design window
    int16_t newWindowCascade;    // 0 to 4
    int16_t designNameCounter;   // 1 to 99
    uint8_t saveFailed;          // raised when a save starts, cleared when a design save completes
    int32_t undoLevels;          // length of every design's undo ring, 1 to 50; not a preference
    int32_t paperModelTemplateNumber;  // next number of a paper-model template piece; 10 after a load
    RenderProgressRecord renderProgress;
    uint8_t renderProgressShown;
    uint8_t printAfterRender;
    uint8_t cabinetDesignerOpen;
    PlanObject* cabinetSourceObject;
    uint8_t splitLayout;
    uint8_t paletteBarShown;
    uint8_t workingFloorOnly;
    uint8_t mirrorInProgress, flipDone, pasteAtCursor, selectingAll;
    uint8_t repeatPlacement;     // Ctrl+D: a library item is placed again at every click until a right click
    uint8_t floatRefused;        // an object refused Float Above Topography (cleared before, reported after)
    PlanObject* groupBeingBuilt; // the group the Group command is filling; null otherwise
    int32_t groupCount;          // kind update 2000 counts the selected objects here; object command
                                 // 2001 counts the groups of one selected object tree
    uint8_t groupCountTooLarge;  // a selected object tree holds more than 25 groups: no grouping
    uint8_t libraryGroupMove;    // a library-object group is being moved or scaled: no 3D refresh per member
    uint32_t alignAnchorSerial;  // Serial of the object the selection is aligned to (the last one picked)
    float elevationAmount;       // feet, of Set Elevation and Raise Elevation (12 times it in inches)
    float mirrorCentre[2];       // plan point (x, y) or mirror line the flip and mirror commands work about
    uint8_t designModified;      // an edit changed the design
    uint8_t allowProtectedGroupCopy;  // builders copying parts of a protected group set it around the copy
    uint8_t importIntoActiveFloor;
    uint8_t objectReadFailed;
    Layer* templateFloor;
    uint8_t paperModelFloors[3];
    char zoneMapPath[MAX_PATH];

    // Plant growth: the last growth stage (23, 20 years, until the planting-age dialog changes it)
    // and whether the pointer is over the growth control or its buttons are held.
    int16_t plantGrowthMaxStage;
    uint8_t plantGrowthHover;

    // Tool-button and pane interaction.
    RECT hoverRect;
    uint8_t hoverDrawn;
    uint16_t planTabCount;       // 10
    uint8_t planTabPressed;

    // Inter-program state.
    int32_t SessionId;
    uint8_t messagesRegistered;
    UINT workbenchClosingMessage, workbenchClosingNoUpdateMessage, workbenchCloseNowMessage,
        updateCustomTextureMessage, cabinetClosingMessage, cabinetClosingNoUpdateMessage,
        hubRequestCloseMessage, addonClosingUpdateMessage, addonClosingNoUpdateMessage,
        addonOpenMessage, addonNotifyMessage, updaterOpenMessage, updaterClosingMessage,
        updaterForceCloseMessage;
    UINT spreadsheetClosingMessage, spreadsheetUpdateMessage, scalerDoneMessage;
    uint8_t workshopOpen;
    PlanObject* workshopSourceObject;
    Document* workshopDocument;  // the design the workshop was started from (set with workshopOpen)
    Document* cabinetDocument;   // the design the cabinet designer was started from (with cabinetDesignerOpen)
    PlanObject* returnedObject;  // the object the last object-file read made; lent
    char returnedObjectName[256];  // the name that read took from the file; empty when none
    uint8_t addonRecentred;      // the add-on's objects were moved to the centre for it
    float addonCentreOffset[2];  // that move (x, z), which the return undoes
    char currentAddonCategory[250];
    int32_t openAddonId;
    int32_t launchedAddonId;
    uint8_t singleObjectExchange;  // the exchange file being written is for the selected object only
    uint8_t singleObjectRead;      // the exchange file being read came from the single-object add-on
    uint8_t updaterRunning;
    void* mouse3DDevice;         // open 3D-mouse device; null when none

    // Plan drawing state.
    uint8_t printMode;
    HDC printDC;
    float printScaleX, printScaleY;
    uint8_t dxfExportActive;
    uint8_t exportCollecting;
    PlanObject* exportCurrentObject;
    uint8_t perspectiveFlag;
    uint8_t highlightPenActive;
    int32_t highlightPenWidth;
    RGB16 highlightPenColour;
    uint8_t greenTipMode;
    PlanObject* objectBeingDrawn;
    uint8_t temporaryDimensionMode;  // set around the drawing of a temporary feedback dimension
    uint8_t outlineOnlyPass;     // 3D picking, navigation and animation frames: bare outlines only
    uint8_t dragRedrawActive;    // a selection or point entry drags: kind drawers other than texts skipped
    uint32_t filletTargetSerial; // Serial of the object the fillet tool previews
    PlanObject* filletPreviewObject;  // drawn in that object's place while the fillet tool drags

    // Design window and plan view state.
    int32_t planScrollX, planScrollY;
    float viewOffset;
    int32_t selectedPointObjectSerial;
    HDC planBackBufferDC;
    HBITMAP planBackBufferBitmap;
    uint8_t topographyPass;
    uint8_t segmentSelected;
    int32_t designCounter;       // gives each new Document its documentNumber
    char lastTraceImageName[MAX_PATH];
    uint8_t freeingLayers;
    int32_t roomHoverIndex;      // the room or wall perimeter the mouse highlights; -1 for none
    int16_t roomHoverKind;       // 0 none, 1 a room, 2 a wall perimeter
    uint8_t mezuraDrawn;         // the Mezura was drawn once: its end squares shrink to their drawn size

    // Shared drawing resources.
    RGB16 screenColor;           // program-wide screen colour of the Screen Colors dialog
    COLORREF themeLightColour;   // light panel colour derived from the theme's start colour
    COLORREF paneBackgroundColour;
    COLORREF customColors[kCustomColorCount];
    POINT colourDialogAnchor;    // top-left of the pane that opens a placed colour chooser
    LOGFONTA defaultObjectFont;
    LOGFONTA defaultTextFont;    // of text objects that carry no font of their own
    LOGFONTA defaultLabelFont;   // of text windows that carry none
    LOGFONTA currentTextFont;
    char paneHoverText[kHoverTextSize];
    char entryHoverText[kHoverTextSize];
};

extern AppState g_App;

// Fills customColors with the sixteen colours every colour chooser offers at first.
void InitCustomColors();

// The folder under which the content library lies: the shared data folder; null while unknown.
const char* LibraryRootFolder();
