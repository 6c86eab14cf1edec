// The material and accessory importers: the picture made a 512 x 512 library picture, the seamless
// blend of a material's edges with its mirror image, the preview, and the files of the new entry.
#include "content/library_imports.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "content/library_catalogs.h"
#include "content/library_location_tree.h"
#include "content/library_lookup.h"
#include "content/library_templates.h"
#include "core/app/app_state.h"
#include "core/app/library_bar_state.h"
#include "core/base/language.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_images.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/win32/bitmap_files.h"
#include "core/win32/dialog_fields.h"
#include "core/win32/dialog_placement.h"
#include "core/win32/message_box.h"
#include "core/win32/wait_cursor.h"

namespace {

// With a side of 512 this is 262,144 pixels and 786,432 channel values. kChannels counts elements,
// not bytes: as int32_t, a buffer takes four times as much memory.
constexpr int kPixels = kTileSide * kTileSide;
constexpr int kChannels = kPixels * 3;

// Controls of the two importers.
constexpr int kFileNameField = 10, kDescriptionField = 11, kWidthField = 20, kHeightField = 21;
constexpr int kTransparentBlack = 50, kStretchWidth = 52, kStretchHeight = 53;
// The ids in each group must stay consecutive, since code computes with them: id - kHorizontal + 1
// is the direction (1 to 3), id - kVeryLow the blend level (0 to 4) and id - kFirstLayout the
// layout (0 to 4). 102, for example, gives direction 3, both ways.
constexpr int kNone = 99, kHorizontal = 100, kVertical = 101, kBoth = 102;
constexpr int kVeryLow = 200, kCustomBlend = 204;
constexpr int kPreview = 500, kFirstLayout = 501, kLastLayout = 505, kLocationTree = 600;
constexpr int kIntensityText = 1000, kIntensityBar = 1001, kDistanceBar = 1002, kDistanceText = 1003;
// Starts at the intensity text and takes in both scroll bars and their texts, so one loop can
// enable or show the whole custom group.
constexpr int kFirstCustomControl = 1000, kLastCustomControl = 1009;
constexpr int kDefaultStretchLength = 72;
// In the order of the layout buttons and of the kAcross and kDown tables in PaintPreview; the
// three must change together.
constexpr const char* kLayoutBitmaps[] = {"SEAMLESS_1X1", "SEAMLESS_2X1", "SEAMLESS_1X2", "SEAMLESS_2X2",
                                          "SEAMLESS_4X4"};

// These settings outlive the dialog, so the next import opens with the size, level and distance
// last used. A width or height of -1 means stretched, which is how accessories start out.
PictureImportSettings g_material = {72, 72, false, 0, BlendLevel::Medium, 0.5f, 64};
PictureImportSettings g_accessory = {-1, -1, true, 0, BlendLevel::Medium, 0.5f, 64};

// The converted picture's pixels, read once per run of the material importer.
std::unique_ptr<int32_t[]> g_source;
// Its meaning changes during a run. Before the dialog it is the suggested name for the two text
// fields; after a successful Import it is the new picture's path below the library folder, which
// RunImporter passes on.
char g_defaultName[512] = "";
// Loaded the first time the material importer opens and then kept. BM_SETIMAGE doesn't hand the
// bitmap over to the button, so later runs can use the same handles again.
HBITMAP g_layoutPictures[5] = {};

// What sets the two importers apart. The shared functions take one of the two constants below and
// branch on `accessory` for the parts that only materials have: blending, layouts and scroll bars.
struct ImporterKind {
    bool accessory;
    PictureImportSettings* settings;
    int16_t category;
    const char* folder;       // under the shared data folder
    const char* pictureFile;  // the working file "Import" copies
};

// Materials import tile.bmp, the copy that the blend rewrites, so the library gets the picture as
// previewed. Accessories have no blend and import the converted picture directly.
const ImporterKind kMaterial = {false, &g_material, IDM_LIBRARY_CUSTOM_MATERIALS, "\\Textures\\CustomTextures\\",
                                "tile.bmp"};
const ImporterKind kAccessory = {true, &g_accessory, IDM_LIBRARY_ACCESSORIES,
                                 "\\Textures\\CustomTextures\\Accessories\\", "tmpConvertImage.bmp"};

// The picture size a BMP file's header gives; false when it is no BMP.
bool BitmapFileSize(const std::string& path, int* width, int* height) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    // 26 bytes reach just past the height: 14 of file header, then the info header's size, width
    // and height at 4 bytes each.
    unsigned char header[26] = {};
    DWORD read = 0;
    // A file shorter than the header counts as no BMP, since its size fields would be missing.
    const bool whole = ReadFile(file, header, sizeof header, &read, nullptr) && read == sizeof header;
    CloseHandle(file);
    if (!whole || header[0] != 'B' || header[1] != 'M') {
        return false;
    }
    int32_t w, h;
    // Copied byte by byte because the offsets are not aligned for a direct int32_t read. A
    // negative height marks a picture stored top row first; the sign is dropped, so -512 also
    // counts as 512.
    memcpy(&w, header + 18, 4);
    memcpy(&h, header + 22, 4);
    *width = w;
    *height = h < 0 ? -h : h;
    return true;
}

