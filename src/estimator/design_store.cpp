// The estimator's document, its settings defaults and its own record operations.
#include "estimator/design_store.h"

#include <windows.h>

#include <cstring>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/object_mirroring.h"
#include "core/geometry/object_bounds.h"
#include "core/needs/needs_materials.h"
#include "core/needs/needs_navigation.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/object_duplication.h"
#include "core/records/palettes.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/plant_info.h"
#include "core/records/saved_view.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"

// Builds, fills and frees the estimator's document, and makes or copies the plan objects and path
// points in it. Most of this runs through g_App.currentDocument: the layer and palette calls take
// no document argument, so the right document has to be current before they run.
// CreateEstimatorDocument leaves its document current, while FreeEstimatorDocument borrows that
// place through a DocumentScope and then gives it back. Settings are built in layers, a new
// design's values first, then the estimator's table, then a zeroed tail. DuplicatePlanObject
// copies an object by value, cuts the pointers it shares with the source, and then gives it points
// and a place in a list.
int32_t ExchangeFileVersion = 0;

// The initial 0 counts as an older version, so a design that came from no exchange file gives
// false, as 11999 does; 12000 gives true.
bool RailingsHaveOwnMaterials() {
    return ExchangeFileVersion >= 12000;
}

namespace {

constexpr int32_t kFirstImageMaterial = 50000;
// Holds the number the next call will hand out, not the last one given.
int32_t g_NextImageMaterial = kFirstImageMaterial;

// The places where the estimator's settings defaults differ from a new design's, by byte offset
// in the stored block.
enum class Width { Int16, Int32, Float, Byte };

// A double holds every value of the three integer widths and the float entries alike, so one table
// serves all four; PutValue narrows it on writing.
struct SettingsDefault {
    size_t offset;
    Width width;
    double value;
};

// An entry must end before kMainProgramPart, because InitDesignSettingsDefaults zeroes from there
// on after writing the table. The last one ends at 3666 + 2 = 3668, below 3698.
const SettingsDefault kEstimatorDefaults[] = {
    {128, Width::Int16, 0x4040}, {130, Width::Int16, 0x8888}, {132, Width::Int16, 0xF8F8},
    {134, Width::Int16, 0xF8F8}, {162, Width::Int16, 8},      {168, Width::Int16, 5},
    {336, Width::Int16, -1},     {338, Width::Int16, -1},     {340, Width::Int16, -1},
    {342, Width::Int16, 3},      {352, Width::Int16, 10},     {786, Width::Int16, 1150},
    {1382, Width::Float, 25000}, {1506, Width::Int16, 0},     {1556, Width::Float, 72},
    {1560, Width::Float, 72},    {1584, Width::Float, 24},    {1664, Width::Int32, -16},
    {1728, Width::Float, 96},    {1748, Width::Int16, 0x4040}, {1750, Width::Int16, 0x8888},
    {1888, Width::Float, 20},    {1900, Width::Float, 1.2},   {2952, Width::Byte, 0},
    {3470, Width::Int32, 8},     {3474, Width::Int32, 8},     {3519, Width::Byte, 0},
    {3656, Width::Int16, 0xA8A8}, {3658, Width::Int16, 0xB0B0}, {3660, Width::Int16, 0xC8C8},
    {3662, Width::Int16, 0xDEDE}, {3664, Width::Int16, 0xE3E3}, {3666, Width::Int16, 0xF1F1},
};

// The part of the block from here on is the main program's own: the estimator leaves it zero.
constexpr size_t kMainProgramPart = 3698;

void PutValue(DesignSettings* settings, const SettingsDefault& d) {
    uint8_t* bytes = reinterpret_cast<uint8_t*>(settings) + d.offset;
    switch (d.width) {
    case Width::Int16: {
        // Goes through int32_t because converting a negative double straight to an unsigned type
        // is undefined. So -1 becomes 0xFFFF, and 0xF8F8, too large for a signed 16-bit value,
        // keeps its bits.
        const uint16_t value = (uint16_t)(int32_t)d.value;
        memcpy(bytes, &value, sizeof value);
        break;
    }
    case Width::Int32: {
        const int32_t value = (int32_t)d.value;
        // memcpy rather than a pointer cast, since offsets such as 3470 are not multiples of four.
        memcpy(bytes, &value, sizeof value);
        break;
    }
    case Width::Float: {
        const float value = (float)d.value;
        memcpy(bytes, &value, sizeof value);
        break;
    }
    case Width::Byte:
        *bytes = (uint8_t)(int32_t)d.value;
        break;
    }
}


const char* const kFloorNames[] = {kFirstFloorName, kSecondFloorName, kThirdFloorName};

} // namespace

// The initialiser saves the old pointer before the body replaces it. Scopes may nest, as each
// restores what it found when it began.
DocumentScope::DocumentScope(Document* doc) : previous_(g_App.currentDocument) {
    g_App.currentDocument = doc;
}

DocumentScope::~DocumentScope() {
    g_App.currentDocument = previous_;
}

