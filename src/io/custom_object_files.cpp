// Custom object files: an add-on's exchange file reduced to its object records, with the add-on's
// private blocks after them.
#include "io/custom_object_files.h"

#include <windows.h>

#include <cctype>
#include <cstring>

#include "core/app/app_state.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/point_rows.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/plan_object.h"
#include "io/byte_stream.h"
#include "io/exchange_objects.h"
#include "io/exchange_values.h"
#include "io/object_ids.h"
#include "io/object_records.h"

namespace {

// Imports an add-on's exchange file in two passes over one stream: object records up to tag 500,
// then private blocks up to tag 601, which are stepped over and not kept. ImportCustomObjectFile
// checks the version, holds the reading mode around both passes, and renumbers ids and rebuilds
// the views only after an undamaged read. The stream's damage flag is the shared error signal: the
// helpers return nothing but raise it, and both loops stop on it.
constexpr int32_t kFirstCustomVersion = 8000;
constexpr int32_t kSecondCustomVersion = 12000;

// Tags of the object records and of the private blocks after them.
constexpr int16_t kCustomObjectTag = 300;
constexpr int16_t kCustomGroupBeginTag = 302;
constexpr int16_t kCustomGroupEndTag = 303;
constexpr int16_t kCustomFloorNameTag = 308;
constexpr int16_t kCustomValueTag = 309;
constexpr int16_t kCustomRecordsEndTag = 500;
constexpr int16_t kPrivateBlockTag = 600;
constexpr int16_t kPrivateBlocksEndTag = 601;

constexpr char kWrongVersionText[] = "The Custom file has been damaged, or was created by a Zapkit which was "
                                     "intended for use by a more recent "
                                     "version of Quarn Domivo.";
constexpr char kDamagedText[] = "The Zapkit Exchange file has been damaged, or was created by a Zapkit which "
                                "was intended for use by a more "
                                "recent version of Quarn Domivo.";

// The exchange reader reads each object header with the add-on's extra value while it is set.
class CustomObjectMode {
  public:
    // The earlier value is kept and put back by the destructor, so a mode that was already set
    // outlives this scope.
    CustomObjectMode() : kept_(g_App.singleObjectRead) { g_App.singleObjectRead = 1; }
    ~CustomObjectMode() { g_App.singleObjectRead = kept_; }
    CustomObjectMode(const CustomObjectMode&) = delete;
    CustomObjectMode& operator=(const CustomObjectMode&) = delete;

