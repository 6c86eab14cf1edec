// Object records of the workshop's object files (versions 10000 to 10004, big-endian): the object
// header, the outline points stored at three times their size, and the kind data that follows
// texts, text windows and dimension labels. The records are read at the stream's ReadVersion and
// written at its WriteVersion. Version 10000 kept a shorter header and point than the later ones.
#pragma once
#include <cstdint>

struct Layer;
struct PlanObject;

// Versions of the format.
constexpr int32_t kFirstObjectFileVersion = 10000;
constexpr int32_t kObjectFileVersion = 10004;

// The settings of version 10000 are a fixed record of 222 bytes; later versions store a block
// with its length in front.
constexpr int32_t kOldObjectSettingsSize = 222;
constexpr int32_t kSettingsBlockVersion = 10001;

// Tags of the body.
constexpr int16_t kObjectFileLayerTag = 100;
constexpr int16_t kObjectFileProfileLayerTag = 101;
constexpr int16_t kObjectFileObjectTag = 200;
constexpr int16_t kObjectFileGroupBeginTag = 202;
constexpr int16_t kObjectFileGroupEndTag = 203;
constexpr int16_t kObjectFileEndTag = 400;

// The kind an object is stored under: library objects, details and 2D objects travel as 158 when
// their Subkind is 158, else as a closed polygon (8) or an open polyline (9); others as they are.
int16_t StoredObjectFileKind(const PlanObject* obj);

// Writes the header (stored kind first), the points, and the kind data of one object record.
void WriteObject2DHeader(PlanObject* obj);
void WriteObject2DPoints(PlanObject* obj);
void WriteObject2DKindData(PlanObject* obj);

// Reads a header into a freshly created object: its Kind is the stored kind, its texts (10004) are
// owned by the object. Then the points, appended to the object each at a third of its stored
// size, with Selected set; PointCount counts the points read and PointRows is at least 1. A point
// count the data cannot hold marks the stream damaged before anything is allocated.
void ReadObject2DHeader(PlanObject* obj);
void ReadObject2DPoints(PlanObject* obj);

// Reads the kind data that follows a record of the stored kind, so that the next record is found.
// What a library object cannot show (texts, fonts, the dimension a label belongs to) is read and
// let go: the object keeps no kind record. Marks the stream damaged on data it cannot take.
void SkipObject2DKindData(int16_t storedKind, Layer* layer);

// The layer record of tags 100 and 101: the 256-byte name, Visible, Active and, from version
// 10001, Height. The reader passes over it.
void WriteObjectFileLayer(const char* name, uint8_t visible, uint8_t active, float height);
void SkipObjectFileLayer();
