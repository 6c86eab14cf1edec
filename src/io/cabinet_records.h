// Cabinet records, the nested data inside the object records of cabinets, with the cabinet's
// hardware parts.
#pragma once
#include <cstdint>


struct CabinetRecord;
struct Layer;
struct PlanObject;
struct Transfer;

constexpr int16_t kCabinetPartsBeginTag = 221;
constexpr int16_t kCabinetPartsEndTag = 222;

// Writes the record's fields for the stream's version, then its hardware parts and the parts of
// the cabinet's LinkedObject container. A null record writes a zero-filled one.
void WriteCabinetRecord(PlanObject* cabinet, CabinetRecord* record);

// Reads a cabinet record block into a new zero-filled record (null when out of memory; the stream
// is then marked damaged). The parts land in their hardware containers; the container of the
// other parts becomes the owner's LinkedObject, or is freed without an owner. On damage the
// record holds what was read and the stream's EndOfData is set.
CabinetRecord* ReadCabinetRecord(PlanObject* owner, Layer* layer);

// The cabinet's materials in the format of the transfer (rule A in exchange files), the same
// run in both formats.
void XferCabinetMaterials(const Transfer& t, CabinetRecord* record);

// True when the fields that name one of a few things hold one of them: the door construction (none
// in a record of an older stream), the style as chosen (none when the base style itself was), the
// backsplashes present and the outdoor mark. Base styles outside the catalog are styles of their
// own and read as such. A reader takes any other value as damage.
bool HasDefinedCabinetFields(const CabinetRecord* record);

// The cabinet's part objects between tags 221 and 222 in the format of the transfer: the parts of
// the record's three hardware containers, then those of the cabinet's LinkedObject container. The
// reader puts hardware parts into new hardware containers of the record and the other parts into
// the owner's LinkedObject container (freed without an owner), also after damage; containers and
// parts are given `floor` as their layer.
void WriteCabinetParts(const Transfer& t, PlanObject* cabinet, const CabinetRecord* record);
void ReadCabinetParts(const Transfer& t, CabinetRecord* record, PlanObject* owner, Layer* layer, Layer* floor);
