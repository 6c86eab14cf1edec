// Appliance models and pulls read from the library into groups that cabinets own.
#include "building/cabinets/cabinet_hardware.h"

#include <cmath>
#include <string>

#include "building/cabinets/cabinet_transforms.h"
#include "core/app/app_state.h"
#include "core/edits/object_transforms.h"
#include "core/edits/selection.h"
#include "core/geometry/extents.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_scene.h"
#include "core/records/cabinet_record.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/wait_cursor.h"
#include "io/byte_stream.h"
#include "io/object_exchange_files.h"

namespace {

struct ApplianceRow {
    int32_t baseStyle;
    int16_t subStyle;  // 0: any
    const char* file;
};

constexpr ApplianceRow kApplianceModels[] = {
    {4000, 4008, "\\Objects\\Symbol3D\\OvenRange.qtm"},
    {4000, 4010, "\\Objects\\Symbol3D\\BaseOven.qtm"},
    {4000, 4011, "\\Objects\\Symbol3D\\Range.qtm"},
    {4000, 4017, "\\Objects\\Symbol3D\\dishwasher.qtm"},
    {4000, 4031, "\\Objects\\Symbol3D\\gasgrill2.qtm"},
    {4000, 4032, "\\Objects\\Symbol3D\\gasgrill4.qtm"},
    {4000, 4033, "\\Objects\\Symbol3D\\sideburner.qtm"},
    {4000, 4034, "\\Objects\\Symbol3D\\ExtFrig.qtm"},
    {4000, 4036, "\\Objects\\Symbol3D\\icechest.qtm"},
    {4000, 4037, "\\Objects\\Symbol3D\\buffet.qtm"},
    {4000, 4038, "\\Objects\\Symbol3D\\trashcan.qtm"},
    {4000, 4039, "\\Objects\\Symbol3D\\extsink.qtm"},
    {4001, 4009, "\\Objects\\Symbol3D\\Microwave.qtm"},
    {4004, 4012, "\\Objects\\Symbol3D\\Range.qtm"},
    {4005, 4015, "\\Objects\\Symbol3D\\stackedfridge.qtm"},
    {4005, 4016, "\\Objects\\Symbol3D\\sidebysidefridge.qtm"},
    {4006, 0, "\\Objects\\Symbol3D\\DoubleOven.qtm"},
    {4007, 0, "\\Objects\\Symbol3D\\SingleOven.qtm"},
    {4008, 0, "\\Objects\\Symbol3D\\BaseOvenUnit.qtm"},
    {4031, 0, "\\Objects\\Symbol3D\\gasgrill2.qtm"},
    {4032, 0, "\\Objects\\Symbol3D\\gasgrill4.qtm"},
    {4033, 0, "\\Objects\\Symbol3D\\sideburner.qtm"},
    // A record of base style 4037 shows the side burner; a buffet is base style 4000.
    {4037, 0, "\\Objects\\Symbol3D\\sideburner.qtm"},
};

const RGB16 kWhite16 = {65535, 65535, 65535};
const RGB16 kBlack16 = {0, 0, 0};

// While the design stream carries a file through its buffer or the private clipboard, no other
// file may be read through it.
bool StreamBusy() {
    return g_Stream.Buffered || g_Stream.ClipboardMode;
}

// The objects of a file, read into a layer of their own ("tempLayer") made current for the
// read; the caller takes what it wants and frees the layer. Null when no layer can be made.
Layer* ReadIntoTemporaryLayer(const std::string& path) {
    Document* doc = g_App.currentDocument;
    Layer* temporary = CreateLayer("tempLayer", 1, 1, nullptr);
    if (!temporary) {
        return nullptr;
    }
    WaitCursor wait;
    Layer* former = doc->activeLayer;
    doc->activeLayer = temporary;
    LoadObject2DFile(path.c_str());
    doc->activeLayer = former;
    return temporary;
}

// Moves every object of the layer to the head of the group's members, its 3D records dropped, in
// the given plans and, when subkind is not 0, of that subkind.
void MoveLayerIntoGroup(Layer* from, PlanObject* group, int32_t planBits, int32_t subkind) {
    while (PlanObject* obj = from->FirstObject) {
        DropObjectSceneRecords(obj);
        UnlinkPlanObject(obj);
        obj->PlanBits = planBits;
        if (subkind != 0) {
            obj->Subkind = subkind;
        }
        obj->Parent = group;
        // The pieces inside it too: the temporary layer they were read on is freed afterwards.
        SetLayerOfTree(obj, group->Layer);
        obj->Next = group->FirstChild;
        if (group->FirstChild) {
            group->FirstChild->Prev = obj;
        }
        group->FirstChild = obj;
    }
}

PlanObject* NewGroup(RGB16 fill, RGB16 line, PlanObject* parent, Layer* layer, int32_t planBits,
                     int32_t subkind) {
    PlanObject* group = CreatePlanObject(ObjectKind::LibraryObject, 1, 0, &fill, &line, 1.0f, kInsideFrameLineStyle,
                                         0, nullptr, nullptr, nullptr, parent, layer, nullptr);
    if (group) {
        group->Subkind = subkind;
        group->PlanBits = planBits;
        group->IntParams[0] = 0;
    }
    return group;
}

void MeasureGroup(PlanObject* group) {
    float bounds[4];
    SetEmptyScreenBox(bounds);
    AddObjectExtent(group, 0, bounds, 1, 0);
    float extent[6];
    SetEmptyExtentBox(extent);
    ExtendExtentsByObject(group, 0, extent, 1);
    if (!IsEmptyExtentBox(extent)) {
        for (int i = 0; i < 6; i++) {
            group->Extent3D[i] = extent[i];
        }
    }
    if (!IsEmptyScreenBox(bounds)) {
        for (int i = 0; i < 4; i++) {
            group->Bounds2D[i] = bounds[i];
        }
    }
}

PlanObject** HardwareSlot(CabinetRecord* record, int32_t partCode) {
    switch (partCode) {
    case kDoorHardwareCode: return &record->doorHardware;
    case kDrawerHardwareCode: return &record->drawerHardware;
    case kTopDoorHardwareCode: return &record->topDoorHardware;
    default: return nullptr;
    }
}

} // namespace

