// "Palettes", the organiser of the design's material palettes; "Palette Name", the name a
// palette is renamed, saved or imported under; "Palette Section Name", the title of one section
// of the palette in use.
#include <windows.h>

#include <vector>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/needs/needs_library_shell.h"
#include "core/records/document.h"
#include "core/records/palettes.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "shell/dialog_pattern.h"
#include "shell/named_list_organiser.h"
#include "shell/settings_dialog_ids.h"
#include "shell/settings_dialogs.h"
#include "shell/shell_windows.h"

uint8_t g_CurrentPaletteDeleted = 0;
char g_PaletteNameBuffer[kPaletteNameBufferSize] = "";

namespace {

constexpr int kPaletteNameLength = kPaletteNameBufferSize - 1;
constexpr int kSectionNameLength = kPaletteSectionNameSize - 1;

// While "Palette Name" is open: whether a taken name may replace its palette.
int g_paletteNameMode = 0;
// While "Palette Section Name" is open: the section named.
int g_sectionBeingNamed = -1;

const char* PaletteName(const Palette* palette) {
    return palette->name;
}

HMODULE Resources() {
    return g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
}

// OK of "Palette Name" with a name a palette has already: refused, or kept when the user wants
// that palette replaced.
bool AcceptPaletteName(const char* name) {
    if (PaletteNameExists(name)) {
        if (g_paletteNameMode == 0) {
            InformFromFrame("A palette already exists with that name. Please type another.");
            return false;
        }
        if (ShowMessageBox(g_Windows.frameWindow,
                           GetLocalizedString("A palette already exists with that name. Replace it?"),
                           g_App.messageCaption, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES) {
            return false;
        }
    }
    lstrcpynA(g_PaletteNameBuffer, name, sizeof g_PaletteNameBuffer);
    return true;
}

void RenamePalette(HWND organiser, Palette* palette) {
    lstrcpynA(g_PaletteNameBuffer, palette->name, sizeof g_PaletteNameBuffer);
    if (ShowPaletteNameDialog(0, organiser)) {
        lstrcpynA(palette->name, g_PaletteNameBuffer, sizeof palette->name);
    }
}

// Deletes the palettes selected (by their places in the list, whatever their names) when the
// user agrees and at least one palette is left; true when the list changed.
bool DeleteSelectedPalettes(const std::vector<Palette*>& selected, size_t listed) {
    if (listed <= selected.size()) {
        InformFromFrame("One palette must remain.");
        return false;
    }
    if (selected.empty()) {
        return false;
    }
    if (ShowMessageBox(g_Windows.frameWindow,
                       GetLocalizedString("Are you sure you want to delete the selected palette?"),
                       g_App.messageCaption, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES) {
        return false;
    }
    for (Palette* palette : selected) {
        if (palette->active) {
            g_CurrentPaletteDeleted = 1;
        }
        FreePalette(palette);
    }
    // The first palette left takes over from a deleted one in use; it is chosen after all are
    // gone, since it might have been one of them.
    if (g_CurrentPaletteDeleted && g_App.currentDocument->palettes && !GetCurrentPalette()) {
        g_App.currentDocument->palettes->active = 1;
    }
    return true;
}

} // namespace

INT_PTR CALLBACK PalettesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!CurrentDesignSettings()) {
        return FALSE;
    }
    return OrganiserDlgProc(dialog, message, wParam, lParam, &g_App.currentDocument->palettes, &Palette::prev,
                            &Palette::next, PaletteName, RenamePalette,
                            [](HWND, const std::vector<Palette*>& selected, size_t listed) {
                                return DeleteSelectedPalettes(selected, listed);
                            });
}

int ShowPalettesDialog(bool open) {
    g_CurrentPaletteDeleted = 0;
    if (!open || !CurrentDesignSettings()) {
        return 0;
    }
    return RunFrameDialog(MAKEINTRESOURCEA(IDD_PALETTES), PalettesDlgProc) ? 1 : 0;
}

INT_PTR CALLBACK PaletteNameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (!CurrentDesignSettings()) {
        return FALSE;
    }
    return NameDialogProc(dialog, message, wParam, g_PaletteNameBuffer, kPaletteNameLength, AcceptPaletteName);
}

int ShowPaletteNameDialog(int mode, HWND owner) {
    if (!g_Windows.frameWindow) {
        return 0;
    }
    const int outer = g_paletteNameMode;
    g_paletteNameMode = mode;
    const INT_PTR result = DialogBoxParamA(Resources(), MAKEINTRESOURCEA(IDD_PALETTE_NAME),
                                           owner ? owner : g_Windows.frameWindow, PaletteNameDlgProc, 0);
    g_paletteNameMode = outer;
    return result == 1 ? 1 : 0;
}

INT_PTR CALLBACK PaletteSectionNameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    Palette* palette = GetCurrentPalette();
    if (!palette || g_sectionBeingNamed < 0 || g_sectionBeingNamed >= kPaletteSections) {
        return FALSE;
    }
    char* title = palette->sectionNames[g_sectionBeingNamed];
    return NameDialogProc(dialog, message, wParam, title, kSectionNameLength, [title](const char* name) {
        lstrcpynA(title, name, kPaletteSectionNameSize);
        return true;
    });
}

int ShowPaletteSectionNameDialog(HWND owner, bool open, int section) {
    // The dialog could not be closed without a section to name: it does not open.
    if (!owner || !open || !GetCurrentPalette() || section < 0 || section >= kPaletteSections) {
        return 0;
    }
    const int outer = g_sectionBeingNamed;
    g_sectionBeingNamed = section;
    const INT_PTR result =
        DialogBoxParamA(Resources(), MAKEINTRESOURCEA(IDD_PALETTE_SECTION_NAME), owner, PaletteSectionNameDlgProc, 0);
    g_sectionBeingNamed = outer;
    return result == 1 ? 1 : 0;
}
