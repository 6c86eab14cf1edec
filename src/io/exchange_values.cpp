// The values of exchange files: the little-endian integer primitives over the design stream,
// floats, bytes, colours, texts, fonts and material references, the version list, and the header
// and layer record of a full file.
#include "io/exchange_values.h"

#include <cstdio>
#include <cstring>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/records/layers.h"
#include "core/records/palettes.h"
#include "io/byte_stream.h"
#include "io/material_refs.h"
#include "io/object_records.h"
#include "io/text_records.h"

namespace {

// Stored as an int16 right after the version; ReadExchangeHeader puts the value found there into
// ReadSubVersion.
constexpr int16_t kFormatMarker = 2;

// A read value is taken only when the read succeeded, so a field keeps its value at the end of
// the data.
template <typename T, typename Read> void TakeRead(T* field, Read read) {
    // The damage flag is tested after the read, because the value alone cannot tell a stored 0
    // from the 0 a failed read returns.
    auto value = read();
    if (!StreamDamaged()) {
        *field = (T)value;
    }
}

// Copies the bit pattern instead of converting the number: 1.0f becomes 0x3F800000, not 1.
int32_t FloatBits(float value) {
    int32_t bits;
    memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Whether a palette reference is replaced by its texture when written at this version. The rules
// differ at the boundary: at exactly 10000 B still resolves, while A and C already keep the
// reference.
bool ResolvesPalette(MaterialRule rule, int32_t version) {
    switch (rule) {
    case MaterialRule::A:
        return version < 10000;
    case MaterialRule::B:
        return version <= 10000;
    case MaterialRule::C:
        return version < 10000;
    case MaterialRule::AsIs:
        return false;
    }
    return false;
}

} // namespace

// Keeps the low 16 bits of the value, low byte first: 300 is stored as 2C 01, and 70000 would come
// out as 4464.
void WriteInt16(int32_t value) {
    uint8_t bytes[2];
    PutLittle16(bytes, (int16_t)value);
    StreamWrite(bytes, 2);
}

void WriteInt32(int32_t value) {
    uint8_t bytes[4];
    PutLittle32(bytes, value);
    StreamWrite(bytes, 4);
}

// Returns 0 when the read fails, which is also a valid value, so a caller that must know the
// difference asks StreamDamaged. ReadInt16 does the same.
int32_t ReadInt32() {
    uint8_t bytes[4];
    return StreamRead(bytes, 4) ? Little32At(bytes) : 0;
}

int16_t ReadInt16() {
    uint8_t bytes[2];
    return StreamRead(bytes, 2) ? Little16At(bytes) : 0;
}

bool IsExchangeVersion(int32_t version) {
    for (int32_t known : kExchangeVersions) {
        if (known == version) {
            return true;
        }
    }
    return false;
}

// An unlisted version becomes the latest one, not the nearest lower one.
int32_t ExchangeWriteVersion(int32_t requested) {
    return IsExchangeVersion(requested) ? requested : kLatestExchangeVersion;
}

// Needs ReadVersion to be set already, which ReadExchangeHeader does.
Transfer ExchangeReadTransfer() {
    return {true, g_Stream.ReadVersion, &kExchangeRecords};
}

Transfer ExchangeWriteTransfer() {
    return {false, g_Stream.WriteVersion, &kExchangeRecords};
}

// Reading leaves the id untouched on damage. Writing may store a resolved texture in place of a
// palette reference, but the id in the record keeps the reference.
void XferExchangeMaterial(const Transfer& t, int32_t* id, MaterialRule rule) {
    if (t.reading) {
        TakeRead(id, [rule] { return ReadExchangeMaterial(rule); });
    } else {
        WriteExchangeMaterial(*id, rule);
    }
}

void WriteExchangeFloat(float value) {
    WriteInt32(FloatBits(value));
}

float ReadExchangeFloat() {
    int32_t bits = ReadInt32();
    float value;
    memcpy(&value, &bits, sizeof value);
    return value;
}

void WriteExchangeByte(uint8_t value) {
    StreamWrite(&value, 1);
}

uint8_t ReadExchangeByte() {
    uint8_t value = 0;
    StreamRead(&value, 1);
    return value;
}

// Null and an empty text are both stored as length 0, and both read back as null. The length
// excludes the NUL, which is not stored; a longer text is cut at kMaxExchangeText bytes.
void WriteExchangeText(const char* text) {
    size_t length = text ? strlen(text) : 0;
    if (length > (size_t)kMaxExchangeText) {
        length = kMaxExchangeText;
    }
    WriteInt32((int32_t)length);
    if (length > 0) {
        StreamWrite(text, (int32_t)length);
    }
}

// Null stands for an empty text, a skipped one, damage and lack of memory alike; StreamDamaged
// tells the first two from the others. The caller frees the result with FreeRecord.
char* ReadExchangeText(int32_t maxLength, const char* tag, bool skipTooLong) {
    int32_t length = ReadInt32();
    if (length <= 0 || StreamDamaged()) {
        return nullptr;
    }
    // Checked before allocating or skipping, so a corrupt length can neither request a huge block
    // nor move past the end of the data.
    if (length > StreamBytesLeft() || (length > maxLength && !skipTooLong)) {
        MarkStreamDamaged();
        return nullptr;
    }
    // Reached only with skipTooLong set: the stream moves past the text and stays undamaged, so
    // the next field can be read.
    if (length > maxLength) {
        StreamSkip(length);
        return nullptr;
    }
    // Zero-filled: the text ends at its first NUL whatever the stored length says.
    char* text = static_cast<char*>(AllocRecord((size_t)length + 5, tag));
    if (!text) {
        MarkStreamDamaged();
        return nullptr;
    }
    if (!StreamRead(text, length)) {
        FreeRecord(text);
        return nullptr;
    }
    return text;
}

void WriteExchangeBigEndianTag(int16_t tag) {
    StreamWriteInt16(tag);
}

// Consumes the two bytes even when they do not match. A mismatch marks the stream damaged, which
// stops the enclosing readers as well.
bool ExpectExchangeTag(int16_t tag) {
    if (ReadInt16() != tag || StreamDamaged()) {
        MarkStreamDamaged();
        return false;
    }
    return true;
}

bool ExpectExchangeBigEndianTag(int16_t tag) {
    if (ReadInt16Value() != tag || StreamDamaged()) {
        MarkStreamDamaged();
        return false;
    }
    return true;
}

// Under rule A, versions below 8000 store the bare id, a palette reference included. Otherwise the
// reference form is written, after resolving where the rule asks for it: under A a palette
// reference is resolved at 9000 and kept at 12000.
void WriteExchangeMaterial(int32_t id, MaterialRule rule) {
    const int32_t version = g_Stream.WriteVersion;
    if (rule == MaterialRule::A && version < 8000) {
        WriteInt32(id);
        return;
    }
    if (ResolvesPalette(rule, version) && IsPaletteRef(id)) {
        id = ResolvePaletteTexture(id);
    }
    WriteMaterialRefQxf(id);
}

// Must be given the rule the value was written with, since A below 8000 has another layout.
// Resolved references are not turned back into palette ones.
int32_t ReadExchangeMaterial(MaterialRule rule) {
    if (rule == MaterialRule::A && g_Stream.ReadVersion < 8000) {
        return ReadInt32();
    }
    return ReadMaterialRefQxf();
}

// Overwrites the caller's stored copies with the palette's current values; a null pointer leaves
// out that part.
void RefreshPaletteValues(int32_t id, RGB16* colour, RGB16* secondColour, int16_t* scales) {
    if (!IsPaletteRef(id)) {
        return;
    }
    COLORREF rgb = ResolvePaletteColor(id);
    RGB16 refreshed = Rgb16FromBytes(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
    if (colour) {
        *colour = refreshed;
    }
    if (secondColour) {
        *secondColour = refreshed;
    }
    if (scales) {
        ResolvePaletteTextureScale(id, scales);
    }
}

void WriteExchangeFont(const LOGFONTA* font) {
    WriteFontRecord(font);
}

LOGFONTA* ReadExchangeFont() {
    LOGFONTA* font = ReadFontRecord();
    if (!font) {
        MarkStreamDamaged();  // also without memory: the reader cannot go on without the font
    }
    return font;
}

// Both folders are checked before the first write, so a false result leaves the stream untouched.
bool WriteExchangeHeader() {
    const char* program = g_App.programFolder;
    const char* library = g_App.sharedDataFolder;
    if (!program || !program[0] || !library || !library[0]) {
        return false;
    }
    char textures[MAX_PATH + 16];
    snprintf(textures, sizeof textures, "%s\\TEXTURES", library);
    WriteInt32(g_App.SessionId);
    WriteInt32(g_Stream.WriteVersion);
    WriteInt16(kFormatMarker);
    WriteExchangeText(program);
    WriteExchangeText(textures);
    return true;
}

// Sets the versions the later readers branch on, so it has to run before them. The version is
// taken as stored; IsExchangeVersion is the test for a known one.
int32_t ReadExchangeHeader() {
    int32_t writer = ReadInt32();
    g_Stream.ReadVersion = ReadInt32();
    g_Stream.ReadSubVersion = ReadInt16();
    return writer;
}

// Null writes nothing, not even the tag.
void WriteExchangeLayerRecord(const Layer* layer) {
    if (!layer) {
        return;
    }
    WriteInt16(kExchangeLayerTag);
    WriteExchangeText(layer->Name);
    WriteExchangeByte(layer->Visible);
    WriteExchangeByte(layer->Active);
    WriteExchangeFloat(layer->Height);
}
