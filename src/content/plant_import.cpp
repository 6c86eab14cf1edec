// The plant import wizard: its record, the information file it writes and reads, the frame with
// its header band and page marks, the five pages and the zone maps.
#include "content/plant_import.h"

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "content/library_catalogs.h"
#include "content/library_imports.h"
#include "content/library_location_tree.h"
#include "content/library_search.h"
#include "content/library_templates.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/dialog_fields.h"
#include "core/win32/dialog_placement.h"
#include "core/win32/message_box.h"
#include "io/file_dialogs.h"

namespace {

constexpr int kPlantSide = 256;
constexpr int kPageCount = 5;
// Control ids are unique per dialog template but not across them: 13 is the import button on page
// 1, the common name on page 2, the sunlight slider on page 3, the first zone box on page 4 and
// the tree on page 5. One procedure serves all five pages, so an id has to be read together with
// the page it came from.
constexpr int kNextButton = 11, kBackButton = 10, kFirstMark = 50;
constexpr int kPageX = 150, kPageY = 53;
constexpr int kImportInfoButton = 13;
constexpr int kFinishTree = 13, kFinishName = 14, kFinishMark = 15;
// The soil buttons are contiguous, so a soil type is its button id minus 21: button 24 is soil
// type 3. The ten zone boxes run from 13 to 22 in the same way, right below the zone map button.
constexpr int kFirstSoil = 21, kLastSoil = 29, kFirstZone = 13, kZoneMaps = 23;
constexpr int kPresetRadio = 24, kCustomRadio = 25, kRateBar = 26, kRateLabel = 27, kRateEdit = 28, kRateSign = 29;
constexpr int kHeightField = 30;
constexpr const char* kPageTemplates[kPageCount] = {"IMPORT_PLANT_1", "IMPORT_PLANT_2", "IMPORT_PLANT_3",
                                                    "IMPORT_PLANT_4", "IMPORT_PLANT_5"};
constexpr const char* kPageLines[kPageCount] = {
    "Welcome to the Quarn Plant Importer!", "Enter characteristics about the plant.",
    "Enter plant requirements such as sunlight and soil.",
    "Enter miscellaneous plant information such as growth rate.", "Choose a location to store your new plant."};

// State of one run of the wizard, owned by ImportPlant. The record fills the pages when they are
// created and again after an information file is imported. Moving between pages saves nothing:
// what the user typed stays in the controls until Finish reads it back into the record and writes
// the files.
struct Wizard {
    PlantImportRecord record;
    // Indexed from 0 while `page` counts from 1, so the page on show is pages[page - 1].
    HWND pages[kPageCount];
    int page;            // 1 to 5
    HBITMAP blueArrow, greenCheck, redArrow;
    std::string picture; // the converted picture
};

// Set for as long as the modal dialog runs. The dialog procedures find their state here and ignore
// messages while it is null.
Wizard* g_wizard = nullptr;

// Maps an edit control of the description page to its buffer in the record, so that filling and
// reading share one table. An id added to kDescriptionIds needs a case here too, or the callers
// hand a null buffer to the dialog functions.
char* DescriptionText(PlantImportRecord& r, int id) {
    switch (id) {
    case 13: return r.commonName;
    case 14: return r.botanicalName;
    case 16: return r.flowerColour;
    case 17: return r.texture;
    case 18: return r.fruitType;
    case 19: return r.foliageType;
    case 20: return r.foliageChange;
    case 21: return r.usage;
    case 22: return r.shape;
    default: return nullptr;
    }
}
constexpr int kDescriptionIds[] = {13, 14, 16, 17, 18, 19, 20, 21, 22};

void WriteInt(const char* key, int value, const char* path) {
    char text[16];
    snprintf(text, sizeof text, "%d", value);
    WritePrivateProfileStringA("Description", key, text, path);
}

// The target must hold at least kPlantTextSize characters; longer text is cut and still
// terminated.
void Copy(char* to, const char* from) {
    snprintf(to, kPlantTextSize, "%s", from);
}

void SetSliderLabel(HWND page, int trackbar, int label, int position) {
    if (const char* text = PlantSliderLabel(trackbar, position)) {
        SetDlgItemTextA(page, label, GetLocalizedString(text));
    }
}

// The label of a slider is the control with the next id: 14 for slider 13, 27 for the rate bar 26.
// The range 0 to 3 matches the four texts PlantSliderLabel has for a slider, and it is set first
// because a trackbar clamps its position to its range.
void SetSlider(HWND page, int trackbar, int position) {
    SendDlgItemMessageA(page, trackbar, TBM_SETRANGE, TRUE, MAKELPARAM(0, 3));
    SendDlgItemMessageA(page, trackbar, TBM_SETPOS, TRUE, position);
    SetSliderLabel(page, trackbar, trackbar + 1, position);
}

int SliderPosition(HWND page, int trackbar) {
    return (int)SendDlgItemMessageA(page, trackbar, TBM_GETPOS, 0, 0);
}

// Exactly one of the two ways to give a growth rate is open at a time: the preset slider with its
// label, or the typed percentage with its sign.
void EnableGrowthInputs(HWND page, bool custom) {
    EnableWindow(GetDlgItem(page, kRateBar), !custom);
    EnableWindow(GetDlgItem(page, kRateLabel), !custom);
    EnableWindow(GetDlgItem(page, kRateEdit), custom);
    EnableWindow(GetDlgItem(page, kRateSign), custom);
}

void FillDescriptionPage(HWND page, PlantImportRecord& r) {
    for (int id : kDescriptionIds) {
        // The limit leaves room for the terminator, so whatever the user can type fits when
        // ReadDescriptionPage copies it back.
        SendDlgItemMessageA(page, id, EM_LIMITTEXT, kPlantTextSize - 1, 0);
        SetDlgItemTextA(page, id, DescriptionText(r, id));
    }
}

void ReadDescriptionPage(HWND page, PlantImportRecord& r) {
    for (int id : kDescriptionIds) {
        GetDlgItemTextA(page, id, DescriptionText(r, id), kPlantTextSize);
    }
    // The type is not taken from a control. Zero here becomes Type=1 in the file, since
    // WritePlantInfoFile adds one.
    r.type = 0;
}

void FillRequirementsPage(HWND page, PlantImportRecord& r) {
    SetSlider(page, 13, r.sunlight);
    SetSlider(page, 15, r.water);
    SetSlider(page, 17, r.propagation);
    SendDlgItemMessageA(page, 19, EM_LIMITTEXT, kPlantTextSize - 1, 0);
    SendDlgItemMessageA(page, 20, EM_LIMITTEXT, kPlantTextSize - 1, 0);
    SetDlgItemTextA(page, 19, r.temperature);
    SetDlgItemTextA(page, 20, r.region);
    // A soil type read from a file may lie outside the nine buttons; then none is checked, rather
    // than passing CheckRadioButton an id outside its group.
    if (r.soilType >= 0 && r.soilType <= kLastSoil - kFirstSoil) {
        CheckRadioButton(page, kFirstSoil, kLastSoil, kFirstSoil + r.soilType);
    }
}

void ReadRequirementsPage(HWND page, PlantImportRecord& r) {
    r.sunlight = (int16_t)SliderPosition(page, 13);
    r.water = (int16_t)SliderPosition(page, 15);
    r.propagation = (int16_t)SliderPosition(page, 17);
    GetDlgItemTextA(page, 19, r.temperature, kPlantTextSize);
    GetDlgItemTextA(page, 20, r.region, kPlantTextSize);
    // When no button is checked the loop ends without a match and the record keeps the soil type
    // it had.
    for (int id = kFirstSoil; id <= kLastSoil; id++) {
        if (IsDlgButtonChecked(page, id) == BST_CHECKED) {
            r.soilType = (int16_t)(id - kFirstSoil);
            break;
        }
    }
}

void FillMiscPage(HWND page, PlantImportRecord& r) {
    for (int i = 0; i < 10; i++) {
        CheckDlgButton(page, kFirstZone + i, r.zones[i] ? BST_CHECKED : BST_UNCHECKED);
    }
    CheckRadioButton(page, kPresetRadio, kCustomRadio, r.customGrowthChosen ? kCustomRadio : kPresetRadio);
    SetSlider(page, kRateBar, r.growthPreset);
    // Four digits give at most 9999, which fits the 16-bit field that ReadMiscPage stores the
    // number in.
    SendDlgItemMessageA(page, kRateEdit, EM_LIMITTEXT, 4, 0);
    SetDlgItemInt(page, kRateEdit, (UINT)r.customGrowth, FALSE);
    SetDialogItemLength(page, kHeightField, r.maximumHeight, false);
    EnableGrowthInputs(page, r.customGrowthChosen != 0);
}

void ReadMiscPage(HWND page, PlantImportRecord& r) {
    for (int i = 0; i < 10; i++) {
        r.zones[i] = IsDlgButtonChecked(page, kFirstZone + i) == BST_CHECKED ? 1 : 0;
    }
    r.customGrowthChosen = IsDlgButtonChecked(page, kCustomRadio) == BST_CHECKED ? 1 : 0;
    r.growthPreset = (int16_t)SliderPosition(page, kRateBar);
    r.customGrowth = (int16_t)GetDlgItemInt(page, kRateEdit, nullptr, FALSE);
    r.maximumHeight = ParseLengthFromDialogItem(page, kHeightField);
}

// Pages 1 and 5 are left out: the first shows nothing from the record, and the file name on the
// last does not come from an information file.
void FillPages(Wizard& w) {
    FillDescriptionPage(w.pages[1], w.record);
    FillRequirementsPage(w.pages[2], w.record);
    FillMiscPage(w.pages[3], w.record);
}

// Brings the frame in line with w.page, so callers change the page number first. On page 3, marks
// 50 and 51 show the green check, 52 the blue arrow, and 53 and 54 are hidden.
void ShowPage(HWND wizard, Wizard& w) {
    for (int i = 0; i < kPageCount; i++) {
        ShowWindow(w.pages[i], i + 1 == w.page ? SW_SHOW : SW_HIDE);
        HWND mark = GetDlgItem(wizard, kFirstMark + i);
        if (i + 1 < w.page) {
            SendMessageA(mark, STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)w.greenCheck);
            ShowWindow(mark, SW_SHOW);
        } else if (i + 1 == w.page) {
            SendMessageA(mark, STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)w.blueArrow);
            ShowWindow(mark, SW_SHOW);
        } else {
            ShowWindow(mark, SW_HIDE);
        }
    }
    ShowWindow(GetDlgItem(wizard, kBackButton), w.page > 1 ? SW_SHOW : SW_HIDE);
    // The caption changes only between pages 4 and 5, so setting it on these two is enough:
    // stepping back from 5 lands on 4, which restores "Next".
    if (w.page == 4) {
        SetDlgItemTextA(wizard, kNextButton, GetLocalizedString("Next"));
    } else if (w.page == 5) {
        SetDlgItemTextA(wizard, kNextButton, GetLocalizedString("Finish"));
    }
    // The header line depends on the page, so the band is repainted at once. It reaches down to
    // 52, exclusive, to take in the two rules PaintHeader draws at 50 and 51.
    RECT band = {146, 0, 579, 52};
    RedrawWindow(wizard, &band, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
}

