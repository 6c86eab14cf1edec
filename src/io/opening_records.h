// The placement records of members: opening records of wall and deck members and the
// roof-opening records of skylights and dormer cut-outs, in the format of the transfer (the
// design stream or an exchange file), and the conversion of the members' segment references to
// point positions and back.
#pragma once
#include <cstdint>

struct Layer;
struct OpeningRecord;
struct PlanObject;
struct RoofOpeningRecord;
struct Transfer;

// Tags around the part lists of opening records and of custom skylights.
constexpr int16_t kOpeningPartsBeginTag = 212;
constexpr int16_t kOpeningPartsEndTag = 213;
constexpr int16_t kSkylightPartsBeginTag = 215;
constexpr int16_t kSkylightPartsEndTag = 216;

// Opening records. The writer takes null for an all-zero record; in a format that refreshes
// palette values, the side colours and scales beside palette references are refreshed in the
// record first. The reader fills a record the caller owns (normally already the member's
// KindData) and reads the parts of the record's lists and sides on `layer`, giving them `member`
// as their parent.
void WriteOpeningRecord(const Transfer& t, OpeningRecord* record);
void ReadOpeningRecord(const Transfer& t, OpeningRecord* record, PlanObject* member, Layer* layer);

// The 60-byte image of older opening records (little-endian, packed, 32-bit links); null writes an
// all-zero image. Design files keep optionC in bytes 54-55, exchange files leave them zero
// (`withOptionC`). The reader clears the side values the image lacks and, for a door or window,
// gives both sides the member's own material, scales and colour.
void WriteOldOpeningRecord(const OpeningRecord* record, bool withOptionC);
void ReadOldOpeningRecord(OpeningRecord* record, PlanObject* member, bool withOptionC);

// Skylight and dormer cut-out records, likewise.
void WriteSkylightRecord(const Transfer& t, RoofOpeningRecord* record);
void ReadSkylightRecord(const Transfer& t, RoofOpeningRecord* record, PlanObject* member, Layer* layer);

// Turns the segment references of the members of a wall or deck into positions in the host's
// point list (a reference not found gives 0), and back (a position beyond the list gives the
// first point). Other hosts are left alone.
void IndexAttachmentPoints(PlanObject* host);
void RelinkChildPointRefs(PlanObject* host);
void IndexMemberPoints(PlanObject* member, PlanObject* host);
void RelinkMemberPoints(PlanObject* member, PlanObject* host);
