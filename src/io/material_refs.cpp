// Material references in the design stream and in the exchange stream.
#include "io/material_refs.h"

#include <cstring>

#include "core/base/memory.h"
#include "core/records/texture_names.h"
#include "io/byte_stream.h"
#include "io/exchange_values.h"

namespace {

using WriteInt = void (*)(int32_t);

void WriteRef(int32_t id, WriteInt writeInt) {
    if (id < kFirstCustomMaterialId) {
        writeInt(id);
        return;
    }
    // A stored -1 always introduces a name, so a custom id is never written as a number.
    writeInt(-1);
    const char* name = GetTextureNameById(id);
    size_t length = name ? strlen(name) : 0;
    if (length > (size_t)kMaxMaterialNameLength) {
        length = 0;
    }
    writeInt((int32_t)length);
    if (length > 0) {
        StreamWrite(name, (int32_t)length);
    }
}

int32_t ReadNamedRef(int32_t length) {
    if (length <= 0) {
        return 0;
    }
    if (length > StreamBytesLeft()) {
        StreamSkip(length);  // sets EndOfData: the name runs past the end of the data
        return 0;
    }
    if (length > kMaxMaterialNameLength) {
        StreamSkip(length);
        return 0;
    }
    char* name = static_cast<char*>(AllocRecord((size_t)length + 5, "MaterialName"));
    if (!name) {
        StreamSkip(length);
        return 0;
    }
    int32_t id = 0;
    if (StreamRead(name, length) && name[0] != '\0') {
        id = RegisterTextureName(name);
    }
    FreeRecord(name);
    return id;
}

void WriteBigEndianInt(int32_t value) {
    StreamWriteInt32(value);
}

} // namespace

void WriteMaterialRef(int32_t id) {
    WriteRef(id, WriteBigEndianInt);
}

void WriteMaterialRefQxf(int32_t id) {
    WriteRef(id, WriteInt32);
}

int32_t ReadMaterialRef() {
    int32_t id = ReadInt32Value();
    if (id != -1) {
        return id;
    }
    return ReadNamedRef(ReadInt32Value());
}

int32_t ReadMaterialRefQxf() {
    int32_t id = ReadInt32();
    if (id != -1) {
        return id;
    }
    return ReadNamedRef(ReadInt32());
}