void PaintHeader(HWND wizard, Wizard& w) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(wizard, &paint);
    RECT band = {146, 0, 579, 50};
    FillRect(dc, &band, (HBRUSH)GetStockObject(WHITE_BRUSH));
    HPEN grey = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    HGDIOBJ previousPen = SelectObject(dc, grey);
    MoveToEx(dc, 146, 50, nullptr);
    LineTo(dc, 579, 50);
    SelectObject(dc, GetStockObject(WHITE_PEN));
    MoveToEx(dc, 146, 51, nullptr);
    LineTo(dc, 579, 51);
    // A pen or font must not be deleted while it is selected into a device context, so the
    // previous object goes back first. The same holds for the fonts below.
    SelectObject(dc, previousPen);
    DeleteObject(grey);
    SetBkMode(dc, TRANSPARENT);
    HFONT bold = CreateFontA(-14, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, DEFAULT_QUALITY, 0, "Arial");
    HFONT normal = CreateFontA(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, DEFAULT_QUALITY, 0, "Arial");
    HGDIOBJ previousFont = SelectObject(dc, bold);
    const char* title = GetLocalizedString("Quarn Plant Importer");
    TextOutA(dc, 154, 10, title, lstrlenA(title));
    SelectObject(dc, normal);
    const char* line = GetLocalizedString(kPageLines[w.page - 1]);
    TextOutA(dc, 154, 25, line, lstrlenA(line));
    SelectObject(dc, previousFont);
    DeleteObject(bold);
    DeleteObject(normal);
    SetStretchBltMode(dc, HALFTONE);
    // Drawn from the converted working file at half its side, left of the pages. It lies outside
    // the band ShowPage invalidates, so changing the page does not redraw it.
    DrawBitmapFileScaled(wizard, dc, w.picture.c_str(), 128, 128, 8, 192);
    EndPaint(wizard, &paint);
}