// Fills g_source from the working tile. It must run before the first blend overwrites that file,
// because later blends start from this buffer and not from the file.
bool ReadSourcePixels(const std::string& tile) {
    TextureImage* image = LoadDibSectionAnsi(tile.c_str());
    if (!image) {
        return false;
    }
    bool read = false;
    // The copy below assumes exactly this size and no gaps between rows; another size is refused
    // and g_source stays as it was.
    if (image->Width == kTileSide && image->Height == kTileSide) {
        g_source.reset(new (std::nothrow) int32_t[kChannels]);
        if (g_source) {
            for (int y = 0; y < kTileSide; y++) {
                // The image's rows run from the bottom; the buffer's from the top.
                const uint8_t* row = image->Pixels + (size_t)(kTileSide - 1 - y) * kTileSide * 3;
                int32_t* out = g_source.get() + (size_t)y * kTileSide * 3;
                for (int i = 0; i < kTileSide * 3; i++) {
                    out[i] = row[i];
                }
            }
            read = true;
        }
    }
    // Reached on success and failure alike, since the pixels have been copied by then.
    FreeTextureImage(image);
    return read;
}

// Gives 1 for horizontal, 2 for vertical, 3 for both and 0 for no blend, the numbering
// ApplySeamlessTile expects.
int CheckedDirection(HWND dialog) {
    if (IsDlgButtonChecked(dialog, kHorizontal) == BST_CHECKED) {
        return 1;
    }
    if (IsDlgButtonChecked(dialog, kVertical) == BST_CHECKED) {
        return 2;
    }
    return IsDlgButtonChecked(dialog, kBoth) == BST_CHECKED ? 3 : 0;
}

void EnableRange(HWND dialog, int first, int last, bool enable) {
    // Walks the ids and not the controls; for an id without a control GetDlgItem gives null and
    // EnableWindow simply fails.
    for (int id = first; id <= last; id++) {
        EnableWindow(GetDlgItem(dialog, id), enable ? TRUE : FALSE);
    }
}

void RedrawPreview(HWND dialog) {
    // No erase is asked for because PaintPreview fills its whole area in one copy. UpdateWindow
    // then paints at once, so the change shows before the handler returns.
    InvalidateRect(GetDlgItem(dialog, kPreview), nullptr, FALSE);
    UpdateWindow(GetDlgItem(dialog, kPreview));
}

// Runs after a change of level, distance or intensity. Without a direction the tile is left alone
// and the new value waits in g_material until a direction is picked.
void Reapply(HWND dialog) {
    const int direction = CheckedDirection(dialog);
    if (direction) {
        ApplySeamlessTile(UserWorkingFile("tile.bmp").c_str(), (int16_t)direction);
    }
    RedrawPreview(dialog);
}

void ShowIntensity(HWND dialog) {
    char text[32];
    snprintf(text, sizeof text, "%0.2f", g_material.intensity);
    SetDlgItemTextA(dialog, kIntensityText, text);
}

void ShowDistance(HWND dialog) {
    SetDlgItemInt(dialog, kDistanceText, (UINT)g_material.distance, FALSE);
}

