// The library column's placing: surface items go through the drags and Tappel runs of
// surface_drops; library objects through their own drag into the design.
#include "workshop/paint/library_drops.h"

#include <cstdio>
#include <cstring>

#include "content/library_placement.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/win32/message_box.h"
#include "workshop/app/pane_stand_ins.h"
#include "workshop/app/window_classes.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/files/object_files.h"
#include "workshop/files/undo_ring.h"
#include "workshop/library/library_bar.h"
#include "workshop/library/library_panel.h"
#include "workshop/materials/texture_names.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/output/profile_mode.h"
#include "workshop/paint/apply_mode_menu.h"
#include "workshop/paint/surface_drops.h"
#include "workshop/settings/settings_record.h"
#include "workshop/tools/tool_framework.h"

namespace workshop {

namespace {

constexpr size_t kPictureExtension = 4;  // ".QTX" gives way to ".QTI"

// Set by a press that starts an object drag and cleared by the release. It decides whether a mouse
// move is part of a drag or mere hovering, and whether a release may insert anything. Surface
// items don't use it; their drag is asked for through SurfaceDragInProgress.
bool g_ObjectDragging = false;

// The entry the status line describes, so that it is described once while the pointer rests on it.
struct HoverMemory {
    // All three fields must match for a text to count as already shown. The window alone is not
    // enough, because the same window can be asked about under another mode or with another value.
    HWND entry;
    int16_t mode;
    int32_t value;
};
HoverMemory g_Hover = {};

constexpr const char* kDescriptionPlaceholder =
    "This description should be short enough to fit in the status bar as a help string.";

// A text of an information file; empty for a missing key.
void ReadInfoText(const char* infoPath, const char* section, const char* key, char* out, size_t size) {
    // "Done" is passed as the default so that a missing key can be told from a read text, and it
    // is then turned into an empty string. A key whose stored text is exactly "Done" therefore
    // also reads as empty. Longer texts are cut to fit `size`, terminator included.
    GetPrivateProfileStringA(section, key, "Done", out, static_cast<DWORD>(size), infoPath);
    if (strcmp(out, "Done") == 0) {
        out[0] = '\0';
    }
}

// An object's status line from its information file: its name, then its description in brackets.
void ObjectHoverText(const char* infoPath, char* out, size_t size) {
    char name[256];
    ReadInfoText(infoPath, "Description", "ObjectName", name, sizeof name);
    if (!name[0]) {
        out[0] = '\0';
        return;
    }
    char description[256];
    ReadInfoText(infoPath, "Description", "ObjectDescription", description, sizeof description);
    // A description left at the placeholder counts as none. The placeholder is compared in its
    // localized form, so the file's text has to match the current language's wording. A name
    // "Chair" without a description gives "Chair (No Description)" in English.
    if (!description[0] || strcmp(description, GetLocalizedString(kDescriptionPlaceholder)) == 0) {
        snprintf(out, size, "%s%s", name, GetLocalizedString(" (No Description)"));
    } else {
        snprintf(out, size, "%s (%s)", name, description);
    }
}

// Shows the entry's text once while the pointer rests on it; entries with none give the default
// help line back.
void ShowLibraryHover(HWND window, const LibraryEntryItem& entry, int16_t mode) {
    // Library materials are told apart by their item number, entries of the other modes by their
    // entry id.
    const int32_t value = mode == kMaterialMode ? entry.itemNumber : entry.entryId;
    if (g_Hover.entry == window && g_Hover.mode == mode && g_Hover.value == value) {
        return;
    }
    char text[1024];
    const bool hasText = mode == kObjectMode ? entry.infoPath && entry.infoPath[0]
                                             : LibraryEntryHoverText(entry, mode, text, sizeof text);
    // Whether the mode describes its entries is kept apart from whether this entry has a text.
    // Colour ramp entries are not in the list, so they bring the default help line back, while a
    // paint without a catalog name leaves the line as it is.
    const bool describes = mode == kObjectMode ? hasText
                                               : mode == kCustomColourMode || mode == kMaterialMode ||
                                                     mode == kCustomMaterialMode || mode == kPaintMode ||
                                                     mode == kEffectMode;
    if (!describes) {
        ShowDefaultStatusHelp();
        return;
    }
    // Remembered before the text is known to exist, so that an entry without one is not looked up
    // again in its files on each mouse move.
    g_Hover = {window, mode, value};
    if (mode == kObjectMode) {
        ObjectHoverText(entry.infoPath, text, sizeof text);
    } else if (!hasText) {
        return;
    }
    SetStatusBarText(text);
}


// These modes must stay the same as the cases of LibraryItemOfMode. A mode added only there is
// turned away in PlaceFromLibraryEntry before its item is ever built.
bool AppliesToSurface(int16_t mode) {
    switch (mode) {
    case kCustomColourMode:
    case kColourRampMode:
    case kMaterialMode:
    case kCustomMaterialMode:
    case kPaintMode:
    case kEffectMode:
        return true;
    default:
        return false;
    }
}

// The design's name and description from an object's information file; nothing without a name.
void NameDesignFromInfo(const char* infoPath, DesignSettings* s) {
    if (!infoPath || !infoPath[0]) {
        return;
    }
    char name[kObjectTextSize];
    ReadInfoText(infoPath, "Description", "ObjectName", name, sizeof name);
    // Without a name the description is not looked at either, so the design keeps both of its
    // texts. With a name both are replaced, and an object lacking a description empties the
    // design's.
    if (!name[0]) {
        return;
    }
    snprintf(s->objectName, sizeof s->objectName, "%s", name);
    char description[kObjectTextSize];
    ReadInfoText(infoPath, "Description", "ObjectDescription", description, sizeof description);
    if (strcmp(description, GetLocalizedString(kDescriptionPlaceholder)) == 0) {
        description[0] = '\0';
    }
    snprintf(s->objectDescription, sizeof s->objectDescription, "%s", description);
}

// Chooses the rendering style the design had before an insertion again, so that the view is
// built anew with the object in it.
void ReissueRenderStyle(int16_t style) {
    HWND frame = g_Workshop.frameWindow;
    if (!frame) {
        return;
    }
    switch (style) {
    case 1:
        SendMessageA(frame, WM_COMMAND, IDM_WS_WIREFRAME, 0);
        break;
    case 6:
        SendMessageA(frame, WM_COMMAND, IDM_WS_SHADED, 0);
        break;
    case 7:
        // The style number 7 alone does not fix the Trensa view: its sub-style is set to 0 before
        // the command is sent, so the view is built with that value.
        CurrentSettings()->trensaStyle = 0;
        SendMessageA(frame, WM_COMMAND, IDM_WS_TRENSA, 0);
        break;
    default:
        break;
    }
}

// Moves the selected shapes by `move` in the drawing plane `plane` (the move operation takes only
// the plane's two coordinates).
void MoveSelection(int16_t plane, float x, float y, float z) {
    DesignSettings* s = CurrentSettings();
    const int16_t kept = s->drawingPlane;
    // The move takes its plane from the settings, so the plane is swapped for this one call and
    // put back afterwards. An early return added in between would leave the design on the wrong
    // drawing plane.
    s->drawingPlane = plane;
    ShapeCommandParams params = {};
    params.moveX = x, params.moveY = y, params.moveZ = z;
    // The parameters start zeroed, so the scale factors are set to 1 to stay neutral.
    params.scaleX = params.scaleY = params.scaleZ = 1.0f;
    ApplyOperationToSelection(CurrentDocument->FirstLayer, true, kOpMove, &params);
    s->drawingPlane = kept;
}

// The design point under a surface point on the drawing plane, or false outside the work area.
bool DropPointOnPlane(HWND surface, POINT screen, float point[3]) {
    POINT at = screen;
    ScreenToClient(surface, &at);
    HDC dc = GetDC(surface);
    // The position goes from screen to client pixels and then, through the surface's own mapping,
    // to logical units, which is what ViewPointToDesignPoint is given. Leaving out either step
    // would shift or scale the drop point.
    DPtoLP(dc, &at, 1);
    ReleaseDC(surface, dc);
    ViewPointToDesignPoint(at.x, at.y, &point[0], &point[1], &point[2], false, nullptr, true);
    const float* box = CurrentSettings()->workspaceBounds;  // min y, min x, min z, max y, max x, max z
    int h = 0, v = 0;
    PlaneAxisIndices(CurrentSettings()->drawingPlane, &h, &v);
    const int boxIndex[3] = {1, 0, 2};
    for (int axis : {h, v}) {
        // The box stores y before x, hence the index table, and each maximum lies three places
        // after its minimum. For x (axis 0) the limits are box[1] and box[4]. Only the plane's two
        // axes are tested, not the depth, and a point exactly on an edge counts as inside.
        if (point[axis] < box[boxIndex[axis]] || point[axis] > box[boxIndex[axis] + 3]) {
            return false;
        }
    }
    return true;
}

// The cursor while an object is dragged: the finger where a drop would land inside the work area.
void ObjectDragCursor(HWND entry) {
    POINT screen;
    GetCursorPos(&screen);
    HWND under = WindowFromPoint(screen);
    HWND surface = DropSurfaceAt(screen);
    float point[3];
    bool allowed = false;
    if (surface) {
        allowed = DropPointOnPlane(surface, screen, point);
    } else if (under == entry && CurrentSurface) {
        allowed = DropPointOnPlane(CurrentSurface, screen, point);
    }
    if (HCURSOR cursor = WorkshopCursor(allowed ? "Finger" : "NoDrag")) {
        SetCursor(cursor);
    }
}

// One drag runs over several calls: the press checks for a design, sets the flag and captures the
// mouse, moves drag the marker, and the release drops. After a refused press the flag stays false,
// so later moves only hover and the release does nothing.
void DragLibraryObject(HWND entry, UINT message, const LibraryEntryItem& item) {
    switch (message) {
    case WM_LBUTTONDOWN:
        if (!CurrentSurface || !CurrentDocument || !CurrentSettings()) {
            ShowMessageBox(nullptr,
                           GetLocalizedString("Please create a new design, or open an existing design before "
                                              "attempting to place an object."),
                           g_Workshop.AppCaption, MB_TASKMODAL | MB_ICONINFORMATION);
            return;
        }
        g_ObjectDragging = true;
        // With the capture the entry keeps receiving moves and the release when the pointer is
        // over the design's windows. Without it the drop would go unnoticed.
        SetCapture(entry);
        ShowDragMarker(kDragMarkerPen);
        return;
    case WM_MOUSEMOVE:
        if (g_ObjectDragging) {
            MoveDragMarker(kDragMarkerPen);
            ObjectDragCursor(entry);
        } else {
            ShowLibraryHover(entry, item, kObjectMode);
        }
        return;
    case WM_LBUTTONUP: {
        if (!g_ObjectDragging) {
            return;
        }
        // The drag is ended completely, with flag, capture and marker, before the drop point is
        // looked at. A release outside a surface or the work area thus still leaves no drag
        // behind, and the insertion, which sends commands of its own, runs with the drag already
        // over.
        g_ObjectDragging = false;
        ReleaseCapture();
        EraseDragMarker(kDragMarkerPen);
        if (HCURSOR finger = WorkshopCursor("Finger")) {
            SetCursor(finger);
        }
        POINT screen;
        GetCursorPos(&screen);
        HWND surface = DropSurfaceAt(screen);
        float point[3] = {};
        if (surface && DropPointOnPlane(surface, screen, point)) {
            InsertLibraryObjectAt(item.filePath, item.infoPath, point);
        }
        return;
    }
    default:
        return;
    }
}

} // namespace

bool InsertLibraryObjectAt(const char* objectPath, const char* infoPath, const float point[3]) {
    DesignSettings* s = CurrentSettings();
    if (!objectPath || !objectPath[0] || !s || !CurrentDocument->CurrentLayer) {
        return false;
    }
    Layer* first = CurrentDocument->FirstLayer;
    SelectAllShapes(first, kDeselect, false);
    // Kept now because the style is chosen again at the very end, after the file has been read and
    // the commands have run.
    const int16_t style = s->renderStyle;
    // An empty design becomes the object: its name and description, and no leftover profile.
    if (CountDesignPoints() == 0) {
        FreeLayerShapes(CurrentDocument->ProfileLayer);
        NameDesignFromInfo(infoPath, s);
    }
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    const bool kept = ObjectReadMergeMode();
    // Merge mode makes the read add to the current design. The former value is put back before the
    // result is tested, so a failed read does not leave the mode switched on for the next load.
    ObjectReadMergeMode() = true;
    const bool read = LoadObjectFile(objectPath);
    ObjectReadMergeMode() = kept;
    SetCursor(previous);
    if (!read) {
        return false;
    }
    // Centred on the work area first, so that the object's own origin does not matter.
    float bounds[6] = {kUnsetCoordinate, kUnsetCoordinate, kUnsetCoordinate, -kUnsetCoordinate,
                       -kUnsetCoordinate, -kUnsetCoordinate};
    // The box starts inverted, with its minimums at kUnsetCoordinate and its maximums at the
    // negative of it, so that the first real extent replaces each value. Its order is that of the
    // work area: y, x, z minimums, then maximums.
    GetLayersStoredExtents(first, true, bounds);
    const float* work = s->workspaceBounds;
    // The centre is cut to a whole unit. A work area from 0 to 401 in x gives 200.5 and so 200; an
    // object reaching from 10 to 30 has its centre at 20 and is moved by 180.
    const float centreX = static_cast<float>(static_cast<int>((work[1] + work[4]) / 2.0f));
    const float centreZ = static_cast<float>(static_cast<int>((work[2] + work[5]) / 2.0f));
    MoveSelection(kFloorPlane, centreX - (bounds[1] + bounds[4]) / 2.0f, 0.0f, centreZ - (bounds[2] + bounds[5]) / 2.0f);
    // Grouping and aligning belong to the insertion's one undo step.
    const uint8_t undoWas = g_App.undoDisabled;
    // SendMessage returns only when the command has been handled, so the group and align commands
    // both run while undo is off. The earlier value is restored rather than 0, in case a caller
    // had already switched undo off.
    g_App.undoDisabled = 1;
    SendMessageA(g_Workshop.frameWindow, WM_COMMAND, IDM_WS_GROUP_BUTTON, 0);
    // To the drop point: the plane's two coordinates rounded to whole units, then the depth.
    float at[3] = {point[0], point[1], point[2]};
    int h = 0, v = 0;
    const int16_t plane = s->drawingPlane;
    PlaneAxisIndices(plane, &h, &v);
    for (int axis : {h, v}) {
        // Half a unit is added and the fraction cut off, so a coordinate of 12.6 becomes 13. The
        // depth coordinate is left unrounded.
        at[axis] = static_cast<float>(static_cast<int16_t>(at[axis] + 0.5f));
    }
    // The three axis indices add up to 3, so taking the two in-plane ones away leaves the third:
    // with h = 0 and v = 2 the depth axis is 1.
    const int depth = 3 - h - v;
    float inPlane[3] = {0.0f, 0.0f, 0.0f};
    inPlane[h] = at[h], inPlane[v] = at[v];
    MoveSelection(plane, inPlane[0], inPlane[1], inPlane[2]);
    float along[3] = {0.0f, 0.0f, 0.0f};
    along[depth] = at[depth];
    // A move within the drawing plane cannot change the depth, so a second move runs in a plane
    // that contains that axis. The floor plane serves for every plane but itself; for a floor
    // drawing the front plane supplies the height.
    MoveSelection(plane == kFloorPlane ? kFrontPlane : kFloorPlane, along[0], along[1], along[2]);
    // On the grid with Snap to Grid.
    if (s->snapToGrid && g_Workshop.frameWindow) {
        SendMessageA(g_Workshop.frameWindow, WM_COMMAND, IDM_WS_ALIGN_GRID_TOP_LEFT, 0);
    }
    g_App.undoDisabled = undoWas;
    // The object's own 2D profile, read with it, takes the object's place and size.
    FitLayerToReferenceLayer(true);
    SelectAllShapes(first, kDeselect, false);
    MeshesStale = true;
    InvalidateDesignView();
    // Stored after undo is enabled again and after grouping, moving, aligning and fitting the
    // profile, so that the one step covers the finished insertion.
    PushUndoState(GetLocalizedString("Insert Object"));
    ReissueRenderStyle(style);
    return true;
}

bool IsNameInsideFolder(const char* name, size_t extensionLength) {
    // The null test has to come before strlen. With a length of 4 the name ".QTX" is refused,
    // since nothing would be left in front of the extension; with 0 only the empty name fails the
    // length test.
    if (!name || strlen(name) <= extensionLength || name[0] == '\\' || name[0] == '/' || strchr(name, ':')) {
        return false;
    }
    // A ".." step anywhere, as a whole step between separators, climbs out of the folder.
    for (const char* step = name; *step;) {
        const size_t length = strcspn(step, "\\/");
        // Only a step of exactly two dots is refused. "Wood\..\Oak.qtx" fails at its second step,
        // while "Oak..old.qtx" is a single longer step and passes.
        if (length == 2 && step[0] == '.' && step[1] == '.') {
            return false;
        }
        step += length;
        if (*step) {
            step++;
        }
    }
    return true;
}

namespace {

// The item is reset first, so a refusal leaves an empty one rather than values from an earlier
// call. Palette colours are masked to their lower 24 bits, so 0xFF336699 becomes 0x336699, and
// each paint component is cut to one byte before RGB packs it.
bool LibraryItemOfMode(const LibraryEntryItem& entry, int16_t mode, SurfaceItem* item) {
    *item = SurfaceItem{};
    switch (mode) {
    case kCustomColourMode: {
        const DesignSettings* s = CurrentSettings();
        if (!s || entry.colorIndex < 0 || entry.colorIndex >= kPaletteColours) {
            return false;
        }
        *item = {DropKind::Colour, 0, s->colourPalette[entry.colorIndex] & 0xFFFFFF, 0, nullptr, "Apply Color",
                 "Apply Color"};
        return true;
    }
    case kColourRampMode:
        *item = {DropKind::Colour, 0, GetColorRampColor(entry.entryId), 0, nullptr, "Apply Color", "Apply Color"};
        return true;
    case kPaintMode:
        *item = {DropKind::Paint,
                 0,
                 RGB(entry.paintRed & 0xFF, entry.paintGreen & 0xFF, entry.paintBlue & 0xFF),
                 static_cast<int16_t>(entry.itemNumber),
                 nullptr,
                 "Color",
                 "Apply Paint"};
        return true;
    case kMaterialMode:
        *item = {DropKind::Texture, entry.itemNumber, 0, 0, nullptr, "Apply Material", "Apply Material"};
        return true;
    case kCustomMaterialMode:
        if (!IsNameInsideFolder(entry.filePath, kPictureExtension)) {
            return false;
        }
        *item = {DropKind::CustomTexture, 0, 0, 0, entry.filePath, "Apply Material", "Apply Material"};
        return true;
    case kEffectMode:
        *item = {DropKind::Effect, entry.itemNumber, 0, 0, nullptr, "3D Effect", "3D Effect"};
        return true;
    default:
        return false;
    }
}

} // namespace

bool LibrarySurfaceItem(const LibraryEntryItem& entry, int16_t mode, SurfaceItem* item) {
    if (!LibraryItemOfMode(entry, mode, item)) {
        return false;
    }
    // Set here for all modes at once, so that items obtained through this function carry the mark
    // whichever case built them.
    item->fromLibrary = true;
    return true;
}


bool LibrarySwallowClick() {
    return SurfaceDragInProgress() || g_ObjectDragging;
}

bool LibraryEntryHoverText(const LibraryEntryItem& entry, int16_t mode, char* out, size_t size) {
    out[0] = '\0';
    switch (mode) {
    case kCustomColourMode:
        snprintf(out, size, "%s", GetLocalizedString("Double-click to edit color, click and drag to apply color"));
        return true;
    case kMaterialMode: {
        char info[MAX_PATH + 64] = "";
        GetTextureQtiName(entry.itemNumber, info, sizeof info);
        // The result is true even when no information file or name is found. The text is then
        // empty, and the caller clears the status line instead of keeping the previous entry's
        // text.
        if (info[0]) {
            ReadInfoText(info, "Description", "Name", out, size);
        }
        return true;
    }
    case kCustomMaterialMode:
        LibraryEntryTip(kCustomMaterialEntry, entry.infoPath, out, size);
        return true;
    case kEffectMode:
        LibraryEntryTip(kEffectEntry, entry.infoPath, out, size);
        return true;
    case kPaintMode: {
        if (!entry.previewPath || !entry.previewPath[0] || !g_App.sharedDataFolder ||
            !IsNameInsideFolder(entry.infoPath, 0)) {
            return false;
        }
        char file[MAX_PATH + 64];
        // For paints infoPath holds the catalog's name relative to the Paint folder, and
        // previewPath supplies the rest of the key: "12" is looked up as "Name-12" in the section
        // PaintInfo.
        snprintf(file, sizeof file, "%s\\Paint\\%s", g_App.sharedDataFolder, entry.infoPath);
        char key[96];
        snprintf(key, sizeof key, "Name-%s", entry.previewPath);
        ReadInfoText(file, "PaintInfo", key, out, size);
        return out[0] != '\0';
    }
    default:
        return false;
    }
}

void ForgetLibraryHover() {
    // Clearing the memory makes the next move over the same entry describe it again; otherwise the
    // default help would stay in place there.
    g_Hover = HoverMemory{};
    ShowDefaultStatusHelp();
}

bool PlaceFromLibraryEntry(HWND entry, UINT message) {
    const LibraryEntryItem* record = EntryItem(entry);
    if (!record) {
        return false;
    }
    const int16_t mode = g_Library.mode;
    if (mode == kObjectMode && record->kind == kObjectEntry) {
        // Worked out before the call, from the state the message found. A plain hover is reported
        // as not handled, while presses, releases and drag moves over an object count as belonging
        // to the placing.
        const bool hover = message == WM_MOUSEMOVE && !g_ObjectDragging;
        DragLibraryObject(entry, message, *record);
        return !hover;
    }
    // Hovering is dealt with before the mode is checked, so entries that cannot be applied to a
    // face still get their status text or the default help. Once a surface drag runs, moves pass
    // on to DragItemToSurface.
    if (message == WM_MOUSEMOVE && !SurfaceDragInProgress()) {
        ShowLibraryHover(entry, *record, mode);
        return false;
    }
    if (!AppliesToSurface(mode)) {
        return false;
    }
    SurfaceItem item;
    if (!LibrarySurfaceItem(*record, mode, &item)) {
        return false;
    }
    // Only the press starts a Tappel run; other messages still go to the ordinary drag.
    if (message == WM_LBUTTONDOWN && TappelPlacementOn()) {
        RunTappelApplication(entry, item);
        return true;
    }
    DragItemToSurface(entry, message, item);
    return true;
}

} // namespace workshop
