// "Plant Growth Projection", how many years the plants grow at most, and "Planting Age", the age
// of the plants placed from now on and of the selected ones.
#include <windows.h>

#include <cstdint>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/command_walkers.h"
#include "core/edits/object_commands.h"
#include "core/needs/needs_library_shell.h"
#include "core/needs/needs_plan_view.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/dialog_fields.h"
#include "shell/dialog_pattern.h"
#include "shell/settings_dialog_ids.h"
#include "shell/settings_dialogs.h"
#include "shell/shell_windows.h"

int16_t g_DefaultPlantingAge = 0;

namespace {

// The growth stage of a number of years: the stages start three before the first year.
constexpr int16_t kStagesBeforeFirstYear = 3;
constexpr long kFewestGrowingYears = 2, kMostGrowingYears = 50;
constexpr long kYoungestPlanting = 0, kOldestPlanting = 20;

// The arrows step inside the limits and stop at them.
long SteppedGrowingYears(long value, int code) {
    if (code == SB_LINEUP) {
        return value >= kFewestGrowingYears && value < kMostGrowingYears ? value + 1 : value;
    }
    return value > kFewestGrowingYears && value <= kMostGrowingYears ? value - 1 : value;
}

long SteppedPlantingAge(long value, int code) {
    if (code == SB_LINEUP) {
        return value >= kYoungestPlanting && value < kOldestPlanting ? value + 1 : value;
    }
    return value > kYoungestPlanting && value <= kOldestPlanting ? value - 1 : value;
}

void ApplyGrowingYears(HWND dialog, DesignSettings* s) {
    const long years = GetDialogItemLong(dialog, IDC_NUMBER_FIELD);
    if (years > kMostGrowingYears) {
        ShowDialogMessage(GetLocalizedString("The maximum age cannot exceed 50 years."));
        return;
    }
    if (years < kFewestGrowingYears) {
        ShowDialogMessage(GetLocalizedString("The maximum age cannot be less than 2 years."));
        return;
    }
    g_App.plantGrowthMaxStage = static_cast<int16_t>(years + kStagesBeforeFirstYear);
    // The growth the design shows cannot lie past the new end of the projection.
    if (s->PlantAge > g_App.plantGrowthMaxStage) {
        s->PlantAge = g_App.plantGrowthMaxStage;
    }
    if (g_Windows.frameWindow) {
        InvalidateRect(g_Windows.frameWindow, nullptr, TRUE);
    }
    EndDialog(dialog, 1);
}

void ApplyPlantingAge(HWND dialog) {
    const long age = GetDialogItemLong(dialog, IDC_NUMBER_FIELD);
    if (age > kOldestPlanting) {
        ShowDialogMessage(GetLocalizedString("The initial plant age cannot exceed 20 years."));
        return;
    }
    if (age < kYoungestPlanting) {
        ShowDialogMessage(GetLocalizedString("The initial plant age cannot be less than 0."));
        return;
    }
    g_DefaultPlantingAge = static_cast<int16_t>(age);
    // The selected plants take the age too.
    if (g_App.currentDocument) {
        ApplyObjectCommandToAllFloors(g_App.currentDocument->firstLayer, 1, kGrowthProjectionCommand,
                                      reinterpret_cast<void*>(static_cast<intptr_t>(age)));
    }
    RedrawDesignViews();
    EndDialog(dialog, 1);
}

// The procedure of both: the field's first number, its arrows and its OK.
INT_PTR YearsDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, long first, long (*step)(long, int),
                    void (*apply)(HWND, DesignSettings*)) {
    DesignSettings* s = CurrentDesignSettings();
    if (!s) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        OpenSettingsDialog(dialog);
        PrepareSpin(dialog);
        SetNumber(dialog, first);
        FocusField(dialog, IDC_NUMBER_FIELD);
        return FALSE;
    case WM_VSCROLL:
        return OnSpin(dialog, wParam, lParam, step) ? TRUE : FALSE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            apply(dialog, s);
            return TRUE;
        }
        return EndOnOkOrCancel(dialog, wParam, [] {});
    default:
        return FALSE;
    }
}

} // namespace

INT_PTR CALLBACK PlantGrowthDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return YearsDialog(dialog, message, wParam, lParam, g_App.plantGrowthMaxStage - kStagesBeforeFirstYear,
                       SteppedGrowingYears, ApplyGrowingYears);
}

INT_PTR CALLBACK PlantingAgeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return YearsDialog(dialog, message, wParam, lParam, 0, SteppedPlantingAge,
                       [](HWND d, DesignSettings*) { ApplyPlantingAge(d); });
}

int ShowPlantGrowthDialog(DesignSettings* settings) {
    return settings && RunFrameDialog(MAKEINTRESOURCEA(IDD_PLANT_GROWTH), PlantGrowthDlgProc) ? 1 : 0;
}

int ShowPlantingAgeDialog(DesignSettings* settings) {
    return settings && RunFrameDialog(MAKEINTRESOURCEA(IDD_PLANTING_AGE), PlantingAgeDlgProc) ? 1 : 0;
}
