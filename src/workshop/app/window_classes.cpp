// Registering the workshop's window classes.
#include "workshop/app/window_classes.h"

#include <cstdio>
#include <cstring>

#include "core/app/app_state.h"
#include "workshop/app/pane_stand_ins.h"
#include "workshop/library/library_bar.h"
#include "workshop/library/library_navigation.h"
#include "workshop/paint/apply_mode_menu.h"
#include "workshop/paint/palette_bar.h"
#include "workshop/view3d/gl_view.h"
#include "workshop/app/workshop_state.h"
#include "workshop/document/button_strip.h"
#include "workshop/document/document_window.h"
#include "workshop/document/drawing_surface.h"
#include "workshop/frame/elevation_pane.h"
#include "workshop/frame/frame_window.h"
#include "workshop/frame/readouts.h"
#include "workshop/frame/side_tabs.h"
#include "workshop/frame/snap_buttons.h"
#include "workshop/frame/tool_panes.h"

namespace workshop {

// Registers the window classes of the frame, its panes and the document windows from two tables
// that run in parallel. This table gives the names, and the one inside RegisterWindowClasses gives
// style, background, cursor and procedure for the same position; a single loop joins them. The
// cursors come out of g_Workshop, so LoadWorkshopCursors has to run first, and windows of these
// classes can be created only after the registration has succeeded.
const char* const kWindowClassNames[kWindowClassCount] = {
    "FrameClass",      "DocumentClass",       "MainClass",          "ToolbarClass",        "ReadoutPaneClass",
    "MiscClass",       "ToolClass",           "ToolPaneClass",      "SnapPaneClass",       "RenderClass",
    "SymbarClass",     "SymEntryClass",       "StatusBarClass",     "ElevationPaneClass",  "ElevationArrowClass",
    "ToolVTabClass",   "PaletteBarClass",     "PaletteDividerClass", "PaletteEntryClass",  "libraryNavClass",
    "ApplyModeClass",
};

namespace {

// The pane grey of the workshop's frame.
constexpr COLORREF kPaneGrey = RGB(203, 203, 203);
constexpr COLORREF kLibraryGrey = RGB(200, 200, 200);

// White is the shared stock brush, while SolidWhite makes a brush of its own in the same colour.
enum class Background { Grey, White, SolidWhite, ButtonFace, LibraryGrey };

// One row of the registration table. The class name is not part of it: the row's position selects
// the name from kWindowClassNames.
struct ClassEntry {
    UINT style;
    Background background;
    const char* cursor;          // a workshop cursor by name, IDC_SIZENS, or null for the arrow
    bool sizeCursor;
    WNDPROC procedure;
    int extraBytes;
};

// Makes a new brush per call for the solid colours, and that matters: a registered class owns its
// background brush and the system deletes it with the class, so two classes must not share one.
// The stock brush and the system colour need no such care.
HBRUSH BrushOf(Background background) {
    switch (background) {
    case Background::White:
        return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    case Background::SolidWhite:
        return CreateSolidBrush(RGB(255, 255, 255));
    case Background::ButtonFace:
        // A class may name a system colour in place of a brush, as the colour's index plus one;
        // the one keeps index 0 from looking like a null brush.
        return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    case Background::LibraryGrey:
        return CreateSolidBrush(kLibraryGrey);
    default:
        return CreateSolidBrush(kPaneGrey);
    }
}

} // namespace

// Knows just the two names that the class table uses; another name gives null, as does a cursor
// that failed to load, and the caller then falls back to the arrow. A further name needs its index
// in kIndices, taken from the order of kCursorNames, and a higher loop bound.
HCURSOR WorkshopCursor(const char* name) {
    static const char* const kNames[] = {"Finger", "FingerDrag"};
    static const int kIndices[] = {20, 21};
    for (int i = 0; i < 2; i++) {
        if (strcmp(name, kNames[i]) == 0) {
            return g_Workshop.cursors[kIndices[i]];
        }
    }
    return nullptr;
}

// Stops at the first class that cannot be registered and returns false; the classes before it stay
// registered. RegisterClassA also fails for a name this module has registered already, so a second
// call in the same process returns false unless the classes were unregistered in between.
bool RegisterWindowClasses(HINSTANCE instance) {
    // Needs g_App.programFolder, which TakeProgramFolder fills earlier in the start; "." makes the
    // path relative to the working directory.
    snprintf(g_Workshop.helpFilePath, sizeof g_Workshop.helpFilePath, "%s\\Vextor.chm",
             g_App.programFolder ? g_App.programFolder : ".");
    // Window data holds a pointer: a whole pointer's bytes on this platform.
    const int pointerBytes = static_cast<int>(sizeof(LONG_PTR));
    // Row i belongs to kWindowClassNames[i]: row 12 pairs StatusBarProc with "StatusBarClass".
    // Insert, move or remove a row in both tables together. A missing last row would still compile
    // and leave a zeroed entry with a null procedure.
    const ClassEntry kEntries[kWindowClassCount] = {
        {CS_HREDRAW | CS_VREDRAW, Background::Grey, nullptr, false, FrameClassProc, 0},
        {CS_HREDRAW | CS_VREDRAW, Background::White, nullptr, false, DocumentClassProc, pointerBytes},
        {CS_BYTEALIGNWINDOW | CS_OWNDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, Background::White, nullptr, false,
         MainClassProc, pointerBytes},
        {CS_OWNDC | CS_HREDRAW | CS_VREDRAW, Background::Grey, "Finger", false, ToolbarClassProc, pointerBytes},
        {CS_OWNDC, Background::Grey, nullptr, false, ReadoutPaneClassProc, pointerBytes},
        {CS_OWNDC | CS_HREDRAW | CS_VREDRAW, Background::Grey, nullptr, false, MiscClassProc, pointerBytes},
        {CS_SAVEBITS | CS_DBLCLKS, Background::Grey, "Finger", false, ToolClassProc, pointerBytes},
        {CS_DBLCLKS, Background::Grey, "Finger", false, ToolPaneClassProc, pointerBytes},
        {CS_DBLCLKS, Background::Grey, nullptr, false, SnapPaneClassProc, pointerBytes},
        {CS_BYTEALIGNWINDOW | CS_SAVEBITS | CS_OWNDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, Background::SolidWhite,
         nullptr, false, RenderClassProc, pointerBytes},
        {CS_OWNDC | CS_HREDRAW | CS_VREDRAW, Background::Grey, nullptr, false, SymbarClassProc, pointerBytes},
        {CS_OWNDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, Background::Grey, "FingerDrag", false, SymEntryClassProc,
         pointerBytes},
        {CS_OWNDC | CS_HREDRAW | CS_VREDRAW, Background::Grey, nullptr, false, StatusBarProc, pointerBytes},
        {CS_SAVEBITS | CS_OWNDC | CS_HREDRAW | CS_VREDRAW, Background::Grey, nullptr, true, ElevationPaneClassProc,
         pointerBytes},
        {CS_OWNDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, Background::Grey, "Finger", false, ElevationArrowClassProc,
         pointerBytes},
        {CS_DBLCLKS, Background::ButtonFace, nullptr, false, ToolVTabClassProc, pointerBytes},
        {CS_OWNDC | CS_HREDRAW | CS_VREDRAW, Background::Grey, nullptr, false, PaletteBarClassProc, pointerBytes},
        {CS_OWNDC | CS_HREDRAW | CS_VREDRAW, Background::Grey, nullptr, false, PaletteDividerClassProc,
         pointerBytes},
        {CS_DBLCLKS, Background::Grey, "Finger", false, PaletteEntryClassProc, pointerBytes},
        {CS_OWNDC | CS_HREDRAW | CS_VREDRAW, Background::LibraryGrey, nullptr, false, LibraryNavClassProc,
         pointerBytes},
        {CS_OWNDC | CS_HREDRAW | CS_VREDRAW, Background::LibraryGrey, nullptr, false, ApplyModeClassProc,
         pointerBytes},
    };
    // Icon and arrow are loaded once and shared by the classes; the icon comes from the program's
    // own module, not from the language library.
    HICON icon = LoadIconA(instance, MAKEINTRESOURCEA(1));
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    for (int i = 0; i < kWindowClassCount; i++) {
        const ClassEntry& entry = kEntries[i];
        // Zeroed, so the classes have no extra class bytes and no menu of their own.
        WNDCLASSA wc = {};
        wc.style = entry.style;
        wc.lpfnWndProc = entry.procedure;
        wc.cbWndExtra = entry.extraBytes;
        wc.hInstance = instance;
        wc.hIcon = icon;
        HCURSOR cursor = entry.cursor ? WorkshopCursor(entry.cursor) : nullptr;
        // The size cursor overrides a named one; only the elevation pane's row asks for it.
        if (entry.sizeCursor) {
            cursor = LoadCursorA(nullptr, IDC_SIZENS);
        }
        // A null class cursor would leave the pointer's shape to the window procedure, so the
        // arrow fills in for rows without a cursor and for cursors that did not load.
        wc.hCursor = cursor ? cursor : arrow;
        wc.hbrBackground = BrushOf(entry.background);
        wc.lpszClassName = kWindowClassNames[i];
        if (!RegisterClassA(&wc)) {
            return false;
        }
    }
    return true;
}

} // namespace workshop