// The preview: the working picture once, or the tile by the layout, black made grey when black is
// transparent.
void PaintPreview(const ImporterKind& kind, HDC dc, const RECT& area) {
    const std::string picture = UserWorkingFile(kind.accessory ? "tmpConvertImage.bmp" : "tile.bmp");
    // The first paint normally fills g_source, while tile.bmp is still the unblended copy
    // RunImporter made. Once it is filled, repaints after a blend don't read it again.
    if (!kind.accessory && !g_source) {
        WaitCursor wait;
        ReadSourcePixels(picture);
    }
    // Everything is drawn into a bitmap in memory and copied over in one step, so the grey ground
    // and the single tiles don't flicker on screen.
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, area.right, area.bottom);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    FillRect(memory, &area, GetSysColorBrush(COLOR_BTNFACE));
    SetStretchBltMode(memory, HALFTONE);
    static const int kAcross[] = {1, 2, 1, 2, 4};
    static const int kDown[] = {1, 1, 2, 2, 4};
    // Accessories have no layout buttons and show the picture once.
    const int layout = kind.accessory ? 0 : kind.settings->layout;
    const int across = kAcross[layout], down = kDown[layout];
    // The tiles share the fixed preview area: layout 4 has 4 across and 4 down, so each is drawn
    // 128 x 128.
    const int w = kTileSide / across, h = kTileSide / down;
    for (int row = 0; row < down; row++) {
        for (int column = 0; column < across; column++) {
            if (kind.settings->transparentBlack) {
                DrawBitmapFileMode(nullptr, memory, picture.c_str(), w, h, column * w, row * h);
            } else {
                DrawBitmapFileScaled(nullptr, memory, picture.c_str(), w, h, column * w, row * h);
            }
        }
    }
    BitBlt(dc, 0, 0, area.right, area.bottom, memory, 0, 0, SRCCOPY);
    // The bitmap has to be out of the DC before it can be deleted.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

void OpenImporter(HWND dialog, const ImporterKind& kind) {
    PictureImportSettings& s = *kind.settings;
    CentreOnScreen(dialog);
    // The preview shows the picture pixel for pixel, whatever the dialog units come to.
    SetWindowPos(GetDlgItem(dialog, kPreview), nullptr, 0, 0, kTileSide, kTileSide, SWP_NOMOVE | SWP_NOZORDER);
    if (!kind.accessory) {
        // Each run starts without a blend, to match the fresh tile.bmp. The level is not reset:
        // its button below is set from the stored settings, but stays disabled until a direction
        // is chosen.
        CheckRadioButton(dialog, kNone, kBoth, kNone);
        CheckRadioButton(dialog, kFirstLayout, kLastLayout, kFirstLayout);
        s.layout = 0;
        EnableRange(dialog, kVeryLow, kCustomBlend, false);
        // Falls back to the program's own module when no separate resource module is loaded.
        HMODULE resources = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
        for (int i = 0; i < 5; i++) {
            if (!g_layoutPictures[i]) {
                g_layoutPictures[i] = (HBITMAP)LoadImageA(resources, kLayoutBitmaps[i], IMAGE_BITMAP, 0, 0,
                                                          LR_LOADMAP3DCOLORS);
            }
            SendDlgItemMessageA(dialog, kFirstLayout + i, BM_SETIMAGE, IMAGE_BITMAP, (LPARAM)g_layoutPictures[i]);
        }
        CheckRadioButton(dialog, kVeryLow, kCustomBlend, kVeryLow + (int)s.level);
        SendDlgItemMessageA(dialog, kDistanceBar, SBM_SETRANGE, 1, 256);
        SendDlgItemMessageA(dialog, kDistanceBar, SBM_SETPOS, s.distance, TRUE);
        ShowDistance(dialog);
        SendDlgItemMessageA(dialog, kIntensityBar, SBM_SETRANGE, 5, 95);
        SendDlgItemMessageA(dialog, kIntensityBar, SBM_SETPOS, 75, TRUE);
        ShowIntensity(dialog);
        ShowWindow(GetDlgItem(dialog, kCustomBlend), SW_SHOW);
        // Showing and enabling are separate: the custom controls are made visible for every level,
        // and only the custom level makes them usable.
        for (int id = kFirstCustomControl; id <= kLastCustomControl; id++) {
            ShowWindow(GetDlgItem(dialog, id), SW_SHOW);
        }
        EnableRange(dialog, kFirstCustomControl, kLastCustomControl, s.level == BlendLevel::Custom);
    }
    SetDlgItemTextA(dialog, kFileNameField, g_defaultName);
    SetDlgItemTextA(dialog, kDescriptionField, g_defaultName);
    FillLibraryLocationTree(GetDlgItem(dialog, kLocationTree), kind.category);
    // Each row holds the stored length, its stretch box and its field. A stored 72 gives a clear
    // box and an enabled field; -1 gives a checked box and a disabled field showing 72, so there
    // is a usable number once the box is cleared.
    const int sizes[2][3] = {{s.width, kStretchWidth, kWidthField}, {s.height, kStretchHeight, kHeightField}};
    for (const auto& size : sizes) {
        const bool stretched = size[0] == -1;
        CheckDlgButton(dialog, size[1], stretched ? BST_CHECKED : BST_UNCHECKED);
        SetDialogItemLengthInt(dialog, size[2], stretched ? kDefaultStretchLength : size[0], false);
        EnableWindow(GetDlgItem(dialog, size[2]), stretched ? FALSE : TRUE);
    }
    CheckDlgButton(dialog, kTransparentBlack, s.transparentBlack ? BST_CHECKED : BST_UNCHECKED);
}

