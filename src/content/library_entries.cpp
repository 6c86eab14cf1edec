// The entry windows of the library bar: their records, captions, tool tips, cursors, and the
// plant filter that keeps plants out of the bar.
#include "content/library_entries.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "content/textures/texture_paths.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/ids/cursor_ids.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/plant_info.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "io/profile_sections.h"

namespace {

// Serves as the default passed to each read, so a missing key comes back as this text and can be
// told from a key that exists but is empty. A key that really holds this word also reads as
// missing.
const char kDone[] = "Done";
const char kNoDescription[] = "no description";
constexpr DWORD kNameSize = 510;
constexpr DWORD kValueSize = 250;
constexpr int16_t kEdgingCategory = 5543;
// A mask with all 16 low bits set restricts nothing. FloriskFilterApplies treats the filter as off
// when all five masks hold it.
constexpr int32_t kAllBits = 0xFFFF;

// The keys of an item's information file are read a section at a time: a listing reads the
// captions of hundreds of items.

// An item information value; empty when the key is missing or the file is absent.
std::string ReadName(const ProfileSection& keys, const char* key) {
    char value[kNameSize];
    keys.Text(key, kDone, value, sizeof value);
    return strcmp(value, kDone) == 0 ? "" : value;
}

// A description counts when it is not empty and not the stand-in text.
bool ReadDescription(const ProfileSection& keys, const char* key, std::string* text) {
    char value[kValueSize];
    keys.Text(key, kNoDescription, value, sizeof value);
    // Two cases count as no description: a key present but empty, and a missing key, which returns
    // the default. In both cases *text keeps what it held before, so callers must look at the
    // result first.
    if (!value[0] || strcmp(value, kNoDescription) == 0) {
        return false;
    }
    *text = value;
    return true;
}

// A length key holds decimal inches written with a point, whatever the user's locale.
float ParseInches(const char* text) {
    // Parsed by hand because the C library's conversions follow the locale's decimal sign. "-12.5"
    // sets negative, builds 12 from the digits, then adds 5 * 0.1, giving -12.5. Parsing stops at
    // the first unexpected character, so "3 in" gives 3, "1,5" gives 1 and an empty text gives 0.
    const char* p = text;
    while (*p == ' ') {
        p++;
    }
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') {
        p++;
    }
    double value = 0.0, scale = 1.0;
    for (; *p >= '0' && *p <= '9'; p++) {
        value = value * 10.0 + (*p - '0');
    }
    if (*p == '.') {
        for (p++; *p >= '0' && *p <= '9'; p++) {
            scale /= 10.0;
            value += (*p - '0') * scale;
        }
    }
    return (float)(negative ? -value : value);
}

std::string FormattedInches(float inches) {
    char text[64] = "";
    FormatLength(inches, text);
    return text;
}

// A length counts when its key exists and is not empty; `existsOnly` also takes an empty one.
bool ReadLength(const ProfileSection& keys, const char* key, bool existsOnly, std::string* text) {
    char value[kValueSize];
    keys.Text(key, kDone, value, sizeof value);
    // With existsOnly an empty value goes on to ParseInches and shows as a zero length. Without
    // it, an empty value is dropped like a missing key.
    if (strcmp(value, kDone) == 0 || (!existsOnly && !value[0])) {
        return false;
    }
    *text = FormattedInches(ParseInches(value));
    return true;
}

// Name, a separator and the description, the width and the height, as openings, trims and
// components show them.
std::string NamedWithSizes(const char* nameKey, const char* descriptionKey, const char* widthKey,
                           const char* heightKey, bool heightWhenEmpty, bool withSizes, const char* file) {
    const ProfileSection keys(file, "Description");
    std::string caption = ReadName(keys, nameKey), part;
    if (ReadDescription(keys, descriptionKey, &part)) {
        caption += "   -   " + part;
    }
    // The height is nested in the width's branch, so an item without a width shows no height
    // either. With both present the caption reads "Name   -   Description   -   W x H".
    if (withSizes && ReadLength(keys, widthKey, false, &part)) {
        caption += "   -   " + part;
        if (ReadLength(keys, heightKey, heightWhenEmpty, &part)) {
            caption += " x " + part;
        }
    }
    return caption;
}

