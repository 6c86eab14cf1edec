// Sections of design files that the room, palette and sun code own, in their least form until
// that code is in: no room set or palette exists yet, and the sun position is not stored, so the
// writers write what an empty design holds and the readers accept exactly that.
#include "core/needs_materials.h"
#include "core/needs_rooms.h"
#include "core/needs_site.h"
#include "io/byte_stream.h"
#include "io/object_records.h"

namespace {

constexpr int32_t kFirstPaletteVersion = 11000;
constexpr int32_t kPalettesEndTag = 623;

} // namespace

void WriteRoomSet(Layer*) {
    // No floor holds a room set yet.
}

RoomSet* ReadRoomSet(Layer*, uint8_t) {
    // A room set record cannot be read yet, nor passed over: it has no stored length.
    MarkStreamDamaged();
    return nullptr;
}

void WriteDesignPalettes(int32_t version) {
    if (version < kFirstPaletteVersion) {
        return;
    }
    StreamWriteInt32(0);
    StreamWriteInt32(kPalettesEndTag);
}

bool ReadDesignPalettes(int32_t version) {
    if (version < kFirstPaletteVersion) {
        return true;
    }
    // Only a section without palettes can be read yet.
    if (ReadInt32Value() != 0 || ReadInt32Value() != kPalettesEndTag) {
        MarkStreamDamaged();
        return false;
    }
    return !StreamDamaged();
}
