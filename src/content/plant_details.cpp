// "Plant Details": every key of one plant information file shown and written back on OK, with the
// plant's picture and its aerial view, a new aerial view chosen from a picture of the user's, and
// the hardiness zone maps. The design's plants of the species read their file again afterwards.
#include "content/plant_details.h"

#include <commdlg.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "content/library_placement.h"
#include "content/textures/texture_files.h"
#include "content/textures/texture_paths.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/selection.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/object_subkinds.h"
#include "core/ids/selection_modes.h"
#include "core/needs/needs_images.h"
#include "core/needs/needs_materials.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/plant_info.h"
#include "core/settings/design_settings.h"
#include "core/win32/dialog_fields.h"
#include "core/win32/message_box.h"
#include "core/win32/popup_menus.h"
#include "io/file_dialogs.h"

// Loads one plant information file into a modal dialog and writes the controls back to it on OK.
// ShowPlantDetails fills g_request, which the dialog's helpers share, and the dialog procedure
// derives the picture paths before it shows anything. A new aerial view waits in a temporary file
// and replaces the plant's own once the keys have been written; g_PlantPictureChanged then tells
// that the picture on disk is new. ReloadPlantInfoOfPlants is a separate step that brings the open
// design's plants in line with the file.
uint8_t g_PlantPictureChanged = 0;

