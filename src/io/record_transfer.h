// One walk over a record's fields serves both directions and both stream formats: while reading
// it fills the fields from the stream, while writing it stores them, each field in its stored form
// and in the byte order of the transfer's format (design files big-endian, exchange files
// little-endian).
#pragma once
#include <cstdint>

#include "core/rgb16.h"

// What sets one stream format apart in the records the formats share.
struct RecordFormat {
    // Typed values little-endian, and a read value taken only while the stream is undamaged (a
    // field keeps its value at the end of the data); else big-endian, a failed read leaving the
    // field alone.
    bool littleEndian;
};

// The design stream's format.
extern const RecordFormat kDesignRecords;

struct Transfer {
    bool reading;
    int32_t version;             // ReadVersion while reading, WriteVersion while writing
    const RecordFormat* format;  // never null
};

// Transfers of the design stream.
Transfer ReadTransfer();
Transfer WriteTransfer();

// Typed fields in the format's byte order.
void XferInt16(const Transfer& t, int16_t* value);
void XferUInt16(const Transfer& t, uint16_t* value);
void XferInt32(const Transfer& t, int32_t* value);
void XferUInt32(const Transfer& t, uint32_t* value);
void XferFloat(const Transfer& t, float* value);
void XferFloats(const Transfer& t, float* values, int count);
void XferInt16s(const Transfer& t, int16_t* values, int count);
void XferInt32s(const Transfer& t, int32_t* values, int count);
void XferUInt8(const Transfer& t, uint8_t* value);

// A colour as three channels in the format's byte order.
void XferColour(const Transfer& t, RGB16* colour);

// A colour as it lies in memory: three little-endian channels.
void XferRawColour(const Transfer& t, RGB16* colour);

// Bytes as they lie in memory (little-endian records kept raw by the format).
void XferRaw(const Transfer& t, void* bytes, int32_t count);

// A material reference of the design stream (custom textures by name).
void XferMaterialRef(const Transfer& t, int32_t* id);

// A material of the design stream that is a reference or, in older layouts, a plain int32.
void XferMaterial(const Transfer& t, int32_t* id, bool asReference);
