// The records nested in the kind data of exchange object records that the exchange format lays
// out its own way: cabinet records and objects attached to opening sides. The walks around them
// are shared with the design stream (io/member_records.h, io/opening_records.h,
// io/part_blocks.h); the exchange format's steps are in kExchangeRecords.
#pragma once

struct CabinetRecord;
struct Layer;
struct PlanObject;

// Cabinet record (versions 14000 and later) with the cabinet's part objects between tags 221 and
// 222; null writes a zero-filled record. The reader returns a new record (null when out of memory,
// the stream then marked damaged): hardware parts land in its three hardware containers, other
// parts in the owner's LinkedObject container.
void WriteExchangeCabinetRecord(PlanObject* cabinet, CabinetRecord* record);
CabinetRecord* ReadExchangeCabinetRecord(PlanObject* owner, Layer* layer);

// Reads an object attached to a side (tags 210 and 211 around at most one object record). Returns
// the object (the caller owns it), or null when there is none, on damage (the stream is then
// marked damaged) or when the object is refused.
PlanObject* ReadExchangeSideObject(Layer* layer);
