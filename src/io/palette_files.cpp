// Palettes on disk: the palettes section of the design stream (big-endian) and palette files
// (.QNPAL, little-endian). Both store the same section and entry records; only the byte order and
// the frame around them differ.
#include "io/palette_files.h"

#include <windows.h>

#include <cstring>
#include <initializer_list>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/records/document.h"
#include "core/records/palettes.h"
#include "core/win32/message_box.h"
#include "io/byte_stream.h"
#include "io/object_records.h"

namespace {

constexpr int32_t kPaletteFileVersion = 10000;
constexpr int32_t kFirstPalettesVersion = 11000;
constexpr int32_t kEntryTag = 620;
constexpr int32_t kEntryListEndTag = 621;
constexpr int32_t kPaletteTag = 622;
constexpr int32_t kPalettesEndTag = 623;

// Longest entry text the records hold; a longer stored one is cut.
constexpr int32_t kMaxEntryTextLength = 511;

// No palette file comes near this size: 15 titles and 150 entries with their texts.
constexpr int64_t kMaxPaletteFileBytes = 64 << 20;

// Where palette records come from: the design stream, or a palette file loaded whole.
struct PaletteReader {
    bool designStream;
    bool littleEndian;           // on the design stream: the exchange file's byte order
    const uint8_t* bytes;        // lent: the palette file's content
    int32_t size;
    int32_t position;
    bool failed;                 // the file ended early or holds something no writer stores
    bool damaged;                // of the two, the latter
};

// Where palette records go: the design stream, or a growing buffer for a palette file.
struct PaletteWriter {
    bool designStream;
    bool littleEndian;           // on the design stream: the exchange file's byte order
    uint8_t* bytes;              // owned: the palette file's content
    int32_t size;
    int32_t capacity;
    bool failed;                 // memory ran out: the buffer is incomplete
};

bool ReadFailed(const PaletteReader& r) {
    return r.designStream ? StreamDamaged() : r.failed;
}

int64_t BytesLeft(const PaletteReader& r) {
    return r.designStream ? StreamBytesLeft() : (int64_t)r.size - r.position;
}

// A value no writer stores: the rest of the data cannot be trusted.
void MarkDamaged(PaletteReader* r) {
    if (r->designStream) {
        MarkStreamDamaged();
    } else {
        r->failed = true;
        r->damaged = true;
    }
}

// The data ends before what it announces.
void MarkEnded(PaletteReader* r) {
    if (r->designStream) {
        MarkStreamDamaged();
    } else {
        r->failed = true;
    }
}

// Reads `count` bytes into `out`, or skips them when `out` is null.
bool GetBytes(PaletteReader* r, void* out, int32_t count) {
    if (ReadFailed(*r)) {
        return false;
    }
    if (r->designStream) {
        return out ? StreamRead(out, count) : StreamSkip(count);
    }
    if (count > BytesLeft(*r)) {
        MarkEnded(r);
        return false;
    }
    if (out) {
        memcpy(out, r->bytes + r->position, (size_t)count);
    }
    r->position += count;
    return true;
}

uint32_t GetUnsigned(PaletteReader* r, int32_t width) {
    uint8_t bytes[4] = {};
    if (!GetBytes(r, bytes, width)) {
        return 0;
    }
    uint32_t value = 0;
    for (int32_t i = 0; i < width; i++) {
        // The design stream stores the most significant byte first, palette files and exchange
        // files the least.
        const int32_t shift = r->designStream && !r->littleEndian ? 8 * (width - 1 - i) : 8 * i;
        value |= (uint32_t)bytes[i] << shift;
    }
    return value;
}

int32_t GetInt32(PaletteReader* r) {
    return (int32_t)GetUnsigned(r, 4);
}

int16_t GetInt16(PaletteReader* r) {
    return (int16_t)GetUnsigned(r, 2);
}

uint8_t GetByte(PaletteReader* r) {
    return (uint8_t)GetUnsigned(r, 1);
}

// Reads a counted text into `out` (room for `limit` bytes and the terminator), keeping at most
// `limit` bytes of it and skipping the rest. False when the text runs past the data or its length
// is negative.
bool GetCountedText(PaletteReader* r, char* out, int32_t limit) {
    out[0] = '\0';
    int32_t length = GetInt32(r);
    if (ReadFailed(*r)) {
        return false;
    }
    if (length < 0) {
        MarkDamaged(r);
        return false;
    }
    if (length > BytesLeft(*r)) {
        MarkEnded(r);
        return false;
    }
    const int32_t kept = length < limit ? length : limit;
    if (!GetBytes(r, out, kept)) {
        return false;
    }
    out[kept] = '\0';
    return GetBytes(r, nullptr, length - kept);
}

void PutBytes(PaletteWriter* w, const void* bytes, int32_t count) {
    if (count <= 0) {
        return;
    }
    if (w->designStream) {
        StreamWrite(bytes, count);
        return;
    }
    if (w->failed) {
        return;
    }
    if (w->size + count > w->capacity) {
        int32_t capacity = w->capacity ? w->capacity : 4096;
        while (capacity < w->size + count) {
            capacity *= 2;
        }
        void* grown = w->bytes ? ResizeRecord(w->bytes, (size_t)capacity)
                               : AllocRecord((size_t)capacity, "PaletteFileBuffer");
        if (!grown) {
            w->failed = true;
            return;
        }
        w->bytes = static_cast<uint8_t*>(grown);
        w->capacity = capacity;
    }
    memcpy(w->bytes + w->size, bytes, (size_t)count);
    w->size += count;
}

void PutUnsigned(PaletteWriter* w, uint32_t value, int32_t width) {
    uint8_t bytes[4];
    for (int32_t i = 0; i < width; i++) {
        const int32_t shift = w->designStream && !w->littleEndian ? 8 * (width - 1 - i) : 8 * i;
        bytes[i] = (uint8_t)(value >> shift);
    }
    PutBytes(w, bytes, width);
}

void PutInt32(PaletteWriter* w, int32_t value) {
    PutUnsigned(w, (uint32_t)value, 4);
}

void PutInt16(PaletteWriter* w, int16_t value) {
    PutUnsigned(w, (uint16_t)value, 2);
}

void PutByte(PaletteWriter* w, uint8_t value) {
    PutUnsigned(w, value, 1);
}

// A counted text of at most `limit` bytes; null and empty texts are stored as length 0.
void PutCountedText(PaletteWriter* w, const char* text, int32_t limit) {
    int32_t length = 0;
    while (text && length < limit && text[length]) {
        length++;
    }
    PutInt32(w, length);
    PutBytes(w, text, length);
}

void WriteEntryRecord(PaletteWriter* w, const PaletteEntry* entry) {
    PutInt32(w, kEntryTag);
    PutInt32(w, entry->id);
    PutInt16(w, entry->kind);
    PutInt16(w, entry->red);
    PutInt16(w, entry->green);
    PutInt16(w, entry->blue);
    PutInt32(w, entry->textureId);
    PutInt16(w, entry->scaleX);
    PutInt16(w, entry->scaleY);
    for (int16_t channel : entry->extraColor) {
        PutInt16(w, channel);
    }
    PutCountedText(w, entry->textureName, kMaxEntryTextLength);
    PutCountedText(w, entry->sourceName, kMaxEntryTextLength);
}

// The part both formats share: the sections, the entries and the end of the entry list.
void WriteSectionsAndEntries(PaletteWriter* w, const Palette* palette) {
    PutInt32(w, kPaletteSections);
    for (int s = 0; s < kPaletteSections; s++) {
        PutByte(w, palette->sectionCollapsed[s]);
        PutCountedText(w, palette->sectionNames[s], kPaletteSectionNameSize - 1);
    }
    int32_t count = 0;
    for (const PaletteEntry* entry = palette->entries; entry; entry = entry->next) {
        count++;
    }
    PutInt32(w, count);
    for (const PaletteEntry* entry = palette->entries; entry; entry = entry->next) {
        WriteEntryRecord(w, entry);
    }
    PutInt32(w, kEntryListEndTag);
}

// Reads the section count and the sections, keeping the first 15 in the palette; later ones are
// read and dropped. Returns how many were kept.
int32_t ReadSections(PaletteReader* r, Palette* palette) {
    const int32_t count = GetInt32(r);
    int32_t kept = 0;
    for (int32_t s = 0; s < count && !ReadFailed(*r); s++) {
        const uint8_t collapsed = GetByte(r);
        char title[kPaletteSectionNameSize];
        if (!GetCountedText(r, title, kPaletteSectionNameSize - 1)) {
            break;
        }
        if (s < kPaletteSections) {
            palette->sectionCollapsed[s] = collapsed;
            memcpy(palette->sectionNames[s], title, sizeof title);
            kept++;
        }
    }
    return kept;
}

// Reads one entry record after its tag into a zero-filled scratch entry. The stored id plays no
// part: records fill entries in their order.
bool ReadEntryRecord(PaletteReader* r, PaletteEntry* record) {
    GetInt32(r);
    record->kind = GetInt16(r);
    // An entry is empty, a colour, a library texture or a custom texture; any other kind is damage,
    // never carried into the palette (and from there into the next save).
    if (!ReadFailed(*r) && record->kind != kPaletteEntryEmpty && record->kind != kPaletteEntryColour &&
        record->kind != kPaletteEntryTexture && record->kind != kPaletteEntryCustomTexture) {
        MarkDamaged(r);
        return false;
    }
    record->red = GetInt16(r);
    record->green = GetInt16(r);
    record->blue = GetInt16(r);
    // A colour channel outside 0..255 is damage too: the swatches, the drawing and the renderer
    // all take the channels as bytes. The extra colour is never read, so it is not checked.
    for (const int16_t channel : {record->red, record->green, record->blue}) {
        if (!ReadFailed(*r) && (channel < 0 || channel > 255)) {
            MarkDamaged(r);
            return false;
        }
    }
    record->textureId = GetInt32(r);
    record->scaleX = GetInt16(r);
    record->scaleY = GetInt16(r);
    for (int16_t& channel : record->extraColor) {
        channel = GetInt16(r);
    }
    char textureName[kMaxEntryTextLength + 1];
    char sourceName[kMaxEntryTextLength + 1];
    if (!GetCountedText(r, textureName, kMaxEntryTextLength) || !GetCountedText(r, sourceName, kMaxEntryTextLength)) {
        return false;
    }
    SetPaletteEntryTexts(record, textureName, sourceName);
    return true;
}

// An entry takes the whole content of a record read for it, its extra colour included.
void TakeEntryRecord(PaletteEntry* entry, const PaletteEntry* record) {
    CopyPaletteEntryContent(record, entry);
    memcpy(entry->extraColor, record->extraColor, sizeof entry->extraColor);
}

// Reads entry records up to the end of the list (tag 621). The first `count` of them, and at most
// one per entry, fill the entries from `first` on; further ones are read and dropped, so that the
// data after the list is still found. Returns the number of entries filled; a record cut short
// fills nothing (the caller asks ReadFailed).
int32_t ReadEntryList(PaletteReader* r, int32_t count, PaletteEntry* first) {
    PaletteEntry* entry = first;
    int32_t records = 0;
    int32_t filled = 0;
    int32_t tag = GetInt32(r);
    while (!ReadFailed(*r) && tag != kEntryListEndTag) {
        if (tag != kEntryTag) {
            MarkDamaged(r);
            break;
        }
        PaletteEntry record = {};
        const bool read = ReadEntryRecord(r, &record);
        if (read && records < count && entry) {
            TakeEntryRecord(entry, &record);
            entry = entry->next;
            filled++;
        }
        SetPaletteEntryTexts(&record, nullptr, nullptr);
        if (!read) {
            break;
        }
        records++;
        tag = GetInt32(r);
    }
    return filled;
}

// One palette record of the design stream after its tag 622.
void ReadPaletteRecord(PaletteReader* r, Palette* palette) {
    palette->active = GetByte(r);
    char name[kPaletteNameSize];
    if (!GetCountedText(r, name, kPaletteNameSize - 1)) {
        return;
    }
    memcpy(palette->name, name, sizeof name);
    ReadSections(r, palette);
    const int32_t count = GetInt32(r);
    if (!ReadFailed(*r)) {
        ReadEntryList(r, count, palette->entries);
    }
}

void ShowPaletteFileError() {
    ShowMessageBox(nullptr,
                   "An error was encountered while attempting to create a Palette file.  This could be caused by "
                   "unavailable hard disk space.",
                   "Palette File Error", MB_OK | MB_ICONWARNING | MB_TASKMODAL);
}

void ShowPaletteFormatError() {
    ShowMessageBox(nullptr, "The Palette file has been damaged, or was created by a more recent version of Quarn Domivo.",
                   "File Error - Unrecognized Format", MB_OK | MB_ICONWARNING | MB_TASKMODAL);
}

// Reads a whole file into a new buffer (the caller frees it). False when the file cannot be opened
// or read, or is far too large to be a palette file.
bool LoadWholeFile(const char* path, uint8_t** bytes, int32_t* size) {
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    LARGE_INTEGER length = {};
    bool ok = GetFileSizeEx(file, &length) && length.QuadPart <= kMaxPaletteFileBytes;
    uint8_t* buffer = nullptr;
    DWORD read = 0;
    if (ok) {
        buffer = static_cast<uint8_t*>(AllocRecord((size_t)length.QuadPart + 1, "PaletteFileBuffer"));
        ok = buffer && ReadFile(file, buffer, (DWORD)length.QuadPart, &read, nullptr) &&
             read == (DWORD)length.QuadPart;
    }
    CloseHandle(file);
    if (!ok) {
        FreeRecord(buffer);
        return false;
    }
    *bytes = buffer;
    *size = (int32_t)length.QuadPart;
    return true;
}

} // namespace

