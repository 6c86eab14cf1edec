// Kind-specific extras of object records: members of walls, decks and roofs, texts and text
// windows, imported meshes, cabinet records, part blocks, custom plant and picture paths, and the
// dimension labels of older files. The mesh block and the finishing of a read roof opening serve
// exchange files too.
#include "io/kind_extras.h"

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "core/cabinet_record.h"
#include "core/command_walkers.h"
#include "core/document.h"
#include "core/kind_records.h"
#include "core/language.h"
#include "core/layers.h"
#include "core/memory.h"
#include "core/meshes.h"
#include "core/needs_cabinets.h"
#include "core/needs_roofs.h"
#include "core/object_bounds.h"
#include "core/object_kinds.h"
#include "core/opening_record.h"
#include "core/path_points.h"
#include "core/plan_object.h"
#include "core/roof_opening_record.h"
#include "core/selection.h"
#include "io/byte_stream.h"
#include "io/content_paths.h"
#include "io/cabinet_records.h"
#include "io/object_records.h"
#include "io/record_transfer.h"

namespace {

constexpr int32_t kMeshBlockMark = 8000;
constexpr int32_t kFontRecordSize = 60;
constexpr int32_t kMaxPicturePath = 1024;
constexpr int32_t kMaxStoredPlantPath = 2048;

// The smallest member entry: a tag, a version-10000 header without texts and an empty point list.
constexpr int32_t kMinMemberBytes = 2 + 2 + 2 + 18 + 4 + 2 + 2 + 2 + 4 + 1 + 2 + 4 + 32 + 2 + 4 + 4;

// Bytes of one mesh vertex: position, texture coordinates and normal.
constexpr int32_t kMeshVertexBytes = 32;

static_assert(sizeof(LOGFONTA) == kFontRecordSize, "a font record is stored as the 60 bytes of LOGFONTA");

bool IsOpeningHostMember(int16_t tag) {
    return tag == kWallMemberTag;
}

// Creates a member on its host and reads its header and points. Null when nothing could be made
// (the stream is then marked damaged: a member's length is not stored).
PlanObject* ReadMemberHead(PlanObject* host) {
    PlanObject* member = CreateMemberToRead(host);
    if (!member) {
        return nullptr;
    }
    ReadObjectHeader(member);
    int16_t rows = member->PointRows;
    member->PointRows = 0;
    member->PointCount = 0;
    ReadPointList(member);
    member->PointRows = rows > 0 ? rows : 1;
    return member;
}

bool ReadMemberCount(int32_t* count) {
    *count = ReadInt32Value();
    if (StreamDamaged()) {
        return false;
    }
    if (*count < 0 || (int64_t)*count * kMinMemberBytes > StreamBytesLeft()) {
        MarkStreamDamaged();
        return false;
    }
    return true;
}

void WriteMembers(PlanObject* host, int16_t tag) {
    const int32_t v = g_Stream.WriteVersion;
    IndexAttachmentPoints(host);
    int32_t count = 0;
    for (PlanObject* member = host->FirstChild; member; member = member->Next) {
        count++;
    }
    StreamWriteInt32(count);
    for (PlanObject* member = host->FirstChild; member; member = member->Next) {
        StreamWriteInt16(tag);
        WriteObjectHeader(member);
        WritePointList(member);
        OpeningRecord* record = OpeningRecordOf(member);
        if (v >= 10800) {
            WriteOpeningRecord(WriteTransfer(), record);
        } else {
            // Only test fixtures of older versions are written this way; the program writes 11500.
            WriteOldOpeningRecord(record, true);
        }
        if (IsOpeningHostMember(tag) && v >= 11400) {
            if (record && record->style == kPartBlockStyle) {
                WriteGeneratedPartsBlock(member);
                WriteComponentPartsBlock(member);
            }
            if (member->Kind == ObjectKind::WallCabinet) {
                StreamWriteInt16(kCabinetRecordBeginTag);
                WriteCabinetRecord(member, static_cast<CabinetRecord*>(member->OwnedRecord));
                StreamWriteInt16(kCabinetRecordEndTag);
            }
        }
    }
    RelinkChildPointRefs(host);
}

// Deck members keep only the values of their records.
void DropRecordParts(OpeningRecord* record) {
    for (PlanObject*& list : record->customParts) {
        FreePlanObjectList(&list);
    }
    FreePlanObject(record->sideAMoulding);
    FreePlanObject(record->sideBMoulding);
    record->sideAMoulding = nullptr;
    record->sideBMoulding = nullptr;
}

void ReadMembers(PlanObject* host, Layer* layer, int16_t tag) {
    const int32_t v = g_Stream.ReadVersion;
    int32_t count = 0;
    if (!ReadMemberCount(&count)) {
        return;
    }
    for (int32_t i = 0; i < count; i++) {
        // A member of another tag has no length to skip it by: the rest would be misread.
        if (!ReadExpectedTag(tag)) {
            return;
        }
        PlanObject* member = ReadMemberHead(host);
        if (!member || StreamDamaged()) {
            return;
        }
        OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
        if (!record) {
            MarkStreamDamaged();
            return;
        }
        if (v >= 10800) {
            ReadOpeningRecord(ReadTransfer(), record, member, layer);
        } else {
            ReadOldOpeningRecord(record, member, true);
        }
        if (StreamDamaged()) {
            FreeOpeningRecord(record);
            return;
        }
        if (tag == kDeckMemberTag) {
            DropRecordParts(record);
        }
        if (member->Kind == ObjectKind::WallSymbol && member->Subkind == 94 && v < 11400) {
            record->elevation += 75.0f;
        }
        record = KeepOpeningRecord(member, record);
        if (IsOpeningHostMember(tag) && v >= 11400) {
            if (record && record->style == kPartBlockStyle) {
                ReadGeneratedPartsBlock(member, layer);
                ReadComponentPartsBlock(member, layer);
            }
            if (member->Kind == ObjectKind::WallCabinet && ReadExpectedTag(kCabinetRecordBeginTag)) {
                CabinetRecord* cabinet = ReadCabinetRecord(member, layer);
                FreeCabinetRecord(static_cast<CabinetRecord*>(member->OwnedRecord));
                member->OwnedRecord = cabinet;
                ReadExpectedTag(kCabinetRecordEndTag);
            }
            if (StreamDamaged()) {
                return;
            }
        }
        UpdateObjectBoundsAll(member);
    }
    RelinkChildPointRefs(host);
}

void WriteRoofMembers(PlanObject* roof) {
    int32_t count = 0;
    for (PlanObject* member = roof->FirstChild; member; member = member->Next) {
        count += IsRoofOpening(member) ? 1 : 0;
    }
    StreamWriteInt32(count);
    for (PlanObject* member = roof->FirstChild; member; member = member->Next) {
        if (!IsRoofOpening(member)) {
            continue;
        }
        StreamWriteInt16(kRoofMemberTag);
        WriteObjectHeader(member);
        WritePointList(member);
        WriteSkylightRecord(WriteTransfer(), static_cast<RoofOpeningRecord*>(member->KindData));
    }
}

void ReadRoofMembers(PlanObject* roof, Layer* layer) {
    int32_t count = 0;
    if (!ReadMemberCount(&count)) {
        return;
    }
    for (int32_t i = 0; i < count; i++) {
        if (!ReadExpectedTag(kRoofMemberTag)) {
            return;
        }
        PlanObject* member = ReadMemberHead(roof);
        if (!member || StreamDamaged()) {
            return;
        }
        UpdateObjectBoundsAll(member);
        RoofOpeningRecord* record = AllocRecordOf<RoofOpeningRecord>("RoofOpeningRecord");
        if (!record) {
            MarkStreamDamaged();
            return;
        }
        ReadSkylightRecord(ReadTransfer(), record, member, layer);
        if (StreamDamaged() || !IsRoofOpening(member)) {
            FreeRoofOpeningRecord(record);
            if (StreamDamaged()) {
                return;
            }
            continue;
        }
        AttachRoofOpeningRecord(member, record);
    }
}

void WriteFontRecord(const LOGFONTA* font) {
    LOGFONTA stored = *font;
    StreamWrite(&stored, kFontRecordSize);
}

// Reads a stored font into a new record; its face name always ends inside its field.
LOGFONTA* ReadFontRecord() {
    LOGFONTA stored = {};
    if (!StreamRead(&stored, kFontRecordSize)) {
        return nullptr;
    }
    stored.lfFaceName[LF_FACESIZE - 1] = '\0';
    LOGFONTA* font = AllocRecordOf<LOGFONTA>("FontRecord");
    if (font) {
        *font = stored;
    }
    return font;
}

void SetTextAndFont(PlanObject* obj, char* text, LOGFONTA* font) {
    FreeRecord(obj->KindData);
    FreeRecord(obj->FontRecord);
    if (!text) {
        // A text object always shows something, and with the program's font.
        text = CopyText(GetLocalizedString("(empty)"), "TextObject.Text");
        FreeRecord(font);
        font = AllocRecordOf<LOGFONTA>("FontRecord");
        if (font) {
            *font = g_App.defaultTextFont;
        }
    }
    obj->KindData = text;
    obj->FontRecord = font;
}

void WriteTextBlock(PlanObject* obj) {
    WriteTextField(static_cast<const char*>(obj->KindData));
    WriteFontRecord(obj->FontRecord ? obj->FontRecord : &g_App.defaultTextFont);
}

void WriteTextWindowBlock(PlanObject* obj) {
    HWND window = static_cast<HWND>(obj->KindData);
    if (!window || !IsWindow(window)) {
        StreamWriteInt32(0);
        StreamWriteInt32(0);
        StreamWriteInt16(0);
        WriteFontRecord(&g_App.defaultLabelFont);
        return;
    }
    int length = GetWindowTextLengthA(window);
    if (length < 0 || length > kMaxTextFieldLength - 1) {
        length = 0;
    }
    char* text = static_cast<char*>(AllocRecord((size_t)length + 1, "TextWindow.Text"));
    if (text && length > 0) {
        GetWindowTextA(window, text, length + 1);
    }
    int32_t stored = text ? (int32_t)strlen(text) + 1 : 0;
    StreamWriteInt32(stored);
    StreamWrite(text, stored);
    FreeRecord(text);
    StreamWriteInt32(0);
    LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
    int16_t alignment = (style & ES_CENTER) ? 1 : (style & ES_RIGHT) ? -1 : 0;
    StreamWriteInt16(alignment);
    LOGFONTA font = g_App.defaultLabelFont;
    HFONT handle = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
    if (handle) {
        GetObjectA(handle, sizeof font, &font);
    }
    WriteFontRecord(&font);
}

float* ReadMeshArray(const Transfer& t, int32_t count, int perVertex, const char* tag) {
    if (count == 0) {
        return nullptr;
    }
    float* values = static_cast<float*>(AllocRecord((size_t)count * perVertex * sizeof(float), tag));
    if (!values) {
        StreamSkip(count * perVertex * 4);
        return nullptr;
    }
    XferFloats(t, values, count * perVertex);
    return values;
}

// The material values of a part travel as they are at every version.
void XferMeshMaterial(const Transfer& t, MeshPart* part) {
    XferMaterialRef(t, &part->Material, MaterialRule::AsIs);
    XferInt16s(t, part->MaterialValues, 2);
    XferColour(t, &part->Colour);
    XferFloat(t, &part->MaterialScalar);
    XferInt32s(t, part->MaterialInts, 3);
}

bool ReadMeshPart(const Transfer& t, MeshPart* part) {
    int32_t count = 0;
    XferInt32(t, &count);
    if (!IsValidMeshVertexCount(count) || (int64_t)count * kMeshVertexBytes > StreamBytesLeft()) {
        MarkStreamDamaged();
        return false;
    }
    part->Vertices = ReadMeshArray(t, count, 3, "MeshPart.Vertices");
    part->TexCoords = ReadMeshArray(t, count, 2, "MeshPart.TexCoords");
    part->Normals = ReadMeshArray(t, count, 3, "MeshPart.Normals");
    // A part that lost an array to exhausted memory is kept without vertices.
    part->VertexCount = (part->Vertices && part->TexCoords && part->Normals) ? count : 0;
    XferMeshMaterial(t, part);
    return !StreamDamaged();
}

void ReadCustomPlantPath(PlanObject* obj) {
    // The stored text is the whole path the plant had; only the name after its folder counts
    // against the limit, so that a long library folder does not cost a plant its picture.
    char* name = ReadTextField(kMaxStoredPlantPath, "CustomPlant.Name", true);
    const char* root = LibraryRootFolder();
    if (!root || StreamDamaged()) {
        FreeRecord(name);
        return;
    }
    FreeRecord(obj->KindData);
    obj->KindData = nullptr;
    if (name) {
        char stripped[kMaxStoredPlantPath + 1];
        StripCustomPlantsFolder(name, stripped, sizeof stripped);
        // A name that would leave the custom plants folder is not followed.
        if (stripped[0] && strlen(stripped) <= (size_t)kMaxCustomPlantName && IsNameInsideFolder(stripped)) {
            size_t size = strlen(root) + strlen(stripped) + 32;
            char* path = static_cast<char*>(AllocRecord(size, "CustomPlant.Path"));
            if (path) {
                snprintf(path, size, "%s\\Textures\\CustomPlants\\%s", root, stripped);
            }
            obj->KindData = path;
        }
    }
    FreeRecord(name);
    TakeCustomTextureId(obj);
}

void ReadPicturePath(PlanObject* obj) {
    char* path = ReadTextField(kMaxPicturePath, "Picture.Path", true);
    if (!path || StreamDamaged()) {
        FreeRecord(path);
        return;
    }
    if (!IsAcceptedContentPath(path)) {
        FreeRecord(path);
        return;
    }
    FreeRecord(obj->OwnedRecord);
    obj->OwnedRecord = path;
    TakeCustomTextureId(obj);
}

void ReadOldDimensionLabel(PlanObject* dimension, Layer* layer) {
    int16_t tag = ReadInt16Value();
    if (StreamDamaged()) {
        return;
    }
    if (tag == kOldDimensionLabelTag) {
        PlanObject* text = CreateObjectToRead(nullptr, dimension->Layer);
        if (!text) {
            return;
        }
        ReadObjectHeader(text);
        int16_t rows = text->PointRows;
        text->PointRows = 0;
        text->PointCount = 0;
        ReadPointList(text);
        text->PointRows = rows > 0 ? rows : 1;
        DimensionLabelRecord* label = AllocRecordOf<DimensionLabelRecord>("DimensionLabelRecord");
        int16_t options[2] = {ReadInt16Value(), ReadInt16Value()};
        uint8_t flag = ReadUInt8Value();
        LOGFONTA* font = ReadFontRecord();
        Layer* floor = dimension->Layer ? dimension->Layer : layer;
        if (StreamDamaged() || !label || !floor || !IsDimensionPartKind(text->Kind)) {
            // Only a dimension part may hold the label record, and only a floor can keep it.
            FreeRecord(label);
            FreeRecord(font);
            FreePlanObject(text);
            if (!StreamDamaged() && !label) {
                MarkStreamDamaged();
            }
            if (StreamDamaged()) {
                return;
            }
        } else {
            label->Options[0] = options[0];
            label->Options[1] = options[1];
            label->Flag = flag;
            label->DimensionLink = dimension;
            text->KindData = label;
            FreeRecord(text->FontRecord);
            text->FontRecord = font;
            AddObjectToLayer(text, floor);
            UpdateObjectBoundsAll(text);
            Document* document = g_App.currentDocument;
            Layer* first = document ? document->firstLayer : nullptr;
            for (Layer* floor = first; floor; floor = floor->Next) {
                SetSelectionOnFloor(floor, 2, 0);
            }
            SetObjectSelected(dimension, 1, 0);
            SetObjectSelected(text, 1, 0);
            // Group the label with its dimension, as the Group command would.
            g_App.groupCount = 0;
            g_App.groupCountTooLarge = 0;
            ApplyObjectCommandToAllFloors(first, 1, 2001, nullptr);
            if (!g_App.groupCountTooLarge) {
                g_App.groupBeingBuilt = nullptr;
                g_App.groupCount = 0;
                ApplyKindUpdateToAllFloors(first, 2000, nullptr);
                if (g_App.groupCount > 1) {
                    ApplyKindUpdateToAllFloors(first, 5025, nullptr);
                }
            }
        }
    }
    ReadInt32Value();
    ReadFloatValue();
    ReadFloatValue();
    FreeKindRecord(dimension);
    dimension->Subkind = dimension->Kind;
}

bool IsGeneratedPartsKind(int16_t kind) {
    return kind == 88 || kind == 98 || kind == 121 || kind == 122 || kind == 123;
}

} // namespace

