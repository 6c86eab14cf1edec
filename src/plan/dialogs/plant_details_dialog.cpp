// One plant's details from its menu, read only.
#include "plan/dialogs/plant_details_dialog.h"

#include <cmath>
#include <cstdio>

#include "content/textures/texture_paths.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/object_kinds.h"
#include "core/ids/object_subkinds.h"
#include "core/needs/needs_materials.h"
#include "core/needs/needs_shell.h"
#include "core/records/plan_object.h"
#include "core/records/plant_info.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "core/win32/dialog_placement.h"
#include "io/content_files.h"
#include "plan/dialogs/object_name_dialog_ids.h"

namespace {

// Fills a modal dialog with one plant's description, age and heights. ShowPlantDetailsDialog
// checks the plant and puts it in g_plantShown, where the dialog procedure finds it; on
// WM_INITDIALOG the procedure hands it to ShowPlant. That first locates the information file and
// reads it into the plant's PlantInfo, then turns names, codes, zones and lengths into text. The
// free texts go straight from the file to the controls, without passing through PlantInfo.
constexpr int kFreeTextLength = 60;

// The plant being shown while the dialog is open.
PlanObject* g_plantShown = nullptr;

// Position is meaning in these three tables: code 1 is the first word, so a word inserted in the
// middle would rename the codes after it. The words are also the keys looked up by
// GetLocalizedString.
const char* const kSeasons[] = {"Winter", "Spring", "Summer", "Autumn"};
const char* const kAmounts[] = {"Minimal", "Average", "Moderate", "Excessive"};
const char* const kSoils[] = {"Sandy", "Sandy Loam", "Loam", "Silty Loam", "Clay Loam", "Clay", "Alkaline", "Acidic",
                              "Potting"};

// The word of a code 1 to `count`; empty for another code.
template <size_t N> const char* CodeWord(const char* const (&words)[N], int code) {
    // The bound N comes from the array itself, so a word added at the end widens the accepted
    // range. With kSeasons, code 4 gives "Autumn", while 0 and 5 give an empty text.
    return code >= 1 && code <= static_cast<int>(N) ? GetLocalizedString(words[code - 1]) : "";
}

// The information file: an imported plant's beside its picture, a library plant's by its texture.
std::string InformationFile(const PlanObject* plant) {
    // Stays empty for a custom plant without KindData; ShowPlant then keeps the PlantInfo already
    // in memory and the free texts show "n/a".
    char file[MAX_PATH] = "";
    // A plant brought in from a picture of the user's keeps its information beside that picture.
    if (plant->Subkind == kSubkindCustomPlant) {
        if (plant->KindData) {
            snprintf(file, sizeof file, "%s", static_cast<const char*>(plant->KindData));
            const size_t length = strlen(file);
            // The last three characters are overwritten in place and the terminator stays, so the
            // picture's extension must have three letters: "rose.jpg" has length 8, is written
            // from index 5 and becomes "rose.qti". The length test keeps the write from starting
            // before the buffer.
            if (length > 3) {
                memcpy(file + length - 3, "qti", 3);
            }
            ResolveContentFile(file, sizeof file);
        }
    } else {
        GetTextureQtiPath(plant->Material, file, sizeof file);
    }
    return file;
}

// Each table row pairs a control with its key in the file's "Description" section, so a new free
// text needs one more row.
void ShowFreeTexts(HWND dialog, const std::string& file) {
    static const struct {
        int item;
        const char* key;
    } kTexts[] = {
        {IDC_PLANT_FLOWER_COLOR, "FlowerColor"},     {IDC_PLANT_TEXTURE, "PlantTexture"},
        {IDC_PLANT_FRUIT_TYPE, "FruitType"},         {IDC_PLANT_FOLIAGE_CHANGE, "FoliageChange"},
        {IDC_PLANT_USAGE, "Usage"},                  {IDC_PLANT_FOLIAGE_TYPE, "FoliageType"},
        {IDC_PLANT_SHAPE, "PlantShape"},             {IDC_PLANT_TEMPERATURE, "Temperature"},
    };
    const char* none = GetLocalizedString("n/a");
    for (const auto& t : kTexts) {
        char text[kFreeTextLength + 1] = "";
        // The default argument covers a missing key. A key that is present but empty returns 0
        // characters, and that case, like an empty path, is filled in by the copy below. A text
        // longer than 60 characters is cut to the buffer.
        if (file.empty() || !GetPrivateProfileStringA("Description", t.key, none, text, sizeof text, file.c_str())) {
            lstrcpynA(text, none, sizeof text);
        }
        SetDlgItemTextA(dialog, t.item, text);
    }
}

void ShowLengthText(HWND dialog, int item, float inches) {
    char text[kMeasureTextSize] = "";
    FormatLength(inches, text);
    SetDlgItemTextA(dialog, item, text);
}

// Uses plant->PlantInfo without a null test and relies on ShowPlantDetailsDialog having refused a
// plant that has none.
void ShowPlant(HWND dialog, PlanObject* plant) {
    const std::string file = InformationFile(plant);
    // The file must be read before the fields below are shown, because it refreshes the very
    // record they come from.
    if (!file.empty()) {
        ReadPlantInfoFile(plant->PlantInfo, file.c_str());
    }
    const PlantInfo* info = plant->PlantInfo;
    SetDlgItemTextA(dialog, IDC_PLANT_COMMON_NAME, info->commonName);
    SetDlgItemTextA(dialog, IDC_PLANT_BOTANICAL_NAME, info->botanicalName);
    ShowFreeTexts(dialog, file);
    SetDlgItemTextA(dialog, IDC_PLANT_PROPAGATION, CodeWord(kSeasons, info->propagation));
    SetDlgItemTextA(dialog, IDC_PLANT_WATER, CodeWord(kAmounts, info->water));
    SetDlgItemTextA(dialog, IDC_PLANT_SUN_LIGHT, CodeWord(kAmounts, info->sunLight));
    SetDlgItemTextA(dialog, IDC_PLANT_SOIL, CodeWord(kSoils, info->soilType));
    SetDlgItemTextA(dialog, IDC_PLANT_ZONES, PlantZonesText(info).c_str());
    SetDlgItemTextA(dialog, IDC_PLANT_AGE_PLANTED, PlantAgeText(plant->Option).c_str());
    float width = 0.0f, height = 0.0f;
    // The size comes back in display units and is converted to inches, then rounded to the nearest
    // whole inch: 41.6 shows as 42 and 41.4 as 41. The mature height is stored in inches already
    // and needs no conversion.
    GetPlantSizeAtAge(plant, &width, &height, 0);
    ShowLengthText(dialog, IDC_PLANT_CURRENT_HEIGHT,
                   std::floor(DisplayUnitsToPlan(height, CurrentDesignSettings(), false) + 0.5f));
    ShowLengthText(dialog, IDC_PLANT_MATURE_HEIGHT, static_cast<float>(info->maximumGrowthHeight));
}

} // namespace