namespace {

constexpr int kDetailsTemplate = 3103;
constexpr int kCommonName = 9, kBotanicalName = 10;
constexpr int kFirstType = 1001;
// First button of each group. The ids in a group must run without gaps, because a code is turned
// into its button by adding to these: water code 2 is 4001 + 1 = 4002.
constexpr int kFirstSeason = 2001, kFirstSun = 3001, kFirstWater = 4001, kFirstSoil = 5001, kFirstZone = 6001;
constexpr int kZoneMaps = 6100;
constexpr int kFirstRate = 7001, kCustomRate = 7005, kCustomRateField = 7010;
constexpr int kMaximumHeight = 7100;
constexpr int kPathLabel = 500, kPicture = 50, kAerialPicture = 51, kChoose = 55;
// Buffer size for reading a key, terminating zero included, so at most 249 characters are read.
constexpr DWORD kTextRoom = 250;
// Limit for typing the two names, and also the length read back from their fields.
constexpr int kNameLength = 59;
constexpr int kAerialSide = 256;
const char kSection[] = "Description";
// Default of the profile reads; ReadText turns it into an empty string, so the word never reaches
// a field.
const char kMissing[] = "Done";

// The free texts of the file, shown and written as they are.
const struct {
    int item;
    // A key added to this table is shown at once, but is written only when the list of names in
    // WriteFile holds it too.
    const char* key;
} kFreeTexts[] = {{107, "FlowerColor"}, {108, "PlantTexture"}, {109, "FruitType"},   {110, "FoliageChange"},
                  {111, "Usage"},       {112, "Temperature"},  {113, "Region"},      {114, "FoliageType"},
                  {115, "PlantShape"}};

// What the open dialog works on. There is one instance, so one dialog at a time, and it keeps its
// values between openings; what must not carry over is reset in ShowPlantDetails.
struct DetailsRequest {
    std::string infoFile;
    std::string pathLabel;
    // Negative for a plant of the user's, which has no library id.
    int32_t plantId = -1;
    // Kept while the dialog is open.
    std::string picture;
    // Empty when the information file's path is too short to derive a name from.
    std::string aerialPicture;
    // A new aerial view chosen with "Choose...": it replaces the plant's only on OK.
    std::string chosenAerial;
};
DetailsRequest g_request;

// Empty for a missing file, a missing key and an empty value alike. The file is read again on each
// call, so the dialog shows what is on disk.
std::string ReadText(const char* key) {
    char text[kTextRoom] = "";
    GetPrivateProfileStringA(kSection, key, kMissing, text, kTextRoom, g_request.infoFile.c_str());
    return strcmp(text, kMissing) == 0 ? std::string() : std::string(text);
}

// A write that fails is remembered: OK then tells the user and saves nothing more.
bool g_writeFailed = false;

void WriteText(const char* key, const std::string& text) {
    // A failure just raises the flag; the remaining writes are still tried, and WriteFile reports
    // the outcome at the end.
    if (!WritePrivateProfileStringA(kSection, key, text.c_str(), g_request.infoFile.c_str())) {
        g_writeFailed = true;
    }
}

std::string ItemText(HWND dialog, int item, int room = kTextRoom) {
    // One character more than `room` for the terminating zero, which the resize below cuts off
    // with the unused rest.
    std::string text(room + 1, '\0');
    GetDlgItemTextA(dialog, item, &text[0], room + 1);
    text.resize(strlen(text.c_str()));
    return text;
}

// A code of the file as its button: "1" to "count - 1" check their buttons, anything else the
// last one.
void ShowCode(HWND dialog, const char* key, int first, int count) {
    const std::string code = ReadText(key);
    // Starts at the last button, and the loop looks for the codes before it. With four buttons "2"
    // gives index 1, while "4", an empty value or any other text stays at 3.
    int index = count - 1;
    for (int i = 1; i < count; i++) {
        if (code == std::to_string(i)) {
            index = i - 1;
        }
    }
    CheckRadioButton(dialog, first, first + count - 1, first + index);
}

// The reverse of ShowCode: the second button gives "2". With no button checked it gives the last
// code, the same one ShowCode falls back to.
std::string CheckedCode(HWND dialog, int first, int count) {
    for (int i = 0; i < count; i++) {
        if (IsDlgButtonChecked(dialog, first + i) == BST_CHECKED) {
            return std::to_string(i + 1);
        }
    }
    return std::to_string(count);
}

// The order is that of the buttons from kFirstRate on, and kCustomRate follows the fourth. Showing
// and reading both pair them by index.
const int kPresetRates[] = {5, 10, 15, 20};

void EnableCustomRate(HWND dialog, bool custom) {
    EnableWindow(GetDlgItem(dialog, kCustomRateField), custom);
}

void ShowGrowthRate(HWND dialog) {
    // A missing key counts as 20 and so checks the fourth preset. A value that is no number reads
    // as 0 and goes to the custom button below.
    const int rate = (int)GetPrivateProfileIntA(kSection, "AnnualGrowthRate", 20, g_request.infoFile.c_str());
    for (int i = 0; i < 4; i++) {
        if (rate == kPresetRates[i]) {
            CheckRadioButton(dialog, kFirstRate, kCustomRate, kFirstRate + i);
            // The custom field is disabled here but still filled, so that it holds a usable value
            // if the user switches to the custom rate.
            SetDlgItemInt(dialog, kCustomRateField, 10, TRUE);
            EnableCustomRate(dialog, false);
            return;
        }
    }
    CheckRadioButton(dialog, kFirstRate, kCustomRate, kCustomRate);
    // A rate of 12 matches no preset and is shown as it is; 0 is shown as 5.
    SetDlgItemInt(dialog, kCustomRateField, rate == 0 ? 5 : rate, TRUE);
    EnableCustomRate(dialog, true);
}

std::string CheckedGrowthRate(HWND dialog) {
    for (int i = 0; i < 4; i++) {
        if (IsDlgButtonChecked(dialog, kFirstRate + i) == BST_CHECKED) {
            return std::to_string(kPresetRates[i]);
        }
    }
    // atoi gives 0 for an empty field or one without a number; that and anything negative is
    // written as 10.
    const int custom = atoi(ItemText(dialog, kCustomRateField).c_str());
    return std::to_string(custom < 1 ? 10 : custom);
}

// The picture beside the information file, and its aerial view beside the picture.
void DerivePicturePaths() {
    std::string picture = g_request.infoFile;
    // Assumes an extension of three letters: "rose.qti" gives the picture "rose.qtx" and the
    // aerial view "roseAV.qtx". With four characters or fewer there is no name to change, and the
    // aerial path stays empty.
    if (picture.size() > 4) {
        picture.replace(picture.size() - 3, 3, "qtx");
    }
    g_request.picture = picture;
    g_request.aerialPicture = picture.size() > 4 ? picture.substr(0, picture.size() - 4) + "AV.qtx" : std::string();
}

void ShowFile(HWND dialog) {
    SetDlgItemTextA(dialog, kCommonName, ReadText("CommonName").c_str());
    SetDlgItemTextA(dialog, kBotanicalName, ReadText("BotanicalName").c_str());
    // Limits what the user can type; it does not shorten the text already set above.
    SendDlgItemMessageA(dialog, kCommonName, EM_LIMITTEXT, kNameLength, 0);
    SendDlgItemMessageA(dialog, kBotanicalName, EM_LIMITTEXT, kNameLength, 0);
    ShowCode(dialog, "Type", kFirstType, 3);
    for (const auto& text : kFreeTexts) {
        SetDlgItemTextA(dialog, text.item, ReadText(text.key).c_str());
    }
    ShowCode(dialog, "Propagation", kFirstSeason, 4);
    ShowCode(dialog, "SunLight", kFirstSun, 4);
    ShowCode(dialog, "Water", kFirstWater, 4);
    ShowCode(dialog, "SoilType", kFirstSoil, 9);
    for (int zone = 1; zone <= 10; zone++) {
        const std::string key = "Zone" + std::to_string(zone);
        // Exactly "1" checks the box; "0", a missing key or any other text leaves it clear. Zone
        // 10 is button 6001 + 9 = 6010.
        CheckDlgButton(dialog, kFirstZone + zone - 1, ReadText(key.c_str()) == "1" ? BST_CHECKED : BST_UNCHECKED);
    }
    ShowGrowthRate(dialog);
    int height = (int)GetPrivateProfileIntA(kSection, "MaximumGrowthHeight", 48, g_request.infoFile.c_str());
    // A missing height and a height of 0 both show as 48. The field shows a length in the dialog's
    // format, which is why WriteFile parses it rather than reading a plain number.
    SetDialogItemLengthInt(dialog, kMaximumHeight, height == 0 ? 48 : height, false);
    SetDlgItemTextA(dialog, kPathLabel, g_request.pathLabel.c_str());
}

// Every key, in the order the library's files keep them; false when the file could not be written.
bool WriteFile(HWND dialog) {
    // The flag outlives the dialog, so a failure at an earlier OK would otherwise make this one
    // fail too.
    g_writeFailed = false;
    WriteText("CommonName", ItemText(dialog, kCommonName, kNameLength));
    WriteText("BotanicalName", ItemText(dialog, kBotanicalName, kNameLength));
    const float height = ParseLengthFromDialogItem(dialog, kMaximumHeight);
    // The cast drops the fraction: 48.7 is written as 48.
    WriteText("MaximumGrowthHeight", std::to_string((long)height));
    WriteText("AnnualGrowthRate", CheckedGrowthRate(dialog));
    WriteText("Type", CheckedCode(dialog, kFirstType, 3));
    WriteText("Water", CheckedCode(dialog, kFirstWater, 4));
    WriteText("SunLight", CheckedCode(dialog, kFirstSun, 4));
    WriteText("SoilType", CheckedCode(dialog, kFirstSoil, 9));
    WriteText("Propagation", CheckedCode(dialog, kFirstSeason, 4));
    // A profile write changes an existing key in place and appends a new one, so this order shows
    // in a file that lacks the keys. The table is searched by name because its own order is
    // different.
    for (const char* key : {"Usage", "FlowerColor", "FoliageType", "FoliageChange", "FruitType", "PlantTexture",
                            "PlantShape", "Temperature", "Region"}) {
        for (const auto& text : kFreeTexts) {
            if (strcmp(text.key, key) == 0) {
                WriteText(key, ItemText(dialog, text.item));
            }
        }
    }
    // Zeros are written first and ones over them, so a zone the user has cleared loses its old "1"
    // and all ten keys exist afterwards, in ascending order.
    for (int zone = 1; zone <= 10; zone++) {
        WriteText(("Zone" + std::to_string(zone)).c_str(), "0");
    }
    for (int zone = 1; zone <= 10; zone++) {
        if (IsDlgButtonChecked(dialog, kFirstZone + zone - 1) == BST_CHECKED) {
            WriteText(("Zone" + std::to_string(zone)).c_str(), "1");
        }
    }
    return !g_writeFailed;
}

// The picture a control shows: the plant's own, or the aerial view; without an aerial view of
// its own a library plant shows the library's top-down picture of its kind.
std::string PictureOf(int control) {
    if (control == kPicture) {
        return g_request.picture;
    }
    // A picture chosen in this dialog wins over the one on disk, so the user sees it before OK.
    if (!g_request.chosenAerial.empty()) {
        return g_request.chosenAerial;
    }
    char path[MAX_PATH] = "";
    // The search gets a writable copy, and it is this buffer, as the call leaves it, that is
    // returned.
    snprintf(path, sizeof path, "%s", g_request.aerialPicture.c_str());
    if (FindContentFile(path, sizeof path, true, false)) {
        return path;
    }
    char name[MAX_PATH] = "";
    GetTextureQtxPath(GetTopDownPlantTextureId(g_request.plantId), name, sizeof name);
    const char* root = LibraryRootFolder();
    if (!root || !name[0]) {
        // An empty path tells PaintPicture to leave the plain background.
        return std::string();
    }
    return std::string(root) + kTextureFolder + name;
}

// Loads the bitmap just to measure it and releases it again. A file that cannot be loaded gives 0
// by 0.
SIZE ImageSize(const std::string& path) {
    SIZE size = {};
    HBITMAP bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    BITMAP info;
    if (bitmap && GetObjectA(bitmap, sizeof info, &info)) {
        size.cx = info.bmWidth;
        size.cy = info.bmHeight;
    }
    if (bitmap) {
        DeleteObject(bitmap);
    }
    return size;
}

// The picture fitted into the control with its proportions kept, on the highlight colour.
void PaintPicture(const DRAWITEMSTRUCT& item) {
    RECT client = item.rcItem;
    // One pixel is left free on each side, so the fill does not cover the control's edge.
    RECT inset = {client.left + 1, client.top + 1, client.right - 1, client.bottom - 1};
    FillRect(item.hDC, &inset, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
    const std::string path = PictureOf((int)item.CtlID);
    // Tested after the fill, so that an earlier picture is wiped even when there is none to show
    // now.
    if (path.empty()) {
        return;
    }
    const SIZE fitted = FitPictureSize(ImageSize(path), {client.right - client.left, client.bottom - client.top});
    const int centreX = (client.left + client.right) / 2, centreY = (client.top + client.bottom) / 2;
    SetStretchBltMode(item.hDC, HALFTONE);
    // Windows asks for the brush origin to be set again after HALFTONE is chosen; otherwise the
    // brush can be misaligned.
    SetBrushOrgEx(item.hDC, 0, 0, nullptr);
    // The size less 4 and the offset of 3 keep the picture inside the filled area: in a control of
    // 100 pixels a picture fitted to 100 starts at 50 - 50 + 3 = 3 and, 96 wide, ends at 99, where
    // the fill ends.
    DrawBitmapFileScaled(item.hwndItem, item.hDC, path.c_str(), fitted.cx - 4, fitted.cy - 4,
                         centreX - fitted.cx / 2 + 3, centreY - fitted.cy / 2 + 3);
}

// A 24-bit bitmap of `side` pixels square drawn from `source`, written over `target`.
bool WriteSquareBitmap(const char* source, const char* target, int side) {
    HBITMAP picture = static_cast<HBITMAP>(LoadImageA(nullptr, source, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    if (!picture) {
        return false;
    }
    BITMAP info;
    GetObjectA(picture, sizeof info, &info);
    BITMAPINFO header = {};
    header.bmiHeader.biSize = sizeof header.bmiHeader;
    header.bmiHeader.biWidth = side;
    // A positive height makes the rows run from the bottom up, as a BMP file stores them, so the
    // bits can be written out unchanged.
    header.bmiHeader.biHeight = side;
    header.bmiHeader.biPlanes = 1;
    // At 24 bits there is no colour table, so the pixels follow directly after the two headers.
    header.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC from = CreateCompatibleDC(screen), to = CreateCompatibleDC(screen);
    HBITMAP square = CreateDIBSection(screen, &header, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool written = false;
    if (from && to && square && bits) {
        HGDIOBJ oldFrom = SelectObject(from, picture), oldTo = SelectObject(to, square);
        SetStretchBltMode(to, HALFTONE);
        SetBrushOrgEx(to, 0, 0, nullptr);
        // The whole source is stretched to the square and its proportions are not kept: 800 by 600
        // becomes 256 by 256.
        StretchBlt(to, 0, 0, side, side, from, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
        // GDI may batch its drawing. The flush makes sure the stretch is finished before the
        // program reads `bits` itself.
        GdiFlush();
        // Both bitmaps are taken out of their device contexts here, because a bitmap still
        // selected into one cannot be deleted below.
        SelectObject(from, oldFrom);
        SelectObject(to, oldTo);
        // Rows of a BMP are padded to a multiple of four bytes: 5 pixels take 15 bytes and become
        // 16, while 256 pixels take 768 and stay so.
        const DWORD rowBytes = ((DWORD)side * 3 + 3) & ~3u;
        BITMAPFILEHEADER file = {};
        // The signature "BM", stored low byte first.
        file.bfType = 0x4D42;
        file.bfOffBits = sizeof file + sizeof header.bmiHeader;
        // For a side of 256 that is 54 bytes of headers and 768 * 256 = 196608 bytes of pixels,
        // 196662 together.
        file.bfSize = file.bfOffBits + rowBytes * side;
        header.bmiHeader.biSizeImage = rowBytes * side;
        if (FILE* out = fopen(target, "wb")) {
            written = fwrite(&file, sizeof file, 1, out) == 1 && fwrite(&header.bmiHeader, sizeof header.bmiHeader, 1, out) == 1 &&
                      fwrite(bits, rowBytes * side, 1, out) == 1;
            // fclose stands first so that the file is closed even after a failed write. Its result
            // counts as well, since buffered data may reach the disk only then.
            written = fclose(out) == 0 && written;
        }
    }
    if (square) {
        DeleteObject(square);
    }
    if (from) {
        DeleteDC(from);
    }
    if (to) {
        DeleteDC(to);
    }
    ReleaseDC(nullptr, screen);
    DeleteObject(picture);
    return written;
}

// "Choose...": the chosen picture, 256 pixels square, shows as the aerial view; OK puts it in
// the plant's place.
void ChooseAerialPicture(HWND dialog) {
    char path[kFileDialogBufferSize] = "", title[kFileDialogBufferSize] = "";
    // The dialog is handed the plant's present aerial view as its path; the user's choice comes
    // back in the same buffer.
    snprintf(path, sizeof path, "%s", g_request.aerialPicture.c_str());
    InitBmpOpenDialog(dialog);
    if (!ChooseOpenFile(dialog, path, title)) {
        return;
    }
    const std::string folder = g_App.userDataFolder ? g_App.userDataFolder : ".";
    const std::string converted = folder + "\\tmpConvertImage.bmp";
    const std::string chosen = folder + "\\tmpPlantAerial.bmp";
    // Converted to a BMP first, because ImageSize and WriteSquareBitmap load their files as
    // bitmaps.
    if (!SaveImageAs(path, converted.c_str(), kSaveImageBmp)) {
        ShowMessageBox(dialog, GetLocalizedString("Image could not be opened."), g_App.messageCaption,
                       MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
    } else {
        const SIZE size = ImageSize(converted);
        // A picture that is already 256 by 256 is copied as it is; any other size is drawn again
        // to fit.
        const bool made = size.cx == kAerialSide && size.cy == kAerialSide
                              ? CopyFileA(converted.c_str(), chosen.c_str(), FALSE) != 0
                              : WriteSquareBitmap(converted.c_str(), chosen.c_str(), kAerialSide);
        // chosenAerial is set on success alone, so after a failed first try the plant's own view
        // goes on showing.
        if (made) {
            g_request.chosenAerial = chosen;
        }
    }
    // Makes the owner-drawn controls ask PictureOf again, which now finds the chosen file.
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// OK with a new aerial view: it replaces the plant's, and the 3D textures are to be reloaded
// (whatever the picture's size).
bool KeepChosenAerial() {
    // Nothing chosen counts as success, so that OK can go on.
    if (g_request.chosenAerial.empty()) {
        return true;
    }
    // FALSE lets the copy replace an existing aerial view. The flag below is raised after the copy
    // has succeeded, as otherwise the picture on disk is still the old one.
    if (!CopyFileA(g_request.chosenAerial.c_str(), g_request.aerialPicture.c_str(), FALSE)) {
        return false;
    }
    g_PlantPictureChanged = 1;
    return true;
}

void ShowZoneMapMenu(HWND dialog) {
    static const struct {
        const char* text;
        UINT command;
    } kMaps[] = {{"U.S. (Cont.) Hardiness Zones...", IDM_ZONE_MAP_USA},
                 {"Alaska/Hawaii Hardiness Zones...", IDM_ZONE_MAP_ALASKA_HAWAII},
                 {"Canadian Hardiness Zones...", IDM_ZONE_MAP_CANADA},
                 {"European Hardiness Zones...", IDM_ZONE_MAP_EUROPE},
                 {"Australian Hardiness Zones...", IDM_ZONE_MAP_AUSTRALIA}};
    HMENU menu = CreatePopupMenu();
    if (!menu) {
        return;
    }
    for (const auto& map : kMaps) {
        AppendMenuA(menu, MF_STRING, map.command, GetLocalizedString(map.text));
    }
    RECT button;
    GetWindowRect(GetDlgItem(dialog, kZoneMaps), &button);
    const int chosen = TrackButtonPopupMenu(menu, TPM_CENTERALIGN | TPM_BOTTOMALIGN | TPM_RETURNCMD,
                                            (button.left + button.right) / 2, button.bottom, FrameWindow(), nullptr);
    DestroyMenu(menu);
    // 0 means the menu was closed without a choice. The command ids of the maps are used as menu
    // ids, so the result can be run as it is.
    if (chosen > 0) {
        RunFrameCommand(chosen);
    }
}

// Tested before every message. The control is part of the test because a dialog procedure already
// gets messages such as WM_SETFONT before its controls exist.
bool DialogUsable(HWND dialog) {
    return g_App.currentDocument && g_App.currentDocument->settings && LibraryRootFolder() && g_App.programFolder &&
           GetDlgItem(dialog, kCustomRateField);
}

}  // namespace

// Shrinks but never enlarges; a picture that fits is returned unchanged. The width is fitted first
// and the height then checked on the result: 800 by 600 in 100 by 50 becomes 100 by 75, then 66 by
// 50, with fractions dropped.
SIZE FitPictureSize(SIZE image, SIZE control) {
    SIZE fitted = image;
    if (fitted.cx > control.cx && fitted.cx > 0) {
        fitted.cy = fitted.cy * control.cx / fitted.cx;
        fitted.cx = control.cx;
    }
    if (fitted.cy > control.cy && fitted.cy > 0) {
        fitted.cx = fitted.cx * control.cy / fitted.cy;
        fitted.cy = control.cy;
    }
    return fitted;
}

INT_PTR CALLBACK PlantDetailsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!DialogUsable(dialog)) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        LocaliseDialog(dialog);
        // Must come before the first painting, which takes both picture paths from g_request.
        DerivePicturePaths();
        ShowFile(dialog);
        return TRUE;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item && (item->CtlID == kPicture || item->CtlID == kAerialPicture)) {
            PaintPicture(*item);
            return TRUE;
        }
        return FALSE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            // The order matters: when the keys cannot be written, the second call is skipped and
            // the old aerial view stays.
            if (!WriteFile(dialog) || !KeepChosenAerial()) {
                ShowMessageBox(dialog, GetLocalizedString("The plant details could not be saved."),
                               g_App.messageCaption, MB_OK | MB_ICONWARNING | MB_TASKMODAL);
                // Ends with the same result as Cancel, so the caller sees no change confirmed,
                // though keys written before the failure remain in the file.
                EndDialog(dialog, 0);
                return TRUE;
            }
            EndDialog(dialog, 1);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        case kChoose:
            ChooseAerialPicture(dialog);
            return TRUE;
        case kZoneMaps:
            ShowZoneMapMenu(dialog);
            return TRUE;
        default:
            // Covers the five rate buttons, 7001 to 7005. The custom field, 7010, lies outside the
            // range, so typing in it does not come here.
            if (LOWORD(wParam) >= kFirstRate && LOWORD(wParam) <= kCustomRate) {
                EnableCustomRate(dialog, LOWORD(wParam) == kCustomRate);
                return TRUE;
            }
            return FALSE;
        }
    default:
        return FALSE;
    }
}

bool ShowPlantDetails(HWND owner, DesignSettings* settings, const char* plantPath, int32_t plantId) {
    if (!owner || !settings || !plantPath || !plantPath[0]) {
        return false;
    }
    g_request.infoFile = plantPath;
    g_request.plantId = plantId;
    // A library plant keeps the path the dialog showed last; a plant of the user's shows its own.
    if (plantId < 0) {
        g_request.pathLabel = plantPath;
    }
    // A picture chosen and then cancelled at an earlier opening would otherwise show for this
    // plant and be saved to it. The flag is reset too, so that it speaks of this opening alone.
    g_request.chosenAerial.clear();
    g_PlantPictureChanged = 0;
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
    const INT_PTR result =
        DialogBoxParamA(resources, MAKEINTRESOURCEA(kDetailsTemplate), owner, PlantDetailsDlgProc, 0);
    // Cancel, a failed save and a dialog that could not be created all give something other than
    // 1, and so false.
    return result == 1;
}

// Reads the file again for matching plants on all layers, whatever plan they belong to. Changed
// plants are resized, deselected and refreshed in 3D; redrawing the views is left to the caller.
void ReloadPlantInfoOfPlants(int32_t plantId, const char* customPath) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    for (Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            // Plants without an information record are passed over, because the reading below
            // fills the record they already have.
            if (obj->Kind != ObjectKind::Plant || !obj->PlantInfo) {
                continue;
            }
            const char* picture = static_cast<const char*>(obj->KindData);
            const bool custom = obj->Subkind == kSubkindCustomPlant && picture;
            // With a null customPath all plants are matched by the id of their first point. With a
            // path given, custom plants are compared by picture file, while the others still go by
            // plantId.
            if (!customPath || !custom) {
                if (!obj->FirstPoint || obj->FirstPoint->Material != plantId) {
                    continue;
                }
                char file[MAX_PATH] = "";
                GetTextureQtiPath(plantId, file, sizeof file);
                ReadPlantInfoFile(obj->PlantInfo, file);
            } else if (_stricmp(picture, customPath) == 0) {
                ReadPlantInfoFile(obj->PlantInfo, picture);
            } else {
                continue;
            }
            float width = 0.0f, height = 0.0f;
            // Run after the new data has been read, since the size at the plant's age follows from
            // it; the two values returned are not used here.
            GetPlantSizeAtAge(obj, &width, &height, 1);
            SetObjectSelected(obj, kDeselectObjects, 0);
            RefreshObject3D(obj);
        }
    }
}