// A picture's caption: its name, its repeat size (or "Stretch") and whether black is transparent.
std::string PictureCaption(const char* file) {
    std::string caption = ReadName(ProfileSection(file, "Description"), "Name");
    caption += " ------ ";
    const ProfileSection size(file, "Size");
    const int width = size.Int("Width", 0), height = size.Int("Height", 0);
    // A negative size means stretched. A missing key reads as 0 and is shown as a zero length, not
    // as "Stretch".
    if (width > -1) {
        caption += GetLocalizedString("(Width:");
        caption += FormattedInches((float)width);
        caption += GetLocalizedString(", Height:");
    } else {
        caption += GetLocalizedString(" (Width:Stretch, Height:");
    }
    caption += height > -1 ? FormattedInches((float)height) : std::string(GetLocalizedString("Stretch"));
    caption += ")";
    if (ProfileSection(file, "Opacity").Int("Alpha", 0) == 1) {
        caption += GetLocalizedString(" ----- Transparent Black");
    }
    return caption;
}

void CopyCut(const std::string& text, char* out, size_t size) {
    if (!out || size == 0) {
        return;
    }
    // Leaves room for the terminator: with size 5, "abcdefg" is cut to "abcd". The cut counts
    // bytes, not characters.
    const size_t length = text.size() < size - 1 ? text.size() : size - 1;
    memcpy(out, text.data(), length);
    out[length] = '\0';
}

// Null and empty texts both become null, so the record's users need to test only for null. The
// copy belongs to the record, and FreeEntryTexts frees it.
char* OwnedCopy(const char* text) {
    return text && text[0] ? CopyText(text, "LibraryEntryText") : nullptr;
}

