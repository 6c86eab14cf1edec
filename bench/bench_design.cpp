// The generated benchmark design.
#include "bench_design.h"

#include <cmath>
#include <initializer_list>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

// Builds a repeatable in-memory design for benchmarks to work on. CreateBenchDesign makes the
// settings and floors current, then asks MakeObject for one object per index, and Shape draws each
// one as rings of points. Parts and doors are made with a null layer, so they join no layer's
// list; they hang from their owner through GeneratedParts, KindData or FirstChild instead.
// FreeBenchDesign takes the design down again, and HangBenchOpening adds a single door or window
// to a wall the caller already has.
PlanObject* Shape(Layer* layer, int16_t kind, float x, float y, float size, int corners, int16_t rows = 1) {
    PlanObject* obj = CreatePlanObject(kind, 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr,
                                       nullptr, nullptr, nullptr, layer, nullptr);
    if (!obj) {
        return nullptr;
    }
    // Each row repeats the same ring 12 units lower: three rows lie at heights 0, -12 and -24. The
    // points go into one list row after row, so PointRows below must match the number of rings
    // appended.
    for (int row = 0; row < rows; row++) {
        for (int i = 0; i < corners; i++) {
            // Corners are spaced evenly round a circle, starting at (x + size, y); 8 corners stand
            // 45 degrees apart.
            const float a = 6.2831853f * i / corners;
            PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, x + size * std::cos(a), -12.0f * row, y + size * std::sin(a),
                                           nullptr, nullptr, obj);
            // Materials vary by corner and repeat in each row, so a 24-corner shape uses 1500 to
            // 1523 here.
            p->Material = 1500 + i;
            p->Material2 = 2200 + i;
            AppendPathPoint(p, obj);
        }
    }
    obj->PointRows = rows;
    obj->Material2 = 1500;
    obj->Material3 = 2213;
    if (layer) {
        AddObjectToLayer(obj, layer);
    }
    return obj;
}

// A part kept in the owner's generated parts, with the reference the 3D dispatch walks.
void AddPart(PlanObject* owner, PlanObject* part) {
    // The part was made without a layer, so it takes its owner's here.
    part->Layer = owner->Layer;
    AppendObjectToList(&owner->GeneratedParts, part);
    // KindData refers to the first part only; parts added later are reached through the
    // GeneratedParts list.
    if (!owner->KindData) {
        owner->KindData = part;
    }
}

// A mix of what designs hold: slabs with side strips, plants, shapes, library objects, railings,
// and walls with doors.
PlanObject* MakeObject(Layer* layer, int i) {
    // Index 125 lands in column 5 of row 2, at x = 400, y = 160.
    const float x = (float)(i % 60) * 80.0f, y = (float)(i / 60) * 80.0f;
    switch (i % 8) {
    case 0: {
        PlanObject* floor = Shape(layer, ObjectKind::Floor, x, y, 30, 8);
        floor->Params[2] = 6;
        AddPart(floor, Shape(nullptr, 52, x, y, 30, 8, 2));
        return floor;
    }
    case 1:
        return Shape(layer, ObjectKind::Plant, x, y, 10, 6);
    case 2: {
        PlanObject* railing = Shape(layer, ObjectKind::Railing, x, y, 20, 2);
        AddPart(railing, Shape(nullptr, ObjectKind::Polygon, x, y, 20, 12, 3));
        return railing;
    }
    case 3: {
        PlanObject* wall = Shape(layer, ObjectKind::Wall, x, y, 30, 2);
        wall->RowsClosed = 0;
        PlanObject* door = Shape(nullptr, ObjectKind::Door, x, y, 5, 2);
        // Shape got a null layer, so the door's parent and layer are set by hand and it is reached
        // through the wall's children.
        door->Parent = wall;
        door->Layer = layer;
        AppendObjectToList(&wall->FirstChild, door);
        // A door's KindData holds its OpeningRecord, so its part hangs from that record and
        // AddPart is not used.
        OpeningRecord* opening = AllocRecordOf<OpeningRecord>("OpeningRecord");
        opening->generatedParts = Shape(nullptr, ObjectKind::OpeningPart, x, y, 5, 4, 2);
        door->KindData = opening;
        return wall;
    }
    case 4:
        return Shape(layer, ObjectKind::LibraryObject, x, y, 12, 24);
    case 5: {
        PlanObject* deck = Shape(layer, ObjectKind::Deck, x, y, 30, 6);
        deck->Params[0] = 24;
        AddPart(deck, Shape(nullptr, 52, x, y, 30, 6, 2));
        return deck;
    }
    default:
        // Indices with remainder 6 or 7 become polygons of 5 to 11 corners: index 6 gives 11,
        // index 7 gives 5.
        return Shape(layer, ObjectKind::Polygon, x, y, 15, 5 + i % 7);
    }
}

} // namespace

PlanObject* CreateBenchDesign(Document* doc, int objectCount) {
    doc->settings = CreateDesignSettings();
    g_App.currentDocument = doc;
    for (const char* name : {kFirstFloorName, kSecondFloorName, kThirdFloorName}) {
        AppendFloor(CreateLayer(name, 1, name == kFirstFloorName, nullptr));
    }
    PlanObject* edited = nullptr;
    for (int i = 0; i < objectCount; i++) {
        // With an odd count the second floor gets the extra object: of 5 objects, 0 and 1 go on
        // the first floor, 2 to 4 on the second.
        PlanObject* obj = MakeObject(i < objectCount / 2 ? doc->firstLayer : doc->firstLayer->Next, i);
        if (i == objectCount / 3 && obj && obj->Kind == ObjectKind::Floor) {
            edited = obj;
        }
        // Together with the test above, this keeps the first slab at or after a third of the way
        // through. For 100 objects the search starts at 33 and settles on 40, the next multiple of
        // 8.
        edited = edited ? edited : (obj && obj->Kind == ObjectKind::Floor && i > objectCount / 3 ? obj : nullptr);
    }
    return edited;
}

void FreeBenchDesign(Document* doc) {
    // The loop relies on FreeLayer moving doc->firstLayer on to the next layer.
    while (doc->firstLayer) {
        FreeLayer(doc->firstLayer);
    }
    FreeRecord(doc->settings);
    doc->settings = nullptr;
    g_App.currentDocument = nullptr;
}

PlanObject* HangBenchOpening(PlanObject* wall, PathPoint* start, int16_t kind, int16_t style, float offset,
                             float length, float height, float sill) {
    PlanObject* item = CreatePlanObject(kind, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr,
                                        nullptr, nullptr, wall, wall->Layer, nullptr);
    OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
    // Both allocations are checked together, so when one fails the other is released before the
    // item has joined the wall's children.
    if (!item || !record) {
        FreePlanObject(item);
        FreeRecord(record);
        return nullptr;
    }
    record->ownerKind = kind;
    record->style = style;
    record->segmentStart = start;
    record->segmentEnd = start->Next;
    record->offset = offset;
    // The same centre measured from the section's other end: a 240-unit section with offset 90
    // gives 150.
    record->offsetEnd = length - offset;
    record->width = 72.0f;
    record->height = height;
    record->elevation = sill;
    item->KindData = record;
    AppendObjectToList(&wall->FirstChild, item);
    return item;
}