void ImportRefused(HWND owner, const char* text, UINT type) {
    ShowMessageBox(owner, text, GetLocalizedString("Import To Library"), type);
}

// "Import": true when the files were written and the dialog may end.
bool Import(HWND dialog, const ImporterKind& kind) {
    // The checks run from location to name to existing file, and each refusal returns false so
    // that the dialog stays open. Nothing is written to the library until all have passed.
    HWND tree = GetDlgItem(dialog, kLocationTree);
    HTREEITEM caret = TreeView_GetSelection(tree);
    if (!caret) {
        ImportRefused(dialog, GetLocalizedString("Please select a valid library location."),
                      MB_OK | MB_ICONWARNING | MB_TASKMODAL);
        return false;
    }
    const char* location = ChosenLibraryLocation(tree);
    if (!location) {
        ImportRefused(dialog, GetLocalizedString("Please select a valid  library location."),
                      MB_OK | MB_ICONWARNING | MB_TASKMODAL);
        return false;
    }
    // Remembered before the name is checked, so the chosen location is kept even if the name is
    // then refused.
    snprintf(CurrentLibraryLocation(), kLibraryLocationSize, "%s", location);
    char name[MAX_PATH] = "";
    GetDlgItemTextA(dialog, kFileNameField, name, sizeof name);
    if (!IsValidLibraryFileName(name)) {
        ImportRefused(FrameWindow(), InvalidFileNameMessage(), MB_OK);
        SetFocus(GetDlgItem(dialog, kFileNameField));
        return false;
    }
    char picture[MAX_PATH];
    snprintf(picture, sizeof picture, "%s%s%s\\%s.QTX", LibraryRootFolder(), kind.folder, location, name);
    // Opening with OPEN_EXISTING is only a test for the file: success means the name is taken. The
    // handle is closed before the message appears.
    HANDLE existing = CreateFileA(picture, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (existing != INVALID_HANDLE_VALUE) {
        CloseHandle(existing);
        ImportRefused(FrameWindow(), GetLocalizedString("File already exist, please choose another name."), MB_OK);
        SetFocus(GetDlgItem(dialog, kFileNameField));
        return false;
    }
    PictureImportSettings& s = *kind.settings;
    int32_t width = ParseWholeInchesFromDialogItem(dialog, kWidthField);
    int32_t height = ParseWholeInchesFromDialogItem(dialog, kHeightField);
    // Typed lengths are raised to at least 1, so an entry of 0 or -1 becomes 1. A stored -1 can
    // therefore come only from the stretch box.
    width = width < 1 ? 1 : width;
    height = height < 1 ? 1 : height;
    s.width = IsDlgButtonChecked(dialog, kStretchWidth) == BST_CHECKED ? -1 : width;
    s.height = IsDlgButtonChecked(dialog, kStretchHeight) == BST_CHECKED ? -1 : height;
    s.transparentBlack = IsDlgButtonChecked(dialog, kTransparentBlack) == BST_CHECKED;
    CopyFileA(UserWorkingFile(kind.pictureFile).c_str(), picture, FALSE);
    std::string info = picture;
    // Replaces the last three characters, turning "brick.QTX" into "brick.QTI". The two files
    // share a name and folder, which ties the picture to its details.
    info = info.substr(0, info.size() - 3) + "QTI";
    char description[512] = "";
    GetDlgItemTextA(dialog, kDescriptionField, description, sizeof description);
    char number[16];
    snprintf(number, sizeof number, "%d", s.width);
    WritePrivateProfileStringA("Size", "Width", number, info.c_str());
    snprintf(number, sizeof number, "%d", s.height);
    WritePrivateProfileStringA("Size", "Height", number, info.c_str());
    WritePrivateProfileStringA("Description", "Name", description, info.c_str());
    // This is the key HasOpacityKey in the entry window reads, where 1 keeps the picture's black
    // transparent.
    WritePrivateProfileStringA("Opacity", "Alpha", s.transparentBlack ? "1" : "0", info.c_str());
    // With all names null, the call flushes the cached profile data, so the keys above are on disk
    // before the new entry is looked for.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, info.c_str());
    // From here on the buffer holds a path relative to the kind's folder, such as
    // "Stone\brick.QTX", for RunImporter to show.
    snprintf(g_defaultName, sizeof g_defaultName, "%s\\%s.QTX", location, name);
    return true;
}

// A scroll bar's new value for its code, or false for a code that does not move it.
bool ScrollValue(WPARAM wParam, float value, float line, float page, float least, float most, float scale,
                 float* result) {
    // Line and page steps come back without being limited; checking the range is left to the
    // caller. SB_THUMBTRACK falls to the default, so dragging the thumb starts no new blend until
    // it is let go.
    switch (LOWORD(wParam)) {
    case SB_LINELEFT: *result = value - line; return true;
    case SB_LINERIGHT: *result = value + line; return true;
    case SB_PAGELEFT: *result = value - page; return true;
    case SB_PAGERIGHT: *result = value + page; return true;
    // The bar holds whole numbers, so `scale` turns its position into the value: for intensity 75
    // / 100 gives 0.75, while distance uses a scale of 1.
    case SB_THUMBPOSITION: *result = (float)(int16_t)HIWORD(wParam) / scale; return true;
    case SB_LEFT: *result = least; return true;
    case SB_RIGHT: *result = most; return true;
    default: return false;
    }
}

void ScrollBlend(HWND dialog, WPARAM wParam, HWND bar) {
    float value;
    // The bar's window tells which value moved. Both bars go through ScrollValue, the distance in
    // steps of 1 and 10 and the intensity in steps of 0.01 and 0.1.
    if (bar == GetDlgItem(dialog, kDistanceBar)) {
        if (!ScrollValue(wParam, (float)g_material.distance, 1, 10, 1, 256, 1, &value)) {
            return;
        }
        g_material.distance = (int32_t)value;
        if (g_material.distance < 1 || g_material.distance > 256) {
            g_material.distance = g_material.distance < 1 ? 1 : 256;
            return;
        }
        SendMessageA(bar, SBM_SETPOS, g_material.distance, TRUE);
        ShowDistance(dialog);
    } else if (bar == GetDlgItem(dialog, kIntensityBar)) {
        if (!ScrollValue(wParam, g_material.intensity, 0.01f, 0.1f, 0.05f, 0.95f, 100, &value)) {
            return;
        }
        g_material.intensity = value;
        if (value < 0.05f || value > 0.95f) {
            g_material.intensity = value < 0.05f ? 0.05f : 0.95f;
            return;
        }
        SendMessageA(bar, SBM_SETPOS, (int)(g_material.intensity * 100), TRUE);
        ShowIntensity(dialog);
    } else {
        return;
    }
    // Each accepted step blends the whole picture again from g_source, so steps don't build up on
    // one another.
    Reapply(dialog);
}

// Handles the buttons that only materials have; false tells ImporterProc that the id was none of
// them.
bool MaterialCommand(HWND dialog, int id) {
    PictureImportSettings& s = g_material;
    if (id == kNone) {
        WaitCursor wait;
        EnableRange(dialog, kVeryLow, kCustomBlend, false);
        EnableRange(dialog, kFirstCustomControl, kLastCustomControl, false);
        // Going back to no blend restores the tile from the converted picture, which blending
        // never writes to. g_source needs no reload, as it holds those same pixels.
        CopyFileA(UserWorkingFile("tmpConvertImage.bmp").c_str(), UserWorkingFile("tile.bmp").c_str(), FALSE);
        RedrawPreview(dialog);
        return true;
    }
    if (id >= kHorizontal && id <= kBoth) {
        EnableRange(dialog, kVeryLow, kCustomBlend, true);
        // The custom controls follow the level, not the direction alone: they become usable only
        // if the custom level is the one selected.
        EnableRange(dialog, kFirstCustomControl, kLastCustomControl, s.level == BlendLevel::Custom);
        ApplySeamlessTile(UserWorkingFile("tile.bmp").c_str(), (int16_t)(id - kHorizontal + 1));
        RedrawPreview(dialog);
        return true;
    }
    if (id >= kVeryLow && id <= kCustomBlend) {
        const bool custom = id == kCustomBlend;
        EnableRange(dialog, kFirstCustomControl, kLastCustomControl, custom);
        // Every pick of a level also resets the intensity: 0.5 for id 203 and 0.75 for the others,
        // custom included. A custom intensity set earlier is therefore lost when the level button
        // is pressed again.
        s.intensity = id == kVeryLow + 3 ? 0.5f : 0.75f;
        s.level = (BlendLevel)(id - kVeryLow);
        if (custom) {
            ShowDistance(dialog);
            ShowIntensity(dialog);
        }
        Reapply(dialog);
        return true;
    }
    if (id >= kFirstLayout && id <= kLastLayout) {
        // The layout changes only how the preview repeats the tile. The tile file isn't touched,
        // so no blend is needed.
        s.layout = (int16_t)(id - kFirstLayout);
        RedrawPreview(dialog);
        return true;
    }
    return false;
}

// Serves both dialogs. Messages for blending are answered only for materials, so an accessory run
// can't change g_material or start a blend.
INT_PTR ImporterProc(const ImporterKind& kind, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        OpenImporter(dialog, kind);
        return TRUE;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item->CtlID != kPreview) {
            return FALSE;
        }
        // Uses the fixed tile size and not the item's rectangle, in step with the preview being
        // resized to that size on opening.
        RECT area = {0, 0, kTileSide, kTileSide};
        PaintPreview(kind, item->hDC, area);
        return TRUE;
    }
    case WM_HSCROLL:
        if (!kind.accessory) {
            ScrollBlend(dialog, wParam, (HWND)lParam);
        }
        return TRUE;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (id == IDOK) {
            // A refused import keeps the dialog open. The result 1 is the only one RunImporter
            // takes as success.
            if (Import(dialog, kind)) {
                EndDialog(dialog, 1);
            }
            return TRUE;
        }
        if (id == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        if (id == kTransparentBlack) {
            // Toggled at once because the preview reads the setting and not the box; Import reads
            // the box again before writing.
            kind.settings->transparentBlack = !kind.settings->transparentBlack;
            RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            return TRUE;
        }
        if (id == kStretchWidth || id == kStretchHeight) {
            // A stretched dimension has no length of its own, so its field is disabled while the
            // box is checked.
            EnableWindow(GetDlgItem(dialog, id == kStretchWidth ? kWidthField : kHeightField),
                         IsDlgButtonChecked(dialog, id) == BST_CHECKED ? FALSE : TRUE);
            return TRUE;
        }
        return !kind.accessory && MaterialCommand(dialog, id) ? TRUE : FALSE;
    }
    case WM_DESTROY:
        // WM_DESTROY reaches the dialog before its child windows are destroyed, so the tree still
        // exists to be cleared.
        ClearTreeView(GetDlgItem(dialog, kLocationTree));
        return FALSE;
    default:
        return FALSE;
    }
}

