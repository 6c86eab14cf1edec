// Which extras follow an object record of the design stream, by kind and version.
#include "io/kind_extras.h"

#include <cmath>

#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_cabinets.h"
#include "core/records/cabinet_record.h"
#include "core/records/plan_object.h"
#include "io/byte_stream.h"
#include "io/content_path_fields.h"
#include "io/member_records.h"
#include "io/mesh_blocks.h"
#include "io/old_dimension_labels.h"
#include "io/part_blocks.h"
#include "io/record_transfer.h"
#include "io/text_records.h"

namespace {

// First versions of the extras that came after 10000.
constexpr int32_t kDeckMembersVersion = 10351;
// Below its first version an extra leaves no bytes at all, so writer and reader must test the same
// limit. At version 10900 decks, custom plants and roofs have their extras, while meshes, which
// start at 11200, have none.
constexpr int32_t kCustomPlantsVersion = 10750;
constexpr int32_t kRoofMembersVersion = 10900;
constexpr int32_t kMeshesVersion = 11200;
constexpr int32_t kPartBlocksVersion = 11400;
constexpr int32_t kEdgingPartsVersion = 11500;

// Symbol kinds whose generated parts travel with them.
bool IsGeneratedPartsKind(int16_t kind) {
    return kind == 88 || kind == 98 || kind == 121 || kind == 122 || kind == 123;
}

// Both directions ask this one test, so the label entry is present or absent on both sides alike.
// A dimension part whose subkind differs from its kind has the entry at version 11499 and not at
// 11500.
bool HasOldDimensionLabel(const PlanObject* obj, int32_t version) {
    return IsDimensionPartKind(obj->Kind) && version < kEdgingPartsVersion && obj->Subkind != obj->Kind;
}

} // namespace

// The branches form one chain, so an object gets the extras of at most one kind. The branch taken
// is not recorded here; the reader repeats the choice from kind, subkind and version. A condition
// changed here must change in ReadKindExtras too, or later bytes are read as the wrong field.
void WriteKindExtras(PlanObject* obj) {
    if (!obj) {
        return;
    }
    const Transfer t = WriteTransfer();
    const int32_t v = t.version;
    const int16_t kind = obj->Kind;
    if (kind == ObjectKind::Wall) {
        WriteHostMembers(t, obj);
    } else if (kind == ObjectKind::Deck) {
        if (v >= kDeckMembersVersion) {
            WriteHostMembers(t, obj);
        }
    } else if (IsRoofKind(kind)) {
        if (v >= kRoofMembersVersion) {
            WriteRoofMembers(t, obj);
        }
    } else if (kind == ObjectKind::RotatedText || kind == ObjectKind::MultiLineText) {
        WriteTextRecord(t, obj);
    } else if (kind == ObjectKind::EmbeddedWindow) {
        WriteTextWindowRecord(t, obj);
    } else if (kind == ObjectKind::Group) {
        // Written whether or not the group holds its mesh: the reader cannot tell.
        if (obj->Subkind == kSubkindImportedMesh && v >= kMeshesVersion) {
            WriteMeshBlock(t, obj);
        }
    } else if (kind == ObjectKind::IslandCabinet) {
        if (v >= kPartBlocksVersion) {
            WriteCabinetBlock(t, obj);
        }
    } else if (kind == ObjectKind::LibraryObject) {
        if (v >= kPartBlocksVersion) {
            WritePartBlock(t, PartBlock::Component, obj);
        }
    } else if (IsGeneratedPartsKind(kind)) {
        if (obj->Subkind == kPartBlockStyle && v >= kPartBlocksVersion) {
            WritePartBlock(t, PartBlock::Generated, obj);
        }
    } else if (kind == ObjectKind::Edging) {
        if (obj->Subkind == kPartBlockStyle && v >= kEdgingPartsVersion) {
            WritePartBlock(t, PartBlock::Generated, obj);
            WritePartBlock(t, PartBlock::Component, obj);
        }
    } else if (kind == ObjectKind::Plant) {
        if (obj->Subkind == kSubkindCustomPlant && v >= kCustomPlantsVersion) {
            // KindData holds a mesh head for an imported-mesh group, so reading it as a path text
            // depends on the kind and subkind tests above.
            WriteContentPath(t, static_cast<const char*>(obj->KindData));
        }
    } else if (kind == ObjectKind::VistaluxImage) {
        WriteContentPath(t, static_cast<const char*>(obj->OwnedRecord));
    } else if (HasOldDimensionLabel(obj, v)) {
        // Older layouts expect a label entry here; the program never writes one.
        StreamWriteInt16(0);
        StreamWriteInt32(0);
        StreamWriteFloat(0);
        StreamWriteFloat(0);
    }
}

