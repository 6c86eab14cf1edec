// One walk over a record's fields serves both directions and both stream formats: while reading
// it fills the fields from the stream, while writing it stores them, each field in its stored form
// and in the byte order of the transfer's format (design files big-endian, exchange files
// little-endian).
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/base/rgb16.h"
#include "io/object_records.h"

struct CabinetRecord;
struct tagLOGFONTA;
typedef tagLOGFONTA LOGFONTA;
struct Layer;
struct OpeningRecord;
struct PlanObject;
struct Transfer;

// How a material reference is written at an older exchange version (see WriteExchangeMaterial;
// AsIs: a reference at every version, never resolved); the design stream writes every rule alike.
enum class MaterialRule { A, B, C, AsIs };

// What sets one stream format apart in the records the formats share: the byte order, the
// versions from which shared parts are stored, the tags, and the format's own steps.
struct RecordFormat {
    // Typed values little-endian, and a read value taken only while the stream is undamaged (a
    // field keeps its value at the end of the data); else big-endian, a failed read leaving the
    // field alone.
    bool littleEndian;
    int16_t objectTag;                 // in front of each object of a part list
    // First versions of the parts both formats store: reflections of object headers; the part
    // lists of every opening record, the part blocks and cabinet records of wall members and the
    // view links and part groups of object headers; framing values; surface materials, side
    // effects and part materials.
    int32_t reflectionVersion;
    int32_t partListsVersion;
    int32_t framingVersion;
    int32_t surfacesVersion;
    int openingPartLists;              // part lists an opening record writes from partListsVersion
    int olderOpeningPartLists;         // and a custom opening before it

    // The members of walls, decks and roofs: the tag in front of each entry; the smallest entry,
    // against which a stored count is checked; whether an entry of another tag holds no member and
    // is passed over (else it is damage: a member has no stored length to skip it by).
    int16_t wallMemberTag;
    int16_t deckMemberTag;
    int16_t roofMemberTag;
    int32_t minMemberBytes;
    bool passesOverStrayEntries;
    // From this version a member's opening record is stored whole, before it as the 60-byte image,
    // which keeps optionC or not.
    int32_t fullOpeningVersion;
    bool openingImageKeepsOptionC;
    // Deck members keep only the values of their opening records.
    bool deckMembersDropRecordParts;
    // The palette values written beside a palette reference in a record are refreshed from the
    // palette before it is written.
    bool refreshesPaletteValues;

    // The begin and end tags of the generated parts and component parts blocks. Stored high byte
    // first in both formats.
    int16_t partBlockTags[2][2];

    // A picture or custom plant takes a custom texture of its own when read: on its points and its
    // second to fourth materials, or on its points only.
    bool ownTextureOnObjectMaterials;
    // A custom plant's path names a file of the custom plants folder of this machine's library
    // (only the name after that folder is kept), or the plant file wherever it lies.
    bool customPlantPathsInLibrary;
    // The longest picture path a reader takes, and whether a longer content path is passed over
    // (the object keeps none) or is damage.
    int32_t maxPicturePath;
    bool skipsTooLongPaths;

    // A material reference of a field under its rule.
    void (*xferMaterial)(const Transfer& t, int32_t* id, MaterialRule rule);

    // A text field: int32 length, then the bytes without terminator (length 0 for no text). The
    // reader returns a new NUL-terminated block the caller owns (null for no text); a length beyond
    // the data marks the stream damaged, and so does one beyond `maxLength` unless `skipTooLong`
    // is set: such a text is then passed over and null returned.
    void (*writeText)(const char* text);
    char* (*readText)(int32_t maxLength, const char* tag, bool skipTooLong);

    // The 60-byte font record of texts. The reader returns a new record the caller owns, null at
    // the end of the data (the stream then damaged) or when memory runs out.
    LOGFONTA* (*readFont)();

    // Writes one part object with what hangs below it; reads one object record (its tag already
    // read), null when it is refused or damaged.
    void (*writeObject)(PlanObject* obj);
    PlanObject* (*readObject)(Layer* layer, bool link);

    // The header and points of a member (its tag written or read by the caller). The reader fills
    // an object made on the host and keeps PointCount counting the points it holds.
    void (*writeObjectBody)(PlanObject* obj);
    void (*readObjectBody)(PlanObject* obj, Layer* layer);