int16_t RunImporter(const ImporterKind& kind, Document* document, const char* path, const char* fileName,
                    const char* dialogName, DLGPROC procedure) {
    if (!document) {
        return 0;
    }
    {
        // The wait cursor covers the conversion only; this block ends before the dialog opens.
        WaitCursor wait;
        const std::string converted = UserWorkingFile("tmpConvertImage.bmp");
        // An empty path means there is no user data folder to work in. That or a failed conversion
        // ends the import before any dialog is shown.
        if (converted.empty() || !ConvertPictureForLibrary(path, converted.c_str(), kTileSide)) {
            return 0;
        }
        if (!kind.accessory) {
            // Materials get a second working copy: the blend rewrites tile.bmp, while
            // tmpConvertImage.bmp stays as converted for going back to no blend.
            CopyFileA(converted.c_str(), UserWorkingFile("tile.bmp").c_str(), FALSE);
        }
        snprintf(g_defaultName, sizeof g_defaultName, "%s", DefaultImportName(fileName).c_str());
    }
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
    const INT_PTR result = DialogBoxParamA(resources, dialogName, FrameWindow(), procedure, 0);
    // Dropped after each run, cancelled or not. If it stayed, the next material would be previewed
    // and blended with this picture's pixels.
    g_source.reset();
    // Covers Cancel, which ends with 0, and a dialog that couldn't be created, for which
    // DialogBoxParam returns -1.
    if (result != 1) {
        return 0;
    }
    // Import left the new picture's path, relative to its library, in the default name. A picture
    // the bar does not list leaves the library without a remembered entry.
    g_App.libraryBar.rememberedEntry[kind.accessory ? kBarModeAccessories : kBarModeCustomMaterials] = 0;
    // g_defaultName has to be the path Import stored; this runs only after a successful Import for
    // that reason.
    ShowCustomTextureEntry(g_defaultName, kind.accessory);
    return 1;
}

}  // namespace