void WriteKindExtras(PlanObject* obj) {
    if (!obj) {
        return;
    }
    const int32_t v = g_Stream.WriteVersion;
    const int16_t kind = obj->Kind;
    if (kind == ObjectKind::Wall) {
        WriteMembers(obj, kWallMemberTag);
    } else if (kind == ObjectKind::Deck) {
        if (v >= 10351) {
            WriteMembers(obj, kDeckMemberTag);
        }
    } else if (IsRoofKind(kind)) {
        if (v >= 10900) {
            WriteRoofMembers(obj);
        }
    } else if (kind == ObjectKind::RotatedText || kind == ObjectKind::MultiLineText) {
        WriteTextBlock(obj);
    } else if (kind == ObjectKind::EmbeddedWindow) {
        WriteTextWindowBlock(obj);
    } else if (kind == ObjectKind::Group) {
        // Written whether or not the group holds its mesh: the reader cannot tell.
        if (obj->Subkind == kSubkindImportedMesh && v >= 11200) {
            WriteMeshBlock(WriteTransfer(), obj);
        }
    } else if (kind == ObjectKind::IslandCabinet) {
        if (v >= 11400) {
            StreamWriteInt16(kCabinetRecordBeginTag);
            WriteCabinetRecord(obj, static_cast<CabinetRecord*>(obj->OwnedRecord));
            StreamWriteInt16(kCabinetRecordEndTag);
        }
    } else if (kind == ObjectKind::LibraryObject) {
        if (v >= 11400) {
            WriteComponentPartsBlock(obj);
        }
    } else if (IsGeneratedPartsKind(kind)) {
        if (obj->Subkind == kPartBlockStyle && v >= 11400) {
            WriteGeneratedPartsBlock(obj);
        }
    } else if (kind == ObjectKind::Edging) {
        if (obj->Subkind == kPartBlockStyle && v >= 11500) {
            WriteGeneratedPartsBlock(obj);
            WriteComponentPartsBlock(obj);
        }
    } else if (kind == ObjectKind::Plant) {
        if (obj->Subkind == kSubkindCustomPlant && v >= 10750) {
            WriteTextField(static_cast<const char*>(obj->KindData));
        }
    } else if (kind == ObjectKind::VistaluxImage) {
        WriteTextField(static_cast<const char*>(obj->OwnedRecord));
    } else if (IsDimensionPartKind(kind) && v < 11500 && obj->Subkind != kind) {
        // Older layouts expect a label entry here; the program never writes one.
        StreamWriteInt16(0);
        StreamWriteInt32(0);
        StreamWriteFloat(0);
        StreamWriteFloat(0);
    }
}

