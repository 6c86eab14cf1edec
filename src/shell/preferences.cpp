// QNPREFS.INI: the readers and writers of every preference group and the recent-designs ring.
// Integers are read with profile-integer rules (a missing key gives its default, text without
// leading digits reads as 0) and written as decimal text, one key at a time.
#include "shell/preferences.h"

#include <windows.h>

#include <cstdio>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "shell/shell_windows.h"

// Stands for an empty slot in two ways: ClearRecentDesigns writes it into the file, and the
// readers pass it as the default for a missing key, so both cases look alike. It stays
// untranslated in the file; if the text changed, slots cleared earlier would read as real paths.
const char kBrowseEntry[] = "(browse...)";

namespace {

// Entry i of the menu has the id kRecentFirstId + i, and the clear command follows the tenth
// entry. BuildRecentDesignsMenu deletes everything from the first id to the last, so the eleven
// ids must stay consecutive.
constexpr int kRecentFirstId = IDM_FILE_OPEN_RECENT_BROWSE;
constexpr int kRecentClearId = IDM_FILE_OPEN_RECENT_CLEAR_RECENT_LIST;

// The colour sections as the reader visits them; `field` picks the channel record.
enum ColourTarget {
    // kPlan0 to kPlan8 must stay consecutive and in this order, because ColourField turns them
    // into an index by subtracting kPlan0.
    kForeground, kBackground, kInactive, kPlan0, kPlan1, kPlan2, kPlan3, kPlan4, kPlan5, kPlan6, kPlan7,
    kPlan8, kPerimeter, kWireBackground, kFraming, kGrid, kMinorGrid, kCrossHair,
};

// Ties a section name of the file to the colour it holds and to that colour's default. The section
// name is stored in users' files, so renaming one makes the saved colour fall back to its default.
struct ColourSection {
    const char* section;
    ColourTarget target;
    // Channels run from 0 to 65535, unlike the 8-bit theme colours. The values serve both as
    // defaults for missing keys and as the colours RestoreDefaultScreenColors puts back.
    RGB16 defaults;
};

// Reader order: Detail is followed by Perimeter and WireBackground, then Framing.
const ColourSection kReadOrder[] = {
    {"ForegroundColor", kForeground, {0, 0, 0}},
    {"BackgroundColor", kBackground, {65535, 65535, 65535}},
    {"InactiveColor", kInactive, {53456, 59624, 65535}},
    {"FoundationColor", kPlan0, {49344, 0, 0}},
    {"FloorColor", kPlan1, {0, 0, 0}},
    {"ElectricalColor", kPlan2, {65535, 32896, 0}},
    {"PlumbingColor", kPlan3, {0, 49344, 49344}},
    {"RoofingColor", kPlan4, {0, 0, 49344}},
    {"HVACColor", kPlan5, {49344, 0, 49344}},
    {"DeckColor", kPlan6, {49344, 31868, 8224}},
    {"LandscapeColor", kPlan7, {0, 49344, 0}},
    {"DetailColor", kPlan8, {0, 16448, 34952}},
    {"PerimeterColor", kPerimeter, {61680, 61680, 61680}},
    {"WireBackgroundColor", kWireBackground, {0, 0, 0}},
    {"FramingColor", kFraming, {49344, 0, 0}},
    {"GridColor", kGrid, {56540, 56540, 56540}},
    {"MinorGridColor", kMinorGrid, {59110, 59110, 59110}},
    {"CrossHairColor", kCrossHair, {57054, 58339, 61937}},
};

// Writer order: Framing comes before Perimeter and WireBackground.
const ColourTarget kWriteOrder[] = {
    kForeground, kBackground, kInactive, kPlan0, kPlan1, kPlan2, kPlan3, kPlan4, kPlan5, kPlan6, kPlan7, kPlan8,
    kFraming, kPerimeter, kWireBackground, kGrid, kMinorGrid, kCrossHair,
};

// The position of a key is also its index in g_App.alertFlags. Inserting or reordering names here
// without the same change to the flags would attach saved answers to the wrong alert.
const char* const kAlertKeys[kAlertFlagCount] = {
    "AutoNightDay", "WindowPlacement", "DoorPlacement", "AccessoryPlacement",
    "WallBreakPlacement", "DimPlacement", "ComponentPlacement", "BayPlacement",
};

// Pairs a 0-or-1 key of the file with its bit in SnapKinds. The mask itself is never stored as one
// number, so the bits can be told apart by name in the file.
struct SnapMaskKey {
    const char* key;
    uint32_t bit;
};
// With every key on, the bits add up to 32 + 8 + 4 + 2 + 1 = 47.
const SnapMaskKey kSnapMaskKeys[] = {
    {"Intersections", 32}, {"SegCenter", 8}, {"OnSegment", 4}, {"ObjCenter", 2}, {"ToPoint", 1},
};

// Folds "no document" and "document without settings" into one null, so that the callers need a
// single test before they touch the design.
DesignSettings* CurrentSettings() {
    return g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
}

// Returns a pointer into the live record, so writing through it changes the colour at once. The
// settings must not be null, except that the cross-hair colour comes from g_App and leaves them
// unused.
RGB16* ColourField(DesignSettings* s, ColourTarget target) {
    switch (target) {
    case kForeground: return &s->ForegroundColor;
    case kBackground: return &s->BackgroundColor;
    case kInactive: return &s->InactiveColor;
    case kPerimeter: return &s->PerimeterColor;
    case kWireBackground: return &s->WireBackgroundColor;
    case kFraming: return &s->FramingColor;
    case kGrid: return &s->GridColor;
    case kMinorGrid: return &s->MinorGridColor;
    case kCrossHair: return &g_App.crossHairColour;
    // The plan colours are picked by distance from kPlan0: kPlan3 gives PlanColors[3], kPlan8
    // gives PlanColors[8]. A new target that is not a plan colour needs its own case above, or it
    // would land here and index the array wrongly.
    default: return &s->PlanColors[target - kPlan0];
    }
}

// Lets the writer follow its own order while names stay in kReadOrder alone. That table has a row
// for every target, so the final return is just a fallback for a target added without one.
const ColourSection& SectionOf(ColourTarget target) {
    for (const ColourSection& section : kReadOrder) {
        if (section.target == target) {
            return section;
        }
    }
    return kReadOrder[0];
}

// Takes the path first, where the Windows call takes it last. The default applies to a missing
// key; a key that holds text such as "abc" gives 0 instead.
int ReadInt(const char* path, const char* section, const char* key, int defaultValue) {
    return static_cast<int>(GetPrivateProfileIntA(section, key, defaultValue, path));
}

// Creates the section or key when it is missing. The text must not be null, because the Windows
// call takes a null value as an order to delete the key.
void WriteText(const char* path, const char* section, const char* key, const char* text) {
    WritePrivateProfileStringA(section, key, text, path);
}

void WriteLong(const char* path, const char* section, const char* key, long value) {
    char text[24];
    snprintf(text, sizeof text, "%ld", value);
    WriteText(path, section, key, text);
}

void WriteUnsigned(const char* path, const char* section, const char* key, unsigned value) {
    char text[24];
    snprintf(text, sizeof text, "%u", value);
    WriteText(path, section, key, text);
}

// The lenient rule for flags: 2 or 7 counts as on, and 0 or text without digits as off.
uint8_t NonZero(int value) {
    return value != 0 ? 1 : 0;
}

// The strict rule for flags: 1 is on and everything else, 2 included, is off. Swapping it with
// NonZero changes how a hand-edited file is read.
uint8_t ExactlyOne(int value) {
    return value == 1 ? 1 : 0;
}

// Packs three keys into a COLORREF, red in the lowest byte. The defaults 255, 192, 0 give
// 0x00C0FF. Each channel keeps its low eight bits, so 256 in the file reads as 0 and 300 as 44.
COLORREF ReadThemeColour(const char* path, const char* section, int red, int green, int blue) {
    int r = ReadInt(path, section, "Red", red);
    int g = ReadInt(path, section, "Green", green);
    int b = ReadInt(path, section, "Blue", blue);
    return static_cast<COLORREF>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}

void WriteThemeColour(const char* path, const char* section, COLORREF colour) {
    WriteUnsigned(path, section, "Red", GetRValue(colour));
    WriteUnsigned(path, section, "Green", GetGValue(colour));
    WriteUnsigned(path, section, "Blue", GetBValue(colour));
}

// Gives the key of a slot, counted from 1. RecentPath10 is the longest valid one, and 24 bytes
// leave room even for the widest int.
void RecentKey(char* key, size_t size, int slot) {
    snprintf(key, size, "RecentPath%ld", static_cast<long>(slot));
}

// Slot of the entry k places after Begin, wrapping from 10 to 1. A Begin outside 1 to 10 (a file
// edited by hand) is brought into the ring rather than naming a key that does not exist.
int RecentSlot(int begin, int k) {
    // Counts from 0 so that the remainder wraps cleanly. With Begin 9 and k 3 it is (8 + 3) % 10 =
    // 1, which is slot 2.
    int zeroBased = (begin - 1 + k) % kRecentDesignCount;
    // The remainder of a negative number is negative in C++. Begin 0 with k 0 gives -1, becomes 9
    // here, and so names slot 10.
    if (zeroBased < 0) {
        zeroBased += kRecentDesignCount;
    }
    return zeroBased + 1;
}

} // namespace