    // The object an opening side's flag announces, after the side's values. The reader puts it in
    // `*slot` and returns false on damage.
    void (*writeSideObject)(uint8_t flag, PlanObject* obj);
    bool (*readSideObject)(uint8_t flag, PlanObject** slot, Layer* layer);

    // The fields and parts of a cabinet record, between its tags. The reader returns a new record
    // (null when out of memory, the stream then marked damaged).
    void (*writeCabinet)(PlanObject* cabinet, CabinetRecord* record);
    CabinetRecord* (*readCabinet)(PlanObject* owner, Layer* layer);

    // Whether a wall member travels at a version (null: every member does).
    bool (*carriesWallMember)(const PlanObject* member, int32_t version);

    // Conversions of a member read from an older file, after its opening record (null: none).
    void (*convertReadMember)(PlanObject* member, OpeningRecord* record, int32_t version);
};

// The design stream's format.
extern const RecordFormat kDesignRecords;

struct Transfer {
    bool reading;
    int32_t version;             // ReadVersion while reading, WriteVersion while writing
    const RecordFormat* format;  // never null
};

// Transfers of the design stream.
Transfer ReadTransfer();
Transfer WriteTransfer();

// Typed fields in the format's byte order.
void XferInt16(const Transfer& t, int16_t* value);
void XferUInt16(const Transfer& t, uint16_t* value);
void XferInt32(const Transfer& t, int32_t* value);
void XferUInt32(const Transfer& t, uint32_t* value);
void XferFloat(const Transfer& t, float* value);
void XferFloats(const Transfer& t, float* values, int count);
void XferInt16s(const Transfer& t, int16_t* values, int count);
void XferInt32s(const Transfer& t, int32_t* values, int count);
void XferUInt8(const Transfer& t, uint8_t* value);

// Floats stored little-endian in both formats (design files keep these arrays as their memory
// image, exchange files store every value little-endian).
void XferLittleFloats(const Transfer& t, float* values, int count);

// A colour as three channels in the format's byte order.
void XferColour(const Transfer& t, RGB16* colour);

// A colour as it lies in memory: three little-endian channels.
void XferRawColour(const Transfer& t, RGB16* colour);

// Bytes as they lie in memory (little-endian records kept raw by the format).
void XferRaw(const Transfer& t, void* bytes, int32_t count);

// A material reference (custom textures by name) by the format, under the field's rule.
void XferMaterialRef(const Transfer& t, int32_t* id, MaterialRule rule = MaterialRule::A);

// A material of the design stream that is a reference or, in older layouts, a plain int32.
void XferMaterial(const Transfer& t, int32_t* id, bool asReference);

// One field of a record walked by a table: its type, its offset in the record and the first
// version that stores it.
enum class FieldType { Int16, Int32, Float };

struct RecordField {
    FieldType type;
    size_t offset;
    int32_t since;
};

// Transfers the fields of the table in its order, each from its first version on.
void XferRecordFields(const Transfer& t, void* record, const RecordField* fields, size_t count);

// A record tag in the format's byte order. The reader marks the stream damaged, and returns false,
// for any other value and at the end of the data.
void WriteTag(const Transfer& t, int16_t tag);
bool ExpectTag(const Transfer& t, int16_t tag);

// Writes each object of the list that starts at `first` as a part object.
void WritePartList(const Transfer& t, PlanObject* first);

// Reads the tag in front of the next part object: true for an object record to read, false at
// `endTag` (stored high byte first when `bigEndianEnd`, else in the format's order) and on damage;
// any other tag marks the stream damaged.
bool NextPartObject(const Transfer& t, int16_t endTag, bool bigEndianEnd);

// Reads object records until `endTag`, handing each object read to `take`. A tag other than the
// format's object tag marks the stream damaged. False on damage.
template <typename Take> bool ReadPartObjects(const Transfer& t, Layer* layer, int16_t endTag, Take take) {
    while (NextPartObject(t, endTag, false)) {
        if (PlanObject* obj = t.format->readObject(layer, false)) {
            take(obj);
        }
    }
    return !StreamDamaged();
}
