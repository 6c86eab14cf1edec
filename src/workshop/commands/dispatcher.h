// The workshop's commands: every menu item, accelerator and tool-strip button arrives as a
// WM_COMMAND at the frame and goes to DispatchMenuCommand; the keys of the design windows go to
// HandleDesignKey. The menu's state is refreshed before it opens.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace workshop {

struct DesignSettings;
struct Document;
struct Layer;

// What a command handler gets: the command and the design it works on.
struct CommandContext {
    HWND frame;
    int id;
    WPARAM wParam;
    LPARAM lParam;
    Document* doc;               // null when no design is open
    DesignSettings* settings;
    Layer* firstLayer;
    Layer* currentLayer;
};

// A handler's verdict: not its command, handled (the frame reports it handled), or handled while
// the frame passes it on all the same.
enum class CommandResult { NotMine, Handled, HandledUnreported };

// The dispatcher's own state between commands.
struct DispatcherState {
    int16_t untitledCounter;     // the number of "Design%d.QOB", 1..99
    char fileName[512];          // the path and the title chosen in the last file dialog
    char fileTitle[512];
    char objectFolder[512];      // the folder of the last object file chosen
    bool showActiveLayerOnly;
    int16_t printMode;
    bool layerQuestion;          // set: grouping shapes of several layers gathers them without asking
    bool exchangeLoad;           // the reader adds the exchange file's shapes to the design
};
extern DispatcherState g_Dispatcher;
void ResetDispatcherState();

// Sends a command to the frame as a strip button or the design view's shape menu does: unlike the
// menu bar's Group, grouping shapes of several layers asks before gathering them.
void SendFrameCommandAskingAboutLayers(HWND frame, int command);

// Runs a command; true when it was handled. Without a frame nothing happens; without a design only
// the file commands run, any other offers to create a design.
bool DispatchMenuCommand(HWND frame, WPARAM wParam, LPARAM lParam);

// The keys of a design window: Delete and Backspace, Tab (the snap modes), the arrow keys (nudges)
// and Shift with Left or Right (a turn of a tenth of a degree). The first reads the Shift key.
void HandleDesignKey(int key);
void HandleDesignKeyWithShift(int key, bool shift);

// Enables, greys, checks and relabels the menu's items before it opens.
void RefreshMenuState();

// The design window's caption by its title mode.
void SetDesignWindowTitle(const DesignSettings* settings);

// Closes the current design (command 4, asking unless the quiet-close switch is on) and opens a
// new, empty design window in its place; false when the old design stays open or no window could
// be made. `redraw` repaints the frame at once (command 2); a caller that fills the design first
// repaints the frame once it is filled.
bool CreateDesign(HWND frame, bool redraw);

// The Active Layer and Visible Layers submenus from the layer list.
void RebuildLayerMenus();

// Fills two menus with the Active Layer and Visible Layers items of the current design's layers
// (emptied first); the current layer is checked in both, and made visible.
void FillLayerMenus(HMENU active, HMENU visible);

// The callback of command 9000: restores, asks and destroys one design window.
BOOL CALLBACK CloseDesignWindowCallback(HWND window, LPARAM);

// "Design%d.QOB" with the untitled counter (localised), and the counter's step after a save of a
// design that had no path (99 is followed by 1).
void UntitledDesignName(char* name, size_t size);
void AdvanceUntitledCounter();

// Whether the command's work stands in until its own code (its menu item is greyed).
bool IsStandInCommand(int id);

// The handlers by menu, each answering for its own ids.
CommandResult HandleFileCommand(const CommandContext& c);
// The outputs: prints, picture and DXF exports, the 2D profile's commands.
CommandResult HandleOutputCommand(const CommandContext& c);
CommandResult HandleEditCommand(const CommandContext& c);
CommandResult HandleDesignCommand(const CommandContext& c);
CommandResult HandleViewCommand(const CommandContext& c);

// Stores one undo step with the localised caption when the design changed (always with `always`).
void PushCommandUndo(const char* caption, bool always = false);

// Redraws the current design view.
void RedrawDesign();

} // namespace workshop