// Acts as the gate of every reader and writer: when it returns false they leave both file and
// values alone. False also covers a path too long for the buffer, and `out` may then hold a
// cut-off path that must not be used.
bool GetPreferencesPath(char* out, size_t size) {
    if (!g_App.userDataFolder || size == 0) {
        return false;
    }
    int n = snprintf(out, size, "%s\\QNPREFS.INI", g_App.userDataFolder);
    // snprintf returns the length the full text would have, without the terminator. For a buffer
    // of 260 a result of 259 fits, while 260 means the last character was lost.
    return n > 0 && static_cast<size_t>(n) < size;
}

namespace {

// One flag key of the per-user file: read by its rule (exactly 1, or any value but 0) into `flag`,
// or written as "%ld" of 0 or 1. Nothing when the per-user folder is unknown.
void ReadFlagKey(const char* section, const char* key, int defaultValue, bool exactlyOne, uint8_t* flag) {
    char path[MAX_PATH];
    if (GetPreferencesPath(path, sizeof path)) {
        int value = ReadInt(path, section, key, defaultValue);
        *flag = exactlyOne ? ExactlyOne(value) : NonZero(value);
    }
}

void WriteFlagKey(const char* section, const char* key, uint8_t flag) {
    char path[MAX_PATH];
    if (GetPreferencesPath(path, sizeof path)) {
        // Any value but 0 is stored as 1, so the flag comes back on under both reading rules.
        WriteLong(path, section, key, flag ? 1 : 0);
    }
}

} // namespace

