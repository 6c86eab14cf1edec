// The scaler's plan objects and outline points: creation with their defaults, linking, and
// freeing with everything they own.
#include "scaler/plan_objects.h"

#include <cstring>

#include "core/base/memory.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "scaler/document.h"
#include "scaler/document_view.h"
#include "scaler/list_links.h"
#include "scaler/scaler_state.h"
#include "scaler/scene_lists.h"

namespace scaler {

// Creates, links and frees the plan's objects and their outline points. Creation fills a zeroed
// record and numbers it from the program-wide counters, but links nothing; AppendPathPoint and
// AddObjectToLayer do that afterwards. An object sits in one sibling list, headed by its parent or
// its layer, and UnlinkPlanObject takes it out of either. FreePlanObject builds on these: it drops
// the scene records, unlinks the object, releases what it owns and then frees its members the same
// way.
int32_t g_NextObjectSerial = 1;
int32_t g_NextPointId = 1;
int32_t g_NextPictureTextureId = 1;

namespace {

constexpr RGB16 kUnsetColour = {0xFFFF, 0xFFFF, 0xFFFF};

} // namespace

// The pointers are only stored: the object enters no list, the given points and children do not
// get it as owner or parent, and pointCount stays 0 even with a firstPoint. The two early returns
// below use up no serial number.
PlanObject* CreatePlanObjectOld(int16_t kind, uint8_t closed, uint8_t selectable, const RGB16* lineColour,
                                const RGB16* fillColour, float lineWidth, int16_t lineStyle, int16_t option,
                                const float* bounds, PathPoint* firstPoint, PlanObject* firstChild,
                                PlanObject* parent, Layer* layer, void* extra) {
    PlanObject* obj = AllocRecordOf<PlanObject>("PlanObject");
    if (!obj) {
        return nullptr;
    }
    Document* document = g_View.document;
    if (!document) {
        return obj;
    }
    const DesignSettings* settings = document->settings;
    if (!settings) {
        ShowMessageBox(nullptr, "Cannot create the object - this document is not initialized.", g_Run.caption, MB_OK);
        return obj;
    }
    obj->kind = kind;
    obj->closed = closed;
    obj->selectable = selectable;
    if (lineColour) {
        obj->lineColour = *lineColour;
    }
    if (fillColour) {
        obj->fillColour = *fillColour;
    }
    obj->lineWidth = lineWidth;
    obj->lineStyle = lineStyle;
    obj->option = option;
    if (bounds) {
        memcpy(obj->bounds2D, bounds, sizeof obj->bounds2D);
    }
    // The point list is taken over, not copied, and FreePlanObject later frees it with the object.
    obj->firstPoint = firstPoint;
    obj->firstChild = firstChild;
    obj->parent = parent;
    obj->layer = layer;
    obj->extra = extra;
    obj->pointRows = 1;
    obj->capped = 1;
    obj->textureAxis = 2;
    obj->rebuildFlag = 1;
    obj->ageFactor = settings->PlantAge;
    obj->elevation = settings->WorkingElevation;
    for (int16_t& scale : obj->percentScales) {
        scale = 100;
    }
    obj->serial = g_NextObjectSerial++;
    return obj;
}

// The owner is recorded, but the point joins no outline until AppendPathPoint links and counts it.
// A null curve argument leaves that curve's values at zero.
PathPoint* CreateOutlineSegment(int16_t segmentKind, uint8_t selected, uint8_t flag8, const float* curveA, float x,
                                float height, float y, const float* curveB, const float* curveC,
                                PlanObject* owner) {
    PathPoint* point = AllocRecordOf<PathPoint>("PathPoint");
    if (!point) {
        return nullptr;
    }
    point->segmentKind = segmentKind;
    point->selected = selected;
    point->flag7 = 1;
    point->flag8 = flag8;
    if (curveA) {
        memcpy(point->curveA, curveA, sizeof point->curveA);
    }
    point->x = x;
    point->height = height;
    point->y = y;
    if (curveB) {
        memcpy(point->curveB, curveB, sizeof point->curveB);
    }
    if (curveC) {
        memcpy(point->curveC, curveC, sizeof point->curveC);
    }
    point->owner = owner;
    point->textureScaleU = 1.0f;
    point->textureScaleV = 1.0f;
    // The record starts zeroed, which would read as black, so both side colours are given their
    // starting value explicitly.
    point->sideColourA = kUnsetColour;
    point->sideColourB = kUnsetColour;
    for (int16_t& scale : point->pointScales) {
        scale = 100;
    }
    point->pointId = g_NextPointId++;
    return point;
}

int32_t AppendPathPoint(PathPoint* point, PlanObject* obj) {
    if (!point || !obj) {
        return 0;
    }
    point->owner = obj;
    AppendToList(&obj->firstPoint, point);
    // The count is carried along, not recounted, so it matches the list only while points are
    // added through this function.
    return ++obj->pointCount;
}

void FreePathPoints(PlanObject* obj) {
    if (!obj) {
        return;
    }
    PathPoint* point = obj->firstPoint;
    while (point) {
        // The link is read before the record that holds it is freed.
        PathPoint* next = point->next;
        FreeRecord(point);
        point = next;
    }
    obj->firstPoint = nullptr;
    obj->pointCount = 0;
}

// The kind decides what `extra` really is: a linked record, a window handle or a list of objects.
// The kind must therefore still be the one under which `extra` was set, or the wrong cast and the
// wrong release are used. The branches null the pointer after the release, so a second call does
// nothing for them.
void ReleaseObjectExtra(PlanObject* obj) {
    if (!obj || !obj->extra) {
        return;
    }
    const int16_t kind = obj->kind;
    if (kind >= 100 && kind <= 108) {
        auto* record = static_cast<LinkedObjectRecord*>(obj->extra);
        // A measured object and its dimension point at each other through their records. Whichever
        // is released first clears the other's link but leaves the other object alive; when that
        // one is released later it finds null and does not reach into freed memory.
        PlanObject* dimension = record->dimension;
        if (dimension && dimension->extra) {
            static_cast<DimensionLinkRecord*>(dimension->extra)->object = nullptr;
        }
        FreeRecord(record);
        obj->extra = nullptr;
    } else if (kind == Kind::Dimension) {
        auto* record = static_cast<DimensionLinkRecord*>(obj->extra);
        PlanObject* measured = record->object;
        if (measured && measured->extra) {
            static_cast<LinkedObjectRecord*>(measured->extra)->dimension = nullptr;
        }
        FreeRecord(record);
        obj->extra = nullptr;
    } else if (kind == Kind::TextBox || kind == Kind::TextLabel) {
        FreeRecord(obj->extra);
        obj->extra = nullptr;
        FreeRecord(obj->paramRecord);
        obj->paramRecord = nullptr;
    } else if (kind == Kind::ChildWindow) {
        // Here `extra` is a window handle, so it is destroyed, not freed as a record.
        // DestroyWindow sends its messages before it returns, so a handler that runs meanwhile
        // still finds the handle in the object.
        HWND window = static_cast<HWND>(obj->extra);
        if (g_View.document) {
            NoOpRefreshHook();
            if (g_View.view) {
                SendMessageA(g_View.view, WM_ACTIVATE, WA_ACTIVE, 0);
            }
        }
        DestroyWindow(window);
        obj->extra = nullptr;
    } else if (kind == Kind::Metafile) {
        auto* record = static_cast<MetafileRecord*>(obj->extra);
        // The metafile handle is kept only in the record, so it has to be deleted before the
        // record is freed.
        if (record->metafile) {
            DeleteEnhMetaFile(record->metafile);
        }
        FreeRecord(record);
        obj->extra = nullptr;
    } else if (kind == Kind::Group && obj->subkind == 136) {
        FreeRecord(obj->extra);
        obj->extra = nullptr;
    } else if (kind == Kind::VistaluxImage) {
        // The picture owns the panel generated from it.
        FreePlanObjectList(static_cast<PlanObject*>(obj->extra));
        obj->extra = nullptr;
    }
}

// The steps depend on their order: the object leaves its list while its links are still valid, its
// contents go next, and the record itself goes last. Callers must not use the pointer afterwards,
// and a loop over siblings has to fetch the next link first.
int FreePlanObject(PlanObject* obj) {
    if (!obj) {
        return 0;
    }
    const int16_t kind = obj->kind;
    DropObjectSceneRecords(obj);
    if (obj->ownedBuffer) {
        FreeRecord(obj->ownedBuffer);
        obj->ownedBuffer = nullptr;
        // ownedData goes to null together with the buffer, so the picture branch further down does
        // not free it as a block of its own. That branch applies only to a picture without an
        // ownedBuffer.
        obj->ownedData = nullptr;
    }
    UnlinkPlanObject(obj);
    ReleaseObjectExtra(obj);
    FreePathPoints(obj);
    if (obj->plantInfo) {
        FreeRecord(obj->plantInfo);
        obj->plantInfo = nullptr;
    }
    if (kind == Kind::VistaluxImage && obj->ownedData) {
        FreeRecord(obj->ownedData);
        obj->ownedData = nullptr;
    }
    PlanObject* children = obj->firstChild;
    // The member list is detached first, and each member loses its parent and prev links before it
    // is freed. UnlinkPlanObject then has no way back into this half-released object or to a
    // sibling already freed.
    obj->firstChild = nullptr;
    for (PlanObject* child = children; child;) {
        PlanObject* next = child->next;
        child->parent = nullptr;
        child->prev = nullptr;
        FreePlanObject(child);
        child = next;
    }
    FreePlanObjectList(obj->secondChildren);
    obj->secondChildren = nullptr;
    FreeRecord(obj);
    return 0;
}

void FreePlanObjectList(PlanObject* first) {
    while (first) {
        // Freeing clears the links, so the next one is saved first. Starting in mid-list is
        // possible: with A, B, C and `first` = B, A is joined to C, then ends the list once C is
        // gone.
        PlanObject* next = first->next;
        FreePlanObject(first);
        first = next;
    }
}

// The object must not be in another list at this point, since its old neighbours are not updated;
// UnlinkPlanObject comes first when moving one. The parent link is left as it is.
void AddObjectToLayer(PlanObject* obj, Layer* layer) {
    if (!obj || !layer) {
        return;
    }
    obj->layer = layer;
    AppendToList(&layer->firstObject, obj);
}

PlanObject* UnlinkPlanObject(PlanObject* obj) {
    if (!obj) {
        return nullptr;
    }
    // With no previous sibling, the head is moved on only if it really is this object. One created
    // with a layer but not yet added has no neighbours and is not the head, so the layer's list
    // stays untouched.
    if (obj->prev) {
        obj->prev->next = obj->next;
    } else if (obj->parent && obj->parent->firstChild == obj) {
        obj->parent->firstChild = obj->next;
    } else if (obj->layer && obj->layer->firstObject == obj) {
        obj->layer->firstObject = obj->next;
    }
    if (obj->next) {
        obj->next->prev = obj->prev;
    }
    obj->prev = nullptr;
    obj->next = nullptr;
    // The parent link survives the unlinking, so GetRootObject still climbs from this object to
    // its former group until the caller resets it.
    obj->layer = nullptr;
    return obj;
}

// Climbs the parent links alone; layers play no part. The chain must end in an object without a
// parent, or the loop does not finish.
PlanObject* GetRootObject(PlanObject* obj) {
    while (obj && obj->parent) {
        obj = obj->parent;
    }
    return obj;
}

void ClearPointMarks(int value) {
    Document* document = g_View.document;
    if (!document || !document->currentFloor) {
        return;
    }
    // Any nonzero value becomes exactly 1; a plain cast to uint8_t would turn 256 into 0.
    const uint8_t mark = value ? 1 : 0;
    // Only the objects linked directly to the floor are visited; the points of group members keep
    // their marks.
    for (PlanObject* obj = document->currentFloor->firstObject; obj; obj = obj->next) {
        if (obj->kind == Kind::VistaluxImage) {
            continue;
        }
        for (PathPoint* point = obj->firstPoint; point; point = point->next) {
            point->selected = mark;
        }
    }
}

} // namespace scaler
