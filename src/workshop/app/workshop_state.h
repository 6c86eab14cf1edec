// The workshop's application-wide state: how it was started (host, units, the object-file version
// it hands back), its folders and resources, its windows, and the program-wide options that the
// settings record does not hold. One instance for the process; only the user-interface thread
// writes it. The folders it shares with the design model (program, per-user, shared and documents
// folders, the product folder name, the resource module) are kept in core's g_App, so that the
// model's own code finds them.
#pragma once
#include <windows.h>

#include <cstdint>

namespace workshop {

constexpr int kExchangePathSize = 512;
constexpr int kWorkshopCursorCount = 52;
constexpr int kAppCaptionSize = 64;

// The recent texts given when saving to a library: object names, descriptions and search keywords.
constexpr int kRecentTextLists = 3;
constexpr int kRecentTexts = 16;
constexpr int kRecentTextSize = 256;

// Host feature levels and the object-file versions they are handed back.
constexpr int32_t kNewestHostVersion = 15000;
constexpr int32_t kOldestHostVersion = 7000;
constexpr int32_t kFirstObjectVersion = 10000;
constexpr int32_t kNewestObjectVersion = 10004;

struct WorkshopState {
    // How the program was started (fixed at start-up).
    char ExchangeFilePath[kExchangePathSize];   // the host's exchange file; empty when none
    int32_t HostVersion;                        // 7000, 8000, 9000, 12000, 14000 or 15000
    int32_t ObjectFileVersion;                  // 10000..10004: the version written back to the host
    bool UseMetricUnits;
    bool StandaloneMode;                        // no host: closing saves like an ordinary editor

    // Folders of the workshop itself (the others are core's g_App folders).
    char* WorkshopDataFolder;                   // per-user data + "\PlugIns\Vextor"; null without it
    char traceImagePath[kExchangePathSize];     // WorkshopDataFolder + "\imageTrace.bmp"
    char helpFilePath[520];                     // program folder + "\Vextor.chm"
    char sharedPrefsSuffix[16];                 // "\QNPREFS.INI"

    char AppCaption[kAppCaptionSize];           // caption of the frame and of every message box
    int16_t screenWidth, screenHeight;
    int32_t beepEnabled;
    HMENU mainMenu;
    HACCEL accelerators;
    HPALETTE appPalette;
    COLORREF customColours[16];
    HCURSOR cursors[kWorkshopCursorCount];

    // The frame and its children.
    HWND frameWindow;
    HWND mdiClient;
    HWND renderWindow;                          // the 3D view ("RenderClass"), moved between surfaces
    HWND toolbarWindow;                         // the view toolbar
    HWND tooltipWindow;

    // Program-wide unit options (the settings record keeps the rest).
    int16_t metricDisplayUnit;                  // 5268 cm, 5269 dm, 5270 m
    int16_t elevationIncrement;                 // 1100..1104
    uint8_t workingElevationEnabled;            // "Enable Working Elevation"
    uint8_t showUnitSuffix;                     // FormatLength appends the unit while set

    // Options the view commands and the preferences keep.
    bool viewToolbarVisible;
    bool rotationOriginVisible;
    bool use3DTools;
    int16_t sidePanePage;
    int16_t materialsSubPage;                   // the side pane's sub-pages of materials and textures
    int16_t texturesSubPage;
    int16_t libraryCategory;
    int16_t materialApplyMode;
    bool useObjectColours;                      // "Use Object Color in WireFrame Mode"
    int16_t sizeFrom[3];                        // "Object Size" anchors of width, height, depth:
                                                // 0 left/top/back, 1 centre, 2 right/bottom/front
    char recentTexts[kRecentTextLists][kRecentTexts][kRecentTextSize];
    int32_t recentTextNext[kRecentTextLists];   // where each list's next text goes
};

extern WorkshopState g_Workshop;

// Puts every field to its start value (tests start each case from here).
void ResetWorkshopState();

} // namespace workshop
