// Finding a material or colour in the library pane, for the eye dropper and the palette entries.
#include "content/library_lookup.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "content/library_bar.h"
#include "content/library_catalogs.h"
#include "content/library_navigation.h"
#include "content/library_panes.h"
#include "content/paint_chooser.h"
#include "content/palette_bar.h"
#include "core/app/app_state.h"
#include "core/app/library_bar_state.h"
#include "core/base/language.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/palettes.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "core/win32/dialog_placement.h"
#include "core/win32/message_box.h"
#include "core/win32/wait_cursor.h"
#include "io/content_paths.h"

namespace {

constexpr int kColorNotFoundTemplate = 9010;
constexpr int kSwatchControl = 500;
constexpr int kDesignSwatches = 72;
// The swatches are shown in groups of 12, so the first swatch of a group is a multiple of 12, from
// 0 up to 60.
constexpr int kSwatchGroup = 12;
constexpr int kGrayTonesFirst = 60;
constexpr int kRampSwatches = 50;
// Hues are tried in steps of 10 from 0 to 240, the same steps that AppendColorRampLetterOf turns
// into the letters A to Y.
constexpr int kLastRampHue = 240;
constexpr int32_t kFirstCustomTexture = 15000;

// The content-list pages the lookup opens (tool categories).
constexpr uint16_t kAccessoryPage = 2;
constexpr uint16_t kColourPage = 6;
constexpr uint16_t kTexturePage = 7;

// The library texture pages by id: the older ids 1450-1542 are shown on the pages of the ids that
// replaced them.
struct TextureRange {
    // Both ends belong to the range. The ranges in the table do not overlap, so an id matches one
    // row at most.
    int32_t low, high;
    // The page that is opened, which need not begin at low: ids 1450 to 1481 open the page that
    // starts at 2050.
    int32_t first, count;
    int32_t base;            // entry = id - base
};
// In each row base is low minus 1, so the entries of a range start at 1. A new row has to keep
// this, because entries are 1-based and -1 stands for no page.
const TextureRange kTextureRanges[] = {
    {800, 822, 800, 23, 799},     {850, 915, 850, 66, 849},     {950, 955, 950, 6, 949},
    {1000, 1040, 1000, 41, 999},  {1100, 1129, 1100, 30, 1099}, {1150, 1170, 1150, 21, 1149},
    {1200, 1215, 1200, 16, 1199}, {1250, 1286, 1250, 37, 1249}, {1300, 1347, 1300, 48, 1299},
    {1350, 1391, 1350, 42, 1349}, {1400, 1411, 1400, 12, 1399}, {1450, 1481, 2050, 104, 1449},
    {1500, 1519, 2200, 48, 1499}, {1525, 1542, 2300, 45, 1524}, {1550, 1551, 1550, 2, 1549},
    {1600, 1631, 1600, 32, 1599}, {1700, 1834, 1700, 135, 1699}, {1900, 1955, 1900, 56, 1899},
    {2000, 2014, 2000, 15, 1999}, {2050, 2153, 2050, 104, 2049}, {2200, 2247, 2200, 48, 2199},
    {2300, 2344, 2300, 45, 2299},
};

// Null both without an open design and for a design without settings, so one test of the result
// covers both cases.
DesignSettings* Settings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// The scroll positions passed to ShowPage lie one unit before the entry, which gives -1 for entry
// 1; this turns that into 0.
int32_t AtLeast(int32_t value, int32_t least) {
    return value < least ? least : value;
}

// Opens a content-list page on a bar mode with an entry highlighted and the bar scrolled: the
// mode's remembered entry and saved position are what its listing applies.
void ShowPage(uint16_t page, int16_t mode, int32_t entry, int32_t scroll) {
    LibraryBarState& bar = g_App.libraryBar;
    bar.rememberedEntry[mode] = entry;
    bar.savedScroll[mode] = AtLeast(scroll, 0);
    // By the time SwitchToolCategory runs, toolCategory already holds the new page, so the old one
    // has to be saved first to be passed along.
    const uint16_t previous = g_App.toolCategory;
    g_App.toolCategory = page;
    SwitchToolCategory(previous, page);
}

// Drops the top byte, which RGB() leaves at zero; a stored value with anything in it would
// otherwise never equal a colour. 0x01102030 compares as 0x00102030.
COLORREF SwatchColour(uint32_t stored) {
    return stored & 0x00FFFFFF;
}

INT_PTR CALLBACK ColorNotFoundDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!Settings()) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        // Only this message brings the colour in lParam. It is kept with the dialog because
        // WM_DRAWITEM, which needs it, uses lParam for its own structure.
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        CentreOnScreen(dialog);
        return TRUE;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item->CtlID != kSwatchControl) {
            return FALSE;
        }
        HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
        FillRect(item->hDC, &item->rcItem, white);
        DeleteObject(white);
        // The colour fills the control less 5 pixels on each side. Growing that rectangle by 1
        // afterwards puts the black frame just outside the colour, with 4 pixels of white left
        // around it.
        RECT inner = item->rcItem;
        InflateRect(&inner, -5, -5);
        HBRUSH colour = CreateSolidBrush((COLORREF)GetWindowLongPtrA(dialog, DWLP_USER));
        FillRect(item->hDC, &inner, colour);
        DeleteObject(colour);
        InflateRect(&inner, 1, 1);
        HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
        FrameRect(item->hDC, &inner, black);
        DeleteObject(black);
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDYES || LOWORD(wParam) == IDOK) {
            EndDialog(dialog, 1);
            return TRUE;
        }
        // Escape also arrives as IDCANCEL, so leaving the dialog that way counts as No.
        if (LOWORD(wParam) == IDNO || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

// `before`, `after` and `caption` are keys for GetLocalizedString, while the path goes into the
// text untranslated and without its last four characters: "Stone\Slate.QTX" is named as
// "Stone\Slate". A path of four characters or fewer is left out of the message.
void MaterialMessage(const char* before, const char* path, const char* after, const char* caption) {
    std::string stem = path;
    stem = stem.size() > 4 ? stem.substr(0, stem.size() - 4) : "";
    const std::string text = std::string(GetLocalizedString(before)) + stem + GetLocalizedString(after);
    ShowMessageBox(FrameWindow(), text.c_str(), GetLocalizedString(caption), MB_OK | MB_ICONERROR);
}

void FindCustomTextureInLibrary(int32_t material) {
    const char* name = GetTextureNameById(material);
    // A name from a design file that would leave the custom texture library names nothing.
    if (!name || !strchr(name, '\\') || !IsNameInsideFolder(name)) {
        return;
    }
    const std::string path = name;
    const char* kAccessories = "Accessories\\";
    const size_t accessoryAt = path.find(kAccessories);
    // What follows the folder name is the path relative to the accessory library:
    // "Accessories\Lamps\Shade.QTX" is looked up as "Lamps\Shade.QTX". The message still gets the
    // full name.
    if (accessoryAt != std::string::npos) {
        if (!ShowCustomTextureEntry(path.substr(accessoryAt + strlen(kAccessories)).c_str(), true)) {
            MaterialMessage("The accessory \"", name, "\" was not found in the accessory library.",
                            "Accessory Not Found!");
        }
        return;
    }
    if (!ShowCustomTextureEntry(name, false)) {
        MaterialMessage("The material \"", name, "\" was not found in the material library.", "Material Not Found!");
    }
}

}  // namespace

