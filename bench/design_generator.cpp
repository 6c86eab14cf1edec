// The generated design of the benchmarks.
#include "design_generator.h"

#include <cstdio>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/point_rows.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_shell.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "io/design_body.h"

namespace {

// Builds the documents that the benchmarks run on and takes them away again. GeneratedDesign is
// the large one: three floors, a hidden plan window, a temporary folder and a requested number of
// objects from NewObject. OneFloorDesign is the small one, a floor with settings and nothing
// drawn. Both make their own document current for as long as they live and restore the earlier
// state when destroyed, so when two are alive the newer must go first. The contents depend on the
// object count alone, so two runs time the same design.
PlanObject* NewObject(Layer* layer, int16_t kind, int points, float x, float y) {
    const bool closed = kind == ObjectKind::Polygon;
    PlanObject* obj = CreatePlanObject(kind, closed, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr,
                                       nullptr, nullptr, nullptr, layer, nullptr);
    if (!obj) {
        return nullptr;
    }
    for (int i = 0; i < points; i++) {
        // Points climb like stairs, x and y moving in turn: from (x, y) to (x + 48, y), (x + 48, y
        // + 18), (x + 96, y + 18) and so on.
        const float px = x + 24.0f * (float)(i % 2 == 0 ? i : i + 1);
        const float py = y + 18.0f * (float)(i / 2);
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, px, 0, py, nullptr, nullptr, obj), obj);
    }
    // These values are derived from the points, so they are worked out after the last one is
    // added. A group comes here with no points and gets its bounds again once it has members.
    UpdateObjectBoundsAll(obj);
    UpdateTextureProjection(obj);
    AssignRowLengths(obj);
    return obj;
}

// Removes a folder with the files in it (no sub-folders are made).
void RemoveFolder(const std::string& folder) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            // The pattern also returns "." and "..", which are directories and so are passed over.
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
                DeleteFileA((folder + "\\" + found.cFileName).c_str());
            }
        } while (FindNextFileA(search, &found));
        // The search keeps the folder open, and RemoveDirectoryA needs it closed and empty.
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
}

} // namespace

GeneratedDesign::GeneratedDesign(int objects) {
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    // The process id keeps two benchmark runs at the same time out of each other's folder. Designs
    // within one process share the name, so one has to be gone before the next is made.
    folder_ = std::string(temp) + "domivo_bench_" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder_.c_str(), nullptr);

    previous_ = g_App.currentDocument;
    g_App.currentDocument = &doc_;
    doc_.settings = CreateDesignSettings();
    // The reader refuses a current design whose sun time is no date, as a zeroed one is.
    SetDefaultSunTime(&doc_.sun.sunTime);
    planView_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr);
    SetPlanViewWindow(planView_);

    const char* const names[] = {kFirstFloorName, kSecondFloorName, kThirdFloorName};
    Layer* floors[3] = {};
    for (int i = 0; i < 3; i++) {
        floors[i] = CreateLayer(names[i], 1, i == 0, nullptr);
        AppendFloor(floors[i]);
    }
    doc_.activeLayer = floors[0];

    // Every fifth object a group of three members; the others outlines of the usual sizes.
    int made = 0;
    // i counts places and made counts objects; a group takes one place but four objects. Five
    // places therefore give 8 objects, and 5,000 objects fill 3,125 places with 625 groups. For 0
    // the loop is skipped and the floors stay empty.
    for (int i = 0; made < objects; i++) {
        Layer* floor = floors[i % 3];
        // The grid of 40 by 40 starts over after 1,600 places. Place 1,600 lies where place 0 did
        // but on the second floor, as 1,600 % 3 is 1.
        const float x = 60.0f * (float)(i % 40), y = 60.0f * (float)(i / 40 % 40);
        // With fewer than four objects left a single one is made instead, so the total is exactly
        // what was asked for.
        if (i % 5 == 4 && objects - made >= 4) {
            PlanObject* group = NewObject(floor, ObjectKind::Group, 0, x, y);
            for (int m = 0; m < 3 && group; m++) {
                PlanObject* member = NewObject(nullptr, m == 0 ? ObjectKind::Polygon : ObjectKind::Line, m == 0 ? 4 : 2,
                                               x + 6.0f * (float)m, y);
                // Members hang from the group and are not added to the layer's own list, yet they
                // carry its floor.
                member->Parent = group;
                member->Layer = floor;
                AppendObjectToList(&group->FirstChild, member);
            }
            UpdateObjectBoundsAll(group);
            AddObjectToLayer(group, floor);
            made += 4;
            continue;
        }
        const int16_t kinds[] = {ObjectKind::Polygon, ObjectKind::Line, ObjectKind::Polyline};
        // Kind and floor both follow i % 3, so apart from groups the first floor holds polygons,
        // the second lines and the third polylines.
        const int16_t kind = kinds[i % 3];
        AddObjectToLayer(NewObject(floor, kind, kind == ObjectKind::Line ? 2 : kind == ObjectKind::Polygon ? 4 : 6, x,
                                   y),
                         floor);
        made++;
    }
}

GeneratedDesign::~GeneratedDesign() {
    // The content is freed while this document is still the current one, and the plan window is
    // unset before it is destroyed, so no stale handle remains in use. The folder goes last.
    FreeDesignContent(&doc_);
    SetPlanViewWindow(nullptr);
    DestroyWindow(planView_);
    g_App.currentDocument = previous_;
    RemoveFolder(folder_);
}

// Takes pairs of plan coordinates at height 0 and returns null when the object cannot be created.
// The result is in no list yet: the caller has to attach it to its parent or floor.
PlanObject* GeneratedPolygon(int16_t kind, PlanObject* parent, Layer* floor, const float (*points)[2], int count) {
    PlanObject* obj = CreatePlanObject(kind, 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr, nullptr,
                                       nullptr, parent, floor, nullptr);
    for (int i = 0; obj && i < count; i++) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, points[i][0], 0.0f, points[i][1], nullptr, nullptr, obj), obj);
    }
    if (obj) {
        UpdateObjectBoundsAll(obj);
    }
    return obj;
}

// Copies the whole of g_App, where GeneratedDesign keeps just the document pointer, so a row may
// change other settings in it and have them undone.
OneFloorDesign::OneFloorDesign() : saved_(g_App) {
    g_App.currentDocument = &doc_;
    doc_.settings = CreateDesignSettings();
    floor_ = CreateLayer(kFirstFloorName, 1, 1, nullptr);
    AppendFloor(floor_);
    doc_.activeLayer = floor_;
}

OneFloorDesign::~OneFloorDesign() {
    FreeLayer(floor_);
    FreeRecord(doc_.settings);
    g_App = saved_;
}
