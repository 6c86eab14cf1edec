// One walk over a record's fields serves both directions: while reading it fills the fields from
// the design stream, while writing it stores them, each field in its stored form.
#pragma once
#include <cstdint>

#include "core/rgb16.h"

struct Transfer {
    bool reading;
    int32_t version;             // ReadVersion while reading, WriteVersion while writing
};

Transfer ReadTransfer();
Transfer WriteTransfer();

// Big-endian typed fields.
void XferInt16(const Transfer& t, int16_t* value);
void XferUInt16(const Transfer& t, uint16_t* value);
void XferInt32(const Transfer& t, int32_t* value);
void XferUInt32(const Transfer& t, uint32_t* value);
void XferFloat(const Transfer& t, float* value);
void XferFloats(const Transfer& t, float* values, int count);
void XferInt16s(const Transfer& t, int16_t* values, int count);
void XferInt32s(const Transfer& t, int32_t* values, int count);
void XferUInt8(const Transfer& t, uint8_t* value);

// A colour as three big-endian channels.
void XferColour(const Transfer& t, RGB16* colour);

// A colour as it lies in memory: three little-endian channels.
void XferRawColour(const Transfer& t, RGB16* colour);

// Bytes as they lie in memory (little-endian records kept raw by the format).
void XferRaw(const Transfer& t, void* bytes, int32_t count);

// A material reference (custom textures by name).
void XferMaterialRef(const Transfer& t, int32_t* id);

// A material that is a reference or, in older layouts, a plain int32.
void XferMaterial(const Transfer& t, int32_t* id, bool asReference);