// The folder has to be switched before the search, because FindCustomTexture looks in the current
// catalog folder and ignores the folder part of its path. A null path becomes an empty one, which
// is not found.
bool ShowCustomTextureEntry(const char* path, bool accessory) {
    const std::string file = path ? path : "";
    const size_t slash = file.rfind('\\');
    const std::string folder = slash == std::string::npos ? "" : file.substr(0, slash);
    const int16_t category = accessory ? IDM_LIBRARY_ACCESSORIES : IDM_LIBRARY_CUSTOM_MATERIALS;
    const int16_t mode = accessory ? kBarModeAccessories : kBarModeCustomMaterials;
    char* current = CurrentCatalogFolder(category);
    // A copy, since `current` points at the live buffer that the next line overwrites.
    const std::string previous = current;
    snprintf(current, kCatalogFolderSize, "%s", folder.c_str());
    const int n = FindCustomTexture(file.c_str(), accessory);
    if (n < 1) {
        snprintf(current, kCatalogFolderSize, "%s", previous.c_str());
        return false;
    }
    if (accessory) {
        g_App.objectRowChoice = 2;
    } else {
        g_App.textureRowChoice = 0;
    }
    // The category is set before the page opens and before ShowLibraryBrowser, which builds its
    // rows from it.
    g_App.libraryCategory = category;
    ShowPage(accessory ? kAccessoryPage : kTexturePage, mode, n, (n - 1) * kEntrySlot - 1);
    ShowLibraryBrowser();
    return true;
}