// Fills the colours of the current design. The cross-hair colour goes to g_App instead, yet it too
// is read just when a design with settings is there.
void ReadScreenColorSettings() {
    char path[MAX_PATH];
    DesignSettings* s = CurrentSettings();
    if (!s || !GetPreferencesPath(path, sizeof path)) {
        return;
    }
    for (const ColourSection& section : kReadOrder) {
        RGB16* colour = ColourField(s, section.target);
        // The cast keeps the low 16 bits, so 65535 is the largest value that survives and 65536
        // would become 0.
        colour->Red = static_cast<uint16_t>(ReadInt(path, section.section, "Red", section.defaults.Red));
        colour->Green = static_cast<uint16_t>(ReadInt(path, section.section, "Green", section.defaults.Green));
        colour->Blue = static_cast<uint16_t>(ReadInt(path, section.section, "Blue", section.defaults.Blue));
    }
}

void WriteScreenColorSettings() {
    char path[MAX_PATH];
    DesignSettings* s = CurrentSettings();
    if (!s || !GetPreferencesPath(path, sizeof path)) {
        return;
    }
    // The order decides where new sections land in the file; reading finds them by name and does
    // not depend on it.
    for (ColourTarget target : kWriteOrder) {
        const char* section = SectionOf(target).section;
        const RGB16* colour = ColourField(s, target);
        WriteUnsigned(path, section, "Red", colour->Red);
        WriteUnsigned(path, section, "Green", colour->Green);
        WriteUnsigned(path, section, "Blue", colour->Blue);
    }
}

