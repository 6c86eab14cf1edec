// The picture boards' panel (3031): the board's width (its middle kept) and height, whether it
// casts a shadow, its mirror flip, its picture chosen from a file and a preview of that picture.
#include "building/panels/vistalux_panel.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "building/generation/child_regeneration.h"
#include "building/panels/panel_entries.h"
#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "content/textures/texture_files.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_images.h"
#include "core/needs/needs_image_dialogs.h"
#include "core/needs/needs_object_dialogs.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/kind_records.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/dialog_fields.h"
#include "io/undo_ring.h"

namespace {

// A board keeps its height (display units) in Params[0], its flip in Params[1], whether it casts
// no shadow (1) in its accent colour's second channel and its picture's path in OwnedRecord.
constexpr int kHeightValue = 0;
constexpr int kFlipValue = 1;
// Both limits are exclusive and are compared with the value as typed, in plan units, before it is
// converted to display units.
constexpr float kLeastSize = 0.01f;
constexpr float kMostSize = 10000.0f;

// Null while no document is open, which FillVistaluxPanel takes as nothing to show.
DesignSettings* Settings() {
    return g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
}

// Gathers the boards into a list first, so that the edits and rebuilds run after the walk over the
// floor's linked objects has ended. With no document or no active floor the list is empty and the
// callers' loops do nothing.
std::vector<PlanObject*> SelectedBoards() {
    std::vector<PlanObject*> boards;
    Layer* floor = g_App.currentDocument ? g_App.currentDocument->activeLayer : nullptr;
    for (PlanObject* obj = floor ? floor->FirstObject : nullptr; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::VistaluxImage && IsObjectSelected(obj)) {
            boards.push_back(obj);
        }
    }
    return boards;
}

// The width is the distance between the first two points, so code that reads or writes it tests
// this before following FirstPoint->Next.
bool HasBaseLine(const PlanObject* board) {
    return board->FirstPoint && board->FirstPoint->Next;
}

// Runs after a board's fields have been changed: the outline is regenerated first, then the 3D
// object is refreshed.
void Rebuild(PlanObject* board) {
    RegenerateChildOutline(board);
    RefreshObject3D(board);
}

// The value is written even when it is refused, so callers use it only after a true answer. An
// entry of 0.01 is refused, one of 0.02 is taken.
bool ReadSize(HWND panel, int16_t id, float* value) {
    *value = ParseLengthFromDialogItem(panel, id);
    if (*value > kLeastSize && *value < kMostSize) {
        return true;
    }
    RejectPanelEntry(panel, id);
    return false;
}

// A board without a base line is passed over, so the boards before it do not change alone.
void ApplyWidth(HWND panel, const DesignSettings* s) {
    float value = 0.0f;
    if (!ReadSize(panel, IDC_BOARD_WIDTH, &value)) {
        return;
    }
    // The field is in plan units and the points are in display units; the converted width is the
    // same for the whole selection.
    const float width = PlanUnitsToDisplay(value, s, false);
    for (PlanObject* board : SelectedBoards()) {
        if (!HasBaseLine(board)) {
            continue;
        }
        PathPoint* a = board->FirstPoint;
        PathPoint* b = a->Next;
        // WidenBoardLine works in place on four plain numbers, so the two points are copied out
        // and written back afterwards.
        float line[4] = {a->X, a->Y, b->X, b->Y};
        WidenBoardLine(line, width);
        a->X = line[0];
        a->Y = line[1];
        b->X = line[2];
        b->Y = line[3];
        Rebuild(board);
    }
    // Called once after the loop, so widening several boards is finished as a single edit.
    FinishPanelEdit("Vistalux Width");
}

void ApplyHeight(HWND panel, const DesignSettings* s) {
    float value = 0.0f;
    if (!ReadSize(panel, IDC_BOARD_HEIGHT, &value)) {
        return;
    }
    // No base line is needed here, since the height is a value of the board and not a distance
    // between its points.
    for (PlanObject* board : SelectedBoards()) {
        board->Params[kHeightValue] = PlanUnitsToDisplay(value, s, false);
        Rebuild(board);
    }
    FinishPanelEdit("Vistalux Height");
}