void ReadKindExtras(PlanObject* obj, Layer* layer) {
    if (!obj || StreamDamaged()) {
        return;
    }
    const int32_t v = g_Stream.ReadVersion;
    const int16_t kind = obj->Kind;
    if (kind == ObjectKind::Wall) {
        ReadMembers(obj, layer, kWallMemberTag);
    } else if (kind == ObjectKind::Deck) {
        if (v >= 10351) {
            ReadMembers(obj, layer, kDeckMemberTag);
        }
    } else if (IsRoofKind(kind)) {
        if (v >= 10900) {
            ReadRoofMembers(obj, layer);
        }
    } else if (kind == ObjectKind::RotatedText || kind == ObjectKind::MultiLineText) {
        ReadTextRecord(obj);
    } else if (kind == ObjectKind::EmbeddedWindow) {
        ReadTextWindowRecord(obj);
    } else if (kind == ObjectKind::Group) {
        if (obj->Subkind == kSubkindImportedMesh && v >= 11200) {
            ReadMeshBlock(ReadTransfer(), obj);
        }
    } else if (kind == ObjectKind::IslandCabinet) {
        if (v >= 11400 && ReadExpectedTag(kCabinetRecordBeginTag)) {
            CabinetRecord* cabinet = ReadCabinetRecord(obj, layer);
            FreeCabinetRecord(static_cast<CabinetRecord*>(obj->OwnedRecord));
            obj->OwnedRecord = cabinet;
            if (ReadExpectedTag(kCabinetRecordEndTag)) {
                UpdateObjectBoundsAll(obj);
                CreateCabinet(obj, 0, 0);
                RegenerateCabinet(obj);
            }
        }
    } else if (kind == ObjectKind::LibraryObject) {
        if (v >= 11400) {
            ReadComponentPartsBlock(obj, layer);
        }
    } else if (IsGeneratedPartsKind(kind)) {
        if (obj->Subkind == kPartBlockStyle && v >= 11400) {
            ReadGeneratedPartsBlock(obj, layer);
        }
    } else if (kind == ObjectKind::Edging) {
        if (obj->Subkind == kPartBlockStyle && v >= 11500) {
            ReadGeneratedPartsBlock(obj, layer);
            ReadComponentPartsBlock(obj, layer);
        }
    } else if (kind == ObjectKind::Plant) {
        if (obj->Subkind == kSubkindCustomPlant && v >= 10750) {
            ReadCustomPlantPath(obj);
        }
    } else if (kind == ObjectKind::VistaluxImage) {
        ReadPicturePath(obj);
    } else if (IsDimensionPartKind(kind) && v < 11500 && obj->Subkind != kind) {
        ReadOldDimensionLabel(obj, layer);
    }
}

