// The plant bar's windows: the bar's layout and scrolling, the entries' pictures, and what an
// entry's presses and menu do to the plants it stands for.
#include "content/plant_bar.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "content/library_entries.h"
#include "content/library_panes.h"
#include "content/content_list.h"
#include "content/plant_bar_insertion.h"
#include "content/textures/texture_paths.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/ids/object_subkinds.h"
#include "core/ids/selection_modes.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/object_deletion.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/plant_info.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "core/win32/draw_utils.h"
#include "core/win32/popup_menus.h"
#include "io/undo_ring.h"

namespace {

// Lays out, scrolls and paints the bar, and turns presses on an entry into changes to the plants
// it stands for. An entry window keeps its heap record in window slot 0 until WM_DESTROY frees it.
// Selecting, deleting and replacing all walk the working floor through ForEachPlantOfEntry, which
// matches plants against that record. The highlight, hover key and scroll position are shared in
// g_PlantBar and are stored before the windows that read them are repainted. A rebuild destroys
// the entry windows, so code that rebuilds must work on a copy of the record or return straight
// afterwards.
constexpr int kBarHeight = 72;
// Both menu ids are nonzero, since a menu tracked with TPM_RETURNCMD reports 0 when it is
// dismissed without a choice.
constexpr int kSelectPlantsItem = 10000;
constexpr int kDeletePlantsItem = 10001;
// Help id under which the status line shows g_App.entryHoverText; the bar compares it with
// lastMenuHelpId to see whether an entry's text is still showing.
constexpr int kEntryHoverHelpId = -4;
constexpr int kIdleHelpId = -1;
constexpr int kNameRoom = 250;
// Default handed to the profile read, so a missing file or key comes back as this word and
// PlantEntryStatusText can tell that there is no name.
const char kMissingName[] = "Done";

Document* Doc() {
    return g_App.currentDocument;
}

// Null without an open document, so one test of the result covers both the document and its
// settings.
DesignSettings* Settings() {
    return Doc() ? Doc()->settings : nullptr;
}

int ScrollBarHeight() {
    return GetSystemMetrics(SM_CYHSCROLL);
}

// A plant of the working floor that the current plan shows.
bool IsShownPlant(const PlanObject* obj, uint32_t planMask) {
    // One shared bit is enough: with mask 2, a plant with plan bits 3 is shown (3 & 2 = 2) and one
    // with bits 1 is not.
    return obj->Kind == ObjectKind::Plant && (static_cast<uint32_t>(obj->PlanBits) & planMask) != 0;
}

const char* PicturePathOf(const PlanObject* plant) {
    // KindData is read as a path for the custom subkind alone; other plants give null and so can
    // never match a custom entry.
    return plant->Subkind == kSubkindCustomPlant ? static_cast<const char*>(plant->KindData) : nullptr;
}

// Whether the plant is one of the entry's species: a custom entry by its picture path regardless
// of case, a library entry by the plant id of the plant's first point.
bool BelongsToEntry(const PlanObject* plant, const PlantBarEntry& entry) {
    if (entry.customPath) {
        const char* path = PicturePathOf(plant);
        return path && _stricmp(path, entry.customPath) == 0;
    }
    // A plant without points matches no library entry, as its id is read from the first point.
    return plant->FirstPoint && plant->FirstPoint->Material == entry.plantId;
}

// Calls `visit` for the entry's plants on the active layer that the current plan shows; without a
// document, settings or active layer it does nothing. Selection, deletion and replacement share
// it, so they agree on which plants an entry means.
template <typename Visit> void ForEachPlantOfEntry(const PlantBarEntry& entry, Visit visit) {
    Document* doc = Doc();
    const DesignSettings* settings = Settings();
    if (!doc || !settings || !doc->activeLayer) {
        return;
    }
    for (PlanObject* obj = doc->activeLayer->FirstObject; obj;) {
        // The successor is read before the visit, because DeletePlantsOfBarEntry deletes the
        // object inside it and its Next could not be followed afterwards.
        PlanObject* next = obj->Next;
        if (IsShownPlant(obj, settings->CurrentPlanBits) && BelongsToEntry(obj, entry)) {
            visit(obj);
        }
        obj = next;
    }
}

// The common name in the plant's information file (`room` characters at most), or "Done".
std::string CommonNameOf(const PlantBarEntry& entry, DWORD room) {
    char file[MAX_PATH] = "";
    if (entry.customPath) {
        snprintf(file, sizeof file, "%s", entry.customPath);
        const size_t length = strlen(file);
        // The information file lies beside the picture and differs in its last three characters:
        // "rose.qtx" (length 8) has positions 5 to 7 overwritten and becomes "rose.QTI". A path of
        // four characters or fewer is left as it is.
        if (length > 4) {
            memcpy(file + length - 3, "QTI", 3);
        }
    } else {
        GetTextureQtiPath(entry.plantId, file, sizeof file);
    }
    std::string name(room, '\0');
    GetPrivateProfileStringA("Description", "CommonName", kMissingName, &name[0], room, file);
    // Cuts the buffer back to the text read. With its padding of zeros the string would never
    // equal kMissingName.
    name.resize(strlen(name.c_str()));
    return name;
}

// The slot is cleared before the memory is released, so a second call finds zero and does nothing.
// The path goes before the record that holds its pointer.
void FreeEntry(HWND window) {
    if (auto* entry = reinterpret_cast<PlantBarEntry*>(GetWindowLongPtrA(window, 0))) {
        SetWindowLongPtrA(window, 0, 0);
        FreeRecord(entry->customPath);
        FreeRecord(entry);
    }
}

// Moves the highlight to this entry. The new number is stored before either repaint, because
// PaintEntry compares against it: going from 3 to 5, entry 3 is redrawn without the highlight and
// then entry 5 with it. An old value of -1 means there is nothing to redraw.
void SetHighlightedPlantEntry(HWND window) {
    const PlantBarEntry* entry = GetPlantBarEntry(window);
    if (!entry) {
        return;
    }
    const int32_t old = g_PlantBar.highlighted;
    g_PlantBar.highlighted = entry->number;
    if (old != -1 && old != entry->number) {
        RepaintPlantEntryNow(FindPlantEntryWindow(old));
    }
    RepaintPlantEntryNow(window);
}

// After the selection changed: the property panel follows it, or the tool area shows it.
void RefreshPropertyPanel() {
    if (!g_App.manualUpdate || LibraryListState() == 1) {
        SwitchToolCategory(g_App.toolCategory, 0);
    } else {
        UpdatePropertyPanel(1);
    }
}

// To be called after any change of the selection made here; SelectPlantsOfBarEntry and
// DeletePlantsOfBarEntry refresh no view themselves. The 3D frame is marked stale before the views
// are redrawn.
void AfterSelectionChange() {
    g_App.view3DFrameStale = 1;
    RefreshPropertyPanel();
    RedrawDesignViews();
}

void SelectFromEntry(const PlantBarEntry& entry) {
    // The high bit of GetKeyState means the key is down; the low bit is its toggle state and is
    // masked out.
    SelectPlantsOfBarEntry(&entry, (GetKeyState(VK_CONTROL) & 0x8000) != 0);
    AfterSelectionChange();
}

// The undo state is stored once the plants are gone, and the rebuild then drops the entry that no
// longer has any. That rebuild destroys the entry window, so `entry` must not be the window's own
// record.
void DeleteFromEntry(const PlantBarEntry& entry) {
    DeletePlantsOfBarEntry(&entry);
    StoreUndoState(GetLocalizedString("Delete Plants"));
    RebuildPlantBar();
    AfterSelectionChange();
}

// "Select Plants" and "Delete Plants", centred on the entry's top edge and opening upward.
void ShowEntryMenu(HWND window, const PlantBarEntry& entry) {
    HMENU menu = CreatePopupMenu();
    if (!menu) {
        return;
    }
    AppendMenuA(menu, MF_STRING, kSelectPlantsItem, GetLocalizedString("Select Plants"));
    AppendMenuA(menu, MF_STRING, kDeletePlantsItem, GetLocalizedString("Delete Plants"));
    RECT place;
    GetWindowRect(window, &place);
    // The entry goes with a rebuild: its record is copied first.
    PlantBarEntry copy = entry;
    // `path` owns the text that copy.customPath points to, so it has to live as long as `copy`. A
    // null path stays null, because BelongsToEntry chooses between path and plant id by that test.
    std::string path = entry.customPath ? entry.customPath : "";
    copy.customPath = entry.customPath ? &path[0] : nullptr;
    const int chosen = TrackButtonPopupMenu(menu, TPM_CENTERALIGN | TPM_BOTTOMALIGN | TPM_RETURNCMD,
                                            (place.left + place.right) / 2, place.top, FrameWindow(), nullptr);
    DestroyMenu(menu);
    if (chosen == kSelectPlantsItem) {
        SelectFromEntry(copy);
    } else if (chosen == kDeletePlantsItem) {
        DeleteFromEntry(copy);
    }
}

void PaintEntry(HWND window) {
    PAINTSTRUCT paint;
    // BeginPaint and EndPaint run even when there is no record to draw; they validate the window,
    // and without them WM_PAINT would keep coming back.
    HDC dc = BeginPaint(window, &paint);
    const PlantBarEntry* entry = GetPlantBarEntry(window);
    if (dc && entry) {
        RECT client;
        GetClientRect(window, &client);
        char path[MAX_PATH] = "";
        // Ids from kFirstCustomTexture on belong to custom plants, whose path is used as it
        // stands. Lower ids are looked up by texture name below the library's root folder.
        if (entry->plantId >= kFirstCustomTexture) {
            snprintf(path, sizeof path, "%s", entry->customPath ? entry->customPath : "");
        } else if (const char* root = LibraryRootFolder()) {
            char name[MAX_PATH] = "";
            GetTextureQtxPath(entry->plantId, name, sizeof name);
            if (name[0]) {
                snprintf(path, sizeof path, "%s%s%s", root, kTextureFolder, name);
            }
        }
        // Without a path no picture is drawn, but the highlight below still is.
        if (path[0]) {
            DrawBitmapFileMode(window, dc, path, client.right, client.bottom, 0, 0);
        }
        // Drawn after the picture, which fills the whole client area and would cover it.
        if (entry->number == g_PlantBar.highlighted) {
            DrawEntryHighlight(window, dc);
        }
    }
    EndPaint(window, &paint);
}

void ScrollBar(WPARAM request) {
    // The maximum is never below 1, and at 1 there is nothing to scroll.
    if (g_PlantBar.scrollMaximum <= 1) {
        return;
    }
    RECT client;
    GetClientRect(g_PlantBar.window, &client);
    // Neighbouring entries overlap by one pixel, so one line step is a pixel less than the side: a
    // 17 pixel scroll bar gives a side of 50 and a step of 49.
    const int step = g_PlantBar.entrySize - 1;
    // A page leaves one entry's width of the old view in sight: 500 pixels of client width less 49
    // moves by 451.
    const int page = client.right - step;
    const int position = g_PlantBar.scrollPosition;
    int next = position;
    switch (LOWORD(request)) {
    case SB_LINELEFT:
        next = position - step;
        break;
    case SB_LINERIGHT:
        next = position + step;
        break;
    case SB_PAGELEFT:
        next = position - page;
        break;
    case SB_PAGERIGHT:
        next = position + page;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        next = static_cast<int16_t>(HIWORD(request));
        break;
    default:
        return;
    }
    // Clamps every request to the valid range: a line to the left from position 20 gives 20 - 49 =
    // -29 and ends at 0. An unchanged position is then not redrawn.
    next = std::max(0, std::min(g_PlantBar.scrollMaximum, next));
    if (next != position) {
        ScrollPlantBarTo(next);
        UpdateWindow(g_PlantBar.window);
    }
}

}  // namespace

