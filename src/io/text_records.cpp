// Text blocks and font records of object records, one walk for design files and exchange files.
#include "io/text_records.h"

#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/records/plan_object.h"
#include "io/byte_stream.h"
#include "io/object_records.h"
#include "io/record_transfer.h"

// Moves the text, alignment and font of text objects between the object and the byte stream.
// Counts and alignments go through the Transfer, so one writer and one reader serve both formats,
// while the font is 60 raw bytes at fixed offsets. A reader must take the fields in the order its
// writer put them. It holds text and font apart until the block is read, then passes both to
// TakeTextAndFont, which hands them to the object or frees them if the stream is damaged.
static_assert(sizeof(LOGFONTA) == kFontRecordSize, "a font record is stored as the 60 bytes of LOGFONTA");

namespace {

// Offsets in the stored font: five int32, eight flag bytes, then the face name.
constexpr int kFontFlags = 20;
// 20 plus the eight flag bytes gives 28, and the 32 bytes of the face name end the record at 60.
constexpr int kFontFaceName = 28;

// A text object always shows something: without text of its own it shows "(empty)" in the
// program's font.
void SetTextAndFont(PlanObject* obj, char* text, LOGFONTA* font) {
    // Takes ownership of both arguments. The old records are freed first, so neither argument may
    // be one the object already holds.
    FreeRecord(obj->KindData);
    FreeRecord(obj->FontRecord);
    if (!text || !text[0]) {
        FreeRecord(text);
        text = CopyText(GetLocalizedString("(empty)"), "TextObject.Text");
        // A font that was read is dropped along with the empty text. If the new one can't be
        // allocated the object keeps a null font, for which WriteTextRecord stores the default.
        FreeRecord(font);
        font = AllocRecordOf<LOGFONTA>("FontRecord");
        if (font) {
            *font = g_App.defaultTextFont;
        }
    }
    obj->KindData = text;
    obj->FontRecord = font;
}

// What was read of a text block is kept only when the block was read whole.
void TakeTextAndFont(PlanObject* obj, char* text, LOGFONTA* font) {
    // On damage the object's own text and font stay untouched.
    if (StreamDamaged()) {
        FreeRecord(text);
        FreeRecord(font);
        return;
    }
    SetTextAndFont(obj, text, font);
}

int16_t AlignmentOfWindow(HWND window) {
    LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
    return (style & ES_CENTER) ? 1 : (style & ES_RIGHT) ? -1 : 0;
}

} // namespace

void WriteFontRecord(const LOGFONTA* font) {
    // A null font is stored as 60 zero bytes, so the record keeps its length.
    const LOGFONTA stored = font ? *font : LOGFONTA{};
    uint8_t bytes[kFontRecordSize] = {};
    const LONG values[5] = {stored.lfHeight, stored.lfWidth, stored.lfEscapement, stored.lfOrientation,
                            stored.lfWeight};
    for (int i = 0; i < 5; i++) {
        PutLittle32(bytes + 4 * i, values[i]);
    }
    const BYTE flags[8] = {stored.lfItalic,       stored.lfUnderline,     stored.lfStrikeOut, stored.lfCharSet,
                           stored.lfOutPrecision, stored.lfClipPrecision, stored.lfQuality,   stored.lfPitchAndFamily};
    memcpy(bytes + kFontFlags, flags, sizeof flags);
    memcpy(bytes + kFontFaceName, stored.lfFaceName, LF_FACESIZE);
    StreamWrite(bytes, kFontRecordSize);
}

LOGFONTA* ReadFontRecord() {
    uint8_t bytes[kFontRecordSize];
    if (StreamDamaged() || !StreamRead(bytes, kFontRecordSize) || StreamDamaged()) {
        return nullptr;
    }
    LOGFONTA stored = {};
    LONG* values[5] = {&stored.lfHeight, &stored.lfWidth, &stored.lfEscapement, &stored.lfOrientation,
                       &stored.lfWeight};
    for (int i = 0; i < 5; i++) {
        *values[i] = Little32At(bytes + 4 * i);
    }
    BYTE* flags[8] = {&stored.lfItalic,       &stored.lfUnderline,     &stored.lfStrikeOut, &stored.lfCharSet,
                      &stored.lfOutPrecision, &stored.lfClipPrecision, &stored.lfQuality,   &stored.lfPitchAndFamily};
    for (int i = 0; i < 8; i++) {
        *flags[i] = bytes[kFontFlags + i];
    }
    memcpy(stored.lfFaceName, bytes + kFontFaceName, LF_FACESIZE);
    // A stored name may fill all 32 bytes with no terminator; it is cut to 31 characters.
    stored.lfFaceName[LF_FACESIZE - 1] = '\0';
    LOGFONTA* font = AllocRecordOf<LOGFONTA>("FontRecord");
    if (font) {
        *font = stored;
    }
    return font;
}