PictureImportSettings& MaterialImportSettings() {
    return g_material;
}

PictureImportSettings& AccessoryImportSettings() {
    return g_accessory;
}

std::string UserWorkingFile(const char* name) {
    // Gives an empty string, not a bare file name, when no user data folder is set, so that
    // working files don't land in the current directory.
    return g_App.userDataFolder && g_App.userDataFolder[0] ? std::string(g_App.userDataFolder) + "\\" + name : "";
}

std::string DefaultImportName(const char* fileName) {
    std::string name = fileName ? fileName : "";
    // Takes off the last four characters, so "brick.bmp" suggests "brick". Names of four
    // characters or fewer are kept whole, and null gives an empty name.
    return name.size() > 4 ? name.substr(0, name.size() - 4) : name;
}

bool ConvertPictureForLibrary(const char* picture, const char* target, int side) {
    // Writes the picture to `target` as a BMP at its own size first; scaling, if needed, then
    // works on that file.
    if (!picture || !SaveImageAs(picture, target, kSaveImageBmp)) {
        return false;
    }
    int width = 0, height = 0;
    // A picture that already measures side x side is kept as saved and isn't scaled again.
    if (BitmapFileSize(target, &width, &height) && width == side && height == side) {
        return true;
    }
    // Source and target are the same file, so the scaled picture replaces the one just saved.
    return RenderBitmapFileToMemory(target, target, side, side);
}