// True for a folder as well as a file, since only the presence of attributes is tested.
bool FileExists(const char* path) {
    return path && path[0] && GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

// The plant filter, applied before a plant's window is made. False when the plant is refused.
bool PlantAllowed(PlantInfo* plant) {
    const Document* doc = g_App.currentDocument;
    // A plant whose information could not be read is let through, as is every plant while the
    // filter is off. The function takes over the plant and gives it to FreePlantInfo on both
    // paths, so callers must not use it afterwards.
    if (!plant || !doc || !FloriskFilterApplies(doc->settings)) {
        FreePlantInfo(plant);
        return true;
    }
    // The result is kept in a variable because the test reads the plant, which must happen before
    // it is freed.
    const bool allowed = PassesFloriskFilter(plant, doc->settings->FloriskFilters);
    FreePlantInfo(plant);
    return allowed;
}

// A design open without its settings makes no entries; without a design the filter is off.
bool SettingsMissing() {
    const Document* doc = g_App.currentDocument;
    return doc && !doc->settings;
}

// The creators ask this before they load a plant's information, so with the filter off no plant is
// read just to be accepted.
bool FilterApplies() {
    const Document* doc = g_App.currentDocument;
    return doc && FloriskFilterApplies(doc->settings);
}

// The class cursor of every entry window follows the last entry made.
void SetEntryCursor(HWND entry, int cursorId) {
    HCURSOR cursor = ProgramCursor(cursorId);
    // The cursor belongs to the window class, so setting it through one entry changes it for all
    // of them. Comparing first skips the write when a listing makes many entries of the same sort.
    if (cursor && GetClassLongPtrA(entry, GCLP_HCURSOR) != reinterpret_cast<ULONG_PTR>(cursor)) {
        SetClassLongPtrA(entry, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(cursor));
    }
}

// The entry windows a listing took down, kept to become its new entries.
struct ReusedEntry {
    HWND window;
    // Whether the tool-tip control already knew this window when it was collected. AddToolTip uses
    // it to choose between updating a tool and adding one.
    bool hasTool;
};
// Filled by BeginEntryReuse, used up from the back by CreateEntryWindow and emptied by
// EndEntryReuse. A null bar means that no listing is under way.
struct EntryReuse {
    HWND bar = nullptr;
    std::vector<ReusedEntry> windows;
};
EntryReuse g_reuse;

// The control finds a tool by the pair hwnd and uId, so adding, updating and deleting must all
// build it here from the same bar and entry. TTF_SUBCLASS lets the control see the entry's mouse
// messages without the entry passing them on.
TOOLINFOA ToolOf(HWND bar, HWND entry) {
    TOOLINFOA tool = {};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = bar;
    tool.uId = reinterpret_cast<UINT_PTR>(entry);
    return tool;
}

// Records whose entry's handler is running: a relisting that frees one of them only marks it, and
// the handler frees it when it returns.
struct HeldRecord {
    LibraryEntry* record;
    bool dropped;
};
// One item per hold, oldest first. The same record may stand here several times when handlers
// nest.
std::vector<HeldRecord> g_heldRecords;

void FreeEntryTexts(LibraryEntry* record) {
    // The search starts at the oldest hold and marks only that one. ReleaseEntryRecord removes the
    // newest first, so with two holds on one record the inner release leaves it alive and the
    // outer one frees it.
    for (HeldRecord& held : g_heldRecords) {
        if (held.record == record && record) {
            held.dropped = true;
            return;
        }
    }
    if (record) {
        FreeRecord(record->previewPath);
        FreeRecord(record->itemPath);
        FreeRecord(record->infoPath);
        FreeRecord(record);
    }
}

// A new entry window, or a kept one made into it: its number, place, size and border.
HWND CreateEntryWindow(HWND bar, int32_t y, int16_t number, int height, bool border, bool* hasTool) {
    *hasTool = false;
    const LONG_PTR style = WS_CHILD | WS_VISIBLE | (border ? WS_BORDER : 0);
    // Only entries for the same bar may take kept windows. Once they run out, the code below makes
    // new ones.
    if (g_reuse.bar == bar && !g_reuse.windows.empty()) {
        // BeginEntryReuse reversed the list, so the back holds the window that came first in the
        // bar.
        const ReusedEntry reused = g_reuse.windows.back();
        g_reuse.windows.pop_back();
        HWND entry = reused.window;
        UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
        if (GetWindowLongPtrA(entry, GWL_STYLE) != style) {
            SetWindowLongPtrA(entry, GWL_STYLE, style);
            // Windows caches the frame, so a changed border shows and changes the client area only
            // after a SetWindowPos with this flag.
            flags |= SWP_FRAMECHANGED;
        }
        if (GetWindowLongPtrA(entry, GWLP_ID) != number) {
            SetWindowLongPtrA(entry, GWLP_ID, number);
        }
        // A relisting of the same folder finds most windows where they belong.
        RECT place;
        GetWindowRect(entry, &place);
        // GetWindowRect gives screen coordinates, while y and the left edge of -1 are relative to
        // the bar. Mapping both corners makes them comparable.
        MapWindowPoints(nullptr, bar, reinterpret_cast<POINT*>(&place), 2);
        // Skips SetWindowPos when nothing would change. A style change forces the call even at the
        // same place, because the flag takes effect only through it.
        if ((flags & SWP_FRAMECHANGED) || place.left != -1 || place.top != y || place.right - place.left != kEntryWidth ||
            place.bottom - place.top != height) {
            SetWindowPos(entry, nullptr, -1, y, kEntryWidth, height, flags);
        }
        *hasTool = reused.hasTool;
        return entry;
    }
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(bar, GWLP_HINSTANCE));
    // For a child window the menu argument carries the child id, here the entry's number.
    return CreateWindowExA(0, "SymEntryClass", "", (DWORD)style, -1, y, kEntryWidth, height, bar,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(number)), instance, nullptr);
}

