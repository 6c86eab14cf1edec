// Object and point serials of objects merged into a design from older or outside files.
#include <cstdint>

#include "core/app_state.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "core/layers.h"
#include "core/needs_exchange.h"
#include "core/path_points.h"
#include "core/plan_object.h"

namespace {

// Decides whether an incoming object or point keeps its serial or gets a new one from the design's
// counter. AllocSerial asks DesignUsesSerial, which searches each layer's objects with their
// children, generated parts and component parts. An object counts as using its serial once it is
// linked into a layer. Without a current design the requested serial comes back unchanged.
bool TreeUsesSerial(const PlanObject* obj, uint32_t serial, bool points) {
    for (; obj; obj = obj->Next) {
        if (!points && obj->Serial == serial) {
            return true;
        }
        if (points) {
            for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
                if (p->Serial == serial) {
                    return true;
                }
            }
        }
        if (TreeUsesSerial(obj->FirstChild, serial, points) || TreeUsesSerial(obj->GeneratedParts, serial, points) ||
            TreeUsesSerial(obj->ComponentParts, serial, points)) {
            return true;
        }
    }
    return false;
}

bool DesignUsesSerial(const Document* document, uint32_t serial, bool points) {
    for (const Layer* layer = document->firstLayer; layer; layer = layer->Next) {
        if (TreeUsesSerial(layer->FirstObject, serial, points)) {
            return true;
        }
    }
    return false;
}

uint32_t AllocSerial(uint32_t requested, int32_t* counter, bool points) {
    const Document* document = g_App.currentDocument;
    if (!document || !document->settings) {
        return requested;
    }
    // A serial at or above the counter is refused, since the counter would hand it out again
    // later. With the counter at 50, a free 12 is kept; 0, 70 or a used 12 gives 50 and moves the
    // counter to 51.
    if (requested != 0 && requested < (uint32_t)*counter && !DesignUsesSerial(document, requested, points)) {
        return requested;
    }
    return (uint32_t)(*counter)++;
}

} // namespace

uint32_t AllocObjectId(uint32_t requested) {
    DesignSettings* settings = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    return settings ? AllocSerial(requested, &settings->NextObjectId, false) : requested;
}

uint32_t AllocPointId(uint32_t requested) {
    DesignSettings* settings = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    return settings ? AllocSerial(requested, &settings->NextPointId, true) : requested;
}