void ImportInfoFile(HWND page, Wizard& w) {
    static const char* const kFilters[] = {"Quarn Plant Information Files (*.QTI)", "*.qti", "All Files (*.*)", "*.*"};
    char path[260] = "";
    if (ChooseFileToOpen(page, path, kFilters, 2, "Open Quarn Plant Information File")) {
        // The record is overwritten and the pages refilled from it, so text already typed on pages
        // 2 to 4 is replaced, with an empty string where the file lacks the key. Cancelling the
        // file dialog leaves both as they were.
        ReadPlantInfoFile(&w.record, path);
        FillPages(w);
    }
}

void RefuseName(HWND page) {
    SendDlgItemMessageA(page, kFinishMark, STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)g_wizard->redArrow);
    ShowMessageBox(nullptr, GetLocalizedString("The file name is not valid or the file already exists."),
                   GetLocalizedString("Notice"), MB_OK | MB_ICONWARNING | MB_TASKMODAL);
    // Done after the message box has closed, so that the focus ends up in the name field with the
    // whole name selected, ready to be typed over.
    SendDlgItemMessageA(page, kFinishName, EM_SETSEL, 0, -1);
    SetFocus(GetDlgItem(page, kFinishName));
}

// "Finish": true when the plant was written.
bool Finish(Wizard& w) {
    HWND page = w.pages[4];
    char name[260] = "";
    GetDlgItemTextA(page, kFinishName, name, sizeof name);
    HWND tree = GetDlgItem(page, kFinishTree);
    const char* location = ChosenLibraryLocation(tree);
    // The name is tested before the category. With no category chosen, the test for an existing
    // plant is skipped, and a name that passes leads to the category message instead.
    if (!IsValidPlantFileName(name, location)) {
        RefuseName(page);
        return false;
    }
    if (!location) {
        ShowMessageBox(nullptr, GetLocalizedString("Please select a valid category"), GetLocalizedString("Notice"),
                       MB_OK | MB_ICONWARNING | MB_TASKMODAL);
        return false;
    }
    // The hidden pages still exist and hold their input, so all three can be read here in one go.
    // This comes after the checks, so a refused name leaves the record untouched.
    ReadDescriptionPage(w.pages[1], w.record);
    ReadRequirementsPage(w.pages[2], w.record);
    ReadMiscPage(w.pages[3], w.record);
    // ImportPlant rebuilds the path of the new picture from this location and the record's file
    // name after the dialog has closed, so both must be stored before returning true.
    snprintf(CurrentLibraryLocation(), kLibraryLocationSize, "%s", location);
    snprintf(w.record.fileName, sizeof w.record.fileName, "%s", name);
    const std::string stem =
        std::string(LibraryRootFolder()) + "\\Textures\\CustomPlants\\" + location + "\\" + name;
    // The information and the picture share folder and stem and differ only in extension: a plant
    // "Rose" becomes Rose.qti and Rose.qtx. IsValidPlantFileName tests for the same two names.
    WritePlantInfoFile(w.record, (stem + ".qti").c_str());
    CopyFileA(w.picture.c_str(), (stem + ".qtx").c_str(), FALSE);
    return true;
}

