// The settings section of full exchange files, walked by one table in both directions.
#include "io/exchange_settings.h"

#include <windows.h>

#include <cstring>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "io/byte_stream.h"
#include "io/exchange_values.h"
#include "io/record_transfer.h"

namespace {

// Selects how a field's bytes in the settings block turn into its stored form. WriteField and
// ReadField each switch over it, so a new kind needs a case in both, consuming exactly what was
// written, and one in ValueSize if its elements are not four bytes apart.
enum class Kind {
    I16,
    I32,
    F32,
    Byte,
    Text,           // a text held in a character array of `count` bytes
    Material,       // an int32 material id under rule A
    ShortMaterial,  // an int16 material id, widened for the file
    ShortAsFloat,   // an int16 stored as a float, read back rounded
    NegatedI32,     // a font height, stored positive
    ColourTable,    // 72 four-byte colours, each stored as three int16 channels
    // This kind and the three after it leave the settings block alone: they work on
    // g_App.defaultTextFont, so their rows carry offset 0.
    GlobalFontHeight,
    GlobalFontWeight,
    GlobalFontFlags,
    GlobalFontFace,
};

// One row of the table both directions walk. Nothing in the file names a field, so the row order
// is the file layout: inserting, moving or resizing a row shifts everything stored after it and
// breaks files already written.
struct SettingsField {
    // The row takes part when the stream's version is at least this. Rows are ordered by file
    // position, not by this number: the 8000 row at offset 352 sits among 5000 rows, and a version
    // 5000 file has nothing in its place.
    int32_t since;
    Kind kind;
    // Bytes from the start of DesignSettings. Many four-byte values lie at offsets that are not
    // multiples of four (354, 1366), so they are reached through the Little and PutLittle helpers
    // and not through typed pointers.
    int offset;
    int count;      // consecutive values (texts: the size of their array)
};

// At four bytes an entry the table covers 288 bytes, offsets 422 to 709, and ends right before the
// material id at 710.
constexpr int kColourTableEntries = 72;

// The section in file order.
constexpr SettingsField kFields[] = {
    {5000, Kind::Byte, 29, 2},
    {5000, Kind::F32, 32, 4},
    {5000, Kind::I16, 54, 1},
    {5000, Kind::ShortAsFloat, 56, 1},
    {5000, Kind::F32, 60, 4},
    {5000, Kind::I16, 96, 1},
    {5000, Kind::I16, 126, 3},              // foreground colour
    {5000, Kind::I16, 1740, 27},            // the nine plan colours
    {5000, Kind::I16, 132, 3},              // background colour
    {5000, Kind::I16, 1354, 3},             // inactive colour
    {5000, Kind::NegatedI32, 1664, 1},      // the design's text font
    {5000, Kind::I32, 1680, 1},
    {5000, Kind::Byte, 1684, 2},
    {5000, Kind::Text, 1692, LF_FACESIZE},
    {5000, Kind::GlobalFontHeight, 0, 1},   // the program-wide text font
    {5000, Kind::GlobalFontWeight, 0, 1},
    {5000, Kind::GlobalFontFlags, 0, 1},
    {5000, Kind::GlobalFontFace, 0, 1},
    {8000, Kind::I16, 352, 1},
    {5000, Kind::F32, 144, 1},
    {5000, Kind::I16, 162, 1},
    {5000, Kind::F32, 172, 1},
    {5000, Kind::I16, 234, 1},
    {5000, Kind::I16, 334, 1},
    {5000, Kind::I16, 342, 1},              // unit system
    {5000, Kind::F32, 354, 3},
    {5000, Kind::F32, 1728, 1},
    {5000, Kind::I16, 398, 3},              // first default material: colour, id, scales
    {5000, Kind::Material, 710, 1},
    {5000, Kind::I16, 1642, 2},
    {5000, Kind::I16, 114, 3},              // second default material
    {5000, Kind::ShortMaterial, 786, 1},
    {5000, Kind::I16, 1646, 2},
    {5000, Kind::I16, 410, 1},
    {5000, Kind::F32, 412, 2},
    {5000, Kind::F32, 1724, 1},
    {5000, Kind::F32, 1732, 2},
    {5000, Kind::ColourTable, 422, kColourTableEntries},
    {5000, Kind::F32, 788, 1},
    {5000, Kind::I16, 792, 1},
    {5000, Kind::Text, 822, 512},
    {5000, Kind::Byte, 1334, 1},
    {5000, Kind::F32, 1336, 2},
    {5000, Kind::Byte, 1344, 2},
    {5000, Kind::Byte, 1360, 1},
    {5000, Kind::F32, 1366, 3},
    {5000, Kind::I32, 1378, 1},
    {5000, Kind::F32, 1382, 1},
    {5000, Kind::I32, 1448, 10},
    {5000, Kind::I32, 1444, 1},
    {5000, Kind::Byte, 1490, 1},
    {5000, Kind::F32, 1494, 1},
    {5000, Kind::I32, 1592, 5},
    {5000, Kind::Byte, 1612, 1},
    {5000, Kind::I32, 1614, 1},
    {5000, Kind::Byte, 1619, 1},
    {5000, Kind::F32, 1638, 1},
    {5000, Kind::I32, 1656, 2},             // next object and point ids
    {8000, Kind::Byte, 1882, 1},
    {8000, Kind::F32, 1884, 2},
    {8000, Kind::I16, 1892, 2},
    {8000, Kind::F32, 1896, 2},
    {8000, Kind::F32, 2948, 1},
    {8000, Kind::Text, 2954, 512},
    {8000, Kind::I32, 3466, 3},
    {9000, Kind::F32, 2928, 2},             // fence defaults
    {9000, Kind::F32, 2940, 1},
    {9000, Kind::F32, 2936, 1},
    {9000, Kind::F32, 2944, 1},
    {9000, Kind::F32, 3482, 3},
    {9000, Kind::I32, 3494, 1},
    {9000, Kind::Byte, 3498, 1},
    {9000, Kind::I16, 3500, 6},             // length and angle formats
    {9000, Kind::F32, 3512, 1},
    {9000, Kind::Byte, 3516, 5},
    {9000, Kind::I16, 396, 1},
    {9000, Kind::I16, 1506, 1},
    {9000, Kind::I16, 1488, 1},
    {9000, Kind::I32, 1628, 1},
    {9000, Kind::I16, 1632, 1},
    {9000, Kind::Byte, 3649, 1},
    {12000, Kind::I16, 3650, 9},
    {12000, Kind::F32, 3668, 2},
    {12000, Kind::I32, 3676, 1},
    {12000, Kind::F32, 3680, 2},
    {12000, Kind::F32, 3692, 1},
    {12000, Kind::F32, 3688, 1},
    {12000, Kind::Byte, 3696, 1},
    {14000, Kind::F32, 3698, 4},
    {14000, Kind::Byte, 3714, 2},
    {14000, Kind::F32, 3716, 3},
    {14000, Kind::I16, 3728, 1},
    {14000, Kind::F32, 3730, 1},
    {14000, Kind::I16, 3734, 1},
    {14000, Kind::F32, 3736, 1},
    {14000, Kind::I16, 3740, 1},
    {14000, Kind::F32, 3742, 3},
    {14000, Kind::I16, 3754, 6},
    {14000, Kind::F32, 3766, 1},
    {14000, Kind::Byte, 3770, 1},
    {14000, Kind::I32, 3772, 2},            // terrain grid columns and rows
    {14000, Kind::Byte, 2953, 1},
    {14000, Kind::Byte, 3780, 1},
    {14100, Kind::F32, 3782, 1},
    {14100, Kind::F32, 3786, 2},
    {14100, Kind::I32, 3794, 1},
    {14100, Kind::F32, 3798, 2},
    {14100, Kind::I32, 3806, 1},
    {14100, Kind::F32, 3810, 2},
    {14100, Kind::I32, 3818, 1},
    {14100, Kind::F32, 3822, 1},
    {14100, Kind::I32, 3826, 1},
    {14100, Kind::F32, 3830, 2},
    {14100, Kind::I32, 3838, 1},
    {14100, Kind::F32, 3842, 3},
    {14100, Kind::I32, 3854, 2},
    {14100, Kind::F32, 3862, 10},
    {14100, Kind::I32, 3902, 2},
    {14100, Kind::I16, 3910, 3},            // framing colour
    {14100, Kind::I32, 3916, 1},
    {14200, Kind::F32, 3920, 1},
    {14200, Kind::I32, 3924, 3},
    {14200, Kind::Byte, 3936, 1},
    {14200, Kind::I32, 3938, 2},
    {14200, Kind::I16, 3946, 3},
    {15000, Kind::F32, 3952, 4},
    {15000, Kind::I32, 3968, 6},
    {15000, Kind::I16, 3992, 1},
    {15000, Kind::Byte, 3994, 1},
    {15000, Kind::I16, 3996, 2},
    {15000, Kind::Byte, 4000, 1},
    {15000, Kind::I16, 4002, 2},
    {15000, Kind::Byte, 4006, 4},
    {15000, Kind::I16, 4010, 6},
    {15000, Kind::F32, 4022, 4},
    {15000, Kind::I16, 4038, 1},
    {15000, Kind::Byte, 4040, 2},           // 4040: snap to walls
    {15000, Kind::I32, 4042, 1},
};

// The step in bytes between consecutive values of a row. ShortMaterial and ShortAsFloat fall under
// the default of 4 although they occupy two bytes in the block; that has no effect while their
// rows have a count of 1, since the step is then multiplied by 0.
int ValueSize(Kind kind) {
    switch (kind) {
    case Kind::I16:
        return 2;
    case Kind::Byte:
        return 1;
    default:
        return 4;
    }
}

// The array may be filled to its last byte without a NUL, so it is copied into a zeroed buffer one
// byte longer than the 512 bytes taken at most; WriteExchangeText can then find the end with
// strlen. The stored length is that of the text, not of the array.
void WriteText(const char* field, int size) {
    char text[513] = {};
    memcpy(text, field, (size_t)size < sizeof text - 1 ? (size_t)size : sizeof text - 1);
    WriteExchangeText(text);
}

// Clears the whole array first, so an empty stored text, which comes back as null, leaves an empty
// field and no remains of the old one follow a shorter text. At most size - 1 characters are kept,
// so the last byte stays NUL: a 40-character face name keeps 31 in an array of 32. The text read
// belongs to this function, which frees it.
void ReadText(char* field, int size) {
    char* text = ReadExchangeText(kMaxExchangeText, "SettingsText");
    memset(field, 0, (size_t)size);
    if (text) {
        strncpy(field, text, (size_t)size - 1);
        FreeRecord(text);
    }
}

// Writes all values of one row. The row {I16, 1740, 27} gives 27 int16 values from offsets 1740,
// 1742 and so on up to 1792.
void WriteField(const SettingsField& f, uint8_t* base) {
    LOGFONTA& global = g_App.defaultTextFont;
    // The count of a text is the size of its array, not a repetition, so a text row runs once.
    for (int i = 0; i < (f.kind == Kind::Text ? 1 : f.count); ++i) {
        uint8_t* at = base + f.offset + i * ValueSize(f.kind);
        switch (f.kind) {
        case Kind::I16:
            WriteInt16(Little16At(at));
            break;
        case Kind::I32:
            WriteInt32(Little32At(at));
            break;
        case Kind::F32:
            WriteExchangeFloat(LittleFloatAt(at));
            break;
        case Kind::Byte:
            WriteExchangeByte(*at);
            break;
        case Kind::Text:
            WriteText(reinterpret_cast<const char*>(at), f.count);
            break;
        case Kind::Material:
            WriteExchangeMaterial(Little32At(at), MaterialRule::A);
            break;
        case Kind::ShortMaterial:
            WriteExchangeMaterial(Little16At(at), MaterialRule::A);
            break;
        case Kind::ShortAsFloat:
            WriteExchangeFloat((float)Little16At(at));
            break;
        // A height of -12 in the block is stored as 12, and ReadField turns the sign back.
        case Kind::NegatedI32:
            WriteInt32(-Little32At(at));
            break;
        // Six bytes go out for each four-byte entry: three channels widened to int16. The fourth
        // byte is not stored.
        case Kind::ColourTable:
            WriteInt16(at[0]);
            WriteInt16(at[1]);
            WriteInt16(at[2]);
            break;
        case Kind::GlobalFontHeight:
            WriteInt32(-global.lfHeight);
            break;
        case Kind::GlobalFontWeight:
            WriteInt32(global.lfWeight);
            break;
        case Kind::GlobalFontFlags:
            WriteExchangeByte(global.lfItalic);
            WriteExchangeByte(global.lfUnderline);
            break;
        case Kind::GlobalFontFace:
            WriteText(global.lfFaceName, LF_FACESIZE);
            break;
        }
    }
}

// Mirror of WriteField: each case must take as many bytes as its counterpart writes, or every
// later field is read from the wrong place. Integer and float reads return 0 once the data has
// ended, and that 0 is stored in the field; the caller learns of it from the result of
// ReadExchangeSettings.
void ReadField(const SettingsField& f, uint8_t* base) {
    LOGFONTA& global = g_App.defaultTextFont;
    for (int i = 0; i < (f.kind == Kind::Text ? 1 : f.count); ++i) {
        uint8_t* at = base + f.offset + i * ValueSize(f.kind);
        switch (f.kind) {
        case Kind::I16:
            PutLittle16(at, ReadInt16());
            break;
        case Kind::I32:
            PutLittle32(at, ReadInt32());
            break;
        case Kind::F32:
            PutLittleFloat(at, ReadExchangeFloat());
            break;
        case Kind::Byte:
            *at = ReadExchangeByte();
            break;
        case Kind::Text:
            ReadText(reinterpret_cast<char*>(at), f.count);
            break;
        case Kind::Material:
            PutLittle32(at, ReadExchangeMaterial(MaterialRule::A));
            break;
        // Only the low 16 bits of the id read are kept, as the block has room for no more.
        case Kind::ShortMaterial:
            PutLittle16(at, (int16_t)ReadExchangeMaterial(MaterialRule::A));
            break;
        case Kind::ShortAsFloat:
            PutLittle16(at, (int16_t)(ReadExchangeFloat() + 0.5f));
            break;
        case Kind::NegatedI32:
            PutLittle32(at, -ReadInt32());
            break;
        // Each channel is narrowed back to a byte. The fourth byte is set to 0 because the file
        // holds no value for it.
        case Kind::ColourTable:
            at[0] = (uint8_t)ReadInt16();
            at[1] = (uint8_t)ReadInt16();
            at[2] = (uint8_t)ReadInt16();
            at[3] = 0;
            break;
        // Goes straight into the application's font, not into the settings passed in, so it takes
        // effect even when a later field turns out damaged.
        case Kind::GlobalFontHeight:
            global.lfHeight = -ReadInt32();
            break;
        case Kind::GlobalFontWeight:
            global.lfWeight = ReadInt32();
            break;
        case Kind::GlobalFontFlags:
            global.lfItalic = ReadExchangeByte();
            global.lfUnderline = ReadExchangeByte();
            break;
        case Kind::GlobalFontFace:
            ReadText(global.lfFaceName, LF_FACESIZE);
            break;
        }
    }
}

} // namespace