void BlendBands(BlendLevel level, int32_t distance, int* bandWidth, int* secondStart) {
    static const int kBands[] = {28, 64, 128, 256};
    const int n = level == BlendLevel::Custom ? distance : kBands[(int)level];
    *bandWidth = n;
    *secondStart = kTileSide - n;
}

namespace {

// One pass: `mirrorRows` mirrors rows (the vertical pass), else columns.
void BlendPass(const int32_t* in, int32_t* out, bool mirrorRows, int n, int d, float f) {
    // Lines outside the bands keep these copied values. `in` and `out` must be different buffers,
    // because a line is mixed with its mirror line, which may already have been rewritten in
    // `out`.
    memcpy(out, in, sizeof(int32_t) * kChannels);
    auto blendLine = [&](int line, float wS, float wM) {
        const int mirror = kTileSide - 1 - line;
        for (int k = 0; k < kTileSide; k++) {
            // The same loop serves both passes: with mirrorRows `line` is a row and k runs along
            // it, otherwise `line` is a column and k runs down it.
            const int at = mirrorRows ? (line * kTileSide + k) * 3 : (k * kTileSide + line) * 3;
            const int from = mirrorRows ? (mirror * kTileSide + k) * 3 : (k * kTileSide + mirror) * 3;
            for (int c = 0; c < 3; c++) {
                // The callers' two weights add up to 1, so values from 0 to 255 stay in that range
                // and WriteTileBitmap can narrow them to bytes. The conversion drops the fraction.
                const float sum = (float)in[at + c] * wS + (float)in[from + c] * wM;
                out[at + c] = (int32_t)sum;
            }
        }
    };
    for (int line = 0; line < n && line < kTileSide; line++) {
        const float a = f * ((float)line / (float)n);
        blendLine(line, (1.0f - f) + a, f - a);
    }
    for (int line = d < 0 ? 0 : d; line < kTileSide; line++) {
        const float a = f * ((float)(line - d) / (float)d);
        blendLine(line, 1.0f - a, a);
    }
}

}  // namespace

void BlendSeamlessPixels(const int32_t* source, int32_t* result, bool vertical, bool horizontal, int bandWidth,
                         int secondStart, float intensity) {
    // With neither direction asked for, the result is still filled, so callers get a complete
    // picture in each case.
    if (!vertical && !horizontal) {
        memcpy(result, source, sizeof(int32_t) * kChannels);
        return;
    }
    if (vertical && horizontal) {
        // The second pass reads the first one's result, so corners get both blends. The extra
        // buffer keeps input and output apart in both passes and leaves `source` unchanged.
        std::vector<int32_t> between((size_t)kChannels);
        BlendPass(source, between.data(), true, bandWidth, secondStart, intensity);
        BlendPass(between.data(), result, false, bandWidth, secondStart, intensity);
        return;
    }
    // Only one flag is set here, so `vertical` alone tells whether rows or columns are mirrored.
    BlendPass(source, result, vertical, bandWidth, secondStart, intensity);
}