INT_PTR CALLBACK PlantPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    Wizard* w = g_wizard;
    if (!w) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        // The page number comes in through lParam because pages[] cannot be used yet:
        // CreateDialogParamA sends this message before it returns the handle that OpenWizard
        // stores.
        switch (lParam) {
        case 2: FillDescriptionPage(page, w->record); break;
        case 3: FillRequirementsPage(page, w->record); break;
        case 4: FillMiscPage(page, w->record); break;
        case 5:
            FillLibraryLocationTree(GetDlgItem(page, kFinishTree), IDM_LIBRARY_CUSTOM_PLANTS);
            SendDlgItemMessageA(page, kFinishName, EM_LIMITTEXT, 259, 0);
            SetDlgItemTextA(page, kFinishName, w->record.fileName);
            break;
        default: break;
        }
        return TRUE;
    case WM_HSCROLL: {
        HWND bar = (HWND)lParam;
        const int id = GetDlgCtrlID(bar);
        // Works for every slider without a table, since the label id is the slider id plus one.
        SetSliderLabel(page, id, id + 1, (int)SendMessageA(bar, TBM_GETPOS, 0, 0));
        return TRUE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case kImportInfoButton:
            // The description and requirements pages also have a control 13, and an edit field
            // sends WM_COMMAND on each change. Without this test, typing a common name would open
            // the file dialog.
            if (page == w->pages[0]) {
                ImportInfoFile(page, *w);
            }
            return TRUE;
        case kPresetRadio:
        case kCustomRadio:
            // Ids 23, 24 and 25 are soil buttons on the requirements page, so the page must be
            // checked here and for the zone maps below.
            if (page == w->pages[3]) {
                EnableGrowthInputs(page, LOWORD(wParam) == kCustomRadio);
            }
            return TRUE;
        case kZoneMaps:
            if (page == w->pages[3]) {
                HMODULE resources = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
                DialogBoxParamA(resources, "IMPORT_PLANT_ZONES", page, PlantZonesDlgProc, 0);
            }
            return TRUE;
        default:
            return FALSE;
        }
    case WM_DESTROY:
        // g_wizard is still set at this point, because ImportPlant clears it only after the modal
        // dialog and its child pages are gone.
        if (page == w->pages[4]) {
            ClearTreeView(GetDlgItem(page, kFinishTree));
        }
        return FALSE;
    default:
        return FALSE;
    }
}

