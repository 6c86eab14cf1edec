// The text blocks of object records, in the format of the transfer: the text and font of rotated
// and multi-line texts, the text window block, and the 60-byte font record both formats store.
#pragma once
#include <windows.h>

#include <cstdint>

struct PlanObject;
struct Transfer;

// Bytes of a stored font: the LOGFONTA image, little-endian in both formats.
constexpr int32_t kFontRecordSize = 60;

// The text block of kinds 144 and 145: the object's text (KindData) and its font, the program's
// default text font for an object without one. The reader gives an object read without text
// "(empty)" in the program's font.
void WriteTextRecord(const Transfer& t, PlanObject* obj);
void ReadTextRecord(const Transfer& t, PlanObject* obj);

// The text window block of kind 200: the text of the window held in KindData with its terminator,
// a count of further bytes (0), the alignment and the window's font. The reader does not keep the
// window: the object becomes a multi-line text (first IntParams value 1 centred, 2 right-aligned,
// 0 left) with the text and font read, or "(empty)" in the program's font.
void WriteTextWindowRecord(const Transfer& t, PlanObject* obj);
void ReadTextWindowRecord(const Transfer& t, PlanObject* obj);

// The font record. The reader returns a new record whose face name ends inside its field, owned
// by the caller; null at the end of the data (the stream then damaged) or when memory runs out
// (the stream stays in step).
void WriteFontRecord(const LOGFONTA* font);
LOGFONTA* ReadFontRecord();