void InitDesignSettingsDefaults(DesignSettings* settings) {
    if (!settings) {
        return;
    }
    // The full initialisation has to come first: it would overwrite the table's values if it ran
    // after them.
    InitDesignSettings(settings);
    for (const SettingsDefault& d : kEstimatorDefaults) {
        PutValue(settings, d);
    }
    uint8_t* bytes = reinterpret_cast<uint8_t*>(settings);
    memset(bytes + kMainProgramPart, 0, kDesignSettingsSize - kMainProgramPart);
}

DesignSettings* CreateEstimatorSettings() {
    DesignSettings* settings = AllocRecordOf<DesignSettings>("DesignSettings");
    // A failed allocation passes through here as null and is returned as null.
    InitDesignSettingsDefaults(settings);
    return settings;
}

Document* CreateEstimatorDocument() {
    Document* doc = AllocRecordOf<Document>("Document");
    if (!doc) {
        return nullptr;
    }
    doc->settings = CreateEstimatorSettings();
    if (!doc->settings) {
        // The current design has not been changed yet at this point, so a failure leaves the
        // caller's design in place.
        FreeRecord(doc);
        return nullptr;
    }
    SetDefaultSunTime(&doc->sun.sunTime);
    // Must precede the floors and the palette, whose calls find their document through this
    // pointer.
    g_App.currentDocument = doc;
    for (int i = 0; i < 3; i++) {
        Layer* floor = CreateLayer(kFloorNames[i], 1, i == 0 ? 1 : 0, nullptr);
        if (!floor) {
            if (i == 0) {
                MessageBeep(0);
            }
            // A floor that fails is left out and the next one is still tried, so the returned
            // document may have fewer than three floors. The same goes for the palette.
            continue;
        }
        AppendFloor(floor);
    }
    if (Palette* palette = CreateDefaultPalette()) {
        palette->active = 1;
    }
    return doc;
}

void FreeEstimatorDocument(Document* doc) {
    if (!doc) {
        return;
    }
    {
        // The calls below that take no document would otherwise free the palettes, views and
        // textures of whichever design is current. The block ends before the comparison that
        // follows, which needs the restored pointer.
        DocumentScope scope(doc);
        // Reads the head afresh on each pass, so it relies on FreeLayer unlinking the layer it
        // frees.
        while (doc->firstLayer) {
            FreeLayer(doc->firstLayer);
        }
        FreeAllPalettes();
        FreeSavedViews();
        FreeTextureNames();
        FreeRecord(doc->path);
        FreeRecord(doc->settings);
    }
    // Covers the case where this document was current before the call; the pointer would otherwise
    // refer to freed memory.
    if (g_App.currentDocument == doc) {
        g_App.currentDocument = nullptr;
    }
    FreeRecord(doc);
}

int32_t TakeImageMaterialNumber() {
    // Returns the value before the increment: 50000 first, then 50001. Numbers are not given back.
    return g_NextImageMaterial++;
}