void ApplyShadow(HWND panel) {
    const bool on = IsDlgButtonChecked(panel, IDC_BOARD_SHADOW) == BST_CHECKED;
    CheckDlgButton(panel, IDC_BOARD_SHADOW, on ? BST_CHECKED : BST_UNCHECKED);
    for (PlanObject* board : SelectedBoards()) {
        // Stored the other way round from the check box: checked gives 0 and unchecked gives 1.
        // FillVistaluxPanel reads it back the same way.
        board->AccentColour.Green = on ? 0 : 1;
        Rebuild(board);
    }
    RedrawDesignViews();
    FocusPlanView();
    StoreUndoState(GetLocalizedString("Vistalux Shadow"));
}

void ApplyFlip() {
    for (PlanObject* board : SelectedBoards()) {
        // Each board turns its own flip, so a mixed selection stays mixed: boards holding 0 and 1
        // end with 1 and 0. Any value other than zero counts as flipped.
        board->Params[kFlipValue] = board->Params[kFlipValue] != 0.0f ? 0.0f : 1.0f;
        Rebuild(board);
    }
    RedrawDesignViews();
    FocusPlanView();
    StoreUndoState(GetLocalizedString("Flip Vistalux Image"));
}

// Every selected board takes the chosen picture under a texture id of its own; a cancelled choice
// changes no board but still stores the step.
void ChooseImage(HWND panel) {
    char path[MAX_PATH] = "";
    char title[MAX_PATH] = "";
    PrepareImageOpenDialog(FrameWindow());
    // An empty path counts as no choice even when the dialog answers true.
    if (ChooseImageFileSimple(FrameWindow(), path, title) && path[0]) {
        for (PlanObject* board : SelectedBoards()) {
            // Room for the text, its terminator and four spare bytes: a path of 20 characters gets
            // 25.
            const size_t size = strlen(path) + 5;
            // Each board gets a copy of its own because it frees its record by itself; one copy
            // shared by two boards would be freed twice.
            char* copy = static_cast<char*>(AllocRecord(size, "Picture.Path"));
            if (!copy) {
                continue;
            }
            snprintf(copy, size, "%s", path);
            // The old path is freed only once the new copy exists, so a board whose allocation
            // failed keeps the picture it had.
            FreeRecord(board->OwnedRecord);
            board->OwnedRecord = copy;
            // The new id is taken before the rebuild, so that the rebuild already finds it on the
            // board.
            TakeCustomTextureId(board);
            Rebuild(board);
        }
    }
    RedrawDesignViews();
    FocusPlanView();
    StoreUndoState(GetLocalizedString("Set Vistalux Image"));
    RedrawWindow(panel, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    UpdatePropertyPanel(1);
}

void ShowInfo(HWND panel) {
    // A true answer from the information dialog leads straight on to choosing another picture.
    if (ShowVistaluxInfo()) {
        ChooseImage(panel);
    }
}

// Recognises paths that begin with two backslashes. The second character is read only when the
// first is a backslash, so an empty path is not read past its end.
bool IsNetworkPath(const char* path) {
    return path[0] == '\\' && path[1] == '\\';
}

// The pixel size of a BMP file, from its header; false when it is none.
bool BitmapFileSize(const char* path, int* width, int* height) {
    FILE* file = fopen(path, "rb");
    if (!file) {
        return false;
    }
    // 26 bytes reach exactly to the end of the height: the width lies at bytes 18 to 21 and the
    // height at 22 to 25. A shorter file is refused.
    unsigned char header[26] = {};
    const bool read = fread(header, 1, sizeof header, file) == sizeof header;
    fclose(file);
    if (!read || header[0] != 'B' || header[1] != 'M') {
        return false;
    }
    // A negative height marks a bitmap stored from the top row down, so its sign is dropped: -600
    // is reported as 600.
    int32_t w = 0, h = 0;
    memcpy(&w, header + 18, 4);
    memcpy(&h, header + 22, 4);
    *width = w;
    *height = h < 0 ? -h : h;
    return *width > 0 && *height > 0;
}

INT_PTR CALLBACK VistaluxPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    // Answered before the command handling below, since here lParam points to a drawing request
    // and wParam holds no notification code.
    if (message == WM_DRAWITEM) {
        const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // A change of focus alone draws nothing new.
        if (item->CtlID == IDC_BOARD_PREVIEW && item->itemAction != ODA_FOCUS) {
            DrawVistaluxPreview(item->hDC, item->rcItem);
        }
        return TRUE;
    }
    INT_PTR result = 0;
    DesignSettings* s = PanelCommandSettings(panel, message, wParam, lParam, &result);
    // Without settings there is no command to carry out, and the result filled in by the call is
    // the answer to the message.
    if (!s) {
        return result;
    }
    const int16_t id = (int16_t)LOWORD(wParam);
    const int16_t code = (int16_t)HIWORD(wParam);
    // The edit fields come before the click test, because their notifications carry codes other
    // than BN_CLICKED.
    if (id == IDC_BOARD_WIDTH || id == IDC_BOARD_HEIGHT) {
        if (HandlePanelEditNotify(panel, id, code, s, kPanelLengthField)) {
            (id == IDC_BOARD_WIDTH ? ApplyWidth : ApplyHeight)(panel, s);
        }
        return TRUE;
    }
    if (code != BN_CLICKED) {
        return TRUE;
    }
    switch (id) {
    case IDC_BOARD_SHADOW: ApplyShadow(panel); break;
    case IDC_BOARD_FLIP: ApplyFlip(); break;
    case IDC_BOARD_SET_IMAGE: ChooseImage(panel); break;
    case IDC_BOARD_INFO: ShowInfo(panel); break;
    default: break;
    }
    return TRUE;
}

} // namespace

