// Template files: the file-level reader and the template body, whose objects join the open design.
#include "io/template_files.h"

#include <windows.h>

#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "io/byte_stream.h"
#include "io/design_sections.h"
#include "io/object_records.h"
#include "io/stream_modes.h"

namespace {

// Ends a template body early while a component loader reads into a layer of its own.
constexpr int16_t kComponentEndTag = 1999;

void ReadTemplateBodyOfFile(void*) {
    ReadTemplateBody();
}

} // namespace

bool ReadTemplateBody() {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return false;
    }
    Layer* target = g_App.templateFloor ? g_App.templateFloor : doc->activeLayer;
    if (!target) {
        return false;
    }
    ObjectRun run = {};
    while (!StreamDamaged() && StreamBytesLeft() > 0) {
        const int16_t tag = ReadInt16Value();
        // A protected group stays with the library it came from.
        if (StreamDamaged() || ReadGroupTag(tag, &run, true)) {
            continue;
        }
        switch (tag) {
        case kFloorsEndTag:
            return true;
        case kComponentEndTag:
            if (g_App.templateFloor) {
                return true;
            }
            break;
        case kFloorTag:
            SkipFloorRecord();
            break;
        case kObjectTag:
            if (PlanObject* obj = ReadRunObject(&run, target)) {
                obj->PlanBits = (int32_t)doc->settings->CurrentPlanBits;
                SetObjectSelected(obj, kSelectObjects, 0);
            }
            break;
        case kRoomSetTag:
            ReadRoomSet(target, 1);
            break;
        default:
            break;
        }
    }
    return false;
}

bool LoadTemplateFile(const char* path) {
    if (!g_App.currentDocument || !PlanViewWindow() || !path) {
        return false;
    }
    // The objects join a design that has its own serials: they take new ones, never the
    // template's, which could be numbers the design already uses.
    ModeScope freshSerials(&g_Modes.KeepFreshSerials);
    return ReadFileBody(path,
                        "This template file has been damaged, or was created by a more recent version of Quarn "
                        "Domivo.",
                        ReadTemplateBodyOfFile, nullptr) == FileBodyRead::Read;
}
