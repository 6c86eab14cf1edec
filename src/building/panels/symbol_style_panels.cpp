// The receptacle and switch tools' style panels (3027 receptacles, 3028 switches): one picture
// button whose menu chooses the symbol the tool places next. They exist for the tools only, change
// no object, redraw nothing and store no undo step.
#include "building/panels/symbol_style_panels.h"

#include "building/panels/panel_entries.h"
#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "building/panels/picture_menus.h"
#include "building/panels/property_panel.h"
#include "core/app/app_state.h"
#include "core/ids/tool_ids.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"

// Starts at the first picture of the gang switch entry below. ChooseStyle writes it and
// SymbolStylePicture reads it back, because that entry has slot -1 and so no place in
// SectionSymbolValues.
int16_t g_GangSwitchPicture = 662;

namespace {

// A stored choice is this base plus the picture's index in menu order. SymbolStyleValue adds it
// and SymbolStylePicture subtracts it, so the two must change together.
constexpr int32_t kFirstChoice = 8;

// The picture array has four places whatever the entry uses; the rest are zero, so loops and menus
// must stop at count.
struct StylePanel {
    int16_t tool;                // the tool whose panel kind names the panel
    LPCSTR panelTemplate;
    MethodPicture pictures[4];   // in menu order; the id is the picture's number
    size_t count;
    int slot;                    // SectionSymbolValues index; -1: the gang switch's own choice
};

constexpr MethodPicture Picture(int16_t number) {
    return {number, {nullptr, number}};
}

// Several entries share a dialog template, so the template does not tell which entry a window
// belongs to; the tool number does. Reordering pictures within an entry changes the meaning of
// choices already stored, since those are indexes.
const StylePanel kStylePanels[] = {
    {kSpecialReceptacle110Tool, MAKEINTRESOURCEA(IDD_RECEPTACLE_STYLE_PANEL),
     {Picture(650), Picture(651), Picture(652)}, 3, kReceptacleStyleSlot},
    {kFloorReceptacle110Tool, MAKEINTRESOURCEA(IDD_RECEPTACLE_STYLE_PANEL), {Picture(653), Picture(654)}, 2,
     kFloorCeilingReceptacleSlot},
    {kMultiWaySwitchTool, MAKEINTRESOURCEA(IDD_SWITCH_STYLE_PANEL), {Picture(655), Picture(656), Picture(657)}, 3,
     kMultiWaySwitchSlot},
    {kDimmerSwitchTool, MAKEINTRESOURCEA(IDD_SWITCH_STYLE_PANEL), {Picture(658), Picture(659)}, 2, kDimmerSwitchSlot},
    {kGangSwitchTool, MAKEINTRESOURCEA(IDD_SWITCH_STYLE_PANEL),
     {Picture(662), Picture(663), Picture(664), Picture(665)}, 4, -1},
};

// The panel of a tool; the 220 V floor receptacle tool shares the 110 V tool's.
const StylePanel* PanelOf(int16_t tool) {
    if (tool == kFloorReceptacle220Tool) {
        tool = kFloorReceptacle110Tool;
    }
    for (const StylePanel& panel : kStylePanels) {
        if (panel.tool == tool) {
            return &panel;
        }
    }
    return nullptr;
}

// What each panel shows, for its menu's check mark.
int16_t g_shownPicture[sizeof kStylePanels / sizeof kStylePanels[0]];

// The entry's place in kStylePanels is the index here, so the pointer must be one that PanelOf
// returned and not null. The multi-way switch entry, third in the table, uses element 2.
int16_t& ShownPicture(const StylePanel* panel) {
    return g_shownPicture[panel - kStylePanels];
}

DesignSettings* Settings() {
    return g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
}

// Relies on DWLP_USER holding the tool number. A number without an entry gives null, and
// ChooseStyle and FillSymbolStylePanel then change no choice.
const StylePanel* PanelOfWindow(HWND window) {
    return PanelOf((int16_t)GetWindowLongPtrA(window, DWLP_USER));
}

void ChooseStyle(HWND window) {
    const StylePanel* panel = PanelOfWindow(window);
    DesignSettings* s = Settings();
    if (panel && s) {
        const int16_t choice = ChooseFromPictures(window, IDC_SYMBOL_STYLE, panel->pictures, panel->count,
                                                  ShownPicture(panel));
        // 0 means nothing was picked: the button, the check mark and the stored choice all stay as
        // they were.
        if (choice != 0) {
            ShownPicture(panel) = choice;
            SetButtonPicture(window, IDC_SYMBOL_STYLE, PictureOf(panel->pictures, panel->count, choice));
            if (panel->slot < 0) {
                g_GangSwitchPicture = choice;
            } else {
                // Picking 654 in the floor receptacle panel is index 1, so 9 goes into slot 1.
                s->SectionSymbolValues[panel->slot] = SymbolStyleValue(panel->tool, choice);
            }
        }
    }
    FocusPlanView();
}

INT_PTR CALLBACK SymbolStylePanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = 0;
    // A null return ends the message here, with the reply that was left in result.
    if (!PanelCommandSettings(window, message, wParam, lParam, &result)) {
        return result;
    }
    if (LOWORD(wParam) == IDC_SYMBOL_STYLE && HIWORD(wParam) == BN_CLICKED) {
        ChooseStyle(window);
    }
    return TRUE;
}