void WriteTextRecord(const Transfer& t, PlanObject* obj) {
    t.format->writeText(static_cast<const char*>(obj->KindData));
    WriteFontRecord(obj->FontRecord ? obj->FontRecord : &g_App.defaultTextFont);
}

void ReadTextRecord(const Transfer& t, PlanObject* obj) {
    char* text = t.format->readText(kMaxTextFieldLength, "TextObject.Text", false);
    // On a damaged stream this returns null at once, and TakeTextAndFont then frees the text.
    LOGFONTA* font = ReadFontRecord();
    TakeTextAndFont(obj, text, font);
}

void WriteTextWindowRecord(const Transfer& t, PlanObject* obj) {
    HWND window = static_cast<HWND>(obj->KindData);
    int32_t zero = 0;
    // A window already destroyed still gets every field of the block, so the reader stays in step.
    if (!window || !IsWindow(window)) {
        int16_t left = 0;
        XferInt32(t, &zero);
        XferInt32(t, &zero);
        XferInt16(t, &left);
        WriteFontRecord(&g_App.defaultLabelFont);
        return;
    }
    int length = GetWindowTextLengthA(window);
    // A text that would not fit the field limit with its terminator is stored as empty, not cut.
    if (length < 0 || length > kMaxTextFieldLength - 1) {
        length = 0;
    }
    char* text = static_cast<char*>(AllocRecord((size_t)length + 1, "TextWindow.Text"));
    if (text && length > 0) {
        GetWindowTextA(window, text, length + 1);
    }
    // The stored length counts the terminator, which is stored too.
    int32_t stored = text ? (int32_t)strlen(text) + 1 : 0;
    // GetWindowTextLengthA may report more than the text holds, so the copied text is measured:
    // "Hall" stores 5.
    XferInt32(t, &stored);
    StreamWrite(text, stored);
    FreeRecord(text);
    XferInt32(t, &zero);
    int16_t alignment = AlignmentOfWindow(window);
    XferInt16(t, &alignment);
    LOGFONTA font = g_App.defaultLabelFont;
    // WM_GETFONT gives null for a window using the system font; the default label font is then
    // stored.
    HFONT handle = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
    if (handle) {
        GetObjectA(handle, sizeof font, &font);
    }
    WriteFontRecord(&font);
}

void ReadTextWindowRecord(const Transfer& t, PlanObject* obj) {
    // The window itself is not kept: the text comes back as a multi-line text object.
    obj->KindData = nullptr;
    // KindData had to be null before this point, because SetTextAndFont frees what it finds there
    // as a record.
    obj->Kind = ObjectKind::MultiLineText;
    obj->Params[0] = 0;
    char* text = t.format->readText(kMaxTextFieldLength, "TextObject.Text", false);
    int32_t extra = 0;
    XferInt32(t, &extra);
    if (!StreamDamaged()) {
        // The count comes from the data: with 10 bytes left, 10 is skipped, but 11 or -1 marks the
        // stream damaged.
        if (extra < 0 || extra > StreamBytesLeft()) {
            MarkStreamDamaged();
        } else {
            StreamSkip(extra);
        }
    }
    int16_t alignment = 0;
    XferInt16(t, &alignment);
    // AlignmentOfWindow gives -1 for right-aligned, which becomes 2 here; an unknown value counts
    // as left.
    obj->IntParams[0] = alignment == -1 ? 2 : alignment == 1 ? 1 : 0;
    LOGFONTA* font = ReadFontRecord();
    TakeTextAndFont(obj, text, font);
}