void ReadTextRecord(PlanObject* obj) {
    char* text = ReadTextField(kMaxTextFieldLength, "TextObject.Text");
    LOGFONTA* font = ReadFontRecord();
    if (StreamDamaged()) {
        FreeRecord(text);
        FreeRecord(font);
        return;
    }
    SetTextAndFont(obj, text, font);
    obj->Params[1] = std::fabs(obj->Extent3D[4] - obj->Extent3D[1]);
    obj->Params[2] = std::fabs(obj->Extent3D[5] - obj->Extent3D[2]);
}

void ReadTextWindowRecord(PlanObject* obj) {
    // The window itself is not kept: the text comes back as a multi-line text object.
    obj->KindData = nullptr;
    obj->Kind = ObjectKind::MultiLineText;
    obj->Params[0] = 0;
    char* text = ReadTextField(kMaxTextFieldLength, "TextObject.Text");
    int32_t extra = ReadInt32Value();
    if (extra < 0 || extra > StreamBytesLeft()) {
        MarkStreamDamaged();
    } else {
        StreamSkip(extra);
    }
    int16_t alignment = ReadInt16Value();
    obj->IntParams[0] = alignment == -1 ? 2 : alignment == 1 ? 1 : 0;
    LOGFONTA* font = ReadFontRecord();
    if (StreamDamaged()) {
        FreeRecord(text);
        FreeRecord(font);
        return;
    }
    SetTextAndFont(obj, text, font);
}

