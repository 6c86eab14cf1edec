// Custom door, window and skylight files, their application to the selection, and door hardware.
#include "building/openings/custom_opening_files.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "building/cabinets/cabinet_placement.h"
#include "building/openings/custom_file_parts.h"
#include "building/roofs/roof_attachment_fits.h"
#include "content/library_bar.h"
#include "core/app/app_state.h"
#include "core/app/library_bar_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/geometry/extents.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/roof_openings.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_roofs.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_part_lists.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "io/object_exchange_files.h"
#include "io/template_files.h"
#include "io/undo_ring.h"

namespace {

constexpr char kFileLayerName[] = "AttachDefLayer";
constexpr char kHardwareLayerName[] = "tempLayer";
constexpr char kNoName[] = "Done";
constexpr size_t kNameBuffer = 250;
// The lists of an opening record that a file fills or that it empties: outlines, lines, slabs and
// the three spare lists (the hardware list is the door's own).
constexpr int kFileLists[] = {kOutlinePartList, kOtherPartList, kPanelPartList, 3, 5, 6};
constexpr RGB16 kWhite = {0xFFFF, 0xFFFF, 0xFFFF};
constexpr RGB16 kBlack = {0, 0, 0};

Document* CurrentDesign() {
    Document* doc = g_App.currentDocument;
    return doc && doc->settings ? doc : nullptr;
}

void WarnOpeningFileMissing(const char* text) {
    ShowMessageBox(nullptr, GetLocalizedString(text), g_App.messageCaption, MB_OK | MB_ICONWARNING | MB_TASKMODAL);
}

// The objects of a custom file, read into a layer of their own outside the design's floors.
class FileLayer {
public:
    explicit FileLayer(const char* name) : layer_(CreateLayer(name, 0, 0, nullptr)) {}
    ~FileLayer() {
        if (layer_) {
            FreeLayer(layer_);
        }
    }
    FileLayer(const FileLayer&) = delete;
    FileLayer& operator=(const FileLayer&) = delete;
    Layer* get() const { return layer_; }

    // Reads the template into the layer; false when the file was not read.
    bool ReadTemplate(const char* path) {
        if (!layer_) {
            return false;
        }
        Layer* const saved = g_App.templateFloor;
        g_App.templateFloor = layer_;
        const bool read = LoadTemplateFile(path);
        g_App.templateFloor = saved;
        return read;
    }

