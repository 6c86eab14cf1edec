// The first version of the workshop's object files (10000): a fixed settings record and short
// object records, whose objects come in as library objects standing on the working floor.
#include <windows.h>

#include <vector>

#include "core/app/app_state.h"
#include "core/edits/command_walkers.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/units/plan_units.h"
#include "io/byte_stream.h"
#include "io/object_exchange_files.h"
#include "io/object_file_records.h"
#include "io/object_records.h"
#include "io/stream_modes.h"

namespace {

// Objects of the first workshop files show the file's line colour as their fill and draw their
// outline in this dark teal.
constexpr RGB16 kOldObjectLineColour = {0, 0x8080, 0x8080};

// Builds one object from a short record, adds it to `layer` as a selected library object and
// returns it. Returns null when no object could be created or the stream is damaged; in the second
// case the object is freed before the layer gets it.
PlanObject* ReadOldObject(Layer* layer, float lowering) {
    PlanObject* obj = CreateObjectToRead(nullptr, layer);
    if (!obj) {
        return nullptr;
    }
    ReadObject2DHeader(obj);
    // Kept aside because Kind is overwritten below, while the data after the points still has the
    // layout of the stored kind.
    const int16_t storedKind = obj->Kind;
    // The fill must take the file's line colour before the next line replaces it.
    obj->FillColour = obj->LineColour;
    obj->LineColour = kOldObjectLineColour;
    obj->RowsClosed = 1;
    obj->SubOption = 1;
    obj->Material = 0;
    obj->Age = 0;
    obj->Elevation = 0;
    obj->FloatAboveTerrain = 0;
    obj->Kind = ObjectKind::LibraryObject;
    ReadObject2DPoints(obj);
    SkipObject2DKindData(storedKind, layer);
    if (StreamDamaged()) {
        FreePlanObject(obj);
        return nullptr;
    }
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        // On a floor whose base is 96, a stored height of 100 becomes 4.
        p->Height -= lowering;
    }
    AddObjectToLayer(obj, layer);
    UpdateObjectBoundsAll(obj);
    SetObjectSelected(obj, kSelectObjects, 0);
    return obj;
}

} // namespace

// Returns true once the header is accepted and no damage was met, even when insert mode is off or
// there is no active layer; the objects are then left unread. A file of another version gives
// false.
bool LoadOldObjectFile(const char* path) {
    Document* doc = g_App.currentDocument;
    if (!path || !doc || !doc->settings || !PlanViewWindow()) {
        return false;
    }
    FileReadScope file(path);
    if (!file.Opened()) {
        return false;
    }
    ReadStreamHeader();
    if (StreamDamaged() || g_Stream.ReadVersion != kFirstObjectFileVersion) {
        return false;
    }
    StreamSkip(kOldObjectSettingsSize);
    Layer* layer = g_Modes.InsertMode ? doc->activeLayer : nullptr;
    if (layer) {
        const float lowering = PlanUnitsToDisplay(GetLayerBaseElevation(layer), doc->settings, false);
        std::vector<PlanObject*> added;
        while (!StreamDamaged() && StreamBytesLeft() > 0) {
            const int16_t tag = ReadInt16Value();
            // The end tag is not required: a file that simply runs out after a whole record also
            // ends the loop without damage.
            if (StreamDamaged() || tag == kObjectFileEndTag) {
                break;
            }
            if (tag == kObjectFileLayerTag) {
                SkipObjectFileLayer();
            } else if (tag == kObjectFileObjectTag) {
                if (PlanObject* obj = ReadOldObject(layer, lowering)) {
                    // Listed so that damage found later in the file also frees the objects read
                    // before it.
                    added.push_back(obj);
                }
            }
        }
        if (StreamDamaged()) {
            for (PlanObject* obj : added) {
                FreePlanObject(obj);
            }
            return false;
        }
    }
    file.Close();
    ApplyObjectCommandToAllFloors(doc->firstLayer, 0, kCommandRecomputeExtents, nullptr);
    return true;
}