void WidenBoardLine(float* line, float width) {
    float length = 0.0f, dx = 0.0f, dy = 0.0f;
    const float angle = VectorAngleAndLength(line[0], line[1], line[2], line[3], &length);
    // Half the width goes to each side of the middle. A line from (0, 0) to (10, 0) with a width
    // of 20 has its middle at (5, 0) and becomes (-5, 0) to (15, 0).
    PolarOffset(angle, width / 2.0f, &dx, &dy);
    // The middle must be worked out before the ends are overwritten.
    const float midX = (line[0] + line[2]) / 2.0f, midY = (line[1] + line[3]) / 2.0f;
    line[0] = midX - dx;
    line[1] = midY - dy;
    line[2] = midX + dx;
    line[3] = midY + dy;
}

// Paths are compared without regard to case and the first spelling is returned: null, "A.bmp" and
// "a.BMP" give "A.bmp". When no board has a picture the answer is null with `mixed` false. The
// result points into the caller's strings and must not outlive them.
const char* SharedBoardPicture(const std::vector<const char*>& paths, bool* mixed) {
    const char* shared = nullptr;
    *mixed = false;
    for (const char* path : paths) {
        if (!path) {
            continue;
        }
        if (shared && _stricmp(shared, path) != 0) {
            *mixed = true;
            return nullptr;
        }
        if (!shared) {
            shared = path;
        }
    }
    return shared;
}