bool SavePaletteFile(const char* path) {
    const Palette* palette = g_App.currentDocument ? GetCurrentPalette() : nullptr;
    if (!palette || !path) {
        return false;
    }
    PaletteWriter w = {};
    PutInt32(&w, kPaletteFileVersion);
    WriteSectionsAndEntries(&w, palette);
    bool ok = !w.failed;
    if (ok) {
        HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            ok = false;
        } else {
            DWORD written = 0;
            ok = WriteFile(file, w.bytes, (DWORD)w.size, &written, nullptr) && written == (DWORD)w.size;
            CloseHandle(file);
            if (!ok) {
                // A short palette file would import as a partial palette without a word.
                DeleteFileA(path);
            }
        }
    }
    FreeRecord(w.bytes);
    if (!ok) {
        ShowPaletteFileError();
    }
    return ok;
}

bool LoadPaletteFile(const char* path, PaletteEntry* target) {
    Palette* active = g_App.currentDocument ? GetCurrentPalette() : nullptr;
    if (!active || !target || !path) {
        return false;
    }
    uint8_t* bytes = nullptr;
    int32_t size = 0;
    if (!LoadWholeFile(path, &bytes, &size)) {
        return false;
    }
    PaletteReader r = {false, false, bytes, size, 0, false, false};
    if (GetInt32(&r) != kPaletteFileVersion || r.failed) {
        FreeRecord(bytes);
        ShowPaletteFormatError();
        return false;
    }
    // The file is read into a palette of its own first, so that a damaged one changes nothing.
    Palette* read = CreatePaletteRecord();
    if (!read) {
        FreeRecord(bytes);
        return false;
    }
    const int32_t sections = ReadSections(&r, read);
    int32_t entries = 0;
    const int32_t count = GetInt32(&r);
    if (!r.failed && count > 0) {
        entries = ReadEntryList(&r, count, read->entries);
    }
    FreeRecord(bytes);
    if (r.damaged) {
        FreePaletteRecord(read);
        ShowPaletteFormatError();
        return false;
    }
    // A file that ends early gives what it holds: the sections and entries read whole.
    for (int32_t s = 0; s < sections; s++) {
        active->sectionCollapsed[s] = read->sectionCollapsed[s];
        memcpy(active->sectionNames[s], read->sectionNames[s], kPaletteSectionNameSize);
    }
    PaletteEntry* from = read->entries;
    for (int32_t i = 0; i < entries && from && target; i++) {
        TakeEntryRecord(target, from);
        from = from->next;
        target = target->next;
    }
    FreePaletteRecord(read);
    return true;
}