bool WriteTileBitmap(const char* path, const int32_t* pixels) {
    // The whole file is built in memory, starting from zeros, so the header fields not set below
    // are 0; for the compression field that means uncompressed.
    std::vector<uint8_t> bytes((size_t)kTileFileSize, 0);
    const uint32_t fileSize = kTileFileSize, offset = 54, infoSize = 40, imageSize = kTileFileSize - 54;
    const int32_t side = kTileSide;
    const uint16_t planes = 1, bits = 24;
    bytes[0] = 'B';
    bytes[1] = 'M';
    memcpy(&bytes[2], &fileSize, 4);
    memcpy(&bytes[10], &offset, 4);
    memcpy(&bytes[14], &infoSize, 4);
    memcpy(&bytes[18], &side, 4);
    // A positive height says that rows are stored bottom row first, and the copy loop below writes
    // them in that order.
    memcpy(&bytes[22], &side, 4);
    memcpy(&bytes[26], &planes, 2);
    memcpy(&bytes[28], &bits, 2);
    memcpy(&bytes[34], &imageSize, 4);
    for (int y = 0; y < kTileSide; y++) {
        // BMP rows must be a multiple of 4 bytes long. 512 pixels of 3 bytes make 1536, which is
        // one already, so no padding is written; another side might need it.
        uint8_t* row = &bytes[54 + (size_t)(kTileSide - 1 - y) * kTileSide * 3];
        const int32_t* in = pixels + (size_t)y * kTileSide * 3;
        for (int x = 0; x < kTileSide; x++) {
            // A 24 bit BMP stores blue first, while the buffer holds red first, so the outer two
            // channels change places.
            row[x * 3] = (uint8_t)in[x * 3 + 2];
            row[x * 3 + 1] = (uint8_t)in[x * 3 + 1];
            row[x * 3 + 2] = (uint8_t)in[x * 3];
        }
    }
    // CREATE_ALWAYS empties an existing tile at once, so a write that fails later can't leave the
    // old picture behind.
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        MessageBeep(MB_OK);
        return false;
    }
    DWORD written = 0;
    const bool whole = WriteFile(file, bytes.data(), (DWORD)bytes.size(), &written, nullptr) && written == bytes.size();
    CloseHandle(file);
    if (!whole) {
        // A partly written file is removed, so no damaged tile remains to be previewed or
        // imported.
        DeleteFileA(path);
        MessageBeep(MB_OK);
    }
    return whole;
}

void ApplySeamlessTile(const char* tilePath, int16_t direction) {
    if (direction < 1 || direction > 3 || !tilePath) {
        return;
    }
    WaitCursor wait;
    // Only the first blend of a run can read the file, and only if no paint has done so. After
    // that the file holds a blended picture, and reading it again would put one blend on top of
    // another.
    if (!g_source && !ReadSourcePixels(tilePath)) {
        return;
    }
    // The nothrow form makes a failed allocation end the blend quietly, with the tile file
    // unchanged.
    std::unique_ptr<int32_t[]> result(new (std::nothrow) int32_t[kChannels]);
    if (!result) {
        return;
    }
    int n, d;
    BlendBands(g_material.level, g_material.distance, &n, &d);
    // Direction 1 sets only horizontal, 2 only vertical, and 3 fails neither test and so sets
    // both.
    BlendSeamlessPixels(g_source.get(), result.get(), direction != 1, direction != 2, n, d, g_material.intensity);
    WriteTileBitmap(tilePath, result.get());
}

// A dialog procedure gets no extra argument for the kind, and RunImporter passes 0 as the dialog's
// parameter, so each importer has a small procedure of its own that names its constant.
INT_PTR CALLBACK ImportMaterialDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return ImporterProc(kMaterial, dialog, message, wParam, lParam);
}

INT_PTR CALLBACK ImportAccessoryDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return ImporterProc(kAccessory, dialog, message, wParam, lParam);
}

int16_t ImportMaterial(Document* document, const char* path, const char* fileName) {
    // The dialog template, the kind and the procedure belong together: a procedure bound to the
    // other kind would use that kind's settings and library folder. Returns 1 only when a new
    // entry was written.
    return RunImporter(kMaterial, document, path, fileName, "IMPORT_MATERIAL", ImportMaterialDlgProc);
}

int16_t ImportAccessory(Document* document, const char* path, const char* fileName) {
    return RunImporter(kAccessory, document, path, fileName, "IMPORT_ACCESSORY", ImportAccessoryDlgProc);
}