const char* ApplianceSymbolFile(int32_t baseStyle, int16_t subStyle) {
    for (const ApplianceRow& row : kApplianceModels) {
        if (row.baseStyle == baseStyle && (row.subStyle == 0 || row.subStyle == subStyle)) {
            return row.file;
        }
    }
    return nullptr;
}

void PlaceApplianceSymbols(int16_t baseStyle, PlanObject* cabinet) {
    if (!cabinet || StreamBusy()) {
        return;
    }
    auto* record = static_cast<CabinetRecord*>(cabinet->OwnedRecord);
    Document* doc = g_App.currentDocument;
    const char* root = LibraryRootFolder();
    if (!record || !root || !doc || !doc->settings) {
        return;
    }
    const char* file = ApplianceSymbolFile(baseStyle, record->subStyle);
    if (!file) {
        return;
    }
    Layer* temporary = ReadIntoTemporaryLayer(std::string(root) + file);
    if (!temporary) {
        return;
    }
    // The model lives on its cabinet's floor, as the parts do: a design read floor by floor seats
    // appliances while another floor is active.
    Layer* floor = cabinet->Layer ? cabinet->Layer : doc->activeLayer;
    PlanObject* group = NewGroup(cabinet->FillColour, cabinet->LineColour, cabinet, floor, cabinet->PlanBits,
                                 kSubkindApplianceGroup);
    if (group) {
        MoveLayerIntoGroup(temporary, group, cabinet->PlanBits, 0);
        MeasureGroup(group);
        SetLinkedObject(cabinet, group);
        // Linking takes it off every list, floor included; it stays its cabinet's, on its floor.
        group->Parent = cabinet;
        group->Layer = floor;
    }
    FreeLayer(temporary);
}

int LoadCabinetHardware(CabinetRecord* record, int32_t partCode, const char* path, int32_t planBits) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !path || !record || !LibraryRootFolder()) {
        return 0;
    }
    Layer* temporary = ReadIntoTemporaryLayer(path);
    if (!temporary) {
        return 0;
    }
    // The pull belongs to a record, not to a floor: its copies on the fronts take their part's.
    PlanObject* group = NewGroup(kBlack16, kWhite16, nullptr, doc->activeLayer, planBits, partCode);
    if (group) {
        MoveLayerIntoGroup(temporary, group, planBits, partCode);
        MeasureGroup(group);
        CentreObjectOnExtents(group, 1, nullptr);
        // Centred on height 0 as well: a pull is placed by its middle.
        const float lift = -(group->Extent3D[0] + group->Extent3D[3]) / 2.0f;
        {
            ViewPlaneScope plane(doc->settings, kFrontPlane);
            TransformRecord move = {};
            move.delta[1] = lift;
            SetObjectSelected(group, kSelectObjects, 0);
            TranslateWithMembers(group, move);
            SetObjectSelected(group, kDeselectObjects, 0);
        }
        MeasureGroup(group);
        if (PlanObject** slot = HardwareSlot(record, partCode)) {
            FreePlanObjectList(slot);
            *slot = group;
        } else {
            FreePlanObject(group);
        }
    }
    FreeLayer(temporary);
    return 1;
}

void CentreObjectOnExtents(PlanObject* obj, uint8_t option, float* bounds) {
    Document* doc = g_App.currentDocument;
    if (bounds) {
        bounds[0] = bounds[1] = bounds[2] = bounds[3] = 0.0f;
    }
    if (!obj || !doc || !doc->settings) {
        return;
    }
    float extent[6];
    SetEmptyExtentBox(extent);
    ExtendExtentsByObject(obj, 0, extent, option);
    if (IsEmptyExtentBox(extent)) {
        return;
    }
    const DesignSettings* s = doc->settings;
    // Each bound as a whole number, the half-width truncated: -2400 counts as -2399.
    const int32_t minZ = (int32_t)(s->BoundsMinZ + 0.5f), minX = (int32_t)(s->BoundsMinX + 0.5f);
    const int32_t maxZ = (int32_t)(s->BoundsMaxZ + 0.5f), maxX = (int32_t)(s->BoundsMaxX + 0.5f);
    const float targetX = (float)(minX + (maxX - minX) / 2);
    const float targetZ = (float)(minZ + (maxZ - minZ) / 2);
    TransformRecord move = {};
    move.delta[0] = targetX - (extent[1] + extent[4]) / 2.0f;
    move.delta[2] = targetZ - (extent[2] + extent[5]) / 2.0f;
    TranslateWithMembers(obj, move);
    MeasureGroup(obj);
    if (bounds) {
        for (int i = 0; i < 4; i++) {
            bounds[i] = obj->Bounds2D[i];
        }
    }
}