  private:
    uint8_t kept_;
};

// A member of a custom object shows its own surfaces, not an outline.
void JoinCustomGroup(PlanObject* obj, PlanObject* group) {
    // Old links are cleared before the append, so no neighbour from another list comes along into
    // the group's children.
    obj->Prev = obj->Next = nullptr;
    obj->Parent = group;
    obj->Layer = group->Layer;
    AppendObjectToList(&group->FirstChild, obj);
    if (group->Subkind == kSubkindImportedMesh) {
        obj->Reflective = 1;
        obj->IntParams[1] = 0;
        obj->LineWidth = -1.0f;
    }
}

void SkipCountedBytes() {
    const int32_t length = ReadInt32();
    if (StreamDamaged()) {
        return;
    }
    // The length comes from the file: a negative one, or one past the remaining bytes, would move
    // the read position out of the data. Zero is valid and skips nothing.
    if (length < 0 || length > StreamBytesLeft()) {
        MarkStreamDamaged();
        return;
    }
    StreamSkip(length);
}

void ReadCustomObjectRecords() {
    Document* doc = g_App.currentDocument;
    Layer* target = doc ? doc->activeLayer : nullptr;
    if (!target || !doc->settings) {
        return;
    }
    // `last` is the newest object and `group` the one whose members are being read. For the tags
    // 300, 302, 300, 300, 303 the first object becomes the group and the next two its children.
    PlanObject* group = nullptr;
    PlanObject* last = nullptr;
    int16_t tag = ReadInt16();
    while (tag != kCustomRecordsEndTag && StreamBytesLeft() > 0 && !StreamDamaged()) {
        switch (tag) {
        case kCustomObjectTag:
            if (PlanObject* obj = ReadExchangeObject(target, group == nullptr)) {
                // A second import of one file brings the same ids again.
                GiveFreshIdWhenTaken(obj);
                if (group) {
                    JoinCustomGroup(obj, group);
                }
                UpdateTextureProjection(obj);
                AssignRowLengths(obj);
                last = obj;
            }
            break;
        case kCustomGroupBeginTag:
            // Only a group takes members: brackets after anything else are damage.
            if (!last || last->Kind != ObjectKind::Group) {
                MarkStreamDamaged();
                break;
            }
            group = last;
            break;
        case kCustomGroupEndTag:
            if (group) {
                // Bounds wait for the end tag, when the child list is complete.
                UpdateObjectBounds(group, 0, 0);
                if (!group->FirstChild) {
                    // `last` must let go of the group before it is freed, or a following begin tag
                    // would look at released memory.
                    if (last == group) {
                        last = nullptr;
                    }
                    FreePlanObject(group);
                }
                group = nullptr;
            }
            break;
        case kCustomFloorNameTag:
            // The add-on names the floor it took the objects from; they join the working floor.
            SkipCountedBytes();
            break;
        case kCustomValueTag:
            // Read only to keep the stream in step; the value is dropped.
            ReadInt32();
            break;
        default:
            // An unknown tag gives no length to skip by, so the records after it cannot be found.
            MarkStreamDamaged();
            break;
        }
        if (StreamDamaged()) {
            break;
        }
        tag = ReadInt16();
    }
}

void SkipCustomObjectBlocks() {
    while (!StreamDamaged() && StreamBytesLeft() > 0) {
        const int16_t tag = ReadInt16();
        if (tag == kPrivateBlocksEndTag) {
            return;
        }
        // Any other tag is dropped and the next two bytes are tried as a tag. Running out of data
        // ends the loop just as the end tag does.
        if (tag == kPrivateBlockTag) {
            SkipCountedBytes();
        }
    }
}

} // namespace

bool HasVxqExtension(const char* path) {
    const size_t length = path ? strlen(path) : 0;
    if (length <= 4) {
        return false;
    }
    const char* ending = path + length - 4;
    // The casts keep bytes above 127 from reaching tolower as negative values, which it does not
    // accept.
    return ending[0] == '.' && tolower((unsigned char)ending[1]) == 'v' &&
           tolower((unsigned char)ending[2]) == 'x' && tolower((unsigned char)ending[3]) == 'q';
}

bool ImportCustomObjectFile(const char* path) {
    // Failure is assumed from the start, so the early returns need not set it themselves.
    g_App.objectReadFailed = 1;
    if (!path || !g_App.currentDocument || !PlanViewWindow()) {
        return false;
    }
    FileReadScope file(path);
    if (!file.Opened()) {
        return false;
    }
    EndStatusProgress();
    ReadExchangeHeader();
    const int32_t version = g_Stream.ReadVersion;
    if (StreamDamaged() || (version != kFirstCustomVersion && version != kSecondCustomVersion)) {
        file.Close();
        ShowUnrecognizedFileMessage(kWrongVersionText);
        return false;
    }
    {
        // The inner block ends the mode before the message or the rebuilds run.
        CustomObjectMode customObjects;
        ReadCustomObjectRecords();
        SkipCustomObjectBlocks();
    }
    // The flag is copied before Close, so the result does not depend on what closing does to the
    // stream state.
    const bool damaged = StreamDamaged();
    file.Close();
    if (damaged) {
        ShowUnrecognizedFileMessage(kDamagedText);
        return false;
    }
    RenumberObjectIds();
    RedrawDesignViews();
    Rebuild3DScene();
    EndStatusProgress();
    g_App.objectReadFailed = 0;
    return true;
}