// Changes the settings in memory and leaves the file alone. The saved colours stay as they were
// until WriteScreenColorSettings runs for that design.
void RestoreDefaultScreenColors(DesignSettings* settings) {
    if (!settings) {
        return;
    }
    for (const ColourSection& section : kReadOrder) {
        // The cross-hair colour is the program's, not the design's.
        if (section.target != kCrossHair) {
            *ColourField(settings, section.target) = section.defaults;
        }
    }
    settings->Reserved1348 = kDefaultScreenColourWhite;
    settings->TopographyLineColor = kDefaultTopographyLineColour;
}

void ReadThemeColorSettings() {
    char path[MAX_PATH];
    if (!GetPreferencesPath(path, sizeof path)) {
        return;
    }
    g_App.themeColor1 = ReadThemeColour(path, "ThemeColor1", 242, 242, 242);
    g_App.themeColor2 = ReadThemeColour(path, "ThemeColor2", 150, 150, 150);
    g_App.toolSelectionColor = ReadThemeColour(path, "ToolSelectionColor", 255, 192, 0);
}

void WriteThemeColorSettings() {
    char path[MAX_PATH];
    if (!GetPreferencesPath(path, sizeof path)) {
        return;
    }
    WriteThemeColour(path, "ThemeColor1", g_App.themeColor1);
    WriteThemeColour(path, "ThemeColor2", g_App.themeColor2);
    WriteThemeColour(path, "ToolSelectionColor", g_App.toolSelectionColor);
}

void ReadToolGuidesSetting() {
    ReadFlagKey("Help", "ToolGuides", 0, false, &g_App.toolGuides);
}

void WriteToolGuidesSetting() {
    WriteFlagKey("Help", "ToolGuides", g_App.toolGuides);
}

void ReadRightClickHelpSetting() {
    char path[MAX_PATH];
    if (GetPreferencesPath(path, sizeof path)) {
        // Only the low eight bits count: 256 reads as off.
        g_App.rightClickHelp = static_cast<uint8_t>(ReadInt(path, "Help", "RightClickHelp", 1) & 0xFF);
    }
}

void ReadColorRampSetting() {
    char path[MAX_PATH];
    if (GetPreferencesPath(path, sizeof path)) {
        // The number is taken as it stands, without a range check beyond the cast to 16 bits, and
        // a missing key gives 2.
        g_App.colorRampMode = static_cast<int16_t>(ReadInt(path, "ColorTab", "ColorRamp", 2));
    }
}

void WriteColorRampSetting() {
    char path[MAX_PATH];
    if (GetPreferencesPath(path, sizeof path)) {
        WriteLong(path, "ColorTab", "ColorRamp", g_App.colorRampMode);
    }
}

void ReadManualUpdateSetting() {
    // The local starts with the present state, because ReadFlagKey leaves it untouched when the
    // folder is unknown. The assignment below then puts the same state back instead of an
    // undefined value.
    uint8_t manualUpdate = g_App.manualUpdate != 0;
    ReadFlagKey("PropertiesTab", "ManualUpdate", 0, false, &manualUpdate);
    g_App.manualUpdate = manualUpdate;
}

void WriteManualUpdateSetting() {
    WriteFlagKey("PropertiesTab", "ManualUpdate", g_App.manualUpdate != 0);
}

void ReadPropertiesNoteSetting() {
    ReadFlagKey("PropertiesNote", "Remind", 1, false, &g_App.propertiesNoteRemind);
}

void WritePropertiesNoteSetting() {
    WriteFlagKey("PropertiesNote", "Remind", g_App.propertiesNoteRemind);
}

void ReadPlantBarSettings() {
    ReadFlagKey("ToolsVisible", "PlantBar", 0, false, &g_App.plantBarShown);
    ReadFlagKey("ToolsVisible", "PlantBarForce", 1, false, &g_App.plantBarForce);
}

void WritePlantBarSettings() {
    WriteFlagKey("ToolsVisible", "PlantBar", g_App.plantBarShown);
    WriteFlagKey("ToolsVisible", "PlantBarForce", g_App.plantBarForce);
}

void ReadMiniTaskBarSetting() {
    char path[MAX_PATH];
    if (GetPreferencesPath(path, sizeof path)) {
        // The height is derived from the flag in the same step, so the two agree after a read.
        // With an unknown folder neither changes.
        g_App.miniTaskBar = NonZero(ReadInt(path, "ToolsVisible", "MiniTaskBar", 0));
        g_App.taskBarHeight = g_App.miniTaskBar ? 1 : 95;
    }
}