    // Takes the next object off the layer for the caller to keep; null when none is left.
    PlanObject* TakeFirst() {
        PlanObject* obj = layer_ ? layer_->FirstObject : nullptr;
        if (obj) {
            UnlinkPlanObject(obj);
            obj->Parent = nullptr;
        }
        return obj;
    }

private:
    Layer* layer_;
};

// The opening's name from the information file beside the template (the path with its last three
// characters "qti"): the key's value, or none for a missing key or "Done".
void NameFromInformationFile(PlanObject* opening, const char* path) {
    FreeRecord(opening->Text1);
    opening->Text1 = nullptr;
    const size_t length = strlen(path);
    if (length <= 4) {
        return;
    }
    char information[MAX_PATH + 8];
    if (length >= sizeof information) {
        return;
    }
    memcpy(information, path, length + 1);
    memcpy(information + length - 3, "qti", 3);
    char name[kNameBuffer] = {};
    GetPrivateProfileStringA("Description", "AttachmentName", kNoName, name, (DWORD)sizeof name, information);
    if (strcmp(name, kNoName) != 0) {
        opening->Text1 = CopyText(name, "OpeningName");
    }
}

// Takes a read part over for the opening: its parent the opening, on the opening's floor.
void AdoptPart(PlanObject* part, PlanObject* opening, PlanObject** list) {
    part->Parent = opening;
    part->Layer = opening->Layer;
    AppendObjectToList(list, part);
}

int SkylightListOf(int16_t kind) {
    switch (kind) {
    case ObjectKind::OutlinePart:
        return kFileOutlineParts;
    case ObjectKind::BarPart:
        return kFileBarParts;
    case ObjectKind::PanelPart:
        return kFilePanelParts;
    case ObjectKind::PlainPanelPart:
        return kFilePlainPanelParts;
    case ObjectKind::SkylightFilePart:
        return kFileKeptParts;
    default:
        return -1;
    }
}

int OpeningListOf(int16_t kind) {
    if (kind == ObjectKind::OutlinePart) {
        return kOutlinePartList;
    }
    return kind == ObjectKind::PanelPart || kind == ObjectKind::PlainPanelPart ? kPanelPartList : kOtherPartList;
}

// Reads the chosen file for one opening into `lists` (by the record's list numbers, through
// `listOf`); false, with the warning, when there is no file, and false when it cannot be read.
template <typename ListOf>
bool ReadChosenFile(PlanObject* opening, const char* missingText, PlanObject** lists, ListOf listOf, bool layFlat) {
    char path[MAX_PATH] = {};
    if (!GetSelectedPreviewFile(path, sizeof path)) {
        WarnOpeningFileMissing(missingText);
        return false;
    }
    FileLayer file(kFileLayerName);
    if (!file.ReadTemplate(path)) {
        return false;
    }
    NameFromInformationFile(opening, path);
    while (PlanObject* part = file.TakeFirst()) {
        const int list = listOf(part->Kind);
        if (list < 0) {
            FreePlanObject(part);
            continue;
        }
        if (layFlat) {
            LayFilePartFlat(part);
            UpdateObjectBoundsAll(part);
        }
        AdoptPart(part, opening, &lists[list]);
    }
    return true;
}

bool DoorsLibraryShown() {
    return g_App.libraryBar.mode == kBarModeDoors;
}

bool WindowsLibraryShown() {
    return g_App.libraryBar.mode == kBarModeWindows;
}

// One door or window of a wall made custom from the chosen file; true when its file was read.
bool MakeOpeningCustom(PlanObject* opening) {
    OpeningRecord* record = OpeningRecordOf(opening);
    if (!record || !HasSelectedPoint(opening)) {
        return false;
    }
    const bool door = opening->Kind == ObjectKind::Door;
    if (!(door ? DoorsLibraryShown() : opening->Kind == ObjectKind::Window && WindowsLibraryShown())) {
        return false;
    }
    if (!LoadCustomOpeningFile(opening)) {
        return false;
    }
    record->style = door ? kCustomDoorStyle : kCustomWindowStyle;
    LayoutWallAttachments(opening);
    return true;
}

// One skylight of a roof made custom from the chosen file and fitted again; true when its file was
// read. `removed` counts it when its roof no longer holds it.
bool MakeSkylightCustom(PlanObject* skylight, PlanObject* roof, int* removed) {
    RoofOpeningRecord* record = RoofOpeningRecordOf(skylight);
    if (!record || skylight->Kind != ObjectKind::Skylight || !HasSelectedPoint(skylight) || !WindowsLibraryShown()) {
        return false;
    }
    if (!LoadCustomSkylightFile(skylight)) {
        return false;
    }
    record->Style = kCustomSkylightStyle;
    const float cx = (skylight->Extent3D[1] + skylight->Extent3D[4]) / 2;
    const float cy = (skylight->Extent3D[2] + skylight->Extent3D[5]) / 2;
    RefitRoofOpening(skylight, cx, cy, record->Frame[3]);
    if (record->PartLists[kFileOutlineParts] && record->PartLists[kPlacedParts]) {
        float extent[6];
        GetOpeningBounds(skylight, skylight->Bounds2D, extent);
        AddOpeningPoints(skylight, extent);
        UpdateObjectBoundsAll(skylight);
        skylight->Parent = roof;
        const int gone = TestRoofAttachmentRegions(skylight, roof);
        *removed += gone;
        RefreshObject3D(roof);
        if (!gone) {
            SetObjectSelected(skylight, kSelectObjects, 0);
        }
    }
    return true;
}

} // namespace

bool LoadCustomOpeningFile(PlanObject* opening) {
    OpeningRecord* record = OpeningRecordOf(opening);
    if (!CurrentDesign() || !record) {
        return false;
    }
    PlanObject* lists[kOpeningPartLists] = {};
    const char* missing =
        DoorsLibraryShown() ? "Cannot find the custom door file." : "Cannot find the custom window file.";
    if (!ReadChosenFile(opening, missing, lists, OpeningListOf, false)) {
        return false;
    }
    for (int list : kFileLists) {
        FreePlanObjectList(&record->customParts[list]);
        record->customParts[list] = lists[list];
    }
    return true;
}

