// Copy and paste of shapes through the workshop's private copy buffer: the record section of an
// object file (shape and group records and the end tag), written from the selection and read back
// into the current layer, each paste a little further along.
#pragma once

namespace workshop {

// The offset of the next paste: 0 after every copy, 12 more after every paste.
extern float g_PasteOffset;

// Serialises the selected shapes (each selected as a whole first) into the buffer, replacing the
// old content. Nothing without a current design.
void CopySelectionToClipboardBuffer();

// Reads the buffer's shapes into the current layer as the new selection, centred on the grid box
// and moved by the paste offset in the drawing plane. Nothing before the first copy.
void PasteFromClipboardBuffer();

// Whether the buffer holds a copy.
bool ClipboardBufferHasShapes();

} // namespace workshop