void LayoutPlantBar(int mode) {
    HWND bar = g_PlantBar.window;
    HWND frame = FrameWindow();
    HWND mdi = MdiClientWindow();
    if (!bar || !mdi) {
        return;
    }
    bool show = mode != 0;
    if (Doc() && Doc()->viewModeFlag) {
        show = false;
    }
    // Set before the rebuild below, and again on each layout because the system's scroll bar
    // height can change.
    g_PlantBar.entrySize = PlantEntrySize(ScrollBarHeight());
    // Stored before WM_SIZE is sent, so that the frame's layout runs with the new state.
    g_App.plantBarShown = show ? 1 : 0;
    // The frame lays its panes out again around the bar (or without it).
    if (frame) {
        RECT frameClient;
        GetClientRect(frame, &frameClient);
        SendMessageA(frame, WM_SIZE, SIZE_RESTORED, MAKELPARAM(frameClient.right, frameClient.bottom));
    }
    CollapseContentList();
    if (show && frame) {
        // Above the task bar, as wide as the design area.
        RECT frameClient, mdiRect;
        // Measured after the frame has handled WM_SIZE, since that can move the design area. With
        // a client bottom of 700 and a task bar of 30 the bar's top is 700 - 117 = 583 and its
        // bottom 655.
        GetClientRect(frame, &frameClient);
        GetWindowRect(mdi, &mdiRect);
        MoveWindow(bar, frameClient.left + 30, frameClient.bottom - (g_App.taskBarHeight + 87),
                   mdiRect.right - mdiRect.left + 2, kBarHeight, TRUE);
        ShowWindow(bar, SW_SHOWNA);
        SetWindowPos(bar, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        // MoveWindow sends WM_SIZE, and with it a rebuild, when the size changes. This call covers
        // the bar that comes back at its old size.
        RebuildPlantBar();
        UpdateWindow(bar);
    } else {
        ShowWindow(bar, SW_HIDE);
        UpdateWindow(bar);
    }
    g_App.plantBarForce = 0;
    WritePlantBarSettings();
    if (frame) {
        if (HWND tools = FindWindowExA(frame, nullptr, "ToolClass", nullptr)) {
            RedrawWindow(tools, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        }
    }
}

void SelectPlantsOfBarEntry(const PlantBarEntry* entry, bool keepOthers) {
    if (!entry || !Doc()) {
        return;
    }
    // The clearing starts at the first layer, while the toggling below touches the active one.
    // After it the entry's plants all end up selected; with Ctrl and two of five already selected,
    // those two go off and the other three on.
    if (!keepOthers) {
        SetSelectionOnFloors(Doc()->firstLayer, kDeselectObjects, 0);
    }
    ForEachPlantOfEntry(*entry, [](PlanObject* plant) {
        SetObjectSelected(plant, IsObjectSelected(plant) ? kDeselectObjects : kSelectObjects, 0);
    });
}

// Stores no undo state and rebuilds nothing; DeleteFromEntry does both afterwards.
void DeletePlantsOfBarEntry(const PlantBarEntry* entry) {
    if (entry) {
        ForEachPlantOfEntry(*entry, [](PlanObject* plant) { DeletePlanObject(plant); });
    }
}

void ReplacePlantsOfBarEntry(const LibraryEntry* dropped, HWND plantEntry) {
    const PlantBarEntry* entry = GetPlantBarEntry(plantEntry);
    if (!dropped || !entry) {
        return;
    }
    // A null or empty item path means a library plant, taken by its libraryId.
    const bool custom = dropped->itemPath && dropped->itemPath[0];
    ForEachPlantOfEntry(*entry, [dropped, custom](PlanObject* plant) {
        FreePlantInfo(plant->PlantInfo);
        plant->PlantInfo = nullptr;
        // The old subkind decides whether KindData is a path to release, so this test must come
        // before Subkind is overwritten below.
        if (plant->Subkind == kSubkindCustomPlant) {
            FreeRecord(plant->KindData);
        }
        plant->KindData = nullptr;
        float width = 0.0f, height = 0.0f;
        if (custom) {
            plant->Subkind = kSubkindCustomPlant;
            plant->PlantInfo = CreatePlantInfoFromFile(dropped->itemPath);
            plant->KindData = CopyPaddedText(dropped->itemPath, "PlantImagePath");
            // PlantInfo can be null when no record could be made; the plant then takes the new
            // species but is not sized from it.
            if (plant->PlantInfo) {
                GetPlantSizeAtAge(plant, &width, &height, 1);
            }
            // A custom plant shows its own picture, so it takes a texture id of its own.
            const int32_t texture = TakeFreeCustomTextureId();
            plant->Material2 = plant->Material3 = plant->Material4 = texture;
            // All points take the new id, as painting and matching depend on it; BelongsToEntry
            // reads the first one.
            for (PathPoint* p = plant->FirstPoint; p; p = p->Next) {
                p->Material = p->Material2 = texture;
            }
        } else {
            // Subkind 0 makes PicturePathOf return null, so from here on the plant is matched by
            // its id.
            plant->Subkind = 0;
            plant->PlantInfo = CreatePlantInfoById(dropped->libraryId);
            if (plant->PlantInfo) {
                GetPlantSizeAtAge(plant, &width, &height, 1);
            }
            for (PathPoint* p = plant->FirstPoint; p; p = p->Next) {
                p->Material = p->Material2 = dropped->libraryId;
            }
        }
        // The bounds are brought up to date before the 3D object is refreshed from the changed
        // plant.
        UpdateObjectBoundsAll(plant);
        RefreshObject3D(plant);
    });
}

std::string PlantEntryStatusText(const PlantBarEntry& entry) {
    const std::string name = CommonNameOf(entry, kNameRoom);
    if (name == kMissingName) {
        return "";
    }
    if (entry.count < 1) {
        return name;
    }
    // Three plants named Rose give "(Plant Count:3) Rose" where the text is not translated.
    return std::string(GetLocalizedString("(Plant Count:")) + std::to_string(entry.count) + ") " + name;
}

void ShowPlantEntryStatus(const PlantBarEntry& entry) {
    if (!FrameWindow()) {
        ShowMenuHelp(kIdleHelpId);
        return;
    }
    const int32_t key = entry.customPath ? entry.number : entry.plantId;
    // Mouse moves arrive in quick succession; this test keeps them from reading the information
    // file again while the pointer stays on one entry.
    if (key == g_PlantBar.hoverKey) {
        return;
    }
    g_PlantBar.hoverKey = key;
    snprintf(g_App.entryHoverText, sizeof g_App.entryHoverText, "%s", PlantEntryStatusText(entry).c_str());
    // All entries share one help id and differ just in the text, so the last id is cleared before
    // the line is shown again.
    g_App.lastMenuHelpId = 0;
    ShowMenuHelp(kEntryHoverHelpId);
}

LRESULT CALLBACK PlantBarClassWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        // Recorded during creation, so the handle is already known to code that runs before
        // CreateWindow returns.
        g_PlantBar.window = window;
        return 0;
    case WM_DESTROY:
        // A parent gets WM_DESTROY before its children are destroyed, so the entry windows still
        // exist here.
        DestroyPlantEntryWindows(window);
        if (g_PlantBar.window == window) {
            g_PlantBar.window = nullptr;
        }
        break;
    case WM_SIZE:
        RebuildPlantBar();
        return 0;
    case WM_KEYDOWN:
        HandleKeyDown(wParam, lParam);
        break;
    case WM_NCMOUSEMOVE:
        ClearToolHover();
        break;
    case WM_MOUSEMOVE:
        ClearToolHover();
        // Forgets the last entry, so that moving back onto the same one shows its text again. The
        // line is reset just when it still holds an entry's text.
        g_PlantBar.hoverKey = -1;
        if (g_App.lastMenuHelpId == kEntryHoverHelpId) {
            ShowMenuHelp(kIdleHelpId);
        }
        break;
    case WM_HSCROLL:
        if (window == g_PlantBar.window) {
            ScrollBar(wParam);
        }
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK PlantEntryClassWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    PlantBarEntry* entry = GetPlantBarEntry(window);
    if (!Doc() || !Settings()) {
        // The record is freed even without an open design, otherwise windows destroyed after the
        // design has closed would leak it.
        if (message == WM_DESTROY) {
            FreeEntry(window);
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }
    switch (message) {
    case WM_PAINT:
        if (GetUpdateRect(window, nullptr, FALSE)) {
            PaintEntry(window);
            return 0;
        }
        break;
    case WM_ERASEBKGND:
        // Reports the background as erased; the picture covers the square, and erasing first would
        // make it flicker.
        return 1;
    case WM_DESTROY:
        FreeEntry(window);
        return 0;
    case WM_KEYDOWN:
        HandleKeyDown(wParam, lParam);
        break;
    case WM_LBUTTONDOWN:
        if (!entry) {
            break;
        }
        ClearToolHover();
        if (entry->number != g_PlantBar.highlighted) {
            SetHighlightedPlantEntry(window);
        }
        // Repeated placement runs its whole message loop inside this press and may end with a
        // rebuild that destroys this window. Nothing may use `entry` after the call, hence the
        // immediate return.
        if (g_App.repeatPlacement) {
            RunRepeatedPlantInsertion(entry, window, message);
        } else {
            TrackPlantEntryDrag(entry, window, message);
        }
        return 0;
    case WM_MOUSEMOVE:
        ClearToolHover();
        if (entry) {
            TrackPlantEntryDrag(entry, window, message);
        }
        return 0;
    case WM_LBUTTONUP:
        if (entry) {
            // The release can place a plant and rebuild the bar, so `entry` may be gone when this
            // returns.
            TrackPlantEntryDrag(entry, window, message);
        }
        return 0;
    case WM_LBUTTONDBLCLK:
        if (entry && FrameWindow()) {
            PlantBarEntry copy = *entry;
            SelectFromEntry(copy);
        }
        return 0;
    case WM_RBUTTONDOWN:
        if (entry) {
            if (entry->number != g_PlantBar.highlighted) {
                SetHighlightedPlantEntry(window);
            }
            ShowEntryMenu(window, *entry);
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
