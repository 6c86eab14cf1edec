// The extras that follow an object record by kind: the members of walls, decks and roofs with
// their placement records, texts and text windows, imported meshes, cabinet records, part lists,
// and the file paths of custom plants and pictures.
#pragma once
#include <cstddef>
#include <cstdint>

struct Layer;
struct OpeningRecord;
struct PlanObject;
struct RoofOpeningRecord;
struct Transfer;

// Tags of the extras.
constexpr int16_t kWallMemberTag = 201;
constexpr int16_t kDeckMemberTag = 204;
constexpr int16_t kOpeningPartsBeginTag = 212;
constexpr int16_t kOpeningPartsEndTag = 213;
constexpr int16_t kRoofMemberTag = 214;
constexpr int16_t kSkylightPartsBeginTag = 215;
constexpr int16_t kSkylightPartsEndTag = 216;
constexpr int16_t kCabinetRecordBeginTag = 219;
constexpr int16_t kCabinetRecordEndTag = 220;
constexpr int16_t kMeshPartTag = 650;
constexpr int16_t kMeshEndTag = 651;
constexpr int16_t kOldDimensionLabelTag = 300;

// The opening style whose members carry generated and component part blocks.
constexpr int16_t kPartBlockStyle = 196;

// Longest custom plant name (the part after its folder) a reader accepts; a longer one is left out.
constexpr int32_t kMaxCustomPlantName = 511;

// Writes / reads the extras of the object's kind in the layout of the stream's version. The
// reader reports damage through the stream (EndOfData); what it read stays owned by the object.
void WriteKindExtras(PlanObject* obj);
void ReadKindExtras(PlanObject* obj, Layer* layer);

// Opening records in the format of the transfer (the design stream or an exchange file). The
// writer takes null for an all-zero record. The readers fill a record the caller owns (normally
// already the member's KindData); ReadOpeningRecord reads the parts of the record's lists and
// sides on `layer`, giving them `member` as their parent.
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

// True for the members of a roof that carry a roof-opening record: skylights and dormer cut-outs.
bool IsRoofOpening(const PlanObject* obj);

// Gives a member the opening record read for it, with its run-time links cleared, when its kind
// keeps an opening record in KindData; frees the record otherwise. Returns the record kept, or null.
OpeningRecord* KeepOpeningRecord(PlanObject* member, OpeningRecord* record);

// Gives a roof opening (a skylight or dormer cut-out) the record read for it, which it owns from
// then on, and builds a skylight's opening: a custom one refitted about the centre of its plan
// extent, a standard one made anew.
void AttachRoofOpeningRecord(PlanObject* opening, RoofOpeningRecord* record);

// The mesh block of an imported-mesh group (its MeshHead in KindData) in the format of the
// transfer; written empty for a group without a mesh. The reader replaces the group's mesh; on
// damage what it read stays owned by the group.
void WriteMeshBlock(const Transfer& t, PlanObject* obj);
void ReadMeshBlock(const Transfer& t, PlanObject* obj);

// The text block of rotated and multi-line texts, and the text window block of kind 200.
void ReadTextRecord(PlanObject* obj);
void ReadTextWindowRecord(PlanObject* obj);

// Turns the segment references of the members of a wall or deck into positions in the host's
// point list (a reference not found gives 0), and back (a position beyond the list gives the
// first point). Other hosts are left alone.
void IndexAttachmentPoints(PlanObject* host);
void RelinkChildPointRefs(PlanObject* host);
void IndexMemberPoints(PlanObject* member, PlanObject* host);
void RelinkMemberPoints(PlanObject* member, PlanObject* host);

