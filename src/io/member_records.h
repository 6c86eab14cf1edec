// The members of walls, decks and roofs in the kind extras of their host's record: doors,
// windows, wall symbols, accessories and wall cabinets with their opening records, deck steps,
// and the skylights and dormer cut-outs of roofs with their roof-opening records. One walk serves
// the design stream and exchange files; the transfer's format says where they differ.
#pragma once
#include <cstdint>

struct CabinetRecord;
struct Layer;
struct OpeningRecord;
struct PlanObject;
struct RoofOpeningRecord;
struct Transfer;

// Tags in front of the members of design files (exchange files have their own, io/exchange_values.h).
constexpr int16_t kWallMemberTag = 201;
constexpr int16_t kDeckMemberTag = 204;
constexpr int16_t kRoofMemberTag = 214;

// Tags around a cabinet record, in both formats.
constexpr int16_t kCabinetRecordBeginTag = 219;
constexpr int16_t kCabinetRecordEndTag = 220;

// The smallest member entry of a design file: a tag, a version-10000 header without texts and an
// empty point list.
constexpr int32_t kMinMemberBytes = 2 + 2 + 2 + 18 + 4 + 2 + 2 + 2 + 4 + 1 + 2 + 4 + 32 + 2 + 4 + 4;

// The members of a wall or deck: their count, then each member with its opening record and, on a
// wall from the format's part-lists version, its part blocks and cabinet record. Writing turns
// the members' segment references into point positions and back. The reader adds the members to
// the host; it reports damage through the stream, and what it read stays owned by the host.
void WriteHostMembers(const Transfer& t, PlanObject* host);
void ReadHostMembers(const Transfer& t, PlanObject* host, Layer* layer);

// The skylights and dormer cut-outs of a roof with their roof-opening records; other members of
// the roof are neither counted nor written.
void WriteRoofMembers(const Transfer& t, PlanObject* roof);
void ReadRoofMembers(const Transfer& t, PlanObject* roof, Layer* layer);

// A cabinet's record between tags 219 and 220. The reader replaces the cabinet's OwnedRecord with
// the record read; true when the block was read whole.
void WriteCabinetBlock(const Transfer& t, PlanObject* cabinet);
bool ReadCabinetBlock(const Transfer& t, PlanObject* cabinet, Layer* layer);

// True for the members of a roof that carry a roof-opening record: skylights and dormer cut-outs.
bool IsRoofOpening(const PlanObject* obj);

// Gives a member the opening record read for it, with its run-time links cleared, when its kind
// keeps an opening record in KindData; frees the record otherwise. Returns the record kept, or null.
OpeningRecord* KeepOpeningRecord(PlanObject* member, OpeningRecord* record);

// Gives a roof opening (a skylight or dormer cut-out) the record read for it, which it owns from
// then on, and builds a skylight's opening: a custom one refitted about the centre of its plan
// extent, a standard one made anew.
void AttachRoofOpeningRecord(PlanObject* opening, RoofOpeningRecord* record);