void OpenWizard(HWND wizard, Wizard& w) {
    CentreOnScreen(wizard);
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
    w.blueArrow = (HBITMAP)LoadImageA(resources, "ARROW_BLUE", IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS);
    w.greenCheck = (HBITMAP)LoadImageA(resources, "CHECKMARK_GREEN", IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS);
    w.redArrow = (HBITMAP)LoadImageA(resources, "ARROW_RED", IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS);
    SendDlgItemMessageA(wizard, kFirstMark, STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)w.blueArrow);
    // All pages are created up front and then only shown or hidden. That keeps their input while
    // the user moves back and forth, and lets ImportInfoFile refill pages that have not been
    // visited yet.
    for (int i = 0; i < kPageCount; i++) {
        w.pages[i] = CreateDialogParamA(resources, kPageTemplates[i], wizard, PlantPageProc, i + 1);
        SetWindowPos(w.pages[i], nullptr, kPageX, kPageY, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    w.page = 1;
    ShowPage(wizard, w);
}

}  // namespace

// Null unless the wizard is open. The pointer dies with the wizard, so it must not be kept.
PlantImportRecord* CurrentPlantImport() {
    return g_wizard ? &g_wizard->record : nullptr;
}

// Starts from a zeroed record, so sliders, soil type and growth preset begin at their first choice
// and the custom rate is off. Without settings the non-metric height applies.
void InitPlantImportRecord(PlantImportRecord* r, const DesignSettings* settings, const char* fileName) {
    *r = {};
    Copy(r->commonName, GetLocalizedString("Untitled"));
    Copy(r->botanicalName, GetLocalizedString("Untitled"));
    const bool metric = settings && settings->UnitSystem == kUnitSystemMetric;
    r->maximumHeight = metric ? 59.055118f : 60.0f;
    for (uint8_t& zone : r->zones) {
        zone = 1;
    }
    snprintf(r->fileName, sizeof r->fileName, "%s", DefaultImportName(fileName).c_str());
}