// The object must already have its kind and subkind, as they select the branch. Nothing is
// returned, so the caller has to ask the stream whether the extras were read whole.
void ReadKindExtras(PlanObject* obj, Layer* layer) {
    if (!obj || StreamDamaged()) {
        return;
    }
    const Transfer t = ReadTransfer();
    const int32_t v = t.version;
    const int16_t kind = obj->Kind;
    if (kind == ObjectKind::Wall) {
        ReadHostMembers(t, obj, layer);
    } else if (kind == ObjectKind::Deck) {
        if (v >= kDeckMembersVersion) {
            ReadHostMembers(t, obj, layer);
        }
    } else if (IsRoofKind(kind)) {
        if (v >= kRoofMembersVersion) {
            ReadRoofMembers(t, obj, layer);
        }
    } else if (kind == ObjectKind::RotatedText || kind == ObjectKind::MultiLineText) {
        ReadTextRecord(t, obj);
        // After a failed read the extent may be incomplete, so the size parameters keep their
        // earlier values.
        if (StreamDamaged()) {
            return;
        }
        // The text's size is its extent.
        obj->Params[1] = std::fabs(obj->Extent3D[4] - obj->Extent3D[1]);
        // The two ends may come in either order: 100 and 340 give 240 both ways.
        obj->Params[2] = std::fabs(obj->Extent3D[5] - obj->Extent3D[2]);
    } else if (kind == ObjectKind::EmbeddedWindow) {
        ReadTextWindowRecord(t, obj);
    } else if (kind == ObjectKind::Group) {
        if (obj->Subkind == kSubkindImportedMesh && v >= kMeshesVersion) {
            ReadMeshBlock(t, obj);
        }
    } else if (kind == ObjectKind::IslandCabinet) {
        // The version test comes first, so an older stream has nothing consumed by the block
        // reader. The bounds update and the rebuild run only when the block reader reports
        // success.
        if (v >= kPartBlocksVersion && ReadCabinetBlock(t, obj, layer)) {
            UpdateObjectBoundsAll(obj);
            CreateCabinet(obj, 0, 0, 0, 0, 0, 0);
            RegenerateCabinet(obj);
        }
    } else if (kind == ObjectKind::LibraryObject) {
        if (v >= kPartBlocksVersion) {
            ReadPartBlock(t, PartBlock::Component, obj, layer);
        }
    } else if (IsGeneratedPartsKind(kind)) {
        if (obj->Subkind == kPartBlockStyle && v >= kPartBlocksVersion) {
            ReadPartBlock(t, PartBlock::Generated, obj, layer);
        }
    } else if (kind == ObjectKind::Edging) {
        // The writer puts the component block directly after the generated one, so it is read only
        // when the first read succeeded; otherwise the stream might not stand at its start.
        if (obj->Subkind == kPartBlockStyle && v >= kEdgingPartsVersion &&
            ReadPartBlock(t, PartBlock::Generated, obj, layer)) {
            ReadPartBlock(t, PartBlock::Component, obj, layer);
        }
    } else if (kind == ObjectKind::Plant) {
        if (obj->Subkind == kSubkindCustomPlant && v >= kCustomPlantsVersion) {
            ReadCustomPlantPath(t, obj);
        }
    } else if (kind == ObjectKind::VistaluxImage) {
        // Pictures have no version limit, so a path is expected in every layout, just as the
        // writer puts one there.
        ReadPicturePath(t, obj);
    } else if (HasOldDimensionLabel(obj, v)) {
        ReadOldDimensionLabel(obj, layer);
    }
}