bool IsRoofOpening(const PlanObject* obj) {
    return IsRoofOpeningKind(obj->Kind);
}

OpeningRecord* KeepOpeningRecord(PlanObject* member, OpeningRecord* record) {
    record->generatedParts = nullptr;
    record->scratchLinkA = nullptr;
    record->scratchLinkB = nullptr;
    if (!HoldsOpeningRecord(member)) {
        FreeOpeningRecord(record);  // its kind keeps another record in KindData
        return nullptr;
    }
    member->KindData = record;
    return record;
}

void AttachRoofOpeningRecord(PlanObject* opening, RoofOpeningRecord* record) {
    opening->KindData = record;
    if (record->OpeningKind != ObjectKind::Skylight) {
        return;
    }
    if (record->Style == kCustomSkylightStyle) {
        // Refitted about the centre of the opening's plan extent, in outline coordinates.
        float centreX = (opening->Extent3D[1] + opening->Extent3D[4]) / 2;
        float centreY = (opening->Extent3D[2] + opening->Extent3D[5]) / 2;
        RefitRoofOpening(opening, centreX, centreY, record->Frame[3]);
    } else {
        CreateRoofOpening(opening, 1);
        CreateRoofOpening(opening, 0);
    }
}

void WriteMeshBlock(const Transfer& t, PlanObject* obj) {
    MeshHead stored = {};
    if (const MeshHead* head = MeshOf(obj)) {
        stored = *head;
    }
    int32_t mark = kMeshBlockMark;
    XferInt32(t, &mark);
    t.format->writeText(stored.Name);
    XferFloat(t, &stored.Heading);
    XferUInt8(t, &stored.FlippedH);
    XferUInt8(t, &stored.FlippedV);
    for (MeshPart* part = stored.FirstPart; part; part = part->Next) {
        WriteTag(t, kMeshPartTag);
        bool whole = part->VertexCount > 0 && part->Vertices && part->TexCoords && part->Normals;
        int32_t count = whole ? part->VertexCount : 0;
        XferInt32(t, &count);
        XferFloats(t, part->Vertices, count * 3);
        XferFloats(t, part->TexCoords, count * 2);
        XferFloats(t, part->Normals, count * 3);
        XferMeshMaterial(t, part);
    }
    WriteTag(t, kMeshEndTag);
}