// Returns before the tag when there is no design or no settings, so the stream then holds no trace
// of the section.
void WriteExchangeSettings() {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    DesignSettings* s = doc->settings;
    // Must come before the table walk: the colour at 398 and the scales at 1642 are themselves
    // rows of the table, so the walk stores what is refreshed here. An id that is no palette
    // reference leaves them as they are.
    RefreshPaletteValues(s->DefaultTextureId, reinterpret_cast<RGB16*>(reinterpret_cast<uint8_t*>(s) + 398), nullptr,
                         reinterpret_cast<int16_t*>(reinterpret_cast<uint8_t*>(s) + 1642));
    // The same for the second default material, with its colour at 114 and its scales at 1646.
    RefreshPaletteValues(s->TerrainTextureId, reinterpret_cast<RGB16*>(reinterpret_cast<uint8_t*>(s) + 114), nullptr,
                         reinterpret_cast<int16_t*>(reinterpret_cast<uint8_t*>(s) + 1646));
    WriteInt16(kExchangeSettingsTag);
    uint8_t* base = reinterpret_cast<uint8_t*>(s);
    for (const SettingsField& f : kFields) {
        // A skipped row leaves no gap or marker. At version 9000 the rows since 5000, 8000 and
        // 9000 are stored back to back, and the reader finds them by applying the same test to its
        // ReadVersion.
        if (g_Stream.WriteVersion >= f.since) {
            WriteField(f, base);
        }
    }
}

// ReadVersion must be set before the call, since it decides which rows are expected. Null settings
// return before anything is read, while a wrong tag has already been consumed. On damage the
// settings may be partly overwritten, so a false result does not mean they are unchanged.
bool ReadExchangeSettings(DesignSettings* settings) {
    if (!settings || ReadInt16() != kExchangeSettingsTag || g_Stream.EndOfData) {
        return false;
    }
    uint8_t* base = reinterpret_cast<uint8_t*>(settings);
    for (const SettingsField& f : kFields) {
        if (g_Stream.ReadVersion >= f.since) {
            ReadField(f, base);
        }
    }
    // Damage is tested once, after the walk, and not field by field: the loop runs on to the last
    // row even when the data ended early.
    return !g_Stream.EndOfData;
}
