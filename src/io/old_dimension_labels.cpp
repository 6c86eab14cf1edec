// The dimension labels of older design files: a label text object stored after its dimension's
// record, read back as a text grouped with the dimension.
#include "io/old_dimension_labels.h"

#include <windows.h>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/command_walkers.h"
#include "core/edits/object_commands.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/kind_records.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "io/byte_stream.h"
#include "io/object_records.h"
#include "io/text_records.h"

// Consumes the label entry behind a dimension and turns a usable label text into an object on the
// dimension's floor, grouped with it. The label's parts are all read before the text is accepted,
// so a rejected label still leaves the stream at the values that close the entry. Grouping works
// through the selection: the floors are deselected, the pair is selected, and the count and group
// passes follow.
void ReadOldDimensionLabel(PlanObject* dimension, Layer* layer) {
    int16_t tag = ReadInt16Value();
    if (StreamDamaged()) {
        return;
    }
    if (tag == kOldDimensionLabelTag) {
        PlanObject* text = CreateObjectToRead(nullptr, dimension->Layer);
        if (!text) {
            return;
        }
        ReadHeaderAndPoints(text, layer);
        DimensionLabelRecord* label = AllocRecordOf<DimensionLabelRecord>("DimensionLabelRecord");
        // Braced initialisers are evaluated left to right, so the two reads keep the stream's
        // order.
        int16_t options[2] = {ReadInt16Value(), ReadInt16Value()};
        uint8_t flag = ReadUInt8Value();
        LOGFONTA* font = ReadFontRecord();
        Layer* floor = dimension->Layer ? dimension->Layer : layer;
        if (StreamDamaged() || !label || !floor || !IsDimensionPartKind(text->Kind)) {
            // Only a dimension part may hold the label record, and only a floor can keep it.
            FreeRecord(label);
            FreeRecord(font);
            FreePlanObject(text);
            // A failed allocation counts as stream damage and ends the reading here. A text of an
            // unsuitable kind, or one without a floor, is just dropped.
            if (!StreamDamaged() && !label) {
                MarkStreamDamaged();
            }
            if (StreamDamaged()) {
                return;
            }
        } else {
            label->Options[0] = options[0];
            label->Options[1] = options[1];
            label->Flag = flag;
            label->DimensionLink = dimension;
            text->KindData = label;
            // Whatever font the text already holds is released before the label's font takes its
            // place.
            FreeRecord(text->FontRecord);
            text->FontRecord = font;
            AddObjectToLayer(text, floor);
            UpdateObjectBoundsAll(text);
            Document* document = g_App.currentDocument;
            Layer* first = document ? document->firstLayer : nullptr;
            // Anything left selected could end up in the label's group.
            for (Layer* floor = first; floor; floor = floor->Next) {
                SetSelectionOnFloor(floor, kDeselectObjects, 0);
            }
            SetObjectSelected(dimension, kSelectObjects, 0);
            SetObjectSelected(text, kSelectObjects, 0);
            // Group the label with its dimension, as the Group command would.
            g_App.groupCount = 0;
            // Cleared first because the test after the pass reads it: a leftover value would
            // prevent the grouping.
            g_App.groupCountTooLarge = 0;
            ApplyObjectCommandToAllFloors(first, 1, kCountGroupsCommand, nullptr);
            if (!g_App.groupCountTooLarge) {
                g_App.groupBeingBuilt = nullptr;
                g_App.groupCount = 0;
                ApplyKindUpdateToAllFloors(first, kCountSelectionUpdate, nullptr);
                // With a count of 1 there is nothing to group, and the text stays on its floor
                // alone.
                if (g_App.groupCount > 1) {
                    ApplyKindUpdateToAllFloors(first, kGroupUpdate, nullptr);
                }
            }
        }
    }
    // These values are dropped, but must be read to reach the next record.
    ReadInt32Value();
    ReadFloatValue();
    ReadFloatValue();
    FreeKindRecord(dimension);
    dimension->Subkind = dimension->Kind;
}
