// Cabinet group headers: the 158-byte record the cabinet designer makes for a cabinet, kept raw as
// the KindData of a cabinet group (a group of Subkind 136) and stored after tag 206 of a floors
// section.
#pragma once
#include <cstdint>


#pragma pack(push, 1)
struct CabinetHeader {
    uint8_t DesignerBytes[154];  // the designer's own bytes, copied in and out unchanged
    float Elevation;             // plan units, in the record's own little-endian order
};
#pragma pack(pop)
static_assert(sizeof(CabinetHeader) == 158, "a cabinet header is 158 bytes");

// Writes int32 158 and the header's bytes; nothing for null.
void WriteCabinetHeader(const CabinetHeader* header);

// Reads one header record (int32 length, not trusted, then 158 bytes) into a new header the caller
// owns. With the insert mode on and no cabinet being modified its Elevation becomes the design's
// working elevation. Null when out of memory (the record is skipped) or when it is cut short.
CabinetHeader* ReadCabinetHeader();
