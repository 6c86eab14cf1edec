// The library entry window: it paints its item by what the bar lists, becomes the bar's selected
// entry when pressed, hands the mouse to the placement code, edits a colour slot on a
// double-click and runs the right-click menu that edits an item's details or deletes its files.
#include <windows.h>
#include <commdlg.h>

#include <cstdio>
#include <cstring>

#include "content/custom_components.h"
#include "content/entry_menus.h"
#include "content/entry_modes.h"
#include "content/library_bar.h"
#include "content/library_entries.h"
#include "content/library_panes.h"
#include "content/library_placement.h"
#include "content/plant_details.h"
#include "content/textures/texture_paths.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_library_drops.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/object_lookups.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "core/win32/common_choosers.h"
#include "core/win32/draw_utils.h"
#include "core/win32/message_box.h"
#include "core/win32/popup_menus.h"

namespace {

// Swatch values run from 0 to 71 for design colours. Painting, editing and placing each test this
// range before they index CustomColors, so any new use of entry.swatch needs the same test.
constexpr int kDesignColourCount = 72;
constexpr int kRampStepCount = 50;
constexpr COLORREF kSwatchStrip = RGB(220, 220, 220);
// Both menu ids are non-zero because TrackPopupMenu with TPM_RETURNCMD gives 0 when the menu is
// dismissed, and RunEntryMenu reads 0 as no choice.
constexpr UINT kEditDetailsItem = 10000;
constexpr UINT kOtherItem = 10001;

// Null when no document is open or the document carries no settings. The functions below use the
// result without a test, because SymEntryWndProc lets no message through to them while it is null.
// A new caller from elsewhere must test it.
DesignSettings* Settings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

int16_t BarMode() {
    return g_App.libraryBar.mode;
}

// The brush lives only for this call and is deleted at once, since repeated paints would otherwise
// use up GDI handles. If it can't be created, the area is left as it was.
void FillSolid(HDC dc, const RECT& r, COLORREF colour) {
    if (HBRUSH brush = CreateSolidBrush(colour)) {
        FillRect(dc, &r, brush);
        DeleteObject(brush);
    }
}

// A colour swatch: the colour down to 3 pixels above the bottom, the grey strip under it, and for
// a design colour its slot number at the lower right.
void PaintSwatch(HDC dc, const RECT& client, COLORREF colour, int slotNumber) {
    // The two fills overlap by one row, so their order matters. In a client 100 high the colour
    // covers rows 0 to 96 and the strip then takes rows 96 to 99, leaving no gap between them.
    FillSolid(dc, {0, 0, client.right + 2, client.bottom - 3}, colour);
    FillSolid(dc, {0, client.bottom - 4, client.right, client.bottom}, kSwatchStrip);
    // Ramp steps pass 0 here and so get the plain swatch without a number.
    if (slotNumber <= 0) {
        return;
    }
    char text[8];
    // Padded to three digits: slot index 0 arrives as 1 and shows "001", index 71 shows "072".
    snprintf(text, sizeof text, "%03d", slotNumber);
    HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
    // When the font can't be created the number is still drawn, in whatever font the DC holds, and
    // the matching test below skips the restore.
    HGDIOBJ previous = font ? SelectObject(dc, font) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    RECT box = {client.right - 22, client.bottom - 20, client.right, client.bottom};
    DrawTextA(dc, text, -1, &box, DT_SINGLELINE | DT_NOCLIP);
    if (font) {
        // The old font goes back first, because a GDI font must not be deleted while it is
        // selected into a DC. The DC also leaves here with the font it came with.
        SelectObject(dc, previous);
        DeleteObject(font);
    }
}

// The library root with a folder and a name after it.
bool LibraryFile(const char* folder, const char* name, char* out, size_t size) {
    const char* root = LibraryRootFolder();
    // An entry without a name would otherwise yield the bare folder path, which is no file.
    if (!root || !name || !name[0]) {
        return false;
    }
    const int n = snprintf(out, size, "%s%s%s", root, folder, name);
    // snprintf returns the length the full text needs, so a result of size or more means the path
    // was cut off. The buffer may then hold a shortened path, and callers must go by the return
    // value, not by the text.
    return n > 0 && static_cast<size_t>(n) < size;
}

bool LibraryTexturePicture(int32_t id, char* out, size_t size) {
    // The name starts empty, so if the lookup writes nothing, LibraryFile refuses the empty name
    // and the entry is left unpainted.
    char name[MAX_PATH] = "";
    GetTextureQtxPath(id, name, sizeof name);
    return LibraryFile(kTextureFolder, name, out, size);
}

// A custom material or accessory with [Opacity] Alpha = 1 keeps its transparent black.
bool HasOpacityKey(const char* infoPath) {
    // A missing file, section or key gives the default 0, which counts as opaque. So do values
    // other than 1.
    return infoPath && GetPrivateProfileIntA("Opacity", "Alpha", 0, infoPath) == 1;
}

// The bar mode picks the kind of picture through EntryRuleOf, and the entry's fields supply the
// index, id or path for it. An entry that lacks the needed path draws no picture; there is no
// substitute image. Settings() is used untested here, which holds only behind the window
// procedure's check.
void PaintPicture(HWND window, HDC dc, const LibraryEntry& entry, int16_t mode, const RECT& client) {
    const DesignSettings* settings = Settings();
    const int w = client.right, h = client.bottom;
    char path[MAX_PATH] = "";
    switch (EntryRuleOf(mode).picture) {
    case EntryPicture::ColourSlot:
        if (entry.swatch >= 0 && entry.swatch < kDesignColourCount) {
            PaintSwatch(dc, client, settings->CustomColors[entry.swatch], entry.swatch + 1);
        }
        break;
    case EntryPicture::RampStep:
        if (entry.number <= kRampStepCount) {
            // The 0 leaves out the slot number, which belongs to design colours alone.
            PaintSwatch(dc, client, GetColorRampColor(entry.number), 0);
        }
        break;
    case EntryPicture::Paint:
        FillSolid(dc, {0, 0, w + 1, h + 1}, RGB(entry.red & 0xFF, entry.green & 0xFF, entry.blue & 0xFF));
        break;
    case EntryPicture::LibraryTexture:
        if (LibraryTexturePicture(entry.libraryId, path, sizeof path)) {
            DrawBitmapFileScaled(window, dc, path, w, h, 0, 0);
        }
        break;
    case EntryPicture::TrimTexture:
        GetTrimTexturePreviewPath(entry.libraryId, path, sizeof path);
        DrawBitmapFileScaled(window, dc, path, w, h, 0, 0);
        break;
    case EntryPicture::LibraryPlant:
        if (LibraryTexturePicture(entry.libraryId, path, sizeof path)) {
            DrawBitmapFileMode(window, dc, path, w, h, 0, 0);
        }
        break;
    case EntryPicture::CustomPlant:
        if (entry.itemPath) {
            DrawBitmapFileMode(window, dc, entry.itemPath, w, h, 0, 0);
        }
        break;
    case EntryPicture::CustomTexture:
        if (LibraryFile(kCustomTextureFolder, entry.itemPath, path, sizeof path)) {
            // The item's own info file decides how its picture is drawn: with the opacity key set
            // it takes the same drawing call as the plants, otherwise the one used for opaque
            // textures.
            if (HasOpacityKey(entry.infoPath)) {
                DrawBitmapFileMode(window, dc, path, w, h, 0, 0);
            } else {
                DrawBitmapFileScaled(window, dc, path, w, h, 0, 0);
            }
        }
        break;
    case EntryPicture::Template:
        // The white ground shows as a 2 pixel border, as the preview is drawn at (2, 2) and is 4
        // smaller each way: a 100 x 80 client gives a 96 x 76 picture.
        FillSolid(dc, client, RGB(255, 255, 255));
        if (entry.previewPath) {
            DrawBitmapFileScaled(window, dc, entry.previewPath, w - 4, h - 4, 2, 2);
        }
        break;
    case EntryPicture::CatalogTrim:
        if (entry.previewPath) {
            // The same catalog picture serves both cases; choosing crown trims only changes the
            // drawing call to the flipped one.
            if (g_App.crownTrimsChosen) {
                DrawBitmapFileFlipped(window, dc, entry.previewPath, w, h, 0, 0);
            } else {
                DrawBitmapFileScaled(window, dc, entry.previewPath, w, h, 0, 0);
            }
        }
        break;
    case EntryPicture::Preview:
        if (entry.previewPath) {
            DrawBitmapFileScaled(window, dc, entry.previewPath, w, h, 0, 0);
        }
        break;
    }
}

// BeginPaint and EndPaint run even when the window has no record. They validate the update region,
// and without them Windows would keep sending WM_PAINT.
void PaintEntry(HWND window) {
    PAINTSTRUCT paint;
    HDC paintDC = BeginPaint(window, &paint);
    const LibraryEntry* entry = GetLibraryEntry(window);
    const int16_t mode = BarMode();
    if (paintDC && entry) {
        const bool ownDC = EntryRuleOf(mode).ownDC;
        // A DC from GetDC is not clipped to the update region, so modes with ownDC repaint the
        // whole client even when only part of it was invalid. It needs its own ReleaseDC below;
        // the paint DC is released by EndPaint.
        HDC dc = ownDC ? GetDC(window) : paintDC;
        if (dc) {
            RECT client;
            GetClientRect(window, &client);
            SetStretchBltMode(dc, HALFTONE);
            // After HALFTONE is set, Windows requires the brush origin to be set again, or the
            // brush pattern may be misaligned.
            SetBrushOrgEx(dc, 0, 0, nullptr);
            PaintPicture(window, dc, *entry, mode, client);
            // Drawn after the picture so that the picture doesn't cover it. Selection is judged by
            // the entry's number, not by the window, which is why SelectEntry only has to change
            // the number and redraw.
            if (entry->number == g_App.libraryBar.selectedEntry) {
                DrawEntryHighlight(window, dc);
            }
            if (ownDC) {
                ReleaseDC(window, dc);
            }
        }
    }
    EndPaint(window, &paint);
}

// A press makes the entry the bar's selected one: the old selected entry is redrawn, then this one.
void SelectEntry(HWND window, const LibraryEntry& entry) {
    LibraryBarState& bar = g_App.libraryBar;
    // Pressing the entry that is already selected costs no repaint.
    if (entry.number == bar.selectedEntry) {
        return;
    }
    const int32_t old = bar.selectedEntry;
    // The new number must be stored before either redraw. Both redraws paint at once, and
    // PaintEntry compares with this field: set later, the old entry would be highlighted again and
    // the new one would not.
    bar.selectedEntry = entry.number;
    // rememberedEntry is indexed by the mode itself, starting at 1, so a mode outside 1 to
    // kBarModeCount must not reach the array.
    if (bar.mode >= 1 && bar.mode <= kBarModeCount) {
        bar.rememberedEntry[bar.mode] = entry.number;
    }
    // -1 means that no entry was selected, so there is none to clear.
    if (old != -1) {
        for (HWND sibling = GetWindow(window, GW_HWNDFIRST); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
            const LibraryEntry* other = GetLibraryEntry(sibling);
            // Siblings without a record are passed over. When the old entry isn't among the
            // windows now listed, the loop just runs out.
            if (other && other->number == old) {
                RedrawWindow(sibling, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
                break;
            }
        }
    }
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// Hands the message to the placement code by the bar mode. The record is held while the
// placement runs: it may relist the bar, after which neither the window nor its data is touched.
void RouteEntryMouse(HWND window, LibraryEntry* entry, UINT message, LPARAM lParam) {
    const int16_t mode = BarMode();
    const EntryModeRule rule = EntryRuleOf(mode);
    if (rule.target == EntryTarget::None) {
        return;
    }
    // Tappel placement starts on the press only, and needs both the repeat setting and a mode that
    // permits it. Moves and releases go to the drag functions even while repeat placement is on.
    const bool tappel = message == WM_LBUTTONDOWN && g_App.repeatPlacement && rule.tappel;
    if (rule.target == EntryTarget::Object) {
        HoldEntryRecord(entry);
        if (tappel) {
            TappelPlaceObjectEntry(entry, window, message, lParam);
        } else {
            DragObjectEntry(entry, window, message, lParam);
        }
        ReleaseEntryRecord(entry);
        return;
    }
    // The record's address is the argument unless the rule asks for something else; the Entry case
    // below keeps it. The receiving function gets a plain integer, so the argument kind and the
    // mode must agree on what it means.
    intptr_t item = reinterpret_cast<intptr_t>(entry);
    switch (rule.argument) {
    case EntryArgument::DesignColour:
        if (entry->swatch < 0 || entry->swatch >= kDesignColourCount) {
            // The early returns in this switch come before HoldEntryRecord, so holds and releases
            // stay paired.
            return;
        }
        item = static_cast<intptr_t>(Settings()->CustomColors[entry->swatch]);
        break;
    case EntryArgument::RampColour:
        if (entry->number > kRampStepCount) {
            return;
        }
        item = static_cast<intptr_t>(GetColorRampColor(entry->number));
        break;
    case EntryArgument::LibraryId:
        item = entry->libraryId;
        break;
    case EntryArgument::Entry:
        break;
    }
    HoldEntryRecord(entry);
    if (tappel) {
        TappelApplySurfaceEntry(item, window, message, lParam);
    } else {
        DragSurfaceEntry(item, window, message, lParam);
    }
    ReleaseEntryRecord(entry);
    // A press and release on an accessory makes the Accessory Tool current, dropped or not.
    if (mode == kBarModeAccessories && message == WM_LBUTTONUP && FrameWindow()) {
        // Uses the mode read on entry, because the placement may have relisted the bar by now, and
        // touches neither the window nor the record.
        SendMessageA(FrameWindow(), WM_COMMAND, IDM_PRESS_ACCESSORY_TOOL, 0);
    }
}

// A design colour slot opens the colour chooser beside the entry; a paint opens the paint chooser.
void EditEntryColour(HWND window, const LibraryEntry& entry) {
    DesignSettings* settings = Settings();
    const int16_t mode = BarMode();
    // Paints are handled first because they have no design slot: the swatch test below does not
    // apply to them.
    if (mode == kBarModePaints) {
        ShowPaintChooser(settings);
        return;
    }
    if (mode != kBarModeColours || entry.swatch < 0 || entry.swatch >= kDesignColourCount) {
        return;
    }
    RECT place;
    GetWindowRect(window, &place);
    g_App.colourDialogAnchor = {place.left, place.top};
    // CC_RGBINIT makes the chooser open on the slot's present colour, and lpfnHook is called only
    // because CC_ENABLEHOOK is set. The custom colour array lives in g_App, so colours mixed in
    // one run are still there in the next.
    CHOOSECOLORA request = {};
    request.lStructSize = sizeof request;
    request.hwndOwner = FrameWindow();
    request.rgbResult = settings->CustomColors[entry.swatch];
    request.lpCustColors = g_App.customColors;
    request.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ENABLEHOOK;
    request.lpfnHook = PlaceColorDialogHook;
    // A cancelled chooser leaves the slot and the picture as they were.
    if (RunColourChooser(&request)) {
        settings->CustomColors[entry.swatch] = request.rgbResult;
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

// The full path of one of the entry's files, as its delete names it; empty for none.
void EntryFilePath(EntryFile file, const LibraryEntry& entry, char* out, size_t size) {
    // Cleared first so that each way out leaves a valid string. DeleteEntryFiles takes an empty
    // path to mean that there is nothing to delete.
    out[0] = '\0';
    const char* name = nullptr;
    switch (file) {
    case EntryFile::None: return;
    case EntryFile::Info: name = entry.infoPath; break;
    case EntryFile::Preview: name = entry.previewPath; break;
    case EntryFile::Item: name = entry.itemPath; break;
    case EntryFile::CustomTexture:
        if (!LibraryFile(kCustomTextureFolder, entry.itemPath, out, size)) {
            // A failed LibraryFile may have left a cut-off path, which could name some other file.
            // Clearing it keeps that text away from the delete.
            out[0] = '\0';
        }
        return;
    case EntryFile::TrimProfile:
        if (!LibraryFile("\\Components\\Trim\\", entry.itemPath, out, size)) {
            out[0] = '\0';
        }
        return;
    }
    if (name) {
        snprintf(out, size, "%s", name);
    }
}

void RebuildSceneAndRedraw3D() {
    // The scene is rebuilt even when no 3D window exists; only the redraw depends on the window.
    ReleaseTextures();
    Rebuild3DScene();
    if (HWND view = View3DWindow()) {
        // Set before the redraw, since RDW_UPDATENOW paints inside the call and the paint must
        // already find the flag.
        g_App.view3DFrameStale = 1;
        RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

// Each kind of list has its own filling function. A new EntryRefill value needs a case here, or
// the bar would go on showing entries whose files have been deleted.
void Refill(EntryRefill refill) {
    switch (refill) {
    case EntryRefill::None: break;
    case EntryRefill::Objects: PopulateObjectEntries(); break;
    case EntryRefill::Templates: PopulateTemplateEntries(); break;
    case EntryRefill::CustomPlants: PopulatePlantTextureEntries(); break;
    case EntryRefill::CustomMaterials: PopulateCustomMaterialEntries(); break;
    case EntryRefill::Symbols: PopulateSymbolEntries(); break;
    case EntryRefill::WindowsDoors: PopulateWindowDoorEntries(); break;
    case EntryRefill::Trims: PopulateTrimEntries(); break;
    case EntryRefill::Accessories: PopulateAccessoryEntries(); break;
    case EntryRefill::Components: FillComponentContentList(); break;
    }
}

// Deletes the entry's files in the menu's order after the question; every file must lie inside
// the library root, else nothing is deleted. The bar is refilled from the disk.
void DeleteEntryFiles(const EntryMenu& menu, const LibraryEntry& entry) {
    if (ShowMessageBox(FrameWindow(), GetLocalizedString(menu.question), g_App.messageCaption,
                       MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES) {
        return;
    }
    const char* root = LibraryRootFolder();
    char paths[3][MAX_PATH];
    // All three paths are built and checked before the second loop deletes the first of them.
    // Merging the loops would let a bad third path stop the work with two files already gone.
    for (int i = 0; i < 3; i++) {
        EntryFilePath(menu.files[i], entry, paths[i], sizeof paths[i]);
        if (paths[i][0] && !IsInsideLibraryRoot(root, paths[i])) {
            return;
        }
    }
    for (const char* path : paths) {
        if (path[0]) {
            DeleteFileA(path);
        }
    }
    // A custom material or accessory the design uses leaves the 3D scene.
    const bool customTexture = menu.refill == EntryRefill::CustomMaterials || menu.refill == EntryRefill::Accessories;
    // Looked up before the refill, while the entry still describes what was deleted. An id of 0
    // means the name is not in use, and the 3D scene can stay as it is.
    if (customTexture && entry.itemPath && FindTextureIdByName(entry.itemPath) != 0) {
        RebuildSceneAndRedraw3D();
    }
    Refill(menu.refill);
    // For custom plants the scene is rebuilt after the refill and without a test for use, unlike
    // the materials and accessories above.
    if (menu.refill == EntryRefill::CustomPlants) {
        RebuildSceneAndRedraw3D();
    }
}

void EditEntryDetails(const LibraryEntry& entry) {
    DesignSettings* settings = Settings();
    const int16_t mode = BarMode();
    if (mode == kBarModePlants || mode == kBarModeCustomPlants) {
        char plantPath[MAX_PATH] = "";
        // A library plant is known by its id and a custom one by its file path, so -1 goes with
        // every custom plant.
        int32_t plantId = -1;
        if (mode == kBarModePlants) {
            plantId = entry.libraryId;
            GetTextureQtiPath(plantId, plantPath, sizeof plantPath);
        } else if (entry.infoPath) {
            // The info file is what the details dialog edits; a custom plant without one has
            // nothing to show, and the command ends.
            snprintf(plantPath, sizeof plantPath, "%s", entry.infoPath);
        } else {
            return;
        }
        char itemPath[MAX_PATH] = "";
        // A copy of the name, so what is used after the dialog and the relisting doesn't depend on
        // the entry's own strings.
        snprintf(itemPath, sizeof itemPath, "%s", entry.itemPath ? entry.itemPath : "");
        const bool saved = ShowPlantDetails(FrameWindow(), settings, plantPath, plantId);
        if (saved) {
            if (Pane3DShown()) {
                ReleaseTextures();
                Rebuild3DScene();
            }
            // Exactly one of the two arguments identifies the plant: the id with a null path, or
            // -1 with the path.
            ReloadPlantInfoOfPlants(plantId, mode == kBarModePlants ? nullptr : itemPath);
            if (mode == kBarModePlants) {
                PopulateIdRangeEntries();
            } else {
                PopulatePlantTextureEntries();
            }
            Invalidate3DView();
        } else if (Pane3DShown()) {
            // The 3D pane is rebuilt after a cancelled dialog too.
            RebuildSceneAndRedraw3D();
        }
        RedrawDesignViews();
        return;
    }
    if (mode != kBarModeCustomMaterials && mode != kBarModeAccessories) {
        return;
    }
    char itemPath[MAX_PATH] = "";
    snprintf(itemPath, sizeof itemPath, "%s", entry.itemPath ? entry.itemPath : "");
    const bool changed = ShowLibraryItemInfo(FrameWindow(), settings, entry.infoPath);
    // The list is refilled whether or not anything changed, but the scene is rebuilt only for a
    // change to a texture in use, that is, one with an id other than 0.
    const int32_t id = FindTextureIdByName(itemPath);
    if (mode == kBarModeCustomMaterials) {
        PopulateCustomMaterialEntries();
    } else {
        PopulateAccessoryEntries();
    }
    if (changed && id != 0) {
        if (mode == kBarModeCustomMaterials) {
            // Accessories skip this step; the size update is for custom materials only.
            UpdateCustomTextureSizes(id);
        }
        RebuildSceneAndRedraw3D();
    }
}

// The right-click menu, tracked with its right edge on the entry's left edge. The record is held
// while the chosen item runs: a delete or an edit relists the bar, which may take this window.
void RunEntryMenu(HWND window, LibraryEntry* entry) {
    // Modes without a menu return here, as does a failed CreatePopupMenu.
    const EntryMenu* menu = EntryMenuOf(BarMode());
    HMENU popup = menu ? CreatePopupMenu() : nullptr;
    if (!popup) {
        return;
    }
    if (menu->editItem) {
        // The untranslated label decides the id, so rewording it in the menu table without
        // changing this string would turn the details command into the other one.
        const bool details = strcmp(menu->editItem, "Edit Details...") == 0;
        AppendMenuA(popup, MF_STRING, details ? kEditDetailsItem : kOtherItem, GetLocalizedString(menu->editItem));
    }
    if (menu->editItem && menu->deleteItem) {
        AppendMenuA(popup, MF_SEPARATOR, 0, nullptr);
    }
    if (menu->deleteItem) {
        AppendMenuA(popup, MF_STRING, kOtherItem, GetLocalizedString(menu->deleteItem));
    }
    RECT place;
    GetWindowRect(window, &place);
    // TPM_RETURNCMD hands the chosen id back here, so the choice is acted on below with the entry
    // at hand and not through a command handler.
    const int chosen = TrackButtonPopupMenu(popup, TPM_RIGHTALIGN | TPM_RETURNCMD, place.left, place.top + 2,
                                            FrameWindow(), nullptr);
    DestroyMenu(popup);
    if (chosen == 0) {
        return;
    }
    // Taken only after the menu has closed with a choice, so the dismissed case has nothing to
    // release.
    HoldEntryRecord(entry);
    if (chosen == static_cast<int>(kEditDetailsItem)) {
        EditEntryDetails(*entry);
    } else if (menu->deleteItem) {
        // kOtherItem has two meanings: a delete where the mode's menu has a delete item, and
        // otherwise the colour edit.
        DeleteEntryFiles(*menu, *entry);
    } else {
        EditEntryColour(window, *entry);
    }
    ReleaseEntryRecord(entry);
}

} // namespace

LRESULT CALLBACK SymEntryWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Handled before the checks below, so the record is freed even when the document has already
    // closed.
    if (message == WM_DESTROY) {
        FreeEntryRecord(window);
        return DefWindowProcA(window, message, wParam, lParam);
    }
    LibraryEntry* entry = GetLibraryEntry(window);
    // This gate is what lets the functions above use Settings() without a test. The record is not
    // part of it: messages can arrive while the window has none, so each case tests entry for
    // itself.
    if (!window || !g_App.currentDocument || !LibraryRootFolder() || !Settings()) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    switch (message) {
    case WM_PAINT:
        PaintEntry(window);
        return 0;
    case WM_ERASEBKGND:
        // Reports the background as erased. Without this, Windows would fill it before each paint
        // and the pictures would flicker.
        return 1;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        // A release leaves the tool hover alone; moves and presses clear it.
        if (message != WM_LBUTTONUP) {
            ClearToolHover();
        }
        if (!entry) {
            break;
        }
        if (message == WM_LBUTTONDOWN) {
            // Selecting comes before routing because the placement may relist the bar and destroy
            // this window.
            SelectEntry(window, *entry);
        }
        RouteEntryMouse(window, entry, message, lParam);
        return 0;
    // Windows sends this in place of the second press, so a double-click neither selects nor
    // starts a placement a second time.
    case WM_LBUTTONDBLCLK:
        if (entry && FrameWindow()) {
            HoldEntryRecord(entry);
            EditEntryColour(window, *entry);
            ReleaseEntryRecord(entry);
        }
        return 0;
    case WM_RBUTTONDOWN:
        // While a surface drag is running the right button opens no menu here and goes on to the
        // default handling.
        if (SurfaceDragRunning()) {
            break;
        }
        if (entry) {
            RunEntryMenu(window, entry);
        }
        return 0;
    case WM_KEYDOWN:
        // The key is also passed to DefWindowProc afterwards.
        HandleKeyDown(wParam, lParam);
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