namespace {

// The palettes section, in the design stream's byte order or the exchange file's.
void WritePaletteSection(bool littleEndian) {
    Document* doc = g_App.currentDocument;
    PaletteWriter w = {};
    w.designStream = true;
    w.littleEndian = littleEndian;
    int32_t count = 0;
    for (const Palette* palette = doc->palettes; palette; palette = palette->next) {
        count++;
    }
    PutInt32(&w, count);
    for (const Palette* palette = doc->palettes; palette; palette = palette->next) {
        PutInt32(&w, kPaletteTag);
        PutByte(&w, palette->active);
        PutCountedText(&w, palette->name, kPaletteNameSize - 1);
        WriteSectionsAndEntries(&w, palette);
    }
    PutInt32(&w, kPalettesEndTag);
}

bool ReadPaletteSection(bool littleEndian) {
    FreeAllPalettes();
    PaletteReader r = {};
    r.designStream = true;
    r.littleEndian = littleEndian;
    const int32_t count = GetInt32(&r);
    int32_t read = 0;
    int32_t tag = GetInt32(&r);
    while (!ReadFailed(r) && tag != kPalettesEndTag) {
        // Only palette records come before the end tag, and no more of them than were counted.
        if (tag != kPaletteTag || read >= count) {
            MarkDamaged(&r);
            break;
        }
        Palette* palette = CreateDefaultPalette();
        if (!palette) {
            // Without a palette to read into, the rest of the section cannot be found.
            MarkDamaged(&r);
            break;
        }
        ReadPaletteRecord(&r, palette);
        read++;
        tag = GetInt32(&r);
    }
    return !ReadFailed(r);
}

} // namespace

void WriteDesignPalettes(int32_t version) {
    Document* doc = g_App.currentDocument;
    if (version >= kFirstPalettesVersion && doc && doc->settings) {
        WritePaletteSection(false);
    }
}

bool ReadDesignPalettes(int32_t version) {
    Document* doc = g_App.currentDocument;
    if (version < kFirstPalettesVersion || !doc || !doc->settings) {
        return true;
    }
    return ReadPaletteSection(false);
}

void WriteExchangePalettes() {
    Document* doc = g_App.currentDocument;
    if (doc && doc->settings) {
        WritePaletteSection(true);
    }
}

bool ReadExchangePalettes() {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return true;
    }
    return ReadPaletteSection(true);
}