// Choices are stored from 1 in the file but from 0 in the record: soil type 3 is written as 4.
// Zones are plain 0 or 1 under the keys Zone1 to Zone10.
void WritePlantInfoFile(const PlantImportRecord& r, const char* path) {
    WritePrivateProfileStringA("Description", "CommonName", r.commonName, path);
    WritePrivateProfileStringA("Description", "BotanicalName", r.botanicalName, path);
    // The fraction is dropped: the metric default of 59.055118 is written as 59 and reads back as
    // 59.0.
    WriteInt("MaximumGrowthHeight", (int16_t)r.maximumHeight, path);
    // Preset 2 is written as (2 + 1) * 5 = 15. The file holds just the percentage, not whether it
    // was a preset or typed, so ReadPlantInfoFile has to work that out from the value.
    WriteInt("AnnualGrowthRate", r.customGrowthChosen ? r.customGrowth : (r.growthPreset + 1) * 5, path);
    WriteInt("Type", r.type + 1, path);
    WriteInt("Water", r.water + 1, path);
    WriteInt("Sunlight", r.sunlight + 1, path);
    WriteInt("SoilType", r.soilType + 1, path);
    WriteInt("Propagation", r.propagation + 1, path);
    const std::pair<const char*, const char*> texts[] = {
        {"Usage", r.usage},           {"FlowerColor", r.flowerColour}, {"FoliageType", r.foliageType},
        {"FoliageChange", r.foliageChange}, {"FruitType", r.fruitType}, {"PlantTexture", r.texture},
        {"PlantShape", r.shape},      {"Temperature", r.temperature},  {"Region", r.region}};
    for (const auto& text : texts) {
        WritePrivateProfileStringA("Description", text.first, text.second, path);
    }
    for (int i = 0; i < 10; i++) {
        char key[16];
        snprintf(key, sizeof key, "Zone%d", i + 1);
        WriteInt(key, r.zones[i], path);
    }
    // A call with all names null makes Windows flush its cached copy of the profile file to disk.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, path);
}

// The counterpart of WritePlantInfoFile. Missing choices fall back to 1, which becomes 0 in the
// record, and missing zones to 0. The record's file name is not touched.
void ReadPlantInfoFile(PlantImportRecord* r, const char* path) {
    auto text = [&](const char* key, const char* fallback, char* out) {
        GetPrivateProfileStringA("Description", key, fallback, out, kPlantTextSize, path);
    };
    auto number = [&](const char* key, int fallback) {
        return (int)GetPrivateProfileIntA("Description", key, fallback, path);
    };
    text("CommonName", GetLocalizedString("Untitled"), r->commonName);
    text("BotanicalName", GetLocalizedString("Untitled"), r->botanicalName);
    r->maximumHeight = (float)number("MaximumGrowthHeight", 0);
    const int rate = number("AnnualGrowthRate", 1);
    // The inverse of the preset formula: 15 gives 15 / 5 - 1 = 2. A rate such as 12 matches no
    // preset and is kept as a custom rate. A missing key yields 1 here, so it takes the custom
    // branch too, where the second read stores 0.
    if (rate == 5 || rate == 10 || rate == 15 || rate == 20) {
        r->growthPreset = (int16_t)(rate / 5 - 1);
    } else {
        r->customGrowth = (int16_t)number("AnnualGrowthRate", 0);
        r->customGrowthChosen = 1;
    }
    r->type = (int16_t)(number("Type", 1) - 1);
    r->water = (int16_t)(number("Water", 1) - 1);
    r->sunlight = (int16_t)(number("Sunlight", 1) - 1);
    r->soilType = (int16_t)(number("SoilType", 1) - 1);
    r->propagation = (int16_t)(number("Propagation", 1) - 1);
    text("Usage", "", r->usage);
    text("FlowerColor", "", r->flowerColour);
    text("FoliageType", "", r->foliageType);
    text("FoliageChange", "", r->foliageChange);
    text("FruitType", "", r->fruitType);
    text("PlantTexture", "", r->texture);
    text("PlantShape", "", r->shape);
    text("Temperature", "", r->temperature);
    text("Region", "", r->region);
    for (int i = 0; i < 10; i++) {
        char key[16];
        snprintf(key, sizeof key, "Zone%d", i + 1);
        r->zones[i] = (uint8_t)number(key, 0);
    }
}

