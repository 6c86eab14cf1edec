// The preferences file QNPREFS.INI in the per-user data folder: one reader and one writer per
// group of keys, and the ring of recent designs with its menu. Readers leave the values as they
// were when the per-user folder is unknown and take each key's default when the file, section or
// key is missing; writers write the current values key by key. Nothing is written at exit.
#pragma once
#include <cstddef>

#include "core/base/rgb16.h"
#include "core/needs/needs_library_shell.h"
#include "core/needs/needs_shell.h"

struct DesignSettings;

// Program-wide groups.
void ReadThemeColorSettings();
void WriteThemeColorSettings();
void ReadToolGuidesSetting();
void WriteToolGuidesSetting();
void ReadRightClickHelpSetting();
void ReadColorRampSetting();
// WriteColorRampSetting: core/needs/needs_library_shell.h.
void ReadManualUpdateSetting();
void WriteManualUpdateSetting();
void ReadPropertiesNoteSetting();
void WritePropertiesNoteSetting();
void ReadPlantBarSettings();
// WritePlantBarSettings: core/needs/needs_shell.h.
void ReadMiniTaskBarSetting();        // also sets the task-bar height: 1 when collapsed, else 95
void WriteMiniTaskBarSetting();
void ReadAlertMessageSettings();

void ReadLotExtendSetting();
void WriteLotExtendSetting();
void ReadWelcomeSettings();
void WriteWelcomeSettings();
void ReadEnhancedHighlightSetting();
void WriteEnhancedHighlightSetting();
void ReadRenderModeSetting();
void WriteRenderModeSetting();

// Groups of the current design: nothing without a design with settings (the select-radius reader
// still sets the program-wide radius, and the laser-alignment reader reads its key first).
void ReadScreenColorSettings();
void WriteScreenColorSettings();
// Puts the default of every screen colour of the preferences into the design's settings, and the
// defaults of the two further screen colours that the preferences do not keep: the white one and
// the topography lines' green. Nothing for null.
void RestoreDefaultScreenColors(DesignSettings* settings);
constexpr RGB16 kDefaultScreenColourWhite = {65535, 65535, 65535};
constexpr RGB16 kDefaultTopographyLineColour = {49601, 56797, 49601};
void ReadCrossHairSetting();
void WriteCrossHairSetting();
void ReadAutoSnapSettings();
void WriteAutoSnapSettings();
void ReadLaserAlignSetting();
void WriteLaserAlignSetting();
void ReadSnapSensitivitySetting();
void WriteSnapSensitivitySetting();

// The snap-tools flag is not kept in the file; start-up clears it.
void ClearSnapToolsFlag();

// The recent-designs ring: ten slots "RecentPath1" to "RecentPath10" in section Recent, and
// Begin, the slot of the newest entry. An empty slot holds "(browse...)".
constexpr int kRecentDesignCount = 10;
constexpr int kRecentPathSize = 510;   // buffer of a recent path read from the file
extern const char kBrowseEntry[];      // "(browse...)"

// Rebuilds the "Open &Recent" submenu of the File menu: ten entries 48000 to 48009, newest first,
// a separator and "&Clear Recent Designs List..." (48010). Nothing without the frame's menu.
void BuildRecentDesignsMenu();

// Puts a path at the front of the ring, overwriting the oldest slot, and rebuilds the menu.
// Nothing for a null path or one already in the ring (compared without regard to case).
void AddRecentDesign(const char* path);

// Copies the n-th newest entry (0 to 9) into `out` (`size` bytes, at least 1); empty when the
// per-user folder is unknown.
void GetRecentDesignPath(char* out, size_t size, int n);

// Writes "(browse...)" into all ten slots (Begin keeps its value) and rebuilds the menu.
void ClearRecentDesigns();

// The preferences file of the per-user folder, for tests; false when the folder is unknown.
bool GetPreferencesPath(char* out, size_t size);