bool LoadCustomSkylightFile(PlanObject* skylight) {
    RoofOpeningRecord* record = RoofOpeningRecordOf(skylight);
    if (!CurrentDesign() || !record) {
        return false;
    }
    PlanObject* lists[kRoofOpeningPartLists] = {};
    if (!ReadChosenFile(skylight, "Cannot find the custom skylight file.", lists, SkylightListOf, true)) {
        return false;
    }
    for (int list = kFileOutlineParts; list < kRoofOpeningPartLists; list++) {
        FreePlanObjectList(&record->PartLists[list]);
        record->PartLists[list] = lists[list];
    }
    return true;
}

int ChangeCustomOpeningType() {
    Document* doc = CurrentDesign();
    Layer* floor = doc ? doc->activeLayer : nullptr;
    if (!floor) {
        return 0;
    }
    const bool doors = DoorsLibraryShown();
    int changed = 0;
    int removed = 0;
    for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::Wall) {
            for (PlanObject* child = obj->FirstChild; child; child = child->Next) {
                if ((child->Kind == ObjectKind::Door || child->Kind == ObjectKind::Window) &&
                    MakeOpeningCustom(child)) {
                    changed++;
                }
            }
        } else if (IsRoofKind(obj->Kind) && WindowsLibraryShown()) {
            // The roof test may free the skylight: the next one is taken first.
            PlanObject* next = nullptr;
            for (PlanObject* child = obj->FirstChild; child; child = next) {
                next = child->Next;
                if (MakeSkylightCustom(child, obj, &removed)) {
                    changed++;
                }
            }
        }
    }
    RedrawDesignViews();
    if (removed > 0) {
        ShowRoofAttachmentsRemovedMessage();
    }
    if (changed > 0) {
        StoreUndoState(GetLocalizedString(doors ? "Custom Door Type" : "Custom Window Type"));
    }
    return changed;
}

void LoadDoorHardware(PlanObject* door, const char* path) {
    Document* doc = CurrentDesign();
    OpeningRecord* record = OpeningRecordOf(door);
    if (!doc || !record || !path || !doc->activeLayer) {
        return;
    }
    char file[MAX_PATH];
    snprintf(file, sizeof file, "%s", path);
    FileLayer objects(kHardwareLayerName);
    if (!objects.get()) {
        return;
    }
    Layer* const floor = doc->activeLayer;
    doc->activeLayer = objects.get();
    const bool read = LoadObject2DFile(file);
    doc->activeLayer = floor;
    if (!read || !objects.get()->FirstObject) {
        return;
    }
    PlanObject* group = CreatePlanObject(ObjectKind::ComponentGeometry, 1, 0, &kBlack, &kWhite, 1.0f,
                                         kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, nullptr, floor, nullptr);
    if (!group) {
        return;
    }
    group->PlanBits = door->PlanBits;
    // Pushed at the front: the members end in the reverse of the file's order.
    while (PlanObject* member = objects.TakeFirst()) {
        member->PlanBits = door->PlanBits;
        member->Parent = group;
        member->Layer = floor;
        member->Next = group->FirstChild;
        if (group->FirstChild) {
            group->FirstChild->Prev = member;
        }
        group->FirstChild = member;
    }
    UpdateObjectBoundsAll(group);
    float bounds[4];
    CentreObjectInPlanView(group, 0, bounds);
    // The middle of the hardware's height range at height 0.
    float extent[6];
    SetEmptyExtentBox(extent);
    ExtendExtentsByObject(group, 0, extent, 0);
    const float middle = (extent[0] + extent[3]) / 2;
    for (PathPoint* p = group->FirstPoint; p; p = p->Next) {
        p->Height -= middle;
    }
    for (PlanObject* member = group->FirstChild; member; member = member->Next) {
        for (PathPoint* p = member->FirstPoint; p; p = p->Next) {
            p->Height -= middle;
        }
        UpdateObjectBoundsAll(member);
    }
    UpdateObjectBoundsAll(group);
    FreePlanObjectList(&record->customParts[kHardwarePartList]);
    group->Parent = door;
    record->customParts[kHardwarePartList] = group;
}
