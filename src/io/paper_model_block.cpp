// The paper-model block of a design file: int16 layout (1), int16 the plan scale code kept aside,
// int32 count, then for each object uint32 serial, int32 template number, float model thickness.
#include "io/paper_model_block.h"

#include <vector>

#include "core/app/app_state.h"
#include "core/records/paper_model_values.h"
#include "io/byte_stream.h"
#include "io/design_sections.h"
#include "io/object_records.h"

namespace {

constexpr int16_t kBlockLayout = 1;
constexpr int32_t kHeadBytes = 2 + 2 + 4;
constexpr int32_t kObjectBytes = 4 + 4 + 4;

} // namespace

void WritePaperModelBlock() {
    const Document* doc = g_App.currentDocument;
    const std::vector<PaperModelObjectValues> objects = PaperModelObjectsOf(doc);
    const int16_t savedScaleCode = SavedScaleCode(doc);
    if (objects.empty() && savedScaleCode == 0) {
        return;
    }
    StreamWriteInt16(kAddonBlockTag);
    StreamWriteInt32(kPaperModelBlockId);
    StreamWriteInt32(kHeadBytes + kObjectBytes * (int32_t)objects.size());
    StreamWriteInt16(kBlockLayout);
    StreamWriteInt16(savedScaleCode);
    StreamWriteInt32((int32_t)objects.size());
    for (const PaperModelObjectValues& values : objects) {
        StreamWriteUInt32(values.serial);
        StreamWriteInt32(values.templateNumber);
        StreamWriteFloat(values.modelThickness);
    }
    StreamWriteInt16(kAddonBlockEndTag);
}

bool ReadPaperModelBlock(int32_t size) {
    if (size < kHeadBytes || size > StreamBytesLeft()) {
        return size <= 0 || StreamSkip(size);
    }
    ReadInt16Value();  // the layout: later ones only add after what this one reads
    const int16_t savedScaleCode = ReadInt16Value();
    const int32_t count = ReadInt32Value();
    int32_t left = size - kHeadBytes;
    if (count < 0 || (int64_t)count * kObjectBytes > left) {
        return StreamSkip(left);
    }
    SetSavedScaleCode(g_App.currentDocument, savedScaleCode);
    for (int32_t i = 0; i < count; i++) {
        PaperModelObjectValues values = {};
        values.serial = (uint32_t)ReadInt32Value();
        values.templateNumber = ReadInt32Value();
        values.modelThickness = ReadFloatValue();
        RestorePaperModelObject(values);
    }
    left -= count * kObjectBytes;
    return !StreamDamaged() && (left == 0 || StreamSkip(left));
}