// Stores the flag alone; the height is not kept in the file, because the reader works it out
// again.
void WriteMiniTaskBarSetting() {
    WriteFlagKey("ToolsVisible", "MiniTaskBar", g_App.miniTaskBar);
}

void ReadAlertMessageSettings() {
    char path[MAX_PATH];
    if (!GetPreferencesPath(path, sizeof path)) {
        return;
    }
    for (int i = 0; i < kAlertFlagCount; ++i) {
        // A missing key counts as 1, so an alert is on until the file says otherwise.
        g_App.alertFlags[i] = NonZero(ReadInt(path, "AlertMessages", kAlertKeys[i], 1));
    }
}

void WriteAlertMessageSettings() {
    char path[MAX_PATH];
    if (!GetPreferencesPath(path, sizeof path)) {
        return;
    }
    for (int i = 0; i < kAlertFlagCount; ++i) {
        WriteLong(path, "AlertMessages", kAlertKeys[i], g_App.alertFlags[i] ? 1 : 0);
    }
}

void ReadCrossHairSetting() {
    char path[MAX_PATH];
    DesignSettings* s = CurrentSettings();
    if (s && GetPreferencesPath(path, sizeof path)) {
        s->CrossHairsVisible = NonZero(ReadInt(path, "CrossHairs", "Visible", 0));
    }
}

void WriteCrossHairSetting() {
    char path[MAX_PATH];
    DesignSettings* s = CurrentSettings();
    if (s && GetPreferencesPath(path, sizeof path)) {
        WriteLong(path, "CrossHairs", "Visible", s->CrossHairsVisible ? 1 : 0);
    }
}

void ReadLotExtendSetting() {
    ReadFlagKey("RenderOptions", "LotExtend", 1, false, &g_App.lotExtend);
}

void WriteLotExtendSetting() {
    WriteFlagKey("RenderOptions", "LotExtend", g_App.lotExtend);
}

void ReadWelcomeSettings() {
    // Uses the strict rule: a missing key means on, while a stored 2 means off.
    ReadFlagKey("QuickStartWelcomeOptions", "ShowOnStartup", 1, true, &g_App.showQuickStartOnStartup);
}

void WriteWelcomeSettings() {
    WriteFlagKey("QuickStartWelcomeOptions", "ShowOnStartup", g_App.showQuickStartOnStartup);
}

void ReadEnhancedHighlightSetting() {
    ReadFlagKey("EnhancedHighlightOptions", "EnabledEnhancedHighlighting", 0, true, &g_App.enhancedHighlighting);
}

void WriteEnhancedHighlightSetting() {
    WriteFlagKey("EnhancedHighlightOptions", "EnabledEnhancedHighlighting", g_App.enhancedHighlighting);
}

void ReadAutoSnapSettings() {
    char path[MAX_PATH];
    DesignSettings* s = CurrentSettings();
    if (!s || !GetPreferencesPath(path, sizeof path)) {
        return;
    }
    s->AutoSnap = ExactlyOne(ReadInt(path, "AutoSnapOptions", "AutoSnapToWall", 1));
    // The bit of value 16 is never taken from the file.
    s->SnapKinds = 0;
    // The mask is rebuilt from 0, so a bit from the previous state cannot linger. A missing key
    // sets its bit: a file that holds just OnSegment=0 gives 47 - 4 = 43.
    for (const SnapMaskKey& key : kSnapMaskKeys) {
        if (ReadInt(path, "AutoSnapOptions", key.key, 1) == 1) {
            s->SnapKinds |= key.bit;
        }
    }
}

void WriteAutoSnapSettings() {
    char path[MAX_PATH];
    DesignSettings* s = CurrentSettings();
    if (!s || !GetPreferencesPath(path, sizeof path)) {
        return;
    }
    // Eight bytes hold seven characters and the terminator. The value is written as its plain
    // number, not folded to 0 or 1, and the reader takes nothing but 1 as on.
    char text[8];
    snprintf(text, sizeof text, "%d", s->AutoSnap);
    WriteText(path, "AutoSnapOptions", "AutoSnapToWall", text);
    for (const SnapMaskKey& key : kSnapMaskKeys) {
        // Tests one bit per key, so a set bit outside the table, such as 16, is not saved.
        WriteLong(path, "AutoSnapOptions", key.key, (s->SnapKinds & key.bit) ? 1 : 0);
    }
}