void ReadMeshBlock(const Transfer& t, PlanObject* obj) {
    FreeMeshData(obj);
    int32_t mark = 0;
    XferInt32(t, &mark);
    char* name = t.format->readText(kMaxTextFieldLength, "MeshHead.Name");
    if (StreamDamaged()) {
        FreeRecord(name);
        return;
    }
    MeshHead* head = AllocRecordOf<MeshHead>("MeshHead");
    if (!head) {
        FreeRecord(name);
        MarkStreamDamaged();
        return;
    }
    head->Name = name;
    obj->KindData = head;
    XferFloat(t, &head->Heading);
    XferUInt8(t, &head->FlippedH);
    XferUInt8(t, &head->FlippedV);
    MeshPart* last = nullptr;
    for (;;) {
        int16_t tag = 0;
        XferInt16(t, &tag);
        if (StreamDamaged() || tag == kMeshEndTag) {
            return;
        }
        if (tag != kMeshPartTag) {
            MarkStreamDamaged();
            return;
        }
        MeshPart* part = AllocRecordOf<MeshPart>("MeshPart");
        if (!part) {
            MarkStreamDamaged();
            return;
        }
        // Linked first, so that a part cut short is released with the mesh.
        part->Prev = last;
        if (last) {
            last->Next = part;
        } else {
            head->FirstPart = part;
        }
        last = part;
        if (!ReadMeshPart(t, part)) {
            return;
        }
    }
}

