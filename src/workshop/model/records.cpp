// Creating, linking, counting and freeing the workshop's layers, shapes and points.
#include "workshop/model/records.h"

#include <windows.h>

#include <cmath>
#include <cstring>

#include "core/base/memory.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

namespace {

// Makes, links, searches and frees the records of a design: a layer heads a doubly linked list of
// shapes, and a shape heads one of points and, for a group, one of member shapes. Creating a
// record does not link it; a separate append or insert call does that and sets the back pointers.
// Freeing relies on those pointers, since a shape takes itself out of its list through its
// neighbour, parent or layer, and whoever frees a list repeats that until the head is null. The
// layer functions work on CurrentDocument and do nothing, or find nothing, without one.
constexpr float kDefaultLayerHeight = 96.0f;
constexpr const char* kViewLayerNames[] = {"X_TOP", "X_FRONT", "X_BACK", "X_LEFT", "X_RIGHT"};

void CopyTriple(float* to, const float* from) {
    for (int i = 0; i < 3; i++) {
        to[i] = from ? from[i] : 0.0f;
    }
}

// Counts the given shape, the siblings after it and all their members, so it is meant to be handed
// the head of a list.
int32_t CountShapePoints(const PlanObject* shape) {
    int32_t count = 0;
    for (; shape; shape = shape->next) {
        for (const PathPoint* p = shape->firstPoint; p; p = p->next) {
            count++;
        }
        count += CountShapePoints(shape->firstChild);
    }
    return count;
}

bool IsViewLayerName(const char* name) {
    for (const char* viewName : kViewLayerNames) {
        if (strcmp(name, viewName) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

// Stores the parent, layer and child pointers as given without entering the shape in any list, and
// does not count the points behind firstPoint into pointCount. Null is returned when memory is
// short, and the points and members passed in then still belong to the caller.
PlanObject* CreateShape(int16_t kind, uint8_t closed, uint8_t selectable, const RGB16* lineColour,
                        const RGB16* fillColour, float lineWidth, int16_t lineStyle, const float* bounds2D,
                        PathPoint* firstPoint, PlanObject* firstChild, PlanObject* parent, Layer* layer, void* extra) {
    auto* shape = AllocRecordOf<PlanObject>("workshop PlanObject");
    if (!shape) {
        return nullptr;
    }
    shape->kind = kind;
    shape->closed = closed;
    shape->selectable = selectable;
    if (lineColour) {
        shape->lineColour = *lineColour;
    }
    if (fillColour) {
        shape->fillColour = *fillColour;
    }
    shape->lineWidth = lineWidth;
    shape->lineStyle = lineStyle;
    shape->translucency = kOpaqueTranslucency;
    if (bounds2D) {
        // Copies the full size of the field, so the caller's array has to be at least that long.
        memcpy(shape->bounds2D, bounds2D, sizeof shape->bounds2D);
    }
    shape->firstPoint = firstPoint;
    shape->firstChild = firstChild;
    shape->parent = parent;
    shape->layer = layer;
    shape->extra = extra;
    shape->capped = 1;
    shape->projection = kFloorPlane;
    return shape;
}

PathPoint* CreateShapePoint(int16_t segmentKind, uint8_t selected, uint8_t locked, const float* curveA, float x,
                            float y, float z, const float* curveB, const float* curveC, PlanObject* owner) {
    const DesignSettings* settings = CurrentSettings();
    // The point takes its two colours from the settings, so none can be made without them; callers
    // have to expect null for this reason as well as for short memory.
    if (!settings) {
        return nullptr;
    }
    auto* point = AllocRecordOf<PathPoint>("workshop PathPoint");
    if (!point) {
        return nullptr;
    }
    point->segmentKind = segmentKind;
    point->selected = selected;
    point->detectable = 1;
    point->locked = locked;
    CopyTriple(point->curveA, curveA);
    point->x = x;
    point->y = y;
    point->z = z;
    CopyTriple(point->curveB, curveB);
    CopyTriple(point->curveC, curveC);
    // The owner is only noted; the point enters the list and the count through AppendPathPoint or
    // InsertShapePointAfter.
    point->owner = owner;
    point->pathDistance = 1.0f;
    point->pathLength = 1.0f;
    point->colourA = settings->newObjectColour;
    point->colourB = settings->newObjectColour;
    point->percentA[0] = point->percentA[1] = 100;
    point->percentB[0] = point->percentB[1] = 100;
    return point;
}

PathPoint* LastShapePoint(const PlanObject* shape) {
    PathPoint* last = shape ? shape->firstPoint : nullptr;
    while (last && last->next) {
        last = last->next;
    }
    return last;
}

void AppendPathPoint(PathPoint* point, PlanObject* shape) {
    if (!point || !shape) {
        return;
    }
    // Walks the whole list for each point. To add many, keep the last one and use
    // InsertShapePointAfter, as CopyShapePointsShifted does.
    PathPoint* last = LastShapePoint(shape);
    point->prev = last;
    point->next = nullptr;
    if (last) {
        last->next = point;
    } else {
        shape->firstPoint = point;
    }
    point->owner = shape;
    // CheckShapePoints divides this count by the number of rows, so it has to keep step with the
    // list.
    shape->pointCount++;
}

// The member must be out of its former list already, because its old neighbours are not told. It
// takes over the group's layer, but members of its own keep theirs.
void AppendMember(PlanObject* group, PlanObject* member) {
    member->parent = group;
    member->layer = group->layer;
    PlanObject* last = group->firstChild;
    while (last && last->next) {
        last = last->next;
    }
    member->prev = last;
    member->next = nullptr;
    if (last) {
        last->next = member;
    } else {
        group->firstChild = member;
    }
}

void InsertShapePointAfter(PathPoint* point, PlanObject* shape, PathPoint* after) {
    if (!point || !shape) {
        return;
    }
    point->owner = shape;
    // The new point takes over the link to the follower before `after` is pointed at it; the other
    // way round the rest of the list would be lost. A null `after` puts the point at the head.
    if (after) {
        point->prev = after;
        point->next = after->next;
        if (after->next) {
            after->next->prev = point;
        }
        after->next = point;
    } else {
        point->prev = nullptr;
        point->next = shape->firstPoint;
        if (shape->firstPoint) {
            shape->firstPoint->prev = point;
        }
        shape->firstPoint = point;
    }
    shape->pointCount++;
}

// Leaves an empty but usable shape: with the head and the count cleared, points can be added to it
// again.
void FreeShapePoints(PlanObject* shape) {
    if (!shape) {
        return;
    }
    for (PathPoint* p = shape->firstPoint; p;) {
        PathPoint* next = p->next;
        FreeRecord(p);
        p = next;
    }
    shape->firstPoint = nullptr;
    shape->pointCount = 0;
}

// The source and the target must be different shapes, or the walk would keep reaching the copies
// it has just added. When a point cannot be made, the ones copied so far stay in the target.
void CopyShapePointsShifted(const PlanObject* source, PlanObject* target, const float offset[2], uint8_t selected,
                            int16_t drawingPlane) {
    if (!source || !target) {
        return;
    }
    // Each copy goes after the previous one: walking to the end for every point made a long shape's
    // copy take time by the square of its points.
    PathPoint* last = LastShapePoint(target);
    for (const PathPoint* p = source->firstPoint; p; p = p->next) {
        PathPoint* copy = CreateShapePoint(p->segmentKind, selected, p->locked, p->curveA, p->x, p->y, p->z,
                                           p->curveB, p->curveC, target);
        if (!copy) {
            return;
        }
        // Copying the whole record brings over what CreateShapePoint takes no argument for, such
        // as colours and percentages, but also overwrites the links and the selection, which are
        // therefore saved first. The owner is overwritten as well, and InsertShapePointAfter sets
        // it to the target again.
        PathPoint* const links[2] = {copy->prev, copy->next};
        const uint8_t keptSelection = copy->selected;
        *copy = *p;
        copy->prev = links[0];
        copy->next = links[1];
        copy->selected = keptSelection;
        copy->detectable = 1;
        // The offset is a horizontal and a vertical amount in the drawing plane: (5, 3) adds 5 to
        // x and 3 to z on the floor, but 5 to z and 3 to y on the side plane. Tangents are
        // relative and need no shift.
        switch (drawingPlane) {
        case kFrontPlane:
            copy->x += offset[0];
            copy->y += offset[1];
            break;
        case kFloorPlane:
            copy->x += offset[0];
            copy->z += offset[1];
            break;
        case kSidePlane:
            copy->y += offset[1];
            copy->z += offset[0];
            break;
        default:
            break;
        }
        InsertShapePointAfter(copy, target, last);
        last = copy;
    }
}

void FreeShape(PlanObject* shape) {
    if (!shape) {
        return;
    }
    // Comes first, while the neighbours and the parent or layer can still be reached through the
    // shape, so that no list keeps a pointer to the freed record.
    UnlinkPlanObject(shape);
    // No picture record is ever made in the workshop; one carried by a shape is plain memory.
    FreeRecord(shape->extra);
    FreeShapePoints(shape);
    FreeRecord(shape->nameText);
    FreeRecord(shape->noteText);
    // Each call unlinks the member, which moves firstChild on to the next one. That depends on the
    // member's parent pointer naming this shape; otherwise the head would not move and the loop
    // would not end.
    while (shape->firstChild) {
        FreeShape(shape->firstChild);
    }
    FreeRecord(shape);
}

// Takes the middle of the extents of the shape's own points, not their average and without its
// members: x from 10 to 30 gives 20 however the points are spread. Any of the three results may be
// left out by passing null.
void GetShapeCenter(const PlanObject* shape, float* x, float* y, float* z) {
    float box[6];
    ResetExtentBox(box);
    for (const PathPoint* p = shape ? shape->firstPoint : nullptr; p; p = p->next) {
        ExtendExtentsByPoint(p->x, p->y, p->z, box);
    }
    if (x) {
        *x = box[1] + (box[4] - box[1]) / 2.0f;
    }
    if (y) {
        *y = box[0] + (box[3] - box[0]) / 2.0f;
    }
    if (z) {
        *z = box[2] + (box[5] - box[2]) / 2.0f;
    }
}

Layer* CreateLayer(const char* name, uint8_t visible, uint8_t selectable, PlanObject* firstShape) {
    auto* layer = AllocRecordOf<Layer>("workshop Layer");
    if (!layer) {
        return nullptr;
    }
    if (name) {
        // Cuts a name that is too long and still ends it with a zero byte.
        lstrcpynA(layer->name, name, sizeof layer->name);
    }
    layer->visible = visible;
    layer->selectable = selectable;
    layer->firstShape = firstShape;
    layer->height = kDefaultLayerHeight;
    return layer;
}

// Joins the neighbours only. The document's FirstLayer and CurrentLayer are not touched, so a
// caller unlinking the first or the current layer has to move those itself, as FreeLayer does.
void UnlinkLayer(Layer* layer) {
    if (!layer) {
        return;
    }
    if (layer->prev) {
        layer->prev->next = layer->next;
    }
    if (layer->next) {
        layer->next->prev = layer->prev;
    }
    layer->prev = nullptr;
    layer->next = nullptr;
}

void FreeLayerShapes(Layer* layer) {
    // Ends because FreeShape moves the layer's head on, which needs each shape's layer pointer to
    // name this layer.
    while (layer && layer->firstShape) {
        FreeShape(layer->firstShape);
    }
}

void FreeLayer(Layer* layer) {
    if (!layer) {
        return;
    }
    if (Document* doc = CurrentDocument) {
        // Chosen before UnlinkLayer clears the links. The layer before is preferred: of A, B and C
        // with B current, freeing B makes A current, and freeing a current A makes B current. With
        // a single layer both document pointers become null.
        Layer* successor = layer->prev ? layer->prev : layer->next;
        if (doc->FirstLayer == layer) {
            doc->FirstLayer = layer->next ? layer->next : successor;
        }
        if (doc->CurrentLayer == layer) {
            doc->CurrentLayer = successor;
        }
    }
    UnlinkLayer(layer);
    // The shapes go before the layer record, because unlinking the first shape writes to the
    // layer's head.
    FreeLayerShapes(layer);
    FreeRecord(layer);
}

Layer* FindLayerByName(const char* name) {
    const Document* doc = CurrentDocument;
    for (Layer* layer = doc && name ? doc->FirstLayer : nullptr; layer; layer = layer->next) {
        // Case counts, and of several layers with the same name the first is returned.
        if (strcmp(layer->name, name) == 0) {
            return layer;
        }
    }
    return nullptr;
}

void ShowViewLayer(Layer* shown) {
    const Document* doc = CurrentDocument;
    for (Layer* layer = doc ? doc->FirstLayer : nullptr; layer; layer = layer->next) {
        // Layers with other names keep their state. Hiding comes before showing because the layer
        // to show is usually one of those just hidden; with null, all the view layers end up
        // hidden.
        if (IsViewLayerName(layer->name)) {
            layer->visible = 0;
            layer->selectable = 0;
        }
    }
    if (shown) {
        shown->visible = 1;
        shown->selectable = 1;
    }
}

void AppendFloor(Layer* layer) {
    Document* doc = CurrentDocument;
    if (!doc || !layer) {
        return;
    }
    Layer* last = doc->FirstLayer;
    while (last && last->next) {
        last = last->next;
    }
    layer->prev = last;
    layer->next = nullptr;
    if (last) {
        last->next = layer;
    } else {
        doc->FirstLayer = layer;
        // Only the first layer of an empty design becomes current by itself; later ones leave the
        // current layer as it is.
        doc->CurrentLayer = layer;
    }
}

// Returns the shape that was last before, or the added shape itself when the layer was empty, so
// the result is not always the new shape. The parent pointer and the members' layers are left to
// the caller.
PlanObject* AddObjectToLayer(PlanObject* shape, Layer* layer) {
    if (!shape || !layer) {
        return nullptr;
    }
    shape->layer = layer;
    PlanObject* last = layer->firstShape;
    while (last && last->next) {
        last = last->next;
    }
    shape->prev = last;
    shape->next = nullptr;
    if (last) {
        last->next = shape;
        return last;
    }
    layer->firstShape = shape;
    return shape;
}

void UnlinkPlanObject(PlanObject* shape) {
    if (!shape) {
        return;
    }
    // Only a shape without a predecessor can be the head of a list. The parent is asked before the
    // layer, because a member carries a layer pointer too but hangs in its group's list.
    if (shape->prev) {
        shape->prev->next = shape->next;
    } else if (shape->parent) {
        if (shape->parent->firstChild == shape) {
            shape->parent->firstChild = shape->next;
        }
    } else if (shape->layer && shape->layer->firstShape == shape) {
        shape->layer->firstShape = shape->next;
    }
    if (shape->next) {
        shape->next->prev = shape->prev;
    }
    shape->prev = nullptr;
    shape->next = nullptr;
    // The parent pointer is kept, so a caller turning a member into a top-level shape clears it
    // itself, as UngroupObject does.
    shape->layer = nullptr;
}

PlanObject* GetRootObject(PlanObject* shape) {
    while (shape && shape->parent) {
        shape = shape->parent;
    }
    return shape;
}

bool HasSelectedPointDeep(const PlanObject* shape) {
    return AnyPointDeep(shape, [](const PathPoint* p) { return p->selected != 0; });
}

// Tells whether at least one row of points lies wholly at the shape's smallest y. Heights are
// rounded to whole units first, so 9.6 and 10.4 both count as 10 and small drawing errors do not
// matter.
bool CheckShapePoints(const PlanObject* shape) {
    if (!shape || shape->pointCount < 1 || shape->pointRows < 1) {
        return false;
    }
    float lowest = kUnsetCoordinate;
    for (const PathPoint* p = shape->firstPoint; p; p = p->next) {
        if (p->y < lowest) {
            lowest = p->y;
        }
    }
    lowest = std::floor(lowest + 0.5f);
    // Rows are runs of equal length in the point list: 12 points in 3 rows give 4 each. A
    // remainder is left as a shorter run at the end and is tested like a row.
    const int32_t perRow = shape->pointCount / shape->pointRows;
    if (perRow < 1) {
        return false;
    }
    const PathPoint* p = shape->firstPoint;
    bool flat = false;
    while (p) {
        flat = true;
        // Goes on to the end of the row after a mismatch, so that p stands at the start of the
        // next row.
        for (int32_t i = 0; i < perRow && p; i++, p = p->next) {
            if (std::floor(p->y + 0.5f) != lowest) {
                flat = false;
            }
        }
        if (flat) {
            break;
        }
    }
    return flat;
}

bool IsShapeUsable(const PlanObject* shape) {
    return shape && shape->capped && shape->closed && CheckShapePoints(shape);
}

int32_t CountDesignPoints() {
    const Document* doc = CurrentDocument;
    int32_t count = 0;
    for (const Layer* layer = doc ? doc->FirstLayer : nullptr; layer; layer = layer->next) {
        count += CountShapePoints(layer->firstShape);
    }
    return count;
}

int32_t CountDocumentShapes() {
    const Document* doc = CurrentDocument;
    int32_t count = 0;
    for (const Layer* layer = doc ? doc->FirstLayer : nullptr; layer; layer = layer->next) {
        // A group counts as one here and its members are not looked at, unlike in
        // CountDesignPoints, which goes down into groups.
        for (const PlanObject* shape = layer->firstShape; shape; shape = shape->next) {
            count++;
        }
    }
    return count;
}

bool DesignHasShapes() {
    return CountDocumentShapes() > 0;
}

void DeleteEmptyGroups() {
    const Document* doc = CurrentDocument;
    for (Layer* layer = doc ? doc->FirstLayer : nullptr; layer; layer = layer->next) {
        for (PlanObject* shape = layer->firstShape; shape;) {
            // Read first, since FreeShape may release the shape. Only top-level groups are looked
            // at; an empty group inside another stays.
            PlanObject* next = shape->next;
            if (shape->kind == kShapeGroup && !shape->firstChild) {
                FreeShape(shape);
            }
            shape = next;
        }
    }
}

void UngroupObject(PlanObject* group) {
    if (!group || group->kind != kShapeGroup) {
        return;
    }
    Layer* layer = group->layer;
    PlanObject* member = group->firstChild;
    // The members are detached before the group is freed, or FreeShape would free them with it.
    // The layer is read beforehand for the same reason: the group's record is gone afterwards.
    group->firstChild = nullptr;
    FreeShape(group);
    while (member) {
        PlanObject* next = member->next;
        member->prev = nullptr;
        member->next = nullptr;
        // Without a parent the member is a top-level shape, even when the group was itself inside
        // another. The members join the end of the layer in their old order.
        member->parent = nullptr;
        AddObjectToLayer(member, layer);
        for (PathPoint* p = member->firstPoint; p; p = p->next) {
            p->selected = 0;
        }
        UpdateObjectBoundsAll(member);
        member = next;
    }
}

void SetShapeText(char** field, const char* text) {
    // The old text is freed before the new one is read, so `text` must not point into the field's
    // own text. Null or empty text leaves the field null.
    FreeRecord(*field);
    *field = text && text[0] ? CopyPaddedText(text, "workshop shape text") : nullptr;
}

} // namespace workshop
