// The workshop's private copy buffer, on the design model's byte stream.
#include "workshop/files/copy_buffer.h"

#include "io/byte_stream.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/edit/placement.h"
#include "workshop/files/object_files.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/model/texture_mapping.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

// Copies and pastes by running the object file's record writer and reader over a memory buffer in
// the shared stream. Copy and paste each raise clipboard and snapshot mode around that call and
// lower them afterwards, because file reads and writes use the same globals. A copy restarts the
// paste offset, and each paste uses it and then raises it.
float g_PasteOffset = 0.0f;

namespace {

constexpr float kPasteStep = 12.0f;

} // namespace

bool ClipboardBufferHasShapes() {
    return g_Stream.ClipboardBuffer && g_Stream.ClipboardSize > 0;
}

void CopySelectionToClipboardBuffer() {
    Document* doc = CurrentDocument;
    if (!doc) {
        return;
    }
    g_PasteOffset = 0.0f;
    if (!doc->Settings) {
        return;
    }
    // The old content goes first, and the position returns to 0 before writing.
    FreeClipboardContent();
    // The buffer never leaves the program: it always takes the newest records, whatever version
    // the host wants its files in (older records lose colours, percents, texts and textures).
    const int32_t keptVersion = g_ObjectFiles.writeVersion;
    g_ObjectFiles.writeVersion = kNewestObjectVersion;
    g_Stream.ReadVersion = kNewestObjectVersion;
    g_Stream.ReadSubVersion = 2;
    g_Stream.ClipboardPosition = 0;
    g_Stream.ClipboardMode = true;
    // The selected flag is stored with each point, so a partly selected shape would otherwise come
    // back partly selected.
    ApplyOperationToSelection(doc->FirstLayer, true, kOpSelectWhole, nullptr);
    // Snapshot mode brackets nested groups at every level, where a file keeps only the outermost.
    g_ObjectFiles.snapshotMode = true;
    WriteObjectRecords();
    g_ObjectFiles.snapshotMode = false;
    g_ObjectFiles.writeVersion = keptVersion;
    g_Stream.ClipboardMode = false;
    g_Stream.ClipboardPosition = 0;
}

void PasteFromClipboardBuffer() {
    Document* doc = CurrentDocument;
    DesignSettings* s = CurrentSettings();
    if (!doc || !ClipboardBufferHasShapes() || !CurrentSurface || !doc->CurrentLayer || !s) {
        return;
    }
    // The buffer has no header, and the version decides which fields a record holds, so it must
    // equal the one used by the copy.
    g_Stream.ReadVersion = kNewestObjectVersion;
    g_Stream.ReadSubVersion = 2;
    g_Stream.ClipboardPosition = 0;
    g_Stream.ClipboardMode = true;
    g_Stream.EndOfData = false;
    // Pasted points bring their selected flags along; clearing the old selection first keeps the
    // later move off existing shapes.
    SelectAllShapes(doc->FirstLayer, kDeselect, false);
    g_ObjectFiles.snapshotMode = true;
    ReadObjectRecords();
    g_ObjectFiles.snapshotMode = false;
    RefreshShapesAfterLoad();
    g_Stream.ClipboardMode = false;
    g_Stream.ClipboardPosition = 0;
    g_Stream.EndOfData = false;
    DeleteEmptyGroups();
    float pasted[4];
    CenterShapesInGridBounds(true, pasted);
    // Taken before the increase below: successive pastes after one copy move by 0, 12, then 24.
    const float d = g_PasteOffset;
    ShapeCommandParams offset = {};
    switch (s->drawingPlane) {
    case kFrontPlane:
        offset.moveX = d;
        offset.moveY = d;
        break;
    case kSidePlane:
        offset.moveY = d;
        offset.moveZ = d;
        break;
    default:
        offset.moveX = d;
        offset.moveZ = d;
        break;
    }
    g_PasteOffset += kPasteStep;
    // Moves after the centring, which would otherwise cancel the offset.
    ApplyOperationToSelection(doc->FirstLayer, true, kOpMove, &offset);
    if (g_Workshop.frameWindow && s->snapToGrid) {
        SendMessageA(g_Workshop.frameWindow, WM_COMMAND, IDM_WS_ALIGN_GRID_TOP_LEFT, 0);
    }
    UpdateObjectPanes(1);
    InvalidateDesignView();
}

} // namespace workshop
