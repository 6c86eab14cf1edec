// Object files of the workshop: Vextor.TMP written for the workshop and read back when it returns,
// and the workshop's object files imported into a design.
#include "io/object_exchange_files.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/point_rows.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/layers.h"
#include "core/records/library_attach.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "io/byte_stream.h"
#include "io/design_files.h"
#include "io/object_file_records.h"
#include "io/object_records.h"
#include "io/palette_files.h"
#include "io/symbol_links.h"

namespace {

// The workshop's settings: at most 2880 bytes, the object's name and its second name at fixed
// places. Version 10000 kept a fixed record of 222 bytes without a length.
constexpr int32_t kWorkshopSettingsSize = 2880;
constexpr int32_t kObjectNameOffset = 2358;
constexpr int32_t kSecondNameOffset = 2614;
constexpr int32_t kObjectNameSize = 256;

constexpr char kProfileLayerName[] = "@@-X1-2DProfileLayer-X1-@@";
constexpr float kProfileLayerHeight = 96.0f;

// The version whose palettes the trailer carries.
constexpr int32_t kTrailerPalettesVersion = 12000;
constexpr int kCustomColourCount = 72;

constexpr char kUnreadableText[] = "This file has been damaged, or was not created by Quarn 3D Vextor.";

// Set for one read by the file's side file: the objects read become 2D objects.
bool g_Object2DStyle = false;

class Object2DStyleScope {
  public:
    explicit Object2DStyleScope(bool on) { g_Object2DStyle = on; }
    ~Object2DStyleScope() { g_Object2DStyle = false; }
    Object2DStyleScope(const Object2DStyleScope&) = delete;
    Object2DStyleScope& operator=(const Object2DStyleScope&) = delete;
};

// The side file of an object file ("OBD" in place of its extension's three letters) may mark the
// object as a 2D object.
bool SideFileMarksObject2D(const char* path) {
    const size_t length = strlen(path);
    if (length <= 4 || length >= MAX_PATH) {
        return false;
    }
    char side[MAX_PATH];
    memcpy(side, path, length + 1);
    memcpy(side + length - 3, "OBD", 3);
    return GetPrivateProfileIntA("Style", "Object2D", 0, side) == 1;
}

// A name of the settings block, cut at its field's end and at the end of what the file stored.
int NameLength(const uint8_t* block, int32_t stored, int32_t offset) {
    if (stored <= offset) {
        return 0;
    }
    const int32_t room = stored - offset < kObjectNameSize ? stored - offset : kObjectNameSize;
    return (int)strnlen(reinterpret_cast<const char*>(block + offset), (size_t)room);
}

void TakeObjectName(const uint8_t* block, int32_t stored) {
    char* name = g_App.returnedObjectName;
    name[0] = '\0';
    const int first = NameLength(block, stored, kObjectNameOffset);
    if (first == 0) {
        return;
    }
    const char* text = reinterpret_cast<const char*>(block + kObjectNameOffset);
    const int second = NameLength(block, stored, kSecondNameOffset);
    const char* secondText = reinterpret_cast<const char*>(block + kSecondNameOffset);
    if (second > 0) {
        snprintf(name, sizeof g_App.returnedObjectName, "%.*s (%.*s)", first, text, second, secondText);
    } else {
        snprintf(name, sizeof g_App.returnedObjectName, "%.*s", first, text);
    }
}

void WriteCustomColours(const DesignSettings* settings) {
    for (int i = 0; i < kCustomColourCount; i++) {
        const COLORREF colour = settings->CustomColors[i];
        StreamWriteInt16(GetRValue(colour));
        StreamWriteInt16(GetGValue(colour));
        StreamWriteInt16(GetBValue(colour));
    }
}

// What a read adds to the design, taken back whole when the file turns out damaged.
class AddedObjects {
  public:
    void Add(PlanObject* obj) { added_.push_back(obj); }
    // Parts hang on objects added before them, so the newest go first.
    void FreeAll() {
        for (auto it = added_.rbegin(); it != added_.rend(); ++it) {
            FreePlanObject(*it);
        }
        added_.clear();
    }