void DrawVistaluxPreview(HDC dc, const RECT& area) {
    std::vector<const char*> paths;
    for (const PlanObject* board : SelectedBoards()) {
        paths.push_back(static_cast<const char*>(board->OwnedRecord));
    }
    bool mixed = false;
    const char* shared = SharedBoardPicture(paths, &mixed);
    // One pixel larger on each side, because the black frame is drawn just outside the picture and
    // the frame of the last preview has to be cleared too.
    RECT grown = {area.left - 1, area.top - 1, area.right + 1, area.bottom + 1};
    HBRUSH background = CreateSolidBrush(g_App.paneBackgroundColour);
    if (mixed || shared) {
        FillRect(dc, &grown, background);
    }
    DeleteObject(background);
    // For a mixed selection `shared` is null, so the drawing ends here with the area cleared.
    if (!shared || IsNetworkPath(shared)) {
        return;
    }
    // The fitted picture of the last preview is kept: repaints of the same picture only copy it.
    static std::string shownSource;
    static HBITMAP shown = nullptr;
    static int shownWidth = 0, shownHeight = 0, shownAreaWidth = 0, shownAreaHeight = 0;
    const int areaWidth = area.right - area.left;
    const int areaHeight = area.bottom - area.top;
    // The picture is built again when the path or the size of the area differs from what the kept
    // bitmap was made for.
    if (!shown || shownSource != shared || shownAreaWidth != areaWidth || shownAreaHeight != areaHeight) {
        // The search for the file works on a local copy, so the board's own path stays as stored
        // and can serve as the key of the kept bitmap.
        char path[MAX_PATH];
        snprintf(path, sizeof path, "%s", shared);
        FindContentFile(path, sizeof path, true, false);
        // When the conversion fails the found file itself is tried, which works if it is already a
        // BMP.
        const char* drawn =
            SaveImageAs(path, g_App.vistaluxImagePath, kSaveImageBmp) ? g_App.vistaluxImagePath : path;
        int width = 0, height = 0;
        // Leaves before the kept bitmap and its key are touched, so they still belong together and
        // the next repaint tries again.
        if (!BitmapFileSize(drawn, &width, &height)) {
            return;
        }
        // The width is fitted first, then the height. In an area of 200 by 100, a picture of 800
        // by 600 becomes 200 by 150 and then 133 by 100. A picture smaller than the area keeps its
        // size.
        if (width > areaWidth) {
            height = height * areaWidth / width;
            width = areaWidth;
        }
        if (height > areaHeight) {
            width = width * areaHeight / height;
            height = areaHeight;
        }
        if (shown) {
            DeleteObject(shown);
        }
        HDC memory = CreateCompatibleDC(dc);
        // Made from the target context: a new memory context holds a monochrome bitmap, and one
        // compatible with it would have no colours.
        shown = CreateCompatibleBitmap(dc, width, height);
        HGDIOBJ old = SelectObject(memory, shown);
        SetStretchBltMode(memory, HALFTONE);
        DrawBitmapFileScaled(nullptr, memory, drawn, width, height, 0, 0);
        // The bitmap must leave this context before the copy below can select it into another one.
        SelectObject(memory, old);
        DeleteDC(memory);
        shownSource = shared;
        shownWidth = width;
        shownHeight = height;
        shownAreaWidth = areaWidth;
        shownAreaHeight = areaHeight;
    }
    const int width = shownWidth, height = shownHeight;
    const int x = area.left + (areaWidth - width) / 2;
    const int y = area.top;
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, shown);
    BitBlt(dc, x, y, width, height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    // The empty brush keeps Rectangle from painting over the picture just copied. Both objects are
    // stock objects and need no deletion.
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    // Rectangle leaves out its right and bottom edge. With x at 10 and a width of 100 the picture
    // covers columns 10 to 109 and the frame falls on 9 and 110.
    Rectangle(dc, x - 1, y - 1, x + width + 1, y + height + 1);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
}

HWND CreateVistaluxPanel() {
    return CreatePanelDialog(MAKEINTRESOURCEA(IDD_VISTALUX_PANEL), VistaluxPanelProc);
}

void FillVistaluxPanel(HWND panel, PlanObject* board, bool first) {
    const DesignSettings* s = Settings();
    if (!panel || !s || !board || board->Kind != ObjectKind::VistaluxImage || !HasBaseLine(board)) {
        return;
    }
    const PathPoint* a = board->FirstPoint;
    const PathPoint* b = a->Next;
    // The reverse of ApplyWidth: the stored distance in display units is turned into plan units
    // for the field.
    SetLengthFieldIfChanged(IDC_BOARD_WIDTH, DisplayUnitsToPlan(Distance2D(a->X, a->Y, b->X, b->Y), s, false), s,
                            panel, first);
    SetLengthFieldIfChanged(IDC_BOARD_HEIGHT, DisplayUnitsToPlan(board->Params[kHeightValue], s, false), s, panel,
                            first);
    // The information names one picture: it is offered for a single board only.
    ShowPanelItem(panel, IDC_BOARD_INFO, SelectedBoards().size() <= 1);
    CheckDlgButton(panel, IDC_BOARD_SHADOW, board->AccentColour.Green != 1 ? BST_CHECKED : BST_UNCHECKED);
    RedrawWindow(panel, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    FocusPlanView();
}