// Entry 0 of the flags is zone 1 and entry 9 is zone 10. A null info skips the loop and ends as
// "n/a".
std::string PlantZonesText(const PlantInfo* info) {
    std::string text;
    for (int zone = 0; info && zone < 10; ++zone) {
        if (info->zones[zone]) {
            text += std::to_string(zone + 1) + ", ";
        }
    }
    // Each zone adds its number and a two-character separator, so the last two characters are
    // dropped: flags 0, 1 and 4 build "1, 2, 5, " and return "1, 2, 5".
    return text.empty() ? GetLocalizedString("n/a") : text.substr(0, text.size() - 2);
}

// Zero and negative ages both give the seedling text. The translated strings for the other ages
// serve as printf formats, so a translation has to keep exactly one %d.
std::string PlantAgeText(int years) {
    char text[64];
    if (years >= 2) {
        snprintf(text, sizeof text, GetLocalizedString("%d Years Old"), years);
    } else if (years == 1) {
        snprintf(text, sizeof text, GetLocalizedString("%d Year Old"), years);
    } else {
        lstrcpynA(text, GetLocalizedString("Seedling"), sizeof text);
    }
    return text;
}

// Without a plant in g_plantShown or an open document, messages are left to the default handling.
INT_PTR CALLBACK PlantDetailsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    PlanObject* plant = g_plantShown;
    if (!plant || !g_App.currentDocument) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        CentreOnScreen(dialog);
        LocaliseDialog(dialog);
        ShowPlant(dialog, plant);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            // OK and Cancel both end with 1, as there is nothing to discard.
            EndDialog(dialog, 1);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

int ShowPlantDetailsDialog(DesignSettings* settings, PlanObject* plant) {
    // The test for PlantInfo protects the drawing code, which reads the record directly.
    if (!settings || !g_App.currentDocument || !plant || plant->Kind != ObjectKind::Plant || !plant->PlantInfo) {
        return 0;
    }
    // Has to be set before the dialog is created, because WM_INITDIALOG arrives inside the
    // DialogBoxParamA call. It is cleared afterwards so that no pointer to the plant outlives the
    // dialog.
    g_plantShown = plant;
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
    const INT_PTR result =
        DialogBoxParamA(resources, MAKEINTRESOURCEA(IDD_PLANT_DETAILS), FrameWindow(), PlantDetailsDialogProc, 0);
    g_plantShown = nullptr;
    // A dialog that could not be created returns -1 or 0, and both become 0 here.
    return result == 1 ? 1 : 0;
}