// The new record replaces the one a kept window still holds (a new window holds none).
LibraryEntry* AttachRecord(HWND entry, int16_t kind, int16_t number) {
    // The allocation may fail. The window then stays without a record, and callers fill in the
    // fields only when one is returned.
    LibraryEntry* record = AllocRecordOf<LibraryEntry>("LibraryEntry");
    if (record) {
        record->kind = kind;
        record->number = number;
    }
    auto* kept = reinterpret_cast<LibraryEntry*>(GetWindowLongPtrA(entry, 0));
    // When the allocation failed but an old record exists, null is still stored, so the window
    // does not go on pointing at a record that is about to be freed.
    if (record || kept) {
        SetWindowLongPtrA(entry, 0, reinterpret_cast<LONG_PTR>(record));
    }
    // Comes after the window data has been replaced, so the window never refers to freed memory. A
    // record held by a running handler is only marked here.
    FreeEntryTexts(kept);
    return record;
}

// The entry's tool tip shows its caption; an entry without a caption has none. A kept window
// that had a tool keeps it with the new text.
void AddToolTip(HWND bar, HWND entry, const char* caption, bool hasTool) {
    HWND tips = ToolTipWindow();
    if (!tips) {
        return;
    }
    TOOLINFOA tool = ToolOf(bar, entry);
    tool.lpszText = const_cast<char*>(caption);
    if (hasTool) {
        // A kept window already has its tool, so its text is updated, or the tool is removed when
        // the new caption is empty. The branch below adds a tool only where there was none.
        SendMessageA(tips, caption[0] ? TTM_UPDATETIPTEXTA : TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    } else if (caption[0]) {
        SendMessageA(tips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

int LibraryEntryCursor(int16_t kind) {
    switch (kind) {
    case 4: case 5: case 7: case 8: case 9: case 12: case 14: case 15:
        return kCursorFinger3D;
    case 10: case 11: case 13:
        return kCursorFinger;
    default:
        return kCursorFingerDrag;
    }
}

// Differs from LibraryEntryCursor for kinds 10, 11, 13, 14 and 15, which get the drag cursor here.
int IdEntryCursor(int16_t kind) {
    switch (kind) {
    case 4: case 5: case 7: case 8: case 9: case 12:
        return kCursorFinger3D;
    default:
        return kCursorFingerDrag;
    }
}

} // namespace

void SetLibraryEntryTip(HWND bar, HWND entry, const char* text) {
    HWND tips = ToolTipWindow();
    if (!tips || !bar || !entry) {
        return;
    }
    TOOLINFOA tool = ToolOf(bar, entry);
    // The old tool goes first whatever the new text is, so a null or empty text simply leaves the
    // entry without a tip.
    SendMessageA(tips, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    if (text && text[0]) {
        tool.lpszText = const_cast<char*>(text);
        SendMessageA(tips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void FreeEntryRecord(HWND entry) {
    if (auto* record = reinterpret_cast<LibraryEntry*>(GetWindowLongPtrA(entry, 0))) {
        // Cleared before the record is freed, so a later lookup or a second call finds null
        // instead of a dead pointer.
        SetWindowLongPtrA(entry, 0, 0);
        FreeEntryTexts(record);
    }
}

void HoldEntryRecord(LibraryEntry* record) {
    if (record) {
        g_heldRecords.push_back({record, false});
    }
}

void ReleaseEntryRecord(LibraryEntry* record) {
    // Searches from the newest hold, the opposite direction to FreeEntryTexts, so that nested
    // holds of one record end in the right order.
    for (auto held = g_heldRecords.rbegin(); held != g_heldRecords.rend(); ++held) {
        if (held->record == record) {
            const bool dropped = held->dropped;
            // A reverse iterator's base() points one element past it, so the next one's base() is
            // the element itself, which erase needs.
            g_heldRecords.erase(std::next(held).base());
            if (dropped) {
                // Works only after the erase: were the hold still listed, FreeEntryTexts would
                // mark the record again instead of freeing it.
                FreeEntryTexts(record);
            }
            return;
        }
    }
}

LibraryEntry* GetLibraryEntry(HWND entry) {
    if (!entry) {
        return nullptr;
    }
    char name[32] = "";
    GetClassNameA(entry, name, sizeof name);
    // Index 0 of another class's window data is not a LibraryEntry pointer, so the class is
    // checked before the cast.
    if (strcmp(name, "SymEntryClass") != 0) {
        return nullptr;
    }
    return reinterpret_cast<LibraryEntry*>(GetWindowLongPtrA(entry, 0));
}

bool FloriskFilterApplies(const DesignSettings* settings) {
    if (!settings || !settings->FloriskActive) {
        return false;
    }
    for (int32_t mask : settings->FloriskFilters) {
        // One restricting mask is enough to turn the filter on. With 0xFFFF in all five the loop
        // falls through and plants are not even read.
        if (mask != kAllBits) {
            return true;
        }
    }
    return false;
}

bool PassesFloriskFilter(const PlantInfo* plant, const int32_t masks[5]) {
    if (!plant) {
        return true;
    }
    // Zones: any set bit n - 1 whose zone n suits the plant.
    const int32_t zones = masks[0] & 0x3FF;
    // Bits above the tenth are ignored, and no bits left means no zone test. A mask of 5 has bits
    // 0 and 2 set, so a plant passes when zone 1 or zone 3 is flagged. With all ten bits set, a
    // plant without any flagged zone is still refused.
    if (zones) {
        bool match = false;
        for (int n = 1; n <= 10 && !match; n++) {
            match = (zones & (1 << (n - 1))) && plant->zones[n - 1] == 1;
        }
        if (!match) {
            return false;
        }
    }
    // Sunlight, soil, water and propagation: the bit of the plant's own value.
    const struct {
        int32_t mask;
        int values;
        int16_t value;
    } codes[] = {{masks[1], 4, plant->sunLight},
                 {masks[2], 8, plant->soilType},
                 {masks[3], 4, plant->water},
                 {masks[4], 4, plant->propagation}};
    for (const auto& code : codes) {
        // Keeps just the bits that stand for a value: 4 values give 15 and 8 give 255, so the
        // higher bits of a 0xFFFF mask do not count.
        const int32_t bits = code.mask & ((1 << code.values) - 1);
        // The range is checked before the shift, so an unset value of 0 never shifts by -1; such a
        // plant is refused whenever the mask has bits. With mask 6, value 3 gives bit 4 and
        // passes, while value 1 gives bit 1 and is refused.
        if (bits && !(code.value >= 1 && code.value <= code.values && (bits & (1 << (code.value - 1))))) {
            return false;
        }
    }
    return true;
}

void FormatInfoLength(const char* value, char* out, size_t size) {
    if (!out || size == 0) {
        return;
    }
    // A null value is read as empty and comes out as a zero length. snprintf cuts the text to the
    // buffer and always terminates it.
    snprintf(out, size, "%s", FormattedInches(ParseInches(value ? value : "")).c_str());
}

void LibraryEntryCaption(int16_t kind, const char* infoPath, char* out, size_t size) {
    const char* file = infoPath && infoPath[0] ? infoPath : nullptr;
    std::string caption;
    switch (kind) {
    case kEntryPlant:
        caption = ReadName(ProfileSection(file, "Description"), "CommonName");
        break;
    case kEntryOpeningTemplate:
    case 11:
        caption = NamedWithSizes("AttachmentName", "AttachmentDescription", "AttachmentWidth", "AttachmentHeight",
                                 false, true, file);
        break;
    case kEntryTrim:
        caption = NamedWithSizes("TrimName", "TrimDescription", "TrimWidth", "TrimHeight", true, true, file);
        break;
    case kEntryComponent:
        // Components of the edging category show no sizes. This depends on the category current in
        // g_App at the time of the call, not on the file.
        caption = NamedWithSizes("ObjectName", "ObjectDescription", "Width", "Depth", false,
                                 g_App.libraryCategory != kEdgingCategory, file);
        break;
    case kEntryLightingEffect:
        caption = ReadName(ProfileSection(file, "Description"), "Name");
        break;
    case 4: case 5: case 7: case 8: case 9: case 14:
        caption = PictureCaption(file);
        break;
    default: {
        const ProfileSection keys(file, "Description");
        caption = ReadName(keys, "ObjectName");
        std::string description;
        if (ReadDescription(keys, "ObjectDescription", &description)) {
            caption += " (" + description + ")";
        }
        break;
    }
    }
    CopyCut(caption, out, size);
}

void IdEntryCaption(int16_t kind, int32_t id, char* out, size_t size) {
    if (!out || size == 0) {
        return;
    }
    // Emptied first, so kinds without a branch below, such as the colour swatch, and ids that
    // yield no path give an empty caption.
    out[0] = '\0';
    char file[MAX_PATH] = "";
    const char* key = "Name";
    if (kind == kEntryLibraryTexture) {
        GetTextureInformationPath(id, file, sizeof file);
    } else if (kind == kEntryPlant) {
        GetTextureInformationPath(id, file, sizeof file);
        key = "CommonName";
    } else if (kind == kEntryTrimTexture) {
        GetTrimTextureInformationPath(id, file, sizeof file);
    }
    if (file[0]) {
        char value[kEntryCaptionSize];
        GetPrivateProfileStringA("Description", key, "", value, sizeof value, file);
        CopyCut(value, out, size);
    }
}

HWND CreateLibraryEntry(HWND bar, const char* previewPath, const char* itemPath, const char* infoPath, int32_t y,
                        int16_t number, int16_t kind) {
    if (!bar || SettingsMissing()) {
        return nullptr;
    }
    // The order matters: the kind and the filter state are tested before the plant's file is read,
    // and a refusal comes before a window is made or a kept one is taken. PlantAllowed frees the
    // plant information created here.
    if (kind == kEntryPlant && FilterApplies() && !PlantAllowed(CreatePlantInfoFromFile(itemPath))) {
        return nullptr;
    }
    bool hasTool = false;
    HWND entry =
        CreateEntryWindow(bar, y, number, kind == kEntryPaint ? kSmallEntryHeight : kEntryHeight, true, &hasTool);
    if (!entry) {
        return nullptr;
    }
    SetEntryCursor(entry, LibraryEntryCursor(kind));
    // Without a record the window is still finished with its cursor and tip and returned.
    if (LibraryEntry* record = AttachRecord(entry, kind, number)) {
        record->previewPath = OwnedCopy(previewPath);
        record->itemPath = OwnedCopy(itemPath);
        record->infoPath = OwnedCopy(infoPath);
        if (kind == kEntryLightingEffect && record->infoPath) {
            record->libraryId = (int32_t)GetPrivateProfileIntA("Description", "ID", 0, record->infoPath);
        }
    }
    char caption[kEntryCaptionSize];
    LibraryEntryCaption(kind, infoPath, caption, sizeof caption);
    AddToolTip(bar, entry, caption, hasTool);
    return entry;
}

HWND CreateIdEntry(HWND bar, int32_t id, int32_t y, int16_t number, int16_t kind) {
    if (!bar || SettingsMissing()) {
        return nullptr;
    }
    if (kind == kEntryPlant && FilterApplies() && !PlantAllowed(CreatePlantInfoById(id))) {
        return nullptr;
    }
    bool hasTool = false;
    // Only plants get a border here, whereas the entries for files all have one.
    HWND entry = CreateEntryWindow(bar, y, number, kind == kEntryColourSwatch ? kSmallEntryHeight : kEntryHeight,
                                   kind == kEntryPlant, &hasTool);
    if (!entry) {
        return nullptr;
    }
    SetEntryCursor(entry, IdEntryCursor(kind));
    if (LibraryEntry* record = AttachRecord(entry, kind, number)) {
        // The id goes into one of two fields depending on the kind. The other stays 0 from the
        // zero-filled allocation.
        if (kind == kEntryColourSwatch) {
            record->swatch = id;
        } else {
            record->libraryId = id;
        }
    }
    char caption[kEntryCaptionSize];
    IdEntryCaption(kind, id, caption, sizeof caption);
    AddToolTip(bar, entry, caption, hasTool);
    return entry;
}

HWND CreateCustomMaterialEntry(HWND bar, const char* previewPath, const char* infoPath, int32_t y, int16_t number,
                               int16_t kind) {
    if (!bar) {
        return nullptr;
    }
    bool hasTool = false;
    HWND entry = CreateEntryWindow(bar, y, number, kEntryHeight, true, &hasTool);
    if (!entry) {
        return nullptr;
    }
    // The user's materials have no tool tips.
    AddToolTip(bar, entry, "", hasTool);
    SetEntryCursor(entry, kCursorFingerDrag);
    LibraryEntry* record = AttachRecord(entry, kind, number);
    if (!record) {
        return entry;
    }
    record->previewPath = OwnedCopy(previewPath);
    record->infoPath = OwnedCopy(infoPath);
    // These defaults hold when there is no information file; the reads below repeat them for
    // single missing keys.
    record->width = record->height = 100;
    // Multiplying by 257 spreads an 8-bit colour value over 16 bits: 0 stays 0, 128 becomes 32896
    // and 255 becomes 65535, the largest the field can hold.
    record->red = record->green = record->blue = 255 * 257;
    if (FileExists(record->infoPath)) {
        const char* file = record->infoPath;
        record->libraryId = ProfileSection(file, "Custom").Int("Source", 0);
        const ProfileSection size(file, "Size"), colour(file, "Color");
        record->width = (int16_t)size.Int("Width", 100);
        record->height = (int16_t)size.Int("Height", 100);
        record->red = (uint16_t)(colour.Int("Red", 255) * 257);
        record->green = (uint16_t)(colour.Int("Green", 255) * 257);
        record->blue = (uint16_t)(colour.Int("Blue", 255) * 257);
    }
    return entry;
}

void DestroyEntryWindows(HWND window) {
    if (!window) {
        return;
    }
    HWND tips = ToolTipWindow();
    // Asks for the first child again on each pass, since a destroyed window leaves the list and
    // cannot be used to find its sibling.
    while (HWND child = GetWindow(window, GW_CHILD)) {
        if (tips) {
            TOOLINFOA tool = ToolOf(window, child);
            SendMessageA(tips, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
        }
        // A child this thread cannot destroy would be found again and again.
        if (!DestroyWindow(child)) {
            break;
        }
    }
}

void BeginEntryReuse(HWND bar) {
    // Ends a listing that was begun but not ended, destroying its leftover windows before new ones
    // are collected.
    EndEntryReuse();
    if (!bar) {
        return;
    }
    HWND tips = ToolTipWindow();
    std::vector<HWND> others;
    for (HWND child = GetWindow(bar, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[32] = "";
        GetClassNameA(child, name, sizeof name);
        if (strcmp(name, "SymEntryClass") != 0) {
            // Only noted here and destroyed after the walk, because destroying a child now would
            // break the step to its next sibling.
            others.push_back(child);
            continue;
        }
        TOOLINFOA tool = ToolOf(bar, child);
        // The control answers nonzero only when it knows the tool, so this records the real state
        // and not what the entry's kind suggests.
        const bool hasTool = tips && SendMessageA(tips, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&tool)) != 0;
        g_reuse.windows.push_back({child, hasTool});
    }
    // The first entry is taken first: the windows keep their order among themselves.
    std::reverse(g_reuse.windows.begin(), g_reuse.windows.end());
    for (HWND other : others) {
        if (tips) {
            TOOLINFOA tool = ToolOf(bar, other);
            SendMessageA(tips, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
        }
        DestroyWindow(other);
    }
    g_reuse.bar = bar;
}

void EndEntryReuse() {
    HWND tips = ToolTipWindow();
    for (const ReusedEntry& left : g_reuse.windows) {
        // The tool is removed while the window and g_reuse.bar are still valid, since both
        // identify it. The state is therefore reset only after the loop.
        if (tips && left.hasTool) {
            TOOLINFOA tool = ToolOf(g_reuse.bar, left.window);
            SendMessageA(tips, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
        }
        DestroyWindow(left.window);
    }
    // Also clears the bar, so entries made outside a listing get new windows.
    g_reuse = {};
}

