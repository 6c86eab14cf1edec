// Cabinet group headers in the design stream.
#include "io/cabinet_files.h"

#include "core/app_state.h"
#include "core/design_settings.h"
#include "core/memory.h"
#include "io/byte_stream.h"
#include "io/stream_modes.h"

void WriteCabinetHeader(const CabinetHeader* header) {
    if (!header) {
        return;
    }
    StreamWriteInt32((int32_t)sizeof(CabinetHeader));
    StreamWrite(header, (int32_t)sizeof(CabinetHeader));
}

CabinetHeader* ReadCabinetHeader() {
    // The stored length is not trusted: the designer always wrote 158 bytes after it.
    ReadInt32Value();
    auto* header = AllocRecordOf<CabinetHeader>("CabinetHeader");
    if (!header) {
        StreamSkip((int32_t)sizeof(CabinetHeader));
        return nullptr;
    }
    if (!StreamRead(header, (int32_t)sizeof(CabinetHeader))) {
        FreeRecord(header);
        return nullptr;
    }
    DesignSettings* settings = CurrentDesignSettings();
    if (g_Modes.InsertMode && !g_App.cabinetSourceObject && settings) {
        header->Elevation = settings->WorkingElevation;
    }
    return header;
}
