// The eye dropper and the palette entries' way back into the library column.
#include "workshop/paint/material_lookup.h"

#include <cstdio>
#include <cstring>

#include "content/library_bar.h"
#include "content/library_lookup.h"
#include "content/paint_chooser.h"
#include "core/base/language.h"
#include "core/records/palettes.h"
#include "core/records/texture_names.h"
#include "core/win32/message_box.h"
#include "workshop/app/workshop_state.h"
#include "workshop/files/object_files.h"
#include "workshop/frame/side_tabs.h"
#include "workshop/materials/texture_names.h"
#include "workshop/library/library_bar.h"
#include "workshop/library/library_panel.h"
#include "workshop/model/document.h"
#include "workshop/model/records.h"
#include "workshop/paint/material_application.h"
#include "workshop/paint/palette_bar.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view3d/mesh_records.h"

namespace workshop {

namespace {

// Takes a material, colour and scale pair from a picked face or a palette entry and opens the
// library column on the page that holds it. RunEyeDropper3D and SelectPaletteEntryInLibrary both
// end in ShowFound, which sends material 0 to the colour search and positive ids to the texture
// pages. The page functions first set the sub page and the category, folder or colour group in
// shared state, then call OpenLibraryPage, which stores selection and scroll and runs the page's
// list function last.
constexpr int kColourEntryHeight = 46;
constexpr int kMaterialEntryHeight = 93;
constexpr int kColourPage = 3;
constexpr int kTexturePage = 4;
constexpr int kDesignColourPageSize = 12;
constexpr int kFoundNowhereSlot = 60;
constexpr int kHueSwatches = 50;
constexpr int kLastHue = 240;
constexpr int kHueStep = 10;

// An id in low..high, both included, opens the category that starts at first and has count
// entries; id - base is its 1-based place there. Id 1455 falls in {1450, 1481, 2050, 102, 1449},
// so category 2050 opens at place 6.
struct TextureRange {
    int32_t low, high, first, count, base;
};

// Tested in order: the older id ranges that name the same files as newer ones open the newer
// category, but for 1000-1040, whose fabrics keep their own first id with the fabric count.
constexpr TextureRange kTextureRanges[] = {
    {1550, 1551, 1550, 2, 1549},    {800, 822, 800, 23, 799},       {850, 915, 850, 66, 849},
    {950, 955, 950, 6, 949},        {1000, 1040, 1000, 135, 999},   {1700, 1834, 1700, 135, 1699},
    {1600, 1630, 1600, 31, 1599},   {1100, 1129, 1100, 30, 1099},   {1150, 1170, 1150, 21, 1149},
    {1200, 1215, 1200, 16, 1199},   {1250, 1285, 1250, 36, 1249},   {1300, 1347, 1300, 48, 1299},
    {1350, 1391, 1350, 42, 1349},   {1400, 1408, 1400, 9, 1399},    {1450, 1481, 2050, 102, 1449},
    {2050, 2151, 2050, 102, 2049},  {1500, 1519, 2200, 48, 1499},   {2200, 2247, 2200, 48, 2199},
    {1525, 1542, 2300, 45, 1524},   {2300, 2344, 2300, 45, 2299},   {1900, 1955, 1900, 56, 1899},
    {2000, 2014, 2000, 15, 1999},
};

// Turns a 1-based place into a scroll offset one pixel above the entry: place 3 at height 46 gives
// 2 * 46 - 1 = 91. Place 1 gives -1, and the place -1 of an unknown id a larger negative number;
// both become 0.
int32_t ScrollTo(int32_t index, int height) {
    const int32_t scroll = (index - 1) * height - 1;
    return scroll < 0 ? 0 : scroll;
}

// Opens a side page on a library mode with entry `index` selected and scrolled to, and lists it.
void OpenLibraryPage(int page, int16_t mode, int32_t index, int entryHeight, void (*list)()) {
    SavedSelection(mode) = index;
    SavedScroll(mode) = ScrollTo(index, entryHeight);
    LayoutSidePanes(page);
    g_Library.selectedEntryId = index;
    list();
}

void ShowDesignColourPage(int first, int selected) {
    g_Library.colorGroup = first;
    g_Workshop.materialsSubPage = 0;
    OpenLibraryPage(kColourPage, kCustomColourMode, selected, kColourEntryHeight, RefreshLibraryEntries);
}

// The custom texture's 1-based place among the pictures of its category folder; -1 when missing.
int CustomTextureIndex(const char* category, const char* fileName) {
    char root[MAX_PATH] = "";
    if (!CatalogItemRoot(Catalog::CustomMaterials, root, sizeof root)) {
        return -1;
    }
    char pattern[MAX_PATH * 2];
    snprintf(pattern, sizeof pattern, "%s\\%s\\*.QTX", root, category);
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA(pattern, &found);
    if (find == INVALID_HANDLE_VALUE) {
        return -1;
    }
    int n = 0, index = -1;
    do {
        // Places follow the order in which the file system returns the names, so the result fits a
        // list filled in that same order.
        n++;
        if (_stricmp(found.cFileName, fileName) == 0) {
            index = n;
            break;
        }
    } while (FindNextFileA(find, &found));
    FindClose(find);
    return index;
}

void ShowCustomTexture(int32_t id) {
    const char* name = GetTextureNameById(id);
    // The last backslash parts folder from file, so Wood\Oak.qtx gives category Wood and file
    // Oak.qtx. A name without a folder, or one under Accessories, is left without a message.
    const char* slash = name ? strrchr(name, '\\') : nullptr;
    if (!slash || strstr(name, "Accessories\\")) {
        return;
    }
    char category[kFolderSize];
    snprintf(category, sizeof category, "%.*s", static_cast<int>(slash - name), name);
    const int index = CustomTextureIndex(category, slash + 1);
    if (index < 0) {
        const size_t length = strlen(name);
        char text[MAX_PATH + 128];
        snprintf(text, sizeof text, "%s\"%.*s\"%s", GetLocalizedString("The material "),
                 static_cast<int>(length > 4 ? length - 4 : length), name,
                 GetLocalizedString(" was not found in the material library."));
        ShowMessageBox(g_Workshop.frameWindow, text, GetLocalizedString("Material Not Found!"), MB_ICONERROR);
        return;
    }
    snprintf(Folders(Catalog::CustomMaterials).current, kFolderSize, "%s", category);
    g_Workshop.texturesSubPage = 0;
    OpenLibraryPage(kTexturePage, kCustomMaterialMode, index, kMaterialEntryHeight, PopulateCustomMaterialEntries);
}

bool ShowPaint(int red, int green, int blue, const int16_t scales[2]) {
    PaintMatch match;
    if (!FindPaintName(red, green, blue, scales[0], scales[1], true, &match)) {
        return false;
    }
    snprintf(Folders(Catalog::Paints).current, kFolderSize, "%s", match.category.c_str());
    g_Workshop.materialsSubPage = 2;
    OpenLibraryPage(kColourPage, kPaintMode, match.position, kColourEntryHeight, ListPaintCategory);
    return true;
}

bool ShowDesignColour(DesignSettings* s, COLORREF colour) {
    // Pages are searched in order, each from colour 0, so the first match in storage wins.
    for (int p = 0; p < kPaletteColours; p++) {
        // The top byte is masked off because RGB() leaves it zero in the colour compared. Entry 30
        // lies on the page that starts at 30 / 12 * 12 = 24 and is place 7 there.
        if ((s->colourPalette[p] & 0xFFFFFF) == colour) {
            const int first = p / kDesignColourPageSize * kDesignColourPageSize;
            ShowDesignColourPage(first, p - first + 1);
            return true;
        }
    }
    return false;
}

bool ShowHueSwatch(DesignSettings* s, COLORREF colour) {
    for (int hue = 0; hue <= kLastHue; hue += kHueStep) {
        for (int n = 0; n < kHueSwatches; n++) {
            // Hues 0 to 240 in steps of 10 are tried with 50 swatches each, so a colour that
            // occurs under several hues opens the lowest. The design's ramp shift changes only on
            // a match.
            if (ColorRampColorAt(hue, n) == colour) {
                s->colourRampShift = hue;
                g_Workshop.materialsSubPage = 1;
                OpenLibraryPage(kColourPage, kColourRampMode, n, kColourEntryHeight, RefreshLibraryEntries);
                return true;
            }
        }
    }
    // A colour of no swatch leaves the hue page as it was.
    return false;
}

// Side A of a path face's point, side B of every other face's.
void PickedSide(const FacePick& pick, int32_t* material, RGB16* colour, int16_t scales[2]) {
    const bool sideA = pick.mesh->kind == kPathFaceKind;
    const PathPoint* p = pick.point;
    *material = sideA ? p->materialA : p->materialB;
    *colour = sideA ? p->colourA : p->colourB;
    scales[0] = sideA ? p->percentA[0] : p->percentB[0];
    scales[1] = sideA ? p->percentA[1] : p->percentB[1];
}

bool ShowFound(int32_t material, COLORREF colour, const int16_t scales[2]) {
    // Material 0 means a plain colour. Negative numbers are refused; RunEyeDropper3D has already
    // replaced a palette reference by its entry's material.
    if (material == 0) {
        return FindColourInLibrary(GetRValue(colour), GetGValue(colour), GetBValue(colour), scales);
    }
    if (material > 0) {
        ShowMaterialInLibrary(material);
        return true;
    }
    return false;
}

} // namespace

// The first range that holds the id wins. Id 1010 gives first 1000, count 135, place 11; an id in
// no range gives the fallback category with place -1, which callers must test.
TextureCategory TextureCategoryOfId(int32_t id) {
    for (const TextureRange& r : kTextureRanges) {
        if (id >= r.low && id <= r.high) {
            return {r.first, r.count, id - r.base};
        }
    }
    return {850, 66, -1};
}

void ShowMaterialInLibrary(int32_t textureId) {
    if (textureId < 1) {
        return;
    }
    if (textureId > kLastLibraryTexture) {
        ShowCustomTexture(textureId);
        return;
    }
    const TextureCategory category = TextureCategoryOfId(textureId);
    g_Library.materialCategory = category.first;
    g_Library.materialTextureCount = category.count;
    g_Workshop.texturesSubPage = 1;
    // A place of -1 still opens the fallback category: ScrollTo turns it into offset 0, and the
    // message follows once the page is up.
    OpenLibraryPage(kTexturePage, kMaterialMode, category.index, kMaterialEntryHeight, RefreshLibraryEntries);
    if (category.index < 0) {
        ShowMessageBox(g_Workshop.frameWindow, GetLocalizedString("The material was not found in the material library."),
                       GetLocalizedString("Material Not Found!"), MB_OK);
    }
}

bool FindColourInLibrary(int red, int green, int blue, const int16_t scales[2]) {
    DesignSettings* s = CurrentSettings();
    if (!s) {
        return false;
    }
    const COLORREF colour = RGB(red, green, blue);
    // The first scale value decides the search: -1 looks among the catalog paints alone, another
    // value among the design's colours and then the hue swatches. A paint that isn't found goes
    // straight to the question.
    if (scales[0] == -1 && ShowPaint(red, green, blue, scales)) {
        return true;
    }
    if (scales[0] != -1 && (ShowDesignColour(s, colour) || ShowHueSwatch(s, colour))) {
        return true;
    }
    if (!AskColorNotFound(colour)) {
        return false;
    }
    // Slot 60 starts a page of twelve (60 / 12 = 5, no remainder), so the new colour is place 1
    // there. It overwrites the colour stored in that slot.
    s->colourPalette[kFoundNowhereSlot] = colour;
    ShowDesignColourPage(kFoundNowhereSlot, 1);
    return true;
}

bool RunEyeDropper3D(int x, int y) {
    FacePick pick;
    if (!PickFaceAt(x, y, &pick) || !pick.point) {
        return false;
    }
    int32_t material = 0;
    RGB16 stored = {};
    int16_t scales[2] = {100, 100};
    PickedSide(pick, &material, &stored, scales);
    // Dividing by 257 maps 16-bit channels to 8 bits exactly at both ends: 65535 gives 255 and 0
    // gives 0.
    COLORREF colour = RGB(stored.Red / 257, stored.Green / 257, stored.Blue / 257);
    if (IsPaletteRef(material)) {
        // Reverses the reference -(1000 + id): material -1005 is entry 5.
        const int32_t id = -(material + 1000);
        ScrollPaletteToEntry(id);
        HWND bar = PaletteBarWindow();
        if (bar && IsWindowVisible(bar)) {
            // With the bar on screen the entry is now selected and scrolled to there, and the
            // library column is left alone.
            return false;
        }
        HWND window = FindPaletteEntryWindow(id);
        const PaletteEntry* entry = window ? PaletteEntryOfWindow(window) : FindPaletteEntry(id);
        if (!ReadPaletteEntryMaterial(entry, &material, &colour, scales)) {
            return false;
        }
    }
    return ShowFound(material, colour, scales);
}

bool PickMaterialAtPress(HWND surface, LPARAM point) {
    // The casts to short keep the sign of coordinates left of or above the client area.
    POINT logical = {static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
    HDC dc = GetDC(surface);
    DPtoLP(dc, &logical, 1);
    ReleaseDC(surface, dc);
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    SetCapture(surface);
    const bool found = RunEyeDropper3D(logical.x, logical.y);
    // The lookup may open a message box that takes the mouse capture, so it is released only if
    // the surface still holds it.
    if (GetCapture() == surface) {
        ReleaseCapture();
    }
    SetCursor(previous);
    return found;
}

void SelectPaletteEntryInLibrary(HWND entryWindow) {
    if (!CurrentSurface || !g_Workshop.renderWindow) {
        ShowMessageBox(nullptr,
                       GetLocalizedString("Please create a new design, or open an existing design before attempting "
                                          "to use the eye dropper."),
                       g_Workshop.AppCaption, MB_TASKMODAL | MB_ICONINFORMATION);
        return;
    }
    int32_t material = 0;
    COLORREF colour = 0;
    int16_t scales[2] = {100, 100};
    if (!CurrentDocument || !ReadPaletteEntryMaterial(PaletteEntryOfWindow(entryWindow), &material, &colour, scales)) {
        return;
    }
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    ShowFound(material, colour, scales);
    SetCursor(previous);
}

} // namespace workshop
