// The records nested in the kind data of exchange object records: opening records of wall and
// deck children, roof-opening records, cabinet records, and the lists of part objects between
// begin and end tags. The walks are shared with the design stream (io/kind_extras.h,
// io/cabinet_records.h); so are the 60-byte opening image of versions below 8000 (written
// without optionC) and the mesh of an imported-mesh group.
#pragma once
#include <cstdint>


struct CabinetRecord;
struct Layer;
struct OpeningRecord;
struct PlanObject;
struct RoofOpeningRecord;

// Opening record of versions 8000 and later; null writes an all-zero record. The side materials'
// palette values are refreshed in the record before it is written. The reader fills a record the
// caller owns; its trim objects and side objects are read on `layer` with `member` as parent.
void WriteExchangeOpeningRecord(OpeningRecord* record);
void ReadExchangeOpeningRecord(OpeningRecord* record, PlanObject* member, Layer* layer);

// Roof-opening record of skylights and dormer cut-outs; null writes an all-zero record.
void WriteExchangeRoofOpeningRecord(RoofOpeningRecord* record);
void ReadExchangeRoofOpeningRecord(RoofOpeningRecord* record, PlanObject* member, Layer* layer);

// Cabinet record (versions 14000 and later) with the cabinet's part objects between tags 221 and
// 222; null writes a zero-filled record. The reader returns a new record (null when out of memory,
// the stream then marked damaged): hardware parts land in its three hardware containers, other
// parts in the owner's LinkedObject container.
void WriteExchangeCabinetRecord(PlanObject* cabinet, CabinetRecord* record);
CabinetRecord* ReadExchangeCabinetRecord(PlanObject* owner, Layer* layer);

// Reads the tag in front of the next part object: true for an object record (tag 300) to read,
// false at `endTag` (big-endian when `bigEndianEnd`) and on damage; any other tag marks the
// stream damaged.
bool NextExchangePart(int16_t endTag, bool bigEndianEnd);

// Reads an object attached to a side (tags 210 and 211 around at most one object record). Returns
// the object (the caller owns it), or null when there is none, on damage (the stream is then
// marked damaged) or when the object is refused.
PlanObject* ReadExchangeSideObject(Layer* layer);

// Writes each object of the list that starts at `first` as an object tree.
void WriteExchangePartList(PlanObject* first);