// The panels exist only while their tool is current.
HWND CreateStylePanel(int16_t tool) {
    const StylePanel* panel = PanelOf(tool);
    if (!panel || !PanelState().panelFromTool) {
        return nullptr;
    }
    return CreatePanelDialog(panel->panelTemplate, SymbolStylePanelProc);
}

} // namespace

int16_t SymbolStylePicture(int16_t tool, int32_t stored) {
    const StylePanel* panel = PanelOf(tool);
    if (!panel) {
        return 0;
    }
    if (panel->slot < 0) {
        return g_GangSwitchPicture;
    }
    // Stored 9 is index 1, picture 651 for the special receptacle. Stored 10 is index 2, which the
    // dimmer's two pictures do not reach, so it falls back to index 0, picture 658. A value below
    // 8 gives a negative index and falls back too; testing the sign first keeps the cast to size_t
    // from seeing it.
    const int32_t index = stored - kFirstChoice;
    return panel->pictures[index >= 1 && (size_t)index < panel->count ? index : 0].id;
}

int32_t SymbolStyleValue(int16_t tool, int16_t picture) {
    const StylePanel* panel = PanelOf(tool);
    if (!panel) {
        return 0;
    }
    for (size_t i = 0; i < panel->count; i++) {
        if (panel->pictures[i].id == picture) {
            // The gang switch's value is the picture number itself, not an index on the base.
            return panel->slot < 0 ? picture : kFirstChoice + (int32_t)i;
        }
    }
    // A picture that is not in the panel counts as its first one.
    return panel->slot < 0 ? panel->pictures[0].id : kFirstChoice;
}

HWND CreateReceptacleStylePanel() {
    return CreateStylePanel(kSpecialReceptacle110Tool);
}
HWND CreateFloorCeilingReceptaclePanel() {
    return CreateStylePanel(kFloorReceptacle110Tool);
}
HWND CreateMultiWaySwitchPanel() {
    return CreateStylePanel(kMultiWaySwitchTool);
}
HWND CreateDimmerSwitchPanel() {
    return CreateStylePanel(kDimmerSwitchTool);
}
HWND CreateGangSwitchPanel() {
    return CreateStylePanel(kGangSwitchTool);
}

// The object and the first flag are unused, because the panel shows the tool's choice and not a
// selection.
void FillSymbolStylePanel(HWND window, PlanObject*, bool) {
    const StylePanel* panel = PanelOfWindow(window);
    const DesignSettings* s = Settings();
    if (!window || !panel || !s) {
        return;
    }
    // The slot is tested before it is used as an index, since -1 would read outside the array; the
    // 0 passed instead is ignored for the gang switch.
    const int16_t picture =
        SymbolStylePicture(panel->tool, panel->slot < 0 ? 0 : s->SectionSymbolValues[panel->slot]);
    ShownPicture(panel) = picture;
    SetButtonPicture(window, IDC_SYMBOL_STYLE, PictureOf(panel->pictures, panel->count, picture));
    FocusPlanView();
}