void ReadLaserAlignSetting() {
    char path[MAX_PATH];
    if (!GetPreferencesPath(path, sizeof path)) {
        return;
    }
    uint8_t on = ExactlyOne(ReadInt(path, "AutoSnapOptions", "LaserAlign", 1));
    if (DesignSettings* s = CurrentSettings()) {
        s->LaserAlignment = on;
    }
}

void WriteLaserAlignSetting() {
    char path[MAX_PATH];
    DesignSettings* s = CurrentSettings();
    if (!s || !GetPreferencesPath(path, sizeof path)) {
        return;
    }
    char text[8];
    snprintf(text, sizeof text, "%d", s->LaserAlignment);
    WriteText(path, "AutoSnapOptions", "LaserAlign", text);
}

void ReadSnapSensitivitySetting() {
    char path[MAX_PATH];
    if (!GetPreferencesPath(path, sizeof path)) {
        return;
    }
    // The default of 0 is not a usable radius: a missing key, a stored 0 and a negative number all
    // end as 12 through the test below.
    int radius = ReadInt(path, "AutoSnapOptions", "SnapSens", 0);
    // A tolerance of 0 or below would let nothing be hit or snapped.
    if (radius <= 0) {
        radius = 12;
    }
    // The radius lives in two places, the program-wide value and the design's own copy. The first
    // is set even without a design.
    g_App.selectRadius = static_cast<float>(radius);
    if (DesignSettings* s = CurrentSettings()) {
        s->PickRadius = static_cast<int16_t>(radius);
    }
}

void WriteSnapSensitivitySetting() {
    char path[MAX_PATH];
    DesignSettings* s = CurrentSettings();
    if (!s || !GetPreferencesPath(path, sizeof path)) {
        return;
    }
    char text[8];
    // The design's copy is what gets saved, so a change made to g_App.selectRadius alone would not
    // reach the file.
    snprintf(text, sizeof text, "%d", s->PickRadius);
    WriteText(path, "AutoSnapOptions", "SnapSens", text);
}

void ReadRenderModeSetting() {
    char path[MAX_PATH];
    if (!GetPreferencesPath(path, sizeof path)) {
        return;
    }
    // 0 and 2 choose photo-realistic rendering and every other number the plain 3D mode. A missing
    // key gives 2; the writer stores only 0 or 1, and both read back as the mode they came from.
    int mode = ReadInt(path, "RenderMode", "ActiveMode", 2);
    g_App.renderMode =
        (mode == 0 || mode == 2) ? IDM_3D_RENDERING_MODE_PHOTO_REALISTIC_RENDERING : IDM_3D_RENDERING_MODE_3D_RENDERING;
}

void WriteRenderModeSetting() {
    char path[MAX_PATH];
    if (GetPreferencesPath(path, sizeof path)) {
        WriteLong(path, "RenderMode", "ActiveMode", g_App.renderMode == IDM_3D_RENDERING_MODE_3D_RENDERING ? 1 : 0);
    }
}

void ClearSnapToolsFlag() {
    g_App.snapToolsFlag = 0;
}