  private:
    std::vector<PlanObject*> added_;
};

// The whole file: the selected object with its floor record and profile parts, the end tag, and
// the trailer of the design's palettes and custom colours.
void WriteObjectFileContent() {
    const Document* doc = g_App.currentDocument;
    StreamWriteInt32(kObjectFileVersion);
    StreamWriteInt16(2);
    StreamWriteInt32(0);
    if (PlanObject* selected = FindSelectedOnActiveFloor(false)) {
        PlanObject* root = GetRootObject(selected);
        const Layer* layer = root->Layer;
        StreamWriteInt16(kObjectFileLayerTag);
        if (layer) {
            WriteObjectFileLayer(layer->Name, layer->Visible, layer->Active, layer->Height);
        } else {
            WriteObjectFileLayer(kFirstFloorName, 1, 1, kDefaultFloorHeight);
        }
        WriteObject2DTree(root);
        PlanObject* first = root->FirstChild;
        if (first && first->ComponentParts) {
            StreamWriteInt16(kObjectFileProfileLayerTag);
            WriteObjectFileLayer(kProfileLayerName, 1, 1, kProfileLayerHeight);
            for (PlanObject* part = first->ComponentParts; part; part = part->Next) {
                WriteObject2DTree(part);
            }
        }
    }
    StreamWriteInt16(kObjectFileEndTag);
    StreamWriteUInt8(1);
    WriteDesignPalettes(kTrailerPalettesVersion);
    WriteCustomColours(doc->settings);
}

} // namespace

void WriteObject2DTree(PlanObject* obj) {
    if (!obj || (g_Stream.ClipboardMode && !IsObjectSelected(obj))) {
        return;
    }
    if (obj->Kind != ObjectKind::Dimension) {
        StreamWriteInt16(kObjectFileObjectTag);
        WriteObject2DHeader(obj);
        WriteObject2DPoints(obj);
        WriteObject2DKindData(obj);
    }
    if (!obj->FirstChild) {
        return;
    }
    const bool bracketed =
        obj->Kind == ObjectKind::Group && obj->FirstChild->Kind != ObjectKind::DimensionLabel && !obj->Parent;
    if (bracketed) {
        StreamWriteInt16(kObjectFileGroupBeginTag);
    }
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        WriteObject2DTree(member);
    }
    if (bracketed) {
        StreamWriteInt16(kObjectFileGroupEndTag);
    }
}

bool SaveObject2DFile(const char* path) {
    Document* doc = g_App.currentDocument;
    if (!path || !doc || !doc->settings) {
        return false;
    }
    const int32_t keptVersion = g_Stream.WriteVersion;
    g_Stream.WriteVersion = kObjectFileVersion;
    // Written whole beside the target and only then put in its place: a workshop never starts on
    // half an object.
    const bool written = WriteStreamToFileSafely(path, WriteObjectFileContent);
    g_Stream.WriteVersion = keptVersion;
    return written;
}

int32_t ReadObjectFileHeader() {
    ReadStreamHeader();
    return g_Stream.ReadVersion;
}

bool ReadObjectFileSettings() {
    g_App.returnedObjectName[0] = '\0';
    if (g_Stream.ReadVersion < kSettingsBlockVersion) {
        return StreamSkip(kOldObjectSettingsSize) && !StreamDamaged();
    }
    const int32_t stored = ReadInt32Value();
    if (StreamDamaged() || stored < 0 || stored > StreamBytesLeft()) {
        MarkStreamDamaged();
        return false;
    }
    // The workshop writes at most its 2880 bytes; anything beyond them carries nothing we know.
    uint8_t block[kWorkshopSettingsSize] = {};
    const int32_t kept = stored < kWorkshopSettingsSize ? stored : kWorkshopSettingsSize;
    if (!StreamRead(block, kept) || !StreamSkip(stored - kept)) {
        return false;
    }
    TakeObjectName(block, kept);
    return true;
}