namespace estimator_design {

PlanObject* CreatePlanObject(int16_t kind, uint8_t closed, uint8_t selectable, const RGB16* fillColour,
                             const RGB16* lineColour, float lineWidth, int16_t lineStyle, int16_t option,
                             const float* bounds, PathPoint* firstPoint, PlanObject* firstChild, PlanObject* parent,
                             Layer* layer, void* kindData) {
    const Document* doc = g_App.currentDocument;
    if (doc && doc->settings) {
        // The leading :: selects the global function; without it this one would call itself.
        PlanObject* obj = ::CreatePlanObject(kind, closed, selectable, fillColour, lineColour, lineWidth, lineStyle,
                                             option, bounds, firstPoint, firstChild, parent, layer, kindData);
        if (obj) {
            // Everything the main program sets after the serial stays zero here.
            const size_t from = offsetof(PlanObject, Serial) + sizeof obj->Serial;
            // Depends on the field order in PlanObject: the bytes between Serial and Next are
            // cleared, while Next and what is laid out after it keep the values from the call
            // above.
            const size_t to = offsetof(PlanObject, Next);
            memset(reinterpret_cast<uint8_t*>(obj) + from, 0, to - from);
        }
        return obj;
    }
    if (doc) {
        ShowMessageBox(FrameWindow(), "Cannot create the object - this document is not initialized.",
                       g_App.messageCaption, MB_OK);
    }
    PlanObject* obj = AllocRecordOf<PlanObject>("PlanObject");
    if (!obj) {
        return nullptr;
    }
    obj->Kind = kind;
    obj->Closed = closed;
    obj->Selectable = selectable;
    if (fillColour) {
        obj->FillColour = *fillColour;
    }
    if (lineColour) {
        obj->LineColour = *lineColour;
    }
    obj->LineWidth = lineWidth;
    obj->LineStyle = lineStyle;
    obj->Option = option;
    if (bounds) {
        // Copies the size of the whole field, so the caller's array must be at least that large.
        memcpy(obj->Bounds2D, bounds, sizeof obj->Bounds2D);
    }
    obj->FirstPoint = firstPoint;
    obj->FirstChild = firstChild;
    // Sets the pointer alone; the parent's list of children is not changed.
    obj->Parent = parent;
    obj->Layer = layer;
    obj->KindData = kindData;
    return obj;
}

PathPoint* CreatePathPoint(int16_t segmentKind, uint8_t selected, uint8_t locked, const float* controlA, float x,
                           float height, float y, const float* controlB, const float* controlC, PlanObject* owner) {
    PathPoint* point = AllocRecordOf<PathPoint>("PathPoint");
    if (!point) {
        return nullptr;
    }
    point->SegmentKind = segmentKind;
    point->Selected = selected;
    point->Selectable = 1;
    point->Locked = locked;
    for (int i = 0; i < 3; i++) {
        point->ControlA[i] = controlA ? controlA[i] : 0.0f;
        point->ControlB[i] = controlB ? controlB[i] : 0.0f;
        point->ControlC[i] = controlC ? controlC[i] : 0.0f;
    }
    point->X = x;
    point->Height = height;
    point->Y = y;
    point->Owner = owner;
    point->DistanceAlongRow = 1.0f;
    point->RowLength = 1.0f;
    point->Colour = point->Colour2 = RGB16{0xFFFF, 0xFFFF, 0xFFFF};
    for (auto& pair : point->TextureScales) {
        pair[0] = pair[1] = 100;
    }
    return point;
}

void CopyPathPoints(const PlanObject* source, PlanObject* target, float dx, float dy, uint8_t selected) {
    if (!source || !target) {
        return;
    }
    // Found once, then moved along with each copy, which keeps the source's order without
    // searching for the end again. Source and target must be different objects, or the walk would
    // run on into the points it appends.
    PathPoint* last = LastPathPoint(target);
    for (const PathPoint* p = source->FirstPoint; p; p = p->Next) {
        PathPoint* copy = AllocRecordOf<PathPoint>("PathPoint");
        if (!copy) {
            continue;
        }
        *copy = *p;
        // The copy by value brought the source's neighbours along, so they are cleared before the
        // point is linked into the target.
        copy->Prev = copy->Next = nullptr;
        copy->X = p->X + dx;
        copy->Y = p->Y + dy;
        copy->Selected = selected;
        copy->Selectable = 1;
        InsertPathPointAfter(copy, target, last);
        last = copy;
    }
}

PlanObject* DuplicatePlanObject(PlanObject* source, PlanObject* parent, PlanObject* previous, float dx, float dy,
                                uint8_t linkToFloor, int16_t command) {
    if (!source) {
        return nullptr;
    }
    PlanObject* copy = AllocRecordOf<PlanObject>("PlanObject");
    if (!copy) {
        return nullptr;
    }
    *copy = *source;
    // The copy owns none of the source's lists, texts or records.
    copy->Prev = copy->Next = nullptr;
    // Must be cleared before CopyPathPoints runs, which would otherwise find the source's last
    // point through the copy and append to the source's outline.
    copy->FirstPoint = nullptr;
    copy->PointCount = 0;
    copy->FirstChild = copy->GeneratedParts = copy->ComponentParts = copy->LinkedObject = nullptr;
    copy->Parent = nullptr;
    copy->KindData = copy->OwnedRecord = copy->OwnedBuffer = nullptr;
    copy->FontRecord = nullptr;
    copy->Text1 = copy->Text2 = nullptr;
    copy->PlantInfo = source->PlantInfo ? DuplicatePlantInfo(source->PlantInfo) : nullptr;
    // Even entries take dy and odd ones dx: with dx 12 and dy 5, {10, 20, 30, 40} becomes {15, 32,
    // 35, 52}.
    for (int i = 0; i < 4; i += 2) {
        copy->Bounds2D[i] += dy;
        copy->Bounds2D[i + 1] += dx;
    }
    const bool mirror = command == kMirrorHorizontalCommand || command == kMirrorVerticalCommand;
    CopyPathPoints(source, copy, dx, dy, mirror || command == kFenceEdgingCopyCommand ? 1 : 0);
    // Mirrors the copy's own points once they are moved, and before the bounds are recomputed from
    // the result.
    if (mirror) {
        MirrorObjectPoints(copy, command == kMirrorHorizontalCommand ? 1 : 0);
    }
    UpdateObjectBoundsAll(copy);
    // A given neighbour wins over a given parent, and both win over linkToFloor. Parent and layer
    // then come from the neighbour or parent, not from the source.
    if (previous) {
        copy->Parent = previous->Parent;
        copy->Layer = previous->Layer;
        copy->Prev = previous;
        copy->Next = previous->Next;
        if (previous->Next) {
            previous->Next->Prev = copy;
        }
        previous->Next = copy;
    } else if (parent) {
        copy->Parent = parent;
        copy->Layer = parent->Layer;
        // Goes in at the head, so repeated calls with just a parent leave the copies in reverse
        // order.
        copy->Next = parent->FirstChild;
        if (parent->FirstChild) {
            parent->FirstChild->Prev = copy;
        }
        parent->FirstChild = copy;
    } else if (linkToFloor && source->Layer) {
        AddObjectToLayer(copy, source->Layer);
    } else {
        // The value copy still named the source's layer, though the copy is in no layer's list.
        copy->Layer = nullptr;
    }
    return copy;
}

} // namespace estimator_design