// Reads the whole ring back from the file, so callers must write their changes before calling it.
// It can run any number of times, because it removes its earlier items first.
void BuildRecentDesignsMenu() {
    char path[MAX_PATH];
    HMENU bar = g_Windows.mainMenu;
    if (!bar || !GetPreferencesPath(path, sizeof path)) {
        return;
    }
    // A maximised design window puts its window menu in front of the File menu.
    HMENU file = GetSubMenu(bar, GetMenuItemCount(bar) > 7 ? 1 : 0);
    // The submenu is found by position, as the third item of the File menu. Adding or removing an
    // item above it means changing this index.
    HMENU recent = file ? GetSubMenu(file, 2) : nullptr;
    if (!recent) {
        return;
    }
    // Deleting by id leaves other items of the submenu alone. An id that is not there, as on the
    // first build, just makes the call fail.
    for (int id = kRecentFirstId; id <= kRecentClearId; ++id) {
        DeleteMenu(recent, id, MF_BYCOMMAND);
    }
    // The separator is the item of id 0.
    while (DeleteMenu(recent, 0, MF_BYCOMMAND)) {
    }
    int begin = ReadInt(path, "Recent", "Begin", 1);
    for (int i = 0; i < kRecentDesignCount; ++i) {
        char key[24];
        char entry[kRecentPathSize];
        RecentKey(key, sizeof key, RecentSlot(begin, i));
        GetPrivateProfileStringA("Recent", key, kBrowseEntry, entry, sizeof entry, path);
        // The comparison uses the stored English text, and the translation happens for display
        // alone. Comparing with the translated text would miss empty slots in other languages.
        const char* shown = lstrcmpA(entry, kBrowseEntry) == 0 ? GetLocalizedString(kBrowseEntry) : entry;
        char label[512];
        // The tenth entry gets 0 as its access key, since "&10" would underline the 1 that the
        // first entry already uses.
        if (i == 9) {
            snprintf(label, sizeof label, "1&0 %s", shown);
        } else {
            snprintf(label, sizeof label, "&%ld   %s", static_cast<long>(i + 1), shown);
        }
        // The offset i in the id is the same n that GetRecentDesignPath takes, as both count from
        // Begin.
        AppendMenuA(recent, MF_STRING, kRecentFirstId + i, label);
    }
    // Must carry id 0, which is how the next rebuild finds and removes it.
    AppendMenuA(recent, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(recent, MF_STRING, kRecentClearId, GetLocalizedString("&Clear Recent Designs List..."));
}

void AddRecentDesign(const char* designPath) {
    char path[MAX_PATH];
    if (!designPath || !GetPreferencesPath(path, sizeof path)) {
        return;
    }
    // Looks through all ten slots in file order, as the position does not matter for a match. A
    // design already listed keeps its place and is not moved to the front.
    for (int slot = 1; slot <= kRecentDesignCount; ++slot) {
        char key[24];
        char entry[kRecentPathSize];
        RecentKey(key, sizeof key, slot);
        GetPrivateProfileStringA("Recent", key, kBrowseEntry, entry, sizeof entry, path);
        if (lstrcmpiA(entry, designPath) == 0) {
            return;
        }
    }
    // The slot before Begin holds the oldest entry, because newer to older runs upwards from
    // Begin. With Begin 4 the tenth entry is in slot 3, so 3 is overwritten and becomes Begin.
    // RecentSlot first brings a stray Begin into 1 to 10.
    int slot = RecentSlot(ReadInt(path, "Recent", "Begin", 1), 0) - 1;
    // Stepping back from slot 1 gives 0, which wraps to slot 10.
    if (slot <= 0) {
        slot = kRecentDesignCount;
    }
    WriteLong(path, "Recent", "Begin", slot);
    char key[24];
    RecentKey(key, sizeof key, slot);
    WriteText(path, "Recent", key, designPath);
    // Comes last because the menu is built from the file, where the new Begin and path must
    // already be.
    BuildRecentDesignsMenu();
}

void GetRecentDesignPath(char* out, size_t size, int n) {
    char path[MAX_PATH];
    if (!out || size == 0) {
        return;
    }
    // Makes the result a valid empty string before the step that can fail.
    out[0] = '\0';
    if (!GetPreferencesPath(path, sizeof path)) {
        return;
    }
    char key[24];
    RecentKey(key, sizeof key, RecentSlot(ReadInt(path, "Recent", "Begin", 1), n));
    // An unused slot gives "(browse...)", not an empty string, so the caller has to compare with
    // kBrowseEntry before opening the result. A longer path is cut to fit `size`.
    GetPrivateProfileStringA("Recent", key, kBrowseEntry, out, static_cast<DWORD>(size), path);
}

void ClearRecentDesigns() {
    char path[MAX_PATH];
    if (!GetPreferencesPath(path, sizeof path)) {
        return;
    }
    // The slots are overwritten and not deleted. Begin may stay as it is, since with all slots
    // empty any starting point is as good as another, and the next design added steps back from
    // it.
    for (int slot = 1; slot <= kRecentDesignCount; ++slot) {
        char key[24];
        snprintf(key, sizeof key, "RecentPath%d", slot);
        WriteText(path, "Recent", key, kBrowseEntry);
    }
    BuildRecentDesignsMenu();
}