// Slider ids 13, 15, 17 and 26 do not clash between pages, so the id alone picks the table. Null,
// for an unknown id or a position outside 0 to 3, makes SetSliderLabel leave the label as it is.
const char* PlantSliderLabel(int trackbar, int position) {
    static const char* const kAmounts[] = {"Minimal", "Average", "Moderate", "Excessive"};
    static const char* const kSeasons[] = {"Winter", "Spring", "Summer", "Autumn"};
    static const char* const kRates[] = {"5% (Slow)", "10% (Medium)", "15% (Fast)", "20% (Fastest)"};
    if (position < 0 || position > 3) {
        return nullptr;
    }
    switch (trackbar) {
    case 13:
    case 15: return kAmounts[position];
    case 17: return kSeasons[position];
    case kRateBar: return kRates[position];
    default: return nullptr;
    }
}

bool IsValidPlantFileName(const char* name, const char* location) {
    // A separator would let the name point into another folder, and without a library root there
    // is nowhere to test or store the plant.
    if (!name || !name[0] || strpbrk(name, "\\/") || !LibraryRootFolder()) {
        return false;
    }
    const std::string plants = std::string(LibraryRootFolder()) + "\\Textures\\CustomPlants\\";
    // The characters the other importers refuse, and a plant of this name already in the chosen
    // category, are refused as well: writing would replace that plant without a word.
    if (!IsValidLibraryFileName(name)) {
        return false;
    }
    if (location) {
        for (const char* extension : {".qti", ".qtx"}) {
            const std::string file = plants + location + "\\" + name + extension;
            if (GetFileAttributesA(file.c_str()) != INVALID_FILE_ATTRIBUTES) {
                return false;
            }
        }
    }
    // The file system has the last word on the name: a scratch file is created in the plants
    // folder and deleted again. CREATE_NEW never overwrites, so an existing file of that name also
    // counts as a refusal, as does a folder that is missing or not writable.
    const std::string scratch = plants + name + ".xxx";
    HANDLE file = CreateFileA(scratch.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    CloseHandle(file);
    DeleteFileA(scratch.c_str());
    return true;
}

INT_PTR CALLBACK ImportPlantDlgProc(HWND wizard, UINT message, WPARAM wParam, LPARAM) {
    Wizard* w = g_wizard;
    if (!w) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        OpenWizard(wizard, *w);
        return TRUE;
    case WM_PAINT:
        PaintHeader(wizard, *w);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDCANCEL:
            EndDialog(wizard, 0);
            return TRUE;
        case kBackButton:
            if (w->page > 1) {
                w->page--;
                ShowPage(wizard, *w);
            }
            return TRUE;
        case kNextButton:
            if (w->page < kPageCount) {
                w->page++;
                ShowPage(wizard, *w);
            } else if (Finish(*w)) {
                EndDialog(wizard, 1);
            }
            return TRUE;
        default:
            return FALSE;
        }
    case WM_DESTROY:
        for (HBITMAP bitmap : {w->blueArrow, w->greenCheck, w->redArrow}) {
            if (bitmap) {
                DeleteObject(bitmap);
            }
        }
        return FALSE;
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK PlantZonesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    static const char* const kRegions[] = {"U.S. (Contintental)", "Alaska / Hawaii", "Canadian", "European",
                                           "Australian"};
    // Runs parallel to kRegions, and the list box index selects from it, so both arrays need the
    // same order and the list must keep its strings in the order they were added.
    static const char* const kMaps[] = {"USA", "AKHI", "CANADA", "EUROPE", "AUSTRALIA"};
    auto showMap = [dialog](int index) {
        // LB_GETCURSEL gives -1 when nothing is selected, which is refused here before it can
        // index kMaps.
        if (index < 0 || index > 4 || !g_App.programFolder) {
            return;
        }
        char path[MAX_PATH];
        snprintf(path, sizeof path, "%s\\ZONES\\%s.HZN", g_App.programFolder, kMaps[index]);
        HBITMAP map = (HBITMAP)LoadImageA(nullptr, path, IMAGE_BITMAP, 500, 350, LR_LOADFROMFILE);
        // STM_SETIMAGE hands back the bitmap shown before. It is deleted here, or each change of
        // region would leak one; WM_DESTROY does the same for the last map.
        HBITMAP old = (HBITMAP)SendDlgItemMessageA(dialog, 11, STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)map);
        if (old) {
            DeleteObject(old);
        }
    };
    switch (message) {
    case WM_INITDIALOG:
        CentreOnScreen(dialog);
        for (const char* region : kRegions) {
            SendDlgItemMessageA(dialog, 10, LB_ADDSTRING, 0, (LPARAM)GetLocalizedString(region));
        }
        SendDlgItemMessageA(dialog, 10, LB_SETCURSEL, 0, 0);
        // Selecting an entry by message sends no LBN_SELCHANGE, so the first map has to be loaded
        // explicitly.
        showMap(0);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == 10 && HIWORD(wParam) == LBN_SELCHANGE) {
            showMap((int)SendDlgItemMessageA(dialog, 10, LB_GETCURSEL, 0, 0));
            return TRUE;
        }
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY: {
        HBITMAP map = (HBITMAP)SendDlgItemMessageA(dialog, 11, STM_SETIMAGE, IMAGE_BITMAP, 0);
        if (map) {
            DeleteObject(map);
        }
        return FALSE;
    }
    default:
        return FALSE;
    }
}

