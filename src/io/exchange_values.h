// The values of exchange files (Data.QXF, custom-object files): versions, record tags, and the
// little-endian encodings of numbers, colours, texts, fonts and material references, written to
// and read from the design stream. While writing, g_Stream.WriteVersion holds the version written;
// while reading, g_Stream.ReadVersion the version read.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/base/rgb16.h"
#include "io/byte_stream.h"
#include "io/record_transfer.h"

// The exchange integer primitives: the value's bytes pass through the current design stream in
// little-endian order. WriteInt16 writes the low 16 bits of its value. The readers return 0 (and
// leave the stream's EndOfData set) at the end of the data.
void WriteInt16(int32_t value);
void WriteInt32(int32_t value);
int32_t ReadInt32();
int16_t ReadInt16();

struct Layer;

// The ten versions a full exchange file is written in.
constexpr int32_t kExchangeVersions[] = {5000, 7500, 8000, 9000, 10000, 12000, 14000, 14100, 14200, 15000};
constexpr int32_t kLatestExchangeVersion = 15000;

// True for one of the ten versions.
bool IsExchangeVersion(int32_t version);

// The version a file is written in for a requested version: the request when it is one of the
// ten (and not above 15000), else 15000.
int32_t ExchangeWriteVersion(int32_t requested);

// Record tags (little-endian i16 unless noted).
constexpr int16_t kExchangeSettingsTag = 100;
constexpr int16_t kExchangeLayerTag = 200;
constexpr int16_t kExchangeWallSidesBeginTag = 208;
constexpr int16_t kExchangeWallSidesEndTag = 209;
constexpr int16_t kExchangeSideObjectBeginTag = 210;
constexpr int16_t kExchangeSideObjectEndTag = 211;
constexpr int16_t kExchangeTrimBeginTag = 212;
constexpr int16_t kExchangeTrimEndTag = 213;
constexpr int16_t kExchangeRoofOpeningTag = 214;
constexpr int16_t kExchangeSkylightPartsBeginTag = 215;
constexpr int16_t kExchangeSkylightPartsEndTag = 216;
constexpr int16_t kExchangeCabinetBeginTag = 219;
constexpr int16_t kExchangeCabinetEndTag = 220;
constexpr int16_t kExchangeCabinetPartsBeginTag = 221;
constexpr int16_t kExchangeCabinetPartsEndTag = 222;
constexpr int16_t kExchangeObjectTag = 300;
constexpr int16_t kExchangeWallChildTag = 301;
constexpr int16_t kExchangeGroupBeginTag = 302;
constexpr int16_t kExchangeGroupEndTag = 303;
constexpr int16_t kExchangeDeckChildTag = 304;
constexpr int16_t kExchangeCabinetGroupBeginTag = 306;
constexpr int16_t kExchangeCabinetGroupEndTag = 307;
constexpr int16_t kExchangeSelectLayerTag = 308;
constexpr int16_t kExchangeReplaceOnLayerTag = 309;
constexpr int16_t kExchangeReplaceTag = 310;
constexpr int16_t kExchangeEndTag = 500;
constexpr int16_t kExchangeAddonBlockTag = 600;
constexpr int16_t kExchangeAddonBlocksEndTag = 601;
constexpr int16_t kExchangeMeshPartTag = 650;
constexpr int16_t kExchangeMeshEndTag = 651;
constexpr int16_t kExchangeRoomSetTag = 700;
// The only big-endian values of the format, in both directions.
constexpr int16_t kExchangeSymbolPartsBeginTag = 311;
constexpr int16_t kExchangeSymbolPartsEndTag = 312;
constexpr int16_t kExchangeThirdChildrenBeginTag = 313;
constexpr int16_t kExchangeThirdChildrenEndTag = 314;
// Palette block tags are i32.
constexpr int32_t kExchangePaletteEntryTag = 620;
constexpr int32_t kExchangePaletteEntriesEndTag = 621;
constexpr int32_t kExchangePaletteTag = 622;
constexpr int32_t kExchangePalettesEndTag = 623;

// Longest text a reader accepts; a longer stored length is damage.
constexpr int32_t kMaxExchangeText = 1 << 20;

// Bytes of a stored font (a LOGFONTA image).
constexpr int32_t kExchangeFontSize = 60;

// The exchange format of the shared record walks (io/record_transfer.h): little-endian, a field
// keeping its value when the read fails.
extern const RecordFormat kExchangeRecords;

// Transfers in the exchange format at ReadVersion / WriteVersion.
Transfer ExchangeReadTransfer();
Transfer ExchangeWriteTransfer();

// A material reference in either direction under the field's rule; a failed read keeps the id.
void XferExchangeMaterial(const Transfer& t, int32_t* id, MaterialRule rule);

// A float through the 4-byte integer path (its bits, little-endian).
void WriteExchangeFloat(float value);
float ReadExchangeFloat();

// One byte; reads 0 at the end of the data.
void WriteExchangeByte(uint8_t value);
uint8_t ReadExchangeByte();

// A text: i32 length, then its bytes without terminator; null or empty is length 0.
void WriteExchangeText(const char* text);

// Reads a text into a new NUL-terminated block (tag `tag`) that the caller owns; null for a
// length of 0 or less. A length beyond the data or above `maxLength` marks the stream damaged and
// gives null, except that with `skipTooLong` a text above `maxLength` is passed over; exhausted
// memory marks the stream damaged too (the text cannot be skipped reliably then either).
char* ReadExchangeText(int32_t maxLength, const char* tag, bool skipTooLong = false);

// Tags 311 to 314: i16 high byte first.
void WriteExchangeBigEndianTag(int16_t tag);

// Read a tag that must be `tag` (little-endian / high byte first); any other value, or the end of
// the data, marks the stream damaged. True when it was the tag.
bool ExpectExchangeTag(int16_t tag);
bool ExpectExchangeBigEndianTag(int16_t tag);

// A material reference: an id below 20000 as one i32; a custom texture as i32 -1 and its file
// name from the design's texture table (length 0 when the table has no name). Rule A writes the
// raw id as one i32 before version 8000 and resolves palette references at 8000 and 9000; rule B
// resolves them up to 10000, rule C below 10000. Readers of rule-A fields below 8000 read a plain
// i32.
void WriteExchangeMaterial(int32_t id, MaterialRule rule);
int32_t ReadExchangeMaterial(MaterialRule rule);

// Before a palette reference is written, the values written beside it are refreshed in the
// design from its palette entry: the colour (each null pointer skipped) as the entry's colour
// times 257, the scale pair from the entry. Nothing for any other id.
void RefreshPaletteValues(int32_t id, RGB16* colour, RGB16* secondColour, int16_t* scales);

// The 60-byte font record (a LOGFONTA image, field by field). The reader returns a new record
// whose face name ends inside its field (owned by the caller; null at the end of the data or
// without memory, the stream then marked damaged).
void WriteExchangeFont(const LOGFONTA* font);
LOGFONTA* ReadExchangeFont();

// The header of a full file: session id, version, format marker 2, the program folder and the
// texture folder (library root + "\TEXTURES"). Writes nothing, and returns false, while either
// folder is unknown.
bool WriteExchangeHeader();

// Reads the header of a return or custom-object file: i32 writer id, i32 version (into
// ReadVersion), i16 (into ReadSubVersion). Returns the writer id.
int32_t ReadExchangeHeader();

// The layer record of a full file: tag 200, name, visible and active flags, height.
void WriteExchangeLayerRecord(const Layer* layer);
