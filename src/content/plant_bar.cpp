// The plant bar's entries made again from the working floor: one per species of the plants the
// current plan shows there, in the order their first plants stand, each with its plant count.
#include "content/plant_bar.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "content/library_entries.h"
#include "content/textures/texture_paths.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/ids/object_subkinds.h"
#include "core/needs/needs_materials.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

// Keeps a row of child windows, one per plant species, in step with the working floor.
// RebuildPlantBar gathers the species, creates a window with its own PlantBarEntry record for each
// and restores the scroll position; selection and scrolling then walk those child windows. They
// share g_PlantBar, whose window and entry size must be set before a rebuild. Work that changes
// many plants can be bracketed with HoldPlantBarRebuilds and ReleasePlantBarRebuilds, so that the
// requests in between end in a single rebuild.
PlantBarState g_PlantBar;

namespace {

constexpr int16_t kEntryKindPlant = 2;

// Only library plants name themselves in their tips: a custom plant's id names no file.
void AddNameTip(HWND bar, HWND window, int32_t plantId) {
    char file[MAX_PATH] = "";
    GetTextureQtiPath(plantId, file, sizeof file);
    char name[512] = "";
    if (file[0]) {
        GetPrivateProfileStringA("Description", "CommonName", "", name, sizeof name, file);
    }
    SetLibraryEntryTip(bar, window, name);
}

HWND CreatePlantEntryWindow(HWND bar, const PlantSpecies& species, int x, int number) {
    // The top of -1 puts the upper border just outside the bar's client area. The entry's number
    // doubles as its child window id.
    HWND window = CreateWindowExA(0, "PlantEntryClass", "", WS_CHILD | WS_VISIBLE | WS_BORDER, x, -1,
                                  g_PlantBar.entrySize, g_PlantBar.entrySize, bar,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(number)), GetModuleHandleA(nullptr),
                                  nullptr);
    if (!window) {
        return nullptr;
    }
    auto* entry = AllocRecordOf<PlantBarEntry>("PlantBarEntry");
    if (entry) {
        entry->entryKind = kEntryKindPlant;
        entry->number = number;
        entry->count = species.count;
        entry->plantId = species.plantId;
        entry->customPath = species.customPath.empty() ? nullptr : CopyText(species.customPath.c_str(), "PlantBarPath");
        // The record hangs in the window's extra bytes at offset 0, where GetPlantBarEntry looks
        // for it. When the allocation fails the window stays without a record, so users of
        // GetPlantBarEntry test for null.
        SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(entry));
        if (!entry->customPath) {
            AddNameTip(bar, window, entry->plantId);
        }
    }
    return window;
}

}  // namespace

// A plant counts when its plan bits share at least one bit with the mask: bits 6 pass mask 2 but
// not mask 1. Plants with ids 7, 9, 7 give 7 with count 2, then 9 with count 1. A null floor gives
// an empty list.
std::vector<PlantSpecies> CollectPlantSpecies(const Layer* floor, uint32_t planMask) {
    std::vector<PlantSpecies> species;
    for (const PlanObject* obj = floor ? floor->FirstObject : nullptr; obj; obj = obj->Next) {
        if (obj->Kind != ObjectKind::Plant || (static_cast<uint32_t>(obj->PlanBits) & planMask) == 0 ||
            !obj->FirstPoint) {
            continue;
        }
        const char* path = obj->Subkind == kSubkindCustomPlant ? static_cast<const char*>(obj->KindData) : nullptr;
        const bool custom = path && path[0];
        const int32_t id = obj->FirstPoint->Material;
        auto found = std::find_if(species.begin(), species.end(), [&](const PlantSpecies& s) {
            // Two custom plants are one species when their paths agree, ignoring case; two library
            // plants when their ids are equal.
            return custom && !s.customPath.empty() ? _stricmp(s.customPath.c_str(), path) == 0 : s.plantId == id;
        });
        if (found != species.end()) {
            found->count++;
        } else {
            species.push_back({id, 1, custom ? path : ""});
        }
    }
    return species;
}

// A scroll bar 17 pixels high leaves entries of 50; a height below 1 is taken as 15 and gives 52.
int PlantEntrySize(int scrollBarHeight) {
    return 70 - ((scrollBarHeight < 1 ? 15 : scrollBarHeight) + 3);
}

// Neighbours share a one-pixel border, so each entry adds its size less one: 10 entries of 50 in a
// width of 300 give 490 - 300 - 1 = 189. The floor of 1 matters because Windows hides a standard
// scroll bar whose minimum and maximum are equal.
int PlantBarScrollMaximum(int entrySize, int entryCount, int clientWidth) {
    return std::max(1, (entrySize - 1) * entryCount - clientWidth - 1);
}

PlantBarEntry* GetPlantBarEntry(HWND entryWindow) {
    char name[32] = "";
    // The class is checked first because offset 0 holds a PlantBarEntry only in windows of this
    // class.
    if (!entryWindow || !GetClassNameA(entryWindow, name, sizeof name) || strcmp(name, "PlantEntryClass") != 0) {
        return nullptr;
    }
    return reinterpret_cast<PlantBarEntry*>(GetWindowLongPtrA(entryWindow, 0));
}

