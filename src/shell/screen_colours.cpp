// The screen colour commands. Colours are kept in the design as three 16-bit channels; the
// chooser works in 8-bit channels, so a channel goes out divided by 257 and comes back times 257
// (255 is stored as 65535).
#include "shell/screen_colours.h"

#include "core/app/app_state.h"
#include "core/edits/command_walkers.h"
#include "core/edits/object_commands.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_plan_view.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "shell/preferences.h"
#include "shell/shell_windows.h"
#include "shell/tool_catalogue.h"

namespace {

// What a colour command does after the colour changed.
enum Aftermath : unsigned {
    kWritePreferences = 1,        // the preferences keep this colour
    kRedrawLineWeightPane = 2,    // the line-weight pane shows this colour
};

struct ColourCommand {
    WORD id;
    unsigned aftermath;
};

const ColourCommand kColourCommands[] = {
    {IDM_SCREEN_COLOUR, 0},
    {IDM_FOREGROUND_COLOUR, kWritePreferences | kRedrawLineWeightPane},
    {IDM_BACKGROUND_COLOUR, kWritePreferences | kRedrawLineWeightPane},
    {IDM_INACTIVE_FLOOR_COLOUR, kWritePreferences},
    {IDM_WIREFRAME_BACKGROUND_COLOUR, kWritePreferences},
    {IDM_FOUNDATION_PLAN_COLOUR, kWritePreferences},
    {IDM_FOUNDATION_PLAN_COLOUR + 1, kWritePreferences},
    {IDM_FOUNDATION_PLAN_COLOUR + 2, kWritePreferences},
    {IDM_FOUNDATION_PLAN_COLOUR + 3, kWritePreferences},
    {IDM_FOUNDATION_PLAN_COLOUR + 4, kWritePreferences},
    {IDM_FOUNDATION_PLAN_COLOUR + 5, kWritePreferences},
    {IDM_FOUNDATION_PLAN_COLOUR + 6, kWritePreferences},
    {IDM_FOUNDATION_PLAN_COLOUR + 7, kWritePreferences},
    // The Detail and Framing plans draw with the line-weight pane's colours.
    {IDM_DETAIL_PLAN_COLOUR, kWritePreferences | kRedrawLineWeightPane},
    {IDM_FRAMING_PLAN_COLOUR, kWritePreferences | kRedrawLineWeightPane},
    {IDM_INTERIOR_FILL_COLOUR, kWritePreferences},
    {IDM_SCREEN_COLOUR_WHITE, kWritePreferences | kRedrawLineWeightPane},
    {IDM_TOPOGRAPHY_LINE_COLOUR, kRedrawLineWeightPane},
    {IDM_RESTORE_SCREEN_COLOURS, kWritePreferences | kRedrawLineWeightPane},
};

const ColourCommand* FindColourCommand(WORD id) {
    for (const ColourCommand& command : kColourCommands) {
        if (command.id == id) {
            return &command;
        }
    }
    return nullptr;
}

// The design's colour a chooser command edits; null for the restore command.
RGB16* ColourOfCommand(DesignSettings* s, WORD id) {
    switch (id) {
    case IDM_SCREEN_COLOUR:
    case IDM_FOREGROUND_COLOUR: return &s->ForegroundColor;
    case IDM_BACKGROUND_COLOUR: return &s->BackgroundColor;
    case IDM_INACTIVE_FLOOR_COLOUR: return &s->InactiveColor;
    case IDM_WIREFRAME_BACKGROUND_COLOUR: return &s->WireBackgroundColor;
    case IDM_FRAMING_PLAN_COLOUR: return &s->FramingColor;
    case IDM_INTERIOR_FILL_COLOUR: return &s->PerimeterColor;
    case IDM_SCREEN_COLOUR_WHITE: return &s->Reserved1348;
    case IDM_TOPOGRAPHY_LINE_COLOUR: return &s->TopographyLineColor;
    default: break;
    }
    if (id >= IDM_FOUNDATION_PLAN_COLOUR && id <= IDM_DETAIL_PLAN_COLOUR) {
        return &s->PlanColors[id - IDM_FOUNDATION_PLAN_COLOUR];
    }
    return nullptr;
}

void RedrawLineWeightPane() {
    if (HWND pane = g_Windows.toolWindows[kPatternPaneKind]) {
        RedrawWindow(pane, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
}

} // namespace

bool ChooseDesignColour(HWND owner, RGB16* colour) {
    if (!colour) {
        return false;
    }
    COLORREF chosen = RGB(colour->Red / 257, colour->Green / 257, colour->Blue / 257);
    if (!ChooseColourFullOpen(owner, &chosen)) {
        return false;
    }
    *colour = Rgb16FromBytes(GetRValue(chosen), GetGValue(chosen), GetBValue(chosen));
    return true;
}

bool IsScreenColourCommand(WORD id) {
    return FindColourCommand(id) != nullptr;
}

void RunScreenColourCommand(HWND frame, WORD id) {
    const ColourCommand* command = FindColourCommand(id);
    Document* doc = g_App.currentDocument;
    DesignSettings* s = doc ? doc->settings : nullptr;
    if (!command || !s) {
        return;
    }
    if (id == IDM_RESTORE_SCREEN_COLOURS) {
        RestoreDefaultScreenColors(s);
    } else if (!ChooseDesignColour(frame, ColourOfCommand(s, id))) {
        return;
    }
    if (id == IDM_SCREEN_COLOUR) {
        // The colour is also the fill of the selected objects and of what the pane shows next.
        s->PropertyTemplate.fillColour = s->ForegroundColor;
        s->PropertyTemplate.fillColourSame = 1;
        ApplyObjectCommandToAllFloors(doc->firstLayer, 1, kScreenColourCommand, s);
    }
    RedrawDesignViews();
    if (command->aftermath & kWritePreferences) {
        WriteScreenColorSettings();
    }
    if (command->aftermath & kRedrawLineWeightPane) {
        RedrawLineWeightPane();
    }
}