TexturePage TexturePageOfId(int32_t id) {
    for (const TextureRange& range : kTextureRanges) {
        if (id >= range.low && id <= range.high) {
            // For example, id 1475 lies in 1450 to 1481 and gives page 2050 with 104 textures and
            // entry 1475 - 1449 = 26.
            return {range.first, range.count, id - range.base};
        }
    }
    return {850, 66, -1};
}

void FindMaterialInLibrary(int32_t material) {
    if (material < 1 || !Settings()) {
        return;
    }
    // Custom ids are resolved through their registered name, so they must leave here before the
    // range table, which would report them as not found.
    if (material >= kFirstCustomTexture) {
        FindCustomTextureInLibrary(material);
        return;
    }
    const TexturePage page = TexturePageOfId(material);
    LibraryBarState& bar = g_App.libraryBar;
    bar.textureGroupFirst = page.first;
    bar.textureGroupCount = page.count;
    g_App.textureRowChoice = 1;
    g_App.libraryCategory = IDM_LIBRARY_MATERIALS;
    // Without a page the entry is -1 and the scroll 0, so the fallback page opens at its top with
    // no valid entry, and the message then appears over it.
    ShowPage(kTexturePage, kBarModeLibraryMaterials, page.entry, page.entry > 0 ? (page.entry - 1) * kEntrySlot - 1 : 0);
    if (page.entry < 0) {
        ShowMessageBox(FrameWindow(), GetLocalizedString("The material was not found in the material library."),
                       GetLocalizedString("Material Not Found!"), MB_OK);
    }
}

void ShowColorInLibrary(int red, int green, int blue, int16_t scaleX, int16_t scaleY) {
    DesignSettings* settings = Settings();
    if (!settings) {
        return;
    }
    const COLORREF colour = RGB(red, green, blue);
    // The swatches and the colour ramp are searched only for a colour without the paint mark; a
    // marked colour that matches no paint goes on to the question below.
    if (scaleX == -1) {
        PaintMatch match;
        if (FindPaintName(red, green, blue, scaleX, scaleY, true, &match)) {
            g_App.colorRampMode = 2;
            g_App.libraryCategory = IDM_LIBRARY_PAINTS;
            ShowPage(kColourPage, kBarModePaints, match.position, (match.position - 1) * kSmallEntrySlot - 1);
            ListPaintCategory();
            return;
        }
    } else {
        for (int i = 0; i < kDesignSwatches; i++) {
            if (SwatchColour(settings->CustomColors[i]) == colour) {
                // Swatch 29, for example, belongs to the group that starts at 24 and is entry 29 -
                // 24 + 1 = 6 in it.
                const int first = kSwatchGroup * (i / kSwatchGroup);
                g_App.libraryBar.colourGroupFirst = first;
                g_App.colorRampMode = 0;
                g_App.libraryCategory = IDM_LIBRARY_CUSTOM_COLOURS;
                ShowPage(kColourPage, kBarModeColours, i - first + 1, kSmallEntrySlot * (i - first) - 1);
                return;
            }
        }
        // GetColorRampColor takes no hue, so the search sets each hue in the design's settings in
        // turn. A match returns with the matching hue still set, which leaves the ramp on the hue
        // that has the colour.
        const int32_t hue = settings->EyeDropperState;
        for (int step = 0; step <= kLastRampHue; step += 10) {
            settings->EyeDropperState = step;
            for (int n = 1; n <= kRampSwatches; n++) {
                if (GetColorRampColor(n) == colour) {
                    g_App.colorRampMode = 1;
                    g_App.libraryCategory = IDM_LIBRARY_COLOUR_RAMP;
                    ShowPage(kColourPage, kBarModeColourRamp, n, kSmallEntrySlot * (n - 1) - 1);
                    return;
                }
            }
        }
        // No hue has the colour: the ramp stays on the hue it showed.
        settings->EyeDropperState = hue;
    }
    // Nothing has been changed up to here, so answering No leaves the swatches and the library
    // pane as they were.
    if (!ShowColorNotFoundDialog(settings, colour)) {
        return;
    }
    // The colour replaces what swatch 60 held. That swatch is the first of its group, hence entry
    // 1 and no scroll below.
    settings->CustomColors[kGrayTonesFirst] = (uint32_t)colour;
    g_App.libraryBar.colourGroupFirst = kGrayTonesFirst;
    g_App.colorRampMode = 0;
    g_App.libraryCategory = IDM_LIBRARY_CUSTOM_COLOURS;
    ShowPage(kColourPage, kBarModeColours, 1, 0);
}