// Converts the picture, runs the modal wizard and, if it finished, looks the new plant up in the
// library. The return value is 0 on every path, so it does not tell the caller whether a plant was
// imported.
int16_t ImportPlant(Document* document, const char* path, const char* fileName) {
    if (!document) {
        return 0;
    }
    Wizard* wizard = new (std::nothrow) Wizard();
    if (!wizard) {
        return 0;
    }
    InitPlantImportRecord(&wizard->record, document->settings, fileName);
    wizard->picture = UserWorkingFile("tmpConvertImage.bmp");
    // Conversion comes before the dialog opens: the frame paints this working file and Finish
    // copies it into the library. If it fails, the wizard does not appear.
    if (wizard->picture.empty() || !ConvertPictureForLibrary(path, wizard->picture.c_str(), kPlantSide)) {
        delete wizard;
        return 0;
    }
    g_wizard = wizard;
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
    const INT_PTR result = DialogBoxParamA(resources, "IMPORT_PLANT_MAIN", FrameWindow(), ImportPlantDlgProc, 0);
    // Built before the wizard is deleted because it needs the record's file name. After a cancel
    // the string goes unused.
    const std::string picture = std::string(LibraryRootFolder() ? LibraryRootFolder() : "") +
                                "\\Textures\\CustomPlants\\" + CurrentLibraryLocation() + "\\" +
                                wizard->record.fileName + ".qtx";
    g_wizard = nullptr;
    delete wizard;
    if (result == 1) {
        FindPlantInLibrary(picture.c_str());
    }
    return 0;
}