void ScrollPlantBarTo(int position) {
    const int old = g_PlantBar.scrollPosition;
    // The position is stored even without a window, and it is not clamped here: callers pass one
    // within the range.
    g_PlantBar.scrollPosition = position;
    HWND bar = g_PlantBar.window;
    if (!bar) {
        return;
    }
    // The entries are moved one by one: a hidden bar (while it is rebuilt) scrolls nothing.
    if (old != position) {
        for (HWND child = GetWindow(bar, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            RECT place;
            GetWindowRect(child, &place);
            // GetWindowRect answers in screen coordinates, while SetWindowPos places a child
            // relative to its parent's client area.
            MapWindowPoints(nullptr, bar, reinterpret_cast<POINT*>(&place), 2);
            SetWindowPos(child, nullptr, place.left + old - position, place.top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        InvalidateRect(bar, nullptr, TRUE);
    }
    SetScrollPos(bar, SB_HORZ, position, TRUE);
}

void HoldPlantBarRebuilds() {
    g_PlantBar.holds++;
}

void ReleasePlantBarRebuilds() {
    // Holds nest, and only the release that brings the count to 0 rebuilds, and only if a rebuild
    // was asked for. A release without a hold does nothing.
    if (g_PlantBar.holds > 0 && --g_PlantBar.holds == 0 && g_PlantBar.rebuildAsked) {
        g_PlantBar.rebuildAsked = false;
        RebuildPlantBar();
    }
}

void DestroyPlantEntryWindows(HWND plantBar) {
    DestroyEntryWindows(plantBar);
}

void RebuildPlantBar() {
    HWND bar = g_PlantBar.window;
    Document* doc = g_App.currentDocument;
    // This test comes before the one for holds, so a request made while the bar is hidden is
    // dropped, not remembered for the release.
    if (!doc || !doc->settings || !bar || !IsWindowVisible(bar)) {
        return;
    }
    if (g_PlantBar.holds > 0) {
        g_PlantBar.rebuildAsked = true;
        return;
    }
    HCURSOR cursor = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    SetWindowPos(bar, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    DestroyPlantEntryWindows(bar);
    int x = -1;
    int count = 0;
    for (const PlantSpecies& species : CollectPlantSpecies(doc->activeLayer, doc->settings->CurrentPlanBits)) {
        // An entry the window system refuses is left out without a gap.
        if (CreatePlantEntryWindow(bar, species, x, count + 1)) {
            count++;
            x += g_PlantBar.entrySize - 1;
        }
    }
    g_PlantBar.entryCount = count;
    RECT client;
    GetClientRect(bar, &client);
    g_PlantBar.scrollMaximum = PlantBarScrollMaximum(g_PlantBar.entrySize, count, client.right);
    // The range is set before the scrolling below, since SetScrollPos confines the thumb to the
    // range in force.
    SetScrollRange(bar, SB_HORZ, 0, g_PlantBar.scrollMaximum, FALSE);
    // The new entries stand at 0: the kept position is scrolled to from there.
    const int kept = std::max(0, std::min(g_PlantBar.scrollMaximum, g_PlantBar.scrollPosition));
    g_PlantBar.scrollPosition = 0;
    ScrollPlantBarTo(kept);
    SetWindowPos(bar, nullptr, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetCursor(cursor);
}

HWND FindPlantEntryWindow(int32_t number) {
    for (HWND child = g_PlantBar.window ? GetWindow(g_PlantBar.window, GW_CHILD) : nullptr; child;
         child = GetWindow(child, GW_HWNDNEXT)) {
        const PlantBarEntry* entry = GetPlantBarEntry(child);
        if (entry && entry->number == number) {
            return child;
        }
    }
    return nullptr;
}

void RepaintPlantEntryNow(HWND window) {
    if (window) {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

void SelectPlantBarEntry(const char* path, int32_t plantId) {
    HWND bar = g_PlantBar.window;
    if (!bar || !IsWindowVisible(bar)) {
        return;
    }
    const int32_t old = g_PlantBar.highlighted;
    g_PlantBar.highlighted = -1;
    HWND match = nullptr;
    for (HWND child = GetWindow(bar, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const PlantBarEntry* entry = GetPlantBarEntry(child);
        if (!entry) {
            continue;
        }
        // With a path only custom entries can match; without one the id decides. The loop runs to
        // the end, so the last match would win.
        const bool matches = path ? entry->customPath && _stricmp(entry->customPath, path) == 0 : entry->plantId == plantId;
        if (matches) {
            match = child;
            g_PlantBar.highlighted = entry->number;
        }
    }
    // Both repaints come after the new number is stored, so neither entry is drawn while the old
    // number is still in place.
    RepaintPlantEntryNow(match);
    if (old != -1 && old != g_PlantBar.highlighted) {
        RepaintPlantEntryNow(FindPlantEntryWindow(old));
    }
    // Entry 3 at size 50 starts at 2 * 49 = 98; without a match the bar goes back to its start.
    const int position = g_PlantBar.highlighted > 0 ? (g_PlantBar.highlighted - 1) * (g_PlantBar.entrySize - 1) : 0;
    ScrollPlantBarTo(0);
    ScrollPlantBarTo(std::max(0, std::min(g_PlantBar.scrollMaximum, position)));
}