int FindCustomTexture(const char* path, bool accessory) {
    const char* root = LibraryRootFolder();
    const Document* doc = g_App.currentDocument;
    if (!root || !path || !path[0] || !LibraryBarWindow() || !doc || !doc->settings || !PlanViewWindow()) {
        return -1;
    }
    char base[MAX_PATH], folder[MAX_PATH], pattern[MAX_PATH];
    snprintf(base, sizeof base, "%s\\Textures\\CustomTextures%s", root, accessory ? "\\Accessories" : "");
    const char* current = CurrentCatalogFolder(accessory ? IDM_LIBRARY_ACCESSORIES : IDM_LIBRARY_CUSTOM_MATERIALS);
    if (!JoinLibraryPath(base, current ? current : "", folder, sizeof folder) ||
        !JoinLibraryPath(folder, "*.QTX", pattern, sizeof pattern)) {
        return -1;
    }
    // Only the file name is compared. The folder in `path` has no effect, so the caller must
    // already have made it the current folder.
    const char* slash = strrchr(path, '\\');
    const char* fileName = slash ? slash + 1 : path;
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA(pattern, &found);
    if (find == INVALID_HANDLE_VALUE) {
        return -1;
    }
    // The count runs on past files that do not match, so the result is kept apart and stays -1
    // when the loop ends without a match.
    int n = 0, result = -1;
    do {
        n++;
        if (_stricmp(found.cFileName, fileName) == 0) {
            result = n;
            // Leaves the loop rather than the function, so that the search handle is still closed.
            break;
        }
    } while (FindNextFileA(find, &found));
    FindClose(find);
    return result;
}

bool ShowColorNotFoundDialog(DesignSettings* settings, COLORREF colour) {
    return settings && AskColorNotFound(colour);
}

bool AskColorNotFound(COLORREF colour) {
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
    // DialogBoxParamA returns -1 when the dialog cannot be created; comparing with 1 makes that
    // count as No.
    return DialogBoxParamA(resources, MAKEINTRESOURCEA(kColorNotFoundTemplate), FrameWindow(), ColorNotFoundDlgProc,
                           (LPARAM)colour) == 1;
}

void ShowSurfaceMaterialInLibrary(int32_t material, COLORREF colour, const int16_t scales[2]) {
    if (material > 0) {
        FindMaterialInLibrary(material);
    } else if (material == 0) {
        ShowColorInLibrary(GetRValue(colour), GetGValue(colour), GetBValue(colour), scales[0], scales[1]);
    }
}

bool ReadPaletteEntryMaterial(const PaletteEntry* entry, int32_t* material, COLORREF* colour, int16_t scales[2]) {
    if (!entry) {
        return false;
    }
    switch (entry->kind) {
    // A texture id of 0 sends the entry on to the colour search in ShowSurfaceMaterialInLibrary.
    case kPaletteEntryColour:
    case kPaletteEntryTexture:
        *material = entry->textureId;
        break;
    // The file name is turned into an id of the design. An entry without a name gets 0 and is then
    // looked up by its colour.
    case kPaletteEntryCustomTexture:
        *material = entry->textureName ? RegisterTextureName(entry->textureName) : 0;
        break;
    default:
        // Returns before the outputs are written, so the caller's values stay as they were.
        return false;
    }
    *colour = RGB(entry->red & 0xFF, entry->green & 0xFF, entry->blue & 0xFF);
    scales[0] = entry->scaleX;
    scales[1] = entry->scaleY;
    return true;
}

void ShowPaletteEntryInLibrary(HWND entryWindow) {
    if (!FrameWindow() || !Settings()) {
        return;
    }
    if (!PlanViewWindow() || !View3DWindow()) {
        // The box has no owner window; MB_TASKMODAL still blocks the program's other top-level
        // windows of this thread while it is open.
        ShowMessageBox(nullptr,
                       GetLocalizedString("Please create a new design, or open an existing design before attempting "
                                          "to use the eye dropper."),
                       g_App.messageCaption, MB_OK | MB_TASKMODAL | MB_ICONINFORMATION);
        return;
    }
    WaitCursor wait;
    int32_t material = 0;
    COLORREF colour = 0;
    int16_t scales[2] = {100, 100};
    // A window without a palette entry needs no test here, because ReadPaletteEntryMaterial
    // returns false for a null entry.
    if (ReadPaletteEntryMaterial(GetPaletteEntryOfWindow(entryWindow), &material, &colour, scales)) {
        ShowSurfaceMaterialInLibrary(material, colour, scales);
    }
}
