// The workshop's private copy buffer, on the design model's byte stream.
#include "workshop/files/copy_buffer.h"

#include "io/byte_stream.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/draw2d/wire_frame.h"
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

float g_PasteOffset = 0.0f;

namespace {

constexpr float kPasteStep = 12.0f;

// Moves the selection so that the centre of its box lies at the centre of the grid box.
void CentreSelectionInGridBounds(Layer* first, const DesignSettings* s) {
    float box[6];
    ResetExtentBox(box);
    GetSelectionBounds(first, true, box, false);
    if (box[1] > box[4]) {
        return;
    }
    const float* b = s->workspaceBounds;
    ShapeCommandParams move = {};
    move.moveX = (b[1] + b[4]) / 2.0f - (box[1] + box[4]) / 2.0f;
    move.moveY = (b[0] + b[3]) / 2.0f - (box[0] + box[3]) / 2.0f;
    move.moveZ = (b[2] + b[5]) / 2.0f - (box[2] + box[5]) / 2.0f;
    // The move works in the drawing plane: once in the floor plane, once in the front plane for y.
    DesignSettings* settings = CurrentSettings();
    const int16_t plane = settings->drawingPlane;
    settings->drawingPlane = kFloorPlane;
    ApplyOperationToSelection(first, true, kOpMove, &move);
    settings->drawingPlane = kFrontPlane;
    move.moveX = 0.0f;
    ApplyOperationToSelection(first, true, kOpMove, &move);
    settings->drawingPlane = plane;
}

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
    FreeClipboardContent();
    g_Stream.ReadVersion = g_ObjectFiles.writeVersion;
    g_Stream.ReadSubVersion = 2;
    g_Stream.ClipboardPosition = 0;
    g_Stream.ClipboardMode = true;
    ApplyOperationToSelection(doc->FirstLayer, true, kOpSelectWhole, nullptr);
    g_ObjectFiles.snapshotMode = true;
    WriteObjectRecords();
    g_ObjectFiles.snapshotMode = false;
    g_Stream.ClipboardMode = false;
    g_Stream.ClipboardPosition = 0;
}

void PasteFromClipboardBuffer() {
    Document* doc = CurrentDocument;
    DesignSettings* s = CurrentSettings();
    if (!doc || !ClipboardBufferHasShapes() || !CurrentSurface || !doc->CurrentLayer || !s) {
        return;
    }
    g_Stream.ReadVersion = g_ObjectFiles.writeVersion;
    g_Stream.ReadSubVersion = 2;
    g_Stream.ClipboardPosition = 0;
    g_Stream.ClipboardMode = true;
    g_Stream.EndOfData = false;
    SelectAllShapes(doc->FirstLayer, kDeselect, false);
    g_ObjectFiles.snapshotMode = true;
    ReadObjectRecords();
    g_ObjectFiles.snapshotMode = false;
    RefreshShapesAfterLoad();
    g_Stream.ClipboardMode = false;
    g_Stream.ClipboardPosition = 0;
    g_Stream.EndOfData = false;
    DeleteEmptyGroups();
    CentreSelectionInGridBounds(doc->FirstLayer, s);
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
    ApplyOperationToSelection(doc->FirstLayer, true, kOpMove, &offset);
    if (g_Workshop.frameWindow && s->snapToGrid) {
        SendMessageA(g_Workshop.frameWindow, WM_COMMAND, IDM_WS_ALIGN_GRID_TOP_LEFT, 0);
    }
    UpdateObjectPanes(1);
    InvalidateDesignView();
}

} // namespace workshop
