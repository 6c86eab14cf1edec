// The kind data of exchange object records: the children of walls, decks and roofs with their
// records, texts and text boxes, imported meshes, cabinet records, the symbol parts and third
// children of openings and edgings, and the file paths of custom plants and pictures.
#include <windows.h>

#include <cstring>

#include "core/app_state.h"
#include "core/cabinet_record.h"
#include "core/language.h"
#include "core/library_attach.h"
#include "core/memory.h"
#include "core/object_bounds.h"
#include "core/object_kinds.h"
#include "core/opening_record.h"
#include "core/path_points.h"
#include "core/plan_object.h"
#include "core/roof_opening_record.h"
#include "core/texture_names.h"
#include "io/byte_stream.h"
#include "io/content_paths.h"
#include "io/exchange_objects.h"
#include "io/exchange_records.h"
#include "io/exchange_values.h"
#include "io/kind_extras.h"
#include "io/object_records.h"
#include "io/symbol_links.h"

namespace {

// The shortest child entry is a tag that the reader skips.
constexpr int32_t kMinChildBytes = 2;

// Style of the opening records followed by symbol parts and third children.
constexpr int16_t kPartListStyle = 196;

// Longest path of a custom plant's information file or of a picture.
constexpr int32_t kMaxExchangePath = 2048;

// Symbol parts are the object's GeneratedParts, third children its ComponentParts.
void WriteSymbolParts(PlanObject* obj) {
    WriteExchangeBigEndianTag(kExchangeSymbolPartsBeginTag);
    WriteExchangePartList(obj->GeneratedParts);
    WriteExchangeBigEndianTag(kExchangeSymbolPartsEndTag);
}

void WriteThirdChildren(PlanObject* obj) {
    WriteExchangeBigEndianTag(kExchangeThirdChildrenBeginTag);
    WriteExchangePartList(obj->ComponentParts);
    WriteExchangeBigEndianTag(kExchangeThirdChildrenEndTag);
}

// Reads a bracketed part list, handing each object read to `link`; a group, which neither list
// takes, is let go.
template <typename Link> bool ReadPartList(Layer* layer, int16_t beginTag, int16_t endTag, Link link) {
    if (!ExpectExchangeBigEndianTag(beginTag)) {
        return false;
    }
    while (NextExchangePart(endTag, true)) {
        PlanObject* part = ReadExchangeObject(layer, false);
        if (!part) {
            continue;
        }
        if (part->Kind == ObjectKind::Group) {
            FreePlanObject(part);
            continue;
        }
        link(part);
    }
    return !StreamDamaged();
}

bool ReadSymbolPartsAndThirdChildren(PlanObject* owner, Layer* layer) {
    return ReadPartList(layer, kExchangeSymbolPartsBeginTag, kExchangeSymbolPartsEndTag,
                        [owner](PlanObject* part) { LinkSymbolPart(part, owner); }) &&
           ReadPartList(layer, kExchangeThirdChildrenBeginTag, kExchangeThirdChildrenEndTag,
                        [owner](PlanObject* part) { AttachChildObject(part, owner); });
}

void WriteCabinetBlock(PlanObject* cabinet) {
    WriteInt16(kExchangeCabinetBeginTag);
    WriteExchangeCabinetRecord(cabinet, static_cast<CabinetRecord*>(cabinet->OwnedRecord));
    WriteInt16(kExchangeCabinetEndTag);
}

bool ReadCabinetBlock(PlanObject* cabinet, Layer* layer) {
    if (!ExpectExchangeTag(kExchangeCabinetBeginTag)) {
        return false;
    }
    CabinetRecord* record = ReadExchangeCabinetRecord(cabinet, layer);
    FreeCabinetRecord(static_cast<CabinetRecord*>(cabinet->OwnedRecord));
    cabinet->OwnedRecord = record;
    return !StreamDamaged() && ExpectExchangeTag(kExchangeCabinetEndTag);
}

// Which children of a wall a version carries: before 8000 only doors and windows of the standard
// styles (the short image has no room for a custom one's parts); wall cabinets from 14000.
bool IsWallChildWritten(PlanObject* child, int32_t version) {
    if (version < 8000) {
        const OpeningRecord* record = OpeningRecordOf(child);
        const int16_t style = record ? record->style : 0;
        return (child->Kind == ObjectKind::Door && style != kCustomDoorStyle) ||
               (child->Kind == ObjectKind::Window && style != kCustomWindowStyle);
    }
    return child->Kind != ObjectKind::WallCabinet || version >= 14000;
}

void WriteChildHead(PlanObject* child, int16_t tag) {
    WriteInt16(tag);
    WriteExchangeObjectHeader(child);
    WriteExchangePoints(child);
}

void WriteHostChildren(PlanObject* host, int16_t tag) {
    const int32_t v = g_Stream.WriteVersion;
    const bool wall = host->Kind == ObjectKind::Wall;
    IndexAttachmentPoints(host);
    int32_t count = 0;
    for (PlanObject* child = host->FirstChild; child; child = child->Next) {
        count += !wall || IsWallChildWritten(child, v) ? 1 : 0;
    }
    WriteInt32(count);
    for (PlanObject* child = host->FirstChild; child; child = child->Next) {
        if (wall && !IsWallChildWritten(child, v)) {
            continue;
        }
        WriteChildHead(child, tag);
        OpeningRecord* record = OpeningRecordOf(child);
        if (v >= 8000) {
            WriteExchangeOpeningRecord(record);
        } else {
            WriteOldOpeningRecord(record, false);
        }
        if (wall && v >= 14000) {
            if (record && record->style == kPartListStyle) {
                WriteSymbolParts(child);
                WriteThirdChildren(child);
            }
            if (child->Kind == ObjectKind::WallCabinet) {
                WriteCabinetBlock(child);
            }
        }
    }
    RelinkChildPointRefs(host);
}

bool ReadChildCount(int32_t* count) {
    *count = ReadInt32();
    if (StreamDamaged()) {
        return false;
    }
    if (*count < 0 || (int64_t)*count * kMinChildBytes > StreamBytesLeft()) {
        MarkStreamDamaged();
        return false;
    }
    return true;
}

// Creates a child on its host and reads its header and points. Null when nothing could be made
// (the stream is then marked damaged: a child's length is not stored) or on damage; a child cut
// short stays linked, to be released with its host.
PlanObject* ReadChildHead(PlanObject* host, Layer* layer) {
    PlanObject* child = CreateMemberToRead(host);
    if (!child) {
        return nullptr;
    }
    ReadExchangeHeaderAndPoints(child, layer);
    return StreamDamaged() ? nullptr : child;
}

void ReadHostChildren(PlanObject* host, Layer* layer, int16_t tag) {
    const int32_t v = g_Stream.ReadVersion;
    const bool wall = host->Kind == ObjectKind::Wall;
    int32_t count = 0;
    if (!ReadChildCount(&count)) {
        return;
    }
    for (int32_t i = 0; i < count && !StreamDamaged(); i++) {
        // An entry of another tag holds no child; it still counts.
        if (ReadInt16() != tag || StreamDamaged()) {
            continue;
        }
        PlanObject* child = ReadChildHead(host, layer);
        if (!child) {
            return;
        }
        OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
        if (!record) {
            MarkStreamDamaged();
            return;
        }
        if (v >= 8000) {
            ReadExchangeOpeningRecord(record, child, layer);
        } else {
            ReadOldOpeningRecord(record, child, false);
        }
        record = KeepOpeningRecord(child, record);
        if (StreamDamaged()) {
            return;
        }
        if (wall && v >= 14000) {
            if (record && record->style == kPartListStyle && !ReadSymbolPartsAndThirdChildren(child, layer)) {
                return;
            }
            if (child->Kind == ObjectKind::WallCabinet && !ReadCabinetBlock(child, layer)) {
                return;
            }
        }
        UpdateObjectBoundsAll(child);
    }
    RelinkChildPointRefs(host);
}

void WriteRoofOpenings(PlanObject* roof) {
    int32_t count = 0;
    for (PlanObject* child = roof->FirstChild; child; child = child->Next) {
        count += IsRoofOpening(child) ? 1 : 0;
    }
    WriteInt32(count);
    for (PlanObject* child = roof->FirstChild; child; child = child->Next) {
        if (IsRoofOpening(child)) {
            WriteChildHead(child, kExchangeRoofOpeningTag);
            WriteExchangeRoofOpeningRecord(static_cast<RoofOpeningRecord*>(child->KindData));
        }
    }
}

void ReadRoofOpenings(PlanObject* roof, Layer* layer) {
    int32_t count = 0;
    if (!ReadChildCount(&count)) {
        return;
    }
    for (int32_t i = 0; i < count && !StreamDamaged(); i++) {
        if (ReadInt16() != kExchangeRoofOpeningTag || StreamDamaged()) {
            continue;
        }
        PlanObject* opening = ReadChildHead(roof, layer);
        if (!opening) {
            return;
        }
        UpdateObjectBoundsAll(opening);
        RoofOpeningRecord* record = AllocRecordOf<RoofOpeningRecord>("RoofOpeningRecord");
        if (!record) {
            MarkStreamDamaged();
            return;
        }
        ReadExchangeRoofOpeningRecord(record, opening, layer);
        if (StreamDamaged() || !IsRoofOpening(opening)) {
            FreeRoofOpeningRecord(record);
            continue;
        }
        AttachRoofOpeningRecord(opening, record);
    }
}

// A text object always shows something: without text of its own it shows "(empty)" in the
// program's font.
void SetTextAndFont(PlanObject* obj, char* text, LOGFONTA* font) {
    FreeRecord(obj->KindData);
    FreeRecord(obj->FontRecord);
    if (!text || !text[0]) {
        FreeRecord(text);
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

void ReadTextBlock(PlanObject* obj) {
    char* text = ReadExchangeText(kMaxExchangeText, "TextObject.Text");
    LOGFONTA* font = StreamDamaged() ? nullptr : ReadExchangeFont();
    if (StreamDamaged()) {
        FreeRecord(text);
        FreeRecord(font);
        return;
    }
    SetTextAndFont(obj, text, font);
}

// A text box of an outside writer comes back as a multi-line text.
void ReadTextBox(PlanObject* obj) {
    obj->KindData = nullptr;
    obj->Kind = ObjectKind::MultiLineText;
    obj->Params[0] = 0;
    char* text = ReadExchangeText(kMaxExchangeText, "TextObject.Text");
    int32_t extra = StreamDamaged() ? 0 : ReadInt32();
    if (!StreamDamaged() && (extra < 0 || extra > StreamBytesLeft())) {
        MarkStreamDamaged();
    } else {
        StreamSkip(extra);
    }
    int16_t alignment = ReadInt16();
    obj->IntParams[0] = alignment == -1 ? 2 : alignment == 1 ? 1 : 0;
    LOGFONTA* font = StreamDamaged() ? nullptr : ReadExchangeFont();
    if (StreamDamaged()) {
        FreeRecord(text);
        FreeRecord(font);
        return;
    }
    SetTextAndFont(obj, text, font);
}

// A path from another program is held to the rule of design files (io/content_paths.h).
char* ReadPath(const char* tag) {
    char* path = ReadExchangeText(kMaxExchangePath, tag);
    if (path && !IsAcceptedContentPath(path)) {
        FreeRecord(path);
        return nullptr;
    }
    return path;
}

// A custom plant or a picture draws with a custom texture of its own: its points take the next
// custom-texture id.
void TakeCustomTextureId(PlanObject* obj) {
    int32_t id = nextCustomTextureId++;
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        p->Material = id;
        p->Material2 = id;
    }
}

void ReadPlantPath(PlanObject* plant) {
    char* path = ReadPath("CustomPlant.Path");
    if (StreamDamaged()) {
        FreeRecord(path);
        return;
    }
    FreeRecord(plant->KindData);
    plant->KindData = path;
    TakeCustomTextureId(plant);
}

void ReadPicturePath(PlanObject* picture) {
    char* path = ReadPath("Picture.Path");
    if (!path || StreamDamaged()) {
        FreeRecord(path);
        return;
    }
    FreeRecord(picture->OwnedRecord);
    picture->OwnedRecord = path;
    TakeCustomTextureId(picture);
}

} // namespace

void WriteExchangeKindData(PlanObject* obj) {
    if (!obj) {
        return;
    }
    const int32_t v = g_Stream.WriteVersion;
    switch (obj->Kind) {
    case ObjectKind::Wall:
        WriteHostChildren(obj, kExchangeWallChildTag);
        break;
    case ObjectKind::Deck:
        WriteHostChildren(obj, kExchangeDeckChildTag);
        break;
    case ObjectKind::Roof:
    case ObjectKind::FreehandRoof:
        if (v >= 9000) {
            WriteRoofOpenings(obj);
        }
        break;
    case ObjectKind::RotatedText:
    case ObjectKind::MultiLineText:
        // The font always follows: a reader takes it whether or not the object had one.
        WriteExchangeText(static_cast<const char*>(obj->KindData));
        WriteExchangeFont(obj->FontRecord ? obj->FontRecord : &g_App.defaultTextFont);
        break;
    case ObjectKind::Group:
        if (obj->Subkind == kSubkindImportedMesh) {
            WriteMeshBlock(ExchangeWriteTransfer(), obj);
        }
        break;
    case ObjectKind::IslandCabinet:
        if (v >= 14000) {
            WriteCabinetBlock(obj);
        }
        break;
    case ObjectKind::Edging:
        if (obj->Subkind == kPartListStyle && v >= 15000) {
            WriteSymbolParts(obj);
            WriteThirdChildren(obj);
        }
        break;
    case ObjectKind::Plant:
        if (obj->Subkind == kSubkindCustomPlant && v >= 7500) {
            WriteExchangeText(static_cast<const char*>(obj->KindData));
        }
        break;
    case ObjectKind::VistaluxImage:
        // Written as an empty text when there is no picture: a reader always takes the path.
        WriteExchangeText(static_cast<const char*>(obj->OwnedRecord));
        break;
    default:
        break;
    }
}

void ReadExchangeKindData(PlanObject* obj, Layer* layer) {
    if (!obj || StreamDamaged()) {
        return;
    }
    const int32_t v = g_Stream.ReadVersion;
    switch (obj->Kind) {
    case ObjectKind::Wall:
        ReadHostChildren(obj, layer, kExchangeWallChildTag);
        break;
    case ObjectKind::Deck:
        ReadHostChildren(obj, layer, kExchangeDeckChildTag);
        break;
    case ObjectKind::Roof:
    case ObjectKind::FreehandRoof:
        if (v >= 9000) {
            ReadRoofOpenings(obj, layer);
        }
        break;
    case ObjectKind::RotatedText:
    case ObjectKind::MultiLineText:
        ReadTextBlock(obj);
        break;
    case ObjectKind::EmbeddedWindow:
        ReadTextBox(obj);
        break;
    case ObjectKind::Group:
        if (obj->Subkind == kSubkindImportedMesh) {
            ReadMeshBlock(ExchangeReadTransfer(), obj);
        }
        break;
    case ObjectKind::IslandCabinet:
        if (v >= 14000 && ReadCabinetBlock(obj, layer)) {
            UpdateObjectBoundsAll(obj);
        }
        break;
    case ObjectKind::Edging:
        if (obj->Subkind == kPartListStyle && v >= 15000) {
            ReadSymbolPartsAndThirdChildren(obj, layer);
        }
        break;
    case ObjectKind::Plant:
        if (obj->Subkind == kSubkindCustomPlant && v >= 7500) {
            ReadPlantPath(obj);
        }
        break;
    case ObjectKind::VistaluxImage:
        ReadPicturePath(obj);
        break;
    default:
        break;
    }
}