PlanObject* ReadObject2D(Layer* layer, bool link) {
    if (!layer || StreamDamaged()) {
        return nullptr;
    }
    PlanObject* obj = CreateObjectToRead(nullptr, layer);
    if (!obj) {
        return nullptr;
    }
    ReadObject2DHeader(obj);
    const int16_t storedKind = obj->Kind;
    ReadObject2DPoints(obj);
    SkipObject2DKindData(storedKind, layer);
    if (StreamDamaged()) {
        FreePlanObject(obj);
        return nullptr;
    }
    if (storedKind != ObjectKind::Group) {
        obj->Kind = g_Object2DStyle ? ObjectKind::Object2D : ObjectKind::LibraryObject;
        if (storedKind == ObjectKind::PlainPanelPart) {
            obj->Subkind = kSubkindTranslucentShape;
            obj->IntParams[1] = obj->Option;
        }
    }
    const DesignSettings* settings = CurrentDesignSettings();
    if (g_App.workshopSourceObject) {
        obj->PlanBits = g_App.workshopSourceObject->PlanBits;
    } else if (settings) {
        obj->PlanBits = (int32_t)settings->CurrentPlanBits;
    }
    if (link) {
        AddObjectToLayer(obj, layer);
    }
    UpdateObjectBoundsAll(obj);
    if (!link) {
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            p->Elevation = p->Height;
        }
    }
    SetObjectSelected(obj, kSelectObjects, 0);
    if (!IsObjectInRange(obj)) {
        FreePlanObject(obj);
        return nullptr;
    }
    if (obj->Kind != ObjectKind::Group) {
        UpdateTextureProjection(obj);
        AssignRowLengths(obj);
        if (link) {
            RefreshObject3D(obj);
        }
    }
    return obj;
}

bool ReadObjectFileBody(PlanObject* parent) {
    Document* doc = g_App.currentDocument;
    Layer* layer = doc ? doc->activeLayer : nullptr;
    if (!layer) {
        return false;
    }
    AddedObjects added;
    PlanObject* first = nullptr;
    bool profile = false;
    while (!StreamDamaged() && StreamBytesLeft() > 0) {
        const int16_t tag = ReadInt16Value();
        if (StreamDamaged() || tag == kObjectFileEndTag) {
            break;
        }
        if (tag == kObjectFileLayerTag || tag == kObjectFileProfileLayerTag) {
            SkipObjectFileLayer();
            profile = tag == kObjectFileProfileLayerTag;
            continue;
        }
        if (tag != kObjectFileObjectTag) {
            // Group brackets and tags of later workshops carry nothing of their own.
            continue;
        }
        PlanObject* obj = ReadObject2D(layer, !profile && !parent);
        if (!obj) {
            continue;
        }
        if (obj->Kind == ObjectKind::Group) {
            // The members follow as objects of their own.
            FreePlanObject(obj);
        } else if (profile) {
            PlanObject* owner = parent ? parent : first;
            if (owner) {
                AttachChildObject(obj, owner);
                added.Add(obj);
            } else {
                FreePlanObject(obj);
            }
        } else if (parent) {
            LinkSymbolPart(obj, parent);
            obj->Parent = parent;
            SetObjectSelected(obj, kDeselectObjects, 0);
            added.Add(obj);
        } else {
            if (!first) {
                first = obj;
            }
            added.Add(obj);
        }
    }
    if (StreamDamaged()) {
        added.FreeAll();
        return false;
    }
    if (!parent) {
        g_App.returnedObject = first;
    }
    return true;
}

bool LoadObject2DFile(const char* path) {
    g_App.returnedObject = nullptr;
    g_App.returnedObjectName[0] = '\0';
    g_App.objectReadFailed = 1;
    Document* doc = g_App.currentDocument;
    if (!path || !doc || !doc->settings || !PlanViewWindow()) {
        return false;
    }
    Object2DStyleScope style(SideFileMarksObject2D(path));
    FileReadScope file(path);
    if (!file.Opened()) {
        return false;
    }
    const int32_t version = ReadObjectFileHeader();
    bool read = !StreamDamaged() && version >= kFirstObjectFileVersion && version <= kObjectFileVersion;
    read = read && ReadObjectFileSettings() && ReadObjectFileBody(nullptr);
    if (read && version >= kObjectFileVersion && StreamBytesLeft() > 0) {
        // A marker before the palettes and colours, which the design keeps its own of.
        ReadUInt8Value();
    }
    file.Close();
    if (!read) {
        g_App.returnedObject = nullptr;
        g_App.returnedObjectName[0] = '\0';
        ShowUnrecognizedFileMessage(kUnreadableText);
        return false;
    }
    g_App.objectReadFailed = 0;
    return doc->activeLayer != nullptr;
}
