// Object and point serials of objects merged into a design from older or outside files.
#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "core/app/app_state.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "io/object_ids.h"

namespace {

// The serials already taken while objects are read, of one kind (objects or points). Seeded from
// the design at the first request of a read and added to by every serial handed out, so that a
// request costs no walk over the design and also sees the points of the object being read, which
// is not linked to a floor yet.
struct TakenSerials {
    std::unordered_set<uint32_t> serials;
    // The counter when the set was seeded: numbers from there up were handed out during the read,
    // some to objects the set does not see (part containers built by the reader).
    uint32_t firstCounted;
    bool seeded;
};

int g_ReadDepth = 0;
TakenSerials g_TakenObjects;
TakenSerials g_TakenPoints;

void AddTreeSerials(const PlanObject* obj, TakenSerials* objects, TakenSerials* points) {
    for (; obj; obj = obj->Next) {
        objects->serials.insert(obj->Serial);
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            points->serials.insert(p->Serial);
        }
        AddTreeSerials(obj->FirstChild, objects, points);
        AddTreeSerials(obj->GeneratedParts, objects, points);
        AddTreeSerials(obj->ComponentParts, objects, points);
    }
}

void ForgetSerials(TakenSerials* taken) {
    taken->serials.clear();
    taken->seeded = false;
    taken->firstCounted = 0;
}

// Both sets are seeded together, by one walk over the design's floors.
void SeedTakenSerials(const Document* document) {
    ForgetSerials(&g_TakenObjects);
    ForgetSerials(&g_TakenPoints);
    for (const Layer* layer = document->firstLayer; layer; layer = layer->Next) {
        AddTreeSerials(layer->FirstObject, &g_TakenObjects, &g_TakenPoints);
    }
    const DesignSettings* settings = document->settings;
    g_TakenObjects.firstCounted = (uint32_t)settings->NextObjectId;
    g_TakenPoints.firstCounted = (uint32_t)settings->NextPointId;
    g_TakenObjects.seeded = g_TakenPoints.seeded = true;
}

uint32_t AllocSerial(uint32_t requested, int32_t* counter, TakenSerials* taken) {
    const Document* document = g_App.currentDocument;
    if (!document || !document->settings) {
        return requested;
    }
    // A request outside a read is a read of its own.
    const bool own = g_ReadDepth == 0;
    if (own || !taken->seeded) {
        SeedTakenSerials(document);
    }
    const bool handedOut = requested >= taken->firstCounted;
    uint32_t serial = 0;
    if (requested != 0 && requested < (uint32_t)*counter && !handedOut && !taken->serials.count(requested)) {
        serial = requested;
    } else {
        serial = (uint32_t)(*counter)++;
    }
    taken->serials.insert(serial);
    if (own) {
        ForgetSerials(&g_TakenObjects);
        ForgetSerials(&g_TakenPoints);
    }
    return serial;
}

// Raises the counters to the highest serials of the objects and points of the tree (children
// included; part lists are not the design's objects).
void RaiseToTreeSerials(const PlanObject* obj, uint32_t* objects, uint32_t* points) {
    for (; obj; obj = obj->Next) {
        *objects = obj->Serial > *objects ? obj->Serial : *objects;
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            *points = p->Serial > *points ? p->Serial : *points;
        }
        RaiseToTreeSerials(obj->FirstChild, objects, points);
    }
}

} // namespace

void RenumberObjectIds() {
    const Document* document = g_App.currentDocument;
    DesignSettings* settings = document ? document->settings : nullptr;
    if (!settings) {
        return;
    }
    uint32_t objects = 1;
    uint32_t points = 1;
    for (const Layer* layer = document->firstLayer; layer; layer = layer->Next) {
        RaiseToTreeSerials(layer->FirstObject, &objects, &points);
    }
    // The counters never go back.
    const int64_t nextObject = (int64_t)objects + 1;
    const int64_t nextPoint = (int64_t)points + 1;
    if (nextObject > settings->NextObjectId) {
        settings->NextObjectId = (int32_t)std::min<int64_t>(nextObject, INT32_MAX);
    }
    if (nextPoint > settings->NextPointId) {
        settings->NextPointId = (int32_t)std::min<int64_t>(nextPoint, INT32_MAX);
    }
}

void BeginObjectSerialRead() {
    if (g_ReadDepth++ == 0) {
        ForgetSerials(&g_TakenObjects);
        ForgetSerials(&g_TakenPoints);
    }
}

void EndObjectSerialRead() {
    if (g_ReadDepth > 0 && --g_ReadDepth == 0) {
        ForgetSerials(&g_TakenObjects);
        ForgetSerials(&g_TakenPoints);
    }
}

uint32_t AllocObjectId(uint32_t requested) {
    DesignSettings* settings = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    return settings ? AllocSerial(requested, &settings->NextObjectId, &g_TakenObjects) : requested;
}

uint32_t AllocPointId(uint32_t requested) {
    DesignSettings* settings = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    return settings ? AllocSerial(requested, &settings->NextPointId, &g_TakenPoints) : requested;
}

void GiveFreshIdWhenTaken(PlanObject* obj) {
    Document* document = g_App.currentDocument;
    if (!obj || !document || !document->settings) {
        return;
    }
    for (Layer* layer = document->firstLayer; layer; layer = layer->Next) {
        for (PlanObject* other = layer->FirstObject; other; other = other->Next) {
            bool taken = other != obj && other->Serial == obj->Serial;
            for (PlanObject* member = other->FirstChild; member && !taken; member = member->Next) {
                taken = member != obj && member->Serial == obj->Serial;
            }
            if (taken) {
                obj->Serial = static_cast<uint32_t>(document->settings->NextObjectId++);
                return;
            }
        }
    }
}
